// The universal and the controlled smushing rules of both axes.
#include "cli/figlet_smush.h"

#include <array>
#include <string_view>

#include "formats/glyph_cut.h"

namespace tessalum {

namespace {

// Decides what one cell shows when two meet, or gives nothing when they cannot share a place. Both
// entry points let blanks give way first, then settle the universal case, then try the shared
// rules 1 to 3 and last their own axis's rules 4 and 5; side by side, hardblanks and rule 6 come
// before those. The first match wins, so the order of the tests is part of the result.
constexpr std::string_view kUnderscoreGivesWayTo = "|/\\[]{}()<>";
// The classes of the hierarchy rule, lowest first: a cell of a later class wins.
constexpr std::array<std::string_view, 6> kHierarchy = {"|", "/\\", "[]", "{}", "()", "<>"};

char CodeOf(uint16_t cell) { return static_cast<char>(cell & 0xFF); }

// A cell showing character c, in the attribute of like.
uint16_t Showing(char c, uint16_t like) { return static_cast<uint16_t>((like & 0xFF00) | static_cast<uint8_t>(c)); }

bool In(std::string_view set, char c) { return c != 0 && set.find(c) != std::string_view::npos; }

int HierarchyClass(char c) {
  for (std::size_t k = 0; k < kHierarchy.size(); ++k)
    if (In(kHierarchy[k], c)) return static_cast<int>(k);
  return -1;
}

// Rules 1-3 are the same on both axes.
std::optional<uint16_t> CommonRules(uint16_t a, uint16_t b, const FigletAxis& axis) {
  const char ca = CodeOf(a), cb = CodeOf(b);
  // Rule 1 compares whole cells, so equal characters in different attributes do not match here.
  if (axis.Has(1) && a == b) return a;
  if (axis.Has(2)) {
    if (ca == '_' && In(kUnderscoreGivesWayTo, cb)) return b;
    if (cb == '_' && In(kUnderscoreGivesWayTo, ca)) return a;
  }
  if (axis.Has(3)) {
    // '|' against '(' gives classes 0 and 4, so '(' stays. '/' against '\' share class 1 and fall
    // through to the axis's own rules.
    const int classA = HierarchyClass(ca), classB = HierarchyClass(cb);
    if (classA >= 0 && classB >= 0 && classA != classB) return classA > classB ? a : b;
  }
  return std::nullopt;
}

}  // namespace

bool LayoutBlank(uint16_t cell) { return cell != kHardblankCell && CellBlank(cell); }

std::optional<uint16_t> SmushSideBySide(uint16_t left, uint16_t right, const FigletAxis& axis, bool laterOnLeft) {
  if (LayoutBlank(left)) return right;
  if (LayoutBlank(right)) return left;
  if (axis.Universal()) {
    // Two hardblanks leave a hardblank, since this returns the right one.
    if (left == kHardblankCell) return right;
    if (right == kHardblankCell) return left;
    return laterOnLeft ? left : right;
  }
  if (left == kHardblankCell || right == kHardblankCell) {
    // Without rule 6, or against a visible character, a hardblank stops the smush.
    if (axis.Has(6) && left == right) return left;
    return std::nullopt;
  }
  if (std::optional<uint16_t> common = CommonRules(left, right, axis)) return common;
  const char l = CodeOf(left), r = CodeOf(right);
  if (axis.Has(4)) {
    constexpr std::array<std::string_view, 6> kPairs = {"[]", "][", "{}", "}{", "()", ")("};
    for (std::string_view pair : kPairs)
      if (l == pair[0] && r == pair[1]) return Showing('|', left);
  }
  if (axis.Has(5)) {
    // Order matters: '>' before '<' makes an X, while '<' before '>' matches nothing here.
    if (l == '/' && r == '\\') return Showing('|', left);
    if (l == '\\' && r == '/') return Showing('Y', left);
    if (l == '>' && r == '<') return Showing('X', left);
  }
  return std::nullopt;
}

std::optional<uint16_t> SmushStacked(uint16_t above, uint16_t below, const FigletAxis& axis) {
  // Above one another a hardblank is a blank.
  if (above == kHardblankCell) above = kBlankCell;
  if (below == kHardblankCell) below = kBlankCell;
  if (LayoutBlank(above)) return below;
  if (LayoutBlank(below)) return above;
  if (axis.Universal()) return below;
  if (std::optional<uint16_t> common = CommonRules(above, below, axis)) return common;
  const char a = CodeOf(above), b = CodeOf(below);
  if (axis.Has(4) && ((a == '-' && b == '_') || (a == '_' && b == '-'))) return Showing('=', above);
  // Unlike rule 1, this joins bars of differing attributes; the upper one stays.
  if (axis.Has(5) && a == '|' && b == '|') return above;
  return std::nullopt;
}

}  // namespace tessalum
