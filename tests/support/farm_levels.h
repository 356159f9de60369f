// farm_levels.h - a minor league below a season league, one affiliate of
// each top team in it, filled as a new league fills its teams: the front
// office's tests and bench build organisations this way.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

#include "ai/organization/affiliates.h"
#include "model/leagues/league.h"
#include "model/teams/team.h"
#include "support/season_league.h"

inline void add_farm_level(SEASON_LEAGUE &league, uint8_t level)
{
    WORLD &world = league.world();
    const LEAGUE &major = league.league();
    auto minor = std::make_unique<LEAGUE>();
    minor->league_id = world.leagues.count() + 1;
    minor->world = &world;
    minor->parent_league_id = SEASON_LEAGUE::LEAGUE_ID;
    minor->league_level = level;
    minor->season_year = major.season_year;
    minor->league_state = LEAGUE_STATE_REGULAR_SEASON;
    minor->nation_id = major.nation_id;
    minor->name.set("Farm League");
    minor->abbr.set("FL");
    auto sub_league = std::make_unique<SUB_LEAGUE>();
    sub_league->divisions.add(std::make_unique<DIVISION>());
    DIVISION *division = sub_league->divisions.get(0);
    minor->sub_leagues.add(std::move(sub_league));
    LEAGUE *kept = minor.get();
    world.leagues.add(std::move(minor));
    for (int32_t top_id : league.team_ids) {
        auto team = std::make_unique<TEAM>("Farm", "FRM", "Club");
        team->league_id = kept->league_id;
        team->nation_id = major.nation_id;
        team->level = level;
        TEAM *farm = team.get();
        league.database.add_team(std::move(team));
        division->add_team_id(farm->team_id);
        add_affiliate(league.database.get_team(top_id), farm->team_id, true);
        farm->fill_roster();
    }
}

// The contracts and 40-man rosters a new league starts its organisations
// with: each top team's active players on its 40-man roster, every
// affiliate player on a minor-league contract.
inline void sign_farm_players_to_minor_contracts(SEASON_LEAGUE &league)
{
    for (int32_t top_id : league.team_ids) {
        TEAM *top = league.database.get_team(top_id);
        std::copy(std::begin(top->active_roster), std::end(top->active_roster), std::begin(top->roster_40_man));
        for (int32_t affiliate_id : top->affiliate_team_ids) {
            const TEAM *affiliate = affiliate_id ? league.database.get_team(affiliate_id) : nullptr;
            if (!affiliate)
                continue;
            for (int32_t id : affiliate->roster)
                if (PLAYER *player = id ? league.database.get_player(id) : nullptr) {
                    player->contract.clear();
                    player->contract.is_major = 0;
                }
        }
    }
}
