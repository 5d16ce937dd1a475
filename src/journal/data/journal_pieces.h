// Reading a journal's file in pieces, on the helper threads, several at once.
#pragma once

#include <QFile>
#include <functional>
#include <vector>

#include "journal/data/journal_file.h"

namespace keron {

// Of one school, date, class, subject and teacher: records that may be the same monitoring have it.
size_t MonitoringHash(const Record& record);

// A record as its blocks hold it, before it is stored.
struct ReadRecord {
  Record record;
  size_t monitoring_hash = 0;
  bool is_refused = false;  // By the filter; its marks are not read.
  bool is_sound = false;    // Its header and all its marks.
};

// Hands `store` the records of the file's pieces, on this thread and in the file's order, while
// the helpers read the pieces that follow and make their records. Returns whether every byte of
// the file was in a record that was read. The helpers ask `accepts`, at the same time.
bool ReadRecordsInPieces(QFile& file, const RecordFilter& accepts,
                         const std::function<void(std::vector<ReadRecord>&)>& store);

}  // namespace keron
