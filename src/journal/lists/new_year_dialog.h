// "Новий рік": asks whether to create the next school year.
#pragma once

#include <QDialog>

namespace keron {

class NewYearDialog : public QDialog {
  Q_OBJECT

 public:
  NewYearDialog(const QString& year, QWidget* main_window);
};

}  // namespace keron
