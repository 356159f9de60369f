// development_report_view.cpp - the Reports tab's Player Development Report:
// for every player of the team and its affiliates, his ratings as an older
// report saw them against the current report, over a chosen time frame.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/scouting_report.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/team/finances_view.h"
#include "pages/team/team_home_cells.h"
#include "pages/team/team_page.h"
#include "panels/widgets/star_panel.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_values.h"
#include "ui/toolkit/menu.h"
#include "utilities/game_random.h"

namespace {

constexpr int REPORT_ROW_HEIGHT = 20;
// The two values of the world's overall rating display that get a grade cell of their own; with
// any other value the OVR cell is left blank.
constexpr int GRADE_STARS = 0, GRADE_VALUES = 1;
// The index is the time frame number itself. The menu adds it to TP_REPORT_TIME_FRAME_FIRST and
// find_scouting_report_by_time_frame interprets it, so the order of the captions must match both.
const char *const TIME_FRAMES[] = {"Previous Report", "At least 1 year", "At least 2 years", "At least 3 years",
                                   "First Report"};

// The three compared ratings of the player's displayed block.
struct RATING_TRIPLE {
    int values[3] = {};
};

// Reads the ratings the player object holds at the moment, so the caller must first copy the
// wanted report onto him. The order of the three values matches the column headings: contact,
// power and eye, or stuff, movement and control.
RATING_TRIPLE shown_ratings(const PLAYER &player, bool pitcher, bool potential)
{
    RATING_TRIPLE triple;
    if (pitcher) {
        const PITCHING_RATING_SET &set = potential ? player.pitching_ratings.talent : player.pitching_ratings.overall;
        triple.values[0] = set.stuff;
        triple.values[1] = set.movement;
        triple.values[2] = set.control;
    } else {
        const BATTING_RATING_SET &set = potential ? player.batting_ratings.talent : player.batting_ratings.overall;
        triple.values[0] = set.contact;
        triple.values[1] = set.power;
        triple.values[2] = set.eye;
    }
    return triple;
}

// Month first with leading zeros: 7 March 2030 becomes 03/07/2030.
std::string report_date_text(const CALENDAR_DATE &date)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.month, date.day, date.year);
    return text;
}

// Returns 0 when there is no active human manager; callers treat that as having no team.
int32_t human_team_id()
{
    const HUMAN_MANAGER *human = app_state.database->active_human_manager;
    return human ? human->team_id : 0;
}

WM_MENU *report_menu_at(int x, const std::string &caption)
{
    return new (std::nothrow) WM_MENU(x, 0, -1, -1, team_style("PANEL_BUTTON_MENU"), caption.c_str(), MENU_BELOW,
                                      team_style("PANEL_MENU_POPUP"), team_style("PANEL_MENU_ITEM"),
                                      team_style("PANEL_MENU_ITEM_ALTERNATE"), team_style("PANEL_MENU_SEPARATOR"),
                                      nullptr, nullptr, nullptr);
}

// Orders by position or role, then last name, then first name. Missing names compare as empty
// strings because strcmp must not be given a null pointer. Full ties return false both ways, as
// the sort requires, and the stable sort keeps their roster order.
bool by_position_then_name(const PLAYER *a, const PLAYER *b)
{
    const int pa = a->get_position_or_role(), pb = b->get_position_or_role();
    if (pa != pb)
        return pa < pb;
    const int last = std::strcmp(a->get_last_name() ? a->get_last_name() : "", b->get_last_name() ? b->get_last_name() : "");
    if (last != 0)
        return last < 0;
    return std::strcmp(a->get_first_name() ? a->get_first_name() : "", b->get_first_name() ? b->get_first_name() : "") < 0;
}

}  // namespace

// Picks the older report to compare with. 0 takes the newest kept copy, 4 the oldest, and 1 to 3
// the newest copy at least that many times 365 days old. If there are no copies, none is old
// enough or the number is out of range, the current report is returned, which may be null.
SCOUTING_REPORT *find_scouting_report_by_time_frame(int32_t player_id, int32_t scout_id, int32_t time_frame)
{
    DATABASE &database = *app_state.database;
    SCOUTING_REPORT *current = database.find_scouting_report(scout_id, player_id);
    PLAYER *player = database.get_player(player_id);
    if (!player || !database.world)
        return current;
    const int32_t own_team = human_team_id();
    std::vector<SCOUTING_REPORT *> counting;   // oldest first
    // A copy counts if it was made for the human manager's team, whichever scout wrote it, or by
    // the given scout. Deleted copies are passed over. The team test needs an id above 0, so that
    // having no team does not match copies with team id 0.
    for (int32_t i = 0; i < player->scouting_reports.count(); ++i)
        if (SCOUTING_REPORT *copy = player->scouting_reports.get(i);
            copy && !copy->deleted && ((own_team > 0 && copy->team_id == own_team) || copy->scout_id == scout_id))
            counting.push_back(copy);
    if (counting.empty())
        return current;
    if (time_frame == 0)
        return counting.back();
    if (time_frame == 4)
        return counting.front();
    if (time_frame >= 1 && time_frame <= 3) {
        const CALENDAR_DATE &today = database.world->current_date;
        // Walks from newest to oldest and stops at the first copy old enough. With copies 200, 500
        // and 900 days old, time frame 1 needs 365 days and picks the one of 500; time frame 2
        // needs 730 and picks the one of 900.
        for (auto at = counting.rbegin(); at != counting.rend(); ++at)
            if (today.days_between((*at)->scouting_date) >= 365 * time_frame)
                return *at;
    }
    return current;
}

// Builds the two menus and the grid, then fills a hitters block and a pitchers block for the team
// and each affiliate. For every listed player the old report and the current one are copied onto
// him in turn, and the two sets of ratings are compared.
void TEAM_PAGE::create_player_development_report_view()
{
    DATABASE &database = *app_state.database;
    WM_SCREEN_OBJECT *content = frame->content();
    const WORLD *world = database.world.get();
    // Stays at -1 when the world does not use scouts, and reports are then looked up under that
    // id.
    int32_t scout = -1;
    if (world && world->use_scouts) {
        const TEAM *own = database.get_team(human_team_id());
        scout = own ? get_scouting_director_id(*own) : 0;
        // With scouts in use, the report needs the human manager's own team and a scouting
        // director who exists. Otherwise a message takes the place of the whole view, menus
        // included.
        if (!own || scout <= 0 || !database.get_coach(scout)) {
            show_front_office_message(content, "You do not have a scouting director or you don't control this team!");
            return;
        }
    }
    const bool potential = development_rating_kind == 1;
    // The clamp keeps the caption lookup inside TIME_FRAMES.
    const int frame_index = std::clamp(development_time_frame, 0, 4);
    WM_MENU *kind_menu = report_menu_at(0, std::string("Displayed Ratings: ") + (potential ? "Potential" : "Current"));
    if (!kind_menu)
        return;
    // The page's address travels with each menu command as an integer, so that the callback can
    // get back to this object.
    const auto page = reinterpret_cast<intptr_t>(this);
    kind_menu->add_command_item("Current Ratings", handle_callback, page, TP_REPORT_CURRENT_RATINGS, false);
    kind_menu->add_command_item("Potential Ratings", handle_callback, page, TP_REPORT_POTENTIAL_RATINGS, false);
    content->add_child(kind_menu, true);
    // Placed 8 to the right of the first menu, whose width depends on its caption. If it cannot be
    // created, the report is still drawn.
    if (WM_MENU *time_menu = report_menu_at(kind_menu->width + 8, std::string("Time Frame: ") + TIME_FRAMES[frame_index])) {
        for (int i = 0; i < 5; ++i)
            time_menu->add_command_item(TIME_FRAMES[i], handle_callback, page, TP_REPORT_TIME_FRAME_FIRST + i, false);
        content->add_child(time_menu, true);
    }
    auto *grid = new (std::nothrow) WM_GRID(0, 24, content->width - 1, content->height - 1, REPORT_ROW_HEIGHT, 1, nullptr,
                                            team_style("GRID_DEFAULT_ROW_HIGHLIGHT"), team_style("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    content->add_child(grid, true);
    grid->maximum_row_count = -1;

    // The page's own team comes first, then the affiliates in their stored order; ids of 0 or
    // below and teams that are not found are skipped.
    std::vector<TEAM *> teams = {team};
    for (int32_t id : team->affiliate_team_ids)
        if (TEAM *affiliate = id > 0 ? database.get_team(id) : nullptr)
            teams.push_back(affiliate);
    const RATING_SCALE scale = potential ? rating_scales.potential : rating_scales.actual;
    const int display = world ? world->overall_rating_display : GRADE_STARS;
    static const int16_t TITLE_WIDTHS[] = {-200, 2, 6, 6};
    // The columns line up under the title row: after the shared first column, Age and Pos make 1 +
    // 1 = 2, the old date, OVR and three changes make 2 + 1 + 1 + 1 + 1 = 6, and the current
    // report's five columns make 6 again.
    static const int16_t ROW_WIDTHS[] = {-200, 1, 1, 2, 1, 1, 1, 1, 2, 1, 1, 1, 1};
    int row = 0;
    // Captures row by reference, so it writes to whichever row the loops have reached.
    auto grade_cell = [&](int column, const SCOUTING_REPORT &report) {
        const int grade = potential ? report.potential_grade : report.current_grade;
        if (display == GRADE_VALUES) {
            grid->set_cell_text(column, row, (std::to_string(grade) + " / 80").c_str(), team_style("GRID_ENTRY"));
        } else if (display == GRADE_STARS) {
            // The panel is deleted here if the grid does not take it, since nothing else would
            // hold it.
            auto *stars = new (std::nothrow) STAR_PANEL(!potential, team_style("GRID_ENTRY"), false, rating_to_stars(grade));
            if (stars && !grid->set_cell(column, row, stars))
                delete stars;
        } else {
            grid->set_cell_text(column, row, "", team_style("GRID_ENTRY"));
        }
    };
    for (TEAM *shown : teams) {
        // Called for its effect on the team, as the result is ignored; the players list is read
        // right after it.
        shown->get_roster();
        std::vector<PLAYER *> hitters, pitchers;
        for (int32_t i = 0; i < shown->players.count(); ++i)
            if (PLAYER *player = shown->players.get_as<PLAYER>(i))
                (player->position == POSITION_PITCHER ? pitchers : hitters).push_back(player);
        std::stable_sort(hitters.begin(), hitters.end(), by_position_then_name);
        std::stable_sort(pitchers.begin(), pitchers.end(), by_position_then_name);
        for (int block = 0; block < 2; ++block) {
            const bool pitching = block == 1;
            // Each block switches to four wide columns for its title row and then to thirteen for
            // the headings and players, so the widths must be set before the cells of those rows.
            grid->set_column_widths(4, TITLE_WIDTHS);
            // Kept in a named string because titles stores only a pointer to its text, which has
            // to stay valid until the cells are set.
            const std::string title = std::string(shown->get_name(true).c_str()) + (pitching ? " Pitchers" : " Hitters");
            const char *const titles[] = {title.c_str(), "", "Change since selected time frame", "Current Report"};
            for (int c = 0; c < 4; ++c)
                grid->set_cell_text(c, row, titles[c], team_style("GRID_TITLE_LEFT"));
            ++row;
            grid->set_column_widths(13, ROW_WIDTHS);
            const char *const hitting_heads[] = {"CON +/-", "POW +/-", "EYE +/-", "CON", "POW", "EYE"};
            const char *const pitching_heads[] = {"STU +/-", "MOV +/-", "CON +/-", "STU", "MOV", "CON"};
            // Entries 0 to 2 head the change columns and 3 to 5 the current values.
            const char *const *heads = pitching ? pitching_heads : hitting_heads;
            const char *const left_heads[] = {"Player", "Age", "Pos", "Report Date"};
            for (int c = 0; c < 4; ++c)
                grid->set_cell_text(c, row, left_heads[c], team_style("GRID_TITLE_LEFT"));
            grid->set_cell_text(4, row, "OVR", team_style("GRID_TITLE"));
            for (int c = 0; c < 3; ++c)
                grid->set_cell_text(5 + c, row, heads[c], team_style("GRID_TITLE_SMALL_RIGHT"));
            grid->set_cell_text(8, row, "Report Date", team_style("GRID_TITLE_LEFT"));
            grid->set_cell_text(9, row, "OVR", team_style("GRID_TITLE"));
            for (int c = 0; c < 3; ++c)
                grid->set_cell_text(10 + c, row, heads[3 + c], team_style("GRID_TITLE"));
            ++row;
            for (PLAYER *player : pitching ? pitchers : hitters) {
                SCOUTING_REPORT *old_report =
                    find_scouting_report_by_time_frame(player->player_id, scout, development_time_frame);
                SCOUTING_REPORT *current = database.find_scouting_report(scout, player->player_id);
                // A player without a current report, or without an older one to compare, gets no
                // row. row is advanced only at the end of the loop, so skipping him leaves no gap.
                if (!old_report || !current)
                    continue;
                // The copy overwrites the player's own ratings, so the order matters: the old
                // report goes first and is read, then the current one. The player is thus left
                // with his current ratings; the other way round he would keep outdated ones.
                old_report->copy_ratings_to_player(player);
                const RATING_TRIPLE before = shown_ratings(*player, pitching, potential);
                current->copy_ratings_to_player(player);
                const RATING_TRIPLE now = shown_ratings(*player, pitching, potential);
                set_player_link_cell(grid, 0, row, *player, player->get_full_name().c_str());
                const WM_STYLE_SET *left = team_style("GRID_ENTRY_LEFT");
                grid->set_cell_text(1, row, std::to_string(player->age).c_str(), left);
                grid->set_cell_text(2, row, short_position_text(*player).c_str(), left);
                grid->set_cell_text(3, row, report_date_text(old_report->scouting_date).c_str(), left);
                grade_cell(4, *old_report);
                for (int c = 0; c < 3; ++c) {
                    // Both ratings are converted to the display scale before subtracting, so the
                    // change agrees with the numbers on show. Converted values of 50 before and 45
                    // now give -5, written as "- 5". No change leaves the cell unset, which is
                    // also the outcome when the current report stood in for the old one.
                    const int change = UTILITY_FUNCTIONS::get_rating_value(scale, now.values[c])
                                       - UTILITY_FUNCTIONS::get_rating_value(scale, before.values[c]);
                    if (change > 0)
                        grid->set_cell_text(5 + c, row, ("+ " + std::to_string(change)).c_str(),
                                            team_style("GRID_ENTRY_GREEN_RIGHT"));
                    else if (change < 0)
                        grid->set_cell_text(5 + c, row, ("- " + std::to_string(-change)).c_str(),
                                            team_style("GRID_ENTRY_RED_RIGHT"));
                }
                grid->set_cell_text(8, row, report_date_text(current->scouting_date).c_str(), left);
                grade_cell(9, *current);
                for (int c = 0; c < 3; ++c) {
                    // The number is needed only to choose the cell's style; the text comes from
                    // the separate string conversion of the same rating.
                    const int32_t value = UTILITY_FUNCTIONS::get_rating_value(scale, now.values[c]);
                    grid->set_cell_text(10 + c, row, UTILITY_FUNCTIONS::get_rating_string(scale, now.values[c]).c_str(),
                                        potential ? get_grid_entry_value_style_2(value) : get_grid_entry_value_style(value));
                }
                ++row;
            }
        }
    }
}
