// projection.cpp - the projected active roster: who would make it, and its
// players by position.
#include "ai/roster/projection.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ai/roster/gm_view.h"
#include "ai/roster/keep_bonus.h"
#include "ai/roster/selection.h"
#include "ai/roster/template.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/value_grades.h"
#include "model/teams/roster_id_set.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "platform/prefetch.h"

namespace {

constexpr int PROJECTION_LONG_INJURY_DAYS = 30;
constexpr int HEALTHY_INJURY_DAYS = 14;
constexpr double WAIVER_SHARE = -0.1;
constexpr double CANDIDATE_SHARE = -0.05;
constexpr double KEPT_SHARE = 0.05;
constexpr double SPRING_TRAINING_SHARE = 0.01;
constexpr double OUT_OF_SEASON_SHARE = 0.02;

int active_roster_size(const LEAGUE *league)
{
    return league && league->rules_active_roster_limit ? league->rules_active_roster_limit : DEFAULT_ROSTER_SIZE;
}

// What is added outside the regular season: a little in spring training,
// more at any other time.
double season_share(const LEAGUE *league)
{
    const int state = league ? league->league_state : LEAGUE_STATE_REGULAR_SEASON;
    if (state == LEAGUE_STATE_SPRING_TRAINING)
        return SPRING_TRAINING_SHARE;
    return state == LEAGUE_STATE_REGULAR_SEASON ? 0 : OUT_OF_SEASON_SHARE;
}

void apply_to_keys(PLAYER &player, double share)
{
    // No share leaves every key as it is: most of a farm system's players.
    if (share == 0)
        return;
    PLAYER_VALUES &values = player.gm_values;
    values.overall_value = apply_share(values.overall_value, share);
    values.offensive_value = apply_share(values.offensive_value, share);
    values.pitching_value = apply_share(values.pitching_value, share);
    values.pitching_value_vsl = apply_share(values.pitching_value_vsl, share);
}

// The working fields every pool player gets before he is judged.
void prepare(PLAYER &player, const SORTED_ROSTER_IDS &active, const SORTED_ROSTER_IDS &forty_man)
{
    player.was_on_active = active.holds(player.player_id) ? 1 : 0;
    player.was_on_secondary = forty_man.holds(player.player_id) ? 1 : 0;
    player.roster_slot = player.get_best_position(false);
    player.gm_scratch_value = player.gm_values.overall_value;
}

double keep_and_focus(const TEAM &team, LEAGUE *league, PLAYER &player)
{
    return (league ? compute_roster_keep_bonus(*league, player) : 0) + compute_focus_bonus(team, player);
}

// What a pool entry is made of; a kept pool holds while all of it repeats.
struct MEMBER_INPUT {
    const PLAYER *player = nullptr;
    int32_t player_id = 0;
    uint32_t revision = 0;
    int16_t keys[SELECTION_POOL::ORDER_COUNT] = {};
    int32_t slot = 0;
    int32_t nation_id = 0;
    int16_t injury_left = 0;
    uint8_t position = 0;
    uint8_t role = 0;
    uint8_t throws = 0;
    uint8_t is_injured = 0;
    uint8_t was_on_active = 0;
    uint8_t free_agent = 0;

    bool operator==(const MEMBER_INPUT &other) const = default;
};

MEMBER_INPUT input_of(const PLAYER &player, const SELECTION_POLICY &policy)
{
    MEMBER_INPUT input;
    input.player = &player;
    input.player_id = player.player_id;
    input.revision = player.value_revision;
    input.keys[SELECTION_POOL::BY_GENERAL] = policy.general_key.of(player);
    input.keys[SELECTION_POOL::BY_PITCHING] = policy.pitching_key.of(player);
    input.keys[SELECTION_POOL::BY_VS_LEFT] = policy.vs_left_key.of(player);
    input.keys[SELECTION_POOL::BY_HITTING] = policy.hitting_key.of(player);
    input.slot = player.roster_slot;
    input.nation_id = player.nation_id;
    input.injury_left = player.injury_left;
    input.position = player.position;
    input.role = player.role;
    input.throws = player.throws;
    input.is_injured = player.injury_is_injured;
    input.was_on_active = player.was_on_active;
    input.free_agent = player.free_agent;
    return input;
}

// What the entries read of the team and its leagues.
struct CONTEXT_KEY {
    int32_t team_id = 0;
    int32_t league_id = 0;
    int32_t nation_id = 0;
    int32_t roster_limit = 0;
    FOREIGNER_LIMITS limits;
    // A pool is a day's: an unchanged player keeps his value revision from
    // one day to the next, while what his entry reads may not.
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;

    bool operator==(const CONTEXT_KEY &other) const = default;
};

// The organisation's part of the last projection's pool, sorted, with what
// it was made from. Shared by every team in turn, as the front office's
// working lists are.
struct KEPT_POOL {
    bool is_valid = false;
    uint64_t made = 0;   // a fresh count each time the pool is made again
    CONTEXT_KEY context;
    std::vector<MEMBER_INPUT> inputs;
    bool has_inputs = false;   // false: the pool was made without copying them
    SELECTION_POOL pool;
};

KEPT_POOL projection_kept;
std::vector<PLAYER *> projection_pool_players;
std::vector<MEMBER_INPUT> pool_inputs;
std::vector<SELECTION_ENTRY> pool_entries;   // the entries of a pool made again
ROSTER_SELECTION projection_selection;
// A run over the kept pool alone, noting where its passes closed, so that
// most waiver candidates are turned down without a run of their own; with
// what it ran on.
struct CLOSINGS_RUN {
    ROSTER_SELECTION selection;
    uint64_t pool_made = 0;
    ROSTER_TEMPLATE roster_template;
    FOREIGNER_LIMITS limits;
    bool is_valid = false;
};
CLOSINGS_RUN pool_closings;
uint64_t pools_made = 0;
// The counting pool of count_projected_roster_positions, asked for every
// team the signing pass looks at; kept for its storage only.
SELECTION_POOL counting_pool;
std::vector<SELECTION_ENTRY> counting_entries;
// A team's last count and all it was made from: its entries in the order
// of its list, the template and limits of the run, and the position and
// role of each player taken only to make up the roster size, which the
// count reads beside the choices. The run reads nothing else, so the same
// inputs give the same count: many farm teams are counted again a day
// later with nobody's value moved.
struct KEPT_COUNT {
    std::vector<SELECTION_ENTRY> entries;
    std::vector<std::pair<const PLAYER *, uint16_t>> shapes;
    ROSTER_TEMPLATE roster_template;
    FOREIGNER_LIMITS limits;
    int32_t counts[PROJECTED_POSITION_CODES] = {};
};
std::unordered_map<int32_t, KEPT_COUNT> kept_counts;   // by team id
// Judgements made so far: another made since a pass's last has replaced
// the kept pool.
uint64_t judgements_made = 0;
uint64_t gatherings_made = 0;

// What a pass's judgements on one gathering share, made at the first that
// stands on it: the team's selection context and fresh roster template,
// which read only the team and its leagues, its roster lists as it keeps
// them sorted (each ask compares a list with its kept copy), and the
// pool's players sorted, to tell a candidate of the organisation's own in
// a few steps. A standing organisation means nothing but judgements came
// since its gathering, and a judgement changes neither the team, its
// leagues, its roster lists nor the pool's players.
struct GATHERING_SHARED {
    uint64_t gathering = 0;   // 0: none
    uint64_t first_stood_on = 0;   // a gathering one judgement stood on without them
    std::optional<SELECTION_CONTEXT> entries;
    ROSTER_TEMPLATE roster_template;
    const SORTED_ROSTER_IDS *active = nullptr;
    const SORTED_ROSTER_IDS *forty_man = nullptr;
    std::vector<const PLAYER *> pool_players;

    bool holds(const PLAYER *player) const
    {
        return std::binary_search(pool_players.begin(), pool_players.end(), player, std::less<>());
    }
};
GATHERING_SHARED gathering_shared;

void share_gathering(const TEAM &team, int roster_size, uint64_t gathering)
{
    GATHERING_SHARED &shared = gathering_shared;
    shared.gathering = gathering;
    shared.entries.emplace(team);
    shared.roster_template = make_roster_template(template_settings(team, roster_size));
    shared.active = &team.sorted_active_roster();
    shared.forty_man = &team.sorted_forty_man_roster();
    shared.pool_players.assign(projection_pool_players.begin(), projection_pool_players.end());
    std::sort(shared.pool_players.begin(), shared.pool_players.end(), std::less<>());
}

// Each working-list player valued for the team and, unless out for 30
// days or more, put in projection_pool_players; true when the candidate
// was one of them, left out.
bool gather_organization(TEAM &team, LEAGUE *league, const PLAYER *candidate, const SORTED_ROSTER_IDS &active,
                         const SORTED_ROSTER_IDS &forty_man)
{
    const double season = season_share(league);
    bool left_out = false;
    for (int32_t i = 0; i < team.players.count(); ++i) {
        prefetch_keep_bonus_and_entry_ahead(static_cast<size_t>(i), static_cast<size_t>(team.players.count()),
                                            [&team](size_t k) { return team.players.get_as<PLAYER>(static_cast<int32_t>(k)); });
        PLAYER *player = team.players.get_as<PLAYER>(i);
        // The candidate is judged once, as the candidate.
        if (!player || player == candidate) {
            left_out = left_out || player;
            continue;
        }
        prepare(*player, active, forty_man);
        double share = player->was_on_active || player->just_signed ? KEPT_SHARE + season : 0;
        share += keep_and_focus(team, league, *player);
        apply_to_keys(*player, share);
        if (std::max<int>(player->injury_left, player->injury_dl_left) < PROJECTION_LONG_INJURY_DAYS)
            projection_pool_players.push_back(player);
    }
    return left_out;
}

// The league's waiver claims of the team, valued by its evaluator: from
// the caller's list of them when it keeps one, else from the whole wire;
// true when the candidate was one of them, left out.
bool gather_waiver_claims(const TEAM &team, const LEAGUE &league, int32_t evaluator_id, const PLAYER *candidate,
                          const SORTED_ROSTER_IDS &active, const SORTED_ROSTER_IDS &forty_man,
                          const std::vector<PLAYER *> *team_claims)
{
    bool left_out = false;
    const auto gather = [&](PLAYER *player) {
        if (player && player == candidate && player->claimed_team_id == team.team_id)
            left_out = true;
        if (!player || player == candidate || player->claimed_team_id != team.team_id
            || std::find(projection_pool_players.begin(), projection_pool_players.end(), player) != projection_pool_players.end())
            return;
        compute_player_values_seen_by(evaluator_id, player);
        prepare(*player, active, forty_man);
        projection_pool_players.push_back(player);
    };
    if (team_claims) {
        for (PLAYER *player : *team_claims)
            gather(player);
        return left_out;
    }
    for (int32_t i = 0; i < league.waiver_wire.count(); ++i)
        gather(league.waiver_wire.get_as<PLAYER>(i));
    return left_out;
}

// Whether the pool holds these entries, in this sequence.
bool same_entries(const SELECTION_POOL &pool, const std::vector<SELECTION_ENTRY> &made)
{
    if (pool.size() != made.size())
        return false;
    for (size_t i = 0; i < made.size(); ++i)
        if (!(pool.entry(static_cast<uint32_t>(i)) == made[i]))
            return false;
    return true;
}

// projection_kept.pool, made again unless it was made from the same players, values
// and team.
void refresh_kept_pool(const CONTEXT_KEY &context, const SELECTION_CONTEXT &entries)
{
    const SELECTION_POLICY &policy = PROJECTED_ROSTER_SELECTION;
    pool_inputs.clear();
    // Another team's or another day's pool is never this one, and most
    // gatherings follow another team's: their inputs are not copied. A
    // gathering of the same team and day copies them, to be compared with
    // the last when that copied them too, and kept for the next.
    const bool same_context = projection_kept.is_valid && projection_kept.context == context;
    if (same_context) {
        // The nation sits on a line of the player the gathering did not
        // read: asked for a few players ahead, it comes while the inputs
        // are copied.
        constexpr size_t NATION_PREFETCH_AHEAD = 8;
        const size_t count = projection_pool_players.size();
        for (size_t i = 0; i < count; ++i) {
            if (i + NATION_PREFETCH_AHEAD < count)
                prefetch_line(&projection_pool_players[i + NATION_PREFETCH_AHEAD]->nation_id);
            pool_inputs.push_back(input_of(*projection_pool_players[i], policy));
        }
        if (projection_kept.has_inputs && projection_kept.inputs == pool_inputs)
            return;
    }
    const auto make_entries = [&](auto &&take) {
        for (size_t i = 0; i < projection_pool_players.size(); ++i) {
            prefetch_entries_ahead(i, projection_pool_players.size(), [](size_t k) { return projection_pool_players[k]; });
            take(entries.make_entry(*projection_pool_players[i], policy));
        }
    };
    if (same_context && !projection_kept.has_inputs) {
        // A pool of the same team and day made without its inputs holds
        // while its entries are made again the same, in the same sequence:
        // the sort would write the same orders.
        pool_entries.clear();
        make_entries([](const SELECTION_ENTRY &entry) { pool_entries.push_back(entry); });
        if (same_entries(projection_kept.pool, pool_entries)) {
            projection_kept.inputs.swap(pool_inputs);
            projection_kept.has_inputs = true;
            return;
        }
        projection_kept.pool.clear();
        projection_kept.pool.reserve(pool_entries.size() + 1);
        for (const SELECTION_ENTRY &entry : pool_entries)
            projection_kept.pool.add(entry);
    } else {
        projection_kept.pool.clear();
        projection_kept.pool.reserve(projection_pool_players.size() + 1);
        make_entries([](const SELECTION_ENTRY &entry) { projection_kept.pool.add(entry); });
    }
    projection_kept.pool.sort();
    projection_kept.inputs.swap(pool_inputs);
    projection_kept.has_inputs = same_context;
    projection_kept.context = context;
    projection_kept.is_valid = true;
    projection_kept.made = ++pools_made;
}

bool same_template(const ROSTER_TEMPLATE &a, const ROSTER_TEMPLATE &b)
{
    return a.roster_size == b.roster_size && std::equal(std::begin(a.need), std::end(a.need), std::begin(b.need))
           && std::equal(std::begin(a.filled), std::end(a.filled), std::begin(b.filled));
}

// Whether the candidate, not yet in the kept pool, could be chosen from it
// with him: false is certain, true wants a run with him.
bool might_make_kept_pool(const ROSTER_TEMPLATE &fresh, const SELECTION_CONTEXT &entries, PLAYER &candidate)
{
    CLOSINGS_RUN &closings = pool_closings;
    if (!closings.is_valid || closings.pool_made != projection_kept.made
        || !same_template(closings.roster_template, fresh) || !(closings.limits == entries.limits())) {
        closings.roster_template = fresh;
        closings.limits = entries.limits();
        closings.pool_made = projection_kept.made;
        ROSTER_TEMPLATE filled = fresh;
        closings.selection.run_noting_closings(projection_kept.pool, &filled, PROJECTED_ROSTER_SELECTION,
                                               entries.limits());
        closings.is_valid = true;
    }
    return closings.selection.might_choose(projection_kept.pool,
                                           entries.make_key_entry(candidate, PROJECTED_ROSTER_SELECTION));
}

// What the count reads of a chosen player beside his entry.
uint16_t shape_of(const PLAYER &player)
{
    return static_cast<uint16_t>(player.position | player.role << 8);
}

}   // namespace

bool would_make_active_roster(TEAM *team, PLAYER *candidate, bool refresh_organization, bool as_claim,
                              CLAIM_JUDGEMENTS *kept)
{
    if (!team || !candidate)
        return false;
    LEAGUE *league = get_loaded_league(team->league_id);
    const int roster_size = active_roster_size(league);
    // The organisation as the pass's last judgement left it: the same
    // gathering would give the same values and the same pool again.
    bool organization_stands = kept && kept->organization_stands && kept->judged_for == team
                               && kept->judgement == judgements_made && refresh_organization && as_claim && league
                               && projection_kept.is_valid;
    // Made at the second judgement that stands on the gathering: a pass
    // whose candidates mostly gather again would make them for nothing.
    bool shared_stands = organization_stands && gathering_shared.gathering == kept->gathering;
    if (organization_stands && !shared_stands && gathering_shared.first_stood_on == kept->gathering) {
        share_gathering(*team, roster_size, kept->gathering);
        shared_stands = true;
    } else if (organization_stands && !shared_stands) {
        gathering_shared.first_stood_on = kept->gathering;
    }
    if (organization_stands)
        organization_stands = shared_stands ? !gathering_shared.holds(candidate)
                                            : std::find(projection_pool_players.begin(), projection_pool_players.end(),
                                                        candidate) == projection_pool_players.end();
    ++judgements_made;
    if (kept)
        kept->organization_stands = false;
    if (refresh_organization && !organization_stands)
        team->get_organization_roster();
    const int32_t evaluator_id = get_team_evaluator_id(*team);
    if (!organization_stands)
        compute_values_seen_by(evaluator_id, nullptr, team);
    compute_player_values_seen_by(evaluator_id, candidate);

    const bool lists_stand = organization_stands && shared_stands;
    // The team's lists as it keeps them sorted: a judgement changes no
    // roster list, so they stand through it and through a gathering's later
    // judgements.
    const SORTED_ROSTER_IDS &active = lists_stand ? *gathering_shared.active : team->sorted_active_roster();
    const SORTED_ROSTER_IDS &forty_man = lists_stand ? *gathering_shared.forty_man : team->sorted_forty_man_roster();
    prepare(*candidate, active, forty_man);
    const bool as_waiver_player = candidate->is_on_waivers || as_claim;
    double share = (as_waiver_player ? WAIVER_SHARE : 0) + season_share(league) + CANDIDATE_SHARE;
    if (!as_waiver_player)
        share += keep_and_focus(*team, league, *candidate);
    apply_to_keys(*candidate, share);

    std::optional<SELECTION_CONTEXT> own_entries;
    if (!lists_stand)
        own_entries.emplace(*team);
    const SELECTION_CONTEXT &entries = lists_stand ? *gathering_shared.entries : *own_entries;
    // A candidate of the pool's own is left out of it: the next candidate
    // is judged against a pool gathered again.
    bool candidate_left_out = false;
    if (!organization_stands) {
        projection_pool_players.clear();
        candidate_left_out = gather_organization(*team, league, candidate, active, forty_man);
        if (as_claim && league)
            candidate_left_out = gather_waiver_claims(*team, *league, evaluator_id, candidate, active, forty_man,
                                                      kept ? &kept->team_claims : nullptr)
                                 || candidate_left_out;
        CONTEXT_KEY context{team->team_id, team->league_id, team->nation_id, roster_size, entries.limits()};
        if (const WORLD *world = get_loaded_world()) {
            context.year = world->current_date.year;
            context.month = world->current_date.month;
            context.day = world->current_date.day;
        }
        refresh_kept_pool(context, entries);
        gathering_shared.gathering = 0;
        if (kept)
            kept->gathering = ++gatherings_made;
    }
    ROSTER_TEMPLATE roster_template = lists_stand ? gathering_shared.roster_template
                                                  : make_roster_template(template_settings(*team, roster_size));
    // A waiver pass judges many candidates against one pool: the pool's own
    // run turns most of them down.
    bool makes_it = false;
    if (!kept || might_make_kept_pool(roster_template, entries, *candidate)) {
        projection_kept.pool.add(entries.make_entry(*candidate, PROJECTED_ROSTER_SELECTION));
        const auto candidate_entry = static_cast<uint32_t>(projection_kept.pool.size() - 1);
        projection_selection.run(projection_kept.pool, &roster_template, PROJECTED_ROSTER_SELECTION,
                                 entries.limits());
        makes_it = projection_selection.is_chosen(candidate_entry);
        projection_kept.pool.remove_last();
    }
    if (kept && refresh_organization && as_claim && league && !candidate_left_out) {
        kept->organization_stands = true;
        kept->judged_for = team;
        kept->judgement = judgements_made;
    }
    return makes_it;
}

uint64_t standing_organization(const CLAIM_JUDGEMENTS &kept, const TEAM &team)
{
    return kept.organization_stands && kept.judged_for == &team && kept.judgement == judgements_made ? kept.gathering
                                                                                                      : 0;
}

void count_projected_roster_positions(int32_t counts[PROJECTED_POSITION_CODES], TEAM *team, bool healthy_only)
{
    if (!team)
        return;
    const SELECTION_POLICY &policy = PROJECTED_COUNTS_SELECTION;
    // Experience scales the defensive ratings of a top-level team only.
    const SELECTION_CONTEXT entries(*team, team->parent_team_id <= 0);
    counting_entries.clear();
    counting_entries.reserve(static_cast<size_t>(team->players.count()));
    for (int32_t i = 0; i < team->players.count(); ++i) {
        prefetch_entries_ahead(static_cast<size_t>(i), static_cast<size_t>(team->players.count()),
                               [&](size_t k) { return team->players.get_as<PLAYER>(static_cast<int32_t>(k)); });
        PLAYER *player = team->players.get_as<PLAYER>(i);
        if (player && (!healthy_only || player->injury_left < HEALTHY_INJURY_DAYS))
            counting_entries.push_back(entries.make_entry(*player, policy));
    }
    ROSTER_TEMPLATE_SETTINGS settings =
        template_settings(*team, active_roster_size(get_loaded_league(team->league_id)));
    settings.counts_variant = true;
    ROSTER_TEMPLATE roster_template = make_roster_template(settings);
    KEPT_COUNT &kept = kept_counts[team->team_id];
    const bool stands = kept.entries == counting_entries && same_template(kept.roster_template, roster_template)
                        && kept.limits == entries.limits()
                        && std::all_of(kept.shapes.begin(), kept.shapes.end(), [](const auto &shape) {
                               return shape_of(*shape.first) == shape.second;
                           });
    if (!stands) {
        kept.roster_template = roster_template;
        kept.limits = entries.limits();
        kept.shapes.clear();
        std::fill(std::begin(kept.counts), std::end(kept.counts), 0);
        SELECTION_POOL &pool = counting_pool;
        pool.clear();
        pool.reserve(counting_entries.size());
        for (const SELECTION_ENTRY &entry : counting_entries)
            pool.add(entry);
        pool.sort();
        for (const SELECTION_CHOICE &choice : projection_selection.run(pool, &roster_template, policy, entries.limits())) {
            const PLAYER &player = *pool.entry(choice.entry).player;
            int code = choice.slot;
            if (code == SLOT_INFIELD_BENCH || code == SLOT_OUTFIELD_BENCH) {
                code = pool.entry(choice.entry).slot;
            } else if (code == 0) {
                kept.shapes.emplace_back(&player, shape_of(player));
                if (player.position == POSITION_PITCHER)
                    code = player.role >= ROLE_STARTER && player.role <= ROLE_CLOSER ? player.role : ROLE_RELIEVER;
                else
                    code = player.position;
            }
            if (code >= 0 && code < PROJECTED_POSITION_CODES)
                ++kept.counts[code];
        }
        kept.entries.swap(counting_entries);
    }
    for (int code = 0; code < PROJECTED_POSITION_CODES; ++code)
        counts[code] += kept.counts[code];
}
