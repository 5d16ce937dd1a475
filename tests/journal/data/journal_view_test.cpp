#include "journal/data/journal_view.h"

#include "journal/data/names.h"
#include "support/samples.h"

namespace keron {
namespace {

TEST(JournalView, ShowsTheSamplesPlainAveragedAndSorted) {
  for (const char* name : kSamples) {
    auto [journal, lists] = LoadSample(name);
    const auto table = [&](std::optional<Indicators> totals) {
      return BuildJournalDisplayTable(JournalView(journal, totals, lists.Formula()));
    };
    EXPECT_TRUE(SameCells(table({}), ExpectedTable(name, "journal")));
    EXPECT_TRUE(
        SameCells(table(CalcJournalAverages(journal)), ExpectedTable(name, "journal-averages")));
    SortByDate(journal);
    EXPECT_TRUE(SameCells(table({}), ExpectedTable(name, "journal-by-date")));
  }
}

QString Figures(const Journal& journal, int row, FormulaKind formula) {
  const JournalView view(journal, CalcJournalAverages(journal), formula);
  const QStringList cells = BuildJournalDisplayTable(view).Row(row);
  return cells[4] + " " + cells.sliced(8, 6).join(' ');
}

TEST(JournalView, FiguresAtTheEdges) {
  std::vector<int> nearly_all(200, 12);
  nearly_all[0] = kNoMark;
  const struct {
    std::vector<int> marks;
    FormulaKind formula;
    const char* record;
    const char* totals;
  } cases[] = {
      {{0, 0}, FormulaKind::kWeighted, "0,00 0,00 0 0 0 0 0,0", "0,00      0,0"},
      {{}, FormulaKind::kWeighted, "0,00 0,00 0 0 0 0 0,0", "0,00      0,0"},
      {nearly_all, FormulaKind::kWeighted, "0,99 12,00 0,0 0,0 0,0 100 100",
       "0,99 12,00 0,0 0,0 0,0 100,0 100"},
      // The quality comes from the rounded shares: 66,6 and not 66,7.
      {{12, 9, 5},
       FormulaKind::kUpperLevels,
       "1,00 8,67 0,0 33,3 33,3 33,3 66,6",
       "1,00 8,67 0,0 33,3 33,3 33,3 66,6"},
  };
  for (const auto& [marks, formula, record, totals] : cases) {
    const Journal journal = {RecordWithMarks(marks)};
    EXPECT_EQ(Figures(journal, JournalView::kFirstRecordRow, formula), record);
    EXPECT_EQ(Figures(journal, JournalView::kTotalsRow, formula), totals);
  }
}

TEST(Quality, IsWholeOnlyFromAnExactHundred) {
  const auto quality = [](int sufficient, int high, FormulaKind formula) {
    const LevelShares shares = {
        {{}, {}, Fixed<1>::FromScaled(sufficient), Fixed<1>::FromScaled(high)}};
    return CalcQualityIndicator(shares, formula).ToText();
  };
  EXPECT_EQ(quality(1, 999, FormulaKind::kWeighted), "100,0");
  EXPECT_EQ(quality(63, 938, FormulaKind::kUpperLevels), "100");
}

// Also in a journal of many parts, whose longest teacher's name and widest figures come late.
TEST(JournalView, NoTextIsLongerThanItsColumnsCandidates) {
  const Journal sample = LoadSample(kTwoSchools).journal;
  Journal long_journal;
  for (int copy = 0; copy < 120; ++copy)
    long_journal.insert(long_journal.end(), sample.begin(), sample.end());
  // Not the last record, whose row is always measured.
  Record& late = long_journal[long_journal.size() - 10];
  late.teacher = "Найдовше-Прізвище Вчителя";
  late.marks = {{"Учень", kNoMark}, {"Учениця", 12}, {"Учень 3", 1}};
  for (const Journal* journal : std::array<const Journal*, 2>{&sample, &long_journal}) {
    const JournalView view(*journal, std::nullopt, FormulaKind::kWeighted);
    const std::vector<QStringList> candidates = view.WidestCandidates();
    for (int column = 0; column < JournalView::kListColumns; ++column) {
      const qsizetype longest = std::ranges::max(candidates[column], {}, &QString::size).size();
      for (int row = 0; row < view.rows(); ++row) {
        ASSERT_LE(view.Text(static_cast<JournalColumn>(column), row).size(), longest)
            << journal->size() << " records, column " << column << ", row " << row;
      }
    }
  }
}

TEST(Names, AreTidiedAndShortened) {
  EXPECT_EQ(NormalizeName("Жук  Уляна "), "Жук Уляна");
  EXPECT_EQ(NormalizeName(" Жук"), "0");

  const std::pair<const char*, const char*> subjects[] = {{"Алгебра", "Алгебра"},
                                                          {"Математика", "Математ"},
                                                          {"Інформатика", "Інформ"},
                                                          {"Музичне мистецтво", "Муз.мист"},
                                                          {"Людина і світ", "Люд.і світ"},
                                                          {"Я у світі", "Я у світі"},
                                                          {"Фізична культура", "Фіз.культ"},
                                                          {"Зарубіжна література", "Зар.літ"}};
  for (const auto& [name, shortened] : subjects) EXPECT_EQ(AbbreviateSubjectName(name), shortened);
}

}  // namespace
}  // namespace keron
