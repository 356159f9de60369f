// world_completion.cpp - ballparks, owners and the new-game database.
#include "setup/world/world_completion.h"

#include <memory>

#include "model/leagues/league.h"
#include "model/links/setup.h"
#include "model/links/teams.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "model/world/world_geo_xml.h"
#include "platform/folder.h"
#include "setup/setup_area.h"
#include "utilities/game_random.h"

namespace {

// Fills the gaps in a world whose teams already stand, and builds the empty database that a new
// game starts from. The ballpark and owner passes walk the team list and skip deleted and all-star
// teams. They fill only an id that is still 0, so parks and owners already set stay as they are.
// The new-game builder works on a database it owns alone and hands it to the set-up's slot as its
// last step.
constexpr int PARK_WEATHER_MONTH = 7;   // the eighth month tells a park without weather

// 2 to 4 on two in three, else 1 to 5 or 3 on a coin flip.

bool completion_league_folder_exists(const char *folder_name)
{
    // The probe exists only to resolve the folder name, and it is gone with the folder handle on
    // return.
    DATABASE probe(folder_name);
    FOLDER folder;
    return probe.open_league_folder(&folder);
}

}   // namespace

int draw_park_rating()
{
    // Two draws in three land on 2, 3 or 4 evenly. The rest split between an even 1 to 5 and a
    // flat 3, so 1 and 5 each come up about once in 30.
    if (get_random_number(3) != 1)
        return 1 + get_random_number(3);
    return coin_flip() ? get_random_number(5) : 3;
}

void create_missing_ballparks(DATABASE *database)
{
    if (!database)
        return;
    int size = 0;
    for (int32_t i = 0; i < database->teams.count(); ++i) {
        TEAM *team = database->teams.get(i);
        if (!team || team->deleted || team->allstar_team || team->park_id != 0)
            continue;
        int hitting = draw_park_rating();
        int wall = draw_park_rating();
        // Half the time size mirrors hitting around 3: hitting 2 gives size 4, hitting 5 gives
        // size 1.
        if (coin_flip())
            size = 6 - hitting;
        else if (coin_flip())
            size = 1 + get_random_number(3);
        int capacity = coin_flip() ? 1 + get_random_number(3) : get_random_number(5);
        auto park = std::make_unique<PARK>();
        park->create_random_park(team->team_id, capacity, hitting, size, wall, true, database);
        // The plain pointer is taken before the move because the park's id is read after the
        // database has taken ownership.
        PARK *made = park.get();
        database->add_park(std::move(park));
        team->park_id = made->park_id;
    }
    // This second pass covers the older parks too, not just those made above. A temperature of 0
    // in the tested month counts as no weather.
    for (int32_t i = 0; i < database->parks.count(); ++i)
        if (PARK *park = database->parks.get(i); park && park->temperature[PARK_WEATHER_MONTH] == 0)
            park->set_weather_from_city(database);
}

void create_team_owners(DATABASE *database)
{
    if (!database)
        return;
    for (int32_t i = 0; i < database->teams.count(); ++i) {
        TEAM *team = database->teams.get(i);
        if (!team || team->deleted || team->allstar_team || team->parent_team_id != 0)
            continue;
        // A team whose league can't be found still gets an owner; only a league found with a
        // nonzero fed_league_id rules it out.
        const LEAGUE *league = database->get_league(team->league_id);
        if (league && league->fed_league_id != 0)
            continue;
        if (team->owner == 0)
            team_upkeep_link.replace_owner(team);
    }
}

void make_free_new_game_name(DATABASE *database)
{
    VOND_STRING name("New Game");
    // The plain name is tried first, so the numbers start at 2. If "New Game" and "New Game 2"
    // both have folders, the third pass settles on "New Game 3". The folder ending goes on the
    // copy only, never into the game's name.
    for (int n = 2;; ++n) {
        VOND_STRING folder(name.c_str());
        folder.append(LEAGUE_FOLDER_ENDING);
        if (!completion_league_folder_exists(folder.c_str()))
            break;
        name.set("New Game ");
        name.append_int(n);
    }
    database->set_game_name(name.c_str());
}

void create_new_saved_game()
{
    // From here until the last line the slot is empty, so each step below gets the new database or
    // its world handed to it.
    set_new_game_database(nullptr);
    auto database = std::make_unique<DATABASE>("default.lg");
    database->is_new_game_database = 1;
    if (!database->world)
        database->world = std::make_unique<WORLD>(database.get());
    WORLD &world = *database->world;
    world.pass_key = make_random_letters();
    world.start_year = 2012;
    world.current_date.set_date_time(CALENDAR_MONTH(1), CALENDAR_YEAR(2012), CALENDAR_DAY(1), 0, 0, 0);
    import_from_xml(&world);
    // Both injury tables, as a load reads them: without the off-field one a
    // new league has no mishaps away from the field until it is reloaded.
    database->load_injuries();
    database->load_off_field_injuries();
    database->load_names_from_text_files();
    setup_schools_link.load_schools(database.get());
    make_free_new_game_name(database.get());
    // The move leaves the local pointer null, so every step that uses the database has to come
    // before it.
    set_new_game_database(std::move(database));
}
