/*
 * Prepares the journal's pie of levels, its bars of participation and the title lines for both.
 * ChartTitlesForSelection tests one field after another with AllShare and writes a line for those
 * that agree. The two builders take ready totals and titles and do not read the journal
 * themselves.
 */
#include "methodical/level_charts.h"

#include <algorithm>

#include "methodical/charts/record_charts.h"

namespace keron {
namespace {

constexpr ChartBackground kGround{color::kWhite, QColor(200, 216, 244)};

// A record that leaves the field empty agrees with the first one.
template <typename Field>
bool AllShare(const Journal& journal, Field field) {
  // front() needs a journal with a record, which ChartTitlesForSelection checks beforehand. An
  // empty first field yields false even if the later records agree: "a", "", "a" is shared, but
  // "", "a", "a" is not.
  const QString first = std::invoke(field, journal.front());
  return !first.isEmpty() && std::ranges::all_of(journal, [&](const Record& record) {
    const QString& text = std::invoke(field, record);
    return text.isEmpty() || text == first;
  });
}

// A function, since the class text is computed; std::invoke takes it like a member pointer.
QString WholeClassText(const Record& record) { return record.class_key.WholeClass().ClassText(); }

}  // namespace

QStringList ChartTitlesForSelection(const Journal& journal, const ListsTable& lists) {
  if (journal.empty()) return {};
  const Record& first = journal.front();
  QStringList lines;
  if (AllShare(journal, &Record::school)) {
    for (const TeacherList* list : lists.All<TeacherList>(first.school)) lines << list->institution;
  }
  if (AllShare(journal, WholeClassText)) lines << WholeClassText(first) + " клас";
  if (AllShare(journal, &Record::subject)) lines << first.subject;
  if (AllShare(journal, &Record::teacher)) lines << "Вчитель: " + first.teacher;
  return lines;
}

Chart BuildLevelsPie(const Indicators& totals, const QStringList& titles) {
  constexpr std::array kColors = {color::kRed, QColor(0, 50, 255), color::kYellow, color::kLime};
  Chart chart{.kind = ChartKind::kPie,
              .three_d = true,
              .marks = {.content = MarkContent::kLabelAndPercent, .arrow_length = 14},
              .background = kGround,
              .title = {.lines = titles},
              .explode_biggest = 15};
  const LevelShares shares = totals.Shares();
  for (const Level level : kLevels) {
    const double share = shares[level].ToDouble();
    // Colours go by level and not by position, so leaving out an empty slice does not shift the
    // others' colours.
    if (share > 0) chart.points.push_back({LevelName(level), share, kColors[level]});
  }
  return chart;
}

Chart BuildPupilCountChart(const Indicators& totals, const QStringList& titles) {
  Chart chart{.three_d = true,
              .points = ParticipationBars(totals.listed, totals.Participants()),
              .value_axis = {.font = Font(10)},
              .label_axis = {.font = Font(12)},
              .marks = {.font = Font(16, kBold), .color = color::kNavy},
              .background = kGround,
              .title = {.lines = titles, .color = color::kBlack}};
  // Taken from the finished bars, so a count of 0, which has no bar, has no legend entry either.
  for (const ChartPoint& bar : chart.points) chart.legend.entries.push_back({bar.label, bar.color});
  return chart;
}

}  // namespace keron
