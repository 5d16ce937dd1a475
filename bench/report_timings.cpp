/*
 * Drives the report windows through their buttons, menus, tabs and lists, and times each measured
 * step until the table that shows its result is painted. The public functions reopen the program
 * first, so none starts from a window that an earlier one left. Modal reports go through InReport,
 * which runs the work while the report is open and hands back its time; the other windows are
 * looked up from the main window and stay open. Timed sorts, views and tab changes go through
 * TimeChange, which also fails the run if the table looks the same afterwards.
 */
#include "report_timings.h"

#include <QTabBar>

#include "journal_timings.h"
#include "methodical/methodical_forms_window.h"
#include "reports/class/class_report_window.h"
#include "reports/pupil/pupil_report_window.h"
#include "stopwatch.h"

namespace keron {
namespace {

constexpr const char* kSchoolReport = "Табель успішності школи";
constexpr const char* kTeacherReport = "Рейтинг пед.діяльності";

// The values are the indices passed to the report's tab bar, so their order has to follow the
// order of its tabs.
enum SchoolTab { kProgressTab, kWorksTab, kMarksTab, kIndicatorsTab, kControlTypesTab };

using Work = std::function<double(QWidget& window)>;

int RowsShown(const QWidget& window) { return Find<Grid>(window)->shape().rows; }

// Opens a modal report by its toolbar button, and closes it after the work.
double InReport(const School& school, const QString& button, const Work& work) {
  double time = 0;
  ModalAnswers answers;
  // The work has to be registered before the click. The report runs its own event loop in exec(),
  // so the click comes back after the report is closed, and `time` is set by then.
  answers.Expect([&](QWidget& report) {
    time = work(report);
    report.close();
  });
  Click(school.window(), button);
  return time;
}

double TimeModalReport(School& school, const QString& button, int rows) {
  school.Reopen();
  // Started before the click, so the figure covers gathering the report's data and building its
  // window as well as the first painting. Closing the report comes after the time is taken.
  Stopwatch stopwatch;
  return InReport(school, button, [&](QWidget& report) {
    EXPECT_GE(RowsShown(report), rows);
    return stopwatch.UntilPainted(report);
  });
}

// Enough to tell one table that the window shows from another: its size and its first rows.
QStringList Fingerprint(const QWidget& window) {
  const Grid& grid = *Find<Grid>(window);
  // The height notices rows that come or go; the texts notice a new order. A table of 990 rows and
  // 10 columns gives 1 + 20 * 10 = 201 strings. A change that keeps the height and begins below
  // the twentieth row would pass unnoticed.
  QStringList texts = {QString::number(grid.ContentSize().height())};
  for (int row = 0; row < std::min(grid.shape().rows, 20); ++row) {
    for (int column = 0; column < grid.shape().columns; ++column) texts << grid.Text(column, row);
  }
  return texts;
}

// Of a command that has to change the table.
double TimeChange(const QWidget& window, const std::function<void()>& command) {
  // Both fingerprints are taken outside the timed part, so reading the cells does not add to the
  // figure.
  const QStringList before = Fingerprint(window);
  const double time = Time(window, command);
  EXPECT_TRUE(Fingerprint(window) != before) << "The table has stayed as it was";
  return time;
}

double TimeClick(const QWidget& window, const QString& button) {
  return TimeChange(window, [&] { Click(window, button); });
}

double TimeCommand(const QWidget& window, const QString& item) {
  return TimeChange(window, [&] { ChooseMenuItem(window, "Команди", item); });
}

double TimeTab(const QWidget& window, int tab) {
  // The tab bar does nothing when told to open the tab that is already current, so `tab` has to be
  // another one for the table to change.
  return TimeChange(window, [&] { Find<QTabBar>(window)->setCurrentIndex(tab); });
}

QWidget& OpenForms(School& school) {
  school.Reopen();
  Click(school.window(), "Методичні форми");
  // The reference holds until the program is reopened or the forms are asked for again, since
  // Application deletes the old window then.
  return *Find<MethodicalFormsWindow>(school.window());
}

}  // namespace

double TimeSchoolReport(School& school) {
  return TimeModalReport(school, kSchoolReport, School::kPupils);
}

double TimeSlowestSchoolTab(School& school) {
  school.Reopen();
  return InReport(school, kSchoolReport, [](QWidget& report) {
    // A braced list is evaluated from left to right, unlike the arguments of a function, so the
    // tabs open in the written order, each from the one before it.
    return std::max({TimeTab(report, kWorksTab), TimeTab(report, kMarksTab),
                     TimeTab(report, kIndicatorsTab), TimeTab(report, kControlTypesTab)});
  });
}

double TimeSlowestSchoolSort(School& school) {
  school.Reopen();
  return InReport(school, kSchoolReport, [](QWidget& report) {
    const double by_class = TimeClick(report, "За середнім балом, покласно");
    const double one_list = TimeClick(report, "За середнім балом, одним списком");
    // The third sorting button is pressed on the control types tab. Going there is a step of its
    // own, and its time is dropped.
    TimeTab(report, kControlTypesTab);
    return std::max({by_class, one_list, TimeClick(report, "Тематичний")});
  });
}

double TimeSchoolRating(School& school) {
  school.Reopen();
  return InReport(school, kSchoolReport, [](QWidget& report) {
    TimeTab(report, kIndicatorsTab);
    return TimeCommand(report, "Загальний рейтинг");
  });
}

double TimeSlowestSchoolExport(School& school) {
  school.Reopen();
  return InReport(school, kSchoolReport, [&](QWidget& report) {
    QTabBar& tabs = *Find<QTabBar>(report);
    double slowest = 0;
    for (int tab = 0; tab < tabs.count(); ++tab) {
      // The tab is changed before the export is timed, and RowsShown then counts the rows of that
      // tab, which TimeExport is given along with the command.
      tabs.setCurrentIndex(tab);
      const auto command = [&] { ChooseMenuItem(report, "Команди", " Експорт у MS EXCEL"); };
      slowest = std::max(slowest, TimeExport(school, RowsShown(report), command));
    }
    return slowest;
  });
}

double TimeTeacherReport(School& school) {
  return TimeModalReport(school, kTeacherReport, School::kTeachers);
}

double TimeTeacherSort(School& school) {
  school.Reopen();
  return InReport(school, kTeacherReport,
                  [](QWidget& report) { return TimeClick(report, "середній бал"); });
}

double TimeTeacherRating(School& school) {
  school.Reopen();
  return InReport(school, kTeacherReport,
                  [](QWidget& report) { return TimeCommand(report, "Рейтинг"); });
}

double TimeClassReport(School& school) {
  school.Reopen();
  // The class report is asked for with the card's course and the document's current record, so a
  // record is selected first, and before the stopwatch starts.
  school.SelectRecord(school.records());
  Stopwatch stopwatch;
  Click(school.window(), "Табель успішності класу");
  const QWidget& report = *Find<ClassReportWindow>(school.window());
  EXPECT_GE(RowsShown(report), School::kPupilsInClass);
  return stopwatch.UntilPainted(report);
}

double TimePupilReport(School& school) {
  school.Reopen();
  Stopwatch stopwatch;
  Click(school.window(), "Табель успішності учня");
  const QWidget& report = *Find<PupilReportWindow>(school.window());
  const double opening = stopwatch.UntilPainted(report);

  // The class, letter and pupil come from a record of the journal itself, so the lists have them.
  // Picking the class and the letter is left out of the figure, which adds up the opening and the
  // choice of the pupil.
  const Record& record = school.journal().front();
  Pick(report, "Клас", record.class_key.NumberText());
  Pick(report, "Літера", record.class_key.letter);
  return opening + TimeChange(report, [&] { Pick(report, "Учень", record.marks.front().pupil); });
}

double TimeForms(School& school) {
  school.Reopen();
  Stopwatch stopwatch;
  Click(school.window(), "Методичні форми");
  const QWidget& forms = *Find<MethodicalFormsWindow>(school.window());
  EXPECT_GE(RowsShown(forms), school.records());
  return stopwatch.UntilPainted(forms);
}

double TimeSlowestFormsSort(School& school) {
  const QWidget& forms = OpenForms(school);
  // Brings in the sorting buttons and is not timed. Each sort then starts from the order that the
  // previous one left, so two neighbours in this list have to order the first rows differently or
  // TimeChange fails.
  ChooseMenuItem(forms, "Команди", "Упорядкування");
  double slowest = 0;
  for (const QString column : {"Клас", "Предмет", "Учитель", "Участь", "CБ", "12"}) {
    slowest = std::max(slowest, TimeClick(forms, "Упорядкувати: " + column));
  }
  return slowest;
}

double TimeSlowestFormsView(School& school) {
  const QWidget& forms = OpenForms(school);
  // The order matters here too: each view is reached from the one before it and has to differ from
  // it, which is why the return to absolute data comes after the views that leave it.
  return std::max({TimeClick(forms, "Повна інформація"), TimeCommand(forms, "Дані у відсотках"),
                   TimeCommand(forms, "Зведена форма"), TimeClick(forms, "Контроль і зміст"),
                   TimeCommand(forms, "Абсолютні дані")});
}

double TimeNamesByRecord(School& school) {
  return TimeCommand(OpenForms(school), "Списки за шкалою");
}

// With every repetition of a name, and then without.
double TimeSlowestNamesByMark(School& school) {
  const QWidget& forms = OpenForms(school);
  ChooseMenuItem(forms, "Команди", "Списки за шкалою");
  // One button pressed twice: the second press has to change the table again, so the two figures
  // belong to its two states.
  return std::max({TimeClick(forms, "Списки за всіма моніторингами"),
                   TimeClick(forms, "Списки за всіма моніторингами")});
}

double TimeFormsScrolling(School& school) {
  const QWidget& forms = OpenForms(school);
  double slowest = TimeScrolling(forms);
  // Changing the view is not timed. TimeScrolling starts a new stopwatch for each leap, and that
  // first lets the program finish the work which the change left behind.
  Click(forms, "Повна інформація");
  slowest = std::max(slowest, TimeScrolling(forms));
  for (const QString view : {"Дані у відсотках", "Зведена форма", "Списки за шкалою"}) {
    ChooseMenuItem(forms, "Команди", view);
    slowest = std::max(slowest, TimeScrolling(forms));
  }
  return slowest;
}

}  // namespace keron
