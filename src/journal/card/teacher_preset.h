// A teacher's preset: what the record card offers on this computer, and what it is filled with.
#pragma once

#include "base/result.h"
#include "journal/data/lists_table.h"

namespace keron {

struct TeacherPreset {
  QString school;
  QStringList subjects;
  std::vector<Teacher> teachers;

  // The defaults. Any of them may be empty.
  QString subject;
  std::optional<Teacher> teacher;
  QString kind;
  int class_number = 0;  // 0 for none.
  QString letter;        // As picked: kNoneItem for a class without one, empty when none was.
  QString typed_pin;

  ClassKey DefaultClass() const { return {class_number, letter.trimmed()}; }

  // Every subject and teacher of the year's first school, and no defaults.
  static TeacherPreset OfEverything(const ListsTable& lists);

  // Whether the lists still hold its subjects, and its teachers with the same codes.
  bool Matches(const ListsTable& lists) const;

  bool operator==(const TeacherPreset&) const = default;
};

// The preset's file, "Uchitel.cfg" in the data root.
bool TeacherConfigExists(const QString& data_root);
Result<TeacherPreset> LoadTeacherConfig(const QString& data_root);
// A file that is damaged is first copied aside.
Status SaveTeacherConfig(const QString& data_root, const TeacherPreset& preset);
Status DeleteTeacherConfigFile(const QString& data_root);
// Copies the file aside, as a damaged one, and removes it. Gives the message for the user: the
// reason, and where the file went or why it could not be moved.
QString SetTeacherConfigAside(const QString& data_root, const QString& reason);

}  // namespace keron
