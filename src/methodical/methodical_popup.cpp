/*
 * Shows either a topic, painted on the window's own ground, or a list of pupils laid over it.
 * SetTopic or SetPupils gives the content, title and size, and ShowBeside then places the window
 * by that size, so it must come last. One window serves both uses, so each setter puts away what
 * the other left.
 */
#include "methodical/methodical_popup.h"

#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "typesetter/topic_picture.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/fonts.h"

namespace keron {
namespace {

constexpr QSize kSize(184, 68);
constexpr int kTitleButtonsWidth = 120;

}  // namespace

MethodicalPopup::MethodicalPopup(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      pupils_(new QListWidget(this)) {
  // The keys stay with the grid, where any of them takes the pop-up away.
  setAttribute(Qt::WA_ShowWithoutActivating);
  pupils_->setAccessibleName("Учні");
  pupils_->setFrameShape(QFrame::NoFrame);
  pupils_->setFont(PixelFont(13, kRegular, Face::kNarrow));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins({});
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  layout->addWidget(pupils_);
}

void MethodicalPopup::SetTopic(const MethodicalRow& row) {
  topic_ = row.topic;
  pupils_->hide();
  setWindowTitle(QString("%1)     Тема:").arg(row.shown_number));
  resize(kSize);
  // A new topic at an unchanged size need not cause a repaint by itself.
  update();
}

void MethodicalPopup::SetPupils(const MethodicalRow& row, Score score) {
  topic_.clear();
  pupils_->clear();
  for (const QString& pupil : row.ListPupilsWithScore(score)) {
    (new QListWidgetItem(pupil, pupils_))->setSizeHint({0, 16});
  }
  SetBackground(pupils_, color::LevelTint(score.level()));
  pupils_->show();

  const QString what = score.IsLevel() ? "," + LevelName(score.level()).toLower() + " рівень"
                                       : "; оцінка - " + score.Name();
  setWindowTitle(QString("%1) учнів-%2").arg(row.shown_number).arg(pupils_->count()) + what);
  // This can only widen the window: a title 100 wide asks for 220 and gets it, one 50 wide asks
  // for 170 and keeps the 184 of kSize. The height stays 68.
  const int title_width = TextRuler(Font(10, kBold)).Width(windowTitle()) + kTitleButtonsWidth;
  resize(kSize.expandedTo({title_width, 0}));
}

// With an area ending at 999, a window 200 wide and a screen ending at 1199, the window just fits
// and starts at 1000. Beside a low cell it moves up, so that its bottom stays on the screen.
void MethodicalPopup::ShowBeside(const QRect& area) {
  const QRect room = parentWidget()->screen()->availableGeometry();
  const QSize size = frameSize();
  const bool fits = area.right() + size.width() <= room.right();
  move(fits ? area.right() + 1 : area.left() - size.width(),
       std::min(area.top(), room.bottom() - size.height()));
  show();
}

void MethodicalPopup::paintEvent(QPaintEvent*) {
  QPainter(this).drawImage(
      0, 0, DrawTopicPicture(topic_, size(), 14, color::kMaroon, kGround, devicePixelRatio()));
}

void MethodicalPopup::closeEvent(QCloseEvent*) { emit Closed(); }

}  // namespace keron
