// player_list_lines.h - the batter and pitcher lines of the league pages
// that list players with their ratings and season totals (top prospects,
// top players, trading block): one table of batters and one of pitchers,
// whose "g" stripe runs on from the batters into the pitchers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class PLAYER;
class TEMPLATES_ENGINE;
enum class RATING_SCALE : int32_t;

// What a page shows of its players.
struct PLAYER_LIST_VIEW {
    bool potential = true;                 // talent ratings, else the current ones
    RATING_SCALE ratings_scale{};          // contact, power, eye; stuff, control, movement
    RATING_SCALE other_scale{};            // speed and defense
    // The pitcher's Role text: his role ("SP", "MR", "CL"), else his
    // position's abbreviation.
    bool role_by_pitcher_role = true;
    // The season totals shown: this league's lines only, else every line
    // of the player's ranking level.
    int32_t totals_league_id = 0;
};

struct PLAYER_LIST_ENTRY {
    PLAYER *player = nullptr;
    int32_t rank = 0;
};

// Fills the line template once per entry, batting or pitching, and gives
// the lines; each player is first shown as the scouting agency sees him and
// his totals are summed. stripe counts the lines over both tables.
std::string player_list_lines(TEMPLATES_ENGINE &line, const std::vector<PLAYER_LIST_ENTRY> &entries, bool pitchers,
                              const PLAYER_LIST_VIEW &view, int32_t *stripe);

class LEAGUE;

// LEAGUE_FG_COLOR, LEAGUE_BG_COLOR and DATE (the world's date, month/day/
// year) of a player list page.
void set_player_list_page_tokens(TEMPLATES_ENGINE &page, const LEAGUE &league);
