// roster_lists_test.cpp - the roster tabs: panel grids by area, kept list
// choices, legend and playoff texts, and the drop rule carried out on the
// team's rosters through drops and the player action menu.
#include "pages/team/roster_lists_layout.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/leagues/league_structure.h"
#include "model/people/coach.h"
#include "model/people/person_name.h"
#include "model/people/player.h"
#include "pages/player_actions/player_action_base.h"
#include "pages/player_drop.h"
#include "pages/player_actions/player_action_menu.h"
#include "panels/small_player_list/small_player_list_panel.h"
#include "platform/input.h"
#include "ui/toolkit/grid.h"
#include "support/screen_tree_report.h"
#include "team_page_fixture.h"
#include "ui/game/page_base.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/hyper_text.h"
#include "utilities/game_value_text.h"

namespace {

// Record shared between a test and the message box presenter that SetUp installs: the presenter
// appends each box's text here and reads from here what to reply. Tests check the texts for what
// was said, or check that they are empty to prove a move went through without a word.
struct ROSTER_BOXES {
    std::vector<std::string> texts;
    // Reply to yes/no boxes; other kinds get OK whatever stands here. It starts as yes, so a move
    // that asks first goes ahead unless a test sets no beforehand.
    int answer = MSGBOX_ANSWER_YES;
};
// The presenter captures nothing, so it reaches the record through this function. The static
// object outlives a single test, which is why SetUp overwrites it with a fresh one.
ROSTER_BOXES &roster_boxes()
{
    static ROSTER_BOXES boxes;
    return boxes;
}

// Depth-first search for a button with this user data, the root itself included. It follows child
// lists and nothing else, so a button reachable solely as a grid cell is not found;
// find_name_button handles those.
bool holds_button(WM_SCREEN_OBJECT *root, intptr_t user_data)
{
    if (auto *button = dynamic_cast<WM_BUTTON *>(root); button && button->user_data == user_data)
        return true;
    for (LLIST_NODE *node = root->child_list().first; node; node = node->next)
        if (holds_button(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)), user_data))
            return true;
    return false;
}

// The draggable name of the player in the panel, grid cells included.
WM_BUTTON *find_name_button(WM_SCREEN_OBJECT *panel, int32_t player_id)
{
    // Walks the tree with an explicit stack instead of recursion. The object pushed last is looked
    // at first, so if two buttons carry the same drag id, the one returned is not necessarily the
    // first on screen.
    std::vector<WM_SCREEN_OBJECT *> pending{panel};
    while (!pending.empty()) {
        WM_SCREEN_OBJECT *object = pending.back();
        pending.pop_back();
        if (auto *button = dynamic_cast<WM_BUTTON *>(object); button && button->drag_id == player_id)
            return button;
        for (LLIST_NODE *node = object->child_list().first; node; node = node->next)
            pending.push_back(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
        // Grid cells are asked for through the grid in addition to the child list. The scan tries
        // a fixed 12 columns per row, indexes 0 to 11, and skips null cells; a name in a later
        // column would be missed.
        if (auto *grid = dynamic_cast<WM_GRID *>(object))
            for (int row = 0; row < grid->get_row_count(); ++row)
                for (int column = 0; column < 12; ++column)
                    if (WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column))
                        pending.push_back(cell);
    }
    return nullptr;
}

// The frame's tab button with the caption (the frame may upper-case it).
WM_BUTTON *find_tab_button(WM_SCREEN_OBJECT *root, const std::string &caption)
{
    // Compares without regard to case. The length check comes first so that the loop, which runs
    // over the caption's length, cannot read past the end of the shown text; a button with a null
    // caption never matches.
    auto same = [&caption](const char *shown) {
        if (!shown || std::strlen(shown) != caption.size())
            return false;
        for (size_t i = 0; i < caption.size(); ++i)
            if (std::toupper(static_cast<unsigned char>(shown[i]))
                != std::toupper(static_cast<unsigned char>(caption[i])))
                return false;
        return true;
    };
    if (auto *button = dynamic_cast<WM_BUTTON *>(root); button && same(button->get_caption()))
        return button;
    for (LLIST_NODE *node = root->child_list().first; node; node = node->next)
        if (WM_BUTTON *found =
                find_tab_button(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)), caption))
            return found;
    return nullptr;
}

// Fixture for the tests that need a live page. It gives the base fixture's team an affiliate and
// captures message boxes. The usual course of a test is to give a manager the team, add players,
// show a tab, drop a player and look at the rosters, showing the tab again before the next drop.
class RosterListsTest : public TeamPageFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the lines below already work on its database,
        // top team and league.
        TeamPageFixture::SetUp();
        roster_boxes() = ROSTER_BOXES();
        // Answers each box on the spot and keeps its text, so a drop that asks a question finishes
        // within the call. Boxes that do not come through the presenter are read with top_box_text
        // instead.
        set_msgbox_presenter([](const MSGBOX_REQUEST &request) {
            roster_boxes().texts.push_back(request.text);
            return request.kind == MSGBOX_YES_NO ? roster_boxes().answer : MSGBOX_ANSWER_OK;
        });
        // The kept choices outlive pages on purpose; each test starts afresh.
        for (int32_t tab : {6, 7, 8, 9, 41})
            for (int i = 0; i < (tab == 7 ? 9 : tab == 6 ? 2 : tab == 41 ? 3 : 4); ++i)
                roster_list_states(tab, 0)[i] = SMALL_PLAYER_LIST_STATE();
        // Tab 5 keeps a separate set of choices for each list count, so the sets are cleared count
        // by count. The tabs above are cleared for count 0 alone.
        for (int count = 0; count <= ROSTER_PANELS; ++count)
            for (int i = 0; i <= ROSTER_PANELS; ++i)
                roster_list_states(5, count)[i] = SMALL_PLAYER_LIST_STATE();
        // Team 13 becomes the first affiliate of the top team. The link is written on both sides:
        // the parent's slot 0 makes it the list of kind SMALL_LIST_FIRST_AFFILIATE, and the farm's
        // parent id lets add_player find the organisation.
        farm = database->get_team(13);
        top->level = 1;
        farm->level = 3;
        top->affiliate_team_ids[0] = farm->team_id;
        farm->parent_team_id = top->team_id;
        league->rules_expanded_roster_limit = 25;
    }
    void TearDown() override
    {
        // The presenter and the menu hook below are global, so they are removed here; otherwise
        // they would still be in place for whatever test runs next.
        set_msgbox_presenter(nullptr);
        global_command_link.open_player_action_menu = nullptr;
        keep_list_view = false;   // a one-shot flag the roster tabs' lists never take
        TeamPageFixture::TearDown();
    }
    // On the team's roster, and with active on its active roster too.
    PLAYER *add_player(TEAM *team, const char *last_name, bool active, bool forty_man)
    {
        // The database takes ownership when the player is moved into it, so the raw pointer is
        // taken before the move. Callers get that pointer and must not delete it.
        auto player = std::make_unique<PLAYER>();
        player->position = 2;
        name_player(player.get(), last_name);
        PLAYER *added = player.get();
        database->add_player(std::move(player));
        // Writes the id into the first slot holding 0, the mark of a free slot. If the list has no
        // free slot, nothing is written and nothing is reported, so a test that overfills a list
        // gets a player who is missing from it.
        auto put = [added](int32_t *list, size_t size) {
            for (size_t i = 0; i < size; ++i)
                if (list[i] == 0) {
                    list[i] = added->player_id;
                    return;
                }
        };
        put(team->roster.edit(), std::size(team->roster.edit()));
        if (active)
            put(team->active_roster, std::size(team->active_roster));
        // The 40-man roster belongs to the organisation, not to the affiliate. A farm player added
        // with forty_man set therefore stands on the farm's roster but on the top team's 40-man
        // list, and his is_on_secondary flag is set to agree with it.
        TEAM *organization = team->parent_team_id > 0 ? database->get_team(team->parent_team_id) : team;
        if (forty_man) {
            put(organization->roster_40_man, std::size(organization->roster_40_man));
            added->is_on_secondary = 1;
        }
        // Sets the player's own team fields to match the lists filled above; the tests read both
        // sides, the lists through the team and team_id through the player.
        added->set_team(team->team_id, organization->team_id, team->league_id);
        return added;
    }
    // A drop of the player from a list of the kind on the page's list at
    // position (or on the strip for -1).
    void drop(TEAM_PAGE *page, PLAYER *player, int source_kind, int position)
    {
        int x = 0, y = 0;
        if (position >= 0) {
            // Position is the panel's index on the tab, not a list kind, so the same number means
            // different lists on different tabs: 3 is the designated list on tab 8 and the
            // untouchable list on tab 9. A failed assertion leaves this helper alone; the calling
            // test runs on.
            const SMALL_PLAYER_LIST_PANEL *panel = page->roster_panels[position];
            ASSERT_NE(panel, nullptr) << position;
            x = panel->x + panel->width / 2;
            y = panel->y + panel->height / 2;
        } else {
            // Ten pixels above the bottom edge lies inside the 38-pixel strip below the panels.
            // With content 600 high starting at 0, y is 590 while the last panel row of the layout
            // test ends at 558.
            WM_SCREEN_OBJECT *content = page->frame->content();
            x = content->x + content->width / 2;
            y = content->y + content->height - 10;
        }
        // Calls the page's handler directly, without mouse input;
        // ADragThroughTheInputQueueMovesThePlayer covers the way from the mouse to this handler.
        page->handle_roster_drop(player->player_id, source_kind, x, y);
    }
    // Looks up the page now in the content area, null if it is not a team page. Tests that click
    // through tabs ask again after each click instead of holding on to an earlier page pointer.
    TEAM_PAGE *shown() { return dynamic_cast<TEAM_PAGE *>(area_page(manager, AREA_CONTENT)); }
    void click(WM_SCREEN_OBJECT *object)
    {
        ASSERT_NE(object, nullptr);
        const int px = object->x + object->width / 2, py = object->y + object->height / 2;
        // Press and release each get a move and frames of their own, so the toolkit sees them as
        // separate events. The two frames after the loop let the result of the click take effect
        // before the test looks.
        for (bool is_pressed : {true, false}) {
            headless->inject_mouse_move(px, py);
            frames(1);
            headless->inject_button(1, is_pressed);
            frames(1);
        }
        frames(2);
    }
    // Collects what each panel displays, which can differ from the choice kept in state->kind when
    // the team does not offer that list. Empty panel slots are skipped, so an index here is not a
    // panel position in general.
    std::vector<int16_t> shown_kinds()
    {
        std::vector<int16_t> kinds;
        if (TEAM_PAGE *page = shown())
            for (SMALL_PLAYER_LIST_PANEL *panel : page->roster_panels)
                if (panel)
                    kinds.push_back(panel->shown_kind());
        return kinds;
    }
    std::string last_box()
    {
        // A recorded text wins over a dialog on the stack. Tests clear the record before a step
        // when an older text could pass for the answer to the new one.
        if (!roster_boxes().texts.empty())
            return roster_boxes().texts.back();
        return top_box_text();
    }

    // Owned by the database; it is looked up again in SetUp for each test.
    TEAM *farm = nullptr;
};

TEST(RosterListsLayout, TheListCountAndGridFitTheArea)
{
    // The limits are exclusive: with threshold 1360, a width of 1360 keeps two columns and 1361
    // allows three; a height of 720 keeps two rows and 721 allows three. Lists that do not fit are
    // cut, so 7 lists at 1360 x 721 give 2 x 3 = 6, and 12 on the largest grid give 9.
    const struct {
        int count, width, height, threshold;
        ROSTER_GRID expected;
    } cases[] = {
        {2, 1000, 600, 1360, {2, 2, 1}}, {1, 1000, 600, 1400, {1, 1, 1}},  {3, 1000, 600, 1360, {3, 2, 2}},
        {5, 1360, 720, 1360, {4, 2, 2}}, {5, 1361, 720, 1360, {5, 3, 2}},  {5, 1360, 721, 1360, {5, 2, 3}},
        {6, 1361, 721, 1360, {6, 3, 2}}, {7, 1361, 721, 1360, {7, 3, 3}},  {12, 1361, 721, 1360, {9, 3, 3}},
        {7, 1360, 721, 1360, {6, 2, 3}}, {7, 1361, 720, 1360, {6, 3, 2}},  {7, 1360, 720, 1360, {4, 2, 2}},
        {5, 1400, 720, 1400, {4, 2, 2}}, {5, 1401, 720, 1400, {5, 3, 2}},  {8, 1401, 721, 1400, {8, 3, 3}},
        {8, 1400, 721, 1400, {6, 2, 3}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " at " << c.width << " x " << c.height);
        const ROSTER_GRID grid = fit_roster_grid(c.count, c.width, c.height, c.threshold);
        EXPECT_EQ(grid.count, c.expected.count);
        EXPECT_EQ(grid.columns, c.expected.columns);
        EXPECT_EQ(grid.rows, c.expected.rows);
    }
    // Row by row, two pixels apart, the strip's 38 pixels left free.
    const std::vector<ROSTER_RECT> rects = roster_panel_rects({3, 2, 2}, 1000, 600);
    // At width 1000 the second column starts at 500, so the first ends at 498. The second row
    // starts at 280, so the first ends at 278, and the second ends at 558, above 600 - 38 = 562
    // where the strip begins.
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0].x2, 498);
    EXPECT_EQ(rects[0].y2, 278);
    EXPECT_EQ(rects[1].x1, 500);
    EXPECT_EQ(rects[1].y1, 0);
    EXPECT_EQ(rects[2].x1, 0);
    EXPECT_EQ(rects[2].y1, 280);
    EXPECT_EQ(rects[2].y2, 558);
}

TEST(RosterListsLayout, TheDropRuleTakesTheFirstMatchingRow)
{
    // Affiliate lists are numbered upwards from SMALL_LIST_FIRST_AFFILIATE, and the move code
    // carries the same offset: the list with offset 2 as target gives
    // PLAYER_ACTION_SEND_TO_AFFILIATE + 2. None stands for the strip, where no list lies under the
    // pointer.
    const int none = 0, farm0 = SMALL_LIST_FIRST_AFFILIATE, farm2 = SMALL_LIST_FIRST_AFFILIATE + 2;
    const struct {
        int source, target;
        // Holds either a player action code or one of the ROSTER_DROP values, which stand for a
        // drop that makes no move: a message to show, a refusal or nothing at all. Several pairs
        // could match more than one row. From 8 onto 7 gives available, not on the block, and from
        // 9 onto 1 leaves the playoff roster instead of joining the active one, because the source
        // decides first there.
        int32_t move;
    } cases[] = {
        {7, 8, PLAYER_ACTION_SET_AVAILABLE},      {8, none, PLAYER_ACTION_SET_AVAILABLE},
        {8, 7, PLAYER_ACTION_SET_AVAILABLE},      {2, 1, PLAYER_ACTION_PLACE_ON_ACTIVE},
        {2, 5, PLAYER_ACTION_WAIVE},              {2, 6, PLAYER_ACTION_DESIGNATE},
        {2, 3, ROSTER_DROP_OFF_SECONDARY_FIRST},  {5, 1, ROSTER_DROP_OFF_WAIVERS_FIRST},
        {9, none, PLAYER_ACTION_REMOVE_FROM_PLAYOFF}, {9, 1, PLAYER_ACTION_REMOVE_FROM_PLAYOFF},
        {1, 9, PLAYER_ACTION_PLACE_ON_PLAYOFF},   {10, 9, PLAYER_ACTION_PLACE_ON_PLAYOFF},
        {5, none, PLAYER_ACTION_REMOVE_FROM_WAIVERS}, {2, none, PLAYER_ACTION_REMOVE_FROM_40_MAN},
        {1, 5, PLAYER_ACTION_WAIVE},              {11, 5, PLAYER_ACTION_WAIVE},
        {3, 1, PLAYER_ACTION_PLACE_ON_ACTIVE},    {farm0, 1, PLAYER_ACTION_PLACE_ON_ACTIVE},
        {1, 2, PLAYER_ACTION_PLACE_ON_40_MAN},    {6, 2, PLAYER_ACTION_PLACE_ON_40_MAN},
        {1, 3, PLAYER_ACTION_PLACE_ON_DL},        {1, farm2, PLAYER_ACTION_SEND_TO_AFFILIATE + 2},
        {farm0, farm2, PLAYER_ACTION_SEND_TO_AFFILIATE + 2}, {1, 4, PLAYER_ACTION_SEND_TO_RESERVE},
        {1, 6, PLAYER_ACTION_DESIGNATE},          {3, 7, PLAYER_ACTION_SET_ON_THE_BLOCK},
        {10, 8, PLAYER_ACTION_SET_UNTOUCHABLE},   {1, none, PLAYER_ACTION_RELEASE},
        {3, none, PLAYER_ACTION_RELEASE},         {farm2, none, PLAYER_ACTION_RELEASE},
        {10, none, ROSTER_DROP_INVALID},          {11, none, ROSTER_DROP_INVALID},
        {1, 1, ROSTER_DROP_NOTHING},              {3, 2, ROSTER_DROP_NOTHING},
        {10, 1, ROSTER_DROP_NOTHING},             {3, 4, ROSTER_DROP_NOTHING},
    };
    for (const auto &c : cases)
        EXPECT_EQ(roster_drop_move(c.source, c.target), c.move) << c.source << " on " << c.target;
}

TEST_F(RosterListsTest, TheOverviewCountAndDefaultsFollowTheOrganization)
{
    // A read-only name for the same league object, not a copy, so the rule changes made through
    // league further down are seen by the later calls.
    const LEAGUE *rules = league;
    // Active, 40-man, the affiliate, the disabled list, waivers, DFA.
    EXPECT_EQ(overview_list_count(*top, rules), 6);
    // The last argument is the number of panels to fill. Asked for 9, the team still gives its six
    // lists; asked for 4, it gives the first four of the same order.
    EXPECT_EQ(overview_default_kinds(*top, rules, 9),
              (std::vector<int16_t>{1, 2, SMALL_LIST_FIRST_AFFILIATE, 3, 5, 6}));
    EXPECT_EQ(overview_default_kinds(*top, rules, 4), (std::vector<int16_t>{1, 2, SMALL_LIST_FIRST_AFFILIATE, 3}));
    // An affiliate shows two lists: active roster and disabled list.
    EXPECT_EQ(overview_list_count(*farm, rules), 2);
    EXPECT_EQ(overview_default_kinds(*farm, rules, 2), (std::vector<int16_t>{1, 3}));
    // A waiver period without DFA leaves the fifth list unchosen.
    TEAM *single = database->get_team(3);
    // Rule changes pile up from here to the end of the test, so the expected counts depend on the
    // order of the steps. The last check on this team gets 3 because the designation period, the
    // secondary limit and the waiver period are all 0 by then.
    league->rules_dfa_period_length = 0;
    EXPECT_EQ(overview_list_count(*single, rules), 5);
    EXPECT_EQ(overview_default_kinds(*single, rules, 5), (std::vector<int16_t>{1, 2, 3, 5}));
    // Without secondary and active limits the affiliates come second.
    league->rules_secondary_roster_limit = 0;
    league->rules_active_roster_limit = 0;
    EXPECT_EQ(overview_default_kinds(*top, rules, 3), (std::vector<int16_t>{1, SMALL_LIST_FIRST_AFFILIATE, 3}));
    // With an active limit again but the secondary limit still 0, the second list becomes kind 4,
    // the reserve roster, in place of the affiliate.
    league->rules_active_roster_limit = 25;
    EXPECT_EQ(overview_default_kinds(*top, rules, 2), (std::vector<int16_t>{1, 4}));
    // A feeding league's team: active and 40-man (or reserve) roster.
    league->rules_waiver_period_length = 0;
    LEAGUE *beta = database->get_league(5);
    // The team is judged by the rules of the league passed in, so this call takes beta and not the
    // league changed above.
    beta->feeder_for_league_id = 3;
    TEAM *feeder = database->get_team(14);
    EXPECT_EQ(overview_list_count(*feeder, beta), 2);
    EXPECT_EQ(overview_list_count(*single, rules), 3);
}

TEST_F(RosterListsTest, TheLegendNamesWhatTheRulesUse)
{
    const std::string hint = "; DROP PLAYER HERE TO RELEASE HIM! (Use drag & drop to move players)";
    EXPECT_EQ(roster_legend_text(*top, league),
              "LEGEND:  ... * = On the secondary (40-man) roster   ... + = Out of minor league options   ... # = "
              "Rule 5 Draft eligible   ... ! = Must be on Active Roster   ... & = Playoff Roster eligible   ... ^ "
              "= Has right to refuse minors assignment  "
                  + hint);
    // With these four rules at 0, team 3 has no mark left to explain. The heading goes as well,
    // and the text is just the hint, starting with its semicolon.
    league->rules_secondary_roster_limit = 0;
    league->rules_minor_league_options = 0;
    league->rules_rule_5 = 0;
    league->postseason_roster_rules = 0;
    EXPECT_EQ(roster_legend_text(*database->get_team(3), league), hint);
}

TEST_F(RosterListsTest, TheTabsShowTheirListsAndKeepChoicesForEveryTeam)
{
    add_manager(false)->team_id = top->team_id;
    TEAM_PAGE *page = show(top->team_id, 5);
    const int width = page->frame->content()->width, height = page->frame->content()->height;
    // The expected grid is worked out from the real content size, so the test holds at any screen
    // size. Six is the list count of the top team; on a small area the grid may show four of them,
    // and the remaining panel slots must then be null.
    const ROSTER_GRID grid = fit_roster_grid(6, width, height, 1360);
    for (int i = 0; i < ROSTER_PANELS; ++i)
        EXPECT_EQ(page->roster_panels[i] != nullptr, i < grid.count) << i;
    EXPECT_EQ(page->roster_panels[0]->state->kind, SMALL_LIST_ACTIVE_ROSTER);
    EXPECT_EQ(page->roster_panels[2]->state->kind, SMALL_LIST_FIRST_AFFILIATE);
    ASSERT_NE(page->roster_legend, nullptr);
    EXPECT_EQ(page->roster_legend->tagged().shown_text(), roster_legend_text(*top, league));
    EXPECT_NE(page->action_menu, nullptr);
    // The affiliate's minor league report button.
    EXPECT_TRUE(holds_button(page->frame, TP_MINOR_LEAGUE_SYSTEM_REPORT));

    // Default kinds for each tab, in panel order. They hold because SetUp cleared the kept
    // choices; one left over from another test would show up here.
    const struct {
        int32_t tab;
        std::vector<int16_t> kinds;
    } tabs[] = {{6, {1, 3}}, {7, {SMALL_LIST_FIRST_AFFILIATE}}, {8, {1, 2, 5, 6}}, {9, {1, 2, 7, 8}}};
    for (const auto &t : tabs) {
        page = show(top->team_id, t.tab);
        std::vector<int16_t> kinds;
        for (SMALL_PLAYER_LIST_PANEL *panel : page->roster_panels)
            if (panel)
                kinds.push_back(panel->state->kind);
        EXPECT_EQ(kinds, t.kinds) << t.tab;
        // Of the tabs in this table, 9 is the one expected to have no action menu.
        EXPECT_EQ(page->action_menu != nullptr, t.tab != 9) << t.tab;
    }
    // A choice in a Trade Status panel stays for another team's page.
    page->roster_panels[1]->state->kind = SMALL_LIST_UNTOUCHABLE;
    page = show(3, 9);
    EXPECT_EQ(page->roster_panels[1]->state->kind, SMALL_LIST_UNTOUCHABLE);
}

// Opened by its tab, the Waivers & DFA tab shows its own four lists, also
// after an affiliate's page (which offers none of them) was shown on the
// same tab: a list the team does not offer shows the active roster without
// forgetting the choice.
TEST_F(RosterListsTest, TheWaiversTabOpenedByItsTabShowsItsOwnLists)
{
    add_manager(false)->team_id = top->team_id;
    const std::vector<int16_t> own{SMALL_LIST_ACTIVE_ROSTER, SMALL_LIST_40_MAN_ROSTER, SMALL_LIST_WAIVERS,
                                   SMALL_LIST_DESIGNATED};
    // The player is designated before any page is shown, so that the designated list has somebody
    // in it when the tab is built.
    PLAYER *designated = add_player(top, "Designated", true, true);
    top->designate_for_assignment(designated);
    // The affiliate's page comes first on purpose: all four panels fall back to the active roster,
    // and the checks after the clicks prove that this fallback did not overwrite the kept choices.
    show(farm->team_id, 8);
    EXPECT_EQ(shown_kinds(), std::vector<int16_t>(4, SMALL_LIST_ACTIVE_ROSTER));
    show(top->team_id, 1);
    click(find_tab_button(shown()->frame, "Transactions"));
    ASSERT_EQ(shown()->frame->get_selected_item_id(), 5);
    click(find_tab_button(shown()->frame, "Waivers & DFA"));
    ASSERT_EQ(shown()->frame->get_selected_item_id(), 8);
    EXPECT_EQ(shown_kinds(), own);
    // Reads the stored choice where shown_kinds reads the displayed list. Both must match, or the
    // tab would look right for this team while having lost its choice.
    std::vector<int16_t> kept;
    for (SMALL_PLAYER_LIST_PANEL *panel : shown()->roster_panels)
        if (panel)
            kept.push_back(panel->state->kind);
    EXPECT_EQ(kept, own);
    // The DFA list holds the designated player.
    const PTRARRAY &listed = shown()->roster_panels[3]->players;
    std::vector<std::string> names;
    for (int32_t i = 0; i < listed.count(); ++i)
        names.push_back(listed.get_as<PLAYER>(i)->get_full_name().c_str());
    EXPECT_EQ(names, std::vector<std::string>{designated->get_full_name().c_str()});
}

TEST_F(RosterListsTest, ThePlayoffRosterTabShowsItsRulesOnlyInThePlayoffs)
{
    // Before the league reaches the playoffs the tab has neither lists nor legend. The same tab is
    // shown again below once the state is set.
    TEAM_PAGE *page = show(top->team_id, 41);
    EXPECT_EQ(page->roster_panels[0], nullptr);
    EXPECT_EQ(page->roster_legend, nullptr);
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    // A fixture of the top team against team 2 without a result, so no series is running yet and
    // the first drops are allowed. The league's list takes ownership.
    auto fixture = std::make_unique<PLAYOFF_FIXTURE>();
    fixture->team_id0 = top->team_id;
    fixture->team_id1 = 2;
    league->playoff_fixtures.add(std::move(fixture));
    league->roster_expand_date.set_date(CALENDAR_MONTH(9), CALENDAR_YEAR(2026), CALENDAR_DAY(1));
    top->playoff_replacements_allowed = 2;
    page = show(top->team_id, 41);
    std::vector<int16_t> kinds;
    for (SMALL_PLAYER_LIST_PANEL *panel : page->roster_panels)
        if (panel)
            kinds.push_back(panel->state->kind);
    EXPECT_EQ(kinds, (std::vector<int16_t>{9, 10, 1}));
    const std::string rules = playoff_rules_text(*top, *league);
    // The checks pin the text around the expansion date and its year but not how day and month are
    // written.
    EXPECT_NE(rules.find("prior to roster expansion ("), std::string::npos) << rules;
    EXPECT_NE(rules.find("2026). If a player"), std::string::npos) << rules;
    EXPECT_NE(rules.find("You may add 2 player(s) to the playoff roster."), std::string::npos);
    EXPECT_NE(page->roster_legend, nullptr);

    // Onto the playoff roster and off it again by drops; none while a series runs.
    add_manager(false)->team_id = top->team_id;
    PLAYER *eligible = add_player(top, "Eligible", true, true);
    // The eligibility flag has to be set by hand; add_player only places him on rosters.
    eligible->playoff_eligible() = 1;
    drop(page, eligible, SMALL_LIST_PLAYOFF_ELIGIBLE, 0);
    EXPECT_TRUE(top->is_on_playoff_roster(eligible->player_id));
    page = show(top->team_id, 41);
    drop(page, eligible, SMALL_LIST_PLAYOFF_ROSTER, -1);
    EXPECT_FALSE(top->is_on_playoff_roster(eligible->player_id));
    PLAYOFF_FIXTURE *series = league->playoff_fixtures.get(0);
    // A result in a fixture of the league's current round makes it a running series. From then on
    // a drop onto the playoff roster is refused with its own text, and the roster stays as it was.
    series->round = static_cast<uint8_t>(league->round);
    series->result0 = 1;
    page = show(top->team_id, 41);
    drop(page, eligible, SMALL_LIST_ACTIVE_ROSTER, 0);
    EXPECT_FALSE(top->is_on_playoff_roster(eligible->player_id));
    EXPECT_EQ(last_box(), PLAYOFF_SERIES_REFUSAL_TEXT);
}

// One drop for each line of the drop rule, checked on the team's lists.
TEST_F(RosterListsTest, DropsMoveThePlayersBetweenTheLists)
{
    add_manager(false)->team_id = top->team_id;
    // The four start in different places: Active on the top team's active and 40-man rosters,
    // Spare on the active one alone, Optioned on the farm but on the 40-man roster, Prospect on
    // the farm alone. The steps build on one another, so moving one changes what the later drops
    // start from.
    PLAYER *active = add_player(top, "Active", true, true);
    PLAYER *spare = add_player(top, "Spare", true, false);
    PLAYER *optioned = add_player(farm, "Optioned", true, true);
    PLAYER *prospect = add_player(farm, "Prospect", true, false);

    TEAM_PAGE *page = show(top->team_id, 8);   // active, 40-man, waivers, DFA
    drop(page, spare, SMALL_LIST_ACTIVE_ROSTER, 1);
    EXPECT_TRUE(top->is_on_40_man_roster(spare->player_id));
    page = show(top->team_id, 8);
    drop(page, optioned, SMALL_LIST_40_MAN_ROSTER, 0);
    EXPECT_TRUE(top->is_on_active_roster(optioned->player_id));
    EXPECT_EQ(optioned->team_id, top->team_id);
    page = show(top->team_id, 8);
    drop(page, optioned, SMALL_LIST_40_MAN_ROSTER, 3);
    EXPECT_TRUE(optioned->designated_for_assignment);
    EXPECT_FALSE(top->is_on_active_roster(optioned->player_id));
    page = show(top->team_id, 8);
    drop(page, spare, SMALL_LIST_40_MAN_ROSTER, 2);
    EXPECT_TRUE(spare->is_on_waivers);
    // Searching backwards from position 0 can match nowhere but at the start, so this checks the
    // beginning of the question. The recorded yes then lets the waiver move go through.
    EXPECT_EQ(last_box().rfind("Do you really want to place ", 0), 0u) << last_box();
    page = show(top->team_id, 8);
    drop(page, spare, SMALL_LIST_WAIVERS, -1);
    EXPECT_FALSE(spare->is_on_waivers);
    // From the 40-man roster onto another list: the message only.
    page = show(top->team_id, 5);
    // Panel 3 of the overview is the disabled list, and from the 40-man roster that pair gives a
    // message instead of a move. The text is read from the top dialog, which stays open and has to
    // be closed before the test goes on.
    drop(page, active, SMALL_LIST_40_MAN_ROSTER, 3);
    EXPECT_EQ(top_box_text(), "Move Players to the lower section of this page in order to remove him from the "
                              "secondary roster.");
    close_top_dialog();
    EXPECT_TRUE(top->is_on_40_man_roster(active->player_id));
    // Onto the strip: off the 40-man roster.
    top->active_roster[0] = 0;
    page = show(top->team_id, 5);
    drop(page, active, SMALL_LIST_40_MAN_ROSTER, -1);
    EXPECT_FALSE(top->is_on_40_man_roster(active->player_id));
    // Active roster to the affiliate's list: demoted.
    top->active_roster[0] = active->player_id;
    page = show(top->team_id, 5);
    drop(page, active, SMALL_LIST_ACTIVE_ROSTER, 2);
    EXPECT_EQ(active->team_id, farm->team_id);
    EXPECT_FALSE(top->is_on_active_roster(active->player_id));
    // Trade status lists: off the block is "Available", not untouchable.
    prospect->trade_status = 2;
    page = show(top->team_id, 9);
    drop(page, prospect, SMALL_LIST_TRADING_BLOCK, 3);
    EXPECT_EQ(prospect->trade_status, 0);
    page = show(top->team_id, 9);
    drop(page, prospect, SMALL_LIST_ACTIVE_ROSTER, 3);
    EXPECT_EQ(prospect->trade_status, 1);
    // A list's own kind changes nothing; eligible players on the strip are refused.
    roster_boxes().texts.clear();
    page = show(top->team_id, 9);
    drop(page, prospect, SMALL_LIST_ACTIVE_ROSTER, 0);
    // Cleared just before, the record proves that a drop on the player's own list raises no
    // message, neither a question nor a refusal.
    EXPECT_TRUE(roster_boxes().texts.empty());
    for (int source : {SMALL_LIST_PLAYOFF_ELIGIBLE, SMALL_LIST_PROSPECTS}) {
        drop(page, prospect, source, -1);
        EXPECT_EQ(last_box(), INVALID_TRANSACTION_TEXT) << source;
    }
}

// A farm player off the 40-man roster called up by a drop from his
// affiliate's list: onto the active list he joins the 40-man roster too,
// onto the 40-man list he is only added there.
TEST_F(RosterListsTest, AFarmPlayerOffTheFortyManIsCalledUpByADrop)
{
    add_manager(false)->team_id = top->team_id;
    for (const int target : {0, 1}) {
        SCOPED_TRACE(target);
        // Each round needs a new player, since the first one has left the farm's list by the time
        // the second starts.
        PLAYER *prospect = add_player(farm, target == 0 ? "Called" : "Added", true, false);
        roster_boxes().texts.clear();
        TEAM_PAGE *page = show(top->team_id, 5);   // active, 40-man, the affiliate, ...
        drop(page, prospect, SMALL_LIST_FIRST_AFFILIATE, target);
        EXPECT_TRUE(roster_boxes().texts.empty()) << last_box();
        EXPECT_TRUE(top->is_on_40_man_roster(prospect->player_id));
        EXPECT_EQ(top->is_on_active_roster(prospect->player_id), target == 0);
        // A drop on the active list moves him to the top team, while one on the 40-man list leaves
        // him playing for the farm.
        EXPECT_EQ(prospect->team_id, target == 0 ? top->team_id : farm->team_id);
    }
}

// The same call-up refused: the 40-man roster is full, or the active one
// is. The drop says so rather than nothing.
TEST_F(RosterListsTest, ARefusedCallUpSaysWhy)
{
    add_manager(false)->team_id = top->team_id;
    league->rules_active_roster_limit = 25;
    // Forty members fill the 40-man roster and the first 25 of them fill the active one, so
    // neither target has room.
    for (int i = 0; i < 40; ++i)
        add_player(top, "Member", i < 25, true);
    PLAYER *prospect = add_player(farm, "Waiting", true, false);
    // The same player serves both rounds, because the first refusal must have left him where he
    // was. The text itself is not pinned; some message has to appear.
    for (const int target : {0, 1}) {
        SCOPED_TRACE(target);
        roster_boxes().texts.clear();
        TEAM_PAGE *page = show(top->team_id, 5);
        drop(page, prospect, SMALL_LIST_FIRST_AFFILIATE, target);
        EXPECT_FALSE(top->is_on_40_man_roster(prospect->player_id));
        EXPECT_FALSE(roster_boxes().texts.empty()) << "the refused drop said nothing";
    }
}

// The two chores that stop the day, done from their own tabs by drops: a
// player fit again goes from the disabled list to the active roster (and,
// with the active roster full, stays on the list with the reason said); a
// designated player goes back to the 40-man roster or onto the active one.
TEST_F(RosterListsTest, TheDayStoppingChoresAreDoneFromTheirTabs)
{
    add_manager(false)->team_id = top->team_id;
    league->rules_active_roster_limit = 25;
    std::vector<PLAYER *> members;
    // Fills the active roster to its limit of 25, so the first try to activate the fit player must
    // fail.
    for (int i = 0; i < 25; ++i)
        members.push_back(add_player(top, "Member", true, true));
    PLAYER *fit = add_player(top, "Fit", false, true);
    // The list entry and the player's flag are both set by hand and have to agree; the checks
    // after the refusal confirm that neither was touched.
    top->disabled_list[0] = fit->player_id;
    fit->is_on_dl = 1;

    TEAM_PAGE *page = show(top->team_id, 6);   // active roster, disabled list
    drop(page, fit, SMALL_LIST_DISABLED_LIST, 0);
    EXPECT_EQ(last_box(), "The active roster is full (25/25 players). Move a player off it before placing "
                          + std::string(fit->get_full_name().c_str()) + " on the active roster.");
    EXPECT_TRUE(fit->is_on_dl);
    EXPECT_EQ(top->disabled_list[0], fit->player_id);
    EXPECT_FALSE(top->is_on_active_roster(fit->player_id));

    // Designating one member takes him off the active roster, leaving 24 of 25, which makes room
    // for the same drop that was refused above.
    top->designate_for_assignment(members[0]);
    ASSERT_TRUE(members[0]->designated_for_assignment);
    page = show(top->team_id, 6);
    roster_boxes().texts.clear();
    drop(page, fit, SMALL_LIST_DISABLED_LIST, 0);
    EXPECT_TRUE(roster_boxes().texts.empty()) << last_box();
    EXPECT_FALSE(fit->is_on_dl);
    EXPECT_TRUE(top->is_on_active_roster(fit->player_id));

    // Designations undone: one back to the 40-man roster, one onto the
    // active roster (which puts him on the 40-man roster too).
    PLAYER *second = members[1];
    // With the fit player back, the roster is full again. This second designation opens the place
    // that the same man takes when he is dropped on the active list below.
    top->designate_for_assignment(second);
    page = show(top->team_id, 8);   // active, 40-man, waivers, DFA
    ASSERT_EQ(page->roster_panels[1]->shown_kind(), SMALL_LIST_40_MAN_ROSTER);
    drop(page, members[0], SMALL_LIST_DESIGNATED, 1);
    EXPECT_FALSE(members[0]->designated_for_assignment);
    EXPECT_TRUE(top->is_on_40_man_roster(members[0]->player_id));
    page = show(top->team_id, 8);
    drop(page, second, SMALL_LIST_DESIGNATED, 0);
    EXPECT_TRUE(top->is_on_active_roster(second->player_id));
    EXPECT_FALSE(second->designated_for_assignment);
}

TEST_F(RosterListsTest, AReleaseAsksFirstAndDropsNeedControlAndNoRealTimeGame)
{
    PLAYER *player = add_player(top, "Leaving", true, true);
    TEAM_PAGE *page = show(top->team_id, 5);
    // No manager has the team yet, so the drop is refused before any question about the release is
    // asked.
    drop(page, player, SMALL_LIST_ACTIVE_ROSTER, -1);
    EXPECT_EQ(last_box(), "You are not allowed to control this team.");
    EXPECT_EQ(player->team_id, top->team_id);

    add_manager(false)->team_id = top->team_id;
    // The flag is set back to 0 by hand afterwards, or the release below would be refused for the
    // same reason.
    world().real_time_running = 1;
    page = show(top->team_id, 5);
    drop(page, player, SMALL_LIST_ACTIVE_ROSTER, -1);
    EXPECT_EQ(last_box(), REAL_TIME_REFUSAL_TEXT);
    world().real_time_running = 0;

    // Answered with no, the question has been asked but nothing may change. The same drop answered
    // with yes then releases him: team id 0 means no team, and he is gone from both rosters.
    roster_boxes().answer = MSGBOX_ANSWER_NO;
    drop(page, player, SMALL_LIST_ACTIVE_ROSTER, -1);
    EXPECT_EQ(last_box(), "Do you really want to release Joe Leaving?");
    EXPECT_EQ(player->team_id, top->team_id);
    roster_boxes().answer = MSGBOX_ANSWER_YES;
    drop(page, player, SMALL_LIST_ACTIVE_ROSTER, -1);
    EXPECT_EQ(player->team_id, 0);
    EXPECT_FALSE(top->is_on_active_roster(player->player_id));
    EXPECT_FALSE(top->is_on_40_man_roster(player->player_id));
}

// A right click on a listed name opens the moves that apply to him; a
// chosen one is made and the page rebuilt.
TEST_F(RosterListsTest, TheActionMenuOffersTheApplicableMovesAndMakesTheChosenOne)
{
    PLAYER *player = add_player(top, "Starter", true, true);
    EXPECT_EQ(open_player_action_menu(player->player_id), nullptr);   // no control
    add_manager(false)->team_id = top->team_id;
    TEAM_PAGE *page = show(top->team_id, 5);
    WM_BUTTON *name = find_name_button(page->roster_panels[0], player->player_id);
    ASSERT_NE(name, nullptr);
    // Four pixels in from the corner, so that the pointer is on the name itself; the press and the
    // release of button 2 each get their own frames.
    headless->inject_mouse_move(name->x + 4, name->y + 4);
    headless->inject_button(2, true);
    frames(1);
    headless->inject_button(2, false);
    frames(2);
    // The open menu is the topmost entry of the dialog stack. The empty check is needed because
    // back() on an empty container is undefined.
    auto *menu = dynamic_cast<WM_FLOATING_MENU *>(wm_toolkit.dialog_stack.empty() ? nullptr
                                                                                  : wm_toolkit.dialog_stack.back());
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> captions;
    WM_BUTTON *demote = nullptr;
    for (int row = 0; row < menu->get_row_count(); ++row)
        if (WM_BUTTON *item = menu->get_item(row)) {
            captions.push_back(item->get_caption());
            // The plain code without an offset means the first affiliate, which is the farm from
            // SetUp.
            if (item->user_data == PLAYER_ACTION_SEND_TO_AFFILIATE)
                demote = item;
        }
    // Built from the farm's level and name, so the expected caption follows the database's own
    // names. The comparison below pins the full list of entries and their order.
    const std::string farm_caption = std::string("Demote to ") + get_league_level_name(farm->level, false).c_str() + " " + farm->get_name(true).c_str();
    EXPECT_EQ(captions, (std::vector<std::string>{"Set Status to 'Untouchable'", "Set Status to 'On the Block'",
                                                  farm_caption, "Designate Player for Assignment", "Waive Player",
                                                  "Release Player", "Shop Player", "Offer Extension",
                                                  "Compare Player"}));
    ASSERT_NE(demote, nullptr);
    headless->inject_mouse_move(demote->x + 4, demote->y + 4);
    headless->inject_button(1, true);
    frames(1);
    headless->inject_button(1, false);
    frames(3);
    EXPECT_EQ(player->team_id, farm->team_id);
    // A demotion changes his team but leaves him on the organisation's 40-man roster.
    EXPECT_TRUE(top->is_on_40_man_roster(player->player_id));
}

TEST_F(RosterListsTest, EachActionChecksWhatItsMoveNeeds)
{
    add_manager(false)->team_id = top->team_id;
    PLAYER_ACTION_BASE actions(top);
    const struct {
        const char *what;
        // Puts the player or the league's rules into the state the case needs; null when a newly
        // added player will do. Lambdas in the table must capture nothing to convert to this plain
        // function pointer.
        void (*set_up)(PLAYER *player, LEAGUE *league);
        bool active, forty_man;
        int32_t code;
        bool made;
        const char *says = nullptr;   // the refusal's reason; null: the general refusal
    } cases[] = {
        {"40-man twice", nullptr, false, true, PLAYER_ACTION_PLACE_ON_40_MAN, false,
         "is already on the 40-man roster."},
        {"active off the 40-man", nullptr, true, true, PLAYER_ACTION_REMOVE_FROM_40_MAN, false},
        {"reserve next to a 40-man roster", nullptr, true, false, PLAYER_ACTION_SEND_TO_RESERVE, false},
        {"playoffs not on", nullptr, true, true, PLAYER_ACTION_PLACE_ON_PLAYOFF, false},
        {"healthy to the DL", nullptr, true, true, PLAYER_ACTION_PLACE_ON_DL, false,
         "is not injured and cannot be placed on the disabled list."},
        {"injured to the DL", [](PLAYER *p, LEAGUE *) { p->injury_left = 20; p->injury_is_injured = 1; }, true, true,
         PLAYER_ACTION_PLACE_ON_DL, true},
        {"DL days left", [](PLAYER *p, LEAGUE *) { p->is_on_dl = 1; p->injury_dl_left = 5; }, false, true,
         PLAYER_ACTION_PLACE_ON_ACTIVE, false, "has 5 day(s) left on the disabled list and cannot be activated yet."},
        {"out of options", [](PLAYER *p, LEAGUE *) { p->options_used = 3; }, true, true,
         PLAYER_ACTION_SEND_TO_AFFILIATE, false},
        {"must be active", [](PLAYER *p, LEAGUE *) { p->must_be_active = 1; }, true, true,
         PLAYER_ACTION_SEND_TO_AFFILIATE, false},
        {"designated on waivers", [](PLAYER *p, LEAGUE *) { p->is_on_waivers = 1; }, true, true,
         PLAYER_ACTION_DESIGNATE, false, "is already on waivers or designated for assignment."},
        {"waivers to the active roster", [](PLAYER *p, LEAGUE *) { p->is_on_waivers = 1; }, false, true,
         PLAYER_ACTION_PLACE_ON_ACTIVE, false, "is on waivers. Remove him from waivers first."},
        {"irrevocable waivers", [](PLAYER *p, LEAGUE *) { p->is_on_waivers = 1; p->irrevocable_waivers = 1; }, true,
         true, PLAYER_ACTION_REMOVE_FROM_WAIVERS, false},
        {"no DFA period", [](PLAYER *, LEAGUE *l) { l->rules_dfa_period_length = 0; }, true, true,
         PLAYER_ACTION_DESIGNATE, false},
        {"no waiver period", [](PLAYER *, LEAGUE *l) { l->rules_waiver_period_length = 0; }, true, true,
         PLAYER_ACTION_WAIVE, false},
        {"on the block", nullptr, true, true, PLAYER_ACTION_SET_ON_THE_BLOCK, true},
        {"available already", nullptr, true, true, PLAYER_ACTION_SET_AVAILABLE, false},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one league, and two of them set a period to 0. Both periods are restored
        // at the start of each round, before set_up runs, so no case depends on the one before it.
        league->rules_dfa_period_length = 10;
        league->rules_waiver_period_length = 3;
        // A numbered name for each case, Case1, Case2 and so on, ties the refusal text to the
        // right player, since the expected sentence begins with his full name.
        PLAYER *player = add_player(top, ("Case" + std::to_string(++n)).c_str(), c.active, c.forty_man);
        if (c.set_up)
            c.set_up(player, league);
        roster_boxes().texts.clear();
        EXPECT_EQ(actions.perform(player, c.code), c.made);
        // A box appears exactly when the move is refused: a move that is made stays silent, and a
        // refusal without a reason of its own gives the general text.
        EXPECT_EQ(roster_boxes().texts.empty(), c.made);
        if (!c.made && !c.says) {
            EXPECT_EQ(last_box(), INVALID_TRANSACTION_TEXT);
        } else if (!c.made) {
            EXPECT_EQ(last_box(), std::string(player->get_full_name().c_str()) + " " + c.says);
        }
    }
    // Without a 40-man roster or affiliates an active player goes to reserve.
    TEAM *single = database->get_team(3);
    // Switched off after the table, because the cases there rely on the 40-man roster; one of them
    // expects this very move to be refused while that roster exists.
    league->rules_secondary_roster_limit = 0;
    PLAYER *player = add_player(single, "Reserve", true, false);
    add_manager(false)->team_id = single->team_id;
    EXPECT_TRUE(PLAYER_ACTION_BASE(single).perform(player, PLAYER_ACTION_SEND_TO_RESERVE));
    EXPECT_FALSE(single->is_on_active_roster(player->player_id));
}

// Tagged players of the organisation move together, and the texts say so.
TEST_F(RosterListsTest, ATaggedGroupMovesTogether)
{
    add_manager(false)->team_id = top->team_id;
    PLAYER *first = add_player(top, "First", true, true);
    PLAYER *second = add_player(farm, "Second", true, false);
    PLAYER *outsider = add_player(database->get_team(3), "Outsider", true, false);
    // The shortlist serves as the tag. All three are on it, but the outsider belongs to team 3, so
    // he must stay out of both moves below.
    for (PLAYER *player : {first, second, outsider})
        database->add_to_shortlist(player);
    PLAYER_ACTION_BASE actions(top);
    bool says_players = false;
    // Asking for the actions of one tagged player is enough to get the plural caption, since the
    // others of the organisation would move with him.
    for (const PLAYER_ACTION_ITEM &item : actions.applicable_actions(*first))
        says_players |= item.caption == "Release Players";
    EXPECT_TRUE(says_players);
    EXPECT_TRUE(actions.perform(first, PLAYER_ACTION_SET_ON_THE_BLOCK));
    EXPECT_EQ(first->trade_status, 2);
    EXPECT_EQ(second->trade_status, 2);
    EXPECT_EQ(outsider->trade_status, 0);
    EXPECT_TRUE(actions.perform(first, PLAYER_ACTION_RELEASE));
    // One question names the whole group, and the recorded yes releases both.
    EXPECT_EQ(last_box(), "Do you really want to release Joe First, Joe Second?");
    EXPECT_EQ(first->team_id, 0);
    EXPECT_EQ(second->team_id, 0);
    EXPECT_EQ(outsider->team_id, 3);
}

// A scout item of the menu gives the manager's scout the look at once.
TEST_F(RosterListsTest, AScoutItemSetsThePlayersTask)
{
    add_manager(false)->team_id = top->team_id;
    auto scout = std::make_unique<COACH>();
    COACH *kept = scout.get();
    database->add_coach(std::move(scout));
    // The scout is tied to the team from both sides: the team's slot holds his id, and he is given
    // the team as his own.
    top->scouts0 = kept->player_id;
    kept->set_team(top->team_id, top->team_id, top->league_id);
    PLAYER *rival = add_player(database->get_team(3), "Rival", true, false);
    WM_FLOATING_MENU *menu = open_player_action_menu(rival->player_id);
    ASSERT_NE(menu, nullptr);
    // Another team's player: no roster move, the trade entry and the scouts.
    std::vector<intptr_t> codes;
    WM_BUTTON *item = nullptr, *quick = nullptr;
    for (int row = 0; row < menu->get_row_count(); ++row)
        if (WM_BUTTON *entry = menu->get_item(row)) {
            codes.push_back(entry->user_data);
            // A scout entry's code is a base plus the scout's id, so the chosen code alone tells
            // which scout is meant. The quick look uses a second base in the same way.
            if (entry->user_data == PLAYER_ACTION_SCOUT_FIRST + kept->player_id)
                item = entry;
            if (entry->user_data == PLAYER_ACTION_QUICK_SCOUT_FIRST + kept->player_id)
                quick = entry;
        }
    EXPECT_EQ(codes, (std::vector<intptr_t>{PLAYER_ACTION_TRADE_FOR, PLAYER_ACTION_COMPARE,
                                            PLAYER_ACTION_SCOUT_FIRST + kept->player_id,
                                            PLAYER_ACTION_QUICK_SCOUT_FIRST + kept->player_id}));
    ASSERT_NE(item, nullptr);
    ASSERT_NE(quick, nullptr);
    // The choice is handed over directly instead of by a click on the entry.
    player_action_chosen(item, item->user_data, rival->player_id);
    EXPECT_EQ(kept->current_task.type, TASK_SCOUT_PLAYER);
    EXPECT_EQ(kept->current_task.data, rival->player_id);
    // The quick report is written now, and its scout's ratings are shown.
    player_action_chosen(quick, quick->user_data, rival->player_id);
    EXPECT_NE(database->find_scouting_report(kept->player_id, rival->player_id), nullptr);
    EXPECT_EQ(app_state.local_user.ratings_scout, kept->player_id);
    // The chosen ratings scout lives in global application state, so it is put back by hand.
    app_state.local_user.ratings_scout = -1;
}

// Press on a name, move over another list, let go: the drop reaches the
// page through the one drag handler and the move is made.
TEST_F(RosterListsTest, ADragThroughTheInputQueueMovesThePlayer)
{
    // Starts from the installed hooks and replaces one entry, so the other hooks keep working.
    UI_GAME_HOOKS hooks = ui_game_hooks();
    hooks.player_dropped = forward_player_drop;
    install_ui_game_hooks(hooks);
    add_manager(false)->team_id = top->team_id;
    PLAYER *player = add_player(top, "Dragged", true, false);
    TEAM_PAGE *page = show(top->team_id, 8);
    WM_BUTTON *name = find_name_button(page->roster_panels[0], player->player_id);
    ASSERT_NE(name, nullptr);
    // The target panel is fetched before the drag begins, and its kind is asserted because the
    // final check depends on dropping over the 40-man list.
    const SMALL_PLAYER_LIST_PANEL *forty_man = page->roster_panels[1];
    ASSERT_EQ(forty_man->state->kind, SMALL_LIST_40_MAN_ROSTER);
    headless->inject_mouse_move(name->x + 10, name->y + 5);
    frames(1);
    headless->inject_button(1, true);
    frames(1);
    // A first move with the button held, before the pointer goes to the target. Each input is
    // followed by a frame, so press, moves and release are handled one after another as in a real
    // drag.
    headless->inject_mouse_move(name->x + 60, name->y + 40);
    frames(1);
    headless->inject_mouse_move(forty_man->x + forty_man->width / 2, forty_man->y + forty_man->height / 2);
    frames(1);
    headless->inject_button(1, false);
    frames(3);
    EXPECT_TRUE(top->is_on_40_man_roster(player->player_id));
}

// The organisation menu's league block sets the application's team when
// none is chosen, and leaves a chosen one.
TEST_F(RosterListsTest, TheOrganizationMenuChoosesTheFirstLeagueTeamOnce)
{
    app_state.current_team_id = 0;
    set_selected_league_id(league->league_id);
    show(top->team_id, 5);
    const TEAM *first = nullptr;
    // Works out the expected team independently: the one of this league whose name sorts first.
    // With equal names the earlier entry stays, because the comparison is strict. Wrapping one
    // side in a string compares the text and not the addresses.
    for (int32_t i = 0; i < database->teams.count(); ++i)
        if (const TEAM *team = database->teams.get(i); team && team->league_id == league->league_id
            && (!first || std::string(team->name.c_str()) < first->name.c_str()))
            first = team;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(app_state.current_team_id, first->team_id);
    // Any value other than 0 counts as chosen, so showing the page again must leave the 5 alone.
    // It is cleared at the end because the application state is global.
    app_state.current_team_id = 5;
    show(top->team_id, 5);
    EXPECT_EQ(app_state.current_team_id, 5);
    app_state.current_team_id = 0;
}

}  // namespace
