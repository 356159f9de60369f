// html_style.h - HTML_STYLE, the resolved look of one element of a browser
// page, and the same record as a style-sheet rule with its selector.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "browser/html/html_node_type.h"
#include "platform/folder.h"

class WM_STYLE_SET;

// A colour a style does not set. Given colours always carry alpha 255.
constexpr uint32_t HTML_COLOUR_UNSET = 0;
// The text colour of a body no style colours.
constexpr uint32_t HTML_DEFAULT_TEXT_COLOUR = 0xFF000000;

constexpr uint8_t HTML_BORDER_NONE = 0, HTML_BORDER_SOLID = 1, HTML_BORDER_NOT_GIVEN = 255;
constexpr uint32_t HTML_BORDER_DEFAULT_COLOUR = 0xFFECE9D8;
constexpr int32_t HTML_ALIGN_LEFT = 1, HTML_ALIGN_RIGHT = 2, HTML_ALIGN_CENTER = 3,
                  HTML_VALIGN_TOP = 4, HTML_VALIGN_BOTTOM = 5, HTML_VALIGN_MIDDLE = 6;
constexpr int32_t HTML_WEIGHT_NORMAL = 1, HTML_WEIGHT_BOLD = 2;

// Sides in the order of the CSS shorthands.
enum HTML_SIDE { HTML_TOP = 0, HTML_RIGHT, HTML_BOTTOM, HTML_LEFT, HTML_SIDE_COUNT };

class HTML_STYLE {
public:
    explicit HTML_STYLE(HTML_NODE_TYPE element_type);

    // A declaration list such as a "style" attribute's value; pictures are
    // looked up from base_folder.
    void apply_declarations(const char *text, const FOLDER &base_folder);
    // "left", "right", "center" and "top", "bottom", "middle", in any case,
    // set the alignment and mark it given; other words change nothing.
    void set_text_align(const char *keyword);
    void set_vertical_align(const char *keyword);
    // An empty value removes the picture.
    void set_background_picture(const char *value, const FOLDER &base_folder);
    void inherit_from(const HTML_STYLE &parent, HTML_NODE_TYPE parent_type,
                      HTML_NODE_TYPE element_type);
    void apply_rule(const HTML_STYLE &rule, HTML_NODE_TYPE element_type);
    // Colours, hover colour, font face and sizes into a text widget's style.
    void copy_to_style_set(WM_STYLE_SET *style) const;
    static int16_t convert_font_size(int size);
    // Both alignments that are marked given in other, with their marks.
    void take_given_alignment(const HTML_STYLE &other);

    bool text_align_set = false, vertical_align_set = false;
    int16_t width = -1, width_percent = -1, height = -1, height_percent = -1;
    int16_t padding[HTML_SIDE_COUNT] = {-1, -1, -1, -1};
    int16_t margin[HTML_SIDE_COUNT] = {-1, -1, -1, -1};
    int16_t cell_spacing = -1, cell_padding = -1;
    int16_t list_indent = 0;
    uint8_t border_style[HTML_SIDE_COUNT] = {HTML_BORDER_NOT_GIVEN, HTML_BORDER_NOT_GIVEN,
                                             HTML_BORDER_NOT_GIVEN, HTML_BORDER_NOT_GIVEN};
    uint32_t border_colour[HTML_SIDE_COUNT] = {HTML_BORDER_DEFAULT_COLOUR, HTML_BORDER_DEFAULT_COLOUR,
                                               HTML_BORDER_DEFAULT_COLOUR, HTML_BORDER_DEFAULT_COLOUR};
    bool border_colours_given = false;
    int16_t border_width[HTML_SIDE_COUNT] = {-1, -1, -1, -1};
    int16_t shadow_panel = 0;
    int32_t font_weight = 0;
    int16_t font_size = 14, second_font_size = 14;
    bool font_size_given = false;
    int32_t text_align = 0;
    int32_t vertical_align = 0;
    // Where the background picture is looked up; none while there is no
    // picture (every element has a style, few a picture).
    std::shared_ptr<const FOLDER> folder;
    bool has_background_picture = false;
    bool repeat_x = true, repeat_y = true;
    uint8_t font_face;
    uint32_t colour = HTML_COLOUR_UNSET, background_colour = HTML_COLOUR_UNSET;
    // "color: inherit": a rule that gives an element its parent's colour back
    // over an earlier rule's; the parent's colour as the element inherited it.
    bool colour_inherits = false;
    uint32_t parent_colour = HTML_COLOUR_UNSET;
    uint32_t hover_colour = 0;
    int16_t sort_kind = 0;
    bool shadow_border = false;
    std::string background_picture;   // file name in folder; empty = none
    // A rule's class, or an element's own class.
    std::string selector_class;
    // The rest of a rule's selector; elements have none (a page holds many
    // elements, its sheets few rules).
    struct SELECTOR {
        std::string element, pseudo_class, context_class;
    };
    std::unique_ptr<SELECTOR> selector;
};

using HTML_STYLE_RULES = std::vector<std::unique_ptr<HTML_STYLE>>;

// The rules of the linked style sheet, shared by every browser; the first
// sheet read fills it and it stays until clear_html_styles.
extern HTML_STYLE_RULES html_style_list;
void clear_html_styles();

// The colour of a link under the mouse, from the first class-less hover rule
// applied in the run; unset until then and never reset.
extern uint32_t link_hover_colour;

// Whether a rule's class names one of an element's classes: equal ignoring
// case, or the first place it occurs (ignoring case) is a whole word.
bool html_class_matches(const char *rule_class, const char *element_classes);
