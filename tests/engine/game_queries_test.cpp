// game_queries_test.cpp - whether the game is decided from the 9th inning,
// the small formulas kept with the game, and the game-type word.
#include <gtest/gtest.h>

#include "engine/game.h"
#include "engine/links/commentary.h"
#include "support/engine_league.h"

namespace {

// Sets innings, runs, batting side, outs and crossing runners by hand and asks the game's query
// functions about them, with no play simulated. Side 0 is the visiting team and side 1 the home
// team. The runs live on the scheduled game, while side, outs and runners live on the GAME built
// over it, so a row has to set both.
class GameQueries : public EngineLeagueFixture {
protected:
    GAME_OPTIONS options;
};

TEST_F(GameQueries, DecidedOnlyFromTheNinth)
{
    GAME made(game, &options);
    // At 2-2 in the bottom of the 9th one crossing runner makes it 3-2 and decides the game with
    // one out. In the top, three outs and a crossing runner at 3-3 decide nothing, as the home
    // team still bats.
    const struct {
        int inning;
        int away;
        int home;
        int batting;
        int outs;
        int crossing;   // runners who crossed the plate on this play
        bool decided;
    } cases[] = {
        {8, 0, 5, 0, 3, 0, false}, {9, 0, 5, 0, 3, 0, true},  {9, 0, 5, 0, 2, 0, false},
        {9, 3, 2, 1, 3, 0, true},  {9, 3, 2, 1, 2, 0, false}, {9, 2, 2, 1, 1, 1, true},
        {9, 2, 2, 1, 3, 0, false}, {10, 4, 4, 0, 3, 0, false}, {9, 3, 3, 0, 3, 1, false},
    };
    PLAYER *runner = database.get_player(20);
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.inning << " " << c.away << "-" << c.home);
        game->innings = static_cast<uint8_t>(c.inning);
        game->runs0 = static_cast<uint8_t>(c.away);
        game->runs1 = static_cast<uint8_t>(c.home);
        made.batting_side = static_cast<int16_t>(c.batting);
        made.outs = static_cast<int16_t>(c.outs);
        // One GAME serves all rows, so a runner left from an earlier row would count as a run
        // again.
        made.runners_scored.clear_elements();
        for (int i = 0; i < c.crossing; ++i)
            made.runners_scored.add(runner);
        EXPECT_EQ(game_is_decided(&made), c.decided);
    }
    // The last row's runner is still in the list here, and the 3-3 on the board must read as a tie
    // all the same.
    game->innings = 10;
    game->runs0 = game->runs1 = 3;
    made.batting_side = 1;
    EXPECT_TRUE(tied_in_late_bottom(&made));
}

TEST_F(GameQueries, SmallFormulas)
{
    PLAYER *player = database.get_player(14);
    // Speed weighs twice: 50 + 2 * 51 = 152. A third of that is rounded to 51, where cutting it
    // off would give 50.
    player->running_ratings.baserunning = 50;
    player->running_ratings.speed = 51;   // 152 / 3 = 50.67
    EXPECT_EQ(get_running_score(player), 51);
    EXPECT_EQ(percent_to_scale(100), 1000);
    EXPECT_EQ(percent_to_scale(90), 1100);
    // Ten points for each percent, as in the two lines above, would lead to -1000 here.
    EXPECT_EQ(percent_to_scale(300), 1);   // never below 1
}

TEST_F(GameQueries, GameTypeWord)
{
    const struct {
        int16_t type;
        uint8_t innings;
        const char *text;
    } cases[] = {{GT_REGULAR, 9, "Team record regular season"},
                 {GT_REGULAR, 10, "Team record regular season extra-inning"},
                 {GT_EXHIBITION, 9, "Team record playoff"},
                 {GT_SPRING, 9, "Team record playoff"},
                 {GT_PLAYOFF, 12, "Team record playoff extra-inning"},
                 {GT_ALLSTAR, 10, "Team record playoff extra-inning"}};
    // Every kind but the regular season reads as a playoff game, and the
    // book's name stays in front of the words.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        VOND_STRING text("Team record");
        game->game_type = c.type;
        game->innings = c.innings;
        append_game_type_word(&text, game);
        EXPECT_STREQ(text.c_str(), c.text);
    }
}

}   // namespace
