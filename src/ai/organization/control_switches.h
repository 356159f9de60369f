// control_switches.h - where the computer general manager may act: the gate
// every front-office decision on a team passes first.
#pragma once

class TEAM;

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
