// commentary_fixture.h - a started game of the engine's fixture league with
// the commentary installed, its players named, and a switch for the live
// screen's "Short PbP"; the game's log and play-by-play lines as texts.
#pragma once

#include <string>
#include <vector>

#include "engine/commentary/install_commentary.h"
#include "engine/game_replay.h"
#include "engine/links/live_game.h"
#include "platform/text_file.h"
#include "model/world/database.h"
#include "support/started_game.h"

inline bool &short_pbp_switch()
{
    static bool on = false;
    return on;
}

class CommentaryFixture : public StartedGameFixture {
protected:
    CommentaryFixture()
    {
        EXPECT_TRUE(database.set_up_league_folders());
        for (int32_t id = 1; PLAYER *player = database.get_player(id); ++id) {
            player->set_first_name(&database, ("First" + std::to_string(id)).c_str());
            player->set_last_name(&database, ("Last" + std::to_string(id)).c_str());
        }
        install_commentary();
        short_pbp_switch() = false;
        LIVE_GAME_LINK live;
        live.short_pbp_mode = [] { return short_pbp_switch(); };
        set_live_game_link(live);
    }
    ~CommentaryFixture() override
    {
        set_live_game_link(LIVE_GAME_LINK());
        set_commentary_link(COMMENTARY_LINK());
    }

    // A watched game that keeps its log, its lines emptied.
    GAME &watched()
    {
        GAME &playing = start();
        playing.automatic = 0;
        playing.keep_game_log = 1;
        playing.game_log_lines.clear();
        playing.play_pbp_lines.clear_elements();
        return playing;
    }

    std::vector<std::string> log_lines() const
    {
        std::vector<std::string> lines;
        for (int32_t i = 0; i < made->game_log_lines.count(); ++i)
            lines.emplace_back(made->game_log_lines.line(i));
        return lines;
    }
    std::vector<std::string> pbp_lines() const
    {
        std::vector<std::string> lines;
        for (int32_t i = 0; i < made->play_pbp_lines.count(); ++i)
            lines.push_back(made->play_pbp_lines.get(i)->text.c_str());
        return lines;
    }
    void clear_lines()
    {
        made->game_log_lines.clear();
        made->play_pbp_lines.clear_elements();
    }
    // The dump file's lines; none when there is no file.
    std::vector<std::string> dumped_lines() const
    {
        std::vector<std::string> lines;
        std::unique_ptr<TEXT_FILE> file = open_text_file(*database.league_folder, "in_game.txt", TEXT_FILE_READ);
        VOND_STRING line;
        while (file && file->read_line_string(&line))
            lines.push_back(line.c_str());
        return lines;
    }
};
