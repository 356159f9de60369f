// emergency_players.h - the stand-in players a team was given for one game
// leave once it is over.
#pragma once

class TEAM;

// Every emergency player of the team's game roster leaves all of the team's
// lists, is deleted from the league and leaves the game roster. Installed
// for the engine's end of a game.
void remove_emergency_players(TEAM *team);
