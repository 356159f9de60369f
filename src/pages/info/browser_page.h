// browser_page.h - BROWSER_PAGE, one local HTML file (a report page, a box
// score, a news page) in the in-game browser panel, framed like every
// content page and titled "RUV - " and the document's title.
#pragma once

#include <cstdint>
#include <string>

#include "platform/folder.h"
#include "ui/game/page_base.h"
#include "ui/toolkit/page_ids.h"

class BROWSER_PANEL;
class DATA_DEVICE;
class PAGE_LINK;


class BROWSER_PAGE : public PAGE_BASE {
public:
    // An empty name is reported, and the page is still made.
    BROWSER_PAGE(PAGE_MANAGER *manager, const FOLDER &folder, const char *file_name);
    // Unlike the other pages, the link starts with the folder, not a user id.
    BROWSER_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);
    ~BROWSER_PAGE() override;

    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool equal_values(const WM_PAGE_BASE *other) override;
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    int monitor() override;

    FOLDER html_disk_manager;
    std::string html_filename;
    BROWSER_PANEL *browser_panel = nullptr;
};


WM_PAGE_BASE *make_browser_page(PAGE_MANAGER *manager, PAGE_LINK &link);
// GLOBAL_COMMAND_LINK::open_browser_page: 10 when the page was made.
int open_browser_page(const FOLDER &folder, const char *file_name);
