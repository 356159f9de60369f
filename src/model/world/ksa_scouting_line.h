// ksa_scouting_line.h - the history line of the scouting agency's yearly
// look at a player.
#pragma once

#include <string>

class PLAYER;
class SCOUTING_REPORT;

// "KSA scouting updated ratings (potential): " and the player's three main
// ratings as the report sees them now and, in brackets, as they may become:
// stuff, movement and control for a pitcher, else contact, power and eye.
std::string ksa_scouting_line(const PLAYER &player, const SCOUTING_REPORT &report);
