/*
 * Draws a pupil's marks as a bar chart in a small panel that stays hidden until
 * ShowPupilMarksChart gives it marks. The marks are kept in marks_, and a change in the number of
 * bars builds the chart from them again through SetPointsPerPage. Opening and dragging both place
 * the panel through MoveWithinParent. Printing and saving share SignedPicture, which adds the
 * signature to what the view shows.
 */
#include "reports/school/marks_chart_panel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QShortcut>
#include <algorithm>

#include "ui/chart/chart_view.h"
#include "ui/controls.h"
#include "ui/glyphs.h"

namespace keron {
namespace {

constexpr int kWidth = 290;
constexpr int kCaptionHeight = 23;
constexpr int kChartHeight = 200;
constexpr int kButtonSide = 20;
// CreateCaption places its buttons by this count, so it must match the number added there: 290 - 3
// * 20 - 2 puts the first at 228, and the last ends at 288.
constexpr int kCaptionButtons = 3;

constexpr int kFewestPoints = 4;
constexpr int kMostPoints = 100;

QColor BarColor(int mark) {
  constexpr std::array kColors = {QColor(255, 64, 0), QColor(0, 128, 255), color::kYellow,
                                  color::kLime};
  // A missing mark is tested first, since the colors are picked by the level of a real mark.
  return mark == kNoMark ? color::kRed : kColors[LevelOfMark(mark)];
}

Chart MarksChart(const PupilMarks& marks, int points_per_page) {
  Chart chart;
  chart.three_d = true;
  chart.points_per_page = points_per_page;
  chart.maximum = kHighestMark;
  chart.background = {QColor(255, 255, 128), QColor(255, 128, 64)};
  chart.title.lines = marks.title;
  chart.foot.font = Font(11, kBold);
  for (const Work& work : marks.works) {
    QString date = JournalDateText(work.date());
    // At four bars a page the date stays whole; from five on, the text from its last dot is cut
    // off to shorten the label.
    if (points_per_page > kFewestPoints) date.truncate(date.lastIndexOf('.'));
    chart.points.push_back({date, static_cast<double>(work.mark()), BarColor(work.mark())});
  }
  return chart;
}

}  // namespace

MarksChartPanel::MarksChartPanel(ChartOutput output, QWidget* parent)
    : QWidget(parent),
      output_(std::move(output)),
      caption_(NewLabel(" Діаграма", this, {0, 0, kWidth, kCaptionHeight})),
      view_(new ChartView("Оцінки учня", this)) {
  setAccessibleName("Діаграма оцінок учня");
  setFixedSize(kWidth, kCaptionHeight + kChartHeight);
  // A click beside the buttons is not meant for the window underneath.
  setAttribute(Qt::WA_NoMousePropagation);
  view_->setGeometry(0, kCaptionHeight, kWidth, kChartHeight);
  view_->setCursor(Qt::PointingHandCursor);
  CreateCaption();
  CreateArrows();
  // While the panel is open, Escape closes it rather than the whole report.
  new QShortcut(Qt::Key_Escape, this, this, &QWidget::hide);
  // A child that is not hidden explicitly would appear along with its parent.
  hide();
}

void MarksChartPanel::ShowPupilMarksChart(PupilMarks marks, QPoint point) {
  marks_ = std::move(marks);
  class_suffix_ = " (" + marks_.class_name + " клас)";
  caption_->setText(" " + marks_.pupil);
  // Print and Save each switch off their own button, and the next chart switches both on again.
  print_->setEnabled(true);
  save_->setEnabled(true);
  SetPointsPerPage(kFewestPoints);

  // In a parent 1000 wide, a click at 800 gives 1090, so the panel opens at 500 and ends 10 pixels
  // short of the click; otherwise it is put 100 to the right, as far as there is room.
  const bool near_right_edge = parentWidget()->width() < point.x() + kWidth;
  MoveWithinParent(point + QPoint(near_right_edge ? -300 : 100, -50));
  show();
  raise();
}

bool MarksChartPanel::eventFilter(QObject* watched, QEvent* event) {
  // The caption lies at the panel's corner, so positions in it hold for the panel too. Taken at x
  // = 10 and dragged to 14, the panel moves by 4, and the pointer is at 10 again.
  if (event->type() == QEvent::MouseButtonPress) {
    grip_ = static_cast<QMouseEvent*>(event)->pos();
    return true;
  }
  if (event->type() == QEvent::MouseMove && static_cast<QMouseEvent*>(event)->buttons()) {
    MoveWithinParent(pos() + static_cast<QMouseEvent*>(event)->pos() - grip_);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void MarksChartPanel::CreateCaption() {
  caption_->setAccessibleName("Учень");
  caption_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  caption_->setFont(PixelFont(13, kBold));
  caption_->setIndent(0);
  caption_->installEventFilter(this);
  SetBackground(caption_, color::kAqua);

  int left = kWidth - kCaptionButtons * kButtonSide - 2;
  const auto add = [&](Glyph glyph, const QString& hint, QColor hover, auto action) {
    auto* button = new GlyphButton(glyph, hint, this, {.pixels = 14, .hover = hover});
    button->setGeometry(left, 1, kButtonSide, kButtonSide);
    left += kButtonSide;
    connect(button, &GlyphButton::clicked, this, action);
    return button;
  };
  save_ = add(Glyph::kSave, "зберегти, як", color::kBlue, &MarksChartPanel::Save);
  print_ = add(Glyph::kPrint, "друк", color::kBlue, &MarksChartPanel::Print);
  add(Glyph::kClose, "Закрити", color::kRed, &QWidget::hide);
}

void MarksChartPanel::CreateArrows() {
  const auto add = [&](Glyph glyph, const QString& hint, int left, int step) {
    auto* arrow = new GlyphButton(glyph, hint, view_, {.pixels = 20});
    arrow->setGeometry(left, 0, kButtonSide, kButtonSide);
    connect(arrow, &GlyphButton::clicked, this,
            [this, step] { SetPointsPerPage(view_->chart().points_per_page + step); });
  };
  add(Glyph::kLeft, "Менше стовпців", 0, -1);
  add(Glyph::kRight, "Більше стовпців", kWidth - kButtonSide, 1);
}

void MarksChartPanel::MoveWithinParent(QPoint corner) {
  // In a parent smaller than the panel the room would be negative, and std::clamp needs a lower
  // bound that is not above the upper one; the panel then stays at 0.
  const QSize room = (parentWidget()->size() - size()).expandedTo({0, 0});
  move(std::clamp(corner.x(), 0, room.width()), std::clamp(corner.y(), 0, room.height()));
}

void MarksChartPanel::SetPointsPerPage(int points) {
  view_->SetChart(MarksChart(marks_, std::clamp(points, kFewestPoints, kMostPoints)));
}

QString MarksChartPanel::Signature() const { return caption_->text() + class_suffix_; }

ChartPicture MarksChartPanel::SignedPicture() const {
  ChartPicture picture = view_->Picture();
  picture.chart.foot.lines = {Signature()};
  return picture;
}

void MarksChartPanel::Print() {
  print_->setEnabled(false);
  PrintChart(this, output_, SignedPicture(), QPageLayout::Portrait);
}

void MarksChartPanel::Save() {
  save_->setEnabled(false);
  SaveChart(this, output_, SignedPicture(), Signature());
}

}  // namespace keron
