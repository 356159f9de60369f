// checks.h - whether a trade may go ahead: each side's cash and budget,
// the players it may hold, the players who veto it, and the league's test
// before it answers a proposal. None of them changes the trade.
#pragma once

#include <cstdint>
#include <vector>

class PLAYER;
class TEAM;
class TRADE;

// Each team's remaining budget and its organisation's salaries as they
// stand, over a run of checks (a trade search): the money test of many
// offers asks them for the same teams, and only an executed trade or a new
// day moves them. Valid while no team's organisation, contracts, offers or
// finances change; clear it when they may have.
class TRADE_BUDGET_ROOMS {
public:
    // The team's get_remaining_budget(team, nullptr, true), worked out on
    // its first asking.
    int32_t room_now(TEAM &team);
    // The sum of the current salaries of the team's working list, which
    // must hold its organisation; worked out on its first asking.
    int64_t organization_salaries(const TEAM &team);
    void clear() { teams.clear(); }

private:
    struct KEPT {
        int32_t team_id = 0;
        bool has_room = false;
        bool has_salaries = false;
        int32_t room = 0;
        int64_t salaries = 0;
    };
    KEPT &kept_for(const TEAM &team);

    std::vector<KEPT> teams;
};

// The loaded league's player of that id; null for id 0 or an unknown one.
PLAYER *find_trade_player(int32_t player_id);

// The loaded team on the trade's side; null for a side without one.
TEAM *trade_side_team(const TRADE &trade, int side);

// Adds the player to the side whose team is his organization, in its first
// free open slot. False for id 0, an unknown player, one already in the
// trade, one not free for trade, one of neither team, or a full side.
bool add_player_to_own_side(TRADE *trade, int32_t player_id);

// The side gives no cash, or its team has that much (any amount in a league
// without finances). False for cash from a missing team.
bool side_can_pay_cash(const TRADE &trade, int side);

// The side's team can take on the salaries and the cash that change hands:
// it receives at least as much money as it takes on, or its remaining
// budget after the trade is not below both its budget now and 0, and (with
// a salary cap) a payroll that grows stays under the cap. A minor-league
// team may receive cheap players only.
bool side_can_afford(const TRADE &trade, int side, TRADE_BUDGET_ROOMS *rooms = nullptr);

// The side's remaining budget now and after the trade; false, the outputs
// untouched, for a missing team or a top league without finances.
bool get_side_budget_room(const TRADE &trade, int side, int32_t *room_now, int32_t *room_after);

// The first player, side 0 then 1, who refuses to go: a major-league
// contract with a no-trade clause or 10/5 rights, a morale above 30, and
// more interest in his own team than in the other or a morale above 80.
// 0 when nobody does.
int32_t find_vetoing_player(const TRADE &trade);

// The first player drafted less than 365 days ago in a league (his own, or
// its parent) that holds the amateur draft since 1986 and does not let
// recent draftees be traded; 0 when there is none.
int32_t find_recent_draftee(const TRADE &trade);

// Whether the trade may be valued: both teams exist, each side gives
// something, every player exists and is fit (a day-to-day injury is fine),
// each side can pay and afford it, nobody vetoes it and no recent draftee
// is in it. full also refuses players not free for trade, recently
// acquired, out more than 30 days or with a career-ending injury.
bool check_players(const TRADE &trade, bool full, TRADE_BUDGET_ROOMS *rooms = nullptr);

// Each team has a free slot of its roster list for every player it
// receives (a player without a team goes nowhere; a missing team receives
// nothing). The players a team gives are not counted as room: the first
// side's players arrive before the second side's leave.
bool sides_have_roster_room(const TRADE &trade);

// The league's test before it answers a proposal: every player still
// belongs to his side's organization, each side can pay and afford it and
// each team has room for the players it receives.
bool is_valid(const TRADE &trade);
