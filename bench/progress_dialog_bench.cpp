// progress_dialog_bench.cpp - the global progress dialog's step and update
// with nothing due, as hot loops call them, and the allocations they make
// (the counter should read 0).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "allocation_counter.h"
#include "platform/headless/headless_backend.h"
#include "platform/main_window.h"
#include "ui/game/progress_dialog.h"
#include "ui/toolkit/page_manager.h"


namespace {

// A headless screen with a page manager and the dialog open; the back
// end's clock stands still, so no refresh falls due.
struct BENCH_SCREEN {
    BENCH_SCREEN()
    {
        reset_platform_state();
        set_platform_backend(std::make_unique<HEADLESS_BACKEND>());
        SCREEN_MODE mode;
        mode.width = 1024;
        mode.height = 768;
        create_main_window(mode);
        reset_toolkit_state();
        manager = std::make_unique<PAGE_MANAGER>();
        open_progress_bar_dialog("Simulating", "Checking contracts", 1 << 30, 0);
    }
    ~BENCH_SCREEN()
    {
        close_progress_bar_dialog();
        manager.reset();
        reset_toolkit_state();
        close_main_window();
    }
    std::unique_ptr<PAGE_MANAGER> manager;
};

void report_allocations(benchmark::State &state, int64_t before)
{
    state.counters["allocations_per_call"] = benchmark::Counter(
        static_cast<double>(allocations_so_far() - before) / static_cast<double>(state.iterations()));
}

void BM_StepNothingDue(benchmark::State &state)
{
    BENCH_SCREEN screen;
    const int64_t before = allocations_so_far();
    for (auto _ : state)
        step_progress_bar_dialog();
    report_allocations(state, before);
}
BENCHMARK(BM_StepNothingDue);

void BM_UpdateNothingDue(benchmark::State &state)
{
    BENCH_SCREEN screen;
    const char *texts[] = {"Checking contracts", "Checking rosters"};
    int turn = 0;
    const int64_t before = allocations_so_far();
    for (auto _ : state) {
        update_progress_bar_dialog(texts[turn]);
        turn ^= 1;
    }
    report_allocations(state, before);
}
BENCHMARK(BM_UpdateNothingDue);

}  // namespace
