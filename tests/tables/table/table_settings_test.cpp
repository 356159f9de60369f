// table_settings_test.cpp - the three settings files against fixtures in
// both byte orders, tables that share a file, and saves that fail midway.
#include "tables/table/table_settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/data_file.h"
#include "support/file_contents.h"
#include "support/file_faults.h"
#include "support/test_home.h"

namespace {

// The macro must expand to a string literal, because it is joined to the text after it at compile
// time. The trailing slash lets the tests append a bare file name.
const std::string FIXTURES = KVRN_TEST_DATA_DIR "/tables/data/";

// The table's own columns: every id the fixtures name, in this order, and
// two categories, with the fixtures' reserved values.
std::unique_ptr<TABLE_VIEW> default_view()
{
    // Six columns plus one left as constructed, which ends the array, since the view receives no
    // count.
    std::vector<TABLE_VIEW_COLUMN> set(7);
    const int16_t ids[] = {4, 7, 10, 20, 30, 40};
    for (int i = 0; i < 6; ++i) {
        const std::string name = "Column " + std::to_string(ids[i]);
        // Column 40 alone is shown and sorted here, while the fixtures show 10 and 20 and sort by
        // 20 and 30. A restore that left the defaults in place would therefore be noticed.
        set[i].init("C", "", name.c_str(), ids[i], 0, -30, 0, ids[i] == 40, -1, ids[i] == 40 ? 0 : -1, 0);
    }
    // As with the columns, the third entry stays blank and ends the list of two categories.
    std::vector<TABLE_VIEW_CATEGORY> categories(3);
    categories[0].init("One", 0);
    categories[1].init("Two", 1);
    auto view = std::make_unique<TABLE_VIEW>("Default", set.data(), categories.data());
    const uint32_t reserved[] = {1, 2, 3, 0xDEADBEEF};
    std::copy(std::begin(reserved), std::end(reserved), view->reserved);
    return view;
}

// The view of the fixtures, field by field, as a state file restores it.
void expect_fixture_view(const TABLE_VIEW &view, int32_t column_count)
{
    // The count is a parameter because a view read as a bare record has the file's 3 columns,
    // while one restored onto the table has all 6 of the table's.
    EXPECT_STREQ(view.name, "Batting");
    EXPECT_EQ(view.repeat_count, 2);
    EXPECT_EQ(view.categories.count(), 2);
    EXPECT_EQ(view.reserved[3], 0xDEADBEEFu);
    ASSERT_EQ(view.columns.count(), column_count);
    ASSERT_EQ(view.shown_count(), 2);
    EXPECT_EQ(view.get_shown_column(0)->id, 10);
    EXPECT_EQ(view.get_shown_column(1)->id, 20);
    // The second shown column has position 3, so get_shown_column counts shown columns in order
    // and does not take a display position.
    EXPECT_EQ(view.get_shown_column(1)->display_position, 3);
    // Checked with ASSERT before the sort columns are dereferenced. Asking past the last key gives
    // null, as the check for index 2 expects.
    ASSERT_NE(view.get_sort_column(1), nullptr);
    EXPECT_EQ(view.get_sort_column(0)->id, 20);
    EXPECT_EQ(view.get_sort_column(0)->sort_direction, 1);
    EXPECT_EQ(view.get_sort_column(1)->id, 30);
    EXPECT_EQ(view.get_sort_column(1)->sort_priority, 1);
    EXPECT_EQ(view.get_sort_column(2), nullptr);
}

void expect_fixture_filter(const TABLE_FILTER &filter)
{
    EXPECT_STREQ(filter.name, "Young hitters");
    // ASSERT, because both conditions are dereferenced below. They cover one condition with a
    // number and one with a text, and both values of logical_or.
    ASSERT_EQ(filter.conditions.count(), 2);
    const TABLE_FILTER_CONDITION &age = *filter.get_condition(0);
    EXPECT_EQ(age.id, 7);
    EXPECT_EQ(age.type, CONDITION_IS_BELOW);
    EXPECT_EQ(age.value, 25.0);
    EXPECT_EQ(age.secondary_value, -1.0);
    EXPECT_EQ(age.enabled, 1);
    EXPECT_EQ(age.logical_or, 0);
    const TABLE_FILTER_CONDITION &name = *filter.get_condition(1);
    EXPECT_EQ(name.id, 4);
    EXPECT_STREQ(name.text, "Smith");
    EXPECT_EQ(name.logical_or, 1);
}

// Gives each test a settings folder in a test home, with fixtures copied in under the key a table
// will open.
class TableSettingsFiles : public TestHomeFixture {
protected:
    FOLDER tables{TABLE_SETTINGS_FOLDER, true};

    // The path for reading and writing raw bytes, past the data file layer that the tests examine.
    std::string path_of(const char *key) const { return tables.native_path(key); }
    void lay_out(const char *key, const std::string &fixture)
    {
        write_file_bytes(path_of(key), file_bytes(FIXTURES + fixture));
    }
    // Makes a table and reads its files at once. The view from default_view is destroyed at the
    // end of the first statement, so the table cannot rely on it afterwards.
    std::unique_ptr<TABLE_SETTINGS> open_table(const char *state_key, const char *views_key,
                                               const char *filters_key = "all_players_filters")
    {
        auto table = std::make_unique<TABLE_SETTINGS>(*default_view(), state_key, views_key, filters_key);
        table->read_settings_files();
        return table;
    }
    // A record read from a file with the byte-order header, then written
    // into a new one: the bytes of that file.
    template <typename RECORD> std::vector<uint8_t> read_and_rewrite(const std::string &fixture, RECORD *record)
    {
        lay_out("in", fixture);
        auto in = open_data_file(tables, "in", DATA_FILE_READ, BYTE_ORDER_HEADER);
        if (!in) {
            // ADD_FAILURE with a return, since an ASSERT cannot be used in a function that returns
            // a value. The empty result also fails the caller's comparison with the fixture.
            ADD_FAILURE() << "the copy of " << fixture << " does not open";
            return {};
        }
        EXPECT_TRUE(record->get_from_data_device(in.get()));
        // Nothing may be left over: a record that read too few bytes could still have returned
        // true.
        EXPECT_EQ(in->remaining(), 0);
        close_data_file(in);
        auto out = open_data_file(tables, "out", DATA_FILE_WRITE, BYTE_ORDER_HEADER);
        if (!out) {
            ADD_FAILURE() << "the rewritten file does not open";
            return {};
        }
        record->put_to_data_device(out.get());
        // The close result is checked before the bytes are read back, as a write can still fail at
        // this point.
        EXPECT_TRUE(close_data_file(out));
        return file_bytes(path_of("out"));
    }
};

}   // namespace

TEST_F(TableSettingsFiles, RecordsReadInEitherByteOrderAndWriteLittleEndian)
{
    for (const char *order : {"le", "be"}) {
        SCOPED_TRACE(order);
        TABLE_VIEW view;
        // The big-endian fixture is compared with the little-endian file too, so reading it and
        // writing it again converts it.
        EXPECT_EQ(read_and_rewrite(std::string("view_") + order, &view), file_bytes(FIXTURES + "view_le"));
        expect_fixture_view(view, 3);
        TABLE_FILTER filter;
        EXPECT_EQ(read_and_rewrite(std::string("filter_") + order, &filter), file_bytes(FIXTURES + "filter_le"));
        expect_fixture_filter(filter);
    }
}

TEST_F(TableSettingsFiles, StateFileRestoresOntoTheTablesColumnsAndWritesBack)
{
    for (const char *order : {"le", "be"}) {
        SCOPED_TRACE(order);
        lay_out("team_players", std::string("state_") + order);
        auto table = open_table("team_players", "all_players_views");
        // All six columns are there although the record names three: the file changes what is
        // shown and sorted, while name and width still come from the table, as the next checks
        // show.
        expect_fixture_view(table->current_view, 6);
        EXPECT_STREQ(table->current_view.get_shown_column(0)->name, "Column 10");
        EXPECT_EQ(table->current_view.get_shown_column(0)->width, -30);
        expect_fixture_filter(table->current_filter);
        EXPECT_EQ(table->saved_scroll, 123456);
        EXPECT_EQ(table->saved_page, 3);
        EXPECT_TRUE(table->write_settings_files());
        // Byte equality also covers what the checks above do not name, such as the reserved words.
        EXPECT_EQ(file_bytes(path_of("team_players")), file_bytes(FIXTURES + "state_le"));
    }
}

TEST_F(TableSettingsFiles, ColumnsTheTableNoLongerHasAreDropped)
{
    lay_out("team_players", "state_le");
    auto table = std::make_unique<TABLE_SETTINGS>(*default_view(), "team_players", nullptr, nullptr);
    // The index counts through 4, 7, 10, 20, 30, 40. The built-in view is changed before the read
    // because the state is matched against its columns.
    table->built_in_views.get(0)->columns.remove(3);   // column 20
    table->read_settings_files();
    // The file shows 10 and 20 and sorts by 20 and then 30. Without column 20 one shown column is
    // left, and 30 moves up to be the first sort key.
    ASSERT_EQ(table->current_view.shown_count(), 1);
    EXPECT_EQ(table->current_view.get_shown_column(0)->id, 10);
    EXPECT_EQ(table->current_view.get_sort_column(0)->id, 30);
    table->built_in_views.get(0)->columns.remove(1);   // column 7
    // The same file is read a second time. Its filter names columns 7 and 4, and with 7 gone the
    // condition on 4 remains.
    table->read_settings_files();
    ASSERT_EQ(table->current_filter.conditions.count(), 1);
    EXPECT_EQ(table->current_filter.get_condition(0)->id, 4);
}

TEST_F(TableSettingsFiles, ACutViewsFileKeepsTheViewsBeforeTheCut)
{
    lay_out("all_players_views", "views_five_announced_three_given");
    auto table = open_table("all_players", "all_players_views");
    // The file announces five views but holds three. The complete ones are kept, up to the last
    // one at index 2.
    ASSERT_EQ(table->saved_views.count(), 3);
    EXPECT_STREQ(table->saved_views.get(2)->name, "Batting");

    write_file_bytes(path_of("all_players_views"), {0, 1, 0});   // even the count is cut
    table = open_table("all_players", "all_players_views");
    EXPECT_EQ(table->saved_views.count(), 0);
}

TEST_F(TableSettingsFiles, AnUntouchedTableNeverUndoesAnothersSave)
{
    auto first = open_table("all_players", "all_players_views");
    // Opened before the first table saves, so its own list of views is empty and out of date from
    // then on.
    auto second = open_table("team_players", "all_players_views");
    TABLE_VIEW mine("Mine", nullptr, nullptr);
    first->add_view(mine);
    EXPECT_TRUE(first->write_settings_files());
    first.reset();
    // Succeeds without writing the views file, because this table changed no view. Writing its
    // empty list would erase "Mine".
    EXPECT_TRUE(second->write_settings_files());
    second.reset();

    auto third = open_table("search_players", "all_players_views");
    ASSERT_EQ(third->saved_views.count(), 1);
    EXPECT_STREQ(third->saved_views.get(0)->name, "Mine");
    // Reading views is not a change; if it were, each table that opened the file would write it
    // back.
    EXPECT_FALSE(third->views_changed);
}

TEST_F(TableSettingsFiles, AFirstTableCreatesItsFilesAndEmptyKeysMakeNone)
{
    open_table("all_players", "all_players_views")->write_settings_files();
    for (const char *key : {"all_players", "all_players_views", "all_players_filters"})
        EXPECT_TRUE(tables.file_exists(key)) << key;

    // The folder is emptied first, so any file found at the end must come from the table without
    // keys.
    for (const char *key : {"all_players", "all_players_views", "all_players_filters"})
        tables.delete_file(key);
    // A null key and an empty key are both tried, and both mean that this part has no file. Saving
    // then reports success with nothing written.
    auto memory_only = open_table(nullptr, "", nullptr);
    memory_only->add_view(TABLE_VIEW("Lost", nullptr, nullptr));
    EXPECT_TRUE(memory_only->write_settings_files());
    EXPECT_TRUE(snapshot_folder(tables.native_path()).empty());
}

TEST_F(TableSettingsFiles, AFailedSaveLeavesTheEarlierFileWhole)
{
    bool rename_failed = false;
    std::unique_ptr<TABLE_SETTINGS> table;
    // Takes three steps: prepare, save, check. The prepare step starts each round from a file that
    // holds "Old" alone, so that no round depends on the one before.
    check_each_file_fault(
        [&] {
            tables.delete_file("all_players_views");
            auto earlier = open_table("", "all_players_views", "");
            earlier->add_view(TABLE_VIEW("Old", nullptr, nullptr));
            earlier->write_settings_files();
            // The table is opened here and not in the save step, so the faults hit the save and
            // not the read.
            table = open_table("", "all_players_views", "");
        },
        [&] {
            table->add_view(TABLE_VIEW("New", nullptr, nullptr));
            return table->write_settings_files();
        },
        [&](bool ok, const FILE_FAULT &fault) {
            SCOPED_TRACE(describe_file_fault(fault));
            // Remembers that some round failed in the rename. Without the check at the end, the
            // test could pass without having tried that step.
            rename_failed = rename_failed || (!ok && fault.kind == FILE_CALL::RENAME);
            auto reopened = open_table("", "all_players_views", "");
            ASSERT_EQ(reopened->saved_views.count(), ok ? 2 : 1);
            EXPECT_STREQ(reopened->saved_views.get(0)->name, "Old");
            // One view more makes the file 34 bytes longer: 5 + 34 = 39 with "Old" alone and 5 + 2
            // * 34 = 73 with "New" added.
            EXPECT_EQ(file_bytes(path_of("all_players_views")).size(), ok ? 73u : 39u) << "read whole";
            // The one file is the views file itself; a leftover temporary file would make two.
            EXPECT_EQ(snapshot_folder(tables.native_path()).size(), 1u) << "no partial file is left";
        });
    EXPECT_TRUE(rename_failed);
}

namespace {

// A table whose owner keeps a number of its own after the table's fields.
class OWNER_TABLE : public TABLE_SETTINGS {
public:
    using TABLE_SETTINGS::TABLE_SETTINGS;
    int32_t owner_value = 0;
    bool owner_read_ok = false;

protected:
    // Must read the same fields in the same order as owner_writes_state puts them, since the file
    // holds just the values.
    void owner_reads_state(DATA_DEVICE *file) override { owner_read_ok = file->get_int32(&owner_value); }
    void owner_writes_state(DATA_DEVICE *file) override { file->put_int32(owner_value); }
    uint16_t page_to_store() override { return 1; }   // a table without page selector
};

}   // namespace

TEST_F(TableSettingsFiles, TheOwnersFieldsFollowTheTablesAndACutStateStillRestores)
{
    OWNER_TABLE writer(*default_view(), "all_coaches", nullptr, nullptr);
    writer.owner_value = 4242;
    writer.saved_page = 7;
    ASSERT_TRUE(writer.write_settings_files());
    // A second object, so 4242 can have come from nowhere but the file.
    OWNER_TABLE reader(*default_view(), "all_coaches", nullptr, nullptr);
    reader.read_settings_files();
    EXPECT_TRUE(reader.owner_read_ok);
    EXPECT_EQ(reader.owner_value, 4242);
    // The writer had saved_page 7, but page_to_store returned 1, and that is what went into the
    // file.
    EXPECT_EQ(reader.saved_page, 1);

    // Cut inside the filter: the view read stays, the table's columns come
    // back, and the owner is told the file failed.
    std::vector<uint8_t> bytes = file_bytes(FIXTURES + "state_le");
    // Shortens the fixture to its first 80 bytes, which hold the whole view but not the whole
    // filter.
    bytes.resize(80);
    write_file_bytes(path_of("all_coaches"), bytes);
    OWNER_TABLE cut(*default_view(), "all_coaches", nullptr, nullptr);
    cut.read_settings_files();
    // Six columns again: the columns missing from the record are added even though the read failed
    // later on.
    expect_fixture_view(cut.current_view, 6);
    EXPECT_FALSE(cut.owner_read_ok);
    EXPECT_EQ(cut.saved_page, 1);
}
