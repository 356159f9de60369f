// html_element_node.h - HTML_ELEMENT_NODE, one element of a browser page's
// tree, with its text, style, layout metrics and the widgets made for it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "browser/html/html_node_type.h"
#include "browser/html/html_style.h"

class FIXED_SIZE_WM_SCRIPT;
class FOLDER;
class HTML_IMAGE;
class HTML_LINK;
class HTML_LIST_BOX;
class HTML_TABLE;
class WM_SCREEN_OBJECT;
class WM_STYLE_SET;

constexpr uint8_t HTML_ROW_NORMAL = 0, HTML_ROW_HSX = 2, HTML_ROW_HSI = 3;
constexpr unsigned char HTML_NBSP = 160;

class HTML_ELEMENT_NODE {
public:
    // page_folder outlives the node (the parser's folder).
    HTML_ELEMENT_NODE(HTML_NODE_TYPE type, const FOLDER *page_folder);
    ~HTML_ELEMENT_NODE();
    HTML_ELEMENT_NODE(const HTML_ELEMENT_NODE &) = delete;
    HTML_ELEMENT_NODE &operator=(const HTML_ELEMENT_NODE &) = delete;

    // Every page shown is parsed into tens of thousands of nodes and freed
    // with the next page: freed nodes are kept for the next tree, so a page
    // neither asks the allocator nor touches fresh memory for each one.
    static void *operator new(size_t size);
    static void operator delete(void *block, size_t size) noexcept;

    // Appends the node to parent's children and passes down the available
    // width and the line metrics not set yet.
    void assign_parent(HTML_ELEMENT_NODE *parent, std::unique_ptr<HTML_ELEMENT_NODE> self);
    // The room of from's content (its available width less its side
    // paddings, or its fixed width) and the line metrics not set yet; in
    // the layout a spanning cell passes on its own available width.
    void take_room_from(const HTML_ELEMENT_NODE &from, bool laying_out);
    // Takes the node out of its parent's children and hands it back.
    std::unique_ptr<HTML_ELEMENT_NODE> detach();

    void set_text(const char *value);
    void append_text(const char *value);
    const char *get_text() const { return text.c_str(); }
    void set_title(const char *value);
    const char *get_title() const { return title.c_str(); }
    void set_url(const char *value);
    const char *get_url() const { return url.c_str(); }
    void set_name(const char *value);
    const char *get_name() const { return name.c_str(); }
    const char *get_type_name() const;

    // A bold state (2 inside b, i, u and headings) becomes the font weight;
    // the face follows the weight; a style width or height in pixels fixes
    // that size.
    void apply_weight_and_size(int32_t bold_state);
    // Decodes the entities of the text and folds its white space.
    void trim_text();
    // Makes every a holding only one picture a linked picture.
    void fold_image_links();
    // Passes the alignment of cells, links and blocks down to their content.
    void propagate_alignment(int32_t align, int32_t valign);
    // Non-breaking spaces of the text become plain spaces.
    void replace_nbsp();

    // Layout (browser/layout/). Positions are relative to the parent until
    // compute_page_positions; each entry answers whether it laid out anything.
    bool layout(HTML_TABLE *record, int row, int column);
    void break_line();             // the parent's line break
    void break_line_if_needed();   // the parent's, only off its line start
    FIXED_SIZE_WM_SCRIPT *make_text_widget(const char *piece);
    HTML_LINK *make_link_widget(const char *piece);
    void layout_table();
    void layout_row(HTML_TABLE *record, int row);
    void layout_cell(HTML_TABLE *record, int row, int column);
    void grow_width_upward(int32_t needed);
    void grow_height_upward(int32_t needed);
    int32_t get_spanned_width() const;   // a cell with the placeholders it spans
    int32_t sum_row_heights() const;
    HTML_ELEMENT_NODE *find_column_content(int column);
    int32_t max_content_height() const;
    void move_widgets_vertically(int32_t distance);
    bool layout_link();
    bool layout_sort_header();
    bool layout_picture();
    bool create_element_select();
    bool layout_list();
    bool layout_list_item();
    // Page positions and decorations.
    void compute_page_positions();
    void compute_free_width();
    void add_panel_script(int32_t *counter);
    void add_border_scripts(const WM_STYLE_SET *border_style, WM_SCREEN_OBJECT *page_script,
                            int32_t *picture_counter, int32_t *panel_counter);
    void attach_widgets(WM_SCREEN_OBJECT *page_script);
    void add_background_picture(WM_SCREEN_OBJECT *page_script);
    void add_panel_frame(WM_SCREEN_OBJECT *page_script);
    // Paddings as laid out: a side not given counts 0.
    int32_t left_padding() const;
    int32_t right_padding() const;
    int32_t top_padding() const;
    int32_t bottom_padding() const;
    int32_t horizontal_padding() const { return left_padding() + right_padding(); }
    int32_t vertical_padding() const { return top_padding() + bottom_padding(); }
    int32_t bottom_margin() const;

    HTML_ELEMENT_NODE *parent = nullptr;
    std::vector<std::unique_ptr<HTML_ELEMENT_NODE>> children;
    HTML_NODE_TYPE type;
    std::string text, title, url, name;
    std::optional<HTML_STYLE> style;   // none for the kinds that are not drawn
    const FOLDER *page_folder;
    // Sizes, positions and column figures are 32-bit: a long register or
    // player list is taller than 32,767 pixels.
    int32_t width = 0, height = 0;
    bool fixed_width = false, fixed_height = false;
    int32_t width_percent = -1;
    int32_t available_width = -1;
    int16_t colspan = 1;
    HTML_ELEMENT_NODE *spanned_by = nullptr;   // a placeholder cell's spanning cell
    bool selected = false;
    uint8_t row_kind = HTML_ROW_NORMAL;
    bool has_nbsp = false;
    int32_t x = 0, y = 0;
    int32_t page_x = 0, page_y = 0;
    int32_t cursor_x = -1, cursor_y = -1;
    int32_t line_height = 0, base_line_height = 0, space_width = 0;
    int32_t free_width = -1;
    int32_t content_height = 0;
    HTML_TABLE *table = nullptr;   // of a row or cell: its table's own_table
    int16_t row_index = 0, column_index = 0;
    std::unique_ptr<HTML_TABLE> own_table;   // of a table, made by its layout
    // Widgets the layout made for the node. Those not yet attached to the
    // page script are the node's and go with it; attached ones are the
    // script's.
    std::vector<FIXED_SIZE_WM_SCRIPT *> text_widgets;
    std::vector<HTML_LINK *> link_widgets;
    HTML_LIST_BOX *list_box = nullptr;
    HTML_IMAGE *image = nullptr;
};

// Whether the kind carries a style record.
bool html_type_has_style(HTML_NODE_TYPE type);
