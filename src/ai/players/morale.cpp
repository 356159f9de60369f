// morale.cpp - the players' daily role morale and what it leads to, and the
// clause free agency of a never-used Major League option.
#include "ai/players/morale.h"

#include <string>
#include <vector>

#include "ai/links/news.h"
#include "ai/organization/roster_flags.h"
#include "ai/players/extensions.h"
#include "ai/roster/keep_bonus.h"
#include "model/leagues/league.h"
#include "model/links/news.h"
#include "model/people/player.h"
#include "model/people/player_contract.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/value_grades.h"
#include "model/people/history_lines.h"
#include "model/teams/filled_slots.h"
#include "model/teams/roster_id_set.h"
#include "model/teams/roster_moves.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/prefetch.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"

namespace {

// Moves the role morale of a team's players once a day by comparing what each expects with how he
// is used, and turns the result into complaints, trade demands, extension wishes and retirements.
// update_player_morale records everyone's morale first, then changes the players one by one
// through MORALE_DAY, and at the end compares new with old to start storylines. The recorded
// morale, not the changing one, drives the day's decisions. Role changes are fractions from small
// tables, stored times 100. A separate pass frees players under a contract clause on one fixed day
// of the season.
constexpr int EVENT_ROLE_COMPLAINT = 1;
constexpr int EVENT_TRADE_DEMAND = 2;
constexpr int EVENT_EXTENSION_WISH = 6;
constexpr int EVENT_ON_TRADING_BLOCK = 27;

constexpr uint8_t ON_TRADING_BLOCK = 2;
constexpr int CLAUSE_DAY = 30;

using TYPE = STORYLINE_DATA_OBJECT_TYPE;

// Index 0..6 by staff role 1..6 and then 0 (none).
constexpr ROLE_CHANGE PITCHER_TABLE[3][7] = {
    {{0.2, true}, {-0.15, false}, {-0.25, false}, {-0.25, false}, {-0.15, false}, {-0.05, false}, {0, false}},
    {{0.3, true}, {-0.1, false}, {-0.1, false}, {0.1, true}, {0.1, true}, {0.3, true}, {-0.1, false}},
    {{0.1, false}, {-0.25, false}, {-0.25, false}, {-0.25, false}, {-0.15, false}, {0.2, true}, {0, false}},
};

// The part from the place against right-handers (which may look at the
// other place), by the columns A = 0, 1-2, >= 3 with B <= 5, 3-5, 6-7, 8-9.
ROLE_CHANGE part_vs_rhp(int expectation, int a, int b)
{
    // Column 2 is tested before the finer split of a, so a good place against left-handers
    // outweighs a low one against right-handers: a = 7 with b = 4 gives column 2, a = 7 with b = 6
    // gives column 4. An absent b of 0 lands in column 2 as well.
    int column = 0;
    if (a == 0)
        column = 0;
    else if (a <= 2)
        column = 1;
    else if (b <= 5)
        column = 2;
    else if (a <= 5)
        column = 3;
    else if (a <= 7)
        column = 4;
    else
        column = 5;
    static constexpr ROLE_CHANGE MIDDLE[6] = {{-0.5, false}, {-0.1, false}, {0.2, true},
                                              {0, false},    {-0.25, false}, {-0.35, false}};
    static constexpr ROLE_CHANGE TOP[6] = {{-0.4, false}, {0.2, true}, {0.2, false},
                                           {0, false},    {-0.15, false}, {-0.25, false}};
    static constexpr ROLE_CHANGE STARTER[6] = {{-0.4, false}, {0.1, false}, {0.2, false},
                                               {0.2, true},   {0.2, true},  {0.2, true}};
    // The flag is separate from the sign: a bench player who bats often gains 0.3 or 0.5 yet is
    // not satisfied, so in_season does not trim his gain by 0.2.
    static constexpr ROLE_CHANGE BENCH[6] = {{0.2, true}, {0.3, false}, {0.5, false},
                                             {0, false},  {0.2, false}, {0.2, false}};
    switch (expectation) {
    case EXPECTS_MIDDLE_OF_LINEUP: return MIDDLE[column];
    case EXPECTS_TOP_OF_LINEUP: return TOP[column];
    case EXPECTS_STARTING_LINEUP: return STARTER[column];
    case EXPECTS_BENCH: return BENCH[column];
    default: return {};
    }
}

// The place against right-handers matters here just when it is 8 or 9. For the top of the lineup,
// b = 7 then costs nothing instead of 0.05, and b = 9 costs 0.15 instead of 0.05.
double part_vs_lhp(int expectation, int a, int b)
{
    const int column = b == 0 ? 0 : b <= 2 ? 1 : b <= 5 ? 2 : b <= 7 ? 3 : 4;
    const bool low_a = a >= 8;
    switch (expectation) {
    case EXPECTS_MIDDLE_OF_LINEUP: {
        constexpr double PARTS[5] = {-0.35, -0.05, 0.1, -0.15, -0.15};
        return column == 3 && low_a ? 0 : PARTS[column];
    }
    case EXPECTS_TOP_OF_LINEUP: {
        constexpr double PARTS[5] = {-0.3, 0.1, 0.1, -0.05, -0.05};
        if (low_a && column == 3)
            return 0;
        if (low_a && column == 4)
            return -0.15;
        return PARTS[column];
    }
    case EXPECTS_STARTING_LINEUP: {
        constexpr double PARTS[5] = {-0.2, 0.1, 0.15, 0.05, 0.05};
        return PARTS[column];
    }
    case EXPECTS_BENCH: {
        constexpr double PARTS[5] = {0, 0.2, 0.4, 0.2, 0.2};
        return column == 3 && low_a ? 0 : PARTS[column];
    }
    default: return 0;
    }
}

// The batting places of the day's two lineups, looked up once per team.
struct LINEUP_PLACES {
    int32_t vs_rhp[LINEUP_SPOTS] = {};
    int32_t vs_lhp[LINEUP_SPOTS] = {};

    explicit LINEUP_PLACES(const TEAM &team)
    {
        // Kinds 0 and 1 are without the designated hitter, 2 and 3 with it.
        const int first = team.uses_dh() ? 2 : 0;
        for (int spot = 0; spot < LINEUP_SPOTS; ++spot) {
            vs_rhp[spot] = team.lineups[first][spot].player_id;
            vs_lhp[spot] = team.lineups[first + 1][spot].player_id;
        }
    }
    static int place_in(const int32_t (&lineup)[LINEUP_SPOTS], int32_t player_id)
    {
        for (int spot = 0; spot < LINEUP_SPOTS; ++spot)
            if (lineup[spot] == player_id)
                return spot + 1;
        return 0;
    }
};

// The loyalty factor: a loyal player takes a poor role less hard.
double loyalty_factor(const PLAYER &player) { return (200.0 - player.personality_loyalty) / 200.0 + 0.5; }

// What one day's upkeep of a team reads, looked up once.
struct MORALE_DAY {
    TEAM &team;
    DATABASE *database = nullptr;
    // Null when the league is not loaded. is_retirement_candidate reads it untested and relies on
    // decide_retirement having checked it.
    LEAGUE *league = nullptr;
    HUMAN_MANAGER *manager = nullptr;   // of a human-run team
    LINEUP_PLACES places;

    explicit MORALE_DAY(TEAM &in_team) : team(in_team), places(in_team)
    {
        database = get_loaded_database();
        league = get_loaded_league(team.league_id);
        if (team.human_team && database)
            manager = database->get_human_manager(team.human_id);
    }
    bool is_top_team() const { return team.parent_team_id <= 0; }
    bool is_human() const { return team.human_team != 0; }

    void fire(STORYLINE_TRIGGER_EVENT event, PLAYER &player) const
    {
        storyline_trigger_link.trigger_storyline_event(event, database, league,
                                                       storyline_subject(&player, TYPE::PLAYER),
                                                       storyline_subject(&team, TYPE::TEAM), {});
    }

    // On an affiliate, expecting the majors costs 0.25 a day before loyalty, and the lineups and
    // the staff are not looked at.
    ROLE_CHANGE role_change(const PLAYER &player) const
    {
        if (!is_top_team())
            return player.expectation == EXPECTS_MAJORS ? ROLE_CHANGE{-0.25, false} : ROLE_CHANGE{};
        if (player.position == 1)
            return pitcher_role_change(player.expectation, team.get_pitching_staff_role(player.player_id));
        return hitter_role_change(player.expectation, LINEUP_PLACES::place_in(places.vs_rhp, player.player_id),
                                  LINEUP_PLACES::place_in(places.vs_lhp, player.player_id));
    }

    void ask_for_trade(PLAYER &player, int morale) const;
    bool wish_extension(PLAYER &player, int morale, double delta) const;
    void decide_retirement(PLAYER &player) const;
    bool is_retirement_candidate(PLAYER &player) const;
    void in_season(PLAYER &player, int morale_before) const;
};

// Morale of 20 or more leads to a complaint, less to a trade demand. The lower the morale, the
// wider the draw that lets him speak: at 50 it must fall below 100 of 2000, at 10 below 180.
void MORALE_DAY::ask_for_trade(PLAYER &player, int morale) const
{
    if (league && league->use_historical_transactions)
        return;
    if (get_random_number(2000) >= 200 - round_to_int(2.0 * morale))
        return;
    if (morale >= 20) {
        if (player.has_recent_event(EVENT_ROLE_COMPLAINT))
            return;
        if (manager)
            ai_news_link.send_player_role_message(&player, manager, false);
        // Recorded even when there is no manager to write to, so the complaint still holds off the
        // next one while it is recent.
        player.add_player_event(EVENT_ROLE_COMPLAINT);
        if (player.get_ability_tier() > 3)
            fire(STORYLINE_TRIGGER_EVENT::PLAYER_UNHAPPY_WITH_ROLE, player);
        return;
    }
    if (player.has_recent_event(EVENT_TRADE_DEMAND) || get_random_number(3) != 1)
        return;
    if (is_human()) {
        if (manager)
            ai_news_link.send_player_role_message(&player, manager, true);
    } else if (coin_flip()) {
        // While this status stands, update_player_morale adds the trading-block event on each day
        // he is active. If the coin flip fails he stays off the block, but the demand below is
        // recorded all the same.
        player.trade_status = ON_TRADING_BLOCK;
        std::string text = "Put %n on the trading block.";
        text.replace(text.find("%n"), 2, player.get_html_link().c_str());
        team.add_news_line(text.c_str(), true);
    }
    player.add_player_event(EVENT_TRADE_DEMAND);
    if (player.get_ability_tier() > 3)
        ai_news_link.send_trade_demand_news_message(&player, &team);
}

// True means a wish was made, and in_season then skips the retirement test for the day. The simple
// tests and the draw come first, so the contract and offer lookups run just for players whose draw
// came up 1.
bool MORALE_DAY::wish_extension(PLAYER &player, int morale, double delta) const
{
    if (!is_human() || !is_top_team() || player.retirement_announced || morale <= 70)
        return false;
    if (get_random_number(10) != 1 || delta < 0 || team.g <= 20 || !league
        || league->league_state != LEAGUE_STATE_REGULAR_SEASON)
        return false;
    // A 3-year contract passes when current_year is 2, its last year. An extension with years
    // already on it rules the wish out.
    const PLAYER_CONTRACT &contract = player.contract;
    if (!contract.is_major || contract.current_year + 1 != contract.years || player.contract_extension.years > 0)
        return false;
    if (!league->rules_financials || rejects_extension_talks(player, team.team_id)
        || !league->is_free_agent_eligible(player.player_id) || player.refuses_team(team.team_id)
        || player.has_recent_event(EVENT_EXTENSION_WISH) || player.find_open_extension_offer(team.team_id))
        return false;
    if (manager)
        ai_news_link.send_extension_request_message(&player, manager);
    player.add_player_event(EVENT_EXTENSION_WISH);
    fire(STORYLINE_TRIGGER_EVENT::PLAYER_ASKS_FOR_EXTENSION, player);
    return true;
}

// The candidate steps of the retirement test; false stops it.
bool MORALE_DAY::is_retirement_candidate(PLAYER &player) const
{
    const bool is_pitcher = player.position == 1;
    bool candidate = false;
    // With a league average of 50 the bar is 40. Below it his fame or this season can make him a
    // candidate; from it upwards just the age tests can.
    const bool is_valued = player.values.overall_value >= round_to_int(0.8 * league_average_value(*league, player));
    if (!is_valued) {
        if (league->is_hall_of_fame_worthy(&player)) {
            candidate = true;
        } else if (is_pitcher) {
            player.calc_season_pitching_stats(league->league_id, 0, 0, 1, -1);
            // This refers to the player's own totals, which the career calculation further down
            // fills again, so the season has to be judged here. Against a league ERA of 4.20, 6.30
            // makes him a candidate (4.30 is above 4.20) and 6.10 does not.
            const PITCHING_STATS &season = player.pitching_totals;
            candidate = season.g < 6 || season.era - 2.0 > league->league_pitching_stats.era;
        } else {
            player.calc_season_batting_stats(league->league_id, 0, 0, 1, -1);
            const BATTING_STATS &season = player.batting_totals;
            // Fewer than 6 games, or an average more than .055 under the league's: against .255,
            // .195 qualifies (.250) and .210 does not (.265).
            candidate = !(season.g > 5 && season.avg + 0.055 >= league->league_batting_stats[0].avg);
        }
    }
    if (!candidate) {
        // A positive stats value for the year closes the way in by age. Otherwise one draw in six
        // serves from age 38, and from 42 a coin flip follows if that draw failed.
        if (player.compute_stats_value(league->season_year, 0) > 0)
            return false;
        if (player.age > 37 && get_random_number(6) == 1)
            candidate = true;
        if (!candidate && player.age >= 42 && coin_flip())
            candidate = true;
        if (!candidate)
            return false;
    }
    // Near a milestone he plays on.
    if (is_pitcher) {
        player.calc_career_pitching_stats(league->league_id, 1, 0, 0);
        // Both ends belong to the range: 285 and 299 wins hold him back, 284 and 300 do not. For
        // hitters below, either the hits or the home runs are enough to hold him back.
        return player.pitching_totals.w < 285 || player.pitching_totals.w > 299;
    }
    player.calc_career_batting_stats(league->league_id, 1, 0, 0, 0);
    const int32_t hits = player.batting_totals.h;
    const int32_t home_runs = player.batting_totals.hr;
    return !(hits >= 2850 && hits <= 2999) && !(home_runs >= 470 && home_runs <= 499);
}

void MORALE_DAY::decide_retirement(PLAYER &player) const
{
    if (!is_top_team() || !league || player.age <= 35 || player.retirement_announced
        || player.contract_extension.years > 0 || league->retire_per_history)
        return;
    // The last draw passes 10 values of 5000, about one day in 500 for a lasting candidate. The
    // candidate test runs before it, so the player's totals are refilled even when nothing is
    // announced.
    if (!is_retirement_candidate(player) || get_random_number(5000) >= 10)
        return;
    player.retirement_announced = 1;
    if (manager)
        ai_news_link.send_retirement_announcement_message(&player, manager);
    ai_news_link.send_retirement_announcement_news(&player, &team, league);
    fire(STORYLINE_TRIGGER_EVENT::PLAYER_ANNOUNCES_RETIREMENT, player);
}

// Takes steps of 2 without crossing zero. With above = 11, 14 goes to 12, then to 10 and stays;
// with above = 1, 3 goes to 1 and stays. Negative values stop at -1 or 0 in both cases.
void drift_toward_zero(int16_t *component, int above)
{
    if (*component > above)
        *component = static_cast<int16_t>(*component - 2);
    else if (*component < -1)
        *component = static_cast<int16_t>(*component + 2);
}

void MORALE_DAY::in_season(PLAYER &player, int morale_before) const
{
    double delta = 0;
    // An injured or rehabbing player keeps a delta of 0: role and form are not judged and he
    // cannot ask for a trade, but the extension wish and the retirement test still run.
    if (!player.injury_is_injured && player.rehab_days == 0) {
        const ROLE_CHANGE change = role_change(player);
        delta = change.delta;
        if (player.recent_form_a)
            player.morale_player_performance = static_cast<int16_t>(player.morale_player_performance + 10);
        else if (player.recent_form_b)
            player.morale_player_performance = static_cast<int16_t>(player.morale_player_performance - 10);
        // Gains shrink as morale rises. From 50 a satisfied player gives up 0.2: 0.3 becomes 0.1,
        // and 0.1 becomes -0.1, a small loss. From 70 a gain that is left is dropped, while such a
        // loss stays.
        if (delta > 0) {
            if (morale_before >= 50 && change.satisfied)
                delta -= 0.2;
            if (delta > 1e-9 && morale_before >= 70)
                delta = 0;
        }
        // The tables' tenths do not add up exactly in binary.
        if (delta > -1e-9 && delta < 1e-9)
            delta = 0;
        // Part of an old grudge goes before the day's change is added, -200 becoming -180. A
        // satisfied player sheds it even when his gain was cut to 0.
        if ((change.satisfied || (delta > 0 && morale_before < 70)) && player.morale_player_role < 0)
            player.morale_player_role = static_cast<int16_t>(round_to_int(player.morale_player_role * 0.9));
        // Loyalty scales losses and leaves gains alone. The factor is 1.5 at loyalty 0 and 0.5 at
        // 200, so a delta of -0.2 takes off 30 or 10.
        const double applied = delta < 0 ? delta * loyalty_factor(player) : delta;
        player.morale_player_role = static_cast<int16_t>(player.morale_player_role + round_to_int(100 * applied));
    }
    // Tested on the delta before loyalty. Whoever meets these conditions is done for the day even
    // if ask_for_trade draws nothing, so neither a wish nor a retirement follows.
    if (morale_before < 60 && delta < -0.1 && team.g > 20 && team.pct < 0.55
        && player.get_loyalty_to_team(team.team_id) < 80 && player.mlb_service_years > 5) {
        ask_for_trade(player, morale_before);
        return;
    }
    if (!wish_extension(player, morale_before, delta))
        decide_retirement(player);
}

// What the day's morale reads of a player first: asked for eight players
// ahead, as a roster's players lie far apart and the first walk does little
// with each (two ahead left it waiting on memory).
constexpr size_t MORALE_PREFETCH_AHEAD = 8;

void prefetch_morale_fields(const PLAYER &player)
{
    prefetch_line(&player.player_id);
    prefetch_line(&player.trade_status);
    prefetch_line(&player.morale);
    prefetch_line(&player.morale_player_role);
    // The whole list head: its revision, which the events' sum is kept by,
    // may lie a line past its start.
    prefetch_bytes(&player.events, sizeof player.events);
    prefetch_line(&player.events_morale_known);
}

// In season the role's walk reads, of every active player, his rehab days
// and of most his loyalty, each far from the fields above (his form lies
// beside his morale): asked for with them, they are in by the second walk.
void prefetch_in_season_fields(const PLAYER &player)
{
    prefetch_line(&player.rehab_days);
    prefetch_line(&player.personality_loyalty);
}

} // namespace

ROLE_CHANGE pitcher_role_change(int expectation, int staff_role)
{
    int row = -1;
    if (expectation == EXPECTS_ROTATION)
        row = 0;
    else if (expectation == EXPECTS_BULLPEN)
        row = 1;
    else if (expectation == EXPECTS_CLOSER)
        row = 2;
    if (row < 0 || staff_role < 0 || staff_role > 6)
        return {};
    // Role 0 is stored last. A pitcher who expects to close reads column 5 with role 6, a gain of
    // 0.2 and satisfied, and column 6 without a role, no change.
    return PITCHER_TABLE[row][staff_role == 0 ? 6 : staff_role - 1];
}

ROLE_CHANGE hitter_role_change(int expectation, int place_vs_rhp, int place_vs_lhp)
{
    ROLE_CHANGE change = part_vs_rhp(expectation, place_vs_rhp, place_vs_lhp);
    change.delta += part_vs_lhp(expectation, place_vs_rhp, place_vs_lhp);
    return change;
}

void update_player_morale(TEAM *team)
{
    const WORLD *world = get_loaded_world();
    DATABASE *database = get_loaded_database();
    if (!team || !world || !world->morale_system || !database)
        return;
    MORALE_DAY day(*team);
    // The lists as the day's upkeep began, whatever it sets off: one set of
    // both, each player found in it by his id's slot.
    constexpr uint8_t ACTIVE = ROSTER_ID_SET::ACTIVE;
    constexpr uint8_t DISABLED = ROSTER_ID_SET::OWN_DISABLED;
    const ROSTER_ID_SET lists(*team, ACTIVE | DISABLED);
    const bool in_season = day.league && (day.league->league_state == LEAGUE_STATE_REGULAR_SEASON
                                          || day.league->league_state == LEAGUE_STATE_PLAYOFFS);

    // Before anything moves, each player's morale, by his place on list 1.
    // Held in place, in room for every slot: this runs daily for every team.
    constexpr size_t ROOM = TEAM_ROSTER_SLOTS;
    // Ties the arrays to the roster list's size; with a longer list, filling them below could run
    // past their end.
    static_assert(decltype(team->roster)::size() == ROOM);
    PLAYER *roster[ROOM];
    int morale_before[ROOM];
    size_t count = 0;
    for_each_listed_id(team->roster.read(), team->roster.size(), [&](int32_t id) {
        // Ids the database does not know are passed over, so the index counts players found, not
        // list slots. roster and morale_before share it in all the walks below.
        if (PLAYER *player = database->get_player(id))
            roster[count++] = player;
    });
    const auto prefetch = [&](const PLAYER &player) {
        prefetch_morale_fields(player);
        if (in_season)
            prefetch_in_season_fields(player);
    };
    // Nobody ahead asks for the first eight, so they are asked for here. With 20 players the
    // walk's last ask comes at i = 11, for player 19.
    for (size_t i = 0; i < count && i < MORALE_PREFETCH_AHEAD; ++i)
        prefetch(*roster[i]);
    for (size_t i = 0; i < count; ++i) {
        if (i + MORALE_PREFETCH_AHEAD < count)
            prefetch(*roster[i + MORALE_PREFETCH_AHEAD]);
        morale_before[i] = roster[i]->compute_morale();
    }

    for (size_t i = 0; i < count; ++i) {
        PLAYER &player = *roster[i];
        const uint8_t listed = lists.lists_of(player.player_id);
        if (listed & ACTIVE) {
            if (player.trade_status == ON_TRADING_BLOCK)
                player.add_player_event(EVENT_ON_TRADING_BLOCK);
            if (!in_season) {
                drift_toward_zero(&player.morale, 1);
                drift_toward_zero(&player.morale_player_role, 1);
                drift_toward_zero(&player.morale_player_performance, 11);
                drift_toward_zero(&player.morale_team_performance, 11);
                drift_toward_zero(&player.morale_team_transactions, 11);
            }
            // His wish is met, so he starts afresh. This has to come before in_season, which then
            // judges his use by the new expectation; morale_before still holds the value from
            // before the reset.
            if (day.is_top_team() && player.expectation == EXPECTS_MAJORS) {
                player.morale = 200;
                player.morale_player_performance = 0;
                player.morale_team_performance = 0;
                player.morale_team_transactions = 0;
                player.morale_player_role = 0;
                player.compute_role_expectation();
            }
            if (in_season)
                day.in_season(player, morale_before[i]);
        } else if (!(listed & DISABLED) && player.expectation != EXPECTS_NOTHING) {
            // On neither list, he loses 50 times the loyalty factor a day, in season or out: 75 at
            // loyalty 0, 25 at 200.
            player.morale_player_role =
                static_cast<int16_t>(player.morale_player_role - round_to_int(50 * loyalty_factor(player)));
        }
    }

    for (size_t i = 0; i < count; ++i) {
        PLAYER &player = *roster[i];
        // A walk of its own, so that storylines start after the whole team's changes are made and
        // cannot disturb them.
        const STORYLINE_TRIGGER_EVENT event = morale_storyline_event(morale_before[i], player.compute_morale());
        if (event != STORYLINE_TRIGGER_EVENT::NOT_SET)
            storyline_trigger_link.trigger_storyline_event(event, database, day.league,
                                                           storyline_subject(team, TYPE::TEAM),
                                                           storyline_subject(&player, TYPE::PLAYER), {});
    }
}

bool grant_clause_free_agency(TEAM *team)
{
    const WORLD *world = get_loaded_world();
    DATABASE *database = get_loaded_database();
    const LEAGUE *league = team ? get_loaded_league(team->league_id) : nullptr;
    // The day has to match exactly: a call on day 29 or 31 does nothing, so the pass depends on
    // being called on day 30 itself.
    if (!team || team->parent_team_id > 0 || !world || !database || !league || !league->rules_financials
        || league->league_state != LEAGUE_STATE_REGULAR_SEASON
        || world->current_date.days_between(league->start_date) != CLAUSE_DAY)
        return false;
    team->get_organization_roster();
    // Gathered before anyone is released, so that a release which alters team->players cannot
    // upset the walk over it.
    std::vector<PLAYER *> freed;
    for (int32_t i = 0; i < team->players.count(); ++i) {
        PLAYER *player = team->players.get_as<PLAYER>(i);
        if (player && !player->contract.is_major && player->contract.ml_option)
            freed.push_back(player);
    }
    for (PLAYER *player : freed) {
        const std::string position = get_position_name(player->get_position_or_role(), false, false).c_str();
        const std::string link = player->get_html_link().c_str();
        // His club may be an affiliate, so the loss is noted there and the transaction line goes
        // to the parent. The club is looked up before the release, while team_id still names it.
        if (TEAM *current = database->get_team(player->team_id)) {
            const std::string lost =
                "Lost " + position + " " + link + ", he was granted free agency because of a contract clause.\n";
            current->players_lost_text.append(lost.c_str());
        }
        team->release_player(player, true, true);
        player->free_agent_type = 0;
        const std::string line = "Granted " + position + " " + link + " free agency because of a contract clause.\n";
        team->add_transaction_line(line.c_str(), false, true);
        clear_strategy_block(player);
        const std::string history =
            std::string("Was granted free agency by the ") + team->get_html_link(false).c_str() + " organization.";
        player->add_history_entry(history.c_str(), HISTORY_GENERAL);
    }
    return !freed.empty();
}
