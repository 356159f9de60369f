// manager_import.cpp - the managers of the import season: a coach for each
// season-opening manager row whose team is in the new league, built by the
// person rules, his skills from his seasons as manager (the CSV files count
// the import season too, the packed file only the seasons before it).
#include <string>

#include "history_import/historical_importer_base.h"
#include "history_import/players/historical_person.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/ratings/person_attributes.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// Skill rises with seasons managed: none gives 60, 10 give 140, 17 give 196. From 18 on, where the
// sum would reach 204, it is held at 200.
constexpr int32_t SKILL_BASE = 60;
constexpr int32_t SKILL_PER_SEASON = 8;
constexpr int32_t SKILL_SEASONS_LIMIT = 18;
constexpr int32_t SKILL_TOP = 200;

// The league's last team of that historical id.
TEAM *team_of_historical_id(DATABASE *database, int32_t league_id, const char *historical_id)
{
    // Runs through the whole list without stopping, so a later match replaces an earlier one.
    // Deleted teams and those of other leagues are passed over.
    TEAM *found = nullptr;
    for (int32_t i = 0; i < database->teams.count(); ++i)
        if (TEAM *team = database->teams.get(i); team && !team->deleted && team->league_id == league_id && team->historical_id.equals_text(historical_id))
            found = team;
    return found;
}

// The first of the nicknames, which the files separate by ";" or "/".
std::string first_nickname(const char *text)
{
    std::string names = text ? text : "";
    const size_t end = names.find_first_of(";/");
    if (end != std::string::npos)
        names.resize(end);
    // Tested after the cut, so a list whose first entry is "NULL" also yields an empty nickname.
    return names == "NULL" ? std::string() : names;
}

}   // namespace

// Works in two passes over the same season rows: the outer loop finds who opened the import season
// with a team, the inner count measures how long he has managed.
void HISTORICAL_IMPORTER_BASE::import_managers()
{
    if (!database || !database->world)
        return;
    LEAGUE *league = database->world->get_league(league_id);
    const int32_t year = import_year();
    const bool packed = reads_packed_rows();
    HISTORICAL_ROWS season_rows = manager_rows;
    HISTORICAL_ROWS person_rows = manager_master_rows;
    if (packed) {
        season_rows.clear();
        person_rows.clear();
        scan_rows(KIND_MANAGERS, [&season_rows](const ROW_FIELDS &row, ROW_KEEPER &keeper) {
            // Field 4 is read below, so a row must have at least five fields to be kept.
            if (row.field_count() >= 5)
                season_rows.push_back(keeper.keep());
        });
        scan_rows(KIND_MASTER, [&person_rows](const ROW_FIELDS &row, ROW_KEEPER &keeper) {
            // Rows with an id of one character or none are dropped before the matching by manager
            // id.
            if (std::char_traits<char>::length(row.field(2)) > 1)
                person_rows.push_back(keeper.keep());
        });
    }
    for (const HISTORICAL_ROW &season_row : season_rows) {
        // Keeps only this season's rows whose field 4 is 1, the season-opening managers.
        if (season_row.number(1) != year || season_row.number(4) != 1)
            continue;
        const std::string manager_id = season_row.field(0);
        TEAM *team = team_of_historical_id(database, league_id, season_row.field(2));
        // Checked before anything is built, so a manager whose team is not in the league leaves no
        // coach behind.
        if (!team)
            continue;
        for (const HISTORICAL_ROW &person_row : person_rows) {
            if (manager_id != person_row.field(2))
                continue;
            auto made = std::make_unique<COACH>();
            COACH *coach = made.get();
            coach->historical_id.set(manager_id.c_str());
            set_historical_person(database, coach, person_row, year);
            correct_historical_minimum_age(database, coach, year);
            coach->set_nick_name(first_nickname(person_row.field(20)).c_str());
            coach->uniform_number = static_cast<uint8_t>(get_random_in_range(1, 99));
            generate_person_attributes(coach);
            // The database takes ownership and made is empty from here on, so the rest of the
            // setup goes through the plain pointer.
            database->add_coach(std::move(made));
            int32_t seasons = 0;
            // The packed rows count only seasons before the import year. A manager whose first
            // season is the import year therefore gets 0 from them and starts at skill 60.
            for (const HISTORICAL_ROW &row : season_rows)
                if (manager_id == row.field(0) && (!packed || row.number(1) < year))
                    ++seasons;
            coach->experience = static_cast<int16_t>(seasons);
            const int16_t skill = static_cast<int16_t>(
                seasons < SKILL_SEASONS_LIMIT ? SKILL_BASE + SKILL_PER_SEASON * seasons : SKILL_TOP);
            for (int16_t *value : {&coach->teach_hitting, &coach->teach_pitching, &coach->teach_fielding,
                                   &coach->handle_veterans, &coach->handle_rookies, &coach->handle_players})
                *value = skill;
            // Called once the six skills and the experience are in place, so the derived values
            // can build on them.
            coach->calc_derived_ratings();
            // The link is made on both sides: the team names its manager, and the coach is given
            // the team and its league.
            team->manager = coach->player_id;
            coach->set_team(team->team_id, team->team_id, team->league_id);
            coach->free_agent = 0;
            coach->occupation = 2;
            coach->position = COACH_MANAGER;
            coach->contract_years = 3;
            // The salary covers the whole contract, three years at the league's average coach
            // salary, and is 0 without a league.
            coach->contract_salary = 3 * (league ? league->rules_average_coach_salary : 0);
        }
    }
}
