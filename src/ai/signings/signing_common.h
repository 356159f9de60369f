// signing_common.h - what the signing routines share: the available money,
// the open-offer tests, the players' roster slots and the signing texts.
#pragma once

#include <cstdint>
#include <vector>

#include "model/people/player.h"

class LEAGUE;
class TEAM;

// A pitcher with a true stamina of this much counts as a starter in the
// in-season passes.
constexpr int STARTER_STAMINA = 100;
// A free agent hurt for this many days or more is passed over.
constexpr int MAX_INJURY_DAYS = 30;
// The salary grade of a minor-league player.
constexpr int SALARY_GRADE_MINOR = 2;

// The team's league and its top league (the parent league, else itself).
LEAGUE *signing_league_of(const TEAM &team);
LEAGUE *signing_top_league_of(LEAGUE *league);

// The loaded world's date as one number, for the answers kept for a day;
// -1 without a world.
int64_t signing_day();

// min(cap room, remaining budget + cash), 0 when either is negative;
// 10,000,000 when the top league keeps no books.
int32_t available_signing_money(TEAM *team, const LEAGUE &league, const LEAGUE &top);

// The player's best offer is a live one of this team.
bool best_offer_is_open_from(const PLAYER &player, int32_t team_id);
// He holds a live offer of this team, or his best offer is one. Most free
// agents hold no offer at all, and the walks ask it of every free agent for
// every team: that answer is given here, without a call.
bool holds_offer_or_best_of(const PLAYER &player, int32_t team_id);
inline bool is_pending_with(const PLAYER &player, int32_t team_id)
{
    return (!player.offers.empty() || player.best_contract_offer_id != 0) && holds_offer_or_best_of(player, team_id);
}

// The places in a league's free-agent list of those who may hold an offer
// or a best offer, in the list's order, kept while the list and the
// database's offer-list stamp stay the same: the walks that look for the
// few holding this team's offer ask it of every free agent for every team,
// and reading his offers is a cache line of each. A player that gained
// his list's only offer since is taken in when the database noted him.
// A player who no longer holds any may stay listed: callers test each.
class OFFER_HOLDERS {
public:
    const std::vector<int32_t> &of(const LEAGUE &league);

private:
    void take_in(const PLAYER *player);

    const LEAGUE *league = nullptr;
    uint64_t league_instance = 0;
    uint64_t stamp = 0;
    std::vector<void *> listed;   // the list as walked
    std::vector<int32_t> places;   // ascending
};

// His best position as get_best_position(false) gives it, its kept answer
// read in place: the signing walks ask it of every free agent for every
// team, and most have one, so the call is made only for those who have not.
inline int signing_best_position(PLAYER &player)
{
    const int known = player.position == POSITION_PITCHER ? POSITION_PITCHER : player.best_position_cache;
    return known > 0 ? known : player.get_best_position(false);
}

// roster_slot from his best position; with starters_by_stamina a pitcher of
// starter stamina gets the starter slot. In line, for the same walks.
inline void set_signing_slot(PLAYER &player, bool starters_by_stamina)
{
    player.roster_slot = signing_best_position(player);
    if (starters_by_stamina && player.roster_slot == 1
        && player.true_pitching_ratings.misc.stamina >= STARTER_STAMINA)
        player.roster_slot = 11;
}

// A rejected offer's yearly salary raised by 2 %, rounded down to the
// league's salary step (a step of 0 counts as 1).
int32_t raise_rejected_salary(int32_t salary, int32_t step);

// The outright signing without books: "Signed P Link." on the team (and on
// the organisation's top team), the history line and the league's
// transaction. A minor-league signing: "Signed free agent P Link to a minor
// league contract." and its history line.
void write_outright_signing(TEAM &team, PLAYER &player, LEAGUE &transactions_league);
void write_minor_league_signing(TEAM &team, PLAYER &player);

// Signs him with no contract of his own and gives him a one-year contract,
// major or minor; the fans react.
bool sign_for_one_year(TEAM &team, PLAYER &player, bool major);

// A minor-league contract offer to the player, unless the team has made one
// already.
void offer_minor_league_contract(TEAM &team, PLAYER &player);
