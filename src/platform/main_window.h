// main_window.h - the program's entry and main loop, the main window, the
// presentation of the screen image, cursors, clipboard, shell open, the
// console and message boxes.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/app_hooks.h"

// The request given to create_main_window.
struct SCREEN_MODE {
    const char *title = nullptr;   // Windows-1252; null is empty
    int16_t width = -1;            // client size; -1 = the whole available size
    int16_t height = -1;
    uint8_t full_screen = 0;
    int16_t min_width = -1;        // limits; -1 = none
    int16_t max_width = -1;
    int16_t min_height = -1;
    int16_t max_height = -1;
    uint8_t borderless = 0;
    uint16_t x = 0xFFFF;           // 0xFFFF = centred
    uint16_t y = 0xFFFF;
};

class FOLDER;
class VOND_STRING;
struct MAIN_WINDOW;   // opaque: non-null while the window exists

// Platform state.
extern MAIN_WINDOW *main_window;
extern bool platform_quit;            // the main loop stops when set
extern int platform_exit_status;      // what platform_main returns after a normal end
extern bool skip_next_wait;           // something was presented: the next pump does not wait
extern int32_t message_wait_ms;       // longest wait for input per pump; 0 never waits
extern bool page_server_on;           // each loop turn serves the page server
extern intptr_t single_instance_mutex;   // a descriptor the application holds; -1 none
extern bool shutdown_blocked;
extern bool full_screen_active;
extern uint8_t cursor_shape;          // the shape the callers last set; 255 the system's
// Serves one request of the page server when page_server_on is set.
extern void (*serve_page_requests_hook)();

// The program's entry: runs start-up, the main loop and the ordered
// shutdown; returns the process's exit code. Argument 0 is replaced by the
// program's full path.
int platform_main(int argument_count, char **arguments);

// Handles waiting events, then waits up to message_wait_ms for new input
// unless something was just presented. 0 when it did not wait, 1 when
// input arrived while waiting, 2 when the wait timed out. Safe to call
// from long operations.
int pump_messages();

// The window may be resized by the user or the window manager unless its
// limits pin its size; full screen keeps its size.
bool create_main_window(const SCREEN_MODE &mode);
void close_main_window();
// The window's client area changed size: the screen image takes the new
// size (kept within the request's limits), cleared to black, and the page
// manager lays its pages out again at its next frame.
void window_was_resized(int width, int height);
// Copies the screen image's dirty rectangle to window 0 (or -1: all);
// -1 when presented, 0 without a window or a dirty rectangle, any other
// index back unchanged.
int32_t present_frame(int16_t window_index);
// Presents the whole screen image again (the window was uncovered).
void repaint_main_window();
int16_t get_screen_width(int16_t window_index);
int16_t get_screen_height(int16_t window_index);
int16_t screen_region_index(int16_t x, int16_t y);

// Shapes: 0 arrow, 1 and 2 hand, 3 and 4 move, 5 text, 6 wait; 255 gives
// back the system's cursor.
bool set_mouse_cursor(uint8_t shape, bool load_only);

// Opens a path or address with the desktop's handler (xdg-open, no
// shell); nothing before the main window exists.
void shell_open_text(const char *text);
// The same for a file inside a folder, or for the name itself without a
// folder; false when nothing was opened.
bool shell_open(const FOLDER *folder, const char *file_name);
// Sets the folder to the program file's folder and copies the program
// file's name (at most name_size - 1 bytes) to name_out.
void get_module_folder(char *name_out, int name_size, FOLDER *folder);

// Texts are Windows-1252 inside the program; the clipboard holds UTF-8.
bool get_clipboard_text(char *buffer, int length);
void copy_text_to_clipboard(const char *text);
// The string becomes the clipboard's text; unchanged when the clipboard
// holds no text or an empty one.
void paste_text_from_clipboard(VOND_STRING *string);
void set_shutdown_block_reason(const char *text);
void console_write(const char *text);

// Closes the window and sets the platform state back to its values at load
// (tests).
void reset_platform_state();

// Splits a command line in place at blanks outside double quotes. Entry 0
// is the program's full path, then one entry per argument, then null;
// *count_out counts entry 0 too. The entries point into text.
std::unique_ptr<char *[]> split_command_line(char *text, int *count_out);
// The program file's full path.
const char *program_path();

enum class MESSAGE_ICON { NONE, INFORMATION, WARNING, ERROR };
// A modal message box; returns the index of the button chosen (0 when no
// buttons are given: a single "OK"). Headless, a script answers. The detail
// stands under the text; the identifier names the box to a test's script.
int show_message_box(const char *title, const char *text, const char *const *buttons,
                     int button_count, MESSAGE_ICON icon, const char *detail = nullptr,
                     const char *identifier = nullptr);
// In a test run (KVRN_TEST_BOXES_FAIL set: the test programs' CTest entries
// set it, and the programs a test starts inherit it), a box that would wait
// for a person ends the process at once with TEST_BOX_EXIT_STATUS, its title,
// text and detail on standard error: nobody is there to answer it. Elsewhere
// nothing. The SDL back end's box and the game's own modal box call it; a
// headless box, or one a test answers itself, never waits.
constexpr int TEST_BOX_EXIT_STATUS = 86;
void end_if_box_would_wait(const char *title, const char *text, const char *detail);
// The entry's handler of fatal platform errors: the error's box, then the
// main window closed before the program ends.
void close_on_platform_error(int code, const char *message);
