// The field in which a date is typed or picked from a calendar.
#pragma once

#include <QDateEdit>

namespace keron {

// Shows the day, month and year as dd.mm.yyyy. A click selects the part under the pointer, so
// that the digits typed next replace it.
class DateField : public QDateEdit {
  Q_OBJECT

 public:
  // `name` is what screen readers and tests know the field by.
  DateField(const QString& name, QWidget* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace keron
