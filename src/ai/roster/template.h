// template.h - the roster template: how many players of each kind a roster
// of a given size holds (two catchers, one player at each other field
// position, a designated hitter where the sub league uses one, a rotation,
// a bullpen and an infield and an outfield bench). The selection passes
// (selection.h) fill it slot by slot.
#pragma once

#include <cstdint>

class TEAM;

// The slots of a template; a player's roster_slot is one of 1..11.
enum ROSTER_TEMPLATE_SLOT : int {
    SLOT_PITCHER = 1,   // a player's slot only: every pitcher before the passes
    SLOT_CATCHER = 2,
    SLOT_FIRST_BASE = 3,
    SLOT_SECOND_BASE = 4,
    SLOT_THIRD_BASE = 5,
    SLOT_SHORTSTOP = 6,
    SLOT_LEFT_FIELD = 7,
    SLOT_CENTER_FIELD = 8,
    SLOT_RIGHT_FIELD = 9,
    SLOT_DESIGNATED_HITTER = 10,
    SLOT_STARTER = 11,
    SLOT_RELIEVER = 12,
    SLOT_INFIELD_BENCH = 13,    // catchers and infielders, slots 2..6
    SLOT_OUTFIELD_BENCH = 14,   // slots 7..9
};
constexpr int ROSTER_TEMPLATE_SLOTS = 15;   // 0 and 1 stay empty
constexpr int DEFAULT_ROSTER_SIZE = 25;

// What the template arithmetic reads.
struct ROSTER_TEMPLATE_SETTINGS {
    int roster_size = DEFAULT_ROSTER_SIZE;
    bool designated_hitter = false;
    int rotation_size = 5;
    // The top league's strategic tendencies, -2 (very rarely, very low)
    // to 2 (very often, very high).
    int relievers_use = 0;
    int pitcher_stamina = 0;
    // The projected roster counts' reading: a roster keeps one place more
    // off the bullpen unless relievers are used very often.
    bool counts_variant = false;
};

// Need and filled counters by slot; the passes raise filled.
struct ROSTER_TEMPLATE {
    int roster_size = 0;
    int16_t need[ROSTER_TEMPLATE_SLOTS] = {};
    int16_t filled[ROSTER_TEMPLATE_SLOTS] = {};
};

// The template of the settings, every filled counter 0. The places held
// off the bullpen (extra) grow when relievers are used less often than
// "Often" (and, then, with a pitcher stamina of "Normal" or more), on a
// roster below 24 and again below 17 players, and with a one-man rotation;
// they go to the benches, which stay empty on a roster of 22 places or
// fewer counting them, where the bullpen shrinks instead.
ROSTER_TEMPLATE make_roster_template(const ROSTER_TEMPLATE_SETTINGS &settings);

// The roster size for the team's signing templates: its top league's active
// roster limit (25 when that is 0); in a minor league the league's own
// limit when it has one, at most 25.
int template_roster_size(const TEAM &team);

// The team's settings for a roster of that size: the designated hitter of
// its league and sub league, the rotation size and tendencies of its top
// league (the defaults without one).
ROSTER_TEMPLATE_SETTINGS template_settings(const TEAM &team, int roster_size);
