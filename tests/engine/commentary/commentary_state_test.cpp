// commentary_state_test.cpp - what the engine tells the commentary of a
// pitch and a batted ball (the strike's kind, the foul, the fielder's gem)
// and the commentary's own fields, cleared for every plate appearance;
// checked at every event of seeded games.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_state.h"
#include "engine/game_step.h"
#include "support/started_game.h"
#include "utilities/game_random.h"

namespace {

// check_event is a free function with no object of its own, so it gathers its counts here through
// seen(). Faults are collected instead of asserted on the spot; the test then shows them together,
// with the event codes that raised them.
struct SEEN {
    int swinging_strikeouts = 0;
    int looking_strikeouts = 0;
    int fouls = 0;
    int gems = 0;
    int appearances = 0;
    std::vector<std::string> faults;
    const PLAYER *batter = nullptr;
};

SEEN &seen()
{
    static SEEN record;
    return record;
}

bool is_hit(int32_t outcome)
{
    return outcome >= PA_SINGLE && outcome <= PA_HOME_RUN;
}

void check_event(GAME *game, int code, const PLAY_EVENT &event)
{
    SEEN &s = seen();
    auto fault = [&](const char *what) { s.faults.push_back(std::to_string(code) + ": " + what); };
    // The batter is remembered at each event, so an appearance counts when a new batter is first
    // met, and only at 0-0. One who takes over in the middle of a count is not checked, because
    // the pitches before him have already marked the fields.
    const bool fresh_count = game->balls == 0 && game->strikes == 0;
    if (game->batter != s.batter && fresh_count) {
        ++s.appearances;
        if (game->pitch_delivery_line != -1 || game->commentary_play_kind != 0 || game->toward_fielder_said
            || game->deep_drive_said || game->ball_landing_said || game->run_scores_said)
            fault("the commentary's fields of the last appearance are still set");
    }
    s.batter = game->batter;
    switch (code) {
    case CC_CALLED_STRIKE:
    case CC_SWINGING_STRIKE:
    case CC_BALL:
        if (game->is_foul)
            fault("a pitch that is no foul is told as one");
        break;
    case CC_FOUL_BALL:
        ++s.fouls;
        if (!game->is_foul)
            fault("a foul is not marked");
        break;
    case CC_STRIKEOUT:
        if (event.values[0] == 0 || event.values[0] >= 4) {
            // The pitch's own result is the reference: strike_kind must be 1 after a swinging
            // third strike and 0 after a looking one.
            const bool swinging = game->pitch->result == PR_SWINGING_STRIKE;
            ++(swinging ? s.swinging_strikeouts : s.looking_strikeouts);
            if (game->strike_kind != (swinging ? 1 : 0))
                fault("the strike kind is not the last strike's");
        }
        break;
    case CC_SINGLE:
    case CC_DOUBLE:
    case CC_TRIPLE:
    case CC_HOME_RUN:
    case CC_GROUND_OUT:
    case CC_FLY_OUT: {
        // The outcome was a hit before and is an out now. A gem requires this, and the reverse
        // must hold too unless the wind changed the outcome.
        const bool out_of_a_hit = is_hit(game->previous_outcome)
                                  && (game->pa_outcome == PA_GROUND_OUT || game->pa_outcome == PA_FLY_OUT);
        if (game->defensive_gem)
            ++s.gems;
        if (game->defensive_gem && !out_of_a_hit)
            fault("a gem that made no out of a hit");
        if (out_of_a_hit && !game->wind_changed_outcome && !game->defensive_gem)
            fault("a hit the fielder took away is no gem");
        break;
    }
    default: break;
    }
    // What the commentary leaves behind after a pitch or a ball in play.
    if (code <= CC_ERROR) {
        // Marks the fields by hand, so that finding them clear at the next batter proves the
        // engine cleared them. Left untouched, they could pass merely because nothing had set
        // them.
        game->pitch_delivery_line = 4;
        game->commentary_play_kind = 2;
        game->toward_fielder_said = game->deep_drive_said = 1;
        game->ball_landing_said = game->run_scores_said = 1;
    }
}

class CommentaryState : public StartedGameFixture {
protected:
    CommentaryState()
    {
        EXPECT_TRUE(database.set_up_league_folders());
        app_state.config.set_for_run("dump_in_game_commentary_to_file", 1);   // the events reach the link
        COMMENTARY_LINK link;
        link.comment_play_event = check_event;
        set_commentary_link(link);
        seen() = SEEN();
    }
    // The link and the setting outlive the fixture, so both are put back for the tests that
    // follow.
    ~CommentaryState() override
    {
        set_commentary_link(COMMENTARY_LINK());
        app_state.config.set_for_run("dump_in_game_commentary_to_file", 0);
    }
};

TEST_F(CommentaryState, TheEngineTellsWhatItDecidedAndEveryAppearanceStartsUntold)
{
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        set_game_random_seed(seed * 7919);
        start();
        // The step limit turns a game that hangs into a failed assertion below instead of an
        // endless loop.
        for (int steps = 0; steps < 200000 && !made->game_over; ++steps)
            step_game(made.get(), 0);
        ASSERT_TRUE(made->game_over);
    }
    const SEEN &s = seen();
    EXPECT_EQ(s.faults, std::vector<std::string>{});
    // More than 360 appearances in six games. The lower bounds here show that the checks above met
    // their events; an empty fault list alone would also come from games without a foul or a gem.
    EXPECT_GT(s.appearances, 6 * 60);
    EXPECT_GT(s.swinging_strikeouts, 0);
    EXPECT_GT(s.looking_strikeouts, 0);
    EXPECT_GT(s.fouls, 0);
    EXPECT_GT(s.gems, 0);
}

}   // namespace
