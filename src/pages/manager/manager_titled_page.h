// manager_titled_page.h - MANAGER_TITLED_PAGE: a manager's page of its title
// and an empty frame captioned with it, its link value the manager's id (the
// general manager statistics and owner confidence pages).
#pragma once

#include <cstdint>

#include "ui/game/page_base.h"

class DATA_DEVICE;
class PAGE_LINK;
class PANEL_FRAME;

class MANAGER_TITLED_PAGE : public PAGE_BASE {
public:
    // A failed write ends the program.
    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    // The page has no commands.
    int handle(WM_SCREEN_OBJECT *, intptr_t, intptr_t) override { return 0; }
    void open_page_help() override;

    int32_t user_id = -1;
    PANEL_FRAME *frame = nullptr;

protected:
    // class_name names the page in its error messages.
    MANAGER_TITLED_PAGE(PAGE_MANAGER *manager, int32_t page_id, const char *title, const char *class_name);
    // The manager's id read from the link; -1 (with a message) when it
    // cannot be read.
    MANAGER_TITLED_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link, int32_t page_id, const char *title,
                        const char *class_name);

private:
    const char *title;
    const char *class_name;
};

// Installs the page as the content page; PMC_NOTHING without a page manager.
int open_manager_titled_page(MANAGER_TITLED_PAGE *page, const char *class_name);
