// storyline_start_test.cpp - how storylines start: the selection by event,
// roll and frequency, forced starts, the first article and the running
// story it leaves, the counters, the order by usage, the trigger call with
// its trace, and the events of the league events.
#include "news/storylines/storyline_start.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "condition_scene.h"
#include "news/storylines/storyline_binding.h"
#include "news/storylines/storyline_engine.h"
#include "platform/debug_stream.h"
#include "support/test_home.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

using TYPE = STORYLINE_DATA_OBJECT_TYPE;
using EVENT = STORYLINE_TRIGGER_EVENT;
// The event code as a plain integer, the form that trigger_events lists and select() and start()
// take. It also indexes trigger_event_chances.
constexpr int32_t TRADED = static_cast<int32_t>(EVENT::PLAYER_TRADED);

// The condition scene's database with a news engine that binds subjects.
class StorylineStart : public TestHomeFixture {
protected:
    // Builds the engine completely before the database takes it over. The binder needs both its
    // callback and its database to fill the subject slots that a start leaves open.
    StorylineStart()
    {
        // A fixed seed makes the rolls of each test repeat from run to run, so the counts over
        // many rolls below cannot pass once and fail the next time.
        set_game_random_seed(3);
        auto made = std::make_unique<STORYLINE_ENGINE>(&scene.database);
        made->subject_binder = storyline_binding_callback;
        made->binder_database = &scene.database;
        // The plain pointer has to be taken before the move, because made is empty afterwards. The
        // database owns the engine from then on, and this pointer lives as long as the scene.
        engine = made.get();
        scene.database.storyline_engine = std::move(made);
        // Puts the scene's player on the team's roster. He is the one whom the forced start
        // further down expects in subject slot 1.
        scene.team->roster.set(0, scene.player->player_id);
    }

    // A storyline that always qualifies on frequency, with one first article.
    STORYLINE *add_storyline(const char *id, std::vector<int32_t> events = {}, int32_t frequency = 10000)
    {
        // With the default frequency of 10000 the highest possible roll still qualifies, so a
        // storyline made this way can only be held back by its event, its conditions or its error
        // flag.
        auto made = std::make_unique<STORYLINE>();
        made->id.set(id);
        // Without events the list stays unset, which marks a storyline for random starts. A list
        // that is set but empty is a separate state, covered by its own check in the event test.
        if (!events.empty())
            made->trigger_events = events;
        made->random_frequency = frequency;
        // Stays valid while the storyline is in the engine's list: sorting and swapping move the
        // entries, not the objects they point to.
        STORYLINE *added = made.get();
        engine->storylines.add(std::move(made));
        add_article(added, 1);
        return added;
    }

    // Without previous ids the article can open a story. With them it follows the listed articles
    // of the same storyline, so {1} makes it a successor of article 1.
    static STORYLINE_ARTICLE *add_article(STORYLINE *storyline, int32_t id, std::vector<int32_t> previous = {})
    {
        auto article = std::make_unique<STORYLINE_ARTICLE>();
        article->id = id;
        article->previous_ids = previous;
        article->set_subject("Subject");
        article->set_text("Text");
        STORYLINE_ARTICLE *added = article.get();
        storyline->articles.add(std::move(article));
        return added;
    }

    STORYLINE_SUBJECT_PAIRS league_alone() const
    {
        // The braces empty the whole array, so the slots after the league carry no subject and are
        // left to the binder.
        STORYLINE_SUBJECT_PAIRS pairs{};
        pairs[0] = {scene.league, TYPE::LEAGUE};
        return pairs;
    }

    // The arguments hardly vary, so what starts depends on the engine's state: the order of its
    // storylines, their error flags and a forced storyline with or without the bypass.
    bool start(int32_t event = 0) { return engine->start_storyline(event, today(), league_alone()); }
    // Calls the selection directly, without the rest of a start. It therefore has to prepare the
    // subject slots itself.
    STORYLINE *select(int32_t event)
    {
        // Subjects bound in an earlier call would otherwise stay in the slots and influence this
        // selection.
        for (size_t i = 0; i < engine->subject_slots.size(); ++i)
            engine->subject_slots[i] = {};
        // The slot takes the id beside the object and its type, where the pairs of league_alone()
        // have only the last two.
        engine->subject_slots[0] = {scene.league, TYPE::LEAGUE, scene.league->league_id};
        return engine->select_storyline(event);
    }
    const CALENDAR_DATE &today() const { return scene.database.world->current_date; }
    // New stories are added at the end, so the last entry belongs to the latest start that left a
    // story. Null when there is none; a start with a single article adds nothing and leaves an
    // older story here.
    ONGOING_STORY *last_story() const
    {
        return engine->ongoing_stories.count() ? engine->ongoing_stories.get(engine->ongoing_stories.count() - 1)
                                               : nullptr;
    }

    // Owns the database and through it the engine, so the pointer below must not be used beyond
    // it.
    CONDITION_SCENE scene;
    STORYLINE_ENGINE *engine = nullptr;
};

// The event's own chance is rolled separately from the storyline's frequency. This test isolates
// the first by making the second certain.
TEST_F(StorylineStart, AtTheDefaultChanceAnEventGoesOnAboutHalfTheTime)
{
    add_storyline("trade", {TRADED});
    int chosen = 0;
    // About 1000 of 2000 rolls should pass. The standard deviation is near 22, so the bounds of
    // 900 and 1100 lie more than four deviations away and still catch a clearly shifted chance.
    for (int roll = 0; roll < 2000; ++roll)
        chosen += select(TRADED) != nullptr;
    EXPECT_GT(chosen, 900);
    EXPECT_LT(chosen, 1100);

    // Rolls begin at 1, so a chance of 0 can never be met and the event is switched off
    // completely.
    engine->trigger_event_chances[TRADED] = 0;
    for (int roll = 0; roll < 200; ++roll)
        EXPECT_EQ(select(TRADED), nullptr);
}

// Three storylines share the list, one without an event and two with different ones. Each
// selection may see only those that match its event code, and the waiver claim matches neither of
// the codes used.
TEST_F(StorylineStart, EventsPickTheirOwnStorylinesAndARandomStartOnlyThoseWithout)
{
    engine->trigger_event_chances[TRADED] = 9999;
    STORYLINE *traded = add_storyline("trade", {TRADED});
    STORYLINE *random = add_storyline("random");
    STORYLINE *other = add_storyline("claim", {static_cast<int32_t>(EVENT::PLAYER_CLAIMED_OFF_WAIVERS)});
    for (int run = 0; run < 50; ++run) {
        // Has to succeed in each of the 50 runs: the chance set for the trade event does not touch
        // a start without an event.
        EXPECT_EQ(select(0), random);
        STORYLINE *chosen = select(TRADED);
        EXPECT_TRUE(chosen == nullptr || chosen == traded);   // 9999: a roll of 10000 stops it
    }
    other->trigger_events->clear();   // an empty list counts as none
    // The list was trade, random, claim and is now claim, random, trade. Two of them now qualify
    // for a random start, and the one nearer the front wins, which proves that the emptied list
    // counts.
    engine->storylines.swap(0, 2);
    EXPECT_EQ(select(0), other);
}

// A storyline qualifies when the roll from 1 to 10000 is not above its frequency. The test takes
// both ends, 10000 and 1, and finds seeds for the rare case instead of waiting for luck.
TEST_F(StorylineStart, TheRollGatesTheRandomFrequency)
{
    STORYLINE *always = add_storyline("always");
    for (int run = 0; run < 100; ++run)
        EXPECT_EQ(select(0), always);

    // Frequency 1 qualifies only on a roll of 1, a draw of 0 to 3.
    always->random_frequency = 9999;
    // The error flag takes this storyline out of the selection, so from here on the result can
    // only be the rare one or null.
    always->has_errors = true;
    STORYLINE *rare = add_storyline("rare", {}, 1);
    uint32_t lucky = 0;
    std::vector<uint32_t> unlucky;
    // Keeps the first seed that gives a low draw and the first five that do not. Seeds start at 1
    // because a lucky value of 0 means that none has been found yet.
    for (uint32_t seed = 1; lucky == 0 || unlucky.size() < 5; ++seed) {
        set_game_random_seed(seed);
        // Looks at the first draw after seeding. This predicts the selection only while the
        // frequency roll is the first number that select(0) draws; another draw before it would
        // break the test.
        if (game_rand() <= 3)
            lucky = lucky ? lucky : seed;
        else if (unlucky.size() < 5)
            unlucky.push_back(seed);
    }
    // The search has used up numbers of the generator, so the seed must be set again to let the
    // selection see the same first draw.
    set_game_random_seed(lucky);
    EXPECT_EQ(select(0), rare);
    for (uint32_t seed : unlucky) {
        set_game_random_seed(seed);
        EXPECT_EQ(select(0), nullptr) << seed;
    }
}

// The error flag outranks both the list order and the forced start with its bypass.
TEST_F(StorylineStart, FlaggedStorylinesAreNeverChosenNotEvenWhenForced)
{
    STORYLINE *flagged = add_storyline("flagged");
    flagged->has_errors = true;
    // Stands behind the flagged one, so choosing it shows that the selection passes over a flagged
    // storyline and goes on.
    STORYLINE *next = add_storyline("next");
    EXPECT_EQ(select(0), next);
    engine->forced_storyline = flagged;
    engine->forced_start_bypass = true;
    // False also means that the qualifying second storyline did not step in for the forced one.
    EXPECT_FALSE(start());
    EXPECT_EQ(engine->forced_storyline, nullptr);   // cleared by the attempt
    EXPECT_EQ(flagged->usage_count, 0u);
}

// The forced storyline has three things against it: a foreign event, a league condition and a
// subject that cannot be found by its conditions. Only the bypass overrides them.
TEST_F(StorylineStart, AForcedStorylineWithTheBypassStartsDespiteItsConditions)
{
    STORYLINE *first = add_storyline("first");
    STORYLINE *forced = add_storyline("forced", {TRADED});
    forced->conditions = condition_list("league_level", 9);   // the scene's league is a major one
    // Asks for a player aged 99 or more. The bypass has to bind a player although the condition
    // rules him out.
    STORYLINE_DATA_OBJECT old_player;
    old_player.type = TYPE::PLAYER;
    old_player.conditions = condition_list("person_age_min", 99);
    forced->data_objects.push_back(old_player);

    engine->forced_storyline = forced;
    EXPECT_FALSE(start());   // without the bypass its conditions hold it back, and nothing else starts
    EXPECT_EQ(first->usage_count, 0u);

    // A failed attempt uses up the forced storyline, so it must be set again before the second
    // try.
    engine->forced_storyline = forced;
    engine->forced_start_bypass = true;
    ASSERT_TRUE(start());
    EXPECT_EQ(forced->usage_count, 1u);
    EXPECT_EQ(engine->forced_storyline, nullptr);
    // The cast gives the address of the PERSON part, the form in which a slot holds a player. The
    // trigger test passes him the same way.
    EXPECT_EQ(engine->subject_slots[1].object, static_cast<PERSON *>(scene.player));   // bound by force
    // Each text argument stands at the index of its subject slot, with its kind and the subject's
    // id beside it, so that the article texts can refer to the subject.
    EXPECT_EQ(engine->arguments.objects[1], engine->subject_slots[1].object);
    EXPECT_EQ(engine->arguments.kinds[1], TEXT_ARGUMENT_PLAYER);
    EXPECT_EQ(engine->arguments.extras[1], scene.player->player_id);
}

// Both refusals, by the league's setting and by an inactive engine, are tried with a storyline
// that would qualify and a forced one waiting.
TEST_F(StorylineStart, NothingStartsInALeagueReplayingRealTransactions)
{
    add_storyline("any");
    STORYLINE *forced = add_storyline("forced");
    engine->forced_storyline = forced;
    scene.league->use_historical_transactions = 1;
    // Comparing the generator's state before and after shows that a refused start draws no random
    // number and so leaves later rolls unchanged.
    const uint32_t state = get_game_random_state();
    EXPECT_FALSE(start());
    EXPECT_EQ(get_game_random_state(), state);   // refused before the roll
    EXPECT_EQ(engine->forced_storyline, forced);   // the tools clear it themselves
    scene.league->use_historical_transactions = 0;
    // The forced storyline is still set here, so the inactive engine refuses that as well as an
    // ordinary selection.
    engine->is_active = false;
    EXPECT_FALSE(start());
    EXPECT_EQ(select(0), nullptr);
}

// Three storylines run one after another on the same engine, and each is flagged when done so that
// the next gets its turn. The story numbers and the counter therefore carry on from part to part.
TEST_F(StorylineStart, TheFirstArticleDecidesWhatKindOfStoryRuns)
{
    STORYLINE *question = add_storyline("question");
    question->articles.get(0)->is_question = true;
    add_article(question, 2, {1});
    ASSERT_TRUE(start());
    ONGOING_STORY *waiting = last_story();
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->story_number, 1);
    EXPECT_TRUE(waiting->is_waiting_for_reply);
    // What comes next depends on the reply, so nothing is scheduled: -1 stands for no article and
    // the date stays unset.
    EXPECT_EQ(waiting->next_article_id, -1);
    EXPECT_FALSE(waiting->next_article_date.is_set());
    EXPECT_EQ(waiting->last_article_id, 1);
    EXPECT_STREQ(waiting->storyline_id.c_str(), "question");
    EXPECT_EQ(waiting->subjects[0].object, scene.league);
    EXPECT_TRUE(engine->current_is_question);
    EXPECT_EQ(engine->current_story_number, 1);
    EXPECT_EQ(engine->story_counter, 1);
    // Without the flag this storyline could be chosen again in the loop below and break the run of
    // numbers.
    question->has_errors = true;

    // A plain article with a follower schedules it within its wait days.
    STORYLINE *plain = add_storyline("plain");
    STORYLINE_ARTICLE *follower = add_article(plain, 2, {1});
    // Both limits belong to the range, so waits of 3, 4 and 5 days must all occur.
    follower->wait_days_min = 3;
    follower->wait_days_max = 5;
    std::set<int> waits;
    // With equal chances, the risk that 60 starts miss one of the three waits is about 3 *
    // (2/3)^60, far below one in a billion.
    for (int run = 0; run < 60; ++run) {
        ASSERT_TRUE(start());
        const ONGOING_STORY *story = last_story();
        // The question took number 1, so run 0 gets 2 and run 59 gets 61.
        EXPECT_EQ(story->story_number, run + 2);
        EXPECT_FALSE(story->is_waiting_for_reply);
        EXPECT_EQ(story->next_article_id, 2);
        waits.insert(story->next_article_date.days_between(today()));
    }
    EXPECT_EQ(waits, (std::set<int>{3, 4, 5}));
    plain->has_errors = true;

    // Without a follower there is one article and no story.
    add_storyline("single");
    // The count is taken before the start, because the stories of the loop above are still in the
    // list.
    const int32_t stories = engine->ongoing_stories.count();
    ASSERT_TRUE(start());
    EXPECT_EQ(engine->ongoing_stories.count(), stories);
    EXPECT_EQ(engine->current_story_number, -1);
    // One question and 60 plain stories make 61. A start without a story takes no number, so the
    // counter stays there.
    EXPECT_EQ(engine->story_counter, 61);
    EXPECT_STREQ(engine->current_storyline_id.c_str(), "single");
}

// The first start checks the ordinary counting, the second one the upper limit. Both run on the
// same day with the same storyline.
TEST_F(StorylineStart, AStartCountsAndDatesItsStorylineAndArticle)
{
    STORYLINE *storyline = add_storyline("hurt");
    STORYLINE_ARTICLE *article = storyline->articles.get(0);
    // Consequences are optional on an article and have to be created before they can be set.
    article->consequences = std::make_unique<STORYLINE_CONSEQUENCES>();
    article->consequences->injury = 1;
    article->consequences->career_ending_injury = 1;
    ASSERT_TRUE(start());
    EXPECT_EQ(storyline->usage_count, 1u);
    EXPECT_EQ(storyline->injury_count, 1u);
    EXPECT_EQ(storyline->career_ending_injury_count, 1u);
    EXPECT_EQ(article->usage_count, 1u);
    EXPECT_TRUE(storyline->last_start_date.same_day(today()));
    EXPECT_TRUE(article->last_used_date.same_day(today()));
    EXPECT_TRUE(storyline_step_date().same_day(today()));
    // The engine points at the article's own consequences and does not copy them, so the pointer
    // is good only while the article exists.
    EXPECT_EQ(engine->current_consequences, article->consequences.get());
    EXPECT_EQ(engine->first_league_subject, scene.league);

    // The counters stop at their largest value.
    storyline->usage_count = storyline->injury_count = storyline->career_ending_injury_count = UINT32_MAX;
    // One more step would wrap a counter to 0. Since the order goes by usage, the most used
    // storyline would then count as unused and move to the front.
    article->usage_count = UINT32_MAX;
    ASSERT_TRUE(start());
    EXPECT_EQ(storyline->usage_count, UINT32_MAX);
    EXPECT_EQ(storyline->injury_count, UINT32_MAX);
    EXPECT_EQ(storyline->career_ending_injury_count, UINT32_MAX);
    EXPECT_EQ(article->usage_count, UINT32_MAX);
}

// A start sorts the storylines and the articles of the started one by usage. Ties are shuffled, or
// the same storyline of a group would come up first each time.
TEST_F(StorylineStart, AfterAStartTheLeastUsedComeFirstAndTiesInAnyOrder)
{
    std::set<std::string> first_after;
    for (int run = 0; run < 40; ++run) {
        // Destroys the storylines of the previous run, so a, b and c have to be made anew and no
        // older pointer may be used.
        engine->storylines.clear();
        STORYLINE *a = add_storyline("a");
        STORYLINE *b = add_storyline("b");
        STORYLINE *c = add_storyline("c");
        // Leaves a as the only one at 0. Its start lifts it to 1, level with the other two.
        b->usage_count = c->usage_count = 1;
        // Has no previous ids either, so the storyline owns two possible first articles. Article 1
        // is used, and the unused article 2 moves ahead of it.
        add_article(a, 2);
        ASSERT_TRUE(start());   // a, the only unused one, comes first and starts
        EXPECT_EQ(a->usage_count, 1u);
        // Three storylines of usage 1 now, in random order; a's used article goes last.
        first_after.insert(engine->storylines.get(0)->id.c_str());
        EXPECT_EQ(a->articles.get(1)->usage_count, 1u);
        EXPECT_EQ(a->articles.get(0)->usage_count, 0u);
    }
    // If each of the three is equally likely to come first, 40 runs miss one of them with a chance
    // of about three in ten million.
    EXPECT_EQ(first_after, (std::set<std::string>{"a", "b", "c"}));
}

TEST_F(StorylineStart, TheTriggerTracesTheEventAndStartsWithTheLeagueFirst)
{
    STORYLINE *trade = add_storyline("trade", {TRADED});
    // At 9999 of 10000 a single attempt almost always passes. The loop below allows five and stops
    // at the first success, which keeps the usage count at exactly 1.
    engine->trigger_event_chances[TRADED] = 9999;
    init_program_log({false, true});
    // The trace goes to the console so that the capture of standard output can read it.
    get_storyline_trace_stream()->set_flags(DEBUG_TO_CONSOLE);
    testing::internal::CaptureStdout();
    bool started = false;
    for (int attempt = 0; attempt < 5 && !started; ++attempt)
        started = trigger_storyline_event(EVENT::PLAYER_TRADED, &scene.database, scene.league,
                                          {static_cast<PERSON *>(scene.player), TYPE::PLAYER},
                                          {scene.team, TYPE::TEAM}, {scene.other_team, TYPE::OTHER_TEAM});
    const std::string traced = testing::internal::GetCapturedStdout();
    // The log is reset before the first assertion that can leave the test, so a failure does not
    // leave the trace switched on for later tests.
    init_program_log({});
    ASSERT_TRUE(started);
    EXPECT_EQ(trade->usage_count, 1u);
    EXPECT_NE(traced.find("trigger event - PLAYER_TRADED"), std::string::npos) << traced;
    EXPECT_NE(traced.find("start_storyline - (trade) Subject - Text"), std::string::npos) << traced;
    const STORYLINE_SUBJECT_SLOTS &slots = engine->subject_slots;
    // The league goes to slot 0 and the three subjects follow in the order of the call: player,
    // team, other team.
    EXPECT_EQ(slots[0].object, scene.league);
    EXPECT_EQ(slots[1].type, TYPE::PLAYER);
    EXPECT_EQ(slots[2].object, scene.team);
    EXPECT_EQ(slots[3].id, scene.other_team->team_id);

    // Quiet without the trace; nothing while storylines are off or without an engine.
    testing::internal::CaptureStdout();
    // The result is ignored because the roll may go either way. Only the silence matters, and the
    // usage count is read again afterwards for the same reason.
    trigger_storyline_event(EVENT::PLAYER_TRADED, &scene.database, scene.league, {}, {}, {});
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("trigger event"), std::string::npos);
    shutdown_program_log();
    scene.database.storylines_enabled = 0;
    const uint32_t usage = trade->usage_count;
    // Twenty refusals in a row at a chance of 9999 cannot be put down to the roll, so the switch
    // must be what stops them.
    for (int attempt = 0; attempt < 20; ++attempt)
        EXPECT_FALSE(trigger_storyline_event(EVENT::PLAYER_TRADED, &scene.database, scene.league, {}, {}, {}));
    EXPECT_EQ(trade->usage_count, usage);
    EXPECT_FALSE(start_storyline(0, nullptr, league_alone()));
}

// This overload takes the league separately and places it in slot 0 itself, so the caller's pairs
// can be empty. Without a league it refuses.
TEST_F(StorylineStart, TheDayStepsStartGivesTheLeagueAsTheFirstSubject)
{
    STORYLINE *random = add_storyline("random");
    ASSERT_TRUE(engine->start_storyline(0, &scene.database, scene.league, STORYLINE_SUBJECT_PAIRS{}));
    EXPECT_EQ(random->usage_count, 1u);
    EXPECT_EQ(engine->subject_slots[0].object, scene.league);
    EXPECT_EQ(engine->subject_slots[0].type, TYPE::LEAGUE);
    EXPECT_FALSE(engine->start_storyline(0, &scene.database, nullptr, STORYLINE_SUBJECT_PAIRS{}));
}

TEST(LeagueEventTriggerCode, TheLeagueEventsTableAndNothingElse)
{
    // Indexed by the type of the league event, with the trigger code as the value: type 2 gives
    // 22, type 30 gives 17. The numbers are written out so that a change in the mapping shows up
    // here.
    const int32_t expected[31] = {0,  7,  22, 24, 28, 33, 21, 6,  3,  27, 20, 31, 30, 29, 1, 19,
                                  12, 9,  36, 35, 2,  11, 5,  14, 26, 8,  23, 4,  13, 25, 17};
    for (int32_t type = 0; type <= 30; ++type)
        EXPECT_EQ(static_cast<int32_t>(league_event_trigger_code(type)), expected[type]) << type;
    // Takes the values just outside both ends of the table and one far beyond it. They must give
    // NOT_SET and not read past the table.
    for (int32_t type : {-1, 31, 1000})
        EXPECT_EQ(league_event_trigger_code(type), STORYLINE_TRIGGER_EVENT::NOT_SET) << type;
}

}  // namespace
