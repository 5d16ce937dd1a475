/*
 * Draws the pupil list from the tables that ClassTables prepares, with two radio buttons to choose
 * what orders it. The order is kept in the shared ClassTables, not here: a switch changes it
 * there, and Reload then fetches the table, the caption and the note again. The callbacks for
 * style and drawing also ask that object for the order, the pupils and the number prefixes, so
 * they must agree with the table last loaded.
 */
#include "reports/class/class_list_grid.h"

#include <QPainter>
#include <QRadioButton>

#include "ui/fonts.h"

namespace keron {
namespace {

using ListOrder = ClassTables::ListOrder;

constexpr int kFirstMarkColumn = ClassTables::kFirstListMarkColumn;
constexpr int kFirstPupilRow = ClassTables::kFirstPupilRow;

// The column that the list is ordered by fades from blue on the way down.
QColor OrderTint(int row) { return {240, 240, row < 40 ? 255 - 2 * row : 255}; }

}  // namespace

ClassListGrid::ClassListGrid(ClassTables& tables, QWidget* parent)
    : ClassGrid("Список", tables, kFirstPupilRow, parent) {
  SetStyler([this](Cell cell, CellLook& look) { Style(cell, look); });
  SetDecorator([this](QPainter& painter, Cell cell, const QRect& rect) {
    DrawMonitoringNumber(painter, cell, rect);
  });

  connect(AddBackArrow(), &QToolButton::clicked, this, &ClassListGrid::BackRequested);
  by_average_ = AddSwitch(ClassTables::kAverageColumn, ListOrder::kByAverage, "За СБ");
  AddSwitch(ClassTables::kParticipationColumn, ListOrder::kByParticipation, "За КоУ");
  cycle_button_ = AddCycleButton(ClassTables::kShareColumn, 8);
  connect(cycle_button_, &QToolButton::clicked, this, &ClassListGrid::Reload);
}

QRadioButton* ClassListGrid::AddSwitch(int column, ListOrder order, const QString& name) {
  auto* button = new QRadioButton(this);
  button->setAccessibleName(name);
  PlaceControl(button, {column, ClassTables::kFigureRow}, {10, 0, 0, 0});
  connect(button, &QRadioButton::toggled, this, [this, order](bool checked) {
    // The signal also comes from the button that is switched off, so only the checked one goes on.
    // The second test ends the signal that Reset causes: Reset has set the order by then, and
    // without the test it would load the list twice and emit Sorted with no click.
    if (!checked || order == tables().list_order()) return;
    tables().OrderList(order);
    Reload();
    emit Sorted();
  });
  return button;
}

void ClassListGrid::Reset() {
  tables().OrderList(ListOrder::kByAverage);
  by_average_->setChecked(true);
  Reload();
}

void ClassListGrid::Reload() {
  SetTable(tables().ListTable());
  cycle_button_->setText(tables().FigureCaption());
  SetNote(IsByAverage() ? "Список за СБ\n/середнім балом/"
                        : "Список за КоУ\n/коефіцієнтом участі/");
  FitToContents();
  // Comes last so that this width stands whatever FitToContents has set.
  SetColumnWidth(ClassTables::kShareColumn, 50);
}

bool ClassListGrid::IsByAverage() const { return tables().list_order() == ListOrder::kByAverage; }

QString ClassListGrid::NumberPrefixAt(Cell cell) const {
  // With 3 monitorings only the offsets 0 to 2 can have a prefix; a negative offset is a column
  // left of the marks.
  const int monitoring = cell.column - kFirstMarkColumn;
  const bool is_kind = cell.row == ClassTables::kKindRow && monitoring >= 0 &&
                       monitoring < tables().monitoring_count();
  return is_kind ? tables().ListNumberPrefix(monitoring) : QString();
}

void ClassListGrid::Style(Cell cell, CellLook& look) const {
  const bool of_monitoring = cell.column >= kFirstMarkColumn;
  const int ordered_column =
      IsByAverage() ? ClassTables::kAverageColumn : ClassTables::kParticipationColumn;

  if (cell.row == ClassTables::kFigureRow) {
    StyleFigure(look);
  } else if (cell.row == ClassTables::kKindRow && of_monitoring) {
    const QString prefix = NumberPrefixAt(cell);
    look.indent = look.text.size() == 1 ? 10 : 2;
    // The prefix is cut from the text and drawn by DrawMonitoringNumber, 2 pixels in. Both must
    // use Font(9), or the kind would overlap the number or stand away from it. A prefix 12 wide
    // puts a longer text at 2 + 12 = 14.
    if (!prefix.isEmpty()) look.indent += TextRuler(Font(9)).Width(prefix);
    look.text.remove(0, prefix.size());
    look.font.setBold(true);
    look.color = color::kMaroon;
  } else if (cell.row >= kFirstPupilRow && of_monitoring) {
    const ClassPupil& pupil = tables().ListPupil(cell.row - kFirstPupilRow);
    look.background = color::LevelTint(LevelOfAverage(pupil.average));
  } else if (cell.row >= kFirstPupilRow && cell.column == ordered_column) {
    look.background = OrderTint(cell.row);
  }
}

void ClassListGrid::DrawMonitoringNumber(QPainter& painter, Cell cell, const QRect& rect) const {
  const QString prefix = NumberPrefixAt(cell);
  if (prefix.isEmpty()) return;
  painter.setFont(Font(9));
  painter.setPen(color::kGray);
  painter.drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignVCenter, prefix);
}

}  // namespace keron
