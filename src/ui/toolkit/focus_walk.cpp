// focus_walk.cpp - moving the keyboard focus with Tab: a depth-first walk
// over the areas (or the top dialog) that finds the focusable objects before
// and after the focused one. Grids hand their cells to the walk.
#include "ui/toolkit/page_manager.h"

namespace {

// Holds the state of one depth-first walk, in which an object comes before its children and a
// grid's cells come last. With A, B, C, D focusable and C focused, before moves from A to B, then
// D becomes after and the walk stops. If the focused object is never reached, after stays null and
// before ends up equal to last.
struct FOCUS_WALK {
    WM_SCREEN_OBJECT *focused = nullptr;
    WM_SCREEN_OBJECT *first = nullptr;
    WM_SCREEN_OBJECT *last = nullptr;
    WM_SCREEN_OBJECT *before = nullptr;
    WM_SCREEN_OBJECT *after = nullptr;
    bool passed_focused = false;

    // Stopping early is harmless to wrapping: first and last are needed just when after or before
    // is missing, and then the walk runs to its end.
    bool is_done() const { return before && after; }

    void visit(WM_SCREEN_OBJECT *object)
    {
        if (is_done())
            return;
        if (!object->visible) {
            // A hidden focused object still marks its place, so the next visible object becomes
            // after. Its children are skipped.
            if (object == focused)
                passed_focused = true;
            return;
        }
        if (object->can_focus()) {
            if (!first)
                first = object;
            last = object;
            // With nothing focused, the first object found becomes after and before stays null.
            if (object == focused)
                passed_focused = true;
            else if (passed_focused || !focused) {
                if (!after)
                    after = object;
            } else {
                before = object;
            }
        }
        for (const LLIST_NODE *node = object->child_list().first; node && !is_done();
             node = node->next)
            visit(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
        if (object->flags & WMF_GRID)
            for (int32_t i = 0; !is_done(); ++i) {
                WM_SCREEN_OBJECT *cell = object->get_focus_cell(i);
                // The first null cell ends the grid.
                if (!cell)
                    break;
                visit(cell);
            }
    }
};

FOCUS_WALK walk_focus(PAGE_MANAGER *manager)
{
    FOCUS_WALK walk;
    walk.focused = wm_toolkit.focused_object;
    // An open dialog confines the walk to itself, even when the focus lies outside it.
    if (WM_SCREEN_OBJECT *dialog = get_top_visible_dialog()) {
        walk.visit(dialog);
        return walk;
    }
    for (int k = 0; k < manager->area_count && !walk.is_done(); ++k)
        walk.visit(manager->areas[k].root.get());
    return walk;
}

int16_t focused_area()
{
    const WM_SCREEN_OBJECT *focused = wm_toolkit.focused_object;
    return focused ? area_of_level(focused->input_level) : static_cast<int16_t>(-1);
}

// The first area after start (counting by step, wrapping) that is visible
// and holds something to focus.
bool focus_area_from(PAGE_MANAGER *manager, int start, int step)
{
    if (get_dialog_count() > 0)
        return false;
    const int count = manager->area_count;
    for (int i = 1; i <= count; ++i) {
        // Adding count keeps the index from going negative: start 0, step -1, count 3 gives -1,
        // then 2. The last round returns to start itself.
        const int k = ((start + step * i) % count + count) % count;
        WM_MANAGER *root = manager->areas[k].root.get();
        if (!root->visible)
            continue;
        FOCUS_WALK walk;
        walk.focused = nullptr;
        walk.visit(root);
        // Back in the starting area, this fails if its first object already has the focus.
        if (walk.first && walk.first != wm_toolkit.focused_object) {
            walk.first->take_focus();
            return true;
        }
    }
    return false;
}

}  // namespace

bool PAGE_MANAGER::focus_next()
{
    const FOCUS_WALK walk = walk_focus(this);
    // Without an after, the focus wraps to the first object.
    WM_SCREEN_OBJECT *target = walk.after ? walk.after : walk.first;
    if (!target)
        return false;
    target->take_focus();
    return true;
}

bool PAGE_MANAGER::focus_previous()
{
    const FOCUS_WALK walk = walk_focus(this);
    WM_SCREEN_OBJECT *target = walk.before ? walk.before : walk.last;
    if (!target)
        return false;
    target->take_focus();
    return true;
}

bool PAGE_MANAGER::focus_area_forward()
{
    const int16_t area = focused_area();
    return focus_area_from(this, area < 0 ? 0 : area, 1);
}

bool PAGE_MANAGER::focus_area_backward()
{
    const int16_t area = focused_area();
    // With no focused area, starting at 1 makes area 0 the first one tried.
    return focus_area_from(this, area < 0 ? 1 : area, -1);
}
