// screen_object.h - WM_SCREEN_OBJECT, the root of every widget, dialog,
// panel and screen area, and the toolkit's process-wide state: the dialog
// stack, the captured and focused objects, the blink bits and the frame time.
//
// Three passes walk the tree each frame: monitor (input; returns a page
// manager code), update (timers and animations) and render (drawing, limited
// to the dirty rectangle being redrawn). Coordinates are absolute screen
// pixels, for children too.
//
// Input levels: the root of screen area k and everything added under it has
// level k; an object on the dialog stack over an object of level L >= 0 has
// level -2 - L; -1 means no area. Only objects of level 0 or more are tested
// against the current area's rectangle in monitor and update.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/linked_list.h"
#include "ui/toolkit/page_manager_code.h"

class IMAGE;
class PAGE_MANAGER;
class SOUND_BUFFER;
class WM_SCREEN_OBJECT;

// Owner and link callbacks: (source, word 1, word 2) -> page manager code.
using WM_CALLBACK = int (*)(WM_SCREEN_OBJECT *source, intptr_t word_1, intptr_t word_2);
using WM_FOCUS_CALLBACK = void (*)(WM_SCREEN_OBJECT *object, intptr_t data);

// Kind bits of the flag word; toolkit code tests these instead of the class.
constexpr uint32_t WMF_BUTTON = 0x2;
constexpr uint32_t WMF_MENU = 0x4;
constexpr uint32_t WMF_AUTO_CLOSE = 0x20;   // closed by close_auto_close_dialogs
constexpr uint32_t WMF_GRID = 0x1000;       // cells are objects of their own
constexpr uint32_t WMF_LIST_BOX = 0x2000;
constexpr uint32_t WMF_FLOATING_MENU = 0x400000;

constexpr int16_t NO_INPUT_LEVEL = -1;
// Level of an object placed on the dialog stack over an owner of level L.
inline int16_t dialog_level_for(int16_t owner_level)
{
    return owner_level >= 0 ? static_cast<int16_t>(-2 - owner_level) : owner_level;
}
// The area an input level belongs to, -1 for none.
inline int16_t area_of_level(int16_t level)
{
    return level < -1 ? static_cast<int16_t>(-2 - level) : level;
}

struct WM_TOOLKIT_STATE {
    IMAGE *target_image = nullptr;        // the screen image once an object exists
    PAGE_MANAGER *page_manager = nullptr;
    WM_SCREEN_OBJECT *captured_object = nullptr;
    WM_SCREEN_OBJECT *focused_object = nullptr;
    // The button being dragged: drawn again over areas and dialogs, so the
    // dragged player follows the pointer over whatever lies under it.
    WM_SCREEN_OBJECT *dragged_object = nullptr;
    bool focus_seen = false;
    std::vector<WM_SCREEN_OBJECT *> dialog_stack;   // last is the top
    bool dialog_pass = true;
    uint8_t blink_bits = 0;
    uint64_t frame_time_ms = 0;
    bool outermost_update = true;
    std::unique_ptr<SOUND_BUFFER> click_sound;   // set by the application; freed at teardown
};
extern WM_TOOLKIT_STATE wm_toolkit;

// Back to the state at load (tests); deletes nothing, so a click sound
// still set is let go, not freed.
void reset_toolkit_state();

// The root of the page manager's current area; null without a manager or
// an area (page_manager.cpp, so objects need not see the manager).
const WM_SCREEN_OBJECT *current_area_root();

class WM_SCREEN_OBJECT {
public:
    WM_SCREEN_OBJECT(bool is_visible = true, WM_CALLBACK owner_callback = nullptr,
                     intptr_t user_data = 0, intptr_t extra = 0);
    virtual ~WM_SCREEN_OBJECT();
    WM_SCREEN_OBJECT(const WM_SCREEN_OBJECT &) = delete;
    WM_SCREEN_OBJECT &operator=(const WM_SCREEN_OBJECT &) = delete;

    virtual void show(bool all_children);
    virtual void hide(bool dialogs, bool children);
    virtual int monitor();
    virtual int update(bool dialog_mode);
    virtual bool contains_point(int x, int y);
    virtual bool point_in_rect(int x, int y);
    virtual bool child_contains(int x, int y);
    virtual WM_SCREEN_OBJECT *object_at_point(int x, int y);
    virtual void move_to(int new_x, int new_y);
    virtual void resize(int new_width, int new_height, bool children_too);
    virtual void set_input_level(int16_t level);
    virtual void add_child(WM_SCREEN_OBJECT *child, bool relative);
    virtual void remove_child(WM_SCREEN_OBJECT *child, bool delete_it, bool relative);
    virtual bool can_focus();
    virtual void take_focus();
    virtual void set_highlighted(bool flag);
    virtual int get_x() { return x; }
    virtual int get_y() { return y; }
    virtual int get_width() { return width; }
    virtual int get_height() { return height; }
    virtual void render();
    virtual void render_dialog_stack();
    // Paints the object into wm_toolkit.target_image; changes no state.
    virtual void draw() {}
    // For grids (WMF_GRID): the index-th cell of the visible rows in focus
    // order, null past the last one. The focus walk visits them.
    virtual WM_SCREEN_OBJECT *get_focus_cell(int32_t /*index*/) { return nullptr; }

    // Children, first to last, for the passes and the focus walk.
    const PTRLLIST &child_list() const { return children; }
    bool is_focused() const { return wm_toolkit.focused_object == this; }

    int16_t x = 0, y = 0;
    int16_t width = 0, height = 0;
    uint8_t highlighted = 0;
    uint8_t visible = 0;
    uint8_t show_pending = 0;
    uint8_t drawn = 0;
    uint8_t persistent = 0;
    uint32_t colour = 0;   // alpha 0: unset
    uint8_t fixed_size = 0;
    int16_t input_level = NO_INPUT_LEVEL;
    uint32_t flags = 0;
    uint32_t reserved_1 = 0;
    int32_t frame_style = 1;
    WM_CALLBACK owner_callback = nullptr;
    WM_CALLBACK link_callback = nullptr;
    uint32_t click_mode = 2;   // link callback fires on 0 press, 1 release, 2 both
    intptr_t user_data = 0;
    intptr_t extra = 0;
    intptr_t link_word_1 = 0, link_word_2 = 0;
    uint8_t enter_held = 0;
    uint32_t reserved_2 = 0;
    WM_FOCUS_CALLBACK focus_callback = nullptr;
    intptr_t focus_data = 0;
    uint8_t focusable = 0;   // what can_focus answers
    // The skin's style set the widget was made with ("" for none): what a
    // screen test looks a shown widget up by.
    std::string skin_name;

protected:
    // Whether the current area's rectangle touches this object (objects of
    // a negative level always pass).
    bool touches_current_area();

private:
    int serve_top_dialog();
    int link_pass();

    PTRLLIST children;
};

// Widgets report clicks through this: the click sound first (with the flag,
// a loaded sound and an owner callback), then the owner callback.
int fire_callback(WM_SCREEN_OBJECT *object, bool with_sound);
int call_link_callback(WM_SCREEN_OBJECT *object);
void remove_all_children(WM_SCREEN_OBJECT *object, bool dialogs, bool children);

void add_dialog_to_screen(WM_SCREEN_OBJECT *object, WM_SCREEN_OBJECT *owner, bool relative);
void remove_dialog_from_screen(WM_SCREEN_OBJECT *owner, WM_SCREEN_OBJECT *object,
                               bool delete_it);
int get_dialog_count();   // visible objects on the stack
int16_t get_top_dialog_input_level();
WM_SCREEN_OBJECT *get_top_visible_dialog();
bool is_on_dialog_stack(const WM_SCREEN_OBJECT *object);
// The level an object gets when it leaves the stack without being deleted.
int16_t detached_level_for(int16_t owner_level);
