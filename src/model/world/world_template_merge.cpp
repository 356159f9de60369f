// world_template_merge.cpp - a template's leagues join the world under new
// ids, and its geography is matched by name or copied in.
#include "model/world/world_template.h"

#include <memory>
#include <vector>

#include "model/leagues/league.h"
#include "model/world/city.h"
#include "model/world/continent.h"
#include "model/world/nation.h"
#include "model/world/region.h"
#include "model/world/state.h"
#include "model/world/world.h"
#include "ui/game/progress_dialog.h"
#include "utilities/calendar_date.h"

namespace {

// The cities dialog is opened with count / 500 steps and moved on once per 500 cities: 1,700
// cities give 3 steps, taken at indexes 500, 1000 and 1500.
constexpr int32_t CITIES_PER_STEP = 500;
constexpr int32_t STEPS_AFTER_CITIES = 37;
constexpr const char *TEMPLATE_PROGRESS_TITLE = "Please wait, loading template...";

// The new id of a record the merge has matched or copied; 0 for one it
// has not, whose old id may well name something else here.
int32_t matched(const WORLD_TEMPLATE_MERGE &merge, int32_t id, ID_KIND kind)
{
    // The list may be absent when nothing of this kind has been recorded yet. The scan is linear
    // and the first entry for an old id wins.
    if (const std::vector<ID_CHANGE> *list = merge.changes.changes(static_cast<int>(kind)))
        for (const ID_CHANGE &change : *list)
            if (change.old_id == id)
                return change.new_id;
    // Callers pass this 0 on to a lookup or test it, so a parent that was not carried over leads
    // to no match instead of to an unrelated record with the same number.
    return 0;
}

// The league's id wherever the record keeps a copy of it.
void give_league_id(LEAGUE *league, int32_t league_id)
{
    // The drafts and record books hold their own copy of the id. Setting the league's field alone
    // would leave them pointing at the template's number.
    league->league_id = league_id;
    league->first_year_player_draft.league_id = league_id;
    league->inaugural_draft.league_id = league_id;
    league->rule_5_draft.league_id = league_id;
    for (RECORD_BOOK &book : league->record_books)
        book.league_id = league_id;
    league->career_record_book.league_id = league_id;
}

// Moves a league's calendar by the same number of years as the rest of the template. Dates that
// were never set stay unset, because shift_template_date skips them.
void shift_league_dates(LEAGUE *league, int32_t years, int32_t world_year)
{
    for (CALENDAR_DATE *date : {&league->draft_date, &league->trade_deadline_date, &league->rule_5_draft_date,
                                &league->roster_expand_date, &league->allstar_date, &league->start_date,
                                &league->preferred_start_date})
        shift_template_date(date, years);
    // The order matters here: the shift comes first, then the fallback to world_year when the sum
    // is 0, and historical_year is taken last so that it agrees with whichever value was kept. A
    // season year of 1985 with a shift of 40 gives 2025 in both fields.
    league->season_year = saturating_add(league->season_year, years);
    if (league->season_year == 0)
        league->season_year = world_year;
    league->historical_year = static_cast<int16_t>(league->season_year);
}

// Base fields with their own copies of the language and ethnicity lists;
// the id stays 0 for the world to give.
void world_template_merge_copy_base(GEOGRAPHIC_BASE *target, const GEOGRAPHIC_BASE &source)
{
    target->name.assign(source.name);
    target->abbreviation.assign(source.abbreviation);
    target->population = source.population;
    target->time_zone = source.time_zone;
    target->observes_dst = source.observes_dst;
    target->copy_languages_from(source);
    target->copy_ethnicities_from(source);
}

// Matches by name first and copies only what is missing. Either way the old and new ids are
// recorded, because copy_nation translates a nation's continent through them.
void merge_continents(WORLD_TEMPLATE_MERGE *merge)
{
    template_progress_stage("Importing continents");
    WORLD &source = *merge->source->world;
    for (int32_t i = 0; i < source.continents.count(); ++i) {
        const CONTINENT *continent = source.continents.get(i);
        if (!continent)
            continue;
        // An id of 0 means that no continent has this name. A continent that is found keeps its
        // own data, and nothing from the template overwrites it.
        int32_t new_id = merge->target->get_continent_id_by_name(continent->name.c_str());
        if (new_id == 0) {
            auto copy = std::make_unique<CONTINENT>();
            world_template_merge_copy_base(copy.get(), *continent);
            copy->demonym.assign(continent->demonym);
            // The plain pointer is taken before the move, since the unique_ptr is empty
            // afterwards. It may be used only when the add succeeds, and the id is read from it
            // then because the world gives the id on adding.
            CONTINENT *added = copy.get();
            if (!merge->target->add_continent(std::move(copy)))
                continue;
            new_id = added->id;
        }
        // The new id comes before the old one in this call; swapping them would turn later
        // translations round.
        merge->changes.add(ID_KIND::CONTINENT, new_id, continent->id);
    }
}

// Builds a nation that no world owns yet. Continents must already be merged. The capital and the
// amateur pool leave here with the template's ids and are translated in later stages.
std::unique_ptr<NATION> copy_nation(const WORLD_TEMPLATE_MERGE &merge, const NATION &nation)
{
    auto copy = std::make_unique<NATION>();
    copy->name.assign(nation.name);
    copy->short_name.assign(nation.short_name);
    copy->abbreviation.assign(nation.abbreviation);
    copy->demonym.assign(nation.demonym);
    copy->population = nation.population;
    copy->gender = nation.gender;
    copy->set_baseball_quality(nation.baseball_quality);
    copy->update_quality_total();
    // The city total grows as the world adds the nation's cities, and the
    // capital is translated once they are in.
    copy->capital = nation.capital;
    // The pointer has to lead to a continent of the target world, so it is looked up again by
    // translated id instead of being copied from the template's nation.
    if (nation.continent)
        copy->continent = merge.target->get_continent(merge.changed(nation.continent->id, ID_KIND::CONTINENT));
    // These are still the template's player ids. No player has been merged at this point;
    // translate_template_ids rewrites the pool at the end.
    copy->amateur_pool = nation.amateur_pool;
    // Entries with a share of zero or less are left behind.
    for (int32_t i = 0; i < nation.get_language_count(); ++i)
        if (nation.get_language_share_at(i) > 0)
            copy->set_language_share(nation.get_language_id_at(i), nation.get_language_share_at(i));
    // Without a share record on the copy there is nowhere to store a main language. Otherwise it
    // comes from the nation's own shares, then from its continent, and is 0 if it has neither.
    if (copy->language_shares) {
        const int32_t main_language = nation.language_shares ? nation.language_shares->main_language
                                    : nation.continent  ? nation.continent->own_main_language()
                                                        : 0;
        copy->language_shares->set_main_language(main_language);
    }
    return copy;
}

void merge_nations(WORLD_TEMPLATE_MERGE *merge)
{
    template_progress_stage("Importing nations");
    WORLD &source = *merge->source->world;
    for (int32_t i = 0; i < source.nations.count(); ++i) {
        const NATION *nation = source.nations.get(i);
        if (!nation)
            continue;
        // A nation found by name is used as it stands: its population, capital and pool stay those
        // of this world.
        int32_t new_id = merge->target->get_nation_id_by_name(nation->name.c_str());
        if (new_id == 0) {
            std::unique_ptr<NATION> copy = copy_nation(*merge, *nation);
            NATION *added = copy.get();
            if (!merge->target->add_nation(std::move(copy)))
                continue;
            new_id = added->id;
            // Only copied nations are listed. Their capital and amateur pool hold template ids
            // that still need translating, while those of a matched nation already hold this
            // world's ids and would be damaged by a translation.
            merge->new_nation_ids.push_back(new_id);
        }
        merge->changes.add(ID_KIND::NATION, new_id, nation->id);
    }
}

// A state is the same as one of its own nation by name; only a state
// without nation may match one anywhere, since names such as "Punjab" recur
// across nations.
void merge_states(WORLD_TEMPLATE_MERGE *merge)
{
    template_progress_stage("Importing states");
    WORLD &source = *merge->source->world;
    WORLD &target = *merge->target;
    for (int32_t i = 0; i < source.states.count(); ++i) {
        const STATE *state = source.states.get(i);
        if (!state)
            continue;
        // The pointer is null in two cases: the state has no nation, or its nation was not carried
        // over. The branch below tells them apart by looking at state->nation again.
        NATION *nation = state->nation ? target.get_nation(matched(*merge, state->nation->id, ID_KIND::NATION))
                                       : nullptr;
        int32_t new_id = 0;
        if (nation)
            new_id = target.get_state_id_by_name_in_nation(state->name.c_str(), nation->id);
        else if (!state->nation)
            new_id = target.get_state_id_by_name(state->name.c_str());
        // A copy needs a nation to belong to. A state without one is therefore matched or dropped,
        // and a state whose nation was not carried over is dropped without a search.
        if (new_id == 0 && nation) {
            auto copy = std::make_unique<STATE>();
            world_template_merge_copy_base(copy.get(), *state);
            STATE *added = copy.get();
            if (target.add_state(std::move(copy), nation))
                new_id = added->id;
        }
        // A dropped state gets no entry, so matched() later returns 0 for it and merge_city will
        // not copy a city into it.
        if (new_id != 0)
            merge->changes.add(ID_KIND::STATE, new_id, state->id);
    }
}

// Returns the id the city has in the target world, or 0 when it cannot be placed. It tries the
// same id within the matched nation, then the same name within that nation, then a copy. The
// caller must have checked that the city has a nation and a state.
int32_t merge_city(WORLD_TEMPLATE_MERGE *merge, const CITY &city)
{
    WORLD &target = *merge->target;
    NATION *nation = target.get_nation(matched(*merge, city.nation->id, ID_KIND::NATION));
    if (!nation)
        return 0;
    // The same id inside the same nation is taken as the same city, without comparing names.
    if (target.get_city_of_nation(nation->id, city.id))
        return city.id;
    if (const int32_t same_name = nation->get_city_id_by_name(city.name.c_str()))
        return same_name;
    // The state is needed only for a copy, so a city found by id or name above is accepted even if
    // its state was dropped. For a copy the state must also belong to the matched nation, as the
    // world links the city to both.
    STATE *state = target.get_state(matched(*merge, city.state->id, ID_KIND::STATE));
    if (!state || state->nation != nation)
        return 0;
    auto copy = std::make_unique<CITY>();
    world_template_merge_copy_base(copy.get(), city);
    copy->latitude = city.latitude;
    copy->longitude = city.longitude;
    copy->altitude = city.altitude;
    CITY *added = copy.get();
    return target.add_city(std::move(copy), nation, state) ? added->id : 0;
}

void merge_cities(WORLD_TEMPLATE_MERGE *merge)
{
    // The position has to be read before the dialog is closed, because it is used below to bring
    // the replacement dialog to the same place.
    const int32_t reached = is_progress_bar_dialog_open() && get_progress_bar_dialog()
                              ? get_progress_bar_dialog()->get_position()
                              : 0;
    close_progress_bar_dialog();
    WORLD &source = *merge->source->world;
    open_progress_bar_dialog(TEMPLATE_PROGRESS_TITLE, "Importing cities", source.cities.count() / CITIES_PER_STEP);
    for (int32_t i = 0; i < source.cities.count(); ++i) {
        if (i > 0 && i % CITIES_PER_STEP == 0)
            step_progress_bar_dialog();
        const CITY *city = source.cities.get(i);
        if (!city || !city->nation || !city->state)
            continue;
        // A city that could not be placed returns 0 and gets no entry.
        if (const int32_t new_id = merge_city(merge, *city))
            merge->changes.add(ID_KIND::CITY, new_id, city->id);
    }
    close_progress_bar_dialog();
    open_progress_bar_dialog(TEMPLATE_PROGRESS_TITLE, "Importing Regions", STEPS_AFTER_CITIES);
    // The loop includes the reached position, so it takes one step more than before: with 12
    // reached, the new dialog moves 13 steps, the last one standing for the stage that starts now.
    for (int32_t step = 0; step <= reached; ++step)
        step_progress_bar_dialog();
    // Capitals wait until the whole city list has been walked, since a capital may come late in it
    // and its entry must exist before the translation.
    for (int32_t id : merge->new_nation_ids)
        if (NATION *nation = merge->target->get_nation(id))
            nation->capital = merge->changed(nation->capital, ID_KIND::CITY);
}

void merge_regions(WORLD_TEMPLATE_MERGE *merge)
{
    WORLD &source = *merge->source->world;
    WORLD &target = *merge->target;
    for (int32_t i = 0; i < source.regions.count(); ++i) {
        const REGION *region = source.regions.get(i);
        if (!region)
            continue;
        // Regions are matched by name over the whole world. One that is found keeps its own list
        // of states.
        if (const REGION *same = target.find_region_by_name(region->name.c_str())) {
            merge->changes.add(ID_KIND::REGION, same->id, region->id);
            continue;
        }
        auto copy = std::make_unique<REGION>();
        world_template_merge_copy_base(copy.get(), *region);
        // The member states are found by name inside the translated nation, so that the copy
        // points at the target's states and not at the template's. A state without nation, or one
        // the target does not know, is left out of the region.
        for (const STATE *state : region->states) {
            const int32_t state_id = state && state->nation
                                       ? target.get_state_id_by_name_in_nation(
                                             state->name.c_str(), matched(*merge, state->nation->id, ID_KIND::NATION))
                                       : 0;
            if (STATE *held = target.get_state(state_id))
                copy->states.push_back(held);
        }
        REGION *added = copy.get();
        if (target.add_region(std::move(copy)))
            merge->changes.add(ID_KIND::REGION, added->id, region->id);
    }
}

}   // namespace

// Moves one date by whole years. A date of all zeros counts as unset and stays so; shifting it
// would turn it into a date with a year but no month or day.
void shift_template_date(CALENDAR_DATE *date, int32_t years)
{
    if (date->day == 0 && date->month == 0 && date->year == 0)
        return;
    const int32_t year = date->year + years;
    // The day is corrected before the year is set, so the date does not become 29 February of a
    // common year. Shifted by 41, 29 February 1984 becomes 28 February 2025; shifted by 40 it
    // stays on the 29th, as 2024 is a leap year.
    if (date->month == 2 && date->day == 29 && !is_leap_year(CALENDAR_YEAR(year)))
        date->day = 28;
    // A shift that would go below year 0 stops at 0.
    date->set_year(CALENDAR_YEAR(year < 0 ? 0 : year));
}

// Moves the leagues out of the template instead of copying them, which leaves the source list
// empty. It gathers the LEAGUE id changes and the league_ids that merge_template_calendar and
// translate_template_ids depend on, so it must run before both.
void merge_template_leagues(WORLD_TEMPLATE_MERGE *merge)
{
    WORLD &source = *merge->source->world;
    WORLD &target = *merge->target;
    for (int32_t i = 0; i < source.leagues.count(); ++i) {
        std::unique_ptr<LEAGUE> league = source.leagues.replace(i, nullptr);
        if (!league)
            continue;
        // The free id is asked for anew on each round, after the previous league has been handed
        // to the target, so that the id just used is no longer free.
        const int32_t new_id = target.get_free_league_id();
        // The change must be recorded before give_league_id overwrites the old id.
        merge->changes.add(ID_KIND::LEAGUE, new_id, league->league_id);
        give_league_id(league.get(), new_id);
        league->world = &target;
        shift_league_dates(league.get(), merge->year_shift, target.current_date.year);
        // The league's other ids, such as those of teams, are not touched here. They are
        // translated later by way of this list.
        if (target.leagues.add(std::move(league)))
            merge->league_ids.push_back(new_id);
    }
    source.leagues.clear();
    // Slots filled before the merge no longer reflect the list of leagues, so they are emptied.
    for (LEAGUE *&cached : target.league_cache)
        cached = nullptr;
}

// The order follows the parents: nations look up continents, states look up nations, cities need
// both nations and states, and regions gather states. Each stage reads the id changes written by
// the ones before it, so none may be moved forward.
void merge_template_geography(WORLD_TEMPLATE_MERGE *merge)
{
    merge_continents(merge);
    merge_nations(merge);
    merge_states(merge);
    merge_cities(merge);
    merge_regions(merge);
}
