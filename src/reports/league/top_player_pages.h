// top_player_pages.h - the league's "Annual Top 100 Prospects" and "KSA Top
// 20 Players" pages, and the prospect list they and the top systems page
// rank.
#pragma once

#include <cstdint>
#include <string>

class DATABASE;
class LEAGUE;
class PTRARRAY;

// The world ranks prospects afresh from their scores, not by the annual
// list's pre-season ranks.
bool dynamic_prospect_rankings(const DATABASE &database);

// The prospects of the league's organisations, best first: with dynamic
// rankings scored afresh, else those of the annual list in its order.
// Each gets his ranking level of the level year (his league's level when
// he has none).
void list_league_prospects(const LEAGUE &league, int32_t level_year, PTRARRAY *prospects);

// league_<id>_top_prospects.html
std::string make_top_prospects_report(int32_t league_id);
// league_<id>_top_players_page.html
std::string make_top_players_page(int32_t league_id);
