// Moves through a box cell by cell like a typewriter's carriage, and notices when it runs out.
#pragma once

#include <QPoint>
#include <span>

#include "typesetter/layout.h"
#include "typesetter/markup.h"

namespace keron::typesetter {

enum class Script { kNone, kSubscript, kSuperscript };

class Carriage {
 public:
  Carriage(const TopicFrame& frame, int size, bool tall);

  // The width of an ordinary cell, and the unit of every distance in a formula.
  int h() const { return h_; }
  QPoint position() const { return position_; }
  Script script() const { return script_; }
  bool fits() const { return fits_; }

  // These two are smaller within a script.
  int TextSize() const { return size_ - Reduction(); }
  int Cell() const { return h_ - 2 * Reduction() / 3; }

  // Call before each atom of the line, with that atom and all that follow it.
  void WrapBefore(std::span<const Atom> rest, bool bold);
  void BreakLine();

  // A script opened by this bracket lies `further` pixels further out than usual.
  void PassBracket(Role bracket, int further = 0);
  // Returns to where the last script began.
  void Stack();

  void Advance(char16_t character, bool bold);
  void MoveTo(QPoint position);

 private:
  int Reduction() const { return script_ == Script::kNone ? 0 : 3 * h_ / 5; }
  int Pitch(bool wide) const;
  int RightMargin() const { return frame_.box.width() - h_; }
  int LastLine() const { return frame_.box.height() - line_pitch_; }
  int FindWordEnd(std::span<const Atom> rest, bool bold) const;
  void MakeRoomForWord(std::span<const Atom> rest, bool bold);
  void Wrap();

  TopicFrame frame_;
  int size_;
  int h_;
  int line_pitch_;
  QPoint position_;
  bool fits_;

  int open_formulas_ = 0;  // Roots and groups, within which the line never breaks.
  bool in_overlong_word_ = false;

  Script script_ = Script::kNone;
  int script_shift_ = 0;
  int script_start_;
  int stack_end_ = 0;  // Where the first of two stacked scripts ended.
};

}  // namespace keron::typesetter
