// top_game_performances_page.cpp - the top game performances page.
#include "reports/league/top_game_performances_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "reports/engine/box_score_pieces.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_page_values.h"
#include "utilities/date_text.h"

namespace {

// The limit for each list by itself, so a page shows up to 25 batters and 25 pitchers.
constexpr size_t PERFORMANCES_LISTED = 25;
constexpr int PERFORMANCE_MINIMUM_HITS = 2;
// Compared with ip alone; whatever ipf holds does not help a pitcher with 4 in ip over the limit.
constexpr int PERFORMANCE_MINIMUM_INNINGS = 5;

// Holds ids and not pointers, so the list step looks up player, line and game again and drops a
// candidate if one of them is not found.
struct PERFORMANCE_CANDIDATE {
    int32_t player_id = 0;
    int32_t game_id = 0;
    int16_t score = 0;
};

// The game of a line when it counts: found in the schedule and not spring
// training (exhibition, playoff and all-star games of the league count).
const SCHEDULED_GAME *performance_game(int32_t game_id)
{
    // Gives null both for a game that is not in the schedule and for a spring game, so callers
    // need a single test. It is applied when gathering and again when listing.
    const SCHEDULED_GAME *game = app_state.database->get_scheduled_game(game_id);
    return game && game->game_type != GT_SPRING ? game : nullptr;
}

// One function for batters and pitchers: "lines" points to the member of PLAYER that holds the
// game lines, and score_line decides whether a line qualifies and sets its score. The result holds
// every qualifying game, best first, and is not cut to the list's length here.
template <class LINE, class SCORE>
std::vector<PERFORMANCE_CANDIDATE> gather_performances(int32_t league_id, OWNED_PTRARRAY<LINE> PLAYER::*lines, SCORE score_line)
{
    std::vector<PERFORMANCE_CANDIDATE> candidates;
    for (PLAYER *player : app_state.database->active_players) {
        // Passes over a player without play in this league before any of his game lines are read.
        if (!player->played_in_league_this_season(league_id, false))
            continue;
        const OWNED_PTRARRAY<LINE> &games = player->*lines;
        for (int32_t i = 0; i < games.count(); ++i) {
            const LINE &line = *games.get(i);
            int16_t score = 0;
            // The cheap league test comes first and the scoring last. score_line leaves the score
            // alone when it refuses a line, and the score is used only after it has accepted one.
            // A player may enter several times, once for each game.
            if (line.league_id == league_id && performance_game(line.game_id) && score_line(line, &score))
                candidates.push_back({player->player_id, line.game_id, score});
        }
    }
    // Stable, so that equal scores keep the order in which they were gathered, by player and then
    // by line, and the page comes out the same for the same data.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const PERFORMANCE_CANDIDATE &a, const PERFORMANCE_CANDIDATE &b) { return a.score > b.score; });
    return candidates;
}

// The player's line of that game, the newest first; null when it is gone.
template <class LINE>
const LINE *find_performance_line(const PLAYER &player, OWNED_PTRARRAY<LINE> PLAYER::*lines, int32_t game_id)
{
    const OWNED_PTRARRAY<LINE> &games = player.*lines;
    for (int32_t i = games.count() - 1; i >= 0; --i)
        if (games.get(i)->game_id == game_id)
            return games.get(i);
    return nullptr;
}

// The tokens both lists share: rank, player, team, opponent, date, score.
void set_performance_tokens(TEMPLATES_ENGINE &line, size_t rank, const PLAYER &player, int32_t team_id,
                       const SCHEDULED_GAME &game, int16_t score)
{
    const DATABASE &database = *app_state.database;
    line.set_token("Rank", std::to_string(rank).c_str());
    line.set_token("Player_ID", std::to_string(player.player_id).c_str());
    line.set_text_token("Player_Name", player.get_full_name(false).c_str());
    const TEAM *team = database.get_team(team_id);
    // Whichever side of the game the player's team is not. The team comes from the line itself and
    // not from the player, so a later change of team does not alter the row.
    const TEAM *opponent = database.get_team(team_id == game.away_team ? game.home_team : game.away_team);
    // Either team may be missing from the database; its id and name then become empty and the row
    // is still written. The temporary strings live until each call ends, so their pointers stay
    // valid for it.
    line.set_token("Team_ID", team ? std::to_string(team->team_id).c_str() : "");
    line.set_text_token("Team_Name", team ? team->get_name_copy(false).c_str() : "");
    line.set_token("Opponent_ID", opponent ? std::to_string(opponent->team_id).c_str() : "");
    line.set_text_token("Opponent_Name", opponent ? opponent->get_name_copy(false).c_str() : "");
    // Month, day and year each have a type of their own here, so the compiler refuses them in the
    // wrong order.
    line.set_token("Date", get_date_text_mdy(CALENDAR_MONTH(game.month), CALENDAR_DAY(game.day),
                                             CALENDAR_YEAR(game.year))
                               .c_str());
    line.set_token("Score", std::to_string(score).c_str());
    line.set_token("Game_ID", std::to_string(game.game_id).c_str());
}

// Takes the pairs as a braced list, which lets each caller name its tokens beside the counters
// they print.
void set_performance_counts(TEMPLATES_ENGINE &line, std::initializer_list<std::pair<const char *, int>> counts)
{
    for (const auto &[name, value] : counts)
        line.set_token(name, std::to_string(value).c_str());
}

void set_batting_performance(TEMPLATES_ENGINE &line, const BASIC_BATTING_STATS &b)
{
    set_performance_counts(line, {{"AB", b.ab}, {"R", b.r}, {"H", b.h}, {"RBI", b.rbi}, {"HR", b.hr}, {"BB", b.bb}});
}

void set_pitching_performance(TEMPLATES_ENGINE &line, const BASIC_PITCHING_STATS &p)
{
    line.set_token("IP", innings_text(p.ip, p.ipf).c_str());
    set_performance_counts(line, {{"HA", p.ha}, {"R", p.r}, {"ER", p.er}, {"BB", p.bb}, {"K", p.k}});
}

// Up to 25 lines; a candidate whose line is gone uses up its rank. The
// shading runs on from one list into the next.
template <class LINE, class SET_TOKENS>
std::string list_performances(const std::vector<PERFORMANCE_CANDIDATE> &candidates, OWNED_PTRARRAY<LINE> PLAYER::*lines,
                       const char *template_name, SET_TOKENS set_tokens, int *written)
{
    TEMPLATES_ENGINE &piece = league_page_template(template_name);
    std::string text;
    // The bound is the smaller of 25 and the number of candidates, so an empty list writes
    // nothing. If the third candidate is dropped, the ranks shown run 1, 2, 4, and no 26th
    // candidate moves up to fill the gap.
    for (size_t rank = 1; rank <= std::min(PERFORMANCES_LISTED, candidates.size()); ++rank) {
        const PERFORMANCE_CANDIDATE &candidate = candidates[rank - 1];
        const PLAYER *player = app_state.database->get_player(candidate.player_id);
        // Each lookup passes its null on to the next: no player means no line, and no line means
        // no game. The one test of game below therefore covers all three.
        const LINE *line = player ? find_performance_line(*player, lines, candidate.game_id) : nullptr;
        const SCHEDULED_GAME *game = line ? performance_game(line->game_id) : nullptr;
        if (!game)
            continue;
        set_performance_tokens(piece, rank, *player, line->team_id, *game, candidate.score);
        set_tokens(piece, *line);
        // Raised only for rows really written, so a dropped candidate does not disturb the
        // alternation.
        piece.set_token("CLASS", (*written)++ % 2 == 0 ? "g" : "");
        append_filled_piece(&piece, &text);
    }
    return text;
}

}   // namespace

// Returns false below 2 hits and leaves the score untouched. Each at bat costs 5, so outs pull the
// score down. Example: 4 at bats, 3 hits, 1 home run, 2 runs, 4 runs batted in and no walks give
// 10 + 33 + 4 + 20 + 0 - 20 = 47.
bool score_batting_game(const BASIC_BATTING_STATS &b, int16_t *score)
{
    if (b.h < PERFORMANCE_MINIMUM_HITS)
        return false;
    *score = static_cast<int16_t>(5 * b.r + 11 * b.h + 4 * b.hr + 5 * b.rbi + 5 * b.bb - 5 * b.ab);
    return true;
}

// Returns false below 5 in ip and leaves the score untouched. Earned runs count in both er and r,
// so each costs 4 in all. Example: ip 7, ipf 0, 8 strikeouts, 4 hits, 2 runs, both earned, and 1
// walk give 35 + 0 + 8 - 8 - 4 - 4 - 1 + 42 = 68.
bool score_pitching_game(const BASIC_PITCHING_STATS &p, int16_t *score)
{
    if (p.ip < PERFORMANCE_MINIMUM_INNINGS)
        return false;
    *score = static_cast<int16_t>(5 * p.ip + p.ipf + p.k - 2 * p.ha - 2 * p.er - 2 * p.r - p.bb + 42);
    return true;
}

std::string make_top_game_performances_report(int32_t league_id)
{
    const LEAGUE_PAGE page{league_page_file_name(league_id, "_top_game_performances.html"),
                           "league_top_game_performances.tpl", "Top Game Performances"};
    return write_league_page(league_id, page, [league_id](LEAGUE &, TEMPLATES_ENGINE &engine) {
        // Shared by both lists, which makes their order matter for the shading: after 25 batters
        // the first pitcher is row 25, an odd number, and gets the empty class.
        int written = 0;
        // The same member pointer must go to gathering and listing, because the second step
        // searches for the game again in the lines the first one scored.
        const auto batters = gather_performances(league_id, &PLAYER::game_batting_lines, score_batting_game);
        engine.set_token("LINES_BATTERS", list_performances(batters, &PLAYER::game_batting_lines,
                                                     "league_top_game_performances_batters_line.tpl",
                                                     set_batting_performance, &written)
                                              .c_str());
        const auto pitchers = gather_performances(league_id, &PLAYER::game_pitching_lines, score_pitching_game);
        engine.set_token("LINES_PITCHERS", list_performances(pitchers, &PLAYER::game_pitching_lines,
                                                      "league_top_game_performances_pitchers_line.tpl",
                                                      set_pitching_performance, &written)
                                               .c_str());
    });
}
