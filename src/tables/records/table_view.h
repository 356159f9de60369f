// table_view.h - TABLE_VIEW, a named column layout of a table: which
// catalogue columns show, in which order and how often side by side, and
// which are the sort keys.
#pragma once

#include <cstdint>

#include "platform/data_device.h"
#include "platform/image.h"
#include "platform/owned_ptr_array.h"
#include "platform/ptr_array.h"
#include "tables/records/table_view_category.h"
#include "tables/records/table_view_column.h"

class TABLE_FILTER;

constexpr uint8_t TABLE_VIEW_VERSION = 1;
constexpr int TABLE_VIEW_RESERVED_COUNT = 4;

// Invariant: display_order holds the indexes of exactly the shown columns by
// ascending display_position, and sort_keys those of exactly the sort-key
// columns by ascending sort_priority, ties in column order. Every change of
// columns rebuilds both.
class TABLE_VIEW : public DATA_DEVICE_CLIENT {
public:
    char name[TABLE_TEXT_SIZE] = {};
    IMAGE icon;   // never stored; width 0 means none
    OWNED_PTRARRAY<TABLE_VIEW_COLUMN> columns;
    uint16_t repeat_count = 0;
    OWNED_PTRARRAY<TABLE_VIEW_CATEGORY> categories;
    PTRARRAY display_order;   // plain indexes into columns
    PTRARRAY sort_keys;       // plain indexes into columns
    uint32_t reserved[TABLE_VIEW_RESERVED_COUNT] = {};

    TABLE_VIEW() = default;
    // Copies the column set and the category set up to their end marks
    // (entries with an empty name); either set may be null.
    TABLE_VIEW(const char *view_name, const TABLE_VIEW_COLUMN *column_set,
               const TABLE_VIEW_CATEGORY *category_set);
    TABLE_VIEW(const TABLE_VIEW &) = delete;
    TABLE_VIEW &operator=(const TABLE_VIEW &) = delete;

    void copy_from(const TABLE_VIEW &other);
    // Same columns by id, width, flags, shown and position, and the same
    // repeat count; names, texts and sort keys do not count.
    bool same_layout(const TABLE_VIEW &other) const;
    // Takes the catalogue view's full columns and keeps this view's shown
    // columns and sort keys where the catalogue has them.
    void restore_columns(const TABLE_VIEW &catalogue);
    // A heading click at a display position; add_key keeps the other keys.
    void toggle_sort(int32_t position, bool add_key);
    void set_column_shown(int16_t column_id, bool is_shown);
    void show_filter_columns(const TABLE_FILTER &filter);
    int32_t count_in_category(int16_t category_id) const;
    TABLE_VIEW_COLUMN *get_shown_column(int32_t position) const;
    TABLE_VIEW_COLUMN *get_sort_column(int32_t index) const;
    int32_t shown_count() const { return display_order.count(); }
    void build_display_order();
    void build_sort_keys();

    bool get_from_data_device(DATA_DEVICE *device) override;
    // Writes only the shown and sort-key columns, in the short form.
    bool put_to_data_device(DATA_DEVICE *device) override;

private:
    void copy_columns_and_categories(const TABLE_VIEW &other);
    TABLE_VIEW_COLUMN *column_at_index(const PTRARRAY &indexes, int32_t position) const;
};
