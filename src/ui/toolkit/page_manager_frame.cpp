// page_manager_frame.cpp - one frame of the user interface: Tab, the page
// pass, input to the top dialog or the areas, acting on the code, then the
// redraw of the dirty rectangles and the present.
//
// A frame with no change allocates nothing, draws nothing and presents
// nothing: the passes only walk the tree, and the redraw and the present
// have no rectangle to work on.
#include "ui/toolkit/page_manager.h"

#include "platform/input.h"
#include "platform/main_window.h"
#include "ui/toolkit/cursor_shape.h"
#include "ui/toolkit/dirty_rects.h"
#include "ui/toolkit/page_transitions.h"

namespace {

bool is_held(int either, int left, int right)
{
    return is_key_pressed(either) || is_key_pressed(left) || is_key_pressed(right);
}

bool is_install_code(int code)
{
    return code >= PMC_INSTALL_PAGES && code <= PMC_SLIDE_LAST;
}

// Codes that delete or replace a page; dialog codes act at once.
bool replaces_pages(int code)
{
    return (code >= PMC_REBUILD_PAGE && code <= PMC_REBUILD_ALL_DELETE_DIALOGS)
           || is_install_code(code);
}

// Frames run inside a frame (a question box, a step that draws while it
// loops) act on no page install or rebuild: the page whose monitor or
// handle is still on the stack must outlive them. The outermost frame acts
// on what they asked for. The program has one manager, so one count.
struct NESTING {
    int depth = 0;
    int deferred_code = PMC_NOTHING;
    int deferred_area = -1;
};
NESTING nesting;

struct FRAME_DEPTH {
    FRAME_DEPTH() { ++nesting.depth; }
    ~FRAME_DEPTH() { --nesting.depth; }
    FRAME_DEPTH(const FRAME_DEPTH &) = delete;
    FRAME_DEPTH &operator=(const FRAME_DEPTH &) = delete;
};

}  // namespace

int PAGE_MANAGER::frame()
{
    ++frame_stamp;
    const FRAME_DEPTH depth;
    const bool nested = nesting.depth > 1;
    get_mouse_button_count();
    acquire_key_buffer();
    const IMAGE *screen = get_screen_image();
    if (last_screen_width == 0) {
        last_screen_width = screen->width;
        last_screen_height = screen->height;
        for (int k = 0; k < area_count; ++k)
            if (areas[k].root->width == 0)
                areas[k].root->resize(screen->width, screen->height, false);
    }
    cursor_request = CURSOR_ARROW;
    wm_toolkit.focus_seen = false;

    if (last_key == VK_TAB) {
        last_key = -1;
        const bool shift = is_held(VK_SHIFT, VK_LSHIFT, VK_RSHIFT);
        const bool ctrl = is_held(VK_CONTROL, VK_LCONTROL, VK_RCONTROL);
        if (shift && ctrl)
            focus_area_backward();
        else if (shift)
            focus_previous();
        else if (ctrl)
            focus_area_forward();
        else
            focus_next();
    }

    int code_area = -1;
    int code = page_pass(&code_area);
    if (code == PMC_NOTHING)
        code = input_pass(&code_area);
    if (nested && replaces_pages(code)) {
        if (nesting.deferred_code == PMC_NOTHING) {
            nesting.deferred_code = code;
            nesting.deferred_area = code_area;
        }
        code = PMC_NOTHING;
    }
    code = act_on_code(code, code_area);
    if (!nested && nesting.deferred_code != PMC_NOTHING) {
        const int asked = nesting.deferred_code, asked_area = nesting.deferred_area;
        nesting.deferred_code = PMC_NOTHING;
        nesting.deferred_area = -1;
        if (asked != code)
            act_on_code(asked, asked_area);
    }
    if (!nested)
        check_screen_size();
    check_focus(code);

    render_dirty_rects(this);
    present_frame(-1);
    if (cursor_request != CURSOR_NO_CHANGE)
        set_cursor_shape(cursor_request);
    release_key_buffer();
    return code;
}

// Pages asked for, pages to recreate, then each area's timers and
// animations; a code from an update wins over input.
int PAGE_MANAGER::page_pass(int *code_area)
{
    int code = PMC_NOTHING;
    const bool nested = nesting.depth > 1;
    for (int k = area_count - 1; k >= 0; --k) {
        make_current(k);
        PAGE_AREA &area = areas[k];
        if (!nested && !area.current_slot().create && area.pending.create) {
            area.root->show(false);
            if (code == PMC_NOTHING) {
                code = new_page_effect ? PMC_FADE_IN_FROM_BLACK : PMC_INSTALL_PAGES;
                *code_area = k;
            }
        }
        if (!nested && area.recreate && area.root->visible) {
            area.recreate = 0;
            rebuild_area(k, false);
        }
        if (code == PMC_NOTHING) {
            const int result = area.root->update(false);
            render_dirty_rects(this);
            if (result != PMC_NOTHING && result != PMC_HANDLED) {
                code = result;
                *code_area = k;
            }
        }
    }
    if (code == PMC_NOTHING && area_count > 0) {
        const int result = areas[0].root->update(true);
        if (result != PMC_NOTHING && result != PMC_HANDLED) {
            code = result;
            const int k = area_of_level(get_top_dialog_input_level());
            *code_area = k >= 0 && k < area_count ? k : 0;
        }
    }
    return code;
}

// The top visible dialog takes all input through its area's root; without
// one, each area from the last to the first until one answers.
int PAGE_MANAGER::input_pass(int *code_area)
{
    if (get_dialog_count() > 0) {
        const int k = area_of_level(get_top_dialog_input_level());
        if (k < 0 || k >= area_count)
            return PMC_NOTHING;
        make_current(k);
        PAGE_AREA &area = areas[k];
        int code = area.current_slot().timer ? area.current_slot().timer() : PMC_NOTHING;
        if (code == PMC_NOTHING)
            code = area.root->monitor();
        *code_area = k;
        return code;
    }
    for (int k = area_count - 1; k >= 0; --k) {
        make_current(k);
        PAGE_AREA &area = areas[k];
        int code = PMC_NOTHING;
        if (area.root->visible && area.current_slot().timer)
            code = area.current_slot().timer();
        if (code == PMC_NOTHING)
            code = area.root->monitor();
        if (code != PMC_NOTHING) {
            *code_area = k;
            return code;
        }
    }
    return PMC_NOTHING;
}

int PAGE_MANAGER::act_on_code(int code, int code_area)
{
    if (code_area < 0 || code_area >= area_count)
        code_area = current_area_index;
    switch (code) {
    case PMC_CLOSE_AUTO_CLOSE_DIALOGS:
        close_auto_close_dialogs();
        return code;
    case PMC_REBUILD_PAGE:
    case PMC_REBUILD_PAGE_DELETE_DIALOGS:
        set_wait_cursor();
        rebuild_area(code_area, code == PMC_REBUILD_PAGE_DELETE_DIALOGS);
        return PMC_NOTHING;
    case PMC_REBUILD_ALL_PAGES:
    case PMC_REBUILD_ALL_DELETE_DIALOGS: {
        set_wait_cursor();
        // The dialogs go with the first area rebuilt, also when the area
        // that asked is hidden by then (a dialog that opened the game over
        // the start screen): else they would stand over the new pages.
        bool dialogs_left = code == PMC_REBUILD_ALL_DELETE_DIALOGS;
        for (int i = 0; i < area_count; ++i) {
            const int k = (code_area + i) % area_count;
            if (!areas[k].root->visible)
                continue;
            rebuild_area(k, dialogs_left);
            dialogs_left = false;
        }
        if (dialogs_left)
            remove_all_children(areas[code_area].root.get(), true, false);
        return PMC_NOTHING;
    }
    case PMC_DELETE_DIALOGS:
        remove_all_children(areas[0].root.get(), true, false);
        return PMC_NOTHING;
    default:
        break;
    }
    if (is_install_code(code)) {
        set_wait_cursor();
        wm_toolkit.focus_seen = true;
        run_page_transition(this, code, code_area);
    }
    return code;
}

void PAGE_MANAGER::check_screen_size()
{
    const IMAGE *screen = get_screen_image();
    if (!rebuild_on_resize
        || (screen->width == last_screen_width && screen->height == last_screen_height))
        return;
    last_screen_width = screen->width;
    last_screen_height = screen->height;
    for (int k = 0; k < area_count; ++k)
        areas[k].root->resize(screen->width, screen->height, false);
    invalidate_whole_screen();
    for (int k = area_count - 1; k >= 0; --k)
        if (areas[k].root->visible)
            rebuild_area(k, false);
}

// A focused object that was not monitored this frame (hidden, deleted or
// below a dialog) hands the focus on, or nothing keeps it.
void PAGE_MANAGER::check_focus(int code)
{
    if (wm_toolkit.focus_seen || code == PMC_HANDLED)
        return;
    if (focus_next())
        return;
    WM_SCREEN_OBJECT *focused = wm_toolkit.focused_object;
    if (!focused)
        return;
    wm_toolkit.focused_object = nullptr;
    if (focused->visible)
        focused->show(false);
    if (focused->focus_callback)
        focused->focus_callback(focused, focused->focus_data);
}
