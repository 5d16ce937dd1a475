// Checking and changing the administrator's password and the teachers' PINs.
#pragma once

#include "journal/data/data_folder.h"

namespace keron {

// The code of the school whose administrator has that password.
std::optional<QString> FindSchoolByListPassword(const ListsTable& lists, const QString& digits);

// Both rewrite the file of the school, which must have a list of teachers.
Status ChangeAdminPassword(DataFolder& data, const QString& school, const QString& password);
// `teacher` is a place in that list. The new PIN is hidden from the editor; an empty one is none.
Status ChangeTeacherPin(DataFolder& data, const QString& school, int teacher, const QString& pin);

}  // namespace keron
