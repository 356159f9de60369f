// input.cpp - keyboard and mouse state and the typed-character buffer.
#include "platform/input.h"

#include <cstring>

#include "platform/backend.h"
#include "platform/event_mapping.h"
#include "platform/platform_clock.h"

// Keeps the latest keyboard and mouse state in globals that the event side writes and pollers
// read. Key presses and typed characters travel apart: record_key_down overwrites a single last
// key, while add_key_to_buffer queues characters that get_key_from_buffer takes out oldest first.
// The queue takes nothing in until acquire_key_buffer has been called. Intervals are in whole
// seconds, but double clicks are judged on a millisecond tick.
int32_t last_key = -1;
int64_t last_key_time = 0;
int32_t key_buffer_last_index = -1;
int16_t key_buffer_users = 0;

int16_t mouse_x = -1;
int16_t mouse_y = -1;
int32_t mouse_buttons = 0;
int32_t mouse_wheel_position = 0;
int32_t mouse_wheel_remainder = 0;
int64_t last_mouse_time = 0;
int64_t last_button_time = 0;
int64_t button_interval = 0;
int64_t last_left_press_time = 0;
int64_t left_press_interval = 0;
int64_t last_left_release_time = 0;
int64_t left_release_interval = 0;
uint64_t last_left_press_tick = 0;
uint64_t left_press_count = 0;
bool mouse_double_click = false;

namespace {

// Made by the first holder, freed by the last: characters typed while
// nobody holds it are lost on purpose.
bool key_buffer_alive = false;
uint8_t key_buffer[KEY_BUFFER_SIZE];
bool key_buffer_ctrl[KEY_BUFFER_SIZE];   // each character's key was pressed with Ctrl
int16_t mouse_button_count = -1;
// A first press is never a double click, however soon after start it comes.
bool has_left_press = false;

} // namespace

int32_t mouse_button_mask(int button)
{
    switch (button) {
    case 1: return MOUSE_LEFT;
    case 2: return MOUSE_RIGHT;
    case 3: return MOUSE_MIDDLE;
    case 4: return MOUSE_EXTRA_1;
    case 5: return MOUSE_EXTRA_2;
    default: return 0;
    }
}

void acquire_key_buffer()
{
    // The count rises on each call, but only the step from 0 to 1 empties the buffer, so a second
    // holder does not lose characters already waiting.
    if (key_buffer_users++ == 0 && !key_buffer_alive) {
        key_buffer_alive = true;
        key_buffer_last_index = -1;
    }
}

void release_key_buffer()
{
    // An extra release must not take the count to -1: the next acquire would then not see 0 and
    // the buffer would stay dead.
    if (key_buffer_users <= 0)
        return;
    if (--key_buffer_users == 0) {
        key_buffer_alive = false;
        key_buffer_last_index = -1;
    }
}

bool key_buffer_exists()
{
    return key_buffer_alive;
}

void record_key_down(int32_t key_code)
{
    last_key_time = get_time_seconds();
    last_key = key_code;
}

void add_key_to_buffer(int32_t character, bool with_ctrl)
{
    last_key_time = get_time_seconds();
    // A slot holds one byte; without this, 0x20AC would be cut to 0xAC and read as another
    // character.
    if (character > 255)
        character = '?';
    const uint8_t code = static_cast<uint8_t>(character & 0xFF);
    // At index 9 all ten slots are taken and the new character is dropped, not the oldest. Its
    // time has been recorded by then, so it still counts as input.
    if (!key_buffer_alive || code == 0 || key_buffer_last_index >= KEY_BUFFER_SIZE - 1)
        return;
    key_buffer[++key_buffer_last_index] = code;
    key_buffer_ctrl[key_buffer_last_index] = with_ctrl;
}

uint8_t get_key_from_buffer()
{
    bool with_ctrl = false;
    return get_key_from_buffer(&with_ctrl);
}

uint8_t get_key_from_buffer(bool *with_ctrl)
{
    *with_ctrl = false;
    if (!key_buffer_alive || key_buffer_last_index < 0)
        return 0;
    const uint8_t oldest = key_buffer[0];
    *with_ctrl = key_buffer_ctrl[0];
    // The last index equals the number of characters left after the first: at 2, three are waiting
    // and two move down. Both arrays shift together to keep each Ctrl flag with its character.
    std::memmove(key_buffer, key_buffer + 1, static_cast<size_t>(key_buffer_last_index));
    std::memmove(key_buffer_ctrl, key_buffer_ctrl + 1, static_cast<size_t>(key_buffer_last_index) * sizeof(bool));
    --key_buffer_last_index;
    return oldest;
}

bool is_key_pressed(int32_t key_code)
{
    // Held keys are asked of the backend at the time of the call, not worked out from recorded
    // events; without focus the answer is false.
    BACKEND *backend = platform_backend();
    return backend->has_keyboard_focus() && backend->is_key_held(key_code);
}

int16_t get_mouse_button_count()
{
    // -1 means not asked yet; later calls reuse the stored count.
    if (mouse_button_count < 0)
        mouse_button_count = static_cast<int16_t>(platform_backend()->mouse_button_count());
    return mouse_button_count;
}

void set_mouse_button_state(bool is_pressed, int button)
{
    const int32_t mask = mouse_button_mask(button);
    if (mask == 0)
        return;   // a button we do not know changes nothing, not even the times
    const int64_t now = get_time_seconds();
    last_mouse_time = now;
    // Taken before last_button_time is overwritten. Presses and releases of all known buttons
    // share it.
    button_interval = now - last_button_time;
    last_button_time = now;
    if (is_pressed) {
        mouse_buttons |= mask;
        if (mask == MOUSE_LEFT) {
            const uint64_t tick = get_tick_count_ms();
            // Presses at ticks 5000 and 5999 make a double click, 5000 and 6000 do not. A quick
            // third press counts as one too, being compared only with the second.
            mouse_double_click = has_left_press && tick - last_left_press_tick < DOUBLE_CLICK_MS;
            has_left_press = true;
            last_left_press_tick = tick;
            ++left_press_count;
            left_press_interval = now - last_left_press_time;
            last_left_press_time = now;
        }
    } else {
        mouse_buttons &= ~mask;
        if (mask == MOUSE_LEFT) {
            left_release_interval = now - last_left_release_time;
            last_left_release_time = now;
        }
    }
}

void record_mouse_move(int x, int y)
{
    last_mouse_time = get_time_seconds();
    mouse_x = static_cast<int16_t>(x);
    mouse_y = static_cast<int16_t>(y);
}

void record_mouse_leave()
{
    mouse_x = -1;
    mouse_y = -1;
    // A release that never arrives after the pointer has left cannot leave a button held.
    mouse_buttons = 0;
}

void record_wheel_delta(int delta)
{
    // The cast restores the sign of a delta passed as an unsigned 16-bit value: 65416 becomes
    // -120.
    mouse_wheel_remainder += static_cast<int16_t>(delta);
    if (mouse_wheel_remainder >= WHEEL_STEP || mouse_wheel_remainder <= -WHEEL_STEP) {
        // The steps must be taken before the remainder is cut: 250 gives 2 steps and leaves 10,
        // -130 gives -1 and leaves -10.
        mouse_wheel_position += mouse_wheel_remainder / WHEEL_STEP;   // toward zero
        mouse_wheel_remainder %= WHEEL_STEP;                          // keeps its sign
        last_mouse_time = get_time_seconds();
    }
}

int64_t get_last_input_time()
{
    get_mouse_button_count();
    return last_key_time > last_mouse_time ? last_key_time : last_mouse_time;
}

void reset_input_state()
{
    last_key = -1;
    last_key_time = 0;
    key_buffer_alive = false;
    key_buffer_last_index = -1;
    // With the count at 0, a late release from an earlier holder does nothing.
    key_buffer_users = 0;
    mouse_x = -1;
    mouse_y = -1;
    mouse_buttons = 0;
    mouse_wheel_position = 0;
    mouse_wheel_remainder = 0;
    last_mouse_time = 0;
    last_button_time = 0;
    button_interval = 0;
    last_left_press_time = 0;
    left_press_interval = 0;
    last_left_release_time = 0;
    left_release_interval = 0;
    last_left_press_tick = 0;
    left_press_count = 0;
    mouse_double_click = false;
    mouse_button_count = -1;
    has_left_press = false;
    drop_waiting_input();
}
