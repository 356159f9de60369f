// screenshot_report.h - the parent side of a screenshot test: a report file
// the window child writes its lines to ("... ready") and reads the parent's
// answers from ("... seen"), the window cut out of the X screen, and the
// check of what the window must show.
//
// Guide. A screenshot test forks its window child on the program's X server
// and answers it through the report:
//
//     const XVFB_DISPLAY *server = shared_x_server();          // shared_x_server.h
//     if (!server)
//         GTEST_SKIP() << "Xvfb, ImageMagick import or xwininfo missing, or no server";
//     SCREENSHOT_REPORT report("/tmp/kvrn_my_page_test_XXXXXX");
//     ASSERT_TRUE(report.made());
//     report.watch(start_window_child(server->name(), "MyPageWindow.ChildShowsThePage",
//                                     {{"KVRN_MY_PAGE_REPORT", report.path()}}));
//     int left = -1, top = -1;
//     const bool ready = report.wait_for("ready") && server->window_origin(TITLE, &left, &top);
//     const std::vector<uint32_t> shot = SCREENSHOT_REPORT::shot_when(ready, *server);
//     report.tell("seen");
//     const int status = report.end_child();
//     ASSERT_TRUE(ready) << report.lines();
//     SCREENSHOT_CHECK page(shot, server->width(), left, top, WIDTH, HEIGHT, report.lines(), "page");
//     page.save("page");                                        // <Suite>.<Test>.page.png
//     EXPECT_TRUE(page.shows("button", "Configure Screen"));
//     EXPECT_TRUE(page.shows("title"));                         // any text
//
// The child writes its tree with screen_tree_lines (screen_tree_report.h)
// and waits with wait_for_parent_line (window_child.h). Every wait ends as
// soon as its line comes, or the other side has ended; WINDOW_TEST_LIMIT is
// only there for a side that hangs.
#pragma once

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/folder.h"
#include "platform/image.h"
#include "support/window_child.h"
#include "support/xvfb_display.h"

// A rectangle the child reported as "<name> x y width height".
struct RECT {
    int x = 0, y = 0, width = 0, height = 0;
};

// The rectangle reported under the name, the first one unless occurrence
// says a later one; all zero when there is none.
inline RECT rect_of(const std::string &lines, const std::string &name, int occurrence = 0)
{
    RECT found;
    std::istringstream in(lines);
    std::string word;
    while (in >> word) {
        if (word == name && occurrence-- == 0) {
            in >> found.x >> found.y >> found.width >> found.height;
            return found;
        }
    }
    return found;
}

class SCREENSHOT_REPORT {
public:
    // name_template ends in "XXXXXX", as mkstemp wants; made() is false
    // when the file could not be made.
    explicit SCREENSHOT_REPORT(std::string name_template) : file(std::move(name_template))
    {
        const int fd = mkstemp(file.data());
        is_made = fd >= 0;
        if (is_made)
            close(fd);
    }
    ~SCREENSHOT_REPORT()
    {
        if (is_made)
            std::remove(file.c_str());
    }
    SCREENSHOT_REPORT(const SCREENSHOT_REPORT &) = delete;
    SCREENSHOT_REPORT &operator=(const SCREENSHOT_REPORT &) = delete;

    bool made() const { return is_made; }
    const std::string &path() const { return file; }
    std::string lines() const { return read_text_file(file); }

    // The child that writes the lines: a wait for a line then ends as soon
    // as the child has ended without it (its set-up failed), not after 30 s.
    void watch(pid_t watched) { child = watched; }

    // True once the child has written the whole line; false after
    // WINDOW_TEST_LIMIT, or once the watched child has ended without it.
    bool wait_for(const std::string &line) const
    {
        for (const auto end = std::chrono::steady_clock::now() + WINDOW_TEST_LIMIT;
             std::chrono::steady_clock::now() < end;) {
            const bool ended = has_ended();   // asked first: its last line is in the file by then
            if (lines().find(line + "\n") != std::string::npos)
                return true;
            if (ended)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    // An answer for the child.
    void tell(const std::string &line) const { std::ofstream(file, std::ios::app) << line << "\n"; }

    // When the child is ready: the screen once the window has drawn, else
    // empty. Drawn is when two shots in a row agree, not after a set time:
    // on a busy machine the X server may take seconds over the last frame.
    // A picture that keeps changing (a caret's blink) is taken as the
    // SETTLE_SHOTS-th.
    static std::vector<uint32_t> shot_when(bool is_ready, const XVFB_DISPLAY &server)
    {
        if (!is_ready)
            return {};
        std::vector<uint32_t> shot = server.screenshot();
        for (int i = 1; i < SETTLE_SHOTS; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            std::vector<uint32_t> next = server.screenshot();
            const bool settled = next == shot;
            shot = std::move(next);
            if (settled && !shot.empty())
                break;
        }
        return shot;
    }
    static constexpr int SETTLE_SHOTS = 10;

    // Each stage's picture in order: the stage's line waited for, the window
    // found by its title the first time, the shot taken, and "<stage> seen"
    // answered. Once a stage or the window fails to come, ready is false and
    // the later shots are empty.
    struct STAGE_SHOTS {
        bool ready = true;
        int left = -1, top = -1;
        std::vector<std::vector<uint32_t>> shots;
    };
    // before_stage, when set, is the parent's part ahead of the stage (a
    // pointer drag the child waits for): called with the stage and what was
    // taken so far before the stage's line is waited for.
    using BEFORE_STAGE = std::function<void(const std::string &stage, const STAGE_SHOTS &taken)>;
    template <typename STAGES>
    STAGE_SHOTS shoot_stages(const XVFB_DISPLAY &server, const char *title, const STAGES &stages,
                             const BEFORE_STAGE &before_stage = {}) const
    {
        STAGE_SHOTS taken;
        for (const char *stage : stages) {
            if (before_stage)
                before_stage(stage, taken);
            taken.ready = taken.ready && wait_for(stage)
                          && (taken.left >= 0 || server.window_origin(title, &taken.left, &taken.top));
            taken.shots.push_back(shot_when(taken.ready, server));
            tell(std::string(stage) + " seen");
        }
        return taken;
    }

    // Waits for the watched child's "end", kills it when that never comes,
    // and gives its wait status.
    int end_child() const
    {
        if (!wait_for("end") && !has_ended())
            kill(child, SIGKILL);
        if (!child_status) {
            int status = 0;
            waitpid(child, &status, 0);
            child_status = status;
        }
        return *child_status;
    }

private:
    // Whether the watched child has ended, its wait status then kept.
    bool has_ended() const
    {
        int status = 0;
        if (!child_status && child > 0 && waitpid(child, &status, WNOHANG) == child)
            child_status = status;
        return child_status.has_value();
    }

    std::string file;
    bool is_made = false;
    pid_t child = -1;
    mutable std::optional<int> child_status;
};

// The window of width x height at left, top cut out of a screen shot.
inline void crop_window(const std::vector<uint32_t> &shot, int screen_width, int left, int top,
                        int width, int height, IMAGE *picture)
{
    picture->create(static_cast<int16_t>(width), static_cast<int16_t>(height));
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px)
            *picture->pixel_address(px, py) =
                shot[static_cast<size_t>(top + py) * static_cast<size_t>(screen_width) + left + px];
}

// The window as a PNG in the test program's folder, for a person to look at.
inline bool save_window_png(const std::vector<uint32_t> &shot, int screen_width, int left, int top,
                            int width, int height, const std::string &name)
{
    IMAGE picture;
    crop_window(shot, screen_width, left, top, width, height, &picture);
    return picture.save_png_file(FOLDER(KVRN_TEST_BINARY_DIR), name.c_str());
}

// A window child's named pictures: for each name in turn the child writes
// "shown <name>" once its window shows it and waits for "seen <name>". Each
// picture is cut to the window (width x height, found by its title) into
// pictures[index] and saved as "<prefix><name>.png" in the test program's
// folder; on_shot, when set, sees each screen shot and the window's origin
// before the child is answered. True when every picture was taken: the
// first one missing ends the taking.
using SHOWN_PICTURE_HOOK = std::function<void(int index, const std::vector<uint32_t> &shot, int left, int top)>;
inline bool take_shown_pictures(const SCREENSHOT_REPORT &report, const XVFB_DISPLAY &server, const char *title,
                                int width, int height, const char *const *names, int count,
                                const std::string &prefix, IMAGE *pictures, const SHOWN_PICTURE_HOOK &on_shot = {})
{
    for (int index = 0; index < count; ++index) {
        const std::string name = names[index];
        int left = -1, top = -1;
        const bool shown = report.wait_for("shown " + name) && server.window_origin(title, &left, &top);
        const std::vector<uint32_t> shot = SCREENSHOT_REPORT::shot_when(shown, server);
        if (shown && !shot.empty() && on_shot)
            on_shot(index, shot, left, top);
        report.tell("seen " + name);
        if (!shown || shot.empty())
            return false;
        crop_window(shot, server.width(), left, top, width, height, &pictures[index]);
        EXPECT_TRUE(pictures[index].save_png_file(FOLDER(KVRN_TEST_BINARY_DIR), (prefix + name + ".png").c_str()));
    }
    return true;
}

// How many pixels of the rectangle (clipped to the picture) are dark: red
// and green both below half.
inline int dark_pixels_in(IMAGE &picture, const RECT &r)
{
    int found = 0;
    for (int py = std::max(0, r.y); py < std::min<int>(picture.height, r.y + r.height); ++py)
        for (int px = std::max(0, r.x); px < std::min<int>(picture.width, r.x + r.width); ++px) {
            const uint32_t p = *picture.pixel_address(px, py);
            found += (p & 0xFF) < 0x80 && ((p >> 8) & 0xFF) < 0x80;
        }
    return found;
}

// The window as a PPM file, for a person to look at.
inline void save_window_ppm(const std::vector<uint32_t> &shot, int screen_width, int left, int top,
                            int width, int height, const std::string &name)
{
    std::ofstream out(name, std::ios::binary);
    out << "P6\n" << width << " " << height << "\n255\n";
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px) {
            const uint32_t p = shot[static_cast<size_t>(top + py) * static_cast<size_t>(screen_width) + left + px];
            out.put(static_cast<char>(p >> 16)).put(static_cast<char>(p >> 8)).put(static_cast<char>(p));
        }
}

// A widget the child's screen tree reported (screen_tree_lines).
struct SHOWN_WIDGET {
    std::string skin_name;   // "-" for none
    RECT rect;
    std::string text;
};

// The "widget <shot> ..." lines of a report for the picture shot, in
// their order.
inline std::vector<SHOWN_WIDGET> shown_widgets(const std::string &lines, const std::string &shot)
{
    std::vector<SHOWN_WIDGET> widgets;
    std::istringstream in(lines);
    std::string line;
    while (std::getline(in, line)) {
        const std::string head = "widget " + shot + " ";
        if (line.rfind(head, 0) != 0)
            continue;
        std::istringstream fields(line.substr(head.size()));
        SHOWN_WIDGET widget;
        fields >> widget.skin_name >> widget.rect.x >> widget.rect.y >> widget.rect.width >> widget.rect.height;
        if (!fields)
            continue;
        fields.get();   // the space before the text
        std::getline(fields, widget.text);
        widgets.push_back(std::move(widget));
    }
    return widgets;
}

// One picture of the window with the screen tree the child reported for it:
// what a person sees, checked by what must be visible on it.
class SCREENSHOT_CHECK {
public:
    // pixels is the whole X screen, screen_pixels_wide a row (the server's
    // width()); the window's top-left corner is at left, top; the tree is
    // the report's lines for the picture named shot.
    SCREENSHOT_CHECK(std::vector<uint32_t> pixels, int screen_pixels_wide, int left, int top, int window_width,
                     int window_height, const std::string &report_lines, const std::string &shot)
        : screen(std::move(pixels)), screen_width(screen_pixels_wide), window_left(left), window_top(top),
          width(window_width), height(window_height), widgets(shown_widgets(report_lines, shot)),
          cut_lines(cut_text_lines(report_lines, shot))
    {
    }

    // Saves the window as "<Suite>.<Test>.<label>.png" beside the test's
    // output (the test program's build folder) for a person to look at;
    // the file's path, empty when there was no picture or it could not be
    // written.
    std::string save(const std::string &label) const
    {
        if (!has_window())
            return "";
        const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = std::string(test ? test->test_suite_name() : "screenshot") + "."
                                 + (test ? test->name() : "window") + "." + label + ".png";
        if (!save_window_png(screen, screen_width, window_left, window_top, width, height, name))
            return "";
        list_cut_texts(name.substr(0, name.size() - 4));
        return std::string(KVRN_TEST_BINARY_DIR) + "/" + name;
    }

    // Success when the tree shows a widget of the skin name (any with "")
    // whose text is text (any with "") inside the window, and the picture
    // has more than one colour over its rectangle: it is drawn, not blank.
    // A failure names what was looked for and what the tree held.
    testing::AssertionResult shows(const std::string &skin_name, const std::string &text = "") const
    {
        if (!has_window())
            return testing::AssertionFailure() << "no picture of the window";
        std::string near;
        for (const SHOWN_WIDGET &widget : widgets) {
            if ((!skin_name.empty() && widget.skin_name != skin_name) || (!text.empty() && widget.text != text))
                continue;
            const RECT &r = widget.rect;
            if (r.width <= 0 || r.height <= 0 || r.x < 0 || r.y < 0 || r.x + r.width > width
                || r.y + r.height > height) {
                near += " (one at " + rect_text(r) + ", outside the window)";
                continue;
            }
            if (colours_over(r) > 1)
                return testing::AssertionSuccess();
            near += " (one at " + rect_text(r) + ", blank on the picture)";
        }
        testing::AssertionResult failure = testing::AssertionFailure();
        failure << "no shown widget \"" << skin_name << "\" with the text \"" << text << "\"" << near
                << "; the tree holds:";
        for (const SHOWN_WIDGET &widget : widgets)
            if (!widget.text.empty() || widget.skin_name != "-")
                failure << "\n  " << widget.skin_name << " " << rect_text(widget.rect) << " " << widget.text;
        return failure;
    }

    // The window's pixel at (x, y), window coordinates.
    uint32_t at(int x, int y) const
    {
        return screen[static_cast<size_t>(window_top + y) * static_cast<size_t>(screen_width) + window_left + x]
               | 0xFF000000u;
    }
    const std::vector<SHOWN_WIDGET> &tree() const { return widgets; }

private:
    bool has_window() const
    {
        return !screen.empty() && window_left >= 0 && window_top >= 0
               && screen.size() >= static_cast<size_t>(window_top + height) * static_cast<size_t>(screen_width);
    }
    // How many colours the rectangle holds, counted up to two.
    int colours_over(const RECT &r) const
    {
        const uint32_t first = at(r.x, r.y);
        for (int py = r.y; py < r.y + r.height; ++py)
            for (int px = r.x; px < r.x + r.width; ++px)
                if (at(px, py) != first)
                    return 2;
        return 1;
    }
    static std::string rect_text(const RECT &r)
    {
        return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x"
               + std::to_string(r.height);
    }

    // The picture's texts wider than their boxes, and those ending in
    // "..." by design, added to the list of every saved picture
    // (cut_texts.txt beside the pictures, read by scripts/list_cut_texts):
    // "shot <picture> <width>x<height>", then its "cut <picture> <skin>
    // <room> <needed> <text>" and "dots <picture> <skin> <text>" lines.
    void list_cut_texts(const std::string &picture) const
    {
        std::ostringstream block;
        block << "shot " << picture << " " << width << "x" << height << "\n";
        for (const std::string &cut : cut_lines)   // "<kind> <rest>"
            block << cut.substr(0, 4) << picture << " " << cut.substr(4) << "\n";
        for (const SHOWN_WIDGET &widget : widgets)
            if (widget.text.size() > 3 && widget.text.compare(widget.text.size() - 3, 3, "...") == 0)
                block << "dots " << picture << " " << widget.skin_name << " " << widget.text << "\n";
        // One write: pictures of tests running side by side keep their lines together.
        std::ofstream(std::string(KVRN_TEST_BINARY_DIR) + "/cut_texts.txt", std::ios::app) << block.str()
                                                                                          << std::flush;
    }
    // "<kind> <skin> <room> <needed> <text>" of each "cut <shot> ..." and
    // "tip <shot> ..." line.
    static std::vector<std::string> cut_text_lines(const std::string &lines, const std::string &shot)
    {
        std::vector<std::string> cuts;
        std::istringstream in(lines);
        const std::string tail = shot + " ";
        for (std::string line; std::getline(in, line);) {
            const std::string kind = line.substr(0, 4);
            if ((kind != "cut " && kind != "tip ") || line.compare(4, tail.size(), tail) != 0)
                continue;
            std::istringstream fields(line.substr(4 + tail.size()));
            std::string skin, text;
            int x = 0, y = 0, w = 0, h = 0, room = 0, needed = 0;
            fields >> skin >> x >> y >> w >> h >> room >> needed;
            fields.get();
            std::getline(fields, text);
            if (fields || !text.empty())
                cuts.push_back(kind + skin + " " + std::to_string(room) + " " + std::to_string(needed) + " " + text);
        }
        return cuts;
    }

    std::vector<uint32_t> screen;
    int screen_width, window_left, window_top, width, height;
    std::vector<SHOWN_WIDGET> widgets;
    std::vector<std::string> cut_lines;
};
