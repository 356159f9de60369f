// coach_filter_dialog_test.cpp - the coach filter dialog over a table of the
// coach catalogue's columns: its texts, the value controls of the coach
// attributes, whole numbers, the templates on the coach scale, F1, "OK" and
// the coach attribute dialog it opens.
#include "tables/dialogs/coach_filter_dialog.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "platform/input.h"
#include "support/filter_dialog_fixture.h"
#include "tables/columns/coach_columns.h"
#include "tables/dialogs/attribute_filter_dialog.h"
#include "tables/dialogs/coach_filter_attributes.h"
#include "ui/game/skin_loader.h"
#include "ui/game/skin_names.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/program_log.h"

namespace {

// Works the coach filter dialog over a table of the coach columns and compares what its cells show
// with the conditions it stores. choose(), type_into() and pick_template() act as the user would
// and pass the change to the dialog; a monitor() pass then brings the rows up to date. In each row
// the cells run from the tick, the "And" list, the attribute, the comparison and the value to the
// "-" and "+" buttons. The last test builds the coach attribute dialog alone, under two versions
// of the skin's layout.
struct HELP_CALL {
    int32_t mode, topic;
};
// Kept outside the fixture because the help hook is a lambda that captures nothing.
std::vector<HELP_CALL> help_calls;

class CoachFilterDialogTest : public FILTER_DIALOG_TEST<COACH_FILTER_DIALOG> {
protected:
    void SetUp() override
    {
        // Calls the SetUp() of TableMenusTest by name and then shows a table of its own, so that
        // the dialog finds coach columns under it.
        TableMenusTest::SetUp();
        show_table(coach_column_set(COACH_COLUMN_SET::COACHES), coach_view_categories());
    }
    void TearDown() override
    {
        // Grid settings are shared beyond one test; they are reset here so that a change made
        // through the dialog does not reach the next one.
        reset_grid_settings();
        FILTER_DIALOG_TEST::TearDown();
    }

    static std::string shown(const WM_LIST_BOX *box)
    {
        if (!box)
            return "<none>";
        const WM_BUTTON *item = box->get_popup()->get_item(box->get_selected_index());
        return item ? item->get_caption() : "<nothing>";
    }
    // The loop condition tests the pointer too, so a missing list gives no entries.
    static std::vector<std::string> entries(const WM_LIST_BOX *box)
    {
        std::vector<std::string> captions;
        for (int i = 0; box && i < box->get_popup()->get_row_count(); ++i)
            captions.emplace_back(box->get_popup()->get_item(i)->get_caption());
        return captions;
    }
    // Picks by the value behind the entry, not by its caption. The monitor() pass comes before the
    // caller looks at the row again, since another attribute or comparison can replace the
    // controls to its right; pointers to those have to be fetched anew.
    void choose(WM_LIST_BOX *box, intptr_t wanted)
    {
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->select_item_by_value(wanted, true)) << wanted;
        FILTER_DIALOG::handle_callback(box, reinterpret_cast<intptr_t>(dialog), box->list_extra);
        dialog->monitor();
    }
    // Stores the text without a monitor() pass, unlike choose(). The condition can be checked at
    // once; a test that wants to see the row redrawn has to call monitor() itself.
    void type_into(int row, const char *text)
    {
        auto *edit = dynamic_cast<WM_TEXT_EDIT *>(value(row));
        ASSERT_NE(edit, nullptr);
        edit->set_text(text);
        FILTER_DIALOG::handle_callback(edit, reinterpret_cast<intptr_t>(dialog), edit->extra);
    }
    void pick_template(const char *caption)
    {
        WM_BUTTON *item = item_of(dialog->template_menu, caption);
        ASSERT_NE(item, nullptr);
        fire_callback(item, false);
        dialog->monitor();
    }
};

TEST_F(CoachFilterDialogTest, AnEmptyFilterOpensWithOneBlankRowAndTheCoachTexts)
{
    open();
    EXPECT_EQ(dialog->get_title(), std::string("Coach Filter"));
    EXPECT_EQ(dialog->dialog_id, COACH_FILTER_DIALOG_ID);
    EXPECT_EQ(dialog->width, 800);
    EXPECT_EQ(dialog->height, 500);
    EXPECT_EQ(dialog->attribute_count, 26);
    EXPECT_EQ(dialog->grid->rows_per_view, COACH_FILTER_DIALOG_ROWS);
    ASSERT_EQ(filled_rows(), 1);
    EXPECT_FALSE(dynamic_cast<WM_CHECK_BOX *>(cell(0, 0))->is_checked());
    // The first row has no earlier row to be joined to, hence no "And" list. With no attribute
    // chosen there is no comparison and no value control either.
    EXPECT_EQ(cell(0, 1), nullptr);
    EXPECT_EQ(shown(list(0, 2)), "");
    EXPECT_EQ(entries(list(0, 2)).size(), 26u);
    EXPECT_EQ(cell(0, 3), nullptr);
    EXPECT_EQ(cell(0, 4), nullptr);
    EXPECT_EQ(dynamic_cast<WM_BUTTON *>(cell(0, 5))->get_caption(), std::string("-"));
    EXPECT_EQ(dynamic_cast<WM_BUTTON *>(cell(0, 6))->get_caption(), std::string("+"));
    EXPECT_EQ(rows_of(dialog->template_menu),
              (std::vector<std::string>{"Experienced Coaches", "Experienced Scouts",
                                        "Experienced Team Trainers"}));
    // Opened without FILTER_DIALOG_WITH_ATTRIBUTES, the dialog does not create the button, and the
    // pointer stays null.
    EXPECT_EQ(dialog->attributes_button, nullptr);
    EXPECT_TRUE(error_boxes.empty());
}

TEST_F(CoachFilterDialogTest, AttributesSitsAtTheRightEndOfTheShowFilterColumnsLine)
{
    open(FILTER_DIALOG_WITH_ATTRIBUTES);
    ASSERT_NE(dialog->attributes_button, nullptr);
    const WM_SCREEN_OBJECT *box = dialog->show_filtering_check_box;
    EXPECT_EQ(dialog->attributes_button->y, box->y);
    // The button ends one pixel short of the content's right edge.
    EXPECT_EQ(dialog->attributes_button->x + dialog->attributes_button->width,
              dialog->content()->x + dialog->content()->width - 1);
    FILTER_DIALOG::handle_callback(dialog->attributes_button, reinterpret_cast<intptr_t>(dialog), 0);
    ASSERT_NE(open_attribute_coach_filter_dialog, nullptr);
    EXPECT_EQ(top_dialog(), open_attribute_coach_filter_dialog);
    EXPECT_EQ(open_attribute_coach_filter_dialog->get_title(), std::string("Attribute Filter"));
    EXPECT_EQ(press("Cancel"), 4);
    // Closing the attribute dialog also resets the global pointer, which is what shows that none
    // is open.
    EXPECT_EQ(open_attribute_coach_filter_dialog, nullptr);
    EXPECT_EQ(top_dialog(), dialog);
}

TEST_F(CoachFilterDialogTest, EachAttributeGetsItsTypeAndValueControls)
{
    DATABASE database("Nations.lg");
    database.world = std::make_unique<WORLD>(&database);
    // The ids are out of order and one demonym is blank on purpose of the nationality case below:
    // the list must read Dutch, American, so it follows the order of the nations and leaves the
    // blank one out.
    for (const auto &[id, demonym] : {std::pair{5, "Dutch"}, {7, ""}, {1, "American"}}) {
        auto nation = std::make_unique<NATION>();
        nation->id = id;
        nation->demonym.set(demonym);
        nation->flag_image.create(12, 8);
        database.world->nations.add(std::move(nation));
    }
    // The dialog takes its nations from the global database, so the local one is put in its place
    // before open() and the former one is restored at the end.
    DATABASE *saved = app_state.database;
    app_state.database = &database;
    open();
    // A number attribute starts at -1, which shows as an empty edit. An attribute with a list
    // starts at the value of its first entry: 1 for "Manager", 5 for "Dutch".
    const struct {
        int32_t id;
        const char *type;
        std::vector<std::string> list;   // empty: one empty number edit
        double stored;                   // what the new row tests at once
    } cases[] = {
        {1101, "Is At Least", {}, -1.0},
        {1001, "Is", {"Manager", "General Manager", "Pitching Coach", "Hitting Coach", "Scout", "Team Trainer"}, 1},
        {1011, "Is", {"Dutch", "American"}, 5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        // All cases change the same row, so each one also has to replace the controls of the one
        // before. Nationality comes last because the checks after the loop use its list.
        choose(list(0, 2), c.id);
        EXPECT_EQ(shown(list(0, 3)), c.type);
        EXPECT_EQ(stored(0).value, c.stored);
        if (c.list.empty()) {
            EXPECT_EQ(edit_text(0), "");
        } else {
            EXPECT_EQ(entries(dynamic_cast<WM_LIST_BOX *>(value(0))), c.list);
            EXPECT_EQ(shown(dynamic_cast<WM_LIST_BOX *>(value(0))), c.list.front());
        }
    }
    // The icon of the first entry is the 12 pixel wide flag made above.
    EXPECT_EQ(dynamic_cast<WM_LIST_BOX *>(value(0))->get_popup()->get_item(0)->icon.width, 12);
    // "Contains" turns the nation list into a text edit of the condition's text.
    choose(list(0, 3), CONDITION_CONTAINS);
    type_into(0, "Dut");
    EXPECT_STREQ(stored(0).text, "Dut");
    // The text must survive a redraw of the row, not just sit in the edit where it was typed.
    dialog->monitor();
    EXPECT_EQ(edit_text(0), "Dut");
    // The dialog has to go while the local database is still alive and in place; that object is
    // destroyed when the test body ends, before TearDown() runs.
    remove_dialog_from_screen(table, dialog, true);
    app_state.database = saved;
}

TEST_F(CoachFilterDialogTest, NumbersAreWholeAndMinusOneShowsEmpty)
{
    // The numbers are set in the filter directly, which lets a fraction in: 11.7 shows as "11",
    // while -1 stands for no number and shows as an empty edit.
    set_table_filter({filter_condition(1101, CONDITION_IS_AT_LEAST, 11.7),
                      filter_condition(1009, CONDITION_IS_AT_LEAST, -1.0),
                      filter_condition(1201, CONDITION_IS_AT_LEAST, 3)});
    open();
    EXPECT_EQ(edit_text(0), "11");
    EXPECT_EQ(edit_text(1), "");
    const struct {
        const char *typed;
        double stored;
    } cases[] = {{"abc", 0}, {"15.5", 15}, {"", 0}, {" -7", -7}};
    // Typed text is read as a whole number from its start: "15.5" gives 15, the blank before -7 is
    // skipped, and text without a number gives 0.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        type_into(2, c.typed);
        EXPECT_EQ(stored(2).value, c.stored);
    }
}

TEST_F(CoachFilterDialogTest, PlusInTheMiddleInsertsABlankRowAndShiftsTheRest)
{
    // Three different values, 5, 6 and 7, let the checks below tell which row moved where.
    set_table_filter({filter_condition(1101, CONDITION_IS_AT_LEAST, 5),
                      filter_condition(1201, CONDITION_IS_AT_LEAST, 6),
                      filter_condition(1301, CONDITION_IS_AT_LEAST, 7)});
    open();
    auto *plus = dynamic_cast<WM_BUTTON *>(cell(0, 6));
    ASSERT_NE(plus, nullptr);
    FILTER_DIALOG::handle_callback(plus, reinterpret_cast<intptr_t>(dialog), plus->extra);
    dialog->monitor();
    // The new row lands at index 1, right below the button pressed, and the rows with 6 and 7 move
    // to indexes 2 and 3.
    ASSERT_EQ(filled_rows(), 4);
    EXPECT_EQ(shown(list(0, 2)), "Experience");
    EXPECT_EQ(shown(list(1, 2)), "");
    EXPECT_EQ(cell(1, 4), nullptr);
    EXPECT_EQ(shown(list(2, 2)), "Scout Majors");
    EXPECT_EQ(edit_text(2), "6");
    EXPECT_EQ(shown(list(3, 2)), "Teach Hitting");
    EXPECT_EQ(edit_text(3), "7");
}

TEST_F(CoachFilterDialogTest, TemplatesAskForExperienceAndTheCoachScalesGoodRating)
{
    // Has to be set before a template is picked, since the number a template asks for depends on
    // the scale; on this one it is 6.
    rating_scales.coach_scout = RATING_SCALE::ONE_TO_TEN;
    // Two conditions that no template asks for with these numbers. A template has to replace them,
    // and later the rows of the template before it, instead of adding to them.
    set_table_filter({filter_condition(1009, CONDITION_IS_AT_LEAST, 30),
                      filter_condition(1101, CONDITION_IS_AT_LEAST, 1)});
    open();
    const struct {
        const char *name;
        std::vector<std::string> rows;
    } cases[] = {
        {"Experienced Team Trainers", {"Experience", "Heal Arms", "Heal Legs", "Heal Back", "Heal Rest"}},
        {"Experienced Scouts", {"Experience", "Scout Majors", "Scout Minors", "Scout International", "Scout Amateurs"}},
        {"Experienced Coaches", {"Experience", "Teach Hitting", "Teach Pitching", "Teach Fielding",
                                 "Handle Veterans", "Handle Rookies", "Handle Players"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        pick_template(c.name);
        EXPECT_STREQ(dialog->filter.name, c.name);
        ASSERT_EQ(filled_rows(), static_cast<int>(c.rows.size()));
        ASSERT_EQ(dialog->filter.conditions.count(), static_cast<int32_t>(c.rows.size()));
        for (int row = 0; row < static_cast<int>(c.rows.size()); ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(shown(list(row, 2)), c.rows[static_cast<size_t>(row)]);
            EXPECT_EQ(shown(list(row, 3)), "Is At Least");
            if (row > 0) {
                EXPECT_EQ(shown(list(row, 1)), "And");
            }
            // The first row is Experience, a number off the rating scale, with a limit of 11; the
            // ratings below it take the 6.
            EXPECT_EQ(edit_text(row), row == 0 ? "11" : "6");
            EXPECT_EQ(stored(row).secondary_value, -1.0);
            EXPECT_TRUE(stored(row).enabled);
            EXPECT_FALSE(stored(row).logical_or);
        }
    }
}

TEST_F(CoachFilterDialogTest, F1OpensHelpPage1004AndGoesNoFurther)
{
    help_calls.clear();
    UI_GAME_HOOKS hooks;
    hooks.open_help_page = [](WM_SCREEN_OBJECT *, int32_t mode, int32_t topic, int32_t, int32_t,
                              const char *, uint8_t) { help_calls.push_back({mode, topic}); };
    // The hook has to be in place before monitor() sees the key.
    install_ui_game_hooks(hooks);
    open();
    // The key is put into the global that monitor() looks at. Finding -1 there afterwards shows
    // that the dialog used it up, so nothing that looks later acts on the same press.
    last_key = VK_F1;
    dialog->monitor();
    ASSERT_EQ(help_calls.size(), 1u);
    EXPECT_EQ(help_calls[0].mode, 1);
    EXPECT_EQ(help_calls[0].topic, 1004);
    EXPECT_EQ(last_key, -1);
}

TEST_F(CoachFilterDialogTest, ANewPositionRowAppliedAtOnceTestsTheFirstCoachType)
{
    open();
    // The value list is left alone after this, so the 1 expected below must have been stored when
    // the attribute was chosen.
    choose(list(0, 2), 1001);
    EXPECT_EQ(press("OK", table), 4);
    // Looks at the table's own filter, not the dialog's: "OK" has to have carried the condition
    // over.
    ASSERT_EQ(table->current_filter.conditions.count(), 1);
    const TABLE_FILTER_CONDITION &applied = *table->current_filter.get_condition(0);
    EXPECT_EQ(applied.id, 1001);
    EXPECT_EQ(applied.type, CONDITION_IS);
    EXPECT_EQ(applied.value, 1);   // "Manager", the entry the list shows
    EXPECT_TRUE(applied.enabled);
}

// A copy of the default skin without the coach attribute dialog's four
// constants: the dialog takes the player attribute dialog's own values.
TEST_F(CoachFilterDialogTest, ACoachAttributeDialogWithoutSkinConstantsHasThePlayerDialogsGrid)
{
    // The order matters: the second case rewrites the skin's layout, and nothing in the loop puts
    // the removed lines back.
    const struct {
        bool strip;
        int width, height, columns, rows;
    } cases[] = {{false, 640, 340, 2, 7}, {true, 800, 500, 4, 15}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.strip);
        if (c.strip) {
            const std::string layout = home.path() + "/installed/skins/default/constants/layout.cfg";
            std::ifstream in(layout);
            std::ostringstream kept;
            for (std::string line; std::getline(in, line);)
                if (line.find("ATTRIBUTE_") == std::string::npos)
                    kept << line << "\n";
            // The file is closed for reading before it is opened again for writing under the same
            // path. The stream in the next statement is a temporary, so the new text is on disk
            // when that statement ends.
            in.close();
            std::ofstream(layout) << kept.str();
            // Without its built file the skin has to be made again from the constants, so the
            // shortened layout takes effect.
            std::filesystem::remove(home.path() + "/installed/skins/default/skin.bin");
            free_current_skin();
            ASSERT_TRUE(load_or_build_skin(DEFAULT_SKIN_NAME, false, nullptr, 0));
        }
        TABLE_FILTER filter;
        // This dialog is never added to the screen, so the test owns it and deletes it at the end
        // of each case.
        auto *attributes = new ATTRIBUTE_COACH_FILTER_DIALOG(0, &filter, 0, owner_callback);
        EXPECT_EQ(attributes->width, c.width);
        EXPECT_EQ(attributes->height, c.height);
        EXPECT_EQ(attributes->column_count(), c.columns);
        EXPECT_EQ(attributes->rows_per_column(), c.rows);
        EXPECT_EQ(attributes->attribute_grid->rows_per_view, c.rows);
        int boxes = 0;
        for (int column = 0; column < c.columns; ++column)
            for (int row = 0; row < c.rows; ++row)
                boxes += dynamic_cast<WM_CHECK_BOX *>(attributes->attribute_grid->get_cell_object(row, column)) != nullptr;
        // Both grids must hold the same 14 boxes. With 7 rows the last one is at row 6 of column 1
        // and fills the grid; with 15 rows it is at row 13 of column 0, and the other three
        // columns stay empty.
        EXPECT_EQ(boxes, 14);
        // Down each column first: the 14th box ends the last column used.
        EXPECT_NE(dynamic_cast<WM_CHECK_BOX *>(attributes->attribute_grid->get_cell_object(13 % c.rows, 13 / c.rows)), nullptr);
        delete attributes;
    }
    EXPECT_TRUE(error_boxes.empty());
}

}  // namespace
