// sample_world.h - a small world holding one record of every kind the
// world record stores itself, with settings away from their defaults, for
// the tests of the world record and world.dat.
#pragma once

#include <memory>

#include "model/leagues/association.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/person_name.h"
#include "model/people/school.h"
#include "model/world/city.h"
#include "model/world/continent.h"
#include "model/world/nation.h"
#include "model/world/region.h"
#include "model/world/state.h"
#include "model/world/world.h"

namespace sample_world {

// The world takes ownership of the state. The returned pointer only refers to it, so that the
// caller can hand the same state to a city or a region later.
inline STATE *add_state(WORLD &world, int32_t id, const char *name, NATION *nation)
{
    auto state = std::make_unique<STATE>();
    state->id = id;
    state->name.set(name);
    // Comes after the name is set, so the name is already there when the abbreviation is derived.
    state->derive_abbreviation_if_empty();
    // Taken before the move, because the unique_ptr is null once the state has been handed over.
    STATE *added = state.get();
    world.add_state(std::move(state), nation);
    return added;
}

// The continent is looked up by id in the world, so the continents have to be added before the
// first nation.
inline NATION *add_nation(WORLD &world, int32_t id, const char *name, int32_t continent_id)
{
    auto nation = std::make_unique<NATION>();
    nation->id = id;
    nation->name.set(name);
    nation->short_name.set(name);
    nation->demonym.set("Korvenish");
    nation->derive_abbreviation_if_empty();
    nation->continent = world.get_continent(continent_id);
    // The two shares add up to 100.
    nation->set_language_share(8, 70);
    nation->set_language_share(7, 30);
    nation->set_baseball_quality(3);
    nation->add_pool_player(55);
    NATION *added = nation.get();
    world.add_nation(std::move(nation));
    return added;
}

// A world of every kind of record the world holds itself, with settings
// away from their defaults.
inline void fill_sample_world(WORLD &world)
{
    // The three dates differ from one another in day, month and year, so a reader that mixed two
    // of them up would show. current_date is also used further down for the league event.
    world.current_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2031), CALENDAR_DAY(9));
    world.reference_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2030), CALENDAR_DAY(1));
    world.world_date_a.set_date(CALENDAR_MONTH(2), CALENDAR_YEAR(2029), CALENDAR_DAY(28));
    world.start_year = 2029;
    world.pass_key.set("pass key 1");
    world.online_world_name.set("North Circuit");
    world.online_world_key.set("k-77");
    world.online_world_id = 314;
    world.online_league_file_name.set("north.zip");
    world.financial_coefficient = 2.5;
    world.player_pictures_for = 3;
    // Negative, so a reader that lost the sign would give a different number.
    world.facegen_color_mode = -2;
    world.facegen_background_mode = 2;
    // Above 2147483647, the largest signed 32-bit value, but within the unsigned range: read back
    // as signed it would turn negative.
    world.last_backup_time = 4000000000u;
    world.scouting_accuracy = 77;
    world.automator_options[9] = 0;
    world.automator_numbers[1] = 12;
    world.broadcast_target_path.set("/srv/broadcast");
    world.no_beard_share = 60;

    auto ethnicity = std::make_unique<PERSON_ETHNICITY>();
    ethnicity->ethnicity_id = 3;
    ethnicity->group_shares[2] = 400;
    world.add_ethnicity(std::move(ethnicity));
    // Has to run before add_nation, which looks up continent 3 for both nations.
    world.add_default_continents();
    for (int32_t i = 0; i < world.continents.count(); ++i)
        world.continents.get(i)->derive_abbreviation_if_empty();   // as every reader leaves them
    NATION *korvenland = add_nation(world, 12, "Korvenland", 3);
    NATION *aland = add_nation(world, 4, "Aland", 3);
    // The nations went in as 12 and then 4, so the sort has something to reorder. Both pointers
    // are still used after it.
    world.sort_nations_by_id();
    STATE *north = add_state(world, 31, "North", korvenland);
    add_state(world, 32, "Isles", aland);
    auto city = std::make_unique<CITY>();
    city->id = 901;
    city->name.set("Harbourton");
    city->derive_abbreviation_if_empty();
    city->population = 120000;
    // This and the longitude are exact in binary, so they compare equal after being stored as
    // float or double.
    city->latitude = 60.25;
    city->longitude = 24.5;
    city->altitude = 12;
    world.add_city(std::move(city), korvenland, north);
    auto region = std::make_unique<REGION>();
    region->id = 2;
    region->name.set("Northern Coast");
    region->derive_abbreviation_if_empty();
    // The region refers to a state of Korvenland and to the whole of Aland, so both of its lists
    // have an entry and neither follows from the other.
    region->states.push_back(north);
    region->nations.push_back(aland);
    world.add_region(std::move(region));

    auto school = std::make_unique<SCHOOL>();
    school->school_id = 1;
    school->name.set("Harbourton High");
    // Korvenland's id: the school names its nation by number, where the city above is given
    // pointers.
    school->nation_id = 12;
    world.add_school(std::move(school));
    auto league = std::make_unique<LEAGUE>();
    league->league_id = 1;
    league->name.set("Northern League");
    league->abbr.set("NL");
    league->season_year = 2031;
    // Every date set: a stored date without a day reads back as the 1st.
    for (CALENDAR_DATE *date : {&league->start_date, &league->preferred_start_date, &league->draft_date,
                                &league->rule_5_draft_date, &league->roster_expand_date,
                                &league->trade_deadline_date, &league->allstar_date})
        date->set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2031), CALENDAR_DAY(15));
    world.leagues.add(std::move(league));
    world.add_league_event(world.current_date, 12, 1, "Opening Day");
    auto game = std::make_unique<SCHEDULED_GAME>();
    game->league_id = 1;
    // Bare ids, as no team is added in this function.
    game->home_team = 3;
    game->away_team = 4;
    world.add_scheduled_game(std::move(game));
    auto association = std::make_unique<ASSOCIATION>();
    association->association_id = 1;
    association->name.set("Northern Association");
    // League 1 is the one added above; 2 is an id for which this function adds no league.
    association->member_leagues = {1, 2};
    // The 5th, where the league's own draft date is 15 June, so the two cannot be taken for each
    // other.
    association->draft_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2031), CALENDAR_DAY(5));
    association->rule_5_draft_date.set_date(CALENDAR_MONTH(12), CALENDAR_YEAR(2031), CALENDAR_DAY(8));
    world.associations.add(std::move(association));
}

}   // namespace sample_world
