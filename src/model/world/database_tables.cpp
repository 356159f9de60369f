// database_tables.cpp - the league database's record tables: ids, add with
// slot reuse, lookups, the player clean-up, the finders and the current
// league and team.
#include "model/world/database.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "model/leagues/association.h"
#include "model/leagues/league.h"
#include "model/links/faces.h"
#include "model/links/news.h"
#include "model/links/trade.h"
#include "model/people/injury.h"
#include "model/people/person_name.h"
#include "model/ratings/scouting_report.h"
#include "model/ratings/scouting_set.h"
#include "model/world/off_field_injury.h"
#include "model/people/coach.h"
#include "model/people/contract_offer.h"
#include "model/people/human_manager.h"
#include "model/people/person_face.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/park.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "ui/game/progress_dialog.h"
#include "utilities/program_log.h"
#include "utilities/txt_file_cache.h"

namespace {

// Coaches and human managers keep their own table's id in player_id too. The face carries a copy
// of the id, so both must change together.
void set_person_id(PERSON *person, int32_t id)
{
    person->player_id = id;
    if (person->face)
        person->face->owner_id = id;
}

// Reuses the first record from slot `from` on that is_free says has given
// up its slot, else appends; set_id gives the record its id. The slot taken.
template <typename T, typename IS_FREE, typename SET_ID>
int32_t add_with_reuse_if(OWNED_PTRARRAY<T> *table, std::unique_ptr<T> record, IS_FREE is_free, SET_ID set_id,
                          int32_t from = 0)
{
    // Null slots are not reused, only records that is_free accepts. A caller may start past 0 when
    // it knows the earlier slots are taken.
    for (int32_t slot = from; slot < table->count(); ++slot) {
        const T *held = table->get(slot);
        if (held && is_free(*held)) {
            // An id is its slot plus one, so a record put in slot 4 gets id 5. It is set before
            // the move, while record still points at the object.
            set_id(record.get(), slot + 1);
            table->replace(slot, std::move(record));
            return slot;
        }
    }
    const int32_t slot = table->count();
    set_id(record.get(), slot + 1);
    table->add(std::move(record));
    return slot;
}

// For tables whose records carry a deleted field; any value but 0 offers the slot for reuse, and
// the new record then inherits the old one's id.
template <typename T, typename SET_ID>
int32_t add_with_reuse(OWNED_PTRARRAY<T> *table, std::unique_ptr<T> record, SET_ID set_id, int32_t from = 0)
{
    return add_with_reuse_if(table, std::move(record), [](const T &held) { return held.deleted != 0; }, set_id,
                             from);
}

std::string history_file_name(int32_t player_id)
{
    return "player_" + std::to_string(player_id) + "_history.txt";
}

// A null text is compared as empty, so it matches an empty field; finders that must not match on
// nothing check the text first.
bool text_matches(const VOND_STRING &field, const char *text)
{
    return std::strcmp(field.c_str(), text ? text : "") == 0;
}

}  // namespace

HUMAN_MANAGER *DATABASE::get_human_manager(int32_t id) const
{
    return record_of_id(human_managers, id);
}

// Reads the loaded database and not this one, as add_contract_offer does when it writes.
CONTRACT_OFFER *DATABASE::get_contract_offer(int32_t id) const
{
    const DATABASE *loaded = app_state.database;
    return loaded ? record_of_id(loaded->contract_offers, id) : nullptr;
}

// Associations and leagues belong to the world object, so these lookups give null while there is
// none, as after clear_database.
ASSOCIATION *DATABASE::get_association(int32_t id) const
{
    return world ? record_of_id(world->associations, id) : nullptr;
}

WEATHER *DATABASE::get_weather(int32_t id) const
{
    return record_of_id(weather, id);
}

// kind picks the table: 0 players, 1 coaches, 2 human managers. The same id can exist in all
// three, so an id without its kind names nobody; any other kind gives null.
PERSON *DATABASE::get_person_by_id(int32_t id, int kind)
{
    const DATABASE *loaded = app_state.database;
    if (!loaded)
        return nullptr;
    switch (kind) {
    case 0: return loaded->get_player(id);
    case 1: return loaded->get_coach(id);
    case 2: return loaded->get_human_manager(id);
    default: return nullptr;
    }
}

LEAGUE *DATABASE::get_league(int32_t league_id) const
{
    return world ? world->get_league(league_id) : nullptr;
}

// Goes up one level only. A league without a parent is returned itself, but one whose parent id
// finds no league gives null, not the league.
LEAGUE *DATABASE::get_parent_league(int32_t league_id) const
{
    LEAGUE *league = get_league(league_id);
    if (league && league->parent_league_id > 0)
        return get_league(league->parent_league_id);
    return league;
}

// Clears both copies of the history, the cached lines and the file in the loaded database's news
// folder. The file name is built from the id alone, so a new player given that id would otherwise
// take over the old one's history.
void DATABASE::drop_player_history(int32_t player_id) const
{
    if (app_state.txt_file_cache)
        app_state.txt_file_cache->discard_player_history_lines(player_id);
    const DATABASE *loaded = app_state.database;
    const FOLDER *folder = loaded ? loaded->player_news_folder.get() : nullptr;
    const std::string file = history_file_name(player_id);
    if (folder && folder->file_exists(file.c_str()))
        folder->delete_file(file.c_str());
}

void DATABASE::release_player_face(PLAYER *player) const
{
    if (!player->face)
        return;
    const DATABASE *loaded = app_state.database;
    // The picture is cleared while the player still has his face; the face is let go last, and
    // also when no database is loaded.
    if (loaded)
        player->clear_picture(loaded->profile_pictures_folder.get(), loaded->person_pictures_folder.get());
    player->face.reset();
}

// Leaves deleted_player_search_from on the highest deleted slot, or -1 with none. add_player
// searches downwards from there, so no deleted slot may lie above it or it would be missed.
void DATABASE::recount_deleted_players()
{
    deleted_player_count = 0;
    deleted_player_search_from = -1;
    for (int32_t slot = 0; slot < players_by_id.count(); ++slot) {
        const PLAYER *player = players_by_id.get(slot);
        if (player && player->deleted) {
            ++deleted_player_count;
            deleted_player_search_from = slot;
        }
    }
}

// The highest deleted slot is reused first. With slots 3 and 8 deleted and the search starting at
// 8, the first new player gets id 9 and the start becomes 7; the next gets id 4 and the start
// becomes 2; after that players are appended.
void DATABASE::add_player(std::unique_ptr<PLAYER> player)
{
    if (!player)
        return;
    // The plain pointer stays good after the moves below, since they hand over ownership and leave
    // the object where it is.
    if (!player->retired && !player->deleted)
        active_players.push_back(player.get());
    int32_t free_slot = -1;
    if (deleted_player_count > 0) {
        // The start is held to the last slot in case the table is shorter than when it was noted;
        // in an empty table it becomes -1 and the loop does not run.
        const int32_t start = std::min(deleted_player_search_from, players_by_id.count() - 1);
        for (int32_t slot = start; slot >= 0 && free_slot < 0; --slot) {
            const PLAYER *held = players_by_id.get(slot);
            if (held && held->deleted)
                free_slot = slot;
        }
        // The count promised a deleted player but none was found, so it is set to 0 and later adds
        // append without searching.
        if (free_slot < 0)
            deleted_player_count = 0;
    }
    if (free_slot < 0) {
        set_person_id(player.get(), players_by_id.count() + 1);
        players_by_id.add(std::move(player));
        // Each change of who sits in which slot takes a new stamp, here, on reuse and in
        // clear_database, so a stamp noted earlier no longer equals this one.
        player_slots_stamp = next_id_slots_stamp();
        return;
    }
    PLAYER *old = players_by_id.get(free_slot);
    old->deleted = 1;
    release_player_face(old);
    // drop_player_history works on the loaded database's folder and the shared cache, whichever
    // database gets the player; a new game being built must not delete files there.
    if (!is_new_game_database)
        drop_player_history(free_slot + 1);
    set_person_id(player.get(), free_slot + 1);
    players_by_id.replace(free_slot, std::move(player));
    player_slots_stamp = next_id_slots_stamp();
    --deleted_player_count;
    // The slot just filled was the highest deleted one, so the next search can begin right below
    // it.
    deleted_player_search_from = free_slot - 1;
}

// The record is only marked and stays in its slot, so pointers to it hold until add_player gives
// the slot to someone else. History, face and the active list entry go at once.
void DATABASE::delete_player(PLAYER *player)
{
    DATABASE *loaded = app_state.database;
    if (!player || !loaded)
        return;
    loaded->drop_player_history(player->player_id);
    // Deleting a player twice must not count his slot twice.
    if (!player->deleted) {
        player->deleted = 1;
        // Only a player who really sits in the table under his id frees a slot; one who was never
        // added, or whose id now belongs to another, must not raise the count.
        if (loaded->get_player(player->player_id) == player) {
            ++loaded->deleted_player_count;
            // Raised, never lowered, to keep the start at or above every deleted slot: with the
            // start at 4, deleting player 10 moves it to 9, deleting player 3 leaves it at 4.
            loaded->deleted_player_search_from = std::max(loaded->deleted_player_search_from, player->player_id - 1);
        }
    }
    loaded->release_player_face(player);
    std::vector<PLAYER *> &active = loaded->active_players;
    // Runs from the back, so an erase shifts only entries already looked at, and removes every
    // entry of the player.
    for (size_t i = active.size(); i-- > 0;)
        if (active[i] == player)
            active.erase(active.begin() + static_cast<std::ptrdiff_t>(i));
}

// Copies a chosen set of fields, not the whole record: the id comes from add_player, and what is
// not listed here keeps the value a new PLAYER starts with. A field added to PLAYER must be added
// here too if clones are to carry it.
PLAYER *DATABASE::clone_player(const PLAYER &source)
{
    DATABASE *loaded = app_state.database;
    if (!loaded)
        return nullptr;
    auto clone = std::make_unique<PLAYER>();
    clone->first_name_entry = source.first_name_entry;
    clone->last_name_entry = source.last_name_entry;
    clone->nick_name_entry = source.nick_name_entry;
    clone->take_new_names_revision();
    clone->first_name_id = source.first_name_id;
    clone->last_name_id = source.last_name_id;
    clone->nick_name_id = source.nick_name_id;
    clone->date_of_birth = source.date_of_birth;
    clone->nation_id = source.nation_id;
    clone->second_nation_id = source.second_nation_id;
    clone->city_of_birth_id = source.city_of_birth_id;
    clone->language_ids[0] = source.language_ids[0];
    clone->age = source.age;
    clone->height = source.height;
    clone->weight = source.weight;
    clone->bats = source.bats;
    clone->throws = source.throws;
    clone->uniform_number = source.uniform_number;
    clone->person_type = source.person_type;
    clone->personality_greed = source.personality_greed;
    clone->personality_loyalty = source.personality_loyalty;
    clone->home_attachment = source.home_attachment;
    clone->personality_play_for_winner = source.personality_play_for_winner;
    clone->personality_byte5 = source.personality_byte5;
    clone->personality_work_ethic = source.personality_work_ethic;
    clone->personality_byte7 = source.personality_byte7;
    clone->personality_intelligence = source.personality_intelligence;
    clone->personality_byte9 = source.personality_byte9;
    clone->personality_leader = source.personality_leader;
    clone->personality_byte11 = source.personality_byte11;
    clone->personality_byte12 = source.personality_byte12;
    clone->personality_byte13 = source.personality_byte13;
    clone->personality_byte14 = source.personality_byte14;
    clone->position = source.position;
    clone->role = source.role;
    clone->batting_ratings = source.batting_ratings;
    clone->true_batting_ratings = source.true_batting_ratings;
    clone->second_batting_talent = source.second_batting_talent;
    clone->pitching_ratings = source.pitching_ratings;
    clone->true_pitching_ratings = source.true_pitching_ratings;
    clone->second_pitching_talent = source.second_pitching_talent;
    clone->second_pitches_talent = source.second_pitches_talent;
    clone->fielding_ratings = source.fielding_ratings;
    clone->true_fielding_ratings = source.true_fielding_ratings;
    // Copied as raw bytes, with the size taken from the clone's own array; this holds only while
    // the array's elements are plain values.
    std::memcpy(clone->fielding_experience, source.fielding_experience, sizeof clone->fielding_experience);
    clone->scouted_running_ratings = source.scouted_running_ratings;
    clone->running_ratings = source.running_ratings;
    std::memcpy(clone->rating_factors, source.rating_factors, sizeof clone->rating_factors);
    clone->historical_id = source.historical_id;
    clone->historical_team_id = source.historical_team_id;
    clone->player_text_1 = source.player_text_1;
    clone->free_agent = 1;
    // clone is empty after the move, so the player is reached through this pointer. His id exists
    // only once add_player has run, and the report below is looked up by it.
    PLAYER *added = clone.get();
    loaded->add_player(std::move(clone));
    added->compute_values();
    // The scouting agency's report of the clone's id: refreshed, else made.
    if (SCOUTING_REPORT *report = loaded->find_scouting_report(-1, added->player_id)) {
        // The id may be a reused one, so a report made for its former holder can still be filed
        // under it.
        report->scout_player(false);
    } else {
        auto agency_report = std::make_unique<SCOUTING_REPORT>();
        agency_report->player_id = added->player_id;
        agency_report->scout_id = -1;
        SCOUTING_REPORT *filed = agency_report.get();
        // filed may be touched only when null comes back; otherwise the report has already been
        // destroyed with the returned pointer.
        if (!loaded->add_scouting_report(std::move(agency_report)))
            filed->compute_scouted_ratings(added->player_id, -1, false);
    }
    return added;
}

// Teams are always appended, and a deleted team's slot is not reused, so a team id is not handed
// to a second team this way. Outside a new game the team is also marked as needing a logo.
void DATABASE::add_team(std::unique_ptr<TEAM> team)
{
    if (!team)
        return;
    team->team_id = teams.count() + 1;
    team->jersey_style = static_cast<int16_t>(get_random_jersey_style());
    team->free_logo_picture();
    if (!is_new_game_database)
        team->logo_needed = 1;
    teams.add(std::move(team));
}

void DATABASE::add_coach(std::unique_ptr<COACH> coach)
{
    if (!coach)
        return;
    // A coach_slots_taken_below of 0 or more lets a run of adds skip slots known to be taken; a
    // negative value turns this off and searches from 0. With 10, and slot 12 the first free one,
    // the coach gets id 13 and the value becomes 13. It relies on no lower slot being freed
    // meanwhile.
    const int32_t slot = add_with_reuse(&coaches, std::move(coach),
                                        [](COACH *record, int32_t id) { set_person_id(record, id); },
                                        std::max(coach_slots_taken_below, 0));
    if (coach_slots_taken_below >= 0)
        coach_slots_taken_below = slot + 1;
}

void DATABASE::add_human_manager(std::unique_ptr<HUMAN_MANAGER> manager)
{
    if (!manager)
        return;
    HUMAN_MANAGER *added = manager.get();
    const int32_t size_before = human_managers.count();
    add_with_reuse(&human_managers, std::move(manager),
                   [](HUMAN_MANAGER *record, int32_t id) { set_person_id(record, id); });
    // Only a manager appended to the table can become the active one, and only when there is none;
    // one who takes over a deleted slot leaves the count as it was.
    if (human_managers.count() > size_before && !active_human_manager)
        active_human_manager = added;
}

void DATABASE::add_park(std::unique_ptr<PARK> park)
{
    if (park)
        add_with_reuse(&parks, std::move(park), [](PARK *record, int32_t id) { record->park_id = id; });
}

void DATABASE::add_weather(std::unique_ptr<WEATHER> record)
{
    if (record)
        add_with_reuse(&weather, std::move(record), [](WEATHER *held, int32_t id) { held->id = id; });
}

// The offer record's "no longer valid" flag is the table's deleted flag.
void DATABASE::add_contract_offer(std::unique_ptr<CONTRACT_OFFER> offer)
{
    DATABASE *loaded = app_state.database;
    if (!offer || !loaded)
        return;
    OWNED_PTRARRAY<CONTRACT_OFFER> &table = loaded->contract_offers;
    CONTRACT_OFFER_INDEX &index = loaded->contract_offer_index;
    // The index must cover the same slots as the table before place is called; a differing count
    // means the table changed without it, so it is built anew.
    if (index.slot_count() != table.count())
        index.rebuild(table);
    // Read now, because the offer is moved into the table before the index needs the team.
    const int32_t team_id = offer->contract_team_id;
    loaded->offer_lists_stamp = next_id_slots_stamp();
    for (int32_t slot = 0; slot < table.count(); ++slot) {
        const CONTRACT_OFFER *held = table.get(slot);
        if (held && held->withdrawn) {
            // Taken before replace puts another offer in the slot; the index needs the old team to
            // move the id from that team's list to the new one's.
            const int32_t old_team_id = held->contract_team_id;
            offer->offer_id = slot + 1;
            table.replace(slot, std::move(offer));
            index.place(slot + 1, old_team_id, team_id);
            return;
        }
    }
    offer->offer_id = table.count() + 1;
    table.add(std::move(offer));
    // An appended offer has no earlier team, hence 0. The count now includes it and equals its id:
    // with 3 offers held, the new one is placed as 4.
    index.place(table.count(), 0, team_id);
}

// Call it after the offer was added: the entry pairs the caller's earlier stamp with the present
// offer_lists_stamp. At 64 entries the oldest is dropped to make room.
void DATABASE::note_offer_list_growth(uint64_t stamp_before, const PLAYER *player)
{
    // A kept list that is further behind is made again.
    constexpr size_t KEPT = 64;
    if (noted_offer_list_growths.size() >= KEPT)
        noted_offer_list_growths.erase(noted_offer_list_growths.begin());
    noted_offer_list_growths.push_back({stamp_before, offer_lists_stamp, player});
}

// Rebuilds the index first if the table's size no longer agrees with it. The list comes by
// reference, so copy it before adding offers while walking it.
const std::vector<int32_t> &DATABASE::get_team_contract_offer_ids(int32_t team_id) const
{
    if (contract_offer_index.slot_count() != contract_offers.count())
        contract_offer_index.rebuild(contract_offers);
    return contract_offer_index.offers_of(team_id);
}

// An empty or null text is a query of its own: it finds the first live player who has no
// historical id.
PLAYER *DATABASE::find_player_by_historical_id(const char *text) const
{
    const bool unset_query = !text || !*text;
    for (int32_t slot = 0; slot < players_by_id.count(); ++slot) {
        PLAYER *player = players_by_id.get(slot);
        if (!player || player->deleted)
            continue;
        if (unset_query ? player->historical_id.is_empty() : text_matches(player->historical_id, text))
            return player;
    }
    return nullptr;
}

PLAYER *DATABASE::find_player_by_external_id(int32_t external_id) const
{
    for (int32_t slot = 0; slot < players_by_id.count(); ++slot) {
        PLAYER *player = players_by_id.get(slot);
        if (player && !player->deleted && player->external_player_id() == external_id)
            return player;
    }
    return nullptr;
}

// Searches from the end, so of several live players with the same name the one with the highest id
// is returned.
PLAYER *DATABASE::find_player_by_name(const char *full_name) const
{
    for (int32_t slot = players_by_id.count() - 1; slot >= 0; --slot) {
        PLAYER *player = players_by_id.get(slot);
        if (player && !player->deleted && text_matches(player->get_full_name(false), full_name))
            return player;
    }
    return nullptr;
}

// Both names must be given and both must match exactly. Deleted teams count as well, and the
// highest id wins. Missing text gives 0 silently, while an unknown pair also shows the user a
// message.
int32_t DATABASE::get_team_id(const char *team_name, const char *nickname) const
{
    if (!team_name || !*team_name || !nickname || !*nickname)
        return 0;
    for (int32_t slot = teams.count() - 1; slot >= 0; --slot) {
        const TEAM *team = teams.get(slot);
        if (team && text_matches(team->name, team_name) && text_matches(team->nickname, nickname))
            return team->team_id;
    }
    const std::string message =
        std::string("DATABASE::get_team_id - unknown team name (") + team_name + ", " + nickname + ")";
    error_msgbox(message.c_str());
    return 0;
}

// Deleted teams are not skipped and the league is not checked, unlike in
// find_team_by_abbr_in_year.
TEAM *DATABASE::find_team_by_abbr(const char *text) const
{
    const DATABASE *loaded = app_state.database;
    if (!loaded || !text || !*text)
        return nullptr;
    for (int32_t slot = loaded->teams.count() - 1; slot >= 0; --slot) {
        TEAM *team = loaded->teams.get(slot);
        if (team && text_matches(team->abbr, text))
            return team;
    }
    return nullptr;
}

namespace {

// The member pointer names the text field to compare, so both historical finders share one search.
// Of several matches in the league the highest id wins; an empty text finds nothing, though many
// teams may have the field empty.
TEAM *find_team_by_text(const OWNED_PTRARRAY<TEAM> &teams, VOND_STRING TEAM::*field, const char *text,
                        int32_t league_id, bool include_deleted)
{
    if (!text || !*text)
        return nullptr;
    for (int32_t slot = teams.count() - 1; slot >= 0; --slot) {
        TEAM *team = teams.get(slot);
        if (team && (include_deleted || !team->deleted) && team->league_id == league_id
            && text_matches(team->*field, text))
            return team;
    }
    return nullptr;
}

}  // namespace

TEAM *DATABASE::find_team_by_historical_id(const char *text, int32_t league_id, bool include_deleted) const
{
    return find_team_by_text(teams, &TEAM::historical_id, text, league_id, include_deleted);
}

TEAM *DATABASE::find_team_by_historical_franchise_id(const char *text, int32_t league_id,
                                                     bool include_deleted) const
{
    return find_team_by_text(teams, &TEAM::historical_franchise_id, text, league_id, include_deleted);
}

TEAM *DATABASE::find_team_by_abbr_in_year(int32_t year, const char *text, int32_t league_id) const
{
    if (!text || !*text)
        return nullptr;
    for (int32_t slot = teams.count() - 1; slot >= 0; --slot) {
        TEAM *team = teams.get(slot);
        if (team && !team->deleted && team->league_id == league_id
            && text_matches(team->get_abbr_in_year(year), text))
            return team;
    }
    // No live team used the abbreviation that year, so the text is tried as a historical id in the
    // same league.
    return find_team_by_historical_id(text, league_id, false);
}

TEAM *DATABASE::find_houston_astros() const
{
    const DATABASE *loaded = app_state.database;
    if (!loaded)
        return nullptr;
    for (int32_t slot = loaded->teams.count() - 1; slot >= 0; --slot) {
        TEAM *team = loaded->teams.get(slot);
        // The whole name must match, case included, so a renamed team is not found.
        if (team && !team->deleted && std::strcmp(team->get_name_copy(true).c_str(), "Houston Astros") == 0)
            return team;
    }
    return nullptr;
}

// The lowest team id wins when several share the park, and deleted teams are not skipped.
TEAM *DATABASE::find_team_playing_in(int32_t park_id) const
{
    for (int32_t slot = 0; slot < teams.count(); ++slot) {
        TEAM *team = teams.get(slot);
        if (team && team->park_id == park_id)
            return team;
    }
    return nullptr;
}

void DATABASE::select_current_league_and_team()
{
    const HUMAN_MANAGER *manager = active_human_manager;
    // A manager without a league leaves the current league as it was, and the fallback below may
    // then choose a team from it.
    if (manager && manager->league_id != 0)
        app_state.current_league_id = manager->league_id;
    // The scouting director comes with the team's staff.
    app_state.current_scouting_director_id = -1;
    app_state.current_team_id = manager ? manager->team_id : 0;
    // Without a managed team the first live team of the current league stands in. The id stays 0
    // when the league does not exist or has no live team.
    if (app_state.current_team_id == 0 && app_state.current_league_id != 0
        && get_league(app_state.current_league_id)) {
        for (int32_t slot = 0; slot < teams.count(); ++slot) {
            const TEAM *team = teams.get(slot);
            if (team && !team->deleted && team->league_id == app_state.current_league_id) {
                app_state.current_team_id = team->team_id;
                break;
            }
        }
    }
}

// Empties the tables one by one but keeps the DATABASE object. The storyline statistics are
// written first, before anything they may draw on is gone.
void DATABASE::clear_database()
{
    if (storyline_engine && is_storyline_trace_on())
        storyline_engine->write_debug_stats();
    update_progress_bar_dialog("Closing faces...");
    update_progress_bar_dialog("Closing players...");
    // active_players holds plain pointers to records players_by_id owns, so it is emptied before
    // they are destroyed.
    active_players.clear();
    players_by_id.clear();
    player_slots_stamp = next_id_slots_stamp();
    // Count and start go back to their no-deleted-player values, or the next add_player would
    // search for slots that are gone.
    deleted_player_count = 0;
    deleted_player_search_from = -1;
    update_progress_bar_dialog("Closing teams...");
    clear_teams();
    update_progress_bar_dialog("Closing coaches...");
    clear_coaches();
    update_progress_bar_dialog("Closing human managers...");
    clear_human_managers();
    update_progress_bar_dialog("Closing contract offers...");
    clear_contract_offers();
    update_progress_bar_dialog("Closing trades...");
    clear_trades();
    update_progress_bar_dialog("Closing names...");
    clear_names();
    update_progress_bar_dialog("Closing parks...");
    clear_parks();
    update_progress_bar_dialog("Closing park models...");
    add_to_log_file("clear_park_models", "Closing park model objects");
    update_progress_bar_dialog("Closing weather...");
    clear_weather();
    update_progress_bar_dialog("Closing injuries...");
    clear_injuries();
    update_progress_bar_dialog("Closing off field injuries...");
    clear_off_field_injuries();
    update_progress_bar_dialog("Closing scouting sets...");
    clear_scouting_sets();
    update_progress_bar_dialog("Closing messages...");
    clear_messages();
    update_progress_bar_dialog("Closing storylines...");
    if (storyline_engine)
        storyline_engine->reset();
    // The page links are the program's: only the loaded league's close
    // forgets them, not that of a template or a new game being built.
    if (app_state.database == this) {
        update_progress_bar_dialog("Closing bookmark page links...");
        APP_FRAMEWORK::clear_bookmark_page_links();
        update_progress_bar_dialog("Closing recent page links...");
        APP_FRAMEWORK::clear_recent_page_links();
    }
    update_progress_bar_dialog("Closing world object...");
    // Leagues and associations go with the world, so from here get_league, get_parent_league and
    // get_association give null.
    world.reset();
    initialized = 0;
    update_progress_bar_dialog("Closing...");
    clear_almanac_list();
}
