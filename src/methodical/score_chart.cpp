/*
 * Turns one row of the percentages into a bar chart and into the two lines of text that go under
 * it on paper or in a file. ScoreChartView remembers the row last drawn, and printing and saving
 * add the footer for that same row. The row may be the totals, which have no record behind them,
 * so the title and the footer treat them apart. Closing is only signalled, and the grid that holds
 * the view acts on it.
 */
#include "methodical/score_chart.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui/controls.h"
#include "ui/glyphs.h"

namespace keron {
namespace {

// Kept free on the right of the chart: the buttons are 22 wide and stand 2 from the edge, which
// takes 24 of it.
constexpr int kButtonsWidth = 26;

QColor BarColor(Score score) {
  // Both arrays are indexed by level, so a mark gets the paler shade of the level it belongs to.
  // They must stay in the same order and have an entry for each level.
  constexpr std::array kOfMarks = {QColor(255, 160, 80), QColor(160, 224, 255),
                                   QColor(255, 255, 160), QColor(160, 255, 192)};
  constexpr std::array kOfLevels = {QColor(255, 80, 0), QColor(0, 128, 255), QColor(255, 240, 0),
                                    QColor(0, 255, 128)};
  return (score.IsLevel() ? kOfLevels : kOfMarks)[score.level()];
}

QString Title(const MethodicalForms& forms, const ScoreTable& table, int row) {
  // Must return before RecordAt, since the totals row is not a record.
  if (row == ScoreTable::kTotalsRow) return QString(11, ' ') + forms.institution;
  const MethodicalRow& record = table.RecordAt(row);
  return "      Тема: " + record.topic + " (" + record.kind + ")";
}

// For the totals: the value that all the records share, or else how many there are.
QString Described(const ScoreTable& table, int column, int row, qsizetype distinct_values) {
  const QString label = table.Text(column, ScoreTable::kHeaderRow) + ": ";
  // If three records share one class, the totals show that class, read from the first record; with
  // two classes they show the totals' own text. With no values at all this line returns as well,
  // so the first record is not looked up when there is none. For a record's own row the count
  // plays no part.
  if (row == ScoreTable::kTotalsRow && distinct_values != 1) return label + table.Text(column, row);
  const QString value = table.Text(column, std::max(row, ScoreTable::kFirstRecordRow));
  return label + (column == ScoreTable::kClass ? '"' + value + '"' : value);
}

}  // namespace

Chart BuildScoreChart(const MethodicalForms& forms, int row) {
  const ScoreTable table(forms, ScoreUnit::kPercent);
  Chart chart{.three_d = true};
  for (Score score; score.index < Score::kCount; ++score.index) {
    chart.points.push_back(
        {score.Name(), table.TallyAt(row).Share(score).ToDouble(), BarColor(score)});
  }
  // Leaves a tenth above the tallest bar: a largest share of 50 puts the top at 55.
  chart.maximum = chart.LargestValue() + chart.LargestValue() / 10;
  chart.value_axis.font = Font(11, kBold);
  chart.label_axis = {.font = Font(14), .color = QColor(64, 0, 64)};
  chart.marks = {.font = PixelFont(15), .arrow_length = 13, .arrow_color = QColor(255, 255, 128)};
  chart.background = {.top = QColor(196, 196, 196), .bottom = QColor(255, 159, 255)};
  chart.title = {.lines = {Title(forms, table, row)},
                 .font = PixelFont(13, kBold),
                 .alignment = Qt::AlignLeft};
  chart.padding = {8, 0, kButtonsWidth, 0};
  return chart;
}

QStringList ScoreChartFooter(const MethodicalForms& forms, int row) {
  const ScoreTable table(forms, ScoreUnit::kPercent);
  // The totals count records here, a single record its participants.
  const QString amount = row == ScoreTable::kTotalsRow
                             ? QString("KM= %1").arg(forms.rows.size())
                             : QString("KРУ= %1").arg(table.TallyAt(row).indicators.Participants());
  const QStringList described = {
      Described(table, ScoreTable::kClass, row, forms.classes.size()),
      Described(table, ScoreTable::kSubject, row, forms.ShownSubjectCount()),
      Described(table, ScoreTable::kTeacher, row, forms.teachers.size())};
  return {QString("Показники: КоУ= %1; %2= %3; СБ= %4; %5")
              .arg(table.Text(ScoreTable::kParticipation, row), QualityHeader(forms.formula),
                   table.Text(ScoreTable::kQuality, row), table.Text(ScoreTable::kAverage, row),
                   amount),
          described.join(";  ")};
}

// The forms are kept by reference and read again for each drawing and each footer, so they must
// outlive the view.
ScoreChartView::ScoreChartView(const MethodicalForms& forms, ChartOutput output, QWidget* parent)
    : ChartView("Розподіл оцінок", parent),
      forms_(forms),
      output_(std::move(output)),
      print_(new GlyphButton(Glyph::kPrint, "друк", this, {.color = color::kNavy})),
      save_(new GlyphButton(Glyph::kSave, "зберегти", this, {.color = color::kNavy})) {
  QLabel* unit = NewLabel("%", this, {18, 10, 16, 18});
  unit->setFont(PixelFont(16, kBold));
  SetTextColor(unit, color::kNavy);

  auto* close = new GlyphButton(Glyph::kClose, "закрити", this,
                                {.color = color::kMaroon, .hover = color::kRed});
  auto* buttons = new QVBoxLayout(this);
  buttons->setContentsMargins(0, 10, 2, 0);
  buttons->setSpacing(3);
  for (GlyphButton* button : {close, print_, save_}) {
    button->setFixedSize(22, 22);
    buttons->addWidget(button, 0, Qt::AlignRight);
  }
  buttons->addStretch();

  connect(close, &GlyphButton::clicked, this, &ScoreChartView::CloseRequested);
  connect(print_, &GlyphButton::clicked, this, &ScoreChartView::Print);
  connect(save_, &GlyphButton::clicked, this, &ScoreChartView::Save);
}

// Opens both buttons again. Print and Save each close their own button at the click, so one
// drawing can be printed once and saved once until a row is drawn anew.
void ScoreChartView::DrawScoreChartForRow(int row) {
  row_ = row;
  SetChart(BuildScoreChart(forms_, row));
  print_->setEnabled(true);
  save_->setEnabled(true);
}

ChartPicture ScoreChartView::PictureWithFooter() const {
  // Works on a copy, so the larger title and the footer do not appear in the chart on the screen.
  ChartPicture picture = Picture();
  picture.chart.title.font = Font(12, kBold);
  picture.chart.foot = {.lines = ScoreChartFooter(forms_, row_), .font = Font(12, kBold)};
  return picture;
}

void ScoreChartView::Print() {
  constexpr int kTallerOnPaper = 300;
  print_->setEnabled(false);
  ChartPicture picture = PictureWithFooter();
  // Only the height grows: a picture 270 high goes to paper 570 high at the same width.
  picture.size.rheight() += kTallerOnPaper;
  PrintChart(this, output_, picture);
}

void ScoreChartView::Save() {
  save_->setEnabled(false);
  SaveChart(this, output_, PictureWithFooter());
}

}  // namespace keron
