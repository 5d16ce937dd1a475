/*
 * Compares the journal's display table with expected texts, and checks the texts offered for
 * measuring column widths and the tidying of names. The table tests wrap a journal in a
 * JournalView with optional totals and a formula, then read its cells. The width tests share one
 * chain: JournalValues sums up a journal, and WidestCandidates picks from it the texts to measure.
 * One holds those texts against the real cells, the other compares the values JournalDocument
 * maintains with a fresh count after each change.
 */
#include "journal/data/journal_view.h"

#include "journal/data/journal_document.h"
#include "journal/data/names.h"
#include "support/samples.h"

namespace keron {
namespace {

TEST(JournalView, ShowsTheSamplesPlainAveragedAndSorted) {
  for (const char* name : kSamples) {
    Sample sample = LoadSample(name);
    Journal& journal = sample.journal;
    // The lambda refers to the journal without copying it, so a table made after SortByDate shows
    // the new order. The sort comes last because the first two comparisons need the order of the
    // file.
    const auto table = [&](std::optional<Indicators> totals) {
      return BuildJournalDisplayTable(JournalView(journal, totals, sample.lists.Formula()));
    };
    EXPECT_TRUE(SameCells(table({}), ExpectedTable(name, "journal")));
    EXPECT_TRUE(
        SameCells(table(CalcJournalAverages(journal)), ExpectedTable(name, "journal-averages")));
    SortByDate(journal);
    EXPECT_TRUE(SameCells(table({}), ExpectedTable(name, "journal-by-date")));
  }
}

// Builds the whole table with averages and joins cell 4 with cells 8 to 13 of one row. Empty cells
// still add their separator: the totals "0,00", six spaces, "0,0" mean that cells 8 to 12 are
// empty.
QString Figures(const Journal& journal, int row, FormulaKind formula) {
  const JournalView view(journal, CalcJournalAverages(journal), formula);
  const QStringList cells = BuildJournalDisplayTable(view).Row(row);
  return cells[4] + " " + cells.sliced(8, 6).join(' ');
}

TEST(JournalView, FiguresAtTheEdges) {
  // One pupil of 200 has no mark: 199 / 200 = 0,995 must show as 0,99, not as a full 1,00. The
  // average stays 12,00, so the missing mark does not pull it down.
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
  // The shares are given in tenths of a percent. For the upper levels 63 and 938 add up to 6,3 +
  // 93,8 = 100,1, which must still read 100; the weighted case keeps its decimal.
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
  late.marks = {
      {PupilName("Учень"), kNoMark}, {PupilName("Учениця"), 12}, {PupilName("Учень 3"), 1}};
  for (const Journal* journal : std::array<const Journal*, 2>{&sample, &long_journal}) {
    const JournalView view(*journal, std::nullopt, FormulaKind::kWeighted);
    // Each column needs at least one candidate, as the maximum of an empty range is undefined. The
    // lengths compared below are characters, not pixels.
    const std::vector<QStringList> candidates = view.WidestCandidates(JournalValues(*journal));
    for (int column = 0; column < JournalView::kListColumns; ++column) {
      const qsizetype longest = std::ranges::max(candidates[column], {}, &QString::size).size();
      for (int row = 0; row < view.rows(); ++row) {
        ASSERT_LE(view.Text(static_cast<JournalColumn>(column), row).size(), longest)
            << journal->size() << " records, column " << column << ", row " << row;
      }
    }
  }
}

// Each column's candidates as their widths go: all digits are equally wide.
std::vector<QStringList> CandidateShapes(const JournalView& view, const JournalValues& values) {
  // Digits become 0, so "12,50" and "98,71" count as one shape. Sorting and dropping duplicates
  // then makes lists equal that differ only in order, repetition or the digits chosen.
  std::vector<QStringList> shapes = view.WidestCandidates(values);
  for (QStringList& texts : shapes) {
    for (QString& text : texts) {
      for (QChar& character : text) {
        if (character.isDigit()) character = u'0';
      }
    }
    texts.sort();
    texts.removeDuplicates();
  }
  return shapes;
}

// The values that the document keeps up to date, record by record, are those of a count of its
// whole journal, also when a change takes away the last record of a value.
TEST(JournalValues, FollowEveryChangeOfTheJournal) {
  const Journal sample = LoadSample(kTwoSchools).journal;
  Journal journal;
  for (int copy = 0; copy < 60; ++copy) journal.insert(journal.end(), sample.begin(), sample.end());
  JournalDocument document;
  document.Open(journal);

  Record stranger = sample.front();
  stranger.school = "KX-99";
  stranger.teacher = "Найдовше-Прізвище Вчителя";
  stranger.kind = "Міський";
  stranger.class_key = {11, "В", "8"};
  for (PupilMark& entry : stranger.marks) entry.mark = 12;
  Record regraded = sample[3];
  for (PupilMark& entry : regraded.marks) entry.mark = 1;
  // Worked out at each call, because the steps below lengthen and shorten the journal.
  const auto last = [&] { return JournalRow(static_cast<int>(document.journal().size()) - 1); };
  const auto remove = [&](JournalRow row) {
    document.Select(row);
    document.RemoveCurrent();
  };

  // The steps run in this order on one document, each starting from what the last one left. The
  // first adds the stranger at the end, and the three updates rewrite that same record, so after
  // the regrading no record holds the stranger's values.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a record of new values added", [&] { document.Store(stranger, kEntryRow); }},
      {"updated to the values of others", [&] { document.Store(sample[1], last()); }},
      {"updated back", [&] { document.Store(stranger, last()); }},
      {"updated in place", [&] { document.Store(regraded, last()); }},
      {"the only record of its values deleted",
       [&] {
         // The stranger is again the one holder of its values, so removing it must make them
         // disappear.
         document.Store(stranger, kEntryRow);
         remove(last());
       }},
      {"a record of many deleted", [&] { remove(0); }},
      {"received anew", [&] { document.Receive(stranger); }},
      {"received over the same monitoring", [&] { document.Receive(regraded); }},
      {"sorted", [&] { document.SortByDate(); }},
      {"all deleted",
       [&] {
         while (!document.journal().empty()) remove(0);
       }},
      {"cleared, and one added",
       [&] {
         document.ClearJournal();
         document.Store(stranger, kEntryRow);
       }},
  };
  for (const auto& [change, make] : changes) {
    make();
    const JournalView view(document.journal(), std::nullopt, FormulaKind::kWeighted);
    EXPECT_EQ(CandidateShapes(view, document.values()),
              CandidateShapes(view, JournalValues(document.journal())))
        << change;
  }
}

TEST(Names, AreTidiedAndShortened) {
  EXPECT_EQ(NormalizeName("Жук  Уляна "), "Жук Уляна");
  // A leading space is not trimmed like the others: the whole name turns into "0".
  EXPECT_EQ(NormalizeName(" Жук"), "0");

  // A long single word is cut, but not at a fixed length: "Математ" has seven letters and "Інформ"
  // six, where the seventh would be a vowel.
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
