// Tidying and shortening the names of people and subjects.
#pragma once

#include <QString>

namespace keron {

// Drops trailing and doubled blanks. A name that is empty or begins with a blank becomes "0".
QString NormalizeName(const QString& name);

// "Математика" becomes "Математ", and "Музичне мистецтво" "Муз.мист".
QString AbbreviateSubjectName(const QString& name);

}  // namespace keron
