// text_walker.h - walks a drawn text character by character: Windows-1252
// bytes, hex runs and colour escapes (internal to the fonts).
#pragma once

#include <cstdint>

#include "platform/font_table.h"

class TEXT_WALKER {
public:
    // How bytes 2 and 3 are treated: measured as characters (text widths),
    // skipped (box layout) or returned as colour steps (drawing).
    enum class ESCAPES { AS_CHARACTERS, SKIP, REPORT };
    enum class STEP { END, CHARACTER, TEXT_COLOUR, BACKGROUND_COLOUR };

    TEXT_WALKER(const char *text, bool hex_mode, ESCAPES escapes);

    STEP next();

    // After next(): the character found, or the colour of a colour step
    // (is_reset: back to the call's colour).
    TEXT_CHARACTER character() const { return current; }
    uint32_t colour() const { return escape_colour; }
    bool is_reset() const { return escape_is_reset; }
    // Byte offset where the last step began; where the walk stands now; and
    // the hex mode there.
    int step_offset() const { return begin; }
    int offset() const { return position; }
    bool hex_mode() const { return is_hex; }

private:
    STEP read_escape(char opener);

    const char *text;
    int position = 0;
    int begin = 0;
    bool is_hex;
    ESCAPES escapes;
    TEXT_CHARACTER current;
    uint32_t escape_colour = 0;
    bool escape_is_reset = false;
};

// The character a byte stands for in Windows-1252.
uint32_t windows_1252_code_point(uint8_t byte);
