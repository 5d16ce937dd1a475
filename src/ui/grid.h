// The one table widget: fixed rows and columns, cells coloured by their owner, controls that sit
// on header cells. It owns no figures, and paints only what is in view.
#pragma once

#include <QAbstractScrollArea>
#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

#include "base/cell_table.h"
#include "ui/colors.h"
#include "ui/grid_axis.h"

namespace keron {

class TextRuler;

struct Cell {
  int column = 0;
  int row = 0;

  bool operator==(const Cell&) const = default;
};

// A block of cells, by its top left cell and its extent.
struct CellBlock {
  int column = 0;
  int row = 0;
  int columns = 1;
  int rows = 1;

  bool Contains(Cell cell) const {
    return cell.column >= column && cell.column < column + columns && cell.row >= row &&
           cell.row < row + rows;
  }
};

// How one cell is painted. The owner is handed the grid's own choice and changes what it likes.
struct CellLook {
  QString text;
  QColor background;
  QColor color;
  QFont font;
  int alignment = Qt::AlignLeft | Qt::AlignVCenter;  // May hold Qt::TextWordWrap too.
  int indent = 2;                                    // From the edge that the text is aligned to.
};

class Grid : public QAbstractScrollArea {
  Q_OBJECT

 public:
  using TextSource = std::function<QString(Cell)>;
  using Styler = std::function<void(Cell, CellLook&)>;
  using Decorator = std::function<void(QPainter&, Cell, const QRect&)>;

  // What is framed as current. The owner's colours stay as they are.
  enum class Highlight { kCell, kRow, kNone };

  // `name` is what screen readers and tests know the grid by.
  Grid(const QString& name, QWidget* parent);

  // Contents. Sizes, scrolling and the current cell are kept as far as the new shape allows. With
  // a source, each text is asked for when it is painted; call Refresh when the texts change.
  void SetTable(CellTable table);
  void SetSource(TableShape shape, TextSource source);
  void Refresh() { viewport()->update(); }
  const TableShape& shape() const { return shape_; }
  QString Text(int column, int row) const { return source_({column, row}); }
  CellTable ToTable() const;

  // Sizes, without the rule between cells. Setting a default resets every column or row to it.
  void SetDefaultColumnWidth(int width);
  void SetDefaultRowHeight(int height);
  void SetColumnWidth(int column, int width);
  void SetRowHeight(int row, int height);
  int ColumnWidth(int column) const { return columns_.Size(column); }
  int RowHeight(int row) const { return rows_.Size(row); }
  QSize ContentSize() const { return {columns_.TotalExtent(), rows_.TotalExtent()}; }

  // Makes columns as wide as their widest text and the margin, in the grid's font or another.
  // A text that spans several columns is not measured.
  void FitColumn(int column, int margin = 5, const std::optional<QFont>& font = std::nullopt);
  void FitColumns(int margin = 5, int first = 0, const std::optional<QFont>& font = std::nullopt);

  // Painting. The decorator draws over the finished cell and is clipped to it.
  void SetColors(QColor cells, QColor fixed_cells = color::kFace);
  void SetRuleColors(QColor cells, QColor fixed_cells);
  void SetStyler(Styler styler);
  void SetDecorator(Decorator decorator);
  void SetHighlight(Highlight highlight);
  CellLook LookOf(Cell cell) const;

  // Each block is painted as one cell, its top left one. It must not reach from fixed cells into
  // scrolling ones.
  void SetSpans(std::vector<CellBlock> spans);
  // Tool tips for cells; an empty text shows none.
  void SetHints(TextSource hints);

  // Lays a control over cells, where it follows them and scrolls out of sight with them. The grid
  // becomes its parent; showing and hiding it stays with the caller. Placing it again moves it.
  void PlaceControl(QWidget* control, CellBlock block, QMargins insets = {});

  // Lets the user drag a scrolling column by its header; the owner acts on ColumnMoved.
  void SetColumnsMovable(bool movable) { columns_movable_ = movable; }

  // The current cell is never a fixed one; there is none while the grid has no others.
  std::optional<Cell> current() const { return current_; }
  // Goes to the nearest cell that can be current and scrolls it into view.
  void SetCurrent(Cell cell);
  void FocusGridCell(Cell cell);
  void ScrollToStart();

  // In the coordinates of viewport().
  QRect CellRect(Cell cell) const { return BlockRect({cell.column, cell.row}); }
  std::optional<Cell> CellAt(QPoint point) const;

 signals:
  // The user has moved to another cell. Never sent for a move made by the program.
  void CurrentChanged(keron::Cell cell);
  // The mouse was released over a cell that can be current; it is current by now.
  void CellClicked(keron::Cell cell, QPoint point);
  void CellDoubleClicked(keron::Cell cell);
  void ColumnMoved(int from, int to);
  // Sent before the grid acts on a key.
  void KeyPressed(int key);

 protected:
  // Moves as the user's own key or click does.
  void MoveCurrent(Cell cell);

  bool viewportEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  // The frame of the current cell shows whether the grid has the focus.
  void focusInEvent(QFocusEvent*) override { Refresh(); }
  void focusOutEvent(QFocusEvent*) override { Refresh(); }
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  struct PlacedControl {
    QPointer<QWidget> control;
    CellBlock block;
    QMargins insets;
  };

  struct ColumnDrag {
    int from;
    int to;
  };

  int WidestText(int column, const TextRuler& ruler) const;
  bool IsFixed(Cell cell) const;
  std::optional<Cell> NearestScrollingCell(Cell cell) const;
  std::optional<CellBlock> SpanAt(Cell cell) const;
  QRect BlockRect(CellBlock block) const;
  // The part of the viewport in which that cell can show.
  QRect PaneOf(Cell cell) const;

  void Relayout();
  void MoveControl(const PlacedControl& placed);
  void Reveal(Cell cell);

  void PaintPane(QPainter& painter, GridAxis::Range columns, GridAxis::Range rows) const;
  void PaintCell(QPainter& painter, Cell cell, const QRect& rect) const;
  void PaintHighlight(QPainter& painter) const;

  TableShape shape_;
  TextSource source_;
  GridAxis columns_{64};
  GridAxis rows_{20};
  std::optional<Cell> current_;

  QColor cell_color_ = color::kWhite;
  QColor fixed_color_ = color::kFace;
  QColor rule_color_ = color::kSilver;
  QColor fixed_rule_color_ = color::kGray;
  Highlight highlight_ = Highlight::kCell;
  Styler styler_;
  Decorator decorator_;
  TextSource hints_;
  std::vector<CellBlock> spans_;
  std::vector<PlacedControl> controls_;

  bool columns_movable_ = false;
  std::optional<ColumnDrag> drag_;
};

}  // namespace keron
