// league_structure.cpp - divisions' team lists and the copies a season
// archive keeps of the structure.
#include "model/leagues/league_structure.h"

#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/ptr_array.h"

std::unique_ptr<DIVISION> DIVISION::copy() const
{
    auto copied = std::make_unique<DIVISION>();
    copied->division_id = division_id;
    copied->name.assign(name);
    copied->gender = gender;
    // Ids are read by value and re-added in index order, so a team keeps its position and later
    // edits to either division leave the other alone.
    for (int32_t i = 0; i < team_count(); ++i)
        copied->add_team_id(get_team_id(i));
    return copied;
}

bool DIVISION::add_team_id(int32_t team_id)
{
    return team_ids.add(std::make_unique<int32_t>(team_id));
}

int32_t DIVISION::get_team_id(int32_t index) const
{
    // An id of 0 therefore means an index out of range, a null cell or a stored 0; callers that
    // look up teams treat it as no team.
    const int32_t *cell = team_ids.get(index);
    return cell ? *cell : 0;
}

bool DIVISION::has_team(int32_t team_id) const
{
    for (int32_t i = 0; i < team_count(); ++i)
        if (get_team_id(i) == team_id)
            return true;
    return false;
}

std::unique_ptr<SUB_LEAGUE> SUB_LEAGUE::copy() const
{
    auto copied = std::make_unique<SUB_LEAGUE>();
    copied->sub_league_id = sub_league_id;
    copied->name.assign(name);
    copied->abbr.assign(abbr);
    copied->gender = gender;
    copied->designated_hitter = designated_hitter;
    // Copying in index order keeps division indexes valid in the copy: division 2 here is division
    // 2 there.
    for (int32_t i = 0; i < division_count(); ++i)
        copied->divisions.add(get_division(i)->copy());
    return copied;
}

void list_division_teams(const DIVISION &division, const DATABASE *database, PTRARRAY *list)
{
    // Without a database no id can be resolved, so the list stays as the caller passed it.
    if (!database)
        return;
    for (int32_t i = 0; i < division.team_count(); ++i) {
        const int32_t id = division.get_team_id(i);
        // Ids of 0 or below skip the lookup, and an id the database does not know adds nothing, so
        // the list can end up shorter than team_count().
        if (TEAM *team = id > 0 ? database->get_team(id) : nullptr)
            list->add(team);
    }
}

void list_sub_league_teams(const SUB_LEAGUE &sub_league, const DATABASE *database, PTRARRAY *list)
{
    for (int32_t d = 0; d < sub_league.division_count(); ++d)
        list_division_teams(*sub_league.get_division(d), database, list);
}
