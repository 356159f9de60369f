// db_dump_statements_test.cpp - the dump's statement texts in each format
// (the CREATE, INSERT and DROP examples, the options that shape them, the
// extended INSERT's length, the comment lines), the profile's options and
// defaults, and the safe quoting of a table prefix.
#include <gtest/gtest.h>

#include <string>

#include "dump_fixture.h"

namespace {

// Runs single engine calls and compares the exact text of the file they write. The engines are
// made without the direct load, so no database server is needed.
class DumpStatementsTest : public DumpFixture {
protected:
    // The two examples' table: a (long, key) and b (text of 50), or c
    // (long) instead of b.
    static void declare(SQLDB_TABLE_OBJECT *table, bool with_text)
    {
        // The last two arguments are the length and the key flag: a has no length and belongs to
        // the primary key, while b below has a length of 50 and leaves the flag out.
        table->add_field("a", SQLDB_FIELD_TYPE::LONG, 0, 1);
        if (with_text)
            table->add_field("b", SQLDB_FIELD_TYPE::TEXT, 50);
        else
            table->add_field("c", SQLDB_FIELD_TYPE::LONG);
    }

    // The file an engine of the profile writes for statements.
    template <class WRITE>
    std::string statements(DB_DUMP_FORMAT format, std::initializer_list<std::pair<int32_t, int16_t>> options,
                           WRITE write)
    {
        // The table list is empty because the callback writes all the statements itself; the
        // profile serves only to carry the options under test.
        profile_with_tables(format, "statements", {}, options);
        DB_DUMP_ENGINE engine(format, &output, false, VOND_STRING("statements"));
        // These four switches are copied by hand because the callback calls the write functions
        // directly and dump() is never run here. Without the copies, the options given by a case
        // would not reach the engine's fields.
        engine.include_field_names = engine.profile->get_value(DUMP_OPTION_FIELD_NAMES) == 1;
        engine.quotes_if_empty = engine.profile->get_value(DUMP_OPTION_QUOTES_IF_EMPTY) == 1;
        engine.null_if_empty = engine.profile->get_value(DUMP_OPTION_NULL_IF_EMPTY) == 1;
        engine.extended_inserts = engine.profile->get_value(DUMP_OPTION_EXTENDED_INSERTS) == 1;
        EXPECT_TRUE(engine.open_output_file("t"));
        write(engine);
        // The file has to be closed before it is read: closing also writes the final comment lines
        // when comments are on.
        engine.close_output_file();
        // Indexed by the format's numeric value, so the order must stay that of DB_DUMP_FORMAT:
        // Access, MySQL, CSV.
        static const char *const EXTENSIONS[] = {".access.sql", ".mysql.sql", ".csv"};
        const std::string text = written(std::string("t") + EXTENSIONS[static_cast<int>(format)]);
        // Every MySQL file opens with its session statements
        // (MysqlFilesOpenWithTheirCharacterSetAndMode); the cases see the rest.
        const std::string preamble = mysql_file_preamble();
        // The opening is cut only when it is really there. If it changed, the whole text would
        // come back and the exact comparisons would fail instead of hiding it.
        if (format == DB_DUMP_FORMAT::MYSQL && text.starts_with(preamble))
            return text.substr(preamble.size());
        return text;
    }
};

constexpr std::pair<int32_t, int16_t> NO_COMMENTS{DUMP_OPTION_COMMENTS, 0};

}   // namespace

// Before its comments and statements, in any client and under any server
// mode: Latin-1 texts, double-quoted and backslash-escaped.
TEST_F(DumpStatementsTest, MysqlFilesOpenWithTheirCharacterSetAndMode)
{
    profile_with_tables(DB_DUMP_FORMAT::MYSQL, "opening", {});
    DB_DUMP_ENGINE engine(DB_DUMP_FORMAT::MYSQL, &output, false, VOND_STRING("opening"));
    ASSERT_TRUE(engine.open_output_file("t"));
    engine.close_output_file();
    const std::string text = written("t.mysql.sql");
    // The cut is at the line break before the first "#", so that break is not part of the compared
    // text and the wanted second statement ends at its semicolon.
    EXPECT_EQ(text.substr(0, text.find("\n#")),
              "SET NAMES latin1;\n"
              "SET SESSION sql_mode = 'STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION';")
        << text;
    EXPECT_NE(text.find("# Dumping data for t.mysql.sql"), std::string::npos) << "the comments follow";
}

TEST_F(DumpStatementsTest, CreateStatementsOfEachFormat)
{
    struct CASE {
        DB_DUMP_FORMAT format;
        bool keys;
        std::string wanted;
    };
    // The two MySQL cases differ only in the key flag, which shows that the PRIMARY KEY clause
    // disappears altogether when no column is a key. For CSV the structure is just the heading
    // line, and the key flag leaves no trace in it.
    const CASE cases[] = {
        {DB_DUMP_FORMAT::ACCESS, true, "CREATE TABLE [t] ([a] LONG, [b] TEXT(50), CONSTRAINT [a] PRIMARY KEY ([a]));\n"},
        {DB_DUMP_FORMAT::MYSQL, true,
         "CREATE TABLE IF NOT EXISTS `t` (`a` INT, `b` VARCHAR(50), PRIMARY KEY (`a`));\n"},
        {DB_DUMP_FORMAT::MYSQL, false, "CREATE TABLE IF NOT EXISTS `t` (`a` INT, `b` VARCHAR(50));\n"},
        {DB_DUMP_FORMAT::CSV, true, "a,b\n"},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.format));
        // Made anew in each round and gone at its end, so the settings of one format do not last
        // into the next case.
        DUMP_SETTINGS format(c.format);
        const std::string text = statements(c.format, {NO_COMMENTS}, [&c](DB_DUMP_ENGINE &engine) {
            SQLDB_TABLE_OBJECT table("t");
            table.add_field("a", SQLDB_FIELD_TYPE::LONG, 0, c.keys ? 1 : 0);
            table.add_field("b", SQLDB_FIELD_TYPE::TEXT, 50);
            engine.write_create_structure(&table);
        });
        EXPECT_EQ(text, c.wanted);
    }
    // Two key columns: their names joined for the constraint.
    DUMP_SETTINGS access(DB_DUMP_FORMAT::ACCESS);
    const std::string two = statements(DB_DUMP_FORMAT::ACCESS, {NO_COMMENTS}, [](DB_DUMP_ENGINE &engine) {
        SQLDB_TABLE_OBJECT table("t");
        table.add_field("a", SQLDB_FIELD_TYPE::LONG, 0, 1);
        table.add_field("b", SQLDB_FIELD_TYPE::SHORT, 0, 1);
        engine.write_create_structure(&table);
    });
    // With one key the constraint has the column's own name, [a]; with two the names are joined by
    // an underscore to [a_b], while the key list still names each column separately.
    EXPECT_EQ(two, "CREATE TABLE [t] ([a] LONG, [b] SHORT, CONSTRAINT [a_b] PRIMARY KEY ([a], [b]));\n");
}

TEST_F(DumpStatementsTest, InsertsWithAndWithoutNamesExtendedAndEmptyValues)
{
    // Returns a callback that writes one row for each pair and then ends the statement. The
    // captured initializer_list does not own its pairs: they live until the end of the full
    // expression, so the result must be passed straight to statements and not kept in a variable.
    const auto rows = [](std::initializer_list<std::pair<int, int>> values) {
        return [values](DB_DUMP_ENGINE &engine) {
            SQLDB_TABLE_OBJECT table("t");
            declare(&table, false);
            for (const auto &[a, c] : values) {
                // The same table object serves for each row, so the old values are cleared before
                // the next ones are set.
                table.clear_values();
                table.set_long("a", a);
                table.set_long("c", c);
                engine.write_insert(&table);
            }
            // A null table adds no row but closes an extended INSERT that is still open. After {1,
            // 2} and {3, 4} it supplies the final ";", and with no rows before it nothing is
            // written.
            engine.write_insert(nullptr);
        };
    };
    {
        DUMP_SETTINGS access(DB_DUMP_FORMAT::ACCESS);
        EXPECT_EQ(statements(DB_DUMP_FORMAT::ACCESS, {}, rows({{1, 2}})), "insert into [t] ([a], [c]) VALUES (1, 2);\n");
        EXPECT_EQ(statements(DB_DUMP_FORMAT::ACCESS, {{DUMP_OPTION_FIELD_NAMES, 0}}, rows({{1, 2}})),
                  "insert into [t] VALUES (1, 2);\n");
    }
    DUMP_SETTINGS mysql(DB_DUMP_FORMAT::MYSQL);
    EXPECT_EQ(statements(DB_DUMP_FORMAT::MYSQL, {NO_COMMENTS}, rows({{1, 2}, {3, 4}})),
              "insert into `t` (`a`, `c`) VALUES (1, 2), (3, 4);\n");
    EXPECT_EQ(statements(DB_DUMP_FORMAT::MYSQL, {NO_COMMENTS}, rows({})), "") << "no rows, no statement";

    // "#" and empty values by options 67 and 68, in a long and a text column.
    struct CASE {
        int16_t quotes, nulls;
        const char *wanted;
    };
    // NULL wins over the quotes when both options are on. With both off the long column becomes 0
    // and the texts stay empty, giving "0,,"; with quotes alone the texts become '' but the number
    // is still 0. The column that was never set comes out like the one holding "#".
    for (const CASE &c : {CASE{0, 1, "NULL,NULL,NULL\n"}, CASE{0, 0, "0,,\n"}, CASE{1, 0, "0,'',''\n"},
                          CASE{1, 1, "NULL,NULL,NULL\n"}}) {
        SCOPED_TRACE(std::to_string(c.quotes) + std::to_string(c.nulls));
        DUMP_SETTINGS csv(DB_DUMP_FORMAT::CSV);
        const std::string text =
            statements(DB_DUMP_FORMAT::CSV,
                       {NO_COMMENTS, {DUMP_OPTION_QUOTES_IF_EMPTY, c.quotes}, {DUMP_OPTION_NULL_IF_EMPTY, c.nulls}},
                       [](DB_DUMP_ENGINE &engine) {
                           SQLDB_TABLE_OBJECT table("t");
                           table.add_field("n", SQLDB_FIELD_TYPE::LONG);
                           table.add_field("hash_text", SQLDB_FIELD_TYPE::TEXT, 10);
                           table.add_field("empty_text", SQLDB_FIELD_TYPE::TEXT, 10);
                           table.set_value("n", "#");
                           table.set_value("hash_text", "#");
                           engine.write_insert(&table);
                       });
        EXPECT_EQ(text, c.wanted);
    }
}

TEST_F(DumpStatementsTest, AnExtendedInsertClosesAfterTheRowThatPassed8192Characters)
{
    // The length is checked after a row has been added, so a statement may run past the limit by
    // part of a row but no row is split. The opening takes 34 characters and a row 997, plus 2 for
    // each separator: eight rows make 8,024, still under 8,192, and the ninth brings it to 9,023.
    const std::string text = statements(DB_DUMP_FORMAT::MYSQL, {NO_COMMENTS}, [](DB_DUMP_ENGINE &engine) {
        SQLDB_TABLE_OBJECT table("t");
        table.add_field("a", SQLDB_FIELD_TYPE::LONG);
        table.add_field("b", SQLDB_FIELD_TYPE::TEXT, 1000);
        for (int row = 0; row < 12; ++row) {
            table.clear_values();
            table.set_long("a", row);
            table.set_string("b", std::string(990, 'x').c_str());
            engine.write_insert(&table);
        }
        engine.write_insert(nullptr);
        // Checked inside the callback, while the engine still exists; the 12 rows fill only two
        // statements, so the counter goes by rows.
        EXPECT_EQ(engine.lines_written, 12) << "every row counts, also those that joined a statement";
    });
    // Each row adds about 1,002 characters: the ninth passes 8,192.
    const size_t first_end = text.find(";\n");
    ASSERT_NE(first_end, std::string::npos);
    EXPECT_GT(first_end, 8192u);
    EXPECT_LT(first_end, 8192u + 1100u);
    EXPECT_EQ(text.substr(first_end + 2, 12), "insert into ");
    // Adds up the last row of the first statement: 5 characters for the opening with its quote,
    // 990 for the text and 2 for the closing quote and bracket, which must lead exactly to the
    // semicolon.
    EXPECT_EQ(text.find("(8, \"") + 5 + 990 + 2, first_end) << "row 8 closes the first statement";
    // Rows 9 to 11 share the second statement, which only the final null call closes.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}

TEST_F(DumpStatementsTest, CommentLinesHeadMysqlAndCsvFilesAndCloseEveryFormat)
{
    const auto nothing = [](DB_DUMP_ENGINE &) {};
    DUMP_SETTINGS access(DB_DUMP_FORMAT::ACCESS);
    // An Access file gets no heading, so with nothing written in between its whole text is the
    // closing comment.
    EXPECT_EQ(statements(DB_DUMP_FORMAT::ACCESS, {{DUMP_OPTION_COMMENTS, 1}}, nothing), "\n# \n# Dump completed\n");
    const std::string mysql = statements(DB_DUMP_FORMAT::MYSQL, {{DUMP_OPTION_COMMENTS, 1}}, nothing);
    EXPECT_NE(mysql.find("# \n# Dumping data for t.mysql.sql\n# Game name: "), std::string::npos) << mysql;
    EXPECT_NE(mysql.find("\n# Game date: 2031-07-01\n# \n"), std::string::npos) << mysql;
    const std::string csv = statements(DB_DUMP_FORMAT::CSV, {{DUMP_OPTION_COMMENTS, 1}}, nothing);
    EXPECT_EQ(csv.substr(0, 3), "// ");
    // The closing line is 18 characters long with its line break: 3 for the comment mark, 14 for
    // the words and 1 for the break.
    EXPECT_EQ(csv.substr(csv.size() - 18), "// Dump completed\n");
}

TEST_F(DumpStatementsTest, APrefixNeverEndsItsQuotesNorReachesAFileName)
{
    // The prefix is given with blanks on both sides to show that they are trimmed: the table is
    // called [lg_coaches] while its file stays coaches.access.sql.
    profile_with_tables(DB_DUMP_FORMAT::ACCESS, "prefixed", {24}, {NO_COMMENTS}, "  lg_  ");
    ASSERT_TRUE(run_dump(DB_DUMP_FORMAT::ACCESS, "prefixed"));
    // The first 25 characters are the DROP line with its break; the 26th, "C", shows that the next
    // statement follows at once.
    EXPECT_EQ(written("coaches.access.sql").substr(0, 26), "DROP TABLE [lg_coaches];\nC");
    // A closing quote character inside a name is doubled, so the name cannot end early; an Access
    // name needs this for "]" alone. CSV headings have no quotes around them, and the name passes
    // unchanged.
    EXPECT_EQ(dump_quoted_identifier(DB_DUMP_FORMAT::ACCESS, "a]b"), "[a]]b]");
    EXPECT_EQ(dump_quoted_identifier(DB_DUMP_FORMAT::MYSQL, "a`b"), "`a``b`");
    EXPECT_EQ(dump_quoted_identifier(DB_DUMP_FORMAT::CSV, "a`b"), "a`b");
}

TEST_F(DumpStatementsTest, ProfilesGainMissingOptionsWithTheFormatsDefaultsAndKeepTheirValues)
{
    // A file holding only option 3, off, and option 64 twice.
    write_file_text(league.settings_folder->native_path("sparse.cfg"),
                    "-\n-\n-\n3\t0\tleagues_basic\n64\t0\tdrop\n64\t1\tdrop again\n");
    {
        DB_DUMP_ENGINE engine(DB_DUMP_FORMAT::MYSQL, &output, false, VOND_STRING("sparse"));
        ASSERT_TRUE(engine.profile);
        EXPECT_EQ(engine.profile->options.count(), 72) << "70 appended to the file's two";
        EXPECT_EQ(engine.profile->get_value(3), 0);
        EXPECT_EQ(engine.profile->get_value(DUMP_OPTION_DROP_TABLE), 0) << "the first of an id counts";
        // Index 2 is the file's third option line, the second one with id 64. It stays in the list
        // but is marked as unused, so get_value finds the first.
        EXPECT_FALSE(engine.profile->options.get(2)->used);
        EXPECT_EQ(engine.profile->get_value(DUMP_OPTION_EXTENDED_INSERTS), 1) << "MySQL's default";
    }
    // Read after the block has destroyed the engine, so a save made on destruction would be
    // noticed as well. Options added in memory must not be written into an existing file.
    EXPECT_EQ(file_text(league.settings_folder->native_path("sparse.cfg")),
              "-\n-\n-\n3\t0\tleagues_basic\n64\t0\tdrop\n64\t1\tdrop again\n")
        << "the file keeps its content";
    // A missing profile is made with the format's defaults; one made for
    // CSV keeps its values and names when a MySQL dump uses it.
    { DB_DUMP_ENGINE made(DB_DUMP_FORMAT::CSV, &output, false, VOND_STRING("for_csv")); }
    ASSERT_TRUE(league.settings_folder->file_exists("for_csv.cfg"));
    // The profile now exists, so its stored CSV values win over the new format's defaults:
    // extended inserts stay 0 here, although the sparse profile above got 1 for MySQL.
    DB_DUMP_ENGINE reused(DB_DUMP_FORMAT::MYSQL, &output, false, VOND_STRING("for_csv"));
    EXPECT_EQ(reused.profile->get_value(DUMP_OPTION_DROP_TABLE), 0);
    EXPECT_EQ(reused.profile->get_value(DUMP_OPTION_EXTENDED_INSERTS), 0);
    EXPECT_STREQ(reused.profile->find_option(DUMP_OPTION_CREATE_TABLE)->name.c_str(),
                 "Insert column names/CSV headings");
    EXPECT_EQ(reused.profile->get_value(DUMP_OPTION_QUOTES_IF_EMPTY), 1);
}
