// world_geo_xml_fuzz.cpp - arbitrary bytes through the world geography
// reader: whatever it keeps, every state, city and region member refers to
// a record the world holds, and the world exports without fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "model/world/city.h"
#include "model/world/nation.h"
#include "model/world/region.h"
#include "model/world/state.h"
#include "model/world/world.h"
#include "model/world/world_geo_xml.h"

namespace {

// Parses the input into a world built without a database, lets the regions be formed, then checks
// that the links between records stay inside that world's own lists. Parse errors are swallowed,
// so the checks run on whatever records were kept. A broken link aborts, while the export at the
// end only has to finish.
class QUIET_PARSER : public WORLD_GEO_XML_PARSER {
public:
    using WORLD_GEO_XML_PARSER::WORLD_GEO_XML_PARSER;
    void parse_error(const char *, const char *, int32_t) override {}
};

// Compares addresses, so an equal copy elsewhere does not count. A null record is not found in a
// list without null entries, so a city with no state aborts below.
template <typename T> bool holds(const OWNED_PTRARRAY<T> &list, const T *record)
{
    for (int32_t i = 0; i < list.count(); ++i)
        if (list.get(i) == record)
            return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    auto world = std::make_unique<WORLD>(nullptr);
    {
        WORLD_BEING_LOADED_SCOPE lookups(world.get());
        QUIET_PARSER parser(world.get());
        parser.min_city_population[2] = 5000;
        parser.parse_text(reinterpret_cast<const char *>(data), static_cast<int32_t>(size));
    }
    // Runs after the parser and the loading scope have ended, and before the checks, so they see
    // the regions as this call leaves them.
    auto_regions(world.get());
    for (int32_t i = 0; i < world->states.count(); ++i)
        if (!holds(world->nations, world->states.get(i)->nation))
            std::abort();
    for (int32_t i = 0; i < world->cities.count(); ++i) {
        const CITY *city = world->cities.get(i);
        if (!holds(world->nations, city->nation) || !holds(world->states, city->state))
            std::abort();
    }
    for (int32_t i = 0; i < world->regions.count(); ++i) {
        const REGION *region = world->regions.get(i);
        for (const STATE *state : region->states)
            if (!holds(world->states, state))
                std::abort();
        for (const NATION *nation : region->nations)
            if (!holds(world->nations, nation))
                std::abort();
    }
    make_world_xml_text(world.get(), "");
    return 0;
}
