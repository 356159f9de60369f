// team_prospect_pages.cpp - the team top prospects page and the minor
// league system page, both listing players as the league's player lists
// do.
#include "reports/teams/team_prospect_pages.h"

#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "ai/organization/affiliates.h"
#include "model/links/reports.h"
#include "model/people/player.h"
#include "model/people/player_rating_comparisons.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/ptr_array.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/player_list_lines.h"
#include "reports/league/player_scores.h"
#include "reports/league/top_player_pages.h"
#include "reports/teams/team_page_frame.h"
#include "reports/teams/team_page_parts.h"
#include "ui/toolkit/grid_settings.h"
#include "utilities/calendar_date.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Builds the top prospects page and the minor league system page of an organisation. Both public
// writers fill a TEAM_REPORT_PAGE and pass write_team_page a callback: the prospects callback only
// sets tokens on the page template, while the system callback writes template after template to
// the file itself. Player rows come from player_list_lines, whose view carries a more_tokens hook
// for the columns that belong to these pages alone. Ranking and promotion hints are separate
// functions that other code can call too. Listing works on the shared PLAYER objects, so the
// loaded ratings and recomputed values outlast the page.
constexpr const char *PROSPECTS_TITLE = "Top Prospects";
constexpr const char *SYSTEM_TITLE = "Minor League System Report";
constexpr const char *WRONG_TEAM = "Wrong Team ID in team report!";
constexpr int32_t PROSPECTS_SHOWN = 20;

// Potential ratings, every one on the potential scale.
PLAYER_LIST_VIEW potential_view()
{
    // The view is returned by value, so a caller can add its own more_tokens hook and totals
    // league without touching the other page's view.
    PLAYER_LIST_VIEW view;
    view.ratings_scale = rating_scales.potential;
    view.other_scale = rating_scales.potential;
    return view;
}

// The player's own team, not his organisation: empty for a player without.
void set_own_team_tokens(TEMPLATES_ENGINE &line, const PLAYER &player, const DATABASE &database)
{
    // An id of 0 or less is not looked up at all. Both tokens are set even when there is no team,
    // so the row does not depend on what the line template held before.
    const TEAM *team = player.team_id > 0 ? database.get_team(player.team_id) : nullptr;
    line.set_token("Team_ID", team ? long_to_text(team->team_id) : "");
    line.set_text_token("Team_Name", team ? team->get_name_copy(false).c_str() : "");
}

void set_team_block_tokens(TEMPLATES_ENGINE &block, const DATABASE &database, const TEAM &affiliate)
{
    // The same template object serves one affiliate after another, so it is emptied first.
    // Anything set before this call is lost, which is why LINES_BATTERS and LINES_PITCHERS are set
    // after it.
    block.clear_token_values();
    const std::string name = affiliate.get_name_copy(true).c_str();
    block.set_text_token("TEAM_NAME", name.c_str());
    block.set_text_token("TEAM_NAME_UPPER", report_upper_case(name.c_str()).c_str());
    block.set_token("TEAM_ID", long_to_text(affiliate.team_id));
    block.set_token("LEAGUE_ID", long_to_text(affiliate.league_id));
    block.set_token("TEAM_BG_COLOR", report_colour_text(affiliate.get_background_color()).c_str());
    block.set_token("TEAM_FG_COLOR", report_colour_text(affiliate.get_text_color()).c_str());
    set_team_title_colour_tokens(&block, affiliate);
    block.set_image_token("../images/team_logos/", affiliate.logo_file.c_str(), "TEAM_LOGO_");
    // With w 80 and l 60 the text starts "80-60, " and ends with pct to three decimals.
    const std::string record = std::to_string(affiliate.w) + "-" + std::to_string(affiliate.l) + ", " +
                               double_to_string(affiliate.pct, 3).c_str();
    block.set_token("RECORD", record.c_str());
    block.set_text_token("LEAGUE", database.get_league_name(affiliate.league_id).c_str());
    block.set_token("LEVEL", get_league_level_name(affiliate.level, false).c_str());
}

// One table of an affiliate's players, each first seen as the agency sees
// him, his values recomputed and his best position as the one his
// readiness is measured at.
std::string affiliate_lines(TEAM_PAGE_RUN &run, TEAM &affiliate, bool pitchers, const char *line_template)
{
    // The roster has to be in affiliate.players before the loop reads it. The batters table and
    // the pitchers table each make this call, so an affiliate goes through it twice.
    affiliate.get_roster();
    std::vector<PLAYER_LIST_ENTRY> entries;
    for (int32_t i = 0; i < affiliate.players.count(); ++i) {
        PLAYER *player = affiliate.players.get_as<PLAYER>(i);
        // Comparing the two booleans keeps the pitchers when pitchers is true and everybody else
        // when it is false, so a player lands in exactly one of the affiliate's two tables.
        if (!player || (player->position == POSITION_PITCHER) != pitchers)
            continue;
        // The agency's view (-1) is loaded first, so that the values and the best position are
        // worked out with those ratings already in place.
        PLAYER::load_scouted_ratings(player->player_id, -1);
        player->compute_values();
        player->roster_slot = player->get_best_position(false);
        // The number is the place in the whole roster, not in this table: if a pitcher stands at
        // index 0 and a batter at index 1, the batters table starts with number 2.
        entries.push_back({player, i + 1});
    }
    PLAYER_LIST_VIEW view = potential_view();
    // The totals are those of the affiliate's league, whereas run.league is the league of the team
    // the report is about.
    view.totals_league_id = affiliate.league_id;
    const DATABASE &database = run.database;
    const LEAGUE &league = run.league;
    // The hook captures locals and parameters by reference, which holds because the view is used
    // only by the call at the end of this function. The readiness is judged by run.league but
    // compared with the affiliate's level. The const_cast is needed because get_readiness_text
    // takes a PLAYER it may change.
    view.more_tokens = [&](TEMPLATES_ENGINE &line, const PLAYER &shown) {
        set_own_team_tokens(line, shown, database);
        VOND_STRING hint;
        get_readiness_text(&hint, const_cast<PLAYER &>(shown), league, affiliate.level, &affiliate);
        line.set_token("Suggestion", hint.c_str());
    };
    int32_t stripe = 0;
    return player_list_lines(team_page_template(line_template), entries, pitchers, view, &stripe);
}

// Each template is filled and written before it is needed again, so one start, one middle and one
// end template are enough for any number of affiliates. Without affiliates the page is just its
// start and its end.
void write_system_blocks(TEAM_PAGE_RUN &run)
{
    // The callback relies on run.file being set, so it belongs with a page whose streamed flag is
    // true.
    DATA_FILE &file = *run.file;
    run.page.set_text_token("TEAM_NAME", team_name_with_level(run.team).c_str());
    run.page.set_text_token("TEAM_NAME_UPPER", report_upper_case(team_name_with_level(run.team).c_str()).c_str());
    run.page.set_token("TEAM_ID", long_to_text(run.team.team_id));
    run.page.set_token("LEAGUE_ID", long_to_text(run.team.league_id));
    // The page start goes out here; a token set on run.page after this line would no longer reach
    // the file.
    run.page.write_template(&file);
    TEMPLATES_ENGINE &start = team_page_template("team_minor_league_system_report_team_start.tpl");
    TEMPLATES_ENGINE &middle = team_page_template("team_minor_league_system_report_team_middle.tpl");
    TEMPLATES_ENGINE &end = team_page_template("team_minor_league_system_report_team_end.tpl");
    PTRARRAY affiliates;
    get_affiliates_by_level(&run.team, &affiliates);
    for (int32_t i = 0; i < affiliates.count(); ++i) {
        TEAM &affiliate = *affiliates.get_as<TEAM>(i);
        set_team_block_tokens(start, run.database, affiliate);
        // Start and middle are separate templates with their own token values, so the affiliate's
        // name, colours and record must be set on both.
        set_team_block_tokens(middle, run.database, affiliate);
        start.set_token("LINES_BATTERS", affiliate_lines(run, affiliate, false,
                                                         "team_minor_league_system_report_batters_line.tpl")
                                             .c_str());
        start.write_template(&file);
        middle.set_token("LINES_PITCHERS", affiliate_lines(run, affiliate, true,
                                                           "team_minor_league_system_report_pitchers_line.tpl")
                                               .c_str());
        middle.write_template(&file);
        end.clear_token_values();
        end.write_template(&file);
    }
    TEMPLATES_ENGINE &page_end = team_page_template("team_minor_league_system_report_end.tpl");
    set_page_footer_tokens(&page_end);
    page_end.write_template(&file);
}

}   // namespace

bool write_team_top_prospects_page(VOND_STRING *file_name, int32_t team_id)
{
    TEAM_REPORT_PAGE page;
    page.file_name = team_page_file_name(team_id, "_top_prospects.html");
    page.wrong_team_message = WRONG_TEAM;
    page.template_name = "team_top_prospects.tpl";
    page.title = PROSPECTS_TITLE;
    page.header_title = PROSPECTS_TITLE;
    return write_team_page(file_name, team_id, page, [](TEAM_PAGE_RUN &run) {
        run.page.set_token("TEAM_ID", long_to_text(run.team.team_id));
        run.page.set_token("LEAGUE_ID", long_to_text(run.team.league_id));
        PTRARRAY ranked;
        // Passing false means an incomplete birth date gets no exemption and is judged by the age
        // computed from it.
        rank_team_prospects(run.database, run.team, run.league.season_year, false, &ranked);
        std::vector<PLAYER_LIST_ENTRY> batters, pitchers;
        // The split relies on the best-first order that rank_team_prospects leaves in the list.
        split_ranked(ranked, PROSPECTS_SHOWN, &batters, &pitchers);
        PLAYER_LIST_VIEW view = potential_view();
        const DATABASE &database = run.database;
        view.more_tokens = [&database](TEMPLATES_ENGINE &line, const PLAYER &player) {
            set_own_team_tokens(line, player, database);
        };
        int32_t stripe = 0;
        run.page.set_token("LINES_BATTERS",
                           player_list_lines(team_page_template("team_top_prospects_batters_line.tpl"), batters,
                                             false, view, &stripe)
                               .c_str());
        // The counter is shared through its address, so it is put back to 0 to make the pitchers
        // table begin with the same stripe as the batters table.
        stripe = 0;
        run.page.set_token("LINES_PITCHERS",
                           player_list_lines(team_page_template("team_top_prospects_pitchers_line.tpl"), pitchers,
                                             true, view, &stripe)
                               .c_str());
    });
}

void make_team_top_prospects_page(VOND_STRING *file_name, int32_t team_id)
{
    write_team_top_prospects_page(file_name, team_id);
}

bool write_minor_league_system_report(VOND_STRING *file_name, int32_t team_id)
{
    TEAM_REPORT_PAGE page;
    page.file_name = team_page_file_name(team_id, "_minor_league_system.html");
    // This is true only for an existing team whose league cannot be found. A wrong team id gives
    // false here and goes on to write_team_page, which has the message for it.
    if (team_without_league(team_id)) {
        // The early return bypasses write_team_page, so the caller's file name has to be set by
        // hand.
        file_name->set(page.file_name.c_str());
        return false;
    }
    page.wrong_team_message = WRONG_TEAM;
    page.template_name = "team_minor_league_system_report_start.tpl";
    page.title = SYSTEM_TITLE;
    page.sets_title_upper = true;
    page.header_title = SYSTEM_TITLE;
    page.streamed = true;
    return write_team_page(file_name, team_id, page, write_system_blocks);
}

void make_minor_league_system_report(VOND_STRING *file_name, int32_t team_id)
{
    write_minor_league_system_report(file_name, team_id);
}

VOND_STRING &get_readiness_text(VOND_STRING *text, PLAYER &player, const LEAGUE &league, int level,
                                const TEAM *team)
{
    // The text is emptied first, so every path that finds no hint returns an empty one. The
    // returned reference is the caller's own text.
    text->set("");
    bool uncertain = false;
    const int ready = league.get_readiness_level(player, &uncertain);
    const double stats = player.get_current_stats_value();
    // A smaller level number is a higher league. At level 4, a player ready for 3 needs a stats
    // value above 0 to get the hint, while one ready for 2 gets it whatever his stats, since 2 <=
    // 4 - 2. The hint names the level he is ready for.
    if (ready < level && (stats > 0 || ready <= level - 2)) {
        text->set((std::string(uncertain ? "Possibly ready for " : "Ready for ") +
                   get_league_level_name(ready, true).c_str())
                      .c_str());
        return *text;
    }
    // At level 4, a player ready only for 5 counts as overmatched with stats below -2, and one
    // ready for 6 always does. If he is ready for 4 itself, it takes stats of -7 or worse.
    const bool overmatched = (ready > level && (stats < -2 || ready >= level + 2)) || (ready == level && stats <= -7);
    // Without a team the exemption for the lowest affiliate cannot apply, so the hint is given. It
    // names the level he plays at now.
    if (overmatched && !(team && team->is_lowest_affiliate()))
        text->set((std::string(uncertain ? "Not ready for " : "Probably overmatched at ") +
                   get_league_level_name(level, true).c_str())
                      .c_str());
    return *text;
}

void rank_team_prospects(const DATABASE &database, const TEAM &team, int32_t season_year, bool unknown_birth_passes,
                         PTRARRAY *candidates)
{
    // This choice decides both who may enter and how the list is ordered: a prospect_rank of 0
    // excludes a player only when the rankings are not dynamic.
    const bool dynamic = dynamic_prospect_rankings(database);
    const int year = std::max<int>(database.world->current_date.year, 0);
    candidates->clear();
    for (PLAYER *player : database.active_players) {
        // The test is on organization_id rather than team_id, so players at the affiliates are
        // included. The null check must stay first, as the other conditions read the player.
        if (!player || player->organization_id != team.team_id || (!dynamic && player->prospect_rank == 0)
            || player->mlb_service_days >= PROSPECT_SERVICE_DAYS)
            continue;
        const CALENDAR_DATE &born = player->date_of_birth;
        const bool unknown_birth = born.day == 0 || born.month == 0 || born.year == 0;
        // Full years on 1 January: one less for a birthday after it.
        const int age = year - born.year - (born.month > 1 || (born.month == 1 && born.day > 1) ? 1 : 0);
        // In game year 2030 a player born on 1 January 2004 counts as 26 and is out, while one
        // born on 2 January 2004 counts as 25 and stays. A birth year of 0 yields an age of about
        // 2030, so such a player gets in only through unknown_birth_passes.
        if (!(unknown_birth && unknown_birth_passes) && age >= PROSPECT_AGE_LIMIT)
            continue;
        player->last_season_level = database.get_league_level(player->league_id);
        candidates->add(player);
    }
    // Only this branch reads season_year; the other orders the list by the rank already stored on
    // each player.
    if (dynamic)
        player_scores_link.compute_prospect_scores(candidates, season_year, 0);
    else
        candidates->sort(compare_players_by_prospect_value, 1);   // the pre-season rank, smallest first
}
