// introductions.h - the commentary that introduces the people and the setting
// of a game: the welcome before the first pitch, a pitcher taking the mound,
// and each batter or pinch runner.
#pragma once

#include "engine/links/commentary.h"

class GAME;
class TEAM;

// The matchup, the standings, the series, the crowd and the weather.
void comment_welcome(GAME *game, const PLAY_EVENT &event);
// The game's pitcher (already on the mound): a starter's line or a
// reliever's substitution, with his season.
void comment_pitching_change(GAME *game, const PLAY_EVENT &event);
// values[0]: 0 the batter now up; 1, 2 or 3 a pinch runner now on first,
// second or third base.
void comment_batter_up(GAME *game, const PLAY_EVENT &event);

// The name the introductions give the team's sub league: its own name, or
// the game league's abbreviation when it has none. A sub-league index that
// names no sub league of the game's league is set to 0, and logged with the
// team's name.
const char *introduction_sub_league_name(GAME *game, TEAM *team);
// "the " and the team's nickname, its name when it has none.
const char *team_with_nickname(const TEAM *team);
