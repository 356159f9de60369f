// browser_panel.h - BROWSER_PANEL, the screen object pages and dialogs show
// a report or help page in: the HTML view over its whole area, "Open in
// external Browser...", Back and Forward in its frame's holder row, a new
// view whenever a click asks for another page, the arrow and page keys for
// the view's scrolling and F1 for the page's help.
#pragma once

#include <cstdint>
#include <string>

#include "browser/browser_navigation.h"
#include "ui/toolkit/screen_object.h"

class FOLDER;
class PANEL_FRAME;
class WM_PAGE_BASE;

// The codes of the panel's own buttons (the extra word of handle_callback).
constexpr intptr_t BROWSER_GAME_SCREEN_FORWARD = 10, BROWSER_GAME_SCREEN_BACK = 11,
                   BROWSER_HELP_DIALOG_FORWARD = 12, BROWSER_HELP_DIALOG_BACK = 13,
                   BROWSER_RECAP_EDITOR_FORWARD = 14, BROWSER_RECAP_EDITOR_BACK = 15;
// The codes of the view's clickable elements.
constexpr intptr_t BROWSER_CLICKED_IMAGE = 24, BROWSER_CLICKED_LINK = 40,
                   BROWSER_CLICKED_LIST_BOX = 41;
// The data commands of a clicked link.
constexpr int32_t HTML_LINK_ADDRESS = 23, HTML_LINK_TEAM = 25, HTML_LINK_PLAYER = 26,
                  HTML_LINK_SORT_HEADER = 27, HTML_LINK_COACH = 53;

class BROWSER_PANEL : public WM_SCREEN_OBJECT {
public:
    // The page is the address (a file name inside the folder) unless the
    // page history left a page to restore. Of the three kind flags the
    // first set decides; with none the pages go to the main page history.
    // The caller places the panel and adds it to its parent.
    BROWSER_PANEL(const FOLDER &folder, int16_t panel_width, int16_t panel_height,
                  PANEL_FRAME *holder, uint8_t help_dialog, uint8_t game_screen,
                  uint8_t recap_editor, std::string address);
    ~BROWSER_PANEL() override;

    int monitor() override;

    // The owner callback of the panel's buttons (user data: the panel) and
    // of every clickable element of its view; 10 when it made a page.
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t user_data, intptr_t extra);

    BROWSER_PANEL_KIND kind() const { return panel_kind; }
    WM_SCREEN_OBJECT *get_browser() const { return browser; }

    // The address the current view shows; empty without one.
    std::string url;

private:
    // Makes the view on the navigation target; false when none was made.
    bool make_browser();
    void delete_browser();
    void add_holder_buttons();
    int take_key();

    int16_t browser_x = 0, browser_width = 0, browser_y = 0, browser_height = 0;
    PANEL_FRAME *holder = nullptr;
    WM_SCREEN_OBJECT *browser = nullptr;   // a child of the panel
    // The panel's kinds as flags, kept for their owners (the help dialog,
    // the game screen, the recap editor), which read none of them yet.
    [[maybe_unused]] uint8_t help_dialog_flag = 0;
    [[maybe_unused]] uint8_t game_screen_flag = 0;
    [[maybe_unused]] uint8_t recap_editor_flag = 0;
    BROWSER_PANEL_KIND panel_kind = BROWSER_PANEL_KIND::MAIN;
};

// The page base's hooks: a page about to be built forgets the last panel's
// view; a page built is recorded in the main page history with it, unless
// the build came from the history. The shortlist's hook runs first.
void browser_page_creating(int32_t page_id);
void browser_page_created(WM_PAGE_BASE *page);

// Installs the global command it owns: "Open in external Browser..."
// (-1023), the shown page as a "file://" address for the desktop's opener.
void install_browser_panel_links();
