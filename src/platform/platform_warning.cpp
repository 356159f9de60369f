// platform_warning.cpp - the warning table, the detail texts of the error
// table and the text of both kinds of box.
#include "platform/platform_warning.h"

#include <cstdio>

#include "platform/platform_error.h"
#include "platform/platform_output.h"

namespace {

// Turns numeric warning and error codes into message box text and shows it. A warning's message
// and detail both come from the table here; an error takes its message from platform_error_message
// and only its detail from this file. The text functions look the code up and format the result,
// and the functions that show a box pass that text to platform_warning_box. Errors and warnings
// each have one static buffer, so a returned box text is overwritten by the next call for the same
// kind, and two threads must not build the same kind at once.
struct WARNING_ENTRY {
    int code;
    // When false, text supplied by the caller is dropped.
    bool appends_text;
    const char *message;
    // Null leaves out the second paragraph of the box.
    const char *detail;
};

// Searched from the top by code, so the order is free, but a second entry with the same code would
// never be found. Code 0 is an ordinary entry, not a mark for "no warning".
constexpr WARNING_ENTRY PLATFORM_WARNINGS[] = {
    {0x0, true, "DEBUG MESSAGE:", nullptr},
    {0x1, true, "Unable to create debug file", nullptr},
    {0x2, true, "Unable to open debug file", nullptr},
    {0x3, true, "Sound layer was unable to start", nullptr},
    {0x10, false, "Too many colour for a 256 Palette",
     "There were more that 256 colours when tring to save an image, all unsaved colours have been "
     "defaulted to palette entry 0"},
    {0x20, false, "Scrollbar dimentions are invalid", nullptr},
    {0x21, false, "Slider bar width is invalid", nullptr},
};

struct DETAIL_ENTRY {
    int code;
    const char *detail;
};

constexpr const char *NO_MEMORY =
    "Dynamic memory failed to allocate, this is normally due to a lack of free system memory";
constexpr const char *COMMAND_LINE =
    "Check the command line options given to the program, or start it with --vond to list them";

// Holds only the second paragraph of an error box. An entry shows up in a box only if
// platform_error_message also knows its code.
constexpr DETAIL_ENTRY ERROR_DETAILS[] = {
    {0x0, "Unable to create main window"},
    {0x2, "The graphics must be opened before anything is drawn"},
    {0x3, "COLOUR_INVISIBLE can not be used as a colour in this operation"},
    {0x4, "A mouse is needed to run this program"},
    {0x5, "Only one mouse handler may be declared"},
    {0x6, "At most two joystick handlers may be declared"},
    {0x7, "Only one keyboard handler may be declared"},
    {0x9, "The keyboard configuration file was either not found or was corrupt"},
    {0xB, NO_MEMORY},
    {0x10, "The swap image could not be created, this is normally due to a lack of free system memory"},
    {0x11, NO_MEMORY},
    {0x12, "Set the desktop to 32 bits per pixel and start the program again"},
    {0x13, "Check that your graphics card supports the requested mode and if you have changed your disply "
           "setting return them back to defaults"},
    {0x14, "Only one sound handler may be declared"},
    {0x15, NO_MEMORY},
    {0x20, NO_MEMORY},
    {0x22, "The font file was either not found or was corrupt, check all required font files are present and "
           "that they contain valid information"},
    {0x23, NO_MEMORY},
    {0x26, "The PCX image file was not found"},
    {0x27, "The PCX image file is damaged or is not a PCX image"},
    {0x40, COMMAND_LINE},
    {0x41, COMMAND_LINE},
    {0x42, COMMAND_LINE},
    {0x50, NO_MEMORY},
    {0x51, "Unable to open the listen sockets to allow incoming TCP/IP connections"},
    {0x60, "A screen object needs a width and a height of at least one pixel"},
    {0x69, "The page manager needs at least one screen area"},
    {0x6A, "Page manager is used to control the window manager system and there should be only one declared"},
    {0x6C, "There should be only one page tool manager declared"},
    {0x73, "The scrollbar slew variable must be an integer value"},
    {0x91, NO_MEMORY},
    {0x1001, "The player attributes were outside their ranges"},
    {0x1010, "The dungeon map config file was not found"},
    {0x1020, NO_MEMORY},
    {0x1021, NO_MEMORY},
    {0x1022, NO_MEMORY},
    {0x1025, "The competition file was not found"},
};

const WARNING_ENTRY *find_warning(int code)
{
    for (const WARNING_ENTRY &entry : PLATFORM_WARNINGS)
        if (entry.code == code)
            return &entry;
    return nullptr;
}

}  // namespace

// Null covers both an unknown code and an error without further explanation;
// platform_error_box_text then leaves the paragraph out.
const char *platform_error_detail(int code)
{
    for (const DETAIL_ENTRY &entry : ERROR_DETAILS)
        if (entry.code == code)
            return entry.detail;
    return nullptr;
}

const char *platform_error_box_text(int code)
{
    static char text[2048];
    const char *message = platform_error_message(code);
    // The message decides whether a code is known, so this fixed text is used even if a detail
    // exists for it.
    if (!message) {
        std::snprintf(text, sizeof text, "ERROR: Undefined error encountered");
        return text;
    }
    const char *detail = platform_error_detail(code);
    // "%04X" pads the code to four hexadecimal digits: 0x40 is shown as "0040" and 0x1001 as
    // "1001".
    if (detail)
        std::snprintf(text, sizeof text, "ERROR: %04X:\n%s \n\n%s", unsigned(code), message, detail);
    else
        std::snprintf(text, sizeof text, "ERROR: %04X:\n%s ", unsigned(code), message);
    return text;
}

// The second argument is ignored; the box depends on the code alone.
void show_platform_error_box(int code, const char *)
{
    platform_warning_box("Error", platform_error_box_text(code));
}

const char *platform_warning_message(int code)
{
    const WARNING_ENTRY *entry = find_warning(code);
    return entry ? entry->message : nullptr;
}

const char *platform_warning_box_text(int code, const char *text)
{
    static char box_text[4096];
    const WARNING_ENTRY *entry = find_warning(code);
    if (!entry) {
        std::snprintf(box_text, sizeof box_text, "WARNING: Undefined warning encountered");
        return box_text;
    }
    // Null becomes empty text because "%s" needs a string. Code 0x1 with "a.log" gives "Unable to
    // create debug file a.log", while code 0x20 with the same text shows only its own message.
    const char *appended = entry->appends_text && text ? text : "";
    if (entry->detail)
        std::snprintf(box_text, sizeof box_text, "WARNING: %04X:\n%s %s\n\n%s", unsigned(code), entry->message,
                      appended, entry->detail);
    else
        std::snprintf(box_text, sizeof box_text, "WARNING: %04X:\n%s %s", unsigned(code), entry->message,
                      appended);
    return box_text;
}

// Returns the button result of platform_warning_box; an unknown code still shows a box, with the
// undefined-warning text.
int report_platform_warning(int code, const char *text)
{
    return platform_warning_box("Warning", platform_warning_box_text(code, text));
}
