// fatigue.h - how rested a player is today, as PLAYER::get_fatigue_state
// fills it for the game engine and the lineup builders.
#pragma once

#include <cstdint>

class LEAGUE;
class PLAYER;

constexpr int POSITION_PLAYER_PITCHES_AVAILABLE = 50;

// The condition codes lists show (PLAYER::update_condition_code).
enum CONDITION_CODE : int16_t {
    CONDITION_NORMAL = 0,
    CONDITION_HOT = 1,
    CONDITION_COLD = 2,
    CONDITION_TIRED = 3,        // rested below 80 %
    CONDITION_EXHAUSTED = 4,    // rested below 40 %
    CONDITION_INJURED = 5,
    CONDITION_DAY_TO_DAY = 6,
    CONDITION_BENCHED = 7,      // may not be used for some days
};

struct FATIGUE_STATE {
    int32_t pitches_available = 0;   // 50 for position players
    int32_t reserved = 0;
    double rested_percent = 0;
    int32_t capacity = 0;            // a fully rested pitcher's pitches; 0 for position players
    uint8_t tired = 0;               // should not be used today
};

// What a pitcher's state reads beyond his own bytes: his team's parent
// league's stamina strategy and the rest skill of his organization's doctor.
// get_fatigue_state looks them up on each ask; a game's set-up looks them up
// once for a team's pitchers and passes them down.
struct PITCHER_REST_RULES {
    double stamina_factor = 0.9;   // u
    int stamina_setting = -1;      // s: -2 "Very Low" .. 2 "Very High"
    int rotation_size = 5;         // the league's, STAFF_DEFAULT_ROTATION without one
    int recovery = 100;            // w: 100 unless the complete coaching system is on
    bool recovery_known = true;    // else looked up when a pitcher's state needs it
};

PITCHER_REST_RULES pitcher_rest_rules(int32_t team_id, int32_t organization_id);

// PLAYER::get_fatigue_state(state, false) of a pitcher, with the rules of his
// team_id and organization_id looked up by the caller.
FATIGUE_STATE *get_pitcher_fatigue_state(const PLAYER &pitcher, FATIGUE_STATE *state,
                                         const PITCHER_REST_RULES &rules);

// The rules of the last team and organization asked for, looked up again
// when a pitcher of another comes: for one pass over a game's rosters, never
// kept past it (a trade or a strategy change between games is read afresh).
struct PITCHER_REST_RULES_MEMO {
    int32_t team_id = 0;
    int32_t organization_id = 0;
    bool known = false;
    PITCHER_REST_RULES rules;

    const PITCHER_REST_RULES &of(int32_t team, int32_t organization)
    {
        if (!known || team != team_id || organization != organization_id) {
            rules = pitcher_rest_rules(team, organization);
            team_id = team;
            organization_id = organization;
            known = true;
        }
        return rules;
    }
};

// What grading pitchers as starters in one league asks of each alike: the
// good-pitch threshold before a pitcher's own command bonus and the
// league's level, measured on the main league. No main league leaves it
// unset, and every pitcher fit to start then grades 1.
struct STARTER_GRADING {
    const LEAGUE *main_league = nullptr;
    int threshold = 0;
    int level = 0;
};

// The grading PLAYER::get_starting_pitcher_grade(league_id, potential) uses;
// league_id 0 is no league (the main league grades).
STARTER_GRADING starter_grading_in(int32_t league_id, bool potential);

// PLAYER::get_starting_pitcher_grade with the league's grading taken by the
// caller: the same potential as it was taken for.
int starting_pitcher_grade(const PLAYER &pitcher, const STARTER_GRADING &grading, bool potential);

// What every starter grade reads of the main league: its average stuff,
// movement and control, and its stuff modifier (behind no average stuff).
struct STARTER_GRADE_FIGURES {
    int32_t stuff = 0;
    int32_t movement = 0;
    int32_t control = 0;
    double stuff_modifier = 0;
    bool operator==(const STARTER_GRADE_FIGURES &other) const = default;
};

STARTER_GRADE_FIGURES starter_grade_figures(const LEAGUE &main_league);

// Whether each starter grade of the pitcher, in every league, of his
// pitches and of his talent, is the same with the main league's figures at
// a as at b (his own ratings and the leagues as they are). Mostly the main
// league's averages move too little to change a threshold.
bool starter_grades_agree(const PLAYER &pitcher, const STARTER_GRADE_FIGURES &a, const STARTER_GRADE_FIGURES &b);

// The grading of one league taken once, for one pass over a game's rosters
// and never kept past it: the leagues' averages move between games.
struct STARTER_GRADING_MEMO {
    int32_t league_id = 0;
    bool known = false;
    STARTER_GRADING grading;

    const STARTER_GRADING &of(int32_t league)
    {
        if (!known || league != league_id) {
            grading = starter_grading_in(league, false);
            league_id = league;
            known = true;
        }
        return grading;
    }
};
