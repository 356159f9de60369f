// game_page.cpp - the game page's life: construction, the hand-over of the
// game on every rebuild, leaving the screen, and the commands and keys the
// page answers itself.
#include "pages/live_game/game_page.h"
#include "pages/live_game/substitutions_drop.h"

#include <utility>

#include "app/app_state.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/human_manager.h"
#include "model/world/database.h"
#include "pages/live_game/game_controls.h"
#include "pages/live_game/game_page_commands.h"
#include "pages/live_game/player_views.h"
#include "pages/live_game/strategy_menus.h"
#include "pages/live_game/views/options_view.h"
#include "pages/live_game/views/out_of_town_scores.h"
#include "platform/input.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/text_edit.h"
#include "ui/game/text_box_base.h"
#include "utilities/program_log.h"

namespace {

// Runs a game page from construction to leaving and turns the commands and keys that reach it into
// page manager codes. A change of view goes through rebuild_with_view, which constructs a second
// page, moves the game and the state that must last into it and installs it. On each build
// create_page clears the widget pointers first, then builds a profile or game mode depending on
// player_id. The two function pointers here are shared by all pages, so they hold whatever was
// installed last, whichever page is on screen.
SPEECH_VOICE_MAKER voice_maker = nullptr;
GAME_PAGE_HELP_OPENER help_opener = nullptr;

void open_help(const char *help_page, int32_t topic)
{
    if (help_opener)
        help_opener(help_page, topic);
}

}   // namespace

void GAME_DELETER::operator()(GAME *game) const
{
    delete_game_and_options(game);
}

std::unique_ptr<SPEECH_VOICE> create_game_page_voice()
{
    // The record exists before its holder is filled, so a failed creation still runs the
    // destructor, and release_speech_voice receives that holder too.
    auto voice = std::make_unique<SPEECH_VOICE>();
    if (!create_speech_voice(&voice->holder))
        return nullptr;   // no voice: the game goes on silently
    return voice;
}

void set_speech_voice_maker(SPEECH_VOICE_MAKER maker)
{
    voice_maker = maker;
}

SPEECH_VOICE_MAKER speech_voice_maker()
{
    return voice_maker;
}

void set_game_page_help_opener(GAME_PAGE_HELP_OPENER opener)
{
    help_opener = opener;
}

GAME_PAGE_HELP_OPENER game_page_help_opener()
{
    return help_opener;
}

GAME_PAGE::GAME_PAGE(PAGE_MANAGER *page_manager, int32_t view, int32_t player)
    : WM_PAGE_BASE(page_manager, AREA_LIVE_GAME, 0), player_id(player), view_id(view)
{
    pbp_style.copy_from(*get_style_set(nullptr, "PBP_TEXT"));
    if (player_id != 0)
        load_player_picture();
    // This runs for each new page, which is why rebuild_with_view copies the choices before it
    // constructs one.
    reset_player_view_filters();
    // The voice is not handed over by rebuild_with_view, so each page makes its own. The pointer
    // stays null with the option off or when the maker fails, and users of speech must allow for
    // that.
    if (app_state.config.is_on("enable_text_to_speech"))
        speech = voice_maker ? voice_maker() : create_game_page_voice();
}

GAME_PAGE::~GAME_PAGE()
{
    // The prompt is on the dialog stack rather than among the page's own widgets, so it has to be
    // closed separately.
    close_replay_save_dialog();
}

void GAME_PAGE::create(PAGE_MANAGER *)
{
    create_page();
}

// Pointers are only nulled here, never deleted, because the widget tree owns what they point to. A
// new widget member needs a line here, or it dangles after the next build.
void GAME_PAGE::forget_widgets()
{
    field_overlay = field_area = controls_panel = nullptr;
    continue_button = mode_button = replay_button = nullptr;
    // The loop variable is a reference to the pointer; a plain pointer would null a copy and leave
    // the array unchanged.
    for (WM_SCREEN_OBJECT *&cell : scoreboard_cells)
        cell = nullptr;
    for (WM_BUTTON *&button : command_buttons)
        button = nullptr;
    for (WM_BUTTON *&button : quick_play_buttons)
        button = nullptr;
    pbp_grid = nullptr;
    pbp_panel = pitch_sequence_panel = small_field_box = nullptr;
    ball_marker = nullptr;
    for (int i = 0; i < MARKERS; ++i)
        marker_pictures[i] = marker_texts[i] = nullptr;
    for (WM_SCRIPT *&label : distance_labels)
        label = nullptr;
    infield_menu = outfield_menu = nullptr;
    defense_label = nullptr;
    for (int i = 0; i < LINEUP_ROWS; ++i) {
        lineup_position_cells[i] = nullptr;
        lineup_player_buttons[i] = nullptr;
    }
    scores_panel = nullptr;
    // The refresh timer and request go with the panel just forgotten, so a new panel starts with
    // neither.
    scores_refresh_time = 0;
    scores_refresh_requested = 0;
    frame = nullptr;
    for (WM_MENU *&menu : view_menus)
        menu = nullptr;
    message_list = message_panel = nullptr;
    recap_headline_edit = recap_text_box = nullptr;
}

void GAME_PAGE::create_page()
{
    // This must precede the builders: some refill a panel in place when its pointer is set, and a
    // stale pointer would send them to a widget of the previous build.
    forget_widgets();
    if (player_id != 0)
        create_player_profile();
    else
        create_game_mode();
}

// Once this returns, the page's own game is null, so callers pass the code straight on and do not
// touch the game again.
int GAME_PAGE::rebuild_with_view(int32_t view, int32_t player)
{
    // The copy is taken before the constructor below resets the filters.
    const PLAYER_VIEW_SETTINGS choices = player_view_settings();
    auto *next = new GAME_PAGE(manager, view, player);
    // Going from player 57 to another tab of 57 keeps the choices. Going from 57 to 58, or to game
    // mode (0), starts with the reset filters and selected_message 0.
    if (player != 0 && player == player_id) {
        // Another tab of the same profile: the views' choices and the chosen
        // message stay, as on one page built again.
        player_view_settings() = choices;
        next->selected_message = selected_message;
        next->message_filter = message_filter;
    }
    // Moving leaves exactly one owner, so deleting this page does not delete the running game.
    next->game = std::move(game);
    next->one_pitch_mode = one_pitch_mode;
    next->mound_visit_used[0] = mound_visit_used[0];
    next->mound_visit_used[1] = mound_visit_used[1];
    next->end_handled = end_handled;
    next->install(0);   // the manager owns it; this page goes at the install
    return PMC_INSTALL_PAGES;
}

// A failed write of the user's record is only logged; leaving goes on regardless.
int GAME_PAGE::leave_screen()
{
    // The game's settings and defaults outlive the screen; only a run that
    // read the user's record writes it.
    if (app_state.is_local_user_loaded && !app_state.local_user.save())
        add_to_log_file("game_page", "user.dat could not be written", true);
    manager->areas[AREA_LIVE_GAME].root->hide(false, true);
    for (int k : {AREA_TOP_BAR, AREA_CONTENT})
        manager->areas[k].root->show(false);
    // A toolbar the user has collapsed stays hidden on return.
    if (!app_state.local_user.toolbar_collapsed)
        manager->areas[AREA_BOTTOM_BAR].root->show(false);
    return PMC_REBUILD_ALL_PAGES;
}

// The stages run in order and the first to claim a command ends the call. What none claims goes to
// handle_callback, which gets the source and extra word but not the command; a position list for
// slot 3, for instance, is told by its extra word 103.
int GAME_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    if (frame && source == frame && command == 0) {   // a tab click; the frame's own click carries 5
        // The place in the play's lines is not handed to a new page, so a tab click now would lose
        // it. The frame is tested before handle_game_page_command and therefore needs its own
        // check.
        if (showing_play_lines)
            return PMC_NOTHING;
        return rebuild_with_view(frame->get_selected_item_id(), player_id);
    }
    // The game's orders and the help ids (game_page_commands.cpp); while a
    // play's lines show, the rest of the commands are dropped there.
    if (int code = PMC_NOTHING; handle_game_page_command(*this, source, command, extra, &code))
        return code;
    if (command == GAME_COMMAND_CONFIRM_SUBSTITUTION || command == GAME_COMMAND_CONFIRM_SUBSTITUTIONS_BOX)
        return handle_substitution_command(this, source, command);
    if (int code = 0; player_id > 0 && handle_profile_command(command, extra, &code))
        return code;
    LOCAL_USER &user = app_state.local_user;
    if (player_id == 0 && is_game_option_command(command)) {
        // A list gives its selected value and a text field its parsed delay; any other source
        // leaves 0.
        intptr_t value = 0;
        if (auto *list = dynamic_cast<WM_LIST_BOX *>(source))
            value = list->get_selected_value();
        else if (auto *edit = dynamic_cast<WM_TEXT_EDIT *>(source))
            value = read_delay_text(edit->get_text());
        return apply_game_option(*this, command, static_cast<int>(extra), value);
    }
    switch (command) {
    case PAGE_BOX_OK:
        return PMC_REMOVE_FROM_DIALOG_STACK;   // the page's own message boxes
    case GAME_COMMAND_RETURN:
        // Player 0 selects game mode. The view comes from the application state because the page
        // that showed it has been replaced by the profile.
        return rebuild_with_view(app_state.last_game_view, 0);
    case GAME_COMMAND_OPEN_PLAYER:
        if (showing_play_lines || extra == 0)
            return PMC_NOTHING;
        // With a player set, view ids are the profile's own, so the constant serves only as view 1
        // here.
        return rebuild_with_view(GAME_VIEW_WEBCAST, static_cast<int32_t>(extra));
    case GAME_COMMAND_START:
        return start_live_game();
    case GAME_COMMAND_CANCEL:
        return cancel_game();
    case GAME_COMMAND_LEAVE:
        return leave_finished_game();
    case GAME_COMMAND_SAVE_AND_LEAVE:
        return save_and_leave();
    case GAME_COMMAND_LEAVE_REAL_TIME:
        return leave_to_real_time();
    case GAME_COMMAND_SAVE_REPLAY:
        open_replay_save_dialog();
        return PMC_NOTHING;
    case GAME_COMMAND_REPLAY_NAME_OK:
        return save_replay_as(false);
    case GAME_COMMAND_REPLAY_REPLACE:
        return save_replay_as(true);
    case GAME_COMMAND_REPLAY_NAME_CANCEL:
        replay_dialog = nullptr;   // the toolkit takes it down
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case GAME_COMMAND_RECAP_TEXT:
        // The text goes straight into the game, so it moves along with it to the next page.
        if (auto *box = dynamic_cast<TEXT_BOX_BASE *>(source); game && box)
            game->recap_text.set(box->get_text());
        return PMC_NOTHING;
    case GAME_COMMAND_RECAP_HEADLINE:
        if (auto *edit = dynamic_cast<WM_TEXT_EDIT *>(source); game && edit)
            game->recap_title.set(edit->get_text());
        return PMC_NOTHING;
    case GAME_COMMAND_RECAP_AS_NEWS:
        // A check box dictates the state, while any other source flips it; as the flag starts at
        // 1, the first flip gives 0.
        if (auto *box = dynamic_cast<WM_CHECK_BOX *>(source))
            recap_as_news = box->is_checked();
        else
            recap_as_news = !recap_as_news;
        return PMC_NOTHING;
    case GAME_COMMAND_AT_BAT:
    case GAME_COMMAND_CONTINUE:
    case GAME_COMMAND_CONTINUE_PROMPT:
        return handle_live_command(command);
    case GAME_COMMAND_PAUSE_AFTER_PLAY:
        if (auto *box = dynamic_cast<WM_CHECK_BOX *>(source))
            user.pause_after_each_play = box->is_checked();
        else
            user.pause_after_each_play = !user.pause_after_each_play;
        return PMC_NOTHING;
    case GAME_COMMAND_WIDGET_MINIMISE:
    case GAME_COMMAND_WIDGET_MAXIMISE:
    case GAME_COMMAND_WIDGET_CLOSE:
        return handle_widget_command(command, extra);
    case GAME_COMMAND_SCORES_PREVIOUS:
    case GAME_COMMAND_SCORES_PAUSE:
    case GAME_COMMAND_SCORES_NEXT:
        return apply_scores_command(*this, command);
    case GAME_COMMAND_SCOUT_AGENCY:
        user.ratings_scout = -1;
        return PMC_REBUILD_PAGE;
    default:
        break;
    }
    // Both bounds are exclusive: 2000017 selects scout 17, and 2000000 itself is no scout. The
    // agency's -1 can therefore never come from this range.
    if (command > GAME_COMMAND_SCOUT_FIRST && command < GAME_COMMAND_SCOUT_ASSIGN) {
        user.ratings_scout = static_cast<int32_t>(command - GAME_COMMAND_SCOUT_FIRST);
        return PMC_REBUILD_PAGE;
    }
    return handle_callback(source, extra);
}

int GAME_PAGE::take_keys()
{
    if (get_dialog_count() > 0 || last_key != VK_F1)
        return PMC_NOTHING;
    // The key is consumed so that one press opens help once. With a dialog open, or for another
    // key, last_key is left as it was.
    last_key = -1;
    if (game && game->game_over && recap_editing)
        open_help("recaps", 0);
    else
        open_help("live_game", view_id);
    return PMC_NOTHING;
}

GAME_PAGE *current_game_page(PAGE_MANAGER *manager)
{
    // The count is checked before the area is indexed. Visibility matters because leave_screen
    // hides the area without removing its page, and the cast below yields null for a page of
    // another type.
    if (!manager || manager->area_count <= AREA_LIVE_GAME
        || !manager->areas[AREA_LIVE_GAME].root->visible)
        return nullptr;
    return dynamic_cast<GAME_PAGE *>(area_page(manager, AREA_LIVE_GAME));
}
