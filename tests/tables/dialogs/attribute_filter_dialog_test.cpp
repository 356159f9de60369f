// attribute_filter_dialog_test.cpp - the attribute dialogs opened from the
// player and coach filter dialogs: boxes ticked for the tested columns, one
// condition added per newly ticked box with the row's comparison, one
// removed per unticked column, and the numbers each dialog keeps.
#include "tables/dialogs/attribute_filter_dialog.h"

#include <string>
#include <vector>

#include "support/table_menus_fixture.h"
#include "tables/columns/coach_columns.h"
#include "tables/columns/player_columns.h"
#include "tables/dialogs/coach_filter_attributes.h"
#include "tables/dialogs/coach_filter_dialog.h"
#include "tables/dialogs/player_filter_dialog.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/program_log.h"

namespace {

// Drives the attribute filter dialog through its own controls. open() puts a filter on a table,
// opens the player or coach filter dialog over it and sends that dialog its attributes button; a
// test then ticks boxes, sets the comparison row and presses "OK". ok() also gives the opener a
// monitor() pass, after which ids() and the opener's filter show what was added or removed. Error
// boxes land in this list, shared by the whole file and emptied by SetUp(), so a test can demand
// that none came up.
std::vector<std::string> error_boxes;

// Stands in for the real message box and keeps the texts of errors, dropping other kinds. A null
// text is stored as an empty string, since a std::string must not be built from null.
void record_box(MESSAGE_BOX_KIND kind, const char *, const char *text, const char *)
{
    if (kind == MESSAGE_BOX_KIND::ERROR)
        error_boxes.emplace_back(text ? text : "");
}

int close_owner(WM_SCREEN_OBJECT *, intptr_t, intptr_t)
{
    return 4;
}

// Short form of a filter condition for the brace lists in the tests. A second number of -1 goes
// with the comparisons that use one number; condition_of() adds the fields that are the same for
// all of them, enabled and joined by "And".
struct CONDITION {
    int16_t id;
    uint8_t type;
    double value, second;
};

TABLE_FILTER_CONDITION condition_of(const CONDITION &c)
{
    TABLE_FILTER_CONDITION condition;
    condition.id = c.id;
    condition.type = c.type;
    condition.value = c.value;
    condition.secondary_value = c.second;
    condition.enabled = 1;
    condition.logical_or = 0;
    return condition;
}

class AttributeFilterDialogTest : public TableMenusTest {
public:   // the cases' actions reach the boxes
    void SetUp() override
    {
        TableMenusTest::SetUp();
        // The list outlives a single test, so what an earlier test left has to go before this one
        // looks at it.
        error_boxes.clear();
        set_message_box_presenter(record_box);
    }
    void TearDown() override
    {
        // Takes the recorder out before the base fixture is torn down, the reverse of the order in
        // SetUp().
        set_message_box_presenter(nullptr);
        TableMenusTest::TearDown();
    }

    // The opener over a table whose filter holds the conditions; then its
    // "Attributes...".
    void open(const std::vector<CONDITION> &conditions, bool coach = false)
    {
        // The view is held in a member so that the reference given to make_table() stays good
        // after open() returns. A second open() destroys the earlier view, which is why the
        // looping tests first remove the dialogs and tables built on it.
        view = coach ? std::make_unique<TABLE_VIEW>("Default", coach_column_set(COACH_COLUMN_SET::COACHES),
                                                    coach_view_categories())
                     : std::make_unique<TABLE_VIEW>("Default", player_column_set(PLAYER_COLUMN_SET::ALL_PLAYERS),
                                                    player_view_categories());
        table = make_table(*view, TABLE_FLAG_FILTER_MENU);
        TABLE_FILTER filter;
        for (const auto &c : conditions)
            filter.conditions.add(std::make_unique<TABLE_FILTER_CONDITION>(condition_of(c)));
        // The filter has to be on the table before the opener is built, because the table is the
        // one source of conditions the opener is given.
        table->set_filter(filter);
        if (coach)
            opener = new COACH_FILTER_DIALOG(table, FILTER_DIALOG_WITH_ATTRIBUTES, 0, 0, close_owner);
        else
            opener = new PLAYER_FILTER_DIALOG(table, FILTER_DIALOG_WITH_ATTRIBUTES, 0, 0, close_owner);
        add_dialog_to_screen(opener, table, false);
        // Calls the dialog's callback directly with the button and the opener's address. The
        // button exists because the opener was built with FILTER_DIALOG_WITH_ATTRIBUTES.
        FILTER_DIALOG::handle_callback(opener->attributes_button, reinterpret_cast<intptr_t>(opener), 0);
        // The new dialog is reached through a global pointer, one for players and one for coaches.
        // If it did not open, the cast of null gives null and the next line reports it.
        dialog = dynamic_cast<ATTRIBUTE_FILTER_DIALOG *>(
            coach ? open_attribute_coach_filter_dialog : open_attribute_player_filter_dialog);
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(top_dialog(), dialog);
    }
    // The boxes with the caption, in table order.
    std::vector<WM_CHECK_BOX *> boxes(const std::string &caption) const
    {
        // Walks down each column before going to the next, so the result follows the order in
        // which the boxes are laid out. A cell without a check box fails the cast and is skipped.
        std::vector<WM_CHECK_BOX *> found;
        WM_GRID *grid = dialog->attribute_grid;
        for (int column = 0; column < grid->get_column_count(); ++column)
            for (int row = 0; row < grid->get_row_count(); ++row)
                if (auto *box = dynamic_cast<WM_CHECK_BOX *>(grid->get_cell_object(row, column));
                    box && caption == box->caption_button()->get_caption())
                    found.push_back(box);
        return found;
    }
    // Gives the first box of that caption. A missing one is reported with its caption and returned
    // as null.
    WM_CHECK_BOX *box(const std::string &caption) const
    {
        const auto found = boxes(caption);
        EXPECT_FALSE(found.empty()) << caption;
        return found.empty() ? nullptr : found.front();
    }
    // The occurrence picks among boxes with equal captions, counted from 0; at() throws if there
    // are not that many. The tick is changed without a callback, so the dialog learns of it when
    // it reads its boxes.
    void toggle(const std::string &caption, int occurrence = 0)
    {
        WM_CHECK_BOX *b = boxes(caption).at(static_cast<size_t>(occurrence));
        b->set_checked(!b->is_checked());
    }
    // The third cell of the condition row holds either one edit or, under "Is Between", a nested
    // grid with the numbers in columns 0 and 2. Asking for the second number of a single edit
    // gives null, which the tests use to tell the two forms apart.
    WM_SCREEN_OBJECT *number(int which) const
    {
        WM_SCREEN_OBJECT *object = dialog->condition_grid->get_cell_object(0, 2);
        if (auto *pair = dynamic_cast<WM_GRID *>(object))
            return pair->get_cell_object(0, which == 0 ? 0 : 2);
        return which == 0 ? object : nullptr;
    }
    std::string shown(int which) const
    {
        auto *edit = dynamic_cast<WM_TEXT_EDIT *>(number(which));
        return edit ? edit->get_text() : "<none>";
    }
    // Selects the comparison, reports it to the dialog as the list would, and runs monitor()
    // before anything is read. Pointers to the number edits should be fetched again afterwards, as
    // the row can change between one edit and a pair.
    void compare(uint8_t type)
    {
        auto *list = dynamic_cast<WM_LIST_BOX *>(dialog->condition_grid->get_cell_object(0, 1));
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->select_item_by_value(type, true));
        ATTRIBUTE_FILTER_DIALOG::handle_callback(list, reinterpret_cast<intptr_t>(dialog), list->list_extra);
        dialog->monitor();
    }
    // Setting the text alone tells the dialog nothing; the callback after it hands the number
    // over.
    void type(int which, const char *text)
    {
        auto *edit = dynamic_cast<WM_TEXT_EDIT *>(number(which));
        ASSERT_NE(edit, nullptr);
        edit->set_text(text);
        ATTRIBUTE_FILTER_DIALOG::handle_callback(edit, reinterpret_cast<intptr_t>(dialog), edit->extra);
    }
    // "OK" on the attribute dialog, the way the dialog stack acts on its code.
    int ok()
    {
        const int code = press("OK");
        // The opener needs a pass of its own after the attribute dialog closes, before its filter
        // and rows are compared.
        opener->monitor();
        return code;
    }
    // The ids in the order of the opener's conditions, duplicates kept, so that both order and
    // count can be compared.
    std::vector<int16_t> ids() const
    {
        std::vector<int16_t> found;
        for (int32_t i = 0; i < opener->filter.conditions.count(); ++i)
            found.push_back(opener->filter.get_condition(i)->id);
        return found;
    }

    std::unique_ptr<TABLE_VIEW> view;
    TABLE *table = nullptr;
    FILTER_DIALOG *opener = nullptr;
    ATTRIBUTE_FILTER_DIALOG *dialog = nullptr;
};

TEST_F(AttributeFilterDialogTest, TheLayoutOfThePlayerDialog)
{
    open({});
    EXPECT_EQ(dialog->get_title(), std::string("Attribute Filter"));
    EXPECT_EQ(dialog->width, 800);
    EXPECT_EQ(dialog->height, 500);
    EXPECT_EQ(dialog->attribute_grid->get_column_count(), 4);
    EXPECT_EQ(dialog->attribute_grid->rows_per_view, 15);
    // 59 boxes in columns of 15, 15, 15 and 14, in table order.
    int count = 0;
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 15; ++row)
            count += dynamic_cast<WM_CHECK_BOX *>(dialog->attribute_grid->get_cell_object(row, column)) != nullptr;
    EXPECT_EQ(count, 59);
    // Four columns of 15 make 60 cells for 59 boxes, which leaves the bottom cell of the last
    // column empty.
    EXPECT_EQ(dynamic_cast<WM_CHECK_BOX *>(dialog->attribute_grid->get_cell_object(14, 3)), nullptr);
    EXPECT_EQ(boxes("EYE").size(), 2u);
    EXPECT_EQ(boxes("Velocity").size(), 0u);
    // "Clear" on the bottom line, the condition row to its right.
    EXPECT_EQ(dialog->clear_button->x, dialog->content()->x);
    EXPECT_EQ(dialog->condition_grid->y, dialog->clear_button->y);
    EXPECT_GT(dialog->condition_grid->x, dialog->clear_button->x + dialog->clear_button->width);
    EXPECT_GT(dialog->clear_button->y, dialog->attribute_grid->y + dialog->attribute_grid->height);
    // A new dialog starts with the number 15 and a comparison that takes one number, so there is
    // no second edit.
    EXPECT_EQ(shown(0), "15");
    EXPECT_EQ(number(1), nullptr);
}

TEST_F(AttributeFilterDialogTest, OkAddsAndRemovesOneConditionPerChangedBox)
{
    const struct {
        const char *name;
        std::vector<CONDITION> filter;
        // A plain function pointer, so the lambdas capture nothing and receive the fixture as
        // their argument.
        void (*act)(AttributeFilterDialogTest *);
        std::vector<int16_t> ids;
    } cases[] = {
        {"a box ticked at opening keeps its condition whatever the row shows",
         {{101, CONDITION_IS_BELOW, 40, -1}}, [](AttributeFilterDialogTest *) {}, {101}},
        {"ticked anew: added in table order, the blank condition replaced",
         {}, [](AttributeFilterDialogTest *t) { t->toggle("EYE Pot"); t->toggle("POW"); }, {103, 119}},
        {"Clear removes those ticked at opening, once for a column listed twice",
         {{101, CONDITION_IS_BELOW, 40, -1}, {7, CONDITION_IS_BETWEEN, 20, 25}, {104, CONDITION_IS, 50, -1}},
         [](AttributeFilterDialogTest *t) {
             // Clearing unticks both boxes of column 104, yet its single condition is removed
             // once. Column 7 keeps its condition because it has no box in this dialog.
             ATTRIBUTE_FILTER_DIALOG::handle_callback(t->dialog->clear_button, reinterpret_cast<intptr_t>(t->dialog), 0);
         },
         {7}},
        {"unticked and ticked again changes nothing",
         {{101, CONDITION_IS_BELOW, 40, -1}},
         [](AttributeFilterDialogTest *t) { t->toggle("CON"); t->toggle("CON"); t->toggle("GAP"); t->toggle("GAP"); },
         {101}},
        {"both boxes of a column ticked anew add two conditions",
         {}, [](AttributeFilterDialogTest *t) { t->toggle("K's", 0); t->toggle("K's", 1); }, {105, 105}},
        {"unticking one box of a column listed twice removes its condition",
         {{104, CONDITION_IS, 50, -1}, {29, CONDITION_IS, 50, -1}},
         [](AttributeFilterDialogTest *t) { t->toggle("EYE", 1); }, {29}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        open(c.filter);
        c.act(this);
        EXPECT_EQ(ok(), 4);
        EXPECT_EQ(ids(), c.ids);
        EXPECT_EQ(open_attribute_player_filter_dialog, nullptr);
        // The streamed text is evaluated when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(error_boxes.empty()) << error_boxes.front();
        // The opener shows the rows of its changed filter.
        int rows = 0;
        // Counts the rows with something in the first cell: two for the ids 103 and 119. The floor
        // of 1 allows for the blank row that a filter dialog shows for an empty filter.
        for (int r = 0; r < opener->grid->get_row_count(); ++r)
            rows += opener->grid->get_cell_object(r, 0) != nullptr;
        EXPECT_EQ(rows, std::max<int>(1, static_cast<int>(c.ids.size())));
        // Dialogs go first, then the tables they were opened over, so that the next case starts
        // from an empty screen.
        remove_all_children(root, true, false);
        tables.clear();
    }
}

// One condition ticks two boxes, so unticking both asks for the same removal twice. The second
// request must neither raise an error nor touch the condition on column 29.
TEST_F(AttributeFilterDialogTest, EyeUntickedTwiceRemovesItsConditionAndCloses)
{
    open({{104, CONDITION_IS_AT_LEAST, 50, -1}, {29, CONDITION_IS, 50, -1}});
    ASSERT_EQ(boxes("EYE").size(), 2u);
    for (WM_CHECK_BOX *b : boxes("EYE"))
        EXPECT_TRUE(b->is_checked());   // ticked together at opening
    toggle("EYE", 0);
    toggle("EYE", 1);
    EXPECT_EQ(ok(), 4);
    EXPECT_EQ(ids(), std::vector<int16_t>{29});
    EXPECT_TRUE(error_boxes.empty());
    // Compares the address without following it, since "OK" has closed that dialog.
    EXPECT_NE(top_dialog(), dialog);
}

TEST_F(AttributeFilterDialogTest, AddedConditionsCarryTheRowsComparisonAndNumbers)
{
    open({});
    compare(CONDITION_IS_BETWEEN);
    // Changing to two numbers keeps the 15 in the first edit and starts the second one empty.
    EXPECT_EQ(shown(0), "15");
    EXPECT_EQ(shown(1), "");
    type(0, "10");
    type(1, "20");
    // Another comparison and back: the numbers typed stay.
    compare(CONDITION_IS_AT_LEAST);
    // One edit has replaced the pair, so the 20 is on no control now. That it comes back below
    // shows the dialog keeps both numbers apart from the edits.
    EXPECT_EQ(number(1), nullptr);
    compare(CONDITION_IS_BETWEEN);
    EXPECT_EQ(shown(0), "10");
    EXPECT_EQ(shown(1), "20");
    toggle("POW");
    toggle("EYE Pot");
    EXPECT_EQ(ok(), 4);
    // The ids follow the order of the table, not of the ticking. The length has to be right before
    // the loop asks for conditions 0 and 1.
    ASSERT_EQ(ids(), (std::vector<int16_t>{103, 119}));
    for (int32_t i = 0; i < 2; ++i) {
        const TABLE_FILTER_CONDITION &added = *opener->filter.get_condition(i);
        EXPECT_EQ(added.type, CONDITION_IS_BETWEEN);
        EXPECT_EQ(added.value, 10);
        EXPECT_EQ(added.secondary_value, 20);
        EXPECT_EQ(added.enabled, 1);
        EXPECT_EQ(added.logical_or, 0);
        EXPECT_STREQ(added.text, "");
    }
}

TEST_F(AttributeFilterDialogTest, TypedNumbersByDialog)
{
    // The player dialog keeps the fraction, testing 15.5 while showing "15"; the coach dialog cuts
    // the number itself to 15. Blank text and letters both count as 0.
    const struct {
        bool coach;
        const char *typed, *attribute;
        double value;
        const char *shown_after;
    } cases[] = {
        {false, "15.5", "CON", 15.5, "15"},
        {true, "15.5", "Heal Legs", 15, "15"},
        {false, "", "CON", 0, "0"},
        {true, "abc", "Scout Majors", 0, "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.attribute) + " " + c.typed);
        open({}, c.coach);
        type(0, c.typed);
        // The new comparison makes the row show its stored number again, so the next line sees
        // what the dialog kept and not the text just typed.
        compare(CONDITION_IS_BELOW);
        EXPECT_EQ(shown(0), c.shown_after);
        toggle(c.attribute);
        EXPECT_EQ(ok(), 4);
        ASSERT_EQ(opener->filter.conditions.count(), 1);
        const TABLE_FILTER_CONDITION &added = *opener->filter.get_condition(0);
        EXPECT_EQ(added.value, c.value);
        EXPECT_EQ(added.type, CONDITION_IS_BELOW);
        EXPECT_EQ(added.secondary_value, -1.0);   // not typed under "Is Between"
        remove_all_children(root, true, false);
        tables.clear();
    }
}

TEST_F(AttributeFilterDialogTest, CancelLeavesTheFilter)
{
    open({{101, CONDITION_IS_BELOW, 40, -1}}, false);
    toggle("CON");
    toggle("POW");
    // "Cancel" returns the same 4 as "OK", so the code cannot tell them apart; the unchanged
    // filter does.
    EXPECT_EQ(press("Cancel"), 4);
    EXPECT_EQ(ids(), std::vector<int16_t>{101});
    EXPECT_EQ(top_dialog(), opener);
}

TEST_F(AttributeFilterDialogTest, ACoachFilterOpensWithItsRatedColumnsTicked)
{
    // Column 1101 has no box here because it is not a rating, so its condition has to come through
    // untouched.
    open({{1402, CONDITION_IS_AT_LEAST, 6, -1}, {1101, CONDITION_IS_AT_LEAST, 11, -1}}, true);
    std::vector<std::string> captions;
    for (const FILTER_ATTRIBUTE &a : coach_filter_attributes)
        if (a.rating)
            captions.emplace_back(a.name);
    ASSERT_EQ(captions.size(), 14u);
    for (const std::string &caption : captions)
        EXPECT_EQ(box(caption)->is_checked(), caption == "Heal Arms") << caption;
    toggle("Heal Arms");
    toggle("Scout Minors");
    EXPECT_EQ(ok(), 4);
    // The condition on 1402 goes with the tick on "Heal Arms", and the one for "Scout Minors",
    // 1202, is added after the condition that stays.
    EXPECT_EQ(ids(), (std::vector<int16_t>{1101, 1202}));
}

}  // namespace
