/*
 * Builds sheets from sample school reports and checks how the cells look: fills, fonts, rotation,
 * widths, merges and a few texts. Each test takes the same path, from a sample to a report,
 * through a table builder to SchoolReportSheet, and then asks the sheet for cells by address. The
 * layout option must suit the table that is passed. Table and sheet are built afresh in each test,
 * so nothing carries over between tests.
 */
#include "export/excel/school_sheet.h"

#include "reports/school/class_indicators.h"
#include "reports/school/school_tables.h"
#include "support/samples.h"

namespace keron {
namespace {

using testing::IsSupersetOf;

// The result of BuildSchoolReport is dereferenced unchecked, so the named sample must yield a
// report.
SchoolReport SampleReport(const QString& name) {
  const Sample sample = LoadSample(name);
  return *BuildSchoolReport(sample.journal, sample.lists);
}

void ExpectFills(const Sheet& sheet, const std::map<QString, fill::Color>& fills) {
  for (const auto& [address, color] : fills) {
    // The address goes into the failure message, because the loop would otherwise not tell which
    // cell differs.
    EXPECT_EQ(sheet.At(address).format.fill, color) << address;
  }
}

TEST(SchoolSheet, SetsOffTheClassesAndTurnsTheSubjectsButForTheMarks) {
  const SchoolReport report = SampleReport(kOneSchool);
  const Sheet sheet = SchoolReportSheet(BuildAveragesTable(report).cells, {});
  // Row 17 is blank, row 18 begins class 5-Б, and row 44 holds the last pupil.
  ExpectFills(sheet, {{"G6", fill::kPaleGreen},
                      {"G7", fill::kTan},
                      {"G8", fill::kCream},
                      {"B17", fill::kCream},
                      {"D18", fill::kTan},
                      {"B44", fill::kPaleGreen},
                      {"C44", fill::kTan},
                      {"C45", fill::kCream}});
  EXPECT_EQ(sheet.At("B18").format.font.size, 14);
  EXPECT_FALSE(sheet.At("C5").format.rotated);
  EXPECT_TRUE(sheet.At("D5").format.rotated);
  // The same column D is read from a marks table, where its heading must stay upright although it
  // is turned among the averages.
  const Sheet marks = SchoolReportSheet(BuildMarksTable(report), {SchoolLayout::kMarks});
  EXPECT_FALSE(marks.At("D5").format.rotated);

  EXPECT_EQ(sheet.ColumnWidth(kA), 3);
  const Sheet with_codes =
      SchoolReportSheet(BuildAveragesTable(SampleReport(kTwoSchools)).cells, {});
  EXPECT_GT(with_codes.ColumnWidth(kA), 4);
}

TEST(SchoolSheet, MergesThePupilsOfOneLevel) {
  const Sheet by_class = SchoolReportSheet(BuildClassRanking(SampleReport(kOneSchool)).cells,
                                           {SchoolLayout::kClassRanking});
  // A merge spans the rows of one level within a class. Row 13 lies alone between D11:D12 and
  // D14:D16, so it has nothing to merge with.
  EXPECT_THAT(by_class.MergeAddresses(), IsSupersetOf({"D8:D10", "D11:D12", "D14:D16"}));
  ExpectFills(by_class, {{"H7", fill::kGray},
                         {"C8", fill::kGray},
                         {"H10", fill::kBrightGreen},
                         {"D11", fill::kPaleYellow},
                         {"D13", fill::kTurquoise},
                         {"H16", fill::kOrange},
                         {"H17", fill::kCream}});

  const Sheet one_list = SchoolReportSheet(BuildOneListRanking(SampleReport(kTwoSchools)).cells,
                                           {SchoolLayout::kOneListOfSchools});
  EXPECT_THAT(one_list.MergeAddresses(), testing::SizeIs(kLevelCount));
  EXPECT_THAT(one_list.MergeAddresses(), IsSupersetOf({"F7:F17"}));
  EXPECT_EQ(one_list.At("F5").text, "ЯП (%)");
}

TEST(SchoolSheet, NumbersTheIndicatorsAndNamesTheRatingOnceItIsThere) {
  ClassIndicators indicators(SampleReport(kOneSchool));
  const Sheet plain = SchoolReportSheet(indicators.ToTable(), {SchoolLayout::kIndicators});
  // The three texts are joined: "1" from row 7, "10" from row 16 and nothing from row 17 make
  // "110".
  EXPECT_EQ(plain.At("A7").text + plain.At("A16").text + plain.At("A17").text, "110");
  EXPECT_EQ(plain.At("B5").text, "Класи  -->");

  // Rating changes the indicators themselves, so the plain sheet has to be taken before this call.
  // Afterwards row 17 holds number 11 and the name of the rating.
  indicators.RateClasses();
  const Sheet rated = SchoolReportSheet(indicators.ToTable(), {SchoolLayout::kIndicators});
  EXPECT_THAT(rated.MergeAddresses(), testing::UnorderedElementsAre("A5:A6", "B5:B6", "B17:C17"));
  EXPECT_EQ(rated.At("A17").text + rated.At("B17").text, "11Рейтинг");
}

TEST(SchoolSheet, TintsTheHeadingOfTheChosenKindOfControl) {
  // The kind is given twice, to the table builder and to the sheet options, and the two must
  // agree.
  const Sheet sheet = SchoolReportSheet(BuildControlTypeTable(SampleReport(kOneSchool), 1),
                                        {.layout = SchoolLayout::kControlTypes, .chosen_kind = 1});
  ExpectFills(sheet, {{"E5", fill::kCream},
                      {"E6", fill::kPaleCyan},
                      {"G5", fill::kLavender},
                      {"M45", fill::kPaleCyan},
                      {"M46", fill::kCream}});
}

}  // namespace
}  // namespace keron
