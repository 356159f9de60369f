// league_ratings_from_stats_test.cpp - the league's 550 at-bat totals and
// best range factors, pitcher roles and stamina, running ratings and
// proneness from a player's lines, with the counts that can be zero.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/links/ai.h"
#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"
#include "support/loaded_league.h"

namespace {

constexpr int32_t STATS_YEAR = 2000;

class LeagueRatingsFromStats : public LoadedLeagueFixture {
protected:
    LeagueRatingsFromStats()
    {
        loaded.world->current_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2001), CALENDAR_DAY(5));
        league = add_league();
        league->season_year = STATS_YEAR;
        league->rules_schedule_games_per_team = 162;
        league->pitcher_stamina_base = 0;
    }

    PLAYER *league_player(uint8_t position = 2)
    {
        PLAYER *player = add_player("Smith", position);
        player->league_id = league->league_id;
        player->ratings_stats_year = STATS_YEAR;
        return player;
    }

    static BASIC_BATTING_STATS *add_batting(PLAYER *player, int16_t year, int16_t ab, int16_t h)
    {
        // The list takes over the line, and the pointer is read before the move because line is
        // empty after it. The caller may fill in more fields, such as steals, as long as the
        // player keeps the line.
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = year;
        line->ab = ab;
        line->pa = ab;
        line->h = h;
        BASIC_BATTING_STATS *added = line.get();
        player->batting_lines_2.add(std::move(line));
        return added;
    }

    static void add_pitching(PLAYER *player, uint8_t games, uint8_t starts, uint8_t saves, int16_t innings)
    {
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->year = STATS_YEAR;
        line->g = games;
        line->gs = starts;
        line->s = saves;
        line->ip = innings;
        player->pitching_lines_2.add(std::move(line));
    }

    static void add_fielding(PLAYER *player, int16_t position, int16_t innings, int16_t chances)
    {
        auto line = std::make_unique<BASIC_FIELDING_STATS>();
        line->year = STATS_YEAR;
        line->position = position;
        line->g = 1;
        line->ip = innings;
        // All chances are entered as putouts, so the range factor is simply 9 x chances / innings.
        line->po = chances;
        player->fielding_lines_2.add(std::move(line));
    }

    LEAGUE *league = nullptr;
};

TEST_F(LeagueRatingsFromStats, TotalsScaleTo550AtBatsWithThePreviousYearBelow1000)
{
    struct CASE {
        int16_t current_ab, current_h;
        int32_t expected_h;
    };
    // 400 + 700 at-bats with 100 + 210 hits scale by 0.5; 1,100 alone by 0.5 too.
    const CASE cases[] = {{400, 100, 155}, {1100, 330, 165}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.current_ab);
        PLAYER *player = league_player();
        add_batting(player, STATS_YEAR, c.current_ab, c.current_h);
        add_batting(player, STATS_YEAR - 1, 700, 210);
        league->compute_league_totals();
        EXPECT_EQ(550, league->league_batting_totals.ab);
        EXPECT_EQ(550, league->league_batting_totals.pa);
        EXPECT_EQ(c.expected_h, league->league_batting_totals.h);
        // Without this his lines would count in the second case as well: the season would hold 430
        // hits in 1,500 at-bats, which scales to 158 hits and not 165.
        player->set_deleted(true);
    }
}

// The two qualified figures, 30 and 15, and one empty slot average (30 + 15 + 0) / 3 = 15. Were
// the third player let in, his 9 x 400 / 40 = 90 would lift the average to 45.
TEST_F(LeagueRatingsFromStats, BestRangeAveragesThreeSlotsWithZeros)
{
    league->rules_schedule_games_per_team = 10;   // more than 50 innings qualify
    add_fielding(league_player(), 6, 90, 300);     // 9 x 300 / 90 = 30
    add_fielding(league_player(), 6, 60, 100);     // 15
    add_fielding(league_player(), 6, 40, 400);     // too few innings
    league->compute_league_totals();
    EXPECT_DOUBLE_EQ(15.0, LEAGUE::get_best_range(6, 0));
    EXPECT_DOUBLE_EQ(15.0, LEAGUE::get_best_range(6, 1));
    EXPECT_DOUBLE_EQ(0.0, LEAGUE::get_best_range(5, 0));
    // The league's own range takes in all three players, also the one with too few innings: 300 +
    // 100 + 400 chances in 90 + 60 + 40 innings, times 9 and reduced by the factor 0.8.
    EXPECT_DOUBLE_EQ(0.8 * 800 / 190 * 9, league->league_position_fielding[6].range);
}

TEST_F(LeagueRatingsFromStats, PitcherRoleAndStaminaFollowStartsAndSaves)
{
    struct CASE {
        uint8_t games, starts, saves;
        int16_t innings;
        uint8_t role;
        int stamina;
    };
    // The first case in numbers: 70 innings are 210 outs, (210 - 18) / 10 is 19.2, and 19.2 x 9.25
    // = 177.6 is rounded to 178. The last two have the same 12 saves and the same outs per game;
    // in 12 games they make a closer, role 13, and in 40 games a reliever, role 12.
    const CASE cases[] = {
        {12, 10, 0, 70, 11, 178},   // (210 - 18) / 10 x 9.25, long form
        {30, 5, 0, 60, 11, 25},     // short form, limited below
        {12, 0, 12, 12, 13, 11},    // 36 / 12 x 3.5 = 10.5 -> 11, closer
        {40, 0, 12, 40, 12, 11},    // 120 / 40 x 3.5 = 10.5 -> 11, reliever
    };
    for (const CASE &c : cases) {
        // The counts are uint8_t, which a stream would print as characters.
        SCOPED_TRACE(testing::Message() << int(c.games) << " games, " << int(c.starts) << " starts");
        PLAYER *pitcher = league_player(1);
        add_pitching(pitcher, c.games, c.starts, c.saves, c.innings);
        league->compute_pitcher_role_from_stats(pitcher);
        EXPECT_EQ(c.role, pitcher->role);
        EXPECT_EQ(c.stamina, pitcher->true_pitching_ratings.misc.stamina);
    }
}

TEST_F(LeagueRatingsFromStats, RunningWithNoTimesOnFirstOrNoAttemptsIsNeutral)
{
    PLAYER *batter = league_player();
    // With no hits and no steals, both the times on first and the attempts are zero, so neither
    // can serve as a divisor. The expected 11 comes from the constant part alone.
    BASIC_BATTING_STATS *line = add_batting(batter, STATS_YEAR, 250, 0);   // never on first
    line->g = 30;
    line->sb = 0;
    league->compute_running_ratings_from_stats(batter);
    EXPECT_EQ(11, batter->running_ratings.stealing);   // (0 + 0.55) x 20
    EXPECT_GE(batter->running_ratings.speed, 6);
    EXPECT_LE(batter->running_ratings.speed, 10);

    PLAYER *old_timer = league_player();
    old_timer->ratings_stats_year = 1940;
    // Here there are steals but no runs to estimate from, so only an upper limit is checked and no
    // exact figure.
    BASIC_BATTING_STATS *old_line = add_batting(old_timer, 1940, 250, 0);   // no runs: no estimate
    old_line->sb = 4;
    league->compute_running_ratings_from_stats(old_timer);
    EXPECT_LE(old_timer->running_ratings.stealing, 230);
}

TEST_F(LeagueRatingsFromStats, PronenessByGamesAndSkippedWithoutScheduleOrRotation)
{
    struct CASE {
        int16_t games;
        uint8_t prone;
    };
    // At-bats are the same in each case, so the games alone move the result: the fewer of the 162
    // he played, the more prone he is.
    const CASE cases[] = {{20, 160}, {160, 1}, {156, 15}, {146, 35}, {100, 69}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.games);
        PLAYER *batter = league_player();
        add_batting(batter, STATS_YEAR, 300, 80)->g = c.games;
        league->compute_proneness_from_stats(batter);
        EXPECT_EQ(c.prone, batter->prone_overall);
        EXPECT_EQ(c.prone, batter->prone_arm);
    }

    PLAYER *batter = league_player();
    add_batting(batter, STATS_YEAR, 300, 80)->g = 100;
    // 77 marks a value left alone; 100 games would otherwise give 69, as in the last case above.
    batter->prone_overall = 77;
    PLAYER *pitcher = league_player(1);
    add_pitching(pitcher, 30, 30, 0, 180);
    pitcher->prone_overall = 77;
    // The pitcher goes first, while the schedule still has 162 games, so the empty rotation alone
    // makes the method skip him. Only then is the schedule set to zero for the batter.
    league->strategy.strategy_rotation_size = 0;
    league->compute_proneness_from_stats(pitcher);
    EXPECT_EQ(77, pitcher->prone_overall);
    league->rules_schedule_games_per_team = 0;
    league->compute_proneness_from_stats(batter);
    EXPECT_EQ(77, batter->prone_overall);
}

} // namespace

namespace {

// The link calls a plain function, which has no access to the fixture, so the ids are gathered at
// file scope and cleared by the test before use.
std::vector<int32_t> managed_team_ids;

void record_managed_team(TEAM *team, bool, int, int) { managed_team_ids.push_back(team->team_id); }

} // namespace

// compute_league_totals also hands teams to the roster link. The all-star team and the one with
// prevent_any_moves are left out, while a team outside this league's divisions is included. The
// ids are compared as a sequence, so the order of the calls counts too.
TEST_F(LeagueRatingsFromStats, ComputerManagersThenRearrangeEveryOrdinaryTeam)
{
    add_sub_league(league, "Only", "O", {"All"});
    TEAM *ordinary = add_team(league, 0, 0);
    TEAM *all_stars = add_team(league, 0, 0);
    all_stars->allstar_team = 1;
    TEAM *frozen = add_team(league, 0, 0);
    frozen->prevent_any_moves = 1;
    TEAM *elsewhere = add_loose_team();
    AI_ROSTER_MOVES_LINK link{};
    link.manage_roster = record_managed_team;
    install_ai_roster_moves_link(&link);
    managed_team_ids.clear();

    league->compute_league_totals();
    install_ai_roster_moves_link(nullptr);

    EXPECT_EQ((std::vector<int32_t>{ordinary->team_id, elsewhere->team_id}), managed_team_ids);
}

TEST_F(LeagueRatingsFromStats, RunningRatingsAreDrawnWhenTheLinesSayTooLittle)
{
    struct CASE {
        const char *name;
        int32_t year;
        int16_t at_bats;
        uint8_t expected_bunt;   // 0: unchanged
    };
    const CASE cases[] = {
        {"before 1895", 1890, 500, 0},
        {"a short season without bunts", 1990, 150, 10},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER *batter = league_player();
        batter->ratings_stats_year = c.year;
        batter->batting_ratings.misc.bunt = 77;
        // Starting from 0 lets any speed of 1 or more show that a new one was written.
        batter->running_ratings.speed = 0;
        add_batting(batter, static_cast<int16_t>(c.year), c.at_bats, 40);
        league->compute_running_ratings_from_stats(batter);
        EXPECT_GE(batter->running_ratings.speed, 1) << "drawn afresh";
        EXPECT_EQ(c.expected_bunt ? c.expected_bunt : 77, batter->batting_ratings.misc.bunt);
    }
}
