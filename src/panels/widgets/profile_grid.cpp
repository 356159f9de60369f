// profile_grid.cpp - the rows, links, buttons and picture of a profile box.
#include "panels/widgets/profile_grid.h"

#include "app/app_framework.h"
#include "platform/image.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/widget_drawing.h"

namespace {

// Builds a profile box from a frame and a grid whose column 0 holds one widget per row. The
// constructor makes the frame, the grid and the title; the add methods then fill rows with value
// scripts, links or buttons. Values and links carry their label as a child, so both leave the row
// together. The picture is a child of the panel and not of the grid, placed by measuring the
// grid's cells, so filling a row does not replace it.
constexpr uint32_t PROFILE_PANEL_FLAGS = 0x10000000;
constexpr uint32_t VALUE_LABEL_FLAGS = 0x24004;    // left, icon right and attached
constexpr uint32_t LINK_BUTTON_FLAGS = 0x240001;   // the same for a button caption
constexpr uint32_t OUTLINE = 0xFF000000;
constexpr int16_t LINK_SECOND_CAPTION_OFFSET = 24;

const char *value_style_name(uint32_t entry_flags)
{
    static const struct {
        uint32_t bit;
        const char *name;
    } STYLES[] = {{PROFILE_ENTRY_VERY_HIGH, "PANEL_PROFILE_ENTRY_VERY_HIGH_VALUE"},
                  {PROFILE_ENTRY_HIGH, "PANEL_PROFILE_ENTRY_HIGH_VALUE"},
                  {PROFILE_ENTRY_MEDIUM, "PANEL_PROFILE_ENTRY_MEDIUM_VALUE"},
                  {PROFILE_ENTRY_LOW, "PANEL_PROFILE_ENTRY_LOW_VALUE"},
                  {PROFILE_ENTRY_VERY_LOW, "PANEL_PROFILE_ENTRY_VERY_LOW_VALUE"},
                  {PROFILE_ENTRY_LONG_TEXT, "PANEL_PROFILE_ENTRY_LONG_TEXT"},
                  {PROFILE_ENTRY_POSITIVE_CASH, "PANEL_PROFILE_ENTRY_POSITIVE_CASH"},
                  {PROFILE_ENTRY_NEGATIVE_CASH, "PANEL_PROFILE_ENTRY_NEGATIVE_CASH"}};
    // Table order settles a mix of bits: 0x2 with 0x100 takes the very high style, not the
    // negative cash one. The grey bit is not in the table, so 0x1 alone gives the plain style.
    for (const auto &entry : STYLES)
        if (entry_flags & entry.bit)
            return entry.name;
    return "PANEL_PROFILE_ENTRY";
}

}   // namespace

KVRN_PROFILE_PANEL_GRID::KVRN_PROFILE_PANEL_GRID(int left, int top, int right, int bottom, int16_t rows,
                                                 const char *title, int16_t labels_width)
    : WM_SCREEN_OBJECT(true), label_width(labels_width), style_list(current_skin), row_count(rows)
{
    move_to(left, top);
    WM_SCREEN_OBJECT::resize(right - left + 1, bottom - top + 1, false);
    flags |= PROFILE_PANEL_FLAGS;
    // The corners leave the frame visible around the grid: a box 100 wide gives it columns 1 to
    // 97. Once released from its smart pointer, the grid is held as a child of the panel.
    grid = WM_GRID::WM_GRID_simple(skin_style_set("PANEL_PROFILE_GRID"), 1, 1, width - 3, height - 3, 1, nullptr, row_count,
                                   skin_style_set("BLANK"))
               .release();
    add_child(new WM_SCRIPT(skin_style_set("BOX_STATS"), 0, 0, width - 1, height - 1, ""), true);
    add_child(grid, true);
    grid->set_cell(0, 0, new WM_SCRIPT(skin_style_set("PANEL_PROFILE_TITLE"), 0, 0, 0, 0, title ? title : ""));
}

KVRN_PROFILE_PANEL_GRID::~KVRN_PROFILE_PANEL_GRID() = default;

// The label copies the widget's size at the time of the call, so the widget has to be in its grid
// cell before its label is added.
void KVRN_PROFILE_PANEL_GRID::add_label(WM_SCREEN_OBJECT *value, const char *label, bool greyed)
{
    auto *script = new WM_SCRIPT(skin_style_set(greyed ? "PANEL_PROFILE_LABEL_GREYED_OUT" : "PANEL_PROFILE_LABEL"), 0, 0,
                                 value->width - 1, value->height - 1, label ? label : "");
    value->add_child(script, true);
}

WM_SCRIPT *KVRN_PROFILE_PANEL_GRID::add_entry(int row, const char *label, const char *value, uint32_t entry_flags)
{
    // Row 0 belongs to the title, which set_row_text changes.
    if (row < 1)
        return nullptr;
    auto *script = new WM_SCRIPT(skin_style_set(value_style_name(entry_flags)), 0, 0, 0, 0, value ? value : "");
    // Label and value share one widget, so the value's text is pushed right by the label's width
    // to keep the two from overlapping.
    script->left_gap = label_width;
    script->label_flags = VALUE_LABEL_FLAGS;
    // A widget the grid did not take still belongs to this method and has to be deleted here.
    if (!grid->set_cell(0, row, script)) {
        delete script;
        return nullptr;
    }
    add_label(script, label, (entry_flags & PROFILE_ENTRY_GREYED) != 0);
    return script;
}

WM_BUTTON *KVRN_PROFILE_PANEL_GRID::add_link_entry(int row, const char *label, const char *value,
                                                   intptr_t callback_id, intptr_t link_extra)
{
    if (row < 1)
        return nullptr;
    // The click goes to the application-wide handler, while add_button_entry sends its click to
    // the page's owner.
    auto *link = new WM_BUTTON(callback_id, APP_FRAMEWORK::global_handle_callback, 0, 0, 0, 0, skin_style_set("PANEL_PROFILE_ENTRY"),
                               value ? value : "", nullptr, link_extra, BUTTON_ON_RELEASE);
    link->set_caption_indent(label_width);
    // The second offset: what is attached after the caption starts 24 pixels on.
    link->icon_x_spacing = LINK_SECOND_CAPTION_OFFSET;
    link->set_draw_flags(LINK_BUTTON_FLAGS);
    if (!grid->set_cell(0, row, link)) {
        delete link;
        return nullptr;
    }
    add_label(link, label, false);
    return link;
}

WM_BUTTON *KVRN_PROFILE_PANEL_GRID::add_button_entry(int row, const char *caption, intptr_t value)
{
    if (row < 1)
        return nullptr;
    auto *button = new WM_BUTTON(PROFILE_BUTTON_COMMAND, page_owner_callback, 0, 0, 0, 0, skin_style_set("PANEL_BUTTON_SMALL"),
                                 caption ? caption : "", nullptr, value, BUTTON_ON_RELEASE);
    // A button gets no label child; its caption is all the row shows.
    button->set_draw_flags(0);
    if (!grid->set_cell(0, row, button)) {
        delete button;
        return nullptr;
    }
    return button;
}

void KVRN_PROFILE_PANEL_GRID::set_row_text(int row, const char *text)
{
    // Stricter than the add methods: with 10 rows, 0 to 9 are accepted and row 10 is not created.
    if (row < 0 || row >= row_count)
        return;
    auto *script = new WM_SCRIPT(skin_style_set("PANEL_PROFILE_TITLE"), 0, 0, 0, 0, text ? text : "");
    if (!grid->set_cell(0, row, script))
        delete script;
}

void KVRN_PROFILE_PANEL_GRID::set_picture(const IMAGE *image)
{
    // The old picture goes first, so a null image simply clears the box's picture.
    if (picture) {
        remove_child(picture, true, false);
        picture = nullptr;
    }
    if (!image)
        return;
    int first_left = 0, first_top = 0, first_right = 0, first_bottom = 0;
    int last_left = 0, last_top = 0, last_right = 0, last_bottom = 0;
    grid->get_cell_rectangle(0, 1, &first_left, &first_top, &first_right, &first_bottom);
    grid->get_cell_rectangle(0, row_count - 1, &last_left, &last_top, &last_right, &last_bottom);
    picture = new WM_IMAGE(0, nullptr, 0, 0, image);
    // Scaling and outlining below work on this copy and leave the caller's image as it was.
    picture->image.copy(image);
    const int margin = get_style_constant("PROFILE_PANEL_PICTURE_IMAGE_BORDER_SIZE");
    // With the first entry row starting at 20, the last ending at 219 and a margin of 5, 190
    // pixels are available, so an image 250 high is reduced to 190.
    const int available = last_bottom - first_top + 1 - 2 * margin;
    if (picture->image.height > available && available > 0) {
        picture->is_scaled = true;
        picture->image.resize(picture->image.width, static_cast<int16_t>(available), true);
    }
    IMAGE &shown = picture->image;
    // Drawn after the scaling, so the outline keeps its one pixel width.
    if (shown.width > 0 && shown.height > 0)
        shown.draw_rect(0, 0, static_cast<int16_t>(shown.width - 1), static_cast<int16_t>(shown.height - 1), OUTLINE,
                        1, EDGE_ALL);
    picture->resize(shown.width, shown.height, false);
    picture->move_to(first_left + width - margin - shown.width, first_top + margin);
    add_child(picture, false);
    show(true);
}
