// contract_page_screenshot_test.cpp - under Xvfb, the real window at 1280 x
// 1024 and at 1024 x 768 shows the contract page of the picture league: a new contract for a
// free agent (three years, a last-year team option, incentives) with his
// answer and mood, the panel switched to his own information, an extension
// for a last-year player of the manager's team, a minor-league contract
// with a major-league option, a refusal, and the scouting reports with the
// complete scouting system and without it. Skipped where Xvfb or the X
// tools are missing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/ratings/scouting_report.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/frame/game_frame.h"
#include "pages/transactions/contract_page.h"
#include "platform/backend.h"
#include "platform/font.h"
#include "platform/main_window.h"
#include "support/report_templates.h"
#include "support/screen_tree_report.h"
#include "support/screenshot_league.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/staged_screenshots.h"
#include "support/test_home.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"
#include "utilities/text_engine.h"

namespace {

// The child is told its size by width alone, through KVRN_CONTRACT_PAGE_TEST_SIZE, so the two
// widths must stay different from each other.
constexpr int CONTRACT_SHOT_WIDTH = 1280, CONTRACT_SHOT_HEIGHT = 1024;
constexpr int CONTRACT_SMALL_WIDTH = 1024, CONTRACT_SMALL_HEIGHT = 768;
const char *const CONTRACT_SHOT_TITLE = "KVRN 13 contract page test";
// The child reads these names by position next to its own stages table, and the parent passes the
// same list to the screenshot helper. A stage added, dropped or moved here needs the same change
// in that table, or a picture carries another stage's name.
const char *const CONTRACT_SHOT_STAGES[] = {"new_contract", "player_info", "extension", "minor_option",
                                            "refusal",      "scouting_complete", "scouting_plain"};

// Set once by the child test from its environment before the first report line. The parent process
// never sets its own copy.
std::string contract_shot_report_path;

// The stream is opened for appending and closed again on each call, so a line has left the
// program's buffers when the call returns. That matters because another process follows the report
// while this one still runs.
void contract_shot_report(const std::string &line)
{
    std::ofstream(contract_shot_report_path, std::ios::app) << line << "\n";
}

// Ids are tried from 1 upwards and the lowest match wins, so the same league gives the same player
// each time. Empty ids and deleted players are passed over before the test sees them, and nullptr
// means nobody fits.
template <typename TEST>
PLAYER *first_player(DATABASE &database, TEST test)
{
    for (int32_t id = 1; id <= database.players_by_id.count(); ++id)
        if (PLAYER *player = database.get_player(id); player && !player->deleted && test(*player))
            return player;
    return nullptr;
}

// The scouting system's rows: a director's report and a dated past one of
// the user's organisation, where the day steps made none.
void give_scouting_reports(DATABASE &database, TEAM &team, PLAYER &player)
{
    // Scout id -1 looks up the agency's report. Both additions below depend on it: without an
    // agency report neither the director's report nor the past one is made.
    SCOUTING_REPORT *agency = database.find_scouting_report(-1, player.player_id);
    const int32_t director = team.head_scout;
    if (agency && director > 0 && !database.find_scouting_report(director, player.player_id))
        team.scout_all_players();
    // A report counts as past when it is in the player's own list under this team's id, so a
    // second call for the same player adds no second row.
    bool has_past = false;
    for (int32_t i = 0; i < player.scouting_reports.count(); ++i)
        if (const SCOUTING_REPORT *past = player.scouting_reports.get(i); past && past->team_id == team.team_id)
            has_past = true;
    if (!has_past && agency) {
        // The past report is a copy of the agency's, with only its team, scout and date replaced,
        // so its ratings equal the agency's.
        auto past = std::make_unique<SCOUTING_REPORT>(*agency);
        past->team_id = team.team_id;
        past->scout_id = director;
        // The date is counted from the world's current date, so it lies in the previous calendar
        // year whatever season the league is in.
        past->scouting_date.set_date(CALENDAR_MONTH(9), CALENDAR_YEAR(database.world->current_date.year - 1),
                                     CALENDAR_DAY(14));
        player.scouting_reports.add(std::move(past));
    }
}

// This test is the program the parent starts under Xvfb. It walks through the stages, reports what
// the page holds, and stops at each until the parent has seen it. Started without the report
// variable, as in a plain run of all tests, it skips itself.
TEST(ContractPageScreenshot, ChildShowsTheContractPage)
{
    const char *path = std::getenv("KVRN_CONTRACT_PAGE_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by ContractPageScreenshot.PagesAsTheUserSeesThem under Xvfb";
    contract_shot_report_path = path;
    TEST_HOME home;
    const std::string installed = home.path() + "/installed";
    const char *size = std::getenv("KVRN_CONTRACT_PAGE_TEST_SIZE");
    // An unset variable or any width other than 1024 opens the large window.
    const bool small = size && std::string(size) == std::to_string(CONTRACT_SMALL_WIDTH);
    ASSERT_TRUE(open_skinned_window(home, CONTRACT_SHOT_TITLE, small ? CONTRACT_SMALL_WIDTH : CONTRACT_SHOT_WIDTH,
                                    small ? CONTRACT_SMALL_HEIGHT : CONTRACT_SHOT_HEIGHT));
    message_wait_ms = 10;
    link_shipped_data(installed);
    report_templates::install_shipped_templates();
    {
        // The league lives in this inner block so that it and the page manager are gone before
        // free_current_skin runs at the end of the test.
        SCREENSHOT_LEAGUE league;
        ASSERT_TRUE(league.made) << league.error;
        DATABASE &database = *league.database;
        WORLD &world = *database.world;
        world.morale_system = 1;
        if (!text_engine)
            prepare_text_engine(nullptr);
        TEAM &team = *league.team;
        LEAGUE *own_league = database.get_league(team.league_id);
        // Position 1 is left out because the first stage expects the "Bonus for Outstanding Hitter
        // Award:" row and sets an incentive on plate appearances.
        PLAYER *free_agent = first_player(database, [](const PLAYER &p) {
            return p.free_agent && !p.retired && !p.draft_eligible && p.team_id == 0 && p.position != 1
                   && !p.injury_is_injured;
        });
        // A different man from the first free agent, so the minor-league stage does not meet the
        // offer edited for the other one. Here any position will do, and an injury does not
        // matter.
        PLAYER *minor_free_agent = first_player(database, [&](const PLAYER &p) {
            return p.free_agent && !p.retired && !p.draft_eligible && p.team_id == 0 && &p != free_agent;
        });
        // The last year of his contract, nothing signed beyond it.
        PLAYER *last_year = first_player(database, [&](const PLAYER &p) {
            return p.organization_id == team.team_id && p.team_id == team.team_id && p.contract.is_major
                   && p.contract.years >= 1 && p.contract.current_year == p.contract.years - 1
                   && p.contract_extension.years == 0 && !p.injury_is_injured;
        });
        if (!last_year)
            if ((last_year = first_player(database, [&](const PLAYER &p) {
                     // The fallback makes a last-year player out of any major-league contract of
                     // the team. It needs at least one year, because 0 - 1 would be stored as 255
                     // in the unsigned byte.
                     return p.team_id == team.team_id && p.contract.is_major && p.contract.years >= 1;
                 }))) {
                last_year->contract.current_year = static_cast<uint8_t>(last_year->contract.years - 1);
                last_year->contract_extension.years = 0;
            }
        PLAYER *signed_elsewhere = first_player(database, [&](const PLAYER &p) {
            return !p.free_agent && p.team_id > 0 && p.organization_id != team.team_id;
        });
        // One letter stands for each player found and a dash for each one not found. The parent
        // looks for "found fmls", so a failure there tells which search came back empty.
        contract_shot_report(std::string("found ") + (free_agent ? "f" : "-") + (minor_free_agent ? "m" : "-")
                             + (last_year ? "l" : "-") + (signed_elsewhere ? "s" : "-"));
        // FAIL leaves the function at once, so the closing "end" line and the release of the skin
        // are repeated here before it.
        if (!free_agent || !minor_free_agent || !last_year || !signed_elsewhere) {
            contract_shot_report("end");
            free_current_skin();
            FAIL() << "the league lacks a player of a stage";
        }
        // The pictures show an own league that pays its players.
        if (own_league)
            own_league->rules_financials = 1;
        world.use_scouts = 1;
        give_scouting_reports(database, team, *free_agent);
        // Declared after the league, so it is destroyed first, while the players and teams its
        // pages refer to still exist.
        PAGE_MANAGER manager;
        enter_game_frame(&manager);
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        // The rows run in the order of CONTRACT_SHOT_STAGES. The first two are alike and differ
        // only by the panel switch made later by name. The last two differ only in whether the
        // scouting system is on.
        const struct {
            PLAYER *player;
            uint8_t kind;
            int32_t view;
            bool scouts;
        } stages[] = {{free_agent, CONTRACT_OFFER::KIND_NEW, CV_CONTRACT_OFFER, true},
                      {free_agent, CONTRACT_OFFER::KIND_NEW, CV_CONTRACT_OFFER, true},
                      {last_year, CONTRACT_OFFER::KIND_EXTENSION, CV_CONTRACT_OFFER, true},
                      {minor_free_agent, CONTRACT_OFFER::KIND_NEW, CV_CONTRACT_OFFER, true},
                      {signed_elsewhere, CONTRACT_OFFER::KIND_NEW, CV_CONTRACT_OFFER, true},
                      {free_agent, CONTRACT_OFFER::KIND_NEW, CV_SCOUTING_REPORTS, true},
                      {free_agent, CONTRACT_OFFER::KIND_NEW, CV_SCOUTING_REPORTS, false}};
        for (size_t n = 0; n < std::size(stages); ++n) {
            const auto &stage = stages[n];
            const std::string name = CONTRACT_SHOT_STAGES[n];
            // Set before the page is constructed, so the page is built under the scouting system
            // its stage asks for.
            world.use_scouts = stage.scouts ? 1 : 0;
            auto *page = new PLAYER_CONTRACT_PAGE(&manager, stage.player->player_id, stage.kind, stage.view);
            page->install_content_page(1);
            manager.install_area_pages(AREA_CONTENT);
            // The page builds its controls while frames run. Its offer, answer and screen tree are
            // read only after these frames.
            frames(10);
            // Both stages start from a new page, so the edits are made for each. When the player
            // refuses to talk there may be no offer to edit, and the stage is then pictured as it
            // stands.
            if ((name == "new_contract" || name == "player_info") && page->edited_offer) {
                // The type comes first because changing to a minor-league type rewrites the years
                // and salaries. Value 1 is the major-league contract, 0 the plain minor one and 2
                // the minor one with an option.
                page->handle_page(nullptr, OE_CONTRACT_TYPE, 1);
                page->handle_page(nullptr, OE_YEARS, 3);
                page->handle_page(nullptr, OE_OPTIONAL, 1);
                // These amounts are written straight into the offer, past handle_page, so the page
                // has not noticed them. The mark_area_changed call below makes the next frames
                // draw them.
                page->edited_offer->minimum_pa = 550;
                page->edited_offer->minimum_pa_bonus = 250000;
                page->edited_offer->allstar_bonus = 50000;
                if (name == "player_info")
                    page->handle_page(nullptr, CC_TOGGLE_INFO, 0);
                page->mark_area_changed();
                frames(10);
            }
            if (name == "minor_option" && page->edited_offer) {
                page->handle_page(nullptr, OE_CONTRACT_TYPE, 2);
                frames(10);
            }
            // The parent searches for these lines literally, for example "refusal_editor 0" or
            // "refusal_mood -1", so the key words and the single space belong to the format.
            contract_shot_report(name + "_editor " + std::to_string(page->editor_built));
            contract_shot_report(name + "_mood " + std::to_string(page->answer_mood));
            contract_shot_report(name + "_answer " + page->answer_text);
            contract_shot_report(name + "_scouting " + page->scouting_title);
            contract_shot_report(screen_tree_lines(name, manager.areas[AREA_CONTENT].root.get()));
            // The bare stage name goes out last, when the stage's values and tree are already in
            // the report. Sending it earlier could let the parent read a stage half written.
            contract_shot_report(name);
            // Frames keep running during the wait, so the window goes on answering the X server
            // and stays drawn while its picture is taken.
            wait_for_parent_line(contract_shot_report_path, (name + " seen").c_str(), [&] { frames(1); });
        }
    }
    contract_shot_report("end");
    free_current_skin();
}

// The pages at one window size, the pictures named with suffix.
void check_contract_pages(int width, int height, const std::string &suffix)
{
    // The skip returns from this helper alone, which is enough because each caller does nothing
    // after it.
    const XVFB_DISPLAY *server = shared_x_server();
    if (!server)
        GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
    // Starts the child test by its full name, hands it the report path and the width in its
    // environment, and collects a picture and a tree for each stage. Renaming the child test means
    // changing the string here too.
    const STAGED_SCREENSHOTS shots(*server, {CONTRACT_SHOT_TITLE, width, height},
                                   "ContractPageScreenshot.ChildShowsTheContractPage", "KVRN_CONTRACT_PAGE_TEST_REPORT",
                                   {std::begin(CONTRACT_SHOT_STAGES), std::end(CONTRACT_SHOT_STAGES)},
                                   {{"KVRN_CONTRACT_PAGE_TEST_SIZE", std::to_string(width)}});
    ASSERT_TRUE(shots.all_taken());
    const std::string &lines = shots.lines();
    shots.expect_shows({
        {"new_contract",
         {{"PANEL_FRAME_TAB_SELECTED", "Contract Offer"},
          {"PANEL_FRAME_TAB", "Scouting Reports"},
          {"", "PERSONAL DETAILS"},
          {"", "TEAM FINANCIAL INFO"},
          {"", "CURRENT OFFER / DEMAND SUMMARY:"},
          {"", "Show Player Info"},
          {"", "Optional"},
          {"", "Team Option"},
          {"", "Incentives"},
          {"", "Bonus for Outstanding Hitter Award:"},
          {"", "SUBMIT OFFER"},
          {"", "ASK FOR RESPONSE"},
          {"VERDANA_BLACK", "My current negotiation mood:       "}}},
        {"player_info", {{"", "CURRENT CONTRACT INFORMATION"}, {"", "Free Agent!"}, {"", "Show Team Info"}}},
        {"extension", {{"", "TEAM FINANCIAL INFO"}, {"", "PERSONAL DETAILS"}}},
        {"minor_option", {{"", "Minor League with Major League Option"}, {"", "Salary if promoted:"}}},
        {"refusal", {{"", "I have already signed a contract!"}}},
        {"scouting_complete",
         {{"PANEL_FRAME_TAB_SELECTED", "Scouting Reports"},
          {"", "League"},
          {"", "Current"},
          {"", "Potential"},
          {"", "Past Reports:"},
          {"GRID_ENTRY_BUTTON", ""},
          {"BOX_STATS_TITLE", ""},
          {"", "PERSONAL DETAILS"}}},
        {"scouting_plain", {{"", "Past Reports:"}, {"BOX_STATS_TITLE", "Scouting Report by KSA"}}},
    }, "", suffix);
    // Every year row's first and last steps and "Use for all" lie inside
    // the editor, at either size (a cell past a grid's edge is left out of
    // its tree): three years and the first year's "Use for all", the
    // salary if promoted.
    const struct {
        const char *stage;
        // Only the outermost buttons of a row are counted. Three years give three "+$1m", three
        // "-$1m" and one "Use for all", which makes 7. The single row of the salary if promoted
        // gives 2.
        int steps;
    } ROWS[] = {{"new_contract", 7}, {"minor_option", 2}};
    for (const auto &rows : ROWS) {
        SCOPED_TRACE(rows.stage);
        const SCREENSHOT_CHECK picture = shots.check(rows.stage);
        // The editor: the grid background holding the first step's corner.
        const auto is_step = [](const std::string &text) {
            // The year rows write the steps without a space and the row of the salary if promoted
            // writes them with one, so both spellings are listed.
            for (const char *step : {"+$1m", "-$1m", "+ $1m", "- $1m", "Use for all"})
                if (text == step)
                    return true;
            return false;
        };
        const SHOWN_WIDGET *first = nullptr;
        for (const SHOWN_WIDGET &widget : picture.tree())
            if (!first && is_step(widget.text))
                first = &widget;
        // Without a first step there is nothing to locate the editor by, and the pointer is used
        // in the loop below.
        ASSERT_NE(first, nullptr);
        // Stays 0 when no grid background holds the step's corner, and then each step button fails
        // the comparison below. When several backgrounds hold it, the last one in the tree is
        // taken.
        int editor_right = 0;
        for (const SHOWN_WIDGET &widget : picture.tree())
            if (widget.skin_name == "GRID_BACKGROUND" && widget.rect.x <= first->rect.x
                && widget.rect.x + widget.rect.width > first->rect.x && widget.rect.y <= first->rect.y
                && widget.rect.y + widget.rect.height > first->rect.y)
                editor_right = widget.rect.x + widget.rect.width;
        int steps = 0;
        for (const SHOWN_WIDGET &widget : picture.tree())
            if (is_step(widget.text)) {
                // A button that fell out of the tree cannot fail the edge check, so the number of
                // buttons is compared as well.
                ++steps;
                EXPECT_LE(widget.rect.x + widget.rect.width, editor_right) << widget.text << " past the editor";
            }
        EXPECT_EQ(steps, rows.steps);
    }
    for (const char *expected : {"found fmls\n", "new_contract_editor 1\n", "extension_editor 1\n",
                                 "minor_option_editor 1\n", "refusal_editor 0\n", "refusal_mood -1\n",
                                 "scouting_plain_scouting Scouting Report by KSA\n"})
        EXPECT_NE(lines.find(expected), std::string::npos) << expected << "\n" << lines;
    // A talking player must have a mood, since -1 is the value reported with a refusal.
    EXPECT_EQ(lines.find("new_contract_mood -1\n"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("#Error"), std::string::npos) << lines;
    EXPECT_TRUE(shots.child_ended_well());
}

TEST(ContractPageScreenshot, PagesAsTheUserSeesThem)
{
    check_contract_pages(CONTRACT_SHOT_WIDTH, CONTRACT_SHOT_HEIGHT, "");
}

TEST(ContractPageScreenshot, TheSmallWindowShowsTheSamePages)
{
    // The suffix keeps these pictures apart from those of the large window, which are saved
    // without one.
    check_contract_pages(CONTRACT_SMALL_WIDTH, CONTRACT_SMALL_HEIGHT, "_1024");
}

}  // namespace
