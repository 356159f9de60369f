// coach_editor_view.cpp - the commissioner's coach editor: names, birth,
// nation and city, body measures, occupation, contract and skills written
// straight into the record, and the move to another team's staff slot.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <new>
#include <string>

#include "ai/staff/slots.h"
#include "app/app_state.h"
#include "app/utility_functions.h"
#include "dialogs/game/chooser_menus.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/coach/coach_page.h"
#include "panels/widgets/grid_builders.h"
#include "ui/game/date_selector.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/game_value_text.h"

namespace {

constexpr int COACH_EDITOR_ROW_HEIGHT = 20, COACH_EDIT_LENGTH = 50, COACH_RATING_LENGTH = 4;

// With every_change set the edit reports while the user types; without it the value arrives once
// the user confirms with Enter. Returns null when memory runs out, which coach_editor_row accepts.
WM_TEXT_EDIT *coach_editor_edit(int32_t command, const std::string &text, bool every_change, int length)
{
    auto *edit = new (std::nothrow) WM_TEXT_EDIT(command, page_owner_callback, skin_style_set("DIALOG_TEXT_EDIT"), 0, 0,
                                                 100, length, text.c_str());
    if (edit)
        edit->notify_on_change = every_change;
    return edit;
}

// Returns an empty list box, or null when memory runs out. Callers append the items first and
// select the current value afterwards, since a value can be selected only once its item exists.
WM_LIST_BOX *coach_editor_list(int32_t command)
{
    return new (std::nothrow) WM_LIST_BOX(
        skin_style_set("DIALOG_LIST_BOX_ITEM"), skin_style_set("DIALOG_LIST_BOX_POPUP"),
        skin_style_set("DIALOG_LIST_BOX_READOUT"), 0, 0, 199, 18, page_owner_callback, command, 0,
        skin_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), skin_style_set("DIALOG_LIST_BOX_SCROLL_UP"),
        skin_style_set("DIALOG_LIST_BOX_SCROLL_DOWN"));
}

// Hands the control over to the grid. If the grid refuses the cell, the control is deleted here,
// so the caller has nothing to free in either case. A null control still leaves the caption in its
// row.
void coach_editor_row(WM_GRID *grid, int row, const char *caption, WM_SCREEN_OBJECT *control)
{
    grid->set_cell_text(0, row, caption, skin_style_set("PANEL_PROFILE_LABEL"));
    if (control && !grid->set_cell(1, row, control))
        delete control;
}

// The command tells the kinds of row apart: 0 is a section title, while a command without a skill
// is the projection, which is a list and not a number.
struct COACH_SKILL_ROW {
    int32_t command;
    const char *caption;   // a section title when skill is null
    int16_t COACH::*skill;
};

// The order here is the order on screen, and the commands need not ascend. Both the builder and
// apply_editor_field work from this table, so a new row with a command and a skill gets its edit
// and its storage together.
const COACH_SKILL_ROW COACH_SKILL_ROWS[] = {
    {0, "MANAGER RATINGS", nullptr},
    {431, "Handle Players", &COACH::handle_players},
    {432, "Handle Veterans", &COACH::handle_veterans},
    {433, "Handle Rookies", &COACH::handle_rookies},
    {434, "Teach Hitting", &COACH::teach_hitting},
    {435, "Teach Pitching", &COACH::teach_pitching},
    {436, "Teach Fielding", &COACH::teach_fielding},
    {0, "SCOUTING RATINGS", nullptr},
    {437, "Scout Majors", &COACH::scout_major},
    {438, "Scout Minors", &COACH::scout_minor},
    {439, "Scout Internationally", &COACH::scout_international},
    {440, "Scout Amateurs", &COACH::scout_amateur},
    {441, "Projection", nullptr},
    {0, "TRAINER RATINGS", nullptr},
    {444, "Heal Arms", &COACH::heal_arms},
    {443, "Heal Legs", &COACH::heal_legs},
    {445, "Heal Back", &COACH::heal_back},
    {446, "Heal Other", &COACH::heal_other},
    {447, "Fatigue Recovery", &COACH::heal_rest},
};

// Null comes back for an unknown command and also for 441, the projection, whose table row has no
// skill. Such commands go on to the switch in apply_editor_field.
int16_t COACH::*coach_skill_of(int32_t command)
{
    for (const COACH_SKILL_ROW &row : COACH_SKILL_ROWS)
        if (row.command == command)
            return row.skill;
    return nullptr;
}

// The staff slots the editor offers, with their captions.
struct COACH_JOB {
    // The slot is the list item's value. It becomes selected_job and is later passed to
    // hire_staff_member.
    int slot;
    const char *caption;
};
const COACH_JOB COACH_EDITOR_JOBS[] = {{1, "General Manager"},     {2, "Manager"},       {3, "Bench Coach"},
                                       {4, "Pitching Coach "},     {5, "Hitting Coach "}, {6, "Scouting Director "},
                                       {12, "Team Trainer "}};

// A league with a parent follows the parent's financial rule; if the parent cannot be found its
// own rule counts. A coach without a league has no financials. The database must be loaded, as it
// is used without a check.
bool coach_league_has_financials(const COACH &coach)
{
    const DATABASE &database = *app_state.database;
    const LEAGUE *league = database.get_league(coach.league_id);
    if (league && league->parent_league_id > 0)
        if (const LEAGUE *parent = database.get_league(league->parent_league_id))
            league = parent;
    return league && league->rules_financials;
}

}  // namespace

// Succeeds only for a number from low to high, both included, and leaves *value untouched
// otherwise, so callers can keep the old setting. With 0 to 200, "85" and "85 pts" give 85, while
// "250", "abc" and an empty text are refused.
bool coach_editor_number(const char *text, int32_t low, int32_t high, int32_t *value)
{
    if (!text || !*text)
        return false;
    // strtol sets errno on overflow but does not reset it on success, so an old ERANGE would make
    // a good number look bad.
    errno = 0;
    char *end = nullptr;
    const long number = std::strtol(text, &end, 10);
    // Only the decimal number the text starts with counts.
    if (end == text || errno == ERANGE || number < low || number > high)
        return false;
    *value = static_cast<int32_t>(number);
    return true;
}

// Builds the left grid with the person, team and salary data and the right grid with the ratings.
// Each control carries a command number: 100 to 103 belong to handle_team_change, the others to
// apply_editor_field, so a number changed here must be changed there too. Without commissioner
// rights nothing is built.
void COACH_PAGE::create_editor_view(COACH &coach)
{
    if (!coach_page_commissioner())
        return;
    DATABASE &database = *app_state.database;
    WM_SCREEN_OBJECT *content = frame->content();
    column_width = (content->width - 3) / 2;
    // The number of rows that fit the height, at least one. The form itself can run longer than
    // that.
    const auto rows = static_cast<int16_t>(std::max(1, content->height / COACH_EDITOR_ROW_HEIGHT));
    static constexpr int16_t ONE[] = {1};
    static constexpr int16_t TWO[] = {1, 1};
    WM_GRID *left = create_simple_grid_with_background(content, 0, 0, column_width, content->height - 1, 1, nullptr,
                                                       rows, skin_style_set("GRID"), skin_style_set("TABLE_SCROLLBAR"));
    if (!left)
        return;
    content->add_child(left, true);
    left->maximum_row_count = -1;
    left->set_cell_text(0, 0, "BASIC INFORMATION (HIT ENTER AFTER EDITING!)", skin_style_set("GRID_TITLE_LEFT"));
    // Column widths hold for the rows that follow, so the calls have to stay in step with row:
    // titles use one column, fields two and the measures three.
    left->set_column_widths(2, TWO);
    int row = 1;
    left->set_cell_text(0, row, "Coach ID", skin_style_set("PANEL_PROFILE_LABEL"));
    left->set_cell_text(1, row++, std::to_string(coach.player_id).c_str(), skin_style_set("GRID_ENTRY_RIGHT"));
    // The name getters may return null, and a std::string must not be built from a null pointer,
    // hence the fallback to an empty text.
    coach_editor_row(left, row++, "First Name", coach_editor_edit(301, coach.get_first_name() ? coach.get_first_name() : "", false, COACH_EDIT_LENGTH));
    coach_editor_row(left, row++, "Last Name", coach_editor_edit(300, coach.get_last_name() ? coach.get_last_name() : "", false, COACH_EDIT_LENGTH));
    coach_editor_row(left, row++, "Nick Name", coach_editor_edit(302, coach.get_nick_name() ? coach.get_nick_name() : "", false, COACH_EDIT_LENGTH));
    const int year = database.world->current_date.year;
    // Birth years run from 100 to 15 years before the current one: in 2030 the selector offers
    // 1930 to 2015.
    coach_editor_row(left, row++, "Date of Birth",
                     new (std::nothrow) DATE_SELECTOR(page_owner_callback, 307, 238, 20, coach.date_of_birth,
                                                      year - 100, year - 15, "DIALOG", 0));
    // The row counter moves only when the list exists, so a failed allocation leaves no empty
    // line.
    if (WM_LIST_BOX *nations = coach_editor_list(308)) {
        fill_nation_chooser_menu(nations, coach.nation_id, true);
        coach_editor_row(left, row++, "Nationality", nations);
    }
    if (WM_LIST_BOX *faces = coach_editor_list(309)) {
        for (int type = 1; type <= 5; ++type)
            faces->append_item(UTILITY_FUNCTIONS::get_ethnicity_string(type), type);
        faces->select_item_by_value(coach.facial_type, true);
        coach_editor_row(left, row++, "Facial Type", faces);
    }
    // The search text is kept in the page, because each search rebuilds the area and would
    // otherwise lose what was typed.
    WM_TEXT_EDIT *search = coach_editor_edit(311, city_search_text, false, COACH_EDIT_LENGTH);
    coach_editor_row(left, row++, "City Search (Hit ENTER)", search);
    if (WM_LIST_BOX *cities = coach_editor_list(310)) {
        // The city list depends on the search text and on the coach's nation, so a change of
        // either one needs a rebuild.
        VOND_STRING search_text(city_search_text.c_str());
        fill_city_chooser_menu(&search_text, &coach, nullptr, database.world->get_nation(coach.nation_id), cities,
                               search);
        coach_editor_row(left, row++, "Select City of Birth", cities);
    }
    ++row;
    static constexpr int16_t MEASURE[] = {2, 1, 1};
    left->set_column_widths(3, MEASURE);
    coach_editor_row(left, row, "Height (in Centimetres)",
                     coach_editor_edit(312, std::to_string(coach.height), true, COACH_EDIT_LENGTH));
    // The label is remembered so that apply_editor_field can update the converted height while the
    // user types, without rebuilding the area and replacing the edit in use. The weight below
    // works the same way.
    height_label = left->set_cell_text(2, row++, (" => " + std::string(UTILITY_FUNCTIONS::get_player_height_string(coach.height).c_str())).c_str(),
                                       skin_style_set("GRID_ENTRY_LEFT"));
    left->set_column_widths(3, MEASURE);
    coach_editor_row(left, row, "Weight (in Pound)",
                     coach_editor_edit(313, std::to_string(coach.weight), true, COACH_EDIT_LENGTH));
    weight_label = left->set_cell_text(2, row++, (" => " + std::string(UTILITY_FUNCTIONS::get_player_weight_string(coach.weight).c_str())).c_str(),
                                       skin_style_set("GRID_ENTRY_LEFT"));
    left->set_column_widths(2, TWO);
    if (WM_LIST_BOX *occupations = coach_editor_list(452)) {
        // The same range, 1 to 8, is tested again in apply_editor_field before it is stored; a
        // further type has to be added in both places.
        for (int type = 1; type <= 8; ++type)
            occupations->append_item(get_coach_type_text(type, true).c_str(), type);
        occupations->select_item_by_value(coach.position, true);
        coach_editor_row(left, row++, "Preferred Occupation", occupations);
    }
    left->set_column_widths(1, ONE);
    left->set_cell_text(0, row++, "TEAM INFORMATION, SELECT NEW TEAM", skin_style_set("GRID_TITLE_LEFT"));
    if (WM_LIST_BOX *leagues = coach_editor_list(100)) {
        leagues->append_item("No League selected", 0);
        for (int32_t i = 0; i < database.world->leagues.count(); ++i)
            if (const LEAGUE *league = database.world->leagues.get(i))
                leagues->append_item((std::string(league->name.c_str()) + " ("
                                      + get_league_level_name(league->league_level, false).c_str() + ")")
                                         .c_str(),
                                     league->league_id);
        leagues->select_item_by_value(selected_league_id, true);
        // The league and team lists fill a full-width row without a caption, so they bypass
        // coach_editor_row and must delete the refused control themselves.
        if (!left->set_cell(0, row++, leagues))
            delete leagues;
    }
    // Teams, jobs and the "Apply" button appear only once a league is chosen. Each choice is kept
    // in the page and marks the area as changed, so the next build shows the following step.
    if (selected_league_id > 0) {
        if (WM_LIST_BOX *teams = coach_editor_list(101)) {
            teams->append_item("None (Free Agent)", 0);
            for (int32_t i = 0; i < database.teams.count(); ++i) {
                const TEAM *team = database.teams.get(i);
                // Deleted teams, all-star teams and teams of other leagues are left out.
                if (!team || team->deleted || team->allstar_team || team->league_id != selected_league_id)
                    continue;
                std::string caption = std::string(team->get_name(true).c_str()) + " (";
                // A team with a parent shows the parent's abbreviation, its league and its level
                // in brackets, any other team just its league, which tells affiliates with similar
                // names apart.
                if (team->parent_team_id > 0)
                    caption += std::string(database.get_team_abbr(team->parent_team_id).c_str()) + ", "
                               + database.get_league_name(team->league_id).c_str() + " - "
                               + get_league_level_name(team->level, false).c_str();
                else
                    caption += database.get_league_name(team->league_id).c_str();
                teams->append_item((caption + ")").c_str(), team->team_id);
            }
            teams->select_item_by_value(selected_team_id, true);
            if (!left->set_cell(0, row++, teams))
                delete teams;
        }
        // A free agent holds no job, so a job left over from an earlier choice is dropped before
        // the button's state is worked out.
        if (selected_team_id == 0)
            selected_job = 0;
        const TEAM *chosen = selected_team_id != 0 ? database.get_team(selected_team_id) : nullptr;
        if (chosen) {
            left->set_column_widths(2, TWO);
            if (WM_LIST_BOX *jobs = coach_editor_list(102)) {
                jobs->append_item("None Selected", 0);
                for (const COACH_JOB &job : COACH_EDITOR_JOBS)
                    if (has_staff_slot(*chosen, job.slot))
                        jobs->append_item(job.caption, job.slot);
                jobs->select_item_by_value(selected_job, true);
                coach_editor_row(left, row++, "Select Job: ", jobs);
            }
        }
        left->set_column_widths(2, TWO);
        auto *apply = new (std::nothrow) WM_BUTTON(103, page_owner_callback, 0, 0, 99, 18,
                                                   skin_style_set("PANEL_BUTTON_SMALL"), "Apply");
        if (apply) {
            // Team 0 with no job is a complete choice, as it releases the coach. A real team needs
            // a job as well: team 5 with job 0 keeps the button disabled, team 5 with job 2
            // enables it.
            apply->set_enabled(selected_job != 0 || selected_team_id == 0);
            if (!left->set_cell(1, row++, apply))
                delete apply;
        }
    }
    if (coach_league_has_financials(coach)) {
        left->set_column_widths(1, ONE);
        left->set_cell_text(0, row++, "SALARY DATA", skin_style_set("GRID_TITLE_LEFT"));
        left->set_column_widths(2, TWO);
        // Both contract lengths use this list of 1 to 10 years, the range apply_editor_field
        // accepts for them.
        auto year_list = [](int32_t command, int32_t selected) {
            WM_LIST_BOX *list = coach_editor_list(command);
            if (list) {
                for (int years = 1; years <= 10; ++years)
                    list->append_item(std::to_string(years).c_str(), years);
                list->select_item_by_value(selected, true);
            }
            return list;
        };
        coach_editor_row(left, row++, "Contract Length in Years", year_list(448, coach.contract_years));
        // The amount is shown as formatted money and read back with parse_money, so the text may
        // hold more than digits.
        coach_editor_row(left, row++, "Salary per Year",
                         coach_editor_edit(449, database.format_money(coach.contract_salary).c_str(), true, COACH_EDIT_LENGTH));
        coach_editor_row(left, row++, "Contract Extension Years", year_list(450, coach.contract_extension_years));
        coach_editor_row(left, row++, "Extension Salary per Year",
                         coach_editor_edit(451, database.format_money(coach.contract_extension_salary).c_str(), true,
                                           COACH_EDIT_LENGTH));
    }

    // Starts two pixels after the left grid's end, which leaves a narrow gap between them.
    WM_GRID *right = create_simple_grid_with_background(content, column_width + 2, 0, content->width - 1,
                                                        content->height - 1, 1, nullptr, rows, skin_style_set("GRID"),
                                                        skin_style_set("TABLE_SCROLLBAR"));
    if (!right)
        return;
    content->add_child(right, true);
    right->maximum_row_count = -1;
    right->set_cell_text(0, 0, "RATINGS EDITOR (RANGE OF RATINGS: 1 - 200)", skin_style_set("GRID_TITLE"));
    right->set_column_widths(2, TWO);
    row = 1;
    coach_editor_row(right, row++, "Years Experience",
                     coach_editor_edit(466, std::to_string(coach.experience), true, COACH_RATING_LENGTH));
    // Three kinds of row come from the table: a title over one column, the projection as a list of
    // 0 to 4, and a number edit for each skill. After a title the two columns are set again for
    // the fields below it.
    for (const COACH_SKILL_ROW &entry : COACH_SKILL_ROWS) {
        if (entry.command == 0) {
            right->set_column_widths(1, ONE);
            right->set_cell_text(0, row++, entry.caption, skin_style_set("GRID_TITLE"));
            right->set_column_widths(2, TWO);
        } else if (!entry.skill) {
            if (WM_LIST_BOX *projection = coach_editor_list(entry.command)) {
                for (int value = 0; value <= 4; ++value)
                    projection->append_item(get_scouting_preference_text(value).c_str(), value);
                projection->select_item_by_value(coach.scout_amateur_preference, true);
                coach_editor_row(right, row++, entry.caption, projection);
            }
        } else {
            coach_editor_row(right, row++, entry.caption,
                             coach_editor_edit(entry.command, std::to_string(coach.*entry.skill), true, COACH_RATING_LENGTH));
        }
    }
}

// Writes a single field into the coach's record as soon as its control reports, with no "Apply" in
// between. Input that fails its check leaves the old value in place. The coach is looked up by id
// on each call, so no pointer is kept from the time the editor was built.
int COACH_PAGE::apply_editor_field(WM_SCREEN_OBJECT *source, int32_t command)
{
    DATABASE *database = app_state.database;
    COACH *coach = database ? database->get_coach(coach_id) : nullptr;
    // The rights may have been lost since the editor was built.
    if (!coach || !coach_page_commissioner())
        return PMC_NOTHING;
    // The control's real type decides what can be read. For anything but an edit the text is
    // empty, and for anything but a list box the list is null, which the cases below test before
    // they use value.
    const auto *edit = dynamic_cast<const WM_TEXT_EDIT *>(source);
    const char *text = edit && edit->get_text() ? edit->get_text() : "";
    const auto *list = dynamic_cast<const WM_LIST_BOX *>(source);
    const auto value = list ? static_cast<int32_t>(list->get_selected_value()) : 0;
    int32_t number = 0;
    // Skills are handled through the table before the switch, so the switch needs no case for
    // them.
    if (int16_t COACH::*skill = coach_skill_of(command)) {
        // A rating outside 0 to 200 keeps the old one.
        if (coach_editor_number(text, 0, 200, &number))
            coach->*skill = static_cast<int16_t>(number);
        return PMC_NOTHING;
    }
    switch (command) {
    case 300:
        // An empty first or last name is ignored and the old one stays. The nickname has no such
        // test, so it can be removed by emptying its edit.
        if (*text)
            coach->set_last_name(database, text);
        break;
    case 301:
        if (*text)
            coach->set_first_name(database, text);
        break;
    case 302:
        coach->set_nick_name(text);
        break;
    case 307:
        if (const auto *picker = dynamic_cast<const DATE_SELECTOR *>(source)) {
            // The age is stored beside the date of birth, so the two must be changed together.
            coach->date_of_birth = picker->get_date();
            coach->age = static_cast<int16_t>(years_between(coach->date_of_birth, database->world->current_date));
        }
        break;
    case 308:
        if (list) {
            // The old search belongs to the former nation's cities. It is cleared before the
            // rebuild so that the new nation's list does not start out filtered by it.
            coach->nation_id = value;
            city_search_text.clear();
            mark_area_changed();
        }
        break;
    case 309:
        // Picking the type the coach already has does nothing, which keeps his picture. For a real
        // change the picture is cleared and picture_coach_id is set to an id no coach has before
        // the area is rebuilt.
        if (list && value != 0 && value != coach->facial_type) {
            coach->facial_type = value;
            coach->clear_picture(database->profile_pictures_folder.get(), database->person_pictures_folder.get());
            picture_coach_id = -1;
            mark_area_changed();
        }
        break;
    case 310:
        if (list && value > 0) {
            // All pages are marked here, not just this area, and the search is cleared as it has
            // served its purpose.
            coach->city_of_birth_id = value;
            city_search_text.clear();
            manager->mark_all_pages_for_recreation();
        }
        break;
    case 311:
        // Only the page's search text changes; the coach's city stays until one is picked from the
        // list.
        city_search_text = text;
        mark_area_changed();
        break;
    case 312:
    case 313:
        // Positive and within the record's 16-bit field, else unchanged.
        if (coach_editor_number(text, 1, INT16_MAX, &number)) {
            const bool height = command == 312;
            (height ? coach->height : coach->weight) = static_cast<int16_t>(number);
            WM_SCRIPT *label = height ? height_label : weight_label;
            if (label)
                label->set_text((" => " + std::string(height ? UTILITY_FUNCTIONS::get_player_height_string(number).c_str()
                                                             : UTILITY_FUNCTIONS::get_player_weight_string(number).c_str()))
                                    .c_str());
        }
        break;
    case 466:
        // The limit of 200 also keeps the number within the 8-bit field it is cast to.
        if (coach_editor_number(text, 0, 200, &number))
            coach->experience = static_cast<uint8_t>(number);
        break;
    case 441:
        if (list && value >= 0 && value <= 4)
            coach->scout_amateur_preference = static_cast<int16_t>(value);
        break;
    case 448:
    case 450:
        // The conditional picks the field itself and not a copy of it, so one assignment serves
        // both the contract and its extension.
        if (list && value >= 1 && value <= 10)
            (command == 448 ? coach->contract_years : coach->contract_extension_years) = static_cast<uint8_t>(value);
        break;
    case 449:
    case 451: {
        // A negative salary is refused.
        const int32_t amount = database->parse_money(text);
        if (amount >= 0)
            (command == 449 ? coach->contract_salary : coach->contract_extension_salary) = amount;
        break;
    }
    case 452:
        // This records the preferred occupation only. The job on a team changes through
        // handle_team_change.
        if (list && value >= 1 && value <= 8)
            coach->position = static_cast<uint8_t>(value);
        break;
    default:
        break;
    }
    return PMC_NOTHING;
}

// Commands 100 to 102 only record the choice in the page and have the area rebuilt. Any other
// command carries out the move, so the coach and the teams stay unchanged until "Apply" is
// pressed.
int COACH_PAGE::handle_team_change(WM_SCREEN_OBJECT *source, int32_t command)
{
    DATABASE *database = app_state.database;
    COACH *coach = database ? database->get_coach(coach_id) : nullptr;
    if (!coach || !coach_page_commissioner())
        return PMC_NOTHING;
    const auto *list = dynamic_cast<const WM_LIST_BOX *>(source);
    const auto value = list ? static_cast<int32_t>(list->get_selected_value()) : 0;
    switch (command) {
    case 100:
        // A team belongs to one league and a job to one team, so a new choice resets the ones
        // below it. Otherwise "Apply" could act on a team from the league chosen before.
        selected_league_id = value;
        selected_team_id = 0;
        selected_job = 0;
        mark_area_changed();
        return PMC_NOTHING;
    case 101:
        selected_team_id = value;
        selected_job = 0;
        mark_area_changed();
        return PMC_NOTHING;
    case 102:
        // The rebuild is needed even though no row is added, because the button's enabled state
        // depends on the job.
        selected_job = value;
        mark_area_changed();
        return PMC_NOTHING;
    default:
        break;
    }
    // Stays null for 0, the free agent choice, and for an id that has no team.
    TEAM *target = selected_team_id >= 1 ? database->get_team(selected_team_id) : nullptr;
    // A team chosen without a job: "Apply" was shown disabled.
    if (selected_team_id != 0 && (!target || selected_job < 1))
        return PMC_NOTHING;
    // The coach leaves his present team before anything is filled, so a move to another job in the
    // same team does not leave him in two slots. For the free agent choice this step is the whole
    // move.
    if (TEAM *current = coach->team_id >= 1 ? database->get_team(coach->team_id) : nullptr) {
        current->release_coach(coach, false);
        coach->make_free_agent();
    }
    if (target && selected_job >= 1) {
        // The manager's id is read from the team's own field, the other jobs go through
        // get_staff_id.
        const int32_t holder_id =
            selected_job == STAFF_MANAGER ? target->manager : get_staff_id(*target, selected_job);
        // An id below 1 means the slot is empty. The test against coach_id keeps the coach being
        // hired from being released as his own predecessor. Anyone else in the slot becomes a free
        // agent and is not moved to another job.
        if (COACH *holder = holder_id >= 1 && holder_id != coach_id ? database->get_coach(holder_id) : nullptr) {
            holder->make_free_agent();
            target->release_coach(holder, false);
        }
        int32_t salary = 0;
        uint8_t years = 0;
        // Salary and length come from the coach's demand towards the new team, not from the
        // editor's contract rows. It is worked out before the hiring, which needs both numbers.
        coach->calc_contract_demand(target->team_id, false, &salary, &years);
        hire_staff_member(target, coach, selected_job, salary, years);
    }
    // The move can change two teams and a second coach, so other pages may be out of date as well
    // as this one.
    manager->mark_all_pages_for_recreation();
    return PMC_REBUILD_PAGE;
}
