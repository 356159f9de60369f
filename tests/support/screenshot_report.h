// screenshot_report.h - the parent side of a screenshot test: a report file
// the window child writes its lines to ("... ready") and reads the parent's
// answers from ("... seen"), and the window cut out of the X screen.
#pragma once

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/folder.h"
#include "platform/image.h"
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

    // True once the child has written the whole line; false after 30 s, or
    // once the watched child has ended without it.
    bool wait_for(const std::string &line) const
    {
        for (int i = 0; i < 600; ++i) {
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

    // When the child is ready: the screen once the window has drawn, else empty.
    static std::vector<uint32_t> shot_when(bool is_ready, const XVFB_DISPLAY &server)
    {
        if (!is_ready)
            return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return server.screenshot();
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
