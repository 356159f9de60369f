// csv_database_import.cpp - players.csv and coaches.csv read back into the
// live league.
#include "export/data_exchange/csv_database.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ai/staff/slots.h"
#include "export/data_exchange/exchange_csv.h"
#include "export/data_exchange/player_row.h"
#include "export/data_exchange/stats_files.h"
#include "model/leagues/league.h"
#include "model/people/batting_lines.h"
#include "model/people/coach.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/people/player_creation.h"
#include "model/ratings/coach_creation.h"
#include "model/ratings/creation_state.h"
#include "model/ratings/platoon_generation.h"
#include "model/ratings/rate_conversions.h"
#include "model/ratings/split_ratios.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"
#include "ui/game/progress_dialog.h"
#include "utilities/calendar_date.h"
#include "utilities/program_log.h"

namespace {

// Reads the player, coach and statistics files into memory, checks them, and only then changes the
// league. The teams are emptied first, each player row then fills or makes the record of its id,
// players no row named are settled, and coaches and statistics follow. IMPORT_STATE carries what
// the rows share, above all the list of players still waiting for a row. The order matters:
// statistics need their players, and the settling must wait for the last player row.
constexpr int ROWS_PER_STEP = 50;
constexpr double EXPECTED_VOLUME = 550;
constexpr double PITCHING_BABIP = 0.298;

// Made once per import, after the checks have passed, and handed to each row. The pointers are
// borrowed from the database; world and main_league can be null, so users test them first.
struct IMPORT_STATE {
    DATABASE *database;
    WORLD *world;
    LEAGUE *main_league;
    int32_t season_year;   // the contracts' year 0 is dated from it
    LEVEL_ADJUSTMENT_TABLE levels;
    std::vector<uint8_t> pending;   // by player id: still to be named by a row
    // Ids above this belong to records the rows themselves added, which take_row_ids_off_teams
    // could not cover.
    int32_t named_before_rows = 0;  // the table's size when the rows' ids left the teams
};

const VOND_STRING &field(const CSV_FIELD_LIST &row, int n)
{
    return get_csv_field(&row, n);
}

// Clears or sets the mark of one id, growing the list when the rows have added records. With 101
// entries, id 120 makes it 121 long; the new entries are 0, so a placeholder never counts as
// waiting. The id must not be negative.
void set_pending(IMPORT_STATE &state, int32_t id, uint8_t value)
{
    if (id >= static_cast<int32_t>(state.pending.size()))
        state.pending.resize(static_cast<size_t>(id) + 1, 0);
    state.pending[static_cast<size_t>(id)] = value;
}

// Makes a complete generated player for a row to write over. Where the row has an empty field that
// is read only if set, what the creation gave him remains.
std::unique_ptr<PLAYER> new_player(IMPORT_STATE &state, uint8_t position)
{
    return create_player(position, state.database, CREATED_YOUTH, state.main_league, nullptr, false, false, false,
                         false);
}

void drop_picture(PLAYER *player)
{
    player->release_picture();
}

// The record the row's id names: a deleted one made anew in its slot, the
// table grown with deleted placeholders up to an id beyond it; null for an
// id below 1.
PLAYER *record_for_row(IMPORT_STATE &state, int32_t id, uint8_t position)
{
    DATABASE *database = state.database;
    OWNED_PTRARRAY<PLAYER> &table = database->players_by_id;
    if (id < 1)
        return nullptr;
    // Ids start at 1 and slots at 0, so id 1 lives in slot 0; the table relies on this throughout.
    if (id <= table.count()) {
        PLAYER *player = table.get(id - 1);
        if (player && !player->deleted)
            return player;
        std::unique_ptr<PLAYER> made = new_player(state, position);
        made->player_id = id;
        made->retired = 0;
        made->deleted = 0;
        // The plain pointer is taken before the move, as made is empty afterwards.
        PLAYER *kept = made.get();
        if (player) {
            // Has to happen while the old record still exists, before the new one takes its slot.
            player->release_picture();
            table.replace(id - 1, std::move(made));
        } else {
            table.replace(id - 1, std::move(made));
        }
        return kept;
    }
    PLAYER *last = nullptr;
    // With 100 records and id 103, the players 101 and 102 are added as deleted and 103 as live. A
    // later row for 101 finds the deleted one and makes it anew in its slot.
    while (table.count() < id) {
        std::unique_ptr<PLAYER> made = new_player(state, position);
        // Read before the add, so the count plus one is the id that belongs to the slot about to
        // be filled.
        made->player_id = table.count() + 1;
        PLAYER *added = made.get();
        table.add(std::move(made));
        if (table.count() < id) {
            added->deleted = 1;
            drop_picture(added);
        }
        last = added;
    }
    return last;
}

// Fields 90 to 109: the salaries, an empty field counting as the one
// before it.
void read_salaries(const CSV_FIELD_LIST &row, int first, int32_t (&salaries)[10])
{
    // The fields 500, empty, empty, 600 give 500, 500, 500, 600, and an empty first field gives 0.
    // A written 0 is a value and is carried on too, so a contract has to be ended with a 0: fields
    // merely left empty after the last salary repeat it up to the tenth year.
    int32_t previous = 0;
    for (int year = 0; year < 10; ++year) {
        const int n = first + year;
        const int32_t value = exchange_empty(row, n) ? previous : exchange_long(row, n);
        salaries[year] = value;
        previous = value;
    }
}

// Needs the player to be on his team already, as his organization decides whether the salaries
// become a contract at all. The contract is settled first, then the extension, and the current
// year last, because it moves the date the contract starts from.
void read_contracts(const IMPORT_STATE &state, const CSV_FIELD_LIST &row, PLAYER *player)
{
    int32_t salaries[10];
    read_salaries(row, 91, salaries);
    PLAYER_CONTRACT &contract = player->contract;
    int counted = 0;
    for (int year = 0; year < 10; ++year) {
        // A negative salary is stored as 0 and does not count as a year.
        contract.salary[year] = std::max(0, salaries[year]);
        if (salaries[year] > 0)
            ++counted;
    }
    if (counted > 0 && player->organization_id != 0) {
        contract.is_major = 1;
        contract.years = static_cast<uint8_t>(counted);
        contract.season_year = state.season_year;
        contract.current_year = 0;
        contract.player_id = player->player_id;
        contract.contract_league_id = 1;
        contract.contract_team_id = player->organization_id;
    } else if (player->organization_id == 0 || salaries[0] <= 0) {
        // Reached without an organization or without a salary in the first year: no contract is
        // left over from before the import.
        contract.clear();
        contract.is_major = 0;
    }

    read_salaries(row, 101, salaries);
    PLAYER_CONTRACT &extension = player->contract_extension;
    // Cleared before reading, so that an old extension's years cannot survive behind a shorter new
    // one.
    extension.clear();
    int years = 0;
    // The extension ends at its first salary that is not positive: 8, 9, 0, 7 makes two years.
    while (years < 10 && salaries[years] > 0) {
        if (years == 0)
            std::fill(std::begin(extension.salary), std::end(extension.salary), 0);
        extension.salary[years] = salaries[years];
        ++years;
    }
    extension.years = static_cast<uint8_t>(years);
    extension.is_major = years > 0 ? 1 : 0;
    if (years > 0) {
        extension.season_year = state.season_year;
        extension.player_id = player->player_id;
        extension.contract_league_id = 1;
        extension.contract_team_id = player->organization_id;
    }

    // The clamp keeps the value a valid index into the ten salaries, which the next test uses.
    contract.current_year = static_cast<uint8_t>(std::clamp(exchange_long(row, 111), 0, 9));
    // A major contract that pays nothing in its current year is taken as none: it is emptied, and
    // only the major mark is set again.
    if (contract.is_major && contract.salary[contract.current_year] == 0) {
        contract.clear();
        contract.is_major = 1;
    }
    // Dates the contract's year 0. In season 2030 with current year 2 it started in 2028, so it
    // must follow the lines that settle the current year.
    contract.season_year = state.season_year - contract.current_year;
}

// His current team, organization and league become his last ones; he is
// a free agent of none.
void make_unattached(PLAYER *player)
{
    if (player->team_id != 0)
        player->release_picture();
    // The last ones are copied before the zeros go in; the other way round they would be lost.
    player->last_team_id = player->team_id;
    player->last_organization_id = player->organization_id;
    player->last_league_id = player->league_id;
    player->team_id = 0;
    player->organization_id = 0;
    player->league_id = 0;
    player->free_agent = 1;
}

// Every id a row names leaves every team's lists in one walk per team, so
// that a row's player need only leave a team an earlier row gave him.
void take_row_ids_off_teams(DATABASE *database, const EXCHANGE_ROWS &rows)
{
    // One mark per id lets each team be walked a single time, however many rows there are. An id
    // beyond the table is passed over because it has no record yet.
    std::vector<uint8_t> named(static_cast<size_t>(database->players_by_id.count()) + 1, 0);
    for (const std::unique_ptr<CSV_FIELD_LIST> &row : rows.rows) {
        const int32_t id = exchange_long(*row, 0);
        if (id > 0 && id < static_cast<int32_t>(named.size()))
            named[static_cast<size_t>(id)] = 1;
    }
    for (int32_t t = 0; t < database->teams.count(); ++t) {
        if (TEAM *team = database->teams.get(t))
            team->remove_players(named);
    }
}

// Applies one row in steps that build on each other: find or make the record, take him off his
// team, put him on the row's team, then read the person, service time, ratings and contract, and
// last derive the values. The team comes early because the contract and the choice of the league
// for the ratings depend on it.
void import_player_row(IMPORT_STATE &state, const CSV_FIELD_LIST &row)
{
    DATABASE *database = state.database;
    const int32_t id = exchange_long(row, 0);
    add_to_log_file("DB_IMPORT", std::to_string(id).c_str());
    const bool deleted_row = std::strcmp(field(row, 1).c_str(), "1") == 0;
    const int32_t team_id = exchange_long(row, 2);
    // The position from the row matters here only when a new record has to be made; a live one is
    // returned as it is.
    PLAYER *player = record_for_row(state, id, static_cast<uint8_t>(exchange_long(row, 20)));
    if (!player)
        return;
    // From here on he is spoken for, and settle_unnamed_players will leave him alone, even when
    // the row goes on to delete him.
    set_pending(state, id, 0);
    player->draft_league_id = 0;
    // The full walk over the teams is needed only if an earlier step gave him a team or his record
    // is newer than the joint removal. Otherwise no list names him any more, and changing his own
    // fields is enough.
    if (player->team_id != 0 || id > state.named_before_rows)
        detach_player_for_import(database, id);
    else
        make_unattached(player);

    if (deleted_row) {
        player->deleted = 1;
        player->release_picture();
        release_from_organization(database, player, false);
        return;
    }
    LEAGUE *ratings_league = state.main_league;
    // Team 0 means a free agent: he leaves with both contracts emptied. The salaries are still
    // read below, but without an organization they make no contract.
    if (team_id == 0) {
        release_from_organization(database, player, true);
        player->contract.clear();
        player->contract_extension.clear();
        player->contract.is_major = 1;
        player->contract_extension.is_major = 1;
    } else {
        release_from_organization(database, player, false);
        // With an unknown or deleted team he stays without one, and the rest of the row is applied
        // all the same.
        if (TEAM *team = database->get_team(team_id); team && !team->deleted) {
            team->add_player(player);
            team->place_on_active_roster(player);
        }
        // Asked only after the team has taken him, since his league was set to 0 when he was
        // detached. If none is found, the main league remains the measure.
        if (LEAGUE *league = database->get_parent_league(player->league_id))
            ratings_league = league;
    }
    read_person_names(row, database, player);
    read_if_set(row, 7, &player->uniform_number);
    read_person_body(row, 8, state.world, player);
    read_player_hands_and_position(row, player);

    read_if_set(row, 21, &player->mlb_service_days);
    const int32_t service_days = ratings_league ? ratings_league->rules_min_service_days : 0;
    // Years are whole quotients of the days: 400 days at 172 a season give 2. A league without a
    // minimum, or no league, gives 0 and the division is skipped.
    if (!exchange_empty(row, 22) && service_days > 0) {
        player->mlb_service_years = static_cast<uint8_t>(player->mlb_service_days / service_days);
        read_if_set(row, 22, &player->secondary_service_days);
    }
    if (!exchange_empty(row, 23)) {
        if (service_days > 0)
            player->secondary_service_years = static_cast<uint8_t>(player->secondary_service_days / service_days);
        read_if_set(row, 23, &player->pro_service_years);
    }
    read_if_set(row, 24, &player->options_used);
    read_player_true_ratings(row, player);

    const bool use_expected = exchange_long(row, 81) == 1;
    int level = exchange_long(row, 82);
    // Gives level 1, as the export does for a league without a level, before the number is used to
    // pick the factors.
    if (level == 0 || level > 10)
        level = 1;
    const LEVEL_ADJUSTMENT &factors = state.levels[level];

    // Comes after the team has been set, for the sake of the organization id.
    read_contracts(state, row, player);
    read_player_personality_and_pitches(row, player);
    PITCHING_RATINGS &pitching = player->true_pitching_ratings;
    // Pitchers go through their reader whatever the flag says and hand it on; for batters it is
    // called only when the flag is set, and the rating columns stand otherwise.
    if (player->position == 1)
        read_expected_pitching(row, player, use_expected, factors);
    else if (use_expected)
        read_expected_batting(row, player, factors);

    // The columns have been read by now; the ratings derived from them are rebuilt before anything
    // below uses them.
    rebuild_ratings_from_factors(player);
    // Past 27 his potential is what he is now, so the Pot columns for batting and pitches have no
    // effect for him.
    if (player->age > 27) {
        player->true_batting_ratings.talent = player->true_batting_ratings.overall;
        pitching.pitches_talent = pitching.pitches;
    }
    player->show_true_ratings();
    player->compute_values();
    if (ratings_league)
        move_lines_of_missing_leagues(player, *database, ratings_league->league_id);

    // He is released from his team before he is marked as retired. The season of the import
    // becomes his retirement year.
    if (exchange_long(row, 145) > 0 && !player->retired) {
        if (TEAM *team = database->get_team(player->team_id))
            team->make_free_agent(player, false);
        player->retired = 1;
        player->retirement_year = static_cast<int16_t>(state.season_year);
    }
    player->import_on_40_man_roster = exchange_long(row, 146) > 0 ? 1 : 0;
    player->import_on_dl = exchange_long(row, 147) > 0 ? 1 : 0;
    const int32_t injury_days = exchange_long(row, 148);
    // A negative number of days counts as none, and the length and the injured flag follow from
    // the result, so the three agree.
    player->injury_left = static_cast<int16_t>(std::max(0, injury_days));
    player->injury_length = player->injury_left;
    player->injury_is_injured = player->injury_left > 0 ? 1 : 0;
    if (player->injury_left > 0 && state.world)
        player->dl_date = state.world->current_date;
    // The two lists go together by index. An empty field leaves the stored text as it was, so a
    // row cannot blank one out.
    VOND_STRING *texts[] = {&player->historical_id, &player->historical_team_id, &player->player_text_1,
                            &player->player_text_2};
    const int text_fields[] = {149, 150, 152, 153};
    for (int i = 0; i < 4; ++i) {
        const std::string text = trim_blanks(field(row, text_fields[i]).c_str());
        if (!text.empty())
            texts[i]->set(text.c_str());
    }
}

// Works like a player row, but the coach's fields are read before he changes teams, because the
// hiring uses the salary and years the row brings.
void import_coach_row(IMPORT_STATE &state, const CSV_FIELD_LIST &row)
{
    DATABASE *database = state.database;
    const int32_t id = exchange_long(row, 0);
    const bool deleted_row = std::strcmp(field(row, 1).c_str(), "1") == 0;
    const int32_t team_id = exchange_long(row, 2);
    OWNED_PTRARRAY<COACH> &table = database->coaches;
    if (id < 1)
        return;
    // Needed before the other fields are read, as a new coach is created for this position.
    const uint8_t kind = static_cast<uint8_t>(exchange_long(row, 17));
    COACH *coach = nullptr;
    if (id <= table.count()) {
        coach = table.get(id - 1);
        if (!coach || coach->deleted) {
            std::unique_ptr<COACH> made = create_coach(database, kind, state.main_league, false, false, nullptr);
            made->player_id = id;
            coach = made.get();
            table.replace(id - 1, std::move(made));
        }
    } else {
        // The same filling as for players: ids between the old end of the table and the row's id
        // become deleted placeholders, and the last one added is the row's coach.
        while (table.count() < id) {
            std::unique_ptr<COACH> made = create_coach(database, kind, state.main_league, false, false, nullptr);
            made->player_id = table.count() + 1;
            coach = made.get();
            table.add(std::move(made));
            if (table.count() < id) {
                coach->deleted = 1;
                coach->release_picture();
            }
        }
    }
    if (deleted_row) {
        coach->deleted = 1;
        coach->release_picture();
        if (TEAM *team = database->get_team(coach->team_id))
            team->release_coach(coach, false);
        return;
    }
    read_person_names(row, database, coach);
    read_person_body(row, 7, state.world, coach);
    read_if_set(row, 17, &coach->position);
    const int slot = exchange_long(row, 18);
    read_if_set(row, 19, &coach->experience);
    int n = 20;
    // Fields 20 to 35, in the order the export writes them; n moves on by one for each skill even
    // when a field is empty.
    for (int16_t *skill : {&coach->handle_players, &coach->handle_rookies, &coach->handle_veterans, &coach->heal_arms,
                           &coach->heal_back, &coach->heal_legs, &coach->heal_other, &coach->heal_rest,
                           &coach->scout_amateur_preference, &coach->scout_major, &coach->scout_minor,
                           &coach->scout_amateur, &coach->scout_international, &coach->teach_fielding,
                           &coach->teach_hitting, &coach->teach_pitching})
        read_if_set(row, n++, skill);
    read_if_set(row, 36, &coach->contract_salary);
    read_if_set(row, 37, &coach->contract_years);
    // Has to follow the skills, which it works from.
    coach->calc_derived_ratings();

    // He leaves his present team even when the row names the same one, so that he is never on two
    // staffs or twice on one. With team 0 it ends there and he stays without a job.
    if (TEAM *present = database->get_team(coach->team_id))
        present->release_coach(coach, false);
    if (team_id != 0) {
        TEAM *team = database->get_team(team_id);
        if (team && !team->deleted)
            hire_staff_member(team, coach, slot, coach->contract_salary, coach->contract_years);
    }
}

// Every active player any row left unnamed ends deleted when he has no
// lines, retired otherwise.
void settle_unnamed_players(IMPORT_STATE &state)
{
    DATABASE *database = state.database;
    for (int32_t slot = 0; slot < database->players_by_id.count(); ++slot) {
        PLAYER *player = database->players_by_id.get(slot);
        // A slot past the end of the list was added by the rows and was never waiting. Players who
        // were retired or deleted before the import are not marked either and stay as they are.
        if (!player || slot + 1 >= static_cast<int32_t>(state.pending.size()) || !state.pending[slot + 1])
            continue;
        release_from_organization(database, player, false);
        // Only batting and pitching lines are asked for; either kind is enough to keep his record
        // as a retired player.
        if (player->batting_lines.count() == 0 && player->pitching_lines.count() == 0) {
            player->deleted = 1;
            player->release_picture();
        } else {
            player->retired = 1;
        }
    }
    // The list has to be built anew before it is walked, as the rows and the loop above have
    // changed who is active.
    database->rebuild_active_players();
    for (PLAYER *player : database->active_players)
        database->scout_by_agency(player->player_id);
}

void compute_league_averages(WORLD *world)
{
    if (!world)
        return;
    for (int32_t i = 0; i < world->leagues.count(); ++i) {
        if (LEAGUE *league = world->leagues.get(i))
            league->compute_average_ratings();
    }
}

// Empties every team: its organization's players leave it keeping their
// contracts, off the disabled list.
void empty_teams(DATABASE *database)
{
    for (int32_t t = 0; t < database->teams.count(); ++t) {
        TEAM *team = database->teams.get(t);
        if (!team)
            continue;
        // Fills the team's player list, which the copy below is taken from.
        team->get_organization_roster();
        // A copy, because releasing a player may change the lists while they are being walked.
        std::vector<PLAYER *> roster;
        for (int32_t i = 0; i < team->players.count(); ++i)
            roster.push_back(team->players.get_as<PLAYER>(i));
        for (PLAYER *player : roster) {
            if (!player)
                continue;
            // He may stand on this roster while another organization holds him; that one's lists
            // have to let go of him as well.
            if (player->organization_id != 0 && player->organization_id != team->team_id) {
                if (TEAM *organization = database->get_team(player->organization_id))
                    organization->remove_player_from_lists(true, player->player_id, true);
            }
            team->release_player(player, false, false);
            player->injury_dl_left = 0;
        }
        team->players.clear_elements();
    }
}

// The rows in file order, the progress dialog stepping every 50.
void import_rows(IMPORT_STATE &state, const EXCHANGE_ROWS &rows, const char *progress,
                 void (*import_row)(IMPORT_STATE &, const CSV_FIELD_LIST &))
{
    // 120 rows give two steps, taken after row 50 and row 100; a file of fewer than 50 rows takes
    // none.
    open_progress_bar_dialog("Please wait...", progress, static_cast<int32_t>(rows.rows.size() / ROWS_PER_STEP));
    for (size_t i = 0; i < rows.rows.size(); ++i) {
        import_row(state, *rows.rows[i]);
        if ((i + 1) % ROWS_PER_STEP == 0)
            step_progress_bar_dialog();
    }
    close_progress_bar_dialog();
}

// Each row's id names a record the league can hold: one already in the
// table, or one past it by no more than the file has rows (each row adds at
// most one record, so a larger id would only fill the table with deleted
// placeholders). No id twice: a second row would undo the first. False,
// naming the line, otherwise.
bool check_row_ids(const EXCHANGE_ROWS &rows, const char *name, int32_t table_count, std::string *error)
{
    // With 1000 records and 20 rows the largest id allowed is 1020. The sum is made in 64 bits so
    // that it cannot overflow.
    const int64_t most = static_cast<int64_t>(table_count) + static_cast<int64_t>(rows.rows.size());
    // Holds for each id the line that named it first, 0 for none, so that the message can give
    // both lines. It has one entry more than the largest id, as ids start at 1.
    std::vector<int32_t> line_of(static_cast<size_t>(most) + 1, 0);
    for (size_t i = 0; i < rows.rows.size(); ++i) {
        const std::string line = std::string(name) + " line " + std::to_string(rows.line_numbers[i]) + ": ";
        const std::string text = trim_blanks(field(*rows.rows[i], 0).c_str());
        if (text.empty())
            continue;   // an empty line; coaches.csv ends there
        // Read wider than the 32-bit ids in use, so that a number too large for them is caught
        // below and does not wrap into a valid one. Text that is no number gives 0 and is skipped.
        const long long id = std::atoll(text.c_str());
        if (id < 1)
            continue;   // skipped, as a row naming no record is
        // Must stand before the duplicate test, which uses the id as an index.
        if (id > most) {
            *error = line + "the id " + text + " is beyond what the league can hold (at most " + std::to_string(most)
                     + ")";
            return false;
        }
        if (const int32_t first = line_of[static_cast<size_t>(id)]) {
            *error = line + "the id " + text + " is on line " + std::to_string(first) + " too";
            return false;
        }
        line_of[static_cast<size_t>(id)] = rows.line_numbers[i];
    }
    return true;
}

}  // namespace

// Goes through every team, not just the one his record names, since other lists may hold him too.
// With no record for the id, only the lists are changed.
void detach_player_for_import(DATABASE *database, int32_t player_id)
{
    for (int32_t t = 0; t < database->teams.count(); ++t) {
        if (TEAM *team = database->teams.get(t))
            team->remove_player(player_id);
    }
    if (PLAYER *player = database->get_player(player_id))
        make_unattached(player);
}

// Falls into two halves: up to the statistics files being read, a failure returns with the league
// as it was; from then on the steps change it in place, each relying on the one before.
bool import_csv_database(DATABASE *database, std::string *error)
{
    FOLDER folder;
    if (!database || !open_exchange_folder(*database, &folder)) {
        error_msgbox("import_csv_database - Could not open import_export folder");
        return exchange_failure("import_csv_database", error,
                                "import_csv_database - Could not open import_export folder");
    }
    EXCHANGE_ROWS players;
    EXCHANGE_ROWS coaches;
    std::string damage;
    open_progress_bar_dialog("Please wait...", "Reading Players");
    const EXCHANGE_READ players_read = read_exchange_rows(folder, PLAYERS_CSV, false, true, &players, &damage);
    // Closed before the result is looked at, so that no failing path leaves the dialog open.
    close_progress_bar_dialog();
    if (players_read == EXCHANGE_READ::NOT_OPENED)
        return exchange_failure("import_csv_database", error,
                                std::string("Could not open ") + folder.file_path(PLAYERS_CSV));
    if (players_read == EXCHANGE_READ::DAMAGED)
        return exchange_failure("import_csv_database", error, damage);
    open_progress_bar_dialog("Please wait...", "Reading Coaches");
    const EXCHANGE_READ coaches_read = read_exchange_rows(folder, COACHES_CSV, true, true, &coaches, &damage);
    close_progress_bar_dialog();
    if (coaches_read == EXCHANGE_READ::DAMAGED)
        return exchange_failure("import_csv_database", error, damage);
    if (coaches_read == EXCHANGE_READ::NOT_OPENED)
        return exchange_failure("import_csv_database", error,
                                std::string("Could not open ") + folder.file_path(COACHES_CSV));
    // Every file is read and checked before the league changes: the import
    // applies whole or not at all.
    if (!exchange_rows_are_whole(players, PLAYERS_CSV, &damage) || !exchange_rows_are_whole(coaches, COACHES_CSV, &damage)
        || !check_row_ids(players, PLAYERS_CSV, database->players_by_id.count(), &damage)
        || !check_row_ids(coaches, COACHES_CSV, database->coaches.count(), &damage))
        return exchange_failure("import_csv_database", error, damage);
    CSV_STATS_ROWS stats_rows;
    std::string stats;
    // Reads the rows into memory only; they are applied at the end, once the players and coaches
    // they belong to exist.
    if (!read_csv_stats_files(database, false, &stats_rows, &stats))
        return exchange_failure("import_csv_database", error, stats);

    IMPORT_STATE state{database, database->world.get(), database->get_main_league(), 0, {}, {}, 0};
    state.season_year = database->get_league_year(state.main_league ? state.main_league->league_id : 0);
    if (state.world)
        state.world->manage_all_ai_rosters(0, 0);
    // One entry more than there are players, because the entry is the id itself and 0 names
    // nobody.
    state.pending.assign(static_cast<size_t>(database->players_by_id.count()) + 1, 0);
    for (PLAYER *player : each_record(database->players_by_id)) {
        if (!player)
            continue;
        // Only players active before the import wait for a row.
        set_pending(state, player->player_id, !player->retired && !player->deleted);
        player->import_on_40_man_roster = 0;
        player->import_on_dl = 0;
        player->draft_league_id = 0;
    }
    // Taken while the teams are still full, and again below once the new players are in.
    compute_league_averages(state.world);
    empty_teams(database);
    take_row_ids_off_teams(database, players);
    // Noted after the removal and before the first row can add a record; taken later, it would
    // make import_player_row trust lists that were never cleared.
    state.named_before_rows = database->players_by_id.count();

    import_rows(state, players, "Importing Players", import_player_row);
    // Only now is it certain that no further row will name a player who is still waiting.
    settle_unnamed_players(state);
    compute_league_averages(state.world);

    import_rows(state, coaches, "Importing Coaches", import_coach_row);
    stats = apply_csv_stats(database, false, stats_rows);
    // The statistics report is text, and the word COMPLETE in it is the sign of success.
    if (stats.find("COMPLETE") == std::string::npos)
        return exchange_failure("import_csv_database", error, stats);
    return true;
}
