// Edit distance with swaps of neighbours, between short words.
#include "cli/command_suggestion.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tessalum {

namespace {

constexpr std::size_t kMostLetters = 2;

// Letters left out, added, changed and neighbours swapped, each one step.
std::size_t Distance(std::string_view a, std::string_view b) {
  const std::size_t width = b.size() + 1;
  std::vector<std::size_t> d((a.size() + 1) * width);
  auto at = [&](std::size_t i, std::size_t j) -> std::size_t& { return d[i * width + j]; };
  for (std::size_t i = 0; i <= a.size(); ++i) at(i, 0) = i;
  for (std::size_t j = 0; j <= b.size(); ++j) at(0, j) = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
      at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + change});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
    }
  }
  return at(a.size(), b.size());
}

}  // namespace

std::optional<std::string_view> NearestName(std::string_view word, std::span<const std::string_view> names) {
  std::optional<std::string_view> nearest;
  std::size_t best = kMostLetters + 1;
  for (std::string_view name : names) {
    // Words far longer or shorter than every name need no table.
    const std::size_t apart = word.size() > name.size() ? word.size() - name.size() : name.size() - word.size();
    if (apart > kMostLetters) continue;
    const std::size_t distance = Distance(word, name);
    if (distance == 0) return std::nullopt;
    if (distance < best) {
      best = distance;
      nearest = name;
    }
  }
  return nearest;
}

}  // namespace tessalum
