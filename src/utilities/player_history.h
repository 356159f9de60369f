// player_history.h - a player's history file ("player_<id>_history.txt" in
// the league's players text folder): read whole for the history editor,
// written back from it, and summarised by category for the history views.
#pragma once

#include <cstdint>
#include <string>

class TXT_FILE_CACHE;

// What a history file may hold; anything longer is damaged.
constexpr int64_t PLAYER_HISTORY_FILE_LIMIT = 4 * 1024 * 1024;

// Summary filters: every line, or only one category.
enum PLAYER_HISTORY_FILTER : int {
    PLAYER_HISTORY_ALL = 0,
    PLAYER_HISTORY_GENERAL = 1,
    PLAYER_HISTORY_ACHIEVEMENTS = 2,
    PLAYER_HISTORY_AWARDS = 3,
    PLAYER_HISTORY_INJURIES = 4,
    PLAYER_HISTORY_SCOUTING = 5,
};

// Each reader first flushes the cache (when given), so lines buffered today
// are part of what it shows.

// The file's lines, each with its first TAB turned into a blank and "\n"
// after it; empty when the file cannot be opened or is damaged.
std::string get_player_history_file_lines(TXT_FILE_CACHE *cache, int32_t player_id);

// Replaces the file with the text as it stands. It is written beside the
// old file and moved over it, so a failed write keeps the old history;
// false then, and for a null text or no players folder.
bool write_player_history_file(TXT_FILE_CACHE *cache, int32_t player_id, const char *text);

// "MM/DD/YYYY: text" lines of the filter's category, newest last, lines of
// one day joined by " ... ", links turned into the game's link markup;
// "No history data found" when nothing passes.
std::string get_player_history_summary(TXT_FILE_CACHE *cache, int32_t player_id, int filter);

// The summary's work on lines already read, one call per line; a line of
// another filter or of the wrong form adds nothing.
void add_player_history_summary_line(const char *line, int filter, std::string *summary,
                                     std::string *last_date_key);
