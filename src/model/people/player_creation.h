// player_creation.h - making a new random player.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class CITY;
class DATABASE;
class LEAGUE;
class NATION;
class PERSON;
class PLAYER;

// One new random player (ratings, body, age, service time, names), owned
// by the caller, who adds him to the database. position_request: 0 any, 1
// a pitcher of a random role, 2..10 that position, 11..13 a pitcher of that
// role. kind: CREATED_PROSPECT .. CREATED_YOUTH. The league (or, without
// one, the nation) gives his rating context; with neither, neutral.
std::unique_ptr<PLAYER> create_player(uint8_t position_request, DATABASE *database, uint8_t kind,
                                      const LEAGUE *league, const NATION *nation, bool solid_talent,
                                      bool temporary, bool with_school_history, bool force_high_tier);

// The person's nation (by the league's region, the fixed table of
// baseball countries or the league's share of foreigners; without a league,
// the nation given), languages, names, ethnicity and birth city. Nothing
// without a database or a person, or for nation id 0.
void choose_player_nationality(DATABASE *database, PERSON *person, int32_t nation_id, LEAGUE *league);

// Languages drawn from the nation's list by their shares; the second on
// 1 in 50 another draw, else the first. Both 0 without a list.
void choose_languages(const NATION *nation, int32_t *first, int32_t *second);

// A city of the list drawn in proportion to population; null when the list
// has no population.
CITY *draw_city_by_population(const std::vector<CITY *> &cities);

// The same draw from a nation's cities. While a CITY_DRAWS_HELD is held it
// reads the list's running population sums, summed at the nation's first
// draw, in place of two walks of the list: for the passes that make many
// people at once (a new league's rosters), in which no city is added,
// removed, reordered or given another population.
CITY *draw_nation_city_by_population(const NATION &nation);

class CITY_DRAWS_HELD {
public:
    CITY_DRAWS_HELD();
    ~CITY_DRAWS_HELD();
    CITY_DRAWS_HELD(const CITY_DRAWS_HELD &) = delete;
    CITY_DRAWS_HELD &operator=(const CITY_DRAWS_HELD &) = delete;
};
