// statistics_pruning_test.cpp - pruning game detail by the keep settings,
// deleting a league's lines, dropping real-life lines, re-homing lines of
// leagues that are gone.
#include "model/people/player.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/leagues/schedule/scheduled_game.h"
#include "model/world/world.h"
#include "support/recording_league.h"

namespace {

// Checks which of a player's statistics lines survive pruning, deletion by league, removal of
// real-life lines and re-homing. Each test builds a player from lines tagged with a league,
// season, level or split, calls the player's own methods and counts what is left. The world is
// shared state: pruning depends on its three keep settings and its scheduled games, and re-homing
// on its list of leagues, so these are set up before the call. To the prune and delete calls a
// league id of 0 means every league.
constexpr int32_t OTHER_LEAGUE = 2;
// The fixture adds no league under this id, so a line carrying it belongs to a league the world
// cannot find.
constexpr int32_t GONE_LEAGUE = 99;

// Puts a second league beside the base fixture's own. With one league alone, a call that wrongly
// touched every line would look the same as one that kept to its league.
class StatisticsPruning : public RecordingLeagueFixture {
protected:
    StatisticsPruning()
    {
        auto other = std::make_unique<LEAGUE>();
        other->league_id = OTHER_LEAGUE;
        other->world = &world();
        other->season_year = SEASON;
        // The world takes ownership here and the local pointer is empty afterwards, so the
        // league's fields have to be filled in first.
        world().leagues.add(std::move(other));
    }

    // Sets just the four fields that pruning sorts season lines by. The counting statistics keep
    // their defaults, since the tests ask which lines survive and not what they hold.
    static void add_batting(PLAYER &player, int32_t league_id, int16_t year, uint8_t level, uint8_t split)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->league_id = league_id;
        line->year = year;
        line->level_id = level;
        line->split_id = split;
        player.batting_lines.add(std::move(line));
    }

    static void add_fielding(PLAYER &player, int32_t league_id, int16_t year, uint8_t level)
    {
        auto line = std::make_unique<BASIC_FIELDING_STATS>();
        line->league_id = league_id;
        line->year = year;
        line->level_id = level;
        player.fielding_lines.add(std::move(line));
    }

    static void add_plate_appearance(PLAYER &player, int32_t game_id)
    {
        auto line = std::make_unique<SHORT_BATTING_STATS>();
        line->game_id = game_id;
        player.at_bat_lines.add(std::move(line));
    }

    // Game lines in both leagues, a plate appearance and a batter-vs-pitcher line.
    static void add_game_detail(PLAYER &player, int32_t game_id)
    {
        // One line of each kind per league gives 2 batting and 2 pitching lines, so a prune of one
        // league leaves 1 of each and a full prune leaves 0.
        for (const int32_t league_id : {LEAGUE_ID, OTHER_LEAGUE}) {
            auto batting = std::make_unique<BASIC_BATTING_STATS>();
            batting->league_id = league_id;
            player.game_batting_lines.add(std::move(batting));
            auto pitching = std::make_unique<BASIC_PITCHING_STATS>();
            pitching->league_id = league_id;
            player.game_pitching_lines.add(std::move(pitching));
        }
        // This line is given a game id and no league id, so whether it stays has to be settled
        // through the scheduled game it points to.
        add_plate_appearance(player, game_id);
        player.batter_vs_pitcher_lines.add(std::make_unique<INDIVIDUAL_BATTING_STATS>());
    }

    // The settings live in the world, not in the player, so this has to run before the prune it is
    // meant to steer.
    void keep(uint8_t splits, uint8_t playoffs, uint8_t fielding)
    {
        world().keep_career_splits = splits;
        world().keep_career_postseason = playoffs;
        world().keep_career_fielding = fielding;
    }
};

} // namespace

TEST_F(StatisticsPruning, KeepingEverythingRemovesOnlyGameDetail)
{
    keep(2, 2, 2);
    PLAYER &player = add_player(EAST_TEAM, 6);
    for (const uint8_t split : {1, 2, 3, 21})
        add_batting(player, LEAGUE_ID, SEASON, 2, split);
    add_fielding(player, LEAGUE_ID, SEASON, 3);
    add_game_detail(player, regular_game->game_id);
    // League 0 clears the game lines of both leagues at once, even with the settings at their most
    // generous; those protect season lines only.
    player.prune_game_statistics(0);
    EXPECT_EQ(player.game_batting_lines.count(), 0);
    EXPECT_EQ(player.game_pitching_lines.count(), 0);
    EXPECT_EQ(player.at_bat_lines.count(), 0);
    EXPECT_EQ(player.batter_vs_pitcher_lines.count(), 0);
    EXPECT_EQ(player.at_bat_lines.capacity(), 0);   // storage released
    EXPECT_EQ(player.batting_lines.count(), 4);
    EXPECT_EQ(player.fielding_lines.count(), 1);
}

TEST_F(StatisticsPruning, TheKeepSettingsChooseWhichSeasonLinesGo)
{
    // At setting 0 just last season's batting and fielding lines survive. At setting 1 the batting
    // line at level 1, split 2 joins them, making 2, and fielding rises to 3 of 4. At setting 2
    // all four of each stay.
    const struct {
        uint8_t setting;
        int kept_batting;    // of the four lines below
        int kept_fielding;   // of levels 1, 7 and 4 this season and level 4 last season
    } cases[] = {{0, 1, 1}, {1, 2, 3}, {2, 4, 4}};
    for (const auto &test : cases) {
        SCOPED_TRACE(static_cast<int>(test.setting));
        keep(test.setting, test.setting, test.setting);
        // Every case gets a new player, because lines left over from the case before would add to
        // the counts.
        PLAYER &player = add_player(EAST_TEAM, 6);
        add_batting(player, LEAGUE_ID, SEASON, 1, 2);        // kept at setting 1
        add_batting(player, LEAGUE_ID, SEASON, 4, 3);
        add_batting(player, LEAGUE_ID, SEASON - 1, 4, 21);   // a past season always stays
        add_batting(player, LEAGUE_ID, SEASON, 4, 21);
        add_batting(player, OTHER_LEAGUE, SEASON, 4, 2);     // another league's
        for (const uint8_t level : {1, 7, 4})
            add_fielding(player, LEAGUE_ID, SEASON, level);
        add_fielding(player, LEAGUE_ID, SEASON - 1, 4);
        player.prune_game_statistics(LEAGUE_ID);
        // The extra 1 is the other league's line. It is of the current season and survives even at
        // setting 0, as the prune names a different league.
        EXPECT_EQ(player.batting_lines.count(), test.kept_batting + 1);
        EXPECT_EQ(player.fielding_lines.count(), test.kept_fielding);
    }
}

TEST_F(StatisticsPruning, APlateAppearanceOfAGoneGameGoesWhateverLeagueIsPruned)
{
    keep(2, 2, 2);
    SCHEDULED_GAME &other_game = add_game(GT_REGULAR, 6, 12);
    other_game.league_id = OTHER_LEAGUE;
    second_regular_game->deleted = 1;
    PLAYER &player = add_player(EAST_TEAM, 6);
    add_game_detail(player, regular_game->game_id);
    // Three ways for a game to be gone: marked deleted, belonging to the pruned league, and an id
    // taken from no game at all. The deleted game is dropped although it is not in the pruned
    // league.
    for (const int32_t game_id : {second_regular_game->game_id, other_game.game_id, 999})
        add_plate_appearance(player, game_id);
    player.prune_game_statistics(OTHER_LEAGUE);
    ASSERT_EQ(player.at_bat_lines.count(), 1);
    EXPECT_EQ(player.at_bat_lines.get(0)->game_id, regular_game->game_id);
    EXPECT_EQ(player.game_batting_lines.count(), 1);
    EXPECT_EQ(player.game_batting_lines.get(0)->league_id, LEAGUE_ID);
    EXPECT_EQ(player.game_pitching_lines.count(), 1);
    EXPECT_EQ(player.batter_vs_pitcher_lines.count(), 1);   // only a full prune drops them
}

TEST_F(StatisticsPruning, DeletingALeaguesStatisticsKeepsTheOthersButNoLeaderEntry)
{
    keep(2, 2, 2);
    PLAYER &player = add_player(EAST_TEAM, 6);
    for (const int32_t league_id : {LEAGUE_ID, OTHER_LEAGUE}) {
        add_batting(player, league_id, SEASON - 1, 1, 1);
        add_fielding(player, league_id, SEASON - 1, 1);
        auto award = std::make_unique<PLAYER_AWARD>();
        award->league_id = league_id;
        player.awards.add(std::move(award));
        auto streak = std::make_unique<PLAYER_STREAK>();
        streak->league_id = league_id;
        player.streaks.add(std::move(streak));
        auto leader = std::make_unique<PLAYER_LEAGUE_LEADER>();
        leader->league_id = league_id;
        player.league_leaders.add(std::move(leader));
    }
    // Unlike pruning, this also removes lines of a past season, which is why the lines above are
    // dated a year back.
    player.delete_league_statistics(OTHER_LEAGUE);
    ASSERT_EQ(player.batting_lines.count(), 1);
    EXPECT_EQ(player.batting_lines.get(0)->league_id, LEAGUE_ID);
    EXPECT_EQ(player.fielding_lines.count(), 1);
    ASSERT_EQ(player.awards.count(), 1);
    EXPECT_EQ(player.awards.get(0)->league_id, LEAGUE_ID);
    EXPECT_EQ(player.streaks.count(), 1);
    // Both leaders go, including the one of the league that was kept.
    EXPECT_EQ(player.league_leaders.count(), 0);

    // With 0 the remaining league's lines go too. Adding the counts works as one check because
    // none of them can be negative.
    player.delete_league_statistics(0);
    EXPECT_EQ(player.batting_lines.count() + player.fielding_lines.count() + player.awards.count(), 0);
}

TEST_F(StatisticsPruning, RealLinesGoWithTheGameDetailAndGoneLeaguesAreRehomed)
{
    keep(2, 2, 2);
    PLAYER &player = add_player(EAST_TEAM, 6);
    player.batting_lines_2.add(std::make_unique<BASIC_BATTING_STATS>());
    player.pitching_lines_2.add(std::make_unique<BASIC_PITCHING_STATS>());
    player.fielding_lines_2.add(std::make_unique<BASIC_FIELDING_STATS>());
    add_game_detail(player, regular_game->game_id);
    add_batting(player, LEAGUE_ID, SEASON, 1, 1);
    // The call takes no league: real-life lines and game lines of both leagues go together, while
    // the season line added just above stays.
    player.delete_game_and_real_statistics();
    EXPECT_EQ(player.batting_lines_2.count() + player.pitching_lines_2.count() + player.fielding_lines_2.count(), 0);
    EXPECT_EQ(player.game_batting_lines.count(), 0);
    EXPECT_EQ(player.batting_lines.count(), 1);

    add_batting(player, GONE_LEAGUE, SEASON - 3, 1, 1);
    add_fielding(player, GONE_LEAGUE, SEASON - 3, 1);
    auto pitching = std::make_unique<BASIC_PITCHING_STATS>();
    pitching->league_id = OTHER_LEAGUE;
    player.pitching_lines.add(std::move(pitching));
    // The argument is the new home for lines whose league cannot be found. The line at index 0
    // already has that id, the one at index 1 changes from 99, and the pitching line keeps its id
    // because the constructor added that league.
    player.rehome_statistics_lines(LEAGUE_ID);
    EXPECT_EQ(player.batting_lines.get(0)->league_id, LEAGUE_ID);
    EXPECT_EQ(player.batting_lines.get(1)->league_id, LEAGUE_ID);
    EXPECT_EQ(player.fielding_lines.get(0)->league_id, LEAGUE_ID);
    EXPECT_EQ(player.pitching_lines.get(0)->league_id, OTHER_LEAGUE);   // a known league stays
}
