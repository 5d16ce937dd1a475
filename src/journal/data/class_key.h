// Which class, or subgroup of a class, a record or a list belongs to.
#pragma once

#include <QHashFunctions>
#include <QStringList>

namespace keron {

struct ClassKey {
  int number = 0;    // 0 while none is chosen.
  QString letter;    // Empty when the class has none.
  QString subgroup;  // Empty for the whole class.

  // From the texts of selectors, files and messages: " 7" is 7, and a blank stands for none.
  static ClassKey FromTexts(const QString& number, const QString& letter,
                            const QString& subgroup = {});

  ClassKey WholeClass() const { return {number, letter, {}}; }

  // " 5" or "10": the blank makes the texts sort like the numbers. Empty for no class.
  QString NumberText() const;
  // " 5А1", as the reports write it.
  QString Joined() const { return NumberText() + letter + subgroup; }
  // " 5-А1", as the journal list writes it.
  QString ClassText() const;

  bool operator==(const ClassKey&) const = default;
};

inline size_t qHash(const ClassKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.number, key.letter, key.subgroup);
}

// What a selector offers for "no letter" and "no subgroup".
inline constexpr const char* kNoneItem = " ";

// The selector's item for a letter or a subgroup.
inline QString ItemOrNone(const QString& value) { return value.isEmpty() ? kNoneItem : value; }

// The editor, the preset dialog and the filter offer classes 1 to 11. A new year moves the eleventh
// on to a twelfth, and the card offers the classes of the lists (see possible_values.h).
inline constexpr int kLastClass = 11;

// " 1" to "11", "А", "Б", "В", and "1" to "8".
QStringList ClassNumberTexts();
QStringList ClassLetters();
QStringList ClassSubgroups();

}  // namespace keron
