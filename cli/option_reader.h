// Reading a command's arguments: options in either form "--name VALUE" or "--name=VALUE", flags
// "--name", and the operands in between, in order. "--" ends the options, so an operand may start
// with a dash. "--help" or "-h" among the options stops the reading: help was asked for. The reader
// records the first problem (an unknown option, a missing or malformed value, or one the command
// finds) in words; the command line then reports it as a usage error. Short options of one letter
// are read as getopt reads them: several may share one dash ("-ck"), and a value may follow its
// letter at once ("-w60") or be the next argument.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessalum {

// The usage problem of an empty file name: "the font file name is empty" for the role "font".
std::string EmptyFileName(std::string_view role);

class OptionReader {
 public:
  explicit OptionReader(std::span<const std::string> args) : args_(args) {}

  // Steps to the next argument; false at the end, at a request for help or after a problem.
  bool Next();
  // The current argument is the flag name (for example "--force").
  bool Flag(std::string_view name);
  // The current argument is option name with a value; the value is taken.
  bool Value(std::string_view name, std::string& value);
  // As Value, the value a whole number from low to high.
  bool Number(std::string_view name, int low, int high, int& value);
  // The current short option is letter (a flag); several may share one dash.
  bool ShortFlag(char letter);
  // The current short option is letter with a value: the rest of its argument, else the next one.
  bool ShortValue(char letter, std::string& value);
  // As ShortValue, the value a whole number from low to high.
  bool ShortNumber(char letter, int low, int high, int& value);
  // The current argument as an operand (not an option); false for an option.
  bool Operand(std::string& operand);
  // Records that the current argument is not an option of the command.
  void Unknown();
  // Records a problem the command finds in its arguments, unless one is already known or help was
  // asked for.
  void Refuse(std::string problem);

  const std::string& Problem() const { return problem_; }
  bool Failed() const { return !problem_.empty(); }
  bool HelpAsked() const { return helpAsked_; }
  // Every argument was read, without a problem and without a request for help: the command may run.
  bool Complete() const { return !helpAsked_ && !Failed() && next_ >= args_.size() && !InCluster(); }

 private:
  bool InCluster() const { return letter_ > 0 && letter_ < current_.size(); }
  // The current argument is a cluster of short options whose next letter is letter.
  bool AtLetter(char letter) const { return InCluster() && current_[letter_] == letter; }
  bool ParseNumber(std::string_view name, const std::string& text, int low, int high, int& value);

  std::span<const std::string> args_;
  std::size_t next_ = 0;
  std::string current_;
  std::size_t letter_ = 0;  // in a cluster of short options ("-ck"), the letter being read; else 0
  bool operandsOnly_ = false;
  bool helpAsked_ = false;
  std::string problem_;
};

}  // namespace tessalum
