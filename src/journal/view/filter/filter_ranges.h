// The filter's "from" and "to" pairs: classes, letters, years of experience and dates.
#pragma once

#include <QWidget>

#include "journal/view/filter/load_filter.h"

class QDateEdit;
class QSpinBox;

namespace keron {

class PickCombo;

// An end that is moved past the other one takes that one along.
class FilterRanges : public QWidget {
  Q_OBJECT

 public:
  explicit FilterRanges(QWidget* parent);

  void Reset(QDate today);

  Range<int> Classes() const;
  QStringList Letters() const;
  Range<int> Years() const;
  Range<QDate> Dates() const;

 signals:
  void Changed();

 private:
  void AddClasses(QWidget* group);
  void AddLetters(QWidget* group);
  void AddYears(QWidget* group);
  void AddDates(QWidget* group);

  Range<PickCombo*> classes_;
  Range<PickCombo*> letters_;
  Range<QSpinBox*> years_;
  Range<QDateEdit*> dates_;
};

}  // namespace keron
