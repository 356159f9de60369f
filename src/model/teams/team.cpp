// team.cpp - the team's construction and its name texts.
#include "model/teams/team.h"

TEAM::TEAM(const char *team_name, const char *team_nickname, const char *abbreviation)
{
    name.set(team_name);
    nickname.set(team_nickname);
    abbr.set(abbreviation);
}

VOND_STRING TEAM::get_name_copy(bool with_nickname) const
{
    VOND_STRING copy;
    copy.set(name.c_str());
    if (with_nickname && !nickname.is_empty()) {
        copy.append(" ");
        copy.append(nickname);
    }
    return copy;
}
