// progress_dialog_bench.cpp - the global progress dialog's step and update
// with nothing due, as hot loops call them, and the allocations they make
// (the counter should read 0); a refresh that falls due, drawn where
// frames are seen and kept undrawn in a headless program run.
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
    explicit BENCH_SCREEN(bool is_program_run = false)
    {
        reset_platform_state();
        auto backend = std::make_unique<HEADLESS_BACKEND>();
        // A program run keeps the system's clock, as play_year's does.
        backend->set_real_time(is_program_run);
        backend->set_frames_paced(false);
        set_platform_backend(std::move(backend));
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

// The refresh a long job's dialog makes every 300 ms.
void BM_RefreshNow(benchmark::State &state)
{
    BENCH_SCREEN screen(state.range(0) != 0);
    const char *texts[] = {"Simulating day 1", "Simulating day 2"};
    int turn = 0;
    for (auto _ : state) {
        update_progress_bar_dialog(texts[turn]);
        step_progress_bar_dialog();
        refresh_progress_bar_dialog_now();
        turn ^= 1;
    }
}
BENCHMARK(BM_RefreshNow)->ArgName("program_run")->Arg(0)->Arg(1);

}  // namespace
