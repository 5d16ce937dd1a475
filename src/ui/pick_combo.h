// A combo box whose value the user can only pick from its list.
#pragma once

#include <QComboBox>

namespace keron {

// The program may show any text in it, listed or not: an old record can name a teacher who has
// since left. Changing the items leaves the text alone.
class PickCombo : public QComboBox {
  Q_OBJECT

 public:
  // `name` is what screen readers and tests know the box by.
  PickCombo(const QString& name, QWidget* parent);

  const QString& text() const { return text_; }
  void SetText(const QString& text);

  QStringList Items() const;
  void SetItems(const QStringList& items);

 signals:
  // The user has picked another item. Never sent for a change made by the program.
  void Picked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  QString text_;
  int picked_index_ = -1;
};

}  // namespace keron
