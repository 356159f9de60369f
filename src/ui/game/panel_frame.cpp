// panel_frame.cpp - the frame's title, tabs, content area and holder row.
#include "ui/game/panel_frame.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/parameter.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/text_routines.h"

namespace {

// Builds a framed panel from child objects, top to bottom: title line, tabs, content area and an
// optional holder for extra buttons. The constructor fixes the geometry once; afterwards only the
// tab buttons are made anew and the holder objects moved. A tab click records the new selection,
// marks the tabs stale and calls the owner, and the next monitor call rebuilds the buttons in
// their new styles. Holder objects are kept in the order they were added, and each addition or
// removal lays the whole row out again.
constexpr int HOLDER_GAP = 4;           // between holder objects and at the row's end
constexpr int HOLDER_TEXT_PADDING = 16;
constexpr int CONTENT_MARGIN = 4;

std::string upper_cased(const char *text)
{
    std::string result = text ? text : "";
    for (char &character : result)
        character = to_upper_latin1(character);
    return result;
}

}   // namespace

void init_panel_frame_tab(PANEL_FRAME_TAB *tab, const char *caption, uint8_t flag, int32_t item_id)
{
    std::snprintf(tab->caption, sizeof tab->caption, "%s", caption ? caption : "");
    tab->flag = flag;
    tab->item_id = item_id;
    tab->second_id = -1;
    tab->state = 0;
}

PANEL_FRAME::PANEL_FRAME(WM_DLX_APP_INFO *frame_skin, int left, int top, int frame_width,
                         int frame_height, const char *title, const PANEL_FRAME_TAB *tab_records,
                         int tab_count, int32_t selected_id, uint32_t options,
                         const char *style_prefix, WM_CALLBACK callback, intptr_t data)
    : WM_SCREEN_OBJECT(true, callback, data), skin(frame_skin), selected_item_id(selected_id)
{
    x = static_cast<int16_t>(left);
    y = static_cast<int16_t>(top);
    width = static_cast<int16_t>(frame_width);
    height = static_cast<int16_t>(frame_height);
    std::snprintf(prefix, sizeof prefix, "%s", style_prefix ? style_prefix : "");
    if (tab_records && tab_count > 0)
        tabs.assign(tab_records, tab_records + tab_count);

    const int right = left + frame_width - 1, bottom = top + frame_height - 1;
    background = new WM_SCRIPT(style("PANEL_FRAME_BACKGROUND"), left, top, right, bottom, "");
    add_child(background, false);
    const int title_height = style_constant_or("PANEL_FRAME_TITLE_HEIGHT", 26);
    title_object = new WM_SCRIPT(style("PANEL_FRAME_TITLE"), left, top, right,
                                 top + title_height - 1, "");
    add_child(title_object, false);
    tab_top = top + title_height;
    // Without tabs the row takes no height and the content moves up under the title.
    tab_height = tabs.empty() ? 0 : style_constant_or("PANEL_FRAME_TAB_HEIGHT", 24);
    // The second row needs both the option and at least one record with flag 1. Otherwise sub
    // items are drawn in the single row like ordinary tabs.
    has_tree_rows = (options & PANEL_FRAME_TAB_TREE_ROWS)
                    && std::any_of(tabs.begin(), tabs.end(), [](const PANEL_FRAME_TAB &tab) { return tab.flag == 1; });
    build_tabs();
    // Room for the sub item row is reserved for good, even while the selected main tab has no sub
    // items, so the content area never moves when the selection changes. build_tabs reads the
    // height of one row from the style and does not depend on this doubling.
    if (has_tree_rows)
        tab_height *= 2;

    int content_bottom = bottom - CONTENT_MARGIN;
    // The bottom row wins when both holder options are given; with neither, holder stays null and
    // the holder methods do nothing.
    if (!(options & PANEL_FRAME_HOLDER_ROW) && (options & PANEL_FRAME_HOLDER_IN_TITLE_ROW)) {
        // A plain object draws nothing, so the title shows left of its objects.
        holder = new WM_SCREEN_OBJECT(true);
        holder->x = static_cast<int16_t>(left);
        holder->y = static_cast<int16_t>(top);
        holder->width = static_cast<int16_t>(frame_width);
        holder->height = static_cast<int16_t>(title_height);
        add_child(holder, false);
    } else if (options & PANEL_FRAME_HOLDER_ROW) {
        const int holder_height = style_constant_or("PANEL_FRAME_HOLDER_HEIGHT", 30);
        holder = new WM_SCRIPT(style("PANEL_FRAME_HOLDER"), left, bottom - holder_height + 1,
                               right, bottom, "");
        add_child(holder, false);
        // The content ends right above the holder row, without the margin. With fallback sizes,
        // top 0, height 400, two tab rows and this holder, the row starts at 370 and the content
        // runs from 26 + 48 + 4 = 78 to 369, 292 pixels.
        content_bottom = bottom - holder_height;
    }
    content_area = new WM_SCREEN_OBJECT(true);
    content_area->x = static_cast<int16_t>(left + CONTENT_MARGIN);
    content_area->y = static_cast<int16_t>(tab_top + tab_height + CONTENT_MARGIN);
    content_area->width = static_cast<int16_t>(std::max(0, frame_width - 2 * CONTENT_MARGIN));
    content_area->height = static_cast<int16_t>(std::max(0, content_bottom - content_area->y + 1));
    add_child(content_area, false);
    if (title && *title)
        set_title(title);
}

const WM_STYLE_SET *PANEL_FRAME::style(const char *name) const
{
    return get_style_set(prefix, name, skin);
}

// Works in two passes: the first finds the main tab whose group holds the selected id, the second
// makes the buttons. With tree rows and the records A (main), a1, a2, B (main), b1, selecting a2
// draws A and B above, a1 and a2 below, leaves out b1, and gives A and a2 the selected style.
void PANEL_FRAME::build_tabs()
{
    for (WM_BUTTON *button : tab_buttons)
        remove_child(button, true, false);
    tab_buttons.clear();
    // The main tab whose group holds the selected id; -1 for an id no record
    // holds (then no tab shows selected and no sub item row is drawn).
    int selected_main = -1, main = -1;
    for (size_t i = 0; i < tabs.size() && selected_main < 0; ++i) {
        if (tabs[i].flag == 0)
            main = static_cast<int>(i);
        if (tabs[i].item_id == selected_item_id)
            selected_main = main;
    }
    const int row_height = style_constant_or("PANEL_FRAME_TAB_HEIGHT", 24);
    int left = x + CONTENT_MARGIN, sub_left = x + CONTENT_MARGIN;
    main = -1;
    for (size_t i = 0; i < tabs.size(); ++i) {
        const bool is_sub_item = has_tree_rows && tabs[i].flag == 1;
        if (!is_sub_item)
            main = static_cast<int>(i);
        if (is_sub_item && main != selected_main)
            continue;
        // In tree mode a main tab also shows selected when the id belongs to one of its sub items;
        // in all other cases a tab is compared by its own id.
        const bool is_selected =
            is_sub_item || !has_tree_rows ? tabs[i].item_id == selected_item_id : main == selected_main;
        const int row_top = is_sub_item ? tab_top + row_height : tab_top;
        // Each row advances its own column, so sub items start at the left margin, not under their
        // main tab.
        int &column = is_sub_item ? sub_left : left;
        const WM_STYLE_SET *tab_style =
            style(is_selected ? "PANEL_FRAME_TAB_SELECTED" : "PANEL_FRAME_TAB");
        int text_width = 0, text_height = 0;
        measure_text(tab_style, tabs[i].caption, &text_width, &text_height);
        const int tab_width = text_width + HOLDER_TEXT_PADDING;
        // The button carries its index in tabs, not its place in tab_buttons; the two differ once
        // sub items have been skipped.
        auto *button = new WM_BUTTON(reinterpret_cast<intptr_t>(this), tab_clicked, column, row_top,
                                     column + tab_width - 1, row_top + row_height - 1, tab_style,
                                     tabs[i].caption, nullptr, static_cast<intptr_t>(i));
        add_child(button, false);
        // A rebuild after the frame was drawn has to show its new buttons itself; those made in
        // the constructor are left to the showing of the frame.
        if (drawn)
            button->show(true);
        tab_buttons.push_back(button);
        column += tab_width;
    }
}

int PANEL_FRAME::tab_clicked(WM_SCREEN_OBJECT *, intptr_t frame, intptr_t index)
{
    auto *self = reinterpret_cast<PANEL_FRAME *>(frame);
    if (index < 0 || static_cast<size_t>(index) >= self->tabs.size())
        return PMC_NOTHING;
    const int32_t item_id = self->tabs[static_cast<size_t>(index)].item_id;
    if (item_id == self->selected_item_id && !self->selected_tab_answers)
        return PMC_NOTHING;
    // Set before the callback, so an owner that asks get_selected_item_id there already gets the
    // new id.
    self->selected_item_id = item_id;
    // The clicked button is still running: the tabs are made anew on the
    // frame's next pass, not under it.
    self->are_tabs_stale = true;
    return self->owner_callback ? self->owner_callback(self, self->user_data, item_id)
                                : PMC_NOTHING;
}

int PANEL_FRAME::monitor()
{
    if (are_tabs_stale) {
        are_tabs_stale = false;
        build_tabs();
    }
    return WM_SCREEN_OBJECT::monitor();
}

void PANEL_FRAME::set_title(const char *text)
{
    title_object->set_text(upper_cased(text).c_str());
}

const char *PANEL_FRAME::get_title() const
{
    const PARAMETER &value = title_object->text;
    if (value.type() != PARAMETER_TEXT)
        return nullptr;
    const char *text = value.get_text();
    return text && *text ? text : nullptr;
}

bool PANEL_FRAME::add_holder_button(WM_BUTTON *button)
{
    if (!holder || !button)
        return false;
    // The caption is changed before it is measured, since capitals may be wider, and the button is
    // sized before it is added, since the layout reads its width.
    button->set_caption(upper_cased(button->get_caption()).c_str());
    const WIDGET_FONT font =
        resolve_widget_font(button->font_id, button->font_x_size, button->font_y_size);
    button->resize(widget_text_width(font, button->get_caption()) + HOLDER_TEXT_PADDING,
                   button->height, false);
    return add_holder_object(button);
}

bool PANEL_FRAME::add_holder_object(WM_SCREEN_OBJECT *object)
{
    if (!holder || !object)
        return false;
    holder->add_child(object, false);
    holder_objects.push_back(object);
    layout_holder_objects();
    return true;
}

bool PANEL_FRAME::remove_holder_object(WM_SCREEN_OBJECT *object)
{
    const auto held = std::find(holder_objects.begin(), holder_objects.end(), object);
    if (!holder || held == holder_objects.end())
        return false;
    // The object leaves the list before the layout runs, so the others close the gap it left.
    holder_objects.erase(held);
    holder->remove_child(object, false, false);
    layout_holder_objects();
    return true;
}

int PANEL_FRAME::get_holder_width() const
{
    if (!holder)
        return 0;
    // Counts one gap at the row's end and one beside each object, matching layout_holder_objects.
    // A row 600 wide holding objects of 80 and 60 uses 4 + 84 + 64 = 152, which leaves 448 for one
    // more object.
    int used = HOLDER_GAP;
    for (const WM_SCREEN_OBJECT *object : holder_objects)
        used += object->width + HOLDER_GAP;
    return std::max(0, holder->width - used);
}

void PANEL_FRAME::hide_holder_objects()
{
    // Hidden objects stay in the list, so they keep their places and still count in
    // get_holder_width.
    for (WM_SCREEN_OBJECT *object : holder_objects)
        object->hide(false, true);
}

void PANEL_FRAME::layout_holder_objects()
{
    if (!holder)
        return;
    // The first object added stands rightmost. In a row at x 0, 600 wide, right starts at 596: an
    // object of 80 goes to 516, and the next, 60 wide, to 452.
    int right = holder->x + holder->width - HOLDER_GAP;
    for (WM_SCREEN_OBJECT *object : holder_objects) {
        const int top = holder->y + (holder->height - object->height) / 2;
        object->move_to(right - object->width, top);
        right -= object->width + HOLDER_GAP;
    }
}
