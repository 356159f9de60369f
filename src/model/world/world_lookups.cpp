// world_lookups.cpp - finding the world's leagues and geographic records by
// id and by name, the caches behind them, the sorts and the adds.
#include "model/world/world.h"

#include <algorithm>
#include <vector>

#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/people/person_name.h"
#include "model/people/school.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/continent.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/region.h"
#include "model/world/state.h"
#include "platform/folder.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/grid_values.h"
#include "utilities/game_random.h"
#include "utilities/string_ring.h"

namespace {

bool same_text(const VOND_STRING &text, const char *name)
{
    return text.compare_text(name, true) == 0;
}

// An empty name counts as no name, so the lookups built on this never match a record whose own
// name is still blank.
bool is_empty_name(const char *name)
{
    return !name || !name[0];
}

// Starts from 0, so an empty list, or one holding only unset ids, gives 0 and the next id handed
// out is 1.
template <typename T> int32_t highest_id(const OWNED_PTRARRAY<T> &list)
{
    int32_t highest = 0;
    for (int32_t i = 0; i < list.count(); ++i)
        if (const T *record = list.get(i))
            highest = std::max(highest, record->id);
    return highest;
}

// An id above 0 is kept as given. Otherwise the record gets one more than the highest in the list,
// so ids 3 and 7 lead to 8 and the gap at 4 stays. Call it before the record joins the list.
template <typename T> void give_id_if_unset(T *record, const OWNED_PTRARRAY<T> &list)
{
    if (record->id <= 0)
        record->id = highest_id(list) + 1;
}

// A plain walk that skips null slots. Where an id stands twice, the record nearer the front wins,
// and the indexed lookups have to agree with that.
template <typename T> T *first_with_id(const OWNED_PTRARRAY<T> &list, int32_t id)
{
    for (int32_t i = 0; i < list.count(); ++i) {
        T *record = list.get(i);
        if (record && record->id == id)
            return record;
    }
    return nullptr;
}

// Where each record id first stands in a world's list, for the lookups by
// id made many times a day: the cities for player interest and a coach's
// interest in a team, the nations for those and for drawn nationalities.
// Checked on every use: a list whose length changed, or whose slot no
// longer holds the id (the list sorted, or another world's list of the
// same length at the same address), is indexed again; a list with an id
// twice, an unset id or ids far above its length is always searched. Per
// thread, so that no lookup waits on another.
template <typename T> struct ID_INDEX {
    const OWNED_PTRARRAY<T> *list = nullptr;
    // No list has this length, so the first use builds the index.
    int32_t count = -1;
    // False means the list cannot be indexed as it stands. That verdict is kept with the list and
    // length, so an unsuitable list is not scanned again for indexing at each lookup.
    bool usable = false;
    std::vector<int32_t> slot_of_id;   // -1 for none

    void build(const OWNED_PTRARRAY<T> &of)
    {
        list = &of;
        count = of.count();
        usable = true;
        slot_of_id.clear();
        for (int32_t i = 0; i < count && usable; ++i) {
            const T *record = of.get(i);
            // The ceiling keeps the table in proportion to the list: 100 records allow ids up to
            // 1424, and one of 5000 would turn the index off instead of growing the table to 5001
            // entries.
            if (!record || record->id <= 0 || record->id > 4 * count + 1024) {
                usable = false;   // ids too sparse or unset: searched instead
                continue;
            }
            // Grown only as far as the ids seen, with -1 in the new places, so a lookup must check
            // the size before it reads an entry.
            if (static_cast<size_t>(record->id) >= slot_of_id.size())
                slot_of_id.resize(static_cast<size_t>(record->id) + 1, -1);
            if (slot_of_id[static_cast<size_t>(record->id)] >= 0)
                usable = false;
            else
                slot_of_id[static_cast<size_t>(record->id)] = i;
        }
    }

    // Compares address and length only. A list reordered in place still passes, which is why find
    // also checks the id of the record in the slot.
    bool stands_for(const OWNED_PTRARRAY<T> &of) const { return list == &of && count == of.count(); }

    // The record of the id where the index holds one (a slot that no
    // longer holds the id is indexed again, once); null where it holds
    // none or the list is searched, for the caller to decide.
    T *find(const OWNED_PTRARRAY<T> &of, int32_t id)
    {
        if (!stands_for(of))
            build(of);
        if (!usable || id <= 0)
            return nullptr;
        const auto at = static_cast<size_t>(id);
        if (at >= slot_of_id.size() || slot_of_id[at] < 0)
            return nullptr;
        if (T *record = of.get(slot_of_id[at]); record && record->id == id)
            return record;
        // A stale index would send every later lookup to the search:
        // indexed again, once, as a changed length would be.
        build(of);
        // The table was made from this very list a moment ago, so the slot needs no second check
        // of its id.
        if (usable && at < slot_of_id.size() && slot_of_id[at] >= 0)
            return of.get(slot_of_id[at]);
        return nullptr;
    }

    // find, else the search; an indexed list has ids from 1 only.
    T *find_or_search(const OWNED_PTRARRAY<T> &of, int32_t id)
    {
        if (T *record = find(of, id))
            return record;
        if (usable && id <= 0)
            return nullptr;
        // Reached even when the index is usable, because an id changed in place leaves the length
        // as it was. An id that exists nowhere therefore costs a full walk each time.
        return first_with_id(of, id);
    }
};
// Each index remembers one list at a time, so a thread that goes back and forth between two worlds
// indexes again at every switch.
thread_local ID_INDEX<CITY> city_index;
thread_local ID_INDEX<NATION> nation_id_index;

// By city id, the slot of its nation's list that held the city when last
// looked for: tried before the walk through the list and checked on every
// use, so a sort, an add or a city moved to another nation costs one walk.
thread_local std::vector<int32_t> slot_in_nation_of_city;

bool lists_city(const NATION &nation, const CITY &city)
{
    const std::vector<CITY *> &listed = nation.cities;
    // A negative id is taken as 0, since turned into an unsigned index it would become enormous
    // and the resize below would follow it.
    const auto id = static_cast<size_t>(std::max(city.id, 0));
    if (id < slot_in_nation_of_city.size()) {
        // An entry of -1 becomes the largest unsigned value here, so the size test on the next
        // line rejects unknown slots without a test of its own.
        const auto slot = static_cast<size_t>(slot_in_nation_of_city[id]);
        if (slot < listed.size() && listed[slot] == &city)
            return true;
    }
    const auto found = std::find(listed.begin(), listed.end(), &city);
    if (found == listed.end())
        return false;
    if (id >= slot_in_nation_of_city.size())
        slot_in_nation_of_city.resize(id + 1, -1);
    // Kept for the next call. The entry is only a hint: a wrong one fails the pointer comparison
    // above and is replaced after the walk.
    slot_in_nation_of_city[id] = static_cast<int32_t>(found - listed.begin());
    return true;
}

// Gives 0 both for an empty name and for one not found, so 0 must be read as no record.
template <typename T> int32_t first_id_by_name(const OWNED_PTRARRAY<T> &list, const char *name)
{
    if (is_empty_name(name))
        return 0;
    for (int32_t i = 0; i < list.count(); ++i) {
        const T *record = list.get(i);
        if (record && same_text(record->name, name))
            return record->id;
    }
    return 0;
}

bool is_united_states_name(const VOND_STRING &name)
{
    return same_text(name, "The United States") || same_text(name, "United States");
}

// The text is copied into the caller's ring, so the pointer returned belongs to the ring and not
// to the nation. A null nation gives an empty text, never a null pointer.
const char *nation_text(const NATION *nation, VOND_STRING NATION::*field, STRING_RING<3> *ring)
{
    VOND_STRING &text = ring->next();
    text.set(nation ? (nation->*field).c_str() : "");
    return text.c_str();
}

}   // namespace

// Walks the list on every call and stores a hit in league_cache without reading it here. The one
// answer it remembers for itself is that no league 0 exists, and that holds only while the list's
// revision stays the same.
LEAGUE *WORLD::find_league(int32_t league_id)
{
    if (league_id < 0)
        return nullptr;
    // Negative ids have already left, so this upper bound is all that keeps the write to
    // league_cache inside the array.
    const bool cacheable = league_id < LEAGUE_CACHE_SIZE;
    if (league_id == 0 && no_league_zero_known && no_league_zero_revision == leagues.revision())
        return nullptr;
    for (int32_t i = 0; i < leagues.count(); ++i) {
        LEAGUE *league = leagues.get(i);
        if (league && league->league_id == league_id) {
            if (cacheable)
                league_cache[league_id] = league;
            return league;
        }
    }
    if (league_id == 0) {
        no_league_zero_known = 1;
        no_league_zero_revision = leagues.revision();
    }
    return nullptr;
}

// Gives the lowest id from 100 up that no league holds: with 100, 101 and 103 taken it gives 102.
// Nothing is reserved, so a second call before the league is added gives the same id.
int32_t WORLD::get_free_league_id() const
{
    constexpr int32_t FIRST_FREE_LEAGUE_ID = 100;
    for (int32_t id = FIRST_FREE_LEAGUE_ID;; ++id) {
        bool taken = false;
        for (int32_t i = 0; i < leagues.count() && !taken; ++i) {
            const LEAGUE *league = leagues.get(i);
            taken = league && league->league_id == id;
        }
        if (!taken)
            return id;
    }
}

// A manager who has handed everything to the computer counts no league.
bool WORLD::league_has_human_team(int32_t league_id)
{
    const HUMAN_MANAGER *manager = database ? database->active_human_manager : nullptr;
    if (manager && manager->on_vacation)
        return false;
    const LEAGUE *league = get_league(league_id);
    if (!league)
        return false;
    PTRARRAY teams;
    league->get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i)
        if (teams.get_as<TEAM>(i)->human_team)
            return true;
    return false;
}

// Has two ways to the nation. After sort_nations_by_id the list runs from high id to low and is
// halved; in any other order the per-thread index or a walk is used. The flag must be cleared by
// whatever disturbs the order, or the halving would miss nations that are there.
NATION *WORLD::get_nation(int32_t nation_id) const
{
    if (!nations_sorted_by_id)
        return nation_id_index.find_or_search(nations, nation_id);
    // With ids 9, 7, 4, 2 and 4 wanted, the middle is first slot 1; its 7 is too high, so low
    // moves to 2, where 4 is found.
    int32_t low = 0;
    int32_t high = nations.count() - 1;
    while (low <= high) {
        const int32_t middle = low + (high - low) / 2;
        NATION *nation = nations.get(middle);
        // A null slot has no id to steer by, so the halving is given up for a walk.
        if (!nation)
            return first_with_id(nations, nation_id);
        if (nation->id == nation_id)
            return nation;
        if (nation->id > nation_id)
            low = middle + 1;   // descending ids
        else
            high = middle - 1;
    }
    return nullptr;
}

NATION *WORLD::get_nation_at(int32_t index) const
{
    return nations.get(index);
}

int32_t WORLD::get_usa_nation_id() const
{
    for (int32_t i = 0; i < nations.count(); ++i) {
        const NATION *nation = nations.get(i);
        if (nation && nation->this_is_the_usa)
            return nation->id;
    }
    return 0;
}

// Names found before are looked up in a short index first; the USA, looked
// up most, seeds it.
int32_t WORLD::get_nation_id_by_name(const char *name)
{
    if (is_empty_name(name))
        return 0;
    if (!nation_index.empty()) {
        // The index holds the nations themselves, so the comparison is with their present names,
        // and the pointers must stay valid as long as they stand in it. A name not matched here
        // still goes on to the full walk below.
        for (const NATION *nation : nation_index)
            if (same_text(nation->name, name))
                return nation->id;
    } else if (!usa_seeded) {
        // Set before the search, so a world without such a nation is searched for it once and not
        // at every call.
        usa_seeded = 1;
        NATION *usa = get_nation(get_usa_nation_id());
        // The flagged nation is taken only if it bears one of the two usual names. Failing that,
        // an exact "The United States" is preferred to the first name that merely contains "United
        // States".
        if (!usa || usa->name.is_empty() || !is_united_states_name(usa->name)) {
            usa = nullptr;
            for (int32_t i = 0; i < nations.count() && !usa; ++i)
                if (NATION *nation = nations.get(i); nation && same_text(nation->name, "The United States"))
                    usa = nation;
            for (int32_t i = 0; i < nations.count() && !usa; ++i)
                if (NATION *nation = nations.get(i);
                    nation && nation->name.find_text("United States", 0, false) >= 0)
                    usa = nation;
        }
        if (usa) {
            nation_index.push_back(usa);
            usa_found = 1;
            if (same_text(usa->name, name))
                return usa->id;
        }
    }
    for (int32_t i = 0; i < nations.count(); ++i) {
        NATION *nation = nations.get(i);
        if (nation && same_text(nation->name, name)) {
            // When the index is full, further nations are still found by the walk, only without
            // the shortcut.
            if (nation_index.size() < NATION_NAME_INDEX_SIZE
                && std::find(nation_index.begin(), nation_index.end(), nation) == nation_index.end())
                nation_index.push_back(nation);
            return nation->id;
        }
    }
    return 0;
}

const char *WORLD::get_nation_name(int32_t nation_id) const
{
    // Each of the three text getters has its own ring, so fetching a nation's abbreviation or
    // demonym does not use up the buffers that hold names.
    static STRING_RING<3> ring;
    return nation_text(get_nation(nation_id), &NATION::name, &ring);
}

const char *WORLD::get_nation_abbr(int32_t nation_id) const
{
    static STRING_RING<3> ring;
    return nation_text(get_nation(nation_id), &NATION::abbreviation, &ring);
}

const char *WORLD::get_nation_demonym(int32_t nation_id) const
{
    static STRING_RING<3> ring;
    return nation_text(get_nation(nation_id), &NATION::demonym, &ring);
}

// A missing nation shows the common blank flag while the world has nations.
IMAGE *WORLD::get_nation_flag_image(int32_t nation_id) const
{
    if (NATION *nation = get_nation(nation_id))
        return &nation->flag_image;
    // One image shared by all worlds and all missing nations, so a change made through the
    // returned pointer shows for each of them.
    static IMAGE default_flag;
    return nations.count() > 0 ? &default_flag : nullptr;
}

// Draws a nation with a chance in proportion to its quality_total. If the weights are all 0, the
// first candidate is returned.
int32_t WORLD::pick_random_nation(int32_t excluded_nation_id, bool good_only) const
{
    std::vector<const NATION *> candidates;
    int64_t total = 0;
    for (int32_t i = 0; i < nations.count(); ++i) {
        const NATION *nation = nations.get(i);
        if (!nation || nation->id == excluded_nation_id)
            continue;
        // With good_only set, a baseball_quality of 2 or less is left out of both the candidates
        // and the total; the two must cover the same nations for the draw to land.
        if (good_only && nation->baseball_quality <= 2)
            continue;
        candidates.push_back(nation);
        total += nation->quality_total;
    }
    int64_t drawn = 0;
    if (total > 0) {
        drawn = 1 + static_cast<int64_t>(game_random_unit() * static_cast<double>(total));
        // Caps the draw at the total, so a random value that reaches 1 cannot point past the last
        // candidate.
        drawn = std::min(drawn, total);
    }
    int64_t sum = 0;
    for (const NATION *nation : candidates) {
        // With weights 5, 3 and 2, a draw of 7 passes the first nation (0 to 5) and takes the
        // second (5 to 8). A draw of exactly 5 goes to the first, since the earlier match wins, so
        // the shares stay 5, 3 and 2 in ten.
        if (drawn >= sum && drawn <= sum + nation->quality_total)
            return nation->id;
        sum += nation->quality_total;
    }
    if (!candidates.empty())
        return candidates.back()->id;
    // No nation passed the filters, so the last of the list stands in, whatever its id or quality.
    const NATION *last = nations.get(nations.count() - 1);
    return last ? last->id : 0;
}

void WORLD::sort_nations(NATION_SORT_KEY key, bool ascending)
{
    nations.sort([&](const NATION *left, const NATION *right) {
        return compare_nations_in_order(left, right, key, ascending);
    });
    // The order now follows the key, so get_nation must stop halving the list.
    nations_sorted_by_id = 0;
}

void WORLD::sort_nations_by_id()
{
    nations.sort([](const NATION *left, const NATION *right) {
        if (!left || !right)
            return 0;
        return left->id > right->id ? -1 : left->id < right->id ? 1 : 0;
    });
    // Set only once the list is in descending order, as this switches get_nation to halving.
    nations_sorted_by_id = 1;
}

void WORLD::load_nation_flags()
{
    FOLDER flags;
    // The count is tested first, so a world without nations does not look for the folder.
    if (nations.count() == 0 || !find_nation_flag_folder(&flags, true))
        return;
    // Looked for once for all the nations' flags.
    const std::vector<FOLDER> flag_folders = nation_flag_folders();
    for (int32_t i = 0; i < nations.count(); ++i)
        if (NATION *nation = nations.get(i))
            nation->import_flag_image(flag_folders);
}

// Does nothing while the flag stands, which makes it cheap to call before each lookup. add_state
// clears the flag.
void WORLD::sort_states_by_id()
{
    if (states_sorted_by_id)
        return;
    states.sort([](const STATE *left, const STATE *right) {
        if (!left || !right)
            return 0;
        return left->id < right->id ? -1 : left->id > right->id ? 1 : 0;
    });
    states_sorted_by_id = 1;
}

// May reorder the states before it searches, so a slot number taken earlier may mean another state
// after this call. Ids run upwards here, the reverse of the nations.
STATE *WORLD::get_state(int32_t state_id)
{
    sort_states_by_id();
    int32_t low = 0;
    int32_t high = states.count() - 1;
    while (low <= high) {
        const int32_t middle = low + (high - low) / 2;
        STATE *state = states.get(middle);
        if (!state)
            return first_with_id(states, state_id);
        if (state->id == state_id)
            return state;
        if (state->id < state_id)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return nullptr;
}

int32_t WORLD::get_state_id_by_name(const char *name) const
{
    return first_id_by_name(states, name);
}

// Tells apart states of the same name in different nations; a state without a nation is never
// matched.
int32_t WORLD::get_state_id_by_name_in_nation(const char *name, int32_t nation_id) const
{
    if (is_empty_name(name))
        return 0;
    for (int32_t i = 0; i < states.count(); ++i) {
        const STATE *state = states.get(i);
        if (state && state->nation && state->nation->id == nation_id && same_text(state->name, name))
            return state->id;
    }
    return 0;
}

STATE *WORLD::find_state_by_name(const char *name) const
{
    if (is_empty_name(name))
        return nullptr;
    for (int32_t i = 0; i < states.count(); ++i) {
        STATE *state = states.get(i);
        if (state && same_text(state->name, name))
            return state;
    }
    return nullptr;
}

CITY *WORLD::get_city(int32_t city_id) const
{
    return city_index.find_or_search(cities, city_id);
}

CITY *WORLD::get_city_of_nation(int32_t nation_id, int32_t city_id) const
{
    const NATION *nation = get_nation(nation_id);
    if (!nation)
        return nullptr;
    // The world's one city of the id is the nation's when its list holds
    // it, where the search reads every city's record (a coach's interest in
    // a team asks twice an offer). Only an index already made for the list
    // as it stands: a run of adds, each after a look (a template's merge),
    // would index it for every look.
    if (city_index.stands_for(cities))
        if (CITY *city = city_index.find(cities, city_id); city && city->nation == nation && lists_city(*nation, *city))
            return city;
    // Also serves when the indexed city belongs to another nation, so a nation's own list has the
    // last word.
    for (CITY *city : nation->cities)
        if (city->id == city_id)
            return city;
    return nullptr;
}

int32_t WORLD::get_city_id_by_name(const char *name, int32_t nation_id) const
{
    NATION *nation = get_nation(nation_id);
    return nation ? nation->get_city_id_by_name(name) : 0;
}

void WORLD::get_nation_cities_by_population(int32_t nation_id, std::vector<CITY *> *list) const
{
    list->clear();
    // Copies the pointers, so the sort below leaves the order of the nation's own list alone.
    if (const NATION *nation = get_nation(nation_id))
        *list = nation->cities;
    // The comparison gives a negative, zero or positive number, and the sort needs a plain "comes
    // before", hence the test against 0. Being stable, it leaves equal cities in the nation's
    // order.
    std::stable_sort(list->begin(), list->end(), [](const CITY *left, const CITY *right) {
        return compare_cities_in_order(left, right, CITY_SORT_KEY::POPULATION, false) < 0;
    });
}

void WORLD::sort_cities_by_population()
{
    cities.sort([](const CITY *left, const CITY *right) {
        return compare_cities_in_order(left, right, CITY_SORT_KEY::POPULATION, false);
    });
    // Each nation's list as a load builds it, in the world's order: a city
    // drawn from it by population (equal populations in list order) is the
    // one a league loaded again would draw.
    for (int32_t i = 0; i < nations.count(); ++i)
        if (NATION *nation = nations.get(i)) {
            // All the lists are emptied before any city is put back, since the refill below goes
            // through the cities and not through the nations.
            nation->cities.clear();
            nation->cities_sorted_by_population = 0;
        }
    // Cities without a nation stay in the world's list alone.
    for (int32_t i = 0; i < cities.count(); ++i)
        if (CITY *city = cities.get(i); city && city->nation)
            city->nation->cities.push_back(city);
}

CONTINENT *WORLD::get_continent(int32_t continent_id) const
{
    return first_with_id(continents, continent_id);
}

int32_t WORLD::get_continent_id_by_name(const char *name) const
{
    return first_id_by_name(continents, name);
}

void WORLD::add_default_continents()
{
    // Continents already present, even a single one, are left as they are. Otherwise the names get
    // ids 1 to 6 in the order written.
    if (continents.count() > 0)
        return;
    static constexpr const char *NAMES[] = {"Africa", "Asia", "Europe", "North America", "Oceania",
                                            "South America"};
    int32_t continent_id = 1;
    for (const char *continent_name : NAMES) {
        auto continent = std::make_unique<CONTINENT>();
        continent->id = continent_id++;
        continent->name.set(continent_name);
        add_continent(std::move(continent));
    }
}

REGION *WORLD::get_region(int32_t region_id) const
{
    return first_with_id(regions, region_id);
}

REGION *WORLD::find_region_by_name(const char *name) const
{
    // A name not found gives id 0, while regions that came through add_region have ids from 1, so
    // the second lookup finds none of them.
    return get_region(get_region_id_by_name(name));
}

int32_t WORLD::get_region_id_by_name(const char *name) const
{
    return first_id_by_name(regions, name);
}

// Goes by sort_order first and by name where that is equal.
void WORLD::sort_regions()
{
    regions.sort([](const REGION *left, const REGION *right) {
        if (!left || !right)
            return 0;
        if (left->sort_order != right->sort_order)
            return left->sort_order < right->sort_order ? -1 : 1;
        return left->name.compare(right->name, true);
    });
}

// Collects the nations of the region's states, then the nations it lists itself, each id once: two
// states of nation 5 and nation 5 itself give one entry.
void WORLD::get_region_areas(std::vector<NATION *> *list, int32_t region_id) const
{
    list->clear();
    const REGION *region = get_region(region_id);
    if (!region)
        return;
    auto add_once = [&](NATION *nation) {
        if (!nation)
            return;
        for (const NATION *listed : *list)
            if (listed->id == nation->id)
                return;
        list->push_back(nation);
    };
    for (const STATE *state : region->states)
        add_once(state->nation);
    for (NATION *nation : region->nations)
        add_once(nation);
}

void WORLD::get_region_cities(std::vector<CITY *> *list, const REGION *region) const
{
    list->clear();
    if (!region)
        return;
    for (int32_t i = 0; i < cities.count(); ++i) {
        CITY *city = cities.get(i);
        // One test covers both ways into the region, so a city whose state and nation both belong
        // to it is still listed once.
        if (city && ((city->state && region->has_state(city->state)) || (city->nation && region->has_nation(city->nation))))
            list->push_back(city);
    }
    std::stable_sort(list->begin(), list->end(), [](const CITY *left, const CITY *right) {
        return compare_cities_in_order(left, right, CITY_SORT_KEY::POPULATION, false) < 0;
    });
}

void WORLD::get_states_of_nation(std::vector<STATE *> *list, int32_t nation_id) const
{
    list->clear();
    for (int32_t i = 0; i < states.count(); ++i) {
        STATE *state = states.get(i);
        if (state && state->id > 0 && state->nation && state->nation->id == nation_id)
            list->push_back(state);
    }
}

// Searches pairs of school id and slot, made again whenever the revision of the list has moved on.
SCHOOL *WORLD::get_school(int32_t school_id) const
{
    if (!school_index.known || school_index.revision != schools.revision()) {
        school_index.places.clear();
        for (int32_t i = 0; i < schools.count(); ++i)
            if (const SCHOOL *school = schools.get(i))
                school_index.places.emplace_back(school->school_id, i);
        // Pairs sort by id and then by slot, so for an id held twice the earlier school comes
        // first.
        std::sort(school_index.places.begin(), school_index.places.end());
        school_index.known = true;
        school_index.revision = schools.revision();
    }
    // INT32_MIN sorts before any slot, so the search lands on the first pair of the id. With
    // (4,2), (7,0) and (7,5), asking for 7 finds slot 0; asking for 5 also stops at (7,0), and the
    // id check then gives null.
    const auto found = std::lower_bound(school_index.places.begin(), school_index.places.end(),
                                        std::pair<int32_t, int32_t>(school_id, INT32_MIN));
    return found != school_index.places.end() && found->first == school_id ? schools.get(found->second) : nullptr;
}

int32_t WORLD::get_potential_rating_value(int32_t rating) const
{
    return UTILITY_FUNCTIONS::get_rating_value(rating_scales.potential, rating);
}

bool WORLD::add_continent(std::unique_ptr<CONTINENT> continent)
{
    if (!continent)
        return false;
    give_id_if_unset(continent.get(), continents);
    return continents.add(std::move(continent));
}

bool WORLD::add_nation(std::unique_ptr<NATION> nation)
{
    if (!nation)
        return false;
    give_id_if_unset(nation.get(), nations);
    // The newcomer may break the descending order, so get_nation goes back to the index until the
    // next sort by id.
    nations_sorted_by_id = 0;
    return nations.add(std::move(nation));
}

bool WORLD::add_state(std::unique_ptr<STATE> state, NATION *nation)
{
    if (!state || !nation)
        return false;
    give_id_if_unset(state.get(), states);
    // Only the state's side of the link is set here; the nation itself is not changed.
    state->nation = nation;
    states_sorted_by_id = 0;
    return states.add(std::move(state));
}

// Needs both a nation and a state. The world's list owns the city, and the nation keeps a plain
// pointer to it.
bool WORLD::add_city(std::unique_ptr<CITY> city, NATION *nation, STATE *state)
{
    if (!city || !nation || !state)
        return false;
    give_id_if_unset(city.get(), cities);
    city->nation = nation;
    city->state = state;
    // Taken before the move, which leaves the unique_ptr empty.
    CITY *added = city.get();
    // The nation is touched only once the world has accepted the city, so a failed add leaves its
    // list and total as they were.
    if (!cities.add(std::move(city)))
        return false;
    nation->cities.push_back(added);
    nation->cities_sorted_by_population = 0;
    // Stops at the limit instead of wrapping round to a wrong total.
    nation->city_population_total = saturating_add(nation->city_population_total, added->population);
    return true;
}

bool WORLD::add_region(std::unique_ptr<REGION> region)
{
    if (!region)
        return false;
    give_id_if_unset(region.get(), regions);
    return regions.add(std::move(region));
}

bool WORLD::add_school(std::unique_ptr<SCHOOL> school)
{
    // No id is given here, unlike the adds above, so school_id has to be set beforehand for
    // get_school to find the school.
    return school && schools.add(std::move(school));
}

bool WORLD::add_ethnicity(std::unique_ptr<PERSON_ETHNICITY> ethnicity)
{
    return ethnicity && ethnicities.add(std::move(ethnicity));
}
