// league_passes.h - what the daily league passes, the draft-pick signing and
// the budgets ask of the computer managers and of the mail, until those
// subsystems install their answers. Every default does nothing observable or
// gives the neutral answer; tests install scripted ones.
#pragma once

#include <cstdint>

#include "platform/ptr_array.h"

class COACH;
class HUMAN_MANAGER;
class CONTRACT_OFFER;
class LEAGUE;
class NATION;
class PLAYER;
class SCOUTING_REPORT;
class TEAM;
class TRADE;

// The working context of one computer trade search: the offering teams,
// their possible partners and a value record per partner. Made empty; the
// search's set-up fills it and its release empties it.
// The front office's own working state of the search (counts, grades, the
// before-strengths) hangs off it; only its release deletes that.
struct AI_TRADE_SEARCH_STATE;
struct AI_TRADE_SEARCH {
    PTRARRAY offering_teams;
    PTRARRAY partner_teams;
    PTRARRAY partner_values;
    AI_TRADE_SEARCH_STATE *state = nullptr;
    // Set by the caller for a day whose rounds come out none: the set-up
    // then leaves the partners' players as a full one would for later
    // passes, grades nothing, holds nothing and answers false.
    bool values_only = false;
};

// ---- The computer managers' decisions.
// Defaults: nobody is withdrawn, signed, offered, fired or hired; the
// remaining budget is the season budget less the player and staff expenses
// so far; no player is wanted; the largest offer is 0; every offer is
// affordable; a signing demand is the player's market salary in the
// team's league; the search finds no offering team (so no round runs); a trade
// is valid, is rejected with -1, is not blocked, and carrying one out or
// moving its assets only closes it; the day step's player passes do nothing.
struct AI_PASSES_LINK {
    bool (*withdraw_claimed_waiver_players)(TEAM *team);
    bool (*sign_free_agents)(TEAM *team, int mode);
    bool (*sign_offseason_free_agents)(TEAM *team);
    bool (*sign_minor_league_free_agents)(TEAM *team);
    void (*offer_contracts_to_own_players)(TEAM *team, int a, int b);
    void (*review_staff_dismissals)(TEAM *team);
    void (*fill_staff_vacancies)(TEAM *team);
    int32_t (*get_remaining_budget)(const TEAM *team);
    bool (*wants_player)(TEAM *team, PLAYER *player);
    int32_t (*get_max_contract_offer)(const TEAM *team);
    bool (*can_afford_offer)(const TEAM *team, const CONTRACT_OFFER *offer);
    bool (*init_ai_trade_search)(AI_TRADE_SEARCH *search, int32_t league_id);
    // One of the seven offer steps of a round, step 1..7.
    void (*run_offer_step)(AI_TRADE_SEARCH *search, int step);
    void (*free_ai_trade_search)(AI_TRADE_SEARCH *search);
    bool (*trade_is_valid)(const TRADE *trade);
    int (*evaluate_trade)(TRADE *trade, int side);
    void (*execute_trade)(TRADE *trade);
    bool (*trade_is_blocked_by_deadline)(const TRADE *trade);
    void (*transfer_trade_assets)(TRADE *trade);
    // The first-year salary the player would ask of the team; 0 when he
    // would not sign.
    int32_t (*get_signing_demand_salary)(PLAYER *player, int32_t team_id);
    // The world's second daily pass: claims on other teams' waived
    // players; true when one was made. By default nobody is claimed.
    bool (*make_waiver_claims)(TEAM *team);
    // The world's day step: the players' morale upkeep, the contract
    // clause's free agency (true when somebody was freed) and the daily
    // status pass. Defaults do nothing.
    void (*update_player_morale)(TEAM *team);
    bool (*grant_clause_free_agency)(TEAM *team);
    void (*update_daily_player_status)(TEAM *team);
    // The league's staff pass begins (its free coaches just listed) or, with
    // null, ends: the computer may prepare the day's coach market once for
    // all its teams. By default nothing is prepared.
    void (*set_staff_pass_league)(LEAGUE *league);
    // The world's computer-manager pass: the organisation cut back to its
    // limits (true when somebody went); the 40-man players called up to the
    // top team for spring training; whether the team offers its vacant job
    // to the human manager, whom the caller has found to be no commissioner.
    // By default nobody moves and no job is offered.
    bool (*trim_organization)(TEAM *team);
    void (*recall_40_man_roster)(TEAM *team);
    bool (*would_offer_job)(const HUMAN_MANAGER *manager, TEAM *team);
};

extern AI_PASSES_LINK ai_passes_link;

// Null, or a null member, puts the default back.
void install_ai_passes_link(const AI_PASSES_LINK *link);

// ---- The mails of the passes. Defaults: nothing is sent.
struct NEWS_PASSES_LINK {
    void (*send_claim_executed_message)(TEAM *from, TEAM *claiming, PLAYER *player);
    void (*send_claim_finished_message)(TEAM *from, TEAM *claiming, PLAYER *player);
    void (*send_waiver_trade_cancelled_message)(TEAM *team, TEAM *other);
    void (*send_waiver_trade_completed_message)(TEAM *team, TEAM *other);
    void (*send_trade_proposal_reaction_message)(TEAM *proposing, TEAM *receiving, TRADE *trade, int answer);
    void (*send_signing_bonus_reaction_message)(TEAM *team, PLAYER *player, int reaction);
    void (*send_compensation_picks_message)(TEAM *team);
    // The scout found the amateur in the nation; the report is his
    // organisation's view of him, null when it could not be filed.
    void (*send_player_discovered_message)(PLAYER *player, COACH *scout, NATION *nation, SCOUTING_REPORT *report);
};

extern NEWS_PASSES_LINK news_passes_link;

// Null, or a null member, puts the default back.
void install_news_passes_link(const NEWS_PASSES_LINK *link);
