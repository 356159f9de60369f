// zeft_login_dialog.h - ZEFT_LOGIN_DIALOG, the login to the online league
// server: user name, password and the two remembered switches, read back by
// the page that opened it on "OK"; and the dialog's own account creation
// and password request, sent through the online league interface.
#pragma once

#include <cstdint>

#include "platform/vond_string.h"
#include "ui/game/dialog_base.h"

class ENTER_MULTI_TEXT_DIALOG;
class HYPER_TEXT;
class WM_CHECK_BOX;
class WM_GRID;
class WM_TEXT_EDIT;

constexpr int32_t ZEFT_LOGIN_DIALOG_ID = 1039;
constexpr int ZEFT_LOGIN_FIELD_LENGTH = 25;
// The opener's buttons.
constexpr intptr_t ZEFT_LOGIN_HELP = 51, ZEFT_LOGIN_OK = 52, ZEFT_LOGIN_CANCEL = 54;
// The dialog's own controls and sub-dialogs.
constexpr intptr_t ZEFT_LOGIN_PASSWORD = 1000, ZEFT_LOGIN_USER_NAME = 1001, ZEFT_LOGIN_SAVE_PASSWORD = 1002,
                   ZEFT_LOGIN_AUTO_LOGIN = 1003, ZEFT_LOGIN_NEW_ACCOUNT = 2000, ZEFT_LOGIN_ACCOUNT_OK = 2001,
                   ZEFT_LOGIN_ACCOUNT_CANCEL = 2002, ZEFT_LOGIN_ACCOUNT_HELP = 2003, ZEFT_LOGIN_FORGOT = 2004,
                   ZEFT_LOGIN_REQUEST_OK = 2005, ZEFT_LOGIN_REQUEST_CANCEL = 2006,
                   ZEFT_LOGIN_REQUEST_HELP = 2007;

// What the account form keeps between openings for the rest of the run.
// The two passwords are not kept: the form opens them empty.
struct ZEFT_ACCOUNT_FORM_VALUES {
    VOND_STRING user_name;
    VOND_STRING first_name;
    VOND_STRING last_name;
    VOND_STRING email;
};
ZEFT_ACCOUNT_FORM_VALUES &zeft_account_form_values();

class ZEFT_LOGIN_DIALOG : public DIALOG_BASE {
public:
    // The opener's buttons call callback with user_data and their ids.
    ZEFT_LOGIN_DIALOG(intptr_t user_data, WM_CALLBACK callback);
    ~ZEFT_LOGIN_DIALOG() override;

    bool setup();
    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t id);

    // What the opener reads on "OK".
    const char *typed_user_name() const;
    const char *typed_password() const;
    bool is_save_password_checked() const;
    bool is_auto_login_checked() const;

    WM_TEXT_EDIT *user_name_field() const { return user_name_edit; }
    WM_TEXT_EDIT *password_field() const { return password_edit; }
    WM_CHECK_BOX *save_password_box() const { return save_password; }
    WM_CHECK_BOX *auto_login_box() const { return auto_login; }
    WM_GRID *form_grid() const { return grid; }
    HYPER_TEXT *intro_text() const { return intro; }
    WM_BUTTON *new_account_button() const { return new_account; }
    DIALOG_BASE *open_account_form() const { return account_form; }
    DIALOG_BASE *open_request_form() const { return request_form; }

private:
    void open_new_account_form();
    int confirm_account_form();
    void open_password_request();
    int confirm_password_request();
    void show_password_mismatch();

    HYPER_TEXT *intro = nullptr;   // children of the content area
    WM_GRID *grid = nullptr;
    WM_TEXT_EDIT *user_name_edit = nullptr;   // cells of the grid
    WM_TEXT_EDIT *password_edit = nullptr;
    WM_CHECK_BOX *save_password = nullptr;
    WM_CHECK_BOX *auto_login = nullptr;
    WM_BUTTON *new_account = nullptr;
    DIALOG_BASE *account_form = nullptr;   // the sub-dialogs while open
    DIALOG_BASE *request_form = nullptr;
};
