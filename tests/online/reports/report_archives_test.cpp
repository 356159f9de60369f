// report_archives_test.cpp - the path codes, the plain archive as Python's
// tarfile reads it, the PHP archive's batch files, its failures, and the
// copy into a local folder.
#include "online/reports/report_transfer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "report_transfer_fixture.h"
#include "support/run_program.h"
#include "ui/game/progress_dialog.h"
#include "utilities/tar_file.h"

namespace {

using report_transfer_fixture::ReportTransferFixture;

// Pins the whole row for each code listed, because the archives, the upload and the folder copy
// take their destinations from this one table.
TEST(ReportPathCodes, EachCodeHasItsDestinations)
{
    struct CASE {
        char code;
        const char *ftp, *archive, *php, *copy;
        bool batches;
    };
    // Null and "" mean different things here. Null says the transfer has no place for the code,
    // while "" is the top folder itself: code a has copy folder "", and its index.html lands
    // directly in the copy target. EXPECT_STREQ keeps the two apart, as null equals only null.
    for (const CASE &one : {CASE{'a', "/html", "news/html", "", "", false},
                            CASE{'b', "/html/leagues", "news/html/leagues", "leagues", "leagues", true},
                            CASE{'h', "/html/history", "news/html/history", "history", "history", true},
                            CASE{'i', "/html/images", "news/html/images", "images", "images", false},
                            CASE{'k', nullptr, "news/html/scripts", "scripts", nullptr, false},
                            CASE{'m', nullptr, "news/txt/leagues", nullptr, nullptr, false},
                            CASE{'p', nullptr, "messages", nullptr, nullptr, false},
                            CASE{'r', nullptr, "replays", nullptr, nullptr, false},
                            CASE{'s', "/html/images/person_pictures", "news/html/images/person_pictures",
                                 "images/person_pictures", "person_pictures", false},
                            CASE{'u', "/html/images/league_logos", "news/html/images/league_logos",
                                 "images/league_logos", "league_logos", false},
                            CASE{'z', nullptr, "", nullptr, nullptr, false}}) {
        SCOPED_TRACE(one.code);
        // The row is a pointer into the lookup's result and is null for an unlisted code, so it is
        // asserted before its fields are read.
        const REPORT_PATH_CODE *row = find_report_path_code(one.code);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->ftp_folder, one.ftp);
        EXPECT_STREQ(row->archive_path, one.archive);
        EXPECT_STREQ(row->php_archive_path, one.php);
        EXPECT_STREQ(row->copy_folder, one.copy);
        EXPECT_EQ(row->batches_html_pages, one.batches);
    }
    // An unlisted letter gives null, and so does the capital of a listed one: the lookup is
    // case-sensitive.
    EXPECT_EQ(find_report_path_code('j'), nullptr);
    EXPECT_EQ(find_report_path_code('A'), nullptr);
}

TEST(ReportFileLine, OnlyACodeATabAndANameMakeAFileLine)
{
    struct CASE {
        const char *line;
        bool is_file;
        const char *name;
    };
    // The tab has to be the second character, so "bb\tx.html" and "b x.html" both fail. Blanks and
    // tabs around the name are trimmed, making " x.html \t" into "x.html", and a code with no name
    // after it is no file line.
    for (const CASE &one : {CASE{"b\tleague_100.html", true, "league_100.html"}, CASE{"a\t x.html \t", true, "x.html"},
                            CASE{"b\tx", true, "x"}, CASE{"b\t", false, ""}, CASE{"bb\tx.html", false, ""},
                            CASE{"b x.html", false, ""}, CASE{"", false, ""}}) {
        SCOPED_TRACE(one.line);
        char code = 0;
        std::string name;
        EXPECT_EQ(read_report_file_line(one.line, &code, &name), one.is_file);
        // Code and name are checked only after a success; what a refused line leaves in them is
        // not part of the contract tested here.
        if (one.is_file) {
            EXPECT_EQ(code, one.line[0]);
            EXPECT_EQ(name, one.name);
        }
    }
}

class ReportArchivesTest : public ReportTransferFixture {
protected:
    // The names Python's tarfile lists in the archive, one a line.
    std::string python_listing(const std::string &archive)
    {
        // run_program hands back only the exit status, so the script writes the names to a file,
        // which is then read.
        const std::string out = export_path("listing.txt");
        const int status = run_program({"/usr/bin/python3", "-c",
                                        "import sys, tarfile\n"
                                        "with tarfile.open(sys.argv[1]) as t, open(sys.argv[2], 'w') as o:\n"
                                        "    o.write(''.join(m.name + '\\n' for m in t.getmembers()))\n",
                                        archive, out});
        EXPECT_EQ(status, 0);
        return file_text(out);
    }
    // The PHP archive unpacked into "unpacked" of import_export.
    FOLDER unpack_php_archive()
    {
        // The subfolder is entered on a local FOLDER built from the league's one, which leaves the
        // league's import_export folder pointing where the other helpers expect it.
        FOLDER web_export(*league.import_export_folder);
        EXPECT_TRUE(web_export.enter_subfolder("web_export", false));
        // Unpacking takes two steps: gunzip writes out.tar beside the archive, then TAR_FILE
        // unpacks that into the target. The checks use EXPECT because a function that returns a
        // value cannot contain ASSERT.
        EXPECT_TRUE(gunzip_file("out.tar", "reports.tar.gz", web_export));
        FOLDER target(*league.import_export_folder);
        EXPECT_TRUE(target.enter_subfolder("unpacked", true));
        TAR_FILE tar;
        EXPECT_TRUE(tar.open_archive("out.tar", web_export));
        EXPECT_TRUE(tar.unpack_archive(target));
        tar.close();
        return target;
    }
};

TEST_F(ReportArchivesTest, ThePlainArchiveHoldsEveryListedFileUnderItsPath)
{
    add_file('a', "index.html");
    add_file('b', "league_100_home.html");
    add_file('i', "star.png");
    add_file('k', "sorttable.js");
    add_file('m', "league_news.txt");
    add_file('p', "message_1.txt");
    add_file('r', "replay_1.dat");
    add_file('s', "player_7.png");
    add_file('z', "notes.txt");
    // Lines that are no file lines are passed over: ten lines are listed here, and the archive
    // ends up with nine members.
    add_line("not a file line");
    write_list();
    ASSERT_TRUE(transfer.create_archive());
    EXPECT_TRUE(transfer.plain_archive_created);
    EXPECT_STREQ(transfer.archive_name.c_str(), "reports.tar.gz");
    // The uncompressed tar is only a step on the way and has to be gone once the .gz is complete.
    EXPECT_FALSE(std::filesystem::exists(export_path("reports.tar")));
    // Members keep the order of the list. Code z has the archive path "", so notes.txt must appear
    // without a leading slash.
    EXPECT_EQ(python_listing(export_path("reports.tar.gz")),
              "news/html/index.html\nnews/html/leagues/league_100_home.html\nnews/html/images/star.png\n"
              "news/html/scripts/sorttable.js\nnews/txt/leagues/league_news.txt\nmessages/message_1.txt\n"
              "replays/replay_1.dat\nnews/html/images/person_pictures/player_7.png\nnotes.txt\n");
    EXPECT_EQ(log_lines.back(), "Created archive file reports.tar.gz in /import_export folder");
    EXPECT_FALSE(is_progress_bar_dialog_open());
}

TEST_F(ReportArchivesTest, AnEmptyListMakesNoArchiveAndLeavesTheFlagsClear)
{
    // No line was added, so this writes a list file that exists but is empty. That case ends with
    // a log line, whereas the missing list further down brings up a message box.
    write_list();
    EXPECT_FALSE(transfer.create_archive());
    EXPECT_FALSE(transfer.create_php_archive());
    EXPECT_FALSE(transfer.plain_archive_created);
    EXPECT_FALSE(transfer.php_archive_created);
    EXPECT_STREQ(transfer.archive_name.c_str(), "");
    EXPECT_FALSE(std::filesystem::exists(export_path("reports.tar.gz")));
    ASSERT_FALSE(log_lines.empty());
    EXPECT_EQ(log_lines.back(), "No report files listed.");
    // A later upload start finds no archive to send.
    std::filesystem::remove(export_path(report_file_list_name("web")));
    EXPECT_FALSE(transfer.create_archive());
    EXPECT_TRUE(shown("FTP_UPLOAD_DIALOG::create_archive - could not open text file"));
}

TEST_F(ReportArchivesTest, ThePhpArchiveBatchesPagesAndStoresTheOtherFilesAsFiles)
{
    // 1,001 pages: 999 league pages, a team page and a player page.
    for (int i = 1; i <= 999; ++i)
        add_file('b', "league_" + std::to_string(i) + ".html", "page " + std::to_string(i));
    // The extension is matched without regard to case, so .HTML is batched too. The text holds a
    // tab and both kinds of line end, the very characters that separate fields and records in a
    // batch file.
    add_file('c', "team_1.HTML", "a\tb\r\nc\nd");
    std::string with_zero = "before";
    // The zero byte is appended as a char, since a string literal holding it would be cut short
    // when converted to std::string.
    with_zero += '\0';
    with_zero += "after";
    add_file('d', "player_1.html", with_zero);
    // Code c batches its pages, yet this one is a .png, so the extension decides as well as the
    // code.
    add_file('c', "team_1.png", "png");
    // This is an .html page, but the row for code a has batching off, so it has to stay a file.
    add_file('a', "index.html", "home");
    add_file('s', "player_1.png", "face");
    add_file('k', "sorttable.js", "js");
    write_list();
    ASSERT_TRUE(transfer.create_php_archive());
    EXPECT_TRUE(transfer.php_archive_created);
    const FOLDER unpacked = unpack_php_archive();

    std::vector<std::string> batch_lines;
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        // Batches are numbered from 1, as reports_1.txt, reports_2.txt and so on.
        const std::string bytes = file_text(unpacked.native_path(("reports_" + std::to_string(k) + ".txt").c_str()));
        ASSERT_FALSE(bytes.empty());
        // A batch file opens with a zero byte, which has to be skipped before the text is split
        // into lines.
        EXPECT_EQ(bytes[0], '\0');
        const std::vector<std::string> lines = lines_of(bytes.substr(1));
        // A line break at the end of the file can leave an empty last entry, which is not a page
        // and is taken off the count.
        const size_t count = lines.size() - (lines.back().empty() ? 1 : 0);
        // A batch holds at most 500 pages, so 1,001 pages make 500, 500 and 1.
        EXPECT_EQ(count, k < 3 ? 500u : 1u);
        batch_lines.insert(batch_lines.end(), lines.begin(), lines.begin() + long(count));
    }
    EXPECT_FALSE(unpacked.file_exists("reports_4.txt"));
    // A record is the code, the name without its extension and the page text, with tabs between
    // them. Lines keep list order across the batches, so index 998 is league page 999.
    EXPECT_EQ(batch_lines[0], "b\tleague_1\tpage 1");
    EXPECT_EQ(batch_lines[998], "b\tleague_999\tpage 999");
    // Tab, \r and \n each turn into one space, hence the two spaces where \r\n stood between b and
    // c.
    EXPECT_EQ(batch_lines[999], "c\tteam_1\ta b  c d");
    // The page text ends at its first zero byte, so "after" is dropped.
    EXPECT_EQ(batch_lines[1000], "d\tplayer_1\tbefore");
    EXPECT_EQ(batch_lines.size(), 1001u);
    // Code a pages, images, scripts and other code b to h files stay files.
    EXPECT_EQ(file_text(unpacked.native_path("index.html")), "home");
    EXPECT_EQ(file_text(unpacked.native_path("teams/team_1.png")), "png");
    EXPECT_EQ(file_text(unpacked.native_path("images/person_pictures/player_1.png")), "face");
    EXPECT_EQ(file_text(unpacked.native_path("scripts/sorttable.js")), "js");
    // No leagues folder may appear, since the code b files listed were all pages and went into the
    // batches.
    EXPECT_FALSE(std::filesystem::exists(unpacked.native_path("leagues")));
}

TEST_F(ReportArchivesTest, AnUnknownCodeStopsThePhpArchiveWithNothingLeftOpen)
{
    add_file('b', "league_1.html");
    write_list();
    ASSERT_TRUE(transfer.create_php_archive());   // an earlier good one
    // The good run left the flag set. Clearing it by hand means a true value later could only come
    // from the failing run.
    transfer.php_archive_created = false;
    // Code m is in the table but has no PHP path, which counts as unknown here. It stands between
    // two good pages, so the failure comes after work has begun.
    add_file('m', "league_news.txt");
    add_file('b', "league_2.html");
    write_list();
    EXPECT_FALSE(transfer.create_php_archive());
    EXPECT_TRUE(shown("FTP_UPLOAD_DIALOG::create_php_archive - unknown path code"));
    EXPECT_FALSE(transfer.php_archive_created);
    EXPECT_STREQ(transfer.archive_name.c_str(), "");
    EXPECT_FALSE(is_progress_bar_dialog_open());
    const std::string web_export = export_path("web_export");
    // The archive of the earlier good run has to be gone too, so that a later upload cannot send
    // out-of-date reports.
    EXPECT_FALSE(std::filesystem::exists(web_export + "/reports.tar"));
    EXPECT_FALSE(std::filesystem::exists(web_export + "/reports.tar.gz"));
    // The file list was let go: it can be written again at once.
    write_list();
    // The list still holds the code m line, so the second try fails for the same reason; the point
    // is that the list could be rewritten before it.
    EXPECT_FALSE(transfer.create_php_archive());
}

TEST_F(ReportArchivesTest, ACopyMakesTheSubFoldersAndSkipsTheCodesWithoutOne)
{
    add_file('a', "index.html", "home");
    add_file('d', "player_1.html", "player");
    add_file('t', "team_1.png", "logo");
    add_league_only_files("skipped_");
    // The list names a file that was never written. The copy passes over it and still returns
    // true.
    add_line("d\tmissing.html");
    write_list();
    const std::string target = home.path() + "/copy target";
    std::filesystem::create_directories(target);
    // An older copy is already in place, to show that the new page replaces it.
    write_file_text(target + "/players/player_1.html", "old");
    transfer.copy_folder = target.c_str();
    EXPECT_TRUE(transfer.copy_files_now());
    for (const char *sub : REPORT_COPY_SUBFOLDERS)
        EXPECT_TRUE(std::filesystem::is_directory(target + "/" + sub)) << sub;
    EXPECT_EQ(file_text(target + "/index.html"), "home");
    EXPECT_EQ(file_text(target + "/players/player_1.html"), "player");
    EXPECT_EQ(file_text(target + "/team_logos/team_1.png"), "logo");
    // The bool adds 1 for a regular file and 0 for a folder. Three remain: the home page, the
    // player page and the logo.
    size_t copied = 0;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(target)) {
        copied += entry.is_regular_file();
        EXPECT_EQ(entry.path().filename().string().find("skipped_"), std::string::npos) << entry.path();
    }
    EXPECT_EQ(copied, 3u);
}

} // namespace
