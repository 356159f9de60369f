// performance_profiler_test.cpp - timers, datasets and the profile page,
// and the switches that make the profiler exist at all.
#include "utilities/performance_profiler.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/folder.h"
#include "platform/main_window.h"
#include "support/headless_platform.h"
#include "support/test_home.h"

namespace {

// The profiler functions find their data through the global performance_profiler, so each test
// points it at a fresh object of its own. Timers and datasets left by one test therefore cannot
// show up in the next.
class PerformanceProfilerTest : public TestHomeFixture {
protected:
    void SetUp() override
    {
        headless = install_headless_platform();
        performance_profiler = &profiler;
        performance_profiler_mode = 1;
        performance_timer_list_init(&profiler);
    }
    void TearDown() override
    {
        // The pointer must not outlive the fixture that holds the object. It is compared first
        // because a test may have set it to null or to a profiler made elsewhere.
        if (performance_profiler == &profiler)
            performance_profiler = nullptr;
        // A test may have raised the mode to 2, so it goes back to 0 whatever happened.
        performance_profiler_mode = 0;
        reset_platform_state();
    }

    // A page that cannot be opened reads as an empty string, not as an error, so a search for text
    // that should be absent would pass on it. Callers assert that the page was written before they
    // read it.
    std::string read_page(const FOLDER &folder)
    {
        std::ifstream file(folder.native_path("performance_data.html"));
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    PERFORMANCE_PROFILER profiler;
    HEADLESS_BACKEND *headless = nullptr;
};

} // namespace

// A timer's start is 0 while it is not running. A stop adds the runs to count and the elapsed time
// to total, then puts start back to 0.
TEST_F(PerformanceProfilerTest, TimersAddUpRunsAndFlagStopsWithoutAStart)
{
    start_performance_timer("sim_a_game");
    // The value is copied out because the next start overwrites it in the same timer. The check
    // below allows equality, as both starts can fall on one clock tick.
    const int64_t first_start = find_performance_timer("sim_a_game")->start;
    start_performance_timer("sim_a_game");   // the second start replaces the first
    EXPECT_GE(find_performance_timer("sim_a_game")->start, first_start);
    // The number of runs is cut to a whole number: 3.9 adds 3, where rounding would add 4.
    stop_performance_timer(3.9, "sim_a_game");
    PERFORMANCE_TIMER *timer = find_performance_timer("sim_a_game");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->count, 3);
    EXPECT_EQ(timer->start, 0);
    EXPECT_GT(timer->total, 0);
    EXPECT_FALSE(timer->low_resolution);

    // The count goes from 3 to 4 while the total has no time for the fourth run. The
    // low_resolution flag records that the two no longer match.
    stop_performance_timer(1, "sim_a_game");   // not running: runs count, no time
    EXPECT_EQ(timer->count, 4);
    EXPECT_TRUE(timer->low_resolution);

    stop_performance_timer(1, "never_started");   // no timer: nothing happens
    // Empty, non-ASCII and null names make no timer, and neither did the stop of an unknown name
    // above, so sim_a_game stays the only entry.
    start_performance_timer("");
    start_performance_timer("\xE9t\xE9");
    start_performance_timer(nullptr);
    EXPECT_EQ(profiler.timers.size(), 1u);
}

// With a null global pointer, starts and stops are silent, a dataset request gives null and
// writing the page reports failure. The fixture's object is still reachable directly, which lets
// the last check prove that nothing was stored in it.
TEST_F(PerformanceProfilerTest, NothingHappensWithoutTheProfiler)
{
    performance_profiler = nullptr;
    start_performance_timer("load_database");
    stop_performance_timer(1, "load_database");
    EXPECT_EQ(start_performance_dataset("advance_world"), nullptr);
    EXPECT_FALSE(write_performance_data_page(home.folder()));
    EXPECT_TRUE(profiler.timers.empty());
}

// A scope starts its timer when made and stops it with one run when destroyed. A scope whose name
// is already running does neither, so nested calls count their time once: the count ends at 1, not
// 2.
TEST_F(PerformanceProfilerTest, ScopesTimeTheOutermostRunAndTellTheObserver)
{
    // The observer lambda captures nothing, so the text it appends to has to be static.
    static std::string told;
    performance_timer_observer = [](const PERFORMANCE_TIMER &timer, bool started) {
        told += std::string(started ? "+" : "-") + timer.name.c_str() + " ";
    };
    {
        // Scopes end in reverse order, so save_database stops before compute_standings. The inner
        // scope ends between them and reports nothing.
        const PERFORMANCE_TIMER_SCOPE outer("compute_standings");
        const PERFORMANCE_TIMER_SCOPE inner("compute_standings");   // held by the outer one
        const PERFORMANCE_TIMER_SCOPE other("save_database");
    }
    performance_timer_observer = nullptr;
    EXPECT_EQ(told, "+compute_standings +save_database -save_database -compute_standings ");
    EXPECT_EQ(find_performance_timer("compute_standings")->count, 1);
    EXPECT_EQ(find_performance_timer("compute_standings")->start, 0);
    EXPECT_EQ(find_performance_timer("save_database")->count, 1);

    performance_profiler = nullptr;
    { const PERFORMANCE_TIMER_SCOPE unseen("load_database"); }
    // The pointer goes back before the lookup, so that a null answer means there is no such timer,
    // not merely no profiler.
    performance_profiler = &profiler;
    EXPECT_EQ(find_performance_timer("load_database"), nullptr);
}

// Starting a dataset takes the first stamp itself, and n stamps give n - 1 intervals. One stamp
// therefore measures 0, and the two added here make two intervals.
TEST_F(PerformanceProfilerTest, DatasetsGiveIntervalsBetweenStamps)
{
    PERFORMANCE_DATASET *dataset = start_performance_dataset("advance_world");
    ASSERT_NE(dataset, nullptr);
    EXPECT_EQ(get_performance_dataset_usec(dataset), 0);   // one stamp
    add_performance_stamp(dataset);
    add_performance_stamp(dataset);
    EXPECT_GE(get_performance_dataset_usec(dataset), 0);
    VOND_STRING text;
    format_performance_dataset(&text, "2012-04-01\t", dataset, "\tTotal");
    const std::string line = text.c_str();
    EXPECT_EQ(line.substr(0, 11), "2012-04-01\t");
    EXPECT_EQ(line.substr(line.size() - 6), "\tTotal");
    // Three stamps print two intervals with one tab between them. The prefix and the suffix bring
    // one tab each, which makes 3.
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 3);   // prefix, between the two, suffix

    // A second start under the same name reuses the object and cuts its three stamps back to one,
    // so no duplicate entry appears.
    EXPECT_EQ(start_performance_dataset("advance_world"), dataset);   // emptied again
    EXPECT_EQ(dataset->stamps.size(), 1u);
    start_performance_dataset("archive_and_upload_league_file");
    // Deletion goes by name and leaves the other dataset as the only entry, at index 0.
    delete_performance_dataset("advance_world");
    ASSERT_EQ(profiler.datasets.size(), 1u);
    EXPECT_TRUE(profiler.datasets[0]->name.equals_text("archive_and_upload_league_file"));
}

TEST_F(PerformanceProfilerTest, ThePageListsTimersOrSaysThereAreNone)
{
    const FOLDER folder = home.folder();
    ASSERT_TRUE(write_performance_data_page(folder));
    std::string page = read_page(folder);
    EXPECT_NE(page.find("<h2>No performance data saved</h2>"), std::string::npos);
    EXPECT_EQ(page.find("<table"), std::string::npos);
    EXPECT_NE(page.find("created by the KVRN performance profiler"), std::string::npos);

    start_performance_timer("report_creation");
    stop_performance_timer(2, "report_creation");
    // The count becomes 2 + 1 = 3, and the flag puts the error text into the notes cell, after the
    // timer's own note.
    stop_performance_timer(1, "report_creation");   // not running now: flagged
    find_performance_timer("report_creation")->note.set("reports");
    ASSERT_TRUE(write_performance_data_page(folder));
    page = read_page(folder);
    EXPECT_NE(page.find("<td>ID</td><td>Notes</td><td>Count</td><td>Seconds</td><td>Average usec</td>"),
              std::string::npos);
    // The expected row stops after the count, because seconds and average differ from run to run.
    EXPECT_NE(page.find("<tr><td>report_creation</td><td>reports<br><b>Error: system timer "
                        "resolution too low, values are inaccurate</b></td><td>3</td>"),
              std::string::npos);
    EXPECT_EQ(page.find("No performance data saved"), std::string::npos);
    EXPECT_TRUE(headless->opened_addresses().empty());   // mode 1 opens nothing
}

TEST_F(PerformanceProfilerTest, SettingsMakeItAndShutdownWritesTheDebugPage)
{
    // The fixture's object is taken out first, so that a pointer found later can only come from
    // start_performance_profiler. That call refuses when its first argument is false, and it
    // refuses mode 3.
    performance_profiler = nullptr;
    SCREEN_MODE mode;   // the shell opens pages only once the window exists
    mode.width = 64;
    mode.height = 48;
    ASSERT_TRUE(create_main_window(mode));
    EXPECT_FALSE(start_performance_profiler(false, 2));   // developer tools are off
    EXPECT_FALSE(start_performance_profiler(true, 3));
    ASSERT_TRUE(start_performance_profiler(true, 2));
    ASSERT_NE(performance_profiler, nullptr);
    EXPECT_EQ(performance_profiler_mode, 2);

    start_performance_timer("load_database");
    stop_performance_timer(1, "load_database");
    start_performance_dataset("advance_world");
    // Stopping writes the page and clears the global pointer, so the timer can only be checked in
    // the file afterwards.
    stop_performance_profiler();
    EXPECT_EQ(performance_profiler, nullptr);
    FOLDER debug("$MYUSERDATA/debug");
    ASSERT_TRUE(debug.file_exists("performance_data.html"));
    EXPECT_NE(read_page(debug).find("<tr><td>load_database</td>"), std::string::npos);
    ASSERT_EQ(headless->opened_addresses().size(), 1u);   // mode 2 shows the page
}
