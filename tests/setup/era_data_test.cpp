// era_data_test.cpp - a historical league's totals, parks, money settings,
// creation modifiers and era tendencies from small era files.
#include "setup/historical/era_data.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "model/world/park.h"
#include "platform/debug_stream.h"
#include "support/file_contents.h"
#include "support/loaded_league.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

// Runs the readers of a historical league's era files, and the function that sets its strategy
// tendencies by year, against small made-up data. The fixture holds one league set to 1950 with a
// single sub-league; a test writes a text file into the custom database folder, calls the reader
// and checks the fields of the league or of a team's park. The readers write into the same objects
// again and again, so a later step starts from what the earlier imports left. Several checks
// depend on this: a leftover value shows that a reader kept its hands off a field.
class EraData : public LoadedLeagueFixture {
protected:
    EraData()
    {
        league = add_league();
        league->historical_year = 1950;
        add_sub_league(league, "American", "AL", {"East"});
    }

    // Writing replaces a file of the same name, so a test can run one reader over several contents
    // in turn.
    static void write_era_file(const char *name, const std::string &text)
    {
        FOLDER folder("$MYCUSTDATA/database", true);
        write_file_text(folder.native_path(name), text);
    }

    // A team of the league with the historical id and a park of its own.
    PARK *add_team_with_park(const char *historical_id)
    {
        TEAM *team = add_team(league, 0, 0, historical_id);
        // The ballpark reader finds the team by this id, which has to equal the third field of a
        // line.
        team->historical_id.set(historical_id);
        auto park = std::make_unique<PARK>();
        // Both start at 1, so a 0 from the file can be told from an untouched field: in the
        // ballpark test turf drops to 0 while an unknown type letter leaves 1.
        park->type = 1;
        park->turf = 1;
        // The plain pointer is taken before the move, which leaves the unique_ptr empty. The
        // database owns the park from then on.
        PARK *added = park.get();
        loaded.add_park(std::move(park));
        team->park_id = added->park_id;
        return added;
    }

    LEAGUE *league = nullptr;
};

TEST_F(EraData, TotalsTakeTheFirstLineOfTheYear)
{
    // The 1949 line and the empty line have to be passed over, and the second 1950 line must lose
    // to the first; otherwise at bats would come out as 1 or 9.
    write_era_file("era_stats.txt", "1949,1,1,1,1,1,1,1,1\n"
                                    "\n"
                                    "1950,5000,1300,200,40,100,500,30,700\n"
                                    "1950,9,9,9,9,9,9,9,9\n");
    import_historical_totals(league);
    EXPECT_EQ(league->league_totals_ab, 5000);
    EXPECT_EQ(league->league_totals_h, 1300);
    EXPECT_EQ(league->league_totals_k, 700);
    EXPECT_EQ(league->league_totals_pa, 5000 + 500 + 30);
    // Home runs leave both sides of the division and strikeouts the lower one: 1200 / 4200, about
    // 0.286.
    EXPECT_DOUBLE_EQ(league->league_totals_babip, (1300.0 - 100) / (5000 - 100 - 700));

    // No balls in play: the BABIP stays; the counts still come in.
    write_era_file("era_stats.txt", "1950,800,100,0,0,100,0,0,700\n");
    // 800 at bats less 100 home runs and 700 strikeouts leave 0 to divide by, so the quotient of
    // the first import has to survive while at bats go from 5000 to 800.
    import_historical_totals(league);
    EXPECT_EQ(league->league_totals_ab, 800);
    EXPECT_DOUBLE_EQ(league->league_totals_babip, (1300.0 - 100) / (5000 - 100 - 700));

    // A missing year or file changes nothing.
    league->historical_year = 1951;
    import_historical_totals(league);
    EXPECT_EQ(league->league_totals_ab, 800);
    FOLDER("$MYCUSTDATA/database").delete_file("era_stats.txt");
    import_historical_totals(league);
    EXPECT_EQ(league->league_totals_ab, 800);
}

TEST_F(EraData, CreationModifiersOfTheYearOrTheNext)
{
    write_era_file("era_modifiers.txt", "1950,0.9,0.8,0.7,0.6,0.5,0.4,0.3,0.2,0.1,1.5\n"
                                        "1950,2,2,2,2,2,2,2,2,2,2\n"
                                        "1951,1.1,1.2\n");
    // The flag chooses the line: false takes the league's own year, 1950, and true the year after
    // it, 1951.
    import_historical_creation_modifiers(league, false);
    EXPECT_DOUBLE_EQ(league->player_creation_modifier_contact, 0.9);
    // Control is the eighth value after the year and fielding the tenth, so a shifted column would
    // show in these two.
    EXPECT_DOUBLE_EQ(league->player_creation_modifier_control, 0.2);
    EXPECT_DOUBLE_EQ(league->player_creation_modifier_fielding, 1.5);
    EXPECT_DOUBLE_EQ(league->player_creation_modifier_stamina, 1.0);   // not carried by the file

    import_historical_creation_modifiers(league, true);
    EXPECT_DOUBLE_EQ(league->player_creation_modifier_gap, 1.2);
    // The 1951 line ends after two values. Power has none there and falls to 0 instead of keeping
    // what the import before it set.
    EXPECT_DOUBLE_EQ(league->player_creation_modifier_power, 0.0);   // a short line gives 0
}

TEST_F(EraData, BallparksOfTheYearReachTheirTeamsParks)
{
    PARK *park = add_team_with_park("BOS");
    // The quotes keep the comma inside the name from splitting the field, and the reader stores
    // that comma as a slash. The last two fields are the letters for type and turf.
    std::string line = "1950,x,BOS,x,x,\"Fenway, Park\",x,1.05,1.1,0.9,1.2,x,x,x,35000,R,g";
    // Seven distances, 310 to 316, and then seven wall heights, 10 to 16, rise by one, so the
    // checks of an index also prove the order and where each run starts.
    for (int i = 0; i < 7; ++i)
        line += "," + std::to_string(310 + i);
    for (int i = 0; i < 7; ++i)
        line += "," + std::to_string(10 + i);
    write_era_file("era_ballparks.txt", "1949,x,BOS,x,x,Old Park\n" + line + "\n"
                                        "1950,x,NYA,x,x,Stadium\n"                  // no such team
                                        "1950,x,CHA,x,x,Nowhere\n");                // team without a park
    TEAM *parkless = add_team(league, 0, 0, "CHA");
    parkless->historical_id.set("CHA");
    import_ballparks(league, 1950);
    EXPECT_STREQ(park->name.c_str(), "Fenway/ Park");
    EXPECT_DOUBLE_EQ(park->avg, 1.05);
    // The single factor 1.05 of the line has to reach both the overall and the right-handed
    // average.
    EXPECT_DOUBLE_EQ(park->avg_r, 1.05);
    EXPECT_DOUBLE_EQ(park->d, 1.1);
    EXPECT_DOUBLE_EQ(park->t, 0.9);
    EXPECT_DOUBLE_EQ(park->hr_l, 1.2);
    EXPECT_EQ(park->capacity, 35000);
    EXPECT_EQ(park->type, 1);   // "R" is no type letter
    EXPECT_EQ(park->turf, 0);
    EXPECT_EQ(park->distances[0], 310);
    EXPECT_EQ(park->distances[6], 316);
    EXPECT_EQ(park->wall_heights[6], 16);

    struct CASE {
        const char *letter;
        int16_t type;
    };
    // The order of the cases matters, as they all import into the same park. The capital D comes
    // after r and must leave the 2 that r set; a match that ignored case would give 1. These lines
    // also stop at the type letter, so the reader meets a line without turf, distances or walls.
    for (const CASE c : {CASE{"o", 0}, CASE{"d", 1}, CASE{"r", 2}, CASE{"D", 2}}) {
        SCOPED_TRACE(c.letter);
        write_era_file("era_ballparks.txt", std::string("1950,x,BOS,x,x,P,x,1,1,1,1,x,x,x,1,") + c.letter + "\n");
        import_ballparks(league, 1950);
        EXPECT_EQ(park->type, c.type);
    }
}

TEST_F(EraData, FinancialsOfTheYearWithSalariesOfTheYearBefore)
{
    const std::string year_before = "1949,x,1,1,1,$800,$700,$600,$500,$400,$300,$200,$100,1,1,1\n";
    // In whole amounts both the comma and the dot separate thousands, so $50.000 is 50000. In the
    // ticket price at the end the dot is a decimal point, so $2.50 stays 2.5.
    const std::string year = "1950,x,\"$1,000,000\",$50.000,$10.000,$9,$8,$7,$6,$5,$4,$3,$2,$300000,"
                             "10000,$2.50\n";
    struct CASE {
        const char *name;
        std::string text;
        int32_t highest_salary;
    };
    // The order of the lines decides where the player salaries come from. With 1949 ahead of 1950
    // the top salary is 800; with 1949 after it the reader uses the 9 of 1950 itself. The extra
    // 1950 line full of ones must not replace the first.
    const CASE cases[] = {
        {"year before", year_before + year + "1950,x,1,1,1,1,1,1,1,1,1,1,1,1,1,1\n", 800},
        {"the year itself", year + year_before, 9},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        write_era_file("financials.txt", c.text);
        league->rules_schedule_games_per_team = 162;
        // A marker value: without the flag the import must leave it, though the file offers 10000.
        league->rules_average_attendance = 123;
        import_historical_financials(league, false);
        EXPECT_EQ(league->rules_cash_maximum, round_up_money_amount(1000000, true));
        EXPECT_EQ(league->rules_average_coach_salary, round_up_money_amount(50000, true));
        EXPECT_EQ(league->average_scouting_budget, 20 * league->rules_average_coach_salary);
        EXPECT_EQ(league->average_player_development_budget, 20 * league->rules_average_coach_salary);
        EXPECT_EQ(league->rules_minimum_salary, round_up_money_amount(10000, true));
        // The first of the eight salary columns lands in index 7, so the file's order is reversed
        // in the array.
        EXPECT_EQ(league->rules_player_salary[7], round_up_money_amount(c.highest_salary, true));
        EXPECT_EQ(league->slot_bonus_baseline, league->rules_player_salary[2]);
        const int32_t national = round_up_money_amount(300000, true);
        EXPECT_EQ(league->rules_average_national_media_contract, national);
        // The file has no column for these two. They follow from the national contract: of 300000,
        // two thirds or 200000 for local media and one third or 100000 for merchandising, each
        // before its own rounding.
        EXPECT_EQ(league->average_local_media_contract, round_up_money_amount(2 * national / 3, true));
        EXPECT_EQ(league->average_merchandising_revenue, round_up_money_amount(national / 3, true));
        EXPECT_EQ(league->rules_national_media_contract_fixed, 1);
        EXPECT_EQ(league->rules_average_attendance, 123);   // only when asked for
        EXPECT_DOUBLE_EQ(league->rules_average_ticket_price, 2.5);
    }
    import_historical_financials(league, true);
    // The file of the last case is still in place; its 10000 arrives as 11000 once attendance is
    // asked for.
    EXPECT_EQ(league->rules_average_attendance, 11000);

    // A 154-game season scales the national media money by 324 / 316.
    league->rules_schedule_games_per_team = 154;
    import_historical_financials(league, false);
    const int32_t national = round_up_money_amount(300000, true);
    // 324 / 316 equals 162 over 158, the mean of 154 and 162, so the shorter season counts by
    // half. 300000 becomes about 307595 before the second rounding.
    EXPECT_EQ(league->rules_average_national_media_contract,
              round_up_money_amount(round_to_int(national * 324.0 / 316), false));
}

TEST_F(EraData, FinancialsRaiseMediaMoneyUntilTheBooksBalance)
{
    add_team(league, 0, 0, "One");
    add_team(league, 0, 0, "Two");
    write_era_file("financials.txt", "1950,x,1000000,50000,500000,$2000000,$2000000,$2000000,$2000000,$2000000,"
                                     "$2000000,$2000000,$2000000,0,10000,2.00\n");
    // Projection 0 less projections 1 and 2. The first is widened to 64 bits before the
    // subtraction, since the huge amounts used further down could overflow 32 bits.
    auto balance = [this] {
        return int64_t{league->get_financial_projection(0)} - league->get_financial_projection(1)
               - league->get_financial_projection(2);
    };
    import_historical_financials(league, false);
    EXPECT_GE(balance(), 0);
    EXPECT_GT(league->rules_average_national_media_contract, 100);   // from 0: 100 first, then raised
    EXPECT_GT(league->average_local_media_contract, 100);
    EXPECT_GT(league->average_merchandising_revenue, 50);

    // Books no media money can balance end the raise at the money's
    // ceiling instead of holding the league in the loop.
    write_era_file("financials.txt", "1950,x,1,$2000000000,$2000000000,$2000000000,$2000000000,$2000000000,$2000000000,"
                                     "$2000000000,$2000000000,$2000000000,$2000000000,0,1,1\n");
    import_historical_financials(league, false);
    // The shortfall has to remain, which shows that the ceiling and not a balance ended the raise.
    // The amount stops at INT32_MAX and does not wrap round to a negative one.
    EXPECT_LT(balance(), 0);
    EXPECT_EQ(league->average_local_media_contract, INT32_MAX);
    // Twenty times that coach salary does not fit: the budgets stop at the
    // field's limit.
    EXPECT_EQ(league->average_scouting_budget, INT32_MAX);

    // Books that balance already keep the file's money.
    write_era_file("financials.txt", "1950,x,1000000,50000,500000,$2000000,$2000000,$2000000,$2000000,$2000000,"
                                     "$2000000,$2000000,$2000000,$900000000,10000,2.00\n");
    import_historical_financials(league, false);
    EXPECT_GE(balance(), 0);
    // The contract equals the file's amount after its usual rounding; a single raise would make it
    // differ.
    EXPECT_EQ(league->rules_average_national_media_contract, round_up_money_amount(900000000, true));
}

TEST_F(EraData, EraSettingsFollowTheYearsBand)
{
    struct CASE {
        int16_t year;
        int16_t rotation_size, relievers, closers, stamina, pinch_pitchers, pinch_players, stealing, hit_and_run;
    };
    // The years sit on both sides of band edges: from 1878 to 1879 the rotation grows from 1 to 2,
    // from 1900 to 1901 stealing falls from 1 to 0, and from 1959 to 1960 several tendencies move
    // at once.
    const CASE cases[] = {
        {1878, 1, -2, -2, 2, -2, -1, 1, 2},  {1879, 2, -2, -2, 2, -2, -1, 1, 2},
        {1900, 4, -2, -2, 2, -2, -1, 1, 2},  {1901, 4, -2, -2, 2, -2, -1, 0, 2},
        {1959, 4, -1, -2, 1, -1, -1, -1, 1}, {1960, 4, 0, -1, 0, 0, -1, -1, 0},
        {2010, 5, 2, 2, -1, 2, -1, -1, -1},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.year);
        league->historical_year = c.year;
        // Set afresh for each year: the era must leave the 2 and the 3 alone but put bunting back
        // to 0.
        league->strategy.strategy_defensive_subs = 2;
        league->strategy.strategy_rotation_mode = 3;
        league->strategy.strategy_bunting = 2;
        set_historical_era_settings(league);
        const LEAGUE::STRATEGY_TENDENCIES &s = league->strategy;
        EXPECT_EQ(s.strategy_rotation_size, c.rotation_size);
        EXPECT_EQ(s.strategy_relievers, c.relievers);
        EXPECT_EQ(s.strategy_closers, c.closers);
        EXPECT_EQ(s.strategy_pitcher_stamina, c.stamina);
        EXPECT_EQ(s.strategy_pinch_hit_pitchers, c.pinch_pitchers);
        EXPECT_EQ(s.strategy_pinch_hit_position_players, c.pinch_players);
        EXPECT_EQ(s.strategy_stealing, c.stealing);
        EXPECT_EQ(s.strategy_hit_and_run, c.hit_and_run);
        EXPECT_EQ(s.strategy_bunting, 0);
        EXPECT_EQ(s.strategy_defensive_subs, 2);
        EXPECT_EQ(s.strategy_rotation_mode, 3);
    }
    league->historical_year = 2011;
    // The copy holds what 2010 left, a rotation size of 5. Relievers then get -2, unlike the 2 of
    // 2010, so applying that band to 2011 would show.
    const LEAGUE::STRATEGY_TENDENCIES before = league->strategy;
    league->strategy.strategy_relievers = -2;
    set_historical_era_settings(league);
    EXPECT_EQ(league->strategy.strategy_relievers, -2);
    EXPECT_EQ(league->strategy.strategy_rotation_size, before.strategy_rotation_size);
}

TEST_F(EraData, AMissingFolderIsLoggedUnderTheReadersTag)
{
    FOLDER custom("$MYCUSTDATA", true);
    // The folder has to go first, because a file and a folder cannot share one path. The file then
    // blocks the readers from opening the folder or making it anew.
    custom.remove_subfolder("database", true);
    write_file_text(custom.native_path("database"), "a file where the folder should be");
    init_program_log({true, false});
    // The log has to reach the console, since the test reads it back by capturing standard output;
    // the capture starts before the first reader runs.
    get_log_stream()->set_flags(DEBUG_TO_CONSOLE);
    testing::internal::CaptureStdout();
    import_historical_totals(league);
    import_ballparks(league, 1950);
    import_historical_financials(league, true);
    import_historical_creation_modifiers(league, false);
    const std::string out = testing::internal::GetCapturedStdout();
    // The log is put back to its defaults and shut down before the checks, so the console setting
    // does not outlive this test.
    init_program_log({});
    shutdown_program_log();
    // All four readers give the same message, so it is searched together with the tag in front; a
    // reader that logged nothing, or under another's tag, is then named.
    for (const char *tag : {"LEAGUE::import_historical_totals", "LEAGUE::import_ballparks",
                            "LEAGUE::import_historical_financials", "LEAGUE::import_historical_creation_modifiers"})
        EXPECT_NE(out.find(std::string(tag) + ": Error: could not open database folder"), std::string::npos)
            << tag << "\n" << out;
    EXPECT_EQ(league->league_totals_ab, 0);
}

}   // namespace
