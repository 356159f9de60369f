// arbitration_page_test.cpp - the arbitration page: the offers it accepts,
// who its two lists hold, the explanation's dates, the commands acting only
// on listed players, and its page link.
#include "pages/manager/arbitration_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/people/player.h"
#include "pages/page_factory.h"
#include "support/world_editor_fixture.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"

namespace {

// Sets up one league with known arbitration rules, one team and a human manager who runs it. The
// helpers add players, show the page and send it commands, then read its grid back as text.
class ArbitrationPageTest : public WorldEditorTest {
protected:
    // The base class goes first, since it provides the world, database and page manager used
    // below.
    void SetUp() override
    {
        WorldEditorTest::SetUp();
        world().current_date.set_date(CALENDAR_MONTH(10), CALENDAR_YEAR(2031), CALENDAR_DAY(10));
        league = world().get_league(3);
        league->rules_financials = 1;
        league->rules_fa_compensation = 1;
        // From 3 years of service a player is eligible for arbitration, and from 6 for free
        // agency. The tests use 1, 4 and 7 years to land clearly below, between and above.
        league->rules_salary_arbitration_minimum_years = 3;
        league->rules_fa_minimum_years = 6;
        league->rules_minimum_salary = 400000;
        league->rules_min_service_days = 172;
        team = database->get_team(1);
        user = add_manager(false);
        // The page finds its team through the manager; a team_id of 0 makes it report that no team
        // is managed.
        user->team_id = team->team_id;
        user->league_id = league->league_id;
        // Creating a page from a link needs this entry. TearDown takes it out again so that it
        // does not outlast the test.
        register_page_constructor(ARBITRATION_PAGE_ID, make_arbitration_page);
    }
    void TearDown() override
    {
        register_page_constructor(ARBITRATION_PAGE_ID, nullptr);
        WorldEditorTest::TearDown();
    }
    // On the team's roster, in the last year of a one-year major contract.
    PLAYER *signed_player(const char *name, uint8_t service_years, int32_t salary = 1000000)
    {
        // The database takes ownership on the next line. The raw pointer stays usable for the test
        // but must not be deleted by it.
        auto *player = new PLAYER();
        database->add_player(std::unique_ptr<PLAYER>(player));
        player->set_last_name(database.get(), name);
        player->set_first_name(database.get(), "Al");
        player->age = 28;
        player->position = 6;
        player->mlb_service_years = service_years;
        // Matches the league's 172 service days to a year: 4 years give 4 * 172 + 40 = 728 days,
        // shown as "4 Ys, 40 Days".
        player->mlb_service_days = static_cast<int16_t>(service_years * 172 + 40);
        player->contract.is_major = 1;
        player->contract.years = 1;
        player->contract.salary[0] = salary;
        // Takes the first empty slot, marked by 0. On a full roster the player would be left off
        // without any error, and the page's lists would then miss him.
        for (int32_t &slot : team->roster.edit())
            if (slot == 0) {
                slot = player->player_id;
                break;
            }
        player->set_team(team->team_id, team->team_id, league->league_id);
        return player;
    }
    ARBITRATION_PAGE *show()
    {
        // Every call makes a new page, so changed rules or players show up only after another
        // show(). The result is asked back from the manager and is null if the content area holds
        // some other page.
        auto *page = new ARBITRATION_PAGE(manager);
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return dynamic_cast<ARBITRATION_PAGE *>(static_cast<WM_PAGE_BASE *>(manager->get_area_page(AREA_CONTENT)));
    }
    // A command as its widget sends it, the box it raises closed again.
    ARBITRATION_PAGE *act(int32_t command, WM_TEXT_EDIT *field)
    {
        // The handler receives the text field as an integer in its last parameter, the same way a
        // widget would pass it.
        shown()->handle(nullptr, command, reinterpret_cast<intptr_t>(field));
        // The text has to be read before the boxes are cleared, or there would be nothing left to
        // check.
        last_text = last_box();
        clear_boxes();
        frames();
        // Looks the page up again rather than keeping the old pointer, as the command may have
        // rebuilt it. Tests likewise fetch their text field anew after each act.
        return shown();
    }
    ARBITRATION_PAGE *shown()
    {
        return dynamic_cast<ARBITRATION_PAGE *>(static_cast<WM_PAGE_BASE *>(manager->get_area_page(AREA_CONTENT)));
    }
    std::string last_text;
    // Takes column before row, the reverse of get_cell_object. Button captions come back in
    // brackets, so "[Submit]" cannot be mistaken for plain text. A null grid, an empty cell or
    // another kind of widget gives an empty string.
    static std::string cell(WM_GRID *grid, int column, int row)
    {
        WM_SCREEN_OBJECT *object = grid ? grid->get_cell_object(row, column) : nullptr;
        if (auto *script = dynamic_cast<WM_SCRIPT *>(object))
            return script->get_text() ? script->get_text() : "";
        if (auto *button = dynamic_cast<WM_BUTTON *>(object))
            return std::string("[") + button->get_caption() + "]";
        return "";
    }
    // The row whose first cell names the player; -1 when none does.
    static int row_of(WM_GRID *grid, const PLAYER &player)
    {
        // A null grid ends the loop at once and gives -1. The name is searched for within the
        // cell, so other text may stand around it.
        for (int row = 0; grid && row < grid->get_row_count(); ++row)
            if (cell(grid, 0, row).find(player.get_full_name().c_str()) != std::string::npos)
                return row;
        return -1;
    }
    // Counts over the whole grid, so 0 shows that the player is in neither of the two sections.
    static int count_rows_of(WM_GRID *grid, const PLAYER &player)
    {
        int count = 0;
        for (int row = 0; grid && row < grid->get_row_count(); ++row)
            count += cell(grid, 0, row).find(player.get_full_name().c_str()) != std::string::npos;
        return count;
    }

    LEAGUE *league = nullptr;
    TEAM *team = nullptr;
    HUMAN_MANAGER *user = nullptr;
};

TEST_F(ArbitrationPageTest, OffersAgainstTheMinimumAndEightyPercentOfTheSalary)
{
    struct CASE {
        int32_t salary;
        int32_t offer;
        ARBITRATION_OFFER_RESULT result;
        int32_t stored;
    };
    // An offer must reach both the league minimum of 400,000 and 80 % of the salary. For 1,000,000
    // the second decides, at 800,000; for 300,000 it would be only 240,000, so the minimum
    // decides. Zero is not refused but counts as a withdrawal.
    const CASE cases[] = {
        {1000000, 800000, ARBITRATION_OFFER_RESULT::ACCEPTED, 800000},
        {1000000, 799999, ARBITRATION_OFFER_RESULT::REFUSED, 0},
        {1000000, 0, ARBITRATION_OFFER_RESULT::WITHDRAWN, 0},
        {1000001, 800001, ARBITRATION_OFFER_RESULT::ACCEPTED, 800001},   // 800,000.8 rounds up
        {1000001, 800000, ARBITRATION_OFFER_RESULT::REFUSED, 0},
        {300000, 399999, ARBITRATION_OFFER_RESULT::REFUSED, 0},   // above 80 %, under the minimum
        {300000, 400000, ARBITRATION_OFFER_RESULT::ACCEPTED, 400000},
        {1000000, -5, ARBITRATION_OFFER_RESULT::REFUSED, 0},   // unsigned: no negative slips under
    };
    PLAYER *player = signed_player("Table", 4);
    for (const CASE &c : cases) {
        SCOPED_TRACE(std::to_string(c.salary) + " offered " + std::to_string(c.offer));
        player->contract.salary[0] = c.salary;
        // A value that no case expects, so each result must really be written: refusing or
        // withdrawing has to store 0 and not just leave the old offer.
        player->arbitration_offer = 123;
        EXPECT_EQ(apply_arbitration_offer(*league, player, c.offer), c.result);
        EXPECT_EQ(player->arbitration_offer, c.stored);
    }
}

TEST_F(ArbitrationPageTest, TheListsHoldContractsEndingNowWithoutAFollowingOne)
{
    // Each player differs from the eligible one in a single respect: service time, an extension
    // already signed, or years still to run.
    PLAYER *eligible = signed_player("Eligible", 4);
    PLAYER *free_agent = signed_player("Leaving", 7);
    free_agent->free_agent_type = 3;
    PLAYER *extended = signed_player("Extended", 4);
    extended->contract_extension.years = 2;
    PLAYER *running = signed_player("Running", 4);
    running->contract.years = 3;
    PLAYER *young = signed_player("Young", 1);
    ARBITRATION_PAGE *page = show();
    ASSERT_TRUE(page && page->grid);
    WM_GRID *grid = page->grid;
    EXPECT_EQ(cell(grid, 0, 0), "Arbitration Eligible Players");
    const int row = row_of(grid, *eligible);
    // The section's title is in row 0, and one more row comes before the first player.
    ASSERT_EQ(row, 2);
    EXPECT_EQ(cell(grid, 2, row), "4 Ys, 40 Days");
    EXPECT_EQ(cell(grid, 3, row), "0 AB, .000/.000/.000, 0 HR, 0 SB");
    EXPECT_EQ(cell(grid, 6, row), "[Submit]");
    auto *withdraw = dynamic_cast<WM_BUTTON *>(grid->get_cell_object(row, 7));
    ASSERT_TRUE(withdraw);
    // Without an offer there is nothing to withdraw.
    EXPECT_FALSE(withdraw->is_enabled());
    EXPECT_EQ(count_rows_of(grid, *extended), 0);
    EXPECT_EQ(count_rows_of(grid, *running), 0);
    EXPECT_EQ(count_rows_of(grid, *young), 0);
    const int agent_row = row_of(grid, *free_agent);
    // The free agents follow below the arbitration list in the same grid, with their own columns:
    // column 5 is a check box here but a text field above.
    ASSERT_GT(agent_row, row);
    EXPECT_EQ(cell(grid, 2, agent_row), "A");
    EXPECT_TRUE(dynamic_cast<WM_CHECK_BOX *>(grid->get_cell_object(agent_row, 5)));
    // The estimate is made once and kept.
    EXPECT_GT(eligible->arbitration_demand, 0);
    // A number the estimate would hardly produce, so a second calculation on the next show() would
    // be noticed.
    eligible->arbitration_demand = 777;
    page = show();
    EXPECT_EQ(eligible->arbitration_demand, 777);
}

TEST_F(ArbitrationPageTest, RulesThatLeaveOnlyTheTitleOrOneSection)
{
    PLAYER *eligible = signed_player("Eligible", 4);
    // This player would fill the free agency section, so its absence below comes from the rule and
    // not from a lack of players.
    signed_player("Leaving", 7);
    league->rules_fa_compensation = 0;
    ARBITRATION_PAGE *page = show();
    ASSERT_TRUE(page && page->grid);
    EXPECT_GE(row_of(page->grid, *eligible), 0);
    for (int row = 0; row < page->grid->get_row_count(); ++row)
        EXPECT_NE(cell(page->grid, 0, row), "Free Agency Eligible Players");
    // A minimum of 0 years switches arbitration off altogether, leaving the title without a grid.
    league->rules_salary_arbitration_minimum_years = 0;
    page = show();
    EXPECT_FALSE(page->grid);
    EXPECT_EQ(page->page_title, "Salary Arbitration");
    // Restored first, so that the missing grid on the next show() can only come from the financial
    // rule.
    league->rules_salary_arbitration_minimum_years = 3;
    league->rules_financials = 0;
    EXPECT_FALSE(show()->grid);
    // Financials are still off at this point; the message about the missing team takes precedence.
    user->team_id = 0;
    EXPECT_EQ(show()->page_title, "You don't manage a team!");
}

TEST_F(ArbitrationPageTest, TheExplanationsFillTheirDatesOnlyFromTheirEvents)
{
    std::string text = arbitration_explanation(*league);
    // Without a matching league event there is no date to fill in, and the placeholder stays in
    // the text as it is.
    EXPECT_NE(text.find("Before %d,"), std::string::npos);
    EXPECT_NE(text.find("top 17% of service time among players with at least 2 years"), std::string::npos);
    EXPECT_NE(free_agency_explanation(*league).find("contract on %d at"), std::string::npos);
    CALENDAR_DATE hearings;
    hearings.set_date(CALENDAR_MONTH(2), CALENDAR_YEAR(2032), CALENDAR_DAY(3));
    world().add_league_event(hearings, 8, league->league_id, "Arbitration Hearings");
    // Switches both texts to the other rules: 17% becomes 22% here, and the free agency text names
    // the 'Comp.' type.
    league->cba_2012_rules = 1;
    text = arbitration_explanation(*league);
    EXPECT_NE(text.find("Before 02/03/2032,"), std::string::npos);
    EXPECT_NE(text.find("top 22%"), std::string::npos);
    EXPECT_NE(free_agency_explanation(*league).find("('Comp.')"), std::string::npos);
}

TEST_F(ArbitrationPageTest, SubmitChangeAndWithdrawActOnlyOnListedPlayers)
{
    PLAYER *eligible = signed_player("Eligible", 4);
    PLAYER *stranger = signed_player("Stranger", 4);
    // Only the roster slot is emptied; the player's own team fields still name this team. Being
    // listed therefore has to depend on the roster.
    for (int32_t &slot : team->roster.edit())
        if (slot == stranger->player_id)
            slot = 0;   // another organisation's player now
    stranger->arbitration_offer = 900000;
    ARBITRATION_PAGE *page = show();
    ASSERT_TRUE(page && page->grid);
    const int row = row_of(page->grid, *eligible);
    auto *field = dynamic_cast<WM_TEXT_EDIT *>(page->grid->get_cell_object(row, 5));
    ASSERT_TRUE(field);
    field->set_text("800000");
    // The command number carries the player as base plus player_id, which lets a test build one
    // for a player the page does not show.
    page = act(eligible->player_id + ARBITRATION_SUBMIT_BASE, field);
    EXPECT_EQ(eligible->arbitration_offer, 800000);
    EXPECT_NE(last_text.find("You submitted the following contract figure: "), std::string::npos);
    EXPECT_EQ(cell(page->grid, 6, row), "[Change]");
    EXPECT_TRUE(dynamic_cast<WM_BUTTON *>(page->grid->get_cell_object(row, 7))->is_enabled());
    field = dynamic_cast<WM_TEXT_EDIT *>(page->grid->get_cell_object(row, 5));
    ASSERT_TRUE(field);
    // Forged ids: nothing changes.
    act(stranger->player_id + ARBITRATION_SUBMIT_BASE, field);
    act(stranger->player_id + ARBITRATION_WITHDRAW_BASE, field);
    EXPECT_EQ(stranger->arbitration_offer, 900000);
    field = dynamic_cast<WM_TEXT_EDIT *>(shown()->grid->get_cell_object(row, 5));
    // One below 80 % of 1,000,000. The refusal also clears the 800,000 accepted before, so a
    // failed change does not keep the earlier offer.
    field->set_text("799999");
    act(eligible->player_id + ARBITRATION_SUBMIT_BASE, field);
    EXPECT_EQ(eligible->arbitration_offer, 0);
    EXPECT_NE(last_text.find("lower than the minimum salary"), std::string::npos);
    // Set directly so that there is an offer to withdraw; otherwise the 0 checked below would
    // already be there.
    eligible->arbitration_offer = 800000;
    field = dynamic_cast<WM_TEXT_EDIT *>(shown()->grid->get_cell_object(row, 5));
    // An empty field reads as an offer of 0, which makes Submit act as a withdrawal.
    field->set_text("");
    act(eligible->player_id + ARBITRATION_SUBMIT_BASE, field);
    EXPECT_EQ(eligible->arbitration_offer, 0);
    EXPECT_NE(last_text.find("You withdrew a contract offer."), std::string::npos);
    eligible->arbitration_offer = 800000;
    field = dynamic_cast<WM_TEXT_EDIT *>(shown()->grid->get_cell_object(row, 5));
    act(eligible->player_id + ARBITRATION_WITHDRAW_BASE, field);
    EXPECT_EQ(eligible->arbitration_offer, 0);
}

TEST_F(ArbitrationPageTest, OfferingArbitrationTogglesOnlyAListedFreeAgent)
{
    PLAYER *leaving = signed_player("Leaving", 7);
    PLAYER *staying = signed_player("Staying", 7);
    // With 4 years the contract does not end now, so he is not listed although he has the same
    // service time.
    staying->contract.years = 4;
    ARBITRATION_PAGE *page = show();
    ASSERT_TRUE(page && page->grid);
    auto *box = dynamic_cast<WM_CHECK_BOX *>(page->grid->get_cell_object(row_of(page->grid, *leaving), 5));
    ASSERT_TRUE(box);
    // Here the player travels as a pointer in the last parameter, not inside the command number,
    // so the page has to check him against its list. Sending the same command again undoes the
    // first.
    page->handle(box, ARBITRATION_OFFER_ARBITRATION, reinterpret_cast<intptr_t>(leaving));
    EXPECT_EQ(leaving->offered_arbitration, 1);
    page->handle(box, ARBITRATION_OFFER_ARBITRATION, reinterpret_cast<intptr_t>(leaving));
    EXPECT_EQ(leaving->offered_arbitration, 0);
    page->handle(box, ARBITRATION_OFFER_ARBITRATION, reinterpret_cast<intptr_t>(staying));
    EXPECT_EQ(staying->offered_arbitration, 0);
}

TEST_F(ArbitrationPageTest, ALinkWithoutItsUserIdTakesTheDefault)
{
    ARBITRATION_PAGE written(manager);
    EXPECT_EQ(written.user_id, 0);
    // Any value other than the default 0 would do; it shows that the id passes through the link
    // and is not just initialised again.
    written.user_id = 41;
    PAGE_LINK link;
    link.page_id = ARBITRATION_PAGE_ID;
    ASSERT_TRUE(written.write_to_page_link(&link));
    std::unique_ptr<WM_PAGE_BASE> read(create_page_from_link(manager, link));
    ASSERT_TRUE(dynamic_cast<ARBITRATION_PAGE *>(read.get()));
    EXPECT_EQ(dynamic_cast<ARBITRATION_PAGE *>(read.get())->user_id, 41);
    // Carries only the page id, so reading the user id finds nothing. The page must still be
    // created, with its default of 0.
    PAGE_LINK empty;
    empty.page_id = ARBITRATION_PAGE_ID;
    std::unique_ptr<WM_PAGE_BASE> cut(create_page_from_link(manager, empty));
    ASSERT_TRUE(dynamic_cast<ARBITRATION_PAGE *>(cut.get()));
    EXPECT_EQ(dynamic_cast<ARBITRATION_PAGE *>(cut.get())->user_id, 0);
}

}  // namespace
