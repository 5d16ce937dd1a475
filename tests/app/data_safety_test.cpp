// Whatever happens to a save or to a file, the user keeps a whole file and a working program.
#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QTabBar>
#include <csignal>
#include <random>

#include "app/running_program.h"
#include "base/files.h"
#include "journal/card/teacher_preset.h"
#include "journal/data/data_folder.h"
#include "journal/data/lists_file.h"
#include "journal/data/school_years.h"
#include "journal/lists/rollover.h"

// Every change to a file goes through these (Qt gives a new file its name by linking it), so that a
// test can count the changes and kill the process at any one of them.
namespace {

struct FileChanges {
  bool counting = false;
  int count = 0;
  int fatal = 0;  // None while 0.
  bool halfway = false;
};
FileChanges file_changes;

// Whether this change is the fatal one.
bool CountFileChange() {
  if (file_changes.counting) ++file_changes.count;
  return file_changes.fatal > 0 && --file_changes.fatal == 0;
}

template <typename Function>
Function* Real(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" ssize_t write(int fd, const void* data, size_t size) {
  static auto* real = Real<ssize_t(int, const void*, size_t)>("write");
  struct stat status {};
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && CountFileChange()) {
    if (file_changes.halfway) real(fd, data, size / 2);
    std::raise(SIGKILL);
  }
  return real(fd, data, size);
}

extern "C" int rename(const char* from, const char* to) {
  static auto* real = Real<int(const char*, const char*)>("rename");
  if (CountFileChange()) std::raise(SIGKILL);
  return real(from, to);
}

extern "C" int linkat(int from_dir, const char* from, int to_dir, const char* to, int flags) {
  static auto* real = Real<int(int, const char*, int, const char*, int)>("linkat");
  if (CountFileChange()) std::raise(SIGKILL);
  return real(from_dir, from, to_dir, to, flags);
}

extern "C" int renameat2(int from_dir, const char* from, int to_dir, const char* to,
                         unsigned flags) {
  static auto* real = Real<int(int, const char*, int, const char*, unsigned)>("renameat2");
  if (CountFileChange()) std::raise(SIGKILL);
  return real(from_dir, from, to_dir, to, flags);
}

namespace keron {
namespace {

constexpr const char* kListFile = "2025-26/School_KX-3.dbs";
constexpr const char* kPresetFile = "Uchitel.cfg";

TeacherPreset SamplePreset(const ListsTable& lists) {
  TeacherPreset preset = TeacherPreset::OfEverything(lists);
  preset.teacher = preset.teachers.front();
  preset.class_number = 5;
  preset.letter = "А";
  return preset;
}

// The process dies, with no chance to tidy up, at the write that would pass that size.
void DieAfterWriting(qint64 bytes) {
  const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
  std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
  setrlimit(RLIMIT_FSIZE, &limit);
}

// Each write to a file, each link and each rename.
int CountFileChanges(const std::function<void()>& change) {
  file_changes = {.counting = true};
  change();
  return std::exchange(file_changes, {}).count;
}

// The process dies at that change: before it or, for a write, halfway through it.
void DieAtFileChange(int change, bool halfway) {
  file_changes = {.fatal = change, .halfway = halfway};
}

// What killed saves of that file have left beside it.
QStringList LeftoverCopies(const QString& path) {
  const QFileInfo file(path);
  return file.dir().entryList({file.fileName() + ".??????"}, QDir::Files);
}

TEST(DataSafety, ASaveThatFailsOrIsKilledLeavesTheOldFileWhole) {
  const ScratchFolder folder(kOneSchool);
  const Sample sample = LoadSample(kTwoSchools);
  ASSERT_TRUE(IsOk(SaveTeacherConfig(folder.path(), SamplePreset(LoadSample(kOneSchool).lists))));
  const QString journal = folder.filePath(kSampleJournal);

  const std::pair<const char*, std::function<Status()>> saves[] = {
      {kSampleJournal, [&] { return SaveJournalFile(journal, sample.journal); }},
      {kSampleJournal, [&] { return AppendToJournalFile(journal, sample.journal); }},
      {kListFile,
       [&] { return WriteSchoolFile(folder.filePath(kSampleYear), "KX-3", sample.lists); }},
      {kPresetFile, [&] { return SaveTeacherConfig(folder.path(), SamplePreset(sample.lists)); }}};
  for (const auto& [name, save] : saves) {
    const QString path = folder.filePath(name);
    const QByteArray old_bytes = *ReadWholeFile(path);
    const int changes = CountFileChanges([&] { ASSERT_TRUE(IsOk(save())); });
    const QByteArray new_bytes = *ReadWholeFile(path);
    ASSERT_TRUE(new_bytes != old_bytes) << name;
    ASSERT_TRUE(IsOk(ReplaceFile(path, old_bytes)));

    for (int change = 1; change <= changes; ++change) {
      for (const bool halfway : {false, true}) {
        EXPECT_EXIT((DieAtFileChange(change, halfway), save().ok()),
                    testing::KilledBySignal(SIGKILL), "");
        EXPECT_TRUE(*ReadWholeFile(path) == old_bytes) << name << " " << change;
      }
    }
    EXPECT_THAT(LeftoverCopies(path), testing::Not(testing::IsEmpty()))
        << name << ": a kill before the rename leaves the whole new copy";
    ASSERT_TRUE(IsOk(save()));
    EXPECT_THAT(LeftoverCopies(path), testing::IsEmpty()) << name;
    ASSERT_TRUE(IsOk(ReplaceFile(path, old_bytes)));

    for (const qint64 room : {qsizetype{0}, new_bytes.size() / 2, new_bytes.size() - 1}) {
      const bool is_saved = (FullDisk(room), save().ok());
      EXPECT_FALSE(is_saved) << name << " " << room;
      EXPECT_EXIT((DieAfterWriting(room), save().ok()), testing::KilledBySignal(SIGKILL), "");
      EXPECT_TRUE(*ReadWholeFile(path) == old_bytes) << name << " " << room;
    }
  }
  EXPECT_EQ(ReadYearLists(folder.filePath(kSampleYear)).table.schools, QStringList{"KX-3"})
      << "What a killed save leaves behind must not be taken for a school";
}

TEST(DataSafety, ANewYearKilledAtAnyChangeLeavesTheOldYearInUse) {
  const ScratchFolder folder(kTwoSchools);
  const QDir root(folder.path());
  const YearStep step = *ProposeNewYear(folder.path());
  const int changes =
      CountFileChanges([&] { ASSERT_TRUE(IsOk(CreateNewYear(root.path(), step))); });
  const ListsTable rolled_over = ReadYearLists(root.filePath(step.to)).table;
  ASSERT_EQ(rolled_over, RolloverSchoolLists(LoadSample(kTwoSchools).lists));
  ASSERT_TRUE(QDir(root.filePath(step.to)).removeRecursively());

  int unfinished_years = 0;
  for (int change = 1; change <= changes; ++change) {
    for (const bool halfway : {false, true}) {
      SCOPED_TRACE(testing::Message() << change << (halfway ? " halfway" : ""));
      EXPECT_EXIT((DieAtFileChange(change, halfway), CreateNewYear(root.path(), step).ok()),
                  testing::KilledBySignal(SIGKILL), "");
      EXPECT_THAT(ScanYearFolders(root.path()), testing::ElementsAre(kSampleYear));
      unfinished_years +=
          root.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).size() - 1;

      DataFolder data(root.path(), {}, SampleToday);
      EXPECT_THAT(data.OpenNewestYear(), testing::IsEmpty());
      EXPECT_EQ(data.year(), kSampleYear);
      EXPECT_THAT(root.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  testing::ElementsAre(kSampleYear))
          << "What the kill left is removed at the start";
    }
  }
  EXPECT_GT(unfinished_years, 0) << "The kills came too late to leave anything";
  ASSERT_TRUE(IsOk(CreateNewYear(root.path(), step)));
  EXPECT_EQ(ReadYearLists(root.filePath(step.to)).table, rolled_over);
}

// The files are mostly zeros, so the changes are aimed at the bytes that mean something.
QByteArray Mutated(QByteArray bytes, int changes, std::mt19937& random) {
  constexpr std::array<char, 8> kTelling = {0, 1, 13, ' ', '0', '/', '\x7f', '\xff'};
  while (changes > 0) {
    const qsizetype place = random() % (bytes.size() - 3);
    if (bytes[place] == 0) continue;
    const qsizetype within_number = random() % 8 == 0 ? random() % 4 : 0;
    bytes[place + within_number] =
        random() % 2 ? kTelling[random() % kTelling.size()] : static_cast<char>(random());
    --changes;
  }
  return random() % 4 == 0 ? bytes.chopped(random() % (bytes.size() / 8)) : bytes;
}

// Goes through a window as a thorough user would: every tab, every sort, every command.
class Explorer {
 public:
  Explorer() {
    QObject::connect(
        &timer_, &QTimer::timeout, &timer_, [this] { AnswerActiveWindow(); }, Qt::QueuedConnection);
    timer_.start(1);
  }

  void OpenNext(const QString& path) { file_to_open_ = path; }
  int messages() const { return messages_; }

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

void PickEach(const QWidget& window, const QStringList& combos) {
  for (const QString& name : combos) {
    auto* combo = Find<QComboBox>(window, name);
    if (combo->isEnabled() && combo->count() > 0) Pick(combo, combo->itemText(combo->count() - 1));
  }
}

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
      break;
    }
  }
}

struct Damage {
  const char* name;
  const char* file;
  int changes;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class MutatedFile : public testing::TestWithParam<Damage> {};

TEST_P(MutatedFile, GivesAMessageOrAValidLoadThatEveryReportTakes) {
  constexpr int kSeeds = 4;
  int exports = 0;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    RunningProgram program(kOneSchool);
    ASSERT_TRUE(
        IsOk(SaveTeacherConfig(program.Path(""), SamplePreset(LoadSample(kOneSchool).lists))));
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
