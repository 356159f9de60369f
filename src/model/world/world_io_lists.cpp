// world_io_lists.cpp - the list sections of the world record: beard-style
// shares, ethnicities and geography, leagues, schedule, league events,
// schools, ongoing stories and associations, with the repairs the reader
// makes to what older records hold.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/leagues/association.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/links/faces.h"
#include "model/links/news.h"
#include "model/people/person_name.h"
#include "model/people/school.h"
#include "model/world/city.h"
#include "model/world/continent.h"
#include "model/world/league_event.h"
#include "model/world/nation.h"
#include "model/world/ongoing_story.h"
#include "model/world/record_versions.h"
#include "model/world/region.h"
#include "model/world/state.h"
#include "model/world/world.h"
#include "model/world/world_io.h"
#include "utilities/program_log.h"

namespace {

constexpr const char *WORLD_IO_LISTS_LOAD_TAG = "load_world";
// The least a stored record of each kind takes, to bound a stored count.
constexpr int64_t BEARD_STYLE_ROW_SIZE = BEARD_STYLE_LIST_COUNT * (4 + 2);
// These sizes are lower limits. A figure above the smallest record really stored would make a
// correct count look too large for the data.
constexpr int64_t GEOGRAPHIC_RECORD_MIN_SIZE = 24;
constexpr int64_t ETHNICITY_RECORD_SIZE = 4 + PERSON_ETHNICITY::GROUP_COUNT * 2;
constexpr int64_t LEAGUE_RECORD_MIN_SIZE = 4;
constexpr int64_t SCHEDULED_GAME_MIN_SIZE = 16;
// The sum is 26 bytes; it has to shrink or grow with the smallest stored form of an event.
constexpr int64_t LEAGUE_EVENT_MIN_SIZE = 4 * 3 + 7 + 4 + 3;
constexpr int64_t SCHOOL_MIN_SIZE = 4;
constexpr int64_t ASSOCIATION_MIN_SIZE = 4 * 4;

// Reads a stored count, then that many records, handing each to add;
// false at the first record that fails to read or to join.
template <typename RECORD, typename ADD>
bool world_io_lists_read_records(DATA_DEVICE *device, int64_t min_size, ADD add)
{
    // The count comes from the data, so it is checked against the least size of a record before
    // the loop relies on it.
    int32_t count = 0;
    if (!get_record_count(device, min_size, &count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        // The record belongs to this loop until add takes it over, so one that fails to read is
        // freed here, while those already added stay in the world.
        auto record = std::make_unique<RECORD>();
        // The answer of add decides about the load, not about the record: false stops everything,
        // while true without keeping the record merely drops it. Nations without cities, states
        // without a nation and old stories are passed over in this way.
        if (!record->get_from_data_device(device) || !add(std::move(record)))
            return false;
    }
    return true;
}

// Writes the count of the records keep accepts, then those records.
template <typename RECORD, typename KEEP>
bool world_io_lists_write_records(DATA_DEVICE *device, const OWNED_PTRARRAY<RECORD> &list, KEEP keep)
{
    // The count stands before the records, so the list is walked twice. keep has to give the same
    // answer both times, or the count would not match what follows. Of five slots with one empty
    // and one refused, the count is 3.
    int32_t count = 0;
    for (int32_t i = 0; i < list.count(); ++i)
        if (list.get(i) && keep(*list.get(i)))
            ++count;
    if (!device->put_int32(count))
        return false;
    // Empty slots are left out here as in the count, so a list with gaps reads back without them.
    for (int32_t i = 0; i < list.count(); ++i) {
        RECORD *record = list.get(i);
        if (record && keep(*record) && !device->put_client(record))
            return false;
    }
    return true;
}

// Writes each record the list holds; the test for empty slots stays in the function it calls.
template <typename RECORD> bool write_all(DATA_DEVICE *device, const OWNED_PTRARRAY<RECORD> &list)
{
    return world_io_lists_write_records(device, list, [](const RECORD &) { return true; });
}

// A list version stored before its list: read into the kind's slot.
bool read_list_version(DATA_DEVICE *device, RECORD_KIND kind)
{
    // The version is read before the list because the slot has to be right when the records are
    // read. It takes the place of the value the prologue's table gave for this kind.
    int32_t version = 0;
    if (!device->get_int32(&version))
        return false;
    set_record_version(kind, version);
    return true;
}

bool write_list_version(DATA_DEVICE *device, RECORD_KIND kind)
{
    // The writer stores the current version, not the one in the slot, since records are written
    // only in the current form.
    return device->put_int32(current_record_version(kind));
}

// An unnamed continent, state, city or region cannot be repaired: the load
// stops with the box the user sees.
bool refuse_unnamed(const char *kind, const GEOGRAPHIC_BASE &record)
{
    // The kind and the id are all there is to name the record by, as its name is empty; the text
    // ends, for instance, in "invalid state record 12".
    const std::string message = std::string("WORLD::get_from_data_device - invalid ") + kind + " record ";
    VOND_STRING id(record.id);
    const std::string text = message + id.c_str();
    error_msgbox(text.c_str());
    // False on every path, so that an add function can return this call directly and thereby stop
    // the load.
    return false;
}

// A record whose nation or state the world does not hold has nowhere to
// go; it is dropped, and the log says so.
void log_dropped(const char *kind, const GEOGRAPHIC_BASE &record)
{
    VOND_STRING id(record.id);
    // Both callers refuse unnamed records first, so the brackets always hold a name. The record
    // must still be owned by the caller here, before any move.
    const std::string text = std::string("Dropped the ") + kind + " record " + id.c_str() + " (" +
                             record.name.c_str() + "): its nation or state is not in the world.";
    add_to_log_file(WORLD_IO_LISTS_LOAD_TAG, text.c_str());
}

void log_nation(const char *message, const NATION &nation)
{
    VOND_STRING id(nation.id);
    // The id is joined on directly, so the message has to end with the words and the space that
    // lead up to it.
    const std::string text = std::string(message) + id.c_str() + " (" + nation.name.c_str() + ")";
    add_to_log_file(WORLD_IO_LISTS_LOAD_TAG, text.c_str());
}

bool is_usa_name(const VOND_STRING &name)
{
    // Only these two names count. A nation under another name for the same country is not found,
    // and mark_usa then logs that no flag was set.
    return name.compare_text("The United States", false) == 0 || name.compare_text("United States", false) == 0;
}

// Before version 48 the USA is found by its name and given its two flags;
// from 48 on the flags are stored, and the log shows who carries them.
void mark_usa(WORLD &world, int version)
{
    int32_t highest_quality = 0;
    bool found = false;
    for (int32_t i = 0; i < world.nations.count(); ++i) {
        NATION *nation = world.nations.get(i);
        if (!nation)
            continue;
        // Old and new records part here: below version 48 the flags are set from the name, from 48
        // on they are only reported and nothing in the nation changes.
        if (version < WORLD_VERSION_USA_FLAGS_STORED) {
            // The search does not end at the first hit; if nations of both names exist, each of
            // them gets the two flags.
            if (is_usa_name(nation->name)) {
                nation->use_hardcoded_ml_player_origins = 1;
                nation->this_is_the_usa = 1;
                found = true;
                log_nation("Updated nation file version. Enabled 'use_hardcoded_ml_player_origins' and "
                           "'this_is_the_usa' for nation ID ",
                           *nation);
            }
            continue;
        }
        if (nation->use_hardcoded_ml_player_origins)
            log_nation("The flag 'use_hardcoded_ml_player_origins' is enabled for nation ID ", *nation);
        if (nation->this_is_the_usa)
            log_nation("The flag 'this_is_the_usa' is enabled for nation ID ", *nation);
        highest_quality = std::max(highest_quality, nation->baseball_quality);
    }
    // A missing USA is logged but does not fail the load, since a world may well have no such
    // nation.
    if (version < WORLD_VERSION_USA_FLAGS_STORED && !found)
        add_to_log_file(WORLD_IO_LISTS_LOAD_TAG,
                        "Updated nation file version, but were not able to find the nation record for "
                        "the USA. Could NOT enable 'use_hardcoded_ml_player_origins' and "
                        "'this_is_the_usa' for any nation record.");
    VOND_STRING quality(highest_quality);
    const std::string text = std::string("Max baseball quality in this world file is ") + quality.c_str();
    add_to_log_file(WORLD_IO_LISTS_LOAD_TAG, text.c_str());
}

bool read_continents(WORLD &world, DATA_DEVICE *device)
{
    const bool read
        = world_io_lists_read_records<CONTINENT>(device, GEOGRAPHIC_RECORD_MIN_SIZE, [&](std::unique_ptr<CONTINENT> c) {
              // The name is checked before the continent joins, so an unnamed one never reaches
              // the world.
              if (c->name.is_empty())
                  return refuse_unnamed("continent", *c);
              return world.add_continent(std::move(c));
          });
    // Defaults are added only after a successful read that left the world without continents.
    // After a failed read the list stays as it is, for the load is given up anyway.
    if (read && world.continents.count() == 0) {
        world.add_default_continents();
        // As a stored continent would read: its abbreviation from its name.
        for (int32_t i = 0; i < world.continents.count(); ++i)
            world.continents.get(i)->derive_abbreviation_if_empty();
    }
    return read;
}

bool world_io_lists_read_nations(WORLD &world, DATA_DEVICE *device, int version)
{
    const bool read
        = world_io_lists_read_records<NATION>(device, GEOGRAPHIC_RECORD_MIN_SIZE, [&](std::unique_ptr<NATION> nation) {
              // Names are repaired while the nation is still owned here, so it enters the world
              // with its names already complete.
              nation->repair_names();
              // Below version 34 a nation without cities is dropped by returning true without
              // adding it. From 34 on every nation joins, so that later lists can refer to it.
              if (version < WORLD_VERSION_EVERY_NATION && nation->cities.empty())
                  return true;   // old records kept nations without cities as padding
              return world.add_nation(std::move(nation));
          });
    // The sort runs after a failed read too, so the nations that did join are in the order of
    // their ids either way.
    world.sort_nations_by_id();
    // The flags need the complete list, and a partial one could wrongly report the USA as missing.
    if (read)
        mark_usa(world, version);
    return read;
}

bool read_states(WORLD &world, DATA_DEVICE *device)
{
    return world_io_lists_read_records<STATE>(device, GEOGRAPHIC_RECORD_MIN_SIZE, [&](std::unique_ptr<STATE> state) {
        // The name comes first because the abbreviation below is derived from it when none was
        // stored.
        if (state->name.is_empty())
            return refuse_unnamed("state", *state);
        state->derive_abbreviation_if_empty();
        // Taken into a local before the move. Reading state->nation within the add_state call
        // could meet an already emptied pointer, as the order in which arguments are evaluated is
        // not fixed.
        NATION *nation = state->nation;
        // A state without its nation is no error: it is logged and freed, and the next record is
        // read. Only a missing name ends the load.
        if (!nation) {
            log_dropped("state", *state);
            return true;
        }
        return world.add_state(std::move(state), nation);
    });
}

bool read_cities(WORLD &world, DATA_DEVICE *device)
{
    return world_io_lists_read_records<CITY>(device, GEOGRAPHIC_RECORD_MIN_SIZE, [&](std::unique_ptr<CITY> city) {
        if (city->name.is_empty())
            return refuse_unnamed("city", *city);
        city->derive_abbreviation_if_empty();
        // As with the states, both pointers are taken before the city is moved away.
        NATION *nation = city->nation;
        STATE *state = city->state;
        // A city needs both its nation and its state; with either one missing it is dropped and
        // the load goes on.
        if (!nation || !state) {
            log_dropped("city", *city);
            return true;
        }
        return world.add_city(std::move(city), nation, state);
    });
}

bool read_regions(WORLD &world, DATA_DEVICE *device)
{
    const bool read
        = world_io_lists_read_records<REGION>(device, GEOGRAPHIC_RECORD_MIN_SIZE, [&](std::unique_ptr<REGION> region) {
              // Unlike states and cities, a region is not checked for a nation; a name is all it
              // needs to join.
              if (region->name.is_empty())
                  return refuse_unnamed("region", *region);
              return world.add_region(std::move(region));
          });
    // The regions were written in order of their names, and the sort here settles the same order
    // for worlds whose record had another.
    world.sort_regions();
    return read;
}

}   // namespace

// ---- Beard styles: N, then for each style index the id and share of that
// index in each of the five lists (-1 and -1 where a list is shorter).

bool read_world_beard_styles(WORLD &world, DATA_DEVICE *device)
{
    // The count is of rows, not of single entries: each row holds one id and share for every list,
    // so with five lists a row takes 5 * 6 = 30 bytes.
    int32_t style_count = 0;
    if (!get_record_count(device, BEARD_STYLE_ROW_SIZE, &style_count))
        return false;
    // Without stored styles the shares come from no_beard_share, which the automator settings have
    // just read. A value of 30 gives a beard share of 70 and enables beards; a value of 100 gives
    // 0 and disables them.
    if (style_count == 0) {
        const int32_t beard_share = 100 - world.no_beard_share;
        faces_link.set_beard_style_shares(beard_share);
        world.beards_enabled = beard_share > 0;
        return true;
    }
    // Beards start as disabled and are switched on by the first share above zero.
    world.beards_enabled = 0;
    // The shares go into the program's shared style lists, not into the world, so loading a world
    // changes them for everything that uses the lists.
    BEARD_STYLE_LISTS &lists = beard_style_lists();
    for (int32_t i = 0; i < style_count; ++i) {
        for (std::vector<BEARD_STYLE> &list : lists.lists) {
            int32_t style_id = 0;
            int16_t share = 0;
            if (!(device->get_int32(&style_id) && device->get_int16(&share)))
                return false;
            // The -1 of a filler entry does not pass this test, nor does a share of 0. An id that
            // the list does not know still counts.
            if (share > 0)
                world.beards_enabled = 1;
            // Entries are matched by style id, not by row, so the shares land correctly even if
            // the list has since been reordered. An unknown id is read and ignored, and a style
            // the record does not mention keeps its share.
            for (BEARD_STYLE &style : list) {
                if (style.style_id == style_id) {
                    style.share = share;
                    break;
                }
            }
        }
    }
    return true;
}

bool write_world_beard_styles(DATA_DEVICE *device)
{
    const BEARD_STYLE_LISTS &lists = beard_style_lists();
    // The first list sets the number of rows, so it has to be at least as long as each of the
    // others; entries beyond its length would not be written.
    const size_t style_count = lists.lists[0].size();
    if (!device->put_int32(static_cast<int32_t>(style_count)))
        return false;
    for (size_t i = 0; i < style_count; ++i) {
        for (const std::vector<BEARD_STYLE> &list : lists.lists) {
            // A list that has run out still fills its place with -1 and -1, since the reader
            // expects an entry for each list in every row. With lengths 4 and 3, row 3 holds a
            // real entry for the first list and a filler for the second.
            const bool has_entry = i < list.size();
            if (!(device->put_int32(has_entry ? list[i].style_id : -1)
                  && device->put_int16(has_entry ? list[i].share : static_cast<int16_t>(-1))))
                return false;
        }
    }
    return true;
}

// ---- Ethnicities and geography (rows 48 to 59).

bool read_world_geography(WORLD &world, DATA_DEVICE *device, int version)
{
    // Below version 35 this section consists of the nations alone, with no versions and no other
    // lists around them.
    const bool has_lists = version >= WORLD_VERSION_GEOGRAPHY_LISTS;
    // Continents are read ahead of the nations, and each list version directly ahead of its list.
    // The nations' version is read in this chain as well, because the nation list itself follows
    // in records of every version.
    if (has_lists
        && !(read_list_version(device, RECORD_KIND::ETHNICITY_LIST)
             && world_io_lists_read_records<PERSON_ETHNICITY>(device, ETHNICITY_RECORD_SIZE,
                                               [&](std::unique_ptr<PERSON_ETHNICITY> ethnicity) {
                                                   return world.add_ethnicity(std::move(ethnicity));
                                               })
             && read_list_version(device, RECORD_KIND::CONTINENT_LIST) && read_continents(world, device)
             && read_list_version(device, RECORD_KIND::NATION)))
        return false;
    if (!world_io_lists_read_nations(world, device, version))
        return false;
    // States need their nations in the world, and cities need both nations and states, otherwise
    // they would be dropped; hence this order, with the regions last.
    return !has_lists
        || (read_list_version(device, RECORD_KIND::STATE_LIST) && read_states(world, device)
            && read_list_version(device, RECORD_KIND::CITY) && read_cities(world, device)
            && read_list_version(device, RECORD_KIND::REGION) && read_regions(world, device));
}

namespace {

// The regions in the order the reader sorts them: a region's sort order is
// not stored, so it reads back 0 and the names alone order them. The list
// itself keeps its order.
bool write_regions_in_read_order(DATA_DEVICE *device, const OWNED_PTRARRAY<REGION> &regions)
{
    // Only pointers are sorted here; the world's list keeps its order and the ownership.
    std::vector<REGION *> sorted;
    for (int32_t i = 0; i < regions.count(); ++i)
        if (REGION *region = regions.get(i))
            sorted.push_back(region);
    // A stable sort keeps regions of equal name in the order of the list, so the same world gives
    // the same output each time.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const REGION *left, const REGION *right) { return left->name.compare(right->name, true) < 0; });
    // The count is that of the collected pointers, so empty slots are in neither the count nor the
    // records.
    if (!device->put_int32(static_cast<int32_t>(sorted.size())))
        return false;
    for (REGION *region : sorted)
        if (!device->put_client(region))
            return false;
    return true;
}

}   // namespace

bool write_world_geography(WORLD &world, DATA_DEVICE *device)
{
    // Written as a load leaves them, so that a world reads back as it was
    // written: the nations' names filled in from one another, the states
    // in the order of their ids (as the first state lookup sorts them).
    for (int32_t i = 0; i < world.nations.count(); ++i)
        world.nations.get(i)->repair_names();
    world.sort_states_by_id();
    // Six pairs of version and list, in the order read_world_geography expects. States with an id
    // of 0 or below are left out, of the count as well; the other lists are written whole.
    return write_list_version(device, RECORD_KIND::ETHNICITY_LIST) && write_all(device, world.ethnicities)
        && write_list_version(device, RECORD_KIND::CONTINENT_LIST) && write_all(device, world.continents)
        && write_list_version(device, RECORD_KIND::NATION) && write_all(device, world.nations)
        && write_list_version(device, RECORD_KIND::STATE_LIST)
        && world_io_lists_write_records(device, world.states, [](const STATE &state) { return state.id > 0; })
        && write_list_version(device, RECORD_KIND::CITY) && write_all(device, world.cities)
        && write_list_version(device, RECORD_KIND::REGION) && write_regions_in_read_order(device, world.regions);
}

// ---- Leagues, schedule and league events (rows 60 to 62).

bool read_world_leagues_and_calendar(WORLD &world, DATA_DEVICE *device, int version)
{
    // The leagues must be in the world before the schedule is read, because each unplayed game
    // looks up its league.
    const bool leagues_read
        = world_io_lists_read_records<LEAGUE>(device, LEAGUE_RECORD_MIN_SIZE, [&](std::unique_ptr<LEAGUE> league) {
              return world.leagues.add(std::move(league));
          });
    if (!leagues_read)
        return false;
    const bool games_read = world_io_lists_read_records<SCHEDULED_GAME>(
        device, SCHEDULED_GAME_MIN_SIZE, [&](std::unique_ptr<SCHEDULED_GAME> game) {
            // A game that lacks a team, with 0 for home or away, is marked as played. So is an
            // unplayed game of an inactive league; if the league is not found, the game stays
            // unplayed.
            if (game->home_team == 0 || game->away_team == 0)
                game->played = 1;
            else if (!game->played)
                if (const LEAGUE *league = world.get_league(game->league_id); league && league->league_inactive)
                    game->played = 1;
            return world.schedule.add(std::move(game));
        });
    return games_read
        && world_io_lists_read_records<LEAGUE_EVENT>(device, LEAGUE_EVENT_MIN_SIZE,
                                                     [&](std::unique_ptr<LEAGUE_EVENT> event) {
                                                         // Stored types from 26 up are raised by one in
                                                         // records below version 27: 26 becomes 27 and 30
                                                         // becomes 31, while 25 stays. The version test keeps
                                                         // newer records from being shifted again.
                                                         if (version < WORLD_VERSION_EVENT_TYPE_27 && event->type >= 26)
                                                             ++event->type;
                                                         return world.league_events.add(std::move(event));
                                                     });
}

bool write_world_leagues_and_calendar(WORLD &world, DATA_DEVICE *device)
{
    // Leagues go first because the reader looks them up for each game; none of these three lists
    // has a version stored before it.
    return write_all(device, world.leagues) && write_all(device, world.schedule)
        && write_all(device, world.league_events);
}

// ---- Schools (rows 70 and 71).

bool read_world_schools(WORLD &world, DATA_DEVICE *device, int version)
{
    // Schools exist from version 29 on, but a list version stands before them only from 35 on. A
    // version 30 record goes straight to the count, and a version 28 record has nothing here.
    if (version >= WORLD_VERSION_GEOGRAPHY_LISTS && !read_list_version(device, RECORD_KIND::SCHOOL_LIST))
        return false;
    return version < WORLD_VERSION_SCHOOLS
        || world_io_lists_read_records<SCHOOL>(device, SCHOOL_MIN_SIZE,
                                [&](std::unique_ptr<SCHOOL> school) { return world.add_school(std::move(school)); });
}

bool write_world_schools(WORLD &world, DATA_DEVICE *device)
{
    // Always with the list version in front, as the reader expects it from version 35 on.
    return write_list_version(device, RECORD_KIND::SCHOOL_LIST) && write_all(device, world.schools);
}

// ---- Ongoing stories of the storyline engine (rows 80 to 82).

bool read_world_stories(WORLD &world, DATA_DEVICE *device, int version)
{
    // Older records have no such section, so for them no engine is needed and one that is set
    // keeps its stories.
    if (version < WORLD_VERSION_ONGOING_STORIES)
        return true;
    STORYLINE_ENGINE_BASE *engine = world.storyline_engine;
    // The stories belong to the engine and not to the world, so a record that carries them cannot
    // be loaded unless the owner has set an engine first.
    if (!engine) {
        silent_error_msg("The world's ongoing stories were read without a storyline engine.");
        return false;
    }
    // Cleared before reading, so that stories of an earlier world do not mix with those of this
    // one.
    engine->clear_ongoing_stories();
    // The counter is stored from version 49 on; below that the engine keeps the value it has.
    return (version < WORLD_VERSION_STORY_COUNTER || device->get_int32(&engine->story_counter))
        && read_list_version(device, RECORD_KIND::ONGOING_STORY)
        && world_io_lists_read_records<ONGOING_STORY>(device, ONGOING_STORY_MIN_STORED_SIZE,
                                                      [&](std::unique_ptr<ONGOING_STORY> story) {
                                                          // Below version 60 the stories are still read in
                                                          // full, since only that brings the device to the
                                                          // next section, and are then freed with the record.
                                                          if (version >= WORLD_VERSION_KEPT_STORIES)
                                                              engine->ongoing_stories.add(std::move(story));
                                                          return true;
                                                      });
}

bool write_world_stories(WORLD &world, DATA_DEVICE *device)
{
    STORYLINE_ENGINE_BASE *engine = world.storyline_engine;
    if (!engine) {
        silent_error_msg("The world's ongoing stories were written without a storyline engine.");
        return false;
    }
    // Finished stories are left out of both count and records but stay in the engine's list: of
    // five stories with two finished, three are written. The counter is stored as it stands.
    return device->put_int32(engine->story_counter) && write_list_version(device, RECORD_KIND::ONGOING_STORY)
        && world_io_lists_write_records(device, engine->ongoing_stories,
                                        [](const ONGOING_STORY &story) { return !story.finished; });
}

// ---- Associations (row 86).

bool read_world_associations(WORLD &world, DATA_DEVICE *device, int version)
{
    // Records below version 52 hold no associations, which counts as success and leaves the
    // world's list unchanged.
    return version < WORLD_VERSION_ASSOCIATIONS
        || world_io_lists_read_records<ASSOCIATION>(device, ASSOCIATION_MIN_SIZE,
                                                    [&](std::unique_ptr<ASSOCIATION> association) {
                                                        return world.associations.add(std::move(association));
                                                    });
}

bool write_world_associations(WORLD &world, DATA_DEVICE *device)
{
    return write_all(device, world.associations);
}
