/*
 * Shows the summary table in a grid whose topics are painted as typeset pictures instead of being
 * written as text. Reload takes a new table from the shared ClassTables and then sizes the cells,
 * Style sets each cell's look, and paintEvent lays the pictures over the result. The topics stay
 * in the table as text: Style blanks only their display, and paintEvent reads them back to typeset
 * them.
 */
#include "reports/class/class_summary_grid.h"

#include <QPainter>

#include "typesetter/topic_picture.h"
#include "ui/fonts.h"

namespace keron {
namespace {

constexpr int kFirstMarkColumn = ClassTables::kFirstMarkColumn;
constexpr int kTopicRow = ClassTables::kTopicRow;
constexpr int kFigureRow = ClassTables::kSummaryFigureRow;

constexpr CellBlock kSubjectBlock{0, kTopicRow, kFirstMarkColumn, 1};
constexpr CellBlock kCaptionBlock{ClassTables::kAverageColumn, kFigureRow, 2, 1};

constexpr QColor kFigureTint(128, 255, 255);
constexpr int kMonitoringWidth = 140;

}  // namespace

ClassSummaryGrid::ClassSummaryGrid(ClassTables& tables, QWidget* parent)
    : ClassGrid("Зведення", tables, kTopicRow, parent) {
  SetSpans({kSubjectBlock, kCaptionBlock});
  SetStyler([this](Cell cell, CellLook& look) { Style(cell, look); });
  connect(AddBackArrow(), &QToolButton::clicked, this, &ClassSummaryGrid::BackRequested);
}

void ClassSummaryGrid::Reload() {
  // The pictures are kept by column number alone, so old ones would otherwise appear over the new
  // table's topics.
  topic_pictures_.clear();
  SetTable(tables().SummaryTable());
  SetNote("Вчитель:\n" + tables().report().course.teacher);

  // Fitting goes first, so that the fixed widths and the topic row's height have the last word.
  FitToContents();
  for (int monitoring = 0; monitoring < tables().monitoring_count(); ++monitoring) {
    SetColumnWidth(kFirstMarkColumn + monitoring, kMonitoringWidth);
  }
  SetRowHeight(kTopicRow, TopicRowHeight());
}

// Goes by the length of the longest topic's source, not by its picture: up to 45 characters give
// 50, 46 to 60 give 65, and more give 75.
int ClassSummaryGrid::TopicRowHeight() const {
  qsizetype longest = 0;
  for (const ClassMonitoring& monitoring : tables().report().monitorings) {
    longest = std::max(longest, monitoring.topic.size());
  }
  return longest > 60 ? 75 : longest > 45 ? 65 : 50;
}

void ClassSummaryGrid::Style(Cell cell, CellLook& look) const {
  const bool of_monitoring = cell.column >= kFirstMarkColumn;
  if (cell.row == kFigureRow) {
    look.background = kFigureTint;
    look.color = color::kNavy;
    look.font.setBold(!of_monitoring);
    look.indent = of_monitoring ? 20 : cell.column == 0 ? 2 : 16;
  }

  // This block lies in the topic row, so it must be tested before that row is blanked, or the
  // subject would vanish.
  if (kSubjectBlock.Contains(cell)) {
    StyleFigure(look);
    look.text = tables().report().course.subject;
    look.alignment = Qt::AlignCenter;
  } else if (kCaptionBlock.Contains(cell)) {
    look.text = tables().SummaryCaption();
    look.alignment = Qt::AlignCenter;
  } else if (cell.row == kTopicRow) {
    look.text.clear();
  } else if (cell.row > kFigureRow && of_monitoring) {
    look.background = color::kPlainCell;
    look.font = Font(11);
    look.indent = 3;
  }
}

// The pictures are larger than their cells, so they go over the finished grid.
void ClassSummaryGrid::paintEvent(QPaintEvent* event) {
  Grid::paintEvent(event);

  QRect pane = viewport()->rect();
  pane.setLeft(CellRect({kFirstMarkColumn - 1, kTopicRow}).right() + 2);
  QPainter painter(viewport());
  painter.setClipRect(pane);
  for (int column = kFirstMarkColumn; column < shape().columns; ++column) {
    const QRect box = CellRect({column, kTopicRow}).adjusted(-5, -5, 5, 5);
    const QString topic = Text(column, kTopicRow);
    if (topic.isEmpty() || !box.intersects(pane)) continue;

    // A column seen for the first time gets a null image here and is typeset below; later paints
    // reuse it until the pixel ratio changes.
    QImage& picture = topic_pictures_[column];
    if (picture.isNull() || picture.devicePixelRatio() != devicePixelRatio()) {
      picture = RenderFormula(topic, box.size(), 10, color::kNavy, devicePixelRatio());
    }
    painter.drawImage(box.topLeft(), picture);
  }
}

}  // namespace keron
