// control_switches.h - where the computer general manager may act: the gate
// every front-office decision on a team passes first.
#pragma once

#include "model/links/ai.h"

class TEAM;

// The kinds as computer_handles takes them.
constexpr int CONTROL_ROSTER_MOVES = static_cast<int>(CONTROL_KIND::ROSTER_MOVES);
constexpr int CONTROL_LINEUPS = static_cast<int>(CONTROL_KIND::LINEUPS);
constexpr int CONTROL_MINOR_LEAGUE_SIGNINGS = static_cast<int>(CONTROL_KIND::MINOR_LEAGUE_SIGNINGS);
constexpr int CONTROL_TRANSACTIONS = static_cast<int>(CONTROL_KIND::TRANSACTIONS);
constexpr int CONTROL_TRADES = static_cast<int>(CONTROL_KIND::TRADES);
constexpr int CONTROL_MINOR_LEAGUE_LINEUPS = static_cast<int>(CONTROL_KIND::MINOR_LEAGUE_LINEUPS);
constexpr int CONTROL_MINOR_LEAGUE_PROMOTIONS = static_cast<int>(CONTROL_KIND::MINOR_LEAGUE_PROMOTIONS);

// True while the user asks the computer to set up a team; it lets the
// computer act for a team that prevents moves.
bool is_ai_override_on();

// The team editor's "Prevent any AI roster changes" holds, and no override
// lifts it.
bool is_team_blocked(const TEAM &team);

// Whether the computer makes decisions of the kind (a CONTROL_KIND) for the
// team: always for a team no human runs, else as its human manager's
// switches say; an affiliate follows its organisation. The flag counts only
// for TRANSACTIONS and TRADES, which a league replaying its real
// transactions otherwise keeps from the computer. Installed as
// TEAM::computer_handles.
bool computer_handles(const TEAM &team, int kind, bool ignore_historical_transactions);
