// preset_construction.cpp - the steps every league preset shares.
#include <memory>

#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "setup/presets/league_presets.h"

void build_preset_structure(DATABASE *database, LEAGUE *league, const PRESET_SUB_LEAGUE *sub_leagues,
                            int sub_league_count)
{
    WORLD &world = *database->world;
    for (int s = 0; s < sub_league_count; ++s) {
        const PRESET_SUB_LEAGUE &preset = sub_leagues[s];
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        sub_league->sub_league_id = s;
        sub_league->name.set(preset.name);
        sub_league->abbr.set(preset.abbr);
        sub_league->designated_hitter = preset.designated_hitter;
        for (int d = 0; d < preset.division_count; ++d) {
            const PRESET_DIVISION &division_preset = preset.divisions[d];
            auto division = std::make_unique<DIVISION>();
            division->division_id = d + 1;
            division->name.set(division_preset.name);
            for (int t = 0; t < division_preset.team_count; ++t) {
                const PRESET_TEAM &team_preset = division_preset.teams[t];
                auto team = std::make_unique<TEAM>(team_preset.name, team_preset.abbr, team_preset.nickname);
                team->league_id = league->league_id;
                team->sub_league_id = s;
                TEAM *team_made = team.get();
                database->add_team(std::move(team));
                division->add_team_id(team_made->team_id);
                team_made->nation_id =
                    team_preset.nation ? world.get_nation_id_by_name(team_preset.nation) : league->nation_id;
                const char *city = team_preset.city ? team_preset.city : team_preset.name;
                NATION *nation = world.get_nation(team_made->nation_id);
                team_made->city_id = (nation && city && *city) ? nation->get_city_id_by_name(city) : 0;
                team_made->level = league->league_level;
            }
            sub_league->divisions.add(std::move(division));
        }
        league->sub_leagues.add(std::move(sub_league));
    }
}

int16_t get_preset_start_year(const DATABASE &database)
{
    auto year = static_cast<int16_t>(database.world->start_year);
    return year < 0 ? int16_t{0} : year;
}

uint16_t get_preset_play_off_mode(const LEAGUE &league)
{
    const SUB_LEAGUE *first = league.get_sub_league(0);
    int32_t divisions = first ? first->division_count() : 0;
    if ((divisions % 2 == 1 && divisions >= 3) || (league.sub_league_count() == 1 && divisions == 1))
        return 1;
    return 0;
}
