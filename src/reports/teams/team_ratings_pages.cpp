// team_ratings_pages.cpp - the team ratings and potential ratings pages:
// tables of the active roster by name, each rating shown on the world's
// scale of its kind.
#include "reports/teams/team_ratings_pages.h"

#include <string>

#include "app/app_state.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/people/player_comparisons.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/player_scores.h"
#include "reports/teams/team_page_frame.h"
#include "reports/teams/team_page_parts.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/grid_values.h"
#include "utilities/file_utilities.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Builds a team's current and potential ratings pages from two arrays of table descriptions. Each
// RATINGS_TABLE entry gives a page token, its templates, a player filter and a row function, and
// fill_ratings_tables runs one sorted list of active players through the entries in turn. The
// scout is settled once in write_ratings_page, and his view is loaded into the shared PLAYER
// objects before a row is made. Row functions only put tokens on the line template; the caller
// turns the line into text and appends it to the table.
constexpr int LAST_FIELDING_POSITION = 9;

// The actual scale serves current batting and pitching ratings and the rating at each position,
// the potential scale serves talent, and the other scale serves running, stamina and the single
// fielding skills.
struct RATING_SCALES {
    RATING_SCALE actual;
    RATING_SCALE potential;
    RATING_SCALE other;
};

RATING_SCALES world_scales(const WORLD &world)
{
    // The values are matched to the fields by order alone and share one type, so reordering the
    // struct would swap scales without a compile error.
    return {static_cast<RATING_SCALE>(world.player_ratings_scale),
            static_cast<RATING_SCALE>(world.potential_ratings_scale),
            static_cast<RATING_SCALE>(world.other_ratings_scale)};
}

// One table of a page: which players, its templates and its row.
struct RATINGS_TABLE {
    // The finished table, from header to footer, replaces this one token on the page.
    const char *page_token;
    const char *header_template;
    const char *line_template;
    // With both flags false every player gets a row; with both true nobody would.
    bool pitchers_only;
    bool batters_only;
    // A plain function pointer, so every row function has the same three parameters whether or not
    // it needs all the scales.
    void (*row)(TEMPLATES_ENGINE &line, const PLAYER &player, const RATING_SCALES &scales);
};

void set_rating(TEMPLATES_ENGINE &line, const char *name, RATING_SCALE scale, int32_t rating)
{
    line.set_token(name, UTILITY_FUNCTIONS::get_rating_string(scale, rating).c_str());
}

// The suffix is joined to the token name as it stands: "Contact" with " vsL" sets the token
// "Contact vsL", space included, and the line template has to use the same name.
void set_batting_set(TEMPLATES_ENGINE &line, const BATTING_RATING_SET &set, RATING_SCALE scale, const char *suffix,
                     bool all)
{
    const std::string end = suffix;
    set_rating(line, ("Contact" + end).c_str(), scale, set.contact);
    set_rating(line, ("Power" + end).c_str(), scale, set.power);
    set_rating(line, ("Eye" + end).c_str(), scale, set.eye);
    // Gap and Strikeouts carry no suffix, so a second set written with all true in the same row
    // would overwrite the first.
    if (all) {
        set_rating(line, "Gap", scale, set.gap);
        set_rating(line, "Strikeouts", scale, set.strikeouts);
    }
}

// Token names are formed as in set_batting_set, but here every set has the same three ratings, so
// no switch is needed.
void set_pitching_set(TEMPLATES_ENGINE &line, const PITCHING_RATING_SET &set, RATING_SCALE scale, const char *suffix)
{
    const std::string end = suffix;
    set_rating(line, ("Stuff" + end).c_str(), scale, set.stuff);
    set_rating(line, ("Control" + end).c_str(), scale, set.control);
    set_rating(line, ("Movement" + end).c_str(), scale, set.movement);
}

// Shared by the current and the potential batters table. Speed and stealing stay on the other
// scale in both, as they are not talent ratings.
void set_batter_identity(TEMPLATES_ENGINE &line, const PLAYER &player, const RATING_SCALES &scales)
{
    line.set_token("Age", long_to_text(player.age));
    line.set_token("Pos", player_list_position_text(player.position).c_str());
    set_rating(line, "Speed", scales.other, player.scouted_running_ratings.speed);
    set_rating(line, "Stealing", scales.other, player.scouted_running_ratings.stealing);
}

// The role comes from get_position_or_role, while the batters' rows use the plain position.
void set_pitcher_identity(TEMPLATES_ENGINE &line, const PLAYER &player, const RATING_SCALES &scales)
{
    line.set_token("Age", long_to_text(player.age));
    line.set_token("Role", player_list_position_text(player.get_position_or_role()).c_str());
    // Velocity is shown as a descriptive text, not as a number on a rating scale, and is escaped
    // here before it goes to set_token.
    line.set_token("Velocity", html_escape_text(get_velocity_text(player.pitching_ratings.misc.velocity).c_str()));
    set_rating(line, "Stamina", scales.other, player.pitching_ratings.misc.stamina);
}

// Only the overall set asks for Gap and Strikeouts; the two split sets add just their three
// suffixed ratings.
void batter_row(TEMPLATES_ENGINE &line, const PLAYER &player, const RATING_SCALES &scales)
{
    const BATTING_RATINGS &batting = player.batting_ratings;
    set_batter_identity(line, player, scales);
    set_batting_set(line, batting.overall, scales.actual, "", true);
    set_batting_set(line, batting.vsl, scales.actual, " vsL", false);
    set_batting_set(line, batting.vsr, scales.actual, " vsR", false);
}

void pitcher_row(TEMPLATES_ENGINE &line, const PLAYER &player, const RATING_SCALES &scales)
{
    const PITCHING_RATINGS &pitching = player.pitching_ratings;
    set_pitcher_identity(line, player, scales);
    set_pitching_set(line, pitching.overall, scales.actual, "");
    set_pitching_set(line, pitching.vsl, scales.actual, " vsL");
    set_pitching_set(line, pitching.vsr, scales.actual, " vsR");
}

// This table lists pitchers as well as fielders, so the position column shows the role where there
// is one.
void fielding_row(TEMPLATES_ENGINE &line, const PLAYER &player, const RATING_SCALES &scales)
{
    const FIELDING_RATING_SET &f = player.fielding_ratings;
    line.set_token("Pos", player_list_position_text(player.get_position_or_role()).c_str());
    const RATING_SCALE other = scales.other;
    set_rating(line, "C Ability", other, f.catcher_ability);
    set_rating(line, "C Arm", other, f.catcher_arm);
    set_rating(line, "INF Range", other, f.infield_range);
    set_rating(line, "INF Arm", other, f.infield_arm);
    set_rating(line, "INF Error", other, f.infield_error);
    set_rating(line, "Turn DP", other, f.turn_doubleplay);
    set_rating(line, "OF Range", other, f.outfield_range);
    set_rating(line, "OF Arm", other, f.outfield_arm);
    set_rating(line, "OF Error", other, f.outfield_error);
}

// From the true ratings, so every scout sees the same table.
void fielding_position_row(TEMPLATES_ENGINE &line, const PLAYER &player, const RATING_SCALES &scales)
{
    // The token name is the position's own text, for positions 1 to 9, so the line template must
    // name its columns exactly as player_list_position_text does.
    for (int position = 1; position <= LAST_FIELDING_POSITION; ++position)
        set_rating(line, player_list_position_text(position).c_str(), scales.actual,
                   player.get_defensive_rating(false, true, position));
}

// The talent set has no splits here, so one call without a suffix fills the row, Gap and
// Strikeouts included.
void potential_batter_row(TEMPLATES_ENGINE &line, const PLAYER &player, const RATING_SCALES &scales)
{
    set_batter_identity(line, player, scales);
    set_batting_set(line, player.batting_ratings.talent, scales.potential, "", true);
}

void potential_pitcher_row(TEMPLATES_ENGINE &line, const PLAYER &player, const RATING_SCALES &scales)
{
    set_pitcher_identity(line, player, scales);
    set_pitching_set(line, player.pitching_ratings.talent, scales.potential, "");
}

// The first two tables divide the players by position and the two fielding tables take everybody,
// so each player appears in three of the four.
const RATINGS_TABLE CURRENT_TABLES[] = {
    {"BATTERS", "team_ratings_report_batters_header.tpl", "team_ratings_report_batters_line.tpl", false, true,
     batter_row},
    {"PITCHERS", "team_ratings_report_pitchers_header.tpl", "team_ratings_report_pitchers_line.tpl", true, false,
     pitcher_row},
    {"FIELDING_RATINGS", "team_ratings_report_fielding_ratings_header.tpl",
     "team_ratings_report_fielding_ratings_line.tpl", false, false, fielding_row},
    {"FIELDING_POSITION_RATINGS", "team_ratings_report_fielding_position_ratings_header.tpl",
     "team_ratings_report_fielding_position_ratings_line.tpl", false, false, fielding_position_row},
};

// The batters table sets neither filter, so pitchers are listed there with their batting talent
// and once more in the pitchers table.
const RATINGS_TABLE POTENTIAL_TABLES[] = {
    {"BATTERS", "team_potential_ratings_report_batters_header.tpl", "team_potential_ratings_report_batters_line.tpl",
     false, false, potential_batter_row},
    {"PITCHERS", "team_potential_ratings_report_pitchers_header.tpl",
     "team_potential_ratings_report_pitchers_line.tpl", true, false, potential_pitcher_row},
};

// Taking the array by reference keeps its length N, so the loop covers all entries and a new table
// needs only a new entry and its token in the page template.
template <size_t N>
void fill_ratings_tables(TEAM_PAGE_RUN &run, int32_t scout_id, const RATINGS_TABLE (&tables)[N],
                         const char *footer_template)
{
    // Must come first, as it determines what run.team.players holds. The players are then copied
    // to a local list, so sorting leaves the team's own order alone and null entries are gone
    // before the rows dereference them.
    run.team.get_active_roster(false);
    PTRARRAY players;
    for (int32_t i = 0; i < run.team.players.count(); ++i)
        if (auto *player = run.team.players.get_as<PLAYER>(i)) {
            // The scout's view is loaded for the whole roster before the first row, so all tables
            // of the page show the same scout's ratings.
            PLAYER::load_scouted_ratings(player->player_id, scout_id);
            players.add(player);
        }
    players.sort(compare_players_by_name, 0);
    // The scales are read once here and passed to each row function, so one page cannot mix
    // different settings.
    const RATING_SCALES scales = world_scales(run.world);
    TEMPLATES_ENGINE &footer = team_page_template(footer_template);
    for (const RATINGS_TABLE &table : tables) {
        TEMPLATES_ENGINE &line = team_page_template(table.line_template);
        // The body starts as the header's text, and rows and footer are appended to it. A table
        // with no matching player still shows its header and footer.
        std::string body = team_page_template(table.header_template).get_template_text();
        // Starts afresh for each table and flips only for rows really written, so players left out
        // by the filter do not disturb the alternation.
        bool parity = true;
        for (int32_t i = 0; i < players.count(); ++i) {
            const PLAYER &player = *players.get_as<PLAYER>(i);
            const bool pitcher = player.position == POSITION_PITCHER;
            if ((table.pitchers_only && !pitcher) || (table.batters_only && pitcher))
                continue;
            // This clears the line template's tokens, so it has to run before the row function
            // sets its own.
            start_team_player_row(line, player, &parity);
            table.row(line, player, scales);
            body += line.get_template_text();
        }
        footer.clear_token_values();
        body += footer.get_template_text();
        run.page.set_token(table.page_token, body.c_str());
    }
}

// -1 for the agency; any id that names no coach is the agency too.
int32_t scout_of(const DATABASE *database, int32_t scout_id, std::string *name)
{
    // An id of 0 or less, or a missing database, skips the lookup and falls to the agency.
    const COACH *scout = database && scout_id > 0 ? database->get_coach(scout_id) : nullptr;
    *name = scout ? scout->get_full_name(false).c_str() : "KSA";
    // The id is returned in step with the name: an id that names no coach gives "KSA" and -1, so
    // the title and the loaded ratings speak of the same scout.
    return scout ? scout_id : -1;
}

template <size_t N>
bool write_ratings_page(VOND_STRING *file_name, int32_t team_id, int32_t scout_id, const char *suffix,
                        const char *page_template, const char *title, const RATINGS_TABLE (&tables)[N],
                        const char *footer_template)
{
    std::string scout_name;
    // Resolved before the page run starts, because the page title already needs the scout's name.
    const int32_t scout = scout_of(app_state.database, scout_id, &scout_name);
    TEAM_REPORT_PAGE page;
    page.file_name = team_page_file_name(team_id, suffix);
    page.wrong_team_message = "Wrong Team ID in team report!";
    page.template_name = page_template;
    // The titles passed in end with a colon and a space, so the name is appended directly.
    page.title = title + scout_name;
    page.header_title = page.title;
    // The callback captures scout and tables by reference, so it must run before this function
    // returns.
    return write_team_page(file_name, team_id, page, [&](TEAM_PAGE_RUN &run) {
        fill_ratings_tables(run, scout, tables, footer_template);
    });
}

}   // namespace

bool write_team_ratings_report(VOND_STRING *file_name, int32_t team_id, int32_t scout_id)
{
    // The suffix is also spelled out in team_links on the team home page; changing it here alone
    // would leave that link pointing at the old name.
    return write_ratings_page(file_name, team_id, scout_id, "_ratings_report.html", "team_ratings_report_page.tpl",
                              "Player Ratings Report - Scouted by: ", CURRENT_TABLES,
                              "team_ratings_report_data_footer.tpl");
}

bool write_team_potential_ratings_report(VOND_STRING *file_name, int32_t team_id, int32_t scout_id)
{
    // This suffix too has its twin in team_links, and both have to change together.
    return write_ratings_page(file_name, team_id, scout_id, "_potential_ratings_report.html",
                              "team_potential_ratings_report_page.tpl",
                              "Player Potential Ratings Report - Scouted by: ", POTENTIAL_TABLES,
                              "team_potential_ratings_report_data_footer.tpl");
}

// For callers that need only the file name; whether the page was written is dropped.
void make_team_ratings_report(VOND_STRING *file_name, int32_t team_id, int32_t scout_id)
{
    write_team_ratings_report(file_name, team_id, scout_id);
}

void make_team_potential_ratings_report(VOND_STRING *file_name, int32_t team_id, int32_t scout_id)
{
    write_team_potential_ratings_report(file_name, team_id, scout_id);
}
