// headless_backend.cpp - the in-memory back end used by tests, batch runs
// and the server mode.
#include "platform/headless/headless_backend.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <thread>

#include "platform/input_wait.h"

namespace {

// A fixed wall-clock start keeps time stamps the same on every run.
constexpr int64_t VIRTUAL_EPOCH_SECONDS = 1700000000;
// Console output kept for inspection; older text is dropped beyond this.
constexpr size_t MAX_CONSOLE_BYTES = 1 << 20;

} // namespace

HEADLESS_BACKEND::HEADLESS_BACKEND() = default;

// Both marks restart even when the mode does not change, so real ticks count from 0 again after
// each call. The virtual clock is left as it stands.
void HEADLESS_BACKEND::set_real_time(bool is_real)
{
    is_real_time_on = is_real;
    real_start = std::chrono::steady_clock::now();
    last_real_present = real_start;
}

uint64_t HEADLESS_BACKEND::ticks_ms()
{
    // Virtual time moves in present and in a timed wait_for_input, so a loop that only reads the
    // ticks sees no progress.
    if (!is_real_time_on)
        return clock_ms;
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now() - real_start)
                                     .count());
}

void HEADLESS_BACKEND::inject(const INPUT_EVENT &event)
{
    input_queue.push_back(event);
}

void HEADLESS_BACKEND::inject_key(int key_code, bool ctrl, bool alt, bool shift)
{
    // Only the event is queued: a test that also needs the key to read as held calls set_key_held
    // as well.
    INPUT_EVENT event;
    event.kind = INPUT_EVENT_KIND::KEY_DOWN;
    event.key_code = key_code;
    event.ctrl = ctrl;
    event.alt = alt;
    event.shift = shift;
    inject(event);
}

void HEADLESS_BACKEND::inject_text(const std::string &text_1252)
{
    INPUT_EVENT event;
    event.kind = INPUT_EVENT_KIND::TEXT;
    event.text = text_1252;
    inject(event);
}

void HEADLESS_BACKEND::inject_mouse_move(int x, int y)
{
    INPUT_EVENT event;
    event.kind = INPUT_EVENT_KIND::MOUSE_MOVE;
    event.x = x;
    event.y = y;
    inject(event);
}

void HEADLESS_BACKEND::inject_button(int button, bool is_pressed)
{
    INPUT_EVENT event;
    event.kind = is_pressed ? INPUT_EVENT_KIND::BUTTON_DOWN : INPUT_EVENT_KIND::BUTTON_UP;
    event.button = button;
    inject(event);
}

void HEADLESS_BACKEND::inject_wheel(int delta)
{
    INPUT_EVENT event;
    event.kind = INPUT_EVENT_KIND::WHEEL;
    event.wheel_delta = delta;
    inject(event);
}

void HEADLESS_BACKEND::inject_mouse_leave()
{
    INPUT_EVENT event;
    event.kind = INPUT_EVENT_KIND::MOUSE_LEAVE;
    inject(event);
}

void HEADLESS_BACKEND::inject_resize(int width, int height)
{
    INPUT_EVENT event;
    event.kind = INPUT_EVENT_KIND::RESIZE;
    // The size travels in x and y, and the window keeps its old size until poll_events hands the
    // event over.
    event.x = width;
    event.y = height;
    inject(event);
}

void HEADLESS_BACKEND::inject_close_request()
{
    INPUT_EVENT event;
    event.kind = INPUT_EVENT_KIND::CLOSE_REQUEST;
    inject(event);
}

void HEADLESS_BACKEND::set_available_area(int width, int height)
{
    available_width = width;
    available_height = height;
}

void HEADLESS_BACKEND::set_key_held(int key_code, bool is_held)
{
    if (is_held)
        held_keys.insert(key_code);
    else
        held_keys.erase(key_code);
}

void HEADLESS_BACKEND::script_message_box_answers(const std::vector<int> &answers)
{
    // Answers left from an earlier script are dropped. Each is a button index, used up by one box
    // that no scripted reply matches.
    box_answers.assign(answers.begin(), answers.end());
}

void HEADLESS_BACKEND::get_available_area(bool, int *width, int *height)
{
    *width = available_width;
    *height = available_height;
}

bool HEADLESS_BACKEND::open_window(const WINDOW_REQUEST &request)
{
    // A refused request is not recorded and leaves an open window as it was.
    if (request.width <= 0 || request.height <= 0)
        return false;
    window_requests.push_back(request);
    is_window_open = true;
    // Reopening at the same size keeps the old pixels; only a new size clears them to 0.
    if (request.width != window_width || request.height != window_height) {
        window_width = request.width;
        window_height = request.height;
        window_pixels.assign(static_cast<size_t>(window_width) * window_height, 0);
    }
    return true;
}

void HEADLESS_BACKEND::close_window()
{
    // Size and pixels stay, so the last picture outlives the window.
    is_window_open = false;
}

void HEADLESS_BACKEND::drop_presented_pixels()
{
    // Swapping with an empty vector gives the memory back, where clear would keep the capacity.
    std::vector<uint32_t>().swap(window_pixels);
    // With the size at 0 the next open_window sees a change and allocates the pixels anew; without
    // this, present would write into an empty vector.
    window_width = 0;
    window_height = 0;
}

void HEADLESS_BACKEND::present(const uint32_t *pixels, int width, int height, int row_length,
                               const BACKEND_RECT &rect)
{
    // Each present advances the virtual clock, even in real time or when the frame is not copied
    // below.
    clock_ms += present_advance_ms;
    if (is_real_time_on && are_frames_paced) {
        // Nothing shows the frames: one per frame time is enough.
        const auto next = last_real_present + std::chrono::milliseconds(present_advance_ms);
        if (std::chrono::steady_clock::now() < next) {
            ++paced_waits;
            std::this_thread::sleep_until(next);
        }
        // Taken after the sleep, so a late frame moves the schedule on and is not followed by a
        // burst of catching up.
        last_real_present = std::chrono::steady_clock::now();
    }
    ++presents;
    last_present = rect;
    // A frame of another size is counted but not copied, since its rows would not fit the window's
    // pixels.
    if (!is_window_open || width != window_width || height != window_height)
        return;
    // The rectangle's edges are inclusive. At width 100, left -5 and right 120 become 0 and 99,
    // which makes 100 pixels or 400 bytes a row.
    const int left = std::max(rect.left, 0);
    const int right = std::min(rect.right, width - 1);
    const int top = std::max(rect.top, 0);
    const int bottom = std::min(rect.bottom, height - 1);
    if (left > right || top > bottom)
        return;
    const size_t row_bytes = static_cast<size_t>(right - left + 1) * sizeof(uint32_t);
    // Source rows are row_length pixels apart and window rows width apart. The source starts at
    // the frame's corner, not the rectangle's, so both sides add left.
    for (int row = top; row <= bottom; ++row)
        std::memcpy(&window_pixels[static_cast<size_t>(row) * width + left],
                    pixels + static_cast<size_t>(row) * row_length + left, row_bytes);
}

void HEADLESS_BACKEND::poll_events(std::vector<INPUT_EVENT> *events)
{
    // Events are appended in the order injected; what the caller's vector already holds stays.
    while (!input_queue.empty()) {
        // A resize is the window's own: it has the new size when it is told.
        if (const INPUT_EVENT &event = input_queue.front();
            event.kind == INPUT_EVENT_KIND::RESIZE && is_window_open && event.x > 0 && event.y > 0) {
            // The size changes as its event is reached, so of several queued resizes the last one
            // stands. A resize without an open window or with a size of 0 is passed on but changes
            // nothing here.
            window_width = event.x;
            window_height = event.y;
            window_pixels.assign(static_cast<size_t>(window_width) * window_height, 0);
        }
        events->push_back(std::move(input_queue.front()));
        input_queue.pop_front();
    }
}

bool HEADLESS_BACKEND::wait_for_input(int timeout_ms)
{
    // Waiting input returns at once and costs no virtual time.
    if (!input_queue.empty())
        return true;
    if (is_real_time_on) {
        wait_for_descriptors(timeout_ms);
        return false;   // no input comes in while nobody injects it
    }
    // The whole timeout passes in one step without sleeping; zero or a negative value leaves the
    // clock alone.
    if (timeout_ms > 0)
        clock_ms += static_cast<uint64_t>(timeout_ms);
    return false;
}

int64_t HEADLESS_BACKEND::time_seconds()
{
    if (is_real_time_on)
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    // Whole seconds only: at 2500 ms the result is 1700000002.
    return VIRTUAL_EPOCH_SECONDS + static_cast<int64_t>(clock_ms / 1000);
}

bool HEADLESS_BACKEND::set_cursor(int shape)
{
    if (shape == 255) {
        cursor_shapes.push_back(255);
        return true;
    }
    // Shapes 0 to 6 and 255 are accepted and logged; a refused one leaves no trace in the log.
    if (shape < 0 || shape > 6)
        return false;
    cursor_shapes.push_back(shape);
    return true;
}

bool HEADLESS_BACKEND::get_clipboard_text(std::string *utf8)
{
    // The flag tells a clipboard never set from one set to an empty text. On false the caller's
    // string is untouched.
    if (!has_clipboard)
        return false;
    *utf8 = clipboard_utf8;
    return true;
}

bool HEADLESS_BACKEND::set_clipboard_text(const std::string &utf8)
{
    clipboard_utf8 = utf8;
    has_clipboard = true;
    return true;
}

bool HEADLESS_BACKEND::open_address(const std::string &utf8)
{
    addresses.push_back(utf8);
    return true;
}

void HEADLESS_BACKEND::console_write(const std::string &utf8)
{
    if (is_console_echoed) {
        std::fwrite(utf8.data(), 1, utf8.size(), stdout);
        std::fflush(stdout);
    }
    console_utf8 += utf8;
    // The excess goes from the front, so the newest text is what remains.
    if (console_utf8.size() > MAX_CONSOLE_BYTES)
        console_utf8.erase(0, console_utf8.size() - MAX_CONSOLE_BYTES);
}

void HEADLESS_BACKEND::script_message_box_replies(const std::vector<MESSAGE_BOX_REPLY> &replies)
{
    box_replies = replies;
}

int HEADLESS_BACKEND::message_box(const MESSAGE_BOX_REQUEST &request)
{
    boxes.push_back(request);
    for (auto reply = box_replies.begin(); reply != box_replies.end(); ++reply) {
        // A reply without an identifier fits any box. One that does not fit, by identifier or
        // caption, is skipped and kept for a later box.
        if (!reply->identifier.empty() && reply->identifier != request.identifier_utf8)
            continue;
        const auto button = std::find(request.buttons.begin(), request.buttons.end(),
                                      reply->caption);
        if (button == request.buttons.end())
            continue;
        // Each reply serves once. Erasing invalidates the loop's iterator, so the function must
        // return here; button points into the request and stays valid.
        box_replies.erase(reply);
        return static_cast<int>(button - request.buttons.begin());
    }
    int answer = 0;
    if (!box_answers.empty()) {
        answer = box_answers.front();
        box_answers.pop_front();
    }
    const int button_count = static_cast<int>(request.buttons.size());
    // An answer out of range is used up all the same and gives the first button: 5 for a box of
    // three returns 0.
    return answer >= 0 && answer < button_count ? answer : 0;
}
