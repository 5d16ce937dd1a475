// The journal's title plate, with the school year on it.
#pragma once

#include <QImage>
#include <QWidget>

namespace keron {

class TitlePicture : public QWidget {
  Q_OBJECT

 public:
  static constexpr QSize kSize{330, 220};

  explicit TitlePicture(QWidget* parent = nullptr);

  // As its folder is named: "2025-26".
  void SetYear(const QString& year);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString year_;
  QImage picture_;  // As last painted.
};

}  // namespace keron
