// walk_driver.h - the window child's hands and eyes on the whole program: a
// back end over the real SDL one whose input queue the walk fills with key
// and mouse events, the frames that run the program between them, the
// widgets found in the screen tree, and the step reports the parent turns
// into screenshots and checks.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"

class WM_BUTTON;
class WM_SCREEN_OBJECT;

// The SDL back end with an input queue in front: what the walk queues comes
// out of poll_events after the window system's own events, as a person's
// keys and clicks would; the queue is the one mouse, the window system's own
// pointer events kept from the program. Message boxes are answered with
// their first button and written to the report, so a box never stalls the
// walk unseen.
class WALK_BACKEND : public BACKEND {
public:
    explicit WALK_BACKEND(std::unique_ptr<BACKEND> window_system) : inner(std::move(window_system)) {}

    void queue(const INPUT_EVENT &event) { queued.push_back(event); }
    bool has_queued() const { return !queued.empty(); }
    const std::string &window_title() const { return title; }
    int window_width() const { return width; }
    int window_height() const { return height; }
    std::vector<std::string> message_boxes;   // "title: text" of each box shown
    int stray_pointer_events = 0;              // the window system's, kept from the program

    bool is_headless() const override { return inner->is_headless(); }
    void get_available_area(bool full_screen, int *w, int *h) override { inner->get_available_area(full_screen, w, h); }
    bool open_window(const WINDOW_REQUEST &request) override;
    void close_window() override { inner->close_window(); }
    bool has_window() const override { return inner->has_window(); }
    void present(const uint32_t *pixels, int w, int h, int row_length, const BACKEND_RECT &rect) override
    {
        inner->present(pixels, w, h, row_length, rect);
    }
    void poll_events(std::vector<INPUT_EVENT> *events) override;
    bool wait_for_input(int timeout_ms) override { return !queued.empty() || inner->wait_for_input(timeout_ms); }
    uint64_t ticks_ms() override { return inner->ticks_ms(); }
    int64_t time_seconds() override { return inner->time_seconds(); }
    bool has_keyboard_focus() override { return true; }   // the walk types into the window, focused or not
    bool is_key_held(int key_code) override { return inner->is_key_held(key_code); }
    int mouse_button_count() override { return inner->mouse_button_count(); }
    bool set_cursor(int shape) override { return inner->set_cursor(shape); }
    bool get_clipboard_text(std::string *utf8) override { return inner->get_clipboard_text(utf8); }
    bool set_clipboard_text(const std::string &utf8) override { return inner->set_clipboard_text(utf8); }
    bool open_address(const std::string &utf8) override;
    void console_write(const std::string &utf8) override { inner->console_write(utf8); }
    int message_box(const MESSAGE_BOX_REQUEST &request) override;

private:
    std::unique_ptr<BACKEND> inner;
    std::deque<INPUT_EVENT> queued;
    std::string title;
    int width = 0, height = 0;
};

// A widget as the walk looks for it: its style set's name and/or its text
// ("" for any), the n-th match in screen order.
struct WIDGET_QUERY {
    std::string skin_name;
    std::string text;
    int occurrence = 0;
};

// The walk's side of the child: runs frames of the real program, drives it
// through WALK_BACKEND and reports each step to the parent.
class WALK_DRIVER {
public:
    WALK_DRIVER(WALK_BACKEND *backend, bool (*program_frame)(), std::string report_path);

    // Runs frames of the program; false once the program has ended its loop.
    bool frames(int count);
    // Frames until condition holds; false after limit (or the program ended).
    bool frames_until(const std::function<bool()> &condition,
                      std::chrono::milliseconds limit = std::chrono::seconds(120));
    bool program_ended() const { return has_ended; }
    // A progress box (a save under way between frames) has no button and
    // closes by itself: the frames run until none is shown, as a person
    // waits; a loaded machine saves slowly. False after limit.
    bool wait_out_progress_box(std::chrono::milliseconds limit = std::chrono::minutes(5));

    // Every shown object of the screen (areas, then dialogs and menus, top last).
    std::vector<WM_SCREEN_OBJECT *> shown_objects() const;
    // What a person can reach now: the dialogs (top first) while one is
    // open, else the whole screen.
    std::vector<WM_SCREEN_OBJECT *> reachable_objects() const;
    WM_SCREEN_OBJECT *find(const WIDGET_QUERY &query) const;
    // Waits for the widget to show; null after limit.
    WM_SCREEN_OBJECT *wait_for(const WIDGET_QUERY &query,
                               std::chrono::milliseconds limit = std::chrono::seconds(120));

    // A person's input: the mouse moved over the widget's middle (or a point
    // in it) and the button pressed and let go; keys; typed text.
    void move_to(int x, int y);
    void click_at(int x, int y, int button = 1);
    bool click(const WIDGET_QUERY &query, int button = 1);
    // Clicks a box's button until the box has gone (a click a loaded
    // machine drops is made again); false when it stays.
    bool close_box(const WIDGET_QUERY &button);
    void double_click_at(int x, int y);
    // A drag as a person's hand makes it, each part waited for on the
    // screen: the press held, the pointer moved a little, until the row is
    // picked up; the way there in steps; the release until no row is
    // dragged. "" when done, else the part the program did not show.
    // held, when set, runs with the row held at the drop point, before the
    // release (a picture of the drag taken there).
    std::string drag(int from_x, int from_y, int to_x, int to_y, const std::function<void()> &held = {});
    // The row being dragged now, wherever it is drawn; null when none is.
    const WM_BUTTON *dragged_row() const;
    // A drag's two points, as the screen shows its rows now.
    struct DRAG_ENDS {
        int from_x = 0, from_y = 0, to_x = 0, to_y = 0;
        bool operator==(const DRAG_ENDS &) const = default;
    };
    // A drag a person watches take: made once the page has settled (ends
    // gives the same points frame after frame), then done waited for; a
    // drop the program lost is made again from the rows as they show then,
    // at most tries times. Each try is reported ("drag <what> <n>: ...").
    // False when done never held, or ends found no rows (ends false).
    bool drag_until(const std::string &what, const std::function<bool(DRAG_ENDS *)> &ends,
                    const std::function<bool()> &done, int tries = 3,
                    std::chrono::milliseconds wait = std::chrono::seconds(30),
                    const std::function<void()> &held = {});
    // The mouse wheel turned over a point, notches away from the user
    // (negative: towards him, the list scrolls down).
    void wheel(int x, int y, int notches);
    // The frame tab of that caption chosen: clicked unless it is the
    // chosen one already, then waited for until it shows as chosen.
    bool select_tab(const std::string &caption, std::chrono::milliseconds limit = std::chrono::seconds(60));
    void key(int key_code, bool ctrl = false, bool alt = false, bool shift = false);
    void type(const std::string &text_1252);

    int32_t content_page_id() const;
    int window_width() const { return backend->window_width(); }
    bool has_dialog() const;

    // The step's report: its name, the screen tree, what must show
    // ("must <skin> <text>" lines the parent checks on the picture), then
    // the name alone; waits for "<name> seen" running frames, so the window
    // stays drawn while the parent takes its picture.
    void must_show(const std::string &skin_name, const std::string &text = "");
    void shot(const std::string &name);
    // A step that failed: its name and why, its picture kept (the parent
    // sees "failed" and ends the walk there).
    void fail(const std::string &name, const std::string &why);
    // A game box that runs its own loop (a refused move, a question) holds
    // the program inside the walk's last input, out of its reach; each one
    // is answered from inside that loop as a person would: its picture
    // "<prefix>_box_<n>", then its first button pressed.
    void answer_modal_boxes(const std::string &prefix);
    // The picture of a modal box, and a click queued for it, from inside
    // its loop.
    void modal_box_shot(const std::string &name);
    // The texts of each game box answered so far, one line a box.
    std::vector<std::string> answered_box_texts;
    void queue_click(int x, int y);
    void report(const std::string &line) const;

private:
    void report_step(const std::string &name);

    WALK_BACKEND *backend;
    bool (*program_frame)();
    std::string report_path;
    std::vector<std::string> musts;
    bool has_ended = false;
};

// The point in the middle of an object.
int middle_x(const WM_SCREEN_OBJECT *object);
int middle_y(const WM_SCREEN_OBJECT *object);
