// browser_panel.cpp - BROWSER_PANEL: its view, buttons, history, keys and
// the handling of every click inside its page.
#include "panels/browser_panel/browser_panel.h"

#include <algorithm>

#include "app/app_framework.h"
#include "app/links/global_commands.h"
#include "browser/browser.h"
#include "panels/browser_panel/browser_view_links.h"
#include "panels/browser_panel/outside_links.h"
#include "panels/browser_panel/report_link_map.h"
#include "panels/links/browser_view.h"
#include "panels/sorting/shortlist_pages.h"
#include "platform/folder.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "ui/game/page_base.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/program_log.h"

namespace {

// Shows an HTML page inside a panel and routes what the reader does with it: clicks, Back and
// Forward, and scroll keys. The panel owns one view at a time; to change page, the shared
// navigation state gets a target and a reload request, and monitor deletes the view and makes
// another on a later frame. Panels of the help dialog, game screen and recap editor kinds record
// pages in their own history, while main panels hand theirs to the page history. The view itself
// is reached through the function pointers of browser_view_link, each tested before it is called.
constexpr int32_t KEY_SCROLL_STEP = 30;
constexpr int BUTTON_TEXT_PADDING = 16;
constexpr const char *LOCAL_FILE_PREFIX = "file://localhost/";

// The codes travel as a button's extra value and come back to handle_callback, which tells kind
// and direction from them.
struct KIND_BUTTONS {
    const char *caption_style;
    intptr_t forward, back;
};

// Every kind's holder row is light in our skin, so the captions are dark on
// all three (white ones could not be read there).
KIND_BUTTONS buttons_of(BROWSER_PANEL_KIND kind)
{
    switch (kind) {
    case BROWSER_PANEL_KIND::HELP_DIALOG:
        return {"VERDANA_BLACK_BOLD", BROWSER_HELP_DIALOG_FORWARD, BROWSER_HELP_DIALOG_BACK};
    case BROWSER_PANEL_KIND::GAME_SCREEN:
        return {"VERDANA_BLACK_BOLD", BROWSER_GAME_SCREEN_FORWARD, BROWSER_GAME_SCREEN_BACK};
    case BROWSER_PANEL_KIND::RECAP_EDITOR:
        return {"VERDANA_BLACK_BOLD", BROWSER_RECAP_EDITOR_FORWARD, BROWSER_RECAP_EDITOR_BACK};
    case BROWSER_PANEL_KIND::MAIN: break;
    }
    // The main kind has no Back or Forward; add_holder_buttons returns before asking for its
    // codes.
    return {nullptr, 0, 0};
}

BROWSER_PANEL_KIND kind_of_code(intptr_t code)
{
    switch (code) {
    case BROWSER_GAME_SCREEN_FORWARD:
    case BROWSER_GAME_SCREEN_BACK: return BROWSER_PANEL_KIND::GAME_SCREEN;
    case BROWSER_HELP_DIALOG_FORWARD:
    case BROWSER_HELP_DIALOG_BACK: return BROWSER_PANEL_KIND::HELP_DIALOG;
    // handle_callback passes only the six Back and Forward codes, so what is left here is the
    // recap editor's pair.
    default: return BROWSER_PANEL_KIND::RECAP_EDITOR;
    }
}

// The numbers must agree with the slots BROWSER_NAVIGATION::history_of reads. The main kind would
// fall through to 2, the recap editor's slot, so callers have to rule it out first, as the
// constructor does.
int history_slot(BROWSER_PANEL_KIND kind)
{
    return kind == BROWSER_PANEL_KIND::HELP_DIALOG ? 0
           : kind == BROWSER_PANEL_KIND::GAME_SCREEN ? 1
                                                     : 2;
}

// The button starts with width 0 because its font is known only once it has taken the style; the
// caption is then measured in that font and the button widened to fit. A caption 80 wide gives a
// button of 96.
WM_BUTTON *text_sized_button(intptr_t user_data, WM_CALLBACK callback, const char *style_name,
                             const char *caption, intptr_t extra, uint8_t mode)
{
    const WM_STYLE_SET *style = get_style_set(nullptr, style_name);
    auto *button = new WM_BUTTON(user_data, callback, 0, 0, 0, 22, style, caption, nullptr, extra,
                                 mode);
    const WIDGET_FONT font =
        resolve_widget_font(button->font_id, button->font_x_size, button->font_y_size);
    button->resize(widget_text_width(font, caption) + BUTTON_TEXT_PADDING, button->height, false);
    return button;
}

// The page a view shows, as its history records it.
bool page_of(WM_SCREEN_OBJECT *browser, FOLDER *folder, std::string *address)
{
    // False means that there is no view, that the link is not installed or that the view has no
    // page to report; callers then fall back or record nothing.
    const auto get = browser_view_link().get_current_page;
    return browser && get && get(browser, folder, address);
}

// A main panel passes a null history here, so nothing is recorded; its pages enter the page
// history through monitor or browser_page_created.
void add_to_history(NAVIGATION_HISTORY *history, WM_SCREEN_OBJECT *browser)
{
    FOLDER folder;
    std::string address;
    if (history && page_of(browser, &folder, &address))
        history->add_browser_history_entry(folder, address, browser_navigation().last_browser_id);
}

// The laid-out page's grid of a view; null without one.
WM_GRID *grid_of_view(WM_SCREEN_OBJECT *browser)
{
    const auto grid_of = browser_view_link().page_grid;
    return browser && grid_of ? grid_of(browser) : nullptr;
}

// Back or Forward on a kind's history, then its current page again.
void step_history(BROWSER_PANEL_KIND kind, bool forward, const BROWSER_PANEL *panel)
{
    BROWSER_NAVIGATION &navigation = browser_navigation();
    NAVIGATION_HISTORY *history = navigation.history_of(kind);
    // With at least one entry, both steps leave the index in range, so the entry fetched after the
    // move cannot be null.
    if (!history || !history->get_history_entry())
        return;
    const bool moved = forward ? history->history_go_forward() : history->history_go_back();
    const BROWSER_HISTORY_ENTRY *entry = history->get_history_entry();
    navigation.browser_target_folder.assign(entry->folder);
    navigation.browser_target_address = entry->address;
    navigation.browser_pending_scroll_position = entry->scroll_position;
    // At either end the page shown comes again where the reader has it:
    // its entry learns that place only when the view goes.
    if (const WM_GRID *shown = moved ? nullptr : grid_of_view(panel->get_browser()))
        navigation.browser_pending_scroll_position = shown->scroll_value();
    // The view made again takes its entry's id, so its scroll goes back
    // into that entry when it goes away.
    navigation.browser_pending_id = entry->browser_id;
    // The click only raises the request; monitor swaps the view on a later frame. The second flag
    // keeps that reload from being added as a new entry, which would cut off the entries ahead and
    // leave Forward nothing to go to.
    navigation.browser_reload_requested = true;
    navigation.browser_history_navigation = true;
}

// A link without a folder lies beside the page shown.
std::string address_in_shown_folder(const std::string &address)
{
    const BROWSER_PANEL *panel = browser_navigation().current_browser_panel;
    FOLDER folder;
    std::string shown;
    // With no panel, or no page to read from it, there is no folder to resolve against and the
    // address goes on unchanged.
    if (!panel || !page_of(panel->get_browser(), &folder, &shown))
        return address;
    return resolve_report_address(address, folder.name());
}

// A clicked address: web pages to the web browser, local files to the
// desktop's opener, everything else to the report links.
void open_address(const std::string &address)
{
    if (address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0) {
        open_outside_web_address(address);
        return;
    }
    if (address.rfind(LOCAL_FILE_PREFIX, 0) == 0) {
        open_local_report_file("/" + address.substr(std::char_traits<char>::length(LOCAL_FILE_PREFIX)));
        return;
    }
    open_report_link("go('" + address_in_shown_folder(address));
}

int open_record_page(WM_SCREEN_OBJECT *source, intptr_t command, int32_t id)
{
    // Record ids start at 1; a link carrying 0 or less opens nothing.
    if (id < 1)
        return PMC_NOTHING;
    // Set before the command runs, so that the page opening it starts already sees the flag.
    page_history_navigation = true;
    return APP_FRAMEWORK::global_handle_callback(source, command, id);
}

// Record links return the global command's own answer, which the caller must pass on because it
// can ask for a page change. The other links do their work here and answer PMC_NOTHING.
int follow_link(WM_SCREEN_OBJECT *source, const BROWSER_CLICK &click)
{
    switch (click.data_command) {
    case HTML_LINK_ADDRESS:
        if (!click.address.empty())
            open_address(click.address);
        else
            open_report_link("go('");
        return PMC_NOTHING;
    case HTML_LINK_PLAYER: return open_record_page(source, COMMAND_OPEN_PLAYER_PAGE, click.id);
    case HTML_LINK_COACH: return open_record_page(source, COMMAND_OPEN_COACH_PAGE, click.id);
    case HTML_LINK_TEAM: return open_record_page(source, COMMAND_OPEN_TEAM_PAGE, click.id);
    case HTML_LINK_SORT_HEADER:
        if (const auto sort = browser_view_link().sort_browser_table)
            sort(source);
        return PMC_NOTHING;
    default:
        error_msgbox("BROWSER_PANEL::handle_callback - unknown html_link->data_command");
        return PMC_NOTHING;
    }
}

// "Open in external Browser...": the page shown, for the desktop's opener.
int open_shown_page_outside(WM_SCREEN_OBJECT *, intptr_t)
{
    const BROWSER_PANEL *panel = browser_navigation().current_browser_panel;
    FOLDER folder;
    std::string address;
    // A panel whose page has an empty address counts as having no page, so the fallbacks apply to
    // it as well.
    if (!panel || !page_of(panel->get_browser(), &folder, &address) || address.empty()) {
        // With no panel's page: the newest browser's, else the last page
        // a browser opened.
        if (const BROWSER *active = get_active_browser()) {
            folder.assign(active->folder);
            address = active->address.c_str();
        } else {
            folder.assign(last_browser_folder);
            address = last_browser_address;
        }
        // No browser has a page to offer, so there is nothing to hand to the desktop.
        if (address.empty())
            return PMC_NOTHING;
    }
    const std::string path = folder.native_path(address.c_str());
    // The check comes before shell_open, so a refused path is shown in a message box and does not
    // reach the desktop's opener.
    if (!is_openable_local_file(path)) {
        error_msgbox(LOCAL_FILE_REFUSED, path.c_str());
        return PMC_NOTHING;
    }
    shell_open(nullptr, file_address_of(path).c_str());
    return PMC_NOTHING;
}

}   // namespace

// Chooses the page, starts the kind's history, makes the view and records its page, in that order:
// the view opens the shared target, and the history has to exist before the first page goes in. A
// page waiting to be restored wins over the folder and address passed in. Without a holder frame
// no buttons are made.
BROWSER_PANEL::BROWSER_PANEL(const FOLDER &folder, int16_t panel_width, int16_t panel_height,
                             PANEL_FRAME *holder_frame, uint8_t help_dialog, uint8_t game_screen,
                             uint8_t recap_editor, std::string address)
    : WM_SCREEN_OBJECT(true), holder(holder_frame), help_dialog_flag(help_dialog),
      game_screen_flag(game_screen), recap_editor_flag(recap_editor)
{
    width = panel_width;
    height = panel_height;
    BROWSER_NAVIGATION &navigation = browser_navigation();
    if (!navigation.browser_restore_address.empty()) {
        navigation.browser_target_folder.assign(navigation.browser_restore_folder);
        navigation.browser_target_address = navigation.browser_restore_address;
    } else {
        navigation.browser_target_folder.assign(folder);
        navigation.browser_target_address = address;
    }
    // The restore serves one panel only; left in place, it would make the next panel show this
    // page too.
    navigation.browser_restore_address.clear();
    // The view made below already opens the target, so a request still pending would only build it
    // twice.
    navigation.browser_reload_requested = false;

    // If several flags are set, the help dialog wins, then the game screen, then the recap editor;
    // with none set the panel is a main one.
    panel_kind = help_dialog     ? BROWSER_PANEL_KIND::HELP_DIALOG
                 : game_screen  ? BROWSER_PANEL_KIND::GAME_SCREEN
                 : recap_editor ? BROWSER_PANEL_KIND::RECAP_EDITOR
                                : BROWSER_PANEL_KIND::MAIN;
    // Only this kind's history starts afresh: a panel of another kind still
    // shown keeps its Back and Forward.
    if (panel_kind != BROWSER_PANEL_KIND::MAIN)
        navigation.histories[history_slot(panel_kind)] = std::make_unique<NAVIGATION_HISTORY>();

    browser_width = panel_width;
    browser_height = panel_height;
    make_browser();
    // browser_page_created later hands this view to the page history, which is how a main panel's
    // first page gets recorded.
    navigation.last_panel_browser = browser;
    add_to_history(navigation.history_of(panel_kind), browser);
    if (holder)
        add_holder_buttons();
    navigation.current_browser_panel = this;
}

BROWSER_PANEL::~BROWSER_PANEL()
{
    BROWSER_NAVIGATION &navigation = browser_navigation();
    // A newer panel may have taken over the shared pointer, so it is cleared only while it still
    // names this one.
    if (navigation.current_browser_panel == this)
        navigation.current_browser_panel = nullptr;
    if (navigation.last_panel_browser == browser)
        navigation.last_panel_browser = nullptr;
    if (NAVIGATION_HISTORY *history = navigation.history_of(panel_kind))
        history->clear_navigation_history();
}

// Makes a view of the shared target at the panel's place on screen and adopts it as a child. On
// false, browser is left as it was, so delete_browser must run first when a view is being
// replaced.
bool BROWSER_PANEL::make_browser()
{
    const auto create = browser_view_link().create_browser;
    BROWSER_NAVIGATION &navigation = browser_navigation();
    WM_SCREEN_OBJECT *made =
        create ? create(x + browser_x, y + browser_y, browser_width, browser_height) : nullptr;
    // The pending id belongs to the one view just asked for; reset here, it cannot pass to the
    // next.
    navigation.browser_pending_id = -1;
    if (!made)
        return false;
    browser = made;
    add_child(browser, false);
    FOLDER folder;
    // Cleared first so that the previous view's address does not linger when page_of cannot
    // answer.
    url.clear();
    page_of(browser, &folder, &url);
    return true;
}

void BROWSER_PANEL::delete_browser()
{
    // The view's destructor keeps its scroll in its history entry.
    if (!browser)
        return;
    // Dropped before the view goes, so the shared state does not keep a pointer to a deleted
    // object.
    if (browser_navigation().last_panel_browser == browser)
        browser_navigation().last_panel_browser = nullptr;
    remove_child(browser, true, false);
    // If making the next view fails, the null lets the key handling and the next delete_browser
    // see that there is none.
    browser = nullptr;
}

// Main panels get only the external browser button. The others add, in this order, the word
// Forward, the right arrow, the left arrow and the word Back; each arrow sends the same code as
// its word.
void BROWSER_PANEL::add_holder_buttons()
{
    holder->add_holder_object(text_sized_button(COMMAND_OPEN_REPORT_IN_WEB_BROWSER,
                                                APP_FRAMEWORK::global_handle_callback,
                                                "PANEL_BUTTON", "Open in external Browser...", 0,
                                                BUTTON_ON_PRESS | BUTTON_ON_RELEASE));
    if (panel_kind == BROWSER_PANEL_KIND::MAIN)
        return;
    const KIND_BUTTONS codes = buttons_of(panel_kind);
    // The panel's own address travels as the buttons' user data, because handle_callback has no
    // object of its own and needs the panel for its scroll position.
    const auto self = reinterpret_cast<intptr_t>(this);
    holder->add_holder_object(text_sized_button(self, handle_callback, codes.caption_style,
                                                "Forward", codes.forward, BUTTON_ON_RELEASE));
    // The blank caption gives the button its width; the arrow comes from the flag set next.
    WM_BUTTON *next = text_sized_button(self, handle_callback, "BROWSER_NAVIGATION_PAGE_NEXT",
                                        "   ", codes.forward, BUTTON_ON_RELEASE);
    next->button_flags |= BUTTON_ARROW_RIGHT;
    holder->add_holder_object(next);
    WM_BUTTON *previous = text_sized_button(self, handle_callback, "BROWSER_NAVIGATION_PAGE_BACK",
                                            "   ", codes.back, BUTTON_ON_RELEASE);
    previous->button_flags |= BUTTON_ARROW_LEFT;
    holder->add_holder_object(previous);
    holder->add_holder_object(text_sized_button(self, handle_callback, codes.caption_style,
                                                "Back", codes.back, BUTTON_ON_RELEASE));
}

// Serves a pending reload, then the frame's key, then the children. Clicks inside the page merely
// raise requests, so a view is not deleted while one of its own callbacks is still running.
int BROWSER_PANEL::monitor()
{
    BROWSER_NAVIGATION &navigation = browser_navigation();
    if (navigation.browser_reload_requested) {
        delete_browser();
        // The old view is already gone at this point, so the panel stays empty until a later frame
        // succeeds. Returning early also keeps the history flag for that attempt.
        if (!make_browser())
            return PMC_NOTHING;   // the request stays for the next frame
        // Pages reached by a new request are recorded, in the kind's own history or, for a main
        // panel, in the page history. Those reached by Back and Forward are in a history already.
        if (!navigation.browser_history_navigation) {
            if (panel_kind != BROWSER_PANEL_KIND::MAIN)
                add_to_history(navigation.history_of(panel_kind), browser);
            else if (const auto add = browser_view_link().add_page_history_entry)
                add(nullptr, browser);
        }
        navigation.browser_reload_requested = false;
    }
    // Cleared even on frames without a reload, so a leftover flag cannot keep a later page out of
    // the history.
    navigation.browser_history_navigation = false;
    // Codes from 0 up mean the key was used; only -1 lets the base class see the frame.
    if (const int code = take_key(); code >= 0)
        return code;
    return WM_SCREEN_OBJECT::monitor();
}

// The frame's key: F1 opens the page's help when no dialog is open; the
// arrow, page, Home and End keys scroll the view and are always consumed.
// -1 leaves the key to the children.
int BROWSER_PANEL::take_key()
{
    if (last_key == VK_F1) {
        // With a dialog open, F1 is left untouched for others to take.
        if (get_dialog_count() > 0)
            return -1;
        last_key = -1;
        open_help_page(this, 5, 0);
        return PMC_NOTHING;
    }
    if (last_key != VK_UP && last_key != VK_DOWN && last_key != VK_PRIOR && last_key != VK_NEXT
        && last_key != VK_HOME && last_key != VK_END)
        return -1;
    const int32_t key = last_key;
    // Taken before the grid is looked up, so a scroll key is used up even when no page is laid
    // out.
    last_key = -1;
    WM_GRID *grid = grid_of_view(browser);
    if (!grid)
        return PMC_NOTHING;
    // The value counts from the bottom: the range shows the top, 0 the end.
    int32_t value = grid->scroll_value();
    switch (key) {
    case VK_UP: value += KEY_SCROLL_STEP; break;
    case VK_DOWN: value -= KEY_SCROLL_STEP; break;
    case VK_PRIOR: value += grid->height; break;
    case VK_NEXT: value -= grid->height; break;
    case VK_HOME: value = grid->scroll_range(); break;
    default: value = 0; break;
    }
    // With a range of 500, Up from 490 gives 520 and is held at 500; Down from 20 gives -10 and is
    // held at 0. The inner max keeps the upper bound from falling below 0, for which std::clamp
    // has no defined result.
    grid->set_parameter(std::clamp(value, 0, std::max(0, grid->scroll_range())));
    return PMC_NOTHING;
}

// Serves two callers: the holder's buttons, whose user data is the panel, and the widgets inside
// the page, whose click is looked up from the source. The extra value tells them apart; codes of
// neither sort are ignored.
int BROWSER_PANEL::handle_callback(WM_SCREEN_OBJECT *source, intptr_t user_data, intptr_t extra)
{
    switch (extra) {
    case BROWSER_GAME_SCREEN_FORWARD:
    case BROWSER_HELP_DIALOG_FORWARD:
    case BROWSER_RECAP_EDITOR_FORWARD:
        if (user_data)
            step_history(kind_of_code(extra), true, reinterpret_cast<const BROWSER_PANEL *>(user_data));
        return PMC_NOTHING;
    case BROWSER_GAME_SCREEN_BACK:
    case BROWSER_HELP_DIALOG_BACK:
    case BROWSER_RECAP_EDITOR_BACK:
        if (user_data)
            step_history(kind_of_code(extra), false, reinterpret_cast<const BROWSER_PANEL *>(user_data));
        return PMC_NOTHING;
    default: break;
    }
    if (extra != BROWSER_CLICKED_LINK && extra != BROWSER_CLICKED_IMAGE
        && extra != BROWSER_CLICKED_LIST_BOX)
        return PMC_NOTHING;
    BROWSER_CLICK click;
    const auto get = browser_view_link().get_click;
    // The click record is filled from the widget clicked; without one there is nothing to follow.
    if (!get || !get(source, &click))
        return PMC_NOTHING;
    if (extra == BROWSER_CLICKED_LINK)
        return follow_link(source, click);
    if (extra == BROWSER_CLICKED_IMAGE) {
        // Linked images never reach the desktop's opener.
        if (click.address.empty())
            return PMC_NOTHING;
        if (click.address.rfind("http://", 0) == 0)
            open_outside_web_address(click.address);
        else
            open_report_link("go('" + address_in_shown_folder(click.address));
        return PMC_NOTHING;
    }
    // The list box supplies a link with a placeholder for the chosen value: "team_TOKEN.html" with
    // 12 chosen becomes "team_12.html". Only the first placeholder is replaced, and a link without
    // one is opened as it stands.
    std::string link = click.list_template;
    if (const size_t token = link.find("TOKEN"); token != std::string::npos)
        link.replace(token, 5, std::to_string(click.chosen_value));
    open_report_link(link);
    return PMC_NOTHING;
}

// Runs before a page is built. Clearing the pointer means that a page without a browser panel
// reports no view to browser_page_created, instead of the previous page's.
void browser_page_creating(int32_t page_id)
{
    keep_or_clear_shortlist(page_id);
    browser_navigation().last_panel_browser = nullptr;
}

void browser_page_created(WM_PAGE_BASE *page)
{
    BROWSER_NAVIGATION &navigation = browser_navigation();
    // A page rebuilt by history navigation already has its entry, so only fresh pages are added,
    // with the view their panel made, or null.
    if (!navigation.browser_history_navigation)
        if (const auto add = browser_view_link().add_page_history_entry)
            add(page, navigation.last_panel_browser);
    // Cleared once the page stands, so that the next page opened is recorded again.
    navigation.browser_history_navigation = false;
}

void install_browser_panel_links()
{
    install_browser_view_links();
    // Lets the holder button's command, which goes through the global handler, reach
    // open_shown_page_outside.
    global_command_link.open_report_in_web_browser = open_shown_page_outside;
}
