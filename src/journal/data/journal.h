// The journal: one record for each monitoring that a class wrote.
#pragma once

#include <QDate>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "base/levels.h"
#include "journal/data/class_key.h"
#include "journal/data/pupil_name.h"
#include "journal/data/teacher_code.h"

namespace keron {

// The most characters that the files keep.
inline constexpr int kSchoolCodeLength = 6;
inline constexpr int kNameLength = 25;  // Of a pupil, a teacher or a subject.
inline constexpr int kKindLength = 20;
inline constexpr int kTopicLength = 70;

struct PupilMark {
  PupilName pupil;
  int mark = kNoMark;

  bool operator==(const PupilMark&) const = default;
};

struct Record {
  QString school;
  ClassKey class_key;
  QString subject;
  QString teacher;
  QString kind;  // Of control: normally one of ControlTypes.
  QDate date;
  QString topic;  // May hold the typesetter's markup.
  TeacherCode teacher_code;
  std::vector<PupilMark> marks;  // The class list as it stood when the record was made.

  bool HasMarks() const;
  bool operator==(const Record&) const = default;
};

// In the order of the journal list: the record at index i has the running number i + 1.
using Journal = std::vector<Record>;

// The room that a journal keeps for new records once it is loaded: as many as a day of the network
// may bring, so that the first commits after an open do not move every record.
inline constexpr size_t kRoomForNewRecords = 1024;

// The thirteen kinds of control, in the order of the reports' columns.
QStringList ControlTypes();

// The kind that older files give to the marks of either semester.
inline constexpr const char* kLegacySemesterKind = "Семестровий";

// Whether both are the same monitoring: of one school, class, subject, teacher, kind and date.
bool IsSameMonitoring(const Record& a, const Record& b);

// The last record of the journal that is the same monitoring.
std::optional<int> FindDuplicateRecord(const Journal& journal, const Record& record);

void SortByDate(Journal& journal);

// "dd.mm.yy", in this century.
QString JournalDateText(QDate date);
std::optional<QDate> ParseJournalDate(QStringView text);

// Where today's date comes from.
using Calendar = std::function<QDate()>;

}  // namespace keron
