// database_save_test.cpp - the save transaction of the fixture league: a
// save that fails at any file call leaves the last good save in place, the
// direct mode writes in place, a league never loaded is not touched, the
// incident folder and the restore copy what they should, and a world-data
// export leaves the consistency pass out until the next day.
#include "model/world/database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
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
#include "model/world/world.h"
#include "model/world/world_geo_xml.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/file_faults.h"
#include "support/saved_league.h"
#include "utilities/program_log.h"

using saved_league::boxes_seen;
using saved_league::dat_files;
using saved_league::lay_out;

using DatabaseSaveTest = SavedLeagueFixture;

TEST_F(DatabaseSaveTest, AFailedSaveLeavesTheLastGoodSaveInPlace)
{
    ASSERT_TRUE(league.save_database(false));
    const FOLDER_SNAPSHOT good = dat_files(folder());
    ASSERT_GE(good.size(), 10u);
    EXPECT_TRUE(dat_files(auto_save()).empty());   // a first save moves nothing
    EXPECT_FALSE(flag_file_exists());
    league.get_team(1)->name.set("Renamed");

    const int64_t calls = check_each_file_fault(
        [&] {
            lay_out(folder(), good);
            lay_out(auto_save(), {});
            delete_save_flag_file(league);
        },
        [&] { return league.save_database(false); },
        [&](bool ok, const FILE_FAULT &fault) {
            // A flag file that will not go after a whole save is only logged.
            if (!ok || fault.kind != FILE_CALL::DELETE) {
                EXPECT_FALSE(flag_file_exists()) << describe_file_fault(fault);
            }
            if (ok)
                return;
            EXPECT_EQ(dat_files(folder()), good) << describe_file_fault(fault);
            if (fault.kind == FILE_CALL::RENAME || fault.kind == FILE_CALL::OPEN) {
                EXPECT_TRUE(dat_files(auto_save()).empty() || dat_files(auto_save()) == good)
                    << describe_file_fault(fault);
            }
        });
    EXPECT_GT(calls, 20);

    // Done: the new save in place, the last one in "auto-save".
    lay_out(folder(), good);
    lay_out(auto_save(), {});
    ASSERT_TRUE(league.save_database(false));
    EXPECT_EQ(dat_files(auto_save()), good);
    EXPECT_NE(dat_files(folder()).at("teams.dat"), good.at("teams.dat"));
}

TEST_F(DatabaseSaveTest, AFailedSaveKeepsTheLastGoodMessagesAndEveryTextWhole)
{
    for (const char *subject : {"First", "Second", "Third"}) {
        auto message = std::make_unique<MAIL_MESSAGE>();
        message->delivery = 3;
        message->set_subject(subject);
        message->set_body("Old body\n");
        league.post_message(std::move(message), false);
    }
    ASSERT_TRUE(league.save_database(false));
    const FOLDER_SNAPSHOT good = dat_files(folder());
    const FOLDER_SNAPSHOT good_texts = snapshot_folder(league.messages_folder->native_path());
    ASSERT_EQ(good_texts.size(), 3u);
    ASSERT_FALSE(league.get_message_by_id(2)->text_changed);
    const std::string message_folder = league.messages_folder->native_path();

    const int64_t calls = check_each_file_fault(
        [&] {
            lay_out(folder(), good);
            lay_out(auto_save(), {});
            delete_save_flag_file(league);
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
            // Each text is the old one or the new one, whole; one that did
            // not get its new text waits for the next save.
            const FOLDER_SNAPSHOT texts = snapshot_folder(message_folder);
            EXPECT_EQ(texts.size(), 3u);
            EXPECT_EQ(texts.at("message2.txt"), good_texts.at("message2.txt"));
            for (int32_t id : {1, 3}) {
                const std::string name = "message" + std::to_string(id) + ".txt";
                const bool is_new = texts.at(name).find("New ") != std::string::npos;
                EXPECT_TRUE(is_new || texts.at(name) == good_texts.at(name)) << name;
                EXPECT_EQ(league.get_message_by_id(id)->text_changed, !is_new) << name;
            }
        });
    EXPECT_GT(calls, 20);
}

TEST_F(DatabaseSaveTest, AFileThatWillNotMoveStopsTheSaveBeforeAnyWrite)
{
    ASSERT_TRUE(league.save_database(false));
    const FOLDER_SNAPSHOT good = dat_files(folder());
    league.get_team(1)->name.set("Renamed");
    count_file_calls();
    ASSERT_TRUE(league.save_database(false));
    disarm_file_fault_seam();
    const std::vector<FILE_CALL> calls = file_calls_seen();
    lay_out(folder(), good);
    lay_out(auto_save(), {});
    int64_t third_move = 0;
    for (size_t i = 0, moves = 0; i < calls.size() && !third_move; ++i)
        if (calls[i] == FILE_CALL::RENAME && ++moves == 3)
            third_move = static_cast<int64_t>(i) + 1;
    ASSERT_GT(third_move, 0);
    fail_file_call(third_move);
    EXPECT_FALSE(league.save_database(false));
    disarm_file_fault_seam();
    EXPECT_EQ(dat_files(folder()), good);
    EXPECT_TRUE(dat_files(auto_save()).empty());
    EXPECT_FALSE(flag_file_exists());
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
    // Cut short after the files went aside and while teams.dat was written.
    const FOLDER_SNAPSHOT cut = {{"teams.dat", good.at("teams.dat").substr(0, 300)}};
    const auto interrupt = [&] {
        lay_out(auto_save(), good);
        lay_out(folder(), cut);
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

TEST_F(DatabaseSaveTest, AFacesFileThatCannotBeWrittenPutsEveryFileBack)
{
    league.get_player(1)->face = std::make_unique<PERSON_FACE>(1, PERSON_TYPE_PLAYER);
    ASSERT_TRUE(league.save_database(false));
    const FOLDER_SNAPSHOT good = dat_files(folder());
    league.get_team(1)->name.set("Renamed");
    count_file_calls();
    ASSERT_TRUE(league.save_database(false));
    disarm_file_fault_seam();
    // The transaction ends by deleting the flag file, the first delete after
    // the moves; faces.dat is the last record file written before it.
    const std::vector<FILE_CALL> calls = file_calls_seen();
    const auto first_move = std::find(calls.begin(), calls.end(), FILE_CALL::RENAME);
    const auto flag_delete = std::find(first_move, calls.end(), FILE_CALL::DELETE);
    ASSERT_NE(flag_delete, calls.end());
    const auto last_before_end = [&](FILE_CALL kind) {
        const auto found = std::find(std::make_reverse_iterator(flag_delete), calls.rend(), kind);
        return static_cast<int64_t>(calls.rend() - found);
    };
    // A failed open, write, or close (a full disk shows at the close).
    for (FILE_CALL kind : {FILE_CALL::OPEN, FILE_CALL::WRITE, FILE_CALL::CLOSE}) {
        SCOPED_TRACE(file_call_name(kind));
        lay_out(folder(), good);
        lay_out(auto_save(), {});
        boxes_seen.clear();
        fail_file_call(last_before_end(kind));
        EXPECT_FALSE(league.save_database(false));
        EXPECT_TRUE(file_fault_fired());
        disarm_file_fault_seam();
        EXPECT_EQ(dat_files(folder()), good);
        EXPECT_FALSE(flag_file_exists());
        EXPECT_TRUE(saved_league::box_was_shown("database_files_restored"));
    }
}

TEST_F(DatabaseSaveTest, AfterAWorldDataExportSavesLeaveTheConsistencyPassOutUntilTheNextDay)
{
    TEAM *team = league.get_team(1);
    ASSERT_TRUE(export_world_data_to_xml(league.world.get(), *league.import_export_folder, "world.xml", nullptr));
    team->roster[150] = 9999;   // names no player: the pass would take it off
    ASSERT_TRUE(league.save_database(false));
    EXPECT_EQ(team->roster[150], 9999);
    EXPECT_FALSE(advance_world(league.world.get(), false));
    ASSERT_TRUE(league.save_database(false));
    EXPECT_EQ(team->roster[150], 0);
}
