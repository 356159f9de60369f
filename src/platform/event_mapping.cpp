// event_mapping.cpp - the one translation from window events to input state.
#include "platform/event_mapping.h"

#include "platform/app_hooks.h"
#include "platform/input.h"
#include "platform/main_window.h"

namespace {

bool is_letter_key(int key_code)
{
    return key_code >= 'A' && key_code <= 'Z';
}

void add_typed_character(int character)
{
    add_key_to_buffer(character == '\r' ? '\n' : character);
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
            add_typed_character(character);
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
