/*
 * Turns the journal into the progress of pupils, classes, schools and the whole report. SortOut
 * groups the records by school and class, and the class lists then decide which classes and pupils
 * count. Marks are added to pupils record by record, and sums go upwards from pupil to class,
 * school and report, so each level must be complete before it is added to the next. The order of
 * subjects and kinds is settled first, because the vectors of indicators are indexed by it.
 */
#include "reports/school/school_report.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "base/ordering.h"
#include "base/parallel.h"
#include "base/ukrainian_order.h"

namespace keron {
namespace {

struct ClassRecords {
  ClassKey key;
  // They point into the journal, which must stay unchanged until the report is built.
  std::vector<const Record*> records;  // Those of its subgroups too.
};

struct SchoolRecords {
  QString code;
  std::vector<ClassRecords> classes;
  // Records of classes without a list are counted as well.
  int count = 0;
};

// The journal sorted out; schools and classes stand in the order of their first records.
struct JournalContents {
  std::vector<SchoolRecords> schools;
  QSet<QString> subjects;
  QSet<QString> kinds;
};

template <typename Item, typename Key>
Item& FindOrAdd(std::vector<Item>& items, Key Item::*field, const Key& key) {
  const auto found = std::ranges::find(items, key, field);
  // The key fills the first member, so that must be the one `field` names. Adding an item may move
  // the others, so the reference lasts only until the next addition to the same vector.
  return found != items.end() ? *found : items.emplace_back(Item{key});
}

JournalContents SortOut(const Journal& journal) {
  JournalContents contents;
  for (const Record& record : journal) {
    contents.subjects.insert(record.subject);
    contents.kinds.insert(record.kind);
    SchoolRecords& school = FindOrAdd(contents.schools, &SchoolRecords::code, record.school);
    ++school.count;
    FindOrAdd(school.classes, &ClassRecords::key, record.class_key.WholeClass())
        .records.push_back(&record);
  }
  return contents;
}

// Keeps the given order. What is used but missing from that order gets no place, and
// AccumulateRecord then finds -1 for it.
QStringList InUse(QStringList ordered, const QSet<QString>& used) {
  ordered.removeIf([&](const QString& item) { return !used.contains(item); });
  ordered.removeDuplicates();
  return ordered;
}

// The sizes come from the report, so its subjects and kinds must be set before.
Progress NoProgress(const SchoolReport& report) {
  return {std::vector<Indicators>(report.subjects.size()),
          std::vector<Indicators>(report.kinds.size())};
}

void AddProgress(Progress& sum, const Progress& part) {
  // Both sides must have been sized by the same report, since the indices run over `sum` alone.
  for (size_t i = 0; i < sum.by_subject.size(); ++i) sum.by_subject[i] += part.by_subject[i];
  for (size_t i = 0; i < sum.by_kind.size(); ++i) sum.by_kind[i] += part.by_kind[i];
  sum.total += part.total;
  sum.pupil_levels += part.pupil_levels;
}

void SumSubjects(Progress& progress) {
  // The total may already hold what AddProgress summed, which would otherwise count twice.
  progress.total = {};
  for (const Indicators& subject : progress.by_subject) progress.total += subject;
}

// Finds the pupils of today's class list in a record, whose own list may be older, or a subgroup's.
class PupilFinder {
 public:
  explicit PupilFinder(const QStringList& names)
      : names_(names.begin(), names.end()), found_(names.size()) {
    for (int place = 0; place < std::ssize(names_); ++place) places_.insert(names_[place], place);
    has_repeated_name_ = places_.uniqueKeys().size() < std::ssize(names_);
  }

  // For each place in the class list, the pupil's entry in the record; null if there is none.
  const std::vector<const PupilMark*>& FindPupilsInRecord(const Record& record) {
    // The result is the finder's own buffer: it points into the record and is overwritten by the
    // next call.
    if (ListsTheSamePupils(record)) {
      for (size_t place = 0; place < found_.size(); ++place) found_[place] = &record.marks[place];
      return found_;
    }
    std::ranges::fill(found_, nullptr);
    for (const PupilMark& entry : record.marks) {
      const auto [first, end] = std::as_const(places_).equal_range(entry.pupil);
      // A later entry replaces an earlier one. If a name stands twice in the class list and has
      // the marks 7 and 9 in the record, both places get the 9. A name outside the class list
      // matches no place.
      std::for_each(first, end, [&](int place) { found_[place] = &entry; });
    }
    return found_;
  }

 private:
  // Most records list the class as it stands, and then each pupil is at their own place. A name
  // that the class list repeats is found in the record's last entry of it, so it needs the search.
  bool ListsTheSamePupils(const Record& record) const {
    // Equal ranges have equal lengths too, so each place has its own entry in the record.
    return !has_repeated_name_ &&
           std::ranges::equal(names_, record.marks, {}, {}, &PupilMark::pupil);
  }

  std::vector<PupilName> names_;
  QMultiHash<PupilName, int> places_;
  bool has_repeated_name_ = false;
  std::vector<const PupilMark*> found_;
};

void AccumulateRecord(ClassProgress& group, const Record& record, PupilFinder& finder,
                      const SchoolReport& report) {
  // Either index may be -1; the record then adds nothing under that heading.
  const qsizetype subject = report.subjects.indexOf(record.subject);
  const qsizetype kind = report.kinds.indexOf(record.kind);
  if (subject >= 0) {
    ++group.monitorings;
    QStringList& teachers = group.teachers[subject];
    if (!record.teacher.isEmpty() && !teachers.contains(record.teacher)) teachers << record.teacher;
  }

  const std::vector<const PupilMark*>& entries = finder.FindPupilsInRecord(record);
  for (size_t place = 0; place < entries.size(); ++place) {
    if (!entries[place]) continue;
    PupilProgress& pupil = group.pupils[place];
    const int mark = entries[place]->mark;
    if (kind >= 0) pupil.progress.by_kind[kind].Add(mark);
    if (subject >= 0) {
      pupil.progress.by_subject[subject].Add(mark);
      pupil.works[subject].push_back({record.date, mark});
    }
  }
}

void SumPupilTotals(Progress& pupil) {
  SumSubjects(pupil);
  // Each pupil with an average adds one level; summed upwards, these make the level counts of
  // classes and schools.
  if (const std::optional<Level> level = LevelOfAverage(pupil.total.Average())) {
    pupil.pupil_levels.Add(*level);
  }
}

// A subject in which the class has no mark at all does not count against its participation.
void SumClassTotals(ClassProgress& group) {
  for (const PupilProgress& pupil : group.pupils) AddProgress(group.progress, pupil.progress);
  // If 18 of 20 took part in one subject and 0 of 20 in another, the class gets 18 / 20 = 0.9
  // instead of 18 / 40 = 0.45. The pupils' own totals keep the empty subject.
  for (Indicators& subject : group.progress.by_subject) {
    if (subject.Participants() == 0) subject = {};
  }
  SumSubjects(group.progress);
}

ClassProgress BuildClassBlock(const ClassRecords& records, const QStringList& names,
                              const SchoolReport& report) {
  const size_t subjects = report.subjects.size();
  ClassProgress group{.name = records.key.Joined(), .progress = NoProgress(report)};
  group.teachers.resize(subjects);
  for (const QString& name : names) {
    group.pupils.push_back({name, NoProgress(report), std::vector<std::vector<Work>>(subjects)});
  }

  // Each pupil has a work in nearly every record of the subject.
  std::vector<size_t> records_by_subject(subjects);
  for (const Record* record : records.records) {
    if (const qsizetype subject = report.subjects.indexOf(record->subject); subject >= 0) {
      ++records_by_subject[subject];
    }
  }
  for (PupilProgress& pupil : group.pupils) {
    for (size_t subject = 0; subject < subjects; ++subject) {
      pupil.works[subject].reserve(records_by_subject[subject]);
    }
  }

  // Each class needs its own finder, as classes are built in parallel and the finder's buffer
  // changes with every record.
  PupilFinder finder(names);
  for (const Record* record : records.records) AccumulateRecord(group, *record, finder, report);
  for (PupilProgress& pupil : group.pupils) SumPupilTotals(pupil.progress);
  SumClassTotals(group);
  return group;
}

SchoolProgress BuildSchoolBlock(const SchoolRecords& records, const ListsTable& lists,
                                const SchoolReport& report) {
  SchoolProgress school{.code = records.code,
                        .institution = lists.GetSchoolName(records.code),
                        .progress = NoProgress(report),
                        .records = records.count};
  QStringList class_names;
  for (const ClassRecords& group : records.classes) class_names << group.key.Joined();

  std::vector<std::pair<const ClassRecords*, const PupilList*>> listed;
  for (const int index : ExchangeSortOrder(AlphabeticalRanks(class_names), std::less<>())) {
    const ClassRecords& group = records.classes[index];
    if (const PupilList* list = lists.FindClass(school.code, group.key)) {
      listed.emplace_back(&group, list);
    }
  }
  // The classes are built side by side, and summed in their order.
  school.classes.resize(listed.size());
  ForEachInParallel(static_cast<int>(listed.size()), [&](int index) {
    const auto [group, list] = listed[index];
    // The vector has its full size beforehand, so each task writes to its own element and none is
    // moved.
    school.classes[index] = BuildClassBlock(*group, list->pupils, report);
  });
  for (const ClassProgress& group : school.classes) AddProgress(school.progress, group.progress);
  return school;
}

}  // namespace

std::optional<Fixed<2>> CutParticipation(const Indicators& counted) {
  const std::optional<Fixed<3>> ratio = Fixed<3>::Quotient(counted.Participants(), counted.listed);
  if (!ratio) return std::nullopt;
  // Integer division drops the third digit: 2 of 3 gives 0.66, not 0.67.
  return Fixed<2>::FromScaled(ratio->scaled() / 10);
}

Result<SchoolReport> BuildSchoolReport(const Journal& journal, const ListsTable& lists) {
  const JournalContents contents = SortOut(journal);
  SchoolReport report{.formula = lists.Formula(),
                      .subjects = InUse(lists.SubjectOrder(), contents.subjects),
                      .kinds = InUse(ControlTypes(), contents.kinds)};
  report.progress = NoProgress(report);

  for (const SchoolRecords& records : contents.schools) {
    if (records.code.isEmpty() || !lists.SchoolHasLists(records.code)) continue;
    SchoolProgress school = BuildSchoolBlock(records, lists, report);
    // A school that has lists but none for its classes in the journal fails the whole report,
    // whereas a school without lists is just passed over.
    if (school.classes.empty()) return Error{"Нема списків учнів"};
    // The sum is taken first, as the next line moves the school away.
    AddProgress(report.progress, school.progress);
    report.schools.push_back(std::move(school));
  }
  if (report.schools.empty()) return Error{"Нема списків школи"};
  return report;
}

}  // namespace keron
