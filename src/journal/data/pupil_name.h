// A pupil's name as the records hold it.
#pragma once

#include <QHashFunctions>
#include <QString>

namespace keron {

// A year's records name the same thousand pupils some three hundred thousand times, so each name is
// kept once for the whole program, and a record holds only where it lies. Two names are the same
// exactly when they lie in the same place. Safe to make and to read on any thread.
//
// The names that the program keeps are one table for the whole run, behind a lock. It holds each
// text that a name has been made of: the pupils of the records that a load takes (a damaged,
// refused or unreached record adds none), that the card commits and that the network accepts, and
// the pupils of the class lists that the reports set beside the records. It grows by each text
// that it does not hold yet, and never shrinks: a record of any year may name them again, and they
// are few. Making a name takes the lock and hashes the text, so no text becomes a name unasked.
class PupilName {
 public:
  // The empty name.
  PupilName();
  // Takes the copy of `text` that the program keeps, or keeps this one.
  explicit PupilName(const QString& text);
  explicit PupilName(const char* text) : PupilName(QString(text)) {}

  const QString& text() const { return *text_; }
  // A name is its text wherever a text is wanted.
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
