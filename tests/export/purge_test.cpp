// purge_test.cpp - the purge of deleted teams, players and coaches: ids
// closed up from 1, every reference and text rewritten (a reference to a
// removed record becoming 0), pictures and text files renamed, the change
// log, a game being created left without files, and a failed text rewrite
// undone file by file with the league loaded again as last saved.
#include "export/maintenance/purge.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "export/maintenance/purge_file_journal.h"
#include "model/links/id_change_table.h"
#include "model/links/trade.h"
#include "platform/file_fault_seam.h"
#include "support/file_contents.h"
#include "support/saved_league.h"

namespace {

namespace fs = std::filesystem;
using TREE = std::map<std::string, std::string>;

// Every file below the folder by its relative path, with its bytes.
TREE tree_of(const std::string &root)
{
    // The error code given to the iterator's constructor turns a folder that cannot be opened into
    // an empty range, so a missing root gives an empty tree instead of an exception. Folders
    // themselves are not recorded, so an empty one that comes or goes does not show when two trees
    // are compared.
    TREE tree;
    std::error_code error;
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(root, error))
        if (entry.is_regular_file(error))
            tree[fs::relative(entry.path(), root).string()] = file_text(entry.path().string());
    return tree;
}

// Puts the folder back as the tree holds it: files it lacks go.
void lay_out_tree(const std::string &root, const TREE &tree)
{
    std::error_code error;
    // Paths are gathered first and removed after the walk, because the standard leaves open what a
    // directory iterator sees of entries removed while it runs.
    std::vector<fs::path> extra;
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(root, error))
        if (entry.is_regular_file(error) && !tree.count(fs::relative(entry.path(), root).string()))
            extra.push_back(entry.path());
    for (const fs::path &path : extra)
        fs::remove(path, error);
    for (const auto &[name, bytes] : tree) {
        // A file's folder may be gone as well, so its parents are made before it is written.
        fs::create_directories(fs::path(root + "/" + name).parent_path(), error);
        write_file_text(root + "/" + name, bytes);
    }
}

class PurgeTest : public SavedLeagueFixture {
protected:
    static std::string in(const std::unique_ptr<FOLDER> &folder, const char *name) { return folder->native_path(name); }
    static bool exists(const std::string &path) { return fs::exists(path); }

    // The change log's lines; fails the test unless there is exactly one,
    // named by the date and time with "_" for each colon.
    std::vector<std::string> changelog()
    {
        std::vector<std::string> found;
        for (const fs::directory_entry &entry : fs::directory_iterator(folder()))
            if (entry.path().filename().string().rfind("id_changelog_", 0) == 0)
                found.push_back(entry.path().string());
        // An EXPECT does not stop the function, so the early return below keeps found[0] valid;
        // the empty list then fails the caller's own comparison too.
        EXPECT_EQ(found.size(), 1u);
        if (found.size() != 1)
            return {};
        const std::string name = fs::path(found[0]).filename().string();
        EXPECT_TRUE(std::regex_match(name, std::regex(R"(id_changelog_\d{4}-\d\d-\d\d \d\d_\d\d_\d\d\.txt)"))) << name;
        return lines_of(file_text(found[0]));
    }
    bool has_changelog() const
    {
        for (const fs::directory_entry &entry : fs::directory_iterator(folder()))
            if (entry.path().filename().string().rfind("id_changelog_", 0) == 0)
                return true;
        return false;
    }
    // Keeps the order of the log, so a caller can compare the result with a full list. The word is
    // a plain prefix: it needs a closing tab after an id, or 15 would also match 150.
    static std::vector<std::string> lines_beginning(const std::vector<std::string> &lines, const char *word)
    {
        std::vector<std::string> kept;
        for (const std::string &line : lines)
            if (line.rfind(word, 0) == 0)
                kept.push_back(line);
        return kept;
    }

    // Players 2 to 7 deleted, with pictures and texts that name players
    // 15 and 20, which become 9 and 14.
    void delete_six_players_with_files()
    {
        // The six ids go from below the later players, so an id above 7 falls by 6: 8 becomes 2,
        // 15 becomes 9, 20 becomes 14, while 1 stays. Deleting marks the records, which keep their
        // ids until the purge.
        for (int32_t id = 2; id <= 7; ++id)
            DATABASE::delete_player(league.get_player(id));
        write_file_text(in(league.person_pictures_folder, "player_15.png"), "fifteen");
        write_file_text(in(league.person_pictures_folder, "player_20.jpg"), "twenty");
        write_file_text(in(league.person_pictures_folder, "player_3.png"), "three");
        write_file_text(in(league.person_pictures_folder, "left_over.save"), "stale");
        write_file_text(in(league.profile_pictures_folder, "player_15.png"), "fifteen profile");
        write_file_text(in(league.player_news_folder, "player_15_history.txt"), ":player#15> /players/player_20.html\n");
        write_file_text(in(league.player_news_folder, "player_3_history.txt"), "gone\n");
        // Two tokens of one player on the same line show whether the rewrite goes on after its
        // first match. The first line ends in CR LF, the second in LF; the purged text is expected
        // to have LF on both.
        write_file_text(in(league.league_news_folder, "day.txt"),
                        "<A:player#15> and <B:player#15> beat <C:player#20>\r\nsecond line\n");
    }
};

TEST_F(PurgeTest, NothingToPurgeWritesNoFileAndCountsNothing)
{
    ASSERT_TRUE(league.save_database(false));
    const TREE before = tree_of(folder());
    const PURGE_RESULT result = purge(&league);
    EXPECT_EQ(result.teams_removed + result.players_removed + result.coaches_removed, 0);
    EXPECT_FALSE(has_changelog());
    EXPECT_EQ(tree_of(folder()), before);
    EXPECT_EQ(league.players_by_id.count(), league_fixture::PLAYER_COUNT);
}

// Team 3 of 5 goes: 1 and 2 keep their ids (2 is deleted but has history),
// 4 and 5 become 3 and 4, and what named team 3 now names no team.
TEST_F(PurgeTest, RemovingTeamThreeOfFiveRenumbersAndLeavesNoReferenceToIt)
{
    auto fifth = std::make_unique<TEAM>("Fifthton", "FIF", "Fives");
    fifth->league_id = 1;
    league.add_team(std::move(fifth));
    league.world->leagues.get(0)->get_division(0, 0)->add_team_id(5);
    league.get_team(2)->deleted = 1;
    league.get_team(2)->history.add(std::make_unique<TEAM_HISTORY>(2));
    league.get_team(3)->deleted = 1;
    PLAYER *free_agent = league.get_player(53);
    free_agent->set_team(5, 5, 1);
    auto with_removed = std::make_unique<TRADE>();
    with_removed->team_a_id = 1;
    with_removed->team_b_id = 3;
    league.add_trade(std::move(with_removed));
    auto kept = std::make_unique<TRADE>();
    kept->team_a_id = 1;
    kept->team_b_id = 4;
    // Player 40 stands on the side of team 4. No player is removed here, so this id must stay 40
    // while the team beside it falls to 3.
    kept->players[1][0] = 40;
    league.add_trade(std::move(kept));
    // Team 4's file must take the name team_3_news.txt, which the removed team's file still holds,
    // so that one has to make way first. The differing texts tell afterwards which of the two
    // survived.
    write_file_text(in(league.team_news_folder, "team_4_news.txt"), "Four\n");
    write_file_text(in(league.team_news_folder, "team_3_news.txt"), "Three\n");
    write_file_text(in(league.league_news_folder, "scores.txt"), "<Gulls:team#4> beat <Otters:team#3>\n");
    ASSERT_TRUE(league.save_database(false));

    const PURGE_RESULT result = purge(&league);
    EXPECT_EQ(result.teams_removed, 1);
    EXPECT_EQ(result.players_removed, 0);
    EXPECT_EQ(result.coaches_removed, 0);
    ASSERT_EQ(league.teams.count(), 4);
    EXPECT_STREQ(league.get_team(2)->name.c_str(), "Easton");
    EXPECT_STREQ(league.get_team(3)->name.c_str(), "Stonefield");
    EXPECT_STREQ(league.get_team(4)->name.c_str(), "Fifthton");
    for (int32_t id = 1; id <= 4; ++id)
        EXPECT_EQ(league.get_team(id)->team_id, id);
    EXPECT_EQ(league.get_player(40)->team_id, 3);   // was team 4
    EXPECT_EQ(league.get_player(53)->team_id, 4);   // was team 5
    EXPECT_EQ(league.get_player(27)->team_id, 0);   // was on the removed team
    EXPECT_EQ(league.get_coach(5)->team_id, 0);
    const DIVISION *division = league.world->leagues.get(0)->get_division(0, 0);
    // A division's list closes up, whereas a player or coach of the removed team gets team 0: from
    // 1, 2, 3, 4, 5 the 3 drops out and the rest is renumbered to 1, 2, 3, 4.
    ASSERT_EQ(division->team_ids.count(), 4);
    for (int32_t t = 0; t < 4; ++t)
        EXPECT_EQ(*division->team_ids.get(t), t + 1);
    // The trade with the removed team is dead in its slot, so the other
    // keeps its id.
    ASSERT_EQ(league.trades.count(), 2);
    EXPECT_TRUE(league.trades.get(0)->deleted);
    EXPECT_FALSE(league.trades.get(1)->deleted);
    EXPECT_EQ(league.get_trade(2)->team_b_id, 3);
    EXPECT_EQ(league.get_trade(2)->players[1][0], 40);

    // The log runs by old id and also lists teams whose id did not change, so each of the five
    // teams has a line. The removed one has 0 as its new id.
    EXPECT_EQ(lines_beginning(changelog(), "team"),
              (std::vector<std::string>{"team\tchange\t1\t1", "team\tchange\t2\t2", "team\tdelete\t3\t0",
                                        "team\tchange\t4\t3", "team\tchange\t5\t4"}));
    EXPECT_EQ(file_text(in(league.team_news_folder, "team_3_news.txt")), "Four\n");
    EXPECT_FALSE(exists(in(league.team_news_folder, "team_4_news.txt")));
    // Just the number in a token changes: the removed team keeps its name in the text and gets id
    // 0.
    EXPECT_EQ(file_text(in(league.league_news_folder, "scores.txt")), "<Gulls:team#3> beat <Otters:team#0>\n");
    for (const auto &[name, bytes] : tree_of(league.team_news_folder->native_path()))
        EXPECT_EQ(name.find(".save"), std::string::npos) << name;
}

TEST_F(PurgeTest, DeletedPlayersOnlyRenumberPlayersWithTheirPicturesAndTexts)
{
    delete_six_players_with_files();
    // Read before the purge, since afterwards id 15 belongs to the player who was 21.
    const std::string first_name_of_15 = league.get_player(15)->get_first_name();
    ASSERT_TRUE(league.save_database(false));

    const PURGE_RESULT result = purge(&league);
    EXPECT_EQ(result.players_removed, 6);
    EXPECT_EQ(result.teams_removed, 0);
    EXPECT_EQ(result.coaches_removed, 0);
    ASSERT_EQ(league.players_by_id.count(), league_fixture::PLAYER_COUNT - 6);
    for (int32_t id = 1; id <= league.players_by_id.count(); ++id)
        EXPECT_EQ(league.get_player(id)->player_id, id);
    EXPECT_EQ(league.get_player(9)->get_first_name(), first_name_of_15);
    EXPECT_EQ(league.teams.count(), league_fixture::TEAM_COUNT);
    EXPECT_EQ(league.coaches.count(), league_fixture::COACH_COUNT);
    // Team 1's roster held players 1 to 13: the removed ones are 0 now.
    const TEAM *team = league.get_team(1);
    // Roster slots are not closed up: slots 1 to 6 held players 2 to 7 and are now 0, and slot 7
    // held player 8, who is now 2.
    EXPECT_EQ(team->roster[0], 1);
    EXPECT_EQ(team->roster[1], 0);
    EXPECT_EQ(team->roster[7], 2);

    const std::vector<std::string> log = changelog();
    EXPECT_TRUE(lines_beginning(log, "team").empty());
    EXPECT_TRUE(lines_beginning(log, "coach").empty());
    EXPECT_EQ(lines_beginning(log, "player\tdelete").size(), 6u);
    // The closing tab pins the old id, and at(0) throws if no line matches, which the test
    // framework reports as a failure.
    EXPECT_EQ(lines_beginning(log, "player\tchange\t15\t").at(0), "player\tchange\t15\t9");

    EXPECT_EQ(file_text(in(league.person_pictures_folder, "player_9.png")), "fifteen");
    EXPECT_EQ(file_text(in(league.profile_pictures_folder, "player_9.png")), "fifteen profile");
    EXPECT_EQ(file_text(in(league.person_pictures_folder, "player_14.jpg")), "twenty");
    for (const char *gone : {"player_3.png", "player_15.png", "player_20.jpg", "left_over.save"})
        EXPECT_FALSE(exists(in(league.person_pictures_folder, gone))) << gone;
    EXPECT_EQ(file_text(in(league.player_news_folder, "player_9_history.txt")), ":player#9> /players/player_14.html\n");
    EXPECT_FALSE(exists(in(league.player_news_folder, "player_3_history.txt")));
    EXPECT_FALSE(exists(in(league.player_news_folder, "player_15_history.txt")));
    // Every token is rewritten, each once: the second 15 and the 20 too.
    EXPECT_EQ(file_text(in(league.league_news_folder, "day.txt")),
              "<A:player#9> and <B:player#9> beat <C:player#14>\nsecond line\n");
}

TEST_F(PurgeTest, DeletedCoachesLeaveTheirStaffSlotsAndScoutingSetsEmpty)
{
    // The mark alone is enough for the purge to take him. Team 1 still names him as its manager at
    // this point, so the purge has to empty that slot itself.
    league.get_coach(1)->deleted = 1;   // manager of team 1
    ASSERT_TRUE(league.save_database(false));
    const PURGE_RESULT result = purge(&league);
    EXPECT_EQ(result.coaches_removed, 1);
    EXPECT_EQ(league.coaches.count(), league_fixture::COACH_COUNT - 1);
    EXPECT_EQ(league.get_team(1)->manager, 0);
    EXPECT_EQ(league.get_team(1)->pitching_coach, 1);   // was coach 2
    EXPECT_EQ(lines_beginning(changelog(), "coach"),
              (std::vector<std::string>{"coach\tdelete\t1\t0", "coach\tchange\t2\t1", "coach\tchange\t3\t2",
                                        "coach\tchange\t4\t3", "coach\tchange\t5\t4", "coach\tchange\t6\t5",
                                        "coach\tchange\t7\t6", "coach\tchange\t8\t7"}));
}

TEST_F(PurgeTest, AGameBeingCreatedIsPurgedWithoutTouchingAFile)
{
    delete_six_players_with_files();
    league.is_new_game_database = 1;
    // Holds the pictures and texts of the deleted players too. Equality afterwards means that just
    // the records in memory shrank, and it also rules out a change log.
    const TREE before = tree_of(folder());
    const PURGE_RESULT result = purge(&league);
    EXPECT_EQ(result.players_removed, 6);
    EXPECT_EQ(league.players_by_id.count(), league_fixture::PLAYER_COUNT - 6);
    EXPECT_EQ(tree_of(folder()), before);
}

// A text rewrite that cannot write its file: the purge is undone, every
// file as it was, the league as last saved, and the program goes on.
TEST_F(PurgeTest, AFailedTextRewriteLeavesEveryFileAndTheLeagueAsBefore)
{
    delete_six_players_with_files();
    ASSERT_TRUE(league.save_database(false));
    const TREE saved = tree_of(folder());

    // Once through to find the call: the changelog is the first open, the
    // league text's read the second and its rewrite the third.
    count_file_calls();
    purge(&league);
    disarm_file_fault_seam();
    // Position of the third open among calls of every kind, counted from 1, so index i gives i +
    // 1; 0 means it was not found. The && lets ++opens run for OPEN calls alone: for open, another
    // kind, open, open the result is 4.
    int64_t rewrite_call = 0;
    int opens = 0;
    const std::vector<FILE_CALL> &calls = file_calls_seen();
    for (size_t i = 0; i < calls.size() && rewrite_call == 0; ++i)
        if (calls[i] == FILE_CALL::OPEN && ++opens == 3)
            rewrite_call = static_cast<int64_t>(i) + 1;
    ASSERT_GT(rewrite_call, 0);

    // The counting run purged both disk and memory, so both are put back, the files first: loading
    // before that would read the purged files.
    lay_out_tree(folder(), saved);
    league.clear_database();
    ASSERT_TRUE(league.load_database(false));
    ASSERT_EQ(league.players_by_id.count(), league_fixture::PLAYER_COUNT);
    // As a load leaves the folder (its settings written).
    const TREE before = tree_of(folder());
    // A box shown by the counting run or the load must not pass for the failure message checked
    // below.
    saved_league::boxes_seen.clear();
    fail_file_call(rewrite_call);
    const PURGE_RESULT result = purge(&league);
    const bool fired = file_fault_fired();
    disarm_file_fault_seam();
    // A change in the number of file calls could make the fault miss. The test then ends here,
    // before a purge that succeeded fails the checks below for no visible reason.
    ASSERT_TRUE(fired);
    EXPECT_EQ(result.players_removed, 0);
    EXPECT_TRUE(saved_league::box_was_shown(PURGE_FAILED_TEXT));
    EXPECT_EQ(league.players_by_id.count(), league_fixture::PLAYER_COUNT);
    // Only the purge is undone. The deletion was saved before it, so player 3 is back under his
    // old id with his mark.
    EXPECT_TRUE(league.get_player(3)->deleted);
    const TREE after = tree_of(folder());
    // Two passes instead of one comparison of the maps, so that a failure names its file: the
    // first finds files lost or altered, the second finds files the purge made and left.
    for (const auto &[name, bytes] : before) {
        ASSERT_TRUE(after.count(name)) << name;
        EXPECT_EQ(after.at(name), bytes) << name;
    }
    for (const auto &[name, bytes] : after)
        EXPECT_TRUE(before.count(name)) << name << " was made";
}

TEST(PurgeTextRewrite, EveryTokenAndPathOfEachKindIsRewrittenOnce)
{
    ID_CHANGE_TABLE table;
    // The new id comes before the old one: 9, 15 turns 15 into 9, and a new id of 0 stands for a
    // removed record.
    table.add(ID_KIND::PLAYER, 9, 15);
    table.add(ID_KIND::PLAYER, 14, 20);
    table.add(ID_KIND::PLAYER, 15, 21);   // the 9 written for 15 must not become 15's next
    table.add(ID_KIND::PLAYER, 0, 3);
    table.add(ID_KIND::TEAM, 1, 2);
    table.add(ID_KIND::COACH, 4, 8);
    struct CASE {
        const char *line;
        const char *expected;
    };
    // Some lines must stay as they are: an id without an entry, digits followed by anything but
    // the closing bracket, a token without its end, a path without .html. The line with 21 and 15
    // tells a single pass from repeated replacing, which would carry 21 to 15 and on to 9.
    const CASE cases[] = {
        {"<a:player#15> <b:player#15> <c:player#20>", "<a:player#9> <b:player#9> <c:player#14>"},
        {"<x:player#21> then <y:player#15>", "<x:player#15> then <y:player#9>"},
        {"/players/player_15.html and /players/player_20.html", "/players/player_9.html and /players/player_14.html"},
        {"<t:team#2> /teams/team_2.html <c:coach#8> /coaches/coach_8.html",
         "<t:team#1> /teams/team_1.html <c:coach#4> /coaches/coach_4.html"},
        {"<gone:player#3>", "<gone:player#0>"},
        {"<kept:player#77>", "<kept:player#77>"},
        {"<odd:player#1x> :player#15 without end", "<odd:player#1x> :player#15 without end"},
        {"/players/player_15", "/players/player_15"},
        {"", ""},
    };
    for (const CASE &test : cases) {
        SCOPED_TRACE(test.line);
        EXPECT_EQ(rewrite_ids_in_text(test.line, &table), test.expected);
    }
}

TEST(PurgeChangelog, LinesAreTabSeparatedWithEmptyFieldsForMissingWords)
{
    const std::string path = testing::TempDir() + "/changelog_line.txt";
    FILE *file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    write_id_changelog_line("player", file, "change", 15, 9);
    // A null word leaves its field empty but keeps the tab, so the ids stay in the third and
    // fourth columns.
    write_id_changelog_line(nullptr, file, nullptr, 3, 0);
    // Closed before it is read, since buffered output may not have reached the file yet.
    std::fclose(file);
    EXPECT_EQ(file_text(path), "player\tchange\t15\t9\n\t\t3\t0\n");
    std::remove(path.c_str());
}

TEST_F(PurgeTest, ATextFolderRewriteNeedsAPrefixOfAKnownKind)
{
    PURGE_FILE_JOURNAL journal;
    ID_CHANGE_TABLE table;
    write_file_text(in(league.team_news_folder, "team_1_news.txt"), "x\n");
    // The prefix decides which kind of id is rewritten. As park_ belongs to none, the call is
    // refused with false and the file keeps its name.
    EXPECT_FALSE(update_ids_in_text_files(*league.team_news_folder, &table, "team text files", "park_", &journal));
    EXPECT_TRUE(exists(in(league.team_news_folder, "team_1_news.txt")));
}

}   // namespace
