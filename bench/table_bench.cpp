// table_bench.cpp - a table of 40 columns over a list of 20,000 rows: a
// heading click served to the rows placed, one page at a time and as one
// scrolling grid, and how many screen objects are alive after the fill.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/main_window.h"
#include "scratch_home.h"
#include "tables/table/table.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/page_manager.h"

namespace {

constexpr int ROW_COUNT = 20000;
constexpr int COLUMN_COUNT = 40;

// A cell that counts how many of its kind are alive.
class COUNTED_CELL : public WM_SCREEN_OBJECT {
public:
    COUNTED_CELL() : WM_SCREEN_OBJECT(true) { ++alive; }
    ~COUNTED_CELL() override { --alive; }
    static inline int64_t alive = 0;
};

// Sorts its rows by the first sort key, as the list panels do, and places
// one cell per shown column.
struct BENCH_OWNER {
    std::vector<int32_t> order;
    std::vector<int32_t> values;

    BENCH_OWNER() : order(ROW_COUNT), values(ROW_COUNT)
    {
        for (int32_t i = 0; i < ROW_COUNT; ++i)
            values[static_cast<size_t>(i)] = (i * 7919) % 1000;
    }
    static int fill(TABLE *table, int32_t event, int32_t first, int32_t last, void *data,
                    DATA_DEVICE *, WM_MENU *)
    {
        if (event != TABLE_EVENT_FILL_ROWS)
            return 0;
        auto *owner = static_cast<BENCH_OWNER *>(data);
        std::iota(owner->order.begin(), owner->order.end(), 0);
        const TABLE_VIEW_COLUMN *key = table->current_view.get_sort_column(0);
        const bool is_descending = key && key->sort_direction;
        std::stable_sort(owner->order.begin(), owner->order.end(), [&](int32_t a, int32_t b) {
            const int32_t va = owner->values[static_cast<size_t>(a)];
            const int32_t vb = owner->values[static_cast<size_t>(b)];
            return is_descending ? va > vb : va < vb;
        });
        const int32_t bound = std::min(last, ROW_COUNT - 1);
        table->set_row_count(ROW_COUNT, first, bound);
        const int16_t shown = static_cast<int16_t>(table->current_view.shown_count());
        for (int32_t row = first; row <= bound; ++row)
            for (int16_t column = 0; column < shown; ++column) {
                auto *cell = new COUNTED_CELL;
                if (!table->set_cell(row, column, cell))
                    delete cell;
            }
        return 0;
    }
};

std::unique_ptr<TABLE_VIEW> wide_view()
{
    std::vector<TABLE_VIEW_COLUMN> set(COLUMN_COUNT + 1);
    for (int i = 0; i < COLUMN_COUNT; ++i) {
        const std::string name = "Column " + std::to_string(i);
        set[static_cast<size_t>(i)].init("C", "", name.c_str(), static_cast<int16_t>(i + 1), 0, 10, 0,
                                         1, static_cast<int16_t>(i), i == 0 ? 0 : -1, 0);
    }
    return std::make_unique<TABLE_VIEW>("Default", set.data(), nullptr);
}

struct BENCH_SCREEN {
    BENCH_SCREEN()
    {
        reset_platform_state();
        use_scratch_home();   // the table's pictures are looked up in the data folders
        set_platform_backend(std::make_unique<HEADLESS_BACKEND>());
        SCREEN_MODE mode;
        mode.width = 1024;
        mode.height = 768;
        create_main_window(mode);
        reset_toolkit_state();
        reset_grid_settings();
        manager = std::make_unique<PAGE_MANAGER>();
    }
    ~BENCH_SCREEN()
    {
        manager.reset();
        reset_toolkit_state();
        reset_platform_state();
    }
    std::unique_ptr<PAGE_MANAGER> manager;
};

void run_heading_clicks(benchmark::State &state, uint32_t flags)
{
    BENCH_SCREEN screen;
    BENCH_OWNER owner;
    const auto view = wide_view();
    // Empty keys: the bench writes no settings files.
    auto table = std::make_unique<TABLE>(0, 0, 1019, 719, *view, BENCH_OWNER::fill, &owner, flags,
                                         20, "", "", "");
    for (auto _ : state) {
        TABLE::handle_callback(nullptr, reinterpret_cast<intptr_t>(table.get()), 0);
        table->monitor();
    }
    state.counters["objects_alive"] = static_cast<double>(COUNTED_CELL::alive);
    state.counters["rows_per_page"] = table->get_rows_per_page();
}

void BM_HeadingClickOnePage(benchmark::State &state)
{
    run_heading_clicks(state, TABLE_FLAG_PAGE_SELECTOR);
}
BENCHMARK(BM_HeadingClickOnePage)->Unit(benchmark::kMillisecond);

void BM_HeadingClickWholeList(benchmark::State &state)
{
    run_heading_clicks(state, 0);
}
BENCHMARK(BM_HeadingClickWholeList)->Unit(benchmark::kMillisecond)->Iterations(3);

}   // namespace
