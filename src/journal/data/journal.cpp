/*
 * Tells whether records are of the same monitoring, puts them in date order and turns their dates
 * to and from the eight characters kept in the file.
 */
#include "journal/data/journal.h"

#include <algorithm>

#include "base/ordering.h"

namespace keron {

bool Record::HasMarks() const {
  return std::ranges::any_of(marks, [](const PupilMark& entry) { return entry.mark != kNoMark; });
}

QStringList ControlTypes() {
  return {"Тематичний",  "За зошит", "Директорський", "Плановий",    "1-й семестр",
          "2-й семестр", "Річний",   "Іспит",         "Підсумковий", "Міський",
          "Районний",    "Обласний", "Зовнішній"};
}

// Topic, teacher's code and marks are left out, so a record with corrected marks still matches the
// one it replaces.
bool IsSameMonitoring(const Record& a, const Record& b) {
  return a.date == b.date && a.class_key == b.class_key && a.subject == b.subject &&
         a.teacher == b.teacher && a.kind == b.kind && a.school == b.school;
}

std::optional<int> FindDuplicateRecord(const Journal& journal, const Record& record) {
  for (int index = static_cast<int>(journal.size()) - 1; index >= 0; --index) {
    if (IsSameMonitoring(journal[index], record)) return index;
  }
  return std::nullopt;
}

void SortByDate(Journal& journal) {
  ExchangeSort(
      journal, [](const Record& record) { return static_cast<int>(record.date.toJulianDay()); },
      std::less<>());
}

QString JournalDateText(QDate date) {
  int year = 0, month = 0, day = 0;
  date.getDate(&year, &month, &day);
  // Keeps the last digit only: for 2024, 202 gives '2' and 2024 gives '4'. An invalid date comes
  // out as 00.00.00, which ParseJournalDate refuses.
  const auto digit = [](int number) { return QChar(u'0' + number % 10); };
  const QChar text[] = {digit(day / 10),  digit(day), u'.', digit(month / 10), digit(month), u'.',
                        digit(year / 10), digit(year)};
  return QString(text, std::size(text));
}

std::optional<QDate> ParseJournalDate(QStringView text) {
  if (text.size() != 8 || text[2] != u'.' || text[5] != u'.') return std::nullopt;
  const QStringView day = text.sliced(0, 2), month = text.sliced(3, 2), year = text.sliced(6, 2);
  // toInt alone would also take a sign, as in "+5".
  if (!IsDigits(day) || !IsDigits(month) || !IsDigits(year)) return std::nullopt;
  const QDate date(2000 + year.toInt(), month.toInt(), day.toInt());
  // Refuses days that do not exist, such as 31.02.24.
  return date.isValid() ? std::optional(date) : std::nullopt;
}

}  // namespace keron
