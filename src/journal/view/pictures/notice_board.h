// The board at the main window's top left: announcements, or the topic of the selected record.
#pragma once

#include <QImage>
#include <QVariantAnimation>
#include <QWidget>
#include <chrono>
#include <functional>
#include <optional>

#include "journal/data/notice_texts.h"

namespace keron {

// What it shows is also its accessible description.
class NoticeBoard : public QWidget {
  Q_OBJECT

 public:
  static constexpr QSize kSize{220, 200};

  // Starts with the first announcement.
  explicit NoticeBoard(NoticeTexts texts, QWidget* parent = nullptr,
                       std::chrono::milliseconds fade_time = std::chrono::milliseconds(400));

  // For the pictures shown from now on.
  void SetTexts(NoticeTexts texts) { texts_ = std::move(texts); }

  // These take effect at once, and leave the arrows where they stand.
  void ShowPicture(int number);
  void ShowAnnouncement() { ShowPicture(announcement_); }
  void ShowTopic(const QString& topic);

  bool CanStepBack() const { return announcement_ > kFirstAnnouncement; }
  bool CanStepForward() const { return announcement_ < kLastAnnouncement; }
  void StepBack();
  void StepForward();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  using Renderer = std::function<QImage(qreal pixel_ratio)>;

  void Show(Renderer render, const QString& text);
  void CrossFadePicture(int announcement);
  QImage VisiblePicture();

  NoticeTexts texts_;
  int announcement_ = kFirstAnnouncement;
  // Makes `picture_` when it is first painted, and anew on a screen of another scale.
  Renderer render_;
  QImage picture_;
  // Whether it is the institution's picture, and its lines; none for a topic.
  std::optional<std::pair<bool, NoticeLines>> picture_contents_;
  QImage fading_picture_;
  QVariantAnimation fade_;  // The percentage of `picture_` in the blend.
};

}  // namespace keron
