/*
 * Shows the table of marks and lays one button on the kind cell of each monitoring. These are
 * either radio buttons, which sort the pupils through ClassTables, or check boxes, which report
 * the chosen indexes and leave the table alone. Reset and ShowCheckBoxes replace one set by the
 * other, while Reload renews only the table, caption, note and widths. The sorted monitoring is
 * kept in the shared ClassTables, and the column widths, the style and the drawn level shares all
 * follow it.
 */
#include "reports/class/class_marks_grid.h"

#include <QCheckBox>
#include <QPainter>
#include <QRadioButton>

#include "ui/controls.h"
#include "ui/fonts.h"

namespace keron {
namespace {

constexpr int kFirstMarkColumn = ClassTables::kFirstMarkColumn;
constexpr int kFirstPupilRow = ClassTables::kFirstPupilRow;

constexpr QColor kNotListed(224, 224, 224);
constexpr QColor kShareText(80, 80, 80);
constexpr int kSortedColumnWidth = 56;
// Pixels beside the text for the button's indicator: a kind 15 wide asks for a column of 39.
constexpr int kRoomForIndicator = 24;

}  // namespace

ClassMarksGrid::ClassMarksGrid(ClassTables& tables, QAction* grades_action, QWidget* parent)
    : ClassGrid("Оцінки", tables, kFirstPupilRow, parent) {
  SetStyler([this](Cell cell, CellLook& look) { Style(cell, look); });
  SetDecorator([this](QPainter& painter, Cell cell, const QRect& rect) {
    DrawLevelShare(painter, cell, rect);
  });

  connect(AddArrow(Glyph::kRight, color::kRed, "Список за СБ і КоУ", 0, 1), &QToolButton::clicked,
          this, &ClassMarksGrid::ListRequested);
  connect(AddArrow(Glyph::kRight, color::kNavy, "Зведена таблиця", 1, 1), &QToolButton::clicked,
          this, &ClassMarksGrid::SummaryRequested);

  auto* grades_button = new QToolButton(this);
  // The button takes its text, tooltip and enabled state from the action, so whoever disables the
  // action disables this button as well.
  grades_button->setDefaultAction(grades_action);
  grades_button->setAccessibleName(grades_action->toolTip());
  grades_button->setFont(Font(10, kBold));
  PlaceControl(grades_button, {ClassTables::kAverageColumn, ClassTables::kFigureRow});

  cycle_button_ = AddCycleButton(ClassTables::kParticipationColumn, 10);
  connect(cycle_button_, &QToolButton::clicked, this, &ClassMarksGrid::Reload);
}

void ClassMarksGrid::Reset() {
  // The buttons are made anew because the report may have other monitorings, and because a checked
  // radio button in an exclusive group can't simply be unchecked. New ones start with none
  // checked, which matches the restored order.
  RemoveMonitoringButtons();
  tables().RestoreOrder();
  Reload();
  for (int monitoring = 0; monitoring < tables().monitoring_count(); ++monitoring) {
    auto* button = AddMonitoringButton<QRadioButton>(monitoring, "Упорядкувати за моніторингом %1");
    connect(button, &QRadioButton::toggled, this, [this, button, monitoring](bool checked) {
      button->setFont(Font(10, checked ? kBold : kRegular));
      // The button that loses the check also gets here, but only to lose its bold font.
      if (checked) SortBy(monitoring);
    });
  }
}

void ClassMarksGrid::Reload() {
  SetTable(tables().MarksTable());
  cycle_button_->setText(tables().FigureCaption());
  const std::optional<int> sorted = tables().sorted_monitoring();
  SetNote(sorted ? tables().report().monitorings[*sorted].topic : "Тема:");

  FitToContents();
  const TextRuler ruler(font());
  // The last column holds no monitoring, so it is left out.
  for (int column = kFirstMarkColumn; column < shape().columns - 1; ++column) {
    Widen(column, IsSorted(column)
                      ? kSortedColumnWidth
                      : kRoomForIndicator + ruler.Width(Text(column, ClassTables::kKindRow)));
  }
}

void ClassMarksGrid::ShowCheckBoxes() {
  RemoveMonitoringButtons();
  for (int monitoring = 0; monitoring < tables().monitoring_count(); ++monitoring) {
    auto* box = AddMonitoringButton<QCheckBox>(monitoring, "Враховувати моніторинг %1");
    // Checked before the signal is connected, so that filling the row does not emit
    // MonitoringsChosen once for each box.
    box->setChecked(true);
    connect(box, &QCheckBox::toggled, this,
            [this] { emit MonitoringsChosen(CheckedMonitorings()); });
  }
}

// Button must have a constructor that takes a text and a parent, as QRadioButton and QCheckBox do.
// Callers add the buttons in the order of the monitorings, so a button's place in
// monitoring_buttons_ is its monitoring's index.
template <typename Button>
Button* ClassMarksGrid::AddMonitoringButton(int monitoring, const QString& name) {
  const QString& kind = tables().report().monitorings[monitoring].kind;
  auto* button = new Button(KindCode(kind), viewport());
  button->setAccessibleName(name.arg(monitoring + 1));
  // Qt may take a tooltip for rich text, so the kind is escaped to appear as written.
  button->setToolTip(SpelledKind(kind).toHtmlEscaped());
  button->setFont(font());
  SetTextColor(button, color::kMaroon);
  PlaceControl(button, {kFirstMarkColumn + monitoring, ClassTables::kKindRow}, {2, 0, 0, 0});
  // Qt keeps a child hidden if it is added to a parent already on screen, until it is shown.
  button->show();
  monitoring_buttons_.push_back(button);
  return button;
}

void ClassMarksGrid::RemoveMonitoringButtons() {
  // The member is emptied before the buttons are deleted, so it holds no dangling pointers.
  qDeleteAll(std::exchange(monitoring_buttons_, {}));
}

void ClassMarksGrid::SortBy(int monitoring) {
  tables().SortByMonitoring(monitoring);
  Reload();
  emit Sorted();
}

std::vector<int> ClassMarksGrid::CheckedMonitorings() const {
  std::vector<int> checked;
  for (int monitoring = 0; monitoring < std::ssize(monitoring_buttons_); ++monitoring) {
    if (monitoring_buttons_[monitoring]->isChecked()) checked.push_back(monitoring);
  }
  return checked;
}

bool ClassMarksGrid::IsSorted(int column) const {
  // With no sort the optional is empty and equals no number, so this is false for every column.
  return tables().sorted_monitoring() == column - kFirstMarkColumn;
}

void ClassMarksGrid::Style(Cell cell, CellLook& look) const {
  if (cell.row == ClassTables::kFigureRow) return StyleFigure(look);
  const int monitoring = cell.column - kFirstMarkColumn;
  if (monitoring < 0) return;

  // The button that lies on the cell shows its text.
  if (cell.row == ClassTables::kKindRow) return look.text.clear();
  if (cell.row == ClassTables::kDateRow) {
    if (!IsSorted(cell.column)) return;
    look.text = JournalDateText(tables().report().monitorings[monitoring].date);
    look.font.setBold(true);
    look.color = color::kMaroon;
    return;
  }

  look.background = color::kPlainCell;
  look.indent = 3;
  // This column follows the last monitoring, and marks has no element for it.
  if (monitoring == tables().monitoring_count()) return;
  const std::optional<int> mark = tables().MarksPupil(cell.row - kFirstPupilRow).marks[monitoring];
  // Three cases differ here: a pupil who is not listed gets gray, an absence keeps the plain cell
  // even in the sorted column, and a mark is tinted by its level only in the sorted column.
  if (!mark) {
    look.background = kNotListed;
  } else if (IsSorted(cell.column) && *mark != kNoMark) {
    look.background = color::LevelTint(LevelOfMark(*mark));
    look.font.setBold(true);
    look.indent = 6;
  }
}

void ClassMarksGrid::DrawLevelShare(QPainter& painter, Cell cell, const QRect& rect) const {
  if (!IsSorted(cell.column) || cell.row < kFirstPupilRow) return;
  painter.setFont(Font(8));
  painter.setPen(kShareText);
  painter.drawText(rect.adjusted(27, 6, 0, 0), Qt::AlignTop,
                   tables().level_shares()[cell.row - kFirstPupilRow]);
}

}  // namespace keron
