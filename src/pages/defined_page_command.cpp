// defined_page_command.cpp - the page a page definition names, made from
// its link.
#include "pages/defined_page_command.h"

#include <cstdint>

#include "app/links/global_commands.h"
#include "app/page_link_files.h"
#include "pages/page_factory.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"
#include "utilities/program_log.h"

namespace {

// Turns the text form of a page link into an installed page. The global command's extra word
// carries a pointer to that text, which is cast back and read as a PAGE_LINK; the page factory
// then makes the page from the link.
int open_by_command(WM_SCREEN_OBJECT *, intptr_t extra)
{
    return open_defined_page(reinterpret_cast<const char *>(extra));
}

}  // namespace

int open_defined_page(const char *definition)
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (!manager)
        return PMC_NOTHING;
    PAGE_LINK link;
    if (!page_link_from_text(definition, &link)) {
        error_msgbox("This link names no page: its page definition is damaged.");
        return PMC_NOTHING;
    }
    WM_PAGE_BASE *page = create_page_from_link(manager, link);
    if (!page) {
        error_msgbox("The page this link names could not be made.");
        return PMC_NOTHING;
    }
    // Installing leaves the page waiting in its area; the code returned asks the caller to put it
    // on screen.
    page->install(1);
    return PMC_INSTALL_PAGES;
}

void install_defined_page_command()
{
    global_command_link.open_defined_page = open_by_command;
}
