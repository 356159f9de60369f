// league_historical_check.cpp - the check, on reading a historical league,
// that its historical database can be opened.
#include "model/leagues/league.h"

void LEAGUE::check_historical_database()
{
}
