// total_modifier_adjustment_test.cpp - the total modifiers moved toward a
// real season: from fixture season totals, and by test seasons played by a
// scripted test-season link.
#include "setup/historical/total_modifier_adjustment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/debug_stream.h"
#include "setup/links/test_season.h"
#include "support/file_contents.h"
#include "support/loaded_league.h"
#include "utilities/program_log.h"

namespace {

// The real season of 1950 and the fielding percentages of its positions.
const std::map<int, std::string> REAL_STATS = {
    {1, "5000"},  {2, "1300"},  {3, "200"},    {4, "50"},    {5, "100"},    {6, "500"},    {7, "50"},
    {8, "600"},   {11, "100"},  {15, "0.10"},  {16, "0.70"}, {18, "0.975"}, {21, "0.2"},   {22, "0.5"},
    {23, "0.8"},  {24, "0.005"}, {29, "20.0"}, {32, "0.45"}, {33, "0.40"},  {37, "0.004"}, {38, "0.001"},
    {39, "0.002"}, {40, "0.01"},
};
// The season test takes 1 minus these percentages as real error rates: field 15 gives the catcher
// 1 - 0.985 = 0.015, and field 19 gives the shortstop 1 - 0.94 = 0.06.
const std::map<int, std::string> REAL_FIELDING = {
    {15, "0.985"}, {16, "0.99"}, {17, "0.97"}, {18, "0.95"}, {19, "0.94"}, {20, "0.97"}, {21, "0.95"},
};

// Builds one line of an era file: the year, then fields 1 to 41 in order, so a map key is the
// field's place after the year. A field missing from the map is written as 0, and an empty map
// gives a year with nothing but zeros.
std::string era_line(int year, const std::map<int, std::string> &fields)
{
    std::string line = std::to_string(year);
    for (int i = 1; i <= 41; ++i) {
        const auto found = fields.find(i);
        line += "," + (found == fields.end() ? std::string("0") : found->second);
    }
    return line + "\n";
}

// The simulated side of the batting ratios. Hits without home runs are 1080 and at bats without
// strikeouts and home runs 4080, the two figures the expected hit factors divide. Plate
// appearances are 5000 + 400 + 40 = 5440, so a change to one count has to be carried into the
// others and into the constants below.
BATTING_STATS simulated_batting()
{
    BATTING_STATS b;
    b.ab = 5000, b.h = 1200, b.d = 240, b.t = 40, b.hr = 120, b.bb = 400, b.hp = 40, b.k = 800, b.pa = 5440;
    b.sh = 50, b.sf = 30, b.sb = 60, b.cs = 40, b.gdp = 80;
    return b;
}

// 1350 innings make 4050 outs, the base of the wild pitch, balk and passed ball rates. Ground and
// fly balls feed the ground ball rule together with double plays and doubled-off runners.
PITCHING_STATS simulated_pitching()
{
    PITCHING_STATS p;
    p.ip = 1350, p.k = 800, p.wp = 10, p.bk = 2, p.gb = 1500, p.fb = 1200, p.ab = 5000;
    return p;
}

// Half of the league's starts: together 100 starts, 20 complete, 600 innings.
PITCHING_STATS half_the_starts()
{
    // 300 innings in 50 starts are 18 outs a start, and 10 complete games are 20%. At bats are
    // filled in because a test season whose starters show none ends the calibration.
    PITCHING_STATS p;
    p.gs = 50, p.cg = 10, p.ip = 300, p.ab = 1000;
    return p;
}

// One player's fielding line for a year, league and position. The counts are int16_t, so fixture
// values have to stay below 32768.
BASIC_FIELDING_STATS fielding_line(int16_t year, int32_t league_id, int16_t position, int16_t chances,
                                   int16_t errors, int16_t assists, int16_t passed_balls)
{
    BASIC_FIELDING_STATS line;
    line.year = year, line.league_id = league_id, line.position = position;
    line.tc = chances, line.e = errors, line.a = assists, line.pb = passed_balls;
    return line;
}

// A summed fielding line as the scripted season leaves it. The percentage is worked out here from
// the same counts, for example (1000 - 40) / 1000 = 0.96; chances must not be zero.
FIELDING_STATS fielding_of(int32_t chances, int32_t errors, int32_t passed_balls)
{
    FIELDING_STATS line;
    line.tc = chances, line.e = errors, line.pb = passed_balls;
    line.pct = static_cast<double>(chances - errors) / chances;
    return line;
}

// The factor each rule applies to these fixtures.
struct RULE {
    // The name only labels a failed check. The member pointer lets one loop read or reset any
    // modifier, and the factor is real rate over simulated rate, which equals the modifier itself
    // when that starts at 1.0.
    const char *name;
    double LEAGUE::*modifier;
    double factor;
};

// Singles, walks and hit batters: 800 + 400 + 40 = 1240. Steal attempts and both double play rules
// are rates over this number. Being a double, it also keeps quotients such as 80 / TIMES_ON_FIRST
// out of integer division.
const double TIMES_ON_FIRST = 1200 - 240 - 40 - 120 + 400 + 40;
// 4050 outs. Outfield assists and sacrifice flies divide by the outs without the 800 strikeouts,
// 3250.
const double OUTS = 3 * 1350;
// The shortstop, catcher and centre fielder of the fixture together have 1000 + 500 + 200 = 1700
// chances and 40 + 5 + 2 = 47 errors, which leaves 1653 clean ones.
const double SEASON_FIELDING_PCT = 1653.0 / 1700;
const double SP_FACTOR = (100 * 20.0 / 18 + 50 * 0.40 / 0.2) / 150;

// Home runs are left out because their rule depends on the form: a season's form compares home
// runs per at bat without strikeouts, the test-season rounds compare home runs per hit. The guard
// test also uses this table to put the modifiers back to 1.0, so a rule removed here is no longer
// reset there.
const RULE COMMON_RULES[] = {
    {"hits", &LEAGUE::league_totals_mod_h, (1200.0 / 4300) / (1080.0 / 4080)},
    {"doubles", &LEAGUE::league_totals_mod_d, (200.0 / 1300) / (240.0 / 1200)},
    {"triples", &LEAGUE::league_totals_mod_t, (50.0 / 1300) / (40.0 / 1200)},
    {"strikeouts", &LEAGUE::league_totals_mod_k, (600.0 / 5000) / (800.0 / 5000)},
    {"walks", &LEAGUE::league_totals_mod_bb, (500.0 / 5550) / (400.0 / 5440)},
    {"hit by pitch", &LEAGUE::league_totals_mod_hp, (50.0 / 5550) / (40.0 / 5440)},
    {"outfield assists", &LEAGUE::engine_mod_outfield_assists, 0.005 / (10.0 / (OUTS - 800))},
    {"wild pitches", &LEAGUE::engine_mod_wild_pitches, 0.004 / (10 / OUTS)},
    {"balks", &LEAGUE::engine_mod_balks, 0.001 / (2 / OUTS)},
    {"passed balls", &LEAGUE::engine_mod_passed_balls, 0.002 / (5 / OUTS)},
    {"ground balls", &LEAGUE::engine_mod_groundballs, 0.45 / (1580.0 / (12 + 1200 + 80 + 1500))},
    {"sacrifice flies", &LEAGUE::engine_mod_sac_flies, 0.01 / (30 / (OUTS - 800))},
    {"sacrifice bunts", &LEAGUE::engine_mod_sac_bunts, (100.0 / 5000) / (50.0 / 5000)},
    {"stolen base attempts", &LEAGUE::engine_mod_sb_attempts, 0.10 / (100 / TIMES_ON_FIRST)},
    {"line-drive double plays", &LEAGUE::engine_mod_line_drive_dp, 0.001 / (12 / TIMES_ON_FIRST)},
    {"ground-ball double plays", &LEAGUE::engine_mod_grounder_dp, 0.1 / (80 / TIMES_ON_FIRST)},
    {"stolen base success", &LEAGUE::engine_mod_sb_success, 0.70 / 0.6},
    {"starting pitcher stamina", &LEAGUE::engine_mod_sp_stamina, SP_FACTOR},
};

// Sets up a league whose season and era files give the factors in the table above. Every test gets
// a fresh fixture, so tests may change the league or rewrite the era files freely.
class TotalModifierAdjustment : public LoadedLeagueFixture {
protected:
    TotalModifierAdjustment()
    {
        league = add_league();
        league->historical_league = 1;
        league->historical_year = 1950;
        league->season_year = 1950;
        add_sub_league(league, "American", "AL", {"East"});
        first = add_team(league, 0, 0, "One");
        second = add_team(league, 0, 0, "Two");
        // The 1949 line holds only zeros, so reading the wrong year shows at once. The 1950 line
        // comes last because the test of a missing year relies on it being the file's final line.
        write_era_file("era_stats.txt", era_line(1949, {}) + era_line(1950, REAL_STATS));
        write_era_file("era_fielding.txt", era_line(1950, REAL_FIELDING));
        league->league_batting_stats[0] = simulated_batting();
        league->league_pitching_stats = simulated_pitching();
        // The 12 runners appear both in the line-drive double play rate, 12 / 1240, and in the
        // divisor of the ground ball rule.
        league->season_doubled_off_runners = 12;
        first->season_stats.starting_pitching = half_the_starts();
        second->season_stats.starting_pitching = half_the_starts();
        // The fielding lines are dated 1949, one year before the league's two year fields. Dated
        // 1950, they would not be the lines these expectations are built on.
        add_player("Short", 6)->fielding_lines.add(
            std::make_unique<BASIC_FIELDING_STATS>(fielding_line(1949, league->league_id, 6, 1000, 40, 300, 0)));
        add_player("Catcher", 2)->fielding_lines.add(
            std::make_unique<BASIC_FIELDING_STATS>(fielding_line(1949, league->league_id, 2, 500, 5, 0, 5)));
        // 2 errors in 200 chances make a rate of 0.01, which the tests expect for positions 7 to 9
        // alike although only centre field has a line. If the 900 chances of 1948 were added, the
        // rate would be 92 / 1100, about 0.084.
        PLAYER *outfielder = add_player("Centre", 8);
        outfielder->fielding_lines.add(
            std::make_unique<BASIC_FIELDING_STATS>(fielding_line(1949, league->league_id, 8, 200, 2, 10, 0)));
        // Another year and another league count for nothing.
        outfielder->fielding_lines.add(
            std::make_unique<BASIC_FIELDING_STATS>(fielding_line(1948, league->league_id, 8, 900, 90, 90, 0)));
        outfielder->fielding_lines.add(std::make_unique<BASIC_FIELDING_STATS>(fielding_line(1949, 99, 8, 900, 90, 90, 0)));
    }

    static void write_era_file(const char *name, const std::string &text)
    {
        FOLDER folder("$MYCUSTDATA/database", true);
        write_file_text(folder.native_path(name), text);
    }

    // Set in the constructor and not deleted here; the calibration fixture hands the league and
    // the first team on to its scripted season.
    LEAGUE *league = nullptr;
    TEAM *first = nullptr;
    TEAM *second = nullptr;
};

TEST_F(TotalModifierAdjustment, SeasonFormMovesEachModifierByRealOverSimulated)
{
    // The one-argument form works from the season already in the league's statistics and plays no
    // games.
    adjust_total_modifiers(league);
    for (const RULE &rule : COMMON_RULES)
        EXPECT_NEAR(league->*rule.modifier, rule.factor, 1e-9) << rule.name;
    // Real 100 / (5000 - 600) over simulated 120 / (5000 - 800), about 0.795.
    EXPECT_NEAR(league->league_totals_mod_hr, (100.0 / 4400) / (120.0 / 4200), 1e-9);
    // The real error rate is 1 - 0.975 = 0.025 against 47 / 1700 = 0.0276, so the modifier falls
    // to about 0.904.
    EXPECT_NEAR(league->league_errors_modifier, 0.025 / (1 - SEASON_FIELDING_PCT), 1e-9);
    // The shortstop's 40 errors in 1000 chances against a real 0.06 give 1.5; the catcher's 5 in
    // 500 against 0.015 give 1.5 as well.
    EXPECT_NEAR(league->position_error_modifiers[6], 0.06 / 0.04, 1e-9);
    EXPECT_NEAR(league->position_error_modifiers[2], 0.015 / 0.01, 1e-9);
    for (int outfield = 7; outfield <= 9; ++outfield)
        EXPECT_NEAR(league->position_error_modifiers[outfield], 0.03 / 0.01, 1e-9) << outfield;
    EXPECT_DOUBLE_EQ(league->position_error_modifiers[1], 1.0);   // no chances: no rate
    // Never changed here.
    EXPECT_DOUBLE_EQ(league->league_totals_mod_babip, 1.0);
    EXPECT_DOUBLE_EQ(league->engine_mod_rp_stamina, 1.0);
    EXPECT_DOUBLE_EQ(league->position_range_modifiers[6], 1.0);
    // The caller's year has to be the same after the adjustment as before it.
    EXPECT_EQ(league->historical_year, 1950);
}

// A fictional league holds its season against its own totals, whatever
// the era files hold for its year: the batting rules move, the rules of
// the files' other figures stay out.
TEST_F(TotalModifierAdjustment, SeasonFormOfAFictionalLeagueAimsAtItsOwnTotals)
{
    league->historical_league = 0;
    // These totals differ from the era file's 1950 figures, so each expected factor shows which
    // source was used.
    league->league_totals_ab = 5000;
    league->league_totals_h = 1300;
    league->league_totals_d = 260;
    league->league_totals_t = 30;
    league->league_totals_hr = 150;
    league->league_totals_k = 1000;
    league->league_totals_bb = 450;
    league->league_totals_hp = 50;
    league->league_totals_pa = 5500;
    adjust_total_modifiers(league);
    // Own hits without home runs are 1300 - 150 = 1150, over 5000 - 1000 - 150 = 3850 at bats.
    EXPECT_NEAR(league->league_totals_mod_h, (1150.0 / 3850) / (1080.0 / 4080), 1e-9);
    // Both rates are 0.2, so the factor is 1.0; aiming at the era file's 200 / 1300 would have
    // given 0.769 instead.
    EXPECT_NEAR(league->league_totals_mod_d, (260.0 / 1300) / (240.0 / 1200), 1e-9);
    EXPECT_NEAR(league->league_totals_mod_k, (1000.0 / 5000) / (800.0 / 5000), 1e-9);
    EXPECT_NEAR(league->league_totals_mod_bb, (450.0 / 5500) / (400.0 / 5440), 1e-9);
    EXPECT_NEAR(league->league_totals_mod_hr, (150.0 / 4000) / (120.0 / 4200), 1e-9);
    // Steals, bunts, assists and errors have no counterpart among the league totals set above.
    // They stay at 1.0 even though the era files written by the fixture do hold figures for 1950.
    for (double LEAGUE::*kept : {&LEAGUE::league_errors_modifier, &LEAGUE::engine_mod_outfield_assists,
                                 &LEAGUE::engine_mod_sac_bunts, &LEAGUE::engine_mod_sb_attempts})
        EXPECT_DOUBLE_EQ(league->*kept, 1.0);
    EXPECT_DOUBLE_EQ(league->position_error_modifiers[6], 1.0);
}

TEST_F(TotalModifierAdjustment, SeasonFormGuardsAndClamps)
{
    // A case spoils one input or starting value, runs the adjustment and checks one modifier. The
    // lambdas capture nothing, which is what lets them be stored as plain function pointers.
    struct CASE {
        const char *name;
        void (*change)(LEAGUE *league);
        double LEAGUE::*modifier;
        double expected;
    };
    // Starting values are picked so that the unclamped result passes the limit. The assists factor
    // is 1.625: 0.1 becomes 0.1625 and is lifted to 0.2, 2.5 becomes 4.06 and is cut to 3.0. One
    // bunt gives 100, one steal attempt 124, one double play 124, and one doubled-off runner 9 x
    // 1.24 = 11.16. Stamina from 1.9 would reach 2.67. The 2011 case keeps 0.2, below the lower
    // limit, because the rule does not run at all.
    const CASE cases[] = {
        {"outfield assists at least 0.2", [](LEAGUE *l) { l->engine_mod_outfield_assists = 0.1; },
         &LEAGUE::engine_mod_outfield_assists, 0.2},
        {"outfield assists at most 3.0", [](LEAGUE *l) { l->engine_mod_outfield_assists = 2.5; },
         &LEAGUE::engine_mod_outfield_assists, 3.0},
        {"no bunts gives 1.0", [](LEAGUE *l) { l->league_batting_stats[0].sh = 0, l->engine_mod_sac_bunts = 7; },
         &LEAGUE::engine_mod_sac_bunts, 1.0},
        {"bunts at most 50", [](LEAGUE *l) { l->league_batting_stats[0].sh = 1; }, &LEAGUE::engine_mod_sac_bunts,
         50.0},
        {"steal attempts at most 20", [](LEAGUE *l) { l->league_batting_stats[0].sb = 1, l->league_batting_stats[0].cs = 0; },
         &LEAGUE::engine_mod_sb_attempts, 20.0},
        {"double plays at most 10", [](LEAGUE *l) { l->league_batting_stats[0].gdp = 1; },
         &LEAGUE::engine_mod_grounder_dp, 10.0},
        {"line drive double plays at most 10", [](LEAGUE *l) { l->season_doubled_off_runners = 1, l->engine_mod_line_drive_dp = 9; },
         &LEAGUE::engine_mod_line_drive_dp, 10.0},
        {"no home runs: no home run rule", [](LEAGUE *l) { l->league_batting_stats[0].hr = 0; },
         &LEAGUE::league_totals_mod_hr, 1.0},
        {"no innings: no pitching rules", [](LEAGUE *l) { l->league_pitching_stats.ip = 0; },
         &LEAGUE::engine_mod_wild_pitches, 1.0},
        {"stamina at most 2.0", [](LEAGUE *l) { l->engine_mod_sp_stamina = 1.9; }, &LEAGUE::engine_mod_sp_stamina,
         2.0},
        {"stamina at least 0.5", [](LEAGUE *l) { l->engine_mod_sp_stamina = 0.2; }, &LEAGUE::engine_mod_sp_stamina,
         0.5},
        {"stamina untouched from 2011", [](LEAGUE *l) { l->historical_year = 2011, l->engine_mod_sp_stamina = 0.2; },
         &LEAGUE::engine_mod_sp_stamina, 0.2},
        {"stamina capped at 1.0 after 2012", [](LEAGUE *l) { l->season_year = 2013; },
         &LEAGUE::engine_mod_sp_stamina, 1.0},
        {"no at bats: nothing changes", [](LEAGUE *l) { l->league_batting_stats[0].ab = 0; },
         &LEAGUE::league_totals_mod_d, 1.0},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // Saved before the change, since a case may zero or shrink these counts and the next case
        // expects the full fixture.
        const BATTING_STATS batting = league->league_batting_stats[0];
        const PITCHING_STATS pitching = league->league_pitching_stats;
        const int32_t doubled_off = league->season_doubled_off_runners;
        c.change(league);
        adjust_total_modifiers(league);
        EXPECT_NEAR(league->*c.modifier, c.expected, 1e-9);
        league->league_batting_stats[0] = batting;
        league->league_pitching_stats = pitching;
        league->season_doubled_off_runners = doubled_off;
        league->historical_year = 1950;
        league->season_year = 1950;
        // The modifiers are multiplied on each call, so without this reset one case would start
        // from the last one's result. The error modifiers are not put back; a new case that reads
        // them has to reset them too.
        for (const RULE &rule : COMMON_RULES)
            league->*rule.modifier = 1.0;
        league->league_totals_mod_hr = 1.0;
    }
}

TEST_F(TotalModifierAdjustment, SeasonFormYearsAndParents)
{
    // A missing year takes the file's last line, but the position errors
    // need the year's own fielding line.
    league->historical_year = 1960;
    write_era_file("era_stats.txt", era_line(1949, {}) + era_line(1950, REAL_STATS));
    adjust_total_modifiers(league);
    // The factor of the 1950 line, about 0.769, although the league asks for 1960.
    EXPECT_NEAR(league->league_totals_mod_d, (200.0 / 1300) / (240.0 / 1200), 1e-9);
    EXPECT_DOUBLE_EQ(league->position_error_modifiers[6], 1.0);

    // A minor league whose parent allows ghost players keeps its position
    // errors; the drift factor moves the home run rule.
    LEAGUE *minors = add_league();
    LEAGUE *parent = league;
    parent->allow_ghost_players = 1;
    minors->historical_league = 1;
    minors->historical_year = 1950;
    minors->parent_league_id = parent->league_id;
    minors->league_batting_stats[0] = simulated_batting();
    minors->league_pitching_stats = simulated_pitching();
    minors->recalc_ratings_from_stats = 1;
    // Average power has risen from 50 to 60 while movement has not moved.
    minors->saved_avg_rating_power = 50, minors->avg_rating_power = 60;
    minors->saved_avg_rating_movement = 50, minors->avg_rating_movement = 50;
    adjust_total_modifiers(minors);
    EXPECT_DOUBLE_EQ(minors->position_error_modifiers[6], 1.0);
    // A rise of 10 / 50 = 0.2 gives 1 / 1.2 = 0.833, and its mean with 1 is about 0.917. The real
    // home run rate is multiplied by that before it is divided by the simulated one.
    const double drift = (1 / (10.0 / 50 + 1) + 1) * 0.5;
    EXPECT_NEAR(minors->league_totals_mod_hr, (100.0 / 4400) * drift / (120.0 / 4200), 1e-9);
}

// A scripted test season: every round leaves the same lines behind; the
// round given fails.
struct SCRIPTED_SEASON {
    // The state is static because the link consists of plain function pointers and cannot carry an
    // object. The calibration fixture resets it for each test.
    static inline int rounds = 0;
    static inline int restores = 0;
    // 0 means no round fails, since the counter is raised before it is compared and so starts at
    // 1.
    static inline int failing_round = 0;
    static inline std::vector<int32_t> games_asked;
    static inline LEAGUE *league = nullptr;
    static inline TEAM *team = nullptr;

    // Leaves the result of a test season in the exhibition statistics, where the calibration picks
    // it up. The lines do not depend on the modifiers, so every round finds the same gap and
    // applies the same factor again; three rounds give its cube and two its square.
    static bool play(int32_t league_id, int32_t most_games)
    {
        // Counted and recorded before the failure check, so a failed round still shows in both.
        ++rounds;
        games_asked.push_back(most_games);
        if (rounds == failing_round || league_id != league->league_id)
            return false;
        team->exhibition_stats.batting = simulated_batting();
        team->exhibition_stats.pitching = simulated_pitching();
        PITCHING_STATS starts = half_the_starts();
        // Only one team gets statistics here, so it carries all 100 starts. At bats stay at the
        // 1000 of the half line, which is enough to keep the calibration going.
        starts.gs = 100, starts.cg = 20, starts.ip = 600;
        team->exhibition_stats.starting_pitching = starts;
        team->exhibition_stats.fielding = fielding_of(1700, 47, 5);
        // Shortstop is the only position given chances, at the same rate of 0.04 as in the season
        // fixture.
        league->exhibition_fielding_stats[6] = fielding_of(1000, 40, 0);
        league->exhibition_outfield_assists = 10;
        return true;
    }
    static void restore(int32_t) { ++restores; }
};

class TotalModifierCalibration : public TotalModifierAdjustment {
protected:
    TotalModifierCalibration()
    {
        // The base constructor has already run, so the league and team exist. Counts left by an
        // earlier test have to be cleared because statics outlive the fixture.
        SCRIPTED_SEASON::rounds = SCRIPTED_SEASON::restores = SCRIPTED_SEASON::failing_round = 0;
        SCRIPTED_SEASON::games_asked.clear();
        SCRIPTED_SEASON::league = league;
        SCRIPTED_SEASON::team = first;
        // Static storage, because the address is handed over and has to stay valid after the
        // constructor returns.
        static constexpr SETUP_TEST_SEASON_LINK link = {SCRIPTED_SEASON::play, SCRIPTED_SEASON::restore, nullptr,
                                                        nullptr};
        install_setup_test_season_link(&link);
    }
    // Takes the link away again so that later tests do not play the script against a league and
    // team that are gone.
    ~TotalModifierCalibration() override { install_setup_test_season_link(nullptr); }
};

TEST_F(TotalModifierCalibration, ThreeRoundsEachMoveTheModifiers)
{
    // The two-argument form plays test seasons; false aims at the era file's counts, true at the
    // league's own totals.
    adjust_total_modifiers(league, false);
    EXPECT_EQ(SCRIPTED_SEASON::games_asked, (std::vector<int32_t>{0, 0, 0}));   // whole seasons
    EXPECT_EQ(SCRIPTED_SEASON::rounds, 3);
    // One restore for each round played, so the league is put back before the next round starts.
    EXPECT_EQ(SCRIPTED_SEASON::restores, 3);
    const double hits = (1200.0 / 4300) / (1080.0 / 4080);
    EXPECT_NEAR(league->league_totals_mod_h, hits * hits * hits, 1e-9);
    // Per hit here: 0.0769 over 0.1 is 0.769 a round, about 0.455 after three.
    const double home_runs = (100.0 / 1300) / (120.0 / 1200);
    EXPECT_NEAR(league->league_totals_mod_hr, home_runs * home_runs * home_runs, 1e-9);
    // 1.55 a round makes 3.72 after three, still below the limit of 10.
    const double ground_dp = 0.1 / (80 / TIMES_ON_FIRST);
    EXPECT_NEAR(league->engine_mod_grounder_dp, ground_dp * ground_dp * ground_dp, 1e-9);
    EXPECT_NEAR(league->position_error_modifiers[6], 1.5 * 1.5 * 1.5, 1e-9);
    // The steps are 1.407, 1.981 and then 2.787, which is cut to 2.0.
    EXPECT_DOUBLE_EQ(league->engine_mod_sp_stamina, 2.0);   // SP_FACTOR cubed, clamped each round
    EXPECT_EQ(league->historical_year, 1950);
}

// A new league's opening day against its own totals: a top league plays a
// first round of 700 games and a whole season, a minor league two rounds of
// at most 500 games, each round moving the modifiers as a whole season's
// round does.
TEST_F(TotalModifierCalibration, TheOpeningDayPlaysShortRoundsAgainstTheLeaguesOwnTotals)
{
    // The totals repeat the era file's counts, so the known factors for hits, strikeouts and walks
    // hold here too.
    league->league_totals_ab = 5000, league->league_totals_h = 1300, league->league_totals_d = 200;
    league->league_totals_t = 50, league->league_totals_hr = 100, league->league_totals_bb = 500;
    league->league_totals_hp = 50, league->league_totals_k = 600, league->league_totals_pa = 5550;
    struct CASE {
        int32_t parent;
        std::vector<int32_t> games;
    };
    // A parent of 0 marks a top league. No league sits below parent 99 but this one, so there is
    // no neighbour to start from and the modifiers begin at 1.0.
    for (const CASE &c : {CASE{0, {700, 0}}, CASE{99, {500, 500}}}) {
        SCOPED_TRACE(c.parent);
        SCRIPTED_SEASON::games_asked.clear();
        SCRIPTED_SEASON::restores = SCRIPTED_SEASON::rounds = 0;
        league->parent_league_id = c.parent;
        // Only the three modifiers checked below are put back; the others carry over from the
        // first case to the second.
        for (double LEAGUE::*modifier : {&LEAGUE::league_totals_mod_h, &LEAGUE::league_totals_mod_k,
                                         &LEAGUE::league_totals_mod_bb})
            league->*modifier = 1.0;
        calibrate_opening_total_modifiers(league);
        EXPECT_EQ(SCRIPTED_SEASON::games_asked, c.games);
        EXPECT_EQ(SCRIPTED_SEASON::restores, 2);
        // Both kinds of league play two rounds. The short ones move the modifiers in full, so
        // strikeouts end at 0.75 x 0.75 = 0.5625.
        const auto squared = [](double factor) { return factor * factor; };
        EXPECT_NEAR(league->league_totals_mod_h, squared((1200.0 / 4300) / (1080.0 / 4080)), 1e-9);
        EXPECT_NEAR(league->league_totals_mod_k, squared((600.0 / 5000) / (800.0 / 5000)), 1e-9);
        EXPECT_NEAR(league->league_totals_mod_bb, squared((500.0 / 5550) / (400.0 / 5440)), 1e-9);
    }
}

// A minor league's rounds start from the geometric mean of the batting
// modifiers of the leagues below its parent that opened their first season
// before it, its own level's first, else the nearest level's; a league of
// another parent, one not yet in its season, one with an archived season
// and one whose engine keeps to the totals otherwise lend nothing. From its
// own level's it plays one round of 500 games, else two.
TEST_F(TotalModifierCalibration, AMinorLeagueStartsFromItsCalibratedNeighbours)
{
    league->league_totals_ab = 5000, league->league_totals_h = 1300, league->league_totals_d = 200;
    league->league_totals_t = 50, league->league_totals_hr = 100, league->league_totals_bb = 500;
    league->league_totals_hp = 50, league->league_totals_k = 600, league->league_totals_pa = 5550;
    const double hits = (1200.0 / 4300) / (1080.0 / 4080);
    const double walks = (500.0 / 5550) / (400.0 / 5440);
    const double strikeouts = (600.0 / 5000) / (800.0 / 5000);
    league->parent_league_id = 1;
    league->league_level = LEAGUE_LEVEL_SHORT_SEASON_A;
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    // Adds a league that is fit to lend its modifiers and returns it, so that a caller can spoil
    // just one condition.
    const auto neighbour = [&](int32_t parent, uint8_t level, double hit_modifier, double walk_modifier) {
        LEAGUE *other = add_league();
        other->parent_league_id = parent;
        other->league_level = level;
        other->league_state = LEAGUE_STATE_REGULAR_SEASON;
        other->league_totals_mod_h = hit_modifier;
        other->league_totals_mod_bb = walk_modifier;
        return other;
    };
    neighbour(1, LEAGUE_LEVEL_DOUBLE_A, 2.0, 2.0);   // two levels off
    // The two rookie leagues are the nearest level that qualifies. Their geometric mean for hits
    // is the root of 1.2 x 1.452, which is 1.32, and for walks the root of 0.5 x 2.0, which is
    // 1.0; a plain average would give 1.25 for walks.
    neighbour(1, LEAGUE_LEVEL_ROOKIE, 1.2, 0.5);
    neighbour(1, LEAGUE_LEVEL_ROOKIE, 1.2 * 1.21, 0.5 * 4);
    neighbour(2, LEAGUE_LEVEL_SHORT_SEASON_A, 3.0, 3.0);
    // This league and the two after it stand on the league's own level with 3.0. If one of them
    // were let in, it would displace the rookie leagues and cut the rounds to one.
    neighbour(1, LEAGUE_LEVEL_SHORT_SEASON_A, 3.0, 3.0)->league_state = LEAGUE_STATE_PRESEASON;
    neighbour(1, LEAGUE_LEVEL_SHORT_SEASON_A, 3.0, 3.0)->histories.add(std::make_unique<LEAGUE_HISTORY>());
    neighbour(1, LEAGUE_LEVEL_SHORT_SEASON_A, 3.0, 3.0)->auto_control_engine_totals = 1;
    calibrate_opening_total_modifiers(league);
    EXPECT_EQ(SCRIPTED_SEASON::games_asked, (std::vector<int32_t>{500, 500}));
    EXPECT_NEAR(league->league_totals_mod_h, 1.2 * 1.1 * hits * hits, 1e-9);
    EXPECT_NEAR(league->league_totals_mod_bb, 1.0 * walks * walks, 1e-9);
    // The rookie leagues' strikeout modifiers were left at 1.0, so only the two rounds show.
    EXPECT_NEAR(league->league_totals_mod_k, strikeouts * strikeouts, 1e-9);

    // Its own level's calibrated league comes first, and one round takes
    // it from there.
    LEAGUE *same_level = neighbour(1, LEAGUE_LEVEL_SHORT_SEASON_A, 1.05, 0.8);
    same_level->league_totals_mod_k = 1.3;
    SCRIPTED_SEASON::games_asked.clear();
    calibrate_opening_total_modifiers(league);
    EXPECT_EQ(SCRIPTED_SEASON::games_asked, (std::vector<int32_t>{500}));
    // The lent 1.05 replaces what the first calibration left behind, and the rounds do not build
    // on the old value.
    EXPECT_NEAR(league->league_totals_mod_h, 1.05 * hits, 1e-9);
    EXPECT_NEAR(league->league_totals_mod_bb, 0.8 * walks, 1e-9);
    EXPECT_NEAR(league->league_totals_mod_k, 1.3 * strikeouts, 1e-9);

    // A top league takes no neighbour's.
    league->parent_league_id = 0;
    // Reset by hand, since a top league starts from its own current modifier.
    league->league_totals_mod_h = 1.0;
    calibrate_opening_total_modifiers(league);
    EXPECT_NEAR(league->league_totals_mod_h, hits * hits, 1e-9);
}

TEST_F(TotalModifierCalibration, AFailedRoundEndsTheRoundsWithTheClosingSteps)
{
    SCRIPTED_SEASON::failing_round = 2;
    // A year after 1993, for which the closing steps bring stamina down to 1.0. The era file is
    // rewritten so that 1994 has a line of its own.
    league->historical_year = 1994;
    write_era_file("era_stats.txt", era_line(1994, REAL_STATS));
    adjust_total_modifiers(league, false);
    EXPECT_EQ(SCRIPTED_SEASON::rounds, 2);
    EXPECT_EQ(SCRIPTED_SEASON::restores, 2);   // the failed run is put back too
    // The first round's factor stays and the failed second adds nothing: about 1.054, not its
    // square.
    EXPECT_NEAR(league->league_totals_mod_h, (1200.0 / 4300) / (1080.0 / 4080), 1e-9);
    EXPECT_DOUBLE_EQ(league->engine_mod_sp_stamina, 1.0);   // after 1993
    EXPECT_EQ(league->historical_year, 1994);

    // Without the dialogs' test season nothing is played and only the
    // closing steps run.
    install_setup_test_season_link(nullptr);
    // Set above 1.0 so that the closing steps leave a trace, while the hit modifier at 1.0 would
    // show any round played.
    league->engine_mod_sp_stamina = 1.5;
    league->league_totals_mod_h = 1.0;
    adjust_total_modifiers(league, false);
    EXPECT_DOUBLE_EQ(league->league_totals_mod_h, 1.0);
    EXPECT_DOUBLE_EQ(league->engine_mod_sp_stamina, 1.0);
}

TEST_F(TotalModifierCalibration, HistoricalLineupsScaleHitsAndHomeRuns)
{
    SCRIPTED_SEASON::failing_round = 1;   // only the closing steps
    league->use_historical_lineups = 1;
    struct CASE {
        int32_t season_year;
        double hits;
        double home_runs;
    };
    // The two years lie on either side of the change: up to 1920 only home runs are scaled, from
    // 1921 hits as well.
    for (const CASE c : {CASE{1920, 1.0, 0.96}, CASE{1921, 1.01, 1.07}}) {
        SCOPED_TRACE(c.season_year);
        // Without this the second case would count its first round as 2, the script would not
        // fail, and the rounds' factors would mix with the scaling.
        SCRIPTED_SEASON::rounds = 0;
        league->season_year = c.season_year;
        league->league_totals_mod_h = 1.0;
        league->league_totals_mod_hr = 1.0;
        adjust_total_modifiers(league, false);
        EXPECT_DOUBLE_EQ(league->league_totals_mod_h, c.hits);
        EXPECT_DOUBLE_EQ(league->league_totals_mod_hr, c.home_runs);
    }
}

TEST_F(TotalModifierCalibration, LeagueTotalsStandForTheFilesCountsAndStartersWithoutAtBatsStop)
{
    league->league_totals_ab = 5000, league->league_totals_h = 1200, league->league_totals_d = 300;
    league->league_totals_pa = 5440;
    // Stops after one round, so the factor appears once: 0.25 / 0.2 = 1.25. The era file's doubles
    // would have given 0.769.
    SCRIPTED_SEASON::failing_round = 2;
    adjust_total_modifiers(league, true);
    EXPECT_NEAR(league->league_totals_mod_d, (300.0 / 1200) / (240.0 / 1200), 1e-9);

    // A test season whose starters faced no batter ends the calibration
    // at once: no closing steps.
    league->historical_year = 1994;
    write_era_file("era_stats.txt", era_line(1994, REAL_STATS));
    SCRIPTED_SEASON::rounds = 0;
    SCRIPTED_SEASON::failing_round = 0;
    league->engine_mod_sp_stamina = 1.5;
    // Reports success but leaves an empty set of team statistics, so the starters have no at bats.
    // That differs from a failed round, which still leads to the closing steps.
    static constexpr SETUP_TEST_SEASON_LINK no_starters = {
        [](int32_t, int32_t) {
            ++SCRIPTED_SEASON::rounds;
            SCRIPTED_SEASON::team->exhibition_stats = TEAM_STAT_SET();
            return true;
        },
        SCRIPTED_SEASON::restore, nullptr, nullptr};
    install_setup_test_season_link(&no_starters);
    adjust_total_modifiers(league, false);
    EXPECT_EQ(SCRIPTED_SEASON::rounds, 1);
    EXPECT_DOUBLE_EQ(league->engine_mod_sp_stamina, 1.5);
}

// A fictional league without the historical database: its own totals still
// calibrate the batting rules; every rule that needs the files' other
// fields, and both forms without the league's totals, leave things be.
TEST_F(TotalModifierCalibration, WithoutTheEraFilesOnlyTheLeagueTotalsRulesMove)
{
    // The fixture's constructor wrote both files, so they have to be removed here.
    FOLDER folder("$MYCUSTDATA/database", true);
    std::filesystem::remove(folder.native_path("era_stats.txt"));
    std::filesystem::remove(folder.native_path("era_fielding.txt"));
    // With neither era files nor league totals there is nothing to aim at; no round is even
    // started.
    adjust_total_modifiers(league, false);
    adjust_total_modifiers(league);
    EXPECT_EQ(SCRIPTED_SEASON::rounds, 0);
    EXPECT_DOUBLE_EQ(league->league_totals_mod_k, 1.0);

    league->league_totals_ab = 5000, league->league_totals_h = 1300, league->league_totals_d = 200;
    league->league_totals_t = 50, league->league_totals_hr = 100, league->league_totals_bb = 500;
    league->league_totals_hp = 50, league->league_totals_k = 600, league->league_totals_pa = 5550;
    // The totals equal the removed file's counts, so the expected factors are the familiar ones,
    // cubed by three rounds.
    adjust_total_modifiers(league, true);
    EXPECT_EQ(SCRIPTED_SEASON::rounds, 3);
    const auto cubed = [](double factor) { return factor * factor * factor; };
    EXPECT_NEAR(league->league_totals_mod_h, cubed((1200.0 / 4300) / (1080.0 / 4080)), 1e-9);
    EXPECT_NEAR(league->league_totals_mod_d, cubed((200.0 / 1300) / (240.0 / 1200)), 1e-9);
    EXPECT_NEAR(league->league_totals_mod_hr, cubed((100.0 / 1300) / (120.0 / 1200)), 1e-9);
    EXPECT_NEAR(league->league_totals_mod_k, cubed((600.0 / 5000) / (800.0 / 5000)), 1e-9);
    EXPECT_NEAR(league->league_totals_mod_bb, cubed((500.0 / 5550) / (400.0 / 5440)), 1e-9);
    EXPECT_NEAR(league->league_totals_mod_hp, cubed((50.0 / 5550) / (40.0 / 5440)), 1e-9);
    // The scripted season does supply simulated figures for several of these; what they lack is a
    // real figure to be held against.
    for (double LEAGUE::*untouched :
         {&LEAGUE::engine_mod_sp_stamina, &LEAGUE::engine_mod_wild_pitches, &LEAGUE::engine_mod_grounder_dp,
          &LEAGUE::engine_mod_sac_bunts, &LEAGUE::league_errors_modifier, &LEAGUE::engine_mod_outfield_assists})
        EXPECT_DOUBLE_EQ(league->*untouched, 1.0);
    EXPECT_DOUBLE_EQ(league->position_error_modifiers[6], 1.0);
}

TEST_F(TotalModifierAdjustment, StaminaRuleLogsCompleteGamesAndOutsPerStart)
{
    // The log is sent to the console before the capture starts, and the captured text is taken
    // before the log is set up anew and closed, so only the adjustment's own output is searched.
    init_program_log({true, false});
    get_log_stream()->set_flags(DEBUG_TO_CONSOLE);
    testing::internal::CaptureStdout();
    adjust_total_modifiers(league);
    const std::string out = testing::internal::GetCapturedStdout();
    init_program_log({});
    shutdown_program_log();
    // 20 complete games in 100 starts are 20%, and 600 innings are 1800 outs or 18.0 a start. The
    // label says 1949, yet the real figures are those of the 1950 line, as the 1949 line is all
    // zeros.
    EXPECT_NE(out.find("CG%: 1949 Real 40%, Sim 20%"), std::string::npos) << out;
    EXPECT_NE(out.find("IP/GS: 1949 Real 20.0, Sim 18.0"), std::string::npos) << out;
}

}   // namespace
