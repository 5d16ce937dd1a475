/*
 * Shows modal message boxes and keeps the override cursor in order around them. The functions that
 * show or ask pass their box through RunBox, which blocks until the user answers and yields the
 * button chosen; the callers turn that into an Answer or an index.
 */
#include "ui/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace keron {
namespace {

// Returns the button pressed, or the escape button if the box was closed.
QAbstractButton* RunBox(QMessageBox& box) {
  box.setTextFormat(Qt::PlainText);
  // The box may interrupt work that runs under the wait cursor.
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  box.exec();
  // Override cursors form a stack, so this removes only the arrow, and the cursor of a WaitCursor
  // further out shows again.
  QApplication::restoreOverrideCursor();
  return box.clickedButton() ? box.clickedButton() : box.escapeButton();
}

int RunBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
           QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, QApplication::applicationName(), text, buttons, parent);
  return box.standardButton(RunBox(box));
}

}  // namespace

void ShowMessage(QWidget* parent, const QString& text) {
  RunBox(parent, QMessageBox::Warning, text, QMessageBox::Ok);
}

void ShowProblems(QWidget* parent, const QStringList& problems) {
  if (!problems.isEmpty()) ShowMessage(parent, problems.join("\n\n"));
}

Answer AskYesNoCancel(QWidget* parent, const QString& question) {
  switch (RunBox(parent, QMessageBox::Question, question,
                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
      return Answer::kYes;
    case QMessageBox::No:
      return Answer::kNo;
    // Closing the box or pressing Escape ends here too, as Qt takes the Cancel button for the
    // escape button.
    default:
      return Answer::kCancel;
  }
}

int AskToChoose(QWidget* parent, const QString& question, const QStringList& answers) {
  Q_ASSERT(!answers.isEmpty());
  QMessageBox box(QMessageBox::Question, QApplication::applicationName(), question,
                  QMessageBox::NoButton, parent);
  QList<QAbstractButton*> buttons;
  for (const QString& answer : answers) {
    // The size is the index of the answer about to be added: of three answers, the one added when
    // two are in the list cancels.
    const bool cancels = buttons.size() == answers.size() - 1;
    buttons.append(
        box.addButton(answer, cancels ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
  }
  box.setDefaultButton(qobject_cast<QPushButton*>(buttons.last()));
  box.setEscapeButton(buttons.last());
  // Buttons were appended in the order of the answers, so the index fits both lists.
  return static_cast<int>(buttons.indexOf(RunBox(box)));
}

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

}  // namespace keron
