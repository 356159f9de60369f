// performance_profiler.cpp - the timers, the time-stamp datasets and the
// profile page.
#include "utilities/performance_profiler.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/folder.h"
#include "platform/main_window.h"
#include "platform/text_file.h"
#include "utilities/program_log.h"

PERFORMANCE_PROFILER *performance_profiler = nullptr;

namespace {

// The profiler the settings started; performance_profiler points at it.
std::unique_ptr<PERFORMANCE_PROFILER> &started_profiler()
{
    static std::unique_ptr<PERFORMANCE_PROFILER> profiler;
    return profiler;
}

}   // namespace
int performance_profiler_mode = 0;
void (*performance_timer_observer)(const PERFORMANCE_TIMER &timer, bool started) = nullptr;

namespace {

const char LOW_RESOLUTION_TEXT[] = "Error: system timer resolution too low, values are inaccurate";

bool is_usable_name(const char *name)
{
    return name && name[0] && static_cast<unsigned char>(name[0]) < 128;
}

double microseconds(int64_t counter)
{
    const int64_t frequency = performance_profiler ? performance_profiler->frequency : 0;
    return frequency > 0 ? double(counter) * 1000000.0 / double(frequency) : 0.0;
}

PERFORMANCE_DATASET *find_dataset(const char *name)
{
    for (const auto &dataset : performance_profiler->datasets)
        if (dataset->name.equals_text(name))
            return dataset.get();
    return nullptr;
}

bool write_timer_rows(TEXT_FILE *file)
{
    char number[64];
    bool ok = file->write_text("<table border=\"1\" style=\"border-collapse:collapse;\">\n"
                               "<tr><td>ID</td><td>Notes</td><td>Count</td><td>Seconds</td>"
                               "<td>Average usec</td></tr>\n");
    for (const auto &timer : performance_profiler->timers) {
        ok = ok && file->write_text("<tr><td>") && file->write_text(timer->name.c_str())
             && file->write_text("</td><td>") && file->write_text(timer->note.c_str());
        if (timer->low_resolution) {
            ok = ok && (timer->note.is_empty() || file->write_text("<br>"))
                 && file->write_text("<b>") && file->write_text(LOW_RESOLUTION_TEXT)
                 && file->write_text("</b>");
        }
        const double average = timer->count < 1 ? 0.0 : timer->total / timer->count;
        std::snprintf(number, sizeof number, "%.f", timer->count);
        ok = ok && file->write_text("</td><td>") && file->write_text(number);
        std::snprintf(number, sizeof number, "%.4f", timer->total / 1000000.0);
        ok = ok && file->write_text("</td><td>") && file->write_text(number);
        std::snprintf(number, sizeof number, "%.4f", average);
        ok = ok && file->write_text("</td><td>") && file->write_text(number)
             && file->write_text("</td></tr>\n");
    }
    return ok && file->write_text("</table>\n")
           && file->write_text("<p>Average usec is the average time needed for each run (value in "
                               "'count') in 1/1,000,0000 of a second.</p>");
}

} // namespace

int64_t performance_counter()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void performance_timer_list_init(PERFORMANCE_PROFILER *profiler)
{
    if (!profiler)
        return;
    profiler->timers.clear();
    profiler->datasets.clear();
    profiler->frequency = 1000000000;   // the counter counts nanoseconds
}

void performance_timer_list_free(PERFORMANCE_PROFILER *profiler)
{
    if (!profiler)
        return;
    profiler->timers.clear();
    profiler->datasets.clear();
}

PERFORMANCE_TIMER *find_performance_timer(const char *name)
{
    if (!performance_profiler || !is_usable_name(name))
        return nullptr;
    for (const auto &timer : performance_profiler->timers)
        if (std::strcmp(timer->name.c_str(), name) == 0)
            return timer.get();
    return nullptr;
}

PERFORMANCE_TIMER *create_performance_timer(const char *name)
{
    if (!performance_profiler || !is_usable_name(name))
        return nullptr;
    auto timer = std::make_unique<PERFORMANCE_TIMER>();
    timer->name.set(name);
    performance_profiler->timers.push_back(std::move(timer));
    return performance_profiler->timers.back().get();
}

void start_performance_timer(const char *name)
{
    PERFORMANCE_TIMER *timer = find_performance_timer(name);
    if (!timer)
        timer = create_performance_timer(name);
    if (timer) {
        timer->start = performance_counter();
        if (performance_timer_observer)
            performance_timer_observer(*timer, true);
    }
}

PERFORMANCE_TIMER_SCOPE::PERFORMANCE_TIMER_SCOPE(const char *name)
{
    if (!performance_profiler)
        return;
    PERFORMANCE_TIMER *timer = find_performance_timer(name);
    if (timer && timer->start > 0)
        return;
    start_performance_timer(name);
    timer_ = find_performance_timer(name);
}

PERFORMANCE_TIMER_SCOPE::~PERFORMANCE_TIMER_SCOPE()
{
    if (timer_ && performance_profiler)
        performance_timer_stop_and_log(timer_, 1);
}

void stop_performance_timer(double runs, const char *name)
{
    if (PERFORMANCE_TIMER *timer = find_performance_timer(name))
        performance_timer_stop_and_log(timer, runs);
}

void performance_timer_stop_and_log(PERFORMANCE_TIMER *timer, double runs)
{
    if (!performance_profiler || !timer)
        return;
    if (performance_timer_observer)
        performance_timer_observer(*timer, false);
    double elapsed = 0;
    if (timer->start > 0) {
        elapsed = microseconds(performance_counter()) - microseconds(timer->start);
        timer->start = 0;
    }
    if (elapsed <= 0)
        timer->low_resolution = true;
    timer->total += elapsed;
    // Runs arrive as a double; the count grows by them taken as unsigned.
    const uint32_t whole_runs = runs > 0 && runs < 4294967296.0 ? uint32_t(runs) : 0;
    timer->count += whole_runs;
    if (!is_logging_on())
        return;
    char line[1024];
    const double average = timer->count < 1 ? 0.0 : timer->total / timer->count / 1000.0;
    std::snprintf(line, sizeof line,
                  "%.300s - %.300s - %s - Count: %.f - Total seconds: %.4f - Avg. millisec.: %.4f",
                  timer->name.c_str(), timer->note.c_str(),
                  timer->low_resolution ? "Error: system timer resolution too low, values are "
                                          "inaccurate."
                                        : "",
                  timer->count, timer->total / 1000000.0, average);
    add_to_log_file("performance dataset", line);
}

bool write_performance_data_page(const FOLDER &folder)
{
    if (!performance_profiler)
        return false;
    std::unique_ptr<TEXT_FILE> file = open_text_file(folder, "performance_data.html", TEXT_FILE_WRITE);
    if (!file)
        return false;
    bool ok = file->write_text("<html>\n<head><title>KVRN Performance Data</title><style>body, td "
                               "{font-family: arial;}</style></head>\n<body>\n");
    if (performance_profiler->timers.empty())
        ok = ok && file->write_text("<h2>No performance data saved</h2>\n");
    else
        ok = ok && write_timer_rows(file.get());
    ok = ok
         && file->write_text("<p>This file was created by the KVRN performance profiler. You can "
                             "disable the performance profiler on the 'expert settings' tab in the "
                             "preferences dialog in KVRN.</p>")
         && file->write_text("</body>\n</html>\n");
    ok = close_text_file(file) && ok;
    if (ok && performance_profiler_mode == 2)
        shell_open(&folder, "performance_data.html");
    return ok;
}

PERFORMANCE_DATASET *start_performance_dataset(const char *name)
{
    if (!performance_profiler || !name)
        return nullptr;
    PERFORMANCE_DATASET *dataset = find_dataset(name);
    if (!dataset) {
        auto made = std::make_unique<PERFORMANCE_DATASET>();
        made->name.set(name);
        performance_profiler->datasets.push_back(std::move(made));
        dataset = performance_profiler->datasets.back().get();
    }
    dataset->stamps.clear();
    add_performance_stamp(dataset);
    return dataset;
}

void add_performance_stamp(PERFORMANCE_DATASET *dataset)
{
    if (performance_profiler && dataset)
        dataset->stamps.push_back(performance_counter());
}

double get_performance_dataset_usec(const PERFORMANCE_DATASET *dataset)
{
    if (!performance_profiler || !dataset || dataset->stamps.size() < 2)
        return 0;
    return microseconds(dataset->stamps.back()) - microseconds(dataset->stamps.front());
}

void format_performance_dataset(VOND_STRING *text, const char *prefix,
                                const PERFORMANCE_DATASET *dataset, const char *suffix)
{
    if (!performance_profiler || !text || !dataset)
        return;
    text->set(prefix ? prefix : "");
    char number[64];
    for (size_t i = 1; i < dataset->stamps.size(); ++i) {
        std::snprintf(number, sizeof number, "%s%.1f", i > 1 ? "\t" : "",
                      microseconds(dataset->stamps[i]) - microseconds(dataset->stamps[i - 1]));
        text->append(number);
    }
    text->append(suffix ? suffix : "");
}

void delete_performance_dataset(const char *name)
{
    if (!performance_profiler || !name)
        return;
    auto &datasets = performance_profiler->datasets;
    for (size_t i = datasets.size(); i-- > 0;)
        if (datasets[i]->name.equals_text(name))
            datasets.erase(datasets.begin() + long(i));
}

bool start_performance_profiler(bool developer_tools_on, int32_t mode)
{
    if (performance_profiler || !developer_tools_on || (mode != 1 && mode != 2))
        return false;
    started_profiler() = std::make_unique<PERFORMANCE_PROFILER>();
    performance_profiler = started_profiler().get();
    performance_timer_list_init(performance_profiler);
    performance_profiler_mode = mode;
    return true;
}

void stop_performance_profiler()
{
    if (!performance_profiler)
        return;
    delete_performance_dataset("advance_world");
    delete_performance_dataset("archive_and_upload_league_file");
    FOLDER folder;
    if (folder.set_path("$MYUSERDATA", true) && folder.enter_subfolder("debug", true))
        write_performance_data_page(folder);
    performance_timer_list_free(performance_profiler);
    started_profiler().reset();
    performance_profiler = nullptr;
    performance_profiler_mode = 0;
}
