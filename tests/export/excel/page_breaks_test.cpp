// Where the big tables break into pages: the school report of a school of 33 classes, and the
// summary form.
#include <cmath>

#include "export/excel/methodical_sheets.h"
#include "export/excel/page_setup.h"
#include "export/excel/school_sheet.h"
#include "export/excel/sheet_metrics.h"
#include "methodical/summary_form.h"
#include "reports/school/school_tables.h"
#include "support/samples.h"

namespace keron {
namespace {

constexpr char kSchool[] = "KX-3";
constexpr int kClasses = 33;
constexpr int kPupilsInClass = 30;

// 33 classes of 30 pupils, who write two works in each of four subjects, each pupil near a level
// of their own.
Sample BigSchool() {
  const QStringList subjects = {"Алгебра", "Геометрія", "Фізика", "Хімія"};
  Sample school;
  school.lists.schools = {kSchool};
  school.lists.Put(kSchool, TeacherList{.institution = "Ліцей № 3", .teachers = {{"Гайдай А.А."}}});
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
                    .teacher = "Гайдай А.А.",
                    .kind = ControlTypes().first(),
                    .date = QDate(2025, 9, 1).addDays(index + 40 * work)};
      for (int pupil = 0; pupil < kPupilsInClass; ++pupil) {
        const int mark = 1 + (pupil * 5 + index + (work % 3)) % 12;
        record.marks.push_back({list.pupils[pupil], mark});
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

// Checks what the printed sheet promises, and returns it.
PrintedSheet ExpectWholeOnPages(const Sheet& sheet) {
  const PrintedSheet printed = LayOnPaper(sheet);
  const PageSetup& page = printed.page;
  const double scale = page.scale / 100.0;
  const double width = (page.landscape ? 841.9 : 595.3) - 2 * 72 * kPageMargin;
  const double height = (page.landscape ? 595.3 : 841.9) - 2 * 72 * kPageMargin;
  EXPECT_GE(page.scale, kLegibleScale);
  EXPECT_TRUE(page.fits_width == (page.pages_across() == 1 && page.pages_down() == 1));

  std::vector<double> widths;
  for (int column = kA; column <= printed.sheet.columns(); ++column) {
    widths.push_back(ColumnPoints(WidthForNumbers(printed.sheet, column)));
  }
  const std::vector<double>& heights = printed.heights;
  const double repeated_width = Sum(widths, 1, page.repeated.last_column);
  const double repeated_height = page.repeated.last_row > 0
                                     ? Sum(heights, page.repeated.first_row, page.repeated.last_row)
                                     : 0;

  // Each page holds what falls between its breaks, so the spreadsheet program adds none.
  const std::vector<int> across = PageStarts(page.column_breaks, printed.sheet.columns());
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

TEST(PageBreaks, KeepTheSamplesRankingsWhole) {
  for (const char* name : kSamples) {
    SCOPED_TRACE(name);
    const Sample sample = LoadSample(name);
    const SchoolReport report = *BuildSchoolReport(sample.journal, sample.lists);
    const SchoolLayout one_list =
        report.IsOfOneSchool() ? SchoolLayout::kOneList : SchoolLayout::kOneListOfSchools;
    ExpectWholeOnPages(
        SchoolReportSheet(BuildClassRanking(report).cells, {SchoolLayout::kClassRanking}));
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

}  // namespace
}  // namespace keron
