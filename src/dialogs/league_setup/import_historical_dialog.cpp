// import_historical_dialog.cpp - the option rows of a historical import,
// the teams of "Teams.csv" and the text file of player entries.
#include "dialogs/league_setup/import_historical_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "model/world/database.h"
#include "platform/input.h"
#include "setup/historical/historical_folder.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"

#include "dialogs/game/select_file_dialog.h"
#include "dialogs/league_setup/setup_dialog_parts.h"

namespace {

// Shows the database's historical settings as option rows and writes each edit straight back, so
// those settings link the controls with the import the opener starts. Events from the controls and
// from the text-file chooser arrive in handle_callback. A change that alters which rows exist only
// raises the refresh flag, and monitor then rebuilds the page through setup. The team list and the
// chosen file are kept in the dialog itself, and the list has to be loaded before setup turns it
// into rows.
constexpr int IMPORT_HISTORICAL_WIDTH = 640, IMPORT_HISTORICAL_HEIGHT = 580, IMPORT_HISTORICAL_FIELD_LENGTH = 10, LINE_LIMIT = 1024;
// Positions count from 0, so the name is the 41st field of a line and the id the third.
constexpr int TEAM_NAME_FIELD = 40, TEAM_ID_FIELD = 2;
constexpr int IMPORT_HISTORICAL_INSET = 4, ROW_GAP = 3;

using ITEMS = std::vector<std::pair<std::string, intptr_t>>;

// Indexed by the import kind, so the order has to follow IMPORT_KIND_LEAGUE, IMPORT_KIND_PLAYERS
// and IMPORT_KIND_TEAM (0, 1, 2).
const char *const KIND_TITLES[] = {"Historical League Import Options", "Historical Player Import Options",
                                   "Historical Team Import Options"};

// The fields of one CSV line, quotes dropped.
std::vector<std::string> split_fields(const char *line)
{
    std::vector<std::string> fields(1);
    for (const char *c = line; *c && *c != '\n' && *c != '\r'; ++c) {
        if (*c == ',')
            fields.emplace_back();
        else if (*c != '"')
            fields.back() += *c;
    }
    return fields;
}

}  // namespace

// The kind is clamped to 0 to 2 because setup uses it as an index into KIND_TITLES; a kind of 5 is
// treated as a team import.
IMPORT_HISTORICAL_DIALOG::IMPORT_HISTORICAL_DIALOG(DATABASE *owner, int32_t import_kind, const char *title,
                                                   const char *import_caption, intptr_t import_id,
                                                   const char *cancel_caption, intptr_t cancel_id, intptr_t opener,
                                                   WM_CALLBACK opener_callback)
    : DIALOG_BASE(-1, -1, IMPORT_HISTORICAL_WIDTH, IMPORT_HISTORICAL_HEIGHT, title, {import_caption, opener, import_id, DIALOG_BUTTON_POSITIVE},
                  {cancel_caption, opener, cancel_id, DIALOG_BUTTON_NEGATIVE}, opener_callback),
      database(owner), kind(std::clamp(import_kind, IMPORT_KIND_LEAGUE, IMPORT_KIND_TEAM))
{
    set_usage_id(IMPORT_HISTORICAL_DIALOG_ID);
    // Has to come before setup, which makes the list items from the loaded teams.
    if (kind == IMPORT_KIND_TEAM)
        refresh_team_list();
    if (!setup())
        error_msgbox("IMPORT_HISTORICAL_DIALOG::IMPORT_HISTORICAL_DIALOG - unable to setup");
}

IMPORT_HISTORICAL_DIALOG::~IMPORT_HISTORICAL_DIALOG()
{
    // Counterpart of remember_in in open_file_chooser, which was given the address of this member;
    // the member ends with the dialog.
    forget_holder(chooser);
}

std::string IMPORT_HISTORICAL_DIALOG::chosen_team_key() const
{
    // The prompt row of the team list carries -1 and so ends here as an empty key; the upper bound
    // covers an index past the loaded list.
    if (chosen_team < 0 || static_cast<size_t>(chosen_team) >= teams.size())
        return "";
    return teams[static_cast<size_t>(chosen_team)].key;
}

void IMPORT_HISTORICAL_DIALOG::refresh_team_list()
{
    teams.clear();
    // The choice is an index into teams, so it means nothing once the list is emptied.
    chosen_team = -1;
    FOLDER folder;
    // Leaving here keeps the list empty, and the page then offers just the prompt row.
    if (!database || !point_at_historical_folder(database->historical_folder.c_str(), &folder))
        return;
    // The name the folder reports is preferred; when it reports none, opening is still tried under
    // the plain name.
    const std::string name = folder.existing_name("Teams.csv");
    std::FILE *file = folder.open_file("rb", name.empty() ? "Teams.csv" : name.c_str());
    if (!file)
        return;
    char line[LINE_LIMIT];
    bool line_start = true;   // the rest of a longer line is no line of its own
    // A read returns at most 1023 characters. A line of 1500 arrives as 1023 and 477: the first
    // part has no line end, so the second is skipped as a continuation, and its line end makes the
    // next read count as a new line again.
    while (std::fgets(line, sizeof line, file)) {
        const bool starts_line = line_start;
        const size_t length = std::strlen(line);
        line_start = length > 0 && line[length - 1] == '\n';
        if (!starts_line)
            continue;
        const std::vector<std::string> fields = split_fields(line);
        // The size test guards the reads of fields 1, 2 and 40 below. Rows of another season or of
        // a league other than NL and AL are passed over.
        if (fields.size() <= static_cast<size_t>(TEAM_NAME_FIELD) || fields[0].empty()
            || leading_integer(fields[0].c_str()) != database->historical_season
            || (fields[1] != "NL" && fields[1] != "AL"))
            continue;
        // A 1927 row with NYA in field 2 and New York Yankees in field 40 becomes the caption
        // "1927 New York Yankees" with the key NYA.
        teams.push_back({fields[0] + " " + fields[TEAM_NAME_FIELD], fields[TEAM_ID_FIELD]});
    }
    std::fclose(file);
}

// Can be called again at any time to rebuild the page: it drops the old controls, then places new
// ones from the current settings, so nothing that exists only in a control survives.
bool IMPORT_HISTORICAL_DIALOG::setup()
{
    WM_MANAGER *holder = content();
    // The old controls leave the content area before the vector is cleared, since it is the
    // dialog's record of which children to remove.
    for (WM_SCREEN_OBJECT *object : rows)
        holder->remove_child(object, true, false);
    rows.clear();
    // The rows below read the settings directly, so without a database the page stays empty and
    // the caller reports it.
    if (!database)
        return false;
    // Label and control side by side, one row each; long captions take the
    // whole row.
    const int height = control_row_height();
    // With a content width of 601 the full width is 593, the controls start at 300 and are 297
    // wide: the odd pixel goes to the control, and 4 pixels stay free on the right.
    const int full_width = holder->width - 2 * IMPORT_HISTORICAL_INSET;
    const int control_left = IMPORT_HISTORICAL_INSET + full_width / 2;
    const int control_width = full_width - full_width / 2;
    const WM_STYLE_SET *label = dialog_style("DIALOG_LABEL");
    const WM_STYLE_SET *heading = dialog_style("WIZARD_HEADING");
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    int row = 0;
    // With a control height of 20, rows 0, 1 and 2 start at 4, 27 and 50.
    auto top_of = [&](int at) { return IMPORT_HISTORICAL_INSET + at * (height + ROW_GAP); };
    // Each control has to go through here: one missing from rows would be left behind by the next
    // rebuild and not be found by find_control.
    auto place = [&](WM_SCREEN_OBJECT *object) {
        holder->add_child(object, true);
        rows.push_back(object);
    };
    // Does not advance the row, so that a label can share it with a control; after a text that
    // fills the row the caller advances it. Right and bottom edges are inclusive, hence the - 1.
    auto add_text = [&](int left, int width, const char *text, const WM_STYLE_SET *style_set) {
        place(new WM_SCRIPT(style_set, left, top_of(row), left + width - 1, top_of(row) + height - 1, text));
    };
    auto add_field = [&](const char *caption, intptr_t id, const std::string &text) {
        add_text(IMPORT_HISTORICAL_INSET, control_left - IMPORT_HISTORICAL_INSET, caption, label);
        auto *field = new WM_TEXT_EDIT(self, handle_callback, dialog_style("DIALOG_TEXT_EDIT"), control_left, top_of(row),
                                       control_width, IMPORT_HISTORICAL_FIELD_LENGTH, text.c_str(), id);
        // Lets the field report while the user types, so the setting follows the text without a
        // separate confirmation.
        field->notify_on_change = true;
        place(field);
        ++row;
    };
    auto add_box = [&](int left, const char *caption, intptr_t id, bool checked) {
        auto *box = new WM_CHECK_BOX(self, handle_callback, left, top_of(row), dialog_style("DIALOG_CHECK_BOX"), caption,
                                     id);
        box->set_checked(checked);
        place(box);
        ++row;
    };
    // Leaves the row where it is, because the refresh button shares its row with the team list.
    auto add_button = [&](int left, int width, const char *caption, intptr_t id) {
        place(new WM_BUTTON(self, handle_callback, left, top_of(row), left + width - 1, top_of(row) + height - 1,
                            dialog_style("DIALOG_BUTTON"), caption, nullptr, id));
    };
    // Without a caption the left half of the row stays free for another control. The row advances
    // here, after the list.
    auto add_list = [&](const char *caption, intptr_t id, const ITEMS &items, intptr_t selected) {
        if (caption)
            add_text(IMPORT_HISTORICAL_INSET, control_left - IMPORT_HISTORICAL_INSET, caption, label);
        auto *list = new WM_LIST_BOX(dialog_style("DIALOG_LIST_BOX_ITEM"), dialog_style("DIALOG_LIST_BOX_POPUP"),
                                     dialog_style("DIALOG_LIST_BOX_READOUT"), control_left, top_of(row),
                                     control_left + control_width - 1, top_of(row) + height - 1, handle_callback, self,
                                     id, dialog_style("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                                     dialog_style("DIALOG_LIST_BOX_SCROLL_UP"),
                                     dialog_style("DIALOG_LIST_BOX_SCROLL_DOWN"));
        for (const auto &[text, value] : items)
            list->append_item(text.c_str(), value);
        // A stored value that no item carries falls back to the first item instead of leaving the
        // list without a selection.
        if (!list->select_item_by_value(selected, true))
            list->select_index(0, true);
        place(list);
        ++row;
    };

    add_text(IMPORT_HISTORICAL_INSET, full_width, KIND_TITLES[kind], dialog_style("PANEL_PROFILE_TITLE"));
    ++row;
    // A chosen text file replaces the typed id and season, since its entries name both, as in
    // "ruthba01,1927". The name can be set in a player import only, the one kind with the file
    // button.
    const bool has_file = !file_name.empty();
    if (kind == IMPORT_KIND_PLAYERS && !has_file)
        add_field("Enter Historical Player ID (i.e. ruthba01):", IMPORT_PLAYER_ID, database->historical_player_id.c_str());
    if (!has_file)
        add_field("Enter Season Year", IMPORT_SEASON, std::to_string(database->historical_season));
    if (kind == IMPORT_KIND_PLAYERS) {
        add_text(IMPORT_HISTORICAL_INSET, full_width, "OR select text file containing numerous entries (i.e. 'ruthba01,1927')", label);
        ++row;
        add_button(control_left, control_width, has_file ? file_name.c_str() : "Click here to select file.",
                   IMPORT_SELECT_FILE);
        ++row;
    }
    if (kind == IMPORT_KIND_TEAM) {
        add_button(IMPORT_HISTORICAL_INSET, control_left - 2 * IMPORT_HISTORICAL_INSET, "Refresh Teams List", IMPORT_REFRESH_TEAMS);
        // Item values are indexes into teams, the same numbers chosen_team holds and
        // chosen_team_key looks up; -1 stands for no choice.
        ITEMS items = {{"Please select team", -1}};
        for (size_t i = 0; i < teams.size(); ++i)
            items.emplace_back(teams[i].caption, static_cast<intptr_t>(i));
        add_list(nullptr, IMPORT_TEAM_LIST, items, chosen_team);
    }
    if (kind == IMPORT_KIND_LEAGUE) {
        add_text(IMPORT_HISTORICAL_INSET, full_width, "NOTE: Pre-1901 leagues start with an inaugural draft.", label);
        ++row;
        // The era option is one setting with two meanings: random players here, normalized ratings
        // in a team import. Both boxes send the same id, so a value set in one kind of import
        // shows up as the starting state of the other.
        add_box(IMPORT_HISTORICAL_INSET, "Use random players from all eras instead of actual rosters", IMPORT_ERA_OPTION,
                database->historical_era_option != 0);
    }
    add_box(IMPORT_HISTORICAL_INSET, "Keep selected season's statistics in player career stats", IMPORT_KEEP_SEASON_STATS,
            database->historical_keep_season_stats != 0);
    if (kind == IMPORT_KIND_PLAYERS)
        add_box(IMPORT_HISTORICAL_INSET, "Import player(s) into draft pool", IMPORT_INTO_DRAFT_POOL, database->historical_into_draft_pool != 0);
    if (kind == IMPORT_KIND_LEAGUE)
        add_box(IMPORT_HISTORICAL_INSET, "Import complete history", IMPORT_COMPLETE_HISTORY, database->historical_complete_history != 0);
    if (kind == IMPORT_KIND_TEAM)
        add_box(IMPORT_HISTORICAL_INSET, "Normalize ratings against neutral era", IMPORT_ERA_OPTION, database->historical_era_option != 0);
    // The item values are the numbers stored in the settings, so changing one changes what a saved
    // setting selects.
    add_list("Base Current Ratings on...", IMPORT_CURRENT_BASIS, {{"Real Stats", 0}, {"Neutralized Stats", 1}},
             database->historical_neutralized_stats);
    add_list("Base Potential Ratings on...", IMPORT_POTENTIAL_BASIS,
             {{"Career Totals", 0}, {"Remaining Years of Career", 1}, {"Peak Seasons of Career", 2},
              {"Remaining Peak Seasons", 3}},
             database->historical_potential_basis);
    // Fielding and stamina offer the same periods and therefore share one item list.
    const ITEMS bases = {{"Imported Season", 0}, {"3-Year Period", 1}, {"Entire Career", 2}};
    add_list("Base Fielding Ratings on...", IMPORT_FIELDING_BASIS, bases, database->historical_fielding_basis);
    add_list("Base Pitcher Stamina on...", IMPORT_STAMINA_BASIS, bases, database->historical_stamina_basis);
    // The row is not advanced after this label, which puts the box into the right half of the same
    // row.
    add_text(IMPORT_HISTORICAL_INSET, control_left - IMPORT_HISTORICAL_INSET, "Left/Right Split Ratings", label);
    add_box(control_left, "Generate random L/R Splits", IMPORT_RANDOM_SPLITS, database->historical_random_splits != 0);
    add_text(IMPORT_HISTORICAL_INSET, full_width, "Adjust Hitters Options", heading);
    ++row;
    add_field("Adjust Hitters with fewer than X At-Bat", IMPORT_ADJUST_HITTERS,
              std::to_string(database->historical_adjust_hitters_ab));
    add_field("Weaken Hitters with fewer than X At-Bat", IMPORT_WEAKEN_HITTERS,
              std::to_string(database->historical_weaken_hitters_ab));
    add_text(IMPORT_HISTORICAL_INSET, full_width, "Adjust Pitchers Options (Starting Pitchers get the quadruple number of IP applied)",
             heading);
    ++row;
    add_field("Adjust Pitchers with fewer than X Innings", IMPORT_ADJUST_PITCHERS,
              std::to_string(database->historical_adjust_pitchers_ip));
    add_field("Weaken Pitchers with fewer than X Innings", IMPORT_WEAKEN_PITCHERS,
              std::to_string(database->historical_weaken_pitchers_ip));
    return true;
}

WM_SCREEN_OBJECT *IMPORT_HISTORICAL_DIALOG::find_control(intptr_t id) const
{
    // List boxes keep their callback id in list_extra, the other controls in extra. Texts are
    // skipped, so that a caption cannot be returned for an id.
    for (WM_SCREEN_OBJECT *object : rows) {
        if (const auto *list = dynamic_cast<const WM_LIST_BOX *>(object)) {
            if (list->list_extra == id)
                return object;
        } else if (!dynamic_cast<const WM_SCRIPT *>(object) && object->extra == id) {
            return object;
        }
    }
    return nullptr;
}

// Stores the typed year at once, then holds it at 1871 or later for league and team imports.
// Typing 1927 stores 1871 for 1, 19 and 192 while the text stays as typed, and 1927 at the fourth
// digit. Typing 1850 stores 1871 and also rewrites the field.
void IMPORT_HISTORICAL_DIALOG::type_season(WM_SCREEN_OBJECT *source)
{
    auto *field = dynamic_cast<WM_TEXT_EDIT *>(source);
    if (!field)
        return;
    const int32_t typed = leading_integer(field->get_text());
    database->historical_season = typed;
    // Player imports keep the number as typed, without the lower limit.
    if (kind == IMPORT_KIND_PLAYERS || typed >= IMPORT_FIRST_SEASON)
        return;
    database->historical_season = IMPORT_FIRST_SEASON;
    // Up to 1800 the user may still be typing a longer year.
    if (typed > 1800)
        field->set_text(std::to_string(IMPORT_FIRST_SEASON).c_str());
}

void IMPORT_HISTORICAL_DIALOG::open_file_chooser()
{
    build_standard_folders_list();
    // Both outcomes come back to this dialog's handle_callback, told apart by IMPORT_FILE_CHOSEN
    // and IMPORT_FILE_CANCELLED.
    std::unique_ptr<SELECT_FILE_DIALOG> made = SELECT_FILE_DIALOG::SELECT_FILE_DIALOG_no_help(
        "Locate the text file click on OK...", FOLDER("$MYUSERDATA"), SELECT_FILE_RECENT, nullptr, "IMPORTTEXTFILE",
        "OK", reinterpret_cast<intptr_t>(this), IMPORT_FILE_CHOSEN, reinterpret_cast<intptr_t>(this),
        IMPORT_FILE_CANCELLED, handle_callback);
    if (!made) {
        add_to_log_file("import_historical_dialog::handle_callback", "unable to create select file dialog");
        return;
    }
    // Ownership is released before the dialog goes on the screen; otherwise the unique_ptr would
    // delete it at the end of this method while it is still shown.
    SELECT_FILE_DIALOG *opened = made.release();
    // The chooser member is what handle_callback later reads the chosen folder and name from.
    opened->remember_in(&chooser);
    add_dialog_to_screen(opened, this, false);
    opened->show(true);
}

int IMPORT_HISTORICAL_DIALOG::monitor()
{
    if (visible && last_key == VK_F1) {
        // The key is used up here, so that one press does not open the help page again on the next
        // pass.
        last_key = -1;
        open_help_page(this, 1, IMPORT_HISTORICAL_DIALOG_ID);
        return PMC_NOTHING;
    }
    // Rebuilding waits until here because handle_callback is called by one of the controls setup
    // would remove. The flag falls before the attempt, so a failed rebuild is reported once and
    // not on each pass.
    if (refresh) {
        refresh = false;
        if (!setup())
            error_msgbox("IMPORT_HISTORICAL_DIALOG::monitor - unable to refresh");
    }
    return DIALOG_BASE::monitor();
}

int IMPORT_HISTORICAL_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t id)
{
    if (!check_callback_arguments("IMPORT_HISTORICAL_DIALOG", source, reinterpret_cast<const void *>(dialog)))
        return PMC_NOTHING;
    auto *self = reinterpret_cast<IMPORT_HISTORICAL_DIALOG *>(dialog);
    DATABASE &database = *self->database;
    const auto *list = dynamic_cast<const WM_LIST_BOX *>(source);
    const auto *box = dynamic_cast<const WM_CHECK_BOX *>(source);
    const auto *field = dynamic_cast<const WM_TEXT_EDIT *>(source);
    // Each cast is null unless the source is of that type, so chosen and checked are 0 for other
    // controls; a case below uses just the value that fits its control.
    const intptr_t chosen = list ? list->get_selected_value() : 0;
    const uint8_t checked = box && box->is_checked() ? 1 : 0;
    // Negative entries become 0: -50 At-Bats is stored as 0, as is a call from something that is
    // no text field.
    auto threshold = [field] { return std::max(0, field ? leading_integer(field->get_text()) : 0); };
    switch (id) {
    case IMPORT_SEASON: self->type_season(source); break;
    case IMPORT_PLAYER_ID:
        if (field)
            database.historical_player_id.set(field->get_text());
        break;
    case IMPORT_POTENTIAL_BASIS: database.historical_potential_basis = static_cast<int32_t>(chosen); break;
    case IMPORT_ADJUST_HITTERS: database.historical_adjust_hitters_ab = threshold(); break;
    case IMPORT_WEAKEN_HITTERS: database.historical_weaken_hitters_ab = threshold(); break;
    case IMPORT_ADJUST_PITCHERS: database.historical_adjust_pitchers_ip = threshold(); break;
    case IMPORT_WEAKEN_PITCHERS: database.historical_weaken_pitchers_ip = threshold(); break;
    case IMPORT_RANDOM_SPLITS: database.historical_random_splits = checked; break;
    case IMPORT_KEEP_SEASON_STATS: database.historical_keep_season_stats = checked; break;
    case IMPORT_COMPLETE_HISTORY: database.historical_complete_history = checked; break;
    case IMPORT_CURRENT_BASIS: database.historical_neutralized_stats = chosen == 1 ? 1 : 0; break;
    case IMPORT_FIELDING_BASIS: database.historical_fielding_basis = static_cast<uint8_t>(chosen); break;
    case IMPORT_STAMINA_BASIS: database.historical_stamina_basis = static_cast<uint8_t>(chosen); break;
    case IMPORT_INTO_DRAFT_POOL: database.historical_into_draft_pool = checked; break;
    case IMPORT_ERA_OPTION: database.historical_era_option = checked; break;
    // Typing another season does not reload the teams; this button does, and it drops the current
    // choice because the indexes change.
    case IMPORT_REFRESH_TEAMS:
        self->refresh_team_list();
        self->refresh = true;
        break;
    case IMPORT_TEAM_LIST: self->chosen_team = static_cast<int32_t>(chosen); break;
    case IMPORT_SELECT_FILE: self->open_file_chooser(); break;
    case IMPORT_FILE_CHOSEN:
        // Folder and name are copied out while the chooser is still open, since the return value
        // takes it off the dialog stack. The cast gives null when no chooser is remembered, and
        // the earlier file then stays.
        if (auto *opened = dynamic_cast<SELECT_FILE_DIALOG *>(self->chooser)) {
            self->file_folder.assign(opened->current_folder);
            opened->store_recent_paths();
            self->file_name = opened->file_name();
            self->refresh = true;
        }
        return PMC_REMOVE_FROM_DIALOG_STACK;
    // Cancelling also drops a file chosen earlier, not just the selection in progress.
    case IMPORT_FILE_CANCELLED:
        // Without a file the id and season fields come back.
        self->file_name.clear();
        self->refresh = true;
        return PMC_REMOVE_FROM_DIALOG_STACK;
    default: break;
    }
    return PMC_NOTHING;
}
