// offseason_screenshot_test.cpp - under Xvfb, the real window at 1280 x 1024
// shows the transactions page of the league played into its offseason: the
// offseason center with the current free agents and before the filing, the
// summary by team, the historical transactions of a replayed league, the
// question of a busy scout's new assignment, and the shop view with the
// offers other teams make. Skipped where Xvfb or the X tools are missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "support/league_shot_world.h"
#include "model/leagues/league.h"
#include "model/leagues/league_log_records.h"
#include "model/leagues/season_events.h"
#include "model/people/coach.h"
#include "model/people/coach_task.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "pages/transactions/shop_offers.h"
#include "pages/transactions/transactions_page.h"
#include "platform/main_window.h"
#include "platform/ptr_array.h"
#include "support/offseason_league.h"
#include "support/report_templates.h"
#include "support/screen_tree_report.h"
#include "support/skinned_window.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/page_manager.h"

namespace {

// The parent test hands this same title to check_league_pages, so both sides must keep using the
// one constant.
const char *const OFFSEASON_SHOT_TITLE = "KVRN 13 offseason views test";

// Filled from the environment by the child test. It stays empty in the parent, which never calls
// offseason_shot_line.
std::string offseason_shot_path;

void offseason_shot_line(const std::string &line)
{
    // The stream is a temporary that closes at the end of the statement, so each line is on disk
    // before the child goes on. A process polling the file never waits on a buffer held here.
    std::ofstream(offseason_shot_path, std::ios::app) << line << "\n";
}

TEST(OffseasonScreenshot, ChildShowsTheOffseasonViews)
{
    const char *path = std::getenv("KVRN_LEAGUE_PAGE_TEST_REPORT");
    const char *size = std::getenv("KVRN_LEAGUE_PAGE_TEST_SIZE");
    // Both variables must be set for the child to run. In an ordinary run of the whole test binary
    // this test skips, and the real work happens only when the parent starts it by name.
    if (!path || !size)
        GTEST_SKIP() << "run by OffseasonScreenshot.ScreensAsTheUserSeesThem under Xvfb";
    offseason_shot_path = path;
    TEST_HOME home;
    ASSERT_TRUE(open_skinned_window(home, OFFSEASON_SHOT_TITLE, std::atoi(size), 1024));
    message_wait_ms = 10;
    link_shipped_data(home.path() + "/installed");
    report_templates::install_shipped_templates();
    {
        // The inner block makes the league, the page manager and its pages go away before "end" is
        // written and the skin is freed below. Pages must not outlive the skin they were drawn
        // with.
        OFFSEASON_LEAGUE fixture;
        ASSERT_TRUE(fixture.made) << fixture.error;
        DATABASE &database = *fixture.database;
        WORLD &world = *database.world;
        LEAGUE &league = *fixture.league;
        world.use_scouts = 1;
        reset_transactions_state();
        PAGE_MANAGER manager;
        // One round is a manager frame followed by the waiting window messages. Callers pass 10
        // after a change to give the new page several rounds before its tree is read.
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        // The order matters: the content tree comes first, then the topmost dialog if one is open,
        // and the bare stage name last, so whoever sees the name finds the trees already complete.
        // The child then waits for the line "<name> seen", for example "summary seen", and keeps
        // running frames meanwhile so that the window stays alive while it is looked at.
        auto report = [&](const std::string &name) {
            offseason_shot_line(screen_tree_lines(name, manager.areas[AREA_CONTENT].root.get()));
            if (!wm_toolkit.dialog_stack.empty())
                offseason_shot_line(screen_tree_lines(name, wm_toolkit.dialog_stack.back()));
            offseason_shot_line(name);
            wait_for_parent_line(offseason_shot_path, (name + " seen").c_str(), [&] { frames(1); });
        };
        bool first = true;
        LEAGUE_TRANSACTIONS_PAGE *page = nullptr;
        // Puts up a new page for the tab and leaves `page` pointing at it, so a later handle_page
        // reaches the page on screen. From the second call on, install_area_pages is needed as
        // well to swap the old page out. A null name shows the page without reporting it, for
        // stages that need another step first.
        auto show = [&](int32_t tab, int32_t shopped, const char *name) {
            page = new LEAGUE_TRANSACTIONS_PAGE(&manager, tab, 0, shopped);
            page->install_content_page(1);
            if (!first)
                manager.install_area_pages(AREA_CONTENT);
            first = false;
            frames(10);
            if (name)
                report(name);
        };
        // The market after every league's players filed.
        std::vector<LEAGUE_EVENT *> filings;
        // The events are marked over in every league and their pointers kept, so the next stage
        // can reopen one of them and then close it again without another search.
        for (int32_t i = 0; i < world.league_events.count(); ++i)
            if (LEAGUE_EVENT *event = world.league_events.get(i); event->type == LE_FREE_AGENCY_FILING) {
                event->event_over = 1;
                filings.push_back(event);
            }
        show(TT_OFFSEASON_CENTER, 0, "center_current");
        // Before the filing: the league's players file in three weeks.
        CALENDAR_DATE filing_day = world.current_date;
        // filing_day is a copy, so the world's own date does not move. Only the event of the shown
        // league is reopened with it; the other leagues stay filed.
        filing_day.add_days(21);
        for (LEAGUE_EVENT *event : filings)
            if (event->league_id == league.league_id) {
                event->event_over = 0;
                event->start_date = filing_day;
            }
        show(TT_OFFSEASON_CENTER, 0, "center_upcoming");
        // Everything is closed again, because the summary and all later stages expect a market
        // where the filing has happened.
        for (LEAGUE_EVENT *event : filings)
            event->event_over = 1;
        show(TT_OFFSEASON_SUMMARY, 0, "summary");

        // A replayed season's real transactions.
        const uint8_t historical = league.historical_league, replayed = league.use_historical_transactions;
        // Both flags were saved above and are put back after the stage, so the scout and shop
        // views see the league as it was made.
        league.historical_league = 1;
        league.use_historical_transactions = 1;
        PLAYER *known = database.get_player(fixture.team->roster[1]);
        // These two ids let the records below refer to a player and a team of this league.
        // "absent99", "absent98" and the other team ids are given to nobody here, which leads to
        // the "Not found!" text and the raw "NYA2012" that the stage must show.
        known->historical_id.set("shotpl01");
        fixture.team->historical_id.set("BOS2012");
        struct RECORD {
            uint8_t kind;
            const char *player, *from, *to;
            uint8_t status;
        };
        // The four records differ in kind and status and two leave one team blank, so one screen
        // covers several type names, several results and the empty side of a move.
        for (const RECORD &record : {RECORD{4, "shotpl01", "NYA2012", "BOS2012", 1},
                                     RECORD{0, "absent99", "", "BOS2012", 2}, RECORD{7, "shotpl01", "BOS2012", "", 0},
                                     RECORD{13, "absent98", "CHA2012", "DET2012", 5}}) {
            auto move = std::make_unique<LEAGUE_HISTORICAL_TRANSACTION>();
            move->date = world.current_date;
            move->kind = record.kind;
            move->player_ref.set(record.player);
            move->from_team_ref.set(record.from);
            move->to_team_ref.set(record.to);
            move->applied = record.status;
            // The list takes ownership of the record, which is why clear() below is enough to get
            // rid of all four.
            league.historical_transactions.add(std::move(move));
        }
        show(TT_HISTORICAL, 0, "historical");
        league.historical_transactions.clear();
        league.historical_league = historical;
        league.use_historical_transactions = replayed;

        // A scout busy with the draft pool asked to scout the league.
        PTRARRAY staff;
        fixture.team->get_organization_staff(&staff);
        COACH *scout = nullptr;
        // The loop condition stops at the first scout found; the assertion after it ends the test
        // if the staff has none.
        for (int32_t i = 0; i < staff.count() && !scout; ++i)
            if (COACH *coach = staff.get_as<COACH>(i); coach && coach->position == COACH_SCOUT)
                scout = coach;
        ASSERT_NE(scout, nullptr);
        scout->current_task.busy = 1;
        scout->current_task.type = TASK_SCOUT_DRAFT_POOL;
        scout->current_task.data = league.league_id;
        // The 6 reappears in the question as "draft pool, 6 day(s) left. Send ", one of the texts
        // the parent looks for.
        scout->current_task.days_left = 6;
        show(TT_FREE_AGENTS, 0, nullptr);
        // The command number carries the scout: the base plus his id. Calling the handler directly
        // stands in for choosing him from the page, and the frames after it let the question open
        // before the report.
        page->handle_page(nullptr, TC_SCOUT_LEAGUE + scout->player_id, 0);
        frames(10);
        report("scout_question");
        // An open dialog would be added to the next report as its topmost tree, so the stack is
        // emptied before the shop stage.
        while (!wm_toolkit.dialog_stack.empty())
            remove_dialog_from_screen(nullptr, wm_toolkit.dialog_stack.back(), true);

        // The shop: the first of the team's players other teams make offers for.
        HUMAN_MANAGER *user = fixture.manager;
        user->set_rights_code(true);
        user->shops_left_today = 3;
        int32_t shopped = 0;
        // Takes the first player in shop order who may be traded and draws at least one offer. If
        // there is none, shopped stays 0, and the "shopped" line in the report then tells why the
        // offers are absent.
        for (PLAYER *player : shop_sorted_roster(*fixture.team)) {
            if (!database.is_player_tradable(player->player_id))
                continue;
            if (!shop_offers_for(*player, *fixture.team).empty()) {
                shopped = player->player_id;
                break;
            }
        }
        offseason_shot_line("shopped " + std::to_string(shopped));
        show(TT_SHOP_PLAYER, shopped, "shop_offers");
    }
    offseason_shot_line("end");
    free_current_skin();
}

// The names and their order must match the reports made by the child, since each stage waits for
// its answer before the next begins.
const std::vector<const char *> OFFSEASON_STAGES = {"center_current", "center_upcoming", "summary",
                                                    "historical",     "scout_question",  "shop_offers"};

// Each key is one of the stage names above, and the second string of a pair is a text expected on
// that screen. A stage renamed in the child must be renamed here too.
const std::vector<SHOWS> OFFSEASON_MUST_SHOW = {
    {"center_current",
     {{"", "Top Free Agents"}, {"", "Transaction News"}, {"", "Recent Signings"}, {"", "Annual"},
      {"", "Rumored demand: "}}},
    {"center_upcoming", {{"", "Top Free Agents"}, {"", "Recent Signings"}}},
    {"summary", {{"", "Teams sorted by WAR gained:"}, {"", "Players Added"}, {"", "Players Lost"}, {"", "Via"}}},
    {"historical",
     {{"", "Transaction Type"}, {"", "Not found!"}, {"", "Trade"}, {"", "Unknown"}, {"", "NYA2012"},
      {"", "Executed OK"}, {"", "Error with execution"}}},
    {"scout_question", {{"", "Question"}}},
    {"shop_offers", {{"", "Selected Player"}, {"", "Offers by other Teams"}, {"", "Trade"}}},
};

// The texts that lie in one label or a text block, read from the report.
const std::vector<const char *> OFFSEASON_TEXTS = {
    "Here is the list of the top 25 current free agents, sorted by rumored contract demand.",
    "Eligible players will file for free agency on ", "draft pool, 6 day(s) left. Send ", " offers: "};

// Starts the child by its full test name. Renaming the child means changing the string here as
// well, and renaming this test means changing the skip message.
TEST(OffseasonScreenshot, ScreensAsTheUserSeesThem)
{
    check_league_pages(OFFSEASON_SHOT_TITLE, "OffseasonScreenshot.ChildShowsTheOffseasonViews", 1280, 1024,
                       OFFSEASON_STAGES, OFFSEASON_MUST_SHOW, OFFSEASON_TEXTS);
}

}  // namespace
