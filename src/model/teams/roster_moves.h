// roster_moves.h - small pieces shared by the signing, release and fill
// moves of a team.
#pragma once

class PLAYER;
class VOND_STRING;

// Every strategy override of the player back to none.
void clear_strategy_block(PLAYER *player);

// "P", "C", "1B" .. "DH" by position, "SP", "MR", "CL" by a pitcher's role,
// "-" for anything else.
const VOND_STRING &roster_position_abbreviation(const PLAYER &player);
