// league_news_page.cpp - the league news page's fields, page link, build,
// help and action dispatch, and its place in the page factory.
#include "pages/league/league_news_page.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/ratings/loaded_league.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "pages/page_factory.h"
#include "pages/page_numbers.h"
#include "pages/recent_pages.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "utilities/date_text.h"
#include "utilities/program_log.h"

// Builds the league news page, saves and restores it through page links, and routes its actions. A
// page starts from a tab and message id, or from a link whose integers are read in the order
// write_to_page_link puts them. create_page then clears the last build's widget pointers, takes
// the current league and lets the chosen tab's method fill the frame. handle_page turns commands
// into calls, while a change of tab installs a new page instead of altering this one. The chosen
// report is a global, so it outlives the page that set it.
int32_t league_report_id = 0;
bool list_minor_awards = false;

namespace {

constexpr int32_t NEWS_HELP_KIND = 2;
constexpr int32_t FIRST_HELP_TOPIC = 20000000, LAST_HELP_TOPIC = 30000100;
constexpr int32_t FIRST_REPORT = 501, LAST_REPORT = 528;
constexpr int32_t FIRST_FILTER = 2010, LAST_FILTER = 2020;

// Page numbers of in-text links: the newspaper, the reports tab, and the
// reports tab on one report (the home page's "top prospects" among them).
constexpr int32_t NEWSPAPER_PAGE_NUMBER = 31, REPORTS_PAGE_NUMBER = 30;
struct NEWS_REPORT_NUMBER {
    int32_t number, report;
};
// Read twice: install_league_news_page registers an opener for each number here, and the opener
// looks up its report here. A new pair needs no other change.
constexpr NEWS_REPORT_NUMBER NEWS_REPORT_NUMBERS[] = {{36, 521}, {37, 520}, {38, 524}, {40, 525}};

// One opener serves every number registered below. 31 opens the newspaper; 38, for example, first
// stores report 524 and then opens the reports tab. 30 matches no entry, so the report chosen
// earlier stays.
int open_league_news_by_number(int32_t number)
{
    if (number == NEWSPAPER_PAGE_NUMBER)
        return open_league_news_page(NEWS_TAB_NEWSPAPER, 0);
    for (const NEWS_REPORT_NUMBER &entry : NEWS_REPORT_NUMBERS)
        if (entry.number == number)
            league_report_id = entry.report;
    return open_league_news_page(NEWS_TAB_REPORTS, 0);
}

bool news_league_exists(int32_t id)
{
    return app_state.database && app_state.database->get_league(id) != nullptr;
}

}  // namespace

LEAGUE_NEWS_PAGE::LEAGUE_NEWS_PAGE(PAGE_MANAGER *page_manager, int32_t shown_tab, int32_t message_id)
    : PAGE_BASE(page_manager, LEAGUE_NEWS_PAGE_ID), selected_message_id(message_id), tab(shown_tab)
{
}

// An early return leaves the current league untouched, and create_page then builds the page for
// that league, whatever league_id was read here.
LEAGUE_NEWS_PAGE::LEAGUE_NEWS_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link)
    : PAGE_BASE(page_manager, LEAGUE_NEWS_PAGE_ID), league_id(-1)
{
    link.swap_bytes = false;
    if (!link.get_int32(&league_id)) {
        error_msgbox("LEAGUE_NEWS_PAGE::LEAGUE_NEWS_PAGE - unable to read user id from page link");
        return;
    }
    if (!link.get_int32(&tab)) {
        error_msgbox("LEAGUE_NEWS_PAGE::LEAGUE_NEWS_PAGE - unable to read tab item id from page link");
        // Without a valid tab the listing is the fallback, so create_page still has a view to
        // build.
        tab = NEWS_TAB_READ;
        return;
    }
    // Read into a local first: a failed read must not disturb the global report that the other
    // news pages share.
    int32_t report = 0;
    if (!link.get_int32(&selected_message_id)) {
        selected_message_id = 0;
        error_msgbox("LEAGUE_NEWS_PAGE::LEAGUE_NEWS_PAGE - unable to read selected message id from page link");
        return;
    }
    if (!link.get_int32(&report)) {
        error_msgbox("LEAGUE_NEWS_PAGE::LEAGUE_NEWS_PAGE - unable to read league report id from page link");
        return;
    }
    league_report_id = report;
    if (!link.get_int32(&filter_code)) {
        filter_code = FIRST_FILTER;
        error_msgbox("LEAGUE_NEWS_PAGE::LEAGUE_NEWS_PAGE - unable to read filter code from page link");
        return;
    }
    // The newspaper's place is only a convenience: a short link keeps 0.
    const auto read_or_zero = [&link](int32_t *value) {
        if (!link.get_int32(value))
            *value = 0;
    };
    read_or_zero(&newspaper_page);
    read_or_zero(&first_article_index);
    read_or_zero(&entries_consumed);
    // Zero is also what create_newspaper takes for a step not recorded yet, so missing steps need
    // no mark of their own.
    for (int32_t &steps : newspaper_back_steps)
        read_or_zero(&steps);
    // A damaged link must not index the back steps out of range nor page
    // before the first article.
    newspaper_page = std::clamp(newspaper_page, 0, NEWSPAPER_BACK_STEP_COUNT - 1);
    first_article_index = std::max(first_article_index, 0);
    entries_consumed = std::max(entries_consumed, 0);
    for (int32_t &steps : newspaper_back_steps)
        steps = std::max(steps, 0);
    // Bookmarks and recent pages are files: their league may be gone since.
    if (news_league_exists(league_id))
        app_state.current_league_id = league_id;
    else
        error_msgbox("LEAGUE_NEWS_PAGE::LEAGUE_NEWS_PAGE - league of page link not found");
}

LEAGUE_NEWS_PAGE::~LEAGUE_NEWS_PAGE()
{
    // The listed messages are the database's, so the page must not delete them with itself.
    message_list.clear_elements();
}

// The order is the link's format and must match the reading constructor: five checked integers,
// then three for the newspaper's place and its 100 back steps, 108 in all.
bool LEAGUE_NEWS_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    if (!device->put_int32(league_id))
        fatal_exit_with_message("LEAGUE_NEWS_PAGE::write_to_page_link - unable to write user id to page link");
    if (!device->put_int32(tab))
        fatal_exit_with_message("LEAGUE_NEWS_PAGE::write_to_page_link - unable to write tab item id to page link");
    if (!device->put_int32(selected_message_id))
        fatal_exit_with_message(
            "LEAGUE_NEWS_PAGE::write_to_page_link - unable to write selected message id to page link");
    // This is the global, not a field of the page: reading the link back sets the report for every
    // news page.
    if (!device->put_int32(league_report_id))
        fatal_exit_with_message(
            "LEAGUE_NEWS_PAGE::write_to_page_link - unable to write league report id to page link");
    if (!device->put_int32(filter_code))
        fatal_exit_with_message("LEAGUE_NEWS_PAGE::write_to_page_link - unable to write filter code to page link");
    // From here on failures are ignored, because the reader puts 0 for a value it cannot get.
    device->put_int32(newspaper_page);
    device->put_int32(first_article_index);
    device->put_int32(entries_consumed);
    for (int32_t steps : newspaper_back_steps)
        device->put_int32(steps);
    return true;
}

// Another kind of page, or null, fails the cast and is unequal. The newspaper's page and the
// chosen report are not compared, so pages differing only in those count as equal.
bool LEAGUE_NEWS_PAGE::equal_values(const WM_PAGE_BASE *other)
{
    const auto *shown = dynamic_cast<const LEAGUE_NEWS_PAGE *>(other);
    return shown && shown->league_id == league_id && shown->tab == tab
           && shown->selected_message_id == selected_message_id && shown->filter_code == filter_code;
}

// Runs again for each rebuild, so everything that belongs to one build is reset first. The user's
// state, such as the tab, filter, draft and newspaper place, is left alone.
bool LEAGUE_NEWS_PAGE::create_page(PAGE_MANAGER *)
{
    frame = nullptr;
    message_list_panel = nullptr;
    read_view = nullptr;
    minor_awards_box = nullptr;
    events_grid = nullptr;
    report_menu = nullptr;
    report_panel = nullptr;
    report_file.clear();
    editor_box = nullptr;
    subject_edit = nullptr;
    body_box = nullptr;
    editor_on_draft = false;
    editor_message_id = 0;
    holder_actions.clear();
    // Replaces whatever the constructors set, which is why the link constructor has to make its
    // league the current one to be shown with it.
    league_id = app_state.current_league_id;
    WORLD *world = get_loaded_world();
    LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    if (!league)
        fatal_exit_with_message("LEAGUE_NEWS_PAGE::create_page - invalid league ID");

    // "Read News" and "Write / Edit News" stand under "News Listing", which
    // opens the first of them.
    static const struct {
        const char *caption;
        uint8_t sub_row;
        int32_t item_id;
    } TABS[] = {{"League Newspaper", 0, NEWS_TAB_NEWSPAPER}, {"News Listing", 0, NEWS_TAB_READ},
                {"Read News", 1, NEWS_TAB_READ},             {"Write / Edit News", 1, NEWS_TAB_WRITE},
                {"League Events", 0, NEWS_TAB_EVENTS},       {"League Reports", 0, NEWS_TAB_REPORTS}};
    PANEL_FRAME_TAB records[std::size(TABS)];
    for (size_t i = 0; i < std::size(TABS); ++i)
        init_panel_frame_tab(&records[i], TABS[i].caption, TABS[i].sub_row, TABS[i].item_id);
    // The newspaper's paging, the events' check box and the report menu
    // stand in the title line, so the content keeps the full height.
    uint32_t options = PANEL_FRAME_TAB_TREE_ROWS;
    if (tab == NEWS_TAB_WRITE)
        options |= PANEL_FRAME_HOLDER_ROW;
    else if (tab == NEWS_TAB_NEWSPAPER || tab == NEWS_TAB_EVENTS || tab == NEWS_TAB_REPORTS)
        options |= PANEL_FRAME_HOLDER_IN_TITLE_ROW;
    // With nothrow a lack of memory gives null, which the test below turns into a fatal exit with
    // a message instead of an exception.
    frame = new (std::nothrow)
        PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), nullptr, records,
                    static_cast<int>(std::size(TABS)), tab, options, nullptr, page_owner_callback, 0);
    if (!frame)
        fatal_exit_with_message("LEAGUE_NEWS_PAGE::create_page - unable to create panel frame");
    add_child(frame, true);

    // The frame has to exist by now: create_newspaper, for one, takes its width and height from
    // the frame's content area and adds its panels there.
    switch (tab) {
    case NEWS_TAB_NEWSPAPER: create_newspaper(); break;
    case NEWS_TAB_EVENTS: create_events_view(); break;
    case NEWS_TAB_READ:
    case NEWS_TAB_WRITE: build_listing(); break;
    case NEWS_TAB_REPORTS:
        // Leaves early, so the titles and the recent pages entry below are not set here for the
        // reports tab.
        create_report_view();
        return true;
    default: break;
    }

    main_title = std::string(league->abbr.c_str()) + " News";
    sub_title = get_date_text(DATE_STYLE_WEEKDAY_MONTH_DAY_YEAR, world->current_date).c_str();
    link_title = std::string(league->name.c_str()) + " News";
    // Comes after the view is built, so the page handed over already holds what the view settled,
    // such as the newspaper's entries_consumed.
    add_page_to_recent_pages(*this, LEAGUE_NEWS_PAGE_ID, link_title.c_str());
    if (!set_title(main_title.c_str(), sub_title.c_str()))
        error_msgbox("LEAGUE_NEWS_PAGE::create_page - unable to set title");
    return true;
}

void LEAGUE_NEWS_PAGE::open_page_help()
{
    open_help_page(nullptr, NEWS_HELP_KIND, LEAGUE_NEWS_PAGE_ID, tab);
}

// Help topics, 20000000 to 30000100, are taken out before the command is narrowed to 32 bits; the
// rest goes to handle_page.
int LEAGUE_NEWS_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    // The "Help" of the page's information box names its topic.
    if (command >= FIRST_HELP_TOPIC && command <= LAST_HELP_TOPIC) {
        open_help_page(nullptr, NEWS_HELP_KIND, static_cast<int32_t>(command));
        return PMC_NOTHING;
    }
    return handle_page(source, static_cast<int32_t>(command), extra);
}

int LEAGUE_NEWS_PAGE::handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    // The frame reports a click on a tab with the new tab in extra. Testing the source first keeps
    // the frame's command from being taken for one of the actions below.
    if (frame && source == frame)
        return change_tab(static_cast<int32_t>(extra));
    switch (command) {
    case LN_SEND_NEWS: return send_draft(false);
    case LN_SEND_TO_ALL_OWNERS: return send_draft(true);
    case LN_ADD_ARTICLE: return add_article();
    case LN_DELETE_ARTICLE: return ask_delete();
    case LN_DELETE_CONFIRMED: return delete_confirmed();
    case LN_BODY_CHANGED: return store_text(source, false);
    case LN_SUBJECT_CHANGED: return store_text(source, true);
    case LN_INSERT_LINKS: return insert_links();
    case PAGE_BOX_CANCEL:
        // The question's Cancel: the box closes, nothing changes.
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case LN_DELETE_EVENT:
    case LN_DELETE_EVENT_CONFIRMED:
    case LN_ADD_EVENT:
    case LN_EVENT_DATE_CHANGED:
    case LN_EVENT_NAME_CHANGED:
    case LN_SAVE_EVENT: return handle_event_action(source, command, extra);
    case LN_NEXT_PAGE: return next_newspaper_page();
    case LN_PREVIOUS_PAGE: return previous_newspaper_page();
    case LN_SELECT_MESSAGE:
        // "Read more..." of an article: the listing reads it in full.
        if (tab == NEWS_TAB_NEWSPAPER) {
            selected_message_id = static_cast<int32_t>(extra);
            return open_league_news_page(NEWS_TAB_READ, selected_message_id);
        }
        return select_message(static_cast<int32_t>(extra));
    default: break;
    }
    // Filters and reports send their own codes as commands. 2010 to 2020 and 501 to 528 overlap
    // neither each other nor the LN_ actions, and a new action has to keep clear of both ranges.
    if (command >= FIRST_FILTER && command <= LAST_FILTER)
        return choose_filter(command);
    if (command >= FIRST_REPORT && command <= LAST_REPORT) {
        league_report_id = command;
        return PMC_REBUILD_PAGE;
    }
    return PMC_NOTHING;
}

// The new page starts with message 0 and on the newspaper's first page, even when the same tab is
// chosen again.
int LEAGUE_NEWS_PAGE::change_tab(int32_t new_tab)
{
    // The draft and the filter stay with this page, which the new one
    // replaces.
    auto *page = new (std::nothrow) LEAGUE_NEWS_PAGE(manager, new_tab, 0);
    if (!page)
        fatal_exit_with_message("LEAGUE_NEWS_PAGE::handle_page - unable to create the league news page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}

// A cut or damaged link still yields a page, since the constructor reports the trouble in a box
// and falls back on defaults.
WM_PAGE_BASE *make_league_news_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new LEAGUE_NEWS_PAGE(manager, link);
}

void install_league_news_page()
{
    register_page_constructor(LEAGUE_NEWS_PAGE_ID, make_league_news_page);
    install_league_news_events_link();
    register_page_number_opener(NEWSPAPER_PAGE_NUMBER, open_league_news_by_number);
    register_page_number_opener(REPORTS_PAGE_NUMBER, open_league_news_by_number);
    for (const NEWS_REPORT_NUMBER &entry : NEWS_REPORT_NUMBERS)
        register_page_number_opener(entry.number, open_league_news_by_number);
}

// Takes no league: the page shows the league that is current when it is built, so a caller wanting
// another one must set that first. Without a page manager nothing is opened.
int open_league_news_page(int32_t tab, int32_t message_id)
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (!manager)
        return PMC_NOTHING;
    auto *page = new (std::nothrow) LEAGUE_NEWS_PAGE(manager, tab, message_id);
    if (!page)
        fatal_exit_with_message("LEAGUE_NEWS_PAGE - unable to create page");
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}
