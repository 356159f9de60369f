// walk_steps.cpp - the walk's steps, each ending in its picture.
#include "walk_steps.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <string>

#include "app/app_state.h"
#include "engine/game.h"
#include "engine/manager.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "pages/league/league_schedule_page.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/game_controls.h"
#include "pages/live_game/game_page_start_leave.h"
#include "pages/live_game/substitutions_drop.h"
#include "pages/player_actions/player_action_base.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/menu.h"
#include "support/screen_tree_report.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_manager.h"
#include "utilities/game_value_text.h"
#include "walk_click_steps.h"
#include "walk_roster_steps.h"
#include "walk_driver.h"
#include "walk_screens_steps.h"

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

// A wizard step's picture by what it asks, read from its title ("... Step
// 3 out of 5"); past START GAME the league is made.
std::string wizard_step_name(WALK_DRIVER *walk, const std::string &pressed)
{
    if (pressed == "START GAME")
        return "wizard_league_made";
    WM_SCREEN_OBJECT *title = walk->find({"FULLSCREEN_DIALOG_TITLE", ""});
    const std::string text = title ? shown_text(*title) : "";
    const size_t step = text.find("Step ");
    const int number = step == std::string::npos ? 0 : std::atoi(text.c_str() + step + 5);
    switch (number) {
    case 3: return "wizard_season_settings_and_drafts";
    case 4: return "wizard_pictures";
    case 5: return "wizard_manager_profile";
    default: return "wizard_step_" + std::to_string(number);
    }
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
            walk->fail(wizard_step_name(walk, caption), "no way on in the wizard");
            return false;
        }
        walk->shot(wizard_step_name(walk, caption));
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
        walk->wait_out_progress_box();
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
    // A menu left open offers its entries at once (a page's own tab of
    // the same caption is not the menu's entry).
    if (!(walk->has_dialog() && walk->find({"", entry})) && !walk->click({"PANEL_BUTTON_MENU", menu})) {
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

// The pictures' names start with `when` ("" on the league's first day).
bool save_and_quit(WALK_DRIVER *walk, const std::string &when = "")
{
    const std::string saved = when + "game_saved", question = when + "quit_question";
    if (!top_bar_command(walk, "Game", "Save Game", saved))
        return false;
    if (!walk->wait_for({"", "Game Saved"}, std::chrono::minutes(2))) {
        walk->fail(saved, "no box said the game was saved");
        return false;
    }
    walk->must_show("", "Game Saved");
    walk->shot(saved);
    if (!walk->close_box({"DIALOG_BUTTON_POSITIVE_ACTION", "OK"})) {
        walk->fail(saved + "_closed", "the Game Saved box does not close");
        return false;
    }
    std::ofstream(state_path()) << shown_date(walk) << "\n" << managed_team() << "\n";
    if (!top_bar_command(walk, "Game", "Quit", question))
        return false;
    if (!walk->wait_for({"", "Are you sure you want to quit the program?"})) {
        walk->fail(question, "Quit asked nothing");
        return false;
    }
    walk->must_show("", "Quit Program");
    walk->shot(question);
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

// The names of one later start's pictures.
struct START_SHOTS {
    std::string start, dialog, loaded;
};
const START_SHOTS SECOND_START{"second_start", "load_game_dialog", "loaded_same_day"};
const START_SHOTS THIRD_START{"third_start", "load_game_dialog_on_opening_day", "loaded_on_opening_day"};

// A later start: the start screen again, Load Game, the saved league.
bool load_game(WALK_DRIVER *walk, const START_SHOTS &names)
{
    if (!walk->wait_for({"ENTRY_SCREEN_LOAD_BUTTON", "Load Game"})) {
        walk->fail(names.start, "the start screen's Load Game never showed");
        return false;
    }
    // Getting Started greets every start while its box is ticked.
    if (walk->wait_for({"DIALOG_BUTTON", "Continue"}, std::chrono::seconds(30)))
        walk->close_box({"DIALOG_BUTTON", "Continue"});
    if (!walk->frames_until([&] { return !walk->has_dialog(); }, std::chrono::seconds(30))) {
        walk->fail(names.start, "a dialog stays over the start screen");
        return false;
    }
    walk->must_show("ENTRY_SCREEN_LOAD_BUTTON", "Load Game");
    walk->shot(names.start);
    walk->click({"ENTRY_SCREEN_LOAD_BUTTON", "Load Game"});
    if (!walk->click({"DIALOG_LIST_ITEM_HIGHLIGHTED", "New Game"}) && !walk->click({"", "New Game"})) {
        walk->fail(names.dialog, "the saved league is not listed");
        return false;
    }
    walk->must_show("", "Load Game");
    walk->must_show("", "New Game");
    walk->shot(names.dialog);
    walk->close_box({"DIALOG_BUTTON_POSITIVE_ACTION", "OK"});
    if (!walk->frames_until([&] { return walk->content_page_id() == MANAGER_HOME_PAGE_ID && !walk->has_dialog(); },
                            std::chrono::minutes(3))) {
        walk->fail(names.loaded, "the loaded league opened no manager home page");
        return false;
    }
    std::ifstream state(state_path());
    std::string saved_date, saved_team;
    std::getline(state, saved_date);
    std::getline(state, saved_team);
    walk->report("state saved " + saved_date + " / " + saved_team + "; loaded " + shown_date(walk) + " / "
                 + managed_team());
    if (saved_date.empty() || shown_date(walk) != saved_date || managed_team() != saved_team) {
        walk->fail(names.loaded, "the loaded league is not the saved one");
        return false;
    }
    walk->must_show("label", saved_date);
    walk->must_show("title", "Jim Smith Home");
    walk->shot(names.loaded);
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
    walk->select_tab("Upcoming Schedule");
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


// After Auto-Play stopped: the schedule page again. A mail's interrupt
// led to the mailbox, which is read and left for the schedule through the
// top bar.
void schedule_after_stop(WALK_DRIVER *walk, const std::string &step)
{
    walk->frames_until([&] {
        return walk->content_page_id() == LEAGUE_SCHEDULE_PAGE_ID || walk->content_page_id() == MANAGER_NEWS_PAGE_ID;
    }, std::chrono::seconds(20));
    if (walk->content_page_id() != MANAGER_NEWS_PAGE_ID)
        return;
    walk->report("the mailbox after the interrupt on " + shown_date(walk));
    if (top_bar_command(walk, "League", "Schedule", step))
        walk->frames_until([&] { return walk->content_page_id() == LEAGUE_SCHEDULE_PAGE_ID; }, std::chrono::seconds(30));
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
        schedule_after_stop(walk, "to_opening_day_schedule");
        walk->select_tab("Upcoming Schedule");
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
    // The day's notices may come up as it is reached (a personal message):
    // answered before the day is looked at and saved.
    if (!answer_boxes(walk, "opening_day"))
        return false;
    schedule_after_stop(walk, "opening_day_schedule");
    walk->select_tab("Upcoming Schedule");   // where the teams' records show
    walk->must_show("label", shown_date(walk));
    walk->must_show("", "Arizona Diamondbacks (0-0)");
    walk->shot("opening_day");
    return true;
}


// The managed team's record.
TEAM *managed_team_record()
{
    DATABASE *database = app_state.database;
    const HUMAN_MANAGER *human = database ? database->active_human_manager : nullptr;
    return human ? database->get_team(human->team_id) : nullptr;
}

int active_players(const TEAM &team)
{
    int active = 0;
    for (int32_t id : team.active_roster)
        active += id != 0 ? 1 : 0;
    return active;
}

// The schedule page, on one of its tabs.
bool open_schedule(WALK_DRIVER *walk, const std::string &tab, const std::string &step)
{
    if (!top_bar_command(walk, "League", "Schedule", step))
        return false;
    if (!walk->frames_until([&] { return walk->content_page_id() == LEAGUE_SCHEDULE_PAGE_ID; },
                            std::chrono::seconds(60))) {
        walk->fail(step, "the schedule page never opened");
        return false;
    }
    walk->select_tab(tab);
    walk->frames(10);
    return true;
}

// The managed team's page, from its name on the upcoming schedule.
bool open_managed_team_page(WALK_DRIVER *walk, const std::string &step)
{
    TEAM *team = managed_team_record();
    if (!team) {
        walk->fail(step, "no team is managed");
        return false;
    }
    if (!open_schedule(walk, "Upcoming Schedule", step))
        return false;
    const std::string name = team->get_name(true).c_str();
    if (!walk->click({"GRID_ENTRY_BUTTON_BOLD_RED", name + "*"})) {
        walk->fail(step, "the schedule does not name " + name);
        return false;
    }
    if (!walk->frames_until([&] { return walk->content_page_id() == TEAM_PAGE_ID; }, std::chrono::seconds(60))) {
        walk->fail(step, "the team page never opened");
        return false;
    }
    return true;
}

// The label over the managed team's active roster on the Transactions
// overview ("Arizona Active Roster (25/25 Players)").
WIDGET_QUERY active_roster_query(const TEAM &team, const std::string &count = "")
{
    return {"", std::string(team.name.c_str()) + " Active Roster (" + count + "*"};
}

WM_SCREEN_OBJECT *active_roster_label(WALK_DRIVER *walk, const TEAM &team, const std::string &count = "")
{
    return walk->wait_for(active_roster_query(team, count), std::chrono::seconds(20));
}

// The managed team's page on its Transactions overview.
bool open_roster_overview(WALK_DRIVER *walk, const std::string &step)
{
    if (!open_managed_team_page(walk, step))
        return false;
    if (!walk->click({"", "Transactions"})) {
        walk->fail(step, "the team page has no Transactions tab");
        return false;
    }
    walk->click({"", "Overview"});
    return true;
}

// The computer asked to set the managed team up from the overview's Action
// menu: the active roster cut to its limit, the lineups made for it.
bool computer_sets_up_team(WALK_DRIVER *walk, const std::string &step)
{
    TEAM *team = managed_team_record();
    if (!walk->click({"", "ACTION"}) || !walk->click({"", "Ask AI to set up complete*"})) {
        walk->fail(step, "the Action menu offers no computer set-up");
        return false;
    }
    walk->frames_until([&] { return active_players(*team) <= 25; }, std::chrono::seconds(60));
    walk->frames(10);
    const int after = active_players(*team);
    walk->report("after the set-up: " + std::to_string(after) + " active");
    WM_SCREEN_OBJECT *label = active_roster_label(walk, *team, std::to_string(after) + "/");
    if (after > 25 || after < 9 || !label) {
        walk->fail(step, "the set-up left " + std::to_string(after) + " active");
        return false;
    }
    walk->must_show(label->skin_name, shown_text(*label));
    walk->shot(step);
    return true;
}

// Opening day: spring training left the whole 40-man roster active, and
// nothing cuts it for a team whose manager keeps his roster moves; the day
// would stop on "an illegal number of players". The manager cuts it on the
// team page, asking the computer to set the team up (the task list's
// "set up your roster on the team transaction screen").
bool set_up_opening_day_roster(WALK_DRIVER *walk)
{
    const char *step = "opening_day_roster";
    if (!open_roster_overview(walk, step))
        return false;
    TEAM *team = managed_team_record();
    WM_SCREEN_OBJECT *label = active_roster_label(walk, *team);
    walk->report("opening day: " + std::to_string(active_players(*team)) + " active");
    if (!label) {
        walk->fail(step, "the overview shows no active roster");
        return false;
    }
    walk->must_show(label->skin_name, shown_text(*label));
    walk->must_show("", "ACTION");
    walk->shot(step);
    return computer_sets_up_team(walk, "roster_set_up_by_the_computer");
}

// The draggable name rows of the shown roster lists: on the active roster,
// or in the left column's minor-league list below it.
struct ROSTER_ROWS {
    std::vector<WM_BUTTON *> active, minors;
};

ROSTER_ROWS roster_rows(WALK_DRIVER *walk, const TEAM &team, const WM_SCREEN_OBJECT &active_label, int width)
{
    ROSTER_ROWS rows;
    for (WM_SCREEN_OBJECT *object : walk->shown_objects()) {
        auto *button = dynamic_cast<WM_BUTTON *>(object);
        if (!button || button->drag_id <= 0 || button->width <= 0 || button->x > width / 2)
            continue;
        const PLAYER *player = app_state.database->get_player(static_cast<int32_t>(button->drag_id));
        if (!player || player->organization_id != team.team_id || button->y <= active_label.y)
            continue;
        if (team.is_on_active_roster(player->player_id))
            rows.active.push_back(button);
        else if (player->team_id != team.team_id)
            rows.minors.push_back(button);
    }
    return rows;
}

// The affiliate slot holding the team, -1 when none does.
int affiliate_slot_of(const TEAM &team, int32_t affiliate_id)
{
    for (int slot = 0; slot < TEAM_AFFILIATE_SLOTS; ++slot)
        if (team.affiliate_team_ids[slot] == affiliate_id)
            return slot;
    return -1;
}

// A player dragged down to the minors and one of the minors' 40-man
// players dragged up in his place, as a person moves them with the mouse.
bool drag_player_from_the_minors(WALK_DRIVER *walk, int width)
{
    const char *step = "player_dragged_to_the_active_roster";
    TEAM *team = managed_team_record();
    WM_SCREEN_OBJECT *label = active_roster_label(walk, *team);
    if (!label) {
        walk->fail(step, "the overview shows no active roster");
        return false;
    }
    walk->answer_modal_boxes(step);
    // Down: the last active row whose player may go down (one out of
    // options or who must stay active is refused, as a person's drop would
    // be) onto the first minor-league row, the rows read afresh for each try.
    int32_t down_id = 0;
    size_t active_rows = 0, minor_rows = 0;
    const auto down_ends = [&](WALK_DRIVER::DRAG_ENDS *ends) {
        const WM_SCREEN_OBJECT *shown = walk->find(active_roster_query(*team));
        const ROSTER_ROWS rows = shown ? roster_rows(walk, *team, *shown, width) : ROSTER_ROWS{};
        active_rows = rows.active.size();
        minor_rows = rows.minors.size();
        if (rows.active.empty() || rows.minors.empty())
            return false;
        const PLAYER *minor = app_state.database->get_player(static_cast<int32_t>(rows.minors.front()->drag_id));
        const int32_t send_down = PLAYER_ACTION_SEND_TO_AFFILIATE + affiliate_slot_of(*team, minor->team_id);
        const PLAYER_ACTION_BASE actions(team);
        const WM_BUTTON *down = nullptr;
        for (auto row = rows.active.rbegin(); !down && row != rows.active.rend(); ++row)
            if (actions.is_applicable(*app_state.database->get_player(static_cast<int32_t>((*row)->drag_id)),
                                      send_down))
                down = *row;
        if (!down)
            return false;
        down_id = static_cast<int32_t>(down->drag_id);
        *ends = {middle_x(down), middle_y(down), middle_x(rows.minors.front()), middle_y(rows.minors.front())};
        return true;
    };
    const bool sent_down = walk->drag_until("down", down_ends, [&] {
        return down_id != 0 && !team->is_on_active_roster(down_id);
    });
    walk->report("rows: " + std::to_string(active_rows) + " active, " + std::to_string(minor_rows) + " minors");
    if (active_rows == 0 || minor_rows == 0) {
        walk->fail(step, "the overview lists no active and minor-league rows");
        return false;
    }
    if (!sent_down) {
        walk->fail("player_dragged_down", "the dragged player stays on the active roster");
        return false;
    }
    walk->frames(10);
    walk->shot("player_dragged_down");
    // Up: a minor leaguer on the 40-man roster who may be placed on the
    // active roster (one on waivers or with disabled-list days left is
    // refused, as a person's drop would be), another than the one just sent
    // down when the lists show one. The minor leagues' lists show only
    // their first rows, so the 40-man list beside them is searched too: it
    // names the organisation's minor leaguers on it, and it is scrolled down
    // as a person scrolls it until one shows.
    const auto choose_up = [&] {
        label = active_roster_label(walk, *team);
        WM_BUTTON *chosen = nullptr;
        if (!label)
            return chosen;
        const PLAYER_ACTION_BASE actions(team);
        for (WM_BUTTON *row : roster_rows(walk, *team, *label, width * 2).minors) {
            const PLAYER *player = app_state.database->get_player(static_cast<int32_t>(row->drag_id));
            if (player->is_on_secondary && actions.is_applicable(*player, PLAYER_ACTION_PLACE_ON_ACTIVE)
                && (!chosen || chosen->drag_id == down_id))
                chosen = row;
        }
        return chosen;
    };
    WM_BUTTON *up = choose_up();
    WM_SCREEN_OBJECT *secondary = walk->find({"", std::string(team->name.c_str()) + " 40-Man Roster (*"});
    int notches = 0;
    for (; secondary && notches < 16 && (!up || up->drag_id == down_id); ++notches) {
        walk->wheel(secondary->x + 200, secondary->y + 120, -1);
        walk->frames(5);
        if (WM_BUTTON *other = choose_up(); other && (!up || other->drag_id != down_id))
            up = other;
    }
    if (!up) {
        walk->fail(step, "no player of the 40-man roster in the minors to bring up");
        return false;
    }
    const int32_t up_id = static_cast<int32_t>(up->drag_id);
    const std::string up_name = shown_text(*up);
    walk->report("bringing up " + up_name + (up_id == down_id ? " (the one sent down)" : "") + " after "
                 + std::to_string(notches) + " notches of the 40-man list");
    // The up row found again by his id for each try, dropped inside the
    // active roster's list.
    const auto up_ends = [&](WALK_DRIVER::DRAG_ENDS *ends) {
        const WM_SCREEN_OBJECT *shown = walk->find(active_roster_query(*team));
        if (!shown)
            return false;
        for (WM_BUTTON *row : roster_rows(walk, *team, *shown, width * 2).minors)
            if (static_cast<int32_t>(row->drag_id) == up_id) {
                *ends = {middle_x(row), middle_y(row), shown->x + 120, shown->y + 80};
                return true;
            }
        return false;
    };
    if (!walk->drag_until("up", up_ends, [&] { return team->is_on_active_roster(up_id); })) {
        walk->fail(step, "the dragged player " + up_name + " is not on the active roster");
        return false;
    }
    walk->frames_until([&] { return walk->find({"", up_name}) != nullptr; }, std::chrono::seconds(20));
    walk->frames(10);
    walk->report("dragged up " + up_name + ", active " + std::to_string(active_players(*team)));
    walk->must_show("", up_name);
    walk->shot(step);
    return true;
}

// The name buttons of the lineup versus right-handed pitchers on the team
// page's Lineups tab, slot by slot (null for a slot not shown): the left
// grid of the bottom strip, below the team's list, which names the same
// players.
std::vector<WM_BUTTON *> lineup_cells(WALK_DRIVER *walk, const TEAM &team, int width)
{
    std::vector<WM_BUTTON *> cells(LINEUP_SPOTS, nullptr);
    for (WM_SCREEN_OBJECT *object : walk->shown_objects()) {
        auto *button = dynamic_cast<WM_BUTTON *>(object);
        if (!button || button->drag_id <= 0 || button->width <= 0 || button->x > width / 4)
            continue;
        for (int slot = 0; slot < LINEUP_SPOTS; ++slot)
            if (team.lineups[0][slot].player_id == static_cast<int32_t>(button->drag_id)
                && (!cells[slot] || button->y > cells[slot]->y))
                cells[slot] = button;
    }
    return cells;
}

// The lineup versus right-handed pitchers, as the team page shows it.
bool open_first_lineup(WALK_DRIVER *walk, const std::string &step)
{
    if (!open_managed_team_page(walk, step) || !walk->click({"", "Lineups"})) {
        walk->fail(step, "the team page has no Lineups tab");
        return false;
    }
    walk->click({"", "Versus RHP"});
    walk->frames(20);
    return true;
}

// Where the changed lineup is kept for the next start to find again.
std::string lineup_path()
{
    const char *home = std::getenv("KVRN_WALK_HOME");
    return std::string(home ? home : "/tmp") + "/walk_lineup.txt";
}

// The lineup's players, slot by slot, as one line of ids.
std::string lineup_ids(const TEAM &team)
{
    std::string ids;
    for (int slot = 0; slot < LINEUP_SPOTS; ++slot)
        ids += std::to_string(team.lineups[0][slot].player_id) + " ";
    return ids;
}

// The screen's order of the lineup: each slot's button below the one
// before it, showing its player's name.
bool lineup_shown_in_order(WALK_DRIVER *walk, const TEAM &team, int width, std::string *why)
{
    const std::vector<WM_BUTTON *> cells = lineup_cells(walk, team, width);
    const WM_BUTTON *above = nullptr;
    for (int slot = 0; slot < 2; ++slot) {
        const WM_BUTTON *cell = cells[slot];
        const PLAYER *player = app_state.database->get_player(team.lineups[0][slot].player_id);
        if (!cell || !player || shown_text(*cell) != player->get_full_name().c_str()) {
            *why = "slot " + std::to_string(slot + 1) + " does not show its player";
            return false;
        }
        if (above && cell->y <= above->y) {
            *why = "slot " + std::to_string(slot + 1) + " is not below slot " + std::to_string(slot);
            return false;
        }
        above = cell;
    }
    return true;
}

// The lineup changed as a person changes it: the leadoff man dragged onto
// the second slot of the lineup, the two trading places. Kept for the next
// start, which must find it so.
bool lineup_changed(WALK_DRIVER *walk, int width)
{
    const char *step = "lineup_changed";
    if (!open_first_lineup(walk, step))
        return false;
    TEAM *team = managed_team_record();
    const int32_t first = team->lineups[0][0].player_id, second = team->lineups[0][1].player_id;
    std::vector<WM_BUTTON *> cells;
    walk->frames_until([&] {
        cells = lineup_cells(walk, *team, width);
        return cells[0] && cells[1];
    }, std::chrono::seconds(30));
    if (first == 0 || second == 0 || !cells[0] || !cells[1]) {
        walk->fail(step, "the lineup shows no first and second batter");
        return false;
    }
    walk->must_show(cells[0]->skin_name, shown_text(*cells[0]));
    walk->shot("lineup_before_the_change");
    const auto ends = [&](WALK_DRIVER::DRAG_ENDS *points) {
        cells = lineup_cells(walk, *team, width);
        if (!cells[0] || !cells[1])
            return false;
        *points = {middle_x(cells[0]), middle_y(cells[0]), middle_x(cells[1]), middle_y(cells[1])};
        return true;
    };
    walk->drag_until("leadoff_to_second", ends, [&] {
        return team->lineups[0][0].player_id == second && team->lineups[0][1].player_id == first;
    });
    walk->frames(20);
    walk->report("lineup changed: " + lineup_ids(*team));
    std::string why;
    if (team->lineups[0][0].player_id != second || team->lineups[0][1].player_id != first) {
        walk->fail(step, "the dragged leadoff man did not trade places with the second batter");
        return false;
    }
    if (!lineup_shown_in_order(walk, *team, width, &why)) {
        walk->fail(step, "the changed lineup is not shown: " + why);
        return false;
    }
    std::ofstream(lineup_path()) << lineup_ids(*team) << "\n";
    cells = lineup_cells(walk, *team, width);
    walk->must_show(cells[0]->skin_name, shown_text(*cells[0]));
    walk->must_show(cells[1]->skin_name, shown_text(*cells[1]));
    walk->shot(step);
    return true;
}

// After the save and a new start, the lineup as it was changed.
bool lineup_held(WALK_DRIVER *walk, int width)
{
    const char *step = "lineup_after_loading";
    if (!open_first_lineup(walk, step))
        return false;
    TEAM *team = managed_team_record();
    std::ifstream kept(lineup_path());
    std::string saved;
    std::getline(kept, saved);
    walk->report("lineup saved " + saved + "; loaded " + lineup_ids(*team));
    std::string why;
    if (saved.empty() || saved != lineup_ids(*team)) {
        walk->fail(step, "the loaded lineup is not the one changed before the save");
        return false;
    }
    if (!lineup_shown_in_order(walk, *team, width, &why)) {
        walk->fail(step, "the loaded lineup is not shown: " + why);
        return false;
    }
    const std::vector<WM_BUTTON *> cells = lineup_cells(walk, *team, width);
    walk->must_show(cells[0]->skin_name, shown_text(*cells[0]));
    walk->must_show(cells[1]->skin_name, shown_text(*cells[1]));
    walk->shot(step);
    return true;
}

// The team's lineups after the moves.
bool team_lineups(WALK_DRIVER *walk)
{
    if (!walk->click({"", "Lineups"})) {
        walk->fail("team_lineups", "the team page has no Lineups tab");
        return false;
    }
    walk->frames(20);
    walk->must_show("", "Lineups");
    walk->shot("team_lineups");
    return true;
}

// A player's page from the team's roster: profile, ratings, statistics.
bool player_page(WALK_DRIVER *walk, int width)
{
    const char *step = "player_page_profile";
    if (!open_roster_overview(walk, step))
        return false;
    TEAM *team = managed_team_record();
    WM_SCREEN_OBJECT *label = active_roster_label(walk, *team);
    const ROSTER_ROWS rows = label ? roster_rows(walk, *team, *label, width) : ROSTER_ROWS{};
    if (rows.active.empty()) {
        walk->fail(step, "the overview lists no active player");
        return false;
    }
    WM_BUTTON *row = rows.active.front();
    const std::string name = shown_text(*row);
    walk->click_at(middle_x(row), middle_y(row));
    if (!walk->frames_until([&] { return walk->content_page_id() == PLAYER_PAGE_ID; }, std::chrono::seconds(30))) {
        walk->fail(step, "a click on " + name + " opened no player page");
        return false;
    }
    walk->frames(20);
    walk->shot(step);
    for (const char *tab : {"Ratings", "Pitching Stats", "Batting Stats"}) {
        if (!walk->find({"", tab}))
            continue;
        walk->click({"", tab});
        walk->frames(20);
        walk->shot(std::string("player_page_") + file_word(tab));
    }
    return true;
}

// The title of the play-by-play box over the controls, while it shows
// ("Live Play-by-Play" on the broadcast, "Play-by-Play" on the webcast).
WM_SCREEN_OBJECT *play_by_play_title(WALK_DRIVER *walk)
{
    const std::string ending = "Play-by-Play";
    for (WM_SCREEN_OBJECT *object : walk->shown_objects()) {
        const std::string text = shown_text(*object);
        if (!dynamic_cast<WM_BUTTON *>(object) && text.size() >= ending.size()
            && text.compare(text.size() - ending.size(), ending.size(), ending) == 0)
            return object;
    }
    return nullptr;
}

// The box's lines: its texts below its title.
std::vector<std::string> play_by_play_lines(WALK_DRIVER *walk)
{
    std::vector<std::string> lines;
    const WM_SCREEN_OBJECT *title = play_by_play_title(walk);
    if (!title)
        return lines;
    for (WM_SCREEN_OBJECT *object : walk->shown_objects())
        if (object != title && !dynamic_cast<WM_BUTTON *>(object) && object->x >= title->x - 8
            && object->y >= title->y + 16 && object->y < title->y + 240 && !shown_text(*object).empty())
            lines.push_back(shown_text(*object));
    return lines;
}

// The play-by-play of the play going on, after the command that starts it
// when one is named ("1 - Pitch" in the field, "1 - Swing Away" at bat):
// its lines run in the box over the controls, which waits for a click.
bool play_by_play_shown(WALK_DRIVER *walk, const std::string &step, const char *command)
{
    if (command && !walk->click({"", command})) {
        walk->fail(step, std::string("the live game's controls offer no ") + command);
        return false;
    }
    std::vector<std::string> lines;
    walk->frames_until([&] { return !(lines = play_by_play_lines(walk)).empty(); }, std::chrono::seconds(30));
    // The lines come one by one; the prompt shows once the last is in.
    walk->frames_until([&] { return walk->find({"", "Hit any key*"}) != nullptr; }, std::chrono::seconds(60));
    walk->frames(10);
    lines = play_by_play_lines(walk);
    walk->report(step + ": " + std::to_string(lines.size()) + " play-by-play lines"
                 + (lines.empty() ? std::string() : ", first \"" + lines.front() + "\""));
    const WM_SCREEN_OBJECT *title = play_by_play_title(walk);
    if (lines.empty() || !title) {
        walk->fail(step, "the play-by-play shows no text");
        return false;
    }
    walk->must_show(title->skin_name, shown_text(*title));
    walk->must_show("", lines.front());
    walk->shot(step);
    // A click in the box goes on.
    walk->click_at(title->x + 200, title->y + 60);
    walk->frames_until([&] { return !play_by_play_title(walk); }, std::chrono::seconds(20));
    return true;
}

// The screen's word when a player of the managed side had to go during the
// game (hurt on a play, thrown out) and left his slot to the manager.
constexpr const char *INCOMPLETE_LINEUP = "You have an incomplete lineup*";

// A name of the substitutions view's roster list: one who may still enter
// the game, a pitcher or else a fielder, as asked.
WM_BUTTON *substitute_for(WALK_DRIVER *walk, const GAME &game, bool pitcher, const WM_SCREEN_OBJECT &row_button)
{
    for (WM_SCREEN_OBJECT *object : walk->shown_objects()) {
        auto *button = dynamic_cast<WM_BUTTON *>(object);
        if (!button || button->drag_id <= 0 || button->width <= 0 || button->x >= row_button.x)
            continue;
        const PLAYER *player = app_state.database->get_player(static_cast<int32_t>(button->drag_id));
        if (player && player->in_lineup == 0 && may_enter_game(&game, player)
            && (player->position == POSITION_PITCHER) == pitcher)
            return button;
    }
    return nullptr;
}

// A name of the roster list dragged onto the row, as a person drags it:
// the row and the name found again for each try, and a "Replace ...?"
// question (the row names a player) answered with its OK. False (the walk
// failed) when the name did not take the row.
bool drag_onto_row(WALK_DRIVER *walk, GAME_PAGE *page, int row, bool pitcher, const std::string &step)
{
    GAME *game = page->game.get();
    const int side = page->substitution_side;
    int32_t id = 0;
    const auto ends = [&](WALK_DRIVER::DRAG_ENDS *points) {
        WM_BUTTON *target = page->lineup_player_buttons[row];
        WM_BUTTON *name = target && target->visible ? substitute_for(walk, *game, pitcher, *target) : nullptr;
        if (!name)
            return false;
        id = static_cast<int32_t>(name->drag_id);
        *points = {middle_x(name), middle_y(name), middle_x(target), middle_y(target)};
        return true;
    };
    const auto entered = [&] {
        const TEAM *team = game->teams[side];
        return id != 0
               && (row == SUBSTITUTION_PITCHER_ROW
                       ? team->position_player[GP_PITCHER] && team->position_player[GP_PITCHER]->player_id == id
                       : team->batting_order[row].player_id == id);
    };
    const auto entered_or_asked = [&] { return entered() || walk->has_dialog(); };
    const std::string what = (pitcher ? "pitcher_to_row_" : "bench_to_row_") + std::to_string(row + 1);
    walk->drag_until(what, ends, entered_or_asked, 3, std::chrono::seconds(20));
    if (!entered() && walk->has_dialog() && walk->find({"", "Replace*"})
        && walk->close_box({"DIALOG_BUTTON_POSITIVE_ACTION", "OK"}))
        walk->frames_until(entered, std::chrono::seconds(20));
    if (!entered()) {
        walk->fail(step, "the dragged player did not fill row " + std::to_string(row + 1));
        return false;
    }
    walk->frames(10);
    return true;
}

// The row's position chosen on its Pos menu as a person chooses it: the
// menu opened, the position's item clicked; again when a loaded machine
// drops a click. False (the walk failed) when the row did not take it.
bool position_chosen(WALK_DRIVER *walk, GAME_PAGE *page, int row, int position, const std::string &step)
{
    const TEAM *team = page->game->teams[page->substitution_side];
    const std::string caption = get_position_abbreviation(position).c_str();
    const auto given = [&] { return team->batting_order[row].position == position; };
    const auto menu_of_row = [&]() -> WM_LIST_BOX * {
        for (WM_SCREEN_OBJECT *object : walk->shown_objects())
            if (auto *menu = dynamic_cast<WM_LIST_BOX *>(object);
                menu && menu->list_extra == GAME_COMMAND_POSITION_SLOT + row && menu->width > 0)
                return menu;
        return nullptr;
    };
    for (int attempt = 0; attempt < 3 && !given(); ++attempt) {
        WM_LIST_BOX *menu = menu_of_row();
        if (!menu)
            break;
        walk->click_at(middle_x(menu), middle_y(menu));
        walk->frames_until([&] { return (menu = menu_of_row()) && menu->is_popup_open(); }, std::chrono::seconds(10));
        WM_FLOATING_MENU *popup = menu && menu->is_popup_open() ? menu->get_popup() : nullptr;
        for (int i = 0; popup && i < popup->get_row_count(); ++i)
            if (const WM_BUTTON *item = popup->get_item(i); item && item->visible && caption == item->get_caption()) {
                walk->click_at(middle_x(item), middle_y(item));
                break;
            }
        walk->frames_until(given, std::chrono::seconds(10));
    }
    walk->report(step + ": row " + std::to_string(row + 1) + " given " + caption + (given() ? "" : ", not taken"));
    if (!given()) {
        walk->fail(step, "row " + std::to_string(row + 1) + " did not take " + caption + " from its Pos menu");
        return false;
    }
    walk->frames(10);
    return true;
}

// The first open row the screen shows, the pitcher's first: a pitcher
// brought in bats in the pitcher's slot of a game without the designated
// hitter, which fills both. -1 when none.
int first_open_row(const GAME_PAGE &page)
{
    for (const int row : {SUBSTITUTION_PITCHER_ROW, 0, 1, 2, 3, 4, 5, 6, 7, 8}) {
        const WM_BUTTON *button = page.lineup_player_buttons[row];
        if (button && button->visible && std::string(button->get_caption()) == OPEN_ROW_CAPTION)
            return row;
    }
    return -1;
}

// A position no player of the order holds, for a row that has none: the
// fielders' first (and the designated hitter's while he is in use), else
// the pitcher's in a game without him. GP_NONE when none is missing.
int missing_position(const GAME &game, int side)
{
    const TEAM *team = game.teams[side];
    const auto held = [&](int position) {
        for (const LINEUP_SPOT &spot : team->batting_order)
            if (spot.player_id != 0 && spot.position == position)
                return true;
        return false;
    };
    const int last = game.dh_in_use[side] ? GP_DESIGNATED_HITTER : GP_RIGHT_FIELD;
    for (int position = GP_CATCHER; position <= last; ++position)
        if (!held(position))
            return position;
    return !game.dh_in_use[side] && !held(GP_PITCHER) ? GP_PITCHER : GP_NONE;
}

// A row of the fielding side's order with a player and no place in the
// field (the box's "defensive position missing"). -1 when none.
int row_without_position(const GAME &game, int side)
{
    if (side != game.fielding_side)
        return -1;
    for (int row = 0; row < GAME_LINEUP_SLOTS; ++row) {
        const LINEUP_SPOT &spot = game.teams[side]->batting_order[row];
        if (spot.player_id != 0 && (spot.position < GP_PITCHER || spot.position > GP_DESIGNATED_HITTER))
            return row;
    }
    return -1;
}

// The side's lineup the screen shows made whole as a person makes it: a
// pitcher dragged onto an open pitcher's row or slot, a bench fielder onto
// any other open row (he takes up the departed player's position), and a
// row without a position given the one nobody holds on its Pos menu (a
// pitcher dragged onto it first when that is the pitcher's). False (the
// walk failed) when a hole stays.
bool fill_open_rows(WALK_DRIVER *walk, const std::string &step)
{
    walk->wait_for({"", OPEN_ROW_CAPTION}, std::chrono::seconds(5));
    for (int mended = 0; mended < 2 * GAME_PAGE::LINEUP_ROWS; ++mended) {
        GAME_PAGE *page = current_game_page(app_state.page_manager.get());
        if (!page || !page->game) {
            walk->fail(step, "the live game is gone");
            return false;
        }
        const GAME &game = *page->game;
        const int side = page->substitution_side;
        if (const int row = first_open_row(*page); row >= 0) {
            const bool pitcher = takes_the_mound(&game, side, row);
            walk->report(step + ": row " + std::to_string(row + 1) + " open, "
                         + (pitcher ? "a pitcher" : "a bench fielder") + " dragged onto it");
            if (!substitute_for(walk, game, pitcher, *page->lineup_player_buttons[row])) {
                walk->fail(step, "no bench player to fill row " + std::to_string(row + 1));
                return false;
            }
            if (!drag_onto_row(walk, page, row, pitcher, step))
                return false;
            continue;
        }
        const int row = row_without_position(game, side);
        const int position = row >= 0 ? missing_position(game, side) : GP_NONE;
        if (position == GP_NONE)
            return true;
        walk->report(step + ": row " + std::to_string(row + 1) + " has no position");
        const PLAYER *holder = lineup_player(page->game.get(), side, row);
        if (position == GP_PITCHER && holder && holder->position != POSITION_PITCHER
            && !drag_onto_row(walk, page, row, true, step))
            return false;
        if (!position_chosen(walk, page, row, position, step))
            return false;
    }
    walk->fail(step, "the lineup's holes never closed");
    return false;
}

// The box over the game, answered as a person answers it: its OK, then on
// the side's substitutions, which the screen shows, a bench player dragged
// onto each open row; then back to the broadcast. True when there was no
// box or every hole was filled.
bool fill_open_lineup_slots(WALK_DRIVER *walk, const std::string &step)
{
    if (!walk->find({"", INCOMPLETE_LINEUP}))
        return true;
    walk->report(step + ": the managed side's lineup has a hole");
    walk->shot(step + "_incomplete_lineup");
    if (!walk->click({"DIALOG_BUTTON_POSITIVE_ACTION", ""}) && !walk->click({"", "OK"})) {
        walk->fail(step + "_incomplete_lineup", "the lineup box cannot be closed");
        return false;
    }
    walk->frames(10);
    if (!fill_open_rows(walk, step + "_incomplete_lineup"))
        return false;
    walk->shot(step + "_lineup_filled");
    walk->select_tab("RUV Broadcast");
    walk->frames(10);
    if (walk->find({"", INCOMPLETE_LINEUP})) {
        walk->fail(step + "_incomplete_lineup", "the lineup still has a hole");
        return false;
    }
    return true;
}

// The managed team's game of the day on the live game screen, before its
// first pitch.
bool open_live_game(WALK_DRIVER *walk, const std::string &step)
{
    if (!open_schedule(walk, "Scores", step))
        return false;
    // The game box's own "Manage" (or "Resume"), not the top bar's Manager menu.
    if (!walk->click({"", "Manage"}) && !walk->click({"", "Resume"}) && !walk->click({"", "Watch Game*"})) {
        walk->fail(step, "the day's scores offer no game to manage");
        return false;
    }
    // The screen's buttons are captioned in capitals.
    if (!walk->wait_for({"", "START GAME"}, std::chrono::seconds(60))) {
        walk->fail(step, "the live game screen offers no Start Game");
        return false;
    }
    walk->frames(20);
    walk->must_show("", "START GAME");
    walk->shot(step);
    return true;
}

// What the start check holds against the manager's lineup ("" when
// nothing): it refuses the game with that box.
std::string refused_lineup()
{
    const GAME_PAGE *page = current_game_page(app_state.page_manager.get());
    if (!page || !page->game)
        return "";
    for (int side = 0; side < GAME_SIDES; ++side) {
        int32_t help_id = 0;
        if (!page->game->human_substitutions[side])
            continue;
        if (std::string problem = start_game_lineup_problem(*page->game, side, &help_id); !problem.empty())
            return problem;
    }
    return "";
}

// Start Game until the game has started (its Start Game gone); a click a
// loaded machine drops is made again, a box the start shows is answered.
bool start_live_game(WALK_DRIVER *walk, const std::string &step)
{
    const auto started = [&] { return !walk->find({"", "START GAME"}); };
    for (int attempt = 0; attempt < 3 && !started(); ++attempt) {
        walk->click({"", "START GAME"});
        if (!answer_boxes(walk, attempt == 0 ? step : step + "_" + std::to_string(attempt), 3))
            return false;
        // A refused lineup is refused again: its box answered, the start
        // is not waited for.
        const auto refused = [&] { return !walk->has_dialog() && !refused_lineup().empty(); };
        walk->frames_until([&] { return started() || refused(); }, std::chrono::seconds(60));
        if (!started() && refused())
            break;
    }
    return started();
}

// A lineup the start check refuses with a slot open (a regular sent down
// or released since the computer made it) shows the slot as an open row of
// the team's lineup before the game: the manager drops a bench player on
// it, as he would during the game. *filled says whether an open row showed
// (else the refusal is another: the computer mends it); false when a row
// shown stayed open (the walk failed).
bool lineup_filled_before_the_game(WALK_DRIVER *walk, const std::string &refusal, bool *filled)
{
    *filled = false;
    const char *step = "live_game_lineup_refused";
    walk->report(std::string(step) + ": " + refusal);
    TEAM *team = managed_team_record();
    walk->select_tab(std::string(team->name.c_str()) + " Lineup & Starting Pitcher");
    walk->frames(20);
    if (!walk->find({"", OPEN_ROW_CAPTION}))
        return true;
    walk->shot(step);
    if (!fill_open_rows(walk, step))
        return false;
    walk->shot(std::string(step) + "_filled");
    *filled = true;
    return true;
}

// A lineup the start check refuses otherwise (a regular hurt since the
// computer made it): the manager leaves the game, has the computer set the
// team up again, lineups and all, and comes back to the game.
bool lineup_mended_by_the_computer(WALK_DRIVER *walk, const std::string &refusal)
{
    const char *step = "live_game_lineup_left_to_the_computer";
    walk->report(std::string(step) + ": " + refusal);
    TEAM *team = managed_team_record();
    walk->select_tab(std::string(team->name.c_str()) + " Lineup & Starting Pitcher");
    walk->frames(20);
    walk->must_show("", "START GAME");
    walk->shot(step);
    if (!walk->click({"", "CANCEL GAME"})) {
        walk->fail(step, "the live game screen offers no Cancel Game");
        return false;
    }
    if (!answer_boxes(walk, "live_game_cancelled", 3))
        return false;
    if (!open_roster_overview(walk, "live_game_lineup_set_up_by_the_computer")
        || !computer_sets_up_team(walk, "live_game_lineup_set_up_by_the_computer"))
        return false;
    return open_live_game(walk, "live_game_before_the_first_pitch_again");
}

// The managed team's game of the day on the live game screen: the field,
// the pitches and the play-by-play of its first inning, then simulated to
// its end.
bool live_game(WALK_DRIVER *walk)
{
    if (!open_live_game(walk, "live_game_before_the_first_pitch"))
        return false;
    walk->answer_modal_boxes("live_game");
    bool started = start_live_game(walk, "live_game_start");
    if (std::string refusal = refused_lineup(); !started && !refusal.empty()) {
        bool filled = false;
        if (!lineup_filled_before_the_game(walk, refusal, &filled))
            return false;
        if (filled)
            started = start_live_game(walk, "live_game_start_with_the_slot_filled");
    }
    if (std::string refusal = refused_lineup(); !started && !refusal.empty()) {
        if (!lineup_mended_by_the_computer(walk, refusal))
            return false;
        started = start_live_game(walk, "live_game_start_again");
    }
    if (!started) {
        const std::string refusal = refused_lineup();
        walk->fail("live_game_started",
                   "the live game did not start" + (refusal.empty() ? std::string() : ": " + refusal));
        return false;
    }
    walk->frames(30);
    walk->shot("live_game_started");
    // A pitch on the broadcast (the first opens with the announcer's
    // welcome), another on the webcast.
    if (!play_by_play_shown(walk, "live_game_broadcast_play_by_play", "1 - *"))
        return false;
    if (!walk->select_tab("RUV Webcast")) {
        walk->fail("live_game_webcast_play_by_play", "the live game has no webcast tab");
        return false;
    }
    walk->frames(20);
    if (!play_by_play_shown(walk, "live_game_webcast_play_by_play", "1 - *"))
        return false;
    walk->select_tab("RUV Broadcast");
    std::string inning;
    walk->frames_until([&] { return !(inning = first_shown(walk, {"INNING", "Inning"})).empty(); },
                       std::chrono::seconds(60));
    if (inning.empty() || !walk->click({"", inning})) {
        walk->fail("live_game_first_inning", "the live game offers no Inning");
        return false;
    }
    // The top of the first is over once the home side has come to bat, or
    // (the inning simulated within one frame) the second inning has begun.
    // A hole in the managed side's lineup stops the inning: filled, the
    // inning is played on.
    bool home_batted = false;
    for (int attempt = 0; attempt < 3 && !home_batted; ++attempt) {
        if (attempt > 0 && !walk->click({"", inning})) {
            walk->fail("live_game_first_inning", "the live game offers no Inning after the lineup was filled");
            return false;
        }
        walk->frames_until([&] {
            const GAME_PAGE *page = current_game_page(app_state.page_manager.get());
            const GAME *game = page ? page->game.get() : nullptr;
            home_batted = home_batted
                          || (game && (game->batting_side == 1
                                       || (game->scheduled_game && game->scheduled_game->innings > 1)));
            return home_batted || walk->find({"", INCOMPLETE_LINEUP}) != nullptr;
        }, std::chrono::seconds(120));
        if (!fill_open_lineup_slots(walk, "live_game_first_inning"))
            return false;
    }
    if (!home_batted) {
        walk->fail("live_game_first_inning", "the home side never came to bat");
        return false;
    }
    walk->frames(30);
    if (!fill_open_lineup_slots(walk, "live_game_first_inning"))
        return false;
    walk->shot("live_game_first_inning");
    // The inning's plays on the screen's game log, the page of the log
    // written so far: the inning's title and its plays.
    if (!walk->select_tab("Game Log")) {
        walk->fail("live_game_game_log", "the live game has no Game Log tab");
        return false;
    }
    WM_SCREEN_OBJECT *log_title = nullptr;
    walk->frames_until([&] {
        for (WM_SCREEN_OBJECT *object : walk->shown_objects())
            if (shown_text(*object).find("OF THE 1ST") != std::string::npos)
                return (log_title = object) != nullptr;
        return false;
    }, std::chrono::seconds(20));
    if (!log_title) {
        walk->fail("live_game_game_log", "the game log shows no first inning");
        return false;
    }
    walk->frames(20);
    walk->must_show(log_title->skin_name, shown_text(*log_title));
    walk->shot("live_game_game_log");
    if (walk->select_tab("RUV Webcast")) {
        walk->frames(30);
        walk->shot("live_game_ruv_webcast");
    }
    walk->select_tab("RUV Broadcast");
    walk->frames(10);
    if (!walk->click({"", "GAME"})) {
        walk->fail("live_game_final", "the live game offers no GAME");
        return false;
    }
    // The rest simulated. A play still waiting for its click, or a game
    // that stopped for the manager's next command, is helped on as a
    // person would: the click, then GAME again.
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(4);
    while (!walk->find({"", "LEAVE GAME*"}) && std::chrono::steady_clock::now() < until && !walk->program_ended()) {
        walk->frames_until([&] { return walk->find({"", "LEAVE GAME*"}) != nullptr; }, std::chrono::seconds(20));
        if (walk->find({"", "LEAVE GAME*"}))
            break;
        if (walk->find({"", INCOMPLETE_LINEUP})) {
            if (!fill_open_lineup_slots(walk, "live_game_final"))
                return false;
            walk->click({"", "GAME"});
        } else if (const WM_SCREEN_OBJECT *title = play_by_play_title(walk))
            walk->click_at(title->x + 200, title->y + 60);
        else if (walk->find({"", "GAME"}))
            walk->click({"", "GAME"});
    }
    if (!walk->find({"", "LEAVE GAME*"})) {
        walk->fail("live_game_final", "the game never ended");
        return false;
    }
    walk->frames(20);
    walk->shot("live_game_final");
    walk->click({"", "LEAVE GAME*"});
    answer_boxes(walk, "live_game_left", 3);
    return true;
}

// The day's finals on the schedule's scores (the live game's screen plays
// the rest of the league's day in the background; Today plays what is
// left), then the managed team's box score from its game's Box button, in
// the browser page.
bool day_played_and_box_score(WALK_DRIVER *walk)
{
    const char *step = "day_played";
    if (!open_schedule(walk, "Scores", step))
        return false;
    if (walk->find({"", "Manage"}) || walk->find({"", "Resume"}) || walk->find({"", "Watch Game*"})) {
        if (!walk->click({"", "AUTO-PLAY..."}) || !walk->click({"", "Today"})) {
            walk->fail(step, "the schedule's Auto-Play has no Today");
            return false;
        }
        walk->frames_until([&] { return !walk->find({"", "Watch Game*"}); }, std::chrono::minutes(3));
        answer_boxes(walk, step, 6);
    }
    walk->frames(20);
    walk->must_show("", "FINAL");
    walk->shot(step);
    // The Box button of the managed team's game: the nearest below its
    // name in the same column.
    TEAM *team = managed_team_record();
    WM_SCREEN_OBJECT *name = walk->find({"", std::string(team->name.c_str())});
    WM_SCREEN_OBJECT *box = nullptr;
    if (name)
        for (WM_SCREEN_OBJECT *object : walk->shown_objects())
            if (shown_text(*object).rfind("Box", 0) == 0 && dynamic_cast<WM_BUTTON *>(object) && object->y > name->y
                && object->x > name->x && object->x < name->x + 400 && (!box || object->y < box->y))
                box = object;
    if (!box) {
        walk->fail("box_score", "the managed team's game has no Box button");
        return false;
    }
    walk->click_at(middle_x(box), middle_y(box));
    if (!walk->frames_until([&] { return walk->content_page_id() == BROWSER_PAGE_ID; }, std::chrono::seconds(60))) {
        walk->fail("box_score", "the box score never opened");
        return false;
    }
    walk->frames(30);
    walk->must_show("", std::string(team->get_name(true).c_str()));
    walk->shot("box_score");
    return true;
}

// The league's front page: standings, leaders, news.
bool league_home(WALK_DRIVER *walk)
{
    const char *step = "league_home_standings";
    if (!top_bar_command(walk, "League", "League Home", step))
        return false;
    if (!walk->frames_until([&] { return walk->content_page_id() == LEAGUE_HOME_PAGE_ID; }, std::chrono::seconds(60))) {
        walk->fail(step, "the league home page never opened");
        return false;
    }
    walk->frames(20);
    walk->must_show("", "STANDINGS");
    walk->must_show("", "LEAGUE NEWS");
    walk->shot(step);
    return true;
}

// The draggable name rows of free agents on the page.
std::vector<WM_BUTTON *> free_agent_rows(WALK_DRIVER *walk)
{
    std::vector<WM_BUTTON *> rows;
    for (WM_SCREEN_OBJECT *object : walk->shown_objects())
        if (auto *button = dynamic_cast<WM_BUTTON *>(object); button && button->drag_id > 0 && button->width > 0) {
            const PLAYER *player = app_state.database->get_player(static_cast<int32_t>(button->drag_id));
            if (player && player->free_agent && !shown_text(*button).empty())
                rows.push_back(button);
        }
    return rows;
}

// The league's free agents on its transactions page, reached from a
// player's action menu (Shop Player) and its Free Agents tab: their rows,
// empty when the list never showed (the failure reported).
std::vector<WM_BUTTON *> open_free_agents(WALK_DRIVER *walk, int width, const std::string &step)
{
    if (!open_roster_overview(walk, step))
        return {};
    TEAM *team = managed_team_record();
    WM_SCREEN_OBJECT *label = active_roster_label(walk, *team);
    const ROSTER_ROWS rows = label ? roster_rows(walk, *team, *label, width) : ROSTER_ROWS{};
    if (rows.active.empty()) {
        walk->fail(step, "the overview lists no active player");
        return {};
    }
    walk->click_at(middle_x(rows.active.front()), middle_y(rows.active.front()), 2);
    if (!walk->click({"", "Shop Player"})) {
        walk->fail(step, "a player's action menu has no Shop Player");
        return {};
    }
    if (!walk->frames_until([&] { return walk->content_page_id() == TRANSACTIONS_PAGE_ID; },
                            std::chrono::seconds(30))) {
        walk->fail(step, "Shop Player opened no transactions page");
        return {};
    }
    if (!walk->click({"", "Free Agents"})) {
        walk->fail(step, "the transactions page has no Free Agents tab");
        return {};
    }
    std::vector<WM_BUTTON *> agents;
    walk->frames_until([&] { return !(agents = free_agent_rows(walk)).empty(); }, std::chrono::seconds(30));
    walk->report("free agents listed: " + std::to_string(agents.size()));
    if (agents.empty())
        walk->fail(step, "the Free Agents tab lists no free agent");
    return agents;
}

// A free agent signed: the Free Agents list, a free agent's page, Offer
// Contract, and his demand met on the contract page.
bool sign_free_agent(WALK_DRIVER *walk, int width)
{
    const char *step = "free_agents";
    std::vector<WM_BUTTON *> agents = open_free_agents(walk, width, step);
    if (agents.empty())
        return false;
    TEAM *team = managed_team_record();
    walk->must_show(agents.front()->skin_name, shown_text(*agents.front()));
    walk->shot(step);
    // The best listed free agent, his demand met.
    WM_BUTTON *row = agents.front();
    const int32_t agent_id = static_cast<int32_t>(row->drag_id);
    const std::string name = shown_text(*row);
    walk->click_at(middle_x(row), middle_y(row));
    if (!walk->frames_until([&] { return walk->content_page_id() == PLAYER_PAGE_ID; }, std::chrono::seconds(30))) {
        walk->fail("free_agent_page", "a click on " + name + " opened no player page");
        return false;
    }
    walk->frames(20);
    walk->shot("free_agent_page");
    // Offer Contract stands in the player's Action menu (and on his
    // Contract & Status tab).
    if (!(walk->click({"", "ACTION"}) && walk->click({"", "Offer Contract"}))
        && !(walk->click({"", "Contract & Status"}) && walk->click({"", "Offer Contract"}))) {
        walk->fail("free_agent_page", name + "'s page offers no contract");
        return false;
    }
    if (!walk->frames_until([&] { return walk->content_page_id() == PLAYER_CONTRACT_PAGE_ID; },
                            std::chrono::seconds(30))) {
        walk->fail("contract_offer", "Offer Contract opened no contract page");
        return false;
    }
    walk->frames(20);
    walk->must_show("", "SUBMIT OFFER");
    walk->shot("contract_offer");
    if (!walk->click({"", "MEET DEMAND"})) {
        walk->fail("contract_offer", "the contract page has no Meet Demand");
        return false;
    }
    walk->frames(20);
    answer_boxes(walk, "contract_answer", 3);
    const PLAYER *agent = app_state.database->get_player(agent_id);
    // He answers the demand met; the offer submitted confirms it.
    if (agent && agent->organization_id != team->team_id) {
        walk->shot("contract_answer");
        walk->click({"", "SUBMIT OFFER"});
        walk->frames(20);
        answer_boxes(walk, "contract_confirmed", 3);
    }
    walk->shot("contract_offer_submitted");
    // In the season a free agent with one offer takes a few days to
    // decide: the days are played (a week's Auto-Play) until he signs.
    if (!open_schedule(walk, "Scores", "free_agent_signed"))
        return false;
    if (!walk->click({"", "AUTO-PLAY..."}) || !walk->click({"", "... until next Week"})) {
        walk->fail("free_agent_signed", "the schedule's Auto-Play has no week");
        return false;
    }
    walk->answer_modal_boxes("week_played");
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(6);
    bool signed_up = false;
    int box = 0;
    while (!signed_up && std::chrono::steady_clock::now() < end && !walk->program_ended()) {
        std::string last = shown_date(walk);
        auto moved = std::chrono::steady_clock::now();
        walk->frames_until([&] {
            if (shown_date(walk) != last) {
                last = shown_date(walk);
                moved = std::chrono::steady_clock::now();
            }
            return walk->has_dialog() || agent->organization_id == team->team_id
                   || std::chrono::steady_clock::now() - moved > std::chrono::seconds(25);
        }, std::chrono::minutes(3));
        signed_up = agent->organization_id == team->team_id;
        if (walk->has_dialog()) {
            if (box < 6)
                walk->shot("week_played_box_" + std::to_string(box++));
            if (!walk->click({"DIALOG_BUTTON_POSITIVE_ACTION", ""}))
                walk->click({"", "OK"});
        } else if (!signed_up) {
            // Stopped on a day (its own notice read): Auto-Play again.
            schedule_after_stop(walk, "week_played_schedule");
            walk->select_tab("Scores");
            if (walk->click({"", "AUTO-PLAY..."}))
                walk->click({"", "... until next Week"});
        }
    }
    walk->report("offer to " + name + ": " + (signed_up ? "signed" : "not signed") + " by " + shown_date(walk));
    walk->frames(20);
    if (!signed_up) {
        walk->fail("free_agent_signed", name + " did not sign in a week");
        return false;
    }
    walk->must_show("label", shown_date(walk));
    walk->shot("free_agent_signed");
    return true;
}

// The row's cell under a column heading: the shown text at the row's
// height within the heading's width.
WM_SCREEN_OBJECT *cell_under(WALK_DRIVER *walk, const WM_SCREEN_OBJECT &heading, const WM_SCREEN_OBJECT &row)
{
    for (WM_SCREEN_OBJECT *object : walk->shown_objects())
        if (object != &heading && std::abs(middle_y(object) - middle_y(&row)) <= 3
            && middle_x(object) >= heading.x && middle_x(object) < heading.x + heading.width
            && !shown_text(*object).empty())
            return object;
    return nullptr;
}

// The free agents' demands: each listed free agent's asking salary
// towards the managed team, stored as the list is built; the Demand
// column shows it as money, "-" for one who asks only for a minor league
// contract. The list sorted by its Demand heading puts the highest first.
bool free_agent_demands(WALK_DRIVER *walk, int width)
{
    const char *step = "free_agents_by_demand";
    // The week's last notices (a personal message) are read first.
    if (!answer_boxes(walk, step))
        return false;
    std::vector<WM_BUTTON *> agents = open_free_agents(walk, width, step);
    if (agents.empty())
        return false;
    TEAM *team = managed_team_record();
    int asking = 0, listed = 0;
    int32_t highest = 0;
    for (const PLAYER *player : app_state.database->active_players)
        if (player && player->free_agent && !player->retired) {
            ++listed;
            asking += player->draft_bonus_demand > 0 ? 1 : 0;
            highest = std::max(highest, player->draft_bonus_demand);
        }
    WM_SCREEN_OBJECT *heading = walk->find({"", "Demand"});
    if (!heading) {
        walk->fail(step, "the free agents' list has no Demand column");
        return false;
    }
    // A heading's click sorts by it; a second click turns the order.
    auto first_demand = [&] {
        agents = free_agent_rows(walk);
        const PLAYER *first = agents.empty() ? nullptr
                                             : app_state.database->get_player(static_cast<int32_t>(agents.front()->drag_id));
        return first ? first->draft_bonus_demand : -1;
    };
    for (int click = 0; click < 2 && first_demand() != highest; ++click) {
        walk->click_at(middle_x(heading), middle_y(heading));
        walk->frames(20);
        heading = walk->find({"", "Demand"});
        if (!heading)
            break;
    }
    if (!heading || agents.empty()) {
        walk->fail(step, "the list lost its Demand column or its rows when sorted");
        return false;
    }
    // Every shown row: his stored demand is his asking salary now, and
    // the cell shows it.
    int shown_money = 0;
    for (WM_BUTTON *row : agents) {
        PLAYER *player = app_state.database->get_player(static_cast<int32_t>(row->drag_id));
        const int32_t demand = player->draft_bonus_demand;
        const WM_SCREEN_OBJECT *cell = cell_under(walk, *heading, *row);
        const std::string wanted = demand > 0 ? std::string(app_state.database->format_money(demand).c_str()) : "-";
        if (demand != player->get_asking_salary(team->team_id) || !cell || shown_text(*cell) != wanted) {
            walk->fail(step, shown_text(*row) + "'s demand cell shows \"" + (cell ? shown_text(*cell) : "") + "\", not "
                                 + wanted + " (asking " + std::to_string(player->get_asking_salary(team->team_id))
                                 + ")");
            return false;
        }
        shown_money += demand > 0 ? 1 : 0;
    }
    walk->report("free agent demands: " + std::to_string(asking) + " of " + std::to_string(listed)
                 + " ask a salary, the highest " + std::to_string(highest) + "; " + std::to_string(shown_money)
                 + " shown as money");
    if (first_demand() != highest) {
        walk->fail(step, "sorted by Demand, the list does not open with the highest demand");
        return false;
    }
    if (const WM_SCREEN_OBJECT *cell = cell_under(walk, *heading, *agents.front()))
        walk->must_show(cell->skin_name, shown_text(*cell));
    walk->must_show(heading->skin_name, "Demand");
    walk->shot(step);
    return true;
}

} // namespace

void run_walk_part(WALK_DRIVER *walk, const std::string &part)
{
    if (part == "first") {
        start_screen(walk) && new_game_major_league(walk) && inaugural_draft(walk) && draft_end_asked_once(walk)
            && manager_home(walk) && save_and_quit(walk);
    } else if (part == "second") {
        load_game(walk, SECOND_START) && schedule_page(walk) && play_to_opening_day(walk)
            && lineup_changed(walk, walk->window_width()) && save_and_quit(walk, "opening_day_");
    } else if (part == "third") {
        const int width = walk->window_width();
        continue_the_saved_league(walk, THIRD_START.start) && lineup_held(walk, width) && set_up_opening_day_roster(walk) && drag_player_from_the_minors(walk, width)
            && refused_drop_says_why(walk, width)
            && team_lineups(walk) && live_game(walk) && day_played_and_box_score(walk) && box_score_summaries_apart(walk)
            && player_page(walk, width)
            && league_home(walk) && sign_free_agent(walk, width) && free_agent_demands(walk, width);
    } else if (part == "clicks") {
        run_walk_clicks(walk);
    } else if (part == "roster") {
        run_walk_roster_chores(walk);
    }
}
