// manager_news_screenshot_test.cpp - under Xvfb, the real window at 1280 x
// 1024 shows the manager's mailbox: the news view on all messages with the
// subscription settings, the settings with no news subscribed, the notebook
// with three notes (one with a reminder) in the editor, and the empty
// notebook, a computer team's trade proposal with "Respond to Message" open,
// and a storyline question with its three reply buttons. Skipped where Xvfb
// or the X tools are missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/links/trade.h"
#include "model/people/manager_note.h"
#include "model/world/ongoing_story.h"
#include "support/league_shot_world.h"
#include "news/composers/contract_messages.h"
#include "news/composers/trade_messages.h"
#include "news/storylines/storyline_engine.h"
#include "pages/manager/news_page.h"
#include "platform/config_file.h"
#include "platform/main_window.h"
#include "support/screen_tree_report.h"
#include "support/skinned_window.h"
#include "support/test_home.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"

namespace {

// Splits the mailbox check between two processes: the second test hands check_league_pages the
// first test's name, and the first, run as the child, draws the pages and reports on them. The
// child appends a widget tree and then a bare stage name to a shared report file, and keeps
// drawing until the matching "seen" line turns up there. Stages build on one another in one world:
// mail, then an empty notebook, then notes, a trade and a storyline, so moving a stage changes
// what the later ones show.
const char *const MAILBOX_SHOT_TITLE = "KVRN 13 manager mailbox test";

std::string mailbox_shot_path;

// The file is opened in append mode and closed again within this one statement, so a line has
// reached the file by the time the function returns and can be read while the child still runs.
// Earlier lines, including those written by the other side, stay in place.
void mailbox_shot_line(const std::string &line)
{
    std::ofstream(mailbox_shot_path, std::ios::app) << line << "\n";
}

TEST(ManagerNewsScreenshot, ChildShowsTheMailbox)
{
    const char *path = std::getenv("KVRN_LEAGUE_PAGE_TEST_REPORT");
    const char *size = std::getenv("KVRN_LEAGUE_PAGE_TEST_SIZE");
    // Both variables must be set. A plain run of the whole test program therefore skips here,
    // before a window is opened.
    if (!path || !size)
        GTEST_SKIP() << "run by ManagerNewsScreenshot.MailboxAsTheManagerSeesIt under Xvfb";
    mailbox_shot_path = path;
    TEST_HOME home;
    ASSERT_TRUE(open_skinned_window(home, MAILBOX_SHOT_TITLE, 1280, 1024));
    message_wait_ms = 10;
    {
        // The inner block destroys the page manager and then the world, in reverse order of their
        // declaration, before free_current_skin runs below. Pages thus go while the data and the
        // skin they use still exist.
        LEAGUE_SHOT_WORLD world;
        world.database.settings_file = std::make_unique<CONFIG_FILE>(home.folder(), "db.cfg");
        HUMAN_MANAGER *user = world.database.active_human_manager;
        user->league_id = 3;
        app_state.current_league_id = 3;
        const struct {
            const char *subject;
            int days_ago;
            int32_t news_type;
        } MAIL[] = {{"Your scouting director files his report", 3, 0},
                    {"Toronto offers a trade for your closer", 2, 1},
                    {"Your shortstop is out for two weeks", 1, 8}};
        for (const auto &mail : MAIL) {
            auto message = std::make_unique<MAIL_MESSAGE>();
            message->date = world.database.world->current_date;
            message->date.subtract_days(mail.days_ago);
            message->news_type = mail.news_type;
            message->addressee_id = user->player_id;
            message->set_subject(mail.subject);
            message->set_body("The front office asks you to look at this before the next game. Your staff "
                              "has prepared the details below.");
            world.database.post_message(std::move(message), false);
        }
        PAGE_MANAGER manager;
        // One round draws a frame and then handles the waiting window messages; both have to keep
        // running for the window to stay current.
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                manager.frame();
                pump_messages();
            }
        };
        // The tree is written before the bare name because the name announces that the stage is
        // ready. For "news" the file gets the tree, then "news", and the child draws single frames
        // until "news seen" appears.
        auto report = [&](const std::string &name) {
            mailbox_shot_line(screen_tree_lines(name, manager.areas[AREA_CONTENT].root.get()));
            mailbox_shot_line(name);
            wait_for_parent_line(mailbox_shot_path, (name + " seen").c_str(), [&] { frames(1); });
        };
        // For the first page the area install is left to the frames that follow; later pages are
        // installed by hand. The result is null when the content area holds a page of another
        // type.
        auto show = [&](int32_t view, int32_t note, bool first) {
            auto *page = new MANAGER_NEWS_PAGE(&manager, view, note);
            page->install_content_page(1);
            if (!first)
                manager.install_area_pages(AREA_CONTENT);
            frames(10);
            return dynamic_cast<MANAGER_NEWS_PAGE *>(area_page(&manager, AREA_CONTENT));
        };

        show(MANAGER_NEWS_VIEW, 0, true);
        report("news");
        user->news_scope = 0;
        show(MANAGER_NEWS_VIEW, 0, false);
        report("nonews");

        // The empty notebook has to be reported before the loop below adds notes to the same
        // manager.
        show(MANAGER_NOTES_VIEW, 0, false);
        report("empty");
        const char *const TITLES[] = {"Call the agent of our catcher", "Scout the left-hander in Boston",
                                      "Trade deadline plans"};
        for (int n = 0; n < 3; ++n) {
            auto note = std::make_unique<MANAGER_NOTE>();
            note->note_date = world.database.world->current_date;
            note->title = VOND_STRING(TITLES[n]);
            note->text = VOND_STRING("Talk to the staff first and keep the owner informed.");
            // Just the second note, n == 1, has its reminder switched on, although the interval of
            // 3 is set on all three.
            note->reminder_on = n == 1;
            note->interval = 3;
            user->notes.push_back(std::move(note));
        }
        show(MANAGER_NOTES_VIEW, 1, false);
        report("notebook");

        // Baltimore's general manager proposes a trade he has accepted himself,
        // and a contract option waits for the manager's decision.
        TEAM *partner = world.teams[3];
        TEAM *own = world.teams[1];
        PLAYER *offered = world.add_player(partner, "Sam", "Moreno", 6, 0);
        PLAYER *asked = world.add_player(own, "Joe", "Pryor", 1, 11);
        // Side 0 of players belongs to team_a and side 1 to team_b, so Moreno goes with the
        // partner and Pryor with the manager's own team.
        auto made = std::make_unique<TRADE>();
        made->team_a_id = partner->team_id;
        made->team_b_id = own->team_id;
        made->players[0][0] = offered->player_id;
        made->players[1][0] = asked->player_id;
        made->offered = made->accepted = 1;
        // Taken before the move, which leaves made null; the proposal message below still needs
        // the trade.
        TRADE *trade = made.get();
        world.database.add_trade(std::move(made));
        asked->contract.years = 4;
        asked->contract.current_year = 1;
        asked->contract.option_type[0] = 2;
        // The option message goes out first so that the proposal is the newest entry, and the id
        // read from the end of the list is the proposal's.
        send_option_decision_needed_message(own, asked);
        send_trade_proposal_message(partner, own, trade);
        const int32_t proposal_id = world.database.messages.get(world.database.messages.count() - 1)->id;
        auto show_message = [&](int32_t message_id) {
            auto *page = new MANAGER_NEWS_PAGE(&manager, MANAGER_NEWS_VIEW, 0);
            // The selection is set between construction and installation, so the page is built
            // with this message open.
            page->selected_message_id = message_id;
            page->install_content_page(1);
            manager.install_area_pages(AREA_CONTENT);
            frames(10);
            return dynamic_cast<MANAGER_NEWS_PAGE *>(area_page(&manager, AREA_CONTENT));
        };
        user->news_scope = 3;
        MANAGER_NEWS_PAGE *page = show_message(proposal_id);
        // The menu is opened through its own callback, with its address as the argument. If the
        // page or menu is missing, the stage is still reported and the expected "Complete Trade"
        // entry is then absent from the tree.
        if (page && page->respond_menu)
            WM_MENU::open_callback(page->respond_menu, reinterpret_cast<intptr_t>(page->respond_menu), 0);
        frames(10);
        // The popup is a dialog above the area: its items join the tree.
        if (page && page->respond_menu)
            mailbox_shot_line(screen_tree_lines("proposal", page->respond_menu->get_popup()));
        report("proposal");
        // Closed while its page is still installed, before the storyline page replaces it.
        if (page && page->respond_menu)
            page->respond_menu->close_popup(true);

        // A storyline asks the manager a question with three answers.
        auto engine = std::make_unique<STORYLINE_ENGINE>(&world.database);
        STORYLINE_ENGINE *stories = engine.get();
        world.database.storyline_engine = std::move(engine);
        auto storyline = std::make_unique<STORYLINE>();
        storyline->id.set("clubhouse");
        static const char *const REPLIES[] = {"", "Back your captain", "Call a team meeting", "Stay out of it"};
        // Article 1 is the question and articles 2 to 4 name it as their predecessor, which makes
        // them its answers. Article 3, for example, takes REPLIES[2], "Call a team meeting".
        for (int32_t id = 1; id <= 4; ++id) {
            auto article = std::make_unique<STORYLINE_ARTICLE>();
            article->id = id;
            article->is_question = id == 1;
            if (id > 1)
                article->previous_ids = {1};
            article->reply_text.set(REPLIES[id - 1]);
            storyline->articles.add(std::move(article));
        }
        stories->storylines.add(std::move(storyline));
        // This record joins the pieces: number 1 is what the mail's storyline_id refers to,
        // "clubhouse" finds the storyline, and article 1 is the question still waiting for a
        // reply.
        auto story = std::make_unique<ONGOING_STORY>();
        story->story_number = 1;
        story->storyline_id.set("clubhouse");
        story->last_article_id = 1;
        story->is_waiting_for_reply = true;
        stories->ongoing_stories.add(std::move(story));
        auto question = std::make_unique<MAIL_MESSAGE>();
        question->date = world.database.world->current_date;
        question->addressee_id = user->player_id;
        question->storyline_id = 1;
        question->set_subject("Trouble in the clubhouse");
        question->set_body("Two of your veterans argued loudly after last night's loss. The reporters want to "
                           "know how you will handle it.");
        // The id is read from the returned message, since question is null after the move.
        const int32_t question_id = world.database.post_message(std::move(question), false)->id;
        show_message(question_id);
        report("storyline");
    }
    mailbox_shot_line("end");
    free_current_skin();
}

// Stage names here must match the names the child reports, and the captions under them depend on
// the data it sets up.
const std::vector<SHOWS> MAILBOX_MUST_SHOW = {
    {"news",
     {{"PANEL_FRAME_TAB_SELECTED", "Manager News & Mail"}, {"", "Manager Notes"}, {"", "Filter: All Messages"},
      {"", "Toronto offers a trade for your closer"}, {"", "News Subscription Settings"},
      {"", "News from your league"}, {"", "Injury news"}, {"", "News involving shortlisted players"},
      {"", "DELETE MESSAGE"}, {"", "RESPOND TO MESSAGE"}}},
    {"nonews", {{"", "No news, only personal messages"}, {"", "General league news"}}},
    {"empty",
     {{"PANEL_FRAME_TAB_SELECTED", "Manager Notes"}, {"", "No notes found..."},
      {"", "Please select a note from the list on the left..."}, {"", "CREATE NOTE"}}},
    {"notebook",
     {{"", "All Manager Notes:"}, {"", "Call the agent of our catcher"}, {"", "Selected Note:"},
      {"", "Remind me in X days:"}, {"", "Recurring"}, {"", "DELETE NOTE"}}},
    {"proposal",
     {{"", "Trade Proposal from Baltimore"}, {"", "Complete Trade"}, {"", "Reject Trade"}, {"", "Discuss Trade"},
      {"", "Joe Pryor option year decision needed!"}}},
    {"storyline",
     {{"", "Trouble in the clubhouse"}, {"", "Please select your reply:"},
      {"PANEL_ACTION_BUTTON", "Back your captain"}, {"PANEL_ACTION_BUTTON", "Call a team meeting"},
      {"PANEL_ACTION_BUTTON", "Stay out of it"}}},
};

TEST(ManagerNewsScreenshot, MailboxAsTheManagerSeesIt)
{
    // The stage list follows the order in which the child reports its pages.
    check_league_pages(MAILBOX_SHOT_TITLE, "ManagerNewsScreenshot.ChildShowsTheMailbox", 1280, 1024,
                       {"news", "nonews", "empty", "notebook", "proposal", "storyline"}, MAILBOX_MUST_SHOW, {});
}

}  // namespace
