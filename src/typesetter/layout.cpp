/*
 * Turns marked-up text into drawing steps at the largest size that fits the box. ParseTopic yields
 * the atoms, MeasuresUp rejects sizes without drawing, and a Compositor then sets the topic in
 * full and may still find it too large. The Compositor hands the atoms to Set one by one, while
 * its Carriage keeps the position and breaks the lines. What one atom leaves behind, such as
 * emphasis, waiting decorations or the start of a root, shapes those after it, so their order
 * matters.
 */
#include "typesetter/layout.h"

#include <algorithm>

#include "typesetter/carriage.h"
#include "typesetter/markup.h"
#include "typesetter/signs.h"
#include "typesetter/symbols.h"

namespace keron::typesetter {
namespace {

// A cautious first try at a size, in which marks and the ends of formulas take a cell each.
bool MeasuresUp(const Topic& topic, const TopicFrame& frame, int size) {
  Carriage carriage(frame, size, topic.tall);
  for (std::span rest(topic.line); !rest.empty() && carriage.fits(); rest = rest.subspan(1)) {
    carriage.WrapBefore(rest, false);
    const Atom& atom = rest.front();
    if (atom.role == Role::kLineBreak) {
      carriage.BreakLine();
    } else if (atom.role == Role::kLeftBracket || atom.role == Role::kRightBracket) {
      carriage.PassBracket(atom.role);
    } else if (atom.role != Role::kStack) {
      // A symbol is measured as a space, so that its code is not taken for one of the letters
      // Advance widens.
      carriage.Advance(atom.role == Role::kSymbol ? u' ' : atom.character, false);
    }
  }
  return carriage.fits();
}

// Lasts until it is switched again, or until the next blank.
struct Emphasis {
  bool bold = false;
  bool underline = false;
  bool italic = false;

  TextStyle Style() const {
    // Unmarked text is kItalic. An underline shows only on its own, and bold together with it
    // gives kItalic again.
    if (bold && !underline) return italic ? TextStyle::kBoldItalic : TextStyle::kBold;
    return underline && !bold && !italic ? TextStyle::kUnderlined : TextStyle::kItalic;
  }
};

// Sets a topic at one size.
class Compositor {
 public:
  Compositor(const Topic& topic, const TopicFrame& frame, int size)
      : topic_(topic), carriage_(frame, size, topic.tall), h_(carriage_.h()), steps_{size} {
    for (std::span rest(topic.line); !rest.empty(); rest = rest.subspan(1)) {
      carriage_.WrapBefore(rest, emphasis_.bold);
      Set(rest.front());
    }
  }

  bool fits() const { return carriage_.fits(); }
  const DrawingSteps& steps() const { return steps_; }

 private:
  using Decoration = void (*)(DrawingSteps&, QPoint, int);

  void Set(const Atom& atom);
  void SetBlank();
  void SetCharacter(const Atom& atom);
  void SetBracket(Role bracket);
  void SetIntegral();
  void SetRootIndex(char16_t index);
  void StartGroup(const Group& group);
  void EndGroup(const Group& group);
  void Shift(int dx, int dy) { carriage_.MoveTo(carriage_.position() + QPoint(dx, dy)); }

  const Topic& topic_;
  Carriage carriage_;
  int h_;
  DrawingSteps steps_;

  Emphasis emphasis_;
  std::vector<Decoration> decorations_;  // They wait for the next character.
  Script next_limit_ = Script::kNone;    // A script of this kind would be an integral's limit.
  int root_start_ = 0;
  int group_start_ = 0;
};

void Compositor::Set(const Atom& atom) {
  switch (atom.role) {
    case Role::kCharacter:
    case Role::kSymbol:
    case Role::kOrEqual:
      return SetCharacter(atom);
    case Role::kBlank:
    case Role::kTie:
      return SetBlank();
    case Role::kLineBreak:
      return carriage_.BreakLine();
    case Role::kLeftBracket:
    case Role::kRightBracket:
      return SetBracket(atom.role);
    case Role::kStack:
      return carriage_.Stack();
    case Role::kIntegral:
      return SetIntegral();
    case Role::kRootStart:
      root_start_ = carriage_.position().x();
      return SetBlank();
    case Role::kRootIndex:
      return SetRootIndex(atom.character);
    case Role::kRootEnd:
      return DrawRadical(steps_, {root_start_, carriage_.position().y()}, carriage_.position().x(),
                         h_);
    case Role::kRootAllowance:
      // The search for a word's end counts this atom as a cell, but setting it hands the cell
      // back: outside a script x moves by 0 pixels, or by 1 with the frame's extra pixel.
      SetBlank();
      return Shift(-h_, 0);
    case Role::kGroupStart:
      return StartGroup(topic_.groups[atom.group]);
    case Role::kGroupEnd:
      return EndGroup(topic_.groups[atom.group]);
    case Role::kBold:
      emphasis_.bold = !emphasis_.bold;
      return;
    case Role::kUnderline:
      emphasis_.underline = !emphasis_.underline;
      return;
    case Role::kItalic:
      emphasis_.italic = !emphasis_.italic;
      return;
    case Role::kOverline:
      return decorations_.push_back(DrawOverline);
    case Role::kArc:
      return decorations_.push_back(DrawArc);
    case Role::kAccent:
      return decorations_.push_back(DrawAccent);
  }
}

void Compositor::SetBlank() {
  // Cleared before the advance, so a blank never takes the bold width. Roots pass through here as
  // well, so they end an emphasis too.
  emphasis_ = {};
  SetCharacter({Role::kBlank});
}

void Compositor::SetCharacter(const Atom& atom) {
  const int cell = carriage_.Cell();
  const QPoint lift(0, carriage_.script() == Script::kSubscript ? h_ / 4 : 0);
  GlyphStep glyph = {atom.character, carriage_.position() - lift, carriage_.TextSize(),
                     carriage_.TextSize(), emphasis_.Style()};

  for (const Decoration draw : decorations_) draw(steps_, glyph.top_left, cell);
  decorations_.clear();

  if (atom.role == Role::kSymbol) glyph = AsSymbol(glyph, h_, steps_.size);
  if (atom.role != Role::kBlank) {
    steps_.glyphs.push_back(glyph);
    // An ordinary character after an integral ends the wait for its limits; blanks and the
    // characters inside a limit do not.
    if (carriage_.script() == Script::kNone) next_limit_ = Script::kNone;
  }
  carriage_.Advance(atom.character, emphasis_.bold);
  // Comes after the advance, so the position given is the right edge of the character's cell.
  if (atom.role == Role::kOrEqual) DrawOrEqualBar(steps_, carriage_.position() - lift, cell);
}

void Compositor::SetBracket(Role bracket) {
  const bool opens = carriage_.script() == Script::kNone;
  const Script opened = bracket == Role::kLeftBracket ? Script::kSubscript : Script::kSuperscript;
  // Limits are recognised only in the order upper, then lower. With h of 12 they shift by -17 and
  // 27 pixels, where ordinary scripts shift by -2 and 12.
  const bool is_limit = opens && opened == next_limit_;
  carriage_.PassBracket(bracket, is_limit ? 5 * h_ / 4 : 0);
  if (opens) {
    next_limit_ = is_limit && opened == Script::kSuperscript ? Script::kSubscript : Script::kNone;
  }
}

void Compositor::SetIntegral() {
  DrawIntegral(steps_, carriage_.position(), h_);
  // The character only selects a width: it is not among the wide letters, so the sign takes an
  // ordinary cell.
  carriage_.Advance(u'$', emphasis_.bold);
  next_limit_ = Script::kSuperscript;
}

void Compositor::SetRootIndex(char16_t index) {
  // An index of 2 is left out, as is usual for a square root, but its cell is still taken below.
  if (index != u'2') {
    const QPoint place(root_start_ + h_ / 2, carriage_.position().y() - h_ / (h_ <= 16 ? 3 : 5));
    steps_.glyphs.push_back({index, place, 4 * h_ / 5, 4 * h_ / 5});
  }
  SetBlank();
}

void Compositor::StartGroup(const Group& group) {
  // The topic's line carries the longer part, which is set one h off the axis, on the side away
  // from the shorter.
  Shift(h_ / 2, group.shorter_is_above ? h_ : -h_);
  group_start_ = carriage_.position().x();
}

void Compositor::EndGroup(const Group& group) {
  const int end = carriage_.position().x();
  const int width = end - group_start_;
  const int indent = group.kind == GroupKind::kSystem ? 0 : (width - group.shorter_cells * h_) / 2;
  const int towards_shorter = group.shorter_is_above ? -h_ : h_;
  // With h of 12, a longer part from 100 to 172 and a shorter one of 2 cells above it, the indent
  // is 24. The position moves by -48 and -24, to x 124 and from 12 below the axis to 12 above it.
  Shift(indent - width, 2 * towards_shorter);
  // These atoms skip WrapBefore, so the shorter part cannot break into lines.
  for (const Atom& atom : group.shorter) Set(atom);

  const QPoint start(group_start_, carriage_.position().y() - towards_shorter);
  // Text goes on from the end of the longer part and back on the axis, wherever the shorter one
  // stopped.
  carriage_.MoveTo({end + h_ / 2, start.y()});
  switch (group.kind) {
    case GroupKind::kFraction:
      return DrawFractionBar(steps_, start, end, h_);
    case GroupKind::kArrow:
      return DrawRightArrow(steps_, start, end, h_);
    case GroupKind::kTwoArrows:
      DrawRightArrow(steps_, start, end, h_);
      return DrawLeftArrow(steps_, start, end, h_);
    case GroupKind::kSystem:
      return DrawSystemBrace(steps_, start, h_);
  }
}

}  // namespace

DrawingSteps FormulaRender(QStringView text, const TopicFrame& frame) {
  const Topic topic = ParseTopic(text);
  for (int size = frame.largest_size; size > kSmallestSize; --size) {
    if (!MeasuresUp(topic, frame, size)) continue;
    const Compositor compositor(topic, frame, size);
    if (compositor.fits()) return compositor.steps();
  }
  // The smallest size is the last resort and is returned whether or not it fits.
  return Compositor(topic, frame, kSmallestSize).steps();
}

}  // namespace keron::typesetter
