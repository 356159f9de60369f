// sub_league_season_page.cpp - a sub league's season: its standings, series,
// team tables, award winners, All-Stars and leader boxes.
#include "reports/history/sub_league_season_page.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_history.h"
#include "model/leagues/league_structure.h"
#include "model/people/award_kinds.h"
#include "model/people/player.h"
#include "model/people/small_player_records.h"
#include "model/people/stat_splits.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/database.h"
#include "platform/ptr_array.h"
#include "reports/engine/box_score_pieces.h"
#include "reports/engine/report_boxes.h"
#include "reports/engine/templates_engine.h"
#include "reports/history/history_menus.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_page_values.h"
#include "reports/league/league_stat_figures.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

constexpr int DIVISIONS_PER_ROW = 2;
constexpr int ALL_STARS_PER_ROW = 3;
constexpr int BOXES_PER_ROW = 4;

// Hands out a template with no token values left on it. Values stay until cleared, so a piece
// filled only in part could otherwise show those of an earlier use. Loops that write many lines
// fetch their template once and clear it themselves before each line or row.
TEMPLATES_ENGINE &emptied_template(const char *name)
{
    TEMPLATES_ENGINE &piece = league_page_template(name);
    piece.clear_token_values();
    return piece;
}

void write_plain(DATA_FILE *file, const char *name)
{
    emptied_template(name).write_template(file);
}

// One sub league's season: from its record when the season has one, else
// the league as it stands.
struct SEASON {
    // Held by reference, so a const SEASON still lets its users call methods that change the
    // league.
    LEAGUE &league;
    // Null when the league has no history row for the year. Teams, structure, series and round
    // names then come from the league itself, and the award and All-Star tables are left out.
    const LEAGUE_HISTORY *record;
    int32_t sub_league;
    int32_t year;
    DATA_FILE *file;

    // A negative division asks for the whole sub league. Though const, this changes the teams:
    // compute_season_totals runs on each, and the tables later read all_time_record,
    // work_batting_stats and work_pitching_stats from the same TEAM objects. Computing another
    // year's totals in between would put the wrong season on the page.
    std::vector<TEAM *> teams_of(int32_t division) const
    {
        PTRARRAY list;
        if (record && division >= 0)
            record->get_division_teams(sub_league, &list, division);
        else if (record)
            record->get_sub_league_teams(sub_league, &list);
        else if (division >= 0)
            league.get_division_teams(sub_league, &list, division);
        else
            league.get_sub_league_teams(&list, sub_league);
        std::vector<TEAM *> teams;
        for (int32_t i = 0; i < list.count(); ++i)
            if (TEAM *team = list.get_as<TEAM>(i)) {
                team->compute_season_totals(year);
                teams.push_back(team);
            }
        return teams;
    }
    // Dereferences without a check. write_history_sub_league_stats has by then turned away an
    // index for which the league, or an existing record, has no sub league.
    const SUB_LEAGUE &structure() const
    {
        return record ? *record->get_sub_league(sub_league) : *league.get_sub_league(sub_league);
    }
};

void set_team(TEMPLATES_ENGINE &line, const TEAM &team, int32_t year)
{
    line.set_token("Year", std::to_string(year).c_str());
    line.set_token("Team_ID", std::to_string(team.team_id).c_str());
    line.set_text_token("Team_Name", team.get_name_in_year(year, true).c_str());
}

// Builds a complete standings table in block instead of writing it, because the row template takes
// two such tables as token values. Whatever block held before is dropped.
void write_division_block(const SEASON &season, int32_t division, std::string &block)
{
    const DIVISION *structure = season.structure().get_division(division);
    TEMPLATES_ENGINE &start = emptied_template("history_sl_standings_block_table_start.tpl");
    start.set_token("League_ID", std::to_string(season.league.league_id).c_str());
    start.set_token("Sub_League_ID", std::to_string(season.sub_league).c_str());
    start.set_token("Division_ID", std::to_string(division).c_str());
    // A division without a structure gets an empty name. The mixed-case token is set first because
    // to_upper changes the string in place.
    VOND_STRING name(structure ? structure->name.c_str() : "");
    start.set_text_token("DIVISION_NAME", name.c_str());
    name.to_upper();
    start.set_text_token("DIVISION_NAME_UPPER", name.c_str());
    block.clear();
    append_filled_piece(&start, &block);
    std::vector<TEAM *> teams = season.teams_of(division);
    // Fewest games behind first, which puts the leader on top. std::sort promises no order among
    // equals, so the team id settles ties and keeps the page the same from run to run.
    std::sort(teams.begin(), teams.end(), [](const TEAM *a, const TEAM *b) {
        if (a->all_time_record.gb != b->all_time_record.gb)
            return a->all_time_record.gb < b->all_time_record.gb;
        return a->team_id < b->team_id;
    });
    TEMPLATES_ENGINE &line = league_page_template("history_sl_standings_block_line.tpl");
    for (size_t i = 0; i < teams.size(); ++i) {
        const TEAM &team = *teams[i];
        line.clear_token_values();
        set_team(line, team, season.year);
        line.set_token("W", std::to_string(team.all_time_record.w).c_str());
        line.set_token("L", std::to_string(team.all_time_record.l).c_str());
        line.set_token("WPct", rate_to_text_3(team.all_time_record.pct));
        line.set_token("GB", standings_games_behind_text(team.all_time_record.gb).c_str());
        line.set_token("R", std::to_string(team.work_batting_stats.r).c_str());
        line.set_token("RA", std::to_string(team.work_pitching_stats.r).c_str());
        line.set_token("CLASS", i % 2 == 0 ? "g" : "");
        append_filled_piece(&line, &block);
    }
    append_filled_piece(&emptied_template("history_sl_standings_block_table_end.tpl"), &block);
}

// Lays the divisions out two to a row. Three divisions give a row with DIV1 and DIV2, then one
// with DIV1 alone, written after the loop; an even number leaves position at 0 and nothing to
// write there.
void write_standings(const SEASON &season)
{
    write_plain(season.file, "history_sl_standings_table_start.tpl");
    TEMPLATES_ENGINE &row = league_page_template("history_sl_standings_line.tpl");
    // The report's shared piece buffer, refilled for each division. Code called while a block is
    // being built must not use the same buffer.
    std::string &block = report_piece_buffer();
    int position = 0;
    for (int32_t division = 0; division < season.structure().division_count(); ++division) {
        // Cleared only where a row starts. Clearing for each division would lose DIV1 before the
        // row is written, and not clearing at all would repeat the previous row's DIV2 in a
        // half-filled last row.
        if (position == 0)
            row.clear_token_values();
        write_division_block(season, division, block);
        ++position;
        row.set_token(("DIV" + std::to_string(position)).c_str(), block.c_str());
        if (position == DIVISIONS_PER_ROW) {
            row.write_template(season.file);
            position = 0;
        }
    }
    if (position > 0)
        row.write_template(season.file);
    write_plain(season.file, "history_sl_standings_table_end.tpl");
}


// Treats ids of 0 or below as no team and spares them the lookup, so callers have just the null
// result to handle.
const TEAM *known_team(int32_t team_id)
{
    return team_id > 0 ? app_state.database->get_team(team_id) : nullptr;
}

// Gives an empty text for an unknown team, where season_abbr gives a single space. Both return a
// std::string of their own, so the result does not depend on how long the team's string lives.
std::string name_in_year(int32_t team_id, int32_t year)
{
    const TEAM *team = known_team(team_id);
    return team ? team->get_name_in_year(year, false).c_str() : "";
}

std::string season_abbr(int32_t team_id, int32_t year)
{
    const TEAM *team = known_team(team_id);
    return team ? team->get_abbr_in_year(year).c_str() : " ";
}

// Lists the series of the whole league: season.sub_league plays no part here. Fixtures keep their
// stored order, and null ones are passed over.
void write_post_season(const SEASON &season)
{
    write_plain(season.file, "history_sl_post_season_results_table_start.tpl");
    const OWNED_PTRARRAY<PLAYOFF_FIXTURE> &series = season.record ? season.record->fixtures : season.league.playoff_fixtures;
    const VOND_STRING *round_names = season.record ? season.record->round_names : season.league.round_names;
    TEMPLATES_ENGINE &line = league_page_template("history_sl_post_season_results_line.tpl");
    bool shaded = true;
    int last_round = -1;
    for (int32_t i = 0; i < series.count(); ++i) {
        const PLAYOFF_FIXTURE *fixture = series.get(i);
        if (!fixture)
            continue;
        // Shading goes by round, not by line. The flag starts on and last_round at -1, so the
        // first series of round 0 turns it off: round 0 is plain, round 1 shaded, round 2 plain.
        // This relies on the series of a round standing together in the list.
        if (fixture->round != last_round)
            shaded = !shaded;
        last_round = fixture->round;
        // Teams and results are swapped together, so the winner and his games come first. With
        // results of 2 and 4 and the second team as winner, the text reads second over first, 4-2.
        const bool first_won = fixture->winner == fixture->team_id0;
        const int32_t winner = first_won ? fixture->team_id0 : fixture->team_id1;
        const int32_t loser = first_won ? fixture->team_id1 : fixture->team_id0;
        const int won = first_won ? fixture->result0 : fixture->result1;
        const int lost = first_won ? fixture->result1 : fixture->result0;
        line.clear_token_values();
        // A round at or beyond LEAGUE_PLAYOFF_ROUNDS has no entry in round_names, so its heading
        // stays empty.
        line.set_text_token("Text1", fixture->round < LEAGUE_PLAYOFF_ROUNDS ? round_names[fixture->round].c_str() : "");
        const std::string text = name_in_year(winner, season.year) + " over " + name_in_year(loser, season.year) +
                                 ", " + std::to_string(won) + "-" + std::to_string(lost);
        line.set_text_token("Text2", text.c_str());
        line.set_token("CLASS", shaded ? "g" : "");
        line.write_template(season.file);
    }
    write_plain(season.file, "history_sl_post_season_results_table_end.tpl");
}

// One of the two team tables: the teams ordered by its runs, their lines
// and the totals with the averages per team.
template <typename STATS>
struct SEASON_TEAM_TABLE {
    // Also forms the template names, as in history_sl_batting_stats_line.tpl, so a change here
    // needs templates to match.
    const char *kind;   // "batting" or "pitching"
    // A pointer to a TEAM member, which lets one routine read either set of figures. STATS has to
    // be the type of that member.
    STATS TEAM::*line;
    // True puts the highest runs first, for runs scored; false puts the lowest first, for runs
    // allowed.
    bool most_runs_first;
    // Called with an empty prefix for a team's line and with "Total" for the foot of the table.
    void (*set_figures)(TEMPLATES_ENGINE &piece, const STATS &line, const std::string &prefix);
    void (*set_averages)(TEMPLATES_ENGINE &piece, const STATS &totals, size_t teams);
};

const SEASON_TEAM_TABLE<BATTING_STATS> SEASON_BATTING_TABLE = {"batting", &TEAM::work_batting_stats, true, set_batting_figures,
                                                 set_batting_averages};
const SEASON_TEAM_TABLE<PITCHING_STATS> SEASON_PITCHING_TABLE = {"pitching", &TEAM::work_pitching_stats, false,
                                                   set_pitching_figures, set_pitching_averages};

// Gives back the number of lines written.
template <typename STATS>
size_t write_team_table(const SEASON &season, const SEASON_TEAM_TABLE<STATS> &table, std::vector<TEAM *> &teams)
{
    const std::string kind = table.kind;
    write_plain(season.file, ("history_sl_" + kind + "_stats_table_start.tpl").c_str());
    // Reorders the caller's list. The sort is stable and the pitching table gets the list as the
    // batting table left it, so teams with equal runs allowed stay in batting order: of two that
    // allowed 700, the one that scored 750 comes ahead of the one that scored 720.
    std::stable_sort(teams.begin(), teams.end(), [&table](const TEAM *a, const TEAM *b) {
        const int32_t runs_a = (a->*table.line).r;
        const int32_t runs_b = (b->*table.line).r;
        return table.most_runs_first ? runs_a > runs_b : runs_a < runs_b;
    });
    // Summed from the same lines that are written, so the totals and averages in the foot cover
    // exactly the teams shown.
    STATS totals;
    TEMPLATES_ENGINE &line = league_page_template(("history_sl_" + kind + "_stats_line.tpl").c_str());
    for (size_t i = 0; i < teams.size(); ++i) {
        const STATS &stats = teams[i]->*table.line;
        line.clear_token_values();
        set_team(line, *teams[i], season.year);
        table.set_figures(line, stats, "");
        line.set_token("CLASS", i % 2 == 0 ? "g" : "");
        line.write_template(season.file);
        totals.add_stats(stats);
    }
    TEMPLATES_ENGINE &foot = emptied_template(("history_sl_" + kind + "_stats_table_end.tpl").c_str());
    table.set_figures(foot, totals, "Total");
    table.set_averages(foot, totals, teams.size());
    foot.write_template(season.file);
    return teams.size();
}

// Prefers the finances kept in the team's history row of that year and falls back on the team's
// present ones when there is no such row. The result refers into the team, so it must not outlive
// the team or its history list.
const TEAM_FINANCES &season_finances(const TEAM &team, int32_t year)
{
    for (int32_t i = 0; i < team.history.count(); ++i)
        if (const TEAM_HISTORY *row = team.history.get(i); row && row->year == year)
            return row->finances;
    return team.finances;
}

std::string money_text(int32_t amount)
{
    return app_state.database->format_money(amount).c_str();
}

// Lines of the other figures, ordered by winning percentage, highest first,
// equal ones by team id; the shading goes on from the pitching table.
void write_other_figures(const SEASON &season, std::vector<TEAM *> teams, bool &shaded)
{
    write_plain(season.file, "history_sl_misc_stats_table_start.tpl");
    // The list came by value, so this order does not reach the caller's.
    std::sort(teams.begin(), teams.end(), [](const TEAM *a, const TEAM *b) {
        if (a->all_time_record.pct != b->all_time_record.pct)
            return a->all_time_record.pct > b->all_time_record.pct;
        return a->team_id < b->team_id;
    });
    TEMPLATES_ENGINE &line = league_page_template("history_sl_misc_stats_line.tpl");
    for (const TEAM *team : teams) {
        const TEAM_SEASON_RECORD record = team->all_time_record;
        const int32_t runs = team->work_batting_stats.r;
        const int32_t runs_allowed = team->work_pitching_stats.r;
        // Diff below is real wins less expected ones: 90 wins against 85 expected show 5, and 80
        // show -5.
        const EXPECTED_RECORD expected = expected_record(record.g, runs, runs_allowed);
        // Without a sorted cache on the team this walks the whole player table, once for each team
        // listed.
        const TEAM_AWARD_WINNERS awards = count_team_award_winners(season.year, team->team_id);
        const TEAM_FINANCES &money = season_finances(*team, season.year);
        line.clear_token_values();
        set_team(line, *team, season.year);
        line.set_token("ExpW", std::to_string(expected.wins).c_str());
        line.set_token("ExpL", std::to_string(expected.losses).c_str());
        line.set_token("Diff", std::to_string(record.w - expected.wins).c_str());
        line.set_token("AS", std::to_string(awards.all_stars_in_season).c_str());
        line.set_token("aAS", std::to_string(awards.all_stars).c_str());
        line.set_token("BAW", std::to_string(awards.hitter_awards).c_str());
        line.set_token("PAW", std::to_string(awards.pitcher_awards).c_str());
        line.set_token("RAW", std::to_string(awards.rookie_awards).c_str());
        line.set_token("FAW", std::to_string(awards.defense_awards).c_str());
        line.set_token("Attendance", get_number_with_commas(money.attendance).c_str());
        line.set_token("Payroll", money_text(money.player_expenses).c_str());
        // Only the first term is widened, but the sum runs from left to right, so each later step
        // is done in 64 bits too. Five revenues of 500 million make 2.5 billion, more than a
        // 32-bit integer holds.
        const int64_t balance = int64_t{money.gate_revenue} + money.media_revenue + money.merchandising_revenue +
                                money.revenue_sharing + money.playoff_revenue - money.player_expenses -
                                money.staff_expenses - money.stadium_expenses;
        // money_text takes 32 bits, so the balance is held to that range before the cast. A
        // balance of 2.5 billion is shown as 2147483647 instead of turning negative.
        line.set_token("Balance", money_text(static_cast<int32_t>(std::clamp<int64_t>(
                                      balance, std::numeric_limits<int32_t>::min(),
                                      std::numeric_limits<int32_t>::max())))
                                      .c_str());
        line.set_token("CLASS", shaded ? "g" : "");
        // The flag is the caller's, so the award table carries on from where the last team leaves
        // it.
        shaded = !shaded;
        line.write_template(season.file);
    }
    write_plain(season.file, "history_sl_misc_stats_table_end.tpl");
}

// ---- The award winners, All-Stars and leader boxes.

std::string batting_text(const BATTING_STATS &line)
{
    // The first rate is made a std::string so that the plus signs after it join text.
    return std::string(rate_to_text_3(line.avg)) + "/" + rate_to_text_3(line.obp) + "/" + rate_to_text_3(line.slg) +
           ", " + std::to_string(line.hr) + " HR, " + std::to_string(line.rbi) + " RBI, " +
           rate_to_text_1(line.vorp) + " VORP";
}

std::string pitching_text(const PITCHING_STATS &line)
{
    std::string text = std::to_string(line.w) + "-" + std::to_string(line.l) + ", ";
    // Saves are shown only if there are some: a 12-5 starter without any goes straight from his
    // record to the ERA, while 30 saves add "30 SV, " between the two.
    if (line.s > 0)
        text += std::to_string(line.s) + " SV, ";
    return text + decimals_text(2, line.era) + " ERA, " + innings_text(line.ip, line.ipf) + " IP, " +
           std::to_string(line.k) + " K, " + rate_to_text_1(line.vorp) + " VORP";
}

std::string fielding_text(const FIELDING_STATS &line, int position)
{
    std::string text = std::string(rate_to_text_3(line.pct)) + " PCT., " + std::to_string(line.po) + " PO, " +
                       std::to_string(line.a) + " A, ";
    // Position 2, the catcher, ends with the share of runners caught, a fraction shown in percent
    // (0.35 as 35.0); the others end with their range.
    if (position == 2)
        return text + decimals_text(1, line.rtop * 100.0) + " CS %";
    return text + decimals_text(2, line.range) + " RANGE";
}

// One line, complete before it is written. The team id and the text are copies made right after
// the totals were summed, so summing the same player again, as for a best hitter who is also best
// rookie, does not alter it.
struct AWARD_LINE {
    // Must not be null, as write_award_line reads the id through it unchecked.
    const PLAYER *player;   // names a player
    std::string title;
    // Kept apart from the player because a fielding line puts the position ahead of his name.
    std::string name;
    int32_t team_id;
    std::string text;
};

// Writes one line and flips the caller's flag, so a winner who is skipped leaves no break in the
// shading.
void write_award_line(const SEASON &season, const AWARD_LINE &award, bool &shaded)
{
    TEMPLATES_ENGINE &line = emptied_template("history_sl_award_winners_line.tpl");
    line.set_token("Year", std::to_string(season.year).c_str());
    line.set_token("Team_ID", known_team(award.team_id) ? std::to_string(award.team_id).c_str() : " ");
    line.set_text_token("Team_Name", season_abbr(award.team_id, season.year).c_str());
    line.set_token("Player_ID", std::to_string(award.player->player_id).c_str());
    line.set_text_token("Player_Name", award.name.c_str());
    line.set_text_token("Title", award.title.c_str());
    line.set_token("Text", award.text.c_str());
    line.set_token("CLASS", shaded ? "g" : "");
    shaded = !shaded;
    line.write_template(season.file);
}

// Needs a record and an index its award lists can hold; the caller checks both. Hitter, pitcher
// and rookie come first, then the fielders by position. An id without a player gives no line.
void write_award_winners(const SEASON &season, bool &shaded)
{
    const LEAGUE_HISTORY &record = *season.record;
    const int32_t s = season.sub_league;
    const int32_t league_id = season.league.league_id;
    const DATABASE &database = *app_state.database;
    write_plain(season.file, "history_sl_award_winners_table_start.tpl");
    // Sums the season in this sub league before reading team and figures, since batting_totals may
    // still hold another season or scope. The pitching helper works the same way.
    const auto batting = [&](PLAYER &player, const std::string &title) {
        player.calc_batting_stats_for_year(season.year, league_id, 0, s, 0);
        return AWARD_LINE{&player, title, player.get_full_name().c_str(), player.batting_totals.team_id,
                          batting_text(player.batting_totals)};
    };
    const auto pitching = [&](PLAYER &player, const std::string &title) {
        player.calc_pitching_stats_for_year(season.year, league_id, 0, s, 0);
        return AWARD_LINE{&player, title, player.get_full_name().c_str(), player.pitching_totals.team_id,
                          pitching_text(player.pitching_totals)};
    };
    if (PLAYER *player = database.get_player(record.best_hitter_id[s]))
        write_award_line(season, batting(*player, season.league.hitter_award_name.c_str()), shaded);
    if (PLAYER *player = database.get_player(record.best_pitcher_id[s]))
        write_award_line(season, pitching(*player, season.league.pitcher_award_name.c_str()), shaded);
    // A rookie is described by pitching or by batting figures according to the position his player
    // record holds, not by what he did that season.
    if (PLAYER *player = database.get_player(record.best_rookie_id[s])) {
        const std::string title = season.league.rookie_award_name.c_str();
        write_award_line(season,
                         player->position == POSITION_PITCHER ? pitching(*player, title) : batting(*player, title),
                         shaded);
    }
    // Positions index the record's fielder list directly, from 1 to 9; index 0 is not read.
    for (int position = 1; position <= 9; ++position) {
        PLAYER *player = database.get_player(record.best_fielder_id[s][position]);
        if (!player)
            continue;
        player->calc_fielding_stats_for_year(season.year, league_id, 0, static_cast<int16_t>(position), s);
        const std::string name =
            std::string(get_position_name(position, true, false).c_str()) + " " + player->get_full_name().c_str();
        // The award's name goes on the line of position 1 alone; the lines of the other positions
        // carry a space as title.
        write_award_line(season,
                         AWARD_LINE{player, position == 1 ? season.league.defense_award_name.c_str() : " ", name,
                                    player->fielding_totals.team_id, fielding_text(player->fielding_totals, position)},
                         shaded);
    }
    write_plain(season.file, "history_sl_award_winners_table_end.tpl");
}

// Needs a record, like the award table, but keeps a shading of its own that goes by row. Players
// stand three to a row, so four make a full row and one with a single name.
void write_all_stars(const SEASON &season)
{
    write_plain(season.file, "history_sl_allstars_table_start.tpl");
    TEMPLATES_ENGINE &row = league_page_template("history_sl_allstars_line.tpl");
    bool shaded = true;
    int position = 0;
    // Used for full rows and for the short last one. Setting position back to 0 starts the next
    // row and keeps the check after the loop from writing a finished row again.
    const auto append_row = [&] {
        row.set_token("CLASS", shaded ? "g" : "");
        shaded = !shaded;
        row.write_template(season.file);
        position = 0;
    };
    for (int32_t id : season.record->all_star[season.sub_league]) {
        const PLAYER *player = app_state.database->get_player(id);
        // Skipped before position moves on, so an id without a player leaves no gap in the row.
        if (!player)
            continue;
        if (position == 0)
            row.clear_token_values();
        ++position;
        const std::string n = std::to_string(position);
        row.set_token(("Player_ID" + n).c_str(), std::to_string(id).c_str());
        row.set_text_token(("Player_Name" + n).c_str(), player->get_full_name().c_str());
        if (position == ALL_STARS_PER_ROW)
            append_row();
    }
    if (position > 0)
        append_row();
    write_plain(season.file, "history_sl_allstars_table_end.tpl");
}

// Sums nothing itself: it reads the team id from the totals as they stand on the player.
// fill_leader_box receives it as the way to get the abbreviation for a player's team.
std::string summed_line_abbr(const PLAYER &player, bool pitching, int32_t year)
{
    return season_abbr(pitching ? player.pitching_totals.team_id : player.batting_totals.team_id, year);
}

// Gives each category a box, four to a row: ten categories make rows of 4, 4 and 2. The batting
// and pitching leaderboards differ only in title and categories.
void write_leaders(const SEASON &season, const char *title, std::span<const STATS_LEADER_CATEGORY> categories)
{
    TEMPLATES_ENGINE &start = emptied_template("history_sl_leaders_table_start.tpl");
    start.set_text_token("Title", title);
    start.write_template(season.file);
    TEMPLATES_ENGINE &row = league_page_template("history_sl_leaders_line.tpl");
    // Year 0 asks for the running season's lists.
    const int32_t list_year = season.year == season.league.season_year ? 0 : season.year;
    // The same shared buffer the standings use. It is emptied before each box, or a box would
    // carry the text of those before it.
    std::string &box_text = report_piece_buffer();
    int position = 0;
    for (const STATS_LEADER_CATEGORY &category : categories) {
        if (position == 0)
            row.clear_token_values();
        PTRARRAY list;
        season.league.build_leader_list(&list, category.code, season.sub_league, 0, 0, list_year, false, SPLIT_OVERALL);
        TEMPLATES_ENGINE &box = emptied_template("history_sl_leaders_box.tpl");
        // Takes the real year and not list_year, because team abbreviations depend on the year and
        // 0 has a meaning only for the list request.
        fill_leader_box(box, list, category, summed_line_abbr, season.year);
        box_text.clear();
        append_filled_piece(&box, &box_text);
        ++position;
        row.set_token(("Box" + std::to_string(position)).c_str(), box_text.c_str());
        if (position == BOXES_PER_ROW) {
            row.write_template(season.file);
            position = 0;
        }
    }
    if (position > 0)
        row.write_template(season.file);
    write_plain(season.file, "history_sl_leaders_table_end.tpl");
}

}   // namespace

// Counts awards won in the team's league up to the year by players who were with the team that
// season; which team they won them with is not asked. For 2029, a player with All-Star picks in
// 2028, 2029 and 2030 adds 1 to all_stars_in_season and 2 to all_stars.
TEAM_AWARD_WINNERS count_team_award_winners(int32_t year, int32_t team_id)
{
    TEAM_AWARD_WINNERS counts;
    const DATABASE *database = app_state.database;
    if (!database)
        return counts;
    const TEAM *team = database->get_team(team_id);
    const int32_t league_id = team ? team->league_id : 0;
    const auto count = [&](const PLAYER &player) {
        for (int32_t i = 0; i < player.awards.count(); ++i) {
            const PLAYER_AWARD *award = player.awards.get(i);
            if (!award || award->league_id != league_id || award->year > year)
                continue;
            switch (award->award_id) {
            case AWARD_ALL_STAR:
                counts.all_stars_in_season += award->year == year ? 1 : 0;
                ++counts.all_stars;
                break;
            case AWARD_HITTER_OF_THE_YEAR: ++counts.hitter_awards; break;
            case AWARD_PITCHER_OF_THE_YEAR: ++counts.pitcher_awards; break;
            case AWARD_ROOKIE_OF_THE_YEAR: ++counts.rookie_awards; break;
            case AWARD_DEFENSE: ++counts.defense_awards; break;
            default: break;
            }
        }
    };
    // During a report run the team's cache names its players of the season.
    if (team && team->player_involvement_cache && team->player_involvement_cache->is_sorted) {
        // A player may have several entries for the year. Only repeats that follow one another are
        // caught, which is why the cache has to be sorted; otherwise his awards would count more
        // than once.
        int32_t last_id = -1;
        for (const PLAYER_INVOLVEMENT_ENTRY &entry : team->player_involvement_cache->entries) {
            if (entry.year != year || entry.player_id == last_id)
                continue;
            last_id = entry.player_id;
            if (const PLAYER *player = database->get_player(entry.player_id))
                count(*player);
        }
        // Ends here because the scan below would count the same players a second time.
        return counts;
    }
    // Without a sorted cache each player in the table is asked whether he played for the team that
    // year, which gives the same kind of count at a higher cost.
    for (int32_t slot = 0; slot < database->players_by_id.count(); ++slot)
        if (const PLAYER *player = database->players_by_id.get(slot);
            player && player->played_for_team_in_year(year, team_id))
            count(*player);
    return counts;
}

// Every refusal comes ahead of the first write, so false means that nothing went to the file.
// After that the tables follow in a fixed order, since the team list and the shading are handed on
// from one to the next.
bool write_history_sub_league_stats(DATA_FILE *file, int32_t league_id, int32_t sub_league_index, int32_t year)
{
    if (!file)
        return false;
    report_piece_buffer().clear();
    LEAGUE *league = app_state.database ? app_state.database->get_league(league_id) : nullptr;
    if (!league || sub_league_index < 0 || sub_league_index >= league->sub_league_count() ||
        !league->get_sub_league(sub_league_index))
        return false;
    const LEAGUE_HISTORY *record = league->find_league_history(year);
    // The record may hold other sub leagues than the league has today. The index has to exist in
    // both, as SEASON::structure dereferences the record's entry unchecked.
    if (record && !record->get_sub_league(sub_league_index))
        return false;
    const SEASON season{*league, record, sub_league_index, year, file};
    add_sl_page_sub_menu(file, league, sub_league_index, year, SL_PAGE_STATS);
    write_standings(season);
    write_post_season(season);
    // One list for both team tables. Batting must come first, because its order decides ties in
    // the pitching table.
    std::vector<TEAM *> teams = season.teams_of(-1);
    write_team_table(season, SEASON_BATTING_TABLE, teams);
    // The number of lines tells how the table ended. With 15 teams the last line, index 14, is
    // shaded, so the next table starts plain; with 16 the last is plain and the next starts
    // shaded.
    const size_t pitching_lines = write_team_table(season, SEASON_PITCHING_TABLE, teams);
    // The flag starts on and flips after each line.
    bool shaded = pitching_lines % 2 == 0;
    write_other_figures(season, teams, shaded);
    // The record's award and All-Star lists hold two sub leagues.
    if (record && sub_league_index < LEAGUE_HISTORY_SUB_LEAGUES) {
        write_award_winners(season, shaded);
        write_all_stars(season);
    }
    // Written with or without a record, for the leader lists are asked of the league itself.
    write_leaders(season, "League Batting Leaderboards", batting_leader_categories());
    write_leaders(season, "League Pitching Leaderboards", pitching_leader_categories());
    return true;
}
