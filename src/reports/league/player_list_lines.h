// player_list_lines.h - the batter and pitcher lines of the league pages
// that list players with their ratings and season totals (top prospects,
// top players, trading block): one table of batters and one of pitchers,
// whose "g" stripe runs on from the batters into the pitchers.
#pragma once

#include <cstdint>
#include <functional>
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
    // Without totals a line shows no Level, AVG, HR, RBI, Rec, ERA, IP, HA,
    // BB or K, and the player's totals are left alone.
    bool season_totals = true;
    // The page's own tokens of each line, set last.
    std::function<void(TEMPLATES_ENGINE &line, const PLAYER &player)> more_tokens;
};

struct PLAYER_LIST_ENTRY {
    PLAYER *player = nullptr;
    int32_t rank = 0;
};

class PTRARRAY;

// The first count players of the list split into batters and pitchers,
// each keeping his place in the whole list as his rank.
void split_ranked(const PTRARRAY &list, int32_t count, std::vector<PLAYER_LIST_ENTRY> *batters,
                  std::vector<PLAYER_LIST_ENTRY> *pitchers);

// Fills the line template once per entry, batting or pitching, and gives
// the lines; each player is first shown as the scouting agency sees him and
// his totals are summed. stripe counts the lines over both tables.
std::string player_list_lines(TEMPLATES_ENGINE &line, const std::vector<PLAYER_LIST_ENTRY> &entries, bool pitchers,
                              const PLAYER_LIST_VIEW &view, int32_t *stripe);

class LEAGUE;

// LEAGUE_FG_COLOR, LEAGUE_BG_COLOR and DATE (the world's date, month/day/
// year) of a player list page.
void set_player_list_page_tokens(TEMPLATES_ENGINE &page, const LEAGUE &league);
