// team_lineups.cpp - batting orders built from the depth charts, and the
// edits of the lineups, the seven day lineups and the game lineup.
#include "model/teams/team.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "model/people/player.h"
#include "model/people/player_comparisons.h"
#include "model/people/statistic_code_comparators.h"
#include "model/people/statistic_codes.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/scratch_loan.h"

namespace {

constexpr int PITCHER_POSITION = 1;
constexpr int FIRST_BATTING_POSITION = 2;
constexpr int PITCHER_HAND_RIGHT = 1;
constexpr int PITCHER_HAND_LEFT = 2;
constexpr int BATTING_AVERAGE_CODE = 526;
constexpr int SLUGGING_CODE = 528;
constexpr uint8_t TRADITIONAL_SELECTION = 1;

bool lineups_is_kind(int kind) { return kind >= 0 && kind < LINEUP_KINDS; }
bool is_spot(int spot) { return spot >= 0 && spot < LINEUP_SPOTS; }
bool with_dh(int kind) { return kind >= 2; }
bool against_right(int kind) { return kind % 2 == 0; }

PLAYER *lineup_player(int32_t player_id)
{
    const DATABASE *database = app_state.database;
    PLAYER *player = database && player_id > 0 ? database->get_player(player_id) : nullptr;
    return player && !player->deleted ? player : nullptr;
}

using LINEUP = LINEUP_SPOT[LINEUP_SPOTS];

// Every spot holding him becomes empty; the first one's position is
// returned (0 when he held none).
uint8_t take_out(LINEUP &lineup, int32_t player_id)
{
    uint8_t position = 0;
    bool found = false;
    for (LINEUP_SPOT &spot : lineup) {
        if (spot.player_id != player_id)
            continue;
        if (!found)
            position = spot.position;
        found = true;
        spot = LINEUP_SPOT{};
    }
    return position;
}

int count_empty(const LINEUP &lineup, bool position_1_counts)
{
    int empty = 0;
    for (const LINEUP_SPOT &spot : lineup)
        if (spot.player_id == 0 || (position_1_counts && spot.position == PITCHER_POSITION))
            ++empty;
    return empty;
}

bool other_spot_holds(const LINEUP &lineup, int spot, int position)
{
    for (int s = 0; s < LINEUP_SPOTS; ++s)
        if (s != spot && lineup[s].position == position)
            return true;
    return false;
}

void exchange(LINEUP &lineup, int32_t player_id, int spot)
{
    if (!is_spot(spot))
        return;
    for (LINEUP_SPOT &held : lineup)
        if (held.player_id == player_id) {
            std::swap(held, lineup[spot]);
            return;
        }
}

void give_position(LINEUP &lineup, int position, int32_t player_id)
{
    for (LINEUP_SPOT &spot : lineup)
        if (spot.position == position)
            spot.position = 0;
    for (LINEUP_SPOT &spot : lineup)
        if (spot.player_id == player_id)
            spot.position = static_cast<uint8_t>(position);
}

// A batter of the order being built and the two keys he is ranked by,
// with his projected slugging and average as the statistic orders read
// them (his totals stay as projected while the order is built).
struct BATTER {
    PLAYER *player = nullptr;
    uint8_t position = 0;
    int key_1 = 0;
    int key_2 = 0;
    bool has_slugging = false;
    bool has_average = false;
    double slugging = 0;
    double average = 0;
};

int by_key_1(const BATTER &a, const BATTER &b)
{
    if (a.key_1 != b.key_1)
        return a.key_1 > b.key_1 ? -1 : 1;
    if (a.key_2 != b.key_2)
        return a.key_2 > b.key_2 ? -1 : 1;
    return compare_players_by_name(a.player, b.player, false);
}

int by_key_2(const BATTER &a, const BATTER &b)
{
    return a.key_2 != b.key_2 ? (a.key_2 > b.key_2 ? -1 : 1) : compare_players_by_name(a.player, b.player, false);
}

// As compare_players_by_statistic, which settles figures that differ as
// here; equal or missing ones go to it for its further rules.
int by_slugging(const BATTER &a, const BATTER &b)
{
    if (a.has_slugging && b.has_slugging && a.slugging != b.slugging)
        return compare_values(a.slugging, b.slugging, false);
    return compare_players_by_statistic(a.player, b.player, SLUGGING_CODE, false);
}

int by_average(const BATTER &a, const BATTER &b)
{
    if (a.has_average && b.has_average && a.average != b.average)
        return compare_values(a.average, b.average, false);
    return compare_players_by_statistic(a.player, b.player, BATTING_AVERAGE_CODE, false);
}

// The best remaining batter by the order, taken out of the pool; null
// when the pool is empty.
template <typename ORDER> const BATTER *take_best(BATTER *pool, int *count, ORDER order, BATTER *taken)
{
    if (*count == 0)
        return nullptr;
    int best = 0;
    for (int i = 1; i < *count; ++i)
        if (order(pool[i], pool[best]) < 0)
            best = i;
    *taken = pool[best];
    std::copy(pool + best + 1, pool + *count, pool + best);
    --*count;
    return taken;
}

int lineups_blended(int versus_right, int versus_left, bool right)
{
    return right ? (3 * versus_right + versus_left) / 4 : (versus_right + versus_left) / 2;
}

// The lines build_lineups projected, by batter and pitcher hand: the kinds
// with the designated hitter face the hands the kinds without him face,
// mostly with the same starters. A projection reads his true batting,
// running and pitching ratings, rating factors, throws, height, historical
// id, position and league, and that league's averages and totals; it
// resets and fills his totals whole. Building the four lineups writes none
// of what it reads (it writes the lineups, and compute_values his value
// block, its marks, his best position's cache and his totals), so a kept
// line is the line projecting again would give. The list is kept between
// builds and lent to one at a time: a fresh set of 36 lines cost more to
// clear than most builds project. A hand's players (those of its two kinds)
// are looked for in a list of their own, apart from their lines, whose
// totals are large.
struct KEPT_PROJECTIONS {
    static constexpr size_t LINES_A_HAND = LINEUP_KINDS / 2 * LINEUP_SPOTS;
    struct HAND {
        const PLAYER *players[LINES_A_HAND];   // the first lines.size() are held
        std::vector<BATTING_STATS> lines;
    };
    HAND hands[2];   // against a left-hander, a right-hander
    bool lent = false;
};

KEPT_PROJECTIONS *kept_projections = nullptr;   // set while build_lineups runs

void project_for_lineup(PLAYER &player, bool right, bool traditional)
{
    KEPT_PROJECTIONS::HAND *hand = kept_projections ? &kept_projections->hands[right ? 1 : 0] : nullptr;
    const size_t held = hand ? hand->lines.size() : 0;
    for (size_t i = 0; i < held; ++i)
        if (hand->players[i] == &player) {
            player.batting_totals = hand->lines[i];
            return;
        }
    player.project_batting_line(right ? PITCHER_HAND_RIGHT : PITCHER_HAND_LEFT, traditional);
    if (hand && held < KEPT_PROJECTIONS::LINES_A_HAND) {
        hand->players[held] = &player;
        hand->lines.push_back(player.batting_totals);
    }
}

} // namespace

bool TEAM::build_lineup(int kind, bool traditional)
{
    if (!lineups_is_kind(kind))
        return false;
    clear_lineup(kind);
    const int last_position = with_dh(kind) ? 10 : 9;
    const bool right = against_right(kind);
    BATTER pool[LINEUP_SPOTS];
    int count = 0;
    for (int position = FIRST_BATTING_POSITION; position <= last_position; ++position) {
        PLAYER *player = lineup_player(depth_chart[kind][position].starter);
        if (!player)
            continue;
        project_for_lineup(*player, right, traditional);
        const PLAYER_VALUES &v = player->values;
        BATTER &batter = pool[count++];
        batter.player = player;
        batter.position = static_cast<uint8_t>(position);
        if (traditional) {
            batter.key_1 = lineups_blended(v.offensive_value_vsr, v.offensive_value_vsl, right);
            batter.key_2 = lineups_blended(v.leadoff_value_vsr, v.leadoff_value_vsl, right);
        } else {
            batter.key_1 = right ? v.offensive_value_vsr : v.offensive_value_vsl;
            batter.key_2 = right ? v.leadoff_value_vsr : v.leadoff_value_vsl;
        }
        batter.has_slugging = get_batting_statistic(player->batting_totals, SLUGGING_CODE, &batter.slugging);
        batter.has_average = get_batting_statistic(player->batting_totals, BATTING_AVERAGE_CODE, &batter.average);
    }

    LINEUP &lineup = lineups[kind];
    BATTER chosen[LINEUP_SPOTS];
    const auto place = [&](int spot, const BATTER &batter) { lineup[spot - 1] = {batter.player->player_id, batter.position}; };
    const auto fill = [&](int spot, auto order) {
        if (!take_best(pool, &count, order, &chosen[spot - 1]))
            return false;
        place(spot, chosen[spot - 1]);
        return true;
    };
    if (!fill(3, by_key_1) || !fill(4, by_slugging))
        return false;
    const BATTING_STATS &third = chosen[2].player->batting_totals;
    const BATTING_STATS &fourth = chosen[3].player->batting_totals;
    if (fourth.hr < third.hr && fourth.avg > third.avg) {
        std::swap(chosen[2], chosen[3]);
        place(3, chosen[2]);
        place(4, chosen[3]);
    }
    if (!fill(1, by_key_2) || !fill(5, by_slugging) || !fill(2, by_average))
        return false;
    chosen[0].player->compute_values();
    chosen[1].player->compute_values();
    for (int spot = 6; spot <= (with_dh(kind) ? 9 : 8); ++spot)
        if (!fill(spot, by_key_1))
            return false;
    return true;
}

bool TEAM::build_lineups()
{
    const DATABASE *database = app_state.database;
    const bool traditional = !database || !database->world || database->world->lineup_selection == TRADITIONAL_SELECTION;
    static KEPT_PROJECTIONS kept_lines;
    SCRATCH_LOAN<KEPT_PROJECTIONS> loan(kept_lines);   // the kept lines, else this build's own
    KEPT_PROJECTIONS &kept = loan.get();
    for (KEPT_PROJECTIONS::HAND &hand : kept.hands)
        hand.lines.clear();
    KEPT_PROJECTIONS *const outer = std::exchange(kept_projections, &kept);
    bool all_built = true;
    for (int kind = 0; kind < LINEUP_KINDS; ++kind)
        all_built = build_lineup(kind, traditional) && all_built;
    kept_projections = outer;
    return all_built;
}

void TEAM::clear_lineup(int kind)
{
    if (!lineups_is_kind(kind))
        return;
    for (LINEUP_SPOT &spot : lineups[kind])
        spot = LINEUP_SPOT{};
}

void TEAM::remove_from_lineup(int kind, int32_t player_id)
{
    if (lineups_is_kind(kind))
        take_out(lineups[kind], player_id);
}

void TEAM::put_in_lineup(int kind, int spot, int32_t player_id)
{
    if (!lineups_is_kind(kind) || !is_spot(spot))
        return;
    LINEUP &lineup = lineups[kind];
    const uint8_t remembered = take_out(lineup, player_id);
    // Without the designated hitter the last empty spot is the pitcher's.
    if (!with_dh(kind) && count_empty(lineup, false) <= 1 && lineup[spot].player_id == 0)
        return;
    uint8_t position = remembered;
    if (position == 0) {
        for (int p = FIRST_BATTING_POSITION; p < DEPTH_CHART_POSITIONS && position == 0; ++p)
            if (depth_chart[kind][p].starter == player_id && !other_spot_holds(lineup, spot, p))
                position = static_cast<uint8_t>(p);
    }
    if (position == 0) {
        const PLAYER *player = lineup_player(player_id);
        if (player && !other_spot_holds(lineup, spot, player->position))
            position = player->position;
    }
    lineup[spot] = {player_id, position};
}

void TEAM::move_in_lineup(int kind, int32_t player_id, int spot)
{
    if (lineups_is_kind(kind))
        exchange(lineups[kind], player_id, spot);
}

void TEAM::set_lineup_position(int kind, int position, int32_t player_id)
{
    if (lineups_is_kind(kind))
        give_position(lineups[kind], position, player_id);
}

void TEAM::remove_from_day_lineup(int day, int32_t player_id)
{
    if (day < 0 || day >= DAILY_LINEUP_DAYS)
        return;
    take_out(daily_lineups[day], player_id);
    if (daily_starting_pitchers[day] == player_id)
        daily_starting_pitchers[day] = 0;
}

void TEAM::put_in_day_lineup(int day, int spot, int32_t player_id)
{
    if (day < 0 || day >= DAILY_LINEUP_DAYS || !is_spot(spot))
        return;
    LINEUP &lineup = daily_lineups[day];
    take_out(lineup, player_id);
    if (!daily_uses_dh[day] && count_empty(lineup, false) <= 1 && lineup[spot].player_id == 0)
        return;
    lineup[spot].player_id = player_id;
}

void TEAM::move_in_day_lineup(int day, int32_t player_id, int spot)
{
    if (day >= 0 && day < DAILY_LINEUP_DAYS)
        exchange(daily_lineups[day], player_id, spot);
}

void TEAM::set_day_lineup_position(int day, int position, int32_t player_id)
{
    if (day >= 0 && day < DAILY_LINEUP_DAYS)
        give_position(daily_lineups[day], position, player_id);
}

bool TEAM::is_in_game_lineup(int32_t player_id) const
{
    return std::any_of(std::begin(batting_order), std::end(batting_order),
                       [&](const LINEUP_SPOT &spot) { return spot.player_id == player_id; });
}

void TEAM::remove_from_game_lineup(int32_t player_id) { take_out(batting_order, player_id); }

void TEAM::put_in_game_lineup(int spot, int32_t player_id, bool keep_position)
{
    if (!is_spot(spot))
        return;
    take_out(batting_order, player_id);
    LINEUP_SPOT &target = batting_order[spot];
    if (!keep_position) {
        if (count_empty(batting_order, true) <= 1 && target.player_id == 0)
            return;
        if (target.position != PITCHER_POSITION)
            target.position = 0;
    }
    target.player_id = player_id;
}

void TEAM::move_in_game_lineup(int32_t player_id, int spot) { exchange(batting_order, player_id, spot); }

void TEAM::set_game_lineup_position(int position, int32_t player_id) { give_position(batting_order, position, player_id); }
