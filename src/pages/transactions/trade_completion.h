// trade_completion.h - carrying out an accepted trade from a page: the
// trade goes through or, past the deadline, to waivers, and the user is
// told which; and whether the user may complete a shown proposal now.
#pragma once

#include <cstdint>

class TRADE;

// The help topics of the two boxes.
constexpr int32_t TRADE_WAIVERS_HELP_ID = 30000018;
constexpr int32_t TRADE_COMPLETED_HELP_ID = 30000015;

// What the box says of a trade refused because a team had no roster room
// for the players it would receive.
constexpr const char *TRADE_WITHOUT_ROSTER_ROOM =
    "The trade could not be completed: a team has no room on its roster for the players it would receive. "
    "Make room on the roster, then propose the trade again.";

// Executes the trade and shows the box of the outcome: the waiver box with
// waiver_help_id when its players went on waivers, the refusal when a team
// had no roster room, else the completed box with the sentence on where the
// received players went. True when the trade went through.
bool complete_trade(TRADE *trade, int32_t waiver_help_id);

// The sentence that follows "The trade has been completed!", by the
// user's league: designated for assignment, active roster (a league with
// minor leagues) or reserve roster.
const char *trade_roster_sentence();

// The user's team proposes the trade (side 0) and the partner's general
// manager accepts it: an answer of 1 or more, or 0 when he answers at once
// (winter meetings, the trade deadline near, or the developer tools on).
bool trade_completion_allowed(const TRADE &trade);
