// The fields of the fixed-size blocks of which journal, list and preset files are made.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace keron {

// What the user is told when a data file cannot be opened.
inline constexpr const char* kCannotOpenFile = "Ошибка открытия файла БД.";

// A length byte, then up to `capacity` characters in Windows-1251.
struct TextField {
  int offset;
  int capacity;
};

// 32 bits, little-endian.
struct IntField {
  int offset;
};

// Reads the fields of one block, and remembers whether any of them was damaged.
class BlockReader {
 public:
  explicit BlockReader(QByteArrayView block) : block_(block) {}

  // Empty for a text that claims to be longer than its field.
  QByteArrayView Bytes(TextField field);
  QString Text(TextField field);
  int Int(IntField field) const;

  bool damaged() const { return damaged_; }

 private:
  QByteArrayView block_;
  bool damaged_ = false;
};

// Adds a block of zeros to `bytes` and fills its fields. Use it up before adding the next block.
class BlockWriter {
 public:
  BlockWriter(QByteArray& bytes, int block_size);

  // A longer text is cut to the field.
  BlockWriter& Text(TextField field, QStringView text);
  BlockWriter& Int(IntField field, int value);
  BlockWriter& Byte(int offset, int value);

 private:
  char* block_;
};

// Hides passwords and teachers' codes from a glance at the file. It is not encryption.
QString ScrambleCodeText(const QString& text);
QString UnscrambleCodeText(const QString& text);

}  // namespace keron
