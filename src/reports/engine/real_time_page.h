// real_time_page.h - the broadcast's live page: per broadcast league the
// latest scoring plays, the day's top performers and a box per game of
// the day, running or finished.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class BASIC_BATTING_STATS;
class BASIC_PITCHING_STATS;
class DATABASE;
class LEAGUE;
class PLAYER;
class VOND_STRING;

// One scoring play of a game of the real-time day.
struct REAL_TIME_HIGHLIGHT {
    int32_t league_id = 0;
    int32_t team_ids[2] = {};   // visitor, home
    int16_t runs[2] = {};
    int scoring_side = 0;       // 0 or 1
    int inning = 0;
    std::string text;
};

// Where the page finds the scoring plays, oldest first. The default has
// none; null puts it back.
using REAL_TIME_HIGHLIGHT_SOURCE = const std::vector<REAL_TIME_HIGHLIGHT> *(*)();
void set_real_time_highlight_source(REAL_TIME_HIGHLIGHT_SOURCE source);
REAL_TIME_HIGHLIGHT_SOURCE real_time_highlight_source();

// The page's name: "real_time_sim_YYYY-MM-DD.html" of the world's date
// with dated set, else "index.html"; emptied when a page fails.
const std::string &real_time_page_name();

// Writes the page into the real_time_sim folder; true when written.
bool make_real_time_sim_page(bool dated);
// The broadcast's form: the page's file name through file_name.
bool make_real_time_sim_page_for_upload(bool dated, VOND_STRING *file_name);
// Empties the two columns of boxes.
void clear_real_time_sim_lists();

// Pieces of the page, for its tests.
// "2-4, 2B, 2 HR, 3 RBI": hits and at-bats when there was one, then the
// extras above 0 (walks too with walks set).
std::string real_time_batting_text(const BASIC_BATTING_STATS &line, bool walks);
// "6.1 IP, 3 H, 1 R, 2 BB, 5 K".
std::string real_time_pitching_text(const BASIC_PITCHING_STATS &line);
double real_time_pitching_score(const BASIC_PITCHING_STATS &line);
double real_time_batting_score(const BASIC_BATTING_STATS &line);
// The inning in the first of the box's nine columns.
int real_time_first_column_inning(int current_inning);

// The day's best game lines of a league's players: of each player's three
// newest per-game lines those of the games named, else his line in the game
// he plays now; best first (equal scores keep the players' order). A
// player whose text is empty (a batter who only walked) is the caller's to
// leave out.
struct REAL_TIME_PERFORMER {
    const PLAYER *player;
    double score;
    std::string text;
};
std::vector<REAL_TIME_PERFORMER> collect_real_time_performers(const DATABASE &database,
                                                             const LEAGUE &league,
                                                             const std::set<int32_t> &game_ids);
