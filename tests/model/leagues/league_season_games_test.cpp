// league_season_games_test.cpp - clearing the league's old schedule, whole
// or by sub league, and the fixtures of the last postseason.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/leagues/schedule/scheduled_game.h"
#include "support/loaded_league.h"

// Checks three ways of clearing a league's games: the schedule by sub league or whole, the playoff
// fixtures, and the season's games. Two sub leagues of two teams allow games inside and across
// them, and a second league supplies a game that must stay untouched. Cleared games are marked
// deleted and not destroyed, so the pointers from add_game can still be read after the call.
// Deleting a game and resetting its result are separate effects, and the tests look at both.
class LeagueSeasonGames : public LoadedLeagueFixture {
protected:
    LeagueSeasonGames()
    {
        league = add_league();
        other = add_league();
        for (int s = 0; s < 2; ++s) {
            add_sub_league(league, "Sub", "S", {"Division"});
            // The first index is the sub league's number, the same number that
            // clear_regular_schedule takes.
            for (int i = 0; i < 2; ++i)
                teams[s][i] = add_team(league, s, 0);
        }
        add_sub_league(other, "Other", "O", {"Division"});
        stranger = add_team(other, 0, 0);
    }

    // The world owns the game and the caller gets a plain pointer to it. The game belongs to the
    // home team's league.
    SCHEDULED_GAME *add_game(const TEAM *away, const TEAM *home, int16_t type, bool played = true,
                             bool extra = false)
    {
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->league_id = home->league_id;
        game->away_team = away->team_id;
        game->home_team = home->team_id;
        game->game_type = type;
        game->played = played;
        // A played game gets results other than zero, so that a reset can be seen.
        game->runs0 = played ? 3 : 0;
        game->innings = played ? 9 : 0;
        game->extra_game = extra;
        game->day = 5;
        game->month = 5;
        game->year = 2026;
        return loaded.world->add_scheduled_game(std::move(game));
    }

    LEAGUE *league = nullptr;
    LEAGUE *other = nullptr;
    TEAM *teams[2][2] = {};
    TEAM *stranger = nullptr;
};

TEST_F(LeagueSeasonGames, ClearingTheWholeLeagueLeavesOnlyOtherLeagues)
{
    SCHEDULED_GAME *regular = add_game(teams[0][0], teams[0][1], GT_REGULAR);
    SCHEDULED_GAME *allstar = add_game(teams[0][0], teams[1][0], GT_ALLSTAR);
    SCHEDULED_GAME *spring = add_game(teams[1][0], teams[1][1], GT_SPRING);
    SCHEDULED_GAME *playoff = add_game(teams[1][0], teams[1][1], GT_PLAYOFF);
    // A tiebreaker has the regular type and is told apart by its extra_game flag alone.
    SCHEDULED_GAME *tiebreaker = add_game(teams[1][0], teams[1][1], GT_REGULAR, true, true);
    SCHEDULED_GAME *exhibition = add_game(teams[0][0], teams[0][1], GT_EXHIBITION);
    // The club plays itself because just the league of the game matters here.
    SCHEDULED_GAME *elsewhere = add_game(stranger, stranger, GT_REGULAR);

    // -1 stands for the whole league; 0 and up name one sub league.
    league->clear_regular_schedule(-1);

    for (const SCHEDULED_GAME *game : {regular, allstar, spring, playoff, tiebreaker})
        EXPECT_TRUE(game->deleted);
    // The reset games lose their results; the others keep them.
    EXPECT_FALSE(regular->played);
    EXPECT_EQ(regular->runs0, 0);
    EXPECT_EQ(regular->innings, 0);
    EXPECT_FALSE(allstar->played);
    EXPECT_TRUE(playoff->played);
    // An exhibition stays although it belongs to the cleared league.
    EXPECT_FALSE(exhibition->deleted);
    EXPECT_FALSE(elsewhere->deleted);
    EXPECT_TRUE(elsewhere->played);
}

TEST_F(LeagueSeasonGames, ClearingOneSubLeagueKeepsTheOthersRegularGames)
{
    SCHEDULED_GAME *own = add_game(teams[1][0], teams[1][1], GT_REGULAR);
    // One team from the cleared sub league is enough: the visitors are from 1 and the hosts from
    // 0, and the game still goes.
    SCHEDULED_GAME *interleague = add_game(teams[1][0], teams[0][1], GT_REGULAR);
    SCHEDULED_GAME *others = add_game(teams[0][0], teams[0][1], GT_REGULAR);
    SCHEDULED_GAME *others_playoff = add_game(teams[0][0], teams[0][1], GT_PLAYOFF, false);

    league->clear_regular_schedule(1);

    EXPECT_TRUE(own->deleted);
    EXPECT_TRUE(interleague->deleted);
    EXPECT_FALSE(others->deleted);
    EXPECT_TRUE(others->played);
    EXPECT_TRUE(others_playoff->deleted);   // every playoff game of the league goes

    // A sub league the league does not have clears nothing.
    SCHEDULED_GAME *kept = add_game(teams[0][0], teams[0][1], GT_SPRING);
    // The league has sub leagues 0 and 1, so 5 matches none. The spring game was added after the
    // first call, so its survival speaks for this call alone.
    league->clear_regular_schedule(5);
    EXPECT_FALSE(kept->deleted);
    EXPECT_FALSE(others->deleted);
}

TEST_F(LeagueSeasonGames, ClearingThePlayoffFixturesForgetsTheChampion)
{
    for (int i = 0; i < 3; ++i)
        league->playoff_fixtures.add(std::make_unique<PLAYOFF_FIXTURE>());
    // Set to a real team first, so that the 0 afterwards shows the champion was forgotten.
    league->winner = teams[0][0]->team_id;

    league->clear_playoff_fixtures();

    EXPECT_EQ(league->playoff_fixtures.count(), 0);
    EXPECT_EQ(league->winner, 0);
}

TEST_F(LeagueSeasonGames, ClearingTheSeasonsGamesKeepsTheRegularScheduleUnplayed)
{
    SCHEDULED_GAME *regular = add_game(teams[0][0], teams[0][1], GT_REGULAR);
    SCHEDULED_GAME *spring = add_game(teams[1][0], teams[1][1], GT_SPRING);
    SCHEDULED_GAME *playoff = add_game(teams[1][0], teams[1][1], GT_PLAYOFF);
    SCHEDULED_GAME *tiebreaker = add_game(teams[1][0], teams[1][1], GT_REGULAR, true, true);

    // With true, just the playoff game goes: spring games and tiebreakers stay, and the regular
    // game keeps its result.
    league->clear_season_games(true);
    EXPECT_TRUE(playoff->deleted);
    EXPECT_FALSE(spring->deleted);
    EXPECT_FALSE(tiebreaker->deleted);
    EXPECT_TRUE(regular->played);

    // With false, spring games and tiebreakers go too. The regular game stays on the schedule but
    // loses its result, unlike under clear_regular_schedule, which deletes it.
    league->clear_season_games(false);
    EXPECT_TRUE(spring->deleted);
    EXPECT_TRUE(tiebreaker->deleted);
    EXPECT_FALSE(regular->deleted);
    EXPECT_FALSE(regular->played);
    EXPECT_EQ(regular->runs0, 0);
}
