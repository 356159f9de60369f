// daily_status.h - the daily pass over an organisation's players: roster
// status, service time, minor-league options, the waiver and designation
// clocks and the returns from rehab assignments.
#pragma once

class TEAM;

// For a top-level team whose league feeds no other. A changed roster is
// handed to the daily roster management.
void update_daily_player_status(TEAM *team);
