/*
 * Tracks where the next cell goes in a box, wrapping whole words and shifting the position for
 * scripts. The caller announces an atom with WrapBefore and then makes the move that suits it.
 * `fits_` only ever turns from true to false, so one overrun marks the whole attempt at this size.
 */
#include "typesetter/carriage.h"

#include <algorithm>

namespace keron::typesetter {
namespace {

bool LengthensWord(Role role) {
  constexpr Role kWeightless[] = {Role::kLeftBracket, Role::kRightBracket, Role::kStack,
                                  Role::kOverline,    Role::kUnderline,    Role::kBold};
  return std::ranges::find(kWeightless, role) == std::end(kWeightless);
}

}  // namespace

Carriage::Carriage(const TopicFrame& frame, int size, bool tall)
    : frame_(frame),
      size_(size),
      h_(size - size / 4),
      line_pitch_(tall ? 4 * h_ : 2 * h_),
      position_(h_, tall ? 2 * (h_ - h_ / 3) : h_ - h_ / 2),
      fits_(position_.y() <= LastLine()),
      script_start_(h_) {}

void Carriage::WrapBefore(std::span<const Atom> rest, bool bold) {
  const Role role = rest.front().role;
  // Read before the count changes, so a line may break ahead of a formula but not ahead of its
  // contents or its end.
  const bool may_wrap = open_formulas_ == 0;
  if (role == Role::kRootStart || role == Role::kGroupStart) ++open_formulas_;
  if (role == Role::kRootEnd || role == Role::kGroupEnd) --open_formulas_;
  if (role == Role::kBlank) in_overlong_word_ = false;
  if (may_wrap) MakeRoomForWord(rest, bold);
}

void Carriage::BreakLine() {
  Wrap();
  if (position_.y() >= LastLine()) fits_ = false;
}

// A left bracket opens a subscript and a right one closes it; a superscript is opened and closed
// the other way round. The shift is remembered, so closing needs no `further`.
void Carriage::PassBracket(Role bracket, int further) {
  const bool left = bracket == Role::kLeftBracket;
  if (script_ == Script::kNone) {
    script_ = left ? Script::kSubscript : Script::kSuperscript;
    script_shift_ = left ? h_ + further : -h_ / 5 - further;
    script_start_ = position_.x();
    position_.ry() += script_shift_;
  } else if (left == (script_ == Script::kSuperscript)) {
    script_ = Script::kNone;
    position_.ry() -= script_shift_;
    // Text resumes after the longer of two stacked scripts: ends at 58 and 49 give 58.
    position_.setX(std::max(position_.x(), stack_end_));
  }
}

void Carriage::Stack() {
  stack_end_ = position_.x();
  position_.setX(script_start_);
}

void Carriage::Advance(char16_t character, bool bold) {
  position_.rx() += Pitch(bold || QStringView(u"ЩщЮw").contains(QChar(character)));
}

void Carriage::MoveTo(QPoint position) {
  position_ = position;
  script_start_ = position.x();
  stack_end_ = 0;
}

int Carriage::Pitch(bool wide) const {
  const bool crowded = wide || (h_ >= 12 && h_ <= 16);
  return Cell() + (frame_.extra_pixel && crowded ? 1 : 0);
}

// Looks no further than the margin.
int Carriage::FindWordEnd(std::span<const Atom> rest, bool bold) const {
  int end = position_.x();
  for (const Atom& atom : rest) {
    if (atom.role == Role::kBlank || end >= RightMargin()) break;
    if (LengthensWord(atom.role)) end += Pitch(bold);
  }
  return end;
}

void Carriage::MakeRoomForWord(std::span<const Atom> rest, bool bold) {
  const int end = FindWordEnd(rest, bold);
  // FindWordEnd stops at the margin, so an overlong word shows itself only near the start of a
  // line, often after the wrap below. Wrap puts x at h, where the second call returns without
  // wrapping again.
  if (end - position_.x() + 2 * h_ >= frame_.box.width()) {
    fits_ = false;
    in_overlong_word_ = true;
  }
  // Seen only at the smallest size: a word wider than the box runs on from line to line.
  const int needed = in_overlong_word_ ? position_.x() : end;
  if (needed < RightMargin() || position_.x() <= h_) return;
  Wrap();
  MakeRoomForWord(rest, bold);
}

void Carriage::Wrap() {
  MoveTo({h_, position_.y() + line_pitch_});
  if (position_.y() > LastLine()) fits_ = false;
}

}  // namespace keron::typesetter
