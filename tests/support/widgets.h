// Works real windows as a user would: by what they show, and only while they allow it.
#pragma once

#include <QAction>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

#include "support/testing.h"

class QComboBox;

namespace keron {

// Whether the widget's object name, accessible name, hint, text or title is `name`.
bool IsKnownAs(const QWidget& widget, const QString& name);

// The descendant of that type and name; a visible one if there are several. Ends the test if there
// is none. An empty name matches any.
template <typename Widget = QWidget>
Widget* Find(const QWidget& parent, const QString& name = {}) {
  Widget* found = nullptr;
  for (Widget* child : parent.findChildren<Widget*>()) {
    if (!name.isEmpty() && !IsKnownAs(*child, name)) continue;
    if (child->isVisibleTo(&parent)) return child;
    if (!found) found = child;
  }
  if (!found) throw std::runtime_error("No control named " + name.toStdString());
  return found;
}

// These fail the test if the control is hidden or disabled.
void Click(QWidget* button);
void Click(const QWidget& parent, const QString& button_name);
void Pick(QComboBox* combo, const QString& item);
void Pick(const QWidget& parent, const QString& combo_name, const QString& item);

// Presses and releases a key for each character; "\n" is Enter, "\b" Backspace, "\t" Tab.
void Type(QWidget* widget, const QString& text);

// Presses each key that steps through a list: the arrows, Home, End and the page keys.
void PressSteppingKeys(QWidget* widget);

// The item of the window's menu bar, as it stands once its menu has been opened.
QAction* MenuItem(const QWidget& window, const QString& menu, const QString& item);
void ChooseMenuItem(const QWidget& window, const QString& menu, const QString& item);

// Chooses the files in a file dialog; none cancels it.
void ChooseFiles(QWidget& window, const QStringList& paths);

// Answers the modal windows that open while it lives, in the order given. The test fails if one
// that was expected never came, or if one came that was not.
class ModalAnswers {
 public:
  ModalAnswers();
  ~ModalAnswers();

  // `answer` must close the window.
  ModalAnswers& Expect(std::function<void(QWidget&)> answer);
  ModalAnswers& ExpectMessage(const QString& fragment, const QString& button = {});
  ModalAnswers& ExpectFileDialog(const QStringList& paths);

 private:
  void AnswerActiveWindow();

  QTimer timer_;
  std::deque<std::function<void(QWidget&)>> answers_;
  QList<QWidget*> being_answered_;
};

}  // namespace keron
