// league_leader_lists_test.cpp - the league's season, streak, single-season,
// career and team-season lists take what reaches each minimum, in order.
#include "model/leagues/league_leader_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "model/leagues/player_league_leader.h"
#include "model/people/small_player_records.h"
#include "model/teams/team_history.h"
#include "support/recording_league.h"

namespace {

using IDS = std::vector<int32_t>;

// A code picks both the figure and the rules that go with it: whether a minimum applies and
// whether the highest or the lowest value leads.
constexpr int AVERAGE_CODE = 526;
constexpr int HOME_RUNS_CODE = 511;
constexpr int ERA_CODE = 634;
constexpr int HITTING_STREAK_CODE = 800;
constexpr int TEAM_WINS_CODE = 401;
constexpr int TEAM_SAVES_CODE = 612;
constexpr int TEAM_ERA_CODE = 601;

// Tests put stat lines, streaks and team seasons straight into the records, have the league build
// a list, and compare the player ids in order. No games are played, so each total is exactly what
// the test wrote.
class LeagueLeaderLists : public RecordingLeagueFixture {
protected:
    static constexpr int32_t PAST = SEASON - 1;

    PLAYER &batter(int32_t year, int plate_appearances, int hits, int home_runs = 0)
    {
        PLAYER &player = add_player(EAST_TEAM, 3);
        add_batting(player, year, plate_appearances, hits, home_runs);
        return player;
    }

    // At-bats equal plate appearances, so the average is simply hits divided by plate appearances:
    // 20 of 80 is .250. A second call for the same player adds another line, which is how tests
    // make split seasons and careers out of year order.
    void add_batting(PLAYER &player, int32_t year, int plate_appearances, int hits, int home_runs = 0)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = static_cast<int16_t>(year);
        line->team_id = EAST_TEAM;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        // Split 1 is also what season_list asks for, so these lines are the ones its lists read.
        line->split_id = 1;
        line->g = 10;
        line->pa = static_cast<int16_t>(plate_appearances);
        line->ab = static_cast<int16_t>(plate_appearances);
        line->h = static_cast<int16_t>(hits);
        // Home runs are narrowed to eight bits, so a line can hold at most 255.
        line->hr = static_cast<uint8_t>(home_runs);
        player.batting_lines.add(std::move(line));
    }

    // The earned run average follows from the two arguments as 9 * earned_runs / innings: 60 runs
    // in 162 innings make 3.33, 40 in 200 make 1.80.
    PLAYER &pitcher(int32_t year, int innings, int earned_runs)
    {
        PLAYER &player = add_player(EAST_TEAM, 1);
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->year = static_cast<int16_t>(year);
        line->team_id = EAST_TEAM;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 30;
        line->gs = 30;
        line->ip = static_cast<int16_t>(innings);
        line->er = static_cast<int16_t>(earned_runs);
        player.pitching_lines.add(std::move(line));
        return player;
    }

    // Streak id 0 is the one HITTING_STREAK_CODE lists. The length is narrowed to eight bits, so
    // it must stay at 255 or below.
    void add_streak(PLAYER &player, int length, bool ended)
    {
        auto streak = std::make_unique<PLAYER_STREAK>();
        streak->league_id = LEAGUE_ID;
        streak->streak_id = 0;
        streak->value = static_cast<uint8_t>(length);
        streak->has_ended = ended ? 1 : 0;
        // Only an ended streak gets an end date, always in the season before, so a list held to
        // the current season would drop it.
        if (ended)
            streak->ended.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(PAST), CALENDAR_DAY(1));
        player.streaks.add(std::move(streak));
    }

    // The row carries its own sub league, and it must be given for a team outside sub league 0, as
    // the default is 0.
    void add_team_season(int32_t team_id, int32_t year, int wins, int saves, double era, int32_t sub_league = 0)
    {
        auto season = std::make_unique<TEAM_HISTORY>();
        season->year = year;
        season->league_id = LEAGUE_ID;
        season->sub_league_id = sub_league;
        season->w = static_cast<int16_t>(wins);
        season->pitching.s = saves;
        season->pitching.era = era;
        team(team_id).history.add(std::move(season));
    }

    // For batting and pitching codes year 0 means the current season; for streaks it sets no limit
    // by year. The list covers every sub league and position, with the minimum of the code
    // applied.
    IDS season_list(int code, int32_t year = 0)
    {
        PTRARRAY list;
        league->build_leader_list(&list, code, LEAGUE_LIST_ALL_SUB_LEAGUES, 0, 0, year, false, 1);
        return ids(list);
    }

    IDS career_list(int code)
    {
        PTRARRAY list;
        league->build_career_list(&list, code, 0, false);
        return ids(list);
    }

    // Reads every entry as a PLAYER, so it may only be given lists of players. The single-season
    // list holds PLAYER_LEAGUE_LEADER entries and is checked field by field instead.
    static IDS ids(const PTRARRAY &list)
    {
        IDS result;
        for (int32_t i = 0; i < list.count(); ++i)
            result.push_back(list.get_as<PLAYER>(i)->player_id);
        return result;
    }
};

TEST_F(LeagueLeaderLists, SeasonRatesNeedTheTeamsGamesTimesTheLeaguesRate)
{
    struct CASE {
        int32_t parent;
        int plate_appearances;
        bool listed;
    };
    // After 20 games a top league needs 62 plate appearances, a league under
    // a parent 54.
    const CASE cases[] = {{0, 61, false}, {0, 62, true}, {7, 53, false}, {7, 54, true}};
    // The minimum is the team's games times a rate: 20 * 3.1 = 62 for a top league, 20 * 2.7 = 54
    // under a parent. Each pair of cases stands one below and exactly on it, so reaching the
    // minimum is enough.
    team(EAST_TEAM).g = 20;
    for (const CASE &c : cases) {
        league->parent_league_id = c.parent;
        PLAYER &player = batter(SEASON, c.plate_appearances, c.plate_appearances / 3);
        const IDS listed = season_list(AVERAGE_CODE);
        const bool found = std::find(listed.begin(), listed.end(), player.player_id) != listed.end();
        EXPECT_EQ(found, c.listed) << c.parent << " " << c.plate_appearances;
        // Without his line the player cannot enter the list of the next case.
        player.batting_lines.clear();
    }
}

TEST_F(LeagueLeaderLists, SeasonListsRankByTheCodeAndKeepOtherLeaguesOut)
{
    team(EAST_TEAM).g = 20;
    const int32_t low = batter(SEASON, 80, 20).player_id;
    const int32_t high = batter(SEASON, 80, 30).player_id;
    // At .500 he would lead the list if the line's league were not checked, as his team is still
    // the same.
    PLAYER &elsewhere = batter(SEASON, 80, 40);
    elsewhere.batting_lines.get(0)->league_id = LEAGUE_ID + 1;
    const int32_t past = batter(PAST, 600, 200).player_id;
    EXPECT_EQ(season_list(AVERAGE_CODE), (IDS{high, low}));
    EXPECT_EQ(season_list(AVERAGE_CODE, PAST), (IDS{past}));
}

TEST_F(LeagueLeaderLists, SeveralBattingListsAtOnceAreEachTheListOfItsCode)
{
    team(EAST_TEAM).g = 20;
    // Players 0, 3, 6 and 9 have their first line in the season before and only 30 to 39 plate
    // appearances in this one, short of the 62 needed. The others get two lines for this season.
    for (int i = 0; i < 12; ++i) {
        PLAYER &player = batter(i % 3 == 0 ? PAST : SEASON, 40 + 7 * i, 10 + (i * 5) % 17, i % 4);
        add_batting(player, SEASON, 30 + i, 8 + i % 5, i % 2);
        player.batting_lines.get(0)->cs = static_cast<uint8_t>(i % 3);
        player.batting_lines.get(0)->hp = static_cast<uint8_t>(i % 2);
        // Main positions: first base for some, shortstop for the others.
        auto fielding = std::make_unique<BASIC_FIELDING_STATS>();
        fielding->year = static_cast<int16_t>(SEASON);
        fielding->team_id = EAST_TEAM;
        fielding->league_id = LEAGUE_ID;
        // Even players are first basemen and odd ones shortstops, so each position filter below
        // takes half of the twelve.
        fielding->position = static_cast<int16_t>(i % 2 == 0 ? 3 : 6);
        fielding->g = 10;
        player.fielding_lines.add(std::move(fielding));
    }
    const int codes[] = {AVERAGE_CODE, 527, 533, 536, 501, 504, 505, HOME_RUNS_CODE, 513, 516, 518, 506};
    // Two empty lists are equal as well, so this count proves that the comparison had players to
    // compare.
    size_t first_base_listed = 0;
    for (const int position : {0, 3, 6})
        for (const int kind : {0, 2})
            for (const int32_t year : {0, static_cast<int32_t>(PAST)}) {
                SCOPED_TRACE(testing::Message() << "position " << position << " kind " << kind << " year " << year);
                // The batch call fills lists[i] for codes[i], so both arrays need the same length.
                // They are made anew for each combination, and nothing carries over.
                PTRARRAY lists[std::size(codes)];
                league->build_batting_leader_lists(codes, lists, LEAGUE_LIST_ALL_SUB_LEAGUES, position, kind, year,
                                                   false, 1);
                for (size_t i = 0; i < std::size(codes); ++i) {
                    const IDS together = ids(lists[i]);
                    PTRARRAY alone;
                    league->build_leader_list(&alone, codes[i], LEAGUE_LIST_ALL_SUB_LEAGUES, position, kind, year,
                                              false, 1);
                    EXPECT_EQ(together, ids(alone)) << codes[i];
                    first_base_listed += position == 3 && year == 0 ? together.size() : 0;
                }
            }
    // More than twelve names over both kinds, which is more than one a code on average.
    EXPECT_GT(first_base_listed, std::size(codes));
    PTRARRAY qualified;
    // Kind 0 applies the rate minimum and kind 2 does not, so the second list must be longer by
    // the players who fall short.
    league->build_leader_list(&qualified, AVERAGE_CODE, LEAGUE_LIST_ALL_SUB_LEAGUES, 0, 0, 0, false, 1);
    PTRARRAY everyone;
    league->build_leader_list(&everyone, AVERAGE_CODE, LEAGUE_LIST_ALL_SUB_LEAGUES, 0, 2, 0, false, 1);
    EXPECT_LT(qualified.count(), everyone.count()) << "the rate minimum is tested";
}

// The same set of lists is built three times: without held candidates, inside a nested scope, and
// under the outer scope after the inner one has closed. All three must agree.
TEST_F(LeagueLeaderLists, SeasonListsFromHeldCandidatesEqualTheWalkedOnes)
{
    team(EAST_TEAM).g = 20;
    for (int i = 0; i < 10; ++i)
        batter(i % 4 == 0 ? PAST : SEASON, 60 + 5 * i, 15 + (i * 7) % 13, i % 3);
    // Lines in another league too, out of year order, and pitching only.
    PLAYER &moved = batter(SEASON, 90, 30, 2);
    moved.batting_lines.get(0)->league_id = LEAGUE_ID + 1;
    add_batting(moved, SEASON, 70, 25, 1);
    // This season's line comes before the older one, so a search that trusts the order of years or
    // reads only the last line would miss it.
    PLAYER &unordered = batter(SEASON, 80, 28, 3);
    add_batting(unordered, PAST, 500, 150, 9);
    PLAYER &elsewhere = batter(SEASON, 80, 40);
    elsewhere.batting_lines.get(0)->league_id = LEAGUE_ID + 1;
    // The other sub league's team, for one batter and one pitcher.
    batter(SEASON, 85, 27, 4).batting_lines.get(0)->team_id = WEST_TEAM;
    pitcher(SEASON, 40, 10);
    pitcher(SEASON, 30, 12).pitching_lines.get(0)->team_id = WEST_TEAM;
    pitcher(PAST, 200, 60);
    team(WEST_TEAM).g = 20;
    // Each sub league yields 4 codes * 2 kinds * 2 years = 16 lists. Index 0 is therefore the
    // average over all sub leagues, and 16 and 32 are the same list for sub leagues 0 and 1.
    const auto lists = [&] {
        std::vector<IDS> all;
        for (const int32_t sub_league : {LEAGUE_LIST_ALL_SUB_LEAGUES, 0, 1})
            for (const int code : {AVERAGE_CODE, HOME_RUNS_CODE, ERA_CODE, 607})
                for (const int kind : {0, 2})
                    for (const int32_t year : {0, static_cast<int32_t>(PAST)}) {
                        PTRARRAY list;
                        league->build_leader_list(&list, code, sub_league, 0, kind, year, false, 1);
                        all.push_back(ids(list));
                    }
        return all;
    };
    const std::vector<IDS> walked = lists();
    // Seven of the ten looped batters play this season, all with 65 or more plate appearances. The
    // moved, the unordered and the western batter make ten; leaving out the western one gives the
    // nine below.
    ASSERT_EQ(walked[0].size(), 10U) << "this season's batters of the league, the moved and unordered ones among them";
    ASSERT_EQ(walked[16].size(), 9U) << "the first sub league's batters";
    ASSERT_EQ(walked[32].size(), 1U) << "the second sub league's batter";
    // All players and lines are in place before the scope opens, and it stays open to the end of
    // the test.
    SEASON_CANDIDATES_SCOPE held(*app_state.database);
    {
        SEASON_CANDIDATES_SCOPE inner(*app_state.database);
        EXPECT_EQ(lists(), walked);
    }
    EXPECT_EQ(lists(), walked) << "the inner scope leaves the outer one's candidates";
}

TEST_F(LeagueLeaderLists, StreaksOfYearZeroRankEveryStreakRunningFirstOnTies)
{
    // Added before the running streak of the same length, so the order of adding alone would put
    // him second and fail the test. With ten plate appearances a player, no rate minimum can be at
    // work here.
    PLAYER &ended = batter(PAST, 10, 3);
    add_streak(ended, 12, true);
    PLAYER &running = batter(SEASON, 10, 3);
    add_streak(running, 12, false);
    PLAYER &longest = batter(SEASON, 10, 3);
    add_streak(longest, 20, true);
    batter(SEASON, 10, 3);   // no streak
    EXPECT_EQ(season_list(HITTING_STREAK_CODE), (IDS{longest.player_id, running.player_id, ended.player_id}));
}

TEST_F(LeagueLeaderLists, SingleSeasonsNeedMoreThanTheLeaguesMinimum)
{
    // 162 games: home runs need more than 324 plate appearances, the ERA at
    // least 162 innings; every team of a season counts together.
    batter(PAST, 324, 90, 40);
    // 200 + 125 = 325 plate appearances just pass 324, and 30 + 5 = 35 home runs. Neither line
    // would pass alone, and the batter above with 40 home runs stays out at exactly 324.
    PLAYER &split_season = batter(PAST, 200, 60, 30);
    add_batting(split_season, PAST, 125, 30, 5);
    split_season.batting_lines.get(1)->team_id = EAST_RIVAL;
    // One inning short; his average of 1.12 would otherwise lead the list.
    pitcher(PAST, 161, 20);
    PLAYER &starter = pitcher(PAST, 162, 60);
    PLAYER &ace = pitcher(SEASON, 200, 40);

    // One list serves all three builds. Its count goes from 1 to 2 to 0, so each build must
    // replace what the one before left there.
    OWNED_PTRARRAY<PLAYER_LEAGUE_LEADER> list;
    league->build_single_season_list(&list, HOME_RUNS_CODE, 0);
    ASSERT_EQ(list.count(), 1);
    // In these entries the league_id field holds the player's id.
    EXPECT_EQ(list.get(0)->league_id, split_season.player_id);
    EXPECT_EQ(list.get(0)->year, PAST);
    EXPECT_DOUBLE_EQ(list.get(0)->value, 35);
    EXPECT_EQ(list.get(0)->sub_league, 255);

    league->build_single_season_list(&list, ERA_CODE, 0);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.get(0)->league_id, ace.player_id);   // the lower ERA first
    EXPECT_EQ(list.get(1)->league_id, starter.player_id);

    league->build_single_season_list(&list, 705, 0);   // fielding without a position
    EXPECT_EQ(list.count(), 0);
}

TEST_F(LeagueLeaderLists, CareerRatesNeedAQuarterOfTheArchivedSeasonsCapped)
{
    // Only the number of archived seasons matters, so the histories are blank. Clearing first lets
    // a test set a new number and not add to the old one.
    const auto archive = [&](int seasons) {
        league->histories.clear();
        for (int i = 0; i < seasons; ++i)
            league->histories.add(std::make_unique<LEAGUE_HISTORY>());
    };
    // The averages are .299, .279 and .267. The best of the three misses the minimum by one plate
    // appearance, and the other two rank in the order expected below.
    const int32_t short_career = batter(PAST, 501, 150).player_id;
    const int32_t enough = batter(PAST, 502, 140).player_id;
    const int32_t long_career = batter(PAST, 3000, 800).player_id;
    // A quarter of two seasons is less than one, yet the minimum is still a full season's 162 *
    // 3.1 = 502.2, which 502 meets and 501 does not.
    archive(2);
    EXPECT_EQ(career_list(AVERAGE_CODE), (IDS{enough, long_career}));
    // A quarter of forty seasons would ask for ten times 502, or 5,020. The career of 3,000 is
    // still listed, which shows the cap.
    archive(40);
    EXPECT_EQ(career_list(AVERAGE_CODE), (IDS{long_career}));
    // None of the three hit a home run, and all are listed: career lists keep zero figures, unlike
    // the team seasons below.
    EXPECT_EQ(career_list(HOME_RUNS_CODE).size(), 3u) << short_career;   // counting codes need no minimum
}

TEST_F(LeagueLeaderLists, TeamSeasonsLeaveOutZeroFiguresAndSortBothWays)
{
    add_team_season(EAST_TEAM, PAST, 90, 0, 3.5);
    add_team_season(EAST_RIVAL, PAST, 70, 40, 4.5);
    add_team_season(EAST_TEAM, PAST - 1, 80, 30, 2.5);
    add_team_season(WEST_TEAM, PAST, 99, 50, 1.0, 1);   // another sub league

    // The best list owns its entries while the worst holds plain pointers. Both are filled by the
    // same call, so both must be read before the next one.
    std::vector<std::unique_ptr<TEAM_SEASON_ENTRY>> best;
    std::vector<const TEAM_SEASON_ENTRY *> worst;
    league->build_team_season_lists(&best, &worst, TEAM_SAVES_CODE, 0);
    // The 90-win season has no saves and drops out, and the 50 saves belong to the other sub
    // league. That leaves 40 and 30.
    ASSERT_EQ(best.size(), 2u);
    EXPECT_DOUBLE_EQ(best[0]->value, 40);
    EXPECT_DOUBLE_EQ(worst[0]->value, 30);

    league->build_team_season_lists(&best, &worst, TEAM_ERA_CODE, 0);
    // The season without saves is back, as only the figure asked for has to differ from zero.
    ASSERT_EQ(best.size(), 3u);
    EXPECT_EQ(best[0]->year, PAST - 1);   // the smallest ERA is the best
    EXPECT_EQ(worst[0]->team_id, EAST_RIVAL);

    league->build_team_season_lists(&best, &worst, TEAM_WINS_CODE, 1);
    ASSERT_EQ(best.size(), 1u);
    EXPECT_EQ(best[0]->team_id, WEST_TEAM);
    // An unknown code must also empty both lists, which still hold a season from the call before.
    league->build_team_season_lists(&best, &worst, 999, 0);
    EXPECT_TRUE(best.empty() && worst.empty());
}

// Split 4 is the current week, 11 the current month and 10 a past month. The date today and the
// date of the game together decide how many plate appearances are needed.
TEST_F(LeagueLeaderLists, WeekAndMonthRatesNeedTheDaysSoFar)
{
    struct CASE {
        int split;
        int today_day;          // in June 2026; the 15th is a Monday, the 21st a Sunday
        int game_month;
        int game_day;
        int plate_appearances;
        bool listed;
    };
    // The needed figure is rounded to the nearest whole number before it is compared: 17.36
    // becomes 17, so 17 is enough, while 27.9 becomes 28 and 77.5 becomes 78. The last two are 3.1
    // * 9 and 3.1 * 25.
    const CASE cases[] = {
        {4, 15, 6, 15, 2, true},  {4, 15, 6, 15, 1, false},    // one day: 2.48
        {4, 21, 6, 21, 17, true}, {4, 21, 6, 21, 16, false},   // Sunday counts 7: 17.36
        {11, 10, 6, 5, 28, true}, {11, 10, 6, 5, 27, false},   // the tenth of the month: 27.9
        {10, 10, 5, 5, 78, true}, {10, 10, 5, 5, 77, false},   // a past month: 77.5
    };
    for (const CASE &c : cases) {
        world().current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(SEASON), CALENDAR_DAY(c.today_day));
        // The season line has one plate appearance and no hit, so the figures under test can come
        // only from the game line below.
        PLAYER &player = batter(SEASON, 1, 0);
        const SCHEDULED_GAME &game = add_game(GT_REGULAR, c.game_month, c.game_day);
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = SEASON;
        line->team_id = EAST_TEAM;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        // The line's period is found through the game it points to, as the line itself carries
        // only the year.
        line->game_id = game.game_id;
        line->g = 1;
        line->pa = static_cast<int16_t>(c.plate_appearances);
        line->ab = static_cast<int16_t>(c.plate_appearances);
        line->h = 1;
        player.game_batting_lines.add(std::move(line));
        PTRARRAY list;
        league->build_leader_list(&list, AVERAGE_CODE, LEAGUE_LIST_ALL_SUB_LEAGUES, 0, 0, 0, false, c.split);
        const IDS listed = ids(list);
        const bool found = std::find(listed.begin(), listed.end(), player.player_id) != listed.end();
        EXPECT_EQ(found, c.listed) << c.split << " " << c.today_day << " " << c.plate_appearances;
        // His game line stays in place, so he is taken out of play here before the next case moves
        // the date.
        player.deleted = 1;
        player.batting_lines.clear();
    }
}

TEST_F(LeagueLeaderLists, SpringLeadersTakeSpringGamesOnlyWithTwicePlateAppearancesPerSpringGame)
{
    // No spring record yet: 20 games, so rates need 40 plate appearances.
    auto spring_batter = [&](int plate_appearances, const SCHEDULED_GAME &game) -> PLAYER & {
        PLAYER &player = add_player(EAST_TEAM, 3);
        player.organization_id = EAST_TEAM;
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = SEASON;
        line->team_id = EAST_TEAM;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->game_id = game.game_id;
        line->g = 1;
        line->pa = static_cast<int16_t>(plate_appearances);
        line->ab = static_cast<int16_t>(plate_appearances);
        line->h = static_cast<int16_t>(plate_appearances / 4);
        player.game_batting_lines.add(std::move(line));
        return player;
    };
    // 40 plate appearances give 10 hits (.250) and 39 give 9 (.231), so both the average and the
    // hits rank this player first.
    const PLAYER &enough = spring_batter(40, *spring_game);
    const PLAYER &short_of = spring_batter(39, *spring_game);
    // With 15 hits he would lead the hits list if games of the regular season were counted.
    spring_batter(60, *regular_game);   // no spring line
    struct CASE {
        int code;
        int kind;
        IDS listed;
    } cases[] = {
        {AVERAGE_CODE, 0, {enough.player_id}},
        {AVERAGE_CODE, 2, {enough.player_id, short_of.player_id}},
        {505, 0, {enough.player_id, short_of.player_id}},   // hits have no minimum
    };
    for (const CASE &c : cases) {
        PTRARRAY list;
        league->build_spring_leader_list(&list, c.code, 0, c.kind);
        EXPECT_EQ(ids(list), c.listed) << c.code << " " << c.kind;
    }
}

TEST_F(LeagueLeaderLists, TheRecordBookRebuildTakesTheListsDatedInTheSeasonBefore)
{
    const PLAYER &first = batter(PAST, 400, 150);
    const PLAYER &second = batter(PAST, 400, 120);
    batter(PAST, 300, 200);   // too few plate appearances for a single season
    // 29 February of a season whose year before has no such day.
    league->season_year = 2028;
    world().current_date.set_date(CALENDAR_MONTH(2), CALENDAR_YEAR(2028), CALENDAR_DAY(29));
    league->rebuild_history_lists();
    // List 0 holds single-season hits and list 11 career hits. The batter with 300 plate
    // appearances and 200 hits misses the first, where more than 324 are needed, but leads the
    // second.
    const RECORD_BOOK_LIST *hits = league->career_record_book.get_list(0);
    ASSERT_EQ(hits->count(), 2);
    EXPECT_EQ(hits->get(0)->player_id, first.player_id);
    EXPECT_EQ(hits->get(0)->value, 150);
    EXPECT_EQ(hits->get(1)->player_id, second.player_id);
    EXPECT_EQ(hits->get(0)->date.day, 0);
    EXPECT_EQ(hits->get(0)->date.month, 2);
    EXPECT_EQ(hits->get(0)->date.year, 2027);
    const RECORD_BOOK_LIST *career_hits = league->career_record_book.get_list(11);
    ASSERT_EQ(career_hits->count(), 3);
    EXPECT_EQ(career_hits->get(0)->value, 200);
    EXPECT_EQ(league->career_record_book.get_list(8)->count(), 0);   // nobody pitched

    // A league under a parent keeps its book.
    league->parent_league_id = 9;
    // The blank entry marks the list: two entries become three, and a rebuild would bring the
    // count back to two.
    league->career_record_book.get_list(0)->add(std::make_unique<RECORD_BOOK_ENTRY>());
    league->rebuild_history_lists();
    EXPECT_EQ(league->career_record_book.get_list(0)->count(), 3);
}

} // namespace
