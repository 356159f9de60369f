// trade_screenshot_test.cpp - under Xvfb, the real window at 1280 x 1024
// shows the trade screen without a partner, a proposal with players, picks
// and cash on both sides and its answer, an invalid proposal, the deal
// search, the online manager's refusal, and the shop view with offers and
// after the day's three shops. Skipped where Xvfb or the X tools are missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "support/league_shot_world.h"
#include "model/links/trade.h"
#include "pages/transactions/transactions_page.h"
#include "platform/config_file.h"
#include "platform/main_window.h"
#include "support/screen_tree_report.h"
#include "support/skinned_window.h"
#include "support/test_home.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/page_manager.h"

namespace {

// The child test draws seven trade pages one after another in a real window and writes their
// screen trees to a report file; the parent test starts it and names the stages and the texts they
// must hold. Both use this title, so the window the child opens is the one the parent asks for.
// One TRADE object serves the proposal stages and is changed between them, so the order of the
// calls matters. After a page the child writes the stage name and waits for the same name followed
// by "seen" before it goes on.
const char *const TRADE_SHOT_TITLE = "KVRN 13 trade screen test";

std::string trade_shot_path;

// Appends one line and closes the file at the end of the statement, so the text has left the
// stream's buffer before the child starts to wait. The path must be set first.
void trade_shot_line(const std::string &line)
{
    std::ofstream(trade_shot_path, std::ios::app) << line << "\n";
}

// More players for both teams, with values the valuation can weigh.
void add_trade_players(LEAGUE_SHOT_WORLD &world)
{
    static const char *const LAST[] = {"Abreu", "Bell", "Cruz", "Diaz", "Estes", "Frost", "Gibbs", "Holt"};
    for (int t = 1; t <= 2; ++t)
        for (int k = 0; k < 8; ++k) {
            // 2 + k % 8 gives positions 2 to 9; Diaz, with k = 3, gets 5, which the report shows
            // as "3B Al Diaz".
            PLAYER *player = world.add_player(world.teams[t], t == 1 ? "Al" : "Bo", LAST[k],
                                              static_cast<uint8_t>(2 + k % 8), 0);
            player->age = static_cast<int16_t>(23 + (k * 3) % 12);
            player->values.overall_value = static_cast<int16_t>(60 + 9 * k);
            player->values.talent_value = static_cast<int16_t>(70 + 8 * k);
            player->values.career_value = static_cast<int16_t>(65 + 7 * k);
            player->contract.is_major = 1;
            player->contract.years = 3;
            for (int year = 0; year < 3; ++year)
                player->contract.salary[year] = 500000 + 100000 * k;
        }
    for (int t = 1; t <= 2; ++t) {
        TEAM *team = world.teams[t];
        team->finances.cash = 20000000;
        team->finances.budget = 90000000;
        // Stops at the first zero id or at the end of the active roster; the bound is tested
        // before the roster is read. It has to run after the players above were added, or they
        // would be missing here.
        for (size_t k = 0; k < std::size(team->active_roster) && team->roster[k]; ++k)
            team->active_roster[k] = team->roster[k];
    }
}

TEST(TradeScreenshot, ChildShowsTheTradeScreens)
{
    const char *path = std::getenv("KVRN_LEAGUE_PAGE_TEST_REPORT");
    const char *size = std::getenv("KVRN_LEAGUE_PAGE_TEST_SIZE");
    if (!path || !size)
        GTEST_SKIP() << "run by TradeScreenshot.ScreensAsTheUserSeesThem under Xvfb";
    trade_shot_path = path;
    TEST_HOME home;
    const int width = std::atoi(size);
    ASSERT_TRUE(open_skinned_window(home, TRADE_SHOT_TITLE, width, 1024));
    message_wait_ms = 10;
    {
        // The page manager, declared after the world, is destroyed before it, and both are gone
        // when free_current_skin runs below.
        LEAGUE_SHOT_WORLD world;
        world.add_home_tab_content();
        add_trade_players(world);
        world.top->league_state = LEAGUE_STATE_REGULAR_SEASON;
        world.top->rules_draft_pick_trading = 1;
        world.top->rules_amateur_draft = 1;
        world.top->first_year_player_draft.rounds = 5;
        world.database.world->use_scouts = 0;
        world.database.settings_file = std::make_unique<CONFIG_FILE>(home.folder(), "db.cfg");
        HUMAN_MANAGER *user = world.database.active_human_manager;
        user->set_rights_code(true);
        app_state.current_league_id = 3;
        reset_transactions_state();
        PAGE_MANAGER manager;
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        // The tree goes out before the bare name, so a reader that waits for the name finds the
        // tree complete. Frames go on during the wait, which keeps the window alive.
        auto report = [&](const std::string &name) {
            trade_shot_line(screen_tree_lines(name, manager.areas[AREA_CONTENT].root.get()));
            trade_shot_line(name);
            wait_for_parent_line(trade_shot_path, (name + " seen").c_str(), [&] { frames(1); });
        };
        bool first = true;
        auto show = [&](int32_t tab, int32_t partner, uint8_t find, int32_t shopped, const char *name) {
            // Partner and search flag are set before the page is installed, so the first frame
            // already builds with them. The first page goes without install_area_pages; the later
            // ones replace a page that is already there.
            auto *page = new LEAGUE_TRANSACTIONS_PAGE(&manager, tab, 0, shopped);
            page->partner_team_id = partner;
            page->find_a_player = find;
            page->install_content_page(1);
            if (!first)
                manager.install_area_pages(AREA_CONTENT);
            first = false;
            frames(10);
            report(name);
        };
        const int32_t partner = world.teams[2]->team_id;
        show(TT_TRADE, 0, 0, 0, "trade_empty");
        // Looked up by the same two teams the pages show, so the changes below reach the later
        // stages. Side 0 is teams[1], side 1 the partner.
        TRADE *trade = world.database.find_or_create_trade(world.teams[1]->team_id, partner);
        auto player_at = [&](int t, int k) { return world.players.size() > 0 ? world.teams[t]->roster[k] : 0; };
        trade->players[0][0] = world.teams[1]->roster[3];
        trade->players[0][1] = world.teams[1]->roster[5];
        trade->players[1][0] = world.teams[2]->roster[6];
        // Rounds within the five set above; side 0's 2 and side 1's 1 are the "2nd Round Draft
        // Pick" and "1st Round Draft Pick" the report must hold.
        trade->draft_picks[0][0] = 2;
        trade->draft_picks[0][1] = 4;
        trade->draft_picks[1][0] = 1;
        trade->draft_picks[1][1] = 3;
        trade->cash[0] = 250000;
        trade->cash[1] = 1000000;
        show(TT_TRADE, partner, 0, 0, "trade_proposal");
        show(TT_TRADE, partner, 1, 0, "trade_search");
        // An invalid proposal: a player of ours who is hurt.
        PLAYER *hurt = world.database.get_player(player_at(1, 7));
        hurt->injury_is_injured = 1;
        hurt->injury_left = 20;
        trade->players[0][2] = hurt->player_id;
        show(TT_TRADE, partner, 0, 0, "trade_invalid");
        // A zero empties the slot, so the injury no longer decides what the online stage shows;
        // the player himself stays hurt.
        trade->players[0][2] = 0;
        world.database.world->online_league = 1;
        user->set_rights_code(false);
        show(TT_TRADE, partner, 0, 0, "trade_online");
        // Both switches go back before the shop stages, so the refusal does not carry over into
        // them.
        world.database.world->online_league = 0;
        user->set_rights_code(true);
        show(TT_SHOP_PLAYER, 0, 0, world.teams[1]->roster[8], "shop_offers");
        user->shops_left_today = 0;
        show(TT_SHOP_PLAYER, 0, 0, 0, "shop_done");
    }
    trade_shot_line("end");
    free_current_skin();
}

// The summary's sentences stand in one text block, read from the report.
const std::vector<const char *> TRADE_SUMMARY_TEXTS = {
    "Please select a second team!", "Invalid trade! Injured players cannot be traded.  KSA reports that the "};

// The same names in the same order as the child's show calls; the child waits for an answer to the
// exact name it wrote.
const std::vector<const char *> TRADE_STAGES = {"trade_empty",   "trade_proposal", "trade_search", "trade_invalid",
                                                "trade_online",  "shop_offers",    "shop_done"};

const std::vector<SHOWS> TRADE_MUST_SHOW = {
    {"trade_empty",
     {{"", "Please Select a second Team"}, {"", "SELECT THE SECOND TEAM"}}},
    {"trade_proposal",
     {{"", "Trade Summary"}, {"", "Add Draft Picks"}, {"", "Remove"}, {"", "2nd Round Draft Pick"},
      {"", "1st Round Draft Pick"}, {"", "$1,000,000"}, {"", "Current Team Focus: Neutral"},
      {"", "SUBMIT OFFER"}, {"", "FORCE TRADE"}}},
    {"trade_search", {{"", "Never mind!"}}},
    {"trade_invalid", {{"", "Trade Summary"}, {"", "3B Al Diaz"}}},
    {"trade_online", {{"", "You are not the commish!"}}},
    {"shop_offers", {{"", "Selected Player"}, {"", "Offers by other Teams"}, {"", "You may shop 3 more player(s) today."}}},
    {"shop_done", {{"", "You may not shop any more players today!"}}},
};

TEST(TradeScreenshot, ScreensAsTheUserSeesThem)
{
    check_league_pages(TRADE_SHOT_TITLE, "TradeScreenshot.ChildShowsTheTradeScreens", 1280, 1024, TRADE_STAGES,
                       TRADE_MUST_SHOW, TRADE_SUMMARY_TEXTS);
}

}  // namespace
