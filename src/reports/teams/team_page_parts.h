// team_page_parts.h - the pieces the team pages of the league's website
// share: the teams-folder file name, the templates, the striping of table
// rows, the record and games-behind texts, and the blocks of the team home
// page, built in its one run into its one page template.
#pragma once

#include <cstdint>
#include <string>

class DATABASE;
class LEAGUE;
class PLAYER;
class PTRARRAY;
class TEAM;
class TEMPLATES_ENGINE;
class WORLD;
struct TEAM_SEASON_RECORD;

// "team_<id><suffix>", the page's name in the teams folder.
std::string team_page_file_name(int32_t team_id, const char *suffix);

// The team of the id when it lies in 1..the team count and its slot holds
// a team; else null.
TEAM *report_team(const DATABASE &database, int32_t team_id);
// A team of the id that exists but whose league is gone: the pages that
// show no box for it test this before the frame's check.
bool team_without_league(int32_t team_id);

// A template of a team page, as every report page gets them (kept in the
// cache, compressed), its values emptied.
TEMPLATES_ENGINE &team_page_template(const char *file_name);

// Row striping that starts on the first row: CLASS "g" and LINE "1" while
// the flag is set, "" and "2" while not. Each flips the flag.
const char *row_class_g(bool *parity);
const char *row_line_1_2(bool *parity);

// A player row of the team statistics and ratings tables: its values
// emptied, then LINE by the parity, PLAYER_URL and PLAYER_NAME (full
// name without nickname).
void start_team_player_row(TEMPLATES_ENGINE &line, const PLAYER &player, bool *parity);

// The players of the database, in table order, with a batting or pitching
// line (or a game line) of this season for the team.
void collect_team_season_players(const DATABASE &database, const TEAM &team, PTRARRAY *players);

// The name with nickname; a farm team's with its level: "Name Nick (AAA)".
std::string team_name_with_level(const TEAM &team);

// "w-l, .pct PCT".
std::string split_record_text(const TEAM_SEASON_RECORD &record);
// "w-l, .pct, <games behind> GB", the games behind as the standings
// show them (standings_games_behind_text).
std::string team_record_status_text(const TEAM &team);

// One team home page run: what every block reads, the next side box
// number and the row parity that runs from the injuries into the position
// groups.
struct TEAM_HOME_PAGE {
    DATABASE &database;
    WORLD &world;
    TEAM &team;
    LEAGUE &league;
    TEMPLATES_ENGINE &page;
    int16_t next_box = 1;
    bool parity = true;
};

// "BOX_<n>" of the page = the text; the number moves on.
void set_next_side_box(TEAM_HOME_PAGE &home, const std::string &text);

// A hot or cold player's streak, from the totals calc_recent_form left:
// "3 SV, 1.20" or "2-0, 1.50" for a pitcher, ".412, 3 HR" for the others;
// and "Last <games> games".
std::string recent_form_record(const PLAYER &player);
std::string recent_form_games(const PLAYER &player);

// A healthy pitcher's rest: "Totally Exhausted" below 10, "Exhausted"
// below 35, "Tired" to 50, "Slightly Tired" to 75, else "Rested".
const char *pitcher_rest_text(double rest);

// The blocks in the page's order.
void set_team_leader_boxes(TEAM_HOME_PAGE &home);
void set_whos_hot_whos_not(TEAM_HOME_PAGE &home);
void set_team_links_box(TEAM_HOME_PAGE &home);
void set_team_information_boxes(TEAM_HOME_PAGE &home);   // information, rankings, minor league system
void set_team_injuries_table(TEAM_HOME_PAGE &home);
void set_team_position_players(TEAM_HOME_PAGE &home);
void set_team_upcoming_games(TEAM_HOME_PAGE &home);
void set_team_lineups(TEAM_HOME_PAGE &home);
void set_team_pitching_staff(TEAM_HOME_PAGE &home);
