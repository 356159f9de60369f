// text_routines_test.cpp - delimited fields, splitting, number runs and path
// pieces, with empty fields and quotes.
#include "utilities/text_routines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/owned_ptr_array.h"
#include "platform/vond_string.h"

namespace {

// Copies the pieces out of the owned list into plain strings, so that a whole result can be
// compared in one go, empty pieces and their order included.
std::vector<std::string> split(const char *text, const char *delimiter)
{
    OWNED_PTRARRAY<VOND_STRING> list;
    split_text(text, delimiter, &list);
    std::vector<std::string> pieces;
    for (int32_t i = 0; i < list.count(); ++i)
        pieces.push_back(list.get(i)->c_str());
    return pieces;
}

}   // namespace

TEST(TextRoutines, FieldTextTable)
{
    struct CASE {
        const char *text;
        int index;
        bool found;
        const char *field;
    };
    // Indexes count from 0. The result is false for an empty field as well as for one past the
    // end, so a caller cannot tell the two apart by it.
    const CASE cases[] = {
        {"a,b,c,", 1, true, "b"},
        {"a,b,c", 2, false, ""},       // the last field needs a delimiter after it
        {"\"x\",y,", 0, true, "x"},    // one quote off each end
        {"a,,b,", 1, false, ""},       // empty field
        {",a,", 0, false, ""},         // empty first field
        {"\"\",a,", 0, false, ""},     // two quotes are empty too
        {"a,\"b,c\",", 1, true, "b"},  // commas in quotes still separate
        {"a,b,", 7, false, ""},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " #" + std::to_string(c.index));
        // Starts with old text to show that a failed lookup empties the result instead of leaving
        // it as it was.
        VOND_STRING result("stale");
        EXPECT_EQ(get_field_text(",", c.index, VOND_STRING(c.text), &result), c.found);
        EXPECT_STREQ(result.c_str(), c.field);
    }
    // A null delimiter keeps the last one.
    VOND_STRING result;
    // This call must come first: the table above left a comma as the last delimiter, and the next
    // call passes null and relies on the semicolon set here.
    ASSERT_TRUE(get_field_text(";", 1, VOND_STRING("1;22;"), &result));
    EXPECT_TRUE(get_field_text(nullptr, 0, VOND_STRING("7;8;"), &result));
    EXPECT_STREQ(result.c_str(), "7");
}

TEST(TextRoutines, FieldNumbers)
{
    // A field past the end reads as 0, just like a field that holds 0.
    EXPECT_EQ(get_csv_field_as_long(5, VOND_STRING("1,2,")), 0);
    EXPECT_EQ(get_csv_field_as_long(1, VOND_STRING("1,-42,")), -42);
    // The quotes come off before the number is read.
    EXPECT_DOUBLE_EQ(get_csv_field_as_double(0, VOND_STRING("\"2.5\",")), 2.5);
    EXPECT_EQ(get_field_as_int(2, VOND_STRING("1|2|3|"), "|"), 3);
}

TEST(TextRoutines, NextCsvFieldWalksTheLine)
{
    const char *line = "a,\"b\",,c";
    VOND_STRING field;
    std::vector<std::string> fields;
    // True starts at the beginning of the line and false goes on from where the last call stopped.
    // Unlike get_field_text, an empty field counts as found here and the last field needs no
    // delimiter, so the loop passes the gap and still reaches "c".
    for (bool more = get_next_csv_field(line, &field, true); more;
         more = get_next_csv_field(line, &field, false))
        fields.push_back(field.c_str());
    EXPECT_EQ(fields, (std::vector<std::string>{"a", "b", "", "c"}));
    // A null field only moves on.
    ASSERT_TRUE(get_next_csv_field("x,y", nullptr, true));
    // The call before stored nothing but did pass "x", so this one yields "y".
    ASSERT_TRUE(get_next_csv_field("x,y", &field, false));
    EXPECT_STREQ(field.c_str(), "y");
}

TEST(TextRoutines, SplitTable)
{
    using PIECES = std::vector<std::string>;
    EXPECT_EQ(split("a,b", ","), (PIECES{"a", "b"}));
    EXPECT_EQ(split(",a", ","), (PIECES{"", "a"}));
    // An empty piece is kept at the start and in the middle, but a delimiter at the very end adds
    // none: three pieces here, not four.
    EXPECT_EQ(split("a,,b,", ","), (PIECES{"a", "", "b"}));
    EXPECT_EQ(split("", ","), PIECES{});
    EXPECT_EQ(split("a_b", "_x"), (PIECES{"a", "b"}));   // first character only
    EXPECT_EQ(split(nullptr, ","), PIECES{});

    OWNED_PTRARRAY<int32_t> numbers;
    // Blanks around a number are ignored, "x" counts as 0, and the blank piece after the last
    // comma adds nothing. Five pieces therefore give four numbers.
    split_comma_number_list(" 4, -2 ,x,7 , ", &numbers);
    std::vector<int32_t> values;
    for (int32_t i = 0; i < numbers.count(); ++i)
        values.push_back(*numbers.get(i));
    EXPECT_EQ(values, (std::vector<int32_t>{4, -2, 0, 7}));
}

TEST(TextRoutines, ParseFourNumbersTable)
{
    struct CASE {
        const char *text;
        int expected[4];
    };
    const CASE cases[] = {
        {"1.2.3.4", {1, 2, 3, -1}},
        {"12:34", {12, -1, -1, -1}},
        {"x1.2.3.", {1, 2, 3, -1}},
        {"10 20 30 40 50 ", {10, 20, 30, 40}},
        {"99999999999999999999,", {2147483647, -1, -1, -1}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.text);
        // Filled with 7, a value no case expects, so an output that was not written shows up.
        int n[4] = {7, 7, 7, 7};
        parse_four_numbers(c.text, &n[0], &n[1], &n[2], &n[3]);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(n[i], c.expected[i]) << i;
    }
    // Empty text writes nothing, not even -1, so the caller's own value stays.
    int a = 5;
    parse_four_numbers("", &a, nullptr, nullptr, nullptr);
    EXPECT_EQ(a, 5);
}

TEST(TextRoutines, DigitTestsAndSearch)
{
    EXPECT_FALSE(is_digit_string(""));
    EXPECT_FALSE(is_digit_string(nullptr));
    EXPECT_TRUE(is_digit_string("0123"));
    EXPECT_FALSE(is_digit_string("12a"));
    EXPECT_TRUE(is_hex_string("00ff7F"));
    EXPECT_FALSE(is_hex_string("0x1f"));
    // The search ignores accents as well as case: \xfc matches U here, and \xed matches i in the
    // next line, where "Ram" starts after the five characters of "Jos\xe9 ".
    EXPECT_EQ(find_text_position_ignore_case("M\xfcller", "MUL"), 0);
    EXPECT_EQ(find_text_position_ignore_case("Jos\xe9 Ram\xedrez", "ramir"), 5);
    EXPECT_EQ(find_text_position_ignore_case("abc", "d"), -1);
    EXPECT_EQ(find_text_position_ignore_case(nullptr, "d"), -1);
    EXPECT_EQ(to_upper_latin1('\xe9'), '\xc9');
    EXPECT_EQ(to_upper_latin1('q'), 'Q');
    // Latin-1 has no capital for the micro sign, so it comes back unchanged, while \xe9 above
    // keeps its accent as \xc9.
    EXPECT_EQ(to_upper_latin1('\xb5'), '\xb5');
}

TEST(TextRoutines, PathPiecesTable)
{
    struct CASE {
        const char *path;
        const char *folder;
        const char *file;
        const char *base;
        const char *extension;
    };
    // Both kinds of slash end a folder, and the separator stays with the folder part. With several
    // dots in a name the last one counts: "a.b.c" gives base "a.b" and extension "c".
    const CASE cases[] = {
        {"data\\players.csv", "data\\", "players.csv", "players", "csv"},
        {"logo.png", "", "logo.png", "logo", "png"},
        {"archive", "", "archive", "archive", ""},
        {"a/b.c/d", "a/b.c/", "d", "d", "c/d"},
        {"x/a.b.c", "x/", "a.b.c", "a.b", "c"},
        {"dir/", "dir/", "", "", ""},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_STREQ(get_path_folder_with_separator(c.path), c.folder);
        EXPECT_STREQ(get_path_file_name(c.path), c.file);
        VOND_STRING base;
        get_file_base_name(c.path, &base);
        EXPECT_STREQ(base.c_str(), c.base);
        EXPECT_STREQ(get_file_extension(c.path), c.extension);
    }
    // The old "x" must be replaced, not added to. The flag decides whether the dot is kept; a name
    // without a dot gives an empty string even when it is asked for.
    VOND_STRING extension("x");
    get_file_extension_string(&extension, "a.tar.gz", true);
    EXPECT_STREQ(extension.c_str(), ".gz");
    get_file_extension_string(&extension, "a.tar.gz", false);
    EXPECT_STREQ(extension.c_str(), "gz");
    get_file_extension_string(&extension, "abc", true);
    EXPECT_STREQ(extension.c_str(), "");
}

TEST(TextRoutines, AppendUrlPath)
{
    struct CASE {
        const char *address;
        const char *component;
        bool slash;
        const char *expected;
    };
    // Blanks around the address go, backslashes become slashes, and slashes at the joint shrink to
    // one: "/site/" with "/x//" gives "/site/x/". The flag decides whether the result ends in a
    // slash, and an empty address still gets a leading one.
    const CASE cases[] = {
        {"/site/league", "reports", true, "/site/league/reports/"},
        {"  /site/ ", "a\\b", false, "/site/a/b"},
        {"/site/", "/x//", true, "/site/x/"},
        {"", "x", false, "/x"},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.address);
        VOND_STRING address(c.address);
        append_url_path(&address, c.component, c.slash);
        EXPECT_STREQ(address.c_str(), c.expected);
    }
    // With a null component the address is not even trimmed.
    VOND_STRING address(" kept ");
    append_url_path(&address, nullptr, true);
    EXPECT_STREQ(address.c_str(), " kept ");
}

TEST(TextRoutines, CsvFieldListTable)
{
    struct CASE {
        const char *line;
        std::vector<std::string> fields;
        const char *line_after;
    };
    // A line holds one field more than it has separating commas, so an empty line gives one empty
    // field and "a," gives two, where split_text would give one. A comma inside quotes becomes a
    // slash in both field and line. Quotes leave the field but stay in the line, and a doubled
    // quote leaves nothing behind: "xy".
    const CASE cases[] = {
        {"a,b,c", {"a", "b", "c"}, "a,b,c"},
        {"", {""}, ""},
        {"a,", {"a", ""}, "a,"},
        {",,", {"", "", ""}, ",,"},
        {"\"Park, The\",2", {"Park/ The", "2"}, "\"Park/ The\",2"},   // the line itself changes
        {"\"x\"\"y\",z", {"xy", "z"}, "\"x\"\"y\",z"},
        {"\"open, to the end", {"open/ to the end"}, "\"open/ to the end"},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.line);
        VOND_STRING line(c.line);
        const std::unique_ptr<CSV_FIELD_LIST> list = make_csv_field_list(&line);
        std::vector<std::string> fields;
        for (int i = 0; i < list->count(); ++i)
            fields.push_back(get_csv_field(list.get(), i).c_str());
        EXPECT_EQ(fields, c.fields);
        EXPECT_STREQ(line.c_str(), c.line_after);
        // An index just past either end gives an empty string, so a caller may ask for a column
        // that a short line lacks.
        EXPECT_STREQ(get_csv_field(list.get(), list->count()).c_str(), "");
        EXPECT_STREQ(get_csv_field(list.get(), -1).c_str(), "");
    }
}

TEST(TextRoutines, CsvFieldListsAreIndependentAndReusable)
{
    VOND_STRING first("1,2,3");
    VOND_STRING second("x,y");
    // Both lists are made before either is read, so storage shared between them would show as
    // wrong fields.
    const std::unique_ptr<CSV_FIELD_LIST> a = make_csv_field_list(&first);
    const std::unique_ptr<CSV_FIELD_LIST> b = make_csv_field_list(&second);
    EXPECT_STREQ(get_csv_field(a.get(), 2).c_str(), "3");
    EXPECT_STREQ(get_csv_field(b.get(), 1).c_str(), "y");

    // List a held three fields; appending would make five.
    split_csv_line(a.get(), &second);   // refilled, not appended to
    EXPECT_EQ(a->count(), 2);
    split_csv_line(a.get(), nullptr);
    EXPECT_EQ(a->count(), 0);
    // This empties the list but does not destroy it: the unique_ptr still owns it, and asking for
    // its count stays valid.
    free_csv_field_list(b.get());
    EXPECT_EQ(b->count(), 0);
    EXPECT_STREQ(get_csv_field(nullptr, 0).c_str(), "");

    // A field keeps at most 2047 characters; the rest of the 3000 is dropped.
    VOND_STRING long_field(std::string(3000, 'x').c_str());
    const std::unique_ptr<CSV_FIELD_LIST> cut = make_csv_field_list(&long_field);
    EXPECT_EQ(get_csv_field(cut.get(), 0).length(), 2047);
}
