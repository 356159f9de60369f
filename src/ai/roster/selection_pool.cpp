// selection_pool.cpp - the callers' selection policies, the pool entries
// made from players and the pool's four orders.
#include "ai/roster/selection.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <bit>
#include <functional>
#include <utility>

#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/ratings/fatigue.h"
#include "model/ratings/kept_defensive_ratings.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/value_grades.h"
#include "model/teams/team.h"
#include "platform/prefetch.h"
#include "platform/scratch_loan.h"

namespace {

constexpr VALUE_KEY GM_OVERALL{&PLAYER_VALUES::overall_value};
constexpr VALUE_KEY GM_PITCHING{&PLAYER_VALUES::pitching_value};
constexpr VALUE_KEY GM_PITCHING_VS_LEFT{&PLAYER_VALUES::pitching_value_vsl};
constexpr VALUE_KEY GM_OFFENSE{&PLAYER_VALUES::offensive_value};
constexpr int SHORT_INJURY_DAYS = 7;
constexpr uint8_t THROWS_LEFT = 2;

// Descending by the key, equal keys to the higher player id.
struct ORDER_BEFORE {
    const std::vector<SELECTION_ENTRY> &entries;
    int16_t SELECTION_ENTRY::*key;

    bool operator()(uint32_t a, uint32_t b) const
    {
        const SELECTION_ENTRY &x = entries[a];
        const SELECTION_ENTRY &y = entries[b];
        if (x.*key != y.*key)
            return x.*key > y.*key;
        return x.player_id > y.player_id;
    }
};

// An entry's key above its id, as one number that sorts descending as the
// orders do.
uint64_t order_number(int16_t key, int32_t id)
{
    return static_cast<uint64_t>(static_cast<int32_t>(key) + 32768) << 32
           | static_cast<uint64_t>(static_cast<uint32_t>(id) ^ 0x80000000u);
}

// An entry's place in ORDER_BEFORE's order as one number that sorts
// ascending: its order number's 48 bits turned over, above its index.
uint64_t ascending_order_number(const SELECTION_ENTRY &entry, const int16_t SELECTION_ENTRY::*key, size_t index)
{
    constexpr uint64_t ORDER_BITS = (uint64_t{1} << 48) - 1;
    return (ORDER_BITS - order_number(entry.*key, entry.player_id)) << 16 | index;
}

// The first place from low whose number is below added, the numbers
// descending: an upper bound as an add finds it. A sorted batch's places
// grow along it, most a few places past the last, so the search first
// steps over the next few one by one, a branch that guesses right but at
// the end, and only then gallops out before it halves: each look of a
// gallop or a halving is a branch no guess foresees.
template <typename NUMBER_AT> size_t first_place_below(size_t low, size_t size, uint64_t added, NUMBER_AT number_at)
{
    constexpr size_t STEPPED_PLACES = 16;
    for (const size_t stepped_end = std::min(size, low + STEPPED_PLACES); low < stepped_end; ++low)
        if (number_at(low) < added)
            return low;
    size_t high = size;
    for (size_t step = 1;; step *= 2) {
        const size_t probe = low + step - 1;
        if (probe >= size)
            break;
        if (number_at(probe) < added) {
            high = probe;
            break;
        }
        low = probe + 1;
    }
    while (low < high) {
        const size_t mid = low + (high - low) / 2;
        if (number_at(mid) >= added)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

// A batch descending. A few dozen, as a team's own players are, go in by
// insertion: each one's walk down is a branch that guesses right but at
// its end, where a sort's partitions guess wrong half the time. The
// numbers differ (each holds its place in the batch), so either way gives
// the one order.
void sort_batch_descending(std::vector<uint64_t> &numbers)
{
    constexpr size_t INSERTED_BATCH = 64;
    if (numbers.size() > INSERTED_BATCH) {
        std::sort(numbers.begin(), numbers.end(), std::greater<>());
        return;
    }
    uint64_t *const number = numbers.data();
    for (size_t i = 1; i < numbers.size(); ++i) {
        const uint64_t moving = number[i];
        size_t at = i;
        for (; at > 0 && number[at - 1] < moving; --at)
            number[at] = number[at - 1];
        number[at] = moving;
    }
}

// The sorted kind each batch order starts from (-1: the batch's own order).
constexpr int BATCH_SEED_KIND[SELECTION_POOL::ORDER_COUNT] = {-1, SELECTION_POOL::BY_GENERAL,
                                                             SELECTION_POOL::BY_PITCHING, SELECTION_POOL::BY_GENERAL};


// The stable order by one key: each entry of the order becomes one number
// that sorts descending as the order must, its key, then its id, then its
// place in the order so far (earlier first), so that a plain sort of the
// numbers, with no look into the entries, gives the one stable order. The
// places fit 16 bits; a larger pool is sorted by the entries.
void stable_sort_kept(std::vector<uint32_t> &order, std::vector<uint32_t> &buffer, std::vector<uint64_t> &numbers,
                      const ORDER_BEFORE &before)
{
    constexpr size_t MOST_PLACES = size_t{1} << 16;
    const size_t n = order.size();
    if (n < 2)
        return;
    if (n > MOST_PLACES) {
        std::stable_sort(order.begin(), order.end(), before);
        return;
    }
    buffer.assign(order.begin(), order.end());
    numbers.resize(n);
    for (size_t place = 0; place < n; ++place) {
        const SELECTION_ENTRY &entry = before.entries[order[place]];
        const auto key = static_cast<uint64_t>(static_cast<int32_t>(entry.*before.key) + 32768);
        const auto id = static_cast<uint64_t>(static_cast<uint32_t>(entry.player_id) ^ 0x80000000u);
        numbers[place] = key << 48 | id << 16 | (MOST_PLACES - 1 - place);
    }
    std::sort(numbers.begin(), numbers.end(), std::greater<>());
    for (size_t i = 0; i < n; ++i)
        order[i] = buffer[MOST_PLACES - 1 - (numbers[i] & (MOST_PLACES - 1))];
}

// An earlier order whose key is this one's in every entry, or -1: sorted
// from the same numbers, that order is this one's too. A policy without a
// key reads 0 in every entry, and the counting pools have no left-hander
// rule.
int earlier_order_of_same_keys(const std::vector<SELECTION_ENTRY> &entries, int kind)
{
    const int16_t SELECTION_ENTRY::*key = SELECTION_ORDER_KEYS[kind];
    for (int earlier = 0; earlier < kind; ++earlier) {
        const int16_t SELECTION_ENTRY::*earlier_key = SELECTION_ORDER_KEYS[earlier];
        const auto differs = [&](const SELECTION_ENTRY &entry) { return entry.*key != entry.*earlier_key; };
        if (std::none_of(entries.begin(), entries.end(), differs))
            return earlier;
    }
    return -1;
}

// A pool's entries in the id order, read by one key.
struct ID_ORDERED_KEYS {
    const std::vector<SELECTION_ENTRY> &entries;
    const std::vector<uint32_t> &id_order;
    int16_t SELECTION_ENTRY::*key;
};

// The places 0..n-1 sorted stably by digit_of(place), ascending, each digit
// below 1 << bits (16 at most), in counting passes, two over the digits'
// halves when they need more than a byte; value_of(place) written to out in
// that order. Only the buckets the bits reach are walked; with bits known
// at compile time the shifts are fixed. numbers holds twice the places.
template <typename DIGIT_OF, typename VALUE_OF>
[[gnu::always_inline]] inline void counting_sort_places(size_t n, int bits, DIGIT_OF digit_of, VALUE_OF value_of,
                                                        uint32_t *numbers, uint32_t *out)
{
    constexpr int BYTE_BITS = 8;
    constexpr size_t BUCKETS = size_t{1} << BYTE_BITS;
    uint32_t *const between = numbers + n;
    const int low_bits = bits <= BYTE_BITS ? bits : (bits + 1) / 2;
    const int high_bits = bits - low_bits;
    const uint32_t low_mask = (uint32_t{1} << low_bits) - 1;
    const size_t low_buckets = size_t{1} << low_bits;
    const size_t high_buckets = size_t{1} << high_bits;
    uint32_t low[BUCKETS];
    uint32_t high[BUCKETS];
    std::fill_n(low, low_buckets, 0);
    std::fill_n(high, high_buckets, 0);
    for (size_t place = 0; place < n; ++place) {
        const uint32_t digit = digit_of(place);
        numbers[place] = digit << 16 | static_cast<uint32_t>(place);
        ++low[digit & low_mask];
        ++high[digit >> low_bits];
    }
    uint32_t low_at = 0;
    for (size_t b = 0; b < low_buckets; ++b)
        low_at += std::exchange(low[b], low_at);
    uint32_t high_at = 0;
    for (size_t b = 0; b < high_buckets; ++b)
        high_at += std::exchange(high[b], high_at);
    if (high_bits == 0) {
        for (size_t place = 0; place < n; ++place)
            out[low[(numbers[place] >> 16) & low_mask]++] = value_of(numbers[place] & 0xFFFF);
        return;
    }
    for (size_t place = 0; place < n; ++place)
        between[low[(numbers[place] >> 16) & low_mask]++] = numbers[place];
    for (size_t place = 0; place < n; ++place) {
        const uint32_t number = between[place];
        out[high[number >> (16 + low_bits)]++] = value_of(number & 0xFFFF);
    }
}

// The order sorted stably by its key, descending, from the id order: each
// place becomes the key's distance below the largest over its place. A
// pool's keys span a thousand or so values: the passes cover the span only.
// Without the span (BY_SPAN false) they are over the two bytes of the whole
// range. numbers holds twice the entries.
template <bool BY_SPAN>
void sort_stably_by_key(const ID_ORDERED_KEYS &keys, int32_t least, int32_t largest, uint32_t *numbers,
                        std::vector<uint32_t> &order)
{
    constexpr int KEY_BITS = 16;
    const int bits = BY_SPAN ? std::bit_width(static_cast<uint32_t>(largest - least)) : KEY_BITS;
    const auto digit_of = [&](size_t place) {
        return static_cast<uint32_t>(largest - keys.entries[keys.id_order[place]].*keys.key);
    };
    const auto value_of = [&](uint32_t place) { return keys.id_order[place]; };
    counting_sort_places(keys.id_order.size(), bits, digit_of, value_of, numbers, order.data());
}

}   // namespace

const SELECTION_POLICY FREE_AGENT_SELECTION{
    .general_key = GM_OVERALL,
    .pitching_key = GM_PITCHING,
    .vs_left_key = GM_PITCHING_VS_LEFT,
    .hitting_key = GM_OFFENSE,
    .keeper_test = KEEPER_TEST::INJURED_NOT_FREE_AGENT,
    .keeper_counting = KEEPER_COUNTING::SHORT_INJURY_OR_ROSTER_LIMIT,
    .shortfall_to_bullpen = true,
};

const SELECTION_POLICY OFFSEASON_SELECTION{
    .general_key = GM_OVERALL,
    .pitching_key = GM_PITCHING,
    .vs_left_key = GM_PITCHING_VS_LEFT,
    .hitting_key = GM_OFFENSE,
    .keeper_test = KEEPER_TEST::INJURED_WAS_ACTIVE,
    .keeper_role_starts = true,
};

const SELECTION_POLICY MINOR_LEAGUE_SELECTION{
    .general_key = {&PLAYER_VALUES::talent_value},
    .pitching_key = {&PLAYER_VALUES::pitching_value_talent},
    .hitting_key = {&PLAYER_VALUES::offensive_value_talent, true},
    .keeper_test = KEEPER_TEST::INJURED_WAS_ACTIVE,
    .keeper_role_starts = true,
};

const SELECTION_POLICY PROJECTED_ROSTER_SELECTION = OFFSEASON_SELECTION;

const SELECTION_POLICY PROJECTED_COUNTS_SELECTION{
    .general_key = GM_OVERALL,
    .pitching_key = GM_PITCHING,
    .hitting_key = GM_OFFENSE,
    .shortfall_to_bullpen = true,
    .foreigner_test = false,
    .covers_position_rating = 21,
    .pure_first_baseman_rule = false,
    .bench_stops_at_roster_size = true,
};

const SELECTION_POLICY ACTIVE_ROSTER_SELECTION{
    .general_key = GM_OVERALL,
    .pitching_key = GM_PITCHING,
    .vs_left_key = GM_PITCHING_VS_LEFT,
    .hitting_key = GM_OFFENSE,
    .keeper_test = KEEPER_TEST::RETURNING,
    .keeper_role_starts = true,
    .shortfall_to_bullpen = true,
    .bench_stops_at_roster_size = true,
    .keeper_must_be_active = true,
    .hitters_stop_at_roster_size = true,
    .fill_up_foreigner_test = true,
};

const SELECTION_POLICY PLAYOFF_ROSTER_SELECTION = [] {
    SELECTION_POLICY policy = ACTIVE_ROSTER_SELECTION;
    policy.keeper_test = KEEPER_TEST::NONE;
    return policy;
}();

const SELECTION_POLICY AFFILIATE_SELECTION{
    .general_key = GM_OVERALL,
    .pitching_key = GM_PITCHING,
    .hitting_key = GM_OFFENSE,
    .shortfall_to_bullpen = true,
    .foreigner_test = false,
    .pure_first_baseman_rule = false,
    .bench_stops_at_roster_size = true,
    .hitters_stop_at_roster_size = true,
    .pitchers_stop_at_roster_size = true,
};

const SELECTION_POLICY AFFILIATE_GHOST_SELECTION = [] {
    SELECTION_POLICY policy = AFFILIATE_SELECTION;
    policy.fills_up = false;
    return policy;
}();

const SELECTION_POLICY TRIM_SELECTION{
    .general_key = {&PLAYER_VALUES::talent_value},
    .pitching_key = {&PLAYER_VALUES::pitching_value_talent},
    .hitting_key = GM_OFFENSE,
    .foreigner_test = false,
};

namespace {

// A key read in the making of an entry, four times for every entry of every
// pool: taken in place, not through a call each.
[[gnu::always_inline]] inline int16_t key_of(const VALUE_KEY &key, const PLAYER &player)
{
    if (!key.field)
        return 0;
    // The block chosen by address: a member read through the conditional
    // itself has the compiler copy the whole block first.
    const PLAYER_VALUES *block = key.own_block ? &player.values : &player.gm_values;
    return block->*key.field;
}

}   // namespace

int16_t VALUE_KEY::of(const PLAYER &player) const
{
    return key_of(*this, player);
}

SELECTION_CONTEXT::SELECTION_CONTEXT(const TEAM &team, bool scale_defense_by_experience)
    : team_id(team.team_id), league_id(team.league_id), scales_defense(scale_defense_by_experience)
{
    own_league = get_loaded_league(team.league_id);
    if (own_league)
        has_roster_limit = own_league->rules_active_roster_limit != 0;
    if (const LEAGUE *top = get_loaded_parent_league(team.league_id)) {
        foreigner_limits = FOREIGNER_LIMITS::of_league(*top);
        // Without a limit nobody's nation matters, and the region walk is spared.
        if (foreigner_limits.total != 0)
            domestic_rule.emplace(*top, &team);
    }
}

SELECTION_ENTRY SELECTION_CONTEXT::make_key_entry(PLAYER &player, const SELECTION_POLICY &policy) const
{
    SELECTION_ENTRY entry;
    entry.player = &player;
    entry.player_id = player.player_id;
    entry.general_key = key_of(policy.general_key, player);
    entry.pitching_key = key_of(policy.pitching_key, player);
    entry.vs_left_key = key_of(policy.vs_left_key, player);
    entry.hitting_key = key_of(policy.hitting_key, player);
    entry.slot = player.roster_slot;
    entry.is_pitcher = player.position == POSITION_PITCHER;
    entry.throws_left = player.throws == THROWS_LEFT;
    switch (policy.keeper_test) {
    case KEEPER_TEST::NONE: break;
    case KEEPER_TEST::INJURED_NOT_FREE_AGENT: entry.is_keeper = player.injury_is_injured && !player.free_agent; break;
    case KEEPER_TEST::INJURED_WAS_ACTIVE: entry.is_keeper = player.injury_is_injured && player.was_on_active; break;
    case KEEPER_TEST::RETURNING:
        entry.is_keeper = (player.was_on_dl && player.team_id == team_id)
                          || (player.injury_is_injured && player.was_on_active);
        break;
    }
    entry.must_be_active = player.must_be_active != 0;
    entry.keeper_counts = policy.keeper_counting == KEEPER_COUNTING::ALWAYS || player.injury_left < SHORT_INJURY_DAYS
                          || has_roster_limit;
    return entry;
}

SELECTION_ENTRY SELECTION_CONTEXT::make_entry(PLAYER &player, const SELECTION_POLICY &policy) const
{
    SELECTION_ENTRY entry = make_key_entry(player, policy);
    if (entry.is_pitcher) {
        entry.starter_grade = static_cast<int8_t>(starter_grade(player));
    } else {
        // Kept while his fielding ratings and experience stand: the day's
        // pools and lineups weigh the same players again and again.
        const KEPT_DEFENSIVE_RATINGS &kept = kept_defensive_ratings(player);
        const int16_t *ratings = scales_defense ? kept.scaled : kept.unscaled;
        static_assert(SLOT_RIGHT_FIELD < KEPT_DEFENSE_POSITIONS);
        std::copy(ratings + SLOT_CATCHER, ratings + SLOT_RIGHT_FIELD + 1, entry.defense + SLOT_CATCHER);
    }
    entry.starts_as_keeper = entry.starter_grade >= STARTER_GRADE
                             || (policy.keeper_role_starts && player.role == ROLE_STARTER);
    entry.is_foreign = is_foreign(player);
    return entry;
}

int SELECTION_CONTEXT::starter_grade(const PLAYER &pitcher) const
{
    // Without a league each pitcher is graded in his own.
    if (league_id == 0)
        return pitcher.get_starting_pitcher_grade(0, false);
    // As starter_grading_in: an unknown league grades as the main one.
    const LEAGUE *main_league = get_loaded_main_league();
    const LEAGUE *grading_league = own_league ? own_league : main_league;
    KEPT_GRADING &kept = kept_grading;
    // What the grading reads: the main league's average stuff and stuff
    // modifier, the grading league's equivalency and level.
    if (!kept.is_known || kept.main_league != main_league
        || (main_league
            && (kept.average_stuff != main_league->avg_rating_stuff
                || kept.stuff_modifier != main_league->player_creation_modifier_stuff
                || kept.equivalency != grading_league->ml_equivalencies_k
                || kept.level != grading_league->league_level))) {
        kept.grading = starter_grading_in(league_id, false);
        kept.main_league = main_league;
        if (main_league) {
            kept.average_stuff = main_league->avg_rating_stuff;
            kept.stuff_modifier = main_league->player_creation_modifier_stuff;
            kept.equivalency = grading_league->ml_equivalencies_k;
            kept.level = grading_league->league_level;
        }
        kept.is_known = true;
    }
    return starting_pitcher_grade(pitcher, kept.grading, false);
}

// At fixed offsets, one instruction a line: asked of every entry of every
// pool (offsetof of a class with a virtual table is gcc's, exact for a
// class without virtual bases).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
template <size_t BEGIN, size_t SIZE> void prefetch_member(const PLAYER *player)
{
    prefetch_fixed_range<BEGIN, BEGIN + SIZE>(player);
}

void prefetch_entry_fields(const PLAYER *player)
{
    if (!player)
        return;
    prefetch_lines_at<offsetof(PLAYER, player_id), offsetof(PLAYER, position), offsetof(PLAYER, injury_left)>(player);
    prefetch_member<offsetof(PLAYER, gm_values), sizeof(PLAYER::gm_values)>(player);
    prefetch_lines_at<offsetof(PLAYER, roster_slot)>(player);
    prefetch_member<offsetof(PLAYER, values), sizeof(PLAYER::values)>(player);   // a value key on his own block
    prefetch_member<offsetof(PLAYER, true_pitching_ratings), sizeof(PLAYER::true_pitching_ratings)>(player);
    prefetch_member<offsetof(PLAYER, true_fielding_ratings), sizeof(PLAYER::true_fielding_ratings)>(player);
    prefetch_member<offsetof(PLAYER, fielding_experience), sizeof(PLAYER::fielding_experience)>(player);
}
#pragma GCC diagnostic pop

void prefetch_entry_slot(const PLAYER *player)
{
    if (player)
        prefetch_kept_defensive_ratings(player->player_id);
}

bool SELECTION_CONTEXT::is_foreign(const PLAYER &player) const
{
    return domestic_rule && domestic_rule->is_foreign(player);
}

void SELECTION_POOL::clear()
{
    entries.clear();
    for (std::vector<uint32_t> &order : orders)
        order.clear();
    orders_are_adds = true;
    owed_id_orders = 0;
    owed_sorted_orders = 0;
    is_sorted = false;
    placed_entries = 0;
    is_last_added_known = false;
}

void SELECTION_POOL::write_add_orders_out() const
{
    orders_are_adds = false;
    // The placed entries: a batch appended since waits outside the orders.
    for (std::vector<uint32_t> &order : orders) {
        order.resize(placed_entries);
        for (size_t i = 0; i < placed_entries; ++i)
            order[i] = static_cast<uint32_t>(i);
    }
}

void SELECTION_POOL::write_owed_id_orders() const
{
    // The placed entries by id, the higher first, a player added twice in
    // the order of his adds: the small sort's order for a key of one value.
    const size_t n = placed_entries;
    sort_numbers.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const auto id_digit =
            static_cast<uint64_t>(UINT32_MAX - (static_cast<uint32_t>(entries[i].player_id) ^ 0x80000000u));
        sort_numbers[i] = id_digit << 16 | i;
    }
    std::sort(sort_numbers.begin(), sort_numbers.end());
    const std::vector<uint32_t> *written = nullptr;
    for (int kind = 0; kind < ORDER_COUNT; ++kind) {
        if (!(owed_id_orders & (1u << kind)))
            continue;
        std::vector<uint32_t> &order = orders[kind];
        if (written) {
            order = *written;
            continue;
        }
        order.resize(n);
        for (size_t place = 0; place < n; ++place)
            order[place] = static_cast<uint32_t>(sort_numbers[place] & 0xFFFF);
        written = &order;
    }
    owed_id_orders = 0;
}

namespace {

// The numbers an owed order is sorted by, kept for all pools: a pool's own
// room would stay at its size, and the kept market pools are large.
struct OWED_ORDER_SCRATCH {
    std::vector<uint64_t> numbers;
    bool lent = false;
};
OWED_ORDER_SCRATCH kept_owed_order_scratch;

}   // namespace

void SELECTION_POOL::write_owed_sorted_order(int kind) const
{
    // The placed entries in the order a sort by the key would leave, as
    // the small sort's numbers give it.
    constexpr size_t MOST_PLACES = size_t{1} << 16;
    const size_t n = placed_entries;
    std::vector<uint32_t> &order = orders[kind];
    order.resize(n);
    int16_t SELECTION_ENTRY::*const key = SELECTION_ORDER_KEYS[kind];
    owed_sorted_orders = static_cast<uint8_t>(owed_sorted_orders & ~(1u << kind));
    if (n > MOST_PLACES) {
        for (size_t i = 0; i < n; ++i)
            order[i] = static_cast<uint32_t>(i);
        std::stable_sort(order.begin(), order.end(), ORDER_BEFORE{entries, key});
        return;
    }
    SCRATCH_LOAN<OWED_ORDER_SCRATCH> loan(kept_owed_order_scratch);
    std::vector<uint64_t> &numbers = loan.get().numbers;
    numbers.resize(n);
    for (size_t i = 0; i < n; ++i)
        numbers[i] = ascending_order_number(entries[i], key, i);
    std::sort(numbers.begin(), numbers.end());
    for (size_t place = 0; place < n; ++place)
        order[place] = static_cast<uint32_t>(numbers[place] & 0xFFFF);
}

void SELECTION_POOL::reserve(size_t players)
{
    entries.reserve(players);
    for (std::vector<uint32_t> &order : orders)
        order.reserve(players);
}

void SELECTION_POOL::insert_in_order(int kind, uint32_t index)
{
    write_orders();
    if (owed_sorted_orders & (1u << kind))
        return;
    std::vector<uint32_t> &order = orders[kind];
    if (!is_sorted) {
        last_added_at[kind] = order.size();
        order.push_back(index);
        return;
    }
    const ORDER_BEFORE before{entries, SELECTION_ORDER_KEYS[kind]};
    const auto at = order.insert(std::upper_bound(order.begin(), order.end(), index, before), index);
    last_added_at[kind] = static_cast<size_t>(at - order.begin());
}

void SELECTION_POOL::add(const SELECTION_ENTRY &entry)
{
    const auto index = static_cast<uint32_t>(entries.size());
    entries.push_back(entry);
    if (is_sorted) {
        for (int kind = 0; kind < ORDER_COUNT; ++kind)
            insert_in_order(kind, index);
    } else if (orders_are_adds) {
        for (size_t &at : last_added_at)
            at = index;
    } else {
        // In the order of the adds, as sort() expects them.
        for (int kind = 0; kind < ORDER_COUNT; ++kind) {
            last_added_at[kind] = orders[kind].size();
            orders[kind].push_back(index);
        }
    }
    placed_entries = entries.size();
    is_last_added_known = true;
}

void SELECTION_POOL::place_appended()
{
    const size_t first = placed_entries;
    const size_t n = entries.size() - first;
    if (n == 0)
        return;
    write_orders();
    constexpr size_t MOST_PLACES = size_t{1} << 16;
    if (!is_sorted || n > MOST_PLACES) {
        for (int kind = 0; kind < ORDER_COUNT; ++kind)
            for (size_t index = first; index < entries.size(); ++index)
                insert_in_order(kind, static_cast<uint32_t>(index));
        placed_entries = entries.size();
        is_last_added_known = true;
        return;
    }
    for (int kind = 0; kind < ORDER_COUNT; ++kind) {
        if (owed_sorted_orders & (1u << kind))
            continue;
        std::vector<uint32_t> &order = orders[kind];
        const auto key = SELECTION_ORDER_KEYS[kind];
        // The batch in the order one add after another leaves it: by key
        // and id as the order sorts, equal entries by their adds; each
        // number holds the entry's key and id above its place in the batch.
        // Listed in the order of a sorted kind whose key runs much like
        // this one's (the pitching keys together, the rest by the general
        // key): the sort then has little to move. The numbers are unique,
        // so the order sorted is the same from any start.
        const int seed = BATCH_SEED_KIND[kind];
        batch_numbers.resize(n);
        for (size_t t = 0; t < n; ++t) {
            const size_t j = seed < 0 ? t : batch_sequences[seed][t];
            const SELECTION_ENTRY &entry = entries[first + j];
            batch_numbers[t] = order_number(entry.*key, entry.player_id) << 16 | (MOST_PLACES - 1 - j);
        }
        sort_batch_descending(batch_numbers);
        if (kind < BATCH_SEEDS) {
            std::vector<uint32_t> &sequence = batch_sequences[kind];
            sequence.resize(n);
            for (size_t t = 0; t < n; ++t)
                sequence[t] = static_cast<uint32_t>(MOST_PLACES - 1 - (batch_numbers[t] & (MOST_PLACES - 1)));
        }
        // Each one's place in the old order: after every old entry not
        // after it, as an add's upper bound; the places grow along the batch.
        const size_t old_size = order.size();
        batch_places.resize(n);
        const auto number_at = [&](size_t at) {
            const SELECTION_ENTRY &old = entries[order[at]];
            return order_number(old.*key, old.player_id);
        };
        size_t low = 0;
        for (size_t j = 0; j < n; ++j) {
            low = first_place_below(low, old_size, batch_numbers[j] >> 16, number_at);
            batch_places[j] = static_cast<uint32_t>(low);
        }
        // From the back, each run of old entries moves up once, by the
        // count of batch entries before it.
        order.resize(old_size + n);
        size_t run_end = old_size;
        for (size_t j = n; j-- > 0;) {
            const size_t place = batch_places[j];
            std::move_backward(order.begin() + static_cast<std::ptrdiff_t>(place),
                               order.begin() + static_cast<std::ptrdiff_t>(run_end),
                               order.begin() + static_cast<std::ptrdiff_t>(run_end + j + 1));
            const size_t batch_place = MOST_PLACES - 1 - (batch_numbers[j] & (MOST_PLACES - 1));
            order[place + j] = static_cast<uint32_t>(first + batch_place);
            run_end = place;
        }
    }
    placed_entries = entries.size();
    is_last_added_known = false;
}

void SELECTION_POOL::sort()
{
    // A pool not sorted before holds each order in the order of its adds:
    // one sort by id, then each order by its key alone.
    if (is_sorted || !sort_by_id_then_keys()) {
        write_orders();
        for (int kind = 0; kind < ORDER_COUNT; ++kind)
            if (!(owed_sorted_orders & (1u << kind)))
                stable_sort_kept(orders[kind], sort_buffer, sort_numbers,
                                 ORDER_BEFORE{entries, SELECTION_ORDER_KEYS[kind]});
    }
    is_sorted = true;
    is_last_added_known = false;
}

bool SELECTION_POOL::sort_by_id_then_keys()
{
    constexpr size_t MOST_PLACES = size_t{1} << 16;
    const size_t n = entries.size();
    if (n > MOST_PLACES)
        return false;
    if (orders_are_adds && placed_entries == n && n >= 2) {
        // Known to be in the order of the adds: each order is written whole
        // below, so it needs only its size.
        orders_are_adds = false;
        for (std::vector<uint32_t> &order : orders)
            order.resize(n);
    } else {
        write_orders();
        for (const std::vector<uint32_t> &order : orders) {
            if (order.size() != n)
                return false;
            for (size_t i = 0; i < n; ++i)
                if (order[i] != i)
                    return false;
        }
    }
    if (n < 2)
        return true;
    constexpr size_t SMALL_POOL = 96;
    if (n <= SMALL_POOL) {
        sort_small_by_keys_then_ids();
        return true;
    }
    // The higher id first, a player added twice in the order of his adds;
    // each key's span read on the way, but in a pool of some hundreds,
    // where the reads would cost more than the buckets they spare below.
    constexpr size_t SPANS_READ_UP_TO = 256;
    const bool reads_spans = n <= SPANS_READ_UP_TO;
    int32_t least[ORDER_COUNT];
    int32_t most[ORDER_COUNT];
    std::fill_n(least, ORDER_COUNT, INT16_MAX);
    std::fill_n(most, ORDER_COUNT, INT16_MIN);
    // Ids as numbers that order as the ids do, and their span.
    uint32_t least_id = UINT32_MAX;
    uint32_t most_id = 0;
    for (size_t i = 0; i < n; ++i) {
        const uint32_t id = static_cast<uint32_t>(entries[i].player_id) ^ 0x80000000u;
        least_id = std::min(least_id, id);
        most_id = std::max(most_id, id);
    }
    for (size_t i = 0; reads_spans && i < n; ++i) {
        const SELECTION_ENTRY &entry = entries[i];
        const int32_t keys[ORDER_COUNT] = {entry.general_key, entry.pitching_key, entry.vs_left_key,
                                           entry.hitting_key};
        for (int kind = 0; kind < ORDER_COUNT; ++kind) {
            least[kind] = std::min(least[kind], keys[kind]);
            most[kind] = std::max(most[kind], keys[kind]);
        }
    }
    sort_buffer.resize(n);
    radix_numbers.resize(2 * n);
    uint32_t *const numbers = radix_numbers.data();
    // An organisation's ids lie within 16 bits of each other: counting passes
    // over their distance below the highest, as the keys are sorted below.
    constexpr int ID_SPAN_BITS = 16;
    if (const int id_bits = std::bit_width(most_id - least_id); id_bits <= ID_SPAN_BITS) {
        const auto digit_of = [&](size_t place) {
            return most_id - (static_cast<uint32_t>(entries[place].player_id) ^ 0x80000000u);
        };
        const auto place_of = [](uint32_t place) { return place; };
        counting_sort_places(n, id_bits, digit_of, place_of, numbers, sort_buffer.data());
    } else {
        sort_numbers.resize(n);
        for (size_t i = 0; i < n; ++i) {
            const auto id = static_cast<uint64_t>(static_cast<uint32_t>(entries[i].player_id) ^ 0x80000000u);
            sort_numbers[i] = id << 32 | (UINT32_MAX - i);
        }
        std::sort(sort_numbers.begin(), sort_numbers.end(), std::greater<>());
        for (size_t i = 0; i < n; ++i)
            sort_buffer[i] = static_cast<uint32_t>(UINT32_MAX - (sort_numbers[i] & UINT32_MAX));
    }
    for (int kind = 0; kind < ORDER_COUNT; ++kind) {
        if (const int same = earlier_order_of_same_keys(entries, kind); same >= 0) {
            if (owed_sorted_orders & (1u << same))
                owed_sorted_orders |= static_cast<uint8_t>(1u << kind);
            else
                orders[kind] = orders[same];
            continue;
        }
        // One key in every entry (a policy without this order's key reads
        // 0): the stable order is the id order itself.
        if (reads_spans && least[kind] == most[kind]) {
            orders[kind].assign(sort_buffer.begin(), sort_buffer.end());
            continue;
        }
        if (kind == BY_VS_LEFT) {
            owed_sorted_orders |= static_cast<uint8_t>(1u << kind);
            continue;
        }
        const ID_ORDERED_KEYS keys{entries, sort_buffer, SELECTION_ORDER_KEYS[kind]};
        if (reads_spans)
            sort_stably_by_key<true>(keys, least[kind], most[kind], numbers, orders[kind]);
        else
            sort_stably_by_key<false>(keys, INT16_MIN, INT16_MAX, numbers, orders[kind]);
    }
    return true;
}

void SELECTION_POOL::sort_small_by_keys_then_ids()
{
    // A pool where walking the buckets would cost more than the entries:
    // each order sorts numbers that hold the key's descending digit, the
    // id's descending digit and the add, so that one plain sort an order
    // gives what the id sort and the stable key sort give.
    const size_t n = entries.size();
    sort_numbers.resize(n);
    uint64_t *const numbers = sort_numbers.data();
    for (int kind = 0; kind < ORDER_COUNT; ++kind) {
        if (const int same = earlier_order_of_same_keys(entries, kind); same >= 0) {
            if (owed_id_orders & (1u << same))
                owed_id_orders |= static_cast<uint8_t>(1u << kind);
            else if (owed_sorted_orders & (1u << same))
                owed_sorted_orders |= static_cast<uint8_t>(1u << kind);
            else
                orders[kind] = orders[same];
            continue;
        }
        const int16_t SELECTION_ENTRY::*key = SELECTION_ORDER_KEYS[kind];
        // One key in every entry (a policy without this order's key reads
        // 0): the id order, owed until it is read.
        const int16_t first_key = entries[0].*key;
        if (std::all_of(entries.begin(), entries.end(),
                        [&](const SELECTION_ENTRY &entry) { return entry.*key == first_key; })) {
            owed_id_orders |= static_cast<uint8_t>(1u << kind);
            continue;
        }
        if (kind == BY_VS_LEFT) {
            owed_sorted_orders |= static_cast<uint8_t>(1u << kind);
            continue;
        }
        for (size_t i = 0; i < n; ++i)
            numbers[i] = ascending_order_number(entries[i], key, i);
        std::sort(numbers, numbers + n);
        std::vector<uint32_t> &order = orders[kind];
        for (size_t place = 0; place < n; ++place)
            order[place] = static_cast<uint32_t>(numbers[place] & 0xFFFF);
    }
}

void SELECTION_POOL::remove(uint32_t index)
{
    if (index >= entries.size())
        return;
    write_orders();
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
    for (int kind = 0; kind < ORDER_COUNT; ++kind) {
        if (owed_sorted_orders & (1u << kind))
            continue;
        std::vector<uint32_t> &order = orders[kind];
        size_t kept = 0;
        for (const uint32_t at : order)
            if (at != index)
                order[kept++] = at - (at > index ? 1 : 0);
        order.resize(kept);
    }
    if (index < placed_entries)
        --placed_entries;
    is_last_added_known = false;
}

void SELECTION_POOL::remove_last()
{
    if (entries.empty())
        return;
    write_orders();
    const auto index = static_cast<uint32_t>(entries.size() - 1);
    for (int kind = 0; kind < ORDER_COUNT; ++kind) {
        if (owed_sorted_orders & (1u << kind))
            continue;
        std::vector<uint32_t> &order = orders[kind];
        const size_t at = last_added_at[kind];
        if (is_last_added_known && at < order.size() && order[at] == index)
            order.erase(order.begin() + static_cast<std::ptrdiff_t>(at));
        else if (const auto found = std::find(order.begin(), order.end(), index); found != order.end())
            order.erase(found);
    }
    entries.pop_back();
    placed_entries = std::min(placed_entries, entries.size());
    is_last_added_known = false;
}
