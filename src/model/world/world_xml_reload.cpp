// world_xml_reload.cpp - reload_world_xml and
// update_previous_version_world_xml: an existing world brought in line
// with the geography file read into a scratch world.
#include <strings.h>

#include <memory>

#include "model/world/city.h"
#include "model/world/continent.h"
#include "model/world/nation.h"
#include "model/world/region.h"
#include "model/world/state.h"
#include "model/world/world.h"
#include "model/world/world_geo_xml.h"
#include "ui/game/progress_dialog.h"
#include "utilities/program_log.h"

namespace {

// One phase: its dialog, a step every so many records, its log line.
class PHASE {
public:
    // An interval below 1 is raised to 1, because record() divides by it.
    PHASE(const char *tag, const char *title, const char *text, int32_t steps, int32_t every)
        : tag(tag), every(every < 1 ? 1 : every)
    {
        // Opening is all a phase does with the dialog. There is no destructor to close it: the
        // next phase opens its own, and update_from_file closes the last one.
        open_progress_bar_dialog(title, text, steps);
    }
    void record()
    {
        // The count rises before the test, so with an interval of 5 the bar moves at records 5, 10
        // and 15 and not at the first.
        if (++seen % every == 0)
            step_progress_bar_dialog();
    }
    // Writes a line such as "Added 3 regions, updated 12" under the tag of the running update.
    void log(const char *kind, int32_t added, int32_t updated) const
    {
        VOND_STRING line("Added ");
        line.append_int(added);
        line.append(" ");
        line.append(kind);
        line.append(", updated ");
        line.append_int(updated);
        add_to_log_file(tag, line.c_str());
    }

private:
    // Only the pointer is kept, so the text must outlive the phase. The callers pass string
    // literals.
    const char *tag;
    int32_t every;
    int32_t seen = 0;
};

// Overwrites the shared geographic fields with those of the file but leaves the id alone, so what
// refers to the record by id still finds it.
void world_xml_reload_copy_base(GEOGRAPHIC_BASE *target, const GEOGRAPHIC_BASE &source)
{
    target->time_zone = source.time_zone;
    target->observes_dst = source.observes_dst;
    target->name.assign(source.name);
    target->abbreviation.assign(source.abbreviation);
    target->population = source.population;
    target->copy_languages_from(source);
    // The file carries no ethnicity shares: a record keeps its own then.
    if (!source.ethnicity_shares.empty())
        target->copy_ethnicities_from(source);
}

// Brings regions over by name. It takes no switch for missing ones: both updates add a region the
// world lacks, even when reload_world_from was told not to add nations, states or cities.
void update_regions(WORLD *world, WORLD *scratch, const char *tag)
{
    PHASE phase(tag, "Please wait....", "Updating regions...", scratch->regions.count() / 5, 5);
    int32_t added = 0;
    int32_t updated = 0;
    for (int32_t i = 0; i < scratch->regions.count(); ++i) {
        const REGION *source = scratch->regions.get(i);
        if (!source)
            continue;
        phase.record();
        if (REGION *target = world->find_region_by_name(source->name.c_str())) {
            // An existing region is filled through the same copy_from as a new one, with the world
            // passed along because the source belongs to the scratch world.
            target->copy_from(*source, world);
            ++updated;
        } else {
            auto region = std::make_unique<REGION>();
            region->copy_from(*source, world);
            if (world->add_region(std::move(region)))
                ++added;
        }
    }
    phase.log("regions", added, updated);
}

}   // namespace

// Goes through the file's records from nations down to regions, with each phase relying on the one
// before. Nations and cities are matched by id, states and regions by name. With add_missing off,
// nations, states and cities unknown to the world are skipped.
void reload_world_from(WORLD *world, WORLD *scratch, bool add_missing)
{
    const char *tag = "reload_world_xml";
    {
        PHASE phase(tag, "Please wait...", "Updating nations...", scratch->nations.count(), 50);
        int32_t added = 0;
        int32_t updated = 0;
        for (int32_t i = 0; i < scratch->nations.count(); ++i) {
            const NATION *source = scratch->nations.get(i);
            if (!source)
                continue;
            phase.record();
            NATION *target = world->get_nation(source->id);
            if (target) {
                ++updated;
            } else if (add_missing) {
                auto nation = std::make_unique<NATION>();
                // A new nation takes the file's id. The phases below look nations up by that id,
                // so any other number would cut its states and cities off.
                nation->id = source->id;
                // The plain pointer is needed after the move. If the add fails, the loop goes on
                // without using it.
                target = nation.get();
                if (!world->add_nation(std::move(nation)))
                    continue;
                ++added;
            } else {
                continue;
            }
            // New and existing nations share this code from here on, so an added nation starts out
            // empty and is filled exactly as an existing one is refreshed.
            world_xml_reload_copy_base(target, *source);
            target->use_hardcoded_ml_player_origins = source->use_hardcoded_ml_player_origins;
            target->this_is_the_usa = source->this_is_the_usa;
            target->short_name.assign(source->short_name);
            target->demonym.assign(source->demonym);
            target->gender = source->gender;
            target->baseball_quality = source->baseball_quality;
            target->update_quality_total();
            target->quality_total = source->quality_total;
            target->city_population_total = source->city_population_total;
            target->import_flag_image();
            // The populations may have changed, so the stored order of cities no longer counts as
            // sorted.
            target->cities_sorted_by_population = 0;
        }
        phase.log("nations", added, updated);
    }
    {
        PHASE phase(tag, "Please wait....", "Updating states...", scratch->states.count() / 500, 50);
        int32_t added = 0;
        int32_t updated = 0;
        for (int32_t i = 0; i < scratch->states.count(); ++i) {
            const STATE *source = scratch->states.get(i);
            if (!source)
                continue;
            phase.record();
            // The source's nation belongs to the scratch world; its id is used to find the
            // counterpart in this one.
            NATION *nation = source->nation ? world->get_nation(source->nation->id) : nullptr;
            // Within a nation the name decides. Without a nation in this world the name is
            // searched for everywhere, and a state found that way can be updated.
            const int32_t found =
                nation ? world->get_state_id_by_name_in_nation(source->name.c_str(), nation->id)
                       : world->get_state_id_by_name(source->name.c_str());
            STATE *target = found ? world->get_state(found) : nullptr;
            if (target) {
                // A missing state can be added only when there is a nation to put it in.
                ++updated;
            } else if (add_missing && nation) {
                auto state = std::make_unique<STATE>();
                target = state.get();
                if (!world->add_state(std::move(state), nation))
                    continue;
                ++added;
            } else {
                continue;
            }
            world_xml_reload_copy_base(target, *source);
        }
        phase.log("states", added, updated);
    }
    {
        PHASE phase(tag, "Please wait....", "Updating cities...", scratch->cities.count() / 500, 500);
        int32_t added = 0;
        int32_t updated = 0;
        for (int32_t i = 0; i < scratch->cities.count(); ++i) {
            const CITY *source = scratch->cities.get(i);
            if (!source)
                continue;
            phase.record();
            // A city that is found keeps the nation and state it is linked to; only its base
            // fields and position are refreshed.
            CITY *target = world->get_city(source->id);
            if (target) {
                ++updated;
            } else if (add_missing && source->nation && source->state) {
                NATION *nation = world->get_nation(source->nation->id);
                STATE *state = world->get_state(source->state->id);
                if (!nation || !state)
                    continue;
                auto city = std::make_unique<CITY>();
                // The file's id is kept here too, because nations name their capital by city id
                // and the next phase looks it up.
                city->id = source->id;
                target = city.get();
                if (!world->add_city(std::move(city), nation, state))
                    continue;
                ++added;
            } else {
                continue;
            }
            world_xml_reload_copy_base(target, *source);
            target->altitude = source->altitude;
            target->latitude = source->latitude;
            target->longitude = source->longitude;
            // The new population may change the city's place in its nation's order, so the nation
            // is marked as unsorted.
            if (target->nation)
                target->nation->cities_sorted_by_population = 0;
        }
        phase.log("cities", added, updated);
    }
    {
        // This is a second walk over the nations, because a capital can be checked only after the
        // cities have been added.
        PHASE phase(tag, "Please wait...", "Updating capitals...", scratch->nations.count() / 50, 50);
        for (int32_t i = 0; i < scratch->nations.count(); ++i) {
            const NATION *source = scratch->nations.get(i);
            NATION *target = source ? world->get_nation(source->id) : nullptr;
            if (!target)
                continue;
            phase.record();
            // A capital that the world does not hold is ignored, and the nation keeps the one it
            // has.
            if (world->get_city(source->capital))
                target->capital = source->capital;
            if (source->continent)
                if (CONTINENT *continent = world->get_continent(source->continent->id))
                    target->continent = continent;
        }
    }
    // The scope lasts until the function returns, so it covers the update of regions and none of
    // the phases above.
    WORLD_BEING_LOADED_SCOPE lookups(world);
    update_regions(world, scratch, tag);
}

// A narrower update than reload_world_from: it fills in chosen fields, mainly time zones and
// daylight saving, and leaves populations as they are. No nation, state or city is added, so their
// log lines report 0 added. It also repairs states without an id and cities without a nation or
// state.
void update_previous_version_world_from(WORLD *world, WORLD *scratch)
{
    const char *tag = "update_previous_version_world_xml";
    {
        PHASE phase(tag, "Please wait...", "Updating nations...", scratch->nations.count() / 50, 50);
        int32_t updated = 0;
        for (int32_t i = 0; i < scratch->nations.count(); ++i) {
            const NATION *source = scratch->nations.get(i);
            NATION *target = source ? world->get_nation(source->id) : nullptr;
            if (!target)
                continue;
            phase.record();
            target->time_zone = source->time_zone;
            target->observes_dst = source->observes_dst;
            ++updated;
        }
        phase.log("nations", 0, updated);
    }
    {
        PHASE phase(tag, "Please wait....", "Updating states...", world->states.count() / 50, 50);
        // States without an id get ids after the largest; ids near the top
        // of the range do not count as largest.
        const int32_t ceiling = 2147483646 - world->states.count();
        int32_t largest = 0;
        // The largest id must be known before any is given out, which is why there are two passes.
        // States with the ids 4, 0, 9 and -1 give a largest of 9, and the second and fourth then
        // become 10 and 11.
        for (int32_t i = 0; i < world->states.count(); ++i)
            if (const STATE *state = world->states.get(i))
                if (state->id < ceiling && state->id > largest)
                    largest = state->id;
        for (int32_t i = 0; i < world->states.count(); ++i)
            if (STATE *state = world->states.get(i))
                if (state->id < 1)
                    state->id = ++largest;
        // The ids have just changed, so an order by id built earlier can no longer be relied on.
        world->states_sorted_by_id = 0;
        int32_t updated = 0;
        for (int32_t i = 0; i < world->states.count(); ++i) {
            STATE *state = world->states.get(i);
            if (!state || !state->nation)
                continue;
            phase.record();
            const NATION *source_nation = scratch->get_nation(state->nation->id);
            if (!source_nation)
                continue;
            // The trimmed name stays in the world's record; it is not just a working copy.
            state->name.trim();
            // An empty name has to be skipped: a comparison over zero characters succeeds, so it
            // would match the nation's first state in the file.
            if (state->name.is_empty())
                continue;
            // Only as many characters as the world's name has are compared, without regard to
            // case. A stored "washington" therefore matches "Washington State" in the file, but
            // not the other way round.
            const int32_t length = state->name.length();
            for (int32_t s = 0; s < scratch->states.count(); ++s) {
                const STATE *source = scratch->states.get(s);
                // Both nation pointers belong to the scratch world, so comparing them directly is
                // valid.
                if (!source || source->nation != source_nation ||
                    strncasecmp(source->name.c_str(), state->name.c_str(), static_cast<size_t>(length)) != 0)
                    continue;
                state->time_zone = source->time_zone;
                state->observes_dst = source->observes_dst;
                state->abbreviation.assign(source->abbreviation);
                ++updated;
                // The first match in the file's order is the one that counts.
                break;
            }
        }
        phase.log("states", 0, updated);
    }
    {
        // The braces end the scope before the cities phase begins.
        WORLD_BEING_LOADED_SCOPE lookups(world);
        update_regions(world, scratch, tag);
    }
    PHASE phase(tag, "Please wait....", "Updating cities...", scratch->cities.count() / 500, 500);
    int32_t updated = 0;
    for (int32_t i = 0; i < scratch->cities.count(); ++i) {
        const CITY *source = scratch->cities.get(i);
        // Cities are matched by id alone, and one the world does not hold is passed over.
        CITY *target = source ? world->get_city(source->id) : nullptr;
        if (!target)
            continue;
        phase.record();
        target->time_zone = source->time_zone;
        target->observes_dst = source->observes_dst;
        target->altitude = source->altitude;
        // A city without a nation is given the first in the list, or stays without one when the
        // world has none. This comes before the search for a state, which depends on the nation.
        if (!target->nation)
            target->nation = world->nations.count() > 0 ? world->nations.get(0) : nullptr;
        // The states phase gave each state in the world's list an id of at least 1, so a lower id
        // here cannot come from that list. The link is cleared first and then set to the first
        // state of the city's nation, so a nation without states leaves it null.
        if (!target->state || target->state->id <= 0) {
            target->state = nullptr;
            for (int32_t s = 0; s < world->states.count(); ++s) {
                STATE *state = world->states.get(s);
                if (state && state->nation == target->nation) {
                    target->state = state;
                    break;
                }
            }
        }
        ++updated;
    }
    phase.log("cities", 0, updated);
}

namespace {

// Reads the geography file into a scratch world and hands that to the update while it exists. The
// scratch world is built on the same database as the real one. The update must not leave pointers
// to scratch records in the world, as they are destroyed here.
template <typename UPDATE> bool update_from_file(WORLD *world, UPDATE update)
{
    // Without a world there is nothing to update, and that counts as done.
    if (!world)
        return true;
    auto scratch = std::make_unique<WORLD>(world->database);
    // When the import fails the update is skipped and the world stays as it was. When it succeeds,
    // the dialog is closed first because the phases open their own.
    if (import_from_xml(scratch.get())) {
        close_progress_bar_dialog();
        update(scratch.get());
    }
    scratch.reset();
    close_progress_bar_dialog();
    // The result is true whether or not the file could be read, so it does not tell a caller that
    // anything was updated.
    return true;
}

}   // namespace

bool reload_world_xml(WORLD *world, bool add_missing)
{
    // The lambda captures by reference, which is enough because it is called before
    // update_from_file returns.
    return update_from_file(world, [&](WORLD *scratch) { reload_world_from(world, scratch, add_missing); });
}

bool update_previous_version_world_xml(WORLD *world)
{
    return update_from_file(world, [&](WORLD *scratch) { update_previous_version_world_from(world, scratch); });
}
