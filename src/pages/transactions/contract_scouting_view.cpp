// contract_scouting_view.cpp - the contract page's "Scouting Reports" view:
// what the user's organisation knows of the player, one row per report
// (the agency's, the scouting director's, the dated past ones), and the
// written text of the current report.
#include <new>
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
#include "pages/transactions/contract_page.h"
#include "panels/widgets/grid_builders.h"
#include "panels/widgets/star_panel.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/grid_values.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/script.h"
#include "utilities/date_text.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"

namespace {

// Builds the contract page's scouting view: a table of reports in the upper part and the written
// report below it, both to the right of the info panel. Report ratings are shown by copying them
// into the player and reading his cells back, so the ratings he came with are saved before the
// first row and put back once the text is written. The world's scouting setting decides which
// reports are listed, whose text appears and whether the agency's row shows grades. The table is
// filled before the text box is made, because rows and text share the same player.
constexpr int REPORT_TITLE_HEIGHT = 20;

// The header and data layouts line up by share: a header cell of 2 spans a rating and its
// potential at 1 each. For pitchers both rows add up to 12 shares after the first two columns, for
// batters to 10, so a change in one array needs its match in the other. The column counts passed
// with them (8 and 11, 7 and 10) must equal the array lengths.
const int16_t PITCHER_HEADER_WIDTHS[] = {-140, -70, 2, 2, 2, 2, 2, 2};
const int16_t PITCHER_DATA_WIDTHS[] = {-140, -70, 1, 1, 1, 1, 1, 1, 2, 2, 2};
const int16_t BATTER_HEADER_WIDTHS[] = {-180, -70, 2, 2, 2, 2, 2};
const int16_t BATTER_DATA_WIDTHS[] = {-180, -70, 1, 1, 1, 1, 1, 1, 2, 2};

// The player's displayed ratings, which every report row overwrites.
struct SHOWN_RATINGS {
    // Copies the four rating groups by value while the player is held by reference, so the object
    // has to be made before a row is filled and must not outlive the player.
    explicit SHOWN_RATINGS(PLAYER &shown)
        : player(shown), batting(shown.batting_ratings), pitching(shown.pitching_ratings),
          fielding(shown.fielding_ratings), running(shown.scouted_running_ratings)
    {
    }
    // Nothing calls this on destruction; the view calls it itself after the last report has been
    // read.
    void restore() const
    {
        player.batting_ratings = batting;
        player.pitching_ratings = pitching;
        player.fielding_ratings = fielding;
        player.scouted_running_ratings = running;
    }
    PLAYER &player;
    BATTING_RATINGS batting;
    PITCHING_RATINGS pitching;
    FIELDING_RATING_SET fielding;
    RUNNING_RATING_SET running;
};

// The date is that of the report itself, not the current day.
std::string scouting_report_date(const SCOUTING_REPORT &report)
{
    return format_date(report.scouting_date, DATE_STYLE_MONTH_DAY_YEAR, nullptr);
}

// Fills two neighbouring cells, the current rating in the given column and the potential in the
// next. The two may use different scales, so text and colour of each are worked out with its own
// scale.
void add_scouted_rating_pair(WM_GRID *grid, int column, int row, int32_t current, int32_t potential, const WORLD &world)
{
    const auto actual = static_cast<RATING_SCALE>(world.player_ratings_scale);
    const auto talent = static_cast<RATING_SCALE>(world.potential_ratings_scale);
    grid->set_cell_text(column, row, UTILITY_FUNCTIONS::get_rating_string(actual, current).c_str(),
                        get_grid_entry_value_style(UTILITY_FUNCTIONS::get_rating_value(actual, current)));
    // The brackets match the "(Pot)" of the header that spans both cells.
    const std::string text = "(" + UTILITY_FUNCTIONS::get_rating_string(talent, potential) + ")";
    grid->set_cell_text(column + 1, row, text.c_str(),
                        get_grid_entry_value_style_2(UTILITY_FUNCTIONS::get_rating_value(talent, potential)));
}

// One report's row; the source cell is the caller's. Leaves the player
// showing the report's ratings, which the cells read.
void fill_scouting_report_row(WM_GRID *grid, int row, const SCOUTING_REPORT &report, PLAYER &player, const WORLD &world,
                     const DATABASE &database, bool agency_under_complete_system)
{
    const WM_STYLE_SET *entry = skin_style_set("GRID_ENTRY");
    grid->set_cell_text(1, row, database.get_league_abbr(report.grade_league_id).c_str(), entry);
    // Has to come before any rating is read: the cells below take their numbers from the player,
    // not from the report.
    report.copy_ratings_to_player(&player);
    const bool pitcher = player.position == 1;
    if (pitcher) {
        // These are references into the player, so they see the ratings just copied in.
        const PITCHING_RATING_SET &now = player.pitching_ratings.overall, &later = player.pitching_ratings.talent;
        add_scouted_rating_pair(grid, 2, row, now.stuff, later.stuff, world);
        add_scouted_rating_pair(grid, 4, row, now.movement, later.movement, world);
        add_scouted_rating_pair(grid, 6, row, now.control, later.control, world);
        // Velocity is read from the report directly. It takes column 8 and has no potential, which
        // pushes a pitcher's grades one column further right than a batter's.
        grid->set_cell_text(8, row, get_velocity_range_text(report.velocity).c_str(), entry);
    } else {
        const BATTING_RATING_SET &now = player.batting_ratings.overall, &later = player.batting_ratings.talent;
        add_scouted_rating_pair(grid, 2, row, now.contact, later.contact, world);
        add_scouted_rating_pair(grid, 4, row, now.power, later.power, world);
        add_scouted_rating_pair(grid, 6, row, now.eye, later.eye, world);
    }
    // A pitcher's grades go to columns 9 and 10, a batter's to 8 and 9, the last two of their data
    // layouts.
    const int column = pitcher ? 9 : 8;
    // While the organisation's own scouts are in use, the agency's row keeps its ratings but gets
    // dashes for the two grades.
    if (agency_under_complete_system) {
        grid->set_cell_text(column, row, "-", entry);
        grid->set_cell_text(column + 1, row, "-", entry);
        return;
    }
    // Setting 0 draws the grades as stars, 1 prints them as numbers, so a grade of 55 reads "55 /
    // 80". With another setting both cells stay empty.
    switch (world.overall_rating_display) {
    case 0:
        grid->set_cell(column, row, new (std::nothrow) STAR_PANEL(true, entry, false, rating_to_stars(report.current_grade)));
        grid->set_cell(column + 1, row,
                       new (std::nothrow) STAR_PANEL(false, entry, false, rating_to_stars(report.potential_grade)));
        break;
    case 1:
        grid->set_cell_text(column, row, (std::to_string(report.current_grade) + " / 80").c_str(), entry);
        grid->set_cell_text(column + 1, row, (std::to_string(report.potential_grade) + " / 80").c_str(), entry);
        break;
    default: break;
    }
}

// Puts the caption in column 0 as a button; the coach id travels with the command, so the global
// handler knows whose page to open.
void scout_link_button(WM_GRID *grid, int row, const std::string &caption, int32_t coach_id)
{
    grid->set_cell_button(0, row, caption.c_str(), skin_style_set("GRID_ENTRY_BUTTON"),
                          APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_COACH_PAGE, coach_id, BUTTON_ON_RELEASE);
}

}  // namespace

void PLAYER_CONTRACT_PAGE::create_scouting_view(PLAYER &player)
{
    DATABASE &database = *app_state.database;
    WORLD *world = database.world.get();
    // Leaves before the info panel or any other widget is made.
    if (!world)
        return;
    create_info_panel(player);
    WM_SCREEN_OBJECT *content = frame->content();
    const int width = content->get_width(), height = content->get_height();
    // The view starts at two fifths of the width: 1000 gives 400 - 2 = 398, then 400. The cast
    // cuts off the fraction before the 2 is added back.
    const int left = static_cast<int>(width / 2.5 - 2) + 2;
    const int half = height / 2;
    const HUMAN_MANAGER *user = database.active_human_manager;
    // May be null, so the parts below that depend on the user's organisation test it first.
    TEAM *team = user ? database.get_team(user->team_id) : nullptr;
    // With this set, the team's own scouting director and past reports come into play; without it
    // the agency's reports stand alone.
    const bool complete = world->use_scouts != 0;
    const bool pitcher = player.position == 1;
    // Taken before the first row is filled, since filling a row overwrites these ratings.
    const SHOWN_RATINGS shown(player);

    WM_GRID *grid = create_simple_grid_with_background(
        content, left, 0, width - 1, half - 2, pitcher ? 8 : 7, pitcher ? PITCHER_HEADER_WIDTHS : BATTER_HEADER_WIDTHS,
        static_cast<int16_t>(height / 40), skin_style_set("GRID_DEFAULT_ROW_HIGHLIGHT"),
        skin_style_set("TABLE_SCROLLBAR"));
    // If the table can't be made, the written report is still built below.
    if (grid) {
        grid->set_cell_text(0, 0, pitcher ? "Pitching Reports" : "Batting Reports", skin_style_set("GRID_TITLE_LEFT"));
        grid->set_cell_text(1, 0, "League", skin_style_set("GRID_TITLE"));
        static const char *const PITCHER_HEADERS[] = {"STU (Pot)", "MOV (Pot)", "CON (Pot)", "Velocity"};
        static const char *const BATTER_HEADERS[] = {"CON (Pot)", "POW (Pot)", "EYE (Pot)"};
        // Pitchers have the extra "Velocity" header, so "Current" and "Potential" land in header
        // columns 6 and 7 for them, 5 and 6 for batters.
        const int rating_headers = pitcher ? 4 : 3;
        for (int i = 0; i < rating_headers; ++i)
            grid->set_cell_text(2 + i, 0, pitcher ? PITCHER_HEADERS[i] : BATTER_HEADERS[i],
                                skin_style_set("GRID_TITLE_SMALL"));
        grid->set_cell_text(2 + rating_headers, 0, "Current", skin_style_set("GRID_TITLE_LEFT"));
        grid->set_cell_text(3 + rating_headers, 0, "Potential", skin_style_set("GRID_TITLE_LEFT"));
        // The title row was written with one column per heading; the report rows need separate
        // columns for a rating and its potential, so the layout changes between the two.
        grid->set_column_widths(pitcher ? 11 : 10, pitcher ? PITCHER_DATA_WIDTHS : BATTER_DATA_WIDTHS);

        const WM_STYLE_SET *label = skin_style_set("GRID_ENTRY_LEFT");
        int row = 1;
        // The agency's report is stored under scout id -1. If there is none, the next section
        // starts in row 1.
        if (SCOUTING_REPORT *agency = database.find_scouting_report(-1, player.player_id)) {
            // Runs before the date and ratings are read, so the row shows the report as this call
            // leaves it.
            if (!complete)
                agency->scout_player(false);
            grid->set_cell_text(0, row, ("KSA (" + scouting_report_date(*agency) + ")").c_str(), label);
            fill_scouting_report_row(grid, row, *agency, player, *world, database, complete);
            ++row;
        }
        if (complete && team) {
            const int32_t director_id = get_scouting_director_id(*team);
            const COACH *director = director_id > 0 ? database.get_coach(director_id) : nullptr;
            // The director's row needs both a coach who can be found and a report of his on this
            // player; lacking either, no row is used up.
            if (const SCOUTING_REPORT *report =
                    director ? database.find_scouting_report(director_id, player.player_id) : nullptr) {
                scout_link_button(grid, row,
                             std::string(director->get_initial_and_last_name(true).c_str()) + " (" + scouting_report_date(*report)
                                 + ")",
                             director_id);
                fill_scouting_report_row(grid, row, *report, player, *world, database, false);
                ++row;
            }
        }
        // The team is read in the filter below when scouts are in use, so without a team this
        // whole section is left out.
        if (!complete || team) {
            grid->set_cell_text(0, row++, "Past Reports:", skin_style_set("PANEL_PROFILE_LABEL"));
            // Walks from the end of the array, so the report added last comes first. With three
            // reports the order is 2, 1, 0; with none the loop starts at -1 and does nothing.
            for (int32_t i = player.scouting_reports.count() - 1; i >= 0; --i) {
                const SCOUTING_REPORT *past = player.scouting_reports.get(i);
                if (!past)
                    continue;
                // With scouts in use, reports of the user's team or its parent are listed,
                // otherwise those with team id 0. A team whose parent id is 0 therefore also
                // matches reports with team id 0.
                const bool listed = complete ? (past->team_id == team->team_id || past->team_id == team->parent_team_id)
                                             : past->team_id == 0;
                if (!listed)
                    continue;
                // A report without a scout id, or whose scout can't be found, shows its date as
                // plain text instead of a link.
                if (const COACH *scout = past->scout_id > 0 ? database.get_coach(past->scout_id) : nullptr)
                    scout_link_button(grid, row,
                                 scouting_report_date(*past) + " (" + scout->get_initial_and_last_name(true).c_str() + ")",
                                 past->scout_id);
                else
                    grid->set_cell_text(0, row, scouting_report_date(*past).c_str(), label);
                fill_scouting_report_row(grid, row, *past, player, *world, database, false);
                ++row;
            }
        }
        content->add_child(grid, true);
    }

    // The report text: the director's when the complete system names one.
    auto *box = new (std::nothrow) WM_SCRIPT(skin_style_set("BOX_STATS"), left, half, width - 1, height - 1, "");
    if (!box)
        return;
    content->add_child(box, true);
    std::string title = "Scouting Report by KSA";
    const SCOUTING_REPORT *report = nullptr;
    if (complete && team) {
        int32_t director_id = team->head_scout;
        const TEAM *parent = team->parent_team_id != 0 ? database.get_team(team->parent_team_id) : nullptr;
        // An affiliate uses its parent's head scout. If the parent can't be found the id becomes
        // 0, and the agency's title and report are used.
        if (team->parent_team_id != 0)
            director_id = parent ? parent->head_scout : 0;
        if (const COACH *director = director_id > 0 ? database.get_coach(director_id) : nullptr) {
            title = std::string("Scouting Report by ") + director->get_full_name(false).c_str();
            report = database.find_scouting_report(director_id, player.player_id);
        }
    }
    // Reached without a director's report, this falls back to the agency's, which may be missing
    // too.
    if (!report)
        report = database.find_scouting_report(-1, player.player_id);
    box->add_child(new (std::nothrow) WM_SCRIPT(skin_style_set("BOX_STATS_TITLE"), 4, 0, -1, REPORT_TITLE_HEIGHT,
                                                title.c_str()),
                   true);
    scouting_title = title;
    // Must stay ahead of the restore below, because writing the text works on the player's ratings
    // as well.
    scouting_text = report ? report->write_report_text().c_str() : "There is no report for this player available.";
    // The rows and the text leave the player as their reports see him; every
    // other page shows the ratings he had before.
    shown.restore();

    const int box_width = box->get_width(), box_height = box->get_height();
    // The text is laid out 8 narrower than the box, a margin of 4 on either side.
    auto *text = new (std::nothrow) HYPER_TEXT("BLACK", box_width - 8, 0);
    if (!text)
        fatal_exit_with_message("PLAYER_CONTRACT_PAGE::create_scouting_view - unable to create text area");
    text->set_text(scouting_text.c_str());
    // The height depends on the text and width, so it is asked for after the text is set.
    const int laid_out = text->content_height();
    // 28 is the 24 above the text plus 4 below it. In a box 300 high, text up to 272 is placed
    // directly and 273 already gets a scroller.
    if (laid_out > box_height - 28) {
        auto *scroller = new (std::nothrow)
            WM_GRID(4, 24, box_width - 4, box_height - 4, laid_out > 0 ? laid_out : 0, 1, nullptr,
                    skin_style_set("BLANK"), get_style_set(nullptr, "HTML_SCROLLBAR"));
        if (!scroller || !scroller->set_cell(0, 0, text)) {
            delete scroller;
            return;
        }
        scroller->set_cell_text(0, 1, "", skin_style_set("BLANK"));
        scroller->line_step = 14;
        // Paging moves by the visible height of the text area.
        scroller->page_step = box_height - 28;
        scroller->set_parameter(scroller->scroll_range());
        box->add_child(scroller, true);
    } else {
        // Starts 4 below the title strip, which ends at 20.
        text->x = 4;
        text->y = 24;
        text->resize(box_width - 8, box_height - 28, false);
        box->add_child(text, true);
    }
}
