// wizard_dialog.cpp - the wizard's construction, step table, navigation,
// per-frame handler and its one control callback.
#include "dialogs/league_setup/wizard/wizard_dialog.h"

#include <iterator>

#include "app/app_state.h"
#include "app/dialog_help.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/input.h"
#include "setup/setup_area.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/style_set.h"
#include "utilities/program_log.h"

namespace {

// The page a step shows.
enum class WIZARD_PAGE {
    // The first page is chosen by kind before the step table is consulted, so no row of STEPS
    // names this value.
    FIRST,
    STANDARD_LIST,
    STRUCTURE,
    NAMES,
    MINOR_LEAGUES,
    RULES,
    SCHEDULE,
    PICTURES,
    HISTORICAL_SEASON,
    HISTORICAL_OPTIONS,
    LAST,   // the manager page in new-game mode, the ready page in adding mode
};

// A button state of the step table: left as it was, off or on.
constexpr int8_t KEEP = -1, OFF = 0, ON = 1;

// One row per page, looked up by kind and step together. KEEP has a meaning for the cancel column
// alone: setup() compares previous and next with ON, so KEEP there would switch the button off.
struct WIZARD_STEP {
    int32_t kind;
    int32_t step;
    const char *title;
    int8_t cancel, previous, next;
    WIZARD_PAGE page;
};

// "Previous Step" is off wherever going back would cross a change already
// made to the database: the league chosen or created, the minor leagues.
constexpr WIZARD_STEP STEPS[] = {
    {WIZARD_STANDARD, 1, "Standard League Creation Wizard - Step 1 out of 5", KEEP, OFF, OFF,
     WIZARD_PAGE::STANDARD_LIST},
    {WIZARD_STANDARD, 2, "Standard League Creation Wizard - Step 2 out of 5", ON, OFF, ON,
     WIZARD_PAGE::NAMES},
    {WIZARD_STANDARD, 3, "Standard League Creation Wizard - Step 3 out of 5", ON, ON, ON,
     WIZARD_PAGE::RULES},
    {WIZARD_STANDARD, 4, "Standard League Creation Wizard - Step 4 out of 5", ON, ON, ON,
     WIZARD_PAGE::PICTURES},
    {WIZARD_STANDARD, 5, "Standard League Creation Wizard - Step 5 out of 5", ON, ON, ON,
     WIZARD_PAGE::LAST},
    {WIZARD_FICTIONAL, 1, "Fictional League Creation Wizard - Step 1 out of 7", ON, OFF, ON,
     WIZARD_PAGE::STRUCTURE},
    {WIZARD_FICTIONAL, 2, "Fictional League Creation Wizard - Step 2 out of 7", ON, ON, ON,
     WIZARD_PAGE::NAMES},
    {WIZARD_FICTIONAL, 3, "Fictional League Creation Wizard - Step 3 out of 7", ON, ON, ON,
     WIZARD_PAGE::MINOR_LEAGUES},
    {WIZARD_FICTIONAL, 4, "Fictional League Creation Wizard - Step 4 out of 7", ON, OFF, ON,
     WIZARD_PAGE::RULES},
    {WIZARD_FICTIONAL, 5, "Fictional League Creation Wizard - Step 5 out of 7", ON, ON, ON,
     WIZARD_PAGE::SCHEDULE},
    {WIZARD_FICTIONAL, 6, "Fictional League Creation Wizard - Step 6 out of 7", ON, ON, ON,
     WIZARD_PAGE::PICTURES},
    {WIZARD_FICTIONAL, 7, "Fictional League Creation Wizard - Step 7 out of 7", ON, ON, ON,
     WIZARD_PAGE::LAST},
    {WIZARD_HISTORICAL, 1, "Historical League Creation Wizard - Step 1 out of 6", KEEP, OFF, ON,
     WIZARD_PAGE::HISTORICAL_SEASON},
    {WIZARD_HISTORICAL, 2, "Historical League Creation Wizard - Step 2 out of 6", ON, OFF, ON,
     WIZARD_PAGE::NAMES},
    {WIZARD_HISTORICAL, 3, "Historical League Creation Wizard - Step 3 out of 6", ON, ON, ON,
     WIZARD_PAGE::MINOR_LEAGUES},
    {WIZARD_HISTORICAL, 4, "Historical League Creation Wizard - Step 4 out of 6", ON, OFF, ON,
     WIZARD_PAGE::HISTORICAL_OPTIONS},
    {WIZARD_HISTORICAL, 5, "Historical League Creation Wizard - Step 5 out of 6", ON, ON, ON,
     WIZARD_PAGE::PICTURES},
    {WIZARD_HISTORICAL, 6, "Historical League Creation Wizard - Step 6 out of 6", ON, ON, ON,
     WIZARD_PAGE::LAST},
};

// Null means the pair has no row, which setup() turns into false. Kind WIZARD_FICTIONAL with step
// 4, for example, gives the rules row, whose previous column is OFF.
const WIZARD_STEP *find_step(int32_t kind, int32_t step)
{
    for (const WIZARD_STEP &entry : STEPS)
        if (entry.kind == kind && entry.step == step)
            return &entry;
    return nullptr;
}

// Has to agree with the highest step of each kind in STEPS and with the "out of" number in the
// titles. is_last_step() relies on it to make the Next button finish the wizard, so adding a step
// means changing the table, the titles, this number and the fixed step numbers in navigate().
int32_t last_step_of(int32_t kind)
{
    switch (kind) {
    case WIZARD_STANDARD: return 5;
    case WIZARD_FICTIONAL: return 7;
    case WIZARD_HISTORICAL: return 6;
    default: return 0;
    }
}

void mark_all_pages()
{
    // The page manager may not exist, in which case there is nothing to mark.
    if (wm_toolkit.page_manager)
        wm_toolkit.page_manager->mark_all_pages_for_recreation();
}

}  // namespace

// The order matters: setup() uses the four buttons and the content area, so both must exist before
// it runs, and kind and step must be set by then because they choose the page it builds.
WIZARD_DIALOG::WIZARD_DIALOG(DATABASE *universe, bool open_historical)
    : FULLSCREEN_DIALOG_BASE("LEAGUE CREATION WIZARD"), database(universe)
{
    // The wizard and the boxes it opens close together on code 3.
    flags |= WMF_AUTO_CLOSE;
    // In adding mode the running game's present year becomes the start year; for a new game the
    // world's value is left as it is.
    if (!is_new_game_mode() && database && database->world)
        database->world->start_year = database->world->current_date.year;
    // handle_callback is static, so each button carries the wizard's address as its first argument
    // and gets it cast back there.
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const int button_width = content()->width / 5;
    advanced = add_button(DIALOG_BUTTON_OTHER, "Advanced Mode", self, WIZARD_ADVANCED,
                          button_width, handle_callback);
    cancel = add_button(DIALOG_BUTTON_NEGATIVE, "Cancel", self, WIZARD_CANCEL, button_width,
                        handle_callback);
    previous = add_button(DIALOG_BUTTON_RIGHT_OTHER, "Previous Step", self, WIZARD_PREVIOUS,
                          button_width, handle_callback);
    next = add_button(DIALOG_BUTTON_RIGHT_OTHER, "Next Step", self, WIZARD_NEXT, button_width,
                      handle_callback);
    // The content area below is cut from the holder's position and size as they stand after this
    // call.
    layout(0, 0);
    WM_MANAGER *holder = content();
    content_script = new WM_SCRIPT(get_style_set(nullptr, "FULLSCREEN_DIALOG_BACKGROUND"),
                                   holder->x, holder->y, holder->x + holder->width - 2,
                                   holder->y + holder->height - 21, "");
    holder->add_child(content_script, false);
    // Without this the defaults hold, kind WIZARD_FIRST_PAGE and step 0, and the first page is
    // built.
    if (open_historical) {
        kind = WIZARD_HISTORICAL;
        step = 1;
    }
    if (!setup())
        error_msgbox("WIZARD_DIALOG::WIZARD_DIALOG - unable to setup");
}

WIZARD_DIALOG::~WIZARD_DIALOG()
{
    // open_database_chooser() hands the chooser the address of this member through remember_in().
    // That address dies with the wizard, so the tie is dealt with here first.
    forget_holder(database_chooser);
}

bool WIZARD_DIALOG::is_new_game_mode() const
{
    // The mode is not stored but follows from comparing addresses. The null test keeps a wizard
    // without a database out of new-game mode even if there is no new game's database either.
    return database != nullptr && database == get_new_game_database();
}

LEAGUE *WIZARD_DIALOG::current_league() const
{
    // league_id starts at -1, meaning that no league has been chosen or created yet.
    if (!database || !database->world || league_id < 0)
        return nullptr;
    return database->world->get_league(league_id);
}

bool WIZARD_DIALOG::is_last_step() const
{
    // The first page is excluded by name because its step 0 would equal the 0 that last_step_of()
    // gives for it.
    return kind != WIZARD_FIRST_PAGE && step == last_step_of(kind);
}

void WIZARD_DIALOG::remember(intptr_t value, WM_SCREEN_OBJECT *control)
{
    // Holds a bare pointer to a control of the current page, so an entry is good until setup()
    // clears the list. If a value is entered twice, find_control() returns the earlier control.
    controls.emplace_back(value, control);
}

WM_SCREEN_OBJECT *WIZARD_DIALOG::find_control(intptr_t value) const
{
    for (const auto &[control_value, control] : controls)
        if (control_value == value)
            return control;
    return nullptr;
}

// Event handlers don't call this directly but set rebuild, and monitor() runs it on a later pass.
// The control whose callback is running is itself a child of the content area that gets emptied
// here.
bool WIZARD_DIALOG::setup()
{
    set_usage_id(WIZARD_DIALOG_ID);
    // Set afresh for each page, because the historical season page switches the button off further
    // down.
    advanced->set_enabled(is_new_game_mode());
    remove_all_children(content_script, false, true);
    // The list, the grid and the date selectors point at children of the content area, so they are
    // reset together with its emptying; otherwise they would still refer to the previous page.
    controls.clear();
    current_grid = nullptr;
    last_paragraph = recap_paragraph = nullptr;
    date_selector_1 = date_selector_2 = date_selector_3 = nullptr;
    // Page builders may change these, as the historical season page does with 280 and 300. Without
    // the reset their widths would carry over to the next page.
    row_left = 0;
    row_label_width = row_control_width = 320;

    if (kind == WIZARD_FIRST_PAGE) {
        set_title("LEAGUE CREATION WIZARD");
        previous->set_enabled(false);
        next->set_enabled(false);
        build_first_page();
        return true;
    }
    const WIZARD_STEP *entry = find_step(kind, step);
    if (!entry)
        return false;
    set_title(entry->title);
    // A row with KEEP, such as step 1 of the standard wizard, leaves Cancel in the state the page
    // before gave it.
    if (entry->cancel != KEEP)
        cancel->set_enabled(entry->cancel == ON);
    previous->set_enabled(entry->previous == ON);
    next->set_enabled(entry->next == ON);
    // The same button serves all steps, so the plain caption has to be put back when the user
    // returns from the last step.
    if (is_last_step())
        next->set_caption(is_new_game_mode() ? "START GAME" : "ADD LEAGUE");
    else
        next->set_caption("Next Step");
    // Must come after the general enabling above, which it overrides in new-game mode.
    if (entry->page == WIZARD_PAGE::HISTORICAL_SEASON)
        advanced->set_enabled(false);

    switch (entry->page) {
    case WIZARD_PAGE::STANDARD_LIST: build_standard_list(); return true;
    case WIZARD_PAGE::STRUCTURE: return build_structure_page();
    case WIZARD_PAGE::NAMES: return build_names_page();
    case WIZARD_PAGE::MINOR_LEAGUES: return build_minor_leagues_page();
    case WIZARD_PAGE::LAST:
        // Both forms of the last page need the league, and build_ready_page() has no result to
        // report a missing one with, so the test is made here for the two of them.
        if (!current_league())
            return false;
        if (is_new_game_mode())
            return build_manager_page();
        build_ready_page();
        return true;
    case WIZARD_PAGE::RULES: return build_rules_page();
    case WIZARD_PAGE::SCHEDULE: return build_schedule_page();
    case WIZARD_PAGE::PICTURES: return build_pictures_page();
    case WIZARD_PAGE::HISTORICAL_SEASON: return build_historical_season_page();
    case WIZARD_PAGE::HISTORICAL_OPTIONS: return build_historical_options_page();
    case WIZARD_PAGE::FIRST: break;
    }
    return true;
}

int WIZARD_DIALOG::monitor()
{
    if (rebuild) {
        // Cleared before the build, so that a request raised while the page is being built
        // survives for the next pass.
        rebuild = 0;
        setup();
    }
    if (visible && last_key == VK_F1) {
        // The key is used up here, so that one press opens the help page once and is not seen
        // again on the next pass.
        last_key = -1;
        open_help_page(this, 1, WIZARD_DIALOG_ID);
        return PMC_NOTHING;
    }
    return FULLSCREEN_DIALOG_BASE::monitor();
}

// Sorts a value by range: help topics first, then negative values to navigate(), then the two box
// codes, and the rest to the page's controls. WIZARD_NEXT, -1, goes to navigate(), while 6021
// reaches handle_page_control() and creates a standard setup.
int WIZARD_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t wizard, intptr_t value)
{
    if (source == nullptr) {
        error_msgbox("WIZARD_DIALOG::handle_callback - invalid object");
        return PMC_NOTHING;
    }
    auto *self = reinterpret_cast<WIZARD_DIALOG *>(wizard);
    if (self == nullptr) {
        error_msgbox("WIZARD_DIALOG::handle_callback - invalid wizard dialog");
        return PMC_NOTHING;
    }
    if (is_help_topic_code(value)) {
        show_help_page(static_cast<int32_t>(value));
        return PMC_NOTHING;
    }
    if (value < 0)
        return self->navigate(value);
    switch (value) {
    case WIZARD_KEEP_OPEN:
    // Both codes close just the box on top; the wizard below stays on its current step.
    case WIZARD_BOX_CANCEL: mark_all_pages(); return PMC_REMOVE_FROM_DIALOG_STACK;
    default: return self->handle_page_control(source, value);
    }
}

int WIZARD_DIALOG::navigate(intptr_t value)
{
    switch (value) {
    case WIZARD_NEXT:
        // Tested before any step is added, so step can't run past the last row of the table.
        if (is_last_step())
            return finish();
        if (kind == WIZARD_HISTORICAL && step == 1) {
            // A failed load keeps the wizard on step 1, but the page is rebuilt either way.
            if (load_historical_league())
                step = 2;
            rebuild = 1;
            return PMC_NOTHING;
        }
        // Step 3 is the minor leagues page for these two kinds; in the standard wizard it is the
        // rules page, hence the test of kind. The leagues are created on leaving the page, and
        // step 4 has Previous off, so the same wizard can't create them twice.
        if ((kind == WIZARD_FICTIONAL || kind == WIZARD_HISTORICAL) && step == 3) {
            create_minor_leagues();
            ++step;
            rebuild = 1;
            return PMC_NOTHING;
        }
        ++step;
        rebuild = 1;
        return PMC_NOTHING;
    case WIZARD_PREVIOUS:
        // No lower limit is tested here. The table keeps Previous off on step 1 of each kind, and
        // setup() does so on the first page.
        --step;
        rebuild = 1;
        return PMC_NOTHING;
    case WIZARD_CANCEL: {
        // Nothing has been created on the first page, so it closes without asking.
        if (kind == WIZARD_FIRST_PAGE) {
            mark_all_pages();
            return PMC_REMOVE_FROM_DIALOG_STACK;
        }
        const intptr_t self = reinterpret_cast<intptr_t>(this);
        // "Yes" returns to this method as WIZARD_CONFIRM_CANCEL, and "No" closes the box through
        // handle_callback().
        const DIALOG_BUTTON_SPEC specs[] = {{"Help", self, 20000027, DIALOG_BUTTON_OTHER},
                                            {"Yes", self, WIZARD_CONFIRM_CANCEL, DIALOG_BUTTON_POSITIVE},
                                            {"No", self, WIZARD_KEEP_OPEN, DIALOG_BUTTON_NEGATIVE}};
        open_box("Question", "Are you sure? This will delete the league you are currently creating.",
                 specs, static_cast<int>(std::size(specs)));
        return PMC_NOTHING;
    }
    case WIZARD_CONFIRM_CANCEL:
        // A wizard cancelled before a league exists still has -1 here and deletes nothing.
        if (league_id > 0)
            delete_created_league();
        return PMC_CLOSE_AUTO_CLOSE_DIALOGS;
    case WIZARD_ADVANCED:
        if (!is_new_game_mode())
            return PMC_NOTHING;
        // The typed names live in the wizard's own strings, so they are written to the manager and
        // the local user before the wizard goes away.
        if (manager && database) {
            manager->set_first_name(database, first_name.c_str());
            manager->set_last_name(database, last_name.c_str());
            app_state.local_user.first_name.set(first_name.c_str());
            app_state.local_user.last_name.set(last_name.c_str());
        }
        mark_all_pages();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    default: return PMC_NOTHING;
    }
}

// The order of the tests decides who gets a value. The first page takes all of its own, then come
// ranges and fixed values, and what remains goes to the names page. A new control needs its own
// test here or it ends up there.
int WIZARD_DIALOG::handle_page_control(WM_SCREEN_OBJECT *source, intptr_t value)
{
    if (kind == WIZARD_FIRST_PAGE)
        return handle_first_page_control(source, value);
    // This is how step 1 of the standard wizard moves on, since Next is off there. If the creation
    // fails, the list stays open.
    if (value >= WIZARD_FIRST_STANDARD_SETUP && value <= WIZARD_LAST_STANDARD_SETUP) {
        if (create_standard_setup(value)) {
            ++step;
            rebuild = 1;
        }
        return PMC_NOTHING;
    }
    if (value == WIZARD_STRUCTURE_LIST || value == WIZARD_SUB_LEAGUE_COUNT
        || value == WIZARD_DIVISIONS_1 || value == WIZARD_DIVISIONS_2
        || (value >= WIZARD_TEAMS_1 && value < WIZARD_TEAMS_1 + LEAGUE_STRUCTURE_MAX_DIVISIONS)
        || (value >= WIZARD_TEAMS_2 && value < WIZARD_TEAMS_2 + LEAGUE_STRUCTURE_MAX_DIVISIONS))
        return handle_structure_control(source, value);
    // Level 4's box, for example, arrives as 70004.
    if ((value >= WIZARD_MINOR_LEVEL + 2 && value <= WIZARD_MINOR_LEVEL + 6)
        || value == WIZARD_REAL_TRANSACTIONS || value == WIZARD_REAL_LINEUPS
        || value == WIZARD_FULL_MINOR_ROSTERS || value == WIZARD_BLOCK_FICTIONAL)
        return handle_minor_league_control(source, value);
    switch (value) {
    case WIZARD_STANDARD_SEASON:
    case WIZARD_INAUGURAL_DRAFT:
    case WIZARD_IMPORT_ROOKIES:
    case WIZARD_AMATEUR_DRAFT:
    case WIZARD_DRAFT_DATE:
    case WIZARD_DRAFT_ROUNDS:
    case WIZARD_FOREIGNER_PERCENTAGE: return handle_rules_control(source, value);
    case WIZARD_PLAYER_PICTURES:
    case WIZARD_CREATE_PICTURES:
    case WIZARD_UPDATE_PICTURES:
    case WIZARD_COACH_PICTURES:
    case WIZARD_PICTURE_COLOUR: return handle_pictures_control(source, value);
    case WIZARD_SEASON_START:
    case WIZARD_GAMES_PER_TEAM:
    case WIZARD_BALANCED_SCHEDULE:
    case WIZARD_SERIES_LENGTH:
    case WIZARD_INTERLEAGUE:
    case WIZARD_SPLIT_SEASON:
    case WIZARD_ALLSTAR_GAME:
    case WIZARD_AUTO_ALLSTAR:
    case WIZARD_ALLSTAR_DATE:
    case WIZARD_PLAYOFF_MODE:
    case WIZARD_DISABLE_PLAYOFFS: return handle_schedule_control(source, value);
    case WIZARD_FIRST_NAME:
    case WIZARD_LAST_NAME:
    case WIZARD_NATIONALITY:
    case WIZARD_BIRTH_DATE:
    case WIZARD_UNEMPLOYED:
    case WIZARD_COMMISSIONER:
    case WIZARD_GAME_NAME:
    case WIZARD_START_YEAR: return handle_manager_control(source, value);
    case WIZARD_ERA:
    case WIZARD_SEASON:
    case WIZARD_COMPLETE_HISTORY:
    case WIZARD_ERA_OPTION:
    case WIZARD_TOGGLE_ADVANCED:
    case WIZARD_OPTIMIZE_RATINGS:
    case WIZARD_CURRENT_BASIS:
    case WIZARD_POTENTIAL_BASIS:
    case WIZARD_FIELDING_BASIS:
    case WIZARD_STAMINA_BASIS:
    case WIZARD_RANDOM_SPLITS:
    case WIZARD_ADJUST_HITTERS:
    case WIZARD_WEAKEN_HITTERS:
    case WIZARD_ADJUST_PITCHERS:
    case WIZARD_WEAKEN_PITCHERS:
    case WIZARD_DATABASE_PATH:
    case WIZARD_DATABASE_HELP:
    case WIZARD_DATABASE_CONFIRM: return handle_historical_season_control(source, value);
    case WIZARD_DEVELOPMENT:
    case WIZARD_AUTO_EXPAND:
    case WIZARD_EXPANSION_DRAFT:
    case WIZARD_FINANCIAL_IMPORT: return handle_historical_options_control(source, value);
    default:
        // The offset is the team id, from 1 to 9999: 80123 stands for team 123.
        if (value > WIZARD_MANAGER_TEAM && value < WIZARD_MANAGER_TEAM + 10000)
            return handle_manager_control(source, value);
        // Rounds run from 1 to 50, so the best-of lists use 2100 to 2149 and the names 2200 to
        // 2249. Round 3 has 2102 and 2202.
        if ((value > WIZARD_ROUND_BEST_OF && value <= WIZARD_ROUND_BEST_OF + 50)
            || (value > WIZARD_ROUND_NAME && value <= WIZARD_ROUND_NAME + 50))
            return handle_schedule_control(source, value);
        return handle_names_control(source, value);
    }
}
