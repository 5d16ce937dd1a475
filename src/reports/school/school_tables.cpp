/*
 * Turns the counts of a school report into tables of text. Each builder takes its rows from
 * ClassBlockRows, lays out a table with their names and then fills in the rows that have figures.
 * The tables by subject share one routine and differ in the two functions they hand it for the
 * texts; the table by kind of control fills its cells itself, two columns to a kind.
 */
#include "reports/school/school_tables.h"

namespace keron {
namespace {

constexpr int kTotalColumn = 2;

// Calls `fill(index, row)` for the rows that have figures.
template <typename Fill>
void ForRowsWithFigures(const ReportRows& rows, Fill fill) {
  // The index also counts the rows passed over, since it addresses both the table's rows and the
  // levels.
  for (int index = 0; index < std::ssize(rows); ++index) {
    if (rows[index].progress) fill(index, rows[index]);
  }
}

// `text_of(row, subject)` gives the cells of the subjects, `total_of(row)` the one before them.
template <typename TotalOf, typename TextOf>
CellTable SubjectTable(const SchoolReport& report, const ReportRows& rows,
                       const QString& total_heading, TotalOf total_of, TextOf text_of) {
  CellTable table = NamedRowsTable(rows, {total_heading}, report.subjects);
  ForRowsWithFigures(rows, [&](int index, const ReportRow& row) {
    table.Set(kTotalColumn, index, total_of(row));
    for (int subject = 0; subject < report.subjects.size(); ++subject) {
      table.Set(kFirstDetailColumn + subject, index, text_of(row, subject));
    }
  });
  return table;
}

QString WrittenText(const Indicators& counted) {
  // "0" means that pupils were listed but none took part; an empty cell means that nobody was
  // listed.
  return counted.listed > 0 ? QString::number(counted.Participants()) : QString();
}

// Three characters for each work: "9 ;", "10;" or "н ;".
QString MarksText(const std::vector<Work>& works) {
  // The mark itself is the index, with "н" for 0, so a mark must not exceed kHighestMark, though
  // Work has room for 15. Marks of 9, 10 and 0 give "9 ;10;н ;".
  constexpr std::array<QStringView, kHighestMark + 1> kItems = {
      u"н ;", u"1 ;", u"2 ;", u"3 ;", u"4 ;", u"5 ;", u"6 ;",
      u"7 ;", u"8 ;", u"9 ;", u"10;", u"11;", u"12;"};
  QString text;
  text.reserve(3 * std::ssize(works));
  for (const Work& work : works) text += kItems[work.mark()];
  return text;
}

// The average of one kind less the mean of the others, all as shown; what is missing counts as 0.
Fixed<2> Lead(const std::vector<Indicators>& kinds, int chosen) {
  Fixed<2> others;
  int count = 0;
  for (int kind = 0; kind < std::ssize(kinds); ++kind) {
    const std::optional<Fixed<2>> average = kinds[kind].Average();
    if (kind == chosen || !average) continue;
    others = others + *average;
    ++count;
  }
  const Fixed<2> own = kinds[chosen].Average().value_or(Fixed<2>());
  if (count == 0) return own;
  // Multiplying first leaves a single rounding. With 8,00 against 7,00, 7,00 and 7,01 it is (800 *
  // 3 - 2101) / 3 = 299 / 3, rounded to 100, a lead of 1,00. The result is negative when the
  // chosen kind is behind.
  return Fixed<2>::FromScaled(DivideRounding(own.scaled() * count - others.scaled(), count));
}

}  // namespace

TintedTable BuildAveragesTable(const SchoolReport& report) {
  const ReportRows rows = ClassBlockRows(report);
  const auto total_of = [](const ReportRow& row) { return ToText(row.progress->total.Average()); };
  const auto text_of = [](const ReportRow& row, int subject) {
    return ToText(row.progress->by_subject[subject].Average());
  };
  TintedTable table{SubjectTable(report, rows, "СБ", total_of, text_of)};
  table.levels.resize(rows.size());
  ForRowsWithFigures(rows, [&](int index, const ReportRow& row) {
    // A school shown by its name gets its code in the first column and no level. The other rows
    // get a level, except those of pupils, which are left without one.
    if (row.kind == ReportRow::kSchool && !row.school->institution.isEmpty()) {
      table.cells.Set(0, index, row.school->code);
    } else if (row.kind != ReportRow::kPupil) {
      table.levels[index] = LevelOfAverage(row.progress->total.Average());
    }
  });
  return table;
}

TintedTable BuildWorksTable(const SchoolReport& report) {
  const ReportRows rows = ClassBlockRows(report);
  const auto total_of = [](const ReportRow& row) {
    const Indicators& total = row.progress->total;
    // A class shows its count even when it is 0.
    return row.group ? QString::number(total.Participants()) : WrittenText(total);
  };
  const auto text_of = [](const ReportRow& row, int subject) {
    return WrittenText(row.progress->by_subject[subject]);
  };
  // The levels are all empty but must still be one for each row, because SubjectGrid looks them up
  // by row.
  return {SubjectTable(report, rows, {}, total_of, text_of),
          std::vector<std::optional<Level>>(rows.size())};
}

CellTable BuildMarksTable(const SchoolReport& report, MarksTableOptions options) {
  const auto total_of = [&](const ReportRow& row) {
    const Indicators& total = row.progress->total;
    return ToText(options.rounded_total ? total.RoundedParticipation() : CutParticipation(total));
  };
  const auto text_of = [&](const ReportRow& row, int subject) {
    // Pupils are picked out before classes. Teachers replace the figure only in a row that has a
    // class, so the others keep their КоУ.
    if (row.pupil) return MarksText(row.pupil->works[subject]);
    if (row.group && options.teachers) return row.group->teachers[subject].join('/');
    return ToText(row.progress->by_subject[subject].RoundedParticipation());
  };
  return SubjectTable(report, ClassBlockRows(report), "КоУ", total_of, text_of);
}

CellTable BuildControlTypeTable(const SchoolReport& report, std::optional<int> kind) {
  QStringList headings;
  // The empty heading stands over the second column of the pair, the number of marks.
  for (const QString& name : report.kinds) headings << name << QString();

  const ReportRows rows = ClassBlockRows(report);
  CellTable table = NamedRowsTable(rows, {QString()}, headings);
  ForRowsWithFigures(rows, [&](int index, const ReportRow& row) {
    if (row.kind == ReportRow::kSchool) table.Set(1, index, row.school->code);

    const std::vector<Indicators>& kinds = row.progress->by_kind;
    const bool shows_lead = kind && row.kind != ReportRow::kTotals;
    table.Set(kTotalColumn, index,
              shows_lead ? Lead(kinds, *kind).ToText() : ToText(SpreadOfAverages(kinds)));
    for (int pair = 0; pair < std::ssize(kinds); ++pair) {
      // Both cells stay empty for a kind in which nobody took part; without this check WrittenText
      // would give "0" where pupils were listed.
      if (kinds[pair].Participants() == 0) continue;
      table.Set(kFirstDetailColumn + 2 * pair, index, ToText(kinds[pair].Average()));
      // The kind at index 2 thus has its average 4 columns after the first detail column and its
      // number 5 after.
      table.Set(kFirstDetailColumn + 2 * pair + 1, index, WrittenText(kinds[pair]));
    }
  });
  return table;
}

}  // namespace keron
