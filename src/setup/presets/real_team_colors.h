// real_team_colors.h - the built-in colours of 217 real North American clubs,
// keyed by full name (place, a blank, nickname), exact and case-sensitive.
#pragma once

class TEAM;

struct REAL_TEAM_COLORS {
    const char *key;
    const char *colors;   // text, background, third, cap main, cap visor,
                          // jersey main, jersey secondary, pin stripes
};

const REAL_TEAM_COLORS *get_real_team_colors_table(int *count);
// The colour text of the first key equal to the name; null when none is.
const char *find_real_team_colors(const char *full_name);
// All eight colours of the team's club, opaque; a team whose full name is no
// key keeps every colour.
void set_real_team_colors(TEAM *team);
