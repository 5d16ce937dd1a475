/*
 * Cuts every edit down to what can be stored and keeps `topic_` equal to the text shown.
 */
#include "journal/card/topic_edit.h"

#include <QSignalBlocker>

#include "base/cp1251.h"
#include "journal/data/journal.h"
#include "ui/controls.h"
#include "ui/fonts.h"

namespace keron {

TopicEdit::TopicEdit(QWidget* parent) : QPlainTextEdit(parent) {
  setAccessibleName("Тема");
  setFont(Font(9, kRegular, Face::kMono));
  setTabChangesFocus(true);
  setWordWrapMode(QTextOption::WrapAnywhere);
  document()->setDocumentMargin(2);
  SetBackground(this, QColor(239, 239, 160));
  connect(this, &QPlainTextEdit::textChanged, this, &TopicEdit::TakeText);
}

void TopicEdit::SetTopic(const QString& topic) {
  // Blocks textChanged, so TakeText does not run again from its own correction and Edited is not
  // sent.
  const QSignalBlocker blocker(this);
  topic_ = topic;
  setPlainText(topic);
}

void TopicEdit::keyPressEvent(QKeyEvent* event) {
  // The base class would start a new line.
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    QPlainTextEdit::keyPressEvent(event);
  }
}

void TopicEdit::TakeText() {
  const QString shown = toPlainText();
  const int position = textCursor().position();
  // What does not fit is taken from the text just entered, not from the end of the topic.
  const QString after = ToStorableText(shown.mid(position)).left(kTopicLength);
  const QString before = ToStorableText(shown.left(position)).left(kTopicLength - after.size());

  topic_ = before + after;
  if (topic_ != shown) {
    SetTopic(topic_);
    // Replacing the text has moved the cursor to the start.
    QTextCursor cursor = textCursor();
    cursor.setPosition(static_cast<int>(before.size()));
    setTextCursor(cursor);
  }
  emit Edited();
}

}  // namespace keron
