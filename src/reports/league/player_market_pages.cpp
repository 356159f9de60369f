// player_market_pages.cpp - the trading block, waiver wire and available
// coaches pages.
#include "reports/league/player_market_pages.h"

#include <algorithm>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/ptr_array.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_page_values.h"
#include "reports/league/player_list_lines.h"
#include "ui/toolkit/grid_settings.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Makes three league pages that list available people. Each public function names the output file,
// template and title and hands write_league_page a fill function, which gathers the people, puts
// them in order and sets the page's tokens. The trading block and the waiver wire share
// set_player_tables and differ in the list and the PLAYER_LIST_VIEW they give it; the coaches page
// fills its own line template. List order matters, because the player tables take their ranks from
// it.
constexpr uint8_t ON_TRADING_BLOCK = 2;
constexpr int COACH_JOB_FIRST = 1;   // manager
constexpr int COACH_JOB_LAST = 9;    // owner

// Both tables of the list, ranked over the whole list, the stripe running
// on from the batters into the pitchers.
void set_player_tables(TEMPLATES_ENGINE &page, const PTRARRAY &list, const char *line_prefix,
                       const PLAYER_LIST_VIEW &view)
{
    // The whole list is passed on, so nobody is cut off, and ranks count across both tables.
    std::vector<PLAYER_LIST_ENTRY> batters, pitchers;
    split_ranked(list, list.count(), &batters, &pitchers);
    const std::string prefix = line_prefix;
    // Both calls below advance this counter, so the batters' lines have to be built before the
    // pitchers'.
    int32_t stripe = 0;
    page.set_token("LINES_BATTERS", player_list_lines(league_page_template((prefix + "_batters_line.tpl").c_str()),
                                                      batters, false, view, &stripe)
                                        .c_str());
    page.set_token("LINES_PITCHERS", player_list_lines(league_page_template((prefix + "_pitchers_line.tpl").c_str()),
                                                       pitchers, true, view, &stripe)
                                         .c_str());
}

void fill_trading_block(LEAGUE &league, TEMPLATES_ENGINE &page)
{
    set_player_list_page_tokens(page, league);
    const DATABASE &database = *app_state.database;
    std::vector<PLAYER *> block;
    for (PLAYER *player : database.active_players) {
        // The league test is made on the organisation's team, not on the club the player is with,
        // so a farmhand of one of this league's organisations is listed too. Null entries and
        // players without an organisation are passed over.
        const TEAM *team = player && player->organization_id > 0 ? database.get_team(player->organization_id) : nullptr;
        if (team && team->league_id == league.league_id && player->trade_status == ON_TRADING_BLOCK)
            block.push_back(player);
    }
    // Players of one organisation keep their order from active_players because the sort is stable.
    // Organisations 3, 7, 3 become 7, 3, 3, with the two players of 3 in their former order.
    std::stable_sort(block.begin(), block.end(),
                     [](const PLAYER *a, const PLAYER *b) { return a->organization_id > b->organization_id; });
    PTRARRAY list;
    for (PLAYER *player : block) {
        // Gives the line its Level text. It does not choose the totals here: totals_league_id is
        // set below, so the sums are taken by league and not by this level.
        player->last_season_level = player->get_main_level_in_year(league.season_year);
        list.add(player);
    }
    // potential and season_totals keep their defaults of true, so the lines show talent ratings
    // together with the season's totals.
    PLAYER_LIST_VIEW view;
    view.ratings_scale = rating_scales.potential;
    view.other_scale = rating_scales.potential;
    // The Role column then shows the abbreviation of the position, not the pitcher's role.
    view.role_by_pitcher_role = false;
    view.totals_league_id = league.league_id;
    set_player_tables(page, list, "league_trading_block", view);
}

// Runs as the more_tokens hook of the waiver wire. DaysLeft is set for every player, the claim
// tokens only when a claiming team is found; player_list_lines clears the template before each
// player, so an earlier claim does not carry over.
void set_claim_tokens(TEMPLATES_ENGINE &line, const PLAYER &player)
{
    line.set_token("DaysLeft", std::to_string(player.days_on_waivers_left).c_str());
    const TEAM *claimed = player.claimed_team_id > 0 ? app_state.database->get_team(player.claimed_team_id) : nullptr;
    if (!claimed)
        return;
    line.set_token("TeamClaimed_ID", std::to_string(claimed->team_id).c_str());
    line.set_text_token("TeamClaimed_Name", claimed->get_name_copy(false).c_str());
}

void fill_waiver_wire(LEAGUE &league, TEMPLATES_ENGINE &page)
{
    set_player_list_page_tokens(page, league);
    page.set_text_token("TITLE_UPPER", report_upper_case("Waiver Wire").c_str());
    page.set_text_token("LEAGUE_NAME_UPPER", report_upper_case(league.name.c_str()).c_str());
    PTRARRAY list;   // stays empty without waivers
    league.get_waiver_wire(&list);
    // Sorted before the tables are built, since the position in this list becomes the printed
    // rank.
    list.sort(compare_persons_in_name_order, 0);
    PLAYER_LIST_VIEW view;
    view.potential = false;
    view.ratings_scale = rating_scales.actual;
    view.other_scale = rating_scales.other;
    view.role_by_pitcher_role = false;
    // With totals off the lines need no ranking level, which is why last_season_level is not set
    // here as it is for the trading block.
    view.season_totals = false;
    view.more_tokens = set_claim_tokens;
    set_player_tables(page, list, "league_waiver_wire_block", view);
}

const char *coach_job_text(int job)
{
    // Codes outside 1 to 9, such as 0 or 10, give a dash and never reach the text lookup.
    return job >= COACH_JOB_FIRST && job <= COACH_JOB_LAST ? get_coach_type_text(job, true).c_str() : "-";
}

// The league parameter is unnamed because nothing on this page depends on it.
void fill_available_coaches(LEAGUE &, TEMPLATES_ENGINE &page)
{
    PTRARRAY coaches;
    LEAGUE::get_free_agent_coaches(&coaches);
    coaches.sort(compare_persons_in_name_order, 0);
    TEMPLATES_ENGINE &line = league_page_template("league_available_coaches_line.tpl");
    std::string lines;
    // Unlike the player lines, this loop sets the same six tokens on every pass without a
    // condition, so no clearing is needed between coaches.
    for (int32_t i = 0; i < coaches.count(); ++i) {
        const COACH &coach = *coaches.get_as<COACH>(i);
        line.set_text_token("Pos", coach_job_text(coach.position));
        line.set_token("Coach_ID", std::to_string(coach.player_id).c_str());
        line.set_text_token("Coach_Name", coach.get_full_name(false).c_str());
        line.set_token("Age", short_to_text(coach.age));
        line.set_token("Experience", uchar_to_text(coach.experience));
        // A single table, so the row index itself gives the stripe: rows 0, 2, 4 get the g class.
        line.set_token("CLASS", i % 2 == 0 ? "g" : "");
        append_filled_piece(&line, &lines);
    }
    page.set_token("LINES", lines.c_str());
}

}   // namespace

std::string make_trading_block_page(int32_t league_id)
{
    const LEAGUE_PAGE page{league_page_file_name(league_id, "_trading_block.html"), "league_trading_block.tpl",
                           "Trading Block"};
    // The fill function is passed as a callback; write_league_page supplies the league and the
    // page template it works on.
    return write_league_page(league_id, page, fill_trading_block);
}

std::string make_waiver_wire_page(int32_t league_id)
{
    const LEAGUE_PAGE page{league_page_file_name(league_id, "_waiver_wire_block.html"), "league_waiver_wire_block.tpl",
                           "Waiver Wire"};
    return write_league_page(league_id, page, fill_waiver_wire);
}

std::string make_available_coaches_page(int32_t league_id)
{
    const LEAGUE_PAGE page{league_page_file_name(league_id, "_available_coaches_page.html"),
                           "league_available_coaches_page.tpl", "Available Coaches"};
    return write_league_page(league_id, page, fill_available_coaches);
}
