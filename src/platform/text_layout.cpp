// text_layout.cpp - measuring texts and breaking them into the lines of a box.
#include "platform/text_layout.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/font.h"
#include "platform/text_walker.h"

namespace {

// A character of the line being built.
struct LINE_CHARACTER {
    int offset;      // where it begins in the text
    int end;         // where the next character begins
    bool hex;        // the hex mode it was read in, at offset and at end alike
    int width;
    uint32_t code;
};

bool is_blank(uint32_t code)
{
    return code == ' ' || code == '\t';
}

class LINE_BREAKER {
public:
    LINE_BREAKER(const char *text, int font, int size_a, int size_b, int box_width, int max_lines,
                 TEXT_LINE *lines)
        : text(text), font(font), size_a(size_a), size_b(size_b), box_width(box_width),
          max_lines(max_lines), lines(lines)
    {
        ellipsis_width = measure_text(false, font, size_a, size_b, "...", -1,
                                      TEXT_WALKER::ESCAPES::SKIP);
        hyphen_width = measure_text(false, font, size_a, size_b, "-", -1,
                                    TEXT_WALKER::ESCAPES::SKIP);
    }

    int run();

private:
    void start_line(int offset, bool hex_mode);
    // Ends the current line; false when the line limit is reached.
    bool finish_line();
    void break_line(const LINE_CHARACTER &overflowing);
    int rest_width(int offset, bool hex_mode) const;

    const char *text;
    int font, size_a, size_b, box_width, max_lines;
    TEXT_LINE *lines;
    int line_count = 0;
    int ellipsis_width = 0;
    int hyphen_width = 0;

    TEXT_LINE line;
    std::vector<LINE_CHARACTER> characters;   // of the current line
    int next_start = 0;
    bool next_hex = false;
};

void LINE_BREAKER::start_line(int offset, bool hex_mode)
{
    line = TEXT_LINE();
    line.start = offset;
    line.flags = hex_mode ? TEXT_LINE_HEX_MODE : 0;
    characters.clear();
}

bool LINE_BREAKER::finish_line()
{
    if (line.count != -1)
        line.count = static_cast<int>(characters.size());
    lines[line_count++] = line;
    return line_count < max_lines;
}

// Width of the text from offset to its end, or more than the box when a
// newline comes first (the rest cannot then stand on one line).
int LINE_BREAKER::rest_width(int offset, bool hex_mode) const
{
    TEXT_WALKER walker(text + offset, hex_mode, TEXT_WALKER::ESCAPES::SKIP);
    int width = 0;
    while (walker.next() == TEXT_WALKER::STEP::CHARACTER) {
        if (walker.character().code == '\n')
            return box_width + 1;
        width += font_glyph_advance(font, size_a, size_b, walker.character());
    }
    return width;
}

// The line is full: end it at the last blank or "-", else at a hyphenation
// point, else before the character that did not fit.
void LINE_BREAKER::break_line(const LINE_CHARACTER &overflowing)
{
    if (is_blank(overflowing.code) && !characters.empty()) {
        // The blank that did not fit is the natural break: the whole line
        // stays and the next one drops the blank.
        next_start = overflowing.offset;
        next_hex = overflowing.hex;
        return;
    }
    int width = line.width;
    int hyphen_at = -1;
    int hyphen_line_width = 0;
    for (int k = static_cast<int>(characters.size()) - 1; k >= 0; --k) {
        const LINE_CHARACTER &each = characters[k];
        if (is_blank(each.code) || each.code == '-') {
            const bool keep = each.code == '-';
            line.width = width - (keep ? 0 : each.width);
            characters.resize(keep ? k + 1 : k);
            next_start = keep ? each.end : each.offset;
            next_hex = each.hex;
            return;
        }
        width -= each.width;
        if (hyphen_at < 0 && k > 0 && width + hyphen_width < box_width) {
            hyphen_at = k;
            hyphen_line_width = width;
        }
    }
    if (hyphen_at > 0) {
        line.width = hyphen_line_width;
        line.flags |= TEXT_LINE_HYPHEN;
        next_start = characters[hyphen_at].offset;
        next_hex = characters[hyphen_at].hex;
        characters.resize(hyphen_at);
        return;
    }
    if (characters.empty()) {
        // A character wider than the box stands alone, so the walk moves on.
        characters.push_back(overflowing);
        line.width = overflowing.width;
        next_start = overflowing.end;
        next_hex = overflowing.hex;
        return;
    }
    next_start = overflowing.offset;
    next_hex = overflowing.hex;
}

int LINE_BREAKER::run()
{
    next_start = 0;
    next_hex = false;
    start_line(0, false);
    bool restart = true;
    while (restart) {
        restart = false;
        TEXT_WALKER walker(text + line.start, (line.flags & TEXT_LINE_HEX_MODE) != 0,
                           TEXT_WALKER::ESCAPES::SKIP);
        const int base = line.start;
        while (walker.next() == TEXT_WALKER::STEP::CHARACTER) {
            const uint32_t code = walker.character().code;
            const int offset = base + walker.step_offset();
            const int end = base + walker.offset();
            if (characters.empty() && is_blank(code)) {
                line.start = end;
                line.flags = walker.hex_mode() ? TEXT_LINE_HEX_MODE : 0;
                continue;
            }
            if (code == '\n') {
                // Text cut after the last line the box holds is marked too.
                if (line_count == max_lines - 1 && text[end] != 0)
                    line.flags |= TEXT_LINE_ELLIPSIS;
                if (!finish_line())
                    return line_count;
                start_line(end, walker.hex_mode());
                continue;
            }
            const LINE_CHARACTER character = {
                offset, end, walker.hex_mode(),
                font_glyph_advance(font, size_a, size_b, walker.character()), code};
            if (line_count == max_lines - 1 && line.width + character.width + ellipsis_width > box_width) {
                const int rest = rest_width(offset, character.hex);
                if (line.width + rest < box_width) {
                    line.width += rest;
                    line.count = -1;
                } else {
                    line.flags |= TEXT_LINE_ELLIPSIS;
                }
                finish_line();
                return line_count;
            }
            if (line.width + character.width < box_width) {
                characters.push_back(character);
                line.width += character.width;
                continue;
            }
            break_line(character);
            if (!finish_line())
                return line_count;
            start_line(next_start, next_hex);
            restart = true;
            break;
        }
    }
    if (!characters.empty() || line_count == 0)
        finish_line();
    return line_count;
}

}  // namespace

int measure_text(bool hex_mode, int font, int size_a, int size_b, const char *text,
                 int max_characters, TEXT_WALKER::ESCAPES escapes)
{
    if (!text || !*text)
        return 0;
    if (!font_loaded(font) || size_a < 1 || size_b < 1)
        return static_cast<int>(std::strlen(text));
    TEXT_WALKER walker(text, hex_mode, escapes);
    int width = 0;
    while (max_characters != 0) {
        const TEXT_WALKER::STEP step = walker.next();
        if (step == TEXT_WALKER::STEP::END)
            break;
        if (step != TEXT_WALKER::STEP::CHARACTER)
            continue;
        width += font_glyph_advance(font, size_a, size_b, walker.character());
        if (max_characters > 0)
            --max_characters;
    }
    return width;
}

int layout_text_box(const char *text, int font, int size_a, int size_b, int box_width,
                    int max_lines, TEXT_LINE *lines)
{
    if (!text || !*text || !font_loaded(font) || size_a < 1 || size_b < 1 || !lines)
        return 0;
    max_lines = std::clamp(max_lines, 1, MAX_TEXT_BOX_LINES);
    LINE_BREAKER breaker(text, font, size_a, size_b, box_width, max_lines, lines);
    return breaker.run();
}
