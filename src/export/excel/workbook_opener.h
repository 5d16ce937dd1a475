// Hands a written workbook to the user's spreadsheet program.
#pragma once

#include <QString>
#include <functional>

namespace keron {

// Calls `on_failure`, at once or from the event loop, if the workbook could not be opened.
using WorkbookOpener =
    std::function<void(const QString& path, const std::function<void()>& on_failure)>;

// The opener of the running program. It does not wait for the spreadsheet program.
void OpenInSpreadsheetProgram(const QString& path, const std::function<void()>& on_failure);

}  // namespace keron
