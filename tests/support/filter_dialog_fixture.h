// filter_dialog_fixture.h - a filter dialog of a catalogue's table (the
// player or coach filter) over that table, the error boxes recorded, and
// the helpers that read its condition rows.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/table_menus_fixture.h"
#include "tables/dialogs/filter_dialog.h"
#include "tables/records/table_filter.h"
#include "tables/records/table_filter_condition.h"
#include "tables/records/table_view.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/program_log.h"

// An enabled condition of one attribute; secondary -1 (none) unless given.
inline TABLE_FILTER_CONDITION filter_condition(int16_t id, uint8_t type, double value, bool logical_or = false,
                                               bool enabled = true, double second = -1.0)
{
    TABLE_FILTER_CONDITION condition;
    condition.id = id;
    condition.type = type;
    condition.value = value;
    condition.secondary_value = second;
    condition.enabled = enabled ? 1 : 0;
    condition.logical_or = logical_or ? 1 : 0;
    return condition;
}

template <typename DIALOG> class FILTER_DIALOG_TEST : public TableMenusTest {
protected:
    // The table of the catalogue's columns and categories, with its filter
    // menu; the error boxes from here on recorded.
    void show_table(const TABLE_VIEW_COLUMN *columns, const TABLE_VIEW_CATEGORY *categories)
    {
        error_boxes.clear();
        set_message_box_presenter(record_box);
        view = std::make_unique<TABLE_VIEW>("Default", columns, categories);
        table = make_table(*view, TABLE_FLAG_FILTER_MENU);
    }
    void TearDown() override
    {
        dialog = nullptr;
        set_message_box_presenter(nullptr);
        install_ui_game_hooks(UI_GAME_HOOKS{});
        TableMenusTest::TearDown();
    }

    void set_table_filter(const std::vector<TABLE_FILTER_CONDITION> &conditions)
    {
        TABLE_FILTER filter;
        for (const auto &condition : conditions)
            filter.conditions.add(std::make_unique<TABLE_FILTER_CONDITION>(condition));
        table->set_filter(filter);
    }
    // The dialog over the table; its owner is the list, whose "OK" applies.
    DIALOG *open(uint8_t flags = 4)
    {
        dialog = new DIALOG(table, flags, reinterpret_cast<intptr_t>(&dialog), reinterpret_cast<intptr_t>(&dialog),
                            owner_callback);
        add_dialog_to_screen(dialog, table, false);
        return dialog;
    }

    WM_SCREEN_OBJECT *cell(int row, int column) const { return dialog->grid->get_cell_object(row, column); }
    WM_LIST_BOX *list(int row, int column) const { return dynamic_cast<WM_LIST_BOX *>(cell(row, column)); }
    // The value cell's controls: one, or the two of a nested pair.
    WM_SCREEN_OBJECT *value(int row, int which = 0) const
    {
        WM_SCREEN_OBJECT *object = cell(row, 4);
        if (auto *pair = dynamic_cast<WM_GRID *>(object))
            return pair->get_cell_object(0, which == 0 ? 0 : 2);
        return which == 0 ? object : nullptr;
    }
    std::string edit_text(int row, int which = 0) const
    {
        const auto *edit = dynamic_cast<WM_TEXT_EDIT *>(value(row, which));
        return edit ? edit->get_text() : "<none>";
    }
    int filled_rows() const
    {
        int rows = 0;
        for (int r = 0; r < dialog->grid->get_row_count(); ++r)
            rows += cell(r, 0) != nullptr;
        return rows;
    }
    const TABLE_FILTER_CONDITION &stored(int row) const { return *dialog->filter.get_condition(row); }

    // The list's answer to the dialog's buttons: "OK" applies.
    static int owner_callback(WM_SCREEN_OBJECT *, intptr_t owner, intptr_t value)
    {
        auto **shown = reinterpret_cast<DIALOG **>(owner);
        if (value == FILTER_DIALOG_OK)
            return (*shown)->action_changes() ? 4 : 0;
        return 4;
    }

    static inline std::vector<std::string> error_boxes;   // the texts of the error boxes shown
    std::unique_ptr<TABLE_VIEW> view;
    TABLE *table = nullptr;
    DIALOG *dialog = nullptr;

private:
    static void record_box(MESSAGE_BOX_KIND kind, const char *, const char *text, const char *)
    {
        if (kind == MESSAGE_BOX_KIND::ERROR)
            error_boxes.emplace_back(text ? text : "");
    }
};
