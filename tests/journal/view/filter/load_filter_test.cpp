/*
 * Checks which records LoadFilter lets through and when it reports that a request was not fully
 * met. Each row starts from criteria that pass the sample record, changes one thing and names a
 * Verdict. The filter is called with a record and the text of a teacher code, and is_complete is
 * asked afterwards, since it depends on the records seen. The second test passes codes that are
 * empty or cut short.
 */
#include "journal/view/filter/load_filter.h"

#include "support/samples.h"

namespace keron {
namespace {

// A verdict stands for two results: whether the record passes, and whether is_complete then holds.
// Only kPasses expects both, so a filter that has let nothing through counts as incomplete.
enum Verdict { kPasses, kPassesAndWarns, kDropped };

// The name and kind lists stay empty, and an empty list restricts nothing.
FilterCriteria Defaults() {
  return {.classes = {1, 11}, .dates = {{2015, 1, 1}, SampleToday()}, .years = {0, 60}};
}

TEST(LoadFilter, EachCriterionPassesWarnsOrDrops) {
  using C = FilterCriteria;
  using Change = void (*)(C & criteria, Record & record);
  const std::pair<Change, Verdict> cases[] = {
      {[](C&, Record&) {}, kPasses},
      {[](C& c, Record&) {
         c.classes = {5, 5};
       },
       kPasses},
      {[](C& c, Record&) { c.classes.from = 6; }, kDropped},
      {[](C& c, Record&) { c.classes.to = 4; }, kDropped},
      {[](C& c, Record&) {
         // The letter Б is never met, yet this gives no warning, unlike an unmet subject or
         // category below.
         c.letters << "А"
                   << "Б";
       },
       kPasses},
      {[](C& c, Record&) { c.letters << ""; }, kDropped},
      {[](C& c, Record&) {
         // A value listed twice is satisfied by one record.
         c.subjects << "Алгебра"
                    << "Алгебра";
       },
       kPasses},
      {[](C& c, Record&) {
         // Хімія is asked for but never met, so the record passes and the filter stays incomplete.
         c.subjects << "Алгебра"
                    << "Хімія";
       },
       kPassesAndWarns},
      {[](C& c, Record&) { c.subjects << "Хімія"; }, kDropped},
      {[](C& c, Record&) { c.kinds << "Річний"; }, kDropped},
      {[](C& c, Record& r) { c.kinds << "Річний", r.kind = "Семестровий"; }, kPasses},
      {[](C& c, Record& r) { c.teachers << r.teacher; }, kPasses},
      {[](C& c, Record&) { c.teachers << "Ткач І.Б."; }, kDropped},
      {[](C& c, Record& r) {
         c.dates = {r.date, r.date};
       },
       kPasses},
      {[](C& c, Record& r) { c.dates.from = r.date.addDays(1); }, kDropped},
      {[](C& c, Record& r) { c.dates.to = r.date.addDays(-1); }, kDropped},
      {[](C& c, Record&) {
         c.years = {55, 55};
       },
       kPasses},
      {[](C& c, Record&) { c.years.to = 54; }, kDropped},
      {[](C& c, Record&) { c.years.to = 50; }, kPasses},
      {[](C& c, Record&) {
         // The teacher has 55 years. The range 0 to 50 lets him pass as if there were no limit,
         // but 1 to 50 and 0 to 54 do not.
         c.years = {1, 50};
       },
       kDropped},
      {[](C& c, Record&) { c.categories << "вища"; }, kPasses},
      {[](C& c, Record&) {
         c.categories << "нема"
                      << "вища";
       },
       kPassesAndWarns},
      {[](C& c, Record&) { c.categories << "перша"; }, kDropped},
      {[](C& c, Record&) { c.pin = "9040"; }, kPasses},
      {[](C& c, Record&) { c.pin = "904"; }, kDropped},
      {[](C& c, Record& r) { c.pin = "0000", r.teacher_code = {}; }, kPasses},
  };
  int row = 0;
  for (const auto& [change, verdict] : cases) {
    SCOPED_TRACE(row++);
    C criteria = Defaults();
    Record record = RecordWithMarks({});
    // The letter after the digits holds the years, counted from A as 0: x is 55 places further on
    // in ASCII. The last letter gives the category, here вища.
    record.teacher_code = TeacherCode::FromText("09040xв");  // 55 years.
    change(criteria, record);

    LoadFilter filter(criteria);
    EXPECT_EQ(filter(record, record.teacher_code.text()), verdict != kDropped);
    EXPECT_EQ(filter.is_complete(), verdict == kPasses);
  }
}

// The default code stands in only for the characters that a code lacks.
TEST(LoadFilter, TestsAnEmptyOrShortCodeByWhatItHolds) {
  using C = FilterCriteria;
  // An empty code counts as 0 years and вища, while 09581, which lacks only its letters, counts as
  // 0 years and нема. The PIN skips the first digit, so 09581 matches 9581, and the four-digit
  // 0958 matches neither 0958 nor 0000.
  const struct {
    const char* code;
    void (*change)(C& criteria);
    Verdict verdict;
  } cases[] = {
      {"", [](C& c) { c.categories << "вища"; }, kPasses},
      {"", [](C& c) { c.pin = "0000"; }, kDropped},
      {"", [](C& c) { c.years.to = 0; }, kPasses},
      {"0958", [](C& c) { c.pin = "0000"; }, kDropped},
      {"0958", [](C& c) { c.pin = "0958"; }, kDropped},
      {"09581", [](C& c) { c.pin = "9581"; }, kPasses},
      {"09581", [](C& c) { c.categories << "нема"; }, kPasses},
      {"09581", [](C& c) { c.categories << "вища"; }, kDropped},
      {"09581", [](C& c) { c.years.from = 1; }, kDropped},
      {"09581C", [](C& c) { c.years.from = c.years.to = 2; }, kPasses},
  };
  int row = 0;
  for (const auto& [code, change, verdict] : cases) {
    SCOPED_TRACE(row++);
    C criteria = Defaults();
    change(criteria);
    LoadFilter filter(criteria);
    EXPECT_EQ(filter(RecordWithMarks({}), code), verdict != kDropped);
    EXPECT_EQ(filter.is_complete(), verdict == kPasses);
  }
}

}  // namespace
}  // namespace keron
