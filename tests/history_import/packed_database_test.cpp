// packed_database_test.cpp - the packed database written from the CSV files
// reads back as its layout says, selects what the CSV files select, and a
// damaged or unfinished file never passes for a good one.
#include "history_import/db_historical_importer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "history_fixture.h"
#include "history_import/historical_importer.h"
#include "history_import/packed_conversion.h"
#include "platform/data_file.h"
#include "support/run_program.h"
#include "utilities/program_log.h"

namespace {

// Holds each box shown, in order, as its title, a line break and its text. It stands outside the
// fixture because the presenters are plain functions with no object to write to.
std::vector<std::string> shown_boxes;

// Records the box and answers OK, so a conversion that asks or reports goes on without a user.
int record_box(const MSGBOX_REQUEST &request)
{
    shown_boxes.push_back(std::string(request.title) + "\n" + request.text);
    return MSGBOX_ANSWER_OK;
}

// Takes the boxes of the second presenter, which expects no answer, into the same list. A test can
// then count boxes without knowing which way they came.
void record_error_box(MESSAGE_BOX_KIND, const char *title, const char *text, const char *)
{
    shown_boxes.push_back(std::string(title) + "\n" + text);
}

// Routes both kinds of message box into shown_boxes for the length of a test, and can build a
// packed importer from a Master.csv given as text.
class HistoricalPackedDatabase : public HistoricalDatabaseFixture {
protected:
    HistoricalPackedDatabase()
    {
        // The list outlives a single test, so boxes left by the previous one have to go before
        // anything is counted.
        shown_boxes.clear();
        set_msgbox_presenter(record_box);
        set_message_box_presenter(record_error_box);
    }
    ~HistoricalPackedDatabase() override
    {
        // Both presenters are taken out again, so that later tests in the same program do not
        // write into this list.
        set_msgbox_presenter(nullptr);
        set_message_box_presenter(nullptr);
    }

    std::string file_bytes(const std::string &name) const
    {
        // Binary mode keeps line ends and zero bytes as they are on disk. A file that cannot be
        // opened gives an empty string, not a failure.
        std::ifstream in(file_path(name), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // The packed file of one Master.csv made of the lines given.
    DB_HISTORICAL_IMPORTER *packed_from_master(const std::string &master_lines)
    {
        // Replaces this one table; the conversion takes the others from the fixture's folder.
        write_file("Master.csv", master_lines);
        // EXPECT and not ASSERT, because an ASSERT returns without a value and so cannot stand in
        // a function that returns one.
        EXPECT_TRUE(convert_db(loaded));
        packed = std::make_unique<DB_HISTORICAL_IMPORTER>(&loaded);
        EXPECT_TRUE(packed->read_odb_file());
        return packed.get();
    }

    // Owns the importer that packed_from_master returns as a bare pointer. That pointer, and the
    // entries reached through it, last until the next call or the end of the test.
    std::unique_ptr<DB_HISTORICAL_IMPORTER> packed;
};

TEST_F(HistoricalPackedDatabase, SelectionsOfTheConvertedFileMatchTheCsvFiles)
{
    ASSERT_TRUE(convert_db(loaded));
    struct CASE {
        const char *name;
        // Takes the common base class, so one and the same selection runs on the CSV importer and
        // on the packed one.
        std::function<bool(HISTORICAL_IMPORTER_BASE &)> select;
    };
    const CASE cases[] = {
        {"league of 1927", [](HISTORICAL_IMPORTER_BASE &i) { return i.load_league_rows(false); }},
        {"league with complete history",
         [this](HISTORICAL_IMPORTER_BASE &i) {
             loaded.historical_complete_history = 1;
             return i.load_league_rows(false);
         }},
        {"debuts of 1926",
         [this](HISTORICAL_IMPORTER_BASE &i) {
             loaded.historical_season = 1926;
             return i.load_database();
         }},
        {"one player",
         [this](HISTORICAL_IMPORTER_BASE &i) {
             loaded.historical_player_id.set("FenwiBr01");
             return i.load_player_rows();
         }},
        {"every row", [](HISTORICAL_IMPORTER_BASE &i) { return i.load_all_rows(); }},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        // Some selections change these two settings while they run, so each case starts again from
        // the 1927 season without complete history.
        loaded.historical_season = 1927;
        loaded.historical_complete_history = 0;
        HISTORICAL_IMPORTER csv(&loaded);
        DB_HISTORICAL_IMPORTER db(&loaded);
        ASSERT_TRUE(c.select(csv));
        // The league selection sorts the lines its run has read.
        if (std::strstr(c.name, "league")) {
            // Reached by the two cases with "league" in their name, so renaming a case can change
            // what it runs. The other selections are called without a read beforehand.
            ASSERT_TRUE(db.read_odb_file());
        }
        ASSERT_TRUE(c.select(db));
        EXPECT_EQ(csv.player_ids, db.player_ids);
        // Pointers to members let one loop pick the same list from both importers. The rows are
        // compared as text, since each importer holds them in its own way. The fielding2 and
        // hall-of-fame lists are left out because they are compared by size below.
        for (auto list : {&HISTORICAL_IMPORTER_BASE::batting_rows, &HISTORICAL_IMPORTER_BASE::pitching_rows,
                          &HISTORICAL_IMPORTER_BASE::fielding_rows, &HISTORICAL_IMPORTER_BASE::fielding_of_rows,
                          &HISTORICAL_IMPORTER_BASE::allstar_rows, &HISTORICAL_IMPORTER_BASE::uniform_number_rows,
                          &HISTORICAL_IMPORTER_BASE::award_rows, &HISTORICAL_IMPORTER_BASE::master_rows}) {
            EXPECT_EQ(row_texts(csv.*list), row_texts(db.*list));
        }
        // The packed importer fills no manager rows in any of these selections, so that list
        // cannot be part of the comparison above.
        EXPECT_TRUE(db.manager_rows.empty());
    }
    // Where the packed league selection differs by design: its own fielding
    // lines without the player test, and hall-of-fame lines as all-star
    // lines, without the inducted and category tests.
    HISTORICAL_IMPORTER csv(&loaded);
    // These counts are taken with season 1927 and no complete history, which the last case of the
    // loop left in place.
    DB_HISTORICAL_IMPORTER db(&loaded);
    ASSERT_TRUE(csv.load_league_rows(false));
    ASSERT_TRUE(db.read_odb_file() && db.sort_database(false));
    // The player test accounts for 64 lines: 960 without it, 896 with it.
    EXPECT_EQ(csv.fielding2_rows.size(), 896u);
    EXPECT_EQ(db.fielding2_rows.size(), 960u);
    EXPECT_EQ(csv.hall_of_fame_rows.size(), 2u);
    EXPECT_EQ(db.hall_of_fame_rows.size(), 4u);
}

TEST_F(HistoricalPackedDatabase, LayoutReadsBackInAnIndependentReader)
{
    if (!program_exists("python3"))
        GTEST_SKIP() << "python3 is not installed";
    ASSERT_TRUE(convert_db(loaded));
    // The script reads the packed file with code of its own and writes to read.txt the entry
    // count, then a kind number and line count for each kind, then the first Master row. An error
    // made alike in our writer and our reader would show up here.
    ASSERT_EQ(run_program({"python3", KVRN_TEST_DATA_DIR "/history_import/data/read_odb.py",
                           file_path("historical_database.odb"), file_path("read.txt")}),
              0);
    std::ifstream read(file_path("read.txt"));
    int32_t count = 0;
    read >> count;
    DB_HISTORICAL_IMPORTER db(&loaded);
    ASSERT_TRUE(db.read_odb_file());
    EXPECT_EQ(count, static_cast<int32_t>(db.db_entries.size()));
    EXPECT_EQ(count, 5712);   // every line of the 17 files, headers included
    for (int kind = 0; kind < HISTORICAL_KIND_COUNT; ++kind) {
        // No kind is -1, so a read.txt that ends too early cannot pass for kind 0.
        int listed_kind = -1, lines = 0;
        read >> listed_kind >> lines;
        EXPECT_EQ(listed_kind, kind);
        // The reader leaves each kind's header line out.
        EXPECT_EQ(static_cast<size_t>(lines), db.entries_of_kind(kind).size() + 1) << kind;
    }
    std::string first_master;
    // Reading with >> stops at white space, so this works only while the first Master row has no
    // space in its fields.
    read >> first_master;
    std::string ours;
    const HISTORICAL_ROW row(db.entries_of_kind(KIND_MASTER)[0]);
    // Puts a bar between fields but none after the last, as the script does: a, b, c becomes
    // a|b|c.
    for (int n = 0; n < row.field_count(); ++n)
        ours += std::string(row.field(n)) + (n + 1 < row.field_count() ? "|" : "");
    EXPECT_EQ(first_master, ours);
}

TEST_F(HistoricalPackedDatabase, LinesAreSplitQuotedCutAndLeftOutAsConverted)
{
    std::string seventy_plus = "1,many01";
    // From field 2 on, each field holds its own index as text, so a field that has moved is seen
    // at once. The row has 80 fields.
    for (int n = 2; n < 80; ++n)
        seventy_plus += "," + std::to_string(n);
    // Of the six lines, the header, the one beginning with a comma and the blank one are left out.
    // The quoted comma in "b,c" comes back as a slash, and the comma that ends "3,ends," still
    // opens an empty third field.
    DB_HISTORICAL_IMPORTER *db = packed_from_master(
        "lahmanID,playerID\r\n2,a,\"b,c\",d\r\n,begins,with,comma\r\n\r\n3,ends,\r\n" + seventy_plus + "\r\n");
    const std::vector<const DB_ENTRY *> &lines = db->entries_of_kind(KIND_MASTER);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->field_count, 4);
    EXPECT_STREQ(lines[0]->get_field(2), "b/c");
    EXPECT_EQ(lines[1]->field_count, 3);
    EXPECT_STREQ(lines[1]->get_field(2), "");
    EXPECT_EQ(lines[2]->field_count, PACKED_FIELD_LIMIT);
    EXPECT_STREQ(lines[2]->get_field(69), "69");
    // A field beyond the cut is null, unlike an empty field inside the row, which is an empty
    // string.
    EXPECT_EQ(lines[2]->get_field(70), nullptr);
}

TEST(HistoricalPackedFields, YearsOfDateFields)
{
    DB_ENTRY entry;
    // Each tab closes a field, so this text has four, 0 to 3, and the last tab does not open a
    // fifth. An empty field gives year 0, while an index outside the row gives -1.
    entry.set_text("4/13/1954\t1954-04-13\t\tx\t");
    EXPECT_EQ(entry.get_field_year(0), 1954);
    EXPECT_EQ(entry.get_field_year(1), 1954);
    EXPECT_EQ(entry.get_field_year(2), 0);
    EXPECT_EQ(entry.get_field_year(4), -1);
    EXPECT_EQ(entry.get_field_year(-1), -1);
    // Asking for the year must leave the field's text whole.
    EXPECT_STREQ(entry.get_field(0), "4/13/1954");
}

TEST_F(HistoricalPackedDatabase, AByteOrderByteOfOneSwapsCountAndLengths)
{
    const std::string text = "1927\tnya\t";
    std::string bytes = "\x01";
    // The length is passed because the literal begins with zero bytes, which would otherwise end
    // the string at once. High byte first this is a count of 1; low byte first it would be
    // 16777216.
    bytes += std::string("\x00\x00\x00\x01", 4);
    bytes += '\x0c';   // Teams
    // The two length bytes are 0 and 9, as "1927", "nya" and their two tabs make nine characters.
    // Read in the wrong order they would give 2304.
    bytes += std::string("\x00", 1) + static_cast<char>(text.size());
    bytes += text;
    write_file("historical_database.odb", bytes);
    DB_HISTORICAL_IMPORTER db(&loaded);
    ASSERT_TRUE(db.read_odb_file());
    ASSERT_EQ(db.entries_of_kind(KIND_TEAMS).size(), 1u);
    EXPECT_STREQ(db.entries_of_kind(KIND_TEAMS)[0]->get_field(1), "nya");
}

TEST_F(HistoricalPackedDatabase, DamagedFilesFailTheRead)
{
    ASSERT_TRUE(convert_db(loaded));
    const std::string good = file_bytes("historical_database.odb");
    struct CASE {
        const char *name;
        std::string bytes;
    };
    std::string huge_count = good;
    // The count takes the four bytes after the byte-order byte. With the low byte first, these
    // make 2147483647, and the four 0xff bytes below make -1.
    huge_count.replace(1, 4, std::string("\xff\xff\xff\x7f", 4));
    std::string negative_count = good;
    negative_count.replace(1, 4, std::string("\xff\xff\xff\xff", 4));
    // Five bytes are the byte-order byte and a whole count with no entries after it; three bytes
    // break off inside the count itself.
    const CASE cases[] = {
        {"cut inside a line", good.substr(0, good.size() - 3)},
        {"cut after the count", good.substr(0, 5)},
        {"count larger than the file", huge_count},
        {"negative count", negative_count},
        {"cut inside the count", good.substr(0, 3)},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        write_file("historical_database.odb", c.bytes);
        DB_HISTORICAL_IMPORTER db(&loaded);
        EXPECT_FALSE(db.read_odb_file());
    }
    remove_file("historical_database.odb");
    DB_HISTORICAL_IMPORTER missing(&loaded);
    EXPECT_FALSE(missing.read_odb_file());
}

TEST_F(HistoricalPackedDatabase, SortingWithoutPlayersOrWithoutSeason)
{
    ASSERT_TRUE(convert_db(loaded));
    DB_HISTORICAL_IMPORTER db(&loaded);
    ASSERT_TRUE(db.read_odb_file());
    // With players switched off, an empty selection is a success and not an error.
    loaded.historical_import_players = 0;
    EXPECT_TRUE(db.sort_database(false));
    for (const auto &[list, size] : list_sizes(db))
        EXPECT_EQ(size, 0u) << list;
    loaded.historical_import_players = 1;
    // The fixture has no rows for 1850, so the sort fails. With the era option set it succeeds in
    // the same season, so the rows no longer depend on the year. The three sorts share one read,
    // and each has to replace the lists of the one before.
    loaded.historical_season = 1850;
    EXPECT_FALSE(db.sort_database(false));
    loaded.historical_era_option = 1;
    ASSERT_TRUE(db.sort_database(false));
    EXPECT_EQ(db.batting_rows.size(), 576u);
    EXPECT_EQ(db.fielding_rows.size(), 960u);
}

TEST_F(HistoricalPackedDatabase, AnInterruptedConversionLeavesTheLastGoodFile)
{
    remove_file("Teams.csv");
    EXPECT_FALSE(convert_db(loaded));
    // The folder had no packed file before this call, so neither a finished nor a partial one may
    // exist after it.
    EXPECT_FALSE(std::filesystem::exists(file_path("historical_database.odb")));
    EXPECT_FALSE(std::filesystem::exists(file_path("historical_database.odb.part")));
    EXPECT_TRUE(shown_boxes.empty());

    // Plain text is enough, since the test only compares the bytes and never reads the file as a
    // database.
    write_file("historical_database.odb", "an earlier good copy");
    EXPECT_FALSE(convert_db(loaded));
    EXPECT_EQ(file_bytes("historical_database.odb"), "an earlier good copy");
}

// A damaged table stops the conversion with the table, the line and what
// is wrong, as the import would refuse it; the last good file stays.
TEST_F(HistoricalPackedDatabase, ADamagedTableStopsTheConversionWithItsLine)
{
    // The sound tables are kept so that each case can put them back and damage just one.
    const std::string master = file_bytes("Master.csv");
    const std::string pitching = file_bytes("Pitching.csv");
    std::string pitching_wrong = pitching;
    // Swaps two column names within the same five characters, so the header keeps its length and
    // number of columns and only the order is wrong.
    pitching_wrong.replace(pitching_wrong.find(",W,L,"), 5, ",L,W,");
    const std::string teams = file_bytes("Teams.csv");
    const struct {
        const char *file;
        std::string text;
        std::string fault;
    } cases[] = {
        {"Master.csv", master.substr(master.find('\n') + 1),
         "Master.csv line 1: the file does not begin with its header line of column names"},
        {"Pitching.csv", pitching_wrong, "Pitching.csv line 1: column 6 is \"L\" where the import reads W"},
        {"Teams.csv", teams.substr(0, teams.find('\n') + 1) + std::string(2100, 'x') + "\n",
         "Teams.csv line 2: the line is longer than 2047 characters"},
        {"Master.csv", "", "Master.csv line 1: the file is empty"},
        {"Teams.csv", teams.substr(0, teams.find('\n') + 1) + "1927,AL,NYA\n",
         "Teams.csv line 2: 3 fields where the header names 48: the file ends inside the row"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fault);
        write_file("historical_database.odb", "an earlier good copy");
        write_file(c.file, c.text);
        // Emptied for each case, so that exactly one box can be asked for below.
        shown_boxes.clear();
        EXPECT_FALSE(convert_db(loaded));
        ASSERT_EQ(shown_boxes.size(), 1u);
        EXPECT_EQ(shown_boxes[0], "Error\nThe historical database cannot be converted: " + c.fault);
        EXPECT_EQ(file_bytes("historical_database.odb"), "an earlier good copy");
        EXPECT_FALSE(std::filesystem::exists(file_path("historical_database.odb.part")));
        // Restores all three tables whichever one was damaged, so the next case has a single
        // fault.
        write_file("Master.csv", master);
        write_file("Pitching.csv", pitching);
        write_file("Teams.csv", teams);
    }
    // With the tables restored the conversion succeeds, so the refusals came from the damage
    // alone.
    EXPECT_TRUE(convert_db(loaded));
}

TEST_F(HistoricalPackedDatabase, TheFourConversionsReportTheirCounts)
{
    // The first row is converted; the second begins with a comma and is left out, which gives the
    // count of 1 below.
    write_file("Transactions.csv", "id,a,b,c,d,55.00.00,e,f,g,h,i,j,k\r\n,skipped\r\n");
    std::string lineup = "1,2,3.00,4,AL,5,NL";
    // Fills the row up to 70 fields and adds ".00" to each third number, so 7 becomes 7.00 while 8
    // and 9 stay bare.
    for (int n = 7; n < 70; ++n)
        lineup += "," + std::to_string(n) + (n % 3 == 1 ? ".00" : "");
    write_file("Lineups.csv", lineup + "\r\n" + "1,2,3,4,XX,5,NL\r\n");
    // The boxes are compared by position below, so the four conversions have to run in this order.
    ASSERT_TRUE(convert_db(loaded));
    ASSERT_TRUE(convert_transactions_db(loaded));
    ASSERT_TRUE(convert_lineups_db(loaded));
    ASSERT_TRUE(convert_reduced_db(loaded));
    const std::string where = "\nfile written to " + folder_path;
    ASSERT_EQ(shown_boxes.size(), 4u);
    EXPECT_EQ(shown_boxes[0], "convert_db()\nconvert_db finished!\ncount = 5712\nmax_len = 305" + where);
    EXPECT_EQ(shown_boxes[1], "convert_transactions_db()\nconvert_transactions_db finished!\ncount = 1\nmax_len = 15" + where);
    EXPECT_EQ(shown_boxes[2], "convert_lineups_db()\nconvert_lineups_db finished!\ncount = 1\nmax_len = 125" + where);
    // The reduced file drops the header lines of the year-filtered files and
    // of Master, and the players whose last game came before 1901.
    EXPECT_EQ(shown_boxes[3], "convert_reduced_db()\nconvert_reduced_db finished!\ncount = 4579\nmax_len = 226" + where);

    FOLDER folder;
    ASSERT_TRUE(folder.set_from_existing_path(folder_path.c_str()));
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, PACKED_TRANSACTIONS_FILE, DATA_FILE_READ, BYTE_ORDER_HEADER);
    ASSERT_TRUE(file);
    int32_t count = 0;
    DB_ENTRY transaction;
    // The count stands before the entries in the file, and && makes sure it is read first.
    ASSERT_TRUE(file->get_int32(&count) && transaction.get_from_data_device(file.get()));
    // One ".00" is cut from the end of 55.00.00, not both. The next field is "g", the ninth column
    // of the row, so the columns between are not stored.
    EXPECT_STREQ(transaction.get_field(1), "55.00");
    EXPECT_STREQ(transaction.get_field(2), "g");
    close_data_file(file);
}

}   // namespace
