// report_link_sweep_test.cpp - the links of a page to files the site does
// not hold lose their anchors; everything else of the page stays.
#include "reports/engine/report_link_sweep.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/file_contents.h"

namespace {

// The folder is that of the page holding the link, relative to the site's root, and is empty for a
// page at the root itself.
TEST(ReportLinkSweepTest, AReferenceNamesTheSiteFileOrNone)
{
    struct CASE {
        const char *folder, *reference, *path;   // path null: none inside the site
    };
    // Dot steps are resolved, the query and fragment are cut and percent codes decoded. From
    // leagues, "./../players/./player_7.html#ratings" steps up to the root and down into players.
    // A reference that climbs above the root, names a scheme or host, begins with a slash, or ends
    // in a folder has no site file.
    const CASE cases[] = {
        {"leagues", "../teams/team_3.html", "teams/team_3.html"},
        {"leagues", "league_1_scores_2024_07_01.html", "leagues/league_1_scores_2024_07_01.html"},
        {"", "leagues/league_1_home.html", "leagues/league_1_home.html"},
        {"leagues", "./../players/./player_7.html#ratings", "players/player_7.html"},
        {"teams", "../images/team_logos/san%20jose_25.png?v=2", "images/team_logos/san jose_25.png"},
        {"leagues", "../../outside.html", nullptr},
        {"", "../index.html", nullptr},
        {"leagues", "http://example.com/a.html", nullptr},
        {"leagues", "mailto:someone@example.com", nullptr},
        {"leagues", "//example.com/a.html", nullptr},
        {"leagues", "/var/www/a.html", nullptr},
        {"leagues", "#top", nullptr},
        {"leagues", "", nullptr},
        {"leagues", "../teams/", nullptr},
    };
    for (const CASE &c : cases) {
        std::string path;
        const bool inside = site_path_of_reference(c.folder, c.reference, &path);
        EXPECT_EQ(inside, c.path != nullptr) << c.folder << " " << c.reference;
        // The path is compared just when one was both found and expected; the check above has
        // already reported a mismatch.
        if (inside && c.path) {
            EXPECT_EQ(path, c.path) << c.reference;
        }
    }
}

TEST(ReportLinkSweepTest, OnlyLinksToMissingFilesLoseTheirAnchors)
{
    const std::set<std::string> held = {"teams/team_1.html", "players/player_2.html", "styles.css"};
    // The function asks about files through this callback, with paths relative to the site's root,
    // so the test needs no files on disk.
    const SITE_HOLDS holds = [&](const std::string &path) { return held.count(path) != 0; };
    struct CASE {
        const char *html, *expected;
        int dropped;
    };
    // A null expected text means the page must come back unchanged. A dropped anchor leaves its
    // contents behind, while an area, which has no contents, goes as a whole. An empty or blank
    // href counts as a missing target, but an href without a value is left alone.
    const CASE cases[] = {
        {R"(<td><a href="../teams/team_1.html">Millbrook</a></td>)", nullptr, 0},
        {R"(<td><a href="../teams/team_5.html">Farm 1</a></td>)", "<td>Farm 1</td>", 1},
        {R"(<A CLASS="x" HREF='../coaches/coach_9.html'><b>Lee</b></A>!)", "<b>Lee</b>!", 1},
        {R"(<a href="../box_scores/game_box_4.html">Box</a> | <a href="../players/player_2.html">Ray</a> | )"
         R"(<a href="league_2_scores_2024_07_01.html">1</a>)",
         R"(Box | <a href="../players/player_2.html">Ray</a> | 1)", 2},
        {R"(<map><area shape="rect" href="../teams/team_6.html" alt="Farm"></map>)", "<map></map>", 1},
        // Outside the site, an anchor of the page, a tag without a link.
        {R"(<a href="http://example.com/">Web</a><a href="#top">Top</a><a name="x">X</a>)", nullptr, 0},
        // Not a link: other tags beginning with "a", script and comment text.
        {R"(<abbr title="x">A</abbr><address>1</address>)", nullptr, 0},
        {R"(<script>var s = '<a href="../teams/team_9.html">';</script><!-- <a href="../teams/team_9.html"> -->)",
         nullptr, 0},
        // Links with no target: empty, blank, a folder of the site (not a
        // host's own folder, nor a page's query).
        {R"(<td><a href=""></a></td><a href=" ">Facebook</a><a href>x</a>)", "<td></td>Facebook<a href>x</a>", 2},
        {R"(<a href="../players/">TOTALS</a> <a href="./?sort=1">s</a>)", "TOTALS s", 2},
        {R"(<a href="http://example.com/">Web</a><a href="//example.com/x/">W</a><a href="../teams/team_1.html?x=a/">P</a>)",
         nullptr, 0},
        // A link with a missing target inside the text after a script.
        {R"(<script>x</script><p><a href="../teams/team_9.html">Gone</a></p>)",
         "<script>x</script><p>Gone</p>", 1},
    };
    for (const CASE &c : cases) {
        std::string html = c.html;
        EXPECT_EQ(drop_links_to_missing_files(&html, "leagues", holds), c.dropped) << c.html;
        EXPECT_EQ(html, c.expected ? c.expected : c.html);
    }
}

TEST(ReportLinkSweepTest, ThePagesOfARunAreWrittenAgainOnlyWhenALinkWentMissing)
{
    namespace fs = std::filesystem;
    // mkdtemp writes the final name over the X characters, so it needs a buffer it may change;
    // made.data() gives it one.
    std::string made = (fs::temp_directory_path() / "link_sweep_XXXXXX").string();
    ASSERT_NE(mkdtemp(made.data()), nullptr);
    const std::string root = made;
    for (const char *folder : {"site/leagues", "site/teams"})
        fs::create_directories(fs::path(root) / folder);
    const std::string site = root + "/site";
    const std::string home = site + "/leagues/league_1_home.html";
    const std::string team = site + "/teams/team_1.html";
    // A page outside the site's folder is no page of the site.
    const std::string outside = root + "/elsewhere.html";
    write_file_text(outside, R"(<a href="gone.html">Gone</a>)");
    write_file_text(home, R"(<a href="../teams/team_1.html">A</a><a href="../teams/team_2.html">B</a>)");
    write_file_text(team, R"(<a href="../leagues/league_1_home.html">League</a>)");
    // Kept to prove that a page with nothing to drop is not written again, since the same text
    // would look the same either way.
    const auto team_time = fs::last_write_time(team);
    // Of the four pages just home has a link to drop. The team page is complete, one page lies
    // outside the site and one does not exist, and none of those adds to the count.
    EXPECT_EQ(drop_missing_links_of_pages(site, {home, team, outside, site + "/leagues/gone.html"}), 1);
    EXPECT_EQ(file_text(home), R"(<a href="../teams/team_1.html">A</a>B)");
    EXPECT_EQ(fs::last_write_time(team), team_time);
    EXPECT_EQ(file_text(outside), R"(<a href="gone.html">Gone</a>)");
    // The rewrite must leave no working file beside the page.
    EXPECT_FALSE(fs::exists(home + ".links"));
    fs::remove_all(root);
}

TEST(ReportLinkSweepTest, TheGamesOwnPagesAreThoseWrittenSinceTheLastSweepAndTheirMissingTargetsListed)
{
    namespace fs = std::filesystem;
    std::string made = (fs::temp_directory_path() / "link_sweep_XXXXXX").string();
    ASSERT_NE(mkdtemp(made.data()), nullptr);
    const std::string site = made;
    for (const char *folder : {"box_scores", "leagues"})
        fs::create_directories(fs::path(site) / folder);
    const std::string run_page = site + "/leagues/league_1_home.html";
    const std::string old_box = site + "/box_scores/game_box_1.html";
    const std::string new_box = site + "/box_scores/game_box_2.html";
    // The pages given as the run's own are left out of the listing, so this one appears nowhere in
    // it although it is new.
    write_file_text(run_page, R"(<a href="../players/player_3.html">run</a>)");
    write_file_text(old_box, R"(<a href="../players/player_7.html">A</a><a href="../leagues/league_1_home.html">L</a>)");
    write_file_text(site + "/box_scores/notes.txt", "not a page");
    // Without a stamp every page of the game's is listed, the run's are not.
    EXPECT_EQ(site_pages_written_outside(site, {run_page}, ".stamp"), std::vector<std::string>{old_box});
    // The first call leaves the stamp behind, and the second call measures against it.
    EXPECT_TRUE(fs::exists(site + "/.stamp"));
    // Then only what was written since.
    fs::last_write_time(old_box, fs::last_write_time(site + "/.stamp") - std::chrono::seconds(5));
    write_file_text(new_box, R"(<a href="../players/player_7.html">A</a><a href="../players/player_8.html">B</a>)");
    EXPECT_EQ(site_pages_written_outside(site, {run_page}, ".stamp"), std::vector<std::string>{new_box});
    // Targets come in the order they are first met, and player_7 appears once though two pages
    // link to it. The league page that old_box links to exists, so it is not listed.
    EXPECT_EQ(missing_link_targets_of_pages(site, {old_box, new_box, run_page}),
              (std::vector<std::string>{"players/player_7.html", "players/player_8.html", "players/player_3.html"}));
    // Listing the targets reads the pages without changing them.
    EXPECT_EQ(file_text(new_box), R"(<a href="../players/player_7.html">A</a><a href="../players/player_8.html">B</a>)");
    fs::remove_all(site);
}

TEST(ReportLinkSweepTest, OnlyARecordKeepsThePagesOpened)
{
    // Recording has not been switched on yet, so this page must not be kept.
    note_report_page("/site/leagues/a.html");
    EXPECT_TRUE(take_report_pages().empty());
    record_report_pages(true);
    // A page opened twice is kept once, at its first place, and a file that is not HTML is passed
    // over.
    for (const char *page : {"/site/leagues/a.html", "/site/leagues/a.html", "/site/list.txt", "/site/b.html"})
        note_report_page(page);
    EXPECT_EQ(take_report_pages(), (std::vector<std::string>{"/site/leagues/a.html", "/site/b.html"}));
    // Taking the pages also empties the record, so a second take finds nothing.
    EXPECT_TRUE(take_report_pages().empty());
    // The record is global, so switching it off again also keeps it from collecting pages in later
    // tests.
    record_report_pages(false);
    note_report_page("/site/c.html");
    EXPECT_TRUE(take_report_pages().empty());
}

} // namespace
