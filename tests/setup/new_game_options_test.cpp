// new_game_options_test.cpp - the option rows of the new-game page: every id
// reaching its field, the dependent changes, parsing, the date selectors,
// the draft-pool warning, the era settings import and a headless game made
// with options.
#include "setup/new_game/new_game_options.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/folder_roots.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"
#include "setup/new_game/new_game_state.h"
#include "setup/setup_area.h"
#include "setup/world/new_world_builders.h"
#include "setup/world/world_completion.h"
#include "support/file_contents.h"
#include "support/headless_platform.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "utilities/calendar_date.h"
#include "utilities/game_random.h"

namespace {

// A field's value as a number (a text's length).
double read_field(const NEW_GAME_OPTION_FIELD &field)
{
    // The variant holds a pointer to one of several field types, and the generic lambda is
    // compiled for each of them. A null pointer gives NaN, which equals nothing, itself included,
    // so a missing field fails every comparison it takes part in.
    return std::visit(
        [](auto target) -> double {
            using P = decltype(target);
            if (!target)
                return NAN;
            if constexpr (std::is_same_v<P, VOND_STRING *>)
                return static_cast<double>(std::string(target->c_str()).size());
            else
                return static_cast<double>(*target);
        },
        field);
}

// Sets up a new game without a window: a fresh database, a backend that records message boxes, and
// the page state that the option calls work on. Helpers send one input the way the page would and
// read the field back.
class NewGameOptions : public TestHomeFixture {
protected:
    NewGameOptions()
    {
        // A fixed seed makes the fictional leagues come out the same on each run.
        set_game_random_seed(5);
        FOLDER installed;
        // EXPECT rather than ASSERT, since the fatal form returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(installed.set_from_existing_path(source_data_folder().c_str()));
        set_custom_folder_root("$MYAPPDATA", installed);
        backend = install_headless_platform();
        install_setup_area();
        create_new_saved_game();
    }
    ~NewGameOptions() override
    {
        // The new-game pointer is dropped before the database is deleted, so it never points at
        // freed memory.
        set_new_game_database(nullptr);
        if (app_state.database) {
            app_state.database->clear_database();
            delete app_state.database;
            app_state.database = nullptr;
        }
        // app_state is shared by the tests of this program, so a start requested in one must not
        // be seen by the next.
        app_state.new_game_start_requested = false;
    }

    DATABASE &db() { return *get_new_game_database(); }
    WORLD &world() { return *db().world; }
    // Looks the league up by the selected id on each call. After another add_league, or a change
    // of selected_league_id, the same expression means another league.
    LEAGUE &league() { return *db().get_league(state.selected_league_id); }

    // A selected fictional league of two sub-leagues of divisions of the given team counts.
    LEAGUE &add_league(int divisions = 2, int teams = 4)
    {
        // The league has 2 x divisions x teams teams: 16 with the defaults, 30 for add_league(3,
        // 5).
        LEAGUE_STRUCTURE_COUNTS counts;
        counts.sub_league_count = 2;
        for (int s = 0; s < 2; ++s) {
            counts.division_count[s] = divisions;
            for (int d = 0; d < divisions; ++d)
                counts.team_count[s][d] = teams;
        }
        // Creating a league also selects it. Earlier leagues stay in the database, so a test that
        // wants one back has to keep its id and select it again.
        state.selected_league_id = create_fictional_league(&db(), counts, 0, 1, 0, nullptr);
        return league();
    }

    // check, menu and edit each fill the one part of the value that their kind of control uses and
    // leave the others at 0, empty or off.
    NEW_GAME_ANSWER check(int32_t id, bool on) { return call(id, 0, "", on); }
    NEW_GAME_ANSWER menu(int32_t id, int32_t item) { return call(id, item, "", false); }
    NEW_GAME_ANSWER edit(int32_t id, const char *text) { return call(id, 0, text, false); }
    NEW_GAME_ANSWER call(int32_t id, int32_t item, const char *text, bool checked)
    {
        NEW_GAME_VALUE value;
        value.item = item;
        value.text = text;
        value.checked = checked;
        return new_game_callback(&state, id, &value);
    }
    // Commands carry an extra number beside the value, such as a topic or a position, and go
    // through new_game_command instead of the option table.
    NEW_GAME_ANSWER command(int32_t id, int32_t extra, int32_t item, const char *text = "", bool checked = false)
    {
        NEW_GAME_VALUE value;
        value.item = item;
        value.text = text;
        value.checked = checked;
        return new_game_command(&state, id, extra, value);
    }

    // One row can cover a run of ids, and the distance from first_id picks the field within it.
    // The row is used unchecked, so the id must be one that the table has.
    double field_of(int32_t id)
    {
        const NEW_GAME_OPTION_ROW *row = find_new_game_option_row(id);
        return read_field(row->field(&league(), &world(), id - row->first_id));
    }
    // A snapshot of all option fields in table order. Two equal snapshots mean that nothing the
    // table reaches has changed between them, though a text counts by its length alone.
    std::vector<double> every_field()
    {
        std::vector<double> values;
        for (const NEW_GAME_OPTION_ROW &row : new_game_option_rows())
            for (int32_t id = row.first_id; id <= row.last_id; ++id)
                values.push_back(field_of(id));
        return values;
    }
    // The newest recorded box, or null when none has been shown. The pointer leads into the
    // backend's own list, so read it before another box is added.
    const MESSAGE_BOX_REQUEST *last_box() const
    {
        return backend->message_boxes().empty() ? nullptr : &backend->message_boxes().back();
    }

    NEW_GAME_STATE state;
    HEADLESS_BACKEND *backend = nullptr;
};

// Sends each option id an input that suits its row's way of reading and checks the field, the
// answer code and the rebuild flag. Ids without a row must then leave all fields alone.
TEST_F(NewGameOptions, EveryIdReachesItsFieldAndOthersChangeNothing)
{
    add_league();
    int32_t previous_last = 0;
    for (const NEW_GAME_OPTION_ROW &row : new_game_option_rows()) {
        EXPECT_GT(row.first_id, previous_last) << row.field_name;   // in order, no id twice
        previous_last = row.last_id;
        for (int32_t id = row.first_id; id <= row.last_id; ++id) {
            SCOPED_TRACE(std::to_string(id) + " " + row.field_name);
            // Fatal, because the steps below read and write through this field.
            ASSERT_FALSE(is_missing_option_field(row.field(&league(), &world(), id - row.first_id)));
            double expected = 0;
            NEW_GAME_ANSWER answer;
            switch (row.read) {
            case NEW_GAME_OPTION_READ::CHECK_BOX:
                // Switched off first, so that the 1 afterwards is a change and not the value the
                // league started with.
                check(id, false);
                answer = check(id, true), expected = 1;
                break;
            case NEW_GAME_OPTION_READ::MENU:
                answer = menu(id, 1), expected = 1;
                break;
            case NEW_GAME_OPTION_READ::MENU_IS_ONE:
                // Such a field is 1 for item 1 alone. Item 1 comes first so that the 0 after item
                // 3 is a real change.
                menu(id, 1);
                answer = menu(id, 3), expected = 0;
                break;
            case NEW_GAME_OPTION_READ::MENU_IS_NOT_ONE:
                // The reverse of the case above: item 1 gives 0 and other items give 1, so item 0
                // goes in first to set the field.
                menu(id, 0);
                answer = menu(id, 1), expected = 0;
                break;
            case NEW_GAME_OPTION_READ::INTEGER:
            case NEW_GAME_OPTION_READ::INTEGER_WHEN_TEXT:
            case NEW_GAME_OPTION_READ::MONEY:
                // Money is divided by the world's financial coefficient when stored, so expecting
                // 7 relies on a coefficient that leaves the amount as typed.
                answer = edit(id, "7"), expected = 7;
                break;
            case NEW_GAME_OPTION_READ::TRUNCATED_DECIMAL:
                answer = edit(id, "42.9"), expected = 42;
                break;
            case NEW_GAME_OPTION_READ::DECIMAL:
            case NEW_GAME_OPTION_READ::DECIMAL_WHEN_TEXT:
            case NEW_GAME_OPTION_READ::DECIMAL_MONEY:
                // 0.25 has an exact binary form, so it comes back unchanged from a float as well
                // as from a double.
                answer = edit(id, "0.25"), expected = 0.25;
                break;
            case NEW_GAME_OPTION_READ::TEXT:
                // read_field gives a text's length, and "Final" has 5 letters.
                answer = edit(id, "Final"), expected = 5;
                break;
            }
            // The playoff rounds are worked out again from the structure.
            if (id != 2007 && id != 2014) {
                EXPECT_DOUBLE_EQ(expected, field_of(id));
            }
            // Option 2009, the forced start day, is the one that answers 5 here; the test of the
            // start day below shows the date moving with it.
            EXPECT_EQ(id == 2009 ? 5 : 0, answer.code);
            EXPECT_EQ(row.rebuild, answer.rebuild);
        }
    }

    // Taken after the loop above, so the snapshot holds the values just written and a reset to the
    // defaults would show up too.
    const std::vector<double> before = every_field();
    for (int32_t id : {1003, 1010, 1022, 1049, 1060, 2002, 2013, 2099, 2150, 2199, 2250, 2302, 2321, 2324, 3031,
                       3058, 3065, 4008, 4097, 5106, 5127, 9999}) {
        EXPECT_EQ(nullptr, find_new_game_option_row(id)) << id;
        // The braced list makes all three calls, from left to right, before the first answer is
        // checked.
        for (const NEW_GAME_ANSWER &answer : {menu(id, 3), edit(id, "9"), check(id, true)}) {
            EXPECT_EQ(0, answer.code) << id;
            EXPECT_FALSE(answer.rebuild) << id;
        }
    }
    EXPECT_EQ(before, every_field());
}

// A typed number beyond the field is its nearest value (300 in a byte was
// once 44, its low bits); a menu's item value is cut to the width as meant.
TEST_F(NewGameOptions, TypedValuesTakeTheNearestValueTheFieldHolds)
{
    add_league();
    struct CASE {
        int32_t id;
        int32_t item;
        const char *text;
        double expected;
    };
    // The numbers follow from the field widths: item -1 cut to 16 unsigned bits is 65535, and
    // 70000 - 65536 = 4464. The typed 70000 stops at 32767 instead, and -3.7 loses its fraction to
    // become -3 before it is raised to 0.
    const CASE cases[] = {
        {1055, 0, "300", 255},         // a byte
        {1055, 0, "-5", 0},
        {2304, 0, "70000", 32767},     // 16-bit
        {1001, -1, "", 65535},         // unsigned 16-bit
        {2325, 70000, "", 4464},       // the fed league, 16-bit
        {2003, 0, "abc", 0},           // no digits
        {2003, 0, "162 games", 162},   // leading digits
        {3023, 0, "x", 0.0},           // no number
        {3023, 0, "inf", 0.0},
        {4072, 0, "-3.7", 0},          // truncated toward zero, then the nearest
        {4063, 0, "", 1},              // "YES": ratings show above the maximum
        {4063, 1, "", 0},              // "No, cut off"
    };
    for (const CASE &c : cases) {
        // Item and text are sent together, and the row's way of reading decides which one counts.
        // That lets one table hold both menu and edit cases.
        call(c.id, c.item, c.text, false);
        EXPECT_DOUBLE_EQ(c.expected, field_of(c.id)) << c.id << " " << c.text;
    }
}

// One input per case, with a check of the other fields it changes. Each case is a set-up step, the
// input and the expected state afterwards.
TEST_F(NewGameOptions, DependentChanges)
{
    struct CASE {
        const char *name;
        // May be null when the new league's own values are a good enough start.
        std::function<void(LEAGUE &, WORLD &)> before;
        int32_t id;
        int32_t item;
        bool checked;
        std::function<void(const LEAGUE &, const WORLD &)> after;
    };
    // Arbitration has to come before free agency. With arbitration at 3 years, free agency at 3
    // pushes it down to 2, free agency at 5 leaves it, and no free agency clears it.
    const CASE cases[] = {
        {"no active limit", nullptr, 1000, 0, false,
         [](const LEAGUE &l, const WORLD &) {
             EXPECT_EQ(0, l.rules_secondary_roster_limit);
             EXPECT_EQ(0, l.rules_expanded_roster_limit);
             EXPECT_EQ(0, l.rules_foreigner_limit + l.rules_foreigner_hitter_limit + l.rules_foreigner_pitcher_limit);
             EXPECT_EQ(0, l.rules_waiver_period_length);
             // Without an active roster limit the waiver period goes to 0, but the DFA period
             // stops at 1.
             EXPECT_EQ(1, l.rules_dfa_period_length);
             EXPECT_EQ(0, l.rules_minor_league_options + l.rules_rule_5 + l.postseason_roster_rules);
         }},
        {"an active limit", nullptr, 1000, 26, false,
         [](const LEAGUE &l, const WORLD &) {
             EXPECT_EQ(26, l.rules_active_roster_limit);
             EXPECT_EQ(40, l.rules_secondary_roster_limit);
             EXPECT_EQ(10, l.rules_dfa_period_length);
         }},
        {"no foreigners", nullptr, 1005, -1, false,
         [](const LEAGUE &l, const WORLD &) {
             // -1 is stored as it is and stands for no foreigners at all, so their percentage
             // drops to 0; a limit of 3 gives 30.
             EXPECT_EQ(-1, l.rules_foreigner_limit);
             EXPECT_EQ(0, l.foreigner_percentage);
         }},
        {"a foreigner limit", nullptr, 1005, 3, false,
         [](const LEAGUE &l, const WORLD &) { EXPECT_EQ(30, l.foreigner_percentage); }},
        {"no expanded roster", nullptr, 1002, 0, false,
         [](const LEAGUE &l, const WORLD &) { EXPECT_EQ(0, l.postseason_roster_rules); }},
        {"no secondary roster", nullptr, 1004, 0, false,
         [](const LEAGUE &l, const WORLD &) {
             EXPECT_EQ(0, l.rules_waiver_period_length);
             EXPECT_EQ(1, l.rules_dfa_period_length);
             EXPECT_EQ(0, l.rules_minor_league_options + l.rules_rule_5);
             // Removing the secondary roster takes the waiver, option and Rule 5 settings with it,
             // but the active roster of 25 stays.
             EXPECT_EQ(25, l.rules_active_roster_limit);
         }},
        {"secondary roster back", [](LEAGUE &l, WORLD &) { l.rules_dfa_period_length = 1; }, 1004, 40, false,
         [](const LEAGUE &l, const WORLD &) { EXPECT_EQ(10, l.rules_dfa_period_length); }},
        {"free agency 3", [](LEAGUE &l, WORLD &) { l.rules_salary_arbitration_minimum_years = 3; }, 1027, 3, false,
         [](const LEAGUE &l, const WORLD &) { EXPECT_EQ(2, l.rules_salary_arbitration_minimum_years); }},
        {"free agency 5", [](LEAGUE &l, WORLD &) { l.rules_salary_arbitration_minimum_years = 3; }, 1027, 5, false,
         [](const LEAGUE &l, const WORLD &) { EXPECT_EQ(3, l.rules_salary_arbitration_minimum_years); }},
        {"no free agency", nullptr, 1027, 0, false,
         [](const LEAGUE &l, const WORLD &) { EXPECT_EQ(0, l.rules_salary_arbitration_minimum_years); }},
        {"reserve clause on", nullptr, 1064, 0, true,
         [](const LEAGUE &l, const WORLD &) {
             // The reserve clause clears both year limits. The next case starts with both at 0, so
             // the 6 and 3 it expects must have been put back by switching the clause off.
             EXPECT_EQ(0, l.rules_fa_minimum_years);
             EXPECT_EQ(0, l.rules_salary_arbitration_minimum_years);
         }},
        {"reserve clause off",
         [](LEAGUE &l, WORLD &) { l.rules_fa_minimum_years = l.rules_salary_arbitration_minimum_years = 0; }, 1064, 0,
         false,
         [](const LEAGUE &l, const WORLD &) {
             EXPECT_EQ(6, l.rules_fa_minimum_years);
             EXPECT_EQ(3, l.rules_salary_arbitration_minimum_years);
         }},
        {"draft rounds", nullptr, 1011, 12, false,
         [](const LEAGUE &l, const WORLD &) { EXPECT_EQ(12, l.first_year_player_draft.rounds); }},
        {"inaugural draft on", nullptr, 2001, 0, true,
         [](const LEAGUE &l, const WORLD &) {
             EXPECT_EQ(1, l.start_fantasy_draft);
             EXPECT_EQ(DRAFT_TYPE_INAUGURAL, l.inaugural_draft.draft_type);
             EXPECT_EQ(1, l.next_draft_type);
         }},
        {"inaugural draft off", [](LEAGUE &l, WORLD &) { l.next_draft_type = 1; }, 2001, 0, false,
         [](const LEAGUE &l, const WORLD &) {
             // Switching the inaugural draft off changes next_draft_type alone; the draft object
             // keeps its inaugural type.
             EXPECT_EQ(DRAFT_TYPE_INAUGURAL, l.inaugural_draft.draft_type);
             EXPECT_EQ(0, l.next_draft_type);
         }},
        {"playoff mode", [](LEAGUE &l, WORLD &) { l.max_round = 0; }, 2014, 1, false,
         [](const LEAGUE &l, const WORLD &) { EXPECT_GT(l.max_round, 0); }},
        {"split season", [](LEAGUE &l, WORLD &) { l.max_round = 0; }, 2007, 0, true,
         [](const LEAGUE &l, const WORLD &) { EXPECT_GT(l.max_round, 0); }},
        {"recalc ratings on", nullptr, 3063, 0, true,
         [](const LEAGUE &l, const WORLD &) { EXPECT_EQ(0, l.auto_adjust_totals_modifiers); }},
        {"recalc ratings off", nullptr, 3063, 0, false,
         [](const LEAGUE &l, const WORLD &) { EXPECT_EQ(1, l.auto_adjust_totals_modifiers); }},
        {"real transactions on", nullptr, 1069, 0, true,
         [](const LEAGUE &l, const WORLD &) {
             // Real transactions replace the league's own player movement, so free agency, draft,
             // expansion, trading and finances all go to 0 while the two history settings below go
             // to 1.
             EXPECT_EQ(0, l.rules_fa_minimum_years + l.rules_salary_arbitration_minimum_years
                              + l.rules_minor_league_fa_minimum_years);
             EXPECT_EQ(0, l.rules_amateur_draft + l.expansion_mode + l.rules_trading + l.rules_financials);
             EXPECT_EQ(1, l.retire_per_history);
             EXPECT_EQ(1, l.miss_seasons_per_history);
         }},
        {"real transactions off", [](LEAGUE &l, WORLD &) { l.use_historical_lineups = 1; }, 1069, 0, false,
         [](const LEAGUE &l, const WORLD &) {
             // Real lineups depend on real transactions, so switching the transactions off clears
             // them too.
             EXPECT_EQ(0, l.use_historical_lineups);
             EXPECT_EQ(6, l.rules_fa_minimum_years);
         }},
        {"real lineups on", nullptr, 1070, 0, true,
         [](const LEAGUE &l, const WORLD &w) {
             EXPECT_EQ(0, l.rules_secondary_roster_limit + l.rules_reserve_roster_limit + l.postseason_roster_rules
                              + l.rules_active_roster_limit);
             // Suspensions, injuries and fatigue belong to the world and not to the league, so
             // this option reaches beyond the selected league.
             EXPECT_EQ(0, w.suspensions_enabled + w.injuries_enabled);
             EXPECT_EQ(0, w.position_player_fatigue);
         }},
        {"real lineups off",
         [](LEAGUE &, WORLD &w) { w.suspensions_enabled = w.injuries_enabled = 0, w.position_player_fatigue = 0; },
         1070, 0, false,
         [](const LEAGUE &l, const WORLD &w) {
             EXPECT_EQ(25, l.rules_active_roster_limit);
             EXPECT_EQ(2, w.suspensions_enabled + w.injuries_enabled);
             // Fatigue is a level and not a switch: its restored value is 2, while the 2 in the
             // line above is the sum of two switches at 1.
             EXPECT_EQ(2, w.position_player_fatigue);
         }},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // A new league for each case keeps league fields from leaking into the next one. World
        // fields do carry over, which is why the last case sets its own before it runs.
        add_league();
        // An empty std::function tests as false, and calling it would throw.
        if (c.before)
            c.before(league(), world());
        call(c.id, c.item, "", c.checked);
        c.after(league(), world());
    }
}

TEST_F(NewGameOptions, ParsingOfTotalsMoneyAndEdits)
{
    add_league();
    // Plate appearances follow whichever of the three is edited last.
    const std::vector<std::pair<int32_t, const char *>> totals = {{3015, "5000"}, {3020, "500"}, {3021, "50"}};
    for (size_t last = 0; last < totals.size(); ++last) {
        league().league_totals_pa = 0;
        for (size_t i = 1; i <= totals.size(); ++i) {
            // The index runs so that totals[last] is edited last: for last = 0 the order is 1, 2,
            // 0. Whatever the order, the sum must be 5000 + 500 + 50 = 5550.
            const auto &[id, text] = totals[(last + i) % totals.size()];
            edit(id, text);
        }
        EXPECT_EQ(5550, league().league_totals_pa) << totals[last].first;
    }

    // A gate share is a percentage, so 250 is held at 100 while 35 is taken as typed.
    edit(1036, "250");
    EXPECT_EQ(100, league().visiting_gate_share);
    edit(1036, "35");
    EXPECT_EQ(35, league().visiting_gate_share);

    // The coefficient is set before the amounts, because it is applied at the moment an amount is
    // typed: from here on they are stored as half.
    edit(4006, "2.0");
    EXPECT_DOUBLE_EQ(2.0, world().financial_coefficient);
    edit(1042, "$1,234.56");
    EXPECT_EQ(61728, league().rules_minimum_salary);   // 123456 / 2
    edit(460, "$1,001");   // a salary level: 1001 / 2 rounds away from zero
    EXPECT_EQ(501, league().rules_player_salary[0]);
    // A decimal money row keeps its fraction: 12.5 / 2 is stored as 6.25, where the whole-number
    // rows round.
    edit(1035, "$12.5");
    EXPECT_DOUBLE_EQ(6.25, league().rules_average_ticket_price);
    edit(1042, "");
    EXPECT_EQ(0, league().rules_minimum_salary);
    // Amounts are divided by the coefficient, so it may not become 0. A typed zero, an empty text
    // and a text without a number all give 1 instead.
    for (const char *zero : {"0", "", "none"}) {
        edit(4006, zero);
        EXPECT_DOUBLE_EQ(1.0, world().financial_coefficient) << zero;
    }

    // "When text" rows keep their value for an empty text, the others do not.
    edit(2304, "2500");
    edit(2304, "");
    EXPECT_EQ(2500, league().hof_hits);
    edit(2311, "3.5");
    edit(2311, "");
    EXPECT_DOUBLE_EQ(3.5, league().hof_era);
    // The 30 is the percentage the league already had, since nothing in this test sets it.
    edit(2303, "");
    EXPECT_EQ(30, league().foreigner_percentage);
    edit(1024, "");
    EXPECT_EQ(0, league().rules_min_service_days);

    // The last digits pick the element within the row: 2201 is the second round's name, 2100 the
    // first round's series length.
    edit(2201, "Semi Finals");
    EXPECT_STREQ("Semi Finals", league().round_names[1].c_str());
    menu(2100, 7);
    EXPECT_EQ(7, league().best_of[0]);
}

TEST_F(NewGameOptions, SpringTrainingAndDesignatedHitter)
{
    add_league();
    league().preferred_start_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2013), CALENDAR_DAY(2));   // a Tuesday
    menu(2010, 6);                                                                                     // Friday
    // Choosing a weekday alone does not move the start date; that waits until the forced start day
    // is switched on.
    EXPECT_EQ(2, league().start_date.day);
    EXPECT_EQ(5, check(2009, true).code);
    // The first Friday on or after Tuesday 2 April 2013 is the 5th. Switching the option off goes
    // back to the preferred date, which was never altered.
    EXPECT_EQ(5, league().start_date.day);
    check(2009, false);
    EXPECT_EQ(2, league().start_date.day);

    // The two check boxes belong to the first and second sub-league, so opposite values show that
    // they are not mixed up.
    check(1043, true);
    check(1044, false);
    EXPECT_EQ(1, league().get_sub_league(0)->designated_hitter);
    EXPECT_EQ(0, league().get_sub_league(1)->designated_hitter);
}

TEST_F(NewGameOptions, OptionCommands)
{
    add_league();
    // Switching evolution on also switches on all of its topics.
    EXPECT_TRUE(command(NEW_GAME_EVOLUTION_COMMAND, 0, 0, "", true).rebuild);
    EXPECT_EQ(1, league().evolution_enabled);
    for (uint8_t flag : league().evolution_flags)
        EXPECT_EQ(1, flag);
    command(NEW_GAME_EVOLUTION_TOPIC_COMMAND, 4, 0, "", false);
    // LEAGUE_EVOLUTION_ITEMS is the number of topics and so one past the last index; the command
    // has to ignore it.
    command(NEW_GAME_EVOLUTION_TOPIC_COMMAND, LEAGUE_EVOLUTION_ITEMS, 0, "", false);   // no such topic
    EXPECT_EQ(0, league().evolution_flags[4]);
    EXPECT_EQ(1, league().evolution_flags[3]);
    command(NEW_GAME_EVOLUTION_COMMAND, 0, 0, "", false);
    EXPECT_EQ(0, league().evolution_enabled);
    // Switching evolution off leaves the topics as they were, so topic 3 is still 1.
    EXPECT_EQ(1, league().evolution_flags[3]);

    command(NEW_GAME_POSITION_RANGE_COMMAND, 6, 0, "1.25");
    command(NEW_GAME_POSITION_ERRORS_COMMAND, 9, 0, "0.5");
    // Positions end at 9, so this edit must be dropped. The neighbouring modifiers are read below,
    // and position 1 still has its 1.0.
    command(NEW_GAME_POSITION_ERRORS_COMMAND, 10, 0, "3");   // no such position
    EXPECT_DOUBLE_EQ(1.25, league().position_range_modifiers[6]);
    EXPECT_DOUBLE_EQ(0.5, league().position_error_modifiers[9]);
    EXPECT_DOUBLE_EQ(1.0, league().position_error_modifiers[1]);

    const NEW_GAME_ANSWER refresh = command(NEW_GAME_REFRESH_COMMAND, 0, 0);
    EXPECT_EQ(0, refresh.code);
    EXPECT_TRUE(refresh.rebuild);
}

TEST_F(NewGameOptions, DraftDateMovesToMarch)
{
    add_league();
    struct CASE {
        int month, day, year;
        int expected_month;
        bool box;
    };
    // An early date keeps its day and year and moves to March: 15 February becomes 15 March and 31
    // January becomes 31 March. A date in April stays and shows no box.
    const CASE cases[] = {{2, 15, 2013, 3, true}, {1, 31, 2013, 3, true}, {4, 10, 2013, 4, false}};
    for (const CASE &c : cases) {
        // The backend keeps boxes from earlier cases, so each case compares with the count it
        // started from.
        const size_t boxes = backend->message_boxes().size();
        CALENDAR_DATE date;
        date.set_date(CALENDAR_MONTH(c.month), CALENDAR_YEAR(c.year), CALENDAR_DAY(c.day));
        EXPECT_EQ(0, new_game_date_selected(&state, NEW_GAME_DATE_SELECTOR::AMATEUR_DRAFT, date).code);
        EXPECT_EQ(c.expected_month, league().draft_date.month);
        EXPECT_EQ(c.day, league().draft_date.day);
        EXPECT_EQ(c.year, league().draft_date.year);
        ASSERT_EQ(boxes + (c.box ? 1 : 0), backend->message_boxes().size());
        if (c.box) {
            EXPECT_EQ("Information", last_box()->title_utf8);
            EXPECT_EQ("The draft is only possible in March or later!", last_box()->text_utf8);
            EXPECT_EQ("help:30000014:0", last_box()->identifier_utf8);
        }
    }
    CALENDAR_DATE deadline;
    deadline.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(2013), CALENDAR_DAY(31));
    new_game_date_selected(&state, NEW_GAME_DATE_SELECTOR::TRADE_DEADLINE, deadline);
    EXPECT_EQ(7, league().trade_deadline_date.month);
    // The other selectors store the date as given; the season start reaches start_date too.
    new_game_date_selected(&state, NEW_GAME_DATE_SELECTOR::SEASON_START, deadline);
    EXPECT_EQ(31, league().start_date.day);
}

TEST_F(NewGameOptions, DraftPoolWarningSuggestsRoundsByAffiliates)
{
    LEAGUE &major = add_league(3, 5);   // 30 teams
    // The id is kept because each add_league below selects its new league.
    const int32_t major_id = major.league_id;
    PTRARRAY parents;
    major.get_teams_in_new_game(&parents);
    ASSERT_EQ(30, parents.count());
    // Without affiliates the suggestion is 5 rounds.
    EXPECT_EQ(5, suggested_draft_pool_rounds(db(), major));

    for (int level = 0; level < 5; ++level) {
        LEAGUE &minor = add_league(3, 5);
        PTRARRAY teams;
        minor.get_teams_in_new_game(&teams);
        // Teams are paired by index, which works because each minor league also has 30 teams.
        // After five leagues each parent club has five affiliates, and the suggestion rises to 25.
        for (int32_t i = 0; i < teams.count(); ++i)
            teams.get_as<TEAM>(i)->parent_team_id = parents.get_as<TEAM>(i)->team_id;
    }
    state.selected_league_id = major_id;
    EXPECT_EQ(25, suggested_draft_pool_rounds(db(), league()));

    const size_t boxes = backend->message_boxes().size();
    // The warning does not refuse the choice: 20 is below the suggested 25, yet it is stored.
    EXPECT_TRUE(menu(1012, 20).rebuild);
    EXPECT_EQ(20, league().draft_generate_rounds);
    ASSERT_EQ(boxes + 1, backend->message_boxes().size());
    EXPECT_EQ("Warning!", last_box()->title_utf8);
    EXPECT_EQ("The size of the player draft pool is very low. This may result in the league running out of "
              "players in the long term. The suggested number of rounds is 25!",
              last_box()->text_utf8);
    EXPECT_EQ("help:30000002:0", last_box()->identifier_utf8);
    // Exactly the suggested number is enough, so no further box appears.
    menu(1012, 25);
    EXPECT_EQ(boxes + 1, backend->message_boxes().size());
}

TEST_F(NewGameOptions, HistoricalImports)
{
    FOLDER folder("$MYCUSTDATA/database", true);
    // The two years have clearly different values, so the contact modifier tells which one was
    // imported: 0.9 for 1920, 1.2 for 1950.
    write_file_text(folder.native_path("era_modifiers.txt"), "1920,0.9,0.8,0.7,0.6,0.5,0.4,0.3,0.2,0.1,1.5\n"
                                                             "1950,1.2,1.2,1.2,1.2,1.2,1.2,1.2,1.2,1.2,1.2\n");
    add_league();
    // The league's own year differs from the imported one, which lets the test show that importing
    // the settings of 1920 leaves historical_year at 1950.
    league().historical_year = 1950;

    // The settings of 1920, asked about and confirmed.
    EXPECT_EQ(0, command(NEW_GAME_SETTINGS_YEAR_COMMAND, 0, 1920).code);
    EXPECT_EQ(1920, state.settings_import_year);
    // A reference to the backend's list, so the later size checks see the boxes added since.
    const auto &boxes = backend->message_boxes();
    ASSERT_EQ(2u, boxes.size());
    EXPECT_EQ("Question", boxes[0].title_utf8);
    EXPECT_EQ("ARE YOU SURE?\nThis will import historical strategy-, financial- and player creation "
              "modifier-settings!",
              boxes[0].text_utf8);
    EXPECT_EQ("help:20000048:0", boxes[0].identifier_utf8);
    EXPECT_EQ("Operation complete!", boxes[1].text_utf8);
    EXPECT_EQ("help:20000004:0", boxes[1].identifier_utf8);
    EXPECT_DOUBLE_EQ(0.9, league().player_creation_modifier_contact);
    EXPECT_EQ(1950, league().historical_year);

    // Cancelled: nothing imported.
    league().player_creation_modifier_contact = 1.0;
    backend->script_message_box_replies({{"", "Cancel"}});
    command(NEW_GAME_SETTINGS_YEAR_COMMAND, 0, 1920);
    // One more box, the question itself; the completion box does not follow a cancel.
    EXPECT_EQ(3u, boxes.size());
    EXPECT_DOUBLE_EQ(1.0, league().player_creation_modifier_contact);

    // The OK of the question, with no year remembered: nothing, but the box.
    state.settings_import_year = 0;
    const NEW_GAME_ANSWER answer = command(NEW_GAME_SETTINGS_IMPORT_COMMAND, 0, 0);
    // This command imports without asking, so the completion box is the only new one. It answers 4
    // and wants the page rebuilt even though year 0 imports nothing.
    EXPECT_EQ(4, answer.code);
    EXPECT_TRUE(answer.rebuild);
    ASSERT_EQ(4u, boxes.size());
    EXPECT_EQ("Operation complete!", boxes[3].text_utf8);
    EXPECT_DOUBLE_EQ(1.0, league().player_creation_modifier_contact);

    // The import check box of the league's own year runs the import; off, nothing.
    check(3057, false);
    EXPECT_DOUBLE_EQ(1.0, league().player_creation_modifier_contact);
    // Uses historical_year, still 1950, so the modifier becomes 1.2 and not the 0.9 of the earlier
    // import.
    check(3057, true);
    EXPECT_DOUBLE_EQ(1.2, league().player_creation_modifier_contact);

    // The league totals modifiers follow the season just played when switched on.
    write_file_text(folder.native_path("era_stats.txt"), "1950,5000,1300,200,50,100,500,50,600\n");
    write_file_text(folder.native_path("era_fielding.txt"), "1950,0.98\n");
    BATTING_STATS &season = league().league_batting_stats[0];
    // The plate appearances agree with the parts: 5000 at bats + 400 walks + 40 hit batters =
    // 5440.
    season.ab = 5000, season.h = 1200, season.d = 240, season.t = 40, season.hr = 120, season.bb = 400;
    season.hp = 40, season.k = 800, season.pa = 5440;
    check(3059, false);
    EXPECT_DOUBLE_EQ(1.0, league().league_totals_mod_h);
    check(3059, true);
    // Checks that the hits modifier was worked out at all, not its exact value; 1.0 is what it was
    // with the option off.
    EXPECT_NE(1.0, league().league_totals_mod_h);
}

}   // namespace
