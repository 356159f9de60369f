// world_template_records.cpp - a template's teams, people, parks, weather,
// names, scouting sets and calendar join the database under new ids, and
// every id they hold is translated afterwards.
#include "model/world/world_template.h"

#include <cstring>
#include <memory>
#include <string>

#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/coach.h"
#include "model/people/person_face.h"
#include "model/people/person_name.h"
#include "model/people/player.h"
#include "model/ratings/scouting_report.h"
#include "model/ratings/scouting_set.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "ui/game/progress_dialog.h"

namespace {

// The names share a fixed number of dialog steps, however many names the template holds.
constexpr int32_t NAME_PROGRESS_STEPS = 20;

// A face carries its owner's id as well, so the two must change together. A person may have no
// face.
void give_person_id(PERSON *person, int32_t id)
{
    person->player_id = id;
    if (person->face)
        person->face->owner_id = id;
}

// Hands each team over to the database and keeps a plain pointer in merge->teams for
// translate_template_ids. Ownership leaves the template, whose list then holds empty pointers, so
// this can run only once for a template.
void merge_teams(WORLD_TEMPLATE_MERGE *merge)
{
    template_progress_stage("Loading teams");
    DATABASE &database = *merge->database;
    for (std::unique_ptr<TEAM> &team : merge->source->teams) {
        const int32_t old_id = team->team_id;
        // The new id is the next place in the list: with 30 teams held, the first import becomes
        // 31. That works only because each team is added before the next id is taken.
        team->team_id = database.teams.count() + 1;
        merge->changes.add(ID_KIND::TEAM, team->team_id, old_id);
        // This pointer must be taken before the move on the next line, which empties the
        // unique_ptr.
        merge->teams.push_back(team.get());
        database.teams.add(std::move(team));
    }
}

// A deleted player is not imported; what named him names no one.
void merge_players(WORLD_TEMPLATE_MERGE *merge)
{
    template_progress_stage("Loading players");
    DATABASE &database = *merge->database;
    for (std::unique_ptr<PLAYER> &player : merge->source->players) {
        const int32_t old_id = player->player_id;
        if (player->deleted) {
            // The change to 0 is recorded on purpose, so that translated references to him become
            // 0 instead of keeping a number that may belong to another player here.
            merge->changes.add(ID_KIND::PLAYER, 0, old_id);
            player.reset();
            continue;
        }
        // Deleted players use up no number. With 100 players held, template players 1, 2 and 3, of
        // whom 2 is deleted, become 101, 0 and 102.
        give_person_id(player.get(), database.players_by_id.count() + 1);
        merge->changes.add(ID_KIND::PLAYER, player->player_id, old_id);
        merge->players.push_back(player.get());
        // The active list holds plain pointers to players who have not retired; players_by_id
        // takes the ownership just below.
        if (!player->retired)
            database.active_players.push_back(player.get());
        database.players_by_id.add(std::move(player));
        database.player_slots_stamp = next_id_slots_stamp();
    }
}

// A coach's id is kept in player_id, but coaches are numbered by their own list. The same number
// can name a player and a coach, so changes are recorded under COACH and must be looked up under
// that kind.
void merge_coaches(WORLD_TEMPLATE_MERGE *merge)
{
    template_progress_stage("Loading coaches");
    DATABASE &database = *merge->database;
    for (std::unique_ptr<COACH> &coach : merge->source->coaches) {
        const int32_t old_id = coach->player_id;
        give_person_id(coach.get(), database.coaches.count() + 1);
        merge->changes.add(ID_KIND::COACH, coach->player_id, old_id);
        merge->coaches.push_back(coach.get());
        database.coaches.add(std::move(coach));
    }
}

// Parks are not matched with those already held: each one joins as a new record, marked as
// imported.
void merge_parks(WORLD_TEMPLATE_MERGE *merge)
{
    template_progress_stage("Loading parks");
    DATABASE &database = *merge->database;
    for (std::unique_ptr<PARK> &park : merge->source->parks) {
        const int32_t old_id = park->park_id;
        park->park_id = database.parks.count() + 1;
        park->imported = 1;
        merge->changes.add(ID_KIND::PARK, park->park_id, old_id);
        database.parks.add(std::move(park));
    }
}

// Two places share a climate record only when they are the same place:
// city, state and nation ("Santiago" is a city of more than one nation).
bool has_weather_of(const DATABASE &database, const WEATHER &record)
{
    // The nation ids are compared first, so the record's nation must already be translated. The
    // text comparison is exact, and a difference in case makes another place.
    for (int32_t i = 0; i < database.weather.count(); ++i) {
        const WEATHER *held = database.weather.get(i);
        if (held && held->nation_id == record.nation_id
            && std::strcmp(held->city_name.c_str(), record.city_name.c_str()) == 0
            && std::strcmp(held->state_name.c_str(), record.state_name.c_str()) == 0)
            return true;
    }
    return false;
}

void merge_weather(WORLD_TEMPLATE_MERGE *merge)
{
    DATABASE &database = *merge->database;
    for (std::unique_ptr<WEATHER> &record : merge->source->weather) {
        // This has to come before the test for a held record, which compares nation ids of this
        // world.
        record->nation_id = merge->changed(record->nation_id, ID_KIND::NATION);
        // The test also sees records added earlier in this loop, so a place listed twice in the
        // template joins once.
        if (has_weather_of(database, *record))
            continue;
        const int32_t old_id = record->id;
        record->id = database.weather.count() + 1;
        merge->changes.add(ID_KIND::WEATHER, record->id, old_id);
        database.weather.add(std::move(record));
    }
}

void merge_names(WORLD_TEMPLATE_MERGE *merge)
{
    template_progress_stage("Loading names");
    DATABASE &database = *merge->database;
    std::vector<std::unique_ptr<PERSON_NAME>> &names = merge->source->names;
    const int32_t count = static_cast<int32_t>(names.size());
    // Adding 1 keeps the divisor above zero for short lists and the number of steps within 20. A
    // count of 1000 gives 51 names per step, and the bar moves at 0, 51 and so on up to 969, which
    // is 20 times.
    const int32_t names_per_step = count / NAME_PROGRESS_STEPS + 1;
    // With no names the loop below does not run, so the steps are taken here and the bar ends
    // where it would after a long list.
    if (count == 0)
        for (int32_t step = 0; step < NAME_PROGRESS_STEPS; ++step)
            step_progress_bar_dialog();
    for (int32_t k = 0; k < count; ++k) {
        if (k % names_per_step == 0)
            step_progress_bar_dialog();
        std::unique_ptr<PERSON_NAME> &name = names[static_cast<size_t>(k)];
        const int32_t old_id = name->name_id;
        // The record at the same position is tried first. Where both lists run alike this saves a
        // search by text; otherwise the whole database is asked.
        PERSON_NAME *same = database.person_names.get(k);
        if (!same || std::strcmp(same->get_text(), name->get_text()) != 0)
            same = database.find_person_name(name->get_text(), false, -1);
        if (same) {
            // A name already held is shared: the template's id leads to the existing record, and
            // the template's own record is not used.
            merge->changes.add(ID_KIND::PERSON_NAME, same->name_id, old_id);
            continue;
        }
        // The mark must be set before the move. The new id is then read from the record the
        // database returns, since the database may decide it on adding.
        name->imported = 1;
        if (PERSON_NAME *added = database.add_person_name(std::move(name)))
            merge->changes.add(ID_KIND::PERSON_NAME, added->name_id, old_id);
    }
}

// Translates a set completely before handing it over. Coaches, players and teams must have been
// merged by then, because change_id reads their entries from the table.
void merge_scouting_sets(WORLD_TEMPLATE_MERGE *merge)
{
    template_progress_stage("Loading scouting sets");
    DATABASE &database = *merge->database;
    for (std::unique_ptr<SCOUTING_SET> &set : merge->source->scouting_sets) {
        change_id(&set->coach_id, ID_KIND::COACH, &merge->changes);
        // Slots of the report list may be empty.
        for (int32_t i = 0; i < set->reports.count(); ++i)
            if (SCOUTING_REPORT *report = set->reports.get(i)) {
                change_id(&report->scout_id, ID_KIND::COACH, &merge->changes);
                change_id(&report->player_id, ID_KIND::PLAYER, &merge->changes);
                change_id(&report->team_id, ID_KIND::TEAM, &merge->changes);
            }
        database.scouting_sets.add(std::move(set));
    }
}

// Rewrites a game in place, before it joins the target's schedule. It needs the changes of teams,
// players and leagues.
void translate_game(const WORLD_TEMPLATE_MERGE &merge, SCHEDULED_GAME *game)
{
    const int32_t year = game->year + merge.year_shift;
    // The limit at 0 comes before the cast to an unsigned 16-bit field, where a negative year
    // would wrap: -5 would be stored as 65531.
    game->year = static_cast<uint16_t>(year < 0 ? 0 : year);
    game->home_team = merge.changed(game->home_team, ID_KIND::TEAM);
    game->away_team = merge.changed(game->away_team, ID_KIND::TEAM);
    game->league_id = merge.changed(game->league_id, ID_KIND::LEAGUE);
    // The same translation applies to the five pitcher fields, which the loop reaches through
    // their addresses.
    for (int32_t *player : {&game->winning_pitcher, &game->losing_pitcher, &game->save_pitcher, &game->starter0,
                            &game->starter1})
        *player = merge.changed(*player, ID_KIND::PLAYER);
}

// The first mention of the template's year in an event's name becomes this
// world's year ("1985 Amateur Draft").
void replace_year(VOND_STRING *name, int32_t template_year, int32_t world_year)
{
    const std::string from = std::to_string(template_year);
    std::string text = name->c_str();
    // A name that does not mention the template's year is left as it is.
    const size_t at = text.find(from);
    if (at == std::string::npos)
        return;
    text.replace(at, from.size(), std::to_string(world_year));
    name->set(text.c_str());
}

// Translates the pool and drops what does not end up as a real id. If player 8 is deleted while 7
// and 9 became 101 and 102, the pool 7, 8, 9 becomes 101, 102, in the same order.
void remove_unknown_pool_players(NATION *nation, const WORLD_TEMPLATE_MERGE &merge)
{
    std::vector<int32_t> kept;
    for (int32_t id : nation->amateur_pool) {
        const int32_t translated = merge.changed(id, ID_KIND::PLAYER);
        if (translated >= 1)
            kept.push_back(translated);
    }
    nation->amateur_pool = std::move(kept);
}

}   // namespace

// Teams, players and coaches come before the scouting sets, which refer to them. The weather needs
// the nation changes, so merge_template_geography must have run earlier. References held inside
// teams and people are left for translate_template_ids.
void merge_template_records(WORLD_TEMPLATE_MERGE *merge)
{
    merge_teams(merge);
    merge_players(merge);
    merge_coaches(merge);
    merge_parks(merge);
    merge_weather(merge);
    merge_names(merge);
    merge_scouting_sets(merge);
}

// Moves games and events into the target world under new ids, emptying the template's lists.
// Leagues, teams and players must be merged first, since games refer to them.
void merge_template_calendar(WORLD_TEMPLATE_MERGE *merge)
{
    WORLD &source = *merge->source->world;
    WORLD &target = *merge->target;
    for (int32_t i = 0; i < source.schedule.count(); ++i) {
        std::unique_ptr<SCHEDULED_GAME> game = source.schedule.replace(i, nullptr);
        if (!game)
            continue;
        // The old id is saved because the game is given away below, and the target may number it
        // anew while adding it.
        const int32_t old_id = game->game_id;
        translate_game(*merge, game.get());
        if (SCHEDULED_GAME *added = target.add_scheduled_game(std::move(game)))
            merge->changes.add(ID_KIND::SCHEDULED_GAME, added->game_id, old_id);
    }
    source.schedule.clear();
    for (int32_t i = 0; i < source.league_events.count(); ++i) {
        std::unique_ptr<LEAGUE_EVENT> event = source.league_events.replace(i, nullptr);
        if (!event)
            continue;
        event->league_id = merge->changed(event->league_id, ID_KIND::LEAGUE);
        // The years in names are replaced by comparing the current dates of the two worlds,
        // whereas the event's date moves by year_shift.
        replace_year(&event->name, source.current_date.year, target.current_date.year);
        shift_template_date(&event->start_date, merge->year_shift);
        // As with teams, the id is the count plus 1 and relies on the event being added at once.
        event->event_id = target.league_events.count() + 1;
        target.league_events.add(std::move(event));
    }
    source.league_events.clear();
}

// The last stage: it runs when the table holds the changes of each kind, because a player may
// refer to a team, and a team to players merged after it. It walks the pointers and ids the
// earlier stages gathered, so records the database held before are not translated.
void translate_template_ids(WORLD_TEMPLATE_MERGE *merge)
{
    const ID_CHANGE_TABLE *table = &merge->changes;
    const CALENDAR_DATE &today = merge->target->current_date;
    template_progress_stage("Assigning player IDs");
    for (PLAYER *player : merge->players) {
        // The birth date moves first, as the age on the next line is worked out from it and the
        // world's current date.
        shift_template_date(&player->date_of_birth, merge->year_shift);
        player->age = static_cast<int16_t>(years_between(player->date_of_birth, today));
        player->apply_changed_ids(table);
    }
    template_progress_stage("Assigning coach IDs");
    for (COACH *coach : merge->coaches) {
        shift_template_date(&coach->date_of_birth, merge->year_shift);
        coach->age = static_cast<int16_t>(years_between(coach->date_of_birth, today));
        coach->remap_ids(table);
    }
    template_progress_stage("Assigning team IDs");
    for (TEAM *team : merge->teams) {
        // An imported team starts without a human in charge; the template's human id has no
        // meaning here.
        team->human_id = 0;
        team->human_team = 0;
        team->renumber_ids(table);
    }
    template_progress_stage("Assigning league IDs");
    // The list holds new ids, so the leagues are looked up in the target world.
    for (int32_t league_id : merge->league_ids)
        if (LEAGUE *league = merge->target->get_league(league_id))
            league->apply_id_changes(table);
    // Only the pools copied from the template hold the template's ids.
    for (int32_t nation_id : merge->new_nation_ids)
        if (NATION *nation = merge->target->get_nation(nation_id))
            remove_unknown_pool_players(nation, *merge);
}
