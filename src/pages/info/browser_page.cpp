// browser_page.cpp - the browser page's link values and its panel.
#include "pages/info/browser_page.h"

#include <new>

#include "browser/browser.h"
#include "panels/browser_panel/browser_panel.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/skin.h"
#include "utilities/program_log.h"

// Shows one local HTML file in a framed browser panel and keeps the page's title equal to that of
// the document on view. A page is identified by its folder and file name, given directly or read
// from a page link, and those same two values are what it writes back and compares. create_page
// builds the frame, then the panel, then the title; monitor refreshes the title afterwards and
// copes with a page whose panel could not be made.
BROWSER_PAGE::BROWSER_PAGE(PAGE_MANAGER *page_manager, const FOLDER &folder, const char *file_name)
    : PAGE_BASE(page_manager, BROWSER_PAGE_ID), html_disk_manager(folder), html_filename(file_name ? file_name : "")
{
    if (html_filename.empty())
        error_msgbox("BROWSER_PAGE::BROWSER_PAGE - empty html_filename");
}

BROWSER_PAGE::BROWSER_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link) : PAGE_BASE(page_manager, BROWSER_PAGE_ID)
{
    // Set before the first read, since the folder and the name are both taken through this link.
    link.swap_bytes = false;
    // Without a folder the name is not read at all, so html_filename stays empty.
    if (!link.get_client(&html_disk_manager)) {
        error_msgbox("BROWSER_PAGE::BROWSER_PAGE - unable to read html_disk_manager from page link");
        return;
    }
    VOND_STRING name;
    if (!link.get_client(&name))
        error_msgbox("BROWSER_PAGE::BROWSER_PAGE - unable to read html_filename from page link");
    html_filename = name.c_str();
}

BROWSER_PAGE::~BROWSER_PAGE() = default;

// The folder goes first and the name second, the order in which the link constructor reads them;
// change one side and the other must follow.
bool BROWSER_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    FOLDER folder(html_disk_manager);
    if (!device->put_client(&folder))
        fatal_exit_with_message("BROWSER_PAGE::write_to_page_link - unable to write html_disk_manager to page link");
    VOND_STRING name(html_filename.c_str());
    if (!device->put_client(&name))
        fatal_exit_with_message("BROWSER_PAGE::write_to_page_link - unable to write html_filename to page link");
    return true;
}

// A page of another class fails the cast and so never matches. The same file name in two different
// folders counts as two pages.
bool BROWSER_PAGE::equal_values(const WM_PAGE_BASE *other)
{
    const auto *shown = dynamic_cast<const BROWSER_PAGE *>(other);
    return shown && shown->html_filename == html_filename && shown->html_disk_manager.same_path(html_disk_manager);
}

// Returns true even when the panel or its title fails: the frame is already a child of the page by
// then, and browser_panel is left null for monitor to test.
bool BROWSER_PAGE::create_page(PAGE_MANAGER *)
{
    browser_panel = nullptr;
    auto *frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), "KVRN BROWSER",
                                                 nullptr, 0, 0, PANEL_FRAME_HOLDER_ROW, nullptr, page_owner_callback, 0);
    if (!frame)
        fatal_exit_with_message("BROWSER_PAGE::create_page - unable to create panel frame");
    add_child(frame, true);
    WM_SCREEN_OBJECT *content = frame->content();
    browser_panel = new (std::nothrow)
        BROWSER_PANEL(html_disk_manager, static_cast<int16_t>(content->width), static_cast<int16_t>(content->height),
                      frame, 0, 0, 0, html_filename);
    if (!browser_panel) {
        error_msgbox("BROWSER_PAGE::create_page - unable to create browser_panel");
        return true;
    }
    // The browser read the page as it was made: its title is the document's.
    const auto *view = dynamic_cast<const BROWSER *>(browser_panel->get_browser());
    // A document titled "Box Score" gives "RUV - Box Score"; when the panel's browser is not a
    // BROWSER, the title is the bare "RUV - ".
    const std::string title = std::string("RUV - ") + (view ? view->get_page_title().c_str() : "");
    if (!set_title(title.c_str(), title.c_str())) {
        error_msgbox("BROWSER_PAGE::create_page - unable to set title");
        // The panel joins the content only at the end of this method, so here it is deleted by
        // hand and the pointer cleared.
        delete browser_panel;
        browser_panel = nullptr;
        return true;
    }
    content->add_child(browser_panel, true);
    return true;
}

int BROWSER_PAGE::monitor()
{
    // An inner link loads another document into the same browser: the
    // title follows the document shown.
    if (const auto *view = browser_panel ? dynamic_cast<const BROWSER *>(browser_panel->get_browser()) : nullptr) {
        const std::string title = std::string("RUV - ") + view->get_page_title().c_str();
        // Compared first, so that the title is set only when the document's title has changed and
        // not on each call.
        if (title != page_title)
            set_title(title.c_str(), title.c_str());
    }
    return PAGE_BASE::monitor();
}

WM_PAGE_BASE *make_browser_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new BROWSER_PAGE(manager, link);
}

int open_browser_page(const FOLDER &folder, const char *file_name)
{
    auto *page = new BROWSER_PAGE(wm_toolkit.page_manager, folder, file_name);
    page->install(1);
    return PMC_INSTALL_PAGES;
}
