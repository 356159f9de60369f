// game_data_install_test.cpp - the installed data copied into the user's
// custom data folder: which folders, the progress text, the recorded
// version, the user's own files kept, and a failed copy named and retried;
// a new version replacing what the user left unchanged, by the
// installed-files list, with or without a whole list and on a full disk.
#include "app/game_data_install.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "platform/config_file.h"
#include "platform/file_fault_seam.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/file_faults.h"
#include "support/game_dialog_fixture.h"
#include "ui/game/game_message_boxes.h"
#include "ui/game/progress_dialog.h"
#include "ui/toolkit/image_cache.h"
#include "ui/toolkit/skin.h"
#include "utilities/file_utilities.h"
#include "utilities/game_explorer.h"
#include "utilities/links/game_ui.h"
#include "utilities/program_log.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> shown_texts;

void record_and_update(const char *message)
{
    shown_texts.emplace_back(message);
    update_progress_bar_dialog(message);
}

class GameDataInstallTest : public GAME_DIALOG_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        show_default_skin_on_screen(640, 400);
        installed = home.path() + "/installed";
        write_installed("database/world.xml", "world");
        write_installed("database/nation_flags/usa.png", "flag");
        write_installed("ballcaps/cap.png", "cap");
        write_installed("text/english.xml", "texts");
        custom = FOLDER::FOLDER_from_path("$MYCUSTDATA").native_path("");

        reset_app_state();
        ASSERT_TRUE(app_state.config.load(app_settings_folder()));
        install_game_message_boxes();
        install_game_progress_dialog();
        GAME_UI_LINK recording = game_ui_link;
        recording.update_progress_bar_dialog = record_and_update;
        install_game_ui_link(&recording);
        shown_texts.clear();
    }
    void TearDown() override
    {
        disarm_file_fault_seam();
        close_progress_bar_dialog();
        reset_game_ui_link();
        set_message_box_presenter(nullptr);
        set_msgbox_presenter(nullptr);
        reset_app_state();
        WIDGET_TEST::TearDown();
        free_current_skin();
        get_image_cache()->clear();
    }

    void write_installed(const std::string &name, const char *text)
    {
        fs::create_directories(fs::path(installed + "/" + name).parent_path());
        write_file_text(installed + "/" + name, text);
    }
    bool in_custom(const std::string &name) const { return fs::exists(custom + "/" + name); }
    static std::string recorded_version()
    {
        char text[CONFIG_VALUE_SIZE] = {};
        CONFIG_FILE file(app_settings_folder(), APP_CONFIG_FILE_NAME);
        return file.read(INSTALLED_DATA_VERSION_SETTING, text) ? text : "";
    }

    // The next start after the program's data version went up.
    static void start_a_new_version()
    {
        ASSERT_TRUE(app_state.config.store(INSTALLED_DATA_VERSION_SETTING, GAME_DATA_VERSION - 1));
    }
    std::string custom_text(const std::string &name) const { return file_text(custom + "/" + name); }
    std::string list_path() const { return custom + "/" + INSTALLED_FILES_LIST_NAME; }

    // The log lines an install writes.
    static std::string logged_install(std::string *failure = nullptr)
    {
        const bool was_logging = is_logging_on();
        set_logging_switch(true);
        const int32_t start = get_pending_log_text().length();
        install_game_files(failure);
        const std::string lines = get_pending_log_text().substring(start).c_str();
        set_logging_switch(was_logging);
        return lines;
    }

    // An installed copy whose user changed the cap and added a file of his
    // own under a name the next version ships, and that next version: a
    // newer world, a newer cap and a new template.
    void lay_out_an_upgrade()
    {
        ASSERT_EQ(install_game_files(), 3);
        write_file_text(custom + "/ballcaps/cap.png", "my cap");
        fs::create_directories(custom + "/schedules");
        write_file_text(custom + "/schedules/162.txt", "my schedule");
        write_file_text(custom + "/database/notes.txt", "my notes");
        write_installed("database/world.xml", "a newer world");
        write_installed("ballcaps/cap.png", "a newer cap");
        write_installed("schedules/162.txt", "schedule");
        write_installed("templates/page.tpl", "page");
        start_a_new_version();
    }
    // What the upgrade must leave, however many starts it took.
    void expect_upgraded() const
    {
        EXPECT_EQ(custom_text("database/world.xml"), "a newer world");
        EXPECT_EQ(custom_text("database/nation_flags/usa.png"), "flag");
        EXPECT_EQ(custom_text("templates/page.tpl"), "page");
        EXPECT_EQ(custom_text("ballcaps/cap.png"), "my cap");
        EXPECT_EQ(custom_text("schedules/162.txt"), "my schedule");
        EXPECT_EQ(custom_text("database/notes.txt"), "my notes");
        // A clean-up that failed leaves the emptied folder, cleared at the
        // next install.
        EXPECT_TRUE(!in_custom(".install_staging") || fs::is_empty(custom + "/.install_staging"));
        EXPECT_EQ(recorded_version(), std::to_string(GAME_DATA_VERSION));
    }

    std::string installed;
    std::string custom;
};

TEST_F(GameDataInstallTest, FirstStartCopiesTheDataFoldersAndASecondCopiesNothing)
{
    EXPECT_EQ(install_game_files(), 3);
    EXPECT_EQ(file_text(custom + "/database/world.xml"), "world");
    EXPECT_EQ(file_text(custom + "/database/nation_flags/usa.png"), "flag");
    EXPECT_EQ(file_text(custom + "/ballcaps/cap.png"), "cap");
    for (const char *left_out : {"skins", "fonts", "text"})
        EXPECT_FALSE(in_custom(left_out)) << left_out;
    EXPECT_NE(std::find(shown_texts.begin(), shown_texts.end(),
                        "Installing game data. 3 files copied, please wait..."),
              shown_texts.end());
    EXPECT_FALSE(is_progress_bar_dialog_open());
    EXPECT_EQ(recorded_version(), std::to_string(GAME_DATA_VERSION));
    EXPECT_TRUE(headless->message_boxes().empty());

    // The registry values name the four folders.
    const std::pair<const char *, const char *> values[] = {
        {"user_data", "$MYUSERDATA"}, {"cust_data", "$MYCUSTDATA"}, {"app_path", "$MYAPP"}};
    for (const auto &[name, root] : values) {
        SCOPED_TRACE(name);
        std::string value;
        ASSERT_TRUE(get_program_registry_value(name, &value));
        EXPECT_EQ(value, FOLDER::FOLDER_from_path(root).path());
    }
    std::string preferences_parent;
    ASSERT_TRUE(get_program_registry_value("pref_data", &preferences_parent));
    FOLDER parent = FOLDER::FOLDER_from_path("$MYPREFDATA");
    ASSERT_TRUE(parent.go_to_parent());
    EXPECT_EQ(preferences_parent, parent.path());

    // The version is recorded: nothing is copied again, not even a file
    // the user removed (the installed one still serves).
    fs::remove(custom + "/ballcaps/cap.png");
    shown_texts.clear();
    EXPECT_EQ(install_game_files(), 0);
    EXPECT_TRUE(shown_texts.empty());
    EXPECT_FALSE(in_custom("ballcaps/cap.png"));
    FOLDER where;
    ASSERT_TRUE(find_installed_data_file("ballcaps", "cap.png", &where));
    EXPECT_TRUE(fs::equivalent(where.native_path("cap.png"), installed + "/ballcaps/cap.png"));
}

TEST_F(GameDataInstallTest, AVersionChangeAddsNewFilesAndKeepsTheUsersOwn)
{
    ASSERT_EQ(install_game_files(), 3);
    write_file_text(custom + "/database/world.xml", "the user's world");
    write_installed("database/world.xml", "a newer world");
    write_installed("schedules/162.txt", "schedule");
    ASSERT_TRUE(app_state.config.store(INSTALLED_DATA_VERSION_SETTING, GAME_DATA_VERSION - 1));

    EXPECT_EQ(install_game_files(), 1);   // the new schedule only
    EXPECT_EQ(file_text(custom + "/database/world.xml"), "the user's world");
    EXPECT_EQ(file_text(custom + "/schedules/162.txt"), "schedule");
    EXPECT_EQ(recorded_version(), std::to_string(GAME_DATA_VERSION));
}

// The list follows each version: a file replaced once is replaced again at
// the next, a changed one stays the user's at every version.
TEST_F(GameDataInstallTest, AnUpgradeReplacesUnchangedFilesKeepsChangedOnesAndNeverTouchesUnlistedOnes)
{
    lay_out_an_upgrade();
    const std::string log = logged_install();
    expect_upgraded();
    EXPECT_NE(log.find("Kept ballcaps/cap.png"), std::string::npos) << log;
    EXPECT_EQ(log.find("162.txt"), std::string::npos) << log;   // the user's own: not even looked at as ours
    EXPECT_TRUE(headless->message_boxes().empty());

    write_installed("database/world.xml", "the newest world");
    write_installed("ballcaps/cap.png", "the newest cap");
    write_installed("schedules/162.txt", "a newer schedule");
    start_a_new_version();
    EXPECT_EQ(install_game_files(), 1);
    EXPECT_EQ(custom_text("database/world.xml"), "the newest world");
    EXPECT_EQ(custom_text("ballcaps/cap.png"), "my cap");
    EXPECT_EQ(custom_text("schedules/162.txt"), "my schedule");
}

// A copy from before the list, or with a list that does not read whole,
// gains only its missing files, as before the list; the list written then
// names the files that equal the shipped ones, and those alone are
// replaced at the next version.
TEST_F(GameDataInstallTest, WithoutAWholeListOnlyMissingFilesAreCopiedAndTheListIsWrittenAnew)
{
    const struct {
        const char *name;
        std::function<std::string(const std::string &)> damage;   // null: no list at all
    } lists[] = {
        {"a copy from before the list", nullptr},
        {"an empty list", [](const std::string &) { return std::string(); }},
        {"a list cut before its end line", [](const std::string &text) { return text.substr(0, text.rfind("end")); }},
        {"a list cut inside an entry", [](const std::string &text) { return text.substr(0, 40); }},
        {"a list with a CRC changed",
         [](const std::string &text) {
             std::string changed = text;
             const size_t crc = changed.find('\n') + 1;
             changed[crc] = changed[crc] == '0' ? '1' : '0';
             return changed;
         }},
        {"a list of something else", [](const std::string &) { return std::string("<html>\n</html>\n"); }},
    };
    for (const auto &list : lists) {
        SCOPED_TRACE(list.name);
        fs::remove_all(custom);
        fs::create_directories(custom);
        fs::remove_all(installed + "/templates");
        write_installed("database/world.xml", "world");
        write_installed("database/nation_flags/usa.png", "flag");
        ASSERT_TRUE(app_state.config.store(INSTALLED_DATA_VERSION_SETTING, 0));
        ASSERT_EQ(install_game_files(), 3);
        ASSERT_TRUE(fs::exists(list_path()));
        if (list.damage)
            write_file_text(list_path(), list.damage(file_text(list_path())));
        else
            fs::remove(list_path());
        write_installed("database/world.xml", "a newer world");
        write_installed("templates/page.tpl", "page");
        start_a_new_version();

        const std::string log = logged_install();
        EXPECT_EQ(custom_text("database/world.xml"), "world");   // ours or the user's: none can tell
        EXPECT_EQ(custom_text("templates/page.tpl"), "page");
        EXPECT_EQ(recorded_version(), std::to_string(GAME_DATA_VERSION));
        const bool is_named = log.find(std::string(INSTALLED_FILES_LIST_NAME) + " is damaged") != std::string::npos;
        EXPECT_EQ(is_named, list.damage != nullptr) << log;

        write_installed("database/nation_flags/usa.png", "a newer flag");
        write_installed("templates/page.tpl", "a newer page");
        write_installed("database/world.xml", "the newest world");
        start_a_new_version();
        EXPECT_EQ(install_game_files(), 2);
        EXPECT_EQ(custom_text("database/nation_flags/usa.png"), "a newer flag");
        EXPECT_EQ(custom_text("templates/page.tpl"), "a newer page");
        EXPECT_EQ(custom_text("database/world.xml"), "world");
    }
}

// Whichever file call of an upgrade fails, once or on a disk that has
// filled up, or is the one a kill comes before: no file the user changed or
// made is lost, nothing is left half replaced, a failure is said with its
// reason, and the next start ends the upgrade.
TEST_F(GameDataInstallTest, AnUpgradeOnAFullDiskOrKilledLosesNoUsersFileAndTheNextStartEndsIt)
{
    lay_out_an_upgrade();   // once: each run starts from a copy of it
    const FOLDER_SNAPSHOT before = snapshot_folder(custom);
    size_t boxes_before = 0;
    const auto prepare = [this, &before, &boxes_before] {
        fs::remove_all(custom);
        for (const auto &[name, bytes] : before) {
            if (name.back() == '/')
                fs::create_directories(custom + "/" + name);
            else
                write_file_text(custom + "/" + name, bytes);
        }
        ASSERT_TRUE(app_state.config.store(INSTALLED_DATA_VERSION_SETTING, GAME_DATA_VERSION - 1));
        boxes_before = headless->message_boxes().size();
    };
    const auto upgrade = [] {
        std::string failure;
        install_game_files(&failure);
        return failure.empty();
    };
    const auto promise = [this, &boxes_before](bool ok, const FILE_FAULT &) {
        EXPECT_EQ(custom_text("ballcaps/cap.png"), "my cap");
        EXPECT_EQ(custom_text("schedules/162.txt"), "my schedule");
        EXPECT_EQ(custom_text("database/notes.txt"), "my notes");
        const std::string world = custom_text("database/world.xml");
        EXPECT_TRUE(world == "world" || world == "a newer world") << world;
        ASSERT_TRUE(app_state.config.load(app_settings_folder()));   // the next start
        const bool is_finished = recorded_version() == std::to_string(GAME_DATA_VERSION);
        if (!ok) {
            EXPECT_FALSE(is_finished);
            ASSERT_GT(headless->message_boxes().size(), boxes_before);
            const std::string text = headless->message_boxes().back().text_utf8;
            EXPECT_NE(text.find("no space left on the device"), std::string::npos) << text;
        }
        if (!is_finished)
            install_game_files();
        expect_upgraded();
    };
    const int64_t calls = check_each_file_fault(prepare, upgrade, promise, true, ENOSPC);

    // A kill or a power cut at any call is the same: nothing half replaced.
    for (int64_t call = 1; call <= calls; ++call) {
        SCOPED_TRACE("killed before call " + std::to_string(call));
        prepare();
        ASSERT_TRUE(run_killed_at_file_call(call, [&upgrade] { upgrade(); }));
        promise(true, FILE_FAULT{});
    }
}

// A copy that fails, alone or on a disk that fills up, names the file and
// why, keeps nothing of what it copied (the user's own file stays), leaves
// the version unrecorded, and the next start copies everything.
TEST_F(GameDataInstallTest, AFailedCopyIsNamedWithItsReasonKeepsNoPartCopyAndIsTriedAgain)
{
    ASSERT_EQ(install_game_files(), 3);   // the registry values' file now exists
    const auto start_afresh = [this] {
        fs::remove_all(custom);
        fs::create_directories(custom);
        fs::create_directories(custom + "/ballcaps");
        write_file_text(custom + "/ballcaps/mine.png", "the user's cap");
        ASSERT_TRUE(app_state.config.store(INSTALLED_DATA_VERSION_SETTING, 0));
    };
    start_afresh();
    count_file_calls();
    ASSERT_EQ(install_game_files(), 3);
    const std::vector<FILE_CALL> calls = file_calls_seen();
    disarm_file_fault_seam();
    // The second file copy, so that one copy was made before it.
    const auto first_copy = std::find(calls.begin(), calls.end(), FILE_CALL::COPY);
    ASSERT_NE(first_copy, calls.end());
    const auto second_copy = std::find(first_copy + 1, calls.end(), FILE_CALL::COPY);
    ASSERT_NE(second_copy, calls.end());
    const struct {
        const char *name;
        int error_number;
        bool and_after;
        const char *reason;
    } disks[] = {
        {"one failed copy", EIO, false, "the disk could not be read or written"},
        {"a full disk", ENOSPC, true, "no space left on the device"},
    };
    for (const auto &disk : disks) {
        SCOPED_TRACE(disk.name);
        start_afresh();
        const size_t boxes_before = headless->message_boxes().size();
        fail_file_call(second_copy - calls.begin() + 1, disk.and_after, disk.error_number);
        std::string failure;
        EXPECT_EQ(install_game_files(&failure), 0);
        disarm_file_fault_seam();
        ASSERT_EQ(headless->message_boxes().size(), boxes_before + 1);
        const std::string text = headless->message_boxes().back().text_utf8;
        EXPECT_EQ(failure, text);
        for (const std::string &shown : {std::string(disk.reason), std::string("could not be copied"), installed + "/"})
            EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
        for (const char *copied : {"database/world.xml", "database/nation_flags/usa.png", "ballcaps/cap.png"})
            EXPECT_FALSE(in_custom(copied)) << copied;
        EXPECT_EQ(file_text(custom + "/ballcaps/mine.png"), "the user's cap");
        EXPECT_EQ(recorded_version(), "0");
        EXPECT_FALSE(is_progress_bar_dialog_open());
    }
    EXPECT_EQ(install_game_files(), 3);
    EXPECT_EQ(recorded_version(), std::to_string(GAME_DATA_VERSION));
}

// A program copied away from its data takes its own folder for the
// installed data; with its home below that folder the copy would walk into
// itself without end. It is refused, named, and nothing is copied.
TEST_F(GameDataInstallTest, ACustomFolderInsideTheInstalledDataIsRefusedAndNothingIsCopied)
{
    FOLDER around_home;
    ASSERT_TRUE(around_home.set_from_existing_path(home.path().c_str()));
    set_custom_folder_root("$MYAPPDATA", around_home);
    std::string failure;
    EXPECT_EQ(install_game_files(&failure), 0);
    ASSERT_EQ(headless->message_boxes().size(), 1u);
    EXPECT_EQ(headless->message_boxes().back().text_utf8, failure);
    const std::string custom_folder = FOLDER::FOLDER_from_path("$MYCUSTDATA").path();
    for (const std::string &named : {std::string("lies inside the installed data folder"), custom_folder, home.path()})
        EXPECT_NE(failure.find(named), std::string::npos) << named << "\n" << failure;
    EXPECT_FALSE(in_custom("installed"));
    EXPECT_NE(recorded_version(), std::to_string(GAME_DATA_VERSION));
}

// A program copied away from its data takes its own folder for the
// installed data: without a database folder there, every league would be
// made from defaults. It is refused, named, and nothing is copied.
TEST_F(GameDataInstallTest, InstalledDataWithoutItsDatabaseFolderIsRefusedAndNamed)
{
    fs::remove_all(installed + "/database");
    std::string failure;
    EXPECT_EQ(install_game_files(&failure), 0);
    ASSERT_EQ(headless->message_boxes().size(), 1u);
    EXPECT_EQ(headless->message_boxes().back().text_utf8, failure);
    for (const std::string &named : {std::string("holds no folder \"database\""), installed})
        EXPECT_NE(failure.find(named), std::string::npos) << named << "\n" << failure;
    EXPECT_FALSE(in_custom("ballcaps/cap.png"));
    EXPECT_NE(recorded_version(), std::to_string(GAME_DATA_VERSION));
}

TEST(GameDataFolders, TheSkinsFontsAndTextsAreReadWhereInstalled)
{
    for (const char *name : {"skins", "fonts", "text", "Skins", "TEXT"})
        EXPECT_TRUE(is_read_in_place_data_folder(name)) << name;
    for (const char *name : {"database", "ballcaps", "pictures", "templates", "ballparks",
                             "schedules", "texts", ""})
        EXPECT_FALSE(is_read_in_place_data_folder(name)) << name;
}

} // namespace
