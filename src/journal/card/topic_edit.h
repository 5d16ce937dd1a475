// The field for a monitoring's topic: one wrapped line that holds only what the file will keep.
#pragma once

#include <QPlainTextEdit>

namespace keron {

class TopicEdit : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TopicEdit(QWidget* parent);

  const QString& topic() const { return topic_; }
  void SetTopic(const QString& topic);

 signals:
  // The user has changed the topic. Never sent for SetTopic.
  void Edited();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void TakeText();

  QString topic_;
};

}  // namespace keron
