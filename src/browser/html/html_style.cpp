// html_style.cpp - style records: defaults, inheritance from the parent,
// rules applied over them, and the copy into a text widget's style set.
#include "browser/html/html_style.h"

#include <cctype>
#include <cstring>
#include <strings.h>

#include "browser/browser_state.h"
#include "ui/toolkit/style_set.h"

// Builds an element's look in steps: the constructor sets defaults, inherit_from takes values from
// the parent, apply_rule lays one rule over them, and copy_to_style_set hands the result to a text
// widget. A rule is a record of the same type, and for many fields a "not given" value or mark
// decides whether a step overwrites. inherit_from has to run before apply_rule, which reads the
// parent_colour it stores.
HTML_STYLE_RULES html_style_list;
uint32_t link_hover_colour = HTML_COLOUR_UNSET;

// Destroys the rules, which the list owns. An HTML_RULE_INDEX holds only positions, so it needs
// forget() when the list is refilled.
void clear_html_styles() { html_style_list.clear(); }

// A cell's middle alignment is a default without its mark, so a given alignment replaces it and
// children do not inherit it.
HTML_STYLE::HTML_STYLE(HTML_NODE_TYPE element_type)
    : list_indent(element_type == HTML_NODE_TYPE::LI ? 12 : 0),
      vertical_align(is_table_cell(element_type) ? HTML_VALIGN_MIDDLE : 0),
      font_face(browser_font_regular)
{
    if (element_type == HTML_NODE_TYPE::RULE)
        selector = std::make_unique<SELECTOR>();
}

// The fraction is cut off, not rounded: 14 gives about 15.4 and so 15.
int16_t HTML_STYLE::convert_font_size(int size)
{
    // The factor is the single-precision 1.1 the stored pages were measured with.
    return static_cast<int16_t>(static_cast<double>(size) * static_cast<double>(1.1f));
}

void HTML_STYLE::take_given_alignment(const HTML_STYLE &other)
{
    if (other.text_align_set) {
        text_align = other.text_align;
        text_align_set = true;
    }
    if (other.vertical_align_set) {
        vertical_align = other.vertical_align;
        vertical_align_set = true;
    }
}

void HTML_STYLE::inherit_from(const HTML_STYLE &parent, HTML_NODE_TYPE parent_type,
                              HTML_NODE_TYPE element_type)
{
    if (parent.font_weight != 0)
        font_weight = parent.font_weight;
    font_face = parent.font_face;
    // Stored even when unset: rules may change colour later, and colour_inherits needs the
    // parent's own value.
    parent_colour = parent.colour;
    if (parent.colour != HTML_COLOUR_UNSET)
        colour = parent.colour;
    // Backgrounds go down one step at a time, so a table's colour reaches its cells through the
    // row.
    const bool row_of_table = parent_type == HTML_NODE_TYPE::TABLE && element_type == HTML_NODE_TYPE::TR;
    const bool cell_of_row = parent_type == HTML_NODE_TYPE::TR && is_table_cell(element_type);
    if ((row_of_table || cell_of_row) && parent.background_colour != HTML_COLOUR_UNSET)
        background_colour = parent.background_colour;
    if (parent_type != HTML_NODE_TYPE::TABLE)
        take_given_alignment(parent);
    if (cell_of_row)
        for (int side = 0; side < HTML_SIDE_COUNT; ++side)
            if (parent.padding[side] >= 0)
                padding[side] = parent.padding[side];
    if (parent.sort_kind != 0 && sort_kind == 0)
        sort_kind = parent.sort_kind;
    // The mark goes down with the sizes, so a size given once reaches deeper levels too.
    if (parent.font_size_given) {
        font_size = parent.font_size;
        second_font_size = parent.second_font_size;
        font_size_given = true;
    }
}

void HTML_STYLE::apply_rule(const HTML_STYLE &rule, HTML_NODE_TYPE element_type)
{
    if (rule.font_weight != 0) {
        font_weight = rule.font_weight;
        font_face = font_weight == HTML_WEIGHT_BOLD ? browser_font_bold : browser_font_regular;
    }
    // If an earlier rule left 0xFF0000FF and parent_colour is 0xFF000000, an inheriting rule
    // brings back 0xFF000000. Without a parent colour the rule's own colour is tried.
    if (rule.colour_inherits && parent_colour != HTML_COLOUR_UNSET)
        colour = parent_colour;
    else if (rule.colour != HTML_COLOUR_UNSET)
        colour = rule.colour;
    if (rule.background_colour != HTML_COLOUR_UNSET)
        background_colour = rule.background_colour;
    // A later rule without a picture takes an earlier rule's away.
    hover_colour = rule.hover_colour;
    folder = rule.folder;
    background_picture = rule.background_picture;
    has_background_picture = rule.has_background_picture;
    repeat_x = rule.repeat_x;
    repeat_y = rule.repeat_y;
    shadow_border = rule.shadow_border;
    shadow_panel = rule.shadow_panel;
    if (element_type != HTML_NODE_TYPE::TABLE)
        take_given_alignment(rule);
    if (rule.border_colours_given) {
        std::memcpy(border_colour, rule.border_colour, sizeof border_colour);
        border_colours_given = true;
    }
    // Zero is a given value here: HTML_BORDER_NONE or a padding of 0 overrides an earlier rule.
    // Only 255 for the border style and -1 for the sizes mean "not given".
    for (int side = 0; side < HTML_SIDE_COUNT; ++side) {
        if (rule.border_style[side] != HTML_BORDER_NOT_GIVEN)
            border_style[side] = rule.border_style[side];
        if (rule.border_width[side] != -1)
            border_width[side] = rule.border_width[side];
        if (rule.padding[side] >= 0)
            padding[side] = rule.padding[side];
        if (rule.margin[side] >= 0)
            margin[side] = rule.margin[side];
    }
    if (rule.cell_spacing >= 0)
        cell_spacing = rule.cell_spacing;
    if (rule.cell_padding >= 0)
        cell_padding = rule.cell_padding;
    // Unlike the fields above, the first kind to arrive stays, whether inherited or from an
    // earlier rule.
    if (rule.sort_kind != 0 && sort_kind == 0)
        sort_kind = rule.sort_kind;
    font_face = rule.font_face;
    if (rule.font_size_given) {
        font_size = rule.font_size;
        second_font_size = rule.second_font_size;
        font_size_given = true;
    }
}

void HTML_STYLE::copy_to_style_set(WM_STYLE_SET *style) const
{
    if (!style)
        return;
    // Unset colours are copied as 0 too, which clears what the previous element left in a shared
    // style.
    style->colours[WM_STYLE_SET::FG_COLOUR] = colour;
    style->colours[WM_STYLE_SET::BG_COLOUR] = background_colour;
    style->colours[WM_STYLE_SET::MOUSE_OVER_TEXT_COLOUR] = hover_colour;
    style->font_id = font_face;
    style->font_x_sz = font_size;
    style->font_y_sz = second_font_size;
}

bool html_class_matches(const char *rule_class, const char *element_classes)
{
    if (!rule_class || !element_classes || !*rule_class)
        return false;
    if (strcasecmp(rule_class, element_classes) == 0)
        return true;
    const size_t length = std::strlen(rule_class);
    const char *found = strcasestr(element_classes, rule_class);
    if (!found)
        return false;
    // "row" in "big row" follows a space and ends at the terminator, so it matches; in "rows" an
    // 's' follows, so it does not. Testing for the start first keeps found[-1] inside the string.
    const bool starts_word = found == element_classes || found[-1] == ' ';
    const bool ends_word = found[length] == 0 || found[length] == ' ';
    return starts_word && ends_word;
}
