// "Картка запису": where a teacher enters one monitoring, or changes the selected one.
#pragma once

#include "journal/card/card_fields.h"
#include "journal/card/teacher_preset.h"
#include "journal/data/data_folder.h"
#include "ui/panel.h"

namespace keron {

// The card knows the lists but not the journal; RecordEntry stands between the two. It keeps its
// contents while it is hidden.
class RecordCard : public Panel {
  Q_OBJECT

 public:
  RecordCard(const DataFolder& data, QWidget* parent);

  // The record as it stands on the card, with its marks cleaned.
  Record Contents() const;
  // Whether it is filled in and confirmed by its teacher's PIN.
  bool IsValid() const;

  // Empties the card for a new record. With several schools, one must then be chosen first.
  void ResetRecordCard();
  void LoadRowIntoCard(const Record& record);
  void ChooseFirstSchool();

  // Readies the card for someone who has just opened it: nobody's PIN is left on it.
  void BeginEntry();
  // OK stays disabled until something is changed.
  void AwaitChange();
  // A date in the future becomes today.
  void CapDate();
  void HideTallGrid();
  // Takes the keyboard back from OK, which a commit has disabled.
  void RegainFocus();

  // Enables "Попередні дані" to bring back all of that record but its date and marks; with
  // nothing, disables it.
  void OfferPrevious(std::optional<Record> record);
  // Fills the card from the record offered, for a new record.
  void RestorePrevious();

  // Lets the preset button fill a new record from it; with nothing, disables the button. Once
  // applied, a preset narrows the subjects and the teachers for as long as it is offered.
  void OfferPreset(std::optional<TeacherPreset> preset);

  // Takes the class list as it now stands. Marks stay with their pupils, whether typed on the
  // card or held by `stored`.
  void RefreshPupils(const Record& stored);
  // Keeps what has been entered. A new record takes its pupils and its teacher's code anew.
  void FollowLists();

  // For the class report, which chooses a class on the card and writes grades into it.
  void Choose(const QString& school, const ClassKey& class_key, const QString& subject,
              const QString& teacher);
  void PutMarks(const std::vector<PupilMark>& marks);

 signals:
  void CommitRequested();
  void CloseRequested();
  void ClassReportRequested();
  // "Попередні дані" has been pressed.
  void PreviousRequested();
  // The user has chosen another school, class, subject or teacher.
  void ChoiceChanged();

 protected:
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ConnectFields();
  void SetSchool(const QString& school);
  void SetClass(const ClassKey& class_key);
  void SetTeacher(const QString& name, const TeacherCode& code);
  void SetDate(QDate date);
  void SetRows(CardRows rows);
  void EnableClassChoice(bool enabled);

  ClassKey ChosenClass() const;
  void LoadClassPupils();
  void OnSchoolPicked();
  void OnTeacherPicked();
  bool IsPresetForSchool() const;
  void ApplyPreset();
  void ToggleTallGrid();
  void FitTallGrid();
  void Validate();

  const DataFolder& data_;
  CardRows rows_;
  CardFields fields_;
  std::vector<Teacher> teachers_;  // Those whom the teacher box offers, in its order.
  TeacherCode teacher_code_;
  std::optional<Record> previous_;
  std::optional<TeacherPreset> preset_;
  bool is_preset_applied_ = false;
  bool is_new_record_ = true;
};

}  // namespace keron
