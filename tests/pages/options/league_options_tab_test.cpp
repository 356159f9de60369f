// league_options_tab_test.cpp - the league "Options" tab of the league
// options page driven as its widgets report: the evolution boxes, the rows
// by league kind and phase, the corrections made while building, the
// spring training event, the season start check, the schedule file rows
// and the derived playoff rows; and the new-game page's order of groups.
#include "league_options_fixture.h"

#include <cstring>

#include "dialogs/league_setup/playoff_dialog.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/season_events.h"
#include "model/world/league_event.h"
#include "pages/options/league_options_tab.h"
#include "pages/options/option_grid.h"
#include "setup/new_game/new_game_options.h"
#include "ui/game/date_selector.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/calendar_date.h"

namespace {

// The helpers find widgets by their ids in the grids as they stand at the moment of the call, then
// run the widget's own callback and return what act makes of its result. A report may rebuild the
// tab, so the tests look a widget up again after an action instead of holding on to its pointer.
class LeagueOptionsTabTest : public LeagueOptionsPageTest {
protected:
    GAME_SETUP_PAGE *open_tab(int32_t id) { return open(id, OPTIONS_TAB_VIEW); }
    // Every cell's text and caption, rows past the view included.
    std::vector<WM_GRID *> grids() { return shown_grids(); }
    // Joins the cells grid by grid and row by row, one text per line, so a test can search for a
    // caption without knowing its row. The string is a snapshot: call it again after an action.
    std::string tree()
    {
        std::string lines;
        for (WM_GRID *grid : grids())
            for (int row = 0; row < grid->get_row_count(); ++row)
                for (int column = 0; column < 4; ++column)
                    if (const WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, column))
                        lines += shown_text(*cell) + "\n";
        return lines;
    }
    // The grid's widget of type T reporting as (user_data, extra); check
    // boxes of commands carry the command as their user data.
    template <class T>
    T *widget(intptr_t extra, intptr_t user_data = -1)
    {
        // The first match in grid, row and column order wins, and a cell of another widget type is
        // passed over by the cast. A negative user_data matches any command. Evolution needs the
        // command as well, because its main box and its first change box both report 0 as extra.
        for (WM_GRID *grid : grids())
            for (int row = 0; row < grid->get_row_count(); ++row)
                for (int column = 0; column < 4; ++column)
                    if (auto *found = dynamic_cast<T *>(grid->get_cell_object(row, column));
                        found && found->extra == extra && (user_data < 0 || found->user_data == user_data))
                        return found;
        return nullptr;
    }
    WM_CHECK_BOX *box(int32_t id) { return widget<WM_CHECK_BOX>(id); }
    // A drop-down is known by its list_extra, not by extra, and is looked for in column 1 only, so
    // widget cannot stand in for this.
    WM_LIST_BOX *list(int32_t id)
    {
        for (WM_GRID *grid : grids())
            for (int row = 0; row < grid->get_row_count(); ++row)
                if (auto *found = dynamic_cast<WM_LIST_BOX *>(grid->get_cell_object(row, 1));
                    found && found->list_extra == id)
                    return found;
        return nullptr;
    }
    // A choice as the user makes it: the list reports it.
    int choose(int32_t id, int32_t value)
    {
        // The row must be on show, as a missing list is not checked for here. Use list first where
        // the row itself is in doubt.
        WM_LIST_BOX *target = list(id);
        // The value is selected before the report because the callback receives only the list and
        // its two tags, not the value chosen.
        target->select_item_by_value(value, true);
        return act(target->list_callback(target, target->list_user_data, target->list_extra));
    }
    // As a click does: the content area is the current one while its
    // widgets report, so command boxes reach the page's handler.
    int report(WM_SCREEN_OBJECT *source)
    {
        manager->current_area = &manager->areas[AREA_CONTENT];
        return act(source->owner_callback(source, source->user_data, source->extra));
    }
    int toggle(WM_CHECK_BOX *target)
    {
        // The box is flipped first since its report carries no new state. Two toggles therefore
        // return the box to its old state, though not always the league's other settings.
        target->set_checked(!target->is_checked());
        return report(target);
    }
    int type(int32_t id, const char *text)
    {
        auto *edit = widget<WM_TEXT_EDIT>(id);
        // Replaces the whole text and reports once, so a handler sees the finished entry and no
        // half-typed ones.
        edit->set_text(text);
        return report(edit);
    }
    // Counts change boxes that are both shown and ticked. A result of 0 can mean that the boxes
    // are missing or that they are all unticked.
    int evolution_boxes()
    {
        int count = 0;
        // Each pass adds 0 or 1. The null test comes first in the condition, so a box that is not
        // shown is never asked for its state.
        for (int number = 0; number < EVOLUTION_CHANGE_BOXES; ++number)
            count += widget<WM_CHECK_BOX>(number, EVOLUTION_CHANGE_COMMAND) != nullptr
                     && widget<WM_CHECK_BOX>(number, EVOLUTION_CHANGE_COMMAND)->is_checked();
        return count;
    }
    // Counts live events of one type for the league in major_id at the time of the call. Deleted
    // entries stay in the list with a mark and empty slots can occur, so both are skipped.
    int32_t event_count(int32_t type)
    {
        int32_t count = 0;
        for (int32_t i = 0; i < world().league_events.count(); ++i)
            if (const LEAGUE_EVENT *event = world().league_events.get(i);
                event && !event->deleted && event->type == type && event->league_id == major_id)
                ++count;
        return count;
    }
};

TEST_F(LeagueOptionsTabTest, EvolutionTicksEveryChangeAndAgainAfterOneWasUnticked)
{
    major()->evolution_enabled = 0;
    // Both the switch and the flags start at zero, so the ticks counted later can only come from
    // the toggles below.
    std::fill(std::begin(major()->evolution_flags), std::end(major()->evolution_flags), 0);
    open_tab(major_id);
    EXPECT_EQ(evolution_boxes(), 0);
    toggle(widget<WM_CHECK_BOX>(0, EVOLUTION_COMMAND));
    EXPECT_EQ(major()->evolution_enabled, 1);
    EXPECT_EQ(evolution_boxes(), EVOLUTION_CHANGE_BOXES) << tree();
    // Unticking box 7 clears the flag at index 7: a box's number is its index in evolution_flags.
    toggle(widget<WM_CHECK_BOX>(7, EVOLUTION_CHANGE_COMMAND));
    EXPECT_EQ(major()->evolution_flags[7], 0);
    // Off keeps the flags; on again ticks all of them.
    toggle(widget<WM_CHECK_BOX>(0, EVOLUTION_COMMAND));
    EXPECT_EQ(evolution_boxes(), 0);
    EXPECT_EQ(major()->evolution_flags[7], 0);
    toggle(widget<WM_CHECK_BOX>(0, EVOLUTION_COMMAND));
    EXPECT_EQ(evolution_boxes(), EVOLUTION_CHANGE_BOXES);
    // The flag unticked by hand is 1 again, which shows that switching on overwrites earlier
    // choices instead of restoring them.
    EXPECT_EQ(major()->evolution_flags[7], 1);
}

TEST_F(LeagueOptionsTabTest, RowsFollowTheKindOfLeague)
{
    const int32_t minor_id = add_league(major_id, 3);
    const int32_t feeder_id = add_league(0, 1);
    // The feeder has no parent league; its tie to the major league is this field alone. The cast
    // is needed because the field is narrower than the id.
    league(feeder_id)->fed_league_id = static_cast<int16_t>(major_id);
    // The first three fields are written to the league before the tab opens; the five flags say
    // which rows must then exist.
    struct CASE {
        int32_t league;
        uint8_t historical;
        int16_t year;
        bool evolution, ghost, block, spring, progressing;
    };
    // The last two cases differ only in the year: a historical league has no evolution row in 2011
    // and has one in 2012. Being historical also brings the block row and removes the progressing
    // group, whatever the year.
    const CASE cases[] = {
        {major_id, 0, 2012, true, true, false, true, true},
        {minor_id, 0, 2012, false, false, false, false, true},
        {feeder_id, 0, 2012, false, true, false, true, true},
        {major_id, 1, 2011, false, true, true, true, false},
        {major_id, 1, 2012, true, true, true, true, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.league << " " << int(c.historical) << " " << c.year);
        // Both fields are set in each pass, so the major league's historical cases do not depend
        // on what an earlier case left behind.
        league(c.league)->historical_league = c.historical;
        league(c.league)->historical_year = c.year;
        open_tab(c.league);
        const std::string shown = tree();
        EXPECT_EQ(widget<WM_CHECK_BOX>(0, EVOLUTION_COMMAND) != nullptr, c.evolution);
        EXPECT_EQ(box(1050) != nullptr, c.ghost);
        EXPECT_EQ(box(1051) != nullptr, c.block);
        EXPECT_EQ(box(1047) != nullptr, c.spring);
        EXPECT_EQ(shown.find("PROGRESSING OPTIONS") != std::string::npos, c.progressing) << shown;
        // These two groups are expected for every kind of league in the table, so they have no
        // column there.
        EXPECT_NE(shown.find("HALL OF FAME REQUIREMENTS"), std::string::npos);
        EXPECT_NE(shown.find("PLAYOFF OPTIONS"), std::string::npos);
    }
}

TEST_F(LeagueOptionsTabTest, BuildingCorrectsFlagsTheRowsCannotShow)
{
    // No financials: no import row and its flag cleared.
    major()->rules_financials = 0;
    // The flag is set before the tab opens because it is the building of the rows that clears it.
    major()->import_financial_settings_yearly = 1;
    major()->rules_amateur_draft = 1;
    open_tab(major_id);
    EXPECT_EQ(box(3067), nullptr);
    EXPECT_EQ(major()->import_financial_settings_yearly, 0);
    ASSERT_NE(box(4112), nullptr);
    // A row can be withdrawn in two ways: the import row disappears without financials, while this
    // one stays visible but greyed as long as the amateur draft is on.
    EXPECT_FALSE(box(4112)->box_button()->is_enabled());
    major()->rules_financials = 1;
    major()->rules_amateur_draft = 0;
    open_tab(major_id);
    EXPECT_NE(box(3067), nullptr);
    EXPECT_TRUE(box(4112)->box_button()->is_enabled());
    // Ghost players in a historical league clear and grey the block.
    major()->historical_league = 1;
    major()->block_fictional_players = 1;
    open_tab(major_id);
    // Being historical does not disturb the block by itself; it stays ticked until ghost players
    // are allowed.
    EXPECT_TRUE(box(1051)->is_checked());
    toggle(box(1050));
    EXPECT_EQ(major()->allow_ghost_players, 1);
    EXPECT_EQ(major()->block_fictional_players, 0);
    // The assertion ends the test if the rebuild dropped the row, so the lines below never go
    // through a null pointer.
    ASSERT_NE(box(1051), nullptr);
    EXPECT_FALSE(box(1051)->box_button()->is_enabled());
    EXPECT_FALSE(box(1051)->is_checked());
}

TEST_F(LeagueOptionsTabTest, HallOfFameDecimalsKeepTheTypedValueAndShowTheirFormAfterARebuild)
{
    open_tab(major_id);
    EXPECT_STREQ(widget<WM_TEXT_EDIT>(2307)->get_text(), ".300");
    EXPECT_STREQ(widget<WM_TEXT_EDIT>(2311)->get_text(), "4.00");
    // Four decimals are typed on purpose, one more than the edit shows, so that rounding of the
    // stored value would be noticed.
    type(2307, "0.3126");
    type(2314, "19");
    EXPECT_DOUBLE_EQ(major()->hof_avg, 0.3126);
    EXPECT_EQ(major()->created_age_min, 19);
    EXPECT_NE(tree().find("(Please set both age values!"), std::string::npos);
    // A waiting period rebuilds; the edit then shows the stored average.
    ASSERT_NE(list(1062), nullptr);
    choose(1062, 3);
    EXPECT_EQ(major()->hof_waiting_years, 3);
    // 0.3126 is shown as .313, rounded to three places without the leading zero. The rebuild must
    // only format the value: reading the shown text back would store 0.313.
    EXPECT_STREQ(widget<WM_TEXT_EDIT>(2307)->get_text(), ".313");
    EXPECT_DOUBLE_EQ(major()->hof_avg, 0.3126);
}

TEST_F(LeagueOptionsTabTest, SpringTrainingAddsAndDeletesItsEvent)
{
    // The phase matters, as the spring training box is not offered during the regular season.
    major()->league_state = LEAGUE_STATE_PRESEASON;
    major()->rules_spring_training = 0;
    // Events left from the league's creation are removed first, so that the one found later is the
    // one the toggle adds.
    world().delete_league_events(major_id, LE_SPRING_TRAINING);
    open_tab(major_id);
    const int32_t before = event_count(LE_SPRING_TRAINING);
    toggle(box(1047));
    EXPECT_EQ(major()->rules_spring_training, 1);
    ASSERT_EQ(event_count(LE_SPRING_TRAINING), before + 1);
    CALENDAR_DATE expected = major()->start_date;
    // The event is counted back from opening day: a negative number of days moves the date earlier
    // by the lead time.
    expected.add_days(-SPRING_TRAINING_LEAD_DAYS);
    const LEAGUE_EVENT *event = world().find_league_event(major_id, LE_SPRING_TRAINING);
    ASSERT_NE(event, nullptr);
    EXPECT_TRUE(event->start_date.same_day(expected));
    EXPECT_STREQ(event->name.c_str(), "Spring Training begins");
    toggle(box(1047));
    // Unticking must leave no live event of this type, so the check is against 0 and not against
    // the earlier count.
    EXPECT_EQ(event_count(LE_SPRING_TRAINING), 0);
}

TEST_F(LeagueOptionsTabTest, SeasonStartRefusesTodayAndAForcedWeekdayMovesOpeningDay)
{
    major()->league_state = LEAGUE_STATE_PRESEASON;
    open_tab(major_id);
    // A copy, not a reference, so it still holds the old date if the handler changes the league.
    const CALENDAR_DATE stored = major()->preferred_start_date;
    DATE_SELECTOR *start = page()->date_selectors[static_cast<int>(NEW_GAME_DATE_SELECTOR::SEASON_START)];
    ASSERT_NE(start, nullptr);
    // Today is the boundary case: the date has to lie after the current one, so equal is already
    // refused.
    start->set_date(world().current_date);
    act(page()->handle(start, SETUP_DATE_COMMAND, 0));
    EXPECT_NE(box_text().find("Date must be in the future."), std::string::npos) << box_text();
    EXPECT_TRUE(major()->preferred_start_date.same_day(stored));
    // A refusal also puts the selector back, so the page does not go on showing a date the league
    // did not take.
    EXPECT_TRUE(start->get_date().same_day(stored));
    close_dialogs();
    // A Thursday ahead with Monday forced opens on the next Monday.
    CALENDAR_DATE thursday = world().current_date;
    thursday.add_days(40);
    // Weekdays count from 1 for Sunday, so 5 is Thursday and 2 is Monday. The loop adds at most
    // six days, which puts the date 40 to 46 days ahead.
    while (thursday.get_day_of_week() != 5)
        thursday.add_days(1);
    start = page()->date_selectors[static_cast<int>(NEW_GAME_DATE_SELECTOR::SEASON_START)];
    start->set_date(thursday);
    act(page()->handle(start, SETUP_DATE_COMMAND, 0));
    EXPECT_TRUE(major()->preferred_start_date.same_day(thursday));
    // The weekday is set before the box is toggled, because the move of opening day happens in the
    // toggle's report.
    major()->rules_schedule_preferred_start_day = 2;
    EXPECT_EQ(toggle(box(2009)), 5);
    EXPECT_EQ(major()->start_date.get_day_of_week(), 2);
    CALENDAR_DATE monday = thursday;
    // From Thursday the next Monday is four days on: 5 + 4 = 9, and 9 - 7 = 2. Opening day moves
    // forward to it, never back to the Monday before.
    monday.add_days(4);
    EXPECT_TRUE(major()->start_date.same_day(monday));
}

TEST_F(LeagueOptionsTabTest, AChosenAllStarDateMakesItsEventsAgain)
{
    // The all-star teams are the two sub leagues'.
    LEAGUE_STRUCTURE_COUNTS counts;
    counts.sub_league_count = 2;
    counts.team_count[0][0] = counts.team_count[1][0] = 4;
    // The new league's id replaces major_id, so that event_count and the event lookup below refer
    // to this league and not to the fixture's first one.
    major_id = create_fictional_league(database, counts, 0, 1, 0, nullptr);
    open_tab(major_id);
    const int slot = static_cast<int>(NEW_GAME_DATE_SELECTOR::ALL_STAR);
    // While the date is scheduled automatically there is no selector and its slot is null.
    // Unticking the box creates it.
    EXPECT_EQ(page()->date_selectors[slot], nullptr);
    toggle(box(2012));
    EXPECT_EQ(major()->auto_schedule_allstar, 0);
    DATE_SELECTOR *day = page()->date_selectors[slot];
    ASSERT_NE(day, nullptr);
    CALENDAR_DATE chosen = major()->start_date;
    chosen.add_days(100);
    day->set_date(chosen);
    act(page()->handle(day, SETUP_DATE_COMMAND, 0));
    EXPECT_TRUE(major()->allstar_date.same_day(chosen));
    const LEAGUE_EVENT *game = world().find_league_event(major_id, LE_ALLSTAR_GAME);
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->deleted);
    EXPECT_TRUE(game->start_date.same_day(chosen));
    // Exactly one live game must remain: an event made earlier has to be replaced, not joined by a
    // second one.
    EXPECT_EQ(event_count(LE_ALLSTAR_GAME), 1);
}

TEST_F(LeagueOptionsTabTest, TheRegularSeasonShowsThePhaseMessagesAndKeepsThePlayoffRows)
{
    // The phase is set before opening, since it decides which rows are built. Two groups give way
    // to a message, while the playoff box stays.
    major()->league_state = LEAGUE_STATE_REGULAR_SEASON;
    open_tab(major_id);
    const std::string shown = tree();
    EXPECT_NE(shown.find("The Spring Training Settings can only be changed in the Offseason or Preseason!"),
              std::string::npos);
    EXPECT_NE(shown.find("The Schedule can only be changed in the Offseason or Preseason!"), std::string::npos);
    EXPECT_EQ(box(2011), nullptr);
    EXPECT_EQ(box(1047), nullptr);
    EXPECT_NE(box(2313), nullptr);
}

TEST_F(LeagueOptionsTabTest, ScheduleFileRowsOpenOnlyAPlainNameOfTheSchedulesFolder)
{
    EXPECT_STREQ(safe_schedule_file_name("alpha_2012.lsdl"), "alpha_2012.lsdl");
    // Each name here breaks the rule in its own way: a step to the parent folder, either kind of
    // slash, the bare parent name and no name at all. The answer is an empty string, not null.
    for (const char *bad : {"../x", "a/b.lsdl", "a\\b", "..", ""})
        EXPECT_STREQ(safe_schedule_file_name(bad), "") << bad;
    // Counts the ">" buttons in column 2 afresh at each call, so it can be used again after every
    // reopening of the tab.
    auto buttons = [&] {
        int count = 0;
        for (WM_GRID *grid : grids())
            for (int row = 0; row < grid->get_row_count(); ++row)
                if (const WM_BUTTON *button = grid->get_cell_button(row, 2);
                    button && std::strcmp(button->get_caption(), ">") == 0)
                    ++count;
        return count;
    };
    open_tab(major_id);
    EXPECT_NE(tree().find("Schedule has been created automatically or has been edited"), std::string::npos);
    major()->schedule_file_1.set("alpha.lsdl");
    open_tab(major_id);
    EXPECT_NE(tree().find("Schedule loaded from file:"), std::string::npos);
    EXPECT_EQ(buttons(), 1);
    // The name is stored as given; it is the row that reacts, by offering no button.
    major()->schedule_file_1.set("../x");
    open_tab(major_id);
    EXPECT_EQ(buttons(), 0);
}

TEST_F(LeagueOptionsTabTest, PlayoffRowsFollowTheDerivedRounds)
{
    open_tab(major_id);
    // The rounds are derived again after the tab was built. The rows on show must match this
    // result, so building has to derive the same number itself.
    major()->setup_playoff_rounds();
    const std::string shown = tree();
    EXPECT_NE(shown.find("Number of Playoff Rounds"), std::string::npos) << shown;
    // Ids run from the first round: round 1 has edit 2200 and list 2100. With three rounds the
    // edits are 2200 to 2202, and 2203 is the first that must not exist.
    for (int round = 1; round <= major()->max_round; ++round) {
        EXPECT_NE(widget<WM_TEXT_EDIT>(2199 + round), nullptr) << round;
        EXPECT_NE(list(2099 + round), nullptr) << round;
    }
    EXPECT_EQ(widget<WM_TEXT_EDIT>(2200 + major()->max_round), nullptr);
    // A typed name survives a best-of rebuild.
    if (major()->max_round >= 1) {
        type(2200, "Finals");
        choose(2100, 9);
        // Rounds count from 1 in the ids but from 0 in best_of, so the list 2100 writes entry 0.
        EXPECT_EQ(major()->best_of[0], 9);
        EXPECT_STREQ(widget<WM_TEXT_EDIT>(2200)->get_text(), "Finals");
    }
    // Disabled playoffs hide every other row.
    toggle(box(2313));
    EXPECT_EQ(box(CUSTOMIZE_PLAYOFFS_ID), nullptr);
    EXPECT_EQ(list(2014), nullptr);
    EXPECT_EQ(tree().find("Number of Playoff Rounds"), std::string::npos);
}

}  // namespace

TEST_F(LeagueOptionsTabTest, PlayoffRowsOfEachStructure)
{
    struct CASE {
        int32_t sub_leagues, divisions;
        uint16_t mode;
        bool split_row;
        int mode_items;
        uint16_t wildcards, rounds;
    };
    // The round counts follow from the teams that qualify. Three division winners and one wildcard
    // make four per sub league: two rounds and a final, so 3. Two winners alone need one round and
    // the final, so 2; two wildcards more make it 3. A single division sends its winner and one
    // wildcard, which is 1 round.
    const CASE cases[] = {
        {2, 3, 0, false, 1, 1, 3},   // no winners-only mode: forced wildcards
        {2, 2, 0, true, 2, 0, 2},
        {2, 2, 1, true, 2, 2, 3},
        {1, 1, 0, true, 2, 1, 1},   // one division alone: wildcards forced
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.sub_leagues << "x" << c.divisions << " mode " << c.mode);
        LEAGUE_STRUCTURE_COUNTS counts;
        counts.sub_league_count = c.sub_leagues;
        for (int s = 0; s < c.sub_leagues; ++s) {
            counts.division_count[s] = c.divisions;
            for (int d = 0; d < c.divisions; ++d)
                counts.team_count[s][d] = 4;
        }
        const int32_t id = create_fictional_league(database, counts, 0, 1, 0, nullptr);
        // Only the mode is given; the wildcards and rounds checked below must come from opening
        // the tab.
        league(id)->play_off_mode = c.mode;
        league(id)->split_season = 0;
        open_tab(id);
        EXPECT_EQ(box(2007) != nullptr, c.split_row);
        ASSERT_NE(list(2014), nullptr);
        EXPECT_EQ(list(2014)->item_count(), c.mode_items);
        EXPECT_EQ(league(id)->num_wild_cards, c.wildcards);
        EXPECT_EQ(league(id)->max_round, c.rounds);
        EXPECT_NE(widget<WM_TEXT_EDIT>(2199 + c.rounds), nullptr);
        EXPECT_EQ(widget<WM_TEXT_EDIT>(2200 + c.rounds), nullptr);
    }
}

TEST_F(LeagueOptionsTabTest, SplitSeasonAndCustomPlayoffsHideTheDerivedRows)
{
    LEAGUE_STRUCTURE_COUNTS counts;
    counts.sub_league_count = 2;
    counts.division_count[0] = counts.division_count[1] = 2;
    for (int s = 0; s < 2; ++s)
        counts.team_count[s][0] = counts.team_count[s][1] = 4;
    const int32_t id = create_fictional_league(database, counts, 0, 1, 0, nullptr);
    // Starts in the wildcard mode, so that the fall back to mode 0 and to no wildcards can be seen
    // when the season is split.
    league(id)->play_off_mode = 1;
    open_tab(id);
    toggle(box(2007));
    EXPECT_EQ(league(id)->split_season, 1);
    EXPECT_EQ(league(id)->play_off_mode, 0);
    EXPECT_EQ(league(id)->num_wild_cards, 0);
    EXPECT_EQ(list(2014), nullptr);
    // The custom playoffs box stays in place but greyed while the season is split.
    EXPECT_FALSE(box(3073)->box_button()->is_enabled());
    // Custom and split both on: the greyed custom row alone stays.
    league(id)->custom_playoffs = 1;
    open_tab(id);
    EXPECT_EQ(box(2007), nullptr);
    EXPECT_EQ(tree().find("Customize Playoffs"), std::string::npos);
    // Split off: the button; custom off again resets to the derived rows.
    league(id)->split_season = 0;
    open_tab(id);
    EXPECT_NE(tree().find("Customize Playoffs"), std::string::npos);
    // Its click, as the button reports it, opens the playoff editor.
    WM_BUTTON *customize = widget<WM_BUTTON>(0, CUSTOMIZE_PLAYOFFS_ID);
    ASSERT_NE(customize, nullptr);
    report(customize);
    EXPECT_NE(dynamic_cast<PLAYOFF_DIALOG *>(top_dialog()), nullptr);
    // The editor is closed before the test goes on, so the next toggle acts on the page alone.
    close_dialogs();
    toggle(box(3073));
    EXPECT_EQ(league(id)->custom_playoffs, 0);
    EXPECT_NE(list(2014), nullptr);
}

class HistoricalOptionsTabTest : public LeagueOptionsTabTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first because the lines after it need the major league to exist.
        LeagueOptionsTabTest::SetUp();
        major()->historical_league = 1;
        major()->historical_year = 1950;
    }
};

TEST_F(HistoricalOptionsTabTest, TransactionsNeedAYearFrom1901AndNoMinorLeagues)
{
    open(major_id, SETUP_TAB_HISTORICAL);
    EXPECT_NE(box(1069), nullptr);
    EXPECT_NE(tree().find("STATISTICAL ACCURACY"), std::string::npos);
    // 1900 is the last year without the row. The year goes back to 1950 before the minor league is
    // added, so that only that league can be the reason the row is missing the second time.
    major()->historical_year = 1900;
    open(major_id, SETUP_TAB_HISTORICAL);
    EXPECT_EQ(box(1069), nullptr);
    major()->historical_year = 1950;
    add_league(major_id, 3);
    open(major_id, SETUP_TAB_HISTORICAL);
    EXPECT_EQ(box(1069), nullptr);
}

TEST_F(HistoricalOptionsTabTest, RealTransactionsSwitchOffTheRulesTheyReplace)
{
    // Expansion is switched on and both draft events are added beforehand, so that their removal
    // by the toggle can be observed.
    major()->auto_expand_league = 1;
    major()->expansion_mode = 1;
    world().add_league_event(world().current_date, LE_FIRST_YEAR_DRAFT, major_id, "Draft");
    world().add_league_event(world().current_date, LE_DRAFT_POOL_PUBLISHED, major_id, "Pool");
    open(major_id, SETUP_TAB_HISTORICAL);
    ASSERT_NE(box(1070), nullptr);
    // The lineups box waits for the transactions: it is shown greyed until they are ticked.
    EXPECT_FALSE(box(1070)->box_button()->is_enabled());
    EXPECT_NE(box(3067), nullptr);
    toggle(box(1069));
    // A reference to the live league, so each check below reads the value as the latest toggle
    // left it.
    const LEAGUE &l = *major();
    EXPECT_EQ(l.use_historical_transactions, 1);
    for (uint8_t off : {l.rules_trading, l.rules_financials, l.rules_amateur_draft, l.expansion_mode})
        EXPECT_EQ(off, 0);
    EXPECT_EQ(l.rules_fa_minimum_years, 0);
    EXPECT_EQ(l.rules_salary_arbitration_minimum_years, 0);
    EXPECT_EQ(l.retire_per_history, 1);
    EXPECT_EQ(l.miss_seasons_per_history, 1);
    EXPECT_EQ(event_count(LE_FIRST_YEAR_DRAFT), 0);
    EXPECT_EQ(event_count(LE_DRAFT_POOL_PUBLISHED), 0);
    // The rebuilt tab: no financial import, the expansion mode greyed.
    EXPECT_EQ(box(3067), nullptr);
    ASSERT_NE(list(3061), nullptr);
    EXPECT_FALSE(list(3061)->is_enabled());
    EXPECT_TRUE(box(1070)->box_button()->is_enabled());
    // Lineups switch rosters and world options off; unticking switches
    // nothing back, unticking transactions clears the lineups too.
    toggle(box(1070));
    EXPECT_EQ(l.use_historical_lineups, 1);
    EXPECT_EQ(world().injuries_enabled, 0);
    EXPECT_EQ(world().suspensions_enabled, 0);
    EXPECT_EQ(l.rules_active_roster_limit, 0);
    toggle(box(1070));
    EXPECT_EQ(l.use_historical_lineups, 0);
    // The world option stays off after the lineups are unticked, so this toggle is not a way back
    // to the former settings.
    EXPECT_EQ(world().injuries_enabled, 0);
    // The lineups are ticked again so that unticking the transactions has something to clear.
    toggle(box(1070));
    toggle(box(1069));
    EXPECT_EQ(l.use_historical_lineups, 0);
    EXPECT_FALSE(box(1070)->is_checked());
}

TEST_F(HistoricalOptionsTabTest, RecalculationFlipsTheTotalsAdjustmentAndRolesRunTheRosters)
{
    open(major_id, SETUP_TAB_HISTORICAL);
    // Recalculation and the totals adjustment take opposite values, 1 with 0 and then 0 with 1,
    // and the list 3064 is enabled only while recalculation is on.
    toggle(box(3063));
    EXPECT_EQ(major()->recalc_ratings_from_stats, 1);
    EXPECT_EQ(major()->auto_adjust_totals_modifiers, 0);
    EXPECT_TRUE(list(3064)->is_enabled());
    toggle(box(3063));
    EXPECT_EQ(major()->auto_adjust_totals_modifiers, 1);
    EXPECT_FALSE(list(3064)->is_enabled());
    // The season year is remembered to show that choosing a ratings base leaves it alone.
    const int32_t year = major()->season_year;
    choose(2319, 2);
    EXPECT_EQ(major()->rookie_fielding_ratings_base, 2);
    EXPECT_EQ(major()->season_year, year);
    choose(3071, 1);
    EXPECT_EQ(major()->roles_base, 1);
    EXPECT_NE(box_text().find("All AI-controlled teams have been properly modified."), std::string::npos)
        << box_text();
}

// The new-game page's single column in its own order.
constexpr int16_t TWO_COLUMNS[] = {1, 1};

TEST_F(LeagueOptionsTabTest, TheNewGamePageShowsItsGroupsInItsOrder)
{
    auto headers_of = [&](int32_t view) {
        // The grid belongs to this local pointer and the row builder only borrows it. Both end
        // with the call, so the headers are copied into a string before returning.
        std::unique_ptr<WM_GRID> grid(option_sized_grid(0, 0, 600, 600, 2, TWO_COLUMNS, 30));
        OPTION_GRID rows(grid.get(), OPTION_PAGE_KIND::NEW_GAME, nullptr, 0, 2012, 2013);
        build_option_view(rows, view, major(), &world());
        std::string headers;
        // A header is a first-column cell with the title skin. The "|" after each one makes the
        // comparison cover the order and the neighbours, not just the presence.
        for (int row = 0; row < grid->get_row_count(); ++row)
            if (const WM_SCREEN_OBJECT *cell = grid->get_cell_object(row, 0); cell && cell->skin_name == "GRID_TITLE_LEFT")
                headers += shown_text(*cell) + "|";
        return headers;
    };
    EXPECT_EQ(headers_of(OPTIONS_TAB_VIEW),
              "TEAM ROSTERS / DRAFT|DYNAMICALLY EVOLVING LEAGUE|PLAYER OPTIONS|TRACKED STATISTICS DETAIL|"
              "SPRING TRAINING OPTIONS|SCHEDULE OPTIONS|ALL-STAR GAME OPTIONS|PLAYOFF OPTIONS|"
              "LEAGUE PROGRESSING OPTIONS|HALL OF FAME REQUIREMENTS FOR AUTOMATIC INDUCTION|");
    // Made historical only now, after the full list for an ordinary league has been compared.
    major()->historical_league = 1;
    major()->historical_year = 1950;
    const std::string historical = headers_of(13);
    // Only the two adjoining headers are checked here, so other groups may come before or after
    // them.
    EXPECT_NE(historical.find("HISTORICAL TRANSACTIONS / LINEUPS|HISTORICAL PROGRESSING OPTIONS|"), std::string::npos)
        << historical;
}
