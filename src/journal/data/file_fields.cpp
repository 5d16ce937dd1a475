/*
 * Moves values between fixed offsets of a block and Qt types, checking text lengths on reading and
 * cutting texts on writing; code texts can also be shifted byte by byte.
 */
#include "journal/data/file_fields.h"

#include <QtEndian>
#include <algorithm>

#include "base/cp1251.h"

namespace keron {
namespace {

constexpr int kShift = 3;
constexpr char kScrambledZero = 0x07;

}  // namespace

QByteArrayView BlockReader::Bytes(TextField field) {
  // Taken as unsigned, since a length byte above 127 could otherwise turn negative and pass the
  // check below.
  const int length = static_cast<uchar>(block_[field.offset]);
  if (length <= field.capacity) return block_.sliced(field.offset + 1, length);
  damaged_ = true;
  return {};
}

QString BlockReader::Text(TextField field) { return DecodeCp1251(Bytes(field)); }

int BlockReader::Int(IntField field) const {
  return qFromLittleEndian<qint32>(block_.data() + field.offset);
}

// Appending can move the array, so the pointer is taken afterwards and holds only until the next
// append.
BlockWriter::BlockWriter(QByteArray& bytes, int block_size)
    : block_(bytes.append(block_size, '\0').end() - block_size) {}

BlockWriter& BlockWriter::Text(TextField field, QStringView text) {
  const QByteArray encoded = EncodeCp1251(text.left(field.capacity));
  std::ranges::copy(encoded, block_ + field.offset + 1);
  return Byte(field.offset, static_cast<int>(encoded.size()));
}

BlockWriter& BlockWriter::Int(IntField field, int value) {
  qToLittleEndian<qint32>(value, block_ + field.offset);
  return *this;
}

BlockWriter& BlockWriter::Byte(int offset, int value) {
  block_[offset] = static_cast<char>(value);
  return *this;
}

QString ScrambleCodeText(const QString& text) {
  QByteArray bytes = EncodeCp1251(text);
  // '1' becomes '.', three lower, while '0' becomes byte 7 instead of '-'.
  for (char& byte : bytes) byte = byte == '0' ? kScrambledZero : static_cast<char>(byte - kShift);
  return DecodeCp1251(bytes);
}

QString UnscrambleCodeText(const QString& text) {
  QByteArray bytes = EncodeCp1251(text);
  for (char& byte : bytes) byte = byte == kScrambledZero ? '0' : static_cast<char>(byte + kShift);
  return DecodeCp1251(bytes);
}

}  // namespace keron
