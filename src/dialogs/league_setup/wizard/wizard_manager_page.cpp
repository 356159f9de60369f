// wizard_manager_page.cpp - the last page in new-game mode: the player's
// manager, his team, commissioner mode, the game's name and starting year.
#include "dialogs/league_setup/wizard/wizard_dialog.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "setup/new_game/new_game_leagues.h"
#include "ui/game/date_selector.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/text_edit.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/calendar_date.h"
#include "utilities/game_value_text.h"

#include "dialogs/league_setup/setup_dialog_parts.h"

namespace {

constexpr int NAME_LENGTH = 18, GAME_NAME_LENGTH = 28, YEAR_LENGTH = 18;
// Team items in the menu carry WIZARD_MANAGER_TEAM plus the team id. handle_manager_control takes
// offsets 1 to 9999 as a team choice, so team ids have to stay inside that span, and no other
// control value of the page may fall in it.
constexpr int32_t WIZARD_MANAGER_PAGE_TEAM_VALUE_SPAN = 10000;

// A team another manager of the new game holds, or the game runs itself.
bool is_taken(const DATABASE &database, const TEAM &team)
{
    // Either test is enough: the flag on the team itself, or a manager record that is not deleted
    // and carries this team id. The wizard's own manager is in the same list and is not excluded,
    // so the team he has just picked counts as taken too and shows as the button's caption instead
    // of as a menu item.
    if (team.human_team)
        return true;
    for (int32_t i = 0; i < database.human_managers.count(); ++i)
        if (const HUMAN_MANAGER *other = database.human_managers.get(i);
            other && !other->deleted && other->team_id == team.team_id)
            return true;
    return false;
}

// The team as a person names it ("Arizona Diamondbacks") where the button
// holds that, else its city alone.
std::string team_button_caption(const TEAM &team, const WM_STYLE_SET *style, int button_width)
{
    constexpr int SIDE_ROOM = 16;
    std::string full = team.name.c_str();
    if (team.nickname.c_str()[0] != 0)
        full += std::string(" ") + team.nickname.c_str();
    int width = 0, height = 0;
    // The width depends on the font, so the text is measured in the button's own style. With the
    // 320 pixel button of the manager page, the full name is used up to 304 pixels.
    measure_text(style, full.c_str(), &width, &height);
    return width <= button_width - SIDE_ROOM ? full : std::string(team.name.c_str());
}

}  // namespace

// The first manager of the new game, else a new one from the local user.
void WIZARD_DIALOG::make_manager()
{
    // The page calls this each time it is built, so an existing manager is reused rather than a
    // second one added. On this path first_name and last_name keep whatever the wizard already
    // holds.
    if (database->human_managers.count() > 0) {
        manager = database->human_managers.get(0);
        return;
    }
    const WORLD &world = *database->world;
    auto made = std::make_unique<HUMAN_MANAGER>();
    const LOCAL_USER &user = app_state.local_user;
    // The local user's nation is kept only if this world has it; otherwise the manager gets the
    // world's USA id.
    made->nation_id = world.get_nation(user.nation_id) ? user.nation_id : world.get_usa_nation_id();
    first_name = user.first_name.c_str();
    last_name = user.last_name.c_str();
    made->use_password = 0;
    made->date_of_birth = user.birth_date;
    // Age is stored next to the birth date, not worked out on demand, so it has to be set again
    // whenever the date changes. The birth date case in handle_manager_control does the same.
    made->age = static_cast<int16_t>(years_between(made->date_of_birth, world.current_date));
    made->set_first_name(database, first_name.c_str());
    made->set_last_name(database, last_name.c_str());
    made->new_key();
    // The plain pointer is taken before the move, because made is empty afterwards. The database
    // receives the ownership; manager only refers to the record.
    manager = made.get();
    database->add_human_manager(std::move(made));
}

// Lays the page out from top to bottom with one running offset: the row helpers advance top
// through its address, and place_text returns the next value for it. Returns false if there is no
// current league, world or manager to show.
bool WIZARD_DIALOG::build_manager_page()
{
    if (!current_league() || !database->world)
        return false;
    make_manager();
    if (!manager)
        return false;
    WORLD &world = *database->world;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    row_label_width = 260;
    // Also used below as the width of the team button and as the limit for its caption.
    row_control_width = 320;
    int top = place_text("WIZARD",
                         "Your KVRN Baseball universe is now ready to start. The last step is to create "
                         "your manager profile, please enter your personal data below.",
                         4);
    add_row_edit("First Name", &top, WIZARD_FIRST_NAME, first_name.c_str(), NAME_LENGTH);
    add_row_edit("Last Name", &top, WIZARD_LAST_NAME, last_name.c_str(), NAME_LENGTH);
    add_row_list("Nationality", &top, WIZARD_NATIONALITY, get_wizard_nation_items(world), manager->nation_id, &world);
    // The birth years offered end at the later of the two years. With a start year of 2000 and a
    // current date in 2001 they run from 1910 to 2001.
    const int32_t latest = std::max<int32_t>(world.start_year, world.current_date.year);
    date_selector_1 = add_row_date("Date of Birth", &top, WIZARD_BIRTH_DATE, manager->date_of_birth,
                                   world.start_year - 90, latest);

    top = place_text("WIZARD",
                     "Now please select the team from your universe you would like to manage. You may also "
                     "start unemployed, you will then have to apply for a job with teams who have an "
                     "opening at the manager position. If your universe features minor leagues, you will "
                     "most likely only get offers from minor league teams.",
                     top + 6);
    // Team id 0 stands for unemployed. A null team here, for whichever reason, gives the button
    // the unemployed caption.
    const TEAM *managed = manager->team_id != 0 ? database->get_team(manager->team_id) : nullptr;
    const int left = place_row_label("Select Team", top);
    const std::string caption =
        managed ? team_button_caption(*managed, dialog_style("DIALOG_MENU_BUTTON"), row_control_width)
                : std::string("Start Unemployed");
    // The menu button is placed by hand and is 24 pixels high, as the bottom edge is inclusive.
    // The step of 24 + 6 further down has to match it.
    auto *menu = new WM_MENU(left, content_script->y + top, left + row_control_width - 1,
                             content_script->y + top + 23, dialog_style("DIALOG_MENU_BUTTON"), caption.c_str(),
                             MENU_BELOW, dialog_style("DIALOG_MENU_POPUP"), dialog_style("DIALOG_MENU_ITEM"),
                             dialog_style("DIALOG_MENU_ITEM_ALTERNATE"), dialog_style("FLOATING_MENU_SEPARATOR"),
                             dialog_style("DIALOG_LIST_BOX_SCROLL_UP"), dialog_style("DIALOG_LIST_BOX_SCROLL_DOWN"), nullptr);
    menu->add_command_item("Start Unemployed", handle_callback, self, WIZARD_UNEMPLOYED, false);
    for (int32_t i = 0; i < world.leagues.count(); ++i) {
        const LEAGUE *league = world.leagues.get(i);
        if (!league)
            continue;
        // Teams of all the league's sub leagues are gathered into one list, so the submenu is
        // sorted across the whole league and not per sub league.
        std::vector<TEAM *> teams;
        for (int32_t s = 0; s < league->sub_league_count(); ++s) {
            PTRARRAY listed;
            list_sub_league_teams(*league->get_sub_league(s), database, &listed);
            for (int32_t t = 0; t < listed.count(); ++t)
                if (TEAM *team = listed.get_as<TEAM>(t); team && !is_taken(*database, *team))
                    teams.push_back(team);
        }
        // Ordered by name alone; teams with the same name, such as two from one city, keep the
        // order in which the sub leagues list them. strcmp compares bytes, so capitals come before
        // small letters.
        std::stable_sort(teams.begin(), teams.end(), [](const TEAM *a, const TEAM *b) {
            return std::strcmp(a->name.c_str(), b->name.c_str()) < 0;
        });
        const std::string league_caption = std::string(league->name.c_str()) + " ("
                                           + get_league_level_name(league->league_level, false).c_str() + ")";
        // The submenu is added even if every team of the league is taken; it then has no items.
        WM_MENU *sub_menu = menu->add_submenu(league_caption.c_str(), false);
        if (!sub_menu)
            continue;
        for (const TEAM *team : teams) {
            const std::string item = std::string(team->name.c_str()) + " " + team->nickname.c_str();
            sub_menu->add_command_item(item.c_str(), handle_callback, self, WIZARD_MANAGER_TEAM + team->team_id,
                                       false);
        }
    }
    content_script->add_child(menu, false);
    // The menu is remembered under the bare base value. No team choice uses it, since the handler
    // wants a value above the base.
    remember(WIZARD_MANAGER_TEAM, menu);
    top += 24 + 6;

    top = place_text("WIZARD",
                     "The last manager option is whether you would like to play in commissioner mode or not. "
                     "While in commissioner mode you can not be fired and switch teams at any time. You may "
                     "also edit players, teams and leagues. If the commissioner mode is disabled, you may only "
                     "manage your team and not modify any game variables. If you do not meet your owner's "
                     "expectations you can get fired.",
                     top);
    add_row_check(nullptr, "Play in Commissioner Mode", &top, WIZARD_COMMISSIONER, manager->is_commissioner());
    top = place_text("WIZARD",
                     "Now please select the name of your KVRN universe and the year you want your universe "
                     "to start.",
                     top);
    add_row_edit("Enter Game Name", &top, WIZARD_GAME_NAME, database->saved_game_name.c_str(), GAME_NAME_LENGTH);
    // use_name_filter needs the edit field itself, which add_row_edit does not hand back here, so
    // it is looked up by its value.
    if (auto *field = dynamic_cast<WM_TEXT_EDIT *>(find_control(WIZARD_GAME_NAME)))
        use_name_filter(field);
    add_row_edit("Enter Starting Year", &top, WIZARD_START_YEAR, std::to_string(world.start_year).c_str(),
                 YEAR_LENGTH);
    return true;
}

// Applies each change at once. Personal data also goes to app_state.local_user, from which
// make_manager fills a new manager. Typed names are kept in first_name, last_name and the local
// user; the manager record is not renamed here.
int WIZARD_DIALOG::handle_manager_control(WM_SCREEN_OBJECT *source, intptr_t value)
{
    if (!manager || !database || !database->world)
        return PMC_NOTHING;
    WORLD &world = *database->world;
    const auto *field = dynamic_cast<const WM_TEXT_EDIT *>(source);
    // Sources other than edit fields give an empty text, which only the name, game name and year
    // cases read.
    const char *text = field ? field->get_text() : "";
    // Tested before the switch because it is a range, not a single value: WIZARD_MANAGER_TEAM + 12
    // selects team 12.
    if (value > WIZARD_MANAGER_TEAM && value < WIZARD_MANAGER_TEAM + WIZARD_MANAGER_PAGE_TEAM_VALUE_SPAN) {
        manager->team_id = static_cast<int32_t>(value - WIZARD_MANAGER_TEAM);
        // The caption and the list of free teams are fixed when the page is built, so a new choice
        // shows only after a rebuild.
        rebuild = 1;
        return PMC_NOTHING;
    }
    switch (value) {
    case WIZARD_FIRST_NAME:
        first_name = text;
        app_state.local_user.first_name.set(text);
        break;
    case WIZARD_LAST_NAME:
        last_name = text;
        app_state.local_user.last_name.set(text);
        break;
    case WIZARD_NATIONALITY:
        if (const auto *list = dynamic_cast<const WM_LIST_BOX *>(source)) {
            manager->nation_id = static_cast<int32_t>(list->get_selected_value());
            app_state.local_user.nation_id = manager->nation_id;
        }
        break;
    case WIZARD_BIRTH_DATE:
        if (const auto *selector = dynamic_cast<const DATE_SELECTOR *>(source)) {
            manager->date_of_birth = selector->get_date();
            app_state.local_user.birth_date = manager->date_of_birth;
            manager->age = static_cast<int16_t>(years_between(manager->date_of_birth, world.current_date));
        }
        break;
    case WIZARD_UNEMPLOYED:
        manager->team_id = 0;
        rebuild = 1;
        break;
    case WIZARD_COMMISSIONER:
        if (const auto *box = dynamic_cast<const WM_CHECK_BOX *>(source)) {
            // The two settings move together: a commissioner cannot be fired, and leaving the mode
            // makes him liable to it again.
            manager->set_rights_code(box->is_checked());
            manager->cannot_be_fired = box->is_checked() ? 1 : 0;
        }
        break;
    case WIZARD_GAME_NAME: database->set_game_name(text); break;
    case WIZARD_START_YEAR: set_new_game_start_year(database, text); break;
    default: break;
    }
    return PMC_NOTHING;
}
