// Every value that the program's own writers make is read back by every reader, and nothing else.
#include "journal/data/possible_values.h"

#include "base/files.h"
#include "journal/card/teacher_preset.h"
#include "journal/data/journal_file.h"
#include "journal/data/lists_file.h"
#include "journal/lists/rollover.h"
#include "journal/net/record_message.h"
#include "support/samples.h"

namespace keron {
namespace {

constexpr const char* kListFile = "2025-26/School_KX-3.dbs";

// The classes that the lists editor offers, and what every later new year makes of them. The card
// offers the classes of the lists, so these are the classes of every record too.
std::vector<ClassKey> ClassesTheProgramMakes() {
  ListsTable lists;
  for (const QString& number : ClassNumberTexts()) {
    for (const QString& letter : QStringList{kNoneItem} + ClassLetters()) {
      for (const QString& subgroup : QStringList{kNoneItem} + ClassSubgroups()) {
        lists.Put("KX-3", PupilList{ClassKey::FromTexts(number, letter, subgroup), {"Жук Уляна"}});
      }
    }
  }
  std::vector<ClassKey> classes;
  while (!lists.lists.empty()) {
    for (const PupilList* list : lists.All<PupilList>()) classes.push_back(list->class_key);
    lists = RolloverSchoolLists(lists);
  }
  return classes;
}

// Topics as typed, and as older files hold them after a paste.
const QStringList kTopics = {"",   "Дроби",          "a\tb", "Перший рядок\r\nдругий",
                             "\n", QString(70, u'я')};

// What the card offers and the preset dialog lets a teacher type.
const QStringList kKinds = ControlTypes() + QStringList{"Контрольна робота"};

Journal RecordsTheProgramMakes() {
  Journal journal;
  int turn = 0;
  for (const ClassKey& class_key : ClassesTheProgramMakes()) {
    Record record = RecordWithMarks({turn % (kHighestMark + 1), kHighestMark});
    record.class_key = class_key;
    record.kind = kKinds[turn % kKinds.size()];
    record.topic = kTopics[turn % kTopics.size()];
    record.date = QDate(2025, 9, 1).addDays(turn++);
    journal.push_back(record);
  }
  // Older cards emptied a mark such as 13 only as they stored the record, which could leave none.
  journal.push_back(RecordWithMarks({kNoMark, kNoMark}));
  return journal;
}

TEST(PossibleValues, AClassOfTheNewYearsIsPossibleAndOneOfNoneIsNot) {
  const std::vector<ClassKey> classes = ClassesTheProgramMakes();
  EXPECT_TRUE(std::ranges::all_of(classes, IsPossibleClass));
  EXPECT_EQ(std::ranges::max(classes, {}, &ClassKey::number).number, kHighestClassNumber);
  for (const ClassKey& impossible : std::vector<ClassKey>{
           {0}, {-1}, {100}, {5, "Г"}, {5, "Z"}, {5, "а"}, {5, "", "0"}, {5, "", "9"}}) {
    EXPECT_FALSE(IsPossibleClass(impossible)) << impossible.Joined().toStdString();
  }
}

TEST(PossibleValues, ATextMayHoldEveryCharacterButTheControlsThatNoPasteBrings) {
  for (char32_t code = 0; code <= 0xFFFF; ++code) {
    const bool is_pasted = code == u'\t' || code == u'\r' || code == u'\n';
    const bool is_control = QChar::category(code) == QChar::Other_Control;
    ASSERT_EQ(IsPossibleText(QString(QChar(static_cast<char16_t>(code)))), is_pasted || !is_control)
        << static_cast<int>(code);
  }
}

TEST(PossibleValues, EveryRecordTheProgramMakesIsLoadedAndReceived) {
  const Journal journal = RecordsTheProgramMakes();
  const ScratchFolder folder;
  const QString path = folder.filePath("journal.dbn");
  ASSERT_TRUE(IsOk(SaveJournalFile(path, journal)));
  Journal loaded;
  EXPECT_TRUE(IsOk(LoadJournalFile(path, loaded)));
  EXPECT_EQ(loaded, journal);

  for (Record record : journal) {
    MessageParser parser;
    parser.Feed(EncodeRecordMessage(record));
    std::optional<Result<ArrivedRecord>> received = parser.Next();
    ASSERT_TRUE(received && IsOk(*received)) << record.class_key.Joined().toStdString();
    // A line cannot hold a line break, and the receiver takes no control character.
    for (const char16_t blanked : {u'\t', u'\r', u'\n'}) record.topic.replace(blanked, u' ');
    EXPECT_EQ(std::move(**received).Accept(), record);
  }
}

TEST(PossibleValues, EveryListTheProgramMakesIsReadBack) {
  ListsTable table;
  for (const ClassKey& class_key : ClassesTheProgramMakes()) {
    table.Put("KX-3", PupilList{class_key, {"Жук Уляна", "Коваль Іван"}});
  }
  table.Put("KX-3", TeacherList{.admin_password = "1357",
                                .institution = "Школа № 3",
                                .teachers = {{"Вовк І.І.", TeacherCode::FromText("19040sв")}},
                                .network = {true, "192.168.1.10"}});
  table.Put("KX-3", SubjectList{FormulaKind::kUpperLevels, {"Алгебра", "Фізична культура"}});
  table.Put("KX-3", AnnouncementList{{"Увага", "", "Збори о 15:00"}});
  const ScratchFolder folder;
  ASSERT_TRUE(IsOk(WriteSchoolFile(folder.filePath(kSampleYear), "KX-3", table)));
  std::vector<SchoolList> read;
  EXPECT_TRUE(IsOk(ReadSchoolFile(folder.filePath(kListFile), read)));
  EXPECT_EQ(read, table.lists);
}

TEST(PossibleValues, EveryPresetTheDialogMakesIsLoaded) {
  const Teacher teacher{"Вовк І.І.", TeacherCode::FromText("09040Pв")};
  const ScratchFolder folder;
  for (const QString& number : QStringList{kNoneItem} + ClassNumberTexts()) {
    for (const QString& letter : QStringList{"", kNoneItem} + ClassLetters()) {
      for (const QString& kind : QStringList{""} + kKinds) {
        const TeacherPreset preset{"KX-3",
                                   {"Алгебра"},
                                   {teacher},
                                   "",
                                   teacher,
                                   kind,
                                   ClassKey::FromTexts(number, {}).number,
                                   letter,
                                   kind.isEmpty() ? "" : "9040"};
        ASSERT_TRUE(IsOk(SaveTeacherConfig(folder.path(), preset)));
        const Result<TeacherPreset> loaded = LoadTeacherConfig(folder.path());
        ASSERT_TRUE(IsOk(loaded)) << number.toStdString() << letter.toStdString();
        EXPECT_EQ(*loaded, preset);
      }
    }
  }
}

}  // namespace
}  // namespace keron
