#include "methodical/methodical_forms.h"

#include <QSet>

#include "journal/data/journal_view.h"

namespace keron {

QString MethodicalRow::ClassText() const { return " " + record.class_key.ClassText(); }

QString MethodicalRow::SubjectText() const { return JournalSubjectText(record.subject); }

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

  forms.rows.reserve(journal.size());
  for (const Record& record : journal) {
    const int number = static_cast<int>(forms.rows.size()) + 1;
    MethodicalRow& row = forms.rows.emplace_back(
        MethodicalRow{.record = record, .journal_number = number, .shown_number = number});
    for (const PupilMark& entry : record.marks) row.tally.Add(entry.mark);

    forms.totals += row.tally;
    forms.subjects.append(record.subject);
    forms.kinds.append(record.kind);
    forms.classes.append(row.ClassText());
    forms.teachers.append(record.teacher);
  }
  for (QStringList* values : {&forms.subjects, &forms.kinds, &forms.classes, &forms.teachers}) {
    values->removeDuplicates();
  }
  return forms;
}

}  // namespace keron
