// player_history_test.cpp - a player's history read whole, summarised by
// category and rewritten, with today's buffered lines always included and
// the old file kept when a rewrite fails.
#include "utilities/player_history.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/file_fault_seam.h"
#include "platform/folder.h"
#include "utilities/calendar_date.h"
#include "utilities/program_log.h"
#include "utilities/txt_file_cache.h"
#include "support/file_contents.h"
#include "support/file_faults.h"
#include "support/test_home.h"

namespace {

// The folder provider is handed no fixture, so the folder it gives out has to live outside the
// class.
FOLDER player_history_scratch;

// The kind of text file is ignored: whichever kind is asked for lands in the one scratch folder.
bool scratch_folder(TXT_FILE_FOLDER, FOLDER *folder)
{
    *folder = player_history_scratch;
    return true;
}

class PlayerHistoryTest : public TestHomeFixture {
protected:
    void SetUp() override
    {
        player_history_scratch = home.folder();
        ASSERT_TRUE(player_history_scratch.enter_subfolder("players", true));
        install_txt_file_folder_provider({scratch_folder});
    }
    void TearDown() override
    {
        // A failed assertion can leave a test early with a fault still armed, so it is disarmed
        // here. The provider is removed too, or later tests would be sent to this test's folder.
        disarm_file_fault_seam();
        install_txt_file_folder_provider({});
    }

    // The 7 in the name is the player id the tests pass; id 8 is used where no file should exist.
    std::string path() const { return player_history_scratch.native_path("player_7_history.txt"); }
    void write_history(const std::string &text) const { write_file_text(path(), text); }
};

// One line of each kind: tags, untagged lines by their words, a line of
// the wrong form and a tag letter the filters do not know.
constexpr const char *HISTORY =
    "20310402\t[G]Signed a contract\n"
    "20310402\t[A]Hit three homers against <a href=\"../teams/team_4.html\">Reds</a>\n"
    "20310510\t[W]Named Player of the Week\n"
    "2031051X?This line has no TAB after its date\n"
    "20310611\t[I]Broke a finger\n"
    "20310612\t[S]Scouted by the Reds\n"
    "20310701\tVoted to the All-Star team\n"
    "20310702\tHad a 20-game hitting streak\n"
    "20310703\tPlaced on the disabled list\n"
    "20310704\tA scout filed a report\n"
    "20310705\tMoved to the bullpen\n"
    "20310706\t[Q]A tag nobody knows\n"
    "\n";

}   // namespace

// A tag decides the category when there is one; otherwise the words do, so "disabled list" makes
// an injury and "scout" a scouting line. An untagged line that fits nothing, such as the bullpen
// move, counts as general. The unknown tag Q shows only under PLAYER_HISTORY_ALL, and the line
// with the broken date shows under no filter.
TEST_F(PlayerHistoryTest, TheSummaryKeepsTheLinesOfItsFilter)
{
    write_history(HISTORY);
    struct CASE {
        int filter;
        const char *summary;
    };
    // The date 20310402 prints as 04/02/2031 and the tag is dropped. Kept lines of the same date
    // share one entry, joined by " ... ", and a team link shrinks to its text and id: team_4.html
    // around Reds becomes <Reds:team#4>. No line break follows the last entry.
    const CASE cases[] = {
        {PLAYER_HISTORY_GENERAL, "04/02/2031: Signed a contract\n07/05/2031: Moved to the bullpen"},
        {PLAYER_HISTORY_ACHIEVEMENTS,
         "04/02/2031: Hit three homers against <Reds:team#4>\n07/02/2031: Had a 20-game hitting streak"},
        {PLAYER_HISTORY_AWARDS, "05/10/2031: Named Player of the Week\n07/01/2031: Voted to the All-Star team"},
        {PLAYER_HISTORY_INJURIES, "06/11/2031: Broke a finger\n07/03/2031: Placed on the disabled list"},
        {PLAYER_HISTORY_SCOUTING, "06/12/2031: Scouted by the Reds\n07/04/2031: A scout filed a report"},
        {PLAYER_HISTORY_ALL,
         "04/02/2031: Signed a contract ... Hit three homers against <Reds:team#4>\n"
         "05/10/2031: Named Player of the Week\n06/11/2031: Broke a finger\n"
         "06/12/2031: Scouted by the Reds\n07/01/2031: Voted to the All-Star team\n"
         "07/02/2031: Had a 20-game hitting streak\n07/03/2031: Placed on the disabled list\n"
         "07/04/2031: A scout filed a report\n07/05/2031: Moved to the bullpen\n"
         "07/06/2031: A tag nobody knows"},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(get_player_history_summary(nullptr, 7, c.filter), c.summary);
    }
}

// Eight digits that form no date, such as 20311341 with its month 13, do not cost the line: it
// keeps its text after an empty date. A blank after the digits serves as well as a TAB.
TEST_F(PlayerHistoryTest, ABadDateShowsNoDateAndNoHistoryShowsItsText)
{
    write_history("20311341\tA month that is not one\n99999999 Blank after the date\n");
    EXPECT_EQ(get_player_history_summary(nullptr, 7, 0), ": A month that is not one\n: Blank after the date");
    // An empty file, blank lines alone and a date of only four digits all leave no usable line, so
    // each gives the same text as a missing file.
    for (const char *text : {"", "\n\n", "2031\tshort\n"}) {
        SCOPED_TRACE(text);
        write_history(text);
        EXPECT_EQ(get_player_history_summary(nullptr, 7, 0), "No history data found");
    }
    EXPECT_EQ(get_player_history_summary(nullptr, 8, 0), "No history data found");
    // The raw lines of a missing file are an empty string, without the message that the summary
    // shows.
    EXPECT_EQ(get_player_history_file_lines(nullptr, 8), "");
}

// Only the first TAB of a line turns into a blank; the one between "Signed" and "then" stays. Tags
// are kept here, unlike in the summary.
TEST_F(PlayerHistoryTest, TheEditorGetsEveryLineWithItsFirstTabABlank)
{
    // A line this long shows that no length limit cuts the text.
    const std::string long_text(5000, 'x');
    write_history("20310402\t[G]Signed\tthen\n20310403\t" + long_text + "\n");
    EXPECT_EQ(get_player_history_file_lines(nullptr, 7),
              "20310402 [G]Signed\tthen\n20310403 " + long_text + "\n");
}

TEST_F(PlayerHistoryTest, LinesBufferedTodayAreRead)
{
    write_history("20310402\t[G]Signed a contract\n");
    TXT_FILE_CACHE cache(10);
    CALENDAR_DATE today;
    today.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2031), CALENDAR_DAY(3));
    // The cache puts the date and a TAB before the text, so this line reads as 20310403, TAB,
    // [I]Hurt his knee. It must be found although the test has not asked for the cache to be
    // written out.
    cache.add_line_to_txt_file("[I]Hurt his knee", TXT_FILE_PLAYER_HISTORY, 7, &today);
    EXPECT_EQ(get_player_history_summary(&cache, 7, PLAYER_HISTORY_INJURIES), "04/03/2031: Hurt his knee");
    cache.add_line_to_txt_file("[G]Back", TXT_FILE_PLAYER_HISTORY, 7, &today);
    EXPECT_EQ(get_player_history_file_lines(&cache, 7),
              "20310402 [G]Signed a contract\n20310403 [I]Hurt his knee\n20310403 [G]Back\n");
    // This line is still waiting when the rewrite begins. If it stayed in the buffer, a later
    // write could add it after the edited text and bring back what the edit replaced.
    cache.add_line_to_txt_file("[G]Last", TXT_FILE_PLAYER_HISTORY, 7, &today);
    ASSERT_TRUE(write_player_history_file(&cache, 7, "20310402\t[G]Edited\n"));
    EXPECT_EQ(file_text(path()), "20310402\t[G]Edited\n");   // the buffered line went before
}

TEST_F(PlayerHistoryTest, AFailedRewriteKeepsTheOldHistory)
{
    const std::string old_text = "20310402\t[G]Signed a contract\n";
    const std::string new_text = "20310402\t[G]Signed a contract, edited\n";
    // The first lambda puts the old text back, the second does the rewrite and the third judges
    // the outcome by the result the rewrite returned.
    check_each_file_fault([&] { write_history(old_text); },
                          [&] { return write_player_history_file(nullptr, 7, new_text.c_str()); },
                          [&](bool ok, const FILE_FAULT &) {
                              // The whole folder is compared, not just the history file, so a
                              // leftover under any name is noticed.
                              const FOLDER_SNAPSHOT files = snapshot_folder(player_history_scratch.native_path());
                              ASSERT_EQ(files.size(), 1u);   // no partial file left
                              // The file must hold one text complete: the new one after success,
                              // the old one after failure. A mixture equals neither.
                              EXPECT_EQ(files.begin()->second, ok ? new_text : old_text);
                          });
    // What the file holds now depends on the last fault run, so it is read, not assumed. A null
    // text has to be refused without touching it.
    const std::string before = file_text(path());
    EXPECT_FALSE(write_player_history_file(nullptr, 7, nullptr));
    EXPECT_EQ(file_text(path()), before);
}
