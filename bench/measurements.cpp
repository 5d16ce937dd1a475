/*
 * Lays down what the benchmark measures and how much each thing may take. Every row ties a printed
 * name to a function from the timing headers and, where there is one, to a limit; the functions
 * run later, when the benchmark goes through the rows. Two measurements made here set a time
 * against a plain read of the journal, which gives a figure that depends less on the machine than
 * milliseconds do.
 */
#include "measurements.h"

#include "fresh_process.h"
#include "journal_timings.h"
#include "network_timing.h"
#include "report_timings.h"

namespace keron {
namespace {

// In plain reads of the same file, each taken just before.
double OpenInPlainReads(School& school) {
  // Read anew for each run, so the yardstick and the open meet much the same conditions. A read of
  // 2 ms and an open of 30 ms give 15.
  const double plain_read = TimePlainRead(school);
  return TimeOpen(school) / plain_read;
}

double SchoolReportInPlainReads(School& school) {
  const double plain_read = TimePlainRead(school);
  return TimeSchoolReport(school) / plain_read;
}

}  // namespace

// The rows are printed in this order, and the names are what a part of a name on the command line
// is matched against, so renaming a row also changes how it is chosen.
std::vector<Measurement> Measurements() {
  using enum Growth;
  // Fields go by position: name, function, limit, growth, unit. A row without a limit that needs a
  // unit therefore has to write {} and the growth before it. A function in the limit's place means
  // that the row is held against that measurement. kExchangeSort marks the sorts whose time may
  // grow faster than the number of records; their limit still holds. TimeCommit has two overloads,
  // and the field's type picks the one that takes only a School.
  return {
      {"Start to the painted main window", TimeStartUp, 300},
      {"Peak memory with the school report", MeasurePeakMemory, 150, kLinear, "MB"},

      {"Journal: plain read of its file, for comparison", TimePlainRead},
      {"Journal: open", TimeOpen, 150},
      {"Journal: open, in plain reads of its file", OpenInPlainReads, {}, kLinear, "x"},
      {"Journal: filtered open (classes 1-6), against a plain one", TimeFilteredOpen, TimeOpen},
      {"Journal: commit a record", TimeCommit, 16},
      {"Journal: delete a record", TimeDelete, 16},
      {"Journal: select a record", TimeSelect, 16},
      {"Journal: scroll, slowest frame", TimeListScrolling, 16},
      {"Journal: sort by date", TimeDateSort, 100, kExchangeSort},
      {"Journal: averages", TimeAverages, 30},
      {"Journal: typeset a topic, slowest", TimeSlowestTopic, 2},
      {"Journal: export", TimeJournalExport, 2000},

      {"School report: open", TimeSchoolReport, 100},
      {"School report: open, in plain reads of the journal's file",
       SchoolReportInPlainReads,
       {},
       kLinear,
       "x"},
      {"School report: change tab, slowest", TimeSlowestSchoolTab, 50},
      {"School report: sort, slowest", TimeSlowestSchoolSort, 50},
      {"School report: rating", TimeSchoolRating, 50},
      {"School report: export, slowest tab", TimeSlowestSchoolExport, 1000},

      {"Teacher report: open", TimeTeacherReport, 100},
      {"Teacher report: sort", TimeTeacherSort, 16},
      {"Teacher report: rating", TimeTeacherRating, 16},

      {"Class report: open", TimeClassReport, 50},
      {"Pupil report: open and choose a pupil", TimePupilReport, 50},

      {"Methodical forms: open", TimeForms, 100},
      {"Methodical forms: sort, slowest", TimeSlowestFormsSort, 150, kExchangeSort},
      {"Methodical forms: change view, slowest", TimeSlowestFormsView, 150},
      {"Methodical forms: names by record", TimeNamesByRecord, 500},
      {"Methodical forms: names by mark", TimeSlowestNamesByMark, 500},
      {"Methodical forms: scroll, slowest frame", TimeFormsScrolling, 16},

      {"Network: 1,000 records from 30 senders, none lost", TimeReception, 2000},
  };
}

}  // namespace keron
