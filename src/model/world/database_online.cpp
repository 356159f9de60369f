// database_online.cpp - what an online league tells the league server
// about itself: its file names and its teams with their divisions.
#include <strings.h>

#include <algorithm>
#include <string>

#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/file_utilities.h"

// Builds the file names and team lists an online league reports, and finds the division a team
// plays in. The upload name is preferred and the saved game's name stands in when it is empty; the
// archive name extends that result. Both team counts are sizes of the list get_online_teams
// builds, so they follow its filters.
bool DATABASE::get_league_file_name(VOND_STRING *name) const
{
    name->set("");
    if (!world)
        return false;
    std::string text = world->league_file_upload.league_file_name.c_str();
    if (text.empty())
        text = saved_game_name.c_str();
    // Rewrites the text in the string's own buffer, so the result must not be longer than the
    // input.
    make_valid_file_name(text.data(), false);
    name->set(text.c_str());
    return !text.empty();
}

// A file name of abc with version 12 gives abc.12.tar.gz. On failure the name is left empty.
bool DATABASE::get_league_archive_name(VOND_STRING *name, int32_t version) const
{
    if (!get_league_file_name(name))
        return false;
    name->append(".");
    name->append_int(version);
    name->append(".tar.gz");
    return true;
}

void DATABASE::get_online_teams(std::vector<TEAM *> *teams, bool only_open) const
{
    teams->clear();
    if (!world)
        return;
    for (int32_t l = 0; l < world->leagues.count(); ++l) {
        const LEAGUE *league = world->leagues.get(l);
        if (!league || league->parent_league_id != 0 || league->league_inactive)
            continue;
        // The parameter hides the member of the same name, hence this->teams.
        for (int32_t t = 0; t < this->teams.count(); ++t) {
            TEAM *team = this->teams.get(t);
            if (!team || team->league_id != league->league_id || team->deleted || team->allstar_team)
                continue;
            if (only_open && team->human_id != 0)
                continue;
            teams->push_back(team);
        }
    }
    // Case is ignored, and teams with equal names stay in league order, then slot order.
    std::stable_sort(teams->begin(), teams->end(), [](const TEAM *a, const TEAM *b) {
        return strcasecmp(a->name.c_str(), b->name.c_str()) < 0;
    });
}

int32_t DATABASE::count_online_teams() const
{
    std::vector<TEAM *> teams;
    get_online_teams(&teams, false);
    return int32_t(teams.size());
}

int32_t DATABASE::count_open_teams() const
{
    std::vector<TEAM *> teams;
    get_online_teams(&teams, true);
    return int32_t(teams.size());
}

// Searches the divisions for the team's id. The three outputs are written only when it returns
// true, so callers must check the result first.
bool DATABASE::find_team_division(int32_t team_id, DIVISION **division, SUB_LEAGUE **sub_league,
                                  LEAGUE **league) const
{
    const TEAM *team = team_id > 0 ? get_team(team_id) : nullptr;
    LEAGUE *its_league = team ? get_league(team->league_id) : nullptr;
    if (!its_league)
        return false;
    for (int32_t s = 0; s < its_league->sub_league_count(); ++s) {
        SUB_LEAGUE *sub = its_league->get_sub_league(s);
        for (int32_t d = 0; sub && d < sub->division_count(); ++d) {
            DIVISION *found = sub->get_division(d);
            if (found && found->has_team(team_id)) {
                *division = found;
                *sub_league = sub;
                *league = its_league;
                return true;
            }
        }
    }
    return false;
}
