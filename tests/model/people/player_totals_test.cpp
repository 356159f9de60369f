// player_totals_test.cpp - a player's lines summed into his cached totals:
// the selections of each sum, the season projections and the teams text.
#include "model/people/player.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/recording_league.h"

namespace {

// The helpers put lines straight into a player's lists, and the tests then compare the sums he
// caches with counts taken from the same lines. A helper returns a reference to the line the
// player now owns, so a test can alter its keys or counts before summing; the reference holds as
// long as the line stays listed.
class PlayerTotals : public RecordingLeagueFixture {
protected:
    // Games, plate appearances and at-bats are the same on every line made here, 10, 40 and 36.
    // Sums of those tell how many lines were taken, and the hits tell which ones.
    BASIC_BATTING_STATS &add_batting(PLAYER &player, int32_t year, int32_t team_id, uint8_t split, int16_t hits)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = static_cast<int16_t>(year);
        line->team_id = team_id;
        line->league_id = LEAGUE_ID;
        line->level_id = LEAGUE_LEVEL_MAJOR;
        line->split_id = split;
        line->g = 10;
        line->pa = 40;
        line->ab = 36;
        line->h = hits;
        // The address is taken before the move, which leaves the local pointer empty.
        BASIC_BATTING_STATS *kept = line.get();
        player.batting_lines.add(std::move(line));
        return *kept;
    }
    // Fielding lines go to the first team and the fixture's league; year, position and games are
    // what the fielding sums are tested on.
    BASIC_FIELDING_STATS &add_fielding(PLAYER &player, int32_t year, int16_t at_position, int16_t games)
    {
        auto line = std::make_unique<BASIC_FIELDING_STATS>();
        line->year = static_cast<int16_t>(year);
        line->team_id = EAST_TEAM;
        line->league_id = LEAGUE_ID;
        line->level_id = LEAGUE_LEVEL_MAJOR;
        line->position = at_position;
        line->g = games;
        line->po = games;
        BASIC_FIELDING_STATS *kept = line.get();
        player.fielding_lines.add(std::move(line));
        return *kept;
    }
    // Makes a line of the current season and of split 1. A test wanting another year or split
    // changes it through the returned reference. Innings are kept as whole innings plus leftover
    // outs, so 60 and 1 mean 60 and a third.
    BASIC_PITCHING_STATS &add_pitching(PLAYER &player, uint8_t games, uint8_t starts, int16_t innings, uint8_t outs)
    {
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->year = SEASON;
        // The line takes the team the player has at this moment, so he must already be on the team
        // the test is about.
        line->team_id = player.team_id;
        line->league_id = LEAGUE_ID;
        line->level_id = LEAGUE_LEVEL_MAJOR;
        line->split_id = 1;
        line->g = games;
        line->gs = starts;
        line->ip = innings;
        line->ipf = outs;
        line->k = 30;
        line->bf = 4 * innings;
        BASIC_PITCHING_STATS *kept = line.get();
        player.pitching_lines.add(std::move(line));
        return *kept;
    }
};

TEST_F(PlayerTotals, SeasonAndYearSumsSelectTheirLines)
{
    PLAYER &player = add_player(EAST_TEAM, 6);
    // The hits are 9 last season, then 1, 10 and 4 for the first team in splits 0, 1 and 2, and 20
    // for the second team in split 1. The expected sums below are made of these numbers.
    add_batting(player, SEASON - 1, EAST_TEAM, 1, 9);
    add_batting(player, SEASON, EAST_TEAM, 0, 1);
    add_batting(player, SEASON, EAST_TEAM, 1, 10);
    add_batting(player, SEASON, EAST_TEAM, 2, 4);
    add_batting(player, SEASON, WEST_TEAM, 1, 20);

    struct SUM_CASE {
        const char *name;
        uint8_t split;
        int32_t team_id;
        int32_t sub_league;
        int hits;
    };
    // Split 0 is added to the split asked for: split 2 gives 1 + 4 = 5, and split 1 gives 1 + 10 +
    // 20 = 31. Limited to the first team or its sub-league that is 1 + 10 = 11, and the second
    // sub-league leaves 20. Sub-league -1 sets no limit.
    for (const SUM_CASE &test : {SUM_CASE{"split 2 with split 0", 2, 0, -1, 5},
                                 SUM_CASE{"overall", 1, 0, -1, 31}, SUM_CASE{"one team", 1, EAST_TEAM, -1, 11},
                                 SUM_CASE{"first sub-league", 1, 0, 0, 11},
                                 SUM_CASE{"second sub-league", 1, 0, 1, 20}}) {
        SCOPED_TRACE(test.name);
        // No sum can give -7, so the value shows whether the counting call wrote to the cached
        // totals and whether the calculating call replaced them.
        player.batting_totals.h = -7;
        EXPECT_EQ(player.season_batting_counts(LEAGUE_ID, 0, test.team_id, test.split, test.sub_league).h,
                  test.hits);
        EXPECT_EQ(player.batting_totals.h, -7);   // the counts leave the cached totals alone
        player.calc_season_batting_stats(LEAGUE_ID, 0, test.team_id, test.split, test.sub_league);
        EXPECT_EQ(player.batting_totals.h, test.hits);
    }
    // Without a league the team's league is taken.
    player.calc_season_batting_stats(0, 0, EAST_TEAM, 1, -1);
    EXPECT_EQ(player.batting_totals.h, 11);
    player.calc_batting_stats_for_year(SEASON - 1, 0, 0, -1, 0);
    EXPECT_EQ(player.batting_totals.h, 9);

    // Career and team sums keep the years and count the seasons.
    player.calc_team_batting_totals(EAST_TEAM);
    EXPECT_EQ(player.batting_totals.h, 20);
    EXPECT_EQ(player.stats_first_year, SEASON - 1);
    EXPECT_EQ(player.stats_last_year, SEASON);
    // Three lines went into the sum but they cover two years, so seasons are counted by year and
    // not by line.
    EXPECT_EQ(player.stats_season_count, 2);
    player.calc_career_batting_stats(0, 1, 0, 0, 0);
    // Both teams together make 9 + 1 + 10 + 20 = 40 hits, and four lines of 10 games give the same
    // figure for games.
    EXPECT_EQ(player.batting_totals.h, 40);
    EXPECT_EQ(player.batting_totals.g, 40);

    VOND_STRING teams;
    player.get_batting_teams_text(&teams, 0, 0);
    // The team listed last comes first, and the first team appears once although it has several
    // lines.
    EXPECT_STREQ(teams.c_str(), "WES, EAS");
}

// The game split's sum, asked before every game, knows when the lines hold
// none; a line of that split listed, replaced or removed later still counts.
TEST_F(PlayerTotals, GameSplitSumFollowsTheListedLines)
{
    PLAYER &player = add_player(EAST_TEAM, 6);
    add_batting(player, SEASON, EAST_TEAM, 1, 10);
    // Asks for the sum in both ways and checks that they agree. The 99 written beforehand makes
    // sure that the calculating call sets the total even when there is nothing to add.
    const auto game_split_hits = [&] {
        player.batting_totals.h = 99;
        const int32_t counted = player.season_batting_counts(LEAGUE_ID, 0, 0, 0, -1).h;
        player.calc_season_batting_stats(LEAGUE_ID, 0, 0, 0, -1);
        EXPECT_EQ(counted, player.batting_totals.h);
        return player.batting_totals.h;
    };
    EXPECT_EQ(game_split_hits(), 0);
    // The second question meets whatever the first one remembered about the lines, so the line
    // added next has to overturn a known answer of none.
    EXPECT_EQ(game_split_hits(), 0);
    add_batting(player, SEASON, EAST_TEAM, 0, 3);
    EXPECT_EQ(game_split_hits(), 3);
    auto other = std::make_unique<BASIC_BATTING_STATS>();
    other->split_id = 2;
    // Index 1 holds the split 0 line with 3 hits. Replacing it leaves the number of lines
    // unchanged, so watching the count alone would miss this.
    player.batting_lines.replace(1, std::move(other));
    EXPECT_EQ(game_split_hits(), 0);
    add_batting(player, SEASON, EAST_TEAM, 0, 4);
    EXPECT_EQ(game_split_hits(), 4);
    // After the replacement the new line stands at index 2, and removing it takes the last line of
    // split 0 away.
    player.batting_lines.remove(2);
    EXPECT_EQ(game_split_hits(), 0);
}

// The season's pitching counts are the full sum's, from the same lines; the
// cached totals stay as they were.
TEST_F(PlayerTotals, SeasonPitchingCountsAreTheFullSumsCounts)
{
    PLAYER &player = add_player(EAST_TEAM, 1);
    BASIC_PITCHING_STATS &first = add_pitching(player, 10, 10, 60, 1);
    first.w = 4;
    first.s = 1;
    BASIC_PITCHING_STATS &second = add_pitching(player, 5, 0, 8, 2);
    second.w = 1;
    second.s = 6;
    second.k = 11;
    // Last season's line and the split 2 line must both be left out. The wins, saves and
    // strikeouts come from the first two lines: 4 + 1, 1 + 6 and 30 + 11.
    add_pitching(player, 3, 3, 15, 0).year = SEASON - 1;
    add_pitching(player, 2, 2, 9, 0).split_id = 2;
    player.pitching_totals.k = -7;
    // The counts are taken before the full sum, so they cannot borrow from totals that the sum has
    // just cached.
    const PITCHING_STATS counts = player.season_pitching_counts(LEAGUE_ID, 0, 0, 1, -1);
    EXPECT_EQ(player.pitching_totals.k, -7);
    player.calc_season_pitching_stats(LEAGUE_ID, 0, 0, 1, -1);
    const PITCHING_STATS &full = player.pitching_totals;
    EXPECT_EQ(counts.w, 5);
    EXPECT_EQ(counts.s, 7);
    EXPECT_EQ(counts.k, 41);
    EXPECT_EQ(counts.w, full.w);
    EXPECT_EQ(counts.s, full.s);
    EXPECT_EQ(counts.k, full.k);
    EXPECT_EQ(counts.g, full.g);
    // Compared in outs, because a sum may or may not turn leftover outs into innings: 60.1 and 8.2
    // make 181 + 26 = 207 outs, whether written as 68 innings and 3 outs or as 69 innings.
    EXPECT_EQ(counts.ip * 3 + counts.ipf, full.ip * 3 + full.ipf);
}

// The career counts the record checks take are the full career sum's, over
// the same lines, and leave the cached totals and years as they were.
TEST_F(PlayerTotals, CareerCountsAreTheFullSumsCounts)
{
    constexpr int32_t OTHER_LEAGUE = LEAGUE_ID + 1;
    constexpr uint8_t TRIPLE_A = 2;
    PLAYER &player = add_player(EAST_TEAM, 1);
    struct LINE_KEYS {
        int32_t year;
        int32_t league_id;
        uint8_t level;
        uint8_t split;
    };
    // Doubles after each of the six lines, 1 to 32. The largest possible sum is 63, so the byte
    // fields hold the values.
    int16_t count = 1;
    for (const LINE_KEYS &keys : {LINE_KEYS{SEASON - 2, LEAGUE_ID, LEAGUE_LEVEL_MAJOR, 1},
                                  LINE_KEYS{SEASON - 1, LEAGUE_ID, TRIPLE_A, 1},
                                  LINE_KEYS{SEASON, LEAGUE_ID, LEAGUE_LEVEL_MAJOR, 0},
                                  LINE_KEYS{SEASON, LEAGUE_ID, LEAGUE_LEVEL_MAJOR, 1},
                                  LINE_KEYS{SEASON, LEAGUE_ID, LEAGUE_LEVEL_MAJOR, 2},
                                  LINE_KEYS{SEASON, OTHER_LEAGUE, LEAGUE_LEVEL_MAJOR, 1}}) {
        // Each line its own power of two in every count, so that a line
        // taken wrongly shows.
        BASIC_BATTING_STATS &batted = add_batting(player, keys.year, EAST_TEAM, keys.split, count);
        // The helpers fill in the fixture's league and the major level; the keys of the case
        // replace both before anything is summed.
        batted.league_id = keys.league_id;
        batted.level_id = keys.level;
        batted.d = static_cast<uint8_t>(count);
        batted.t = static_cast<uint8_t>(count);
        batted.hr = static_cast<uint8_t>(count);
        batted.bb = count;
        batted.r = count;
        batted.rbi = count;
        batted.sb = static_cast<uint8_t>(count);
        // The pitching line gets the same keys and the same power of two, so one expected number
        // of lines serves for batting and pitching.
        BASIC_PITCHING_STATS &pitched = add_pitching(player, 5, 1, 20, 0);
        pitched.year = static_cast<int16_t>(keys.year);
        pitched.league_id = keys.league_id;
        pitched.level_id = keys.level;
        pitched.split_id = keys.split;
        pitched.w = static_cast<uint8_t>(count);
        pitched.s = static_cast<uint8_t>(count);
        pitched.k = count;
        count = static_cast<int16_t>(count * 2);
    }

    struct CAREER_CASE {
        const char *name;
        int32_t league_id;
        uint8_t split;
        uint8_t level;
        int32_t lines;
    };
    // With hits of 1, 2, 4, 8, 16 and 32 in line order, the overall case takes 1 + 2 + 4 + 8 = 15
    // and split 2 takes 4 + 16 = 20. League 0 sets no limit and gives 15 + 32 = 47, and the major
    // level alone gives 1 + 4 + 8 = 13.
    for (const CAREER_CASE &test : {CAREER_CASE{"overall with split 0", LEAGUE_ID, 1, 0, 4},
                                    CAREER_CASE{"split 0", LEAGUE_ID, 0, 0, 1},
                                    CAREER_CASE{"split 2 with split 0", LEAGUE_ID, 2, 0, 2},
                                    CAREER_CASE{"the other league", OTHER_LEAGUE, 1, 0, 1},
                                    CAREER_CASE{"every league", 0, 1, 0, 5},
                                    CAREER_CASE{"the major level", LEAGUE_ID, 1, LEAGUE_LEVEL_MAJOR, 3},
                                    CAREER_CASE{"triple A", LEAGUE_ID, 1, TRIPLE_A, 1}}) {
        SCOPED_TRACE(test.name);
        player.batting_totals.h = -7;
        player.pitching_totals.k = -7;
        // The full sums write the years, so a year that no line has shows that the counts leave
        // them alone.
        player.stats_first_year = player.stats_last_year = 1;
        // The number of lines comes back through a pointer; -1 would remain if the call did not
        // set it.
        int32_t batting_lines = -1;
        int32_t pitching_lines = -1;
        const BATTING_STATS batted = player.career_batting_counts(test.league_id, test.split, test.level,
                                                                  &batting_lines);
        const PITCHING_STATS pitched = player.career_pitching_counts(test.league_id, test.split, test.level,
                                                                     &pitching_lines);
        EXPECT_EQ(batting_lines, test.lines);
        EXPECT_EQ(pitching_lines, test.lines);
        EXPECT_EQ(player.batting_totals.h, -7);
        EXPECT_EQ(player.pitching_totals.k, -7);
        EXPECT_EQ(player.stats_first_year, 1);
        EXPECT_EQ(player.stats_last_year, 1);

        player.calc_career_batting_stats(test.league_id, test.split, 0, test.level, 0);
        const BATTING_STATS &full = player.batting_totals;
        // Two empty sums would agree as well, so the full one must have taken something before the
        // comparison means anything.
        EXPECT_GT(full.h, 0);
        EXPECT_EQ(std::vector<int32_t>({batted.h, batted.d, batted.t, batted.hr, batted.bb, batted.r, batted.rbi,
                                        batted.sb}),
                  std::vector<int32_t>({full.h, full.d, full.t, full.hr, full.bb, full.r, full.rbi, full.sb}));
        player.calc_career_pitching_stats(test.league_id, test.split, test.level, 0);
        const PITCHING_STATS &pitched_full = player.pitching_totals;
        EXPECT_EQ(std::vector<int32_t>({pitched.w, pitched.k, pitched.s}),
                  std::vector<int32_t>({pitched_full.w, pitched_full.k, pitched_full.s}));
        // The walks below take a league and a split but no level, so a case limited to one level
        // has nothing to compare with.
        if (test.level != 0)
            continue;
        // One walk of both sums hands each the lines it takes alone; each
        // line's own power of two shows a line wrongly taken or left.
        struct WALKED {
            int32_t season = 0;
            int32_t career = 0;
            int32_t lines = 0;
        };
        WALKED walked_batting;
        // The walk calls back for each line it takes. The lambda captures nothing and reaches its
        // tallies through the context pointer, so the cast inside must name the type that is
        // passed in here.
        player.count_season_and_career_batting_lines(
            test.league_id, test.split,
            [](const BASIC_BATTING_STATS &line, bool in_season, void *context) {
                WALKED &walked = *static_cast<WALKED *>(context);
                walked.career += line.h;
                // A career line of another year still adds to the career and to the line count,
                // but not to the season. In the overall case that makes 15 for the career and 4 +
                // 8 = 12 for the season.
                walked.season += in_season ? line.h : 0;
                ++walked.lines;
            },
            &walked_batting);
        EXPECT_EQ(walked_batting.career, batted.h);
        EXPECT_EQ(walked_batting.season, player.season_batting_counts(test.league_id, 0, 0, test.split, -1).h);
        EXPECT_EQ(walked_batting.lines, test.lines);
        WALKED walked_pitching;
        player.count_season_and_career_pitching_lines(
            test.league_id, test.split,
            [](const BASIC_PITCHING_STATS &line, bool in_season, void *context) {
                // The same void pointer contract as in the batting walk. Wins carry the powers of
                // two here, as hits did there.
                WALKED &walked = *static_cast<WALKED *>(context);
                walked.career += line.w;
                walked.season += in_season ? line.w : 0;
                ++walked.lines;
            },
            &walked_pitching);
        EXPECT_EQ(walked_pitching.career, pitched.w);
        EXPECT_EQ(walked_pitching.season, player.season_pitching_counts(test.league_id, 0, 0, test.split, -1).w);
        EXPECT_EQ(walked_pitching.lines, test.lines);
    }
}

TEST_F(PlayerTotals, FieldingSumsSkipTheDesignatedHitterAndTakeYearZeroExactly)
{
    PLAYER &hitter = add_player(EAST_TEAM, 10);
    // Position 10 is the designated hitter. Its 100 games must not appear when no position is
    // asked for, nor when 10 itself is.
    add_fielding(hitter, SEASON, 10, 100);
    hitter.calc_season_fielding_stats(LEAGUE_ID, 0, 0, 0, -1);
    EXPECT_EQ(hitter.fielding_totals.g, 0);
    hitter.calc_season_fielding_stats(LEAGUE_ID, 0, 0, 10, -1);
    EXPECT_EQ(hitter.fielding_totals.g, 0);

    PLAYER &fielder = add_player(EAST_TEAM, 6);
    // The line of year 0 is there to show that a year of 0 selects just that year and does not
    // stand for the current season or for any year.
    add_fielding(fielder, 0, 6, 3);
    add_fielding(fielder, SEASON - 1, 6, 50);
    add_fielding(fielder, SEASON, 4, 20);
    add_fielding(fielder, SEASON, 6, 30);
    fielder.calc_fielding_stats_for_year(0, 0, 0, 0, -1);
    EXPECT_EQ(fielder.fielding_totals.g, 3);
    fielder.calc_season_fielding_stats(LEAGUE_ID, 0, 0, 6, -1);
    EXPECT_EQ(fielder.fielding_totals.g, 30);
    // Position 11 takes the season's lines at 4 and at 6 together: 20 + 30 = 50.
    fielder.calc_season_fielding_stats(LEAGUE_ID, 0, 0, 11, -1);
    EXPECT_EQ(fielder.fielding_totals.g, 50);
    // Position 6 over the years is 3 + 50 + 30 = 83, year 0 included.
    fielder.calc_career_fielding_stats(0, 6, 0);
    EXPECT_EQ(fielder.fielding_totals.g, 83);   // the newest line too
    EXPECT_EQ(fielder.stats_last_year, SEASON);
    fielder.calc_career_fielding_stats(0, 11, 0);
    // The 20 games at position 4 join the 83.
    EXPECT_EQ(fielder.fielding_totals.g, 103);
}

TEST_F(PlayerTotals, ProjectionsScaleToTheFullSeason)
{
    team(EAST_TEAM).g = 40;   // of 162: x 4.05
    PLAYER &batter = add_player(EAST_TEAM, 6);
    // The line has 10 games, 40 plate appearances and 36 at-bats. Times 4.05 these become 40.5,
    // 162 and 145.8, and the counts are rounded to the nearest whole number.
    BASIC_BATTING_STATS &line = add_batting(batter, SEASON, EAST_TEAM, 1, 10);
    line.hr = 7;
    line.vorp = 2.0;
    batter.calc_projected_batting_totals(LEAGUE_ID);
    EXPECT_EQ(batter.batting_totals.g, 41);    // 40.5
    EXPECT_EQ(batter.batting_totals.pa, 162);
    EXPECT_EQ(batter.batting_totals.h, 41);    // 40.5
    EXPECT_EQ(batter.batting_totals.hr, 28);   // 28.35
    // Values kept as fractions are scaled without rounding: 2.0 * 4.05 = 8.1.
    EXPECT_NEAR(batter.batting_totals.vorp, 8.1, 1e-9);
    // The line sets no war of its own; the expected 0.81 is a tenth of the projected vorp.
    EXPECT_NEAR(batter.batting_totals.war, 4.05 * 0.2, 1e-9);
    // The average comes from the projected, already rounded counts. The line's own 10 / 36 would
    // be 0.278 instead of 0.281.
    EXPECT_NEAR(batter.batting_totals.avg, 41.0 / 146, 1e-9);   // ab 145.8

    // 12 starts would project to 49; a 5-man rotation caps them at 36.
    team(EAST_TEAM).pitching_staff.rotation_size = 5;
    PLAYER &starter = add_player(EAST_TEAM, 1);
    add_pitching(starter, 12, 12, 70, 0);
    starter.calc_projected_pitching_totals(LEAGUE_ID);
    // The cap changes the factor for the whole line and not the starts alone: 36 / 12 = 3, so 30
    // strikeouts become 90 and 70 innings become 210.
    EXPECT_EQ(starter.pitching_totals.gs, 36);
    EXPECT_EQ(starter.pitching_totals.k, 90);
    EXPECT_EQ(starter.pitching_totals.ip, 210);

    // Without a rotation size nothing is capped.
    team(EAST_TEAM).pitching_staff.rotation_size = 0;
    // The projection starts again from the lines, so running it twice does not scale a result that
    // was already scaled.
    starter.calc_projected_pitching_totals(LEAGUE_ID);
    EXPECT_EQ(starter.pitching_totals.gs, 49);

    // 45 innings and 2 outs doubled: 91 and 1 out.
    team(WEST_TEAM).g = 81;
    PLAYER &reliever = add_player(WEST_TEAM, 1);
    add_pitching(reliever, 30, 0, 45, 2);
    reliever.calc_projected_pitching_totals(LEAGUE_ID);
    // Innings are scaled as outs: 45 * 3 + 2 = 137, doubled 274, which is 91 innings and 1 out.
    // Scaling the two fields apart would give 90 and 4.
    EXPECT_EQ(reliever.pitching_totals.ip, 91);
    EXPECT_EQ(reliever.pitching_totals.ipf, 1);
    EXPECT_EQ(reliever.pitching_totals.g, 60);

    // A team without games leaves the season as it is.
    team(WEST_TEAM).g = 0;
    reliever.calc_projected_pitching_totals(LEAGUE_ID);
    EXPECT_EQ(reliever.pitching_totals.g, 30);
}

// Traded from a team that had played more games, a player's own games say how
// much of the season is gone: he projects to the schedule, never past it.
TEST_F(PlayerTotals, ATradedPlayerProjectsToTheScheduleFromHisOwnGames)
{
    team(EAST_TEAM).g = 60;   // his new team
    PLAYER &batter = add_player(EAST_TEAM, 6);
    // His 70 games here and 11 for the new team make 81, more than the 60 his team has played. The
    // larger number sets the factor, 162 / 81 = 2.
    BASIC_BATTING_STATS &before = add_batting(batter, SEASON, WEST_TEAM, 1, 20);
    before.g = 70;            // 70 games for the team he left
    before.pa = 280;
    add_batting(batter, SEASON, EAST_TEAM, 1, 3).g = 11;
    batter.calc_projected_batting_totals(LEAGUE_ID);
    EXPECT_EQ(batter.batting_totals.g, 162);   // 81 games of 162: x 2, not x 2.7
    // The plate appearances of both teams are scaled together: (280 + 40) * 2 = 640.
    EXPECT_EQ(batter.batting_totals.pa, 640);

    PLAYER &reliever = add_player(EAST_TEAM, 1);
    // 81 relief games in one line against a team at 60 lead to the same factor of 2 for pitching.
    add_pitching(reliever, 81, 0, 90, 0);
    reliever.calc_projected_pitching_totals(LEAGUE_ID);
    EXPECT_EQ(reliever.pitching_totals.g, 162);
    EXPECT_EQ(reliever.pitching_totals.ip, 180);
}

TEST_F(PlayerTotals, GameLineSumsFollowTheSchedule)
{
    PLAYER &batter = add_player(EAST_TEAM, 6);
    // The position for the game is set before the appearances are recorded in the loop.
    batter.game_position = 6;
    for (SCHEDULED_GAME *game : {spring_game, regular_game, second_regular_game, playoff_game}) {
        // The order matters: the lines are prepared for a game, the appearance and the batting go
        // into them, and they are closed before the next game starts. Each game leaves one hit.
        batter.prepare_game_lines(*game);
        batter.record_batting_appearance(*game, true);
        BASIC_BATTING_STATS single;
        single.pa = 1;
        single.ab = 1;
        single.h = 1;
        batter.record_game_batting(single, *game);
        batter.end_game_lines();
    }
    batter.sum_game_batting_lines_until(*playoff_game, LEAGUE_ID);
    EXPECT_EQ(batter.batting_totals.g, 1);   // the playoff game only
    // The two regular games count up to the second of them. The spring game came earlier too, but
    // it is a different kind of game and stays out.
    batter.sum_game_batting_lines_until(*second_regular_game, LEAGUE_ID);
    EXPECT_EQ(batter.batting_totals.g, 2);
    // Ending at the first regular game leaves the later one out, and league 0 is accepted here as
    // well.
    batter.sum_game_batting_lines_until(*regular_game, 0);
    EXPECT_EQ(batter.batting_totals.g, 1);

    // Since 11 June: the playoff game and the second regular one; the walk
    // stops at the first older game.
    CALENDAR_DATE since;
    since.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(SEASON), CALENDAR_DAY(11));
    batter.sum_game_batting_lines_since(since, 0);
    EXPECT_EQ(batter.batting_totals.h, 2);
}

} // namespace
