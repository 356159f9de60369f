// region.h - REGION, a named group of states and nations that leagues take
// as their home area.
#pragma once

#include <cstdint>
#include <vector>

#include "model/world/geographic_base.h"

class NATION;
class STATE;
class WORLD;

constexpr int REGION_VERSION_NATIONS = 3;

// Stored form: the base fields, the state ids, and since version 3 the
// nation ids, each list with its count; ids the world being loaded does not
// know are dropped.
class REGION : public GEOGRAPHIC_BASE {
public:
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // Look the record up in the world and append it; false when not found.
    bool add_state_by_id(WORLD *world, int32_t state_id);
    bool add_nation_by_id(WORLD *world, int32_t nation_id);
    bool has_state(const STATE *state) const;
    bool has_nation(const NATION *nation) const;
    // Name, abbreviation and both lists, the members looked up in world by
    // the source's ids; the sort order goes back to 0.
    void copy_from(const REGION &source, WORLD *world);

    int32_t sort_order = 0;         // never stored
    std::vector<STATE *> states;    // owned by the world
    std::vector<NATION *> nations;

private:
    bool get_member_ids(DATA_DEVICE *device, bool of_states);
};
