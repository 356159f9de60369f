// enter_multi_text_dialog.h - ENTER_MULTI_TEXT_DIALOG, which asks for several
// values at once: one labelled row per value (a text field, a password field
// or a check box), each optionally under a paragraph of explanation. Its
// three buttons carry the opener's codes and callback; the opener adds the
// entries, runs setup, opens it and reads the values back on its OK code.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/vond_string.h"
#include "ui/game/dialog_base.h"

class WM_CHECK_BOX;
class WM_GRID;
class WM_TEXT_EDIT;

constexpr int32_t MULTI_TEXT_FIELD = 0, MULTI_TEXT_CHECK_BOX = 1, MULTI_TEXT_PASSWORD = 2;
constexpr int32_t ENTER_MULTI_TEXT_DIALOG_ID = 1045;
constexpr int ENTER_MULTI_TEXT_MAXIMUM_LENGTH = 255;

struct ENTER_MULTI_TEXT_ENTRY {
    VOND_STRING heading;   // empty: no paragraph
    VOND_STRING label;     // empty: no row and no control
    VOND_STRING value;     // a field's text; "1" checks a box
    WM_TEXT_EDIT *edit = nullptr;        // made by setup (text and password)
    WM_CHECK_BOX *check_box = nullptr;   // made by setup (check box)
    int32_t type = MULTI_TEXT_FIELD;
};

class ENTER_MULTI_TEXT_DIALOG : public DIALOG_BASE {
public:
    // A width or height of 0 or less gives 500 by 400. "Help" (help kind),
    // "OK" (positive) and "Cancel" (close) all call callback with their
    // user data and extra word.
    ENTER_MULTI_TEXT_DIALOG(int width, const char *title, int height, intptr_t help_data,
                            intptr_t help_extra, intptr_t ok_data, intptr_t ok_extra,
                            intptr_t cancel_data, intptr_t cancel_extra, WM_CALLBACK callback);
    ~ENTER_MULTI_TEXT_DIALOG() override;

    // Appends an entry; its type is a password field for selector 2 and a
    // text field otherwise. Null texts are empty.
    static void add_text_entry(const char *heading, const char *label,
                               ENTER_MULTI_TEXT_DIALOG *dialog, const char *value,
                               int32_t selector);
    // For openers that make check boxes (type 1) or set the fields.
    ENTER_MULTI_TEXT_ENTRY &add_entry(const char *label, const char *value, int32_t type);

    // Builds the rows from the entries' stored values (what was typed since
    // a previous setup is lost).
    bool setup();

    // The value of the entry at index (counting entries without a row): a
    // field's text, or "1"/"0" for a box. False, the output untouched, for
    // an index past the entries or an entry without its control. A password
    // is handed over once: the field is wiped as it is read.
    static bool get_entry_value(VOND_STRING *out, ENTER_MULTI_TEXT_DIALOG *dialog, int32_t index);

    // The fields' and boxes' callback: it checks its arguments and answers 0.
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t extra);

    int monitor() override { return DIALOG_BASE::monitor(); }

    int32_t entry_count() const { return static_cast<int32_t>(entries.size()); }
    const ENTER_MULTI_TEXT_ENTRY &entry(int32_t index) const { return *entries[index]; }
    WM_GRID *row_grid() const { return grid; }

private:
    void wipe_passwords();

    std::vector<std::unique_ptr<ENTER_MULTI_TEXT_ENTRY>> entries;
    WM_GRID *grid = nullptr;   // a child of the content area
};

// The nation editor's "Observes DST" row: a check-box entry of the dialog it
// holds open (observes_dst_dialog), checked for a true flag.
extern ENTER_MULTI_TEXT_DIALOG *observes_dst_dialog;
void add_observes_dst_entry(bool observes);
