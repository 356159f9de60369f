// transactions_screenshot_test.cpp - under Xvfb, the real window at 1280 x
// 1024 and at 1024 x 768 shows the league transactions page: the free
// agents with their demands and the commissioner's buttons, the trading
// block, all players with retired ones, the upcoming free agents, the
// waiver wire, the draft pool, the personnel, the news beside its list, the
// strength overview, the offseason set, and the pending offers and trades.
// Skipped where Xvfb or the X tools are missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "support/league_shot_world.h"
#include "model/links/trade.h"
#include "model/people/coach.h"
#include "model/people/coach_contract.h"
#include "model/people/contract_offer.h"
#include "pages/transactions/transactions_page.h"
#include "platform/config_file.h"
#include "platform/linked_list.h"
#include "platform/main_window.h"
#include "support/screen_tree_report.h"
#include "support/skinned_window.h"
#include "support/test_home.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/screen_object.h"

namespace {

// The child test fills a league with content for the tabs of the transactions page, shows the tabs
// in turn and reports their screen trees; two parent tests run it, once per window size, against
// the same stages and texts. The content is built in one go before the first page, and the later
// steps change only the league state and the opened menu. Stage names tie the parts together: the
// child writes a name after its tree and waits until the name followed by "seen" appears in the
// report file. The last stage switches the league to the offseason, so it has to stay last.
const char *const TRANSACTIONS_SHOT_TITLE = "KVRN 13 transactions page test";

std::string transactions_shot_path;

// The stream lives for this one statement, so the line is written out and the file closed before
// the child begins to wait for a reply.
void transactions_shot_line(const std::string &line)
{
    std::ofstream(transactions_shot_path, std::ios::app) << line << "\n";
}

// The world's players made free agents, on the block, on waivers, retired
// and at the end of their contracts; offers of the user's team to players
// with every reaction, and to persons; and open trades.
void add_transactions_content(LEAGUE_SHOT_WORLD &world)
{
    DATABASE &database = world.database;
    const int32_t user_team = world.teams[1]->team_id;
    static const char *const FREE_FIRST[] = {"Carl", "Dan", "Eli", "Fred", "Gus", "Hank", "Ira", "Jim"};
    static const char *const FREE_LAST[] = {"Quinn", "Reyes", "Stone", "Tate", "Underwood", "Vance", "Walsh", "Young"};
    // Indexed by k like the two name arrays, so the three must keep eight entries. Response 0
    // appears twice: unanswered for k = 0 and answered for k = 7, two cases the offers tab has to
    // tell apart by the flag.
    const struct {
        int16_t response;
        uint8_t answered;
    } reactions[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {5, 1}, {6, 1}, {7, 1}, {0, 1}};
    for (int k = 0; k < 8; ++k) {
        PLAYER *player = world.add_player(nullptr, FREE_FIRST[k], FREE_LAST[k], static_cast<uint8_t>(2 + k % 8), 0);
        player->free_agent = 1;
        player->last_league_id = 3;
        player->age = static_cast<int16_t>(26 + k);
        auto offer = std::make_unique<CONTRACT_OFFER>();
        offer->contract_team_id = user_team;
        offer->submitted = 1;
        offer->answered = reactions[k].answered;
        offer->response = reactions[k].response;
        offer->response_gap = static_cast<int16_t>(k == 2 ? -1 : 0);
        // Lengths run 1, 2, 3, 4 and start again. Only that many salary entries are filled: k = 2
        // gets three years at 2,000,000, k = 7 four years at 3,250,000 and, as the one offer that
        // is not major, the "Minor League Contract" text.
        offer->years = static_cast<uint8_t>(1 + k % 4);
        offer->is_major = static_cast<uint8_t>(k == 7 ? 0 : 1);
        for (int year = 0; year < offer->years; ++year)
            offer->salary[year] = 1500000 + 250000 * k;
        offer->offer_date = database.world->current_date;
        // The pointer is taken before the move, which leaves offer empty. The database receives
        // the owning pointer and the player's list just refers to the same object, so the offer
        // must stay in the database as long as the player lists it.
        CONTRACT_OFFER *kept = offer.get();
        database.add_contract_offer(std::move(offer));
        player->offers.push_back(kept);
    }
    // Picks players by index: 1, 6, 11 and so on go on the block, 2, 6, 10 and so on get the
    // second year of a three-year contract, and index 6 gets both. Other counts of players in the
    // world shift who is chosen.
    for (size_t k = 0; k < world.players.size(); ++k) {
        PLAYER *player = world.players[k];
        if (k % 5 == 1)
            player->trade_status = 2;
        if (k % 4 == 2) {
            player->contract.years = 3;
            player->contract.current_year = 2;
        }
    }
    // Added after the loop above, so he gets neither a trade status nor a contract from it. He
    // belongs to no team and is tied to the league by league_id alone.
    PLAYER *retired = world.add_player(nullptr, "Old", "Timer", 7, 0);
    retired->retired = 1;
    retired->league_id = 3;
    // Comes after the last player of this function is added and flagged, so the rebuilt list is
    // made from their final state.
    database.rebuild_active_players();
    // Persons without a job, and two offers to one of them.
    database.world->use_scouts = 1;
    static const char *const PERSON_LAST[] = {"Abbott", "Baker", "Carver", "Dunn", "Eaton"};
    for (int k = 0; k < 5; ++k) {
        auto coach = std::make_unique<COACH>();
        coach->position = static_cast<uint8_t>(1 + k);
        coach->free_agent = 1;
        coach->age = static_cast<int16_t>(45 + k);
        // The raw pointer is needed because coach is empty after the move, and the names are set
        // through the database the person has just joined.
        COACH *kept = coach.get();
        database.add_coach(std::move(coach));
        kept->set_first_name(&database, "Pat");
        kept->set_last_name(&database, PERSON_LAST[k]);
        // The first two persons get one offer each: 400,000 for two years, not answered, and
        // 500,000 for three years, answered. The status is the same in both, so the answered flag
        // alone separates "Pending" from "Wants more $$.".
        if (k < 2) {
            auto job = std::make_unique<COACH_CONTRACT>();
            job->offering_team_id = user_team;
            job->salary = 400000 + 100000 * k;
            job->years = static_cast<uint8_t>(2 + k);
            job->staff_slot = 1 + k;
            job->answered = static_cast<uint8_t>(k);
            job->status = COACH_CONTRACT::STATUS_TURNED_DOWN;
            job->offer_date = database.world->current_date;
            // Here the person's own list takes over the offer, unlike the players' offers above,
            // which the database takes.
            kept->offers.push_back(std::move(job));
        }
    }
    // A submitted proposal and a computer team's proposal.
    for (int k = 0; k < 2; ++k) {
        auto trade = std::make_unique<TRADE>();
        // k = 0 goes from the user's team to teams[2] and is marked offered; k = 1 comes from
        // teams[4] to the user's team and is marked accepted. The world must therefore hold at
        // least five teams and nine players.
        trade->team_a_id = k == 0 ? user_team : world.teams[4]->team_id;
        trade->team_b_id = k == 0 ? world.teams[2]->team_id : user_team;
        trade->offered = static_cast<uint8_t>(k == 0);
        trade->accepted = static_cast<uint8_t>(k == 1);
        trade->players[0][0] = world.players[k == 0 ? 2 : 8]->player_id;
        trade->players[1][0] = world.players[k == 0 ? 4 : 3]->player_id;
        trade->draft_picks[1][0] = 2;
        trade->cash[0] = 500000;
        database.add_trade(std::move(trade));
    }
}

TEST(TransactionsScreenshot, ChildShowsTheTransactionsPage)
{
    const char *path = std::getenv("KVRN_LEAGUE_PAGE_TEST_REPORT");
    const char *size = std::getenv("KVRN_LEAGUE_PAGE_TEST_SIZE");
    if (!path || !size)
        GTEST_SKIP() << "run by TransactionsScreenshot.PagesAsTheUserSeesThem under Xvfb";
    transactions_shot_path = path;
    TEST_HOME home;
    const int width = std::atoi(size);
    // The parent hands over a width only, so the height follows from it: 1024 for 1280, and 768
    // for other widths. The sizes in the parent tests must agree with this.
    ASSERT_TRUE(open_skinned_window(home, TRANSACTIONS_SHOT_TITLE, width, width == 1280 ? 1024 : 768));
    message_wait_ms = 10;
    {
        LEAGUE_SHOT_WORLD world;
        world.add_home_tab_content();
        add_transactions_content(world);
        world.top->league_state = LEAGUE_STATE_REGULAR_SEASON;
        world.top->show_draft_pool = 1;
        world.top->rules_waiver_period_length = 3;
        // The result is used without a check, so a message with index 1 must exist by now; this
        // line cannot move above the calls that fill the world.
        world.database.messages.get(1)->news_type = 1;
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
        auto report = [&](const std::string &name) {
            transactions_shot_line(screen_tree_lines(name, manager.areas[AREA_CONTENT].root.get()));
            transactions_shot_line(name);
            wait_for_parent_line(transactions_shot_path, (name + " seen").c_str(), [&] { frames(1); });
        };
        bool first = true;
        auto show = [&](int32_t tab, const char *name) {
            auto *page = new LEAGUE_TRANSACTIONS_PAGE(&manager, tab, 0, 0);
            // Set before the page is installed, so its first build already takes the retired
            // player in. Other tabs keep the page's own default.
            if (tab == TT_ALL_PLAYERS)
                page->include_retired = 1;
            page->install_content_page(1);
            if (!first)
                manager.install_area_pages(AREA_CONTENT);
            first = false;
            frames(10);
            report(name);
        };
        show(TT_FREE_AGENTS, "free_agents");
        show(TT_TRADING_BLOCK, "trading_block");
        show(TT_ALL_PLAYERS, "all_players");
        show(TT_UPCOMING_FREE_AGENTS, "upcoming");
        show(TT_WAIVER_WIRE, "waivers");
        show(TT_DRAFT_POOL, "draft_pool");
        show(TT_PERSONNEL, "personnel");
        {
            // The commissioner's "Create fictional..." menu, open.
            auto *page = dynamic_cast<LEAGUE_TRANSACTIONS_PAGE *>(area_page(&manager, AREA_CONTENT));
            WM_MENU *create_menu = nullptr;
            // A missing page, frame or holder row gives an empty walk instead of a crash. The list
            // stores untyped pointers, so they are cast to the screen object base before the
            // dynamic_cast can test for a menu. There is no break: with several menus the last one
            // wins.
            for (LLIST_NODE *node = page && page->frame && page->frame->holder_row()
                                        ? page->frame->holder_row()->child_list().first
                                        : nullptr;
                 node; node = node->next)
                if (auto *menu = dynamic_cast<WM_MENU *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
                    create_menu = menu;
            // The callback takes the menu as an integer, the way a button would hand it on; the
            // frames after it give the popup time to be built.
            if (create_menu)
                WM_MENU::open_callback(nullptr, reinterpret_cast<intptr_t>(create_menu), 0);
            frames(6);
            transactions_shot_line(screen_tree_lines("create_menu", manager.areas[AREA_CONTENT].root.get()));
            // The popup's tree is written apart from the content area's but under the same stage
            // name, since the expected entries such as "Pitching Coach" belong to the opened menu.
            if (create_menu && create_menu->get_popup())
                transactions_shot_line(screen_tree_lines("create_menu", create_menu->get_popup()));
            // Written even if no menu was found, so the stage is still announced and the failure
            // shows as missing texts, not as a child that stops early.
            transactions_shot_line("create_menu");
            wait_for_parent_line(transactions_shot_path, "create_menu seen", [&] { frames(1); });
            // Closed while the personnel page is still shown; the next show call replaces that
            // page, and create_menu must not be used after it.
            if (create_menu)
                create_menu->close_popup(true);
            frames(2);
        }
        show(TT_NEWS, "news");
        show(TT_STRENGTH_OVERVIEW, "strength");
        show(TT_PLAYER_OFFERS, "player_offers");
        show(TT_PERSONNEL_OFFERS, "personnel_offers");
        show(TT_PENDING_TRADES, "pending_trades");
        // The stages above need the regular season, so the state changes only now, and the free
        // agents tab is built again to show "Offseason Center".
        world.top->league_state = LEAGUE_STATE_OFFSEASON;
        show(TT_FREE_AGENTS, "offseason");
    }
    transactions_shot_line("end");
    free_current_skin();
}

// Follows the order in which the child reports, with create_menu between personnel and news
// because the menu is opened on the personnel page.
const std::vector<const char *> TRANSACTIONS_STAGES = {
    "free_agents", "trading_block", "all_players", "upcoming", "waivers", "draft_pool", "personnel",
    "create_menu", "news", "strength", "player_offers", "personnel_offers", "pending_trades", "offseason"};

// One entry per stage. The entries with PANEL_FRAME_TAB_SELECTED tie a caption to the selected
// tab, because the captions of the other tabs stand on the page as well. The reaction texts under
// player_offers come from the reactions table above, so the two change together.
const std::vector<SHOWS> TRANSACTIONS_MUST_SHOW = {
    {"free_agents",
     {{"PANEL_FRAME_TAB_SELECTED", "All Free Agents"}, {"", "DELETE ALL FREE AGENTS"},
      {"", "CREATE FICTIONAL PLAYER"}, {"", "Draft Pool"}, {"", "Waiver Wire"}, {"", "Player Trade"}}},
    {"trading_block", {{"PANEL_FRAME_TAB_SELECTED", "Trading Block"}}},
    {"all_players", {{"PANEL_FRAME_TAB_SELECTED", "Show all Players"}, {"", "Include retired players"}}},
    {"upcoming", {{"PANEL_FRAME_TAB_SELECTED", "Upcoming Free Agents"}}},
    {"waivers", {{"PANEL_FRAME_TAB_SELECTED", "Waiver Wire"}}},
    {"draft_pool", {{"PANEL_FRAME_TAB_SELECTED", "Draft Pool"}, {"", "IMPORT / EXPORT"}}},
    {"personnel",
     {{"PANEL_FRAME_TAB_SELECTED", "Available Personnel"}, {"", "DELETE ALL AVAILABLE PERSONNEL"},
      {"", "CREATE FICTIONAL..."}}},
    {"create_menu", {{"", "Manager"}, {"", "Pitching Coach"}, {"", "Team Trainer"}}},
    {"news", {{"PANEL_FRAME_TAB_SELECTED", "News"}, {"", "Filter: Transactions"}, {"", "Toronto signs a new closer"}}},
    {"strength", {{"PANEL_FRAME_TAB_SELECTED", "Strength Overview"}}},
    {"player_offers",
     {{"", "Pending"}, {"", "Liked Offer but better offer was received"}, {"", "Wants more $$"},
      {"", "Wants no minor league deal"}, {"", "Does not like league"}, {"", "Wants winning team"},
      {"", "Wants no-trade clause"}, {"", "Minor League Contract"}, {"", "Withdraw"}}},
    {"personnel_offers", {{"", "Person"}, {"", "Job"}, {"", "Pending"}, {"", "Wants more $$."}}},
    {"pending_trades", {{"", "Team #1"}, {"", "Offers"}, {"", "Delete"}}},
    {"offseason", {{"", "Offseason Center"}, {"PANEL_FRAME_TAB_SELECTED", "All Free Agents"}}},
};

TEST(TransactionsScreenshot, PagesAsTheUserSeesThem)
{
    check_league_pages(TRANSACTIONS_SHOT_TITLE, "TransactionsScreenshot.ChildShowsTheTransactionsPage", 1280, 1024,
                       TRANSACTIONS_STAGES, TRANSACTIONS_MUST_SHOW, {});
}

TEST(TransactionsScreenshot, TheSmallWindowShowsTheSamePage)
{
    // The same stages and texts as in the large window, so whatever the page drops for lack of
    // room at this size makes the test fail.
    check_league_pages(TRANSACTIONS_SHOT_TITLE, "TransactionsScreenshot.ChildShowsTheTransactionsPage", 1024, 768,
                       TRANSACTIONS_STAGES, TRANSACTIONS_MUST_SHOW, {});
}

}  // namespace
