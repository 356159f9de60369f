// xvfb_display.h - an X server of the test's own for screenshots of the
// real window, and the X tools that read it (ImageMagick import, xwininfo).
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

// Xvfb on a display number it picks itself; stopped with the object.
class XVFB_DISPLAY {
public:
    XVFB_DISPLAY() = default;
    ~XVFB_DISPLAY();
    XVFB_DISPLAY(const XVFB_DISPLAY &) = delete;
    XVFB_DISPLAY &operator=(const XVFB_DISPLAY &) = delete;

    // False when Xvfb or the tools are missing or the server does not start;
    // under CI (test_services_required) that also fails the running test.
    // The server's fonts are its built-in ones unless a font path is given:
    // the machine's X font folders (where fonts-urw-base35 puts scalable
    // Type 1 fonts) would make the test server differ from machine to
    // machine, and with a scalable font there an SDL message box opens on it.
    bool start(int width, int height, const std::string &font_path = "built-ins");
    // Reads a display that runs already (a person's own, for a walk they
    // watch) instead of starting one; false when the tools are missing or
    // the display cannot be read. stop() leaves it running.
    bool attach(const std::string &name);
    // Ends the server now, as a crash or a logout would.
    void stop();
    const std::string &name() const { return display; }
    int width() const { return screen_width; }

    // The whole X screen as 0xFFRRGGBB pixels, top row first; empty on failure.
    std::vector<uint32_t> screenshot() const;
    // The top-left corner of the window with the title; false when not found.
    bool window_origin(const std::string &title, int *left, int *top) const;

private:
    bool start_server(int width, int height, const std::string &font_path);

    std::string display;
    pid_t server = -1;
    int screen_width = 0, screen_height = 0;
};

// Runs a program with an argument vector; true when it exits with 0.
bool capture_program_output(const std::vector<std::string> &arguments, std::string *output);
std::string read_text_file(const std::string &path);
