// standings_report.cpp - the standings report of a league.
#include "reports/league/standings_report.h"

#include <cstdlib>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/teams/team.h"
#include "model/teams/team_records.h"
#include "model/world/database.h"
#include "platform/ptr_array.h"
#include "reports/engine/box_score_pieces.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/report_boxes.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_page_values.h"
#include "utilities/number_text.h"

namespace {

// The split kinds of the record columns.
struct SPLIT_COLUMN {
    // The token of the line template that takes the split's text; a new column needs this token in
    // the template too.
    const char *token;
    // Handed unchanged to compute_split_record to pick the games that count.
    int kind;
};
constexpr SPLIT_COLUMN SPLIT_COLUMNS[] = {{"Home", 1}, {"Away", 2}, {"XInn", 3}, {"1Run", 4}};

// The sign of the streak carries the result and its size the length: 3 gives "W3", -2 gives "L2".
// 0 gives a single space, so the cell has neither letter nor number.
std::string streak_text(int streak)
{
    if (streak == 0)
        return " ";
    return (streak > 0 ? "W" : "L") + std::to_string(std::abs(streak));
}

// The three templates are looked up once per report, when this struct is made, and shared by every
// table through references. The struct owns none of them.
struct STANDINGS_TABLE_PIECES {
    TEMPLATES_ENGINE &header = league_page_template("league_standings_report_division_header.tpl");
    TEMPLATES_ENGINE &footer = league_page_template("league_standings_report_division_footer.tpl");
    TEMPLATES_ENGINE &line = league_page_template("league_standings_report_division_line.tpl");
};

// Fills one team's row. The split records and the last ten games are worked out anew for each row,
// so a team listed in both its division and the wild-card race has them computed twice.
void set_line_tokens(TEMPLATES_ENGINE &line, const TEAM &team, const LEAGUE &league)
{
    set_team_standing_tokens(line, team);
    // The expected record comes from games played, runs scored (the batting side) and runs allowed
    // (the pitching side); swapping the last two would turn the estimate round.
    const EXPECTED_RECORD expected =
        expected_record(team.g, team.season_stats.batting.r, team.season_stats.pitching.r);
    line.set_token("Pyt.Rec", won_lost_text(expected.wins, expected.losses).c_str());
    // Actual minus expected wins: 90 wins where 86 were expected gives "4", and 82 gives "-4". A
    // surplus has no plus sign.
    line.set_token("Diff", std::to_string(team.w - expected.wins).c_str());
    for (const SPLIT_COLUMN &column : SPLIT_COLUMNS) {
        // A fresh record for each column, so that no split starts from the counts of the one
        // before.
        TEAM_SEASON_RECORD split;
        team.compute_split_record(&split, GT_REGULAR, column.kind, 0, nullptr);
        line.set_token(column.token, won_lost_text(split.w, split.l).c_str());
    }
    line.set_token("M#", magic_number_text(team.magic_number).c_str());
    line.set_token("Streak", streak_text(team.streak).c_str());
    line.set_token("Last10", last_ten_games_text(team, &league).c_str());
}

// One table: its title, then the teams in standings order.
void append_table(STANDINGS_TABLE_PIECES &pieces, const std::string &title, PTRARRAY *teams, const LEAGUE &league,
                  std::string *out)
{
    pieces.header.set_text_token("DIVISION_TITLE", title.c_str());
    pieces.header.set_text_token("DIVISION_TITLE_UPPER", report_upper_case(title.c_str()).c_str());
    append_filled_piece(&pieces.header, out);
    // Sorts the caller's own list in place, so teams may arrive in any order. The standings values
    // must already be computed, because both the sort and the rows rely on them.
    teams->sort(compare_teams_in_standings_order, 0);
    for (int32_t i = 0; i < teams->count(); ++i) {
        pieces.line.set_token("LINE", i % 2 == 0 ? "1" : "2");
        set_line_tokens(pieces.line, *teams->get_as<TEAM>(i), league);
        append_filled_piece(&pieces.line, out);
    }
    append_filled_piece(&pieces.footer, out);
}

// Both settings must agree: one wild card with playoffs disabled gives no race, and neither does a
// playoff league with none. Writing the race and restoring the division standings afterwards both
// hang on this one test.
bool plays_for_wild_cards(const LEAGUE &league)
{
    return league.num_wild_cards >= 1 && !league.disable_playoffs;
}

void append_sub_league(STANDINGS_TABLE_PIECES &pieces, LEAGUE &league, int32_t index, std::string *out)
{
    // Needed for every sub league, not just the first: the wild-card step at the end of the
    // previous call left playoff standings in the teams, and the division tables must not show
    // those.
    league.compute_standings();
    const SUB_LEAGUE &sub_league = *league.get_sub_league(index);
    const std::string name = sub_league.name.c_str();
    for (int32_t d = 0; d < sub_league.division_count(); ++d) {
        const DIVISION &division = *sub_league.get_division(d);
        PTRARRAY teams;
        list_division_teams(division, app_state.database, &teams);
        append_table(pieces, name + "  Standings, " + division.name.c_str(), &teams, league, out);
    }
    if (!plays_for_wild_cards(league))
        return;
    // Overwrites the standings values kept in the teams, so it has to stay below the division
    // loop, whose tables are finished text by now.
    league.compute_playoff_standings();
    // "all" takes the whole sub league; "race" keeps the teams whose pos is not 0 after the
    // playoff computation. A pos of 0 leaves a team out of the wild-card table.
    PTRARRAY all, race;
    league.get_sub_league_teams(&all, index);
    for (int32_t i = 0; i < all.count(); ++i)
        if (all.get_as<TEAM>(i)->pos != 0)
            race.add(all.get(i));
    append_table(pieces, name + " Wild Card", &race, league, out);
}

void fill_standings_report(LEAGUE &league, TEMPLATES_ENGINE &page)
{
    page.set_token("TITLE_UPPER", "STANDINGS REPORT");
    // Leaves its result in the shared piece buffer instead of returning it, so the buffer has to
    // be read on the next line, before another piece is built there.
    get_standings_report_table(league.league_id);
    page.set_token("STANDINGS", report_piece_buffer().c_str());
}

}   // namespace

// Shared by the standings, batting, pitching and fielding reports. It reads the values stored in
// the team and computes nothing, so the standings must be current when it is called.
void set_team_standing_tokens(TEMPLATES_ENGINE &line, const TEAM &team)
{
    line.set_token("TEAM_URL", ("team_" + std::to_string(team.team_id) + ".html").c_str());
    line.set_text_token("TEAM_NAME", team.get_name(true).c_str());
    line.set_token("W", std::to_string(team.w).c_str());
    line.set_token("L", std::to_string(team.l).c_str());
    line.set_token("PCT", rate_to_text_3(team.pct));
    line.set_text_token("GB", standings_games_behind_text(team.gb).c_str());
}

void get_standings_report_table(int32_t league_id)
{
    std::string &out = report_piece_buffer();
    // Cleared before the league is looked up, so that an unknown league or a missing database
    // leaves an empty buffer and not the text of an earlier report.
    out.clear();
    LEAGUE *league = app_state.database ? app_state.database->get_league(league_id) : nullptr;
    if (!league)
        return;
    STANDINGS_TABLE_PIECES pieces;
    for (int32_t s = 0; s < league->sub_league_count(); ++s)
        append_sub_league(pieces, *league, s, &out);
    // The wild-card race leaves its games behind and places in the teams;
    // the pages written after this one show the division standings.
    if (plays_for_wild_cards(*league))
        league->compute_standings();
}

std::string make_league_standings_report(int32_t league_id)
{
    const LEAGUE_PAGE page{league_page_file_name(league_id, "_standings.html"), "league_standings_report.tpl",
                           "Standings Report"};
    return write_league_page(league_id, page, fill_standings_report);
}
