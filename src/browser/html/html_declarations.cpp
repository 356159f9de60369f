// html_declarations.cpp - the CSS properties the browser knows, applied to
// a style record from a declaration list.
#include "browser/html/html_style.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>
#include <utility>
#include <vector>

#include "browser/browser_state.h"
#include "browser/html/css_text.h"
#include "browser/html/page_folders.h"
#include "platform/colour.h"

namespace {

bool same_word(const std::string &a, const char *b) { return strcasecmp(a.c_str(), b) == 0; }

// atoi stops at the first character that is not part of a number, so "12px" gives 12, "1.5em"
// gives 1 and "auto" gives 0. Callers cannot tell a written 0 from a word without a number.
int leading_number(const std::string &value) { return std::atoi(value.c_str()); }

// On failure *colour keeps its old value. Callers rely on this when they try a word that may not
// be a colour at all.
bool read_css_colour(const std::string &value, uint32_t *colour)
{
    uint32_t read = 0;
    if (!parse_colour(value.c_str(), &read))
        return false;
    *colour = read | 0xFF000000u;
    return true;
}

// Values of a shorthand in CSS order: one for all, two for top and bottom
// then right and left, three for top, right and left, bottom, four for
// top, right, bottom, left. Empty when there are none or more than four.
std::vector<std::string> sides_of(const std::vector<std::string> &words)
{
    switch (words.size()) {
    case 1: return {words[0], words[0], words[0], words[0]};
    case 2: return {words[0], words[1], words[0], words[1]};
    case 3: return {words[0], words[1], words[2], words[1]};
    case 4: return words;
    default: return {};
    }
}

// "top" -> HTML_TOP, ...; -1 for any other text.
int side_named(const std::string &name)
{
    // A name's position here is the side index used in the padding, margin and border arrays, so
    // the order must stay that of HTML_TOP to HTML_LEFT.
    static const char *const NAMES[HTML_SIDE_COUNT] = {"top", "right", "bottom", "left"};
    for (int side = 0; side < HTML_SIDE_COUNT; ++side)
        if (same_word(name, NAMES[side]))
            return side;
    return -1;
}

// Any other style word, such as dashed or double, counts as no border.
uint8_t border_style_of(const std::string &word)
{
    return same_word(word, "solid") ? HTML_BORDER_SOLID : HTML_BORDER_NONE;
}

// "border", "border-top", ...: solid, a colour or a width per word.
void apply_border_words(HTML_STYLE *style, int first_side, int last_side, const std::string &value)
{
    for (const std::string &word : split_css_words(value)) {
        for (int side = first_side; side <= last_side; ++side) {
            if (same_word(word, "solid")) {
                style->border_style[side] = HTML_BORDER_SOLID;
            } else if (word[0] == '#') {
                if (read_css_colour(word, &style->border_colour[side]))
                    style->border_colours_given = true;
            } else if (leading_number(word) > 0) {
                style->border_width[side] = static_cast<int16_t>(leading_number(word));
                style->border_colours_given = true;
            }
        }
    }
}

// The per-side properties: "padding-top", "border-left-width", ...
bool apply_side_property(HTML_STYLE *style, const std::string &name, const std::string &value)
{
    const size_t dash = name.find('-');
    if (dash == std::string::npos)
        return false;
    const std::string group = name.substr(0, dash);
    const std::string rest = name.substr(dash + 1);
    if (same_word(group, "padding") || same_word(group, "margin")) {
        const int side = side_named(rest);
        if (side < 0)
            return false;
        // Paddings and margins are stored alike, so one assignment serves both once the array is
        // chosen.
        int16_t *target = same_word(group, "padding") ? style->padding : style->margin;
        target[side] = static_cast<int16_t>(leading_number(value));
        return true;
    }
    if (!same_word(group, "border"))
        return false;
    const size_t second_dash = rest.find('-');
    // Without a second dash the length is npos and substr takes the whole rest, so "border-left"
    // and "border-left-width" both find their side here.
    const int side = side_named(rest.substr(0, second_dash));
    if (side < 0)
        return false;
    // A bare side such as "border-top" takes a list of words like "border" does, limited to that
    // side.
    if (second_dash == std::string::npos) {
        apply_border_words(style, side, side, value);
        return true;
    }
    const std::string part = rest.substr(second_dash + 1);
    if (same_word(part, "width"))
        style->border_width[side] = static_cast<int16_t>(leading_number(value));
    else if (same_word(part, "color"))
        read_css_colour(value, &style->border_colour[side]);
    else if (same_word(part, "style"))
        style->border_style[side] = border_style_of(value);
    else
        return false;
    style->border_colours_given = true;
    return true;
}

// The caller passes four names: padding, margin, border-width and border-style. The last branch of
// the loop therefore stands for border-style, and a new shorthand needs a branch of its own before
// it.
void apply_shorthand(HTML_STYLE *style, const std::string &name, const std::string &value)
{
    // "4px 8px" becomes 4, 8, 4, 8 for top, right, bottom, left. No words, or more than four, give
    // an empty list and the style stays as it was.
    const std::vector<std::string> sides = sides_of(split_css_words(value));
    if (sides.empty())
        return;
    for (int side = 0; side < HTML_SIDE_COUNT; ++side) {
        if (same_word(name, "padding"))
            style->padding[side] = static_cast<int16_t>(leading_number(sides[side]));
        else if (same_word(name, "margin"))
            style->margin[side] = static_cast<int16_t>(leading_number(sides[side]));
        else if (same_word(name, "border-width"))
            style->border_width[side] = static_cast<int16_t>(leading_number(sides[side]));
        else
            style->border_style[side] = border_style_of(sides[side]);
    }
    if (!same_word(name, "padding") && !same_word(name, "margin"))
        style->border_colours_given = true;
}

// "50%" sets *percent to 50 and "120px" sets *pixels to 120. Zero, negative and wordy values such
// as "auto" change neither.
void apply_size(int16_t *pixels, int16_t *percent, const std::string &value)
{
    const int number = leading_number(value);
    if (number <= 0)
        return;
    if (value.find('%') != std::string::npos)
        *percent = static_cast<int16_t>(number);
    else
        *pixels = static_cast<int16_t>(number);
}

void apply_background_repeat(HTML_STYLE *style, const std::string &value)
{
    if (same_word(value, "repeat-x") || same_word(value, "repeat-y") || same_word(value, "no-repeat")) {
        // "no-repeat" matches neither comparison, which turns both directions off.
        style->repeat_x = same_word(value, "repeat-x");
        style->repeat_y = same_word(value, "repeat-y");
    }
}

// "background": a colour, a picture, a repeat word, in any order; what it
// leaves out goes back to none, as the long forms' starting values. The
// position words are not used by this browser.
void apply_background_words(HTML_STYLE *style, const std::string &value, const FOLDER &base_folder)
{
    // The resets come before the words are read; after them they would wipe out what the words had
    // set.
    style->set_background_picture("", base_folder);
    style->background_colour = HTML_COLOUR_UNSET;
    style->repeat_x = style->repeat_y = true;
    for (const std::string &word : split_css_words(value)) {
        if (strncasecmp(word.c_str(), "url(", 4) == 0)
            style->set_background_picture(word.c_str(), base_folder);
        else if (same_word(word, "repeat"))
            style->repeat_x = style->repeat_y = true;
        else if (!read_css_colour(word, &style->background_colour))
            apply_background_repeat(style, word);
    }
}

void apply_declaration(HTML_STYLE *style, const std::string &name, const std::string &value,
                       const FOLDER &base_folder)
{
    if (same_word(name, "color")) {
        // A rule keeps the word for the element it meets; an element's own
        // style attribute knows its parent's colour already.
        style->colour_inherits = same_word(value, "inherit");
        if (style->colour_inherits && style->parent_colour != HTML_COLOUR_UNSET)
            style->colour = style->parent_colour;
        else if (!style->colour_inherits)
            read_css_colour(value, &style->colour);
    } else if (same_word(name, "background-color")) {
        read_css_colour(value, &style->background_colour);
    } else if (same_word(name, "text-align")) {
        style->set_text_align(value.c_str());
    } else if (same_word(name, "vertical-align")) {
        style->set_vertical_align(value.c_str());
    } else if (same_word(name, "font-weight")) {
        // Other weights, numbers included, leave both fields alone. The face is changed together
        // with the weight so that the two agree.
        if (same_word(value, "bold") || same_word(value, "normal")) {
            const bool bold = same_word(value, "bold");
            style->font_weight = bold ? HTML_WEIGHT_BOLD : HTML_WEIGHT_NORMAL;
            style->font_face = bold ? browser_font_bold : browser_font_regular;
        }
    } else if (same_word(name, "font-size")) {
        const int size = leading_number(value);
        // A size without a leading number above 0 is ignored, and font_size_given then stays as it
        // was.
        if (size > 0) {
            style->font_size = style->second_font_size = HTML_STYLE::convert_font_size(size);
            style->font_size_given = true;
        }
    } else if (same_word(name, "width")) {
        apply_size(&style->width, &style->width_percent, value);
    } else if (same_word(name, "height")) {
        apply_size(&style->height, &style->height_percent, value);
    } else if (same_word(name, "background-image")) {
        style->set_background_picture(value.c_str(), base_folder);
    } else if (same_word(name, "background-repeat")) {
        apply_background_repeat(style, value);
    } else if (same_word(name, "background")) {
        apply_background_words(style, value, base_folder);
    } else if (same_word(name, "padding") || same_word(name, "margin")
               || same_word(name, "border-width") || same_word(name, "border-style")) {
        apply_shorthand(style, name, value);
    } else if (same_word(name, "border-color")) {
        // Read once into a local, so a value that does not parse leaves all four side colours
        // unchanged.
        uint32_t colour = 0;
        if (read_css_colour(value, &colour))
            for (uint32_t &side : style->border_colour)
                side = colour;
        style->border_colours_given = true;
    } else if (same_word(name, "border")) {
        apply_border_words(style, HTML_TOP, HTML_LEFT, value);
    } else {
        // The answer is not needed: a property unknown here too has changed nothing and is passed
        // over.
        apply_side_property(style, name, value);
    }
}

}   // namespace

namespace {

using ALIGN_WORDS = std::pair<const char *, int32_t>[3];

// An unknown keyword leaves both *align and *given alone. With the flag still down,
// HTML_ELEMENT_NODE::propagate_alignment may later fill in the alignment of an outer element. The
// keyword must not be null, as strcasecmp reads it.
void set_alignment(const char *keyword, const ALIGN_WORDS &words, int32_t *align, bool *given)
{
    for (const auto &[word, value] : words)
        if (strcasecmp(keyword, word) == 0) {
            *align = value;
            *given = true;
        }
}

}   // namespace

void HTML_STYLE::set_text_align(const char *keyword)
{
    static const ALIGN_WORDS WORDS = {
        {"left", HTML_ALIGN_LEFT}, {"right", HTML_ALIGN_RIGHT}, {"center", HTML_ALIGN_CENTER}};
    set_alignment(keyword, WORDS, &text_align, &text_align_set);
}

void HTML_STYLE::set_vertical_align(const char *keyword)
{
    static const ALIGN_WORDS WORDS = {
        {"top", HTML_VALIGN_TOP}, {"bottom", HTML_VALIGN_BOTTOM}, {"middle", HTML_VALIGN_MIDDLE}};
    set_alignment(keyword, WORDS, &vertical_align, &vertical_align_set);
}

// Declarations are applied in the order written, so the later of two for one property wins:
// "width:10px; width:20px" ends at 20. Fields that no declaration names keep their values, which
// lets several lists be applied to one record in turn.
void HTML_STYLE::apply_declarations(const char *text, const FOLDER &base_folder)
{
    if (!text)
        return;
    std::string value;
    for (const std::string &declaration : split_css_text(text, ';')) {
        // The first colon divides name and value; a further one, as in a full address, stays in
        // the value.
        const size_t colon = declaration.find(':');
        std::string name = trim_css(declaration.substr(0, colon));
        if (colon != std::string::npos)
            value = trim_css(declaration.substr(colon + 1));
        // An empty piece, such as one between two semicolons, has no name and is skipped.
        if (!name.empty())
            apply_declaration(this, name, value, base_folder);
    }
}

// Takes a bare address or one in url( ) and quotes. The text up to the last slash is walked as a
// folder from base_folder, and the rest is the picture's name: url("images/bg.gif") gives the
// folder part "images" and the picture "bg.gif".
void HTML_STYLE::set_background_picture(const char *value, const FOLDER &base_folder)
{
    std::string address = value ? value : "";
    // Each removal shortens the address and the search starts again from its beginning, so the
    // inner loop ends when no marker is left.
    for (const char *marker : {"url(", ")", "\"", "'"})
        for (size_t at = address.find(marker); at != std::string::npos; at = address.find(marker))
            address.erase(at, std::strlen(marker));
    if (address.empty()) {
        background_picture.clear();
        has_background_picture = false;
        return;
    }
    // The walk changes the folder it is given, so it works on a copy and base_folder stays where
    // it was for the next address. The member folder points at that same copy and so sees where
    // the walk ends.
    auto picture_folder = std::make_shared<FOLDER>();
    picture_folder->assign(base_folder);
    folder = picture_folder;
    // Either kind of slash ends a folder name. Without one the folder part is empty and the whole
    // address is the picture's name.
    const size_t slash = address.find_last_of("/\\");
    const std::string folder_part = slash == std::string::npos ? "" : address.substr(0, slash);
    if (enter_page_folder(picture_folder.get(), folder_part)) {
        background_picture = address.substr(slash == std::string::npos ? 0 : slash + 1);
        has_background_picture = true;
    } else {
        // A folder that cannot be entered leaves the style without a picture, even if it had one
        // before.
        background_picture.clear();
        has_background_picture = false;
    }
}
