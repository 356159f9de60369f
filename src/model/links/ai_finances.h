// ai_finances.h - what the finances, fan updates and contract steps ask of
// the computer managers, until the front-office AI installs its answers.
#pragma once

#include <cstdint>

class PTRARRAY;
class TEAM;

// ---- What the finances and fan updates ask of the computer managers.
// Defaults: a focus review changes nothing, a roster has no strength (so
// the owners' strength ranking gives no points), nothing is owed next
// season and no budget is left, no offer or staff decision is made, and
// the payrolls are the plain sums below.
struct AI_FINANCE_LINK {
    // The computer team's review of its focus; without force only in the
    // regular season after a third of the games, once per season.
    void (*set_team_focus)(TEAM *team, bool force);
    // The active roster's current values, the best at each position and the
    // leading pitchers at full value, the others at half.
    int (*get_active_roster_strength)(TEAM *team);
    // The salaries the organization owes next season, with the expiring
    // contracts it renews when asked.
    int32_t (*get_next_season_payroll)(TEAM *team, bool count_renewals);
    // What the team has left to spend this season; negative when overspent.
    int32_t (*get_remaining_budget)(TEAM *team);
    // The computer manager's season-end offers to players of its own.
    void (*offer_contracts_to_own_players)(TEAM *team);
    // The computer's season-end staff decisions.
    void (*review_staff_contracts)(TEAM *team);
    // This season's player payroll of the organization (of the list when
    // one is given; that refills the team's players), with its open offers
    // and with only a share for minimum-salary major-leaguers in the minors
    // when asked. TEAM::get_payroll asks this.
    int32_t (*payroll)(TEAM *team, bool with_offers, bool minor_share, const PTRARRAY *list);
    // The yearly salaries of the staff of the team and of its affiliates.
    // TEAM::get_staff_payroll asks this.
    int32_t (*staff_payroll)(const TEAM *team);
};

// The defaults of the two payrolls (team_payroll.cpp): this season's
// salaries of the major-league contracts, summed in 64 bits and rounded up
// as a money amount, the flags unread; and the contract salaries of the
// coaches in the staff slots of the team and of its affiliates, each team
// counted once.
int32_t plain_payroll(TEAM *team, bool with_offers, bool minor_share, const PTRARRAY *list);
int32_t plain_staff_payroll(const TEAM *team);

extern AI_FINANCE_LINK ai_finance_link;

// Null, or a null member, puts the default back.
void install_ai_finance_link(const AI_FINANCE_LINK *link);
// ---- end of the finances block
