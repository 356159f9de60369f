// extensions.h - the computer general manager's contract extension offers
// to players of its own whose contracts run out.
#pragma once

#include <cstdint>

class LEAGUE;
class PLAYER;
class TEAM;

// His service reaches the league's free-agency years by the season's end:
// one year short, a day of service for each game left counts.
bool reaches_free_agency_service(const LEAGUE &league, const PLAYER &player, int games_left);

// The player will not talk about an extension with the team. Until his
// own rule is written, every player will.
bool rejects_extension_talks(const PLAYER &player, int32_t team_id);

// Daily (season_end false): a few active players about to become free
// agents, or valuable arbitration cases, mostly by chance; all_expiring
// approaches every expiring player who would leave. Season end: the
// organisation's good arbitration cases, never above their market worth.
// A refused offer comes back 2 % higher. False when the team may not
// make offers (an affiliate, frozen moves, a human manager who keeps his
// transactions, a league without financials).
bool offer_contract_extensions(TEAM *team, bool all_expiring, bool season_end);
