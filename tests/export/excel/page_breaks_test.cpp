// Where the big tables break into pages: the reports of a school of 33 classes and of the samples.
#include <cmath>

#include "export/excel/methodical_sheets.h"
#include "export/excel/page_setup.h"
#include "export/excel/school_sheet.h"
#include "export/excel/sheet_metrics.h"
#include "export/excel/teacher_sheets.h"
#include "methodical/name_lists.h"
#include "methodical/score_table.h"
#include "methodical/summary_form.h"
#include "reports/school/school_tables.h"
#include "reports/teacher/teacher_standings.h"
#include "support/samples.h"

namespace keron {
namespace {

constexpr char kSchool[] = "KX-3";
constexpr int kClasses = 33;
constexpr int kPupilsInClass = 30;
constexpr int kTeachers = 40;

QString TeacherName(int index) { return QString("Гайдай-Коваленко %1 А.А.").arg(index + 1); }

// 33 classes of 30 pupils, who write two works in each of four subjects, each pupil near a level
// of their own, for 40 teachers.
Sample BigSchool() {
  const QStringList subjects = {"Алгебра", "Геометрія", "Фізика", "Хімія"};
  Sample school;
  school.lists.schools = {kSchool};
  TeacherList staff{.institution = "Ліцей № 3"};
  for (int index = 0; index < kTeachers; ++index) staff.teachers.push_back({TeacherName(index)});
  school.lists.Put(kSchool, staff);
  school.lists.Put(kSchool, SubjectList{FormulaKind::kWeighted, subjects});
  for (int index = 0; index < kClasses; ++index) {
    PupilList list{{index / 3 + 1, ClassLetters()[index % 3]}, {}};
    for (int pupil = 0; pupil < kPupilsInClass; ++pupil) {
      list.pupils.append(QString("Учень %1-%2").arg(index).arg(pupil + 1));
    }
    school.lists.Put(kSchool, list);
    for (int work = 0; work < 2 * subjects.size(); ++work) {
      Record record{.school = kSchool,
                    .class_key = list.class_key,
                    .subject = subjects[work % subjects.size()],
                    .teacher = TeacherName((index + work) % kTeachers),
                    .kind = ControlTypes().first(),
                    .date = QDate(2025, 9, 1).addDays(index + 40 * work)};
      for (int pupil = 0; pupil < kPupilsInClass; ++pupil) {
        const int mark = 1 + (pupil * 5 + index + (work % 3)) % 12;
        record.marks.push_back({PupilName(list.pupils[pupil]), mark});
      }
      school.journal.push_back(record);
    }
  }
  return school;
}

// As the spreadsheet program turns a width in digits into points.
double ColumnPoints(double width) { return (std::floor(width * 7 + 0.5) + 5) * 0.75; }

// From 1, the first of each page and one past the last.
std::vector<int> PageStarts(const std::vector<int>& breaks, int count) {
  std::vector<int> starts = {1};
  starts.insert(starts.end(), breaks.begin(), breaks.end());
  starts.push_back(count + 1);
  return starts;
}

double Sum(const std::vector<double>& lengths, int first, int last) {
  double sum = 0;
  for (int i = first; i <= last; ++i) sum += lengths[i - 1];
  return sum;
}

bool Cuts(const std::vector<int>& breaks, int first, int last) {
  return std::ranges::any_of(breaks, [&](int at) { return first < at && at <= last; });
}

// No text prints under 6 points, nor anything under 70 %, and whose row it is shows on every page,
// also where a wider spreadsheet program breaks it across.
void ExpectLegible(const Sheet& sheet, const PageSetup& page) {
  EXPECT_GE(page.scale, kLegibleScale);
  int smallest = 100;
  for (int row = 1; row <= sheet.rows(); ++row) {
    for (int column = kA; column <= sheet.columns(); ++column) {
      for (const TextRun& run : sheet.At(column, row).Runs()) {
        if (!run.text.trimmed().isEmpty()) smallest = std::min<int>(smallest, run.font.size);
      }
    }
  }
  EXPECT_GE(smallest * page.scale / 100.0, kSmallestPrintedText - 1e-9)
      << smallest << " pt at " << page.scale;
  if (page.pages_across() * page.pages_down() > 1 && sheet.print_titles().last_column > 0) {
    EXPECT_GT(page.repeated.last_column, 0);
  }
}

// In points, of each column.
std::vector<double> ColumnWidths(const Sheet& sheet) {
  std::vector<double> widths;
  for (int column = kA; column <= sheet.columns(); ++column) {
    widths.push_back(ColumnPoints(WidthForNumbers(sheet, column)));
  }
  return widths;
}

// Each fits, holds two columns of its own at least, and the last is a quarter full.
void ExpectPagesAcross(const PageSetup& page, const std::vector<double>& widths, double width) {
  const double scale = page.scale / 100.0;
  const double repeated_width = Sum(widths, 1, page.repeated.last_column);
  const std::vector<int> across = PageStarts(page.column_breaks, static_cast<int>(widths.size()));
  for (size_t i = 0; i + 1 < across.size(); ++i) {
    const double used = (i > 0 ? repeated_width : 0) + Sum(widths, across[i], across[i + 1] - 1);
    EXPECT_LE(used * scale, width) << "page across " << i + 1;
    const int own = across[i + 1] - std::max(across[i], page.repeated.last_column + 1);
    if (across.size() > 2) {
      EXPECT_GE(own, 2) << "page across " << i + 1;
      if (i + 2 == across.size()) {
        EXPECT_GE(used * scale, width / 4) << "the last page across";
      }
    }
  }
}

// Checks what the printed sheet promises, and returns it.
PrintedSheet ExpectWholeOnPages(const Sheet& sheet) {
  const PrintedSheet printed = LayOnPaper(sheet);
  const PageSetup& page = printed.page;
  const double scale = page.scale / 100.0;
  const double width = (page.landscape ? 841.9 : 595.3) - 2 * 72 * kPageMargin;
  const double height = (page.landscape ? 595.3 : 841.9) - 2 * 72 * kPageMargin;
  ExpectLegible(sheet, page);

  const std::vector<double> widths = ColumnWidths(printed.sheet);
  const std::vector<double>& heights = printed.heights;
  const double repeated_width = Sum(widths, 1, page.repeated.last_column);
  const double repeated_height = page.repeated.last_row > 0
                                     ? Sum(heights, page.repeated.first_row, page.repeated.last_row)
                                     : 0;

  // Each page holds what falls between its breaks, so the spreadsheet program adds none.
  ExpectPagesAcross(page, widths, width);
  const std::vector<int> down = PageStarts(page.row_breaks, printed.sheet.rows());
  for (size_t i = 0; i + 1 < down.size(); ++i) {
    const double used = (i > 0 ? repeated_height : 0) + Sum(heights, down[i], down[i + 1] - 1);
    EXPECT_LE(used * scale, height) << "page down " << i + 1;
  }

  // A merge is cut only where a page cannot hold it, and then each piece shows its text.
  for (const CellRange& merge : sheet.merges()) {
    const bool cut_down = Cuts(page.row_breaks, merge.top, merge.bottom);
    const bool cut_across = Cuts(page.column_breaks, merge.left, merge.right);
    if (cut_down) {
      EXPECT_GT((repeated_height + Sum(heights, merge.top, merge.bottom)) * scale, height)
          << merge.Address().toStdString();
    }
    if (cut_across) {
      EXPECT_GT((repeated_width + Sum(widths, merge.left, merge.right)) * scale, width)
          << merge.Address().toStdString();
    }
    if (!cut_down && !cut_across) continue;
    for (const CellRange& piece : printed.sheet.merges()) {
      if (!merge.Contains(piece)) continue;
      EXPECT_EQ(printed.sheet.At(piece.left, piece.top).text, sheet.At(merge.left, merge.top).text);
    }
  }
  for (const CellRange& merge : printed.sheet.merges()) {
    EXPECT_FALSE(Cuts(page.row_breaks, merge.top, merge.bottom)) << merge.Address().toStdString();
    EXPECT_FALSE(Cuts(page.column_breaks, merge.left, merge.right))
        << merge.Address().toStdString();
  }
  return printed;
}

Sheet SummarySheet(const Sample& school, bool details) {
  const MethodicalForms forms = BuildMethodicalForms(school.journal, school.lists);
  const SummaryForm form(forms, {.details = details});
  CellTable table(form.shape());
  for (int row = 0; row < table.rows(); ++row) {
    for (int column = 0; column < table.columns(); ++column) {
      table.Set(column, row, form.Text(column, row));
    }
  }
  return SummaryFormSheet(table, forms.institution);
}

TEST(PageBreaks, CutNoMergedCellOfTheSchoolReportThatAPageCanHold) {
  const Sample big = BigSchool();
  const SchoolReport report = *BuildSchoolReport(big.journal, big.lists);
  const struct {
    SchoolLayout layout;
    CellTable table;
  } sheets[] = {
      {SchoolLayout::kAverages, BuildAveragesTable(report).cells},
      {SchoolLayout::kClassRanking, BuildClassRanking(report).cells},
      {SchoolLayout::kOneList, BuildOneListRanking(report).cells},
      {SchoolLayout::kMarks, BuildMarksTable(report)},
  };
  for (const auto& [layout, table] : sheets) {
    SCOPED_TRACE(static_cast<int>(layout));
    const Sheet sheet = SchoolReportSheet(table, {layout, "Ліцей № 3"});
    const PrintedSheet printed = ExpectWholeOnPages(sheet);
    EXPECT_GT(printed.page.pages_down(), 10);
    EXPECT_EQ(printed.page.repeated.first_row, 5);
  }
  // Over 990 pupils in one list, a level's run is longer than a page: it is cut at each break, and
  // every page shows the level's share.
  const Sheet one_list =
      SchoolReportSheet(BuildOneListRanking(report).cells, {SchoolLayout::kOneList});
  const PrintedSheet printed = LayOnPaper(one_list);
  EXPECT_GT(printed.sheet.merges().size(), one_list.merges().size());
}

TEST(PageBreaks, KeepTheSamplesTablesWhole) {
  for (const char* name : kSamples) {
    SCOPED_TRACE(name);
    const Sample sample = LoadSample(name);
    const SchoolReport report = *BuildSchoolReport(sample.journal, sample.lists);
    const SchoolLayout one_list =
        report.IsOfOneSchool() ? SchoolLayout::kOneList : SchoolLayout::kOneListOfSchools;
    ExpectWholeOnPages(
        SchoolReportSheet(BuildClassRanking(report).cells, {SchoolLayout::kClassRanking}));
    const PrintedSheet averages = ExpectWholeOnPages(
        SchoolReportSheet(BuildAveragesTable(report).cells, {SchoolLayout::kAverages, "Ліцей"}));
    // One page wide, the title runs on over the paper beyond the narrow table.
    EXPECT_EQ(averages.page.pages_across(), 1);
    EXPECT_FALSE(averages.sheet.At("A1").is_merged);
    ExpectWholeOnPages(SchoolReportSheet(BuildOneListRanking(report).cells, {one_list}));
  }
}

TEST(PageBreaks, KeepEachPairOfTheSummaryFormOnOnePageAndItsRecordsColumnsOnEach) {
  const Sample two_schools = LoadSample(kTwoSchools);
  const Sample big = BigSchool();
  for (const auto& [school, details] :
       {std::pair{&two_schools, true}, {&two_schools, false}, {&big, true}, {&big, false}}) {
    SCOPED_TRACE(details);
    const PrintedSheet printed = ExpectWholeOnPages(SummarySheet(*school, details));
    for (const int at : printed.page.column_breaks) {
      if (at > kJ && at <= kJ + 2 * Score::kCount) {
        EXPECT_EQ((at - kJ) % 2, 0) << at;
      }
    }
    // As many of them as leave half a page to the pairs; at least those that name the record.
    if (printed.page.pages_across() > 1) {
      EXPECT_GE(printed.page.repeated.last_column, kE);
    }
  }
}

CellTable TableOf(const auto& source) {
  CellTable table(source.shape());
  for (int row = 0; row < table.rows(); ++row) {
    for (int column = 0; column < table.columns(); ++column) {
      table.Set(column, row, source.Text(column, row));
    }
  }
  return table;
}

Sheet NamesByMark(const Sample& school) {
  const MethodicalForms forms = BuildMethodicalForms(school.journal, school.lists);
  std::vector<SourceLine> lines;
  for (const ListsSource& source : ListsSources(forms)) {
    lines.push_back({source.Text(), static_cast<int>(source.values.size())});
  }
  return NamesByMarkSheet(BuildNamesByMark(forms, Repetitions::kKept), forms.institution, lines);
}

TEST(PageBreaks, RepeatWhoseRowItIsAndKeepTheTextLegibleOnEveryBigSheet) {
  const Sample big = BigSchool();
  const MethodicalForms forms = BuildMethodicalForms(big.journal, big.lists);
  const TeacherStandings standings(BuildTeacherReport(big.journal, big.lists));
  const struct {
    const char* what;
    Sheet sheet;
    int repeated;  // At least these columns.
  } sheets[] = {
      {"counts", ScoreCountsSheet(TableOf(ScoreTable(forms, ScoreUnit::kPupils)), {}), kE},
      {"percent", ScorePercentSheet(TableOf(ScoreTable(forms, ScoreUnit::kPercent)), {}), kE},
      {"teachers", TeacherIndicatorsSheet(standings.Table(), {.title = "Рейтинг"}), kB},
      {"summary with kinds and topics", SummarySheet(big, true), kE},
  };
  for (const auto& [what, sheet, repeated] : sheets) {
    SCOPED_TRACE(what);
    EXPECT_GE(ExpectWholeOnPages(sheet).page.repeated.last_column, repeated);
  }
}

TEST(PageBreaks, FallBetweenTheRecordsOfTheNamesByRecord) {
  const Sample big = BigSchool(), one_school = LoadSample(kOneSchool);
  const Sample two_schools = LoadSample(kTwoSchools);
  for (const Sample* school : {&big, &one_school, &two_schools}) {
    const MethodicalForms forms = BuildMethodicalForms(school->journal, school->lists);
    const Sheet sheet = NamesByRecordSheet(BuildNamesByRecord(forms).table, forms.institution);
    const PrintedSheet printed = ExpectWholeOnPages(sheet);
    EXPECT_GT(printed.page.pages_down(), 1);
    // Each page opens with a record's first row, which its number names.
    for (const int at : printed.page.row_breaks) {
      EXPECT_FALSE(sheet.At(kA, at).text.isEmpty()) << at;
    }
  }
}

TEST(PageBreaks, LeaveNoPageAcrossWithASingleColumnOfItsOwn) {
  // At 100 % the last column and the repeated two fill a page across, with no room for the one
  // before it.
  Sheet sheet;
  sheet.SetPrintTitles({.first_row = 1, .last_row = 1, .last_column = kB});
  sheet.Area(kA, 1, kB, 1).Width(10);
  sheet.Area(kC, 1, kO, 1).Width(8);
  sheet.Cell(kP, 1).Width(113);
  for (int column = kA; column <= kP; ++column) sheet.Cell(column, 1).Text("Бал");
  const PageSetup page = ExpectWholeOnPages(sheet).page;
  ASSERT_EQ(page.pages_across(), 2);
  EXPECT_EQ(page.column_breaks.front(), kO) << page.scale;
  EXPECT_LT(page.scale, 100);
}

TEST(PageBreaks, AreNoMoreThanAWorkbookHolds) {
  // Across it would be one page wide, on 1,040 pages down at 70 %, of which a workbook would break
  // only the first 1,024. Upright it is two pages wide, and fewer down.
  Sheet sheet;
  sheet.Area(kA, 1, kM, 1).Width(10);
  sheet.Cell(kA, 1).Text("№");
  sheet.Cell(kM, 53'000).Text("Бал");
  const PageSetup page = ExpectWholeOnPages(sheet).page;
  EXPECT_FALSE(page.landscape);
  EXPECT_LE(page.row_breaks.size(), kMostPageBreaks);
  EXPECT_EQ(page.pages_across(), 2);
}

TEST(PageBreaks, RepeatTheHeadingOfARecordTooLongForAPage) {
  Sheet sheet;
  sheet.SetPrintTitles({.first_row = 1, .last_row = 1});
  sheet.Cell(kA, 1).Text("№");
  const auto record = [&](int top, int bottom, const QString& number) {
    sheet.Cell(kA, top).Text(number);
    sheet.Cell(kB, top).Text(" 5-А").AsText();
    for (int row = top; row <= bottom; ++row) sheet.Cell(kC, row).Text("Гончар Леся");
    sheet.KeepRowsTogether({.top = top, .bottom = bottom, .last_heading_column = kB});
  };
  // At any legible scale the first page ends within the second record, and the third is longer
  // than a page.
  record(2, 40, "1");
  record(41, 90, "2");
  record(91, 400, "3");
  const PrintedSheet printed = LayOnPaper(sheet);
  const std::vector<int>& breaks = printed.page.row_breaks;
  ASSERT_GT(breaks.size(), 3);
  EXPECT_EQ(breaks.front(), 41);
  for (const int at : std::vector(breaks.begin() + 1, breaks.end())) {
    EXPECT_EQ(printed.sheet.At(kA, at).text, "3") << at;
    EXPECT_EQ(printed.sheet.At(kB, at).text, " 5-А") << at;
    EXPECT_TRUE(printed.sheet.At(kB, at).stays_text) << at;
    EXPECT_EQ(printed.sheet.At(kC, at).text, "Гончар Леся") << at;
    EXPECT_EQ(printed.sheet.At(kA, at + 1).text, "") << "Only where a page begins";
  }
}

TEST(PageBreaks, WrapTheSourcesOfTheNamesByMarkWithinTheFirstPage) {
  const Sample big = BigSchool(), two_schools = LoadSample(kTwoSchools);
  for (const Sample* school : {&big, &two_schools}) {
    const PrintedSheet printed = ExpectWholeOnPages(NamesByMark(*school));
    const PageSetup& page = printed.page;
    const double paper =
        ((page.landscape ? 841.9 : 595.3) - 2 * 72 * kPageMargin) * 100 / page.scale;
    const int last =
        page.column_breaks.empty() ? printed.sheet.columns() : page.column_breaks.front() - 1;
    const double first_page = Sum(ColumnWidths(printed.sheet), kA, last);
    const double left = ColumnPoints(printed.sheet.ColumnWidth(kA));
    bool has_wrapped = false;
    for (int row = 3; row <= 6; ++row) {
      const SheetCell& cell = printed.sheet.At(kB, row);
      if (!cell.is_merged) {
        // On one line, over the paper of the first page.
        const double line = ColumnPoints(OneLineWidth(cell));
        EXPECT_LE(left + line, page.pages_across() == 1 ? paper : first_page) << row;
        continue;
      }
      has_wrapped = true;
      const CellRange place = printed.sheet.MergeAt(kB, row);
      EXPECT_LE(place.right, last) << row;
      EXPECT_TRUE(cell.format.wrap) << row;
      double width = 0;
      for (int column = place.left; column <= place.right; ++column) {
        width += printed.sheet.ColumnWidth(column);
      }
      const double lines = std::ceil(OneLineWidth(cell) / width);
      EXPECT_GE(printed.heights[row - 1], lines * 12) << row;
    }
    EXPECT_TRUE(has_wrapped) << "The teachers are many";
  }
}

}  // namespace
}  // namespace keron
