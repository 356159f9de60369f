// preseason_prediction_page.cpp - the preseason prediction page of a league.
#include "reports/league/preseason_prediction_page.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/teams/team.h"
#include "model/world/account_data_files.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/ptr_array.h"
#include "reports/engine/box_score_pieces.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_page_values.h"
#include "setup/links/test_season.h"
#include "ui/game/progress_dialog.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Plays the rest of a league's season up to twice as exhibition games and writes the averaged
// result as predicted standings and top-ten lists. A request ends in the existing page, a
// placeholder or a full run. In a full run the passes leave raw totals in the teams and game
// lines, gathering turns them into predicted records and player totals, and the page is filled
// from those. Much of this travels through the shared team and player objects, so each step
// depends on the one before, and a guard object spans them all.
constexpr const char *PREDICTION_TITLE = "Preseason Predictions Report";
constexpr int32_t PREDICTION_OPENING_DAY_EVENT = 12;
// Both the number of runs and the divisor that averages them, in predicted_half and
// predict_player; the length of the progress bar follows from it too.
constexpr int PREDICTION_PASSES = 2;
constexpr int PREDICTION_LISTED = 10;
constexpr int PREDICTION_SUB_LEAGUES = 2;   // only the first two have player lists

// What the two runs left on a team, averaged.
struct PREDICTED_TEAM {
    int32_t runs = 0;
    int32_t home_runs = 0;
    int32_t stolen_bases = 0;
    double avg = 0;
    int32_t runs_against = 0;
    int32_t walks = 0;
    int32_t strikeouts = 0;
    double era = 0;
};

// What gathering hands to the page: team totals by team id, and the players by sub league index.
// The player pointers own nothing, and the predicted numbers themselves sit in each player's
// batting_totals and pitching_totals.
struct PREDICTION {
    std::map<int32_t, PREDICTED_TEAM> teams;
    std::vector<PLAYER *> players[PREDICTION_SUB_LEAGUES];
};

std::string prediction_file(int32_t league_id)
{
    return league_page_file_name(league_id, "_preseason_prediction_report.html");
}

// Outside spring training and the opening day there is nothing to foretell
// yet; nor while real-time games run, nor for a manager an online league
// does not let change the league.
bool writes_placeholder(const LEAGUE &league, const DATABASE &database)
{
    const WORLD *world = database.world.get();
    if (!world)
        return true;
    const bool before_season = league.league_state == LEAGUE_STATE_SPRING_TRAINING
                               || world->has_league_event_today(false, PREDICTION_OPENING_DAY_EVENT, league.league_id);
    if (!before_season || world->real_time_running)
        return true;
    // The commissioner is asked for only in an online league; elsewhere this is false and the real
    // report is made.
    return world->online_league && !active_manager_is_commissioner(database);
}

// The league's teams made ready, up to two runs, the totals gathered.
void run_passes(LEAGUE &league)
{
    const SETUP_TEST_SEASON_LINK &link = setup_test_season_link;
    const WORLD &world = *app_state.database->world;
    // Held at 0 or more so that the progress bar never gets a negative length. With 180 days left
    // the bar has 360 steps, 180 for each run.
    const int32_t days = std::max(0, league.get_season_end_date().days_between(world.current_date));
    open_progress_bar_dialog("Please wait...", "Generating Season Predictions...", PREDICTION_PASSES * days);
    // The same call appears three ways: here before the first run, with the last argument true
    // after each finished run, and with the second argument true in the destructor of
    // PREDICTION_RUN, which gives back what was borrowed.
    link.prepare_season_simulation(league.league_id, false, false);
    for (int pass = 0; pass < PREDICTION_PASSES; ++pass) {
        // A run that reports false ends the loop at once, without the call that follows a finished
        // run; the dialog is still closed below.
        if (!link.simulate_rest_of_season(league.league_id))
            break;
        link.prepare_season_simulation(league.league_id, false, true);
    }
    close_progress_bar_dialog();
}

// Replaces the contents of *lines with pointers to the games of one league; league id 0 takes them
// all. The lines still belong to the array they came from, so the pointers are good only while
// that array stays unchanged.
template <class LINE>
void lines_of_league(int32_t league_id, const OWNED_PTRARRAY<LINE> &games, std::vector<LINE *> *lines)
{
    lines->clear();
    for (int32_t i = 0; i < games.count(); ++i)
        if (league_id == 0 || games.get(i)->league_id == league_id)
            lines->push_back(games.get(i));
}

// The lines' counts, and the rates once from their sum, as adding each line
// in full gives them; a total no line went into keeps its rates.
template <class TOTAL, class LINE> void add_counts_then_rates(TOTAL &total, const std::vector<LINE *> &lines)
{
    for (const LINE *line : lines)
        total.add_basic_counts(*line);
    if (!lines.empty())
        total.settle_rates();
}

// The player's two runs as one predicted season in his cached totals.
void predict_player(PLAYER &player, int32_t league_id)
{
    std::vector<BASIC_BATTING_STATS *> batting;
    lines_of_league(league_id, player.game_batting_lines, &batting);
    // Narrows the list in place to the exhibition split, under which the runs' games are recorded,
    // so that other games of the player stay out of the prediction.
    filter_game_batting_lines_by_period(SPLIT_EXHIBITION, &batting);
    BATTING_STATS &b = player.batting_totals;
    // The totals are reset because the counts are added to whatever is there. From here on the
    // player's cached totals hold the prediction and no longer what they held before.
    b = BATTING_STATS();
    add_counts_then_rates(b, batting);
    // Whole number division drops the remainder: 31 home runs over both runs become 15, where
    // predicted_half would give a team 16. The rates were settled above from the full sums, so
    // halving the counts afterwards leaves them exact. A batting count newly shown on the page
    // must be added to this list, or it would show the sum of both runs.
    for (int32_t *count : {&b.pa, &b.ab, &b.h, &b.hr, &b.sb, &b.cs, &b.rbi, &b.r, &b.bb, &b.g})
        *count /= PREDICTION_PASSES;

    std::vector<BASIC_PITCHING_STATS *> pitching;
    lines_of_league(league_id, player.game_pitching_lines, &pitching);
    filter_game_pitching_lines_by_period(&pitching, SPLIT_EXHIBITION, 0);
    PITCHING_STATS &p = player.pitching_totals;
    p = PITCHING_STATS();
    add_counts_then_rates(p, pitching);
    // Halved after the rates were settled, as with batting, so ERA still comes from the full sums.
    // Here too an odd count loses its half: 15 wins become 7.
    for (int32_t *count : {&p.g, &p.w, &p.l, &p.s, &p.ip, &p.ha, &p.er, &p.hra, &p.bb, &p.k, &p.bs})
        *count /= PREDICTION_PASSES;
}

// The runs' totals averaged into each team's predicted record and line,
// and each player of the first two sub leagues listed.
PREDICTION gather_prediction(LEAGUE &league)
{
    PREDICTION prediction;
    PTRARRAY teams;
    league.get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM &team = *teams.get_as<TEAM>(i);
        const TEAM_SEASON_RECORD &runs = team.exhibition_record;
        TEAM_SEASON_RECORD &record = team.predicted_record;
        // Starts from a blank record, so fields not set in this loop, such as the games behind,
        // don't carry over from an earlier prediction.
        record = TEAM_SEASON_RECORD();
        record.g = static_cast<int16_t>(predicted_half(runs.g));
        record.w = static_cast<int16_t>(predicted_half(runs.w));
        record.l = static_cast<int16_t>(predicted_half(runs.l));
        // Games, wins and losses are rounded separately, so the parts can exceed the whole. In a
        // 162 game league, 324 games with 163 wins and 161 losses give 162, 82 and 81; 82 + 81 is
        // 163, more than 162, so the losses become 162 - 82 = 80.
        if (record.w + record.l > league.rules_schedule_games_per_team)
            record.l = static_cast<int16_t>(record.g - record.w);
        // Without games the percentage keeps its blank value, which avoids dividing by zero.
        if (record.g > 0)
            record.pct = static_cast<double>(record.w) / record.g;
        const TEAM_STAT_SET &stats = team.exhibition_stats;
        // The values are matched to the fields of PREDICTED_TEAM by position alone, so a changed
        // field order there would mix up counts without an error. Counts are halved, but the
        // batting average and ERA are taken as they stand, since a rate over both runs is already
        // an average.
        prediction.teams[team.team_id] = {predicted_half(stats.batting.r),  predicted_half(stats.batting.hr),
                                          predicted_half(stats.batting.sb), stats.batting.avg,
                                          predicted_half(stats.pitching.r), predicted_half(stats.pitching.bb),
                                          predicted_half(stats.pitching.k), stats.pitching.era};
        // The active roster the runs played with (choosing a starter reuses
        // the team's list).
        team.get_active_roster(true);
        for (int32_t p = 0; p < team.players.count(); ++p) {
            PLAYER &player = *team.players.get_as<PLAYER>(p);
            predict_player(player, league.league_id);
            // The check keeps the index inside the fixed array. Players of a team in a later sub
            // league, or in none, still get predicted totals but join no list.
            if (team.sub_league_id >= 0 && team.sub_league_id < PREDICTION_SUB_LEAGUES)
                prediction.players[team.sub_league_id].push_back(&player);
        }
    }
    // Waits until the loop is over, because standings compare teams and need every predicted
    // record in place. The division tables later sort by and print the games behind of these
    // records.
    league.compute_predicted_standings();
    return prediction;
}

void set_prediction_number(TEMPLATES_ENGINE &line, const char *name, int64_t value)
{
    line.set_token(name, std::to_string(value).c_str());
}

// Fewer games behind first; equal, the higher id.
int16_t compare_predicted_places(const void *team_a, const void *team_b, intptr_t)
{
    const TEAM &a = *static_cast<const TEAM *>(team_a);
    const TEAM &b = *static_cast<const TEAM *>(team_b);
    // With the id as tie-break, 0 is left only for equal ids, so teams level in the standings come
    // out in the same order each time.
    if (a.predicted_record.gb != b.predicted_record.gb)
        return a.predicted_record.gb < b.predicted_record.gb ? -1 : 1;
    return a.team_id > b.team_id ? -1 : a.team_id < b.team_id ? 1 : 0;
}

// Appends one division's table to *out as header, rows and footer. The sort works on a local list
// of pointers, so it doesn't change the order in which the division holds its teams.
void append_predicted_division(const std::string &sub_league_name, const DIVISION &division, const PREDICTION &prediction,
                     std::string *out)
{
    TEMPLATES_ENGINE &header = league_page_template("league_preseason_prediction_report_division_header.tpl");
    const std::string title = sub_league_name + " " + " Predicted Standings";
    header.set_text_token("SUBLEAGUE_TITLE", title.c_str());
    header.set_text_token("SUBLEAGUE_TITLE_UPPER", report_upper_case(title.c_str()).c_str());
    header.set_text_token("DIVISION_TITLE", division.name.c_str());
    header.set_text_token("DIVISION_TITLE_UPPER", report_upper_case(division.name.c_str()).c_str());
    header.set_token("ROW_TITLE", "Team");
    append_filled_piece(&header, out);

    PTRARRAY teams;
    list_division_teams(division, app_state.database, &teams);
    teams.sort(compare_predicted_places, 0);
    TEMPLATES_ENGINE &line = league_page_template("league_preseason_prediction_report_division_line.tpl");
    for (int32_t i = 0; i < teams.count(); ++i) {
        const TEAM &team = *teams.get_as<TEAM>(i);
        const TEAM_SEASON_RECORD &record = team.predicted_record;
        // A team that was not gathered is missing from the map and gets zeros for runs, average
        // and the other totals; its wins, losses and games behind still come from its own
        // predicted record.
        const auto found = prediction.teams.find(team.team_id);
        const PREDICTED_TEAM totals = found != prediction.teams.end() ? found->second : PREDICTED_TEAM();
        line.set_token("LINE", i % 2 == 0 ? "1" : "2");
        line.set_token("TEAM_URL", ("team_" + std::to_string(team.team_id) + ".html").c_str());
        line.set_text_token("TEAM_NAME", team.get_name_copy(true).c_str());
        set_prediction_number(line, "W", record.w);
        set_prediction_number(line, "L", record.l);
        line.set_token("PCT", rate_to_text_3(record.pct));
        line.set_token("GB", standings_games_behind_text(record.gb).c_str());
        set_prediction_number(line, "RUNS", totals.runs);
        line.set_token("AVG", rate_to_text_3(totals.avg));
        set_prediction_number(line, "HR", totals.home_runs);
        set_prediction_number(line, "SB", totals.stolen_bases);
        set_prediction_number(line, "RUNSAGAINST", totals.runs_against);
        line.set_token("ERA", decimals_text(2, totals.era).c_str());
        set_prediction_number(line, "K", totals.strikeouts);
        set_prediction_number(line, "BB", totals.walks);
        append_filled_piece(&line, out);
    }
    append_filled_piece(&league_page_template("league_preseason_prediction_report_division_footer.tpl"), out);
}

// The player's page, name and his organisation's team.
void set_predicted_player(TEMPLATES_ENGINE &line, const PLAYER &player, bool with_position)
{
    line.set_token("PLAYER_URL", box_score_player_page(&player).c_str());
    std::string name = player.get_initial_and_last_name().c_str();
    if (with_position)
        name += std::string(", ") + get_position_name(player.position, false, false).c_str();
    line.set_text_token("PLAYER_NAME", name.c_str());
    line.set_token("TEAM_URL", ("team_" + std::to_string(player.organization_id) + ".html").c_str());
    line.set_text_token("TEAM_NAME", app_state.database->get_team_abbr(player.organization_id).c_str());
}

// Scores the players, sorts them and returns the finished list as text; kind, "h" or "p", picks
// the set of templates. The vector is taken by value because sorting reorders it, while the caller
// uses the same list again for the other kind. The score goes into sort_value, a field of the
// shared player, so the next call overwrites it; that does no harm as each list is turned into
// text before the call returns.
template <class SCORE, class SET_LINE>
std::string predicted_top_ten(std::vector<PLAYER *> players, const char *kind, SCORE score, SET_LINE set_line)
{
    for (PLAYER *player : players)
        player->sort_value = score(*player);
    // A stable sort leaves equal scores in the order of gathering, by team and then by roster.
    std::stable_sort(players.begin(), players.end(),
                     [](const PLAYER *a, const PLAYER *b) { return a->sort_value > b->sort_value; });
    const std::string prefix = std::string("league_preseason_prediction_report_top10") + kind;
    std::string text;
    append_filled_piece(&league_page_template((prefix + "_header.tpl").c_str()), &text);
    TEMPLATES_ENGINE &line = league_page_template((prefix + "_line.tpl").c_str());
    // With fewer than ten players the list is just shorter, and with none it is the header and
    // footer alone.
    for (size_t i = 0; i < std::min<size_t>(PREDICTION_LISTED, players.size()); ++i) {
        line.set_token("LINE", i % 2 == 0 ? "1" : "2");
        set_line(line, *players[i]);
        append_filled_piece(&line, &text);
    }
    append_filled_piece(&league_page_template((prefix + "_footer.tpl").c_str()), &text);
    return text;
}

void set_hitter_line(TEMPLATES_ENGINE &line, const PLAYER &player)
{
    const BATTING_STATS &b = player.batting_totals;
    set_predicted_player(line, player, true);
    const std::pair<const char *, int64_t> counts[] = {{"G", b.g}, {"AB", b.ab}, {"HR", b.hr}, {"RBI", b.rbi},
                                                       {"SB", b.sb}};
    for (const auto &[name, value] : counts)
        set_prediction_number(line, name, value);
    line.set_token("AVG", rate_to_text_3(b.avg));
    line.set_token("OBP", rate_to_text_3(b.obp));
    line.set_token("SLG", rate_to_text_3(b.slg));
}

void set_pitcher_line(TEMPLATES_ENGINE &line, const PLAYER &player)
{
    const PITCHING_STATS &p = player.pitching_totals;
    set_predicted_player(line, player, false);
    const std::pair<const char *, int64_t> counts[] = {{"G", p.g},   {"W", p.w},   {"L", p.l}, {"S", p.s},
                                                       {"HA", p.ha}, {"BB", p.bb}, {"K", p.k}};
    for (const auto &[name, value] : counts)
        set_prediction_number(line, name, value);
    line.set_token("ERA", decimals_text(2, p.era).c_str());
    line.set_token("IP", innings_text(p.ip, p.ipf).c_str());
    line.set_token("K9", decimals_text(2, p.k9).c_str());
}

// Builds the content sub league by sub league: a header, the division tables, then a footer that
// carries both top-ten lists. A missing sub league is passed over without a trace on the page.
void fill_prediction(LEAGUE &league, TEMPLATES_ENGINE &page, const PREDICTION &prediction)
{
    page.set_text_token("TITLE_UPPER", report_upper_case(PREDICTION_TITLE).c_str());
    page.set_text_token("LEAGUE_NAME_UPPER", report_upper_case(league.name.c_str()).c_str());
    std::string content;
    for (int32_t s = 0; s < league.sub_league_count(); ++s) {
        const SUB_LEAGUE *sub_league = league.get_sub_league(s);
        if (!sub_league)
            continue;
        append_filled_piece(&league_page_template("league_preseason_prediction_report_sub_league_header.tpl"),
                            &content);
        for (int32_t d = 0; d < sub_league->division_count(); ++d)
            append_predicted_division(sub_league->name.c_str(), *sub_league->get_division(d), prediction, &content);
        // Sub leagues past the second have no player lists: theirs stay empty.
        const std::vector<PLAYER *> none;
        const std::vector<PLAYER *> &players = s < PREDICTION_SUB_LEAGUES ? prediction.players[s] : none;
        TEMPLATES_ENGINE &footer = league_page_template("league_preseason_prediction_report_sub_league_footer.tpl");
        // The same players are scored twice, once as hitters and once as pitchers. Nobody is left
        // out by position, so the scores alone decide who is listed where.
        footer.set_token("TOP10HITTERS",
                         predicted_top_ten(players, "h", [](const PLAYER &p) { return prediction_hitter_score(p.batting_totals); },
                                 set_hitter_line)
                             .c_str());
        footer.set_token("TOP10PITCHERS",
                         predicted_top_ten(players, "p",
                                 [](const PLAYER &p) { return prediction_pitcher_score(p.pitching_totals); },
                                 set_pitcher_line)
                             .c_str());
        append_filled_piece(&footer, &content);
    }
    page.set_token("CONTENT", content.c_str());
}

// The placeholder takes the report's own file name, so it counts as an existing page: later calls
// without force return it as it is for as long as the file is there.
std::string write_prediction_placeholder(int32_t league_id)
{
    const LEAGUE_PAGE page{prediction_file(league_id), "league_preseason_prediction_report.tpl", PREDICTION_TITLE};
    return write_league_page(league_id, page, [](LEAGUE &, TEMPLATES_ENGINE &engine) {
        engine.set_text_token("TITLE_UPPER", report_upper_case(PREDICTION_TITLE).c_str());
        std::string none;
        append_filled_piece(&league_page_template("league_preseason_prediction_report_none.tpl"), &none);
        engine.set_token("CONTENT", none.c_str());
    });
}

// Storylines stay quiet through the runs, and everything the runs borrowed
// goes back on every path.
class PREDICTION_RUN {
public:
    // Remembers whether it was this object that switched storylines off, so the destructor never
    // switches on a setting that was off before.
    PREDICTION_RUN(DATABASE &database, int32_t league_id) : database(database), league_id(league_id)
    {
        if (database.storyline_engine && database.storylines_enabled) {
            database.storylines_enabled = 0;
            turned_storylines_off = true;
        }
    }
    // Runs on leaving make_preseason_prediction_report, after the page has been written, because
    // the return value is made before local objects are destroyed.
    ~PREDICTION_RUN()
    {
        setup_test_season_link.prepare_season_simulation(league_id, true, false);
        if (turned_storylines_off)
            database.storylines_enabled = 1;
    }
    // A copy would give everything back a second time when it is destroyed, so copying is ruled
    // out.
    PREDICTION_RUN(const PREDICTION_RUN &) = delete;
    PREDICTION_RUN &operator=(const PREDICTION_RUN &) = delete;

private:
    DATABASE &database;
    int32_t league_id;
    bool turned_storylines_off = false;
};

}   // namespace

double prediction_hitter_score(const BATTING_STATS &b)
{
    // The sum is in whole numbers, so an odd steal or walk count loses its half. For 150 H, 25 HR,
    // 80 RBI, 75 R, 11 SB, 61 BB and an OPS of .800 it is 150 + 25 + 80 + 75 + 5 + 30 = 365, and
    // the score 292.
    return static_cast<double>(b.h + b.hr + b.rbi + b.r + b.sb / 2 + b.bb / 2) * b.ops;
}

double prediction_pitcher_score(const PITCHING_STATS &p)
{
    // 5 IP / 9 is the number of earned runs an ERA of 5.00 would allow, so the first two terms
    // count the runs saved against that mark. For 180 innings, 70 ER, 180 K, 15 wins and 9 losses
    // the score is 100 - 70 + 15 + 97.5 - 18 = 124.5.
    return 5.0 * p.ip / 9.0 - p.er + p.k / 12.0 + 1.7 * p.s + 6.5 * p.w - 2.0 * p.l - 3.0 * p.bs;
}

int predicted_half(int64_t two_runs)
{
    // The division is done in floating point so that the half survives until the rounding: 3
    // becomes 1.5 and then 2.
    return round_to_int(static_cast<double>(two_runs) / PREDICTION_PASSES);
}

// Returns the file name on every path, even when there is no league, world or folder and nothing
// is written, so the name alone doesn't prove that a page exists.
std::string make_preseason_prediction_report(int32_t league_id, bool force)
{
    DATABASE *database = app_state.database;
    LEAGUE *league = database ? database->get_league(league_id) : nullptr;
    const std::string name = prediction_file(league_id);
    if (!league || !database->world || !database->html_leagues_folder)
        return name;
    // force passes over both the existing page and the placeholder, so the season is played again
    // whatever the date or the manager's rights.
    if (!force) {
        if (database->html_leagues_folder->file_exists(name.c_str()))
            return name;
        if (writes_placeholder(*league, *database))
            return write_prediction_placeholder(league_id);
    }
    // Has to be created before the runs and live until the page is written; its destructor undoes
    // the preparation that the steps in between rely on.
    PREDICTION_RUN run(*database, league_id);
    run_passes(*league);
    const PREDICTION prediction = gather_prediction(*league);
    const LEAGUE_PAGE page{name, "league_preseason_prediction_report.tpl", PREDICTION_TITLE};
    return write_league_page(league_id, page, [&prediction](LEAGUE &predicted, TEMPLATES_ENGINE &engine) {
        fill_prediction(predicted, engine, prediction);
    });
}
