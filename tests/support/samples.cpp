/*
 * Supplies test data: whole samples from the examples folder, a damaged journal, scratch copies
 * and records made up from marks.
 */
#include "support/samples.h"

#include <QtEndian>
#include <filesystem>

#include "base/files.h"

#include "journal/data/journal_file.h"
#include "journal/data/lists_file.h"

namespace keron {

Sample LoadSample(const QString& name) {
  const QString root = ProjectPath("examples/" + name + "/");
  Sample sample{.lists = ReadYearLists(root + kSampleYear).table};
  // A failed load is noted as a test failure, but the sample is still returned.
  EXPECT_TRUE(IsOk(LoadJournalFile(root + kSampleJournal, sample.journal)));
  return sample;
}

QByteArray SampleJournalCut() {
  constexpr int kBlock = 212;
  QByteArray bytes = *ReadWholeFile(ProjectPath("examples/") + kOneSchool + "/" + kSampleJournal);
  qsizetype end = 0;
  for (int record = 0; record < 3; ++record) {
    // A record takes one block and two more for each unit of the count at byte 180: a count of 10
    // makes 21 blocks, or 4452 bytes.
    end += (1 + 2 * qFromLittleEndian<qint32>(bytes.constData() + end + 180)) * kBlock;
  }
  constexpr int kCut = 13;
  // The 2756 bytes before the end of the third record go, and whatever follows moves up.
  return bytes.remove(end - kCut * kBlock, kCut * kBlock);
}

ScratchFolder::ScratchFolder(const QString& sample) {
  if (sample.isEmpty()) return;
  // From UTF-16, which every system's paths take without loss.
  std::filesystem::copy(ProjectPath("examples/" + sample).toStdU16String(), path().toStdU16String(),
                        std::filesystem::copy_options::recursive);
}

Record RecordWithMarks(const std::vector<int>& marks) {
  Record record{.school = "KX-3",
                .class_key = {5, "А"},
                .subject = "Алгебра",
                .teacher = "Андрієнко Н.Є.",
                .kind = "Тематичний",
                .date = QDate(2025, 10, 1)};
  for (const int mark : marks) {
    // The size is read before the push, so pupils are numbered from 1.
    record.marks.push_back({PupilName("Учень " + QString::number(record.marks.size() + 1)), mark});
  }
  return record;
}

// GoogleTest finds this by its name and prints records readably in failures.
void PrintTo(const Record& record, std::ostream* out) {
  *out << QStringList{record.school,  record.class_key.Joined(),
                      record.subject, record.teacher,
                      record.kind,    JournalDateText(record.date),
                      record.topic,   record.teacher_code.text()}
              .join('|');
  for (const auto& [pupil, mark] : record.marks) *out << '|' << pupil << '=' << mark;
}

}  // namespace keron
