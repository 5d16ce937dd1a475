/*
 * Turns a topic's text into a Topic in passes over a list of atoms. Characters become atoms one by
 * one or in pairs, neighbours settle the doubtful ones, then roots and after them groups are
 * gathered. An atom that a pass claims gets another role, so IsPlain no longer finds it and later
 * passes leave it alone; a "#" or brace without a valid partner stays a plain character. Roots
 * must come before groups, because the search for groups relies on roots being free of braces.
 */
#include "typesetter/markup.h"

#include <algorithm>
#include <optional>

namespace keron::typesetter {
namespace {

using Position = Atoms::const_iterator;

// Leans on the order of Role: the enumerators from kBold on are the marks, so a role that is none
// must go before it.
bool IsMark(Role role) { return role >= Role::kBold; }

bool IsBracket(Role role) { return role == Role::kLeftBracket || role == Role::kRightBracket; }

// The role is tested too, so a back-quoted brace, which is a symbol, opens no group.
bool IsPlain(const Atom& atom, QStringView characters) {
  return atom.role == Role::kCharacter && characters.contains(QChar(atom.character));
}

Role RoleOf(char16_t character) {
  static constexpr std::pair<char16_t, Role> kRoles[] = {
      {u' ', Role::kBlank},       {u'_', Role::kTie},          {u'¶', Role::kLineBreak},
      {u'[', Role::kLeftBracket}, {u']', Role::kRightBracket}, {u'¤', Role::kBold},
      {u'ў', Role::kUnderline},   {u'џ', Role::kItalic},       {u'Ў', Role::kOverline},
      {u'™', Role::kArc},         {u'ќ', Role::kAccent},
  };
  for (const auto& [written, role] : kRoles) {
    if (written == character) return role;
  }
  return Role::kCharacter;
}

std::optional<Atom> ReadPair(QStringView text) {
  if (text.size() < 2) return std::nullopt;
  const char16_t first = text[0].unicode();
  const char16_t second = text[1].unicode();
  if (first == u'`') return second == u' ' ? Atom{Role::kTie} : Atom{Role::kSymbol, second};
  // A doubled bracket is the bracket itself. Pairs are taken from the left, so "[[[" gives a
  // literal bracket and then one that is markup.
  if (first == second && IsBracket(RoleOf(first))) return Atom{Role::kCharacter, first};
  if ((first == u'<' || first == u'>') && second == u'=') return Atom{Role::kOrEqual, first};
  return std::nullopt;
}

Atoms ReadAtoms(QStringView text) {
  Atoms atoms;
  while (!text.isEmpty()) {
    const std::optional<Atom> pair = ReadPair(text);
    atoms.push_back(pair.value_or(Atom{RoleOf(text[0].unicode()), text[0].unicode()}));
    text = text.sliced(pair ? 2 : 1);
  }
  return atoms;
}

// Settles the characters that are markup only next to certain others.
void ReadNeighbours(Atoms& atoms) {
  // The atom before was settled on the previous turn: of three equal marks in a row the second
  // becomes a character, and the third is a mark again.
  for (size_t i = 1; i < atoms.size(); ++i) {
    Atom& before = atoms[i - 1];
    Atom& atom = atoms[i];
    if (IsPlain(before, u"$") && atom.role == Role::kRightBracket) before.role = Role::kIntegral;
    if (IsBracket(before.role) && IsPlain(atom, u"~")) atom.role = Role::kStack;
    if (IsMark(atom.role) && atom.role <= before.role) atom.role = Role::kCharacter;
  }
}

Position FindPlain(Position from, Position end, QStringView characters) {
  return std::find_if(from, end, [&](const Atom& atom) { return IsPlain(atom, characters); });
}

// What stands between two "#", as a whole root; nothing if it does not begin with an index.
std::optional<Atoms> MakeRoot(Position from, Position end) {
  Atoms root = {{Role::kRootStart}};
  std::copy_if(from, end, std::back_inserter(root), [](const Atom& atom) {
    return atom.role != Role::kBlank && atom.role != Role::kLineBreak && !IsPlain(atom, u"{}");
  });
  // The index keeps its character and changes only its role: "#3x#" becomes start, index 3, x,
  // end.
  if (root.size() < 2 || root[1].role != Role::kCharacter) return std::nullopt;
  root[1].role = Role::kRootIndex;
  root.push_back({Role::kRootEnd});
  return root;
}

Atoms ReadRoots(const Atoms& atoms) {
  Atoms result;
  // After a failure only the opening "#" is passed over, so its partner may open the next root: in
  // "# #3x#" the second and third make one.
  for (Position at = atoms.begin(); at != atoms.end(); ++at) {
    const Position close = IsPlain(*at, u"#") ? FindPlain(at + 1, atoms.end(), u"#") : atoms.end();
    if (const auto root = close != atoms.end() ? MakeRoot(at + 1, close) : std::nullopt) {
      result.insert(result.end(), root->begin(), root->end());
      at = close;
    } else {
      result.push_back(*at);
    }
  }
  return result;
}

// Passes over separators inside a root: "{#2a^b#^c}" divides at the second "^". The flag is
// captured by reference, so it outlives any copying of the predicate.
Position FindSeparator(Position from, Position end) {
  bool in_root = false;
  return std::find_if(from, end, [&](const Atom& atom) {
    if (atom.role == Role::kRootStart) in_root = true;
    if (atom.role == Role::kRootEnd) in_root = false;
    return !in_root && IsPlain(atom, u"\\^");
  });
}

Atoms MakePart(Position from, Position end, bool keep_blanks) {
  Atoms part;
  if (IsBracket(from->role)) part.push_back({Role::kTie});
  if (from->role == Role::kRootStart) part.push_back({Role::kRootAllowance});
  for (Position at = from; at != end; ++at) {
    if (at->role == Role::kBlank) {
      if (keep_blanks || at == from) part.push_back({Role::kTie});
    } else if (at->role != Role::kLineBreak) {
      part.push_back(*at);
    }
  }
  return part;
}

// Brackets and the two ends of a root take no cell. A part "#2x#" counts 3: the allowance, the
// index and x.
int CountCells(const Atoms& part) {
  return static_cast<int>(std::ranges::count_if(part, [](const Atom& atom) {
    return !IsBracket(atom.role) && atom.role != Role::kRootStart && atom.role != Role::kRootEnd;
  }));
}

GroupKind KindOf(char16_t separator, const Atoms& shorter) {
  if (separator == u'^') return GroupKind::kSystem;
  if (shorter.size() != 1) return GroupKind::kFraction;
  if (shorter[0].role == Role::kTie) return GroupKind::kArrow;
  return IsPlain(shorter[0], u"=") ? GroupKind::kTwoArrows : GroupKind::kFraction;
}

// Adds what stands between "{" and "}" as a group, unless it lacks the separator or a part.
bool AddGroup(Position from, Position end, Topic& topic) {
  const Position separator = FindSeparator(from, end);
  // The difference is 0 without a separator and 1 with nothing after it. Nothing has been added to
  // the topic yet, so the caller can still keep the brace as a character.
  if (separator == from || end - separator < 2) return false;

  const Atoms upper = MakePart(from, separator, true);
  const Atoms lower = MakePart(separator + 1, end, false);
  const bool upper_is_shorter = CountCells(upper) < CountCells(lower);
  const Atoms& shorter = upper_is_shorter ? upper : lower;
  const Atoms& longer = upper_is_shorter ? lower : upper;

  // Taken before the group is stored, so it is the place the group will get.
  const int index = static_cast<int>(topic.groups.size());
  topic.line.push_back({.role = Role::kGroupStart, .group = index});
  topic.line.insert(topic.line.end(), longer.begin(), longer.end());
  topic.line.push_back({.role = Role::kGroupEnd, .group = index});

  const GroupKind kind = KindOf(separator->character, shorter);
  topic.groups.push_back({kind, kind == GroupKind::kTwoArrows ? Atoms{{Role::kTie}} : shorter,
                          CountCells(shorter), upper_is_shorter});
  return true;
}

Topic ReadGroups(const Atoms& atoms) {
  Topic topic;
  for (Position at = atoms.begin(); at != atoms.end(); ++at) {
    // Stops at a brace of either kind: in "{a{b\c}" the first brace meets another opening one and
    // stays a character, and the second opens the group.
    const Position close = IsPlain(*at, u"{") ? FindPlain(at + 1, atoms.end(), u"{}") : atoms.end();
    if (close != atoms.end() && close->character == u'}' && AddGroup(at + 1, close, topic)) {
      at = close;
    } else {
      topic.line.push_back(*at);
    }
  }
  return topic;
}

}  // namespace

Topic ParseTopic(QStringView text) {
  Atoms atoms = ReadAtoms(text);
  // Must come before ReadNeighbours, which turns the "$" of "$]" into an integral that FindPlain
  // no longer sees.
  const bool has_integral_sign = FindPlain(atoms.begin(), atoms.end(), u"$") != atoms.end();
  ReadNeighbours(atoms);
  Topic topic = ReadGroups(ReadRoots(atoms));
  topic.tall = has_integral_sign || !topic.groups.empty();
  return topic;
}

}  // namespace keron::typesetter
