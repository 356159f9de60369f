// server_script_files_test.cpp - the report server scripts: the form's
// values as PHP literals that no quote can break, the addresses' normal
// forms, owner-only files, the shipped scripts' syntax, and index.php
// serving a report from the loopback MariaDB by a prepared statement.
#include "online/settings/server_script_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/run_program.h"
#include "support/source_data.h"
#include "support/sqldb_server.h"
#include "support/test_home.h"
#include "apache_test_server.h"
#include "php_test_server.h"

namespace fs = std::filesystem;

namespace {

// Gives each test its own copy of the script templates, a database with a world, and a temp folder
// that receives the written files. The tests change and delete templates, so they must work on the
// copy and not on the source data.
class ServerScriptFilesTest : public TestHomeFixture {
protected:
    void SetUp() override
    {
        FOLDER custom;
        ASSERT_TRUE(custom.set_path("$MYCUSTDATA", true));
        scripts = fs::path(custom.native_path()) / "online_scripts";
        fs::copy(fs::path(source_data_folder()) / "online_scripts", scripts, fs::copy_options::recursive);
        // The world points back to its database. create_server_script_files also stores the form's
        // values in it, so it has to exist before any test calls that function.
        database.world = std::make_unique<WORLD>(&database);
        FOLDER temp = home.folder();
        ASSERT_TRUE(temp.enter_subfolder("temp", true));
        database.temp_folder = std::make_unique<FOLDER>(temp);
        // A leftover file, so that a test can see the temp folder being emptied before the new
        // scripts are written.
        std::ofstream(temp.native_path("old_file.txt")) << "left from before";
    }
    fs::path temp_path(const char *name) const { return fs::path(database.temp_folder->native_path(name)); }
    // The PHP values of the written dbconfig.php, one per line.
    std::string php_values(const char *names)
    {
        // PHP writes the values to a file because run_program is used here for its exit code
        // alone.
        const std::string out = home.path() + "/values.txt";
        // The required file sets plain variables at the top level, so they are found in $GLOBALS
        // by name. The list of names is pasted into single-quoted PHP source and therefore must
        // not contain a quote or a blank after a comma.
        const std::string code = std::string("require $argv[1]; $o = ''; foreach (explode(',', '") + names
                                 + "') as $n) $o .= $GLOBALS[$n] . \"\\n\"; file_put_contents($argv[2], $o);";
        EXPECT_EQ(run_program({"php", "-r", code, temp_path("dbconfig.php").string(), out}), 0);
        return file_text(out);
    }

    DATABASE database{"scripts.lg"};
    fs::path scripts;
};

// PHP itself loads the written configuration, so the comparison is with the values a script would
// see and not with the file's escaped text.
TEST_F(ServerScriptFilesTest, ValuesBecomeLiteralsThatNoQuoteCanBreak)
{
    if (!program_exists("php"))
        GTEST_SKIP() << "no php";
    // The password has a quote, a backslash and a statement: without escaping, the quote would end
    // the literal and the echo would run. The database name contains text in the form of a
    // template mark, which must come through unchanged. The address has no scheme and the path no
    // outer slashes, so both also pass through normalisation.
    SERVER_SCRIPT_VALUES values = {" league[%DB_NAME]db ", "kvrn_reports", "127.0.0.1", "3306", "reporter",
                                   "pa'ss\\word'; echo 1; //", "www.x.org/league reports", "league/my reports"};
    std::string error;
    ASSERT_TRUE(create_server_script_files(&database, values, &error)) << error;
    // The mask covers the permission bits of owner, group and others, so equality means exactly
    // read and write for the owner and nothing for anyone else.
    for (const char *name : {"dbconfig.php", "index.php", ".htaccess"})
        EXPECT_EQ(fs::status(temp_path(name)).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write)
            << name;
    EXPECT_FALSE(fs::exists(temp_path("old_file.txt")));
    // The template is called htaccess.txt and the result .htaccess; no file without the dot may
    // remain beside it.
    EXPECT_FALSE(fs::exists(temp_path("htaccess")));
    // A syntax check alone would pass a wrongly escaped value that still parses, so the values are
    // read back as well.
    EXPECT_EQ(run_program({"php", "-l", temp_path("dbconfig.php").string()}), 0);
    EXPECT_EQ(php_values("kvrn_db_name,kvrn_db_password,kvrn_reports_url,kvrn_reports_path"),
              "league[%DB_NAME]db\npa'ss\\word'; echo 1; //\nhttp://www.x.org/league reports/\n/league/my reports/\n");
    // The world keeps the normal forms and not the typed ones: the name without its outer blanks,
    // the address with its scheme, the path with both slashes.
    const WORLD &world = *database.world;
    EXPECT_STREQ(world.mysql_database_name.c_str(), "league[%DB_NAME]db");
    EXPECT_STREQ(world.mysql_reports_url.c_str(), "http://www.x.org/league reports/");
    EXPECT_STREQ(world.mysql_reports_path.c_str(), "/league/my reports/");
    const std::string access = file_text(temp_path(".htaccess"));
    // One argument, blank and all: Apache refuses the whole folder otherwise.
    EXPECT_NE(access.find("RewriteBase \"/league/my reports/\"\n"), std::string::npos) << access;
    // In an address the blank is written as %20, while RewriteBase above keeps the real blank
    // inside quotes.
    EXPECT_NE(access.find("http://www.x.org/league%20reports/"), std::string::npos);
    // index.php holds no form values and is copied byte for byte.
    EXPECT_EQ(file_text(temp_path("index.php")), file_text(scripts / "index.php"));
}

TEST_F(ServerScriptFilesTest, MissingTemplatesGiveTheirErrors)
{
    const SERVER_SCRIPT_VALUES values;
    struct CASE {
        const char *removed;
        const char *error;
    };
    // Nothing is put back between the cases, so the order matters. In the second case index.php is
    // still missing, yet the .htaccess error is expected, and in the third dbconfig.php is named
    // although all three are gone. This pins the order in which the function needs its templates:
    // dbconfig.php, then htaccess.txt, then index.php. Removing dbconfig.php first would hide the
    // other two errors.
    for (const CASE &one : {CASE{"index.php", "Could not copy file index.php"},
                            CASE{"htaccess.txt", "Could not read file .htaccess"},
                            CASE{"dbconfig.php", "Could not read file dbconfig.php"},
                            CASE{"", "Could not open folder online_scripts"}}) {
        // The empty name stands for the whole folder.
        if (one.removed[0])
            fs::remove(scripts / one.removed);
        else
            fs::remove_all(scripts);
        std::string error;
        EXPECT_FALSE(create_server_script_files(&database, values, &error));
        EXPECT_EQ(error, one.error);
    }
}

// Lint parses a script without running it, so no database is needed. The files come straight from
// the source data and include unpackreports.php, which create_server_script_files is not shown to
// write.
TEST(ShippedServerScripts, EveryScriptPassesPhpLint)
{
    if (!program_exists("php"))
        GTEST_SKIP() << "no php";
    for (const char *name : {"dbconfig.php", "index.php", "unpackreports.php"})
        EXPECT_EQ(run_program({"php", "-l", (fs::path(source_data_folder()) / "online_scripts" / name).string()}), 0)
            << name;
}

TEST_F(ServerScriptFilesTest, IndexServesAStoredReportAndNothingElse)
{
    std::string skip;
    std::map<std::string, std::string> settings;
    // Both are needed: the connection to create the table, and the settings as text to put into
    // the PHP configuration.
    std::unique_ptr<MYSQL_DATABASE> server = open_test_server(&skip);
    if (!server || !read_server_settings(&settings))
        GTEST_SKIP() << skip;
    // The process id keeps test programs running at the same time from sharing a table.
    const std::string table = "kvrn_reports_" + std::to_string(getpid());
    // The key is the code together with the name. The unpack script later stores a report under a
    // key that is already taken and has to replace the row.
    ASSERT_TRUE(server->run_mysql_query(("CREATE TABLE `" + table + "` (code CHAR(1) NOT NULL, name VARCHAR(200) "
                                         "NOT NULL, content MEDIUMTEXT NOT NULL, PRIMARY KEY (code, name))")
                                            .c_str(),
                                        nullptr, nullptr));
    // The second row is bait: its text must not appear in any reply to the addresses tried below.
    ASSERT_TRUE(server->run_mysql_query(("INSERT INTO `" + table + "` VALUES ('b', 'league_100_home', "
                                         "'<p>League home</p>'), ('b', 'x', 'not this')")
                                            .c_str(),
                                        nullptr, nullptr));
    // The values follow the form's order: database, table, host, port, user, password, address and
    // path. The table takes the place of the usual reports table.
    const SERVER_SCRIPT_VALUES values = {settings["KVRN_MYSQL_DATABASE"], table, settings["KVRN_MYSQL_HOST"],
                                         settings["KVRN_MYSQL_PORT"],     settings["KVRN_MYSQL_USER"],
                                         settings["KVRN_MYSQL_PASSWORD"], "http://127.0.0.1/", "/"};
    std::string error;
    ASSERT_TRUE(create_server_script_files(&database, values, &error)) << error;
    // The server's root is the temp folder, so the requests run the very files that were just
    // written.
    PHP_TEST_SERVER php(database.temp_folder->native_path());
    if (php.running()) {
        const std::string found = php.get("/index.php?folder=leagues&report=league_100_home");
        // Searching backwards from position 0 tests whether the reply begins with this text.
        EXPECT_EQ(found.rfind("HTTP/1.0 200", 0), 0u) << found;
        EXPECT_NE(found.find("Content-Type: text/html; charset=utf-8"), std::string::npos) << found;
        EXPECT_NE(found.find("<p>League home</p>"), std::string::npos);
        // The first address decodes to the name x' OR '1'='1, which would match rows if it were
        // pasted into the query instead of bound. The second asks for an existing name under the
        // wrong folder, the third for a folder that is no report folder, and the last gives no
        // values at all.
        for (const char *path : {"/index.php?folder=leagues&report=x%27%20OR%20%271%27%3D%271",
                                 "/index.php?folder=teams&report=league_100_home", "/index.php?folder=..&report=x",
                                 "/index.php"}) {
            const std::string reply = php.get(path);
            EXPECT_EQ(reply.rfind("HTTP/1.0 404", 0), 0u) << path << "\n" << reply;
            EXPECT_EQ(reply.find("not this"), std::string::npos);
        }
        // PHP's built-in server does not read .htaccess, so this refusal has to come from
        // dbconfig.php itself.
        EXPECT_EQ(php.get("/dbconfig.php").rfind("HTTP/1.0 403", 0), 0u);
    }
    if (php.running()) {
        // The unpack script: batch lines into rows (bound values), plain
        // names and codes b to h only, other files below its folder, the
        // archive deleted after.
        const std::string folder = database.temp_folder->native_path();
        fs::copy_file(scripts / "unpackreports.php", folder + "/unpackreports.php");
        // Python builds the archive because its tar module accepts an entry named ../evil.txt. The
        // batch begins with a zero byte and then has lines of code, tab, name, tab and text. The
        // doubled backslashes are for C++, so Python sees \t and \n and turns them into the real
        // characters.
        const std::string script =
            "import io, sys, tarfile\n"
            "batch = b'\\0' + b'c\\tteam_3_home\\t<p>Team \\'three\\'</p>\\n' + b'z\\tbad_code\\tx\\n'"
            " + b'b\\t../escape\\tx\\n' + b'b\\tleague_100_home\\t<p>New home</p>\\n'\n"
            "with tarfile.open(sys.argv[1] + '/reports.tar.gz', 'w:gz', format=tarfile.USTAR_FORMAT) as t:\n"
            "    for name, data in (('reports_1.txt', batch), ('html/images/logo.png', b'png'), ('../evil.txt', b'x')):\n"
            "        info = tarfile.TarInfo(name); info.size = len(data); t.addfile(info, io.BytesIO(data))\n";
        write_file_text(home.path() + "/make_reports.py", script);
        ASSERT_EQ(run_program({"python3", home.path() + "/make_reports.py", folder}), 0);
        // Opened while the archive is half here, the script keeps it.
        const std::string whole = file_text(folder + "/reports.tar.gz");
        // Half of the compressed bytes looks like an upload still in progress. The script must
        // neither delete it nor change it, or the rest of the upload would be lost.
        write_file_text(folder + "/reports.tar.gz", whole.substr(0, whole.size() / 2));
        const std::string early = php.get("/unpackreports.php");
        EXPECT_NE(early.find("could not be read whole; it is kept"), std::string::npos) << early;
        EXPECT_EQ(file_text(folder + "/reports.tar.gz"), whole.substr(0, whole.size() / 2));
        write_file_text(folder + "/reports.tar.gz", whole);
        // Two of the four batch lines are stored, team_3_home and league_100_home. One file is
        // written, the logo, because reports_1.txt goes into the table and is not counted as a
        // file.
        const std::string unpacked = php.get("/unpackreports.php");
        // The bad code and the folder name skipped; PHP drops the entry that climbs out.
        EXPECT_NE(unpacked.find("Reports stored: 2\nFiles written: 1\n"), std::string::npos) << unpacked;
        EXPECT_FALSE(fs::exists(folder + "/reports.tar.gz"));
        EXPECT_EQ(file_text(folder + "/html/images/logo.png"), "png");
        // The climbing entry is looked for in the test home and inside the served folder, in case
        // its path was merely shortened.
        EXPECT_FALSE(fs::exists(home.path() + "/evil.txt"));
        EXPECT_FALSE(fs::exists(folder + "/evil.txt"));
        // The quotes in the text arrive unchanged, so the batch values reach the table as data.
        EXPECT_NE(php.get("/index.php?folder=teams&report=team_3_home").find("<p>Team 'three'</p>"), std::string::npos);
        EXPECT_NE(php.get("/index.php?folder=leagues&report=league_100_home").find("<p>New home</p>"),
                  std::string::npos);
    }
    // The table is dropped before the skip below, because GTEST_SKIP returns from the test. The
    // skip comes last so that the script writing is still tested where no PHP server runs.
    server->run_mysql_query(("DROP TABLE `" + table + "`").c_str(), nullptr, nullptr);
    if (!php.running())
        GTEST_SKIP() << "no php web server";
}

}  // namespace

// The status code of a whole reply, "HTTP/1.x NNN ...".
std::string status_of(const std::string &reply)
{
    // "HTTP/1.1 " is nine characters long, so the code is characters 9 to 11. A reply shorter than
    // twelve characters gives an empty string, which equals no expected status.
    return reply.size() >= 12 ? reply.substr(9, 3) : "";
}

// The written folder under Apache with mod_php, at an address with a blank:
// its .htaccess hands a report's address to index.php, which sends it as
// UTF-8, and keeps the configuration private.
TEST_F(ServerScriptFilesTest, UnderApacheAReportsPathWithABlankServesItsReports)
{
    std::string skip;
    std::map<std::string, std::string> settings;
    std::unique_ptr<MYSQL_DATABASE> server = open_test_server(&skip);
    if (!server || !read_server_settings(&settings))
        GTEST_SKIP() << skip;
    const std::string table = "kvrn_apache_" + std::to_string(getpid());
    ASSERT_TRUE(server->run_mysql_query(("CREATE TABLE `" + table + "` (code CHAR(1) NOT NULL, name VARCHAR(200) "
                                         "NOT NULL, content MEDIUMTEXT NOT NULL, PRIMARY KEY (code, name))")
                                            .c_str(),
                                        nullptr, nullptr));
    ASSERT_TRUE(server->run_mysql_query(("INSERT INTO `" + table + "` VALUES ('b', 'league_100_home', "
                                         "'<p>League home</p>')")
                                            .c_str(),
                                        nullptr, nullptr));
    const std::string root = home.path() + "/www";
    // This creates the web root together with the folder, before Apache is pointed at it.
    fs::create_directories(root + "/my reports");
    APACHE_TEST_SERVER apache(root, home.path());
    // Apache is constructed first because its url() supplies the report address. The path must
    // name the same folder as that address, since it becomes the rewrite base.
    const SERVER_SCRIPT_VALUES values = {settings["KVRN_MYSQL_DATABASE"], table, settings["KVRN_MYSQL_HOST"],
                                         settings["KVRN_MYSQL_PORT"],     settings["KVRN_MYSQL_USER"],
                                         settings["KVRN_MYSQL_PASSWORD"], apache.url("/my reports/"),
                                         "/my reports/"};
    std::string error;
    ASSERT_TRUE(create_server_script_files(&database, values, &error)) << error;
    // The scripts are written to the temp folder, which is not the folder served here, so they are
    // copied under the web root. Without .htaccess the .html addresses below would name files that
    // do not exist.
    for (const char *name : {"dbconfig.php", "index.php", ".htaccess"})
        fs::copy_file(temp_path(name), root + "/my reports/" + name);
    if (apache.running()) {
        // No such HTML file exists on disk. The rewrite turns leagues/league_100_home.html into a
        // request to index.php for that folder and report.
        const std::string found = apache.get("/my%20reports/leagues/league_100_home.html");
        EXPECT_EQ(status_of(found), "200") << found;
        EXPECT_NE(found.find("Content-Type: text/html; charset=utf-8"), std::string::npos) << found;
        EXPECT_NE(found.find("<p>League home</p>"), std::string::npos) << found;
        // The address has the right form but no row, so the 404 shows that the table decides and
        // not the pattern alone.
        EXPECT_EQ(status_of(apache.get("/my%20reports/leagues/league_9_home.html")), "404");
        EXPECT_EQ(status_of(apache.get("/my%20reports/dbconfig.php")), "403");
    }
    server->run_mysql_query(("DROP TABLE `" + table + "`").c_str(), nullptr, nullptr);
    if (!apache.running())
        GTEST_SKIP() << "no apache2 with mod_php (scripts/packages.txt)";
}

