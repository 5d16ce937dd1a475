#include "journal/lists/passwords.h"

namespace keron {
namespace {

Status SaveTeachers(DataFolder& data, const QString& school, TeacherList list) {
  ListsTable changed = data.lists();
  changed.Put(school, std::move(list));
  return data.SaveLists(school, std::move(changed));
}

}  // namespace

std::optional<QString> FindSchoolByListPassword(const ListsTable& lists, const QString& digits) {
  std::optional<QString> school;
  for (const SchoolList& list : lists.lists) {
    const auto* teachers = std::get_if<TeacherList>(&list.content);
    if (teachers && !digits.isEmpty() && teachers->admin_password == digits) school = list.school;
  }
  return school;
}

Status ChangeAdminPassword(DataFolder& data, const QString& school, const QString& password) {
  TeacherList list = *data.lists().Last<TeacherList>(school);
  list.admin_password = password;
  return SaveTeachers(data, school, std::move(list));
}

Status ChangeTeacherPin(DataFolder& data, const QString& school, int teacher, const QString& pin) {
  TeacherList list = *data.lists().Last<TeacherList>(school);
  TeacherCode& code = list.teachers.at(teacher).code;
  code = code.WithPin(pin, /*is_private=*/pin.toInt() != 0);
  return SaveTeachers(data, school, std::move(list));
}

}  // namespace keron
