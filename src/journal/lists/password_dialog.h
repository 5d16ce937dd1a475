// "Пароль": the way into the lists editor, and the place where passwords are changed.
#pragma once

#include <QDialog>

#include "journal/data/data_folder.h"

class QLabel;
class QLineEdit;
class QMenu;

namespace keron {

class PickCombo;
class PinField;

// It is accepted once the administrator's password has been given, changed or chosen for a new
// school. A change is written to the list file at once.
class PasswordDialog : public QDialog {
  Q_OBJECT

 public:
  PasswordDialog(DataFolder& data, QWidget* parent);

  const QString& admin_password() const { return admin_password_; }

 private:
  enum class Stage { kFirstPassword, kPassword, kChangeAdmin, kChangeTeacher };

  void AddMenu();
  void AddSchoolLabels();
  void AddFields();
  void EnterStage(Stage stage);
  void ClearFields();
  void UpdateControls();
  bool CanConfirm() const;
  void Confirm();
  void ChangePin();

  DataFolder& data_;
  const QString school_;
  Stage stage_ = Stage::kPassword;
  QString admin_password_;

  QWidget* client_;
  QMenu* change_menu_ = nullptr;
  PickCombo* teacher_ = nullptr;
  PinField* password_ = nullptr;
  QLineEdit* new_password_ = nullptr;
  QPushButton* ok_ = nullptr;
  QLabel* changed_ = nullptr;
};

}  // namespace keron
