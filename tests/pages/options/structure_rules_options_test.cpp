// structure_rules_options_test.cpp - the league options page's overview,
// names and rules views of a running game: what opening a tab corrects,
// what each row's change does to the league, its teams and its calendar,
// and which rows a league of each kind gets.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "league_options_fixture.h"
#include "model/leagues/season_events.h"
#include "model/world/city.h"
#include "model/world/league_event.h"
#include "model/world/nation.h"
#include "pages/options/structure_rules_options.h"
#include "setup/new_game/new_game_options.h"
#include "ui/game/panel_frame.h"
#include "ui/game/date_selector.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/calendar_date.h"

namespace {

// Drives the league options page the way a user would and then reads the league, its teams and the
// world's calendar. A test opens a tab, finds a row's widget by its id in the shown grids, sets a
// value and sends the change to the page. Opening a tab corrects the record and builds the rows
// from it, so tests that write to the league directly open the tab again before they look. Event
// counts matter as much as dates, because a repeated change must replace a calendar entry and not
// add a second one.
CALENDAR_DATE day(int year, int month, int date)
{
    CALENDAR_DATE made;
    made.set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(year), CALENDAR_DAY(date));
    return made;
}

class StructureRulesOptionsTest : public LeagueOptionsPageTest {
protected:
    // Turns each grid row into one string with " | " between the cells. A missing cell adds
    // nothing, while a cell without text still adds its separator, so a label beside such a cell
    // ends in " | ".
    std::vector<std::string> rows()
    {
        std::vector<std::string> lines;
        for (const WM_GRID *grid : shown_grids())
            for (int row = 0; row < grid->get_row_count(); ++row) {
                std::string line;
                for (int column = 0; column < grid->get_row_cell_count(row); ++column)
                    if (const WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column))
                        line += (column ? " | " : "") + shown_text(*cell);
                lines.push_back(line);
            }
        return lines;
    }
    // Compares only the beginning of a row, so "Active Roster Size" finds "Active Roster Size | No
    // Limit" whatever value is set.
    bool shows(const std::string &start)
    {
        for (const std::string &line : rows())
            if (line.rfind(start, 0) == 0)
                return true;
        return false;
    }
    // Lists carry their id in list_extra, check boxes and text edits in extra. Other cells are
    // passed over, so a label whose extra happens to equal the id is not returned. Null means that
    // no such row is on show, which several tests rely on.
    WM_SCREEN_OBJECT *widget(int32_t id)
    {
        for (const WM_GRID *grid : shown_grids())
            for (int row = 0; row < grid->get_row_count(); ++row)
                for (int column = 0; column < grid->get_row_cell_count(row); ++column) {
                    WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column);
                    if (auto *list = dynamic_cast<WM_LIST_BOX *>(cell); list && list->list_extra == id)
                        return cell;
                    if (dynamic_cast<WM_CHECK_BOX *>(cell) || dynamic_cast<WM_TEXT_EDIT *>(cell))
                        if (cell->extra == id)
                            return cell;
                }
        return nullptr;
    }
    // Null if the row is missing and also if the id belongs to a check box or a text edit.
    WM_LIST_BOX *list(int32_t id) { return dynamic_cast<WM_LIST_BOX *>(widget(id)); }
    // The row's list set to value, then its change as the list reports it.
    void choose(int32_t id, int32_t value)
    {
        WM_LIST_BOX *shown = list(id);
        ASSERT_NE(shown, nullptr) << id;
        ASSERT_TRUE(shown->select_item_by_value(value, true)) << id << " " << value;
        fire(shown, id);
    }
    // Sends the change even when the box already has that state, which lets a test enable the same
    // rule twice in a row.
    void tick(int32_t id, bool on)
    {
        auto *box = dynamic_cast<WM_CHECK_BOX *>(widget(id));
        ASSERT_NE(box, nullptr) << id;
        box->set_checked(on);
        fire(box, id);
    }
    // Sends the text from a temporary edit under the row's id, so the row's own widget is neither
    // looked up nor changed.
    void type(int32_t id, const char *text)
    {
        WM_TEXT_EDIT edit(0, nullptr, nullptr, 0, 0, 100, 50, text, 0);
        fire(&edit, id);
    }
    // The slot names the date row: 0 is the trading deadline, 1 the roster expansion, 2 the
    // amateur draft. The selector is there only while its row is shown.
    void pick_date(int slot, const CALENDAR_DATE &date)
    {
        DATE_SELECTOR *selector = page()->date_selectors[slot];
        ASSERT_NE(selector, nullptr) << slot;
        selector->set_date(date);
        act(page()->handle(selector, SETUP_DATE_COMMAND, slot));
    }
    // A league id of 0 stands for the major league. Events marked deleted can still sit in the
    // world's list and are left out. The pointers lead into that list, so ask again after each
    // change and do not keep them.
    std::vector<const LEAGUE_EVENT *> events(int32_t type_of, int32_t league_id = 0)
    {
        std::vector<const LEAGUE_EVENT *> found;
        for (int32_t i = 0; i < world().league_events.count(); ++i) {
            const LEAGUE_EVENT *event = world().league_events.get(i);
            if (event && !event->deleted && event->type == type_of
                && event->league_id == (league_id ? league_id : major_id))
                found.push_back(event);
        }
        return found;
    }
    // A running total of the message boxes so far; tests take it before an action and compare
    // afterwards.
    size_t boxes_seen() const { return headless->message_boxes().size(); }
};

// ---- Roster rules.

TEST_F(StructureRulesOptionsTest, OpeningTheRulesTabCorrectsTheRecordByChildLeagues)
{
    // The fields after minor are what opening the tab must leave behind. Both passes start from
    // the same non-zero record: without a child league the five limits drop to 0, with one they
    // stay.
    struct CASE {
        bool minor;
        uint16_t secondary, rule_5, options, waiver, dfa;
        bool reserve_row, no_limit_offered;
    };
    // The pass without a child league has to come first, because the league added in the second
    // pass stays in the world.
    for (const CASE &each : {CASE{false, 0, 0, 0, 0, 0, true, true}, CASE{true, 40, 1, 1, 3, 10, false, false}}) {
        SCOPED_TRACE(each.minor);
        if (each.minor)
            add_league(major_id, 2);
        LEAGUE &l = *major();
        l.rules_secondary_roster_limit = 40;
        l.rules_rule_5 = 1;
        l.rules_minor_league_options = 1;
        l.rules_waiver_period_length = 3;
        l.rules_dfa_period_length = 10;
        // Added by hand so that opening the tab has an entry to remove in the first pass and one
        // to keep in the second.
        world().add_league_event(l.rule_5_draft_date, LE_RULE5_DRAFT, major_id, "Rule 5 Draft");
        open(major_id, 3);
        EXPECT_EQ(l.rules_secondary_roster_limit, each.secondary);
        EXPECT_EQ(l.rules_rule_5, each.rule_5);
        EXPECT_EQ(l.rules_minor_league_options, each.options);
        EXPECT_EQ(l.rules_waiver_period_length, each.waiver);
        EXPECT_EQ(l.rules_dfa_period_length, each.dfa);
        EXPECT_EQ(events(LE_RULE5_DRAFT).size(), each.minor ? 1u : 0u);
        EXPECT_EQ(shows("Reserve Roster Size"), each.reserve_row);
        // select_item_by_value reports whether the list holds the value, so this asks if 0, "No
        // Limit", is on offer.
        EXPECT_EQ(list(1000)->select_item_by_value(0, true), each.no_limit_offered);
        EXPECT_EQ(shows("Waiver Period Length"), each.minor);
        EXPECT_EQ(shows("Rule 5 Draft"), each.minor);
        ASSERT_NE(list(1004), nullptr);
        EXPECT_EQ(list(1004)->is_enabled(), each.minor);
        // Keeps an entry left by one pass out of the next pass's count.
        world().delete_league_events(major_id, LE_RULE5_DRAFT);
    }
}

TEST_F(StructureRulesOptionsTest, RosterSizesCascadeAndFollowTheActiveLimit)
{
    LEAGUE &l = *major();
    // The expanded limit is raised to the active one and listed from it.
    l.rules_active_roster_limit = 30;
    l.rules_expanded_roster_limit = 25;
    open(major_id, 3);
    EXPECT_EQ(l.rules_expanded_roster_limit, 30);
    // The 1 is for the entry outside the run of sizes. The 41 sizes start at the raised limit of
    // 30, so 29 is not found.
    EXPECT_EQ(list(1002)->item_count(), 1 + 41);
    EXPECT_FALSE(list(1002)->select_item_by_value(29, true));
    // The foreigner list runs to the active limit less one, at least to 25.
    struct FOREIGN {
        int active, last;
    };
    // An active limit of 50 ends the list at 49 and gives 3 + 49 - 1 = 51 items. A limit of 15
    // would end it at 14, so the floor of 25 applies and gives 27.
    for (const FOREIGN &each : {FOREIGN{50, 49}, FOREIGN{15, 25}}) {
        l.rules_active_roster_limit = static_cast<uint16_t>(each.active);
        open(major_id, 3);
        EXPECT_EQ(list(1005)->item_count(), 3 + each.last - 1) << each.active;
        EXPECT_TRUE(list(1005)->select_item_by_value(each.last, true));
    }
    // No foreigners: the share of foreigners made goes too; the basis stays.
    l.foreigner_percentage = 30;
    // The percentage was set to 30 just before, so the 0 below comes from this change.
    choose(1005, -1);
    EXPECT_EQ(l.rules_foreigner_limit, -1);
    EXPECT_EQ(l.foreigner_percentage, 0);
    EXPECT_TRUE(shows("Base Limit on"));
    EXPECT_FALSE(shows("Foreign Pitcher Limit"));
    // "No Limit" hides every row from the expanded roster to Rule 5.
    choose(1000, 0);
    EXPECT_EQ(l.rules_active_roster_limit, 0);
    EXPECT_EQ(l.rules_dfa_period_length, 1);
    EXPECT_EQ(l.rules_expanded_roster_limit, 0);
    EXPECT_FALSE(shows("Expanded Roster Size"));
    EXPECT_FALSE(shows("Min. Days of Service"));
    EXPECT_TRUE(shows("Disabled List Length"));
}

// The options page's cascade of a disabled 40-man roster leaves the DFA
// period, and one enabled again gets a period its list holds, whatever the
// league held before (the new-game page's cascade leaves one day).
TEST_F(StructureRulesOptionsTest, TheSecondaryRosterOffAndOnLeavesAPeriodTheListHolds)
{
    add_league(major_id, 2);
    LEAGUE &l = *major();
    // 12 is a period the list holds and has to survive; 1 and 0 are not and must be replaced.
    for (const uint16_t before : {uint16_t(12), uint16_t(1), uint16_t(0)}) {
        SCOPED_TRACE(before);
        l.rules_secondary_roster_limit = 40;
        l.rules_waiver_period_length = 3;
        l.rules_minor_league_options = 1;
        l.rules_dfa_period_length = before;
        open(major_id, 3);
        // Switching the roster off clears the waiver period and the options and hides the DFA row,
        // but the stored DFA period keeps its old value.
        choose(1004, 0);
        EXPECT_EQ(l.rules_waiver_period_length, 0);
        EXPECT_EQ(l.rules_minor_league_options, 0);
        EXPECT_EQ(l.rules_dfa_period_length, before);
        EXPECT_FALSE(shows("DFA Period Length"));
        choose(1004, 40);
        // From 2 days upward the old period stays, below that it becomes 10: 12 stays 12, while 1
        // and 0 both turn into 10.
        const uint16_t kept = before >= 2 ? before : 10;
        EXPECT_EQ(l.rules_dfa_period_length, kept);
        // The record and the row are both checked, as a list without the stored value could not
        // show it as selected.
        ASSERT_NE(list(1015), nullptr);
        EXPECT_EQ(list(1015)->get_selected_value(), kept);
    }
}

TEST_F(StructureRulesOptionsTest, RosterExpansionAndRule5KeepOneCalendarEntry)
{
    add_league(major_id, 2);
    LEAGUE &l = *major();
    open(major_id, 3);
    // Two sizes in a row: the second choice must leave the one entry made by the first, not add
    // another.
    choose(1002, 45);
    choose(1002, 50);
    ASSERT_EQ(events(LE_ROSTER_EXPANSION).size(), 1u);
    EXPECT_EQ(std::string(events(LE_ROSTER_EXPANSION)[0]->name.c_str()), "ALP Roster Expansion");
    pick_date(1, day(world().current_date.year, 8, 20));
    ASSERT_EQ(events(LE_ROSTER_EXPANSION).size(), 1u);
    // The entry is compared with the league's own date and not with the picked one, so calendar
    // and record must agree.
    EXPECT_TRUE(events(LE_ROSTER_EXPANSION)[0]->start_date.same_day(l.roster_expand_date));
    // Size 0 ends the expansion, and with it go the calendar entry and the postseason roster
    // rules.
    choose(1002, 0);
    EXPECT_TRUE(events(LE_ROSTER_EXPANSION).empty());
    EXPECT_EQ(l.postseason_roster_rules, 0);

    // Rule 5: greyed in season, and enabling it in the preseason moves its
    // date into this year with one event.
    l.league_state = LEAGUE_STATE_REGULAR_SEASON;
    open(major_id, 3);
    // The greying is decided when the tab is built, hence the new open() after each change of the
    // league's state.
    EXPECT_FALSE(dynamic_cast<WM_CHECK_BOX *>(widget(1023))->box_button()->is_enabled());
    l.league_state = LEAGUE_STATE_PRESEASON;
    open(major_id, 3);
    ASSERT_TRUE(dynamic_cast<WM_CHECK_BOX *>(widget(1023))->box_button()->is_enabled());
    // Three years back, so that the check of the year below can pass only if enabling the rule
    // moves the date.
    l.rule_5_draft_date = day(world().current_date.year - 3, 12, 1);
    tick(1023, false);
    // Enabled twice on purpose; the second time must not add another draft to the calendar.
    tick(1023, true);
    tick(1023, true);
    EXPECT_EQ(l.rule_5_draft_date.year, world().current_date.year);
    ASSERT_EQ(events(LE_RULE5_DRAFT).size(), 1u);
    EXPECT_STREQ(events(LE_RULE5_DRAFT)[0]->name.c_str(), "Rule 5 Draft");
}

TEST_F(StructureRulesOptionsTest, TheFedLeagueListOffersOnlyOtherIndependentLeagues)
{
    // One league of each refused kind: a child of this league, a feeder of it and, in the loop
    // below, the league itself. The league added with parent 0 is the one that may be offered.
    const int32_t minor_id = add_league(major_id, 2);
    const int32_t feeder_id = add_league(major_id, 9);
    league(feeder_id)->feeder_for_league_id = static_cast<int16_t>(major_id);
    const int32_t other_id = add_league(0, 1);
    league(other_id)->name.set("Gamma League");
    open(major_id, 3);
    WM_LIST_BOX *fed = list(2325);
    ASSERT_NE(fed, nullptr);
    EXPECT_EQ(fed->item_count(), 2);   // "None" and Gamma League
    EXPECT_TRUE(fed->select_item_by_value(other_id, true));
    for (const int32_t refused : {major_id, minor_id, feeder_id})
        EXPECT_FALSE(fed->select_item_by_value(refused, true)) << refused;
    choose(2325, other_id);
    EXPECT_EQ(major()->fed_league_id, other_id);
}

// ---- Trade and amateur draft rules.

TEST_F(StructureRulesOptionsTest, TheDraftDateStaysInMarchOrLater)
{
    // The day is kept and only the month moves: 29 February becomes 29 March and 31 January
    // becomes 31 March. 2028 is a leap year, so 29 February exists. 1 March is already allowed and
    // passes without a message.
    struct CASE {
        CALENDAR_DATE picked;
        int month, date;
        bool told;
    };
    open(major_id, 3);
    for (const CASE &each : {CASE{day(2028, 2, 29), 3, 29, true}, CASE{day(2028, 1, 31), 3, 31, true},
                             CASE{day(2028, 2, 14), 3, 14, true}, CASE{day(2028, 3, 1), 3, 1, false}}) {
        SCOPED_TRACE(each.picked.day);
        const size_t before = boxes_seen();
        pick_date(2, each.picked);
        // The notice may arrive as a message box or as a dialog; either counts as told.
        const bool told = boxes_seen() > before || top_dialog() != nullptr;
        close_dialogs();
        EXPECT_EQ(major()->draft_date.month, each.month);
        EXPECT_EQ(major()->draft_date.day, each.date);
        EXPECT_EQ(told, each.told);
        ASSERT_EQ(events(LE_FIRST_YEAR_DRAFT).size(), 1u);
        EXPECT_STREQ(events(LE_FIRST_YEAR_DRAFT)[0]->name.c_str(), "ALP First Year Player Draft");
        open(major_id, 3);
    }
}

TEST_F(StructureRulesOptionsTest, ThePoolIsPublishedBeforeTheDraftButNotInThePast)
{
    LEAGUE &l = *major();
    l.draft_pool_reveal_days = 10;
    l.rules_amateur_draft = 0;
    open(major_id, 3);
    // Enabling the draft publishes the pool 30 days before it, not the 10 set above. For a draft
    // 20 days ahead that would be 10 days ago, so the pool comes out on draft day, 0 days before.
    // A draft 40 days ahead leaves room, and the pool comes out 10 days from today.
    struct CASE {
        int days_ahead, published_before;
    };
    for (const CASE &each : {CASE{20, 0}, CASE{40, 30}}) {
        l.draft_date = world().current_date;
        l.draft_date.add_days(each.days_ahead);
        // Switched off first so that the old entries are gone and both events are made anew from
        // the date just set.
        tick(1009, false);
        tick(1009, true);
        ASSERT_EQ(events(LE_DRAFT_POOL_PUBLISHED).size(), 1u);
        EXPECT_EQ(l.draft_date.days_between(events(LE_DRAFT_POOL_PUBLISHED)[0]->start_date), each.published_before)
            << each.days_ahead;
        ASSERT_EQ(events(LE_FIRST_YEAR_DRAFT).size(), 1u);
        EXPECT_EQ(std::string(events(LE_FIRST_YEAR_DRAFT)[0]->name.c_str()),
                  std::to_string(l.season_year) + " ALP First Year Player Draft");
    }
    // The reveal row uses the setting, whatever today is.
    choose(1013, 15);
    ASSERT_EQ(events(LE_DRAFT_POOL_PUBLISHED).size(), 1u);
    EXPECT_EQ(l.draft_date.days_between(events(LE_DRAFT_POOL_PUBLISHED)[0]->start_date), 15);
    EXPECT_STREQ(events(LE_DRAFT_POOL_PUBLISHED)[0]->name.c_str(), "ALP First Year Player Draft Pool Is Published");
    tick(1009, false);
    EXPECT_TRUE(events(LE_DRAFT_POOL_PUBLISHED).empty());
    EXPECT_TRUE(events(LE_FIRST_YEAR_DRAFT).empty());
    EXPECT_FALSE(shows("Amateur Draft Date"));
}

TEST_F(StructureRulesOptionsTest, TradingKeepsOneDeadlineAndItsPassedFlag)
{
    LEAGUE &l = *major();
    open(major_id, 3);
    // Off and on twice: each switching on must find no older deadline left, or the count would
    // reach two.
    tick(1020, false);
    EXPECT_FALSE(shows("Trading Deadline Date"));
    tick(1020, true);
    tick(1020, false);
    tick(1020, true);
    ASSERT_EQ(events(LE_TRADING_DEADLINE).size(), 1u);
    EXPECT_STREQ(events(LE_TRADING_DEADLINE)[0]->name.c_str(), "Trading Deadline");
    // The flag is set to 1 before each pick, so the date 10 days ahead shows it being cleared and
    // the one 10 days ago shows it being set.
    struct CASE {
        int days_ahead;
        uint8_t passed;
    };
    for (const CASE &each : {CASE{10, 0}, CASE{-10, 1}}) {
        l.trading_deadline = 1;
        CALENDAR_DATE picked = world().current_date;
        picked.add_days(each.days_ahead);
        pick_date(0, picked);
        EXPECT_EQ(l.trading_deadline, each.passed) << each.days_ahead;
        ASSERT_EQ(events(LE_TRADING_DEADLINE).size(), 1u);
        EXPECT_TRUE(events(LE_TRADING_DEADLINE)[0]->start_date.same_day(picked));
    }
    // Without the draft no pick can be traded.
    l.rules_draft_pick_trading = 1;
    // The record is changed behind the page's back, so it is the opening of the tab that drops the
    // trading of picks.
    l.rules_amateur_draft = 0;
    open(major_id, 3);
    EXPECT_EQ(l.rules_draft_pick_trading, 0);
}

TEST_F(StructureRulesOptionsTest, ThePoolSizeWarningFollowsTheAffiliates)
{
    struct CASE {
        int rounds;
        bool warned;
    };
    open(major_id, 3);
    // Without affiliates 5 rounds are suggested: 4 brings the warning, 5 does not.
    for (const CASE &each : {CASE{4, true}, CASE{5, false}}) {
        const size_t before = boxes_seen();
        choose(1012, each.rounds);
        EXPECT_EQ(boxes_seen() > before, each.warned) << each.rounds;
        if (each.warned) {
            EXPECT_NE(box_text().find("The suggested number of rounds is 5!"), std::string::npos) << box_text();
        }
        close_dialogs();
    }
    // Six affiliates to a team call for 30 rounds.
    for (uint8_t level = 2; level <= 7; ++level)
        add_league(major_id, level);
    // Levels 2 to 7 add six child leagues, which raises the suggestion from 5 to 30.
    EXPECT_EQ(suggested_draft_pool_rounds(*database, *major()), 30);
}

TEST_F(StructureRulesOptionsTest, DraftRowsFollowTheLeaguesKindAndRule5WarnsOnlineOnly)
{
    struct CASE {
        uint8_t historical;
        uint16_t free_agency_years;
        bool predefined_row, cba_group;
    };
    // The ordinary league shows the agreement's group and no predefined draft row. The historical
    // one, with 0 years to free agency, shows the reverse.
    for (const CASE &each : {CASE{0, 6, false, true}, CASE{1, 0, true, false}}) {
        major()->historical_league = each.historical;
        major()->rules_fa_minimum_years = each.free_agency_years;
        open(major_id, 3);
        EXPECT_EQ(widget(3077) != nullptr, each.predefined_row);
        EXPECT_EQ(shows("2012 COLLECTIVE BARGAINING AGREEMENT RULES"), each.cba_group);
    }
    LEAGUE &l = *major();
    l.rules_rule_5 = 1;
    l.draft_pool_reveal_days = 30;
    // With 30 reveal days the pool comes out on 2 May, so a Rule 5 draft on 20 May falls between
    // the pool and the draft on 1 June. That is an overlap, and it is told only when the league is
    // online.
    l.draft_date = day(2030, 6, 1);
    l.rule_5_draft_date = day(2030, 5, 20);
    for (const uint8_t online : {0, 1}) {
        world().online_league = online;
        EXPECT_EQ(warn_rule_5_overlap(l, world()), online == 1);
        close_dialogs();
    }
    // 20 April lies before the pool is published on 2 May, so there is no overlap even though the
    // league is still online.
    l.rule_5_draft_date = day(2030, 4, 20);
    EXPECT_FALSE(warn_rule_5_overlap(l, world()));
    world().online_league = 0;
}

// ---- Placement, names and affiliations.

TEST_F(StructureRulesOptionsTest, PlacementRowsAndTheParentLeague)
{
    const int32_t minor_id = add_league(major_id, 2);
    const int32_t feeder_id = add_league(major_id, 9);
    league(feeder_id)->feeder_for_league_id = static_cast<int16_t>(major_id);
    const int32_t other_id = add_league(0, 1);
    // A feeder gets a plain row that names the league it feeds, and no parent list.
    open(feeder_id, 1);
    EXPECT_TRUE(shows("Feeding League | Alpha League"));
    EXPECT_EQ(list(1053), nullptr);
    EXPECT_TRUE(shows("LEAGUE STRUCTURE SETUP"));
    EXPECT_TRUE(shows("Number of Teams in Division 1 | 4"));
    EXPECT_EQ(world().nations_sorted_by_id, 0);

    open(minor_id, 1);
    WM_LIST_BOX *parents = list(1053);
    ASSERT_NE(parents, nullptr);
    EXPECT_EQ(parents->item_count(), 3);   // "Not affiliated", Alpha and the other top league
    EXPECT_TRUE(parents->select_item_by_value(other_id, true));
    EXPECT_FALSE(parents->select_item_by_value(feeder_id, true));
    EXPECT_FALSE(parents->select_item_by_value(minor_id, true));
    // Another parent league keeps the teams' parents; none frees both sides.
    const std::vector<TEAM *> teams = teams_of(*league(minor_id));
    ASSERT_FALSE(teams.empty());
    // Fetched while the link still exists; once it is cut, the team's own parent id is 0 and no
    // longer leads here.
    TEAM *parent = database->get_team(teams[0]->parent_team_id);
    ASSERT_NE(parent, nullptr);
    choose(1053, other_id);
    EXPECT_EQ(teams[0]->parent_team_id, parent->team_id);
    // 0 is "Not affiliated". A link is stored twice, as the parent id in the team and as a slot in
    // the parent team, and both have to be cleared.
    choose(1053, 0);
    for (const TEAM *team : teams)
        EXPECT_EQ(team->parent_team_id, 0);
    for (const int32_t slot : parent->affiliate_team_ids)
        EXPECT_NE(slot, teams[0]->team_id);

    // The level reaches the teams; nation and region rebuild the page.
    open(minor_id, 1);
    choose(25, 4);
    EXPECT_EQ(league(minor_id)->league_level, 4);
    for (const TEAM *team : teams_of(*league(minor_id)))
        EXPECT_EQ(team->level, 4);
    WM_LIST_BOX *nations = list(26);
    ASSERT_TRUE(nations->select_index(2, true));
    // Called directly so that the returned 5 can be checked. The code is not handed on to act(),
    // and the list is still read on the next line.
    EXPECT_EQ(GAME_SETUP_PAGE::handle_callback(nations, reinterpret_cast<intptr_t>(page()), 26), 5);
    EXPECT_EQ(league(minor_id)->nation_id, static_cast<int32_t>(nations->get_selected_value()));
}

TEST_F(StructureRulesOptionsTest, NationListsShowTheFlagOfANationThatHasOne)
{
    // One nation's flag gone: its item alone shows none.
    NATION *bare = world().get_nation(major()->nation_id);
    ASSERT_NE(bare, nullptr);
    // An image of 0 by 0 has no pixels. It is emptied before the tab is opened, because the list
    // takes its icons when it is built.
    bare->flag_image.create(0, 0);
    open(major_id, 2);
    WM_LIST_BOX *nations = list(26);
    ASSERT_NE(nations, nullptr);
    ASSERT_NE(nations->get_popup(), nullptr);
    int with_flag = 0;
    for (int i = 0; i < nations->item_count(); ++i) {
        const WM_BUTTON *item = nations->get_popup()->get_item(i);
        ASSERT_NE(item, nullptr);
        // A menu item's extra holds the nation's id, which leads back from the item to its record.
        const NATION *nation = world().get_nation(static_cast<int32_t>(item->extra));
        ASSERT_NE(nation, nullptr);
        EXPECT_EQ(item->icon.has_pixels(), nation->flag_image.has_pixels()) << item->get_caption();
        with_flag += item->icon.has_pixels();
    }
    // Without this the loop would also pass in a world where no nation has a flag.
    EXPECT_GT(with_flag, 0);
}

TEST_F(StructureRulesOptionsTest, NamesReachAllStarTeamsAffiliationsAndCities)
{
    LEAGUE &l = *major();
    const std::vector<TEAM *> majors = teams_of(l);
    ASSERT_GE(majors.size(), 2u);
    // An all-star team takes its sub league's name and abbreviation.
    TEAM *all_star = majors[1];
    // An ordinary team is made the first sub league's all-star team just by its id; its name and
    // abbreviation are then seen to follow.
    l.allstar_team_id0 = all_star->team_id;
    open(major_id, 2);
    EXPECT_TRUE(shows("BASIC LEAGUE SETTINGS"));
    const std::vector<std::string> shown = rows();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Team Name | Team Nickname | Abbr. | Nation"), shown.end());
    // 201 and 401 are the first sub league's name and abbreviation, while 200 below is the
    // league's own name, which also changes the frame's title.
    type(201, "Eastern Loop");
    type(401, "EL");
    EXPECT_STREQ(l.get_sub_league(0)->name.c_str(), "Eastern Loop");
    EXPECT_STREQ(all_star->name.c_str(), "Eastern Loop");
    EXPECT_STREQ(all_star->abbr.c_str(), "EL");
    type(200, "Omega League");
    EXPECT_STREQ(page()->frame->get_title(), "SELECTED LEAGUE: OMEGA LEAGUE");

    // A team's city follows its name in its nation.
    TEAM *team = majors[0];
    const int32_t nation = team->nation_id;
    // A team's name row has the id 10000 plus the team's id, so team 7 would be 10007. The text
    // matches no city, which leaves the city id at 0.
    type(10000 + team->team_id, "Nowhere At All");
    EXPECT_EQ(team->city_id, 0);
    ASSERT_GT(world().cities.count(), 0);
    const CITY *city = nullptr;
    // Takes the first city in the team's nation and skips empty entries and cities without a
    // nation. The search ends as soon as one is found.
    for (int32_t i = 0; i < world().cities.count() && !city; ++i)
        if (const CITY *each = world().cities.get(i); each && each->nation && each->nation->id == nation)
            city = each;
    ASSERT_NE(city, nullptr);
    type(10000 + team->team_id, city->name.c_str());
    EXPECT_EQ(team->city_id, city->id);
    // A nation where the name is no city leaves the team without one.
    const int32_t other_nation = world().pick_random_nation(nation, false);
    // A list with a single entry plays the team's nation cell; the page gets it under command
    // 50000 with the team's id beside it.
    WM_LIST_BOX nation_list(nullptr, nullptr, nullptr, 0, 0, 1, 1, nullptr, 0, 0);
    nation_list.append_item("X", other_nation);
    nation_list.select_item_by_value(other_nation, true);
    act(page()->handle(&nation_list, 50000, team->team_id));
    EXPECT_EQ(team->nation_id, other_nation);
    // The lookup supplies the expected id, so the check holds whether or not the other nation has
    // a city of that name.
    EXPECT_EQ(team->city_id, world().get_city_id_by_name(city->name.c_str(), other_nation));

    // A minor league's teams: five columns, its parent's teams offered.
    const int32_t minor_id = add_league(major_id, 2);
    const std::vector<TEAM *> minors = teams_of(*league(minor_id));
    open(minor_id, 2);
    EXPECT_TRUE(shows("Team Name | Team Nickname | Abbr. | Nation | Affiliation"));
    WM_LIST_BOX *affiliation = list(40000 + minors[0]->team_id);
    ASSERT_NE(affiliation, nullptr);
    // One entry for each major league team and one for no affiliation, whose value is 0.
    EXPECT_EQ(affiliation->item_count(), 1 + static_cast<int>(majors.size()));
    TEAM *old_parent = database->get_team(minors[0]->parent_team_id);
    ASSERT_NE(old_parent, nullptr);
    // Takes whichever of the first two major league teams is not the present parent, so that the
    // choice is a real change. The size check at the top makes sure there are two.
    TEAM *new_parent = old_parent == majors[0] ? majors[1] : majors[0];
    choose(40000 + minors[0]->team_id, new_parent->team_id);
    EXPECT_EQ(minors[0]->parent_team_id, new_parent->team_id);
    // Looks at the parent's side of the link; the team's own parent id is checked separately, and
    // the two must agree after each change.
    auto holds = [](const TEAM &holder, int32_t id) {
        for (const int32_t slot : holder.affiliate_team_ids)
            if (slot == id)
                return true;
        return false;
    };
    EXPECT_TRUE(holds(*new_parent, minors[0]->team_id));
    EXPECT_FALSE(holds(*old_parent, minors[0]->team_id));
    choose(40000 + minors[0]->team_id, 0);
    EXPECT_EQ(minors[0]->parent_team_id, 0);
    EXPECT_FALSE(holds(*new_parent, minors[0]->team_id));
}

TEST_F(StructureRulesOptionsTest, AMinorLeagueGetsItsOwnRulesBlock)
{
    const int32_t minor_id = add_league(major_id, 2);
    const int32_t feeder_id = add_league(major_id, 9);
    league(feeder_id)->feeder_for_league_id = static_cast<int16_t>(major_id);
    open(minor_id, 3);
    // The whole list is compared, so an added, missing or moved row fails here. The designated
    // hitter line ends in " | " because its second cell has no text.
    EXPECT_EQ(rows(), (std::vector<std::string>{
                          "DESIGNATED HITTER RULE", "Sub League 1 Designated Hitter Rule | ", "ROSTER RULES",
                          "Active Roster Size | No Limit",
                          "NOTE: Do not set the roster limit of the lowest minor league level below 35.",
                          "Disabled List Length | 7 Days", "Other Roster Rules from Parent League apply!"}));
    // Unlike the parent, which has child leagues here, the minor league may choose 0, "No Limit".
    EXPECT_TRUE(list(1000)->select_item_by_value(0, true));
    // A second sub league gets its own row.
    auto second = std::make_unique<SUB_LEAGUE>();
    second->name.set("Second");
    league(minor_id)->sub_leagues.add(std::move(second));
    open(minor_id, 3);
    // 1044 is the second sub league's row: it appears once that sub league exists, and the feeder
    // opened next does not have it.
    EXPECT_NE(widget(1044), nullptr);
    open(feeder_id, 3);
    EXPECT_TRUE(shows("Age Minimum (0 = None)"));
    EXPECT_TRUE(shows("Age Maximum (0 = None)"));
    EXPECT_EQ(widget(1044), nullptr);
}

}  // namespace
