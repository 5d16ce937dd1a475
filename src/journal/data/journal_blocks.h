// The blocks of a journal file: a header block for each record, then a block for each pupil's
// name and a block for each pupil's mark. Each block is 212 bytes. For the journal file's reader
// and writer only.
#pragma once

#include <QByteArrayView>
#include <array>
#include <cstring>

#include "journal/data/file_fields.h"
#include "journal/data/journal.h"

namespace keron::journal_blocks {

inline constexpr int kBlockSize = 212;
inline constexpr TextField kSchool{0, kSchoolCodeLength};
inline constexpr TextField kSubject{7, kNameLength};
inline constexpr IntField kClassNumber{36};
inline constexpr TextField kLetter{40, 1};
inline constexpr TextField kSubgroup{42, 1};
inline constexpr TextField kTeacher{44, kNameLength};
inline constexpr TextField kKind{70, kKindLength};
inline constexpr TextField kDate{91, 8};
inline constexpr TextField kTopic{100, kTopicLength};
inline constexpr TextField kCode{171, TeacherCode::kLength};
inline constexpr IntField kPupilCount{180};
inline constexpr TextField kPupil{184, kNameLength};
inline constexpr int kMarkOffset = 210;

inline bool AreZeros(QByteArrayView bytes) {
  static constexpr std::array<char, kBlockSize> kZeros{};
  return std::memcmp(bytes.data(), kZeros.data(), bytes.size()) == 0;
}

// A name block holds only its name and a mark block only its mark: every other byte of them is
// zero. The bytes of a name after its length may hold the rest of a longer name written before
// it. A block that holds more is not of its kind, as when blocks are missing from a record and
// those of the next record are read in their place.
inline bool IsNameBlock(QByteArrayView block) {
  static_assert(kPupil.offset + 1 + kPupil.capacity == kBlockSize - 2);
  return AreZeros(block.first(kPupil.offset)) && block[kBlockSize - 2] == 0 &&
         block[kBlockSize - 1] == 0;
}

inline bool IsMarkBlock(QByteArrayView block) {
  static_assert(kMarkOffset == kBlockSize - 2);
  return AreZeros(block.first(kMarkOffset)) && block[kBlockSize - 1] == 0;
}

// How many blocks a record takes, by the count in its header.
inline qint64 RecordBlocks(QByteArrayView header) {
  return 1 + 2 * static_cast<qint64>(BlockReader(header).Int(kPupilCount));
}

}  // namespace keron::journal_blocks
