// league_options_handlers.cpp - what the league options page does with its
// widgets, menus, boxes and dialogs, and its frame step: the option rows
// stored through the shared table, then the page's own effect; the league
// list, the tabs, the date rows, the colour dialog and the wizard.
#include "pages/options/league_options_page.h"

#include <new>

#include "app/app_state.h"
#include "dialogs/league_setup/league_color_dialog.h"
#include "dialogs/league_setup/wizard/wizard_dialog.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/options/import_export_functions.h"
#include "pages/options/league_functions.h"
#include "pages/options/league_options_menus.h"
#include "pages/options/option_grid.h"
#include "pages/options/picture_functions.h"
#include "pages/options/setup_option_effects.h"
#include "setup/new_game/new_game_options.h"
#include "ui/game/date_selector.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/page_manager_code.h"
#include "utilities/calendar_date.h"
#include "utilities/program_log.h"

namespace {

constexpr int32_t LEAGUE_COLOR_HELP_TOPIC = 1011;
constexpr int32_t SELECT_LEAGUE_LAST = 100999;
constexpr int32_t FIRST_HELP_COMMAND = 20000000, LAST_HELP_COMMAND = 30000100;

}  // namespace

int GAME_SETUP_PAGE::handle_callback(WM_SCREEN_OBJECT *source, intptr_t page, intptr_t id)
{
    auto *self = reinterpret_cast<GAME_SETUP_PAGE *>(page);
    if (!source || !self) {
        error_msgbox("GAME_SETUP_PAGE::handle_callback - invalid object");
        return PMC_NOTHING;
    }
    return self->widget_callback(source, static_cast<int32_t>(id));
}

int GAME_SETUP_PAGE::widget_callback(WM_SCREEN_OBJECT *source, int32_t id)
{
    if (is_minor_league_command(id))
        return add_minor_leagues(*this, id);
    if (id >= SETUP_SELECT_LEAGUE_ID && id <= SELECT_LEAGUE_LAST) {
        league_id = id - SETUP_SELECT_LEAGUE_ID;
        load_structure_counts();
        mark_area_changed();
        return PMC_NOTHING;
    }
    switch (id) {
    case SETUP_ADD_LEAGUE_ID:
        open_wizard = 1;
        return PMC_NOTHING;
    case SETUP_LEAGUE_COLORS_ID: {
        const intptr_t self = reinterpret_cast<intptr_t>(this);
        auto *dialog = new LEAGUE_COLOR_DIALOG(league_id, self, self, handle_callback);
        dialog->remember_in(&color_dialog);
        open_dialog(dialog, false);
        dialog->show(true);
        return PMC_NOTHING;
    }
    case LEAGUE_COLOR_HELP:
        open_help_page(nullptr, 2, LEAGUE_COLOR_HELP_TOPIC);
        return PMC_NOTHING;
    case LEAGUE_COLOR_OK: {
        auto *dialog = dynamic_cast<LEAGUE_COLOR_DIALOG *>(color_dialog);
        if (!dialog || !dialog->apply_color_edits())
            return PMC_NOTHING;
        manager->mark_all_pages_for_recreation();
        return PMC_DELETE_DIALOGS;
    }
    default:
        break;
    }
    bool handled = false;
    return store_option(source, id, 0, &handled);
}

// The shared table stores the value into the loaded game; the page's own
// effect follows. An id in neither table does nothing.
int GAME_SETUP_PAGE::store_option(WM_SCREEN_OBJECT *source, int32_t id, intptr_t extra, bool *handled)
{
    const NEW_GAME_OPTION_ROW *row = find_new_game_option_row(id);
    const SETUP_OPTION_EFFECT *effect = find_setup_option_effect(id);
    *handled = row || effect;
    DATABASE *database = app_state.database;
    if (!*handled || !database || !database->world)
        return PMC_NOTHING;
    const NEW_GAME_VALUE value = option_widget_value(source);
    LEAGUE *league = selected_league();
    bool stored = false;
    if (row && store_new_game_option(*row, id, database, league, value) == NEW_GAME_OPTION_STORE::NO_FIELD)
        return PMC_NOTHING;
    stored = row != nullptr;
    if (!effect)
        return PMC_NOTHING;
    if (effect->effect)
        effect->effect(SETUP_OPTION_CONTEXT{this, database, league, database->world.get(), &value, id, extra, stored});
    if (effect->rebuild)
        mark_area_changed();
    return effect->code;
}

int GAME_SETUP_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    return handle_page(source, static_cast<int32_t>(command), extra);
}

int GAME_SETUP_PAGE::handle_page(WM_SCREEN_OBJECT *source, int32_t id, intptr_t extra)
{
    if (source)
        for (DATE_SELECTOR *selector : date_selectors)
            if (selector && selector == source)
                return date_chosen(source);
    // A tab click: the frame names the tab in extra.
    if (id == SETUP_TAB_COMMAND)
        return change_tab(static_cast<int32_t>(extra));
    if (source && source == frame)
        return change_tab(frame->get_selected_item_id());
    if (id == SETUP_SELECT_LEAGUE_COMMAND) {
        league_id = static_cast<int32_t>(extra);
        mark_area_changed();
        return PMC_NOTHING;
    }
    if (id == SETUP_PASSWORD_CANCEL)
        mark_area_changed();   // a cancelled commissioner prompt rebuilds the page
    if (id == PAGE_BOX_CANCEL || id == PAGE_BOX_OK || id == SETUP_PASSWORD_CANCEL)
        return PMC_REMOVE_FROM_DIALOG_STACK;
    // The beard edits' ids meet the league rows' (1000 on): the edit decides.
    if (run_beard_edit(*this, source, id))
        return PMC_NOTHING;
    bool handled = false;
    const int option_code = store_option(source, id, extra, &handled);
    if (handled)
        return option_code;
    int code = PMC_NOTHING;
    if (run_league_function(*this, id, extra, &code) || run_league_reset(*this, id, &code)
        || run_picture_function(*this, id, &code) || run_import_export_function(*this, id, &code))
        return code;
    if (id >= FIRST_HELP_COMMAND && id <= LAST_HELP_COMMAND)
        open_help_page(nullptr, 2, id);
    return PMC_NOTHING;
}

// The four date rows store their date; the season start goes on as the
// widget id 2002, as its row asks, whose effect checks the day before it
// stores it (a refused day leaves the stored one).
int GAME_SETUP_PAGE::date_chosen(WM_SCREEN_OBJECT *source)
{
    LEAGUE *league = selected_league();
    WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    for (int slot = 0; slot < SETUP_DATE_SELECTORS; ++slot) {
        if (date_selectors[slot] != source || !league)
            continue;
        if (static_cast<NEW_GAME_DATE_SELECTOR>(slot) == NEW_GAME_DATE_SELECTOR::SEASON_START)
            return widget_callback(source, SETUP_SEASON_START_ID);
        store_option_date(league, static_cast<NEW_GAME_DATE_SELECTOR>(slot), date_selectors[slot]->get_date());
        if (SETUP_DATE_EFFECT effect = find_setup_date_effect(slot))
            effect(league, world);
    }
    return PMC_NOTHING;
}

int GAME_SETUP_PAGE::change_tab(int32_t item)
{
    auto *page = new (std::nothrow) GAME_SETUP_PAGE(manager, league_id, item);
    if (!page)
        fatal_exit_with_message("GAME_SETUP_PAGE::handle_page - unable to create page");
    page->install(0);
    return PMC_INSTALL_PAGES;
}

int GAME_SETUP_PAGE::monitor()
{
    if (open_wizard) {
        open_wizard = 0;
        auto *wizard = new WIZARD_DIALOG(app_state.database, false);
        wizard->remember_in(&wizard_dialog);
        open_dialog(wizard, false);
        wizard->show(true);
    }
    return PAGE_BASE::monitor();
}
