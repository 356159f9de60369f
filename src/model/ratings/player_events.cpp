// player_events.cpp - the events that move a player's morale: dated marks
// in his event list, or pushes on one of his four morale components, and
// the trade demand a frustrated veteran of a losing human-run team makes.
#include "model/people/player.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "model/leagues/league.h"
#include "model/links/news.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// Turns an event number into a dated record in the player's event list or a bounded push on one of
// his morale components. add_player_event first drops roster moves that do not count today, then
// stores the marker types, and sends the other types through its switch. Types 7 and 13 go on to
// the trade demand check, which calls back into add_player_event with type 2 when he makes the
// demand. That stored record is what has_recent_event later finds, and it keeps the demand from
// being repeated while it is recent.
constexpr int EVENT_TRADE_DEMAND = 2;
constexpr int EVENT_HOMECOMING = 35;
constexpr int32_t LEAGUE_EVENT_INAUGURAL_DRAFT = 1;
constexpr int32_t LEAGUE_EVENT_TRADING_DEADLINE = 5;
constexpr int RECENT_DAYS = 60;

// Components are cut back to their limits when morale is computed; here
// they only must not wrap.
int push(int16_t *component, int amount)
{
    // The sum is made in int, so it cannot wrap before the clamp: 32700 pushed by 200 becomes
    // 32767.
    const int updated = std::clamp<int>(*component + amount, std::numeric_limits<int16_t>::min(),
                                        std::numeric_limits<int16_t>::max());
    // Callers get the amount that took effect, 67 in that case, not the 200 asked for.
    const int applied = updated - *component;
    *component = static_cast<int16_t>(updated);
    return applied;
}

bool is_marker_event(int type)
{
    return (type >= 1 && type <= 6) || type == EVENT_HOMECOMING;
}

// Roster moves that mean nothing while he is rehabilitating or on the day
// the league is first stocked.
bool is_ignored_today(const PLAYER &player, int type)
{
    // Rehabilitation covers types 22 to 25 only; type 26 still counts then and is dropped only by
    // the draft day test below.
    if (type >= 22 && type <= 25 && player.rehab_days != 0)
        return true;
    const WORLD *world = get_loaded_world();
    return type >= 22 && type <= 26 && world && world->has_league_event_today(true, LEAGUE_EVENT_INAUGURAL_DRAFT, 0);
}

// The demand's conditions, before the draws.
bool could_demand_trade(PLAYER &player, const TEAM &team, const LEAGUE &league)
{
    const WORLD *world = get_loaded_world();
    // A contract of 4 years with current_year 2 runs on (4 - 2 = 2); with current_year 3 the
    // difference is 1, and only an extension lets him qualify.
    const bool contract_runs_on = player.contract.years - player.contract.current_year > 1 || player.contract_extension.years > 0;
    // All conditions must hold and the bounds are strict, so morale 30 or a team.g of 40 already
    // rules the demand out. The world pointer is tested just before its use in the same chain.
    return player.compute_morale() < 30 && team.parent_team_id == 0 && team.human_id != 0 && team.g > 40
           && team.pct < 0.45 && player.personality_play_for_winner > 100
           && player.get_loyalty_to_team(team.team_id) < 60 && player.mlb_service_years > 5 && contract_runs_on
           && world && world->has_pending_league_event(LEAGUE_EVENT_TRADING_DEADLINE, league.league_id, 0)
           && league.rules_trading;
}

// After a loss or a losing streak: 1 when he demands a trade, else 0. The
// first draw of a lost game is the likelier one.
int check_trade_demand(PLAYER &player, int event_type)
{
    TEAM *team = get_loaded_team(player.team_id);
    LEAGUE *league = team ? get_loaded_league(team->league_id) : nullptr;
    if (!team || !league || !could_demand_trade(player, *team, *league))
        return 0;
    const int winner = player.personality_play_for_winner;
    // With a winner rating of 150 the first draw succeeds about half the time and the second about
    // one time in twenty. Type 13 gets only the second draw; type 7 gets it when the first one
    // fails.
    const bool demands = (event_type == 7 && get_random_number(300) < winner) || get_random_number(3000) < winner;
    if (!demands || player.has_recent_event(EVENT_TRADE_DEMAND))
        return 0;
    DATABASE *database = get_loaded_database();
    news_trade_request_link.send_trade_request_message(&player,
                                                       database ? database->get_human_manager(team->human_id) : nullptr);
    // Type 2 is a marker, so this nested call stores a record and returns without reaching the
    // switch or another demand check.
    player.add_player_event(EVENT_TRADE_DEMAND);
    storyline_trigger_link.trigger_storyline_event(STORYLINE_TRIGGER_EVENT::PLAYER_DEMANDS_TRADE, database, league,
                                                   storyline_subject(&player, STORYLINE_DATA_OBJECT_TYPE::PLAYER), {},
                                                   {});
    return 1;
}

} // namespace

// Looks for a record of the type less than RECENT_DAYS old: 59 days still counts, 60 does not.
// Without a loaded world there is no current date to measure from, and the answer is false.
bool PLAYER::has_recent_event(int event_type) const
{
    const WORLD *world = get_loaded_world();
    if (!world)
        return false;
    for (int32_t i = 0; i < events.count(); ++i) {
        const PLAYER_EVENT *event = events.get(i);
        if (event && event->event_type == event_type && world->current_date.days_between(event->date) < RECENT_DAYS)
            return true;
    }
    return false;
}

// The meaning of the result depends on the type: the applied push, a marker's stored morale value,
// or 1 or 0 for whether a trade demand followed. Ignored and unknown types return 0 and change
// nothing.
int PLAYER::add_player_event(int event_type)
{
    if (is_ignored_today(*this, event_type))
        return 0;
    if (is_marker_event(event_type)) {
        auto event = std::make_unique<PLAYER_EVENT>();
        if (const WORLD *world = get_loaded_world())
            event->date = world->current_date;
        event->event_type = static_cast<uint8_t>(event_type);
        // A loyalty of 160 to the organization stores 300, a loyalty of 60 stores -200.
        if (event_type == EVENT_HOMECOMING)
            event->morale_value = static_cast<int16_t>(5 * (get_loyalty_to_team(organization_id) - 100));
        // Read before the move below, which leaves the local pointer empty.
        const int value = event->morale_value;
        events.add(std::move(event));
        return value;
    }

    const int winner = personality_play_for_winner;
    const int loyal = personality_loyalty;
    // Runs against loyalty: 200 gives 0, 100 gives 50, 0 gives 100, so disloyal players react more
    // strongly to the moves that use it.
    const int disloyal = (200 - loyal) / 2;
    int16_t *team = &morale_team_performance;
    int16_t *moves = &morale_team_transactions;
    int16_t *own = &morale_player_performance;
    switch (event_type) {
    case 7: push(team, -(winner / 2)); return check_trade_demand(*this, event_type);
    case 8: return push(team, winner / 2 + 100);
    case 9: return push(team, winner / 2 + 50);
    case 10: return push(team, -(winner / 2 + 100));
    case 11: return push(team, winner / 2 + 200);
    case 12: return push(team, winner / 10 + 5);
    case 13:
        push(team, -(winner / 10 + 5));
        // The second push looks at the component after the first. With winner 100 each push is 15:
        // 320 falls to 305 and then to 290, while 310 stops at 295.
        if (*team > 300)
            push(team, -(winner / 10 + 5));
        return check_trade_demand(*this, event_type);
    case 14: return push(team, winner / 10 + 10);
    case 15: return push(team, -(winner / 10 + 30));
    case 16: return push(moves, winner / 5 + 20);
    case 17: return push(moves, -(winner / 5 + 20));
    case 18: return push(moves, -(winner + 100));
    case 19: return push(moves, winner + 100);
    case 20: return push(moves, -((200 - loyal) / 5 + 25));
    case 21: return push(moves, 500);
    case 22: {
        // Weight is 0 up to age 23, 0.6 at 25 and stays at 1.5 from 28. At 25 with loyalty 100 the
        // push is -(0.6 * 150) = -90.
        const double weight = std::clamp((age - 23) * 0.3, 0.0, 1.5);
        return push(moves, -round_to_int(weight * (disloyal + 100)));
    }
    case 23: return push(moves, disloyal + 100);
    case 24: return push(moves, -(disloyal + 400));
    case 25: return push(moves, disloyal + 400);
    case 26: return push(moves, -(disloyal + 100));
    case 27:
        // At a morale of 20 or less this event and type 28 push no further.
        return compute_morale() > 20 ? push(moves, -(get_interest_in_team(organization_id, false) / 10 + 30)) : 0;
    case 28:
        return compute_morale() > 20 ? push(moves, -(get_interest_in_team(organization_id, false) + 100)) : 0;
    case 29: return push(own, 20);
    case 30: return push(own, 70);
    case 31: return push(own, 150);
    case 32: return push(own, 50);
    case 33: return push(team, get_interest_in_team(organization_id, false) + 50);
    // Can go either way: an interest of 60 pushes by -40, one of 130 by +30.
    case 34: return push(team, get_interest_in_team(organization_id, false) - 100);
    default: return 0;
    }
}
