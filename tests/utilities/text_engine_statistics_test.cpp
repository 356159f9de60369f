// text_engine_statistics_test.cpp - the statistics file the engine writes at
// shutdown: its header, its rows in order, and a file that cannot be made.
#include "utilities/text_engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/test_home.h"
#include "utilities/program_log.h"

namespace {

// Each test here builds its engine in memory, has it write the file and compares the whole text,
// so a changed tab, total or row order fails the test.
class TextStatistics : public TestHomeFixture {};

// The totals end with a line break of their own, so the two breaks here leave two blank lines.
// "Extra" heads two columns: in the rows below the first one carries relaxed_count.
const char COLUMNS[] = "\n\nCat.ID.\tObj.Count\tCat.Usage\tExtra\tErrors\tObj.ID.\tCond.#\tChance\tCounter\tExtra\n";

std::string statistics_text()
{
    return file_text(FOLDER("$MYCUSTDATA/debug").native_path("text_engine.txt"));
}

// Each pair is an object id and its use count. The engine owns the category afterwards; the
// returned pointer is only for further setup and must not outlive the engine.
TEXT_CATEGORY *add_category(TEXT_ENGINE *engine, int32_t id, std::vector<std::pair<int32_t, int32_t>> uses)
{
    auto category = std::make_unique<TEXT_CATEGORY>();
    category->set_id(id);
    for (const auto &[object_id, use_count] : uses) {
        auto object = std::make_unique<TEXT_OBJECT>();
        object->id = object_id;
        object->use_count = use_count;
        object->set_text("abcd");
        category->add_object(std::move(object));
    }
    // Taken before the move, which leaves the unique_ptr null.
    TEXT_CATEGORY *kept = category.get();
    engine->categories.add(std::move(category));
    return kept;
}

TEST_F(TextStatistics, AnEmptyEngineWritesTheHeaderAndColumns)
{
    TEXT_ENGINE engine;
    ASSERT_TRUE(engine.write_debug_info());
    EXPECT_EQ(statistics_text(), std::string("Number of categories:\t0\nNumber of text objects:\t0\n"
                                             "Size of text objects:\t0 byte\nSize of text strings:\t0 byte\n"
                                             "Condition arrays with data:\t0\nMut.-ex. arrays with data\t0\n")
                                     + COLUMNS);
}

TEST_F(TextStatistics, RowsGoByCategoryThenUse)
{
    TEXT_ENGINE engine;
    TEXT_CATEGORY *later = add_category(&engine, 40, {{7, 5}, {8, 1}});
    later->request_count = 6;
    later->failure_count = 1;
    // Objects 3 and 5 tie at two uses and 4 has none, so the expected rows run 4, 3, 5: least used
    // first, with 3 ahead of 5 in the tie.
    TEXT_CATEGORY *first = add_category(&engine, 12, {{3, 2}, {4, 0}, {5, 2}});
    first->relaxed_count = 2;
    TEXT_OBJECT *chance = first->object(0);
    // Printed with two decimals as 12.50; an object without a chance shows -1.00.
    chance->usage_chance_for_game = 12.5;
    chance->add_condition(std::make_unique<TEXT_CONDITION>(TEXT_CONDITION{7, 30}));
    first->object(2)->add_exclusion(1, first->object(1));
    add_category(&engine, 30, {});   // no objects, no line
    ASSERT_TRUE(engine.write_debug_info());
    // The empty category still counts among the 3. Five texts "abcd" take 5 bytes each with the
    // terminator, which gives 20.
    EXPECT_EQ(statistics_text(), std::string("Number of categories:\t3\nNumber of text objects:\t5\n"
                                             "Size of text objects:\t280 bytes\nSize of text strings:\t20 bytes\n"
                                             "Condition arrays with data:\t1\nMut.-ex. arrays with data\t1\n")
                                     + COLUMNS
                                     + "12\t3\t0\t2\t0\t4\t0\t-1.00\t0\t0\n"
                                       "12\t3\t0\t2\t0\t3\t1\t12.50\t2\t0\n"
                                       "12\t3\t0\t2\t0\t5\t0\t-1.00\t2\t0\n"
                                       "40\t2\t6\t0\t1\t8\t0\t-1.00\t1\t0\n"
                                       "40\t2\t6\t0\t1\t7\t0\t-1.00\t5\t0\n");
}

// The list outlives a single test, so its user clears it first.
std::vector<std::string> &text_engine_statistics_boxes()
{
    static std::vector<std::string> texts;
    return texts;
}

TEST_F(TextStatistics, AFileThatCannotBeMadeGivesTheErrorBox)
{
    // A file where the folder should be.
    FOLDER custom("$MYCUSTDATA");
    // With a plain file named "debug" in place, no text_engine.txt can be created beneath it.
    write_file_text(custom.native_path("debug"), "not a folder");
    text_engine_statistics_boxes().clear();
    set_message_box_presenter([](MESSAGE_BOX_KIND, const char *, const char *text, const char *) {
        text_engine_statistics_boxes().emplace_back(text);
    });
    TEXT_ENGINE engine;
    EXPECT_FALSE(engine.write_debug_info());
    // Taken away before the check, so that later message boxes do not land in this list.
    set_message_box_presenter(nullptr);
    EXPECT_EQ(text_engine_statistics_boxes(),
              std::vector<std::string>{"TEXT_ENGINE::write_debug_info - could not create text file"});
}

}  // namespace
