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
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"

namespace {

struct INPUT {
    const uint8_t *data;
    size_t size;
    bool swap;
    bool knows_size;
};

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
    if (flag.find_text("/") >= 0 || flag.find_text("..") >= 0)
        std::abort();
}

void use_values(const REGION &region, const WORLD &world)
{
    std::vector<CITY *> cities;
    world.get_region_cities(&cities, &region);
}

template <typename RECORD> void read_and_check(const INPUT &input)
{
    std::unique_ptr<WORLD> world = small_world();
    WORLD_BEING_LOADED_SCOPE loading(world.get());
    MEMORY_DEVICE device(input.data, input.size, input.knows_size);
    device.swap_bytes = input.swap;
    RECORD record;
    if (!record.get_from_data_device(&device))
        return;
    use_values(record, *world);
    SCOPED_RECORD_VERSIONS versions;
    reset_record_versions();
    const std::vector<uint8_t> first = saved_bytes(record, input.swap);
    if (first.empty())
        std::abort();
    RECORD copy;
    if (!load_from_bytes(copy, first, input.swap))
        std::abort();
    const std::vector<uint8_t> second = saved_bytes(copy, input.swap);
    RECORD settled;
    if (!load_from_bytes(settled, second, input.swap) || saved_bytes(settled, input.swap) != second)
        std::abort();
}

template <typename RECORD> void read_every_version(const INPUT &input, RECORD_KIND kind)
{
    SCOPED_RECORD_VERSIONS versions;
    const int current = current_record_version(kind);
    for (int geographic = 2; geographic <= current_record_version(RECORD_KIND::GEOGRAPHIC_BASE); ++geographic) {
        set_record_version(RECORD_KIND::GEOGRAPHIC_BASE, geographic);
        for (int version = 1; version <= current; ++version) {
            set_record_version(kind, version);
            read_and_check<RECORD>(input);
        }
    }
    set_record_version(kind, current + 1);
    MEMORY_DEVICE device(input.data, input.size, input.knows_size);
    RECORD record;
    if (record.get_from_data_device(&device) || device.tell() != 0)
        std::abort();
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const INPUT input{data + 1, size - 1, (data[0] & 1) != 0, (data[0] & 2) != 0};
    read_every_version<NATION>(input, RECORD_KIND::NATION);
    read_every_version<CITY>(input, RECORD_KIND::CITY);
    read_every_version<REGION>(input, RECORD_KIND::REGION);
    return 0;
}
