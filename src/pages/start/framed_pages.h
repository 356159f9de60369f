// framed_pages.h - GAME_COMMUNITY_PAGE, GAME_CREDITS_PAGE and GAME_HELP_PAGE:
// three pages that show an empty framed panel with a title, built only from
// a stored page link.
#pragma once

#include <cstdint>

#include "ui/game/page_base.h"
#include "ui/toolkit/page_ids.h"

class DATA_DEVICE;
class PAGE_LINK;


// What tells the three apart.
struct FRAMED_PAGE_KIND {
    int32_t page_id;
    const char *class_name;   // opens each of its messages
    const char *frame_caption;
    const char *title;
    const char *sub_title;
};

class FRAMED_EMPTY_PAGE : public PAGE_BASE {
public:
    FRAMED_EMPTY_PAGE(PAGE_MANAGER *manager, const FRAMED_PAGE_KIND &kind, PAGE_LINK &link);

    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}

    const FRAMED_PAGE_KIND &kind;
    int32_t user_id = -1;
};

class GAME_COMMUNITY_PAGE : public FRAMED_EMPTY_PAGE {
public:
    GAME_COMMUNITY_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);
};

class GAME_CREDITS_PAGE : public FRAMED_EMPTY_PAGE {
public:
    GAME_CREDITS_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);
};

class GAME_HELP_PAGE : public FRAMED_EMPTY_PAGE {
public:
    GAME_HELP_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);
};

// The credits page and the three framed pages in the page factory.
void install_start_pages();
