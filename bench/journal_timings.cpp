/*
 * Drives the program's windows as a user would and times single actions in milliseconds. Most
 * functions first bring the School to a known state with Restart or Reopen, off the clock, then
 * time one action and check its outcome, so that a quick but wrong result does not pass for a good
 * time. The checks are expectations, which do not throw: the caller has to ask
 * testing::Test::HasFailure before it uses a figure.
 */
#include "journal_timings.h"

#include <QFile>

#include "journal/data/journal_view.h"
#include "journal/view/pictures/notice_board.h"
#include "stopwatch.h"

namespace keron {
namespace {

QString ListText(const School& school, JournalColumn column, int row) {
  return school.list().Text(static_cast<int>(column), row);
}

double TimeMenuItem(const School& school, const QString& menu, const QString& item) {
  return Time(school.window(), [&] { school.Choose(menu, item); });
}

double TimeOpenCommand(const School& school, int expected_records) {
  const double time = TimeOpenThroughDialog(school.window(), school.Path(kSampleJournal));
  EXPECT_EQ(school.RecordCount(), expected_records);
  return time;
}

}  // namespace

double TimeOpenThroughDialog(const QWidget& window, const QString& path) {
  // A user takes at least that long to choose the file: by then the dialog has listed its folder,
  // and a program that has just started has settled.
  constexpr std::chrono::milliseconds kChoosing(500);

  // Empty until the dialog's handler starts it, after the pause for choosing. It is declared out
  // here because it is read after the dialog has gone.
  std::optional<Stopwatch> stopwatch;
  {
    ModalAnswers answers;
    answers.Expect([&](QWidget& dialog) {
      WaitFor(kChoosing);
      stopwatch.emplace();
      ChooseFiles(dialog, {path});
    });
    ChooseMenuItem(window, "Файл", "Відкрити");
  }
  // If the dialog never came up, value() throws instead of giving a false time.
  return stopwatch.value().UntilPainted(window);
}

double TimePlainRead(School& school) {
  // Allocated before the clock starts, and left unfilled because the reads overwrite it.
  QByteArray buffer(256 * 1024, Qt::Uninitialized);
  const Stopwatch stopwatch;
  QFile file(school.Path(kSampleJournal));
  // Unbuffered, so that the bytes do not pass through a buffer of Qt's on their way.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
  while (file.read(buffer.data(), buffer.size()) > 0) {
  }
  // The loop ends on an error (-1) as well as at the end of the file (0); the position tells the
  // two apart.
  EXPECT_EQ(file.pos(), file.size());
  return stopwatch.Milliseconds();
}

double TimeOpen(School& school) {
  school.Restart();
  return TimeOpenCommand(school, school.records());
}

double TimeFilteredOpen(School& school) {
  school.Restart();
  Click(school.window(), "включити фільтр");
  school.Choose("Налаштування", "Фільтр");
  Pick(school.window(), "Клас до", " 6");
  // Must keep to the same bound as the class picked in the window, as it gives the number of
  // records expected.
  const auto is_wanted = [](const Record& record) { return record.class_key.number <= 6; };
  return TimeOpenCommand(school, std::ranges::count_if(school.journal(), is_wanted));
}

double TimeCommit(School& school) {
  return TimeCommit(school, [] {});
}

// Commits a record that copies the class, subject, teacher and kind of the journal's first one.
// Only `on_start` and the click on OK are on the clock, so `on_start` should cost next to nothing.
double TimeCommit(School& school, const std::function<void()>& on_start) {
  school.Reopen();
  const Record& like = school.journal().front();
  school.Choose("Правка", "Редагувати запис");
  // The school is picked only where there are several to choose from.
  if (school.schools() > 1) Pick(school.card(), "Школа", like.school);
  // The last string holds one mark, an 8, for each pupil of the class.
  school.FillCard({like.class_key.NumberText(), like.class_key.letter, like.subject, like.teacher,
                   like.kind, QString(School::kPupilsInClass, '8')});
  const double time = Time(school.window(), [&] {
    on_start();
    Click(school.card(), "OK");
  });
  EXPECT_EQ(school.RecordCount(), school.records() + 1);
  return time;
}

// The first record, so that all the others have to move.
double TimeDelete(School& school) {
  school.Reopen();
  school.SelectRecord(1);
  const double time = TimeMenuItem(school, "Правка", "Вилучити запис");
  EXPECT_EQ(school.RecordCount(), school.records() - 1);
  return time;
}

double TimeSelect(School& school) {
  school.Reopen();
  // Counts from 0, as journal() does, while SelectRecord counts from 1: with 10,000 records the
  // index is 5000 and the record selected is number 5001.
  const int index = school.records() / 2;
  const double time = Time(school.window(), [&] { school.SelectRecord(index + 1); });
  EXPECT_EQ(school.card().Contents(), school.journal()[index]);
  return time;
}

double TimeListScrolling(School& school) {
  school.Reopen();
  return TimeScrolling(school.window());
}

double TimeDateSort(School& school) {
  school.Reopen();
  const double time = TimeMenuItem(school, "Правка", "Упорядкувати за датою");
  // The first row must now show the earliest date, which is found separately in the journal's own
  // data.
  EXPECT_EQ(ListText(school, JournalColumn::kDate, JournalView::kFirstRecordRow),
            JournalDateText(std::ranges::min(school.journal(), {}, &Record::date).date));
  return time;
}

double TimeAverages(School& school) {
  school.Reopen();
  const double time = Time(school.window(), [&] { Click(school.window(), "Середні показники"); });
  EXPECT_NE(ListText(school, JournalColumn::kAverage, JournalView::kTotalsRow), "");
  return time;
}

double TimeSlowestTopic(School& school) {
  school.Restart();
  NoticeBoard& board = *Find<NoticeBoard>(school.window());
  double slowest = 0;
  for (const QString& topic : Topics()) {
    // The slowest topic and not their sum, since a user waits for one at a time.
    slowest = std::max(slowest, Time(board, [&] { board.ShowTopic(topic); }));
  }
  return slowest;
}

double TimeJournalExport(School& school) {
  school.Reopen();
  return TimeExport(school, school.records(),
                    [&] { school.Choose("Обробка", "Експорт  в  MS  EXCEL"); });
}

double TimeExport(const School& school, int rows, const std::function<void()>& command) {
  // Taken before the command, so that exactly one new workbook can be told from those of earlier
  // runs.
  const qsizetype exported = school.exporter().opened().size();
  const Stopwatch stopwatch;
  command();
  // The clock stops when the command returns, not at a painted window; the workbook is expected to
  // be there by then.
  const double time = stopwatch.Milliseconds();
  EXPECT_EQ(school.exporter().opened().size(), exported + 1);
  EXPECT_GE(school.exporter().LastCells().rows(), rows);
  return time;
}

}  // namespace keron
