// free_agent_pages.h - the league's scouting pages of players without a
// team: its free agents and upcoming free agents (batters, pitchers,
// fielding ratings, fielding ratings by position) and its rookie draft pool
// (batters and pitchers in pages of a thousand), rated as the league's
// scouting agency sees them.
#pragma once

#include <cstdint>
#include <string>

class LEAGUE;

// The kind flag of the free agents' pages.
constexpr int32_t FREE_AGENTS_LIST = 1;
constexpr int32_t UPCOMING_FREE_AGENTS_LIST = 0;

// Page types: batters, pitchers, fielding ratings, fielding ratings by
// position; -1 counts as batters.
constexpr int16_t FREE_AGENTS_BATTERS = 0;
constexpr int16_t FREE_AGENTS_PITCHERS = 1;
constexpr int16_t FREE_AGENTS_FIELDING = 2;
constexpr int16_t FREE_AGENTS_FIELDING_BY_POSITION = 3;

// league_<id>_free_agents_report_<type>.html (or upcoming_free_agents_);
// the name also for an unknown league, after its message, with no file
// left behind.
std::string make_league_free_agents_report(int32_t league_id, int32_t kind, int16_t type);

// The draft pool's kind flag: 1 batters, 0 pitchers.
constexpr int32_t DRAFT_POOL_BATTERS = 1;
constexpr int32_t DRAFT_POOL_PITCHERS = 0;
constexpr int32_t DRAFT_POOL_PAGE_SIZE = 1000;

// league_<id>_rookie_draft_pool_batter_report.html for the block starting
// at 0 (a start below 0 counts as 0), ..._report_<start>.html for a later
// one; empty, writing nothing, when the block holds no player or the
// league is unknown.
std::string make_rookie_draft_pool_report(int32_t kind, int32_t league_id, int32_t start);

// Whether the league's draft pool of the kind holds a player, so that its
// first page exists.
bool has_rookie_draft_pool(const LEAGUE &league, int32_t kind);
