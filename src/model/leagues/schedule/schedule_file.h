// schedule_file.h - schedule files: SCHEDULE_PARSER reads one, and
// SCHEDULE_IMPORTER checks it against a league and turns its items into the
// world's games. A file names teams by number, so it serves every league of
// the same structure.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "platform/vond_string.h"
#include "platform/xml_parser.h"

class LEAGUE;
class SCHEDULED_GAME;
class WORLD;

struct SCHEDULE_GAME_ITEM {
    int16_t home = 0;
    int16_t away = 0;
    int16_t type = 0;
    int16_t day = 0;
    int16_t time = 0;
};

// A league's team as a schedule file numbers it.
struct SCHEDULE_TEAM_ENTRY {
    int32_t sub_league_index = 0;
    int32_t division_index = 0;
    int32_t team_id = 0;
    VOND_STRING name;   // without nickname, for the import's order
};

// Sub league, division, then team id (the export's order).
bool compare_team_entries_by_id(const SCHEDULE_TEAM_ENTRY &a, const SCHEDULE_TEAM_ENTRY &b);
// Sub league, division, then the name ignoring case, ties by id (the
// import's team numbers).
bool compare_team_entries_by_name(const SCHEDULE_TEAM_ENTRY &a, const SCHEDULE_TEAM_ENTRY &b);
// By year, month and day.
bool compare_games_by_date(const SCHEDULED_GAME *a, const SCHEDULED_GAME *b);

// The league's teams (of one sub league, or all for -1) in team-number
// order of the given comparator.
std::vector<SCHEDULE_TEAM_ENTRY> schedule_team_list(const LEAGUE &league, int32_t sub_league_index,
                                                    bool by_name);

// Looks only at the SCHEDULE and GAME start tags. A parse error stops the
// reading and is kept as text; the items read before it stay in the list.
class SCHEDULE_PARSER : public XML_PARSER {
public:
    explicit SCHEDULE_PARSER(std::vector<SCHEDULE_GAME_ITEM> *game_items);

    void start_tag(const char *name, const char **attributes) override;
    void parse_error(const char *message, const char *context, int32_t line) override;

    std::vector<SCHEDULE_GAME_ITEM> *items;
    int16_t games_per_team = 0;
    bool inter_league = false;
    bool balanced = false;
    VOND_STRING type;
    int16_t highest_team = -1;
    int16_t start_weekday = 0;
    int16_t allstar_day = -1;
    int16_t highest_day = 0;
    int16_t start_day = 0;
    int16_t start_month = 0;
    bool failed = false;
    std::string error_text;   // "<message> at line <n>"
};

class SCHEDULE_IMPORTER {
public:
    // sub_league_index -1: the whole league. The world defaults to the
    // loaded one.
    SCHEDULE_IMPORTER(int32_t league_id, int32_t sub_league_index, const FOLDER &folder, const char *file_name,
                      WORLD *in_world = nullptr);

    // Reads, checks and applies the file. Every rejection returns false
    // with its message and leaves the world's schedule as it was.
    bool import();
    const VOND_STRING &get_error_text() const { return error_text; }
    void add_error(const char *message);
    void reset();

private:
    bool check_items();
    void log(const std::string &text) const;

    int32_t league_id;
    int32_t sub_league_index;
    FOLDER folder;
    VOND_STRING file_name;
    WORLD *world;
    VOND_STRING error_text;
    std::vector<SCHEDULE_TEAM_ENTRY> teams;
    std::vector<SCHEDULE_GAME_ITEM> items;
    int16_t games_per_team = 0;
    bool inter_league = false;
    bool balanced = false;
    VOND_STRING type;
    int16_t highest_team = -1;
    int16_t start_weekday = 0;
    int16_t allstar_day = -1;
    int16_t highest_day = 0;
    int16_t start_day = 0;
    int16_t start_month = 0;
};

// Writes the league's schedule as a schedule file (ASCII, LF line ends).
// Teams are numbered as the import numbers them, so the file reads back
// into a league of the same structure as the same games. Exhibition,
// playoff and extra games are left out (an import would make them plain
// scheduled games), and so are games before opening day (an import takes
// no day before the first). False, with an error box, when nothing was written.
bool export_schedule(int32_t league_id, const FOLDER *folder, const char *file_name, WORLD *in_world = nullptr);
