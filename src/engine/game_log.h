// game_log.h - the game's log: lines stored in the game with their kind's
// prefix, written to "log_<id>.txt" in the league's game-log folder, or
// sent without markup to the live play-by-play display.
#pragma once

#include <string>
#include <string_view>

class GAME;

// Line kinds and the four-character prefix (and a tab) each is stored with.
enum GAME_LOG_KIND : int {
    GAME_LOG_HEADING = 1,   // "[%T]\t"
    GAME_LOG_BATTER = 2,    // "[%B]\t"
    GAME_LOG_PLAY = 3,      // "[%N]\t"
    GAME_LOG_SUMMARY = 4,   // "[%F]\t"
};

constexpr int GAME_LOG_DISPLAY_LENGTH = 2048;   // characters a display line keeps

// The prefix a stored line of the kind begins with; none for another kind.
// Here, so that a line's first characters can be gathered with it.
constexpr std::string_view game_log_prefix(int kind)
{
    switch (kind) {
    case GAME_LOG_HEADING: return "[%T]\t";
    case GAME_LOG_BATTER: return "[%B]\t";
    case GAME_LOG_PLAY: return "[%N]\t";
    case GAME_LOG_SUMMARY: return "[%F]\t";
    default: return {};
    }
}

// While log_line_to_display is set the line goes to the display only;
// otherwise it is stored. False when nothing could be stored.
bool add_game_log_line(GAME *game, const char *text, int kind);
// The same for a text whose length is known: it is not measured again.
bool add_game_log_line(GAME *game, std::string_view text, int kind);
// Every stored line that is not empty and a line feed, written through a
// temporary file, so a failed write keeps the previous log. The stored
// lines stay, so the file can be written again. False when not written.
bool write_game_log_file(GAME *game);
