// hit_zones.h - the 87 hit zones of a batted ball and what follows from a
// zone alone: its code, direction, depth class, infield column and row,
// its mirror, foul territory and the zone a ground ball is pushed to.
#pragma once

#include <cstdint>

// Hit zones by number; the numbering is the alphabetical order of the codes.
constexpr int32_t HIT_ZONE_COUNT = 87;
constexpr int32_t LAST_INFIELD_ZONE = 43;
constexpr int32_t LAST_OUTFIELD_ZONE = 77;
constexpr int32_t HOME_PLATE_ZONE = 78;
constexpr int32_t FIRST_WALL_ZONE = 79;   // "W LL" .. 85 "W RL"
constexpr int32_t CATCHER_FOUL_POP_ZONE = 86;

enum BATTED_BALL_TYPE : int32_t {
    BB_GROUNDBALL = 0,
    BB_LINE_DRIVE = 1,
    BB_FLYBALL = 2,
    BB_POPUP = 3,
};

enum BALL_DEPTH : int32_t {
    BD_INFIELD = 0,
    BD_SHALLOW = 1,
    BD_MEDIUM = 2,
    BD_DEEP = 3,
    BD_EXTRA_DEEP = 4,
};

// "13" .. "2F"; "UNKNOWN" for any other value.
const char *hit_zone_code(int32_t zone);
// The zone of a code; -1 for an unknown one.
int32_t hit_zone_of_code(const char *code);

int32_t hit_zone_direction(int32_t zone);   // 0 left-field line .. 6 right-field line
// The depth of a zone; the deep zones that may be extra deep answer deep
// and set *may_be_extra_deep.
int32_t hit_zone_depth(int32_t zone, bool *may_be_extra_deep);
// Infield columns 1..9 (third-base line to first-base line) and rows 0..4;
// outfield and other zones give column 0, row 2.
void hit_zone_column_and_row(int32_t zone, int32_t *column, int32_t *row);
int32_t mirror_hit_zone(int32_t zone);
bool is_foul_hit_zone(int32_t zone);
// The deeper zone a ground-ball single goes to when it gets through; the
// zone itself when it has none.
int32_t zone_through_infield(int32_t zone);
// The zone lies on the opposite field of a batter of that side.
bool is_opposite_field_zone(int32_t zone, bool bats_left);
bool is_pull_side_zone(int32_t zone, bool bats_left);
