// page_columns.cpp - the column grid of the content area.
#include "app/page_columns.h"

#include <algorithm>

#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/screen_object.h"

int page_column_width(int columns, int main_width)
{
    columns = std::clamp(columns, 1, 12);
    const int inner = std::max(0, main_width - 11 * PAGE_COLUMN_GAP);
    // The last column takes the rounding, so twelve give main_width exactly.
    if (columns == 12)
        return std::max(0, main_width);
    return inner * columns / 12 + (columns - 1) * PAGE_COLUMN_GAP;
}

int get_page_column_width(int columns)
{
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    if (!manager || !manager->areas[AREA_CONTENT].root)
        return 0;
    return page_column_width(columns, manager->areas[AREA_CONTENT].root->get_width());
}
