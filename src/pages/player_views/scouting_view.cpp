// scouting_view.cpp - the scouting reports table and the written report.
#include "pages/player_views/scouting_view.h"

#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/links/ai.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/scouting_report.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/player_views/history_view.h"
#include "panels/widgets/grid_builders.h"
#include "panels/widgets/star_panel.h"
#include "platform/vond_string.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_values.h"
#include "ui/toolkit/script.h"
#include "utilities/date_text.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"

namespace {

// Draws a player's scouting reports in two halves: a table of reports above and one report written
// out below. create_scouting_reports picks the reports by whether the world uses scouts and by the
// user's organisation. For each it first copies the report's ratings into the player and then has
// SCOUTING_REPORT_TABLE write the row, because the table reads the ratings from the player and
// takes only league, velocity and grades from the report. Without the copy just before it, a row
// would show another report's ratings.
constexpr int PLAYER_SCOUTING_ROW_HEIGHT = 20;
constexpr int SCOUTING_GRADE_STARS = 0, SCOUTING_GRADE_VALUES = 1;

const WM_STYLE_SET *scouting_style(const char *name)
{
    return get_style_set(nullptr, name);
}

std::string scouting_date_text(const SCOUTING_REPORT &report)
{
    return format_date(report.scouting_date, DATE_STYLE_MONTH_DAY_YEAR, nullptr);
}

// Writes into a grid it doesn't own, which must not be null. heading() has to come first: it sets
// the column layout for the rows and remembers whether they are a pitcher's. row is the next row
// to write and starts at 1, below the heading.
class SCOUTING_REPORT_TABLE {
public:
    SCOUTING_REPORT_TABLE(WM_GRID *grid, PLAYER &player, const WORLD *world) : grid(grid), player(player), world(world) {}

    void heading(bool pitcher, bool capitals)
    {
        std::string first = pitcher ? "Pitching Reports" : "Batting Reports";
        if (capitals) {
            VOND_STRING upper(first.c_str());
            upper.to_upper();
            first = upper.c_str();
        }
        // The heading and row layouts have matching shares, so a heading sits over its pair of
        // cells: a pitcher's heading has 6 columns of 2 shares, 12 in all, and his rows have 6 of
        // 1 and 3 of 2, also 12. A batter's come to 10 and 10. Change one and the other must
        // follow.
        static const int16_t PITCHER_HEADINGS[] = {-140, -70, 2, 2, 2, 2, 2, 2};
        static const int16_t BATTER_HEADINGS[] = {-180, -70, 2, 2, 2, 2, 2};
        pitcher ? grid->set_column_widths(8, PITCHER_HEADINGS) : grid->set_column_widths(7, BATTER_HEADINGS);
        grid->set_cell_text(0, 0, first.c_str(), scouting_style("GRID_TITLE_LEFT"));
        // Column 0 already holds the title, so these go in from column 1: seven of them for a
        // pitcher, six for a batter.
        std::vector<const char *> rest = {"League"};
        if (pitcher)
            rest.insert(rest.end(), {"STU (Pot)", "MOV (Pot)", "CON (Pot)", "Velocity"});
        else
            rest.insert(rest.end(), {"CON (Pot)", "POW (Pot)", "EYE (Pot)"});
        rest.insert(rest.end(), {"Current", "Potential"});
        for (size_t i = 0; i < rest.size(); ++i)
            grid->set_cell_text(static_cast<int>(i) + 1, 0, rest[i], scouting_style("GRID_TITLE"));
        static const int16_t PITCHER_ROWS[] = {-140, -70, 1, 1, 1, 1, 1, 1, 2, 2, 2};
        static const int16_t BATTER_ROWS[] = {-180, -70, 1, 1, 1, 1, 1, 1, 2, 2};
        pitcher ? grid->set_column_widths(11, PITCHER_ROWS) : grid->set_column_widths(10, BATTER_ROWS);
        this->pitcher = pitcher;
    }
    // The scout cell as a label.
    void scout_label(const std::string &text) { grid->set_cell_text(0, row, text.c_str(), scouting_style("GRID_ENTRY_LEFT")); }
    // The scout cell as a link to the coach's page.
    void scout_button(const std::string &text, int32_t coach_id)
    {
        grid->set_cell_button(0, row, text.c_str(), scouting_style("GRID_ENTRY_BUTTON"),
                              APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_COACH_PAGE, coach_id, 2);
    }
    void plain(int column, const std::string &text, const char *style_name = "GRID_ENTRY")
    {
        grid->set_cell_text(column, row, text.c_str(), scouting_style(style_name));
    }
    void past_reports_row()
    {
        plain(0, "Past Reports:", "PANEL_PROFILE_LABEL");
        ++row;
    }
    // The rest of a report's row from the player's displayed ratings, which
    // now hold the report's view.
    void report_cells(const SCOUTING_REPORT &report, bool grades_hidden)
    {
        const DATABASE *database = app_state.database;
        plain(1, database ? database->get_league_abbr(report.grade_league_id).c_str() : "");
        // Columns 2 to 7 hold three ratings of two cells each. A pitcher's velocity follows in 8
        // and his grades in 9 and 10; a batter has no velocity and his grades are in 8 and 9.
        int column = 2;
        // Each call fills two cells and moves column on by two: the current rating on the actual
        // scale, then the potential in brackets on its own scale. The text comes from
        // get_rating_string, the cell's style from the number get_rating_value gives.
        auto rating = [&](int32_t current, int32_t potential) {
            const int32_t shown = UTILITY_FUNCTIONS::get_rating_value(rating_scales.actual, current);
            grid->set_cell_text(column++, row, UTILITY_FUNCTIONS::get_rating_string(rating_scales.actual, current).c_str(),
                                get_grid_entry_value_style(shown));
            const int32_t possible = UTILITY_FUNCTIONS::get_rating_value(rating_scales.potential, potential);
            const std::string text =
                "(" + UTILITY_FUNCTIONS::get_rating_string(rating_scales.potential, potential) + ")";
            grid->set_cell_text(column++, row, text.c_str(), get_grid_entry_value_style_2(possible));
        };
        if (pitcher) {
            const PITCHING_RATINGS &r = player.pitching_ratings;
            rating(r.overall.stuff, r.talent.stuff);
            rating(r.overall.movement, r.talent.movement);
            rating(r.overall.control, r.talent.control);
            plain(column++, get_velocity_range_text(report.velocity).c_str());
        } else {
            const BATTING_RATINGS &r = player.batting_ratings;
            rating(r.overall.contact, r.talent.contact);
            rating(r.overall.power, r.talent.power);
            rating(r.overall.eye, r.talent.eye);
        }
        // Without a world the grades are drawn as stars. A display setting that is neither values
        // nor stars leaves both grade cells unwritten.
        const int display = world ? world->overall_rating_display : SCOUTING_GRADE_STARS;
        if (grades_hidden) {
            plain(column, "-");
            plain(column + 1, "-");
        } else if (display == SCOUTING_GRADE_VALUES) {
            plain(column, std::to_string(report.current_grade) + " / 80");
            plain(column + 1, std::to_string(report.potential_grade) + " / 80");
        } else if (display == SCOUTING_GRADE_STARS) {
            for (int k = 0; k < 2; ++k) {
                const int grade = k == 0 ? report.current_grade : report.potential_grade;
                auto *stars = new STAR_PANEL(k == 0, scouting_style("GRID_ENTRY"), false, rating_to_stars(grade));
                if (!grid->set_cell(column + k, row, stars))
                    delete stars;
            }
        }
        ++row;
    }
    int row = 1;

private:
    WM_GRID *grid;
    PLAYER &player;
    const WORLD *world;
    bool pitcher = false;
};

// The scout's "F. Lastname", or empty for no coach.
std::string scouting_scout_name(const DATABASE &database, int32_t scout_id)
{
    // Ids of 0 and below are not looked up, and an id with no coach behind it gives an empty name
    // too; for a past report the caller then writes a plain date in place of a link.
    const COACH *coach = scout_id > 0 ? database.get_coach(scout_id) : nullptr;
    return coach ? coach->get_initial_and_last_name(true).c_str() : "";
}

}   // namespace

void create_scouting_reports(WM_SCREEN_OBJECT *holder, PLAYER &player, int header_width,
                             const SCOUTING_VIEW_CONTEXT &context)
{
    DATABASE *database = app_state.database;
    if (!holder || !database)
        return;
    const WORLD *world = database->world.get();
    // With the complete system off, organisation and director stay null, and the table shows the
    // agency's report and the past reports of team 0.
    const bool complete = world && world->use_scouts;
    const int width = holder->width, height = holder->height;
    const int x0 = header_width + 2;
    const HUMAN_MANAGER *manager_of_user = database->active_human_manager;
    // Without the complete system the organisation's own reports play no part.
    const TEAM *organisation = complete && manager_of_user ? database->get_team(manager_of_user->team_id) : nullptr;
    const int32_t director_id = organisation ? get_scouting_director_id(*organisation) : 0;
    const COACH *director = director_id > 0 ? database->get_coach(director_id) : nullptr;

    static const int16_t ONE[] = {1};
    // At a height of 600 the grid ends at 298 and is created with 300 / 20 = 15 rows; the box
    // below starts at 300.
    WM_GRID *grid = create_simple_grid_with_background(
        holder, x0, 0, width - 1, height / 2 - 2, 1, ONE, static_cast<int16_t>((height / 2) / PLAYER_SCOUTING_ROW_HEIGHT),
        scouting_style("GRID_DEFAULT_ROW_HIGHLIGHT"), scouting_style("TABLE_SCROLLBAR"));
    if (grid) {
        SCOUTING_REPORT_TABLE table(grid, player, world);
        table.heading(player.position == 1, context.capital_titles);
        // The agency's reports are found under scout id -1. scout_player runs before the copy, so
        // whatever it updates in the report shows in this row.
        if (SCOUTING_REPORT *agency = database->find_scouting_report(-1, player.player_id)) {
            if (!complete)
                agency->scout_player(false);
            agency->copy_ratings_to_player(&player);
            table.scout_label("KSA (" + scouting_date_text(*agency) + ")");
            // With the complete system on, the agency's row has dashes for its grades, while the
            // director's row below shows them.
            table.report_cells(*agency, complete);
        }
        if (director)
            if (const SCOUTING_REPORT *own = database->find_scouting_report(director_id, player.player_id)) {
                own->copy_ratings_to_player(&player);
                table.scout_button(scouting_scout_name(*database, director_id) + " (" + scouting_date_text(*own) + ")",
                                   director_id);
                table.report_cells(*own, false);
            }
        // With the complete system on and no team for the user, even the Past Reports line is left
        // out.
        if (organisation || !complete) {
            table.past_reports_row();
            const int32_t team_id = organisation ? organisation->team_id : 0;
            const int32_t parent_id = organisation ? organisation->parent_team_id : 0;
            // Runs from the end of the list to the front; the signed index lets an empty list
            // start at -1 and skip the loop.
            for (int32_t i = player.scouting_reports.count() - 1; i >= 0; --i) {
                const SCOUTING_REPORT *past = player.scouting_reports.get(i);
                if (!past)
                    continue;
                // With organisation 5 and parent 2, reports of teams 5 and 2 are taken and one of
                // team 7 is passed over. The parent_id > 0 test matters for a team without a
                // parent, whose 0 would otherwise let in reports of team 0.
                const bool taken = (!complete && past->team_id == 0)
                                   || (organisation && (past->team_id == team_id
                                                        || (parent_id > 0 && past->team_id == parent_id)));
                if (!taken)
                    continue;
                past->copy_ratings_to_player(&player);
                const std::string name = scouting_scout_name(*database, past->scout_id);
                if (name.empty())
                    table.scout_label(scouting_date_text(*past));   // the scout has left
                else
                    table.scout_button(scouting_date_text(*past) + " (" + name + ")", past->scout_id);
                table.report_cells(*past, false);
            }
        }
        holder->add_child(grid, true);
    }

    auto *box = new WM_SCRIPT(scouting_style("BOX_STATS"), x0, height / 2, width, height - 1, "");
    holder->add_child(box, true);
    std::string title = director ? std::string("Scouting Report by ") + director->get_full_name().c_str()
                                 : std::string("Scouting Report by KSA");
    if (context.capital_titles) {
        VOND_STRING upper(title.c_str());
        upper.to_upper();
        title = upper.c_str();
    }
    box->add_child(new WM_SCRIPT(scouting_style("BOX_STATS_TITLE"), 4, 0, -1, 20, title.c_str()), true);
    // Falls back step by step: the director's report, then the agency's, then a fixed sentence.
    const SCOUTING_REPORT *shown = director ? database->find_scouting_report(director_id, player.player_id)
                                            : nullptr;
    if (!shown)
        shown = database->find_scouting_report(-1, player.player_id);
    const std::string text =
        shown ? std::string(shown->write_report_text().c_str()) : "There is no report for this player available.";
    add_box_rich_text(box, text, context.failure);
}
