// world_day_events.cpp - the league events of the day: those that end today,
// before the date advances, and those that start on the new date.
#include "model/world/world.h"

#include <cstring>

#include "model/leagues/association.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule_selection.h"
#include "model/leagues/season_events.h"
#include "model/links/ai.h"
#include "model/links/export.h"
#include "model/links/league_passes.h"
#include "model/links/news.h"
#include "model/links/reports.h"
#include "model/links/setup.h"
#include "model/people/player.h"
#include "model/people/stat_line_pool.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "platform/folder.h"

// Invariant of the walks: an action may add events, and adding one can
// reuse the slot of a deleted event and destroy it, so no event is held
// across an action. The walk goes by index, copies what it needs first and
// reads the slot again afterwards; events appended behind the index are
// visited in turn.

namespace {

constexpr int16_t SPRING_RUST = 25;

// What the walk copies of an event before acting on it.
struct DUE_EVENT {
    int32_t slot = 0;
    int32_t type = 0;
    int32_t league_id = 0;
};

bool is_due(const LEAGUE_EVENT *event, const CALENDAR_DATE &day)
{
    return event && !event->deleted && !event->event_over && event->start_date.same_day(day);
}

// The slot still holds the event the walk copied (an action may have
// deleted it and a new one taken its place).
LEAGUE_EVENT *same_event(const OWNED_PTRARRAY<LEAGUE_EVENT> &events, const DUE_EVENT &due)
{
    if (due.slot >= events.count())
        return nullptr;
    LEAGUE_EVENT *event = events.get(due.slot);
    return event && !event->deleted && event->type == due.type && event->league_id == due.league_id ? event
                                                                                                   : nullptr;
}

void finish(const OWNED_PTRARRAY<LEAGUE_EVENT> &events, const DUE_EVENT &due)
{
    if (LEAGUE_EVENT *event = same_event(events, due))
        event->event_over = 1;
}

// A draft of a league in an association that drafts jointly is run by the
// association's first league.
bool drafts_with_association(const DATABASE *database, const LEAGUE &league, int32_t association_id, bool rule5)
{
    if (association_id <= 0 || !database)
        return false;
    const ASSOCIATION *association = database->get_association(association_id);
    if (!association)
        return false;
    if (!association->member_leagues.empty() && association->member_leagues.front() == league.league_id)
        return false;
    return rule5 ? association->rules_rule_5 != 0 : association->rules_amateur_draft != 0;
}

bool draft_exception(const DATABASE *database, const LEAGUE &league, int32_t type)
{
    if (type == LE_RULE5_DRAFT)
        return drafts_with_association(database, league, league.rule_5_draft.association_id, true);
    const DRAFT &draft = type == LE_INAUGURAL_DRAFT ? league.inaugural_draft : league.first_year_player_draft;
    return drafts_with_association(database, league, draft.association_id, false);
}

void for_each_team(const LEAGUE &league, void (*visit)(TEAM *team))
{
    PTRARRAY teams;
    league.get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i)
        visit(teams.get_as<TEAM>(i));
}

// Players on waivers whose days ran out unclaimed come off at the deadline.
void clear_spent_waivers(const DATABASE &database, int32_t league_id)
{
    for (int32_t i = 0; i < database.players_by_id.count(); ++i) {
        PLAYER *player = database.players_by_id.get(i);
        if (!player || !player->is_on_waivers || player->days_on_waivers_left > 0 || player->claimed_team_id != 0)
            continue;
        const TEAM *organization = database.get_team(player->organization_id);
        if (!organization || organization->league_id != league_id)
            continue;
        player->is_on_waivers = 0;
        player->waivers_cleared = 1;
    }
}

void delete_report(const DATABASE *database, const LEAGUE &league, const char *suffix)
{
    if (!database || !database->reports_folder)
        return;
    const std::string name = "league_" + std::to_string(league.league_id) + suffix;
    if (database->reports_folder->file_exists(name.c_str()))
        database->reports_folder->delete_file(name.c_str());
}

void make_protection_lists(WORLD &world, const LEAGUE &league)
{
    if (!world.database)
        return;
    PTRARRAY teams;
    league.get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        if (computer_makes_protection_list(*world.database, world, *team))
            ai_day_gates_link.make_expansion_protection_list(team);
    }
}

bool every_protection_list_in(const LEAGUE &league)
{
    PTRARRAY teams;
    league.get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i) {
        const TEAM *team = teams.get_as<TEAM>(i);
        if (!team->protection_list_submitted && !team->expansion_team)
            return false;
    }
    return true;
}

// The strategy tendencies are the rules block a league hands down to the
// leagues below it.
void copy_rules_to_children(const WORLD &world, const LEAGUE &league)
{
    for (int32_t i = 0; i < world.leagues.count(); ++i)
        if (LEAGUE *child = world.leagues.get(i); child && child->parent_league_id == league.league_id)
            child->strategy = league.strategy;
}

void adjust_historical_totals(WORLD &world, LEAGUE *league)
{
    if (!league->historical_league)
        return;
    if (league->parent_league_id == 0) {
        if (league->historical_year > 2012)
            setup_season_link.adjust_total_modifiers(league);
    } else if (const LEAGUE *parent = world.get_league(league->parent_league_id)) {
        if (parent->auto_adjust_totals_modifiers)
            setup_season_link.adjust_total_modifiers(league);
        else if (parent->import_historical_league_totals)
            setup_season_link.import_historical_totals(league);
    }
    setup_season_link.set_historical_era_settings(league);
}

void begin_preseason(WORLD &world, LEAGUE *league)
{
    ++league->historical_year;
    league->season_end_contracts_done = 0;
    league->clear_allstar_rosters();
    league->reset_for_new_season();
    league->rosters_expanded = 1;
    adjust_historical_totals(world, league);
    if (league->import_historical_creation_modifiers)
        setup_season_link.import_historical_creation_modifiers(league, false);
    copy_rules_to_children(world, *league);
    league->season_year = world.current_date.year;
    league->league_state = LEAGUE_STATE_PRESEASON;
    setup_season_link.run_league_evolution(league);
    alter_schedule(league, true, false);
    create_season_events(league, false);
    if (league->historical_league && league->historical_year < 2012)
        export_rosters_link.import_uniform_numbers(league);
    world.manage_all_ai_rosters(1, 0);
}

void rust_organization(TEAM *team)
{
    team->get_organization_roster();
    for (int32_t p = 0; p < team->players.count(); ++p)
        team->players.get_as<PLAYER>(p)->rust = SPRING_RUST;
}

void begin_spring_training(WORLD &world, LEAGUE *league)
{
    league->update_team_budgets();
    league->update_development_budgets();
    league->schedule_spring_training();
    for_each_team(*league, [](TEAM *team) { team->clear_game_results(); });
    league->season_year = world.current_date.year;
    league->league_state = LEAGUE_STATE_SPRING_TRAINING;
    league->rosters_expanded = 1;
    for_each_team(*league, rust_organization);
    league->scout_all_players();
    world.manage_all_ai_rosters(1, 1);
    league->compute_average_ratings();
    if (league->rules_secondary_roster_limit > 0 && league->rules_minor_league_options)
        for_each_team(*league, [](TEAM *team) {
            if (ai_team_link.has_affiliates(team))
                ai_passes_link.recall_40_man_roster(team);
        });
    delete_report(world.database, *league, "_preseason_prediction_report.html");
}

void begin_regular_season(WORLD &world, LEAGUE *league)
{
    const bool without_spring = !league->rules_spring_training;
    if (without_spring && (!world.online_league || world.preseason_predictions == 1))
        delete_report(world.database, *league, "_preseason_prediction_report.html");
    league->season_year = world.current_date.year;
    league->rosters_expanded = 0;
    if (league->trade_deadline_date.is_set() && league->trade_deadline_date.is_before(world.current_date))
        league->trading_deadline = 0;
    if (without_spring) {
        league->update_team_budgets();
        league->update_development_budgets();
    }
    league->scout_all_players();
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    league->set_owner_expectations();
    league->get_free_agents(&league->free_agent_pool);
    world.manage_all_ai_rosters(1, 0);
    league->compute_average_ratings();
    const bool top_level = league->parent_league_id == 0;
    if (top_level)
        league->name_top_prospects();
    PTRARRAY free_agents;
    league->get_free_agents(&free_agents);
    for (int32_t i = 0; i < free_agents.count(); ++i)
        free_agents.get_as<PLAYER>(i)->get_ability_tier();
    if (league->historical_league && league->historical_year < 2012 && league->import_historical_league_totals) {
        setup_season_link.import_historical_totals(league);
        setup_season_link.reset_total_modifiers(league);
        // Test seasons measured against the era's real rates.
        setup_season_link.calibrate_total_modifiers(league, false);
    }
    // A new league plays to its own totals from its first game: before its
    // first season its engine is calibrated to them by test seasons of that
    // season, its rosters as they open it (a historical league calibrates to
    // its era instead). A minor league whose engine keeps to its totals by
    // itself is calibrated too: its hits, walks and strikeouts still follow
    // the modifiers.
    if (!league->historical_league && league->histories.count() == 0)
        setup_season_link.calibrate_opening_total_modifiers(league);
    // The season foretold once, on its first day, where predictions are
    // automatic.
    if (top_level && world.preseason_predictions == 0) {
        reports_day_link.make_preseason_prediction_report(league->league_id, true);
        // Its test season's lines, given back at its end, filled more slabs
        // than the season's own lines will: the heap has them back.
        release_free_stat_line_slabs();
    }
    league->rebuild_history_lists();
}

// The season just played is held against the league's own totals and the
// modifiers scaled by the difference, so that the engine follows its
// players as they change over the years (the test seasons before the
// first season fit it only to the rosters of then). A league whose engine
// keeps to its totals by itself, and a historical one, which follows its
// era instead, are left alone.
void refit_total_modifiers(LEAGUE *league)
{
    if (league->historical_league || league->parent_league_id != 0 || league->auto_control_engine_totals)
        return;
    setup_season_link.adjust_total_modifiers(league);
}

void begin_offseason(WORLD &world, LEAGUE *league)
{
    league->league_state = LEAGUE_STATE_OFFSEASON;
    league->trading_deadline = 0;
    league->winter_meetings = 0;
    league->write_league_dev_log();
    refit_total_modifiers(league);
    league->run_offseason_pass();
    league->update_agency_scouting();
    setup_season_link.run_league_evolution(league);
    if (league->historical_league) {
        setup_season_link.apply_historical_team_changes(league);
        setup_season_link.import_ballparks(league, league->season_year + 1);
        if (league->recalc_ratings_from_stats)
            league->compute_league_totals();
        setup_season_link.apply_missed_seasons(league);
    }
    league->scout_all_players();
    const bool top_level = league->parent_league_id == 0;
    if (!top_level || (league->league_level >= 2 && league->league_level <= 6 && !league->rules_amateur_draft))
        league->process_minor_league_contracts();
    league->prepare_arbitration_offers(0);
    (void)world;
}

void begin_first_year_draft(WORLD &world, LEAGUE *league)
{
    DRAFT &draft = league->first_year_player_draft;
    draft.league_id = league->league_id;
    if (!draft_exception(world.database, *league, LE_FIRST_YEAR_DRAFT)) {
        draft.make_draft_order();
        draft.apply_traded_picks(true);
    }
    draft.started = 1;
    draft.finished = 0;
    draft.in_supplemental_round = 0;
    league->next_draft_type = 0;
    draft.make_player_pool();
    // The pool step imports a historical league's amateurs and creates
    // every other league's: without it a new league drafts from nobody.
    if (draft.pool.count() == 0)
        setup_season_link.import_historical_draft_pool(league);
    setup_season_link.clear_free_agent_compensation_types(league);
    setup_season_link.set_draft_pool_bonus_demands(league);
    delete_league_draft_log(league->league_id);
}

void publish_draft_pool(WORLD &world, LEAGUE *league)
{
    if (league->import_historical_creation_modifiers)
        setup_season_link.import_historical_creation_modifiers(league, true);
    league->first_year_player_draft.league_id = league->league_id;
    league->next_draft_type = 0;
    league->show_draft_pool = 1;
    league->first_year_player_draft.make_draft_order();
    if (!draft_exception(world.database, *league, LE_DRAFT_POOL_PUBLISHED)) {
        setup_season_link.import_historical_draft_pool(league);
        setup_season_link.set_draft_pool_bonus_demands(league);
    }
}

// Returns whether the event is over once its action ran.
bool start_event(WORLD &world, LEAGUE *league, int32_t type)
{
    DATABASE *database = world.database;
    switch (type) {
    case LE_INAUGURAL_DRAFT:
        if (!draft_exception(database, *league, type))
            league->inaugural_draft.make_random_draft_order();
        break;
    case LE_FIRST_YEAR_DRAFT:
        begin_first_year_draft(world, league);
        break;
    case LE_DRAFT_POOL_PUBLISHED:
        publish_draft_pool(world, league);
        break;
    case LE_RULE5_DRAFT:
        if (!draft_exception(database, *league, type))
            league->rule_5_draft.make_draft_order();
        league->rule_5_draft.started = 0;
        league->rule_5_draft.finished = 0;
        league->show_draft_pool = 1;
        break;
    case LE_EXPANSION_PROTECTION:
        make_protection_lists(world, *league);
        return every_protection_list_in(*league);
    case LE_EXPANSION_DRAFT:
        make_protection_lists(world, *league);
        break;
    case LE_ROSTER_EXPANSION:
        // Who is on a roster today may play in the post-season: without the
        // mark a computer team's playoff roster stays empty.
        league->mark_playoff_eligible_players();
        league->rosters_expanded = 1;
        world.manage_all_ai_rosters(1, 1);
        break;
    case LE_PRESEASON:
        begin_preseason(world, league);
        break;
    case LE_SPRING_TRAINING:
        begin_spring_training(world, league);
        break;
    case LE_OPENING_DAY:
        begin_regular_season(world, league);
        break;
    case LE_ALLSTAR_TEAMS:
        league->select_allstar_teams(true);
        league->allstar_date.year = static_cast<int16_t>(league->allstar_date.year + 1);
        break;
    case LE_OFFSEASON:
        begin_offseason(world, league);
        break;
    case LE_FREE_AGENCY_FILING:
        league->process_expiring_contracts();
        break;
    case LE_WINTER_MEETINGS_START:
        league->winter_meetings = 1;
        break;
    case LE_BATTER_OF_THE_MONTH:
        league->choose_batter_of_the_month();
        break;
    case LE_PITCHER_OF_THE_MONTH:
        league->choose_pitcher_of_the_month();
        break;
    case LE_ROOKIE_OF_THE_MONTH:
        league->choose_rookie_of_the_month();
        break;
    case LE_PLAYER_OF_THE_WEEK:
        league->choose_player_of_the_week();
        break;
    default:
        break;
    }
    return false;
}

// Returns whether the event is over once its action ran.
bool complete_event(WORLD &world, LEAGUE *league, int32_t type)
{
    DATABASE *database = world.database;
    const bool computer_drafts = !world.league_has_human_team(league->league_id);
    switch (type) {
    case LE_INAUGURAL_DRAFT:
    case LE_FIRST_YEAR_DRAFT:
        if (computer_drafts && !draft_exception(database, *league, type))
            ai_draft_link.auto_complete_draft(type == LE_INAUGURAL_DRAFT ? &league->inaugural_draft
                                                                         : &league->first_year_player_draft);
        break;
    case LE_EXPANSION_DRAFT:
        if (computer_drafts)
            ai_draft_link.auto_complete_draft(&league->inaugural_draft);
        break;
    case LE_RULE5_DRAFT:
        if (computer_drafts && !draft_exception(database, *league, type))
            ai_draft_link.auto_complete_rule5_draft(&league->rule_5_draft);
        break;
    case LE_DRAFT_SIGNING_DEADLINE:
        league->sign_team_draft_picks();
        league->release_unsigned_draft_picks();
        return true;
    case LE_TRADING_DEADLINE:
        league->trading_deadline = 1;
        if (database)
            clear_spent_waivers(*database, league->league_id);
        break;
    case LE_MANAGER_AWARD:
        league->choose_manager_of_the_year();
        break;
    case LE_HITTER_AWARD:
        league->choose_hitter_award();
        break;
    case LE_PITCHER_AWARD:
        league->choose_pitcher_award();
        break;
    case LE_ROOKIE_AWARD:
        league->choose_rookie_award();
        break;
    case LE_DEFENSE_AWARD:
        league->choose_defense_awards();
        break;
    case LE_WINTER_MEETINGS_END:
        league->winter_meetings = 0;
        break;
    case LE_ARBITRATION_HEARINGS:
        league->hold_arbitration_hearings();
        break;
    default:
        break;
    }
    return false;
}

} // namespace

void WORLD::complete_due_events()
{
    for (int32_t i = 0; i < league_events.count(); ++i) {
        const LEAGUE_EVENT *event = league_events.get(i);
        if (!is_due(event, current_date))
            continue;
        const DUE_EVENT due{i, event->type, event->league_id};
        LEAGUE *league = get_league(due.league_id);
        if (!league || league->league_inactive)
            continue;
        if (complete_event(*this, league, due.type))
            finish(league_events, due);
    }
}

void WORLD::start_events_of_day()
{
    for (int32_t i = 0; i < league_events.count(); ++i) {
        const LEAGUE_EVENT *event = league_events.get(i);
        if (!is_due(event, current_date))
            continue;
        const DUE_EVENT due{i, event->type, event->league_id};
        LEAGUE *league = get_league(due.league_id);
        if (!league || league->league_inactive)
            continue;
        if (due.type < LE_MANAGER_AWARD) {
            const STORYLINE_TRIGGER_EVENT code = news_day_link.league_event_trigger_code(due.type);
            if (code != STORYLINE_TRIGGER_EVENT::NOT_SET)
                storyline_trigger_link.trigger_storyline_event(code, database, league, {}, {}, {});
        }
        if (start_event(*this, league, due.type))
            finish(league_events, due);
        if (due.type < LE_ALLSTAR_GAME && due.type != LE_SEASON_ENDS && due.type != LE_PLAYOFFS)
            news_day_link.send_league_event_message(due.type, league);
    }
}
