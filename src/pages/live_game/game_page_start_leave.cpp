// game_page_start_leave.cpp - how the game screen begins and ends: the
// lineup checks of "Start Game", "Cancel Game", leaving a finished game,
// "Save & Leave" and handing the game to the day's real-time games.
#include "pages/live_game/game_page_start_leave.h"

#include <memory>
#include <string>

#include "app/app_state.h"
#include "engine/box_score.h"
#include "engine/commentary/crowd.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/leagues/schedule/scheduled_game_comparisons.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/game_in_progress.h"
#include "model/world/world.h"
#include "news/composers/game_news.h"
#include "news/mail/news_types.h"
#include "pages/live_game/game_page.h"
#include "engine/game_replay.h"
#include "engine/replay_recording.h"
#include "platform/folder.h"
#include "platform/text_file.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/screen_object.h"
#include "platform/platform_clock.h"
#include "ui/game/page_message_boxes.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "utilities/game_value_text.h"
#include "utilities/program_log.h"

namespace {

// Moves a game between the page and the world around it. Starting checks the lineups of human
// sides, then may set the day's other games running. Leaving either discards the game, closes it
// with its news and standings, writes it to a file, or hands it to the world's list of games in
// progress. The page owns its game until one of these paths resets or releases it, so whatever is
// reached through the game must be read or changed first. Replay saving runs over several calls,
// with the prompt and the pending file name kept on the page in between.
constexpr size_t REPLAY_NAME_LENGTH = 32;
constexpr int32_t HELP_REPLAY_SAVED = 30000090;
// The pitcher is checked on his own, so the search for missing positions begins at the catcher.
constexpr uint8_t POSITION_CATCHER = 2, POSITION_RIGHT_FIELD = 9, POSITION_DH = 10;

// An injury bars a player unless injury_dtd_injury is set. Null fails too, which lets callers pass
// the result of a lookup directly.
bool may_play(const PLAYER *player)
{
    return player && (!player->injury_is_injured || player->injury_dtd_injury);
}

// Splits a clock number into hours and minutes: 1905 gives 19 * 3600 + 5 * 60 = 68700.
int hhmm_to_seconds(int hhmm)
{
    return hhmm / 100 * 3600 + hhmm % 100 * 60;
}

void reset_real_time_ticks(WORLD *world)
{
    // One reading serves all three stamps, so they start level.
    const uint64_t now = get_tick_count_ms();
    world->real_time_last_step_ms = world->real_time_last_ticker_ms = now;
    world->real_time_last_broadcast_ms = now;
}

// The day's real-time games in the order of their local start.
void sort_by_local_time(OWNED_PTRARRAY<GAME_IN_PROGRESS> *games)
{
    games->sort([](const GAME_IN_PROGRESS *a, const GAME_IN_PROGRESS *b) -> int {
        // An entry without a game or a schedule passes null to the comparison, which takes the
        // addresses of the two pointers.
        const SCHEDULED_GAME *first = a && a->game ? a->game->scheduled_game : nullptr;
        const SCHEDULED_GAME *second = b && b->game ? b->game->scheduled_game : nullptr;
        return compare_scheduled_games_by_local_time(&first, &second, 1);
    });
}

// The box score as it stands goes with the replay, read back from its page
// line by line; without the page the replay carries none.
void fill_replay_box_score(GAME *game)
{
    constexpr int LINE_BUFFER = 10000;
    GAME_REPLAY &replay = *game->replay;
    // Cleared before the early returns, so a box score from an earlier save cannot remain in the
    // replay.
    replay.description.set("");
    DATABASE *database = app_state.database;
    if (!database || !database->box_scores_folder || !game->scheduled_game)
        return;
    // The page must be written before it is opened below, or the replay would get an older state
    // of the game or nothing.
    write_box_score(game, true);
    const std::string name = "game_box_" + std::to_string(game->scheduled_game->game_id) + ".html";
    TEXT_FILE file;
    if (!file.open(*database->box_scores_folder, TEXT_FILE_READ, false, name.c_str()))
        return;
    std::string html;
    auto line = std::make_unique<char[]>(LINE_BUFFER);
    while (file.read_line(line.get(), LINE_BUFFER)) {
        html += line.get();
        // A line longer than the buffer arrives in pieces. The line break is added after the last
        // piece, so a long line is joined again without breaks inside it.
        if (!file.line_was_cut())
            html += '\n';
    }
    file.close();
    replay.description.set(html.c_str());
}

// The name prompt of "Save Replay as...", with a message above its field
// when one is given.
WM_SCREEN_OBJECT *open_replay_prompt(PAGE_MANAGER *manager, const char *message, const char *text)
{
    auto *prompt = new ENTER_TEXT_DIALOG(current_skin, "Please enter the desired name of the file...",
                                         message, "Name:", text, REPLAY_NAME_LENGTH, 0,
                                         {"Cancel", GAME_COMMAND_REPLAY_NAME_CANCEL, 0, DIALOG_BUTTON_NEGATIVE},
                                         {"OK", GAME_COMMAND_REPLAY_NAME_OK, 0, DIALOG_BUTTON_POSITIVE},
                                         page_owner_callback);
    add_dialog_to_screen(prompt, manager->areas[AREA_LIVE_GAME].root.get(), false);
    prompt->show(true);
    return prompt;
}

}   // namespace

bool make_replay_file_name(const char *typed, std::string *file)
{
    std::string name = typed ? typed : "";
    const size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos)
        return false;
    // For two blanks, "Game 7" and one blank, first is 2 and the last kept character is at 7, so 7
    // - 2 + 1 = 6 characters remain. A name of blanks alone has already been refused, so both
    // searches find something here.
    name = name.substr(first, name.find_last_not_of(' ') - first + 1);
    if (name.size() > REPLAY_NAME_LENGTH)
        return false;
    // The ranges are spelled out, so the locale plays no part. Dots, slashes and accented letters
    // are refused, which keeps the name from forming a path.
    for (const char c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                             || c == ' ' || c == '-' || c == '_';
        if (!allowed)
            return false;
    }
    *file = name + ".rpl";
    return true;
}

// Stops at the first problem, in the order pitcher, unfit player, duplicate, missing position.
// help_id is written only together with a problem, so the caller sets it beforehand. A side
// without a team reports none.
std::string start_game_lineup_problem(const GAME &game, int side, int32_t *help_id)
{
    const TEAM *team = game.teams[side];
    if (!team)
        return "";
    const std::string name = team->get_name(false).c_str();
    if (!may_play(team->position_player[POSITION_PITCHER])) {
        *help_id = HELP_NO_STARTING_PITCHER;
        return name + " has no starting pitcher selected or one that is injured. Please select a "
                      "starting pitcher who is eligible to play!";
    }
    DATABASE *database = app_state.database;
    // Empty spots are passed over here and show up below as a missing position. An id that finds
    // no player counts as unfit and is reported as unknown.
    for (const LINEUP_SPOT &spot : team->batting_order) {
        if (spot.player_id <= 0)
            continue;
        PLAYER *player = database ? database->get_player(spot.player_id) : nullptr;
        if (!may_play(player)) {
            *help_id = HELP_INJURED_IN_LINEUP;
            return name + " has an in jured player in the lineup: "
                   + (player ? player->get_full_name().c_str() : "(unknown player)");
        }
    }
    // Each pair of spots is compared once, as j starts after i. Two empty spots share id 0 and
    // must not count as the same player.
    for (int i = 0; i < LINEUP_SPOTS; ++i)
        for (int j = i + 1; j < LINEUP_SPOTS; ++j)
            if (team->batting_order[i].player_id != 0
                && team->batting_order[i].player_id == team->batting_order[j].player_id) {
                *help_id = HELP_LISTED_TWICE;
                return name + " has a player in the lineup listed twice!";
            }
    // With the designated hitter the search covers 2 to 10, otherwise 2 to 9. If two players are
    // down for position 6 and nobody for 4, position 4 is reported, since the lowest gap is met
    // first.
    const int last = game.dh_in_use[side] ? POSITION_DH : POSITION_RIGHT_FIELD;
    for (int position = POSITION_CATCHER; position <= last; ++position) {
        bool held = false;
        for (const LINEUP_SPOT &spot : team->batting_order)
            held = held || (spot.player_id != 0 && spot.position == position);
        if (!held) {
            *help_id = HELP_POSITION_MISSING;
            return name + " has a position missing in its lineup: "
                   + get_position_name(position, true, false).c_str();
        }
    }
    return "";
}

void GAME_PAGE::open_replay_save_dialog()
{
    if (!game || !game->replay || game->replay->entries.count() == 0) {
        VOND_STRING title("Information"), text("There is nothing to save yet.");
        show_help_ok_box(0, this, title, text);
        return;
    }
    // Takes down a prompt that is still open, so replay_dialog never has to stand for two.
    close_replay_save_dialog();
    replay_dialog = open_replay_prompt(manager, nullptr, "");
}

void GAME_PAGE::close_replay_save_dialog()
{
    // The toolkit may have taken the prompt down already, so it is removed only while still on the
    // dialog stack. Clearing the pointer either way makes a second call harmless.
    if (replay_dialog && is_on_dialog_stack(replay_dialog))
        remove_dialog_from_screen(nullptr, replay_dialog, true);
    replay_dialog = nullptr;
}

// A refused name brings the prompt again with the rule, the typed text kept.
// From the prompt's "OK" the toolkit takes the prompt down on code 4; from
// the replace question it takes the question down, and the prompt is
// closed here.
int GAME_PAGE::save_replay_as(bool replace_confirmed)
{
    if (!game || !game->replay)
        return PMC_REMOVE_FROM_DIALOG_STACK;
    // After the replace question the name comes from here, not from the prompt; the first pass
    // stored it before asking.
    std::string file = pending_replay_file;
    DATABASE *database = app_state.database;
    const FOLDER *folder = database ? database->replays_folder.get() : nullptr;
    if (!replace_confirmed) {
        const char *typed = replay_dialog ? static_cast<ENTER_TEXT_DIALOG *>(replay_dialog)->get_text() : "";
        if (!make_replay_file_name(typed, &file)) {
            // The prompt comes again with the rule above its field and the
            // typed name kept for mending; the toolkit takes the old one down.
            const std::string kept = typed ? typed : "";
            replay_dialog = open_replay_prompt(
                manager, "Please enter a name made of letters, digits, blanks, '-' and '_'.", kept.c_str());
            return PMC_REMOVE_FROM_DIALOG_STACK;
        }
        // Stored before the question because the answer arrives as a new call with
        // replace_confirmed set. PMC_NOTHING leaves the prompt standing under the question, so
        // declining returns the user to the typed name.
        pending_replay_file = file;
        if (folder && folder->file_exists(file.c_str())) {
            VOND_STRING title("Save Replay"), text("A replay of that name exists. Replace it?");
            show_ok_cancel_box(this, GAME_COMMAND_REPLAY_REPLACE, title, text, -1, PAGE_BOX_CANCEL);
            return PMC_NOTHING;
        }
        replay_dialog = nullptr;   // the toolkit takes it down
    } else {
        close_replay_save_dialog();
    }
    const std::string path = folder ? folder->path() : "";
    // Must come before the save, since the box score is written into the replay that the file is
    // made from.
    fill_replay_box_score(game.get());
    if (!save_replay_file(game.get(), true, file.c_str())) {
        VOND_STRING title("Error"), text(("The replay could not be saved.\n" + path).c_str());
        show_help_ok_box(0, this, title, text);
    } else {
        VOND_STRING title("Information"), text(("File saved as:\n" + path + "/" + file).c_str());
        show_help_ok_box(HELP_REPLAY_SAVED, this, title, text);
    }
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

// Both sides are checked before the game is touched, so a refused lineup leaves it in its pregame
// state with one message shown.
int GAME_PAGE::start_live_game()
{
    if (!game || !game->pregame)
        return PMC_NOTHING;
    for (int side = 0; side < 2; ++side) {
        if (!game->human_substitutions[side])
            continue;   // the computer's lineup is its own
        int32_t help_id = 0;
        const std::string problem = start_game_lineup_problem(*game, side, &help_id);
        if (problem.empty())
            continue;
        VOND_STRING title("ATTENTION!"), text(problem.c_str());
        show_help_ok_box(help_id, this, title, text);
        return PMC_NOTHING;
    }
    start_game(game.get());
    SCHEDULED_GAME *scheduled = game->scheduled_game;
    if (app_state.local_user.simulate_world_in_background && scheduled
        && scheduled->game_type != GT_ALLSTAR) {
        // If the day's games already run, this one is merely marked as watched; starting them
        // again is left out. All-star games and games without a schedule entry never reach this
        // point.
        WORLD *world = get_loaded_world();
        if (world && world->real_time_running)
            world->watched_game = scheduled;
        else
            start_real_time_games(game.get());
    }
    return rebuild_with_view(GAME_VIEW_BROADCAST, 0);
}

int GAME_PAGE::cancel_game()
{
    if (!game || !game->pregame)
        return PMC_NOTHING;
    if (game->scheduled_game && game->scheduled_game->game_type == GT_EXHIBITION)
        game->scheduled_game->exhibition_flag_b = 1;   // done: the day no longer waits for it
    // The exhibition mark is set above because the schedule entry is reached through the game,
    // which is gone after this.
    game.reset();
    return leave_screen();
}

// Works in a fixed order: the game is marked as played, running real-time games are finished, then
// this one is closed, reported and counted in the standings. The game is dropped after that, since
// the league, teams and recap are reached through it.
int GAME_PAGE::leave_finished_game()
{
    if (!game || !game->game_over)
        return PMC_NOTHING;
    if (game->scheduled_game)
        game->scheduled_game->played = 1;
    WORLD *world = get_loaded_world();
    if (world && world->real_time_running)
        world->finish_real_time_games();
    finish_game(game.get());
    // The recap goes out as news only with both a title and a text and with recap_as_news set. Its
    // message is then linked to both clubs and the players in their game_players lists.
    if (!game->recap_text.is_empty() && !game->recap_title.is_empty() && recap_as_news) {
        if (MAIL_MESSAGE *message = send_game_recap_message(game.get())) {
            PTRARRAY players, teams;
            for (TEAM *team : game->teams) {
                if (!team)
                    continue;
                teams.add(team);
                for (int32_t i = 0; i < team->game_players.count(); ++i)
                    players.add(team->game_players.get(i));
            }
            add_player_links(message, players);
            add_team_links(message, teams);
        }
    }
    if (game->league)
        game->league->compute_standings();
    game.reset();
    if (world)
        reset_real_time_ticks(world);
    return leave_screen();
}

// With other games in progress the game joins them in memory; otherwise it is written to a file. A
// game that has not started is left alone.
int GAME_PAGE::save_and_leave()
{
    if (!game || game->pregame)
        return PMC_NOTHING;
    WORLD *world = get_loaded_world();
    if (!world || world->games_in_progress.count() == 0) {
        // Only a whole file lets the game go; a failed write keeps it open.
        if (!game->save_game_file()) {
            add_to_log_file("game_page", "the game file could not be written", true);
            VOND_STRING title("Save & Leave"), text("The game could not be saved. It is still open.");
            show_help_ok_box(0, this, title, text);
            return PMC_NOTHING;
        }
        stop_all_game_sounds();
        game.reset();
    } else {
        stop_all_game_sounds();
        // The page gives up ownership here, so the bare pointer must reach the GAME_IN_PROGRESS
        // entry below. Any return put in between would leak the game.
        GAME *handed = game.release();
        handed->auto_decide = 1;   // the computer plays both sides on from here
        SCHEDULED_GAME *scheduled = handed->scheduled_game;
        world->games_in_progress.add(std::make_unique<GAME_IN_PROGRESS>(handed));
        sort_by_local_time(&world->games_in_progress);
        world->watched_game = nullptr;
        // Sets the world's clock to the moment this game has reached: a 1905 start with 1200
        // seconds played gives 68700 + 1200 = 69900. Without a schedule entry it counts from 0.
        world->real_time_clock = handed->elapsed_seconds
                                 + (scheduled ? hhmm_to_seconds(scheduled->get_start_time_in_zone(0.0f)) : 0);
        reset_real_time_ticks(world);
    }
    // The code from leave_screen is dropped, unlike in the other ways out; the pages are marked
    // for recreation instead.
    leave_screen();
    manager->mark_all_pages_for_recreation();
    return PMC_NOTHING;
}

// Hands a running game back to real-time games that are already going, and does nothing before the
// start, after the end or when they are not running.
int GAME_PAGE::leave_to_real_time()
{
    WORLD *world = get_loaded_world();
    if (!game || game->pregame || game->game_over || !world || !world->real_time_running)
        return PMC_NOTHING;
    stop_all_game_sounds();
    GAME *handed = game.release();
    handed->auto_decide = 1;
    // The clock is taken from the game's own start_seconds. It is read before the game goes into
    // the list, while the pointer is still in hand.
    world->real_time_clock = handed->start_seconds + handed->elapsed_seconds;
    reset_real_time_ticks(world);
    world->watched_game = nullptr;
    world->games_in_progress.add(std::make_unique<GAME_IN_PROGRESS>(handed));
    // The sort follows the add, so the new entry takes its place by local start time.
    sort_by_local_time(&world->games_in_progress);
    return leave_screen();
}
