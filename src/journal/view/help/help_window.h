// The window "Довідка": the manual, and links to its sections.
#pragma once

#include <QWidget>
#include <vector>

class QLabel;
class QTextEdit;

namespace keron {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* main_window);

  // Shows the manual's beginning, at the window's place over the main window.
  void Open();

 private:
  void AddLink(const QString& title, int line);
  void ShowLine(int line);

  QTextEdit* text_;
  std::vector<QLabel*> markers_;
};

}  // namespace keron
