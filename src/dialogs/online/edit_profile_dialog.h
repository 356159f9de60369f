// edit_profile_dialog.h - EDIT_PROFILE_DIALOG ("Edit Profile"): the on/off
// settings of a named profile (a database dump profile or a report set's
// report keys), one check box each, saved by the opener through
// save_profile into the profile's file in the league's settings folder.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/vond_string.h"
#include "ui/game/dialog_base.h"

class OPTION_ITEM;
class OPTION_LIST;
class WM_CHECK_BOX;
class WM_GRID;
class WM_PAGE_BASE;
class WM_TEXT_EDIT;

constexpr int32_t EDIT_PROFILE_DIALOG_ID = 1015;
constexpr int32_t EDIT_PROFILE_MODE_DUMP = 0, EDIT_PROFILE_MODE_REPORT_SET = 1;
constexpr int32_t EDIT_PROFILE_KIND_REPORT_SET = 3;
// The codes of the dialog's own controls and the openers' buttons.
constexpr intptr_t EDIT_PROFILE_DEACTIVATE_ALL = -1100, EDIT_PROFILE_ACTIVATE_ALL = -1101,
                   EDIT_PROFILE_SAVE = -1102, EDIT_PROFILE_CANCEL = -1103, EDIT_PROFILE_PREFIX = -1104;
constexpr int EDIT_PROFILE_PREFIX_LENGTH = 20;

class EDIT_PROFILE_DIALOG : public DIALOG_BASE {
public:
    // kind: the dump kind (0 Access, 1 MySQL, 2 CSV), 3 for a report set.
    EDIT_PROFILE_DIALOG(const char *profile_name, WM_CALLBACK owner_callback, int32_t mode, intptr_t save_code,
                        intptr_t save_data, intptr_t cancel_code, intptr_t cancel_data, int32_t kind);
    ~EDIT_PROFILE_DIALOG() override;

    bool setup();
    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t code);
    // Writes each box into its option and saves the file.
    static bool save_profile(EDIT_PROFILE_DIALOG *dialog);

    // What tests look at.
    OPTION_LIST *get_profile() const { return profile.get(); }
    const std::vector<WM_CHECK_BOX *> &boxes() const { return check_boxes; }
    WM_TEXT_EDIT *prefix_field() const { return prefix_edit; }
    WM_GRID *options_grid() const { return right_grid; }

private:
    bool has_prefix() const { return kind == 0 || kind == 1; }
    void set_all(bool checked);

    VOND_STRING name;
    int32_t mode = EDIT_PROFILE_MODE_REPORT_SET;
    int32_t kind = EDIT_PROFILE_KIND_REPORT_SET;
    std::unique_ptr<OPTION_LIST> profile;
    std::vector<WM_CHECK_BOX *> check_boxes;   // cells of the right grid
    std::vector<OPTION_ITEM *> shown_options;  // the option of each box
    WM_TEXT_EDIT *prefix_edit = nullptr;       // a cell of the left grid
    WM_GRID *left_grid = nullptr;
    WM_GRID *right_grid = nullptr;
};

// A dump profile's editor over the page, reporting Save and Cancel to it
// with the dialog's own codes; slot holds it while it is open.
void open_dump_profile_editor(WM_PAGE_BASE *page, const char *profile_name, int32_t kind, DIALOG_BASE **slot);
// The page's Save: the open editor's boxes into its profile, a box when
// that cannot be written.
void save_open_dump_profile(DIALOG_BASE *slot);
