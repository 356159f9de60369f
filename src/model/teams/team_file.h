// team_file.h - the result codes of a single-team file's import and the
// texts the pages show for them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/vond_string.h"

class MESSAGE;
class TEAM;

constexpr int32_t TEAM_FILE_BUILD_NUMBER = 56;

enum TEAM_FILE_RESULT : int16_t {
    TEAM_FILE_IMPORTED = 0,
    TEAM_FILE_UNREADABLE = 1,
    TEAM_FILE_WRONG_DATE = 2,
    TEAM_FILE_WRONG_GAMES = 3,
    TEAM_FILE_WRONG_TEAM = 4,
    TEAM_FILE_WRONG_BUILD = 5,
    TEAM_FILE_BAD_TEAM_BLOCK = 100,
    // The host's own checks: nothing in the file may reach past the
    // organization, since nothing authenticates its sender.
    TEAM_FILE_FOREIGN_ROSTER_ID = 101,
    TEAM_FILE_UNKNOWN_AFFILIATE = 110,
    TEAM_FILE_BAD_AFFILIATE_CHECK = 111,
    TEAM_FILE_BAD_AFFILIATE_APPLY = 112,
    TEAM_FILE_FOREIGN_AFFILIATE = 113,
    TEAM_FILE_UNKNOWN_PLAYER = 120,
    TEAM_FILE_BAD_PLAYER_CHECK = 121,
    TEAM_FILE_BAD_PLAYER_APPLY = 122,
    TEAM_FILE_FOREIGN_PLAYER = 123,
    TEAM_FILE_UNKNOWN_COACH = 130,
    TEAM_FILE_BAD_COACH_CHECK = 131,
    TEAM_FILE_BAD_COACH_APPLY = 132,
    TEAM_FILE_FOREIGN_COACH = 133,
    TEAM_FILE_UNKNOWN_MANAGER = 140,
    TEAM_FILE_BAD_MANAGER_CHECK = 141,
    TEAM_FILE_BAD_MANAGER_APPLY = 142,
    TEAM_FILE_FOREIGN_MANAGER = 143,
    TEAM_FILE_BAD_OFFER_CHECK = 150,
    TEAM_FILE_UNKNOWN_OFFER_PLAYER_CHECK = 151,
    TEAM_FILE_BAD_OFFER_APPLY = 152,
    TEAM_FILE_UNKNOWN_OFFER_PLAYER_APPLY = 153,
    TEAM_FILE_FOREIGN_OFFER = 154,
    TEAM_FILE_BAD_REPORT_CHECK = 160,
    TEAM_FILE_BAD_REPORT_APPLY = 161,
    TEAM_FILE_FOREIGN_REPORT = 162,
    TEAM_FILE_UNKNOWN_CLAIM_PLAYER = 170,
    TEAM_FILE_BAD_COACH_OFFER_CHECK = 180,
    TEAM_FILE_UNKNOWN_OFFER_COACH_CHECK = 181,
    TEAM_FILE_BAD_COACH_OFFER_APPLY = 182,
    TEAM_FILE_UNKNOWN_OFFER_COACH_APPLY = 183,
    TEAM_FILE_FOREIGN_COACH_OFFER = 184,
    // After the record count the file names the manager who made it; only
    // the team's own manager, or the league's commissioner, may send it.
    TEAM_FILE_FOREIGN_SENDER = 190,
    TEAM_FILE_BAD_RECORD_COUNT = 999,
};

// The text of a result code; empty for 0, "Unknown error" for a code
// without a text of its own.
VOND_STRING get_team_file_import_message(int32_t code);

// The import over a file's bytes already in memory (TEAM::import_team_file
// reads the file whole, then calls this); the same codes. A file takes
// only what its manager may set: the terms the league keeps (contracts,
// service time, injury days) stay as the host has them, each one the file
// would have changed logged and, when kept_changes is given, put there.
int16_t import_team_file_bytes(TEAM &team, MESSAGE &bytes, std::vector<std::string> *kept_changes = nullptr);

// What the callers do after an import that gave 0, by the app.cfg setting
// "handle_team_files_after_import": 1 deletes the file, 2 renames it with
// the ".imported_" stamp, any other value leaves it.
void handle_imported_team_file(const TEAM &team);
// The name an imported file is renamed to: + ".imported_" + the local date
// and time ("20260105_090507").
std::string imported_team_file_name(const char *file_name);
