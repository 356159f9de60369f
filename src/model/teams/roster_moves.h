// roster_moves.h - small pieces shared by the signing, release and fill
// moves of a team.
#pragma once

class PLAYER;
class TEAM;
class VOND_STRING;

// Every strategy override of the player back to none.
void clear_strategy_block(PLAYER *player);

// "P", "C", "1B" .. "DH" by position, "SP", "MR", "CL" by a pitcher's role,
// "-" for anything else.
const VOND_STRING &roster_position_abbreviation(const PLAYER &player);

// The roster and service block of a player new to the game, from the
// uniform number on, back to its constructed values.
void clear_roster_status(PLAYER *player);

// A new signing's lines: "<pos> <link> joins the team." to the team and
// "Joined the <team>." to his history.
void write_join_lines(TEAM *team, PLAYER *player);
