// page_manager.h - PAGE_MANAGER: the five screen areas with one page each and
// a history of installed pages per area, and one frame of the user interface
// per main-loop turn.
//
// Areas: 0 top bar, 1 bottom bar, 2 content pages, 3 live game and replay
// screens, 4 start page. A page asked for with set_area_page waits in the
// area's pending slot until a code of 10 to 32 installs it (with the effect
// that code names).
#pragma once

#include <cstdint>
#include <memory>

#include "platform/image.h"
#include "ui/toolkit/wm_manager.h"

class PAGE_MANAGER;

constexpr int PAGE_AREA_COUNT = 5;
constexpr int PAGE_HISTORY_SIZE = 20;
constexpr int BACKGROUND_IMAGE_COUNT = 64;
constexpr int DEFAULT_TRANSITION_MS = 700;
constexpr int AREA_TOP_BAR = 0, AREA_BOTTOM_BAR = 1, AREA_CONTENT = 2, AREA_LIVE_GAME = 3,
              AREA_START_PAGE = 4;

// Platform errors of the manager.
constexpr int PLATFORM_ERROR_SECOND_PAGE_MANAGER = 106;
constexpr int PLATFORM_ERROR_PAGE_AREAS = 107;

constexpr uint8_t CURSOR_ARROW = 0, CURSOR_WAIT = 6, CURSOR_NO_CHANGE = 255;

struct PAGE_SLOT {
    void (*create)(PAGE_MANAGER *manager) = nullptr;   // builds into the current area
    void (*release)(void **data) = nullptr;            // frees data on reset
    int (*timer)() = nullptr;                          // once per frame before monitor
    bool (*compare)(void *data, void *other) = nullptr;   // same page?
    void (*destroy)() = nullptr;                       // before the widgets go
    void *data = nullptr;                              // the page object
    uint8_t keep = 0;                                  // stays in the history
    int32_t identity = 0;                              // the page id; else a stamp

    // Release (when asked and set), every field zeroed, a new stamp.
    void reset(bool with_release);
};

struct PAGE_AREA {
    std::unique_ptr<WM_MANAGER> root;
    PAGE_SLOT history[PAGE_HISTORY_SIZE];   // oldest first
    PAGE_SLOT pending;
    int32_t current = 0;
    int32_t count = 1;
    int32_t history_target = -1;
    uint8_t clear_flag = 0;
    uint8_t rebuild_current = 0;
    uint8_t recreate = 0;

    PAGE_SLOT &current_slot() { return history[current]; }
    // Ends the shown page: its destroy callback first, while its objects
    // still exist, then every object of the area (and the dialogs when asked).
    void destroy_page(bool with_dialogs);
};

class PAGE_MANAGER {
public:
    // One manager only; registers itself and installs its teardown as the
    // platform's exit hook.
    PAGE_MANAGER();
    ~PAGE_MANAGER();
    PAGE_MANAGER(const PAGE_MANAGER &) = delete;
    PAGE_MANAGER &operator=(const PAGE_MANAGER &) = delete;

    void set_area_page(int area_index, void (*create)(PAGE_MANAGER *), void (*release)(void **),
                       void *data, int (*timer)(), uint8_t keep, int32_t identity,
                       void (*destroy)());
    // Runs one frame; returns the code acted on (0 after codes 5 to 9).
    int frame();

    void mark_all_pages_for_recreation();
    // The area's page is rebuilt at the next frame while the area shows.
    void mark_area_changed(int area_index);
    // Area 2: the current index rebuilds it, another goes back or forward at
    // the next install. False for an index outside the history.
    bool go_to_history_entry(int index);
    void truncate_page_history();
    bool remove_history_entry(int index);
    void close_auto_close_dialogs();
    WM_SCREEN_OBJECT *object_at_screen_point(int px, int py);
    // The page object and page id of an area's current entry; -1 names the
    // current area.
    void *get_area_page(int area_index);
    int32_t get_area_page_id(int area_index);

    bool focus_next();
    bool focus_previous();
    bool focus_area_forward();
    bool focus_area_backward();

    // Installs the pending page or history target of area k (effects call
    // it for every area, starting with the one that returned the code).
    void install_area_pages(int first_area);
    void install_area_page(int k);
    void reset_area(int k);
    // The frame's teardown at exit: hides and empties every area.
    void teardown();
    void set_wait_cursor();

    PAGE_AREA *current_area = nullptr;
    IMAGE background_images[BACKGROUND_IMAGE_COUNT];
    std::unique_ptr<PAGE_AREA[]> areas;
    int16_t area_count = 0;
    int16_t current_area_index = 0;
    uint8_t new_page_effect = 0;   // 0: new pages show with code 10, else 12
    int32_t transition_time_ms = DEFAULT_TRANSITION_MS;
    int16_t last_screen_width = 0, last_screen_height = 0;
    uint8_t cursor_request = CURSOR_ARROW;
    bool rebuild_on_resize = true;
    // Counts the frames run, from 1 at the first; work that must happen
    // once a frame whichever pages ask for it compares against it.
    uint64_t frame_stamp = 0;

    // The area that pages not naming theirs act on.
    void make_current(int k);

private:
    PAGE_AREA *area_or_current(int area_index);
    void rebuild_area(int k, bool delete_dialogs);
    void create_current(int k);
    void drop_history_entry(PAGE_AREA &area, int index);
    int page_pass(int *code_area);
    int input_pass(int *code_area);
    int act_on_code(int code, int code_area);
    void check_screen_size();
    void check_focus(int code);
};

// The application's frame hook calls this once per turn; 0 without a
// manager.
int page_manager_frame();
// The exit hook: the registered manager's teardown.
void page_manager_teardown();
