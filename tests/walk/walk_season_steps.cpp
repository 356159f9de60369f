// walk_season_steps.cpp - the season's end: the league loaded, Auto-Play
// through the regular season and the playoffs, the champion, the website.
#include "walk_season_steps.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "app/app_state.h"
#include "dialogs/online/ftp_upload_dialog.h"
#include "model/leagues/league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/headless/play_year.h"
#include "pages/league/league_schedule_page.h"
#include "platform/folder.h"
#include "platform/input.h"
#include "reports/engine/reports_set.h"
#include "support/screen_tree_report.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/screen_object.h"
#include "walk_driver.h"

namespace season_walk {

std::function<bool(WALK_DRIVER *, const std::string &step)> auto_play_box_handler;

LEAGUE *walked_league()
{
    return app_state.database ? first_top_league(*app_state.database) : nullptr;
}

// The top bar's date, as a person reads the day.
std::string bar_date(WALK_DRIVER *walk)
{
    for (WM_SCREEN_OBJECT *object : walk->shown_objects())
        if (object->skin_name == "label" && object->y < 24 && object->x > 600 && !shown_text(*object).empty())
            return shown_text(*object);
    return "";
}

// An entry of one of the top bar's menus; a menu left open offers its
// entries at once. A try the caller may repeat (must false) fails quietly:
// while a long day runs the bar may not offer its menus yet.
bool menu_command(WALK_DRIVER *walk, const std::string &menu, const std::string &entry, const std::string &step,
                  bool must)
{
    if (!walk->find({"", entry}) && !walk->click({"PANEL_BUTTON_MENU", menu})) {
        if (must)
            walk->fail(step, "the top bar has no " + menu + " menu");
        return false;
    }
    if (!walk->click({"", entry})) {
        if (must)
            walk->fail(step, "the " + menu + " menu has no " + entry);
        return false;
    }
    return true;
}

// The shown object whose text ends in tail, or null.
WM_SCREEN_OBJECT *find_ending(WALK_DRIVER *walk, const std::string &tail)
{
    for (WM_SCREEN_OBJECT *object : walk->reachable_objects()) {
        const std::string text = shown_text(*object);
        if (text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0
            && object->width > 0 && object->height > 0)
            return object;
    }
    return nullptr;
}

// The schedule page's Auto-Play until Event menu, its entry ending in
// event chosen; false when the page, the menu or the entry is missing.
bool ask_auto_play(WALK_DRIVER *walk, const std::string &event, const std::string &step, bool picture)
{
    if (walk->content_page_id() != LEAGUE_SCHEDULE_PAGE_ID) {
        // Only the first ask (the one pictured) must find the menu.
        if (!menu_command(walk, "League", "Schedule", step, picture))
            return false;
        walk->frames_until([&] { return walk->content_page_id() == LEAGUE_SCHEDULE_PAGE_ID; },
                           std::chrono::seconds(60));
    }
    // A day without games offers no Auto-Play on its scores; the upcoming
    // schedule does. Once chosen its tab is drawn as the selected one, and
    // the click would wait its whole limit for a tab no longer there.
    if (!walk->find({"PANEL_FRAME_TAB_SELECTED", "Upcoming Schedule"}))
        walk->click({"PANEL_FRAME_TAB", "Upcoming Schedule"});
    if (!find_ending(walk, event) && !walk->click({"", "AUTO-PLAY UNTIL EVENT..."}))
        return false;
    WM_SCREEN_OBJECT *entry = nullptr;
    walk->frames_until([&] { return (entry = find_ending(walk, event)) != nullptr; }, std::chrono::seconds(10));
    if (!entry)
        return false;
    if (picture) {
        walk->must_show("", shown_text(*entry));
        walk->shot(step + "_menu");
        entry = find_ending(walk, event);
        if (!entry)
            return false;
    }
    walk->click_at(middle_x(entry), middle_y(entry));
    return true;
}

// The boxes the end of an event brings (the season's score, awards): each
// one's picture, then its positive button, until none is left.
bool answer_boxes(WALK_DRIVER *walk, const std::string &prefix)
{
    for (int box = 0; box < 8; ++box) {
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
    if (walk->has_dialog()) {
        walk->fail(prefix, "the boxes do not end");
        return false;
    }
    return true;
}

// A draft the days stop on (the first-year player draft in June): the
// draft page's Continue Draft, Auto-Draft's Complete Draft, and the boxes
// of its end answered. False when the page offers no way through.
bool complete_draft(WALK_DRIVER *walk, const std::string &step)
{
    walk->report("draft on " + bar_date(walk));
    if (!walk->click({"", "CONTINUE DRAFT"}) || !walk->click({"", "AUTO-DRAFT"})) {
        walk->fail(step + "_draft", "the draft page has no Continue Draft or Auto-Draft");
        return false;
    }
    walk->must_show("", "Complete Draft");
    walk->shot(step + "_draft");
    walk->click({"", "Complete Draft"});
    walk->click({"DIALOG_BUTTON_POSITIVE_ACTION", "OK"});
    walk->frames_until([&] { return walk->has_dialog(); }, std::chrono::minutes(10));
    walk->shot(step + "_draft_completed");
    for (int box = 0; box < 4 && walk->has_dialog(); ++box) {
        if (!walk->click({"DIALOG_BUTTON_POSITIVE_ACTION", ""}) && !walk->click({"", "OK"}))
            break;
        walk->frames(10);
    }
    return true;
}

// Auto-Play until the event, as a person plays: a notice that stops the
// days is answered (its picture kept, the first few), and Auto-Play is
// asked again where the days stood still.
bool auto_play_until(WALK_DRIVER *walk, const std::string &event, const std::function<bool()> &reached,
                     const std::string &step, std::chrono::minutes limit)
{
    // Called after the event (a walk that played there its own way): done.
    if (reached())
        return answer_boxes(walk, step + "_end");
    if (!ask_auto_play(walk, event, step, true)) {
        walk->fail(step, "the schedule offers no Auto-Play until \"" + event + "\"");
        return false;
    }
    const auto end = std::chrono::steady_clock::now() + limit;
    int box = 0, asked = 0;
    bool answered = false;
    while (!reached() && std::chrono::steady_clock::now() < end && !walk->program_ended()) {
        std::string last = bar_date(walk);
        auto moved = std::chrono::steady_clock::now();
        // Days follow each other within a second or two; a notice answered
        // has most often stopped them.
        const auto still = answered ? std::chrono::seconds(3) : std::chrono::seconds(10);
        walk->frames_until([&] {
            if (bar_date(walk) != last) {
                last = bar_date(walk);
                moved = std::chrono::steady_clock::now();
            }
            return walk->has_dialog() || reached() || std::chrono::steady_clock::now() - moved > still;
        }, std::chrono::minutes(5));
        answered = false;
        if (reached())
            break;
        if (walk->has_dialog()) {
            walk->report("box on " + bar_date(walk));
            if (auto_play_box_handler) {
                if (!auto_play_box_handler(walk, step))
                    return false;
            } else {
                if (box < 6)
                    walk->shot(step + "_box_" + std::to_string(box++));
                if (!walk->click({"DIALOG_BUTTON_POSITIVE_ACTION", ""}) && !walk->click({"", "OK"})
                    && !walk->click({"DIALOG_BUTTON", ""})) {
                    walk->fail(step, "a box on " + bar_date(walk) + " has no way to close it");
                    return false;
                }
            }
            walk->frames(10);
            answered = true;
            // An event still to be finished has taken the fan to its page.
            if (walk->content_page_id() == DRAFT_PAGE_ID && walk->find({"", "CONTINUE DRAFT"})
                && !complete_draft(walk, step))
                return false;
            continue;
        }
        // Stood still: the menu again (a long day may still be running).
        walk->report("asked again on " + bar_date(walk));
        if (!ask_auto_play(walk, event, step, false) && ++asked > 5) {
            walk->fail(step, "Auto-Play stopped on " + bar_date(walk) + " and cannot go on");
            return false;
        }
    }
    if (!reached()) {
        walk->fail(step, "Auto-Play stopped on " + bar_date(walk));
        return false;
    }
    walk->frames(20);
    return answer_boxes(walk, step + "_end");
}

// The date of a "MM/DD/YYYY: name" entry is reached.
bool on_or_after(const CALENDAR_DATE &day)
{
    const DATABASE *database = app_state.database;
    return database && database->world && !database->world->current_date.is_before(day);
}

bool regular_season(WALK_DRIVER *walk)
{
    LEAGUE *league = walked_league();
    if (!league) {
        walk->fail("season_end", "no league is loaded");
        return false;
    }
    const CALENDAR_DATE season_end = league->get_season_end_date();
    const auto over = [&] {
        const LEAGUE *now = walked_league();
        return on_or_after(season_end) || (now && now->league_state > LEAGUE_STATE_REGULAR_SEASON);
    };
    if (!auto_play_until(walk, ": Regular Season Ends", over, "regular_season", std::chrono::minutes(25)))
        return false;
    walk->report("regular season over on " + bar_date(walk));
    walk->must_show("label", bar_date(walk));
    walk->shot("regular_season_over");
    return true;
}

bool playoffs(WALK_DRIVER *walk)
{
    const auto over = [] {
        const LEAGUE *league = walked_league();
        return league && league->winner != 0 && league->league_state == LEAGUE_STATE_OFFSEASON;
    };
    if (!auto_play_until(walk, "End of Playoffs", over, "playoffs", std::chrono::minutes(15)))
        return false;
    walk->report("playoffs over on " + bar_date(walk));
    walk->must_show("label", bar_date(walk));
    walk->shot("playoffs_over");
    return true;
}

// The league home page, opened from the League menu, tells the champion.
bool champion(WALK_DRIVER *walk)
{
    const LEAGUE *league = walked_league();
    const TEAM *winner = league && app_state.database ? app_state.database->get_team(league->winner) : nullptr;
    if (!winner) {
        walk->fail("champion", "the league has no champion");
        return false;
    }
    const std::string name = std::string(winner->name.c_str()) + " " + winner->nickname.c_str();
    walk->report("champion " + name);
    if (!menu_command(walk, "League", "League Home", "champion"))
        return false;
    if (!walk->frames_until([&] { return walk->content_page_id() == LEAGUE_HOME_PAGE_ID && !walk->has_dialog(); },
                            std::chrono::seconds(60))) {
        walk->fail("champion", "the league home page never opened");
        return false;
    }
    walk->frames(10);
    WM_SCREEN_OBJECT *told = walk->find({"", "CHAMPION: " + name});
    if (!told) {
        walk->fail("champion", "the league home page does not tell the champion, the " + name);
        return false;
    }
    walk->must_show(told->skin_name, shown_text(*told));
    walk->must_show("", "LEAGUE NEWS");
    walk->shot("champion_on_league_home");
    return true;
}

// League > Online Options: the report run's dialog, its Create Reports.
bool website(WALK_DRIVER *walk)
{
    if (!menu_command(walk, "League", "Online Options", "website"))
        return false;
    if (!walk->click({"", "Create/upload reports"})) {
        walk->fail("website", "the online options offer no report run");
        return false;
    }
    if (!walk->wait_for({"", "Create Reports"}, std::chrono::seconds(30))) {
        walk->fail("website", "the report dialog has no Create Reports");
        return false;
    }
    // The major league's pages alone, as a fan writes his league's site:
    // each column's None, then the major league's row ticked but for its
    // history (the standard league's thirteen minors would add 18,000
    // pages to write and check).
    const LEAGUE *league = walked_league();
    const std::string league_name = league ? league->name.c_str() : "";
    constexpr int WRITTEN_COLUMNS = 6;   // teams, players, box scores, game logs, news, scores
    for (int column = 0; column < WRITTEN_COLUMNS; ++column)
        walk->click({"DIALOG_BUTTON", "None", column});
    WM_SCREEN_OBJECT *row = walk->find({"GRID_TITLE_LEFT", league_name});
    if (!row) {
        walk->fail("website_dialog", "the report dialog lists no " + league_name);
        return false;
    }
    const int row_y = middle_y(row);
    for (int column = 0; column < WRITTEN_COLUMNS; ++column)
        if (WM_SCREEN_OBJECT *none = walk->find({"DIALOG_BUTTON", "None", column}))
            walk->click_at(none->x + 8, row_y);
    // A first site holds every day's box scores and logs: 0 days back.
    if (WM_SCREEN_OBJECT *days = walk->find({"DIALOG_TEXT_EDIT", ""})) {
        walk->click_at(middle_x(days), middle_y(days));
        walk->key(VK_END);
        for (int typed = 0; typed < 4; ++typed)
            walk->key(VK_BACK);
        walk->type("0");
    }
    walk->must_show("DIALOG_TEXT_EDIT", "0");
    walk->must_show("GRID_TITLE_LEFT", league_name);
    walk->must_show("", "Create Reports");
    walk->shot("website_dialog");
    walk->click({"", "Create Reports"});
    // The run holds the loop while it writes; its dialog then shows the
    // upload page.
    const DATABASE *database = app_state.database;
    const std::string site = database && database->html_folder ? database->html_folder->native_path() : "";
    if (!walk->frames_until([&] { return !site.empty() && walk->find({"", "Upload report files now"}); },
                            std::chrono::minutes(20))) {
        walk->fail("website", "the report run did not finish (" + site + ")");
        return false;
    }
    walk->report("site " + site);
    // The run's list of the files it wrote, as an upload sends them.
    for (WM_SCREEN_OBJECT *dialog : wm_toolkit.dialog_stack)
        if (const auto *upload = dynamic_cast<const FTP_UPLOAD_DIALOG *>(dialog);
            upload && database->import_export_folder)
            walk->report("site_files "
                         + database->import_export_folder->native_path(
                             report_file_list_name(upload->set_name.c_str()).c_str()));
    walk->must_show("", "Upload report files now");
    walk->shot("website_written");
    walk->close_box({"", "Close"});
    return true;
}

} // namespace season_walk

bool load_league_from_start_screen(WALK_DRIVER *walk, const std::string &league, const std::string &prefix)
{
    if (!walk->wait_for({"ENTRY_SCREEN_LOAD_BUTTON", "Load Game"})) {
        walk->fail(prefix + "start_screen", "the start screen's Load Game never showed");
        return false;
    }
    // A first start greets the player and asks about the usage data.
    if (walk->wait_for({"DIALOG_BUTTON", "Continue"}, std::chrono::seconds(20)))
        walk->close_box({"DIALOG_BUTTON", "Continue"});
    if (walk->wait_for({"DIALOG_BUTTON_NEGATIVE_ACTION", "No, thanks"}, std::chrono::seconds(10)))
        walk->close_box({"DIALOG_BUTTON_NEGATIVE_ACTION", "No, thanks"});
    if (!walk->frames_until([&] { return !walk->has_dialog(); }, std::chrono::seconds(30))) {
        walk->fail(prefix + "start_screen", "a dialog stays over the start screen");
        return false;
    }
    walk->click({"ENTRY_SCREEN_LOAD_BUTTON", "Load Game"});
    if (!walk->click({"DIALOG_LIST_ITEM_HIGHLIGHTED", league}) && !walk->click({"", league})) {
        walk->fail(prefix + "load_game_dialog", "the league \"" + league + "\" is not listed");
        return false;
    }
    walk->must_show("", "Load Game");
    walk->must_show("", league);
    walk->shot(prefix + "load_game_dialog");
    walk->close_box({"DIALOG_BUTTON_POSITIVE_ACTION", "OK"});
    if (!walk->frames_until([&] { return walk->content_page_id() == MANAGER_HOME_PAGE_ID && !walk->has_dialog(); },
                            std::chrono::minutes(3))) {
        walk->fail(prefix + "league_loaded", "the loaded league opened no manager home page");
        return false;
    }
    walk->report("loaded on " + season_walk::bar_date(walk));
    walk->must_show("label", season_walk::bar_date(walk));
    walk->must_show("PANEL_FRAME_TAB_SELECTED", "Manager Home");
    walk->shot(prefix + "league_loaded");
    return true;
}

bool play_season_end(WALK_DRIVER *walk)
{
    return season_walk::regular_season(walk) && season_walk::playoffs(walk) && season_walk::champion(walk)
           && season_walk::website(walk);
}

bool quit_from_game_menu(WALK_DRIVER *walk)
{
    if (!season_walk::menu_command(walk, "Game", "Quit", "quit"))
        return false;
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
