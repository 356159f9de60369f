// framed_table_page.h - a page of the content area that one table fills in
// a panel frame, as a list page shows it, for the window tests of the
// table's dialogs.
#pragma once

#include "tables/records/table_view.h"
#include "tables/table/table.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/skin.h"

// The owner's answer to every button of a dialog over the table: the dialog
// goes.
inline int dialog_closes(WM_SCREEN_OBJECT *, intptr_t, intptr_t)
{
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

class FRAMED_TABLE_PAGE : public WM_PAGE_BASE {
public:
    // The frame's title, the "Default" view of the columns and categories,
    // and the callback that fills the rows.
    FRAMED_TABLE_PAGE(PAGE_MANAGER *manager, const char *frame_title, const TABLE_VIEW_COLUMN *column_set,
                      const TABLE_VIEW_CATEGORY *categories, TABLE_CALLBACK fill)
        : WM_PAGE_BASE(manager, AREA_CONTENT, 1), title(frame_title), columns(column_set),
          view_categories(categories), fill_rows(fill)
    {
    }
    void create(PAGE_MANAGER *) override
    {
        frame = new PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), title, nullptr, 0, -1, 0, nullptr,
                                nullptr, 0);
        add_child(frame, true);
        const TABLE_VIEW view("Default", columns, view_categories);
        WM_SCREEN_OBJECT *content = frame->content();
        table = new TABLE(0, 0, content->width - 1, content->height - 1, view, fill_rows, nullptr,
                          TABLE_FLAG_PAGE_SELECTOR | TABLE_FLAG_VIEW_MENU | TABLE_FLAG_FILTER_MENU, -1, "", "", "");
        content->add_child(table, true);
    }

    PANEL_FRAME *frame = nullptr;
    TABLE *table = nullptr;

private:
    const char *title;
    const TABLE_VIEW_COLUMN *columns;
    const TABLE_VIEW_CATEGORY *view_categories;
    TABLE_CALLBACK fill_rows;
};
