// team_colors.h - colours that fit a team's nickname: the background from
// the colour words it holds, a text colour that goes with it, and the cap
// and jersey colours.
#pragma once

#include <cstdint>

class DATABASE;
class TEAM;

constexpr int TEAM_COLOUR_STYLE_COUNT = 19;

// The skin's team colour style of index 0 (TEAM_COLOR_BLACK) to 18
// (TEAM_COLOR_SILVER_1); null for any other index.
const char *get_team_colour_style_name(int index);
// The colour of that style; the skin's title background for any other index.
uint32_t get_team_colour(int index);

// A team still without colours gets a background from its nickname and a
// text colour; every team gets a logo when it has none, new uniform colours
// and a jersey style, and its uniform pictures drawn again.
void set_team_colors_from_nickname(TEAM *team, DATABASE *database);

// A text colour drawn from the list that goes with the background.
uint32_t pick_team_text_color(uint32_t background);

// A jersey style and the five cap and jersey colours from the team's
// background and text colours; its cached logo is dropped.
void randomize_uniform_colors(TEAM *team);
