// world_template.h - what the world template's reader and its merge share:
// a template read whole into memory before any of it joins a database, the
// merge stages, and the year shift of the template's dates.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/links/id_change_table.h"

class CALENDAR_DATE;
class COACH;
class DATABASE;
class PARK;
class PERSON_NAME;
class PLAYER;
class SCOUTING_SET;
class TEAM;
class WEATHER;
class WORLD;

constexpr int32_t WORLD_TEMPLATE_MARKER = 2008;
constexpr int32_t OLD_WORLD_TEMPLATE_MARKER = 20071;   // read only
constexpr const char *WORLD_TEMPLATE_FOLDER = "world_templates";
constexpr const char *WORLD_TEMPLATE_ENDING = ".wtp";

// Everything a template file holds, in file order. Nothing of it belongs to
// a database until the merge moves it there.
struct WORLD_TEMPLATE {
    WORLD_TEMPLATE();
    ~WORLD_TEMPLATE();
    WORLD_TEMPLATE(const WORLD_TEMPLATE &) = delete;
    WORLD_TEMPLATE &operator=(const WORLD_TEMPLATE &) = delete;

    std::unique_ptr<WORLD> world;
    std::vector<std::unique_ptr<TEAM>> teams;
    std::vector<std::unique_ptr<PLAYER>> players;
    std::vector<std::unique_ptr<COACH>> coaches;
    std::vector<std::unique_ptr<PARK>> parks;
    std::vector<std::unique_ptr<WEATHER>> weather;
    std::vector<std::unique_ptr<PERSON_NAME>> names;
    std::vector<std::unique_ptr<SCOUTING_SET>> scouting_sets;
};

// The merge of a template read whole (world_template_merge.cpp and
// world_template_records.cpp). Each stage records the (new, old) id pairs
// the later ones translate through.
struct WORLD_TEMPLATE_MERGE {
    DATABASE *database;
    WORLD *target;
    WORLD_TEMPLATE *source;
    int32_t year_shift = 0;   // this world's year minus the template's
    ID_CHANGE_TABLE changes;
    // The records that came from the template, for the id passes.
    std::vector<PLAYER *> players;
    std::vector<COACH *> coaches;
    std::vector<TEAM *> teams;
    std::vector<int32_t> league_ids;
    std::vector<int32_t> new_nation_ids;   // nations the template added

    // The id a template record's stored id became in this world.
    int32_t changed(int32_t id, ID_KIND kind) const { return get_changed_id(id, kind, &changes); }
};

// Leagues, continents, nations, states, cities and regions.
void merge_template_leagues(WORLD_TEMPLATE_MERGE *merge);
void merge_template_geography(WORLD_TEMPLATE_MERGE *merge);
// Teams, players, coaches, parks, weather, names and scouting sets, then
// the schedule and the league events.
void merge_template_records(WORLD_TEMPLATE_MERGE *merge);
void merge_template_calendar(WORLD_TEMPLATE_MERGE *merge);
// Every imported record's stored ids through the table; dates and ages.
void translate_template_ids(WORLD_TEMPLATE_MERGE *merge);

// Year plus years (0 when that is negative); a day the month does not have
// in the new year becomes no day, except that 29 February becomes 28
// February. A date without any part set stays unset.
void shift_template_date(CALENDAR_DATE *date, int32_t years);

// The progress stage names of the merge: the dialog's text and one step.
void template_progress_stage(const char *message);
