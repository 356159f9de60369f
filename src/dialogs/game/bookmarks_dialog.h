// bookmarks_dialog.h - BOOKMARKS_DIALOG ("Edit Bookmarks"): picks, renames
// and deletes bookmarks on a copy of the shell's list. Page-handled: "OK"
// (command 80) and "Cancel" (79) go to the upper area's page, which on OK
// calls action_changes to write the copy back.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/game/dialog_base.h"

class PAGE_LINK;
class WM_GRID;
class WM_SCRIPT;

constexpr int32_t BOOKMARKS_DIALOG_ID = 1002;
constexpr intptr_t BOOKMARKS_COMMAND_OPEN = 78, BOOKMARKS_COMMAND_CANCEL = 79,
                   BOOKMARKS_COMMAND_OK = 80;
// Action codes of the dialog's own controls; a bookmark button's is its index.
constexpr intptr_t BOOKMARKS_DELETE = -10, BOOKMARKS_RENAME = -11, BOOKMARKS_RENAME_OK = -2,
                   BOOKMARKS_RENAME_CANCEL = -1;
constexpr int BOOKMARK_TITLE_LENGTH = 100;

class BOOKMARKS_DIALOG : public DIALOG_BASE {
public:
    BOOKMARKS_DIALOG();
    ~BOOKMARKS_DIALOG() override;

    bool setup();
    bool refresh();
    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t extra);
    // Writes the copy back into the shell's bookmarks when it was edited.
    static bool action_changes(BOOKMARKS_DIALOG *dialog);

    int16_t count() const { return static_cast<int16_t>(links.size()); }
    int16_t current() const { return current_index; }
    const PAGE_LINK &link(int index) const { return *links[static_cast<size_t>(index)]; }
    WM_BUTTON *delete_control() const { return delete_button; }
    WM_BUTTON *rename_control() const { return rename_button; }
    WM_GRID *bookmark_grid() const { return grid; }
    bool is_changed() const { return changed; }

private:
    void set_edit_buttons_enabled(bool enabled);

    std::vector<std::unique_ptr<PAGE_LINK>> links;
    int16_t current_index = -1;
    WM_BUTTON *delete_button = nullptr;   // children of the content area
    WM_BUTTON *rename_button = nullptr;
    WM_GRID *grid = nullptr;
    WM_SCRIPT *label = nullptr;
    bool refresh_requested = false;
    bool changed = false;
};

// The dialog the upper area's page holds open, and its rename prompt.
extern BOOKMARKS_DIALOG *open_bookmarks_dialog;
extern DIALOG_BASE *open_bookmark_rename_prompt;
