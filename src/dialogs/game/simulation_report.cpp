// simulation_report.cpp - the simulation module's report page.
#include "dialogs/game/simulation_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/game/simulation_module_run.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/vond_string.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/template_cache.h"
#include "reports/engine/templates_engine.h"
#include "utilities/date_text.h"
#include "utilities/number_text.h"

namespace {

// Turns a played SIMULATION_RUN into one HTML page by filling templates and writing them to a
// file, piece after piece. write_simulation_report drives it: a REPORT_WRITER is built from the
// run, gather adds up the game lines of both teams' players, and the write methods then produce
// header, batting, pitching, best games, game list and footer in page order. The tables need
// gather to have succeeded, and all writing needs set_file first. Templates are fetched by name
// and reused for many rows, so row tokens are cleared before they are filled again. The functions
// at the end hold the score formulas and the title wording.
constexpr const char *ROW_CLASS = "g";

std::string number(long value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%ld", value);
    return text;
}

std::string two_places(double value)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string colour(uint32_t value)
{
    char text[16];
    // The mask drops the top byte, so 0xFF1A2B3C becomes "#1A2B3C" and the text has six digits
    // whatever the upper bits hold.
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(value & 0xFFFFFF));
    return text;
}

std::string innings(long whole, long thirds)
{
    // The digit after the point counts thirds, not tenths: 6 innings and 2 thirds give "6.2".
    return number(whole) + "." + number(thirds);
}

const char *position_code(uint8_t code)
{
    static const char *const CODES[] = {"-",  "P",  "C",  "1B", "2B", "3B", "SS",
                                        "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    // The code is the index into the table, so the order of the entries matters. Valid codes run
    // from 0 to 13; 14 and above show "-" instead of reading past the end.
    return static_cast<size_t>(code) < std::size(CODES) ? CODES[code] : "-";
}

void set_number(TEMPLATES_ENGINE *page, const char *name, long value)
{
    page->set_token(name, number(value).c_str());
}

// A player of a team with his totals of the run's games.
struct RUN_PLAYER {
    PLAYER *player = nullptr;
    BATTING_STATS batting;
    PITCHING_STATS pitching;
};

// One side of the report. It owns the totals but only points to the team, league and players,
// which must stay loaded while the page is written.
struct RUN_TEAM {
    TEAM *team = nullptr;
    LEAGUE *league = nullptr;
    std::vector<RUN_PLAYER> players;
    BATTING_STATS batting;
    PITCHING_STATS pitching;
};

// The identity and score of one player's single game, enough to rank it and to find its opponent
// and date later.
struct BEST_GAME {
    int32_t player_id = 0;
    int32_t game_id = 0;
    int16_t score = 0;
};

// By name, last then first, in byte order.
const char *text_or_empty(const char *text)
{
    // strcmp and the text tokens need a real string, so a null name is treated as an empty one.
    return text ? text : "";
}

bool name_before(const PLAYER *a, const PLAYER *b)
{
    // The first name decides only when the last names are equal. Two identical names give false
    // both ways, as a sort comparison must. Byte order puts capitals before small letters.
    const int last = std::strcmp(text_or_empty(a->get_last_name()), text_or_empty(b->get_last_name()));
    return last != 0 ? last < 0
                     : std::strcmp(text_or_empty(a->get_first_name()), text_or_empty(b->get_first_name())) < 0;
}

class REPORT_WRITER {
public:
    // Copies the ids of the games at this moment and keeps a reference to the run. The run's game
    // list must therefore be complete before the writer is built and must not be cleared while it
    // is in use.
    explicit REPORT_WRITER(SIMULATION_RUN &run_record) : run(run_record)
    {
        for (const SCHEDULED_GAME *game : run.games)
            game_ids.push_back(game->game_id);
    }

    void set_file(DATA_FILE *target) { file = target; }
    bool gather(int side, TEAM *team);
    void write_header();
    void write_batting_table(RUN_TEAM &side);
    void write_pitching_table(RUN_TEAM &side);
    void write_best_batting_games();
    void write_best_pitching_games();
    void write_games();
    void write_footer();

    // Index 0 is the first team and index 1 the second, the same order as the wins of the run.
    RUN_TEAM sides[2];

private:
    bool is_run_game(int32_t game_id) const
    {
        // Players' line lists can also hold games from outside the run; this test keeps those out
        // of the totals and rankings. An id of 0 or less never matches.
        return game_id > 0 && std::find(game_ids.begin(), game_ids.end(), game_id) != game_ids.end();
    }
    const SCHEDULED_GAME *run_game(int32_t game_id) const
    {
        for (const SCHEDULED_GAME *game : run.games)
            if (game->game_id == game_id)
                return game;
        return nullptr;
    }
    const char *next_class()
    {
        // Returns the class for the current row and flips the flag for the next one, so it must be
        // called exactly once per row. Starting from true, rows get "g", "", "g" and so on.
        const bool shaded = row_is_shaded;
        row_is_shaded = !row_is_shaded;
        return shaded ? ROW_CLASS : "";
    }
    void write(TEMPLATES_ENGINE *piece) { piece->write_buffer_to_target_file(file); }
    void write_cleared(const char *name)
    {
        // For pieces without values of their own. Clearing first keeps tokens from an earlier use
        // of the same template out of the page.
        TEMPLATES_ENGINE *piece = get_template(name);
        piece->clear_token_values();
        write(piece);
    }
    void set_team_identity(TEMPLATES_ENGINE *piece, const TEAM &team, const std::string &prefix);
    void set_best_game_tokens(TEMPLATES_ENGINE *line, int rank, const BEST_GAME &best, const PLAYER &player,
                              int32_t team_id);
    template <typename LINE, typename LINES_OF, typename SCORE_OF, typename FILL>
    void write_best_games(const char *kind, LINES_OF lines_of, SCORE_OF score_of, FILL fill);

    SIMULATION_RUN &run;
    DATA_FILE *file = nullptr;
    std::vector<int32_t> game_ids;
    bool row_is_shaded = true;
};

bool REPORT_WRITER::gather(int side, TEAM *team)
{
    RUN_TEAM &entry = sides[side];
    entry.team = team;
    entry.league = team ? get_loaded_league(team->league_id) : nullptr;
    // Without a team or its loaded league there is nothing to report on, and write_header would
    // dereference a null pointer.
    if (!entry.team || !entry.league)
        return false;
    // The roster is picked again here, so the totals cover the players on the list when the report
    // is written.
    team->get_active_roster(false);
    for (int32_t i = 0; i < team->players.count(); ++i) {
        // The reference is good only until the next emplace_back, which may move the vector's
        // elements; it is not used beyond this pass of the loop.
        RUN_PLAYER &player = entry.players.emplace_back();
        player.player = team->players.get_as<PLAYER>(i);
        for (int32_t l = 0; l < player.player->game_batting_lines.count(); ++l)
            if (const BASIC_BATTING_STATS *line = player.player->game_batting_lines.get(l);
                line && is_run_game(line->game_id))
                player.batting.add_basic_stats(*line);
        // Checked for every player, not just pitchers, so one who both batted and pitched shows up
        // in both tables.
        for (int32_t l = 0; l < player.player->game_pitching_lines.count(); ++l)
            if (const BASIC_PITCHING_STATS *line = player.player->game_pitching_lines.get(l);
                line && is_run_game(line->game_id))
                player.pitching.add_basic_stats(*line);
        // Team totals are sums of the players' run totals, so they cover the run's games and not
        // the season.
        entry.batting.add_stats(player.batting);
        entry.pitching.add_stats(player.pitching);
    }
    return true;
}

void REPORT_WRITER::set_team_identity(TEMPLATES_ENGINE *piece, const TEAM &team, const std::string &prefix)
{
    // The prefix lets one method serve several templates: "TEAM1" fills TEAM1_BG_COLOR in the page
    // header, while "TEAM" fills TEAM_BG_COLOR in a table header.
    piece->set_token((prefix + "_BG_COLOR").c_str(), colour(team.get_background_color()).c_str());
    piece->set_token((prefix + "_FG_COLOR").c_str(), colour(team.get_text_color()).c_str());
    piece->set_text_token((prefix + "_NAME").c_str(), text_or_empty(team.name.c_str()));
    piece->set_text_token((prefix + "_NICK").c_str(), text_or_empty(team.nickname.c_str()));
    const VOND_STRING &name_nick = team.get_name_copy(true);
    piece->set_text_token((prefix + "_NAME_NICK").c_str(), name_nick.c_str());
    piece->set_text_token((prefix + "_ABBR").c_str(), text_or_empty(team.abbr.c_str()));
    set_number(piece, (prefix + "_ID").c_str(), team.team_id);
    VOND_STRING logo;
    team.make_logo_file_name(&logo, true);
    piece->set_image_token(REPORT_TEAM_LOGO_FOLDER, logo.c_str(), (prefix + "_LOGO_").c_str());
}

void REPORT_WRITER::write_header()
{
    TEMPLATES_ENGINE *page = get_template("simulation_report_header.tpl");
    set_head_bits_token(page);
    page->set_text_token("TITLE", "Simulation Report");
    for (int side = 0; side < 2; ++side) {
        const RUN_TEAM &entry = sides[side];
        // Token names count the teams from 1, so side 0 fills AVG1, HR1 and the like, and side 1
        // fills AVG2 and HR2.
        const std::string n = std::to_string(side + 1);
        set_team_identity(page, *entry.team, "TEAM" + n);
        set_number(page, ("LEAGUE" + n + "_ID").c_str(), entry.league->league_id);
        page->set_text_token(("LEAGUE" + n + "_NAME").c_str(), text_or_empty(entry.league->name.c_str()));
        page->set_text_token(("LEAGUE" + n + "_ABBR").c_str(), text_or_empty(entry.league->abbr.c_str()));
        // The record is the sum of the wins credited to the team's pitchers; it is not read from
        // the wins of the run.
        set_number(page, ("RECORD" + n).c_str(), entry.pitching.w);
        set_number(page, ("RUNSSCORED" + n).c_str(), entry.batting.r);
        page->set_token(("AVG" + n).c_str(), rate_to_text_3(entry.batting.avg));
        set_number(page, ("HR" + n).c_str(), entry.batting.hr);
        set_number(page, ("SB" + n).c_str(), entry.batting.sb);
        set_number(page, ("RUNSALLOWED" + n).c_str(), entry.pitching.r);
        page->set_token(("ERA" + n).c_str(), two_places(entry.pitching.era).c_str());
        set_number(page, ("HRALLOWED" + n).c_str(), entry.pitching.hra);
        page->set_token(("BB9" + n).c_str(), two_places(entry.pitching.bb9).c_str());
        page->set_token(("K9" + n).c_str(), two_places(entry.pitching.k9).c_str());
        page->set_token(("KBB" + n).c_str(), two_places(entry.pitching.kbb).c_str());
        // The share of balls in play turned into outs, taken as the complement of the average
        // allowed on them: .290 gives .710.
        page->set_token(("DEFENSIVEEFFICIENCY" + n).c_str(), rate_to_text_3(1.0 - entry.pitching.babip));
    }
    write(page);
}

void REPORT_WRITER::write_batting_table(RUN_TEAM &side)
{
    TEMPLATES_ENGINE *header = get_template("simulation_report_batting_stats_data_header.tpl");
    header->clear_token_values();
    set_team_identity(header, *side.team, "TEAM");
    header->set_text_token("TEAM_NAME_NICK_UPPER", report_upper_case(side.team->get_name_copy(true).c_str()).c_str());
    write(header);
    std::vector<const RUN_PLAYER *> order;
    // Pointers are sorted rather than the players themselves. side.players keeps its roster order,
    // which write_best_games relies on to settle ties.
    for (const RUN_PLAYER &player : side.players)
        order.push_back(&player);
    std::stable_sort(order.begin(), order.end(), [](const RUN_PLAYER *a, const RUN_PLAYER *b) {
        // Highest average first, with equal averages in name order. The sort is stable, so players
        // with the same name as well stay in roster order.
        if (a->batting.avg != b->batting.avg)
            return a->batting.avg > b->batting.avg;
        return name_before(a->player, b->player);
    });
    // Restarts the shading so that the first row of each team's table is a shaded one.
    row_is_shaded = true;
    TEMPLATES_ENGINE *line = get_template("simulation_report_batting_stats_data_line.tpl");
    for (const RUN_PLAYER *entry : order) {
        const BATTING_STATS &b = entry->batting;
        // Leaves out players who took no part. Someone with a game but no plate appearance, such
        // as a pinch runner, still gets a row.
        if (b.g < 1 && b.pa < 1)
            continue;
        line->clear_token_values();
        line->set_token("CLASS", next_class());
        char url[32];
        std::snprintf(url, sizeof url, "player_%d.html", entry->player->player_id);
        line->set_token("PLAYER_URL", url);
        line->set_text_token("PLAYER_NAME", entry->player->get_full_name().c_str());
        line->set_token("PLAYER_POSITION", position_code(entry->player->get_position_or_role()));
        const std::pair<const char *, long> counts[] = {
            {"G", b.g},   {"AB", b.ab}, {"R", b.r},   {"H", b.h},   {"2B", b.d},  {"3B", b.t}, {"HR", b.hr},
            {"RBI", b.rbi}, {"TB", b.tb}, {"BB", b.bb}, {"K", b.k}, {"SB", b.sb}, {"CS", b.cs}};
        // The names in the list are the template's token names, so a new column needs its token in
        // the template as well as an entry here.
        for (const auto &[name, value] : counts)
            set_number(line, name, value);
        line->set_token("AVG", rate_to_text_3(b.avg));
        line->set_token("OBP", rate_to_text_3(b.obp));
        line->set_token("SLG", rate_to_text_3(b.slg));
        line->set_token("OPS", rate_to_text_3(b.ops));
        write(line);
    }
    write_cleared("simulation_report_batting_stats_data_footer.tpl");
}

void REPORT_WRITER::write_pitching_table(RUN_TEAM &side)
{
    TEMPLATES_ENGINE *header = get_template("simulation_report_pitching_stats_data_header.tpl");
    header->clear_token_values();
    set_team_identity(header, *side.team, "TEAM");
    header->set_text_token("TEAM_NAME_NICK_UPPER", report_upper_case(side.team->get_name_copy(true).c_str()).c_str());
    write(header);
    std::vector<const RUN_PLAYER *> order;
    for (const RUN_PLAYER &player : side.players)
        order.push_back(&player);
    std::stable_sort(order.begin(), order.end(), [](const RUN_PLAYER *a, const RUN_PLAYER *b) {
        // Lowest earned run average first, the opposite direction to the batting table; equal
        // values go by name.
        if (a->pitching.era != b->pitching.era)
            return a->pitching.era < b->pitching.era;
        return name_before(a->player, b->player);
    });
    row_is_shaded = true;
    TEMPLATES_ENGINE *line = get_template("simulation_report_pitching_stats_data_line.tpl");
    for (const RUN_PLAYER *entry : order) {
        const PITCHING_STATS &p = entry->pitching;
        // A pitcher is listed as soon as a game, an at-bat or a batter faced is on record, even if
        // he got nobody out.
        if (p.g < 1 && p.ab < 1 && p.bf < 1)
            continue;
        line->clear_token_values();
        line->set_token("CLASS", next_class());
        char url[32];
        std::snprintf(url, sizeof url, "player_%d.html", entry->player->player_id);
        line->set_token("PLAYER_URL", url);
        line->set_text_token("PLAYER_NAME", entry->player->get_full_name().c_str());
        line->set_token("PLAYER_POSITION", position_code(entry->player->get_position_or_role()));
        const std::pair<const char *, long> counts[] = {{"W", p.w},   {"L", p.l},   {"S", p.s},   {"G", p.g},
                                                        {"GS", p.gs}, {"HA", p.ha}, {"R", p.r},   {"ER", p.er},
                                                        {"HR", p.hra}, {"BB", p.bb}, {"K", p.k}};
        for (const auto &[name, value] : counts)
            set_number(line, name, value);
        line->set_token("ERA", two_places(p.era).c_str());
        line->set_token("IP", innings(p.ip, p.ipf).c_str());
        line->set_token("WHIP", two_places(p.whip).c_str());
        line->set_token("AVG", rate_to_text_3(p.avg));
        line->set_token("BABIP", rate_to_text_3(p.babip));
        write(line);
    }
    write_cleared("simulation_report_pitching_stats_data_footer.tpl");
}

void REPORT_WRITER::set_best_game_tokens(TEMPLATES_ENGINE *line, int rank, const BEST_GAME &best,
                                         const PLAYER &player, int32_t team_id)
{
    const SCHEDULED_GAME *game = run_game(best.game_id);
    // The opponent is whichever side of the game is not team_id: if the team is at home, it is the
    // away team. A game that is not found gives opponent 0.
    const int32_t opponent_id = game ? (game->home_team == team_id ? game->away_team : game->home_team) : 0;
    const TEAM *team = get_loaded_team(team_id);
    const TEAM *opponent = get_loaded_team(opponent_id);
    set_number(line, "Rank", rank);
    set_number(line, "Player_ID", player.player_id);
    line->set_text_token("Player_Name", player.get_full_name().c_str());
    set_number(line, "Team_ID", team_id);
    line->set_text_token("Team_Name", team ? team->get_name_copy(true).c_str() : "");
    set_number(line, "Opponent_ID", opponent_id);
    line->set_text_token("Opponent_Name", opponent ? opponent->get_name_copy(true).c_str() : "");
    // Without the game, the Date token is left as the caller cleared it.
    if (game)
        line->set_token("Date", get_date_text_mdy(CALENDAR_MONTH(game->month), CALENDAR_DAY(game->day),
                                                  CALENDAR_YEAR(game->year))
                                    .c_str());
    set_number(line, "Score", best.score);
    set_number(line, "Game_ID", best.game_id);
    line->set_token("CLASS", next_class());
}

// The best single games of the run's players, best first (ties keep the
// players' order): a line score_of gives no score for does not count. Each
// keeps its own line, so nothing is looked up again to write it.
template <typename LINE, typename LINES_OF, typename SCORE_OF, typename FILL>
void REPORT_WRITER::write_best_games(const char *kind, LINES_OF lines_of, SCORE_OF score_of, FILL fill)
{
    // Ties the score to the line it came from; the line pointer leads into the player's own list,
    // so that list must not change before the rows are written.
    struct RANKED {
        BEST_GAME best;
        const PLAYER *player;
        const LINE *line;
    };
    std::vector<RANKED> bests;
    // First team before second, each in roster order. With the stable sort below, this decides
    // which of several equal scores ranks higher.
    for (const RUN_TEAM &side : sides)
        for (const RUN_PLAYER &entry : side.players) {
            // Bound as a reference, because a copy of the list would leave the stored line
            // pointers dangling.
            const auto &lines = lines_of(*entry.player);
            for (int32_t l = 0; l < lines.count(); ++l) {
                const LINE *line = lines.get(l);
                // score_of sees only lines that exist and belong to the run, so the scoring
                // functions need no checks of their own for that.
                const std::optional<int16_t> score =
                    line && is_run_game(line->game_id) ? score_of(*line) : std::nullopt;
                if (score)
                    bests.push_back({{entry.player->player_id, line->game_id, *score}, entry.player, line});
            }
        }
    std::stable_sort(bests.begin(), bests.end(),
                     [](const RANKED &a, const RANKED &b) { return a.best.score > b.best.score; });
    // The kind picks the template set: "batting" leads to
    // simulation_report_top_perf_batting_header.tpl and its line and footer.
    const std::string prefix = std::string("simulation_report_top_perf_") + kind;
    write_cleared((prefix + "_header.tpl").c_str());
    TEMPLATES_ENGINE *piece = get_template((prefix + "_line.tpl").c_str());
    // With fewer scored games than the limit the list is simply shorter; with none, header and
    // footer are still written.
    for (size_t i = 0; i < bests.size() && i < static_cast<size_t>(SIMULATION_REPORT_BEST_GAMES); ++i) {
        piece->clear_token_values();
        // Ranks count from 1. The team comes from the game line and not from the roster the player
        // was found on.
        set_best_game_tokens(piece, static_cast<int>(i) + 1, bests[i].best, *bests[i].player, bests[i].line->team_id);
        fill(piece, *bests[i].line);
        write(piece);
    }
    write_cleared((prefix + "_footer.tpl").c_str());
}

void REPORT_WRITER::write_best_batting_games()
{
    // The line type is named because it cannot be deduced from the arguments. The first lambda
    // spells out its return type so that it hands back a reference instead of a copy of the list.
    write_best_games<BASIC_BATTING_STATS>(
        "batting", [](const PLAYER &player) -> const auto & { return player.game_batting_lines; },
        [](const BASIC_BATTING_STATS &b) -> std::optional<int16_t> {
            // A game needs at least two hits to be ranked, however many runs or walks it had.
            if (b.h < 2)
                return std::nullopt;
            return static_cast<int16_t>(best_batting_game_score(b.r, b.h, b.hr, b.rbi, b.bb, b.ab));
        },
        [](TEMPLATES_ENGINE *piece, const BASIC_BATTING_STATS &b) {
            const std::pair<const char *, long> counts[] = {{"AB", b.ab},   {"R", b.r},   {"H", b.h},
                                                            {"RBI", b.rbi}, {"HR", b.hr}, {"BB", b.bb}};
            for (const auto &[name, value] : counts)
                set_number(piece, name, value);
        });
}

void REPORT_WRITER::write_best_pitching_games()
{
    write_best_games<BASIC_PITCHING_STATS>(
        "pitching", [](const PLAYER &player) -> const auto & { return player.game_pitching_lines; },
        [](const BASIC_PITCHING_STATS &p) -> std::optional<int16_t> {
            // Compares whole innings only: 4.2 innings do not qualify, 5.0 do.
            if (p.ip < 5)
                return std::nullopt;
            return static_cast<int16_t>(best_pitching_game_score(p.ip, p.ipf, p.k, p.ha, p.r, p.er, p.bb));
        },
        [](TEMPLATES_ENGINE *piece, const BASIC_PITCHING_STATS &p) {
            piece->set_token("IP", innings(p.ip, p.ipf).c_str());
            const std::pair<const char *, long> counts[] = {{"HA", p.ha}, {"R", p.r},   {"ER", p.er},
                                                            {"BB", p.bb}, {"K", p.k}};
            for (const auto &[name, value] : counts)
                set_number(piece, name, value);
        });
}

void set_pitcher(TEMPLATES_ENGINE *line, const char *prefix, int32_t player_id)
{
    const DATABASE *database = get_loaded_database();
    const PLAYER *pitcher = database && player_id > 0 ? database->get_player(player_id) : nullptr;
    // With no such pitcher, as in a game without a save, the tokens stay empty, provided the
    // caller cleared the line first.
    if (!pitcher)
        return;
    const std::string base = prefix;
    set_number(line, (base + "_ID").c_str(), pitcher->player_id);
    line->set_text_token((base + "_NAME").c_str(), pitcher->get_full_name().c_str());
}

void REPORT_WRITER::write_games()
{
    char title[96];
    // The title gets the full number of games, while the loop below stops at the row limit; that
    // is why the title can say how many are left out.
    simulation_games_title(static_cast<int32_t>(run.games.size()), title, sizeof title);
    TEMPLATES_ENGINE *header = get_template("simulation_report_games_header.tpl");
    header->clear_token_values();
    header->set_text_token("TITLE", title);
    header->set_text_token("TITLE_UPPER", report_upper_case(title).c_str());
    write(header);
    TEMPLATES_ENGINE *away_line = get_template("simulation_report_games_line_away.tpl");
    TEMPLATES_ENGINE *home_line = get_template("simulation_report_games_line_home.tpl");
    for (size_t i = 0; i < run.games.size() && i < static_cast<size_t>(SIMULATION_REPORT_GAME_ROWS); ++i) {
        const SCHEDULED_GAME &game = *run.games[i];
        // runs0 belongs to the away team and runs1 to the home team. An away win takes the away
        // template, anything else the home one.
        const bool away_won = game.runs0 > game.runs1;
        TEMPLATES_ENGINE *line = away_won ? away_line : home_line;
        line->clear_token_values();
        const TEAM *home = get_loaded_team(game.home_team);
        const TEAM *away = get_loaded_team(game.away_team);
        set_number(line, "NUMBER", static_cast<long>(i) + 1);
        set_number(line, "HOME_ID", game.home_team);
        line->set_text_token("HOME_NAME", home ? home->get_name_copy(true).c_str() : "");
        set_number(line, "AWAY_ID", game.away_team);
        line->set_text_token("AWAY_NAME", away ? away->get_name_copy(true).c_str() : "");
        set_pitcher(line, "WINNING_PITCHER", game.winning_pitcher);
        set_pitcher(line, "LOSING_PITCHER", game.losing_pitcher);
        set_pitcher(line, "SAVE_PITCHER", game.save_pitcher);
        const int winner_runs = away_won ? game.runs0 : game.runs1;
        const int loser_runs = away_won ? game.runs1 : game.runs0;
        // The winner's runs come first whichever side won: away 3, home 5 is written "5-3".
        line->set_token("SCORE", (number(winner_runs) + "-" + number(loser_runs)).c_str());
        set_number(line, "GAME_ID", game.game_id);
        line->set_token("CLASS", next_class());
        write(line);
    }
    write_cleared("simulation_report_games_footer.tpl");
}

void REPORT_WRITER::write_footer()
{
    TEMPLATES_ENGINE *footer = get_template("simulation_report_footer.tpl");
    footer->clear_token_values();
    // Set after the clearing, which would otherwise wipe these tokens too.
    set_page_footer_tokens(footer);
    write(footer);
}

}  // namespace

int32_t best_batting_game_score(int runs, int hits, int home_runs, int runs_batted_in, int walks, int at_bats)
{
    // With 2 runs, 3 hits, 1 home run, 4 batted in, 1 walk and 5 at-bats, the weighted part is 10
    // + 18 + 4 + 20 + 5 = 57. The return line then takes 5 off for each at-bat without a hit, here
    // 10, which leaves 47.
    const double weighted = 5.0 * runs + 6.0 * hits + 4.0 * home_runs + 5.0 * runs_batted_in + 5.0 * walks;
    return static_cast<int32_t>(std::lround(weighted)) + 5 * (hits - at_bats);
}

int32_t best_pitching_game_score(int innings, int thirds, int strikeouts, int hits, int runs, int earned_runs,
                                 int walks)
{
    // Nine innings with 10 strikeouts, 3 hits and no runs or walks give 42 + 45 + 10 - 6 = 91. An
    // earned run is counted in both runs and earned_runs, so it costs 4, an unearned one 2.
    return 42 + 5 * innings + thirds + strikeouts - 2 * hits - 2 * runs - 2 * earned_runs - walks;
}

const char *simulation_games_title(int32_t game_count, char *buffer, int size)
{
    // A run of exactly as many games as there are rows shows them all, so it keeps the plain
    // title.
    if (game_count <= SIMULATION_REPORT_GAME_ROWS)
        std::snprintf(buffer, static_cast<size_t>(size), "Simulated games");
    else
        std::snprintf(buffer, static_cast<size_t>(size), "First %d games out of %ld simulated games",
                      SIMULATION_REPORT_GAME_ROWS, static_cast<long>(game_count));
    return buffer;
}

bool write_simulation_report(SIMULATION_RUN *run, VOND_STRING *out_file_name)
{
    DATABASE *database = get_loaded_database();
    // Checked before anything is opened; on this path the run and out_file_name are left
    // untouched.
    if (!run || !database || !database->html_folder)
        return false;
    REPORT_WRITER writer(*run);
    // Can be dereferenced because simulation_module_settings returns null only without a loaded
    // database, which was ruled out above.
    const SIMULATION_MODULE_SETTINGS &chosen = *simulation_module_settings();
    // Both teams are gathered before the file is opened, so a missing team or league does not
    // leave a half-written page behind.
    if (!writer.gather(0, get_loaded_team(chosen.first_team)) || !writer.gather(1, get_loaded_team(chosen.second_team)))
        return false;
    std::unique_ptr<DATA_FILE> file = TEMPLATES_ENGINE::open_target_file(SIMULATION_REPORT_FILE, *database->html_folder);
    if (!file) {
        release_page_templates();
        return false;
    }
    // Must precede the first write method, since they all write to this file. The file object
    // stays owned here.
    writer.set_file(file.get());
    // Hands the leagues back to the run, which starts with both pointers null.
    run->first_league = writer.sides[0].league;
    run->second_league = writer.sides[1].league;
    writer.write_header();
    // Both batting tables come before both pitching tables; the order of these calls is the order
    // of the page.
    for (RUN_TEAM &side : writer.sides)
        writer.write_batting_table(side);
    for (RUN_TEAM &side : writer.sides)
        writer.write_pitching_table(side);
    writer.write_best_batting_games();
    writer.write_best_pitching_games();
    writer.write_games();
    writer.write_footer();
    // The result of closing becomes the return value, so a page counts as written only if the file
    // also closed properly.
    const bool closed = close_data_file(file);
    release_page_templates();
    // The name is set even when closing failed, so go by the return value to know whether the page
    // is complete.
    if (out_file_name)
        *out_file_name = SIMULATION_REPORT_FILE;
    return closed;
}
