// entry_page.h - ENTRY_PAGE, the start screen in the start-page area: the
// hub every game starts from, and the start-up work that needs a page on
// screen, one item a frame.
#pragma once

#include <cstdint>
#include <string>

#include "ui/toolkit/page_base.h"

class WM_BUTTON;
class WM_GRID;
struct DIALOG_BUTTON_SPEC;

// The commands of the start screen's buttons and boxes.
enum ENTRY_COMMAND : int32_t {
    EC_CONTINUE = 1,
    EC_LOAD = 2,
    EC_CUSTOM = 3,
    EC_PREFERENCES = 4,
    EC_FORUMS = 5,
    EC_CREDITS = 6,
    EC_EXIT = 7,
    EC_QUICKSTART = 10,
    EC_IMPORT = 11,
    EC_IMPORT_CONFIRM = 12,
    EC_IMPORT_NOW = 13,
    EC_CLOSE_BOX = 14,
    EC_IMPORT_HELP = 15,
    EC_HISTORICAL = 17,
    EC_MAJORS = 18,
    EC_CANCEL_NAME = 19,
    EC_MAJORS_NAME_OK = 20,
    EC_MANAGERS_OK = 26,
    EC_MANAGERS_CANCEL = 27,
    EC_MANUAL = 28,
    EC_WEBSITE = 29,
    EC_NEWS_OK = 80,
    EC_HELP_YES = 81,
    EC_HELP_NO = 82,
    EC_ADDONS = 83,
    EC_DEBUG_TOOLS_OK = 87,
    EC_DEBUG_TOOLS_CANCEL = 88,
    EC_QUIT_YES = -6,
    EC_QUIT_NO = -5,
    EC_HELP_LINK = -1026,
    EC_IMPORT_CANCEL = -10,
};
constexpr int32_t IMPORT_HELP_TOPIC = 1026;

constexpr int ENTRY_PANEL_WIDTH = 700, ENTRY_PANEL_HEIGHT = 480;
constexpr int32_t START_SCREEN_HELP_TOPIC = 2;
constexpr int MAJORS_NAME_LENGTH = 32;
constexpr const char *MAJORS_QUICKSTART_ENTRY = "Majors.quick";

class ENTRY_PAGE : public WM_PAGE_BASE {
public:
    explicit ENTRY_PAGE(PAGE_MANAGER *manager);

    void create(PAGE_MANAGER *manager) override;
    int monitor() override;
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    // True only when the data folders were copied into the user data
    // folder: the program then ends so that the player restarts it.
    static bool check_write_permissions();

    std::string debug_flags_text;   // one line per active developer switch
    std::string league_to_open;     // from load_league= on the command line
    int32_t pending_message = 0;    // 1: the developer-switches warning
    bool first_frame = true;
    bool usage_question_pending = false;
    bool news_pending = false;          // the news record is to be shown
    bool managers_confirmed = false;   // "Set Up Your Manager" was confirmed
    bool majors_name_pending = false;  // the quick start's name was given
    std::string majors_name;
    bool auto_login_pending = false;   // log in with the remembered login
    bool refresh_online_list = true;   // request the online leagues at the next build
    bool import_pending = false;       // "Import Now" was confirmed
    std::string import_name;

    WM_SCREEN_OBJECT *panel = nullptr;
    WM_BUTTON *continue_button = nullptr;
    WM_BUTTON *login_button = nullptr;   // Login, or Logout once logged in
    WM_BUTTON *browse_button = nullptr;
    WM_GRID *league_list = nullptr;   // the online leagues, when listed
    WM_SCREEN_OBJECT *version_text = nullptr;
    WM_BUTTON *link_captions[5] = {};
    WM_BUTTON *link_icons[5] = {};

    void ask(const char *title, const char *text, const DIALOG_BUTTON_SPEC *specs, int count);

private:
    int enter_current_league();
    int open_league_archive();
    int show_credits();
    void open_news_dialog();
    void open_debug_tools_dialog();
    void ask_majors_name();
    int start_majors_quickstart();
    int confirm_managers();
    void choose_import_source();
    void ask_import_name();
    int import_league();
    void show_error(const char *text, int32_t help_id);
    void show_load_failed();   // the "Error!" box of a league that did not load
};

// The version line under the links: "Version " + build string + notice.
std::string entry_page_version_text();
// Builds the start screen into the start-page area and shows it there,
// the other areas hidden.
void create_entry_page(PAGE_MANAGER *manager);
// The program's first start screen: the news read first, once a run.
void create_first_entry_page(PAGE_MANAGER *manager);
