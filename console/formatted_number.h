// A text template with one numeric field written straight into screen memory: the number (given as
// decimal text: sign position, digits, optional point and fraction, optional exponent) laid out by
// the field's picture characters (# digit, . point, , grouping, $$ floating dollar, ** asterisk
// fill, + before the field for an explicit sign). The cursor does not move.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/console.h"

namespace tessalum {

// page: -1 for the active display page, otherwise its low 8 bits. row, column: 1-based position of
// the template's first character. A template without a field writes nothing at all.
void PrintFormatted(Console& console, std::string_view numberText, std::string_view pictureTemplate,
                    int16_t textAttribute, int16_t numberAttribute, int16_t page, int16_t row,
                    int16_t column);

}  // namespace tessalum
