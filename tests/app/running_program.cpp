/*
 * Runs a real Application on a scratch folder and turns common user actions into single calls that
 * go through its menus, list and card. Construction ends in Restart(), so a window is there before
 * a test acts. Failures in these steps are reported with EXPECT, so the calling test goes on.
 */
#include "app/running_program.h"

#include <QTcpServer>
#include <QTest>

#include "base/files.h"
#include "support/pdf_printer.h"

namespace keron {

quint16 FreePort() {
  QTcpServer probe;
  // Without arguments, listen() takes a port that the system picks; `probe` gives it up when
  // destroyed on return.
  EXPECT_TRUE(probe.listen());
  return probe.serverPort();
}

TeacherPreset SamplePreset(const ListsTable& lists) {
  TeacherPreset preset = TeacherPreset::OfEverything(lists);
  preset.teacher = preset.teachers.front();
  preset.class_number = 5;
  preset.letter = "А";
  return preset;
}

RunningProgram::RunningProgram(const QString& sample, Intervals intervals)
    : RunningProgram(std::make_shared<const ScratchFolder>(sample), intervals) {}

RunningProgram::RunningProgram(std::shared_ptr<const ScratchFolder> folder, Intervals intervals)
    : folder_(std::move(folder)), intervals_(intervals) {
  Restart();
}

std::unique_ptr<RunningProgram> RunningProgram::AnotherCopy() const {
  // make_unique cannot reach the private constructor. The shared folder lasts until the last copy
  // of the program is gone.
  return std::unique_ptr<RunningProgram>(new RunningProgram(folder_, intervals_));
}

void RunningProgram::Restart() {
  // Without this the new program would be built while the old one still runs on the same folder.
  application_.reset();
  application_ = std::make_unique<Application>(
      Environment{folder_->path(), SampleToday, PdfPrinter(PrintoutPath()), exporter_, intervals_});
  application_->Start();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&window()));
}

void RunningProgram::SetPort(quint16 port) const {
  EXPECT_TRUE(IsOk(ReplaceFile(Path("keron.ini"), "[network]\nport=" + QByteArray::number(port))));
}

void RunningProgram::Choose(const QString& menu, const QString& item) const {
  ChooseMenuItem(window(), menu, item);
}

bool RunningProgram::IsEnabled(const QString& menu, const QString& item) const {
  const QAction* action = MenuItem(window(), menu, item);
  // An enabled item in a disabled menu counts as disabled. The cast needs the item's parent to be
  // its menu.
  return action->isEnabled() && qobject_cast<QMenu*>(action->parent())->menuAction()->isEnabled();
}

void RunningProgram::Open(const QString& relative_path) const {
  ModalAnswers answers;
  answers.ExpectFileDialog({Path(relative_path)});
  Choose("Файл", "Відкрити");
}

// Headings and totals take rows 0 and 1, so record 1 is on row 2.
void RunningProgram::SelectRecord(int number) const { ClickCell(&list(), {0, number + 1}); }

void RunningProgram::FillCard(const Entry& entry) const {
  Pick(card(), "Клас", entry.class_number);
  Pick(card(), "Літера", entry.letter);
  Pick(card(), "Навчальний предмет", entry.subject);
  Pick(card(), "Учитель", entry.teacher);
  Pick(card(), "Вид контролю", entry.kind);
  Type(Find<Grid>(card(), "Оцінки"), entry.keys);
}

// Types no PIN, so the record is added only for a teacher who needs none.
void RunningProgram::AddRecord(const Entry& entry) const {
  SelectRecord(RecordCount() + 1);
  if (card().isHidden()) Choose("Правка", "Редагувати запис");
  FillCard(entry);
  Click(card(), "OK");
}

Journal RunningProgram::SavedJournal(const QString& relative_path) const {
  Journal journal;
  EXPECT_TRUE(IsOk(LoadJournalFile(Path(relative_path), journal)));
  return journal;
}

}  // namespace keron
