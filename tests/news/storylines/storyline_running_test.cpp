// storyline_running_test.cpp - running stories: the wait before the next
// article, the order of a day's articles, questions and replies, the end of
// a story, the variant groups, the messages and the daily bound.
#include "news/storylines/storyline_running.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "news/storylines/text_variants.h"
#include "story_league.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

// The tests share one pattern: build a storyline from articles that name their predecessors, call
// start, which publishes the first article at once, then call run_day, which gives the number of
// articles published that day. The league, the engine and the message helpers come from the base
// fixture.
class StorylineRunning : public StoryLeagueFixture {};

TEST_F(StorylineRunning, TheNextArticleWaitsItsDaysWithBothEndsReached)
{
    STORYLINE *storyline = add_storyline("wait");
    add_article(storyline, 1);
    // Article 2 may follow article 1, after a wait of 3 to 7 days.
    add_article(storyline, 2, {1}, 3, 7);
    std::set<int> waits;
    for (int run = 0; run < 200; ++run) {
        // Fixed seeds 1 to 200 make the draws repeatable, so a wait that never turns up is a real
        // change in the drawing and not bad luck.
        set_game_random_seed(static_cast<uint32_t>(run + 1));
        ASSERT_TRUE(start(storyline));
        waits.insert(story()->next_article_date.days_between(database.world->current_date));
        // Emptying the list lets the next round's story() find the story just started.
        engine->ongoing_stories.clear();
    }
    // Comparing the whole set checks both things at once: 3 and 7 are reached, and nothing outside
    // them is.
    EXPECT_EQ(waits, (std::set<int>{3, 4, 5, 6, 7}));
}

TEST_F(StorylineRunning, StoriesDueTheSameDayPublishInListOrderWithTheirOwnSubjects)
{
    STORYLINE *storyline = add_storyline("pair");
    add_article(storyline, 1);
    add_article(storyline, 2, {1}, 2, 2);
    PLAYER &second = add_player("Bo", "Jones", 6);
    // The added player's story starts first, so the order of the posts can be told apart from the
    // order in which the players were created.
    ASSERT_TRUE(start(storyline, &second));
    ASSERT_TRUE(start(storyline, player));
    // Both opening messages are already posted; the count taken here makes the later indexes point
    // at the follow-ups only.
    seen_messages = database.messages.count();
    EXPECT_EQ(run_day(today_plus(1)), 0);
    EXPECT_EQ(run_day(today_plus(2)), 2);
    ASSERT_EQ(database.messages.count(), seen_messages + 2);
    MAIL_MESSAGE *first_posted = database.messages.get(seen_messages);
    MAIL_MESSAGE *second_posted = database.messages.get(seen_messages + 1);
    EXPECT_TRUE(first_posted->names_player(second.player_id));
    EXPECT_TRUE(second_posted->names_player(player->player_id));
    EXPECT_EQ(first_posted->storyline_id, story(0)->story_number);
    EXPECT_EQ(second_posted->storyline_id, story(1)->story_number);
    // Both stories come from the same storyline, so only the story number can link a message to
    // its own story.
    EXPECT_NE(story(0)->story_number, story(1)->story_number);
    EXPECT_TRUE(story(0)->finished);   // article 2 has no successor
    EXPECT_TRUE(story(1)->finished);
}

TEST_F(StorylineRunning, AQuestionWaitsForTheReplyWhichPublishesAtOnce)
{
    // Article 1 asks, 2 and 3 are the offered replies, and 4 follows only reply 2, a day later.
    // Article 5 also follows 1 but has no reply text.
    STORYLINE *storyline = add_storyline("ask");
    add_article(storyline, 1)->is_question = true;
    add_article(storyline, 2, {1})->reply_text.set("Yes");
    add_article(storyline, 3, {1})->reply_text.set("No");
    add_article(storyline, 4, {2}, 1, 1);
    add_article(storyline, 5, {1});   // no reply text: never a choice
    ASSERT_TRUE(start(storyline));
    MAIL_MESSAGE *question = last_message();
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(reaches(question, manager));
    EXPECT_TRUE(story()->is_waiting_for_reply);
    EXPECT_EQ(question->storyline_id, story()->story_number);
    // Time alone must not move the story on: five days pass without a reply and nothing is
    // published.
    for (int day = 0; day < 5; ++day)
        EXPECT_EQ(run_day(today_plus(day)), 0);

    std::vector<std::pair<int32_t, std::string>> choices;
    engine->get_reply_choices("ask", 1, &choices);
    std::sort(choices.begin(), choices.end());   // in article order, which usage reshuffles
    EXPECT_EQ(choices, (std::vector<std::pair<int32_t, std::string>>{{2, "Yes"}, {3, "No"}}));
    // The vector still holds the two choices from the call before, so an empty result proves that
    // the call clears it first.
    engine->get_reply_choices("ask", 2, &choices);
    EXPECT_TRUE(choices.empty());   // not a question
    engine->get_reply_choices("gone", 1, &choices);
    EXPECT_TRUE(choices.empty());

    // A refused reply must leave the question open, since the valid reply two steps below has to
    // succeed on the same message.
    EXPECT_FALSE(answer_storyline_question(&database, question, 5));   // not a choice
    seen_messages = database.messages.count();
    ASSERT_TRUE(answer_storyline_question(&database, question, 2));
    EXPECT_EQ(subject(posted()), "Subject 2");
    EXPECT_EQ(body(question), "Text 1\n\n You have replied with 'Yes'");
    // Answering clears the message's link to the story, and a second reply to it is then refused.
    EXPECT_EQ(question->storyline_id, 0);
    EXPECT_FALSE(story()->is_waiting_for_reply);
    EXPECT_EQ(story()->next_article_id, 4);
    EXPECT_FALSE(answer_storyline_question(&database, question, 3));   // answered already
    // Article 4 has a wait of exactly one day and no successor, so publishing it also finishes the
    // story.
    EXPECT_EQ(run_day(today_plus(1)), 1);
    EXPECT_TRUE(story()->finished);
}

TEST_F(StorylineRunning, AStoryWhoseArticleOrStorylineIsGoneIsPassedOver)
{
    STORYLINE *storyline = add_storyline("gone");
    add_article(storyline, 1);
    add_article(storyline, 2, {1}, 1, 1);
    ASSERT_TRUE(start(storyline));
    // Counts down because removing an entry shifts the later ones, and those have already been
    // looked at.
    for (int32_t i = storyline->articles.count() - 1; i >= 0; --i)
        if (storyline->articles.get(i)->id == 2)
            storyline->articles.remove(i);
    // The story had already chosen article 2 as its next. With that article gone the day publishes
    // nothing, and the story is left as it was: unfinished, with article 1 as its last.
    EXPECT_EQ(run_day(today_plus(1)), 0);
    EXPECT_FALSE(story()->finished);
    EXPECT_EQ(story()->last_article_id, 1);
}

TEST_F(StorylineRunning, VariantGroupsKeepTheChosenAlternative)
{
    struct CASE {
        const char *text;
        int32_t variant;
        const char *expected;
    };
    // Variant 2 picks z from the second group, but the first has only two alternatives and becomes
    // empty. Brackets without a bar are left for the token filling, an unclosed bracket stays as
    // it is, and -1 changes nothing.
    const CASE cases[] = {
        {"[A|B] and [x|y|z]!", 2, " and z!"},
        {"[A|B] and [x|y|z]!", 0, "A and x!"},
        {"[%playername] is [good|bad]", 1, "[%playername] is bad"},
        {"open [bracket", 0, "open [bracket"},
        {"[A|B]", -1, "[A|B]"},
    };
    for (const CASE &c : cases) {
        VOND_STRING text(c.text);
        apply_text_variant(&text, c.variant);
        EXPECT_STREQ(text.c_str(), c.expected) << c.text << " with " << c.variant;
    }
}

TEST_F(StorylineRunning, ArticlesCarryTheStorysVariantAndFilledTokens)
{
    STORYLINE *storyline = add_storyline("variant");
    STORYLINE_ARTICLE *first = add_article(storyline, 1);
    // The name token and the variant group stand in one subject, so filling one must not disturb
    // the other.
    first->set_subject("[%personname f l] is [hot|cold]");
    first->set_text("[Great|Poor] form");
    STORYLINE_ARTICLE *second = add_article(storyline, 2, {1}, 1, 1);
    second->set_text("Still [hot|cold]");
    for (uint32_t seed = 1; seed < 40; ++seed) {
        set_game_random_seed(seed);
        ASSERT_TRUE(start(storyline));
        const std::string opened = subject(last_message());
        // The subject shows which alternative was drawn. The body and the next day's article must
        // then use the same position in their groups, as in hot, Great and Still hot.
        const bool hot = opened == "Al Smith is hot";
        EXPECT_TRUE(hot || opened == "Al Smith is cold") << opened;
        EXPECT_EQ(body(last_message()), hot ? "Great form" : "Poor form");
        ASSERT_EQ(run_day(today_plus(1)), 1);
        EXPECT_EQ(body(last_message()), hot ? "Still hot" : "Still cold");
        engine->ongoing_stories.clear();
    }
}

TEST_F(StorylineRunning, ACycleWithoutWaitsPublishesOneArticleADay)
{
    STORYLINE *storyline = add_storyline("cycle");
    add_article(storyline, 1);
    // Article 2 follows 1 or 3, and 3 follows 2, so the story runs 1, 2, 3, 2, 3 without an end.
    // Without a bound of one article a day, a single run_day call would keep publishing.
    add_article(storyline, 2, {1, 3});
    add_article(storyline, 3, {2});
    ASSERT_TRUE(start(storyline));
    EXPECT_EQ(run_day(today_plus(0)), 0);   // it published today already
    for (int day = 1; day <= 4; ++day)
        EXPECT_EQ(run_day(today_plus(day)), 1) << day;
    EXPECT_FALSE(story()->finished);
}

TEST_F(StorylineRunning, TraceModeLeadsTheSubjectWithTheStorylineId)
{
    STORYLINE *storyline = add_storyline("traced");
    add_article(storyline, 1);
    set_storyline_trace_switch(true);
    ASSERT_TRUE(start(storyline));
    // Switched off before the subject is compared, so the prefix must have been put into the
    // message when it was made, not added on display.
    set_storyline_trace_switch(false);
    EXPECT_EQ(subject(last_message()), "[SL traced] Subject 1");
}

TEST_F(StorylineRunning, MessagesGoAsNewsOrMailAndNotWithoutSubject)
{
    STORYLINE *storyline = add_storyline("mail");
    STORYLINE_ARTICLE *article = add_article(storyline, 1);
    // The same article is started again and again below with one setting changed each time; its
    // morale change serves to show that an article took effect even without a message.
    consequences_of(article).morale_modifier = 10;

    article->set_subject("");
    const int16_t morale = player->morale;
    ASSERT_TRUE(start(storyline));
    expect_none_posted();
    EXPECT_EQ(player->morale, morale + 10);   // the consequences still apply

    article->set_subject("News");
    ASSERT_TRUE(start(storyline));
    MAIL_MESSAGE *news = posted();
    EXPECT_TRUE(news->is_news());
    EXPECT_TRUE(news->names_player(player->player_id));
    EXPECT_TRUE(news->names_team(TOP_TEAM));
    EXPECT_EQ(news->storyline_id, -1);   // nothing follows

    article->message_mode = ARTICLE_PERSONAL_MESSAGE;
    ASSERT_TRUE(start(storyline));
    EXPECT_TRUE(reaches(posted(), manager));
    // This player belongs to the affiliate. His personal message is still stored, but with
    // addressee 0, so it does not reach the manager.
    PLAYER &farmhand = add_player("Cy", "Low", 4, AFFILIATE);
    ASSERT_TRUE(start(storyline, &farmhand));
    MAIL_MESSAGE *unread = posted();
    EXPECT_FALSE(unread->is_news());
    EXPECT_EQ(unread->addressee_id, 0);
    EXPECT_FALSE(reaches(unread, manager));

    // The subject is still set here, so the mode alone must hold the message back.
    article->message_mode = ARTICLE_NO_MESSAGE;
    ASSERT_TRUE(start(storyline));
    expect_none_posted();
}

}  // namespace
