// table_settings.h - TABLE_SETTINGS, what a list table keeps from one
// opening to the next: its views and filters, the one in force of each,
// its scroll position and page, in three files named by its owner's keys.
#pragma once

#include <cstdint>

#include "platform/data_device.h"
#include "platform/folder.h"
#include "platform/owned_ptr_array.h"
#include "tables/records/table_filter.h"
#include "tables/records/table_view.h"

// The folder of the settings files, below the user's custom data.
constexpr const char *TABLE_SETTINGS_FOLDER = "$MYCUSTDATA/tables";

// The state file: byte-order byte, current view, current filter, 32-bit
// scroll position, 16-bit page, then whatever the owner writes. The views
// and filters files: byte-order byte, 32-bit count, the records.
//
// Files sharing a key are shared between tables. Each is written whole
// beside the old one and renamed over it, and a views or filters file only
// when this table changed its list since reading it (or the file is
// missing), so closing an untouched table never undoes another's save.
class TABLE_SETTINGS {
public:
    OWNED_PTRARRAY<TABLE_VIEW> built_in_views;   // one entry: the default view
    OWNED_PTRARRAY<TABLE_VIEW> saved_views;
    TABLE_VIEW current_view;
    TABLE_FILTER current_filter;
    OWNED_PTRARRAY<TABLE_FILTER> built_in_filters;   // stays empty
    OWNED_PTRARRAY<TABLE_FILTER> saved_filters;
    FOLDER settings_folder;
    char table_key[TABLE_TEXT_SIZE] = {};
    char views_key[TABLE_TEXT_SIZE] = {};
    char filters_key[TABLE_TEXT_SIZE] = {};
    int32_t saved_scroll = 0;
    uint16_t saved_page = 1;
    // Set by every change of a list; a list not changed is not written back.
    bool views_changed = false;
    bool filters_changed = false;

    // The default view is copied; null keys count as empty (that part lives
    // in memory only). Reads nothing: the owner calls read_settings_files.
    TABLE_SETTINGS(const TABLE_VIEW &default_view, const char *state_key, const char *saved_views_key,
                   const char *saved_filters_key);
    virtual ~TABLE_SETTINGS() = default;
    TABLE_SETTINGS(const TABLE_SETTINGS &) = delete;
    TABLE_SETTINGS &operator=(const TABLE_SETTINGS &) = delete;

    const TABLE_VIEW &default_view() const { return *built_in_views.get(0); }

    // The state file, then the views file, then the filters file; a file
    // that does not open keeps the defaults of its part.
    void read_settings_files();
    // The same three, each written whole and renamed into place; a file that
    // cannot be written is logged and the others are still written. False
    // when any could not be written.
    bool write_settings_files();

    void read_state(DATA_DEVICE *file);
    void write_state(DATA_DEVICE *file);
    void read_saved_views(DATA_DEVICE *file);
    void read_saved_filters(DATA_DEVICE *file);
    void write_saved_views(DATA_DEVICE *file);
    void write_saved_filters(DATA_DEVICE *file);

    // Append copies and mark the list changed.
    void add_view(const TABLE_VIEW &view);
    void add_filter(const TABLE_FILTER &filter);
    // For the other edits of a list (overwrite, delete, rename, a dialog's OK).
    void note_views_changed() { views_changed = true; }
    void note_filters_changed() { filters_changed = true; }

protected:
    // The owner's own fields after the table's in the state file.
    virtual void owner_reads_state(DATA_DEVICE *) {}
    virtual void owner_writes_state(DATA_DEVICE *) {}
    // What the state file keeps of the scroll position and page; the table
    // widget gives its grid's and its page selector's.
    virtual int32_t scroll_to_store() { return saved_scroll; }
    virtual uint16_t page_to_store() { return saved_page; }

private:
    bool has_folder = false;
};
