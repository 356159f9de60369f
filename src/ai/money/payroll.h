// payroll.h - what an organisation pays: its players this season and next,
// its open contract offers, its staff and its draft picks. Amounts are in
// the league's money, summed in 64 bits and returned within 32 bits; a team
// without a league pays nothing (money_rules.h).
#pragma once

#include <cstdint>

class CONTRACT_OFFER;
class LEAGUE;
class PTRARRAY;
class TEAM;

// This season's player payroll of the organisation, or of the list when one
// is given (the team's players then hold the organisation afterwards).
// Before the offseason's contract expirations it estimates next season's
// cost instead. minor_share: a major-leaguer at exactly the league minimum
// who is on neither the team's active roster nor its disabled list counts
// 16.5 %. with_offers adds get_open_offers_total. Refills the team's
// players.
int32_t get_payroll(TEAM *team, bool with_offers, bool minor_share, const PTRARRAY *list = nullptr);

// The first-year salaries of the team's open offers of new major-league (or
// promotion-guaranteed) contracts to free agents: an unanswered one while
// the player favours no offer of the team, else only the offer he favours.
int32_t get_open_offers_total(const TEAM *team);
// What one offer of the table adds to that total for the team (0 when it
// does not count).
int32_t get_open_offer_cost(const TEAM &team, const CONTRACT_OFFER &offer);

// The salaries the organisation already owes next season: next year's
// salaries, signed extensions, the expected arbitration and renewal
// figures, and next season's part of its open offers. assume_renewals also
// counts a last-year player who would re-sign at his present salary.
// Refills the team's players.
int32_t get_next_season_payroll(TEAM *team, bool assume_renewals);

// While one is open for a team, its next-season payroll asked again reuses
// the players' part (all but the offers) when the organisation's players,
// their contracts, extensions and offers' counts, the team's active roster
// and its disabled list are as they were: a team acting on its signing
// choices asks it for offer after offer, and each expiring contract's
// arbitration figure takes working out. What else that part reads (the
// league's state and contract rules, service time, what a one-year contract
// weighs) does not move while the team only makes offers to free agents;
// forget() after anything else the team does, a signing above all. One is
// open at a time: opening another stops the first keeping.
class KEPT_NEXT_SEASON_PAYROLL {
public:
    explicit KEPT_NEXT_SEASON_PAYROLL(const TEAM &team);
    ~KEPT_NEXT_SEASON_PAYROLL();
    KEPT_NEXT_SEASON_PAYROLL(const KEPT_NEXT_SEASON_PAYROLL &) = delete;
    KEPT_NEXT_SEASON_PAYROLL &operator=(const KEPT_NEXT_SEASON_PAYROLL &) = delete;

    void forget();

private:
    const TEAM &team;
};

// The mean current salary of the organisation's players on running
// major-league contracts, rounded; 0 for none. Refills the team's players.
int32_t get_average_salary(TEAM *team);
// The same over the organisations of every team of the league. Refills
// each team's players.
int32_t get_league_average_salary(const LEAGUE &league);

// The yearly salaries of the staff the world's systems pay (the coaches
// under the coaching system, the scouting director and scouts under the
// scouting system; never the owner) of the team and of each of its
// affiliates, each team counted once.
int32_t get_staff_payroll(const TEAM *team);

// Over the team's draft picks awaiting signature: their bonus demands, and
// the bonus plus salary of the offers made to them and not yet answered.
int32_t get_draft_demands_total(const TEAM *team);
int32_t get_pending_draft_offers_total(const TEAM *team);
