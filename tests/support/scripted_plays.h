// scripted_plays.h - a play source for the engine's tests: the outcome of
// each plate appearance comes from a script (strikeouts once it runs out),
// its first pitch ends it with the engine's simple play, and the calls
// the driver makes are counted. Installed for one test's life.
#pragma once

#include <deque>
#include <vector>

#include "engine/game.h"
#include "engine/game_parts.h"
#include "engine/play_parts.h"
#include "engine/links/commentary.h"

struct PLAY_SCRIPT {
    std::deque<int> outcomes;
    // Pitching orders the fielding side's manager gives, one per call.
    std::deque<int> pitching_orders;
    int pickoff_on_call = -1;   // the balk check of this call makes an out
    bool plays_end_at_bats = true;
    int decide_calls = 0;
    int balk_checks = 0;
    int results_posted = 0;
    int statistics_posted = 0;
    std::vector<int> log_codes;
    int plate_appearances = 0;
};

inline PLAY_SCRIPT &play_script()
{
    static PLAY_SCRIPT script;
    return script;
}

class ScriptedPlays {
public:
    ScriptedPlays()
    {
        play_script() = PLAY_SCRIPT();
        GAME_PARTS parts = default_game_parts();
        parts.decide_pa_outcome = [](GAME *game) {
            PLAY_SCRIPT &script = play_script();
            ++script.decide_calls;
            if (script.outcomes.empty()) {
                game->pa_outcome = PA_STRIKEOUT;
                return;
            }
            game->pa_outcome = script.outcomes.front();
            script.outcomes.pop_front();
        };
        parts.decide_pitching_order = [](GAME *game) {
            PLAY_SCRIPT &script = play_script();
            if (script.pitching_orders.empty())
                return;
            game->pitching_order = script.pitching_orders.front();
            script.pitching_orders.pop_front();
        };
        parts.check_balk_and_pickoff = [](GAME *game) {
            PLAY_SCRIPT &script = play_script();
            if (script.balk_checks++ != script.pickoff_on_call)
                return false;
            game->runner[0] = nullptr;
            ++game->outs;
            return true;
        };
        parts.process_play = [](GAME *game) {
            PLAY_SCRIPT &script = play_script();
            game->elapsed_seconds += 20;
            if (!script.plays_end_at_bats)
                return false;
            ++script.plate_appearances;
            simple_play(game, game->pa_outcome);
            return true;
        };
        parts.post_game_result = [](GAME *) { ++play_script().results_posted; };
        parts.post_game_statistics = [](GAME *) { ++play_script().statistics_posted; };
        set_game_parts(parts);
        COMMENTARY_LINK commentary;
        commentary.write_game_log_event = [](GAME *, int code) { play_script().log_codes.push_back(code); };
        commentary.write_game_log_values = [](GAME *, int code, const PLAY_EVENT &) {
            play_script().log_codes.push_back(code);
        };
        set_commentary_link(commentary);
    }
    ~ScriptedPlays()
    {
        set_game_parts(default_game_parts());
        set_commentary_link(COMMENTARY_LINK());
    }
    ScriptedPlays(const ScriptedPlays &) = delete;
    ScriptedPlays &operator=(const ScriptedPlays &) = delete;

    PLAY_SCRIPT &script() { return play_script(); }
};
