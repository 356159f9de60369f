// table_dialogs_test.cpp - Customize View (its size classes, boxes, tabs,
// "Clear" and the repeat list) and Edit Views / Edit Filters (selection
// after a delete, rename, "Cancel" and "OK") opened from a table's menus.
#include "tables/dialogs/table_lists_dialog.h"
#include "tables/dialogs/table_view_columns_dialog.h"

#include <cstdio>
#include <string>

#include "platform/image.h"
#include "support/table_menus_fixture.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"

namespace {

// The tests open their dialogs through the table's menus, so the tables they build carry both
// flags.
constexpr uint32_t BOTH_MENUS = TABLE_FLAG_VIEW_MENU | TABLE_FLAG_FILTER_MENU;

// Drives the dialogs as a user would, through menu entries, boxes and tabs, and hides the
// differing argument orders and callback casts from the tests. The fixture for the two list
// dialogs builds on it.
class TableDialogsTest : public TableMenusTest {
protected:
    // Opens the dialog by its menu entry and also checks that the global pointer names the same
    // object. The result is null if some other dialog is on top, so callers should test it before
    // use.
    TABLE_VIEW_COLUMNS_DIALOG *customize(TABLE *table)
    {
        choose(table, table->view_menu, "Customize...");
        auto *dialog = dynamic_cast<TABLE_VIEW_COLUMNS_DIALOG *>(top_dialog());
        EXPECT_EQ(dialog, open_customize_view_dialog);
        return dialog;
    }
    // Takes the column first, whereas the grid takes the row first. An empty cell gives null,
    // which the tests use to see where the boxes end.
    static WM_CHECK_BOX *box_at(TABLE_VIEW_COLUMNS_DIALOG *dialog, int column, int row)
    {
        return dynamic_cast<WM_CHECK_BOX *>(dialog->check_grid->get_cell_object(row, column));
    }
    // The handler is called directly, so the box has to be switched by hand first; the handler
    // then finds it in its new state. The dialog travels as an integer, in the form that the
    // callback expects.
    static void click(TABLE_VIEW_COLUMNS_DIALOG *dialog, WM_CHECK_BOX *box)
    {
        box->set_checked(!box->is_checked());
        TABLE_VIEW_COLUMNS_DIALOG::handle_callback(box, reinterpret_cast<intptr_t>(dialog), box->extra);
    }
    // Walks the children of the category frame and passes over those that are not buttons. After
    // the click, monitor() gives the dialog its turn, so the caller can read the new page at once.
    // A caption that is not found fails the test.
    static void pick_tab(TABLE_VIEW_COLUMNS_DIALOG *dialog, const std::string &caption)
    {
        for (LLIST_NODE *node = dialog->category_frame->child_list().first; node; node = node->next) {
            auto *tab = dynamic_cast<WM_BUTTON *>(static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
            if (tab && caption == tab->get_caption()) {
                fire_callback(tab, false);
                dialog->monitor();
                return;
            }
        }
        ADD_FAILURE() << "no tab " << caption;
    }
    static bool ok_enabled() { return button_of(top_dialog(), "OK")->is_enabled(); }
};

// The cases stand on both sides of each limit: up to 10 columns give two grid columns, 11 to 21
// give three, and 22 give four. Each view has three columns more than the case, and they form the
// second, smaller category. With 22 the view has 25 columns, and the size still follows the 22.
TEST_F(TableDialogsTest, TheLargestCategoryGivesTheDialogItsSize)
{
    const struct {
        int columns;
        int width, height, grid_columns;
    } cases[] = {{10, 460, 368, 2}, {11, 620, 448, 3}, {21, 620, 448, 3}, {22, 800, 548, 4}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.columns);
        // Two categories: the larger one counts.
        const auto view = make_categorised_view(c.columns + 3, 3, c.columns);
        TABLE *table = make_table(*view, BOTH_MENUS);
        TABLE_VIEW_COLUMNS_DIALOG *dialog = customize(table);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->width, c.width);
        EXPECT_EQ(dialog->height, c.height);
        EXPECT_EQ(dialog->grid_columns, c.grid_columns);
        // Centred on a screen of 1024 x 768: a width of 460 gives x = 282, and a height of 368
        // gives y = 200.
        EXPECT_EQ(dialog->x, (1024 - c.width) / 2);
        EXPECT_EQ(dialog->y, (768 - c.height) / 2);
        EXPECT_EQ(dialog->dialog_id, 4);
        // The title line follows the dialog's new width, up to the icons.
        const WM_SCRIPT *title = dialog->title_label();
        // Together the two checks let the title end at most 4 pixels before the help icon, and not
        // run under it.
        EXPECT_LE(title->x + title->width, dialog->help_icon()->x);
        EXPECT_GE(title->x + title->width, dialog->help_icon()->x - 4);
        EXPECT_GT(dialog->close_icon()->x, dialog->help_icon()->x);
        EXPECT_GT(dialog->close_icon()->x + dialog->close_icon()->width,
                  dialog->x + dialog->width - 8);
        // Closes the dialog before the next case opens its own.
        press("Cancel", table);
    }
}

TEST_F(TableDialogsTest, BoxesFillTheFirstGridColumnFirstAndFollowTheView)
{
    const auto view = make_categorised_view(10, 2, 7);   // 7 columns in the first category
    TABLE *table = make_table(*view, BOTH_MENUS);
    TABLE_VIEW_COLUMNS_DIALOG *dialog = customize(table);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->selected_category, 0);
    // Seven columns over two grid columns need four rows. Columns 0 to 3 fill the first, 4 to 6
    // the second, and the cell at column 1, row 3 stays empty.
    EXPECT_STREQ(box_at(dialog, 0, 3)->caption_button()->get_caption(), "Column 3");
    EXPECT_STREQ(box_at(dialog, 1, 0)->caption_button()->get_caption(), "Column 4");
    EXPECT_EQ(box_at(dialog, 1, 3), nullptr);
    // The view shows its first two columns, so boxes 0 and 1 start ticked and box 2 does not.
    EXPECT_TRUE(box_at(dialog, 0, 0)->is_checked());
    EXPECT_FALSE(box_at(dialog, 0, 2)->is_checked());
    EXPECT_TRUE(ok_enabled());
    // Unticking the last shown column disables "OK"; a tick enables it.
    click(dialog, box_at(dialog, 0, 0));
    click(dialog, box_at(dialog, 0, 1));
    // Both shown columns are now unticked, and a view without columns cannot be accepted.
    EXPECT_FALSE(ok_enabled());
    click(dialog, box_at(dialog, 1, 2));   // Column 6
    EXPECT_TRUE(ok_enabled());
    // The other tab: "Clear" there leaves the first page's column shown.
    pick_tab(dialog, "Group 1");
    EXPECT_EQ(dialog->selected_category, 1);
    // The second category starts at Column 7, so row 1 of its first grid column is Column 8.
    click(dialog, box_at(dialog, 0, 1));   // Column 8
    fire_callback(button_of(dialog, "Clear"), false);
    EXPECT_FALSE(box_at(dialog, 0, 1)->is_checked());
    // "Clear" took away Column 8 but not Column 6 on the other page, so one column is left and
    // "OK" stays enabled.
    EXPECT_TRUE(ok_enabled());
    EXPECT_EQ(table->current_view.shown_count(), 2);   // nothing applied yet
    EXPECT_EQ(press("OK", table), PMC_REMOVE_FROM_DIALOG_STACK);
    ASSERT_EQ(table->current_view.shown_count(), 1);
    // Id 16 belongs to Column 6, the one tick that survived. The two original columns are gone,
    // and Column 8 was cleared.
    EXPECT_EQ(table->current_view.get_shown_column(0)->id, 16);
    EXPECT_EQ(open_customize_view_dialog, nullptr);
}

// The dialog edits its own view, where the new count of 3 appears at once. The table still has 1
// after "Cancel" and gets 3 after "OK". Each pass makes a new table from the same view, so the
// first cannot influence the second.
TEST_F(TableDialogsTest, RepeatColumnsChangesTheViewOnlyOnOk)
{
    const auto view = make_categorised_view(6, 3, 3);
    view->repeat_count = 1;
    for (const bool is_ok : {false, true}) {
        SCOPED_TRACE(is_ok ? "OK" : "Cancel");
        TABLE *table = make_table(*view, BOTH_MENUS | TABLE_FLAG_REPEAT_COLUMNS);
        TABLE_VIEW_COLUMNS_DIALOG *dialog = customize(table);
        ASSERT_NE(dialog->repeat_list, nullptr);
        EXPECT_STREQ(dialog->repeat_list->get_caption(), "Once");
        // Selecting the item and calling the handler are separate steps here, as with the check
        // boxes.
        dialog->repeat_list->select_item_by_value(3, false);
        TABLE_VIEW_COLUMNS_DIALOG::handle_callback(dialog->repeat_list,
                                                   reinterpret_cast<intptr_t>(dialog), 0);
        EXPECT_EQ(dialog->view.repeat_count, 3);
        // The frame leaves room for the list's line below it.
        EXPECT_LT(dialog->category_frame->y + dialog->category_frame->height, dialog->repeat_label->y);
        press(is_ok ? "OK" : "Cancel", table);
        EXPECT_EQ(table->current_view.repeat_count, is_ok ? 3 : 1);
    }
    // Without the repeat flag neither the list nor its label is made, and both pointers are null.
    // The frame then takes the full height of the content, less 2.
    TABLE *plain = make_table(*view, BOTH_MENUS);
    TABLE_VIEW_COLUMNS_DIALOG *dialog = customize(plain);
    EXPECT_EQ(dialog->repeat_list, nullptr);
    EXPECT_EQ(dialog->repeat_label, nullptr);
    EXPECT_EQ(dialog->category_frame->height, dialog->content()->height - 2);
}

TEST_F(TableDialogsTest, TabsBeyondTheTwentiethShareTheLastTab)
{
    // 22 categories of one column; the view's first column is in category 21.
    std::vector<TABLE_VIEW_COLUMN> set(23);
    // Only 22 of the 23 entries are filled in, here and in the column array. The view is given
    // bare pointers without a count, so the untouched last entry closes each list.
    std::vector<TABLE_VIEW_CATEGORY> categories(23);
    for (int i = 0; i < 22; ++i) {
        const std::string name = "Column " + std::to_string(i);
        // Shifts the columns by one: Column 0 goes to category 21, Column 1 to category 0, and so
        // on to Column 21 in category 20. Each category thus holds exactly one column.
        const int16_t category = static_cast<int16_t>(i == 0 ? 21 : i - 1);
        set[static_cast<size_t>(i)].init("", "", name.c_str(), static_cast<int16_t>(10 + i),
                                         category, 10, 0, 1, static_cast<int16_t>(i), -1, 0);
        categories[static_cast<size_t>(i)].init(("Group " + std::to_string(i)).c_str(),
                                                static_cast<int16_t>(i));
    }
    TABLE_VIEW view("Default", set.data(), categories.data());
    TABLE *table = make_table(view, BOTH_MENUS);
    TABLE_VIEW_COLUMNS_DIALOG *dialog = customize(table);
    // The dialog opens on the category of the view's first column. That is 21, beyond the twenty
    // tabs numbered 0 to 19, so tab 19 is chosen.
    EXPECT_EQ(dialog->selected_category, 19);   // the last tab
    int listed = 0;
    for (int row = 0; row < dialog->check_grid->get_row_count(); ++row)
        for (int column = 0; column < dialog->grid_columns; ++column)
            listed += box_at(dialog, column, row) != nullptr;
    EXPECT_EQ(listed, 3);   // categories 19, 20 and 21
    pick_tab(dialog, "Group 0");
    // Column 1 and not Column 0, because of the shift above.
    EXPECT_STREQ(box_at(dialog, 0, 0)->caption_button()->get_caption(), "Column 1");
}

// Has no general body. Each record type used in the typed tests needs its own specialization, and
// the tests rely on what these put into the record.
template <typename RECORD> std::unique_ptr<RECORD> record_named(const char *name);

// Two shown columns, against three in the table's own view. The rename test looks for this 2 to
// see that the contents were kept.
template <> std::unique_ptr<TABLE_VIEW> record_named<TABLE_VIEW>(const char *name)
{
    return make_categorised_view(6, 2, 3, name);
}

// One condition is enough for the rename test to recognise the contents. snprintf cuts a name that
// is too long and still ends it with a zero.
template <> std::unique_ptr<TABLE_FILTER> record_named<TABLE_FILTER>(const char *name)
{
    auto filter = std::make_unique<TABLE_FILTER>();
    std::snprintf(filter->name, sizeof filter->name, "%s", name);
    TABLE_FILTER_CONDITION condition;
    condition.id = 11;
    condition.type = 1;
    condition.enabled = 1;
    filter->add_condition(condition);
    return filter;
}

// Runs the same tests for saved views and saved filters, with IS_VIEW choosing menu, titles and
// lists. The base class depends on the template parameter, so the test bodies must reach inherited
// helpers through "this->".
template <typename RECORD> class TableListsDialogTest : public TableDialogsTest {
protected:
    static constexpr bool IS_VIEW = std::is_same_v<RECORD, TABLE_VIEW>;

    TABLE *table_with(std::initializer_list<const char *> names)
    {
        const auto view = make_categorised_view(6, 3, 3);
        TABLE *table = make_table(*view, BOTH_MENUS);
        for (const char *name : names) {
            if constexpr (IS_VIEW)
                table->add_view(*record_named<TABLE_VIEW>(name));
            else
                table->add_filter(*record_named<TABLE_FILTER>(name));
        }
        table->monitor();
        return table;
    }
    // Checks the dialog's type as well as the global pointer for that type. The result is null
    // when something else is on top.
    TABLE_LIST_DIALOG<RECORD> *open(TABLE *table)
    {
        choose(table, IS_VIEW ? table->view_menu : table->filter_menu,
               IS_VIEW ? "Edit Views..." : "Edit Filters...");
        auto *dialog = dynamic_cast<TABLE_LIST_DIALOG<RECORD> *>(top_dialog());
        EXPECT_NE(dialog, nullptr);
        EXPECT_EQ(dialog, IS_VIEW ? open_edit_views_dialog : open_edit_filters_dialog);
        return dialog;
    }
    // The two lists have different element types, so the choice must be made with if constexpr; an
    // ordinary if would not compile for either type.
    static OWNED_PTRARRAY<RECORD> &saved(TABLE *table)
    {
        if constexpr (IS_VIEW)
            return table->saved_views;
        else
            return table->saved_filters;
    }
    // Picks an entry by handing its address to the callback, as the extra value. The index refers
    // to the dialog's own items, not to the table's saved list.
    static void select(TABLE_LIST_DIALOG<RECORD> *dialog, int index)
    {
        TABLE_LIST_DIALOG<RECORD>::handle_callback(nullptr, reinterpret_cast<intptr_t>(dialog),
                                                   reinterpret_cast<intptr_t>(dialog->items.get(index)));
        dialog->monitor();
    }
    // Reads the captions from the grid, so it tests what is displayed and not merely what is
    // stored. The cast is unchecked: the first cell of every row must be a button.
    static std::vector<std::string> names(TABLE_LIST_DIALOG<RECORD> *dialog)
    {
        std::vector<std::string> shown;
        for (int row = 0; row < dialog->list_grid->get_row_count(); ++row)
            shown.push_back(static_cast<WM_BUTTON *>(dialog->list_grid->get_cell_object(row, 0))->get_caption());
        return shown;
    }
};

using LIST_RECORDS = testing::Types<TABLE_VIEW, TABLE_FILTER>;
TYPED_TEST_SUITE(TableListsDialogTest, LIST_RECORDS);

TYPED_TEST(TableListsDialogTest, DeletingMovesTheSelectionOnAndOnlyOkApplies)
{
    TABLE *table = this->table_with({"First", "Middle", "Third"});
    // Kept for its address. Comparing it later shows whether the table still holds the same record
    // or one that was put in its place.
    const auto *first = this->saved(table).get(0);
    auto *dialog = this->open(table);
    EXPECT_EQ(dialog->dialog_id, this->IS_VIEW ? 5 : 3);
    // Nothing has been edited or selected yet, so neither button can be used.
    EXPECT_FALSE(this->button_of(dialog, "OK")->is_enabled());
    EXPECT_FALSE(dialog->delete_button->is_enabled());
    this->select(dialog, 1);
    EXPECT_TRUE(dialog->delete_button->is_enabled());
    fire_callback(dialog->delete_button, false);
    dialog->monitor();
    // With "Middle" gone, the entry after it takes over the selection. The next deletion removes
    // "Third", which has none after it, so the selection falls back to "First".
    EXPECT_STREQ(dialog->selected->name, "Third");
    EXPECT_EQ(this->names(dialog), (std::vector<std::string>{"First", "Third"}));
    EXPECT_TRUE(this->button_of(dialog, "OK")->is_enabled());
    fire_callback(dialog->delete_button, false);   // the last entry: the one before
    EXPECT_STREQ(dialog->selected->name, "First");
    // "Cancel": the table keeps its list, the very same records.
    this->press("Cancel", table);
    // Two entries were deleted in the dialog, yet the table still has three: the deletions touched
    // only the dialog's list.
    ASSERT_EQ(this->saved(table).count(), 3);
    EXPECT_EQ(this->saved(table).get(0), first);

    dialog = this->open(table);
    this->press("OK", table);   // no edit: the same records stay
    EXPECT_EQ(this->saved(table).get(0), first);
}

TYPED_TEST(TableListsDialogTest, DeletingTheOnlyEntryLeavesNothingSelected)
{
    TABLE *table = this->table_with({"Only"});
    auto *dialog = this->open(table);
    this->select(dialog, 0);
    fire_callback(dialog->delete_button, false);
    EXPECT_EQ(dialog->selected, nullptr);
    EXPECT_FALSE(dialog->delete_button->is_enabled());
    EXPECT_FALSE(dialog->rename_button->is_enabled());
    // An empty list is a valid result here, unlike a view without columns, so "OK" must stay
    // enabled.
    EXPECT_TRUE(this->button_of(dialog, "OK")->is_enabled());
    this->press("OK", table);
    EXPECT_EQ(this->saved(table).count(), 0);
    // The table is marked as changed in the flag that belongs to the record type.
    EXPECT_TRUE(this->IS_VIEW ? table->views_changed : table->filters_changed);
}

TYPED_TEST(TableListsDialogTest, RenameAcceptsATakenNameAndKeepsTheContents)
{
    TABLE *table = this->table_with({"First", "Second"});
    auto *dialog = this->open(table);
    this->select(dialog, 1);
    fire_callback(dialog->rename_button, false);
    EXPECT_EQ(this->top_title(), this->IS_VIEW ? "Rename View" : "Rename Filter");
    auto *prompt = dynamic_cast<ENTER_TEXT_DIALOG *>(this->top_dialog());
    ASSERT_NE(prompt, nullptr);
    EXPECT_STREQ(prompt->get_text(), "Second");
    // "Cancel" closes the prompt only.
    EXPECT_EQ(this->press("Cancel"), PMC_REMOVE_FROM_DIALOG_STACK);
    // The list dialog is on top again, so it stayed open beneath the prompt.
    EXPECT_EQ(this->top_dialog(), dialog);
    fire_callback(dialog->rename_button, false);
    this->type_into_prompt("");
    // The result differs from the one that removes a dialog, and the prompt is still there to take
    // the next name.
    EXPECT_EQ(this->press("OK"), -100);   // an empty name cannot be given
    this->type_into_prompt("First");
    EXPECT_EQ(this->press("OK"), PMC_REMOVE_FROM_DIALOG_STACK);
    // Needed before the names are read, since they come from the grid's buttons.
    dialog->monitor();
    // Two entries may share a name, so a name does not identify an entry; the tests go by index or
    // address.
    EXPECT_EQ(this->names(dialog), (std::vector<std::string>{"First", "First"}));
    this->press("OK", table);
    ASSERT_EQ(this->saved(table).count(), 2);
    EXPECT_STREQ(this->saved(table).get(1)->name, "First");
    // The counts come from record_named: two shown columns for a view, one condition for a filter.
    // Renaming must leave them as they were.
    if constexpr (TestFixture::IS_VIEW)
        EXPECT_EQ(table->saved_views.get(1)->shown_count(), 2);
    else
        EXPECT_EQ(table->saved_filters.get(1)->conditions.count(), 1);
}

}  // namespace
