// commissioner_teams.h - the organisations the commissioner panel and the
// Automator walk, and when a team's export file counts as current.
#pragma once

#include <vector>

class DATABASE;
class TEAM;
class WORLD;

// Every top league's teams, not deleted, neither all-star teams nor
// affiliates, by name (ties by id) within each league.
std::vector<TEAM *> commissioner_organizations(const DATABASE &database);
// Its last-export date is set and falls on or after the world's date.
bool is_team_file_current(const TEAM &team, const WORLD &world);
