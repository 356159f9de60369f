// input.h - keyboard and mouse state, written by the event mapping and
// polled once per frame by the toolkit and the pages.
#pragma once

#include <cstdint>

// Windows virtual-key numbers the program uses; letters and digits are
// their upper-case ASCII codes.
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;   // Alt
constexpr int VK_PAUSE = 0x13;
constexpr int VK_CAPITAL = 0x14;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_PRIOR = 0x21;  // Page Up
constexpr int VK_NEXT = 0x22;   // Page Down
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_SNAPSHOT = 0x2C;
constexpr int VK_INSERT = 0x2D;
constexpr int VK_DELETE = 0x2E;
constexpr int VK_NUMPAD0 = 0x60;   // through VK_NUMPAD0 + 9
constexpr int VK_MULTIPLY = 0x6A;
constexpr int VK_ADD = 0x6B;
constexpr int VK_SUBTRACT = 0x6D;
constexpr int VK_DECIMAL = 0x6E;
constexpr int VK_DIVIDE = 0x6F;
constexpr int VK_F1 = 0x70;        // through VK_F1 + 11 for F12
constexpr int VK_NUMLOCK = 0x90;
constexpr int VK_SCROLL = 0x91;
constexpr int VK_LSHIFT = 0xA0;
constexpr int VK_RSHIFT = 0xA1;
constexpr int VK_LCONTROL = 0xA2;
constexpr int VK_RCONTROL = 0xA3;
constexpr int VK_LMENU = 0xA4;
constexpr int VK_RMENU = 0xA5;
constexpr int VK_OEM_1 = 0xBA;       // ;:
constexpr int VK_OEM_PLUS = 0xBB;
constexpr int VK_OEM_COMMA = 0xBC;
constexpr int VK_OEM_MINUS = 0xBD;
constexpr int VK_OEM_PERIOD = 0xBE;
constexpr int VK_OEM_2 = 0xBF;       // /?
constexpr int VK_OEM_3 = 0xC0;       // `~
constexpr int VK_OEM_4 = 0xDB;       // [{
constexpr int VK_OEM_5 = 0xDC;       // backslash |
constexpr int VK_OEM_6 = 0xDD;       // ]}
constexpr int VK_OEM_7 = 0xDE;       // '"

// Mouse button mask bits.
constexpr int32_t MOUSE_LEFT = 1;
constexpr int32_t MOUSE_RIGHT = 2;
constexpr int32_t MOUSE_MIDDLE = 4;
constexpr int32_t MOUSE_EXTRA_1 = 0x200;
constexpr int32_t MOUSE_EXTRA_2 = 0x400;

constexpr int KEY_BUFFER_SIZE = 10;
constexpr uint64_t DOUBLE_CLICK_MS = 1000;
constexpr int WHEEL_STEP = 120;

// Keyboard state. Times are seconds since 1970.
extern int32_t last_key;               // -1: none; a reader that acts sets it back
extern int64_t last_key_time;
extern int32_t key_buffer_last_index;  // newest typed character; -1 when empty
extern int16_t key_buffer_users;

// Mouse state.
extern int16_t mouse_x;                // -1, -1 while outside the window
extern int16_t mouse_y;
extern int32_t mouse_buttons;
extern int32_t mouse_wheel_position;   // steps since start, + away from the user
extern int32_t mouse_wheel_remainder;
extern int64_t last_mouse_time;
extern int64_t last_button_time;
extern int64_t button_interval;
extern int64_t last_left_press_time;
extern int64_t left_press_interval;
extern int64_t last_left_release_time;
extern int64_t left_release_interval;
extern uint64_t last_left_press_tick;  // monotonic milliseconds
// Left presses since start: tells a new press where two come within one
// millisecond, as presses queued between two frames do.
extern uint64_t left_press_count;
extern bool mouse_double_click;        // the last left press followed the one before within 1 s

void acquire_key_buffer();
void release_key_buffer();
bool key_buffer_exists();
void record_key_down(int32_t key_code);
// with_ctrl: the character came from a key pressed with Ctrl (Ctrl+A as
// 'a'), as the key's own event said; Ctrl may be up again by the time the
// buffer is read.
void add_key_to_buffer(int32_t character, bool with_ctrl = false);
// The oldest typed character, removed; 0 when none is waiting.
uint8_t get_key_from_buffer();
// The same, and whether its key was pressed with Ctrl.
uint8_t get_key_from_buffer(bool *with_ctrl);
bool is_key_pressed(int32_t key_code);
int16_t get_mouse_button_count();
// Button 1 left, 2 right, 3 middle, 4 and 5 the extra buttons; the mask
// bit of a button, 0 for one we do not know.
int32_t mouse_button_mask(int button);
void set_mouse_button_state(bool is_pressed, int button);
void record_mouse_move(int x, int y);
void record_mouse_leave();
void record_wheel_delta(int delta);
int64_t get_last_input_time();

// Back to the state at load, the key buffer freed (tests and start-up).
void reset_input_state();
