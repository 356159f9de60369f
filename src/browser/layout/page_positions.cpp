// page_positions.cpp - a laid-out page onto its page script: page
// positions and alignment, table panels, borders and shadows, panel frames
// and tiled background pictures; and the whole walk of one page.
#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "browser/browser_state.h"
#include "browser/html/html_element_node.h"
#include "browser/layout/html_table.h"
#include "browser/layout/layout_support.h"
#include "browser/layout/page_layout.h"
#include "browser/widgets/html_image.h"
#include "browser/widgets/html_link.h"
#include "browser/widgets/html_list_box.h"
#include "faces/picture_files.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "ui/game/fixed_size_script.h"
#include "ui/toolkit/style_set.h"
#include "utilities/program_log.h"

using T = HTML_NODE_TYPE;

namespace {

// Turns an element tree whose boxes are laid out into widgets on a page script. lay_out_page
// drives it: page positions are settled from the body downward, ground panels join the elements'
// own widgets, and then pictures, frames, widgets and finally borders are handed to the script.
// The order matters because each later step reads the page_x and page_y that
// compute_page_positions leaves behind. Decoration pictures and background pictures are kept in
// two static stores, and widgets get copies of them, so a store never shares its pixels with a
// page.
struct CACHED_PICTURE {
    std::string folder, file;
    std::unique_ptr<IMAGE> picture;
};
// Entries stay until clear_web_image_cache empties the list. Each picture sits behind a
// unique_ptr, so its address holds when the vector grows.
std::vector<CACHED_PICTURE> &background_cache()
{
    static std::vector<CACHED_PICTURE> cache;
    return cache;
}
// Counts background files looked up without a cache hit, including those that gave no pixels.
// Clearing the cache does not reset it.
int32_t cache_reads = 0;

// Keyed by bare file name. Nothing erases an entry, so the references decoration_picture hands out
// stay valid.
std::map<std::string, std::unique_ptr<IMAGE>> &decorations()
{
    static std::map<std::string, std::unique_ptr<IMAGE>> pictures;
    return pictures;
}

// True only for the cell that opens a span; the cells it covers carry spanned_by and are left out.
bool is_spanning_cell(const HTML_ELEMENT_NODE *element)
{
    return is_table_cell(element->type) && element->colspan >= 2 && !element->spanned_by;
}

// The right edge of the subtree's widgets on the page: a block's runs may
// reach past the width its layout gave it, and its ground goes under them.
int32_t widgets_right(HTML_ELEMENT_NODE *element)
{
    // Reads page_x, so positions must be computed first. A subtree without widgets gives 0, and
    // the caller's max then keeps the box width.
    int32_t right = 0;
    html_layout::each_widget(element, [&right](auto *widget) {
        right = std::max(right, static_cast<int32_t>(widget->page_x + widget->width));
    });
    for (auto &child : element->children)
        right = std::max(right, widgets_right(child.get()));
    return right;
}

// The width the element covers on the page: a spanning cell's columns.
int32_t box_width(const HTML_ELEMENT_NODE *element)
{
    return is_spanning_cell(element) ? element->get_spanned_width() : element->width;
}

template <typename WIDGET>
void place_widget(WIDGET *widget, const HTML_ELEMENT_NODE *parent)
{
    // Line offsets count from the parent's box, not from the element's own, so the parent's page
    // position must already be final.
    widget->page_x = widget->line_x + (parent ? parent->page_x : 0);
    widget->page_y = widget->line_y + (parent ? parent->page_y : 0);
}

template <typename WIDGET>
void shift_widget(WIDGET *widget, int32_t dx, int32_t dy)
{
    // Line and page coordinates move together, so that their difference stays the parent's page
    // position.
    widget->line_x += dx;
    widget->line_y += dy;
    widget->page_x += dx;
    widget->page_y += dy;
}

template <typename WIDGET>
void hand_to_script(WIDGET *widget, WM_SCREEN_OBJECT *page_script)
{
    // The last step for a widget: its page position is applied here, so later changes to page_x or
    // page_y would not move it.
    widget->move_to(widget->page_x, widget->page_y);
    widget->attached = 1;
    page_script->add_child(widget, true);
}

// A picture piece owned by the page script.
void add_picture(WM_SCREEN_OBJECT *page_script, const IMAGE &picture, int32_t x, int32_t y)
{
    // The constructor makes a pixel buffer only when both sizes are above 0; an empty picture
    // still yields a widget, just one with nothing copied into it.
    auto *widget = new HTML_IMAGE(0, 0, picture.width, picture.height);
    if (picture.has_pixels())
        widget->image.copy(&picture);
    widget->page_x = x;
    widget->page_y = y;
    hand_to_script(widget, page_script);
}

// A copy of a decoration picture stretched to the size (0 keeps its own).
void add_stretched(WM_SCREEN_OBJECT *page_script, const char *name, int32_t width, int32_t height,
                   int32_t x, int32_t y)
{
    // Works on a copy, so the stored decoration keeps its own size for the next element.
    IMAGE piece;
    piece.copy(&decoration_picture(name));
    // Frame pieces get their size by subtraction, which can go below zero: a panel 20 wide with
    // two corners of 12 leaves -4 for the middle. Such a piece becomes an empty 0 by 0 picture
    // instead of being resized.
    if (piece.has_pixels() && width > 0 && height > 0 && (width != piece.width || height != piece.height))
        piece.resize(static_cast<int16_t>(width), static_cast<int16_t>(height), true);
    else if (width <= 0 || height <= 0)
        piece.create(0, 0);
    add_picture(page_script, piece, x, y);
}

int16_t picture_width(const char *name) { return decoration_picture(name).width; }
int16_t picture_height(const char *name) { return decoration_picture(name).height; }

}   // namespace

// Reads each file at most once. The entry is stored whether or not the read worked, so a failed
// file is not tried again and callers test has_pixels before they stretch or copy.
const IMAGE &decoration_picture(const char *file_name)
{
    auto &pictures = decorations();
    const auto found = pictures.find(file_name);
    if (found != pictures.end())
        return *found->second;
    auto picture = std::make_unique<IMAGE>();
    FOLDER folder;
    if (folder.set_path("$MYAPPDATA/templates/images", FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS))
        read_png_picture(folder, file_name, picture.get());
    return *pictures.emplace(file_name, std::move(picture)).first->second;
}

// Can be called while pages are showing, since their tiles are copies of the cached pictures.
void clear_web_image_cache() { background_cache().clear(); }
int32_t web_image_cache_reads() { return cache_reads; }

// Finds the room to the right of the child that reaches furthest. With 200 across, right padding 2
// and children at x 0 width 50 and x 50 width 80, the first leaves 150, stored as 148, and the
// second leaves 70, stored as 68. With no child short of the full width, the value stays at the
// whole width without padding taken off.
void HTML_ELEMENT_NODE::compute_free_width()
{
    const int32_t across = is_spanning_cell(this) ? get_spanned_width() : width;
    free_width = across;
    for (const auto &child : children)
        if (across - child->x - child->width < free_width)
            free_width = across - child->x - child->width - right_padding();
}

// Runs from parent to child: each element adds its offset to a parent position that is already
// final, then applies its own alignment. The alignment is added to x and y themselves, so a second
// run without a new layout would shift the element again.
void HTML_ELEMENT_NODE::compute_page_positions()
{
    HTML_ELEMENT_NODE *up = parent;
    html_layout::each_widget(this, [up](auto *widget) { place_widget(widget, up); });
    page_x = x + (up ? up->page_x : 0);
    page_y = y + (up ? up->page_y : 0);

    int32_t dx = 0, dy = 0;
    if (up && style) {
        const bool in_cell = is_table_cell(up->type);
        const int32_t align = style->text_align;
        if (align == HTML_ALIGN_CENTER || align == HTML_ALIGN_RIGHT) {
            int32_t container = up->width;
            // Inside a cell the room is the column, which other rows may have made wider than this
            // content. A spanning cell offers all its columns, and a width below 1 falls back to
            // the cell's own.
            if (in_cell) {
                container = table && column_index < table->get_column_count()
                                ? table->get_column_width(column_index) : up->width;
                if (up->colspan >= 2)
                    container = up->get_spanned_width();
                if (container < 1)
                    container = up->width;
                // A free_width of -1 means not worked out yet. It is computed for the first
                // aligned child, before any x has moved, and the siblings after it reuse the same
                // value.
                if (up->free_width == -1 && align == HTML_ALIGN_RIGHT)
                    up->compute_free_width();
            }
            // Several children move together by the room they leave, in any
            // parent: centred one by one they would cover each other.
            if (up->free_width == -1 && up->children.size() > 1)
                up->compute_free_width();
            // A lone child of width 80 in a container of 200 with right padding 4 moves by (200 -
            // 80 - 4) / 2 = 58. Where the free width is known, say 68, each child moves by half of
            // it, 34, and their spacing is kept.
            if (align == HTML_ALIGN_CENTER) {
                dx = up->free_width == -1 ? (container - width - up->right_padding()) / 2
                                          : up->free_width / 2;
            } else {
                // With siblings the move is capped at the free width, so the furthest child does
                // not pass the edge: width 80 in 200 with paddings of 2 gives 116, cut to 68 when
                // only 68 is free.
                dx = container - width - up->left_padding() - up->right_padding();
                if (up->free_width != -1 && up->free_width < dx)
                    dx = up->free_width;
            }
        }
        // In a cell the whole content moves as one block, measured by the content_height that
        // layout_table saved before stretching the cell to its row. A cell 60 high with content of
        // 20 shifts by 20 for middle and 40 for bottom.
        if (style->vertical_align == HTML_VALIGN_MIDDLE)
            dy = in_cell ? (up->height - up->content_height) / 2 : (up->height - height) / 2;
        else if (style->vertical_align == HTML_VALIGN_BOTTOM)
            dy = in_cell ? up->height - up->content_height : up->height - height;
    }
    // The widgets were placed before the alignment was known, so they follow here. This must come
    // before the children, which build on page_x and page_y.
    if (dx != 0 || dy != 0) {
        x += dx;
        y += dy;
        page_x += dx;
        page_y += dy;
        html_layout::each_widget(this, [dx, dy](auto *widget) { shift_widget(widget, dx, dy); });
    }
    for (auto &child : children)
        child->compute_page_positions();
}

// Adds a coloured ground to the element's own text_widgets, so attach_widgets later hands it over
// with them. An element with its parent's colour gets none, as do cells covered by a span. The
// counter may be null.
void HTML_ELEMENT_NODE::add_panel_script(int32_t *counter)
{
    const bool boxed = type == T::TABLE || type == T::TR || is_table_cell(type);
    // A block's background covers its box as in any browser, not only the
    // runs of its own text: a title block of white words on a dark ground
    // would otherwise show them on the page's colour.
    const bool block = type == T::DIV || type == T::P || is_heading(type);
    if (style && (boxed || block) && !spanned_by && style->background_colour != HTML_COLOUR_UNSET
        && (!parent || !parent->style || parent->style->background_colour != style->background_colour)) {
        if (boxed && !text_widgets.empty())
            error_msgbox("HTML_ELEMENT_NODE::add_panel_script - node should not have any scripts");
        // A block at page_x 10 and 100 wide whose text ends at 150 gets a panel 140 wide; tables,
        // rows and cells keep to their box.
        const int32_t panel_width = block ? std::max(box_width(this), widgets_right(this) - page_x) : box_width(this);
        // A block's own text runs are made already: its panel goes under them.
        text_widgets.insert(block ? text_widgets.begin() : text_widgets.end(),
                            html_layout::make_panel(&browser_text_style(), page_x, page_y, panel_width, height,
                                                    style->background_colour));
        if (counter)
            ++*counter;
    }
    for (auto &child : children)
        child->add_panel_script(counter);
}

// Draws borders outside the element's box and gives them straight to the page script, without
// keeping them in the element. A table with a shadow panel is skipped because add_panel_frame
// draws its edge, but its children still get their borders. Either counter may be null.
void HTML_ELEMENT_NODE::add_border_scripts(const WM_STYLE_SET *border_style, WM_SCREEN_OBJECT *page_script,
                                           int32_t *picture_counter, int32_t *panel_counter)
{
    if (style && !(type == T::TABLE && style->shadow_panel)) {
        const int32_t w = box_width(this);
        // Negative widths count as 0. The width of a side that is not drawn still counts, so the
        // neighbouring sides keep their length and place.
        auto side = [&](HTML_SIDE s) { return style->border_width[s] > 0 ? style->border_width[s] : 0; };
        const int32_t t = side(HTML_TOP), b = side(HTML_BOTTOM), l = side(HTML_LEFT), r = side(HTML_RIGHT);
        auto drawn = [&](HTML_SIDE s) {
            return style->border_style[s] == HTML_BORDER_SOLID && style->border_width[s] >= 1;
        };
        auto panel = [&](HTML_SIDE s, int32_t px, int32_t py, int32_t pw, int32_t ph) {
            FIXED_SIZE_WM_SCRIPT *made =
                html_layout::make_panel(border_style, px, py, pw, ph, style->border_colour[s]);
            hand_to_script(made, page_script);
            if (panel_counter)
                ++*panel_counter;
        };
        const bool shadowed = type == T::TABLE && style->shadow_border;
        // For a box at (10, 20) of 100 by 50 with borders of 1, the top panel lies at (9, 19) and
        // is 102 by 1, and the left one at the same point is 1 by 52. Both cover the corner.
        if (drawn(HTML_TOP))
            panel(HTML_TOP, page_x - l, page_y - t, l + w + r, t);
        if (drawn(HTML_LEFT))
            panel(HTML_LEFT, page_x - l, page_y - t, l, t + height + b);
        const bool right = drawn(HTML_RIGHT), bottom = drawn(HTML_BOTTOM);
        // A table with a shadow border swaps its right and bottom lines for pictures, which count
        // as pictures and not as panels.
        if (shadowed) {
            if (right) {
                IMAGE strip;
                strip.copy(&decoration_picture("shadow_right.png"));
                if (strip.has_pixels() && t + height > 0) {
                    // Only the strip is stretched; its top end is drawn over it afterwards so that
                    // it keeps its own proportions.
                    strip.resize(strip.width, static_cast<int16_t>(t + height), true);
                    decoration_picture("shadow_end_top.png").draw_to(&strip, 0, 0, BLIT_COPY);
                }
                add_picture(page_script, strip, page_x + w, page_y - t);
                if (picture_counter)
                    ++*picture_counter;
            }
            if (bottom) {
                const IMAGE &corner = decoration_picture("shadow_corner.png");
                // The corner overlaps the last column of the bordered width, hence the minus 1.
                // With l and r of 1, w of 100 and a corner 5 wide, the strip is 102 + 4 = 106 long
                // and the corner fills columns 101 to 105.
                const int32_t length = l + w + r + (right && corner.width > 0 ? corner.width - 1 : 0);
                IMAGE strip;
                strip.copy(&decoration_picture("shadow_bottom.png"));
                if (strip.has_pixels() && length > 0) {
                    strip.resize(static_cast<int16_t>(length), strip.height, true);
                    // The corner is set pixel by pixel after the stretch, and rows below the
                    // strip's height are dropped.
                    if (right)
                        for (int cy = 0; cy < corner.height && cy < strip.height; ++cy)
                            for (int cx = 0; cx < corner.width; ++cx)
                                strip.set_pixel(static_cast<int16_t>(l + w + r - 1 + cx),
                                                static_cast<int16_t>(cy),
                                                corner.get_pixel(static_cast<int16_t>(cx),
                                                                 static_cast<int16_t>(cy)));
                    decoration_picture("shadow_end_left.png").draw_to(&strip, 0, 0, BLIT_COPY);
                }
                add_picture(page_script, strip, page_x - l, page_y + height);
                if (picture_counter)
                    ++*picture_counter;
            }
        } else {
            if (bottom)
                panel(HTML_BOTTOM, page_x - l, page_y + height, l + w + r, b);
            if (right)
                panel(HTML_RIGHT, page_x + w, page_y - t, r, t + height + b);
        }
    }
    for (auto &child : children)
        child->add_border_scripts(border_style, page_script, picture_counter, panel_counter);
}

// Builds the frame inside the element's box from nine pieces: corners at their own size, edges
// stretched along one direction and the middle along both. With w of 200 and top corners 12 wide,
// the top edge is 176 wide and starts at px + 12. Each edge is measured against its own
// neighbours, so the pictures need not share one size.
void HTML_ELEMENT_NODE::add_panel_frame(WM_SCREEN_OBJECT *page_script)
{
    const int32_t w = width, h = height, px = page_x, py = page_y;
    auto pw = [](const char *name) -> int32_t { return picture_width(name); };
    auto ph = [](const char *name) -> int32_t { return picture_height(name); };
    add_stretched(page_script, "panel1_tl.png", pw("panel1_tl.png"), ph("panel1_tl.png"), px, py);
    add_stretched(page_script, "panel1_tm.png", w - pw("panel1_tr.png") - pw("panel1_tl.png"),
                  ph("panel1_tm.png"), px + pw("panel1_tl.png"), py);
    add_stretched(page_script, "panel1_tr.png", pw("panel1_tr.png"), ph("panel1_tr.png"),
                  px + w - pw("panel1_tr.png"), py);
    add_stretched(page_script, "panel1_l.png", pw("panel1_l.png"),
                  h - ph("panel1_bl.png") - ph("panel1_tl.png"), px, py + ph("panel1_tl.png"));
    add_stretched(page_script, "panel1_m.png", w - pw("panel1_r.png") - pw("panel1_l.png"),
                  h - ph("panel1_bm.png") - ph("panel1_tm.png"), px + pw("panel1_l.png"),
                  py + ph("panel1_tm.png"));
    add_stretched(page_script, "panel1_r.png", pw("panel1_r.png"),
                  h - ph("panel1_br.png") - ph("panel1_tr.png"), px + w - pw("panel1_r.png"),
                  py + ph("panel1_tr.png"));
    add_stretched(page_script, "panel1_bl.png", pw("panel1_bl.png"), ph("panel1_bl.png"), px,
                  py + h - ph("panel1_bl.png"));
    add_stretched(page_script, "panel1_bm.png", w - pw("panel1_br.png") - pw("panel1_bl.png"),
                  ph("panel1_bm.png"), px + pw("panel1_bl.png"), py + h - ph("panel1_bm.png"));
    add_stretched(page_script, "panel1_br.png", pw("panel1_br.png"), ph("panel1_br.png"),
                  px + w - pw("panel1_br.png"), py + h - ph("panel1_br.png"));
}

void HTML_ELEMENT_NODE::add_background_picture(WM_SCREEN_OBJECT *page_script)
{
    if (!style || !style->folder || style->background_picture.empty())
        return;
    const FOLDER &folder = *style->folder;
    const std::string &file = style->background_picture;
    // Tested before the cache is searched, so a picture whose file has gone is not drawn even if
    // it was read earlier.
    if (!folder.file_exists(file.c_str()))
        return;
    const std::string folder_path = folder.native_path("");
    auto &cache = background_cache();
    const IMAGE *picture = nullptr;
    // The folder is part of the key because two sites may use the same file name for different
    // pictures.
    for (const CACHED_PICTURE &entry : cache)
        if (entry.file == file && entry.folder == folder_path)
            picture = entry.picture.get();
    if (!picture) {
        auto read = std::make_unique<IMAGE>();
        // The extension is compared exactly, in lower case. A file with another one leaves a blank
        // picture, which is cached too and so not looked at again.
        const size_t dot = file.rfind('.');
        const std::string extension = dot == std::string::npos ? "" : file.substr(dot + 1);
        if (extension == "jpg")
            read->read_jpeg_file(folder, file.c_str());
        else if (extension == "png")
            read_png_picture(folder, file.c_str(), read.get());
        ++cache_reads;
        // The pointer is taken before the unique_ptr moves into the cache; the move changes the
        // owner, not the picture's address.
        picture = read.get();
        cache.push_back({folder_path, file, std::move(read)});
    }
    // A size below 1 must stop here, because the loops below step by the picture's width and
    // height and would not advance.
    if (!picture->has_pixels() || picture->width < 1 || picture->height < 1)
        return;
    const int32_t across = box_width(this), tall = height;
    // Tiles at the right and bottom are cut to the box: a picture 64 wide across 150 gives tiles
    // at 0, 64 and 128, the last 22 wide. Without repetition in a direction, the loop ends after
    // its first tile.
    for (int32_t ty = 0; ty < tall; ty += picture->height) {
        for (int32_t tx = 0; tx < across; tx += picture->width) {
            const int32_t tile_w = std::min<int32_t>(picture->width, across - tx);
            const int32_t tile_h = std::min<int32_t>(picture->height, tall - ty);
            IMAGE tile(static_cast<int16_t>(tile_w), static_cast<int16_t>(tile_h));
            tile.blit(0, 0, picture, 0, 0, static_cast<int16_t>(tile_w), static_cast<int16_t>(tile_h),
                      BLIT_COPY);
            add_picture(page_script, tile, page_x + tx, page_y + ty);
            if (!style->repeat_x)
                break;
        }
        if (!style->repeat_y)
            break;
    }
}

// The order puts the background picture first, then the frame, then the element's own widgets and
// last its children, so each ground is added before what stands on it. The body's own widgets are
// not handed over, only those of its descendants.
void HTML_ELEMENT_NODE::attach_widgets(WM_SCREEN_OBJECT *page_script)
{
    if (style && style->has_background_picture)
        add_background_picture(page_script);
    if (style && style->shadow_panel)
        add_panel_frame(page_script);
    if (type != T::BODY)
        html_layout::each_widget(this, [page_script](auto *widget) { hand_to_script(widget, page_script); });
    for (auto &child : children)
        child->attach_widgets(page_script);
}

// Returns zero-effort defaults for a null body. Without a page script, positions and ground panels
// are still made and counted, but nothing is attached and no borders are built.
PAGE_LAYOUT_COUNTS lay_out_page(HTML_ELEMENT_NODE *body, int32_t page_width, WM_SCREEN_OBJECT *page_script)
{
    PAGE_LAYOUT_COUNTS counts;
    if (!body)
        return counts;
    body->fold_image_links();
    // Must be set before layout, since layout_table shrinks tables without a fixed or percentage
    // width to it.
    html_page_available_width = page_width;
    body->layout(nullptr, 0, 0);
    body->propagate_alignment(0, 0);
    body->compute_page_positions();
    body->add_panel_script(&counts.panels);
    if (page_script) {
        body->attach_widgets(page_script);
        // Static, so the style outlives this call along with the border panels made from its
        // address.
        static WM_STYLE_SET border_style;
        body->add_border_scripts(&border_style, page_script, &counts.pictures, &counts.border_panels);
    }
    return counts;
}
