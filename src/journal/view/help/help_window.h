// The window "Довідка": the manual, and links to its sections.
#pragma once

#include <QDialog>
#include <vector>

class QLabel;
class QTextEdit;

namespace keron {

// It is not modal, and stays above the main window.
class HelpWindow : public QDialog {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* main_window);

  // Shows the manual's beginning, at the window's place over the main window.
  void ShowManual();

 private:
  void AddLink(const QString& title, int line);
  void ShowLine(int line);

  QTextEdit* text_;
  std::vector<QLabel*> markers_;
};

}  // namespace keron
