// A pupil's name as the records hold it.
#pragma once

#include <QHashFunctions>
#include <QString>

namespace keron {

// A year's records name the same thousand pupils some three hundred thousand times, so each name is
// kept once for the whole program, and a record holds only where it lies. Two names are the same
// exactly when they lie in the same place. Safe to make and to read on any thread.
class PupilName {
 public:
  // The empty name.
  PupilName();
  // Takes the copy of `text` that the program keeps, or keeps this one. A name is its text, so
  // these convert by themselves.
  PupilName(const QString& text);                            // NOLINT(google-explicit-constructor)
  PupilName(const char* text) : PupilName(QString(text)) {}  // NOLINT(google-explicit-constructor)

  const QString& text() const { return *text_; }
  operator const QString&() const { return *text_; }  // NOLINT(google-explicit-constructor)
  bool isEmpty() const { return text_->isEmpty(); }

  // How many names the program keeps.
  static size_t KeptCount();

  friend bool operator==(PupilName a, PupilName b) { return a.text_ == b.text_; }
  friend bool operator==(PupilName a, const QString& b) { return a.text() == b; }
  // By the place, not the text: the same in one run of the program only.
  friend size_t qHash(PupilName name, size_t seed = 0) { return ::qHash(name.text_, seed); }

 private:
  const QString* text_;
};

}  // namespace keron
