// font_test.cpp - font slots, glyph caches, measuring, colour escapes and the
// wrapped text box.
#include "platform/font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "platform/font_table.h"
#include "platform/image.h"
#include "support/platform_error_catcher.h"
#include "support/test_home.h"

namespace {

// The line breaking tests give box widths as multiples of this font's advance, so expected breaks
// can be counted in characters.
constexpr int MONO_FONT = 18;   // a monospaced font: every advance is the same
constexpr int SIZE = 20;
constexpr uint32_t BLACK = 0xFF000000;
constexpr uint32_t FONT_WHITE = 0xFFFFFFFF;

// gtest runs SetUpTestSuite once before the first test of the suite, so all tests here share one
// font system. A test that loads or unloads a slot changes what later tests see and has to leave
// the slots as it found them.
class FontTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { start_font_system(); }
};

// Measures the whole text, as -1 sets no character limit, starting outside hex mode. No image is
// needed because font and sizes are given outright.
int width_of(const char *text, int font = DEFAULT_FONT, int size = SIZE)
{
    return text_width(false, nullptr, font, size, size, text, -1);
}

// A negative count stands for the rest of the text; otherwise count is taken as a number of bytes
// from start.
std::string line_text(const char *text, const TEXT_LINE &line)
{
    if (line.count < 0)
        return std::string(text + line.start);
    return std::string(text + line.start, line.count);   // plain ASCII lines only
}

// Looks for one exact pixel value in the columns left to right, both inclusive and both inside the
// image. Blended pixels at a glyph's edge do not match, so a hit needs a pixel fully painted in
// that colour.
bool has_colour(const IMAGE &image, uint32_t colour, int left, int right)
{
    for (int y = 0; y < image.height; ++y)
        for (int x = left; x <= right; ++x)
            if (*image.pixel_address(x, y) == colour)
                return true;
    return false;
}

}  // namespace

TEST_F(FontTest, BuiltInSlotsLoadFromTheShippedFonts)
{
    EXPECT_TRUE(font_system_started());
    ASSERT_GE(font_slot_count(), BUILT_IN_FONT_COUNT);
    for (int slot = 0; slot < BUILT_IN_FONT_COUNT; ++slot)
        EXPECT_TRUE(font_loaded(slot)) << "slot " << slot;
    EXPECT_STREQ(font_display_name(DEFAULT_FONT), "Babel Sans");
    EXPECT_STREQ(font_display_name(22), "Libertine Regular");
    EXPECT_STREQ(built_in_font_file_name(11), "Impressed Metal.ttf");
    // Slot numbers outside the table and slots never filled are answered with false, so callers
    // can ask about any number.
    EXPECT_FALSE(font_loaded(-1));
    EXPECT_FALSE(font_loaded(200));
    const int count = font_slot_count();
    start_font_system();   // a second start changes nothing
    EXPECT_EQ(font_slot_count(), count);
}

TEST_F(FontTest, LoadFontFileKeepsTheSlotRules)
{
    // A built-in slot only takes its own file, and not twice.
    EXPECT_EQ(load_font_file(nullptr, "BabelSans.ttf", nullptr, 3), -1);
    EXPECT_EQ(load_font_file(nullptr, "BabelSans.ttf", nullptr, DEFAULT_FONT), -1);
    EXPECT_EQ(load_font_file(nullptr, "no such font.ttf", nullptr, -1), -1);

    // Slot -1 asks for the first free slot. The built-in fonts end at 22, so the expected 23 and
    // 24 depend on no earlier test having left a font behind.
    EXPECT_EQ(load_font_file(nullptr, "BabelSans.ttf", "Skin Sans", -1), 23);
    EXPECT_EQ(load_font_file(nullptr, "zenda.ttf", nullptr, -1), 24);
    // The given name is shown when there is one, and the file name when it is null.
    EXPECT_STREQ(font_display_name(23), "Skin Sans");
    EXPECT_STREQ(font_display_name(24), "zenda.ttf");
    EXPECT_EQ(load_font_file(nullptr, "zenda.ttf", nullptr, 24), -1);   // occupied
    unload_font(23);
    EXPECT_FALSE(font_loaded(23));
    // The slot freed by unload_font is handed out again before any higher one.
    EXPECT_EQ(load_font_file(nullptr, "DejaVuSans.ttf", nullptr, -1), 23);
    EXPECT_EQ(load_font_file(nullptr, "DejaVuSerif.ttf", nullptr, 30), 30);
    // The count spans gaps: a font in slot 30 means at least 31 slots, although 27 between them is
    // empty.
    EXPECT_GE(font_slot_count(), 31);
    EXPECT_FALSE(font_loaded(27));
    // Empties the slots again for the other tests, which share this font system.
    unload_font(23);
    unload_font(24);
    unload_font(30);
    unload_font(99);   // ignored
}

TEST_F(FontTest, ADamagedFontFileIsAFatalError)
{
    TEST_HOME home;
    FOLDER folder = home.folder();
    std::FILE *file = folder.open_file("wb", "Broken.ttf");
    ASSERT_NE(file, nullptr);
    std::fputs("not a font at all", file);
    // Closing flushes the text to disk, so the loader reads the full damaged file and not an empty
    // one.
    std::fclose(file);
    PLATFORM_ERROR_CATCHER catcher;
    // A file that exists but is no font raises fatal error 0x22, while a missing file only gives
    // -1, as the slot rules test shows. The slot must stay empty after the error.
    EXPECT_EQ(PLATFORM_ERROR_CATCHER::code_raised_by(
                  [&] { load_font_file(&folder, "Broken.ttf", nullptr, 40); }),
              0x22);
    EXPECT_FALSE(font_loaded(40));
    // Names reach only into their folder.
    EXPECT_EQ(load_font_file(nullptr, "../fonts/DejaVuSans.ttf", nullptr, -1), -1);
}

TEST_F(FontTest, TextWidthFollowsTheMeasuringRules)
{
    IMAGE image(8, 8);
    const int ab = width_of("AB");
    ASSERT_GT(ab, 0);
    // The hex rows all measure "AB": after \x01 each group of four digits is one character, 0041
    // being A and 0042 being B, and the comma adds no width. In "\x01" "0041\x01" "B" the second
    // \x01 returns to plain bytes. A group of only two digits adds nothing. Without a usable font
    // or size the result is the number of bytes, 4 for "abcd".
    struct CASE {
        const char *name;
        bool hex_mode;
        int font, size;
        const char *text;
        int max_characters;
        int expected;
    } cases[] = {
        {"empty", false, DEFAULT_FONT, SIZE, "", -1, 0},
        {"unloaded font gives bytes", false, 200, SIZE, "abcd", -1, 4},
        {"size 0 gives bytes", false, DEFAULT_FONT, 0, "abc", -1, 3},
        {"hex run", false, DEFAULT_FONT, SIZE, "\x01" "0041,0042", -1, ab},
        {"hex mode at start", true, DEFAULT_FONT, SIZE, "0041,0042", -1, ab},
        {"hex toggled off again", false, DEFAULT_FONT, SIZE, "\x01" "0041\x01" "B", -1, ab},
        {"short hex run skipped", false, DEFAULT_FONT, SIZE, "\x01" "41", -1, 0},
        {"max characters", false, DEFAULT_FONT, SIZE, "ABCD", 2, ab},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // The image is passed although font and sizes are given, so these rows also show that
        // given values win over the image's.
        EXPECT_EQ(text_width(c.hex_mode, &image, c.font, c.size, c.size, c.text, c.max_characters),
                  c.expected);
    }
    // -1 takes the image's font and sizes.
    image.font = 22;
    image.font_width = 30;
    image.font_height = 30;
    EXPECT_EQ(text_width(false, &image, -1, -1, -1, "Wide", -1), width_of("Wide", 22, 30));
    // Keeps the comparison above honest: if both fonts gave the same width, it would pass even
    // with the default font in use.
    EXPECT_NE(width_of("Wide", 22, 30), width_of("Wide", DEFAULT_FONT, 30));
    EXPECT_EQ(text_size_or_default(-1, &image), 30);
    EXPECT_EQ(text_size_or_default(12, &image), 12);
}

TEST_F(FontTest, BytesAreWindows1252)
{
    // Byte 0x80 is the euro sign, not the control character U+0080.
    IMAGE from_byte(40, 30), from_hex(40, 30), from_control(40, 30);
    // All three images start from the same black, so any difference between them comes from the
    // drawn character.
    for (IMAGE *image : {&from_byte, &from_hex, &from_control})
        image->fill(BLACK, false);
    // In Windows-1252 byte 0x80 is U+20AC, so the byte and the hex run 20AC must give identical
    // pixels, while hex 0080 names the control character itself and must not.
    render_text(&from_byte, 2, 2, FONT_WHITE, 0, 0, DEFAULT_FONT, SIZE, SIZE, "\x80", -1, false, -1, 0);
    render_text(&from_hex, 2, 2, FONT_WHITE, 0, 0, DEFAULT_FONT, SIZE, SIZE, "20AC", -1, true, -1, 0);
    render_text(&from_control, 2, 2, FONT_WHITE, 0, 0, DEFAULT_FONT, SIZE, SIZE, "0080", -1, true, -1, 0);
    // Compares the images as one block of 40 x 30 pixels of four bytes each, 4800 bytes.
    const size_t bytes = sizeof(uint32_t) * 40 * 30;
    EXPECT_EQ(std::memcmp(from_byte.pixels, from_hex.pixels, bytes), 0);
    EXPECT_NE(std::memcmp(from_byte.pixels, from_control.pixels, bytes), 0);
    // Latin-1 letters stay themselves: e acute as a byte and as a hex run.
    EXPECT_EQ(width_of("\xE9"), text_width(true, nullptr, DEFAULT_FONT, SIZE, SIZE, "00E9", -1));
}

TEST_F(FontTest, GlyphsAreCachedPerFontAndSize)
{
    // A reloaded slot starts with empty caches.
    constexpr int FONT = 5;
    unload_font(FONT);
    ASSERT_EQ(load_font_file(nullptr, built_in_font_file_name(FONT),
                             "Charming Font Super Extended", FONT),
              FONT);
    // Read after the reload, so loads made while opening the font are not counted. "cache" has
    // five letters but four different ones, and the second c must come from the cache already: the
    // count rises by 4, not 5.
    const uint64_t before = font_glyph_load_count();
    width_of("cache", FONT, 17);
    EXPECT_EQ(font_glyph_load_count(), before + 4);
    const uint64_t first = font_glyph_load_count();
    // The same text at the same size again must load nothing.
    width_of("cache", FONT, 17);
    EXPECT_EQ(font_glyph_load_count(), first);
    width_of("cache", FONT, 31);
    const uint64_t second = font_glyph_load_count();
    EXPECT_EQ(second, first + 4);   // c, a, h, e at the new size
    width_of("cache", FONT, 17);   // the other size kept its glyphs
    EXPECT_EQ(font_glyph_load_count(), second);
    // Characters outside the cache are rendered every time.
    text_width(true, nullptr, FONT, 17, 17, "0394", -1);
    // Greek capital delta, U+0394, lies outside the cached range, so each of the two calls counts
    // one load.
    text_width(true, nullptr, FONT, 17, 17, "0394", -1);
    EXPECT_EQ(font_glyph_load_count(), second + 2);
}

TEST_F(FontTest, KeptSizesMeasureAsSizesSetAfresh)
{
    // Each size's text measured on a freshly loaded face, then in another
    // order: the sizes kept (more than a face keeps, so some are let go),
    // set again and let go must measure the same. The hex characters are
    // rendered each time, so they are measured at the face's size then.
    constexpr int FONT = 22;
    // Gives the slot a fresh face with no kept sizes. The ASSERT is allowed here because the
    // lambda returns nothing, but on failure it leaves only the lambda, not the test.
    const auto reload = [&] {
        unload_font(FONT);
        ASSERT_EQ(load_font_file(nullptr, built_in_font_file_name(FONT), "Libertine Regular", FONT), FONT);
    };
    // Joins two widths into one string, such as "40/12", so one comparison covers cached letters
    // and a character rendered at the face's current size. The second number would show a face
    // left at the wrong size.
    const auto measure = [&](int size) {
        return std::to_string(width_of("Wavy", FONT, size)) + "/"
             + std::to_string(text_width(true, nullptr, FONT, size, size, "0394", -1));
    };
    reload();
    std::vector<std::string> fresh;
    // Sizes 8 to 60 land at indexes 0 to 52, so the width for a size is found at size - 8.
    for (int size = 8; size <= 60; ++size)
        fresh.push_back(measure(size));
    reload();
    // Fills the face in falling order and only with even sizes, so the loop below meets a mix of
    // sizes seen before and new ones.
    for (int size = 60; size >= 8; size -= 2)
        measure(size);
    for (int size = 8; size <= 60; ++size) {
        EXPECT_EQ(measure(size), fresh[static_cast<size_t>(size - 8)]) << "size " << size;
        // Dropping the kept sizes halfway makes the remaining steps set their sizes anew, and they
        // must still measure the same.
        if (size == 30)
            release_kept_font_sizes();
        // Pairs each size with its mirror so that the face jumps between distant sizes: size 8 is
        // followed by 60, whose fresh value is at index 60 - 8 = 52. At 34 both are the same size.
        EXPECT_EQ(measure(68 - size), fresh[static_cast<size_t>(60 - size)]) << "size " << 68 - size;
    }
}

TEST_F(FontTest, GlyphsMeasuredFirstDrawAsGlyphsDrawnAtOnce)
{
    // A glyph measured keeps its outline and is rendered from it when drawn:
    // the picture must be the one a glyph rendered at its load gives, in
    // every built-in font (outlines, sizes, bitmap places).
    const char *const text = "Riverton Owls & 'Q8' gjy";
    // Reloading the slot empties its caches, so each picture starts from glyphs not yet loaded;
    // measured_first alone decides whether they are loaded by measuring or by drawing. The display
    // name is copied before the unload because the reload passes it back in.
    const auto drawn = [&](int font, int size, bool measured_first) {
        const std::string name = font_display_name(font);
        unload_font(font);
        EXPECT_EQ(load_font_file(nullptr, built_in_font_file_name(font), name.c_str(), font), font);
        if (measured_first)
            width_of(text, font, size);
        // Sides that need no measuring: wider than the text.
        IMAGE image(static_cast<int16_t>(2 * size * static_cast<int>(std::strlen(text))), static_cast<int16_t>(2 * size + 10));
        image.fill(BLACK, false);
        render_text(&image, 10, 5, FONT_WHITE, 0, 0, font, size, size, text, -1, false, -1, 0);
        std::vector<uint32_t> pixels;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                pixels.push_back(*image.pixel_address(x, y));
        return pixels;
    };
    for (int font = 0; font < BUILT_IN_FONT_COUNT; ++font)
        for (int size : {9, 24, 71}) {
            const std::vector<uint32_t> at_once = drawn(font, size, false);
            // Shows that something was drawn; two black pictures would otherwise count as equal.
            EXPECT_NE(std::count(at_once.begin(), at_once.end(), BLACK), static_cast<long>(at_once.size()));
            EXPECT_EQ(drawn(font, size, true), at_once) << "font " << font << " size " << size;
        }
}

TEST_F(FontTest, ColourEscapesChangeAndRestoreTheColour)
{
    // The escape sets opaque red for "red", and the empty pair returns to the colour passed to
    // render_text, green here, for "x".
    const char *text = "\x02" "255,255,0,0\x02" "red\x02\x02" "x";
    const int red_width = width_of("red");
    const int x_width = width_of("x");
    IMAGE image(static_cast<int16_t>(red_width + x_width + 8), 30);
    image.fill(BLACK, false);
    constexpr uint32_t GREEN = 0xFF00FF00;
    render_text(&image, 0, 0, GREEN, 0, 0, DEFAULT_FONT, SIZE, SIZE, text, -1, false, -1, 0);
    // "red" fills columns 0 to red_width - 1 and "x" starts at red_width, so each colour is looked
    // for in its own range and ruled out in the other.
    EXPECT_TRUE(has_colour(image, 0xFFFF0000, 0, red_width - 1));
    EXPECT_FALSE(has_colour(image, GREEN, 0, red_width - 1));
    EXPECT_TRUE(has_colour(image, GREEN, red_width, red_width + x_width - 1));
    EXPECT_FALSE(has_colour(image, 0xFFFF0000, red_width + 1, image.width - 1));
    // The box skips escapes: they add no width.
    TEXT_LINE lines[4];
    ASSERT_EQ(layout_text_box(text, DEFAULT_FONT, SIZE, SIZE, 500, 4, lines), 1);
    EXPECT_EQ(lines[0].width, red_width + x_width);
}

TEST_F(FontTest, BoxBreaksLinesAtBlanksHyphensAndEllipsis)
{
    // One advance is the unit for all box widths below. The hyphen must have it too, since the
    // layout has to leave room for one when it splits a word.
    const int w = width_of("a", MONO_FONT);
    ASSERT_EQ(width_of("abcdefgh", MONO_FONT), 8 * w);   // monospaced
    ASSERT_EQ(width_of("-", MONO_FONT), w);
    // Splitting "abcdefghij" in a box of 5 gives "abc" and "def", each 4 advances wide with its
    // hyphen, and leaves "ghij", which needs none. "well-" ends in its own dash, so it has no
    // hyphen flag. The third of ten lines is flagged for an ellipsis although "3" fits, because
    // more text follows it.
    struct CASE {
        const char *name;
        const char *text;
        int box_characters;   // box width in character advances
        int max_lines;
        std::vector<std::string> lines;
        std::vector<uint8_t> flags;
    } cases[] = {
        {"break at the blank that does not fit", "aaa bbb ccc", 8, 3, {"aaa bbb", "ccc"}, {0, 0}},
        {"break at the last blank", "aaa bbb ccc", 9, 3, {"aaa bbb", "ccc"}, {0, 0}},
        {"break back at a blank", "aa bbbbbb", 7, 3, {"aa", "bbbbbb"}, {0, 0}},
        {"leading blanks dropped", "   ab", 8, 3, {"ab"}, {0}},
        {"newlines", "ab\ncd", 8, 3, {"ab", "cd"}, {0, 0}},
        {"a dash stays on its line", "well-known", 7, 3, {"well-", "known"}, {0, 0}},
        {"a long word is hyphenated", "abcdefghij", 5, 3, {"abc", "def", "ghij"},
         {TEXT_LINE_HYPHEN, TEXT_LINE_HYPHEN, 0}},
        {"last line cut with ellipsis", "aaaa bbbb cccc dddd eeee", 10, 2, {"aaaa bbbb", "cccc dd"},
         {0, TEXT_LINE_ELLIPSIS}},
        {"last line takes a rest that fits", "ab cd", 6, 1, {"ab cd"}, {0}},
        {"ten lines in a box of three", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10", 20, 3, {"1", "2", "3"},
         {0, 0, TEXT_LINE_ELLIPSIS}},
        {"a character wider than the box", "WW", 0, 3, {"W", "W"}, {0, 0}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        TEXT_LINE lines[MAX_TEXT_BOX_LINES];
        // The zero-width row is raised to a box one pixel wide. Even there each line takes one
        // character, without which the layout could not move forward.
        const int count = layout_text_box(c.text, MONO_FONT, SIZE, SIZE,
                                          std::max(1, c.box_characters * w), c.max_lines, lines);
        // Stops the test on a wrong count, since the loop below indexes the expected lines and
        // flags by it.
        ASSERT_EQ(count, static_cast<int>(c.lines.size()));
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(line_text(c.text, lines[i]), c.lines[i]) << "line " << i;
            EXPECT_EQ(lines[i].flags, c.flags[i]) << "line " << i;
            // The width covers the text alone: a line flagged for a hyphen or ellipsis does not
            // include that mark, so "abc" with a hyphen still measures 3 advances.
            EXPECT_EQ(lines[i].width, width_of(c.lines[i].c_str(), MONO_FONT)) << "line " << i;
        }
    }
}

TEST_F(FontTest, BoxLinesKeepTheirHexMode)
{
    const int w = width_of("a", MONO_FONT);
    // A line is read from its own start, so one that begins inside a hex run needs the flag:
    // without it "0042" would be taken as four plain digits. In the last row two characters and a
    // hyphen take 3 of 4 advances, so the second line starts at the third group, 9 bytes in,
    // counting the leading \x01.
    struct CASE {
        const char *name;
        const char *text;
        int box_characters;
        uint8_t second_line_flags;
        const char *second_line;   // from the second line's start
    } cases[] = {
        {"hex closed before the blank", "\x01" "0041,0042\x01 cc", 3, 0, "cc"},
        {"hex still open after the blank", "\x01" "0041 0042,0043", 3, TEXT_LINE_HEX_MODE,
         "0042,0043"},
        {"hyphenated inside a hex run", "\x01" "0041004200430044", 4,
         TEXT_LINE_HEX_MODE, "00430044"},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        TEXT_LINE lines[4];
        ASSERT_EQ(layout_text_box(c.text, MONO_FONT, SIZE, SIZE, c.box_characters * w, 4, lines), 2);
        EXPECT_EQ(lines[1].flags, c.second_line_flags);
        // Compares from the second line's start to the end of the whole text, so it pins the start
        // offset exactly; the blank at the break is skipped.
        EXPECT_STREQ(c.text + lines[1].start, c.second_line);
    }
}

TEST_F(FontTest, BoxNeverHoldsMoreThanItsLineLimit)
{
    std::string many;
    for (int i = 0; i < 600; ++i)
        many += "x\n";
    TEXT_LINE lines[MAX_TEXT_BOX_LINES];
    // The caller asks for 10000 lines but the array holds MAX_TEXT_BOX_LINES, so the limit must
    // win or the layout would write past the array.
    EXPECT_EQ(layout_text_box(many.c_str(), MONO_FONT, 2, 2, 100, 10000, lines),
              MAX_TEXT_BOX_LINES);
    IMAGE image(64, 600);
    // Here no line limit is passed: the box height of 600 has room for 300 lines of size 2, and
    // drawing must cope with that as well.
    draw_text_in_box(&image, 0, 0, 63, 599, FONT_WHITE, 0, 0, MONO_FONT, 2, 2, many.c_str(), 0);
    EXPECT_TRUE(image.dirty_rect_is_set());
}

TEST_F(FontTest, BoxAlignsLinesHorizontally)
{
    // The background fills each cell from the line's first x.
    const char *text = "Tally";
    const int width = width_of(text);
    // The box runs from 10 to 109 inclusive, 100 pixels. For a text 40 wide the left edge would be
    // 10, the right-aligned one 109 - 40 = 69, and the centred one, used when neither side is
    // flagged, 10 + 60 / 2 = 40.
    struct CASE {
        uint32_t flags;
        int expected_x;
    } cases[] = {
        {TEXT_BOX_LEFT | TEXT_BOX_TOP, 10},
        {TEXT_BOX_RIGHT | TEXT_BOX_TOP, 109 - width},
        {TEXT_BOX_TOP, 10 + (109 - width - 10 + 1) / 2},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.flags);
        IMAGE image(120, 40);
        image.fill(BLACK, false);
        constexpr uint32_t BLUE = 0xFF0000FF;
        draw_text_in_box(&image, 10, 5, 109, 34, FONT_WHITE, BLUE, 0, DEFAULT_FONT, SIZE, SIZE, text,
                         c.flags);
        // Blue at the expected column and black just before it fix the line's start to the pixel.
        EXPECT_EQ(*image.pixel_address(c.expected_x, 5), BLUE);
        EXPECT_EQ(*image.pixel_address(c.expected_x - 1, 5), BLACK);
    }
}

TEST_F(FontTest, UnderlineAndBackgroundFollowTheCells)
{
    GLYPH_ENTRY temporary;
    const GLYPH_ENTRY *glyph = font_glyph(DEFAULT_FONT, SIZE, SIZE, {'o', 'o'}, &temporary);
    // Scales the descender from font units to pixels. With a descender of -200 and a face height
    // of 1000, for example, this is -4 at size 20, and the underline is expected in row 4 + 20 - 4
    // = 20. The division cuts toward zero.
    const int baseline = glyph->face_descender * SIZE / glyph->face_height;   // 0 or below
    const int width = width_of("oo");
    IMAGE image(static_cast<int16_t>(width + 10), 40);
    image.fill(BLACK, false);
    constexpr uint32_t RED = 0xFFFF0000, BLUE = 0xFF0000FF;
    render_text(&image, 5, 4, FONT_WHITE, BLUE, RED, DEFAULT_FONT, SIZE, SIZE, "oo", -1, false, -1, 0);
    const int row = 4 + SIZE + baseline;
    // Each column must be pure red, although the blue background covers the same cells, so the
    // underline has to end up on top.
    for (int x = 5; x < 5 + width; ++x)
        EXPECT_EQ(*image.pixel_address(x, row), RED) << x;
    EXPECT_EQ(*image.pixel_address(4, row), BLACK);
    EXPECT_EQ(*image.pixel_address(5 + width, row), BLACK);
    // The background covers exactly the cells: advance x size B.
    EXPECT_EQ(*image.pixel_address(5, 4), BLUE);
    EXPECT_EQ(*image.pixel_address(5 + width - 1, 4 + SIZE - 1), BLUE);
    EXPECT_EQ(*image.pixel_address(5 + width, 4), BLACK);
    EXPECT_EQ(*image.pixel_address(5, 4 + SIZE), BLACK);
}

TEST_F(FontTest, EffectsDrawTheirPasses)
{
    const int16_t size = 28;
    // Draws one "H" on mid grey, where every channel is 0x80, so both lighter and darker marks can
    // be told from the background.
    auto draw = [&](uint32_t flags, uint32_t colour) {
        auto image = std::make_unique<IMAGE>(60, 80);
        image->fill(0xFF808080, false);
        draw_text_effects(image.get(), 5, 5, colour, 0, 0, DEFAULT_FONT, size, size, "H", flags);
        return image;
    };
    // Counts changed pixels from first_row to the bottom edge of the image.
    auto rows_touched_below = [](const IMAGE &image, int first_row) {
        int count = 0;
        for (int y = first_row; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                count += *image.pixel_address(x, y) != 0xFF808080;
        return count;
    };
    // Only a reflection reaches below the text's cell.
    EXPECT_EQ(rows_touched_below(*draw(0, FONT_WHITE), 5 + size + 1), 0);
    EXPECT_GT(rows_touched_below(*draw(TEXT_REFLECTION, FONT_WHITE), 5 + size + 1), 0);
    // A shadow darkens pixels the plain text leaves alone.
    auto plain = draw(0, FONT_WHITE);
    auto shadow = draw(TEXT_SHADOW, FONT_WHITE);
    int darker = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 60; ++x)
            darker += (*shadow->pixel_address(x, y) & 0xFF) < 0x80
                   && *plain->pixel_address(x, y) == 0xFF808080;
    EXPECT_GT(darker, 0);
    // Chiselled text paints no colour: it only shifts the lightness of what
    // lies beneath, so the grey stays grey.
    auto chiselled = draw(TEXT_CHISELLED, 0xFFFF0000);
    bool lighter = false, darker_grey = false;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 60; ++x) {
            const uint32_t p = *chiselled->pixel_address(x, y);
            const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Red is passed as the text colour, so any of it reaching the image would make the
            // channels unequal.
            EXPECT_TRUE(r == g && g == b) << x << "," << y;
            // Both kinds must turn up: an effect that only lightened or only darkened would fail
            // one of the two checks at the end.
            lighter |= r > 0x80;
            darker_grey |= r < 0x80;
        }
    EXPECT_TRUE(lighter);
    EXPECT_TRUE(darker_grey);
}

TEST_F(FontTest, PrintfCutsALongTextWithoutOverflow)
{
    IMAGE image(200, 30);
    // With the trailing number the formatted text would be 20001 characters, far wider than the
    // 200-pixel image too, so both the formatting and the drawing have to cut it.
    const std::string long_text(20000, 'y');
    draw_effect_text_printf(&image, 0, 0, FONT_WHITE, 0, DEFAULT_FONT, 12, 12, "%s%d", long_text.c_str(), 5);
    EXPECT_TRUE(image.dirty_rect_is_set());
}

TEST_F(FontTest, NothingIsDrawnWithoutAFontOrSize)
{
    IMAGE image(50, 30);
    // Cleared first, so a dirty rectangle at the end can only come from one of the calls below,
    // which must each draw nothing for a different reason: no font in slot 200, first size 0,
    // second size 0, an empty text.
    image.clear_dirty_rect();
    render_text(&image, 0, 0, FONT_WHITE, 0, 0, 200, SIZE, SIZE, "a", -1, false, -1, 0);
    render_text(&image, 0, 0, FONT_WHITE, 0, 0, DEFAULT_FONT, 0, SIZE, "a", -1, false, -1, 0);
    draw_text_in_box(&image, 0, 0, 49, 29, FONT_WHITE, 0, 0, DEFAULT_FONT, SIZE, 0, "a", 0);
    draw_text_in_box(&image, 0, 0, 49, 29, FONT_WHITE, 0, 0, DEFAULT_FONT, SIZE, SIZE, "", 0);
    image.set_clip_rect(-1, -1, -1, -1);
    // The fields are also set directly, so the clip rectangle is -1 on every side whatever
    // set_clip_rect made of those values. With no pixel inside it, even valid text must leave the
    // image clean.
    image.clip_left = image.clip_right = image.clip_top = image.clip_bottom = -1;
    render_text(&image, 0, 0, FONT_WHITE, 0, 0, DEFAULT_FONT, SIZE, SIZE, "a", -1, false, -1, 0);
    EXPECT_FALSE(image.dirty_rect_is_set());
}
