// select_manager_dialog.h - SELECT_MANAGER_DIALOG ("Select Manager"): the
// user chooses which human manager of the loaded league he plays, giving
// the manager's password when his record has one; the choice is kept in
// the league's "db.cfg" as "current_manager".
#pragma once

#include <cstdint>
#include <vector>

#include "ui/game/dialog_base.h"

class ENTER_TEXT_DIALOG;
class HUMAN_MANAGER;
class WM_GRID;
class WM_SCRIPT;

constexpr int32_t SELECT_MANAGER_DIALOG_ID = 1022;
constexpr const char *CURRENT_MANAGER_SETTING = "current_manager";
constexpr intptr_t SELECT_MANAGER_CHOOSE = 1001, SELECT_MANAGER_CANCEL = 1002,
                   SELECT_MANAGER_PASSWORD_OK = 1003, SELECT_MANAGER_PASSWORD_CANCEL = 1004,
                   SELECT_MANAGER_CANCEL_LOADED = 1005, SELECT_MANAGER_HELP = 1006,
                   SELECT_MANAGER_WRONG_PASSWORD_OK = -12;
constexpr uint64_t SELECT_MANAGER_DOUBLE_CLICK_MS = 600;
constexpr int32_t WRONG_PASSWORD_HELP_ID = 20000009;
constexpr int SELECT_MANAGER_PASSWORD_LENGTH = 32;

class SELECT_MANAGER_DIALOG : public DIALOG_BASE {
public:
    // just_loaded: opened right after a league was loaded; Cancel then
    // closes the league.
    explicit SELECT_MANAGER_DIALOG(bool just_loaded);
    ~SELECT_MANAGER_DIALOG() override;

    bool setup();
    // Fills the grid: one row per manager, the selected one highlighted.
    bool refresh();
    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t value);
    // Takes the logged-in online user (act 132) for a commissioner without
    // one, when the league is registered with the league server.
    void link_online_account();

    // What tests look at.
    const std::vector<HUMAN_MANAGER *> &records() const { return record_list; }
    int selected() const { return selected_row; }
    int32_t remembered_id() const { return remembered_manager_id; }
    WM_GRID *manager_grid() const { return grid; }
    ENTER_TEXT_DIALOG *password_prompt() const;

private:
    void build_record_list();
    int choose();
    int check_typed_password();
    // The common steps after a choice; the page manager's code that ends it.
    int after_choice(HUMAN_MANAGER *chosen);
    void move_selection(int step);

    bool just_loaded = false;
    std::vector<HUMAN_MANAGER *> record_list;   // the database's records
    int selected_row = -1;
    int32_t remembered_manager_id = -1;
    int last_clicked_row = -1;
    uint64_t last_click_ms = 0;
    bool refresh_requested = false;
    bool positive_deferred = false;
    bool stamp_time = false;
    WM_SCRIPT *title_label = nullptr;   // children of the content
    WM_GRID *grid = nullptr;
    DIALOG_BASE *prompt = nullptr;      // the password prompt while it is open
};
