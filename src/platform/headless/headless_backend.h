// headless_backend.h - the in-memory back end: a virtual clock, an input
// queue that tests fill, and a record of everything shown or asked.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "platform/backend.h"

class HEADLESS_BACKEND : public BACKEND {
public:
    HEADLESS_BACKEND();

    // Test controls.
    void inject(const INPUT_EVENT &event);
    void inject_key(int key_code, bool ctrl = false, bool alt = false, bool shift = false);
    void inject_text(const std::string &text_1252);
    void inject_mouse_move(int x, int y);
    void inject_button(int button, bool is_pressed);
    void inject_wheel(int delta);
    void inject_mouse_leave();
    void inject_close_request();
    // The user resized the window to width by height.
    void inject_resize(int width, int height);
    size_t pending_event_count() const { return input_queue.size(); }

    void advance_clock(uint64_t ms) { clock_ms += ms; }
    void set_present_advance_ms(uint64_t ms) { present_advance_ms = ms; }
    void set_available_area(int width, int height);
    void set_key_held(int key_code, bool is_held);
    void set_keyboard_focus(bool has_focus) { has_focus_now = has_focus; }
    // Answers for the next message boxes, in order; then the first button.
    void script_message_box_answers(const std::vector<int> &answers);
    // Replies by caption: the first reply whose identifier matches the box's
    // (an empty one matches any box) and whose caption is one of its buttons
    // answers it and is used up. Replies come before the answers by index.
    struct MESSAGE_BOX_REPLY {
        std::string identifier;
        std::string caption;
    };
    void script_message_box_replies(const std::vector<MESSAGE_BOX_REPLY> &replies);
    // The server mode also wants its console on standard output.
    void set_console_echo(bool is_echoed) { is_console_echoed = is_echoed; }
    // A program run headless (not a test): the clocks are the system's, a
    // wait for input sleeps until a socket of the TCP layer or a termination
    // signal wakes it, and presents come at most one per frame time, so an
    // idle run takes no processor time.
    void set_real_time(bool is_real);
    bool is_real_time() const { return is_real_time_on; }
    // A batch job (the headless year) waits for no input, and its frames are
    // drawn only as its work goes: a run in real time holds them back to the
    // frame time only while they are paced.
    void set_frames_paced(bool is_paced) { are_frames_paced = is_paced; }
    bool frames_paced() const { return are_frames_paced; }

    // What was recorded.
    const std::vector<WINDOW_REQUEST> &windows_opened() const { return window_requests; }
    const std::vector<int> &cursors_set() const { return cursor_shapes; }
    int current_cursor() const { return cursor_shapes.empty() ? 255 : cursor_shapes.back(); }
    const std::string &clipboard() const { return clipboard_utf8; }
    const std::vector<std::string> &opened_addresses() const { return addresses; }
    const std::string &console_output() const { return console_utf8; }
    const std::vector<MESSAGE_BOX_REQUEST> &message_boxes() const { return boxes; }
    // The window's own copy of what was presented, top row first.
    const std::vector<uint32_t> &presented_pixels() const { return window_pixels; }
    // The last frame shown goes with its room, for a run that shows no
    // more (a closed window keeps it for a look after the run); a window
    // opened next is made at its size.
    void drop_presented_pixels();
    int presented_width() const { return window_width; }
    int presented_height() const { return window_height; }
    uint64_t present_count() const { return presents; }
    // Presents held back to the frame time (in real time only).
    uint64_t paced_wait_count() const { return paced_waits; }
    const BACKEND_RECT &last_presented_rect() const { return last_present; }
    uint64_t virtual_time_ms() const { return clock_ms; }

    // BACKEND
    bool is_headless() const override { return true; }
    void get_available_area(bool full_screen, int *width, int *height) override;
    bool open_window(const WINDOW_REQUEST &request) override;
    void close_window() override;
    bool has_window() const override { return is_window_open; }
    void present(const uint32_t *pixels, int width, int height, int row_length,
                 const BACKEND_RECT &rect) override;
    void poll_events(std::vector<INPUT_EVENT> *events) override;
    bool wait_for_input(int timeout_ms) override;
    uint64_t ticks_ms() override;
    int64_t time_seconds() override;
    bool has_keyboard_focus() override { return is_window_open && has_focus_now; }
    bool is_key_held(int key_code) override { return held_keys.count(key_code) != 0; }
    int mouse_button_count() override { return 5; }
    bool set_cursor(int shape) override;
    bool get_clipboard_text(std::string *utf8) override;
    bool set_clipboard_text(const std::string &utf8) override;
    bool open_address(const std::string &utf8) override;
    void console_write(const std::string &utf8) override;
    int message_box(const MESSAGE_BOX_REQUEST &request) override;

private:
    std::deque<INPUT_EVENT> input_queue;
    uint64_t clock_ms = 0;
    bool is_real_time_on = false;
    bool are_frames_paced = true;
    std::chrono::steady_clock::time_point real_start;
    std::chrono::steady_clock::time_point last_real_present;
    uint64_t present_advance_ms = 16;
    int available_width = 1920;
    int available_height = 1080;
    bool has_focus_now = true;
    std::set<int> held_keys;
    std::deque<int> box_answers;
    std::vector<MESSAGE_BOX_REPLY> box_replies;

    bool is_window_open = false;
    std::vector<WINDOW_REQUEST> window_requests;
    std::vector<uint32_t> window_pixels;
    int window_width = 0;
    int window_height = 0;
    uint64_t presents = 0;
    uint64_t paced_waits = 0;
    BACKEND_RECT last_present;

    std::vector<int> cursor_shapes;
    std::string clipboard_utf8;
    bool has_clipboard = false;
    std::vector<std::string> addresses;
    std::string console_utf8;
    bool is_console_echoed = false;
    std::vector<MESSAGE_BOX_REQUEST> boxes;
};
