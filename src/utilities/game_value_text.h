// game_value_text.h - the game's coded values (sides, positions, staff, scales,
// levels, splits, pitches, winds) as English words.
#pragma once

class VOND_STRING;

// Unless noted, each routine returns the next string of a ring of 3 of its
// own, holding the value's text or the routine's fallback.

VOND_STRING &get_bats_text(int side, bool long_form);     // 1 "Right"/"R", 2 left, 3 switch
VOND_STRING &get_throws_text(int side, bool long_form);
// The short form of both, "R", "L" or "S", and "-" for any other code,
// without the ring's copy: the game log writes one on every batter's line.
const char *get_side_letter(int side);
const VOND_STRING &get_hand_label(bool right_handed, bool pitcher);   // "RHP", "LHB", ...

VOND_STRING &get_position_name(int position, bool long_form, bool all_players);   // ring of 5
VOND_STRING &get_position_abbreviation(int game_position);   // 11 "PH", 12 "PR"
// Appends the abbreviation (or "-") to shared_url_buffer; false, and nothing
// appended, when it would not fit.
bool append_position_code(int game_position);
VOND_STRING &get_pitcher_role_text(int role, bool long_form);
VOND_STRING &get_position_player_text(bool capitalised, int position, bool plural);

VOND_STRING &get_coach_type_text(int type, bool long_form);
VOND_STRING &get_staff_position_text(int position, bool long_form);

VOND_STRING &get_scouting_preference_text(int value);
VOND_STRING &get_gm_reputation_text(int value);
VOND_STRING &get_difficulty_text(int value);
VOND_STRING &get_magnitude_text(int value);
VOND_STRING &get_loyalty_text(int value);
VOND_STRING &get_popularity_text(int value);
VOND_STRING &get_hitting_tendency_text(int value);
VOND_STRING &get_wind_direction_text(int direction, bool capitalised);
VOND_STRING &get_pitch_name(int pitch, bool capitalised);
VOND_STRING &get_league_level_name(int level, bool long_form);
VOND_STRING &get_report_stats_kind_text(int kind);

VOND_STRING &get_rating_level_text(int value);   // read as an unsigned byte
// The world's coach and scout rating scale (0: no ratings shown); the world
// installs the source, and without one ratings count as shown.
using RATING_SCALE_SOURCE = int (*)();
void set_coach_rating_scale_source(RATING_SCALE_SOURCE source);
RATING_SCALE_SOURCE coach_rating_scale_source();
VOND_STRING &get_experience_level_text(int value);
VOND_STRING &get_patience_text(int value);
VOND_STRING &get_spending_text(int value);
VOND_STRING &get_happiness_text(int value);
VOND_STRING &get_morale_text(int value);

VOND_STRING &get_velocity_range_text(int band);   // ring of 5: "92-94"
VOND_STRING &get_velocity_text(int band);         // "92-94 Mph"; band 0 a static "-"

VOND_STRING &get_split_name(int split);   // 1..74; "Overall" otherwise

// <option> elements for the report pages' choosers.
VOND_STRING &make_html_option_list(bool short_list, int selected);   // stats kinds
VOND_STRING &make_html_option_list2(bool long_list, int selected);   // splits

// Compact codes: 0 'K', 1 'P', 2..19 'S'..'d', anything else 'f'.
char get_code_letter(int code);
