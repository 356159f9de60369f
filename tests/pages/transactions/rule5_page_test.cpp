// rule5_page_test.cpp - the Rule 5 draft page: its day, title and order
// grid (a shared draft's too), the board's controls by whose pick it is and
// who looks, the drop, the picks and their refusals, the finished draft and
// the page link.
#include "pages/transactions/rule5_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/drafts/draft_links.h"
#include "ai/drafts/rule5.h"
#include "model/leagues/association.h"
#include "model/leagues/league.h"
#include "model/leagues/rule5_draft.h"
#include "model/links/ai.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/league_event.h"
#include "pages/page_factory.h"
#include "pages/transactions/transactions_page.h"
#include "support/roster_player.h"
#include "support/screen_tree_report.h"
#include "support/world_editor_fixture.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"

namespace {

class Rule5PageTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        WorldEditorTest::SetUp();
        install_draft_links();
        install_rule5_draft_links();
        install_transactions_pages();
        world().current_date.set_date(CALENDAR_MONTH(12), CALENDAR_YEAR(2031), CALENDAR_DAY(10));
        league = world().get_league(3);
        app_state.current_league_id = 3;
        app_state.current_draft_league_id = 3;
        // Two unprotected men in each of the first four organisations.
        for (int32_t id = 1; id <= 4; ++id)
            for (const char *name : {"Ash", "Birch"})
                pool_men.push_back(add_roster_player(*database, database->get_team(id), "Free",
                                                     (std::string(name) + std::to_string(id)).c_str(), 6));
        RULE5_DRAFT &draft = league->rule_5_draft;
        draft.league_id = 3;
        draft.rounds = 2;
        draft.make_draft_order();
        human = add_manager(false);
        human->league_id = 3;
        own_team_id = draft.get_current_team_id();
        human->team_id = own_team_id;
        event = world().add_league_event(world().current_date, 4, 3, "Rule 5 Draft");
    }
    void TearDown() override
    {
        register_page_constructor(RULE_5_DRAFT_PAGE_ID, nullptr);
        register_page_constructor(TRANSACTIONS_PAGE_ID, nullptr);
        reset_ai_draft_link();
        WorldEditorTest::TearDown();
    }
    RULE5_DRAFT &draft() { return league->rule_5_draft; }
    RULE5_DRAFT_PAGE *show(int32_t tab, int32_t player_id = 0)
    {
        auto *page = new RULE5_DRAFT_PAGE(manager, tab, player_id);
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return shown();
    }
    RULE5_DRAFT_PAGE *shown() const
    {
        return dynamic_cast<RULE5_DRAFT_PAGE *>(static_cast<WM_PAGE_BASE *>(manager->get_area_page(AREA_CONTENT)));
    }
    static std::string texts(const RULE5_DRAFT_PAGE *page)
    {
        return page && page->frame ? screen_tree_lines("shot", page->frame) : "";
    }
    static bool shows(const RULE5_DRAFT_PAGE *page, const std::string &text)
    {
        return texts(page).find(" " + text + "\n") != std::string::npos;
    }
    int run(int32_t command)
    {
        const int code = shown()->handle_page(nullptr, command, 0);
        frames();
        return code;
    }
    // The order grid: the last grid of the content area.
    static WM_GRID *order_grid(const RULE5_DRAFT_PAGE *page)
    {
        WM_GRID *found = nullptr;
        for (LLIST_NODE *node = page->frame->content()->child_list().first; node; node = node->next)
            if (auto *grid = dynamic_cast<WM_GRID *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node))))
                found = grid;
        return found;
    }
    PLAYER *outsider()
    {
        for (PLAYER *player : pool_men)
            if (player->team_id != own_team_id)
                return player;
        return nullptr;
    }
    PLAYER *insider()
    {
        for (PLAYER *player : pool_men)
            if (player->team_id == own_team_id)
                return player;
        return nullptr;
    }

    LEAGUE *league = nullptr;
    HUMAN_MANAGER *human = nullptr;
    int32_t own_team_id = 0;
    LEAGUE_EVENT *event = nullptr;
    std::vector<PLAYER *> pool_men;
};

TEST_F(Rule5PageTest, TheOrderTabShowsTheRoundInTwoColumnsWithTheDueTeamInRed)
{
    // A thirteenth team: seven rows, the last with an empty right half.
    add_team(league, 0, 0, "AL Extra Owls");
    draft().make_draft_order();
    RULE5_DRAFT_PAGE *page = show(RULE5_TAB_ORDER);
    EXPECT_EQ(page->main_title, "Alpha League Rule 5 Draft");
    EXPECT_EQ(draft().pool.count(), 8);
    WM_GRID *grid = order_grid(page);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->get_row_count(), 8);   // the title and seven rows
    WM_BUTTON *first = grid->get_cell_button(1, 0);
    ASSERT_NE(first, nullptr);
    const TEAM *due = database->get_team(draft().get_current_team_id());
    EXPECT_EQ(first->get_caption(), std::string("1 - ") + due->name.c_str());
    EXPECT_EQ(first->skin_name, "VERDANA_RED_BIG_BUTTON");
    ASSERT_NE(grid->get_cell_button(2, 0), nullptr);
    EXPECT_EQ(grid->get_cell_button(2, 0)->skin_name, "VERDANA_BLACK_BIG_BUTTON");
    ASSERT_NE(grid->get_cell_button(1, 2), nullptr);
    EXPECT_EQ(std::string(grid->get_cell_button(1, 2)->get_caption()).rfind("8 - ", 0), 0u);
    EXPECT_EQ(grid->get_cell_button(7, 2), nullptr);
    const std::string lines = texts(page);
    for (const char *text : {"DRAFT INFO", "DRAFT ORDER", "Number of Max. Rounds", "Eligible Players", "8",
                             "CONTINUE RULE-5 DRAFT"})
        EXPECT_TRUE(shows(page, text)) << text << lines;
    EXPECT_EQ(run(R5C_OPEN_BOARD), PMC_INSTALL_PAGES);

    // Off its day, or once the day is done: frame and title only.
    event->event_over = 1;
    page = show(RULE5_TAB_ORDER);
    EXPECT_EQ(order_grid(page), nullptr);
    EXPECT_EQ(page->draft, nullptr);
    EXPECT_EQ(page->main_title, "Alpha League Rule 5 Draft");
}

TEST_F(Rule5PageTest, AnAssociationsSharedDraftShowsItsNameAndAllItsTeams)
{
    auto made = std::make_unique<ASSOCIATION>();
    ASSOCIATION *association = made.get();
    association->association_id = 1;
    association->name.set("Grand Union");
    association->rules_rule_5 = 1;
    association->member_leagues = {3, 5};
    association->world = &world();
    world().associations.add(std::move(made));
    league->association_id = 1;
    world().get_league(5)->association_id = 1;
    draft().association_id = 1;
    draft().make_draft_order();
    RULE5_DRAFT_PAGE *page = show(RULE5_TAB_ORDER);
    EXPECT_EQ(page->main_title, "Grand Union Rule 5 Draft");
    WM_GRID *grid = order_grid(page);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->get_row_count(), 1 + 8);   // 12 and 4 teams
}

TEST_F(Rule5PageTest, TheBoardsControlsFollowWhoseTurnAndWhoLooks)
{
    RULE5_DRAFT_PAGE *page = show(RULE5_TAB_BOARD);
    std::string lines = texts(page);
    for (const char *text : {"DRAG & DROP A PLAYER HERE", "Skip this Pick", "SCOUTING DIRECTOR RECOMMENDATION",
                             "AUTO-DRAFT", "SELECTED PLAYER", "TEAM INFO", "DRAFT INFO", "1 (2 Total Rounds)"})
        EXPECT_TRUE(shows(page, text)) << text << lines;
    EXPECT_FALSE(shows(page, "CONTINUE DRAFT")) << lines;

    // Another team's pick: not his turn, the computer may go on.
    human->team_id = database->get_team(own_team_id == 1 ? 2 : 1)->team_id;
    page = show(RULE5_TAB_BOARD);
    EXPECT_TRUE(shows(page, "Not your turn!")) << texts(page);
    EXPECT_TRUE(shows(page, "CONTINUE DRAFT"));
    EXPECT_FALSE(shows(page, "Skip this Pick"));
    EXPECT_FALSE(shows(page, "SCOUTING DIRECTOR RECOMMENDATION"));
    // As commissioner he may also pick for that team.
    human->set_rights_code(true);
    page = show(RULE5_TAB_BOARD);
    EXPECT_TRUE(shows(page, "DRAG & DROP A PLAYER HERE")) << texts(page);
    EXPECT_TRUE(shows(page, "Skip this Pick"));
    EXPECT_TRUE(shows(page, "CONTINUE DRAFT"));
    ASSERT_NE(page->auto_draft_menu, nullptr);
    // Without a team there is no pick of his own to wait for.
    human->team_id = 0;
    page = show(RULE5_TAB_BOARD);
    const std::string menu = screen_tree_lines("menu", page->auto_draft_menu->get_popup());
    bool until = false;
    for (int row = 0; row < page->auto_draft_menu->get_popup()->get_row_count(); ++row)
        if (WM_BUTTON *item = page->auto_draft_menu->get_popup()->get_item(row))
            until = until || std::string(item->get_caption()).rfind("Until next Pick by ", 0) == 0;
    EXPECT_FALSE(until);

    // Online, a manager without the commissioner's rights sees no board.
    human->set_rights_code(false);
    human->team_id = own_team_id;
    world().online_league = 1;
    page = show(RULE5_TAB_BOARD);
    EXPECT_EQ(page->player_list, nullptr);
    EXPECT_FALSE(shows(page, "SELECTED PLAYER"));
    EXPECT_EQ(page->auto_draft_menu, nullptr);
    world().online_league = 0;
    world().real_time_running = 1;
    page = show(RULE5_TAB_BOARD);
    EXPECT_TRUE(shows(page, "The draft is disabled when real time simulation is active!")) << texts(page);
    EXPECT_EQ(page->player_list, nullptr);
    world().real_time_running = 0;
}

TEST_F(Rule5PageTest, ADropSelectsAnOutsiderWhomDraftPlayerTakes)
{
    RULE5_DRAFT_PAGE *page = show(RULE5_TAB_BOARD);
    ASSERT_NE(page->drop_target, nullptr);
    clear_boxes();
    page->handle_player_drop(nullptr, page->drop_target, insider()->player_id, 0, 0, 0, 0);
    EXPECT_EQ(last_box(), "The player is already part of your organization!");
    EXPECT_EQ(page->selected_player_id, 0);
    close_top_dialog();
    PLAYER *wanted = outsider();
    page->handle_player_drop(nullptr, page->drop_target, wanted->player_id, 0, 0, 0, 0);
    EXPECT_EQ(page->selected_player_id, wanted->player_id);
    frames();
    page = shown();
    for (const char *text : {"Draft Player", "Nationality", "Unknown", "Date of Birth", "Bats", "Throws", "Position"})
        EXPECT_TRUE(shows(page, text)) << text << texts(page);
    run(R5C_DRAFT_PLAYER);
    EXPECT_EQ(wanted->organization_id == own_team_id || wanted->team_id == own_team_id, true);
    EXPECT_EQ(shown()->selected_player_id, 0);
    EXPECT_EQ(draft().current_pick, 2);
    EXPECT_TRUE(shows(shown(), "Last Pick")) << texts(shown());
    EXPECT_TRUE(shows(shown(), std::string("SS ") + wanted->get_full_name(true).c_str())) << texts(shown());
}

TEST_F(Rule5PageTest, RefusedPicksClearTheSelectionAndASkipShowsNoPick)
{
    // A full 40-man roster: the box, and the selection goes.
    TEAM *own = database->get_team(own_team_id);
    league->rules_secondary_roster_limit = 1;
    own->roster_40_man[0] = insider()->player_id;
    insider()->is_on_secondary = 1;
    PLAYER *wanted = outsider();
    RULE5_DRAFT_PAGE *page = show(RULE5_TAB_BOARD, wanted->player_id);
    EXPECT_FALSE(shows(page, "SCOUTING DIRECTOR RECOMMENDATION"));
    clear_boxes();
    run(R5C_DRAFT_PLAYER);
    EXPECT_EQ(last_box(), "Cannot draft player, your roster is full!");
    // Its "Help" opens the boxes' topic; F1 on the page opens page 35's help by tab.
    shown()->handle(nullptr, PAGE_BOX_DEFAULT_HELP, 0);
    shown()->open_page_help();
    ASSERT_EQ(world_editor_record().help_topics.size(), 2u);
    EXPECT_EQ(world_editor_record().help_topics[0], PAGE_BOX_DEFAULT_HELP);
    EXPECT_EQ(world_editor_record().help_topics[1], RULE_5_DRAFT_PAGE_ID);
    EXPECT_EQ(world_editor_record().help_sub_topics[1], RULE5_TAB_BOARD);
    EXPECT_EQ(shown()->selected_player_id, 0);
    EXPECT_EQ(draft().current_pick, 1);
    close_top_dialog();

    // A selection kept from before the pick moved on drafts for nobody.
    human->team_id = database->get_team(own_team_id == 1 ? 2 : 1)->team_id;
    page = show(RULE5_TAB_BOARD, wanted->player_id);
    run(R5C_DRAFT_PLAYER);
    EXPECT_EQ(draft().current_pick, 1);
    EXPECT_EQ(shown()->selected_player_id, 0);
    run(R5C_RECOMMEND);
    EXPECT_EQ(shown()->selected_player_id, 0);

    // His own pick skipped: "NO PICK!".
    human->team_id = own_team_id;
    show(RULE5_TAB_BOARD);
    run(R5C_DRAFT_PLAYER);
    EXPECT_EQ(draft().current_pick, 2);
    EXPECT_TRUE(shows(shown(), "NO PICK!")) << texts(shown());
    // "Continue Draft" lets the computer pick for the team due.
    EXPECT_EQ(RULE5_DRAFT_PAGE::handle_callback(shown()->frame, reinterpret_cast<intptr_t>(shown()),
                                                RULE5_CALLBACK_CONTINUE),
              0);
    EXPECT_EQ(draft().current_pick, 3);
    clear_boxes();
    EXPECT_EQ(RULE5_DRAFT_PAGE::handle_callback(nullptr, 0, RULE5_CALLBACK_CONTINUE), 0);
    EXPECT_EQ(last_box(), "RULE5_DRAFT_PAGE::handle_callback - invalid object");
}

TEST_F(Rule5PageTest, TheFinishedDraftMarksTheDayDoneAndThenShowsNothing)
{
    show(RULE5_TAB_BOARD);
    run(R5C_COMPLETE_DRAFT);
    EXPECT_TRUE(draft().finished);
    // A board built while the day is still open reads as finished and closes it.
    event->event_over = 0;
    RULE5_DRAFT_PAGE *page = show(RULE5_TAB_BOARD);
    EXPECT_TRUE(shows(page, "The Draft is finished!")) << texts(page);
    EXPECT_FALSE(shows(page, "AUTO-DRAFT"));
    EXPECT_FALSE(shows(page, "TEAM INFO"));
    EXPECT_TRUE(event->event_over);
    page->mark_area_changed();
    frames();
    EXPECT_FALSE(shows(shown(), "SELECTED PLAYER")) << texts(shown());
    EXPECT_EQ(shown()->main_title, "Alpha League Rule 5 Draft");
}

TEST_F(Rule5PageTest, ThePageLinkCarriesLeaguePlayerAndTab)
{
    RULE5_DRAFT_PAGE written(manager, RULE5_TAB_BOARD, 1234);
    PAGE_LINK link;
    link.page_id = RULE_5_DRAFT_PAGE_ID;
    ASSERT_TRUE(written.write_to_page_link(&link));
    EXPECT_EQ(link.size(), 12);
    app_state.current_draft_league_id = 5;
    auto *read = dynamic_cast<RULE5_DRAFT_PAGE *>(create_page_from_link(manager, link));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->league_id, 3);
    EXPECT_EQ(read->selected_player_id, 1234);
    EXPECT_EQ(read->tab_item_id, RULE5_TAB_BOARD);
    EXPECT_EQ(app_state.current_draft_league_id, 3);
    delete read;

    const std::string bytes(reinterpret_cast<const char *>(link.bytes()), static_cast<size_t>(link.size()));
    struct CUT {
        size_t length;
        const char *box;
    } const CUTS[] = {{4, "RULE5_DRAFT_PAGE::RULE5_DRAFT_PAGE - unable to read user id from page link"},
                      {8, "RULE5_DRAFT_PAGE::RULE5_DRAFT_PAGE - unable to read tab item id from page link"}};
    for (const CUT &cut : CUTS) {
        SCOPED_TRACE(cut.length);
        PAGE_LINK short_link;
        short_link.page_id = RULE_5_DRAFT_PAGE_ID;
        for (size_t i = 0; i < cut.length; ++i)
            short_link.put_uint8(static_cast<uint8_t>(bytes[i]));
        app_state.current_draft_league_id = 5;
        clear_boxes();
        auto *page = dynamic_cast<RULE5_DRAFT_PAGE *>(create_page_from_link(manager, short_link));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(last_box(), cut.box);
        EXPECT_EQ(page->tab_item_id, 0);
        EXPECT_EQ(app_state.current_draft_league_id, 5);
        delete page;
    }
}

}  // namespace
