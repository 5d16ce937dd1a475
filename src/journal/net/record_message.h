// The text in which one record travels over the network: Windows-1251 lines, each ended by CR LF.
// Eleven lines of header, the last of them N, are followed by N + 1 pairs of a name and a mark.
#pragma once

#include "base/result.h"
#include "journal/data/journal.h"
#include "journal/data/lists_table.h"

namespace keron {

QByteArray EncodeRecordMessage(const Record& record);

// A record as its message brought it. Its pupils' names stay plain text until the record is
// accepted, so that the names of a refused message are not kept for the rest of the run.
struct ArrivedRecord {
  Record header;  // Holds no marks.
  std::vector<std::pair<QString, int>> marks;

  // The whole record, whose pupils' names the program keeps from now on.
  Record Accept() &&;
};

// Takes the bytes of one connection in any pieces, and trusts none of them.
class MessageParser {
 public:
  void Feed(QByteArrayView bytes) { unread_.append(bytes); }

  // The next record, fit to be saved, or why its message is refused; nothing while more bytes are
  // needed. After a refusal there is no telling where a further message would begin.
  std::optional<Result<ArrivedRecord>> Next();

  bool IsInsideMessage() const { return !lines_.isEmpty() || !unread_.isEmpty(); }

 private:
  QByteArray unread_;
  QStringList lines_;
};

// Refuses a record of a school that the lists do not hold, and one sent in the name of a teacher
// for whom the lists hold another PIN. A name that differs from a listed one only in its blanks,
// its capitals, Latin letters in the place of Cyrillic ones or the kind of its apostrophes and
// dashes needs that teacher's PIN too.
Status CheckSender(const Record& record, const ListsTable& lists);

}  // namespace keron
