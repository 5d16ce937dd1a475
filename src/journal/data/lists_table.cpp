/*
 * Looks up and changes the lists of all schools, which lie in one vector in the order of reading.
 * Lookups by class go through FindLast; the others use the header's All and Last. Each question
 * settles for itself what happens when lists repeat or are absent, so the position of a list in
 * the vector matters.
 */
#include "journal/data/lists_table.h"

#include <algorithm>

#include "base/ukrainian_order.h"

namespace keron {
namespace {

// Tells whether both fill the same place, not whether they are equal: pupils, teachers and other
// contents are not compared. The kinds must be compared first, since std::get throws on another
// kind.
bool IsSameList(const SchoolList& list, const QString& school, const ListContent& content) {
  if (list.school != school || list.content.index() != content.index()) return false;
  const auto* pupils = std::get_if<PupilList>(&content);
  return !pupils || pupils->class_key == std::get<PupilList>(list.content).class_key;
}

template <typename Lists>
auto FindLast(Lists& lists, const QString& school, const ListContent& content) {
  return std::find_if(lists.rbegin(), lists.rend(),
                      [&](const SchoolList& list) { return IsSameList(list, school, content); });
}

}  // namespace

QStringList TeacherNames(const std::vector<Teacher>& teachers) {
  QStringList names;
  for (const Teacher& teacher : teachers) names.append(teacher.name);
  return names;
}

QStringList RecommendedSubjects() {
  return QString(
             "Українська мова|Українське читання|Українська література|Англійська мова|"
             "Німецька мова|Російська мова|Математика|Алгебра|Геометрія|Біологія|Екологія|"
             "Природознавство|Географія|Економіка|Хімія|Фізика|Астрономія|Історія України|"
             "Всесвітня історія|Правознавство|Людина і світ|Зарубіжна література|"
             "Художня культура|Я у світі|Музичне мистецтво|Образотворче мистецтво|Технології|"
             "Трудове навчання|Інформатика|Основи здоров'я|Фізична культура|Захист Вітчизни")
      .split('|');
}

// Not the same as being in `schools`: a file that gave no lists still puts its code there.
bool ListsTable::SchoolHasLists(const QString& school) const {
  return std::ranges::find(lists, school, &SchoolList::school) != lists.end();
}

const PupilList* ListsTable::FindClass(const QString& school, const ClassKey& class_key) const {
  // The pupil list made here is only a pattern to search by; its empty list of pupils plays no
  // part.
  const auto found = FindLast(lists, school, PupilList{class_key});
  return found == lists.rend() ? nullptr : &std::get<PupilList>(found->content);
}

bool ListsTable::ClassHasSubgroups(const QString& school, const ClassKey& class_key) const {
  return std::ranges::any_of(All<PupilList>(school), [&](const PupilList* list) {
    return !list->class_key.subgroup.isEmpty() &&
           list->class_key.WholeClass() == class_key.WholeClass();
  });
}

ClassChoices ListsTable::ChoicesOf(const QString& school) const {
  // The none items are there from the start, so a school without classes still offers them.
  // Classes 5-А and 5-Б both add the number 5, which is kept once.
  ClassChoices choices{{}, {kNoneItem}, {kNoneItem}};
  for (const PupilList* list : All<PupilList>(school)) {
    choices.numbers.append(list->class_key.NumberText());
    choices.letters.append(ItemOrNone(list->class_key.letter));
    choices.subgroups.append(ItemOrNone(list->class_key.subgroup));
  }
  return {SortedDistinct(choices.numbers), SortedDistinct(choices.letters),
          SortedDistinct(choices.subgroups)};
}

std::vector<Teacher> ListsTable::TeachersOf(const QString& school) const {
  const TeacherList* list = Last<TeacherList>(school);
  return list ? list->teachers : std::vector<Teacher>();
}

const Teacher* ListsTable::FindTeacher(const QString& school, const QString& name) const {
  const TeacherList* list = Last<TeacherList>(school);
  if (!list) return nullptr;
  const auto found =
      std::ranges::find(list->teachers.rbegin(), list->teachers.rend(), name, &Teacher::name);
  return found == list->teachers.rend() ? nullptr : &*found;
}

QString ListsTable::GetSchoolName(const QString& school) const {
  const TeacherList* list = Last<TeacherList>(school);
  return list ? list->institution : QString();
}

QString ListsTable::GetSchoolNameSlashed(const QString& school) const {
  const QString name = GetSchoolName(school);
  return name.isEmpty() ? name : "/" + name + "/";
}

QStringList ListsTable::SubjectOrder() const {
  const SubjectList* list = Last<SubjectList>();
  // A last list with no subjects still counts and gives an empty order; the recommended subjects
  // serve only when no school has a subject list.
  return list ? list->subjects : RecommendedSubjects();
}

FormulaKind ListsTable::Formula() const {
  FormulaKind formula = FormulaKind::kWeighted;
  // Here the last list that names a formula decides, not simply the last list: kUpperLevels
  // followed by an unset formula gives kUpperLevels.
  for (const SubjectList* list : All<SubjectList>()) formula = list->formula.value_or(formula);
  return formula;
}

void ListsTable::Put(const QString& school, ListContent content) {
  // Replacing in place keeps the list's position, and so its rank among the lists of other
  // schools. The search must come before `content` is moved from.
  if (const auto found = FindLast(lists, school, content); found != lists.rend()) {
    found->content = std::move(content);
  } else {
    lists.push_back({school, std::move(content)});
  }
}

void ListsTable::RemoveClass(const QString& school, const ClassKey& class_key) {
  const auto found = FindLast(lists, school, PupilList{class_key});
  // A reverse iterator's base() is one past its element, so the step forward is needed to erase
  // the right one: in three lists, rbegin() has base 3, and the next one has base 2, the last
  // list.
  if (found != lists.rend()) lists.erase(std::next(found).base());
}

}  // namespace keron
