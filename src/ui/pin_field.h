// The masked field in which a PIN or a password is typed.
#pragma once

#include <QLineEdit>

namespace keron {

// Takes digits only. Backspace, any other character and a digit too many all wipe the entry.
// The digits are kept apart from the shown text, so they cannot be copied out or read aloud.
class PinField : public QLineEdit {
  Q_OBJECT

 public:
  static constexpr int kPinLength = 4;

  PinField(const QString& name, QWidget* parent, int max_digits = kPinLength);

  const QString& digits() const { return digits_; }
  void SetDigits(const QString& digits);

 signals:
  // The user has changed the digits. Never sent for SetDigits.
  void Typed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int max_digits_;
  QString digits_;
};

}  // namespace keron
