// storyline_tools_test.cpp - the consistency check of questions and
// replies, the import drivers with their counters and messages, and the
// storyline writer's tools.
#include "news/storylines/storyline_tools.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "model/leagues/league.h"
#include "platform/debug_stream.h"
#include "platform/folder.h"
#include "platform/main_window.h"
#include "story_league.h"
#include "support/headless_platform.h"
#include "utilities/program_log.h"

namespace {

// Adds console capture to the story league. capture() and captured() work as a pair around the
// calls under test, and only one capture can be open at a time.
class StorylineTools : public StoryLeagueFixture {
protected:
    // The storyline trace and the program log on the console.
    void capture(bool logging = false)
    {
        // The trace is on in both cases; logging adds the program log, which only the clipboard
        // test needs.
        init_program_log({logging, true});
        get_storyline_trace_stream()->set_flags(DEBUG_TO_CONSOLE);
        get_log_stream()->set_flags(DEBUG_TO_CONSOLE);
        testing::internal::CaptureStdout();
    }
    std::string captured()
    {
        const std::string text = testing::internal::GetCapturedStdout();
        // Puts the log back to its defaults, so calls after the capture no longer write to the
        // console.
        init_program_log({});
        return text;
    }
};

// Each storyline stands for one case of the check: valid, a reply without predecessor, a question
// with missing replies, an article following itself, and one flagged beforehand.
TEST_F(StorylineTools, TheCheckMarksQuestionsAndFlagsFaultyStructures)
{
    STORYLINE *partly = add_storyline("partly");   // previous ids 7 and 9, only 9 exists
    add_article(partly, 9);
    // One existing predecessor is enough. The unknown id 7 is tolerated, and the reply text here
    // is what turns article 9 into a question.
    add_article(partly, 10, {7, 9})->reply_text.set("Sure");
    STORYLINE *orphan = add_storyline("orphan");
    add_article(orphan, 1)->reply_text.set("Me?");
    STORYLINE *unanswered = add_storyline("unanswered");
    // Set by hand, although the reply text of article 2 would mark it anyway. Articles 3 and 4 are
    // the faulty ones: all successors of a question must be replies.
    add_article(unanswered, 1)->is_question = true;
    add_article(unanswered, 2, {1})->reply_text.set("Yes");
    add_article(unanswered, 3, {1});
    add_article(unanswered, 4, {1});
    STORYLINE *own = add_storyline("own");
    add_article(own, 5, {5});
    STORYLINE *flagged = add_storyline("flagged");
    // Has the same fault as the orphan but is flagged already, so the check passes over it and
    // reports nothing.
    add_article(flagged, 1)->reply_text.set("Me?");
    flagged->has_errors = true;

    capture();
    engine->check_storylines();
    const std::string traced = captured();

    // The check writes its findings into the data: the mark on the article and the interactive
    // flag on the storyline.
    EXPECT_TRUE(partly->find_article(9)->is_question);
    EXPECT_TRUE(partly->is_interactive);
    EXPECT_FALSE(partly->has_errors);
    EXPECT_EQ(traced.find("'partly'"), std::string::npos) << traced;
    EXPECT_TRUE(orphan->has_errors);
    EXPECT_NE(traced.find("check - Disabled storyline 'orphan'. Article #1 is a reply but has no predecessors."),
              std::string::npos)
        << traced;
    EXPECT_TRUE(unanswered->has_errors);
    EXPECT_NE(traced.find("'unanswered'. Article #1 is a question but successor article #3 has no reply text."),
              std::string::npos);
    // A second message for the same storyline shows that the check goes on after the first faulty
    // successor.
    EXPECT_NE(traced.find("successor article #4 has no reply text."), std::string::npos);
    EXPECT_TRUE(own->has_errors);
    EXPECT_NE(traced.find("'own'. Article #5 is it's own predecessor!"), std::string::npos);
    EXPECT_TRUE(flagged->has_errors);
    EXPECT_EQ(traced.find("'flagged'"), std::string::npos);
}

// A story that waits for a reply has no next article and no next date, which the listing must be
// able to print.
TEST_F(StorylineTools, ListingEndsAWaitingStoryWithoutANextArticle)
{
    STORYLINE *storyline = add_storyline("ask");
    add_article(storyline, 1)->is_question = true;
    add_article(storyline, 2, {1})->reply_text.set("Yes");
    ASSERT_TRUE(start(storyline));
    capture();
    EXPECT_EQ(list_ongoing(&database), 1);
    const std::string traced = captured();
    // The next article appears as -1 and the line ends right after the comma, because an unset
    // date prints nothing.
    EXPECT_NE(traced.find("list_ongoing - Storyline-ID = \"ask\", last article ID and date = 1, 2031-06-16, next "
                          "article ID and date = -1, \n"),
              std::string::npos)
        << traced;
    // Finished stories stay in the list of the engine but are left out of the returned count.
    story()->finished = true;
    EXPECT_EQ(list_ongoing(&database), 0);
}

// Runs stories forward without waiting for their days. The result counts the articles published on
// the way, not the first one that came with the start.
TEST_F(StorylineTools, ProceedingToTheEndPublishesWhatCanStillCome)
{
    STORYLINE *storyline = add_storyline("run");
    add_article(storyline, 1);
    // Equal limits fix the wait at exactly 3 days, so the dates can be checked without regard to
    // the roll.
    add_article(storyline, 2, {1}, 3, 3);
    add_article(storyline, 3, {2}, 5, 5);
    ASSERT_TRUE(start(storyline));
    // Articles 2 and 3 are the two that follow; article 1 was already out when the story started.
    EXPECT_EQ(proceed_all_to_end(&database), 2);
    EXPECT_TRUE(story()->finished);
    EXPECT_TRUE(story()->last_article_date.same_day(today_plus(3)));

    STORYLINE *ask = add_storyline("ask");
    add_article(ask, 1)->is_question = true;
    add_article(ask, 2, {1})->reply_text.set("Yes");
    // Removes the finished story, so that story() gives the one about to be started.
    engine->ongoing_stories.clear();
    ASSERT_TRUE(start(ask));
    // Nobody answers here, so the run has to stop at the question. It publishes nothing and leaves
    // the story waiting instead of finishing it.
    EXPECT_EQ(proceed_all_to_end(&database), 0);
    EXPECT_TRUE(story()->is_waiting_for_reply);

    engine->ongoing_stories.clear();
    ASSERT_TRUE(start(storyline));
    // A running story keeps the id of its storyline, not a pointer to it. After the change the
    // lookup fails, and the story must be passed over without harm.
    storyline->id.set("renamed");   // its stories no longer find it
    EXPECT_EQ(proceed_all_to_end(&database), 0);
}

// The tool starts a storyline by forcing it, so the forced storyline must be gone again
// afterwards, even when the name is not found.
TEST_F(StorylineTools, TheTestStartsNamedStorylinesOnTheMainLeague)
{
    STORYLINE *storyline = add_storyline("tested");
    add_article(storyline, 1);
    add_article(storyline, 2, {1}, 4, 4);
    EXPECT_EQ(test_storylines(&database, false, "unknown"), 0);
    EXPECT_EQ(engine->forced_storyline, nullptr);
    // With true as the second argument the started story is also run to its end, and the result is
    // the number of storylines started.
    EXPECT_EQ(test_storylines(&database, true, "tested"), 1);
    EXPECT_EQ(storyline->usage_count, 1u);
    EXPECT_TRUE(story()->finished);   // proceeded to its end

    // The tool does not get around the league's setting: with real transactions replayed nothing
    // starts, and it returns 0.
    league->use_historical_transactions = 1;
    EXPECT_EQ(test_storylines(&database, false, nullptr), 0);
}

// The counters describe one import and begin again with the next successful one. Reading the same
// id twice replaces the storyline and does not add a second.
TEST_F(StorylineTools, ImportsCountAndReportWhatTheyRead)
{
    const char *document = "<STORYLINES><STORYLINE id=\"one\" random_frequency=\"5\"><ARTICLE id=\"1\">"
                           "<SUBJECT>S</SUBJECT><TEXT>T</TEXT></ARTICLE></STORYLINE></STORYLINES>";
    const FOLDER folder = home.folder();
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the import opens it.
    std::ofstream(home.path() + "/one.xml") << document;
    ASSERT_TRUE(engine->import_from_xml(folder, "one.xml"));
    EXPECT_EQ(engine->new_storylines, 1);
    EXPECT_EQ(engine->new_articles, 1);
    EXPECT_FALSE(engine->import_from_xml(folder, "missing.xml"));
    EXPECT_EQ(engine->new_storylines, 1);   // kept from the last import
    // The id "one" exists by now, so the same file counts as 0 new and 1 replaced.
    ASSERT_TRUE(engine->import_from_xml(folder, "one.xml"));
    EXPECT_EQ(engine->new_storylines, 0);
    EXPECT_EQ(engine->replaced_storylines, 1);

    // Supplies a clipboard that the test can fill. The first import runs before any text is set
    // and meets an empty one.
    HEADLESS_BACKEND *headless = install_headless_platform();
    capture(true);
    EXPECT_FALSE(import_from_clipboard(engine));
    // The document breaks off inside an article, so the reader must fail and report it.
    headless->set_clipboard_text("<STORYLINES><STORYLINE id=\"two\"><ARTICLE id=\"1\">");
    EXPECT_FALSE(import_from_clipboard(engine));
    // Storyline "one" is still in the engine from the file imports, which explains the 0 new and 1
    // replaced in the message checked below.
    headless->set_clipboard_text(document);
    EXPECT_TRUE(import_from_clipboard(engine));
    const std::string traced = captured();
    // Removes the headless platform before the checks. The backend pointer must not be used after
    // this.
    reset_platform_state();
    EXPECT_NE(traced.find("import_from_clipboard - Clipboard was empty, no storyline data imported."),
              std::string::npos)
        << traced;
    // In the trace and in the program log.
    const std::string failed = "import_from_clipboard - Error reading storylines from clipboard.";
    // Both outputs carry the same message and differ only in the separator, a dash in the trace
    // and a colon in the log, so each can be found separately in the one captured text.
    const std::string logged = "import_from_clipboard: Error reading storylines from clipboard.";
    EXPECT_NE(traced.find(failed), std::string::npos);
    EXPECT_NE(traced.find(logged), std::string::npos) << traced;
    EXPECT_NE(traced.find("Imported 0 new storyline records and replaced 1 existing records."), std::string::npos);
}

// Sorting and searching need a consistent order, so a missing id has its fixed place in front and
// two missing ids are equal.
TEST_F(StorylineTools, StorylinesWithoutAnIdComeFirstThenByBytes)
{
    STORYLINE none;
    STORYLINE a;
    a.id.set("A");
    STORYLINE b;
    b.id.set("a");
    EXPECT_EQ(compare_storyline_ids(&none, &a), -1);
    EXPECT_EQ(compare_storyline_ids(&a, &none), 1);
    EXPECT_EQ(compare_storyline_ids(&none, &none), 0);
    // Compares byte values: 'A' is 65 and 'a' is 97. A comparison that ignores case would give 0
    // here.
    EXPECT_EQ(compare_storyline_ids(&a, &b), -1);   // case-sensitive: 'A' before 'a'
    EXPECT_EQ(compare_storyline_ids(&b, &b), 0);
}

}  // namespace
