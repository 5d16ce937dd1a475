// Reading a journal's file in stretches, several at once.
#pragma once

#include <QFile>
#include <functional>
#include <optional>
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
  bool is_sound = false;    // Its header and all its blocks.
};

// Makes the file's records on this thread and `helpers` more, or as many as the file's size is
// worth, which ask `accepts` at the same time; then hands them to `store` on this thread, in the
// file's order, a part of the file at a time, and tells it whether they were all made by one
// thread, which gives each text of theirs one copy. Returns whether every byte of the file was in a
// record that was read.
bool ReadRecordsInPieces(QFile& file, const RecordFilter& accepts,
                         const std::function<void(std::vector<ReadRecord>&, bool)>& store,
                         std::optional<int> helpers);

}  // namespace keron
