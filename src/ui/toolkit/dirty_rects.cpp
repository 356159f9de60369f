// dirty_rects.cpp - the dirty-rectangle list with its merging, and the
// redraw of its entries, of one object and of the whole screen.
#include "ui/toolkit/dirty_rects.h"

#include <algorithm>

#include "platform/image.h"
#include "platform/main_window.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/screen_object.h"
#include "utilities/program_log.h"

// Collects the screen areas that need drawing and draws them back to front, clipped to one
// rectangle at a time. All functions share this list. Its current field also works as a lock:
// while it is not -1, new rectangles are refused and objects can ask whether they touch the entry
// being drawn. render_dirty_rects works through the collected entries and empties the list, while
// redraw_rect borrows entry 0 for an immediate redraw and leaves the collected ones in place.
DIRTY_LIST dirty_list;

namespace {

bool contains(const DIRTY_RECT &outer, const DIRTY_RECT &inner)
{
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top
           && inner.bottom <= outer.bottom;
}

// The comparisons are strict: with a right edge at 100, an entry starting at 131 is near (100 >
// 99) and one starting at 132 is not.
bool is_near(const DIRTY_RECT &a, const DIRTY_RECT &e)
{
    return a.left < e.right + DIRTY_MERGE_DISTANCE && a.right > e.left - DIRTY_MERGE_DISTANCE
           && a.top < e.bottom + DIRTY_MERGE_DISTANCE && a.bottom > e.top - DIRTY_MERGE_DISTANCE;
}

bool is_unset(const DIRTY_RECT &e)
{
    // Rectangles that passed clip_and_add have no negative side, so -1 is free to mark an empty
    // entry.
    return e.left == -1 || e.top == -1 || e.right == -1 || e.bottom == -1;
}

DIRTY_RECT united(const DIRTY_RECT &a, const DIRTY_RECT &b)
{
    return DIRTY_RECT{std::min(a.top, b.top), std::min(a.left, b.left),
                      std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

IMAGE *screen()
{
    return wm_toolkit.target_image ? wm_toolkit.target_image : get_screen_image();
}

void clip_and_add(int left, int top, int right, int bottom)
{
    const IMAGE *image = screen();
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, image->width - 1);
    bottom = std::min(bottom, image->height - 1);
    // A rectangle wholly off the screen turns inside out when clipped: -50 to -10 becomes 0 to -10
    // and is dropped.
    if (right < left || bottom < top)
        return;
    add_screen_dirty_rect(left, top, right, bottom);
}

// Draws the entry-th rectangle: background, areas, dialogs.
void render_entry(PAGE_MANAGER *manager, const DIRTY_RECT &rect, WM_SCREEN_OBJECT *extra)
{
    IMAGE *image = screen();
    image->set_clip_rect(rect.left, rect.top, rect.right, rect.bottom);
    // The window gets what was redrawn even where nothing draws.
    image->add_dirty_rect(rect.left, rect.top, rect.right, rect.bottom);
    const IMAGE &background = manager->background_images[0];
    // Skipped when the background is itself the image being drawn to.
    if (background.has_pixels() && &background != image)
        image->blit(0, 0, &background, 0, 0, background.width, background.height, BLIT_COPY);
    for (int k = 0; k < manager->area_count; ++k)
        manager->areas[k].root->render();
    // The dialog stack is drawn once, through the first area's root, after the areas so that it
    // covers them.
    if (manager->area_count > 0)
        manager->areas[0].root->render_dialog_stack();
    if (extra && extra->input_level == NO_INPUT_LEVEL)
        extra->render();
    // Drawn last, so the dragged object lies above areas and dialogs.
    if (WM_SCREEN_OBJECT *dragged = wm_toolkit.dragged_object)
        dragged->render();
    image->reset_clip_rect();
}

}  // namespace

void reset_dirty_list()
{
    dirty_list.count = 0;
    dirty_list.current = -1;
}

void add_screen_dirty_rect(int left, int top, int right, int bottom)
{
    if (dirty_list.current != -1)
        return;   // added while redrawing: dropped
    DIRTY_RECT rect{static_cast<int16_t>(top), static_cast<int16_t>(left),
                    static_cast<int16_t>(right), static_cast<int16_t>(bottom)};
    DIRTY_RECT *entries = dirty_list.entries;
    // A union can reach entries the smaller rectangle did not, so the search starts again after
    // each merge. It ends because a merge takes one entry out of the list.
    for (;;) {
        bool merged = false;
        for (int i = 0; i < dirty_list.count; ++i) {
            if (contains(entries[i], rect))
                return;
        }
        for (int i = 0; i < dirty_list.count; ++i) {
            if (!is_near(rect, entries[i]))
                continue;
            rect = united(rect, entries[i]);
            // The last entry fills the hole, so the order of entries is not kept; the scan must
            // stop here because the indices have changed.
            entries[i] = entries[--dirty_list.count];
            merged = true;
            break;
        }
        if (!merged)
            break;
    }
    if (dirty_list.count < MAX_DIRTY_RECTS)
        entries[dirty_list.count++] = rect;
    else
        entries[0] = is_unset(entries[0]) ? rect : united(entries[0], rect);
}

void invalidate(const WM_SCREEN_OBJECT *object)
{
    if (!object || object->x >= VIRTUAL_WINDOW_SPAN || object->y >= VIRTUAL_WINDOW_SPAN)
        return;
    clip_and_add(object->x, object->y, object->x + object->width - 1,
                 object->y + object->height - 1);
}

void invalidate_rect(int left, int top, int right, int bottom)
{
    if (right < left || bottom < top)
        return;
    clip_and_add(left, top, right, bottom);
}

void invalidate_whole_screen()
{
    const IMAGE *image = screen();
    clip_and_add(0, 0, image->width - 1, image->height - 1);
}

bool intersects_current_dirty_rect(const WM_SCREEN_OBJECT *object)
{
    if (dirty_list.current < 0)
        return false;
    const DIRTY_RECT &e = dirty_list.entries[dirty_list.current];
    if (is_unset(e))
        return false;
    // Edges are inclusive, so sharing a single pixel column or row counts as touching.
    return object->x <= e.right && object->x + object->width - 1 >= e.left
           && object->y <= e.bottom && object->y + object->height - 1 >= e.top;
}

void render_dirty_rects(PAGE_MANAGER *manager)
{
    if (!manager)
        return;
    for (int16_t i = 0; i < dirty_list.count; ++i) {
        if (is_unset(dirty_list.entries[i]))
            continue;
        // With current set, objects that invalidate themselves while drawing add nothing, so the
        // list does not change under the loop.
        dirty_list.current = i;
        render_entry(manager, dirty_list.entries[i], nullptr);
    }
    reset_dirty_list();
}

namespace {

void redraw_rect(const DIRTY_RECT &rect, WM_SCREEN_OBJECT *extra)
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (!manager || rect.right < rect.left || rect.bottom < rect.top)
        return;
    // This may run while entries wait or during another redraw, so entry 0 and current are put
    // back afterwards. count is left alone.
    const int16_t saved_current = dirty_list.current;
    const DIRTY_RECT saved_entry = dirty_list.entries[0];
    dirty_list.entries[0] = rect;
    dirty_list.current = 0;
    render_entry(manager, rect, extra);
    dirty_list.entries[0] = saved_entry;
    dirty_list.current = saved_current;
}

}  // namespace

void redraw_screen_object(WM_SCREEN_OBJECT *object)
{
    const IMAGE *image = screen();
    // DIRTY_RECT begins with top, hence y before x. An object at x 1000, 50 wide, on a 1024 wide
    // screen ends at 1023; one fully outside gives an inverted rectangle that redraw_rect rejects.
    DIRTY_RECT rect{std::max<int16_t>(object->y, 0), std::max<int16_t>(object->x, 0),
                    static_cast<int16_t>(std::min(object->x + object->width, int{image->width}) - 1),
                    static_cast<int16_t>(std::min(object->y + object->height, int{image->height}) - 1)};
    redraw_rect(rect, object);
}

void redraw_screen()
{
    const IMAGE *image = screen();
    redraw_rect(DIRTY_RECT{0, 0, static_cast<int16_t>(image->width - 1),
                           static_cast<int16_t>(image->height - 1)},
                nullptr);
}

void refresh_screen_object_now(WM_SCREEN_OBJECT *object)
{
    if (!object || is_log_server_mode())
        return;
    // Updated first, so that the redraw shows the object's present state.
    object->update(false);
    redraw_screen_object(object);
    present_frame(screen_region_index(object->x, object->y));
}
