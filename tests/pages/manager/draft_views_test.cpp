// draft_views_test.cpp - the draft order's rounds and serpentine places, the
// expansion pick line, the protection rules and drop, and the negotiation
// page's offer checks, the safe form of its selection and its submit.
#include "pages/manager/draft_negotiation_page.h"
#include "pages/manager/draft_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/leagues/draft.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "pages/page_factory.h"
#include "support/screen_tree_report.h"
#include "support/world_editor_fixture.h"
#include "platform/linked_list.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"

namespace {

// Turns the rounds into short names, "S" in front of a supplemental one, so that a single vector
// comparison checks the order, the numbers and the kind of round at once.
std::vector<std::string> listed(int32_t rounds, bool supplemental)
{
    std::vector<std::string> names;
    for (const DRAFT_ORDER_ROUND &round : draft_order_rounds(rounds, supplemental))
        names.push_back((round.supplemental ? "S" : "") + std::to_string(round.number));
    return names;
}

TEST(DraftOrderRounds, ListAtMost24RoundsWithTheSupplementalRoundBeforeRound2)
{
    // A request for 30 rounds is cut to 24. The size alone would also pass for a list with wrong
    // numbers, so the last name is checked as well.
    EXPECT_EQ(listed(30, false).size(), 24u);
    EXPECT_EQ(listed(30, false).back(), "24");
    // The supplemental flag is set here, yet no S1 comes out: with a single round there is no
    // round 2 for it to stand before.
    EXPECT_EQ(listed(1, true), (std::vector<std::string>{"1"}));
    EXPECT_EQ(listed(3, false), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(listed(3, true), (std::vector<std::string>{"1", "S1", "2", "3"}));
}

TEST(DraftOrderPlaces, SerpentineEvenRoundsRunBackwardsOverTheCountedTeams)
{
    struct CASE {
        int32_t round, place;
        bool serpentine;
        int32_t teams, entry;
    };
    // With the serpentine on, a place in an even round counts from the end: the entry is teams + 1
    // - place, so place 11 of 20 gives 20 + 1 - 11 = 10. In round 3, or with the serpentine off,
    // the entry is the place itself. The last two rows give 2 + 1 - 1 = 2 and 2 + 1 - 2 = 1.
    const CASE cases[] = {
        {2, 1, true, 20, 20}, {2, 11, true, 20, 10}, {3, 1, true, 20, 1},
        {2, 1, false, 20, 1},
        // An expansion draft counts its new teams only.
        {2, 1, true, 2, 2},   {2, 2, true, 2, 1},
    };
    for (const CASE &c : cases)
        EXPECT_EQ(draft_order_entry_pick(c.round, c.place, c.serpentine, c.teams), c.entry)
            << c.round << " " << c.place << " " << c.teams;
    // The left side takes half of the places rounded up, so an odd count puts the extra one there:
    // 15 gives 8 on the left and leaves 7, 16 splits 8 and 8, and a single place stays on the
    // left.
    EXPECT_EQ(draft_order_left_places(15), 8);
    EXPECT_EQ(draft_order_left_places(16), 8);
    EXPECT_EQ(draft_order_left_places(1), 1);
}

TEST(DraftExpansionRules, PickLineAndAutoProtection)
{
    // The 45 agrees with (32 - 2) * 3 / 2. A second argument of 0 would be the divisor in that
    // sum, and the function answers -1 instead of a total.
    EXPECT_EQ(draft_expansion_pick_total(32, 2, 3), 45);
    EXPECT_EQ(draft_expansion_pick_total(10, 0, 3), -1);
    // Auto-protect 2 covers 0, 1 and 2 years; 0 covers nobody.
    for (int years = 0; years <= 3; ++years) {
        // A bare years <= limit would be true for 0 years under a limit of 0, so 0 has to be taken
        // as "off" before the years are compared.
        EXPECT_FALSE(draft_auto_protected(years, 0)) << years;
        EXPECT_EQ(draft_auto_protected(years, 2), years <= 2) << years;
    }
}

TEST(DraftNegotiation, SlotRoundAndBudgetRoom)
{
    // Read together, the four calls number the rounds with the supplemental one in place 2. The
    // first flag moves a round 1 pick to 2. The second flag leaves round 1 alone and pushes round
    // 2 back to 3, and with neither flag the number stays as it is.
    EXPECT_EQ(draft_slot_round(1, true, false), 2);
    EXPECT_EQ(draft_slot_round(1, false, true), 1);
    EXPECT_EQ(draft_slot_round(2, false, true), 3);
    EXPECT_EQ(draft_slot_round(2, false, false), 2);
    // Both results fit the larger of the first argument and the sum of the second and third, less
    // the fourth: max(1000, 50 + 100) - 300 = 700, and max(100, 5000 - 1000) - 300 = 3700.
    EXPECT_EQ(draft_budget_room(1000, 50, 100, 300), 700);
    EXPECT_EQ(draft_budget_room(100, 5000, -1000, 300), 3700);
}

TEST(DraftNegotiation, OfferChecksInOrder)
{
    const char *const OWNER = "The owner does not approve this offer. Lower the bonus or salary.";
    const char *const BONUS = "Please enter a bonus.";
    const char *const SALARY = "Please enter a salary.";
    const char *const MINIMUM = "Please enter a salary which is above the league minimum.";
    const char *const YEARS = "Please select the length of the contract.";
    const char *const BUDGET =
        "You are over your draft budget, the owner does not approve this offer because it is over the recommended "
        "slot bonus.";
    // The slot of 800000, the minimum salary of 500000 and the salary demand of 1000000 hold for
    // all cases below, as the loop does not overwrite them. The limits in the table are to be
    // worked out from these three and the row's own demand.
    DRAFT_OFFER_TERMS base;
    base.demand = 1000000;
    base.slot = 800000;
    base.minimum_salary = 500000;
    base.budget_room = 10000000;
    base.salary_demand = 1000000;
    // A null message stands for an offer that is not refused.
    struct CASE {
        const char *name;
        int64_t demand, bonus;
        bool contract;
        int64_t salary;
        int32_t years;
        int64_t room;
        const char *message;
    };
    // The bonus limit is twice the demand, 2 * 1000000 = 2000000, and applies only when the demand
    // is above the slot: at 800000 the same 2000001 passes. The salary limit is 1.5 * 1000000 =
    // 1500000, itself still allowed. A salary of 0 is also below the minimum but gets the "enter a
    // salary" text, so that check comes first. With room for 100000, a bonus of 900000 is refused
    // and one of 700000 passes because it is within the slot.
    const CASE cases[] = {
        {"twice the demand passes", 1000000, 2000000, false, 0, 0, 10000000, nullptr},
        {"a dollar more is refused", 1000000, 2000001, false, 0, 0, 10000000, OWNER},
        {"no owner check at the slot", 800000, 2000001, false, 0, 0, 10000000, nullptr},
        {"salary over 1.5 times", 1000000, 900000, true, 1500001, 3, 10000000, OWNER},
        {"salary at 1.5 times", 1000000, 900000, true, 1500000, 3, 10000000, nullptr},
        {"no bonus", 1000000, 0, false, 0, 0, 10000000, BONUS},
        {"no salary", 1000000, 900000, true, 0, 3, 10000000, SALARY},
        {"below the minimum", 1000000, 900000, true, 400000, 3, 10000000, MINIMUM},
        {"no years", 1000000, 900000, true, 600000, 0, 10000000, YEARS},
        {"over budget and slot", 1000000, 900000, false, 0, 0, 100000, BUDGET},
        {"over budget, slot covers it", 1000000, 700000, false, 0, 0, 100000, nullptr},
    };
    for (const CASE &c : cases) {
        // Each case starts from a fresh copy of the base terms, so no value of one row can reach
        // the next.
        DRAFT_OFFER_TERMS terms = base;
        terms.demand = c.demand;
        terms.bonus = c.bonus;
        terms.includes_contract = c.contract;
        terms.salary = c.salary;
        terms.years = c.years;
        terms.budget_room = c.room;
        const char *message = draft_offer_refusal(terms);
        // Both sides are made into strings because the messages are to agree by text and not by
        // address. Null is replaced first, since a std::string must not be built from a null
        // pointer.
        EXPECT_EQ(std::string(message ? message : "(none)"), std::string(c.message ? c.message : "(none)")) << c.name;
    }
}

// Puts the game on league 3 with the human manager running team 1, and team 2 in the same league
// as the outsider whose players he must not be able to touch. The negotiation tests below build on
// the same fixture.
class DraftViewsPageTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the lines after it already use the world, the
        // database and add_manager.
        WorldEditorTest::SetUp();
        install_draft_pages();
        install_draft_negotiation_page();
        league = world().get_league(3);
        app_state.current_league_id = league->league_id;
        app_state.current_draft_league_id = league->league_id;
        own = database->get_team(1);
        other = database->get_team(2);
        human = add_manager(false);
        human->team_id = own->team_id;
        human->league_id = league->league_id;
        own->league_id = other->league_id = league->league_id;
    }
    void TearDown() override
    {
        // The page constructors are registered in a table outside the fixture, so both entries are
        // cleared here; otherwise they would still be there for the tests that run afterwards.
        register_page_constructor(DRAFT_PAGE_ID, nullptr);
        register_page_constructor(DRAFT_NEGOTIATION_PAGE_ID, nullptr);
        WorldEditorTest::TearDown();
    }
    // Makes a player who is on the team both ways, by his team_id and by his id in the roster
    // slot. His last name comes from the slot alone, so slot 0 of both teams holds a "Joe
    // Roster0"; tests must tell these two apart by pointer or id and not by name.
    PLAYER *player_of(TEAM *team, int slot)
    {
        auto *player = new PLAYER();
        // The database takes ownership and the raw pointer stays for the test to use. He is added
        // before anything reads his player_id, which the roster slot below needs.
        database->add_player(std::unique_ptr<PLAYER>(player));
        player->set_last_name(database.get(), ("Roster" + std::to_string(slot)).c_str());
        player->set_first_name(database.get(), "Joe");
        player->team_id = team->team_id;
        player->position = 6;
        team->roster.set(slot, player->player_id);
        return player;
    }
    // Puts a new page into the content area, runs frames so that it is built, and returns what the
    // area then holds rather than the pointer passed in. The result is null if a page of another
    // type ended up there, so callers assert on it before use.
    template <typename PAGE> PAGE *install(PAGE *page)
    {
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return dynamic_cast<PAGE *>(static_cast<WM_PAGE_BASE *>(manager->get_area_page(AREA_CONTENT)));
    }

    LEAGUE *league = nullptr;
    // Neither pointer owns its team. The human manager runs own, while other is a rival in the
    // same league.
    TEAM *own = nullptr, *other = nullptr;
    HUMAN_MANAGER *human = nullptr;
};

TEST_F(DraftViewsPageTest, DropsProtectOwnPlayersUpToTheLimitOnly)
{
    league->next_draft_type = 2;
    league->expansion_protected_players = 2;
    // With 0 years nobody is protected by his service time, so each draft_protected flag seen
    // below can come only from a drop.
    league->expansion_auto_protect_years = 0;
    std::vector<PLAYER *> mine;
    for (int slot = 0; slot < 3; ++slot)
        mine.push_back(player_of(own, slot));
    PLAYER *theirs = player_of(other, 0);
    auto *made = new DRAFT_PAGE(manager, DRAFT_TAB_PROTECTION, 0);
    // The team is chosen before the page is installed, so that it is already built for the human's
    // own team.
    made->selected_team_id = own->team_id;
    DRAFT_PAGE *page = install(made);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->drop_area, nullptr);
    // Calls the page's drop handler directly, with its drop area as the target and the player's id
    // as the payload. The area is read from the page on each drop instead of being kept, as the
    // frames after a drop may rebuild the page's contents.
    auto drop = [&](PLAYER *player) {
        page->handle_player_drop(nullptr, page->drop_area, player->player_id, 0, 0, 0, 0);
        frames();
    };
    drop(theirs);
    EXPECT_EQ(theirs->draft_protected, 0) << "another team's player";
    drop(mine[0]);
    drop(mine[1]);
    drop(mine[2]);
    // The sum is 2 only if both flags are set, which uses up the limit of 2; the third drop then
    // has to leave its player alone.
    EXPECT_EQ(mine[0]->draft_protected + mine[1]->draft_protected, 2);
    EXPECT_EQ(mine[2]->draft_protected, 0) << "over the limit";
    // A submitted list takes no more.
    league->expansion_protected_players = 3;
    // The limit has just been raised to 3 with two players protected, so there is room for
    // mine[2]. If he is still refused, the submitted flag is the reason and not the limit.
    own->protection_list_submitted = 1;
    drop(mine[2]);
    EXPECT_EQ(mine[2]->draft_protected, 0);
}

// The protected box gives a name that fits in full and one too long for
// its column as initial and last name, rather than cutting it.
TEST_F(DraftViewsPageTest, TheProtectedBoxShortensOnlyTheNamesThatDoNotFit)
{
    league->next_draft_type = 2;
    league->expansion_protected_players = 5;
    league->expansion_auto_protect_years = 0;
    PLAYER *plain = player_of(own, 0);
    plain->set_first_name(database.get(), "Al");
    plain->set_last_name(database.get(), "Roe");
    PLAYER *long_named = player_of(own, 1);
    long_named->set_first_name(database.get(), "Maximilian Bartholomew");
    long_named->set_last_name(database.get(), "Wolfeschlegelsteinhausen");
    // The flags are set directly and before the page exists, so this test does not depend on the
    // drop handling.
    plain->draft_protected = long_named->draft_protected = 1;
    auto *made = new DRAFT_PAGE(manager, DRAFT_TAB_PROTECTION, 0);
    made->selected_team_id = own->team_id;
    DRAFT_PAGE *page = install(made);
    ASSERT_NE(page, nullptr);
    std::vector<std::string> captions;
    ASSERT_NE(page->frame, nullptr);
    // Walks the whole page with a stack of objects still to visit and collects the caption of each
    // button. The order of the visit does not matter, because the captions are later only
    // searched.
    std::vector<WM_SCREEN_OBJECT *> pending{page->frame};
    while (!pending.empty()) {
        WM_SCREEN_OBJECT *object = pending.back();
        pending.pop_back();
        if (auto *button = dynamic_cast<WM_BUTTON *>(object))
            captions.push_back(button->get_caption());
        for (LLIST_NODE *node = object->child_list().first; node; node = node->next)
            pending.push_back(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
        // The objects in a grid's cells are fetched by row and column in addition to the child
        // list. One reached both ways would merely add its caption twice, which a search does not
        // notice.
        if (auto *grid = dynamic_cast<WM_GRID *>(object))
            for (int row = 0; row < grid->get_row_count(); ++row)
                for (int column = 0; column < grid->get_column_count(); ++column)
                    if (WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column))
                        pending.push_back(cell);
    }
    auto shown = [&](const std::string &caption) {
        return std::find(captions.begin(), captions.end(), caption) != captions.end();
    };
    EXPECT_TRUE(shown("Al Roe"));
    // The full name must be gone and the short form must be there. A caption that was simply cut
    // off would pass the first of these checks but fail the second.
    EXPECT_FALSE(shown(long_named->get_full_name().c_str()));
    EXPECT_TRUE(shown(long_named->get_initial_and_last_name(true).c_str()));
}

// Adds an unsigned pick to each team: draftee, with whom the human manager may negotiate, and
// stranger, who belongs to the other team. Each is in his own team's list of unsigned picks and
// asks for 300000.
class DraftNegotiationPageTest : public DraftViewsPageTest {
protected:
    void SetUp() override
    {
        DraftViewsPageTest::SetUp();
        league->rules_financials = 1;
        league->advanced_draftee_signing = 1;
        league->cba_2012_rules = 1;   // no major-league contracts
        draftee = player_of(own, 0);
        // This flag marks him as not yet signed; a later test clears it and expects that he can no
        // longer be negotiated with.
        draftee->free_agent = 1;
        draftee->draft_round = 3;
        draftee->draft_pick = 4;
        draftee->draft_bonus_demand = 300000;
        draftee->draft_league_id = league->league_id;
        own->unsigned_draft_picks.push_back(draftee->player_id);
        // The budget of 5000000 is far above the demand of 300000, so the budget check does not
        // stand in the way of an offer that meets it.
        own->finances.draft_budget = 5000000;
        stranger = player_of(other, 0);
        stranger->free_agent = 1;
        stranger->draft_bonus_demand = 300000;
        other->unsigned_draft_picks.push_back(stranger->player_id);
    }
    PLAYER *draftee = nullptr, *stranger = nullptr;
};

TEST_F(DraftNegotiationPageTest, SubmitChecksThenSubmitsAndMeetDemandFillsTheOffer)
{
    auto *made = new DRAFT_NEGOTIATION_PAGE(manager);
    made->selected_player_id = draftee->player_id;
    DRAFT_NEGOTIATION_PAGE *page = install(made);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->negotiated_player(), draftee);
    // No bonus has been entered yet, so the first submit must stop at the refusal and leave no
    // offer pending.
    page->handle_page(nullptr, DNC_SUBMIT, 0);
    EXPECT_STREQ(page->last_message, "Please enter a bonus.");
    EXPECT_EQ(draftee->draft_offer_pending(), 0);
    // Copies his demand of 300000 into the offer, which is what lets the second submit pass the
    // bonus check that stopped the first.
    page->handle_page(nullptr, DNC_MEET_DEMAND, 0);
    EXPECT_EQ(draftee->offer_bonus(), 300000);
    EXPECT_EQ(draftee->offer_includes_ml(), 0) << "no contract under the 2012 rules";
    page->handle_page(nullptr, DNC_SUBMIT, 0);
    EXPECT_STREQ(page->last_message,
                 "Your offer was submitted. The player will respond via mail within the next few days.");
    EXPECT_EQ(draftee->draft_offer_pending(), 1);
    EXPECT_EQ(draftee->draft_offer_count(), 1);
    // A stale button of a pending offer submits no second one.
    page->last_message = nullptr;
    // The message was cleared just before, so a null here shows that the handler returned without
    // even a refusal, and the count of 1 that no further offer was recorded.
    page->handle_page(nullptr, DNC_SUBMIT, 0);
    EXPECT_EQ(page->last_message, nullptr);
    EXPECT_EQ(draftee->draft_offer_count(), 1);
}

// His answer to the last offer says why he turned it down; an answer with no
// reason (or none yet) leaves what he indicated.
TEST_F(DraftNegotiationPageTest, TheTextGivesTheReasonOfHisLastAnswer)
{
    struct CASE {
        uint8_t evaluated, status;
        const char *shown;
    };
    const CASE cases[] = {
        {0, 0, "The player has indicated "},
        {1, 2, "you will need to increase the signing bonus."},
        {1, 3, "you will need to include a major league contract."},
        {1, 6, "you will need to reduce the number of years of the major league contract."},
        {1, 7, "The player has indicated "},   // worse than before: no reason of the list
    };
    // Writes the answer onto the player before a new page is built for each case, so that the text
    // is made from that case's values.
    for (const CASE &each : cases) {
        SCOPED_TRACE(int(each.status));
        draftee->offer_evaluated() = each.evaluated;
        draftee->draft_offer_status() = each.status;
        auto *made = new DRAFT_NEGOTIATION_PAGE(manager);
        made->selected_player_id = draftee->player_id;
        DRAFT_NEGOTIATION_PAGE *page = install(made);
        ASSERT_NE(page, nullptr);
        const std::string tree = screen_tree_lines("negotiation", page->frame);
        EXPECT_NE(tree.find(each.shown), std::string::npos) << tree;
        // The sentence about the last offer has to appear exactly for statuses 2 to 6. The table
        // tries 2, 3 and 6 inside that range, and 0 and 7 outside it.
        EXPECT_EQ(tree.find("not convinced by your last offer") != std::string::npos, each.status >= 2 && each.status <= 6);
    }
}

TEST_F(DraftNegotiationPageTest, AStoredLinkNamingAnotherTeamsDrafteeChangesNothing)
{
    auto *made = new DRAFT_NEGOTIATION_PAGE(manager);
    made->selected_player_id = stranger->player_id;
    DRAFT_NEGOTIATION_PAGE *page = install(made);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->negotiated_player(), nullptr);
    // The page still holds the stranger's id, but negotiated_player() gives null for him. Both
    // commands therefore must do nothing: no bonus copied, no offer pending and no message.
    page->handle_page(nullptr, DNC_MEET_DEMAND, 0);
    page->handle_page(nullptr, DNC_SUBMIT, 0);
    EXPECT_EQ(stranger->offer_bonus(), 0);
    EXPECT_EQ(stranger->draft_offer_pending(), 0);
    EXPECT_EQ(page->last_message, nullptr);
    // A signed player is no longer negotiable either.
    page->selected_player_id = draftee->player_id;
    // The same page object is asked again after the player changed, so negotiated_player() must
    // judge his present state and not one remembered from when the page was built.
    draftee->free_agent = 0;
    EXPECT_EQ(page->negotiated_player(), nullptr);
}

// The first shown object with that caption inside object.
WM_SCREEN_OBJECT *find_shown_in(WM_SCREEN_OBJECT *object, const char *caption)
{
    // Lets the recursion below pass in empty grid cells without a check of its own.
    if (!object)
        return nullptr;
    // Objects without a width are passed over, since the caller clicks the middle of what it gets
    // and needs something with an area.
    if (object->width > 0 && shown_text(*object) == caption)
        return object;
    for (LLIST_NODE *node = object->child_list().first; node; node = node->next)
        if (WM_SCREEN_OBJECT *found =
                find_shown_in(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)), caption))
            return found;
    if (const auto *grid = dynamic_cast<const WM_GRID *>(object))
        for (int row = 0; row < grid->get_row_count(); ++row)
            for (size_t column = 0; grid->get_row(row) && column < grid->get_row(row)->cells.size(); ++column)
                if (WM_SCREEN_OBJECT *found = find_shown_in(grid->get_row(row)->cell(static_cast<int>(column)), caption))
                    return found;
    return nullptr;
}

// The row's Negotiate clicked through the input queue opens his
// negotiation (the box names him), and its Meet Demand and Submit Offer
// clicked send the offer: the page's buttons answer clicks.
TEST_F(DraftNegotiationPageTest, ARowsNegotiateClickedOpensHisNegotiation)
{
    // No player is chosen here, so the page opens without a negotiation. The draftee is the only
    // unsigned pick of the human's team, which makes the first "Negotiate" found his.
    DRAFT_NEGOTIATION_PAGE *page = install(new DRAFT_NEGOTIATION_PAGE(manager));
    ASSERT_NE(page, nullptr);
    // Looks the page up anew on each call because a click can put another page in the content
    // area, and a pointer kept from before would then be out of date.
    const auto button_of = [&](const char *caption) {
        const auto *shown = dynamic_cast<DRAFT_NEGOTIATION_PAGE *>(
            static_cast<WM_PAGE_BASE *>(manager->get_area_page(AREA_CONTENT)));
        return shown ? find_shown_in(shown->frame, caption) : nullptr;
    };
    // Presses and releases in the middle of the button, with the messages pumped and a frame run
    // in between so that both halves are handled separately. The four frames at the end give a
    // page change time to take place. A failed assertion leaves only this lambda, so the test goes
    // on with its own checks.
    const auto click = [&](const char *caption) {
        WM_SCREEN_OBJECT *button = button_of(caption);
        ASSERT_NE(button, nullptr) << caption;
        headless->inject_mouse_move(button->x + button->width / 2, button->y + button->height / 2);
        headless->inject_button(1, true);
        pump_messages();
        frames();
        headless->inject_button(1, false);
        pump_messages();
        frames(4);
    };
    click("Negotiate");
    // Fetched again because the click may have replaced the page that the old pointer named.
    page = dynamic_cast<DRAFT_NEGOTIATION_PAGE *>(static_cast<WM_PAGE_BASE *>(manager->get_area_page(AREA_CONTENT)));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->negotiated_player(), draftee);
    const std::string tree = screen_tree_lines("negotiation", page->frame);
    EXPECT_NE(tree.find("Negotiation with Joe Roster0"), std::string::npos) << tree;
    EXPECT_NE(button_of("Meet Demand"), nullptr) << tree;
    // The form's own buttons answer clicks too: the demand met, then sent.
    click("Meet Demand");
    EXPECT_EQ(draftee->offer_bonus(), 300000);
    click("Submit Offer");
    EXPECT_EQ(draftee->draft_offer_pending(), 1);
}

}  // namespace
