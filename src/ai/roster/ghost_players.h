// ghost_players.h - the stand-in players a short minor-league roster was
// lent for one game leave when the game ends.
#pragma once

class TEAM;

// Every ghost of the team's game roster leaves all of the team's lists and the
// game roster and is deleted.
void remove_ghost_players(TEAM *team);
