// The small window beside a cell of the full information: the topic, or the pupils behind a count.
#pragma once

#include <QWidget>

#include "methodical/methodical_forms.h"

class QListWidget;

namespace keron {

class MethodicalPopup : public QWidget {
  Q_OBJECT

 public:
  static constexpr QColor kGround{255, 232, 232};

  explicit MethodicalPopup(QWidget* parent);

  void SetTopic(const MethodicalRow& row);
  void SetPupils(const MethodicalRow& row, Score score);

  // To the right of that area of the screen, or to its left where there is no room.
  void ShowBeside(const QRect& area);

 signals:
  // By the user; hiding it does not count.
  void Closed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QString topic_;
  QListWidget* pupils_;
};

}  // namespace keron
