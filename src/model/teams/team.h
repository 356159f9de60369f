// team.h - TEAM, one club of the league: so far the fields the league
// database's tables and the person rules read; its stored form, rosters and
// operations come with the team record.
#pragma once

#include <cstdint>
#include <memory>

#include "model/people/involvement_cache.h"
#include "platform/vond_string.h"

class TEAM {
public:
    TEAM() = default;
    TEAM(const char *name, const char *nickname, const char *abbreviation);
    virtual ~TEAM() = default;
    TEAM(const TEAM &) = delete;
    TEAM &operator=(const TEAM &) = delete;

    // Forgets the cached logo picture; the logo comes with the team record.
    void free_logo_picture() {}
    // Name, then one blank and the nickname when asked and it has one.
    VOND_STRING get_name_copy(bool with_nickname) const;
    // The abbreviation the team had in that year, else the current one; the
    // names of past years come with the team's history.
    const VOND_STRING &get_abbr_in_year(int32_t) const { return abbr; }

    int32_t team_id = 0;          // slot + 1, given by the team table
    uint8_t deleted = 0;
    VOND_STRING name;
    VOND_STRING nickname;
    VOND_STRING abbr;
    VOND_STRING historical_team_id;
    VOND_STRING historical_franchise_id;
    int32_t league_id = 0;
    int32_t parent_team_id = 0;   // 0: a top team, its own organisation
    int32_t human_id = 0;         // the human manager running it, 0 for none
    int32_t park_id = 0;
    int32_t nation_id = 0;
    int32_t city_id = 0;
    uint8_t beards_allowed = 1;
    int16_t jersey_style = 0;
    uint8_t logo_needed = 0;      // the next logo pass draws its logo
    uint8_t level = 0;            // its league's level, set after loading

    // ---- Statistics queries: the players who played for the team, built
    // before the report set is written; not stored, null when none.
    std::unique_ptr<PLAYER_INVOLVEMENT_CACHE> player_involvement_cache;
    // ---- end of the statistics queries' block
};
