/*
 * Makes up the lists and the year's journal of one or more schools and writes them over the
 * sample's files, for the program to read when Reopen starts it again. For each school, MakeLists
 * comes first, because MakeYear takes the classes, teachers and subjects of its records from those
 * lists. One generator with a fixed seed runs through all of it, so the order of the random draws
 * is part of the result: an added or moved draw changes the data that follow.
 */
#include "school.h"

#include <QRandomGenerator>
#include <algorithm>

#include "base/files.h"
#include "journal/data/lists_file.h"

namespace keron {
namespace {

constexpr int kFirstSchoolNumber = 3;
constexpr int kSubjects = 15;
constexpr int kTeachersOfSubject = School::kTeachers / kSubjects;
constexpr int kCourses = School::kClasses * kSubjects;
constexpr int kDaysBetweenWorks = 11;
constexpr quint32 kSeed = 2025;

// Different for each number below 33 * 30.
QString PersonName(int number) {
  static const QStringList kSurnames =
      QString(
          "Шевченко Бондар Коваленко Ткачук Мельник Кравець Олійник Поліщук Гончаренко Лисенко "
          "Марченко Руденко Савчук Мороз Петренко Кушнір Павленко Швець Левченко Харченко "
          "Карпенко Гаврилюк Іщенко Євтушенко Юрченко Яременко Зінченко Дорошенко Федорук "
          "Цимбал Чумак Щербак Назаренко")
          .split(' ');
  static const QStringList kNames =
      QString(
          "Андрій Богдан Василь Галина Дарина Євген Жанна Зоряна Іван Катерина Леся Максим Назар "
          "Оксана Павло Роман Софія Тарас Уляна Федір Христина Юлія Ярослав Анастасія Вікторія "
          "Дмитро Марія Олександр Остап Соломія")
          .split(' ');
  // The surname changes fastest: number 34 takes surname 34 % 33 = 1 and name 34 / 33 = 1, "Бондар
  // Богдан". Number 990 would read past the end of the names, and the 990 pupils use up the
  // numbers below it exactly.
  return kSurnames[number % kSurnames.size()] + " " + kNames[number / kSurnames.size()];
}

ListsTable MakeLists(const QString& code, QRandomGenerator& random) {
  QStringList names;
  for (int pupil = 0; pupil < School::kPupils; ++pupil) names.append(PersonName(pupil));
  std::shuffle(names.begin(), names.end(), random);

  ListsTable lists{.schools = {code}};
  for (int index = 0; index < School::kClasses; ++index) {
    // Three classes to a year of study: index 0 is the first letter of year 1, and index 32 is the
    // third letter of year 11. The shuffled names are cut into runs of 30, so no pupil is in two
    // classes.
    lists.Put(code,
              PupilList{{index / 3 + 1, ClassLetters()[index % 3]},
                        names.sliced(index * School::kPupilsInClass, School::kPupilsInClass)});
  }
  TeacherList staff{.institution = "Ліцей № 3", .network = {.enabled = true}};
  for (int index = 0; index < School::kTeachers; ++index) {
    const QString name = PersonName(index);
    const QChar category = CategoryNames()[index % CategoryNames().size()].front();
    // Keeps the surname and one initial: "Шевченко Андрій" becomes "Шевченко А.О.". The 60
    // teachers use just the first two names of the list, whose initials differ, so the shortened
    // names stay distinct.
    staff.teachers.push_back({name.first(name.indexOf(' ') + 2) + ".О.",
                              TeacherCode().WithYears(random.bounded(40)).WithCategory(category)});
  }
  lists.Put(code, staff);
  lists.Put(code, SubjectList{FormulaKind::kWeighted, RecommendedSubjects().first(kSubjects)});
  return lists;
}

// Each pupil keeps near a level of their own, and misses one work in twelve.
std::vector<PupilMark> MakeMarks(const QStringList& pupils, QRandomGenerator& random) {
  std::vector<PupilMark> marks;
  for (const QString& pupil : pupils) {
    // The level depends on the pupil's place in the class, which is the same in each record. It
    // runs from 3 to 11: the first pupil has 3, the second 3 + 7 = 10, the third 3 + 14 % 9 = 8. A
    // mark strays from it by up to 3 and is then clamped.
    const int usual = 3 + static_cast<int>(marks.size() * 7 % 9);
    const int mark = std::clamp(usual + random.bounded(-3, 4), 1, kHighestMark);
    marks.push_back({PupilName(pupil), random.bounded(12) == 0 ? kNoMark : mark});
  }
  return marks;
}

// The courses write in turn, and no course twice on one day, so all the records are distinct.
Journal MakeYear(const QString& code, const ListsTable& lists, QRandomGenerator& random) {
  const std::vector<const PupilList*> classes = lists.All<PupilList>();
  const std::vector<Teacher> teachers = lists.TeachersOf(code);
  const QStringList subjects = lists.SubjectOrder(), kinds = ControlTypes(), topics = Topics();

  Journal year;
  for (int index = 0; index < School::kMostRecords + School::kNewRecords; ++index) {
    // Each 495 records in a row visit every pair of class and subject once. Record 500 has subject
    // 5 and class 0, and falls in the second round, on day 11 to 21. The last round, number 22,
    // ends by day 252, in May.
    const int subject = index % kSubjects, group = index % kCourses / kSubjects;
    const int day = index / kCourses * kDaysBetweenWorks + random.bounded(kDaysBetweenWorks);
    // Each subject has four teachers in a row, who share its classes by turns: subject 5 and class
    // 2 give teacher 5 * 4 + 2 = 22.
    const Teacher& teacher = teachers[subject * kTeachersOfSubject + group % kTeachersOfSubject];
    year.push_back({.school = code,
                    .class_key = classes[group]->class_key,
                    .subject = subjects[subject],
                    .teacher = teacher.name,
                    .kind = kinds[random.bounded(2) == 0 ? 0 : random.bounded(kinds.size())],
                    .date = QDate(2025, 9, 1).addDays(day),
                    .topic = topics[random.bounded(topics.size())],
                    .teacher_code = teacher.code,
                    .marks = MakeMarks(classes[group]->pupils, random)});
  }
  // After the shuffle, the first records of the year are a sample of its whole length, so a small
  // journal also spans the months.
  std::shuffle(year.begin(), year.end(), random);
  return year;
}

}  // namespace

School::School(int records, int schools) : RunningProgram(kOneSchool), schools_(schools) {
  QRandomGenerator random(kSeed);
  for (int school = 0; school < schools; ++school) {
    const QString code = QString("KX-%1").arg(kFirstSchoolNumber + school);
    const ListsTable lists = MakeLists(code, random);
    // The whole year is made however few records are wanted, so `records` does not affect the
    // random draws.
    const Journal year = MakeYear(code, lists, random);
    // `records` must not exceed kMostRecords: the last kNewRecords of the year are kept for
    // sending, and a longer part would put some of them into the file too.
    journal_.insert(journal_.end(), year.begin(), year.begin() + records);
    if (school == 0) new_records_.assign(year.end() - kNewRecords, year.end());
    EXPECT_TRUE(IsOk(WriteSchoolFile(Path(kSampleYear), code, lists)));
  }
  EXPECT_TRUE(IsOk(SaveJournalFile(Path(kSampleJournal), journal_)));
}

void School::Reopen() {
  Restart();
  Open();
  EXPECT_EQ(RecordCount(), records());
}

QStringList Topics() {
  return {"Підсумок теми",
          "Повторення вивченого за семестр: усні та письмові завдання",
          "Вода H[2]O",
          "Рівняння x]2[-4=0",
          "Дроби {a+b\\c}",
          "Корінь #3x+1#",
          "Система {x+y=2^x-y=0}",
          "Коло: `p r]2["};
}

}  // namespace keron
