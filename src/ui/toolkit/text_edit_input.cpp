// text_edit_input.cpp - WM_TEXT_EDIT's input pass: mouse selection, Enter,
// editing keys, typed characters and the clipboard.
#include "ui/toolkit/text_edit.h"

#include <algorithm>
#include <string>

#include "platform/input.h"
#include "platform/main_window.h"

namespace {

// Runs one input pass per monitor() call: the mouse first, then one pending editing key, then the
// characters waiting in the key buffer, up to an Enter. All three steps work on the same cursor,
// selection and length. The selection is half open, so start 2 and end 5 cover characters 2 to 4,
// and -1 at both ends means there is none. The length is kept by hand beside the text, so code
// that edits the text directly has to adjust length and cursor too. User edits end in changed(),
// which redraws and, if asked for, tells the callback.
constexpr int CLIPBOARD_BUFFER_SIZE = 4096;

bool ctrl_held()
{
    return is_key_pressed(VK_CONTROL) || is_key_pressed(VK_LCONTROL)
           || is_key_pressed(VK_RCONTROL);
}

bool shift_held()
{
    return is_key_pressed(VK_SHIFT) || is_key_pressed(VK_LSHIFT) || is_key_pressed(VK_RSHIFT);
}

bool is_typable(uint8_t character)
{
    // Line breaks and the renderer's escape bytes never enter a one-line field.
    return character > 31 && character != 127;
}

}  // namespace

// Without a filter any typable byte passes; a filter is only asked about bytes that is_typable let
// through.
bool WM_TEXT_EDIT::accepts(uint8_t character) const
{
    return is_typable(character) && (!filter || filter(character));
}

int WM_TEXT_EDIT::monitor()
{
    const bool left = (mouse_buttons & MOUSE_LEFT) != 0;
    const bool new_press = left && !last_left;
    // Stored before the early return below, so that a button already held when the field gets
    // focus or is shown does not count as a new press.
    last_left = left;
    if (enabled && visible && !is_focused() && new_press && contains_point(mouse_x, mouse_y)
        && can_focus())
        take_focus();
    // Focus is tested again after the attempt above, so the click that takes it also places the
    // cursor in this same pass.
    if (!enabled || !visible || !is_focused()) {
        hide_refusal();
        return WM_SCREEN_OBJECT::monitor();
    }
    wm_toolkit.focus_seen = true;

    const bool blink = (wm_toolkit.blink_bits & cursor_blink_mask) != 0;
    if (blink != last_blink) {
        last_blink = blink;
        show(false);
    }
    if (left)
        mouse_step();
    else
        mouse_position_1 = mouse_position_2 = -1;
    // A nonzero code ends the pass here; characters still in the buffer wait for a later one.
    if (const int code = key_step())
        return code;
    int code = PMC_NOTHING;
    if (character_step(&code))
        return code;
    return code;
}

// mouse_position_1 is the anchor of a drag and stays -1 until the pointer is inside the field with
// the button down; mouse_position_2 is the last position handled. Once anchored, the selection
// follows the pointer even outside the field. monitor() puts both back to -1 when the button is
// up.
int WM_TEXT_EDIT::mouse_step()
{
    const int px = mouse_x;
    if (mouse_position_1 < 0) {
        if (!contains_point(px, mouse_y))
            return 0;
        mouse_position_1 = static_cast<int16_t>(position_at(px));
        cursor = mouse_position_1;
        clear_selection();
        show(false);
        return 0;
    }
    const int position = position_at(px);
    if (position == mouse_position_2)
        return 0;
    mouse_position_2 = static_cast<int16_t>(position);
    cursor = static_cast<int16_t>(position);
    selection_start = std::min(mouse_position_1, mouse_position_2);
    selection_end = std::max(mouse_position_1, mouse_position_2);
    if (selection_start == selection_end)
        clear_selection();
    show(false);
    return 0;
}

void WM_TEXT_EDIT::clear_selection()
{
    selection_start = selection_end = -1;
}

// When extending, the end of the selection opposite the cursor stays fixed. With 2 to 5 selected
// and the cursor at 5, moving to 6 selects 2 to 6, while moving to 1 turns it round to 1 to 2.
void WM_TEXT_EDIT::move_cursor(int new_position, bool extend)
{
    new_position = std::clamp<int>(new_position, 0, length);
    if (extend) {
        int anchor = cursor;
        if (has_selection())
            anchor = cursor == selection_start ? selection_end : selection_start;
        selection_start = static_cast<int16_t>(std::min(anchor, new_position));
        selection_end = static_cast<int16_t>(std::max(anchor, new_position));
        if (selection_start == selection_end)
            clear_selection();
    } else {
        clear_selection();
    }
    cursor = static_cast<int16_t>(new_position);
    show(false);
}

int WM_TEXT_EDIT::key_step()
{
    const int key = last_key;
    if (key != VK_END && key != VK_HOME && key != VK_LEFT && key != VK_RIGHT && key != VK_DELETE)
        return PMC_NOTHING;
    // Only the five keys above are consumed; another key stays in last_key.
    last_key = -1;
    if (cursor < 0)
        cursor = length;
    const char *value = text.c_str();
    if (key == VK_DELETE) {
        if (read_only)
            return PMC_NOTHING;
        if (!delete_selection()) {
            if (cursor >= length)
                return PMC_NOTHING;
            // erase takes the first and the last index, both inclusive, so equal arguments remove
            // one character.
            text.erase(cursor, cursor);
            --length;
        }
        return changed();
    }
    if (edit_flags & EDIT_PASSWORD)
        return PMC_NOTHING;   // the stars would tell where the cursor stands
    const bool extend = shift_held();
    const bool by_word = ctrl_held();
    int position = cursor;
    if (key == VK_END) {
        position = length;
    } else if (key == VK_HOME) {
        position = 0;
    } else if (key == VK_LEFT) {
        --position;
        // A word step stops on a space: in "one two", Ctrl+Left from 7 and Ctrl+Right from 0 both
        // end at 3.
        while (by_word && position > 0 && value[position] != ' ')
            --position;
    } else {
        ++position;
        while (by_word && position < length && value[position] != ' ')
            ++position;
    }
    // The position can be -1 or length + 1 here; move_cursor clamps it.
    move_cursor(position, extend);
    return PMC_NOTHING;
}

bool WM_TEXT_EDIT::delete_selection()
{
    if (!has_selection())
        return false;
    text.erase(selection_start, selection_end - 1);
    length = static_cast<int16_t>(length - (selection_end - selection_start));
    cursor = selection_start;
    // Cleared last, because the new length and cursor are worked out from the selection.
    clear_selection();
    return true;
}

void WM_TEXT_EDIT::insert_characters(const char *characters)
{
    std::string accepted;
    for (const char *c = characters; *c; ++c)
        if (accepts(static_cast<uint8_t>(*c)))
            accepted.push_back(*c);
    // Held at 0 before the cast, as a negative difference would become a huge size_t. With
    // maximum_length 10 and length 8, "abcd" is cut to "ab".
    const size_t room = static_cast<size_t>(std::max(0, maximum_length - length));
    if (accepted.size() > room)
        accepted.resize(room);
    if (accepted.empty())
        return;
    if (cursor < 0 || cursor > length)
        cursor = length;
    text.insert_text(accepted.c_str(), cursor);
    length = static_cast<int16_t>(length + accepted.size());
    cursor = static_cast<int16_t>(cursor + accepted.size());
}

void WM_TEXT_EDIT::copy_selection()
{
    // A password never leaves the field in clear.
    if (!has_selection() || (edit_flags & EDIT_PASSWORD))
        return;
    const std::string selected(text.c_str() + selection_start,
                               static_cast<size_t>(selection_end - selection_start));
    copy_text_to_clipboard(selected.c_str());
}

int WM_TEXT_EDIT::changed()
{
    show(false);
    return notify_on_change ? fire_callback(this, true) : PMC_NOTHING;
}

// True when Enter handed back a code that ends the pass.
bool WM_TEXT_EDIT::character_step(int *code)
{
    const bool is_password = (edit_flags & EDIT_PASSWORD) != 0;
    bool with_ctrl = false;
    for (uint8_t character = get_key_from_buffer(&with_ctrl); character;
         character = get_key_from_buffer(&with_ctrl)) {
        if (cursor < 0)
            cursor = length;
        if (character == '\n' || character == '\r') {
            // Set only around the callback, so that the handler can tell Enter from a change of
            // the text.
            enter_pressed = true;
            *code = fire_callback(this, true);
            enter_pressed = false;
            return true;
        }
        // Ctrl as the key's event had it: a quick Ctrl+A is up again by now.
        const uint8_t lower = static_cast<uint8_t>(character | 0x20);
        // The 0x20 bit folds capitals to small letters, 'A' (65) to 'a' (97). Ctrl with a letter
        // ends in this block even when no command belongs to it, so it is not typed as text.
        if (with_ctrl && lower >= 'a' && lower <= 'z') {
            if (lower == 'c') {
                copy_selection();
            } else if (lower == 'a') {
                select_all();
            } else if (read_only) {
                // Copy and select all are tested before this, so they work in a read-only field as
                // well.
                continue;
            } else if (lower == 'x') {
                // A password is not cut at all: copy_selection() would copy nothing and the
                // deleted text would be lost.
                if (is_password || !has_selection())
                    continue;
                copy_selection();
                delete_selection();
                *code = changed();
            } else if (lower == 'v') {
                char pasted[CLIPBOARD_BUFFER_SIZE];
                if (!get_clipboard_text(pasted, CLIPBOARD_BUFFER_SIZE))
                    continue;
                delete_selection();
                insert_characters(pasted);
                *code = changed();
            } else if (lower == 'z') {
                set_text(undo_text.c_str());
                cursor = length;
                selection_start = 0;
                selection_end = length;
                if (length == 0)
                    clear_selection();
                *code = changed();
            }
            continue;
        }
        if (read_only)
            continue;
        if (character == '\b') {
            if (!delete_selection()) {
                if (cursor == 0)
                    continue;
                text.erase(cursor - 1, cursor - 1);
                --length;
                --cursor;
            }
            *code = changed();
            continue;
        }
        // Tested before the selection is deleted, so a refused character leaves the selected text
        // alone.
        if (!accepts(character)) {
            if (refusal && is_typable(character))
                show_refusal(refusal(character));
            continue;
        }
        hide_refusal();
        // A full field drops the character without a change callback; with a selection, deleting
        // it makes the room.
        if (!has_selection() && length >= maximum_length)
            continue;
        delete_selection();
        const char one[2] = {static_cast<char>(character), 0};
        insert_characters(one);
        *code = changed();
    }
    return false;
}
