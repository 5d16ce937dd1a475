// Whatever happens to a file, the user keeps a working program.
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QTabBar>
#include <random>

#include "app/running_program.h"
#include "base/files.h"
#include "journal/card/teacher_preset.h"
#include "journal/data/lists_file.h"

namespace keron {
namespace {

constexpr const char* kListFile = "2025-26/School_KX-3.dbs";
constexpr const char* kPresetFile = "Uchitel.cfg";

// The files are mostly zeros, so the changes are aimed at the bytes that mean something.
QByteArray Mutated(QByteArray bytes, int changes, std::mt19937& random) {
  constexpr std::array<char, 8> kTelling = {0, 1, 13, ' ', '0', '/', '\x7f', '\xff'};
  while (changes > 0) {
    // Leaves room for the offset of up to 3 added below: in 100 bytes the place is at most 96, so
    // the change falls on 99 at the furthest.
    const qsizetype place = random() % (bytes.size() - 3);
    // A zero byte does not use up a change, so the loop can end only if there are other bytes
    // before the last three.
    if (bytes[place] == 0) continue;
    const qsizetype within_number = random() % 8 == 0 ? random() % 4 : 0;
    bytes[place + within_number] =
        random() % 2 ? kTelling[random() % kTelling.size()] : static_cast<char>(random());
    --changes;
  }
  // One time in four the tail goes too: 800 bytes lose 0 to 99. The file must have at least 8, or
  // the remainder is taken by zero.
  return random() % 4 == 0 ? bytes.chopped(random() % (bytes.size() / 8)) : bytes;
}

// Goes through a window as a thorough user would: every tab, every sort, every command.
class Explorer {
 public:
  Explorer() {
    // Queued, so that the handler runs after the timer's own event has ended. A handler that opens
    // another dialog stays in it, and the timer must go on ticking there for that dialog to be
    // answered.
    QObject::connect(
        &timer_, &QTimer::timeout, &timer_, [this] { AnswerActiveWindow(); }, Qt::QueuedConnection);
    timer_.start(1);
  }

  void OpenNext(const QString& path) { file_to_open_ = path; }
  int messages() const { return messages_; }

  // A window without tabs gets one pass. The commands run again after the radio buttons have been
  // clicked, with the last of the visible choices in force.
  void Explore(QWidget& window) {
    auto* tabs = window.findChild<QTabBar*>();
    for (int tab = 0; tab < (tabs ? tabs->count() : 1); ++tab) {
      if (tabs) tabs->setCurrentIndex(tab);
      RunCommands(window);
      for (QRadioButton* choice : window.findChildren<QRadioButton*>()) {
        if (choice->isVisible()) choice->click();
      }
      RunCommands(window);
    }
    window.close();
  }

 private:
  // In the methodical forms a command changes the view, so there each is followed by an export.
  static void RunCommands(QWidget& window) {
    QMenu* menu = Find<QMenuBar>(window)->actions().first()->menu();
    const auto run = [&](QAction* action) {
      // The menu is not really opened, so the signal is sent by hand: a handler that enables or
      // disables items must have run before isEnabled() is read.
      emit menu->aboutToShow();
      if (action->isEnabled()) action->trigger();
    };
    const QList<QAction*> actions = menu->actions();
    const auto exports = std::ranges::find_if(
        actions, [](const QAction* action) { return action->text().contains("EXCEL"); });
    const bool has_views = window.inherits("keron::MethodicalFormsWindow");
    for (QAction* action : actions) {
      run(action);
      window.repaint();
      if (has_views) run(*exports);
    }
  }

  void AnswerActiveWindow() {
    QWidget* window = QApplication::activeModalWidget();
    // The timer ticks on while a window is explored, so a window already on the list is left to
    // the call that is busy with it. A dialog that one of its commands opens is new and gets a
    // nested call.
    if (!window || exploring_.contains(window)) return;
    exploring_.append(window);
    if (window->inherits("QFileDialog") && !file_to_open_.isEmpty()) {
      Find<QLineEdit>(*window, "fileNameEdit")->setText(std::exchange(file_to_open_, {}));
      static_cast<QDialog*>(window)->accept();
    } else if (window->findChild<QMenuBar*>()) {
      Explore(*window);
    } else {
      messages_ += window->inherits("QMessageBox");
      window->close();
    }
    exploring_.removeLast();
  }

  QTimer timer_;
  QList<QWidget*> exploring_;
  QString file_to_open_;
  int messages_ = 0;
};

// Takes the last item of each box in the given order. A pick may change the items of the boxes
// after it, so their count is read only when their turn comes.
void PickEach(const QWidget& window, const QStringList& combos) {
  for (const QString& name : combos) {
    auto* combo = Find<QComboBox>(window, name);
    if (combo->isEnabled() && combo->count() > 0) Pick(combo, combo->itemText(combo->count() - 1));
  }
}

// The first group of commands relies on the explorer's timer for modal windows; the second opens
// windows that are looked up among the top-level ones and explored directly.
void TakeThroughEveryReport(const RunningProgram& program, Explorer& explorer) {
  program.SelectRecord(1);
  for (const char* item : {"Середні показники", "Діаграми", "Експорт  в  MS  EXCEL",
                           "Табель успішності школи", "Рейтинг пед.діяльності"}) {
    program.Choose("Обробка", item);
  }
  for (const char* item :
       {"Табель успішності класу", "Табель успішності учня", "Методичнi форми"}) {
    program.Choose("Обробка", item);
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window == &program.window() || !window->isVisible()) continue;
      if (window->inherits("keron::PupilReportWindow"))
        PickEach(*window, {"Клас", "Літера", "Учень"});
      explorer.Explore(*window);
      // Exploring closes the window, and the list was taken before that, so its other pointers may
      // no longer hold.
      break;
    }
  }
}

TEST(DataSafety, AJournalWithBlocksCutFromARecordShowsNoOnesMarksAndIsNotSavedOver) {
  const RunningProgram program(kOneSchool);
  const QString path = program.Path(kSampleJournal);
  ASSERT_TRUE(IsOk(ReplaceFile(path, SampleJournalCut())));
  {
    ModalAnswers answers;
    answers.ExpectFileDialog({path}).ExpectMessage("пошкоджено");
    program.Choose("Файл", "Відкрити");
  }
  EXPECT_EQ(program.RecordCount(), LoadSample(kOneSchool).journal.size() - 2);
  EXPECT_FALSE(program.window().windowTitle().contains("journal.dbn"));
  program.SelectRecord(1);
  program.Choose("Правка", "Вилучити запис");
  EXPECT_FALSE(program.IsEnabled("Файл", "Зберегти"));
}

struct Damage {
  const char* name;
  const char* file;
  int changes;
};

// googletest builds the test's name from this text, so it must keep to letters, digits and
// underscores.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class MutatedFile : public testing::TestWithParam<Damage> {};

TEST_P(MutatedFile, GivesAMessageOrAValidLoadThatEveryReportTakes) {
  constexpr int kSeeds = 4;
  int exports = 0;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    RunningProgram program(kOneSchool);
    // Written before the damage is done, so that the preset is there to be damaged when its turn
    // comes.
    ASSERT_TRUE(
        IsOk(SaveTeacherConfig(program.Path(""), SamplePreset(LoadSample(kOneSchool).lists))));
    // The seed settles the damage, so a failure can be repeated on the next run.
    std::mt19937 random(seed);
    const QString path = program.Path(GetParam().file);
    ASSERT_TRUE(IsOk(ReplaceFile(path, Mutated(*ReadWholeFile(path), GetParam().changes, random))));

    Explorer explorer;
    program.Restart();
    explorer.OpenNext(program.Path(kSampleJournal));
    program.Choose("Файл", "Відкрити");
    if (program.RecordCount() < 37) {
      EXPECT_GT(explorer.messages(), 0) << "Records were dropped in silence";
    }
    if (program.RecordCount() == 0) continue;

    program.Choose("Правка", "Редагувати запис");
    Find<QAbstractButton>(program.card(), "Налаштування вчителя")->click();
    Click(program.card(), "Закрити");
    TakeThroughEveryReport(program, explorer);
    exports += static_cast<int>(program.exporter().opened().size());
  }
  EXPECT_GT(exports, 20) << "Too little was loaded for the reports to be tried";
}

INSTANTIATE_TEST_SUITE_P(DataSafety, MutatedFile,
                         testing::Values(Damage{"Journal", kSampleJournal, 150},
                                         Damage{"Lists", kListFile, 25},
                                         Damage{"Preset", kPresetFile, 2}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace keron
