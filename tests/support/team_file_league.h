// team_file_league.h - the same small online league built into any
// database, for the single-team file: a top team run by a human manager with
// one affiliate, players on both, a manager and a scout, a rival team with a
// player of its own; the world's day is 1 March 2025, 9:30.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/contract_offer.h"
#include "model/people/human_manager.h"
#include "model/people/person_name.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/message.h"

// Fills a caller's database with a small fixed world and turns such a world into one run of bytes.
// The building goes from league to team to player or coach, because each step uses ids held by the
// one before. Ownership of the built objects moves into the database, and the struct keeps plain
// pointers to them, which are valid only while the database holds those objects.
struct TEAM_FILE_LEAGUE {
    DATABASE *database = nullptr;
    TEAM *top = nullptr;
    TEAM *farm = nullptr;
    TEAM *rival = nullptr;
    std::vector<PLAYER *> top_players;   // 3
    std::vector<PLAYER *> farm_players;  // 2
    PLAYER *rival_player = nullptr;
    COACH *manager = nullptr;
    COACH *scout = nullptr;
    COACH *rival_manager = nullptr;
    HUMAN_MANAGER *human = nullptr;
    HUMAN_MANAGER *other_human = nullptr;
    // Owns the name entries whose plain pointers the players were given, so keep the struct alive
    // while player names may be read. Growth of the vector moves the owners, not the entries.
    std::vector<std::unique_ptr<PERSON_NAME>> names;
};

namespace team_file_league_detail {

// Writes the id into the first slot holding 0, the mark of a free one: {5, 0, 0} given 7 becomes
// {5, 7, 0}. A full list stays as it was, and an id already present is not looked for.
inline void put(int32_t (&list)[TEAM_ROSTER_SLOTS], int32_t id)
{
    for (int32_t &slot : list)
        if (slot == 0) {
            slot = id;
            // Without this return the id would fill every free slot.
            return;
        }
}

inline PLAYER *player_on(TEAM_FILE_LEAGUE &league, TEAM *team, const char *last_name)
{
    auto player = std::make_unique<PLAYER>();
    player->position = 2;
    auto name = std::make_unique<PERSON_NAME>();
    name->set_text(last_name);
    player->set_last_name_entry(name.get());
    league.names.push_back(std::move(name));
    // Taken before the move, which leaves the unique_ptr empty.
    PLAYER *added = player.get();
    league.database->add_player(std::move(player));
    put(team->roster.edit(), added->player_id);
    put(team->active_roster, added->player_id);
    // A team without a parent passes its own id as the second argument; for Farm it is Top's id.
    added->set_team(team->team_id, team->parent_team_id ? team->parent_team_id : team->team_id, team->league_id);
    return added;
}

// The member pointer picks which of the team's fields receives the coach's id, replacing what was
// there.
inline COACH *coach_of(TEAM_FILE_LEAGUE &league, TEAM *team, int32_t TEAM::*slot)
{
    auto coach = std::make_unique<COACH>();
    COACH *added = coach.get();
    league.database->add_coach(std::move(coach));
    team->*slot = added->player_id;
    added->set_team(team->team_id, team->parent_team_id ? team->parent_team_id : team->team_id, team->league_id);
    return added;
}

inline TEAM *team_of(DATABASE &database, LEAGUE *league, const char *name)
{
    auto team = std::make_unique<TEAM>(name, "TM", "Nine");
    team->league_id = league->league_id;
    TEAM *added = team.get();
    database.add_team(std::move(team));
    // Needs sub-league 0 with division 0, which league_of gives each league it makes.
    league->get_division(0, 0)->add_team_id(added->team_id);
    return added;
}

inline LEAGUE *league_of(DATABASE &database, const char *name)
{
    auto league = std::make_unique<LEAGUE>();
    // Counted before this league is added, so in an empty world the first gets 1 and the second 2.
    league->league_id = database.world->leagues.count() + 1;
    league->world = database.world.get();
    league->name.set(name);
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    league->season_year = 2025;
    auto sub_league = std::make_unique<SUB_LEAGUE>();
    auto division = std::make_unique<DIVISION>();
    // Filled from the inside out, since each unique_ptr is empty once moved into its holder.
    sub_league->divisions.add(std::move(division));
    league->sub_leagues.add(std::move(sub_league));
    LEAGUE *added = league.get();
    database.world->leagues.add(std::move(league));
    return added;
}

} // namespace team_file_league_detail

// Builds the league into the database, which becomes the loaded one.
inline void build_team_file_league(DATABASE &database, TEAM_FILE_LEAGUE *league)
{
    using namespace team_file_league_detail;
    // Stays set after the return; nothing here puts the earlier pointer back.
    app_state.database = &database;
    league->database = &database;
    // Replaces any world the database had, and must come before league_of, which reads and extends
    // its league list.
    database.world = std::make_unique<WORLD>(&database);
    database.world->current_date.set_date_time(CALENDAR_MONTH(3), CALENDAR_YEAR(2025), CALENDAR_DAY(1), 9, 30, 5);
    LEAGUE *major = league_of(database, "Korven League");
    LEAGUE *minor = league_of(database, "Vask League");
    minor->parent_league_id = major->league_id;
    league->top = team_of(database, major, "Top");
    league->top->level = 1;
    league->top->g = 12;
    league->rival = team_of(database, major, "Rival");
    league->rival->level = 1;
    league->farm = team_of(database, minor, "Farm");
    league->farm->level = 2;
    // Must be set before anyone joins Farm, as player_on and coach_of read it to choose the parent
    // id.
    league->farm->parent_team_id = league->top->team_id;
    // Stored dates read back with a day, so every team has one.
    for (TEAM *team : {league->top, league->rival, league->farm})
        team->team_file_date = database.world->current_date;
    league->top->affiliate_team_ids[0] = league->farm->team_id;
    for (const char *name : {"Orsk", "Brandt", "Kell"})
        league->top_players.push_back(player_on(*league, league->top, name));
    for (const char *name : {"Moss", "Tarn"})
        league->farm_players.push_back(player_on(*league, league->farm, name));
    // Only the first player, Orsk, goes on this list; player_on fills the other two.
    put(league->top->roster_40_man, league->top_players[0]->player_id);
    league->rival_player = player_on(*league, league->rival, "Voss");
    league->manager = coach_of(*league, league->top, &TEAM::manager);
    league->scout = coach_of(*league, league->farm, &TEAM::scouts0);
    league->rival_manager = coach_of(*league, league->rival, &TEAM::manager);
    // Pointers to the struct's fields, so that one loop can set both.
    for (HUMAN_MANAGER **slot : {&league->human, &league->other_human}) {
        auto human = std::make_unique<HUMAN_MANAGER>();
        *slot = human.get();
        database.add_human_manager(std::move(human));
    }
    league->top->human_team = 1;
    league->top->human_id = league->human->player_id;
    league->rival->human_team = 1;
    league->rival->human_id = league->other_human->player_id;
}

// What the league holds, as bytes: every team, player, coach and human
// manager in its stored form, and the offers with their players' lists.
inline std::vector<uint8_t> team_file_league_state(const DATABASE &database)
{
    MESSAGE device;
    for (int32_t i = 0; i < database.teams.count(); ++i)
        database.teams.get(i)->put_to_data_device(&device);
    for (int32_t i = 0; i < database.players_by_id.count(); ++i) {
        PLAYER *player = database.players_by_id.get(i);
        player->put_to_data_device(&device);
        // Only the number of a player's offers goes here; the offers themselves follow near the
        // end.
        device.put_int32(static_cast<int32_t>(player->offers.size()));
        device.put_int32(player->best_contract_offer_id);
    }
    for (int32_t i = 0; i < database.coaches.count(); ++i) {
        COACH *coach = database.coaches.get(i);
        coach->put_to_data_device(&device);
        device.put_int32(static_cast<int32_t>(coach->offers.size()));
    }
    // The managers' full form frames its texts with fresh random bytes.
    for (int32_t i = 0; i < database.human_managers.count(); ++i)
        database.human_managers.get(i)->write_team_file_block(&device);
    for (int32_t i = 0; i < database.contract_offers.count(); ++i)
        database.contract_offers.get(i)->put_to_data_device(&device);
    device.put_int32(database.contract_offers.count());
    // Copied out, because the device and its buffer end with this function.
    return std::vector<uint8_t>(device.bytes(), device.bytes() + device.size());
}
