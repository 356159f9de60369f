// table_menus_fixture.h - a table with both menus on a headless 1024 x 768
// screen in the default skin, an owner that records the table's events, and
// helpers that pick menu items and press dialog buttons as a click would.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/game_dialog_fixture.h"
#include "tables/menus/table_commands.h"
#include "tables/table/table.h"
#include "ui/game/dialog_base.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/floating_menu.h"
#include "ui/toolkit/image_cache.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"

struct EVENT_OWNER {
    std::vector<int32_t> events;   // every event but the fills and menu builds

    static int callback(TABLE *table, int32_t event, int32_t first, int32_t last, void *data,
                        DATA_DEVICE *, WM_MENU *)
    {
        auto *owner = static_cast<EVENT_OWNER *>(data);
        if (event == TABLE_EVENT_FILL_ROWS) {
            table->set_row_count(3, first, last);
            return 0;
        }
        if (event != TABLE_EVENT_VIEW_MENU_BUILT && event != TABLE_EVENT_FILTER_MENU_BUILT)
            owner->events.push_back(event);
        return 0;
    }
};

// count columns, ids 10 + i, categories of per_category columns each (id
// i / per_category, named "Group n"); the first shown columns show.
inline std::unique_ptr<TABLE_VIEW> make_categorised_view(int count, int shown, int per_category,
                                                         const char *name = "Default")
{
    std::vector<TABLE_VIEW_COLUMN> set(static_cast<size_t>(count) + 1);
    for (int i = 0; i < count; ++i) {
        const std::string column_name = "Column " + std::to_string(i);
        set[static_cast<size_t>(i)].init("", "", column_name.c_str(), static_cast<int16_t>(10 + i),
                                         static_cast<int16_t>(i / per_category), 10, 0, i < shown,
                                         static_cast<int16_t>(i < shown ? i : -1), -1, 0);
    }
    const int category_count = (count + per_category - 1) / per_category;
    std::vector<TABLE_VIEW_CATEGORY> categories(static_cast<size_t>(category_count) + 1);
    for (int c = 0; c < category_count; ++c)
        categories[static_cast<size_t>(c)].init(("Group " + std::to_string(c)).c_str(),
                                                static_cast<int16_t>(c));
    return std::make_unique<TABLE_VIEW>(name, set.data(), categories.data());
}

class TableMenusTest : public GAME_DIALOG_TEST {
protected:
    void SetUp() override
    {
        GAME_DIALOG_TEST::SetUp();
        show_default_skin_on_screen(1024, 768);
    }
    void TearDown() override
    {
        remove_all_children(root, true, false);
        tables.clear();
        GAME_DIALOG_TEST::TearDown();
        free_current_skin();
        get_image_cache()->clear();
    }

    TABLE *make_table(const TABLE_VIEW &view, uint32_t flags)
    {
        auto *table = new TABLE(0, 0, 799, 499, view, EVENT_OWNER::callback, &owner, flags, -1, "",
                                "", "");
        root->add_child(table, true);
        tables.push_back(table);
        table->monitor();   // serves the menus the construction left pending
        return table;
    }

    // The popup's rows: captions, "-" for a separator, a "!" before a
    // disabled item.
    static std::vector<std::string> rows_of(const WM_MENU *menu)
    {
        std::vector<std::string> rows;
        const WM_FLOATING_MENU *popup = menu->get_popup();
        for (int row = 0; row < popup->get_row_count(); ++row) {
            const WM_BUTTON *item = popup->get_item(row);
            rows.push_back(!item ? "-" : std::string(item->is_enabled() ? "" : "!") + item->get_caption());
        }
        return rows;
    }
    static WM_BUTTON *item_of(const WM_MENU *menu, const std::string &caption)
    {
        const WM_FLOATING_MENU *popup = menu->get_popup();
        for (int row = 0; row < popup->get_row_count(); ++row)
            if (WM_BUTTON *item = popup->get_item(row); item && caption == item->get_caption())
                return item;
        ADD_FAILURE() << "no item " << caption;
        return nullptr;
    }
    // A click on an enabled item; then the next frame serves the table.
    int choose(TABLE *table, const WM_MENU *menu, const std::string &caption)
    {
        WM_BUTTON *item = item_of(menu, caption);
        if (!item || !item->is_enabled())
            return -100;
        const int code = fire_callback(item, false);
        table->monitor();
        return code;
    }

    static std::string top_title()
    {
        DIALOG_BASE *dialog = top_dialog();
        return dialog ? dialog->get_title() : "";
    }
    static WM_BUTTON *button_of(DIALOG_BASE *dialog, const std::string &caption)
    {
        for (int slot = 0; slot < DIALOG_BUTTON_SLOTS; ++slot)
            if (WM_BUTTON *button = dialog->button_in_slot(slot); button && caption == button->get_caption())
                return button;
        return nullptr;
    }
    // Presses a button of the top dialog and acts on the code as the
    // dialog stack and the page manager would.
    int press(const std::string &caption, TABLE *table = nullptr)
    {
        DIALOG_BASE *dialog = top_dialog();
        WM_BUTTON *button = dialog ? button_of(dialog, caption) : nullptr;
        if (!button || !button->is_enabled())
            return -100;
        const int code = fire_callback(button, false);
        if (code == PMC_REMOVE_FROM_DIALOG_STACK)
            remove_dialog_from_screen(root, dialog, true);
        else if (code == PMC_DELETE_DIALOGS)
            remove_all_children(root, true, false);
        if (table)
            table->monitor();
        return code;
    }
    static void type_into_prompt(const char *text)
    {
        auto *prompt = dynamic_cast<ENTER_TEXT_DIALOG *>(top_dialog());
        ASSERT_NE(prompt, nullptr);
        prompt->set_text(text);
    }

    EVENT_OWNER owner;
    std::vector<TABLE *> tables;   // children of the root
};
