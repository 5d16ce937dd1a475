/*
 * Unpacks a zip archive in memory and judges whether it is complete. UnpackWorkbook checks the end
 * record, then walks the packed files from the front by the sizes in their headers, without using
 * the archive's directory; Inflate unpacks each one. IsWholeWorkbook then looks at how each
 * document ends. Damage found on the way gives an empty map, not a partial one.
 */
#include "export/excel/xlsx_archive.h"

#define ZLIB_CONST
#include <zlib.h>

#include <QXmlStreamReader>
#include <QtEndian>
#include <algorithm>

#include "base/files.h"

namespace keron {
namespace {

// The header that stands before each packed file: its size and the offsets of its fields.
constexpr char kHeaderMark[] = "PK\3\4";
constexpr int kHeaderSize = 30;
constexpr int kPackedSizeAt = 18;
constexpr int kPlainSizeAt = 22;
constexpr int kNameSizeAt = 26;
constexpr int kExtraSizeAt = 28;

// The record that ends an archive.
constexpr char kEndMark[] = "PK\5\6";
constexpr int kEndSize = 22;

std::optional<QByteArray> Inflate(QByteArrayView packed, quint32 size) {
  QByteArray plain(size, Qt::Uninitialized);
  z_stream stream{};
  stream.next_in = reinterpret_cast<const Bytef*>(packed.data());
  stream.avail_in = packed.size();
  stream.next_out = reinterpret_cast<Bytef*>(plain.data());
  stream.avail_out = size;
  // Zip holds bare deflate data, hence the negative window size. Z_FINISH in one call reports
  // Z_STREAM_END only if the whole stream was there and fitted into `size` bytes.
  const bool is_whole =
      inflateInit2(&stream, -MAX_WBITS) == Z_OK && inflate(&stream, Z_FINISH) == Z_STREAM_END;
  inflateEnd(&stream);
  return is_whole ? std::optional(plain) : std::nullopt;
}

// Parses only as far as the root's opening tag, which must lie in the first 4096 bytes, then
// compares the document's end with that name.
bool RunsToItsClosingTag(const QByteArray& document) {
  constexpr int kLongestOpening = 4096;
  QXmlStreamReader opening(document.left(kLongestOpening));
  if (!opening.readNextStartElement()) return false;
  const QByteArray closing = "</" + opening.qualifiedName().toUtf8() + ">";
  return QByteArrayView(document).trimmed().endsWith(closing);
}

}  // namespace

QMap<QString, QByteArray> UnpackWorkbook(const QString& path) {
  const Result<QByteArray> archive = ReadWholeFile(path);
  if (!archive.ok() || !archive->right(kEndSize).startsWith(kEndMark)) return {};

  QMap<QString, QByteArray> files;
  for (QByteArrayView rest = *archive; rest.size() > kHeaderSize && rest.startsWith(kHeaderMark);) {
    const auto word = [&](int at) { return qFromLittleEndian<quint16>(rest.data() + at); };
    const auto long_word = [&](int at) { return qFromLittleEndian<quint32>(rest.data() + at); };
    // With a name of 13 bytes, no extra field and 500 packed bytes, the data runs from 43 to 543.
    const qsizetype start = kHeaderSize + word(kNameSizeAt) + word(kExtraSizeAt);
    const qsizetype end = start + long_word(kPackedSizeAt);
    if (end > rest.size()) return {};

    const auto plain = Inflate(rest.first(end).sliced(start), long_word(kPlainSizeAt));
    if (!plain) return {};
    files.insert(QString::fromUtf8(rest.sliced(kHeaderSize, word(kNameSizeAt))), *plain);
    rest = rest.sliced(end);
  }
  return files;
}

bool IsWholeWorkbook(const QString& path) {
  const QMap<QString, QByteArray> files = UnpackWorkbook(path);
  // An empty map means damage, but all_of alone would accept it.
  return !files.isEmpty() && std::all_of(files.begin(), files.end(), RunsToItsClosingTag);
}

}  // namespace keron
