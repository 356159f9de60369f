// search.h - the computer general managers' daily trade search: which teams
// propose and which are asked, the tests the offer strategies share, the
// money and pick sweeteners and the common close of an offer.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ai/roster/strength.h"
#include "ai/trades/checks.h"
#include "ai/trades/evaluate.h"
#include "ai/trades/trading_block.h"
#include "model/teams/team_position_queries.h"

class LEAGUE;
class PLAYER;
class TEAM;
class TRADE;
struct AI_TRADE_SEARCH;

// Organisation players per position code (pitchers by role), 0..13.
constexpr int TRADE_POSITION_CODES = 14;

struct TRADE_SEARCH_GRADES {
    int32_t team_id = 0;
    int16_t grades[ROSTER_GRADE_ENTRIES] = {};
};

struct TRADE_SEARCH_COUNTS {
    int32_t team_id = 0;
    std::array<int32_t, TRADE_POSITION_CODES> count{};
};

// What the search keeps beside the model's three lists; owned by the
// search's pointer and deleted by free_ai_trade_search.
struct AI_TRADE_SEARCH_STATE {
    LEAGUE *league = nullptr;
    int attempts = 1;   // A
    std::vector<TRADE_SEARCH_GRADES> grades;   // one per partner, in list order
    std::vector<TRADE_SEARCH_COUNTS> counts;   // one per partner
    // Valid only while no player of a kept team changes: cleared after every
    // executed trade and by each set-up.
    TRADE_STRENGTH_CACHE strengths;
    TRADE_PROSPECT_CACHE prospects;   // cleared with the strengths
    TEAM_POSITION_LISTS positions;    // cleared with the strengths
    TRADE_BUDGET_ROOMS budget_rooms;  // cleared with the strengths
};

// A from the world's trading frequency (-2 Very Low .. 2 Very High).
int trade_search_attempts(int trading_frequency);

// Fills the search for the league (releasing what it held); false when no
// team of the league may propose, and for a search made values_only, which
// only values the partners' players and holds nothing.
bool init_ai_trade_search(AI_TRADE_SEARCH *search, int32_t league_id);
void free_ai_trade_search(AI_TRADE_SEARCH *search);

// The team's count of organisation players with the code; 0 for a team the
// search did not count.
int32_t trade_search_count(const AI_TRADE_SEARCH &search, const TEAM &team, int code);
// The team's grade at the slot is below 0; false without a grade record.
bool trade_search_needs_slot(const AI_TRADE_SEARCH &search, int32_t team_id, int slot);
// Whether the team would like to have the player.
bool trade_search_wants_player(const AI_TRADE_SEARCH &search, PLAYER *player, TEAM *team);

// The signed class of the gap between the two overall values: +-1 (large)
// .. +-4 (small), 0 negligible; negative when the first is the weaker.
int compare_trade_values(const PLAYER &first, const PLAYER &second);
// The second is not too much older than the first.
bool are_ages_close(const PLAYER &first, const PLAYER &second);
// The second's overall value is not too much above the first's.
bool are_values_close(const PLAYER &first, const PLAYER &second);

// The side sending clearly more salary may pay cash to the other.
void add_cash_balance(TRADE *trade);
// The side's team may put one of its picks into its first pick slot.
void add_draft_pick(TRADE *trade, int side);

// How a strategy closes its candidate: the proposer's and the asked team's
// least answers, and which pick sweeteners it uses.
struct TRADE_CLOSE_RULES {
    int proposer_least = -1;
    int computer_least = -1;
    int human_least = -3;
    bool asked_team_adds_pick = true;
    bool proposer_adds_pick = true;
};

// Whether the valued offer goes ahead: the proposer's answer reaches its
// least (0 too for a human asked team), the asked team's answer reaches the
// computer least or, for a human team, the human least; never to a human
// team in an online league.
bool trade_offer_goes_ahead(const TRADE_CLOSE_RULES &rules, int proposer_answer, int asked_answer, bool human,
                            bool online_league);

// Valuations the closes have asked for since the program started.
int64_t count_trade_search_valuations();

// Valued by both sides and, when both agree, executed between computer
// teams or mailed to the human; true when the offer went ahead. An offer
// whose players fail the checks or a team has no roster room for is not
// valued.
bool close_trade_offer(AI_TRADE_SEARCH &search, TRADE *trade, const TRADE_CLOSE_RULES &rules);
