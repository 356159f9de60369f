// text_file_test.cpp - the text file loads into categories, texts and
// conditions; faults are reported with their line and the program goes on;
// leagues switch between their own file and the default.
#include "utilities/text_engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "support/headless_platform.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "utilities/program_log.h"
#include "utilities/text_category_ids.h"

namespace {

std::vector<std::string> &reported()
{
    static std::vector<std::string> messages;
    return messages;
}

void record_box(MESSAGE_BOX_KIND, const char *, const char *text, const char *)
{
    reported().emplace_back(text);
}

class TextFileTest : public TestHomeFixture {
protected:
    void SetUp() override
    {
        backend = install_headless_platform();
        reported().clear();
        set_message_box_presenter(record_box);
    }
    void TearDown() override { set_message_box_presenter(nullptr); }

    // Puts a fixture as english.xml into the "text" folder under root.
    FOLDER install(const char *fixture, const char *root)
    {
        FOLDER folder(root, true);
        folder.enter_subfolder(TEXT_FILE_FOLDER, true);
        std::filesystem::copy_file(std::string(KVRN_TEST_DATA_DIR) + "/utilities/data/text_engine/" + fixture,
                                   folder.native_path(TEXT_FILE_NAME),
                                   std::filesystem::copy_options::overwrite_existing);
        folder.go_to_parent();
        return folder;
    }

    HEADLESS_BACKEND *backend = nullptr;
};

const TEXT_OBJECT *object_with_id(const TEXT_CATEGORY *category, int32_t id)
{
    for (int32_t i = 0; i < category->object_count(); ++i) {
        if (category->object(i)->id == id)
            return category->object(i);
    }
    return nullptr;
}

}  // namespace

TEST_F(TextFileTest, FixtureLoadsCategoriesTextsAndConditions)
{
    install("fixture.xml", "$MYCUSTDATA");
    TEXT_ENGINE engine;
    ASSERT_TRUE(engine.my_load_text_file(nullptr));
    EXPECT_TRUE(engine.loaded);
    EXPECT_FALSE(engine.own_file_loaded);
    EXPECT_STREQ(engine.file_version.c_str(), "fixture 7");
    ASSERT_EQ(engine.category_count(), 2);

    const TEXT_CATEGORY *free_category = engine.find_category(20);
    ASSERT_NE(free_category, nullptr);
    EXPECT_FALSE(free_category->fixed_order);
    EXPECT_TRUE(free_category->has_special_objects);
    ASSERT_EQ(free_category->object_count(), 5);
    const struct {
        int32_t id;
        const char *text;
        double chance;
        bool once_x1;
        bool once_x2;
    } objects[] = {
        {1, "Plain \"one\" it's", -1, false, false},
        {2, "element caf\xE9 <b>", -1, false, false},
        {3, "kept", 12.5, true, true},   // a per-game chance makes a text once per period
        {4, "", -1, true, false},        // attributes after an unknown one are skipped
        {5, "conditional", -1, false, false},
    };
    for (const auto &expected : objects) {
        SCOPED_TRACE(expected.id);
        const TEXT_OBJECT *object = object_with_id(free_category, expected.id);
        ASSERT_NE(object, nullptr);
        EXPECT_STREQ(object->get_text(), expected.text);
        EXPECT_EQ(object->usage_chance_for_game, expected.chance);
        EXPECT_EQ(object->only_once_per_x1, expected.once_x1);
        EXPECT_EQ(object->only_once_per_x2, expected.once_x2);
        EXPECT_EQ(object->category_id, 20);
    }
    const TEXT_OBJECT *conditional = object_with_id(free_category, 5);
    ASSERT_EQ(conditional->condition_count(), 2);
    EXPECT_EQ(conditional->condition(0)->id, 7);
    EXPECT_EQ(conditional->condition(0)->value, 30);
    EXPECT_EQ(conditional->condition(1)->id, 8);
    // The value of a later MUTEX sets the condition read last in the file.
    EXPECT_EQ(conditional->condition(1)->value, 9);
    ASSERT_NE(conditional->mutex1, nullptr);
    EXPECT_EQ(conditional->mutex1->get(0), object_with_id(free_category, 1));
    EXPECT_EQ(conditional->mutex2, nullptr);   // its id came later in the file

    const TEXT_CATEGORY *fixed = engine.find_category(441);
    ASSERT_NE(fixed, nullptr);
    EXPECT_TRUE(fixed->fixed_order);
    // Two objects share id 1: a MUTEX names the first in file order.
    const TEXT_OBJECT *naming = object_with_id(fixed, 7);
    ASSERT_NE(naming->mutex2, nullptr);
    EXPECT_EQ(naming->mutex2->get(0), object_with_id(free_category, 1));

    EXPECT_EQ(reported(), (std::vector<std::string>{
                              "TEXT_PARSER::start_tag() - unknown argument in OBJ",
                              "TEXT_PARSER::start_tag() - unknown dont_use_id in MUTEX1",
                              "TEXT_PARSER::start_tag() - unknown tag",
                          }));
}

TEST_F(TextFileTest, DamagedFileFailsWithItsLineAndTheProgramGoesOn)
{
    install("damaged.xml", "$MYCUSTDATA");
    TEXT_ENGINE engine;
    EXPECT_FALSE(engine.my_load_text_file(nullptr));
    EXPECT_FALSE(engine.loaded);
    ASSERT_EQ(backend->message_boxes().size(), 1u);
    EXPECT_EQ(backend->message_boxes()[0].title_utf8, "XML parsing error");
    EXPECT_EQ(backend->message_boxes()[0].text_utf8,
              "mismatched tag at line 6:\n<CAT id=\"2\"><OBJ id=\"2\" text=\"x\"></CAT>");
    // What was read before the fault still answers.
    EXPECT_EQ(engine.category_count(), 2);
    EXPECT_EQ(engine.get_category_text(1), "before the fault");
    EXPECT_EQ(engine.get_category_text(3), "#Error: category not found");
}

TEST_F(TextFileTest, MissingFolderFailsTheLoad)
{
    TEXT_ENGINE engine;
    FOLDER nowhere("$MYCUSTDATA");
    // Neither the custom nor the installed folder holds a file under this base.
    set_custom_folder_root("$MYAPPDATA", nowhere);
    EXPECT_FALSE(engine.my_load_text_file(nullptr));
    EXPECT_EQ(reported(), std::vector<std::string>{"TEXT_ENGINE::my_load_text_file() - Folder doesn't exist!"});
    EXPECT_EQ(engine.get_category_text(314), "#Error: category not found");
}

TEST_F(TextFileTest, LeaguesSwitchBetweenOwnAndDefaultTexts)
{
    install("damaged.xml", "$SAVEDGAMES/league_a");   // any file of its own will do
    FOLDER league_a("$SAVEDGAMES/league_a");
    FOLDER league_b("$SAVEDGAMES/league_b", true);
    install("fixture.xml", "$MYCUSTDATA");
    install("fixture.xml", "$SAVEDGAMES/league_c");
    FOLDER league_c("$SAVEDGAMES/league_c");
    std::filesystem::remove(league_c.native_path("text/english.xml"));

    TEXT_ENGINE engine;
    EXPECT_TRUE(engine.load_for_league(&league_a));   // its own file is damaged: the default then
    EXPECT_TRUE(engine.loaded);
    EXPECT_FALSE(engine.own_file_loaded);
    EXPECT_STREQ(engine.file_version.c_str(), "fixture 7");

    // A good file of its own.
    install("fixture.xml", "$SAVEDGAMES/league_a");
    EXPECT_TRUE(engine.load_for_league(&league_a));
    EXPECT_TRUE(engine.own_file_loaded);

    // League B has none: the default is read again.
    EXPECT_TRUE(engine.load_for_league(&league_b));
    EXPECT_FALSE(engine.own_file_loaded);
    engine.get_category_text(441);
    const int32_t uses = engine.find_category(441)->request_count;
    EXPECT_EQ(uses, 1);
    // League C has none either: the default is read afresh, so nothing
    // league B used carries over (a league made twice plays the same).
    EXPECT_TRUE(engine.load_for_league(&league_c));
    EXPECT_FALSE(engine.own_file_loaded);
    EXPECT_EQ(engine.find_category(441)->request_count, 0);

    // The process's engine is made by the first league and kept by the next.
    TEXT_ENGINE *shared = prepare_text_engine(&league_a);
    EXPECT_EQ(shared, text_engine);
    EXPECT_TRUE(shared->own_file_loaded);
    EXPECT_EQ(prepare_text_engine(&league_b), shared);
    EXPECT_FALSE(shared->own_file_loaded);
    delete_text_engine();
    EXPECT_EQ(text_engine, nullptr);
}

TEST_F(TextFileTest, ShippedFileHoldsEveryCategoryTheProgramAsksFor)
{
    FOLDER installed;
    ASSERT_TRUE(installed.set_from_existing_path(source_data_folder().c_str()));
    set_custom_folder_root("$MYAPPDATA", installed);
    TEXT_ENGINE engine;
    ASSERT_TRUE(engine.my_load_text_file(nullptr));
    EXPECT_TRUE(reported().empty()) << reported().front();
    std::vector<TEXT_CATEGORY_ID_RANGE> varied(std::begin(PITCH_DESCRIPTION_CATEGORIES),
                                               std::end(PITCH_DESCRIPTION_CATEGORIES));
    varied.insert(varied.end(), std::begin(CONTRACT_MAIL_CATEGORIES), std::end(CONTRACT_MAIL_CATEGORIES));
    for (const auto &range : varied) {
        for (int32_t id = range.first; id <= range.last; ++id) {
            SCOPED_TRACE(id);
            const TEXT_CATEGORY *category = engine.find_category(id);
            ASSERT_NE(category, nullptr);
            EXPECT_GE(category->object_count(), 2);   // a single text would repeat every time
            EXPECT_EQ(engine.get_category_text(id).c_str()[0] == '#', false);
        }
    }
    // Kinds whose paragraphs share one start: each category holds the same
    // number of wordings.
    struct FIXED_KIND {
        const TEXT_CATEGORY_ID_RANGE *ranges;
        size_t range_count;
        int32_t wordings;
    };
    const FIXED_KIND kinds[] = {
        {SCOUTING_SUMMARY_CATEGORIES, std::size(SCOUTING_SUMMARY_CATEGORIES), SCOUTING_SUMMARY_WORDINGS},
        {SCOUTING_TOOL_CATEGORIES, std::size(SCOUTING_TOOL_CATEGORIES), SCOUTING_TOOL_WORDINGS},
        {SCOUTING_SPEED_DEFENSE_CATEGORIES, std::size(SCOUTING_SPEED_DEFENSE_CATEGORIES),
         SCOUTING_SPEED_DEFENSE_WORDINGS},
        {PERSONALITY_CATEGORIES, std::size(PERSONALITY_CATEGORIES), PERSONALITY_WORDINGS},
    };
    int32_t fixed_count = 0;
    for (const FIXED_KIND &kind : kinds) {
        for (size_t r = 0; r < kind.range_count; ++r) {
            for (int32_t id = kind.ranges[r].first; id <= kind.ranges[r].last; ++id, ++fixed_count) {
                SCOPED_TRACE(id);
                const TEXT_CATEGORY *category = engine.find_category(id);
                ASSERT_NE(category, nullptr);
                EXPECT_TRUE(category->fixed_order);
                EXPECT_EQ(category->object_count(), kind.wordings);
                for (int32_t start = 0; start < kind.wordings; ++start)
                    EXPECT_NE(engine.get_category_text(id, nullptr, TEXT_ARGUMENT_NONE, nullptr, TEXT_ARGUMENT_NONE,
                                                       nullptr, TEXT_ARGUMENT_NONE, nullptr, TEXT_ARGUMENT_NONE,
                                                       nullptr, TEXT_ARGUMENT_NONE, start)
                                  .c_str()[0],
                              '#');
            }
        }
    }
    EXPECT_EQ(fixed_count, 189);
}
