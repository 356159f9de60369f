// free_agent_market.cpp - the kept, sorted free-agent entries of a league.
#include "ai/signings/free_agent_market.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "ai/roster/keep_bonus.h"
#include "ai/signings/signing_common.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/leagues/league_log_records.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "platform/prefetch.h"
#include "utilities/game_random.h"

namespace {

constexpr double FARM_TALENT = 1.2;

// The fields of a value block a policy's four keys read, looked up once
// for a walk; a policy without a key compares the overall value there,
// which only asks more of a kept member.
struct KEY_FIELDS {
    int16_t PLAYER_VALUES::*at[4];

    explicit KEY_FIELDS(const SELECTION_POLICY &policy)
    {
        const VALUE_KEY *const keys[4] = {&policy.general_key, &policy.pitching_key, &policy.vs_left_key,
                                          &policy.hitting_key};
        for (int k = 0; k < 4; ++k)
            at[k] = keys[k]->field ? keys[k]->field : &PLAYER_VALUES::overall_value;
    }
    int16_t key(const PLAYER_VALUES &values, int k) const { return values.*at[k]; }
};

// The fields both signing policies' keys read, known to the compiler: a
// kept market's walk then reads each at its place, with no register or
// stack slot held for where it lies. The same values as KEY_FIELDS of
// such a policy, so either walk reads the members of the other.
struct SIGNING_KEY_FIELDS {
    static constexpr int16_t PLAYER_VALUES::*at[4] = {&PLAYER_VALUES::overall_value, &PLAYER_VALUES::pitching_value,
                                                      &PLAYER_VALUES::pitching_value_vsl,
                                                      &PLAYER_VALUES::offensive_value};

    static bool suits(const SELECTION_POLICY &policy)
    {
        const VALUE_KEY *const keys[4] = {&policy.general_key, &policy.pitching_key, &policy.vs_left_key,
                                          &policy.hitting_key};
        for (int k = 0; k < 4; ++k)
            if (keys[k]->field != at[k])
                return false;
        return true;
    }
    static int16_t key(const PLAYER_VALUES &values, int k) { return values.*at[k]; }
};

// The fields the member check compares (those MEMBER records, the keys
// being the signing policies'), as places in a player.
struct PLAYER_FIELD {
    size_t at;
    size_t size;
};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
#define KVRN_MEMBER_FIELD(name) PLAYER_FIELD{offsetof(PLAYER, name), sizeof(PLAYER::name)}
#define KVRN_MEMBER_VALUE(name)                                                                                \
    PLAYER_FIELD { offsetof(PLAYER, values) + offsetof(PLAYER_VALUES, name), sizeof(PLAYER_VALUES::name) }
constexpr std::array<PLAYER_FIELD, 17> MEMBER_FIELDS = {
    KVRN_MEMBER_FIELD(player_id),      KVRN_MEMBER_FIELD(value_revision),   KVRN_MEMBER_FIELD(team_id),
    KVRN_MEMBER_FIELD(injury_left),    KVRN_MEMBER_FIELD(position),         KVRN_MEMBER_FIELD(role),
    KVRN_MEMBER_FIELD(throws),         KVRN_MEMBER_FIELD(was_on_active),    KVRN_MEMBER_FIELD(free_agent),
    KVRN_MEMBER_FIELD(injury_is_injured), KVRN_MEMBER_FIELD(was_on_dl),     KVRN_MEMBER_FIELD(must_be_active),
    KVRN_MEMBER_VALUE(talent_value),   KVRN_MEMBER_VALUE(overall_value),    KVRN_MEMBER_VALUE(pitching_value),
    KVRN_MEMBER_VALUE(pitching_value_vsl), KVRN_MEMBER_VALUE(offensive_value)};
#undef KVRN_MEMBER_FIELD
#undef KVRN_MEMBER_VALUE
#pragma GCC diagnostic pop

// Those fields as a few loads of 16 bytes of the player, each holding
// fields that lie close together, masked to their bytes and placed in one
// of a few lanes of 16 bytes: a load may start a few bytes before its
// first field, so that its fields fall on bytes of the lane no other load
// placed there uses, and the lane is the OR of its masked loads. Equal
// lanes are then equal fields, byte for byte, and a member's record holds
// the fields in three lanes where each load kept its own 8 or 16 bytes
// (a record of one cache line in place of one and a half): a kept
// market's walk reads the records of every member on every team's call.
using WINDOW_BYTES = uint64_t __attribute__((vector_size(16)));
constexpr size_t WINDOW_WIDTH = sizeof(WINDOW_BYTES);
constexpr size_t NARROW_WIDTH = sizeof(uint64_t);
struct FIELD_LOAD {
    size_t at = 0;     // in the player
    size_t lane = 0;
    uint8_t mask[WINDOW_WIDTH] = {};
    size_t first = 0;    // its fields in member_fields_in_place(), [first, end)
    size_t end = 0;
};

constexpr std::array<PLAYER_FIELD, MEMBER_FIELDS.size()> member_fields_in_place()
{
    std::array<PLAYER_FIELD, MEMBER_FIELDS.size()> fields = MEMBER_FIELDS;
    std::sort(fields.begin(), fields.end(), [](const PLAYER_FIELD &a, const PLAYER_FIELD &b) { return a.at < b.at; });
    return fields;
}

// Where each load lies and the lanes they go to. The fields are grouped in
// place order, a group ending where the next field would not fit in 16
// bytes from its first; the groups holding the most bytes are placed
// first, each in the first lane and at the first shift where its bytes are
// free (this places the member fields in three lanes).
struct FIELD_LOADS {
    std::array<FIELD_LOAD, MEMBER_FIELDS.size()> loads{};
    size_t load_count = 0;
    size_t lane_count = 0;
};

constexpr FIELD_LOADS place_loads()
{
    const std::array<PLAYER_FIELD, MEMBER_FIELDS.size()> fields = member_fields_in_place();
    FIELD_LOADS placed;
    std::array<FIELD_LOAD, MEMBER_FIELDS.size()> &loads = placed.loads;
    for (size_t f = 0; f < fields.size(); ++f) {
        if (placed.load_count == 0
            || fields[f].at + fields[f].size > fields[loads[placed.load_count - 1].first].at + WINDOW_WIDTH)
            loads[placed.load_count++].first = f;
        loads[placed.load_count - 1].end = f + 1;
    }
    const auto bytes_of = [&fields](const FIELD_LOAD &load) {
        size_t count = 0;
        for (size_t f = load.first; f < load.end; ++f)
            count += fields[f].size;
        return count;
    };
    std::array<size_t, MEMBER_FIELDS.size()> order{};
    for (size_t l = 0; l < placed.load_count; ++l)
        order[l] = l;
    for (size_t o = 1; o < placed.load_count; ++o)   // most bytes first, ties in place order
        for (size_t at = o; at > 0 && bytes_of(loads[order[at - 1]]) < bytes_of(loads[order[at]]); --at)
            std::swap(order[at - 1], order[at]);
    std::array<std::array<bool, WINDOW_WIDTH>, MEMBER_FIELDS.size()> taken{};
    for (size_t o = 0; o < placed.load_count; ++o) {
        FIELD_LOAD &load = loads[order[o]];
        const size_t first_at = fields[load.first].at;
        const size_t span = fields[load.end - 1].at + fields[load.end - 1].size - first_at;
        bool done = false;
        for (size_t lane = 0; !done; ++lane) {
            for (size_t shift = 0; !done && shift + span <= WINDOW_WIDTH && shift <= first_at; ++shift) {
                bool free = first_at - shift + WINDOW_WIDTH <= sizeof(PLAYER);
                for (size_t f = load.first; free && f < load.end; ++f) {
                    const size_t from = fields[f].at - first_at + shift;
                    for (size_t b = from; b < from + fields[f].size; ++b)
                        free = free && !taken[lane][b];
                }
                if (!free)
                    continue;
                load.at = first_at - shift;
                load.lane = lane;
                for (size_t f = load.first; f < load.end; ++f)
                    for (size_t b = fields[f].at - load.at; b < fields[f].at - load.at + fields[f].size; ++b) {
                        taken[lane][b] = true;
                        load.mask[b] = 0xFF;
                    }
                placed.lane_count = std::max(placed.lane_count, lane + 1);
                done = true;
            }
        }
    }
    return placed;
}

constexpr FIELD_LOADS MEMBER_LOADS = place_loads();
constexpr size_t MEMBER_LOAD_COUNT = MEMBER_LOADS.load_count;
constexpr size_t MEMBER_LANES = MEMBER_LOADS.lane_count;
static_assert(MEMBER_LANES <= 3, "the member fields fit in three lanes");

// Checked apart from the placing: every byte of every member field is in
// one load's mask, and no two loads of a lane mask the same byte (an OR of
// two loads would hide a change of either there).
constexpr bool loads_hold_each_field_byte_once()
{
    for (const PLAYER_FIELD &field : MEMBER_FIELDS)
        for (size_t at = field.at; at < field.at + field.size; ++at) {
            size_t holding = 0;
            for (size_t l = 0; l < MEMBER_LOAD_COUNT; ++l) {
                const FIELD_LOAD &load = MEMBER_LOADS.loads[l];
                holding += at >= load.at && at < load.at + WINDOW_WIDTH && load.mask[at - load.at] != 0 ? 1 : 0;
            }
            if (holding != 1)
                return false;
        }
    for (size_t a = 0; a < MEMBER_LOAD_COUNT; ++a)
        for (size_t b = a + 1; b < MEMBER_LOAD_COUNT; ++b)
            for (size_t byte = 0; byte < WINDOW_WIDTH; ++byte)
                if (MEMBER_LOADS.loads[a].lane == MEMBER_LOADS.loads[b].lane && MEMBER_LOADS.loads[a].mask[byte] != 0
                    && MEMBER_LOADS.loads[b].mask[byte] != 0)
                    return false;
    for (size_t l = 0; l < MEMBER_LOAD_COUNT; ++l)
        if (MEMBER_LOADS.loads[l].at + WINDOW_WIDTH > sizeof(PLAYER))
            return false;
    return true;
}
static_assert(loads_hold_each_field_byte_once());

// The load whose mask holds the field at that place.
constexpr size_t load_holding(size_t at)
{
    for (size_t l = 0; l < MEMBER_LOAD_COUNT; ++l) {
        const FIELD_LOAD &load = MEMBER_LOADS.loads[l];
        if (at >= load.at && at < load.at + WINDOW_WIDTH && load.mask[at - load.at] != 0)
            return l;
    }
    return MEMBER_LOAD_COUNT;
}

// Eight bytes of the load's mask from that place, as a word.
template <size_t LOAD> constexpr uint64_t mask_word(size_t from)
{
    std::array<uint8_t, NARROW_WIDTH> mask{};
    for (size_t b = 0; b < NARROW_WIDTH; ++b)
        mask[b] = MEMBER_LOADS.loads[LOAD].mask[from + b];
    return std::bit_cast<uint64_t>(mask);
}

// The load's mask made of its two words (the first at the lower address),
// as clang cannot bit-cast to a vector in a constant expression.
template <size_t LOAD> constexpr WINDOW_BYTES load_mask()
{
    return WINDOW_BYTES{mask_word<LOAD>(0), mask_word<LOAD>(NARROW_WIDTH)};
}

// The player's member fields in their lanes: a load and a mask each, and
// an OR where a lane takes more than one, places and masks known to the
// compiler.
struct MEMBER_LANE_BYTES {
    WINDOW_BYTES lane[MEMBER_LANES];
};
inline MEMBER_LANE_BYTES lanes_of(const PLAYER &player)
{
    MEMBER_LANE_BYTES lanes{};
    [&]<size_t... LOAD>(std::index_sequence<LOAD...>) {
        const auto take = [&]<size_t L>(std::integral_constant<size_t, L>) {
            WINDOW_BYTES bytes;
            std::memcpy(&bytes, reinterpret_cast<const unsigned char *>(&player) + MEMBER_LOADS.loads[L].at,
                        sizeof bytes);
            constexpr WINDOW_BYTES MASK = load_mask<L>();
            lanes.lane[MEMBER_LOADS.loads[L].lane] |= bytes & MASK;
        };
        (take(std::integral_constant<size_t, LOAD>()), ...);
    }(std::make_index_sequence<MEMBER_LOAD_COUNT>());
    return lanes;
}

// One player of the list as the entries were made: a list whose players
// (or what the entries read of them) changed, or a league loaded anew, is
// another market. A player loaded anew may sit where an old one was and
// start from the same revision, so the fields read are compared as well.
// Of his value block the entries read only the policy's keys, on his own
// block or on the view's copy of it, which differs only by the farm
// yardstick's test of his talent; the copy is written afresh every call.
// The flags and the team are read by the view's test and the keeper tests,
// and a player signed and released in place the same day moves them
// without his revision. A cache line each, the walk reading them in a row.
struct alignas(CACHE_LINE_BYTES) MEMBER {
    const PLAYER *player;
    // A policy's own keys, when they are not the signing policies'.
    int16_t keys[4];
    MEMBER_LANE_BYTES lanes;

    template <typename FIELDS> static MEMBER of(const PLAYER &player, const FIELDS &fields)
    {
        const PLAYER_VALUES &values = player.values;
        return MEMBER{&player,
                      {fields.key(values, 0), fields.key(values, 1), fields.key(values, 2), fields.key(values, 3)},
                      lanes_of(player)};
    }
    // The field at that place in a player, as recorded.
    template <typename T, size_t AT> T recorded() const
    {
        constexpr size_t LOAD = load_holding(AT);
        static_assert(LOAD < MEMBER_LOAD_COUNT, "a member field");
        const auto *const bytes = reinterpret_cast<const unsigned char *>(&lanes.lane[MEMBER_LOADS.loads[LOAD].lane]);
        T value;
        std::memcpy(&value, bytes + (AT - MEMBER_LOADS.loads[LOAD].at), sizeof value);
        return value;
    }
    int32_t player_id() const;
    // As in_view found him when the entries were made.
    bool had_entry(const FREE_AGENT_VIEW &view) const;
    // Read from the player in place, with no copy made: most team calls
    // find the list as it was.
    bool is(const PLAYER &other, const SIGNING_KEY_FIELDS &) const
    {
        if (player != &other)
            return false;
        const MEMBER_LANE_BYTES now = lanes_of(other);
        WINDOW_BYTES differ = {0, 0};
        for (size_t lane = 0; lane < MEMBER_LANES; ++lane)
            differ |= now.lane[lane] ^ lanes.lane[lane];
        return (differ[0] | differ[1]) == 0;
    }
    // Those fields (the signing keys among them, which only asks more of a
    // kept member) and the policy's keys.
    bool is(const PLAYER &other, const KEY_FIELDS &fields) const
    {
        const PLAYER_VALUES &values = other.values;
        return is(other, SIGNING_KEY_FIELDS{}) && keys[0] == fields.key(values, 0) && keys[1] == fields.key(values, 1)
               && keys[2] == fields.key(values, 2) && keys[3] == fields.key(values, 3);
    }
};
static_assert(sizeof(MEMBER) == 64, "a member's record is one cache line");

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
inline int32_t MEMBER::player_id() const
{
    return recorded<decltype(PLAYER::player_id), offsetof(PLAYER, player_id)>();
}

inline bool MEMBER::had_entry(const FREE_AGENT_VIEW &view) const
{
    static_assert(sizeof(PLAYER::free_agent) == sizeof(uint8_t));   // the flag's byte
    return recorded<uint8_t, offsetof(PLAYER, free_agent)>() != 0
           && recorded<decltype(PLAYER::injury_left), offsetof(PLAYER, injury_left)>() <= view.max_injury_days;
}
#pragma GCC diagnostic pop

struct MARKET {
    int32_t league_id = 0;
    int32_t team_league_id = 0;   // the starter grades and the counting rule are the team league's
    const SELECTION_POLICY *policy = nullptr;
    int max_injury_days = 0;
    int32_t yardstick_id = 0;
    int64_t day = -1;
    std::vector<MEMBER> members;
    SELECTION_POOL pool;
};

bool kept_markets = true;
std::vector<std::unique_ptr<MARKET>> markets;

void list_members(const LEAGUE &league, const SELECTION_POLICY &policy, std::vector<MEMBER> *members)
{
    const KEY_FIELDS fields(policy);
    members->clear();
    for (int32_t i = 0; i < league.free_agent_pool.count(); ++i)
        if (const PLAYER *player = league.free_agent_pool.get_as<PLAYER>(i))
            members->push_back(MEMBER::of(*player, fields));
}

bool in_view(const PLAYER *player, const FREE_AGENT_VIEW &view)
{
    return player && player->free_agent && player->injury_left <= view.max_injury_days;
}

// What a market writes into the free agents themselves: the slot and the
// values their entries are made from. It reads neither, so writing it
// twice leaves what writing it once does. In line: a kept market's walk
// writes it into every free agent on every team's call.
[[gnu::always_inline]] inline void take_view(PLAYER &player, const FREE_AGENT_VIEW &view)
{
    // In place, not through a call: the call and the registers saved around
    // it cost the walk more than the rest of the view.
    player.roster_slot = signing_best_position(player);
    player.gm_values = player.values;
    if (view.farm_yardstick
        && player.gm_values.talent_value
               < round_to_int(FARM_TALENT * league_average_value(*view.farm_yardstick, player))) {
        player.gm_values.overall_value = -1;
        player.gm_values.offensive_value = -1;
        player.gm_values.pitching_value = -1;
    }
}

void free_agent_market_build(MARKET &market, LEAGUE &league, const SELECTION_CONTEXT &context, const FREE_AGENT_VIEW &view)
{
    market.pool.clear();
    market.pool.reserve(static_cast<size_t>(league.free_agent_pool.count()));
    for (int32_t i = 0; i < league.free_agent_pool.count(); ++i) {
        PLAYER *player = league.free_agent_pool.get_as<PLAYER>(i);
        if (!in_view(player, view))
            continue;
        take_view(*player, view);
        market.pool.add(context.make_entry(*player, *view.policy));
    }
    market.pool.sort();
}

// The walk of retake_members from the member found changed on, apart so
// that the walk of an unchanged list stays as tight as it was. A member
// out of the view now (signed in place, most often) adds nothing to a
// build: his entry, if he had one, is taken out and he is recorded as he
// is, the walk going on. Any other change makes the market again.
template <typename FIELDS>
[[gnu::noinline]] bool retake_changed_members(const PTRARRAY &list, int32_t list_at, std::vector<MEMBER> &members,
                                              size_t at, SELECTION_POOL &pool, const FREE_AGENT_VIEW &seen,
                                              const FIELDS &fields)
{
    uint32_t entry_at = 0;   // the entries are the members in the view, in order
    for (size_t before = 0; before < at; ++before)
        entry_at += members[before].had_entry(seen) ? 1 : 0;
    for (int32_t i = list_at; i < list.count(); ++i) {
        PLAYER *player = list.get_as<PLAYER>(i);
        if (!player)
            continue;
        if (at == members.size())
            return false;
        MEMBER &was = members[at];
        ++at;
        if (!was.is(*player, fields)) {
            if (was.player != player || was.player_id() != player->player_id || in_view(player, seen))
                return false;
            if (was.had_entry(seen))
                pool.remove(entry_at);
            was = MEMBER::of(*player, fields);
            continue;
        }
        if (in_view(player, seen)) {
            take_view(*player, seen);
            ++entry_at;
        }
    }
    return at == members.size();
}

// What a kept market's walk reads and writes of a free agent: the member
// check's fields and the view's slot, position and value blocks. The walk
// passes the whole list on every team's call, on lines the team's other
// work has let go, so they are asked for a few players ahead. A player
// starts on a line of his own, so the lines those bytes lie on are known
// when compiled: each is asked for once, one instruction a line.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(alignof(PLAYER) % CACHE_LINE_BYTES == 0, "a player's lines follow from the offsets");
constexpr std::array<PLAYER_FIELD, MEMBER_FIELDS.size() + 5> WALKED_FIELDS = [] {
    std::array<PLAYER_FIELD, MEMBER_FIELDS.size() + 5> fields{};
    std::copy(MEMBER_FIELDS.begin(), MEMBER_FIELDS.end(), fields.begin());
    fields[MEMBER_FIELDS.size()] = PLAYER_FIELD{offsetof(PLAYER, values), sizeof(PLAYER::values)};
    fields[MEMBER_FIELDS.size() + 1] = PLAYER_FIELD{offsetof(PLAYER, gm_values), sizeof(PLAYER::gm_values)};
    fields[MEMBER_FIELDS.size() + 2] = PLAYER_FIELD{offsetof(PLAYER, roster_slot), sizeof(PLAYER::roster_slot)};
    fields[MEMBER_FIELDS.size() + 3] = PLAYER_FIELD{offsetof(PLAYER, position), sizeof(PLAYER::position)};
    fields[MEMBER_FIELDS.size() + 4] =
        PLAYER_FIELD{offsetof(PLAYER, best_position_cache), sizeof(PLAYER::best_position_cache)};
    return fields;
}();
#pragma GCC diagnostic pop

constexpr bool is_walked_line(size_t line)
{
    for (const PLAYER_FIELD &field : WALKED_FIELDS)
        if (field.at / CACHE_LINE_BYTES <= line && line <= (field.at + field.size - 1) / CACHE_LINE_BYTES)
            return true;
    return false;
}
constexpr size_t count_walked_lines()
{
    size_t count = 0;
    for (size_t line = 0; line < sizeof(PLAYER) / CACHE_LINE_BYTES; ++line)
        count += is_walked_line(line) ? 1 : 0;
    return count;
}
constexpr size_t WALKED_LINE_COUNT = count_walked_lines();
// The player keeps what the walk reads and writes of him together
// (player.h): his ids and flags on two lines, the value blocks and the
// roster slot on three.
static_assert(WALKED_LINE_COUNT == 5, "the walk's fields of a player moved apart");
constexpr std::array<size_t, WALKED_LINE_COUNT> WALKED_LINES = [] {
    std::array<size_t, WALKED_LINE_COUNT> lines{};
    size_t count = 0;
    for (size_t line = 0; line < sizeof(PLAYER) / CACHE_LINE_BYTES; ++line)
        if (is_walked_line(line))
            lines[count++] = line * CACHE_LINE_BYTES;
    return lines;
}();

constexpr size_t MEMBER_PREFETCH_AHEAD = 4;
void prefetch_member_fields(const PLAYER *player)
{
    [player]<size_t... LINE>(std::index_sequence<LINE...>) {
        prefetch_lines_at<WALKED_LINES[LINE]...>(player);
    }(std::make_index_sequence<WALKED_LINE_COUNT>());
}

// Whether the list's players are the members, in order, as list_members
// would list them, the market's entries following those who left the
// view. A kept market writes the view into its players again as the walk
// passes them: others (another team's evaluation) may have written them
// since, and what is played must not depend on whether the market was
// kept, or a league loaded again in the day would play otherwise. One walk
// rather than a check and then a second walk: a member found changed
// hands the walk on, and the build that follows a false answer writes the
// view into every player again.
template <typename FIELDS>
bool retake_members_by(LEAGUE &league, std::vector<MEMBER> &members, SELECTION_POOL &pool, const FREE_AGENT_VIEW &view,
                       const FIELDS &fields)
{
    const PTRARRAY &list = league.free_agent_pool;
    const int32_t count = list.count();
    // Copies the writes into the players cannot touch, so not read again
    // for each one.
    const FREE_AGENT_VIEW seen = view;
    const MEMBER *const member = members.data();
    const size_t member_count = members.size();
    size_t at = 0;
    for (int32_t i = 0; i < count; ++i) {
        // The players ahead as recorded, not as listed: the hint is read
        // from the walk's own records, and one of a list that moved since
        // only asks for other lines.
        if (at + MEMBER_PREFETCH_AHEAD < member_count)
            prefetch_member_fields(member[at + MEMBER_PREFETCH_AHEAD].player);
        PLAYER *player = list.get_as<PLAYER>(i);
        if (!player)
            continue;
        if (at == member_count)
            return false;
        if (!member[at].is(*player, fields))
            return retake_changed_members(list, i, members, at, pool, seen, fields);
        ++at;
        if (in_view(player, seen))
            take_view(*player, seen);
    }
    return at == member_count;
}

bool retake_members(LEAGUE &league, std::vector<MEMBER> &members, SELECTION_POOL &pool, const FREE_AGENT_VIEW &view)
{
    if (SIGNING_KEY_FIELDS::suits(*view.policy))
        return retake_members_by(league, members, pool, view, SIGNING_KEY_FIELDS{});
    return retake_members_by(league, members, pool, view, KEY_FIELDS(*view.policy));
}

// What a free agent's salary grade reads of him. An entry counts only in
// the generation it was made in: a new generation empties the table
// without touching it.
struct GRADED {
    uint32_t generation = 0;
    const PLAYER *player = nullptr;
    uint32_t revision;
    int32_t best_offer_id;
    size_t offers;
    int32_t salary;
    int16_t age;
    int16_t service_years;
    uint8_t position;
    uint8_t role;
    uint8_t is_major;
    int8_t grade;
    bool holds_for(const PLAYER &of) const
    {
        return player == &of && revision == of.value_revision && best_offer_id == of.best_contract_offer_id
               && offers == of.offers.size() && salary == of.contract.current_salary() && age == of.age
               && service_years == of.mlb_service_years && position == of.position && role == of.role
               && is_major == of.contract.is_major;
    }
};

// One league's grading as the grades read it, in one walk: its state,
// tables and value distributions, and the world's rating switches, each
// value given to `take` in turn. The distributions are read through their
// sorted copies, which are made again only when a list's revision moves,
// so the league object and the two revisions stand for them.
template <class TAKE>
void walk_grading(const LEAGUE &league, const WORLD *world, TAKE &&take)
{
    take(league.league_state);
    take(league.season_year);
    take(league.next_draft_type);
    for (int i = 0; i < LEAGUE_VALUE_TABLE_SIZE; ++i) {
        take(league.value_grade_table[i]);
        take(league.potential_grade_table[i]);
    }
    take(static_cast<int64_t>(league.instance_number));
    take(league.league_values.revision());
    take(league.league_potential_values.revision());
    if (world) {
        take(world->use_scouts);
        take(world->overall_by_ai_evaluation);
        take(world->overall_vs_all_players);
    }
}

// The grading last seen, value by value: compared where the league holds
// it, with no hash chain to wait on, and exact.
struct GRADING_SEEN {
    std::vector<int64_t> values;

    bool matches(const LEAGUE &league) const
    {
        size_t at = 0;
        bool same = true;
        walk_grading(league, get_loaded_world(), [&](int64_t value) {
            same &= at < values.size() && values[at] == value;
            ++at;
        });
        return same && at == values.size();
    }
    void take(const LEAGUE &league)
    {
        values.clear();
        walk_grading(league, get_loaded_world(), [&](int64_t value) { values.push_back(value); });
    }
};

}   // namespace

// The grades of one league's day, indexed by player id: the signing pass
// asks for every free agent of the market once per team, and a table
// emptied by a generation count costs no hashing and no allocation a day.
struct FREE_AGENT_GRADES {
    int32_t league_id = 0;
    int64_t day = -1;
    GRADING_SEEN grading;
    int32_t asking_team_id = 0;
    uint32_t generation = 1;
    std::vector<GRADED> of_player;

    void forget_all()
    {
        if (++generation == 0) {
            for (GRADED &graded : of_player)
                graded.generation = 0;
            generation = 1;
        }
    }
};

namespace {

// Player ids stay below this in any league the program makes; a larger
// one is graded afresh every time rather than growing the table.
constexpr int32_t GRADED_IDS = 1 << 22;

std::vector<std::unique_ptr<FREE_AGENT_GRADES>> kept_grades;

FREE_AGENT_GRADES *grades_of(const LEAGUE &league)
{
    for (const std::unique_ptr<FREE_AGENT_GRADES> &kept : kept_grades)
        if (kept->league_id == league.league_id)
            return kept.get();
    kept_grades.push_back(std::make_unique<FREE_AGENT_GRADES>());
    kept_grades.back()->league_id = league.league_id;
    return kept_grades.back().get();
}

}   // namespace

int free_agent_salary_grade(PLAYER &player, const TEAM &top_team)
{
    return FREE_AGENT_GRADER(top_team).grade(player);
}

FREE_AGENT_GRADER::FREE_AGENT_GRADER(const TEAM &top_team)
    : top_team(top_team), league(kept_markets ? get_loaded_parent_league(top_team.league_id) : nullptr),
      day(league ? signing_day() : -1), grades(league ? grades_of(*league) : nullptr)
{
}

int FREE_AGENT_GRADER::grade(PLAYER &player) const
{
    if (!league || !player.free_agent)
        return player.get_salary_grade_for_team(top_team.team_id, true);
    // The league's grading is looked at again whenever another organisation
    // asks, so that a change of it during the day is seen; the affiliates of
    // one organisation ask in a row.
    if (grades->day != day || grades->asking_team_id != top_team.team_id) {
        if (grades->day != day || !grades->grading.matches(*league)) {
            grades->forget_all();
            grades->grading.take(*league);
        }
        grades->day = day;
        grades->asking_team_id = top_team.team_id;
    }
    const int32_t id = player.player_id;
    if (id < 0 || id >= GRADED_IDS)
        return player.get_salary_grade_for_team(top_team.team_id, true);
    if (static_cast<size_t>(id) >= grades->of_player.size())
        grades->of_player.resize(static_cast<size_t>(id) + 1);
    GRADED &kept = grades->of_player[static_cast<size_t>(id)];
    if (kept.generation == grades->generation && kept.holds_for(player))
        return kept.grade;
    const int grade = player.get_salary_grade_for_team(top_team.team_id, true);
    kept = GRADED{grades->generation, &player, player.value_revision, player.best_contract_offer_id,
                  player.offers.size(), player.contract.current_salary(), player.age, player.mlb_service_years,
                  player.position, player.role, player.contract.is_major, static_cast<int8_t>(grade)};
    return grade;
}

const SELECTION_POOL &free_agent_market(LEAGUE &list_league, const TEAM &team, const SELECTION_CONTEXT &context,
                                        const FREE_AGENT_VIEW &view)
{
    // That keeper test reads the asking team, and a kept market is shared
    // by the league's teams: its market is made afresh on every ask.
    const bool can_keep = kept_markets && view.policy->keeper_test != KEEPER_TEST::RETURNING;
    const int32_t yardstick_id = view.farm_yardstick ? view.farm_yardstick->league_id : 0;
    const int64_t day = signing_day();
    MARKET *market = nullptr;
    for (const std::unique_ptr<MARKET> &kept : markets)
        if (kept->league_id == list_league.league_id && kept->team_league_id == team.league_id
            && kept->policy == view.policy && kept->max_injury_days == view.max_injury_days
            && kept->yardstick_id == yardstick_id) {
            market = kept.get();
            break;
        }
    if (!market) {
        markets.push_back(std::make_unique<MARKET>());
        market = markets.back().get();
        market->league_id = list_league.league_id;
        market->team_league_id = team.league_id;
        market->policy = view.policy;
        market->max_injury_days = view.max_injury_days;
        market->yardstick_id = yardstick_id;
    } else if (can_keep && market->day == day && retake_members(list_league, market->members, market->pool, view)) {
        return market->pool;
    }
    // Listed before the build, as the entries' making may write into them.
    list_members(list_league, *view.policy, &market->members);
    free_agent_market_build(*market, list_league, context, view);
    market->day = day;
    return market->pool;
}

void set_free_agent_market_kept(bool kept)
{
    kept_markets = kept;
    markets.clear();
    kept_grades.clear();
}
