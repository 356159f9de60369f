// text_selection_test.cpp - which text a request gets: least used first, no
// immediate repeats, exclusions, fixed orders, conditions, the result ring.
#include "utilities/text_engine.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "utilities/game_random.h"
#include "utilities/program_log.h"
#include "utilities/text_conditions.h"

namespace {

// Adds a category whose objects have the given ids and the texts "T<id>".
TEXT_CATEGORY *text_selection_add_category(TEXT_ENGINE *engine, int32_t id, std::initializer_list<int32_t> object_ids)
{
    // The engine takes ownership of the category and the category of its objects. Because each
    // text carries its object's id, a test can tell from the string alone which object was chosen.
    auto category = std::make_unique<TEXT_CATEGORY>();
    category->set_id(id);
    for (int32_t object_id : object_ids) {
        auto object = std::make_unique<TEXT_OBJECT>();
        object->id = object_id;
        object->category_id = id;
        object->set_text(("T" + std::to_string(object_id)).c_str());
        category->add_object(std::move(object));
    }
    // Read before the move empties the unique_ptr; it stays valid as long as the engine keeps the
    // category.
    TEXT_CATEGORY *added = category.get();
    engine->categories.add(std::move(category));
    return added;
}

// Looks up by id because a reset may reorder the objects, so an index from before it can name
// another text. An id that is not there gives null, and the callers here use the result unchecked,
// so they pass only ids they have added.
TEXT_OBJECT *find_object(TEXT_CATEGORY *category, int32_t id)
{
    for (int32_t i = 0; i < category->object_count(); ++i) {
        if (category->object(i)->id == id)
            return category->object(i);
    }
    return nullptr;
}

// Copies each text at once. The engine returns references into a ring of ten results, so keeping
// the references from twenty requests would leave the early ones showing later texts. Start is the
// caller's position for fixed-order categories; -1 gives none.
std::vector<std::string> ask(TEXT_ENGINE *engine, int32_t category_id, int times, int32_t start = -1)
{
    std::vector<std::string> texts;
    for (int i = 0; i < times; ++i)
        texts.emplace_back(engine->get_category_text(category_id, nullptr, TEXT_ARGUMENT_NONE, nullptr,
                                                     TEXT_ARGUMENT_NONE, nullptr, TEXT_ARGUMENT_NONE, nullptr,
                                                     TEXT_ARGUMENT_NONE, nullptr, TEXT_ARGUMENT_NONE, start)
                               .c_str());
    return texts;
}

// Acts as a test for someone aged 30: a condition value of 30 holds and 31 does not. The objects
// of the request are not looked at.
bool age_at_least(const TEXT_CONDITION &condition, TEXT_CONDITION_OBJECTS *)
{
    return condition.value <= 30;
}

// Shared by the whole process, so the test that uses it clears it first.
std::vector<std::string> &text_selection_reported()
{
    static std::vector<std::string> messages;
    return messages;
}

void text_selection_record_box(MESSAGE_BOX_KIND, const char *, const char *text, const char *)
{
    text_selection_reported().emplace_back(text);
}

}  // namespace

TEST(TextSelection, FreeCategoryUsesEveryTextBeforeRepeatingAndNeverTwiceInARow)
{
    for (uint32_t seed : {1u, 77u, 2024u}) {
        SCOPED_TRACE(seed);
        set_game_random_seed(seed);
        TEXT_ENGINE engine;
        text_selection_add_category(&engine, 30, {1, 2, 3, 4, 5});
        // The reset comes after the texts are added, since it is what puts them in order for the
        // game.
        engine.reset_game_counters();
        const std::vector<std::string> texts = ask(&engine, 30, 20);
        // Twenty requests make four rounds of five, and five distinct texts in a round mean that
        // none was left out.
        for (size_t round = 0; round < texts.size(); round += 5) {
            const std::set<std::string> distinct(texts.begin() + round, texts.begin() + round + 5);
            EXPECT_EQ(distinct.size(), 5u) << "round " << round / 5;
        }
        // Also covers the seam between rounds, for instance texts 4 and 5, which the check by
        // rounds cannot see.
        for (size_t i = 1; i < texts.size(); ++i)
            EXPECT_NE(texts[i], texts[i - 1]) << i;

        // The same seed gives the same texts in the same order.
        set_game_random_seed(seed);
        TEXT_ENGINE again;
        text_selection_add_category(&again, 30, {1, 2, 3, 4, 5});
        again.reset_game_counters();
        EXPECT_EQ(ask(&again, 30, 20), texts);
    }
}

TEST(TextSelection, SmallCategories)
{
    TEXT_ENGINE engine;
    text_selection_add_category(&engine, 31, {1, 2});
    text_selection_add_category(&engine, 32, {9});
    text_selection_add_category(&engine, 33, {});
    engine.reset_game_counters();
    // With two texts, the least-used rule and the repeat rule together force strict turns: A, B,
    // A, B. Which one comes first is left open.
    const std::vector<std::string> pair = ask(&engine, 31, 4);
    EXPECT_NE(pair[0], pair[1]);
    EXPECT_EQ(pair[0], pair[2]);
    EXPECT_EQ(pair[1], pair[3]);
    // One text serves every request: the repeat rule needs two.
    EXPECT_EQ(ask(&engine, 32, 3), (std::vector<std::string>(3, "T9")));
    // An empty category answers with an error text and counts a failure, while an id with no
    // category at all gets a different text and has nothing to count on.
    EXPECT_EQ(ask(&engine, 33, 1)[0], "#ERROR: TEXT_CATEGORY::get_text() didn't find a text object for category 33.");
    EXPECT_EQ(engine.find_category(33)->failure_count, 1);
    EXPECT_EQ(ask(&engine, 34, 1)[0], "#Error: category not found");
}

TEST(TextSelection, ExclusionsKeepTextsOutUntilTheNextGame)
{
    TEXT_ENGINE engine;
    TEXT_CATEGORY *category = text_selection_add_category(&engine, 40, {1, 2, 3, 4});
    TEXT_OBJECT *x = find_object(category, 1);
    x->add_exclusion(1, find_object(category, 2));   // X names Y
    find_object(category, 3)->add_exclusion(2, x);   // Z names X
    // Only X is plain at first; the others are used once so X comes first.
    engine.reset_game_counters();
    // Set after the reset, which starts the game's choices afresh. X alone is then at 0 and must
    // be picked first.
    for (int32_t id : {2, 3, 4})
        find_object(category, id)->game_use_count = 1;
    EXPECT_EQ(ask(&engine, 40, 1)[0], "T1");
    // An exclusion works both ways: using X takes out text 2, which X names, and text 3, which
    // names X.
    EXPECT_FALSE(find_object(category, 2)->available);
    EXPECT_FALSE(find_object(category, 3)->available);
    // Only X and the free text 4 are left, in turn.
    const std::vector<std::string> later = ask(&engine, 40, 6);
    EXPECT_EQ(std::set<std::string>(later.begin(), later.end()), (std::set<std::string>{"T1", "T4"}));

    engine.reset_game_counters();
    for (int32_t id : {1, 2, 3, 4})
        EXPECT_TRUE(find_object(category, id)->available) << id;
}

TEST(TextSelection, UsedTextsKeepTheirExcludersOutForTheirPeriod)
{
    TEXT_ENGINE engine;
    TEXT_CATEGORY *category = text_selection_add_category(&engine, 41, {1, 2, 3});
    // Must come before the flags are set by hand below, because this reset clears used_in_x2.
    engine.reset_game_counters();
    TEXT_OBJECT *used = find_object(category, 1);
    TEXT_OBJECT *once_per_x1 = find_object(category, 2);
    // List 1 is checked against used_in_x1 and list 2, further down, against used_in_x2. Each
    // exclusion therefore lasts until its own flag is cleared.
    once_per_x1->add_exclusion(1, used);
    used->used_in_x1 = true;
    used->used_in_x2 = true;
    // check_conditions is called directly here, with no request before it, so the test has to
    // point the category at the engine's arguments itself.
    category->arguments = &engine.arguments;
    EXPECT_FALSE(category->check_conditions(once_per_x1));
    engine.reset_x1_usage();
    EXPECT_TRUE(category->check_conditions(once_per_x1));
    TEXT_OBJECT *once_per_x2 = find_object(category, 3);
    once_per_x2->add_exclusion(2, used);
    // reset_x1_usage has already run and left used_in_x2 alone, so this text stays out until
    // reset_game_counters.
    EXPECT_FALSE(category->check_conditions(once_per_x2));
    engine.reset_game_counters();
    EXPECT_TRUE(category->check_conditions(once_per_x2));
}

TEST(TextSelection, FixedOrderStartsAtTheCallersPosition)
{
    TEXT_ENGINE engine;
    // Sorted by id modulo 9, larger first, then by id: 8 7 6 14 5 13 4.
    text_selection_add_category(&engine, 445, {4, 5, 6, 7, 8, 13, 14});
    // For equal remainders the larger id goes first: 14 and 5 both leave 5, and 14 stands ahead.
    // Positions count from 0, so T8 is at 0, T6 at 2 and T4 at 6.
    engine.reset_game_counters();
    EXPECT_EQ(ask(&engine, 445, 1, 9)[0], "T6");   // 9 modulo 7 = 2
    // The same start gives the same text twice, so neither the use counts nor the repeat rule
    // applies to a fixed order.
    EXPECT_EQ(ask(&engine, 445, 2, 0), (std::vector<std::string>{"T8", "T8"}));
    // Without a start the first text is taken, the same as for 0.
    EXPECT_EQ(ask(&engine, 445, 1, -1)[0], "T8");
    EXPECT_EQ(ask(&engine, 445, 1, 6)[0], "T4");
}

TEST(TextSelection, ConditionsDecideThroughTheirTests)
{
    text_selection_reported().clear();
    set_message_box_presenter(text_selection_record_box);
    TEXT_ENGINE engine;
    TEXT_CATEGORY *category = text_selection_add_category(&engine, 50, {1, 2, 3});
    TEXT_OBJECT *conditional = find_object(category, 2);
    conditional->add_condition(std::make_unique<TEXT_CONDITION>(TEXT_CONDITION{7, 30}));
    TEXT_OBJECT *unknown = find_object(category, 3);
    unknown->add_condition(std::make_unique<TEXT_CONDITION>(TEXT_CONDITION{19, 1}));
    engine.reset_game_counters();

    // Without a test a condition does not hold: only the plain text is left.
    // The unknown id is reported once, and its text stays out.
    EXPECT_EQ(ask(&engine, 50, 3), (std::vector<std::string>(3, "T1")));
    // A second game with the same texts shows that the report about id 19 is not made again: the
    // list below still holds one message.
    engine.reset_game_counters();
    EXPECT_EQ(ask(&engine, 50, 2), (std::vector<std::string>(2, "T1")));
    EXPECT_EQ(text_selection_reported(),
              std::vector<std::string>(1, "TEXT_CATEGORY::check_conditions() - unknown condition-id "
                                          "19 in text object3"));
    // With one, the texts that can fail are tried first.
    ASSERT_TRUE(set_text_condition_test(7, age_at_least));
    // Puts the use counts of texts 1 and 2 level again, so that T2 comes first because of its
    // condition and not because it was used less.
    engine.reset_game_counters();
    EXPECT_EQ(ask(&engine, 50, 1)[0], "T2");
    // The test holds up to 30, so 31 makes it fail and the plain text is chosen instead.
    conditional->condition(0)->value = 31;
    engine.reset_game_counters();
    EXPECT_EQ(ask(&engine, 50, 1)[0], "T1");
    // Tests are registered for the whole process, not for this engine, so one left in place would
    // change the results of later tests.
    set_text_condition_test(7, nullptr);
    // An id the program does not know is refused even with a valid test.
    EXPECT_FALSE(set_text_condition_test(19, age_at_least));
    set_message_box_presenter(nullptr);
}

TEST(TextSelection, PerGameChanceIsDrawnAtEveryReset)
{
    // A fixed seed makes the count below come out the same on every run.
    set_game_random_seed(5);
    TEXT_ENGINE engine;
    TEXT_CATEGORY *category = text_selection_add_category(&engine, 60, {1, 2});
    find_object(category, 1)->usage_chance_for_game = 100;
    find_object(category, 2)->usage_chance_for_game = 50;
    int available_half = 0;
    for (int game = 0; game < 200; ++game) {
        engine.reset_game_counters();
        EXPECT_TRUE(find_object(category, 1)->available);
        available_half += find_object(category, 2)->available ? 1 : 0;
    }
    // 200 draws at 50 percent give about 100. The limits lie 30 away, over four standard
    // deviations of about 7, so only a wrong chance should miss them.
    EXPECT_GT(available_half, 70);
    EXPECT_LT(available_half, 130);
    // The test set only the chance, so this flag comes from the reset.
    EXPECT_TRUE(find_object(category, 1)->only_once_per_x1);
}

// A reset's order and the texts it leads to come from that reset's draws
// alone: an engine that has played many games and one that has just read
// its texts, reset from the same generator state, choose alike.
TEST(TextSelection, AResetOrdersAsAFreshEngineWhateverCameBefore)
{
    const std::initializer_list<int32_t> ids = {1, 2, 3, 4, 5, 6, 7, 8};
    TEXT_ENGINE played;
    // Category 70 is chosen freely and 440 has a fixed order, so both kinds of sorting are
    // compared.
    TEXT_CATEGORY *played_free = text_selection_add_category(&played, 70, ids);
    TEXT_CATEGORY *played_fixed = text_selection_add_category(&played, 440, ids);
    set_game_random_seed(11);
    // Three requests a game over eight texts leave uneven use, so this engine enters the
    // comparison with a different past from the fresh one. The starts run to 24 and wrap around
    // the eight fixed texts.
    for (int game = 0; game < 25; ++game) {
        played.reset_game_counters();
        ask(&played, 70, 3);
        ask(&played, 440, 2, game);
    }
    TEXT_ENGINE fresh;
    TEXT_CATEGORY *fresh_free = text_selection_add_category(&fresh, 70, ids);
    TEXT_CATEGORY *fresh_fixed = text_selection_add_category(&fresh, 440, ids);
    set_game_random_seed(999);
    fresh.reset_game_counters();   // as a load does, from another state
    const auto order = [](const TEXT_CATEGORY *category) {
        std::vector<int32_t> listed;
        for (int32_t i = 0; i < category->object_count(); ++i)
            listed.push_back(category->object(i)->id);
        return listed;
    };
    for (uint32_t seed : {3u, 77u}) {
        SCOPED_TRACE(seed);
        // Seeded before each of the two resets, because the first one draws from the generator and
        // would leave the second a different state.
        set_game_random_seed(seed);
        played.reset_game_counters();
        set_game_random_seed(seed);
        fresh.reset_game_counters();
        EXPECT_EQ(order(played_free), order(fresh_free));
        EXPECT_EQ(order(played_fixed), order(fresh_fixed));
        // Twelve requests go past the first round of eight, so the choice of repeats is compared
        // too. No seed is set between the two runs, so requests that drew from the generator could
        // make them differ.
        EXPECT_EQ(ask(&played, 70, 12), ask(&fresh, 70, 12));
    }
}

TEST(TextSelection, ResultsComeFromARingOfTen)
{
    TEXT_ENGINE engine;
    text_selection_add_category(&engine, 70, {1});
    text_selection_add_category(&engine, 396, {5});
    engine.reset_game_counters();
    // Kept as a reference on purpose: the test watches this slot, not a copy of its text.
    VOND_STRING &first = engine.get_category_text(70);
    for (int i = 0; i < 9; ++i)
        EXPECT_NE(&engine.get_category_text(70), &first);
    // The setting lives on the process's engine.
    engine.add_debug_info = true;
    text_engine = &engine;
    // The eleventh request comes back to the first slot, so the older reference now reads the new
    // text. A caller who needs a result for longer than nine further requests must copy it.
    VOND_STRING &eleventh = engine.get_category_text(396);
    // The engine is a local object, so the global pointer must be cleared before the engine goes
    // out of scope and leaves it dangling.
    text_engine = nullptr;
    EXPECT_EQ(&eleventh, &first);
    EXPECT_STREQ(first.c_str(), "[-1-5] T5");
}

TEST(TextSelection, ARequestReplacesThePairsOfTheLastOne)
{
    TEXT_ENGINE engine;
    text_selection_add_category(&engine, 80, {1});
    // Only the addresses count here, so the values are never set.
    int objects[5];
    engine.get_category_text(80, &objects[0], TEXT_ARGUMENT_TEAM, &objects[1], TEXT_ARGUMENT_TEAM, &objects[2],
                             TEXT_ARGUMENT_PERSON, &objects[3], TEXT_ARGUMENT_LEAGUE, &objects[4],
                             TEXT_ARGUMENT_STRING);
    const TEXT_CATEGORY *category = engine.find_category(80);
    // Two pairs of the same kind are kept in the order given: the second team is the one from the
    // second pair.
    EXPECT_EQ(category->get_team2(), &objects[1]);
    // This request passes a single pair. The second team and the league must then read as null, or
    // a text could name objects from an earlier request.
    engine.get_category_text(80, &objects[0], TEXT_ARGUMENT_TEAM);
    EXPECT_EQ(category->get_team(), &objects[0]);
    EXPECT_EQ(category->get_team2(), nullptr);
    EXPECT_EQ(TEXT_CATEGORY::get_argument(TEXT_ARGUMENT_LEAGUE, category, 1), nullptr);
    EXPECT_EQ(engine.arguments.extras[0], -1);
}

TEST(TextObject, TakesItsOwnTextAgain)
{
    TEXT_OBJECT object;
    // The backslashes are dropped on storing, so the text holds plain quotes.
    object.set_text("say \\\"hi\\\"");
    // set_text must finish reading its argument before it frees or overwrites the old buffer. The
    // second pass finds no backslashes and changes nothing.
    object.set_text(object.get_text());   // the source is the buffer being replaced
    EXPECT_STREQ(object.get_text(), "say \"hi\"");
    // Null is stored as an empty text, so get_text still returns a readable string.
    object.set_text(nullptr);
    EXPECT_STREQ(object.get_text(), "");
}
