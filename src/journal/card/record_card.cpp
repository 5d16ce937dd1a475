#include "journal/card/record_card.h"

#include <QEvent>
#include <QSignalBlocker>
#include <algorithm>

namespace keron {

RecordCard::RecordCard(const DataFolder& data, QWidget* parent)
    : Panel("Картка запису", {220, 8, 562, 257}, parent), data_(data), fields_(this, rows_) {
  fields_.kind->SetItems(ControlTypes());
  ConnectFields();
  OfferPrevious(std::nullopt);
  ResetRecordCard();
}

void RecordCard::ConnectFields() {
  connect(fields_.school, &PickCombo::Picked, this, &RecordCard::OnSchoolPicked);
  for (PickCombo* part : {fields_.class_number, fields_.letter, fields_.subgroup}) {
    connect(part, &PickCombo::Picked, this, &RecordCard::LoadClassPupils);
    connect(part, &PickCombo::Picked, this, &RecordCard::ChoiceChanged);
  }
  connect(fields_.teacher, &PickCombo::Picked, this, &RecordCard::OnTeacherPicked);
  for (PickCombo* choice : {fields_.school, fields_.subject, fields_.teacher}) {
    connect(choice, &PickCombo::Picked, this, &RecordCard::ChoiceChanged);
  }
  for (PickCombo* choice : {fields_.subject, fields_.teacher, fields_.kind}) {
    connect(choice, &PickCombo::Picked, this, &RecordCard::Validate);
  }
  connect(fields_.date, &QDateEdit::dateChanged, this, &RecordCard::Validate);
  connect(fields_.topic, &TopicEdit::Edited, this, &RecordCard::Validate);
  connect(fields_.marks, &MarksGrid::Typed, this, &RecordCard::Validate);
  connect(fields_.tall_marks, &MarksGrid::Typed, this, &RecordCard::Validate);
  connect(fields_.pin, &PinField::Typed, this, &RecordCard::Validate);

  connect(fields_.ok, &QPushButton::clicked, this, &RecordCard::CommitRequested);
  connect(fields_.previous, &QPushButton::clicked, this, &RecordCard::PreviousRequested);
  connect(fields_.previous, &QPushButton::clicked, this, &RecordCard::ChoiceChanged);
  connect(fields_.preset, &GlyphButton::clicked, this, &RecordCard::ApplyPreset);
  connect(fields_.class_report, &GlyphButton::clicked, this, &RecordCard::ClassReportRequested);
  connect(fields_.enlarge, &GlyphButton::clicked, this, &RecordCard::ToggleTallGrid);
  connect(fields_.close, &GlyphButton::clicked, this, &RecordCard::CloseRequested);
}

Record RecordCard::Contents() const {
  return {.school = fields_.school->text(),
          .class_key = ChosenClass(),
          .subject = fields_.subject->text(),
          .teacher = fields_.teacher->text(),
          .kind = fields_.kind->text(),
          .date = fields_.date->date(),
          .topic = fields_.topic->topic(),
          .teacher_code = teacher_code_,
          .marks = CleanMarks(rows_)};
}

bool RecordCard::IsValid() const {
  return ValidateRecordCard(Contents(), fields_.pin->digits(), data_.settings().reserved_pin);
}

void RecordCard::ResetRecordCard() {
  const ListsTable& lists = data_.lists();
  LoadRowIntoCard(
      {.school = lists.SingleSchoolMode() ? lists.schools.value(0) : "", .date = data_.Today()});
  fields_.school->setEnabled(!lists.SingleSchoolMode());
  is_new_record_ = true;
  fields_.preset->setEnabled(IsPresetForSchool());
}

void RecordCard::LoadRowIntoCard(const Record& record) {
  is_new_record_ = false;
  SetSchool(record.school);
  fields_.school->setEnabled(false);
  EnableClassChoice(data_.lists().SingleSchoolMode());
  SetClass(record.class_key);
  fields_.subject->SetText(record.subject);
  SetTeacher(record.teacher, record.teacher_code);
  fields_.kind->SetText(record.kind);
  SetDate(record.date);
  fields_.topic->SetTopic(record.topic);
  HideTallGrid();
  SetRows(RowsOfMarks(record.marks));
}

void RecordCard::ChooseFirstSchool() {
  SetSchool(data_.lists().schools.value(0));
  EnableClassChoice(true);
}

void RecordCard::BeginEntry() {
  OfferPrevious(std::nullopt);
  fields_.pin->SetDigits({});
  AwaitChange();
  HideTallGrid();
  fields_.marks->FocusGridCell(MarksGrid::kFirstMark);
}

void RecordCard::AwaitChange() { fields_.ok->setEnabled(false); }

void RecordCard::RegainFocus() {
  // Over typed marks, one Enter too many on that button would wipe them.
  if (previous_ && rows_.empty()) return fields_.previous->setFocus();
  (fields_.tall_marks->isHidden() ? fields_.marks : fields_.tall_marks)->setFocus();
}

void RecordCard::CapDate() {
  fields_.date->interpretText();
  if (fields_.date->date() > data_.Today()) SetDate(data_.Today());
}

void RecordCard::OfferPrevious(std::optional<Record> record) {
  previous_ = std::move(record);
  fields_.previous->setEnabled(previous_.has_value());
}

void RecordCard::OfferPreset(std::optional<TeacherPreset> preset) {
  preset_ = std::move(preset);
  is_preset_applied_ = false;
  SetSchool(fields_.school->text());
}

void RecordCard::RefreshPupils(const Record& stored) {
  const PupilList* list = data_.lists().FindClass(fields_.school->text(), ChosenClass());
  if (!list) return;

  CardRows from_record = RowsOfPupils(list->pupils);
  CardRows rows = from_record;
  PutMarksByName(stored.marks, from_record);
  PutMarksByName(CleanMarks(rows_), rows);
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].mark.isEmpty()) rows[i].mark = from_record[i].mark;
  }
  SetRows(std::move(rows));
  Validate();
}

void RecordCard::FollowLists() {
  SetSchool(fields_.school->text());
  if (!is_new_record_) return;

  const Teacher* listed =
      data_.lists().FindTeacher(fields_.school->text(), fields_.teacher->text());
  const Teacher teacher = listed ? *listed : Teacher();
  SetTeacher(teacher.name, teacher.code);
  RefreshPupils({});
}

void RecordCard::Choose(const QString& school, const ClassKey& class_key, const QString& subject,
                        const QString& teacher) {
  SetSchool(school);
  EnableClassChoice(true);
  SetClass(class_key);
  fields_.subject->SetText(subject);
  const Teacher* listed = data_.lists().FindTeacher(school, teacher);
  SetTeacher(teacher, listed ? listed->code : TeacherCode());
  LoadClassPupils();
}

void RecordCard::PutMarks(const std::vector<PupilMark>& marks) {
  PutMarksByName(marks, rows_);
  fields_.marks->Refresh();
  fields_.tall_marks->Refresh();
  Validate();
}

void RecordCard::SetSchool(const QString& school) {
  const ListsTable& lists = data_.lists();
  fields_.school->SetItems(lists.schools);
  fields_.school->SetText(school);

  // In a year with one school, a record of another is edited with the choices of the one.
  const QString offered = lists.SingleSchoolMode() ? lists.schools.value(0) : school;
  const ClassChoices choices = lists.ChoicesOf(offered);
  fields_.class_number->SetItems(choices.numbers);
  fields_.letter->SetItems(choices.letters);
  fields_.subgroup->SetItems(choices.subgroups);

  const bool is_narrowed = is_preset_applied_ && IsPresetForSchool();
  fields_.subject->SetItems(is_narrowed ? preset_->subjects : lists.SubjectOrder());
  teachers_ = is_narrowed ? preset_->teachers : lists.TeachersOf(offered);
  fields_.teacher->SetItems(TeacherNames(teachers_));
  fields_.preset->setEnabled(is_new_record_ && IsPresetForSchool());
}

void RecordCard::SetClass(const ClassKey& class_key) {
  fields_.class_number->SetText(class_key.NumberText());
  fields_.letter->SetText(ItemOrNone(class_key.letter));
  fields_.subgroup->SetText(ItemOrNone(class_key.subgroup));
}

void RecordCard::SetTeacher(const QString& name, const TeacherCode& code) {
  fields_.teacher->SetText(name);
  teacher_code_ = code;
  fields_.pin->SetDigits({});
}

void RecordCard::SetDate(QDate date) {
  const QSignalBlocker blocker(fields_.date);
  // An older record keeps its own date, though no earlier one can be chosen.
  fields_.date->setMinimumDate(std::min(QDate(2015, 9, 1), date));
  fields_.date->setDate(date);
}

void RecordCard::SetRows(CardRows rows) {
  rows_ = std::move(rows);
  fields_.marks->Reload();
  fields_.tall_marks->Reload();
  FitTallGrid();
  fields_.pupil_count->setNum(static_cast<int>(rows_.size()));
  AwaitChange();
}

void RecordCard::EnableClassChoice(bool enabled) {
  for (PickCombo* choice :
       {fields_.class_number, fields_.letter, fields_.subgroup, fields_.teacher}) {
    choice->setEnabled(enabled);
  }
}

ClassKey RecordCard::ChosenClass() const {
  return ClassKey::FromTexts(fields_.class_number->text(), fields_.letter->text(),
                             fields_.subgroup->text());
}

void RecordCard::LoadClassPupils() {
  const PupilList* list = data_.lists().FindClass(fields_.school->text(), ChosenClass());
  SetRows(list ? RowsOfPupils(list->pupils) : CardRows());
}

void RecordCard::OnSchoolPicked() {
  SetSchool(fields_.school->text());
  EnableClassChoice(true);
  SetClass({});
  SetTeacher({}, {});
  SetDate(data_.Today());
  SetRows({});
}

void RecordCard::OnTeacherPicked() {
  teacher_code_ = teachers_.at(fields_.teacher->currentIndex()).code;
  fields_.pin->SetDigits({});
}

void RecordCard::RestorePrevious() {
  const Record& record = previous_.value();
  Choose(record.school, record.class_key, record.subject, record.teacher);
  SetTeacher(record.teacher, record.teacher_code);
  fields_.pin->SetDigits(record.teacher_code.Pin());
  fields_.kind->SetText(record.kind);
  fields_.topic->SetTopic(record.topic);
}

// A preset holds the teachers of the year's first school.
bool RecordCard::IsPresetForSchool() const {
  return preset_ && fields_.school->text() == data_.lists().schools.value(0);
}

void RecordCard::ApplyPreset() {
  const TeacherPreset& preset = preset_.value();
  is_preset_applied_ = true;
  SetSchool(fields_.school->text());
  fields_.subject->SetText(preset.subject);
  fields_.kind->SetText(preset.kind);
  const Teacher teacher = preset.teacher.value_or(Teacher());
  SetTeacher(teacher.name, teacher.code);
  if (!teacher.code.Pin().isEmpty()) fields_.pin->SetDigits(preset.typed_pin);
  if (preset.class_number != 0) {
    SetClass(preset.DefaultClass());
    LoadClassPupils();
  }
  Validate();
  emit ChoiceChanged();
}

void RecordCard::ToggleTallGrid() {
  if (!fields_.tall_marks->isHidden()) {
    HideTallGrid();
    fields_.marks->FocusGridCell(MarksGrid::kFirstMark);
    return;
  }
  FitTallGrid();
  fields_.tall_marks->raise();
  fields_.tall_marks->show();
  fields_.tall_marks->FocusGridCell(MarksGrid::kFirstMark);
  fields_.marks->hide();
  fields_.enlarge->SetGlyph(Glyph::kRestore);
}

void RecordCard::HideTallGrid() {
  fields_.marks->show();
  fields_.tall_marks->hide();
  fields_.enlarge->SetGlyph(Glyph::kEnlarge);
}

void RecordCard::FitTallGrid() {
  const int pupils = static_cast<int>(rows_.size());
  int height = MarksGrid::kSize.height();
  if (pupils > 9) {
    height = pupils * (fields_.tall_marks->RowHeight(0) + 1) + 3;
    if (window()->height() - height < 100) height = window()->height() - 110;
  }
  fields_.tall_marks->resize(MarksGrid::kSize.width(), height);
}

void RecordCard::Validate() { fields_.ok->setEnabled(IsValid()); }

void RecordCard::hideEvent(QHideEvent* event) {
  if (!event->spontaneous()) HideTallGrid();
}

void RecordCard::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) fields_.tall_marks->setEnabled(isEnabled());
  Panel::changeEvent(event);
}

}  // namespace keron
