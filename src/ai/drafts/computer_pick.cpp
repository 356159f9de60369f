// computer_pick.cpp - how the computer picks: its draft list, then a
// strategy, a need and the best player it can afford; the board, the
// suggestion and the automatic loops.
#include "ai/drafts/computer_pick.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "ai/drafts/advance.h"
#include "ai/drafts/draft_list_pick.h"
#include "ai/drafts/draft_scope.h"
#include "ai/drafts/picks.h"
#include "ai/drafts/pool.h"
#include "ai/links/history_import.h"
#include "ai/money/payroll.h"
#include "model/leagues/draft.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/ratings/injury_support.h"
#include "model/ratings/value_grades.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "ui/game/progress_dialog.h"
#include "utilities/game_random.h"

namespace {

constexpr int32_t DEFAULT_ROSTER_LIMIT = 25;
constexpr int FIRST_LATE_ROUND = 4;        // first-year and inaugural needs start here
// Limits both the gathering and the comparison for a real pick. The draft board ignores it.
constexpr int CANDIDATE_CAP = 26;
constexpr int EARLY_ROSTER_SIZE = 10;      // up to this, an early pick fills an empty position
constexpr int ROLES_FROM_REAL_LIFE_STATS = 1;
constexpr int REAL_LIFE_STATS_AFFILIATE_YEAR = 2010;
// Size of the tables that count players by need code. It must stay above the highest code used as
// an index, which is DRAFT_NEED_CLOSER.
constexpr int REAL_LIFE_STATS_NEED_CODES = 14;

constexpr int PREDEFINED_VALUES_UNTIL = 2009;   // a historical season before it may rank by them

// PREDEFINED: the pre-defined draft value, ties by talent.
enum class RANKING { OVERALL, CAREER, TALENT, PITCHING, OFFENSIVE, OFFENSIVE_VSR, OFFENSIVE_VSL, PREDEFINED, COUNT };

// Maps a strategy and a need to the value players are sorted by. Strategies 3 to 6 favour one side
// of the game: 3 uses the pitching value for pitchers, 4 to 6 an offensive value for the others,
// and the opposite side falls back to career value. Strategy 1 and unknown numbers also give
// career value.
RANKING ranking_for(int strategy, int need)
{
    const bool pitcher_need = need >= DRAFT_NEED_STARTER;
    switch (strategy) {
    case 0: return RANKING::OVERALL;
    case 2: return RANKING::TALENT;
    case 3: return pitcher_need ? RANKING::PITCHING : RANKING::CAREER;
    case 4: return pitcher_need ? RANKING::CAREER : RANKING::OFFENSIVE;
    case 5: return pitcher_need ? RANKING::CAREER : RANKING::OFFENSIVE_VSR;
    case 6: return pitcher_need ? RANKING::CAREER : RANKING::OFFENSIVE_VSL;
    default: return RANKING::CAREER;
    }
}

int64_t ranking_value(const PLAYER &player, const PLAYER_VALUES &values, RANKING ranking)
{
    switch (ranking) {
    case RANKING::PREDEFINED:
        // The factor 65536 puts the pre-defined value above any talent difference, as talent is a
        // 16-bit number. A player with 3 and talent 200 scores 196808 and beats one with 2 and
        // talent 800, who scores 131872. The product is formed in 64 bits so it can't overflow.
        return int64_t{ai_history_import_link.get_predefined_draft_value(&player)} * 65536 + values.talent_value;
    case RANKING::OVERALL: return values.overall_value;
    case RANKING::TALENT: return values.talent_value;
    case RANKING::PITCHING: return values.pitching_value;
    case RANKING::OFFENSIVE: return values.offensive_value;
    case RANKING::OFFENSIVE_VSR: return values.offensive_value_vsr;
    case RANKING::OFFENSIVE_VSL: return values.offensive_value_vsl;
    default: return values.career_value;
    }
}

// Higher value first; equal values go to the higher player id.
template <typename VALUE_OF> void sort_best_first(std::vector<PLAYER *> *players, VALUE_OF value_of)
{
    std::stable_sort(players->begin(), players->end(), [&](const PLAYER *a, const PLAYER *b) {
        const int64_t va = value_of(a);
        const int64_t vb = value_of(b);
        return va != vb ? va > vb : a->player_id > b->player_id;
    });
}

} // namespace

// Keeps the pool sorted under each ranking, so a long run of picks need not sort it again for
// every choice. A list is valid only while its built flag is set, and then holds the same players
// as the snapshot. Only membership of the pool is tracked: a player whose values change keeps his
// place until the list is rebuilt. The players are not owned.
class DRAFT_RANKINGS {
public:
    // The pool sorted by the ranking's true value. Players that left the
    // pool since the last call are dropped from every sorted list kept; any
    // other change sorts afresh.
    const std::vector<PLAYER *> &sorted(const PTRARRAY &pool, RANKING ranking)
    {
        // Must come before the built flags are looked at, as it may clear them. The reference
        // returned below stays good only until the next call, which can shrink or refill the list.
        follow(pool);
        auto &list = lists[static_cast<size_t>(ranking)];
        if (!built[static_cast<size_t>(ranking)]) {
            list = snapshot;
            sort_best_first(&list, [ranking](const PLAYER *p) { return ranking_value(*p, p->values, ranking); });
            built[static_cast<size_t>(ranking)] = true;
        }
        return list;
    }

private:
    void follow(const PTRARRAY &pool)
    {
        const auto count = static_cast<size_t>(pool.count());
        // An equal count does not prove an equal pool, since one player may have replaced another,
        // so the entries are compared one by one. Two empty pools count as the same.
        if (count == snapshot.size()) {
            bool same = true;
            for (size_t i = 0; i < count && same; ++i)
                same = pool.get(static_cast<int32_t>(i)) == snapshot[i];
            if (same)
                return;
        }
        // Only removals keep the sorted lists: the pool must be a
        // subsequence of what was seen. A pick takes one player, so the
        // removed are a short sorted list, not a hash set built per pick.
        // The walk moves each matched player down to his place in the pool:
        // when the pool is a subsequence, the snapshot's head is the pool.
        std::vector<const PLAYER *> removed;
        // Example: the snapshot is A B C D and the pool A C D. A stays, B is removed, C and D move
        // down, and the walk ends at 3, the pool's count. With a pool of A C E it ends at 2, and
        // everything is rebuilt.
        size_t at = 0;
        for (PLAYER *seen : snapshot) {
            if (at < count && pool.get(static_cast<int32_t>(at)) == seen)
                snapshot[at++] = seen;
            else
                removed.push_back(seen);
        }
        // Somebody in the pool was not matched, so players were added or reordered. The walk has
        // already overwritten part of the snapshot, which is why it is copied afresh from the
        // pool. This is also the way the first call fills it.
        if (at != count) {
            snapshot.resize(count);
            for (size_t i = 0; i < count; ++i)
                snapshot[i] = pool.get_as<PLAYER>(static_cast<int32_t>(i));
            built.fill(false);
            return;
        }
        snapshot.resize(count);
        // std::less gives pointers a total order, which a bare comparison of unrelated pointers
        // does not promise. The binary search below must use the same order. Erasing keeps the
        // rest of each list in sequence, so no new sort is needed.
        std::sort(removed.begin(), removed.end(), std::less<const PLAYER *>());
        for (size_t k = 0; k < lists.size(); ++k)
            if (built[k])
                std::erase_if(lists[k], [&](const PLAYER *p) {
                    return std::binary_search(removed.begin(), removed.end(), p, std::less<const PLAYER *>());
                });
    }

    // The pool as it was at the last call, in pool order.
    std::vector<PLAYER *> snapshot;
    std::array<std::vector<PLAYER *>, static_cast<size_t>(RANKING::COUNT)> lists;
    // One flag for each list, all false at the start; lists are sorted only when first asked for.
    std::array<bool, static_cast<size_t>(RANKING::COUNT)> built{};
};

// The class is complete only in this file, so the delete has to be here: other files can hold the
// pointer without knowing the class.
void DRAFT_RANKINGS_DELETER::operator()(DRAFT_RANKINGS *rankings) const
{
    delete rankings;
}

// The new object is empty; its first sorted call takes in the pool. One object should serve a
// whole run of picks, as that is where the kept lists save work.
DRAFT_RANKINGS_PTR make_draft_rankings()
{
    return DRAFT_RANKINGS_PTR(new DRAFT_RANKINGS);
}

namespace {

// The team a choice is made for and what the rules read of its league.
struct CHOICE_CONTEXT {
    DRAFT *draft = nullptr;
    DRAFT_SCOPE scope;
    // Not owned. Its players list is a working list that the need and money tests refill with
    // different rosters, so its content depends on which one was loaded last.
    TEAM *team = nullptr;
    LEAGUE *league = nullptr;
    int32_t roster_limit = DEFAULT_ROSTER_LIMIT;
    int round = 0;
    // A first-year pick's money left for draftees (budget left and cash,
    // less the demands of those picked): read at the first candidate that
    // needs it and kept, as nothing is signed or paid while choosing.
    std::optional<int64_t> draftee_money;

    bool first_year() const { return draft->draft_type == DRAFT_TYPE_FIRST_YEAR; }
    bool expansion() const { return draft->draft_type == DRAFT_TYPE_EXPANSION; }
    // The first three rounds of an inaugural or expansion draft.
    bool early_team_draft() const { return !first_year() && round < FIRST_LATE_ROUND; }
    // How many full rosters the team's current players list makes up: 60 players at a limit of 25
    // give 2. It counts whatever roster was loaded last. The limit is never zero here, as
    // make_context keeps the default when the league sets none.
    int32_t roster_groups() const { return team->players.count() / roster_limit; }
    // The round counted from the start of the roster being filled: in round 28 with one full
    // roster of 25 this is 3.
    int32_t round_in_group() const { return round - roster_groups() * roster_limit; }
};

// Fills the context, with a null team standing for the one on the clock and round 0 for the
// draft's current round. It returns false without a database, team or league, and the context must
// not be used then.
bool make_context(DRAFT *draft, TEAM *team, int round, CHOICE_CONTEXT *context)
{
    context->draft = draft;
    context->scope = get_draft_scope(*draft);
    if (!context->scope.database)
        return false;
    context->team = team ? team : draft->get_current_team();
    if (!context->team)
        return false;
    context->league = context->scope.database->get_league(context->team->league_id);
    if (!context->league)
        return false;
    if (context->league->rules_active_roster_limit != 0)
        context->roster_limit = context->league->rules_active_roster_limit;
    context->round = round ? round : draft->current_round;
    return true;
}

int draw_from(int count)
{
    // k = integer part of a unit draw x count, plus 1, at most count.
    return std::min(count, static_cast<int>(game_random_unit() * count) + 1);
}

// Each listed need is equally likely. An empty list means nothing is missing, so any player will
// do; the check also keeps the draw from being used as an index into nothing.
int pick_a_need(const std::vector<int> &needs)
{
    return needs.empty() ? DRAFT_NEED_ANY : needs[static_cast<size_t>(draw_from(static_cast<int>(needs.size())) - 1)];
}

bool is_pitcher(const PLAYER &player)
{
    return player.position == POSITION_PITCHER;
}

// Relievers a staff wants: the base, less one for a closer setting, less
// one to three for a short bullpen setting.
int reliever_target(const LEAGUE &league, int base, bool second_cuts_at_zero)
{
    int target = base;
    const int second = league.strategy.strategy_closers;
    // A closer setting of 0 takes one off in both modes. The flag decides whether positive
    // settings (true) or negative ones (false) do so as well.
    if (second_cuts_at_zero ? second >= 0 : second <= 0)
        --target;
    const int first = league.strategy.strategy_relievers;
    // Settings 0, -1 and -2 take off 1, 2 and 3; others change nothing. From a base of 6 with
    // closer setting 0 and reliever setting -1, the target is 6 - 1 - 2 = 3.
    if (first <= 0 && first >= -2)
        target -= 1 - first;
    return target;
}

// Looks at actual gaps only from round 4, and then only for a team without affiliates or a
// historical league before 2010. In all other cases it mostly asks for any player, with a small
// chance of a pitcher in the early rounds.
int first_year_need(CHOICE_CONTEXT &context)
{
    const DRAFT &draft = *context.draft;
    TEAM &team = *context.team;
    const LEAGUE &league = *context.league;
    const bool real_life_era = league.historical_league && league.season_year < REAL_LIFE_STATS_AFFILIATE_YEAR;
    if (draft.current_round >= FIRST_LATE_ROUND && (!ai_team_link.has_affiliates(&team) || real_life_era)) {
        team.get_roster();
        std::vector<const PLAYER *> counted;
        for (int32_t i = 0; i < team.players.count(); ++i)
            counted.push_back(team.players.get_as<PLAYER>(i));
        // Draftees who have not signed yet are added to the roster, so a gap already filled by an
        // earlier pick is not filled again. Ids that no longer lead to a player are skipped.
        for (const int32_t id : team.unsigned_draft_picks)
            if (const PLAYER *player = context.scope.database->get_player(id))
                counted.push_back(player);
        std::array<int, REAL_LIFE_STATS_NEED_CODES> counts{};
        for (const PLAYER *player : counted) {
            // Pitchers are sorted by their starting grade here, not by their role: grade 3 or more
            // counts as a starter, less as a reliever. team_draft_need goes by role instead.
            if (is_pitcher(*player))
                ++counts[player->get_starting_pitcher_grade(league.league_id, false) >= STARTER_GRADE
                             ? DRAFT_NEED_STARTER
                             : DRAFT_NEED_RELIEVER];
            else if (player->position < DRAFT_NEED_STARTER)
                ++counts[player->position];
        }
        const int target = reliever_target(league, league.sub_league_uses_dh(team.sub_league_id) ? 5 : 6, false);
        std::vector<int> needs;
        // Position 2 is wanted twice, positions 3 to 9 once each.
        if (counts[2] < 2)
            needs.push_back(2);
        for (int position = 3; position <= 9; ++position)
            if (counts[position] == 0)
                needs.push_back(position);
        // Both pitcher tests include equality, so they ask for one more than the number set: with
        // a rotation of 5, a starter is still a need at 5 and no longer at 6.
        if (counts[DRAFT_NEED_STARTER] <= league.strategy.strategy_rotation_size)
            needs.push_back(DRAFT_NEED_STARTER);
        if (counts[DRAFT_NEED_RELIEVER] <= target)
            needs.push_back(DRAFT_NEED_RELIEVER);
        return pick_a_need(needs);
    }
    // Integer division: with 30 teams the late part of round 1 starts at pick 16. From there to
    // the end of round 3, one choice in five asks for one of the two codes after the starter's.
    // The draw is made only when the round qualifies.
    const int32_t half = context.scope.count_teams() / 2;
    const bool late_first = draft.current_round == 1 && draft.current_pick > half;
    if ((late_first || draft.current_round == 2 || draft.current_round == 3) && draw_from(5) == 1)
        return DRAFT_NEED_STARTER + draw_from(2);
    return DRAFT_NEED_ANY;
}

// Fills one roster after another: the first group of picks goes to the main roster, later groups
// to the affiliates in slot order. The needs are the gaps of the roster now being filled, and one
// of them is drawn at random.
int team_draft_need(CHOICE_CONTEXT &context)
{
    if (context.round < FIRST_LATE_ROUND)
        return DRAFT_NEED_ANY;
    TEAM &team = *context.team;
    const LEAGUE &league = *context.league;
    // Has to come before the groups are computed, as they are counted from the players list that
    // this loads.
    team.get_organization_roster();
    const int32_t groups = context.roster_groups();
    const int32_t round_in_group = context.round_in_group();
    // The first pick of each new roster is free: with 25 players at a limit of 25, round 26 is
    // pick 1 of the second group.
    if (round_in_group == 1)
        return DRAFT_NEED_ANY;
    std::vector<PLAYER *> counted;
    bool uses_dh = league.sub_league_uses_dh(team.sub_league_id);
    if (groups == 0) {
        for (int32_t i = 0; i < team.players.count(); ++i)
            counted.push_back(team.players.get_as<PLAYER>(i));
    } else {
        // Group 1 belongs to slot 0, group 2 to slot 1 and so on. The slot count is tested first,
        // so a large organization can't index past the array.
        TEAM *affiliate = groups <= TEAM_AFFILIATE_SLOTS && team.affiliate_team_ids[groups - 1] > 0
                              ? context.scope.database->get_team(team.affiliate_team_ids[groups - 1])
                              : nullptr;
        if (affiliate) {
            affiliate->get_roster();
            for (int32_t i = 0; i < affiliate->players.count(); ++i)
                counted.push_back(affiliate->players.get_as<PLAYER>(i));
            // The designated hitter rule that matters is that of the affiliate's own league, as it
            // changes how many relievers are wanted.
            if (const LEAGUE *its_league = context.scope.database->get_league(affiliate->league_id))
                uses_dh = its_league->sub_league_uses_dh(affiliate->sub_league_id);
            // The organization roster is loaded here already; the reserve branch below needs its
            // reload, as it replaces the team's own list. Either way the list ends up holding the
            // whole organization.
            team.get_organization_roster();
        } else if (!ai_team_link.has_affiliates(&team)) {
            team.get_reserve_roster();
            for (int32_t i = 0; i < team.players.count(); ++i)
                counted.push_back(team.players.get_as<PLAYER>(i));
            team.get_organization_roster();
        } else {
            // With affiliates but none in this slot, the players beyond the full groups are
            // counted: for group 1 at a limit of 25, those from index 25 on.
            for (int32_t i = groups * context.roster_limit; i < team.players.count(); ++i)
                counted.push_back(team.players.get_as<PLAYER>(i));
        }
    }
    std::array<int, REAL_LIFE_STATS_NEED_CODES> counts{};
    for (const PLAYER *player : counted) {
        const int code = player->get_position_or_role();
        if (code >= 2 && code <= DRAFT_NEED_CLOSER)
            ++counts[code];
    }
    // A staff with relievers but no closer counts one of them as the closer. Three relievers and
    // no closer become two and one, so the closer's job is not listed as a gap.
    if (counts[DRAFT_NEED_CLOSER] == 0 && counts[DRAFT_NEED_RELIEVER] > 0) {
        --counts[DRAFT_NEED_RELIEVER];
        ++counts[DRAFT_NEED_CLOSER];
    }
    int position_players = 0;
    for (int code = 2; code <= 10; ++code)
        position_players += counts[code];
    const int starters = counts[DRAFT_NEED_STARTER];
    // While the main roster has fewer than three starters, they come ahead of other gaps. With 1
    // starter and 2 position players the chance is three in four. With 1 and 3 it is certain,
    // because the second test catches what the draw let through.
    if (groups == 0 && starters < 3) {
        if (2 * starters <= position_players && draw_from(4) <= 3)
            return DRAFT_NEED_STARTER;
        if (position_players > 2 && 2 * starters < position_players)
            return DRAFT_NEED_STARTER;
    }
    std::vector<int> needs;
    // A second player at position 2 is wanted only from the 18th pick of the group.
    if (counts[2] == 0 || (counts[2] == 1 && round_in_group >= 18))
        needs.push_back(2);
    for (int position = 3; position <= 9; ++position)
        if (counts[position] == 0)
            needs.push_back(position);
    if (starters < league.strategy.strategy_rotation_size)
        needs.push_back(DRAFT_NEED_STARTER);
    // Relievers wait until there are at least five position players. Unlike in first_year_need,
    // reaching the target is enough here.
    if (counts[DRAFT_NEED_RELIEVER] < reliever_target(league, uses_dh ? 4 : 5, true) && position_players > 4)
        needs.push_back(DRAFT_NEED_RELIEVER);
    if (counts[DRAFT_NEED_CLOSER] == 0)
        needs.push_back(DRAFT_NEED_CLOSER);
    return pick_a_need(needs);
}

// Leaves the organization roster in team.players, which inaugural_affordable uses right after for
// its head count. The sum is kept in 64 bits and clamped, so large demands stop at the limit
// instead of wrapping round.
int32_t organization_demands(TEAM &team)
{
    team.get_organization_roster();
    int64_t total = 0;
    for (int32_t i = 0; i < team.players.count(); ++i)
        total += team.players.get_as<PLAYER>(i)->draft_bonus_demand;
    return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

// A series of tests from cheap to costly, where the first that settles the matter returns. Leagues
// without financials or advanced signing have no limit at all.
bool first_year_affordable(CHOICE_CONTEXT &context, PLAYER *player, bool strict)
{
    const LEAGUE &league = *context.league;
    TEAM &team = *context.team;
    if (!league.rules_financials || !league.advanced_draftee_signing)
        return true;
    const int64_t demand = player->draft_bonus_demand;
    // For a strict check, a player bound for college is judged by market and round alone, not by
    // his demand. The round must exceed 4, 5 or 6 by draw: round 5 passes one time in three, round
    // 6 two in three, round 7 always. A check that isn't strict ignores his plans and goes on.
    if (player->intends_to_go_to_college() && strict)
        return team.finances.market >= 6 && context.draft->current_round > 3 + draw_from(3);
    const int64_t baseline = league.slot_bonus_baseline;
    // Small demands pass without a look at the money: at a baseline of 1000, anything up to 200.
    if (demand <= baseline / 5)
        return true;
    if (!context.draftee_money)
        context.draftee_money = static_cast<int64_t>(team.get_remaining_budget()) + team.finances.cash
                                - get_draft_demands_total(&team);
    // A demand the money covers is accepted at once. The limits below are for players who would
    // take the team past it.
    if (*context.draftee_money - demand >= 0)
        return true;
    // The ceiling as a multiple of the baseline, by market from 0 to 5. At a baseline of 1000 a
    // market of 2 stops at 2000. Markets of 6 and more have no ceiling.
    static constexpr double MARKET_LIMITS[] = {1.5, 1.5, 2.0, 2.5, 3.0, 4.0};
    const int market = team.finances.market;
    if (market < 6) {
        const double factor = MARKET_LIMITS[std::clamp(market, 0, 5)];
        if (demand > round_to_int(static_cast<double>(baseline) * factor))
            return false;
    }
    // Markets above 3 need to pass only the ceiling. Smaller ones must also stay within 1.2 times
    // the slot bonus of the current pick.
    if (market > 3)
        return true;
    return demand <= round_to_int(context.draft->get_current_slot_bonus() * 1.2);
}

// Measures the demands of the whole organization plus this player against the team's allowance.
// The plain check only asks that the total fits; the strict one also spreads the money over the
// draft.
bool inaugural_affordable(CHOICE_CONTEXT &context, PLAYER *player, bool strict)
{
    TEAM &team = *context.team;
    const LEAGUE &league = *context.league;
    const int64_t demand = player->draft_bonus_demand;
    const int64_t budget = team.draft_pool_allowance;
    // A team with less than the league's usual allowance may not put over a quarter of it into one
    // player: with 80 against 100, demands above 20 are refused.
    if (strict && budget < league.draft_pool_allowance && demand > budget / 4)
        return false;
    const int64_t spent = static_cast<int64_t>(organization_demands(team)) + demand;
    if (spent > budget)
        return false;
    if (!strict)
        return true;
    // Valid because organization_demands has just loaded the organization roster.
    const int32_t count = team.players.count();
    // Indexed by the number of players already held, from 1 to 4; the entry for 0 is not read.
    // With two players, the total including the new one may reach 60 percent of the budget.
    static constexpr double SMALL_SHARES[] = {0.0, 0.5, 0.6, 0.7, 0.75};
    if (count >= 1 && count <= 4 && spent > round_to_int(static_cast<double>(budget) * SMALL_SHARES[count]))
        return false;
    if (demand > league.rules_player_salary[4]) {
        // Expensive players face a share that rises with the roster: at 8 players and a budget of
        // 100, the total may not pass 85. From 20 players on the share is 0, which switches the
        // test off.
        const double share = count < 7 ? 0.8 : count < 10 ? 0.85 : count < 15 ? 0.9 : count < 20 ? 0.95 : 0.0;
        if (share > 0.0 && spent > round_to_int(static_cast<double>(budget) * share))
            return false;
    }
    return true;
}

// Sends the question to the rules of the draft type. Players without a demand pass, as does
// everybody in an expansion draft or an inaugural draft without salaries.
bool afford(CHOICE_CONTEXT &context, PLAYER *player, bool strict)
{
    if (player->draft_bonus_demand == 0)
        return true;
    if (context.first_year())
        return first_year_affordable(context, player, strict);
    if (context.draft->draft_type == DRAFT_TYPE_INAUGURAL && context.league->inaugural_draft_salaries)
        return inaugural_affordable(context, player, strict);
    return true;
}

// The normal test wants the exact position or role. The draft board is looser for the bullpen: a
// need for a reliever or closer takes every code from the reliever's up.
bool meets_need(const PLAYER &player, int need, bool board)
{
    if (need == DRAFT_NEED_ANY)
        return true;
    const int code = player.get_position_or_role();
    if (code == need)
        return true;
    if (board)
        return (need == DRAFT_NEED_RELIEVER || need == DRAFT_NEED_CLOSER) && code >= DRAFT_NEED_RELIEVER;
    return false;
}

// The starter-grade part of the choice's need test; the draft's league
// grades.
bool meets_pitcher_grade(const CHOICE_CONTEXT &context, const PLAYER &player, int need)
{
    if (!is_pitcher(player))
        return false;
    const int grade = player.get_starting_pitcher_grade(context.league->league_id, false);
    // Lets a pitcher fill a job his role does not name: one listed as a starter but graded 2 meets
    // a bullpen need, and a reliever graded 3 meets a starter's. For a need at another position
    // the result is false.
    if (need == DRAFT_NEED_RELIEVER || need == DRAFT_NEED_CLOSER)
        return grade <= 2;
    return need == DRAFT_NEED_STARTER && grade >= STARTER_GRADE;
}

// The settings of one pass over the sorted pool.
struct GATHERING {
    int need = DRAFT_NEED_ANY;
    // Gathering reads only whether this is zero, for the two flags of can_sign_player.
    int strategy = 0;
    bool board = false;     // the draft board: no affordability, equality need test, no cap
    bool reduced = false;   // the first-year regathering's plain need test
    int only_pitchers = -1; // 1 pitchers only, 0 no pitchers, -1 either
};

// Appends the fitting players in the order of the sorted list, which must be best first: the cap
// then cuts off only the lesser ones. The caller's list is not cleared.
void gather(CHOICE_CONTEXT &context, const std::vector<PLAYER *> &sorted, const GATHERING &how,
            std::vector<PLAYER *> *candidates)
{
    const LEAGUE &league = *context.league;
    TEAM &team = *context.team;
    // The choice compares no more than the cap's first candidates in true
    // order, so gathering past them would change nothing.
    const bool capped = !how.board;
    // In a historical expansion draft that blocks fictional players, a player without a historical
    // id is passed over.
    const bool real_players_only = context.expansion() && league.historical_league && league.block_fictional_players;
    // In the first three rounds a team of at most ten players takes nobody at a position it
    // already has. This reads the team's players list, so choose loads the organization roster
    // beforehand.
    const bool fill_empty_positions = context.early_team_draft() && team.players.count() <= EARLY_ROSTER_SIZE;
    for (PLAYER *player : sorted) {
        if (how.only_pitchers >= 0 && is_pitcher(*player) != (how.only_pitchers == 1))
            continue;
        if (!league.can_sign_player(player->player_id, team.team_id, how.strategy != 0, how.strategy == 0))
            continue;
        if (!how.board && !afford(context, player, true))
            continue;
        if (real_players_only && player->historical_id.length() == 0)
            continue;
        if (how.need != DRAFT_NEED_ANY) {
            // The plain test comes first. If it fails, the regathering accepts any pitcher for a
            // pitcher need, while the normal pass goes by the starting grade. The board gets no
            // second chance unless it is regathering.
            bool fits = meets_need(*player, how.need, how.board);
            if (!fits && how.reduced)
                fits = how.need >= DRAFT_NEED_STARTER && is_pitcher(*player);
            else if (!fits && !how.board)
                fits = meets_pitcher_grade(context, *player, how.need);
            if (!fits)
                continue;
        }
        if (fill_empty_positions && team.count_players_at_position(player->get_position_or_role()) > 0)
            continue;
        candidates->push_back(player);
        if (capped && static_cast<int>(candidates->size()) >= CANDIDATE_CAP)
            break;
    }
}

// Loosens a need that nobody met: starter to closer, closer to reliever, and all others to any
// player. Each chain ends at any, which is what lets the loop in choose stop.
int next_need(int need)
{
    switch (need) {
    case DRAFT_NEED_CLOSER: return DRAFT_NEED_RELIEVER;
    case DRAFT_NEED_STARTER: return DRAFT_NEED_CLOSER;
    default: return DRAFT_NEED_ANY;
    }
}

// Real-life roles in a historical league: a player who has played little
// this season counts for less, by plate appearances or innings.
double playing_time_factor(PLAYER *player, int32_t league_id)
{
    if (is_pitcher(*player)) {
        player->calc_current_pitching_totals(league_id, 0);
        const int32_t innings = player->pitching_totals.ip;
        const int32_t games = player->pitching_totals.g;
        // With 50 innings the factor is 0.5 + 0.2 = 0.7, and from 125 innings on it is 1.
        if (player->true_pitching_ratings.misc.stamina >= 100)
            return innings <= 124 ? 0.5 + 0.004 * innings : 1.0;
        // Pitchers with less stamina need only 40 innings to count in full; 20 give 0.75. One with
        // neither innings nor games is left at 1, as there is nothing to judge him by.
        return innings <= 39 && innings + games >= 1 ? 0.5 + 0.0125 * innings : 1.0;
    }
    player->calc_current_batting_totals(league_id);
    const int32_t appearances = player->batting_totals.pa;
    // 200 plate appearances give 0.75 and 400 or more give 1. A player with none is not marked
    // down.
    return appearances >= 1 && appearances <= 399 ? 0.5 + 0.00125 * appearances : 1.0;
}

// Works through pointers to the fields, so the scaled numbers are written back to the struct
// passed in. rank_by_evaluator hands it a copy.
void scale_by_playing_time(PLAYER_VALUES *values, double factor)
{
    for (int16_t *value : {&values->overall_value, &values->overall_value_vsl, &values->overall_value_vsr,
                           &values->offensive_value, &values->offensive_value_vsl, &values->offensive_value_vsr,
                           &values->talent_value, &values->career_value})
        *value = static_cast<int16_t>(std::lround(*value * factor));
}

// A human-run team judges by its head scout, a computer team by its general manager. The result
// can be null; the ranking then keeps the true values.
const COACH *evaluator_of(const CHOICE_CONTEXT &context)
{
    const TEAM &team = *context.team;
    return context.scope.database->get_coach(team.human_team ? team.head_scout : team.general_manager);
}

// The candidates as the evaluator sees them, best first; only the first
// `compared` of them (in true order) are valued and compared.
std::vector<PLAYER *> rank_by_evaluator(const CHOICE_CONTEXT &context, std::vector<PLAYER *> candidates,
                                        int strategy, RANKING ranking, size_t compared)
{
    const LEAGUE &league = *context.league;
    const bool by_playing_time =
        strategy == 1 && league.historical_league && league.roles_base == ROLES_FROM_REAL_LIFE_STATS;
    if (candidates.size() > compared)
        candidates.resize(compared);
    const COACH *evaluator = evaluator_of(context);
    std::vector<int64_t> seen(candidates.size());
    for (size_t i = 0; i < candidates.size(); ++i) {
        PLAYER *player = candidates[i];
        // A copy, so the evaluator's view and the playing-time factor don't reach the player's own
        // values, which the sorted pool is built on.
        PLAYER_VALUES values = player->values;
        if (evaluator) {
            const bool scouted = context.team->human_team != 0;
            // For a human-run team, the scout's ratings of this player are loaded just before
            // compute_values is told to use the scouted view.
            if (scouted)
                PLAYER::load_scouted_ratings(player->player_id, context.team->head_scout);
            player->compute_values(evaluator, &values, scouted);
        }
        if (by_playing_time)
            scale_by_playing_time(&values, playing_time_factor(player, league.league_id));
        seen[i] = ranking_value(*player, values, ranking);
    }
    // Indexes are sorted instead of the players, so that seen and candidates stay matched during
    // the sort. Equal values go to the higher player id, as in the sorted pool.
    std::vector<size_t> order(candidates.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return seen[a] != seen[b] ? seen[a] > seen[b] : candidates[a]->player_id > candidates[b]->player_id;
    });
    std::vector<PLAYER *> ranked;
    for (const size_t i : order)
        ranked.push_back(candidates[i]);
    return ranked;
}

// When filling the third roster or a later one under strategy 1, older players are dropped if
// enough young ones remain. For three full groups the limit is 24: with four of ten candidates at
// 24 or under only those four stay, with three all ten do.
void keep_young_candidates(const CHOICE_CONTEXT &context, int strategy, std::vector<PLAYER *> *candidates)
{
    const int32_t groups = context.roster_groups();
    if (strategy != 1 || groups <= 1 || candidates->size() <= 5)
        return;
    const int limit = groups == 2 ? 26 : groups == 3 ? 24 : groups == 4 ? 23 : 22;
    const auto young = std::count_if(candidates->begin(), candidates->end(),
                                     [limit](const PLAYER *p) { return p->age <= limit; });
    if (young > 3)
        std::erase_if(*candidates, [limit](const PLAYER *p) { return p->age > limit; });
}

// The candidates of one need: the gathering, the first-year split of
// pitchers and the rest, and its plain regathering.
// A historical league before 2009 may have its computer teams rank every
// player by the value its draft pool came with.
RANKING ranking_in(const CHOICE_CONTEXT &context, int strategy, int need)
{
    const LEAGUE &league = *context.league;
    // This ranking overrides both strategy and need. The evaluator then has a say only in ties,
    // through the talent value.
    if (league.historical_league && league.season_year < PREDEFINED_VALUES_UNTIL && league.predefined_draft_values)
        return RANKING::PREDEFINED;
    return ranking_for(strategy, need);
}

std::vector<PLAYER *> candidates_for(CHOICE_CONTEXT &context, DRAFT_RANKINGS &rankings, int need, int strategy,
                                     bool board)
{
    const RANKING ranking = ranking_in(context, strategy, need);
    // A reference into the rankings object, used up before the next call can change the list.
    const std::vector<PLAYER *> &sorted = rankings.sorted(context.draft->pool, ranking);
    // From round 4 of a first-year draft, two times in three only pitchers
    // or only the others (by the team id and the round) are kept.
    int only_pitchers = -1;
    if (context.first_year() && context.round >= FIRST_LATE_ROUND && draw_from(3) >= 2)
        only_pitchers = (context.team->team_id + context.round) % 2 == 0 ? 1 : 0;
    std::vector<PLAYER *> candidates;
    gather(context, sorted, GATHERING{need, strategy, board, false, only_pitchers}, &candidates);
    // The split may have removed everybody who fits, so it is dropped and any pitcher is let in
    // for a pitcher need. The list is empty at this point, so nobody can be added twice.
    if (candidates.empty() && only_pitchers >= 0)
        gather(context, sorted, GATHERING{need, strategy, board, true, -1}, &candidates);
    return candidates;
}

std::vector<PLAYER *> choose(CHOICE_CONTEXT &context, DRAFT_RANKINGS &rankings, int need, int strategy, bool board)
{
    // The test for empty positions in gather counts from this roster.
    if (context.early_team_draft())
        context.team->get_organization_roster();
    // Each turn loosens the need until somebody fits. The split of pitchers and others is drawn
    // anew each time. An empty result means that not even the need for any player found a
    // candidate.
    for (;;) {
        std::vector<PLAYER *> candidates = candidates_for(context, rankings, need, strategy, board);
        if (!candidates.empty()) {
            keep_young_candidates(context, strategy, &candidates);
            const size_t compared = board ? candidates.size() : static_cast<size_t>(CANDIDATE_CAP);
            // The same ranking that ordered the pool is used again, so the cut to the best
            // candidates and the final order measure the same thing. The board compares everyone
            // gathered.
            return rank_by_evaluator(context, std::move(candidates), strategy, ranking_in(context, strategy, need),
                                     compared);
        }
        if (need == DRAFT_NEED_ANY)
            return {};
        need = next_need(need);
    }
}

} // namespace

// The team's own draft list comes first; without a hit there, strategy, need and player are chosen
// in that order. If no player can be taken the turn is passed through advance_pick, which keeps
// the draft moving. With nobody on the clock nothing happens.
void make_computer_pick(DRAFT *draft, DRAFT_RANKINGS *rankings)
{
    TEAM *team = draft->get_current_team();
    if (!team)
        return;
    const DATABASE *database = get_draft_scope(*draft).database;
    if (PLAYER *listed = database ? take_from_draft_list(team, draft->current_round, draft->pool, *database) : nullptr) {
        make_pick(draft, listed);
        return;
    }
    const int strategy = choose_draft_strategy(draft, 0);
    const int need = choose_position_need(draft, 0);
    if (PLAYER *player = choose_draftee(draft, need, strategy, 0, rankings))
        make_pick(draft, player);
    else
        advance_pick(draft);
}

// The strategy follows a fixed pattern of rounds within the roster being filled, with a random
// element late on. A first-year draft and the third roster onwards use 2, which ranks by talent.
int choose_draft_strategy(DRAFT *draft, int round)
{
    CHOICE_CONTEXT context;
    if (!make_context(draft, nullptr, round, &context))
        return 0;
    if (context.first_year())
        return 2;
    const int32_t groups = context.roster_groups();
    const int32_t r = context.round_in_group();
    if (groups > 1)
        return 2;
    const LEAGUE &league = *context.league;
    // In rounds 20 to 22 of the group, a coin flip may turn to strategy 4, 5 or 6, the ones for
    // offensive value: round 21 gives 5. Otherwise it is 1.
    const auto late_toss = [r]() {
        if (r >= 20 && r <= 22 && coin_flip())
            return static_cast<int>(r) - 16;   // 4, 5, 6
        return 1;
    };
    // An inaugural draft with roles from real-life statistics, and without the import of rookies,
    // has a pattern of its own, which leans on strategy 0 from round 6 to 14.
    if (draft->draft_type == DRAFT_TYPE_INAUGURAL && league.roles_base == ROLES_FROM_REAL_LIFE_STATS
        && !league.rules_historical_import_rookies) {
        if (r < 3)
            return league.historical_league ? 1 : 0;
        if (r == 3)
            return 0;
        if (r <= 5)
            return 1;
        if (r <= 14)
            return 0;
        if (groups == 1)
            return 1;
        return r == 15 ? 0 : late_toss();
    }
    // For the first roster the pattern is 1 in rounds 1 to 3, 0 in 4 and 5, 1 in 6 and 7, 0 in 8
    // and 9, 1 in 10 to 12 and 0 in 13 to 15. The second roster leaves it after round 5 and stays
    // at 1.
    if (r < 4)
        return 1;
    if (r <= 5)
        return 0;
    if (r <= 7)
        return 1;
    if (groups == 1)
        return 1;
    if (r <= 9)
        return 0;
    if (r <= 12)
        return 1;
    if (r <= 15)
        return 0;
    return late_toss();
}

// Any player is the answer when there is no context to judge from. Both paths draw at random, so
// two calls in the same state can differ.
int choose_position_need(DRAFT *draft, int round)
{
    CHOICE_CONTEXT context;
    if (!make_context(draft, nullptr, round, &context))
        return DRAFT_NEED_ANY;
    return context.first_year() ? first_year_need(context) : team_draft_need(context);
}

// Judges for the team on the clock in the current round. A missing player or context counts as not
// affordable.
bool can_afford_draftee(DRAFT *draft, PLAYER *player, bool strict)
{
    CHOICE_CONTEXT context;
    if (!player || !make_context(draft, nullptr, 0, &context))
        return false;
    return afford(context, player, strict);
}

PLAYER *choose_draftee(DRAFT *draft, int need, int strategy, int round, DRAFT_RANKINGS *rankings)
{
    CHOICE_CONTEXT context;
    if (!make_context(draft, nullptr, round, &context))
        return nullptr;
    // Declared outside the block so that rankings made here live until the choice is done. Callers
    // that make many picks pass their own object and save the sorting.
    DRAFT_RANKINGS_PTR own;
    if (!rankings) {
        own = make_draft_rankings();
        rankings = own.get();
    }
    const std::vector<PLAYER *> ranked = choose(context, *rankings, need, strategy, false);
    return ranked.empty() ? nullptr : ranked.front();
}

// Replaces the board's content with every available player who meets the need, in the order the
// team's evaluator sees them. A null team stands for the one on the clock, but somebody must be on
// the clock in either case, or the board stays empty.
void make_draft_board(TEAM *team, DRAFT *draft, int need, int strategy, int round, PTRARRAY *board)
{
    board->clear_elements();
    CHOICE_CONTEXT context;
    if (!draft->get_current_team() || !make_context(draft, team, round, &context))
        return;
    DRAFT_RANKINGS_PTR rankings = make_draft_rankings();
    for (PLAYER *player : choose(context, *rankings, need, strategy, true))
        board->add(player);
}

// Goes through the same choices as a computer pick but skips the team's draft list and makes no
// pick. It returns 0 when nobody can be suggested.
int32_t suggest_pick(DRAFT *draft)
{
    if (!draft->get_current_team())
        return 0;
    const int strategy = choose_draft_strategy(draft, 0);
    const int need = choose_position_need(draft, 0);
    const PLAYER *player = choose_draftee(draft, need, strategy, 0);
    return player ? player->player_id : 0;
}

namespace {

// Picks until stop says so; the loop also ends when nobody is on the
// clock, as no pick can then be made.
template <typename STOP> void pick_until(DRAFT *draft, int32_t steps, STOP stop)
{
    make_player_pool(draft);
    open_progress_bar_dialog("Please wait...", "Drafting", steps);
    // One object for the whole run: after each pick only the drafted player has to leave the
    // sorted lists.
    DRAFT_RANKINGS_PTR rankings = make_draft_rankings();
    int16_t round = draft->current_round;
    while (!draft->finished && draft->get_current_team() && !stop()) {
        make_computer_pick(draft, rankings.get());
        // The bar moves when the round number changes. The supplemental round keeps the number 1,
        // so entering it is not a step.
        if (draft->current_round != round) {
            round = draft->current_round;
            step_progress_bar_dialog();
        }
    }
    close_progress_bar_dialog();
}

} // namespace

// Runs to the end of the draft. From round 3 of 10 the bar gets 7 steps, one for each change of
// round still to come.
void auto_complete(DRAFT *draft)
{
    if (!draft->get_current_team())
        return;
    pick_until(draft, draft->rounds - draft->current_round, [] { return false; });
}

void auto_complete_round(DRAFT *draft)
{
    if (!draft->get_current_team())
        return;
    // Both values are taken before the first pick. The round number alone is not enough: the
    // supplemental round also runs as round 1, and only the flag shows that the regular first
    // round has ended.
    const int16_t round = draft->current_round;
    const uint8_t supplemental = draft->in_supplemental_round;
    pick_until(draft, 1, [draft, round, supplemental] {
        return draft->current_round != round || draft->in_supplemental_round != supplemental;
    });
}

void auto_pick_until_user(DRAFT *draft)
{
    if (!draft->get_current_team())
        return;
    // The stop is tested before each pick, the first included, so nothing is picked if the team on
    // the clock already has a manager running it.
    pick_until(draft, 1, [draft] {
        const TEAM *team = draft->get_current_team();
        return team && manager_running(*team) != nullptr;
    });
}
