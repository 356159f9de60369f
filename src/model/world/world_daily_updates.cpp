// world_daily_updates.cpp - the daily upkeep of teams, players, staff and
// computer managers, the job offers to managers without a team, and the
// league passes of the day.
#include "model/world/world.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/leagues/daily_league_passes.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/links/league_passes.h"
#include "model/links/news.h"
#include "model/links/setup.h"
#include "model/people/batting_lines.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/people/player_prefetch.h"
#include "model/ratings/development_context.h"
#include "model/ratings/development_step.h"
#include "model/ratings/kept_defensive_ratings.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "utilities/game_random.h"

namespace {

constexpr int TOP_TEAMS_ONLY_RATING = 7;   // a manager this good hears only from top teams

STORYLINE_TRIGGER_EVENT clinch_event(uint8_t mark)
{
    switch (mark) {
    case 1:
        return STORYLINE_TRIGGER_EVENT::TEAM_CLINCHES_DIVISION_TITLE;
    case 2:
        return STORYLINE_TRIGGER_EVENT::TEAM_CLINCHES_POSTSEASON_BERTH;
    case 3:
        return STORYLINE_TRIGGER_EVENT::TEAM_ELIMINATED_FROM_POSTSEASON_CONTENTION;
    default:
        return STORYLINE_TRIGGER_EVENT::NOT_SET;
    }
}

// A new clinch mark is told once: it stays the announced one.
void announce_clinch(DATABASE *database, const LEAGUE &league, TEAM *team)
{
    if (team->announced_playoff_mark != 0 || team->playoff_mark == 0)
        return;
    const STORYLINE_TRIGGER_EVENT event = clinch_event(team->playoff_mark);
    if (event != STORYLINE_TRIGGER_EVENT::NOT_SET)
        storyline_trigger_link.trigger_storyline_event(event, database, &league,
                                                       storyline_subject(team, STORYLINE_DATA_OBJECT_TYPE::TEAM), {},
                                                       {});
    team->announced_playoff_mark = team->playoff_mark;
}

// Most texts are empty already, in a buffer of their own: such a text is
// left as the set would leave it; one without a buffer still gets one.
void empty_text(VOND_STRING *text)
{
    if (!text->text() || text->text()[0] != 0)
        text->set("");
}

void update_league_teams(DATABASE *database, LEAGUE *league)
{
    if (league->historical_league && league->use_historical_transactions)
        setup_season_link.apply_historical_transactions(league);
    league->update_standings(true, false);
    const bool clinches_told =
        league->league_state == LEAGUE_STATE_REGULAR_SEASON && !league->disable_playoffs;
    PTRARRAY teams;
    league->get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        if (clinches_told)
            announce_clinch(database, *league, team);
        empty_text(&team->players_lost_text);
        empty_text(&team->players_received_text);
        ai_passes_link.update_daily_player_status(team);
        ai_passes_link.update_player_morale(team);
        team->team_file_imported = 0;
        if (team->parent_team_id == 0 && league->rules_dfa_period_length > 0)
            ai_day_gates_link.resolve_expired_dfa_players(team);
    }
}

// Half away from zero, as the weights are shown.
uint8_t scaled_weight(int weight, int sum)
{
    return static_cast<uint8_t>(std::lround(weight * 100.0 / sum));
}

bool values_moved(const PLAYER &player, int16_t overall, int16_t talent)
{
    return player.values.overall_value != overall || player.values.talent_value != talent;
}

void develop(PLAYER *player)
{
    const int16_t overall = player->values.overall_value;
    const int16_t talent = player->values.talent_value;
    compute_coaching_influence(player);
    player_development_step();
    if (values_moved(*player, overall, talent))
        player->changed = 1;
}

bool is_working(const PERSON &person) { return !person.deleted && !person.retired; }

// The development pass waits on each player's season lines, found the day
// before and far from him: they are asked for a player ahead.
void prefetch_season_lines(const PLAYER &player)
{
    const PLAYER::SEASON_PERFORMANCE_LINES &found = player.season_performance_lines;
    const size_t size = found.pitching ? sizeof(BASIC_PITCHING_STATS) : sizeof(BASIC_BATTING_STATS);
    const int count = std::min<int>(found.count, PLAYER::SEASON_PERFORMANCE_LINES::CAPACITY);
    for (int i = 0; i < count; ++i)
        prefetch_bytes(found.line[i], size);
}

// A developed player's context reads his type, which lies before his
// first-read bytes, and walks his newest batting and pitching lines back to
// last season: the type and the lists' last slots are asked for a player
// ahead (his list heads came with his first reads), the lines as his day
// starts (his daily update runs before his development). What else his
// step reads of him is asked for with the slots.
constexpr int32_t DEVELOPMENT_NEWEST_LINES = 4;

void prefetch_development_slots(const PLAYER &player)
{
    prefetch_line(&player.person_type);
    prefetch_newest_slots(player.batting_lines, DEVELOPMENT_NEWEST_LINES);
    prefetch_newest_slots(player.pitching_lines, DEVELOPMENT_NEWEST_LINES);
    prefetch_development_reads(&player);
}

void prefetch_development_lines(const PLAYER &player)
{
    prefetch_newest_lines(player.batting_lines, DEVELOPMENT_NEWEST_LINES);
    prefetch_newest_lines(player.pitching_lines, DEVELOPMENT_NEWEST_LINES);
}

// A blend day's statistics parts walk one list of a player's, the pitching
// lines of a pitcher and the batting lines of anyone else, newest first
// back three seasons: with the hand splits of a level or two, about a
// dozen lines. As for the development, the slots a player ahead and the
// lines, whole, as his day starts.
constexpr int32_t BLEND_NEWEST_LINES = 12;

template <typename LINE> void prefetch_blend_slots(const OWNED_PTRARRAY<LINE> &lines)
{
    const int32_t count = lines.count();
    if (count <= 0)
        return;
    const int32_t first = count > BLEND_NEWEST_LINES ? count - BLEND_NEWEST_LINES : 0;
    prefetch_bytes(lines.pointers().slot_address(first), static_cast<size_t>(count - first) * sizeof(void *));
}

template <typename LINE> void prefetch_blend_lines(const OWNED_PTRARRAY<LINE> &lines)
{
    const int32_t count = lines.count();
    for (int32_t i = count > BLEND_NEWEST_LINES ? count - BLEND_NEWEST_LINES : 0; i < count; ++i)
        prefetch_bytes(lines.get(i), sizeof(LINE));
}

void prefetch_blend_slots(const PLAYER &player)
{
    if (player.position == POSITION_PITCHER)
        prefetch_blend_slots(player.pitching_lines);
    else
        prefetch_blend_slots(player.batting_lines);
}

void prefetch_blend_lines(const PLAYER &player)
{
    if (player.position == POSITION_PITCHER)
        prefetch_blend_lines(player.pitching_lines);
    else
        prefetch_blend_lines(player.batting_lines);
}

// A day text's buffer grown past this on a busy day (a new league's first
// roster moves write thousands of lines) is given back when it is emptied:
// a buffer never shrinks, and every team would keep its busiest day's all year.
constexpr int32_t DAY_TEXT_KEPT_BYTES = 4096;

void empty_day_texts(TEAM *team)
{
    for (VOND_STRING *text : {&team->day_transactions_text, &team->day_all_transactions_text,
                              &team->day_league_all_transactions_text, &team->day_league_transactions_text}) {
        if (text->allocated() > DAY_TEXT_KEPT_BYTES)
            text->release();
        empty_text(text);
    }
}

bool takes_part_in_passes(const TEAM *team)
{
    return team && !team->deleted && !team->allstar_team && !team->prevent_any_moves;
}

} // namespace

DEVELOPMENT_SLICE development_slice(int32_t player_count, int weekday)
{
    const int32_t share = player_count / 7;
    DEVELOPMENT_SLICE slice;
    slice.first = (weekday - 1) * share;
    slice.last = weekday == 7 ? player_count - 1 : weekday * share - 1;
    return slice;
}

void WORLD::update_teams_daily()
{
    // The players' values and starter grades ask for the main league; no
    // team's day adds, deletes or re-levels a league.
    const std::optional<DATABASE::MAIN_LEAGUE_HELD> main_league =
        database ? std::optional<DATABASE::MAIN_LEAGUE_HELD>(std::in_place, *database) : std::nullopt;
    // Each team asks whether its spring training begins today; none of
    // their days changes a league event.
    const TODAYS_EVENTS_HELD todays_events(*this);
    for (int32_t i = 0; i < leagues.count(); ++i)
        if (LEAGUE *league = leagues.get(i); league && !league->league_inactive)
            update_league_teams(database, league);
}

void WORLD::develop_players()
{
    if (!database)
        return;
    const int sum = eval_current_year_weight + eval_previous_year_weight + eval_two_years_ago_weight
                    + eval_ratings_weight;
    if (sum == 0) {
        eval_current_year_weight = 50;
        eval_previous_year_weight = 15;
        eval_two_years_ago_weight = 5;
        eval_ratings_weight = 30;
    } else if (sum != 100) {
        // Rounded each on its own, so 1, 1, 1, 0 stay at 99 in all.
        eval_current_year_weight = scaled_weight(eval_current_year_weight, sum);
        eval_previous_year_weight = scaled_weight(eval_previous_year_weight, sum);
        eval_two_years_ago_weight = scaled_weight(eval_two_years_ago_weight, sum);
        eval_ratings_weight = scaled_weight(eval_ratings_weight, sum);
    }

    const int32_t n = static_cast<int32_t>(database->active_players.size());
    const DEVELOPMENT_SLICE slice = development_slice(n, current_date.get_day_of_week());
    // The list only grows while players are updated (a player made on the
    // way is added at its end; a retirement only marks him, and only the
    // rebuild as a day starts takes players out): walked by index up to its
    // length at the start, it gives the players a copy of it would.
    const std::vector<PLAYER *> &players = database->active_players;
    // Asked for two ahead: what the day reads of every player first, and
    // his season totals too on the days his values' statistics parts are
    // blended afresh (their lines are asked for below).
    const bool blend_day = PLAYER::blends_values_on(current_date.day);
    // The values and the starter grades ask for the main league of every
    // player; nothing in the pass adds, deletes or re-levels a league.
    const DATABASE::MAIN_LEAGUE_HELD main_league(*database);
    // Nothing in the pass moves what the season judgement reads beside a
    // player's own lines.
    const WORLD *noted = note_season_judgement_inputs() ? this : nullptr;
    const auto develops = [&](int32_t i) {
        return i >= slice.first && i <= slice.last && !disable_player_development;
    };
    for (int32_t i = 0; i < n; ++i) {
        PLAYER *player = players[static_cast<size_t>(i)];
        if (i + 2 < n) {
            if (blend_day)
                prefetch_blend_player(players[static_cast<size_t>(i) + 2]);
            else
                prefetch_player_first_reads(players[static_cast<size_t>(i) + 2]);
        }
        if (i + 1 < n && players[static_cast<size_t>(i) + 1]) {
            const PLAYER &next = *players[static_cast<size_t>(i) + 1];
            prefetch_season_lines(next);
            // His valuation's class is his best position, weighed from his
            // kept defensive ratings (a table apart) after the day's clear.
            if (next.position != POSITION_PITCHER)
                prefetch_kept_defensive_ratings(next.player_id);
            if (develops(i + 1))
                prefetch_development_slots(next);
            if (blend_day)
                prefetch_blend_slots(next);
        }
        if (!player || player->retired || player->deleted)
            continue;
        if (develops(i))
            prefetch_development_lines(*player);
        if (blend_day)
            prefetch_blend_lines(*player);
        player->daily_update();
        // His development judged this season's lines as they stand, and
        // nothing until his values' upkeep writes a line.
        const PLAYER::SEASON_STATS_SUM *this_season = nullptr;
        if (develops(i)) {
            develop(player);
            if (development_context().player == player)
                this_season = &development_context().stats_sum;
        }
        player->update_values(this_season, noted);
    }
}

int32_t WORLD::make_job_offers()
{
    int32_t offers = 0;
    if (online_league || !database)
        return offers;
    for (int32_t m = 0; m < database->human_managers.count(); ++m) {
        HUMAN_MANAGER *manager = database->human_managers.get(m);
        // Asked once here: the link's test of each team takes it as read.
        if (!manager || !is_working(*manager) || manager->team_id != 0 || manager->is_commissioner())
            continue;
        const bool top_teams_only = manager->calc_career_rating() >= TOP_TEAMS_ONLY_RATING;
        for (int32_t i = 0; i < leagues.count(); ++i) {
            const LEAGUE *league = leagues.get(i);
            if (!league || league->league_inactive || league->feeder_for_league_id != 0)
                continue;
            PTRARRAY teams;
            league->get_teams(&teams, true);
            for (int32_t t = 0; t < teams.count(); ++t) {
                TEAM *team = teams.get_as<TEAM>(t);
                if (top_teams_only && team->parent_team_id != 0)
                    continue;
                if (manager->was_marked_within_90_days(team->team_id) || !ai_passes_link.would_offer_job(manager, team))
                    continue;
                manager->mark_team(team->team_id);
                news_day_link.send_job_offer_message(manager, team);
                ++offers;
            }
        }
    }
    return offers;
}

void WORLD::run_computer_managers()
{
    if (!database)
        return;
    // As in the teams' day: the roster work values players through the
    // main league, and adds, deletes or re-levels none.
    const DATABASE::MAIN_LEAGUE_HELD main_league(*database);
    PTRARRAY remembered;
    // One block: growing by the array's step took one for every ten teams.
    remembered.reserve(database->teams.count());
    const bool not_first_of_month = current_date.day != 1;
    // Each organisation's roster work asks whether a league of it opens
    // today or holds a day of full review; neither it nor the claims
    // change a league event but through the world's event methods.
    const TODAYS_EVENTS_HELD todays_events(*this);
    for (int32_t i = 0; i < database->teams.count(); ++i) {
        TEAM *team = database->teams.get(i);
        if (!takes_part_in_passes(team))
            continue;
        ai_roster_moves_link.manage_roster(team, true, not_first_of_month ? 1 : 0, 0);
        remembered.add(team);
    }
    for (int32_t i = 0; i < database->teams.count(); ++i)
        if (TEAM *team = database->teams.get(i))
            empty_day_texts(team);
    while (remembered.count() > 0) {
        const int32_t count = remembered.count();
        int32_t position = static_cast<int32_t>(game_rand() / 32767.0 * count) + 1;
        if (position > count)
            position = count;
        TEAM *team = remembered.get_as<TEAM>(position - 1);
        bool changed = ai_passes_link.trim_organization(team);
        changed = ai_passes_link.make_waiver_claims(team) || changed;
        changed = ai_passes_link.grant_clause_free_agency(team) || changed;
        if (changed)
            ai_roster_moves_link.manage_roster(team, true, 0, 0);
        remembered.remove(position - 1);
    }
}

void WORLD::update_staff()
{
    if (!database)
        return;
    for (int32_t i = 0; i < database->coaches.count(); ++i)
        if (COACH *coach = database->coaches.get(i); coach && is_working(*coach))
            coach->daily_update();
    for (int32_t i = 0; i < database->human_managers.count(); ++i)
        if (HUMAN_MANAGER *manager = database->human_managers.get(i); manager && !manager->deleted)
            manager->daily_update();
}

void WORLD::process_waivers_and_ai()
{
    run_daily_league_passes(this);
}

void WORLD::run_ai_trades()
{
    run_daily_league_trades(this);
}
