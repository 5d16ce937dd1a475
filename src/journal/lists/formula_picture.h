// The picture that explains the two quality formulas.
#pragma once

#include <QWidget>

namespace keron {

class FormulaPicture : public QWidget {
  Q_OBJECT

 public:
  explicit FormulaPicture(QWidget* parent);

 signals:
  void CloseRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace keron
