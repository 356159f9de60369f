// sim_emails_test.cpp - the mail pass over the human-run teams: who gets
// an in-game report, who a mail, what the sender sees and how mails that
// fail are counted.
#include "reports/sim_email/sim_emails.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/links/reports.h"
#include "reports/links/mail_sender.h"
#include "reports/reports_links.h"
#include "support/sim_email_league.h"
#include "support/run_program.h"

namespace {

// Holds copies of the sender's arguments, so a test can still read them after the pass has
// returned and its text buffers are gone.
struct SENT_MAIL {
    std::string to_name, to_address, from_name, from_address, subject, body;
};
std::vector<SENT_MAIL> mails;
// How many of the next mails record_mail refuses; 0 accepts them.
int refusals_left = 0;

// Stands in for the mail sender. The mail is recorded before the answer is chosen, so a refused
// one is in the list too: with refusals_left at 1 two calls leave two entries, the first answered
// false and the second true.
bool record_mail(const WORLD &, const char *to_name, const char *to_address, const char *from_name,
                 const char *from_address, const char *subject, const char *body)
{
    mails.push_back({to_name, to_address, from_name, from_address, subject, body});
    if (refusals_left == 0)
        return true;
    --refusals_left;
    return false;
}

// Both teams of the league are human-run; the shipped templates, and one
// game of the stretch, a 5 to 3 home win of the top team.
class SimEmailsTest : public SimEmailFixture {
protected:
    // The lists above are globals, so they are emptied for each test. The manager of the top team
    // gets an address and the rival none, which makes one mail the normal outcome of a pass.
    SimEmailsTest()
    {
        report_templates::install_shipped_templates();
        mails.clear();
        refusals_left = 0;
        MAIL_SENDER_LINK sender{record_mail};
        install_mail_sender_link(&sender);
        database.world->smtp_server.set("smtp.example.org");
        database.world->sender_name.set("The Commissioner");
        database.world->sender_email_address.set("office@example.org");
        manager->email_address.set("sam@example.org");
        auto made = std::make_unique<HUMAN_MANAGER>();
        // The plain pointer is taken first, because the move below hands the ownership to the
        // database.
        rival = made.get();
        database.add_human_manager(std::move(made));
        rival->set_first_name(&database, "Dee");
        rival->set_last_name(&database, "Hart");
        rival->team_id = OTHER_TEAM;
        // The tie between manager and team is kept on both sides, here and in the manager's
        // team_id.
        other->human_id = rival->player_id;
        other->human_team = 1;
        PLAYER &big = member("Bo", "Big", 3, top);
        PLAYER &ace = member("Abe", "Ace", 1, top);
        // The away team and its runs come first: Dallas 3 at Boston 5, which the report prints as
        // 3-5 although it is a win for Boston.
        SCHEDULED_GAME &first = played_game(6, 14, OTHER_TEAM, TOP_TEAM, 3, 5);
        first.winning_pitcher = ace.player_id;
        bat(big, first, 4, 2, 1, 3);
        pitch(ace, first, {.ip = 9, .er = 3, .w = 1, .k = 7, .bb = 1});
        // A second game adds to the hitter's totals: 4 and 4 at-bats become the 8 AB the mail test
        // looks for.
        SCHEDULED_GAME &second = played_game(6, 15, TOP_TEAM, OTHER_TEAM, 2, 1);
        bat(big, second, 4, 1, 1, 1);
        // 40 wins in 70 games give the .571 of the record line.
        top->w = 40;
        top->l = 30;
        top->gb = 1.5;
        letter("Trade offer", 15);
    }
    // Without this the global link would keep calling record_mail in later suites.
    ~SimEmailsTest() override { install_mail_sender_link(nullptr); }

    // The in-game reports posted since the test began.
    int posted_reports() const
    {
        // The mail's subject has the league name in front and the in-game one has not, so the
        // prefix picks out the reports and skips letters such as the trade offer.
        int count = 0;
        for (int32_t i = 0; i < database.messages.count(); ++i)
            if (subject(database.messages.get(i)).starts_with("Simulation Results, Saturday 06/14/2031"))
                ++count;
        return count;
    }

    HUMAN_MANAGER *rival = nullptr;
    int32_t sent = 7;   // the pass sets both to 0 first
    int32_t failed = 7;
};

TEST_F(SimEmailsTest, WithoutAServerOnlyTheInGameReports)
{
    database.world->smtp_server.set("");
    // Both counts start at 7, so reading 0 shows that the pass sets them even when it sends
    // nothing.
    make_sim_emails(*database.world, true, true, start, &sent, &failed);
    EXPECT_EQ(sent, 0);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(mails.empty());
    EXPECT_EQ(posted_reports(), 2);

    // The first flag asks for the in-game reports. The two of the pass before are still in the
    // message list, so an unchanged 2 means that none was added.
    make_sim_emails(*database.world, false, true, start, &sent, &failed);
    EXPECT_EQ(posted_reports(), 2);   // none asked for
}

TEST_F(SimEmailsTest, EachManagerWithAnAddressGetsTheFilledMail)
{
    // Names with HTML's special characters show whether the mail escapes them.
    top->name.set("A&M");
    top->nickname.set("<Owls>");
    make_sim_emails(*database.world, true, true, start, &sent, &failed);
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(posted_reports(), 2);   // the manager without an address has his in the game
    // Stops the test here if there is no mail, since the next line takes the first element.
    ASSERT_EQ(mails.size(), 1U);
    const SENT_MAIL &mail = mails[0];
    EXPECT_EQ(mail.to_name, "Sam Hill");
    EXPECT_EQ(mail.to_address, "sam@example.org");
    EXPECT_EQ(mail.from_name, "The Commissioner");
    EXPECT_EQ(mail.from_address, "office@example.org");
    // The stretch is named up to the 16th although the last game was on the 15th, so its end does
    // not come from the games.
    EXPECT_EQ(mail.subject, "News Simulation Results, Saturday 06/14/2031 to Monday 06/16/2031");
    // Tokens open with these two characters; finding none means that each token was replaced.
    EXPECT_EQ(mail.body.find("[%"), std::string::npos) << mail.body;
    EXPECT_NE(mail.body.find("Hello Sam,"), std::string::npos);
    EXPECT_NE(mail.body.find("<b>A&amp;M &lt;Owls&gt;</b>"), std::string::npos) << mail.body;
    EXPECT_NE(mail.body.find("6/14: Dallas Stars at A&amp;M &lt;Owls&gt;"), std::string::npos) << mail.body;
    EXPECT_EQ(mail.body.find("<Owls>"), std::string::npos);
    // The report's parts in their order, and the mail's news without the
    // in-game report posted with it.
    size_t at = 0;
    // The last part ends with the closing div directly after the trade offer, so an extra news
    // line behind it would break the match.
    for (const char *part : {"Hello Sam,", "Here is the report", "Win, 3-5.<br>W: A. Ace (1-0) .<br>",
                             "HR - BOS: B. Big (1)<br>", "record of 40-30 (.571 PCT), trailing the division leader "
                             "by 1.5 game(s).<br><br>", "top three performers", "B. Big : 8 AB",
                             "A. Ace : 1 Win, 9.0 IP", "following news during the simulation:<br>Trade offer<br></div>"}) {
        // Each search starts where the last part was found, which checks the order as well as the
        // presence. After a miss the position stays, so one missing part does not make the later
        // ones fail too.
        const size_t found = mail.body.find(part, at);
        EXPECT_NE(found, std::string::npos) << part << "\n" << mail.body;
        at = found == std::string::npos ? at : found;
    }

    const std::string page = home.path() + "/sim_mail.html";
    write_file_text(page, mail.body);
    if (const char *keep = std::getenv("KVRN_KEEP_SIM_MAIL"))   // for a look in a browser
        write_file_text(keep, mail.body);
    // Only the outside check depends on the module; the expectations above have already run when
    // the test is skipped.
    if (run_program({"/usr/bin/python3", "-c", "import html5lib"}) != 0)
        GTEST_SKIP() << "python3-html5lib is not installed";
    // In strict mode the parser raises an exception at a parse error, and Python then exits with a
    // code other than 0.
    EXPECT_EQ(run_program({"/usr/bin/python3", "-c",
                           "import html5lib, sys\nhtml5lib.HTMLParser(strict=True).parse(open(sys.argv[1], 'rb'))\n",
                           page}),
              0);
}

TEST_F(SimEmailsTest, AMailThatFailsIsCountedAndThePassGoesOn)
{
    // With this address both managers are due a mail, so one refusal leaves one sent and one
    // failed.
    rival->email_address.set("dee@example.org");
    refusals_left = 1;
    make_sim_emails(*database.world, false, true, start, &sent, &failed);
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(failed, 1);
    // The refused mail was recorded as well, so the rival's, sent after it, is the second entry.
    ASSERT_EQ(mails.size(), 2U);
    EXPECT_EQ(mails[1].to_name, "Dee Hart");
    EXPECT_NE(mails[1].body.find("Dallas Stars"), std::string::npos);
    EXPECT_EQ(posted_reports(), 0);

    // The sender's default sends nothing: every mail fails.
    install_mail_sender_link(nullptr);
    // The counts begin again with each pass: 0 and 2, not 1 and 3. The recorder is no longer
    // installed, so the list keeps the two mails of the first pass.
    make_sim_emails(*database.world, false, true, start, &sent, &failed);
    EXPECT_EQ(sent, 0);
    EXPECT_EQ(failed, 2);

    // Every body of the pass is a page an outside checker parses cleanly.
    if (run_program({"/usr/bin/python3", "-c", "import html5lib"}) != 0)
        GTEST_SKIP() << "python3-html5lib is not installed";
    // The script takes any number of file names, so one Python run checks all the bodies.
    std::vector<std::string> arguments = {"/usr/bin/python3", "-c",
                                          "import html5lib, sys\nfor name in sys.argv[1:]:\n"
                                          "    html5lib.HTMLParser(strict=True).parse(open(name, 'rb'))\n"};
    for (size_t i = 0; i < mails.size(); ++i) {
        arguments.push_back(home.path() + "/mail_" + std::to_string(i) + ".html");
        write_file_text(arguments.back(), mails[i].body);
    }
    EXPECT_EQ(run_program(arguments), 0);
}

TEST_F(SimEmailsTest, AMissingTemplateStopsThePassBeforeAnyMail)
{
    const FOLDER templates = report_templates::user_templates_folder();
    for (const char *file : {"email_sim_subject_html.tpl", "email_sim_msg_html.tpl",
                             "email_sim_msg_results_line_html.tpl"}) {
        SCOPED_TRACE(file);
        const std::string path = templates.native_path(file);
        // The content is kept to be written back at the end of the round, so that each round lacks
        // just one template.
        const std::string saved = file_text(path);
        std::remove(path.c_str());
        // Clearing comes after the file is removed, so that a template loaded earlier cannot take
        // the place of the missing file.
        clear_templates();
        forget_failed_template_loads();   // the case before failed on another file
        report_templates::boxes_seen.clear();
        const int reports_before = posted_reports();
        make_sim_emails(*database.world, true, true, start, &sent, &failed);
        // The list is not emptied between rounds, so this also covers the rounds before.
        EXPECT_TRUE(mails.empty());
        EXPECT_EQ(sent, 0);
        EXPECT_EQ(failed, 0);
        ASSERT_FALSE(report_templates::boxes_seen.empty());
        const std::string box = report_templates::boxes_seen.back();
        // Only the end of the message is compared, because the method named at its start depends
        // on which template is missing.
        EXPECT_TRUE(box.ends_with(std::string(" - could not load ") + file)) << box;
        // The mail templates are loaded first, the mail's report before the
        // in-game one: nothing is posted, and what was written stays.
        EXPECT_EQ(posted_reports(), reports_before);
        // A message from the team's own report means that the report had been started, so its
        // opening must still be in the team's text.
        if (box.starts_with("TEAM::")) {
            EXPECT_TRUE(std::string(top->sim_mail_text.c_str()).starts_with("<p>Here is the report"));
        }
        write_file_text(path, saved);
    }
}

TEST_F(SimEmailsTest, TheModelsLinkRunsThePass)
{
    install_sim_email_link(nullptr);   // whatever a suite before this one installed
    sim_email_link.make_sim_emails(*database.world, true, true, start, &sent, &failed);
    // The default also writes the count, which was 7 until this call.
    EXPECT_EQ(sent, 0);   // the neutral default
    EXPECT_TRUE(mails.empty());
    install_reports_links();
    sim_email_link.make_sim_emails(*database.world, true, true, start, &sent, &failed);
    EXPECT_EQ(sent, 1);
    // The link outlives the fixture, so the default is put back for the suites that follow.
    install_sim_email_link(nullptr);
}

}   // namespace
