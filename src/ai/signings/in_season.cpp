// in_season.cpp - in-season free-agent signings: is help needed, who would
// make the best roster the team could field, and the signings and offers
// that follow.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "ai/money/affordability.h"
#include "ai/money/payroll.h"
#include "ai/organization/affiliates.h"
#include "ai/organization/control_switches.h"
#include "ai/roster/active_roster.h"
#include "ai/roster/gm_view.h"
#include "ai/roster/keep_bonus.h"
#include "ai/roster/levels.h"
#include "ai/roster/projection.h"
#include "ai/roster/selection.h"
#include "ai/roster/template.h"
#include "ai/signings/free_agent_market.h"
#include "ai/signings/market_choice.h"
#include "ai/signings/signing_common.h"
#include "ai/signings/signing_scratch.h"
#include "ai/signings/signings.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/people/contract_offer.h"
#include "model/people/player.h"
#include "model/teams/roster_id_set.h"
#include "model/teams/team.h"
#include "platform/prefetch.h"
#include "platform/ptr_array.h"
#include "utilities/game_random.h"

namespace {

constexpr int WEAKEST_SLOTS = 14;
constexpr double CHEAP_OFFER = 1.5;
constexpr double IMPROVEMENT = 0.9;

bool may_sign_for_minors(const TEAM &team)
{
    if (const TEAM *parent = team.parent_team_id ? team.get_parent_team() : nullptr)
        return team.human_team || computer_handles(*parent, CONTROL_MINOR_LEAGUE_SIGNINGS, false);
    return computer_handles(team, CONTROL_MINOR_LEAGUE_SIGNINGS, false);
}

int16_t compared_value(const PLAYER &player, int slot)
{
    return slot == 1 ? player.gm_values.pitching_value : player.gm_values.overall_value;
}

SIGNING_RUN_LISTS kept_in_season_lists;

// The listed free agents who may hold the starter slot, which the help
// test hands back as the pitcher's slot to every one of a top league's
// list. A walk of the whole list finds them; after it only the slot given
// below (give_slot) puts a listed player there again, and a forty-man dry
// run puts back only what it found within the waiver pass it runs in. So
// while the league and its list stay the same, the hand-back reads only
// the listed players given the slot since: most teams' calls of a pass
// find the list as the last one left it.
struct STARTER_SLOT_HOLDERS {
    const LEAGUE *league = nullptr;
    uint64_t league_instance = 0;
    std::vector<void *> listed;   // the list as walked, in its order
    // The listed players' ids by a bit each: most players given the slot
    // are of the teams' own rosters, turned away in a step.
    std::vector<uint64_t> member_ids;
    bool lists_negative_ids = false;   // which have no bit
    // The listed players, sorted when first asked: a player of a roster
    // with a listed id (one signed since the listing) is looked up there.
    std::vector<const PLAYER *> members;
    bool members_sorted = false;
    std::vector<PLAYER *> given;   // listed players given the slot since the walk

    // Whether the player's id is listed: most asked are not, told in line.
    bool may_list(const PLAYER &player) const
    {
        if (player.player_id < 0)
            return lists_negative_ids;
        const auto id = static_cast<size_t>(player.player_id);
        return id / 64 < member_ids.size() && (member_ids[id / 64] >> (id % 64) & 1) != 0;
    }
    // Whether the player himself is listed, his id being so.
    bool lists(const PLAYER &player)
    {
        if (!members_sorted) {
            members.clear();
            for (const void *entry : listed)
                if (entry)
                    members.push_back(static_cast<const PLAYER *>(entry));
            std::sort(members.begin(), members.end(), std::less<>());
            members_sorted = true;
        }
        return std::binary_search(members.begin(), members.end(), &player, std::less<>());
    }
    bool walked(const LEAGUE &top) const
    {
        return league == &top && league_instance == top.instance_number
               && top.free_agent_pool.holds_exactly(listed.data(), static_cast<int32_t>(listed.size()));
    }
    void walk(const LEAGUE &top)
    {
        const PTRARRAY &list = top.free_agent_pool;
        league = &top;
        league_instance = top.instance_number;
        listed.clear();
        member_ids.clear();
        lists_negative_ids = false;
        members_sorted = false;
        given.clear();
        for (int32_t i = 0; i < list.count(); ++i) {
            PLAYER *player = list.get_as<PLAYER>(i);
            listed.push_back(player);
            if (!player)
                continue;
            if (player->player_id < 0) {
                lists_negative_ids = true;
            } else {
                const auto id = static_cast<size_t>(player->player_id);
                if (id / 64 >= member_ids.size())
                    member_ids.resize(id / 64 + 1, 0);
                member_ids[id / 64] |= uint64_t{1} << (id % 64);
            }
            if (player->roster_slot == SLOT_STARTER)
                player->roster_slot = SLOT_PITCHER;
        }
    }
};
STARTER_SLOT_HOLDERS starter_slot_holders;

OFFER_HOLDERS offer_holders;

// listed_in: the league whose list the player was found on, if any; a
// player found elsewhere comes here only when his id is listed.
[[gnu::noinline]] void note_given_starter_slot(PLAYER &player, const LEAGUE *listed_in)
{
    STARTER_SLOT_HOLDERS &holders = starter_slot_holders;
    if (listed_in == holders.league || holders.lists(player))
        holders.given.push_back(&player);
}

// set_signing_slot with the starter slot, noting a listed player given it.
// In line, as set_signing_slot is: the walks give it to hundreds, most of
// them on a roster and not listed.
[[gnu::always_inline]] inline void give_slot(PLAYER &player, const LEAGUE *listed_in)
{
    set_signing_slot(player, true);
    const STARTER_SLOT_HOLDERS &holders = starter_slot_holders;
    if (player.roster_slot == SLOT_STARTER && holders.league
        && (listed_in == holders.league || holders.may_list(player)))
        note_given_starter_slot(player, listed_in);
}

void hand_back_starter_slots(const LEAGUE &top)
{
    STARTER_SLOT_HOLDERS &holders = starter_slot_holders;
    if (!holders.walked(top)) {
        holders.walk(top);
        return;
    }
    for (PLAYER *player : holders.given)
        if (player->roster_slot == SLOT_STARTER)
            player->roster_slot = SLOT_PITCHER;
    holders.given.clear();
}

struct IN_SEASON {
    IN_SEASON(TEAM &of_team, bool only_injured) : team(of_team), injured_only(only_injured) { lists.get().clear(); }

    SIGNING_RUN_LISTS_LOAN lists{kept_in_season_lists};
    TEAM &team;
    bool injured_only;
    LEAGUE *league = nullptr;   // the team's
    LEAGUE *top = nullptr;
    int32_t evaluator = 0;
    KEPT_NEXT_SEASON_PAYROLL *kept_payroll = nullptr;   // while the choices are acted on
    std::vector<PLAYER *> &pool = lists.get().pool;
    POOLED_IDS &pooled_ids = lists.get().pooled_ids;   // assigned after the own pool and the pending free agents
    PLAYER *weakest[WEAKEST_SLOTS] = {};
    int32_t counts[PROJECTED_POSITION_CODES] = {};
    int pitchers = 0;
    int hitters = 0;
    bool signed_any = false;

    bool has_parent() const { return team.parent_team_id != 0; }
    bool is_bottom() const { return has_parent() && team.is_lowest_affiliate(); }

    void count(const PLAYER &player)
    {
        if (player.roster_slot == 1 || player.roster_slot == 11)
            ++pitchers;
        else
            ++hitters;
    }

    void record_weakest_by_slot(PLAYER &player)
    {
        const int slot = player.roster_slot;
        if (slot < 0 || slot >= WEAKEST_SLOTS)
            return;
        if (!weakest[slot] || compared_value(*weakest[slot], slot) > compared_value(player, slot))
            weakest[slot] = &player;
    }

    // bottom and in_organization: is_bottom() and whether the team is part
    // of a farm system, asked once for the whole roster.
    void own_share(PLAYER &player, int32_t year, bool bottom, bool in_organization)
    {
        PLAYER_VALUES &values = player.gm_values;
        double share = 0;
        if (bottom) {
            values.pitching_value = values.pitching_value_talent;
            values.overall_value = values.talent_value;
            values.offensive_value = values.offensive_value_talent;
            const int32_t since_draft = year - player.draft_year;
            if (since_draft < 5)
                share -= 0.05 * (5 - since_draft);
            if (player.draft_year == year || player.new_signing_days > 60)
                share += 0.2;
        } else {
            player.gm_scratch_value = values.overall_value;
            share = (in_organization ? 0.15 : 0.03) + compute_roster_keep_bonus(*top, player)
                    + compute_focus_bonus(team, player);
        }
        raise_roster_values(player, share);
    }

    void build_own_pool()
    {
        const bool in_organization = has_parent() || has_affiliates(&team);
        const bool bottom = is_bottom();
        if (in_organization)
            team.get_roster();
        else
            team.get_organization_roster();
        compute_values_seen_by(evaluator, nullptr, &team);
        const SORTED_ROSTER_IDS &active = team.sorted_active_roster();
        pool.reserve(static_cast<size_t>(team.players.count()));
        const int32_t roster_size = team.players.count();
        for (int32_t i = 0; i < roster_size; ++i) {
            // The keep bonus's contract and draft fields are the walk's cold
            // lines: asked ahead with those the choice's entries read later.
            prefetch_keep_bonus_and_entry_ahead(
                static_cast<size_t>(i), static_cast<size_t>(roster_size),
                [this](size_t k) { return team.players.get_as<PLAYER>(static_cast<int32_t>(k)); });
            PLAYER *player = team.players.get_as<PLAYER>(i);
            if (!player)
                continue;
            give_slot(*player, nullptr);
            count(*player);
            own_share(*player, top->season_year, bottom, in_organization);
            if (active.holds(player->player_id)) {
                const int position = player->position;
                if (position >= 0 && position < WEAKEST_SLOTS && !weakest[position]
                    && player->get_defensive_rating(false, true, position) > 0)
                    weakest[position] = player;
                else
                    record_weakest_by_slot(*player);
            }
            pool.push_back(player);
        }
    }

    // What the slot test of the improvement look reads of each free agent:
    // the call's first touch of each of hundreds, asked for a few ahead.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static void prefetch_slot_fields(const PLAYER *player)
    {
        if (player)
            prefetch_lines_at<offsetof(PLAYER, position),
                              offsetof(PLAYER, true_pitching_ratings) + offsetof(PITCHING_RATINGS, misc)
                                  + offsetof(decltype(PITCHING_RATINGS::misc), stamina),
                              offsetof(PLAYER, roster_slot)>(player);
    }
#pragma GCC diagnostic pop

    // Free agents who hold a live offer of this team count as signed. Only
    // those who hold any offer are asked, and the offer first, before his
    // free-agent flag: few hold one, and the tests have no effects.
    void add_pending_free_agents()
    {
        const SIGNING_TEST signable(*top, team.team_id, false, false);
        const std::vector<int32_t> &holders = offer_holders.of(*top);
        for (const int32_t place : holders) {
            PLAYER *player = top->free_agent_pool.get_as<PLAYER>(place);
            if (!player || !is_pending_with(*player, team.team_id) || !player->free_agent
                || player->last_organization_id == team.team_id || player->injury_left > 0
                || !signable.allows_player(*player))
                continue;
            compute_player_values_seen_by(evaluator, player);
            player->gm_scratch_value = player->gm_values.overall_value;
            give_slot(*player, top);
            const int position = player->position;
            if (position >= 0 && position < PROJECTED_POSITION_CODES && player->roster_slot < 10
                && player->get_defensive_rating(false, true, position) > 0)
                ++counts[position];
            else if (player->roster_slot >= 0 && player->roster_slot < PROJECTED_POSITION_CODES)
                ++counts[player->roster_slot];
            count(*player);
            raise_roster_values(*player, compute_focus_bonus(team, *player) + 0.1);
            record_weakest_by_slot(*player);
            pool.push_back(player);
        }
    }

    // signable and asking: the league's test and the refusal's ask for this team.
    bool is_open_candidate(PLAYER &player, const SIGNING_TEST &signable, const REFUSAL_ASK &asking) const
    {
        return player.free_agent && signable.allows_player(player)
               && !player.refuses_team(asking) && !is_pending_with(player, team.team_id);
    }

    bool sees_improvement()
    {
        const SIGNING_TEST signable(*league, team.team_id, false, false);
        const REFUSAL_ASK asking(team.team_id);
        bool found = false;
        constexpr int32_t AHEAD = 8;
        const int32_t listed = top->free_agent_pool.count();
        for (int32_t i = 0; i < listed; ++i) {
            if (i + AHEAD < listed)
                prefetch_slot_fields(top->free_agent_pool.get_as<PLAYER>(i + AHEAD));
            PLAYER *player = top->free_agent_pool.get_as<PLAYER>(i);
            if (!player)
                continue;
            give_slot(*player, top);
            const int slot = player->roster_slot;
            const PLAYER *incumbent = slot >= 0 && slot < WEAKEST_SLOTS ? weakest[slot] : nullptr;
            if (!incumbent) {
                found = true;
                continue;
            }
            // The value test before the candidate test: it is cheap and
            // turns most away, and the candidate test only reads.
            if (slot == 1) {
                if (incumbent->gm_values.pitching_value < round_to_int(IMPROVEMENT * player->values.pitching_value)
                    && is_open_candidate(*player, signable, asking))
                    return true;
                continue;
            }
            if (slot == 10) {
                if (league->sub_league_uses_dh(team.sub_league_id)
                    && incumbent->gm_values.offensive_value
                           < round_to_int(IMPROVEMENT * player->values.offensive_value)
                    && is_open_candidate(*player, signable, asking))
                    return true;
                continue;
            }
            if (incumbent->gm_values.overall_value >= round_to_int(IMPROVEMENT * player->values.overall_value)
                || !is_open_candidate(*player, signable, asking))
                continue;
            compute_player_values_seen_by(evaluator, player);
            return incumbent->gm_values.overall_value < player->gm_values.overall_value;
        }
        return found;
    }

    // short_or_hole: for a team with a parent; a top team is told only
    // whether it is short-handed when it sees an improvement.
    bool needs_help(bool *short_or_hole)
    {
        const int size = template_roster_size(team);
        const bool short_handed =
            pitchers <= size / 2 - 3 || hitters < size / 2 - 3 || static_cast<int>(pool.size()) <= size - 3;
        // A top team that sees an improvement needs help whatever its
        // projection shows: the projected roster, a selection run over the
        // whole roster, is counted only when the answer hangs on its hole.
        // Nothing since the own pool was valued has changed the team's
        // players, and the pending free agents' counts add to it in any
        // order.
        bool improvement = false;
        if (!short_handed && !has_parent())
            improvement = sees_improvement();
        bool hole = false;
        if (!short_handed && !improvement) {
            count_projected_roster_positions(counts, &team, injured_only);
            hole = counts[2] < 1 || counts[11] < team.pitching_staff.rotation_size - 1
                   || counts[7] + counts[8] + counts[9] < 3;
            if (hitters <= 11)
                for (int position = 3; position <= 8; ++position)
                    hole = hole || counts[position] == 0;
        }
        *short_or_hole = short_handed || hole;
        hand_back_starter_slots(*top);
        return *short_or_hole || improvement;
    }

    // Whether a free agent of the market is a candidate for this team.
    // grader: the salary grades towards the organisation's top team. The
    // tests only read (the grader keeps what it works out), so a team
    // without money asks the grade, kept for the league's day, before the
    // refusal: few free agents refuse anyone, and most are not cheap.
    bool is_candidate(PLAYER &player, bool has_money, const SIGNING_TEST &signable, const REFUSAL_ASK &asking,
                      const FREE_AGENT_GRADER &grader) const
    {
        if (pooled_ids.holds(player.player_id) || !player.free_agent || !signable.allows_player(player))
            return false;
        if (!has_money && grader.grade(player) != SALARY_GRADE_MINOR)
            return false;
        return !player.refuses_team(asking);
    }

    // The chosen players, in the run's kept list.
    const std::vector<PLAYER *> &choose(int32_t money)
    {
        pooled_ids.assign(pool);
        const bool has_money = !has_parent() && money > team.finances.budget / 20;
        const bool regular_season = league->league_state == LEAGUE_STATE_REGULAR_SEASON;

        ROSTER_TEMPLATE roster_template = make_roster_template(template_settings(team, template_roster_size(team)));
        if (has_parent()) {
            roster_template.need[SLOT_STARTER] = static_cast<int16_t>(roster_template.need[SLOT_STARTER] - 1);
            roster_template.need[SLOT_RELIEVER] = static_cast<int16_t>(roster_template.need[SLOT_RELIEVER] - 2);
        }
        const SELECTION_CONTEXT context(team);
        const FREE_AGENT_VIEW view{&FREE_AGENT_SELECTION, regular_season ? MAX_INJURY_DAYS - 1 : MAX_INJURY_DAYS,
                                   has_parent() ? top : nullptr};
        const SELECTION_POOL &market = free_agent_market(*top, team, context, view);
        static SIGNING_SCRATCH kept_scratch;
        SIGNING_SCRATCH_LOAN loan(kept_scratch);
        SIGNING_SCRATCH &scratch = loan.get();
        const SIGNING_TEST signable(*league, team.team_id, false, false);
        const REFUSAL_ASK asking(team.team_id);
        const TEAM *top_team = has_parent() ? team.get_parent_team() : &team;
        const FREE_AGENT_GRADER grader(top_team ? *top_team : team);
        SELECTION_POOL &selection_pool = scratch.pool;
        selection_pool.clear();
        selection_pool.reserve(pool.size());
        for (PLAYER *player : pool)
            if (!regular_season || player->injury_left < MAX_INJURY_DAYS)
                selection_pool.add(context.make_entry(*player, FREE_AGENT_SELECTION));
        selection_pool.sort();
        std::vector<PLAYER *> &chosen = lists.get().chosen;
        chosen.clear();
        for (const SELECTION_CHOICE &choice :
             choose_over_market(scratch, market, context, roster_template, FREE_AGENT_SELECTION, [&](PLAYER &player) {
                 return is_candidate(player, has_money, signable, asking, grader);
             }))
            chosen.push_back(selection_pool.entry(choice.entry).player);
        if (has_parent() && league->rules_active_roster_limit) {
            int held = static_cast<int>(std::count_if(chosen.begin(), chosen.end(),
                                                      [](const PLAYER *p) { return p->team_id != 0; }));
            std::erase_if(chosen, [&](const PLAYER *p) {
                if (p->team_id != 0)
                    return false;
                if (held >= league->rules_active_roster_limit)
                    return true;
                ++held;
                return false;
            });
        }
        return chosen;
    }

    void make_offer(PLAYER &player)
    {
        if (player.has_offer_from_team(CONTRACT_OFFER::KIND_NEW, team.team_id))
            return;
        const CONTRACT_OFFER *answered = player.find_answered_offer(CONTRACT_OFFER::KIND_NEW, team.team_id);
        bool created = false;
        CONTRACT_OFFER *pending = player.get_draft_offer(CONTRACT_OFFER::KIND_NEW, team.team_id, &created);
        if (!pending)
            return;
        const int32_t offer_id = pending->offer_id;
        // The demand worked out here is the affordability test's own while
        // nothing it reads changes: the draft's fields are read only when
        // it is the player's best offer.
        std::optional<int32_t> demanded_average_salary;
        if (answered) {
            const CONTRACT_OFFER copy = *answered;
            pending->copy_from(copy);
            for (int32_t &salary : pending->salary)
                salary = raise_rejected_salary(salary, top->salary_step);
        } else {
            player.get_contract_demand(team.team_id, pending);
            if (player.best_contract_offer_id != offer_id)
                demanded_average_salary = pending->get_average_salary();
        }
        // The copy is the team's own draft: it keeps its slot and stays open.
        pending->offer_id = offer_id;
        pending->kind = CONTRACT_OFFER::KIND_NEW;
        pending->contract_team_id = team.team_id;
        pending->player_id = player.player_id;
        pending->answered = 0;
        pending->submitted = 0;
        pending->withdrawn = 0;
        if (pending->salary[0] <= round_to_int(CHEAP_OFFER * top->rules_minimum_salary)
            || (demanded_average_salary ? can_afford_offer(&team, *pending, *demanded_average_salary)
                                        : can_afford_offer(&team, *pending)))
            player.submit_contract_offer(pending);
    }

    void act_on(PLAYER &player)
    {
        if (!player.free_agent || best_offer_is_open_from(player, team.team_id))
            return;
        if (!top->rules_financials) {
            if (sign_for_one_year(team, player, false)) {
                kept_payroll->forget();
                write_outright_signing(team, player, *top);
                signed_any = true;
            }
            return;
        }
        const TEAM *top_team = has_parent() ? team.get_parent_team() : &team;
        if (player.get_salary_grade_for_team(top_team ? top_team->team_id : team.team_id, true)
            != SALARY_GRADE_MINOR) {
            make_offer(player);
            return;
        }
        if (player.best_contract_offer_id == 0) {
            if (sign_for_one_year(team, player, false)) {
                kept_payroll->forget();
                write_minor_league_signing(team, player);
                signed_any = true;
            }
            return;
        }
        offer_minor_league_contract(team, player);
    }
};

enum class OUTCOME { STOPPED, DONE };

// Steps C to K; signed_any tells whether a player signed outright.
OUTCOME sign_for_team(TEAM &team, bool injured_only, bool *signed_any)
{
    IN_SEASON run(team, injured_only);
    run.evaluator = get_team_evaluator_id(team);
    bool reshuffled = false;
    for (;;) {
        run.league = signing_league_of(team);
        run.top = signing_top_league_of(run.league);
        if (!run.league || !run.top)
            return OUTCOME::STOPPED;
        const uint8_t state = run.league->league_state;
        if (state == LEAGUE_STATE_OFFSEASON)
            return OUTCOME::STOPPED;
        if (run.has_parent() ? state == LEAGUE_STATE_PRESEASON : state == LEAGUE_STATE_PLAYOFFS)
            return OUTCOME::STOPPED;
        run.pool.clear();
        std::fill(std::begin(run.weakest), std::end(run.weakest), nullptr);
        std::fill(std::begin(run.counts), std::end(run.counts), 0);
        run.pitchers = run.hitters = 0;
        run.build_own_pool();
        if (!run.has_parent())
            run.add_pending_free_agents();
        if (run.has_parent() && run.league->rules_active_roster_limit
            && static_cast<int>(run.pool.size()) >= run.league->rules_active_roster_limit)
            return OUTCOME::STOPPED;
        bool short_or_hole = false;
        const bool help = run.needs_help(&short_or_hole);
        if (run.has_parent() && (team.level > 3 || run.is_bottom()) ? !short_or_hole : !help)
            return OUTCOME::STOPPED;
        if (run.has_parent()) {
            TEAM *parent = team.get_parent_team();
            const bool signs_now = (run.is_bottom() && run.league->rules_active_roster_limit == 0) || reshuffled
                                   || !parent || !computer_handles(*parent, CONTROL_MINOR_LEAGUE_PROMOTIONS, false);
            if (!signs_now) {
                reshuffled = true;
                set_up_minor_league_system(parent, true);
                continue;
            }
        }
        break;
    }
    KEPT_NEXT_SEASON_PAYROLL kept_payroll(team);
    run.kept_payroll = &kept_payroll;
    for (PLAYER *player : run.choose(available_signing_money(&team, *run.league, *run.top)))
        run.act_on(*player);
    *signed_any = run.signed_any;
    return OUTCOME::DONE;
}

}   // namespace

bool sign_free_agents(TEAM *team, bool injured_only)
{
    if (!team)
        return false;
    bool result = false;
    if (has_affiliates(team) && !is_team_blocked(*team) && may_sign_for_minors(*team)) {
        PTRARRAY affiliates;
        get_affiliates_by_level(team, &affiliates);
        for (int32_t i = affiliates.count() - 1; i >= 0; --i) {
            TEAM *affiliate = affiliates.get_as<TEAM>(i);
            if (affiliate && affiliate != team && sign_free_agents(affiliate, false)) {
                set_up_minor_league_system(team, true);
                result = true;
            }
        }
    }
    if (team->parent_team_id == 0 && !computer_handles(*team, CONTROL_TRANSACTIONS, false))
        return result;
    bool signed_here = false;
    if (sign_for_team(*team, injured_only, &signed_here) == OUTCOME::STOPPED)
        return false;
    return result || signed_here;
}
