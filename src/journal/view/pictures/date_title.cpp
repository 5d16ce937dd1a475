/*
 * Composes the three lines of the date title from Ukrainian word tables and the chosen ending. The
 * date must be valid: for an invalid one Qt returns 0 as month and weekday, and the table index
 * would be -1.
 */
#include "journal/view/pictures/date_title.h"

namespace keron {
namespace {

QString FormatDayMonth(QDate date) {
  static constexpr const char* kMonths[] = {"січня",   "лютого", "березня",   "квітня",
                                            "травня",  "червня", "липня",     "серпня",
                                            "вересня", "жовтня", "листопада", "грудня"};
  return QString::number(date.day()) + " " + kMonths[date.month() - 1];
}

QString GetWeekdayName(QDate date) {
  // Qt numbers the weekdays from 1 for Monday to 7 for Sunday, so the table begins with Monday.
  static constexpr const char* kDays[] = {"понеділок", "вівторок", "середа", "четвер",
                                          "п`ятница",  "субота",   "неділя"};
  return kDays[date.dayOfWeek() - 1];
}

}  // namespace

QStringList ChartDateTitle(QDate date, DateTitleEnding ending) {
  return {FormatDayMonth(date) + ",", GetWeekdayName(date) + ".",
          ending == DateTitleEnding::kGreeting ? QString("Успішного дня!")
                                               : QString::number(date.year()) + " рік"};
}

}  // namespace keron
