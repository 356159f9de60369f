// event_mapping.cpp - the one translation from window events to input state.
#include "platform/event_mapping.h"

#include "platform/app_hooks.h"
#include "platform/input.h"
#include "platform/main_window.h"

namespace {

// Events not yet taken; those before waiting_next are dispatched. A pump
// run from inside a dispatch takes on from waiting_next, so order holds.
// The vector keeps its room between frames: a frame allocates nothing.
std::vector<INPUT_EVENT> waiting_events;
size_t waiting_next = 0;

// The mask bit of the button an event presses or releases; 0 for others.
int32_t changed_button(const INPUT_EVENT &event)
{
    const bool is_button = event.kind == INPUT_EVENT_KIND::BUTTON_DOWN || event.kind == INPUT_EVENT_KIND::BUTTON_UP;
    return is_button ? mouse_button_mask(event.button) : 0;
}

bool is_letter_key(int key_code)
{
    return key_code >= 'A' && key_code <= 'Z';
}

void add_typed_character(int character, bool with_ctrl = false)
{
    add_key_to_buffer(character == '\r' ? '\n' : character, with_ctrl);
}

void dispatch_text(const INPUT_EVENT &event)
{
    for (const char c : event.text) {
        const int character = static_cast<uint8_t>(c);
        // With Ctrl a letter was already typed by its key press.
        if (event.ctrl && !event.alt
            && ((character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z')))
            continue;
        add_typed_character(character);
    }
}

void dispatch_close_request(int16_t mode)
{
    if (close_request_callback && close_request_callback(mode))
        platform_quit = true;
}

} // namespace

int character_of_key(const INPUT_EVENT &key_event)
{
    if (key_event.alt)
        return 0;   // Alt combinations are commands, never typed text
    if (key_event.ctrl && is_letter_key(key_event.key_code))
        return key_event.key_code + ('a' - 'A');
    switch (key_event.key_code) {
    case VK_BACK: return 8;
    case VK_TAB: return 9;
    case VK_ESCAPE: return 27;
    case VK_RETURN: return 10;
    default: return 0;
    }
}

void dispatch_input_event(const INPUT_EVENT &event)
{
    switch (event.kind) {
    case INPUT_EVENT_KIND::KEY_DOWN:
        record_key_down(event.key_code);
        if (const int character = character_of_key(event))
            add_typed_character(character, event.ctrl && is_letter_key(event.key_code));
        break;
    case INPUT_EVENT_KIND::TEXT:
        dispatch_text(event);
        break;
    case INPUT_EVENT_KIND::MOUSE_MOVE:
        record_mouse_move(event.x, event.y);
        break;
    case INPUT_EVENT_KIND::BUTTON_DOWN:
        set_mouse_button_state(true, event.button);
        break;
    case INPUT_EVENT_KIND::BUTTON_UP:
        set_mouse_button_state(false, event.button);
        break;
    case INPUT_EVENT_KIND::WHEEL:
        record_wheel_delta(event.wheel_delta);
        break;
    case INPUT_EVENT_KIND::MOUSE_LEAVE:
        record_mouse_leave();
        break;
    case INPUT_EVENT_KIND::CLOSE_REQUEST:
        // The application decides; without a callback the request is ignored.
        dispatch_close_request(0);
        break;
    case INPUT_EVENT_KIND::END_SESSION:
        platform_quit = true;
        if (close_request_callback)
            close_request_callback(-1);
        break;
    case INPUT_EVENT_KIND::EXPOSE:
        repaint_main_window();
        break;
    case INPUT_EVENT_KIND::RESIZE:
        window_was_resized(event.x, event.y);
        break;
    case INPUT_EVENT_KIND::FOCUS_GAINED:
    case INPUT_EVENT_KIND::FOCUS_LOST:
        break;
    }
}

void queue_input_events(std::vector<INPUT_EVENT> *events)
{
    if (events->empty())
        return;
    if (waiting_next > 0) {
        waiting_events.erase(waiting_events.begin(),
                             waiting_events.begin() + static_cast<std::ptrdiff_t>(waiting_next));
        waiting_next = 0;
    }
    for (INPUT_EVENT &event : *events)
        waiting_events.push_back(std::move(event));
    events->clear();
}

bool dispatch_frame_input()
{
    int32_t changed_buttons = 0;   // buttons pressed or released this frame
    bool has_key = false;
    while (waiting_next < waiting_events.size()) {
        const INPUT_EVENT &next = waiting_events[waiting_next];
        const int32_t button = changed_button(next);
        // A second change of one button would hide the first; a move after
        // a change would show a press at the release's place. Buttons
        // pressed together stay together.
        if ((button & changed_buttons) != 0 || (changed_buttons != 0 && next.kind == INPUT_EVENT_KIND::MOUSE_MOVE))
            break;
        if (has_key && next.kind == INPUT_EVENT_KIND::KEY_DOWN)
            break;
        changed_buttons |= button;
        has_key = has_key || next.kind == INPUT_EVENT_KIND::KEY_DOWN;
        const INPUT_EVENT event = std::move(waiting_events[waiting_next++]);
        dispatch_input_event(event);
    }
    if (waiting_next < waiting_events.size())
        return true;
    waiting_events.clear();
    waiting_next = 0;
    return false;
}

bool has_waiting_input()
{
    return waiting_next < waiting_events.size();
}

void drop_waiting_input()
{
    waiting_events.clear();
    waiting_next = 0;
}
