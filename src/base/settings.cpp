/*
 * Reads the INI file of the data folder into settings that start at their defaults. Loading finds
 * and decodes the file, parsing splits it into lines, and each "section/name" key with its value
 * is checked before it is stored. A line that fails adds a problem and the rest still count, so
 * the caller gets usable settings in every case.
 */
#include "base/settings.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <algorithm>

#include "base/cp1251.h"
#include "base/files.h"
#include "base/fixed.h"

namespace keron {
namespace {

constexpr const char* kFileName = "keron.ini";

// toInt yields 0 for digits too many for an int, so the lower bound turns those away along with a
// real 0.
bool IsNumberUpTo(const QString& value, int highest) {
  return IsDigits(value) && value.toInt() >= 1 && value.toInt() <= highest;
}

// Returns false, changing nothing, when the key is unknown or the value will not do.
bool Apply(const QString& key, const QString& value, Settings& settings) {
  // The pointers lead into the caller's settings, so storing through one changes them directly. A
  // key not listed here yields a null pointer and goes on to the checked settings below.
  const QHash<QString, QString*> free_texts = {
      {"school/region", &settings.region},
      {"school/district", &settings.district},
      {"school/administrator", &settings.administrator},
      {"about/contact1", &settings.contacts[0]},
      {"about/contact2", &settings.contacts[1]},
      {"about/contact3", &settings.contacts[2]},
      {"about/attribution", &settings.attribution},
      {"about/credit1", &settings.credits[0]},
      {"about/credit2", &settings.credits[1]},
      {"about/credit3", &settings.credits[2]},
      {"about/credit_contact", &settings.credit_contact},
      {"security/password_hint", &settings.password_hint},
  };
  const QString storable = ToStorableText(value);

  // The limits of the school's values are those of the list file: a code of six characters, which
  // is also part of the file's name, and an institution of 35.
  if (QString* text = free_texts.value(key)) {
    *text = value;
  } else if (key == "school/prefix" && storable.size() == 2 &&
             std::ranges::all_of(storable, [](QChar c) { return c.isLetter(); })) {
    settings.prefix = storable;
  } else if (key == "school/number" && IsNumberUpTo(value, 999)) {
    // Three digits at most keep the code within its limit: prefix "AB" and 999 give "AB-999", six
    // characters.
    settings.number = value.toInt();
  } else if (key == "school/institution" && storable.size() <= 35) {
    // An empty value is accepted without a problem but stores nothing, so InstitutionText can
    // still fall back to its placeholder.
    if (!storable.isEmpty()) settings.institution = storable;
  } else if (key == "security/reserved_pin" &&
             (value.isEmpty() || (IsDigits(value) && value.size() == 4))) {
    // Kept as text, since a number would lose a leading zero.
    settings.reserved_pin = value;
  } else if (key == "network/port" && IsNumberUpTo(value, 65535)) {
    settings.port = value.toUShort();
  } else {
    return false;
  }
  return true;
}

// Takes off one pair of quotes only. The size check keeps a lone quote from counting as both ends.
QString Unquoted(const QString& value) {
  const bool quoted = value.size() >= 2 && value.startsWith('"') && value.endsWith('"');
  return quoted ? value.sliced(1, value.size() - 2) : value;
}

}  // namespace

// QSettings would split the administrator's name at its commas and drop quotes inside a value.
LoadedSettings ParseSettings(const QString& text) {
  LoadedSettings loaded;
  QString section;
  int line_number = 0;
  for (const QString& raw_line : text.split('\n')) {
    ++line_number;
    // Trimming also removes the carriage return that Windows line ends leave after the split.
    const QString line = raw_line.trimmed();
    if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
    if (line.startsWith('[') && line.endsWith(']')) {
      section = line.sliced(1, line.size() - 2).trimmed().toLower();
      continue;
    }
    // Only the first '=' divides the line: "a = b=c" gives the name "a" and the value "b=c".
    const QString name = line.section('=', 0, 0).trimmed().toLower();
    const QString value = Unquoted(line.section('=', 1).trimmed());
    if (!line.contains('=') || !Apply(section + "/" + name, value, loaded.settings)) {
      loaded.problems.append(
          QString("%1, рядок %2: хибне налаштування \"%3\". Діє стандартне значення.")
              .arg(kFileName, QString::number(line_number), name));
    }
  }
  return loaded;
}

LoadedSettings LoadSettings(const QString& data_root) {
  const QString path = PathIgnoringCase(data_root, kFileName);
  // The file is optional, so its absence means plain defaults and no problem to report.
  if (!QFile::exists(path)) return {};
  const Result<QByteArray> bytes = ReadWholeFile(path);
  if (!bytes.ok()) return {.problems = {bytes.error().message}};

  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8(*bytes);
  // The decoder knows of errors only after it has run, so the text is made first. One invalid
  // UTF-8 sequence has the whole file read as CP1251.
  return ParseSettings(utf8.hasError() ? DecodeCp1251(*bytes) : text);
}

}  // namespace keron
