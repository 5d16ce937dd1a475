/*
 * Turns the journal into rows that the forms can keep, in one pass. BuildMethodicalForms looks up
 * the share of each record's class, MakeRow fills a row from the two, and the row's tally is added
 * to the totals. Rows of one class can thus hold the same pupil list without copying its names.
 */
#include "methodical/methodical_forms.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "journal/data/journal_view.h"

namespace keron {
namespace {

// What the rows of one class share: its text, and the list of its previous record. Most records
// repeat that list, and sharing it spares copying every name of the journal.
struct ClassShare {
  QString text;
  QStringList pupils;
};

MethodicalRow MakeRow(const Record& record, int number, ClassShare& share) {
  QStringList& class_list = share.pupils;
  const auto text = [](const PupilMark& entry) -> const QString& { return entry.pupil; };
  // The as_const matters: a non-const begin() would detach the list from the rows that share it
  // and copy it.
  if (!std::ranges::equal(std::as_const(class_list), record.marks, {}, {}, text)) {
    // Rows made earlier keep the old list; this one starts afresh.
    class_list = {};
    for (const PupilMark& entry : record.marks) class_list.append(entry.pupil);
  }
  // The leading space also keeps the text from being empty, so it is built once for a class.
  if (share.text.isEmpty()) share.text = " " + record.class_key.ClassText();
  MethodicalRow row{.journal_number = number,
                    .shown_number = number,
                    .school = record.school,
                    .class_text = share.text,
                    .subject = record.subject,
                    .teacher = record.teacher,
                    .kind = record.kind,
                    .date = record.date,
                    .topic = record.topic,
                    .pupils = class_list};
  row.marks.reserve(record.marks.size());
  // Marks go in the order of record.marks, as the pupils do, so that marks[i] belongs to
  // pupils[i].
  for (const PupilMark& entry : record.marks) {
    row.marks.push_back(static_cast<uint8_t>(entry.mark));
    row.tally.Add(entry.mark);
  }
  return row;
}

}  // namespace

QString MethodicalRow::SubjectText() const { return JournalSubjectText(subject); }

QStringList MethodicalRow::ListPupilsWithScore(Score score) const {
  QStringList found;
  if (score.IsLevel()) {
    // Level II is index 7, so this visits indexes 4, 5 and 6, which are the marks 4, 5 and 6.
    for (int index = score.level() * Score::kPerLevel; index < score.index; ++index) {
      found += ListPupilsWithScore({index});
    }
    return found;
  }
  for (int i = 0; i < pupils.size(); ++i) {
    if (marks[i] == score.mark()) found.append(pupils[i]);
  }
  return found;
}

qsizetype MethodicalForms::ShownSubjectCount() const {
  QSet<QString> shown;
  for (const QString& subject : subjects) shown.insert(JournalSubjectText(subject));
  return shown.size();
}

MethodicalForms BuildMethodicalForms(const Journal& journal, const ListsTable& lists) {
  const std::vector<const TeacherList*> schools = lists.All<TeacherList>();
  MethodicalForms forms{.institution = schools.empty() ? QString() : schools.front()->institution,
                        .formula = lists.Formula(),
                        .subject_order = lists.SubjectOrder()};

  // Equal class keys of two schools get separate shares, so they do not replace each other's list.
  QHash<QString, QHash<ClassKey, ClassShare>> classes;  // By school.
  forms.rows.reserve(journal.size());
  for (const Record& record : journal) {
    const int number = static_cast<int>(forms.rows.size()) + 1;
    ClassShare& share = classes[record.school][record.class_key];
    const MethodicalRow& row = forms.rows.emplace_back(MakeRow(record, number, share));
    forms.totals += row.tally;
    forms.subjects.append(record.subject);
    forms.kinds.append(record.kind);
    forms.classes.append(row.class_text);
    forms.teachers.append(record.teacher);
  }
  for (QStringList* values : {&forms.subjects, &forms.kinds, &forms.classes, &forms.teachers}) {
    // Of equal values removeDuplicates keeps the first, which gives the journal's order.
    values->removeDuplicates();
  }
  return forms;
}

}  // namespace keron
