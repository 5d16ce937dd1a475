// The row of selectors above the class report, with which another class and subject are chosen.
#pragma once

#include <QWidget>

#include "reports/class/class_report.h"

class QLabel;

namespace keron {

class DataFolder;
class PickCombo;

class ClassSelectors : public QWidget {
  Q_OBJECT

 public:
  ClassSelectors(const Journal& journal, const DataFolder& folder, QWidget* parent);

  // While `locked`, the course can be read but not changed.
  void ShowCourse(const Course& course, bool locked);

 signals:
  void CourseChosen(const keron::Course& course);

 private:
  void LayOut();
  ClassKey ChosenClass() const;
  void OfferListedClasses();
  void OfferClasses(const ClassChoices& choices);

  void OnSchoolPicked();
  void OnClassPicked();
  void OnSubjectPicked();

  const Journal& journal_;
  const DataFolder& folder_;
  bool locked_ = false;

  PickCombo* school_;
  PickCombo* number_;
  PickCombo* letter_;
  PickCombo* subgroup_;
  PickCombo* subject_;
  QLabel* class_caption_;
  QLabel* teacher_;
};

}  // namespace keron
