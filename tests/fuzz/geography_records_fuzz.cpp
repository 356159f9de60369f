// geography_records_fuzz.cpp - reads nations, cities and regions from
// arbitrary bytes under every record version, inside a small world: a
// record that reads writes a current form that settles after one more round
// trip, its operations stay defined, and a version above the current one is
// refused untouched.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "model/world/city.h"
#include "model/world/nation.h"
#include "model/world/record_versions.h"
#include "model/world/region.h"
#include "model/world/state.h"
#include "model/world/world.h"
#include "support/record_fuzz.h"

namespace {

// Feeds the same input to the nation, city and region readers, once for each pairing of a
// geographic base version with a version of the record's own kind. Each attempt gets a fresh world
// from here, so nothing one record did reaches the next. A record that reads is first put through
// the use_values overload for its type, then through the round-trip check.
std::unique_ptr<WORLD> small_world()
{
    auto world = std::make_unique<WORLD>(nullptr);
    world->add_default_continents();
    auto nation = std::make_unique<NATION>();
    nation->id = 1;
    nation->name.set("Home");
    NATION *home = nation.get();
    world->add_nation(std::move(nation));
    auto state = std::make_unique<STATE>();
    state->id = 1;
    state->name.set("Shire");
    STATE *shire = state.get();
    world->add_state(std::move(state), home);
    auto city = std::make_unique<CITY>();
    city->id = 1;
    city->name.set("Town");
    city->latitude = 10;
    city->longitude = 20;
    world->add_city(std::move(city), home, shire);
    return world;
}

void use_values(const CITY &city, const WORLD &world)
{
    // Half the Earth's circumference is roughly 12,450 miles, so no two points can lie further
    // apart than 12,500, whatever coordinates the record held.
    const int32_t miles = CITY::get_distance(&city, *world.get_city(1));
    if (miles < 0 || miles > 12500)
        std::abort();
    city.get_time_zone();
    city.get_observes_dst();
    city.get_main_language();
    city.get_name_with_state();
}

void use_values(NATION &nation, const WORLD &)
{
    nation.get_main_language();
    nation.get_capital();
    nation.count_cities(100);
    nation.get_baseball_quality_text();
    if (nation.draw_population_number() < 0)
        std::abort();
    nation.sort_cities_by_state(true);
    nation.get_city_id_by_name("Town");
    const VOND_STRING flag = nation.flag_file_name();
    // A flag name drawn from arbitrary record bytes has to stay a plain file name; a slash or ".."
    // could point it at another folder.
    if (flag.find_text("/") >= 0 || flag.find_text("..") >= 0)
        std::abort();
}

void use_values(const REGION &region, const WORLD &world)
{
    std::vector<CITY *> cities;
    world.get_region_cities(&cities, &region);
}

template <typename RECORD> void geography_records_read_and_check(const RECORD_FUZZ_INPUT &input)
{
    std::unique_ptr<WORLD> world = small_world();
    // Declared after the world and before the record, so destruction runs record, scope, world,
    // and the scope never outlives the world it points to.
    WORLD_BEING_LOADED_SCOPE loading(world.get());
    RECORD record;
    if (!read_fuzz_record(input, &record))
        return;
    use_values(record, *world);
    // Runs after use_values, so the form written is that of the record as those calls left it,
    // including a nation whose cities were just sorted.
    check_current_form(record, input.swap, FORM_CHECK::SETTLES_ONCE);
}

template <typename RECORD> void geography_records_read_every_version(const RECORD_FUZZ_INPUT &input, RECORD_KIND kind)
{
    SCOPED_RECORD_VERSIONS versions;
    const int current = current_record_version(kind);
    // If the base stood at 4 and the kind at 3, bases 2 to 4 with versions 1 to 3 would give nine
    // reads of one input.
    for (int geographic = 2; geographic <= current_record_version(RECORD_KIND::GEOGRAPHIC_BASE); ++geographic) {
        set_record_version(RECORD_KIND::GEOGRAPHIC_BASE, geographic);
        for (int version = 1; version <= current; ++version) {
            set_record_version(kind, version);
            geography_records_read_and_check<RECORD>(input);
        }
    }
    // The last pass set both kinds to their current versions, so this check starts from there.
    check_version_above_current_refused<RECORD>(input, kind);
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    RECORD_FUZZ_INPUT input;
    if (!split_record_fuzz_input(data, size, &input))
        return 0;
    geography_records_read_every_version<NATION>(input, RECORD_KIND::NATION);
    geography_records_read_every_version<CITY>(input, RECORD_KIND::CITY);
    geography_records_read_every_version<REGION>(input, RECORD_KIND::REGION);
    return 0;
}
