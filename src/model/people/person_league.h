// person_league.h - what the person rules read of the loaded league: its
// world, a team's beard flag, the picture folders.
#pragma once

#include <cstdint>

class FOLDER;
class VOND_STRING;
class WORLD;

constexpr int16_t DEFAULT_NO_BEARD_SHARE = 70;

bool person_league_is_loaded();
// The loaded league's world; null until the league's database holds one.
const WORLD *get_person_world();
// Stored money in the world's currency, as the dump writes it: the amount
// times the world's financial coefficient (1 without a world), rounded half
// away from zero.
int32_t scale_money_to_world(int32_t amount);
// The share of the beard draw that gives no beard: the world's, else 70.
int16_t get_person_no_beard_share();
// True when the team exists and gives its players no beard; teams come
// with the league's database.
bool person_team_refuses_beards(int32_t team_id);
// The league's person-pictures or profile-pictures folder; null without one.
const FOLDER *get_person_pictures_folder();
const FOLDER *get_profile_pictures_folder();
// The name of a city of a nation in the world, with ", " and its state's
// name when asked and the state has one; false when the city is not found.
bool get_city_name_in_world(const WORLD *world, int32_t nation_id, int32_t city_id, bool with_state,
                            VOND_STRING *name);
