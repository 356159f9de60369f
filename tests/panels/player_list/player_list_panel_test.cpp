// player_list_panel_test.cpp - what a player list panel builds for each
// list kind, how it remembers views, and its quick and table filters.
#include "player_list_fixture.h"

#include "tables/records/table_filter.h"
#include "tables/records/table_filter_condition.h"
#include "tables/records/table_view.h"
#include "ui/game/page_base.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/grid_values.h"

namespace {

// Names come out in stored order, so comparing the result with a list checks the order of the
// views as well as which ones exist.
std::vector<std::string> player_list_panel_saved_view_names(const TABLE *table)
{
    std::vector<std::string> names;
    for (int32_t i = 0; i < table->saved_views.count(); ++i)
        names.emplace_back(table->saved_views.get(i)->name);
    return names;
}

// Builds one enabled condition. The defaults suit a numeric test joined by "and": no second bound
// (-1), logical_or 0 and an empty text. Arguments are positional, so a text condition has to spell
// out the second value and logical_or before its text.
TABLE_FILTER_CONDITION condition(int16_t id, uint8_t type, double value, double second = -1,
                                 uint8_t logical_or = 0, const char *text = "")
{
    TABLE_FILTER_CONDITION made;
    made.id = id;
    made.type = type;
    made.value = value;
    made.secondary_value = second;
    made.enabled = 1;
    made.logical_or = logical_or;
    set_condition_text(text, &made);
    return made;
}

}   // namespace

// One panel per list kind, checked for its table key and its saved views. The order matters, since
// the team list is expected to find the views that the first panel stored when it closed.
TEST_F(PlayerListTest, EachKindMakesItsTableAndAddsItsViewsOnce)
{
    add_players(3);
    // Set before the panel is built because building it must clear the flag; starting from false
    // would prove nothing.
    keep_list_view = true;
    PLAYER_LIST_PANEL *all = panel(PLAYER_LIST_ALL_PLAYERS);
    EXPECT_FALSE(keep_list_view);
    ASSERT_NE(all->table, nullptr);
    EXPECT_STREQ(all->table->table_key, "all_players");
    EXPECT_EQ(all->table->saved_views.count(), 15);
    EXPECT_STREQ(all->table->current_view.name, "Default");
    EXPECT_EQ(all->table->row_height, PLAYER_LIST_ROW_HEIGHT);
    close(all);   // writes all_players_views

    PLAYER_LIST_PANEL *team = panel(PLAYER_LIST_TEAM_PLAYERS);
    EXPECT_STREQ(team->table->table_key, "team_players");
    // Still 15, not 30: finding stored views must keep the panel from adding its own set a second
    // time.
    EXPECT_EQ(team->table->saved_views.count(), 15) << "read from the shared file, none added";

    PLAYER_LIST_PANEL *retired = panel(PLAYER_LIST_RETIRED);
    EXPECT_EQ(player_list_panel_saved_view_names(retired->table),
              (std::vector<std::string>{"Batting Stats 1", "Batting Stats 2", "Pitching Stats 1",
                                        "Pitching Stats 2", "Fielding Stats"}));
    EXPECT_EQ(panel(PLAYER_LIST_DRAFT_POOL)->table->saved_views.count(), 9);
    EXPECT_EQ(panel(PLAYER_LIST_DRAFT_LIST)->table->saved_views.count(), 8);
    EXPECT_EQ(player_list_panel_saved_view_names(panel(PLAYER_LIST_MINOR_LEAGUES)->table),
              std::vector<std::string>{"Potential Ratings"});

    // Kind 0 matches no list. The panel object still comes back, but without a table, and the
    // error is reported once.
    PLAYER_LIST_PANEL *none = panel(0);
    EXPECT_EQ(none->table, nullptr);
    EXPECT_EQ(error_boxes()["PLAYER_LIST_PANEL::PLAYER_LIST_PANEL - invalid type"], 1);
}

// Two limits are at work: above 200 players a page selector appears if the user prefers them, and
// above 1,000 it appears whatever the preference.
TEST_F(PlayerListTest, ListsAboveTheLimitsGetAPageSelector)
{
    struct CASE {
        int players;
        uint8_t page_selectors;
        bool paged;
    };
    // The cases sit on both sides of each limit: 200 and 201 with the preference on, 1,000 and
    // 1,001 with it off. 1,000 with it on shows that the lower limit still holds there.
    for (const CASE &c : {CASE{200, 1, false}, CASE{201, 1, true}, CASE{1000, 0, false},
                          CASE{1000, 1, true}, CASE{1001, 0, true}}) {
        // The list is emptied first so that each case has exactly its own number of players rather
        // than a running total.
        players.clear_elements();
        add_players(c.players);
        app_state.local_user.use_page_selectors = c.page_selectors;
        PLAYER_LIST_PANEL *made = panel(PLAYER_LIST_SEARCH);
        EXPECT_EQ((made->table->table_flags & TABLE_FLAG_PAGE_SELECTOR) != 0, c.paged)
            << c.players << " players, preference " << int(c.page_selectors);
        // With the page selector bit masked out, the remaining flags must be the same for short
        // and long lists.
        EXPECT_EQ(made->table->table_flags & ~TABLE_FLAG_PAGE_SELECTOR, 0xA92u | 0x2000u);
        close(made);
    }
}

// Building a panel and refreshing its scouted ratings have separate limits, 5,000 and 2,000
// players. A list at the limit takes no progress steps. One player more gives a step for each full
// hundred: 5001 / 100 = 50 and 2001 / 100 = 20.
TEST_F(PlayerListTest, OnlyListsAboveFiveThousandRefreshUnderTheProgressDialog)
{
    add_players(5000);
    PLAYER_LIST_PANEL *small = panel(PLAYER_LIST_ALL_PLAYERS);
    EXPECT_EQ(small->progress_steps, 0);
    close(small);
    // Added to the 5,000 already in the list, which makes 5,001, the smallest list that takes the
    // steps.
    add_players(1);
    PLAYER_LIST_PANEL *large = panel(PLAYER_LIST_ALL_PLAYERS);
    EXPECT_EQ(large->progress_steps, 50);
    large->refresh_scouted_ratings();
    EXPECT_EQ(large->progress_steps, 50);
    close(large);
    players.clear_elements();
    add_players(2000);
    PLAYER_LIST_PANEL *scouted = panel(PLAYER_LIST_ALL_PLAYERS);
    scouted->refresh_scouted_ratings();
    EXPECT_EQ(scouted->progress_steps, 0);
    close(scouted);
    add_players(1);
    scouted = panel(PLAYER_LIST_ALL_PLAYERS);
    scouted->refresh_scouted_ratings();
    EXPECT_EQ(scouted->progress_steps, 20);
}

// The last argument of panel() picks a slot, and each slot remembers a view name of its own: slot
// 2 goes with view_names[1]. The name is rewritten when the panel closes, so every step here
// depends on the close before it.
TEST_F(PlayerListTest, StatSetSlotsOpenAndRememberTheirViews)
{
    add_players(2);
    PLAYER_LIST_PANEL *pitching = panel(PLAYER_LIST_TEAM_PLAYERS, 2);
    EXPECT_STREQ(pitching->table->current_view.name, "Pitching Stats 1");
    // While the panel is open the slot still holds its initial name, though the view on show is
    // "Pitching Stats 1". Closing replaces it with the name of the view shown.
    EXPECT_STREQ(player_list_settings.view_names[1].c_str(), "Pitching Stats Set 1");
    close(pitching);
    EXPECT_STREQ(player_list_settings.view_names[1].c_str(), "Pitching Stats 1");

    PLAYER_LIST_PANEL *batting = panel(PLAYER_LIST_TEAM_PLAYERS, 1);
    EXPECT_STREQ(batting->table->current_view.name, "Pitching Stats 1")
        << "the table's stored current view; no view is named Batting Stats Set 1";
    // The view is changed before the close, so that reopening slot 1 must bring back this view and
    // not the table's stored one.
    batting->table->set_view_by_name("Batting Stats 2");
    close(batting);
    PLAYER_LIST_PANEL *again = panel(PLAYER_LIST_TEAM_PLAYERS, 1);
    EXPECT_STREQ(again->table->current_view.name, "Batting Stats 2");
}

TEST(PlayerAge, WholeYearsToTheDay)
{
    CALENDAR_DATE birth, day;
    birth.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(1990), CALENDAR_DAY(15));
    struct CASE {
        int month, day, year, age;
    };
    // Born 15 June 1990: on 14 June 2026 the age is still 35, and on the 15th it is 36. A day
    // before the birth gives 0, not a negative age.
    for (const CASE &c : {CASE{6, 14, 2026, 35}, CASE{6, 15, 2026, 36}, CASE{1, 1, 1980, 0}}) {
        // set_date takes month, year, day, which is not the field order of CASE.
        day.set_date(CALENDAR_MONTH(c.month), CALENDAR_YEAR(c.year), CALENDAR_DAY(c.day));
        EXPECT_EQ(player_age_on(birth, day), c.age) << c.month << "/" << c.day;
    }
    // A birth date that was not set gives 0. Here day still holds the last case's 1 January 1980.
    EXPECT_EQ(player_age_on(CALENDAR_DATE(), day), 0);
}

// The world's date is one day short of the birthday, so the age must be 75; subtracting the years
// alone would give 76. Opening the list is enough to write the age into the player record.
TEST_F(PlayerListTest, RetiredPlayersShowTheirAgeOnTheWorldsDate)
{
    PLAYER &old = player("Old", "Timer", 3, 0);
    old.date_of_birth.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(1950), CALENDAR_DAY(15));
    database->world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2026), CALENDAR_DAY(14));
    close(panel(PLAYER_LIST_RETIRED));
    EXPECT_EQ(old.age, 75);
}

// Filter numbers mix positions and groups. 1 takes every pitcher whatever the role, 12 a single
// role, 19 roles 12 and 13, and 14 everyone but the pitchers. The position 10 player is listed
// under 0, 10 and 14 but not under 17 or 18.
TEST_F(PlayerListTest, PositionFiltersFollowPositionsAndRoles)
{
    player("A", "Pitcher", 1).role = 11;
    player("B", "Reliever", 1).role = 12;
    player("C", "Closer", 1).role = 13;
    player("D", "FirstBase", 3);
    player("E", "Hitter", 10);
    player("F", "Centre", 8);
    PLAYER_LIST_PANEL *made = panel(PLAYER_LIST_ALL_PLAYERS);
    struct CASE {
        int32_t filter;
        std::vector<std::string> listed;
    };
    // Without conditions the table filter lets everyone through, so the position filter alone
    // decides the rows.
    const TABLE_FILTER none;
    for (const CASE &c : {CASE{0, {"Pitcher", "Reliever", "Closer", "FirstBase", "Hitter", "Centre"}},
                          CASE{1, {"Pitcher", "Reliever", "Closer"}}, CASE{3, {"FirstBase"}},
                          CASE{10, {"Hitter"}}, CASE{14, {"FirstBase", "Hitter", "Centre"}},
                          CASE{17, {"FirstBase"}}, CASE{18, {"Centre"}},
                          CASE{19, {"Reliever", "Closer"}}, CASE{12, {"Reliever"}}}) {
        // filter_players takes the position filter from the shared settings, not from its
        // argument, so it must be set before the call.
        player_list_settings.position_filter = c.filter;
        made->filter_players(none);
        EXPECT_EQ(listed_names(), c.listed) << "position filter " << c.filter;
    }
}

// Two players are run through pairs of rating conditions and through text conditions. The first
// has contact 140 and power 100, the second 40 for both.
TEST_F(PlayerListTest, TableFilterConditions)
{
    PLAYER &both = player("A", "Winters");
    PLAYER &neither = player("B", "Banana");
    // Ratings after the panel's refresh of the scouted ratings.
    PLAYER_LIST_PANEL *made = panel(PLAYER_LIST_ALL_PLAYERS);
    both.batting_ratings.overall.contact = 140;
    both.batting_ratings.overall.power = 100;
    neither.batting_ratings.overall.contact = 40;
    neither.batting_ratings.overall.power = 40;
    // Conditions are compared with ratings on the display scale, so the raw 140 and 100 are
    // converted with the same scale before they serve as bounds.
    rating_scales.actual = RATING_SCALE::ONE_TO_HUNDRED;
    const int32_t high = UTILITY_FUNCTIONS::get_rating_value(RATING_SCALE::ONE_TO_HUNDRED, 140);
    const int32_t low = UTILITY_FUNCTIONS::get_rating_value(RATING_SCALE::ONE_TO_HUNDRED, 100);
    struct CASE {
        const char *what;
        std::vector<TABLE_FILTER_CONDITION> conditions;
        std::vector<std::string> listed;
    };
    // With high as the bound, Winters passes on contact and fails on power, so "and" lists nobody
    // and "or" lists him. The range runs from high down to low - 1, so its ends must be put in
    // order before the power rating can fall inside. "Banana" has "na" at index 2 and again at the
    // end, so stopping at the first match would wrongly reject it.
    const CASE cases[] = {
        {"contact and power at least the first's", {condition(101, 11, high), condition(103, 11, high)}, {}},
        {"contact or power", {condition(101, 11, high), condition(103, 11, high, -1, 1)}, {"Winters"}},
        {"between in either order", {condition(103, 3, high, low - 1)}, {"Winters"}},
        {"ends with", {condition(2, 9, 0, -1, 0, "ers")}, {"Winters"}},
        {"ends with, found earlier", {condition(2, 9, 0, -1, 0, "na")}, {"Banana"}},
        {"an empty text", {condition(2, 1, 0, -1, 0, "")}, {}},
    };
    for (const CASE &c : cases) {
        // A new filter for each case, as conditions add up within one.
        TABLE_FILTER filter;
        for (const TABLE_FILTER_CONDITION &each : c.conditions)
            filter.add_condition(each);
        made->filter_players(filter);
        EXPECT_EQ(listed_names(), c.listed) << c.what;
    }
    // The scale is shared by the whole program, so it is put back for later tests. The checks
    // above are EXPECTs, which do not end the test, so a failed case still reaches this line.
    rating_scales.actual = RATING_SCALE::ONE_TO_TWENTY;
}

// The condition asks for an overall rating equal to 0 while the player holds 70. With display
// setting 2 the rating counts as 0 and the player is listed; with setting 1 the 70 is compared and
// nobody is.
TEST_F(PlayerListTest, NoneDisplayedComparesTheOverallRatingAsZero)
{
    player("A", "Rated").display_overall_rating = 70;
    PLAYER_LIST_PANEL *made = panel(PLAYER_LIST_ALL_PLAYERS);
    made->table->current_view.name[0] = '\0';
    TABLE_FILTER filter;
    filter.add_condition(condition(29, 1, 0));
    // Set again once the panel exists, so the value is 70 whatever the panel's own refresh did to
    // it.
    for (PLAYER *each : {players.get_as<PLAYER>(0)})
        each->display_overall_rating = 70;
    database->world->overall_rating_display = 2;
    made->filter_players(filter);
    EXPECT_EQ(listed_names(), std::vector<std::string>{"Rated"});
    database->world->overall_rating_display = 1;
    made->filter_players(filter);
    EXPECT_TRUE(listed_names().empty());
}

// Thirty players meet the same faulty condition in each fill, yet the error may be shown once per
// fill, not once per player. A faulty condition also counts as false, so the list ends up empty.
TEST_F(PlayerListTest, AFaultyConditionShowsOneBoxPerFillAndDecidesFalse)
{
    add_players(30);
    PLAYER_LIST_PANEL *made = panel(PLAYER_LIST_ALL_PLAYERS);
    const std::string numeric = "PLAYER_LIST_PANEL::filter_players - unknown condition.get_type() for is_numeric";
    TABLE_FILTER wrong_operator;
    wrong_operator.add_condition(condition(7, 5, 20));   // "contains" on a number
    made->filter_players(wrong_operator);
    EXPECT_TRUE(listed_names().empty());
    EXPECT_EQ(error_boxes()[numeric], 1);
    made->filter_players(wrong_operator);
    // A second fill reports again, so whatever holds the box back within a fill has to be reset
    // when the next one starts.
    EXPECT_EQ(error_boxes()[numeric], 2);

    TABLE_FILTER unknown;
    unknown.add_condition(condition(999, 1, 0));
    made->filter_players(unknown);
    EXPECT_TRUE(listed_names().empty());
    // An unknown column brings two separate messages: the id is not known, and so it is neither
    // text nor number. Each is shown once for the fill.
    EXPECT_EQ(error_boxes()["PLAYER_LIST_PANEL::filter_players - unknown condition.get_id() 999"], 1);
    EXPECT_EQ(error_boxes()["PLAYER_LIST_PANEL::filter_players - is_string/is_numeric flags not set"], 1);
}
