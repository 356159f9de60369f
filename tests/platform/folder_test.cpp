// folder_test.cpp - roots resolve inside the test home, symbolic paths walk
// as documented, and stored folders come back as the same folder.
#include "platform/folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <iostream>

#include "platform/debug_stream.h"
#include "platform/file_ops.h"
#include "platform/platform_error.h"
#include "platform/platform_streams.h"
#include "support/file_contents.h"
#include "support/memory_device.h"
#include "support/platform_error_catcher.h"
#include "support/test_home.h"

namespace {

// Builds a saved folder by hand: byte 0 holds the platform, and the path follows in a field of
// fixed size FOLDER_PATH_SIZE. The vector starts zeroed, so whatever the text does not cover ends
// it; "$TEMP" takes bytes 1 to 5 and zeros fill the rest. The copy is unchecked, so the text must
// be shorter than FOLDER_PATH_SIZE to stay inside the vector and keep a zero after it.
std::vector<uint8_t> stored_form(uint8_t platform, const std::string &text)
{
    std::vector<uint8_t> bytes(1 + FOLDER_PATH_SIZE, 0);
    bytes[0] = platform;
    std::memcpy(bytes.data() + 1, text.data(), text.size());
    return bytes;
}

// Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value. A
// load that reports failure marks the test as failed, and the folder is still handed back for the
// caller to compare.
FOLDER read_stored(const std::vector<uint8_t> &bytes)
{
    FOLDER folder;
    EXPECT_TRUE(load_from_bytes(folder, bytes));
    return folder;
}

// Missing parents are created too, and folders that already exist are no error, so calls may
// overlap. The relative part must not begin with a slash: the path operator would then drop the
// base and create the folders at the top of the drive.
void make_folders(const FOLDER &base, const char *relative)
{
    std::filesystem::create_directories(std::filesystem::path(base.path()) / relative);
}

}   // namespace

using FolderRoots = TestHomeFixture;
using FolderPaths = TestHomeFixture;
using FolderStored = TestHomeFixture;

TEST_F(FolderRoots, TableResolvesUserRootsInsideTheHome)
{
    const std::string table = folder_root_table();
    std::cout << table;
    const std::string &root = home.path();
    // The " (" after each path pins where the path ends, so a root that resolved to a folder
    // further down, such as data/kvrn13/x, would not match.
    EXPECT_NE(table.find("$USERDATA => " + root + "/data/kvrn13 ("), std::string::npos);
    EXPECT_NE(table.find("$USERPREFS => " + root + "/config/kvrn13 ("), std::string::npos);
    EXPECT_NE(table.find("$TEMP => " + root + "/cache/kvrn13 ("), std::string::npos);
    EXPECT_NE(table.find("$ROOT0 => / (/)"), std::string::npos);

    FOLDER saved;
    ASSERT_TRUE(saved.set_path("$SAVEDGAMES"));
    EXPECT_EQ(std::string(saved.path()), root + "/data/kvrn13/saved_games");
    FOLDER data("$DATA");
    FOLDER user_data("$userdata");   // built-in roots ignore case
    EXPECT_TRUE(data.same_path(user_data));
    FOLDER drive;
    EXPECT_FALSE(drive.set("$ROOT1"));   // one drive only
    // A refused root leaves the folder equal to a default-constructed one.
    EXPECT_TRUE(drive.same_path(FOLDER()));
}

TEST_F(FolderRoots, UnknownAndMisspelledRootsAreFatal)
{
    PLATFORM_ERROR_CATCHER catcher;
    FOLDER folder;
    // code_raised_by runs the lambda and gives back the code of the fatal error raised in it, or
    // -1 when none was, as the correctly spelled root below shows.
    EXPECT_EQ(PLATFORM_ERROR_CATCHER::code_raised_by([&] { folder.set_path("$NOSUCH/x"); }), 0xC);
    // Custom roots are spelled exactly.
    EXPECT_EQ(PLATFORM_ERROR_CATCHER::code_raised_by([&] { folder.set_path("$savedgames"); }), 0xC);
    EXPECT_EQ(PLATFORM_ERROR_CATCHER::code_raised_by([&] { folder.set_path("$SAVEDGAMES"); }), -1);
    // Names read from data may ask to fail instead.
    bool found = true;
    EXPECT_EQ(PLATFORM_ERROR_CATCHER::code_raised_by([&] {
                  found = folder.set_path("$NOSUCH/x", FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS);
              }),
              -1);
    EXPECT_FALSE(found);
    // The folder was last pointed at $SAVEDGAMES, so this shows that a failed lookup moves it to
    // the default folder and does not leave it where it was.
    EXPECT_TRUE(folder.same_path(FOLDER()));
    EXPECT_FALSE(folder.set("$NOSUCH", FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS));
}

TEST_F(FolderRoots, UserDataFallsBackToTheDataSearchBelowTheBaseFolder)
{
    // With a base folder and no base name the system folders are not used.
    // The tree lives outside the home, whose own "data" would be found.
    std::string tree = (std::filesystem::temp_directory_path() / "kvrn-base-XXXXXX").string();
    // mkdtemp writes the unique name over the XXXXXX in place, which is why it gets the string's
    // own writable buffer. From here on, tree holds the real path.
    ASSERT_TRUE(mkdtemp(tree.data()));
    std::filesystem::create_directories(tree + "/games/app");
    FOLDER base;
    ASSERT_TRUE(base.set_from_existing_path((tree + "/games/app").c_str()));
    set_base_path(base, "");

    FOLDER user_data;
    // No data folder exists below the base or beside it yet, so the lookup fails, and the folder
    // is left at the base folder.
    EXPECT_FALSE(user_data.set("$USERDATA"));
    EXPECT_STREQ(user_data.path(), base.path());

    // The two candidates are made in this order to show precedence: first only the ancestor's
    // folder exists and is found, then the nearer one appears and takes over on the next set.
    make_folders(base, "../data");   // games/data: found in an ancestor
    ASSERT_TRUE(user_data.set("$USERDATA"));
    EXPECT_EQ(std::string(user_data.path()), tree + "/games/data");

    make_folders(base, "data");   // games/app/data wins over the ancestor
    ASSERT_TRUE(user_data.set("$USERDATA"));
    EXPECT_EQ(std::string(user_data.path()), tree + "/games/app/data");
    // The tree is not below the test home, so the test removes it itself.
    std::filesystem::remove_all(tree);
}

TEST_F(FolderPaths, SymbolicPathsWalkAndStopAtTheFirstFailure)
{
    FOLDER user_data("$USERDATA");
    make_folders(user_data, "a/b");
    struct CASE {
        const char *path;
        bool succeeds;
        const char *lands_in;   // below $USERDATA, or null for "$APP"
    };
    // A walk that fails keeps the last folder it reached: "a/missing/b" enters a, cannot enter
    // missing and stays in a, never trying b. "x/y" fails on its first step and so stays at the
    // start, the default folder. Doubled slashes, a trailing slash and backslashes change nothing
    // about where a path lands.
    const CASE cases[] = {
        {"$USERDATA/a/b", true, "/a/b"},
        {"$USERDATA//a///b/", true, "/a/b"},
        {"$USERDATA\\a\\b", true, "/a/b"},
        {"$USERDATA/a/b/..", true, "/a"},
        {"$USERDATA/a/missing/b", false, "/a"},
        {"x/y", false, nullptr},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.path);
        FOLDER folder;
        // Only an EXPECT, since the landing place is checked for failing paths as well as for
        // successful ones.
        EXPECT_EQ(folder.set_path(c.path), c.succeeds);
        const std::string expected =
            c.lands_in ? std::string(user_data.path()) + c.lands_in : std::string(FOLDER().path());
        EXPECT_EQ(std::string(folder.path()), expected);
    }

    FOLDER folder("$USERDATA/a");
    // From $USERDATA/a the walk goes up to $USERDATA, then down through a to b.
    ASSERT_TRUE(folder.set_path("../a/b"));   // relative to the folder itself
    EXPECT_STREQ(folder.name(), "b");
    ASSERT_TRUE(folder.set_path("$APP/.."));
    FOLDER app;
    ASSERT_TRUE(app.go_to_parent());
    EXPECT_TRUE(folder.same_path(app));

    FOLDER created;
    // The second argument asks for missing folders to be made; neither "new" nor "deeper" was
    // created above, so both steps depend on it.
    EXPECT_TRUE(created.set_path("$USERDATA/new/deeper", true));
    EXPECT_TRUE(is_directory(created.path()));
    FOLDER top;
    // The top of the drive has no parent, and its path already ends in a slash, so joining a file
    // name must give "/etc" and not "//etc".
    ASSERT_TRUE(top.set_to_drive(0));
    EXPECT_FALSE(top.go_to_parent());
    EXPECT_STREQ(top.file_path("etc"), "/etc");
}

TEST_F(FolderPaths, RelativeTextReadsBackWithItsBase)
{
    FOLDER user_data("$USERDATA");
    make_folders(user_data, "a/b/c");
    make_folders(user_data, "a/x/y");
    // The pairs cover a target on another branch, one above its base, one below it, and the base
    // itself.
    const char *pairs[][2] = {
        {"$USERDATA/a/b/c", "$USERDATA/a/x/y"},
        {"$USERDATA/a", "$USERDATA/a/x/y"},
        {"$USERDATA/a/x/y", "$USERDATA/a"},
        {"$USERDATA/a", "$USERDATA/a"},
    };
    for (const auto &[target_path, base_path] : pairs) {
        SCOPED_TRACE(std::string(target_path) + " from " + base_path);
        const FOLDER target(target_path);
        const FOLDER base(base_path);
        const std::string text = target.make_relative_to(base);
        FOLDER back;
        // The text is only meaningful together with the base it was made from, so the same base is
        // passed back in. The target is compared as a folder, which leaves the spelling of the
        // text free here; the exact spelling is pinned once after the loop.
        ASSERT_TRUE(back.set_path(text.c_str(), FOLDER_LOOKUP::NONE, &base)) << text;
        EXPECT_TRUE(back.same_path(target)) << text;
    }
    // From a/x/y two steps up reach a, the nearest shared folder, and b/c leads down to the
    // target. The text ends in a slash.
    EXPECT_EQ(FOLDER("$USERDATA/a/b/c").make_relative_to(FOLDER("$USERDATA/a/x/y")),
              "$HERE/../../b/c/");
}

TEST_F(FolderStored, FoldersComeBackEqualRelativeToTheirRoots)
{
    FOLDER user_data("$USERDATA");
    make_folders(user_data, "leagues/one");
    FOLDER outside = home.folder();   // below no root but the drive
    make_folders(outside, "elsewhere");
    ASSERT_TRUE(outside.enter_subfolder("elsewhere"));
    struct CASE {
        FOLDER folder;
        std::string text;
    };
    // The expected text shows which root is chosen: $SAVEDGAMES lies below $USERDATA and is
    // written through it, not under its own name. The last case falls back to the drive;
    // home.path() begins with a slash, which supplies the separator after $ROOT0.
    const CASE cases[] = {
        {FOLDER("$USERDATA/leagues/one"), "$USERDATA/leagues/one"},
        {FOLDER("$SAVEDGAMES"), "$USERDATA/saved_games"},
        {FOLDER("$TEMP"), "$TEMP"},
        {FOLDER(), "$APP"},
        {outside, "$ROOT0" + home.path() + "/elsewhere"},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.folder.split_root(), c.text);
        FOLDER original = c.folder;
        const std::vector<uint8_t> bytes = saved_bytes(original);
        ASSERT_EQ(bytes.size(), 1u + FOLDER_PATH_SIZE);
        EXPECT_EQ(bytes[0], FOLDER_STORED_RELATIVE);
        // Starting from $TEMP means that, in every case but the $TEMP one, a load that left the
        // folder untouched would fail the comparison below.
        FOLDER back("$TEMP");
        ASSERT_TRUE(load_from_bytes(back, bytes));
        EXPECT_TRUE(back.same_path(c.folder)) << back.path();
    }
}

TEST_F(FolderStored, DamagedOrForeignFormsReadAsTheProgramFolder)
{
    PLATFORM_ERROR_CATCHER catcher;   // none may be raised
    const FOLDER app;
    const FOLDER user_data("$USERDATA");
    // expected is a reference, so app and user_data are declared before the table and must outlive
    // it.
    struct CASE {
        const char *what;
        std::vector<uint8_t> bytes;
        const FOLDER &expected;
    };
    // Every path byte is 'a', so the reader finds no terminating zero inside the field.
    std::vector<uint8_t> unterminated(1 + FOLDER_PATH_SIZE, 'a');
    unterminated[0] = FOLDER_STORED_RELATIVE;
    // Two rows must still find the user data folder: the absolute path, because it exists, and the
    // backslashed one, which climbs from data/kvrn13 to data and enters kvrn13 again. The other
    // rows must end at the program folder.
    const CASE cases[] = {
        {"unknown root", stored_form(FOLDER_STORED_RELATIVE, "$NOSUCH/x"), app},
        {"missing folder", stored_form(FOLDER_STORED_RELATIVE, "$USERDATA/gone"), app},
        {"other platform", stored_form(7, "$USERDATA"), app},
        {"absolute", stored_form(FOLDER_STORED_ABSOLUTE, user_data.path()), user_data},
        {"missing absolute", stored_form(FOLDER_STORED_ABSOLUTE, "C:\\Games\\x"), app},
        {"backslashes", stored_form(FOLDER_STORED_RELATIVE, "$USERDATA\\..\\kvrn13"), user_data},
        {"unterminated", unterminated, app},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        // Two things are checked at once: the folder that comes back, inside the lambda, and that
        // reading it raised no fatal error, by the -1.
        EXPECT_EQ(PLATFORM_ERROR_CATCHER::code_raised_by([&] {
                      EXPECT_TRUE(read_stored(c.bytes).same_path(c.expected));
                  }),
                  -1);
    }
    // A complete form is 1 + FOLDER_PATH_SIZE bytes. The cuts leave nothing, the platform byte
    // alone, and everything but the last byte; each must be reported as a failed read, even though
    // the text "$TEMP" is whole in the last case.
    for (size_t cut : {size_t{0}, size_t{1}, size_t{FOLDER_PATH_SIZE}}) {
        const std::vector<uint8_t> bytes = stored_form(FOLDER_STORED_RELATIVE, "$TEMP");
        MEMORY_DEVICE device(bytes.data(), cut);
        FOLDER folder;
        EXPECT_FALSE(folder.get_from_data_device(&device)) << cut;
    }
}

TEST_F(FolderRoots, TracesGoToTheirStreamsWhenSwitchedOn)
{
    DEBUG_STREAM *paths = platform_debug_stream(PLATFORM_STREAM::DEFAULT_PATH_TRACE);
    DEBUG_STREAM *platform = platform_debug_stream(PLATFORM_STREAM::VOND_PLATFORM);
    ASSERT_NE(paths, nullptr);
    ASSERT_NE(platform, nullptr);
    // The streams are looked up, not owned by the test, so their flags are kept and put back once
    // the two messages are written.
    const uint16_t old_paths = paths->get_flags();
    const uint16_t old_platform = platform->get_flags();
    paths->set_flags(DEBUG_TO_FILE);
    platform->set_flags(DEBUG_TO_FILE);
    // Each call writes to one of the two streams: the base path to the path trace, the config
    // error to the platform stream. Both must run while the flags send output to a file.
    set_base_path(FOLDER(), "kvrn13");
    set_config_file_error("missing.cfg", CONFIG_ERROR_OPEN_FAILED);
    paths->set_flags(old_paths);
    platform->set_flags(old_platform);

    // Looked up only after the base path was set again, since $USERPREFS is resolved at this point
    // and the trace files are read from its debug folder.
    const FOLDER debug("$USERPREFS/debug");
    const std::string path_text = file_text(debug.native_path(paths->get_file_name()));
    EXPECT_NE(path_text.find("\nBase Path Changed:\n\n$APP => "), std::string::npos) << path_text;
    EXPECT_NE(path_text.find("$ICONDATA => "), std::string::npos);
    const std::string platform_text = file_text(debug.native_path(platform->get_file_name()));
    EXPECT_NE(platform_text.find("Error: Error trying to open the config file missing.cfg.\n"),
              std::string::npos)
        << platform_text;
}
