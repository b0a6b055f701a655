// The argument reader of every command.
#include "cli/option_reader.h"

#include <charconv>

namespace tessalum {

// Walks the arguments once, while the command asks after each step which option it is at. The
// matchers return true when the argument was theirs, even if its value was bad; the failure is
// then in problem_, which ends the walk. next_ counts the arguments taken, values included, and
// letter_ is the place within a cluster: for "-ck" it is 1 at c and 2 at k, and once a letter was
// taken Next() stays on the argument until none is left.
bool OptionReader::Next() {
  if (Failed() || helpAsked_) return false;
  if (InCluster() && letter_ > 1) return true;  // the next letter of "-ck"
  letter_ = 0;
  while (next_ < args_.size()) {
    current_ = args_[next_++];
    if (!operandsOnly_ && current_ == "--") {
      operandsOnly_ = true;
      continue;
    }
    if (!operandsOnly_ && (current_ == "--help" || current_ == "-h")) {
      helpAsked_ = true;
      return false;
    }
    if (!operandsOnly_ && current_.size() > 1 && current_[0] == '-' && current_[1] != '-') letter_ = 1;
    return true;
  }
  return false;
}

bool OptionReader::ShortFlag(char letter) {
  if (!AtLetter(letter)) return false;
  ++letter_;
  return true;
}

bool OptionReader::ShortValue(char letter, std::string& value) {
  if (!AtLetter(letter)) return false;
  // For "-w60" the rest is "60". Moving letter_ to the end closes the cluster, so these characters
  // are not read as options.
  const std::string rest = current_.substr(letter_ + 1);
  letter_ = current_.size();
  if (!rest.empty()) {
    value = rest;
    return true;
  }
  if (next_ >= args_.size()) {
    problem_ = "option '-" + std::string(1, letter) + "' needs a value";
    return true;
  }
  value = args_[next_++];
  return true;
}

bool OptionReader::ShortNumber(char letter, int low, int high, int& value) {
  std::string text;
  if (!ShortValue(letter, text)) return false;
  if (Failed()) return true;
  return ParseNumber("-" + std::string(1, letter), text, low, high, value);
}

bool OptionReader::ParseNumber(std::string_view name, const std::string& text, int low, int high, int& value) {
  int parsed = 0;
  // from_chars takes no leading space or plus sign and reports overflow; comparing end refuses
  // "60x". After a problem value keeps what it had.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc() || end != text.data() + text.size() || text.empty() || parsed < low || parsed > high) {
    problem_ = "option '" + std::string(name) + "' needs a whole number from " + std::to_string(low) + " to " +
               std::to_string(high) + ", not '" + text + "'";
    return true;
  }
  value = parsed;
  return true;
}

// Past the first letter of a cluster the whole argument must not match again.
bool OptionReader::Flag(std::string_view name) { return !operandsOnly_ && letter_ <= 1 && current_ == name; }

bool OptionReader::Value(std::string_view name, std::string& value) {
  if (operandsOnly_ || letter_ > 1 || !current_.starts_with(name)) return false;
  const std::string_view rest = std::string_view(current_).substr(name.size());
  if (rest.starts_with('=')) {
    value = rest.substr(1);
    return true;
  }
  // Keeps "--font" from matching "--font-dir": the rest, "-dir", is neither empty nor a "=" value.
  if (!rest.empty()) return false;
  if (next_ >= args_.size()) {
    problem_ = "option '" + std::string(name) + "' needs a value";
    return true;
  }
  value = args_[next_++];
  return true;
}

bool OptionReader::Number(std::string_view name, int low, int high, int& value) {
  std::string text;
  if (!Value(name, text)) return false;
  if (Failed()) return true;
  return ParseNumber(name, text, low, high, value);
}

bool OptionReader::Operand(std::string& operand) {
  // A lone "-" and an empty argument count as operands.
  if (!operandsOnly_ && current_.size() > 1 && current_.starts_with('-')) return false;
  operand = current_;
  return true;
}

void OptionReader::Unknown() {
  if (!problem_.empty()) return;
  // In a cluster the letter is named: "-cq" with no -q is "unknown option '-q'".
  problem_ = "unknown option '" + (letter_ > 1 ? "-" + std::string(1, current_[letter_]) : current_) + "'";
}

void OptionReader::Refuse(std::string problem) {
  // An empty problem changes nothing, so a check's result can be passed straight in.
  if (problem_.empty() && !helpAsked_) problem_ = std::move(problem);
}

std::string EmptyFileName(std::string_view role) { return "the " + std::string(role) + " file name is empty"; }

}  // namespace tessalum
