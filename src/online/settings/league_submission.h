// league_submission.h - making a league an official league of the online
// league service: what must be filled in first, the typed confirmation,
// and the three requests that register it.
#pragma once

#include <string>

class ONLINE_LEAGUE_INTERFACE;
class WORLD;

// The first missing piece in the order the settings dialog shows them
// (login, upload, download, report fields, then the league's identity);
// empty when nothing is missing.
std::string find_league_submission_problem(const WORLD &world, const ONLINE_LEAGUE_INTERFACE *service);
// "submit" in any case.
bool is_submission_confirmed(const char *typed);
// Registers the league, then sends its data and its logo: "League
// submitted!" when all three succeeded, else "Failure! Error " with the
// failed reply's code and text.
std::string submit_league_to_service(ONLINE_LEAGUE_INTERFACE *service);
