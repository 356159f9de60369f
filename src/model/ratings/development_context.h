// development_context.h - what the weekly development routines of one
// player read: his team, organization and leagues, how good his coaching
// is, how fast he develops and until what age he grows. One program-wide
// record, set by compute_coaching_influence and valid until its next call.
#pragma once

#include <cstdint>

#include "model/people/player.h"

class COACH;
class LEAGUE;
class PERSON;
class TEAM;

constexpr int MAX_AGING_START_AGE = 43;

struct DEVELOPMENT_CONTEXT {
    PLAYER *player = nullptr;   // none when the person is a coach
    COACH *coach = nullptr;     // the coach, when one was given; nothing else is set then
    TEAM *team = nullptr;
    TEAM *organization = nullptr;
    LEAGUE *league = nullptr;
    LEAGUE *top_league = nullptr;
    bool high_school = false;
    bool in_season = false;
    int season_year = 0;
    int coaching = 0;            // C
    int fielding_coaching = 0;   // F
    int doctor_value = 0;        // M
    int stats_value = 0;         // S
    PLAYER::SEASON_STATS_SUM stats_sum;   // S unrounded, with what it was judged at
    bool develop_pitching = false;
    bool develop_batting = false;
    int growth_age_limit = 0;    // Y: get_growth_age_limit + 1
    int development_rate = 0;    // R, 1..15
    int aging_age = 0;           // A, at most 43
    int decline_rate = 0;        // D, 1..10; at least 4 when A is 41 or more
};

// The one context; routines read it between the call that sets it and the next.
DEVELOPMENT_CONTEXT &development_context();

// Sets the context for the person and returns the decline rate (0 for a
// coach or no person).
int compute_coaching_influence(PERSON *person);

// Read the context's player (and its coaching score).
int get_aging_start_age();
int get_decline_rate();
int get_growth_age_limit();
int get_development_rate();
bool is_speed_decline_age();
