// automator.h - the outside operations an Automator run calls, one member
// each, so that a run can be followed step by step: the defaults do the
// real work (automator_services.cpp), tests put scripted ones in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class DATABASE;
class WORLD;
class CALENDAR_DATE;
struct FTP_SETTINGS;

struct AUTOMATOR_SERVICES {
    bool (*save_database)(DATABASE *database);
    bool (*make_backup)(DATABASE *database);
    // Brings in every team's file from the league service (official) or the
    // team-file account; each team's outcome is one line of lines. False
    // when the download could not start (its error is a line too).
    bool (*retrieve_team_files)(DATABASE *database, bool official, std::vector<std::string> *lines);
    int16_t (*import_team_file)(int32_t team_id);
    void (*release_dfa)(int32_t days);
    bool (*advance_day)(WORLD *world);
    void (*make_sim_emails)(WORLD &world, bool create, bool send, const CALENDAR_DATE &from, int32_t *sent,
                            int32_t *failed, std::string *errors);
    // Creates and uploads the league file; its messages are logged.
    bool (*upload_league_file)(bool official, std::vector<std::string> *messages);
    // Creates the reports and uploads them by the method; status gets the
    // transfer's last status text.
    bool (*upload_reports)(int32_t method, std::string *status);
    // The status page made from the log so far and sent to the account: 0 or
    // the FTP result code.
    int16_t (*upload_status_report)(const char *log_so_far, const FTP_SETTINGS &account);
    void (*open_url)(const char *address);
};

// The services runs use; a test changes members and puts them back.
AUTOMATOR_SERVICES &automator_services();
const AUTOMATOR_SERVICES &default_automator_services();
