// backend.h - the one interface between the platform layer and a window
// system; an SDL2 and a headless implementation sit behind it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Inclusive pixel rectangle, as the screen image's dirty rectangle holds it.
struct BACKEND_RECT {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
};

// What a window system reports, already in the program's terms: Windows
// virtual-key numbers, typed characters in Windows-1252, client coordinates.
enum class INPUT_EVENT_KIND {
    KEY_DOWN,        // key_code, modifiers
    TEXT,            // text: characters typed (Windows-1252), modifiers
    MOUSE_MOVE,      // x, y
    BUTTON_DOWN,     // button: 1 left, 2 right, 3 middle, 4 and 5 extra
    BUTTON_UP,
    WHEEL,           // wheel_delta: 120 per notch, positive away from the user
    MOUSE_LEAVE,
    CLOSE_REQUEST,   // the title-bar close or the window manager's delete
    END_SESSION,     // the desktop session ends: a forced quit
    EXPOSE,          // the window must be painted again
    FOCUS_GAINED,
    FOCUS_LOST,
    RESIZE,          // the window's client area is now x by y pixels
};

struct INPUT_EVENT {
    INPUT_EVENT_KIND kind = INPUT_EVENT_KIND::KEY_DOWN;
    int key_code = 0;
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    std::string text;
    int x = 0;
    int y = 0;
    int button = 0;
    int wheel_delta = 0;
};

struct WINDOW_REQUEST {
    std::string title_utf8;
    int width = 0;            // client size in pixels
    int height = 0;
    bool full_screen = false; // desktop full screen, the image scaled to fit
    bool borderless = false;
    int x = -1;               // -1: centred
    int y = -1;
    // Limits on a resize by the user or the window manager; -1 is none.
    // With a limit unset or unequal, the window can be resized.
    int min_width = -1;
    int max_width = -1;
    int min_height = -1;
    int max_height = -1;
};

enum class MESSAGE_BOX_ICON { NONE, INFORMATION, WARNING, ERROR };

struct MESSAGE_BOX_REQUEST {
    std::string title_utf8;
    std::string text_utf8;
    std::vector<std::string> buttons;   // at least one; index 0 is the default
    MESSAGE_BOX_ICON icon = MESSAGE_BOX_ICON::NONE;
    std::string detail_utf8;       // shown under the text; may be empty
    std::string identifier_utf8;   // names the box to a script; may be empty
};

class BACKEND {
public:
    virtual ~BACKEND() = default;

    virtual bool is_headless() const = 0;

    // The area a window may take: the desktop for full screen, else the
    // work area.
    virtual void get_available_area(bool full_screen, int *width, int *height) = 0;
    // Opens the window, or changes the open one; false when it cannot.
    virtual bool open_window(const WINDOW_REQUEST &request) = 0;
    virtual void close_window() = 0;
    virtual bool has_window() const = 0;

    // Copies one rectangle of a top-down 0xAARRGGBB image to the window.
    // The rectangle lies inside the image.
    virtual void present(const uint32_t *pixels, int width, int height,
                         int row_length, const BACKEND_RECT &rect) = 0;

    // Hands every waiting event to the platform's event mapping.
    virtual void poll_events(std::vector<INPUT_EVENT> *events) = 0;
    // Waits at most timeout_ms for input; true when some arrived.
    virtual bool wait_for_input(int timeout_ms) = 0;

    // Monotonic milliseconds since the back end started.
    virtual uint64_t ticks_ms() = 0;
    // Wall-clock seconds since 1970.
    virtual int64_t time_seconds() = 0;

    virtual bool has_keyboard_focus() = 0;
    virtual bool is_key_held(int key_code) = 0;
    virtual int mouse_button_count() = 0;

    // Shapes as the platform numbers them: 0 arrow, 1 and 2 hand, 3 and 4
    // move, 5 text, 6 wait; 255 gives the system's cursor back.
    virtual bool set_cursor(int shape) = 0;

    virtual bool get_clipboard_text(std::string *utf8) = 0;
    virtual bool set_clipboard_text(const std::string &utf8) = 0;

    // Opens a path or address with the desktop's handler.
    virtual bool open_address(const std::string &utf8) = 0;
    virtual void console_write(const std::string &utf8) = 0;

    // Shows a modal message box; returns the index of the button chosen.
    virtual int message_box(const MESSAGE_BOX_REQUEST &request) = 0;
};

enum class BACKEND_KIND { HEADLESS, SDL };

// The kind start-up takes: headless when KVRN_BACKEND=headless, when no
// display exists, or for the server mode; SDL otherwise.
BACKEND_KIND choose_backend_kind(bool server_mode);

// The active back end, made on first use by choose_backend_kind(false).
BACKEND *platform_backend();
bool has_platform_backend();
// Replaces the active back end (tests install a fresh headless one).
void set_platform_backend(std::unique_ptr<BACKEND> backend);
// Destroys the active back end; the program's last step, while the display
// is still there. Nothing destroys it at exit otherwise.
void release_platform_backend();
// SDL only when it can show a window; otherwise standard error says why and
// a headless back end comes back.
std::unique_ptr<BACKEND> make_backend(BACKEND_KIND kind);
// The program's own back end at start-up, unless one was installed (tests):
// the kind choose_backend_kind gives, a headless one waiting in real time
// (for input, the TCP layer's sockets or a termination signal). The server
// mode replaces an installed window back end by a headless one.
void make_program_backend(bool server_mode);
