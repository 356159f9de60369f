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

constexpr uint8_t HTML_ROW_NORMAL = 0, HTML_ROW_HSX = 2, HTML_ROW_HSI = 3;
constexpr unsigned char HTML_NBSP = 160;

class HTML_ELEMENT_NODE {
public:
    // page_folder outlives the node (the parser's folder).
    HTML_ELEMENT_NODE(HTML_NODE_TYPE type, const FOLDER *page_folder);
    ~HTML_ELEMENT_NODE();
    HTML_ELEMENT_NODE(const HTML_ELEMENT_NODE &) = delete;
    HTML_ELEMENT_NODE &operator=(const HTML_ELEMENT_NODE &) = delete;

    // Appends the node to parent's children and passes down the available
    // width and the line metrics not set yet.
    void assign_parent(HTML_ELEMENT_NODE *parent, std::unique_ptr<HTML_ELEMENT_NODE> self);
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

    HTML_ELEMENT_NODE *parent = nullptr;
    std::vector<std::unique_ptr<HTML_ELEMENT_NODE>> children;
    HTML_NODE_TYPE type;
    std::string text, title, url, name;
    std::optional<HTML_STYLE> style;   // none for the kinds that are not drawn
    const FOLDER *page_folder;
    int16_t width = 0, height = 0;
    bool fixed_width = false, fixed_height = false;
    int16_t width_percent = -1;
    int16_t available_width = -1;
    int16_t colspan = 1;
    HTML_ELEMENT_NODE *spanned_by = nullptr;   // a placeholder cell's spanning cell
    bool selected = false;
    uint8_t row_kind = HTML_ROW_NORMAL;
    bool has_nbsp = false;
    int16_t x = 0, y = 0;
    int16_t page_x = 0, page_y = 0;
    int16_t cursor_x = -1, cursor_y = -1;
    int16_t line_height = 0, base_line_height = 0, space_width = 0;
    int16_t free_width = -1;
    int16_t content_height = 0;
    HTML_TABLE *table = nullptr;   // of a row or cell; the table layout's
    int16_t row_index = 0, column_index = 0;
    HTML_TABLE *own_table = nullptr;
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
