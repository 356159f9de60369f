// area_bar_page.h - AREA_BAR_PAGE, the base of the pages of the top and
// bottom bars (screen areas 0 and 1): a band across the area in the bar's
// style, which the bars' own content is laid on.
#pragma once

#include <cstdint>

#include "ui/toolkit/page_base.h"

class FIXED_SIZE_WM_SCRIPT;

class AREA_BAR_PAGE : public WM_PAGE_BASE {
public:
    // style_name names the bar's style set in the skin; at_bottom puts the
    // band at the bottom of the area.
    AREA_BAR_PAGE(PAGE_MANAGER *manager, int area, int32_t page_id, const char *style_name,
                  bool at_bottom);

    void create(PAGE_MANAGER *manager) override;

    // The band built by the last create; a child of the area root.
    FIXED_SIZE_WM_SCRIPT *band = nullptr;

protected:
    // The band's height: the style's line height unless a bar needs more.
    virtual int band_height();

private:
    const char *style_name;
    bool is_at_bottom;
};
