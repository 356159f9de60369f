// scouting_tabs_test.cpp - the Scouting tab as its manager uses it: the
// national budget typed through the input queue with both money limits,
// the shares moved on their sliders and refreshed in place, the nations
// scouted abroad, and a scout sent to look at the shown team.
#include "pages/team/team_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/ratings/scouting_assignments.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "pages/coach/coach_page.h"
#include "panels/widgets/panel_slider.h"
#include "platform/input.h"
#include "platform/parameter.h"
#include "ui/toolkit/scrollbar.h"
#include "support/screen_tree_report.h"
#include "team_page_fixture.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_row.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"

namespace {

// Walks a screen tree depth first and appends each object before its children, so the list runs
// from the root down and a caller that stops at its first match gets the outermost one. A null
// root ends the call, so the callers below need no check of their own for a page without a frame
// or for an empty grid cell.
void collect_scouting_objects(WM_SCREEN_OBJECT *root, std::vector<WM_SCREEN_OBJECT *> *objects)
{
    if (!root)
        return;
    objects->push_back(root);
    for (LLIST_NODE *node = root->child_list().first; node; node = node->next)
        collect_scouting_objects(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)), objects);
    // The cells of a grid are reached through its rows, apart from the child list. Without this
    // second walk a text or check box that sits only in a cell would not be found by shows() or
    // find(). A null row is passed over here, and a null cell is caught by the check at the top of
    // the recursive call.
    if (auto *grid = dynamic_cast<WM_GRID *>(root))
        for (int row = 0; row < grid->get_row_count(); ++row)
            if (const GRID_ROW *cells = grid->get_row(row))
                for (size_t column = 0; column < cells->cells.size(); ++column)
                    collect_scouting_objects(cells->cell(static_cast<int>(column)), objects);
}

// Fixture for the tests of tab 28. SetUp() builds a team that may edit its scouting: a manager of
// its own, preseason, scouts and foreign scouting switched on, money in hand, three nations and a
// scouting director. A test changes what it needs before calling show(), then acts through typed
// or dragged input or by passing a command straight to handle_page(), and checks both the stored
// finances and the texts on the page.
class ScoutingTabs : public TeamPageFixture {
protected:
    void SetUp() override
    {
        // Has to run first: league, top and the database used in the next lines come from the base
        // fixture.
        TeamPageFixture::SetUp();
        // The average is the base of the round numbers in the tests. With 1,000,000, a nation of
        // quality 5 costs 200,000, one of quality 2 costs 20,000, and the ceiling for the whole
        // budget is 3,000,000.
        league->average_scouting_budget = 1000000;
        league->league_state = LEAGUE_STATE_PRESEASON;
        world().use_scouts = 1;
        world().use_international_scouting = 1;
        // Gives the shown team to the human manager. For a team he does not control the tab shows
        // a single refusal line, as GuardsShowOneLine checks, and no budget box to type in.
        add_manager(false)->team_id = top->team_id;
        top->finances.budget = 100000000;   // a projected balance above 0
        top->finances.scouting_budget = 1000000;
        best = add_nation(90, "Aland", 5);
        second = add_nation(91, "Borland", 5);
        fair = add_nation(92, "Cerland", 2);
        director = add_coach("Sam", "Scout");
        // Makes this coach the scouting director, whose details, report check box and task list
        // the later tests use. The id is read after add_coach() has put him into the database.
        top->head_scout = director->player_id;
    }
    NATION *add_nation(int32_t id, const char *name, int quality)
    {
        auto nation = std::make_unique<NATION>();
        nation->id = id;
        nation->name.set(name);
        nation->short_name.set(name);
        nation->derive_abbreviation_if_empty();
        nation->set_baseball_quality(quality);
        // The plain pointer is taken before the world receives the nation, because the unique_ptr
        // is given up in the next line. The tests use the pointer for ids only and never delete
        // it.
        NATION *added = nation.get();
        world().add_nation(std::move(nation));
        return added;
    }
    COACH *add_coach(const char *first, const char *last)
    {
        auto made = std::make_unique<COACH>();
        // Same hand-over as in add_nation(). The names are set after the coach has joined the
        // database, since the name setters work through that database.
        COACH *coach = made.get();
        database->add_coach(std::move(made));
        coach->set_first_name(database.get(), first);
        coach->set_last_name(database.get(), last);
        coach->team_id = top->team_id;
        return coach;
    }
    // Collects the tree afresh on each call, so a search sees the objects the page has at that
    // moment. Pointers from an earlier list should not be kept across frames that may rebuild the
    // page.
    static std::vector<WM_SCREEN_OBJECT *> objects(TEAM_PAGE *page)
    {
        std::vector<WM_SCREEN_OBJECT *> all;
        collect_scouting_objects(page->frame, &all);
        return all;
    }
    // Compares the whole text, not a part of it, so an expected line has to match to the last
    // character.
    static bool shows(TEAM_PAGE *page, const std::string &text)
    {
        for (WM_SCREEN_OBJECT *object : objects(page))
            if (shown_text(*object) == text)
                return true;
        return false;
    }
    // Finds the first object of the wanted class that carries the given command in user_data. The
    // nation check boxes share one command and differ in extra, which holds the nation id. An
    // extra of 0 means that any value will do, so an object whose extra is really 0 can't be
    // singled out this way; the nations here have ids 90 to 92. Returns null when nothing matches.
    template <class KIND> static KIND *find(TEAM_PAGE *page, intptr_t user_data, intptr_t extra = 0)
    {
        for (WM_SCREEN_OBJECT *object : objects(page))
            if (auto *found = dynamic_cast<KIND *>(object);
                found && object->user_data == user_data && (extra == 0 || object->extra == extra))
                return found;
        return nullptr;
    }
    // Asks the content area for its present page, for use after frames in which the page may have
    // been replaced. Gives null if the area holds a page of another class.
    TEAM_PAGE *shown_page() { return dynamic_cast<TEAM_PAGE *>(area_page(manager, AREA_CONTENT)); }
    // The stored scouting_budget is the total, with the foreign nations included, so the national
    // part is what remains. With 1,020,000 stored and one nation at 20,000 it is 1,000,000.
    int32_t national() const { return top->finances.scouting_budget - top->get_international_scouting_cost(); }

    NATION *best = nullptr, *second = nullptr, *fair = nullptr;
    COACH *director = nullptr;
};

TEST_F(ScoutingTabs, TheNationalBudgetKeepsBothMoneyLimits)
{
    // A = $1,000,000 and I = $200,000: the second nation of quality 5.
    top->scouted_nations = {best->id, second->id};
    top->finances.scouting_international = 0;
    // The sums below rest on this cost: the first nation is free and the second takes 1,000,000 /
    // 5. If the price rule changes, the test stops here and not at a less clear figure further
    // down.
    ASSERT_EQ(top->get_international_scouting_cost(), 200000);
    struct CASE {
        int32_t budget;   // the season's budget: 0 leaves the projected balance below 0
        int32_t stored;
    } cases[] = {{100000000, 2800000}, {0, 300000}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.budget);
        top->finances.budget = c.budget;
        // Cash is the same in both cases, so the season's budget alone decides whether the second
        // limit comes into play.
        top->finances.cash = 0;
        TEAM_PAGE *page = show(top->team_id, 28);
        ASSERT_NE(page->national_budget_edit, nullptr);
        // The typed 5,000,000 is above both limits. The total may reach 3 x 1,000,000, and 200,000
        // of that is already spent abroad, which leaves 2,800,000 for the national box.
        type_into(page->national_budget_edit, "5000000");
        EXPECT_EQ(national(), c.stored);
        // The first limit rewrites the text; the second leaves it.
        EXPECT_STREQ(page->national_budget_edit->get_text(), "$2,800,000");
        // The total is built from the stored figure and not from the text in the box. In the
        // second case the box still reads $2,800,000 while the total reads $500,000, which is
        // 300,000 + 200,000.
        EXPECT_EQ(shown_text(*page->total_budget_text), database->format_money(c.stored + 200000).c_str());
        EXPECT_EQ(shown_text(*page->international_budget_text), "$200,000");
    }
}

TEST_F(ScoutingTabs, SlidersStoreTheSharesAndRefreshTheirTexts)
{
    // Three shares are stored and the fourth is what they leave: 100 - 50 - 30 - 10 = 10. In the
    // page's arrays index 0 is the major share, 2 the amateur share and 3 that remainder.
    top->finances.scouting_major = 50;
    top->finances.scouting_minor = 30;
    top->finances.scouting_amateur = 10;
    TEAM_PAGE *page = show(top->team_id, 28);
    ASSERT_NE(page->scouting_sliders[2], nullptr);
    EXPECT_EQ(page->scouting_split[0], 50);
    EXPECT_EQ(page->scouting_split[3], 10);
    // The amateur slider dragged to about 40: the three may not pass 100.
    const WM_SCROLLBAR *bar = page->scouting_sliders[2]->scroll_bar;
    const int knob_y = bar->y + bar->height / 2;
    // The press must land on the knob, so the pointer goes to its middle: the left edge of the
    // bar, plus the knob's offset, plus half its length. slider_top() is added to x here because
    // the bar lies flat.
    const int knob_x = bar->x + bar->slider_top() + bar->slider_length / 2;
    // Each input is pumped and given a frame before the next one, so that move, press, drag and
    // release reach the slider as separate steps and in this order.
    headless->inject_mouse_move(knob_x, knob_y);
    pump_messages();
    frames(1);
    headless->inject_button(1, true);
    pump_messages();
    frames(1);
    // The knob can travel the bar's width less its own length. 40 percent of that way gives its
    // left edge, and half a knob more gives the middle, where it was gripped.
    headless->inject_mouse_move(bar->x + (bar->width - bar->slider_length) * 40 / 100 + bar->slider_length / 2, knob_y);
    pump_messages();
    frames(1);
    headless->inject_button(1, false);
    pump_messages();
    frames(2);
    // Major and minor already take 50 + 30, so a drag to 40 stops at 20 and the remainder falls
    // from 10 to 0. With no nation scouted abroad, 20 percent of 1,000,000 is the $200,000
    // expected below.
    EXPECT_EQ(top->finances.scouting_amateur, 20);
    EXPECT_EQ(page->scouting_split[2], 20);
    EXPECT_EQ(page->scouting_split[3], 0);
    EXPECT_EQ(shown_text(*page->scouting_share_texts[2]), "20%, equals $200,000");
    EXPECT_EQ(shown_text(*page->scouting_share_texts[3]), "0%, equals $0");

    // These shares are written straight into the finances and the same page is refreshed, with no
    // new page and no frame in between. The second case leaves 100 - 60 = 40 percent, or $400,000.
    struct CASE {
        int32_t major, minor, amateur;
        const char *remainder;
        int32_t slider;
    } cases[] = {{50, 20, 30, "0%, equals $0", 0},
                 {20, 20, 20, "40%, equals $400,000", 40},
                 // A stored team's shares above 100: the slider stands at 0, the text tells the truth.
                 {60, 30, 20, "-10%, equals ", 0}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.remainder);
        top->finances.scouting_major = c.major;
        top->finances.scouting_minor = c.minor;
        top->finances.scouting_amateur = c.amateur;
        page->refresh_scouting_budget();
        // rfind() with position 0 finds the text only at the very start, so this is a test for a
        // prefix. The last case, 100 - 110 = -10 percent, can thus leave open how the negative
        // amount is written.
        EXPECT_EQ(shown_text(*page->scouting_share_texts[3]).rfind(c.remainder, 0), 0u)
            << shown_text(*page->scouting_share_texts[3]);
        EXPECT_EQ(page->scouting_sliders[3]->value_parameter->get_integer(PARAMETER_SLOT::VALUE), c.slider);
    }
    EXPECT_EQ(scouting_share_text(33, 1000000), "33%, equals $330,000");
}

TEST_F(ScoutingTabs, OutsideThePreseasonTheBudgetIsText)
{
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    TEAM_PAGE *page = show(top->team_id, 28);
    EXPECT_EQ(page->national_budget_edit, nullptr);
    EXPECT_TRUE(shows(page, "IMPORTANT: You can only edit the scouting budget during preseason!"));
    EXPECT_FALSE(page->scouting_sliders[0]->enabled);
    // A command that still arrives changes nothing.
    top->finances.scouting_major = 10;
    // The page's 70 differs from the stored 10 on purpose. If the handler took the command, 70
    // would end up in the finances, so the unchanged 10 shows that it checks the season as well as
    // the slider being disabled.
    page->scouting_split[0] = 70;
    page->handle_page(page->scouting_sliders[0], TP_MAJOR_LEAGUE_SCOUTING, 0);
    EXPECT_EQ(top->finances.scouting_major, 10);
}

TEST_F(ScoutingTabs, NationsAreAddedWithinTheMoneyRules)
{
    TEAM_PAGE *page = show(top->team_id, 28);
    WM_CHECK_BOX *first = find<WM_CHECK_BOX>(page, TP_SCOUT_NATION, best->id);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(shows(page, "Countries with a baseball program quality of excellent, cost $200,000 each:"));
    EXPECT_TRUE(shows(page, "Countries with a baseball program quality of good, cost $100,000 each:"));
    // The first nation costs nothing.
    first->set_checked(true);
    // The click is played in two steps: the box gets its new state first, then the page gets the
    // command with the nation id, because the handler has to see the state after the click.
    page->handle_page(first, TP_SCOUT_NATION, best->id);
    EXPECT_TRUE(top->is_scouting_nation(best->id));
    EXPECT_EQ(top->finances.scouting_budget, 1000000);
    // A fair one behind it costs A / 50, in the totals at once.
    WM_CHECK_BOX *cheap = find<WM_CHECK_BOX>(page, TP_SCOUT_NATION, fair->id);
    cheap->set_checked(true);
    page->handle_page(cheap, TP_SCOUT_NATION, fair->id);
    // The nation's cost is added on top of the total, 1,000,000 + 20,000, so the national part
    // stays as it was. Unchecking the box below takes the same amount off again.
    EXPECT_EQ(top->finances.scouting_budget, 1020000);
    EXPECT_EQ(shown_text(*page->international_budget_text), "$20,000");
    cheap->set_checked(false);
    page->handle_page(cheap, TP_SCOUT_NATION, fair->id);
    EXPECT_EQ(top->finances.scouting_budget, 1000000);
    EXPECT_EQ(shown_text(*page->total_budget_text), "$1,000,000");

    // Over three times the average the nation is refused and its box comes back unchecked.
    top->finances.scouting_budget = 2900000;
    // The first nation is still scouted, so this one costs its full 200,000. 2,900,000 + 200,000 =
    // 3,100,000 is over the ceiling of 3,000,000.
    WM_CHECK_BOX *dear = find<WM_CHECK_BOX>(page, TP_SCOUT_NATION, second->id);
    dear->set_checked(true);
    page->handle_page(dear, TP_SCOUT_NATION, second->id);
    EXPECT_FALSE(top->is_scouting_nation(second->id));
    EXPECT_NE(last_box().find("3 times the league average"), std::string::npos) << last_box();
    // Closes the message box by the command it would send. The box is looked up through
    // shown_page() after the frames, since the old page pointer may no longer be the page on
    // screen.
    EXPECT_EQ(page->handle_page(nullptr, -4, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    frames(3);
    EXPECT_FALSE(find<WM_CHECK_BOX>(shown_page(), TP_SCOUT_NATION, second->id)->is_checked());
}

TEST_F(ScoutingTabs, AScoutIsAskedBeforeHeIsSent)
{
    COACH *scout = add_coach("Ray", "Looker");
    TEAM_PAGE *page = show(top->team_id, 28);
    const int32_t id = scout->player_id;
    // Already on a full look at the team: both team commands only tell so.
    scout->current_task.type = TASK_SCOUT_TEAM;
    scout->current_task.data = top->team_id;
    // The commands are ranges: the base number plus the coach id tells the page which scout is
    // meant. A full look in progress stops the quick command too.
    for (int32_t range : {TP_SCOUT_TEAM_FIRST, TP_QUICK_SCOUT_TEAM_FIRST}) {
        SCOPED_TRACE(range);
        // Empties the record of message boxes, so that last_box() can only give the box raised by
        // the command under test.
        clear_boxes();
        page->handle_page(nullptr, range + id, 0);
        EXPECT_NE(last_box().find("is already being scouted by Ray Looker!"), std::string::npos) << last_box();
    }
    // A quick look is no full one: he is asked, and Cancel gives him nothing.
    scout->current_task.type = TASK_QUICK_SCOUT_TEAM;
    // The task still points at the same team; the change of type is what turns the refusal into a
    // question. The 3 days left on it must appear in that question.
    scout->current_task.busy = 1;
    scout->current_task.days_left = 3;
    clear_boxes();
    page->handle_page(nullptr, TP_SCOUT_TEAM_FIRST + id, 0);
    const std::string question = last_box();
    EXPECT_NE(question.find("Send Ray Looker to scout the "), std::string::npos) << question;
    EXPECT_NE(question.find("3 more day(s)."), std::string::npos) << question;
    // Taken from the same function as the game's own figure, so the test does not fix a number of
    // days. It is read before he is sent and compared again with the days he is given.
    const int32_t days = get_scouting_task_days(id, TASK_SCOUT_TEAM, top->team_id);
    EXPECT_NE(question.find("This would take " + std::to_string(days) + " day(s)."), std::string::npos) << question;
    EXPECT_EQ(page->handle_page(nullptr, -5, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(scout->current_task.type, TASK_QUICK_SCOUT_TEAM);
    // OK sends him for the days asked.
    EXPECT_EQ(page->handle_page(nullptr, TP_SCOUT_TEAM_OK, 0), PMC_REMOVE_FROM_DIALOG_STACK);
    // OK follows Cancel with no new question between them and carries no id, so the page must
    // still know from the earlier question whom to send and where.
    EXPECT_EQ(scout->current_task.type, TASK_SCOUT_TEAM);
    EXPECT_EQ(scout->current_task.data, top->team_id);
    EXPECT_EQ(scout->current_task.days_left, days);
    // The organisation's question names it.
    clear_boxes();
    // He is now on a full look at this team, yet the command for the organization is met with a
    // question and not with the refusal tested above.
    page->handle_page(nullptr, TP_QUICK_SCOUT_ORGANIZATION_FIRST + id, 0);
    EXPECT_NE(last_box().find("to quick-scout the "), std::string::npos) << last_box();
    EXPECT_NE(last_box().find(" organization?"), std::string::npos) << last_box();
}

TEST_F(ScoutingTabs, TheDirectorsOpponentReportsFollowTheCheckBox)
{
    // Set before the page is shown, so that the first check proves the box starts from the coach's
    // stored value and the last one proves that a change is written back.
    director->send_opponent_report = 1;
    TEAM_PAGE *page = show(top->team_id, 28);
    EXPECT_TRUE(shows(page, "Scouting Director Details"));
    WM_CHECK_BOX *box = find<WM_CHECK_BOX>(page, TP_SEND_OPPONENT_REPORTS);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->is_checked());
    box->set_checked(false);
    page->handle_page(box, TP_SEND_OPPONENT_REPORTS, 0);
    EXPECT_EQ(director->send_opponent_report, 0);
}

TEST_F(ScoutingTabs, GuardsShowOneLine)
{
    // Each case sets all of its switches again, so nothing carries over from the case before. The
    // second and third both show another team and differ only in the online flag, which picks the
    // wording.
    struct CASE {
        const char *shown;
        uint8_t scouts, online, financials;
        bool other_team;
    } cases[] = {{"No scouting in this game!", 0, 0, 1, false},
                 {"This screen has confidential info. You do not control this team.", 1, 1, 1, true},
                 {"You cannot control this team!", 1, 0, 1, true},
                 {"No financials in this league, the scouting will just take scouting ratings into account!", 1, 0, 0,
                  false}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.shown);
        world().use_scouts = c.scouts;
        world().online_league = c.online;
        league->rules_financials = c.financials;
        TEAM_PAGE *page = show(c.other_team ? database->get_team(2)->team_id : top->team_id, 28);
        EXPECT_TRUE(shows(page, c.shown));
        EXPECT_EQ(page->national_budget_edit, nullptr);
    }
}

}  // namespace

namespace {

TEST_F(ScoutingTabs, TheTaskListButtonOpensTheDirectorsPage)
{
    install_coach_pages();
    TEAM_PAGE *page = show(top->team_id, 28);
    // The command only answers that pages are to be installed. The test then does the page
    // manager's part itself, and the new page can be looked up after that.
    EXPECT_EQ(page->handle_page(nullptr, TP_VISIT_SCOUT_TASK_LIST, 0), PMC_INSTALL_PAGES);
    manager->install_area_pages(AREA_CONTENT);
    frames(3);
    const auto *coach_page = dynamic_cast<COACH_PAGE *>(area_page(manager, AREA_CONTENT));
    ASSERT_NE(coach_page, nullptr);
    EXPECT_EQ(coach_page->coach_id, director->player_id);
    EXPECT_EQ(coach_page->tab_item_id, 6);
    // The constructor table and the command links outlive the fixture, so they are cleared here
    // for the tests that run later in the same process.
    register_page_constructor(COACH_PAGE_ID, nullptr);
    global_command_link.open_coach_page = nullptr;
    global_command_link.open_coach_action_menu = nullptr;
}

}  // namespace
