// txt_file_cache_test.cpp - buffered news lines reach their files in order,
// one open per file and flush; archiving and deleting keep the files right.
#include "utilities/txt_file_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/debug_stream.h"
#include "platform/file_fault_seam.h"
#include "platform/folder.h"
#include "utilities/calendar_date.h"
#include "utilities/program_log.h"
#include "support/file_contents.h"
#include "support/file_faults.h"
#include "support/test_home.h"

namespace {

// Drives the line cache against real files in a scratch folder and compares the folder's whole
// contents with what each case expects. Lines wait in the cache's items until a flush, which asks
// the installed provider for a folder and appends the lines to their files. The box presenter and
// the provider are plain functions, so what they receive is gathered in these shared variables,
// which the fixture clears before each test. The fault seam counts file calls or makes a chosen
// one fail. The last tests call the functions that name, archive and delete the files directly.
std::vector<std::string> txt_file_cache_boxes;
std::vector<TXT_FILE_FOLDER> folders_asked;
FOLDER txt_file_cache_scratch;

// A null text is kept as an empty string, since a std::string must not be built from null.
void txt_file_cache_capture_box(MESSAGE_BOX_KIND, const char *, const char *text, const char *)
{
    txt_file_cache_boxes.push_back(text ? text : "");
}

bool txt_file_cache_scratch_folder(TXT_FILE_FOLDER which, FOLDER *folder)
{
    // Indexed by the folder's enum value, so the order here has to follow the order of the enum.
    static constexpr const char *NAMES[] = {"leagues", "teams", "players"};
    // Recorded before the folder is entered, so a request counts even if entering it fails.
    folders_asked.push_back(which);
    *folder = txt_file_cache_scratch;
    // The folder is made on demand, which is why a flush can leave a new teams/ entry in the
    // snapshot.
    return folder->enter_subfolder(NAMES[static_cast<int>(which)], true);
}

CALENDAR_DATE game_date(int year, int month, int day)
{
    CALENDAR_DATE date;
    // set_date takes the month first and the year second, unlike this helper; the wrapper types
    // keep the three numbers from being swapped unnoticed.
    date.set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(year), CALENDAR_DAY(day));
    return date;
}

// Covers the calls recorded since counting began. The record can still be read after the seam is
// disarmed, and the table test relies on that.
int64_t opens_seen()
{
    const std::vector<FILE_CALL> &calls = file_calls_seen();
    return std::count(calls.begin(), calls.end(), FILE_CALL::OPEN);
}

// Gives each test an empty scratch folder and sends boxes, folder requests and the log to places
// where the test can read them.
class TxtFileCacheTest : public TestHomeFixture {
protected:
    void SetUp() override
    {
        // The scratch folder has to be ready before any flush, because the provider starts from a
        // copy of it at each request.
        txt_file_cache_scratch = home.folder();
        ASSERT_TRUE(txt_file_cache_scratch.enter_subfolder("txt", true));
        txt_file_cache_boxes.clear();
        folders_asked.clear();
        set_message_box_presenter(txt_file_cache_capture_box);
        install_txt_file_folder_provider({txt_file_cache_scratch_folder});
        init_program_log({true, false});
        // The log has to go to the console, since log_of reads it from captured standard output.
        get_log_stream()->set_flags(DEBUG_TO_CONSOLE);
    }

    void TearDown() override
    {
        // A test that stops at a failed assertion may leave the seam armed, so it is disarmed
        // before anything else is put back.
        disarm_file_fault_seam();
        install_txt_file_folder_provider({});
        init_program_log({});
        shutdown_program_log();
        set_message_box_presenter(nullptr);
    }

    std::string path(const char *relative) const { return txt_file_cache_scratch.native_path(relative); }
    // Folders appear in the snapshot with a closing slash and an empty text, files with their
    // bytes.
    FOLDER_SNAPSHOT files() const { return snapshot_folder(txt_file_cache_scratch.native_path()); }

    // The log lines written by the action, without their time stamps.
    template <typename ACTION> static std::vector<std::string> log_of(ACTION action)
    {
        // Standard output is captured only while the action runs, so log lines from the test's
        // setup do not mix in.
        testing::internal::CaptureStdout();
        action();
        const std::string out = testing::internal::GetCapturedStdout();
        std::vector<std::string> lines;
        size_t start = 0;
        // Each line loses its first 20 characters: 10 of date, a space, 8 of time and another
        // space. Every captured line must therefore carry a stamp of that width, and text after
        // the last newline is left out.
        for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(out.substr(start + 20, end - start - 20));   // "YYYY-MM-DD hh:mm:ss "
        return lines;
    }
};

// One call of add_line_to_txt_file; a line that is not dated passes a null date.
struct LINE {
    const char *text;
    int32_t type;
    int32_t owner;
    bool dated;
};

// One run of a fresh cache, with the folder contents before and after it. Both use the snapshot
// form, so a name that ends in a slash stands for a folder.
struct CACHE_CASE {
    const char *name;
    int32_t capacity;
    FOLDER_SNAPSHOT before;          // files laid out first
    std::vector<LINE> lines;
    bool flush;                      // flushed after the lines
    FOLDER_SNAPSHOT after;           // every file below the scratch folder
    // The item the next line would take, or -1 when nothing is buffered.
    int32_t next_index;
    std::vector<std::string> shown;  // boxes
    int64_t opens;                   // counted through the fault seam
    std::vector<TXT_FILE_FOLDER> asked;   // of the provider: each folder once a flush
};

} // namespace

TEST_F(TxtFileCacheTest, BuffersLinesAndAppendsThemByFile)
{
    // These are the digits of the date built below the table, 7 April 2025, so the two have to
    // change together.
    const std::string dated = "20250407\t";
    // The type picks the folder and the kind of file, the owner the number in its name: 11 with
    // owner 5 is teams/team_5_news.txt. In the first case d finds all three items taken, so a, b
    // and c are written and d goes into item 0, which leaves the index at 1 and d out of the file.
    const std::vector<CACHE_CASE> cases = {
        {"capacity 3 flushes three before the fourth",
         3,
         {},
         {{"a", 11, 5, true}, {"b", 11, 5, true}, {"c", 11, 5, true}, {"d", 11, 5, true}},
         false,
         {{"teams/", ""}, {"teams/team_5_news.txt", dated + "a\n" + dated + "b\n" + dated + "c\n"}},
         1,
         {},
         1,
         {TXT_FILE_FOLDER::TEAMS}},
        {"one open per file, files in the order of their first line",
         10,
         {},
         {{"Signed", 11, 5, true}, {"Traded", 6, 1, true}, {"Released", 11, 5, true}},
         true,
         {{"leagues/", ""},
          {"leagues/league_1_news.txt", dated + "Traded\n"},
          {"teams/", ""},
          {"teams/team_5_news.txt", dated + "Signed\n" + dated + "Released\n"}},
         -1,
         {},
         2,
         {TXT_FILE_FOLDER::TEAMS, TXT_FILE_FOLDER::LEAGUES}},
        {"interleaved files: each opened once in its first line's turn, its lines in order, each folder asked once",
         10,
         {},
         {{"p1", 14, 42, true}, {"t1", 11, 5, true}, {"l1", 6, 1, true}, {"t2", 11, 3, true},
          {"p2", 14, 42, true}, {"l2", 6, 1, true}, {"t3", 11, 5, true}},
         true,
         {{"leagues/", ""},
          {"leagues/league_1_news.txt", dated + "l1\n" + dated + "l2\n"},
          {"players/", ""},
          {"players/player_42_history.txt", dated + "p1\n" + dated + "p2\n"},
          {"teams/", ""},
          {"teams/team_3_news.txt", dated + "t2\n"},
          {"teams/team_5_news.txt", dated + "t1\n" + dated + "t3\n"}},
         -1,
         {},
         4,
         {TXT_FILE_FOLDER::PLAYERS, TXT_FILE_FOLDER::TEAMS, TXT_FILE_FOLDER::LEAGUES}},
        {"owners below and above zero keep their files apart",
         10,
         {},
         {{"n1", 11, -2, true}, {"p1", 11, 3, true}, {"n2", 11, -2, true}},
         true,
         {{"teams/", ""},
          {"teams/team_-2_news.txt", dated + "n1\n" + dated + "n2\n"},
          {"teams/team_3_news.txt", dated + "p1\n"}},
         -1,
         {},
         2,
         {TXT_FILE_FOLDER::TEAMS}},
        {"lines are appended to what the file holds",
         10,
         {{"players/", ""}, {"players/player_42_history.txt", "20240101\t[GOld\n"}},
         {{"[A]No-hitter", 14, 42, true}},
         true,
         {{"players/", ""},
          {"players/player_42_history.txt", "20240101\t[GOld\n" + dated + "[A]No-hitter\n"}},
         -1,
         {},
         1,
         {TXT_FILE_FOLDER::PLAYERS}},
        {"a file there under another case takes the lines: no second file is made",
         10,
         {{"teams/", ""}, {"teams/Team_5_News.txt", "20240101\tOld\n"}},
         {{"Signed", 11, 5, true}, {"Released", 11, 5, true}},
         true,
         {{"teams/", ""}, {"teams/Team_5_News.txt", "20240101\tOld\n" + dated + "Signed\n" + dated + "Released\n"}},
         -1,
         {},
         1,
         {TXT_FILE_FOLDER::TEAMS}},
        {"an undated line begins with a TAB",
         10,
         {},
         {{"Round 1: <a href=\"player_7.html\">Jo Lind</a>", 8, 2, false}},
         true,
         {{"leagues/", ""},
          {"leagues/league_2_draft_log.txt", "\tRound 1: <a href=\"player_7.html\">Jo Lind</a>\n"}},
         -1,
         {},
         1,
         {TXT_FILE_FOLDER::LEAGUES}},
        {"an empty text is refused and nothing is buffered",
         10,
         {},
         {{"", 11, 5, true}, {nullptr, 11, 5, false}},
         false,
         {},
         -1,
         {"TXT_FILE_CACHE::add_line_to_txt_file - empty text",
          "TXT_FILE_CACHE::add_line_to_txt_file - empty text"},
         0,
         {}},
        {"a flush with nothing buffered opens no file", 10, {}, {}, true, {}, -1, {}, 0, {}},
    };
    const CALENDAR_DATE date = game_date(2025, 4, 7);
    for (const CACHE_CASE &test : cases) {
        SCOPED_TRACE(test.name);
        // Only files are removed between cases; the folders stay behind, and the comparison below
        // allows for them.
        for (const auto &[name, bytes] : files())
            if (name.back() != '/')
                std::remove(path(name.c_str()).c_str());
        for (const auto &[name, bytes] : test.before) {
            FOLDER folder = txt_file_cache_scratch;
            // A folder entry loses its closing slash before it is entered, and it has to come
            // before the files laid out in it.
            if (name.back() == '/')
                EXPECT_TRUE(folder.enter_subfolder(name.substr(0, name.size() - 1).c_str(), true));
            else
                write_file_text(path(name.c_str()), bytes);
        }
        txt_file_cache_boxes.clear();
        folders_asked.clear();
        TXT_FILE_CACHE cache(test.capacity);
        // Counting starts after the files are laid out, so preparing a case cannot add to its
        // opens.
        count_file_calls();
        for (const LINE &line : test.lines)
            cache.add_line_to_txt_file(line.text, line.type, line.owner, line.dated ? &date : nullptr);
        if (test.flush)
            cache.flush_txt_file_cache();
        disarm_file_fault_seam();
        FOLDER_SNAPSHOT after = files();
        // Folders left by earlier cases are ignored unless this case expects them. A file that is
        // not expected still fails the comparison.
        std::erase_if(after, [&](const auto &entry) {
            return entry.first.back() == '/' && !test.after.count(entry.first);
        });
        EXPECT_EQ(after, test.after);
        EXPECT_EQ(cache.next_index(), test.next_index);
        EXPECT_EQ(txt_file_cache_boxes, test.shown);
        // Opens are counted per file, not per line: the seven interleaved lines go to four files
        // and need four opens.
        EXPECT_EQ(opens_seen(), test.opens);
        // Teams 5 and 3 share a folder, so the interleaved case asks for TEAMS once, at the turn
        // of its first team line.
        EXPECT_EQ(folders_asked, test.asked);
        // Writes what is still buffered, such as d in the first case, so that the cache has no
        // lines left when it goes out of scope.
        cache.flush_txt_file_cache();
    }
}

TEST_F(TxtFileCacheTest, BuffersAreReusedAndOnlyGrow)
{
    TXT_FILE_CACHE cache(2);
    const CALENDAR_DATE date = game_date(2025, 12, 31);
    cache.add_line_to_txt_file("short", 6, 1, &date);
    ASSERT_NE(cache.item(0), nullptr);
    // A short line still gets 512 bytes, so later lines of ordinary length fit without a new
    // buffer.
    EXPECT_EQ(cache.item(0)->buffer_size, 512);
    cache.flush_txt_file_cache();
    // A flush marks the item as empty but keeps its buffer for the next line.
    EXPECT_EQ(cache.item(0)->buffer_size, 512);
    EXPECT_TRUE(cache.item(0)->empty);

    // A longer text grows the buffer to exactly its line, date included.
    const std::string long_text(600, 'x');
    cache.add_line_to_txt_file(long_text.c_str(), 6, 1, &date);
    // 8 date digits, a TAB, 600 characters, a newline and the terminating zero make 611.
    EXPECT_EQ(cache.item(0)->buffer_size, 611);
    EXPECT_EQ(std::string(cache.item(0)->line_buffer.get()), "20251231\t" + long_text + "\n");

    // A year of five digits still fits: the buffer is sized by the date as built.
    CALENDAR_DATE far_date = date;
    // The field is set directly, which gives the date 9 digits instead of 8.
    far_date.year = 12345;
    cache.add_line_to_txt_file(long_text.c_str(), 6, 1, &far_date);
    // The line before this one took item 1 and filled the cache, so this one flushes it and
    // returns to item 0. That buffer holds 611 bytes and the line needs 612, so it has to grow by
    // one.
    cache.add_line_to_txt_file(long_text.c_str(), 6, 1, &far_date);   // item 0 again, after a flush
    EXPECT_EQ(std::string(cache.item(0)->line_buffer.get()), "123451231\t" + long_text + "\n");
    EXPECT_TRUE(txt_file_cache_boxes.empty());
}

// The date leads every line as year, two-digit month and two-digit day, any
// field out of its usual width written at its own width; the flush appends
// exactly the lines built, however their lengths vary.
TEST_F(TxtFileCacheTest, EachDateLeadsItsLineAsYearMonthAndDayDigits)
{
    // The narrow types bound what a date can hold: 32767, 127 and 127 give the longest digits in
    // the table.
    struct DATE_CASE {
        int16_t year;
        int8_t month;
        int8_t day;
        const char *line;
    };
    // Only the month and the day are padded, to two digits: year 0 gives 0, 00 and 00, and year -5
    // gives -5, 03 and 02. A month of 100 is not cut, so 1901, 100 and 5 become 190110005.
    const DATE_CASE cases[] = {
        {1901, 4, 5, "19010405\tx\n"},    {2025, 12, 31, "20251231\tx\n"}, {1000, 1, 1, "10000101\tx\n"},
        {9999, 10, 9, "99991009\tx\n"},   {999, 1, 1, "9990101\tx\n"},     {10000, 7, 4, "100000704\tx\n"},
        {1901, 0, 0, "19010000\tx\n"},    {0, 0, 0, "00000\tx\n"},         {-5, 3, 2, "-50302\tx\n"},
        {1901, 100, 5, "190110005\tx\n"}, {1901, 4, -1, "190104-1\tx\n"},  {32767, 127, 127, "32767127127\tx\n"},
        // The digits are kept from one line to the next: each field moves alone.
        {1901, 4, 5, "19010405\tx\n"},    {1901, 4, 5, "19010405\tx\n"},  {1901, 4, 6, "19010406\tx\n"},
        {1901, 5, 6, "19010506\tx\n"},    {1902, 5, 6, "19020506\tx\n"},
    };
    // There is an item for every row, so no flush comes in between and each line can be read from
    // its item.
    TXT_FILE_CACHE cache(static_cast<int32_t>(std::size(cases)));
    std::string expected;
    for (const DATE_CASE &test : cases) {
        CALENDAR_DATE date;
        // The fields are written without set_date because the table holds dates that no calendar
        // has.
        date.year = test.year;
        date.month = test.month;
        date.day = test.day;
        cache.add_line_to_txt_file("x", 11, 5, &date);
        // The index is already one past the line just added.
        const TXT_FILE_CACHE_ITEM *item = cache.item(cache.next_index() - 1);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(std::string(item->line_buffer.get()), test.line) << test.year << "-" << int(test.month) << "-"
                                                                    << int(test.day);
        // The length leaves out the terminating zero.
        EXPECT_EQ(item->line_length, static_cast<int32_t>(std::strlen(test.line)));
        expected += test.line;
    }
    cache.flush_txt_file_cache();
    EXPECT_EQ(files()["teams/team_5_news.txt"], expected);
    EXPECT_TRUE(txt_file_cache_boxes.empty());
}

TEST_F(TxtFileCacheTest, DiscardingHistoryLinesKeepsTheOthers)
{
    // A player number of -1 discards the history lines of every player, any other number just
    // those of that player.
    struct DISCARD_CASE {
        int32_t player;
        FOLDER_SNAPSHOT after;
    };
    const std::vector<DISCARD_CASE> cases = {
        {-1, {{"teams/", ""}, {"teams/team_5_news.txt", "\tnews\n"}}},
        {3,
         {{"players/", ""},
          {"players/player_4_history.txt", "\t[GSecond\n"},
          {"teams/", ""},
          {"teams/team_5_news.txt", "\tnews\n"}}},
    };
    for (const DISCARD_CASE &test : cases) {
        SCOPED_TRACE(test.player);
        for (const auto &[name, bytes] : files())
            if (name.back() != '/')
                std::remove(path(name.c_str()).c_str());
        TXT_FILE_CACHE cache(10);
        cache.add_line_to_txt_file("[GFirst", 14, 3, nullptr);
        cache.add_line_to_txt_file("news", 11, 5, nullptr);
        cache.add_line_to_txt_file("[GSecond", 14, 4, nullptr);
        cache.add_line_to_txt_file("[GThird", 14, 3, nullptr);
        cache.discard_player_history_lines(test.player);
        // Discarded lines keep their items, so the index does not move; the flush passes over
        // them.
        EXPECT_EQ(cache.next_index(), 4);
        cache.flush_txt_file_cache();
        FOLDER_SNAPSHOT after = files();
        std::erase_if(after, [&](const auto &entry) {
            return entry.first.back() == '/' && !test.after.count(entry.first);
        });
        // News of team 5 survives in both cases, since only lines of the history type are
        // discarded. For player 3, the line of player 4 survives as well.
        EXPECT_EQ(after, test.after);
    }
}

TEST_F(TxtFileCacheTest, AFileThatCannotOpenDropsOnlyItsLines)
{
    // A folder where the team's file should be: no open can succeed.
    FOLDER teams = txt_file_cache_scratch;
    ASSERT_TRUE(teams.enter_subfolder("teams", true));
    ASSERT_TRUE(teams.enter_subfolder("team_7_news.txt", true));
    TXT_FILE_CACHE cache(10);
    cache.add_line_to_txt_file("one", 11, 7, nullptr);
    cache.add_line_to_txt_file("league", 6, 1, nullptr);
    // The second line for team 7 comes after a league line, which shows that the failed file is
    // remembered while other files are written.
    cache.add_line_to_txt_file("two", 11, 7, nullptr);
    const std::vector<std::string> log = log_of([&] { cache.flush_txt_file_cache(); });
    const std::string prefix = "ERROR: TXT_FILE_CACHE::flush_txt_file_cache - ";
    // The failed open is reported once, and then each of the two lines is reported as it is
    // dropped.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "ERROR: open_data_file_savely - could not open file 'teams/team_7_news.txt'",
                       prefix + "could not open target file for writing: team_7_news.txt",
                       prefix + "target file has not been opened for writing: team_7_news.txt",
                       prefix + "target file has not been opened for writing: team_7_news.txt"}));
    EXPECT_EQ(file_text(path("leagues/league_1_news.txt")), "\tleague\n");
    // The dropped lines are not kept for another try, so one bad file cannot fill the cache.
    EXPECT_EQ(cache.next_index(), -1);

    // With no league folder at all the lines are logged and dropped at once.
    install_txt_file_folder_provider({});
    cache.add_line_to_txt_file("lost", 6, 9, nullptr);
    // Without a folder no open is tried, so the message of open_data_file_savely is missing here.
    EXPECT_EQ(log_of([&] { cache.flush_txt_file_cache(); }),
              (std::vector<std::string>{
                  prefix + "could not open target file for writing: league_9_news.txt",
                  prefix + "target file has not been opened for writing: league_9_news.txt"}));
    EXPECT_EQ(cache.next_index(), -1);
    EXPECT_TRUE(txt_file_cache_boxes.empty());
}

TEST_F(TxtFileCacheTest, AFailedFileCallLosesOnlyWhatItRefusedAndIsLoggedOnce)
{
    // A file's calls are its open, the write of its lines and the close,
    // whether the file is there or the flush makes it.
    struct FAULT_CASE {
        const char *name;
        bool there;
        // Counted from 1: the open is 1, the write 2 and the close 3.
        int64_t failing;
        // A new file whose write fails is left with an empty text, because the open has already
        // made it.
        const char *after;   // the file's text; null: no file
        // A refused open is not logged, since the second way of opening succeeds and no line is
        // lost.
        bool logged;
    };
    const FAULT_CASE cases[] = {
        {"there, the open refused: the usual way opens it again", true, 1, "\tOld\n\tone\n\ttwo\n", false},
        {"there, the write fails: the file stays as it was", true, 2, "\tOld\n", true},
        {"there, the close fails after the write", true, 3, "\tOld\n\tone\n\ttwo\n", true},
        {"new, the open refused: the usual way makes it", false, 1, "\tone\n\ttwo\n", false},
        {"new, the write fails: the file is made empty", false, 2, "", true},
        {"new, the close fails after the write", false, 3, "\tone\n\ttwo\n", true},
    };
    FOLDER teams = txt_file_cache_scratch;
    ASSERT_TRUE(teams.enter_subfolder("teams", true));
    for (const FAULT_CASE &test : cases) {
        SCOPED_TRACE(test.name);
        // The file may not be there yet, so the result is not looked at.
        std::remove(path("teams/team_7_news.txt").c_str());
        if (test.there)
            write_file_text(path("teams/team_7_news.txt"), "\tOld\n");
        TXT_FILE_CACHE cache(10);
        // Both lines go to the file in a single write, so a failed write loses them together and
        // is logged once.
        for (const char *text : {"one", "two"})
            cache.add_line_to_txt_file(text, 11, 7, nullptr);
        // Armed just before the flush, so that its open is call number 1.
        fail_file_call(test.failing);
        const std::vector<std::string> log = log_of([&] { cache.flush_txt_file_cache(); });
        // Without this check a case would still pass if the flush made fewer calls than the number
        // chosen to fail.
        EXPECT_TRUE(file_fault_fired());
        disarm_file_fault_seam();
        EXPECT_EQ(log, test.logged ? std::vector<std::string>{"ERROR: TXT_FILE_CACHE::flush_txt_file_cache - could not "
                                                              "write line to target file: team_7_news.txt"}
                                   : std::vector<std::string>{});
        // The lines leave the cache even when the write was refused, so a later flush does not
        // write them twice.
        EXPECT_EQ(cache.next_index(), -1);
        const FOLDER_SNAPSHOT after = files();
        const auto file = after.find("teams/team_7_news.txt");
        // Stops here when the file is missing against expectation, because the next step reads
        // through the iterator.
        ASSERT_EQ(file != after.end(), test.after != nullptr);
        if (test.after) {
            EXPECT_EQ(file->second, test.after);
        }
    }
    EXPECT_TRUE(txt_file_cache_boxes.empty());
}

TEST_F(TxtFileCacheTest, AnUnknownTypeStopsTheFlushAndKeepsEveryLine)
{
    // Two items, so that the bad line also fills the cache for the second half of the test.
    TXT_FILE_CACHE cache(2);
    cache.add_line_to_txt_file("good", 6, 1, nullptr);
    cache.add_line_to_txt_file("bad", 99, 1, nullptr);
    cache.flush_txt_file_cache();
    EXPECT_EQ(txt_file_cache_boxes,
              std::vector<std::string>{"TXT_FILE_CACHE::flush_txt_file_cache - unknown txt file type"});
    EXPECT_EQ(cache.next_index(), 2);
    // The good line comes first and is still unwritten: the types of all lines are checked before
    // any file is touched.
    EXPECT_FALSE(cache.item(0)->empty || cache.item(0)->written);
    EXPECT_STREQ(cache.item(1)->line_buffer.get(), "\tbad\n");
    EXPECT_EQ(files(), FOLDER_SNAPSHOT{});

    // Full and unable to flush: the next line is dropped, not written past the items.
    txt_file_cache_boxes.clear();
    // The cache is full, so adding a line tries a flush, which fails on the bad type again and
    // shows one more box. The new line is then given up, with its text in the log.
    const std::vector<std::string> log =
        log_of([&] { cache.add_line_to_txt_file("more", 6, 1, nullptr); });
    EXPECT_EQ(txt_file_cache_boxes.size(), 1u);
    EXPECT_EQ(cache.next_index(), 2);
    EXPECT_EQ(log.back(), "Data: more");
}

TEST_F(TxtFileCacheTest, DeletingTheCacheWritesWhatIsLeftAndLogsItsFigures)
{
    // Held by pointer so that the deletion itself can run inside log_of.
    auto cache = std::make_unique<TXT_FILE_CACHE>(5);
    cache->add_line_to_txt_file("first", 9, 2, nullptr);
    cache->add_line_to_txt_file(std::string(700, 'y').c_str(), 9, 2, nullptr);
    // The number of items is 0 because the lines are flushed before the figures are logged. The
    // first buffer has 512 bytes. The second has 711, the 700 characters and the same 11 bytes
    // more that a dated line needs, though this one has no date. Together they make 1223.
    EXPECT_EQ(log_of([&] { cache.reset(); }),
              std::vector<std::string>{"TXT_FILE_CACHE: Deleting text file cache. Number of items: "
                                       "0. Total buffer size: 1223. Max buffer size: 711"});
    EXPECT_EQ(file_text(path("teams/team_2_transactions.txt")),
              "\tfirst\n\t" + std::string(700, 'y') + "\n");
}

TEST_F(TxtFileCacheTest, ArchivingAndDeletingFiles)
{
    FOLDER leagues = txt_file_cache_scratch;
    ASSERT_TRUE(leagues.enter_subfolder("leagues", true));
    write_file_text(path("leagues/league_3_news.txt"), "season\n");
    // An archive carries the number at the end of its name, so this file is in the way when the
    // news is archived under 2025.
    write_file_text(path("leagues/league_3_news_2025.txt"), "old archive\n");

    // A missing file: true, and nothing is made.
    const FOLDER_SNAPSHOT before = files();
    // Having nothing to archive counts as success, so a caller need not look for the file first.
    EXPECT_TRUE(rename_txt_file(6, 4, 2025));
    EXPECT_EQ(files(), before);

    // The archive of that number is replaced.
    EXPECT_TRUE(rename_txt_file(6, 3, 2025));
    EXPECT_EQ(files(), (FOLDER_SNAPSHOT{{"leagues/", ""}, {"leagues/league_3_news_2025.txt", "season\n"}}));

    // A player's history is never archived, so renaming leaves it be.
    FOLDER players = txt_file_cache_scratch;
    ASSERT_TRUE(players.enter_subfolder("players", true));
    write_file_text(path("players/player_8_history.txt"), "history\n");
    // The name of a history file has no place for a number, so its archive would be the file
    // itself.
    EXPECT_TRUE(rename_txt_file(14, 8, 2025));
    EXPECT_EQ(file_text(path("players/player_8_history.txt")), "history\n");
    // ... and deleting it ignores the number.
    EXPECT_TRUE(delete_txt_file(14, 8, 2025));
    EXPECT_EQ(files().count("players/player_8_history.txt"), 0u);

    // The number picks the archive; with 0 the call would mean the current file.
    EXPECT_TRUE(delete_txt_file(6, 3, 2025));
    EXPECT_EQ(files(), (FOLDER_SNAPSHOT{{"leagues/", ""}, {"players/", ""}}));
    EXPECT_TRUE(delete_txt_file(6, 3, 2025));   // nothing left to delete
    EXPECT_TRUE(txt_file_cache_boxes.empty());

    // The types run from 4 to 14, so 3 and 15 are the nearest ones outside. Both calls return
    // false and show a box.
    EXPECT_FALSE(delete_txt_file(3, 1, 0));
    EXPECT_FALSE(rename_txt_file(15, 1, 2025));
    EXPECT_EQ(txt_file_cache_boxes, (std::vector<std::string>{"add_line_to_txt_file - unknown txt file type",
                                               "rename_txt_file - unknown txt file type"}));
}

TEST(TxtFileNames, FollowTheTypeTable)
{
    struct NAME_CASE {
        int32_t type, owner, number;
        const char *name;
        TXT_FILE_FOLDER folder;
    };
    // A number of 0 adds nothing to the name, while any other is appended with its sign, as in
    // team_-7_news_-1.txt. Type 14 leaves the number out whatever it is.
    const NAME_CASE cases[] = {
        {4, 1, 0, "league_1_transactions.txt", TXT_FILE_FOLDER::LEAGUES},
        {5, 12, 0, "league_12_all_transactions.txt", TXT_FILE_FOLDER::LEAGUES},
        {7, 3, 2024, "league_3_injuries_2024.txt", TXT_FILE_FOLDER::LEAGUES},
        {8, 3, 0, "league_3_draft_log.txt", TXT_FILE_FOLDER::LEAGUES},
        {10, 30, 2024, "team_30_all_transactions_2024.txt", TXT_FILE_FOLDER::TEAMS},
        {12, 1, 0, "team_1_injuries.txt", TXT_FILE_FOLDER::TEAMS},
        {13, 1, 0, "team_1_development.txt", TXT_FILE_FOLDER::TEAMS},
        {14, 1234, 2024, "player_1234_history.txt", TXT_FILE_FOLDER::PLAYERS},
        // Owners and numbers at the ends of their range.
        {6, 0, 0, "league_0_news.txt", TXT_FILE_FOLDER::LEAGUES},
        {11, -7, -1, "team_-7_news_-1.txt", TXT_FILE_FOLDER::TEAMS},
        {9, INT32_MAX, INT32_MIN, "team_2147483647_transactions_-2147483648.txt", TXT_FILE_FOLDER::TEAMS},
        {14, INT32_MIN, 5, "player_-2147483648_history.txt", TXT_FILE_FOLDER::PLAYERS},
    };
    for (const NAME_CASE &test : cases) {
        SCOPED_TRACE(test.name);
        // The caller supplies the buffer, and the rows with the extreme 32-bit values show that
        // such names fit: the longest here has 44 characters.
        char name[TXT_FILE_NAME_SIZE];
        TXT_FILE_FOLDER folder = TXT_FILE_FOLDER::PLAYERS;
        ASSERT_TRUE(get_txt_file_name(test.type, test.owner, test.number, name, &folder));
        EXPECT_STREQ(name, test.name);
        EXPECT_EQ(folder, test.folder);
    }
    char name[TXT_FILE_NAME_SIZE];
    // An unknown type is refused, so there is no folder to hand back and null is passed for it.
    EXPECT_FALSE(get_txt_file_name(16, 1, 0, name, nullptr));
}
