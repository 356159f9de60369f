// replay_page_commands.cpp - what the replay page's buttons, lists, keys
// and dialogs do: start a play, move to another, switch tabs, leave, save
// the replay under a new name and keep the game-screen preferences.
#include "pages/live_game/replay_page.h"

#include <memory>
#include <string>

#include "app/app_state.h"
#include "app/dialog_help.h"
#include "engine/commentary/game_sound.h"
#include "engine/game_replay.h"
#include "engine/replay_recording.h"
#include "model/world/database.h"
#include "pages/live_game/game_page_start_leave.h"
#include "pages/live_game/views/options_view.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

constexpr int REPLAY_NAME_LIMIT = 32;
// The count includes one place for a closing zero, so at most 9999 characters of a line are kept
// and the rest of a longer line is dropped.
constexpr int32_t REPLAY_BOX_SCORE_LINE_LIMIT = 10000;

// The box score file's text, at most a line buffer's worth per line; empty
// when it cannot be read.
std::string read_box_score_text(const FOLDER &folder, const std::string &name)
{
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, name.c_str(), DATA_FILE_READ, 0);
    if (!file)
        return "";
    // A negative size counts as 0, and an empty buffer skips the read altogether.
    std::string text(static_cast<size_t>(std::max<int32_t>(file->size(), 0)), '\0');
    const int32_t read = text.empty() ? 0 : file->read(text.data(), static_cast<int32_t>(text.size()));
    close_data_file(file);
    // The buffer was filled with zero bytes for the whole file size. Cutting it to the count
    // really read keeps an unread tail out of the text, and a negative count leaves it empty.
    text.resize(static_cast<size_t>(std::max<int32_t>(read, 0)));
    std::string kept;
    size_t start = 0;
    // Every line gets a newline, even a last one that had none in the file: "a\nb" comes back as
    // "a\nb\n".
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const size_t length = std::min<size_t>(end - start, REPLAY_BOX_SCORE_LINE_LIMIT - 1);
        kept.append(text, start, length);
        kept.push_back('\n');
        // The next line starts after the newline found, not after the part copied, so the dropped
        // rest of a long line does not turn up as a line of its own. On the last line this passes
        // the end and stops the loop.
        start = end + 1;
    }
    return kept;
}

}   // namespace

int REPLAY_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    return handle_page(source, command, extra);
}

// The order of the tests matters. The continue prompt and the pause option are taken first, so
// they work while a play is running; everything below them waits until the play is over. What no
// case claims ends in apply_option, which ignores commands it does not know.
int REPLAY_PAGE::handle_page(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    LOCAL_USER &user = app_state.local_user;
    if (command == REPLAY_COMMAND_CONTINUE_PROMPT) {
        end_play_display();
        return PMC_NOTHING;
    }
    if (command == REPLAY_COMMAND_PAUSE_AFTER_PLAY) {
        // A check box dictates the new value; a command from any other source has no state to
        // read, so it flips the option.
        if (auto *box = dynamic_cast<WM_CHECK_BOX *>(source))
            user.pause_after_each_play = box->is_checked();
        else
            user.pause_after_each_play = !user.pause_after_each_play;
        return PMC_NOTHING;
    }
    // The replay is null once switch_tab or leave_replay has given it up. The handlers below use
    // it without a test of their own, so they rely on this one.
    if (playing_play || !replay)
        return PMC_NOTHING;
    // The tabs' item ids are the REPLAY_VIEW values, so the selected id serves directly as the new
    // page's view mode.
    if (frame && source == frame && command == 0)   // a tab of the frame
        return switch_tab(frame->get_selected_item_id());
    (void)extra;
    switch (command) {
    case REPLAY_COMMAND_SAVE:
        open_save_dialog();
        return PMC_NOTHING;
    case REPLAY_COMMAND_SAVE_NAME_OK:
        return save_as(false);
    case REPLAY_COMMAND_SAVE_REPLACE:
        return save_as(true);
    case REPLAY_COMMAND_SAVE_NAME_CANCEL:
        save_dialog = nullptr;   // the toolkit takes it down
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case PAGE_BOX_OK:
    case PAGE_BOX_CANCEL:
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case REPLAY_COMMAND_AT_BAT:
        return start_play();
    case REPLAY_COMMAND_HALF_INNING:
    case REPLAY_COMMAND_INNING:
    case REPLAY_COMMAND_LAST_PLAY:
        return move_to_next(command);
    case REPLAY_COMMAND_LEAVE:
        return leave_replay();
    default:
        break;
    }
    // 83 asks for the 3rd inning. The ends of the range, 80 and 90, are let through as innings 0
    // and 10.
    if (command >= REPLAY_COMMAND_JUMP_TO_INNING && command <= REPLAY_COMMAND_JUMP_TO_INNING + 10)
        return jump_to_inning(static_cast<int>(command - REPLAY_COMMAND_JUMP_TO_INNING));
    if (is_help_topic_code(command)) {
        show_help_page(static_cast<int32_t>(command));
        return PMC_NOTHING;
    }
    return apply_option(source, command);
}

// Only prepares the play; the replay loop shows its lines. Setting playing_play makes handle_page
// turn most commands away, and line_index -1 stands before the first line. A finished replay
// starts nothing until a move or a jump clears replay_finished.
int REPLAY_PAGE::start_play()
{
    if (!current_play || replay_finished)
        return PMC_NOTHING;
    crowd_level = current_play->crowd_excitement;
    refresh_scoreboard();
    update_advance_buttons(true);
    playing_play = 1;
    line_index = -1;
    last_line_tick = 0;
    return PMC_REBUILD_PAGE;
}

// Walks forward to the first play whose batting side or inning differs from the current play's.
// With innings 1, 1, 2, 2 and play 0 current, "Inning" stops at play 2. REPLAY_COMMAND_LAST_PLAY
// meets neither test, so it runs through to the end. Needs a current play.
int REPLAY_PAGE::move_to_next(intptr_t command)
{
    const int remembered = command == REPLAY_COMMAND_HALF_INNING ? current_play->batting_side : current_play->inning;
    const int32_t count = replay->entries.count();
    int32_t index = play_index;
    while (++index < count) {
        const GAME_REPLAY_ENTRY *play = replay->entries.get(index);
        if (command == REPLAY_COMMAND_HALF_INNING && play->batting_side != remembered)
            break;
        if (command == REPLAY_COMMAND_INNING && play->inning != remembered)
            break;
    }
    // Running off the end means there is no later half or inning, and the last play is taken
    // instead.
    take_play(index < count ? index : count - 1);
    // Without this, start_play would refuse the play just chosen after the replay had reached its
    // end.
    replay_finished = 0;
    return PMC_REBUILD_PAGE;
}

int REPLAY_PAGE::jump_to_inning(int inning)
{
    // The search starts at the second play, so a jump never lands on the first.
    const int32_t count = replay->entries.count();
    int32_t index = 0;
    // Stops at the first play of the inning asked for or of a later one: with innings 1, 1, 2, 4 a
    // jump to 3 lands on play 3, in the 4th. The search begins anew each time, so it can go
    // backwards as well.
    while (++index < count && replay->entries.get(index)->inning < inning) {
    }
    take_play(index < count ? index : count - 1);
    replay_finished = 0;
    return PMC_REBUILD_PAGE;
}

int REPLAY_PAGE::leave_replay()
{
    if (GAME_SOUND *sound = game_sound())
        sound->stop_all();
    close_save_dialog();
    replay.reset();
    // The play belonged to the replay just freed, so the pointer must not outlive it.
    current_play = nullptr;
    // The options chosen here are the live screen's too.
    if (app_state.is_local_user_loaded && !app_state.local_user.save())
        add_to_log_file("replay_page", "user.dat could not be written", true);
    manager->areas[AREA_LIVE_GAME].root->hide(false, true);
    for (int k : {AREA_TOP_BAR, AREA_CONTENT})
        manager->areas[k].root->show(false);
    // A toolbar the user has collapsed stays hidden; the other two areas always come back.
    if (app_state.local_user.toolbar_collapsed)
        manager->areas[AREA_BOTTOM_BAR].root->hide(true, true);
    else
        manager->areas[AREA_BOTTOM_BAR].root->show(false);
    return PMC_REBUILD_ALL_PAGES;
}

// handle_page comes here only between plays, so the play index is all the position the new page
// needs. Moving the replay leaves this page's pointer null, which makes handle_page ignore further
// commands other than the two it takes first.
int REPLAY_PAGE::switch_tab(int32_t mode)
{
    close_save_dialog();
    // The new page takes the replay; this one is deleted at the install.
    new REPLAY_PAGE(manager, std::move(replay), play_index, mode);
    current_play = nullptr;
    return PMC_INSTALL_PAGES;
}

void REPLAY_PAGE::open_save_dialog()
{
    // An earlier prompt is closed first, because save_dialog can keep track of only one.
    close_save_dialog();
    save_dialog = new ENTER_TEXT_DIALOG(current_skin, "Please enter the desired name of the file...", nullptr,
                                        "Name:", "", REPLAY_NAME_LIMIT, 0,
                                        {"Cancel", REPLAY_COMMAND_SAVE_NAME_CANCEL, 0, DIALOG_BUTTON_NEGATIVE},
                                        {"OK", REPLAY_COMMAND_SAVE_NAME_OK, 0, DIALOG_BUTTON_POSITIVE},
                                        page_owner_callback);
    add_dialog_to_screen(save_dialog, manager->areas[AREA_LIVE_GAME].root.get(), false);
    save_dialog->show(true);
}

void REPLAY_PAGE::close_save_dialog()
{
    // The stack is asked first because the toolkit may already have taken the dialog down. The
    // pointer is cleared in either case, so a second call does nothing.
    if (save_dialog && is_on_dialog_stack(save_dialog))
        remove_dialog_from_screen(nullptr, save_dialog, true);
    save_dialog = nullptr;
}

void REPLAY_PAGE::attach_box_score()
{
    const DATABASE *database = app_state.database;
    // Text already in the replay is kept, and without a database or its box score folder nothing
    // is added.
    if (!replay->description.is_empty() || !database || !database->box_scores_folder)
        return;
    // Game 57 gives "game_box_57.html". If the file cannot be read the description stays empty,
    // and the next save tries again.
    const std::string name = "game_box_" + std::to_string(replay->game_id) + ".html";
    replay->description.set(read_box_score_text(*database->box_scores_folder, name).c_str());
}

// As the live screen's save: a refused name keeps the prompt open for a
// mend, a taken one asks before it is replaced, and a failed write says so
// with the replay still loaded.
int REPLAY_PAGE::save_as(bool replace_confirmed)
{
    std::string file = pending_file;
    const DATABASE *database = app_state.database;
    const FOLDER *folder = database ? database->replays_folder.get() : nullptr;
    if (!replace_confirmed) {
        const char *typed = save_dialog ? static_cast<ENTER_TEXT_DIALOG *>(save_dialog)->get_text() : "";
        if (!make_replay_file_name(typed, &file)) {
            VOND_STRING title("Information"),
                text("Please enter a name made of letters, digits, blanks, '-' and '_'.");
            show_replay_help_ok_box(0, this, title, text);
            return PMC_NOTHING;
        }
        // Kept before the question is asked, because the confirmed call takes the name from here
        // and not from the prompt.
        pending_file = file;
        if (folder && folder->file_exists(file.c_str())) {
            VOND_STRING title("Save Replay"), text("A replay of that name exists. Replace it?");
            show_ok_cancel_box(this, REPLAY_COMMAND_SAVE_REPLACE, title, text, -1, PAGE_BOX_CANCEL);
            return PMC_NOTHING;
        }
        save_dialog = nullptr;   // the toolkit takes it down
    } else {
        // The command now comes from the question, so the name prompt beneath it has to be closed
        // by hand. In the branch above, the prompt itself sent the command and the returned code
        // removes it.
        close_save_dialog();
    }
    manager->close_auto_close_dialogs();
    // Has to come before the write for the box score to be part of the saved file.
    attach_box_score();
    if (!save_replay(*replay, true, file.c_str())) {
        VOND_STRING title("Error"), text("The replay could not be saved.");
        show_replay_help_ok_box(0, this, title, text);
    } else {
        const std::string path = folder ? std::string(folder->path()) + "/" + file : file;
        VOND_STRING title("Information"), text(("File saved as:\n" + path).c_str());
        show_replay_help_ok_box(HELP_REPLAY_SAVED_AS, this, title, text);
    }
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

int REPLAY_PAGE::apply_option(WM_SCREEN_OBJECT *source, intptr_t command)
{
    LOCAL_USER &user = app_state.local_user;
    // Only a list box supplies a value; from any other source it stays 0, which the on/off options
    // take as off. The changes are made to the user in memory, and leave_replay writes them out.
    intptr_t value = 0;
    if (auto *list = dynamic_cast<WM_LIST_BOX *>(source))
        value = list->get_selected_value();
    const uint8_t on = value == 1 ? 1 : 0;
    switch (command) {
    case GAME_OPTION_PBP_SPEED:
        user.pbp_speed = static_cast<int32_t>(value);
        // The delay entry exists only for the custom speed, so a new speed can change which rows
        // the options view needs.
        mark_area_changed();
        break;
    case GAME_OPTION_DELAY_MODE:
        user.pbp_delay_per_character = static_cast<int32_t>(value);
        mark_area_changed();
        break;
    case GAME_OPTION_DELAY_MS:
        if (auto *edit = dynamic_cast<WM_TEXT_EDIT *>(source))
            user.pbp_delay_ms = read_delay_text(edit->get_text());
        break;
    case GAME_OPTION_PLAYER_PHOTOS:
        user.show_player_photos = on;
        break;
    case GAME_OPTION_FIELD_HEADER:
        user.show_field_header = on;
        break;
    case GAME_OPTION_PBP_BOX:
        user.big_pbp_box = on;
        // The big box covers the field, so the ball animation goes off with it. Going back to the
        // normal box does not turn it on again.
        if (on)
            user.ball_animation = 0;
        mark_area_changed();
        break;
    case REPLAY_OPTION_GAME_SOUND:
        user.game_sound = on;
        if (GAME_SOUND *sound = game_sound()) {
            if (on) {
                sound->play_sound(1, replay->crowd_base, true);
                // Sound 2 is given 20 less than sound 1: a crowd_base of 60 passes 60 and 40.
                sound->play_sound(2, round_to_int(replay->crowd_base - 20.0), true);
            } else {
                sound->stop_all();
            }
        }
        mark_area_changed();
        break;
    case GAME_OPTION_BALL_ANIMATION:
        user.ball_animation = on;
        break;
    default:
        break;
    }
    return PMC_NOTHING;
}
