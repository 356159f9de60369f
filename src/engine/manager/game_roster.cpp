// game_roster.cpp - ghost players for a minor-league game roster, and the
// legality check of a side's roster before the game.
#include "engine/manager/game_roster.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/game.h"
#include "engine/links/roster.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/links/ai.h"
#include "model/people/player.h"
#include "model/people/player_creation.h"
#include "model/ratings/creation_state.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/sim_interrupt.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

constexpr int DEFAULT_ROSTER_LIMIT = 25;
// This is a number no real roster reaches, so the size tests in check_roster_as_made never find a
// spring or exhibition roster too large; the minimum of nine still applies.
constexpr int UNLIMITED_ROSTER = 10000;
constexpr int ROSTER_DECISIONS = 3;    // the kind of decision the reserve roster asks for
constexpr int AFFILIATE_DECISIONS = 2;

// The entries of this table are function pointers that may be unset, so the wrappers below test
// each one before calling it.
const ENGINE_ROSTER_LINK &links()
{
    return engine_roster_link();
}

// The engine's own link takes precedence and the general AI link is the fallback. With neither set
// nothing happens, so callers measure the roster again instead of assuming it changed.
void manage(TEAM *team)
{
    if (links().manage_roster)
        links().manage_roster(team);
    else if (ai_roster_moves_link.manage_roster)
        ai_roster_moves_link.manage_roster(team, true, 0, 0);
}

// False covers both an unset link and a link that signed nobody.
bool sign_free_agents(TEAM *team)
{
    return links().sign_free_agents && links().sign_free_agents(team);
}

void acquire_by_need(TEAM *team)
{
    if (links().acquire_players_by_need)
        links().acquire_players_by_need(team);
}

constexpr const char *ACTIVE_ROSTER_MENDED_TEXT =
    "\n\nPlease go to the team transaction screen and move players to or from the active roster, or choose "
    "\"Ask AI to set up complete Team, Lineups etc.\" on its Action menu.";

// Builds the message from the team's name, the reason, the size in parentheses if asked for, and
// the advice if given, then raises the interrupt. It returns false in all cases, so a check can
// end with "return fail(...)".
bool fail(const TEAM *team, const char *reason, int size, bool parenthesised_size, const char *mend = nullptr)
{
    VOND_STRING text(team->get_name(false).c_str());
    text.append(reason);
    if (parenthesised_size) {
        text.append("(");
        text.append_int(size);
        text.append(")");
    }
    if (mend)
        text.append(mend);
    request_sim_interrupt(true, text, SIM_INTERRUPT_NO_PAGE, 0);
    return false;
}

bool has_child_league(const LEAGUE *league)
{
    const WORLD *world = get_loaded_world();
    if (!world)
        return false;
    for (int32_t i = 0; i < world->leagues.count(); ++i)
        if (world->leagues.get(i)->parent_league_id == league->league_id)
            return true;
    return false;
}

// All three conditions must hold: a historical league with the setting on but an empty transaction
// list still counts as free to make moves.
bool uses_real_transactions(const LEAGUE *league)
{
    return league->historical_league && league->use_historical_transactions
           && league->historical_transactions.count() > 0;
}

// Decides whether the check may sign players for the team. The vetoes come first: moves barred for
// the team, a computer-run affiliate whose parent club keeps affiliate decisions to itself, or
// real transactions in this league or its parent league.
bool repair_permitted(const TEAM *team, const LEAGUE *league)
{
    if (team->prevent_any_moves)
        return false;
    const TEAM *parent = team->get_parent_team();
    if (parent && !team->human_team && !parent->computer_handles(AFFILIATE_DECISIONS))
        return false;
    const LEAGUE *parent_league = league->parent_league_id ? get_loaded_league(league->parent_league_id) : nullptr;
    if (uses_real_transactions(league) || (parent_league && uses_real_transactions(parent_league)))
        return false;
    // A human-managed team without a parent club must have left this kind of decision to the
    // computer. Computer teams and affiliates that got past the vetoes above are allowed.
    return !team->human_team || parent || team->computer_handles(0);
}

// Counts those fit to play among the players already gathered in game_players, and the pitchers
// among them through the pointer. It does not gather the roster again, so the list must be
// current.
int count_available(const TEAM *team, int *pitchers)
{
    int players = 0;
    *pitchers = 0;
    for (int32_t i = 0; i < team->game_players.count(); ++i) {
        const PLAYER *player = team->game_players.get_as<PLAYER>(i);
        if (!player->is_available_to_play(false))
            continue;
        ++players;
        if (player->position == POSITION_PITCHER)
            ++*pitchers;
    }
    return players;
}

int roster_limit(const GAME *game, const LEAGUE *league)
{
    const int16_t type = game->scheduled_game->game_type;
    if (type == GT_SPRING || type == GT_EXHIBITION)
        return UNLIMITED_ROSTER;
    // The postseason limit needs the league in its playoffs, its postseason rule on and this game
    // a playoff game. If one of these fails while rosters are expanded, the expanded limit
    // applies.
    const bool playoff_rosters =
        league->league_state == LEAGUE_STATE_PLAYOFFS && league->postseason_roster_rules && type == GT_PLAYOFF;
    if (league->rosters_expanded && !playoff_rosters)
        return league->rules_expanded_roster_limit;
    return league->rules_active_roster_limit;
}

// Gathers the game roster before counting, so the size reflects moves just made. Use this after a
// signing or a call to manage, not a bare count of game_players.
int roster_size(TEAM *team)
{
    team->get_game_roster();
    return team->game_players.count();
}

// ---- Ghost players

struct ROSTER_NEEDS {
    int starters = 0;
    int relievers = 0;
    int positions[GP_DESIGNATED_HITTER + 1] = {};
    int extra_infielders = 0;
    int extra_outfielders = 0;
};

ROSTER_NEEDS needs_of(const GHOST_ROSTER_TARGETS &targets)
{
    ROSTER_NEEDS needs;
    needs.starters = targets.starters;
    needs.relievers = targets.relievers;
    needs.positions[GP_CATCHER] = targets.catchers;
    for (int position = GP_FIRST_BASE; position <= GP_RIGHT_FIELD; ++position)
        needs.positions[position] = targets.each_field_position;
    needs.positions[GP_DESIGNATED_HITTER] = targets.designated_hitters;
    needs.extra_infielders = targets.extra_infielders;
    needs.extra_outfielders = targets.extra_outfielders;
    return needs;
}

// Takes one player off at most one need, so nobody is counted twice. A player who matches no open
// need leaves the numbers as they are.
void count_player(ROSTER_NEEDS *needs, const PLAYER *player, int32_t league_id)
{
    if (player->position == POSITION_PITCHER) {
        // A pitcher graded 3 or better takes a rotation place while one is open; after that he
        // counts as a reliever, as do those graded lower.
        if (needs->starters > 0 && player->get_starting_pitcher_grade(league_id, false) >= 3)
            --needs->starters;
        else if (needs->relievers > 0)
            --needs->relievers;
        return;
    }
    const int position = player->position;
    // His own position comes first, then the outfield or infield reserves, and the designated
    // hitter last. With one shortstop wanted, a second one goes to the extra infielders, while a
    // surplus catcher can only fill the designated hitter's need.
    if (position >= GP_CATCHER && position <= GP_RIGHT_FIELD && needs->positions[position] > 0)
        --needs->positions[position];
    else if (position >= GP_LEFT_FIELD && position <= GP_RIGHT_FIELD && needs->extra_outfielders > 0)
        --needs->extra_outfielders;
    else if (position >= GP_FIRST_BASE && position <= GP_SHORTSTOP && needs->extra_infielders > 0)
        --needs->extra_infielders;
    else if (needs->positions[GP_DESIGNATED_HITTER] > 0)
        --needs->positions[GP_DESIGNATED_HITTER];
}

// The request is either a pitching role or a field position, passed in the same argument, so the
// two sets of numbers must stay distinct. If no player can be made the roster simply stays one
// short.
void add_ghost(TEAM *team, int request)
{
    DATABASE *database = get_loaded_database();
    if (!database)
        return;
    std::unique_ptr<PLAYER> made = create_player(static_cast<uint8_t>(request), database, CREATED_PROSPECT,
                                                 get_loaded_league(team->league_id), nullptr, false, true, false,
                                                 false);
    if (!made)
        return;
    // The plain pointer is taken before the move below: the database then owns the player, and the
    // made pointer is empty.
    PLAYER *player = made.get();
    player->temporary_player = 1;
    database->add_player(std::move(made));
    team->game_players.add(player);
    team->sign_free_agent(player, nullptr, 0, true, true, true, true);
}

// The cap keeps the result within a byte: 100 raised by 8 percent gives 108, but 250 would give
// 270 and is held at 255 instead of wrapping round.
uint8_t raised(uint8_t value, double percent)
{
    return static_cast<uint8_t>(std::min(255, round_to_int(value * (1.0 + percent / 100.0))));
}

void strengthen_ghost_pitchers(TEAM *team)
{
    for (int32_t i = 0; i < team->game_players.count(); ++i) {
        PLAYER *player = team->game_players.get_as<PLAYER>(i);
        if (!player->temporary_player || player->position != POSITION_PITCHER)
            continue;
        PITCHING_RATING_SET &current = player->true_pitching_ratings.overall;
        // The talent is copied before the raise, so it keeps the unraised ratings. Ghost relievers
        // get this copy too, though their ratings are not raised.
        player->true_pitching_ratings.talent = current;
        const double percent = player->role == ROLE_STARTER ? 8.0 : player->role == ROLE_CLOSER ? 5.0 : 0.0;
        if (percent == 0.0)
            continue;
        current.stuff = raised(current.stuff, percent);
        current.movement = raised(current.movement, percent);
    }
}

std::vector<PLAYER *> sorted_pitchers(const TEAM *team)
{
    std::vector<PLAYER *> pitchers;
    for (int32_t i = 0; i < team->game_players.count(); ++i) {
        PLAYER *player = team->game_players.get_as<PLAYER>(i);
        if (player->position == POSITION_PITCHER)
            pitchers.push_back(player);
    }
    // Best pitching value first; the stable sort leaves equal pitchers in roster order, so the
    // choice among them does not vary.
    std::stable_sort(pitchers.begin(), pitchers.end(), [](const PLAYER *a, const PLAYER *b) {
        return a->values.pitching_value > b->values.pitching_value;
    });
    return pitchers;
}

// The list is sorted best first, so the first man who passes is the best one left. Null when
// nobody qualifies, and the caller then leaves its slot at zero.
PLAYER *first_without_role(const TEAM *team, const std::vector<PLAYER *> &pitchers, int32_t league_id,
                           bool starters_only, bool spot_starters_too)
{
    for (PLAYER *player : pitchers) {
        const int role = team->get_pitching_staff_role(player->player_id);
        if (role != 0 && !(spot_starters_too && role == 2))
            continue;
        // The same line as in count_player: grades of 3 and up count as starters.
        if (starters_only && player->get_starting_pitcher_grade(league_id, false) <= 2)
            continue;
        return player;
    }
    return nullptr;
}

void fill_staff(TEAM *team)
{
    PITCHING_STAFF &staff = team->pitching_staff;
    if (staff.rotation_size == 0 || staff.rotation_size > 6)
        staff.rotation_size = 5;
    const std::vector<PLAYER *> pitchers = sorted_pitchers(team);
    // Only slots holding zero are filled, so pitchers already assigned keep their jobs. The ids go
    // straight into the team's own staff, where the role lookup for the next slot can see them.
    auto fill = [&](int32_t *slots, int count, bool starters_only, bool spot_starters_too) {
        for (int i = 0; i < count; ++i)
            if (slots[i] == 0)
                if (PLAYER *player = first_without_role(team, pitchers, team->league_id, starters_only,
                                                        spot_starters_too))
                    slots[i] = player->player_id;
    };
    // The order ranks the jobs: the rotation picks first among qualified starters, then the
    // closer, setup, middle and mop-up slots take the best of those remaining. The starting
    // pitcher is picked last because it needs the rotation filled.
    fill(staff.rotation, staff.rotation_size, true, false);
    fill(staff.closers, 1, false, false);
    fill(staff.setup_relievers, 2, false, false);
    fill(staff.middle_relievers, 4, false, false);
    fill(staff.mopup_relievers, 2, false, true);
    team->pick_starting_pitcher(-1);
}

bool in_lineup(const LINEUP_SPOT *lineup, int32_t player_id)
{
    for (int slot = 0; slot < LINEUP_SPOTS; ++slot)
        if (lineup[slot].player_id == player_id)
            return true;
    return false;
}

// Fills the gaps in each kind of lineup and in its depth chart, leaving men already placed where
// they are. In an empty lineup the order of positions below also becomes the batting order, since
// each man takes the first free slot.
void fill_lineups(TEAM *team)
{
    // The designated hitter must stay last: any hitter qualifies for it, so placed earlier it
    // could take the only man who plays some position in the field.
    static constexpr int ORDER[] = {GP_SHORTSTOP,  GP_CENTER_FIELD, GP_CATCHER,     GP_SECOND_BASE,      GP_THIRD_BASE,
                                    GP_LEFT_FIELD, GP_RIGHT_FIELD,  GP_FIRST_BASE, GP_DESIGNATED_HITTER};
    for (int kind = 0; kind < LINEUP_KINDS; ++kind) {
        std::vector<PLAYER *> hitters;
        for (int32_t i = 0; i < team->game_players.count(); ++i) {
            PLAYER *player = team->game_players.get_as<PLAYER>(i);
            if (player->position != POSITION_PITCHER)
                hitters.push_back(player);
        }
        // Odd kinds are ranked by value against left-handers, even kinds by value against
        // right-handers. Kinds 0 and 1 are played without a designated hitter, so only eight of
        // the nine positions are filled for them.
        const bool versus_left = kind % 2 == 1;
        std::stable_sort(hitters.begin(), hitters.end(), [versus_left](const PLAYER *a, const PLAYER *b) {
            return versus_left ? a->values.overall_value_vsl > b->values.overall_value_vsl
                               : a->values.overall_value_vsr > b->values.overall_value_vsr;
        });
        LINEUP_SPOT *lineup = team->lineups[kind];
        for (int position : ORDER) {
            if (position == GP_DESIGNATED_HITTER && kind < 2)
                continue;
            auto plays = [position](const PLAYER *player) {
                return position == GP_DESIGNATED_HITTER
                       || (player->position == position && player->get_defensive_rating(false, true, position) > 0);
            };
            DEPTH_CHART_ENTRY &entry = team->depth_chart[kind][position];
            bool held = false;
            for (int slot = 0; slot < LINEUP_SPOTS; ++slot)
                held = held || lineup[slot].position == position;
            // Takes the best hitter not yet in this lineup who can play the position, then stops.
            // If the position is already held, no slot is written and only an empty depth-chart
            // starter is set.
            for (PLAYER *player : hitters) {
                if (in_lineup(lineup, player->player_id) || !plays(player))
                    continue;
                if (entry.starter == 0)
                    entry.starter = player->player_id;
                if (!held)
                    for (int slot = 0; slot < LINEUP_SPOTS; ++slot)
                        if (lineup[slot].player_id == 0) {
                            lineup[slot] = {player->player_id, static_cast<uint8_t>(position)};
                            entry.starter = player->player_id;
                            break;
                        }
                break;
            }
        }
    }
}

}   // namespace

// Splits a roster limit into wanted players. With a limit of 25, five starters, setting_a at 1 and
// a designated hitter, g is 0, which gives 11 - 5 = 6 relievers, 3 / 2 + 1 = 2 extra infielders
// and 3 / 2 + 1 = 2 extra outfielders.
GHOST_ROSTER_TARGETS ghost_roster_targets(int roster_limit, int rotation_size, int setting_a, int setting_b,
                                          bool designated_hitter)
{
    GHOST_ROSTER_TARGETS targets;
    const int r = roster_limit > 0 ? roster_limit : DEFAULT_ROSTER_LIMIT;
    int g = 0;
    // The higher g is, the more places move from the bullpen to the bench. With setting_a 0 and
    // setting_b 1, g starts at 1 + 2 = 3; with setting_a at 1 or more, setting_b is ignored.
    if (setting_a < 1)
        g = 1 - setting_a + (setting_b >= 0 ? setting_b + 1 : 0);
    g += (r < 24 ? 1 : 0) + (r < 17 ? 1 : 0) + (rotation_size == 1 ? 1 : 0);
    targets.designated_hitters = designated_hitter ? 1 : 0;
    targets.starters = rotation_size;
    targets.relievers = (designated_hitter ? 11 : 12) - rotation_size - g;
    if (g + r > 22) {
        targets.extra_infielders = (g + r - 22) / 2 + ((g + r) % 2 != 0 ? 1 : 0);
        targets.extra_outfielders = (g + r - 22) / 2 + 1;
    } else {
        // A small roster saves on relievers and keeps the default reserves. For a limit of 20,
        // five starters, a designated hitter and setting_a 1, g is 1, so 11 - 5 - 1 = 5 becomes 3.
        // A result below zero asks for no ghosts, as the loops then do not run.
        targets.relievers += r - 22;
    }
    return targets;
}

// Tops up the roster with ghosts, then assigns jobs. The order matters: real players are taken off
// the needs before ghosts are made, and the staff and lineups come last because they choose from
// game_players, ghosts included.
void set_up_game_roster(TEAM *team)
{
    LEAGUE *league = get_loaded_league(team->league_id);
    if (!league)
        return;
    team->get_game_roster();
    const GHOST_ROSTER_TARGETS targets =
        ghost_roster_targets(league->rules_active_roster_limit, league->strategy.strategy_rotation_size,
                             league->strategy.strategy_tendency_a, league->strategy.strategy_tendency_b,
                             team->uses_dh());
    ROSTER_NEEDS needs = needs_of(targets);
    for (int32_t i = 0; i < team->game_players.count(); ++i)
        count_player(&needs, team->game_players.get_as<PLAYER>(i), league->league_id);
    for (int i = 0; i < needs.starters; ++i)
        add_ghost(team, ROLE_STARTER);
    for (int i = 0; i < needs.relievers; ++i)
        add_ghost(team, ROLE_RELIEVER);
    for (int position = GP_CATCHER; position <= GP_RIGHT_FIELD; ++position)
        for (int i = 0; i < needs.positions[position]; ++i)
            add_ghost(team, position);
    for (int i = 0; i < needs.extra_infielders; ++i)
        add_ghost(team, get_random_number(4) + 2);
    for (int i = 0; i < needs.extra_outfielders; ++i)
        add_ghost(team, get_random_number(3) + 6);
    for (int i = 0; i < needs.positions[GP_DESIGNATED_HITTER]; ++i)
        add_ghost(team, get_random_number(8) + 1);
    strengthen_ghost_pitchers(team);
    fill_staff(team);
    fill_lineups(team);
}

namespace {

// Tries repairs from mild to drastic and measures the roster again after them. True means the game
// can go on; a missing team or league also passes, as there is nothing to check.
bool check_roster_as_made(GAME *game, int side)
{
    TEAM *team = game->teams[side];
    LEAGUE *league = team ? get_loaded_league(team->league_id) : nullptr;
    if (!game->league || !team || !league)
        return true;
    if (game->scheduled_game->game_type == GT_ALLSTAR) {
        if (roster_size(team) > 0)
            return true;
        // Still returns false after asking for the selection, so the side passes only on a later
        // check that finds players.
        if (links().select_allstar_teams)
            links().select_allstar_teams(game->league);
        return false;
    }
    if (league->parent_league_id != 0) {
        const LEAGUE *parent = get_loaded_league(league->parent_league_id);
        if (parent && parent->allow_ghost_players)
            return true;
    }
    const bool permitted = repair_permitted(team, league);
    // The reserve limit is enforced only in a league with neither a parent nor a child league, and
    // only when it is above zero.
    if (league->parent_league_id == 0 && !has_child_league(league) && league->rules_reserve_roster_limit > 0) {
        if (team->count_reserve_roster() > league->rules_reserve_roster_limit && team->computer_handles(ROSTER_DECISIONS)) {
            acquire_by_need(team);
            manage(team);
        }
        const int reserve = team->count_reserve_roster();
        if (reserve > league->rules_reserve_roster_limit)
            return fail(team, " has an illegal number of players on the reserve roster! ", reserve, true);
        // The repair above may have moved players, so the roster is gathered again before the
        // available men are counted.
        team->get_game_roster();
    }
    const int limit = roster_limit(game, league);
    TEAM *parent = team->get_parent_team();
    TEAM *organisation = parent ? parent : team;

    int pitchers = 0;
    const int ready = count_available(team, &pitchers);
    // Fewer than nine fit men or fewer than three fit pitchers prompts signings even if the
    // roster's size is legal. It is skipped where a human manages the team or its parent club.
    if ((ready < 9 || pitchers < 3) && !team->human_team && !(parent && parent->human_team)) {
        if (links().get_free_agents)
            links().get_free_agents(league);
        if (permitted && sign_free_agents(team))
            manage(team);
        team->get_game_roster();
    }
    int size = roster_size(team);
    // The upper limit is tested only when it is 20 or more; a lower limit leaves just the minimum
    // of nine. With a limit of 25 and 27 players, the parent club, if there is one, rearranges
    // first, and a second time if that leaves fewer than nine.
    if (limit > 19 && size > limit) {
        manage(organisation);
        size = roster_size(team);
        if (size < 9) {
            manage(organisation);
            size = roster_size(team);
        }
    }
    if (size < 9 || (limit > 19 && size > limit)) {
        if (permitted && size < 9)
            sign_free_agents(team);
        manage(team);
        size = roster_size(team);
    }
    // The manager's own roster: the box says where he mends it.
    if (size < 9 || (limit > 19 && size > limit))
        return fail(team, " has an illegal number of players on the active roster! ", size, true,
                    team->human_team || (parent && parent->human_team) ? ACTIVE_ROSTER_MENDED_TEXT : nullptr);

    bool has_pitcher = false;
    for (int32_t i = 0; i < team->game_players.count(); ++i)
        has_pitcher = has_pitcher || team->game_players.get_as<PLAYER>(i)->position == POSITION_PITCHER;
    if (!has_pitcher && permitted) {
        // The parent club finds the pitcher if the computer runs it and its moves are not barred;
        // otherwise the team looks for itself.
        acquire_by_need(parent && !parent->human_team && !parent->prevent_any_moves ? parent : team);
        sign_free_agents(team);
        manage(team);
        size = roster_size(team);
    }
    // The last test goes by pitching stamina, not by listed position, so a position player with
    // some stamina is enough to pass.
    for (int32_t i = 0; i < team->game_players.count(); ++i)
        if (team->game_players.get_as<PLAYER>(i)->true_pitching_ratings.misc.stamina > 0)
            return true;
    return fail(team, " has no pitchers on the active roster!", size, true);
}

}   // namespace

bool check_game_roster(GAME *game, int side)
{
    // The players the check signs or calls up were not on the roster the
    // game was made with: they are set up for it as those were, or they
    // would play with the rest, pitch limit and defence of their last game.
    thread_local std::vector<PLAYER *> made_with;
    // The vector is kept between calls on the same thread, so it must be emptied first. It has to
    // be filled before the check runs, because the check changes game_players.
    made_with.clear();
    if (const TEAM *team = game->teams[side])
        for (int32_t i = 0; i < team->game_players.count(); ++i)
            made_with.push_back(team->game_players.get_as<PLAYER>(i));
    const bool passes = check_roster_as_made(game, side);
    // This runs whether or not the check passed, since a failed check may also have added players.
    set_up_added_game_players(game, side, made_with);
    return passes;
}
