// Formatted number output: the template is scanned once for its field, the literal characters are
// written in the text attribute, and the number is laid out from the field's last cell leftwards in
// the number attribute. Content wider than the field runs on to the left over whatever is there;
// offsets wrap as 16-bit words, so content run past the first cell of the screen is dropped.
#include "console/formatted_number.h"

#include <algorithm>
#include <string>

#include "console/screen_cells.h"
#include "console/screen_geometry.h"

namespace tessalum {

namespace {

struct NumberField {
  std::size_t start = 0;
  std::size_t end = 0;  // one past the last cell
  bool found = false;
  bool dollar = false;
  bool integerPositions = false;
  bool point = false;
  bool plus = false;
  int decimals = 0;
  int commas = 0;
  char fill = ' ';
};

NumberField ScanTemplate(std::string_view t) {
  NumberField field;
  auto begin = [&](std::size_t at) {
    if (!field.found) field.start = at;
    field.found = true;
  };
  std::size_t i = 0;
  while (i < t.size()) {
    const char c = t[i];
    const bool twin = i + 1 < t.size() && t[i + 1] == c;
    if (c == '$' && twin) {
      field.start = i;  // a floating dollar starts the field again
      field.found = true;
      field.dollar = field.integerPositions = true;
      i += 2;
      continue;
    }
    if (c == '*' && twin) {
      begin(i);
      field.fill = '*';
      field.integerPositions = true;
      i += 2;
      if (i < t.size() && t[i] == '$') {
        field.dollar = true;
        ++i;
      }
      continue;
    }
    if (c == ',' && field.found) {
      ++field.commas;
      field.integerPositions = true;
    } else if (c == '#') {
      begin(i);
      if (field.point) ++field.decimals;
      else
        field.integerPositions = true;
    } else if (c == '.') {
      begin(i);
      field.point = true;
    } else if (field.found) {
      break;  // the first literal after the field ends it
    }
    ++i;
  }
  field.end = i;
  if (field.found && field.start > 0 && t[field.start - 1] == '+') {
    --field.start;
    field.plus = true;
  }
  return field;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number text as plain digits around a point: sign position, digits, optional point and
// fraction, optional exponent (a letter from "D" on, a sign and two digits).
struct PlainNumber {
  bool negative = false;
  std::string integer;   // integer digits, exponent applied
  std::string fraction;  // fraction digits, exponent applied (zeros a negative exponent implies included)
};

PlainNumber ReadNumber(std::string_view text) {
  PlainNumber number;
  number.negative = !text.empty() && text[0] == '-';
  std::string digits;
  std::size_t i = 1;
  for (; i < text.size() && IsDigit(text[i]); ++i) digits += text[i];
  const long integerCount = static_cast<long>(digits.size());
  if (i < text.size() && text[i] == '.')
    for (++i; i < text.size() && IsDigit(text[i]); ++i) digits += text[i];
  long exponent = 0;
  if (i + 3 < text.size() && static_cast<unsigned char>(text[i]) >= 'D' && IsDigit(text[i + 2]) &&
      IsDigit(text[i + 3])) {
    exponent = (text[i + 2] - '0') * 10 + (text[i + 3] - '0');
    if (text[i + 1] == '-') exponent = -exponent;
  }
  long pointAt = integerCount + exponent;
  if (pointAt < 0) {
    digits.insert(0, static_cast<std::size_t>(-pointAt), '0');
    pointAt = 0;
  }
  const std::size_t integerDigits = static_cast<std::size_t>(pointAt);
  if (integerDigits > digits.size()) digits.append(integerDigits - digits.size(), '0');
  number.integer = digits.substr(0, integerDigits);
  number.fraction = digits.substr(integerDigits);
  return number;
}

// Adds one to the last digit, passing the carry leftwards over nines; true when it runs out of the
// left end.
bool CarryInto(std::string& digits) {
  for (std::size_t k = digits.size(); k-- > 0;) {
    if (digits[k] != '9') {
      ++digits[k];
      return false;
    }
    digits[k] = '0';
  }
  return true;
}

// The field's content, left to right, without the fill.
std::string LayOut(const NumberField& field, const PlainNumber& number) {
  const std::size_t places = static_cast<std::size_t>(field.decimals);
  std::string decimals = number.fraction.substr(0, std::min(number.fraction.size(), places));
  decimals.append(places - decimals.size(), '0');
  bool carry = number.fraction.size() > decimals.size() && number.fraction[decimals.size()] >= '5';
  if (carry) carry = CarryInto(decimals);
  std::string integer = number.integer;
  if (carry && !integer.empty()) carry = CarryInto(integer);

  std::string reversed(decimals.rbegin(), decimals.rend());
  if (field.point) reversed += '.';
  for (std::size_t k = 0; k < integer.size(); ++k) {
    if (field.commas == 1 && k > 0 && k % 3 == 0) reversed += ',';
    reversed += integer[integer.size() - 1 - k];
  }
  if (integer.empty()) {
    if (carry) reversed += '1';
    else if (field.integerPositions)
      reversed += '0';
  } else if (carry) {
    reversed += '1';
  }
  if (field.dollar) reversed += '$';
  if (number.negative) reversed += '-';
  else if (field.plus)
    reversed += '+';
  return {reversed.rbegin(), reversed.rend()};
}

}  // namespace

void PrintFormatted(Console& console, std::string_view numberText, std::string_view pictureTemplate,
                    int16_t textAttribute, int16_t numberAttribute, int16_t page, int16_t row,
                    int16_t column) {
  EnsureVideo(console);
  const NumberField field = ScanTemplate(pictureTemplate);
  if (!field.found) return;
  const uint8_t shownPage = page == -1 ? ActivePage(console) : static_cast<uint8_t>(page & 0xFF);
  const uint32_t pageStart = PageStart(console, shownPage);
  const uint32_t first = CellOffset(ScreenStride(console), row, column);
  // Template cell j, which may lie left of the template when the content overflows.
  auto cell = [&](long j) { return pageStart + static_cast<uint16_t>(first + 2 * j); };

  for (std::size_t j = 0; j < pictureTemplate.size(); ++j)
    if (j < field.start || j >= field.end)
      PutCellOrChar(console, cell(static_cast<long>(j)), static_cast<uint8_t>(pictureTemplate[j]),
                    textAttribute);

  const std::string content = LayOut(field, ReadNumber(numberText));
  const long width = static_cast<long>(field.end - field.start);
  const long length = static_cast<long>(content.size());
  const long firstContentCell = static_cast<long>(field.end) - length;
  for (long k = 0; k < length; ++k)
    PutCellOrChar(console, cell(firstContentCell + k),
                  static_cast<uint8_t>(content[static_cast<std::size_t>(k)]), numberAttribute);
  for (long k = 0; k < width - length; ++k)
    PutCellOrChar(console, cell(static_cast<long>(field.start) + k), static_cast<uint8_t>(field.fill),
                  numberAttribute);
}

}  // namespace tessalum
