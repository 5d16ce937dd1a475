// What stands on the record card, and the rules by which it becomes a record.
#pragma once

#include "journal/data/journal.h"

namespace keron {

// A mark as it is typed, so possibly none of the twelve.
struct CardRow {
  QString pupil;
  QString mark;
};

using CardRows = std::vector<CardRow>;

CardRows RowsOfPupils(const QStringList& pupils);
CardRows RowsOfMarks(const std::vector<PupilMark>& marks);

// What is not a mark from 1 to 12 becomes no mark.
std::vector<PupilMark> CleanMarks(const CardRows& rows);

// Gives each pupil who is among `marks` that mark, or none. Namesakes are matched in order.
void PutMarksByName(const std::vector<PupilMark>& marks, CardRows& rows);

// Whether the record may be stored by someone who has typed that PIN.
bool ValidateRecordCard(const Record& record, const QString& typed_pin,
                        const QString& reserved_pin);

}  // namespace keron
