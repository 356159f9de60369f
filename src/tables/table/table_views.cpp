// table_views.cpp - changing, listing and comparing the table's views and
// filters; every change is served by the next frame.
#include "tables/table/table.h"

#include <cstring>

#include "ui/game/page_selector.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/grid_values.h"

void TABLE::add_view(const TABLE_VIEW &view)
{
    TABLE_SETTINGS::add_view(view);
    if (table_flags & TABLE_FLAG_VIEW_MENU)
        dirty |= TABLE_DIRTY_VIEW_MENU;
}

void TABLE::set_view(const TABLE_VIEW &view)
{
    current_view.copy_from(view);
    current_view.restore_columns(default_view());
    if (!page_selector)
        saved_scroll = grid_scroll();
    dirty |= TABLE_DIRTY_GRID | TABLE_DIRTY_ROWS;
    if (table_flags & TABLE_FLAG_VIEW_MENU)
        dirty |= TABLE_DIRTY_VIEW_MENU;
}

void TABLE::set_view_by_name(const char *name)
{
    if (!name)
        return;
    for (int32_t i = 0; i < saved_views.count(); ++i) {
        if (std::strcmp(saved_views.get(i)->name, name) == 0) {
            set_view(*saved_views.get(i));
            return;
        }
    }
}

bool TABLE::is_view_listed() const
{
    for (const OWNED_PTRARRAY<TABLE_VIEW> *list : {&built_in_views, &saved_views}) {
        for (int32_t i = 0; i < list->count(); ++i) {
            TABLE_VIEW listed;
            listed.copy_from(*list->get(i));
            listed.restore_columns(default_view());
            if (listed.same_layout(current_view))
                return true;
        }
    }
    return false;
}

bool TABLE::views_have_icons() const
{
    for (const OWNED_PTRARRAY<TABLE_VIEW> *list : {&built_in_views, &saved_views})
        for (int32_t i = 0; i < list->count(); ++i)
            if (list->get(i)->icon.width > 0)
                return true;
    return false;
}

void TABLE::add_filter(const TABLE_FILTER &filter)
{
    TABLE_SETTINGS::add_filter(filter);
    if (table_flags & TABLE_FLAG_FILTER_MENU)
        dirty |= TABLE_DIRTY_FILTER_MENU;
}

// A new filter starts the list again from its first row.
void TABLE::set_filter(const TABLE_FILTER &filter)
{
    current_filter.copy_from(filter);
    current_filter.remove_conditions_not_in_view(default_view());
    if (page_selector)
        page_selector->set_current_page(1);
    else
        saved_scroll = 0;
    dirty |= TABLE_DIRTY_GRID | TABLE_DIRTY_ROWS;
    if (table_flags & TABLE_FLAG_FILTER_MENU)
        dirty |= TABLE_DIRTY_FILTER_MENU;
}

void TABLE::clear_filter()
{
    if (current_filter.conditions.count() == 0)
        return;
    TABLE_FILTER empty;
    set_filter(empty);
}

bool TABLE::is_filter_listed() const
{
    if (current_filter.conditions.count() == 0)
        return true;
    for (const OWNED_PTRARRAY<TABLE_FILTER> *list : {&built_in_filters, &saved_filters}) {
        for (int32_t i = 0; i < list->count(); ++i) {
            TABLE_FILTER listed;
            listed.copy_from(*list->get(i));
            listed.remove_conditions_not_in_view(default_view());
            if (listed.conditions_equal(current_filter))
                return true;
        }
    }
    return false;
}

bool TABLE::filters_have_icons() const
{
    for (const OWNED_PTRARRAY<TABLE_FILTER> *list : {&built_in_filters, &saved_filters})
        for (int32_t i = 0; i < list->count(); ++i)
            if (list->get(i)->icon.width > 0)
                return true;
    return false;
}

WM_STYLE_SET *get_table_cell_value_style(int16_t value, bool is_highlighted, bool is_coach)
{
    static const char *const PLAIN[] = {"TABLE_CELL_NO_VALUE",     "TABLE_CELL_VERY_LOW_VALUE",
                                        "TABLE_CELL_LOW_VALUE",    "TABLE_CELL_MEDIUM_VALUE",
                                        "TABLE_CELL_HIGH_VALUE",   "TABLE_CELL_VERY_HIGH_VALUE"};
    static const char *const HIGHLIGHTED[] = {
        "TABLE_CELL_HIGHLIGHTED_NO_VALUE",     "TABLE_CELL_HIGHLIGHTED_VERY_LOW_VALUE",
        "TABLE_CELL_HIGHLIGHTED_LOW_VALUE",    "TABLE_CELL_HIGHLIGHTED_MEDIUM_VALUE",
        "TABLE_CELL_HIGHLIGHTED_HIGH_VALUE",   "TABLE_CELL_HIGHLIGHTED_VERY_HIGH_VALUE"};
    const RATING_SCALE scale = is_coach ? rating_scales.coach_scout : rating_scales.actual;
    int grade = UTILITY_FUNCTIONS::get_rating_grade(value, scale);
    if (grade < 1 || grade > 5)
        grade = 0;
    return get_style_set(nullptr, (is_highlighted ? HIGHLIGHTED : PLAIN)[grade]);
}
