// The small panel that asks whether a monitoring already in the journal should be replaced.
#pragma once

#include <QFrame>

class QPushButton;

namespace keron {

class DuplicateQuestion : public QFrame {
  Q_OBJECT

 public:
  explicit DuplicateQuestion(QWidget* parent);

  void Ask();

 signals:
  // It has hidden itself by now.
  void Answered(bool replace);

 protected:
  bool focusNextPrevChild(bool next) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPushButton* AddButton(const QString& text, int left, bool replace);

  QPushButton* yes_;
  QPushButton* no_;
};

}  // namespace keron
