// The lists of every school of the open year: classes, teachers, subjects and announcements.
#pragma once

#include <QStringList>
#include <optional>
#include <variant>
#include <vector>

#include "base/levels.h"
#include "journal/data/class_key.h"
#include "journal/data/teacher_code.h"

namespace keron {

struct PupilList {
  ClassKey class_key;
  QStringList pupils;

  bool operator==(const PupilList&) const = default;
};

struct Teacher {
  QString name;
  TeacherCode code;

  bool operator==(const Teacher&) const = default;
};

QStringList TeacherNames(const std::vector<Teacher>& teachers);

struct NetworkSettings {
  bool enabled = false;
  QString server_address = "...";  // Four fields joined by points; all empty on the server itself.

  bool operator==(const NetworkSettings&) const = default;
};

// The school-wide settings are kept with the teachers.
struct TeacherList {
  QString admin_password;
  QString institution;
  std::vector<Teacher> teachers;
  NetworkSettings network;

  bool operator==(const TeacherList&) const = default;
};

struct SubjectList {
  std::optional<FormulaKind> formula;
  QStringList subjects;

  bool operator==(const SubjectList&) const = default;
};

// Five blocks of five lines, with an empty line between blocks.
struct AnnouncementList {
  QStringList lines;

  bool operator==(const AnnouncementList&) const = default;
};

using ListContent = std::variant<PupilList, TeacherList, SubjectList, AnnouncementList>;

struct SchoolList {
  QString school;
  ListContent content;

  bool operator==(const SchoolList&) const = default;
};

// The items of a school's class selectors. Letters and subgroups begin with kNoneItem.
struct ClassChoices {
  QStringList numbers;
  QStringList letters;
  QStringList subgroups;
};

// The 32 subjects that a school starts with.
QStringList RecommendedSubjects();

// Where several lists answer a question, the last one does. Pointers last until the next change.
struct ListsTable {
  QStringList schools;            // The codes of the year's list files.
  std::vector<SchoolList> lists;  // In the order of the files.

  // The lists of one kind: of one school or, when none is named, of all.
  template <typename Kind>
  std::vector<const Kind*> All(const std::optional<QString>& school = std::nullopt) const {
    std::vector<const Kind*> found;
    for (const SchoolList& list : lists) {
      const Kind* content = std::get_if<Kind>(&list.content);
      if (content && (!school || list.school == *school)) found.push_back(content);
    }
    return found;
  }

  template <typename Kind>
  const Kind* Last(const std::optional<QString>& school = std::nullopt) const {
    const std::vector<const Kind*> found = All<Kind>(school);
    return found.empty() ? nullptr : found.back();
  }

  bool SingleSchoolMode() const { return schools.size() < 2; }
  bool SchoolHasLists(const QString& school) const;

  const PupilList* FindClass(const QString& school, const ClassKey& class_key) const;
  bool ClassHasSubgroups(const QString& school, const ClassKey& class_key) const;
  ClassChoices ChoicesOf(const QString& school) const;

  std::vector<Teacher> TeachersOf(const QString& school) const;
  const Teacher* FindTeacher(const QString& school, const QString& name) const;

  // The institution's name, as it is or between slashes; empty when the lists hold none.
  QString GetSchoolName(const QString& school) const;
  QString GetSchoolNameSlashed(const QString& school) const;

  // These two hold for all the schools at once.
  QStringList SubjectOrder() const;
  FormulaKind Formula() const;

  // Replaces the school's list of that kind (and class), or adds it after all the others.
  void Put(const QString& school, ListContent content);
  void RemoveClass(const QString& school, const ClassKey& class_key);

  bool operator==(const ListsTable&) const = default;
};

}  // namespace keron
