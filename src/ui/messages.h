// Message boxes and the wait cursor.
#pragma once

#include <QStringList>

#include "base/result.h"

class QWidget;

namespace keron {

// The text is shown as it is, never as markup: it may hold names from files.
void ShowMessage(QWidget* parent, const QString& text);

// One box for all of them, and none when there are none.
void ShowProblems(QWidget* parent, const QStringList& problems);

// Shows the error of a Status or a Result, if it has one, and tells whether all went well.
template <typename Outcome>
bool Succeeded(QWidget* parent, const Outcome& outcome) {
  if (!outcome.ok()) ShowMessage(parent, outcome.error().message);
  return outcome.ok();
}

enum class Answer { kYes, kNo, kCancel };

Answer AskYesNoCancel(QWidget* parent, const QString& question);

// A question with answers of its own, the last of which cancels: it is the default, and Escape and
// closing the box choose it. Returns the place of the answer chosen.
int AskToChoose(QWidget* parent, const QString& question, const QStringList& answers);

// Shows the wait cursor for as long as it lives.
class WaitCursor {
 public:
  WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
  ~WaitCursor();
};

}  // namespace keron
