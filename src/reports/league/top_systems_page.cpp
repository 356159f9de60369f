// top_systems_page.cpp - the top minor league systems page.
#include "reports/league/top_systems_page.h"

#include <algorithm>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_prospects.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "reports/engine/box_score_pieces.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_page_values.h"
#include "reports/league/player_list_lines.h"
#include "reports/league/player_scores.h"
#include "reports/league/top_player_pages.h"
#include "utilities/number_text.h"

namespace {

// Ranks a league's organisations by the points of their prospects and adds the standings of its
// child leagues. systems_lines fetches one ranked prospect list; rank_systems turns places in it
// into points, and best_prospects walks the same list again for the names, so points and places
// agree. The points live in seed_key on the shared team objects, so the lines have to be built
// before anything else writes that field. Both tables finish their rows through append_team_line.
constexpr int32_t BEST_PROSPECTS_SHOWN = 5;

std::string place_text(int32_t place)
{
    return get_ordinal_text(place).c_str();
}

// The team's best prospects of the top 100, ", " between them.
std::string best_prospects(const TEAM &team, const PTRARRAY &prospects, TEMPLATES_ENGINE &item)
{
    std::string items;
    int32_t shown = 0;
    // The list is in ranking order, so the first five matches are the organisation's best. The
    // search ends at FARM_POINTS_PLACES, so a lower prospect is not named even when fewer than
    // five were found.
    for (int32_t i = 0; i < std::min(prospects.count(), FARM_POINTS_PLACES) && shown < BEST_PROSPECTS_SHOWN; ++i) {
        const PLAYER &player = *prospects.get_as<PLAYER>(i);
        if (player.organization_id != team.team_id)
            continue;
        item.clear_token_values();
        // The separator goes in front of every item but the first, and the count rises only for
        // this team's players: three prospects get an empty text, then ", " twice.
        item.set_token("Pos", shown++ == 0 ? "" : ", ");
        item.set_token("Player_ID", std::to_string(player.player_id).c_str());
        item.set_text_token("Player_Name", (std::string(player_list_position_text(player.position).c_str()) + " "
                                            + player.get_initial_and_last_name(true).c_str())
                                               .c_str());
        // This is the place in the whole league list, not within the team: a player at index 11 is
        // shown as twelfth.
        item.set_token("Text", ("(" + place_text(i + 1) + ")").c_str());
        append_filled_piece(&item, &items);
    }
    return items;
}

// The league's teams by farm points, the points left in their seed_key.
void rank_systems(LEAGUE &league, const PTRARRAY &prospects, PTRARRAY *teams)
{
    league.get_teams(teams, true);
    // seed_key keeps its value between runs, so without the reset the points would be added to old
    // ones. Teams with no listed prospect stay at 0.
    for (int32_t i = 0; i < teams->count(); ++i)
        teams->get_as<TEAM>(i)->seed_key = 0;
    // farm_points takes the index counted from 0, so the best prospect earns farm_points(0). A
    // prospect whose organisation is not found earns nobody points.
    for (int32_t i = 0; i < std::min(prospects.count(), FARM_POINTS_PLACES); ++i)
        if (TEAM *organization = app_state.database->get_team(prospects.get_as<PLAYER>(i)->organization_id))
            organization->seed_key += farm_points(i);
    // Sorting has to wait until all points have been added.
    teams->sort(compare_teams_by_farm_points, 0);
}

// A team line links the team's page only when the run writes it (its
// league's team pages ticked); the name stays.
void append_team_line(TEMPLATES_ENGINE *line, const TEAM &team, std::string *out)
{
    // The text is taken before the tokens are cleared. The clearing keeps one row's values out of
    // the next, and child_standings relies on it because it does not clear the line itself.
    std::string text = line->get_template_text();
    line->clear_token_values();
    // Only the first link of the finished row goes, so the team link must come first in the line
    // template; links further along stay.
    if (!report_team_pages_written(team.league_id))
        drop_first_link(&text);
    out->append(text);
}

std::string systems_lines(LEAGUE &league)
{
    PTRARRAY prospects;
    // Levels are taken from the season before: in season 2030 each prospect gets his level of
    // 2029.
    list_league_prospects(league, league.season_year - 1, &prospects);
    PTRARRAY teams;
    rank_systems(league, prospects, &teams);
    TEMPLATES_ENGINE &line = league_page_template("league_top_minor_league_systems_line.tpl");
    TEMPLATES_ENGINE &item = league_page_template("league_top_minor_league_systems_item.tpl");
    std::string lines;
    for (int32_t i = 0; i < teams.count(); ++i) {
        const TEAM &team = *teams.get_as<TEAM>(i);
        line.clear_token_values();
        // The place is the row number, so teams level on points still get different places.
        line.set_token("Rank", place_text(i + 1).c_str());
        line.set_token("Team_ID", std::to_string(team.team_id).c_str());
        line.set_text_token("Team_Name", team.get_name_copy(true).c_str());
        line.set_token("Points", std::to_string(team.seed_key).c_str());
        // best_prospects clears and fills its item template while this line already holds tokens,
        // so the two must be separate templates.
        line.set_token("Top5Prospects", best_prospects(team, prospects, item).c_str());
        line.set_token("CLASS", i % 2 == 0 ? "g" : "");
        append_team_line(&line, team, &lines);
    }
    return lines;
}

// One block per league that has this league as its parent, in world order:
// its teams in standings order.
std::string child_standings(const LEAGUE &league)
{
    const DATABASE &database = *app_state.database;
    std::string blocks;
    if (!database.world)
        return blocks;
    TEMPLATES_ENGINE &header = league_page_template("league_top_minor_league_systems_standings_header.tpl");
    TEMPLATES_ENGINE &line = league_page_template("league_top_minor_league_systems_standings_line.tpl");
    TEMPLATES_ENGINE &footer = league_page_template("league_top_minor_league_systems_standings_footer.tpl");
    for (int32_t l = 0; l < database.world->leagues.count(); ++l) {
        LEAGUE *child = database.world->leagues.get(l);
        // The last test keeps a league that names itself as parent from being listed as its own
        // child.
        if (!child || child->parent_league_id != league.league_id || child->league_id == league.league_id)
            continue;
        header.set_text_token("TITLE", (std::string(child->name.c_str()) + " Standings").c_str());
        append_filled_piece(&header, &blocks);
        // Run before the sort and before w, l, pct and gb are read, so that order and figures come
        // from the same standings.
        child->compute_standings();
        PTRARRAY teams;
        child->get_teams(&teams, true);
        teams.sort(compare_teams_in_standings_order, 0);
        for (int32_t i = 0; i < teams.count(); ++i) {
            const TEAM &team = *teams.get_as<TEAM>(i);
            line.set_token("Rank", std::to_string(i + 1).c_str());
            line.set_token("Team_ID", std::to_string(team.team_id).c_str());
            line.set_text_token("Team_Name", team.get_name_copy(false).c_str());
            line.set_token("W", std::to_string(team.w).c_str());
            line.set_token("L", std::to_string(team.l).c_str());
            line.set_token("PCT", rate_to_text_3(team.pct));
            line.set_text_token("GB", standings_games_behind_text(team.gb).c_str());
            // Striping restarts with each child league: the first, third and fifth rows get "g".
            line.set_token("CLASS", i % 2 == 0 ? "g" : "");
            append_team_line(&line, team, &blocks);
        }
        append_filled_piece(&footer, &blocks);
    }
    return blocks;
}

void fill_top_systems(LEAGUE &league, TEMPLATES_ENGINE &page)
{
    set_player_list_page_tokens(page, league);
    page.set_token("SYSTEMS", systems_lines(league).c_str());
    // A league without child leagues sets an empty text here.
    page.set_token("STANDINGS", child_standings(league).c_str());
    set_page_header_wide_token(&page, "Annual Top Systems", &league);
}

}   // namespace

std::string make_top_minor_league_systems_report(int32_t league_id)
{
    const LEAGUE_PAGE page{league_page_file_name(league_id, "_top_minor_league_systems.html"),
                           "league_top_minor_league_systems.tpl", "Annual Top Systems"};
    return write_league_page(league_id, page, fill_top_systems);
}
