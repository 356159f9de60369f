// world_geo_xml.cpp - WORLD_GEO_XML_PARSER and import_from_xml: the world
// geography file read into a world.
#include "model/world/world_geo_xml.h"


#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "model/world/city.h"
#include "model/world/continent.h"
#include "model/world/nation.h"
#include "model/world/region.h"
#include "model/world/state.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "ui/game/progress_dialog.h"
#include "utilities/file_utilities.h"
#include "utilities/program_log.h"

namespace {

// Reads the world geography XML into a world's continents, nations, states, cities and regions,
// then fills in what the file leaves open. Start tags build a record from its attributes and make
// it the current one; end tags finish it, once its children have been seen, and pass its
// population up to its parents. Continents, states and cities enter the world at their start tag,
// while a nation or region stays in the parser's hands until its end tag decides whether it is
// kept. Both entry points go through run_import, which parses, logs the result and then runs
// finish_import even when the parse failed. That last step fills the automatic regions before it
// totals region populations, because the totals are summed from the regions' lists.
constexpr const char *WORLD_FILE_FOLDER = "database";
constexpr const char *GEO_XML_WORLD_FILE_NAME = "world_default.xml";
// The floor that end_city raises an accepted city to. It is separate from the per-quality
// minimums, which decide in start_city whether a city is accepted at all.
constexpr int32_t MINIMUM_CITY_POPULATION = 1000;

char ascii_lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The names alike but for the case of ASCII letters, as strcasecmp takes
// them in the program's locale: a city's every attribute is tried against
// several names, and a call for each was a good part of reading it.
bool is(const char *name, const char *wanted)
{
    // The wanted name drives the loop, so it must be the terminated literal. For "idx" against
    // "id" the loop ends after two letters, and the final test then rejects the longer name.
    for (; *wanted; ++name, ++wanted)
        if (ascii_lower(*name) != ascii_lower(*wanted))   // a shorter name stops at its end
            return false;
    return *name == 0;
}

// An optional sign and the leading digits; anything else gives 0. Values
// beyond the int32 range stop at its ends.
int32_t read_int(const char *text)
{
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r')
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    // Kept in 64 bits and capped one above INT32_MAX, so that any number of digits cannot overflow
    // it and -2147483648 can still be read. The positive text 2147483648 reaches the same cap and
    // is cut to 2147483647 at the end.
    int64_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        if (value > static_cast<int64_t>(INT32_MAX) + 1)
            value = static_cast<int64_t>(INT32_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT32_MAX)
        value = INT32_MAX;
    return static_cast<int32_t>(value);
}

// The leading decimal number (sign, digits, a point, digits, an exponent);
// text that is no number gives 0, and so does a value out of range.
double read_double(const char *text)
{
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r')
        ++text;
    const char *end = text;
    if (*end == '+' || *end == '-')
        ++end;
    const char *digits = end;
    while (*end >= '0' && *end <= '9')
        ++end;
    if (*end == '.')
        for (++end; *end >= '0' && *end <= '9'; ++end) {
        }
    // Rejects text with no digit at all, such as "", "-" or a lone point. ".5" and "5." both pass,
    // since each has a digit beside the point.
    if (end == digits || (end == digits + 1 && *digits == '.'))
        return 0;
    // The exponent is taken only when a digit follows it, so "3e+" reads as 3 and "1.5e3" as 1500.
    if (*end == 'e' || *end == 'E') {
        const char *exponent = end + 1;
        if (*exponent == '+' || *exponent == '-')
            ++exponent;
        if (*exponent >= '0' && *exponent <= '9') {
            end = exponent;
            while (*end >= '0' && *end <= '9')
                ++end;
        }
    }
    // The correctly rounded value, as strtod gives it in the program's
    // locale, without strtod's cost; from_chars takes no plus sign. A value
    // out of its range goes through strtod, which gives the sign of an
    // underflow.
    const char *first = *text == '+' ? text + 1 : text;
    double value = 0;
    const std::from_chars_result read = std::from_chars(first, end, value);
    if (read.ec != std::errc() || read.ptr != end)
        value = std::strtod(std::string(text, end).c_str(), nullptr);
    // A text such as "1e999" fails in from_chars, comes back from strtod as infinity and is turned
    // into 0 here, so no caller ever stores an infinity.
    return std::isfinite(value) ? value : 0;
}

// Only the number 1 sets a flag: "1" is true, while "0", "2" and "true" are all false, the last
// because read_int gives 0 for a text without leading digits.
bool read_flag(const char *text)
{
    return read_int(text) == 1;
}

// The texts every record kind takes; true when the attribute was one.
bool apply_base_attribute(GEOGRAPHIC_BASE *record, const char *name, const char *value)
{
    if (is(name, "id"))
        record->id = read_int(value);
    else if (is(name, "name"))
        record->name.set(value);
    else if (is(name, "abbr"))
        record->abbreviation.set(value);
    else if (is(name, "pop"))
        record->population = read_int(value);
    else if (is(name, "time_zone"))
        record->set_time_zone(static_cast<float>(read_double(value)));
    else if (is(name, "observes_dst"))
        record->observes_dst = read_flag(value) ? 1 : 0;
    else
        return false;
    return true;
}

// Called at the end tag, since the shares are set by the ETHNICITY tags between a record's start
// and end. A record that has no shares by then ignores its "lid"; end_nation treats nations
// differently and adds the share itself.
void set_pending_main_language(GEOGRAPHIC_BASE *record, int32_t language_id)
{
    if (record->language_shares)
        record->language_shares->set_main_language(language_id);
}

// 1.3 times the sum, truncated, stopping at the largest int32.
int32_t scaled_population(int32_t sum)
{
    // The limit is tested while the value is still a double, because converting one beyond the
    // int32 range is undefined. A sum of 1001 gives 1301; a sum of 2000000000 would give
    // 2600000000 and stops at INT32_MAX.
    const double scaled = std::trunc(1.3 * sum);
    return scaled >= static_cast<double>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(scaled);
}

// A population of 0 or less becomes 1.3 times the sum of its parts; a
// positive one below the sum becomes the sum.
void complete_population(GEOGRAPHIC_BASE *record, int32_t parts_sum)
{
    // With parts adding up to 1000, a population of 0 becomes 1300, one of 800 becomes 1000 and
    // one of 1200 stays. Without any parts, an unset population ends as 0.
    if (record->population <= 0)
        record->population = scaled_population(parts_sum);
    else if (record->population < parts_sum)
        record->population = parts_sum;
}

// Strings made during the import reserve one character, not the default.
class STRING_RESERVE_SCOPE {
public:
    STRING_RESERVE_SCOPE() : previous(default_minimum_string_size) { default_minimum_string_size = 1; }
    ~STRING_RESERVE_SCOPE() { default_minimum_string_size = previous; }
    STRING_RESERVE_SCOPE(const STRING_RESERVE_SCOPE &) = delete;
    STRING_RESERVE_SCOPE &operator=(const STRING_RESERVE_SCOPE &) = delete;

private:
    int32_t previous;
};

// Takes out every occurrence, walking backwards so that an erase does not shift entries still to
// be looked at. The list only refers to the records; nothing is deleted.
template <typename T> void remove_from(std::vector<T *> &list, const T *record)
{
    for (size_t i = list.size(); i-- > 0;)
        if (list[i] == record)
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
}

}   // namespace

WORLD_GEO_XML_PARSER::WORLD_GEO_XML_PARSER(WORLD *world) : world(world)
{
    ignore_character_data();
}

// The current nation and region are not yet in the world, so they are deleted here. Continent,
// state and city pointers refer to records the world already owns and are left alone.
WORLD_GEO_XML_PARSER::~WORLD_GEO_XML_PARSER()
{
    // A nation whose end tag never came takes its cities and states along,
    // so nothing in the world refers to it.
    if (nation) {
        remove_states_of(nation);
        delete nation;
    }
    delete region;
}

// Takes a nation's cities and states out of the world. The nation is only compared by address
// here, never read, which lets end_nation call this after it has handed the record away.
void WORLD_GEO_XML_PARSER::remove_states_of(const NATION *dropped)
{
    // Backwards, so that a removal does not move the entries still to be visited. Cities go before
    // states because each was added under one.
    for (int32_t i = world->cities.count(); i-- > 0;) {
        CITY *record = world->cities.get(i);
        if (record && record->nation == dropped) {
            // The current pointers are cleared along with the records, or a later end tag would
            // work on a record that has been removed.
            if (record == city)
                city = nullptr;
            world->cities.remove(i);
        }
    }
    for (int32_t i = world->states.count(); i-- > 0;) {
        STATE *record = world->states.get(i);
        if (!record || record->nation != dropped)
            continue;
        // Regions hold plain pointers to states, so each is unlinked from the listed regions and
        // from the one still being read before the state itself is removed.
        for (int32_t r = 0; r < world->regions.count(); ++r)
            if (REGION *listed = world->regions.get(r))
                remove_from(listed->states, record);
        if (region)
            remove_from(region->states, record);
        if (record == state)
            state = nullptr;
        world->states.remove(i);
    }
}

// The attributes are an array of alternating names and values that ends with a null name, hence
// the steps of two. Tags that match no branch are passed over.
void WORLD_GEO_XML_PARSER::start_tag(const char *name, const char **attributes)
{
    if (!world)
        return;
    if (is(name, "CONTINENT")) {
        start_continent(attributes);
    } else if (is(name, "NATION")) {
        start_nation(attributes);
    } else if (is(name, "STATE")) {
        start_state(attributes);
    } else if (is(name, "CITY")) {
        start_city(attributes);
    } else if (is(name, "REGION")) {
        start_region(attributes);
    } else if (is(name, "CAPITAL")) {
        for (int i = 0; nation && attributes[i]; i += 2)
            if (is(attributes[i], "id"))
                nation->capital = read_int(attributes[i + 1]);
    } else if (is(name, "REGION_STATE") || is(name, "REGION_NATION")) {
        const bool of_state = is(name, "REGION_STATE");
        for (int i = 0; region && attributes[i]; i += 2) {
            if (!is(attributes[i], "id"))
                continue;
            if (of_state)
                region->add_state_by_id(world, read_int(attributes[i + 1]));
            else
                region->add_nation_by_id(world, read_int(attributes[i + 1]));
        }
    } else if (is(name, "ETHNICITY")) {
        int32_t language_id = 0;
        int32_t share = 0;
        for (int i = 0; attributes[i]; i += 2) {
            if (is(attributes[i], "lid"))
                language_id = read_int(attributes[i + 1]);
            else if (is(attributes[i], "pct"))
                share = read_int(attributes[i + 1]);
        }
        // The share goes to the innermost open record. Inside a nation, once its last state and
        // city have ended, that is the nation itself; this relies on the end methods clearing
        // their pointers.
        GEOGRAPHIC_BASE *target = city    ? static_cast<GEOGRAPHIC_BASE *>(city)
                                  : state ? static_cast<GEOGRAPHIC_BASE *>(state)
                                  : nation ? static_cast<GEOGRAPHIC_BASE *>(nation)
                                           : static_cast<GEOGRAPHIC_BASE *>(continent);
        // A missing or unreadable "pct" leaves the share at 0, and the tag then has no effect.
        if (target && share >= 1)
            target->set_language_share(language_id, share);
    }
}

// A continent still open is finished first, so a missing end tag does not lose its pending
// language. The time zone and daylight saving attributes are deliberately passed over for
// continents, not handed to apply_base_attribute.
void WORLD_GEO_XML_PARSER::start_continent(const char **attributes)
{
    if (continent)
        end_continent();
    auto record = std::make_unique<CONTINENT>();
    int32_t language = 0;
    for (int i = 0; attributes[i]; i += 2) {
        const char *name = attributes[i];
        const char *value = attributes[i + 1];
        if (is(name, "pop"))
            record->population = read_int(value);
        else if (is(name, "dem"))
            record->demonym.set(value);
        else if (is(name, "lid"))
            language = read_int(value);
        else if (!is(name, "time_zone") && !is(name, "observes_dst"))
            apply_base_attribute(record.get(), name, value);
    }
    // The plain pointer is taken before the move empties the unique_ptr. It becomes current only
    // if the world accepts the record; otherwise no continent is open and the nations that follow
    // get a null one.
    CONTINENT *added = record.get();
    if (world->add_continent(std::move(record))) {
        continent = added;
        continent_language = language;
    }
}

void WORLD_GEO_XML_PARSER::start_nation(const char **attributes)
{
    if (nation)
        end_nation();
    // Reset only after end_nation has run, because that call still needs the previous nation's sum
    // and count.
    nation_city_population = 0;
    nation_city_count = 0;
    step_progress_bar_dialog();
    auto record = std::make_unique<NATION>();
    int32_t language = 0;
    for (int i = 0; attributes[i]; i += 2) {
        const char *name = attributes[i];
        const char *value = attributes[i + 1];
        if (is(name, "name")) {
            record->name.set(value);
            if (record->short_name.is_empty())
                record->short_name.set(value);
        } else if (is(name, "short")) {
            record->short_name.set(value);
        } else if (is(name, "dem")) {
            record->demonym.set(value);
        } else if (is(name, "lid")) {
            language = read_int(value);
        } else if (is(name, "gender")) {
            record->gender = read_int(value);
        } else if (is(name, "bbqual")) {
            record->baseball_quality = read_int(value);
            // The total is brought up to date whenever the quality it depends on is set.
            record->update_quality_total();
        } else if (is(name, "use_hardcoded_ml_player_origins")) {
            record->use_hardcoded_ml_player_origins = read_flag(value) ? 1 : 0;
        } else if (is(name, "this_is_the_usa")) {
            record->this_is_the_usa = read_flag(value) ? 1 : 0;
        } else {
            apply_base_attribute(record.get(), name, value);
        }
    }
    const char *flags[] = {"use_hardcoded_ml_player_origins", "this_is_the_usa"};
    const bool set[] = {record->use_hardcoded_ml_player_origins != 0, record->this_is_the_usa != 0};
    for (int f = 0; f < 2; ++f) {
        if (!set[f])
            continue;
        VOND_STRING line("Enabled '");
        line.append(flags[f]);
        line.append("' for nation ID ");
        line.append_int(record->id);
        line.append(" (");
        line.append(record->name);
        line.append(")");
        add_to_log_file("world_parser", line.c_str());
    }
    record->continent = continent;
    // The quality later indexes min_city_population, so a value outside the table drops the nation
    // here. With no nation open, its states and cities are dropped as well.
    if (record->baseball_quality < 0 || record->baseball_quality >= BASEBALL_QUALITY_COUNT ||
        record->population < 0)
        return;
    // The parser owns the nation from here until end_nation or the destructor. It is not added to
    // the world yet because it may still turn out to have no cities.
    nation = record.release();
    nation_language = language;
}

void WORLD_GEO_XML_PARSER::start_state(const char **attributes)
{
    if (state)
        end_state();
    state_city_population = 0;
    auto record = std::make_unique<STATE>();
    int32_t language = 0;
    for (int i = 0; attributes[i]; i += 2) {
        if (is(attributes[i], "lid"))
            language = read_int(attributes[i + 1]);
        else
            apply_base_attribute(record.get(), attributes[i], attributes[i + 1]);
    }
    STATE *added = record.get();
    // Without an open nation the state is discarded when the unique_ptr goes out of scope, and the
    // cities inside it then find no state to join.
    if (nation && world->add_state(std::move(record), nation)) {
        state = added;
        state_language = language;
    }
}

void WORLD_GEO_XML_PARSER::start_city(const char **attributes)
{
    // Finishing the previous city first also means that, if this one is refused, no city is open
    // and its end tag does nothing.
    if (city)
        end_city();
    auto record = std::make_unique<CITY>();
    int32_t language = 0;
    for (int i = 0; attributes[i]; i += 2) {
        const char *name = attributes[i];
        const char *value = attributes[i + 1];
        if (is(name, "lid"))
            language = read_int(value);
        else if (is(name, "lat"))
            record->latitude = read_double(value);
        else if (is(name, "long"))
            record->longitude = read_double(value);
        else if (is(name, "altitude"))
            record->altitude = static_cast<int8_t>(read_int(value));
        else
            apply_base_attribute(record.get(), name, value);
    }
    // The minimum is compared with the population as the file gives it, before end_city raises it.
    // With a minimum of 500 a city of 400 is dropped; with a minimum of 0 it is accepted and later
    // counted as 1000.
    if (!nation || !state || nation->baseball_quality < 0 ||
        nation->baseball_quality >= BASEBALL_QUALITY_COUNT ||
        record->population < min_city_population[nation->baseball_quality])
        return;
    CITY *added = record.get();
    if (world->add_city(std::move(record), nation, state)) {
        city = added;
        city_language = language;
        // Counts accepted cities only; a nation that ends with a count of 0 is dropped.
        ++nation_city_count;
    }
}

void WORLD_GEO_XML_PARSER::start_region(const char **attributes)
{
    if (region)
        end_region();
    auto record = std::make_unique<REGION>();
    for (int i = 0; attributes[i]; i += 2) {
        const char *name = attributes[i];
        const char *value = attributes[i + 1];
        if (is(name, "id"))
            record->id = read_int(value);
        else if (is(name, "name"))
            record->name.set(value);
        else if (is(name, "sort_order"))
            record->sort_order = read_int(value);
    }
    // Held by the parser until end_region, since the region's members arrive in the tags that
    // follow.
    region = record.release();
}

// Each end method returns at once when nothing of its kind is open, so the end tag of a refused
// record is harmless.
void WORLD_GEO_XML_PARSER::end_tag(const char *name)
{
    if (!world)
        return;
    if (is(name, "CITY"))
        end_city();
    else if (is(name, "STATE"))
        end_state();
    else if (is(name, "NATION"))
        end_nation();
    else if (is(name, "CONTINENT"))
        end_continent();
    else if (is(name, "REGION"))
        end_region();
}

void WORLD_GEO_XML_PARSER::end_city()
{
    if (!city)
        return;
    city->derive_abbreviation_if_empty();
    set_pending_main_language(city, city_language);
    if (city->population < MINIMUM_CITY_POPULATION) {
        // The nation's total follows the city's final population.
        if (city->nation)
            city->nation->city_population_total = saturating_add(
                city->nation->city_population_total, MINIMUM_CITY_POPULATION - city->population);
        city->population = MINIMUM_CITY_POPULATION;
    }
    // Added after the floor is applied, so a city of 400 counts as 1000 towards both state and
    // nation. The addition saturates, which keeps large totals from wrapping to negative numbers.
    state_city_population = saturating_add(state_city_population, city->population);
    nation_city_population = saturating_add(nation_city_population, city->population);
    city = nullptr;
    city_language = 0;
}

void WORLD_GEO_XML_PARSER::end_state()
{
    if (!state)
        return;
    state->derive_abbreviation_if_empty();
    set_pending_main_language(state, state_language);
    // Needs the cities' sum, so every city of the state must have ended before this runs.
    complete_population(state, state_city_population);
    state = nullptr;
    state_language = 0;
}

void WORLD_GEO_XML_PARSER::end_nation()
{
    if (!nation)
        return;
    // The city must end before the state: its population goes into the sum that completes the
    // state, and into the nation's sum used below.
    if (city)
        end_city();
    if (state)
        end_state();
    // Ownership moves into the unique_ptr and the member is cleared, so the destructor cannot
    // delete the nation again.
    std::unique_ptr<NATION> record(nation);
    nation = nullptr;
    const int32_t language = nation_language;
    nation_language = 0;
    // A nation without one accepted city is dropped. Its states are already in the world and point
    // to it, so they are removed while the record still exists.
    if (nation_city_count == 0) {
        remove_states_of(record.get());
        return;
    }
    record->derive_abbreviation_if_empty();
    if (record->short_name.is_empty())
        record->short_name.assign(record->name);
    if (language > 0) {
        // A main language needs a share to refer to. If no ETHNICITY tag named the "lid" language,
        // it is added at 100 before being made the main one.
        if (!record->has_language(language))
            record->set_language_share(language, 100);
        record->language_shares->set_main_language(language);
    }
    record->city_population_total = nation_city_population;
    // With cities totalling 1000000, an unset population becomes 1300000 and a given 500000
    // becomes 1000000.
    complete_population(record.get(), nation_city_population);
    // The address is kept for the case that the world refuses the nation. It then serves only to
    // find the cities and states that still point to it.
    NATION *kept = record.get();
    if (!world->add_nation(std::move(record)))
        remove_states_of(kept);
}

void WORLD_GEO_XML_PARSER::end_continent()
{
    if (!continent)
        return;
    continent->derive_abbreviation_if_empty();
    set_pending_main_language(continent, continent_language);
    continent = nullptr;
    continent_language = 0;
}

void WORLD_GEO_XML_PARSER::end_region()
{
    if (!region)
        return;
    std::unique_ptr<REGION> record(region);
    region = nullptr;
    record->derive_abbreviation_if_empty();
    // An empty region is dropped unless its name marks it as automatic. Those are expected to be
    // empty at this point, as auto_regions fills them once all nations are in the world.
    if (!record->states.empty() || !record->nations.empty() ||
        record->name.find_text("AUTO-REGION", 0, false) >= 0)
        world->add_region(std::move(record));
}

namespace {

void read_minimums(int32_t (&minimums)[BASEBALL_QUALITY_COUNT])
{
    for (int quality = 0; quality < BASEBALL_QUALITY_COUNT; ++quality) {
        char key[64];
        std::snprintf(key, sizeof key, "bb_quality_%d_min_city_population", quality);
        const int32_t value = app_state.config.get_int(key);
        // A setting below 1 becomes 0, which lets in every city whose population is not negative.
        minimums[quality] = value < 1 ? 0 : value;
    }
}

// Steps 8 to 12 of the import: what follows the parse, whatever it gave.
void finish_import(WORLD *world)
{
    // Must come before the sums below, or an automatic region would be totalled without its
    // nations.
    auto_regions(world);
    for (int32_t i = 0; i < world->regions.count(); ++i) {
        REGION *region = world->regions.get(i);
        if (!region)
            continue;
        int32_t sum = 0;
        for (const STATE *state : region->states)
            sum = saturating_add(sum, state->population);
        for (const NATION *nation : region->nations)
            sum = saturating_add(sum, nation->population);
        // The same rule as complete_population, applied to the states and nations the region
        // lists.
        if (region->population < 1)
            region->population = scaled_population(sum);
        else if (region->population < sum)
            region->population = sum;
    }
    update_progress_bar_dialog("Sorting Nations");
    step_progress_bar_dialog();
    world->sort_nations(NATION_SORT_KEY::SHORT_NAME, true);
    update_progress_bar_dialog("Loading Nation Flags");
    step_progress_bar_dialog();
    world->load_nation_flags();
    world->sort_regions();
}

// Around one import: the lookup target, the string reserve and the
// progress dialog.
template <typename PARSE> bool run_import(WORLD *world, const char *file_name, PARSE parse)
{
    WORLD_BEING_LOADED_SCOPE lookups(world);
    // Only a dialog opened here is closed here; one the caller already had open is just updated
    // and stays open.
    const bool opened_dialog = !is_progress_bar_dialog_open();
    if (opened_dialog) {
        open_progress_bar_dialog("Please wait...", "Construct World", 300);
    } else {
        update_progress_bar_dialog("Loading Geographic Data");
        step_progress_bar_dialog();
    }
    bool parsed;
    {
        // The small reserve covers the parse alone and ends with this block, so the log line and
        // finish_import use the usual string size.
        STRING_RESERVE_SCOPE reserve;
        parsed = parse();
    }
    VOND_STRING line(parsed ? "Successfully read world db file " : "Error reading world db file ");
    line.append(file_name);
    add_to_log_file("import_from_xml", line.c_str(), !parsed);
    finish_import(world);
    if (opened_dialog)
        close_progress_bar_dialog();
    return parsed;
}

}   // namespace

bool import_from_xml(WORLD *world)
{
    if (!world)
        return false;
    FOLDER folder;
    // Checked before anything else happens, so a missing file returns false with the world
    // unchanged and no dialog shown.
    if (!find_installed_data_file(WORLD_FILE_FOLDER, GEO_XML_WORLD_FILE_NAME, &folder))
        return false;
    int32_t minimums[BASEBALL_QUALITY_COUNT];
    read_minimums(minimums);
    return run_import(world, GEO_XML_WORLD_FILE_NAME, [&] {
        // The parser lives only inside this function, so its destructor has removed any unfinished
        // nation from the world before finish_import sorts and totals.
        WORLD_GEO_XML_PARSER parser(world);
        std::memcpy(parser.min_city_population, minimums, sizeof minimums);
        return parser.parse_file(folder, GEO_XML_WORLD_FILE_NAME);
    });
}

bool import_from_xml_text(WORLD *world, const char *text, int32_t length,
                          const int32_t (&min_city_population)[BASEBALL_QUALITY_COUNT])
{
    if (!world)
        return false;
    return run_import(world, "(text)", [&] {
        WORLD_GEO_XML_PARSER parser(world);
        // The parameter is a reference to an array, not a pointer, so sizeof covers the whole
        // table.
        std::memcpy(parser.min_city_population, min_city_population, sizeof min_city_population);
        return parser.parse_text(text, length);
    });
}

// Rebuilds the nation lists of the regions whose names match one of the fixed texts below; other
// regions keep theirs. The lists hold plain pointers to the world's own nations.
void auto_regions(WORLD *world)
{
    if (!world)
        return;
    static const char *const exact[] = {
        "AUTO-REGION: Baseball Quality 1 Nations", "AUTO-REGION: Baseball Quality 2 Nations",
        "AUTO-REGION: Baseball Quality 3 Nations", "AUTO-REGION: Baseball Quality 4 Nations",
        "AUTO-REGION: Baseball Quality 5 Nations"};
    static const char *const at_least[] = {
        "AUTO-REGION: Baseball Quality 1+ Nations", "AUTO-REGION: Baseball Quality 2+ Nations",
        "AUTO-REGION: Baseball Quality 3+ Nations", "AUTO-REGION: Baseball Quality 4+ Nations"};
    for (int32_t i = 0; i < world->regions.count(); ++i) {
        REGION *region = world->regions.get(i);
        if (!region)
            continue;
        int32_t quality = 0;
        bool or_more = false;
        // The position in the table gives the quality, and the loops stop at the first match.
        // "AUTO-REGION: Baseball Quality 3+ Nations" matches no exact name, then the third entry
        // of the second table, giving quality 3 with or_more set: nations of quality 3 and above.
        for (int q = 0; q < 5 && !quality; ++q)
            if (region->name.compare_text(exact[q], true) == 0)
                quality = q + 1;
        for (int q = 0; q < 4 && !quality; ++q)
            if (region->name.compare_text(at_least[q], true) == 0) {
                quality = q + 1;
                or_more = true;
            }
        if (!quality)
            continue;
        // Emptied first, so that a second run does not list nations twice.
        region->nations.clear();
        for (int32_t n = 0; n < world->nations.count(); ++n) {
            NATION *nation = world->nations.get(n);
            if (nation && (or_more ? nation->baseball_quality >= quality
                                   : nation->baseball_quality == quality))
                region->nations.push_back(nation);
        }
        VOND_STRING line("Name='");
        line.append(region->name);
        line.append("', bbqual=");
        line.append_int(quality);
        line.append(", number of nations=");
        line.append_int(static_cast<int32_t>(region->nations.size()));
        add_to_log_file("auto_regions", line.c_str());
    }
}
