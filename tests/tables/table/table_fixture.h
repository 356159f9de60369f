// table_fixture.h - a headless screen with a skin of named table styles, a
// home folder for the settings files, and a stub owner that fills a table
// with numbered labels.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/test_home.h"
#include "support/widget_fixture.h"
#include "tables/table/table.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"

// Answers every fill with rows labels "row.column" and records what it was
// asked for.
struct STUB_OWNER {
    int32_t rows = 0;
    int fills = 0;
    std::vector<std::pair<int32_t, int32_t>> asked;
    int32_t placed = 0;

    static int callback(TABLE *table, int32_t event, int32_t first, int32_t last, void *data,
                        DATA_DEVICE *, WM_MENU *)
    {
        auto *owner = static_cast<STUB_OWNER *>(data);
        if (event != TABLE_EVENT_FILL_ROWS)
            return 0;
        ++owner->fills;
        owner->asked.emplace_back(first, last);
        const int32_t bound = std::min(last, owner->rows - 1);
        table->set_row_count(owner->rows, first, bound);
        for (int32_t row = first; row <= bound; ++row) {
            for (int16_t column = 0; column < table->current_view.shown_count(); ++column) {
                const std::string text = std::to_string(row) + "." + std::to_string(column);
                auto *label = new WM_SCRIPT(nullptr, 0, 0, 0, 0, text.c_str());
                if (table->set_cell(row, column, label))
                    ++owner->placed;
                else
                    delete label;
            }
        }
        return 0;
    }
};

// Column i: id 10 + i, name "Column i", code "Ci", category i / 2.
inline std::unique_ptr<TABLE_VIEW> make_view(int column_count, int shown, uint16_t repeat = 1,
                                             int16_t width = 10)
{
    std::vector<TABLE_VIEW_COLUMN> set(static_cast<size_t>(column_count) + 1);
    for (int i = 0; i < column_count; ++i) {
        const std::string name = "Column " + std::to_string(i), code = "C" + std::to_string(i);
        set[static_cast<size_t>(i)].init(code.c_str(), "", name.c_str(), static_cast<int16_t>(10 + i),
                                         static_cast<int16_t>(i / 2), width, 0, i < shown,
                                         static_cast<int16_t>(i < shown ? i : -1), -1, 0);
    }
    auto view = std::make_unique<TABLE_VIEW>("Default", set.data(), nullptr);
    view->repeat_count = repeat;
    return view;
}

class TableTest : public WIDGET_TEST {
protected:
    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        home = std::make_unique<TEST_HOME>();   // after the platform's reset
        init_current_skin();
        uint32_t colour = 0xFF000001;
        for (const char *position : {"ONLY", "FIRST", "MIDDLE", "LAST"})
            for (const char *size : {"", "_SMALL"})
                for (const char *kind : {"", "_SORTING", "_NON_SORTABLE"})
                    add_style(std::string("TABLE_HEADING_") + position + size + kind, colour++);
        current_skin->sort_lists();
    }
    void TearDown() override
    {
        tables.clear();
        free_current_skin();
        home.reset();
        WIDGET_TEST::TearDown();
    }

    void add_style(const std::string &name, uint32_t colour)
    {
        WM_STYLE_SET *style = current_skin->add_style_set();
        style->name = name;
        make_plain_style(style, colour, 0xFF000000);
        style->font_x_sz = style->font_y_sz = 11;
        style->drawing_flags |= SSF_LEFT_JUSTIFY_TEXT;
        style_colours.emplace_back(name, colour);
    }
    // The style a heading was made with, by its background colour.
    std::string style_of(uint32_t colour) const
    {
        for (const auto &[name, value] : style_colours)
            if (value == colour)
                return name;
        return "?";
    }

    // A table whose grid shows visible_rows rows (the heading among them)
    // of 20 pixels inside its 1-pixel border; with a page selector the bar
    // comes on top.
    TABLE *make_table(const TABLE_VIEW &view, uint32_t flags, int visible_rows,
                      const char *key = "")
    {
        const int bar = (flags & TABLE_FLAG_PAGE_SELECTOR) ? 22 : 0;
        const std::string name = key;
        const std::string state = name.empty() ? "" : name + "_state";
        const std::string views = name.empty() ? "" : name + "_views";
        const std::string filters = name.empty() ? "" : name + "_filters";
        auto table = std::make_unique<TABLE>(0, 0, 299, bar + 20 * visible_rows + 1, view,
                                             STUB_OWNER::callback, &owner, flags, 20, state.c_str(),
                                             views.c_str(), filters.c_str());
        tables.push_back(std::move(table));
        return tables.back().get();
    }

    std::unique_ptr<TEST_HOME> home;
    STUB_OWNER owner;
    std::vector<std::unique_ptr<TABLE>> tables;
    std::vector<std::pair<std::string, uint32_t>> style_colours;
};
