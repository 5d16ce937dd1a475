// The row of selectors above the pupil report: the school, the class and the pupil.
#pragma once

#include <QWidget>

#include "reports/pupil/pupil_report.h"

class QLabel;

namespace keron {

class DataFolder;
class PickCombo;

class PupilSelectors : public QWidget {
  Q_OBJECT

 public:
  PupilSelectors(const DataFolder& folder, QWidget* parent);

  // Forgets every choice. `card_school` is taken as chosen when there is only one school.
  void Reset(const QString& card_school, bool has_records);

  PupilReportQuery Choice() const;

 signals:
  void SchoolChanged();
  // Another school or class has been picked, or the pupil has left the lists.
  void PupilDropped();
  void PupilChosen();

 private:
  void LayOut();
  void OfferSchoolsAndClasses();
  void OfferPupils();
  void DropPupil();

  void OnSchoolPicked();
  void OnClassPicked();
  void OnListsChanged();

  const DataFolder& folder_;
  PickCombo* school_;
  PickCombo* number_;
  PickCombo* letter_;
  PickCombo* pupil_;
  QLabel* class_caption_;
  QLabel* pupil_caption_;
};

}  // namespace keron
