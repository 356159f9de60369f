// team_season_end_test.cpp - the season's archive row with its best players
// and series, and the message that tells the active human manager his score.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/people/human_manager.h"
#include "model/teams/team_history.h"
#include "model/world/sim_interrupt.h"
#include "support/recording_league.h"

namespace {

// Puts a human manager in charge of the East team and checks what make_season_end_message leaves
// behind. A test sets the record with season(), adds players, fixtures or a winner as needed, and
// then makes that call. The results are read from three places: the team's history, the manager's
// own history and the sim interrupt.
class TeamSeasonEnd : public RecordingLeagueFixture {
protected:
    TeamSeasonEnd()
    {
        // The interrupt is reached through free functions and not through the league, so one
        // raised by an earlier test would still be there. Requesting false takes it down, and the
        // destructor does the same for the tests that follow.
        request_sim_interrupt(false, VOND_STRING(), 0, 0);
        auto human = std::make_unique<HUMAN_MANAGER>();
        // The pointer is taken before the move, since the database owns the manager afterwards.
        manager = human.get();
        database.add_human_manager(std::move(human));
        // All three settings go together: the team is human-run, this manager runs it, and he is
        // the one now playing.
        club().human_team = 1;
        club().human_id = manager->player_id;
        world().current_manager_id = manager->player_id;
    }
    ~TeamSeasonEnd() override { request_sim_interrupt(false, VOND_STRING(), 0, 0); }

    TEAM &club() { return team(EAST_TEAM); }

    // A full season with no playoff place and the owner's lowest target.
    void season(double pct, uint8_t games_back)
    {
        club().g = 162;
        club().pct = pct;
        club().games_back_rounded = games_back;
    }

    // Adds a player with one season line and puts him in the first roster slot that holds 0. The
    // order of calls is therefore the roster order, which decides ties for best hitter.
    PLAYER &rostered(uint8_t position, int runs_batted_in)
    {
        PLAYER &player = add_player(EAST_TEAM, position);
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = SEASON;
        line->team_id = EAST_TEAM;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 100;
        line->ab = 300;
        line->pa = 300;
        line->rbi = static_cast<int16_t>(runs_batted_in);
        player.batting_lines.add(std::move(line));
        for (int32_t &slot : club().roster.edit())
            if (slot == 0) {
                slot = player.player_id;
                break;
            }
        return player;
    }

    std::string with_name(const char *text) const
    {
        std::string result = text;
        const std::string name = manager->get_full_name().c_str();
        // The search goes on after the inserted name, so a name that itself contained the mark
        // could not make this loop endless.
        for (size_t at = result.find("%m"); at != std::string::npos; at = result.find("%m", at + name.size()))
            result.replace(at, 2, name);
        return result;
    }

    HUMAN_MANAGER *manager = nullptr;
};

TEST_F(TeamSeasonEnd, TheMessageStatesTheScoreInItsBracket)
{
    // With no target and ten games back, a full season scores (3000 x pct - 990) / 8. For .400
    // that is 210 / 8, cut to 26. For .250 it is negative and is held at 1, while .700 reaches the
    // upper limit of 100.
    struct CASE {
        double pct;
        uint8_t games_back;
        const char *score;
        const char *sentence;
    } cases[] = {
        {0.700, 0, "100", "THIS IS THE PERFECT SCORE! YOU ARE A KVRN GOD!"},
        {0.400, 10, "26", "You should do better next year, %m, the score is nothing to be proud of."},
        {0.250, 10, "1", "This is just a terrible score, %m."},
    };
    for (const CASE &c : cases) {
        season(c.pct, c.games_back);
        club().make_season_end_message();
        const SIM_INTERRUPT &raised = get_sim_interrupt();
        EXPECT_TRUE(raised.raised);
        EXPECT_EQ(raised.page, 5);
        EXPECT_EQ(std::string(raised.message.c_str()),
                  std::string("The season is over! Your season score this year is ") + c.score + " out of 100. "
                      + with_name(c.sentence));
    }
    // A row is added on every call, even for the same season, so three cases leave three rows.
    EXPECT_EQ(club().history.count(), 3);
}

TEST_F(TeamSeasonEnd, TheChampionsMessageReplacesTheScoreAndAPendingInterrupt)
{
    // A request is already pending with another page and text. The title must overwrite both, or
    // the manager would miss it.
    request_sim_interrupt(true, VOND_STRING("An older reason"), 12, 0);
    season(0.600, 0);
    league->winner = EAST_TEAM;
    club().make_season_end_message();
    const SIM_INTERRUPT &raised = get_sim_interrupt();
    EXPECT_EQ(raised.page, 19);
    EXPECT_EQ(std::string(raised.message.c_str()),
              with_name("Congratulations, you have won it all! You and your players join the immortals in the "
                        "Stats League Champions section. Well done, %m!"));
    EXPECT_EQ(club().history.get(0)->won_playoffs, 1);
    EXPECT_EQ(club().history.get(0)->manager_id, manager->player_id);
    EXPECT_EQ(club().history.get(0)->human_season, 1);
}

TEST_F(TeamSeasonEnd, NoMessageForAComputerTeamOrAManagerOnVacationButTheSeasonIsArchived)
{
    season(0.500, 3);
    // Variant 0 is a computer team. Variant 1 is a human team whose manager is away.
    for (int variant = 0; variant < 2; ++variant) {
        club().human_team = variant == 0 ? 0 : 1;
        manager->on_vacation = variant == 1 ? 1 : 0;
        club().make_season_end_message();
        EXPECT_FALSE(get_sim_interrupt().raised) << variant;
    }
    EXPECT_EQ(club().history.count(), 2);
    EXPECT_EQ(club().history.get(1)->year, SEASON);
    EXPECT_EQ(club().history.get(1)->season_score, club().compute_season_score());
}

TEST_F(TeamSeasonEnd, TheRowKeepsTheBestPlayersTheRosterAndTheSeries)
{
    season(0.550, 0);
    rostered(3, 40);
    PLAYER &tied_later = rostered(7, 40);
    // He alone is on the active and playoff rosters, though both players are on the full roster.
    // That shows which list roster_ids is taken from.
    club().active_roster[0] = tied_later.player_id;
    club().playoff_roster[0] = tied_later.player_id;   // the team's series makes it the active one
    auto fixture = std::make_unique<PLAYOFF_FIXTURE>();
    // The club is the second team here, so its wins are in result1. The row must turn the result
    // round to 4 won and 2 lost.
    fixture->team_id0 = WEST_TEAM;
    fixture->team_id1 = EAST_TEAM;
    fixture->round = 1;
    fixture->result0 = 2;
    fixture->result1 = 4;
    league->playoff_fixtures.add(std::move(fixture));

    club().make_season_end_message();
    const TEAM_HISTORY &row = *club().history.get(0);
    EXPECT_EQ(row.best_hitter_id, tied_later.player_id);   // equal scores: the later in the roster
    EXPECT_EQ(row.best_pitcher_id, 0);
    EXPECT_EQ(row.roster_ids, std::vector<int32_t>({tied_later.player_id}));
    EXPECT_EQ(row.made_playoffs, 1);
    // The series is from round 1 but lands in entry 0, because it is the first one the team
    // played.
    EXPECT_EQ(row.series[0].opponent_team_id, WEST_TEAM);
    EXPECT_EQ(row.series[0].games_won, 4);
    EXPECT_EQ(row.series[0].games_lost, 2);
    EXPECT_EQ(row.series[1].opponent_team_id, 0);
    EXPECT_EQ(club().players.count(), 0);
    // The manager keeps a row of his own for the same team and season, and it must agree with the
    // team's.
    const TEAM_HISTORY *manager_row = manager->get_history_entry(EAST_TEAM, SEASON, false);
    ASSERT_NE(manager_row, nullptr);
    EXPECT_EQ(manager_row->best_hitter_id, tied_later.player_id);
    EXPECT_EQ(manager_row->season_score, row.season_score);
}

} // namespace
