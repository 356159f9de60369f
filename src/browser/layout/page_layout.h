// page_layout.h - laying a parsed browser page out into the widgets of one
// page script, and what the layout shares across pages.
#pragma once

#include <cstdint>
#include <string>

class HTML_ELEMENT_NODE;
class IMAGE;
class WM_SCREEN_OBJECT;
class WM_STYLE_SET;

// The page's width for its content: set to the page width before the
// layout, less the body's side paddings; the limit of a table without width.
extern int32_t html_page_available_width;

// What one page's layout made, for the browser's counts.
struct PAGE_LAYOUT_COUNTS {
    int32_t panels = 0, pictures = 0, border_panels = 0;
};

// The whole walk from the body: linked pictures folded, laid out at the
// page width, aligned, placed on the page, panels, then every widget and
// the borders into page_script (which owns them from then on). The tree
// must be deleted before the page script: a node asks each of its widgets
// whether the script took it.
PAGE_LAYOUT_COUNTS lay_out_page(HTML_ELEMENT_NODE *body, int32_t page_width,
                                WM_SCREEN_OBJECT *page_script);

// A decoration picture of the report templates ("shadow_right.png",
// "panel1_tl.png" ...), read from the program's data on first use; an
// empty picture when it is missing.
const IMAGE &decoration_picture(const char *file_name);

// Background pictures read for pages stay until this empties the cache
// (new report styles, shutdown).
void clear_web_image_cache();
// How many background files the cache read from disk since the start.
int32_t web_image_cache_reads();
