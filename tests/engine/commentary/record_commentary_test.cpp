// record_commentary_test.cpp - records told in the commentary and shown on
// the real-time scoreboard: the season book's tie, the career leaderboard's
// second place, the scoreboard only while the real-time simulation runs,
// the playoff game past the ninth and a player who is not there.
#include "engine/commentary/record_commentary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commentary_fixture.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/teams/team.h"
#include "model/world/score_update.h"
#include "model/world/world.h"

namespace {

// Gives the record functions a player id, a kind of record, a place and a value, then reads two
// outputs: the radio lines of the play and the texts of the world's score updates. The game,
// league and playoff variants are checked on the radio, comment_season_record on the scoreboard.
// The constructor leaves the real-time simulation off, so a test that expects a scoreboard text,
// or wants to prove there is none, must switch it on first. Players go in as ids, which is why a
// missing one can be tried with 0 or an unknown number.
constexpr int SEASON_HOME_RUNS = 3, CAREER_HOME_RUNS = 14, GAME_HITS = 1;

class RecordCalls : public CommentaryFixture {
protected:
    RecordCalls()
    {
        watched();
        world().real_time_running = 0;
        player = hitter(0);
        tied_with = hitter(1);
        // The expected sentences name the league by this abbreviation, so it is fixed here.
        made->league->abbr.set("ABB");
    }
    std::vector<std::string> highlights() const
    {
        std::vector<std::string> texts;
        for (int32_t i = 0; i < database.world->score_updates.count(); ++i)
            texts.push_back(database.world->score_updates.get(i)->text.c_str());
        return texts;
    }
    static std::string full(const PLAYER *person) { return person->get_full_name().c_str(); }

    PLAYER *player = nullptr;
    PLAYER *tied_with = nullptr;
};

TEST_F(RecordCalls, ATiedSeasonRecordIsTwoLines)
{
    // A place of 11 together with a second player's id is told as a tie with him; further down, 20
    // with an id of 0 is told as second place, with nobody else named.
    comment_league_season_record(made.get(), player->player_id, SEASON_HOME_RUNS, 11, 62, tied_with->player_id);
    // One sentence split over two radio lines; the first ends in the middle and gets no dots.
    EXPECT_EQ(pbp_lines(), (std::vector<std::string>{full(player) + " ties " + full(tied_with) + " for the ABB",
                                                    "single season record for home runs with 62! Wow!"}));
}

TEST_F(RecordCalls, SecondPlaceOnTheCareerBoardIsThreeLines)
{
    comment_league_season_record(made.get(), player->player_id, CAREER_HOME_RUNS, 20, 41, 0);
    EXPECT_EQ(pbp_lines(), (std::vector<std::string>{full(player) + " now has the 2nd most career home runs",
                                                    "in the history of the ABB with 41!",
                                                    "What a career he's had already."}));
}

TEST_F(RecordCalls, TheScoreboardShowsARecordOnlyWhileTheRealTimeSimulationRuns)
{
    comment_league_season_record(made.get(), player->player_id, CAREER_HOME_RUNS, 20, 41, 0);
    comment_season_record(made.get(), CAREER_HOME_RUNS, 20, 41, player->player_id, 0);
    // All three lines come from the first call: comment_season_record adds nothing to the radio.
    EXPECT_EQ(pbp_lines().size(), 3u);
    EXPECT_EQ(highlights(), std::vector<std::string>{});

    world().real_time_running = 1;
    // Just the scoreboard call is repeated, so the one highlight expected must be its own.
    comment_season_record(made.get(), CAREER_HOME_RUNS, 20, 41, player->player_id, 0);
    ASSERT_EQ(highlights().size(), 1u);
    // The scoreboard shortens the radio's version: the first name becomes an initial and the
    // league is left out.
    const std::string sentence =
        std::string(player->get_initial_and_last_name(true).c_str()) + " now has the 2nd most career home runs with 41.";
    const std::string shown = highlights()[0];   // after the team's abbreviation
    // Without this a text shorter than the sentence would make the unsigned subtraction below wrap
    // around.
    ASSERT_GE(shown.size(), sentence.size());
    EXPECT_EQ(shown.substr(shown.size() - sentence.size()), sentence);
    const TEAM *visitors = made->teams[0];
    // Worked out from the teams instead of written as a number, so the check holds whichever side
    // the batter belongs to.
    const bool visiting = visitors && visitors->team_id == player->team_id;
    EXPECT_EQ(database.world->score_updates.get(0)->scoring_side, visiting ? 0 : 1);
}

TEST_F(RecordCalls, APlayoffRecordPastTheNinthSaysSoAfterTheBooksName)
{
    made->scheduled_game->game_type = GT_PLAYOFF;
    // Eleven innings in a playoff game should put both words, playoff and extra-inning, into the
    // name of the record.
    made->scheduled_game->innings = 11;
    // Place 1 with true is told as tying the record, and the text goes by the last name alone.
    comment_game_record(made.get(), player->player_id, GAME_HITS, 1, true, 6);
    const TEAM *team = database.get_team(player->team_id);
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(pbp_lines(), (std::vector<std::string>{std::string(player->get_last_name()) + " ties the "
                                                         + team->get_name(false).c_str()
                                                         + " playoff extra-inning game record...",
                                                     "for hits with 6!"}));
}

TEST_F(RecordCalls, APlayerWhoIsNotThereIsNotTold)
{
    // Switched on so that silence on the scoreboard comes from the missing player and not from the
    // simulation being off.
    world().real_time_running = 1;
    comment_game_record(made.get(), 0, GAME_HITS, 1, false, 6);
    comment_league_season_record(made.get(), 0, SEASON_HOME_RUNS, 10, 62, 0);
    comment_season_record(made.get(), SEASON_HOME_RUNS, 10, 62, 0, 0);
    // An id that is not 0 but belongs to nobody must be as silent as 0.
    comment_league_season_record(made.get(), 999999, SEASON_HOME_RUNS, 10, 62, 0);
    EXPECT_EQ(pbp_lines(), std::vector<std::string>{});
    EXPECT_EQ(highlights(), std::vector<std::string>{});
}

}   // namespace
