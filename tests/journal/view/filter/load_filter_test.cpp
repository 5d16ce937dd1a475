#include "journal/view/filter/load_filter.h"

#include "support/samples.h"

namespace keron {
namespace {

enum Verdict { kPasses, kPassesAndWarns, kDropped };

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
         c.letters << "А"
                   << "Б";
       },
       kPasses},
      {[](C& c, Record&) { c.letters << ""; }, kDropped},
      {[](C& c, Record&) {
         c.subjects << "Алгебра"
                    << "Алгебра";
       },
       kPasses},
      {[](C& c, Record&) {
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
    C criteria{.classes = {1, 11}, .dates = {{2015, 1, 1}, SampleToday()}, .years = {0, 60}};
    Record record = RecordWithMarks({});
    record.teacher_code = TeacherCode::FromText("09040xв");  // 55 years.
    change(criteria, record);

    LoadFilter filter(criteria);
    EXPECT_EQ(filter(record), verdict != kDropped);
    EXPECT_EQ(filter.is_complete(), verdict == kPasses);
  }
}

}  // namespace
}  // namespace keron
