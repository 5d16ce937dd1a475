// The seven characters that hold a teacher's PIN, experience and category.
#pragma once

#include <QStringList>
#include <optional>

namespace keron {

// "нема", "спец", "друга", "перша", "вища": from the lowest to the highest.
QStringList CategoryNames();

// The place of a word in CategoryNames, or nothing for any other word.
std::optional<int> CategoryNumber(const QString& name);

// Keeps the characters as they were read, so that a code survives a load and a save unchanged.
class TeacherCode {
 public:
  static constexpr int kLength = 7;
  static constexpr int kMostYears = 50;

  // No PIN, no experience, category "нема".
  TeacherCode() = default;

  // A text that is too short gives the default code.
  static TeacherCode FromText(const QString& text);

  const QString& text() const { return text_; }

  // Four digits, or empty when the teacher has no PIN.
  QString Pin() const;
  // The four digits as they are kept: "0000" for none.
  QString PinDigits() const { return text_.sliced(1, 4); }
  // The teacher chose the PIN, so the lists editor does not show it.
  bool IsPinPrivate() const { return text_[0] == u'1'; }
  int Years() const { return text_[5].unicode() - u'A'; }
  QChar CategoryLetter() const { return text_[6]; }
  // The word, or the letter itself when it is none of the five.
  QString CategoryName() const;

  // `pin` is four digits, or empty for none.
  TeacherCode WithPin(const QString& pin, bool is_private) const;
  TeacherCode WithYears(int years) const;
  TeacherCode WithCategory(QChar letter) const;

  bool operator==(const TeacherCode&) const = default;

 private:
  TeacherCode With(int position, const QString& characters) const;

  QString text_ = QStringLiteral("00000Aн");
};

}  // namespace keron
