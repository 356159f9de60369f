// storyline_clipboard_x11_test.cpp - a storyline file put on the X
// clipboard by xclip is imported by the real back end under Xvfb. Skipped
// where Xvfb or xclip is missing.
#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "news/storylines/storyline_engine.h"
#include "news/storylines/storyline_tools.h"
#include "platform/app_hooks.h"
#include "platform/backend.h"
#include "platform/main_window.h"
#include "support/file_contents.h"
#include "support/run_program.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"

namespace {

// Kept at file level because the window entry is a plain function whose parameters have no place
// for it.
std::string report_path;

// Opens the file for appending and closes it again at the end of the statement, so a line already
// reported survives if the child is killed later.
void report(const std::string &line)
{
    std::ofstream(report_path, std::ios::app) << line << "\n";
}

void import_in_window(int, char **)
{
    SCREEN_MODE mode;
    mode.title = "KVRN 13 clipboard test";
    mode.width = 320;
    mode.height = 200;
    if (!create_main_window(mode)) {
        // Any line other than the expected one fails the parent's comparison, and this one also
        // tells it why.
        report("no window");
        return;
    }
    STORYLINE_ENGINE engine(nullptr);
    const bool imported = import_from_clipboard(&engine);
    report(std::string(imported ? "imported " : "failed ") + std::to_string(engine.storylines.count()));
}

// The child's half of the test below. In an ordinary run the variable is unset and it skips
// itself; the parent sets it and picks this test by name.
TEST(StorylineClipboardX11, ChildImportsTheClipboard)
{
    const char *path = std::getenv("KVRN_CLIPBOARD_TEST_REPORT");
    if (!path)
        GTEST_SKIP() << "run by the X clipboard test under Xvfb";
    report_path = path;
    // The back end, the entry and the idle hook are all in place before platform_main is called.
    set_platform_backend(make_backend(BACKEND_KIND::SDL));
    app_entry = import_in_window;
    frame_idle_hook = [] { return false; };
    char program[] = "clipboard_test";
    char *arguments[] = {program, nullptr};
    platform_main(1, arguments);
}

TEST(StorylineClipboardX11, AFileOnTheXClipboardImports)
{
    if (!program_exists("xclip"))
        GTEST_SKIP() << "xclip missing";
    XVFB_DISPLAY server;
    if (!server.start(640, 480))
        GTEST_SKIP() << "Xvfb missing or did not start";

    // A writable array, because mkdtemp replaces the X letters in place.
    char folder_template[] = "/tmp/kvrn_clipboard_test_XXXXXX";
    ASSERT_NE(mkdtemp(folder_template), nullptr);
    const std::string folder = folder_template;
    const std::string file = folder + "/story.xml";
    std::ofstream(file) << "<STORYLINES><STORYLINE id=\"clip\" random_frequency=\"5\"><ARTICLE id=\"1\">"
                           "<SUBJECT>S</SUBJECT><TEXT>T</TEXT></ARTICLE></STORYLINE></STORYLINES>";
    // xclip stays behind to serve the selection until the server ends.
    EXPECT_EQ(run_program({"xclip", "-display", server.name(), "-selection", "clipboard", "-i", file}), 0);

    const std::string report_file = folder + "/report.txt";
    const pid_t child = start_window_child(server.name(), "StorylineClipboardX11.ChildImportsTheClipboard",
                                           {{"KVRN_CLIPBOARD_TEST_REPORT", report_file}});
    ASSERT_GE(child, 0);
    // Ends as the child does; the limit is for one that hangs.
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the child still runs, so the loop polls every 50
    // milliseconds until the child is reaped or time is up.
    for (const auto end = std::chrono::steady_clock::now() + WINDOW_TEST_LIMIT;
         waitpid(child, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // A child already reaped in the loop gives -1 here, so the kill is reached just for one still
    // running; the second wait then collects it.
    if (waitpid(child, &status, WNOHANG) == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    // Read before the clean-up, which must empty the folder because rmdir refuses one that still
    // holds files.
    const std::string reported = file_text(report_file);
    server.stop();
    std::remove(file.c_str());
    std::remove(report_file.c_str());
    rmdir(folder.c_str());
    EXPECT_EQ(reported, "imported 1\n");
}

}  // namespace
