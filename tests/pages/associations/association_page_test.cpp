// association_page_test.cpp - associations made, chosen, filled, emptied
// and deleted on their page; the shared rules form and what it writes into
// the members; the overview's events, bracket and history; the page link.
#include "pages/associations/association_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/leagues/association.h"
#include "model/world/league_event.h"
#include "pages/page_factory.h"
#include "support/screen_tree_report.h"
#include "support/world_editor_fixture.h"
#include "ui/game/date_selector.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager_code.h"

namespace {

// Drives the association page the way a user would and checks the result in the page's grids, the
// world's leagues and the message boxes. A test shows a page for an association id and a view,
// finds widgets by their id, changes them, and passes the matching AP_ code to handle_page.
// Running frames afterwards may put a different page object in the content area, so tests that go
// on then fetch it again with current(). Cell texts are joined into one string, so a test can
// check a cell together with its neighbours.
class AssociationPageTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        WorldEditorTest::SetUp();
        register_association_pages();
    }
    // Id 0 means no association is chosen. The page is installed and the frames are run before
    // anything is read, and the result comes from current() instead of the local pointer.
    ASSOCIATION_PAGE *show(int32_t association_id, int32_t view)
    {
        auto *page = new ASSOCIATION_PAGE(manager, association_id, view);
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return current();
    }
    // The page the content area shows (an equal page installed again is
    // not the one shown).
    ASSOCIATION_PAGE *current()
    {
        // Nothing checks the type here, so this may only be called while the content area holds an
        // association page.
        return static_cast<ASSOCIATION_PAGE *>(
            static_cast<WM_PAGE_BASE *>(manager->areas[AREA_CONTENT].current_slot().data));
    }
    // Every cell's text, "|" after each: labels, captions, edits, check
    // boxes' captions and the rich texts.
    static std::string text_of(const WM_GRID *grid)
    {
        // A null grid gives an empty string, so a caller's search then fails as a normal
        // expectation instead of crashing.
        std::string text;
        for (int row = 0; grid && row < grid->get_row_count(); ++row)
            for (int column = 0; column < grid->get_row_cell_count(row); ++column) {
                // An empty cell adds nothing, not even the "|". Texts on either side of a gap, or
                // in successive rows, therefore stand next to each other, as in "SELECT LEAGUES
                // FOR ASSOCIATION:|Alpha League|Beta League|".
                const WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column);
                if (!cell)
                    continue;
                // A check box keeps its text in a separate caption button, so it is read through
                // that. A box without a caption still adds its "|".
                if (const auto *box = dynamic_cast<const WM_CHECK_BOX *>(cell))
                    text += box->caption_button() ? shown_text(*box->caption_button()) : "";
                else if (const auto *hyper = dynamic_cast<const HYPER_TEXT_BASE *>(cell))
                    text += hyper->tagged().shown_text();
                else
                    text += shown_text(*cell);
                text += "|";
            }
        return text;
    }
    // Returns the first cell, row by row, that has both the wanted type and the wanted id, or null
    // if the grid is null or has no match. Asking for the type matters because cells of different
    // kinds may carry the same number.
    template <typename WIDGET>
    static WIDGET *widget(const WM_GRID *grid, intptr_t id)
    {
        for (int row = 0; grid && row < grid->get_row_count(); ++row)
            for (int column = 0; column < grid->get_row_cell_count(row); ++column) {
                WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column);
                auto *object = dynamic_cast<WIDGET *>(cell);
                if (!object)
                    continue;
                intptr_t extra = cell->extra;
                // A list box is matched by its list_extra, which replaces the general extra value
                // read just before.
                if (const auto *list = dynamic_cast<const WM_LIST_BOX *>(cell))
                    extra = list->list_extra;
                if (extra == id)
                    return object;
            }
        return nullptr;
    }
    // Searches the left grid and then the right one, so tests need not know in which column a rule
    // stands.
    static WM_LIST_BOX *list_of(ASSOCIATION_PAGE *page, intptr_t id)
    {
        WM_LIST_BOX *list = widget<WM_LIST_BOX>(page->grid, id);
        return list ? list : widget<WM_LIST_BOX>(page->right_grid, id);
    }
    // Reads the entries by selecting each in turn and taking the caption the list then shows. The
    // list is left on its last entry, but handle_page is not called for these selections. A
    // missing list gives an empty vector.
    static std::vector<std::string> captions(ASSOCIATION_PAGE *page, intptr_t id)
    {
        std::vector<std::string> all;
        WM_LIST_BOX *list = list_of(page, id);
        for (int i = 0; list && i < list->item_count(); ++i) {
            list->select_index(i, true);
            all.push_back(list->get_caption());
        }
        return all;
    }
    // Selects by the entry's value, not its position, then reports the change to the page as a
    // user's choice would be. The frames run at the end, so callers take current() before choosing
    // again. A failed ASSERT leaves only this helper, and the test itself goes on.
    void choose(ASSOCIATION_PAGE *page, intptr_t id, intptr_t value)
    {
        WM_LIST_BOX *list = list_of(page, id);
        ASSERT_NE(list, nullptr) << id;
        ASSERT_TRUE(list->select_item_by_value(value, true)) << id << " " << value;
        page->handle_page(list, static_cast<int32_t>(id), 0);
        frames();
    }
    void tick(ASSOCIATION_PAGE *page, intptr_t id, bool on)
    {
        WM_CHECK_BOX *box = widget<WM_CHECK_BOX>(page->grid, id);
        if (!box)
            box = widget<WM_CHECK_BOX>(page->right_grid, id);
        ASSERT_NE(box, nullptr) << id;
        // The box gets its new state before the page is told, because the call to handle_page
        // passes only the box and its id, not the state.
        box->set_checked(on);
        page->handle_page(box, static_cast<int32_t>(id), 0);
        frames();
    }
    // Ticks the candidate boxes of the create form.
    void tick_candidate(ASSOCIATION_PAGE *page, int32_t league_id)
    {
        WM_CHECK_BOX *box = nullptr;
        // Only the first column is searched. A candidate box carries its league's id in extra,
        // which tells it apart from the other candidates.
        for (int row = 0; page->grid && row < page->grid->get_row_count() && !box; ++row)
            if (auto *each = dynamic_cast<WM_CHECK_BOX *>(page->grid->get_cell_object(row, 0));
                each && each->extra == league_id)
                box = each;
        ASSERT_NE(box, nullptr) << league_id;
        box->set_checked(true);
        // The frames are not run here, so the caller can tick further leagues and create the
        // association on the same page object.
        page->handle_page(box, AP_CANDIDATE_BOX, league_id);
    }
    // The association of leagues 3 and 5 made on the page; the page after.
    ASSOCIATION_PAGE *associate()
    {
        // Asks for the overview, but with no association in the world the page turns to the create
        // form, where the candidate boxes are.
        ASSOCIATION_PAGE *page = show(0, ASSOCIATION_VIEW_OVERVIEW);
        tick_candidate(page, 3);
        tick_candidate(page, 5);
        page->handle_page(nullptr, AP_CREATE, 0);
        // Removes the message that creating leaves open, so that a later last_box() reads only
        // what the test itself caused.
        clear_boxes();
        frames();
        return current();
    }
    // Takes the association by its position in the list, not by its id: the first one made has id
    // 1 but index 0. One must have been made before this is called. The deletion test still reads
    // it afterwards, since deleting sets a flag on the record.
    ASSOCIATION &first() { return *world().associations.get(0); }
};

TEST_F(AssociationPageTest, AWorldWithoutAssociationsOpensOnTheCreateForm)
{
    ASSOCIATION_PAGE *page = show(0, ASSOCIATION_VIEW_OVERVIEW);
    // The overview was asked for, and the page changed the view itself.
    EXPECT_EQ(page->view, ASSOCIATION_VIEW_SETUP);
    const std::string text = text_of(page->grid);
    EXPECT_NE(text.find("CREATE A NEW ASSOCIATION|"), std::string::npos) << text;
    EXPECT_NE(text.find("SELECT LEAGUES FOR ASSOCIATION:|Alpha League|Beta League|"), std::string::npos) << text;
    EXPECT_EQ(text.find("ERROR!"), std::string::npos);
    EXPECT_EQ(page->association_menu, nullptr);   // nothing to choose yet
    EXPECT_EQ(page->page_title, "League Associations");

    // One eligible league: the explanation and the error, nothing to tick.
    world().get_league(5)->parent_league_id = 3;
    // League 5 now has a parent and drops out, which leaves league 3 alone, one short of the two
    // that creating needs.
    ASSOCIATION_PAGE *alone = show(0, ASSOCIATION_VIEW_SETUP);
    const std::string lone = text_of(alone->grid);
    EXPECT_NE(lone.find(" ERROR! There are not enough unaffiliated/unassociated leagues available"), std::string::npos)
        << lone;
    EXPECT_EQ(lone.find("SELECT LEAGUES"), std::string::npos);
    EXPECT_EQ(widget<WM_BUTTON>(alone->grid, 0), nullptr);
}

TEST_F(AssociationPageTest, OnlyFreeMajorLeaguesAreOffered)
{
    // Each case spoils an otherwise eligible league in just one way, so a failure points to the
    // rule that was missed.
    struct CASE {
        const char *name;
        void (*make)(LEAGUE &);
    };
    const CASE cases[] = {
        {"parent", [](LEAGUE &l) { l.parent_league_id = 3; }},
        {"feeder", [](LEAGUE &l) { l.fed_league_id = 3; }},
        {"deleted", [](LEAGUE &l) { l.league_inactive = 1; }},
        {"associated", [](LEAGUE &l) { l.association_id = 9; }},
    };
    for (const CASE &each : cases) {
        SCOPED_TRACE(each.name);
        // The position in the table gives the ids 20 to 23. Leagues from earlier passes stay in
        // the world, so by the last pass four spoiled leagues must be left out together.
        LEAGUE *extra = add_league(20 + static_cast<int32_t>(&each - cases), "Gamma League", "GL", 1, 1);
        each.make(*extra);
        const std::vector<LEAGUE *> offered = ASSOCIATION_PAGE::eligible_leagues(world());
        // The result must be exactly leagues 3 and 5 in that order, and the size is asserted first
        // because the next lines index into it.
        ASSERT_EQ(offered.size(), 2u);
        EXPECT_EQ(offered[0]->league_id, 3);
        EXPECT_EQ(offered[1]->league_id, 5);
    }
}

TEST_F(AssociationPageTest, CreatingNeedsTwoTickedLeagues)
{
    ASSOCIATION_PAGE *page = show(0, ASSOCIATION_VIEW_SETUP);
    tick_candidate(page, 3);
    page->handle_page(nullptr, AP_CREATE, 0);
    EXPECT_NE(last_box().find("You need to select at least two leagues"), std::string::npos) << last_box();
    EXPECT_EQ(world().associations.count(), 0);
    clear_boxes();
    // Only league 5 is ticked now. The tick on league 3 outlived the refused attempt, so the
    // second one counts two leagues.
    tick_candidate(page, 5);
    page->handle_page(nullptr, AP_CREATE, 0);
    EXPECT_NE(last_box().find("The association has been created."), std::string::npos) << last_box();
    ASSERT_EQ(world().associations.count(), 1);
    // The page that made the association takes over its id at once, before any frame has run.
    EXPECT_EQ(page->association_id, 1);
    EXPECT_EQ(first().name.c_str(), std::string("Pro Baseball Association"));
    EXPECT_EQ(world().get_league(3)->association_id, 1);
    EXPECT_EQ(world().get_league(5)->association_id, 1);
    clear_boxes();
    frames();
    // The rebuilt view shows the new association's rules and its name.
    auto *shown = current();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(text_of(shown->grid).find("ASSOCIATION BASICS|"), std::string::npos);
    EXPECT_EQ(shown->page_title, "Pro Baseball Association");
    ASSERT_NE(shown->association_menu, nullptr);
    EXPECT_EQ(shown->association_menu->get_caption(), std::string("Selected Association: Pro Baseball Association"));
}

TEST_F(AssociationPageTest, ADeletedFirstAssociationIsNotPreselected)
{
    associate();
    // Leaves no live association, yet the page differs from that of a world that never had one:
    // the menu exists and asks for a choice, and the create form does not open.
    world().dissolve_association(1);
    ASSOCIATION_PAGE *page = show(0, ASSOCIATION_VIEW_OVERVIEW);
    EXPECT_EQ(page->association_id, 0);
    EXPECT_EQ(page->page_title, "League Associations");
    ASSERT_NE(page->association_menu, nullptr);
    EXPECT_EQ(page->association_menu->get_caption(), std::string("Selected Association: Please select Association"));
    EXPECT_EQ(page->frame->content()->child_list().first, nullptr);   // nothing shown but the frame
}

TEST_F(AssociationPageTest, MembersAreAddedRemovedAndTheAssociationDeleted)
{
    associate();
    // Added before the page is shown, so that its list of leagues to add has an entry.
    add_league(7, "Gamma League", "GL", 1, 1);
    ASSOCIATION_PAGE *page = show(1, ASSOCIATION_VIEW_MEMBERS);
    std::string text = text_of(page->grid);
    EXPECT_NE(text.find("REMOVE LEAGUES FROM ASSOCIATION|"), std::string::npos) << text;
    EXPECT_NE(text.find("Alpha League|Remove|"), std::string::npos) << text;
    EXPECT_NE(text.find("ADD LEAGUES TO ASSOCIATION|"), std::string::npos) << text;
    EXPECT_NE(text.find("Gamma League|Add|"), std::string::npos) << text;

    // Asks first and changes nothing yet. The league id is given only here; the confirming call
    // passes 0, so the page has to remember which league was meant.
    page->handle_page(nullptr, AP_ADD_LEAGUE, 7);
    EXPECT_EQ(last_box(), "Are you sure you want to add that league to the association?");
    close_top_dialog();   // the manager closes the answered box
    // The return value tells the manager what to do with the answered question. Adding and
    // removing return this code, while deleting the association returns PMC_CLOSE_DIALOG.
    EXPECT_EQ(page->handle_page(nullptr, AP_ADD_LEAGUE_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(last_box(), "The league has been added. Please re-configure the association playoffs!");
    EXPECT_EQ(first().member_leagues.size(), 3u);
    EXPECT_EQ(world().get_league(7)->association_id, 1);
    clear_boxes();

    page->handle_page(nullptr, AP_REMOVE_LEAGUE, 3);
    EXPECT_EQ(last_box(), "Are you sure you want to remove that league from the association?");
    close_top_dialog();   // the manager closes the answered box
    EXPECT_EQ(page->handle_page(nullptr, AP_REMOVE_LEAGUE_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(last_box(), "The league has been removed. Please re-configure the association playoffs!");
    EXPECT_EQ(world().get_league(3)->association_id, 0);
    clear_boxes();
    // The members were 3, 5 and 7, and 3 has already gone. Removing 7 leaves league 5 alone.
    page->handle_page(nullptr, AP_REMOVE_LEAGUE, 7);
    page->handle_page(nullptr, AP_REMOVE_LEAGUE_OK, 0);
    clear_boxes();

    // One member left: no "Remove".
    ASSOCIATION_PAGE *single = show(1, ASSOCIATION_VIEW_MEMBERS);
    text = text_of(single->grid);
    EXPECT_NE(text.find("Beta League|"), std::string::npos) << text;
    EXPECT_EQ(text.find("Remove|"), std::string::npos) << text;

    single->handle_page(nullptr, AP_DELETE, 0);
    EXPECT_EQ(last_box(), "Are you sure you want to delete this association?");
    // Confirming the deletion marks the record as deleted, resets the page to no association and
    // frees the last member.
    EXPECT_EQ(single->handle_page(nullptr, AP_DELETE_OK, 0), PMC_CLOSE_DIALOG);
    EXPECT_EQ(first().deleted, 1);
    EXPECT_EQ(single->association_id, 0);
    EXPECT_EQ(world().get_league(5)->association_id, 0);
}

TEST_F(AssociationPageTest, TheRulesFormFollowsItsValues)
{
    associate();
    ASSOCIATION &a = first();
    // The expanded limit of 20 starts below the active limit of 25, which the form has to correct
    // while it is being built.
    a.rules_active_roster_limit = 25;
    a.rules_expanded_roster_limit = 20;
    a.rules_foreigner_limit = -1;
    a.rules_fa_minimum_years = 2;
    ASSOCIATION_PAGE *page = show(1, ASSOCIATION_VIEW_SETUP);
    EXPECT_EQ(a.rules_expanded_roster_limit, 25);   // raised while building, not synced
    // The member keeps its 40 although the association now has 25, because showing the form alone
    // writes nothing into the leagues.
    EXPECT_EQ(world().get_league(3)->rules_expanded_roster_limit, 40);
    const std::vector<std::string> expanded = captions(page, AP_EXPANDED_ROSTER);
    // One entry disables the rule and 46 cover 25 to 70 players, which makes 47. The lowest number
    // offered follows the active limit.
    ASSERT_EQ(expanded.size(), 47u);
    EXPECT_EQ(expanded[0], "Rule Disabled");
    EXPECT_EQ(expanded[1], "25 Players");
    EXPECT_EQ(expanded.back(), "70 Players");
    EXPECT_NE(list_of(page, AP_FOREIGNER_BASIS), nullptr);
    // With the foreigner limit at -1 the basis list is still offered, but the separate lists for
    // pitchers and hitters are left out.
    EXPECT_EQ(list_of(page, AP_FOREIGN_PITCHERS), nullptr);
    EXPECT_EQ(list_of(page, AP_FOREIGN_HITTERS), nullptr);
    // Free agency after 2 years leaves only arbitration values below 2, so the list ends at "1
    // Year".
    EXPECT_EQ(captions(page, AP_ARBITRATION_YEARS), (std::vector<std::string>{"No Arbitration", "1 Year"}));
    const std::string left = text_of(page->grid), right = text_of(page->right_grid);
    EXPECT_NE(left.find("ASSOCIATION ROSTER RULES|Changing any of the following rules"), std::string::npos) << left;
    EXPECT_NE(left.find("SERVICE TIME SETTINGS|"), std::string::npos);
    EXPECT_NE(right.find("DRAFT SETTINGS|"), std::string::npos) << right;
    EXPECT_NE(right.find("PLAY-OFF SETTINGS|"), std::string::npos);

    a.playoffs_active = 1;
    ASSOCIATION_PAGE *active = show(1, ASSOCIATION_VIEW_SETUP);
    EXPECT_NE(text_of(active->right_grid).find("Play-Offs|Currently active!|"), std::string::npos);
}

TEST_F(AssociationPageTest, EveryChangeIsSyncedIntoTheMembers)
{
    associate();
    ASSOCIATION &a = first();
    LEAGUE &alpha = *world().get_league(3), &beta = *world().get_league(5);
    ASSOCIATION_PAGE *page = show(1, ASSOCIATION_VIEW_SETUP);
    choose(page, AP_ACTIVE_ROSTER, 30);
    EXPECT_EQ(a.rules_active_roster_limit, 30);
    EXPECT_EQ(alpha.rules_active_roster_limit, 30);
    EXPECT_EQ(beta.rules_active_roster_limit, 30);

    // Set to 1 first so that the reset can be seen: disabling the expanded roster with value 0
    // must also clear this rule in both members.
    alpha.postseason_roster_rules = beta.postseason_roster_rules = 1;
    page = current();
    choose(page, AP_EXPANDED_ROSTER, 0);
    EXPECT_EQ(alpha.rules_expanded_roster_limit, 0);
    EXPECT_EQ(alpha.postseason_roster_rules, 0);
    EXPECT_EQ(beta.postseason_roster_rules, 0);

    // A member with a minor league keeps its own reserve limit.
    LEAGUE *minor = add_league(8, "Alpha Minors", "AM", 1, 1);
    minor->parent_league_id = 3;
    // Starts at 0 so that a wrongly copied 40 would show. League 8 now has league 3 as its parent,
    // which is what exempts Alpha, while Beta takes the new limit.
    alpha.rules_reserve_roster_limit = 0;
    page = current();
    choose(page, AP_RESERVE_ROSTER, 40);
    EXPECT_EQ(beta.rules_reserve_roster_limit, 40);
    EXPECT_EQ(alpha.rules_reserve_roster_limit, 0);
}

TEST_F(AssociationPageTest, AWinterDraftDateMovesToMarchAndThePlayoffBoxClearsTheSetUp)
{
    associate();
    ASSOCIATION &a = first();
    a.rules_amateur_draft = 1;
    world().current_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2012), CALENDAR_DAY(10));
    ASSOCIATION_PAGE *page = show(1, ASSOCIATION_VIEW_SETUP);
    ASSERT_NE(page->date_selectors[0], nullptr);
    CALENDAR_DATE february;
    february.set_date(CALENDAR_MONTH(2), CALENDAR_YEAR(2012), CALENDAR_DAY(15));
    // The selector is set first and the page told afterwards. 15 February becomes 15 March: only
    // the month moves, and day and year stay. The corrected date, not the chosen one, must reach
    // the members.
    page->date_selectors[0]->set_date(february);
    page->handle_page(page->date_selectors[0], AP_DATE_CHOSEN, 0);
    EXPECT_EQ(a.draft_date.month, 3);
    EXPECT_EQ(a.draft_date.day, 15);
    EXPECT_EQ(a.draft_date.year, 2012);
    EXPECT_EQ(last_box(), "The draft is only possible in March or later!");
    EXPECT_TRUE(world().get_league(5)->draft_date.same_day(a.draft_date));
    clear_boxes();

    a.disable_playoffs = 0;
    // One slot and one fixture are put in so that the emptying can be seen.
    a.playoff_slots.add(std::make_unique<ASSOCIATION_SLOT>());
    a.playoff_fixtures.add(std::make_unique<PLAYOFF_FIXTURE>());
    page = show(1, ASSOCIATION_VIEW_SETUP);
    // The box and the field have opposite senses: unticking the play-offs sets disable_playoffs to
    // 1.
    tick(page, AP_PLAYOFFS, false);
    EXPECT_EQ(a.disable_playoffs, 1);
    EXPECT_EQ(a.playoff_slots.count(), 0);
    EXPECT_EQ(a.playoff_fixtures.count(), 0);
}

TEST_F(AssociationPageTest, TheOverviewShowsTheNextEventsTheBracketAndTheHistory)
{
    associate();
    ASSOCIATION &a = first();
    // Today is 1 April, the day of Event 1, so that event is announced with "Today:" instead of a
    // date.
    world().current_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2012), CALENDAR_DAY(1));
    // Only league 3 is changed, so the overview must describe each member by its own state.
    world().get_league(3)->league_state = LEAGUE_STATE_SPRING_TRAINING;
    // The events are added from day 6 down to day 1, so the page cannot rely on the order of the
    // list. It must show Event 1 first, still include Event 4 and leave out Event 5.
    for (int day = 6; day >= 1; --day) {
        auto event = std::make_unique<LEAGUE_EVENT>();
        event->league_id = 3;
        event->type = 5;
        event->start_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2012), CALENDAR_DAY(day));
        event->name.set(("Event " + std::to_string(day)).c_str());
        world().league_events.add(std::move(event));
    }
    const int32_t team_a = world().get_league(3)->get_division(0, 0)->get_team_id(0);
    const int32_t team_b = world().get_league(5)->get_division(0, 0)->get_team_id(0);
    // The same pairing is entered twice with the results swapped, 4 to 2 and 2 to 4. The history
    // must name the winner first each time and put the winner's games first, so both lines end in
    // "4 to 2".
    for (auto [w0, w1] : {std::pair{4, 2}, std::pair{2, 4}}) {
        auto entry = std::make_unique<PLAYOFF_FIXTURE>();
        entry->team_id0 = team_a;
        entry->team_id1 = team_b;
        // In these history entries this field holds the year that opens the line, not a team. The
        // winning team follows from the two results.
        entry->winner = 2011;
        entry->result0 = static_cast<uint8_t>(w0);
        entry->result1 = static_cast<uint8_t>(w1);
        a.history_fixtures.add(std::move(entry));
    }
    ASSOCIATION_PAGE *page = show(1, ASSOCIATION_VIEW_OVERVIEW);
    const std::string left = text_of(page->grid);
    EXPECT_NE(left.find("Upcoming Events:|Today: Event 1|"), std::string::npos) << left;
    EXPECT_NE(left.find("Event 4|"), std::string::npos);
    EXPECT_EQ(left.find("Event 5|"), std::string::npos);
    EXPECT_NE(left.find("The league is in spring training mode."), std::string::npos);
    EXPECT_NE(left.find("The league is in pre-season mode."), std::string::npos);   // the other member
    EXPECT_EQ(left.find("League Leaders:"), std::string::npos);
    const std::string history = text_of(page->right_grid);
    // The names are looked up for 2011, the year of the series, and not for the current year,
    // 2012.
    const std::string a_name = database->get_team_name_in_year(team_a, 2011).c_str();
    const std::string b_name = database->get_team_name_in_year(team_b, 2011).c_str();
    EXPECT_NE(history.find("2011 " + a_name + " (AL)|beat the " + b_name + " (BL), 4 to 2|"), std::string::npos)
        << history;
    EXPECT_NE(history.find("2011 " + b_name + " (BL)|beat the " + a_name + " (AL), 4 to 2|"), std::string::npos)
        << history;
}

TEST_F(AssociationPageTest, ThePageLinkKeepsAssociationViewAndForm)
{
    associate();
    // This page is never installed. It only supplies the values to write, and each is set to
    // something other than 0 or the overview so that a lost value would be noticed.
    ASSOCIATION_PAGE page(manager, 1, ASSOCIATION_VIEW_MEMBERS);
    page.create_form = 1;
    PAGE_LINK link;
    link.page_id = ASSOCIATION_PAGE_ID;
    ASSERT_TRUE(page.write_to_page_link(&link));
    // Reading must start again at the first value written.
    link.rewind();
    WM_PAGE_BASE *made = create_page_from_link(manager, link);
    auto *read = dynamic_cast<ASSOCIATION_PAGE *>(made);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->association_id, 1);
    EXPECT_EQ(read->view, ASSOCIATION_VIEW_MEMBERS);
    EXPECT_EQ(read->create_form, 1);
    EXPECT_TRUE(read->equal_values(&page));
    // The page made from the link was not installed either, so the test deletes it.
    delete made;

    PAGE_LINK damaged;
    damaged.page_id = ASSOCIATION_PAGE_ID;
    // The link holds a single number, fewer values than a page writes. The constructor must report
    // this in a message box and still return.
    damaged.put_int32(1);
    damaged.rewind();
    ASSOCIATION_PAGE from_damaged(manager, damaged);
    EXPECT_NE(last_box().find("unable to read user id from page link"), std::string::npos) << last_box();
}

}  // namespace
