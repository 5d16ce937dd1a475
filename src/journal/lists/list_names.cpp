/*
 * Splits raw lines into words and keeps the parts that a list needs. The normalisers run over all
 * rows at each paste, so a name that is already tidy has to come out unchanged.
 */
#include "journal/lists/list_names.h"

#include <QRegularExpression>

#include "base/cp1251.h"
#include "journal/data/journal.h"

namespace keron {
namespace {

// І, Є and Ї are listed apart because they lie outside the range from А to Я.
bool IsCapital(QChar letter) {
  return (letter >= u'А' && letter <= u'Я') || (letter >= u'A' && letter <= u'Z') ||
         QStringView(u"ІЄЇ").contains(letter);
}

// A capital after a hyphen or an apostrophe is still part of the same word.
bool MayPrecedeCapital(QChar character) { return QStringView(u" -–'`’").contains(character); }

QStringList WordsOfName(QString name) {
  while (!name.isEmpty() && name.front() < u'A') name.remove(0, 1);
  const qsizetype length = name.size();
  for (qsizetype i = 1; i < length; ++i) {
    // "SurnameName" becomes "Surname Name".
    if (IsCapital(name[i]) && !MayPrecedeCapital(name[i - 1])) name.insert(i, ' ');
  }
  return name.split(' ', Qt::SkipEmptyParts);
}

QString Initials(const QString& name) {
  return name.section(' ', 1).remove(QRegularExpression(R"(\P{Lu})"));
}

}  // namespace

// Trimmed once more because the cut can leave a space at the end.
QString StoredName(const QString& typed) { return typed.simplified().left(kNameLength).trimmed(); }

QStringList ClipboardLines(const QString& text) {
  // The pair stands first in the pattern, or a Windows line end would count as two breaks.
  QStringList lines = text.split(QRegularExpression("\r\n|\r|\n"));
  // Web pages and word processors part words with no-break spaces.
  lines.replaceInStrings(QRegularExpression(R"([\x00-\x1f\xa0])"), " ");
  for (QString& line : lines) line = ToStorableText(line);
  return lines;
}

QString NormalizePupilName(const QString& line) {
  QStringList words = WordsOfName(line);
  if (words.size() >= 3) words.removeLast();
  return words.join(' ');
}

QString NormalizeTeacherName(const QString& line) {
  const QStringList words = WordsOfName(line);
  if (words.size() < 3) return words.join(' ');
  // "Surname Name Patronymic" becomes "Surname N.P.". On the next paste WordsOfName parts that
  // before the "P", which gives three words and the same result again.
  return words[0] + ' ' + words[1].front() + '.' + words.last().front() + '.';
}

// Empty initials do not count as equal, or any two names of a single word would pass for the same
// person.
bool IsCorrectionOf(const QString& name, const QString& old_name) {
  return name.section(' ', 0, 0) == old_name.section(' ', 0, 0) ||
         (!Initials(name).isEmpty() && Initials(name) == Initials(old_name));
}

}  // namespace keron
