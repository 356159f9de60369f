// walk_run.cpp - the walk's child and parent sides.
#include "walk_run.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "app/app_entry.h"
#include "app/game_data_install.h"
#include "pages/program_links.h"
#include "platform/app_hooks.h"
#include "platform/backend.h"
#include "platform/folder.h"
#include "platform/folder_roots.h"
#include "platform/main_window.h"
#include "support/screenshot_report.h"
#include "support/shared_x_server.h"
#include "support/source_data.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"
#include "walk_driver.h"

namespace fs = std::filesystem;

namespace {

// How long one step may take before its child counts as hung: the longest
// steps simulate half a season on a loaded two-core machine.
constexpr std::chrono::minutes WALK_STEP_LIMIT{20};

// The frame hook takes no arguments, so the walk reaches walk_frame through these variables. The
// first two point at things that live in or are passed to run_walk_child, and are good only while
// that call runs.
WALK_DRIVER *running_walk = nullptr;
const std::function<void(WALK_DRIVER *)> *walk_body = nullptr;
bool (*program_frame)() = nullptr;
bool walk_has_run = false;

// The main loop's first turn runs the whole walk, the program's own frames
// inside it; then the loop ends (or has ended through the walk's quit).
bool walk_frame()
{
    if (walk_has_run)
        return false;
    // Set before the body runs, so a further call of the hook, even from inside the walk, returns
    // at once instead of starting a second walk.
    walk_has_run = true;
    (*walk_body)(running_walk);
    // Written whenever the body returns, also after a failed step; walk_one_start looks for this
    // line to tell a finished walk from one that broke off.
    running_walk->report("walk done");
    return false;
}

// One step's lines of the child's report.
struct WALK_STEP_LINES {
    std::string name;
    std::string failure;                                      // "" when the step passed
    std::vector<std::pair<std::string, std::string>> musts;   // skin name ("" any), text
    int width = 0, height = 0;
    std::string title;
    std::vector<std::string> boxes;
};

// Reads the whole report and keeps the lines of one step. Lines with other heads or other step
// names are passed over, and a later failed or window line replaces an earlier one.
WALK_STEP_LINES step_lines(const std::string &lines, const std::string &name)
{
    WALK_STEP_LINES step;
    step.name = name;
    std::istringstream in(lines);
    std::string line;
    const auto field = [&](const std::string &head) -> const char * {
        // The space after the name keeps a step called "dl" from taking the lines of "dl_stop".
        // The pointer returned leads into line, so it holds only until the next line is read.
        const std::string prefix = head + " " + name + " ";
        return line.rfind(prefix, 0) == 0 ? line.c_str() + prefix.size() : nullptr;
    };
    while (std::getline(in, line)) {
        if (const char *rest = field("failed")) {
            step.failure = rest;
        } else if (const char *rest = field("must")) {
            std::string text = rest;
            // Splits at the first space only, since the text may hold more.
            // "PANEL_FRAME_TAB_SELECTED Waivers & DFA" gives the skin name and "Waivers & DFA"; a
            // "-" in the skin's place becomes "", meaning any skin.
            const size_t space = text.find(' ');
            std::string skin = text.substr(0, space);
            step.musts.emplace_back(skin == "-" ? "" : skin, space == std::string::npos ? "" : text.substr(space + 1));
        } else if (const char *rest = field("window")) {
            std::istringstream window(rest);
            // From "800 600 Main Window" this takes 800 and 600; the get() drops the one space
            // that follows, and the rest of the line is the title with its own spaces kept.
            window >> step.width >> step.height;
            window.get();
            std::getline(window, step.title);
        } else if (const char *rest = field("box")) {
            step.boxes.push_back(rest);
        }
    }
    return step;
}

// The names of the steps the child has made ready, in their order.
std::vector<std::string> ready_steps(const std::string &lines)
{
    std::vector<std::string> names;
    std::istringstream in(lines);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("ready ", 0) == 0)
            names.push_back(line.substr(6));
    return names;
}

// Shared by walk_one_start, which writes the file, and walk_report_value, which reads it, so both
// must pass the same part name.
std::string report_file(const std::string &part)
{
    return std::string(KVRN_TEST_BINARY_DIR) + "/walk_report_" + part + ".txt";
}

} // namespace

// An unset variable and an empty one give the same result, so callers need only test for "".
std::string walk_environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

void prepare_walk_home(const std::string &home)
{
    setenv("KVRN_HOME", home.c_str(), 1);
    const std::string installed = home + "/installed";
    // The skin folder's presence marks a home that is already prepared, so later starts in the
    // same home skip the copying and linking.
    if (!fs::exists(installed + "/skins/default")) {
        fs::create_directories(installed + "/skins");
        copy_skin_sources(installed + "/skins/default");
        link_shipped_data(installed);
    }
    FOLDER installed_folder;
    if (installed_folder.set_from_existing_path(installed.c_str()))
        set_custom_folder_root("$APPDATA", installed_folder);
}

// The roots are reset and the standard ones set before prepare_walk_home and the $MYAPPDATA line
// put in their own, so that the walk's folders have the last word.
bool prepare_headless_league_home(const std::string &home, std::string *failure)
{
    for (const char *sub : {"data/kvrn13", "config/kvrn13", "cache/kvrn13"})
        fs::create_directories(fs::path(home) / sub);
    setenv("KVRN_HOME", home.c_str(), 1);
    reset_folder_roots();
    set_standard_custom_roots(true);
    prepare_walk_home(home);
    FOLDER installed;
    if (!installed.set_from_existing_path(source_data_folder().c_str())) {
        *failure = "the source tree's data folder cannot be used";
        return false;
    }
    set_custom_folder_root("$MYAPPDATA", installed);
    install_all_links();
    // The shipped data copied where the readers look, as each start does
    // (the box score pages of the spring's games need its templates).
    install_game_files(failure);
    // Success is judged by the string alone, so the caller must pass it in empty; text left from
    // before would read as a failure.
    return failure->empty();
}

int run_walk_child(const std::function<void(WALK_DRIVER *)> &body)
{
    prepare_walk_home(walk_environment("KVRN_WALK_HOME"));
    auto backend = std::make_unique<WALK_BACKEND>(make_backend(BACKEND_KIND::SDL));
    // The plain pointer is taken before ownership moves to the platform. The driver uses it, so
    // the backend is released only after the driver's last report.
    WALK_BACKEND *walk_backend = backend.get();
    set_platform_backend(std::move(backend));
    install_app_hooks();
    install_all_links();
    // The hook in place is kept for the driver and walk_frame takes its seat: the main loop calls
    // the walk, and the walk runs the program's own frames.
    program_frame = frame_idle_hook;
    frame_idle_hook = walk_frame;
    walk_body = &body;
    WALK_DRIVER driver(walk_backend, program_frame, walk_environment("KVRN_WALK_REPORT"));
    running_walk = &driver;
    // A writable array, since the argument list takes char pointers, ended by a null as main's is.
    char name[] = "kvrn13";
    char *arguments[] = {name, nullptr};
    const int status = platform_main(1, arguments);
    driver.report("exit " + std::to_string(status));
    release_platform_backend();
    return status;
}

// Starts this same test binary again for a single test. The variable is set in the child only, so
// the parent's environment stays as it was.
bool run_headless_walk_child(const std::string &child_test, const char *variable, const std::string &value)
{
    const pid_t child = fork();
    if (child == 0) {
        setenv(variable, value.c_str(), 1);
        setenv("KVRN_BACKEND", "headless", 1);
        char self[4096];
        // readlink writes no terminator, so one byte is held back for the one added below.
        const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
        if (length <= 0)
            _exit(126);
        self[length] = '\0';
        std::string filter = "--gtest_filter=" + child_test;
        char *argv[] = {self, filter.data(), nullptr};
        execv(self, argv);
        // Reached only if execv fails. _exit leaves without running the parent's exit handlers or
        // flushing its copied buffers, and the code is not zero, so the parent returns false.
        _exit(127);
    }
    int status = -1;
    // The fork is checked first, because waitpid given -1 would wait for any child. The wait has
    // no time limit.
    if (child < 0 || waitpid(child, &status, 0) != child)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A display named in the environment is attached to the caller's object and gives null if that
// fails; otherwise the shared server is used and own stays untouched.
const XVFB_DISPLAY *walk_display(XVFB_DISPLAY *own)
{
    if (const std::string watched = walk_environment("KVRN_WALK_DISPLAY"); !watched.empty())
        return own->attach(watched) ? own : nullptr;
    return shared_x_server();
}

bool walk_one_start(const XVFB_DISPLAY &display, const std::string &child_test, const std::string &home,
                    const std::string &part, std::vector<std::string> *shots)
{
    SCREENSHOT_REPORT report("/tmp/kvrn_walk_" + part + "_XXXXXX");
    EXPECT_TRUE(report.made());
    const pid_t child = start_window_child(display.name(), child_test,
                                           {{"KVRN_WALK_REPORT", report.path()}, {"KVRN_WALK_HOME", home},
                                            {"KVRN_WALK_PART", part}});
    const std::string shots_folder = walk_environment("KVRN_WALK_SHOTS");
    size_t done = 0;
    bool passed = true;
    int status = -1;
    bool has_ended = false;
    // A step may be a season's simulation: the limit is for a hung child.
    auto step_end = std::chrono::steady_clock::now() + WALK_STEP_LIMIT;
    for (;;) {
        // The child's end is noted before the report is read. The other way round, steps written
        // between the reading and the end could be missed. Once it has ended, waitpid is not
        // called again, since a child can be collected only once.
        const bool ended_before = has_ended || waitpid(child, &status, WNOHANG) == child;
        has_ended = ended_before;
        const std::string lines = report.lines();
        const std::vector<std::string> ready = ready_steps(lines);
        // Each pass takes one ready step, and the loop ends only when none is left. If the child
        // ends with three ready and one done, two more passes handle the others before the break.
        if (done == ready.size()) {
            if (ended_before || std::chrono::steady_clock::now() >= step_end)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        // The limit starts afresh with each step, so it bounds the gap between steps and not the
        // whole walk.
        step_end = std::chrono::steady_clock::now() + WALK_STEP_LIMIT;
        const std::string name = ready[done++];
        const WALK_STEP_LINES step = step_lines(lines, name);
        SCOPED_TRACE("walk step " + name);
        int left = -1, top = -1;
        const bool found = display.window_origin(step.title, &left, &top);
        const std::vector<uint32_t> pixels = SCREENSHOT_REPORT::shot_when(found, display);
        // Sent after the pixels are taken, so the child is not told to go on while its picture is
        // still being made; the slower checks follow.
        report.tell(name + " seen");
        SCREENSHOT_CHECK picture(pixels, display.width(), left, top, step.width, step.height, lines, name);
        // The picture lands in the working folder when the build's folder
        // name is relative to it.
        std::string saved = picture.save(name);
        if (!saved.empty() && !fs::exists(saved))
            saved = (fs::current_path() / fs::path(saved).filename()).string();
        // Each step adds one entry, with a note in place of a missing picture, so the list keeps
        // the order of the steps.
        shots->push_back(saved.empty() ? name + " (no picture)" : saved);
        std::error_code copy_error;
        if (!saved.empty() && !shots_folder.empty()
            && !fs::copy_file(saved, shots_folder + "/" + name + ".png", fs::copy_options::overwrite_existing,
                              copy_error))
            ADD_FAILURE() << "the picture " << saved << " could not be copied: " << copy_error.message();
        for (const std::string &box : step.boxes)
            std::cout << "[ walk     ] " << name << ": message box " << box << "\n";
        EXPECT_TRUE(found) << "the window \"" << step.title << "\" is not on the display";
        EXPECT_TRUE(step.failure.empty()) << "the walk failed at " << name << ": " << step.failure;
        for (const auto &[skin, text] : step.musts)
            EXPECT_TRUE(picture.shows(skin, text)) << "at " << name;
        // Only a failure the child reported changes the result here. A missing window or text is
        // recorded as a test failure, and the loop goes on so that later steps are still pictured.
        if (!step.failure.empty())
            passed = false;
    }
    // Only running out of time leads here. SIGKILL cannot be caught, so the blocking wait that
    // follows does return, and the status then shows no normal exit.
    if (!has_ended) {
        if (std::chrono::steady_clock::now() >= step_end)
            kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    // Read once more after the end, since the closing lines "walk done" and "exit" belong to no
    // step and may have come after the last reading.
    const std::string lines = report.lines();
    std::ofstream(report_file(part)) << lines;
    EXPECT_NE(lines.find("walk done\n"), std::string::npos) << "the " << part << " start ended early";
    EXPECT_NE(lines.find("exit 0\n"), std::string::npos) << "the " << part << " start did not end cleanly";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the " << part << " start's wait status " << status;
    return passed && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The last matching line wins: after "year 1998" and "year 1999" the key "year" gives "1999". A
// missing file or key gives "".
std::string walk_report_value(const std::string &part, const std::string &key)
{
    std::ifstream in(report_file(part));
    std::string line, value;
    while (std::getline(in, line))
        if (line.rfind(key + " ", 0) == 0)
            value = line.substr(key.size() + 1);
    return value;
}

bool check_walk_site(const std::string &site, const std::string &shots_folder, bool sample_links,
                     const std::string &file_list)
{
    const std::string script = fs::path(KVRN_TEST_DATA_DIR).parent_path().string() + "/scripts/check_site";
    fs::create_directories(shots_folder);
    const std::string known = std::string(KVRN_TEST_DATA_DIR) + "/site/known_site_faults.txt";
    // The settings stand before the script's name, so the shell passes them to that one command
    // only; an empty file list leaves its variable out. The closing 2>&1 brings the script's
    // errors into the same pipe.
    const std::string command = std::string(sample_links ? "KVRN_SITE_LINKCHECKER_SAMPLE=1 " : "")
                                + (file_list.empty() ? "" : "KVRN_SITE_FILE_LIST='" + file_list + "' ")
                                + "KVRN_SITE_KNOWN_FAULTS='" + known + "' '" + script + "' '" + site + "' '"
                                + shots_folder + "' 2>&1";
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "scripts/check_site could not be started";
        return false;
    }
    char buffer[4096];
    // Echoes the output as it comes and reads to its end before closing, so the script is not cut
    // off while still writing.
    while (std::fgets(buffer, sizeof buffer, pipe))
        std::cout << "[ site     ] " << buffer;
    // pclose gives a wait status like waitpid's, so it is taken apart with the same macros; only a
    // normal exit with 0 passes.
    const int status = pclose(pipe);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
