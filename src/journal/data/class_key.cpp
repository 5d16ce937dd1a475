/*
 * Converts class keys to and from their texts and supplies the fixed choices for selectors.
 */
#include "journal/data/class_key.h"

namespace keron {

ClassKey ClassKey::FromTexts(const QString& number, const QString& letter,
                             const QString& subgroup) {
  // Text that is no number gives 0, the same as no class.
  return {number.toInt(), letter.trimmed(), subgroup.trimmed()};
}

QString ClassKey::NumberText() const {
  return number == 0 ? QString() : QString::number(number).rightJustified(2);
}

QString ClassKey::ClassText() const {
  // A subgroup without a letter still gets the dash: class 5, subgroup 1 is " 5-1".
  if (letter.isEmpty() && subgroup.isEmpty()) return NumberText();
  return NumberText() + "-" + letter + subgroup;
}

QStringList ClassNumberTexts() {
  QStringList texts;
  for (int number = 1; number <= kLastClass; ++number) texts.append(ClassKey{number}.NumberText());
  return texts;
}

QStringList ClassLetters() { return {"А", "Б", "В"}; }

QStringList ClassSubgroups() { return {"1", "2", "3", "4", "5", "6", "7", "8"}; }

}  // namespace keron
