// addon_install_test.cpp - add-ons onto the disk: the target placeholders,
// the download addresses, a download from the loopback server (also one
// that refuses HEAD, and one cancelled), and installs of tar and gzip
// archives, logo size variants and hostile entries.
#include "online/addons/addon_install.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "online/addons/addon_catalogue.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/tar_bytes.h"
#include "support/online_session_fixture.h"
#include "ui/game/progress_dialog_cancel.h"
#include "utilities/tar_file.h"

namespace {

namespace fs = std::filesystem;



// Takes add-ons from a catalogue entry to files on disk: target names become folders, host, path
// and name become an address, and archives are fetched or unpacked. The install cases place an
// archive straight into the downloads folder, so they need no server, and then look at the target
// folder. Their catalogue is tied to the saved league, because the league targets resolve inside
// that league's folder; the download cases work without a league. Both steps get the entry the
// catalogue itself owns, and the tests read its flags back afterwards.
class AddonInstallTest : public SavedLeagueFixture {
protected:
    AddonInstallTest() : catalogue(&league) {}

    // An add-on whose archive (these tar bytes, gzipped for a gzip name) is
    // in the downloads folder.
    ADDON_FILE *downloaded(const char *name, const std::string &tar_bytes, const char *target,
                           const char *target2 = "")
    {
        ADDON_FILE record;
        record.title = name;
        record.host = "example.test";
        record.name = name;
        record.target = target;
        record.target2 = target2;
        // The record goes through the catalogue because the gzip flag read below is worked out
        // there from the name.
        EXPECT_TRUE(catalogue.add_addon_file(record));
        // Only right for a new entry: a repeated host, path and name adds nothing, and the last
        // entry would then be another add-on. The catalogue keeps ownership of the pointer.
        ADDON_FILE *file = catalogue.files.back().get();
        if (file->gzip) {
            // The plain tar is only a stepping stone and is removed again, so the downloads folder
            // holds just the archive, as after a real download.
            write_file_text(catalogue.downloads.native_path("raw.tar"), tar_bytes);
            EXPECT_TRUE(gzip_file("raw.tar", catalogue.downloads, name));
            fs::remove(catalogue.downloads.native_path("raw.tar"));
        } else {
            write_file_text(catalogue.downloads.native_path(name), tar_bytes);
        }
        return file;
    }

    ADDON_CATALOGUE catalogue;
};

TEST_F(AddonInstallTest, TargetsNameTheirFoldersAndAMissingOneMakesNothing)
{
    struct TARGET_CASE {
        const char *target;
        const char *target2;
        const char *description;   // null: refused
        const char *text;
    };
    // The league's folders are made with it; this one is taken away.
    fs::create_directories(folder() + "/news/html/images/team_logos");
    fs::remove_all(folder() + "/news/html/images/league_logos");
    // Names match in any case, and both "$leagueimage" and "$leagueimages" are accepted. An empty
    // target means the customizable data folder. With a league images target, the second target
    // picks a subfolder, and a missing one is refused.
    const TARGET_CASE cases[] = {
        {"$userdata", "", "user data", "User data folder"},
        {"", "", "customizable data", "Customizable data folder"},
        {"$CustData", "", "customizable data", "Customizable data folder"},
        {"$leaguedata", "", "league database", "League database folder"},
        {"$leagueimages", "$TeamLogo", "team logos", "Team logos folder"},
        {"$leagueimage", "", "league images", "League images folder"},
        {"$leagueimage", "$leaguelogos", nullptr, "League logos folder"},
        {"$nowhere", "", nullptr, "(Unknown target setting)"},
    };
    for (const TARGET_CASE &one : cases) {
        SCOPED_TRACE(std::string(one.target) + " " + one.target2);
        FOLDER target;
        std::string description;
        EXPECT_EQ(get_addon_target_folder(one.target, &league, &target, &description, one.target2),
                  one.description != nullptr);
        if (one.description) {
            EXPECT_EQ(description, one.description);
        }
        // The display text doesn't depend on the folder: the refused league logos case still has
        // its proper text, and an unknown target gets a text of its own.
        EXPECT_STREQ(addon_target_text(one.target, one.target2), one.text);
    }
    // Resolving a target must not create its folder, not even on the way to a refusal.
    EXPECT_FALSE(fs::exists(folder() + "/news/html/images/league_logos"));
    FOLDER target;
    std::string description;
    // A league target can't be resolved without a league, so null has to give false.
    EXPECT_FALSE(get_addon_target_folder("$leaguedata", nullptr, &target, &description, ""));
}

TEST_F(AddonInstallTest, ATgzInstallsAndLeavesOnlyTheArchiveBehind)
{
    ADDON_FILE *file = downloaded("Pack.TGZ", tar_archive_bytes({{"pack/readme.txt", "hello"}, {"pack/run.sh", "echo hi"}}),
                                  "$userdata");
    EXPECT_TRUE(file->gzip);
    ASSERT_TRUE(install_addon_file(&catalogue, file));
    FOLDER user_data;
    // The folder is found by its own path name instead of through the target lookup, so a wrong
    // mapping of "$userdata" would show up here.
    ASSERT_TRUE(user_data.set_path("$MYUSERDATA", false));
    EXPECT_EQ(file_text(user_data.native_path("pack/readme.txt")), "hello");
    EXPECT_TRUE(file->installed);
    // The archive stays, since its presence is what counts the add-on as downloaded, but no
    // unpacked "Pack.tar" may remain beside it.
    EXPECT_TRUE(catalogue.downloads.file_exists("Pack.TGZ"));
    EXPECT_FALSE(catalogue.downloads.file_exists("Pack.tar"));
}

TEST_F(AddonInstallTest, EntriesLeaveNoFileOutsideTheTargetAndNoExecuteBit)
{
    fs::create_directories(folder() + "/news/html/images");
    // The archive is put together entry by entry to get names and modes of its own choice. The
    // 1024 zero bytes are the two empty 512-byte blocks that end a tar.
    std::string bytes = tar_entry_bytes("tool.sh", "#!/bin/sh\necho owned\n", 0755) + tar_entry_bytes("../x", "escaped")
                        + tar_entry_bytes("/abs.txt", "absolute") + std::string(1024, '\0');
    ADDON_FILE *file = downloaded("hostile.tar", bytes, "$leagueimages");
    // One bad entry fails the whole install and leaves the add-on unmarked, yet "tool.sh", which
    // came before it, stays on disk. From the images folder, "../x" would have landed in
    // "news/html".
    EXPECT_FALSE(install_addon_file(&catalogue, file));
    EXPECT_FALSE(file->installed);
    EXPECT_FALSE(fs::exists(folder() + "/news/html/x"));
    EXPECT_FALSE(fs::exists("/abs.txt"));
    const std::string tool = folder() + "/news/html/images/tool.sh";
    ASSERT_TRUE(fs::exists(tool));
    struct stat status = {};
    ASSERT_EQ(stat(tool.c_str(), &status), 0);
    // The entry asks for mode 0755; masking with 0111 picks the execute bits of owner, group and
    // others, and all three must be gone.
    EXPECT_EQ(status.st_mode & 0111, 0u);
}

// A variant is the logo's base name, an underscore and a size, so "gulls.png" displaces
// "gulls_50.png" and "gulls_110.png". "gullsnest.png" merely begins with the same letters, and the
// archive holds no "pilots" logo, so both of those stay.
TEST_F(AddonInstallTest, ATeamLogoAddonReplacesTheOlderSizeVariants)
{
    const std::string logos = folder() + "/news/html/images/team_logos";
    fs::create_directories(logos);
    for (const char *old : {"gulls_50.png", "gulls_110.png", "gullsnest.png", "pilots_50.png"})
        write_file_text(logos + "/" + old, "old");
    ADDON_FILE *file = downloaded("logos.tar", tar_archive_bytes({{"gulls.png", "new"}}), "$leagueimages", "$teamlogos");
    ASSERT_TRUE(install_addon_file(&catalogue, file));
    EXPECT_EQ(file_text(logos + "/gulls.png"), "new");
    EXPECT_FALSE(fs::exists(logos + "/gulls_50.png"));
    EXPECT_FALSE(fs::exists(logos + "/gulls_110.png"));
    EXPECT_TRUE(fs::exists(logos + "/gullsnest.png"));
    EXPECT_TRUE(fs::exists(logos + "/pilots_50.png"));
}

TEST_F(AddonInstallTest, LeagueImagesWithoutTheirFolderCreateNothing)
{
    fs::remove_all(folder() + "/news/html/images");
    ADDON_FILE *file = downloaded("images.tar", tar_archive_bytes({{"a.png", "x"}}), "$leagueimages");
    EXPECT_FALSE(install_addon_file(&catalogue, file));
    // The box is recognised by its text, so rewording the message in the program means changing it
    // here too.
    EXPECT_TRUE(saved_league::box_was_shown("ADDONS_DIALOG::install_file - could not open league images folder"));
    EXPECT_FALSE(fs::exists(folder() + "/news/html/images"));
}

TEST(AddonAddress, SlashesAreNeitherDoubledNorLost)
{
    struct ADDRESS_CASE {
        const char *host, *path, *name, *address;
    };
    for (const ADDRESS_CASE &one : {ADDRESS_CASE{"example.test", "files", "/pack.tar", "http://example.test/files/pack.tar"},
                                    ADDRESS_CASE{"example.test", "", "pack.tar", "http://example.test/pack.tar"},
                                    ADDRESS_CASE{"http://example.test/", "/deep/", "pack.tar", "http://example.test/deep/pack.tar"}}) {
        SCOPED_TRACE(one.address);
        ADDON_FILE file;
        file.host = one.host;
        file.path = one.path;
        file.name = one.name;
        EXPECT_EQ(addon_download_address(file), one.address);
    }
    ADDON_FILE file;
    file.host = "http://example.test/";
    // The path reads \a\\b/ once the escapes are resolved: backslashes become slashes and runs
    // shrink to one, while the double slash after the scheme survives.
    file.path = "\\a\\\\b/";
    file.name = "/c.tar";
    EXPECT_EQ(addon_browser_address(file), "http://example.test/a/b/c.tar");
}

// Downloads from the loopback server; a cancel answered by a script.
class AddonDownloadTest : public OnlineSessionFixture {
protected:
    AddonDownloadTest()
        : served(fs::temp_directory_path().string() + "/kvrn_addon_files_" + std::to_string(getpid())), catalogue(nullptr)
    {
        fs::create_directories(served);
    }
    ~AddonDownloadTest() override { fs::remove_all(served); }

    // Each call needs a host, path and name not listed before, or the returned last entry would
    // not be the one asked for.
    ADDON_FILE *listed(const std::string &host, const char *path, const char *name)
    {
        ADDON_FILE record;
        record.host = host.c_str();
        record.path = path;
        record.name = name;
        EXPECT_TRUE(catalogue.add_addon_file(record));
        return catalogue.files.back().get();
    }

    std::string served;
    ADDON_CATALOGUE catalogue;
};

TEST_F(AddonDownloadTest, ALeadingSlashAndARefusedHeadStillDownload)
{
    FAKE_LEAGUE_SERVER files(served);
    ASSERT_TRUE(files.is_running());
    write_file_text(served + "/pack.tar", "tar bytes");
    for (const char *root : {"/files", "/nohead"}) {
        SCOPED_TRACE(root);
        // Without this the second round could pass on the file the first one left behind.
        fs::remove(catalogue.downloads.native_path("pack.tar"));
        // The second letter of the route tells the two apart: "/files" is tried with a leading
        // slash in the name, "/nohead" with a plain name. Both must be saved as "pack.tar".
        ADDON_FILE *file = listed(files.address(root), "", root[1] == 'f' ? "/pack.tar" : "pack.tar");
        download_addon_file(&catalogue, file);
        EXPECT_TRUE(file->downloaded);
        EXPECT_EQ(file_text(catalogue.downloads.native_path("pack.tar")), "tar bytes");
    }
    ADDON_FILE *missing = listed(files.address("/files"), "", "missing.tar");
    download_addon_file(&catalogue, missing);
    EXPECT_FALSE(missing->downloaded);
    EXPECT_TRUE(saved_league::box_was_shown("ADDONS_DIALOG::download_file - could not download file"));
    // A failed download may not leave an empty or partial file, which would make the add-on look
    // downloaded.
    EXPECT_FALSE(catalogue.downloads.file_exists("missing.tar"));
}

}   // namespace
