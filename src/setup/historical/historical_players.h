// historical_players.h - what a historical league takes from the real
// seasons each offseason and draft day: the coming year's players, the
// seasons real players missed, and the free agents' compensation types.
#pragma once

class LEAGUE;
class PLAYER;

// The coming year's players through the history import; when that fails,
// retired players with a real line of that year come back to that team.
void import_historical_players(LEAGUE *league);
// Free agents of the league (or of a league below it) lose their
// compensation type on draft day.
void clear_free_agent_compensation_types(LEAGUE *league);
// Players whose real career skips the coming season sit it out injured.
void apply_missed_seasons(LEAGUE *league);

// The team of his first batting line of the year, else of his first
// pitching line; 0 when he has neither.
int get_team_in_year(const PLAYER &player, int year);

// The coming year's draft pool from the historical database when the
// league imports its rookies, else a pool of created amateurs up to the
// league's pool rounds per team.
void import_historical_draft_pool(LEAGUE *league);
