// database_load_test.cpp - the fixture league opened from its folder: a
// load and a save keep every byte, a damaged or missing file is refused or
// restored from the last good save, and a reader asking for a re-save gets
// one, once.
#include "model/world/database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/links/export.h"
#include "model/links/reports.h"
#include "model/links/setup.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/person_face.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/save_manifest.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/saved_league.h"

namespace {

using saved_league::box_was_shown;
using saved_league::boxes_seen;
using saved_league::dat_files;
using saved_league::dat_files_without_time;
using saved_league::lay_out;
using saved_league::remove_save_manifests;

class DatabaseLoadTest : public SavedLeagueFixture {
protected:
    DatabaseLoadTest()
    {
        for (const char *name : {"injuries.txt", "off_field_injuries.txt"})
            write_file_text(folder() + "/" + name, "header\n");
        // Every file holds records: a retired player, and a face of each
        // kind of person.
        league.get_player(58)->retired = 1;
        league.get_player(3)->face = std::make_unique<PERSON_FACE>(3, PERSON_TYPE_PLAYER);
        league.get_coach(2)->face = std::make_unique<PERSON_FACE>(2, PERSON_TYPE_COACH);
        league.human_managers.get(0)->face = std::make_unique<PERSON_FACE>(1, PERSON_TYPE_MANAGER);
    }

    // Opens the league from its folder as the loaded league, runs then on
    // it when it loaded, and closes it unsaved.
    bool open_league(const std::function<void(DATABASE &)> &then = nullptr)
    {
        DATABASE opened{"Fixture.lg"};
        app_state.database = &opened;
        const bool loaded = opened.load_database(true);
        if (loaded && then)
            then(opened);
        opened.initialized = 0;
        app_state.database = &league;
        return loaded;
    }
    bool open_and_save()
    {
        bool saved = false;
        return open_league([&](DATABASE &opened) { saved = opened.save_database(false); }) && saved;
    }
};

}   // namespace

TEST_F(DatabaseLoadTest, ALoadAndASaveKeepEveryByte)
{
    ASSERT_TRUE(league.save_database(false));
    ASSERT_TRUE(open_and_save());
    const FOLDER_SNAPSHOT first = dat_files_without_time(folder());
    for (const char *name : {"players.dat", "retired.dat", "faces.dat", "games_in_progress.dat", "world.dat",
                             "teams.dat", "coaches.dat", "names.dat"})
        EXPECT_TRUE(first.count(name)) << name;
    ASSERT_TRUE(open_and_save());
    const FOLDER_SNAPSHOT second = dat_files_without_time(folder());
    ASSERT_EQ(second.size(), first.size());
    for (const auto &[name, bytes] : first)
        EXPECT_TRUE(second.count(name) && second.at(name) == bytes) << name << " changed at byte "
            << std::mismatch(bytes.begin(), bytes.end(), second.at(name).begin(), second.at(name).end()).first - bytes.begin()
            << " of " << bytes.size() << "/" << second.at(name).size();

    EXPECT_TRUE(open_league([](DATABASE &opened) {
        EXPECT_EQ(opened.players_by_id.count(), league_fixture::PLAYER_COUNT);
        EXPECT_EQ(opened.active_players.size(), static_cast<size_t>(league_fixture::PLAYER_COUNT - 1));
        EXPECT_TRUE(opened.get_player(58)->retired);
        EXPECT_TRUE(opened.get_player(3)->has_face());
        EXPECT_TRUE(opened.get_coach(2)->has_face());
        EXPECT_TRUE(opened.human_managers.get(0)->has_face());
        EXPECT_EQ(opened.get_team(1)->roster[0], 1);
    }));
}

// A league made where the installed injury tables were not found played
// without injuries and saved; it opens again, still without them, and a
// table that turns up later is read at the next load.
TEST_F(DatabaseLoadTest, ALeagueWithoutInjuryTablesAnywhereStillOpens)
{
    FOLDER installed("$MYCUSTDATA/no_installed_data", true);
    set_custom_folder_root("$MYAPPDATA", installed);
    for (const char *name : {"injuries.txt", "off_field_injuries.txt"})
        std::remove((folder() + "/" + name).c_str());
    ASSERT_TRUE(league.save_database(false));
    boxes_seen.clear();
    EXPECT_TRUE(open_league([](DATABASE &opened) {
        EXPECT_EQ(opened.injury_types.count(), 0);
        EXPECT_EQ(opened.off_field_injury_types.count(), 0);
        EXPECT_EQ(opened.players_by_id.count(), league_fixture::PLAYER_COUNT);
    }));
    for (const std::string &box : boxes_seen)
        EXPECT_EQ(box.find("error occurred while loading"), std::string::npos) << box;

    write_file_text(folder() + "/injuries.txt", "header\n1,30,0,0,1,0,0,0,0,1,strain,,5\n");
    EXPECT_TRUE(open_league([](DATABASE &opened) { EXPECT_EQ(opened.injury_types.count(), 1); }));
}

// A league of an earlier version: no list of its saved files tells a world
// file of another generation from a damaged one.
TEST_F(DatabaseLoadTest, WorldFileMissingOrOfAnotherGenerationIsRefusedBeforeAnyRead)
{
    ASSERT_TRUE(league.save_database(false));
    remove_save_manifests(folder());
    const std::string world = file_text(folder() + "/world.dat");
    std::string damaged = world;
    damaged[2] = 'X';   // the magic
    struct CASE {
        const char *name;
        bool present;
        const std::string bytes;
        const char *message;
    };
    const CASE cases[] = {
        {"missing", false, "", "KVRN cannot load this database because the file world.dat is missing!"},
        {"damaged magic", true, damaged,
         "KVRN cannot load this database because it has been created with an earlier version of KVRN. Please "
         "use the 'Import KVRN 12' button to import the database."},
    };
    for (const CASE &refused : cases) {
        SCOPED_TRACE(refused.name);
        std::remove((folder() + "/world.dat").c_str());
        if (refused.present)
            write_file_text(folder() + "/world.dat", refused.bytes);
        boxes_seen.clear();
        EXPECT_FALSE(open_league());
        // Refused before any file is read: no load error, no restore offered.
        ASSERT_EQ(boxes_seen.size(), 1u);
        EXPECT_EQ(boxes_seen[0], refused.message);
    }
    write_file_text(folder() + "/world.dat", world);
    EXPECT_TRUE(open_league());
}

TEST_F(DatabaseLoadTest, ACutPlayersFileIsRestoredFromTheLastSave)
{
    ASSERT_TRUE(league.save_database(false));
    ASSERT_TRUE(league.save_database(false));   // the first save now waits in "auto-save"
    const std::string players = file_text(folder() + "/players.dat");
    const std::string cut = players.substr(0, players.size() / 2);
    write_file_text(folder() + "/players.dat", cut);

    saved_league::cancel_identifier = "problem_occurred_while_loading_league";
    EXPECT_FALSE(open_league());
    EXPECT_EQ(file_text(folder() + "/players.dat"), cut);

    saved_league::cancel_identifier = nullptr;
    boxes_seen.clear();
    EXPECT_TRUE(open_league([](DATABASE &opened) {
        EXPECT_EQ(opened.players_by_id.count(), league_fixture::PLAYER_COUNT);
    }));
    EXPECT_TRUE(box_was_shown("problem_occurred_while_loading_league"));
    EXPECT_TRUE(box_was_shown("incident_files_saved"));
    EXPECT_EQ(dat_files_without_time(folder()).at("players.dat"), dat_files_without_time(auto_save()).at("players.dat"));
    EXPECT_EQ(file_text(folder() + "/players.dat").size(), players.size());
    std::string kept;
    for (const auto &[name, bytes] : snapshot_folder(folder()))
        if (name.rfind("incident_", 0) == 0 && name.find("/dat/players.dat") != std::string::npos)
            kept = bytes;
    EXPECT_EQ(kept, cut);
}

// Damage of every kind a record file meets, with the list of the saved
// files (which vouches for each file's bytes) and without it (a league of an
// earlier version, where the readers' own checks stand alone): refused with
// a message naming the file, the restore offered, never read short.
TEST_F(DatabaseLoadTest, ADamagedRecordFileIsRefusedByNameWithTheRestoreOffered)
{
    ASSERT_TRUE(league.save_database(false));
    const FOLDER_SNAPSHOT good = dat_files(folder());
    const std::string list = file_text(folder() + "/" + SAVE_MANIFEST_FILE_NAME);
    constexpr size_t COUNT_OFFSET = 115;   // the record count in the header
    const auto with_count = [](std::string bytes, int32_t count) {
        std::memcpy(&bytes[COUNT_OFFSET], &count, sizeof count);
        return bytes;
    };
    struct CASE {
        const char *name;
        const char *file;
        std::function<std::string(const std::string &)> damage;
    };
    const CASE cases[] = {
        {"a team count that lost a bit", "teams.dat",
         [&](const std::string &bytes) { return with_count(bytes, league_fixture::TEAM_COUNT ^ 1); }},
        {"a manager count of 0", "human_managers.dat", [&](const std::string &bytes) { return with_count(bytes, 0); }},
        {"bytes after the last player", "players.dat", [](const std::string &bytes) { return bytes + "more"; }},
        {"cut in the header", "coaches.dat", [](const std::string &bytes) { return bytes.substr(0, 100); }},
        {"cut in the first third", "coaches.dat",
         [](const std::string &bytes) { return bytes.substr(0, bytes.size() / 3); }},
        {"cut one byte short", "parks.dat", [](const std::string &bytes) { return bytes.substr(0, bytes.size() - 1); }},
        {"the world file's start", "world.dat",
         [](std::string bytes) {
             bytes[1] = 'X';   // the first letter of the magic
             return bytes;
         }},
    };
    saved_league::cancel_identifier = "problem_occurred_while_loading_league";
    for (const bool listed : {true, false}) {
        for (const CASE &damaged : cases) {
            SCOPED_TRACE(std::string(damaged.name) + (listed ? ", listed" : ", earlier version"));
            lay_out(folder(), good);
            remove_save_manifests(folder());
            if (listed)
                write_file_text(folder() + "/" + SAVE_MANIFEST_FILE_NAME, list);
            write_file_text(folder() + "/" + damaged.file, damaged.damage(good.at(damaged.file)));
            boxes_seen.clear();
            saved_league::error_details_seen.clear();
            EXPECT_FALSE(open_league());
            if (!listed && std::string(damaged.file) == "world.dat") {
                // Without the list a world file that is not ours may be an
                // earlier version's.
                EXPECT_TRUE(box_was_shown("KVRN cannot load this database because it has been created with an "
                                          "earlier version of KVRN. Please use the 'Import KVRN 12' button to "
                                          "import the database."));
                continue;
            }
            EXPECT_TRUE(box_was_shown("problem_occurred_while_loading_league"));
            const auto &details = saved_league::error_details_seen;
            EXPECT_TRUE(std::any_of(details.begin(), details.end(), [&](const std::string &detail) {
                return detail.find(damaged.file) != std::string::npos;
            })) << "no message names " << damaged.file;
            // Refused, so nothing was written over.
            EXPECT_EQ(file_text(folder() + "/" + damaged.file), damaged.damage(good.at(damaged.file)));
        }
    }
    saved_league::cancel_identifier = nullptr;
    lay_out(folder(), good);
    write_file_text(folder() + "/" + SAVE_MANIFEST_FILE_NAME, list);
    EXPECT_TRUE(open_league());
}

TEST_F(DatabaseLoadTest, AReaderAskingForAResaveGetsASaveAndASecondLoad)
{
    ASSERT_TRUE(league.save_database(false));
    // A league of an earlier version, without its weather file.
    std::remove((folder() + "/weather.dat").c_str());
    remove_save_manifests(folder());
    static int asked = 0;
    asked = 0;
    const SETUP_WEATHER_LINK link = {[](DATABASE *database) {
        ++asked;
        database_needs_resave = true;
        database->add_weather(std::make_unique<WEATHER>());
    }};
    install_setup_weather_link(&link);
    EXPECT_TRUE(open_league([](DATABASE &opened) { EXPECT_EQ(opened.overwrite_default_files, 0); }));
    EXPECT_EQ(asked, 1);   // the second load read the weather the save wrote
    EXPECT_TRUE(dat_files(folder()).count("weather.dat"));
    EXPECT_FALSE(database_needs_resave);

    // A load that fails with the re-save asked for ends at once.
    std::remove((folder() + "/weather.dat").c_str());
    remove_save_manifests(folder());
    write_file_text(folder() + "/players.dat", "cut");
    boxes_seen.clear();
    EXPECT_FALSE(open_league());
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(box_was_shown("problem_occurred_while_loading_league"));
    EXPECT_FALSE(database_needs_resave);
    reset_setup_weather_link();
}

TEST_F(DatabaseLoadTest, ALoadedLeagueStartsWithItsOwnBasicTemplates)
{
    ASSERT_TRUE(league.save_database(false));
    static std::vector<std::string> calls;
    const REPORT_TEMPLATES_LINK link = {[] { calls.push_back("clear"); },
                                        [] {
                                            calls.push_back("load");
                                            return true;
                                        }};
    install_report_templates_link(&link);
    for (const bool cached : {true, false}) {
        SCOPED_TRACE(cached ? "cached" : "not cached");
        calls.clear();
        app_state.keep_report_templates = cached;
        EXPECT_TRUE(open_league());
        const std::vector<std::string> expected =
            cached ? std::vector<std::string>{"clear", "load"} : std::vector<std::string>{"clear"};
        EXPECT_EQ(calls, expected);
    }
    app_state.keep_report_templates = true;
    reset_report_templates_link();
}

// A league whose report style sheet is of another generation, or that has
// none, gets the chosen style when it is opened, once: the sheet it had is
// kept as styles.bak, and an install that failed is tried at the next load.
TEST_F(DatabaseLoadTest, AnOpenedLeagueGetsTheReportStyleOnceKeepingItsOldSheet)
{
    ASSERT_TRUE(league.save_database(false));
    static int installs;
    static bool installing;
    installs = 0;
    installing = false;
    const EXPORT_STYLES_LINK link = {[](DATABASE *database) {
        ++installs;
        if (installing)
            write_file_text(std::string(database->html_folder->path()) + "/styles.css", "new sheet");
        return installing;
    }};
    install_export_styles_link(&link);
    std::string html;
    const auto opened_with = [&](int32_t *version) {
        return open_league([&](DATABASE &opened) {
            html = opened.html_folder->path();
            *version = 0;
            opened.settings_file->read_int("styles_css_version", version);
        });
    };
    int32_t version = 0;
    ASSERT_TRUE(opened_with(&version));
    EXPECT_EQ(installs, 1);
    EXPECT_EQ(version, 0) << "a failed install is not counted as done";
    write_file_text(html + "/styles.css", "old sheet");
    installing = true;
    ASSERT_TRUE(opened_with(&version));
    EXPECT_EQ(installs, 2);
    EXPECT_EQ(version, 3);
    EXPECT_EQ(file_text(html + "/styles.css"), "new sheet");
    EXPECT_EQ(file_text(html + "/styles.bak"), "old sheet");
    ASSERT_TRUE(opened_with(&version));
    EXPECT_EQ(installs, 2) << "the sheet of this generation is kept";
    reset_export_styles_link();
}

// What the record files' own checks cannot see: a message text cut or a
// byte flipped inside a record. The list of the saved files, or its copy
// when the list itself is damaged, finds it; the file is named, the league
// comes back from the last save, and a damaged text is kept aside.
TEST_F(DatabaseLoadTest, ADamagedMessageTextOrAFlippedRecordByteIsRefusedByNameAndRestored)
{
    saved_league::post_messages(league, {"First", "Second"}, "A body long enough to cut\n");
    ASSERT_TRUE(league.save_database(false));
    // The second save writes no text again: its list carries them on.
    ASSERT_TRUE(league.save_database(false));
    const FOLDER_SNAPSHOT good_state = saved_league::save_state(folder());
    const std::string texts = league.messages_folder->native_path();
    const FOLDER_SNAPSHOT good_texts = snapshot_folder(texts);
    ASSERT_EQ(good_texts.size(), 2u);
    const std::string list_name = SAVE_MANIFEST_FILE_NAME;
    const std::string copy_name = SAVE_MANIFEST_COPY_FILE_NAME;
    const auto flipped = [](std::string bytes) {
        bytes[bytes.size() / 2] ^= 0x10;
        return bytes;
    };
    struct CASE {
        const char *name;
        std::vector<std::pair<std::string, std::function<std::string(const std::string &)>>> damage;
        const char *named;   // null: the copy vouches and nothing is restored
    };
    const auto cut = [](const std::string &bytes) { return bytes.substr(0, bytes.size() / 2); };
    const CASE cases[] = {
        {"a message text cut", {{"messages/message1.txt", cut}}, "messages/message1.txt"},
        {"a message text flipped", {{"messages/message2.txt", flipped}}, "messages/message2.txt"},
        {"a record byte flipped, and the list", {{"players.dat", flipped}, {list_name, flipped}}, "players.dat"},
        {"the list and its copy", {{list_name, flipped}, {copy_name, cut}}, SAVE_MANIFEST_FILE_NAME},
        {"the list alone", {{list_name, cut}}, nullptr},
    };
    for (const CASE &damaged : cases) {
        SCOPED_TRACE(damaged.name);
        saved_league::lay_out_save_state(folder(), good_state);
        for (const auto &[name, bytes] : good_texts)
            write_file_text(texts + "/" + name, bytes);
        std::map<std::string, std::string> damaged_bytes;
        for (const auto &[name, damage] : damaged.damage) {
            const std::string path = folder() + "/" + name;
            damaged_bytes[name] = damage(file_text(path));
            write_file_text(path, damaged_bytes[name]);
        }
        boxes_seen.clear();
        saved_league::error_details_seen.clear();
        DATABASE::LOAD_DAMAGE found;
        ASSERT_TRUE(open_league([&](DATABASE &opened) { found = opened.load_damage; }));
        if (!damaged.named) {
            EXPECT_TRUE(boxes_seen.empty()) << ::testing::PrintToString(boxes_seen);
            EXPECT_TRUE(found.problem.empty()) << found.problem;
            continue;
        }
        EXPECT_TRUE(box_was_shown("problem_occurred_while_loading_league"));
        EXPECT_TRUE(box_was_shown("auto_save_restored"));
        const auto &details = saved_league::error_details_seen;
        EXPECT_TRUE(std::any_of(details.begin(), details.end(), [&](const std::string &detail) {
            return detail.find(damaged.named) != std::string::npos;
        })) << ::testing::PrintToString(details);
        EXPECT_EQ(found.file_name, damaged.named);
        EXPECT_TRUE(found.restored);
        EXPECT_TRUE(found.save_date.is_set());
        // Each damaged file is kept in the incident folder as it was found.
        const FOLDER_SNAPSHOT after = snapshot_folder(folder());
        const std::string first = damaged.damage.front().first;
        EXPECT_TRUE(std::any_of(after.begin(), after.end(), [&](const auto &file) {
            return file.first.rfind("incident_", 0) == 0
                   && file.first.size() > first.size() + 5
                   && file.first.compare(file.first.size() - first.size() - 5, std::string::npos, "/dat/" + first) == 0
                   && file.second == damaged_bytes.at(first);
        })) << "no incident copy of " << first;
        // The restored league holds no damaged file: it opens again as it is.
        if (first.rfind("messages/", 0) == 0) {
            EXPECT_FALSE(after.count(first));
        }
        boxes_seen.clear();
        EXPECT_TRUE(open_league());
        EXPECT_TRUE(boxes_seen.empty()) << ::testing::PrintToString(boxes_seen);
    }
}
