// stat_splits_test.cpp - the split codes over one batter's game lines and
// plate appearances: months, home and road, grass and turf (also at a
// deleted home team), day and night, the weeks, the counts, the bases and
// the game types, two-stage filtering and the opponents' hands.
#include "model/people/stat_splits.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/people/at_bat_lines.h"
#include "queries_league_fixture.h"

namespace {

constexpr uint8_t RIGHT = 1;
constexpr uint8_t LEFT = 2;
constexpr uint8_t BOTH = 3;

// The world stands on Tuesday 15 July 2008: this week runs from 13 July,
// last week from 6 July. Games, by the at-bats of the batter's game line:
// 1 spring training 10 March; 2 3 June at home, by day; 3 the All-Star Game
// 1 July; 4 8 July on the road on turf, at night; 5 a playoff game at home
// 9 July; 6 10 July at the deleted Triple-A Owls (turf), by day, not
// started; 7 14 July at home at night.
class StatSplits : public QueriesLeagueFixture {
protected:
    StatSplits()
    {
        add_park(0, HAWKS);
        add_park(1, OWLS);
        add_park(1, TRIPLE_A_OWLS);
        lefty = &add_player(POSITION_PITCHER);
        lefty->throws = LEFT;
        righty = &add_player(POSITION_PITCHER);
        righty->throws = RIGHT;
        batter = &add_player();

        const struct {
            int32_t home, away;
            int month, day;
            int16_t type;
            uint16_t time;
        } games[] = {{HAWKS, OWLS, 3, 10, GT_SPRING, 1305},  {HAWKS, OWLS, 6, 3, GT_REGULAR, 1305},
                     {HAWKS, OWLS, 7, 1, GT_ALLSTAR, 1905},  {OWLS, HAWKS, 7, 8, GT_REGULAR, 1905},
                     {HAWKS, OWLS, 7, 9, GT_PLAYOFF, 1905},  {TRIPLE_A_OWLS, HAWKS, 7, 10, GT_REGULAR, 1305},
                     {HAWKS, OWLS, 7, 14, GT_REGULAR, 1905}};
        for (const auto &g : games) {
            const SCHEDULED_GAME &game = add_game(g.home, g.away, g.month, g.day, g.type, g.time);
            BASIC_BATTING_STATS &line = bat_in_game(*batter, game, HAWKS, static_cast<int16_t>(game.game_id));
            line.gs = game.game_id == 6 ? 0 : 1;
        }
        team(TRIPLE_A_OWLS).deleted = 1;

        // Plate appearances, by the order (1..6) kept in rbi:
        // 1 game 2 0-2 bases empty 1st inning vs the lefty, leading off;
        // 2 game 2 3-2 runner on 2nd 7th close vs the righty;
        // 3 game 4 2-1 1st and 3rd 8th not close, two outs vs the righty;
        // 4 game 5 (playoffs) 1-1 runner on 3rd vs the lefty;
        // 5 game 6 0-0 bases loaded 10th, pinch hitting 9th vs the righty;
        // 6 game 7 3-1 runner on 1st vs the lefty.
        plate_appearance(2, 0, 2, {0, 0, 0}, 1, 0, lefty);
        plate_appearance(2, 3, 2, {0, 1, 0}, 7, 1, righty).close = 1;
        plate_appearance(4, 2, 1, {1, 0, 1}, 8, 2, righty);
        plate_appearance(5, 1, 1, {0, 0, 1}, 3, 0, lefty);
        SHORT_BATTING_STATS &pinch = plate_appearance(6, 0, 0, {1, 1, 1}, 10, 0, righty);
        pinch.pinch = 1;
        pinch.spot = 9;
        plate_appearance(7, 3, 1, {1, 0, 0}, 5, 0, lefty);
    }

    void add_park(uint8_t turf, int32_t team_id)
    {
        auto park = std::make_unique<PARK>();
        park->turf = turf;
        database.add_park(std::move(park));
        team(team_id).park_id = database.parks.count();
    }

    SHORT_BATTING_STATS &plate_appearance(int32_t game_id, uint8_t balls, uint8_t strikes, std::vector<uint8_t> bases,
                                          uint8_t inning, uint8_t outs, const PLAYER *pitcher)
    {
        auto line = std::make_unique<SHORT_BATTING_STATS>();
        line->game_id = game_id;
        line->opponent_player_id = pitcher->player_id;
        line->team_id = HAWKS;
        line->spot = 1;
        line->balls = balls;
        line->strikes = strikes;
        line->base1 = bases[0];
        line->base2 = bases[1];
        line->base3 = bases[2];
        line->inning = inning;
        line->outs = outs;
        line->result = 6;
        line->rbi = static_cast<uint8_t>(batter->at_bat_lines.count() + 1);
        line->player_id = batter->player_id;
        SHORT_BATTING_STATS *added = line.get();
        batter->at_bat_lines.add(std::move(line));
        return *added;
    }

    std::vector<int> game_lines_of(int split)
    {
        std::vector<BASIC_BATTING_STATS *> lines;
        for (int32_t i = 0; i < batter->game_batting_lines.count(); ++i)
            lines.push_back(batter->game_batting_lines.get(i));
        filter_game_batting_lines_by_period(split, &lines);
        std::vector<int> kept;
        for (const BASIC_BATTING_STATS *line : lines)
            kept.push_back(line->ab);
        return kept;
    }

    std::vector<SHORT_BATTING_STATS *> all_plate_appearances()
    {
        std::vector<SHORT_BATTING_STATS *> lines;
        for (int32_t i = 0; i < batter->at_bat_lines.count(); ++i)
            lines.push_back(batter->at_bat_lines.get(i));
        return lines;
    }

    static std::vector<int> order_of(const std::vector<SHORT_BATTING_STATS *> &lines)
    {
        std::vector<int> kept;
        for (const SHORT_BATTING_STATS *line : lines)
            kept.push_back(line->rbi);
        return kept;
    }

    // The two-stage filtering of a copy; the one walk over the list must
    // keep the same lines in the same order.
    std::vector<int> plate_appearances_of(int split, int second_split = 0, int32_t league_id = 0, int level = 0,
                                          int32_t team_id = 0)
    {
        std::vector<SHORT_BATTING_STATS *> lines = all_plate_appearances();
        filter_plate_appearances_by_league(&lines, league_id, level, team_id);
        filter_plate_appearances_by_split(&lines, split, second_split);
        if (second_split > 1)
            filter_plate_appearances_by_split(&lines, second_split, split);
        std::vector<SHORT_BATTING_STATS *> selected = {nullptr};
        select_plate_appearances(batter->at_bat_lines, league_id, level, team_id, split, second_split, &selected);
        EXPECT_EQ(order_of(selected), order_of(lines));
        return order_of(lines);
    }

    PLAYER *lefty = nullptr;
    PLAYER *righty = nullptr;
    PLAYER *batter = nullptr;
};

using KEPT = std::vector<int>;

TEST_F(StatSplits, GameLinesBySplit)
{
    const struct {
        int split;
        KEPT kept;
    } cases[] = {
        {1, {2, 4, 6, 7}},  {8, {}},      {11, {2}},     {12, {4, 6, 7}},  {18, {3}}, {19, {1}},
        {21, {5}},          {25, {2, 7}}, {26, {4, 6}},  {27, {2, 7}},     {28, {4}}, {29, {2, 6}},
        {30, {4, 7}},       {31, {2, 4, 7}}, {32, {6}},  {4, {7}},
        {5, {6, 5, 4}},     // newest first, game types not tested
        {2, {}},            {3, {}},      {22, {}},      {33, {}},         {65, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.split);
        EXPECT_EQ(game_lines_of(c.split), c.kept);
    }
}

TEST_F(StatSplits, LastWeekOfGameLinesStopsAtTheFirstOlderLine)
{
    // A line of last week added before the June game is not reached.
    const SCHEDULED_GAME &late = add_game(HAWKS, OWLS, 7, 12);
    bat_in_game(*batter, late, HAWKS, 99);
    OWNED_PTRARRAY<BASIC_BATTING_STATS> &lines = batter->game_batting_lines;
    lines.insert(0, lines.release(lines.count() - 1));
    EXPECT_EQ(game_lines_of(5), (KEPT{6, 5, 4}));
}

TEST_F(StatSplits, TheWeeksAreThoseOfTheYearAsked)
{
    // 12 July is a Saturday in 2008, of last week, and a Sunday in 2009,
    // of this week: the weeks known for one year are not the next one's.
    const SCHEDULED_GAME &late = add_game(HAWKS, OWLS, 7, 12);
    bat_in_game(*batter, late, HAWKS, 99);
    OWNED_PTRARRAY<BASIC_BATTING_STATS> &lines = batter->game_batting_lines;
    std::unique_ptr<BASIC_BATTING_STATS> moved = lines.release(lines.count() - 1);
    lines.insert(lines.count() - 1, std::move(moved));   // before 14 July's line
    EXPECT_EQ(game_lines_of(5), (KEPT{99, 6, 5, 4}));
    EXPECT_EQ(game_lines_of(4), (KEPT{7}));
    world().current_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(SEASON + 1), CALENDAR_DAY(15));
    EXPECT_EQ(game_lines_of(5), (KEPT{6, 5, 4}));
    EXPECT_EQ(game_lines_of(4), (KEPT{99, 7}));
}

TEST_F(StatSplits, PlateAppearancesBySplit)
{
    const struct {
        int split;
        int second_split;
        KEPT kept;
    } cases[] = {
        {1, 0, {1, 2, 3, 5, 6}}, {2, 0, {1, 6}},  {3, 0, {2, 3, 5}}, {5, 0, {3, 5}}, // in order, no playoffs
        {4, 0, {6}},             {25, 0, {1, 2, 6}}, {26, 0, {3, 5}}, {27, 0, {1, 2, 6}},
        {28, 0, {3}},            // the deleted home team's turf does not count
        {29, 0, {1, 2, 5}},      {30, 0, {3, 6}}, {33, 0, {5}},   {34, 0, {2}},
        {35, 0, {1}},            {36, 0, {6}},   {37, 0, {2, 3}},   {38, 0, {5}},   {41, 0, {3}},
        {42, 0, {2, 3, 5}},       {43, 0, {1}},   {44, 0, {6}},      {45, 0, {2}},   {46, 0, {}},
        {48, 0, {3}},            {50, 0, {5}},   {51, 0, {1, 2}},   {52, 0, {5}},   {54, 0, {1}},
        {59, 0, {3}},            {62, 0, {6}},   {63, 0, {2}},
        {64, 0, {1}},            // behind includes 0-2
        {65, 0, {3, 6}},         // ahead leaves out 3-2
        {66, 0, {1, 2, 3, 6}},   {74, 0, {5}},   {21, 0, {4}},      {31, 0, {}},    {75, 0, {}},
        {42, 21, {4}},           // scoring position in the playoffs
        {21, 42, {4}},           {25, 42, {2}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.split << " then " << c.second_split);
        EXPECT_EQ(plate_appearances_of(c.split, c.second_split), c.kept);
    }
}

TEST_F(StatSplits, PitchingGameLinesPassTheOtherStagesGameType)
{
    PLAYER &pitcher = add_player(POSITION_PITCHER);
    for (int32_t game_id = 1; game_id <= 7; ++game_id)
        pitch_in_game(pitcher, *world().schedule.get(game_id - 1), HAWKS, static_cast<int16_t>(game_id));
    const auto kept_of = [&](int split, int second_split) {
        std::vector<BASIC_PITCHING_STATS *> lines;
        for (int32_t i = 0; i < pitcher.game_pitching_lines.count(); ++i)
            lines.push_back(pitcher.game_pitching_lines.get(i));
        filter_game_pitching_lines_by_period(&lines, split, second_split);
        if (second_split > 1)
            filter_game_pitching_lines_by_period(&lines, second_split, split);
        KEPT kept;
        for (const BASIC_PITCHING_STATS *line : lines)
            kept.push_back(line->ip);
        return kept;
    };
    EXPECT_EQ(kept_of(25, 0), (KEPT{2, 7}));
    EXPECT_EQ(kept_of(25, 21), (KEPT{5}));   // home games of the playoffs
    EXPECT_EQ(kept_of(1, 21), (KEPT{5}));
    EXPECT_EQ(kept_of(12, 18), (KEPT{3}));   // the All-Star Game in July
}

TEST_F(StatSplits, OpponentsSplitsGoByTheBattersSide)
{
    PLAYER &left_batter = add_player();
    left_batter.bats = LEFT;
    PLAYER &right_batter = add_player();
    right_batter.bats = RIGHT;
    PLAYER &switch_hitter = add_player();
    switch_hitter.bats = BOTH;
    std::vector<SHORT_BATTING_STATS *> faced;
    for (SHORT_BATTING_STATS *line : all_plate_appearances())
        if (line->game_id == 2 || line->game_id == 7)
            faced.push_back(line);
    ASSERT_EQ(faced.size(), 3u);
    faced[0]->player_id = left_batter.player_id;
    faced[1]->player_id = right_batter.player_id;
    faced[2]->player_id = switch_hitter.player_id;

    const auto kept_of = [&](int split, bool pitcher_throws_left) {
        std::vector<SHORT_BATTING_STATS *> lines = faced;
        filter_opponent_plate_appearances_by_split(&lines, split, 0, pitcher_throws_left);
        return order_of(lines);
    };
    // A switch hitter bats right against a left-hander.
    EXPECT_EQ(kept_of(2, true), (KEPT{1}));
    EXPECT_EQ(kept_of(3, true), (KEPT{2, 6}));
    EXPECT_EQ(kept_of(2, false), (KEPT{1, 6}));
    EXPECT_EQ(kept_of(3, false), (KEPT{2}));
}

TEST_F(StatSplits, LeagueFiltersKeepTheTeamsGames)
{
    std::vector<SHORT_BATTING_STATS *> lines = all_plate_appearances();
    filter_plate_appearances_by_league(&lines, MAJOR_LEAGUE, LEAGUE_LEVEL_MAJOR, OWLS);
    EXPECT_EQ(order_of(lines), (KEPT{1, 2, 3, 4, 6}));   // game 6 is a Triple-A game
    // The league's scope and the split together, with a list holding a
    // line no more.
    EXPECT_EQ(plate_appearances_of(3, 0, MAJOR_LEAGUE, LEAGUE_LEVEL_MAJOR, OWLS), (KEPT{2, 3}));
    EXPECT_EQ(plate_appearances_of(42, 21, MAJOR_LEAGUE, 0, HAWKS), (KEPT{4}));
    EXPECT_EQ(plate_appearances_of(1, 0, 0, 0, TRIPLE_A_OWLS), (KEPT{5}));
    ASSERT_TRUE(batter->at_bat_lines.add(nullptr));
    EXPECT_EQ(plate_appearances_of(2, 0, MAJOR_LEAGUE), (KEPT{1, 6}));

    lines = all_plate_appearances();
    lines[2]->team_id = OWLS;
    filter_opponent_plate_appearances_by_league(&lines, 0, 0, OWLS);
    EXPECT_EQ(order_of(lines), (KEPT{3}));

    std::vector<BASIC_BATTING_STATS *> games;
    for (int32_t i = 0; i < batter->game_batting_lines.count(); ++i)
        games.push_back(batter->game_batting_lines.get(i));
    filter_game_lines_by_league(&games, TRIPLE_A_OWLS, 0, 0);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0]->ab, 6);
}

TEST_F(StatSplits, TotalsByTypeTakeTheRightLines)
{
    bat(*batter, 2007, HAWKS, 321);
    bat(*batter, 2006, HAWKS, 100);
    const struct {
        int split, second_split;
        int32_t at_bats;
    } cases[] = {
        {2, 0, 2},      // versus left-handers from the plate appearances
        {3, 0, 3},      {25, 0, 9},       // home games from the game lines (at-bats = game id)
        {5, 0, 15},     // last week's game lines, game types left in
        {42, 0, 3},     {1, 21, 1},       // with a second split, the plate appearances
        {22, 0, 321},   {23, 0, 100},     {24, 0, 421},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.split << " then " << c.second_split);
        batter->get_batting_stats_by_type(c.split, 0, 0, 0, c.second_split);
        EXPECT_EQ(batter->batting_totals.ab, c.at_bats);
    }

    PLAYER &pitcher = add_player(POSITION_PITCHER);
    for (int32_t game_id = 1; game_id <= 7; ++game_id)
        pitch_in_game(pitcher, *world().schedule.get(game_id - 1), HAWKS, static_cast<int16_t>(game_id));
    pitcher.get_pitching_stats_by_type(2, 0, 0, 0, 0);
    EXPECT_EQ(pitcher.pitching_totals.g, 0);
    pitcher.get_pitching_stats_by_type(42, 0, 0, 0, 0);
    EXPECT_EQ(pitcher.pitching_totals.g, 0);
    pitcher.get_pitching_stats_by_type(30, 0, 0, 0, 0);
    EXPECT_EQ(pitcher.pitching_totals.ip, 11);   // night games 4 and 7
    pitcher.get_pitching_stats_by_type(30, 0, 0, 0, 21);
    EXPECT_EQ(pitcher.pitching_totals.ip, 5);    // the night playoff game
}

// The totals of a split game lines answer are the lines the league filter
// and then the period filter keep, for every scope: each line's at-bats
// (innings) are a bit of its game, so a sum names the lines it took.
TEST_F(StatSplits, TotalsByTypeOfGameLinesAreWhatTheFiltersKeep)
{
    PLAYER &pitcher = add_player(POSITION_PITCHER);
    for (int32_t game_id = 1; game_id <= 7; ++game_id) {
        const int16_t bit = static_cast<int16_t>(1 << (game_id - 1));
        batter->game_batting_lines.get(game_id - 1)->ab = bit;
        pitch_in_game(pitcher, *world().schedule.get(game_id - 1), HAWKS, bit);
    }
    // Game 6's lines count for the Triple-A league.
    const auto to_triple_a = [](auto *line) {
        line->league_id = MINOR_LEAGUE;
        line->level_id = LEAGUE_LEVEL_TRIPLE_A;
    };
    to_triple_a(batter->game_batting_lines.get(5));
    to_triple_a(pitcher.game_pitching_lines.get(5));
    const struct {
        int32_t league_id;
        int level;
        int32_t team_id;
    } scopes[] = {{0, 0, 0},     {MAJOR_LEAGUE, 0, 0}, {MINOR_LEAGUE, 0, 0},          {0, LEAGUE_LEVEL_MAJOR, 0},
                  {0, 0, OWLS},  {0, 0, TRIPLE_A_OWLS}, {MAJOR_LEAGUE, LEAGUE_LEVEL_MAJOR, OWLS}};
    const auto kept_by_filters = [](auto &owned, const auto &scope, int split) {
        std::vector<std::remove_reference_t<decltype(*owned.get(0))> *> lines;
        for (int32_t i = 0; i < owned.count(); ++i)
            lines.push_back(owned.get(i));
        filter_game_lines_by_league(&lines, scope.team_id, scope.league_id, scope.level);
        int kept = 0;
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(*owned.get(0))>, BASIC_BATTING_STATS>) {
            filter_game_batting_lines_by_period(split, &lines);
            for (const auto *line : lines)
                kept += line->ab;
        } else {
            filter_game_pitching_lines_by_period(&lines, split, 0);
            for (const auto *line : lines)
                kept += line->ip;
        }
        return kept;
    };
    for (const int split : {1, 4, 5, 8, 11, 12, 18, 19, 20, 21, 25, 26, 27, 28, 29, 30, 31, 32}) {
        for (const auto &scope : scopes) {
            SCOPED_TRACE(testing::Message() << "split " << split << " in league " << scope.league_id << " level "
                                            << scope.level << " team " << scope.team_id);
            batter->get_batting_stats_by_type(split, scope.league_id, scope.level, scope.team_id, 0);
            EXPECT_EQ(batter->batting_totals.ab, kept_by_filters(batter->game_batting_lines, scope, split));
            pitcher.get_pitching_stats_by_type(split, scope.league_id, scope.level, scope.team_id, 1);
            EXPECT_EQ(pitcher.pitching_totals.ip, kept_by_filters(pitcher.game_pitching_lines, scope, split));
        }
    }
}

TEST_F(StatSplits, OpponentsBattingSumsTheFacedBattersLines)
{
    PLAYER &switch_hitter = add_player();
    switch_hitter.bats = BOTH;
    std::vector<SHORT_BATTING_STATS *> faced = all_plate_appearances();
    for (SHORT_BATTING_STATS *line : faced)
        line->player_id = switch_hitter.player_id;
    // Against a left-hander he bats right: every regular-season line counts.
    lefty->sum_selected_game_batting_lines(faced, 3, 0, 0, 0, 0);
    EXPECT_EQ(lefty->batting_totals.pa, 5);
    lefty->sum_selected_game_batting_lines(faced, 2, 0, 0, 0, 0);
    EXPECT_EQ(lefty->batting_totals.pa, 0);
    righty->sum_selected_game_batting_lines(faced, 2, 0, 0, 0, 21);
    EXPECT_EQ(righty->batting_totals.pa, 1);   // the playoff game
    righty->sum_selected_game_batting_lines(faced, 1, MAJOR_LEAGUE, 0, OWLS, 0);
    EXPECT_EQ(righty->batting_totals.pa, 0);   // none of the Owls' batters
}

TEST_F(StatSplits, GameLinesByTeamAndPlateAppearancesBySituation)
{
    const struct {
        int32_t team_id;
        KEPT kept;
    } teams[] = {
        {OWLS, {1, 2, 3, 4, 5, 7}},       // home or away, of every game type
        {TRIPLE_A_OWLS, {6}},             // deleted, yet its game stays its game
        {HAWKS, {1, 2, 3, 4, 5, 6, 7}},
        {99, {}},
    };
    for (const auto &c : teams) {
        SCOPED_TRACE(c.team_id);
        std::vector<BASIC_BATTING_STATS *> lines;
        for (int32_t i = 0; i < batter->game_batting_lines.count(); ++i)
            lines.push_back(batter->game_batting_lines.get(i));
        filter_game_batting_lines_by_team(&lines, c.team_id);
        KEPT kept;
        for (const BASIC_BATTING_STATS *line : lines)
            kept.push_back(line->ab);
        EXPECT_EQ(kept, c.kept);
    }

    const struct {
        int situation;
        KEPT kept;
    } situations[] = {
        {33, {5}},              // pinch hitting
        {42, {2, 3, 4, 5}},     // scoring position, the playoff game's too
        {43, {1}},
        {1, {}},                // not a situation
        {25, {}},
    };
    for (const auto &c : situations) {
        SCOPED_TRACE(c.situation);
        std::vector<SHORT_BATTING_STATS *> lines = all_plate_appearances();
        filter_plate_appearances_by_situation(&lines, c.situation, 0);
        EXPECT_EQ(order_of(lines), c.kept);
    }
}

// A batter moved between the major league and Triple A around last week and
// June, lines on the edges of both; at-bats name each line by its date.
class RecentGameLines : public QueriesLeagueFixture {
protected:
    RecentGameLines()
    {
        const struct {
            int32_t home, away;
            int month, day;
            int16_t type;
        } games[] = {
            {HAWKS, OWLS, 5, 31, GT_REGULAR},           {HAWKS, OWLS, 6, 1, GT_REGULAR},
            {TRIPLE_A_HAWKS, TRIPLE_A_OWLS, 6, 15, GT_REGULAR}, {HAWKS, OWLS, 6, 20, GT_EXHIBITION},
            {HAWKS, OWLS, 6, 30, GT_REGULAR},           {TRIPLE_A_HAWKS, TRIPLE_A_OWLS, 7, 1, GT_REGULAR},
            {HAWKS, OWLS, 7, 5, GT_REGULAR},            {HAWKS, OWLS, 7, 6, GT_REGULAR},
            {TRIPLE_A_HAWKS, TRIPLE_A_OWLS, 7, 9, GT_REGULAR}, {HAWKS, OWLS, 7, 12, GT_REGULAR},
            {HAWKS, OWLS, 7, 13, GT_REGULAR},
        };
        for (const auto &g : games) {
            const SCHEDULED_GAME &game = add_game(g.home, g.away, g.month, g.day, g.type);
            bat_in_game(*batter, game, g.home, static_cast<int16_t>(g.month * 100 + g.day));
        }
    }

    KEPT selected(int split, int32_t team_id, int32_t league_id, int level)
    {
        std::vector<BASIC_BATTING_STATS *> lines;
        select_game_lines_of_period(batter->game_batting_lines, split, team_id, league_id, level, &lines);
        return at_bats_of(lines);
    }

    KEPT filtered(int split, int32_t team_id, int32_t league_id, int level)
    {
        std::vector<BASIC_BATTING_STATS *> lines;
        for (int32_t i = 0; i < batter->game_batting_lines.count(); ++i)
            lines.push_back(batter->game_batting_lines.get(i));
        filter_game_lines_by_league(&lines, team_id, league_id, level);
        filter_game_batting_lines_by_period(split, &lines);
        return at_bats_of(lines);
    }

    static KEPT at_bats_of(const std::vector<BASIC_BATTING_STATS *> &lines)
    {
        KEPT kept;
        for (const BASIC_BATTING_STATS *line : lines)
            kept.push_back(line->ab);
        return kept;
    }

    PLAYER *batter = &add_player();
};

TEST_F(RecentGameLines, LastWeekAndAMonthTakeTheirEdgeDaysInTheLeagueAsked)
{
    const struct {
        int split;
        int32_t league_id;
        KEPT kept;
    } cases[] = {
        {5, MAJOR_LEAGUE, {712, 706}},          // Sunday to Saturday, newest first
        {5, MINOR_LEAGUE, {709}},
        {5, 0, {712, 709, 706}},
        {11, MAJOR_LEAGUE, {601, 630}},         // June's first and last day, no exhibition
        {11, MINOR_LEAGUE, {615}},
        {11, 0, {601, 615, 630}},
        {7, MAJOR_LEAGUE, {}},                  // February: nothing this season
        {12, MINOR_LEAGUE, {701, 709}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.split << " in " << c.league_id);
        EXPECT_EQ(selected(c.split, 0, c.league_id, 0), c.kept);
    }
    // Any other period is found in one walk, oldest first.
    EXPECT_EQ(selected(1, 0, MAJOR_LEAGUE, 0), (KEPT{531, 601, 630, 705, 706, 712, 713}));
}

TEST_F(RecentGameLines, TheWalkKeepsWhatFilteringACopyKeeps)
{
    // Every period a game line can answer (and one it cannot) and every
    // scope, also with December judged in January and at a deleted game.
    for (const int month : {7, 1}) {
        world().current_date.set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(month == 1 ? SEASON + 1 : SEASON),
                                      CALENDAR_DAY(15));
        if (month == 1) {
            bat_in_game(*batter, add_game(HAWKS, OWLS, 12, 1), HAWKS, 1201);
            bat_in_game(*batter, add_game(HAWKS, OWLS, 12, 31), HAWKS, 1231);
            world().schedule.get(1)->deleted = 1;
        }
        for (int split = 0; split <= SPLIT_AS_RELIEVER + 1; ++split)
            for (const int32_t league_id : {0, MAJOR_LEAGUE, MINOR_LEAGUE})
                for (const int level : {0, static_cast<int>(LEAGUE_LEVEL_MAJOR)})
                    for (const int32_t team_id : {0, HAWKS, TRIPLE_A_HAWKS}) {
                        SCOPED_TRACE(testing::Message() << month << ": " << split << " in " << league_id << "/"
                                                        << level << "/" << team_id);
                        EXPECT_EQ(selected(split, team_id, league_id, level),
                                  filtered(split, team_id, league_id, level));
                    }
    }
    EXPECT_EQ(selected(SPLIT_DECEMBER, 0, 0, 0), (KEPT{1201, 1231}));
}

} // namespace
