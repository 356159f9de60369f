// real_time_page.cpp - the broadcast's live page of the real-time day.
#include "reports/engine/real_time_page.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>

#include "app/app_state.h"
#include "engine/game.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/game_in_progress.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/ptr_array.h"
#include "reports/engine/box_score_pieces.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/template_cache.h"
#include "reports/engine/templates_engine.h"
#include "utilities/date_text.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Writes one HTML page of the current day's games, for leagues whose real-time broadcast is on,
// through template pieces filled and appended to one open file. make_real_time_sim_page opens the
// target, writes the page top, runs REAL_TIME_PAGE_WRITER over the leagues, writes the bottom and
// closes the file. For each league the writer collects today's and running games, writes scoring
// updates and top performers, then deals box scores into two columns held in file-wide lists. The
// stored page name is also file-wide state: it is set before writing and emptied on failure, so
// callers can read the outcome from it. The text and score helpers at the end are shared by the
// boxes and the performer ranking.
constexpr int DATE_STYLE_SHORT_WEEKDAY = 9;
constexpr int DATE_STYLE_ISO = 12;
// A limit on entries examined, not shown: the league filter runs inside this window, so a league
// may get fewer than five lines, or none.
constexpr int HIGHLIGHTS_LOOKED_AT = 5;
constexpr int TOP_PERFORMERS = 10;
// How far back a player's stored lines are searched, counted from the end of his list. A line
// older than his last three is not found, even when its game id matches.
constexpr int NEWEST_GAME_LINES = 3;
// Inning columns of a box. The templates' T1 to T9 and V1 to V9 tokens are numbered from it, and
// longer games slide the window instead of adding columns.
constexpr int COLUMNS = 9;
constexpr int REAL_TIME_SIDE_VISITOR = 0;
constexpr int REAL_TIME_SIDE_HOME = 1;

// Null until set_real_time_highlight_source is called; scoring_updates then writes its frame with
// no lines in it.
REAL_TIME_HIGHLIGHT_SOURCE highlight_source = nullptr;

std::string &stored_page_name()
{
    // Built on first use and kept for the life of the program. real_time_page_name hands out a
    // reference to this same string, so its text changes with the next page made.
    static std::string name;
    return name;
}

// An entry of a page column: a running game or a finished one.
struct BOX_ENTRY {
    // Exactly one of the two pointers is set by write_league, which tests game first and otherwise
    // dereferences finished without a check.
    GAME *game = nullptr;
    const SCHEDULED_GAME *finished = nullptr;
};

// The two columns are shared by all leagues of a page and hold bare pointers to games they do not
// own, so they are cleared before each league is dealt out and again after the last. The index
// must be 0 or 1.
std::vector<BOX_ENTRY> &column(int index)
{
    static std::vector<BOX_ENTRY> columns[2];
    return columns[index];
}

std::string real_time_number(long value)
{
    return std::to_string(value);
}

// Starts with its own separator so that counts can be chained, and leaves out a count of one: 1
// and "HR" give ", HR", while 2 gives ", 2 HR".
std::string count_text(int count, const char *what)
{
    return ", " + (count > 1 ? real_time_number(count) + " " : std::string()) + what;
}

TEMPLATES_ENGINE *real_time_piece(const char *name)
{
    return get_template(name);
}

// Fills a piece that has a single token. Plain text must go in with escape on; text already built
// from other pieces needs escape off, or its tags would show up as text. A missing template gives
// an empty string, so callers need no check of their own.
std::string filled(TEMPLATES_ENGINE *template_piece, const char *token, const std::string &text, bool escape = true)
{
    std::string out;
    if (!template_piece)
        return out;
    // Pieces are reused from call to call, so values left by the previous use have to go first.
    template_piece->clear_token_values();
    if (escape)
        template_piece->set_text_token(token, text.c_str());
    else
        template_piece->set_token(token, text.c_str());
    append_filled_piece(template_piece, &out);
    return out;
}

std::string box_text(const std::string &text, bool bold)
{
    return filled(real_time_piece(bold ? "rts_box_text_bold.tpl" : "rts_box_text.tpl"), "TEXT", text);
}

std::string notes_line(const std::string &text, bool bold)
{
    return filled(real_time_piece(bold ? "rts_box_line_notes_bold.tpl" : "rts_box_line_notes.tpl"), "NOTES", text);
}

const TEAM *real_time_team_of(int32_t id)
{
    const DATABASE *database = get_loaded_database();
    return database ? database->get_team(id) : nullptr;
}

// The game's players' newest lines of that game (among the last three).
template <typename LINE>
const LINE *game_line(const OWNED_PTRARRAY<LINE> &lines, int32_t game_id)
{
    // Walks back from the newest line. Null entries count towards the three looked at as well.
    for (int32_t i = lines.count() - 1, seen = 0; i >= 0 && seen < NEWEST_GAME_LINES; --i, ++seen)
        if (const LINE *line = lines.get(i); line && line->game_id == game_id)
            return line;
    return nullptr;
}

// Holds a reference to the world and a file pointer it does not own, so both must outlive it. The
// two game lists belong to the league being written and are refilled by collect_games at the start
// of each write_league.
class REAL_TIME_PAGE_WRITER {
public:
    REAL_TIME_PAGE_WRITER(const WORLD &world, DATA_FILE *file) : world(world), file(file) {}
    bool write_league(LEAGUE &league);

private:
    void collect_games(const LEAGUE &league);
    bool league_has_section(const LEAGUE &league) const;
    std::string scoring_updates(const LEAGUE &league) const;
    std::string top_performers(const LEAGUE &league);
    std::string running_box(GAME &game) const;
    std::string finished_box(const SCHEDULED_GAME &game) const;
    void set_team_tokens(TEMPLATES_ENGINE *box, const SCHEDULED_GAME &game) const;
    void set_links(TEMPLATES_ENGINE *box, int32_t game_id) const;
    std::string pitcher_notes(const SCHEDULED_GAME &game, int side) const;
    std::string finished_notes(const SCHEDULED_GAME &game) const;
    std::string home_run_list(const SCHEDULED_GAME &game, int side) const;

    const WORLD &world;
    DATA_FILE *file;
    std::vector<SCHEDULED_GAME *> today;        // latest start first
    std::vector<GAME *> running;                // the league's, not yet played
};

// Must run before the other members, which read today and running. It also guarantees that a game
// in running has a scheduled game of this league, which top_performers and running_box dereference
// without checking.
void REAL_TIME_PAGE_WRITER::collect_games(const LEAGUE &league)
{
    PTRARRAY list;
    world.get_scheduled_games_on_date(&list, league.league_id, world.current_date);
    today.clear();
    for (int32_t i = 0; i < list.count(); ++i)
        today.push_back(static_cast<SCHEDULED_GAME *>(list.get(i)));
    // A stable sort, so games with the same start time keep the order the world returned them in.
    std::stable_sort(today.begin(), today.end(),
                     [](const SCHEDULED_GAME *a, const SCHEDULED_GAME *b) { return a->time > b->time; });
    running.clear();
    for (int32_t i = 0; i < world.games_in_progress.count(); ++i) {
        GAME *game = world.games_in_progress.get(i)->game;
        // An entry may have no game, or a game without a schedule entry; both are passed over. A
        // game already marked played is left out too, since write_league takes it from today and
        // it would otherwise get two boxes.
        const SCHEDULED_GAME *scheduled = game ? game->scheduled_game : nullptr;
        if (scheduled && scheduled->league_id == league.league_id && !scheduled->played)
            running.push_back(game);
    }
}

// Judges by the lists alone: a day whose games are all still waiting, none running and none
// played, gives the league no section.
bool REAL_TIME_PAGE_WRITER::league_has_section(const LEAGUE &) const
{
    if (!running.empty())
        return true;
    return std::any_of(today.begin(), today.end(), [](const SCHEDULED_GAME *game) { return game->played != 0; });
}

std::string REAL_TIME_PAGE_WRITER::scoring_updates(const LEAGUE &league) const
{
    const std::vector<REAL_TIME_HIGHLIGHT> *highlights = highlight_source ? highlight_source() : nullptr;
    std::string lines;
    TEMPLATES_ENGINE *line = real_time_piece("rts_scoring_updates_line.tpl");
    if (highlights && line) {
        const int count = static_cast<int>(highlights->size());
        // Goes from the end of the list backwards, so the last added comes first: with 12
        // highlights it looks at indexes 11 down to 7.
        for (int i = count - 1; i >= 0 && i >= count - HIGHLIGHTS_LOOKED_AT; --i) {
            const REAL_TIME_HIGHLIGHT &highlight = (*highlights)[static_cast<size_t>(i)];
            const TEAM *teams[2] = {real_time_team_of(highlight.team_ids[0]), real_time_team_of(highlight.team_ids[1])};
            // A highlight belongs to the league by its own league id or by either team's, so a
            // game between two leagues can appear in both sections.
            const bool ours = highlight.league_id == league.league_id
                              || (teams[0] && teams[0]->league_id == league.league_id)
                              || (teams[1] && teams[1]->league_id == league.league_id);
            // Both teams are dereferenced below for logo, link and name, so a highlight with an
            // unknown team is skipped whole.
            if (!ours || !teams[0] || !teams[1])
                continue;
            // Anything other than the home value counts as the visitor, which keeps the index into
            // teams at 0 or 1.
            const int scorer = highlight.scoring_side == REAL_TIME_SIDE_HOME ? REAL_TIME_SIDE_HOME : REAL_TIME_SIDE_VISITOR;
            line->clear_token_values();
            line->set_image_token(REPORT_TEAM_LOGO_FOLDER, teams[scorer]->logo_file.c_str(), "TEAM_LOGO_");
            line->set_token("TEAM_ID", real_time_number(teams[scorer]->team_id).c_str());
            for (int side = 0; side < 2; ++side) {
                const std::string k = "TEAM" + real_time_number(side + 1);
                const bool bold = side == scorer;
                line->set_image_token(REPORT_TEAM_LOGO_FOLDER, teams[side]->logo_file.c_str(), (k + "_LOGO_").c_str());
                TEMPLATES_ENGINE *link = real_time_piece(bold ? "rts_scoring_updates_team_link_bold.tpl"
                                                    : "rts_scoring_updates_team_link.tpl");
                std::string link_text;
                if (link) {
                    link->clear_token_values();
                    link->set_token("TEAM_ID", real_time_number(teams[side]->team_id).c_str());
                    link->set_text_token("TEAM_ABBR", teams[side]->abbr.c_str());
                    append_filled_piece(link, &link_text);
                }
                // The link is finished markup by now, so it goes in through the raw setter; its
                // abbreviation was escaped when the link was filled.
                line->set_token((k + "ABBR").c_str(), link_text.c_str());
                TEMPLATES_ENGINE *text = real_time_piece(bold ? "rts_scoring_updates_text_bold.tpl" : "rts_scoring_updates_text.tpl");
                line->set_token((k + "NAME").c_str(), filled(text, "TEXT", teams[side]->name.c_str()).c_str());
                line->set_token((k + "RUNS").c_str(), filled(text, "TEXT", real_time_number(highlight.runs[side])).c_str());
                // The inning stands in the scoring team's row alone; the other row gets a
                // non-breaking space to fill its cell.
                line->set_token((k + "INNING").c_str(),
                                bold ? filled(text, "TEXT", long_to_ordinal_text(highlight.inning)).c_str() : "&nbsp;");
            }
            line->set_text_token("TEXT", highlight.text.c_str());
            append_filled_piece(line, &lines);
        }
    }
    // The lines are already filled markup, hence no escaping. With no highlights the surrounding
    // block is still written, just empty.
    return filled(real_time_piece("rts_scoring_updates.tpl"), "LINES", lines, false);
}

std::string REAL_TIME_PAGE_WRITER::top_performers(const LEAGUE &league)
{
    // Takes in running games as well as today's, so one that is not on today's list still counts.
    // Ids present in both merge in the set.
    std::set<int32_t> game_ids;
    for (const SCHEDULED_GAME *game : today)
        game_ids.insert(game->game_id);
    for (const GAME *game : running)
        game_ids.insert(game->scheduled_game->game_id);
    const DATABASE *database = get_loaded_database();
    const std::vector<REAL_TIME_PERFORMER> performers =
        database ? collect_real_time_performers(*database, league, game_ids) : std::vector<REAL_TIME_PERFORMER>();
    std::string lines;
    TEMPLATES_ENGINE *line = real_time_piece("rts_top_performers_line.tpl");
    int written = 0;
    for (const REAL_TIME_PERFORMER &performer : performers) {
        // Performers arrive best first, so the loop can stop at the tenth line written.
        if (written == TOP_PERFORMERS || !line)
            break;
        // A batter whose text comes back empty, for example one with a walk and nothing else, is
        // passed over without using up one of the ten places.
        if (performer.text.empty())
            continue;
        const TEAM *team = real_time_team_of(performer.player->team_id);
        line->clear_token_values();
        line->set_token("PLAYER_ID", real_time_number(performer.player->player_id).c_str());
        line->set_text_token("PLAYER_NAME", performer.player->get_full_name().c_str());
        line->set_token("TEAM_ID", real_time_number(team ? team->team_id : 0).c_str());
        line->set_text_token("TEAM_ABBR", team ? team->abbr.c_str() : "");
        line->set_text_token("TEXT", performer.text.c_str());
        append_filled_piece(line, &lines);
        ++written;
    }
    return filled(real_time_piece("rts_top_performers.tpl"), "LINES", lines, false);
}

// Side 0 is the visitor and fills the TEAM1 tokens, side 1 the home team and TEAM2. An id with no
// team still gets its number set, with an empty name and logo.
void REAL_TIME_PAGE_WRITER::set_team_tokens(TEMPLATES_ENGINE *box, const SCHEDULED_GAME &game) const
{
    const int32_t ids[2] = {game.away_team, game.home_team};
    for (int side = 0; side < 2; ++side) {
        const TEAM *team = real_time_team_of(ids[side]);
        const std::string k = "TEAM" + real_time_number(side + 1);
        box->set_image_token(REPORT_TEAM_LOGO_FOLDER, team ? team->logo_file.c_str() : "", (k + "_LOGO_").c_str());
        box->set_text_token((k + "_NAME").c_str(), team ? team->name.c_str() : "");
        box->set_token((k + "_ID").c_str(), real_time_number(ids[side]).c_str());
    }
}

// Each link is set only when the world's broadcast includes that kind of page; otherwise its token
// gets no value, as the caller cleared the box beforehand.
void REAL_TIME_PAGE_WRITER::set_links(TEMPLATES_ENGINE *box, int32_t game_id) const
{
    if (world.broadcast_box_scores)
        box->set_token("BOXSCORE", filled(real_time_piece("rts_box_link_box_scores.tpl"), "GAME_ID", real_time_number(game_id)).c_str());
    if (world.broadcast_game_logs)
        box->set_token("GAMELOG", filled(real_time_piece("rts_box_link_game_log.tpl"), "GAME_ID", real_time_number(game_id)).c_str());
}

std::string REAL_TIME_PAGE_WRITER::pitcher_notes(const SCHEDULED_GAME &game, int side) const
{
    const DATABASE *database = get_loaded_database();
    const TEAM *team = real_time_team_of(side == REAL_TIME_SIDE_VISITOR ? game.away_team : game.home_team);
    PLAYER *starter = database->get_player(side == REAL_TIME_SIDE_VISITOR ? game.starter0 : game.starter1);
    std::string text = std::string(team ? team->abbr.c_str() : "") + ": ";
    // Only 1 to 3 are passed on to get_throws_text; any other value prints "-" in front of "HP".
    if (starter) {
        const int throws = starter->throws;
        text += throws >= 1 && throws <= 3 ? get_throws_text(throws, false).c_str() : "-";
        text += std::string("HP ") + starter->get_full_name().c_str();
        // The season figures are computed into the player's own pitching_totals and read from
        // there just below, so nothing that refills those totals may come between.
        starter->calc_season_pitching_stats(game.league_id, 0, 0, 1, 0);
        const auto &season = starter->pitching_totals;
        // The record is left off for a starter without a game this season. With 3 wins, 2 losses
        // and an ERA of 3.456 the text ends in " (3-2, 3.46)".
        if (season.g > 0) {
            char era[32];
            std::snprintf(era, sizeof era, "%.2f", starter->pitching_totals.era);
            text += " (" + real_time_number(season.w) + "-" + real_time_number(season.l) + ", " + era + ")";
        }
    }
    return notes_line(text, false);
}

// Builds the box of a game that is waiting, live or between halves; started and between decide the
// title, the bold entries and the notes. An empty string comes back when the template is missing.
std::string REAL_TIME_PAGE_WRITER::running_box(GAME &game) const
{
    TEMPLATES_ENGINE *box = real_time_piece("rts_box_game_running.tpl");
    if (!box)
        return "";
    const SCHEDULED_GAME &scheduled = *game.scheduled_game;
    box->clear_token_values();
    set_team_tokens(box, scheduled);
    const bool started = game.elapsed_seconds > 0;
    // An inning count of 0 is raised to 1, so the column arithmetic and the title start from the
    // first inning.
    const int inning = std::max<int>(1, scheduled.innings);
    const int batting = game.batting_side == REAL_TIME_SIDE_HOME ? REAL_TIME_SIDE_HOME : REAL_TIME_SIDE_VISITOR;
    // Between the halves the engine waits with the next half's batters set.
    const bool between = started && game.half_inning_start && game.outs == 0 && !game.pa_over;
    // The class "b" marks the side at bat; before the start both sides get "n".
    box->set_token("LINK_CLASS1", started && batting == REAL_TIME_SIDE_VISITOR ? "b" : "n");
    box->set_token("LINK_CLASS2", started && batting == REAL_TIME_SIDE_HOME ? "b" : "n");
    const int first = real_time_first_column_inning(inning);
    for (int n = 1; n <= COLUMNS; ++n) {
        const int column_inning = first + n - 1;
        box->set_token(("T" + real_time_number(n)).c_str(), real_time_number(column_inning).c_str());
        for (int side = 0; side < 2; ++side) {
            // Earlier innings are filled for both sides. In the current one the visitor's cell
            // appears once the game has started, the home cell only when the home side bats: in
            // the top of the 4th, column 4 shows the visitor's runs and leaves the home cell
            // blank.
            const bool batted = column_inning < inning || (column_inning == inning && started
                                                            && (side == REAL_TIME_SIDE_VISITOR || batting == REAL_TIME_SIDE_HOME));
            // inning_runs is indexed by inning less one, so innings past the stored limit must not
            // reach the read below. Their column heading has already been set.
            if (!batted || column_inning > SCHEDULED_GAME_INNINGS)
                continue;
            // Bold marks the half being played now; between halves no cell is live, because
            // batting already names the side coming up.
            const bool live = started && column_inning == inning && side == batting && !between;
            box->set_token(("V" + real_time_number(n) + "T" + real_time_number(side + 1)).c_str(),
                           box_text(real_time_number(scheduled.inning_runs[side][column_inning - 1]), live).c_str());
        }
    }
    const int runs[2] = {scheduled.runs0, scheduled.runs1};
    const int hits[2] = {scheduled.hits0, scheduled.hits1};
    const int errors[2] = {scheduled.errors0, scheduled.errors1};
    for (int side = 0; side < 2; ++side) {
        const std::string t = "T" + real_time_number(side + 1);
        box->set_token(("VR" + t).c_str(), box_text(real_time_number(runs[side]), true).c_str());
        box->set_token(("VH" + t).c_str(), box_text(real_time_number(hits[side]), true).c_str());
        box->set_token(("VE" + t).c_str(), box_text(real_time_number(errors[side]), true).c_str());
    }
    std::string notes;
    if (!started) {
        // Before the first pitch the title is the start time, and the notes name both starters in
        // place of the batter and pitcher.
        box->set_text_token("TITLE", get_game_time_text(static_cast<int16_t>(scheduled.time), false).c_str());
        notes = pitcher_notes(scheduled, REAL_TIME_SIDE_VISITOR) + pitcher_notes(scheduled, REAL_TIME_SIDE_HOME);
    } else {
        std::string title;
        // A rain delay is tested first, so it replaces the inning text even when the halves are
        // changing.
        if (game.delay_happened && game.raining)
            title = "Delayed";
        else if (!between)
            title = std::string(batting == REAL_TIME_SIDE_VISITOR ? "Top " : "Btm ") + long_to_ordinal_text(inning);
        else if (batting == REAL_TIME_SIDE_HOME)
            title = std::string("Mid ") + long_to_ordinal_text(inning);
        else
            title = std::string("End ") + long_to_ordinal_text(std::max(1, inning - 1));
        box->set_text_token("TITLE", title.c_str());
        // The three flags are joined into one value, so runners at indexes 0 and 2 give "1_0_1".
        const auto on = [&](int base) { return base < GAME_BASES && game.runner[base] ? "1" : "0"; };
        box->set_token("BASES", (std::string(on(0)) + "_" + on(1) + "_" + on(2)).c_str());
        box->set_token("VB", real_time_number(game.balls).c_str());
        box->set_token("VS", real_time_number(game.strikes).c_str());
        // By the time of the break the engine's out count is back at 0, so 3 is printed to show
        // the finished half.
        box->set_token("VO", between ? "3" : real_time_number(game.outs).c_str());
        // The names are held back between halves, since they would already be those of the next
        // half. The null checks cover moments when either man is not set.
        if (!between && game.batter && game.pitcher) {
            std::string batter = std::string("Batting: ") + game.batter->get_full_name().c_str() + " - "
                                 + position_code_text(game.batter->game_position);
            // The batter's line is added only once he has an at-bat or a walk, so a first trip to
            // the plate shows just his name and position.
            if (const BASIC_BATTING_STATS *line = game.batter->cur_game_batting_line; line && (line->ab > 0 || line->bb > 0))
                batter += " (" + real_time_batting_text(*line, true) + ")";
            notes += notes_line(batter, false);
            std::string pitcher = std::string("Pitching: ") + game.pitcher->get_full_name().c_str() + " (";
            if (const BASIC_PITCHING_STATS *line = game.pitcher->cur_game_pitching_line)
                pitcher += real_time_pitching_text(*line);
            else
                pitcher += real_time_pitching_text(BASIC_PITCHING_STATS{});
            notes += notes_line(pitcher + ")", false);
        }
        // The latest play is printed in bold when it scored.
        if (!game.play_summary.is_empty())
            notes += notes_line(game.play_summary.c_str(), game.last_play_scored != 0);
    }
    box->set_token("NOTES", notes.c_str());
    set_links(box, scheduled.game_id);
    std::string out;
    append_filled_piece(box, &out);
    return out;
}

// Searches all active players for a line in this game, so its cost grows with the whole player
// list, and it runs twice for each finished box with detail on. An entry looks like "Name 2 (17)":
// two homers in this game, 17 in the totals.
std::string REAL_TIME_PAGE_WRITER::home_run_list(const SCHEDULED_GAME &game, int side) const
{
    const DATABASE *database = get_loaded_database();
    const int32_t team_id = side == REAL_TIME_SIDE_VISITOR ? game.away_team : game.home_team;
    const TEAM *team = real_time_team_of(team_id);
    std::string list;
    for (PLAYER *player : database->active_players) {
        if (!player)
            continue;
        const BASIC_BATTING_STATS *line = game_line(player->game_batting_lines, game.game_id);
        if (!line || line->team_id != team_id || line->hr == 0)
            continue;
        // Refills the player's batting_totals up to this game, which the number in brackets is
        // read from below. Without it that number would come from whichever calculation last used
        // the totals.
        player->sum_game_batting_lines_until(game, game.league_id);
        VOND_STRING name(player->get_full_name().c_str());
        // The list reaches the box through the raw token setter because it contains links, so the
        // name has to be escaped here.
        name.escape_html();
        // The team abbreviation is written in front of the first hitter alone, so a side without a
        // home run yields an empty string, which finished_notes relies on.
        list += list.empty() ? std::string(team ? team->abbr.c_str() : "") + ": " : std::string(", ");
        list += "<a href=\"../players/" + box_score_player_page(player) + "\">" + name.c_str() + "</a> "
                + (line->hr > 1 ? real_time_number(line->hr) + " " : std::string()) + "(" + real_time_number(player->batting_totals.hr)
                + ")";
    }
    return list;
}

std::string REAL_TIME_PAGE_WRITER::finished_notes(const SCHEDULED_GAME &game) const
{
    const DATABASE *database = get_loaded_database();
    const LEAGUE *league = database->get_league(game.league_id);
    const bool detail = league && league->stats_detail > 0;
    std::string notes;
    // Kind 2, the save, prints one number; the win and the loss both print a won-lost record. A
    // pitcher id that finds no player, as in a game without a save, adds nothing, label included.
    const auto pitcher_entry = [&](const char *label, int32_t id, int kind) {
        PLAYER *player = database->get_player(id);
        if (!player)
            return;
        VOND_STRING name(player->get_full_name().c_str());
        name.escape_html();
        notes += std::string(label) + "<a href=\"../players/" + box_score_player_page(player) + "\">" + name.c_str()
                 + "</a>";
        if (detail) {
            // Totals are summed up to this game just before they are read, so the record is the
            // one he had with it and not a later one.
            player->sum_game_pitching_lines_until(game, game.league_id);
            const auto &totals = player->pitching_totals;
            notes += kind == 2 ? " (" + real_time_number(totals.s) + ")"
                               : " (" + real_time_number(totals.w) + "-" + real_time_number(totals.l) + ")";
        }
        notes += " ";
    };
    pitcher_entry("W: ", game.winning_pitcher, 0);
    pitcher_entry("L: ", game.losing_pitcher, 1);
    pitcher_entry("S: ", game.save_pitcher, 2);
    notes += "\nHR - ";
    std::string home_runs;
    if (detail) {
        home_runs = home_run_list(game, REAL_TIME_SIDE_VISITOR);
        const std::string home = home_run_list(game, REAL_TIME_SIDE_HOME);
        // The gap between the two lists is added only when both teams homered.
        if (!home_runs.empty() && !home.empty())
            home_runs += "  ";
        home_runs += home;
    }
    notes += home_runs.empty() ? "None" : home_runs;
    return notes;
}

std::string REAL_TIME_PAGE_WRITER::finished_box(const SCHEDULED_GAME &game) const
{
    TEMPLATES_ENGINE *box = real_time_piece("rts_box_game_finished.tpl");
    if (!box)
        return "";
    box->clear_token_values();
    set_team_tokens(box, game);
    // Equal runs fall to the visitor here, since home must have strictly more.
    const int winner = game.runs1 > game.runs0 ? REAL_TIME_SIDE_HOME : REAL_TIME_SIDE_VISITOR;
    box->set_token("LINK_CLASS1", winner == REAL_TIME_SIDE_VISITOR ? "b" : "n");
    box->set_token("LINK_CLASS2", winner == REAL_TIME_SIDE_HOME ? "b" : "n");
    // Clamped so that the inning index below stays inside inning_runs whatever the stored count
    // is.
    const int innings = std::clamp<int>(game.innings, 1, SCHEDULED_GAME_INNINGS);
    const int first = real_time_first_column_inning(innings);
    for (int n = 1; n <= COLUMNS; ++n) {
        const int inning = first + n - 1;
        box->set_token(("T" + real_time_number(n)).c_str(), real_time_number(inning).c_str());
        // The heading is set before this test, so a game shortened to 6 innings still shows
        // columns 7 to 9, with empty cells.
        if (inning > innings)
            continue;
        for (int side = 0; side < 2; ++side) {
            const int scored = game.inning_runs[side][inning - 1];
            // An "X" stands for a last half the home team had no need to bat: leading 5-3 after
            // the top of the 9th, it gets X in column 9. A run scored in that half prints as a
            // number instead.
            const bool not_batted = side == REAL_TIME_SIDE_HOME && inning == innings && scored == 0 && winner == REAL_TIME_SIDE_HOME;
            box->set_token(("V" + real_time_number(n) + "T" + real_time_number(side + 1)).c_str(),
                           box_text(not_batted ? "X" : real_time_number(scored), false).c_str());
        }
    }
    const int runs[2] = {game.runs0, game.runs1};
    const int hits[2] = {game.hits0, game.hits1};
    const int errors[2] = {game.errors0, game.errors1};
    for (int side = 0; side < 2; ++side) {
        const std::string t = "T" + real_time_number(side + 1);
        box->set_token(("VR" + t).c_str(), box_text(real_time_number(runs[side]), true).c_str());
        box->set_token(("VH" + t).c_str(), box_text(real_time_number(hits[side]), true).c_str());
        box->set_token(("VE" + t).c_str(), box_text(real_time_number(errors[side]), true).c_str());
    }
    // Extra innings are named in the title: 11 innings give "FINAL (11)", nine or fewer plain
    // "FINAL".
    box->set_token("TITLE", innings > COLUMNS ? ("FINAL (" + real_time_number(innings) + ")").c_str() : "FINAL");
    box->set_token("NOTES", finished_notes(game).c_str());
    set_links(box, game.game_id);
    std::string out;
    append_filled_piece(box, &out);
    return out;
}

bool REAL_TIME_PAGE_WRITER::write_league(LEAGUE &league)
{
    collect_games(league);
    // A league with nothing to show counts as success, so it does not mark the page as failed.
    if (!league_has_section(league))
        return true;
    TEMPLATES_ENGINE *top = real_time_piece("rts_league_top.tpl");
    if (!top)
        return false;
    top->clear_token_values();
    set_league_identity_tokens(top, league);
    top->set_text_token("LEAGUE_ABBR_UPPER", report_upper_case(league.abbr.c_str()).c_str());
    top->set_token("SCORING_UPDATES", scoring_updates(league).c_str());
    top->set_token("TOP_PERFORMERS", top_performers(league).c_str());
    bool written = top->write_template(file);

    const bool two = league.sub_league_count() == 2;
    int order[2] = {0, 1};
    if (two) {
        // When the user's own team plays in sub-league 1 of this league, the order is swapped so
        // that his side of the league takes the left column.
        const TEAM *human = real_time_team_of(app_state.current_team_id);
        if (human && human->league_id == league.league_id && human->sub_league_id == 1)
            std::swap(order[0], order[1]);
        if (TEMPLATES_ENGINE *titles = real_time_piece("rts_sub_league_title.tpl")) {
            titles->clear_token_values();
            for (int c = 0; c < 2; ++c) {
                const SUB_LEAGUE *sub = league.get_sub_league(order[c]);
                const std::string title = report_upper_case((std::string(sub->name.c_str()) + " Games").c_str());
                titles->set_text_token(c == 0 ? "SL1_TITLE" : "SL2_TITLE", title.c_str());
            }
            // The write stands on the left of && so that it still runs after an earlier failure;
            // the failure itself is kept. The other writes of the page follow the same pattern.
            written = titles->write_template(file) && written;
        }
    }
    // Drops the boxes of the league written before; without this they would be printed again under
    // this one.
    clear_real_time_sim_lists();
    std::vector<BOX_ENTRY> entries;
    // Running games go in ahead of finished ones, so they come first in both columns.
    for (GAME *game : running)
        entries.push_back({game, nullptr});
    for (const SCHEDULED_GAME *game : today)
        if (game->played)
            entries.push_back({nullptr, game});
    int next = 0;
    for (const BOX_ENTRY &entry : entries) {
        const SCHEDULED_GAME &game = entry.game ? *entry.game->scheduled_game : *entry.finished;
        int target = next;
        if (two) {
            const TEAM *home = real_time_team_of(game.home_team);
            // The home team's sub-league picks the column, also when the visitor comes from the
            // other one. With order swapped to {1, 0}, a home team of sub-league 0 goes right. An
            // unknown home team goes left.
            target = home && home->sub_league_id == order[1] ? 1 : 0;
        } else {
            // Without two sub-leagues the entries alternate: first, third and fifth left, second
            // and fourth right.
            next = 1 - next;
        }
        column(target).push_back(entry);
    }
    TEMPLATES_ENGINE *row = real_time_piece("rts_page_line.tpl");
    // The longer column sets the number of rows; the shorter one leaves its box empty in the rest.
    const size_t rows = std::max(column(0).size(), column(1).size());
    for (size_t r = 0; r < rows && row; ++r) {
        std::string boxes[2];
        for (int c = 0; c < 2; ++c) {
            if (r >= column(c).size())
                continue;
            const BOX_ENTRY &entry = column(c)[r];
            boxes[c] = entry.game ? running_box(*entry.game) : finished_box(*entry.finished);
        }
        row->clear_token_values();
        row->set_token("BOX1", boxes[0].c_str());
        row->set_token("BOX2", boxes[1].c_str());
        written = row->write_template(file) && written;
    }
    return written;
}

}   // namespace

void set_real_time_highlight_source(REAL_TIME_HIGHLIGHT_SOURCE source)
{
    highlight_source = source;
}

REAL_TIME_HIGHLIGHT_SOURCE real_time_highlight_source()
{
    return highlight_source;
}

// Empty before the first page and after one that failed, so an empty name means there is no
// finished page to point at.
const std::string &real_time_page_name()
{
    return stored_page_name();
}

void clear_real_time_sim_lists()
{
    column(0).clear();
    column(1).clear();
}

// Sums each active player's lines over the given games and returns all who took part, best score
// first, pitchers and batters in one ranking. The pointers in the result remain the database's
// players. No limit is applied here; top_performers cuts the list.
std::vector<REAL_TIME_PERFORMER> collect_real_time_performers(const DATABASE &database,
                                                             const LEAGUE &league,
                                                             const std::set<int32_t> &game_ids)
{
    std::vector<REAL_TIME_PERFORMER> performers;
    for (PLAYER *player : database.active_players) {
        if (!player || player->league_id != league.league_id)
            continue;
        // Position 1 is the pitcher. He is ranked on his pitching alone, so his own batting plays
        // no part.
        const bool pitcher = player->position == 1;
        bool found = false;
        if (pitcher) {
            BASIC_PITCHING_STATS sum;
            for (int32_t i = player->game_pitching_lines.count() - 1, seen = 0; i >= 0 && seen < NEWEST_GAME_LINES;
                 --i, ++seen) {
                const BASIC_PITCHING_STATS *line = player->game_pitching_lines.get(i);
                if (line && line->game_id > 0 && game_ids.count(line->game_id)) {
                    sum.add(*line);
                    found = true;
                }
            }
            // The line of the game in progress is used only when no stored line matched, so the
            // same game is not counted twice.
            if (!found && player->cur_game_pitching_line)
                sum.add(*player->cur_game_pitching_line);
            // Drops pitchers who have faced no batter, as the plate appearance test does for
            // batters below.
            if (sum.bf < 1)
                continue;
            // Turns thirds into whole innings: 6 innings and 4 thirds become 7 and 1, printed as
            // 7.1. The whole part must be taken first, because the next line reduces the thirds it
            // is made from.
            sum.ip = static_cast<int16_t>(sum.ip + sum.ipf / 3);
            sum.ipf = static_cast<uint8_t>(sum.ipf % 3);
            performers.push_back({player, real_time_pitching_score(sum), real_time_pitching_text(sum)});
        } else {
            BASIC_BATTING_STATS sum;
            for (int32_t i = player->game_batting_lines.count() - 1, seen = 0; i >= 0 && seen < NEWEST_GAME_LINES;
                 --i, ++seen) {
                const BASIC_BATTING_STATS *line = player->game_batting_lines.get(i);
                if (line && line->game_id > 0 && game_ids.count(line->game_id)) {
                    sum.add(*line);
                    found = true;
                }
            }
            if (!found && player->cur_game_batting_line)
                sum.add(*player->cur_game_batting_line);
            if (sum.pa < 1)
                continue;
            performers.push_back({player, real_time_batting_score(sum), real_time_batting_text(sum, false)});
        }
    }
    // Stable, so players with equal scores keep the database's order and the page does not
    // reshuffle them between refreshes.
    std::stable_sort(performers.begin(), performers.end(),
                     [](const REAL_TIME_PERFORMER &a, const REAL_TIME_PERFORMER &b) { return a.score > b.score; });
    return performers;
}

// Three hits in four at-bats with a double and two homers read "3-4, 2B, 2 HR". Walks are named
// only on request: the running box asks for them, the performer list does not.
std::string real_time_batting_text(const BASIC_BATTING_STATS &line, bool walks)
{
    std::string text;
    if (line.ab > 0)
        text = real_time_number(line.h) + "-" + real_time_number(line.ab);
    if (line.d > 0)
        text += count_text(line.d, "2B");
    if (line.t > 0)
        text += count_text(line.t, "3B");
    if (line.hr > 0)
        text += count_text(line.hr, "HR");
    if (line.rbi > 0)
        text += count_text(line.rbi, "RBI");
    if (walks && line.bb > 0)
        text += count_text(line.bb, "BB");
    // Without an at-bat or a walk the performer text is dropped altogether, even if a run batted
    // in was already added to it.
    if (!walks && line.ab == 0 && line.bb == 0)
        return "";
    return text;
}

// The digit after the point is thirds of an inning, not a decimal, so ipf has to be below 3 when a
// sum is passed in.
std::string real_time_pitching_text(const BASIC_PITCHING_STATS &line)
{
    return real_time_number(line.ip) + "." + real_time_number(line.ipf) + " IP, " + real_time_number(line.ha) + " H, " + real_time_number(line.r) + " R, "
           + real_time_number(line.bb) + " BB, " + real_time_number(line.k) + " K";
}

double real_time_pitching_score(const BASIC_PITCHING_STATS &line)
{
    // Seven innings with a win, 2 runs, 5 hits, 1 walk and 8 strikeouts score 7 + 1 - 3 - 1.5 -
    // 0.3 + 2.4 = 5.6.
    double score = 0.3 * line.ipf + line.ip + line.w - 1.5 * line.r - 0.3 * line.ha - 0.3 * line.bb + 0.3 * line.k;
    // Five or more whole innings without a hit count twice: six hitless innings add another 6.
    if (line.ha == 0 && line.ip >= 5)
        score += line.ip;
    return score;
}

double real_time_batting_score(const BASIC_BATTING_STATS &line)
{
    // A home run earns on several terms at once. A solo shot in one at-bat gives 0.7 for the hit,
    // 0.5 for the run, 1 for the RBI and 0.7 for the homer, 2.9 together; each at-bat without a
    // hit costs 0.2.
    return 0.7 * line.h - 0.2 * (line.ab - line.h) + 0.5 * line.bb + 0.5 * line.r + line.rbi + 0.7 * line.hr;
}

int real_time_first_column_inning(int current_inning)
{
    // Keeps the current inning in the last column once the game passes nine: inning 12 gives 4, so
    // the columns run from 4 to 12, while inning 9 still gives 1.
    return current_inning > COLUMNS ? current_inning - COLUMNS + 1 : 1;
}

bool make_real_time_sim_page(bool dated)
{
    const DATABASE *database = get_loaded_database();
    const WORLD *world = database ? database->world.get() : nullptr;
    std::string &name = stored_page_name();
    name = dated && world ? std::string("real_time_sim_") + get_date_text(DATE_STYLE_ISO, world->current_date).c_str()
                                + ".html"
                          : std::string("index.html");
    TEMPLATES_ENGINE *top = real_time_piece("rts_page_top.tpl");
    std::unique_ptr<DATA_FILE> file;
    if (world && database->real_time_sim_folder && top)
        file = TEMPLATES_ENGINE::open_target_file(name.c_str(), *database->real_time_sim_folder);
    // Also reached when there is no world, folder or page top, as file is then never opened. Past
    // this point world and top can be used without a check.
    if (!file) {
        name.clear();
        release_page_templates();
        return false;
    }
    top->clear_token_values();
    // Has to follow the clearing above, which would otherwise wipe the head section again.
    set_head_bits_token(top);
    top->set_text_token("TITLE", (std::string("Real Time Simulation ")
                                  + get_date_text(DATE_STYLE_SHORT_WEEKDAY, world->current_date).c_str())
                                     .c_str());
    top->set_token("INTERVAL", real_time_number(world->broadcast_interval).c_str());
    bool written = top->write_template(file.get());
    REAL_TIME_PAGE_WRITER writer(*world, file.get());
    for (int32_t i = 0; i < world->leagues.count(); ++i) {
        LEAGUE *league = world->leagues.get(i);
        // write_league comes before written in the &&, so one league's failure does not keep the
        // remaining leagues off the page.
        if (league && league->broadcast_real_time_sim)
            written = writer.write_league(*league) && written;
    }
    // Empties the columns so that no pointers to games stay behind once the page is done.
    clear_real_time_sim_lists();
    if (TEMPLATES_ENGINE *bottom = real_time_piece("rts_page_bottom.tpl")) {
        bottom->clear_token_values();
        if (TEMPLATES_ENGINE *footer = TEMPLATES_ENGINE::load_template_from_cache(BT_PAGE_FOOTER))
            bottom->set_token("PAGE_FOOTER", footer->get_template_text());
        if (TEMPLATES_ENGINE *line = TEMPLATES_ENGINE::load_template_from_cache(BT_PAGE_BOTTOM_LINE)) {
            // The version must be set before the line's text is taken, as that text is copied into
            // the bottom piece's token next.
            line->set_text_token("VERSION", get_report_version_text().c_str());
            bottom->set_token("PAGE_BOTTOM_LINE", line->get_template_text());
        }
        written = bottom->write_template(file.get()) && written;
    }
    // The close runs even after a failed write, and a failed close makes the page count as not
    // written.
    written = close_data_file(file) && written;
    // Comes after the last use of a piece; the early exit above makes the same call, so both ways
    // out release the templates.
    release_page_templates();
    if (!written)
        name.clear();
    return written;
}

// The name is handed over on failure too, and is then empty. A null file_name is allowed when the
// caller wants just the result.
bool make_real_time_sim_page_for_upload(bool dated, VOND_STRING *file_name)
{
    const bool made = make_real_time_sim_page(dated);
    if (file_name)
        file_name->set(real_time_page_name().c_str());
    return made;
}
