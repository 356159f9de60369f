// addon_catalogue_test.cpp - the add-on catalogue: the first opening's
// files, the rules for servers and add-ons a list names, the archive kinds,
// "addons.xml" surviving a save and a reload, the installed keys per league,
// and the lists fetched from the loopback server.
#include "online/addons/addon_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "online/http/http_progress.h"
#include "platform/clock_seam.h"
#include "platform/text_encoding.h"
#include "support/file_contents.h"
#include "support/online_session_fixture.h"

namespace {

namespace fs = std::filesystem;

// Fills ADDON_CATALOGUE objects by hand, from the local list file or from lists served over
// loopback, then reads their servers and files back to check the rules for identity, naming and
// refusal. Persistence is checked by letting one catalogue write and another read the same add-ons
// folder, so both must live within one test. The league handed to the constructor matters only to
// the installed keys here, and the cases that don't need one pass null. The record builders fill
// just the fields that decide identity and display.
ADDON_SERVER server_record(const char *name, const char *host, const char *path)
{
    ADDON_SERVER record;
    record.unique_name = name;
    record.host = host;
    record.add_ons_info = path;
    return record;
}

// Target, target2, description and forumlink keep the record's defaults, so a case that needs them
// sets them on the returned record before adding it.
ADDON_FILE addon(const char *title, const char *host, const char *path, const char *name)
{
    ADDON_FILE record;
    record.title = title;
    record.host = host;
    record.path = path;
    record.name = name;
    return record;
}

// Keeps the catalogue's own order, so one comparison checks order, renaming and count together.
std::vector<std::string> server_names(const ADDON_CATALOGUE &catalogue)
{
    std::vector<std::string> names;
    for (const auto &one : catalogue.servers)
        names.push_back(one->unique_name.c_str());
    return names;
}

using AddonCatalogueTest = SavedLeagueFixture;

TEST_F(AddonCatalogueTest, AFirstOpeningMakesItsFoldersAndTheOneLineDefaultList)
{
    ADDON_CATALOGUE catalogue(nullptr);
    ASSERT_TRUE(catalogue.is_ready());
    // No save is called in this test, so the file read below must come from opening the catalogue
    // or from this load.
    ASSERT_TRUE(catalogue.load_local_addons_list());
    EXPECT_TRUE(fs::is_directory(catalogue.downloads.native_path()));
    const std::string list = file_text(catalogue.addons_folder.native_path(ADDONS_LIST_FILE_NAME));
    EXPECT_EQ(list.find('\n'), std::string::npos) << list;
    EXPECT_EQ(list, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><ADDONS>\t<SERVERS>\t\t<SERVER unique_name=\"KVRN "
                    "Dozeraduzodo\" host=\"addons.kvrn13.invalid\" add_ons_info=\"kvrn/addons/kvrn13.xml\"/>\t</SERVERS>"
                    "</ADDONS>");
    EXPECT_EQ(server_names(catalogue), std::vector<std::string>{"KVRN Dozeraduzodo"});
    // Index 0 is the default server, which can't be removed; the size check shows that the refusal
    // also left the list untouched.
    EXPECT_FALSE(catalogue.remove_server(0));
    EXPECT_EQ(catalogue.servers.size(), 1u);
}

// Identity is host plus path without regard to case, so the second entry repeats the first despite
// its new name. A new path under a taken name is kept and numbered, also ignoring case: "main"
// clashes with "Main" and becomes "main1"; the next "Main" finds both taken and becomes "Main2".
// An empty name turns into "Server", and an empty path is refused.
TEST_F(AddonCatalogueTest, ServersAreKnownByHostAndPathAndRenamedWhenTheirNameIsTaken)
{
    // The local list is never loaded here, so the default server doesn't appear among the expected
    // names.
    ADDON_CATALOGUE catalogue(nullptr);
    ASSERT_TRUE(catalogue.add_server(server_record("Main", "example.test", "lists/a.xml")));
    EXPECT_FALSE(catalogue.add_server(server_record("Other", "EXAMPLE.test", "LISTS/a.xml")));
    EXPECT_TRUE(catalogue.add_server(server_record("main", "example.test", "lists/b.xml")));
    EXPECT_TRUE(catalogue.add_server(server_record("Main", "example.test", "lists/c.xml")));
    EXPECT_TRUE(catalogue.add_server(server_record("", "example.test", "lists/d.xml")));
    EXPECT_FALSE(catalogue.add_server(server_record("No path", "example.test", "")));
    EXPECT_EQ(server_names(catalogue), (std::vector<std::string>{"Main", "main1", "Main2", "Server"}));
}

TEST_F(AddonCatalogueTest, ARepeatedAddonRefreshesItsTextsAndKeepsItsTargets)
{
    ADDON_CATALOGUE catalogue(nullptr);
    // The blanks around the name are trimmed before it is stored; without that, the plain
    // "pack.tar.gz" below would count as a different add-on.
    ADDON_FILE first = addon("Old", "example.test", "files", "  Pack.tar.gz ");
    first.target = "$userdata";
    first.target2 = "kept";
    ASSERT_TRUE(catalogue.add_addon_file(first));
    EXPECT_STREQ(catalogue.files[0]->name.c_str(), "Pack.tar.gz");
    ADDON_FILE again = addon("New", "EXAMPLE.TEST", "FILES", "pack.tar.gz");
    again.description = "new words";
    again.forumlink = "http://forum.test/";
    again.target = "$leaguedata";
    // False means that no entry was added, not that nothing happened: the existing entry takes
    // over the new title, description and forum link. Its targets stay as first listed, so a later
    // list can't redirect where the archive is installed.
    EXPECT_FALSE(catalogue.add_addon_file(again));
    ASSERT_EQ(catalogue.files.size(), 1u);
    EXPECT_STREQ(catalogue.files[0]->title.c_str(), "New");
    EXPECT_STREQ(catalogue.files[0]->description.c_str(), "new words");
    EXPECT_STREQ(catalogue.files[0]->forumlink.c_str(), "http://forum.test/");
    EXPECT_STREQ(catalogue.files[0]->target.c_str(), "$userdata");
    EXPECT_STREQ(catalogue.files[0]->target2.c_str(), "kept");
    // Host and name are both required. Three blanks trim to nothing and so count as no name, while
    // an empty path is accepted elsewhere in these tests.
    EXPECT_FALSE(catalogue.add_addon_file(addon("No host", "", "", "x.tar")));
    EXPECT_FALSE(catalogue.add_addon_file(addon("No name", "example.test", "", "   ")));
}

// The ending decides, whatever its case: "X.TGZ" gives base "X" and gzip, "logos.tar" gives base
// "logos" without gzip. An empty base marks a name that is no usable archive. ".tar.gz" belongs
// there too, since nothing stands before its ending, and its gzip flag stays false.
TEST(AddonArchiveKind, TheNameSaysTarOrGzipAndTheBase)
{
    struct KIND {
        const char *name;
        const char *base;
        bool gzip;
    };
    for (const KIND &one : {KIND{".tar.gz", "", false}, KIND{"X.TGZ", "X", true}, KIND{"a.tar.gz", "a", true},
                            KIND{"logos.tar", "logos", false}, KIND{"readme.zip", "", false}, KIND{"plain", "", false}}) {
        SCOPED_TRACE(one.name);
        ADDON_FILE file;
        file.name = one.name;
        set_addon_archive_kind(&file);
        EXPECT_STREQ(file.archive_base.c_str(), one.base);
        EXPECT_EQ(file.gzip, one.gzip);
    }
}

// The literal is broken before the "d" because a hex escape swallows every hex digit after it, and
// "d" is one.
TEST_F(AddonCatalogueTest, TheListSurvivesASaveAndAReloadWithQuotesAmpersandsAndAnyCharacter)
{
    // Beyond Latin-1 (a run of the program's text), a tab, and a control
    // character XML cannot hold, which alone is left out.
    const std::string fans = internal_from_utf8("\xc5\x81\xc3\xb3" "d\xc5\xba\tFans\x02");
    {
        // The inner scope ends this catalogue before the second one opens, so the values compared
        // below can only have come through the file.
        ADDON_CATALOGUE catalogue(nullptr);
        ASSERT_TRUE(catalogue.load_local_addons_list());
        ASSERT_TRUE(catalogue.add_server(server_record("Tom's \"best\" & more", "example.test", "a.xml")));
        ASSERT_TRUE(catalogue.add_server(server_record(fans.c_str(), "example.test", "b.xml")));
        ADDON_FILE file = addon("Logos <2026> & \"more\"", "example.test", "p", "logos.tar");
        file.description = "It's <b>bold</b> & \"quoted\"";
        file.target = "$leagueimages";
        file.target2 = "$teamlogo";
        ASSERT_TRUE(catalogue.add_addon_file(file));
        ASSERT_TRUE(catalogue.save_addons_list());
    }
    ADDON_CATALOGUE reloaded(nullptr);
    ASSERT_TRUE(reloaded.load_local_addons_list());
    // The default server comes first, which puts the two added ones at indexes 1 and 2.
    ASSERT_EQ(reloaded.servers.size(), 3u);
    EXPECT_STREQ(reloaded.servers[1]->unique_name.c_str(), "Tom's \"best\" & more");
    // The control character is the last byte of the name, so cutting one byte gives the expected
    // text, with the tab still in it.
    EXPECT_EQ(std::string(reloaded.servers[2]->unique_name.c_str()), fans.substr(0, fans.size() - 1));
    ASSERT_EQ(reloaded.files.size(), 1u);
    EXPECT_STREQ(reloaded.files[0]->title.c_str(), "Logos <2026> & \"more\"");
    EXPECT_STREQ(reloaded.files[0]->description.c_str(), "It's <b>bold</b> & \"quoted\"");
    EXPECT_STREQ(reloaded.files[0]->target2.c_str(), "$teamlogo");
    const std::string text = file_text(reloaded.addons_folder.native_path(ADDONS_LIST_FILE_NAME));
    // The raw file is checked too: a bare quote inside the title would end the attribute early, so
    // it has to be stored as an entity.
    EXPECT_NE(text.find("\t\t<FILE title=\"Logos &lt;2026&gt; &amp; &quot;more&quot;\" description="), std::string::npos)
        << text;
}

// An add-on aimed at league data is keyed by league file and name, as in "Fixture.lg-pack.tar", so
// being installed in one league says nothing about another. One aimed at user data is shared and
// keeps a single key for all leagues.
TEST_F(AddonCatalogueTest, OneAddonInTwoLeaguesKeepsTwoKeysAndOthersOne)
{
    ADDON_FILE league_pack = addon("Pack", "example.test", "", "pack.tar");
    league_pack.target = "$LeagueData";
    ADDON_FILE user_pack = addon("Mine", "example.test", "", "mine.tar");
    user_pack.target = "$userdata";
    {
        ADDON_CATALOGUE in_first(&league);
        in_first.mark_installed(&league_pack);
        in_first.mark_installed(&user_pack);
        EXPECT_EQ(in_first.installed_key(league_pack), "Fixture.lg-pack.tar");
    }
    DATABASE other("Other.lg");
    ADDON_CATALOGUE in_second(&other);
    // In this league the key would be "Other.lg-pack.tar", which nobody has marked yet; the shared
    // pack is found through the mark the first catalogue left on disk.
    EXPECT_FALSE(in_second.is_installed(league_pack));
    EXPECT_TRUE(in_second.is_installed(user_pack));
    in_second.mark_installed(&league_pack);
    ADDON_CATALOGUE without_league(nullptr);
    EXPECT_FALSE(without_league.is_installed(league_pack));   // the key is the name alone
    // The second catalogue is still alive here, so marking must write the settings at once and
    // must keep the other league's key.
    const std::string settings = file_text(in_second.addons_folder.native_path(ADDONS_INSTALLED_FILE_NAME));
    EXPECT_NE(settings.find("Fixture.lg-pack.tar"), std::string::npos) << settings;
    EXPECT_NE(settings.find("Other.lg-pack.tar"), std::string::npos) << settings;
}

TEST_F(AddonCatalogueTest, DownloadedAddonsStayListedWhenNoServerNamesThemAnyMore)
{
    ADDON_CATALOGUE catalogue(nullptr);
    ASSERT_TRUE(catalogue.add_addon_file(addon("Kept", "example.test", "", "kept.tar")));
    ASSERT_TRUE(catalogue.add_addon_file(addon("Gone", "example.test", "", "gone.tar")));
    // The content is no real archive: the presence of a file with the add-on's name is enough to
    // keep the entry.
    write_file_text(catalogue.downloads.native_path("kept.tar"), "archive");
    catalogue.clear_addons_keep_downloaded();
    ASSERT_EQ(catalogue.files.size(), 1u);
    EXPECT_STREQ(catalogue.files[0]->title.c_str(), "Kept");
}

// The lists come from the loopback server's files.
class AddonListServerTest : public OnlineSessionFixture {
protected:
    // The process id keeps two test runs at the same time from serving, and later deleting, each
    // other's folder.
    AddonListServerTest() : served(std::filesystem::temp_directory_path().string() + "/kvrn_addons_served_" + std::to_string(getpid()))
    {
        fs::create_directories(served);
    }
    ~AddonListServerTest() override { fs::remove_all(served); }

    std::string served;
};

// The reload follows a chain: "first.xml" names one add-on and the server "Second", and
// "second.xml" names another add-on. A server learnt during the walk must therefore be visited in
// the same reload.
TEST_F(AddonListServerTest, AReloadVisitsTheServersAListNamesAndMarksTheUnreachable)
{
    FAKE_LEAGUE_SERVER files(served);
    ASSERT_TRUE(files.is_running());
    const std::string host = files.address("/files");
    write_file_text(served + "/first.xml",
                    "<ADDONS><SERVERS><SERVER unique_name=\"Second\" host=\"" + host + "\" add_ons_info=\"second.xml\"/>"
                    "</SERVERS><FILES><FILE title=\"One\" host=\"" + host + "\" path=\"\" name=\"one.tar\"/></FILES></ADDONS>");
    write_file_text(served + "/second.xml",
                    "<ADDONS><FILES><FILE title=\"Two\" host=\"elsewhere.test\" name=\"two.tgz\"/></FILES></ADDONS>");
    ADDON_CATALOGUE catalogue(nullptr);
    ASSERT_TRUE(catalogue.load_local_addons_list());
    ASSERT_TRUE(catalogue.add_server(server_record("First", host.c_str(), "first.xml")));
    // Cleared by hand so that the flag checked at the end can only have been set by the reload,
    // which added "Second".
    catalogue.servers_dirty = false;
    catalogue.reload_addons_lists();
    EXPECT_EQ(server_names(catalogue), (std::vector<std::string>{"KVRN Dozeraduzodo", "First", "Second"}));
    EXPECT_FALSE(catalogue.servers[0]->found);   // the reserved host never answers
    EXPECT_TRUE(catalogue.servers[1]->found);
    EXPECT_TRUE(catalogue.servers[2]->visited);
    ASSERT_EQ(catalogue.files.size(), 2u);
    EXPECT_STREQ(catalogue.files[1]->title.c_str(), "Two");
    EXPECT_TRUE(catalogue.servers_dirty);

    // A list larger than any list may be is refused, not parsed.
    write_file_text(served + "/huge.xml", "<ADDONS>" + std::string(ADDON_LIST_MAX_BYTES, ' ') + "</ADDONS>");
    // The padding alone reaches the limit and the tags push the list over it; apart from its size
    // the list is well formed.
    EXPECT_FALSE(catalogue.load_addons_list_from_server(host.c_str(), "huge.xml"));
}

// With a limit of 30 seconds and 31 between two reads, the time is already up at the first check
// after the start, so not even the first server is visited.
TEST_F(AddonCatalogueTest, AReloadStopsOnceThirtySecondsHavePassedOnTheProgramsClock)
{
    ADDON_CATALOGUE catalogue(nullptr);
    ASSERT_TRUE(catalogue.add_server(server_record("Slow", "example.invalid", "a.xml")));
    ASSERT_TRUE(catalogue.add_server(server_record("Slower", "example.invalid", "b.xml")));
    // Every read of the ticks comes 31 seconds after the one before.
    slow_clock(ADDON_RELOAD_LIMIT_MS + 1000, 0);
    catalogue.reload_addons_lists();
    // Nothing between slowing the clock and this line may return early, or later tests would run
    // on the slowed clock.
    disarm_clock_seam();
    EXPECT_FALSE(catalogue.servers[0]->visited);
    EXPECT_FALSE(catalogue.servers[1]->visited);
    EXPECT_TRUE(catalogue.servers[0]->found);   // unvisited, not marked
}

}   // namespace
