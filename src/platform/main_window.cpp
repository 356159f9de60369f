// main_window.cpp - the main window, presentation of the screen image, the
// pump, cursors and the small desktop services.
#include "platform/main_window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/clock_seam.h"
#include "platform/event_mapping.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/platform_error.h"
#include "platform/platform_warning.h"
#include "platform/process_end.h"
#include "platform/vond_string.h"
#include "platform/window_text.h"

// Connects the program to the back end's single window and keeps the screen image at that window's
// size. create_main_window settles a size, opens the window and sizes the image; drawing then
// reaches the window through present_frame, and close_main_window empties the image again.
// pump_messages queues the back end's events, dispatches a frame's worth and waits only if nothing
// is pending. main_window doubles as the flag that a window exists, and most window operations
// return early without it. Presenting sets skip_next_wait, which the next pump uses up. Text is
// converted to UTF-8 on its way to the back end and converted back on return.
struct MAIN_WINDOW {
    int unused = 0;
};

MAIN_WINDOW *main_window = nullptr;
bool platform_quit = false;
int platform_exit_status = 0;
bool skip_next_wait = false;
int32_t message_wait_ms = 50;
bool page_server_on = false;
intptr_t single_instance_mutex = -1;
bool shutdown_blocked = false;
bool full_screen_active = false;
uint8_t cursor_shape = 255;
void (*serve_page_requests_hook)() = nullptr;

namespace {

// Only its address matters: it is the non-null value main_window takes while a window is open.
MAIN_WINDOW the_window;
// Events of one pump, kept between pumps so a frame allocates nothing; a
// pump run from inside dispatching gets a vector of its own.
std::vector<INPUT_EVENT> spare_events;
// The signal stays readable after it arrives, so without this flag each later collection would
// queue another END_SESSION.
bool is_termination_dispatched = false;
// The limits of the last window request, which a resize keeps to.
SCREEN_MODE window_limits;

// Limits of a mode: -1 is none.
bool breaks_limits(const SCREEN_MODE &mode, int width, int height)
{
    // Both bounds are inclusive: with a minimum of 640, a width of 640 passes and 639 breaks the
    // limit.
    return (mode.min_width != -1 && width < mode.min_width)
        || (mode.max_width != -1 && width > mode.max_width)
        || (mode.min_height != -1 && height < mode.min_height)
        || (mode.max_height != -1 && height > mode.max_height);
}

// The maximum is applied last, so it wins over a larger minimum: 500 with minimum 640 and maximum
// 600 becomes 640, then 600. create_main_window refuses such a result afterwards through
// breaks_limits.
int apply_limits(int size, int16_t minimum, int16_t maximum)
{
    if (minimum != -1 && size < minimum)
        size = minimum;
    if (maximum != -1 && size > maximum)
        size = maximum;
    return size;
}

void resize_screen_image(int width, int height)
{
    IMAGE *screen = get_screen_image();
    // An unchanged size returns here, so the picture already drawn is kept and not cleared.
    if (screen->width == width && screen->height == height)
        return;
    // The lock is lifted only around this create call and set again at once, so the image's size
    // stays tied to the window's.
    screen->size_locked = false;
    screen->create(static_cast<int16_t>(width), static_cast<int16_t>(height));
    screen->size_locked = true;
    if (screen->has_pixels())
        screen->fill(0xFF000000u, true);
}

// The rectangle's edges are inclusive: the whole of an 800 by 600 image is 0, 0, 799, 599.
void present_rect(const BACKEND_RECT &rect)
{
    const IMAGE *screen = get_screen_image();
    platform_backend()->present(screen->pixels, screen->width, screen->height,
                                screen->row_length, rect);
}

// Takes what the back end has into the waiting events, none dispatched.
void collect_waiting_events(BACKEND *backend)
{
    std::vector<INPUT_EVENT> events = std::move(spare_events);
    events.clear();
    backend->poll_events(&events);
    // A termination signal is the end of the session, handed on once.
    if (termination_signal() != 0 && !is_termination_dispatched) {
        is_termination_dispatched = true;
        INPUT_EVENT end_session;
        end_session.kind = INPUT_EVENT_KIND::END_SESSION;
        events.push_back(end_session);
    }
    // Runs after the signal check, so END_SESSION is queued behind the input polled in the same
    // call.
    queue_input_events(&events);
    spare_events = std::move(events);
}

// True when events wait for the next frame.
bool dispatch_waiting_events(BACKEND *backend)
{
    // Collecting comes first so that input which has just arrived can still be part of this frame.
    collect_waiting_events(backend);
    return dispatch_frame_input();
}

} // namespace

int pump_messages()
{
    if (__builtin_expect(clock_seam_armed != 0, 0))
        slow_pump_when_armed();
    BACKEND *backend = platform_backend();
    const bool has_more = dispatch_waiting_events(backend);
    // Stays 0 when no wait takes place, either because message_wait_ms is 0 or because something
    // was just presented.
    int result = 0;
    if (has_more)
        result = 1;   // the next frame has input already: no wait
    else if (message_wait_ms != 0 && !skip_next_wait)
        result = backend->wait_for_input(message_wait_ms) ? 1 : 2;
    // Cleared even when pending events had already ruled out the wait, so one presentation spares
    // at most one pump its wait.
    skip_next_wait = false;
    return result;
}

bool create_main_window(const SCREEN_MODE &mode)
{
    BACKEND *backend = platform_backend();
    if (full_screen_active)
        full_screen_active = false;   // the back end leaves full screen when the window changes
    const bool is_full_screen = mode.full_screen != 0;
    int available_width = 0;
    int available_height = 0;
    backend->get_available_area(is_full_screen, &available_width, &available_height);

    // -1 takes the available size before the limits apply, so a maximum can still reduce it: 1920
    // available with a maximum of 1280 gives 1280.
    int width = mode.width == -1 ? available_width : mode.width;
    int height = mode.height == -1 ? available_height : mode.height;
    width = apply_limits(width, mode.min_width, mode.max_width);
    height = apply_limits(height, mode.min_height, mode.max_height);
    // A full-screen request keeps its size even if it differs from the available area; only a
    // windowed one is cut down to fit.
    if (is_full_screen) {
        available_width = width;
        available_height = height;
    } else {
        // The window manager draws the frame, so the client gets the work area.
        width = std::min(width, available_width);
        height = std::min(height, available_height);
    }
    // Needed after the limits were applied, because fitting the work area can undercut a minimum:
    // 800 wide at least on a 720 wide area gives 720 and is refused. Nothing has been opened at
    // this point, so an earlier window and its image stay as they were.
    if (breaks_limits(mode, width, height) || width <= 0 || height <= 0)
        return false;

    WINDOW_REQUEST request;
    request.title_utf8 = utf8_from_window_text(mode.title ? mode.title : "");
    request.width = width;
    request.height = height;
    request.full_screen = is_full_screen;
    request.borderless = mode.borderless != 0;
    request.min_width = mode.min_width;
    request.max_width = mode.max_width;
    request.min_height = mode.min_height;
    request.max_height = mode.max_height;
    if (!is_full_screen) {
        // Centres by halving the space left over: 1920 available and 800 wide gives x = 560. The
        // earlier cut to the available size keeps this from going negative.
        request.x = mode.x != 0xFFFF ? mode.x : (available_width - width) / 2;
        request.y = mode.y != 0xFFFF ? mode.y : (available_height - height) / 2;
    }
    // The hook gets 1 for a failed full-screen window and 0 for a failed ordinary one.
    if (!backend->open_window(request))
        platform_error_hook(is_full_screen ? 1 : 0);
    main_window = &the_window;
    full_screen_active = is_full_screen;
    // Copied whole, but only the four limits are read later; the title pointer is not followed
    // again, so the caller's text need not outlive this call.
    window_limits = mode;
    resize_screen_image(width, height);
    return true;
}

void window_was_resized(int width, int height)
{
    if (!main_window || full_screen_active)
        return;
    // A window manager that ignores the hints still gets an image within
    // the limits; the window then crops it or shows a margin.
    width = apply_limits(width, window_limits.min_width, window_limits.max_width);
    height = apply_limits(height, window_limits.min_height, window_limits.max_height);
    // The image takes 16-bit sizes, so anything above INT16_MAX would change value in the cast;
    // such a resize is ignored and the old image stays.
    if (width <= 0 || height <= 0 || width > INT16_MAX || height > INT16_MAX)
        return;
    resize_screen_image(width, height);
}

void close_main_window()
{
    // Makes a repeated call harmless, which reset_platform_state relies on when no window is open.
    if (!main_window)
        return;
    platform_backend()->close_window();
    full_screen_active = false;
    main_window = nullptr;
    IMAGE *screen = get_screen_image();
    // The image must be unlocked before it shrinks to nothing, and it stays unlocked until a
    // window sizes it again.
    screen->size_locked = false;
    screen->create(0, 0);
}

int32_t present_frame(int16_t window_index)
{
    if (window_index != 0 && window_index != -1)
        return window_index;
    IMAGE *screen = get_screen_image();
    // A negative edge means that nothing is dirty.
    if (!main_window || !screen->has_pixels() || screen->dirty_left < 0 || screen->dirty_right < 0
        || screen->dirty_top < 0 || screen->dirty_bottom < 0)
        return 0;
    BACKEND_RECT rect{screen->dirty_left, screen->dirty_top, screen->dirty_right,
                      screen->dirty_bottom};
    // Once the dirty area touches the last row, the whole image is presented: with a height of
    // 600, a bottom of 599 does so, while 598 sends only the rectangle.
    if (rect.bottom >= screen->height - 1)
        rect = BACKEND_RECT{0, 0, screen->width - 1, screen->height - 1};
    // Dirty edges may lie outside the image: a right edge of 850 in an 800 wide image becomes 799,
    // so the back end is not asked for columns that do not exist.
    rect.right = std::min<int>(rect.right, screen->width - 1);
    rect.bottom = std::min<int>(rect.bottom, screen->height - 1);
    present_rect(rect);
    // Cleared only after presenting, since the rectangle was read from it; a second call without
    // new drawing then returns 0.
    screen->clear_dirty_rect();
    skip_next_wait = true;
    return -1;
}

void repaint_main_window()
{
    const IMAGE *screen = get_screen_image();
    if (!main_window || !screen->has_pixels())
        return;
    // Leaves the dirty rectangle alone, so changes still pending are presented by the next
    // present_frame as well.
    present_rect(BACKEND_RECT{0, 0, screen->width - 1, screen->height - 1});
    skip_next_wait = true;
}

int16_t get_screen_width(int16_t window_index)
{
    return window_index == 0 ? get_screen_image()->width : 0;
}

int16_t get_screen_height(int16_t window_index)
{
    return window_index == 0 ? get_screen_image()->height : 0;
}

int16_t screen_region_index(int16_t x, int16_t y)
{
    if (x < 0 || y < 0)
        return 0;
    // Numbers an 8 by 8 grid of 4096-pixel squares column by column, from 0 to 63: x = 5000, y =
    // 9000 is column 1, row 2, so 1 * 8 + 2 = 10. Negative coordinates share index 0 with the
    // first square.
    return static_cast<int16_t>((x / 4096) % 8 * 8 + (y / 4096) % 8);
}

bool set_mouse_cursor(uint8_t shape, bool load_only)
{
    if (shape > 6 && shape != 255)
        return false;
    // 255 is let through without a window, so the system's cursor can be restored after closing.
    if (!main_window && shape != 255)
        return false;
    // Only reports that the shape is acceptable; the back end is not touched.
    if (load_only)
        return true;
    if (!platform_backend()->set_cursor(shape))
        return false;
    // The window system gets its turn, but the events stay for the next
    // frame: a widget that changes the cursor in mid-frame must not see
    // the release of the press it is handling taken away.
    collect_waiting_events(platform_backend());
    return true;
}

void shell_open_text(const char *text)
{
    if (!main_window || !text || !*text)
        return;
    platform_backend()->open_address(utf8_from_window_text(text));
}

bool shell_open(const FOLDER *folder, const char *file_name)
{
    if (!main_window || !file_name || !*file_name)
        return false;
    // Without a folder the name is used as it stands, which also lets an address through.
    const std::string target = folder ? folder->native_path(file_name)
                                      : utf8_from_window_text(file_name);
    return platform_backend()->open_address(target);
}

void get_module_folder(char *name_out, int name_size, FOLDER *folder)
{
    const std::string path = program_path();
    const size_t slash = path.rfind('/');
    // These defaults serve when the program path is not absolute. Otherwise "/opt/app/run" gives
    // the name "run" and the folder "/opt/app", and "/run" gives "/" instead of an empty folder.
    std::string name = "VOND Application";
    std::string folder_path = "/";
    if (!path.empty() && path[0] == '/' && slash != std::string::npos) {
        name = window_text_from_utf8(path.substr(slash + 1));
        folder_path = slash == 0 ? "/" : path.substr(0, slash);
    }
    // A folder that cannot be set falls back to the root, so the caller does not keep its earlier
    // one.
    if (folder && !folder->set_from_existing_path(folder_path.c_str()))
        folder->set_from_existing_path("/");
    if (name_out && name_size > 0)
        std::snprintf(name_out, static_cast<size_t>(name_size), "%s", name.c_str());
}

bool get_clipboard_text(char *buffer, int length)
{
    if (!buffer || length <= 0)
        return false;
    std::string utf8;
    if (!platform_backend()->get_clipboard_text(&utf8))
        return false;
    const std::string text = window_text_from_utf8(utf8);
    // One byte is kept for the terminator: a length of 5 turns "abcdefg" into "abcd", still with a
    // true result. Cutting after the conversion splits no character, since Windows-1252 uses one
    // byte for each.
    const size_t count = std::min(text.size(), static_cast<size_t>(length - 1));
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return true;
}

void copy_text_to_clipboard(const char *text)
{
    if (!text)
        return;
    platform_backend()->set_clipboard_text(utf8_from_window_text(text));
}

void paste_text_from_clipboard(VOND_STRING *string)
{
    std::string utf8;
    if (!string || !platform_backend()->get_clipboard_text(&utf8) || utf8.empty())
        return;
    string->set(window_text_from_utf8(utf8).c_str());
}

void set_shutdown_block_reason(const char *)
{
    // The desktop offers no way to hold a logout back, so there is nothing
    // to register; shutdown_blocked stays clear.
}

void console_write(const char *text)
{
    if (!text)
        return;
    platform_backend()->console_write(utf8_from_window_text(text));
}

int show_message_box(const char *title, const char *text, const char *const *buttons,
                     int button_count, MESSAGE_ICON icon, const char *detail,
                     const char *identifier)
{
    MESSAGE_BOX_REQUEST request;
    request.title_utf8 = utf8_from_window_text(title ? title : "");
    request.text_utf8 = utf8_from_window_text(text ? text : "");
    request.detail_utf8 = utf8_from_window_text(detail ? detail : "");
    request.identifier_utf8 = utf8_from_window_text(identifier ? identifier : "");
    // A null label becomes an empty button instead of being skipped, so the returned index still
    // matches the caller's array.
    for (int i = 0; buttons && i < button_count; ++i)
        request.buttons.push_back(utf8_from_window_text(buttons[i] ? buttons[i] : ""));
    if (request.buttons.empty())
        request.buttons.push_back("OK");
    switch (icon) {
    case MESSAGE_ICON::NONE: request.icon = MESSAGE_BOX_ICON::NONE; break;
    case MESSAGE_ICON::INFORMATION: request.icon = MESSAGE_BOX_ICON::INFORMATION; break;
    case MESSAGE_ICON::WARNING: request.icon = MESSAGE_BOX_ICON::WARNING; break;
    case MESSAGE_ICON::ERROR: request.icon = MESSAGE_BOX_ICON::ERROR; break;
    }
    const int answer = platform_backend()->message_box(request);
    // An answer outside the buttons counts as the first one, so callers can index their array with
    // the result.
    return answer >= 0 && answer < static_cast<int>(request.buttons.size()) ? answer : 0;
}

void end_if_box_would_wait(const char *title, const char *text, const char *detail)
{
    const char *test_run = std::getenv("KVRN_TEST_BOXES_FAIL");
    // Unset, empty and "0" all mean that this is no such test run.
    if (!test_run || !*test_run || std::strcmp(test_run, "0") == 0)
        return;
    std::fprintf(stderr, "A message box opened in a test, where nobody can answer it:\n%s\n%s\n%s%s",
                 title ? title : "", text ? text : "", detail ? detail : "", detail && *detail ? "\n" : "");
    // _Exit need not flush streams, and it runs no static destructors or atexit handlers, so the
    // text is pushed out first.
    std::fflush(stderr);
    std::_Exit(TEST_BOX_EXIT_STATUS);
}

void close_on_platform_error(int code, const char *message)
{
    show_platform_error_box(code, message);
    close_main_window();
}

void reset_platform_state()
{
    // Comes before the flags are reset, because closing needs main_window still set to reach the
    // back end.
    close_main_window();
    set_platform_error_handler(nullptr);   // platform_main installs the window's
    platform_quit = false;
    skip_next_wait = false;
    message_wait_ms = 50;
    page_server_on = false;
    single_instance_mutex = -1;
    shutdown_blocked = false;
    full_screen_active = false;
    cursor_shape = 255;
    serve_page_requests_hook = nullptr;
}
