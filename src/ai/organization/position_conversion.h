// position_conversion.h - the yearly attempt to rescue unproductive minor
// leaguers of 27 or less by moving them between pitching and the field.
#pragma once

class TEAM;

// Where the computer handles the team's minor-league signings: each
// unconverted minor leaguer of 27 or less without a productive season
// becomes a position player (a pitcher who fields a position and is worth
// more there) or a pitcher (a position player with two pitches or more,
// worth clearly more as one). A player is converted once in his career.
// Installed for the season's end.
void convert_positions(TEAM *team);
