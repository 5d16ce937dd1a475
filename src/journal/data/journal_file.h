// Journal files, "*.dbn": for each record a header block, N name blocks and N mark blocks.
#pragma once

#include <functional>
#include <optional>

#include "base/result.h"
#include "journal/data/journal.h"

namespace keron {

class FileVersion;

// Sees a record without its marks, with its kind as stored, and with the teacher's code as the file
// holds it, which may be short or empty; the record itself then holds the default code. Returns
// whether to load it. A big file's records are read on helper threads, which ask it at the same
// time and in no set order: it must be safe to call so, and answer by the record alone.
using RecordFilter = std::function<bool(const Record& header, const QString& stored_code)>;

// Adds the file's records to the journal; one that is there already is replaced. When the file is
// damaged, every sound record that can be reached is still loaded and an error says so. A big file
// is read by helper threads besides this one: by so many, or by as many as its size is worth.
Status LoadJournalFile(const QString& path, Journal& journal, const RecordFilter& accepts = {},
                       std::optional<int> helpers = std::nullopt);

// Makes the file hold exactly this journal; with a `version`, only over that version of the file
// (ReplaceFile).
Status SaveJournalFile(const QString& path, const Journal& journal, FileVersion* version = nullptr);

// Adds the journal after what the file holds, or creates the file. A file that another program
// changes meanwhile is left to it.
Status AppendToJournalFile(const QString& path, const Journal& journal);

}  // namespace keron
