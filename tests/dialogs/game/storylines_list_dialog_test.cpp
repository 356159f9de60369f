// storylines_list_dialog_test.cpp - the storylines list on a small
// storyline file read by the league's engine: the grid, the selection and
// its keys, deleting, the trace, the clipboard import and starting.
#include "dialogs/game/storylines_list_dialog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "news/storylines/storyline.h"
#include "news/storylines/storyline_engine.h"
#include "platform/folder.h"
#include "support/dialog_league_fixture.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "utilities/program_log.h"

namespace {

// Drives the storylines dialog on a headless screen with a real engine filled from a small file.
// Actions go straight to the dialog's handler through act, which then runs frames so that the grid
// and the buttons are up to date when they are read. Message boxes are not shown: a presenter set
// in SetUp records each one and answers OK at once. The tests read results from the grid's
// captions, the recorded boxes and the engine, which the league's database owns.
struct SHOWN_BOX {
    std::string title, text, detail;
    int auto_close = -1;
};

// The presenter lambda captures nothing and reaches the records through this function. The list
// lives as long as the program, so SetUp has to clear it for each test.
std::vector<SHOWN_BOX> &storylines_list_boxes()
{
    static std::vector<SHOWN_BOX> shown;
    return shown;
}

// Beta stands before alpha, so a grid in file order would fail the first test. Alpha has two
// articles, which the articles column must count.
const char *const STORYLINE_FILE
    = "<STORYLINES>"
      "<STORYLINE id=\"beta\" random_frequency=\"5\"><ARTICLE id=\"1\"><SUBJECT>B</SUBJECT><TEXT>T</TEXT></ARTICLE>"
      "</STORYLINE>"
      "<STORYLINE id=\"alpha\" random_frequency=\"5\"><ARTICLE id=\"1\"><SUBJECT>A</SUBJECT><TEXT>T</TEXT></ARTICLE>"
      "<ARTICLE id=\"2\"><SUBJECT>A2</SUBJECT><TEXT>T</TEXT></ARTICLE></STORYLINE>"
      "</STORYLINES>";

class StorylinesListDialogTest : public DialogLeagueTest {
protected:
    void SetUp() override
    {
        DialogLeagueTest::SetUp();
        init_program_log(PROGRAM_LOG_SWITCHES());
        // The switch is global. Each test has to start with the trace off, because the first start
        // of a trace behaves differently and is what some tests check.
        set_storyline_trace_switch(false);
        auto made = std::make_unique<STORYLINE_ENGINE>(&database);
        // Kept because the unique_ptr is empty after the move below; the database owns the engine
        // and this pointer only looks at it.
        engine = made.get();
        database.storyline_engine = std::move(made);
        FOLDER home;
        ASSERT_TRUE(home.set_path("$MYUSERDATA", true));
        std::ofstream(home.native_path("small.xml")) << STORYLINE_FILE;
        ASSERT_TRUE(engine->import_from_xml(home, "small.xml"));
        storylines_list_boxes().clear();
        set_msgbox_presenter([](const MSGBOX_REQUEST &request) {
            // The detail may be null, and a std::string must not be built from a null pointer, so
            // it is recorded as empty text.
            storylines_list_boxes().push_back({request.title, request.text, request.detail ? request.detail : "",
                               request.auto_close_seconds});
            return MSGBOX_ANSWER_OK;
        });
        // Opened last, when the storylines are in the engine and the presenter is in place.
        dialog = open(new STORYLINES_LIST_DIALOG);
    }
    void TearDown() override
    {
        // The dialog goes first, while the engine and the league it shows still exist; the base
        // class takes its part down last.
        remove_dialog_from_screen(page->area_root(), dialog, true);
        set_msgbox_presenter(nullptr);
        set_storyline_trace_switch(false);
        shutdown_program_log();
        DialogLeagueTest::TearDown();
    }
    // Returns the handler's own code. The frames after it let a requested rebuild happen, so
    // captions and row counts read afterwards are the new ones.
    int act(intptr_t action)
    {
        const int code = STORYLINES_LIST_DIALOG::handle_callback(dialog, reinterpret_cast<intptr_t>(dialog), action);
        frames();
        return code;
    }
    // A missing button and an empty caption both read as "", so an expected "" does not prove that
    // the cell has a button.
    std::string cell(int row, int column) const
    {
        WM_BUTTON *button = dialog->grid_control()->get_cell_button(row, column);
        return button ? button->get_caption() : "";
    }

    STORYLINE_ENGINE *engine = nullptr;
    STORYLINES_LIST_DIALOG *dialog = nullptr;
};

} // namespace

TEST_F(StorylinesListDialogTest, ListsByIdAndSelectsWithClicksAndArrows)
{
    // Two storylines and the heading row. Grid rows therefore run one ahead of the dialog's:
    // current_row 0 is alpha in grid row 1.
    ASSERT_EQ(dialog->grid_control()->get_row_count(), 3);
    EXPECT_EQ(cell(1, 0), "alpha");
    EXPECT_EQ(cell(1, 2), "never");
    EXPECT_EQ(cell(1, 5), "2");   // articles
    EXPECT_EQ(cell(1, 6), "");    // never used
    EXPECT_EQ(cell(2, 0), "beta");
    EXPECT_FALSE(dialog->start_button()->is_enabled());
    EXPECT_FALSE(dialog->start_ignoring_button()->is_enabled());
    // With nothing selected the arrow key does not start a selection; the row stays -1.
    press_key(VK_DOWN);
    EXPECT_EQ(dialog->current_row, -1);

    // Small action numbers are row indexes, so 0 is a click on the first storyline.
    act(0);
    EXPECT_EQ(dialog->current_row, 0);
    EXPECT_TRUE(dialog->start_button()->is_enabled());
    EXPECT_TRUE(dialog->start_ignoring_button()->is_enabled());
    press_key(VK_DOWN);
    EXPECT_EQ(dialog->current_row, 1);
    press_key(VK_DOWN);
    // The selection stops at the last row and does not wrap round to the first.
    EXPECT_EQ(dialog->current_row, 1);
    press_key(VK_UP);
    EXPECT_EQ(dialog->current_row, 0);
}

TEST_F(StorylinesListDialogTest, DeleteAllLeavesAnEmptyGridAndStartingThenDoesNothing)
{
    // A row is selected first, so deleting also has to drop the selection; the disabled start
    // button shows that it did.
    act(1);
    EXPECT_EQ(act(STORYLINES_DELETE_ALL), PMC_NOTHING);
    EXPECT_TRUE(storylines_list_boxes().empty());   // no question
    // Only the heading row is left.
    EXPECT_EQ(dialog->grid_control()->get_row_count(), 1);
    EXPECT_FALSE(dialog->start_button()->is_enabled());
    act(STORYLINES_START);
    EXPECT_TRUE(storylines_list_boxes().empty());
}

TEST_F(StorylinesListDialogTest, TheFirstTraceStartSwitchesItOnAndSaysSo)
{
    EXPECT_EQ(dialog->trace_button()->get_caption(), std::string("Start trace"));
    EXPECT_EQ(act(STORYLINES_TRACE), PMC_REBUILD_PAGE);
    EXPECT_TRUE(is_storyline_trace_on());
    ASSERT_EQ(storylines_list_boxes().size(), 1u);
    EXPECT_EQ(storylines_list_boxes()[0].title, "Storyline trace");
    EXPECT_EQ(storylines_list_boxes()[0].text, "Storyline trace activated");
    // This box closes by itself after a second, unlike the one that appears when starting a
    // storyline switches the trace on.
    EXPECT_EQ(storylines_list_boxes()[0].auto_close, 1);
    EXPECT_EQ(dialog->trace_button()->get_caption(), std::string("Open trace"));
}

TEST_F(StorylinesListDialogTest, ImportsFromTheClipboardAndReportsTheCounts)
{
    // No text has been put on the clipboard yet, so this import has to fail with a single box.
    act(STORYLINES_IMPORT);
    ASSERT_EQ(storylines_list_boxes().size(), 1u);
    EXPECT_EQ(storylines_list_boxes()[0].text, "Importing storylines failed.");
    headless->set_clipboard_text("<STORYLINES>"
                                 "<STORYLINE id=\"gamma\"><ARTICLE id=\"1\"><SUBJECT>G</SUBJECT><TEXT>T</TEXT>"
                                 "</ARTICLE></STORYLINE>"
                                 "<STORYLINE id=\"delta\"><ARTICLE id=\"1\"><SUBJECT>D</SUBJECT><TEXT>T</TEXT>"
                                 "</ARTICLE></STORYLINE>"
                                 "</STORYLINES>");
    act(STORYLINES_IMPORT);
    ASSERT_EQ(storylines_list_boxes().size(), 2u);
    EXPECT_EQ(storylines_list_boxes()[1].title, "Importing storylines");
    EXPECT_EQ(storylines_list_boxes()[1].text, "Successfully imported storyline data:");
    EXPECT_EQ(storylines_list_boxes()[1].detail, "added 2 new SLs, added 2 new articles");
    // The heading, the two storylines of the file and the two new ones: 1 + 2 + 2.
    EXPECT_EQ(dialog->grid_control()->get_row_count(), 5);
    headless->set_clipboard_text("<STORYLINES><STORYLINE id=\"alpha\"><ARTICLE id=\"1\"><SUBJECT>N</SUBJECT>"
                                 "<TEXT>T</TEXT></ARTICLE></STORYLINE></STORYLINES>");
    act(STORYLINES_IMPORT);
    ASSERT_EQ(storylines_list_boxes().size(), 3u);
    // Alpha exists already and its article has the known id 1, so both are overwritten and nothing
    // is added. The spaces are part of the expected text.
    EXPECT_EQ(storylines_list_boxes()[2].detail, " overwrote 1 SLs,  overwrote 1 articles");
}

TEST_F(StorylinesListDialogTest, StartingAStorylineSwitchesTheTraceOnAndCountsItsUse)
{
    act(0);
    act(STORYLINES_START_IGNORING);
    // The trace box comes before the success box, and both belong to the one action.
    ASSERT_EQ(storylines_list_boxes().size(), 2u);
    EXPECT_EQ(storylines_list_boxes()[0].text, "Storyline trace activated");
    EXPECT_EQ(storylines_list_boxes()[0].auto_close, -1);
    EXPECT_EQ(storylines_list_boxes()[1].title, "Success");
    EXPECT_EQ(storylines_list_boxes()[1].text, "Successfully started storyline.");
    EXPECT_EQ(cell(1, 6), "1");
    // The start is forced only for this one call; both marks must be cleared again on the engine
    // afterwards.
    EXPECT_EQ(engine->forced_storyline, nullptr);
    EXPECT_FALSE(engine->forced_start_bypass);
}
