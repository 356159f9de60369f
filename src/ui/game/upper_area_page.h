// upper_area_page.h - UPPER_AREA_PAGE, the top bar (area 0) in the
// "upper_area" style: the menus from the command table, the buttons under
// them (the mail count) and the score ticker,
// Back and Forward through the content area's history, the page title and
// sub-title, the game's date and the search field; and the score ticker's
// rebuild on request.
#pragma once

#include <string>
#include <vector>

#include "ui/game/area_bar_page.h"

class IMAGE;
class WM_BUTTON;
class WM_MENU;
class WM_SCRIPT;
class WM_TEXT_EDIT;

constexpr const char *UPPER_AREA_STYLE = "upper_area";
constexpr int TOP_BAR_SEARCH_LENGTH = 50;
// The widgets' commands; the menu entries use their own command numbers.
constexpr int32_t TOP_BAR_BACK = -1201, TOP_BAR_FORWARD = -1202, TOP_BAR_SEARCH = -1203,
                  TOP_BAR_QUIT_YES = -1204, TOP_BAR_QUIT_NO = -1205, TOP_BAR_LOAD_LEAGUE_FILES_YES = -1206,
                  TOP_BAR_LOAD_LEAGUE_FILES_NO = -1207;
// The code other pages pass to the bar's handle to load the published
// online league (after the question).
constexpr int32_t TOP_BAR_LOAD_LEAGUE_FILES = 50;
constexpr int32_t LOAD_LEAGUE_FILES_QUESTION_HELP_ID = 20000016, LOAD_LEAGUE_FILES_RESULT_HELP_ID = 20000017;

// The title strip's look beyond its texts: the texts in the text colour on
// the background colour, a logo at each end and a face picture before the
// right logo. Null pictures (or pictures without pixels) leave their places
// empty; a right logo that is the left one again is shown once, at the left.
struct TITLE_LOOK {
    uint32_t text_colour = 0;
    uint32_t background_colour = 0;
    const IMAGE *left_logo = nullptr;
    const IMAGE *right_logo = nullptr;
    const IMAGE *face = nullptr;
    // The bar's own title colours and no coloured strip: pages that show
    // pictures beside a plain title.
    bool standard_colours = false;
};

// The bars' switches: while off, the bars build their controls greyed
// (buttons) or their date muted (date). Process-wide; the simulation page
// turns them off while it runs.
extern bool bar_buttons_on;
extern bool bar_date_on;

class UPPER_AREA_PAGE : public AREA_BAR_PAGE {
public:
    UPPER_AREA_PAGE(PAGE_MANAGER *manager, int32_t page_id);

    void create(PAGE_MANAGER *manager) override;
    int monitor() override;
    // Widget commands and the answers of the bar's own boxes.
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;

    // Rebuilds the top bar, and with it the score ticker, at the next frame
    // when area 0 shows an UPPER_AREA_PAGE; otherwise does nothing. Any
    // number of calls in one frame give one rebuild.
    static void refresh_score_ticker();
    // The mail count is read again: the bar is rebuilt like
    // refresh_score_ticker.
    static void refresh_mail_count() { refresh_score_ticker(); }
    // Sets the date switch and rebuilds the bar like refresh_score_ticker.
    static void refresh_date(bool on = true);
    // The texts of the title strip, kept for the next build; the shown bar
    // takes them at once.
    // With a look the strip takes its colours and pictures (the bar is built
    // again); without, the plain strip of the skin.
    static void show_title(const char *title, const char *sub_title, const TITLE_LOOK *look = nullptr);
    // Asked by the start screen: the bar opens the manager selection on its
    // next frame.
    static bool select_manager_requested;
    // Raised when the managers' dialog changed records: the bar sends the
    // league's world data to the league server on its next frame.
    static bool world_data_upload_requested;
    // Set by the last load of the online league files: the active manager
    // must log in again.
    static bool must_log_in_again;
    // The question was answered OK: the next frame loads the files.
    static bool load_league_files_requested;

    WM_MENU *game_menu = nullptr, *league_menu = nullptr;
    WM_MENU *manager_menu = nullptr, *auto_play_menu = nullptr;   // null without entries
    WM_BUTTON *back_button = nullptr, *forward_button = nullptr;
    std::vector<WM_BUTTON *> top_bar_buttons;   // under the menus, in the table's order
    WM_TEXT_EDIT *search_field = nullptr;
    WM_SCRIPT *title_text = nullptr, *sub_title_text = nullptr, *date_text = nullptr;
    WM_SCRIPT *score_ticker = nullptr;   // null while the ticker has nothing to show
    // The strip and its pictures, when the title has a look; a team's look
    // shows its colour as a mark at the strip's start, not behind the texts.
    WM_SCRIPT *title_strip = nullptr;
    WM_SCRIPT *colour_mark = nullptr;
    WM_SCREEN_OBJECT *title_pictures[3] = {};   // left logo, face, right logo

    static std::string shown_title, shown_sub_title;
    static bool title_has_look;
    static uint32_t title_text_colour, title_background_colour;
    static bool title_standard_colours;

protected:
    int band_height() override;

private:
    WM_MENU *build_menu(int left, const char *caption, int menu);
    // The strip behind the texts and the pictures at its ends; the left
    // edge of the texts, and in *text_right their right edge (left of the
    // pictures at the end).
    int build_title_strip(int left, int right, int *text_right);
    int load_online_league_files_now();
};

// Puts the content area between the bars (the screen's resize makes it
// full-screen again, so the top bar checks every frame); true when it moved.
bool fit_content_area_between_bars(PAGE_MANAGER *manager);
// Back (-1) or Forward (+1) through the content area's history; the code
// that installs the page, or PMC_NOTHING at the history's end.
int step_top_bar_history(PAGE_MANAGER *manager, int direction);
bool can_step_top_bar_history(PAGE_MANAGER *manager, int direction);
// The "Quit Program" question over the shown top bar ("OK" ends the
// program); false, asking nothing, while no top bar shows.
bool ask_quit_program();
// The "Load online league file" question over the shown top bar; "OK"
// loads the files and shows the result. False while no top bar shows.
bool ask_load_online_league_files();
// The search field's text without blanks at either end.
std::string trimmed_search_text(const char *text);
