/*
 * Drives Qt widgets through synthetic keys and clicks, menu actions and dialog calls, so that a
 * test reaches the handlers that a user would. Controls are found by what they show: a missing one
 * throws, while a hidden or disabled one fails an assertion. A modal window blocks the code that
 * opens it, so its answer must be queued in ModalAnswers beforehand. A timer there looks for the
 * active modal window and hands it to the next answer in the queue.
 */
#include "support/widgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

namespace keron {
namespace {

// Drops the mark of the shortcut letter, so that "&Open" is found as "Open".
QString WithoutMnemonic(QString text) { return text.remove('&'); }

testing::AssertionResult IsUsable(const QWidget* widget) {
  if (widget->isVisible() && widget->isEnabled()) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << widget->metaObject()->className() << " " << widget->accessibleName()
         << widget->property("text").toString() << " is hidden or disabled";
}

QAction* ActionNamed(const QList<QAction*>& actions, const QString& name) {
  for (QAction* action : actions) {
    if (WithoutMnemonic(action->text()) == name) return action;
  }
  throw std::runtime_error("No menu item " + name.toStdString());
}

QAction* MenuTitle(const QWidget& window, const QString& menu) {
  return ActionNamed(Find<QMenuBar>(window)->actions(), menu);
}

// Qt's key codes for Latin letters and digits equal the codes of the upper-case characters: 'a'
// becomes 0x41, which is Key_A.
Qt::Key KeyOf(QChar character) {
  if (character == '\n') return Qt::Key_Return;
  if (character == '\b') return Qt::Key_Backspace;
  if (character == '\t') return Qt::Key_Tab;
  return static_cast<Qt::Key>(character.toUpper().unicode());
}

}  // namespace

bool IsKnownAs(const QWidget& widget, const QString& name) {
  return widget.objectName() == name || widget.accessibleName() == name ||
         widget.toolTip() == name || widget.property("title").toString() == name ||
         WithoutMnemonic(widget.property("text").toString()) == name;
}

// A failed assertion leaves this function but not its caller, so the test goes on after a click
// that was refused.
void Click(QWidget* button) {
  ASSERT_TRUE(IsUsable(button));
  // A check box or a radio button reacts over its indicator and its text, not over all its area.
  const bool has_indicator = button->inherits("QCheckBox") || button->inherits("QRadioButton");
  // Six pixels from the left edge falls on the indicator, while the centre of a wide check box may
  // lie past its text.
  const QPoint spot = has_indicator ? QPoint(6, button->height() / 2) : button->rect().center();
  QTest::mouseClick(button, Qt::LeftButton, {}, spot);
}

void Click(const QWidget& parent, const QString& button_name) {
  Click(Find<QAbstractButton>(parent, button_name));
}

void Pick(QComboBox* combo, const QString& item) {
  ASSERT_TRUE(IsUsable(combo));
  const int index = combo->findText(item);
  ASSERT_GE(index, 0) << item << " is not offered";
  combo->showPopup();
  // This just highlights the item in the open list; the Return key below is what makes the combo
  // box take it, as a choice by the user.
  combo->view()->setCurrentIndex(combo->model()->index(index, 0));
  QTest::keyClick(combo->view(), Qt::Key_Return);
}

void Pick(const QWidget& parent, const QString& combo_name, const QString& item) {
  Pick(Find<QComboBox>(parent, combo_name), item);
}

void Type(QWidget* widget, const QString& text) {
  ASSERT_TRUE(IsUsable(widget));
  widget->setFocus();
  QWidget* window = widget->window();
  for (const QChar character : text) {
    // A key may move the focus, to a cell's editor or to the next field.
    QWidget* target = window->focusWidget() ? window->focusWidget() : widget;
    // Qt's own Return key carries the text "\r", so a newline is sent as that.
    QTest::sendKeyEvent(QTest::Click, target, KeyOf(character),
                        character == '\n' ? "\r" : QString(character), Qt::NoModifier);
  }
}

void PressSteppingKeys(QWidget* widget) {
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left, Qt::Key_Home,
                            Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown}) {
    QTest::keyClick(widget, key);
  }
}

// Menus may be filled or enabled as they open, so the signal is emitted by hand before the items
// are searched. The menu itself is not shown.
QAction* MenuItem(const QWidget& window, const QString& menu, const QString& item) {
  QMenu* opened = MenuTitle(window, menu)->menu();
  emit opened->aboutToShow();
  return ActionNamed(opened->actions(), item);
}

void ChooseMenuItem(const QWidget& window, const QString& menu, const QString& item) {
  ASSERT_TRUE(MenuTitle(window, menu)->isEnabled()) << menu << " is disabled";
  QAction* action = MenuItem(window, menu, item);
  ASSERT_TRUE(action->isEnabled()) << item << " is disabled";
  action->trigger();
}

void ChooseFiles(QWidget& window, const QStringList& paths) {
  auto* dialog = qobject_cast<QFileDialog*>(&window);
  ASSERT_TRUE(dialog) << "Expected a file dialog, got " << window.windowTitle();
  if (paths.isEmpty()) return dialog->reject();
  // Several paths go into the one field as "a" "b", each in quotes, which is how Qt's file dialog
  // separates them.
  const QString typed = paths.size() == 1 ? paths.first() : '"' + paths.join("\" \"") + '"';
  Find<QLineEdit>(*dialog, "fileNameEdit")->setText(typed);
  // QFileDialog makes accept() protected, but it is public in QDialog. The call is virtual, so the
  // file dialog's own version still runs.
  static_cast<QDialog*>(dialog)->accept();
}

ModalAnswers::ModalAnswers() {
  // Queued, because a timer does not fire again while its handler waits in a further dialog.
  QObject::connect(
      &timer_, &QTimer::timeout, &timer_, [this] { AnswerActiveWindow(); }, Qt::QueuedConnection);
  timer_.start(1);
}

ModalAnswers::~ModalAnswers() { EXPECT_EQ(answers_.size(), 0u) << "A dialog never came"; }

ModalAnswers& ModalAnswers::Expect(std::function<void(QWidget&)> answer) {
  answers_.push_back(std::move(answer));
  return *this;
}

ModalAnswers& ModalAnswers::ExpectMessage(const QString& fragment, const QString& button) {
  return Expect([fragment, button](QWidget& window) {
    auto* box = qobject_cast<QMessageBox*>(&window);
    ASSERT_TRUE(box) << "Expected a message, got " << window.windowTitle();
    EXPECT_TRUE(box->text().contains(fragment)) << box->text();
    Click(button.isEmpty() ? box->buttons().first() : Find<QAbstractButton>(*box, button));
  });
}

ModalAnswers& ModalAnswers::ExpectFileDialog(const QStringList& paths) {
  return Expect([paths](QWidget& window) { ChooseFiles(window, paths); });
}

// Can run again inside itself: an answer may open a second dialog, whose event loop delivers
// further timeouts. The windows being answered therefore form a stack. A window on it is skipped,
// and as inner calls finish first, removing the last entry takes off this call's own window.
void ModalAnswers::AnswerActiveWindow() {
  // An answer usually closes the window and may delete it; the guarded pointer then turns null,
  // which the last check relies on.
  const QPointer<QWidget> window = QApplication::activeModalWidget();
  if (!window || being_answered_.contains(window)) return;

  being_answered_.append(window);
  if (answers_.empty()) {
    ADD_FAILURE() << "Unexpected dialog: " << window->windowTitle() << " "
                  << window->property("text").toString();
  } else {
    const auto answer = std::move(answers_.front());
    // Taken off the queue before it runs, so that a dialog opened by this answer gets the next
    // one.
    answers_.pop_front();
    // Find and the menu helpers throw when nothing matches, and an exception must not pass through
    // Qt's event loop, so it becomes a test failure here.
    try {
      answer(*window);
    } catch (const std::exception& failure) {
      ADD_FAILURE() << failure.what();
    }
  }
  being_answered_.removeLast();
  // A test that has failed must not hang in a window that it left open.
  if (window && window->isVisible() && testing::Test::HasFailure()) window->hide();
}

}  // namespace keron
