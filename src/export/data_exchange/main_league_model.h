// main_league_model.h - the world's first league as a model package for
// use outside the game: the players its organizations use and the free
// agents of its last season in players.csv, a park file per team and the
// historical statistics files of exactly those players.
#pragma once

#include <vector>

class DATABASE;
class PLAYER;

// The players of the package in file order: per team of the first league
// its 40-man roster, its 60-day disabled list, then organization players by
// talent while the team has fewer than 55 and by overall value while fewer
// than 60; then the free agents with a 2011 batting line in that league.
std::vector<PLAYER *> list_main_league_model_players(DATABASE &database);

// Writes the package into the league's import_export folder, replacing the
// files of a full export; an error box when the folder cannot be had, and
// nothing more when players.csv cannot be made.
void export_main_league_model();
