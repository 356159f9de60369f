// coach_creation.h - new staff members: a random coach of a kind, made up
// or from a former player, and the successor of a team owner who leaves.
#pragma once

#include <cstdint>
#include <memory>

class COACH;
class DATABASE;
class LEAGUE;
class PERSON;
class PLAYER;

// A new coach of the kind (COACH_POSITION; 0 a random one, a scouting
// director made a scout), owned by the caller, who adds him to the
// database. from_former_player takes one of the players who retired this
// year, when there is one; template_player (or null) is the player who
// becomes the coach. junior: the manager of an affiliate or a pool refill,
// born 36..45 years back. The league gives the nation of a made-up person.
std::unique_ptr<COACH> create_coach(DATABASE *database, uint8_t kind, const LEAGUE *league, bool from_former_player,
                                    bool junior, PLAYER *template_player);

// The successor of the leaving owner: his son, carrying his name with
// " Jr.", or a relative with his last name.
std::unique_ptr<COACH> convert_person_to_coach(const PERSON &person);

// The strategy tendencies of a new coach, -1..1 or on one in eight -2..2.
void draw_coach_tendencies(COACH *coach);
