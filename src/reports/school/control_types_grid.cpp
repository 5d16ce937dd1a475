/*
 * Shows the kinds of control as pairs of columns, an average and the one beside it, with radio
 * buttons in the second row. A click rebuilds the table for the chosen kind, or for the spread
 * between kinds. The checked button is the only record of that choice, and ToSheet() reads it back
 * for the export. Fill() starts with the spread and sets the widths, while the styler colours the
 * cells and hides texts that the buttons show instead.
 */
#include "reports/school/control_types_grid.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <algorithm>

#include "export/excel/report_frame.h"
#include "ui/fonts.h"

namespace keron {
namespace {

constexpr int kSpreadColumn = 2;
// Kinds beyond this number get no button and keep their heading as cell text.
constexpr int kMostKindRadios = 11;
constexpr int kLastLavenderPair = 8;

constexpr QColor kHeadingColor(216, 186, 186);
constexpr QColor kLavender(200, 192, 240);
constexpr QColor kPink(240, 192, 200);

int AverageColumn(int kind) { return kFirstDetailColumn + 2 * kind; }

// Takes a click anywhere on its cell, also where it shows no text.
class CellRadio : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace

ControlTypesGrid::ControlTypesGrid(const SchoolReport& report, QButtonGroup* radios,
                                   QWidget* parent)
    : SchoolGrid("Види контролю", parent), report_(report) {
  SetColors(color::kWhite, kHeadingColor);
  SetStyler([this](Cell cell, CellLook& look) { Style(cell, look); });
  // Checking by code does not emit clicked, so no table is built here; the first one comes from
  // Fill().
  AddRadio(radios, std::nullopt)->setChecked(true);
  for (int kind = 0; kind < std::min<qsizetype>(report.kinds.size(), kMostKindRadios); ++kind) {
    kind_radios_.push_back(AddRadio(radios, kind));
  }
}

Sheet ControlTypesGrid::ToSheet(const QString& school_name) const {
  SchoolSheetOptions options{SchoolLayout::kControlTypes, school_name};
  const auto chosen = std::ranges::find_if(kind_radios_, &QRadioButton::isChecked);
  // The position in kind_radios_ is the index of the kind. The spread button is not in that list,
  // so when it is checked the option stays unset.
  if (chosen != kind_radios_.end()) options.chosen_kind = chosen - kind_radios_.begin();
  return SchoolReportSheet(ToTable(), options);
}

void ControlTypesGrid::Fill() {
  SetTable(BuildControlTypeTable(report_));
  SetRowHeight(0, 20);
  FitColumns();
  SetColumnWidth(kSpreadColumn, 35);
  for (int kind = 0; kind < report_.kinds.size(); ++kind) {
    const int column = AverageColumn(kind);
    int least_width = 46;
    if (kind < std::ssize(kind_radios_)) {
      // The text must be set before the size hint is read. A hint of 60 asks for a column of at
      // least 62, and a short one still gets 46.
      kind_radios_[kind]->setText(Text(column, 1));
      least_width = std::max(least_width, kind_radios_[kind]->sizeHint().width() + 2);
    }
    SetColumnWidth(column, std::max(ColumnWidth(column), least_width));
    SetColumnWidth(column + 1, std::max(ColumnWidth(column + 1), 20));
  }
}

QRadioButton* ControlTypesGrid::AddRadio(QButtonGroup* group, std::optional<int> kind) {
  auto* radio = new CellRadio(this);
  radio->setAccessibleName(kind ? report_.kinds[*kind] : "Різниця між видами контролю");
  group->addButton(radio);
  // The spread button stands in column 1, and that of a kind over its average.
  PlaceControl(radio, {kind ? AverageColumn(*kind) : 1, 1}, {2, 0, 0, 0});
  connect(radio, &QRadioButton::clicked, this,
          [this, kind] { SetTable(BuildControlTypeTable(report_, kind)); });
  return radio;
}

void ControlTypesGrid::Style(Cell cell, CellLook& look) const {
  // Must precede the next test, which leaves the other cells before the details unstyled.
  if (cell == Cell{kSpreadColumn, 0}) return ShowSign(look, kDeltaSign, Font(11, kBold));
  if (cell.column < kFirstDetailColumn) return;

  // Whole division gives both columns of a pair the same kind: offsets 6 and 7 are kind 3.
  const int kind = (cell.column - kFirstDetailColumn) / 2;
  const bool is_average = cell.column == AverageColumn(kind);
  if (cell.row == 0) {
    if (!is_average) ShowSign(look, kSumSign, Font(10));
  } else if (cell.row == 1) {
    // The radio button shows it.
    if (is_average && kind < kMostKindRadios) look.text.clear();
  } else {
    // Even kinds up to 8 are lavender and odd ones pink; from kind 9 on all are pink.
    look.background = kind % 2 == 0 && kind <= kLastLavenderPair ? kLavender : kPink;
  }
}

}  // namespace keron
