// walk_steps.cpp - the walk's steps, each ending in its picture.
#include "walk_steps.h"

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <string>

#include "app/app_state.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "pages/league/league_schedule_page.h"
#include "support/screen_tree_report.h"
#include "ui/toolkit/page_ids.h"
#include "walk_driver.h"

namespace {

// Each step returns false when it failed; it has reported why by then.
bool start_screen(WALK_DRIVER *walk)
{
    // A first start greets the player, then asks about the usage data.
    if (!walk->wait_for({"DIALOG_BUTTON", "Continue"})) {
        walk->fail("getting_started", "the Getting Started dialog never showed");
        return false;
    }
    walk->must_show("DIALOG_BUTTON", "Continue");
    walk->must_show("", "Getting Started");
    walk->shot("getting_started");
    walk->click({"DIALOG_BUTTON", "Continue"});
    if (!walk->click({"DIALOG_BUTTON_NEGATIVE_ACTION", "No, thanks"})) {
        walk->fail("start_screen", "the usage question never showed");
        return false;
    }
    if (!walk->frames_until([&] { return !walk->has_dialog(); }, std::chrono::seconds(30))) {
        walk->fail("start_screen", "a dialog stays over the start screen");
        return false;
    }
    walk->must_show("ENTRY_SCREEN_CUSTOM_BUTTON", "Custom League");
    walk->must_show("ENTRY_SCREEN_LOAD_BUTTON", "Load Game");
    walk->must_show("ENTRY_SCREEN_MLB_BUTTON", "Major League Quick Start");
    walk->shot("start_screen");
    return true;
}

// The team the fan manages, as the wizard's menu named it.
std::string chosen_team;

// A name as one word of a picture's file name.
std::string file_word(const std::string &text)
{
    std::string word;
    for (const char c : text)
        word += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c)) : '_';
    return word;
}

// The first of the captions shown, or "".
std::string first_shown(WALK_DRIVER *walk, std::initializer_list<const char *> captions)
{
    for (const char *caption : captions)
        if (walk->find({"", caption}))
            return caption;
    return "";
}

// The wizard's team menu: the major league's entry opens its teams to the
// right; the first of them is the fan's team.
bool choose_major_league_team(WALK_DRIVER *walk)
{
    walk->click({"DIALOG_MENU_BUTTON", "Start Unemployed"});
    WM_SCREEN_OBJECT *league = walk->wait_for({"", "Major American League (ML)"}, std::chrono::seconds(30));
    if (!league) {
        walk->fail("wizard_team_menu", "the team menu lists no major league");
        return false;
    }
    walk->move_to(middle_x(league), middle_y(league));
    WM_SCREEN_OBJECT *team = nullptr;
    walk->frames_until([&] {
        for (WM_SCREEN_OBJECT *object : walk->reachable_objects())
            if (object->skin_name.rfind("DIALOG_MENU_ITEM", 0) == 0 && object->x >= league->x + league->width - 4
                && !shown_text(*object).empty()) {
                team = object;
                return true;
            }
        return false;
    }, std::chrono::seconds(30));
    if (!team) {
        walk->fail("wizard_team_menu", "the major league's entry opens no teams");
        return false;
    }
    chosen_team = shown_text(*team);
    walk->must_show("", "Major American League (ML)");
    walk->must_show(team->skin_name, chosen_team);
    walk->shot("wizard_team_menu");
    walk->click_at(middle_x(team), middle_y(team));
    // The menu button names the team by its city.
    WM_SCREEN_OBJECT *button = walk->find({"DIALOG_MENU_BUTTON", ""});
    const std::string shown = button ? shown_text(*button) : "";
    if (shown.empty() || shown == "Start Unemployed" || chosen_team.rfind(shown, 0) != 0) {
        walk->fail("wizard_manager_of_" + file_word(chosen_team), "the team menu shows \"" + shown + "\"");
        return false;
    }
    walk->must_show("DIALOG_MENU_BUTTON", shown);
    walk->shot("wizard_manager_of_" + file_word(chosen_team));
    return true;
}

bool new_game_major_league(WALK_DRIVER *walk)
{
    const char *step = "wizard_standard_league";
    if (!walk->click({"ENTRY_SCREEN_CUSTOM_BUTTON", "Custom League"})) {
        walk->fail(step, "Custom League could not be clicked");
        return false;
    }
    // The new-game page opens the league creation wizard over itself.
    if (!walk->click({"SELECT_MAJOR_LEAGUE_BUTTON", "Standard League"})) {
        walk->fail(step, "the wizard's Standard League never showed (page " + std::to_string(walk->content_page_id())
                             + ")");
        return false;
    }
    walk->shot(step);
    if (!walk->click({"DIALOG_BUTTON", "Major American League (*"})) {
        walk->fail("wizard_major_american_league", "the wizard offers no Major American League");
        return false;
    }
    walk->shot("wizard_major_american_league");
    for (int next = 0; next < 8 && walk->find({"FULLSCREEN_DIALOG_TITLE", ""}); ++next) {
        if (walk->find({"DIALOG_MENU_BUTTON", "Start Unemployed"})) {
            if (!choose_major_league_team(walk))
                return false;
            continue;
        }
        const std::string caption = first_shown(walk, {"START GAME", "Next Step"});
        if (caption.empty() || !walk->click({"", caption})) {
            walk->fail("wizard_step_" + std::to_string(next), "no way on in the wizard");
            return false;
        }
        walk->shot("wizard_step_" + std::to_string(next));
    }
    return true;
}

// The new league's first event: its inaugural draft, announced in an
// "Attention!" box and completed from the draft board's Auto-Draft menu.
bool inaugural_draft(WALK_DRIVER *walk)
{
    if (!walk->wait_for({"", "Attention!"}, std::chrono::minutes(5))) {
        walk->fail("inaugural_draft_notice", "the new league never announced its draft");
        return false;
    }
    walk->must_show("", "Attention!");
    walk->must_show("", "CONTINUE DRAFT");
    walk->shot("inaugural_draft_notice");
    walk->close_box({"", "OK"});
    if (!walk->click({"", "CONTINUE DRAFT"})) {
        walk->fail("draft_board", "the draft page has no Continue Draft");
        return false;
    }
    if (!walk->click({"", "AUTO-DRAFT"})) {
        walk->fail("draft_board", "the draft board has no Auto-Draft menu");
        return false;
    }
    walk->must_show("", "Complete Draft");
    walk->shot("draft_board_auto_draft");
    walk->click({"", "Complete Draft"});
    walk->click({"DIALOG_BUTTON_POSITIVE_ACTION", "OK"});
    // Six thousand picks: the draft ends in a box or on another page.
    const int32_t draft_page = walk->content_page_id();
    walk->frames_until([&] { return walk->has_dialog() || walk->content_page_id() != draft_page; },
                       std::chrono::minutes(10));
    walk->must_show("", "OK");
    walk->shot("draft_completed");
    // The computer manager sets up the drafted team.
    walk->click({"DIALOG_BUTTON_POSITIVE_ACTION", "OK"});
    return true;
}

// Boxes that come on their own (notices of the new league, of the day):
// each one's picture, then its positive button, until none is left.
bool answer_boxes(WALK_DRIVER *walk, const std::string &prefix, int most = 8)
{
    for (int box = 0; box < most; ++box) {
        walk->frames(10);
        if (!walk->has_dialog())
            return true;
        walk->shot(prefix + "_box_" + std::to_string(box));
        if (!walk->click({"DIALOG_BUTTON_POSITIVE_ACTION", ""}) && !walk->click({"", "OK"})
            && !walk->click({"", "Continue"})) {
            walk->fail(prefix + "_box_" + std::to_string(box), "a box without a way to close it");
            return false;
        }
    }
    return !walk->has_dialog();
}

bool manager_home(WALK_DRIVER *walk)
{
    if (!answer_boxes(walk, "after_draft"))
        return false;
    if (!walk->frames_until([&] { return walk->content_page_id() == MANAGER_HOME_PAGE_ID; }, std::chrono::seconds(60))) {
        walk->fail("manager_home", "the manager home page never opened (page " + std::to_string(walk->content_page_id())
                                       + ")");
        return false;
    }
    walk->must_show("title", "Jim Smith Home");
    walk->must_show("MANAGER_HOME_HEADLINE", "WELCOME JIM.");
    walk->must_show("PANEL_FRAME_TAB_SELECTED", "Manager Home");
    walk->must_show("PANEL_BUTTON_MENU", "Game");
    walk->must_show("PANEL_BUTTON_MENU", "League");
    walk->shot("manager_home");
    // The computer manager's set-up filled the team: a full active roster,
    // no drafted player left designated.
    const DATABASE *database = app_state.database;
    const HUMAN_MANAGER *human = database ? database->active_human_manager : nullptr;
    const TEAM *team = human ? database->get_team(human->team_id) : nullptr;
    int active = 0, designated = 0;
    if (team) {
        for (int32_t id : team->active_roster)
            active += id != 0 ? 1 : 0;
        for (const PLAYER *player : database->active_players)
            designated += player->organization_id == team->team_id && player->designated_for_assignment ? 1 : 0;
    }
    walk->report("set-up: " + std::to_string(active) + " active, " + std::to_string(designated) + " designated");
    if (active == 0 || designated != 0) {
        walk->fail("manager_home", "the set-up left " + std::to_string(active) + " active and "
                                       + std::to_string(designated) + " designated");
        return false;
    }
    return true;
}

// The top bar's date, as a person reads the day.
std::string shown_date(WALK_DRIVER *walk)
{
    for (WM_SCREEN_OBJECT *object : walk->shown_objects())
        if (object->skin_name == "label" && object->y < 24 && object->x > 600 && !shown_text(*object).empty())
            return shown_text(*object);
    return "";
}

// An entry of one of the top bar's menus ("Game", "League").
bool top_bar_command(WALK_DRIVER *walk, const std::string &menu, const std::string &entry, const std::string &step)
{
    // A menu left open offers its entries at once.
    if (!walk->find({"", entry}) && !walk->click({"PANEL_BUTTON_MENU", menu})) {
        walk->fail(step, "the top bar has no " + menu + " menu");
        return false;
    }
    if (!walk->click({"", entry})) {
        walk->fail(step, "the " + menu + " menu has no " + entry);
        return false;
    }
    return true;
}

// The team the manager plays, and how many players it has: what the
// second start must find again.
std::string managed_team()
{
    const DATABASE *database = app_state.database;
    const HUMAN_MANAGER *human = database ? database->active_human_manager : nullptr;
    const TEAM *team = human ? database->get_team(human->team_id) : nullptr;
    if (!team)
        return "";
    int players = 0;
    for (const PLAYER *player : database->active_players)
        if (player && player->team_id == team->team_id)
            ++players;
    return std::string(team->name.c_str()) + " " + team->nickname.c_str() + ", " + std::to_string(players)
           + " players";
}

// What the second start must find again, kept in the walk's home.
std::string state_path()
{
    const char *home = std::getenv("KVRN_WALK_HOME");
    return std::string(home ? home : "/tmp") + "/walk_state.txt";
}

bool save_and_quit(WALK_DRIVER *walk)
{
    if (!top_bar_command(walk, "Game", "Save Game", "game_saved"))
        return false;
    if (!walk->wait_for({"", "Game Saved"}, std::chrono::minutes(2))) {
        walk->fail("game_saved", "no box said the game was saved");
        return false;
    }
    walk->must_show("", "Game Saved");
    walk->shot("game_saved");
    if (!walk->close_box({"DIALOG_BUTTON_POSITIVE_ACTION", "OK"})) {
        walk->fail("game_saved_closed", "the Game Saved box does not close");
        return false;
    }
    std::ofstream(state_path()) << shown_date(walk) << "\n" << managed_team() << "\n";
    if (!top_bar_command(walk, "Game", "Quit", "quit_question"))
        return false;
    if (!walk->wait_for({"", "Are you sure you want to quit the program?"})) {
        walk->fail("quit_question", "Quit asked nothing");
        return false;
    }
    walk->must_show("", "Quit Program");
    walk->shot("quit_question");
    // The program ends its loop: the league is written as it closes.
    for (int attempt = 0; attempt < 3 && !walk->program_ended(); ++attempt) {
        walk->click({"DIALOG_BUTTON_POSITIVE_ACTION", ""});
        walk->frames_until([&] { return walk->program_ended(); }, std::chrono::seconds(40));
    }
    if (!walk->program_ended()) {
        walk->fail("quit", "the program did not end");
        return false;
    }
    return true;
}

// The second start: the start screen again, Load Game, the saved league.
bool load_game(WALK_DRIVER *walk)
{
    if (!walk->wait_for({"ENTRY_SCREEN_LOAD_BUTTON", "Load Game"})) {
        walk->fail("second_start", "the start screen's Load Game never showed");
        return false;
    }
    // Getting Started greets every start while its box is ticked.
    if (walk->wait_for({"DIALOG_BUTTON", "Continue"}, std::chrono::seconds(30)))
        walk->close_box({"DIALOG_BUTTON", "Continue"});
    if (!walk->frames_until([&] { return !walk->has_dialog(); }, std::chrono::seconds(30))) {
        walk->fail("second_start", "a dialog stays over the start screen");
        return false;
    }
    walk->must_show("ENTRY_SCREEN_LOAD_BUTTON", "Load Game");
    walk->shot("second_start");
    walk->click({"ENTRY_SCREEN_LOAD_BUTTON", "Load Game"});
    if (!walk->click({"DIALOG_LIST_ITEM_HIGHLIGHTED", "New Game"}) && !walk->click({"", "New Game"})) {
        walk->fail("load_game_dialog", "the saved league is not listed");
        return false;
    }
    walk->must_show("", "Load Game");
    walk->must_show("", "New Game");
    walk->shot("load_game_dialog");
    walk->close_box({"DIALOG_BUTTON_POSITIVE_ACTION", "OK"});
    if (!walk->frames_until([&] { return walk->content_page_id() == MANAGER_HOME_PAGE_ID && !walk->has_dialog(); },
                            std::chrono::minutes(3))) {
        walk->fail("loaded_same_day", "the loaded league opened no manager home page");
        return false;
    }
    std::ifstream state(state_path());
    std::string saved_date, saved_team;
    std::getline(state, saved_date);
    std::getline(state, saved_team);
    walk->report("state saved " + saved_date + " / " + saved_team + "; loaded " + shown_date(walk) + " / "
                 + managed_team());
    if (saved_date.empty() || shown_date(walk) != saved_date || managed_team() != saved_team) {
        walk->fail("loaded_same_day", "the loaded league is not the saved one");
        return false;
    }
    walk->must_show("label", saved_date);
    walk->must_show("title", "Jim Smith Home");
    walk->shot("loaded_same_day");
    return true;
}

// Where the schedule's Auto-Play until Event menu stands.
int event_menu_x = -1, event_menu_y = -1;

// The league's schedule, where the days are played.
bool schedule_page(WALK_DRIVER *walk)
{
    if (!top_bar_command(walk, "League", "Schedule", "schedule_page"))
        return false;
    if (!walk->frames_until([&] { return walk->content_page_id() == LEAGUE_SCHEDULE_PAGE_ID; },
                            std::chrono::seconds(60))) {
        walk->fail("schedule_page", "the schedule page never opened");
        return false;
    }
    walk->must_show("PANEL_FRAME_TAB", "Upcoming Schedule");
    walk->shot("schedule_page");
    // A day without games offers no Auto-Play on its scores; the upcoming
    // schedule does.
    walk->click({"PANEL_FRAME_TAB", "Upcoming Schedule"});
    if (WM_SCREEN_OBJECT *events = walk->wait_for({"", "AUTO-PLAY UNTIL EVENT..."}, std::chrono::seconds(10))) {
        event_menu_x = middle_x(events);
        event_menu_y = middle_y(events);
    }
    if (!walk->click({"", "AUTO-PLAY..."}) && !walk->click({"", "Auto-Play..."})) {
        walk->fail("schedule_auto_play", "the schedule page has no Auto-Play menu");
        return false;
    }
    walk->must_show("", "... until next Week");
    walk->shot("schedule_auto_play");
    return true;
}


// The event menu of Auto-Play, its opening day and the season's end.
bool play_to_opening_day(WALK_DRIVER *walk)
{
    // A click on the other menu closes the open one and opens it, as a
    // person moves from one menu to the next.
    if (event_menu_x >= 0)
        walk->click_at(event_menu_x, event_menu_y);
    if (!walk->find({"", "*Opening Day*"}) && !walk->click({"", "AUTO-PLAY UNTIL EVENT..."})) {
        walk->fail("auto_play_until_event", "the schedule has no Auto-Play until Event menu");
        return false;
    }
    WM_SCREEN_OBJECT *opening = walk->wait_for({"", "04/01/2012: OPENING DAY"}, std::chrono::seconds(10));
    if (!opening) {
        walk->fail("auto_play_until_event", "the event menu offers no opening day");
        return false;
    }
    walk->must_show("", "04/01/2012: OPENING DAY");
    walk->must_show("", "09/25/2012: Regular Season Ends");
    walk->shot("auto_play_until_event");
    walk->click_at(middle_x(opening), middle_y(opening));
    // The days pass one by one. A notice stops them: it is answered as a
    // person answers it, its picture kept, and Auto-Play is asked again.
    auto opening_day = [&] { return shown_date(walk).find("Apr. 1st") != std::string::npos; };
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(10);
    int box = 0, retries = 0;
    bool reached = false;
    while (!reached && std::chrono::steady_clock::now() < end && !walk->program_ended()) {
        std::string last = shown_date(walk);
        auto moved = std::chrono::steady_clock::now();
        walk->frames_until([&] {
            if (shown_date(walk) != last) {
                last = shown_date(walk);
                moved = std::chrono::steady_clock::now();
            }
            return walk->has_dialog() || opening_day()
                   || std::chrono::steady_clock::now() - moved > std::chrono::seconds(25);
        }, std::chrono::minutes(5));
        if (walk->has_dialog()) {
            if (box < 12)
                walk->shot("to_opening_day_box_" + std::to_string(box++));
            walk->report("box on " + shown_date(walk));
            if (!walk->click({"DIALOG_BUTTON_POSITIVE_ACTION", ""}))
                walk->click({"", "OK"});
            walk->frames(10);
            continue;
        }
        reached = opening_day();
        if (reached)
            break;
        // Stopped short: the event menu again, opening day again.
        walk->frames_until([&] { return walk->content_page_id() == LEAGUE_SCHEDULE_PAGE_ID; },
                           std::chrono::seconds(20));
        walk->click({"PANEL_FRAME_TAB", "Upcoming Schedule"});
        // A long day may still be running: the menu is there once it is over.
        if ((!walk->click({"", "AUTO-PLAY UNTIL EVENT..."}) || !walk->click({"", "04/01/2012: OPENING DAY"}))
            && !opening_day() && ++retries > 3) {
            walk->fail("opening_day", "Auto-Play stopped on " + shown_date(walk) + " and cannot go on");
            return false;
        }
        reached = opening_day();
    }
    if (!reached) {
        walk->fail("opening_day", "Auto-Play stopped on " + shown_date(walk));
        return false;
    }
    walk->must_show("label", shown_date(walk));
    walk->must_show("", "Arizona Diamondbacks (0-0)");
    walk->shot("opening_day");
    // The walk ends here: the day's own play stops on the human team's
    // active roster, grown to forty in spring training and left for the
    // manager to cut to the limit ("illegal number of players").
    return true;
}

} // namespace

void run_walk_part(WALK_DRIVER *walk, const std::string &part)
{
    if (part == "first") {
        start_screen(walk) && new_game_major_league(walk) && inaugural_draft(walk) && manager_home(walk)
            && save_and_quit(walk);
    } else if (part == "second") {
        load_game(walk) && schedule_page(walk) && play_to_opening_day(walk);
    }
}
