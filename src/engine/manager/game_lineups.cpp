// game_lineups.cpp - starting pitchers and game lineups before the first
// pitch, and the starters registered in the game.
#include "engine/manager/game_lineups.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/game.h"
#include "engine/manager.h"
#include "model/leagues/league.h"
#include "model/leagues/league_log_records.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/people/player_creation.h"
#include "model/ratings/creation_state.h"
#include "model/ratings/fatigue.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/prefetch.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

// Picks each side's starting pitcher, builds its batting order for one game, repairs that order
// and registers the starters in the game. The working state is the team's batting_order and
// position_player, with position_player[1] as the starting pitcher, and the game's
// pitcher_batting_slot and dh_in_use. Starters come first: set_starting_pitcher plans one and
// choose_starting_pitcher confirms or replaces him, because the lineup code reads both sides'
// starters. build_game_lineup then lays out the order, and check_manager_lineup or
// complete_computer_lineup replaces players who cannot start and applies the depth chart. The
// register functions come last, since they write the appearances and the pitch limit from the
// finished order.
constexpr size_t LINEUP_AT_BAT_ROOM = 24;   // a batter's appearances in a long game
constexpr int UTILITY_1 = 0;                // depth-chart backup slots
constexpr int UTILITY_2 = 1;
// The position search tries this backup after the two utility men; the scheduled depth-chart
// starts do not use him.
constexpr int DEFENSIVE_SUB = 2;
constexpr int STARTS_NEVER = 0;
// A backup's starts setting: 0 keeps him out, 1 lets him in for a tired regular, and n of 2 or
// more also gives him about one start in n games.
constexpr int STARTS_IF_TIRED = 1;

// An id of 0 or below marks an empty slot or an unassigned role and gives null, as does a missing
// database, so callers test the result before using it.
PLAYER *player_by_id(int32_t id)
{
    DATABASE *database = get_loaded_database();
    return database && id > 0 ? database->get_player(id) : nullptr;
}

double rest_percent(const PLAYER *player)
{
    FATIGUE_STATE state;
    return player->get_fatigue_state(&state, false)->rested_percent;
}

bool is_tired(const PLAYER *player)
{
    FATIGUE_STATE state;
    return player->get_fatigue_state(&state, false)->tired != 0;
}

// A day-to-day injury does not count as out; such a player can stay in the order.
bool is_out_injured(const PLAYER *player)
{
    return player->injury_is_injured && !player->injury_dtd_injury;
}

bool is_pitcher(const PLAYER *player)
{
    return player->position == POSITION_PITCHER;
}

bool in_spring(const GAME *game)
{
    return game->scheduled_game->game_type == GT_SPRING;
}

bool in_playoffs(const GAME *game)
{
    return game->scheduled_game->game_type == GT_PLAYOFF;
}

// Serving no suspension this game (suspensions are not served in spring).
bool may_play(const GAME *game, const PLAYER *player)
{
    return !player->is_suspended || in_spring(game);
}

// Asks for rest as well as health; available() below is the same question with tiredness left
// aside, used when the stricter search finds nobody.
bool fit(const PLAYER *player)
{
    return player->is_available_to_play(true);
}

bool available(const PLAYER *player)
{
    return player->is_available_to_play(false);
}

// Walked from its end: the roster lists its pitchers first, and the
// players asked about are nearly always the lineup's position players.
bool on_game_roster(const TEAM *team, const PLAYER *player)
{
    for (int32_t i = team->game_players.count() - 1; i >= 0; --i)
        if (team->game_players.get_as<PLAYER>(i) == player)
            return true;
    return false;
}

// Turns the weekday into a zero-based index for the seven-day tables. Without a world or a set
// date it gives 0, so the tables are still read inside their range.
int today_index()
{
    const WORLD *world = get_loaded_world();
    if (!world || !world->current_date.is_set())
        return 0;
    return world->current_date.get_day_of_week() - 1;
}

// Compares ids, so a slot whose player_id was set to 0 no longer counts its former player as being
// in the order.
bool in_batting_order(const TEAM *team, const PLAYER *player)
{
    for (const LINEUP_SPOT &spot : team->batting_order)
        if (spot.player_id == player->player_id)
            return true;
    return false;
}

// The designated hitter needs no glove, so he rates a flat 1. That passes the test for more than 0
// in find_position_player but not the test for more than 10 in fill_unfilled_positions.
int defensive_rating(const PLAYER *player, int position)
{
    if (position == GP_DESIGNATED_HITTER)
        return 1;
    return player->get_defensive_rating(false, true, position);
}

// A player made for a position the roster cannot fill; he joins the team.
PLAYER *make_emergency_player(GAME *game, TEAM *team, int position)
{
    DATABASE *database = get_loaded_database();
    if (!database)
        return nullptr;
    std::unique_ptr<PLAYER> made =
        create_player(static_cast<uint8_t>(position), database, CREATED_PROSPECT, game->league, nullptr, false, true,
                      false, false);
    if (!made)
        return nullptr;
    // The plain pointer is taken before the move, because made is empty once the database has
    // taken ownership.
    PLAYER *player = made.get();
    database->add_player(std::move(made));
    team->sign_free_agent(player, nullptr, 0, true, true, true, true);
    // Added to the game roster as well, since on_game_roster and the searches walk game_players.
    team->game_players.add(player);
    return player;
}

// Returns the first match in the given order, so the caller's sort decides who is preferred.
PLAYER *first_of(const std::vector<PLAYER *> &players, bool (*test)(const PLAYER *))
{
    for (PLAYER *player : players)
        if (test(player))
            return player;
    return nullptr;
}

// skip_top_two: a clinched team rests its two best starters, so the search
// passes over their rotation slots.
PLAYER *find_starting_pitcher(GAME *game, int side, PLAYER *set_aside, bool skip_top_two)
{
    TEAM *team = game->teams[side];
    const PITCHING_STAFF &staff = team->pitching_staff;
    const bool day_plan = team->use_7_day_lineups && team->daily_starting_pitchers[today_index()] > 0;
    // Null is tested first because rotation and spot slots may be unassigned. More than 80 percent
    // rest is required, so exactly 80 is refused.
    auto rested_available = [set_aside](const PLAYER *player) {
        return player && player != set_aside && rest_percent(player) > 80 && available(player);
    };
    // With rotation_mode 1, or when today has a starter named in the seven-day plan, the rotation
    // is passed over and the search begins with the spot starters.
    if (staff.rotation_mode != 1 && !day_plan)
        for (int slot = skip_top_two ? 2 : 0; slot < 6; ++slot)
            if (PLAYER *player = player_by_id(staff.rotation[slot]); rested_available(player))
                return player;
    for (const SPOT_STARTER &spot : staff.spot_starters)
        if (PLAYER *player = player_by_id(spot.player_id); rested_available(player))
            return player;

    std::vector<PLAYER *> relievers;
    std::vector<PLAYER *> pitchers;
    for (int32_t i = 0; i < team->game_players.count(); ++i) {
        PLAYER *player = team->game_players.get_as<PLAYER>(i);
        if (!is_pitcher(player))
            continue;
        // Listed before the set_aside test below, so the planned starter is kept out of the long
        // relievers but can still come back from the later, looser stages.
        pitchers.push_back(player);
        const int role = team->get_pitching_staff_role(player->player_id);
        if (player == set_aside)
            continue;
        // A long reliever must have stamina above 50 and more than 90 percent rest, a stricter
        // rest test than the rotation's 80.
        if ((role == 3 || role == 4) && player->true_pitching_ratings.misc.stamina > 50 && rest_percent(player) > 90)
            relievers.push_back(player);
    }
    // Weighs quality and endurance together: value 100 with stamina 60 gives 6000 and goes ahead
    // of value 70 with stamina 80, which gives 5600.
    auto long_key = [](const PLAYER *player) {
        return static_cast<int32_t>(player->values.pitching_value) * player->true_pitching_ratings.misc.stamina;
    };
    std::stable_sort(relievers.begin(), relievers.end(),
                     [&](const PLAYER *a, const PLAYER *b) { return long_key(a) > long_key(b); });
    if (PLAYER *player = first_of(relievers, fit))
        return player;
    // From here stamina alone ranks the pitchers. The sort is stable, so equal stamina keeps the
    // roster's order and the choice is repeatable.
    std::stable_sort(pitchers.begin(), pitchers.end(), [](const PLAYER *a, const PLAYER *b) {
        return a->true_pitching_ratings.misc.stamina > b->true_pitching_ratings.misc.stamina;
    });
    for (PLAYER *player : pitchers) {
        const int role = team->get_pitching_staff_role(player->player_id);
        // Staff roles 2 to 5 are tried first; the next pass takes a fit pitcher of whatever role.
        if (role >= 2 && role <= 5 && fit(player))
            return player;
    }
    if (PLAYER *player = first_of(pitchers, fit))
        return player;
    // Tiredness is now overlooked, and after this even a pitcher who is not available is taken
    // rather than leaving the game without a starter.
    if (PLAYER *player = first_of(pitchers, available))
        return player;
    if (!pitchers.empty())
        return pitchers.front();
    // Reached when the roster lists no pitcher at all: the planned man is used after all, or
    // failing him the first player on the roster.
    if (set_aside)
        return set_aside;
    return team->game_players.count() > 0 ? team->game_players.get_as<PLAYER>(0) : nullptr;
}

// Tries the depth chart's three backups for the position, then the rest of the roster under ever
// looser rules, and finally creates a player. Players already in the batting order are passed
// over, so nobody is placed twice.
PLAYER *find_position_player(GAME *game, int side, int position)
{
    TEAM *team = game->teams[side];
    const DEPTH_CHART_ENTRY &entry = team->depth_chart[depth_chart_kind(game, side)][position];
    for (int slot : {UTILITY_1, UTILITY_2, DEFENSIVE_SUB}) {
        PLAYER *player = player_by_id(entry.backups[slot].player_id);
        if (player && on_game_roster(team, player) && !in_batting_order(team, player) && !is_pitcher(player)
            && fit(player) && may_play(game, player))
            return player;
    }
    // Pitchers stay in the pool here; the rules decide whether they may be used.
    std::vector<PLAYER *> pool;
    for (int32_t i = 0; i < team->game_players.count(); ++i) {
        PLAYER *player = team->game_players.get_as<PLAYER>(i);
        if (!in_batting_order(team, player))
            pool.push_back(player);
    }
    // The unary plus turns each lambda into a plain function pointer. Without it every lambda has
    // a type of its own and the list could not be deduced. The order is the policy: the first
    // rules want a rating above 0 at the position, the next drop the rating, the fifth admits
    // pitchers, and the last looks at drug suspensions alone.
    const auto rules = {
        +[](const GAME *g, const PLAYER *p, int at) {
            return !is_pitcher(p) && fit(p) && may_play(g, p) && defensive_rating(p, at) > 0;
        },
        +[](const GAME *, const PLAYER *p, int at) {
            return !is_pitcher(p) && available(p) && defensive_rating(p, at) > 0;
        },
        +[](const GAME *g, const PLAYER *p, int) { return !is_pitcher(p) && fit(p) && may_play(g, p); },
        +[](const GAME *, const PLAYER *p, int) { return !is_pitcher(p) && available(p); },
        +[](const GAME *, const PLAYER *p, int) { return available(p); },
        +[](const GAME *, const PLAYER *p, int) { return p->drug_suspensions == 0 || !p->is_suspended; },
    };
    // A rule is tried on the whole pool before the next one, so a rested bench man who can play
    // the position beats a better player who cannot.
    for (auto rule : rules) {
        PLAYER *best = nullptr;
        // The comparison is strict, so between equal overall values the one listed first on the
        // roster is kept.
        for (PLAYER *player : pool)
            if (rule(game, player, position) && (!best || player->values.overall_value > best->values.overall_value))
                best = player;
        if (best)
            return best;
    }
    return make_emergency_player(game, team, position);
}

// The team's dates of this season's games, marked when a depth-chart start
// first asks for them.
void mark_team_game_days(GAME *game, int side)
{
    // Leaves a request and does no work; mark_wanted_team_game_days walks the results if a
    // depth-chart start really needs them.
    game->team_game_days_wanted[side] = 1;
}

void mark_wanted_team_game_days(GAME *game, int side)
{
    // Runs once a side: the marked flag is set before the walk, and later calls return here with
    // the table already built.
    if (!game->team_game_days_wanted[side] || game->team_game_days_marked[side])
        return;
    game->team_game_days_marked[side] = 1;
    const TEAM *team = game->teams[side];
    game->team_game_count[side] = 0;
    // Each result is a record of its own, one made a day: asked for some
    // ahead, the walk does not wait on each in turn.
    constexpr int32_t RESULTS_AHEAD = 8;
    for (int32_t i = 0; i < RESULTS_AHEAD; ++i)
        prefetch_line(team->game_results.get(i));
    for (int32_t i = 0; i < team->game_results.count(); ++i) {
        prefetch_line(team->game_results.get(i + RESULTS_AHEAD));
        const GAME_RESULT *result = team->game_results.get(i);
        // A date outside the table is left out of both the marks and the count. The mark is a
        // plain 1 for the day, while the count rises for each result, so two games on one date
        // give one mark and a count of two.
        if (result->day < GAME_TEAM_DAYS && result->month < GAME_TEAM_DAY_MARKS) {
            game->team_game_days[side][result->day][result->month] = 1;
            ++game->team_game_count[side];
        }
    }
}

// The utility player who takes a slot bats seventh: from the top two he
// swaps with the seventh hitter, from the middle the hitters behind move up.
void move_newcomer(GAME *game, int side, int slot)
{
    constexpr int SEVENTH = 6;
    TEAM *team = game->teams[side];
    // Applies when the pitcher bats anywhere from this slot to the seventh. With no pitcher in the
    // order the slot is -1 and the test fails.
    if (game->pitcher_batting_slot[side] >= slot && game->pitcher_batting_slot[side] <= SEVENTH)
        return;   // the pitcher keeps his place in the order
    if (slot <= 1) {
        std::swap(team->batting_order[slot].player_id, team->batting_order[SEVENTH].player_id);
        std::swap(team->batting_order[slot].position, team->batting_order[SEVENTH].position);
    } else if (slot <= 5) {
        // The newcomer is copied out first because the shift overwrites his slot. From slot 4, the
        // hitters in 5 and 6 move to 4 and 5 and he goes to 6. Slots 6 to 8 are left as they are.
        const LINEUP_SPOT newcomer = team->batting_order[slot];
        for (int i = slot; i < SEVENTH; ++i)
            team->batting_order[i] = team->batting_order[i + 1];
        team->batting_order[SEVENTH] = newcomer;
    }
}

// A lineup taken from the seven-day plan stands as the team set it, unless the team allows
// depth-chart substitutions on top of it.
bool depth_starts_allowed(const GAME *game, int side)
{
    const TEAM *team = game->teams[side];
    return !game->day_lineup_used[side] || team->allow_depth_chart_subs;
}

// Whether a utility man may start today at all: fit, not hurt past a day,
// free of a suspension and on the game roster. A bench player often backs
// up several positions, and none of this moves while the depth chart's
// starts are applied (only the order does), so each one is asked once a
// pass; a pass with more of them than the room asks the rest afresh.
class UTILITY_READINESS {
public:
    UTILITY_READINESS(const GAME *game, const TEAM *team) : game(game), team(team) {}

    bool ready(const PLAYER *utility)
    {
        for (int i = 0; i < asked_count; ++i)
            if (asked[i] == utility)
                return answers[i];
        // A day-to-day injury with an effect of 20 or less does not keep him out.
        const bool answer = fit(utility) && utility->dtd_injury_effect <= 20 && may_play(game, utility)
                            && on_game_roster(team, utility);
        // Past the room the answer is still right but is worked out again on the next question.
        if (asked_count < ROOM) {
            asked[asked_count] = utility;
            answers[asked_count++] = answer;
        }
        return answer;
    }

private:
    static constexpr int ROOM = 2 * GAME_LINEUP_SLOTS;   // two utility men a slot

    const GAME *game;
    const TEAM *team;
    const PLAYER *asked[ROOM] = {};
    bool answers[ROOM] = {};
    int asked_count = 0;
};

// The depth chart's utility men take the slots their settings give them.
void apply_depth_chart_starts(GAME *game, int side, bool all_players, bool exhibition_ready)
{
    TEAM *team = game->teams[side];
    const int kind = depth_chart_kind(game, side);
    UTILITY_READINESS readiness(game, team);
    for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        // The pitcher's slot is not open to utility men.
        if (slot == game->pitcher_batting_slot[side])
            continue;
        LINEUP_SPOT &spot = team->batting_order[slot];
        PLAYER *regular = player_by_id(spot.player_id);
        // An empty slot, or a position outside catcher to designated hitter, has no regular to
        // relieve and no depth-chart entry to read.
        if (!regular || spot.position < GP_CATCHER || spot.position > GP_DESIGNATED_HITTER)
            continue;
        // In the playoffs a computer team keeps its regular unless he has no rest left at all;
        // all_players lifts this.
        if (!all_players && in_playoffs(game) && !team->human_team && rest_percent(regular) > 0)
            continue;
        if (!exhibition_ready)
            continue;
        const DEPTH_CHART_ENTRY &entry = team->depth_chart[kind][spot.position];
        // The first utility man is asked before the second, and the break below ends the slot's
        // search once one of them takes it.
        for (int utility_slot : {UTILITY_1, UTILITY_2}) {
            const DEPTH_CHART_BACKUP &backup = entry.backups[utility_slot];
            PLAYER *utility = player_by_id(backup.player_id);
            // The check against the order is made afresh for each slot, because a utility man
            // placed in an earlier slot must not start a second time.
            if (!utility || backup.starts <= STARTS_NEVER || in_batting_order(team, utility)
                || !readiness.ready(utility))
                continue;
            // A setting of 1 is enough when the regular is tired. Otherwise the man must be due by
            // the schedule, which for a setting of 1 holds just in a computer team's spring games.
            const bool tired = is_tired(regular) && backup.starts >= STARTS_IF_TIRED;
            if (tired || depth_player_due_to_start(game, side, utility, spot.position, backup.starts)) {
                // Only the id changes, so he takes over the regular's position; move_newcomer then
                // carries id and position together to the new place in the order.
                spot.player_id = utility->player_id;
                move_newcomer(game, side, slot);
                break;
            }
        }
    }
}

// Uses the lineup planned for today's weekday if it suits the game. Every refusal comes before the
// first write to batting_order, so on false copy_stored_lineup starts from a clean order.
bool apply_day_lineup(GAME *game, int side)
{
    TEAM *team = game->teams[side];
    if (!team->use_7_day_lineups)
        return false;
    const int day = today_index();
    const PLAYER *opposing = game->teams[1 - side] ? game->teams[1 - side]->position_player[1] : nullptr;
    if (team->allow_alternative_lineup) {
        // The plan is marked for one throwing hand, and throws equal to 2 counts as left-handed.
        // The opposing starter must be known by now; without him the plan is refused.
        const bool versus_right = !team->daily_vs_lhp[day];
        if (!opposing || versus_right != (opposing->throws != 2))
            return false;
    }
    const bool dh = game->dh_in_use[side] != 0;
    int empty = 0;
    for (const LINEUP_SPOT &spot : team->daily_lineups[day]) {
        // A plan that names a designated hitter cannot serve a game played without one.
        if (!dh && spot.position == GP_DESIGNATED_HITTER)
            return false;
        empty += spot.player_id <= 0 ? 1 : 0;
    }
    // Up to three empty slots are accepted, for the pitcher and for the later filling; with four
    // the plan is dropped.
    if (empty > 3)
        return false;
    int last_empty = -1;
    for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        team->batting_order[slot] = team->daily_lineups[day][slot];
        if (team->batting_order[slot].player_id <= 0)
            last_empty = slot;
    }
    // Without a designated hitter the pitcher takes the last empty slot. With slots 3 and 8 empty
    // he bats in 8, and 3 is left to be filled by a position player.
    if (!dh && last_empty >= 0) {
        game->pitcher_batting_slot[side] = static_cast<int16_t>(last_empty);
        team->batting_order[last_empty] = {0, GP_PITCHER};
    }
    game->day_lineup_used[side] = 1;
    return true;
}

// Copies the stored lineup for the kind that depth_chart_kind gives. The caller must have set
// pitcher_batting_slot to -1, as a value left from before would be taken for this lineup's
// pitcher.
void copy_stored_lineup(GAME *game, int side)
{
    TEAM *team = game->teams[side];
    const bool dh = game->dh_in_use[side] != 0;
    const int kind = depth_chart_kind(game, side);
    int emptied_dh_slot = -1;
    for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        team->batting_order[slot] = team->lineups[kind][slot];
        if (dh)
            continue;
        // The hitter has no place in this game. His slot is remembered because it becomes the
        // pitcher's when the lineup names no pitcher.
        if (team->batting_order[slot].position == GP_DESIGNATED_HITTER) {
            team->batting_order[slot] = {};
            emptied_dh_slot = slot;
        } else if (team->batting_order[slot].position == GP_PITCHER && game->pitcher_batting_slot[side] < 0) {
            game->pitcher_batting_slot[side] = static_cast<int16_t>(slot);
        }
    }
    if (!dh && game->pitcher_batting_slot[side] < 0 && emptied_dh_slot >= 0)
        game->pitcher_batting_slot[side] = static_cast<int16_t>(emptied_dh_slot);
    // The pitcher's slot holds id 0 for now, whoever the stored lineup named;
    // register_starting_lineups puts in the actual starter.
    if (game->pitcher_batting_slot[side] >= 0)
        team->batting_order[game->pitcher_batting_slot[side]] = {0, GP_PITCHER};
}

// A slot loses a player who must not start, and a designated hitter the
// side does not use.
void clear_unfit_slots(GAME *game, int side, bool injury_test)
{
    TEAM *team = game->teams[side];
    for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        // This slot legitimately has no player yet and would otherwise be wiped as empty, losing
        // its pitcher position.
        if (slot == game->pitcher_batting_slot[side])
            continue;
        LINEUP_SPOT &spot = team->batting_order[slot];
        PLAYER *player = player_by_id(spot.player_id);
        // With injury_test off, an injured player keeps his slot and position here, so that
        // must_sit can later have him replaced at that position.
        const bool gone = !player || !on_game_roster(team, player) || !may_play(game, player)
                          || (injury_test && is_out_injured(player));
        if (gone || spot.position == GP_NONE)
            spot = {};
        if (!game->dh_in_use[side] && spot.position == GP_DESIGNATED_HITTER)
            spot = {};
    }
}

// Fills one open position a round until first_unfilled_position reports 0. Positions are found
// again each round because every placement changes what is missing.
void fill_unfilled_positions(GAME *game, int side)
{
    TEAM *team = game->teams[side];
    // The bound ends the loop even if placements kept opening other positions.
    for (int guard = 0; guard < 2 * GAME_LINEUP_SLOTS; ++guard) {
        const int position = first_unfilled_position(game, side);
        if (position == 0)
            return;
        bool placed = false;
        for (LINEUP_SPOT &spot : team->batting_order) {
            PLAYER *player = player_by_id(spot.player_id);
            if (player && spot.position == GP_NONE) {
                // A player already in the order without a position is preferred to a new man, if
                // he rates above 10 there. The first such player alone is considered each round.
                if (defensive_rating(player, position) > 10) {
                    spot.position = static_cast<uint8_t>(position);
                    placed = true;
                }
                break;
            }
        }
        if (placed)
            continue;
        PLAYER *player = find_player_for_position(game, side, position);
        if (!player)
            return;
        // A truly empty slot is looked for first, with the pitcher's excluded although its id is
        // also 0.
        int target = -1;
        for (int slot = 0; slot < GAME_LINEUP_SLOTS && target < 0; ++slot)
            if (slot != game->pitcher_batting_slot[side] && team->batting_order[slot].player_id <= 0)
                target = slot;
        // With no empty slot left, the designated hitter takes the pitcher's place in the order,
        // and the game's flags are changed along with it so that both agree.
        if (target < 0 && position == GP_DESIGNATED_HITTER && game->pitcher_batting_slot[side] >= 0) {
            target = game->pitcher_batting_slot[side];
            game->dh_in_use[side] = 1;
            game->pitcher_batting_slot[side] = -1;
        }
        // As a last choice a player who holds a slot without a position is displaced.
        for (int slot = 0; slot < GAME_LINEUP_SLOTS && target < 0; ++slot)
            if (slot != game->pitcher_batting_slot[side]
                && (team->batting_order[slot].player_id <= 0 || team->batting_order[slot].position == GP_NONE))
                target = slot;
        if (target < 0)
            return;
        team->batting_order[target] = {player->player_id, static_cast<uint8_t>(position)};
    }
}

// Rest under 10 percent seats a player in other games but not in the playoffs, where he plays on.
bool must_sit(const GAME *game, const PLAYER *player)
{
    if (is_out_injured(player) || player->is_suspended)
        return true;
    if (!in_playoffs(game) && rest_percent(player) < 10)
        return true;
    return player->drug_suspensions > 0 && player->is_suspended && !in_spring(game);
}

// Heat and cold shorten a starter's outing. The tests run from the hottest down, so each needs no
// upper bound: 98 fails the first and takes 0.9, while 40 to 90 leaves the limit alone.
double temperature_factor(int32_t temperature)
{
    if (temperature >= 101)
        return 0.85;
    if (temperature >= 96)
        return 0.9;
    if (temperature >= 91 || temperature < 40)
        return 0.95;
    return 1.0;
}

bool names_team(const VOND_STRING &code, const TEAM *team)
{
    // An empty code is refused before the comparisons, since it would otherwise match a team whose
    // own identifier is empty.
    return team && !code.is_empty()
           && (code == team->historical_id || code == team->abbr || code == team->historical_franchise_id);
}

// The number of this game among the home team's games of its day.
int game_number_of_day(const GAME *game)
{
    const WORLD *world = get_loaded_world();
    const SCHEDULED_GAME *scheduled = game->scheduled_game;
    if (!world)
        return 1;
    PTRARRAY today;
    world->get_scheduled_games_on_date(&today, 0, scheduled->get_date());
    // Counts up from 1 for each game that day with a lower id in which the home team plays, at
    // home or away. With games 501 and 502 for the same team, 502 is number 2.
    int number = 1;
    for (int32_t i = 0; i < today.count(); ++i) {
        const SCHEDULED_GAME *other = today.get_as<SCHEDULED_GAME>(i);
        if (other != scheduled && other->game_id < scheduled->game_id
            && (other->home_team == scheduled->home_team || other->away_team == scheduled->home_team))
            ++number;
    }
    return number;
}

const LEAGUE_HISTORICAL_LINEUP *find_historical_lineup(GAME *game)
{
    if (game->historical_lineup_searched)
        return game->historical_lineup;
    // Set before the search, so that finding nothing is remembered too and the schedule and
    // records are not walked again for the same game.
    game->historical_lineup_searched = 1;
    const LEAGUE *league = game->league;
    if (!league || !league->use_historical_lineups || league->historical_lineups.count() == 0
        || game->statistics_only)
        return nullptr;
    const CALENDAR_DATE date = game->scheduled_game->get_date();
    const int number = game_number_of_day(game);
    for (int32_t i = 0; i < league->historical_lineups.count(); ++i) {
        const LEAGUE_HISTORICAL_LINEUP *record = league->historical_lineups.get(i);
        // Both teams and the date must match. A record with game number 0 fits whichever game of
        // the day is being played; another number fits that game alone.
        if (record->date.same_day(date) && names_team(record->lineup_ref_b, game->teams[0])
            && names_team(record->lineup_ref_c, game->teams[1])
            && (record->game_number == 0 || record->game_number == number)) {
            game->historical_lineup = record;
            break;
        }
    }
    return game->historical_lineup;
}

PLAYER *player_of_reference(const TEAM *team, const VOND_STRING &reference)
{
    // Without this an empty reference would match the first player whose historical_id is empty.
    if (reference.is_empty())
        return nullptr;
    for (int32_t i = 0; i < team->game_players.count(); ++i) {
        PLAYER *player = team->game_players.get_as<PLAYER>(i);
        if (player->historical_id == reference)
            return player;
    }
    return nullptr;
}

const HISTORICAL_LINEUP_SLOT *historical_slots(GAME *game, int side)
{
    const LEAGUE_HISTORICAL_LINEUP *record = find_historical_lineup(game);
    return record ? (side == 0 ? record->first_lineup : record->second_lineup) : nullptr;
}

// False when there is no record or its pitcher is not on the game roster; the ordinary choice is
// then made.
bool apply_historical_starting_pitcher(GAME *game, int side)
{
    const HISTORICAL_LINEUP_SLOT *slots = historical_slots(game, side);
    if (!slots)
        return false;
    TEAM *team = game->teams[side];
    for (int slot = 0; slot < HISTORICAL_LINEUP_SLOTS; ++slot)
        if (slots[slot].position == GP_PITCHER)
            if (PLAYER *pitcher = player_of_reference(team, slots[slot].player_ref)) {
                team->position_player[1] = pitcher;
                return true;
            }
    return false;
}

// Places the recorded players who are on the game roster. Slots without a match stay empty, as
// build_game_lineup left them, and are filled later. When nobody matches, nothing has been written
// and the next source can be tried.
bool apply_historical_lineup(GAME *game, int side)
{
    const HISTORICAL_LINEUP_SLOT *slots = historical_slots(game, side);
    if (!slots)
        return false;
    TEAM *team = game->teams[side];
    bool matched = false;
    for (int slot = 0; slot < HISTORICAL_LINEUP_SLOTS; ++slot) {
        PLAYER *player = player_of_reference(team, slots[slot].player_ref);
        if (!player)
            continue;
        matched = true;
        team->batting_order[slot] = {player->player_id, slots[slot].position};
        // The record overrides the game's own setting: a designated hitter in it turns the rule on
        // for the side, a batting pitcher turns it off.
        if (slots[slot].position == GP_DESIGNATED_HITTER) {
            game->dh_in_use[side] = 1;
        } else if (slots[slot].position == GP_PITCHER) {
            game->pitcher_batting_slot[side] = static_cast<int16_t>(slot);
            game->dh_in_use[side] = 0;
        }
    }
    if (!matched)
        return false;
    // Asked after the loop because the kind depends on whether the designated hitter is in use,
    // which the loop may have changed.
    const int kind = depth_chart_kind(game, side);
    // The order is also stored as the team's lineup of this kind, with the pitcher's slot blank,
    // before the team works on that lineup below.
    for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot)
        team->lineups[kind][slot] =
            team->batting_order[slot].position == GP_PITCHER ? LINEUP_SPOT{} : team->batting_order[slot];
    team->get_game_roster();
    team->compute_best_lineup(kind, true, nullptr, nullptr);
    return true;
}

}   // namespace

// Rounds twice, after the stamina modifier and again after the weather. An allowance of 90 with
// modifier 1.1 gives 99; at 93 degrees that becomes 94.05 and so 94.
int32_t starting_pitch_limit(int32_t allowance, double stamina_modifier, int32_t temperature)
{
    const int32_t limit = round_to_int(allowance * stamina_modifier);
    const double factor = temperature_factor(temperature);
    return factor == 1.0 ? limit : round_to_int(limit * factor);
}

// Plans the starter from the historical record, the seven-day plan or the rotation. It may leave
// position_player[1] null, which choose_starting_pitcher takes as the request for a full search.
void set_starting_pitcher(GAME *game, int side)
{
    TEAM *team = game->teams[side];
    if (!team)
        return;
    if (apply_historical_starting_pitcher(game, side))
        return;
    team->position_player[1] = nullptr;
    const int day = today_index();
    if (team->use_7_day_lineups && team->daily_starting_pitchers[day] > 0) {
        PLAYER *planned = player_by_id(team->daily_starting_pitchers[day]);
        // The team's setting decides whether a tired man still counts as available here.
        if (planned && planned->is_available_to_play(team->sit_tired_starting_pitcher != 0))
            team->position_player[1] = planned;
        // Returns even when the planned man cannot pitch: a day with a named starter does not fall
        // back on the rotation.
        return;
    }
    PITCHING_STAFF &staff = team->pitching_staff;
    const PLAYER *opposing = game->teams[1 - side] ? game->teams[1 - side]->position_player[1] : nullptr;
    // When the seven-day lineup does not apply to the opposing starter's hand, a next_starter
    // outside 1 to 6 is reset to the head of the rotation.
    if (team->allow_alternative_lineup
        && (!opposing || (!team->daily_vs_lhp[day]) != (opposing->throws != 2))
        && (staff.next_starter == 0 || staff.next_starter > 6))
        staff.next_starter = 1;
    if (staff.next_starter >= 1 && staff.next_starter <= 6) {
        // next_starter counts from 1 and the rotation from 0, so 3 means rotation[2].
        PLAYER *rotation = player_by_id(staff.rotation[staff.next_starter - 1]);
        if (rotation && available(rotation))
            team->position_player[1] = rotation;
    }
    // Spot starters get their chance on the rotation's last turn, such as the fifth of five, and
    // not in the playoffs.
    if (staff.rotation_size >= 2 && staff.next_starter == staff.rotation_size && !in_playoffs(game)) {
        for (const SPOT_STARTER &spot : staff.spot_starters) {
            PLAYER *player = player_by_id(spot.player_id);
            // These tests come before the draw, so a man who cannot start uses up no random
            // number; moving them would change every later draw.
            if (!player || player->game_block.in_game || !fit(player) || rest_percent(player) < 100)
                continue;
            // The scaled draw can reach 101 at the top of the random range, so it is capped at
            // 100. With a start_percentage of 25, draws of 1 to 25 give him the start.
            const int draw = std::min(100, 1 + 100 * game_rand() / GAME_RAND_MAX);
            if (draw <= spot.start_percentage) {
                team->position_player[1] = player;
                break;
            }
        }
    }
}

// Keeps the planned starter if he may and should pitch, otherwise searches for another. Run it
// after set_starting_pitcher, whose historical search fills the game->historical_lineup that is
// read here.
void choose_starting_pitcher(GAME *game, int side)
{
    TEAM *team = game->teams[side];
    if (!team)
        return;
    // Remembered before the search so that it can pass over him at first and still return him when
    // the alternatives run out.
    PLAYER *set_aside = team->position_player[1];
    bool resting_top_two = false;
    if (PLAYER *planned = team->position_player[1]) {
        if (game->historical_lineup)
            return;
        const int day = today_index();
        // The day's named starter is kept though tired when the team does not sit tired starters.
        if (team->use_7_day_lineups && team->daily_starting_pitchers[day] == planned->player_id
            && !team->sit_tired_starting_pitcher && available(planned))
            return;
        if (!is_out_injured(planned)) {
            const PITCHING_STAFF &staff = team->pitching_staff;
            const bool top_two = staff.rotation[0] == planned->player_id || staff.rotation[1] == planned->player_id;
            const int32_t games_left =
                (game->league ? game->league->rules_schedule_games_per_team : 0) - team->g;
            const bool regular = game->league && game->league->league_state == LEAGUE_STATE_REGULAR_SEASON;
            // With 162 games, 160 of them played and a rotation of five, 2 is less than 4 and the
            // top two are rested. Without a league, regular is false and this cannot hold.
            resting_top_two = top_two && regular && team->magic_number < 1 && games_left < staff.rotation_size - 1;
            if (!is_tired(planned) && !resting_top_two)
                return;
            // A human manager's choice is not overruled for tiredness or for resting; an injured
            // starter skips this whole block and is replaced.
            if (game->options->human_managed[side])
                return;
        }
    }
    team->position_player[1] = find_starting_pitcher(game, side, set_aside, resting_top_two);
    // The search gives null just when the roster is empty, which is what the message reports.
    if (!team->position_player[1]) {
        VOND_STRING text(team->get_name(false).c_str());
        text.append(": No starting pitcher found! Roster is empty");
        error_msgbox(text.c_str());
    }
}

// The single way to ask for a replacement: pitchers go through the staff search, all others
// through the depth chart and bench.
PLAYER *find_player_for_position(GAME *game, int side, int position)
{
    if (!game->teams[side])
        return nullptr;
    if (position == GP_PITCHER)
        return find_starting_pitcher(game, side, nullptr, false);
    return find_position_player(game, side, position);
}

// Returns 0 both when every position is held and when there is no team, so the filling loop stops
// in either case.
int first_unfilled_position(const GAME *game, int side)
{
    const TEAM *team = game->teams[side];
    if (!team)
        return 0;
    // The held positions marked in one pass over the order, not the order
    // walked once for each position.
    uint32_t held = 0;
    for (const LINEUP_SPOT &spot : team->batting_order)
        if (spot.player_id > 0 && spot.position < 32)
            held |= 1u << spot.position;
    // Without the designated hitter the check ends at right field. The pitcher is not checked,
    // since his slot is tracked by pitcher_batting_slot.
    const int last = game->dh_in_use[side] ? GP_DESIGNATED_HITTER : GP_RIGHT_FIELD;
    for (int position = GP_CATCHER; position <= last; ++position)
        if (!(held & (1u << position)))
            return position;
    return 0;
}

// Lays out a first order that may still have holes or unfit players; the check and completion
// functions deal with those.
void build_game_lineup(GAME *game, int side)
{
    TEAM *team = game->teams[side];
    if (!team)
        return;
    // Starts at the catcher so that position_player[1], the starter already chosen, survives.
    for (int position = GP_CATCHER; position <= GP_DESIGNATED_HITTER; ++position)
        team->position_player[position] = nullptr;
    for (LINEUP_SPOT &spot : team->batting_order)
        spot = {};
    // -1 means that no slot is the pitcher's. The sources below rely on finding it so.
    game->pitcher_batting_slot[side] = -1;
    game->day_lineup_used[side] = 0;
    // The first source that succeeds wins: the historical record, then today's planned lineup,
    // then the stored one.
    if (!apply_historical_lineup(game, side) && !apply_day_lineup(game, side))
        copy_stored_lineup(game, side);
    const PLAYER *starter = team->position_player[1];
    // A starter who is also listed as a hitter loses that slot, or he would stand in the order
    // twice.
    for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot)
        if (starter && slot != game->pitcher_batting_slot[side] && team->batting_order[slot].player_id == starter->player_id)
            team->batting_order[slot] = {};
    // If no source gave the pitcher a slot, he takes the lowest one in the order that has no
    // position.
    if (!game->dh_in_use[side] && game->pitcher_batting_slot[side] < 0)
        for (int slot = GAME_LINEUP_SLOTS - 1; slot >= 0; --slot)
            if (team->batting_order[slot].position == GP_NONE) {
                team->batting_order[slot] = {0, GP_PITCHER};
                game->pitcher_batting_slot[side] = static_cast<int16_t>(slot);
                break;
            }
}

void check_manager_lineup(GAME *game, int side)
{
    TEAM *team = game->teams[side];
    if (!team)
        return;
    // A short injury keeps a regular on the active roster, and the lineups
    // the computer sets for the manager's team still name him: his place
    // goes to the player the computer would choose for his position (the
    // depth chart's backups first), or the game would not start for want
    // of that position. The manager may still change it before the start.
    uint8_t hurt_positions[GAME_LINEUP_SLOTS] = {};
    for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        const LINEUP_SPOT &spot = team->batting_order[slot];
        const PLAYER *player = player_by_id(spot.player_id);
        if (slot != game->pitcher_batting_slot[side] && player && is_out_injured(player)
            && spot.position >= GP_CATCHER && spot.position <= GP_DESIGNATED_HITTER)
            hurt_positions[slot] = spot.position;
    }
    // The positions had to be noted above, because this call blanks the injured players' slots
    // together with their positions.
    clear_unfit_slots(game, side, true);
    for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        const int position = hurt_positions[slot];
        // Skips slots that were not emptied for an injury, and a designated hitter's slot in a
        // game that does not use one.
        if (position == 0 || team->batting_order[slot].player_id != 0
            || (position == GP_DESIGNATED_HITTER && !game->dh_in_use[side]))
            continue;
        if (const PLAYER *replacement = find_player_for_position(game, side, position))
            team->batting_order[slot] = {replacement->player_id, static_cast<uint8_t>(position)};
    }
    if (!depth_starts_allowed(game, side) || game->historical_lineup)
        return;
    const int16_t type = game->scheduled_game->game_type;
    if (type != GT_PLAYOFF && type != GT_EXHIBITION)
        mark_team_game_days(game, side);
    apply_depth_chart_starts(game, side, false, true);
}

// Finishes the order without a manager: clears unfit slots, fills missing positions, seats those
// who must rest and then applies the depth chart. Filling comes before the later steps because
// they exchange players at positions already held.
void complete_computer_lineup(GAME *game, int side)
{
    TEAM *team = game->teams[side];
    if (!team)
        return;
    if (!in_playoffs(game))
        mark_team_game_days(game, side);
    clear_unfit_slots(game, side, false);
    fill_unfilled_positions(game, side);
    // A historical order is filled where it has holes but otherwise not altered for rest or
    // depth-chart starts.
    if (game->historical_lineup)
        return;
    for (int slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        if (slot == game->pitcher_batting_slot[side])
            continue;
        LINEUP_SPOT &spot = team->batting_order[slot];
        PLAYER *player = player_by_id(spot.player_id);
        if (!player || spot.position == GP_NONE || !must_sit(game, player))
            continue;
        const int position = spot.position;
        // The id is cleared before the search, which puts the man himself back among the
        // candidates. The looser rules can therefore return him when the bench offers nobody
        // better.
        spot.player_id = 0;
        if (PLAYER *replacement = find_player_for_position(game, side, position)) {
            spot.player_id = replacement->player_id;
            move_newcomer(game, side, slot);
        }
    }
    if (depth_starts_allowed(game, side)) {
        // A team's first exhibition game is left to the regulars.
        const bool exhibition_ready = game->scheduled_game->game_type != GT_EXHIBITION || team->exhibition_record.g > 0;
        apply_depth_chart_starts(game, side, false, exhibition_ready);
    }
}

// Decides whether a utility man's turn has come at this position. The setting n means one start in
// n games, measured from his last start there.
bool depth_player_due_to_start(GAME *game, int side, PLAYER *utility, int position, int setting)
{
    const TEAM *team = game->teams[side];
    if (!team->human_team && in_playoffs(game))
        return false;
    const int16_t type = game->scheduled_game->game_type;
    // The regulars start the first game of the regular season.
    if (type == GT_REGULAR && team->g == 0)
        return false;
    int n = setting;
    // A computer team in spring uses one start in three whatever the setting, which gives the
    // bench more play.
    if (type == GT_SPRING && !team->human_team)
        n = 3;
    else if (n < 2)
        return false;
    // At this detail level a draw stands in for the record of past starts: n of 3 gives 33, so
    // draws from 1 to 33 give him the start.
    if (game->stats_detail == 0) {
        const int draw = std::min(100, 1 + 100 * game_rand() / GAME_RAND_MAX);
        return draw <= round_to_int(100.0 / n);
    }
    // Goes by the number of exhibition games played: with n of 4 he starts when 3, 7 or 11 have
    // been played.
    if (type == GT_EXHIBITION)
        return team->exhibition_record.g % n == n - 1;
    mark_wanted_team_game_days(game, side);
    const WORLD *world = get_loaded_world();
    DATABASE *database = get_loaded_database();
    // His game lines newest first, each a record of its own: asked for a
    // few ahead of the walk.
    constexpr int32_t LINES_AHEAD = 4;
    const int32_t newest = utility->game_batting_lines.count() - 1;
    for (int32_t i = newest; i > newest - LINES_AHEAD; --i)
        prefetch_line(utility->game_batting_lines.get(i));
    for (int32_t i = newest; i >= 0; --i) {
        prefetch_line(utility->game_batting_lines.get(i - LINES_AHEAD));
        const BASIC_BATTING_STATS *line = utility->game_batting_lines.get(i);
        // Looks for the newest game he started at this very position; starts elsewhere and relief
        // appearances are passed over.
        if (line->position != position || line->gs == 0)
            continue;
        const SCHEDULED_GAME *played = database ? database->get_scheduled_game(line->game_id) : nullptr;
        // Without the date of that start the interval cannot be measured, so he is not due.
        if (!played || !world)
            return false;
        CALENDAR_DATE day = played->get_date();
        day.add_days(1);
        const CALENDAR_DATE &today = world->current_date;
        // The count begins the day after his start. If that day is already today or later, he
        // started yesterday or today and must wait.
        if (!day.is_before(today))
            return false;
        // The team's games since his start, today's included.
        int count = 0;
        // Example with n of 3: he started on the 10th, the team played on the 11th and 12th, and
        // today is the 13th. The count reaches 2 on the 12th, which is n - 1, and he is due. With
        // n of 5 it ends at 3 and he is not.
        for (; day.is_before_or_same_day(today); day.add_days(1)) {
            if (day.same_day(today))
                ++count;
            else if (day.day >= 0 && day.day < GAME_TEAM_DAYS && day.month >= 0 && day.month < GAME_TEAM_DAY_MARKS)
                count += game->team_game_days[side][day.day][day.month];
            if (count >= n - 1)
                return true;
        }
        return false;
    }
    // He has no start at this position yet, so the team's whole season is the interval: with n of
    // 5 he is due once four games have been played.
    return game->team_game_count[side] > 0 && game->team_game_count[side] >= n - 1;
}

void register_starting_pitchers(GAME *game)
{
    for (int side = 0; side < GAME_SIDES; ++side) {
        TEAM *team = game->teams[side];
        if (!team)
            continue;
        PLAYER *starter = team->position_player[1];
        // A side without a starter is reported and skipped; the other side is still registered.
        if (!starter) {
            error_msgbox("NO STARTING PITCHER!");
            continue;
        }
        starter->set_game_position(GP_PITCHER);
        starter->game_position = GP_PITCHER;
        game->pitchers_used[side].add(starter);
        starter->game_block.in_game = 1;
        starter->game_block.started = 1;
        starter->game_started = 1;
        (side == 0 ? game->scheduled_game->starter0 : game->scheduled_game->starter1) = starter->player_id;
        starter->record_game_fielding(*game->scheduled_game, true);
        starter->record_pitching_appearance(*game->scheduled_game, true);
        starter->game_block.warmed_up = 1;
        FATIGUE_STATE state;
        // The limit is taken from the pitches his fatigue leaves him today, then adjusted by the
        // league's stamina modifier and the temperature.
        starter->get_fatigue_state(&state, false);
        const double modifier = game->league ? game->league->engine_mod_sp_stamina : 1.0;
        starter->game_block.pitch_limit_today =
            static_cast<int16_t>(starting_pitch_limit(state.pitches_available, modifier, game->temperature));
    }
}

// Puts the finished order into the game. It needs position_player[1] from the pitcher's choice and
// fills the other positions from the slots.
void register_starting_lineups(GAME *game)
{
    for (int side = 0; side < GAME_SIDES; ++side) {
        TEAM *team = game->teams[side];
        if (!team)
            continue;
        for (int slot = GAME_LINEUP_SLOTS - 1; slot >= 0; --slot) {
            LINEUP_SPOT &spot = team->batting_order[slot];
            // The pitcher's slot has carried id 0 until now; here it receives the real starter,
            // and pitcher_batting_slot is set to match.
            if (!game->dh_in_use[side] && spot.player_id <= 0 && team->position_player[1]) {
                spot = {team->position_player[1]->player_id, GP_PITCHER};
                game->pitcher_batting_slot[side] = static_cast<int16_t>(slot);
            }
            PLAYER *player = player_by_id(spot.player_id);
            if (!player) {
                error_msgbox("EMPTY LINEUP SPOT!");
                continue;
            }
            if (spot.position >= GP_PITCHER && spot.position <= GP_DESIGNATED_HITTER)
                team->position_player[spot.position] = player;
            // A pitcher's game position was already set by register_starting_pitchers.
            if (spot.position != GP_PITCHER) {
                player->game_position = spot.position;
                player->set_game_position(spot.position);
            }
            game->lineup_slot_players[side][slot].add(player);
            player->game_block.order_slot = static_cast<int16_t>(slot);
            player->game_block.started = 1;
            player->game_block.in_game = 1;
            player->game_started = 1;
            player->game_at_bat_lines.reserve(LINEUP_AT_BAT_ROOM);
            // The pitcher's fielding appearance was recorded with the starting pitchers; doing it
            // here too would enter it twice. His batting appearance below is new.
            if (spot.position != GP_PITCHER)
                player->record_game_fielding(*game->scheduled_game, true);
            player->record_batting_appearance(*game->scheduled_game, true);
        }
        // A one-time plan is wiped after use, its starter included, so that it does not apply
        // again on the same weekday.
        if (game->day_lineup_used[side] && team->clear_lineup_after_use) {
            const int day = today_index();
            for (LINEUP_SPOT &spot : team->daily_lineups[day])
                spot = {};
            team->daily_starting_pitchers[day] = 0;
        }
    }
}
