// A titled box that is laid over the top of the main window and hides what lies under it.
#pragma once

#include <QGroupBox>

namespace keron {

// It starts hidden. Its children are placed from y = 19 down, below the title.
class Panel : public QGroupBox {
  Q_OBJECT

 public:
  Panel(const QString& title, QRect place, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace keron
