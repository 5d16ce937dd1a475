#include "ui/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace keron {
namespace {

int RunBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
           QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, QApplication::applicationName(), text, buttons, parent);
  box.setTextFormat(Qt::PlainText);
  // The box may interrupt work that runs under the wait cursor.
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  const int button = box.exec();
  QApplication::restoreOverrideCursor();
  return button;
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
    default:
      return Answer::kCancel;
  }
}

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

}  // namespace keron
