/*
 * Shows either a notice of several lines or a topic, and cross-fades between announcements. Show
 * stores a renderer and drops the cached picture; the next paint calls VisiblePicture, which
 * renders at the screen's pixel ratio and keeps the result. While fade_ runs, each of its steps
 * repaints the widget with a blend of the old picture and the new one.
 */
#include "journal/view/pictures/notice_board.h"

#include <QFontDatabase>
#include <QPainter>
#include <algorithm>

#include "journal/view/pictures/bitmaps.h"
#include "typesetter/topic_picture.h"
#include "ui/colors.h"
#include "ui/fonts.h"

namespace keron {
namespace {

constexpr double kIndentShare = 0.05;
constexpr double kLineShare = 0.14;

constexpr QRect kTopicBox(0, 20, NoticeBoard::kSize.width() - 5, NoticeBoard::kSize.height() - 40);
constexpr int kTopicPoints = 14;

bool IsRestOfNoticeEmpty(const NoticeLines& lines, int line) {
  return std::all_of(lines.begin() + line + 1, lines.end(), std::mem_fn(&QString::isEmpty));
}

bool IsSignature(const NoticeLines& lines, int line, bool is_header) {
  return !is_header && IsRestOfNoticeEmpty(lines, line);
}

QFont AnnouncementFont() {
  const QString script_face = "Monotype Corsiva";
  if (!QFontDatabase::hasFamily(script_face)) return Font(40);
  QFont font = Font(47);
  font.setFamilies({script_face});
  return font;
}

// The lines are the school's own, and the longest may not fit at the usual size.
QFont ShrunkToFit(QFont font, const NoticeLines& lines, bool is_header) {
  // The room is measured on the enlarged canvas, hence the factor kOversampling; the font sizes in
  // this file's notices are likewise three times what is finally seen.
  constexpr double kRoom = (NoticeBoard::kSize.width() * (1 - kIndentShare) - 2) * kOversampling;
  for (int line = 0; line < kNoticeLineCount; ++line) {
    // Each line is measured in the slant it will be drawn with, since italics change its width.
    // The size only goes down from line to line, so the whole notice ends up in one size.
    font.setItalic(IsSignature(lines, line, is_header));
    while (font.pixelSize() > 1 && QFontMetrics(font).horizontalAdvance(lines[line]) > kRoom) {
      font.setPixelSize(font.pixelSize() - 1);
    }
  }
  return font;
}

void DrawNoticeText(QImage& image, const NoticeLines& lines, bool is_header) {
  QFont font = ShrunkToFit(is_header ? Font(30) : AnnouncementFont(), lines, is_header);
  QPainter painter(&image);
  for (int line = 0; line < kNoticeLineCount; ++line) {
    const bool is_signature = IsSignature(lines, line, is_header);
    font.setItalic(is_signature);
    painter.setFont(font);
    painter.setPen(is_signature ? color::kBlack : color::kMaroon);
    DrawTextAt(painter, kIndentShare, kLineShare * (line + 1), lines[line]);
  }
}

QImage RenderNoticePicture(const NoticeLines& lines, bool is_header, qreal pixel_ratio) {
  QImage large = NewOversampledBitmap(NoticeBoard::kSize, pixel_ratio);
  DrawNoticeText(large, lines, is_header);
  return DownsampleBitmap3x3(large);
}

QImage RenderTopic(const QString& topic, qreal pixel_ratio) {
  QImage picture(NoticeBoard::kSize * pixel_ratio, QImage::Format_RGB32);
  picture.setDevicePixelRatio(pixel_ratio);
  picture.fill(color::kFace);
  // The temporary painter ends with this statement, so the picture is complete before it is
  // returned. A topic is drawn directly at the screen's resolution, without oversampling.
  QPainter(&picture).drawImage(kTopicBox.topLeft(),
                               DrawTopicPicture("¤Тема: " + topic, kTopicBox.size(), kTopicPoints,
                                                color::kMaroon, color::kFace, pixel_ratio));
  return picture;
}

}  // namespace

NoticeBoard::NoticeBoard(NoticeTexts texts, QWidget* parent, std::chrono::milliseconds fade_time)
    : QWidget(parent), texts_(std::move(texts)), fade_(this) {
  setFixedSize(kSize);
  setAccessibleName("Дошка оголошень");

  fade_.setStartValue(0);
  fade_.setEndValue(100);
  fade_.setDuration(static_cast<int>(fade_time.count()));
  connect(&fade_, &QVariantAnimation::valueChanged, this, [this] { update(); });
  ShowAnnouncement();
}

void NoticeBoard::ShowPicture(int number) {
  const NoticeLines& lines = texts_.Picture(number);
  const bool is_header = number == kInstitutionPicture;
  const QString text = QStringList(lines.begin(), lines.end()).join(u' ');
  // Every open and edit of the journal shows the announcement again, mostly the one in sight.
  if (picture_contents_ == std::pair(is_header, lines)) {
    fade_.stop();
    setAccessibleDescription(text.simplified());
    update();
    return;
  }
  // bind_front copies the lines, so the renderer can run again later without relying on this
  // reference.
  Show(std::bind_front(RenderNoticePicture, lines, is_header), text);
  // This has to follow Show, which resets picture_contents_. After ShowTopic it stays empty, so
  // the next notice is rendered anew.
  picture_contents_.emplace(is_header, lines);
}

void NoticeBoard::ShowTopic(const QString& topic) {
  Show(std::bind_front(RenderTopic, topic), "Тема: " + topic);
}

void NoticeBoard::StepBack() {
  if (CanStepBack()) CrossFadePicture(announcement_ - 1);
}

void NoticeBoard::StepForward() {
  if (CanStepForward()) CrossFadePicture(announcement_ + 1);
}

void NoticeBoard::paintEvent(QPaintEvent*) { QPainter(this).drawImage(0, 0, VisiblePicture()); }

void NoticeBoard::Show(Renderer render, const QString& text) {
  fade_.stop();
  render_ = std::move(render);
  picture_ = {};
  picture_contents_.reset();
  setAccessibleDescription(text.simplified());
  update();
}

// Starts from whatever is in sight, so a second click takes over from the first without a jump.
void NoticeBoard::CrossFadePicture(int announcement) {
  fading_picture_ = VisiblePicture();
  announcement_ = announcement;
  ShowAnnouncement();
  // Showing a picture stops fade_, so the fade is started last.
  fade_.start();
}

QImage NoticeBoard::VisiblePicture() {
  // A move to a screen with another pixel ratio makes the cached picture unfit, and it is rendered
  // again.
  if (picture_.isNull() || picture_.devicePixelRatio() != devicePixelRatio()) {
    picture_ = render_(devicePixelRatio());
  }
  const bool fades = fade_.state() == QAbstractAnimation::Running;
  // Blend needs two images of one size; if the pixel ratio changed during a fade, the new picture
  // is shown at once.
  if (!fades || fading_picture_.size() != picture_.size()) return picture_;
  return Blend(fading_picture_, picture_, fade_.currentValue().toInt());
}

}  // namespace keron
