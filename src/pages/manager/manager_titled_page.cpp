// manager_titled_page.cpp - a manager's titled page: its link value, title
// and empty frame.
#include "pages/manager/manager_titled_page.h"

#include <new>
#include <string>

#include "ui/game/fatal_exit.h"
#include "ui/game/panel_frame.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/skin.h"
#include "utilities/program_log.h"

// Builds a page that consists only of a title and an empty panel frame, tied to one manager
// through the id it stores in its link. The link constructor reads back the single number that
// write_to_page_link puts, so the two must keep the same format. The title and class name are kept
// as bare pointers, so the strings passed in must outlive the page.
MANAGER_TITLED_PAGE::MANAGER_TITLED_PAGE(PAGE_MANAGER *page_manager, int32_t page_id, const char *page_title,
                                         const char *name)
    : PAGE_BASE(page_manager, page_id), title(page_title), class_name(name)
{
}

// A failed read is reported but not fatal: the id is set back to -1 and the page is still
// constructed.
MANAGER_TITLED_PAGE::MANAGER_TITLED_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link, int32_t page_id,
                                         const char *page_title, const char *name)
    : PAGE_BASE(page_manager, page_id), title(page_title), class_name(name)
{
    link.swap_bytes = false;
    if (!link.get_int32(&user_id)) {
        user_id = -1;
        const std::string message =
            std::string(class_name) + "::" + class_name + " - unable to read user id from page link";
        error_msgbox(message.c_str());
    }
}

bool MANAGER_TITLED_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    if (!device->put_int32(user_id))
        fatal_exit_with_message("%s::write_to_page_link - unable to write user id to page link", class_name);
    return true;
}

// Without its frame the page cannot exist, so that failure is fatal, while a title that cannot be
// set only shows a message and the page still counts as created.
bool MANAGER_TITLED_PAGE::create_page(PAGE_MANAGER *)
{
    frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), title,
                                           nullptr, 0, -1, 0, nullptr, nullptr, 0);
    if (!frame)
        fatal_exit_with_message("%s::create_page - unable to create panel frame", class_name);
    add_child(frame, true);
    if (!set_title(title, " ")) {
        const std::string message = std::string(class_name) + "::create_page - unable to set title";
        error_msgbox(message.c_str());
    }
    return true;
}

void MANAGER_TITLED_PAGE::open_page_help()
{
    open_help_page(nullptr, 2, page_id, 0);
}

// Takes the result of the caller's allocation directly: a null page is treated as a failed
// creation and ends the program.
int open_manager_titled_page(MANAGER_TITLED_PAGE *page, const char *class_name)
{
    if (!page)
        fatal_exit_with_message("%s - unable to create the page", class_name);
    page->install_content_page(1);
    return PMC_INSTALL_PAGES;
}
