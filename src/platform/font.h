// font.h - the font table, cached glyphs, text measuring, drawing and boxes.
//
// Texts are 8-bit Windows-1252. Byte 1 switches hex mode on and off; in hex
// mode four hexadecimal digits (optionally followed by a comma) make one
// 16-bit character. Byte 2 opens a text colour and byte 3 a background
// colour: "\2a,r,g,b\2" sets it, "\2\2" returns to the call's colour.
// Every text operation takes two sizes: glyphs are rendered at pixel width
// A - 1 and pixel height B - 1, and B is the height of a text line.
#pragma once

#include <cstdint>

class FOLDER;
class IMAGE;

constexpr int BUILT_IN_FONT_COUNT = 23;
constexpr int DEFAULT_FONT = 10;
constexpr int FONT_NAME_SIZE = 128;

// Effect flags of draw_text_effects, passed on by draw_text_in_box.
constexpr uint32_t TEXT_SHADOW = 0x1;
constexpr uint32_t TEXT_INSET = 0x2;
constexpr uint32_t TEXT_CHISELLED = 0x4;
constexpr uint32_t TEXT_REFLECTION = 0x80;
// Alignment flags of draw_text_in_box: neither of a pair means centred.
constexpr uint32_t TEXT_BOX_TOP = 0x8;
constexpr uint32_t TEXT_BOX_BOTTOM = 0x10;
constexpr uint32_t TEXT_BOX_LEFT = 0x20;
constexpr uint32_t TEXT_BOX_RIGHT = 0x40;

constexpr int TEXT_PRINTF_BUFFER_SIZE = 5120;
constexpr int MAX_TEXT_BOX_LINES = 256;

// The font system: FreeType and the 23 built-in fonts from "$FONTDATA".
// The entry point starts it once; a second start does nothing.
void start_font_system();
void stop_font_system();
bool font_system_started();

// Loads a font file into a slot (or the first free slot from 23 on with -1)
// and returns the slot, or -1. A slot below 23 only takes its built-in file
// name. A null folder means "$FONTDATA"; a built-in name missing there is
// looked up in the folder's "font_map.txt".
int load_font_file(const FOLDER *folder, const char *file_name, const char *display_name,
                   int slot);
// -1 unloads every slot; an invalid slot is ignored.
void unload_font(int slot);
bool font_loaded(int slot);
int font_slot_count();
// The display name of a loaded slot, or null.
const char *font_display_name(int slot);
// The fixed file name of a built-in slot, or null above 22.
const char *built_in_font_file_name(int slot);
// Each font keeps the sizes it was set to, ready to set again (some 25 KB
// each); this lets go of all but the size each is set to now, for a pass
// that measured text at many sizes.
void release_kept_font_sizes();

// Sum of the advances; -1 for font or sizes takes the image's defaults.
// An unloaded font or a size below 1 gives the text's length in bytes.
int16_t text_width(bool hex_mode, const IMAGE *image, int font, int size_a, int size_b,
                   const char *text, int max_characters = -1);
int16_t text_size_or_default(int16_t size, const IMAGE *image);

// Draws the text with the top-left corner of its first cell at (x, y).
// reflection 1 mirrors each glyph below itself; -1 draws none. A lightness
// shift other than 0 lightens or darkens what lies under the glyphs instead
// of painting the colour.
void render_text(IMAGE *image, int x, int y, uint32_t colour, uint32_t background,
                 uint32_t underline, int font, int size_a, int size_b, const char *text,
                 int max_characters, bool hex_mode, int reflection, double lightness_shift);

void draw_text_effects(IMAGE *image, int x, int y, uint32_t colour, uint32_t background,
                       uint32_t underline, int font, int size_a, int size_b, const char *text,
                       uint32_t flags, int max_characters = -1, bool hex_mode = false);
void draw_effect_text(IMAGE *image, int x, int y, uint32_t colour, uint32_t background,
                      uint32_t underline, int font, int size_a, int size_b, const char *text,
                      uint32_t flags, int max_characters = -1);
// Formats into TEXT_PRINTF_BUFFER_SIZE bytes; a longer result is cut at
// TEXT_PRINTF_BUFFER_SIZE - 1 bytes.
void draw_effect_text_printf(IMAGE *image, int x, int y, uint32_t colour, uint32_t background,
                             int font, int size_a, int size_b, const char *format, ...)
    __attribute__((format(printf, 9, 10)));

// Wraps (at blanks and "-", else hyphenating), cuts with "..." and aligns
// the text inside the inclusive rectangle.
void draw_text_in_box(IMAGE *image, int left, int top, int right, int bottom, uint32_t colour,
                      uint32_t background, uint32_t underline, int font, int size_a, int size_b,
                      const char *text, uint32_t flags);

// One line of a wrapped box.
constexpr uint8_t TEXT_LINE_HEX_MODE = 0x1;
constexpr uint8_t TEXT_LINE_HYPHEN = 0x2;
constexpr uint8_t TEXT_LINE_ELLIPSIS = 0x4;
struct TEXT_LINE {
    int start = 0;    // byte offset into the text
    int count = 0;    // characters, -1 = to the end of the text
    int width = 0;    // pixels, without the hyphen or ellipsis
    uint8_t flags = 0;
};

// Breaks a text into at most max_lines (1..MAX_TEXT_BOX_LINES) lines of a
// box box_width pixels wide, as draw_text_in_box does. Returns the count.
int layout_text_box(const char *text, int font, int size_a, int size_b, int box_width,
                    int max_lines, TEXT_LINE *lines);
