// trim.cpp - the organisation trim.
#include "ai/roster/trim.h"

#include <algorithm>
#include <vector>

#include "ai/links/news.h"
#include "ai/organization/affiliates.h"
#include "ai/organization/control_switches.h"
#include "ai/roster/gm_view.h"
#include "ai/roster/keep_bonus.h"
#include "ai/roster/selection.h"
#include "ai/roster/template.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/links/news.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/ptr_array.h"
#include "utilities/game_random.h"

namespace {

constexpr double RECENT_DRAFT_SHARE = 0.15;
constexpr double NEWLY_SIGNED_SHARE = 2.0;
constexpr int SUSPENSION_GAMES_BEFORE_END = 5;
constexpr int LONG_SUSPENSION = 45;
constexpr int KEPT_SUSPENSION = 40;
constexpr int LOW_ABILITY_TIER = 6;
constexpr int OLD_AT_THE_BOTTOM = 24;
constexpr int AGE_SHARE_BASE = 22;
constexpr double AGE_SHARE = 0.07;
constexpr int16_t LOCKED_TALENT = 5000;
constexpr int EXTRA_PLACES = 5;
constexpr int RESERVE_DEFAULT = 100;
constexpr double ABOVE_AVERAGE_TALENT = 1.05;
constexpr double YOUNG_TALENT_SHARE = 0.8;
constexpr int TRIM_TOP_PROSPECTS = 100;
constexpr int YOUNG = 24;
constexpr int STILL_YOUNG = 28;
constexpr int VERY_YOUNG = 23;
constexpr int GOOD_POTENTIAL = 35;
constexpr int YOUNG_HITTING = 25;
constexpr double GOOD_SEASON = 5.0;
constexpr int VETERAN_EXPERIENCE = 10;

// Null for a null league and for one without a parent, so callers can chain it without a test of
// their own.
LEAGUE *parent_of(const LEAGUE *league)
{
    return league && league->parent_league_id > 0 ? get_loaded_league(league->parent_league_id) : nullptr;
}

void apply(int16_t &value, double share) { value = apply_share(value, share); }

// The trim's adjustment of one pool player's GM-view values.
double trim_share_of(const TEAM &team, LEAGUE &league, PLAYER &player, bool affiliate_mode)
{
    // The order of the steps matters. A new signing replaces what was added so far, a long
    // suspension then wipes even that, and the age term comes last, so it still applies to both.
    double share = compute_roster_keep_bonus(league, player) + compute_focus_bonus(team, player);
    if (player.draft_year >= league.season_year - 1)
        share += RECENT_DRAFT_SHARE;
    if (player.new_signing_days > 0)
        share = NEWLY_SIGNED_SHARE;
    // Two separate grounds: a suspension that covers nearly a whole schedule (more than 157 games
    // of 162) counts for anybody, while one of more than 45 games counts only for a player of a
    // low ability tier.
    if (player.suspension_games > league.rules_schedule_games_per_team - SUSPENSION_GAMES_BEFORE_END
        || (player.suspension_games > LONG_SUSPENSION && player.get_ability_tier() < LOW_ABILITY_TIER))
        share = 0;
    // The term is negative for everybody it reaches and starts with a step, as the base is below
    // the age test: 25 gives -0.21 and 30 gives -0.56, while 24 gives nothing.
    if (affiliate_mode && player.age > OLD_AT_THE_BOTTOM)
        share += (AGE_SHARE_BASE - player.age) * AGE_SHARE;
    return share;
}

// The lock counts only on a human team; elsewhere the flag is ignored.
bool is_locked_here(const TEAM &team, const PLAYER &player)
{
    return team.human_team && player.strategy_lock_to_team;
}

// The working state of one trim. kept and released run parallel to pool, index for index, so pool
// must have its final order before they are sized and must not be reordered or shortened
// afterwards. The players are only pointed to, not owned.
struct TRIM {
    TEAM &team;
    LEAGUE &league;             // the team's
    const LEAGUE *pool_league;  // the bottom affiliate's in affiliate mode, else the team's
    bool affiliate_mode;
    std::vector<PLAYER *> pool;
    std::vector<uint8_t> kept;
    std::vector<uint8_t> released;
    bool released_any = false;

    // Marks the player as released but leaves him in pool, so the indices held by the callers stay
    // valid. Callers must test released first, since nothing here stops a second release of the
    // same player.
    void release(size_t i)
    {
        PLAYER &player = *pool[i];
        released[i] = 1;
        released_any = true;
        team.release_from_organization(&player, true);
        if (player.experience > VETERAN_EXPERIENCE)
            storyline_trigger_link.trigger_storyline_event(
                STORYLINE_TRIGGER_EVENT::PLAYER_RELEASED, get_loaded_database(), &league,
                storyline_subject(&player, STORYLINE_DATA_OBJECT_TYPE::PLAYER),
                storyline_subject(&team, STORYLINE_DATA_OBJECT_TYPE::TEAM), {});
    }

    // Counted afresh from the flags on every call, so it is right after each release without a
    // counter to maintain.
    int remaining() const
    {
        return static_cast<int>(std::count(released.begin(), released.end(), 0));
    }

    // The roster the team would keep on paper, then anyone good enough.
    void choose_keepers(int size)
    {
        const SELECTION_CONTEXT context(team);
        SELECTION_POOL selection_pool;
        selection_pool.reserve(pool.size());
        // Every pool player gets an entry, in pool order and with none skipped, because
        // choice.entry is used below as an index into kept.
        for (size_t i = 0; i < pool.size(); ++i) {
            prefetch_entries_ahead(i, pool.size(), [&](size_t k) { return pool[k]; });
            selection_pool.add(context.make_entry(*pool[i], TRIM_SELECTION));
        }
        selection_pool.sort();
        ROSTER_TEMPLATE roster_template = make_roster_template(template_settings(team, size));
        ROSTER_SELECTION selection;
        for (const SELECTION_CHOICE &choice :
             selection.run(selection_pool, &roster_template, TRIM_SELECTION, FOREIGNER_LIMITS{}))
            kept[choice.entry] = 1;
        // The second pass measures against the parent league where there is one. It reads the
        // player's own values, not gm_values, so the shares applied earlier have no effect on it:
        // a talent of 100 rounds to 105 and beats an average of 104, but not one of 105.
        const LEAGUE *yardstick = parent_of(&league) ? parent_of(&league) : &league;
        for (size_t i = 0; i < pool.size(); ++i)
            if (!kept[i]
                && (is_locked_here(team, *pool[i])
                    || round_to_int(ABOVE_AVERAGE_TALENT * pool[i]->values.talent_value)
                           > league_average_talent(*yardstick, *pool[i])))
                kept[i] = 1;
    }

    // The weakest first, those not kept before the kept, until the pool fits.
    void cut_to(int limit)
    {
        // Indices are sorted rather than the pool itself, which would break its match with kept
        // and released.
        std::vector<size_t> order(pool.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            if (kept[a] != kept[b])
                return kept[a] < kept[b];
            if (pool[a]->gm_values.talent_value != pool[b]->gm_values.talent_value)
                return pool[a]->gm_values.talent_value < pool[b]->gm_values.talent_value;
            return pool[a]->player_id < pool[b]->player_id;
        });
        for (size_t i : order) {
            // Kept players are not exempt, they only come last: with 50 in the pool, 6 of them not
            // kept, and a limit of 40, those 6 go first and then the 4 kept players with the
            // lowest talent.
            if (remaining() <= limit)
                return;
            if (!released[i])
                release(i);
        }
    }

    // Whether a player the paper roster left out is still worth keeping;
    // others is how many such players were kept before him.
    bool is_worth_keeping(PLAYER &player, int others) const
    {
        const int signed_days = player.new_signing_days;
        // The more such players are already kept, the more signing days it takes: with 12 others a
        // value of 70 still passes, with 16 it does not. A crowded player is not released for it,
        // he only has to pass one of the later tests.
        const bool crowded = affiliate_mode
                             && ((others > 15 && signed_days < 80) || (others > 10 && signed_days < 60));
        if (signed_days > 0 && player.suspension_games <= KEPT_SUSPENSION && !crowded)
            return true;
        // The lower bound shuts out a rank of 0, which would otherwise pass as a top prospect.
        if (player.draft_year >= league.season_year
            || (player.prospect_rank >= 1 && player.prospect_rank <= TRIM_TOP_PROSPECTS))
            return true;
        const bool has_extension = player.contract_extension.years > 0;
        if (!affiliate_mode && (signed_days > 0 || has_extension || player.contract.years > 1))
            return true;
        // Where the bottom league sets no active roster limit, crowding does not matter and any
        // recent signing stays.
        if (affiliate_mode && signed_days > 0 && pool_league && pool_league->rules_active_roster_limit == 0)
            return true;
        const int talent = player.values.talent_value;
        // With a parent league above the pool's, only talent counts, and it is measured at that
        // higher level. A young player needs four fifths of it: against an average of 50, a player
        // of 23 passes with a talent of 41 and one of 24 needs 51.
        if (const LEAGUE *parent = parent_of(pool_league)) {
            const int average = league_average_value(*parent, player);
            if (talent > average || (player.age < YOUNG && talent > round_to_int(YOUNG_TALENT_SHARE * average)))
                return true;
        } else if (pool_league) {
            // Without a parent league the present value decides for older players; talent above
            // the average helps only those under 28, and four fifths of it only those under 24.
            const int average = league_average_value(*pool_league, player);
            if (player.values.overall_value > average
                || (player.age < YOUNG && talent > round_to_int(YOUNG_TALENT_SHARE * average))
                || (player.age < STILL_YOUNG && talent > average))
                return true;
        }
        if (!has_affiliates(&team) && team.parent_team_id == 0 && talent > league_average_value(league, player))
            return true;
        const LEAGUE *parent = parent_of(&league);
        if (player.age < VERY_YOUNG && player.get_ability_rating(parent ? parent->league_id : 0, false) > GOOD_POTENTIAL)
            return true;
        // The extension matters here only in affiliate mode, as without affiliates it has already
        // returned true above.
        if (has_extension || player.contract.current_salary() >= league.rules_player_salary[1])
            return true;
        return player.age < YOUNG_HITTING && player.get_current_stats_value() > GOOD_SEASON;
    }
};

bool may_trim(const TEAM &team, const LEAGUE &league)
{
    // Only the organisation's top team trims, so the affiliates' players are judged once, through
    // it.
    if (team.parent_team_id != 0 || is_team_blocked(team) || league.feeder_for_league_id != 0)
        return false;
    // Control of minor league signings alone is enough when there are affiliates, since the pool
    // is then the bottom affiliate's roster.
    return team.computer_handles(CONTROL_KIND::TRANSACTIONS)
           || (has_affiliates(&team) && team.computer_handles(CONTROL_KIND::MINOR_LEAGUE_SIGNINGS));
}

}   // namespace

bool trim_organization(TEAM *team)
{
    LEAGUE *league = team ? get_loaded_league(team->league_id) : nullptr;
    if (!league || !may_trim(*team, *league))
        return false;

    const bool affiliate_mode = has_affiliates(team);
    const LEAGUE *pool_league = league;
    if (affiliate_mode) {
        PTRARRAY affiliates;
        get_affiliates_by_level(team, &affiliates);
        // The last affiliate in level order is taken as the bottom one.
        TEAM *bottom = affiliates.count() > 0 ? affiliates.get_as<TEAM>(affiliates.count() - 1) : nullptr;
        if (!bottom)
            return false;
        pool_league = get_loaded_league(bottom->league_id);
        if (!pool_league || pool_league->league_state == LEAGUE_STATE_PLAYOFFS)
            return false;
        bottom->get_active_roster(true);
        // The team's own player list serves as the work list in both modes: the affiliate's
        // players are copied into it so that the code below need not know where they came from.
        // Its former contents are lost.
        team->players.clear_elements();
        for (int32_t i = 0; i < bottom->players.count(); ++i)
            team->players.add(bottom->players.get(i));
    } else {
        team->get_reserve_roster();
    }
    TRIM trim{*team, *league, pool_league, affiliate_mode, {}, {}, {}};
    trim.pool.reserve(static_cast<size_t>(team->players.count()));
    for (int32_t i = 0; i < team->players.count(); ++i)
        if (PLAYER *player = team->players.get_as<PLAYER>(i))
            trim.pool.push_back(player);

    // Must come before the loop, which reads gm_values and scales them in place.
    compute_values_seen_by(get_team_evaluator_id(*team), nullptr, team);
    for (size_t i = 0; i < trim.pool.size(); ++i) {
        prefetch_keep_bonus_and_entry_ahead(i, trim.pool.size(), [&trim](size_t k) { return trim.pool[k]; });
        PLAYER *player = trim.pool[i];
        player->roster_slot = player->get_best_position(false);
        // The overall value is saved before the shares change it.
        player->gm_scratch_value = player->gm_values.overall_value;
        const double share = trim_share_of(*team, *league, *player, affiliate_mode);
        PLAYER_VALUES &values = player->gm_values;
        // Set before the shares are applied, so the locked talent is scaled like any other. It
        // lifts a locked player who is on another team's roster than this one.
        if (is_locked_here(*team, *player) && player->team_id != team->team_id)
            values.talent_value = LOCKED_TALENT;
        for (int16_t *value : {&values.overall_value, &values.talent_value, &values.offensive_value,
                               &values.offensive_value_talent, &values.pitching_value, &values.pitching_value_talent})
            apply(*value, share);
        player->trim_share = share;
    }

    // A limit of 0 means none is set and the default steps in. The bottom affiliate may hold five
    // more than its active limit, so 25 gives 30; a reserve without a limit is measured against
    // 100.
    const int limit = affiliate_mode ? (pool_league->rules_active_roster_limit ? pool_league->rules_active_roster_limit
                                                                                : DEFAULT_ROSTER_SIZE)
                                           + EXTRA_PLACES
                                     : (league->rules_reserve_roster_limit ? league->rules_reserve_roster_limit
                                                                           : RESERVE_DEFAULT);
    // Nobody is released from a pool that fits, but the slots, scaled values and trim_share
    // written above stay on the players.
    if (static_cast<int>(trim.pool.size()) <= limit)
        return false;
    // The best talent comes first because the last loop grows stricter with each player it keeps,
    // so the crowding falls on the weaker ones.
    if (affiliate_mode)
        std::stable_sort(trim.pool.begin(), trim.pool.end(), [](const PLAYER *a, const PLAYER *b) {
            if (a->gm_values.talent_value != b->gm_values.talent_value)
                return a->gm_values.talent_value > b->gm_values.talent_value;
            return a->player_id > b->player_id;
        });
    // Sized only now, after the sort, as both are indexed by pool position.
    trim.kept.assign(trim.pool.size(), 0);
    trim.released.assign(trim.pool.size(), 0);
    trim.choose_keepers(limit);

    // The reserve limit is a hard one and is met before anybody is judged singly. It is skipped
    // when unset: the default of 100 only sizes the paper roster and the early return.
    if (!affiliate_mode && league->rules_reserve_roster_limit)
        trim.cut_to(league->rules_reserve_roster_limit);
    // Players on the paper roster are spared, whatever their suspension.
    for (size_t i = 0; i < trim.pool.size(); ++i)
        if (!trim.released[i] && !trim.kept[i] && trim.pool[i]->suspension_games > KEPT_SUSPENSION)
            trim.release(i);
    // Counts only the players kept by this loop, not those on the paper roster. The loop has no
    // size limit, so the affiliate pool may end above the limit when enough players pass.
    int others = 0;
    for (size_t i = 0; i < trim.pool.size(); ++i) {
        if (trim.released[i] || trim.kept[i])
            continue;
        if (trim.is_worth_keeping(*trim.pool[i], others))
            ++others;
        else
            trim.release(i);
    }
    return trim.released_any;
}
