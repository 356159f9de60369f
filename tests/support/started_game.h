// started_game.h - a game of the engine's fixture league, prepared and
// started, that a test puts into the situation it needs; and a commentary
// link that records the calls the plays make, installed for one test.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "engine/links/commentary.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "support/engine_league.h"

// Records the commentary calls that plays make and gives a test a started game to work on. The
// recorder empties one shared record, then installs a link whose functions append to it; its end
// puts a default link back and leaves the record readable. The fixture's helpers read the current
// game, so start() must come first.
struct COMMENTARY_CALLS {
    std::vector<std::string> calls;   // "log 18", "comment 1018", "display on", "dump", ...
    std::vector<PLAY_EVENT> events;   // of each "comment" call
    std::vector<std::string> highlights;
    int game_records = 0;
    int season_records = 0;
};

inline COMMENTARY_CALLS &commentary_calls()
{
    static COMMENTARY_CALLS calls;
    return calls;
}

class RecordedCommentary {
public:
    RecordedCommentary()
    {
        commentary_calls() = COMMENTARY_CALLS();
        COMMENTARY_LINK link;
        link.write_game_log_values = [](GAME *, int code, const PLAY_EVENT &) {
            commentary_calls().calls.push_back("log " + std::to_string(code));
        };
        // Adds to both lists, so events[i] belongs to the i-th "comment" entry, not to calls[i]:
        // after "log 18" and "comment 1018" the event is events[0] and its call calls[1].
        link.comment_play_event = [](GAME *, int code, const PLAY_EVENT &event) {
            commentary_calls().calls.push_back("comment " + std::to_string(code));
            commentary_calls().events.push_back(event);
        };
        link.set_log_line_to_display = [](GAME *, bool raised) {
            commentary_calls().calls.push_back(raised ? "display on" : "display off");
        };
        link.append_in_game_txt = [](const char *) { commentary_calls().calls.push_back("dump"); };
        link.add_game_highlight = [](GAME *, int, const char *text) { commentary_calls().highlights.push_back(text); };
        link.comment_game_record = [](GAME *, int32_t, int, int, bool, int) { ++commentary_calls().game_records; };
        link.comment_league_season_record = [](GAME *, int32_t, int, int, int32_t, int32_t) {
            ++commentary_calls().season_records;
        };
        set_commentary_link(link);
    }
    // Installs a default link, not the one found at construction, so recorders must not overlap:
    // the end of one stops the other's recording too.
    ~RecordedCommentary() { set_commentary_link(COMMENTARY_LINK()); }
    RecordedCommentary(const RecordedCommentary &) = delete;
    RecordedCommentary &operator=(const RecordedCommentary &) = delete;

    COMMENTARY_CALLS &calls() { return commentary_calls(); }
};

class StartedGameFixture : public EngineLeagueFixture {
protected:
    // Null takes the fixture's own game. A second call destroys the earlier GAME, and references
    // to it die with it.
    GAME &start(SCHEDULED_GAME *scheduled = nullptr)
    {
        made = std::make_unique<GAME>(scheduled ? scheduled : game, &options);
        EXPECT_TRUE(prepare_game(made.get()));
        start_game(made.get());
        return *made;
    }

    // The batting side's lineup player of a slot 0..8.
    PLAYER *hitter(int slot) const
    {
        const TEAM *team = made->teams[made->batting_side];
        return database.get_player(team->batting_order[slot].player_id);
    }
    PLAYER *fielder(int position) const { return made->get_fielder_at(position); }
    const TEAM &fielding_team() const { return *made->teams[made->fielding_side]; }

    // Handed to the GAME by address and declared before made, so that it is destroyed after the
    // game.
    GAME_OPTIONS options;
    std::unique_ptr<GAME> made;
};
