// player_filter_dialog_test.cpp - the player filter dialog over a table of
// the player catalogue's columns: its first rows, the value controls each
// attribute gets, the row edits and their rebuilds, templates and import,
// F1, "OK", a unit setting outside the lists and a filter of 101 conditions.
#include "tables/dialogs/player_filter_dialog.h"

#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/utility_settings.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "platform/input.h"
#include "support/filter_dialog_fixture.h"
#include "tables/columns/player_columns.h"
#include "tables/dialogs/player_filter_attributes.h"
#include "ui/game/record_name.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/program_log.h"

namespace {

// What is kept of one call to the help hook; the hook's other arguments are dropped.
struct PLAYER_FILTER_DIALOG_HELP_CALL {
    WM_SCREEN_OBJECT *owner;
    int32_t mode, topic;
};
// The hook is a lambda without captures, so it records its calls here. The test empties the list
// before it starts.
std::vector<PLAYER_FILTER_DIALOG_HELP_CALL> player_filter_dialog_help_calls;

// Drives the dialog without a mouse: a helper changes a control, calls the dialog's static handler
// with the dialog's address, and where rows may be rebuilt runs monitor() for one frame. A rebuild
// replaces the controls, so tests look them up again by row and column after a change.
class PlayerFilterDialogTest : public FILTER_DIALOG_TEST<PLAYER_FILTER_DIALOG> {
protected:
    void SetUp() override
    {
        TableMenusTest::SetUp();
        show_table(player_column_set(PLAYER_COLUMN_SET::ALL_PLAYERS), player_view_categories());
    }
    void TearDown() override
    {
        // Drops the height and weight units a test has set, so the next one does not inherit them.
        forget_utility_settings();
        FILTER_DIALOG_TEST::TearDown();
    }

    // Takes the place of the base class's helper of the same name and adds a check that the table
    // took every condition, so a short filter shows here and not as a puzzling row count later.
    void set_table_filter(const std::vector<TABLE_FILTER_CONDITION> &conditions)
    {
        FILTER_DIALOG_TEST::set_table_filter(conditions);
        ASSERT_EQ(table->current_filter.conditions.count(), static_cast<int32_t>(conditions.size()));
    }

    // The entry a list shows; its readout shows it whole from the start.
    static std::string shown_entry(const WM_LIST_BOX *box)
    {
        // The two bracketed texts keep a missing list apart from a list whose selected index has
        // no item, and neither can be mistaken for the blank entry's empty caption.
        if (!box)
            return "<none>";
        const WM_BUTTON *item = box->get_popup()->get_item(box->get_selected_index());
        const std::string entry = item ? item->get_caption() : "<nothing>";
        EXPECT_EQ(entry, box->get_caption());
        return entry;
    }
    std::string caption(int row, int column) const { return shown_entry(list(row, column)); }
    std::string value_caption(int row, int which = 0) const
    {
        return shown_entry(dynamic_cast<WM_LIST_BOX *>(value(row, which)));
    }
    // A user's choice in a list, then the next frame.
    void choose(WM_LIST_BOX *box, intptr_t wanted, int occurrence = 0)
    {
        ASSERT_NE(box, nullptr);
        for (int index = 0; index < box->get_popup()->get_row_count(); ++index) {
            const WM_BUTTON *item = box->get_popup()->get_item(index);
            // The count goes down only on a matching entry, because && stops before it otherwise.
            // For occurrence 1 the first match sees 1 and leaves 0, and the second match is taken.
            if (item && item->extra == wanted && occurrence-- == 0) {
                box->select_index(index, true);
                PLAYER_FILTER_DIALOG::handle_callback(box, reinterpret_cast<intptr_t>(dialog), box->list_extra);
                dialog->monitor();
                // The frame may have replaced the row's controls, the list included, so the list
                // is not touched after it.
                return;
            }
        }
        ADD_FAILURE() << "no entry " << wanted;
    }
    // Sets the text and calls the handler as typing would. No frame is run: the tests expect the
    // value to be stored by the handler itself.
    void type_into(int row, int which, const char *text)
    {
        auto *edit = dynamic_cast<WM_TEXT_EDIT *>(value(row, which));
        ASSERT_NE(edit, nullptr);
        edit->set_text(text);
        PLAYER_FILTER_DIALOG::handle_callback(edit, reinterpret_cast<intptr_t>(dialog), edit->extra);
    }
    void click(int row, int column)
    {
        auto *button = dynamic_cast<WM_BUTTON *>(cell(row, column));
        ASSERT_NE(button, nullptr);
        // Calling the handler directly would get past a disabled button, so a click on one has to
        // fail here.
        ASSERT_TRUE(button->is_enabled());
        PLAYER_FILTER_DIALOG::handle_callback(button, reinterpret_cast<intptr_t>(dialog), button->extra);
        dialog->monitor();
    }
    void pick(WM_MENU *menu, const char *caption_wanted)
    {
        WM_BUTTON *item = item_of(menu, caption_wanted);
        ASSERT_NE(item, nullptr);
        // Goes through the item's own callback, so the menu's wiring is tested along with the
        // handler.
        fire_callback(item, false);
        dialog->monitor();
    }
};

TEST_F(PlayerFilterDialogTest, AnEmptyFilterOpensWithOneBlankRow)
{
    open();
    EXPECT_EQ(dialog->get_title(), std::string("Player Filter"));
    EXPECT_EQ(dialog->dialog_id, PLAYER_FILTER_DIALOG_ID);
    EXPECT_EQ(dialog->width, 800);
    EXPECT_EQ(dialog->height, 500);
    // Centred on a screen 1024 wide: (1024 - 800) / 2 = 112.
    EXPECT_EQ(dialog->x, (1024 - 800) / 2);
    EXPECT_EQ(dialog->attribute_count, 97);
    EXPECT_EQ(dialog->grid->get_column_count(), 7);
    ASSERT_EQ(filled_rows(), 1);
    const auto *enabled = dynamic_cast<WM_CHECK_BOX *>(cell(0, 0));
    ASSERT_NE(enabled, nullptr);
    EXPECT_FALSE(enabled->is_checked());
    EXPECT_EQ(cell(0, 1), nullptr);   // no join on the first row
    EXPECT_EQ(caption(0, 2), "");
    // -1 is the value of the blank entry, and also the attribute id a blank row stores, as checked
    // below.
    EXPECT_EQ(list(0, 2)->get_selected_value(), -1);
    EXPECT_EQ(cell(0, 3), nullptr);
    EXPECT_EQ(cell(0, 4), nullptr);
    EXPECT_EQ(dynamic_cast<WM_BUTTON *>(cell(0, 5))->get_caption(), std::string("-"));
    EXPECT_EQ(dynamic_cast<WM_BUTTON *>(cell(0, 6))->get_caption(), std::string("+"));
    EXPECT_EQ(stored(0).id, -1);
    EXPECT_EQ(stored(0).type, CONDITION_NONE);
    // No saved filters: "Import" is disabled; "Attributes..." only on request.
    EXPECT_FALSE(dialog->import_menu->is_enabled());
    EXPECT_EQ(rows_of(dialog->template_menu),
              (std::vector<std::string>{"Pitcher", "Starter", "Reliever", "Closer"}));
    EXPECT_EQ(dialog->attributes_button, nullptr);
    EXPECT_TRUE(error_boxes.empty());
    // The table keeps its filter while the dialog is open.
    EXPECT_EQ(table->current_filter.conditions.count(), 0);
}

// Works on one row from start to end, so each choice also has to clear away the controls and
// values the choice before it left behind.
TEST_F(PlayerFilterDialogTest, ChoosingAnAttributeGivesItsTypeAndValueControls)
{
    open(FILTER_DIALOG_WITH_ATTRIBUTES);
    EXPECT_NE(dialog->attributes_button, nullptr);
    // Age: "Is Between" with two empty edits.
    choose(list(0, 2), 7);
    EXPECT_EQ(caption(0, 3), "Is Between");
    EXPECT_EQ(edit_text(0, 0), "");
    EXPECT_EQ(edit_text(0, 1), "");
    // A blank row starts disabled. Choosing an attribute enables the condition, and going back to
    // the blank entry at the end of this test disables it again.
    EXPECT_TRUE(stored(0).enabled);
    // Batting AVG: "Is At Least" with one empty edit.
    choose(list(0, 2), 526);
    EXPECT_EQ(caption(0, 3), "Is At Least");
    EXPECT_EQ(edit_text(0), "");
    // The second value control belongs to "Is Between"; the one left from the age row must be
    // gone.
    EXPECT_EQ(value(0, 1), nullptr);
    // Role: "Is" "Starter", stored before anything is touched.
    choose(list(0, 2), 17);
    EXPECT_EQ(caption(0, 3), "Is");
    EXPECT_EQ(value_caption(0), "Starter");
    EXPECT_EQ(stored(0).type, CONDITION_IS);
    // The list shows "Starter" from the start, so its value 11 must already be stored. Otherwise
    // "OK" would apply a filter that differs from what the row shows.
    EXPECT_EQ(stored(0).value, 11);
    // A text attribute: a text edit, its text stored, values unset.
    choose(list(0, 2), 2);
    EXPECT_EQ(caption(0, 3), "Is");
    type_into(0, 0, "Smith");
    EXPECT_STREQ(stored(0).text, "Smith");
    // The number stays at -1, unset, so the 11 of the role chosen before does not stay behind a
    // text condition.
    EXPECT_EQ(stored(0).value, -1.0);
    // The type list: "Is Not" stored and the row rebuilt.
    choose(list(0, 3), CONDITION_IS_NOT);
    EXPECT_EQ(stored(0).type, CONDITION_IS_NOT);
    EXPECT_EQ(caption(0, 3), "Is Not");
    // Back to the empty entry: no type, no value, disabled.
    choose(list(0, 2), -1);
    EXPECT_EQ(cell(0, 3), nullptr);
    EXPECT_FALSE(stored(0).enabled);
}

TEST_F(PlayerFilterDialogTest, NumberEditsShowTheirAttributesDecimalsAndStoreWhatIsTyped)
{
    // One condition for each way of showing a number: 0.3 as ".300" without a leading zero, 4.5 as
    // "4.50", 12.9 cut to "12" and not rounded up, and -1 as an empty edit. The last condition has
    // type 0, which its attribute does not offer.
    set_table_filter({filter_condition(526, CONDITION_IS_AT_LEAST, 0.3),
                      filter_condition(634, CONDITION_IS_BELOW, 4.5),
                      filter_condition(511, CONDITION_IS_AT_LEAST, 12.9),
                      filter_condition(7, CONDITION_IS_BETWEEN, -1.0),
                      filter_condition(503, 0, 10)});
    open();
    EXPECT_EQ(edit_text(0), ".300");
    EXPECT_EQ(edit_text(1), "4.50");
    EXPECT_EQ(edit_text(2), "12");
    EXPECT_EQ(edit_text(3, 0), "");   // -1 shows empty
    EXPECT_EQ(edit_text(3, 1), "");
    // A type the kind lacks takes the kind's default.
    EXPECT_EQ(stored(4).type, CONDITION_IS_AT_LEAST);
    // Text that is no number is stored as 0; the old 12.9 does not stay.
    type_into(2, 0, "abc");
    EXPECT_EQ(stored(2).value, 0);
    type_into(2, 0, "15");
    EXPECT_EQ(stored(2).value, 15);
    type_into(0, 0, ".275");
    // Compared with a tolerance, since .275 has no exact binary form. The whole numbers around it
    // can be compared exactly.
    EXPECT_DOUBLE_EQ(stored(0).value, 0.275);
    // The second edit of "Is Between" writes secondary_value and not value.
    type_into(3, 1, "25");
    EXPECT_EQ(stored(3).secondary_value, 25);
}

TEST_F(PlayerFilterDialogTest, HeightAndWeightListsFollowTheUnitSettings)
{
    // The first height in feet and in inches is the same one: 60 inches are 152.4 cm, held as 152.
    // For units 2 and 3 the list reads "0", yet 152 is stored all the same.
    const struct {
        int unit;
        const char *first_caption;
    } heights[] = {{0, "5' 0\""}, {1, "60 inches"}, {2, "0"}, {3, "0"}};
    for (const auto &c : heights) {
        SCOPED_TRACE(c.unit);
        // Set before the dialog opens, because the entries are built for the unit in force at that
        // time.
        ASSERT_TRUE(set_height_unit(c.unit));
        set_table_filter({filter_condition(10, CONDITION_IS_BETWEEN, -1.0)});
        open();
        EXPECT_EQ(value_caption(0, 0), c.first_caption);
        EXPECT_EQ(value_caption(0, 1), "0");
        EXPECT_EQ(stored(0).value, 152);   // held even where no entry carries it
        // The next pass opens a new dialog over the same table, so this one has to go first.
        remove_dialog_from_screen(table, dialog, true);
    }
    // Every weight entry carries pounds; the 70 kg entry passes a 154 lb player.
    EXPECT_EQ(filter_weight_choices(0)[3].value, 154);
    EXPECT_STREQ(filter_weight_choices(0)[3].caption, "70 kg");
    EXPECT_EQ(filter_weight_choices(1)[0].value, 84);
    EXPECT_EQ(filter_weight_choices(2)[0].value, 90);
    EXPECT_EQ(filter_weight_choices(2)[7].value, 230);
    ASSERT_TRUE(set_weight_unit(0));
    set_table_filter({filter_condition(11, CONDITION_IS, -1.0)});
    open();
    // Chosen by the pounds the entry carries; the caption then reads in kilograms.
    choose(dynamic_cast<WM_LIST_BOX *>(value(0)), 154);
    EXPECT_EQ(value_caption(0), "70 kg");
    EXPECT_TRUE(table_number_condition_met(stored(0), 154));
    // The number in the caption must not be the one compared: a weight of 70 does not meet the "70
    // kg" condition.
    EXPECT_FALSE(table_number_condition_met(stored(0), 70));
    EXPECT_TRUE(error_boxes.empty());
}

// Three separate parts. The dialog works on a copy of the table's filter made when it opens, so
// each part removes the dialog, sets a new filter and opens again.
TEST_F(PlayerFilterDialogTest, RemoveAndAddKeepTheOrGroups)
{
    open();
    // "-" on the only row leaves one blank row.
    choose(list(0, 2), 7);
    // Column 5 holds "-" and column 6 holds "+".
    click(0, 5);
    EXPECT_EQ(filled_rows(), 1);
    EXPECT_EQ(stored(0).id, -1);
    EXPECT_EQ(caption(0, 2), "");
    remove_dialog_from_screen(table, dialog, true);

    // "-" on the first row of an "And" + "Or" pair: the other becomes "And".
    set_table_filter({filter_condition(16, CONDITION_IS, 6),
                      filter_condition(7, CONDITION_IS_AT_LEAST, 30, true)});
    open();
    click(0, 5);
    ASSERT_EQ(filled_rows(), 1);
    EXPECT_EQ(stored(0).id, 7);
    EXPECT_EQ(stored(0).logical_or, 0);
    remove_dialog_from_screen(table, dialog, true);

    // "+" in the middle of an "Or" group inserts an "Or" row; later rows
    // show their shifted conditions.
    set_table_filter({filter_condition(16, CONDITION_IS, 6),
                      filter_condition(7, CONDITION_IS_AT_LEAST, 30, true),
                      filter_condition(511, CONDITION_IS_AT_LEAST, 20, true),
                      filter_condition(2, CONDITION_IS, -1)});
    open();
    // The new row goes in below the one clicked, at row 2. Four conditions become five: 511 moves
    // from row 2 to row 3 and the name condition from row 3 to row 4.
    click(1, 6);
    ASSERT_EQ(filled_rows(), 5);
    EXPECT_EQ(stored(2).id, -1);
    EXPECT_EQ(stored(2).logical_or, 1);
    EXPECT_EQ(caption(2, 1), "Or");
    EXPECT_EQ(caption(3, 2), "Batting HR");
    EXPECT_EQ(caption(4, 2), "Last Name");
}

TEST_F(PlayerFilterDialogTest, AJoinChangeRebuildsItsRowAndTheOneAbove)
{
    set_table_filter({filter_condition(16, CONDITION_IS, 6),
                      filter_condition(7, CONDITION_IS_AT_LEAST, 20),
                      filter_condition(7, CONDITION_IS_BELOW, 30),
                      filter_condition(511, CONDITION_IS_AT_LEAST, 5)});
    open();
    // The attribute lists before the change. A row that still has the same list object afterwards
    // was not rebuilt. The pointers are compared and not followed, since some of the lists are
    // replaced.
    const WM_SCREEN_OBJECT *before[4] = {cell(0, 2), cell(1, 2), cell(2, 2), cell(3, 2)};
    // Joins row 3 to row 2 with "Or". Row 2 changes its look though its own join stays the same,
    // which is why the rebuild has to start one row above the change.
    choose(list(3, 1), 1);
    EXPECT_EQ(stored(3).logical_or, 1);
    EXPECT_EQ(cell(0, 2), before[0]);
    EXPECT_EQ(cell(1, 2), before[1]);
    EXPECT_NE(cell(2, 2), before[2]);
    EXPECT_NE(cell(3, 2), before[3]);
    EXPECT_EQ(caption(3, 1), "Or");
    // Row 2 now opens the "Or" group: it is drawn highlighted.
    const WM_STYLE_SET *highlighted = get_style_set(nullptr, "DIALOG_LIST_BOX_READOUT_HIGHLIGHTED");
    // Taken from the skin's style, so the test holds when the skin's highlight colour changes.
    const uint32_t highlight = highlighted->colour_value(WM_STYLE_SET::BG_COLOUR);
    EXPECT_EQ(list(2, 2)->background_colour, highlight);
    EXPECT_EQ(list(3, 2)->background_colour, highlight);
    // Row 1 is joined to nothing by "Or" and keeps the plain background.
    EXPECT_NE(list(1, 2)->background_colour, highlight);
}

TEST_F(PlayerFilterDialogTest, TemplatesAndImportReplaceTheRows)
{
    TABLE_FILTER saved;
    set_record_name(saved.name, "Sluggers");
    saved.conditions.add(
        std::make_unique<TABLE_FILTER_CONDITION>(filter_condition(511, CONDITION_IS_AT_LEAST, 30)));
    // The icons have different widths, 10 here and 4 for the table's own filter, so a width found
    // later tells whose icon it is.
    saved.icon.create(10, 10);
    table->add_filter(saved);
    TABLE_FILTER empty;
    set_record_name(empty.name, "Nothing");
    table->add_filter(empty);
    // Starts with two rows, so the single row after a template or an import proves that the old
    // rows were replaced and not added to.
    set_table_filter({filter_condition(16, CONDITION_IS, 6),
                      filter_condition(7, CONDITION_IS_AT_LEAST, 20)});
    table->current_filter.icon.create(4, 4);
    open();
    // The "-" is the separator above the saved filters, which follow in the order they were added.
    EXPECT_EQ(rows_of(dialog->import_menu), (std::vector<std::string>{"-", "Sluggers", "Nothing"}));
    EXPECT_EQ(item_of(dialog->import_menu, "Sluggers")->icon.width, 10);
    EXPECT_EQ(item_of(dialog->import_menu, "Nothing")->icon.width, 0);
    // The dialog's copy carries no icon.
    EXPECT_EQ(dialog->filter.icon.width, 0);
    // The template gives its name to the filter as well as its one condition: "Role" "Is" 12,
    // shown as "Reliever".
    pick(dialog->template_menu, "Reliever");
    ASSERT_EQ(filled_rows(), 1);
    EXPECT_STREQ(dialog->filter.name, "Reliever");
    EXPECT_EQ(caption(0, 2), "Role");
    EXPECT_EQ(caption(0, 3), "Is");
    EXPECT_EQ(value_caption(0), "Reliever");
    EXPECT_EQ(stored(0).value, 12);
    EXPECT_TRUE(stored(0).enabled);
    pick(dialog->import_menu, "Sluggers");
    ASSERT_EQ(filled_rows(), 1);
    EXPECT_EQ(caption(0, 2), "Batting HR");
    EXPECT_EQ(edit_text(0), "30");
    pick(dialog->import_menu, "Nothing");
    // An imported filter without conditions leaves no row at all, unlike "-" on the last row and
    // "Clear", which leave a blank one.
    EXPECT_EQ(filled_rows(), 0);
    // "Clear" gives one blank row.
    PLAYER_FILTER_DIALOG::handle_callback(dialog->clear_button, reinterpret_cast<intptr_t>(dialog), 0);
    dialog->monitor();
    EXPECT_EQ(filled_rows(), 1);
    // The name "Nothing" came in with the last import; "Clear" empties it too.
    EXPECT_EQ(dialog->filter.name[0], 0);
}

TEST_F(PlayerFilterDialogTest, EyeAndStrikeoutsAreListedTwiceWithOneId)
{
    open();
    ASSERT_EQ(list(0, 2)->get_popup()->get_row_count(), 97);
    for (const int id : {104, 105}) {
        const WM_FLOATING_MENU *popup = list(0, 2)->get_popup();   // rebuilt by each choice
        std::vector<int> rows;
        for (int r = 0; r < popup->get_row_count(); ++r)
            if (popup->get_item(r)->extra == id)
                rows.push_back(r);
        // Id 104 is found at rows 36 and 43, and id 105 at rows 37 and 44.
        EXPECT_EQ(rows, (std::vector<int>{id - 68, id - 61})) << id;
        for (int occurrence = 0; occurrence < 2; ++occurrence) {
            choose(list(0, 2), id, occurrence);
            // Both entries store the same id, so the stored condition does not tell which of the
            // two was chosen.
            EXPECT_EQ(stored(0).id, id);
            EXPECT_EQ(caption(0, 3), "Is At Least");
        }
    }
}

TEST_F(PlayerFilterDialogTest, F1OpensTheHelpPageOnceAndGoesNoFurther)
{
    UI_GAME_HOOKS hooks;
    hooks.open_help_page = [](WM_SCREEN_OBJECT *owner, int32_t mode, int32_t topic, int32_t, int32_t, const char *,
                              uint8_t) {
        player_filter_dialog_help_calls.push_back({owner, mode, topic});
    };
    install_ui_game_hooks(hooks);
    player_filter_dialog_help_calls.clear();
    open();
    // Puts the key where the dialog looks for it, in place of a key press.
    last_key = VK_F1;
    EXPECT_EQ(dialog->monitor(), 0);
    // The dialog uses the key up by setting it to -1. Without that, the next frame would open the
    // help page a second time and other code could still act on the key.
    EXPECT_EQ(last_key, -1);
    dialog->monitor();
    ASSERT_EQ(player_filter_dialog_help_calls.size(), 1u);
    EXPECT_EQ(player_filter_dialog_help_calls[0].owner, dialog);
    EXPECT_EQ(player_filter_dialog_help_calls[0].mode, 1);
    EXPECT_EQ(player_filter_dialog_help_calls[0].topic, 1019);
    // Without a help system F1 does nothing.
    install_ui_game_hooks(UI_GAME_HOOKS{});
    last_key = VK_F1;
    EXPECT_EQ(dialog->monitor(), 0);
}

TEST_F(PlayerFilterDialogTest, OkAppliesTheFilterAndShowsTheEnabledConditionsColumns)
{
    // Two columns the view hides: one tested by an enabled condition, one by a disabled one.
    std::vector<int16_t> hidden;
    // Searches the catalogue for two hidden number columns instead of naming them, so the test
    // does not depend on which columns the view happens to hide.
    for (const FILTER_ATTRIBUTE &attribute : player_filter_attributes)
        for (int32_t i = 0; i < table->current_view.columns.count() && hidden.size() < 2; ++i) {
            const TABLE_VIEW_COLUMN *column = table->current_view.columns.get(i);
            // The last part keeps the two ids different. The catalogue lists some ids twice, and
            // the same column must not serve as both the enabled and the disabled case.
            if (column->id == attribute.id && !column->shown && attribute.kind == FILTER_KIND_NUMBER &&
                (hidden.empty() || hidden[0] != column->id))
                hidden.push_back(column->id);
        }
    ASSERT_EQ(hidden.size(), 2u);
    // The last two arguments are the "Or" join and the enabled mark, so the second condition joins
    // with "And" and is disabled.
    set_table_filter({filter_condition(hidden[0], CONDITION_IS_AT_LEAST, 5),
                      filter_condition(hidden[1], CONDITION_IS_AT_LEAST, 5, false, false)});
    open();
    // Says whether the table's view shows the column; an id the view does not hold counts as
    // hidden.
    auto shown = [&](int16_t id) {
        for (int32_t i = 0; i < table->current_view.columns.count(); ++i)
            if (table->current_view.columns.get(i)->id == id)
                return table->current_view.columns.get(i)->shown != 0;
        return false;
    };
    choose(list(1, 1), 1);   // an edit the table does not see before "OK"
    EXPECT_EQ(table->current_filter.get_condition(1)->logical_or, 0);
    dialog->show_filtering_check_box->set_checked(true);
    // Copied before the button is pressed, so the comparison does not need the dialog's filter
    // afterwards.
    TABLE_FILTER built;
    built.copy_from(dialog->filter);
    // "Cancel" gives the same 4, so the result does not tell the two buttons apart; the table's
    // filter does.
    EXPECT_EQ(press("OK"), 4);
    EXPECT_TRUE(table->current_filter.conditions_equal(built));
    EXPECT_EQ(table->current_filter.get_condition(1)->logical_or, 1);
    EXPECT_TRUE(shown(hidden[0]));
    // The disabled condition is part of the applied filter, as the comparison above shows, but it
    // does not bring its column into view.
    EXPECT_FALSE(shown(hidden[1]));
}

TEST_F(PlayerFilterDialogTest, CancelLeavesTheTableAlone)
{
    set_table_filter({filter_condition(7, CONDITION_IS_AT_LEAST, 20)});
    open();
    // Changes the dialog's copy from attribute 7 to 16. After "Cancel" the table must still have
    // 7.
    choose(list(0, 2), 16);
    EXPECT_EQ(press("Cancel"), 4);
    EXPECT_EQ(table->current_filter.get_condition(0)->id, 7);
}

TEST_F(PlayerFilterDialogTest, AnUnknownHeightUnitIsReportedOnceAndKeepsTheRowsBefore)
{
    // The setting accepts the unknown unit 7, so the error first appears when the height list is
    // filled.
    ASSERT_TRUE(set_height_unit(7));
    // The height condition stands between two others, to show what is built before the failing row
    // and what is not built after it.
    set_table_filter({filter_condition(7, CONDITION_IS_AT_LEAST, 20),
                      filter_condition(10, CONDITION_IS_AT_LEAST, 180),
                      filter_condition(16, CONDITION_IS, 6)});
    open();
    // One message from each level the failure passes through, innermost first. The order is part
    // of what is checked.
    EXPECT_EQ(error_boxes,
              (std::vector<std::string>{
                  "PLAYER_FILTER_DIALOG::populate_height_list_box - invalid height unit",
                  "PLAYER_FILTER_DIALOG::create_condition_controls - unable to populate height list box",
                  "PLAYER_FILTER_DIALOG::setup - unable to create condition controls",
                  "PLAYER_FILTER_DIALOG::PLAYER_FILTER_DIALOG - unable to setup"}));
    EXPECT_NE(cell(0, 6), nullptr);      // the row before is whole
    EXPECT_NE(cell(1, 3), nullptr);      // the failing row up to its list
    EXPECT_EQ(cell(1, 4), nullptr);
    EXPECT_EQ(cell(1, 5), nullptr);
    EXPECT_EQ(cell(2, 0), nullptr);      // the rest not built
    // Emptied so that the second comparison sees only what the rebuild reports.
    error_boxes.clear();
    // Makes the first row a height row as well, so this time the failure comes during a rebuild in
    // monitor() and not on opening.
    choose(list(0, 2), 10);
    // With the frame inside choose() this makes ten frames, and the messages must still appear
    // once.
    for (int frame = 0; frame < 9; ++frame)
        dialog->monitor();
    EXPECT_EQ(error_boxes,
              (std::vector<std::string>{
                  "PLAYER_FILTER_DIALOG::populate_height_list_box - invalid height unit",
                  "PLAYER_FILTER_DIALOG::create_condition_controls - unable to populate height list box",
                  "PLAYER_FILTER_DIALOG::monitor - unable to create condition controls"}));
    // -1 means that no rebuild is waiting. A failed rebuild has to clear it too, or the next frame
    // would try again and repeat the messages.
    EXPECT_EQ(dialog->rebuild_first_row, -1);
}

TEST_F(PlayerFilterDialogTest, AFilterOfMoreThanAHundredConditionsShowsTheFirstHundred)
{
    std::vector<TABLE_FILTER_CONDITION> conditions;
    // The value equals the condition's index, so a row's value tells which condition it has come
    // to hold after rows are removed.
    for (int i = 0; i < 101; ++i)
        conditions.push_back(filter_condition(7, CONDITION_IS_AT_LEAST, i));
    set_table_filter(conditions);
    // The import menu stops at a hundred entries as well: "Saved 99" is its last, and "Saved 100"
    // is left out.
    for (int i = 0; i < 101; ++i) {
        TABLE_FILTER saved;
        set_record_name(saved.name, ("Saved " + std::to_string(i)).c_str());
        table->add_filter(saved);
    }
    open();
    EXPECT_EQ(filled_rows(), 100);
    EXPECT_EQ(rows_of(dialog->import_menu).size(), 101u);   // the separator and 100 filters
    EXPECT_EQ(rows_of(dialog->import_menu).back(), "Saved 99");
    // At a hundred rows there is no room for another, so "+" is disabled; the first, a middle and
    // the last row are checked.
    for (const int row : {0, 50, 99})
        EXPECT_FALSE(dynamic_cast<WM_BUTTON *>(cell(row, 6))->is_enabled());
    EXPECT_EQ(stored(99).value, 99);
    EXPECT_EQ(press("OK"), 4);
    // The condition that has no row is still kept in the filter, and "OK" applies all 101.
    ASSERT_EQ(table->current_filter.conditions.count(), 101);
    EXPECT_EQ(table->current_filter.get_condition(100)->value, 100);

    // Below a hundred conditions "+" comes back.
    open();
    // Takes the conditions from 101 to 100. The rows stay full, so "+" is still disabled.
    click(0, 5);
    EXPECT_EQ(filled_rows(), 100);
    EXPECT_EQ(stored(99).value, 100);   // the hidden condition moved up
    EXPECT_FALSE(dynamic_cast<WM_BUTTON *>(cell(0, 6))->is_enabled());
    // Now 99 conditions are left and a row is free.
    click(0, 5);
    EXPECT_EQ(filled_rows(), 99);
    EXPECT_TRUE(dynamic_cast<WM_BUTTON *>(cell(0, 6))->is_enabled());
}

TEST_F(PlayerFilterDialogTest, NationalityListsTheWorldsDemonymsWithTheirFlags)
{
    DATABASE database("Nations.lg");
    database.world = std::make_unique<WORLD>(&database);
    // The empty demonym must be left out of the list. The other two come in the order they were
    // added, neither by id nor by name: 5 before 1, "Dutch" before "American".
    const struct {
        int32_t id;
        const char *demonym;
    } nations[] = {{5, "Dutch"}, {7, ""}, {1, "American"}};
    for (const auto &n : nations) {
        auto nation = std::make_unique<NATION>();
        nation->id = n.id;
        nation->demonym.set(n.demonym);
        // One nation has a flag, 12 pixels wide, so the icon's width shows that the image reached
        // the list entry.
        if (n.id == 5)
            nation->flag_image.create(12, 8);
        database.world->nations.add(std::move(nation));
    }
    DATABASE *saved = app_state.database;
    // The dialog takes its nations from this global. It points at a local database here, so it has
    // to be set before the dialog opens and put back before the test returns.
    app_state.database = &database;
    set_table_filter({filter_condition(9, CONDITION_IS, -1.0)});
    open();
    auto *nation_list = dynamic_cast<WM_LIST_BOX *>(value(0));
    ASSERT_NE(nation_list, nullptr);
    EXPECT_EQ(rows_of(nation_list), (std::vector<std::string>{"Dutch", "American"}));
    EXPECT_EQ(nation_list->get_popup()->get_item(0)->icon.width, 12);
    EXPECT_EQ(value_caption(0), "American");   // an unset value takes nation 1
    EXPECT_EQ(stored(0).value, 1);
    choose(nation_list, 5);
    EXPECT_EQ(stored(0).value, 5);
    // Any other type compares the text.
    choose(list(0, 3), CONDITION_CONTAINS);
    type_into(0, 0, "Dut");
    EXPECT_STREQ(stored(0).text, "Dut");
    // Removed by hand while the local database is still in place, and before the global goes back
    // to the saved one.
    remove_dialog_from_screen(table, dialog, true);
    app_state.database = saved;
}

}  // namespace
