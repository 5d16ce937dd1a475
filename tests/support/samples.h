// The sample schools of examples/, and small records made to order.
#pragma once

#include <QTemporaryDir>

#include "journal/data/journal.h"
#include "journal/data/lists_table.h"
#include "support/testing.h"

namespace keron {

inline constexpr const char* kOneSchool = "one-school";
inline constexpr const char* kTwoSchools = "two-schools";
inline constexpr std::array kSamples = {kOneSchool, kTwoSchools};

inline constexpr const char* kSampleYear = "2025-26";
inline constexpr const char* kSampleJournal = "2025-26/journal.dbn";
// A day late in the samples' school year.
inline QDate SampleToday() { return {2026, 5, 29}; }

struct Sample {
  Journal journal;
  ListsTable lists;
};

Sample LoadSample(const QString& name);

// The one school's journal with the last 13 blocks of its third record cut out, so that the next
// record's header and names stand where its last marks were.
QByteArray SampleJournalCut();

// A data folder that a test may change: a copy of a sample or, without a name, an empty one.
class ScratchFolder : public QTemporaryDir {
 public:
  explicit ScratchFolder(const QString& sample = {});
};

// Class 5-А of KX-3 in algebra, with pupils "Учень 1", "Учень 2" and so on.
Record RecordWithMarks(const std::vector<int>& marks);

void PrintTo(const Record& record, std::ostream* out);

}  // namespace keron
