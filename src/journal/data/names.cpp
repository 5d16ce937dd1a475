/*
 * Tidies names and shortens those of subjects, moving a cut back by one letter where it would
 * otherwise end on a vowel.
 */
#include "journal/data/names.h"

#include <QStringList>

namespace keron {
namespace {

bool IsVowel(QChar letter) { return QStringView(u"аеиіоуюя").contains(letter); }

QString AbbreviateMultiWordName(const QString& name) {
  if (name.size() <= 9) return name;

  QString result = name.left(IsVowel(name[2]) ? 2 : 3) + name.mid(name.indexOf(' '));
  result.replace(' ', '.');

  const qsizetype last_word = result.lastIndexOf('.') + 1;
  // The fourth letter of the last word decides: "мистецтво" becomes "мист", while the soft sign in
  // "культура" lets five letters stay, "культ".
  if (result.size() - last_word > 4) {
    const QChar fourth = result[last_word + 3];
    result.truncate(last_word + (fourth == u'ь' ? 5 : IsVowel(fourth) ? 3 : 4));
  }
  // Only the first word keeps its point.
  if (result.count('.') > 1) result = result.left(4) + result.mid(4).replace('.', ' ');
  return result;
}

}  // namespace

QString NormalizeName(const QString& name) {
  if (name.isEmpty() || name.startsWith(' ')) return "0";
  return name.split(' ', Qt::SkipEmptyParts).join(' ');
}

QString AbbreviateSubjectName(const QString& name) {
  if (name.contains(' ')) return AbbreviateMultiWordName(name);
  if (name.size() <= 7) return name;
  // "Географія" gives "Географ", but "Біологія" has a vowel seventh and gives "Біолог".
  return name.left(IsVowel(name[6]) ? 6 : 7);
}

}  // namespace keron
