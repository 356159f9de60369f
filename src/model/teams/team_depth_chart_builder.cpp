// team_depth_chart_builder.cpp - a lineup kind's depth chart chosen from the
// team's position players: starters by forced, natural and filled
// positions, upgrades, the designated hitter, the alignment of the fielders
// to their best positions, then utility players and defensive substitutes.
#include "model/teams/team.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/contract_offer.h"
#include "model/people/player.h"
#include "model/people/player_comparisons.h"
#include "model/people/player_value_sort_key.h"
#include "model/ratings/kept_defensive_ratings.h"
#include "model/teams/alignment_search.h"
#include "model/world/database.h"
#include "platform/prefetch.h"
#include "platform/scratch_loan.h"
#include "utilities/game_random.h"

namespace {

constexpr int DEPTH_CHART_BUILDER_CATCHER = 2;
constexpr int DEPTH_CHART_BUILDER_FIRST_BASE = 3;
constexpr int DEPTH_CHART_BUILDER_RIGHT_FIELD = 9;
constexpr int DH = 10;
constexpr int GOOD_RATING = 25;
constexpr int NATURAL_CANDIDATES = 9;
constexpr int ONE_POSITION_CANDIDATES = 8;
constexpr int DEFENSIVE_SUB_FULL_RATING = 100;
constexpr double DEFENSIVE_SUB_SHARE = 0.7;
constexpr uint32_t ID_FILTER_BITS = 1024;
constexpr uint64_t id_bit(int32_t player_id) { return uint64_t{1} << (static_cast<uint32_t>(player_id) % 64); }
constexpr size_t id_word(int32_t player_id) { return static_cast<uint32_t>(player_id) % ID_FILTER_BITS / 64; }
constexpr int FILL_ORDER[] = {6, 8, 2, 4, 5, 7, 9, 3};   // SS, CF, C, 2B, 3B, LF, RF, 1B
// Indexed by position code; the designated hitter fields nothing.
constexpr double DEFENSIVE_WEIGHT[DH + 1] = {0, 0, 1.2, 0.6, 1.15, 0.9, 1.25, 0.9, 1.25, 0.85, 0};

struct CANDIDATE {
    PLAYER *player = nullptr;
    int32_t player_id = 0;   // his id held here: the finds walk the list, not the players
    int16_t rating[DH + 1] = {};     // as the builder weighs him: scaled, or experienced only
    int16_t unscaled[DH + 1] = {};
    int lineup_position = 0;
    int rank = 0;
    uint64_t sort_key = 0;          // the sorted field's order (player_value_sort_key)
    size_t place_before_sort = 0;   // settles ties, keeping the sort stable
    // forced_position of his player, taken as the choice starts: a build
    // writes no player's forced position.
    int forced = 0;
    // The first candidate of his id (a list may name a player twice): the
    // copies share one count of the chart's starter entries naming the id.
    size_t first = 0;
    int starts = 0;        // read on the first copy only
    uint16_t good = 0;     // bit p: rated above GOOD_RATING at fielding position p
    // What he adds at each position of the alignment, first base onwards,
    // before his forced position is taken into account: his rating there
    // weighted, or ALIGNMENT_NOT_ALLOWED where he is not rated.
    int16_t aligned[DH + 1] = {};
};

const DATABASE *depth_chart_builder_main_database() { return app_state.database; }

PLAYER *chart_player(int32_t player_id)
{
    const DATABASE *database = depth_chart_builder_main_database();
    PLAYER *player = database && player_id > 0 ? database->get_player(player_id) : nullptr;
    return player && !player->deleted ? player : nullptr;
}

int forced_position(const PLAYER &player)
{
    const int force = player.strategy_force_position;
    return force >= DEPTH_CHART_BUILDER_CATCHER && force <= DH ? force : 0;
}

int16_t scaled_value(int16_t value, double factor)
{
    return static_cast<int16_t>(std::clamp(round_to_int(value * factor), -32768, 32767));
}

// The position of his current-season fielding lines in the league with the
// most games; 0 without any.
int most_played_this_season(const PLAYER &player, int32_t league_id, int32_t season_year)
{
    int games[DH + 1] = {};
    for (int32_t i = 0; i < player.fielding_lines.count(); ++i) {
        const BASIC_FIELDING_STATS *line = player.fielding_lines.get(i);
        if (line->year == season_year && line->league_id == league_id && line->position >= DEPTH_CHART_BUILDER_CATCHER
            && line->position <= DEPTH_CHART_BUILDER_RIGHT_FIELD)
            games[line->position] += line->g;
    }
    int best = 0;
    for (int position = DEPTH_CHART_BUILDER_CATCHER; position <= DEPTH_CHART_BUILDER_RIGHT_FIELD; ++position)
        if (games[position] > (best ? games[best] : 0))
            best = position;
    return best;
}

// The candidate lists kept between builds: every team builds four charts a
// day and more in its games, and lists kept at their size cost no block.
struct CHART_SCRATCH {
    std::vector<CANDIDATE> candidates;
    std::vector<CANDIDATE *> order;
    std::vector<CANDIDATE *> bench;
    std::vector<CANDIDATE *> before_designated_order;
    // The team's candidates as the four kinds' builds of one refresh
    // gather them, before any kind's choice, with their ids' filter.
    std::vector<CANDIDATE> gathered;
    uint64_t gathered_ids[ID_FILTER_BITS / 64] = {};
    // The first listing order of the gathered candidates by each field, as
    // their places, kept by the first kind that sorts them by it: a later
    // kind listing by the same field sorts the same candidates from the same
    // order by the same keys (a build writes no value nor organization id).
    struct LISTING {
        PLAYER_VALUE_FIELD field{};
        std::vector<uint32_t> places;
    };
    LISTING listings[2];   // the fields of a team's kinds: one or two
    size_t listing_count = 0;
    bool lent = false;
};

class DEPTH_CHART_BUILDER {
public:
    DEPTH_CHART_BUILDER(TEAM &team, int kind, bool from_lineup, DEPTH_CHART_ENTRY *target, CHART_SCRATCH &scratch)
        : team(team)
        , kind(kind)
        , last_position(kind >= 2 ? DH : DEPTH_CHART_BUILDER_RIGHT_FIELD)
        , is_from_lineup(from_lineup)
        , has_target(target != nullptr)
        , chart(target ? target : team.depth_chart[kind])
        , candidates(scratch.candidates)
        , order(scratch.order)
        , bench(scratch.bench)
        , before_designated_order(scratch.before_designated_order)
    {
        const DATABASE *database = depth_chart_builder_main_database();
        league = database ? database->get_league(team.league_id) : nullptr;
        is_affiliate = team.parent_team_id != 0;
        const TEAM *parent = is_affiliate ? team.get_parent_team() : nullptr;
        is_computer_team = !team.human_team && !team.prevent_any_moves && !(parent && parent->human_team);
        is_primary_kind = kind == (team.uses_dh() ? 2 : 0);
        const LEAGUE *top = league && league->parent_league_id > 0 && database
                                ? database->get_league(league->parent_league_id)
                                : league;
        may_stay_empty = is_affiliate && top && top->allow_ghost_players;
    }

    void run(PLAYER *extra_player)
    {
        gather(extra_player);
        choose();
    }
    // As run(nullptr) with the candidates it would gather: the kinds'
    // builds gather the same players (see gathered_still_holds).
    void run_gathered(CHART_SCRATCH &scratch);
    void keep_gathered(CHART_SCRATCH &scratch);
    static bool gathered_still_holds(const CHART_SCRATCH &scratch);
    // After a build of kind 0 or 2 against right-handers, with nothing
    // changed since: whether the chart of the next kind, against
    // left-handers, follows from this one. An affiliate lists, aligns and
    // weighs its utilities by talent alone, whatever the hand; when this
    // build moved no player's position (only the primary kind writes any),
    // the next one chooses the same starters. Its chart then differs only
    // where a utility started once for starting in the other kind's chart:
    // the next kind reads that chart as this one, where its bench players
    // start nowhere, and his value ratio counts. And the designated
    // hitter's utilities, last, are listed by the value against the other
    // hand.
    bool gives_the_other_hands_chart() const
    {
        return (kind == 0 || kind == 2) && is_affiliate && !is_from_lineup && !has_target && !starts_unsettled
               && !moved_a_player;
    }
    // The next kind's chart written from this one; the builder is that
    // kind's from here on.
    void write_the_other_hands_chart();
    void gather(PLAYER *extra_player);
    void choose();

private:
    void add_candidate(PLAYER *player);
    void add_free_agents_with_offers();
    void choose_lineup_position(CANDIDATE &candidate);
    void sort_by(PLAYER_VALUE_FIELD field);
    void sort_as_listed();
    PLAYER_VALUE_FIELD listing_field(bool talent) const
    {
        if (talent)
            return PLAYER_VALUE_FIELD::TALENT_VALUE;
        return kind % 2 == 0 ? PLAYER_VALUE_FIELD::OVERALL_VALUE_VSR : PLAYER_VALUE_FIELD::OVERALL_VALUE_VSL;
    }
    bool is_feeder() const { return league && league->feeder_for_league_id != 0; }
    void rank_candidates();

    // As is_depth_chart_starter on the chart, which is written only by
    // make_starter: the counts follow each of its writes.
    bool is_starter(const CANDIDATE &candidate) const { return candidates[candidate.first].starts > 0; }
    bool is_empty(int position) const { return chart[position].starter == 0; }
    void make_starter(int position, const CANDIDATE &candidate);
    CANDIDATE *find_candidate(int32_t player_id);
    // find_candidate of the position's starter id.
    CANDIDATE *starter_at(int position) { return owner[position] ? &candidates[owner[position] - 1] : nullptr; }
    void start_counts();
    bool is_last_catcher(const CANDIDATE &candidate) const;
    bool is_dh_placed() const { return last_position == DH && !is_empty(DH); }

    void place_from_lineup();
    void place_forced();
    void place_catcher();
    void place_natural();
    bool takes_natural_position(const CANDIDATE &candidate, int index, unsigned &unclaimed);
    void fill_in_order();
    void fill_numeric();
    void upgrade_starters();
    void place_designated_hitter();
    bool has_empty_entry() const;
    void align_fielders();
    void upgrade_after_alignment();
    void set_listed_positions();
    void add_backups();
    void add_utility_players(int position, const CANDIDATE &starter);
    int16_t utility_starts(int slot, int position, const CANDIDATE &candidate, const CANDIDATE &starter);

    TEAM &team;
    int kind;   // turned to the other hand's as its chart is written
    const int last_position;
    const bool is_from_lineup;
    const bool has_target;
    DEPTH_CHART_ENTRY *chart;
    const LEAGUE *league = nullptr;
    bool is_affiliate = false;
    bool is_computer_team = false;
    bool is_primary_kind = false;
    bool may_stay_empty = false;
    // Empty at the start; order points into candidates once they are all in.
    std::vector<CANDIDATE> &candidates;
    std::vector<CANDIDATE *> &order;
    // The candidates of order who start nowhere, in its order: the backups'
    // picks, made once the starters stand.
    std::vector<CANDIDATE *> &bench;
    void list_bench();
    // The order as the designated hitter's utilities are listed from it,
    // kept for the other hand's: an affiliate's only.
    std::vector<CANDIDATE *> &before_designated_order;
    // Each chart position's starter id as 1 + the index of its first
    // candidate, 0 when no candidate has the id.
    size_t owner[DH + 1] = {};
    // Bit (id mod 1024) of each candidate's id: a clear bit answers a find
    // at once, and most finds (each new candidate's) find nobody.
    uint64_t ids_seen[ID_FILTER_BITS / 64] = {};
    // The gathered candidates' kept listing orders while this build chooses
    // from them; null in a build of its own.
    CHART_SCRATCH *kept_listings = nullptr;
    // The utilities started once for starting in the other kind's chart
    // where their value ratio gives another count, with that count; at most
    // two a position. starts_unsettled: one of them holds id 0, which names
    // a candidate only in a list built by hand, and a later pick may take
    // his place unseen.
    struct RATIO_STARTS {
        int position = 0;
        int slot = 0;
        int16_t starts = 0;
    };
    RATIO_STARTS ratio_starts[2 * (DH + 1)] = {};
    size_t ratio_start_count = 0;
    bool starts_unsettled = false;
    // A player's position written to another one.
    bool moved_a_player = false;
    // The backups were added, the designated hitter's from
    // before_designated_order.
    bool added_designated_backups = false;
};

// What add_candidate reads and writes of a player: the first build of a
// team's day finds its players' lines cold, each far from the last. Asked
// for a few players ahead; the next one's kept defensive slot as well.
constexpr int32_t CANDIDATE_PREFETCH_AHEAD = 3;

// At fixed offsets, one instruction a line (offsetof of a class with a
// virtual table is gcc's, exact for a class without virtual bases).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
void prefetch_candidate_fields(const PLAYER *player)
{
    if (!player)
        return;
    prefetch_lines_at<offsetof(PLAYER, player_id), offsetof(PLAYER, deleted), offsetof(PLAYER, position)>(player);
    prefetch_fixed_range<offsetof(PLAYER, values), offsetof(PLAYER, values) + sizeof(PLAYER::values)>(player);
    prefetch_fixed_range<offsetof(PLAYER, value_block_copy),
                         offsetof(PLAYER, value_block_copy) + sizeof(PLAYER::value_block_copy)>(player);
    prefetch_fixed_range<offsetof(PLAYER, true_fielding_ratings),
                         offsetof(PLAYER, true_fielding_ratings) + sizeof(PLAYER::true_fielding_ratings)>(player);
    prefetch_fixed_range<offsetof(PLAYER, fielding_experience),
                         offsetof(PLAYER, fielding_experience) + sizeof(PLAYER::fielding_experience)>(player);
}
#pragma GCC diagnostic pop

void DEPTH_CHART_BUILDER::gather(PLAYER *extra_player)
{
    candidates.reserve(static_cast<size_t>(team.players.count()) + 1);
    const int32_t count = team.players.count();
    for (int32_t i = 0; i < count; ++i) {
        if (i + CANDIDATE_PREFETCH_AHEAD < count)
            prefetch_candidate_fields(team.players.get_as<PLAYER>(i + CANDIDATE_PREFETCH_AHEAD));
        if (i + 1 < count)
            if (const PLAYER *next = team.players.get_as<PLAYER>(i + 1))
                prefetch_kept_defensive_ratings(next->player_id);
        add_candidate(team.players.get_as<PLAYER>(i));
    }
    if (extra_player) {
        if (!find_candidate(extra_player->player_id))
            add_candidate(extra_player);
        add_free_agents_with_offers();
    }
}

void DEPTH_CHART_BUILDER::keep_gathered(CHART_SCRATCH &scratch)
{
    scratch.gathered = candidates;
    std::copy(std::begin(ids_seen), std::end(ids_seen), std::begin(scratch.gathered_ids));
    scratch.listing_count = 0;
    kept_listings = &scratch;
}

// A build gathers each listed player neither deleted nor a pitcher. Of a
// player a build writes only a candidate's position (a fielding position,
// his own or get_best_position's, never the pitcher's but through a stale
// best-position cache), his value block copy and his totals; the team's
// list, the affiliate flag and the fielding ratings and experience the
// candidate's ratings come from stay. So the next kind gathers the same
// candidates unless one of them became a pitcher.
bool DEPTH_CHART_BUILDER::gathered_still_holds(const CHART_SCRATCH &scratch)
{
    return std::none_of(scratch.gathered.begin(), scratch.gathered.end(), [](const CANDIDATE &candidate) {
        return candidate.player->deleted || candidate.player->position == POSITION_PITCHER;
    });
}

// What add_candidate leaves of each candidate, without weighing him again;
// his value block copy is reset as it resets it.
void DEPTH_CHART_BUILDER::run_gathered(CHART_SCRATCH &scratch)
{
    kept_listings = &scratch;
    candidates = scratch.gathered;
    std::copy(std::begin(scratch.gathered_ids), std::end(scratch.gathered_ids), std::begin(ids_seen));
    for (const CANDIDATE &candidate : candidates)
        candidate.player->value_block_copy = candidate.player->values;
    choose();
}

void DEPTH_CHART_BUILDER::choose()
{
    for (DEPTH_CHART_ENTRY *entry = chart; entry != chart + DEPTH_CHART_POSITIONS; ++entry)
        *entry = DEPTH_CHART_ENTRY{};
    start_counts();
    order.reserve(candidates.size());
    for (CANDIDATE &candidate : candidates)
        order.push_back(&candidate);
    for (CANDIDATE &candidate : candidates)
        choose_lineup_position(candidate);
    sort_as_listed();

    if (is_from_lineup) {
        place_from_lineup();
    } else {
        place_forced();
        place_catcher();
        place_natural();
        fill_in_order();
    }
    fill_numeric();
    if (!is_from_lineup)
        upgrade_starters();
    place_designated_hitter();
    if (has_empty_entry())
        return;
    if (!has_target && !is_from_lineup) {
        align_fielders();
        upgrade_after_alignment();
    }
    if (has_target)
        return;
    set_listed_positions();
    add_backups();
}

// Free agents holding this team's qualifying offer: an ordinary offer that
// was made and is neither refused nor withdrawn; once he has accepted it,
// only while it is his best offer.
void DEPTH_CHART_BUILDER::add_free_agents_with_offers()
{
    const DATABASE *database = app_state.database;
    if (!database)
        return;
    for (int32_t i = 0; i < database->contract_offers.count(); ++i) {
        const CONTRACT_OFFER *offer = database->contract_offers.get(i);
        if (!offer || offer->kind != CONTRACT_OFFER::KIND_NEW || offer->contract_team_id != team.team_id
            || !offer->submitted || offer->withdrawn)
            continue;
        PLAYER *player = database->get_player(offer->player_id);
        if (!player || !player->free_agent || find_candidate(player->player_id))
            continue;
        const bool accepted = offer->answered && offer->response == 1;
        if (offer->answered && (!accepted || player->best_contract_offer_id != offer->offer_id))
            continue;
        add_candidate(player);
    }
}

void DEPTH_CHART_BUILDER::add_candidate(PLAYER *player)
{
    if (!player || player->deleted || player->position == POSITION_PITCHER)
        return;
    const CANDIDATE *same = find_candidate(player->player_id);
    const size_t index = same ? static_cast<size_t>(same - candidates.data()) : candidates.size();
    CANDIDATE &candidate = candidates.emplace_back();
    candidate.player = player;
    candidate.player_id = player->player_id;
    ids_seen[id_word(candidate.player_id)] |= id_bit(candidate.player_id);
    candidate.first = index;
    player->value_block_copy = player->values;
    const KEPT_DEFENSIVE_RATINGS &defense = kept_defensive_ratings(*player);
    for (int position = POSITION_PITCHER; position <= DEPTH_CHART_BUILDER_RIGHT_FIELD; ++position) {
        candidate.unscaled[position] = defense.unscaled[position];
        if (!is_affiliate)
            candidate.rating[position] = defense.scaled[position];
        else if (player->fielding_experience[position] > 0)
            candidate.rating[position] = candidate.unscaled[position];
    }
    for (int position = DEPTH_CHART_BUILDER_CATCHER; position <= DEPTH_CHART_BUILDER_RIGHT_FIELD; ++position)
        if (candidate.rating[position] > GOOD_RATING)
            candidate.good = static_cast<uint16_t>(candidate.good | 1u << position);
    for (int position = DEPTH_CHART_BUILDER_FIRST_BASE; position <= DH; ++position) {
        const int rating = candidate.rating[position];
        candidate.aligned[position] = position == DH || rating > 0
                                          ? static_cast<int16_t>(round_to_int(rating * DEFENSIVE_WEIGHT[position]))
                                          : ALIGNMENT_NOT_ALLOWED;
    }
}

// The chart is empty: every starter entry holds id 0, which names a
// candidate only in a list built by hand.
void DEPTH_CHART_BUILDER::start_counts()
{
    const CANDIDATE *nobody = find_candidate(0);
    const size_t held = nobody ? static_cast<size_t>(nobody - candidates.data()) + 1 : 0;
    for (int position = DEPTH_CHART_BUILDER_CATCHER; position <= DH; ++position) {
        owner[position] = held;
        if (held)
            ++candidates[held - 1].starts;
    }
}

void DEPTH_CHART_BUILDER::make_starter(int position, const CANDIDATE &candidate)
{
    if (owner[position])
        --candidates[owner[position] - 1].starts;
    owner[position] = candidate.first + 1;
    ++candidates[candidate.first].starts;
    chart[position].starter = candidate.player_id;
}

CANDIDATE *DEPTH_CHART_BUILDER::find_candidate(int32_t player_id)
{
    if ((ids_seen[id_word(player_id)] & id_bit(player_id)) == 0)
        return nullptr;
    for (CANDIDATE &candidate : candidates)
        if (candidate.player_id == player_id)
            return &candidate;
    return nullptr;
}

void DEPTH_CHART_BUILDER::choose_lineup_position(CANDIDATE &candidate)
{
    PLAYER &player = *candidate.player;
    candidate.forced = forced_position(player);
    int position = candidate.forced;
    if (position == 0 && team.human_team) {
        position = player.position;
    } else if (position == 0 && league && league->historical_league && league->roles_base == 1) {
        position = most_played_this_season(player, league->league_id, league->season_year);
        player.calc_current_batting_totals(league->league_id);
        const double factor = std::min(0.5 + 0.00125 * player.batting_totals.pa, 1.2);
        PLAYER_VALUES &work = player.value_block_copy;
        for (int16_t *value : {&work.overall_value, &work.overall_value_vsl, &work.overall_value_vsr,
                               &work.offensive_value, &work.offensive_value_vsl, &work.offensive_value_vsr,
                               &work.talent_value})
            *value = scaled_value(*value, factor);
    }
    if (position < DEPTH_CHART_BUILDER_CATCHER || position > DH)
        position = player.get_best_position(is_affiliate);
    candidate.lineup_position = position;

    const auto rating_where_listed = [&player] {
        return player.position < KEPT_DEFENSE_POSITIONS ? kept_defensive_ratings(player).scaled[player.position] : 0;
    };
    if (is_computer_team && is_primary_kind && rating_where_listed() <= 1) {
        const auto best = static_cast<uint8_t>(player.get_best_position(is_affiliate));
        moved_a_player = moved_a_player || best != player.position;
        player.position = best;
    }
}

// Ties go by the order before the sort: the stable order, without the
// working buffer a stable sort allocates at every call. Each candidate's
// field is read once, not at each comparison. A list already in order
// (the build sorts again by a field it sorted by) is left as it is: with
// the place settling ties the order is strict, so the sort would not move it.
void DEPTH_CHART_BUILDER::sort_by(PLAYER_VALUE_FIELD field)
{
    int16_t PLAYER_VALUES::*const member = player_value_member(field);
    bool is_in_order = true;
    for (size_t i = 0; i < order.size(); ++i) {
        order[i]->sort_key = player_value_sort_key(*order[i]->player, member);
        order[i]->place_before_sort = i;
        is_in_order = is_in_order && (i == 0 || order[i - 1]->sort_key <= order[i]->sort_key);
    }
    if (is_in_order)
        return;
    std::sort(order.begin(), order.end(), [](const CANDIDATE *a, const CANDIDATE *b) {
        return a->sort_key != b->sort_key ? a->sort_key < b->sort_key : a->place_before_sort < b->place_before_sort;
    });
}

void DEPTH_CHART_BUILDER::sort_as_listed()
{
    const PLAYER_VALUE_FIELD field = listing_field(is_affiliate || is_feeder());
    if (!kept_listings) {
        sort_by(field);
        return;
    }
    CHART_SCRATCH &kept = *kept_listings;
    for (size_t i = 0; i < kept.listing_count; ++i) {
        const CHART_SCRATCH::LISTING &listing = kept.listings[i];
        if (listing.field != field || listing.places.size() != order.size())
            continue;
        for (size_t k = 0; k < order.size(); ++k)
            order[k] = &candidates[listing.places[k]];
        return;
    }
    sort_by(field);
    if (kept.listing_count == std::size(kept.listings))
        return;
    CHART_SCRATCH::LISTING &listing = kept.listings[kept.listing_count++];
    listing.field = field;
    listing.places.resize(order.size());
    for (size_t k = 0; k < order.size(); ++k)
        listing.places[k] = static_cast<uint32_t>(order[k] - candidates.data());
}

void DEPTH_CHART_BUILDER::rank_candidates()
{
    for (size_t i = 0; i < order.size(); ++i)
        order[i]->rank = static_cast<int>(i);
}

// He rates 25 or more at catcher and no other non-starter rates above 25
// there: he stays for the catcher's entry.
bool DEPTH_CHART_BUILDER::is_last_catcher(const CANDIDATE &candidate) const
{
    if (candidate.rating[DEPTH_CHART_BUILDER_CATCHER] < GOOD_RATING)
        return false;
    for (const CANDIDATE *other : order)
        if (other != &candidate && other->rating[DEPTH_CHART_BUILDER_CATCHER] > GOOD_RATING && !is_starter(*other))
            return false;
    return true;
}

void DEPTH_CHART_BUILDER::place_from_lineup()
{
    for (const LINEUP_SPOT &spot : team.lineups[kind]) {
        if (spot.position < DEPTH_CHART_BUILDER_CATCHER || spot.position > last_position)
            continue;
        const CANDIDATE *candidate = find_candidate(spot.player_id);
        if (candidate && !is_starter(*candidate))
            make_starter(spot.position, *candidate);
    }
}

void DEPTH_CHART_BUILDER::place_forced()
{
    for (const CANDIDATE *candidate : order) {
        const int force = candidate->forced;
        if (force >= DEPTH_CHART_BUILDER_CATCHER && force <= last_position && !is_starter(*candidate)
            && is_empty(force))
            make_starter(force, *candidate);
    }
}

void DEPTH_CHART_BUILDER::place_catcher()
{
    if (!is_empty(DEPTH_CHART_BUILDER_CATCHER))
        return;
    for (const CANDIDATE *candidate : order)
        if (!is_starter(*candidate) && candidate->lineup_position == DEPTH_CHART_BUILDER_CATCHER) {
            make_starter(DEPTH_CHART_BUILDER_CATCHER, *candidate);
            return;
        }
}

// Without a bit count: the program is built for processors that lack its
// instruction.
constexpr bool at_most_one_bit(unsigned bits) { return (bits & (bits - 1)) == 0; }

void DEPTH_CHART_BUILDER::place_natural()
{
    // Bit i: the i-th listed of the first eight is good at one position
    // exactly and no natural choice has claimed him yet. The order stands
    // through these choices, and the first choice to look claims all but
    // itself: the later ones find few, without reading the candidates.
    unsigned unclaimed = 0;
    const int one_position_count = std::min<int>(ONE_POSITION_CANDIDATES, static_cast<int>(order.size()));
    for (int i = 0; i < one_position_count; ++i)
        if (at_most_one_bit(order[i]->good) && order[i]->good != 0)
            unclaimed |= 1u << i;
    const int count = std::min<int>(NATURAL_CANDIDATES, static_cast<int>(order.size()));
    for (int i = 0; i < count; ++i) {
        CANDIDATE &candidate = *order[i];
        const int position = candidate.lineup_position;
        if (position > last_position || is_starter(candidate) || !is_empty(position))
            continue;
        if (takes_natural_position(candidate, i, unclaimed))
            make_starter(position, candidate);
    }
}

// A player good at other positions too yields his own unless the
// one-position players among the first eight leave him at most one. Each
// of them counts once, for the first such player to look, who claims him.
bool DEPTH_CHART_BUILDER::takes_natural_position(const CANDIDATE &candidate, int index, unsigned &unclaimed)
{
    const int own = candidate.lineup_position;
    const bool own_fields = own >= DEPTH_CHART_BUILDER_CATCHER && own <= DEPTH_CHART_BUILDER_RIGHT_FIELD;
    const unsigned own_bit = own_fields ? 1u << own : 0;
    if ((candidate.good & ~own_bit) == 0)
        return true;   // good at no other position
    unsigned left = candidate.good;
    const unsigned others = unclaimed & ~(1u << index);
    for (int i = 0; others >> i != 0; ++i)
        if ((others >> i & 1u) != 0)
            left &= ~unsigned{order[static_cast<size_t>(i)]->good};
    unclaimed &= ~others;
    return at_most_one_bit(left) || (last_position == DH && !is_dh_placed() && candidate.lineup_position == DH);
}

void DEPTH_CHART_BUILDER::fill_in_order()
{
    for (int step = 0; step < static_cast<int>(std::size(FILL_ORDER)); ++step) {
        const int position = FILL_ORDER[step];
        if (!is_empty(position))
            continue;
        const bool after_catcher = step > 2;
        for (const CANDIDATE *candidate : order) {
            if (is_starter(*candidate) || (after_catcher && candidate->player->position == DEPTH_CHART_BUILDER_CATCHER))
                continue;
            if (position != DEPTH_CHART_BUILDER_CATCHER && is_last_catcher(*candidate))
                continue;
            const int rating = candidate->rating[position];
            if ((candidate->lineup_position == position && rating > 0) || rating > GOOD_RATING
                || candidate->forced == position) {
                make_starter(position, *candidate);
                break;
            }
        }
    }
}

void DEPTH_CHART_BUILDER::fill_numeric()
{
    for (int position = DEPTH_CHART_BUILDER_CATCHER; position <= DEPTH_CHART_BUILDER_RIGHT_FIELD; ++position) {
        if (!is_empty(position))
            continue;
        for (const CANDIDATE *candidate : order) {
            if (is_starter(*candidate) || (position != DEPTH_CHART_BUILDER_CATCHER && is_last_catcher(*candidate)))
                continue;
            // His own fields answer first; his player's position, on a
            // line of its own, only when they do not.
            if (candidate->forced == position || candidate->unscaled[position] > 0
                || candidate->player->position == position) {
                make_starter(position, *candidate);
                break;
            }
        }
        if (!is_empty(position) || may_stay_empty)
            continue;
        for (const CANDIDATE *candidate : order)
            if (!is_starter(*candidate)) {
                make_starter(position, *candidate);
                break;
            }
    }
}

void DEPTH_CHART_BUILDER::upgrade_starters()
{
    rank_candidates();
    for (int position = DEPTH_CHART_BUILDER_CATCHER; position <= DEPTH_CHART_BUILDER_RIGHT_FIELD; ++position) {
        const CANDIDATE *starter = starter_at(position);
        if (!starter || starter->forced == position)
            continue;
        for (const CANDIDATE *candidate : order) {
            if (candidate->rank >= starter->rank)
                break;
            if (is_starter(*candidate) || (position != DEPTH_CHART_BUILDER_CATCHER && is_last_catcher(*candidate)))
                continue;
            const int rating = candidate->rating[position];
            if (rating > GOOD_RATING || candidate->forced == position
                || (rating > 0 && candidate->player->position == position)) {
                make_starter(position, *candidate);
                break;
            }
        }
    }
}

void DEPTH_CHART_BUILDER::place_designated_hitter()
{
    if (last_position != DH || is_dh_placed())
        return;
    sort_by(is_affiliate ? PLAYER_VALUE_FIELD::TALENT_VALUE
            : kind % 2 == 0 ? PLAYER_VALUE_FIELD::OFFENSIVE_VALUE_VSR
                            : PLAYER_VALUE_FIELD::OFFENSIVE_VALUE_VSL);
    for (const CANDIDATE *candidate : order)
        if (!is_starter(*candidate) && candidate->player->position != DEPTH_CHART_BUILDER_CATCHER) {
            make_starter(DH, *candidate);
            return;
        }
}

bool DEPTH_CHART_BUILDER::has_empty_entry() const
{
    for (int position = DEPTH_CHART_BUILDER_CATCHER; position <= last_position; ++position)
        if (is_empty(position))
            return true;
    return false;
}

// The starters of first base onwards (the catcher stays) trade positions
// for the highest weighted sum of their ratings.
void DEPTH_CHART_BUILDER::align_fielders()
{
    const int count = last_position - DEPTH_CHART_BUILDER_FIRST_BASE + 1;
    const CANDIDATE *players[ALIGNMENT_MAX_PLAYERS] = {};
    for (int i = 0; i < count; ++i) {
        players[i] = starter_at(DEPTH_CHART_BUILDER_FIRST_BASE + i);
        if (!players[i])
            return;
    }
    if (last_position == DH && players[DH - DEPTH_CHART_BUILDER_FIRST_BASE]->forced == DH)
        return;
    ALIGNMENT_TABLE table;
    table.count = count;
    for (int i = 0; i < count; ++i) {
        const int16_t *aligned = players[i]->aligned + DEPTH_CHART_BUILDER_FIRST_BASE;
        const int force = players[i]->forced;
        if (force == 0) {
            std::copy(aligned, aligned + count, table.scores[i]);
            continue;
        }
        // A forced player is allowed at his own position only.
        std::fill(table.scores[i], table.scores[i] + count, ALIGNMENT_NOT_ALLOWED);
        const int own = force - DEPTH_CHART_BUILDER_FIRST_BASE;
        if (own >= 0 && own < count)
            table.scores[i][own] = aligned[own];
    }
    int8_t positions[ALIGNMENT_MAX_PLAYERS] = {};
    if (kept_best_alignment(table, positions) <= 0)
        return;
    for (int i = 0; i < count; ++i)
        make_starter(DEPTH_CHART_BUILDER_FIRST_BASE + positions[i], *players[i]);
}

void DEPTH_CHART_BUILDER::upgrade_after_alignment()
{
    sort_by(listing_field(is_affiliate));
    rank_candidates();
    for (int position : FILL_ORDER) {
        const CANDIDATE *starter = starter_at(position);
        if (!starter || starter->forced != 0)
            continue;
        for (const CANDIDATE *candidate : order) {
            if (candidate->rank >= starter->rank)
                break;
            const int rating = candidate->rating[position];
            if (!is_starter(*candidate)
                && (rating > GOOD_RATING || (rating > 0 && candidate->player->position == position))) {
                make_starter(position, *candidate);
                break;
            }
        }
    }
}

void DEPTH_CHART_BUILDER::set_listed_positions()
{
    if (!is_primary_kind || !is_computer_team || team.allstar_team)
        return;
    for (int position = DEPTH_CHART_BUILDER_CATCHER; position <= DEPTH_CHART_BUILDER_RIGHT_FIELD; ++position)
        if (PLAYER *player = chart_player(chart[position].starter)) {
            moved_a_player = moved_a_player || player->position != position;
            player->position = static_cast<uint8_t>(position);
        }
}

void DEPTH_CHART_BUILDER::list_bench()
{
    bench.clear();
    for (CANDIDATE *candidate : order)
        if (!is_starter(*candidate))
            bench.push_back(candidate);
}

// The starters stand: only backup entries are written from here on.
void DEPTH_CHART_BUILDER::add_backups()
{
    list_bench();
    for (int position = DEPTH_CHART_BUILDER_CATCHER; position <= last_position; ++position) {
        if (position == DH) {
            if (is_affiliate) {
                before_designated_order.assign(order.begin(), order.end());
                added_designated_backups = true;
            }
            sort_by(kind % 2 == 0 ? PLAYER_VALUE_FIELD::OVERALL_VALUE_VSR : PLAYER_VALUE_FIELD::OVERALL_VALUE_VSL);
            list_bench();
        }
        const CANDIDATE *starter = starter_at(position);
        if (!starter)
            continue;
        add_utility_players(position, *starter);
        if (position > DEPTH_CHART_BUILDER_RIGHT_FIELD || starter->rating[position] >= DEFENSIVE_SUB_FULL_RATING)
            continue;
        const int wanted = round_to_int(DEFENSIVE_SUB_SHARE * starter->rating[position]);
        for (const CANDIDATE *candidate : bench)
            if (candidate->rating[position] > wanted) {
                chart[position].backups[2] = {candidate->player_id, 0, 0};
                break;
            }
    }
}

void DEPTH_CHART_BUILDER::add_utility_players(int position, const CANDIDATE &starter)
{
    DEPTH_CHART_ENTRY &entry = chart[position];
    int slot = 0;
    for (const CANDIDATE *candidate : bench) {
        if (slot == 2)
            break;
        const int rating = candidate->rating[position];
        if (!(position == DH || rating > 0 || candidate->player->position == position
              || rating > starter.rating[position]))
            continue;
        entry.backups[slot] = {candidate->player_id, utility_starts(slot, position, *candidate, starter), 0};
        ++slot;
    }
    if (entry.backups[0].player_id != 0)
        return;
    for (const CANDIDATE *candidate : bench)
        if (candidate->rating[position] >= 1) {
            entry.backups[0] = {candidate->player_id, 1, 0};
            return;
        }
    if (position >= DH)
        return;
    const CANDIDATE *best = nullptr;
    for (const CANDIDATE *candidate : bench)
        if (candidate->player->fielding_experience[position] > 0
            && candidate->unscaled[position] > (best ? best->unscaled[position] : 0))
            best = candidate;
    if (best)
        entry.backups[0] = {best->player_id, 1, 0};
}

// How often the first or second utility starts, by his value ratio to the
// starter's, above 0.
int16_t starts_by_ratio(bool first, double ratio)
{
    if (first && ratio > 1.0)
        return 2;
    if (first && ratio > 0.99)
        return 3;
    if (first && ratio > 0.98)
        return 4;
    static constexpr struct {
        double above;
        int16_t starts;
    } EVERY_NTH[] = {{0.96, 5}, {0.93, 6}, {0.91, 7}, {0.89, 10}, {0.88, 15}, {0.87, 20}};
    for (const auto &step : EVERY_NTH)
        if (ratio > step.above)
            return step.starts;
    return first ? 1 : 0;
}

// How often a utility player starts, by his value over the starter's.
int16_t DEPTH_CHART_BUILDER::utility_starts(int slot, int position, const CANDIDATE &candidate,
                                            const CANDIDATE &starter)
{
    const PLAYER_VALUES &mine = candidate.player->values;
    const PLAYER_VALUES &theirs = starter.player->values;
    const bool right = kind % 2 == 0;
    double ratio = 0;
    if (is_affiliate) {
        if (theirs.overall_value > 0 && theirs.talent_value != 0)
            ratio = static_cast<double>(mine.talent_value) / theirs.talent_value;
    } else if (position == DH) {
        const int16_t denominator = right ? theirs.offensive_value_vsr : theirs.offensive_value_vsl;
        if (theirs.offensive_value > 0 && denominator != 0)
            ratio = static_cast<double>(right ? mine.offensive_value_vsr : mine.offensive_value_vsl) / denominator;
    } else {
        const int16_t denominator = right ? theirs.overall_value_vsr : theirs.overall_value_vsl;
        if (theirs.overall_value > 0 && denominator != 0)
            ratio = static_cast<double>(right ? mine.overall_value_vsr : mine.overall_value_vsl) / denominator;
    }
    const bool first = slot == 0;
    if (ratio <= 0)
        return first ? 1 : 0;
    // Nobody is rated at the designated hitter's spot, so there every
    // utility of a team that is no affiliate starts once.
    if (!is_affiliate && candidate.rating[position] <= GOOD_RATING)
        return 1;
    const int16_t starts = starts_by_ratio(first, ratio);
    const int other_kind = kind ^ 1;
    if (team.depth_chart[other_kind][position].starter == candidate.player_id) {
        if (starts != 1) {
            const bool has_room = ratio_start_count < std::size(ratio_starts);
            starts_unsettled = starts_unsettled || candidate.player_id == 0 || !has_room;
            if (has_room)
                ratio_starts[ratio_start_count++] = {position, slot, starts};
        }
        return 1;
    }
    return starts;
}

void DEPTH_CHART_BUILDER::write_the_other_hands_chart()
{
    DEPTH_CHART_ENTRY *other = team.depth_chart[kind + 1];
    std::copy(chart, chart + DEPTH_CHART_POSITIONS, other);
    for (size_t i = 0; i < ratio_start_count; ++i) {
        const RATIO_STARTS &fix = ratio_starts[i];
        other[fix.position].backups[fix.slot].starts = fix.starts;
    }
    ++kind;
    chart = other;
    if (!added_designated_backups)
        return;
    // The designated hitter's utilities again, as add_backups picks them.
    std::fill(std::begin(chart[DH].backups), std::end(chart[DH].backups), DEPTH_CHART_BACKUP{});
    order.assign(before_designated_order.begin(), before_designated_order.end());
    sort_by(PLAYER_VALUE_FIELD::OVERALL_VALUE_VSL);
    list_bench();
    if (const CANDIDATE *starter = starter_at(DH))
        add_utility_players(DH, *starter);
}

CHART_SCRATCH kept_chart_scratch;

} // namespace

void TEAM::compute_best_lineup(int kind, bool from_lineup, DEPTH_CHART_ENTRY *target, PLAYER *extra_player)
{
    if (kind < 0 || kind >= LINEUP_KINDS)
        return;
    SCRATCH_LOAN<CHART_SCRATCH> loan(kept_chart_scratch);   // the kept lists, else this build's own
    loan.get().candidates.clear();
    loan.get().order.clear();
    DEPTH_CHART_BUILDER builder(*this, kind, from_lineup, target, loan.get());
    builder.run(extra_player);
}

void TEAM::compute_best_lineups()
{
    SCRATCH_LOAN<CHART_SCRATCH> loan(kept_chart_scratch);
    CHART_SCRATCH &scratch = loan.get();
    for (int kind = 0; kind < LINEUP_KINDS; ++kind) {
        scratch.candidates.clear();
        scratch.order.clear();
        DEPTH_CHART_BUILDER builder(*this, kind, false, nullptr, scratch);
        if (kind > 0 && DEPTH_CHART_BUILDER::gathered_still_holds(scratch)) {
            builder.run_gathered(scratch);
        } else {
            builder.gather(nullptr);
            builder.keep_gathered(scratch);
            builder.choose();
        }
        if (builder.gives_the_other_hands_chart()) {
            builder.write_the_other_hands_chart();
            ++kind;   // the next kind is written
        }
    }
}
