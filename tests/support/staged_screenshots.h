// staged_screenshots.h - the parent side of a screenshot test that walks its
// window child through stages: the child started on the program's X server,
// a picture taken at each stage it reports, the pictures saved for a person
// to look at and checked by what their screen trees must show.
//
//     const XVFB_DISPLAY *server = shared_x_server();
//     if (!server)
//         GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
//     const STAGED_SCREENSHOTS shots(*server, {TITLE, 1280, 1024}, "MyPageWindow.ChildShowsThePages",
//                                    "KVRN_MY_PAGE_TEST_REPORT", {"top", "menu"});
//     ASSERT_TRUE(shots.all_taken());
//     shots.expect_shows({{"top", {{"BOX_STATS_TITLE", "TEAM INFO"}}}}, "", ".1024");
//     EXPECT_TRUE(shots.child_ended_well());
//
// The child writes "<stage>" once the stage is drawn (with its tree, see
// screen_tree_report.h), waits for "<stage> seen" (wait_for_parent_line)
// and writes "end" when it is done. Where the parent acts between two
// stages (a pointer drag with xdotool), the hook does it before the later
// stage is waited for, answering the child through the report:
//
//     auto drag = [](const std::string &stage, const SCREENSHOT_REPORT &report,
//                    const SCREENSHOT_REPORT::STAGE_SHOTS &taken) {
//         if (stage != "dragged")
//             return;
//         if (taken.ready && report.wait_for("drag_ready"))
//             ...   // the drag, at taken.left, taken.top plus the rectangle reported
//         report.tell("drag done");
//     };
#pragma once

#include <sys/types.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/screenshot_report.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"

// What one picture's tree must show: pairs of skin name and text ("" for any).
struct SHOWS {
    const char *shot;
    std::vector<std::pair<const char *, const char *>> widgets;
};

// The window the child opens: found on the screen by its title.
struct SHOT_WINDOW {
    const char *title;
    int width, height;
};

// The two window sizes the page pictures are taken at, a new user's 1280 x
// 1024 and 1024 x 768: the second's pictures are saved with ".1024" after
// their names.
struct SHOT_SIZE {
    int width, height;
    const char *suffix;
};
inline constexpr SHOT_SIZE SHOT_SIZES[] = {{1280, 1024, ""}, {1024, 768, ".1024"}};

// In the child: the size whose index the parent gave in the variable ("1"
// the second, anything else the first).
inline const SHOT_SIZE &shot_size_named(const char *variable)
{
    const char *index = std::getenv(variable);
    return SHOT_SIZES[index && std::string(index) == "1" ? 1 : 0];
}

// In the parent: check(size_index) at each size in turn, its failures
// traced with the size.
inline void at_each_shot_size(const std::function<void(int size_index)> &check)
{
    for (int size_index = 0; size_index < static_cast<int>(std::size(SHOT_SIZES)); ++size_index) {
        SCOPED_TRACE(testing::Message() << SHOT_SIZES[size_index].width << " x " << SHOT_SIZES[size_index].height);
        check(size_index);
    }
}

class STAGED_SCREENSHOTS {
public:
    // The parent's part ahead of a stage: the stage, the report to read the
    // child's lines from and answer through, and what was taken so far.
    using BETWEEN_STAGES = std::function<void(const std::string &stage, const SCREENSHOT_REPORT &report,
                                              const SCREENSHOT_REPORT::STAGE_SHOTS &taken)>;

    // Starts the test child_test as the window child, report_variable naming
    // the report file to it beside the further environment, and takes the
    // pictures of stages in their order, between_stages (when set) called
    // before each; the child has ended on return.
    STAGED_SCREENSHOTS(const XVFB_DISPLAY &shot_server, SHOT_WINDOW shot_window, const std::string &child_test,
                       const std::string &report_variable, std::vector<std::string> stage_names,
                       std::vector<std::pair<std::string, std::string>> environment = {},
                       const BETWEEN_STAGES &between_stages = {})
        : server(shot_server), window(shot_window), stages(std::move(stage_names)),
          report("/tmp/kvrn_staged_screenshots_XXXXXX")
    {
        if (!report.made())
            return;
        environment.emplace_back(report_variable, report.path());
        const pid_t child = start_window_child(server.name(), child_test, environment);
        if (child < 0)
            return;
        report.watch(child);
        std::vector<const char *> names;
        for (const std::string &stage : stages)
            names.push_back(stage.c_str());
        SCREENSHOT_REPORT::BEFORE_STAGE before_stage;
        if (between_stages)
            before_stage = [&](const std::string &stage, const SCREENSHOT_REPORT::STAGE_SHOTS &so_far) {
                between_stages(stage, report, so_far);
            };
        taken = report.shoot_stages(server, window.title, names, before_stage);
        status = report.end_child();
        report_lines = report.lines();
        // A person looking for why a check failed reads the child's lines.
        if (std::getenv("KVRN_SCREENSHOT_LINES"))
            std::fprintf(stderr, "%s", report_lines.c_str());
    }

    // The same in a window of SHOT_SIZES[size_index], the child told the
    // index through size_variable (shot_size_named reads it there).
    STAGED_SCREENSHOTS(const XVFB_DISPLAY &shot_server, const char *title, int size_index,
                       const std::string &size_variable, const std::string &child_test,
                       const std::string &report_variable, std::vector<std::string> stage_names,
                       const BETWEEN_STAGES &between_stages = {})
        : STAGED_SCREENSHOTS(shot_server, {title, SHOT_SIZES[size_index].width, SHOT_SIZES[size_index].height},
                             child_test, report_variable, std::move(stage_names),
                             {{size_variable, std::to_string(size_index)}}, between_stages)
    {
    }

    // Success once the window was found and every stage was pictured; a
    // failure holds the child's lines.
    testing::AssertionResult all_taken() const
    {
        if (status && taken.ready && taken.shots.size() == stages.size())
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the stages were not all pictured; the child wrote:\n" << report_lines;
    }

    const std::string &lines() const { return report_lines; }
    const std::vector<std::string> &stage_names() const { return stages; }

    // The picture of the stage (a stage of the list) with the tree the child
    // reported under the name tree (the stage's own when empty).
    SCREENSHOT_CHECK check(const std::string &stage, const std::string &tree = "") const
    {
        size_t index = 0;
        while (index < stages.size() && stages[index] != stage)
            ++index;
        std::vector<uint32_t> shot;
        if (index < taken.shots.size())
            shot = taken.shots[index];
        return SCREENSHOT_CHECK(std::move(shot), server.width(), taken.left, taken.top, window.width, window.height,
                                report_lines, tree.empty() ? stage : tree);
    }

    // Saves each picture named in must_show as "<prefix><shot><suffix>" (a
    // copy into the folder KVRN_SCREENSHOT_FOLDER names, when set) and
    // checks that its tree shows every widget listed.
    void expect_shows(const std::vector<SHOWS> &must_show, const std::string &prefix = "",
                      const std::string &suffix = "") const
    {
        for (const SHOWS &page : must_show) {
            SCOPED_TRACE(page.shot);
            const SCREENSHOT_CHECK picture = check(page.shot);
            save(picture, prefix + page.shot + suffix);
            for (const auto &[skin_name, text] : page.widgets)
                EXPECT_TRUE(picture.shows(skin_name, text)) << skin_name << " " << text;
        }
    }

    // The check of every stage in their order, each picture saved as
    // "<prefix><stage><suffix>" as expect_shows saves it.
    std::vector<SCREENSHOT_CHECK> saved_checks(const std::string &prefix, const std::string &suffix) const
    {
        std::vector<SCREENSHOT_CHECK> checks;
        for (const std::string &stage : stages) {
            checks.push_back(check(stage));
            save(checks.back(), prefix + stage + suffix);
        }
        return checks;
    }

    // Success when the child exited with 0 (its own checks held).
    testing::AssertionResult child_ended_well() const
    {
        if (status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << report_lines << " status " << (status ? *status : -1);
    }

private:
    // Beside the test program, and copied into the folder
    // KVRN_SCREENSHOT_FOLDER names when it is set.
    static void save(const SCREENSHOT_CHECK &picture, const std::string &name)
    {
        const std::string saved = picture.save(name);
        EXPECT_FALSE(saved.empty());
        if (const char *folder = std::getenv("KVRN_SCREENSHOT_FOLDER"); folder && !saved.empty())
            std::filesystem::copy_file(saved, std::string(folder) + "/" + name + ".png",
                                       std::filesystem::copy_options::overwrite_existing);
    }

    const XVFB_DISPLAY &server;
    SHOT_WINDOW window;
    std::vector<std::string> stages;
    SCREENSHOT_REPORT report;
    SCREENSHOT_REPORT::STAGE_SHOTS taken{false, -1, -1, {}};
    std::optional<int> status;
    std::string report_lines;
};
