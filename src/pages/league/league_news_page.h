// league_news_page.h - LEAGUE_NEWS_PAGE, the news network of one league: the
// league's messages in a filtered list beside the chosen one, the editor in
// which articles are written and stored messages edited, and the tabs of
// the newspaper, the league's events and its reports.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ptr_array.h"
#include "ui/game/page_base.h"

class BROWSER_PANEL;
class DATA_DEVICE;
class LEAGUE;
class LEAGUE_EVENT;
class MAIL_MESSAGE;
class MESSAGE_LIST_PANEL;
class MESSAGE_PANEL;
class PAGE_LINK;
class PANEL_FRAME;
class TEXT_BOX_BASE;
class WM_CHECK_BOX;
class WM_GRID;
class WM_MENU;
class WM_SCRIPT;
class WM_TEXT_EDIT;

// The tabs (the frame's item ids; the page's sub-page id).
constexpr int32_t NEWS_TAB_READ = 1, NEWS_TAB_NEWSPAPER = 2, NEWS_TAB_WRITE = 3, NEWS_TAB_EVENTS = 4,
                  NEWS_TAB_REPORTS = 5;

// The page's actions (the widgets' user data).
enum LEAGUE_NEWS_ACTION : int32_t {
    LN_SEND_NEWS = 1,
    LN_SEND_TO_ALL_OWNERS = 2,
    LN_ADD_ARTICLE = 3,
    LN_DELETE_ARTICLE = 4,
    LN_DELETE_CONFIRMED = 5,
    LN_BODY_CHANGED = 6,
    LN_SUBJECT_CHANGED = 7,
    LN_INSERT_LINKS = 8,
    LN_DELETE_EVENT = 9,          // the extra word is the event id
    LN_DELETE_EVENT_CONFIRMED = 10,
    LN_ADD_EVENT = 11,
    LN_EVENT_DATE_CHANGED = 12,
    LN_EVENT_NAME_CHANGED = 13,
    LN_SAVE_EVENT = 14,
    LN_NEXT_PAGE = 15,
    LN_PREVIOUS_PAGE = 16,
    LN_SELECT_MESSAGE = -1009,   // the extra word is the message id
};

constexpr int NEWSPAPER_BACK_STEP_COUNT = 100;
constexpr int ARTICLE_SUBJECT_LENGTH = 100;
constexpr int ARTICLE_BODY_LENGTH = 10000;

// Kept while the program runs, across the league news pages: the league
// report the reports tab shows (501 to 528; 0 until one is chosen) and the
// events tab's "List minor awards".
extern int32_t league_report_id;
extern bool list_minor_awards;

// "Filter: " and the filter's name; "Filter: " alone outside 2010..2020.
std::string league_news_filter_title(int32_t filter_code);

// What the newspaper's layout reads of a message.
struct NEWSPAPER_ITEM_FACTS {
    int32_t id = 0;
    uint8_t prominence = 0;
    bool stats = false;   // the subject holds "RUV Stats"
};

// One article panel of a newspaper page: the list index, the rectangle in
// the content area and the panel's two switches.
struct NEWSPAPER_CELL {
    int index = 0;
    int32_t message_id = 0;
    int x = 0, y = 0, width = 0, height = 0;
    bool no_picture = false;
    bool last_column = false;
};

struct NEWSPAPER_PLAN {
    int columns = 1, rows = 1;
    bool plain_grid = false;
    int end_index = 0;   // the list index after the page's last entry
    std::vector<NEWSPAPER_CELL> cells;
};

// The newspaper page over a content area of width x height from the list
// index on; content_height (may be empty) answers the height a lone
// article at list index index needs in a cell of that rectangle.
NEWSPAPER_PLAN plan_newspaper(int width, int height, const std::vector<NEWSPAPER_ITEM_FACTS> &items,
                              int32_t first_index, int32_t page, const int32_t layout_numbers[3],
                              const std::function<int(int index, int x, int y, int w, int h)> &content_height);

class LEAGUE_NEWS_PAGE : public PAGE_BASE {
public:
    // On the tab, with the message (0: the newest) chosen; the league is the
    // current one when the page is built.
    LEAGUE_NEWS_PAGE(PAGE_MANAGER *manager, int32_t tab, int32_t message_id);
    // The page factory's: the fields in write_to_page_link's order. A link
    // cut before a checked field shows its box and keeps the defaults of the
    // rest; a whole one makes its league current, unless the league is
    // gone (a box, the current league kept).
    LEAGUE_NEWS_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);
    ~LEAGUE_NEWS_PAGE() override;

    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool equal_values(const WM_PAGE_BASE *other) override;
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    void open_page_help() override;
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    int handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);

    // The user may open the league's stored messages in the editor: always
    // offline; in an online league only a manager with commissioner rights.
    static bool may_edit_stored_messages();
    // The message the editor works on now: the draft, else the selected
    // stored message while the editor shows it; null for none.
    MAIL_MESSAGE *editor_target() const;

    int32_t league_id = 1;
    PTRARRAY message_list;   // this build's messages, the database's
    int32_t selected_message_id = 0;   // 0 none chosen yet, -1 none to choose
    int32_t filter_code = 2010;
    PANEL_FRAME *frame = nullptr;
    MESSAGE_LIST_PANEL *message_list_panel = nullptr;
    MESSAGE_PANEL *read_view = nullptr;
    int32_t tab = NEWS_TAB_READ;
    WM_CHECK_BOX *minor_awards_box = nullptr;
    std::unique_ptr<MAIL_MESSAGE> draft;
    int32_t newspaper_page = 0;
    int32_t first_article_index = 0;
    int32_t entries_consumed = 0;
    int32_t newspaper_back_steps[NEWSPAPER_BACK_STEP_COUNT] = {};
    std::vector<NEWSPAPER_CELL> newspaper_cells_shown;   // this build's articles
    // The events tab: the grid, the listed events' ids in order, and the
    // custom event in edit form, kept by id (a later event may take a
    // deleted one's slot); 0 for none.
    WM_GRID *events_grid = nullptr;
    std::vector<int32_t> listed_event_ids;
    int32_t edited_event_id = 0;
    LEAGUE_EVENT *edited_event() const;
    // The reports tab: its menu, panel and the file the panel shows.
    WM_MENU *report_menu = nullptr;
    BROWSER_PANEL *report_panel = nullptr;
    std::string report_file;
    // "List minor awards": user data is the page.
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t user_data, intptr_t extra);

    // The editor of this build: its box, widgets and buttons' actions; and
    // what it holds (the draft, or the id of the stored message).
    WM_SCRIPT *editor_box = nullptr;
    WM_TEXT_EDIT *subject_edit = nullptr;
    TEXT_BOX_BASE *body_box = nullptr;
    bool editor_on_draft = false;
    int32_t editor_message_id = 0;
    std::vector<int32_t> holder_actions;
    // The ids of the listed messages, as built (the list's pointers are
    // only this build's: a deleted message's slot goes to the next one).
    std::vector<int32_t> listed_ids;
    std::string main_title, sub_title, link_title;

private:
    void build_listing();
    void show_selected_message();
    void create_article_editor();
    // The next issue's tabs: the newspaper, the events grid, the reports.
    void create_newspaper();
    void create_events_view();
    void create_report_view();
    int handle_event_action(WM_SCREEN_OBJECT *source, int32_t action, intptr_t extra);
    int next_newspaper_page();
    int previous_newspaper_page();
    int select_message(int32_t message_id);
    int choose_filter(int32_t code);
    int change_tab(int32_t new_tab);
    int send_draft(bool to_all_owners);
    int add_article();
    int ask_delete();
    int delete_confirmed();
    int store_text(WM_SCREEN_OBJECT *source, bool subject);
    int insert_links();
    bool may_change(const MAIL_MESSAGE *message) const;
};

// The league reports the menu offers for the league, in menu order.
std::vector<int32_t> offered_league_reports(const LEAGUE &league);
// Writes the league report of the id (501..528) for the league and gives its
// file name; "" when nothing was written or the id names no report.
std::string write_league_report(int32_t report_id, int32_t league);

// The event whose delete question is open (0: none), as the model's
// delete_selected_league_event asks it; installed with the page.
int32_t league_news_pending_event_id();
void install_league_news_events_link();

WM_PAGE_BASE *make_league_news_page(PAGE_MANAGER *manager, PAGE_LINK &link);
// The page constructor of id 14 (install_league_pages calls it).
void install_league_news_page();
// A new news page on the tab with the message chosen; the page manager's code.
int open_league_news_page(int32_t tab, int32_t message_id);
