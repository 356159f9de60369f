// team_signing.cpp - a player joins a team: the full free-agent signing with
// its pass-down to an affiliate and its draft-pick compensation, and the
// light forms that only put him on the lists.
#include "model/teams/team.h"

#include "app/app_state.h"
#include "model/leagues/draft.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/links/news.h"
#include "model/people/player.h"
#include "model/people/player_contract.h"
#include "model/teams/roster_moves.h"
#include "model/teams/roster_placement.h"
#include "model/world/database.h"

namespace {

constexpr int COMPENSATION_TYPE_A = 3;
constexpr int COMPENSATION_ELIGIBLE = 4;

DATABASE *signing_database() { return app_state.database; }

TEAM *signing_find_team(int32_t id)
{
    return signing_database() && id > 0 ? signing_database()->get_team(id) : nullptr;
}

LEAGUE *signing_find_league(int32_t id) { return signing_database() ? signing_database()->get_league(id) : nullptr; }

template <size_t N> int find_slot(const int32_t (&list)[N], int32_t id)
{
    for (size_t i = 0; i < N; ++i)
        if (list[i] == id)
            return static_cast<int>(i);
    return -1;
}

// The id into the first free slot; false when none is free.
template <size_t N> bool put_in_free_slot(int32_t (&list)[N], int32_t id)
{
    const int slot = find_slot(list, 0);
    if (slot < 0)
        return false;
    list[slot] = id;
    return true;
}

bool uses_40_man_system(const LEAGUE *league)
{
    return league && league->rules_dfa_period_length > 0 && league->rules_secondary_roster_limit > 0;
}

void take_over(TEAM *team, PLAYER *player)
{
    player->set_team(team->team_id, team->parent_team_id > 0 ? team->parent_team_id : team->team_id,
                     team->league_id);
}

// Whether a minor-league signing of this team is passed down to an affiliate.
bool passes_down(const TEAM *team, const LEAGUE *league, const PLAYER *player, const PLAYER_CONTRACT *contract,
                 bool to_active, bool ignore_limit, bool keep_here)
{
    const bool top = team->parent_team_id == 0;
    const bool minor_given = contract && !contract->is_major && top;
    const bool has_40_man = league && league->rules_secondary_roster_limit > 0;
    if (ignore_limit || player->must_be_active)
        return false;
    if (keep_here && !(!has_40_man && minor_given))
        return false;
    return minor_given || (!contract && !player->contract.is_major && top && !to_active);
}

// The affiliates tried in the order signed_by_affiliate tries them: the
// ones below their active-roster limit.
bool affiliate_has_room(const TEAM &affiliate)
{
    const LEAGUE *league = signing_find_league(affiliate.league_id);
    const int limit = league ? league->rules_active_roster_limit : 0;
    return limit == 0 || affiliate.count_active_roster() < limit;
}

bool signed_by_affiliate(TEAM *team, PLAYER *player, const PLAYER_CONTRACT *contract, int32_t contract_year)
{
    for (int slot = TEAM_AFFILIATE_SLOTS - 1; slot >= 0; --slot) {
        TEAM *affiliate = signing_find_team(team->affiliate_team_ids[slot]);
        if (affiliate && affiliate_has_room(*affiliate)
            && affiliate->sign_free_agent(player, contract, contract_year, false, false, false, false))
            return true;
    }
    return false;
}

// The first round 1..rounds in which the team still owns its pick; 0 for none.
int32_t first_owned_round(DRAFT *draft, int32_t team_id)
{
    for (int32_t round = 1; round <= draft->rounds; ++round)
        if (ai_roster_moves_link.team_has_pick_in_round(draft, team_id, round))
            return round;
    return 0;
}

void settle_compensation(TEAM *team, LEAGUE *league, TEAM *former, int32_t former_id, PLAYER *player)
{
    const bool applies = former && former->league_id == team->league_id && league->rules_amateur_draft
                         && league->rules_fa_compensation && player->free_agent_type > 0
                         && (league->rules_salary_arbitration_minimum_years == 0 || player->offered_arbitration);
    if (applies) {
        DRAFT *draft = &league->first_year_player_draft;
        const bool former_human = former->human_team != 0;
        if (league->cba_2012_rules) {
            if (player->free_agent_type == COMPENSATION_ELIGIBLE) {
                player->work_score = static_cast<int32_t>(5000 - former->seed_key);
                draft->add_supplemental_pick(former_id, player->work_score);
                if (const int32_t round = first_owned_round(draft, team->team_id)) {
                    ai_roster_moves_link.add_traded_pick(draft, team->team_id, 0, round, false);
                    if (team->human_team)
                        news_roster_mail_link.send_compensation_pick_lost_message(player, team, former, round);
                    if (former_human)
                        news_roster_mail_link.send_compensation_pick_received_message(player, team, former, 0);
                }
            }
        } else {
            bool compensated = false;
            if (player->free_agent_type == COMPENSATION_TYPE_A) {
                if (const int32_t round = first_owned_round(draft, team->team_id)) {
                    ai_roster_moves_link.add_traded_pick(draft, team->team_id, former_id, round, false);
                    if (team->human_team)
                        news_roster_mail_link.send_compensation_pick_lost_message(player, team, former, round);
                    if (former_human)
                        news_roster_mail_link.send_compensation_pick_received_message(player, team, former, round);
                    compensated = true;
                }
            }
            if ((player->free_agent_type == 2 || !compensated) && former_human)
                news_roster_mail_link.send_compensation_pick_received_message(player, team, former, 0);
            former->update_last_winning_pct();
            player->work_score = static_cast<int32_t>((player->free_agent_type + 1) * 1000 - former->seed_key);
            draft->add_supplemental_pick(former_id, player->work_score);
        }
    }
    player->free_agent_type = 0;
}

void clear_limbo_fields(PLAYER *player)
{
    player->trade_status = 0;
    player->was_traded = 0;
    player->new_signing_days = 90;
    player->offered_arbitration = 0;
    player->loss_reaction_done() = 0;
    player->draft_eligible = 0;
    player->days_on_dfa_left = 0;
    player->designated_for_assignment = 0;
    player->designated_during_rehab = 0;
}

void take_contract(TEAM *team, const LEAGUE *league, PLAYER *player, const PLAYER_CONTRACT *contract,
                   int32_t contract_year)
{
    PLAYER_CONTRACT &current = player->contract;
    if (contract) {
        current = *contract;
        current.season_year = contract_year != 0 ? contract_year : league->season_year;
        current.contract_team_id = team->parent_team_id > 0 ? team->parent_team_id : team->team_id;
        return;
    }
    if (current.years == 0)
        current.is_major = 0;
    const int year = current.current_year < CONTRACT_MAX_YEARS ? current.current_year : 0;
    if (current.is_major && current.salary[year] < league->rules_minimum_salary && league->rules_financials) {
        // The league's default contract: one year at its minimum.
        current = PLAYER_CONTRACT{};
        current.years = 1;
        current.salary[0] = league->rules_minimum_salary;
        current.player_id = player->player_id;
        current.contract_team_id = team->team_id;
        current.season_year = league->season_year;
    }
}

} // namespace

bool TEAM::can_sign_free_agent(const PLAYER *player, const PLAYER_CONTRACT *contract, bool to_active,
                               bool ignore_limit, bool keep_here) const
{
    if (!player)
        return false;
    const LEAGUE *league = signing_find_league(league_id);
    if (passes_down(this, league, player, contract, to_active, ignore_limit, keep_here))
        for (int slot = TEAM_AFFILIATE_SLOTS - 1; slot >= 0; --slot)
            if (const TEAM *affiliate = signing_find_team(affiliate_team_ids[slot]);
                affiliate && affiliate_has_room(*affiliate)
                && affiliate->can_sign_free_agent(player, contract, false, false, false))
                return true;
    return league && find_slot(roster.read(), 0) >= 0;
}

bool TEAM::sign_free_agent(PLAYER *player, const PLAYER_CONTRACT *contract, int32_t contract_year, bool to_active,
                           bool ignore_limit, bool keep_here, bool no_free_agent_effects)
{
    if (!player)
        return false;
    LEAGUE *league = signing_find_league(league_id);
    if (passes_down(this, league, player, contract, to_active, ignore_limit, keep_here)
        && signed_by_affiliate(this, player, contract, contract_year))
        return true;
    if (!league)
        return false;

    // Nothing of the player changes until the team roster has taken him.
    const int roster_slot = find_slot(roster.read(), 0);
    if (roster_slot < 0)
        return false;
    roster.set(static_cast<size_t>(roster_slot), player->player_id);
    const bool system_40 = uses_40_man_system(league);
    bool made_active = false;
    if (to_active || parent_team_id != 0 || !system_40) {
        if (league->parent_league_id != 0 || to_active || !system_40) {
            const int limit = league->rules_active_roster_limit;
            if (limit == 0 || count_affiliates() > 0 || league->parent_league_id != 0 || ignore_limit
                || count_active_roster() < limit)
                made_active = put_in_free_slot(active_roster, player->player_id);
        }
        if (league->rules_secondary_roster_limit > 0 && made_active)
            put_in_free_slot(roster_40_man, player->player_id);
    }

    bool write_received = false;
    const int32_t former_id = player->last_organization_id;
    if (player->free_agent && former_id != 0 && former_id != team_id && parent_team_id == 0) {
        TEAM *former = signing_find_team(former_id);
        if (!no_free_agent_effects) {
            if (former && former->parent_team_id == 0 && !player->loss_reaction_done())
                ai_roster_moves_link.react_to_player_move(former, player, false, false);
            write_received = true;
        }
        if (contract)
            settle_compensation(this, league, former, former_id, player);
    }

    clear_strategy_block(player);
    take_over(this, player);
    player->withdraw_contract_offers();
    clear_limbo_fields(player);
    if (player->draft_league_id == 0)
        player->draft_league_id = league_id;
    if (!made_active && parent_team_id == 0 && system_40) {
        player->designated_for_assignment = 1;
        player->days_on_dfa_left = static_cast<uint8_t>(league->rules_dfa_period_length);
    }
    mark_just_signed(this, player);
    player->newly_acquired = 1;
    player->clear_waiver_status();
    player->hidden = 0;
    if (!player->temporary_player)
        assign_uniform_number(player);
    player->compute_role_expectation();
    player->morale = 100;
    player->morale_player_role = 0;
    player->morale_team_performance = 0;
    player->morale_team_transactions = 0;
    take_contract(this, league, player, contract, contract_year);

    if (write_received) {
        ai_roster_moves_link.react_to_player_move(this, player, true, false);
        if (!player->temporary_player) {
            players_received_text.append("Received ");
            players_received_text.append(roster_position_abbreviation(*player).c_str());
            players_received_text.append(" ");
            players_received_text.append(player->get_link_tag().c_str());
            players_received_text.append(" (signed FA).\n");
        }
    }
    return true;
}

bool TEAM::add_player(PLAYER *player)
{
    if (!player || !put_in_free_slot(roster.edit(), player->player_id))
        return false;
    const DATABASE *main = signing_database();
    const LEAGUE *league = signing_find_league(league_id);
    if (main && main->initialized && league && league->rules_reserve_roster_limit == 0)
        put_in_free_slot(active_roster, player->player_id);
    take_over(this, player);
    player->draft_eligible = 0;
    mark_just_signed(this, player);
    player->hidden = 0;
    assign_uniform_number(player);
    return true;
}

bool TEAM::add_player_if_missing(PLAYER *player)
{
    if (!player)
        return false;
    if (find_slot(roster.read(), player->player_id) < 0 && !put_in_free_slot(roster.edit(), player->player_id))
        return false;
    if (find_slot(active_roster, player->player_id) < 0)
        put_in_free_slot(active_roster, player->player_id);
    take_over(this, player);
    player->draft_eligible = 0;
    mark_just_signed(this, player);
    player->hidden = 0;
    player->designated_for_assignment = 0;
    player->designated_during_rehab = 0;
    player->days_on_dfa_left = 0;
    player->is_on_dl = 0;
    player->compute_role_expectation();
    assign_uniform_number(player);
    return true;
}
