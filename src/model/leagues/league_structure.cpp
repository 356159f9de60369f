// league_structure.cpp - divisions' team lists and the copies a season
// archive keeps of the structure.
#include "model/leagues/league_structure.h"

std::unique_ptr<DIVISION> DIVISION::copy() const
{
    auto copied = std::make_unique<DIVISION>();
    copied->division_id = division_id;
    copied->name.assign(name);
    copied->gender = gender;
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
    for (int32_t i = 0; i < division_count(); ++i)
        copied->divisions.add(get_division(i)->copy());
    return copied;
}
