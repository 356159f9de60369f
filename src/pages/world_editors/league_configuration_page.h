// league_configuration_page.h - LEAGUE_CONFIGURATION_PAGE, the editor of one
// league's structure: its sub-leagues, their divisions and the teams of each
// division, renamed, added, removed and moved, and its schedule generated
// again afterwards.
#pragma once

#include <cstdint>

#include "ui/game/page_base.h"

class DATA_DEVICE;
class LEAGUE;
class PAGE_LINK;
class PANEL_FRAME;
class DIALOG_BASE;
class WM_GRID;
class WM_MENU;

constexpr int32_t LEAGUE_CONFIGURATION_PAGE_ID = 37;
// The help topic of F1 and of the file chooser's "Help".
constexpr int32_t LEAGUE_CONFIGURATION_HELP_TOPIC = 37;
constexpr int32_t HISTORICAL_FILE_HELP_TOPIC = 1026;
constexpr int LEAGUE_CONFIGURATION_ROW_HEIGHT = 26;

// The page's commands (the widgets' user data; the extra word is the value
// each names).
enum LEAGUE_CONFIGURATION_COMMAND : int32_t {
    LCP_ADD_DIVISION = 1,             // sub-league id
    LCP_REMOVE_TEAM = 3,              // team id
    LCP_REMOVE_TEAM_OK = 4,
    LCP_RENAME_DIVISION = 5,          // + sub-league index; division index
    LCP_RENAME_TEAM = 7,              // team id
    LCP_RENAME_NICKNAME = 8,
    LCP_RENAME_ABBREVIATION = 9,
    LCP_ADD_TEAM = 10,                // + sub-league index; division index
    LCP_DELETE_DIVISION = 20,         // + sub-league index; division index
    LCP_DELETE_DIVISION_OK = 25,      // + sub-league index
    LCP_GENERATE_SCHEDULE = 30,
    LCP_SELECT_LEAGUE = 31,           // league id
    LCP_DELETE_SUB_LEAGUE = 40,       // sub-league id
    LCP_DELETE_SUB_LEAGUE_OK = 41,
    LCP_ADD_SUB_LEAGUE = 50,
    LCP_IMPORT_TEAM = 60,             // + sub-league index; division index
    LCP_IMPORT_DIALOG_CANCEL = 70,
    LCP_FILE_CHOOSER_CANCEL = 71,
    LCP_FILE_CHOOSER_CONFIRM = 72,
    LCP_FILE_CHOOSER_HELP = 73,
    LCP_IMPORT_DIALOG_IMPORT = 74,
    LCP_MOVE_TEAM = 200,              // + team id; target code
};

constexpr int32_t CONFIRM_REMOVE_TEAM_HELP = 20000008, CONFIRM_DELETE_SUB_LEAGUE_HELP = 20000007,
                  CONFIRM_DELETE_DIVISION_HELP = 20000006, SCHEDULE_BOX_HELP = 20000004;

// The extra word of a "Move Team" entry, and its parts.
constexpr int32_t move_target_code(int32_t league_id, int32_t sub_league_index, int32_t division_index)
{
    return league_id * 10000 + sub_league_index * 1000 + division_index;
}

class LEAGUE_CONFIGURATION_PAGE : public PAGE_BASE {
public:
    LEAGUE_CONFIGURATION_PAGE(PAGE_MANAGER *manager, int32_t league_id);
    // From the values write_to_page_link wrote; a failed read shows its box
    // and the page is made all the same.
    LEAGUE_CONFIGURATION_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);

    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool equal_values(const WM_PAGE_BASE *other) override;

    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    void open_page_help() override;
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    int handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);

    int32_t league_id = 0;
    int32_t import_sub_league_index = 0;
    int32_t import_division_index = 0;
    PANEL_FRAME *frame = nullptr;   // a child of the page's area
    WM_MENU *league_menu = nullptr;
    WM_GRID *structure_grid = nullptr;   // null outside preseason and offseason

private:
    LEAGUE *league() const;
    void create_structure_view();
    WM_MENU *make_move_team_menu(int32_t team_id);
    void ask(const char *text, int32_t help_id, int32_t ok_command, intptr_t ok_extra);
    // The flag a structure change raises, and every page rebuilt.
    void structure_changed();
    int generate_schedule();
    int start_team_import(int32_t sub_league_index, int32_t division_index);
    int confirm_import_folder();
    int import_selected_team();
};

// The file chooser of the historical team import while it is open.
extern DIALOG_BASE *league_configuration_file_chooser;

// The import dialog in its team mode (IMPORT_HISTORICAL_DIALOG), which
// lists the teams of the chosen historical database. open shows it over the
// page with its "Import Team" and "Cancel" commands (false when it cannot);
// selected_team_id is the chosen team's historical id, null while none is
// chosen. install_league_configuration_import puts the dialog's in place.
struct HISTORICAL_TEAM_DIALOG_LINK {
    bool (*open)(WM_PAGE_BASE *page, int32_t import_command, int32_t cancel_command) = nullptr;
    const char *(*selected_team_id)() = nullptr;
};
extern HISTORICAL_TEAM_DIALOG_LINK historical_team_dialog_link;
void install_league_configuration_import();

WM_PAGE_BASE *make_league_configuration_page(PAGE_MANAGER *manager, PAGE_LINK &link);
