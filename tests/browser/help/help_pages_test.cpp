// help_pages_test.cpp - the help topic table and its lookups, the page-name
// conversions, the four page builders on the shipped templates, the
// start-up rebuild and the online manual against the loopback server.
#include "browser/help/help_pages.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <utime.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "browser/help/help_system.h"
#include "online/http/http_progress.h"
#include "platform/platform_clock.h"
#include "support/fake_league_server.h"
#include "support/file_contents.h"
#include "support/report_templates.h"
#include "support/source_data.h"
#include "utilities/folder_copy.h"
#include "support/test_home.h"

namespace {

namespace fs = std::filesystem;

class HelpPagesTest : public TestHomeFixture {
protected:
    HelpPagesTest()
    {
        report_templates::install_shipped_templates();
        app_state.compress_report_html = false;
        app_state.config.set_for_run("online_mode", 0);
        EXPECT_TRUE(help_system_construct());
        help = help_system();
        // The shipped help templates, as the data install puts them.
        FOLDER shipped;
        EXPECT_TRUE(shipped.set_from_existing_path((source_data_folder() + "/help/templates").c_str()));
        EXPECT_TRUE(copy_tree(shipped, help->templates_folder, true, true));
    }
    ~HelpPagesTest() override
    {
        help_system_destroy();
        app_state.config.set_for_run("online_mode", 2);
        app_state.config.set_text_for_run("help_manual_server", "");
    }

    std::string page(const std::string &name) const { return file_text(help->help_folder.native_path(name.c_str())); }
    bool has_page(const std::string &name) const { return path_exists(help->help_folder.native_path(name.c_str())); }
    std::string help_template(const std::string &name) const
    {
        return file_text(help->templates_folder.native_path(name.c_str()));
    }
    size_t files_in(const FOLDER &folder) const
    {
        size_t count = 0;
        for ([[maybe_unused]] const auto &entry : fs::directory_iterator(folder.native_path()))
            ++count;
        return count;
    }

    REPORT_TEMPLATES_SCOPE scope;
    HELP_SYSTEM *help = nullptr;
};

}   // namespace

TEST_F(HelpPagesTest, TheTableHoldsEveryTopicInItsOrderWithItsQuirks)
{
    size_t pages = 0, dialogs = 0, messages = 0, actions = 0, sub_topics = 0;
    for (const HELP_TOPIC &topic : help->topics) {
        sub_topics += topic.children.size();
        if (topic.id < 1000)
            ++pages;
        else if (topic.id < 2000)
            ++dialogs;
        else if (topic.id >= 25000000 && topic.id < 26000000)
            ++actions;
        else
            ++messages;
    }
    EXPECT_EQ(pages, 43u);
    EXPECT_EQ(dialogs, 37u);
    EXPECT_EQ(messages, 140u);
    EXPECT_EQ(actions, 102u);
    EXPECT_EQ(sub_topics, 183u);
    EXPECT_EQ(help->topics.front().name, "database_info_page");
    EXPECT_EQ(help->topics.back().name, "player_action_301");
    EXPECT_EQ(help->topic_text(30000045, 0), "roster_full ");
    EXPECT_EQ(help->topic_text(7, 0), "");   // no page topic 7

    struct CASE {
        const char *text;
        int32_t topic, sub_topic;
    };
    for (const CASE &c : {CASE{"team_page.roster", 3, 4}, CASE{"game_page.board", 29, 0},
                          CASE{"league_history_page.milestone_watch", 19, 3}, CASE{"vote_page.allstars", 41, 2}}) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        int32_t topic = -5, sub_topic = -5;
        ASSERT_TRUE(find_help_topic(&text, &topic, &sub_topic));
        EXPECT_EQ(topic, c.topic);
        EXPECT_EQ(sub_topic, c.sub_topic);
    }
    // Back from the ids: game_page's first child of id 0 is "board".
    for (const CASE &c : {CASE{"team_page.roster", 3, 4}, CASE{"game_page.board", 29, 0}}) {
        std::string text;
        int32_t topic = c.topic, sub_topic = c.sub_topic;
        ASSERT_TRUE(find_help_topic(&text, &topic, &sub_topic));
        EXPECT_EQ(text, c.text);
    }
    // Unknown pieces leave the ids as they were; empty pieces are passed over.
    int32_t topic = 11, sub_topic = 12;
    std::string text = "no_such_page.roster";
    find_help_topic(&text, &topic, &sub_topic);
    EXPECT_EQ(topic, 11);
    EXPECT_EQ(sub_topic, 12);
    text = "..team_page..no_such_tab.x";
    find_help_topic(&text, &topic, &sub_topic);
    EXPECT_EQ(topic, 3);
    EXPECT_EQ(sub_topic, 12);
}

TEST_F(HelpPagesTest, ConversionsSkipLinesWithoutATabOrAName)
{
    FOLDER misc;
    ASSERT_TRUE(misc.set_path("$MYCUSTDATA/misc", true));
    write_file_text(misc.native_path("conversions.txt"),
                    "a comment without a tab\n  help_roster \t roster_page \r\n\tno_name\nempty\t  \n"
                        + std::string(1100, 'x') + "\tlong\nhelp_roster\tsecond\nlast\tone");
    const std::vector<PAGE_NAME_CONVERSION> read = read_page_name_conversions(misc, "conversions.txt");
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].asked, "help_roster");
    EXPECT_EQ(read[0].used, "roster_page");
    EXPECT_EQ(read[1].used, "second");
    EXPECT_EQ(read[2].asked, "last");
    EXPECT_TRUE(read_page_name_conversions(misc, "missing.txt").empty());
}

TEST_F(HelpPagesTest, TopicPagesAreNamedAndTitledAfterTheirTopic)
{
    EXPECT_EQ(make_help_topic_page(*help, 3, 4, nullptr), "help_team_page.roster.html");
    const std::string roster = page("help_team_page.roster.html");
    EXPECT_NE(roster.find("Korvenfield Baseball In-game Help Page (team_page/roster)"), std::string::npos);
    EXPECT_NE(roster.find("The roster tab lists"), std::string::npos);   // the shipped template's text
    EXPECT_NE(roster.find("help_index.html"), std::string::npos);
    EXPECT_NE(roster.find("This help page retrieved from your local machine."), std::string::npos);

    // An id outside the table: its number, and the placeholder template.
    EXPECT_EQ(make_help_topic_page(*help, 7, 0, nullptr), "help_7.html");
    EXPECT_EQ(help_template("help_7.tpl"),
              "<span class=\"hhl\">Headline</span><br>\n<span class=\"hcl\">Content... File name = help_7.tpl</span>\n");
    EXPECT_NE(page("help_7.html").find("Content... File name = help_7.tpl"), std::string::npos);

    // From a link's text; an unknown one is named but not written.
    EXPECT_EQ(make_help_topic_page(*help, -1, 0, "go('../help/help_game_page.board.html"), "help_game_page.board.html");
    EXPECT_TRUE(has_page("help_game_page.board.html"));
    EXPECT_EQ(make_help_topic_page(*help, -1, 0, "go('help_nothing_here.html"), "help_nothing_here.html");
    EXPECT_FALSE(has_page("help_nothing_here.html"));

    // The index with the table of contents of its sub-topic.
    write_file_text(help->templates_folder.native_path("toc_00012.tpl"), "<b>twelve</b>");
    EXPECT_EQ(make_help_topic_page(*help, 0, 12, nullptr), "help_index.html");
    const std::string index = page("help_index.html");
    EXPECT_NE(index.find("Korvenfield Baseball In-game Help Index"), std::string::npos);
    EXPECT_NE(index.find("<b>twelve</b>"), std::string::npos);
    make_help_topic_page(*help, 0, 0, nullptr);
    EXPECT_NE(page("help_index.html").find("help_team_page.html"), std::string::npos);   // "toc.tpl"
}

// The message boxes' Help: the default help of a page's box, the page
// message, the quit question and the failed load each have a shipped page,
// not the placeholder of a missing template.
TEST_F(HelpPagesTest, MessageBoxesHelpHasItsOwnPages)
{
    for (const int32_t topic : {20000003, 20000004, 20000005, 20000000}) {
        SCOPED_TRACE(topic);
        const std::string file = make_help_topic_page(*help, topic, 0, nullptr);
        ASSERT_FALSE(file.empty());
        const std::string text = page(file);
        EXPECT_EQ(text.find("Content... File name"), std::string::npos);
        EXPECT_NE(text.find("help_index.html"), std::string::npos);
    }
}

TEST_F(HelpPagesTest, NamedPagesMapTheirLinksToPlainFileNames)
{
    struct CASE {
        const char *link, *file;
    };
    for (const CASE &c : {CASE{"helpb_player_", "helpb_player_.html"},
                          CASE{"go('../help/helpb_league_home.html", "helpb_league_home.html"},
                          CASE{"helpb_league_players_batting_reg_by_letter_a", "helpb_league_players_batting_reg_by_letter.html"},
                          CASE{"HELPB_League_Players_Batting_Reg_By_Letter_Z.html", "helpb_league_players_batting_reg_by_letter.html"},
                          CASE{"helpb_league_players_pitching_reg_by_letter_q", "helpb_league_players_pitching_reg_by_letter.html"},
                          CASE{"helpb_league_players_by_letter_m", "helpb_league_players_by_letter.html"}}) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(make_help_page(*help, c.link), c.file);
        EXPECT_TRUE(has_page(c.file));
    }
    EXPECT_NE(page("helpb_player_.html").find("In-game Help Page (helpb_player_)"), std::string::npos);

    // A browser page without a help template gets the placeholder.
    EXPECT_EQ(make_help_page(*help, "helpb_unknown_kind"), "helpb_unknown_kind.html");
    EXPECT_NE(help_template("helpb_unknown_kind.tpl").find("no help page available for this browser page"),
              std::string::npos);

    EXPECT_EQ(make_manual_page(*help, ""), "");
    EXPECT_EQ(make_manual_page(*help, "go('index.php?page=pages/kvrn-9.html"), "toc.html");
    EXPECT_NE(page("toc.html").find("Korvenfield Baseball Manual (toc)"), std::string::npos);
    EXPECT_EQ(make_extra_help_page(*help, "go('helpx_advanced.html"), "helpx_advanced.html");
    EXPECT_NE(page("helpx_advanced.html").find("Korvenfield Baseball In-game Help - advanced"), std::string::npos);
    EXPECT_FALSE(path_exists(help->templates_folder.native_path("helpx_advanced.tpl")));   // none is made

    // Links come from user-written pages: nothing outside the help folders.
    const size_t pages_before = files_in(help->help_folder), templates_before = files_in(help->templates_folder);
    for (const char *link : {"go('../help/../../x')", "../../evil", "a/b", "..", "name with blank"}) {
        SCOPED_TRACE(link);
        EXPECT_EQ(make_help_page(*help, link), "");
        EXPECT_EQ(make_manual_page(*help, link), "");
        EXPECT_EQ(make_extra_help_page(*help, link), "");
        EXPECT_EQ(make_help_topic_page(*help, -1, 0, link), "");
    }
    EXPECT_EQ(files_in(help->help_folder), pages_before);
    EXPECT_EQ(files_in(help->templates_folder), templates_before);
    EXPECT_FALSE(path_exists((fs::path(help->help_folder.native_path()).parent_path() / "x.html").string()));
}

TEST_F(HelpPagesTest, AnEmptyHelpFolderIsRebuiltAtStartUpWithoutDownloads)
{
    app_state.config.set_for_run("online_mode", 1);
    app_state.config.set_text_for_run("help_manual_server", "http://127.0.0.1:9/");   // never asked
    const size_t templates = files_in(help->templates_folder);
    check_help_files(*help);
    EXPECT_EQ(help_online_mode(), 1);   // put back after the check
    EXPECT_TRUE(has_page("help_index.html"));
    EXPECT_TRUE(has_page("help_database_info_page.html"));
    EXPECT_TRUE(has_page("help_team_page.advanced_financial_info.html"));
    EXPECT_TRUE(has_page("help_news_dialog.html"));
    EXPECT_TRUE(has_page("help_player_action_301.html"));
    EXPECT_TRUE(has_page("help_index.html"));
    EXPECT_TRUE(has_page("toc.html"));   // a manual page per template
    EXPECT_NE(page("helpb_player_.html").find("Korvenfield Baseball Manual (helpb_player_)"), std::string::npos);
    // A help page under a template's name is the manual page in the end; one
    // no manual page is named after (a topic name with a blank) is the help
    // page, whose note tells its template was missing when it was built.
    EXPECT_NE(page("help_database_info_page.html").find("Korvenfield Baseball Manual (help_database_info_page)"),
              std::string::npos);
    const std::string unmatched = page("help_roster_full .html");
    EXPECT_NE(unmatched.find("In-game Help Page (roster_full )"), std::string::npos);
    EXPECT_NE(unmatched.find("retrieved from your local machine."), std::string::npos);
    EXPECT_EQ(unmatched.find("Last updated"), std::string::npos);
    // One page per top-level topic without sub-topics and per sub-topic,
    // the index, and one per template (the placeholders written on the way
    // among them); repeated names share a file.
    EXPECT_GT(files_in(help->help_folder), 400u);
    EXPECT_GT(files_in(help->templates_folder), templates);
    EXPECT_TRUE(report_templates::boxes_seen.empty()) << report_templates::boxes_seen.front();

    // A folder that holds a page is left alone.
    fs::remove_all(help->help_folder.native_path());
    ASSERT_TRUE(help->help_folder.set_path("$MYCUSTDATA/help", true));
    write_file_text(help->help_folder.native_path("one.html"), "x");
    check_help_files(*help);
    EXPECT_EQ(files_in(help->help_folder), 1u);
}

namespace {

class OnlineManualTest : public HelpPagesTest {
protected:
    OnlineManualTest() : server(serve_root())
    {
        EXPECT_TRUE(server.is_running());
        app_state.config.set_text_for_run("help_manual_server", server.address("/files/").c_str());
        app_state.config.set_for_run(HTTP_TIMEOUT_SETTING, HTTP_LEAST_TIMEOUT_MS);
        HTTP_TRANSFER_HOOKS hooks;
        hooks.pause_ms = [](int32_t) {};
        set_http_transfer_hooks(hooks);
    }
    ~OnlineManualTest() override
    {
        reset_http_transfer_hooks();
        app_state.config.set_for_run(HTTP_TIMEOUT_SETTING, HTTP_DEFAULT_TIMEOUT_MS);
        std::error_code ignored;
        fs::remove_all(serve_root(), ignored);
    }
    static std::string serve_root()
    {
        const fs::path root = fs::temp_directory_path() / ("kvrn_manual_" + std::to_string(::getpid()));
        fs::create_directories(root / "manual");
        fs::create_directories(root / "img");
        return root.string();
    }
    void serve(const std::string &relative, const std::string &text)
    {
        write_file_text((fs::path(serve_root()) / relative).string(), text);
    }
    std::vector<std::string> pages_asked()
    {
        std::vector<std::string> asked;
        for (const FAKE_REQUEST &request : server.requests())
            if (request.count("p"))
                asked.push_back(request.at("m") + "/" + request.at("p"));
        return asked;
    }
    void age(const std::string &name, int days)
    {
        struct utimbuf times;
        times.actime = times.modtime = static_cast<time_t>(get_time_seconds() - int64_t(days) * 24 * 60 * 60);
        ASSERT_EQ(utime(help->templates_folder.native_path(name.c_str()).c_str(), &times), 0);
    }

    FAKE_LEAGUE_SERVER server;
};

}   // namespace

TEST_F(OnlineManualTest, StaleOrMissingTemplatesAreFetchedWithTheirImages)
{
    // Mode 0 and no server send nothing, even for a missing template.
    std::string name = "help_missing.tpl";
    EXPECT_EQ(refresh_help_template(*help, &name), "This help page retrieved from your local machine.");
    app_state.config.set_for_run("online_mode", 2);
    app_state.config.set_text_for_run("help_manual_server", "");
    refresh_help_template(*help, &name);
    app_state.config.set_text_for_run("help_manual_server", server.address("/files/").c_str());
    EXPECT_TRUE(pages_asked().empty());

    // Three days old: kept, and the note names its date.
    write_file_text(help->templates_folder.native_path("help_fresh.tpl"), "old");
    age("help_fresh.tpl", 3);
    name = "help_fresh.tpl";
    const std::string note = refresh_help_template(*help, &name);
    EXPECT_EQ(note.rfind("This help page retrieved from your local machine. Last updated from our online manual on ", 0), 0u)
        << note;
    EXPECT_TRUE(pages_asked().empty());

    // Eight days old: fetched under the page name, images saved.
    serve("manual/roster", "<p>new</p><img src=\"img/pic.png\"><img src='http://elsewhere/x.png'>");
    serve("img/pic.png", "PNG");
    write_file_text(help->templates_folder.native_path("help_roster.tpl"), "old");
    age("help_roster.tpl", 8);
    name = "help_roster.tpl";
    EXPECT_EQ(refresh_help_template(*help, &name).rfind("This help page retrieved dynamically from our online manual ", 0), 0u);
    EXPECT_EQ(name, "help_roster.tpl");
    EXPECT_EQ(help_template("help_roster.tpl"), "<p>new</p><img src=\"img/pic.png\"><img src='http://elsewhere/x.png'>");
    EXPECT_EQ(file_text(help->images_folder.native_path("pic.png")), "PNG");
    EXPECT_EQ(pages_asked(), (std::vector<std::string>{"kvrn13/roster"}));
    EXPECT_TRUE(report_templates::boxes_seen.empty());
}

TEST_F(OnlineManualTest, MissingPagesAndBadImagesWriteNothing)
{
    app_state.config.set_for_run("online_mode", 1);
    // The conversion's target is missing: asked again under the requested name.
    help->conversions.push_back({"help_team", "team_overview"});
    serve("manual/help_team", "<p>team</p>");
    std::string name = "help_team.tpl";
    refresh_help_template(*help, &name);
    EXPECT_EQ(pages_asked(), (std::vector<std::string>{"kvrn13/team_overview", "kvrn13/help_team"}));
    EXPECT_EQ(name, "help_team.tpl");
    EXPECT_EQ(help_template("help_team.tpl"), "<p>team</p>");

    // The manual does not know the page: nothing is written.
    name = "help_unknown.tpl";
    EXPECT_EQ(refresh_help_template(*help, &name), "This help page retrieved from your local machine.");
    EXPECT_FALSE(path_exists(help->templates_folder.native_path("help_unknown.tpl")));

    // An image path ending in "/" has no file name.
    serve("manual/folder_image", "<img src=\"img/\">");
    name = "folder_image.tpl";
    refresh_help_template(*help, &name);
    ASSERT_EQ(report_templates::boxes_seen.size(), 1u);
    EXPECT_EQ(report_templates::boxes_seen[0],
              "Could not save downloaded help page image because of an invalid image file name.");

    // A server that never answers: the time-out message.
    report_templates::boxes_seen.clear();
    app_state.config.set_text_for_run("help_manual_server", server.address("/hang/").c_str());
    name = "help_slow.tpl";
    refresh_help_template(*help, &name);
    ASSERT_EQ(report_templates::boxes_seen.size(), 1u);
    EXPECT_EQ(report_templates::boxes_seen[0], "Could not download the page due to a connection timeout.");
}
