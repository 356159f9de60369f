// creation_state.h - what the generators of a new player share while he is
// made: the program-wide creation state, and the creation context handed to
// each generator as a plain value.
#pragma once

#include <array>
#include <cstdint>

#include "model/ratings/rating_sets.h"
#include "utilities/game_random.h"   // one_in

class LEAGUE;
class PLAYER;

// One record for the player being made, set at the start of one creation
// call and read by the generators it calls; valid only during that call, so
// creation is not reentrant.
struct CREATION_STATE {
    // Talent tiers, drawn by the batting generator and, for pitchers and
    // two-way players, again by the pitching generator.
    bool creation_tier_superstar = false;
    bool creation_tier_star = false;
    bool creation_tier_speed = false;
    bool creation_tier_solid = false;
    bool creation_tier_elite_pitcher = false;
    bool creation_gets_nickname = false;
    // A two-way player: a pitcher fielding a second position, or a fielder
    // with a pitcher's role as his second position.
    bool creation_two_way = false;
    uint8_t creation_second_position = 0;
    bool force_high_tier = false;    // tiers drawn from the top of the scale only
    bool creation_versatile = false; // a defender with experience at more positions
    // The batting tier was drawn ahead of the batting ratings, so the steps
    // before them (speed) read this player's tier, not the last one's.
    bool batting_tier_drawn = false;
};

extern CREATION_STATE creation_state;

// The creation modifiers in the order the league stores them.
enum CREATION_MODIFIER : int {
    MODIFIER_CONTACT = 0,
    MODIFIER_GAP,
    MODIFIER_POWER,
    MODIFIER_EYE,
    MODIFIER_STRIKEOUTS,
    MODIFIER_STUFF,
    MODIFIER_MOVEMENT,
    MODIFIER_CONTROL,
    MODIFIER_SPEED,
    MODIFIER_FIELDING,
    MODIFIER_STAMINA,
    CREATION_MODIFIER_COUNT,
};

// The ml-equivalency factors of a level in the league's field order.
enum EQUIVALENCY : int {
    EQUIVALENCY_AVG = 0,
    EQUIVALENCY_HR,
    EQUIVALENCY_EB,
    EQUIVALENCY_BB,
    EQUIVALENCY_K,
    EQUIVALENCY_HP,
    EQUIVALENCY_COUNT,
};

using CREATION_MODIFIERS = std::array<double, CREATION_MODIFIER_COUNT>;
using EQUIVALENCIES = std::array<double, EQUIVALENCY_COUNT>;

// A rating of 255 is no target; the batting hp and the pitching balk, hp
// and wild-pitch targets always stay 255.
constexpr int NO_TARGET = 255;

struct CREATION_TARGETS {
    BATTING_RATING_SET batting{NO_TARGET, NO_TARGET, NO_TARGET, NO_TARGET, NO_TARGET, NO_TARGET, NO_TARGET};
    PITCHING_RATING_SET pitching{NO_TARGET, NO_TARGET, NO_TARGET, NO_TARGET, NO_TARGET, NO_TARGET};
};

// What the new player is measured against; neutral (modifiers and
// equivalencies 1.0, no targets) until the creation fills it in.
struct CREATION_CONTEXT {
    CREATION_TARGETS targets;
    CREATION_MODIFIERS modifiers = filled(1.0);
    EQUIVALENCIES level_equivalencies = filled_equivalencies(1.0);
    EQUIVALENCIES reference_equivalencies = filled_equivalencies(1.0);
    int32_t nation_id = 0;                    // the nation for nationality, 0 none
    const LEAGUE *reference_league = nullptr;

    static constexpr CREATION_MODIFIERS filled(double value)
    {
        CREATION_MODIFIERS modifiers{};
        modifiers.fill(value);
        return modifiers;
    }
    static constexpr EQUIVALENCIES filled_equivalencies(double value)
    {
        EQUIVALENCIES factors{};
        factors.fill(value);
        return factors;
    }
};

// The kinds of new player, which choose the age profile and context.
enum CREATION_KIND : uint8_t {
    CREATED_PROSPECT = 0,   // an amateur draft prospect
    CREATED_ADULT = 1,
    CREATED_PRO = 2,
    CREATED_YOUTH = 3,
};

// The step, or one more or one less, each a quarter of the time.
int jitter(int step);

// The league's player-creation modifiers, in the modifier order.
void league_modifiers(const LEAGUE &league, CREATION_MODIFIERS *modifiers);

// The position the generators make a player for: the second position of a
// two-way player, else his own.
int get_creation_position(const PLAYER &player);
