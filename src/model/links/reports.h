// reports.h - what the league model calls of the report engine. The report
// engine installs its functions at start-up; until then the defaults copy
// nothing and report success, so a league sets up without report files.
#pragma once

#include <cstdint>

class FOLDER;

// --- Report files of a league's report folders ---
struct REPORT_FILES_LINK {
    // Copy the report images (scripts) of the installed data folder
    // source_folder (such as "templates/images"; each file found through
    // find_installed_data_file) into target; with overwrite existing files
    // are replaced, otherwise left alone. False when a copy failed.
    bool (*copy_report_images)(bool overwrite, const FOLDER &target, const char *source_folder);
    bool (*copy_report_scripts)(bool overwrite, const FOLDER &target, const char *source_folder);
};

extern REPORT_FILES_LINK report_files_link;

// A null member of an installed link keeps its default; null puts every
// default back.
void install_report_files_link(const REPORT_FILES_LINK *link);
void reset_report_files_link();

// --- The report templates a loaded league starts with ---
// Defaults: nothing to clear, and loading succeeds with nothing loaded.
struct REPORT_TEMPLATES_LINK {
    // Frees every cached and basic report template.
    void (*clear_templates)();
    // Loads the basic templates, from the league's own "templates" folder
    // when it has one; false when one could not be loaded.
    bool (*load_templates)();
};

extern REPORT_TEMPLATES_LINK report_templates_link;

// A null member keeps its default; null puts every default back.
void install_report_templates_link(const REPORT_TEMPLATES_LINK *link);
void reset_report_templates_link();

// ---- The real-time broadcast's pages. Defaults: no page is made, so the
// broadcast reports failure and queues nothing.
#include <cstdint>

#include "platform/vond_string.h"

struct REAL_TIME_REPORTS_LINK {
    // The running report pages into the database's real_time_sim_folder;
    // file_name gets the page file to upload.
    bool (*make_real_time_sim_page)(bool final, VOND_STRING *file_name);
    // The game log "log_<id>.txt" as "log_<id>.html" in the game_logs folder.
    bool (*make_game_log_page)(int32_t game_id);
};

extern REAL_TIME_REPORTS_LINK real_time_reports_link;

void install_real_time_reports_link(const REAL_TIME_REPORTS_LINK *link);
// ---- end of the real-time pages block

// --- Player scores of the league reports ---
class PTRARRAY;

// Until the reports install theirs, the scorers leave every player's
// work_score and the list's order as they are. Both write each listed
// player's ranking score into work_score and his ranking level into
// last_season_level, and sort the list best first; position is a position
// code, 0 for each player's own.
struct PLAYER_SCORES_LINK {
    // Drops the players who are no prospects.
    void (*compute_prospect_scores)(PTRARRAY *players, int32_t season_year, int position);
    void (*compute_top_player_scores)(PTRARRAY *players, int32_t season_year, int position);
};

extern PLAYER_SCORES_LINK player_scores_link;

void install_player_scores_link(const PLAYER_SCORES_LINK *link);
void reset_player_scores_link();

// --- The yearly report work of the day step ---
// Default: no almanac is written.
struct REPORTS_YEAR_LINK {
    // The season almanac of the year: the almanac set's site moved into
    // the league's "news/almanac_<year>" folder.
    void (*generate_almanac_reports)(int32_t year);
};

extern REPORTS_YEAR_LINK reports_year_link;

// A null member keeps its default; null puts every default back.
void install_reports_year_link(const REPORTS_YEAR_LINK *link);
void reset_reports_year_link();
// --- The weekly report work of the day step ---
// Default: nothing is ranked or written.
struct REPORTS_DAY_LINK {
    // The league's power rankings page; weekly stores each team's new rank
    // as its rank of last week.
    void (*make_team_power_rankings_page)(int32_t league_id, bool weekly);
    // The league's preseason prediction page; force writes a new prediction
    // whatever the league's state.
    void (*make_preseason_prediction_report)(int32_t league_id, bool force);
};

extern REPORTS_DAY_LINK reports_day_link;

// A null member keeps its default; null puts every default back.
void install_reports_day_link(const REPORTS_DAY_LINK *link);
void reset_reports_day_link();
// --- The simulation reports of the human-run teams and their mails ---
#include <vector>

class CALENDAR_DATE;
class SCHEDULED_GAME;
class TEAM;
class WORLD;

// Defaults: nothing is built or sent, and both counters read 0.
struct SIM_EMAIL_LINK {
    // After a stretch of simulated days from from_date to the world's
    // date: with build_reports each human-run team gets its in-game report,
    // with send_mails its manager the mail; sent and failed count the mails.
    void (*make_sim_emails)(WORLD &world, bool build_reports, bool send_mails, const CALENDAR_DATE &from_date,
                            int32_t *sent, int32_t *failed);
    // Fills the team's sim_mail_text from the games of the stretch, as game
    // text or as HTML; false when a template was missing.
    bool (*make_team_sim_email)(TEAM &team, const std::vector<const SCHEDULED_GAME *> &games, bool html,
                                const CALENDAR_DATE &start_date, bool free_templates);
};

extern SIM_EMAIL_LINK sim_email_link;

// A null member keeps its default; null puts every default back.
void install_sim_email_link(const SIM_EMAIL_LINK *link);
