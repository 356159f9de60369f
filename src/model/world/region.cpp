// region.cpp - the region's stored form and its member lists.
#include "model/world/region.h"

#include <algorithm>

#include "model/world/nation.h"
#include "model/world/record_versions.h"
#include "model/world/state.h"
#include "model/world/world.h"

namespace {

// Reads and writes a region as its base fields and two counted id lists, and turns the ids into
// pointers to the world's own states and nations. Loading looks each id up in the world being
// loaded, so those records must already be there when a region is read. Saving takes the ids back
// from the records pointed to, so an id dropped while loading is gone from the next save.
constexpr int64_t STORED_ID_SIZE = 4;

}   // namespace

bool REGION::get_member_ids(DATA_DEVICE *device, bool of_states)
{
    int32_t count = 0;
    if (!get_record_count(device, STORED_ID_SIZE, &count))
        return false;
    WORLD *world = get_world_being_loaded();
    for (int32_t i = 0; i < count; ++i) {
        int32_t member_id = 0;
        // Each id is read even when no world is being loaded, so that the device stands behind the
        // list afterwards.
        if (!device->get_int32(&member_id))
            return false;
        if (world)
            of_states ? add_state_by_id(world, member_id) : add_nation_by_id(world, member_id);
    }
    return true;
}

bool REGION::get_from_data_device(DATA_DEVICE *device)
{
    int version = 0;
    states.clear();
    nations.clear();
    // The chain fixes the reading order and stops at the first failure. Version 2 data ends after
    // the states and leaves nations empty; version 3 goes on with the second list.
    return get_readable_record_version(RECORD_KIND::REGION, device, &version) && get_base_fields(device)
        && get_member_ids(device, true) && (version < REGION_VERSION_NATIONS || get_member_ids(device, false));
}

bool REGION::put_to_data_device(DATA_DEVICE *device)
{
    // Both lists are written whatever version was read, which is the layout of REGION's current
    // version, 3.
    if (!(put_base_fields(device) && device->put_int32(static_cast<int32_t>(states.size()))))
        return false;
    for (const STATE *state : states)
        if (!device->put_int32(state->id))
            return false;
    if (!device->put_int32(static_cast<int32_t>(nations.size())))
        return false;
    for (const NATION *nation : nations)
        if (!device->put_int32(nation->id))
            return false;
    return true;
}

bool REGION::add_state_by_id(WORLD *world, int32_t state_id)
{
    STATE *state = world ? world->get_state(state_id) : nullptr;
    if (!state)
        return false;
    states.push_back(state);
    return true;
}

bool REGION::add_nation_by_id(WORLD *world, int32_t nation_id)
{
    NATION *nation = world ? world->get_nation(nation_id) : nullptr;
    if (!nation)
        return false;
    nations.push_back(nation);
    return true;
}

bool REGION::has_state(const STATE *state) const
{
    return std::find(states.begin(), states.end(), state) != states.end();
}

bool REGION::has_nation(const NATION *nation) const
{
    return std::find(nations.begin(), nations.end(), nation) != nations.end();
}

void REGION::copy_from(const REGION &source, WORLD *world)
{
    // Without this, copying a region onto itself would clear the lists before they are read.
    if (&source == this)
        return;
    sort_order = 0;
    name.assign(source.name);
    abbreviation.assign(source.abbreviation);
    states.clear();
    nations.clear();
    for (const STATE *state : source.states)
        add_state_by_id(world, state->id);
    for (const NATION *nation : source.nations)
        add_nation_by_id(world, nation->id);
}
