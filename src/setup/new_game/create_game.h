// create_game.h - turning the assembled new-game database into the current,
// saved game.
#pragma once

#include <cstdint>
#include <string>

class HUMAN_MANAGER;

// The passwords a manager typed on the new-game page, held beside him until
// the game is created (the confirmation is never stored).
void set_new_game_manager_passwords(const HUMAN_MANAGER *manager, const char *password,
                                    const char *confirmation);

struct CREATE_GAME_RESULT {
    bool created = false;
    int32_t help_code = 0;   // of the failed check, 0 otherwise
    std::string text;        // the error shown, empty on success
};

// Checks the new-game database (start year, leagues, managers, passwords,
// league dates and structure), refuses a game whose league folder exists,
// then makes it the current database, builds what the world lacks, and
// saves it. On a failed check nothing is built and the current database
// stays; a failed folder creation or save reports the folder.
CREATE_GAME_RESULT create_game();

// The first day of the new game: one day on when a human manager's league
// opens with an inaugural draft (the day brings its own job offers);
// otherwise a lone historical league opens the day before its opening day,
// and the managers without a team get their first job offers.
void prepare_first_game_day();

class CALENDAR_DATE;
// The birth date made to agree with the stored age on today; the age is
// then worked out again from it.
void apply_birth_date_rule(CALENDAR_DATE *birth, int16_t *age, const CALENDAR_DATE &today);
