// table_view.cpp - the view record: its orders, sort clicks, the merge onto
// a table's own columns, and its stored form.
#include "tables/records/table_view.h"

#include <cstring>
#include <memory>

#include "tables/records/table_filter.h"

namespace {

// Index lists hold plain integers in the pointer slots.
void *index_slot(int32_t index)
{
    // The slot is a number in disguise and must not be dereferenced. Index 0 becomes a null slot,
    // so null here means the first column, not an empty entry.
    return reinterpret_cast<void *>(static_cast<intptr_t>(index));
}

int32_t slot_index(const void *slot)
{
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(slot));
}

// Stable: columns with equal keys keep their column order.
template <typename KEY> void build_index_list(PTRARRAY *list, const OWNED_PTRARRAY<TABLE_VIEW_COLUMN> &columns, KEY key)
{
    list->clear();
    for (int32_t i = 0; i < columns.count(); ++i) {
        const TABLE_VIEW_COLUMN *column = columns.get(i);
        // The key does two jobs: a null result leaves the column out, and otherwise it points to
        // the number to sort by.
        if (column && key(*column) != nullptr)
            list->add(index_slot(i));
    }
    list->sort(
        [](const void *a, const void *b, intptr_t user_value) -> int16_t {
            // The lambda captures nothing, so the columns come in through the user value and the
            // key is built anew for each comparison. A key type must therefore work without any
            // state of its own.
            const auto *view_columns = reinterpret_cast<const OWNED_PTRARRAY<TABLE_VIEW_COLUMN> *>(user_value);
            const int16_t left = *KEY()(*view_columns->get(slot_index(a)));
            const int16_t right = *KEY()(*view_columns->get(slot_index(b)));
            // Comparing avoids a subtraction, whose result may not fit 16 bits: 32767 minus -1 is
            // 32768.
            return static_cast<int16_t>(left < right ? -1 : left > right ? 1 : 0);
        },
        reinterpret_cast<intptr_t>(&columns));
}

// The key of a column in its list, or null when it is not in the list.
struct DISPLAY_KEY {
    const int16_t *operator()(const TABLE_VIEW_COLUMN &column) const
    {
        return column.shown ? &column.display_position : nullptr;
    }
};

struct SORT_KEY {
    const int16_t *operator()(const TABLE_VIEW_COLUMN &column) const
    {
        return column.is_sort_key() ? &column.sort_priority : nullptr;
    }
};

// The first column with the id wins, and null means the view has none.
TABLE_VIEW_COLUMN *find_column(const OWNED_PTRARRAY<TABLE_VIEW_COLUMN> &columns, int16_t id)
{
    for (int32_t i = 0; i < columns.count(); ++i) {
        TABLE_VIEW_COLUMN *column = columns.get(i);
        if (column && column->id == id)
            return column;
    }
    return nullptr;
}

}   // namespace

TABLE_VIEW::TABLE_VIEW(const char *view_name, const TABLE_VIEW_COLUMN *column_set,
                       const TABLE_VIEW_CATEGORY *category_set)
{
    copy_table_text(name, view_name);
    // A view built from sets starts with one repeat, while a default-built one has 0.
    repeat_count = 1;
    for (const TABLE_VIEW_COLUMN *entry = column_set; entry && entry->name[0] != '\0'; ++entry) {
        auto column = std::make_unique<TABLE_VIEW_COLUMN>();
        column->copy_from(*entry);
        columns.add(std::move(column));
    }
    for (const TABLE_VIEW_CATEGORY *entry = category_set; entry && entry->name[0] != '\0'; ++entry) {
        auto category = std::make_unique<TABLE_VIEW_CATEGORY>();
        category->init(entry->name, entry->id);
        categories.add(std::move(category));
    }
    // Both lists hold indexes into columns, so they can only be built once the last column is in.
    build_display_order();
    build_sort_keys();
}

// Makes new columns and categories, so that each view owns its own. The display and sort lists
// still hold the old indexes afterwards, and the caller must rebuild both. The source must be
// another view, because this one is emptied first.
void TABLE_VIEW::copy_columns_and_categories(const TABLE_VIEW &other)
{
    columns.clear();
    for (int32_t i = 0; i < other.columns.count(); ++i) {
        auto column = std::make_unique<TABLE_VIEW_COLUMN>();
        column->copy_from(*other.columns.get(i));
        columns.add(std::move(column));
    }
    categories.clear();
    for (int32_t i = 0; i < other.categories.count(); ++i) {
        auto category = std::make_unique<TABLE_VIEW_CATEGORY>();
        category->init(other.categories.get(i)->name, other.categories.get(i)->id);
        categories.add(std::move(category));
    }
}

void TABLE_VIEW::copy_from(const TABLE_VIEW &other)
{
    // Copying onto itself would clear the columns before they were read.
    if (&other == this)
        return;
    copy_table_text(name, other.name);
    icon.copy(&other.icon);
    copy_columns_and_categories(other);
    repeat_count = other.repeat_count;
    // The index lists are derived from the new columns, not copied from the other view.
    build_display_order();
    build_sort_keys();
    std::memcpy(reserved, other.reserved, sizeof reserved);
}

bool TABLE_VIEW::same_layout(const TABLE_VIEW &other) const
{
    if (columns.count() != other.columns.count() || repeat_count != other.repeat_count)
        return false;
    // Columns are compared by place in the array, so the same columns in another array order count
    // as a different layout.
    for (int32_t i = 0; i < columns.count(); ++i) {
        const TABLE_VIEW_COLUMN &a = *columns.get(i);
        const TABLE_VIEW_COLUMN &b = *other.columns.get(i);
        if (a.id != b.id || a.width != b.width || a.flags != b.flags || a.shown != b.shown
            || a.display_position != b.display_position)
            return false;
    }
    return true;
}

// Completes a view whose columns hold little more than ids, as short records leave them. The
// catalogue's columns replace them, then the shown state and sort keys are laid over by id. Name,
// icon and repeat count stay this view's own; an id the catalogue lacks is dropped.
void TABLE_VIEW::restore_columns(const TABLE_VIEW &catalogue)
{
    // There is nothing to merge with itself, and the copy below would clear its own source.
    if (&catalogue == this) {
        build_display_order();
        build_sort_keys();
        return;
    }
    // The next call deletes this view's columns, so they are kept here for the merge.
    TABLE_VIEW own;
    own.copy_from(*this);
    copy_columns_and_categories(catalogue);
    std::memcpy(reserved, catalogue.reserved, sizeof reserved);

    // The catalogue's own layout and sort keys stand until the first kept one finds a match. A
    // view whose ids have all gone from the catalogue thus shows the catalogue's default columns
    // instead of none.
    bool carried_shown = false;
    bool carried_key = false;
    for (int32_t i = 0; i < own.columns.count(); ++i) {
        const TABLE_VIEW_COLUMN &kept = *own.columns.get(i);
        if (kept.shown) {
            if (TABLE_VIEW_COLUMN *target = find_column(columns, kept.id)) {
                if (!carried_shown) {
                    // This runs once, before the first carried column is set; a second run would
                    // wipe out those already carried. Fixed columns keep the catalogue's state: if
                    // it shows A (fixed), B and C, and the view kept only C, then A and C are
                    // shown.
                    for (int32_t j = 0; j < columns.count(); ++j) {
                        TABLE_VIEW_COLUMN *column = columns.get(j);
                        if (!(column->flags & TABLE_COLUMN_FIXED)) {
                            column->shown = 0;
                            column->display_position = -1;
                        }
                    }
                    carried_shown = true;
                }
                target->shown = kept.shown;
                target->display_position = kept.display_position;
            }
        }
        if (kept.is_sort_key()) {
            TABLE_VIEW_COLUMN *target = find_column(columns, kept.id);
            // A label heading takes no sort key, and such a match does not clear the catalogue's
            // keys either.
            if (target && !(target->flags & TABLE_COLUMN_LABEL_HEADING)) {
                if (!carried_key) {
                    // Unlike the shown state, the keys are cleared on fixed columns too.
                    for (int32_t j = 0; j < columns.count(); ++j) {
                        columns.get(j)->sort_priority = -1;
                        columns.get(j)->sort_direction = 0;
                    }
                    carried_key = true;
                }
                target->sort_priority = kept.sort_priority;
                target->sort_direction = kept.sort_direction;
            }
        }
    }
    build_display_order();
    build_sort_keys();
}

void TABLE_VIEW::toggle_sort(int32_t position, bool add_key)
{
    // The position counts shown columns, not places in the array; outside the range nothing
    // happens.
    TABLE_VIEW_COLUMN *clicked = get_shown_column(position);
    if (!clicked)
        return;
    // A plain click leaves the clicked column as the only key. The others lose their priority but
    // not their direction, so a column that becomes a key again starts in the direction it last
    // had.
    if (!add_key) {
        for (int32_t i = 0; i < columns.count(); ++i) {
            if (columns.get(i) != clicked)
                columns.get(i)->sort_priority = -1;
        }
    }
    // A new key goes behind the existing ones: with priorities 0 and 1 in use it gets 2, and with
    // none left it gets 0. A column that is already a key keeps its rank and only turns its
    // direction.
    if (clicked->sort_priority < 0) {
        int16_t largest = -1;
        for (int32_t i = 0; i < columns.count(); ++i) {
            if (columns.get(i)->sort_priority > largest)
                largest = columns.get(i)->sort_priority;
        }
        clicked->sort_priority = static_cast<int16_t>(largest + 1);
    } else {
        clicked->sort_direction = clicked->sort_direction == 0 ? 1 : 0;
    }
    build_sort_keys();
}

void TABLE_VIEW::set_column_shown(int16_t column_id, bool is_shown)
{
    TABLE_VIEW_COLUMN *column = find_column(columns, column_id);
    const uint8_t wanted = is_shown ? 1 : 0;
    if (!column || column->shown == wanted)
        return;
    // The display position is not touched, so a column shown again returns to its former place.
    // One left at -1 by restore_columns sorts ahead of positions from 0 up.
    column->shown = wanted;
    build_display_order();
}

// Makes the columns that an enabled condition tests visible. It only adds columns and hides none,
// even when the filter no longer uses them.
void TABLE_VIEW::show_filter_columns(const TABLE_FILTER &filter)
{
    bool changed = false;
    for (int32_t i = 0; i < filter.conditions.count(); ++i) {
        const TABLE_FILTER_CONDITION *condition = filter.conditions.get(i);
        // Blank dialog rows have a negative id and belong to no column.
        if (!condition || condition->id < 0 || !condition->enabled)
            continue;
        for (int32_t j = 0; j < columns.count(); ++j) {
            TABLE_VIEW_COLUMN *column = columns.get(j);
            if (column->id == condition->id && !column->shown) {
                column->shown = 1;
                changed = true;
            }
        }
    }
    if (changed) {
        build_display_order();
        build_sort_keys();
    }
}

int32_t TABLE_VIEW::count_in_category(int16_t category_id) const
{
    int32_t count = 0;
    for (int32_t i = 0; i < columns.count(); ++i)
        count += columns.get(i)->category == category_id ? 1 : 0;
    return count;
}

TABLE_VIEW_COLUMN *TABLE_VIEW::column_at_index(const PTRARRAY &indexes, int32_t position) const
{
    // Callers can pass a position unchecked and get null outside the list. The column returned
    // still belongs to this view and lives only until its columns are replaced.
    if (position < 0 || position >= indexes.count())
        return nullptr;
    return columns.get(slot_index(indexes.get(position)));
}

TABLE_VIEW_COLUMN *TABLE_VIEW::get_shown_column(int32_t position) const
{
    return column_at_index(display_order, position);
}

TABLE_VIEW_COLUMN *TABLE_VIEW::get_sort_column(int32_t index) const
{
    return column_at_index(sort_keys, index);
}

void TABLE_VIEW::build_display_order()
{
    build_index_list(&display_order, columns, DISPLAY_KEY());
}

void TABLE_VIEW::build_sort_keys()
{
    build_index_list(&sort_keys, columns, SORT_KEY());
}

// Columns stored in the short form come back without texts, width, flags or category, and
// restore_columns has to supply these from a catalogue view.
bool TABLE_VIEW::get_from_data_device(DATA_DEVICE *device)
{
    uint8_t version = 0;
    if (!device->get_uint8(&version))
        return false;
    if (version != TABLE_VIEW_VERSION) {
        device->failed = true;
        return false;
    }
    if (!get_table_text(device, name))
        return false;
    // The icon is not in the record, so one from earlier use is dropped.
    icon.create(0, 0);
    int32_t column_count = 0;
    if (!device->get_int32(&column_count))
        return false;
    columns.clear();
    // Each record takes bytes, so a forged count ends at the data's end.
    for (int32_t i = 0; i < column_count; ++i) {
        auto column = std::make_unique<TABLE_VIEW_COLUMN>();
        if (!column->get_from_data_device(device))
            return false;
        columns.add(std::move(column));
    }
    int32_t category_count = 0;
    if (!device->get_uint16(&repeat_count) || !device->get_int32(&category_count))
        return false;
    categories.clear();
    for (int32_t i = 0; i < category_count; ++i) {
        auto category = std::make_unique<TABLE_VIEW_CATEGORY>();
        if (!category->get_from_data_device(device))
            return false;
        categories.add(std::move(category));
    }
    // The columns are complete here, and the reserved numbers still to come have no effect on the
    // lists.
    build_display_order();
    build_sort_keys();
    for (uint32_t &value : reserved) {
        if (!device->get_uint32(&value))
            return false;
    }
    return true;
}

bool TABLE_VIEW::put_to_data_device(DATA_DEVICE *device)
{
    // The count stands ahead of the records, so it is found in a pass of its own. Its test must
    // stay the same as in the writing loop, or a reader would expect the wrong number of columns.
    // With 40 columns, 6 of them shown and one hidden sort key, it is 7.
    int32_t stored_count = 0;
    for (int32_t i = 0; i < columns.count(); ++i)
        stored_count += columns.get(i)->shown || columns.get(i)->is_sort_key() ? 1 : 0;
    device->put_uint8(TABLE_VIEW_VERSION);
    put_table_text(device, name);
    device->put_int32(stored_count);
    for (int32_t i = 0; i < columns.count(); ++i) {
        TABLE_VIEW_COLUMN *column = columns.get(i);
        if (column->shown || column->is_sort_key())
            column->put_to_data_device(device);
    }
    device->put_uint16(repeat_count);
    // Every category is counted and written, although each one stores only its version byte.
    device->put_int32(categories.count());
    for (int32_t i = 0; i < categories.count(); ++i)
        categories.get(i)->put_to_data_device(device);
    // These numbers are read, copied and written back without being interpreted here.
    for (uint32_t value : reserved)
        device->put_uint32(value);
    return true;
}
