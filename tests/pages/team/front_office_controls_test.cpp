// front_office_controls_test.cpp - the Front Office tabs as a manager uses
// them: the ticket price typed through the input queue, the team focus, the
// season toggle, the holder buttons, and who may change what.
#include "pages/team/team_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/input.h"
#include "support/screen_tree_report.h"
#include "team_page_fixture.h"
#include "utilities/game_value_text.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_row.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"

namespace {

// Depth first, with the parent listed before its children and a grid's cells after its child list.
// No visited set is kept, so an object reachable by two routes would be listed twice.
void collect_office_objects(WM_SCREEN_OBJECT *root, std::vector<WM_SCREEN_OBJECT *> *objects)
{
    // Ends the recursion for an empty grid cell too, since the loops below pass cells on
    // unchecked.
    if (!root)
        return;
    objects->push_back(root);
    for (LLIST_NODE *node = root->child_list().first; node; node = node->next)
        collect_office_objects(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)), objects);
    // Cells are reached through their rows and not through the child list, so without this step
    // text and controls inside grids would be missed.
    if (auto *grid = dynamic_cast<WM_GRID *>(root))
        for (int row = 0; row < grid->get_row_count(); ++row)
            if (const GRID_ROW *cells = grid->get_row(row))
                for (size_t column = 0; column < cells->cells.size(); ++column)
                    collect_office_objects(cells->cell(static_cast<int>(column)), objects);
}

// The helpers walk the page's object tree afresh on each call, so an answer describes the page at
// that moment. After a command has run, fetch the page again before asking.
class FrontOfficeControls : public TeamPageFixture {
protected:
    static std::vector<WM_SCREEN_OBJECT *> objects(TEAM_PAGE *page)
    {
        std::vector<WM_SCREEN_OBJECT *> all;
        collect_office_objects(page->frame, &all);
        return all;
    }
    // Compares the whole shown text: "Ticket" does not find an object showing "Ticket Price".
    static bool shows(TEAM_PAGE *page, const std::string &text)
    {
        for (WM_SCREEN_OBJECT *object : objects(page))
            if (shown_text(*object) == text)
                return true;
        return false;
    }
    // The skin name of the first object showing the text, "" when none.
    static std::string style_showing(TEAM_PAGE *page, const std::string &text)
    {
        for (WM_SCREEN_OBJECT *object : objects(page))
            if (shown_text(*object) == text)
                return object->skin_name;
        return "";
    }
    // Finds the first object of a type with a given control id, or null. The id is also what
    // handle_page receives, so find<WM_BUTTON>(page, 418) pairs with handle_page(button, 418, 0).
    template <class KIND> static KIND *find(TEAM_PAGE *page, intptr_t user_data)
    {
        for (WM_SCREEN_OBJECT *object : objects(page)) {
            auto *found = dynamic_cast<KIND *>(object);
            // A list box carries its id in list_user_data, other controls in user_data. The cast
            // starts from the object, not from found, so it compiles for whatever KIND the caller
            // asks for.
            const auto *list = dynamic_cast<WM_LIST_BOX *>(object);
            if (found && (list ? list->list_user_data : object->user_data) == user_data)
                return found;
        }
        return nullptr;
    }
    // Null when the content area holds no page or one of another type, so a caller unsure of the
    // outcome must check it.
    TEAM_PAGE *shown_page() { return dynamic_cast<TEAM_PAGE *>(area_page(manager, AREA_CONTENT)); }
    // The page a command installed, shown.
    TEAM_PAGE *installed_page()
    {
        // handle_page only answers PMC_INSTALL_PAGES; the waiting page has to be installed here,
        // and frames run on it, before its contents are read.
        manager->install_area_pages(AREA_CONTENT);
        frames(3);
        return shown_page();
    }
};

TEST_F(FrontOfficeControls, TheControllingManagerSetsPriceAndFocus)
{
    // The average matters for the upper limit below: 400 typed is stored as 250, ten times this
    // 25.
    league->rules_average_ticket_price = 25.0;
    top->finances.ticket_price = 20.0;
    // False makes him an ordinary manager, so his right to edit rests on his team_id matching the
    // page's team.
    add_manager(false)->team_id = top->team_id;
    TEAM_PAGE *page = show(top->team_id, 24);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(shows(page, "EDIT FINANCES"));   // no commissioner
    EXPECT_TRUE(shows(page, "OWNER INFORMATION"));
    EXPECT_TRUE(shows(page, "No Owner!"));
    WM_TEXT_EDIT *price = find<WM_TEXT_EDIT>(page, 154);
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->maximum_length, 50);
    EXPECT_STREQ(price->get_text(), database->format_money_decimal(20.0).c_str());
    // One price is taken as typed, one is cut to the upper limit and one negative price is raised
    // to 0.
    struct CASE {
        const char *typed;
        double stored;
    } cases[] = {{"31.50", 31.5}, {"400", 250.0}, {"-5", 0.0}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.typed);
        // The field is looked up again for each case, so the typing goes to the control on the
        // page now shown and not to a pointer taken before the last entry.
        type_into(find<WM_TEXT_EDIT>(shown_page(), 154), c.typed);
        EXPECT_DOUBLE_EQ(top->finances.ticket_price, c.stored);
    }

    page = shown_page();
    auto *focus = find<WM_LIST_BOX>(page, 153);
    ASSERT_NE(focus, nullptr);
    // The choice is made on the list box first, because the command that follows is sent straight
    // to the page and bypasses the input queue.
    focus->select_item_by_value(2, true);
    page->handle_page(focus, 153, 0);
    EXPECT_EQ(top->team_focus, 2);

    // The toggle flips the overview and keeps the other columns.
    EXPECT_TRUE(shows(page, "CURRENT FINANCIAL OVERVIEW"));
    page->handle_page(find<WM_BUTTON>(page, 418), 418, 0);
    frames(3);
    // The old pointer may no longer be the shown page after the toggle, so the page is fetched
    // again before the flag and texts are read.
    page = shown_page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->show_last_season, 1);
    EXPECT_TRUE(shows(page, "LAST SEASON OVERVIEW"));
    EXPECT_TRUE(shows(page, "Show Current Year"));
    for (const char *kept : {"FINANCIAL SUMMARY", "BUDGET INFORMATION", "AVAILABLE FUNDS CALCULATION", "Ticket Price"})
        EXPECT_TRUE(shows(page, kept)) << kept;
}

TEST_F(FrontOfficeControls, TheOwnersProfileShowsHisTraitsAndMood)
{
    auto made = std::make_unique<COACH>();
    // The plain pointer is taken before the move, which leaves made empty; the database owns the
    // coach from then on.
    COACH *owner = made.get();
    database->add_coach(std::move(made));
    owner->set_first_name(database.get(), "Ada");
    owner->nation_id = 999;   // names no nation
    owner->skill_spare_2 = 9;   // patience
    owner->skill_spare_1 = 1;   // spending
    top->owner = owner->player_id;
    top->finances.owner_expectation = 4;
    TEAM *other = database->get_team(2);
    // The same coach owns both teams, so the two pages differ in whether the manager runs the team
    // and not in who the owner is.
    other->owner = owner->player_id;
    add_manager(false)->team_id = top->team_id;
    TEAM_PAGE *page = show(top->team_id, 24);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(shows(page, "Ada"));
    // The skin follows the trait's number: patience 9 gets the very high style, spending 1 the
    // very low one.
    EXPECT_EQ(style_showing(page, "Understanding"), "PANEL_PROFILE_ENTRY_VERY_HIGH_VALUE");
    EXPECT_EQ(style_showing(page, get_spending_text(1).c_str()), "PANEL_PROFILE_ENTRY_VERY_LOW_VALUE");
    EXPECT_TRUE(shows(page, "Reach the Playoffs"));
    EXPECT_TRUE(shows(page, "Current Mood"));
    // The unknown nation: an empty abbreviation and an empty flag.
    bool empty_nationality = false;
    // The label is the value's first child, so the search goes from the value down to its label.
    // If no "Nationality" label turns up, the flag stays false and the test fails.
    for (WM_SCREEN_OBJECT *object : objects(page)) {
        auto *value = dynamic_cast<WM_SCRIPT *>(object);
        const LLIST_NODE *first = value ? value->child_list().first : nullptr;
        const auto *label = first ? static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(first)) : nullptr;
        if (label && shown_text(*label) == "Nationality")
            empty_nationality = shown_text(*value).empty() && value->icon.width == 0;
    }
    EXPECT_TRUE(empty_nationality);
    // Another team's owner keeps his mood to himself.
    page = show(other->team_id, 24);
    EXPECT_TRUE(shows(page, "Ada"));
    EXPECT_FALSE(shows(page, "Current Mood"));
}

TEST_F(FrontOfficeControls, OthersSeeTextAndCannotChangeIt)
{
    TEAM *other = database->get_team(2);
    other->finances.ticket_price = 18.0;
    other->team_focus = 2;
    add_manager(false)->team_id = top->team_id;
    TEAM_PAGE *page = show(other->team_id, 24);
    ASSERT_NE(page, nullptr);
    // For a team he does not run the controls are absent, not just disabled; the price and focus
    // appear as plain text instead.
    EXPECT_EQ(find<WM_TEXT_EDIT>(page, 154), nullptr);
    EXPECT_EQ(find<WM_LIST_BOX>(page, 153), nullptr);
    EXPECT_TRUE(shows(page, database->format_money_decimal(18.0).c_str()));
    EXPECT_TRUE(shows(page, "Rebuilding"));
    // A command from a stale control changes nothing.
    WM_TEXT_EDIT edit(0, nullptr, nullptr, 0, 0, 100, 50, "99");
    page->handle_page(&edit, 154, 0);
    EXPECT_DOUBLE_EQ(other->finances.ticket_price, 18.0);

    // Online, another team's books are closed to him.
    world().online_league = 1;
    page = show(other->team_id, 24);
    EXPECT_TRUE(shows(page, "You have no control over this team!"));
    EXPECT_FALSE(shows(page, "FINANCIAL SUMMARY"));
    // Switched back so that the next part tests only the missing financials.
    world().online_league = 0;

    // Without financials: one line on the finances and advanced info tabs.
    league->rules_financials = 0;
    for (int32_t tab : {24, 39}) {
        // His own team is shown here, so the message comes from the league rule and not from a
        // lack of control.
        page = show(top->team_id, tab);
        EXPECT_TRUE(shows(page, "No financials in this league!")) << tab;
        EXPECT_FALSE(shows(page, "PLAYER SALARY REPORT")) << tab;
    }
}

TEST_F(FrontOfficeControls, HolderButtonsOpenTheEditorAndTheReport)
{
    // True makes him commissioner. This test gives him no team of his own, unlike the others, so
    // editing team 2 rests on that role.
    add_manager(true);
    TEAM_PAGE *page = show(database->get_team(2)->team_id, 24);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(shows(page, "EDIT FINANCES"));
    EXPECT_NE(find<WM_TEXT_EDIT>(page, 154), nullptr);   // a commissioner may edit any team
    EXPECT_EQ(page->handle_page(find<WM_BUTTON>(page, TP_EDIT_FINANCES), TP_EDIT_FINANCES, 0), PMC_INSTALL_PAGES);
    ASSERT_NE(installed_page(), nullptr);
    EXPECT_EQ(shown_page()->tab_id, 3);

    // The command above left another tab on screen, so the advanced info tab is shown anew; the
    // same is done before the salary report.
    page = show(top->team_id, 39);
    for (const char *text : {"EDIT FINANCIALS", "PLAYER SALARY REPORT", "GENERAL INFORMATION", "TEAM COST EFFICIENCY",
                             "ATTENDANCE INFO", "Attendance Chart"})
        EXPECT_TRUE(shows(page, text)) << text;
    EXPECT_EQ(page->handle_page(find<WM_BUTTON>(page, TP_EDIT_FINANCES), TP_EDIT_FINANCES, 0), PMC_INSTALL_PAGES);
    EXPECT_EQ(installed_page()->tab_id, 3);
    page = show(top->team_id, 39);
    EXPECT_EQ(page->handle_page(find<WM_BUTTON>(page, TP_PLAYER_SALARY_REPORT), TP_PLAYER_SALARY_REPORT, 0),
              PMC_INSTALL_PAGES);
    // Two numbers are at work: the command leaves 39 in the shared settings, while the page it
    // opens is tab 36.
    EXPECT_EQ(team_page_settings.team_report_id, 39);
    EXPECT_EQ(installed_page()->tab_id, 36);

    // The graphs: four panels with financials, two without.
    page = show(top->team_id, 25);
    // Fetches the shown page on each call, so the second count below sees the page built after the
    // rule changed.
    auto panels = [&] {
        const std::vector<WM_SCREEN_OBJECT *> all = objects(shown_page());
        return std::count_if(all.begin(), all.end(),
                             [](WM_SCREEN_OBJECT *object) { return dynamic_cast<GRAPH_PANEL *>(object) != nullptr; });
    };
    EXPECT_EQ(panels(), 4);
    // Three graphs give one point each and revenue and expenses give two: 3 + 2 = 5.
    EXPECT_EQ(page->graph_points.size(), 5u);   // no history: a point each, a pair for the money
    league->rules_financials = 0;
    show(top->team_id, 25);
    EXPECT_EQ(panels(), 2);
}

}  // namespace
