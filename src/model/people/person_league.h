// person_league.h - what the person rules read of the loaded league: its
// world settings, a team's beard flag, the picture folders, a birth city.
// Each answers as for no loaded league until the league's database
// provides these.
#pragma once

#include <cstdint>

class CALENDAR_DATE;
class FOLDER;
class VOND_STRING;

constexpr int16_t DEFAULT_NO_BEARD_SHARE = 70;

bool person_league_is_loaded();
// The world's date; false without a world.
bool get_person_world_date(CALENDAR_DATE *today);
// The share of the beard draw that gives no beard.
int16_t get_person_no_beard_share();
bool person_world_allows_beards();
// True when the team exists and gives its players no beard.
bool person_team_refuses_beards(int32_t team_id);
// The league's person-pictures or profile-pictures folder; null without one.
const FOLDER *get_person_pictures_folder();
const FOLDER *get_profile_pictures_folder();
// The birth city's name, with ", " and its state's name when asked and it
// has one; false when the city is not found.
bool get_person_birth_city_name(int32_t nation_id, int32_t city_id, bool with_state, VOND_STRING *name);
