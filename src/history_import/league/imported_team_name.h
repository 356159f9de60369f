// imported_team_name.h - a historical team name as the imports split it
// into city and nickname.
#pragma once

#include <string>

#include "setup/historical/team_changes.h"

// As split_historical_team_name, except that a name of one word gives no
// city and no nickname: the word never becomes a nickname of its own. The
// offseason team changes keep the word as the nickname, so a renamed team
// there never loses its name.
inline void split_imported_team_name(const std::string &name, std::string *city, std::string *nickname)
{
    city->clear();
    nickname->clear();
    if (name.find(' ') != std::string::npos)
        split_historical_team_name(name.c_str(), city, nickname);
}
