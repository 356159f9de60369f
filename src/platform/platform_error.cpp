// platform_error.cpp - the platform error table, its handler and the
// settings-file error state.
#include "platform/platform_error.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "platform/debug_stream.h"
#include "platform/platform_streams.h"

#include "platform/main_window.h"
#include "platform/platform_warning.h"

namespace {

// Turns numeric error codes into text and carries them down two separate paths. A fatal code is
// looked up in the first table, handed to the installed handler and followed by the end of the
// process. A settings-file code is instead stored with a detail string in one process-wide state,
// logged when its debug stream is on, and left for callers to query while the program goes on.
// Both the handler and the settings state live inside accessor functions, so everything here
// reaches the same single copy.
struct ERROR_ENTRY {
    int code;
    const char *message;
};

// Looked up by value, not by position: the codes have gaps, for instance between 0x15 and 0x20, so
// a new entry can go anywhere as long as its code is not taken.
constexpr ERROR_ENTRY PLATFORM_ERRORS[] = {
    {0x0, "Main window pointer invalid"},
    {0x1, "Unable to open screen mode"},
    {0x2, "OpenGraphics() not called"},
    {0x3, "COLOUR_INVISIBLE was passed as an invalid argument"},
    {0x4, "No MicroSoft mouse driver installed"},
    {0x5, "Two mouse handlers declared"},
    {0x6, "Three joystick handlers declared"},
    {0x7, "Two keyboard handlers declared"},
    {0x8, "Unable to allocate keyboard buffer"},
    {0x9, "Unable to open keyboard configuration file"},
    {0xA, "Receive buffer ssize supplied to TCPIP::TCPIP() was invalid"},
    {0xB, "Unable to allocate dynamic memory for TCP/IP layer"},
    {0xC, "Path type constant passed to function FOLDER::set() was invalid"},
    {0xD, "Platform OS ID read from disk in function FOLDER::get_from_data_device() was invalid"},
    {0xE, "Attempted to read data from a file that was opened for writing"},
    {0xF, "Attempted to write to a file that was opened for reading"},
    {0x10, "Unable to create swap image"},
    {0x11, "Unable to allocate dynamic memory for colour mapping array"},
    {0x12, "The desktop colour depth is not supported"},
    {0x13, "Unable to open the window"},
    {0x14, "Two sound handlers declared"},
    {0x15, "Unable to allocate dynamic memory for data file cache"},
    {0x20, "Unable to allocate dynamic memory for image"},
    {0x21, "Unable to startup the font system"},
    {0x22, "Unable to load font from disk"},
    {0x23, "Unable to allocate dynamic memory for font"},
    {0x24, "Unable to set the font pixel size"},
    {0x25, "Unable to render font glyph"},
    {0x26, "Unable to open PCX image file"},
    {0x27, "Unable to read PCX header from file"},
    {0x28, "Invalid number of sprite images specified"},
    {0x29, "Unable to allocate memory for sprite image"},
    {0x2A, "No PCX palatte found in file"},
    {0x30, "Invalid number of stars specified for starfeild"},
    {0x31, "Invalid starfield dimentions specifed"},
    {0x32, "Unable to allocate memory for starfield"},
    {0x40, "Invalid argument format for command line option:"},
    {0x41, "No argument for command line option:"},
    {0x42, "Unrecognised command line option:"},
    {0x50, "Unable to allocate dynamic memory for http"},
    {0x51, "Unable to open sockets"},
    {0x60, "Screen object has invalid size"},
    {0x61, "Unable to allocate memory for button title"},
    {0x62, "Invalid button size or title"},
    {0x63, "Unable to allocate memory for dialog title"},
    {0x64, "Invalid dialog size or title"},
    {0x65, "Unable to allocate memory for script title"},
    {0x66, "Unable to allocate memory for about box close button"},
    {0x67, "Unable to allocate memory for about box scripts"},
    {0x68, "Unable to allocate memory for keypad data members"},
    {0x69, "Invalid area count supplied to page manager"},
    {0x6A, "Two page managers declared"},
    {0x6B, "Unable to allocate memory for page manager areas"},
    {0x6C, "Two page tool managers declared"},
    {0x70, "Srollbar slew values are invalid"},
    {0x71, "Scrollbar is not on the drawable screen"},
    {0x72, "The scrollbar slew variable pointer is invalid"},
    {0x73, "Scrollbar slew variable is of the wrong type"},
    {0x74, "Invalid scrollbar type"},
    {0x80, "Invalid dimensions passed to edit box constructor"},
    {0x81, "Unable to allocate memory for edit box buffer"},
    {0x90, "Unable to allocate memory for text window screen buffer"},
    {0x91, "Unable to allocate memory for text window data buffer"},
    {0x100, "Invalid number of rows passed to list box"},
    {0x101, "List box start selection not found in list"},
    {0x110, "Invalid dimensions passed to progress bar constructor"},
    {0x111, "Unable to allocate memory for progress bar title"},
    {0x1001, "Invalid player attributes passed to constructor"},
    {0x1010, "Unable to open dungeon amp config file"},
    {0x1011, "Unknown token read from dungeon map config file"},
    {0x1020, "Unable to allocate dynamic memory for table "},
    {0x1021, "Unable to allocate dynamic memory for fixture"},
    {0x1022, "Unable to allocate dynamic memory for competition"},
    {0x1023, "Invalid race entry found in "},
    {0x1024, "Invalid injury area found in "},
    {0x1025, "Unable to open competition file"},
};

// An entry may hold one "%s", which config_file_error_text replaces with the stored detail. These
// strings are never used as printf formats, so the "100%" in the colour entry needs no doubling.
constexpr ERROR_ENTRY CONFIG_ERRORS[] = {
    {0, "No Error"},
    {256, "Warning: The requested entry was not found in the config file (%s)."},
    {257, "Warning: Found end of config file before it was expected, this may indicate a "
          "corrupt file."},
    {4096, "Error: Colour darkening percentage was over 100% or less than -100% which makes no "
           "sense."},
    {4097, "Error: A blank or invalid ID arg was requested from the config file."},
    {4098, "Error: Error trying to open the config file %s."},
    {4099, "Error: Trying to read entire config file without supplying a callback function."},
    {4100, "Error: Unable to allocate dynamic memory for config file reader. Make sure that you "
           "have enough free memory by closing other running applications."},
    {4101, "Error: Unable to open the package file %s in append mode."},
    {4102, "Error: Unable to open the package file %s in write mode"},
    {4103, "Error: Unable to read from file %s."},
    {4104, "Error: Unable to write to file %s."},
    {4105, "Error: %s does not appear to be a package file."},
    {4106, "Error: %s has unsupported package version."},
    {4107, "Error: Unable to allocate dynamic memory for package system. Make sure that you have "
           "enough free memory by closing other running applications."},
    {4108, "Error: Can not open file %s as it was not found."},
    {4109, "Error: Package file did not open correctly."},
    {4110, "Error: Unable to open file %s for packing."},
    {4111, "Error: Unable to create file %s."},
    {4112, "Error: File %s not found in package."},
};

// Writes to standard error before opening a box, so the text is out even if the box cannot be
// shown. Codes print as at least four hexadecimal digits: 0xC appears as 000C. It returns normally
// and leaves ending the process to the report function that called it.
void default_error_handler(int code, const char *message)
{
    std::fprintf(stderr, "ERROR: %04X:\n%s\nApplication was unable to continue\n", code, message);
    // An application exit carries its own wording, so it gets a plain box without a code; table
    // errors go to the box that takes the code as well.
    if (code == PLATFORM_ERROR_APPLICATION_EXIT)
        show_message_box("Error", message, nullptr, 0, MESSAGE_ICON::ERROR);
    else
        show_platform_error_box(code, message);
    close_main_window();
}

// A function-local static is built on first use, so an error raised while another file's globals
// are being constructed still finds a working handler.
PLATFORM_ERROR_HANDLER &error_handler()
{
    static PLATFORM_ERROR_HANDLER handler = default_error_handler;
    return handler;
}

struct CONFIG_FILE_ERROR {
    int code = CONFIG_ERROR_NONE;
    char detail[CONFIG_ERROR_DETAIL_SIZE] = {};
};

// The reference is to the one shared state, so a setter's change shows at once in the code, detail
// and text getters.
CONFIG_FILE_ERROR &config_error()
{
    static CONFIG_FILE_ERROR state;
    return state;
}

}   // namespace

PLATFORM_ERROR_HANDLER set_platform_error_handler(PLATFORM_ERROR_HANDLER handler)
{
    // The stored function is therefore never empty, and the report functions can call it without
    // testing it first.
    if (!handler)
        handler = default_error_handler;
    // The new handler is moved in and the previous one moved out to the caller, who can pass it
    // back later to restore it.
    return std::exchange(error_handler(), std::move(handler));
}

const char *platform_error_message(int code)
{
    for (const ERROR_ENTRY &entry : PLATFORM_ERRORS) {
        if (entry.code == code)
            return entry.message;
    }
    // Null marks an unknown code because no number could: 0 is itself a valid entry.
    return nullptr;
}

void report_platform_error(int code)
{
    const char *message = platform_error_message(code);
    // A copy, so a handler that replaces itself cannot pull the callee away.
    const PLATFORM_ERROR_HANDLER handler = error_handler();
    // The handler always gets a readable string. A code in a gap of the table, such as 0x16,
    // arrives with the fallback text but keeps its own number.
    handler(code, message ? message : "Undefined error encountered");
    // Reached only when the handler returns; one that throws leaves through the exception instead.
    // _Exit runs no atexit functions and no static destructors, so any clean-up that matters must
    // happen in the handler.
    std::_Exit(EXIT_FAILURE);
}

void report_application_exit(const char *message)
{
    // Copied for the same reason as in report_platform_error: the handler may install another
    // while it runs.
    const PLATFORM_ERROR_HANDLER handler = error_handler();
    handler(PLATFORM_ERROR_APPLICATION_EXIT, message ? message : "");
    std::_Exit(EXIT_FAILURE);
}

// Each call replaces both code and detail, so no detail survives from an earlier error. The state
// is stored before anything is logged, because the log line is built from it by
// config_file_error_text.
void set_config_file_error(const char *detail, int code)
{
    CONFIG_FILE_ERROR &state = config_error();
    state.code = code;
    // Clearing is done for every colour shade drawn, so it stays cheap.
    if (!detail || !*detail)
        state.detail[0] = '\0';
    else
        std::snprintf(state.detail, sizeof state.detail, "%s", detail);
    // Clearing the state ends here and never touches the debug stream.
    if (code == CONFIG_ERROR_NONE)
        return;
    // Reading a stream's settings may itself fail: that goes nowhere.
    static bool is_writing = false;
    if (is_writing)
        return;
    // Raised before the stream is fetched, since that step can already lead back into this
    // function. A nested call still stores its own code and detail, but returns at the test above
    // instead of recursing without end.
    is_writing = true;
    DEBUG_STREAM *stream = platform_debug_stream(PLATFORM_STREAM::VOND_PLATFORM);
    if (stream && stream->is_on())
        write_debug_stream(nullptr, stream, 0, config_file_error_text(), true);
    is_writing = false;
}

int config_file_error_code()
{
    return config_error().code;
}

const char *config_file_error_detail()
{
    return config_error().detail;
}

const char *config_file_error_text()
{
    static std::string text;
    const CONFIG_FILE_ERROR &state = config_error();
    // Stays in place when the stored code has no entry, so the result is never null.
    const char *pattern = "Unknown Error Code";
    for (const ERROR_ENTRY &entry : CONFIG_ERRORS) {
        if (entry.code == state.code)
            pattern = entry.message;
    }
    // Only "%s" is a placeholder; the detail is inserted as it stands.
    text = pattern;
    // Plain text replacement keeps a detail that itself contains percent signs from being read as
    // a format. Code 4111 with detail "a.cfg" gives "Error: Unable to create file a.cfg." An entry
    // without the placeholder, such as 4096, ignores the detail.
    const size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, state.detail);
    return text.c_str();
}
