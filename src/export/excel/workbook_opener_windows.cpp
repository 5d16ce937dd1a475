#include "export/excel/workbook_opener.h"

#include <windows.h>

#include <QDir>

namespace keron {

// Windows starts the program that it associates with .xlsx, and says at once when it has none.
void OpenInSpreadsheetProgram(const QString& path, const std::function<void()>& on_failure) {
  const std::wstring file = QDir::toNativeSeparators(path).toStdWString();
  SHELLEXECUTEINFOW request{};
  request.cbSize = sizeof request;
  // The program reports a failure itself, in its own words.
  request.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
  request.lpFile = file.c_str();
  request.nShow = SW_SHOWNORMAL;
  if (!ShellExecuteExW(&request)) on_failure();
}

}  // namespace keron
