// manager_message_replies_test.cpp - the mailbox's answers: the respond menu
// of trades, option years and job offers by their state, the expiry of an
// answer no longer possible, what rejecting, completing, discussing,
// deciding an option, taking a job and replying to a storyline do.
#include "pages/manager/news_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/links/trade.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/mail_message.h"
#include "model/world/ongoing_story.h"
#include "model/leagues/season_events.h"
#include "news/mail/message_composer.h"
#include "news/storylines/storyline_engine.h"
#include "pages/manager/manager_home_page.h"
#include "pages/page_factory.h"
#include "support/world_editor_fixture.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"

namespace {

// The two sides of the trades in these tests. Further ids such as 3, 4 and 5 serve as teams
// outside that pair.
constexpr int32_t USER_TEAM = 1, PARTNER_TEAM = 2;

// Tests post a letter, open the mailbox page on it with show(), send commands with act(), and then
// read the menu, the letter's text and the recipient entry. A command may rebuild the page, so
// pointers from before it should not be reused; shown() fetches the current one.
class ManagerMessageRepliesTest : public WorldEditorTest {
protected:
    void SetUp() override
    {
        WorldEditorTest::SetUp();
        // A fixed day, because the option filing and the job offer tests count forward from it and
        // letters take it as their date.
        world().current_date.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(2031), CALENDAR_DAY(10));
        user = add_manager(false);
        // Letters are addressed to this id and entry() looks the recipient up by it, so it has to
        // be set before the first letter is posted.
        user->player_id = 12;
        user->team_id = USER_TEAM;
        install_manager_news_page();
    }
    void TearDown() override
    {
        // The page registration is not held by the fixture object, so it is withdrawn here before
        // the base takes the world down.
        register_page_constructor(MANAGER_NEWS_PAGE_ID, nullptr);
        WorldEditorTest::TearDown();
    }
    // A letter to the manager that waits for his answer.
    MAIL_MESSAGE *add_letter(int32_t reply_kind, int32_t sender_team = PARTNER_TEAM, int32_t player_id = 0)
    {
        auto message = std::make_unique<MAIL_MESSAGE>();
        message->date = world().current_date;
        message->addressee_id = user->player_id;
        // One field serves several purposes: the trade tests pass a trade id, the option and job
        // tests a RESPONSE_ constant, and 0 makes a letter that asks for no such answer.
        message->response_kind = reply_kind;
        message->sender_kind = SENDER_TEAM;
        message->sender_id = sender_team;
        // Zero means the letter concerns no player. The option letters name one, since the
        // decision is about his contract.
        if (player_id != 0)
            message->add_player_id(player_id);
        message->set_subject("A letter");
        message->set_body("Please answer.");
        // The database takes ownership; callers use the returned pointer without freeing it.
        return database->post_message(std::move(message), true);
    }
    // Whether a letter was answered is kept per recipient and not on the message, so the tests
    // read and set responded here.
    MESSAGE_RECIPIENT *entry(const MAIL_MESSAGE *message)
    {
        return database->find_message_recipient(message->id, user->player_id);
    }
    // Index 0 of the arrays belongs to side_a, the proposing team, and index 1 to side_b. The
    // contents differ between the sides (501 against 602, 100000 against 7), so a swap of sides
    // shows up in a comparison.
    TRADE *add_trade(int32_t side_a, int32_t side_b, uint8_t accepted)
    {
        auto made = std::make_unique<TRADE>();
        made->offered = 1;
        made->accepted = accepted;
        made->team_a_id = side_a;
        made->team_b_id = side_b;
        made->players[0][0] = 501;
        made->draft_picks[0][1] = 2;
        made->cash[0] = 100000;
        made->players[1][0] = 602;
        made->cash[1] = 7;
        // Taken before the move, after which made is empty. The pointer stays usable because the
        // object itself does not move.
        TRADE *kept = made.get();
        database->add_trade(std::move(made));
        return kept;
    }
    MANAGER_NEWS_PAGE *show(int32_t message_id)
    {
        auto *page = new MANAGER_NEWS_PAGE(manager, MANAGER_NEWS_VIEW, 0);
        // The selection comes before the page is installed, so that it is built around this
        // letter.
        page->selected_message_id = message_id;
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        // Looks the page up in the content area again instead of returning the local pointer, so
        // tests work with what is really on show.
        return shown();
    }
    // Gives null when another kind of page occupies the content area, as after a job has been
    // taken and the home page appears.
    MANAGER_NEWS_PAGE *shown() { return dynamic_cast<MANAGER_NEWS_PAGE *>(area_page(manager, AREA_CONTENT)); }
    int act(int32_t command, intptr_t extra = 0, WM_SCREEN_OBJECT *source = nullptr)
    {
        // The code is saved first, then the frames run, so that a rebuilt page is in place before
        // the caller checks it. A mailbox page must be showing, or shown() is null here.
        const int code = shown()->handle_page(source, command, extra);
        frames();
        return code;
    }
    // The menu's rows: the captions, "-" for a separator.
    static std::vector<std::string> items(WM_MENU *menu)
    {
        std::vector<std::string> rows;
        // A missing menu or a menu without a popup yields an empty list, which the tests treat as
        // "nothing to choose".
        WM_FLOATING_MENU *popup = menu ? menu->get_popup() : nullptr;
        for (int i = 0; popup && i < popup->get_row_count(); ++i) {
            WM_BUTTON *item = popup->get_item(i);
            rows.push_back(item ? item->get_caption() : "-");
        }
        return rows;
    }
    // A null string is read as empty, so comparisons never build a std::string from a null
    // pointer.
    static std::string body(MAIL_MESSAGE *message)
    {
        VOND_STRING text;
        message->get_body(&text);
        return text.c_str() ? text.c_str() : "";
    }

    HUMAN_MANAGER *user = nullptr;
};

TEST_F(ManagerMessageRepliesTest, TheRespondMenuFollowsTheTradeAndItsState)
{
    using ROWS = std::vector<std::string>;
    // Who proposed and whether it was accepted decide the rows. A waiting proposal of our own
    // offers discussion alone; once accepted it gains Complete and Reject above a separator. A
    // closed trade, one between other teams or an unknown id leaves nothing.
    const struct {
        const char *name;
        int32_t side_a, side_b;
        uint8_t accepted, closed;
        bool missing_trade;
        ROWS rows;
        bool enabled;
    } CASES[] = {
        {"computer proposal", PARTNER_TEAM, USER_TEAM, 0, 0, false,
         {"Complete Trade", "Reject Trade", "Discuss Trade"}, true},
        {"computer proposal accepted", PARTNER_TEAM, USER_TEAM, 1, 0, false,
         {"Complete Trade", "Reject Trade", "-", "Discuss Trade"}, true},
        {"own proposal waiting", USER_TEAM, PARTNER_TEAM, 0, 0, false, {"Discuss Trade Again"}, true},
        {"own proposal accepted", USER_TEAM, PARTNER_TEAM, 1, 0, false,
         {"Complete Trade", "Reject Trade", "-", "Discuss Trade Again"}, true},
        {"closed trade", PARTNER_TEAM, USER_TEAM, 0, 1, false, {}, false},
        {"other teams' trade", PARTNER_TEAM, 3, 0, 0, false, {}, false},
        {"no such trade", PARTNER_TEAM, USER_TEAM, 0, 0, true, {}, false},
    };
    for (const auto &c : CASES) {
        SCOPED_TRACE(c.name);
        TRADE *trade = add_trade(c.side_a, c.side_b, c.accepted);
        // The deleted flag is what marks a trade as closed.
        trade->deleted = c.closed;
        // For the missing trade a valid one is still added, but the letter points at id 999
        // instead.
        MAIL_MESSAGE *message = add_letter(c.missing_trade ? 999 : trade->trade_id);
        MANAGER_NEWS_PAGE *page = show(message->id);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->respond_menu, nullptr);
        EXPECT_EQ(items(page->respond_menu), c.rows);
        EXPECT_EQ(page->respond_menu->is_enabled(), c.enabled);
        // An open trade is resolved by the page and leaves the letter alone. Otherwise merely
        // showing the letter has replaced its body with the expiry text.
        if (c.enabled) {
            EXPECT_EQ(page->selected_trade, trade);
            EXPECT_EQ(body(message), "Please answer.");
        } else {
            EXPECT_EQ(body(message), TRADE_EXPIRED_TEXT);
        }
    }
    // An answered letter offers nothing and keeps its text.
    TRADE *trade = add_trade(PARTNER_TEAM, USER_TEAM, 0);
    MAIL_MESSAGE *answered = add_letter(trade->trade_id);
    // The trade is as open as in the first case, so the empty menu is due to this flag alone.
    entry(answered)->responded = 1;
    MANAGER_NEWS_PAGE *page = show(answered->id);
    EXPECT_TRUE(items(page->respond_menu).empty());
    EXPECT_FALSE(page->respond_menu->is_enabled());
    EXPECT_EQ(body(answered), "Please answer.");
}

TEST_F(ManagerMessageRepliesTest, RejectingAsksThenClosesTheTradeAndAnswersTheLetter)
{
    TRADE *trade = add_trade(PARTNER_TEAM, USER_TEAM, 0);
    MAIL_MESSAGE *message = add_letter(trade->trade_id);
    show(message->id);
    // Rejecting takes two commands: this one just puts the question up, and the confirmed one,
    // normally sent by its OK, does the work.
    EXPECT_EQ(act(MN_REJECT_TRADE), PMC_NOTHING);
    EXPECT_EQ(top_box_text(), "Are you sure you want to reject this trade?");
    EXPECT_FALSE(trade->deleted);
    // The box is closed without its OK; the test sends the confirming command itself below.
    close_top_dialog();

    EXPECT_EQ(act(MN_REJECT_CONFIRMED), PMC_REMOVE_FROM_DIALOG_STACK);
    // The trade, the recipient entry and the letter's text have to change together, otherwise the
    // letter could be answered twice or contradict the trade.
    EXPECT_TRUE(trade->deleted);
    EXPECT_TRUE(entry(message)->responded);
    EXPECT_EQ(body(message), "Please answer.\n You have REJECTED this trade!");
    // Fetched again after the command, since the menu to check is that of the page now on show.
    MANAGER_NEWS_PAGE *page = shown();
    EXPECT_FALSE(page->respond_menu->is_enabled());
    EXPECT_TRUE(items(page->respond_menu).empty());

    // A second OK, from a question left open, changes nothing more.
    EXPECT_EQ(act(MN_REJECT_CONFIRMED), PMC_REMOVE_FROM_DIALOG_STACK);
    // The verdict is appended to the body, so a repeat that was not stopped would show the
    // sentence twice.
    EXPECT_EQ(body(message), "Please answer.\n You have REJECTED this trade!");
}

TEST_F(ManagerMessageRepliesTest, CompletingIsRefusedDuringRealTimeElseAnswersTheLetter)
{
    TRADE *trade = add_trade(PARTNER_TEAM, USER_TEAM, 0);
    MAIL_MESSAGE *message = add_letter(trade->trade_id);
    show(message->id);
    // The flag is tested at both steps, because the simulation may start after the question was
    // opened.
    world().real_time_running = 1;
    EXPECT_EQ(act(MN_COMPLETE_TRADE), PMC_NOTHING);
    EXPECT_EQ(last_box(), "Transactions are disabled while the real time simulation is active.");
    // The question's OK arriving during the simulation does nothing either.
    EXPECT_EQ(act(MN_COMPLETE_CONFIRMED), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_FALSE(entry(message)->responded);
    // Drops the refusal, so that the last_box() check at the end cannot be satisfied by it.
    clear_boxes();

    world().real_time_running = 0;
    EXPECT_EQ(act(MN_COMPLETE_TRADE), PMC_NOTHING);
    EXPECT_EQ(top_box_text(), "Are you sure you want to complete this trade?");
    close_top_dialog();
    EXPECT_EQ(act(MN_COMPLETE_CONFIRMED), PMC_REMOVE_FROM_DIALOG_STACK);
    // Answered whether the trade went through or went to waivers.
    EXPECT_TRUE(entry(message)->responded);
    // The wording depends on how the trade ended, so the test asks for some message and not for a
    // particular one.
    EXPECT_FALSE(last_box().empty());
    EXPECT_FALSE(shown()->respond_menu->is_enabled());
}

TEST_F(ManagerMessageRepliesTest, ATradeClosedWhileTheQuestionWasOpenIsNotCarriedOut)
{
    // Our own proposal, already accepted by the partner, which is the state where Complete Trade
    // appears on it.
    TRADE *trade = add_trade(USER_TEAM, PARTNER_TEAM, 1);
    MAIL_MESSAGE *message = add_letter(trade->trade_id);
    show(message->id);
    EXPECT_EQ(items(shown()->respond_menu),
              (std::vector<std::string>{"Complete Trade", "Reject Trade", "-", "Discuss Trade Again"}));
    // Changed behind the page's back: it is not rebuilt, so its menu still offers the trade and
    // the confirmation has to check the trade itself.
    trade->deleted = 1;
    clear_boxes();
    EXPECT_EQ(act(MN_COMPLETE_CONFIRMED), PMC_REMOVE_FROM_DIALOG_STACK);
    // The letter is closed even though nothing was carried out, and no message box reports a
    // result.
    EXPECT_TRUE(entry(message)->responded);
    EXPECT_EQ(last_box(), "");
    // Discussing a closed trade must not lead to the trade screen, which would return
    // PMC_INSTALL_PAGES.
    EXPECT_EQ(shown()->handle_page(nullptr, MN_DISCUSS_AGAIN, 0), PMC_NOTHING);
}

TEST_F(ManagerMessageRepliesTest, DiscussingOpensTheTradeScreenOnACopyOrAMirror)
{
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "Discuss Trade" : "Discuss Trade Again");
        TRADE *trade = mirrored ? add_trade(PARTNER_TEAM, USER_TEAM, 1) : add_trade(USER_TEAM, PARTNER_TEAM, 1);
        // With this, all three flags are set on the original, so the check for cleared flags on
        // the new proposal means something.
        trade->answered = 1;
        MAIL_MESSAGE *message = add_letter(trade->trade_id);
        show(message->id);
        // The new proposal is appended, so the old count is its index.
        const int32_t trades_before = database->trades.count();
        // Called directly and not through act(), so the new trade is examined before any frames
        // run.
        EXPECT_EQ(shown()->handle_page(nullptr, mirrored ? MN_DISCUSS : MN_DISCUSS_AGAIN, 0), PMC_INSTALL_PAGES);
        ASSERT_EQ(database->trades.count(), trades_before + 1);
        const TRADE *proposal = database->trades.get(trades_before);
        EXPECT_EQ(proposal->team_a_id, USER_TEAM);
        EXPECT_EQ(proposal->team_b_id, PARTNER_TEAM);
        // The side that holds the user's assets in the original. In the mirrored case that is side
        // 1: player 602 and cash 7 move to side 0 of the proposal, while 501 and 100000 move to
        // side 1. The user's team thus always ends up as team_a.
        const int own = mirrored ? 1 : 0;
        EXPECT_EQ(proposal->players[0][0], trade->players[own][0]);
        EXPECT_EQ(proposal->players[1][0], trade->players[1 - own][0]);
        EXPECT_EQ(proposal->draft_picks[0][1], trade->draft_picks[own][1]);
        EXPECT_EQ(proposal->cash[0], trade->cash[own]);
        EXPECT_EQ(proposal->cash[1], trade->cash[1 - own]);
        // A sum of zero means that none of the states was copied: the proposal starts unsent,
        // unanswered and unaccepted.
        EXPECT_EQ(proposal->offered + proposal->answered + proposal->accepted, 0);
        // The letter stays answerable and its own trade untouched.
        EXPECT_FALSE(entry(message)->responded);
        EXPECT_TRUE(trade->offered && trade->answered && trade->accepted);
        // Closes the proposal so that it does not stay open into the next round, then installs the
        // requested page.
        database->trades.get(trades_before)->deleted = 1;
        manager->install_area_pages(AREA_CONTENT);
        frames();
    }
}

TEST_F(ManagerMessageRepliesTest, AnOptionYearIsDecidedBeforeFilingAndThenExpires)
{
    auto made = std::make_unique<PLAYER>();
    PLAYER *player = made.get();
    database->add_player(std::move(made));
    player->team_id = USER_TEAM;
    player->contract.years = 4;
    player->contract.current_year = 1;   // three years left: the first option slot
    // Twenty days after 10 May, so filing falls on 30 May 2031 and the decision is still open in
    // the cases below.
    CALENDAR_DATE filing = world().current_date;
    filing.add_days(20);
    // The event goes into the league of the user's team, the one that decides for this player.
    world().add_league_event(filing, LE_FREE_AGENCY_FILING, database->get_team(USER_TEAM)->league_id, "Filing");

    // Two conditions are varied: the contract must hold an option of this kind, and the letter
    // must come from the user's team. Failing either one turns the letter into an expired one.
    const struct {
        const char *name;
        uint8_t option;
        int32_t team;
        bool open;
    } CASES[] = {
        {"team option of his team", 2, USER_TEAM, true},
        {"no option", 0, USER_TEAM, false},
        {"another team's letter", 2, PARTNER_TEAM, false},
    };
    for (const auto &c : CASES) {
        SCOPED_TRACE(c.name);
        // All cases share one player, so the slot is rewritten before the letter is shown.
        player->contract.option_type[0] = c.option;
        MAIL_MESSAGE *message = add_letter(RESPONSE_OPTION_DECISION, c.team, player->player_id);
        MANAGER_NEWS_PAGE *page = show(message->id);
        const std::vector<std::string> expected =
            c.open ? std::vector<std::string>{"Execute Option", "Void last contract year"} : std::vector<std::string>{};
        EXPECT_EQ(items(page->respond_menu), expected);
        EXPECT_EQ(body(message), c.open ? "Please answer." : MESSAGE_EXPIRED_TEXT);
        // The answer checks the rule again.
        if (!c.open) {
            // The command is sent although the menu no longer offers it, as could happen with a
            // choice made on an outdated page.
            EXPECT_EQ(act(MN_EXECUTE_OPTION), PMC_NOTHING);
        }
    }

    // Executing clears the option: the rebuilt page reads expired.
    player->contract.option_type[0] = 2;
    MAIL_MESSAGE *message = add_letter(RESPONSE_OPTION_DECISION, USER_TEAM, player->player_id);
    show(message->id);
    EXPECT_EQ(act(MN_EXECUTE_OPTION), PMC_NOTHING);
    // Success and refusal both return PMC_NOTHING, so the cleared slot is the proof that the
    // option was executed.
    EXPECT_EQ(player->contract.option_type[0], 0);
    // The entry is not marked as answered. The letter closes because its condition no longer
    // holds, which also replaces its text.
    EXPECT_FALSE(entry(message)->responded);
    EXPECT_EQ(body(message), MESSAGE_EXPIRED_TEXT);
    EXPECT_FALSE(shown()->respond_menu->is_enabled());

    // Once the filing day has passed, the decision is gone.
    player->contract.option_type[0] = 2;
    MAIL_MESSAGE *late = add_letter(RESPONSE_OPTION_DECISION, USER_TEAM, player->player_id);
    world().current_date = filing;
    world().current_date.add_days(1);
    show(late->id);
    EXPECT_EQ(body(late), MESSAGE_EXPIRED_TEXT);
}

TEST_F(ManagerMessageRepliesTest, AJobOfferIsTakenOnlyWithoutATeamAndBeforeTheClockMoves)
{
    user->set_rights_code(true);   // a team always offers a commissioner the job
    MAIL_MESSAGE *offer = add_letter(RESPONSE_JOB_OFFER, 3);
    MANAGER_NEWS_PAGE *page = show(offer->id);
    EXPECT_TRUE(items(page->respond_menu).empty());   // he has a team
    EXPECT_EQ(body(offer), MESSAGE_EXPIRED_TEXT);

    // An offer is open only to a manager without a team, so he leaves his; the check below makes
    // sure that team_id really became 0.
    user->make_free_agent();
    ASSERT_EQ(user->team_id, 0);
    user->mark_team(3);   // the day step's record of the offer, dated today
    // A new letter is needed, since the first one's text was already replaced when it was shown.
    MAIL_MESSAGE *fresh = add_letter(RESPONSE_JOB_OFFER, 3);
    page = show(fresh->id);
    EXPECT_EQ(items(page->respond_menu), std::vector<std::string>{"Accept Job Offer"});
    clear_boxes();
    EXPECT_EQ(act(MN_ACCEPT_JOB), PMC_CROSS_FADE);
    TEAM *team = database->get_team(3);
    // The link between manager and team is kept on both ends and both have to agree.
    EXPECT_EQ(user->team_id, 3);
    EXPECT_EQ(team->human_id, user->player_id);
    EXPECT_EQ(last_box(), std::string("You are now managing the ") + team->get_name(true).c_str() + "!");
    // The command asked for a page change; installing it brings up the home page, where shown()
    // would be null.
    manager->install_area_pages(AREA_CONTENT);
    frames();
    EXPECT_NE(dynamic_cast<MANAGER_HOME_PAGE *>(area_page(manager, AREA_CONTENT)), nullptr);

    // The next day the offer of another team has expired.
    user->make_free_agent();
    user->mark_team(4);
    // Posted before the date moves on, so both the letter and the record of the offer are one day
    // old when it is read.
    MAIL_MESSAGE *old = add_letter(RESPONSE_JOB_OFFER, 4);
    world().current_date.add_days(1);
    show(old->id);
    EXPECT_EQ(body(old), MESSAGE_EXPIRED_TEXT);
    // The refusal is checked at the command as well as in the menu, and the manager stays without
    // a team.
    EXPECT_EQ(act(MN_ACCEPT_JOB), PMC_NOTHING);
    EXPECT_EQ(user->team_id, 0);
}

TEST_F(ManagerMessageRepliesTest, LeavingATeamOpensTheJobHeRan)
{
    // The parent decides which job he held: with parent 0 he ran the team as general manager, with
    // a parent as manager. In the last row the team belongs to another human, id 77, so his
    // leaving must not touch it.
    const struct {
        const char *name;
        int32_t parent;
        bool his;
    } CASES[] = {{"top team", 0, true}, {"affiliate", 2, true}, {"another human's team", 0, false}};
    for (const auto &c : CASES) {
        SCOPED_TRACE(c.name);
        TEAM *team = database->get_team(5);
        // Team 5 is reused, so every field that leaving could change is set anew for each case.
        team->parent_team_id = c.parent;
        team->human_team = 1;
        team->human_id = c.his ? user->player_id : 77;
        team->manager = 901;
        team->general_manager = 902;
        team->manager_fired = team->general_manager_fired = 0;
        user->team_id = 5;
        leave_manager_team(user);
        EXPECT_EQ(user->team_id, 0);
        EXPECT_EQ(team->human_team, c.his ? 0 : 1);
        // For the affiliate the manager's post is vacated, 901 becoming 0, while general manager
        // 902 stays. For the top team it is the other way round, and for the other human's team
        // both stay.
        EXPECT_EQ(team->manager_fired, c.his && c.parent != 0);
        EXPECT_EQ(team->manager, c.his && c.parent != 0 ? 0 : 901);
        EXPECT_EQ(team->general_manager_fired, c.his && c.parent == 0);
        EXPECT_EQ(team->general_manager, c.his && c.parent == 0 ? 0 : 902);
    }
}

TEST_F(ManagerMessageRepliesTest, AStorylineQuestionShowsItsRepliesUntilOneIsChosen)
{
    auto made = std::make_unique<STORYLINE_ENGINE>(database.get());
    // The raw pointer is kept because the database takes over the engine on the next line.
    STORYLINE_ENGINE *engine = made.get();
    database->storyline_engine = std::move(made);
    auto storyline = std::make_unique<STORYLINE>();
    storyline->id.set("ask");
    // Article 1 asks the question, and articles 2 to 4 name it as their predecessor. Their
    // reply_text supplies the button captions.
    for (int32_t id = 1; id <= 4; ++id) {
        auto article = std::make_unique<STORYLINE_ARTICLE>();
        article->id = id;
        if (id == 1)
            article->is_question = true;
        else
            article->previous_ids = {1};
        static const char *const REPLIES[] = {"", "Agree", "Refuse", "Wait"};
        article->reply_text.set(REPLIES[id - 1]);
        article->set_subject("Subject");
        article->set_text("Text");
        storyline->articles.add(std::move(article));
    }
    engine->storylines.add(std::move(storyline));
    auto story = std::make_unique<ONGOING_STORY>();
    // This number ties the letter to the story: question->storyline_id below has to carry the same
    // 4.
    story->story_number = 4;
    story->storyline_id.set("ask");
    // The story stands at the question and waits, which is the state in which replies are offered.
    story->last_article_id = 1;
    story->is_waiting_for_reply = true;
    engine->ongoing_stories.add(std::move(story));

    MAIL_MESSAGE *question = add_letter(0);
    question->storyline_id = 4;
    MANAGER_NEWS_PAGE *page = show(question->id);
    ASSERT_EQ(page->reply_buttons.size(), 3u);
    const int width = page->frame->content()->width;
    std::vector<std::string> captions;
    for (WM_BUTTON *button : page->reply_buttons) {
        captions.push_back(button->get_caption());
        // The three buttons share half the content width in whole numbers. At a width of 600 that
        // is 300 / 3 - 12 = 88 pixels, and with the gap of 8 checked below they start 96 apart.
        EXPECT_EQ(button->width, (width / 2) / 3 - 12);
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"Agree", "Refuse", "Wait"}));
    EXPECT_EQ(page->reply_buttons[1]->x - page->reply_buttons[0]->x, page->reply_buttons[0]->width + 8);

    // The extra value is the id of the chosen article, not the button's index: article 3 is
    // "Refuse", which sits on button 1.
    EXPECT_EQ(act(MN_STORY_REPLY, 3, page->reply_buttons[1]), PMC_NOTHING);
    EXPECT_EQ(body(question), "Please answer.\n\n You have replied with 'Refuse'");
    // Clearing the link to the story is what keeps the rebuilt page from offering the replies
    // again.
    EXPECT_EQ(question->storyline_id, 0);
    EXPECT_TRUE(shown()->reply_buttons.empty());
}

TEST_F(ManagerMessageRepliesTest, TheHomePagesMessageLinkOpensTheMailboxOnIt)
{
    // A second letter follows, so the mailbox has to pick the one named by the link and cannot
    // pass by having a single letter.
    MAIL_MESSAGE *first = add_letter(0);
    add_letter(0);
    auto *home = new MANAGER_HOME_PAGE(manager, MANAGER_VIEW_HOME);
    home->install_content_page(1);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    auto *shown_home = dynamic_cast<MANAGER_HOME_PAGE *>(area_page(manager, AREA_CONTENT));
    ASSERT_NE(shown_home, nullptr);
    // Sent to the home page itself, since act() would look for a mailbox page. The letter's id
    // travels in the extra argument.
    EXPECT_EQ(shown_home->handle_page(nullptr, MANAGER_NEWS_LINK_COMMAND, first->id), PMC_INSTALL_PAGES);
    manager->install_area_pages(AREA_CONTENT);
    frames();
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->selected_message_id, first->id);
    EXPECT_NE(shown()->message_panel, nullptr);
}

}  // namespace
