// sdl_backend.cpp - the SDL2 back end. A window presents through its own
// surface (only the dirty rectangle is copied); full screen goes through a
// renderer that scales the image onto the desktop.
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/main_window.h"
#include "platform/process_end.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/window_text.h"

namespace {

// Drives one SDL window and turns SDL's input into INPUT_EVENT records. make_sdl_backend builds
// the object and runs start, which must succeed before the other methods are of use. open_window
// records the image size, and present drops a frame of another size, so after a RESIZE event from
// poll_events the caller has to draw at the new size. Whether renderer is null picks the path:
// without it pixels go to the window's surface and the image follows the window; with it they go
// through texture and the size stays as requested. destroy_window takes down either kind, on
// close, on a change of mode and at the end.
class SDL_BACKEND : public BACKEND {
public:
    ~SDL_BACKEND() override;
    bool start(std::string *reason);

    bool is_headless() const override { return false; }
    void get_available_area(bool full_screen, int *width, int *height) override;
    bool open_window(const WINDOW_REQUEST &request) override;
    void close_window() override;
    bool has_window() const override { return window != nullptr; }
    void present(const uint32_t *pixels, int width, int height, int row_length,
                 const BACKEND_RECT &rect) override;
    void poll_events(std::vector<INPUT_EVENT> *events) override;
    bool wait_for_input(int timeout_ms) override;
    uint64_t ticks_ms() override { return SDL_GetTicks64(); }
    int64_t time_seconds() override;
    bool has_keyboard_focus() override;
    bool is_key_held(int key_code) override;
    // Matches button_number, which yields 1 to 5 for the buttons it knows.
    int mouse_button_count() override { return 5; }
    bool set_cursor(int shape) override;
    bool get_clipboard_text(std::string *utf8) override;
    bool set_clipboard_text(const std::string &utf8) override;
    bool open_address(const std::string &utf8) override;
    void console_write(const std::string &utf8) override;
    int message_box(const MESSAGE_BOX_REQUEST &request) override;

private:
    void destroy_window();
    void set_size_limits(const WINDOW_REQUEST &request);
    void translate(const SDL_Event &sdl_event, std::vector<INPUT_EVENT> *events);
    void add_mouse_position(int x, int y, std::vector<INPUT_EVENT> *events);

    SDL_Window *window = nullptr;
    SDL_Renderer *renderer = nullptr;   // full screen only
    // Has the size of the requested image, not of the desktop, and keeps the whole image between
    // calls, so present can update a part of it.
    SDL_Texture *texture = nullptr;
    // The mode of the last open_window call, compared with the next request to see whether the
    // window can be reused.
    bool is_full_screen = false;
    // The size present accepts. open_window sets it from the request and a resize by the user
    // updates it, before the caller hears of it.
    int image_width = 0;
    int image_height = 0;
    // Indexed by the shape number of set_cursor and filled on first use; the object owns them.
    SDL_Cursor *cursors[7] = {};
};

// BACKEND_RECT includes its right and bottom edges, SDL counts width and height. Left 10 and right
// 19 give a width of 10; without the + 1 the last column and row would not be drawn.
SDL_Rect sdl_rect(const BACKEND_RECT &rect)
{
    return SDL_Rect{rect.left, rect.top, rect.right - rect.left + 1, rect.bottom - rect.top + 1};
}

INPUT_EVENT make_event(INPUT_EVENT_KIND kind)
{
    INPUT_EVENT event;
    event.kind = kind;
    return event;
}

// SDL numbers the middle button 2 and the right one 3; the program has them the other way round. 0
// stands for a button it does not know, and translate drops that event.
int button_number(uint8_t sdl_button)
{
    switch (sdl_button) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 3;
    case SDL_BUTTON_X1: return 4;
    case SDL_BUTTON_X2: return 5;
    default: return 0;
    }
}

SDL_BACKEND::~SDL_BACKEND()
{
    // The window and the cursors belong to the video system, so they go before it is shut down.
    destroy_window();
    for (SDL_Cursor *&cursor : cursors) {
        if (cursor)
            SDL_FreeCursor(cursor);
        cursor = nullptr;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Xlib's handler of a lost connection. Xlib's own would call exit(), and the
// exit handlers would then wait on the dead connection.
int on_lost_x_connection(void *)
{
    // The handler must not come back: Xlib calls exit() when it does, which is what this avoids.
    end_program_at_once("the connection to the X display was lost");
}

// SDL loads Xlib for its X11 driver; the handler is set in that same copy,
// so the program itself does not link Xlib.
void handle_lost_x_connection()
{
    using IO_ERROR_HANDLER = int (*)(void *);
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so this never
    // brings in a second copy. With no such copy there is no handler to set.
    void *xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!xlib)
        return;
    auto set_handler = reinterpret_cast<IO_ERROR_HANDLER (*)(IO_ERROR_HANDLER)>(
        dlsym(xlib, "XSetIOErrorHandler"));
    if (set_handler)
        set_handler(on_lost_x_connection);
    // Gives back just the reference taken above. SDL holds its own, so the library and the handler
    // set in it stay.
    dlclose(xlib);
}

// Drivers that run without showing anything; SDL falls back to them when
// no display can be opened.
bool shows_nothing(const char *driver)
{
    // SDL gives null when no driver is running. That test comes first, as the comparisons need a
    // string, and it lets start use the name afterwards without a test of its own.
    return !driver || SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0
        || SDL_strcasecmp(driver, "evdev") == 0;
}

// X is named before Wayland when both variables are set. A variable that is set but empty counts
// as not set, so DISPLAY="" with no Wayland display gives "no display is set".
std::string no_display_reason()
{
    const char *x_display = std::getenv("DISPLAY");
    const char *wayland_display = std::getenv("WAYLAND_DISPLAY");
    if (x_display && *x_display)
        return std::string("the display \"") + x_display + "\" cannot be opened";
    if (wayland_display && *wayland_display)
        return std::string("the Wayland display \"") + wayland_display + "\" cannot be opened";
    return "no display is set";
}

// Writes the reason without testing the pointer, so the caller must pass a real string. The hints
// stand before SDL_InitSubSystem because the one on signal handlers is read while SDL starts.
bool SDL_BACKEND::start(std::string *reason)
{
    // The application decides what a close means; SDL must not quit by itself.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // A full-screen window that loses the focus is minimized, so it does not cover the program the
    // user switched to.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "1");
    // The platform's own handlers end the program on a termination signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The window's surface is the window system's own image, not a GL
    // texture: a GL driver crashes when the display goes in mid-frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        *reason = std::string("the video system does not start: ") + SDL_GetError();
        return false;
    }
    // A successful start is not enough: SDL may have settled for a driver without a screen, which
    // would leave the program running with nothing to see.
    const char *driver = SDL_GetCurrentVideoDriver();
    if (shows_nothing(driver)) {
        *reason = no_display_reason();
        return false;   // the destructor stops the video again
    }
    if (SDL_strcasecmp(driver, "x11") == 0)
        handle_lost_x_connection();
    // Makes SDL send SDL_TEXTINPUT, the source of the TEXT events; key presses alone do not carry
    // the typed characters.
    SDL_StartTextInput();
    return true;
}

void SDL_BACKEND::get_available_area(bool full_screen, int *width, int *height)
{
    // These values stand if SDL cannot tell the bounds, since a failed call leaves the rectangle
    // as it was. Both queries ask about display 0, the first one; the usable bounds leave out
    // panels and docks.
    SDL_Rect bounds{0, 0, 1024, 768};
    if (full_screen)
        SDL_GetDisplayBounds(0, &bounds);
    else
        SDL_GetDisplayUsableBounds(0, &bounds);
    *width = bounds.w;
    *height = bounds.h;
}

void SDL_BACKEND::destroy_window()
{
    // The order matters: destroying a renderer frees its textures too, so the texture goes first,
    // and the renderer goes before the window it draws in.
    if (texture)
        SDL_DestroyTexture(texture);
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (window)
        SDL_DestroyWindow(window);
    // Nulls make a second call harmless, and they are what has_window, present and the full-screen
    // tests look at.
    texture = nullptr;
    renderer = nullptr;
    window = nullptr;
}

// The window manager's size hints follow the request: a window that may
// change size gets its limits, one whose limits pin it keeps its size.
void SDL_BACKEND::set_size_limits(const WINDOW_REQUEST &request)
{
    // Fixed means that both directions have a minimum equal to the maximum, with -1 standing for
    // no limit. 640 to 640 wide but 400 to 600 high is still resizable.
    const bool is_fixed = request.min_width != -1 && request.min_width == request.max_width
                       && request.min_height != -1 && request.min_height == request.max_height;
    SDL_SetWindowResizable(window, is_fixed || request.full_screen ? SDL_FALSE : SDL_TRUE);
    SDL_SetWindowMinimumSize(window, request.min_width > 0 ? request.min_width : 0,
                             request.min_height > 0 ? request.min_height : 0);
    // 0 by 0 is SDL's "no maximum"; a single limit keeps the other open.
    const int max_width = request.max_width > 0 ? request.max_width : (request.max_height > 0 ? 16384 : 0);
    // With a width limit of 800 and no height limit this gives 800 by 16384, so the height is in
    // practice free.
    const int max_height = request.max_height > 0 ? request.max_height : (request.max_width > 0 ? 16384 : 0);
    SDL_SetWindowMaximumSize(window, max_width, max_height);
}

bool SDL_BACKEND::open_window(const WINDOW_REQUEST &request)
{
    // A change of mode makes a new window: a surface window and a renderer
    // window cannot be the same.
    if (window && request.full_screen != is_full_screen)
        destroy_window();
    // Stored before the window is made or resized, so that SDL's report of this same size is
    // recognized in translate and not passed on as a RESIZE.
    image_width = request.width;
    image_height = request.height;
    is_full_screen = request.full_screen;
    // Any negative coordinate asks for centering, so a position left of or above the desktop's
    // origin cannot be requested.
    const int x = request.x < 0 ? SDL_WINDOWPOS_CENTERED : request.x;
    const int y = request.y < 0 ? SDL_WINDOWPOS_CENTERED : request.y;
    if (!window) {
        // Created hidden and shown at the end, so the user does not see it before its renderer,
        // texture and size limits are in place.
        Uint32 flags = SDL_WINDOW_HIDDEN;
        if (request.full_screen)
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        if (request.borderless)
            flags |= SDL_WINDOW_BORDERLESS;
        // Full screen starts at the desktop's size, so that a display without
        // a window manager (which never applies full screen) shows it too.
        SDL_Rect bounds{x, y, request.width, request.height};
        if (request.full_screen)
            SDL_GetDisplayBounds(0, &bounds);
        window = SDL_CreateWindow(request.title_utf8.c_str(), bounds.x, bounds.y, bounds.w,
                                  bounds.h, flags);
        if (!window)
            return false;
    } else {
        // A window of the same mode is reused. It is hidden while border, size, position and title
        // change, so the steps are not seen one by one.
        SDL_HideWindow(window);
        SDL_SetWindowBordered(window, request.borderless ? SDL_FALSE : SDL_TRUE);
        SDL_SetWindowSize(window, request.width, request.height);
        SDL_SetWindowPosition(window, x, y);
        SDL_SetWindowTitle(window, request.title_utf8.c_str());
    }
    if (request.full_screen) {
        // The texture is tied to the image size and has to be made anew for each request, while
        // the renderer belongs to the window and is kept. The pointer is cleared so that nothing
        // refers to the old texture if a later step fails.
        if (texture)
            SDL_DestroyTexture(texture);
        texture = nullptr;
        if (!renderer)
            renderer = SDL_CreateRenderer(window, -1, 0);
        if (!renderer)
            return false;
        // From here on drawing uses image coordinates, and SDL scales them to the desktop with the
        // proportions kept, leaving bars where the shapes differ.
        SDL_RenderSetLogicalSize(renderer, request.width, request.height);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STREAMING, request.width, request.height);
        if (!texture)
            return false;
    }
    if (!request.full_screen)
        set_size_limits(request);
    SDL_ShowWindow(window);
    SDL_RaiseWindow(window);
    return true;
}

void SDL_BACKEND::close_window()
{
    destroy_window();
}

void SDL_BACKEND::present(const uint32_t *pixels, int width, int height, int row_length,
                          const BACKEND_RECT &rect)
{
    // A frame of the wrong size is dropped without an error. That happens between a resize and the
    // caller's first drawing at the new size.
    if (!window || width != image_width || height != image_height)
        return;
    SDL_Rect area = sdl_rect(rect);
    // row_length counts pixels, not bytes. With rows of 640, top 2 and left 5 the copy starts at
    // pixel 2 * 640 + 5 = 1285, and the pitch SDL wants is 640 * 4 = 2560 bytes.
    const uint32_t *source = pixels + static_cast<size_t>(rect.top) * row_length + rect.left;
    const int source_pitch = row_length * static_cast<int>(sizeof(uint32_t));
    if (renderer) {
        SDL_UpdateTexture(texture, &area, source, source_pitch);
        // Only the dirty part went into the texture, but the whole of it is drawn: after a present
        // the back buffer's contents are undefined, so each frame needs the clear and the full
        // copy.
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        return;
    }
    // Asked for on every call because SDL replaces the surface when the window changes size; a
    // kept pointer would go stale. A surface still smaller than the image is skipped, as the row
    // copy below does no clipping.
    SDL_Surface *surface = SDL_GetWindowSurface(window);
    if (!surface || surface->w < width || surface->h < height)
        return;
    const Uint32 format = surface->format->format;
    // Both formats hold red, green and blue in the same bits of a 32-bit pixel and differ just in
    // the use of the top byte, so the rows need no conversion. If the lock fails, the blit below
    // does the work.
    if ((format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888)
        && SDL_LockSurface(surface) == 0) {
        // The window's own layout: rows copied straight, nothing allocated.
        const size_t row_bytes = static_cast<size_t>(area.w) * sizeof(uint32_t);
        auto *target = static_cast<uint8_t *>(surface->pixels)
                     + static_cast<size_t>(area.y) * surface->pitch + area.x * sizeof(uint32_t);
        for (int row = 0; row < area.h; ++row)
            std::memcpy(target + static_cast<size_t>(row) * surface->pitch,
                        source + static_cast<size_t>(row) * row_length, row_bytes);
        SDL_UnlockSurface(surface);
    } else {
        // Wraps the caller's pixels without copying them, so they must stay valid until the blit
        // is done; freeing the part does not free them. SDL converts to the surface's format
        // during the blit.
        SDL_Surface *part = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<uint32_t *>(source), area.w, area.h, 32, source_pitch,
            SDL_PIXELFORMAT_ARGB8888);
        if (!part)
            return;
        // The pixels carry an alpha byte, and SDL would blend by it; the image has to replace what
        // is there.
        SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_NONE);
        // SDL_BlitSurface writes the clipped rectangle back into its last argument, so it gets a
        // copy and area stays intact for the update below.
        SDL_Rect target = area;
        SDL_BlitSurface(part, nullptr, surface, &target);
        SDL_FreeSurface(part);
    }
    SDL_UpdateWindowSurfaceRects(window, &area, 1);
}

void SDL_BACKEND::add_mouse_position(int x, int y, std::vector<INPUT_EVENT> *events)
{
    INPUT_EVENT event = make_event(INPUT_EVENT_KIND::MOUSE_MOVE);
    event.x = x;
    event.y = y;
    if (renderer) {
        // Full screen shows the image scaled: report image coordinates.
        float logical_x = 0;
        float logical_y = 0;
        SDL_RenderWindowToLogical(renderer, x, y, &logical_x, &logical_y);
        event.x = static_cast<int>(logical_x);
        event.y = static_cast<int>(logical_y);
    }
    events->push_back(event);
}

void SDL_BACKEND::translate(const SDL_Event &sdl_event, std::vector<INPUT_EVENT> *events)
{
    switch (sdl_event.type) {
    case SDL_KEYDOWN: {
        // Left and right variants become one number, so the receiver sees VK_SHIFT for either
        // shift key. Keys without a number are dropped here, though their text can still come as
        // SDL_TEXTINPUT.
        const int key_code = generic_windows_key(windows_key_from_sdl(sdl_event.key.keysym.sym));
        if (key_code == 0)
            return;
        INPUT_EVENT event = make_event(INPUT_EVENT_KIND::KEY_DOWN);
        event.key_code = key_code;
        const Uint16 modifiers = sdl_event.key.keysym.mod;
        event.ctrl = (modifiers & KMOD_CTRL) != 0;
        event.alt = (modifiers & KMOD_ALT) != 0;
        event.shift = (modifiers & KMOD_SHIFT) != 0;
        events->push_back(event);
        return;
    }
    case SDL_TEXTINPUT: {
        INPUT_EVENT event = make_event(INPUT_EVENT_KIND::TEXT);
        event.text = typed_text_from_utf8(sdl_event.text.text);
        // SDL's text event carries no modifiers, unlike the key event, so the current state is
        // asked for instead.
        const SDL_Keymod modifiers = SDL_GetModState();
        event.ctrl = (modifiers & KMOD_CTRL) != 0;
        event.alt = (modifiers & KMOD_ALT) != 0;
        events->push_back(event);
        return;
    }
    case SDL_MOUSEMOTION:
        add_mouse_position(sdl_event.motion.x, sdl_event.motion.y, events);
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int button = button_number(sdl_event.button.button);
        if (button == 0)
            return;
        // The position goes out first, as a move of its own, because the button event is given no
        // coordinates. The receiver must handle the two in this order to place the click.
        add_mouse_position(sdl_event.button.x, sdl_event.button.y, events);
        INPUT_EVENT event = make_event(sdl_event.type == SDL_MOUSEBUTTONDOWN
                                           ? INPUT_EVENT_KIND::BUTTON_DOWN
                                           : INPUT_EVENT_KIND::BUTTON_UP);
        event.button = button;
        events->push_back(event);
        return;
    }
    case SDL_MOUSEWHEEL: {
        // SDL counts wheel steps, the event counts 120 for each: two steps give 240. A flipped
        // direction is turned back first, and a purely sideways scroll has zero steps and is
        // dropped.
        int steps = sdl_event.wheel.y;
        if (sdl_event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
            steps = -steps;
        if (steps == 0)
            return;
        INPUT_EVENT event = make_event(INPUT_EVENT_KIND::WHEEL);
        event.wheel_delta = steps * 120;
        events->push_back(event);
        return;
    }
    case SDL_QUIT:
        // Only a signal or the session's end gets here: the last window's
        // close is a close request below.
        events->push_back(make_event(INPUT_EVENT_KIND::END_SESSION));
        return;
    case SDL_WINDOWEVENT:
        switch (sdl_event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            events->push_back(make_event(INPUT_EVENT_KIND::CLOSE_REQUEST));
            return;
        case SDL_WINDOWEVENT_LEAVE:
            events->push_back(make_event(INPUT_EVENT_KIND::MOUSE_LEAVE));
            return;
        case SDL_WINDOWEVENT_EXPOSED:
            events->push_back(make_event(INPUT_EVENT_KIND::EXPOSE));
            return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            events->push_back(make_event(INPUT_EVENT_KIND::FOCUS_GAINED));
            return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            events->push_back(make_event(INPUT_EVENT_KIND::FOCUS_LOST));
            return;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            // Full screen scales the image to the desktop; only a window
            // takes a new size.
            if (renderer)
                return;
            INPUT_EVENT event = make_event(INPUT_EVENT_KIND::RESIZE);
            event.x = sdl_event.window.data1;
            event.y = sdl_event.window.data2;
            // SDL also reports sizes the program set itself; open_window has stored those already,
            // so they end here. Dragging from 640 by 480 to 800 by 600 differs, is stored and goes
            // out once.
            if (event.x == image_width && event.y == image_height)
                return;
            image_width = event.x;
            image_height = event.y;
            events->push_back(event);
            return;
        }
        default:
            return;
        }
    default:
        return;
    }
}

// Empties SDL's queue and appends to the list, keeping what the caller already has in it. One SDL
// event can add none, one or two entries.
void SDL_BACKEND::poll_events(std::vector<INPUT_EVENT> *events)
{
    SDL_Event sdl_event;
    while (SDL_PollEvent(&sdl_event))
        translate(sdl_event, events);
}

bool SDL_BACKEND::wait_for_input(int timeout_ms)
{
    // The event stays queued for the next pump.
    return SDL_WaitEventTimeout(nullptr, timeout_ms) == 1;
}

// Wall-clock time since the epoch, which jumps when the system clock is set. For measuring
// intervals ticks_ms is the one to use.
int64_t SDL_BACKEND::time_seconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool SDL_BACKEND::has_keyboard_focus()
{
    // The test for a window is needed: SDL returns null when none of its windows has the focus,
    // and that would equal a null window.
    return window && SDL_GetKeyboardFocus() == window;
}

// Goes through the keys that are down and translates each, as several physical keys can share one
// number. With the left shift held, both VK_LSHIFT and VK_SHIFT are found. SDL refreshes this
// state while it pumps events, so the answer is as fresh as the last poll or wait.
bool SDL_BACKEND::is_key_held(int key_code)
{
    int count = 0;
    const Uint8 *state = SDL_GetKeyboardState(&count);
    for (int scancode = 0; scancode < count; ++scancode) {
        if (!state[scancode])
            continue;
        const int held = windows_key_from_sdl(SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(scancode)));
        if (held == key_code || generic_windows_key(held) == key_code)
            return true;
    }
    return false;
}

bool SDL_BACKEND::set_cursor(int shape)
{
    // 255 restores the default cursor. It is put on before the others are freed, so that none of
    // them is in use at that moment. Shape 0 keeps its cursor until the destructor.
    if (shape == 255) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        for (int i = 1; i <= 6; ++i) {
            if (cursors[i])
                SDL_FreeCursor(cursors[i]);
            cursors[i] = nullptr;
        }
        return true;
    }
    static constexpr SDL_SystemCursor SYSTEM_CURSORS[7] = {
        SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND, SDL_SYSTEM_CURSOR_HAND,
        SDL_SYSTEM_CURSOR_SIZEALL, SDL_SYSTEM_CURSOR_SIZEALL, SDL_SYSTEM_CURSOR_IBEAM,
        SDL_SYSTEM_CURSOR_WAIT,
    };
    if (shape < 0 || shape > 6)
        return false;
    // Made once and reused. A failed creation leaves null, so the next call for this shape tries
    // again.
    if (!cursors[shape])
        cursors[shape] = SDL_CreateSystemCursor(SYSTEM_CURSORS[shape]);
    if (!cursors[shape])
        return false;
    SDL_SetCursor(cursors[shape]);
    return true;
}

bool SDL_BACKEND::get_clipboard_text(std::string *utf8)
{
    // Lets the caller tell an empty clipboard from a text; on false the string is left untouched.
    if (!SDL_HasClipboardText())
        return false;
    char *text = SDL_GetClipboardText();
    if (!text)
        return false;
    *utf8 = text;
    // SDL allocated this copy, so it has to go back through SDL_free and not through free or
    // delete.
    SDL_free(text);
    return true;
}

bool SDL_BACKEND::set_clipboard_text(const std::string &utf8)
{
    return SDL_SetClipboardText(utf8.c_str()) == 0;
}

bool SDL_BACKEND::open_address(const std::string &utf8)
{
    // xdg-open takes a leading '-' as an option; such a text is no address.
    if (utf8.empty() || utf8[0] == '-')
        return false;
    char program[] = "xdg-open";
    char *arguments[] = {program, const_cast<char *>(utf8.c_str()), nullptr};
    // Two forks, so the opener is never left behind as a zombie and the
    // program does not wait for the desktop's handler.
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        // The first child ends at once and the opener passes to the system, which reaps it. _exit
        // skips the exit handlers and the buffered output inherited from the parent, which would
        // otherwise run or be written twice.
        if (fork() == 0) {
            execvp(program, arguments);
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    // Short, because the first child does not wait for xdg-open. A true result therefore says
    // nothing about whether xdg-open was found or could open the address.
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void SDL_BACKEND::console_write(const std::string &utf8)
{
    // The length is passed, so zero bytes in the text do not cut it off. The flush shows text
    // without a line end at once, also when the output is a pipe.
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fflush(stdout);
}

int SDL_BACKEND::message_box(const MESSAGE_BOX_REQUEST &request)
{
    end_if_box_would_wait(request.title_utf8.c_str(), request.text_utf8.c_str(), request.detail_utf8.c_str());
    std::vector<SDL_MessageBoxButtonData> buttons;
    const int count = static_cast<int>(request.buttons.size());
    // SDL lays buttons out in reverse on X11; listing them backwards keeps
    // the caller's order on screen.
    for (int i = count - 1; i >= 0; --i) {
        SDL_MessageBoxButtonData button{};
        // The id is the caller's index, so the reversed listing does not change the result: three
        // buttons are listed as 2, 1, 0 and the first still answers 0. Return picks the first
        // button and Escape the last; a single button gets both.
        button.buttonid = i;
        button.text = request.buttons[i].c_str();
        if (i == 0)
            button.flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (i == count - 1)
            button.flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        buttons.push_back(button);
    }
    SDL_MessageBoxData data{};
    switch (request.icon) {
    case MESSAGE_BOX_ICON::ERROR: data.flags = SDL_MESSAGEBOX_ERROR; break;
    case MESSAGE_BOX_ICON::WARNING: data.flags = SDL_MESSAGEBOX_WARNING; break;
    default: data.flags = SDL_MESSAGEBOX_INFORMATION; break;
    }
    data.window = window;
    data.title = request.title_utf8.c_str();
    // A named string, because data.message keeps just a pointer that has to live until the box has
    // closed.
    const std::string message = request.detail_utf8.empty()
                                    ? request.text_utf8
                                    : request.text_utf8 + "\n\n" + request.detail_utf8;
    data.message = message.c_str();
    data.numbuttons = count;
    data.buttons = buttons.data();
    int chosen = 0;
    // SDL reports -1 when the box is closed without a button. That and a box that cannot be shown
    // both count as button 0.
    if (SDL_ShowMessageBox(&data, &chosen) != 0 || chosen < 0)
        return 0;
    return chosen;
}

} // namespace

std::unique_ptr<BACKEND> make_sdl_backend(std::string *reason)
{
    auto backend = std::make_unique<SDL_BACKEND>();
    // start writes its reason without a test, while the caller here may pass null, so a local
    // string stands between them. On failure the returned null also destroys the half-started
    // object, whose destructor stops the video.
    std::string why;
    if (!backend->start(&why)) {
        if (reason)
            *reason = why;
        return nullptr;
    }
    return backend;
}
