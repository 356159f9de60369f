// table_settings.cpp - the three table settings files, read whole when a
// table opens and written whole when it closes.
#include "tables/table/table_settings.h"

#include <memory>

#include "app/replaced_file.h"
#include "platform/data_file.h"
#include "utilities/program_log.h"

namespace {

// Loads and stores a table's current state, its saved views and its saved filters, each in a file
// of its own named by a key. The constructor sets up defaults and the folder but reads nothing;
// the derived table calls read_settings_files once it is ready to have its overrides called.
// Reading replaces the defaults as far as the data goes, and writing takes the scroll and page
// from the live table. The two lists are rewritten when they changed or their file does not exist,
// the state on every write.
template <typename RECORD> void read_records(DATA_DEVICE *file, OWNED_PTRARRAY<RECORD> *list)
{
    int32_t count = 0;
    // Without a readable count the list stays as it was. Once it has been cleared, a record that
    // fails ends the reading, and the records before it are kept.
    if (!file->get_int32(&count))
        return;
    list->clear();
    // Each record takes bytes, so a forged count ends at the data's end.
    for (int32_t i = 0; i < count; ++i) {
        auto record = std::make_unique<RECORD>();
        if (!record->get_from_data_device(file))
            return;
        list->add(std::move(record));
    }
}

template <typename RECORD> void write_records(DATA_DEVICE *file, const OWNED_PTRARRAY<RECORD> &list)
{
    // The count must come first, since read_records relies on it to know how many records follow.
    file->put_int32(list.count());
    for (int32_t i = 0; i < list.count(); ++i)
        list.get(i)->put_to_data_device(file);
}

}   // namespace

TABLE_SETTINGS::TABLE_SETTINGS(const TABLE_VIEW &default_view, const char *state_key,
                               const char *saved_views_key, const char *saved_filters_key)
{
    auto built_in = std::make_unique<TABLE_VIEW>();
    built_in->copy_from(default_view);
    // The default view is copied twice, so changes to current_view leave the built-in one intact
    // for restoring columns later.
    built_in_views.add(std::move(built_in));
    current_view.copy_from(default_view);
    copy_table_text(table_key, state_key);
    copy_table_text(views_key, saved_views_key);
    copy_table_text(filters_key, saved_filters_key);
    // Without the folder the table still works on its defaults, but reads and writes no settings.
    has_folder = settings_folder.set_path(TABLE_SETTINGS_FOLDER,
                                          FOLDER_LOOKUP::CREATE | FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS);
}

void TABLE_SETTINGS::read_settings_files()
{
    if (!has_folder)
        return;
    const auto read = [this](const char *key, void (TABLE_SETTINGS::*reader)(DATA_DEVICE *)) {
        // An empty key means the table keeps no such file; a file that does not open leaves the
        // values in place.
        if (!key[0])
            return;
        std::unique_ptr<DATA_FILE> file = open_data_file(settings_folder, key, DATA_FILE_READ, BYTE_ORDER_HEADER);
        if (!file)
            return;
        (this->*reader)(file.get());
        close_data_file(file);
    };
    read(table_key, &TABLE_SETTINGS::read_state);
    read(views_key, &TABLE_SETTINGS::read_saved_views);
    read(filters_key, &TABLE_SETTINGS::read_saved_filters);
    // Lists just read match their files, so they count as unchanged.
    views_changed = false;
    filters_changed = false;
}

bool TABLE_SETTINGS::write_settings_files()
{
    if (!has_folder)
        return false;
    const auto write = [this](const char *key, bool changed, void (TABLE_SETTINGS::*writer)(DATA_DEVICE *)) {
        // A skipped file counts as success.
        if (!key[0] || (!changed && settings_folder.file_exists(key)))
            return true;
        const bool ok = write_replacing_file(
            settings_folder, key,
            [this, writer](DATA_DEVICE *device) {
                (this->*writer)(device);
                return true;
            },
            BYTE_ORDER_HEADER);
        if (!ok)
            silent_error_msg("A table's settings file could not be written.", settings_folder.file_path(key));
        return ok;
    };
    bool ok = write(table_key, true, &TABLE_SETTINGS::write_state);
    // The write stands before && ok so that it runs even after an earlier file failed; the other
    // order would skip it.
    ok = write(views_key, views_changed, &TABLE_SETTINGS::write_saved_views) && ok;
    ok = write(filters_key, filters_changed, &TABLE_SETTINGS::write_saved_filters) && ok;
    return ok;
}

void TABLE_SETTINGS::read_state(DATA_DEVICE *file)
{
    // Every field is tried in turn, so a damaged file still leaves what could
    // be read; the view and filter are then cut to the table's own columns.
    current_view.get_from_data_device(file);
    current_filter.get_from_data_device(file);
    file->get_int32(&saved_scroll);
    file->get_uint16(&saved_page);
    // The outcome is noted before the view and filter are repaired, and a failure is marked on the
    // file again so that the owner, who is called either way, can see it.
    const bool state_read = !file->failed;
    current_view.restore_columns(default_view());
    current_filter.remove_conditions_not_in_view(default_view());
    if (!state_read)
        file->failed = true;
    owner_reads_state(file);
}

void TABLE_SETTINGS::write_state(DATA_DEVICE *file)
{
    // The order and sizes must match read_state: view, filter, 32-bit scroll, 16-bit page, then
    // the owner's data.
    current_view.put_to_data_device(file);
    current_filter.put_to_data_device(file);
    saved_scroll = scroll_to_store();
    file->put_int32(saved_scroll);
    saved_page = page_to_store();
    file->put_uint16(saved_page);
    owner_writes_state(file);
}

void TABLE_SETTINGS::read_saved_views(DATA_DEVICE *file)
{
    read_records(file, &saved_views);
}

void TABLE_SETTINGS::read_saved_filters(DATA_DEVICE *file)
{
    read_records(file, &saved_filters);
}

void TABLE_SETTINGS::write_saved_views(DATA_DEVICE *file)
{
    write_records(file, saved_views);
}

void TABLE_SETTINGS::write_saved_filters(DATA_DEVICE *file)
{
    write_records(file, saved_filters);
}

void TABLE_SETTINGS::add_view(const TABLE_VIEW &view)
{
    auto copy = std::make_unique<TABLE_VIEW>();
    copy->copy_from(view);
    // The list owns its own copy, and a view of the same name is not looked for. The mark below
    // makes the next write replace the views file.
    saved_views.add(std::move(copy));
    views_changed = true;
}

void TABLE_SETTINGS::add_filter(const TABLE_FILTER &filter)
{
    auto copy = std::make_unique<TABLE_FILTER>();
    copy->copy_from(filter);
    saved_filters.add(std::move(copy));
    filters_changed = true;
}

TABLE_FILTER *get_table_saved_filter(int32_t index, const TABLE_SETTINGS *table)
{
    // The filter stays the list's property, so the caller must not delete it.
    return table ? table->saved_filters.get(index) : nullptr;
}
