// award_winner_pages.cpp - the award winner pages of a sub league.
#include "reports/history/award_winner_pages.h"

#include <functional>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_history.h"
#include "model/people/award_kinds.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "reports/engine/templates_engine.h"
#include "reports/history/history_report.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_page_values.h"
#include "utilities/number_text.h"

namespace {

// Writes a sub league's award history as a table with a line per recorded season, in three
// versions: the main awards, the custom award, and the defense award by position. Each public
// writer passes a template name and callbacks to one shared routine, which checks the arguments,
// walks the years and writes the start, line and end templates, while the callbacks fill in the
// winners. The season record supplies winner ids; names, repeat counts and statistics come from
// the player. Shading state lives in the public writer and is captured by reference, so it carries
// from season to season within a single page.
constexpr uint8_t NO_AWARD_COUNTED = 0;

// Which statistics a column shows.
enum class WINNER_STATS { BATTING, PITCHING, BY_POSITION };

// A column's last winner and whether it is shaded now: a new winner flips
// the shading, the same winner again keeps it.
struct WINNER_SHADING {
    // No winner yet: the first real id differs from -1, so it flips the flag and starts the column
    // shaded.
    int32_t last_winner = -1;
    bool is_shaded = false;

    const char *colour_for(int32_t winner)
    {
        // Winners 12, 12, 30 give "g", "g" and "". A season with no winner does not get here, so
        // 12, nobody, 12 stays in one colour.
        if (winner != last_winner) {
            is_shaded = !is_shaded;
            last_winner = winner;
        }
        return is_shaded ? "g" : "";
    }
};

// The winner's player, when the id names one that is there.
PLAYER *award_winner(int32_t player_id)
{
    // A deleted player is treated like an unknown id, so callers need only a single null test.
    PLAYER *player = app_state.database->get_player(player_id);
    return player && !player->deleted ? player : nullptr;
}

// The name, and " (n )" once the award has been won more than once up to
// the season.
std::string winner_name(const std::string &name, const PLAYER &player, int32_t league_id, uint8_t award,
                        int32_t year)
{
    // The count stops at the season of the line, so a third win reads "(3 )" on that year's line
    // while the first shows the bare name. An award of 0 skips the count altogether.
    const int count = award == NO_AWARD_COUNTED ? 0 : player.count_awards(league_id, award, year);
    return count > 1 ? name + " (" + std::to_string(count) + " )" : name;
}

// Formats whatever the totals hold, so they have to be calculated for the wanted season
// beforehand.
std::string batting_award_text(const BATTING_STATS &b)
{
    std::string text = rate_to_text_3(b.avg);
    text += "/";
    text += rate_to_text_3(b.obp);
    text += "/";
    text += rate_to_text_3(b.slg);
    return text + ", " + long_to_text(b.hr) + " HR, " + long_to_text(b.rbi) + " RBI, " + rate_to_text_1(b.vorp) +
           " VORP";
}

std::string pitching_award_text(const PITCHING_STATS &p)
{
    std::string text = std::string(long_to_text(p.w)) + "-" + long_to_text(p.l) + ", ";
    // Saves appear only when there are some: 3 wins, 4 losses and 30 saves begin "3-4, 30 SV, ",
    // while a pitcher without saves goes straight from his record to the ERA.
    if (p.s > 0)
        text += std::string(long_to_text(p.s)) + " SV, ";
    text += double_to_text_2(p.era);
    return text + " ERA, " + innings_text(p.ip, p.ipf) + " IP, " + long_to_text(p.k) + " K, " +
           rate_to_text_1(p.vorp) + " VORP";
}

// What a winner column needs beyond its number. The shading is borrowed from the public writer,
// because the column itself is made anew for each season and could not remember the last winner.
struct AWARD_COLUMN {
    int32_t winner_id;
    WINNER_STATS stats;
    uint8_t award;
    WINNER_SHADING *shading;   // null: the column has no colour
};

// Fills the tokens whose names end in the column number, such as TEAM_ID2 for column 2. A winner
// who cannot be found ends the work before a token is set or the shading is touched.
void fill_award_column(TEMPLATES_ENGINE &line, int column, const AWARD_COLUMN &award, int32_t league_id,
                       int32_t sub_league_index, int32_t year)
{
    PLAYER *winner = award_winner(award.winner_id);
    if (!winner)
        return;
    PLAYER &player = *winner;
    bool pitching = award.stats == WINNER_STATS::PITCHING;
    // A column open to pitchers and hitters alike goes by the position held on the player, which
    // is not looked up by year.
    if (award.stats == WINNER_STATS::BY_POSITION)
        pitching = player.position == POSITION_PITCHER;
    // The calculation fills the totals on the player, and the team and the text below are read
    // from them, so it has to run first. A player who wins two columns of one season is simply
    // calculated again.
    if (pitching)
        player.calc_pitching_stats_for_year(year, league_id, 0, sub_league_index, 0);
    else
        player.calc_batting_stats_for_year(year, league_id, 0, sub_league_index, 0);
    // The team is the one named by the season totals, with its abbreviation for that year. Without
    // a team both tokens get a blank.
    const int32_t team_id = pitching ? player.pitching_totals.team_id : player.batting_totals.team_id;
    const TEAM *team = team_id > 0 ? app_state.database->get_team(team_id) : nullptr;
    const std::string number = std::to_string(column);
    line.set_token(("TEAM_ID" + number).c_str(), team ? std::to_string(team->team_id).c_str() : " ");
    line.set_text_token(("TEAM_NAME" + number).c_str(), team ? team->get_abbr_in_year(year).c_str() : " ");
    line.set_token(("PLAYER_ID" + number).c_str(), std::to_string(player.player_id).c_str());
    line.set_text_token(("PLAYER_NAME" + number).c_str(),
                        winner_name(player.get_full_name(false).c_str(), player, league_id, award.award, year).c_str());
    line.set_token(("TEXT" + number).c_str(),
                   (pitching ? pitching_award_text(player.pitching_totals) : batting_award_text(player.batting_totals))
                       .c_str());
    if (award.shading)
        line.set_token(("COLOR" + number).c_str(), award.shading->colour_for(player.player_id));
}

// The start template as the caller filled it, a line per recorded season
// of the range, then the end template with its empty texts.
using SEASON_COLUMNS = std::function<void(TEMPLATES_ENGINE &line, const LEAGUE_HISTORY &season, int32_t year)>;
// The callbacks run before this returns, so they can hold references to the caller's locals. The
// name picks the three templates: "custom_award_winners" gives
// history_sl_custom_award_winners_table_start.tpl, and likewise for the line and the table end.
bool write_award_seasons(DATA_FILE *file, int32_t league_id, int32_t sub_league_index, const char *name,
                         const std::function<void(TEMPLATES_ENGINE &start)> &fill_start, const SEASON_COLUMNS &columns,
                         const std::function<void(TEMPLATES_ENGINE &end)> &fill_end)
{
    // This check has to come first: the league and sub league below, and the league in the
    // callbacks, are dereferenced without another test.
    if (!file || !history_sub_league_exists(league_id, sub_league_index))
        return false;
    const LEAGUE &league = *app_state.database->get_league(league_id);
    const std::string base = std::string("history_sl_") + name;
    TEMPLATES_ENGINE &start = league_page_template((base + "_table_start.tpl").c_str());
    fill_start(start);
    start.write_template(file);
    TEMPLATES_ENGINE &line = league_page_template((base + "_line.tpl").c_str());
    const SUB_LEAGUE &sub_league = *league.get_sub_league(sub_league_index);
    bool shaded = true;
    // Both end years are included. A year without a record is passed over before the shading
    // flips, so the written lines still alternate.
    for (int32_t year = league.get_first_history_year(); year <= league.season_year; ++year) {
        const LEAGUE_HISTORY *season = league.find_league_history(year);
        if (!season)
            continue;
        // The columns set tokens only for winners they find, so without this a missing winner
        // would show the one from the line before.
        line.clear_token_values();
        line.set_token("YEAR", std::to_string(year).c_str());
        line.set_token("SUB_LEAGUE_ID", std::to_string(sub_league_index).c_str());
        line.set_text_token("SUB_LEAGUE_ABBR", sub_league.abbr.c_str());
        line.set_token("LEAGUE_ID", std::to_string(league_id).c_str());
        // The season record keeps two sub leagues; a third has no winners.
        if (sub_league_index < LEAGUE_HISTORY_SUB_LEAGUES)
            columns(line, *season, year);
        if (shaded)
            line.set_token("CLASS", "g");
        shaded = !shaded;
        line.write_template(file);
    }
    TEMPLATES_ENGINE &end = league_page_template((base + "_table_end.tpl").c_str());
    fill_end(end);
    end.write_template(file);
    return true;
}

void empty_years_and_texts(TEMPLATES_ENGINE &end)
{
    for (const char *token : {"YEARS", "TEXT1", "TEXT2", "TEXT3"})
        end.set_token(token, "");
}

// The labels of the defense positions 1 to 9.
const char *const DEFENSE_LABELS[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

}   // namespace

bool write_history_sub_league_award_winners(DATA_FILE *file, int32_t league_id, int32_t sub_league_index)
{
    // One state for each shaded column; they last as long as this page is being written.
    WINNER_SHADING hitter;
    WINNER_SHADING pitcher;
    return write_award_seasons(
        file, league_id, sub_league_index, "all_award_winners",
        [league_id](TEMPLATES_ENGINE &start) {
            const LEAGUE &league = *app_state.database->get_league(league_id);
            start.set_text_token("MostValuablePlayer", league.hitter_award_name.c_str());
            start.set_text_token("MostValuablePitcher", league.pitcher_award_name.c_str());
            start.set_text_token("RookieoftheYear", league.rookie_award_name.c_str());
        },
        [&](TEMPLATES_ENGINE &line, const LEAGUE_HISTORY &season, int32_t year) {
            // The order gives the column numbers 1 to 3 used in the token names. The rookie column
            // has no shading, so COLOR3 is not set here.
            const AWARD_COLUMN columns[] = {
                {season.best_hitter_id[sub_league_index], WINNER_STATS::BATTING, AWARD_HITTER_OF_THE_YEAR, &hitter},
                {season.best_pitcher_id[sub_league_index], WINNER_STATS::PITCHING, AWARD_PITCHER_OF_THE_YEAR,
                 &pitcher},
                {season.best_rookie_id[sub_league_index], WINNER_STATS::BY_POSITION, AWARD_ROOKIE_OF_THE_YEAR,
                 nullptr}};
            for (int column = 1; column <= 3; ++column)
                fill_award_column(line, column, columns[column - 1], league_id, sub_league_index, year);
        },
        empty_years_and_texts);
}

bool write_history_sub_league_custom_award_winners(DATA_FILE *file, int32_t league_id, int32_t sub_league_index)
{
    WINNER_SHADING custom;
    return write_award_seasons(
        file, league_id, sub_league_index, "custom_award_winners",
        [league_id](TEMPLATES_ENGINE &start) {
            start.set_text_token("CustomPlayer", app_state.database->get_league(league_id)->custom_award_name.c_str());
        },
        [&](TEMPLATES_ENGINE &line, const LEAGUE_HISTORY &season, int32_t year) {
            // With no award to count, a repeated winner still shows his bare name.
            const AWARD_COLUMN column = {season.custom_award_winner_id[sub_league_index], WINNER_STATS::BY_POSITION,
                                         NO_AWARD_COUNTED, &custom};
            fill_award_column(line, 1, column, league_id, sub_league_index, year);
        },
        empty_years_and_texts);
}

bool write_history_sub_league_golden_glove_award_winners(DATA_FILE *file, int32_t league_id,
                                                         int32_t sub_league_index)
{
    // One state per fielding position, so a new catcher leaves the shading of the shortstops
    // alone.
    WINNER_SHADING positions[9];
    return write_award_seasons(
        file, league_id, sub_league_index, "golden_glove_award_winners", [](TEMPLATES_ENGINE &) {},
        [&](TEMPLATES_ENGINE &line, const LEAGUE_HISTORY &season, int32_t year) {
            for (int position = 1; position <= 9; ++position) {
                // Winner ids are indexed by position from 1, while labels and shading start at 0:
                // position 6 reads id 6 but label 5, "SS", and sets SS_ID, SS_NAME and SS_COLOUR.
                const PLAYER *winner = award_winner(season.best_fielder_id[sub_league_index][position]);
                if (!winner)
                    continue;
                const std::string label = DEFENSE_LABELS[position - 1];
                line.set_token((label + "_ID").c_str(), std::to_string(winner->player_id).c_str());
                line.set_text_token((label + "_NAME").c_str(),
                                    winner_name(winner->get_initial_and_last_name(true).c_str(), *winner, league_id,
                                                AWARD_DEFENSE, year)
                                        .c_str());
                line.set_token((label + "_COLOUR").c_str(), positions[position - 1].colour_for(winner->player_id));
            }
        },
        [league_id](TEMPLATES_ENGINE &end) {
            const LEAGUE &league = *app_state.database->get_league(league_id);
            // The number is the count of the league's history records: 12 of them give "12 Years".
            end.set_token("YEARS", (std::to_string(league.histories.count()) + " Years").c_str());
            for (const char *label : DEFENSE_LABELS)
                end.set_token((std::string(label) + "_TEXT").c_str(), "");
        });
}
