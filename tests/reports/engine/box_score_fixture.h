// box_score_fixture.h - a finished game of the engine's fixture league set
// up by hand for the box score writers: named players in batting slots and
// on the mound with the game lines a test gives them.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "engine/game.h"
#include "model/people/at_bat_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "support/engine_league.h"
#include "support/file_contents.h"
#include "support/report_templates.h"

// Builds a GAME around the fixture's scheduled game and gives tests the means to fill it by hand.
// batter and pitcher both draw their player through take_player, then attach a line and list him
// in a lineup slot or among the pitchers used. Players hold plain pointers to lines kept in the
// fixture's deques, where adding at the end leaves earlier elements in place. Once a test has
// written the page, page_text reads it back from the box score folder under the name page_name
// forms from the game id.
class BoxScoreFixture : public EngineLeagueFixture {
protected:
    static constexpr int VISITOR = 0;
    static constexpr int HOME = 1;

    BoxScoreFixture()
    {
        EXPECT_TRUE(database.set_up_league_folders());
        app_state.compress_report_html = false;
        // The templates scope is a member, so it already exists when this constructor body
        // installs the templates.
        report_templates::install_shipped_templates();
        made = std::make_unique<GAME>(game, &options);
        made->teams[VISITOR] = &team(AWAY_TEAM);
        made->teams[HOME] = &team(HOME_TEAM);
        made->league = league;
        made->park = database.get_park(1);
        made->park->name.set("Fixture Field");
        game->innings = 9;
        next_roster_slot[VISITOR] = next_roster_slot[HOME] = 0;
    }

    // The next unused player of the side's roster, named and on its game
    // roster.
    PLAYER &take_player(int side, const char *first, const char *last)
    {
        TEAM &side_team = *made->teams[side];
        // The index moves on with each call, so no player is taken twice. It is not checked
        // against the roster's length, so a test must not take more players from a side than the
        // roster lists.
        PLAYER &player = *database.get_player(side_team.roster[next_roster_slot[side]++]);
        player.set_first_name(&database, first);
        player.set_last_name(&database, last);
        bool listed = false;   // the game lists its roster when it is made
        for (int32_t i = 0; i < side_team.game_players.count(); ++i)
            listed = listed || side_team.game_players.get(i) == &player;
        // Adding him only when he is absent keeps him from being listed twice among the game's
        // players.
        if (!listed)
            side_team.game_players.add(&player);
        player.cur_game_fielding_line = std::make_unique<BASIC_FIELDING_STATS>();
        return player;
    }

    PLAYER &batter(int side, int slot, const char *first, const char *last, const BASIC_BATTING_STATS &line = {},
                   std::initializer_list<uint8_t> positions = {3})
    {
        // Two calls with the same slot put the second man behind the first, which is how a test
        // makes a substitute. Positions are stored in the order given.
        PLAYER &player = take_player(side, first, last);
        batting_lines.push_back(line);
        player.cur_game_batting_line = &batting_lines.back();
        int at = 0;
        for (uint8_t position : positions)
            player.game_positions_played[at++] = position;
        made->lineup_slot_players[side][slot].add(&player);
        return player;
    }

    PLAYER &pitcher(int side, const char *first, const char *last, const BASIC_PITCHING_STATS &line = {})
    {
        PLAYER &player = take_player(side, first, last);
        pitching_lines.push_back(line);
        player.cur_game_pitching_line = &pitching_lines.back();
        made->pitchers_used[side].add(&player);
        return player;
    }

    // A plate appearance of the player's game.
    SHORT_BATTING_STATS &appearance(PLAYER &player, int result, int inning, int outs, const PLAYER *off,
                                    bool on_first = false, bool on_second = false, bool on_third = false)
    {
        // The returned reference stays valid as more appearances are added, so a test may go on to
        // set further fields of the line.
        SHORT_BATTING_STATS &line = appearances.emplace_back();
        line.result = static_cast<uint8_t>(result);
        line.inning = static_cast<uint8_t>(inning);
        line.outs = static_cast<uint8_t>(outs);
        // An appearance without an opposing pitcher gets player id 0.
        line.opponent_player_id = off ? off->player_id : 0;
        line.base1 = on_first;
        line.base2 = on_second;
        line.base3 = on_third;
        player.game_at_bat_lines.push_back(&line);
        return line;
    }

    void set_score(int visitor_runs, int home_runs)
    {
        // Only the totals change here; a test that reads the inning cells must fill inning_runs to
        // match.
        game->runs0 = static_cast<uint8_t>(visitor_runs);
        game->runs1 = static_cast<uint8_t>(home_runs);
    }

    std::string page_name() const { return "game_box_" + std::to_string(game->game_id) + ".html"; }
    std::string page_text() const { return file_text(database.box_scores_folder->native_path(page_name().c_str())); }

    // Declared before made, so the options outlive the game that points to them.
    GAME_OPTIONS options;
    std::unique_ptr<GAME> made;
    std::deque<BASIC_BATTING_STATS> batting_lines;
    std::deque<BASIC_PITCHING_STATS> pitching_lines;
    std::deque<SHORT_BATTING_STATS> appearances;
    int next_roster_slot[2] = {};
    REPORT_TEMPLATES_SCOPE scope;
};
