// database_save_test.cpp - the save transaction of the fixture league: a
// move failing after the commit is finished at the next open, the direct
// mode writes in place, a league never loaded is not touched, the
// incident folder and the restore copy what they should, and a world-data
// export leaves the consistency pass out until the next day.
#include "model/world/database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/people/person_face.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/day_step.h"
#include "model/world/league_transaction.h"
#include "model/world/mail_message.h"
#include "model/world/save_manifest.h"
#include "model/world/saved_games.h"
#include "model/world/world.h"
#include "model/world/world_geo_xml.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/file_faults.h"
#include "support/saved_league.h"
#include "utilities/game_explorer.h"
#include "utilities/program_log.h"

using saved_league::boxes_seen;
using saved_league::dat_files;
using saved_league::lay_out;
using saved_league::remove_save_manifests;

// The saved games in memory: the fault loops save hundreds of times, and
// nothing here is about the disk's own syncs.
class DatabaseSaveTest : public SavedLeagueFixture {
protected:
    DatabaseSaveTest() { keep_saved_games_in_memory(); }
};

TEST_F(DatabaseSaveTest, AFailedSaveKeepsTheLastGoodMessagesAndEveryTextWhole)
{
    saved_league::post_messages(league, {"First", "Second", "Third"}, "Old body\n");
    ASSERT_TRUE(league.save_database(false));
    const FOLDER_SNAPSHOT good = dat_files(folder());
    // The whole save state goes back each time: a fault after the commit
    // leaves a committed save behind, which the next save would finish.
    const FOLDER_SNAPSHOT good_state = saved_league::save_state(folder());
    const FOLDER_SNAPSHOT good_texts = snapshot_folder(league.messages_folder->native_path());
    ASSERT_EQ(good_texts.size(), 3u);
    ASSERT_FALSE(league.get_message_by_id(2)->text_changed);
    const std::string message_folder = league.messages_folder->native_path();

    const int64_t calls = check_each_file_fault(
        [&] {
            saved_league::lay_out_save_state(folder(), good_state);
            for (const auto &[name, bytes] : good_texts)
                write_file_text(message_folder + "/" + name, bytes);
            league.get_message_by_id(1)->set_body("New body\n");
            league.get_message_by_id(3)->set_subject("New subject");
        },
        [&] { return league.save_database(false); },
        [&](bool ok, const FILE_FAULT &fault) {
            SCOPED_TRACE(describe_file_fault(fault));
            if (!ok) {
                EXPECT_EQ(dat_files(folder()), good);
                DATABASE reread("Fixture.lg");
                reread.league_folder = std::make_unique<FOLDER>(*league.league_folder);
                EXPECT_TRUE(reread.load_messages());
                EXPECT_EQ(reread.messages.count(), 3);
            }
            // A save that failed committed nothing: every text is the old
            // one, whole, and the changed ones wait for the next save.
            if (ok)
                return;
            const FOLDER_SNAPSHOT texts = snapshot_folder(message_folder);
            EXPECT_EQ(texts, good_texts);
            for (int32_t id : {1, 3})
                EXPECT_TRUE(league.get_message_by_id(id)->text_changed) << id;
        });
    EXPECT_GT(calls, 20);
}

// A text committed with the save is stored as saved, so a league loaded
// again does not write every message text anew at its next save.
TEST_F(DatabaseSaveTest, TextsCommittedWithTheSaveAreNotWrittenAgainAfterALoad)
{
    saved_league::post_messages(league, {"First", "Second"}, "Body\n");
    ASSERT_TRUE(league.save_database(false));
    league.get_message_by_id(2)->set_body("Changed after the save\n");
    DATABASE reread("Fixture.lg");
    reread.league_folder = std::make_unique<FOLDER>(*league.league_folder);
    ASSERT_TRUE(reread.load_messages());
    ASSERT_EQ(reread.messages.count(), 2);
    for (int32_t id : {1, 2})
        EXPECT_FALSE(reread.get_message_by_id(id)->text_changed) << id;
    EXPECT_TRUE(league.get_message_by_id(2)->text_changed);
}

// A later save writes only the changed text; the others stay where they are
// and keep their listing from the last save, a text put in the folder since
// is listed as it is, and what is hidden or a folder is not listed at all.
TEST_F(DatabaseSaveTest, ALaterSaveListsTheTextsItDidNotWrite)
{
    saved_league::post_messages(league, {"First", "Second", "Third"}, "Body\n");
    ASSERT_TRUE(league.save_database(false));
    const std::string texts = league.messages_folder->native_path();
    const FOLDER_SNAPSHOT before = snapshot_folder(texts);
    ASSERT_EQ(before.size(), 3u);
    league.get_message_by_id(2)->set_body("Changed\n");
    write_file_text(texts + "/message99.txt", "Put here by hand\n");
    write_file_text(texts + "/.hidden.txt", "x");
    std::filesystem::create_directory(texts + "/sub");
    ASSERT_TRUE(league.save_database(false));

    const FOLDER_SNAPSHOT after = snapshot_folder(texts);
    EXPECT_EQ(after.at(message_text_file_name(1)), before.at(message_text_file_name(1)));
    EXPECT_EQ(after.at(message_text_file_name(3)), before.at(message_text_file_name(3)));
    EXPECT_NE(after.at(message_text_file_name(2)), before.at(message_text_file_name(2)));
    SAVE_MANIFEST manifest;
    ASSERT_TRUE(read_league_manifest(*league.league_folder, &manifest));
    for (const char *name : {"messages/message99.txt", "messages/.hidden.txt", "messages/sub"})
        EXPECT_EQ(manifest.find(name) != nullptr, name == std::string("messages/message99.txt")) << name;
    for (int32_t id : {1, 2, 3})
        EXPECT_TRUE(manifest.find(std::string("messages/") + message_text_file_name(id))) << id;
    std::string problem;
    EXPECT_TRUE(check_league_files(*league.league_folder, &problem, nullptr)) << problem;
    EXPECT_FALSE(has_staged_save(*league.league_folder));
}

// The save is committed once its list is renamed; a move after that which
// fails leaves the save done, with a warning, and the next open finishes it.
TEST_F(DatabaseSaveTest, AMoveFailingAfterTheCommitIsFinishedWhenTheLeagueOpens)
{
    ASSERT_TRUE(league.save_database(false));
    const FOLDER_SNAPSHOT good = dat_files(folder());
    const FOLDER_SNAPSHOT good_state = saved_league::save_state(folder());
    league.get_team(1)->name.set("Renamed");
    count_file_calls();
    ASSERT_TRUE(league.save_database(false));
    disarm_file_fault_seam();
    std::vector<FILE_CALL> calls = file_calls_seen();
    // The save ends with the saved-games list, whose file is renamed into
    // place too: the last rename before it moves the league's list into the
    // league folder.
    count_file_calls();
    ASSERT_TRUE(save_saved_game_file(league));
    disarm_file_fault_seam();
    ASSERT_LT(file_calls_seen().size(), calls.size());
    calls.resize(calls.size() - file_calls_seen().size());
    const auto last_move = std::find(calls.rbegin(), calls.rend(), FILE_CALL::RENAME);
    ASSERT_NE(last_move, calls.rend());

    saved_league::lay_out_save_state(folder(), good_state);
    boxes_seen.clear();
    fail_file_call(static_cast<int64_t>(calls.rend() - last_move));
    EXPECT_TRUE(league.save_database(false));
    EXPECT_TRUE(file_fault_fired());
    disarm_file_fault_seam();
    EXPECT_TRUE(saved_league::box_was_shown("db_save_warnings"));
    EXPECT_FALSE(saved_league::box_was_shown("database_files_restored"));
    EXPECT_TRUE(has_committed_save(*league.league_folder));
    // Every file but the list had moved into place already.
    const FOLDER_SNAPSHOT saved = dat_files(folder());
    ASSERT_NE(saved.at("teams.dat"), good.at("teams.dat"));

    boxes_seen.clear();
    {
        DATABASE opened{"Fixture.lg"};
        app_state.database = &opened;
        ASSERT_TRUE(opened.load_database(true));
        EXPECT_STREQ(opened.get_team(1)->name.c_str(), "Renamed");
        opened.initialized = 0;
        app_state.database = &league;
    }
    EXPECT_TRUE(saved_league::box_was_shown("interrupted_save_completed"));
    EXPECT_FALSE(has_staged_save(*league.league_folder));
    EXPECT_EQ(saved_league::names_differing(dat_files(folder()), saved), std::vector<std::string>{});
    EXPECT_EQ(saved_league::names_differing(dat_files(auto_save()), good), std::vector<std::string>{});
}

TEST_F(DatabaseSaveTest, DirectModeWritesInPlaceWithoutFlagOrRollBack)
{
    app_state.config.set_for_run("dat_file_mode", SAVE_MODE_DIRECT);
    ASSERT_EQ(save_mode(), SAVE_MODE_DIRECT);
    ASSERT_TRUE(league.save_database(false));
    EXPECT_TRUE(dat_files(auto_save()).empty());
    ASSERT_TRUE(league.save_database(false));
    EXPECT_TRUE(dat_files(auto_save()).empty());
    EXPECT_FALSE(flag_file_exists());
    EXPECT_EQ(std::count(boxes_seen.begin(), boxes_seen.end(), "database_files_restored"), 0);
}

TEST_F(DatabaseSaveTest, ALeagueNeverLoadedIsNotTouched)
{
    ASSERT_TRUE(league.save_database(false));
    const FOLDER_SNAPSHOT before = snapshot_folder(folder());
    league.initialized = 0;
    EXPECT_FALSE(league.save_database(false));
    EXPECT_EQ(snapshot_folder(folder()), before);
}

TEST_F(DatabaseSaveTest, IncidentFilesAndTheRestore)
{
    // Without "auto-save": the incident keeps the league's files, the
    // restore fails with its box.
    write_file_text(folder() + "/parks.dat", "parks");
    write_file_text(folder() + "/OLD.DAT", "capitals");
    std::remove(auto_save().c_str());
    ASSERT_TRUE(league.save_db_incident_files());
    EXPECT_FALSE(league.restore_from_auto_save_folder());
    EXPECT_EQ(boxes_seen.back(), "could_not_open_auto_save");
    FOLDER_SNAPSHOT incident;
    for (const auto &[name, bytes] : snapshot_folder(folder()))
        if (name.rfind("incident_", 0) == 0)
            incident[name.substr(name.find('/') + 1)] = bytes;
    EXPECT_EQ(incident.at("dat/parks.dat"), "parks");
    EXPECT_EQ(incident.at("dat/OLD.DAT"), "capitals");
    EXPECT_TRUE(incident.count("auto-save/"));

    // An empty "auto-save" restores nothing and succeeds; a full one puts
    // its files back over the league's.
    FOLDER saved = *league.league_folder;
    ASSERT_TRUE(saved.enter_subfolder(AUTO_SAVE_FOLDER_NAME, true));
    EXPECT_TRUE(league.restore_from_auto_save_folder());
    EXPECT_EQ(file_text(folder() + "/parks.dat"), "parks");
    write_file_text(auto_save() + "/parks.dat", "last good parks");
    EXPECT_TRUE(league.restore_from_auto_save_folder());
    EXPECT_EQ(file_text(folder() + "/parks.dat"), "last good parks");
    EXPECT_EQ(file_text(auto_save() + "/parks.dat"), "last good parks");
}

TEST_F(DatabaseSaveTest, AnInterruptedSaveIsRestoredWhenTheLeagueOpens)
{
    for (const char *name : {"injuries.txt", "off_field_injuries.txt"})
        write_file_text(folder() + "/" + name, "header\n");
    ASSERT_TRUE(league.save_database(false));
    const FOLDER_SNAPSHOT good = dat_files(folder());
    // A save of an earlier version, which wrote in place without a list of
    // its files, cut short after the files went aside and while teams.dat
    // was written.
    const FOLDER_SNAPSHOT cut = {{"teams.dat", good.at("teams.dat").substr(0, 300)}};
    const auto interrupt = [&] {
        lay_out(auto_save(), good);
        lay_out(folder(), cut);
        for (const std::string &path : {folder(), auto_save()})
            remove_save_manifests(path);
        write_file_text(league.settings_folder->native_path(SAVE_FLAG_FILE_NAME), "Start saving database files at\n");
    };
    const auto incident_files = [&] {
        FOLDER_SNAPSHOT files;
        for (const auto &[name, bytes] : snapshot_folder(folder()))
            if (name.rfind("incident_", 0) == 0 && name.back() != '/')
                files[name.substr(name.find('/') + 1)] = bytes;
        return files;
    };

    interrupt();
    {
        DATABASE opened{"Fixture.lg"};
        app_state.database = &opened;
        saved_league::cancel_identifier = "db_save_flag_is_set";
        EXPECT_FALSE(opened.load_database(true));
        app_state.database = &league;
    }
    EXPECT_TRUE(save_flag_file_exists(league));
    EXPECT_EQ(dat_files(folder()), cut);
    EXPECT_TRUE(incident_files().empty());

    saved_league::cancel_identifier = nullptr;
    {
        DATABASE opened{"Fixture.lg"};
        app_state.database = &opened;
        ASSERT_TRUE(opened.load_database(true));
        EXPECT_EQ(opened.teams.count(), league_fixture::TEAM_COUNT);
        EXPECT_EQ(opened.coaches.count(), league_fixture::COACH_COUNT);
        EXPECT_STREQ(opened.get_team(2)->name.c_str(), league.get_team(2)->name.c_str());
        opened.initialized = 0;
        app_state.database = &league;
    }
    EXPECT_FALSE(save_flag_file_exists(league));
    EXPECT_EQ(dat_files(folder()), good);
    const FOLDER_SNAPSHOT kept = incident_files();
    EXPECT_EQ(kept.at("dat/teams.dat"), cut.at("teams.dat"));
    EXPECT_EQ(kept.at("auto-save/parks.dat"), good.at("parks.dat"));
    EXPECT_NE(std::find(boxes_seen.begin(), boxes_seen.end(), "last_successful_save_restored"), boxes_seen.end());
}

TEST_F(DatabaseSaveTest, AfterAWorldDataExportSavesLeaveTheConsistencyPassOutUntilTheNextDay)
{
    TEAM *team = league.get_team(1);
    ASSERT_TRUE(export_world_data_to_xml(league.world.get(), *league.import_export_folder, "world.xml", nullptr));
    team->roster.set(150, 9999);   // names no player: the pass would take it off
    ASSERT_TRUE(league.save_database(false));
    EXPECT_EQ(team->roster[150], 9999);
    league.world->auto_save = 0;
    EXPECT_TRUE(advance_world(league.world.get(), false));
    ASSERT_TRUE(league.save_database(false));
    EXPECT_EQ(team->roster[150], 0);
}

// A league without its folder object makes it under the saved games; when
// the saved games folder is not known or the league folder cannot be made,
// the save ends with its box before anything is written.
TEST_F(DatabaseSaveTest, AFolderThatCannotBeMadeEndsTheSaveWithItsBox)
{
    namespace fs = std::filesystem;
    const std::string league_path = folder();
    league.league_folder.reset();
    ASSERT_TRUE(league.save_database(false));
    ASSERT_TRUE(league.league_folder);
    EXPECT_EQ(league.league_folder->native_path(), league_path);
    EXPECT_TRUE(dat_files(league_path).count("teams.dat"));

    // The league folder's name taken by a file.
    fs::rename(league_path, league_path + ".kept");
    write_file_text(league_path, "not a folder");
    league.league_folder.reset();
    boxes_seen.clear();
    EXPECT_FALSE(league.save_database(false));
    EXPECT_EQ(boxes_seen, std::vector<std::string>{"DATABASE::save_database - Could not open or create league folder!"});
    EXPECT_EQ(file_text(league_path), "not a folder");
    EXPECT_FALSE(league.league_folder);

    // No saved games folder known at all (before start-up registers it).
    reset_folder_roots();
    boxes_seen.clear();
    EXPECT_FALSE(league.save_database(false));
    EXPECT_EQ(boxes_seen, std::vector<std::string>{"DATABASE::save_database - Could not open saved games folder!"});
    EXPECT_FALSE(league.league_folder);
    ASSERT_TRUE(set_standard_custom_roots(true));
}

// A whole save puts the league in the saved-games list and leaves the
// desktop's saved-game file of the league, with the main league's logo as
// its picture.
TEST_F(DatabaseSaveTest, ASaveWritesTheLeaguesSavedGameFile)
{
    ASSERT_TRUE(league.images_folder);
    write_file_text(league.images_folder->native_path("FL.png"), "logo bytes");
    create_saved_games_list();
    ASSERT_TRUE(league.save_database(false));
    destroy_saved_games_list();
    EXPECT_FALSE(saved_league::box_was_shown("db_save_warnings"));

    SAVED_GAMES_LIST list;
    ASSERT_TRUE(load_saved_games_list(&list, FOLDER("$SAVEDGAMES")));
    const SAVED_GAME_FILE *entry = find_or_add_saved_game(&list, "Fixture");
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry->folder_name.c_str(), "Fixture.lg");
    EXPECT_STREQ(entry->main_league_abbr.c_str(), "FL");
    FOLDER shortcuts;
    ASSERT_TRUE(get_game_explorer_saved_games_folder(&shortcuts));
    const std::string saved_game = file_text(shortcuts.native_path("Fixture.kvrnlg"));
    ASSERT_EQ(saved_game.size(), RICH_SAVE_HEADER_SIZE + 4u + std::string("logo bytes").size());
    EXPECT_EQ(saved_game.substr(saved_game.size() - 10), "logo bytes");
}

// A league whose save fails while it closes stays loaded, so that nothing
// the user could not save is lost; a save that works closes it.
TEST_F(DatabaseSaveTest, AFailedSaveOnClosingKeepsTheLeagueOpen)
{
    ASSERT_TRUE(league.save_database(false));
    count_file_calls();
    ASSERT_TRUE(league.save_database(false));
    disarm_file_fault_seam();
    // The first write whose failure fails the save (those of the settings
    // before it are only logged).
    const std::vector<FILE_CALL> calls = file_calls_seen();
    int64_t failing = 0;
    for (size_t i = 0; i < calls.size() && !failing; ++i) {
        if (calls[i] != FILE_CALL::WRITE)
            continue;
        fail_file_call(static_cast<int64_t>(i) + 1);
        if (!league.save_database(false))
            failing = static_cast<int64_t>(i) + 1;
        disarm_file_fault_seam();
    }
    ASSERT_GT(failing, 0);

    boxes_seen.clear();
    fail_file_call(failing);
    EXPECT_FALSE(league.save_database(true));
    disarm_file_fault_seam();
    EXPECT_TRUE(league.initialized);
    EXPECT_EQ(league.teams.count(), league_fixture::TEAM_COUNT);
    EXPECT_TRUE(saved_league::box_was_shown("database_files_restored"));

    ASSERT_TRUE(league.save_database(true));
    EXPECT_FALSE(league.initialized);
    EXPECT_EQ(league.teams.count(), 0);
}
