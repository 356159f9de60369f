// purge_season_test.cpp - a played league purged of deleted players, a
// coach and a team: it saves, loads again and plays on, and every id any
// record holds names a record or is 0.
#include "export/maintenance/purge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_state.h"
#include "engine/engine_link.h"
#include "model/links/trade.h"
#include "model/people/coach.h"
#include "model/world/game_engine_link.h"
#include "model/world/mail_message.h"
#include "support/saved_league.h"
#include "support/season_league.h"
#include "support/test_home.h"

namespace {

// Every team, player and coach id of the records that names nothing.
std::vector<std::string> dangling_ids(const DATABASE &database)
{
    // Gathers a text for each broken id instead of stopping at the first, so a failed comparison
    // prints which records hold them. An empty result means that the ids looked at are all 0 or
    // name a record.
    std::vector<std::string> found;
    // Id 0 means no team and is not looked up. The where text names the record that holds the id.
    const auto team = [&](int32_t id, const std::string &where) {
        if (id != 0 && !database.get_team(id))
            found.push_back(where + " team " + std::to_string(id));
    };
    const auto player = [&](int32_t id, const std::string &where) {
        if (id != 0 && !database.get_player(id))
            found.push_back(where + " player " + std::to_string(id));
    };
    // Tests for ids above 0, unlike the two checks before it, so a negative coach id passes as no
    // coach.
    const auto coach = [&](int32_t id, const std::string &where) {
        if (id > 0 && !database.get_coach(id))
            found.push_back(where + " coach " + std::to_string(id));
    };
    for (int32_t i = 0; i < database.players_by_id.count(); ++i) {
        const PLAYER *p = database.players_by_id.get(i);
        const std::string where = "player " + std::to_string(p->player_id);
        for (int32_t id : {p->team_id, p->organization_id, p->last_team_id, p->contract.contract_team_id})
            team(id, where);
        // The contract carries a player id of its own, apart from the id of the player it belongs
        // to.
        player(p->contract.player_id, where + " contract");
    }
    for (int32_t i = 0; i < database.teams.count(); ++i) {
        const TEAM *t = database.teams.get(i);
        const std::string where = "team " + std::to_string(t->team_id);
        // Unused roster slots hold 0 and pass, so the whole array can be walked without knowing
        // how many places are filled.
        for (int32_t id : t->roster)
            player(id, where + " roster");
        for (int32_t id : t->active_roster)
            player(id, where + " active roster");
        for (int32_t id : {t->manager, t->pitching_coach, t->hitting_coach, t->bench_coach, t->head_scout})
            coach(id, where + " staff");
        team(t->parent_team_id, where + " parent");
    }
    for (int32_t i = 0; i < database.coaches.count(); ++i) {
        // A coach's own id is in player_id, the same number get_coach looks up.
        const COACH *c = database.coaches.get(i);
        team(c->team_id, "coach " + std::to_string(c->player_id));
    }
    for (int32_t i = 0; i < database.messages.count(); ++i) {
        const MAIL_MESSAGE *message = database.messages.get(i);
        // Slots may be empty, and the ids in a deleted message are not held to the rule.
        if (!message || message->deleted)
            continue;
        for (int32_t id : message->player_ids)
            player(id, "message");
        for (int32_t id : message->team_ids)
            team(id, "message");
    }
    for (int32_t i = 0; i < database.trades.count(); ++i) {
        const TRADE *trade = database.trades.get(i);
        team(trade->team_a_id, "trade");
        team(trade->team_b_id, "trade");
        // The players are kept in one list for each side of the trade, hence the two loops.
        for (const auto &side : trade->players)
            for (int32_t id : side)
                player(id, "trade");
    }
    // The world is tested in the loop condition, so a database without one skips the schedule.
    for (int32_t i = 0; database.world && i < database.world->schedule.count(); ++i) {
        const SCHEDULED_GAME *game = database.world->schedule.get(i);
        team(game->home_team, "game");
        team(game->away_team, "game");
    }
    return found;
}

// Connects the game engine and the message boxes for the length of a test, since the test both
// plays games and loads a league.
class PurgeSeasonTest : public TestHomeFixture {
protected:
    PurgeSeasonTest()
    {
        install_game_engine();
        app_state.config.load(app_settings_folder());
        // Scripted presenters answer the boxes in place of a user.
        set_msgbox_presenter(saved_league::scripted_box);
        set_message_box_presenter(saved_league::scripted_error_box);
    }
    // The engine link and presenters are set outside this object and would outlast it, so they are
    // reset for the tests that follow.
    ~PurgeSeasonTest() override
    {
        install_game_engine_link(nullptr);
        set_msgbox_presenter(nullptr);
        set_message_box_presenter(nullptr);
    }
};

// Plays first, so that the records refer to one another, then deletes, purges, loads and plays
// again. The ids are checked after the purge, after the load and after the extra games, as each
// step could bring back one that names nothing.
TEST_F(PurgeSeasonTest, APurgedLeagueSavesLoadsAgainAndPlaysADay)
{
    // One sub league with one division of four teams keeps the league small, and the fixed seed is
    // the same on each run.
    SEASON_LEAGUE league(SEASON_LEAGUE_SHAPE{.sub_leagues = 1, .divisions_per_sub_league = 1,
                                             .teams_per_division = 4, .games_per_team = 162, .seed = 232},
                         "Purged.lg");
    league.play_season(3);
    DATABASE &database = league.database;
    // Three players of each team leave it and are deleted; a coach without
    // a team and a team outside the schedule are deleted too.
    std::vector<int32_t> removed;
    // Ids are collected from all teams before anyone is released. The positions are counted from
    // the end of team->players, and a release in between could shift them.
    for (int32_t team_id : league.team_ids) {
        TEAM *team = database.get_team(team_id);
        team->get_organization_roster();
        for (int i = 0; i < 3; ++i) {
            PLAYER *player = team->players.get_as<PLAYER>(team->players.count() - 1 - i);
            removed.push_back(player->player_id);
        }
    }
    for (int32_t id : removed) {
        PLAYER *player = database.get_player(id);
        // The release from the organization comes before the deletion, so the player is off his
        // team by the time he is marked as deleted.
        database.get_team(player->organization_id)->release_player(player, true, false);
        DATABASE::delete_player(player);
    }
    auto extra = std::make_unique<TEAM>("Nowhere", "NOW", "Ghosts");
    extra->league_id = SEASON_LEAGUE::LEAGUE_ID;
    extra->deleted = 1;
    database.add_team(std::move(extra));
    // Takes the first coach without a team. If there is none the id stays 0, nothing is marked and
    // the expected count of removed coaches becomes 0.
    int32_t free_coach = 0;
    for (int32_t i = 0; i < database.coaches.count() && free_coach == 0; ++i)
        if (database.coaches.get(i)->team_id == 0)
            free_coach = database.coaches.get(i)->player_id;
    if (free_coach != 0)
        database.get_coach(free_coach)->deleted = 1;
    // This is the test's one call to save and it comes before the purge, yet the load below
    // expects the purged count of players.
    ASSERT_TRUE(league.save());
    // Counted after the deletions: deleted records still hold their places here, and the purge is
    // what lowers the counts.
    const int32_t players_before = database.players_by_id.count();
    const int32_t teams_before = database.teams.count();

    const PURGE_RESULT result = purge(&database);
    // Three players from each of four teams make 12.
    EXPECT_EQ(result.players_removed, static_cast<int32_t>(removed.size()));
    EXPECT_EQ(result.teams_removed, 1);
    EXPECT_EQ(result.coaches_removed, free_coach != 0 ? 1 : 0);
    EXPECT_EQ(database.players_by_id.count(), players_before - static_cast<int32_t>(removed.size()));
    EXPECT_EQ(database.teams.count(), teams_before - 1);
    // Compared with an empty list rather than by size, so that a failure prints the texts of the
    // ids found.
    EXPECT_EQ(dangling_ids(database), std::vector<std::string>{});

    DATABASE loaded("Purged.lg");
    // Points the program's current database at the loaded copy before loading and playing, instead
    // of the one in league.
    app_state.database = &loaded;
    ASSERT_TRUE(loaded.load_database(true));
    EXPECT_EQ(loaded.players_by_id.count(), database.players_by_id.count());
    EXPECT_EQ(dangling_ids(loaded), std::vector<std::string>{});
    // Days already played count as well, so what shows that the loaded league plays on is the
    // rise, not the number itself.
    int32_t played_before = 0;
    for (int32_t i = 0; i < loaded.world->schedule.count(); ++i)
        played_before += loaded.world->schedule.get(i)->played ? 1 : 0;
    loaded.world->sim_remaining_games_of_day(false);
    int32_t played_after = 0;
    for (int32_t i = 0; i < loaded.world->schedule.count(); ++i)
        played_after += loaded.world->schedule.get(i)->played ? 1 : 0;
    EXPECT_GT(played_after, played_before);
    EXPECT_EQ(dangling_ids(loaded), std::vector<std::string>{});
    loaded.initialized = 0;
    // The pointer goes back before loaded is destroyed at the end of the test; it would otherwise
    // point at a database that is gone while league is still being torn down.
    app_state.database = &database;
}

}   // namespace
