// credits_page.h - CREDITS_PAGE, the game's credits in the frame: the team's
// roles, the data and picture attributions, the libraries the program
// links, and the platform layer's logo.
#pragma once

#include <cstdint>

#include "ui/game/page_base.h"
#include "ui/toolkit/page_ids.h"

class DATA_DEVICE;
class PAGE_LINK;
class PANEL_FRAME;
class WM_GRID;
class WM_IMAGE;

constexpr int32_t CREDITS_LOGO_COMMAND = 1;
constexpr int CREDITS_LOGO_WIDTH = 200, CREDITS_LOGO_HEIGHT = 80;
// The raw logo picture under the installed data.
constexpr const char *CREDITS_LOGO_FILE = "misc/credits_logo.raw";
// Where a click on the logo leads: the app.cfg key of the platform maker's site.
constexpr const char *PLATFORM_SITE_SETTING = "platform_site_url";

class CREDITS_PAGE : public PAGE_BASE {
public:
    explicit CREDITS_PAGE(PAGE_MANAGER *manager);
    CREDITS_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);

    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    int handle_page(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra);

    int32_t user_id = -1;
    PANEL_FRAME *panel_frame = nullptr;
    WM_GRID *left_grid = nullptr;
    WM_GRID *right_grid = nullptr;
    WM_IMAGE *logo = nullptr;   // null when the logo picture could not be read
};

WM_PAGE_BASE *make_credits_page(PAGE_MANAGER *manager, PAGE_LINK &link);
// The credits page in the content area, the page manager code.
int open_credits_page();
