// "Налаштування  вчителя": where the teacher's preset is composed, saved and deleted.
#pragma once

#include <QDialog>

#include "journal/card/teacher_preset.h"
#include "journal/data/data_folder.h"

class QComboBox;

namespace keron {

class PickCombo;
class PinField;
class PresetChoice;

// It is accepted once the preset's file has been written or deleted.
class TeacherPresetDialog : public QDialog {
  Q_OBJECT

 public:
  TeacherPresetDialog(const DataFolder& data, const TeacherPreset& preset, QWidget* parent);

  TeacherPreset Contents() const;
  bool has_deleted() const { return has_deleted_; }

 private:
  void LayOut();
  void SetContents(const TeacherPreset& preset);
  void ResetPin();
  void Validate();

  const TeacherPreset everything_;
  PresetChoice* subjects_;
  PresetChoice* teachers_;
  PickCombo* class_number_;
  PickCombo* letter_;
  QComboBox* kind_;
  PinField* pin_;
  QPushButton* save_;
  QPushButton* delete_;
  bool has_deleted_ = false;
};

}  // namespace keron
