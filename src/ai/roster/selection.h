// selection.h - the selection passes that fill a roster template from a
// pool of players, best players first: injured keepers, the rotation, the
// bullpen, the field positions, the designated hitter, the benches, then
// anyone to make up the roster size. Every roster the computer general
// manager builds on paper (signings, the projected active roster, the
// organisation trim) runs these passes; what differs between callers is a
// SELECTION_POLICY.
//
// A caller sets each player's GM-view values (and roster_slot) first, makes
// a SELECTION_ENTRY of him through a SELECTION_CONTEXT, puts the entries in
// a SELECTION_POOL and runs a ROSTER_SELECTION over it. The passes read only
// the entries, never the players, so a sorted pool may be kept and reused:
// a player added to a sorted pool is merged into its orders.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ai/roster/keep_bonus.h"
#include "ai/roster/template.h"
#include "model/leagues/signing_eligibility.h"
#include "model/people/player_ratings.h"
#include "model/ratings/fatigue.h"

class PLAYER;
class TEAM;

// A field of a value block the passes order by: the GM-view block, or the
// player's own.
struct VALUE_KEY {
    int16_t PLAYER_VALUES::*field = nullptr;   // null: the policy has no such order
    bool own_block = false;

    int16_t of(const PLAYER &player) const;
};

// Who the first pass places before anyone else.
enum class KEEPER_TEST : uint8_t {
    NONE,                     // no first pass
    INJURED_NOT_FREE_AGENT,   // injured, and not a free agent
    INJURED_WAS_ACTIVE,       // injured, and was_on_active set
    // Back from the team's own disabled list (was_on_dl, on the team's
    // roster), or injured and was_on_active set.
    RETURNING,
};

// Whether a keeper placed by the first pass fills his slot's counter.
enum class KEEPER_COUNTING : uint8_t {
    ALWAYS,
    // Only with fewer than 7 injury days left, or in a league with an
    // active roster limit; otherwise he keeps his place on the list but
    // leaves the slot open for a replacement.
    SHORT_INJURY_OR_ROSTER_LIMIT,
};

struct SELECTION_POLICY {
    VALUE_KEY general_key{};    // the keepers, field positions, bench and fill-up
    VALUE_KEY pitching_key{};   // the rotation and the bullpen
    VALUE_KEY vs_left_key{};    // none: no left-hander rule for the bullpen
    VALUE_KEY hitting_key{};    // the designated hitter
    KEEPER_TEST keeper_test = KEEPER_TEST::NONE;
    // The first pass also counts a pitcher whose role is starter as one.
    bool keeper_role_starts = false;
    KEEPER_COUNTING keeper_counting = KEEPER_COUNTING::ALWAYS;
    // Rotation places left open go to the bullpen.
    bool shortfall_to_bullpen = false;
    // Passes after the first take a foreigner only while the limits allow.
    bool foreigner_test = true;
    // A hitter covers a field position he does not play when his defensive
    // rating there is at least this.
    int16_t covers_position_rating = 26;
    // A second first baseman on the bench must play two infield positions.
    bool pure_first_baseman_rule = true;
    // The bench pass stops once the roster size is reached.
    bool bench_stops_at_roster_size = false;
    // A keeper who must be active is taken over his slot's need.
    bool keeper_must_be_active = false;
    // Once the roster size is reached the field positions and the designated
    // hitter add nobody; a position still counts the player it found.
    bool hitters_stop_at_roster_size = false;
    // The fill-up takes a foreigner only while the limits allow.
    bool fill_up_foreigner_test = false;
    // Once the roster size is reached the rotation and the bullpen add
    // nobody, but count the pitchers they found.
    bool pitchers_stop_at_roster_size = false;
    // Without the fill-up a roster may stay below its size.
    bool fills_up = true;
};

// The policies of the callers. The signing passes: in season, in the
// offseason and for minor-league contracts.
extern const SELECTION_POLICY FREE_AGENT_SELECTION;
extern const SELECTION_POLICY OFFSEASON_SELECTION;
extern const SELECTION_POLICY MINOR_LEAGUE_SELECTION;
// Who would make the projected active roster, and the projected roster's
// counts by position.
extern const SELECTION_POLICY PROJECTED_ROSTER_SELECTION;
extern const SELECTION_POLICY PROJECTED_COUNTS_SELECTION;
// The active roster a computer general manager names, and the playoff
// roster, which has no first pass.
extern const SELECTION_POLICY ACTIVE_ROSTER_SELECTION;
extern const SELECTION_POLICY PLAYOFF_ROSTER_SELECTION;
// An affiliate's roster when the organisation is spread over its levels;
// with ghost players to make up the numbers, no fill-up.
extern const SELECTION_POLICY AFFILIATE_SELECTION;
extern const SELECTION_POLICY AFFILIATE_GHOST_SELECTION;
// The roster an organisation trim keeps on paper: by talent, with no
// foreigner test and no left-hander rule.
extern const SELECTION_POLICY TRIM_SELECTION;

// One player of a pool as the passes see him.
struct SELECTION_ENTRY {
    PLAYER *player = nullptr;
    int32_t player_id = 0;
    int16_t general_key = 0;
    int16_t pitching_key = 0;
    int16_t vs_left_key = 0;
    int16_t hitting_key = 0;
    // A hitter's defensive rating at field positions 2..9.
    int16_t defense[SLOT_RIGHT_FIELD + 1] = {};
    int32_t slot = 0;            // his roster_slot
    int8_t starter_grade = 0;    // in the team's league
    bool is_pitcher = false;
    bool throws_left = false;
    bool is_keeper = false;      // the policy's keeper test
    bool starts_as_keeper = false;   // the first pass's starter test
    bool keeper_counts = false;  // the policy's counting rule
    bool is_foreign = false;     // in the top league, for the team
    bool must_be_active = false;

    bool operator==(const SELECTION_ENTRY &other) const = default;
};

// What a roster build reads of its team once: its league for the starter
// grade and the counting rule, its top league's foreigner rule and limits.
class SELECTION_CONTEXT {
public:
    // Defensive ratings are scaled by experience unless told otherwise.
    explicit SELECTION_CONTEXT(const TEAM &team, bool scale_defense_by_experience = true);

    // The player's entry under the policy, from his roster_slot and the
    // policy's keys.
    SELECTION_ENTRY make_entry(PLAYER &player, const SELECTION_POLICY &policy) const;
    // The entry without what takes working out (the starter grade, the
    // defensive ratings, the starter test and the foreigner test): enough
    // for ROSTER_SELECTION::might_choose.
    SELECTION_ENTRY make_key_entry(PLAYER &player, const SELECTION_POLICY &policy) const;
    const FOREIGNER_LIMITS &limits() const { return foreigner_limits; }
    // Whether the player counts as a foreigner for this team.
    bool is_foreign(const PLAYER &player) const;
    // Whether anyone can: false when the top league has no foreigner limit.
    bool has_domestic_rule() const { return domestic_rule.has_value(); }

private:
    // The pitcher's starter grade in the team's league, as
    // get_starting_pitcher_grade gives it, through the grading kept below.
    int starter_grade(const PLAYER &pitcher) const;

    int32_t team_id = 0;
    int32_t league_id = 0;
    // The team's league, held while the context lives as the team is.
    const LEAGUE *own_league = nullptr;
    bool has_roster_limit = false;
    bool scales_defense = true;
    FOREIGNER_LIMITS foreigner_limits;
    std::optional<DOMESTIC_RULE> domestic_rule;
    // The last grading taken in the team's league, with the main league and
    // the figures starter_grading_in reads: taken again when any of them
    // moved. A pool grades hundreds of pitchers in one league, and a
    // context may outlive a day's new league averages.
    struct KEPT_GRADING {
        const LEAGUE *main_league = nullptr;
        int32_t average_stuff = 0;
        double stuff_modifier = 0;
        double equivalency = 0;
        uint8_t level = 0;
        STARTER_GRADING grading;
        bool is_known = false;
    };
    mutable KEPT_GRADING kept_grading;
};

// Asks memory for what make_entry reads of a player: his keys, value blocks and working
// fields, the pitching ratings the starter grade weighs, the fielding
// ratings and experience the kept defensive ratings are checked by. A
// build's walk over an organisation otherwise waits on each player's lines
// in turn; called a few players ahead, they arrive while it works.
void prefetch_entry_fields(const PLAYER *player);
// The kept defensive ratings' slot of the player, whose id is read: for a
// player whose fields were asked for before.
void prefetch_entry_slot(const PLAYER *player);
constexpr size_t ENTRY_PREFETCH_AHEAD = 3;   // players ahead of the entries and the keep bonus
constexpr size_t ENTRY_SLOT_PREFETCH_AHEAD = 1;

// In a walk making the entries of count players, player_at(k) the k-th: asks
// for the fields of the player three ahead and the slot of the next.
template <typename PLAYER_AT> void prefetch_entries_ahead(size_t at, size_t count, PLAYER_AT player_at)
{
    if (at + ENTRY_PREFETCH_AHEAD < count)
        prefetch_entry_fields(player_at(at + ENTRY_PREFETCH_AHEAD));
    if (at + ENTRY_SLOT_PREFETCH_AHEAD < count)
        prefetch_entry_slot(player_at(at + ENTRY_SLOT_PREFETCH_AHEAD));
}

// The same for a walk that weighs each player's keep bonus before his
// entry: the bonus's fields and the entry's of the player three ahead.
template <typename PLAYER_AT> void prefetch_keep_bonus_and_entry_ahead(size_t at, size_t count, PLAYER_AT player_at)
{
    if (at + ENTRY_PREFETCH_AHEAD < count) {
        const PLAYER *ahead = player_at(at + ENTRY_PREFETCH_AHEAD);
        prefetch_keep_bonus_fields(ahead);
        prefetch_entry_fields(ahead);
    }
}

// The pool in the passes' four orders, each descending by its key with
// equal keys putting the higher player id first.
class SELECTION_POOL {
public:
    enum ORDER : int { BY_GENERAL, BY_PITCHING, BY_VS_LEFT, BY_HITTING, ORDER_COUNT };

    void clear();
    void reserve(size_t players);
    // Appended while unsorted; merged into the orders once sorted.
    void add(const SELECTION_ENTRY &entry);
    // A batch: appended entries stay out of the orders until
    // place_appended() gives the orders that adding each in turn would,
    // each order of a sorted pool moved once for the whole batch rather
    // than once an entry. Nothing else may be asked of the pool between.
    void append(const SELECTION_ENTRY &entry) { entries.push_back(entry); }
    void place_appended();
    void sort();
    // Takes the last player added back out.
    void remove_last();
    // Takes the entry out of the pool and its orders: the entries after it
    // move down one index, every order keeping its sequence.
    void remove(uint32_t index);

    // The entries, a batch waiting for place_appended() among them.
    size_t size() const { return entries.size(); }
    const SELECTION_ENTRY &entry(uint32_t index) const { return entries[index]; }
    const std::vector<uint32_t> &order(ORDER kind) const
    {
        write_add_orders();
        if (owed_id_orders & (1u << kind))
            write_owed_id_orders();
        if (owed_sorted_orders & (1u << kind))
            write_owed_sorted_order(kind);
        return orders[kind];
    }

private:
    std::vector<SELECTION_ENTRY> entries;
    mutable std::vector<uint32_t> orders[ORDER_COUNT];
    // While set, every order is the entries in the order of their adds, not
    // written out: a pool made for one sort takes hundreds of adds a call,
    // and the sort writes each order whole. Written out when anything else
    // reads or changes them.
    mutable bool orders_are_adds = true;
    void write_add_orders() const
    {
        if (orders_are_adds)
            write_add_orders_out();
    }
    void write_add_orders_out() const;
    // Bit k set: order k of a small sorted pool is owed, its key one value
    // in every entry, so that it is the id order. The pools of a policy
    // without a vs-left key (the affiliates', the counts', the trim's) are
    // mostly small, and their passes never read that order: it is sorted
    // at its first read. Every owed order is the same.
    mutable uint8_t owed_id_orders = 0;
    void write_owed_id_orders() const;
    // Bit k set: order k of a sorted pool is owed, and is the entries
    // sorted stably by its key as the sort leaves them, also through the
    // adds, removals and batches since, which leave it owed. The passes
    // read the vs-left order only for the left-hander rule's second look:
    // a sort leaves that order owed.
    mutable uint8_t owed_sorted_orders = 0;
    void write_owed_sorted_order(int kind) const;
    // What changes or reads the orders whole writes them all out first, but
    // the orders owed sorted.
    void write_orders() const
    {
        write_add_orders();
        if (owed_id_orders)
            write_owed_id_orders();
    }
    bool is_sorted = false;
    // The entries before this are placed in the orders; those after it
    // wait for place_appended().
    size_t placed_entries = 0;
    // Where the last add put its index in each order, while nothing else
    // has changed the pool since: a judged candidate is taken back out
    // without a search.
    size_t last_added_at[ORDER_COUNT] = {};
    bool is_last_added_known = false;
    // sort's room (the order so far, its numbers), kept: the kept pools are
    // sorted for every team every day.
    std::vector<uint32_t> sort_buffer;
    mutable std::vector<uint64_t> sort_numbers;   // also an owed order's, written at a read
    std::vector<uint32_t> radix_numbers;
    // place_appended's batch in one order and where each goes, kept.
    std::vector<uint64_t> batch_numbers;
    std::vector<uint32_t> batch_places;
    // The batch's places in the sorted orders the later ones start from.
    static constexpr int BATCH_SEEDS = BY_VS_LEFT;
    std::vector<uint32_t> batch_sequences[BATCH_SEEDS];
    // sort's way for a pool in the order of its adds; false, having
    // changed nothing, for a pool that is not.
    bool sort_by_id_then_keys();
    // Its way for a pool of a few dozen entries.
    void sort_small_by_keys_then_ids();
    // The entry at index into one order, as add places it.
    void insert_in_order(int kind, uint32_t index);
};

// The key each of a pool's orders sorts by.
inline constexpr int16_t SELECTION_ENTRY::*SELECTION_ORDER_KEYS[SELECTION_POOL::ORDER_COUNT] = {
    &SELECTION_ENTRY::general_key, &SELECTION_ENTRY::pitching_key, &SELECTION_ENTRY::vs_left_key,
    &SELECTION_ENTRY::hitting_key};

// One player chosen: his pool entry, the slot whose place he took (0 for
// the fill-up and for a keeper who leaves his slot open) and the pass
// (1..7) that took him.
struct SELECTION_CHOICE {
    uint32_t entry = 0;
    int16_t slot = 0;
    uint8_t pass = 0;
};

// Runs the passes; the buffers are kept from run to run.
class ROSTER_SELECTION {
public:
    // Fills the template's counters (the passes may move needs: a rotation
    // shortfall to the bullpen, an outfield bench place to the infield) and
    // returns the chosen players in the order taken.
    const std::vector<SELECTION_CHOICE> &run(const SELECTION_POOL &pool, ROSTER_TEMPLATE *roster_template,
                                            const SELECTION_POLICY &policy, const FOREIGNER_LIMITS &limits);

    const std::vector<SELECTION_CHOICE> &chosen() const { return choices; }
    bool is_chosen(uint32_t entry) const { return entry < taken.size() && taken[entry] != 0; }

    // The same run, noting where each pass closed: the entry of its order
    // past which it could take nobody more.
    const std::vector<SELECTION_CHOICE> &run_noting_closings(const SELECTION_POOL &pool,
                                                            ROSTER_TEMPLATE *roster_template,
                                                            const SELECTION_POLICY &policy,
                                                            const FOREIGNER_LIMITS &limits);
    // After run_noting_closings: false when a run over the same pool with
    // the candidate added would surely leave him out, because every pass
    // that could take him had closed before his place in its order. A run
    // that leaves him out chooses as one without him, so the passes reach
    // his place in the same state. True means a run must tell. Reads the
    // candidate's keys, player id, slot, is_pitcher and is_keeper only.
    bool might_choose(const SELECTION_POOL &pool, const SELECTION_ENTRY &candidate) const;

    // After run_noting_closings, for walks over entries not in the pool
    // that look for those a run might take were they added: each pass's
    // closing (of MARKED_CLOSINGS) as the order its pass walks, the number
    // (key above id, as place_number gives it) of the entry it closed at
    // (0: never closed; UINT64_MAX: closed at the start) and how many its
    // pass had room for; and the closings whose passes take players like
    // an entry, by his entry alone, whatever the run's state. A run with
    // entries added, none a keeper and none at or above the number of a
    // closing whose pass takes players like him, chooses the same players
    // in the same turns: each pass meets only entries it passes over before
    // it closes, and takes nobody after.
    struct CLOSING_MARK {
        uint64_t number = 0;
        SELECTION_POOL::ORDER order = SELECTION_POOL::BY_GENERAL;
        int room = 0;
    };
    static constexpr int MARKED_CLOSINGS = 15;
    const CLOSING_MARK &closing_mark(int which) const { return closings.marks[which]; }
    uint32_t closings_taking(const SELECTION_ENTRY &entry, uint32_t among) const;
    static uint64_t place_number(int16_t key, int32_t id)
    {
        return static_cast<uint64_t>(static_cast<int32_t>(key) + 32768) << 32
               | static_cast<uint64_t>(static_cast<uint32_t>(id) ^ 0x80000000u);
    }

private:
    struct RUN;
    // Where each pass (and each field position and bench) closed.
    enum CLOSING : int {
        CLOSING_STARTERS,
        CLOSING_RELIEVERS,
        CLOSING_RELIEVERS_AGAIN,   // the left-hander rule's second look, in its own order
        CLOSING_FIELD,             // + position - SLOT_CATCHER
        CLOSING_DESIGNATED_HITTER = CLOSING_FIELD + SLOT_RIGHT_FIELD - SLOT_CATCHER + 1,
        CLOSING_INFIELD_BENCH,
        CLOSING_OUTFIELD_BENCH,
        CLOSING_FILL_UP,
        CLOSING_COUNT
    };
    // The order each closing's pass walks.
    static constexpr SELECTION_POOL::ORDER CLOSING_ORDER[CLOSING_COUNT] = {
        SELECTION_POOL::BY_PITCHING, SELECTION_POOL::BY_PITCHING, SELECTION_POOL::BY_VS_LEFT,
        SELECTION_POOL::BY_GENERAL,  SELECTION_POOL::BY_GENERAL,  SELECTION_POOL::BY_GENERAL,
        SELECTION_POOL::BY_GENERAL,  SELECTION_POOL::BY_GENERAL,  SELECTION_POOL::BY_GENERAL,
        SELECTION_POOL::BY_GENERAL,  SELECTION_POOL::BY_GENERAL,  SELECTION_POOL::BY_HITTING,
        SELECTION_POOL::BY_GENERAL,  SELECTION_POOL::BY_GENERAL,  SELECTION_POOL::BY_GENERAL};
    static_assert(CLOSING_DESIGNATED_HITTER == 11 && CLOSING_COUNT == MARKED_CLOSINGS);
    static constexpr int32_t CLOSED_AT_START = -1;
    static constexpr int32_t NEVER_CLOSED = -2;
    struct CLOSINGS {
        int32_t at[CLOSING_COUNT] = {};
        CLOSING_MARK marks[CLOSING_COUNT] = {};
        int16_t covers_position_rating = 0;
        size_t pool_size = 0;
        bool has_keepers_pass = false;
        bool is_valid = false;
    };
    void mark_closings(const SELECTION_POOL &pool, const ROSTER_TEMPLATE &filled);
    std::vector<SELECTION_CHOICE> choices;
    std::vector<uint8_t> taken;
    CLOSINGS closings;
    bool noting_closings = false;
};
