// scouting_view.cpp - the Scouting tab: the scouting director's details, the
// scouting budget with its national split on four sliders, and the nations
// the organisation scouts abroad. The budget commands refresh the texts and
// sliders in place.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "ai/money/budget.h"
#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "app/utility_functions.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "pages/team/finances_view.h"
#include "pages/team/personnel_view.h"
#include "pages/team/team_home_cells.h"
#include "pages/team/team_page.h"
#include "panels/widgets/grid_builders.h"
#include "panels/widgets/panel_slider.h"
#include "panels/widgets/person_picture.h"
#include "panels/widgets/profile_grid.h"
#include "platform/image.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_row.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/game_value_text.h"

namespace {

// Wider than the 120 pixels a plain profile takes: "Normal Occupation" fits.
constexpr int SCOUTING_LABEL_WIDTH = 140;
constexpr int TEAM_SCOUTING_ROW_HEIGHT = 20;
constexpr int SCOUTING_TEXT_LENGTH = 50;

// One layout per kind of row: P for a label and its value, A for a single cell, Q for the five
// cells of a slider line, R for three pairs of check box and nation name. The count given to
// set_column_widths must match the length of the array.
const int16_t WIDTHS_P[] = {3, 2};
const int16_t WIDTHS_A[] = {1};
const int16_t WIDTHS_Q[] = {1, -40, -200, -40, 1};
const int16_t WIDTHS_R[] = {-20, 1, -20, 1, -20, 1};

// Shows a single line of text in a grid of its own, used where the view has a reason not to show
// its controls.
void scouting_message(WM_SCREEN_OBJECT *parent, int left, int top, int right, int bottom, const char *text)
{
    WM_GRID *grid = create_simple_grid_with_background(parent, left, top, right, bottom, 1, WIDTHS_A, 1,
                                                       team_style("GRID_DEFAULT_FIXED_TOP"),
                                                       team_style("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    parent->add_child(grid, true);
    grid->set_cell_text(0, 0, text, team_style("GRID_TITLE_LEFT"));
}

// Puts an object into a cell and frees it if the grid does not accept it, so it cannot leak. Null
// is let through, which allows callers to pass the result of a nothrow new unchecked.
void set_object_cell(WM_GRID *grid, int column, int row, WM_SCREEN_OBJECT *object)
{
    if (object && !grid->set_cell(column, row, object))
        delete object;
}

// An unset date gives an empty text instead of zeros. The order is month, day, year, so 7 March
// 1961 reads 03/07/1961.
std::string birth_date_text(const CALENDAR_DATE &date)
{
    if (!date.is_set())
        return "";
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.month, date.day, date.year);
    return text;
}

// Gives the name followed by the league abbreviation in brackets. The level is added just for a
// league with a parent, where the abbreviation is followed by a comma and the level name.
std::string director_team_text(const TEAM &team)
{
    const DATABASE &database = *app_state.database;
    const LEAGUE *league = database.get_league(team.league_id);
    std::string text = std::string(team.get_name(true).c_str()) + " (" + database.get_league_abbr(team.league_id).c_str();
    if (league && league->parent_league_id > 0)
        text += std::string(", ") + get_league_level_name(league->league_level, false).c_str();
    return text + ")";
}

// Indexed by quality less 1, so the words run from quality 1 to quality 5.
const char *const QUALITY_WORDS[] = {"poor", "fair", "average", "good", "excellent"};

}  // namespace

// The product is made in 64 bits before the division: 100 percent of 30,000,000 passes through
// 3,000,000,000, which an int32_t cannot hold. As an example, 33 percent of 10,000,001 gives
// 3,300,000.
std::string scouting_share_text(int32_t percent, int64_t national)
{
    const auto amount = static_cast<int32_t>(national * percent / 100);   // truncated toward zero
    return std::to_string(percent) + "%, equals " + app_state.database->format_money(amount).c_str();
}

// The price of a nation as a fraction of the league's average scouting budget, from a hundredth at
// quality 1 to a fifth at quality 5. With an average of 10,000,000 that is 100,000, 200,000,
// 500,000, 1,000,000 and 2,000,000. A quality outside 1 to 5 is priced as the nearest end.
int32_t nation_quality_cost(int32_t average, int quality)
{
    static const int32_t DIVISORS[] = {100, 50, 20, 10, 5};
    return average / DIVISORS[std::clamp(quality, 1, 5) - 1];
}

// Forgets the widgets without deleting them, as they were handed over to the grid.
// refresh_scouting_budget skips the texts and sliders that are null, so it can still be called
// once they are gone.
void TEAM_PAGE::clear_scouting_members()
{
    national_budget_edit = nullptr;
    total_budget_text = international_budget_text = nullptr;
    std::fill(std::begin(scouting_sliders), std::end(scouting_sliders), nullptr);
    std::fill(std::begin(scouting_share_texts), std::end(scouting_share_texts), nullptr);
}

// Works from the most general obstacle to the most particular and stops at the first one that
// applies, so the order of the tests decides which message appears. The team must be set before it
// is called.
void TEAM_PAGE::create_scouting_view()
{
    DATABASE &database = *app_state.database;
    WM_SCREEN_OBJECT *content = frame->content();
    const int w = content->width, h = content->height;
    const WORLD *world = database.world.get();
    if (!world || !world->use_scouts) {
        scouting_message(content, 0, 0, w - 1, 40, "No scouting in this game!");
        return;
    }
    // Has to come before the director's panel, since in an online league even his details are
    // hidden from others. Offline, the panel of a team the user does not control is shown and only
    // the budget part is withheld further down.
    if (world->online_league && !may_control_team()) {
        scouting_message(content, 0, 0, w - 1, 20, "This screen has confidential info. You do not control this team.");
        return;
    }
    const LEAGUE *league = database.get_league(team->league_id);
    if (!league)
        return;
    // The director gets the left third, with a gap of 4 pixels before the rest. A width of 1000
    // gives 332, so the right side starts at 336.
    const int t = (w - 4) / 3;
    COACH *director = database.get_coach(team->head_scout);
    if (director)
        create_scouting_director_panel(*director, *league, t, h);
    // Together with the next test this repeats the conditions of scouting_controls_shown, split up
    // so that each has its own message. Keep them in step, or controls would appear whose commands
    // are then ignored.
    if (!league->rules_financials || league->parent_league_id > 0) {
        scouting_message(content, t + 4, 0, w - 1, 20,
                         "No financials in this league, the scouting will just take scouting ratings into account!");
        return;
    }
    if (!may_control_team()) {
        scouting_message(content, t + 4, 0, w - 1, 20, "You cannot control this team!");
        return;
    }
    // The budget keeps the upper half even when international scouting is off; the lower half then
    // stays empty.
    create_scouting_budget_block(director, *league, t + 4, w - 1, h / 2);
    if (world->use_international_scouting)
        create_international_scouting_block(*league, t + 4, h / 2 + 4, w - 1, h - 1);
}

void TEAM_PAGE::create_scouting_director_panel(COACH &director, const LEAGUE &league, int right, int height)
{
    DATABASE &database = *app_state.database;
    WM_SCREEN_OBJECT *content = frame->content();
    // Made here so that the coach's own pages find it; this view shows none.
    IMAGE picture;
    load_person_picture_image(&director, &picture);
    // One row for each 20 pixels of height, so 600 pixels give 30 rows. The entries below are
    // numbered by hand and the rest is filled up at the end.
    const int rows = height / 20;
    auto *panel = new KVRN_PROFILE_PANEL_GRID(0, 0, right, height - 1, static_cast<int16_t>(rows),
                                              "Scouting Director Details", SCOUTING_LABEL_WIDTH);
    content->add_child(panel, true);
    // The name getters may return null, which is replaced by an empty text before it reaches the
    // panel.
    panel->add_entry(1, "First Name", director.get_first_name() ? director.get_first_name() : "", 0);
    panel->add_entry(2, "Last Name", director.get_last_name() ? director.get_last_name() : "", 0);
    panel->add_entry(3, "Nickname", director.get_nick_name() ? director.get_nick_name() : "", 0);
    panel->add_entry(4, "Age", std::to_string(director.age).c_str(), 0);
    panel->add_entry(5, "Date of Birth", birth_date_text(director.date_of_birth).c_str(), 0);
    // The empty label makes the birthplace read as a continuation of the date of birth above it.
    panel->add_entry(6, "", director.get_birth_city_name(true).c_str(), 0);
    add_nationality_entry(panel, 7, director.nation_id);
    panel->add_entry(8, "Height", UTILITY_FUNCTIONS::get_player_height_string(director.height).c_str(), 0);
    panel->add_entry(9, "Weight", UTILITY_FUNCTIONS::get_player_weight_string(director.weight).c_str(), 0);
    panel->add_entry(10, "Normal Occupation", get_coach_type_text(director.position, true).c_str(), 0);
    // The team comes from the coach's own record. When it is found the entry becomes a link that
    // opens that team's page.
    if (const TEAM *own = database.get_team(director.team_id))
        panel->add_link_entry(11, "Team", director_team_text(*own).c_str(), COMMAND_OPEN_TEAM_PAGE, own->team_id);
    else
        panel->add_entry(11, "Team", "No Team", 0);
    panel->add_entry(12, "Salary", database.format_money(director.contract_salary).c_str(), 0);
    panel->add_entry(13, "Signed through", std::to_string(contract_through_year(league, director.contract_years)).c_str(),
                     0);
    // From here on the rows float. Without an extension the heading is on row 14, the four skills
    // on 15 to 18 and the projection on 19; with one, everything moves down by two.
    int row = 14;
    if (director.contract_extension_years != 0) {
        panel->add_entry(14, "Extension Salary", database.format_money(director.contract_extension_salary).c_str(), 0);
        panel->add_entry(15, "Extension Duration", (std::to_string(director.contract_extension_years) + " Years").c_str(),
                         0);
        row = 16;
    }
    panel->set_row_text(row, "Scouting Ratings");
    struct SKILL {
        const char *label;
        int16_t value;
    } const skills[] = {{"Scout Majors", director.scout_major},
                        {"Scout Minors", director.scout_minor},
                        {"International", director.scout_international},
                        {"Amateurs", director.scout_amateur}};
    for (const SKILL &skill : skills)
        panel->add_entry(++row, skill.label, get_experience_level_text(skill.value).c_str(),
                         coach_skill_profile_flag(skill.value));
    panel->add_entry(++row, "Projection", get_scouting_preference_text(director.scout_amateur_preference).c_str(), 0);
    // Starts on the row after the projection and blanks the remainder of the panel. On a short
    // panel row is already past rows, and the loop does nothing.
    for (++row; row < rows; ++row)
        panel->add_entry(row, "", "", 0);
    // Both buttons belong to the content, not to the panel, and are placed from the bottom edge.
    // They therefore lie over the panel's last rows, whatever the height.
    add_coach_action_button(content, 4, height - 24, director);
    add_caption_button(content, 4, height - 52, "PANEL_BUTTON", "Visit Scout Task-List", page_owner_callback,
                       TP_VISIT_SCOUT_TASK_LIST, 0);
}

void TEAM_PAGE::create_scouting_budget_block(const COACH *director, const LEAGUE &league, int left, int right,
                                             int bottom)
{
    DATABASE &database = *app_state.database;
    WM_SCREEN_OBJECT *content = frame->content();
    WM_GRID *grid = create_grid_with_background(content, left, 0, right, bottom, TEAM_SCOUTING_ROW_HEIGHT, 1, WIDTHS_A,
                                                team_style("GRID_DEFAULT_ROW_HIGHLIGHT"), team_style("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    content->add_child(grid, true);
    grid->maximum_row_count = -1;
    // The same preseason test that handle_scouting_command makes. Here it decides whether the edit
    // field and movable sliders are offered; the command checks it again on its own.
    const bool editable = league.league_state == LEAGUE_STATE_PRESEASON;
    const int32_t international = team->get_international_scouting_cost();
    const int64_t average = static_cast<uint32_t>(league.average_scouting_budget);
    const WM_STYLE_SET *label = team_style("PANEL_PROFILE_LABEL");
    // Sets the single-column layout itself, because the row before may have used another one.
    auto title = [&](int row, const char *text) {
        grid->set_column_widths(1, WIDTHS_A);
        grid->set_cell_text(0, row, upper_case_text(text).c_str(), team_style("GRID_TITLE_LEFT"));
    };
    auto line = [&](int row, const char *text) {
        grid->set_column_widths(1, WIDTHS_A);
        grid->set_cell_text(0, row, text, team_style("GRID_TITLE_LEFT"));
    };
    title(0, "Scouting Budget Settings");
    grid->set_column_widths(2, WIDTHS_P);
    grid->set_cell_text(0, 1, "National Scouting Budget:", label);
    // The finances hold the total of both parts, so the international cost is taken off to get the
    // figure the user may edit.
    const std::string national = database.format_money(team->finances.scouting_budget - international).c_str();
    if (editable) {
        national_budget_edit = new (std::nothrow)
            WM_TEXT_EDIT(TP_NATIONAL_SCOUTING_BUDGET, page_owner_callback, team_style("DIALOG_TEXT_EDIT"), 0, 0, 150,
                         SCOUTING_TEXT_LENGTH, national.c_str());
        set_object_cell(grid, 1, 1, national_budget_edit);
    } else {
        grid->set_cell_text(1, 1, national.c_str(), team_style("GRID_ENTRY_RIGHT"));
    }
    grid->set_cell_text(0, 2, "International Scouting Budget", label);
    // This text and the total below start empty and are kept as members. refresh_scouting_budget
    // fills them at the end of this method and again after each budget command that changes them.
    international_budget_text = grid->set_cell_text(1, 2, "", team_style("GRID_ENTRY_RIGHT"));
    grid->set_cell_text(0, 3, "Total Scouting Budget (National + International)", label);
    total_budget_text = grid->set_cell_text(1, 3, "", team_style("GRID_ENTRY_RIGHT"));
    grid->set_cell_text(0, 4, "League Average Scouting Budget (Maximum)", label);
    // Shows the average with the ceiling in brackets, which is the three times average that the
    // budget command enforces: an average of 10,000,000 is followed by 30,000,000.
    const std::string maximum = std::string(database.format_money(static_cast<int32_t>(average)).c_str()) + " ("
                                + database.format_money(static_cast<int32_t>(3 * average)).c_str() + ")";
    grid->set_cell_text(1, 4, maximum.c_str(), team_style("GRID_ENTRY"));
    title(5, "National Scouting Budget Distribution");
    // The position in this table is also the index into scouting_split, scouting_sliders and
    // scouting_share_texts, and the first three must keep the order the slider commands use. A
    // command of 0 marks the remainder, which is calculated and cannot be moved.
    static const struct {
        int row;
        const char *caption;
        int32_t command;
    } SLIDERS[] = {{6, "Major League Scouting", TP_MAJOR_LEAGUE_SCOUTING},
                   {7, "Minor League Scouting", TP_MINOR_LEAGUE_SCOUTING},
                   {8, "Amateur Scouting", TP_AMATEUR_SCOUTING},
                   {10, "Remaining Budget", 0}};
    for (int i = 0; i < 4; ++i) {
        const int row = SLIDERS[i].row;
        grid->set_column_widths(5, WIDTHS_Q);
        grid->set_cell_text(0, row, SLIDERS[i].caption, label);
        grid->set_cell_text(1, row, "0%", team_style("GRID_ENTRY"));
        // The slider works on the address of its scouting_split entry, so that array must live as
        // long as the slider does. The command handler reads the new position from there.
        auto *slider = new (std::nothrow) PANEL_SLIDER(&scouting_split[i], 0, 100, editable && SLIDERS[i].command != 0);
        if (slider && SLIDERS[i].command != 0) {
            slider->changed_callback = page_owner_callback;
            slider->changed_command = SLIDERS[i].command;
        }
        scouting_sliders[i] = slider;
        set_object_cell(grid, 2, row, slider);
        grid->set_cell_text(3, row, "100%", team_style("GRID_ENTRY"));
        scouting_share_texts[i] = grid->set_cell_text(4, row, "", team_style("GRID_ENTRY"));
    }
    if (!editable)
        line(11, "IMPORTANT: You can only edit the scouting budget during preseason!");
    const bool short_of_money = get_remaining_budget(team, nullptr, true) < 0;
    if (short_of_money) {
        line(12, "With a negative projected balance, the scouting");
        line(13, "budget must be less than half the league average!");
    }
    // The tick is stored on the director, so without one there is no box.
    if (director) {
        grid->set_column_widths(1, WIDTHS_A);
        auto *box = new (std::nothrow)
            WM_CHECK_BOX(TP_SEND_OPPONENT_REPORTS, page_owner_callback, 0, 0, team_style("DIALOG_CHECK_BOX"),
                         "Send reports on upcoming opponents during regular season");
        if (box)
            box->set_checked(director->send_opponent_report != 0);
        // Rows 12 and 13 are taken when the warning is shown, so the box moves down to 14.
        set_object_cell(grid, 0, short_of_money ? 14 : 12, box);
    }
    // Has to be last: it reaches the texts and sliders through the members set above, which are
    // still empty until now.
    refresh_scouting_budget();
}

// Relies on the caller having found a world, since it is dereferenced at once. The nations are
// listed in groups by quality, each under a heading with its price.
void TEAM_PAGE::create_international_scouting_block(const LEAGUE &league, int left, int top, int right, int bottom)
{
    const WORLD &world = *app_state.database->world;
    WM_SCREEN_OBJECT *content = frame->content();
    WM_GRID *grid = create_grid_with_background(content, left, top, right, bottom, TEAM_SCOUTING_ROW_HEIGHT, 1, WIDTHS_A,
                                                team_style("GRID_DEFAULT_FIXED_TOP"), team_style("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    content->add_child(grid, true);
    grid->maximum_row_count = -1;
    grid->set_cell_text(0, 0, "INTERNATIONAL SCOUTING", team_style("GRID_TITLE_LEFT"));
    // The width is kept at 1 or more, for a grid narrower than its 40 pixels of margin.
    auto *note = new (std::nothrow) HYPER_TEXT("BLACK", std::max(1, grid->width - 40), 0);
    if (note) {
        note->set_text("Please select the countries you want to scout. One country is free, additional ones "
                       "increase your budget depending on quality.");
        // Measured after the text is set, as the height depends on it, and before the note is
        // handed over, as set_object_cell may delete it.
        const int note_height = note->content_height() + 8;
        set_object_cell(grid, 0, 1, note);
        if (GRID_ROW *row = grid->get_row(1))
            row->set_height(grid->get_cell_style(), note_height + std::max<int>(0, grid->get_cell_style().y_spacing));
    }
    // Every nation but the league's own, best baseball first, then by name.
    std::vector<const NATION *> nations;
    // Nations with a quality outside 1 to 5 are left out as well, because no heading below would
    // take them.
    for (int32_t i = 0; i < world.nations.count(); ++i)
        if (const NATION *nation = world.nations.get(i);
            nation && nation->id != league.nation_id && nation->baseball_quality >= 1 && nation->baseball_quality <= 5)
            nations.push_back(nation);
    // The name settles the order within a quality. Nations equal in both keep the order they have
    // in the world, as the sort is stable.
    std::stable_sort(nations.begin(), nations.end(), [](const NATION *a, const NATION *b) {
        if (a->baseball_quality != b->baseball_quality)
            return a->baseball_quality > b->baseball_quality;
        return std::strcmp(a->name.c_str(), b->name.c_str()) < 0;
    });
    int row = 2;
    // A quality without any nation still gets its heading, followed directly by the next one.
    for (int quality = 5; quality >= 1; --quality) {
        std::string heading = "Countries with a baseball program quality of %e, cost %c each:";
        // The placeholders must stay in the text above: if find does not see one, it returns npos
        // and replace throws.
        heading.replace(heading.find("%e"), 2, QUALITY_WORDS[quality - 1]);
        const std::string cost =
            app_state.database->format_money(nation_quality_cost(static_cast<int32_t>(static_cast<uint32_t>(
                                                                      league.average_scouting_budget)),
                                                                  quality))
                .c_str();
        heading.replace(heading.find("%c"), 2, cost);
        grid->set_column_widths(1, WIDTHS_A);
        grid->set_cell_text(0, row++, heading.c_str(), team_style("GRID_TITLE_LEFT"));
        int column = 0;
        for (const NATION *nation : nations) {
            if (nation->baseball_quality != quality)
                continue;
            // The six-column layout is set at the start of each line of nations, since the heading
            // before it switched to a single column.
            if (column == 0)
                grid->set_column_widths(6, WIDTHS_R);
            // The nation's id travels with the box and comes back as the extra value of
            // TP_SCOUT_NATION.
            auto *box = new (std::nothrow) WM_CHECK_BOX(TP_SCOUT_NATION, page_owner_callback, 0, 0,
                                                        team_style("DIALOG_CHECK_BOX"), "", nation->id);
            if (box)
                box->set_checked(team->is_scouting_nation(nation->id));
            set_object_cell(grid, column, row, box);
            WM_SCRIPT *name = grid->set_cell_text(column + 1, row, nation->name.c_str(),
                                                  team_style("DIALOG_LIST_BOX_ITEM_WITH_ICON"));
            copy_image_to_script(&nation->flag_image, name);
            column += 2;
            // Three pairs fill a line. Seven nations take two full lines and a third with one
            // pair.
            if (column == 6) {
                column = 0;
                ++row;
            }
        }
        // Closes a line that is partly filled. After a full one row has already moved on, so six
        // nations leave no blank line before the next heading.
        if (column != 0)
            ++row;
    }
}

// Brings the screen in line with the stored finances. It runs at the end of building the budget
// block and after commands that change scouting money, shares or nations, and it does nothing
// without a team.
void TEAM_PAGE::refresh_scouting_budget()
{
    if (!team)
        return;
    const TEAM_FINANCES &money = team->finances;
    const WORLD *world = app_state.database->world.get();
    const bool international_on = world && world->use_international_scouting;
    const int32_t international = team->get_international_scouting_cost();
    // The remainder is 100 less the shares even when a stored team's shares
    // sum to more: its slider then stands at 0 and its text tells the truth.
    const int32_t shares[4] = {money.scouting_major, money.scouting_minor, money.scouting_amateur,
                               100 - money.scouting_major - money.scouting_minor - money.scouting_amateur};
    // Writing the stored shares back into scouting_split is what undoes a slider moved too far.
    // All four are set, since a change to one share also moves the remainder: 50, 30 and 10 leave
    // 10.
    for (int i = 0; i < 4; ++i) {
        scouting_split[i] = shares[i];
        if (scouting_sliders[i])
            scouting_sliders[i]->show_value();
    }
    if (total_budget_text)
        total_budget_text->set_text(app_state.database->format_money(money.scouting_budget).c_str());
    // With international scouting switched off for the world, the cell says so instead of showing
    // an amount.
    if (international_budget_text)
        international_budget_text->set_text(international_on ? app_state.database->format_money(international).c_str()
                                                             : "Disabled in World Options");
    // The percentages divide the national part alone. With a total of 12,000,000 and 2,000,000
    // abroad, a share of 40 percent is shown as 4,000,000.
    const int64_t national = static_cast<int64_t>(money.scouting_budget) - international;
    for (int i = 0; i < 4; ++i)
        if (scouting_share_texts[i])
            scouting_share_texts[i]->set_text(scouting_share_text(shares[i], national).c_str());
}
