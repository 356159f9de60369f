// purge.h - the purge: deleted teams, players and coaches taken out of the
// league for good, the survivors given dense new ids from 1 in slot order,
// and every reference to a changed id rewritten in the records, in the text
// files of the league folder and in the file names that carry an id.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

class DATABASE;
class FOLDER;
class ID_CHANGE_TABLE;
class PURGE_FILE_JOURNAL;

struct PURGE_RESULT {
    int32_t teams_removed = 0;
    int32_t players_removed = 0;
    int32_t coaches_removed = 0;
};

constexpr const char *PURGE_FAILED_TEXT =
    "Errors occurred. To find out what happened, restore from backup, enable debug mode, try again, then check the "
    "log file.";

// Purges the database. The league of a game being created (its new-game
// flag set) touches no file and is not saved. A loaded league is saved at
// once; when a file change or the save fails, every file comes back as it
// was, the league is loaded again from its last save, the error box says
// so and all counts are 0.
PURGE_RESULT purge(DATABASE *database);
// The loaded league's.
PURGE_RESULT purge();

// One line of the id change log: record word, action, old id and new id,
// tab-separated, ended by a line feed.
void write_id_changelog_line(const char *record_word, FILE *file, const char *action, long old_id, long new_id);
// Trades (a trade left without one of its teams dies in its slot) and mail
// messages, their texts' links and team senders included.
void update_ids_in_trades_and_messages(DATABASE *database, const ID_CHANGE_TABLE *table);
// Every ".txt" file of the folder set aside and written again with its ids
// changed; with a prefix ("team_", "player_", "coach_") the id after it in
// the file name changes too. False at the first file that fails.
bool update_ids_in_text_files(const FOLDER &folder, const ID_CHANGE_TABLE *table, const char *label,
                              const char *prefix, PURGE_FILE_JOURNAL *journal);
// Every link token (":player#12>") and report path ("/players/player_12.")
// of players, teams and coaches in the text, each rewritten once.
std::string rewrite_ids_in_text(const std::string &text, const ID_CHANGE_TABLE *table);
