// team_fill.cpp - a roster filled up with new players for each open place,
// and a new team's default staff.
#include "model/teams/team.h"

#include <algorithm>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/people/coach.h"
#include "model/people/history_lines.h"
#include "model/people/player.h"
#include "model/people/player_creation.h"
#include "model/ratings/coach_creation.h"
#include "model/ratings/creation_state.h"
#include "model/teams/roster_moves.h"
#include "model/world/database.h"
#include "utilities/game_random.h"

namespace {

// Fills a team's open places by working out a full roster's needs, striking off the players it
// has, and creating and signing one new player for each need left. The needs go from count_needs
// through count_current_player to positions_to_create, whose entries become real positions one by
// one as players are made. Default staff is built separately: coaches are created into the
// database first and then hired into numbered slots. New people go into the database before they
// are signed or hired.
constexpr int DEFAULT_ROSTER_SIZE = 25;

// What a full roster still lacks, by position code (2..10), with the
// pitchers and the extra position players apart.
struct ROSTER_NEEDS {
    int position[11] = {};
    int starters = 0;
    int relievers = 0;
    int extra_infielders = 0;
    int extra_outfielders = 0;
};

// With a limit of 25, a DH, five starters and no adjustment this gives 6 relievers, 10 position
// places, 2 extra infielders and 2 extra outfielders, 25 in all. Without the DH the place goes to
// a seventh reliever.
ROSTER_NEEDS count_needs(const LEAGUE &league, bool dh)
{
    ROSTER_NEEDS needs;
    const int roster_size = league.rules_active_roster_limit > 0 ? league.rules_active_roster_limit
                                                                 : DEFAULT_ROSTER_SIZE;
    needs.position[2] = 2;
    for (int code = 3; code <= 9; ++code)
        needs.position[code] = 1;
    needs.position[10] = dh ? 1 : 0;
    needs.starters = league.strategy.strategy_rotation_size;
    int adjustment = 0;
    if (league.strategy.strategy_relievers < 1) {
        adjustment = 1 - league.strategy.strategy_relievers;
        if (league.strategy.strategy_pitcher_stamina >= 0)
            adjustment += league.strategy.strategy_pitcher_stamina + 1;
    }
    // Each true test counts as 1. The adjustment takes places from the relievers and, through
    // total, gives them to the extra position players: a limit of 23 with a DH and five starters
    // gives 5 relievers and 3 extras.
    adjustment += (roster_size < 24) + (roster_size < 17) + (needs.starters == 1);
    needs.relievers = (dh ? 11 : 12) - needs.starters - adjustment;
    const int total = adjustment + roster_size;
    if (total > 22) {
        const int extra = (total - 22) / 2;
        // An odd total puts its spare place in the infield: 25 gives 1 + 1 infielders and 1 + 1
        // outfielders, 26 gives 2 and 3.
        needs.extra_infielders = extra + total % 2;
        needs.extra_outfielders = extra + 1;
    } else {
        // Small rosters get no extras, and relievers can fall below 0 here; positions_to_create
        // reads that as none.
        needs.relievers += roster_size - 22;
    }
    return needs;
}

void take_off(int *need)
{
    if (*need > 0)
        --*need;
}

// Strikes off the one need this player meets, or none if his kind is already covered. A surplus
// pitcher never uses up a hitter's place.
void count_current_player(ROSTER_NEEDS *needs, const PLAYER &player, int32_t grading_league_id)
{
    if (player.position == 1) {
        // A pitcher who falls short on grade or pitches, or who comes after the starters are
        // filled, is counted as a reliever.
        if (needs->starters > 0 && player.get_starting_pitcher_grade(grading_league_id, false) >= 3
            && player.count_pitches(false) > 2)
            --needs->starters;
        else
            take_off(&needs->relievers);
        return;
    }
    const int code = player.position;
    if (code >= 2 && code <= 10 && needs->position[code] > 0) {
        --needs->position[code];
        return;
    }
    // His own position is full by now, so he takes an extra place of his group: a second shortstop
    // (6) lowers extra_infielders from 2 to 1. A third catcher, or anyone whose group is full,
    // takes the DH place instead.
    if (code >= 7 && code <= 9 && needs->extra_outfielders > 0)
        --needs->extra_outfielders;
    else if (code >= 3 && code <= 6 && needs->extra_infielders > 0)
        --needs->extra_infielders;
    else
        take_off(&needs->position[10]);
}

// A position drawn as base + trunc(span x rand / 32767), capped.
int random_position(int base, int span, int cap)
{
    // The cap matters only for the top draw: with base 3 and span 4 the draws give 3 to 6, but
    // GAME_RAND_MAX itself would give 7.
    return std::min(cap, base + span * game_rand() / GAME_RAND_MAX);
}

std::vector<int> positions_to_create(ROSTER_NEEDS needs)
{
    std::vector<int> order;
    // The floor at 0 is essential, since insert takes an unsigned count and a negative need would
    // turn into a huge one.
    order.insert(order.end(), std::max(0, needs.starters), ROLE_STARTER);
    order.insert(order.end(), std::max(0, needs.relievers), ROLE_RELIEVER);
    for (int code = 2; code <= 9; ++code)
        order.insert(order.end(), std::max(0, needs.position[code]), code);
    // Random positions are drawn as each player is made, so they stand as
    // negative markers here: -1 infield, -2 outfield, -3 any.
    order.insert(order.end(), std::max(0, needs.extra_infielders), -1);
    order.insert(order.end(), std::max(0, needs.extra_outfielders), -2);
    order.insert(order.end(), std::max(0, needs.position[10]), -3);
    return order;
}

int resolve_position(int entry)
{
    switch (entry) {
    case -1: return random_position(3, 4, 6);
    case -2: return random_position(7, 3, 9);
    case -3: return random_position(2, 8, 9);
    default: return entry;
    }
}


} // namespace

void TEAM::fill_roster()
{
    DATABASE *database = app_state.database;
    LEAGUE *league = database ? database->get_league(league_id) : nullptr;
    if (!league)
        return;
    get_roster();
    ROSTER_NEEDS needs = count_needs(*league, uses_dh());
    const bool feeder = league->feeder_for_league_id != 0;
    // In a feeder league pitchers are graded by the league it feeds, not by their own.
    const int32_t grading_league_id = feeder ? league->feeder_for_league_id : league_id;
    for (int32_t i = 0; i < players.count(); ++i)
        count_current_player(&needs, *players.get_as<PLAYER>(i), grading_league_id);

    for (int entry : positions_to_create(needs)) {
        const int position = resolve_position(entry);
        // The test on feeder comes first, so other leagues use up no random number here.
        const bool school_history = feeder && 100 * game_rand() / GAME_RAND_MAX < 50;
        std::unique_ptr<PLAYER> created = create_player(static_cast<uint8_t>(position), database, CREATED_PRO,
                                                        league, nullptr, false, false, school_history, false);
        if (!created)
            continue;
        // The plain pointer is taken before the move, because created is empty once the database
        // owns the player.
        PLAYER *player = created.get();
        database->add_player(std::move(created));
        if (sign_free_agent(player, nullptr, 0, false, false, false, false)) {
            player->newly_acquired = 0;   // made for the team, not acquired from elsewhere
            write_join_lines(this, player);
        }
    }
    // Runs once after all signings, and also when there was nothing to fill.
    ai_roster_moves_link.manage_roster(this, true, 0, 0);
}

// A team with a parent gets a hitting and a pitching coach and perhaps a manager; a team without
// one also gets slots 3, 6 and 12 and perhaps a general manager.
void TEAM::create_default_staff(bool hire_optional)
{
    DATABASE *database = app_state.database;
    if (!database)
        return;
    const LEAGUE *league = database->get_league(league_id);
    const bool affiliate = parent_team_id != 0;
    // Each new coach joins the database; only a hire puts him on the staff.
    auto make = [&](uint8_t kind, bool junior) {
        std::unique_ptr<COACH> created = create_coach(database, kind, league, false, junior, nullptr);
        COACH *coach = created.get();
        if (coach)
            database->add_coach(std::move(created));
        return coach;
    };
    // Accepts the null that make returns when creation fails, leaving the slot alone.
    auto hire = [&](COACH *coach, int slot) {
        if (!coach)
            return;
        int32_t salary = 0;
        uint8_t years = 0;
        coach->calc_contract_demand(team_id, false, &salary, &years);
        ai_roster_moves_link.hire_staff_member(this, coach, slot, salary, years);
    };
    // Created even if the draw below leaves him unhired; he then stays in the database without a
    // place on this staff.
    COACH *manager_coach = make(COACH_MANAGER, affiliate);
    if (!affiliate)
        hire(manager_coach, 2);
    else if (hire_optional && get_random_number(4) != 1)
        hire(manager_coach, 2);
    if (!affiliate) {
        hire(make(COACH_MANAGER, false), 3);
        COACH *general = make(COACH_GENERAL_MANAGER, false);
        // The general manager is optional here, while for an affiliate it is the manager in slot
        // 2. With hire_optional false no number is drawn.
        if (hire_optional && get_random_number(4) != 1)
            hire(general, 1);
        hire(make(COACH_TEAM_TRAINER, false), 12);
        hire(make(COACH_SCOUT, false), 6);
    }
    hire(make(COACH_HITTING_COACH, affiliate), 5);
    hire(make(COACH_PITCHING_COACH, affiliate), 4);
}
