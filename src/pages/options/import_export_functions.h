// import_export_functions.h - the league options page's import and export
// commands: rosters, statistics, the league structure, the world data, the
// three standard dumps and the dump profiles behind the commissioner gate,
// and the world templates.
#pragma once

#include <cstdint>
#include <string>

class GAME_SETUP_PAGE;
class LEAGUE;

// False for an id they lack, else *code takes the page-manager code.
bool run_import_export_function(GAME_SETUP_PAGE &page, int32_t id, int *code);

// The roster file name the export proposes: the one the first export of
// the run proposed, else the league's abbreviation in small letters with
// "_rosters.txt". Remembered for the run.
const std::string &proposed_roster_file_name(const LEAGUE &league);
void forget_proposed_roster_file_name();   // tests
