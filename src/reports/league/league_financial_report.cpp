// league_financial_report.cpp - the league financial report, streamed: the
// page start with its six ranking boxes and the players list, one
// statement per team, the page end.
#include "reports/league/league_financial_report.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/data_file.h"
#include "platform/ptr_array.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_page_frame.h"
#include "reports/teams/team_finance_pages.h"
#include "utilities/number_text.h"

namespace {

// Builds the financial report from two callbacks given to write_streamed_league_page:
// fill_page_start puts the ranking boxes and the player list into the start template as finished
// strings, and write_team_statements writes the team statements to the open file one by one.
// ranking_box ranks the teams through TEAM::sort_value, a scratch field on the shared team objects
// that every box overwrites, so a box has to be turned into text before the next one is ranked.
// The line and statement templates are reused from row to row, so their tokens are cleared before
// each row is filled.
constexpr int32_t PLAYERS_LISTED = 25;

// One ranking: value yields the figure to sort by, as a double so that all boxes share the same
// sort field, and is_count picks plain digits with commas instead of money for the printed value.
struct RANKING_BOX {
    const char *title;
    const char *sort_code;
    double (*value)(TEAM &team);
    bool is_count;
};

// The order of the entries decides the page token, the first entry filling BOX1 and the last BOX6.
// Payroll converts the first amount to double before the staff payroll is added, so the sum is
// made in floating point.
const RANKING_BOX BOXES[] = {
    {"Payroll", "u", [](TEAM &team) { return double(team.get_payroll()) + team.get_staff_payroll(); }, false},
    {"Attendance", "n", [](TEAM &team) { return double(team.finances.attendance); }, true},
    {"Gate Revenue", "u", [](TEAM &team) { return double(team.finances.gate_revenue); }, false},
    {"Media Revenue", "u", [](TEAM &team) { return double(team.finances.media_revenue); }, false},
    {"Merchandising", "u", [](TEAM &team) { return double(team.finances.merchandising_revenue); }, false},
    {"Current Budget", "u", [](TEAM &team) { return double(team.finances.budget); }, false},
};


std::string ranking_box(const LEAGUE &league, const RANKING_BOX &box)
{
    const DATABASE &database = *app_state.database;
    std::vector<TEAM *> teams = league.get_team_list();
    // Every team needs its new sort_value before the sort starts, since the field still holds the
    // figure of the box ranked before.
    for (TEAM *team : teams)
        team->sort_value = box.value(*team);
    // Largest value first. Teams with equal values keep their get_team_list order and still get
    // different ranks, for example 3 and 4, because the rank is just the position in the list.
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM *a, const TEAM *b) { return a->sort_value > b->sort_value; });
    TEMPLATES_ENGINE &start = league_page_template("league_financial_report_box_start.tpl");
    start.set_token("TITLE", box.title);
    start.set_token("SORTCODE", box.sort_code);
    std::string text = start.get_template_text();
    TEMPLATES_ENGINE &line = league_page_template("league_financial_report_box_line.tpl");
    for (size_t i = 0; i < teams.size(); ++i) {
        const TEAM &team = *teams[i];
        line.clear_token_values();
        line.set_token("RANK", std::to_string(i + 1).c_str());
        line.set_token("TEAM_ID", long_to_text(team.team_id));
        line.set_text_token("TEAM_NAME", team.get_name_copy(true).c_str());
        // The printed figure is read back from sort_value, so it is the very one the team was
        // ranked by; the cast drops any fraction.
        const auto value = static_cast<int32_t>(team.sort_value);
        line.set_token("VALUE", box.is_count ? get_number_with_commas(value).c_str()
                                             : database.format_money(value).c_str());
        // The index counts from 0 while the rank counts from 1, so the ranks 1, 3, 5 get the class
        // "g" and the even ranks none.
        line.set_token("CLASS", i % 2 == 0 ? "g" : "");
        text += line.get_template_text();
    }
    return text + league_page_template("league_financial_report_box_end.tpl").get_template_text();
}

// The salary table is read at the current contract year, but at index 9 at most: year 2 reads
// salary[2], year 12 reads salary[9]. A player without contract years counts as 0 and so sorts to
// the end.
int32_t current_salary(const PLAYER &player)
{
    return player.contract.years > 0 ? player.contract.salary[std::min<int>(player.contract.current_year, 9)] : 0;
}

std::string best_paid_players(const LEAGUE &league)
{
    const DATABASE &database = *app_state.database;
    std::vector<const PLAYER *> players;
    for (const PLAYER *player : database.active_players)
        if (player && !player->deleted && player->league_id == league.league_id)
            players.push_back(player);
    // Equal salaries are ordered by the higher free_agent_type, then by the higher position;
    // players equal in all three keep their order in active_players.
    std::stable_sort(players.begin(), players.end(), [](const PLAYER *a, const PLAYER *b) {
        if (current_salary(*a) != current_salary(*b))
            return current_salary(*a) > current_salary(*b);
        if (a->free_agent_type != b->free_agent_type)
            return a->free_agent_type > b->free_agent_type;
        return a->position > b->position;
    });
    std::string text = league_page_template("league_financial_report_players_start.tpl").get_template_text();
    TEMPLATES_ENGINE &line = league_page_template("league_financial_report_players_line.tpl");
    // All players are sorted but only the first 25 are printed; a league with 8 players prints 8
    // lines.
    for (size_t i = 0; i < std::min<size_t>(players.size(), PLAYERS_LISTED); ++i) {
        const PLAYER &player = *players[i];
        // The team tokens are set only for a player whose team is found. Without this clearing, a
        // player without a team would be printed with the team of the line above.
        line.clear_token_values();
        line.set_token("RANK", std::to_string(i + 1).c_str());
        line.set_token("PLAYER_ID", long_to_text(player.player_id));
        line.set_text_token("PLAYER_NAME", player.get_full_name(false).c_str());
        if (const TEAM *team = player.team_id > 0 ? database.get_team(player.team_id) : nullptr) {
            line.set_token("TEAM_ID", long_to_text(team->team_id));
            line.set_text_token("TEAM_NAME", team->get_name_copy(false).c_str());
        }
        line.set_token("VALUE", database.format_money(current_salary(player)).c_str());
        line.set_token("CLASS", i % 2 == 0 ? "g" : "");
        text += line.get_template_text();
    }
    return text + league_page_template("league_financial_report_players_end.tpl").get_template_text();
}

void fill_page_start(LEAGUE &league, TEMPLATES_ENGINE &page)
{
    page.set_text_token("TITLE", (std::string("League Financial Report for ") + league.name.c_str()).c_str());
    // Each box is finished as text before the next call of ranking_box overwrites the sort values.
    for (size_t box = 0; box < std::size(BOXES); ++box)
        page.set_token(("BOX" + std::to_string(box + 1)).c_str(), ranking_box(league, BOXES[box]).c_str());
    page.set_token("PLAYERS", best_paid_players(league).c_str());
}

// Each team's statement, the teams by name byte by byte, then by id.
void write_team_statements(LEAGUE &league, DATA_FILE &file)
{
    std::vector<TEAM *> teams = league.get_team_list();
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM *a, const TEAM *b) {
        // strcmp makes the order case-sensitive, "Zebras" coming before "ants". The temporary
        // names live until the end of the whole expression, so both pointers are valid during the
        // comparison.
        const int order = std::strcmp(a->get_name(false).c_str(), b->get_name(false).c_str());
        return order != 0 ? order < 0 : a->team_id < b->team_id;
    });
    TEMPLATES_ENGINE &statement = league_page_template("league_financial_report_team.tpl");
    TEMPLATES_ENGINE &content = league_page_template("team_financial_report_content.tpl");
    std::string body;
    for (TEAM *team : teams) {
        statement.clear_token_values();
        statement.set_token("TEAM_BG_COLOR", report_colour_text(team->get_background_color()).c_str());
        statement.set_token("TEAM_FG_COLOR", report_colour_text(team->get_text_color()).c_str());
        statement.set_token("Team_ID", long_to_text(team->team_id));
        const std::string name = team->get_name_copy(true).c_str();
        statement.set_text_token("TEAM_NAME", name.c_str());
        statement.set_text_token("TEAM_NAME_UPPER", report_upper_case(name.c_str()).c_str());
        statement.set_image_token("../images/team_logos/", team->logo_file.c_str(), "TEAM_LOGO_");
        // The finance values fill the inner content template and hand its text back in body, so
        // this call has to come before CONTENT is set.
        get_team_finance_values(team, &league, &content, &body);
        statement.set_token("CONTENT", body.c_str());
        // Each statement goes to the file as soon as it is filled, so the texts of all teams are
        // never held in memory together.
        statement.write_template(&file);
    }
}

}   // namespace

std::string make_league_financial_report(int32_t league_id)
{
    LEAGUE_PAGE page{league_page_file_name(league_id, "_financial_report.html"), "league_financial_report_start.tpl",
                     "Financial Report"};
    return write_streamed_league_page(league_id, page, "league_financial_report_end.tpl", fill_page_start,
                                      write_team_statements);
}
