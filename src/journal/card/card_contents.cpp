#include "journal/card/card_contents.h"

#include <algorithm>

namespace keron {

CardRows RowsOfPupils(const QStringList& pupils) {
  CardRows rows;
  for (const QString& pupil : pupils) rows.push_back({pupil});
  return rows;
}

CardRows RowsOfMarks(const std::vector<PupilMark>& marks) {
  CardRows rows;
  for (const auto& [pupil, mark] : marks) rows.push_back({pupil, MarkText(mark)});
  return rows;
}

std::vector<PupilMark> CleanMarks(const CardRows& rows) {
  std::vector<PupilMark> marks;
  for (const auto& [pupil, mark] : rows) marks.push_back({PupilName(pupil), ParseMark(mark)});
  return marks;
}

void PutMarksByName(const std::vector<PupilMark>& marks, CardRows& rows) {
  std::vector<PupilMark> unused = marks;
  for (CardRow& row : rows) {
    const auto found = std::ranges::find_if(
        unused, [&](const PupilMark& entry) { return entry.pupil == row.pupil; });
    if (found == unused.end()) continue;
    row.mark = MarkText(found->mark);
    unused.erase(found);
  }
}

bool ValidateRecordCard(const Record& record, const QString& typed_pin,
                        const QString& reserved_pin) {
  const QString pin = record.teacher_code.Pin();
  const bool is_filled_in = !record.school.isEmpty() && record.class_key.number != 0 &&
                            !record.kind.isEmpty() && !record.subject.isEmpty() &&
                            !record.teacher.isEmpty() && record.HasMarks();
  const bool is_reserved = !pin.isEmpty() && pin == reserved_pin;
  return is_filled_in && typed_pin == pin && !is_reserved;
}

}  // namespace keron
