// table_view_test.cpp - views keep their orders through sort clicks and
// merges onto a table's own columns, and their stored forms read back.
#include "tables/records/table_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/file_contents.h"
#include "support/memory_device.h"
#include "tables/records/table_filter.h"

namespace {

// The column fields that the tests vary; column_set fixes the rest, with category 0, width 3 and
// direction 0. A position of -1 means no place of its own, and a priority of -1 means the column
// is no sort key.
struct COLUMN_FIELDS {
    int16_t id;
    uint8_t shown;
    int16_t position;
    int16_t priority;
    uint8_t flags;
};

// A column set of these columns, closed by its end mark; names are "c<id>".
std::vector<TABLE_VIEW_COLUMN> column_set(const std::vector<COLUMN_FIELDS> &fields_list)
{
    std::vector<TABLE_VIEW_COLUMN> set;
    for (const COLUMN_FIELDS &fields : fields_list) {
        TABLE_VIEW_COLUMN column;
        // The name must not be empty, or the column would itself be taken for the end mark and cut
        // the set short.
        const std::string name = "c" + std::to_string(fields.id);
        column.init("code", "", name.c_str(), fields.id, 0, 3, fields.flags, fields.shown, fields.position, fields.priority, 0);
        set.push_back(column);
    }
    // The view takes a bare pointer without a count, so this entry is what stops it from reading
    // past the vector.
    set.emplace_back();   // empty name: the end mark
    return set;
}

// "id:priority:direction" of each sort key, most significant first.
std::string sort_keys_of(const TABLE_VIEW &view)
{
    std::string keys;
    // The loop relies on get_sort_column giving null after the last key. The priority printed is
    // the column's own value and not its rank, so ties stay visible.
    for (int32_t i = 0; const TABLE_VIEW_COLUMN *column = view.get_sort_column(i); ++i)
        keys += std::to_string(column->id) + ":" + std::to_string(column->sort_priority) + ":"
                + std::to_string(column->sort_direction) + " ";
    return keys;
}

std::string shown_ids_of(const TABLE_VIEW &view)
{
    std::string ids;
    for (int32_t i = 0; const TABLE_VIEW_COLUMN *column = view.get_shown_column(i); ++i)
        ids += std::to_string(column->id) + " ";
    return ids;
}

}   // namespace

TEST(TableView, ColumnSetStopsAtItsEndMarkAndOrdersByPositionThenColumn)
{
    // Column 2 has position -1 and comes first; 1 and 4 share position 5 and keep their column
    // order; 3 is hidden. Column 3 is still the leading sort key, and 2 and 4, tied on priority 1,
    // again follow column order.
    const auto set = column_set({{1, 1, 5, -1, 0}, {2, 1, -1, 1, 0}, {3, 0, -1, 0, 0}, {4, 1, 5, 1, 0}});
    std::vector<TABLE_VIEW_COLUMN> with_tail = set;
    with_tail.push_back(set[0]);   // beyond the mark: never copied
    const TABLE_VIEW view("Mine", with_tail.data(), nullptr);
    EXPECT_EQ(view.columns.count(), 4);
    EXPECT_EQ(view.repeat_count, 1);
    EXPECT_EQ(shown_ids_of(view), "2 1 4 ");
    EXPECT_EQ(sort_keys_of(view), "3:0:0 2:1:0 4:1:0 ");

    // The set is nothing but its end mark, so even index 0 must give null.
    const auto empty = column_set({});
    const TABLE_VIEW nothing("Empty", empty.data(), nullptr);
    EXPECT_EQ(nothing.columns.count(), 0);
    EXPECT_EQ(nothing.get_shown_column(0), nullptr);
    EXPECT_EQ(nothing.get_sort_column(0), nullptr);
}

TEST(TableView, ToggleSortFollowsTheClickAndTheSubSortKey)
{
    // Keys A (1, priority 0) and B (2, priority 1); C (3) and D (4) are none.
    const auto set = column_set({{1, 1, -1, 0, 0}, {2, 1, -1, 1, 0}, {3, 1, -1, -1, 0}, {4, 1, -1, -1, 0}});
    struct CASE {
        const char *what;
        int32_t position;
        bool add_key;
        const char *keys;
    };
    // The position counts shown columns from 0, so 2 is column C. A plain click on B drops key A,
    // moves B from priority 1 to 0 and turns its direction to 1; D was no key, so it starts at
    // direction 0. Position 4 is the first one past the end.
    const CASE cases[] = {
        {"sub-sort click on C adds it last", 2, true, "1:0:0 2:1:0 3:2:0 "},
        {"plain click on B keeps it alone and reverses it", 1, false, "2:1:1 "},
        {"plain click on D makes it the only key", 3, false, "4:0:0 "},
        {"sub-sort click on A reverses it alone", 0, true, "1:0:1 2:1:0 "},
        {"a position beyond the shown columns", 4, false, "1:0:0 2:1:0 "},
        {"a negative position", -1, true, "1:0:0 2:1:0 "},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.what);
        // Each case starts from a fresh view, since toggle_sort changes the keys in place.
        TABLE_VIEW view("v", set.data(), nullptr);
        view.toggle_sort(test.position, test.add_key);
        EXPECT_EQ(sort_keys_of(view), test.keys);
    }
}

TEST(TableView, SameLayoutIgnoresSortKeysAndNamesButNotWhatShows)
{
    const auto set = column_set({{1, 1, -1, 0, 0}, {2, 1, -1, -1, 0}, {3, 0, -1, -1, 0}});
    const TABLE_VIEW base("One", set.data(), nullptr);
    TABLE_VIEW other("Two", set.data(), nullptr);
    // After this, column 2 is the single key in one view while column 1 is in the other. The names
    // and the direction of column 1 differ too, and the layouts must still count as equal.
    other.toggle_sort(1, false);
    other.columns.get(0)->sort_direction = 1;
    EXPECT_TRUE(base.same_layout(other));

    // Takes a column id, unlike toggle_sort above, which takes a position among the shown columns.
    other.set_column_shown(3, true);
    EXPECT_FALSE(base.same_layout(other));
    // Hides the column again so that the repeat count is the difference left for the last check.
    other.set_column_shown(3, false);
    other.repeat_count = 2;
    EXPECT_FALSE(base.same_layout(other));
}

TEST(TableView, RestoreColumnsKeepsTheUsersChoicesWhereTheCatalogueAllows)
{
    // The catalogue: 1 a label heading, 2 and 3 plain, 4 fixed; 2 shown and
    // the key.
    const auto catalogue_set = column_set({{1, 1, -1, -1, TABLE_COLUMN_LABEL_HEADING},
                                           {2, 1, -1, 0, 0},
                                           {3, 0, -1, -1, 0},
                                           {4, 1, -1, -1, TABLE_COLUMN_FIXED}});
    const TABLE_VIEW catalogue("Default", catalogue_set.data(), nullptr);
    struct CASE {
        const char *what;
        std::vector<COLUMN_FIELDS> stored;
        const char *shown;
        const char *keys;
    };
    // In the first case 4 comes before 3 because its position is -1 and the stored position of 3
    // is 0. In the second the stored key is on a label, so key 2 applies although column 2 is no
    // longer shown. In the third, ids 9 and 8 are unknown to the catalogue, so neither its shown
    // columns nor its key change.
    const CASE cases[] = {
        {"shown columns and keys carried by id, the fixed column stays", {{3, 1, 0, 0, 0}}, "4 3 ", "3:0:0 "},
        {"a key on a label column keeps the catalogue's key", {{1, 1, -1, 0, 0}}, "1 4 ", "2:0:0 "},
        {"no shown column in the catalogue keeps its shown columns", {{9, 1, -1, 4, 0}, {8, 0, -1, -1, 0}},
         "1 2 4 ", "2:0:0 "},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.what);
        const auto stored_set = column_set(test.stored);
        TABLE_VIEW view("Saved", stored_set.data(), nullptr);
        view.repeat_count = 3;
        view.restore_columns(catalogue);
        // The stored sets hold one or two columns, yet the result has four: the catalogue decides
        // which columns exist, and the stored view only how they are used. The name and repeat
        // count stay the view's own.
        EXPECT_EQ(view.columns.count(), 4);
        EXPECT_EQ(shown_ids_of(view), test.shown);
        EXPECT_EQ(sort_keys_of(view), test.keys);
        EXPECT_STREQ(view.name, "Saved");
        EXPECT_EQ(view.repeat_count, 3);
        EXPECT_STREQ(view.columns.get(0)->code, "code");
    }
}

TEST(TableView, SetColumnShownAndFilterColumns)
{
    const auto set = column_set({{1, 1, -1, -1, 0}, {2, 0, -1, -1, 0}, {3, 0, -1, -1, 0}});
    TABLE_VIEW view("v", set.data(), nullptr);
    // An unknown id must change nothing.
    view.set_column_shown(99, true);
    EXPECT_EQ(shown_ids_of(view), "1 ");

    TABLE_FILTER filter;
    TABLE_FILTER_CONDITION condition;
    condition.id = 3;
    condition.enabled = 1;
    filter.add_condition(condition);
    // The same local is changed after the first add, so the filter must hold its own copy;
    // otherwise the condition on column 3 would be lost and 3 would stay hidden.
    condition.id = 2;
    condition.enabled = 0;   // a disabled condition shows nothing
    filter.add_condition(condition);
    view.show_filter_columns(filter);
    EXPECT_EQ(shown_ids_of(view), "1 3 ");
}

TEST(TableViewIo, ShortFormReadsBackWithoutTexts)
{
    // Column 1 is shown, 2 is hidden but a sort key, and 3 is neither. That covers both reasons
    // for a column to be stored and the case where it is left out.
    auto set = column_set({{1, 1, 2, -1, 1}, {2, 0, -1, 0, 0}, {3, 0, -1, -1, 0}});
    TABLE_VIEW view("Stored", set.data(), nullptr);
    view.repeat_count = 4;
    view.reserved[3] = 77;
    auto category = std::make_unique<TABLE_VIEW_CATEGORY>();
    category->init("General", 0);
    view.categories.add(std::move(category));

    TABLE_VIEW back;
    ASSERT_TRUE(load_from_bytes(back, saved_bytes(view)));
    EXPECT_STREQ(back.name, "Stored");
    EXPECT_EQ(back.repeat_count, 4);
    EXPECT_EQ(back.reserved[3], 77u);
    ASSERT_EQ(back.columns.count(), 2);   // the column neither shown nor a key is left out
    EXPECT_EQ(back.columns.get(0)->id, 1);
    EXPECT_EQ(back.columns.get(0)->display_position, 2);
    // Column 1 went in with flags 1, width 3, category 0 and a name, and comes back with defaults.
    // The short form keeps what the user chose; restore_columns takes the rest from a catalogue.
    EXPECT_EQ(back.columns.get(0)->flags, 0);
    EXPECT_EQ(back.columns.get(0)->width, 0);
    EXPECT_EQ(back.columns.get(0)->category, -1);
    EXPECT_STREQ(back.columns.get(0)->name, "");
    // Categories are stored as a count alone, so "General" with id 0 returns as a nameless entry
    // with id -1.
    ASSERT_EQ(back.categories.count(), 1);
    EXPECT_STREQ(back.categories.get(0)->name, "");
    EXPECT_EQ(back.categories.get(0)->id, -1);
    EXPECT_EQ(sort_keys_of(back), "2:0:0 ");

    std::vector<uint8_t> bytes = saved_bytes(view);
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        MEMORY_DEVICE device(bytes.data(), cut);
        TABLE_VIEW cut_view;
        EXPECT_FALSE(cut_view.get_from_data_device(&device)) << "cut at " << cut;
    }
    // Done after the cuts, because it alters the bytes they use. The first byte is the version,
    // and 2 must be refused.
    bytes[0] = 2;
    TABLE_VIEW wrong_version;
    EXPECT_FALSE(load_from_bytes(wrong_version, bytes));
}

TEST(TableViewIo, LongColumnFormTakesNamesUpTo255Characters)
{
    const std::string data = KVRN_TEST_DATA_DIR "/tables/data/";
    TABLE_VIEW_COLUMN column;
    ASSERT_TRUE(load_from_bytes(column, file_bytes(data + "long_column_255")));
    EXPECT_EQ(std::string(column.name), std::string(255, 'N'));
    EXPECT_STREQ(column.code, "CODE");
    EXPECT_STREQ(column.title, "Tip");
    EXPECT_EQ(column.id, 0x21);   // the low 16 bits of each 32-bit number
    EXPECT_EQ(column.category, 5);
    // A negative number must survive the narrowing: -40 is 0xFFFFFFD8 in 32 bits, and its low
    // half, 0xFFD8, is -40 again in 16.
    EXPECT_EQ(column.width, -40);
    EXPECT_EQ(column.flags, 1);
    EXPECT_EQ(column.shown, 1);
    EXPECT_EQ(column.display_position, 2);
    EXPECT_EQ(column.sort_priority, 0);
    EXPECT_EQ(column.sort_direction, 1);

    // One character more is refused outright instead of being cut to fit, and the id still has its
    // default of -1.
    TABLE_VIEW_COLUMN too_long;
    EXPECT_FALSE(load_from_bytes(too_long, file_bytes(data + "long_column_256")));
    EXPECT_EQ(too_long.id, -1);
}
