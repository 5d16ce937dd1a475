// The markup in which a topic spells its formulas. The manual explains it for teachers.
#pragma once

#include <QStringView>
#include <vector>

namespace keron::typesetter {

enum class Role {
  kCharacter,
  kSymbol,   // `c
  kOrEqual,  // <= and >=
  kBlank,
  kTie,  // A blank at which the line does not break.
  kLineBreak,
  kLeftBracket,   // Opens a subscript or closes a superscript.
  kRightBracket,  // Opens a superscript or closes a subscript.
  kStack,
  kIntegral,
  kRootStart,
  kRootIndex,
  kRootEnd,
  kRootAllowance,  // Counts as the second cell of a root sign, but takes no room when drawn.
  kGroupStart,
  kGroupEnd,
  // Marks on the next character, in the order in which several must be written.
  kBold,
  kUnderline,
  kItalic,
  kOverline,
  kArc,
  kAccent,
};

struct Atom {
  Role role = Role::kCharacter;
  char16_t character = u' ';
  int group = 0;  // For the start and the end of a group, its place in Topic::groups.
};

using Atoms = std::vector<Atom>;

enum class GroupKind { kFraction, kArrow, kTwoArrows, kSystem };

// Two parts, one above the other. The longer one stays in the line and gives the group its width.
struct Group {
  GroupKind kind = GroupKind::kFraction;
  Atoms shorter;
  int shorter_cells = 0;
  bool shorter_is_above = false;
};

// Roots and groups are always closed, and no group lies within a root or another group.
struct Topic {
  Atoms line;
  std::vector<Group> groups;
  bool tall = false;  // Its lines need twice the usual pitch.
};

// Never fails: whatever is not well-formed markup becomes plain characters.
Topic ParseTopic(QStringView text);

}  // namespace keron::typesetter
