// world_date_simulated_test.cpp - the last simulated date is kept in 8
// bytes, and a league whose text files ran ahead of its database loses
// only the lines after the database date, once the user agrees.
#include "model/world/world.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/test_home.h"
#include "utilities/program_log.h"

namespace {

// Checks how a league recovers when its text files run past the date of its database.
// simulated_up_to stores the last simulated date in a small file, and check_date_simulated
// compares that with the database date it is given. When the stored date is later it asks through
// the message box, which a scripted function answers here, and on OK cuts the news files and
// stores the database date. The last two tests call the cutting step directly, one file at a time.
int questions_asked = 0;
// Tests change this between checks; the fixture sets it back to OK.
int scripted_answer = MSGBOX_ANSWER_OK;

// Stands in for the user. Counting the calls lets a test prove that no question came up, which the
// answer alone could not show.
int scripted_msgbox(const MSGBOX_REQUEST &request)
{
    EXPECT_STREQ(request.title, "Question");
    ++questions_asked;
    return scripted_answer;
}

// Takes year, month, day in reading order, while set_date wants month, year, day.
CALENDAR_DATE world_date_simulated_date_of(int year, int month, int day)
{
    CALENDAR_DATE date;
    date.set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(year), CALENDAR_DAY(day));
    return date;
}

// Sets up the smallest league with a file of each kind: the one league, team and player have id 1,
// which matches the number in names such as team_1_injuries.txt. The message box function is set
// for the whole program, so the destructor must take it out again.
class WorldDateSimulatedTest : public TestHomeFixture {
protected:
    WorldDateSimulatedTest()
    {
        const auto make_folder = [](std::unique_ptr<FOLDER> *folder, const char *path) {
            *folder = std::make_unique<FOLDER>();
            EXPECT_TRUE((*folder)->set_path(path, true));
        };
        make_folder(&database.settings_folder, "$SAVEDGAMES/North.lg/settings");
        make_folder(&database.league_news_folder, "$SAVEDGAMES/North.lg/news/txt/leagues");
        make_folder(&database.team_news_folder, "$SAVEDGAMES/North.lg/news/txt/teams");
        make_folder(&database.player_news_folder, "$SAVEDGAMES/North.lg/news/txt/players");
        database.world = std::make_unique<WORLD>(&database);
        world = database.world.get();
        auto league = std::make_unique<LEAGUE>();
        league->league_id = 1;
        world->leagues.add(std::move(league));
        auto team = std::make_unique<TEAM>();
        team->team_id = 1;
        database.teams.add(std::move(team));
        auto player = std::make_unique<PLAYER>();
        player->player_id = 1;
        database.players_by_id.add(std::move(player));
        questions_asked = 0;
        scripted_answer = MSGBOX_ANSWER_OK;
        set_msgbox_presenter(scripted_msgbox);
    }
    ~WorldDateSimulatedTest() override { set_msgbox_presenter(nullptr); }

    std::string news_path(const FOLDER &folder, const char *name) const { return folder.native_path(name); }
    // The file receives the world's own date, so current_date has to be set first. It stays
    // changed afterwards, which later steps of a test must allow for.
    void simulated_up_to(const CALENDAR_DATE &date)
    {
        world->current_date = date;
        world->write_last_date_simulated();
    }

    DATABASE database{"North.lg"};
    WORLD *world = nullptr;
};

// With the database at 1 July 2031 the cut starts at the 2 July line. The last line goes too
// although its date is older, because everything after the first later line is dropped.
constexpr const char *NEWS =
    "20310630\tolder news\n"
    "20310701\tthe database's day\n"
    "20310702\tafter it\n"
    "20310601\tolder again, after a newer line\n";

}   // namespace

TEST_F(WorldDateSimulatedTest, TheDateFileHoldsEightBytes)
{
    simulated_up_to(world_date_simulated_date_of(2031, 7, 2));
    const std::string bytes = file_text(database.settings_folder->native_path("last_date_simulated.dat"));
    ASSERT_EQ(bytes.size(), 8u);
    EXPECT_EQ(static_cast<uint8_t>(bytes[1]), 2);   // the day, after the byte-order byte
    EXPECT_EQ(static_cast<uint8_t>(bytes[2]), 7);
}

// Each day's date is written over the last in place: the file never grows,
// holds the newest date, and a file cut short (a crash while it was written)
// comes back whole.
TEST_F(WorldDateSimulatedTest, EachDayWritesItsDateOverTheLast)
{
    const std::string path = database.settings_folder->native_path("last_date_simulated.dat");
    simulated_up_to(world_date_simulated_date_of(2031, 7, 2));
    // A second write, with a different day and month, shows that the date replaces the old one and
    // is not appended.
    simulated_up_to(world_date_simulated_date_of(2031, 12, 25));
    std::string bytes = file_text(path);
    ASSERT_EQ(bytes.size(), 8u);
    EXPECT_EQ(static_cast<uint8_t>(bytes[1]), 25);
    EXPECT_EQ(static_cast<uint8_t>(bytes[2]), 12);

    // Leaves the byte-order byte, the day and the month; the rest of the date is gone.
    write_file_text(path, bytes.substr(0, 3));
    simulated_up_to(world_date_simulated_date_of(2032, 1, 9));
    bytes = file_text(path);
    ASSERT_EQ(bytes.size(), 8u);
    EXPECT_EQ(static_cast<uint8_t>(bytes[0]), 0);
    EXPECT_EQ(static_cast<uint8_t>(bytes[1]), 9);
    EXPECT_EQ(static_cast<uint8_t>(bytes[2]), 1);
    // The later date stored asks the question for an earlier database.
    world->check_date_simulated(world_date_simulated_date_of(2031, 12, 25));
    // 9 January 2032 has a lower day and month than 25 December 2031, so the question comes only
    // if the year was restored too and counts first.
    EXPECT_EQ(questions_asked, 1);
}

TEST_F(WorldDateSimulatedTest, NoQuestionUnlessTheStoredDateIsLater)
{
    const std::string path = news_path(*database.league_news_folder, "league_1_news.txt");
    write_file_text(path, NEWS);
    world->check_date_simulated(world_date_simulated_date_of(2031, 7, 1));   // no file yet
    // An equal and an earlier stored date: the comparison is strict, so neither may ask.
    for (const CALENDAR_DATE &stored :
         {world_date_simulated_date_of(2031, 7, 1), world_date_simulated_date_of(2031, 6, 30)}) {
        simulated_up_to(stored);
        world->check_date_simulated(world_date_simulated_date_of(2031, 7, 1));
    }
    EXPECT_EQ(questions_asked, 0);
    EXPECT_EQ(file_text(path), NEWS);
}

TEST_F(WorldDateSimulatedTest, AnAnswerOfOkCutsEveryListedFileAndCancelNone)
{
    const std::string league_file = news_path(*database.league_news_folder, "league_1_transactions.txt");
    const std::string team_file = news_path(*database.team_news_folder, "team_1_injuries.txt");
    const std::string player_file = news_path(*database.player_news_folder, "player_1_history.txt");
    for (const std::string &path : {league_file, team_file, player_file})
        write_file_text(path, NEWS);

    // Two days past the database date used below, so the check has to ask.
    simulated_up_to(world_date_simulated_date_of(2031, 7, 3));
    scripted_answer = MSGBOX_ANSWER_CANCEL;
    world->check_date_simulated(world_date_simulated_date_of(2031, 7, 1));
    EXPECT_EQ(questions_asked, 1);
    // Cancel leaves each file exactly as written, lines after the database date included.
    for (const std::string &path : {league_file, team_file, player_file})
        EXPECT_EQ(file_text(path), NEWS) << path;

    // Cancel also left the stored date at 3 July, so the same check asks again without a new
    // write.
    scripted_answer = MSGBOX_ANSWER_OK;
    // simulated_up_to left the world at 3 July. The date file is written from current_date, so it
    // must match the database date for the last check to stay quiet.
    world->current_date = world_date_simulated_date_of(2031, 7, 1);
    world->check_date_simulated(world_date_simulated_date_of(2031, 7, 1));
    EXPECT_EQ(questions_asked, 2);
    for (const std::string &path : {league_file, team_file, player_file})
        EXPECT_EQ(file_text(path), "20310630\tolder news\n20310701\tthe database's day\n") << path;
    world->check_date_simulated(world_date_simulated_date_of(2031, 7, 1));   // the file holds the database date now
    EXPECT_EQ(questions_asked, 2);
}

TEST_F(WorldDateSimulatedTest, OnlyAValidDatedLineStartsTheCut)
{
    const FOLDER &folder = *database.league_news_folder;
    struct CASE {
        const char *text;
        const char *kept;
    };
    // A line starts the cut only with eight digits that form a real date, then a tab. The four
    // lines of the second case each break that rule, so the file stays whole. A cut at the first
    // line leaves an empty file, undated lines behind a cut go with it, and line ends are kept as
    // they were, even when the last one is absent.
    const CASE cases[] = {
        {"20310230\tthe 30th of February\n20310702\tcut\n", "20310230\tthe 30th of February\n"},
        {"20310702 no tab\n2031070\tshort\n20311302\tmonth 13\nx0310702\tletter\n",
         "20310702 no tab\n2031070\tshort\n20311302\tmonth 13\nx0310702\tletter\n"},
        {"20310702\tfirst line\n", ""},
        {"20310701\tkept\r\n20310702\tcut\r\nundated\r\n", "20310701\tkept\r\n"},
        {"20310701\tno line end", "20310701\tno line end"},
    };
    for (const CASE &entry : cases) {
        SCOPED_TRACE(entry.text);
        write_file_text(folder.native_path("league_1_news.txt"), entry.text);
        EXPECT_TRUE(
            world->delete_inconsistent_data(folder, "league_1_news.txt", world_date_simulated_date_of(2031, 7, 1)));
        EXPECT_EQ(file_text(folder.native_path("league_1_news.txt")), entry.kept);
        // No temporary file may stay beside the news once the cut is done.
        EXPECT_FALSE(folder.file_exists("league_1_news.txt.tmp"));
    }
}

TEST_F(WorldDateSimulatedTest, AnUntouchedFileKeepsItsInodeAndALongLineSurvives)
{
    const FOLDER &folder = *database.player_news_folder;
    const std::string path = folder.native_path("player_1_history.txt");
    // Ten thousand characters in one line, to show that length neither splits nor shortens it.
    const std::string long_line = "20310630\t" + std::string(10000, 'x') + "\n";
    write_file_text(path, long_line + "20310701\tkept\n");
    struct stat before = {};
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    EXPECT_TRUE(
        world->delete_inconsistent_data(folder, "player_1_history.txt", world_date_simulated_date_of(2031, 7, 1)));
    struct stat after = {};
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    // Same inode and same modification time: with nothing to cut, the file is neither replaced nor
    // written again.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);

    // A long line that holds a date-like run in its middle is one line.
    write_file_text(path, "20310630\t" + std::string(5000, 'y') + "20310702\tz\n20310702\tcut\n");
    EXPECT_TRUE(
        world->delete_inconsistent_data(folder, "player_1_history.txt", world_date_simulated_date_of(2031, 7, 1)));
    EXPECT_EQ(file_text(path), "20310630\t" + std::string(5000, 'y') + "20310702\tz\n");
    // Here a cut does happen, so the long line has to come through the rewriting whole.
    write_file_text(path, long_line + "20310702\tcut\n");
    EXPECT_TRUE(
        world->delete_inconsistent_data(folder, "player_1_history.txt", world_date_simulated_date_of(2031, 7, 1)));
    EXPECT_EQ(file_text(path), long_line);
}
