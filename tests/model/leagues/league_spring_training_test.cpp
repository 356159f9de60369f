// league_spring_training_test.cpp - the spring-training schedule replaces
// only this league's spring games, and a league's organizations can be
// emptied at once.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "model/leagues/schedule/scheduled_game.h"
#include "support/organization_league.h"

namespace {

// Adds spring and regular games to a world of linked leagues, has the major league rebuild its
// spring schedule or release its players, and inspects the games and teams afterwards. The
// fixture's add_game puts each game on the same day, and the schedule test later uses that date to
// recognise the old game. The world holds the games, and the returned pointers serve to check
// their deleted flags.
class LeagueSpringTraining : public OrganizationFixture {
protected:
    SCHEDULED_GAME *add_game(LEAGUE *league, int16_t type, TEAM *home, TEAM *away)
    {
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->league_id = league->league_id;
        game->game_type = type;
        game->home_team = home->team_id;
        game->away_team = away->team_id;
        game->day = 5;
        game->month = 3;
        game->year = 2025;
        return loaded.world->add_scheduled_game(std::move(game));
    }
};

} // namespace

// Three games are set up: a spring game of the major league, which has to go, a regular game of
// the same league and a spring game of the minor one, which both have to stay. This shows that
// league and game type are both respected.
TEST_F(LeagueSpringTraining, TwentyFourSpringGamesATeamReplaceOnlyThisLeaguesOld)
{
    TEAM *fourth = add_team(major, 1, 0, "Fourth");
    fourth->level = 1;
    add_game(major, 2, top, rival);
    SCHEDULED_GAME *regular = add_game(major, 0, top, rival);
    TEAM *minor_rival = add_team(minor, 0, 0, "Minor");
    // Shares the type and date of the replaced game and differs in league and teams.
    SCHEDULED_GAME *other_spring = add_game(minor, 2, farm, minor_rival);

    major->schedule_spring_training();

    // Deleted slots are reused, so the old game is looked for by its day.
    for (int32_t i = 0; i < loaded.world->schedule.count(); ++i) {
        const SCHEDULED_GAME *game = loaded.world->schedule.get(i);
        EXPECT_FALSE(game && !game->deleted && game->game_type == 2 && game->league_id == major->league_id
                     && game->day == 5 && game->month == 3);
    }
    EXPECT_FALSE(regular->deleted);
    EXPECT_FALSE(other_spring->deleted);
    std::map<int32_t, int> games;
    for (int32_t i = 0; i < loaded.world->schedule.count(); ++i) {
        const SCHEDULED_GAME *game = loaded.world->schedule.get(i);
        if (game && !game->deleted && game->league_id == major->league_id && game->game_type == 2) {
            // A game counts once for each side, so four teams with 24 games apiece mean 48 games.
            ++games[game->home_team];
            ++games[game->away_team];
        }
    }
    // Fails if a team was left out or if one from another league was drawn in.
    ASSERT_EQ(games.size(), 4u);
    for (const auto &[team_id, count] : games)
        EXPECT_EQ(count, 24) << "team " << team_id;
}

// The farm player goes too, and his draft league becomes the major league on which the release was
// called.
TEST_F(LeagueSpringTraining, ReleasingEveryPlayerEmptiesEachOrganization)
{
    PLAYER *on_top = player_on(top, "Ake");
    PLAYER *on_farm = player_on(farm, "Bo");
    PLAYER *on_rival = player_on(rival, "Cy");
    major->release_all_players(true);
    for (PLAYER *player : {on_top, on_farm, on_rival}) {
        EXPECT_EQ(player->free_agent, 1);
        EXPECT_EQ(player->draft_eligible, 1);
        EXPECT_EQ(player->draft_league_id, major->league_id);
    }
    for (TEAM *team : {top, farm, rival}) {
        // Gathers the roster again before counting, so a player still tied to the organization
        // would show up.
        team->get_organization_roster();
        EXPECT_EQ(team->players.count(), 0);
        EXPECT_EQ(team->count_active_roster(), 0);
    }
}
