// What a value of a record, a list or a preset may be. It is what the program's own card, lists
// editor, preset dialog and new year can make, and what older files kept; the journal, list and
// preset readers and the network message all ask here, so none refuses what another writes.
#pragma once

#include <QStringView>
#include <vector>

#include "journal/data/class_key.h"

namespace keron {

struct PupilMark;
struct Record;

// The card offers the classes of the lists, and each new year moves them up by one and keeps the
// twelfth, the thirteenth and so on. A class's text has room for two digits.
inline constexpr int kHighestClassNumber = 99;

bool IsPossibleClassNumber(int number);
// Empty, "А", "Б" or "В".
bool IsPossibleLetter(QStringView letter);
// Empty, or "1" to "8".
bool IsPossibleSubgroup(QStringView subgroup);
bool IsPossibleClass(const ClassKey& class_key);

// No mark, or 1 to 12.
bool IsPossibleMark(int mark);

// Tab, CR and LF come with pasted text, so a file may hold them; no typed or pasted text holds
// any other control character.
bool IsPossibleText(QStringView text);
// A name or a choice on the card: a possible text that is not empty.
bool IsPossibleName(QStringView name);

// The fields of a record but its marks: the school, subject, teacher and kind are names, the class
// is a possible one, the date is a date, and the topic and teacher's code are possible texts.
bool IsPossibleHeader(const Record& record);
// Each mark is possible. A record may hold none: older cards took a mark such as 13 and emptied it
// only as they stored the record, so older files and senders hold such records.
bool ArePossibleMarks(const std::vector<PupilMark>& marks);

}  // namespace keron
