// season_start.h - the maintenance command that turns a prepared league
// database into a clean starting point for the 2012 season.
#pragma once

#include <cstdint>

class DATABASE;
class PLAYER;

// The fixed values of the command: it is meant for one prepared database.
constexpr int32_t SEASON_START_LEAGUE_ID = 100;
constexpr int SEASON_START_YEAR = 2012;

// Resets the calendar to 27 March 2012, cleans every player record, puts
// every league into the preseason of 2012 with the computer managers
// setting the rosters, staffs every team and renews run-out staff
// contracts, frees coaches off every staff, refreshes the scouting
// agency's reports, deletes fictional players' history files and writes
// the team colours file. Without a league of id 100 it logs that and changes nothing. It
// does not save the database.
void prepare_season_start_database();

// The player pass's cleaning of one record (duplicate statistics lines,
// age, fatigue and injury state, numbers, contracts, missing or implausible
// ratings), apart for the tests.
void clean_player_for_season_start(DATABASE &database, PLAYER *player, int32_t main_league_id);
// The final pass over one record (waivers, offers and events, the scouting
// agency's report, a major-league contract off the organization's roster,
// a fictional player's history file, morale), apart for the tests.
void finish_player_for_season_start(DATABASE &database, PLAYER *player);
