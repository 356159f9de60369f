// create_game.cpp - the checks and the building steps of a new game.
#include "setup/new_game/create_game.h"

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ai/staff/hiring.h"
#include "ai/staff/review.h"
#include "app/app_area_hooks.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/links/ai.h"
#include "model/links/faces.h"
#include "model/links/setup.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/day_step.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "setup/historical/era_data.h"
#include "setup/historical/historical_moves.h"
#include "setup/setup_area.h"
#include "setup/world/fictional_rosters.h"
#include "setup/world/new_world_builders.h"
#include "setup/world/team_logos.h"
#include "setup/world/world_completion.h"
#include "ui/game/help_box.h"
#include "ui/game/progress_dialog.h"
#include "utilities/calendar_date.h"
#include "utilities/program_log.h"

namespace {

// Turns the database prepared for a new game into the running game. create_game first checks the
// setup and reports a refusal through failed; then it saves and drops the open game, hands the new
// database to app_state and builds the world in a fixed order: folders, schedules, people, league
// averages, scouting, rosters and managers. The first game day, the historical replay and the
// first save come last. Typed passwords wait in a table beside the managers until the build hands
// them over.
constexpr int32_t PROGRESS_STEP = 50;

// The two entries as typed, kept apart from the manager until create_game has compared them and
// passes the password to set_password.
struct TYPED_PASSWORDS {
    std::string password;
    std::string confirmation;
};

std::map<const HUMAN_MANAGER *, TYPED_PASSWORDS> &typed_passwords()
{
    // The key is the manager's address, so an entry has meaning only while that object lives. A
    // refused check leaves the table standing for the next attempt; a build that gets through the
    // managers clears it.
    static std::map<const HUMAN_MANAGER *, TYPED_PASSWORDS> table;
    return table;
}

CREATE_GAME_RESULT failed(int32_t help_code, std::string text)
{
    // The box is shown here, so a caller of create_game need not show the text again. It must come
    // before the return, which moves the text away.
    show_help_box(help_code, 0, "Error!", text.c_str());
    return CREATE_GAME_RESULT{false, help_code, std::move(text)};
}

std::string full_name(const HUMAN_MANAGER &manager)
{
    return std::string(manager.get_first_name()) + " " + manager.get_last_name();
}

// Month kept when 1..12, the year the start year (0 when negative), the day
// kept when it exists in that month.
void move_to_start_year(CALENDAR_DATE *date, int32_t start_year)
{
    if (date->month < 1 || date->month > 12)
        date->month = 0;
    auto year = static_cast<int16_t>(start_year);
    // The year is settled before the day is checked, because the length of February depends on it:
    // 29 February with a start year of 1901 ends with day 0.
    date->year = year < 0 ? int16_t{0} : year;
    // The test for month 0 stands before get_days_in_month, so that call sees only months 1 to 12.
    if (date->day < 1 || date->month == 0 ||
        date->day > get_days_in_month(CALENDAR_YEAR(date->year), CALENDAR_MONTH(date->month)))
        date->day = 0;
}

bool league_folder_exists(const DATABASE &database)
{
    FOLDER folder;
    return database.open_league_folder(&folder);
}

// Every player's birth date agrees with his age, a free-agent pitcher gets
// the role his starting grade calls for, and the scouting agency looks at
// him once.
void scout_every_player(DATABASE *database)
{
    const WORLD &world = *database->world;
    const auto count = static_cast<int32_t>(database->active_players.size());
    open_progress_bar_dialog("Please wait...", "KSA Scouting Players", count / PROGRESS_STEP);
    // No report is there yet: each look would walk all filed so far.
    const DATABASE::AGENCY_REPORTS_INDEXED indexed(*database, true);
    for (int32_t i = 0; i < count; ++i) {
        PLAYER *player = database->active_players[static_cast<size_t>(i)];
        if (player) {
            // The birth date is brought in line first, so the grading and scouting below work with
            // the corrected age.
            apply_birth_date_rule(&player->date_of_birth, &player->age, world.current_date);
            // Only free-agent pitchers without a historical id are looked at, and one who already
            // has role 11 keeps it whatever his grade.
            if (player->free_agent && player->position == 1 && player->historical_id.is_empty()
                && player->role != 11) {
                int grade = player->get_starting_pitcher_grade(player->league_id, false);
                // A grade of 3 or more gives role 11, a lower one role 12, except that role 13
                // stays. A pitcher with role 13 thus keeps it at grade 2 and changes to 11 at
                // grade 3.
                if (!(player->role == 13 && grade < 3))
                    player->role = grade >= 3 ? 11 : 12;
            }
            database->scout_by_agency(player->player_id);
            player->update_role_from_stats();
            player->update_local_popularity();
        }
        // This stands outside the player test, so empty slots move the bar too.
        if (i % PROGRESS_STEP == 0)
            step_progress_bar_dialog();
    }
    close_progress_bar_dialog();
}

// Whole years from the birth date to the day; 0 when either is incomplete.
int16_t age_on(const CALENDAR_DATE &birth, const CALENDAR_DATE &day)
{
    const int years = years_between(birth, day);
    return static_cast<int16_t>(years < 0 ? 0 : years);
}

// The real moves replace the league's own trading, money, free agency and
// draft; the real lineups its roster limits and the world's injuries,
// suspensions and fatigue.
void start_historical_replay(LEAGUE *league)
{
    WORLD *world = league->world;
    if (!world)
        return;
    // The two options are independent: a league may replay its transactions, its lineups or both.
    if (league->use_historical_transactions) {
        league->rules_trading = 0;
        league->rules_financials = 0;
        league->rules_fa_minimum_years = 0;
        league->rules_minor_league_fa_minimum_years = 0;
        league->rules_salary_arbitration_minimum_years = 0;
        league->rules_amateur_draft = 0;
        // Players retire and sit out seasons as they really did.
        league->retire_per_history = 1;
        league->miss_seasons_per_history = 1;
        load_historical_transactions(league, true);
        // The league's draft rule is off now, so the events that belong to the draft must leave
        // its calendar too.
        world->delete_league_events(league->league_id, 2);   // First-Year Player Draft
        world->delete_league_events(league->league_id, 3);   // Draft Pool Is Published
    }
    if (league->use_historical_lineups) {
        league->rules_active_roster_limit = 0;
        league->postseason_roster_rules = 0;
        league->rules_secondary_roster_limit = 0;
        league->rules_reserve_roster_limit = 0;
        league->rules_expanded_roster_limit = 0;
        world->delete_league_events(league->league_id, 9);   // Roster Expansion
        // These four switches belong to the world, not to the league: one league with real lineups
        // turns them off for every other league as well.
        world->drug_suspensions_enabled = 0;
        world->suspensions_enabled = 0;
        world->injuries_enabled = 0;
        world->position_player_fatigue = 0;
        load_historical_lineups(league);
        // The roster pass runs last, with the limits lifted and the real lineups loaded.
        league->run_team_roster_ai(false);
    }
}

// A world of one historical league that skips spring training opens the
// day before its opening day, everybody's age taken on that day.
void open_before_historical_opening_day(DATABASE *database)
{
    WORLD &world = *database->world;
    const LEAGUE *league = world.leagues.count() == 1 ? world.leagues.get(0) : nullptr;
    // A league that holds a fantasy draft, or whose season is 1900 or earlier, keeps the world's
    // date as it is.
    if (!league || !league->historical_league || league->rules_spring_training || league->season_year <= 1900
        || league->start_fantasy_draft)
        return;
    world.current_date = league->start_date;
    // With an opening day of 12 April 1927 the world stands at 11 April, and a player born on 12
    // April 1900 is still 26.
    world.current_date.subtract_days(1);
    // The date has jumped, so the ages of players, coaches and human managers are all counted
    // anew; a group left out would keep ages of the old date.
    for (PLAYER *player : database->active_players)
        if (player)
            player->age = age_on(player->date_of_birth, world.current_date);
    for (int32_t i = 0; i < database->coaches.count(); ++i)
        if (COACH *coach = database->coaches.get(i))
            coach->age = age_on(coach->date_of_birth, world.current_date);
    for (int32_t i = 0; i < database->human_managers.count(); ++i)
        if (HUMAN_MANAGER *manager = database->human_managers.get(i))
            manager->age = age_on(manager->date_of_birth, world.current_date);
}

uint32_t scale_media(uint32_t value, int games)
{
    // The factor is 324 / (games + 162): 1 at 162 games, and 4/3 at 81 games, where 3,000,000
    // becomes 4,000,000. The change is gentler than plain proportion, and the result is rounded to
    // the nearest whole number.
    return static_cast<uint32_t>(std::llround(static_cast<double>(value) * 324.0 / (games + 162)));
}

}   // namespace

void set_new_game_manager_passwords(const HUMAN_MANAGER *manager, const char *password, const char *confirmation)
{
    // A second call for the same manager replaces both entries, and a null text counts as empty.
    typed_passwords()[manager] = TYPED_PASSWORDS{password ? password : "", confirmation ? confirmation : ""};
}

void apply_birth_date_rule(CALENDAR_DATE *birth, int16_t *age, const CALENDAR_DATE &today)
{
    // The year is about to change and may not be a leap year, so a 29 February birthday moves to
    // the 28th for good.
    if (birth->month == 2 && birth->day == 29)
        birth->day = 28;
    // The year formula below assumes a birthday still to come. On 1 January 2020 an age of 25
    // gives 1994, which holds for later birthdays, but a man born on 1 January would already be
    // 26. Lowering his age to 24 first gives 1995, and the recount at the end makes him 25 again.
    if (birth->month == 1 && birth->day == 1)
        --*age;
    int year = today.year - *age - 1;
    birth->year = static_cast<int16_t>(year < 0 ? 0 : year);
    if (birth->month < 1 || birth->month > 12)
        birth->month = 0;
    // An impossible day becomes 1 here, whereas move_to_start_year sets it to 0.
    if (birth->day < 1 || birth->month == 0 ||
        birth->day > get_days_in_month(CALENDAR_YEAR(birth->year), CALENDAR_MONTH(birth->month)))
        birth->day = 1;
    birth->hour = birth->minute = birth->second = 0;
    *age = age_on(*birth, today);
}

CREATE_GAME_RESULT create_game()
{
    DATABASE *database = get_new_game_database();
    if (!database || !database->world)
        return failed(30000025, "No leagues have been included!");
    WORLD &world = *database->world;
    // The year is put back to 1800 along with the refusal, so a second attempt with nothing
    // changed passes this check.
    if (world.start_year < 1800 || world.start_year > 3000) {
        world.start_year = 1800;
        return failed(30000024, "No start years before 1800 or after 3000 are allowed!");
    }
    if (world.leagues.count() == 0)
        return failed(30000025, "No leagues have been included!");
    if (database->human_managers.count() == 0)
        return failed(30000026, "No human managers have been added!");
    for (int32_t i = 0; i < database->human_managers.count(); ++i) {
        HUMAN_MANAGER *manager = database->human_managers.get(i);
        if (!manager || !manager->use_password)
            continue;
        // The lookup creates an empty entry for a manager who typed nothing, and the next test
        // then refuses him.
        TYPED_PASSWORDS &typed = typed_passwords()[manager];
        if (typed.password.empty())
            return failed(30000027,
                          "This manager wants to use a password but has not entered one: " + full_name(*manager));
        // Both entries are dropped on a mismatch, so the password has to be typed again before
        // another attempt gets through.
        if (typed.password != typed.confirmation) {
            typed.password.clear();
            typed.confirmation.clear();
            return failed(30000027, "This manager wants to use a password but the confirmation password does "
                                    "not match: " + full_name(*manager));
        }
    }
    for (int32_t i = 0; i < world.leagues.count(); ++i) {
        LEAGUE *league = world.leagues.get(i);
        if (!league)
            continue;
        move_to_start_year(&league->preferred_start_date, world.start_year);
        // The preferred date and the spring training event are handled before the inactive test,
        // so inactive leagues get them too; only the checks below pass those leagues over.
        league->create_spring_training_event();
        if (league->league_inactive)
            continue;
        // 6 January is refused and 7 January is the first day accepted.
        if (league->start_date.month == 1 && league->start_date.day < 7)
            return failed(30000012, std::string("A league cannot have a start date before January the 7th!\n"
                                                "The error occurred in this league: ") + league->name.c_str());
        // The comparison covers exactly two sub-leagues; a league with any other number passes
        // without it.
        if (league->sub_league_count() == 2 &&
            league->get_sub_league(0)->division_count() != league->get_sub_league(1)->division_count())
            return failed(30000013, std::string("Both subleagues have to have the same number of divisions!\n"
                                                "The error occurred in this league: ") + league->name.c_str());
    }
    // The name is set afresh on each attempt before the ending is added, so repeated attempts do
    // not pile up endings.
    database->folder_name.set(database->saved_game_name.c_str());
    database->folder_name.append(LEAGUE_FOLDER_ENDING);
    // A game of that name exists: building into its folder would overwrite it.
    if (league_folder_exists(*database))
        return failed(30000002, std::string("A saved game of this name exists already: ") +
                                    database->folder_name.c_str());

    // Switching databases.
    if (DATABASE *current = app_state.database) {
        // The open game is saved before it is cleared and deleted. The checks are all behind us
        // here, because from this point a failure can no longer return to that game.
        current->save_database(true);
        current->clear_database();
        delete_league_database(current);
    }
    // Ownership passes from the setup to app_state, which holds a plain pointer. The local pointer
    // and the world reference stay in use below, so nothing may free this object during the build.
    std::unique_ptr<DATABASE> owned = release_new_game_database();
    app_state.database = owned.release();
    if (app_area_hooks().league_changed)
        app_area_hooks().league_changed();
    move_to_start_year(&world.current_date, world.start_year);
    world.reference_date = world.current_date;
    database->is_new_game_database = 0;
    // The player's setting is set aside while the engine is off. Every way out below has to put it
    // back, as the folder failure and the end of the build do.
    uint8_t storylines = database->storylines_enabled;
    database->storylines_enabled = 0;
    if (!database->set_up_league_folders()) {
        database->storylines_enabled = storylines;
        return failed(0, std::string("The league folder could not be created: ") + database->folder_name.c_str());
    }

    for (int32_t i = 0; i < world.leagues.count(); ++i) {
        LEAGUE *league = world.leagues.get(i);
        if (!league)
            continue;
        league->season_year = world.start_year;
        // A league with neither a parent nor children has no minor leagues, so the rules that need
        // them are switched off.
        if (!league->has_child_leagues() && league->parent_league_id == 0) {
            league->rules_secondary_roster_limit = 0;
            league->rules_minor_league_options = 0;
            league->rules_rule_5 = 0;
            league->rules_waiver_period_length = 0;
            league->rules_dfa_period_length = 0;
            league->rules_minor_league_fa_minimum_years = 0;
        }
        int games = league->rules_schedule_games_per_team;
        // Zero games means no set season length to scale by, and 162 would change nothing. Child
        // leagues and leagues without finances are left alone.
        if (league->parent_league_id == 0 && league->rules_financials && games != 0 && games != 162) {
            league->rules_average_national_media_contract = static_cast<int32_t>(
                scale_media(static_cast<uint32_t>(league->rules_average_national_media_contract), games));
            league->average_local_media_contract = static_cast<int32_t>(
                scale_media(static_cast<uint32_t>(league->average_local_media_contract), games));
        }
    }

    setup_weather_link.load_weather_table(database);
    create_missing_ballparks(database);
    create_schedules(database);
    create_inaugural_draft_event(database);
    // The storylines load by the game's own setting; the engine itself stays
    // off until the game is built.
    database->storylines_enabled = storylines;
    database->load_storylines();
    database->storylines_enabled = 0;
    for (int32_t i = 0; i < world.leagues.count(); ++i) {
        LEAGUE *league = world.leagues.get(i);
        if (!league)
            continue;
        // The year is filled in before historical leagues are skipped, since import_ballparks
        // reads it for them further down.
        if (league->historical_year == 0)
            league->historical_year = static_cast<int16_t>(world.start_year);
        if (league->historical_league)
            continue;
        // The era settings and yearly imports in this loop are for fictional leagues only;
        // historical ones have left it above.
        if (league->auto_adjust_league_strategy)
            set_historical_era_settings(league);
        if (league->import_historical_creation_modifiers)
            import_historical_creation_modifiers(league, false);
        if (league->rules_financials && league->import_financial_settings_yearly)
            import_historical_financials(league, true);
    }
    // From here to the rosters' passes no league is added, dropped or moved
    // to another level (a league's averages renew the answer): the players
    // made and valued below ask for the main league each.
    std::optional<DATABASE::MAIN_LEAGUE_HELD> main_league(std::in_place, *database);
    generate_fictional_teams(database);
    // Coaches get their birth dates settled here, players only later in scout_every_player.
    for (int32_t i = 0; i < database->coaches.count(); ++i)
        if (COACH *coach = database->coaches.get(i))
            apply_birth_date_rule(&coach->date_of_birth, &coach->age, world.current_date);
    database->copy_custom_template_images();
    database->init_database();
    database->link_person_names();
    create_team_logos(database, false);
    // Players made without a face group take one of their nation's.
    for (PLAYER *player : database->active_players)
        if (player && player->facial_type == 0)
            player->facial_type = pick_random_ethnicity(-1, player->nation_id);
    // The pictures come after the loop above, which has given players without a face group one to
    // draw from.
    faces_fictional_pictures_link.generate_fictional_pictures(&world);
    create_team_owners(database);
    for (int32_t i = 0; i < world.leagues.count(); ++i) {
        LEAGUE *league = world.leagues.get(i);
        if (!league)
            continue;
        if (league->historical_league)
            import_ballparks(league, league->historical_year);
        if (league->start_fantasy_draft)
            league->show_draft_pool = 1;
        league->derive_salary_step();
        league->compute_standings();
        if (league->historical_league && league->recalc_ratings_from_stats) {
            // Ratings from the real statistics of the season before the first.
            --league->season_year;
            // The year is lowered for this one call only: a league starting in 1927 takes its
            // totals as of 1926. It must be raised again before the average ratings are computed.
            league->compute_league_totals();
            ++league->season_year;
        }
        league->compute_average_ratings();
        if (!league->historical_league)
            continue;
        // Only direct, active children receive the blocks, and only after the parent's own totals
        // and averages have been computed.
        for (int32_t j = 0; j < world.leagues.count(); ++j) {
            LEAGUE *child = world.leagues.get(j);
            if (child && child != league && !child->league_inactive && child->parent_league_id == league->league_id)
                copy_era_blocks(*league, child);
        }
    }
    // Birth dates, ages and pitchers' roles are settled in this pass, ahead of the rosters and
    // contracts that follow.
    scout_every_player(database);
    if (world.hidden_players)
        setup_nations_link.populate_nations(database, true);
    for (int32_t i = 0; i < database->teams.count(); ++i)
        if (TEAM *team = database->teams.get(i); team && !team->deleted && !team->allstar_team)
            ai_roster_moves_link.manage_roster(team, false, 0, 0);
    for (int32_t i = 0; i < world.leagues.count(); ++i) {
        LEAGUE *league = world.leagues.get(i);
        // A league with was_kvrn6 set gets no initial contracts, budgets or roster pass here.
        if (!league || league->was_kvrn6)
            continue;
        league->create_initial_contracts(nullptr, false);
        // Budgets follow the contracts, and only for top-level leagues whose players are not still
        // to be drafted.
        if (!league->start_fantasy_draft && league->parent_league_id == 0)
            league->compute_team_budgets(nullptr, false, false);
        league->run_team_roster_ai(false);
    }
    // This waits until the roster passes have run for all leagues.
    for (PLAYER *player : database->active_players)
        if (player)
            player->compute_role_expectation();
    // The hold sits in an optional so that it can end here, before the managers take their teams,
    // and not at the end of the function.
    main_league.reset();
    for (int32_t i = 0; i < database->human_managers.count(); ++i) {
        HUMAN_MANAGER *manager = database->human_managers.get(i);
        if (!manager)
            continue;
        CALENDAR_DATE &birth = manager->date_of_birth;
        // A manager who would be under about ten, or not yet born, is moved back so that he has
        // the age he had in 2011. Born in 1980 with a start in 1927, he becomes 1980 + 1927 - 2011
        // = 1896, aged about 31. With a start in 2020 his 1980 stands.
        if (birth.year >= world.start_year - 10) {
            int year = birth.year + world.start_year - 2011;
            birth.year = static_cast<int16_t>(year < 0 ? 0 : year);
            // The shift can land on a year without 29 February: 1980 with a start in 1901 gives
            // 1870, and the day becomes 0.
            if (birth.month >= 1 && birth.month <= 12 &&
                birth.day > get_days_in_month(CALENDAR_YEAR(birth.year), CALENDAR_MONTH(birth.month)))
                birth.day = 0;
        }
        manager->age = age_on(birth, world.current_date);
        TYPED_PASSWORDS &typed = typed_passwords()[manager];
        // Without a typed entry the manager's password is left as it is.
        if (!typed.password.empty())
            manager->set_password(typed.password.c_str());
        typed.confirmation.clear();
        if (manager->team_id > 0) {
            if (TEAM *team = database->get_team(manager->team_id)) {
                assign_human_manager(team, manager);
            } else {
                // The chosen team does not exist in the database, so all three ids go to 0 and the
                // manager starts without a job.
                manager->team_id = 0;
                manager->organization_id = 0;
                manager->league_id = 0;
            }
        }
    }
    typed_passwords().clear();
    // This works on app_state.database, so it can only run after the switch above, and it needs
    // the managers' teams to be assigned.
    prepare_first_game_day();
    for (int32_t i = 0; i < world.leagues.count(); ++i)
        if (LEAGUE *league = world.leagues.get(i))
            start_historical_replay(league);
    world.just_created = 1;
    // The affiliates in the order a load gives them: the new game plays on
    // from here as it does once saved and opened again.
    database->settle_team_levels();
    database->active_human_manager = database->human_managers.count() > 0 ? database->human_managers.get(0) : nullptr;
    const HUMAN_MANAGER *first = database->active_human_manager;
    // The game opens on the first manager's league, or on the world's first league when he has
    // none.
    app_state.current_league_id = first && first->league_id != 0 ? first->league_id
                                                                  : world.leagues.get(0)->league_id;
    bool saved = database->save_database(false);
    database->select_current_league_and_team();
    // When the selection yields no team, the view falls back to the first league.
    if (app_state.current_team_id == 0)
        app_state.current_league_id = world.leagues.get(0)->league_id;
    // The setting returns before the save result is looked at, so a failed save gets it back too.
    database->storylines_enabled = storylines;
    if (!saved)
        return failed(0, std::string("The new game could not be saved in its folder: ") +
                             database->folder_name.c_str());
    return CREATE_GAME_RESULT{true, 0, ""};
}

void prepare_first_game_day()
{
    DATABASE *database = app_state.database;
    if (!database || !database->world)
        return;
    WORLD &world = *database->world;
    // The first employed manager whose league has draft type 1 next decides for the whole world:
    // it advances once, and the opening-day jump and the job offers below are skipped.
    for (int32_t i = 0; i < database->human_managers.count(); ++i) {
        const HUMAN_MANAGER *manager = database->human_managers.get(i);
        if (!manager || manager->team_id <= 0)
            continue;
        const LEAGUE *league = database->get_league(database->get_team_league_id(manager->team_id));
        if (league && league->next_draft_type == 1) {
            advance_world(&world, false);
            return;
        }
    }
    // The date may move here, so it comes before the job offers, which are then made on the day
    // the game really opens.
    open_before_historical_opening_day(database);
    offer_jobs_to_unemployed_managers();
}
