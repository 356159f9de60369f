// add_manager_dialog.h - ADD_MANAGER_DIALOG: the human managers of one
// league, edited in place: added and deleted, their personal data, play
// mode and team, and for a record made here its login password. The names
// being typed and the typed passwords stay in the dialog; the opener's
// positive button commits them (commit_manager_changes) and closes it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/vond_string.h"
#include "ui/game/dialog_base.h"

class DATABASE;
class DATE_SELECTOR;
class HUMAN_MANAGER;
class TEAM;
class WM_CHECK_BOX;
class WM_GRID;
class WM_LIST_BOX;
class WM_MENU;
class WM_TEXT_EDIT;

constexpr int32_t ADD_MANAGER_DIALOG_ID = 1001;
constexpr int ADD_MANAGER_NAME_LENGTH = 20, ADD_MANAGER_PASSWORD_LENGTH = 32,
              ADD_MANAGER_EMAIL_LENGTH = 100;
// Callback values.
constexpr intptr_t MANAGER_FIRST_NAME = 1, MANAGER_LAST_NAME = 2, MANAGER_USE_PASSWORD = 3,
                   MANAGER_PASSWORD = 4, MANAGER_CONFIRMATION = 5, MANAGER_COMMISSIONER = 7,
                   MANAGER_ADD_ASK = 8, MANAGER_DELETE_ASK_PASSWORD = 9, MANAGER_ADD_PASSWORD_OK = 10,
                   MANAGER_DELETE_PASSWORD_OK = 12, MANAGER_CLOSE_BOX = 13, MANAGER_ADD = 14,
                   MANAGER_DELETE = 15, MANAGER_DELETE_ASK = 16, MANAGER_DELETE_YES = 17,
                   MANAGER_CANNOT_BE_FIRED = 18, MANAGER_EMAIL = 19, MANAGER_CLOSE_QUESTION = 20,
                   MANAGER_GM_ONLY = 21, MANAGER_DATE = 22, MANAGER_FIRST_RECORD = 20000,
                   MANAGER_NATION = 40000, MANAGER_UNEMPLOYED = 100000,
                   MANAGER_ASSIGN_TEAM = 200000, MANAGER_LINK_ONLINE_USER = 300000,
                   MANAGER_LINK_ONLINE_USER_OK = 400000, MANAGER_CLOSE_PROMPT = -14, MANAGER_CLOSE_BOX_SINGLE = -5;
constexpr int ADD_MANAGER_ONLINE_USER_LENGTH = 50;
constexpr int32_t MANAGER_WRONG_PASSWORD_HELP = 20000009, MANAGER_DELETE_HELP = 20000015;

class ADD_MANAGER_DIALOG : public DIALOG_BASE {
public:
    // new_game: opened for the manager of a game just made ("Set Up Your
    // Manager"); the negative button is then disabled. Both buttons call
    // the opener's callback.
    ADD_MANAGER_DIALOG(bool new_game, DATABASE *database, const char *title,
                       const char *positive_caption, intptr_t positive_data, intptr_t positive_value,
                       const char *negative_caption, intptr_t negative_data, intptr_t negative_value,
                       WM_CALLBACK callback);
    // Wipes every typed password.
    ~ADD_MANAGER_DIALOG() override;

    bool setup();
    void build_manager_form();
    void build_manager_list();
    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t value);

    // The opener's commit: the typed names into the selected record; each
    // new record not deleted gets its team and, with "Use Password" and
    // two equal typed texts, its password (stored as a hash only). Every
    // typed password is wiped and the new marks are cleared.
    void commit_manager_changes();

    DATABASE *edited_database() const { return database; }
    HUMAN_MANAGER *selected_manager() const;
    bool is_new(const HUMAN_MANAGER *manager) const;
    bool records_changed = false;

    // What tests and screenshots look at.
    const VOND_STRING &typed_first_name() const { return first_name; }
    const VOND_STRING &typed_last_name() const { return last_name; }
    // The typed password and confirmation of a record made here ("" none).
    std::string typed_password(int32_t manager_id, bool confirmation) const;
    WM_GRID *form_grid() const { return form; }
    WM_GRID *list_grid() const { return list; }
    WM_TEXT_EDIT *first_name_field() const { return first_name_edit; }
    WM_TEXT_EDIT *password_field(bool confirmation) const { return confirmation ? confirm_edit : password_edit; }
    WM_CHECK_BOX *commissioner_box() const { return commissioner; }
    WM_MENU *team_menu() const { return teams; }
    WM_LIST_BOX *nation_list() const { return nations; }
    WM_BUTTON *add_button_control() const { return add_control; }
    WM_BUTTON *delete_button_control() const { return delete_control; }
    // "Click to assign an ZEFT user account" of a registered league's form.
    WM_BUTTON *online_user_button() const { return online_user; }
    DIALOG_BASE *online_user_prompt() const { return user_prompt; }
    // The values the team menu offers (100000 + team id; 100000 unemployed).
    const std::vector<intptr_t> &offered_team_values() const { return offered_values; }

private:
    struct TYPED_LOGIN {
        int32_t manager_id = 0;
        VOND_STRING password;
        VOND_STRING confirmation;
    };

    bool is_new_game_database() const;
    bool is_current_manager_commissioner() const;
    void open_first_record();
    HUMAN_MANAGER *create_record();
    void write_names_into(HUMAN_MANAGER *manager);
    void select_record(HUMAN_MANAGER *manager);
    void select_first_remaining();
    void refresh_buttons();
    int add_manager(bool as_default);
    int delete_selected(int answer);
    int assign_team(int32_t team_id);
    bool release_team(HUMAN_MANAGER *manager);
    // The league is registered with the league server: its team changes
    // need the login and the server's consent.
    bool is_registered_league() const;
    bool online_release_allowed(TEAM *team) const;
    void show_box(const char *title, const char *text, intptr_t value);
    void open_online_user_prompt(int32_t manager_id);
    int link_online_user(int32_t manager_id);
    void open_commissioner_prompt(intptr_t ok_value, intptr_t cancel_value);
    void show_wrong_password();
    bool typed_commissioner_password_passes();
    TYPED_LOGIN &login_of(int32_t manager_id);
    void wipe_logins();
    void add_team_menu(WM_GRID *grid, int row, HUMAN_MANAGER *manager);
    void add_nation_list(WM_GRID *grid, int row, HUMAN_MANAGER *manager);

    DATABASE *database = nullptr;
    bool new_game = false;
    int32_t selected_id = 0;
    VOND_STRING first_name;
    VOND_STRING last_name;
    std::vector<int32_t> new_ids;            // records made in this dialog
    std::vector<TYPED_LOGIN> logins;         // their typed passwords
    std::vector<intptr_t> offered_values;    // the team menu's items
    bool list_refresh_requested = false;
    WM_GRID *form = nullptr;                 // children of the content
    WM_GRID *list = nullptr;
    WM_TEXT_EDIT *first_name_edit = nullptr; // cells of the form
    WM_TEXT_EDIT *password_edit = nullptr;
    WM_TEXT_EDIT *confirm_edit = nullptr;
    WM_CHECK_BOX *commissioner = nullptr;
    WM_MENU *teams = nullptr;
    WM_LIST_BOX *nations = nullptr;
    DATE_SELECTOR *birth_date = nullptr;
    WM_BUTTON *online_user = nullptr;
    WM_BUTTON *add_control = nullptr;        // the dialog's row buttons
    WM_BUTTON *delete_control = nullptr;
    DIALOG_BASE *prompt = nullptr;           // the commissioner prompt while open
    DIALOG_BASE *user_prompt = nullptr;      // the online user-name prompt while open
};
