// team_leader_lists_test.cpp - the team's season, career and single-season
// lists take the players who reach each minimum, in the code's order; the
// season totals come from the running season or the history rows.
#include "model/teams/team.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/leagues/player_league_leader.h"
#include "model/people/involvement_cache.h"
#include "support/recording_league.h"

namespace {

using IDS = std::vector<int32_t>;

// The helpers give players of EAST_TEAM stat lines in LEAGUE_ID at level 1, and the list helpers
// return player ids in list order, so a test compares membership and sorting in one step.
class TeamLeaderLists : public RecordingLeagueFixture {
protected:
    // A finished season: its minimums come from 162 games, while those of SEASON follow the games
    // the team has played so far.
    static constexpr int32_t PAST = SEASON - 1;

    // A batter of team 1 with one season line of the year.
    PLAYER &batter(int32_t year, int plate_appearances, int hits = 0, uint8_t split = 1)
    {
        PLAYER &player = add_player(EAST_TEAM, 3);
        add_batting(player, year, plate_appearances, hits, split);
        return player;
    }

    void add_batting(PLAYER &player, int32_t year, int plate_appearances, int hits, uint8_t split = 1)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = static_cast<int16_t>(year);
        line->team_id = EAST_TEAM;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        // Split 1 is the line the lists count. Tests pass 2 to add a line that must be left out.
        line->split_id = split;
        line->g = 10;
        line->pa = static_cast<int16_t>(plate_appearances);
        // Same figure as pa, so an average in these tests is hits divided by plate_appearances: 9
        // of 31 gives .290.
        line->ab = static_cast<int16_t>(plate_appearances);
        line->h = static_cast<int16_t>(hits);
        player.batting_lines.add(std::move(line));
    }

    PLAYER &pitcher(int32_t year, int games, int starts, int innings, int earned_runs = 0)
    {
        PLAYER &player = add_player(EAST_TEAM, 1);
        add_pitching(player, year, games, starts, innings, earned_runs);
        return player;
    }

    void add_pitching(PLAYER &player, int32_t year, int games, int starts, int innings, int earned_runs)
    {
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->year = static_cast<int16_t>(year);
        line->team_id = EAST_TEAM;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->split_id = 1;
        // Stored in eight bits, as are the starts: a test that passes more than 255 games would
        // wrap around.
        line->g = static_cast<uint8_t>(games);
        line->gs = static_cast<uint8_t>(starts);
        line->ip = static_cast<int16_t>(innings);
        line->er = static_cast<int16_t>(earned_runs);
        player.pitching_lines.add(std::move(line));
    }

    void add_fielding(PLAYER &player, int32_t year, int16_t position, int games)
    {
        auto line = std::make_unique<BASIC_FIELDING_STATS>();
        line->year = static_cast<int16_t>(year);
        line->team_id = EAST_TEAM;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->position = position;
        line->g = static_cast<int16_t>(games);
        line->po = static_cast<int16_t>(games);
        player.fielding_lines.add(std::move(line));
    }

    void add_archived_seasons(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto season = std::make_unique<TEAM_HISTORY>();
            // Years run backwards from PAST, so a count of 3 makes PAST, PAST - 1 and PAST - 2.
            // The rows hold nothing but their year; the career minimum depends on how many there
            // are.
            season->year = PAST - i;
            team(EAST_TEAM).history.add(std::move(season));
        }
    }

    // Mind the order: position comes last here but second in build_leader_list. Year 0 means the
    // current season. Kind 0 applies the minimums and 2 drops them; 1 picks rookies on a batting
    // list and relievers on a pitching list, and 3 takes every pitcher with a game.
    IDS season_list(int code, int kind, int32_t year, int position = 0)
    {
        PTRARRAY list;
        team(EAST_TEAM).build_leader_list(&list, code, position, kind, year);
        return ids(list);
    }

    IDS career_list(int code)
    {
        PTRARRAY list;
        team(EAST_TEAM).build_career_list(&list, code);
        return ids(list);
    }

    // Treats the entries as PLAYER objects. The single-season lists hold PLAYER_LEAGUE_LEADER
    // entries and must not be passed here.
    static IDS ids(const PTRARRAY &list)
    {
        IDS result;
        for (int32_t i = 0; i < list.count(); ++i)
            result.push_back(list.get_as<PLAYER>(i)->player_id);
        return result;
    }
};

TEST_F(TeamLeaderLists, SeasonRatesNeedTheTeamsGamesOrTheLeagues)
{
    // Ten games ask for round(10 x 3.1) = 31 appearances, so 30 are one too few even with the best
    // average.
    team(EAST_TEAM).g = 10;
    const int32_t short_now = batter(SEASON, 30, 20).player_id;   // hits well, too few appearances
    const int32_t enough_now = batter(SEASON, 31, 9).player_id;
    batter(PAST, 501, 200);   // one short of the past season's need
    // A past season asks for round(162 x 3.1) = 502, and exactly 502 is enough here, unlike in the
    // single-season list.
    const int32_t enough_past = batter(PAST, 502, 150).player_id;
    const int32_t elsewhere = batter(SEASON, 90, 40).player_id;
    // He stays on the team but his only line now belongs to the rival, so no list below may name
    // him although 40 hits would lead the counts.
    database.get_player(elsewhere)->batting_lines.get(0)->team_id = EAST_RIVAL;

    struct LIST_CASE {
        const char *what;
        int code, kind;
        int32_t year;
        IDS listed;
    };
    for (const LIST_CASE &test : {
             // Only the first case names its type; the loop deduces the element type from it, and
             // the plain braces after it could not supply one.
             LIST_CASE{"current season by average", 526, 0, 0, {enough_now}},
             {"the current year named", 526, 0, SEASON, {enough_now}},
             {"past season by average", 526, 0, PAST, {enough_past}},
             {"every batter, by average", 526, 2, 0, {short_now, enough_now}},
             {"a count needs no minimum", 505, 0, 0, {short_now, enough_now}},
         }) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(season_list(test.code, test.kind, test.year), test.listed);
    }
    // Rookies: few at-bats and less service than the league's limit.
    league->rules_min_service_days = 45;
    EXPECT_EQ(season_list(505, 1, 0), (IDS{short_now, enough_now}));
    // Being a rookie does not lift the minimum for a rate: 30 appearances still miss the 31.
    EXPECT_EQ(season_list(526, 1, 0), (IDS{enough_now}));
    // 100 service days are over the limit of 45, so he drops out of the rookies while his line
    // stays the same.
    database.get_player(enough_now)->mlb_service_days = 100;
    EXPECT_EQ(season_list(505, 1, 0), (IDS{short_now}));
}

TEST_F(TeamLeaderLists, RelieversStartFewerThanHalfTheirGames)
{
    // A past 162-game season: relievers need round(162 x 0.33) = 53 innings.
    const int32_t half_starter = pitcher(PAST, 9, 4, 60).player_id;
    // Half of 9 games is rounded down to 4 and the starts must be below that: 3 starts make a
    // reliever, while the 4 of half_starter do not.
    const int32_t reliever = pitcher(PAST, 9, 3, 60, 10).player_id;
    const int32_t short_reliever = pitcher(PAST, 9, 3, 52).player_id;
    // 60 runs in 162 innings are an ERA of 3.33, against 1.50 for reliever. The other two allowed
    // none, and their tie puts the higher id first in the last check.
    const int32_t starter = pitcher(PAST, 30, 30, 162, 60).player_id;
    EXPECT_EQ(season_list(634, 1, PAST), (IDS{reliever}));
    // A count has no innings minimum, so the 52 innings are enough here, but the limit on starts
    // still keeps the other two out.
    EXPECT_EQ(season_list(607, 1, PAST), (IDS{short_reliever, reliever}));
    EXPECT_EQ(season_list(634, 0, PAST), (IDS{starter}));   // 162 innings
    // Every pitcher with a game, by ERA, smaller first.
    EXPECT_EQ(season_list(634, 3, PAST), (IDS{short_reliever, half_starter, reliever, starter}));
}

TEST_F(TeamLeaderLists, FieldingRatesAndPositions)
{
    // round(162 x 0.15) = 24 games at pitcher, round(162 x 0.5) = 81 elsewhere.
    PLAYER &pitcher_24 = pitcher(PAST, 24, 24, 100);
    add_fielding(pitcher_24, PAST, 1, 24);
    PLAYER &pitcher_23 = pitcher(PAST, 23, 23, 100);
    add_fielding(pitcher_23, PAST, 1, 23);
    PLAYER &shortstop = batter(PAST, 400, 100);
    // Three games short of 81 on purpose; the two lines that follow try to lift him over it.
    add_fielding(shortstop, PAST, 6, 78);
    add_fielding(shortstop, PAST, 10, 60);   // designated hitter games never count
    add_fielding(shortstop, PAST, 4, 2);
    EXPECT_EQ(season_list(709, 0, PAST, 1), (IDS{pitcher_24.player_id}));
    // Without a position everybody needs 81 games. The pitchers are far below, and the shortstop
    // has 78 + 2 = 80; his 60 at position 10 would have carried him over.
    EXPECT_EQ(season_list(709, 0, PAST), (IDS{}));
    // Kind 2 asks for no minimum, so 78 games are enough.
    EXPECT_EQ(season_list(709, 2, PAST, 6), (IDS{shortstop.player_id}));
    EXPECT_EQ(season_list(701, 0, PAST, 0).size(), 3u);
    // A position filter on a batting list reads his main position that year.
    EXPECT_EQ(season_list(505, 0, PAST, 6), (IDS{shortstop.player_id}));
    // He has two games at position 4, but the filter goes by where he played most, which is 6.
    EXPECT_EQ(season_list(505, 0, PAST, 4), (IDS{}));
}

TEST_F(TeamLeaderLists, WinSharesKeepTheWalkingOrder)
{
    // Two batters with the same line, so nothing but the rule for ties or the order of the walk
    // can decide who comes first.
    const int32_t first = batter(SEASON, 100, 30).player_id;
    const int32_t second = batter(SEASON, 100, 30).player_id;
    // Equal figures of nameless players put the higher id first...
    EXPECT_EQ(season_list(505, 0, 0), (IDS{second, first}));
    // ...but 535 and a code that names nothing are not sorted at all.
    EXPECT_EQ(season_list(535, 0, 0), (IDS{first, second}));
    EXPECT_EQ(season_list(523, 0, 0), (IDS{first, second}));
}

TEST_F(TeamLeaderLists, TheInvolvementCacheChoosesThePool)
{
    const int32_t listed = batter(SEASON, 100, 30).player_id;
    // The better batter is missing from the cache and therefore from both lists: with a cache set,
    // the team's other players are not considered.
    batter(SEASON, 100, 40);
    auto cache = std::make_unique<PLAYER_INVOLVEMENT_CACHE>();
    cache->entries.push_back({listed, static_cast<int16_t>(SEASON)});
    team(EAST_TEAM).player_involvement_cache = std::move(cache);
    EXPECT_EQ(season_list(505, 0, 0), (IDS{listed}));
    EXPECT_EQ(career_list(505), (IDS{listed}));
}

TEST_F(TeamLeaderLists, CareerMinimumsGrowWithTheArchivedSeasons)
{
    // Two seasons make 502; a split line (versus left) never counts.
    PLAYER &two_seasons = batter(PAST, 300, 90);
    // 300 + 202 = 502 appearances, just the minimum, and 150 hits make an average of .299.
    add_batting(two_seasons, SEASON, 202, 60);
    PLAYER &one_short = batter(PAST, 501, 120);
    // Would lift him to 901 if it counted; as a split line it leaves him at 501, one short.
    add_batting(one_short, PAST, 400, 100, 2);
    PLAYER &long_career = batter(PAST, 2000, 500);
    PLAYER &almost = batter(PAST, 1999, 700);
    const int32_t innings_500 = pitcher(PAST, 40, 40, 500, 150).player_id;
    const int32_t innings_499 = pitcher(PAST, 40, 40, 499, 100).player_id;

    add_archived_seasons(3);   // round(floor(4 x 162 / 4) x 3.1) = 502
    // Sorted by average over the whole career: .350, .299 and .250.
    EXPECT_EQ(career_list(526), (IDS{almost.player_id, two_seasons.player_id, long_career.player_id}));
    // The old rows have to go first, or the next call would add its 20 to the 3 already there.
    team(EAST_TEAM).clear_history();
    // Uncapped, 21 seasons would ask for floor(21 x 162 / 4) x 3.1 = 2635 appearances and nobody
    // would be left. With the cap, 2000 is in and 1999 is out.
    add_archived_seasons(20);   // the need stops at 2000 and 500 innings
    EXPECT_EQ(career_list(526), (IDS{long_career.player_id}));
    EXPECT_EQ(career_list(634), (IDS{innings_500}));
    EXPECT_EQ(career_list(612), (IDS{innings_500, innings_499}));
    EXPECT_EQ(career_list(511).size(), 4u);
    // WAR is not sorted in the career list.
    EXPECT_EQ(career_list(538), (IDS{two_seasons.player_id, one_short.player_id, long_career.player_id,
                                     almost.player_id}));
}

TEST_F(TeamLeaderLists, SingleSeasonsNeedMoreThanTheMinimum)
{
    // round(162 x 3.1) = 502: exactly that many is not enough.
    PLAYER &at_minimum = batter(PAST, 502, 200);
    PLAYER &over_minimum = batter(PAST, 503, 150);
    add_batting(over_minimum, PAST - 1, 600, 180);
    add_batting(over_minimum, SEASON, 650, 130, 2);   // a split line
    OWNED_PTRARRAY<PLAYER_LEAGUE_LEADER> list;
    team(EAST_TEAM).build_single_season_list(&list, 526);
    ASSERT_EQ(list.count(), 2);
    // In these entries league_id carries the player's id, not a league's.
    EXPECT_EQ(list.get(0)->league_id, over_minimum.player_id);
    EXPECT_EQ(list.get(0)->year, PAST - 1);
    EXPECT_NEAR(list.get(0)->value, 0.3, 1e-9);
    // The same player appears again: each of his seasons stands for itself, .300 in the earlier
    // one and .298 in this.
    EXPECT_EQ(list.get(1)->year, PAST);
    EXPECT_NEAR(list.get(1)->value, 150.0 / 503, 1e-9);

    // A count needs no minimum; each season line is an entry.
    team(EAST_TEAM).build_single_season_list(&list, 505);
    // The list still held the two averages, so a count of 3 shows that a build empties it first.
    // The entries are 200, 180 and 150; the split line's 130 is left out.
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.get(0)->value, 200);
    EXPECT_EQ(list.get(0)->league_id, at_minimum.player_id);

    // ERA: at least round(162) innings, smaller first.
    pitcher(PAST, 30, 30, 161, 10);
    // Exactly 162 innings are enough for ERA, whereas the batting minimum had to be exceeded. The
    // pitcher with 161 is left out despite the best figure.
    const int32_t worse = pitcher(PAST, 30, 30, 162, 80).player_id;
    const int32_t better = pitcher(PAST, 30, 30, 170, 50).player_id;
    team(EAST_TEAM).build_single_season_list(&list, 634);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.get(0)->league_id, better);
    EXPECT_EQ(list.get(1)->league_id, worse);

    // Codes with no single-season list: the builder must still clear the two ERA entries left from
    // the call before.
    for (int code : {537, 538, 669, 670, 701, 720}) {
        SCOPED_TRACE(code);
        team(EAST_TEAM).build_single_season_list(&list, code);
        EXPECT_EQ(list.count(), 0);
    }
}

TEST_F(TeamLeaderLists, SeasonTotalsComeFromTheSeasonOrItsHistory)
{
    TEAM &club = team(EAST_TEAM);
    club.season_stats.batting.hr = 180;
    club.season_stats.pitching.k = 1300;
    club.g = 100;
    club.w = 60;
    club.l = 40;
    club.pct = 0.6;
    auto season = std::make_unique<TEAM_HISTORY>();
    season->year = PAST;
    season->batting.hr = 150;
    season->fielding.e = 90;
    season->w = 81;
    season->l = 81;
    season->pos = 3;
    club.history.add(std::move(season));

    // The current year is taken from the running figures, although the team also has a history row
    // for PAST.
    club.compute_season_totals(SEASON);
    EXPECT_EQ(club.work_batting_stats.hr, 180);
    EXPECT_EQ(club.work_pitching_stats.k, 1300);
    EXPECT_EQ(club.all_time_record.w, 60);
    EXPECT_EQ(club.all_time_record.pct, 0.6);

    club.compute_season_totals(PAST);
    EXPECT_EQ(club.work_batting_stats.hr, 150);
    // The history row sets no strikeouts, so 0 shows that the 1300 of the previous call were
    // replaced and not kept.
    EXPECT_EQ(club.work_pitching_stats.k, 0);
    EXPECT_EQ(club.work_fielding_stats.e, 90);
    EXPECT_EQ(club.all_time_record.w, 81);
    EXPECT_EQ(club.all_time_record.pos, 3);

    club.compute_season_totals(PAST - 5);   // no such season: all cleared
    EXPECT_EQ(club.work_batting_stats.hr, 0);
    // The 81 wins copied by the call before must be gone as well.
    EXPECT_EQ(club.all_time_record.w, 0);
}

} // namespace
