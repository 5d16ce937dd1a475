// Tidying the names that are typed or pasted into the lists editor.
#pragma once

#include <QStringList>

namespace keron {

// As the list file will keep it; empty for a row that holds no name.
QString StoredName(const QString& typed);

// One text for each line of the clipboard, in its storable form.
QStringList ClipboardLines(const QString& text);

// Both drop a leading number and part words that were run together.
QString NormalizePupilName(const QString& line);    // Without the patronymic.
QString NormalizeTeacherName(const QString& line);  // The surname with initials.

// Whether the surname or the initials have been kept. With both changed it is somebody else.
bool IsCorrectionOf(const QString& name, const QString& old_name);

}  // namespace keron
