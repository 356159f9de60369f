// report_path_codes.cpp - the path code table and the list's line reader.
#include "online/reports/report_path_codes.h"

#include <cstring>

#include "model/world/database.h"
#include "platform/folder.h"

namespace {

// One row per code the report driver lists; m to r and z are league files
// that only the plain archive carries.
const REPORT_PATH_CODE PATH_CODES[] = {
    {'a', "/html", "news/html", "", false, ""},
    {'b', "/html/leagues", "news/html/leagues", "leagues", true, "leagues"},
    {'c', "/html/teams", "news/html/teams", "teams", true, "teams"},
    {'d', "/html/players", "news/html/players", "players", true, "players"},
    {'e', "/html/box_scores", "news/html/box_scores", "box_scores", true, "box_scores"},
    {'f', "/html/game_logs", "news/html/game_logs", "game_logs", true, "game_logs"},
    {'g', "/html/coaches", "news/html/coaches", "coaches", true, "coaches"},
    {'h', "/html/history", "news/html/history", "history", true, "history"},
    {'i', "/html/images", "news/html/images", "images", false, "images"},
    {'k', nullptr, "news/html/scripts", "scripts", false, nullptr},
    {'m', nullptr, "news/txt/leagues", nullptr, false, nullptr},
    {'n', nullptr, "news/txt/teams", nullptr, false, nullptr},
    {'o', nullptr, "news/txt/players", nullptr, false, nullptr},
    {'p', nullptr, "messages", nullptr, false, nullptr},
    {'r', nullptr, "replays", nullptr, false, nullptr},
    {'s', "/html/images/person_pictures", "news/html/images/person_pictures", "images/person_pictures", false,
     "person_pictures"},
    {'t', "/html/images/team_logos", "news/html/images/team_logos", "images/team_logos", false, "team_logos"},
    {'u', "/html/images/league_logos", "news/html/images/league_logos", "images/league_logos", false,
     "league_logos"},
    {'z', nullptr, "", nullptr, false, nullptr},
};

// CR and LF count as blanks, so a line's own ending is trimmed away together with spaces and TABs.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

} // namespace

const REPORT_PATH_CODE *find_report_path_code(char code)
{
    // Compares exactly, so an upper-case code finds nothing. The row returned belongs to the
    // static table and stays valid for the whole run.
    for (const REPORT_PATH_CODE &row : PATH_CODES)
        if (row.code == code)
            return &row;
    return nullptr;
}

// This switch and the table above go together: a code with a row but no case here yields a null
// folder, which the archives treat as an unknown path code. The pointer still belongs to the
// database and is null when the league has no such folder.
const FOLDER *report_path_code_folder(const DATABASE &database, char code)
{
    switch (code) {
    case 'a': return database.html_folder.get();
    case 'b': return database.html_leagues_folder.get();
    case 'c': return database.html_teams_folder.get();
    case 'd': return database.html_players_folder.get();
    case 'e': return database.box_scores_folder.get();
    case 'f': return database.game_logs_folder.get();
    case 'g': return database.html_coaches_folder.get();
    case 'h': return database.history_folder.get();
    case 'i': return database.images_folder.get();
    case 'k': return database.scripts_folder.get();
    case 'm': return database.league_news_folder.get();
    case 'n': return database.team_news_folder.get();
    case 'o': return database.player_news_folder.get();
    case 'p': return database.messages_folder.get();
    case 'r': return database.replays_folder.get();
    case 's': return database.person_pictures_folder.get();
    case 't': return database.team_logos_folder.get();
    case 'u': return database.league_logos_folder.get();
    case 'z': return database.league_folder.get();
    default: return nullptr;
    }
}

bool read_report_file_line(const char *line, char *code, std::string *name)
{
    // The shortest line accepted is code, TAB and one character, as in "a\tx". On false neither
    // output has been touched.
    if (!line || std::strlen(line) < 3 || line[1] != '\t')
        return false;
    const char *start = line + 2;
    const char *end = line + std::strlen(line);
    // Trims from both ends and keeps blanks inside the name: "d\tplayer 12.html\r\n" gives code d
    // and "player 12.html". A name of nothing but blanks ends up empty, and the line still counts
    // as a file line.
    while (start < end && is_blank(*start))
        ++start;
    while (end > start && is_blank(end[-1]))
        --end;
    *code = line[0];
    // Copies the characters, so the caller can reuse its line buffer for the next read.
    name->assign(start, end);
    return true;
}

bool read_report_file_entry(const DATABASE &database, const char *line, REPORT_FILE_ENTRY *entry)
{
    // On false row and folder are not set here, so callers have to test the result before they use
    // the entry.
    if (!read_report_file_line(line, &entry->code, &entry->name))
        return false;
    entry->row = find_report_path_code(entry->code);
    // The folder is looked up only for a known code, so a non-null folder implies a non-null row.
    // The archive and copy loops rely on that when they test the folder first.
    entry->folder = entry->row ? report_path_code_folder(database, entry->code) : nullptr;
    return true;
}
