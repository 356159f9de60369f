// small_player_list_test.cpp - the compact list offers the lists its team
// may show with their counts, keeps its list when a separator is picked,
// lists the disabled lists of the organisation apart, reads waiver states,
// leaves out what a player lacks, and adds and removes shortlist players
// through its boxes.
#include "panels/small_player_list/small_player_list_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/roster/gm_view.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/people/person_name.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "support/test_home.h"
#include "support/widget_fixture.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"

namespace {

// One row of the list box: the text shown and the number stored with it, which is the list's kind.
// The defaulted comparison lets whole menus be checked with a single EXPECT_EQ.
struct ITEM {
    std::string caption;
    intptr_t value;
    bool operator==(const ITEM &) const = default;
};

// GoogleTest finds this operator for its messages, so a menu that differs is printed as readable
// rows and not as raw bytes.
std::ostream &operator<<(std::ostream &out, const ITEM &item)
{
    return out << "{\"" << item.caption << "\", " << item.value << "}";
}

// Builds a small world around a top team, its Triple A affiliate and a rival, with a human manager
// in charge of the top team. Tests add players first and make a panel afterwards, because the
// panel fills its list when it is built.
class SmallPlayerListTest : public WIDGET_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        home = std::make_unique<TEST_HOME>();
        init_current_skin();
        database = std::make_unique<DATABASE>("Small.lg");
        // The leagues below are stored in the world and point back to it, so it has to exist
        // before the first add_league().
        database->world = std::make_unique<WORLD>(database.get());
        database->world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2026), CALENDAR_DAY(15));
        major = add_league(1, 0, LEAGUE_LEVEL_MAJOR, "ML");
        minor = add_league(2, 1, LEAGUE_LEVEL_TRIPLE_A, "IL");
        hawks = add_team("Hawks", "HAW", 1, 1);
        owls = add_team("Owls", "OWL", 2, 2);
        rivals = add_team("Rivals", "RIV", 1, 1);
        owls->parent_team_id = hawks->team_id;
        hawks->affiliate_team_ids[0] = owls->team_id;
        app_state.database = database.get();
        auto manager = std::make_unique<HUMAN_MANAGER>();
        manager->team_id = hawks->team_id;
        HUMAN_MANAGER *held = manager.get();
        database->add_human_manager(std::move(manager));
        database->world->current_manager_id = held->player_id;
    }
    // Takes things down in the reverse order of use: panels while the database and skin they were
    // built on still stand, then the global pointer, then the database. The base class goes last
    // because root, which the loop needs, comes from it.
    void TearDown() override
    {
        for (SMALL_PLAYER_LIST_PANEL *made : panels)
            root->remove_child(made, true, false);
        app_state.database = nullptr;
        database.reset();
        free_current_skin();
        home.reset();
        WIDGET_TEST::TearDown();
    }

    LEAGUE *add_league(int32_t id, int32_t parent, uint8_t level, const char *abbr)
    {
        auto league = std::make_unique<LEAGUE>();
        league->league_id = id;
        league->parent_league_id = parent;
        league->league_level = level;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->abbr = abbr;
        league->world = database->world.get();
        LEAGUE *held = league.get();
        database->world->leagues.add(std::move(league));
        return held;
    }
    TEAM *add_team(const char *name, const char *abbr, int32_t league_id, int32_t level)
    {
        auto team = std::make_unique<TEAM>(name, abbr, "Club");
        team->league_id = league_id;
        team->level = level;
        TEAM *held = team.get();
        database->add_team(std::move(team));
        return held;
    }
    // Fills the first slot holding 0 and leaves a full list unchanged. Nothing is taken off other
    // lists, so a player put on a disabled list remains on the roster too.
    static void put(int32_t (&list)[TEAM_ROSTER_SLOTS], int32_t id)
    {
        for (int32_t &slot : list)
            if (slot == 0) {
                slot = id;
                return;
            }
    }
    // Seen by a pass's evaluator, whose roster routines then left the value
    // given.
    static void judged(PLAYER *player, int value)
    {
        // The evaluator runs first because it writes values of its own; the wanted value then
        // replaces its result. What remains is a player who counts as judged and has exactly the
        // value the test asks for.
        compute_player_values_seen_by(0, player);
        player->gm_values.overall_value = static_cast<int16_t>(value);
    }
    // Adds a player to a team's roster and active roster. The default position is a fielder's; a
    // test that needs a pitcher passes 1.
    PLAYER *player(const char *first, const char *last, TEAM *team, uint8_t position = 2)
    {
        auto added = std::make_unique<PLAYER>();
        for (const char *text : {first, last}) {
            names.push_back(std::make_unique<PERSON_NAME>());
            names.back()->set_text(text);
        }
        // The loop has just pushed first and last name in that order, so they are the last two
        // entries.
        added->set_first_name_entry(names[names.size() - 2].get());
        added->set_last_name_entry(names.back().get());
        added->position = position;
        added->age = 27;
        PLAYER *held = added.get();
        database->add_player(std::move(added));
        // A team without a parent is its own organisation: a Hawks player gets the Hawks' id
        // twice, an Owls player the Owls' id and the Hawks' as organisation.
        const int32_t organisation = team->parent_team_id ? team->parent_team_id : team->team_id;
        held->set_team(team->team_id, organisation, team->league_id);
        put(team->roster.edit(), held->player_id);
        put(team->active_roster, held->player_id);
        return held;
    }
    // Each panel made here shares the fixture's state record, so a test sets state.kind before the
    // call and can read back what the panel changed. The panel is noted in panels for TearDown()
    // to remove.
    SMALL_PLAYER_LIST_PANEL *panel(TEAM *team, bool selectable = false, int32_t scout = -1)
    {
        auto *made = new SMALL_PLAYER_LIST_PANEL(0, 0, 599, 399, team, scout, &state, selectable);
        root->add_child(made, true);
        panels.push_back(made);
        return made;
    }
    // Reads the rows from the popup behind the list box. A null box or a box without a popup gives
    // an empty list, and a row without a button is left out.
    static std::vector<ITEM> items(const WM_LIST_BOX *box)
    {
        std::vector<ITEM> found;
        const WM_FLOATING_MENU *popup = box ? box->get_popup() : nullptr;
        for (int i = 0; popup && i < popup->get_row_count(); ++i)
            if (const WM_BUTTON *item = popup->get_item(i))
                found.push_back({item->get_caption(), item->extra});
        return found;
    }
    static std::vector<intptr_t> values(const WM_LIST_BOX *box)
    {
        std::vector<intptr_t> found;
        for (const ITEM &item : items(box))
            found.push_back(item.value);
        return found;
    }
    // Takes the column first and the row second, the other way round from get_cell_object().
    // "(none)" means there is no cell at all, "?" a cell that is neither a button nor a script.
    static std::string text_at(const SMALL_PLAYER_LIST_PANEL *made, int column, int row)
    {
        const WM_SCREEN_OBJECT *cell = made->grid ? made->grid->get_cell_object(row, column) : nullptr;
        if (const auto *button = dynamic_cast<const WM_BUTTON *>(cell))
            return button->get_caption();
        if (const auto *script = dynamic_cast<const WM_SCRIPT *>(cell))
            return script->get_text();
        return cell ? "?" : "(none)";
    }
    // The check box is not the cell itself but the first child of the cell in column 0. The result
    // is null when the cell is absent, has no child or holds something else there.
    static WM_CHECK_BOX *box_at(const SMALL_PLAYER_LIST_PANEL *made, int row)
    {
        const WM_SCREEN_OBJECT *cell = made->grid->get_cell_object(row, 0);
        LLIST_NODE *node = cell ? cell->child_list().first : nullptr;
        return node ? dynamic_cast<WM_CHECK_BOX *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)))
                    : nullptr;
    }
    // Stands in for the user: the box changes its state first and the panel's handler is called
    // after that, so the handler meets the box as it looks after a click. The panel travels as a
    // number in the second argument.
    static void click(SMALL_PLAYER_LIST_PANEL *made, WM_CHECK_BOX *box, intptr_t extra)
    {
        box->set_checked(!box->is_checked());
        SMALL_PLAYER_LIST_PANEL::handle_callback(box, reinterpret_cast<intptr_t>(made), extra);
    }

    std::unique_ptr<TEST_HOME> home;
    std::unique_ptr<DATABASE> database;
    std::vector<std::unique_ptr<PERSON_NAME>> names;
    std::vector<SMALL_PLAYER_LIST_PANEL *> panels;
    // GoogleTest builds a new fixture for every test, so each one starts with a fresh record.
    SMALL_PLAYER_LIST_STATE state;
    LEAGUE *major = nullptr, *minor = nullptr;
    TEAM *hawks = nullptr, *owls = nullptr, *rivals = nullptr;
};

TEST_F(SmallPlayerListTest, OffersTheListsOfItsTeamWithTheirCounts)
{
    player("Alan", "Abbott", hawks);
    player("Bob", "Baker", hawks);
    // With this period at 0 the menu has no entry for it, as the expected rows below show.
    major->rules_dfa_period_length = 0;

    SMALL_PLAYER_LIST_PANEL *top = panel(hawks);
    EXPECT_EQ(state.kind, SMALL_LIST_ACTIVE_ROSTER);   // a fresh record shows the active roster
    EXPECT_EQ(top->list_menu->get_selected_value(), SMALL_LIST_ACTIVE_ROSTER);
    // Separators are real rows with a blank caption and the value 0. The affiliate's count of 0/25
    // and the 40-man count of 0/40 show that players just added are on the Hawks' active roster
    // only.
    EXPECT_EQ(items(top->list_menu),
              (std::vector<ITEM>{{"Hawks Active Roster (2/25 Players)", 1},
                                 {"Hawks 40-Man Roster (0/40 Players)", 2},
                                 {"Disabled List", 3},
                                 {" ", 0},
                                 {"Owls Club (IL, Triple A, 0/25 Players)", 12},
                                 {" ", 0},
                                 {"Waivers", 5},
                                 {" ", 0},
                                 {"Players on the Trading Block", 7},
                                 {"Untouchable Players", 8}}));
    EXPECT_EQ(top->players.count(), 2);

    // One change to the top league's rules, with the caption the first row must then have and
    // whether the waiver list is still offered.
    struct CASE {
        const char *name;
        void (*change)(LEAGUE *);
        std::string active;
        bool waivers;
    };
    const CASE cases[] = {
        {"no active limit", [](LEAGUE *l) { l->rules_active_roster_limit = 0; }, "Hawks Active Roster", true},
        {"no waiver period", [](LEAGUE *l) { l->rules_waiver_period_length = 0; },
         "Hawks Active Roster (2/25 Players)", false},
        {"expanded rosters", [](LEAGUE *l) { l->rosters_expanded = 1; }, "Hawks Active Roster (2/40 Players)", true},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // Copies only the LEAGUE_RULES part of the league, as the league as a whole holds more
        // than its rules. rosters_expanded is kept on its own beside it, and both are put back
        // after each case so that the changes do not add up.
        const LEAGUE_RULES saved = *major;
        const uint8_t expanded = major->rosters_expanded;
        major->postseason_roster_rules = 0;
        c.change(major);
        // A new panel is made for every case, since the captions and the choice of rows are worked
        // out when the menu is built.
        SMALL_PLAYER_LIST_PANEL *made = panel(hawks);
        const std::vector<ITEM> offered = items(made->list_menu);
        ASSERT_FALSE(offered.empty());
        EXPECT_EQ(offered[0].caption, c.active);
        // Searching by kind and not by position keeps this check valid when other rows come or go.
        const std::vector<intptr_t> kinds = values(made->list_menu);
        EXPECT_EQ(std::find(kinds.begin(), kinds.end(), SMALL_LIST_WAIVERS) != kinds.end(), c.waivers);
        static_cast<LEAGUE_RULES &>(*major) = saved;
        major->rosters_expanded = expanded;
    }

    // An affiliate offers its active roster and the disabled list only.
    SMALL_PLAYER_LIST_STATE farm_state;
    auto *farm = new SMALL_PLAYER_LIST_PANEL(0, 0, 599, 399, owls, -1, &farm_state, false);
    root->add_child(farm, true);
    panels.push_back(farm);
    EXPECT_EQ(values(farm->list_menu), (std::vector<intptr_t>{1, 3}));
}

TEST_F(SmallPlayerListTest, ASeparatorKeepsTheListAndBuildsNothing)
{
    player("Alan", "Abbott", hawks);
    SMALL_PLAYER_LIST_PANEL *made = panel(hawks);
    // The first grid is marked: a grid built after it is not, even one that
    // the allocator puts where the first was.
    constexpr intptr_t FIRST_GRID = 0x5eed;
    made->grid->user_data = FIRST_GRID;
    // Selecting the row only moves the menu; the handler called next is what decides. It must
    // refuse the separator, leave the state alone and set the menu back to the list that is
    // showing.
    made->list_menu->select_item_by_value(SMALL_LIST_SEPARATOR, true);
    SMALL_PLAYER_LIST_PANEL::handle_callback(made->list_menu, reinterpret_cast<intptr_t>(made), SMALL_LIST_KIND_BOX);
    EXPECT_EQ(state.kind, SMALL_LIST_ACTIVE_ROSTER);
    EXPECT_EQ(made->list_menu->get_selected_value(), SMALL_LIST_ACTIVE_ROSTER);
    EXPECT_EQ(made->rebuild_requested, 0);
    // monitor() is where a requested rebuild takes place. None was requested, so the marked grid
    // must still be there afterwards.
    made->monitor();
    ASSERT_NE(made->grid, nullptr);
    EXPECT_EQ(made->grid->user_data, FIRST_GRID);

    // The counterpart with a real list: the handler stores the new kind at once, but the grid is
    // replaced only by the monitor() call that follows.
    made->list_menu->select_item_by_value(SMALL_LIST_DISABLED_LIST, true);
    SMALL_PLAYER_LIST_PANEL::handle_callback(made->list_menu, reinterpret_cast<intptr_t>(made), SMALL_LIST_KIND_BOX);
    EXPECT_EQ(state.kind, SMALL_LIST_DISABLED_LIST);
    made->monitor();
    ASSERT_NE(made->grid, nullptr);
    EXPECT_NE(made->grid->user_data, FIRST_GRID);
}

TEST_F(SmallPlayerListTest, DisabledListsOfTheOrganisationAreParted)
{
    PLAYER *own = player("Carl", "Cole", hawks);
    PLAYER *farmhand = player("Dan", "Drew", owls);
    // Each player goes on the disabled list of his own team, because the panel gathers the
    // organisation's list from both.
    for (auto [team, hurt] : {std::pair{owls, farmhand}, std::pair{hawks, own}})
        put(team->disabled_list, hurt->player_id);
    // The three fields lead to the texts checked below: 12 days left on the list with the 60-day
    // flag reads "12 day(s) (60)", and the career-ending injury reads "Career Over" whatever the
    // days say.
    own->injury_dl_left = 12;
    own->is_on_dl60 = 1;
    farmhand->injury_career_ending = 1;
    state.kind = SMALL_LIST_DISABLED_LIST;
    SMALL_PLAYER_LIST_PANEL *made = panel(hawks);
    EXPECT_EQ(text_at(made, 1, 0), "Player");
    EXPECT_EQ(text_at(made, 1, 1), "Carl Cole");
    EXPECT_EQ(text_at(made, 2, 1), "12 day(s) (60)");
    // No injury days were set for him, so this column says "None" although he still has time left
    // on the list.
    EXPECT_EQ(text_at(made, 3, 1), "None");
    EXPECT_EQ(text_at(made, 1, 2), " ");   // the empty row before the affiliates'
    // Players of an affiliate are shown with a shortened first name, their team and its level,
    // while the team's own players above have their full names.
    EXPECT_EQ(text_at(made, 1, 3), "D.Drew (OWL, AAA)");
    EXPECT_EQ(text_at(made, 3, 3), "Career Over");
    // The arguments are row 0 and column 4: the title row ends with column 3, so this list has
    // four columns.
    EXPECT_EQ(made->grid->get_cell_object(0, 4), nullptr);
}

TEST_F(SmallPlayerListTest, WaiverStatesAndPitchersWithoutSaves)
{
    PLAYER *cleared = player("Ed", "Eaton", hawks);
    PLAYER *claimed = player("Fred", "Ford", hawks);
    // The flag alone puts a player on this list. Eaton's days stay at 0, which reads as cleared;
    // Ford has 3 left and so shows his countdown along with the other two facts.
    for (PLAYER *on : {cleared, claimed})
        on->is_on_waivers = 1;
    claimed->days_on_waivers_left = 3;
    claimed->pull_back_on_claim() = 1;
    claimed->claimed_team_id = rivals->team_id;
    state.kind = SMALL_LIST_WAIVERS;
    SMALL_PLAYER_LIST_PANEL *made = panel(hawks);
    EXPECT_EQ(text_at(made, 2, 1), "CLEARED Waivers");
    EXPECT_EQ(text_at(made, 2, 2), "3 Days left, pull back if claimed, Claimed by RIV");

    // Position 1 makes him a pitcher, and he has no statistics at all, so the line below shows
    // what is printed for empty numbers.
    PLAYER *pitcher = player("Gus", "Gray", hawks, 1);
    state.kind = SMALL_LIST_ACTIVE_ROSTER;
    state.show_statistics = 1;
    made = panel(hawks);
    int row = 1;
    // Compares only the start of the caption, as marks may follow the name. The limit ends the
    // search at row 5 if he is not found; the ERA check below then fails on an empty cell's
    // "(none)".
    while (text_at(made, 1, row).rfind(pitcher->get_full_name().c_str(), 0) != 0 && row < 5)
        ++row;
    const std::string line = text_at(made, 3, row);
    // Saves are left out when there are none, while the earned run average is printed even for a
    // pitcher without an inning.
    EXPECT_EQ(line.find(" SV"), std::string::npos) << line;
    EXPECT_NE(line.find(" ERA, "), std::string::npos) << line;

    // The agency's view while scouting is on hides the two abilities.
    state.show_statistics = 0;
    // The scout id of -1 stands for no scout of one's own. The switch is turned on before the new
    // panel is built, since the cells get their text at that point.
    database->world->use_scouts = 1;
    made = panel(hawks, false, -1);
    EXPECT_EQ(text_at(made, 6, 1), "-");
    EXPECT_EQ(text_at(made, 7, 1), "-");
}

TEST_F(SmallPlayerListTest, BoxesAddAndRemoveShortlistPlayers)
{
    PLAYER *first = player("Hal", "Hart", hawks);
    PLAYER *second = player("Ivan", "Ives", hawks);
    PLAYER *elsewhere = player("Jim", "Judd", rivals);
    SMALL_PLAYER_LIST_PANEL *made = panel(hawks, true);
    WM_CHECK_BOX *row_box = box_at(made, 1);
    ASSERT_NE(row_box, nullptr);
    // The extra value carries the player: the base number for row boxes plus his id. The handler
    // therefore needs no row number, and sorting the list cannot mix players up.
    click(made, row_box, SMALL_LIST_ROW_BOX + first->player_id);
    EXPECT_TRUE(database->is_on_shortlist(first));
    // A row box already shows its new state after the click, so no rebuild is asked for. The title
    // box below differs, because it changes every row.
    EXPECT_EQ(made->rebuild_requested, 0);
    click(made, row_box, SMALL_LIST_ROW_BOX + first->player_id);
    EXPECT_FALSE(database->is_on_shortlist(first));
    // A player that is gone changes nothing.
    click(made, row_box, SMALL_LIST_ROW_BOX + 99999);

    // Judd plays for the rivals and is not in this list, but he is on the shortlist before the
    // title box is used. The last check depends on him.
    database->add_to_shortlist(elsewhere);
    WM_CHECK_BOX *title_box = box_at(made, 0);
    ASSERT_NE(title_box, nullptr);
    click(made, title_box, SMALL_LIST_TITLE_BOX);
    EXPECT_TRUE(database->is_on_shortlist(first));
    EXPECT_TRUE(database->is_on_shortlist(second));
    EXPECT_EQ(made->rebuild_requested, 1);
    // The rebuild replaces the grid together with its boxes, so row_box and title_box are not used
    // after this line; the boxes are fetched again with box_at().
    made->monitor();
    EXPECT_TRUE(box_at(made, 0)->is_checked());
    EXPECT_TRUE(box_at(made, 1)->is_checked());
    click(made, box_at(made, 0), SMALL_LIST_TITLE_BOX);
    // Clearing the title box empties the shortlist beyond the players listed, which is why Judd
    // from the other team must be gone as well.
    for (PLAYER *gone : {first, second, elsewhere})
        EXPECT_FALSE(database->is_on_shortlist(gone));
}

TEST_F(SmallPlayerListTest, TheScrollRowOutlivesThePanel)
{
    // Thirty rows are more than a panel 400 pixels high can show, so the grid has to scroll.
    for (int i = 0; i < 30; ++i)
        player("K", ("Player" + std::to_string(i)).c_str(), hawks);
    SMALL_PLAYER_LIST_PANEL *made = panel(hawks);
    ASSERT_TRUE(made->grid->is_scrollable());
    EXPECT_EQ(made->grid->top_offset(), 0);   // a fresh record shows the first rows
    // The scroll parameter runs against the offset: the full range stands for the top, so range -
    // 40 is an offset of 40 from the top.
    made->grid->set_parameter(made->grid->scroll_range() - 40);
    // Removing the panel is what writes its scroll position to the shared state. It is also
    // dropped from panels here, or TearDown() would remove it a second time.
    root->remove_child(made, true, false);
    panels.pop_back();
    EXPECT_EQ(state.scroll_row, 40);
    made = panel(hawks);
    EXPECT_EQ(made->grid->top_offset(), 40);
}

}  // namespace

namespace {

TEST_F(SmallPlayerListTest, RosterNamesCarryTheirMarksAndOneIconEach)
{
    // Marks follow the name on roster and organisation lists, upper-cased
    // with it for the manager's own shortlist; the disabled list has none.
    PLAYER *marked = player("Alan", "Abbott", hawks);
    // Three signs are told apart below: * for this flag, ! for must_be_active, and # for a player
    // without this flag while the league has the Rule 5 draft. Abbott has both flags and so shows
    // "*!", Baker only the second and shows "#!".
    marked->is_on_secondary = 1;
    marked->must_be_active = 1;
    PLAYER *listed = player("Bob", "Baker", hawks);
    listed->must_be_active = 1;
    // Being on the manager's shortlist changes the case of the whole name but not the signs after
    // it.
    database->get_human_manager(database->world->current_manager_id)->add_to_shortlist(listed->player_id);
    PLAYER *plain = player("Carl", "Cole", hawks);
    state.kind = SMALL_LIST_ACTIVE_ROSTER;
    SMALL_PLAYER_LIST_PANEL *roster = panel(hawks);
    EXPECT_EQ(text_at(roster, 1, 1), "Alan Abbott *!");   // a 40-man player is no Rule 5 pick
    EXPECT_EQ(text_at(roster, 1, 2), "BOB BAKER #!");
    EXPECT_EQ(text_at(roster, 1, 3), "Carl Cole #");
    // Without the draft the # goes away. A new panel is built to see it, as the caption is made
    // with the grid.
    major->rules_rule_5 = 0;
    EXPECT_EQ(text_at(panel(hawks), 1, 3), "Carl Cole");
    // Abbott keeps both flags and is still shown without signs, so it is the kind of list that
    // decides and not the player.
    put(hawks->disabled_list, marked->player_id);
    state.kind = SMALL_LIST_DISABLED_LIST;
    EXPECT_EQ(text_at(panel(hawks), 1, 1), "Alan Abbott");

    // One icon a row: the lock of the manager's own minor leaguer first,
    // then the rehab mark, then the level hint on his affiliates.
    major->allow_ghost_players = 1;
    for (int16_t &grade : major->value_grade_table)
        grade = 100;
    // A team below the Owls is needed for a hint to go down; as the lowest affiliate the Owls
    // could send nobody further.
    LEAGUE *double_a = add_league(3, 1, LEAGUE_LEVEL_DOUBLE_A, "EL");
    TEAM *larks = add_team("Larks", "LAR", double_a->league_id, 3);
    larks->parent_team_id = hawks->team_id;
    hawks->affiliate_team_ids[1] = larks->team_id;
    struct CASE {
        const char *name;
        bool locked, rival_organisation;
        int rehab, value;
        const char *mark;
    };
    // The first case meets all the conditions at once and must show the lock, which proves the
    // order of precedence. In the second the lock belongs to another organisation and does not
    // count, and a value of 60 fits his level, so nothing is left to show.
    const CASE cases[] = {
        {"locked, in rehab, fit for the majors", true, false, 5, 95, "LOCK"},
        {"locked by another organisation", true, true, 0, 60, nullptr},
        {"in rehab", false, false, 5, 0, "PLAYER_STATUS_INJURED"},
        {"fit for the majors", false, false, 0, 95, nullptr},   // one level up needs a good season
        {"fit for the lowest level", false, false, 0, 0, "MINORS_DOWN"},
        {"fit where he is", false, false, 0, 60, nullptr},
    };
    state.kind = SMALL_LIST_FIRST_AFFILIATE;
    // One panel serves all the cases, though the players are added after it was built:
    // row_mark_name() works from the player handed to it and the kind of list, not from the rows
    // of the grid.
    SMALL_PLAYER_LIST_PANEL *farm = panel(hawks);
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER *minor_leaguer = player("Dan", "Drew", owls);
        minor_leaguer->strategy_lock_to_team = c.locked ? 1 : 0;
        if (c.rival_organisation)
            minor_leaguer->set_team(owls->team_id, rivals->team_id, owls->league_id);
        minor_leaguer->rehab_days = static_cast<int16_t>(c.rehab);
        // The level hint looks only at players who have been judged, so the value is set through
        // judged() and not directly.
        judged(minor_leaguer, c.value);
        const char *mark = farm->row_mark_name(minor_leaguer);
        // A null result becomes "(none)" on both sides, which makes a failure message easy to
        // read.
        EXPECT_STREQ(mark ? mark : "(none)", c.mark ? c.mark : "(none)");
    }
    // The top team's own list shows no level hints.
    state.kind = SMALL_LIST_ACTIVE_ROSTER;
    EXPECT_EQ(panel(hawks)->row_mark_name(plain), nullptr);
}

}  // namespace

namespace {

TEST_F(SmallPlayerListTest, LevelHintsSpareTheLowestAffiliate)
{
    // The fitting level from the top league's yardstick of 100: a value of
    // 95 fits level 1, a value of 0 the lowest level.
    major->allow_ghost_players = 1;
    for (int16_t &grade : major->value_grade_table)
        grade = 100;
    LEAGUE *double_a = add_league(3, 1, LEAGUE_LEVEL_DOUBLE_A, "EL");
    TEAM *larks = add_team("Larks", "LAR", double_a->league_id, 3);
    larks->parent_team_id = hawks->team_id;
    hawks->affiliate_team_ids[1] = larks->team_id;
    // The two cases for the Larks depend on this, so the test stops here if the teams were not
    // linked as intended.
    ASSERT_TRUE(larks->is_lowest_affiliate());

    // The hint is -1 for a move down, 0 for staying and 1 for a move up. judged is true unless a
    // case says otherwise.
    struct CASE {
        TEAM *team;
        int value, hint;
        bool judged = true;
    };
    // A value of 0 fits the lowest level, so an Owl should go down while a Lark is already there.
    // A value of 95 fits level 1, two levels above the Larks, and gives 1 without a good season;
    // from the Owls, one level below, it would take one.
    for (const CASE &c : {CASE{owls, 0, -1}, CASE{larks, 0, 0}, CASE{larks, 95, 1}, CASE{owls, 60, 0},
                          CASE{owls, 0, 0, false}}) {   // read from the save, not judged since
        SCOPED_TRACE(testing::Message() << c.team->abbr.c_str() << " value " << c.value << " judged " << c.judged);
        PLAYER *listed = player("Max", "Moss", c.team);
        // The other branch writes the same number without running the evaluator. The last case has
        // the value 0 that gave -1 in the first, but must give no hint, so the difference lies in
        // the judging alone.
        if (c.judged)
            judged(listed, c.value);
        else
            listed->gm_values.overall_value = static_cast<int16_t>(c.value);
        EXPECT_EQ(suggest_roster_level_change(listed), c.hint);
    }
    // No player means no hint, so callers may pass null.
    EXPECT_EQ(suggest_roster_level_change(nullptr), 0);
}

}  // namespace
