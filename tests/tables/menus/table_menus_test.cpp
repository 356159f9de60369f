// table_menus_test.cpp - the view and filter menus as the user meets them:
// their items and captions, the not-saved and overwrite questions, saving,
// clearing, heading clicks with the sub-sort key and the events sent.
#include "tables/menus/table_commands.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/input.h"
#include "support/table_menus_fixture.h"
#include "tables/dialogs/table_lists_dialog.h"
#include "ui/game/message_box.h"
#include "ui/game/page_selector.h"
#include "ui/game/record_name.h"

namespace {

using TABLE_MENUS_ROWS = std::vector<std::string>;

// Most tables below carry both menus, so that each test can also see that one menu leaves the
// other alone.
constexpr uint32_t TABLE_MENUS_BOTH_MENUS = TABLE_FLAG_VIEW_MENU | TABLE_FLAG_FILTER_MENU;

// Conditions made here differ only in their id; type, value and enabled are the same for each.
TABLE_FILTER_CONDITION condition_on(int16_t id)
{
    TABLE_FILTER_CONDITION condition;
    condition.id = id;
    condition.type = 1;
    condition.value = 5;
    condition.enabled = 1;
    return condition;
}

// Builds a filter for the tests. An empty name stands for one the user has put together but not
// saved, and a name too long for the field is cut by snprintf.
std::unique_ptr<TABLE_FILTER> filter_named(const char *name, int conditions)
{
    auto filter = std::make_unique<TABLE_FILTER>();
    std::snprintf(filter->name, sizeof filter->name, "%s", name);
    // The ids count up from 10, so two conditions get 10 and 11 and are never equal to each other.
    for (int i = 0; i < conditions; ++i)
        filter->add_condition(condition_on(static_cast<int16_t>(10 + i)));
    return filter;
}

TEST_F(TableMenusTest, TheMenusListTheirItemsAndStandSideBySide)
{
    // The second number is how many columns show at first: the tests below count 3 for this view
    // and 1 for a view made with 6, 1, 3.
    const auto view = make_categorised_view(6, 3, 3);
    TABLE *table = make_table(*view, TABLE_MENUS_BOTH_MENUS);
    ASSERT_NE(table->view_menu, nullptr);
    ASSERT_NE(table->filter_menu, nullptr);
    EXPECT_STREQ(table->view_menu->get_caption(), "View : Default");
    // In these lists "!" marks a disabled entry and "-" a separator. With nothing changed and
    // nothing saved, both saving and editing are disabled.
    EXPECT_EQ(rows_of(table->view_menu),
              (TABLE_MENUS_ROWS{"Customize...", "!Save View...", "-", "Default", "-", "!Edit Views..."}));
    EXPECT_STREQ(table->filter_menu->get_caption(), "Filter : NONE");
    EXPECT_EQ(rows_of(table->filter_menu),
              (TABLE_MENUS_ROWS{"Customize...", "!Save Filter...", "!Clear Filter", "-", "!Edit Filters..."}));
    // The filter menu right of the view menu, one ring for both.
    EXPECT_EQ(table->filter_menu->x, table->view_menu->x + table->view_menu->width + 4);
    // With two menus the ring closes on itself: each one's ring_next is the other.
    EXPECT_EQ(table->view_menu->ring_next, table->filter_menu);
    EXPECT_EQ(table->filter_menu->ring_next, table->view_menu);
    // The bar holds the menus above the body.
    EXPECT_GE(table->background->y, table->view_menu->y + table->view_menu->height);

    // Fixed menus: the entries only, no separator before the built-in view.
    auto mine = make_categorised_view(6, 2, 3, "Mine");
    TABLE *fixed = make_table(*view, TABLE_MENUS_BOTH_MENUS | TABLE_FLAG_VIEW_MENU_FIXED |
                                         TABLE_FLAG_FILTER_MENU_FIXED);
    fixed->add_view(*mine);
    fixed->add_filter(*filter_named("Young", 1));
    // Entries added to the lists are looked for in the menus only after monitor() has run. Where a
    // test changes current_view directly, it calls create_view_menu() instead.
    fixed->monitor();
    EXPECT_EQ(rows_of(fixed->view_menu), (TABLE_MENUS_ROWS{"Default", "-", "Mine"}));
    EXPECT_EQ(rows_of(fixed->filter_menu), (TABLE_MENUS_ROWS{"!Clear Filter", "-", "Young"}));

    // A view's icon goes onto its entry.
    mine->icon.create(6, 6);
    // The same view goes in a second time under the same name, now with an icon. The popup then
    // holds Default, a separator, Mine and Mine, so row 3 is the new entry and row 2 the earlier
    // one, which must stay without an icon.
    fixed->add_view(*mine);
    fixed->monitor();
    EXPECT_EQ(fixed->view_menu->get_popup()->get_item(3)->icon.width, 6);
    EXPECT_EQ(fixed->view_menu->get_popup()->get_item(2)->icon.width, 0);
}

TEST_F(TableMenusTest, TheFilterCaptionNamesTheFilterOrWhatItHolds)
{
    const auto view = make_categorised_view(6, 3, 3);
    // 255 characters is long enough to overflow the filter caption but not the view caption.
    const std::string long_name(255, 'n');
    // A name wins over the contents; without one the caption is "Custom" or "NONE", depending on
    // whether there are conditions. The same conditions decide whether the filter can be cleared.
    const struct {
        const char *name;
        int conditions;
        std::string caption;
        bool can_clear;
    } cases[] = {
        {"", 2, "Filter : Custom", true},
        {"", 0, "Filter : NONE", false},
        {"Young", 1, "Filter : Young", true},
        {long_name.c_str(), 1, "Filter : " + long_name.substr(0, 263 - 9 - 3) + "...", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption.substr(0, 20));
        // A new table for each case, so no filter or caption is carried over from the case before.
        TABLE *table = make_table(*view, TABLE_MENUS_BOTH_MENUS);
        table->set_filter(*filter_named(c.name, c.conditions));
        table->monitor();
        EXPECT_EQ(table->filter_menu->get_caption(), c.caption);
        EXPECT_EQ(item_of(table->filter_menu, "Clear Filter")->is_enabled(), c.can_clear);
    }
    // "View : " leaves room for the longest name.
    TABLE *table = make_table(*view, TABLE_MENUS_BOTH_MENUS);
    // "View : " takes 7 characters, and 7 + 255 = 262 stays within the 263 that the filter caption
    // reaches, so nothing is cut here.
    set_record_name(table->current_view.name, long_name.c_str());
    table->create_view_menu();
    EXPECT_EQ(std::string(table->view_menu->get_caption()), "View : " + long_name);
}

TEST_F(TableMenusTest, ChoosingAnotherViewAsksFirstOnlyWhenTheViewIsNotListed)
{
    const auto view = make_categorised_view(6, 3, 3);
    const auto narrow = make_categorised_view(6, 1, 3, "Narrow");
    TABLE *table = make_table(*view, TABLE_MENUS_BOTH_MENUS);
    table->add_view(*narrow);
    table->monitor();

    // A sort click alone leaves the view listed: no question.
    TABLE::handle_callback(nullptr, reinterpret_cast<intptr_t>(table), 1);
    // The last argument of the callback above is the column whose heading is clicked. The click
    // changes the sort keys, which do not count when the view is compared with the listed ones.
    table->monitor();
    EXPECT_EQ(choose(table, table->view_menu, "Narrow"), PMC_NOTHING);
    EXPECT_EQ(top_dialog(), nullptr);
    EXPECT_EQ(table->current_view.shown_count(), 1);
    EXPECT_STREQ(table->view_menu->get_caption(), "View : Narrow");

    // Customised: the question; "No" keeps the view, "Yes" switches.
    table->current_view.set_column_shown(14, true);
    choose(table, table->view_menu, "Default");
    EXPECT_EQ(top_title(), "View Not Saved");
    EXPECT_EQ(press("No", table), PMC_REMOVE_FROM_DIALOG_STACK);
    // Still the one column of "Narrow" plus column 14, so "No" has left the change in place. The
    // question must therefore come again on the next choice.
    EXPECT_EQ(table->current_view.shown_count(), 2);
    EXPECT_EQ(top_dialog(), nullptr);
    choose(table, table->view_menu, "Default");
    EXPECT_EQ(press("Yes", table), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(table->current_view.shown_count(), 3);
    EXPECT_STREQ(table->current_view.name, "Default");
    // Switching views, with or without the question, sends the owner no event.
    EXPECT_TRUE(owner.events.empty());
}

TEST_F(TableMenusTest, SavingUnderATakenNameAsksToOverwriteIt)
{
    const auto view = make_categorised_view(6, 3, 3);
    const auto mine = make_categorised_view(6, 1, 3, "Mine");
    TABLE *table = make_table(*view, TABLE_MENUS_BOTH_MENUS);
    table->add_view(*mine);
    table->monitor();
    // The current view now differs from both listed ones, and rebuilding the menu makes "Save
    // View..." available.
    table->current_view.set_column_shown(15, true);
    table->create_view_menu();
    choose(table, table->view_menu, "Save View...");
    ASSERT_EQ(top_title(), "Save View");
    EXPECT_FALSE(button_of(top_dialog(), "Save")->is_enabled());   // empty name
    // Differs from the saved "Mine" in case only and must still count as taken. The question below
    // names the view as it was saved, not as it was typed.
    type_into_prompt("MINE");
    // PMC_NOTHING leaves the prompt on the stack, and the question opens on top of it.
    EXPECT_EQ(press("Save", table), PMC_NOTHING);
    ASSERT_EQ(top_title(), "Overwrite View");
    EXPECT_NE(std::string(static_cast<MESSAGE_BOX *>(top_dialog())->message_label()->get_text())
                  .find("named 'Mine'"),
              std::string::npos);
    // "No": the prompt stays for another name.
    EXPECT_EQ(press("No", table), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(top_title(), "Save View");
    EXPECT_TRUE(owner.events.empty());
    // The prompt still holds the typed name, so pressing Save again leads to the same question.
    EXPECT_EQ(press("Save", table), PMC_NOTHING);
    // Two dialogs are open at this point, the question and the prompt under it. This result takes
    // both away, where "No" removed only the question.
    EXPECT_EQ(press("Yes", table), PMC_DELETE_DIALOGS);
    EXPECT_EQ(top_dialog(), nullptr);
    // Still one view: the saved one was replaced, not joined by a second.
    ASSERT_EQ(table->saved_views.count(), 1);
    EXPECT_STREQ(table->saved_views.get(0)->name, "MINE");   // as typed
    EXPECT_TRUE(table->saved_views.get(0)->same_layout(table->current_view));
    EXPECT_STREQ(table->current_view.name, "Default");        // keeps its own
    // A single event for the whole exchange, sent by the overwrite and not by the refused attempt.
    EXPECT_EQ(owner.events, std::vector<int32_t>{TABLE_EVENT_LISTS_CHANGED});
    EXPECT_TRUE(table->views_changed);
}

TEST_F(TableMenusTest, SavingUnderANewNameNamesTheCurrentView)
{
    const auto view = make_categorised_view(6, 3, 3);
    TABLE *table = make_table(*view, TABLE_MENUS_BOTH_MENUS);
    // Two conditions without a name make the filter an unsaved one from the start, so its half of
    // the loop needs no further change before saving.
    table->set_filter(*filter_named("", 2));
    table->monitor();
    for (const bool is_view : {true, false}) {
        SCOPED_TRACE(is_view ? "view" : "filter");
        WM_MENU *menu = is_view ? table->view_menu : table->filter_menu;
        if (is_view) {
            table->current_view.set_column_shown(15, true);
            table->create_view_menu();
            // The menu is fetched again after each step that rebuilds it, here and once more after
            // saving, so that the checks do not read an older one.
            menu = table->view_menu;
        }
        choose(table, menu, is_view ? "Save View..." : "Save Filter...");
        type_into_prompt("Scouting");
        // With a free name there is no question, so only the prompt itself has to leave the stack.
        EXPECT_EQ(press("Save", table), PMC_REMOVE_FROM_DIALOG_STACK);
        EXPECT_EQ(top_dialog(), nullptr);
        menu = is_view ? table->view_menu : table->filter_menu;
        EXPECT_STREQ(menu->get_caption(), is_view ? "View : Scouting" : "Filter : Scouting");
        // The saved entry now matches the current one, so there is nothing left to save, while the
        // list has its first entry to edit.
        EXPECT_FALSE(item_of(menu, is_view ? "Save View..." : "Save Filter...")->is_enabled());
        EXPECT_TRUE(item_of(menu, is_view ? "Edit Views..." : "Edit Filters...")->is_enabled());
        EXPECT_NE(std::find(rows_of(menu).begin(), rows_of(menu).end(), "Scouting"),
                  rows_of(menu).end());
    }
    EXPECT_EQ(owner.events,
              (std::vector<int32_t>{TABLE_EVENT_LISTS_CHANGED, TABLE_EVENT_LISTS_CHANGED}));
}

TEST_F(TableMenusTest, ClearingAnUnsavedFilterAsksAndReturnsToPageOne)
{
    const auto view = make_categorised_view(6, 3, 3);
    TABLE *table = make_table(*view, TABLE_MENUS_BOTH_MENUS | TABLE_FLAG_PAGE_SELECTOR);
    table->set_filter(*filter_named("", 2));
    table->monitor();
    // The count is set first so that page 3 exists when it is chosen.
    table->page_selector->set_page_count(4);
    table->page_selector->set_current_page(3);
    choose(table, table->filter_menu, "Clear Filter");
    ASSERT_EQ(top_title(), "Filter Not Saved");
    // The conditions are still there while the question is open; only "Yes" clears them.
    EXPECT_EQ(table->current_filter.conditions.count(), 2);
    EXPECT_EQ(press("Yes", table), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(table->current_filter.conditions.count(), 0);
    // Other rows match once the filter is gone, so page 3 would no longer show what it did before.
    EXPECT_EQ(table->page_selector->get_current_page(), 1);
    EXPECT_STREQ(table->filter_menu->get_caption(), "Filter : NONE");

    // A saved filter is chosen without a question while the filter is listed.
    table->add_filter(*filter_named("Young", 1));
    table->monitor();
    EXPECT_EQ(choose(table, table->filter_menu, "Young"), PMC_NOTHING);
    EXPECT_EQ(top_dialog(), nullptr);
    EXPECT_STREQ(table->filter_menu->get_caption(), "Filter : Young");
    // "Customize..." is the owner's.
    choose(table, table->filter_menu, "Customize...");
    // The list holds this one event, so clearing the filter and choosing a saved one have sent
    // none.
    EXPECT_EQ(owner.events, std::vector<int32_t>{TABLE_EVENT_CUSTOMIZE_FILTER});
}

TEST_F(TableMenusTest, TheSubSortKeyAddsAKeyOnlyWhileTheWindowHasTheKeyboard)
{
    const auto view = make_categorised_view(6, 3, 3);
    // The second click happens with the key held in both cases; only the keyboard focus differs.
    const struct {
        bool has_focus;
        int keys;
    } cases[] = {{true, 2}, {false, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.has_focus ? "focus" : "no focus");
        TABLE *table = make_table(*view, TABLE_MENUS_BOTH_MENUS);
        const auto data = reinterpret_cast<intptr_t>(table);
        // A plain click on column 0 gives the view its first sort key. The click on column 2 then
        // adds a second one, or replaces the first when the window has no focus.
        TABLE::handle_callback(nullptr, data, 0);
        headless->set_keyboard_focus(c.has_focus);
        headless->set_key_held(VK_LSHIFT, true);
        TABLE::handle_callback(nullptr, data, 2);
        // Key and focus are put back before the checks, since the headless backend is shared with
        // whatever runs next.
        headless->set_key_held(VK_LSHIFT, false);
        headless->set_keyboard_focus(true);
        EXPECT_EQ(table->current_view.sort_keys.count(), c.keys);
        // The mask picks out the two flags and requires both, whatever other flags are set.
        EXPECT_EQ(table->dirty & (TABLE_DIRTY_GRID | TABLE_DIRTY_ROWS),
                  TABLE_DIRTY_GRID | TABLE_DIRTY_ROWS);
    }
}

TEST_F(TableMenusTest, EditOkRebuildsTheMenuWithoutAnEvent)
{
    const auto view = make_categorised_view(6, 3, 3);
    const auto mine = make_categorised_view(6, 1, 3, "Mine");
    TABLE *table = make_table(*view, TABLE_MENUS_BOTH_MENUS);
    table->add_view(*mine);
    table->monitor();
    choose(table, table->view_menu, "Edit Views...");
    ASSERT_EQ(top_title(), "Edit Views");
    auto *dialog = static_cast<TABLE_VIEWS_DIALOG *>(top_dialog());
    EXPECT_EQ(open_edit_views_dialog, dialog);
    // Selects the first entry, because the delete button works on the selected one.
    TABLE_LIST_DIALOG<TABLE_VIEW>::handle_callback(
        nullptr, reinterpret_cast<intptr_t>(dialog),
        reinterpret_cast<intptr_t>(dialog->items.get(0)));
    fire_callback(dialog->delete_button, false);
    EXPECT_EQ(press("OK", table), PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(open_edit_views_dialog, nullptr);   // cleared with the dialog
    EXPECT_EQ(table->saved_views.count(), 0);
    // With the last saved view gone there is nothing to edit, which also shows that the menu was
    // rebuilt without a call to monitor() here.
    EXPECT_FALSE(item_of(table->view_menu, "Edit Views...")->is_enabled());
    // Unlike saving a view, confirming the edited list sends the owner nothing.
    EXPECT_TRUE(owner.events.empty());
}

}  // namespace

namespace {

TEST_F(TableMenusTest, ATableThatGoesTakesItsOpenDialogsWithIt)
{
    const auto view = make_categorised_view(6, 3, 3);
    const auto mine = make_categorised_view(6, 1, 3, "Mine");
    // The first round has one dialog open for the table that goes, the second has two, with the
    // rename prompt on top of Edit Views.
    for (const bool with_rename : {false, true}) {
        SCOPED_TRACE(with_rename ? "Edit Views and its rename prompt" : "Customize View");
        TABLE *table = make_table(*view, TABLE_MENUS_BOTH_MENUS);
        TABLE *other = make_table(*view, TABLE_MENUS_BOTH_MENUS);
        table->add_view(*mine);
        table->monitor();
        if (with_rename) {
            choose(table, table->view_menu, "Edit Views...");
            auto *dialog = static_cast<TABLE_VIEWS_DIALOG *>(open_edit_views_dialog);
            TABLE_LIST_DIALOG<TABLE_VIEW>::handle_callback(
                nullptr, reinterpret_cast<intptr_t>(dialog),
                reinterpret_cast<intptr_t>(dialog->items.get(0)));
            fire_callback(dialog->rename_button, false);
            EXPECT_NE(open_rename_view_prompt, nullptr);
        } else {
            choose(table, table->view_menu, "Customize...");
        }
        // Another table's prompt stays.
        other->current_view.set_column_shown(15, true);
        // The other table needs a changed view and a rebuilt menu before its "Save View..." can be
        // chosen.
        other->create_view_menu();
        choose(other, other->view_menu, "Save View...");
        ASSERT_NE(open_name_prompt, nullptr);
        root->remove_child(table, true, false);
        // The pointer leaves the fixture's list along with the table, so that it is not used again
        // later.
        tables.erase(std::find(tables.begin(), tables.end(), table));
        // The three pointers are checked in both rounds; those whose dialog was not opened in a
        // round must simply still be null.
        EXPECT_EQ(open_customize_view_dialog, nullptr);
        EXPECT_EQ(open_edit_views_dialog, nullptr);
        EXPECT_EQ(open_rename_view_prompt, nullptr);
        EXPECT_EQ(top_dialog(), open_name_prompt);
        int dialogs = 0;
        // The stack can hold objects that are not dialogs, so the cast picks out the ones to
        // count. A count of 1 also rules out a dialog left behind below the top one.
        for (WM_SCREEN_OBJECT *object : wm_toolkit.dialog_stack)
            dialogs += dynamic_cast<DIALOG_BASE *>(object) != nullptr;
        EXPECT_EQ(dialogs, 1);
        // Closes the remaining prompt so that the next round starts without it.
        press("Cancel", other);
    }
}

}  // namespace
