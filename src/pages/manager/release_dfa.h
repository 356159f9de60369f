// release_dfa.h - the end of a designation for assignment: each player whose
// period runs out is released, put back on the active roster or sent to an
// affiliate. The Automator and the server mode call it between days.
#pragma once

#include <cstdint>

class PLAYER;
class TEAM;

enum class DFA_ACTION { RELEASE, ACTIVATE, ASSIGN };

// What the rules make of a designated player whose period is over: by his
// contract, his waiver state and claim, his options, and (a major-league
// contract through waivers unclaimed) whether he declines the assignment.
DFA_ACTION choose_dfa_action(PLAYER &player);

// Settles every designated player of every top-level league's
// organisations with at most days of his period left (a negative count is
// 0). Always true.
bool release_dfa(int32_t days);
