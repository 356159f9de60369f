// screen_object.cpp - WM_SCREEN_OBJECT's tree, input and timer passes, the
// focus and the dialog stack.
#include "ui/toolkit/screen_object.h"

#include <algorithm>

#include "platform/image.h"
#include "platform/input.h"
#include "platform/platform_clock.h"
#include "platform/sound.h"
#include "ui/toolkit/dirty_rects.h"

// Carries input, time and geometry changes through the widget tree, with wm_toolkit as the shared
// state. While a dialog is visible, monitor sends input to the topmost one; otherwise it walks the
// children until one returns a code. update walks either the dialog stack or the children. A
// dialog that returns PMC_REMOVE_FROM_DIALOG_STACK is taken off the stack first, then hidden or
// deleted. Showing, moving and resizing only mark rectangles through invalidate; painting belongs
// to the render pass.
WM_TOOLKIT_STATE wm_toolkit;

namespace {

// Set while the dialogs of the stack update, see WM_SCREEN_OBJECT::update.
bool updating_dialog_contents = false;

constexpr uint32_t BLINK_PERIODS_MS[8] = {50, 125, 250, 500, 1000, 2000, 4000, 8000};

WM_SCREEN_OBJECT *child_of(const LLIST_NODE *node)
{
    return static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node));
}

// Drops every entry equal to object, so one pushed twice is gone as well. The object itself is
// neither hidden nor deleted.
void take_off_stack(WM_SCREEN_OBJECT *object)
{
    auto &stack = wm_toolkit.dialog_stack;
    stack.erase(std::remove(stack.begin(), stack.end(), object), stack.end());
}

// The dialog stack's end of an object that asked to leave it. What it
// covered is drawn again, its owner and also the parts beyond the owner
// (a centred help over the top bar).
void discard_dialog(WM_SCREEN_OBJECT *owner, WM_SCREEN_OBJECT *dialog)
{
    // Both rectangles are marked while the dialog still exists. The caller has already taken it
    // off the stack, so no deleted pointer stays there.
    invalidate(owner);
    invalidate(dialog);
    if (dialog->persistent) {
        dialog->hide(false, false);
        dialog->set_input_level(detached_level_for(owner->input_level));
    } else {
        delete dialog;
    }
}

// Bit k keeps its value for BLINK_PERIODS_MS[k] and then flips, so a full cycle takes twice that
// time. At 300 ms the quotients are 6, 2, 1 and then zeros; only the 1 is odd, so blink_bits
// becomes 4.
void compute_frame_clock()
{
    wm_toolkit.frame_time_ms = get_tick_count_ms();
    uint8_t bits = 0;
    for (int k = 0; k < 8; ++k)
        if ((wm_toolkit.frame_time_ms / BLINK_PERIODS_MS[k]) & 1)
            bits |= static_cast<uint8_t>(1 << k);
    wm_toolkit.blink_bits = bits;
}

}  // namespace

void reset_toolkit_state()
{
    // The pointer is given up first, because the assignment below would otherwise destroy the
    // buffer it holds.
    static_cast<void>(wm_toolkit.click_sound.release());
    wm_toolkit = WM_TOOLKIT_STATE();
    reset_dirty_list();
}

WM_SCREEN_OBJECT::WM_SCREEN_OBJECT(bool is_visible, WM_CALLBACK callback, intptr_t data,
                                   intptr_t extra_word)
    : visible(is_visible ? 1 : 0), show_pending(is_visible ? 1 : 0), owner_callback(callback),
      user_data(data), extra(extra_word)
{
    if (!wm_toolkit.target_image)
        wm_toolkit.target_image = get_screen_image();
}

// Runs after the derived destructors, so focus_callback gets an object of which only the
// WM_SCREEN_OBJECT part is left. The focus is cleared before that call. The dialog stack is not
// touched here: code that deletes a stacked object takes it off first.
WM_SCREEN_OBJECT::~WM_SCREEN_OBJECT()
{
    if (wm_toolkit.captured_object == this)
        wm_toolkit.captured_object = nullptr;
    if (wm_toolkit.focused_object == this) {
        wm_toolkit.focused_object = nullptr;
        if (focus_callback)
            focus_callback(this, focus_data);
    }
    // The tree owns its children: persistent ones are deleted here too, as the flag is not looked
    // at.
    for (LLIST_NODE *node = children.first; node; node = node->next)
        delete child_of(node);
    children.clear();
}

void WM_SCREEN_OBJECT::show(bool all_children)
{
    visible = 1;
    show_pending = 1;
    invalidate(this);
    if (!all_children)
        return;
    for (LLIST_NODE *node = children.last; node; node = node->previous)
        child_of(node)->show(true);
}

// On an object already hidden only the draw marks are cleared; its children and the dialogs stay
// as they are. Hiding direct children is enough, since the passes do not descend into a hidden
// object.
void WM_SCREEN_OBJECT::hide(bool dialogs, bool hide_children)
{
    show_pending = 0;
    drawn = 0;
    if (!visible)
        return;
    if (dialogs)
        for (WM_SCREEN_OBJECT *dialog : wm_toolkit.dialog_stack)
            dialog->hide(false, false);
    if (hide_children)
        for (LLIST_NODE *node = children.first; node; node = node->next)
            child_of(node)->hide(false, false);
    visible = 0;
    invalidate(this);
}

// Edges count as touching: with an area at x 0 and width 100, an object at x 100 passes and one at
// x 101 does not.
bool WM_SCREEN_OBJECT::touches_current_area()
{
    const WM_SCREEN_OBJECT *area = input_level < 0 ? nullptr : current_area_root();
    if (!area)
        return true;
    return area->x + area->width >= x && area->y + area->height >= y && x + width >= area->x
           && y + height >= area->y;
}

// dialog_pass is off while the dialog's monitor runs; otherwise the dialog would find itself on
// the stack and serve itself again without end. A request to leave the stack is settled here, so
// the caller sees PMC_NOTHING for it.
int WM_SCREEN_OBJECT::serve_top_dialog()
{
    WM_SCREEN_OBJECT *dialog = get_top_visible_dialog();
    if (!dialog)
        return PMC_NOTHING;
    wm_toolkit.dialog_pass = false;
    if (dialog->input_level >= 0)
        dialog->input_level = dialog_level_for(input_level);
    const int code = dialog->monitor();
    wm_toolkit.dialog_pass = true;
    if (code != PMC_REMOVE_FROM_DIALOG_STACK)
        return code;
    // The dialog may have been removed during its own monitor call, so the pointer is only
    // compared until the stack confirms it.
    if (!is_on_dialog_stack(dialog))
        return PMC_NOTHING;
    take_off_stack(dialog);
    discard_dialog(this, dialog);
    return PMC_NOTHING;
}

int WM_SCREEN_OBJECT::monitor()
{
    // A hidden focused object counts as not seen, so the focus moves on.
    if (is_focused() && visible)
        wm_toolkit.focus_seen = true;
    if (wm_toolkit.dialog_pass && get_top_visible_dialog())
        return serve_top_dialog();
    if (!visible)
        return PMC_NOTHING;
    for (LLIST_NODE *node = children.first; node;) {
        WM_SCREEN_OBJECT *child = child_of(node);
        node = node->next;   // the child may take itself out of the list
        // The focused object is served wherever it lies: a button dragged
        // past the area's edge must still see its release.
        if (!child->touches_current_area() && child != wm_toolkit.focused_object)
            continue;
        // The first code ends the walk: later siblings and this object's own link pass get no turn
        // in this frame.
        const int code = child->monitor();
        if (code != PMC_NOTHING)
            return code;
    }
    return link_callback ? link_pass() : PMC_NOTHING;
}

// Right-button clicks fire the link callback; Ctrl+Enter on the focused
// object counts as a right click in its middle.
int WM_SCREEN_OBJECT::link_pass()
{
    acquire_key_buffer();
    int px = mouse_x, py = mouse_y;
    bool is_pressed = (mouse_buttons & MOUSE_RIGHT) != 0;
    const bool is_enter = is_key_pressed(VK_RETURN);
    // enter_held keeps the middle point for the frame in which Enter goes up. With Ctrl still
    // down, that frame has is_pressed false but the same point, so the release counts as inside
    // and can fire.
    if (is_focused() && (is_enter || enter_held) && is_key_pressed(VK_CONTROL)) {
        is_pressed = is_enter;
        px = x + width / 2;
        py = y + height / 2;
    }
    enter_held = is_enter ? 1 : 0;
    int code = PMC_NOTHING;
    if (is_pressed) {
        // A press needs a free capture, so a button held over several frames fires once, and
        // dragging onto another object does not press it.
        if (!wm_toolkit.captured_object && contains_point(px, py)) {
            wm_toolkit.captured_object = this;
            take_focus();
            if (click_mode == 0 || click_mode == 2)
                code = call_link_callback(this);
        }
    } else if (wm_toolkit.captured_object == this) {
        wm_toolkit.captured_object = nullptr;
        if (contains_point(px, py) && (click_mode == 1 || click_mode == 2))
            code = call_link_callback(this);
    }
    release_key_buffer();
    return code;
}

int WM_SCREEN_OBJECT::update(bool dialog_mode)
{
    // Nested calls find the flag off and share the frame time of the outermost one. It must be set
    // again at the end, or the clock would stand still from then on.
    const bool is_outermost = wm_toolkit.outermost_update;
    if (is_outermost) {
        wm_toolkit.outermost_update = false;
        compute_frame_clock();
    }
    int result = PMC_NOTHING;
    if (dialog_mode) {
        // Index walk: an update may open or close dialogs.
        for (size_t i = 0; i < wm_toolkit.dialog_stack.size() && result == PMC_NOTHING;) {
            WM_SCREEN_OBJECT *dialog = wm_toolkit.dialog_stack[i];
            // A dialog's contents lie wherever it stands, not within the
            // area whose level it took (a menu under the top bar reaches
            // far below the bar): all of them update.
            const bool was_in_dialog = updating_dialog_contents;
            updating_dialog_contents = true;
            const int code = dialog->update(false);
            updating_dialog_contents = was_in_dialog;
            if (code == PMC_REMOVE_FROM_DIALOG_STACK && is_on_dialog_stack(dialog)) {
                take_off_stack(dialog);
                discard_dialog(this, dialog);
                // i stays, because the erase moved the next dialog into this slot.
                continue;
            }
            if (code != PMC_REMOVE_FROM_DIALOG_STACK)
                result = code;
            ++i;
        }
    } else if (visible) {
        for (LLIST_NODE *node = children.first; node && result == PMC_NOTHING;) {
            WM_SCREEN_OBJECT *child = child_of(node);
            node = node->next;
            if (updating_dialog_contents || child->touches_current_area())
                result = child->update(false);
        }
    }
    if (is_outermost)
        wm_toolkit.outermost_update = true;
    return result;
}

// A child may stick out of its parent, so a point outside the rectangle still counts when a
// visible child covers it.
bool WM_SCREEN_OBJECT::contains_point(int px, int py)
{
    return visible && (point_in_rect(px, py) || child_contains(px, py));
}

bool WM_SCREEN_OBJECT::point_in_rect(int px, int py)
{
    return visible && px >= x && px < x + width && py >= y && py < y + height;
}

bool WM_SCREEN_OBJECT::child_contains(int px, int py)
{
    for (LLIST_NODE *node = children.first; node; node = node->next) {
        WM_SCREEN_OBJECT *child = child_of(node);
        if (child->visible && child->contains_point(px, py))
            return true;
    }
    return false;
}

// Later children win, as render draws them over earlier ones. The search goes down through each
// child hit, so the deepest object is returned.
WM_SCREEN_OBJECT *WM_SCREEN_OBJECT::object_at_point(int px, int py)
{
    if (!visible || !contains_point(px, py))
        return nullptr;
    WM_SCREEN_OBJECT *found = this;
    for (LLIST_NODE *node = children.first; node; node = node->next) {
        WM_SCREEN_OBJECT *child = child_of(node);
        if (!child->visible)
            continue;
        if (WM_SCREEN_OBJECT *hit = child->object_at_point(px, py))
            found = hit;
    }
    return found;
}

// Coordinates are absolute, so children shift by the same distance: moving from x 10 to 25 takes a
// child at 12 to 27. The old rectangle is marked too, to redraw what is uncovered.
void WM_SCREEN_OBJECT::move_to(int new_x, int new_y)
{
    if (new_x == x && new_y == y)
        return;
    if (visible)
        invalidate(this);
    const int dx = new_x - x, dy = new_y - y;
    x = static_cast<int16_t>(new_x);
    y = static_cast<int16_t>(new_y);
    for (LLIST_NODE *node = children.first; node; node = node->next) {
        WM_SCREEN_OBJECT *child = child_of(node);
        child->move_to(child->x + dx, child->y + dy);
    }
    if (visible)
        invalidate(this);
}

// Children change by the same difference, not in proportion: going from 200 by 100 to 220 by 90
// turns a child of 50 by 30 into 70 by 20. A fixed_size object returns early, so its children keep
// their sizes too.
void WM_SCREEN_OBJECT::resize(int new_width, int new_height, bool children_too)
{
    if (fixed_size || (new_width == width && new_height == height))
        return;
    if (visible)
        invalidate(this);
    const int dw = new_width - width, dh = new_height - height;
    width = static_cast<int16_t>(new_width);
    height = static_cast<int16_t>(new_height);
    if (children_too)
        for (LLIST_NODE *node = children.first; node; node = node->next) {
            WM_SCREEN_OBJECT *child = child_of(node);
            child->resize(child->width + dw, child->height + dh, true);
        }
    if (visible)
        invalidate(this);
}

void WM_SCREEN_OBJECT::set_input_level(int16_t level)
{
    input_level = level;
    for (LLIST_NODE *node = children.first; node; node = node->next)
        child_of(node)->set_input_level(level);
}

// With relative, the child's position is an offset from this object and is made absolute once,
// here. The child's whole subtree takes this object's input level.
void WM_SCREEN_OBJECT::add_child(WM_SCREEN_OBJECT *child, bool relative)
{
    if (!child)
        return;
    if (relative)
        child->move_to(child->x + x, child->y + y);
    child->set_input_level(input_level);
    children.insert(child);
    if (child->visible && drawn)
        invalidate(child);
}

// An object that is not a child is left alone, even with delete_it. A persistent child outlives
// delete_it and is left hidden, at a detached level.
void WM_SCREEN_OBJECT::remove_child(WM_SCREEN_OBJECT *child, bool delete_it, bool relative)
{
    if (!child || !children.remove(child))
        return;
    child->hide(false, false);
    if (delete_it && !child->persistent) {
        delete child;
        return;
    }
    child->set_input_level(detached_level_for(input_level));
    if (relative)
        child->move_to(child->x - x, child->y - y);
}

bool WM_SCREEN_OBJECT::can_focus()
{
    return focusable != 0;
}

// focused_object changes before either callback runs, so both see the new state. A previous object
// that is hidden loses the focus without a redraw or a callback.
void WM_SCREEN_OBJECT::take_focus()
{
    if (!can_focus() || !visible || is_focused())
        return;
    WM_SCREEN_OBJECT *previous = wm_toolkit.focused_object;
    wm_toolkit.focused_object = this;
    if (previous && previous->visible) {
        previous->show(false);
        if (previous->focus_callback)
            previous->focus_callback(previous, previous->focus_data);
    }
    show(false);
    if (focus_callback)
        focus_callback(this, focus_data);
    wm_toolkit.focus_seen = true;
}

void WM_SCREEN_OBJECT::set_highlighted(bool flag)
{
    if (visible)
        show(false);
    highlighted = flag ? 1 : 0;
}

// Without an owner callback there is no sound either. The object is not touched after the
// callback, which may delete it.
int fire_callback(WM_SCREEN_OBJECT *object, bool with_sound)
{
    if (!object->owner_callback)
        return PMC_NOTHING;
    if (with_sound && wm_toolkit.click_sound && wm_toolkit.click_sound->is_loaded())
        wm_toolkit.click_sound->play();
    return object->owner_callback(object, object->user_data, object->extra);
}

int call_link_callback(WM_SCREEN_OBJECT *object)
{
    if (!object->link_callback)
        return PMC_NOTHING;
    return object->link_callback(object, object->link_word_1, object->link_word_2);
}

// With dialogs the whole stack is emptied, not just the dialogs opened over object.
void remove_all_children(WM_SCREEN_OBJECT *object, bool dialogs, bool children)
{
    if (dialogs) {
        // Taken off first: a dialog's destructor may look at the stack.
        // The newest goes first, so that a dialog opened over another is
        // gone before the one that opened it and may still hold it.
        std::vector<WM_SCREEN_OBJECT *> stack;
        stack.swap(wm_toolkit.dialog_stack);
        for (auto at = stack.rbegin(); at != stack.rend(); ++at) {
            WM_SCREEN_OBJECT *dialog = *at;
            if (dialog->persistent)
                dialog->hide(false, false);
            else
                delete dialog;
        }
    }
    if (children) {
        const PTRLLIST &list = object->child_list();
        while (list.last) {
            WM_SCREEN_OBJECT *child = child_of(list.last);
            // When the stack was left as it was, the child may still be on it, and its entry must
            // go before the delete.
            if (!dialogs)
                take_off_stack(child);
            // remove_child hides and deletes (persistent ones stay alive).
            object->WM_SCREEN_OBJECT::remove_child(child, true, false);
        }
    }
    if (object->visible)
        invalidate(object);
}

// The dialog goes on top of the stack. Unless persistent, it is deleted when it is discarded, so
// it must come from new. An owner at level 3 gives level -5; an owner that is itself at -5 passes
// -5 on.
void add_dialog_to_screen(WM_SCREEN_OBJECT *object, WM_SCREEN_OBJECT *owner, bool relative)
{
    if (!object)
        return;
    // Without an owner the dialog takes the input of the area it was opened
    // from: with no level it would never see a key or a click.
    const WM_SCREEN_OBJECT *level_owner = owner ? owner : current_area_root();
    const int16_t owner_level = level_owner ? level_owner->input_level : NO_INPUT_LEVEL;
    if (relative && owner)
        object->move_to(object->x + owner->x, object->y + owner->y);
    object->set_input_level(dialog_level_for(owner_level));
    wm_toolkit.dialog_stack.push_back(object);
    if (object->visible && (!owner || owner->drawn))
        invalidate(object);
}

void remove_dialog_from_screen(WM_SCREEN_OBJECT *owner, WM_SCREEN_OBJECT *object,
                               bool delete_it)
{
    if (!is_on_dialog_stack(object))
        return;
    take_off_stack(object);
    if (owner)
        invalidate(owner);
    invalidate(object);
    if (delete_it && !object->persistent)
        delete object;
    else
        object->set_input_level(detached_level_for(owner ? owner->input_level : NO_INPUT_LEVEL));
}

int get_dialog_count()
{
    return static_cast<int>(std::count_if(wm_toolkit.dialog_stack.begin(),
                                          wm_toolkit.dialog_stack.end(),
                                          [](const WM_SCREEN_OBJECT *d) { return d->visible; }));
}

// Hidden dialogs keep their place on the stack but are passed over, so input reaches the next
// visible one below.
WM_SCREEN_OBJECT *get_top_visible_dialog()
{
    const auto &stack = wm_toolkit.dialog_stack;
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if ((*it)->visible)
            return *it;
    return nullptr;
}

int16_t get_top_dialog_input_level()
{
    const WM_SCREEN_OBJECT *dialog = get_top_visible_dialog();
    return dialog ? dialog->input_level : NO_INPUT_LEVEL;
}

bool is_on_dialog_stack(const WM_SCREEN_OBJECT *object)
{
    const auto &stack = wm_toolkit.dialog_stack;
    return object && std::find(stack.begin(), stack.end(), object) != stack.end();
}

// Turns the level of an owner on the stack back into its area: -5 gives 3. An owner at -1 or above
// gives 0, whatever its own level.
int16_t detached_level_for(int16_t owner_level)
{
    return owner_level < -1 ? static_cast<int16_t>(-2 - owner_level) : 0;
}
