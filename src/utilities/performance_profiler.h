// performance_profiler.h - the developer's profiler: named timers around long
// operations, written at shutdown into "performance_data.html", and lists of
// time stamps that record the phases of one operation.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/vond_string.h"

class FOLDER;

struct PERFORMANCE_TIMER {
    VOND_STRING name;   // compared exactly
    VOND_STRING note;   // shown beside the name
    int64_t start = 0;  // counter value at the start; 0 while not running
    double count = 0;   // runs added up
    double total = 0;   // microseconds
    bool low_resolution = false;   // a run measured 0 or less
};

struct PERFORMANCE_DATASET {
    std::vector<int64_t> stamps;   // counter values
    VOND_STRING name;
};

struct PERFORMANCE_PROFILER {
    std::vector<std::unique_ptr<PERFORMANCE_TIMER>> timers;      // in creation order
    std::vector<std::unique_ptr<PERFORMANCE_DATASET>> datasets;
    int64_t frequency = 0;   // counter ticks per second
};

// The one profiler; null unless the developer settings asked for it. Every
// operation below does nothing (or gives null or 0) while it is null.
extern PERFORMANCE_PROFILER *performance_profiler;
// 1: the page is written at shutdown; 2: it is also opened with the shell.
extern int performance_profiler_mode;

// The counter: a monotonic clock in nanoseconds.
int64_t performance_counter();

void performance_timer_list_init(PERFORMANCE_PROFILER *profiler);
void performance_timer_list_free(PERFORMANCE_PROFILER *profiler);

PERFORMANCE_TIMER *find_performance_timer(const char *name);
PERFORMANCE_TIMER *create_performance_timer(const char *name);
// Names that are null, empty or begin with a byte of 128 or above are
// ignored.
void start_performance_timer(const char *name);
// Adds runs (towards zero, as an unsigned 32-bit number) to the count.
void stop_performance_timer(double runs, const char *name);
void performance_timer_stop_and_log(PERFORMANCE_TIMER *timer, double runs);

// Told of each start and stop of a named timer, so that a bench can split a
// run's time by the part of the program it was spent in; null by default.
extern void (*performance_timer_observer)(const PERFORMANCE_TIMER &timer, bool started);

// Times its scope under the name while the profiler exists, one run each.
// Inside a running scope of the same name it adds nothing: the outer one
// holds the time.
class PERFORMANCE_TIMER_SCOPE {
public:
    explicit PERFORMANCE_TIMER_SCOPE(const char *name);
    ~PERFORMANCE_TIMER_SCOPE();
    PERFORMANCE_TIMER_SCOPE(const PERFORMANCE_TIMER_SCOPE &) = delete;
    PERFORMANCE_TIMER_SCOPE &operator=(const PERFORMANCE_TIMER_SCOPE &) = delete;

private:
    PERFORMANCE_TIMER *timer_ = nullptr;   // null: not timing
};

// Writes "performance_data.html" into the folder; false when it cannot be
// made.
bool write_performance_data_page(const FOLDER &folder);

// Finds or makes the dataset, empties it and records the first stamp.
PERFORMANCE_DATASET *start_performance_dataset(const char *name);
void add_performance_stamp(PERFORMANCE_DATASET *dataset);
// Microseconds between the first and the last stamp; 0 with fewer than two.
double get_performance_dataset_usec(const PERFORMANCE_DATASET *dataset);
// prefix, each interval between consecutive stamps ("%.1f" microseconds,
// tab-separated), suffix.
void format_performance_dataset(VOND_STRING *text, const char *prefix,
                                const PERFORMANCE_DATASET *dataset, const char *suffix);
void delete_performance_dataset(const char *name);

// The application's start-up: makes the profiler when the developer tools
// are on and the mode (the setting "performance_profiler") is 1 or 2; true
// when it did.
bool start_performance_profiler(bool developer_tools_on, int32_t mode);
// The application's shutdown: drops the datasets "advance_world" and
// "archive_and_upload_league_file", writes the page into "$MYUSERDATA/debug"
// (made when missing) and frees the profiler.
void stop_performance_profiler();
