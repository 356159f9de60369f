// platform_options.cpp - the "--vond" options and the diagnostics they print.
#include "platform/platform_options.h"

#include <strings.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/debug_stream.h"
#include "platform/folder.h"
#include "platform/platform_info.h"
#include "platform/platform_output.h"

namespace {

// Merges the process arguments with the lines of a text file, runs the options that begin with
// "--vond" and hands the rest to the application. parse_platform_options works out the file's path
// and passes it to parse_platform_options_with_file, which walks the merged list and sends each
// option to run_option. The three-way result decides whether the walk goes on or start-up ends,
// and with which exit status. The printing functions write through the platform console and keep
// no state. file_lines and remaining outlive the parse, and the next parse empties them, so a
// vector handed out earlier is then no longer valid.
constexpr const char *ARGUMENTS_FILE_NAME = "vond_args.txt";

// Option state: the lines read from the file and the vector handed on.
std::vector<std::string> file_lines;
// Holds borrowed pointers, into the caller's arguments and into the strings of file_lines.
// Changing file_lines while this vector is in use would leave pointers to freed or moved
// characters.
std::vector<char *> remaining;

const char *yes_no(bool value)
{
    return value ? "Yes" : "No";
}

const char *supported(int value)
{
    return value ? "Supported" : "Unsupported";
}

const char *touch_mode_name(int mode)
{
    switch (mode) {
    case 0: return "Mouse Only";
    case 1: return "4 Cursor Keys + Mouse Wheel";
    case 2: return "2 Cursor Keys + Mouse Wheel";
    default: return "Unknown";
    }
}

// Fills file_lines from the file. The result of split_argument_lines is not looked at, so a
// damaged file still contributes the lines before the damage.
void read_argument_lines(const char *path)
{
    // Cleared before the early returns, so a null path or a file that can't be opened means no
    // extra arguments.
    file_lines.clear();
    if (!path)
        return;
    // Binary mode delivers the bytes unchanged; split_argument_lines drops the '\r' of a
    // two-character line end itself.
    FILE *file = std::fopen(path, "rb");
    if (!file)
        return;
    // More than the line limits allow is never read.
    constexpr size_t FILE_LIMIT = size_t(ARGUMENT_LINE_LIMIT + 2) * ARGUMENT_LINE_COUNT_LIMIT;
    std::string text;
    char buffer[65536];
    size_t count = 0;
    // The size is tested before each read, so the text can pass the limit by part of a buffer. The
    // limit is 4098 * 1024 = 4196352 bytes: after 64 full reads the text holds 4194304, one more
    // read is allowed, and the loop ends at 4259840 at the latest.
    while (text.size() < FILE_LIMIT && (count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, count);
    std::fclose(file);
    split_argument_lines(text.data(), text.size(), &file_lines);
}

// True for one or more ASCII digits. Empty text is refused, which is what makes
// "--vond-showdebug=" without a number an error.
bool is_digits(const char *text)
{
    if (!*text)
        return false;
    for (; *text; ++text)
        if (*text < '0' || *text > '9')
            return false;
    return true;
}

// GO_ON moves to the next argument. DONE and BAD_OPTION both end start-up and differ only in the
// exit status they lead to.
enum class OPTION_RESULT { GO_ON, DONE, BAD_OPTION };

// which is the part after the equals sign; option is the whole argument as typed and serves the
// error message. Success gives GO_ON, so several of these options can be combined on one command
// line.
OPTION_RESULT show_debug(const char *which, const char *option)
{
    if (strcasecmp(which, "all") == 0) {
        const int count = get_debug_stream_count();
        platform_console_printf("Enabling all %d debug channels\n", count);
        for (int i = 0; i < count; ++i)
            get_debug_stream(i)->add_flags(DEBUG_TO_CONSOLE);
        return OPTION_RESULT::GO_ON;
    }
    // A stream number is digits only: "x" or "-1" is a mistyped option,
    // never stream 0.
    if (!is_digits(which) || std::strlen(which) > 9) {
        platform_console_printf("ERROR: Command line option \"%s\" is not known\n\n", option);
        return OPTION_RESULT::BAD_OPTION;
    }
    // At most nine digits get this far, so the largest value is 999999999 and the conversion can't
    // overflow a 32-bit int. Leading zeros are accepted: "007" selects stream 7.
    const int index = std::atoi(which);
    platform_console_printf("Enabling debug channel %d\n", index);
    DEBUG_STREAM *stream = get_debug_stream(index);
    if (!stream) {
        platform_console_printf("ERROR: Stream %d was not found\n\n", index);
        return OPTION_RESULT::BAD_OPTION;
    }
    stream->add_flags(DEBUG_TO_CONSOLE);
    return OPTION_RESULT::GO_ON;
}

// Expects an argument that already begins with "--vond". Names are compared without regard to
// case, and option keeps its typed spelling for the messages.
OPTION_RESULT run_option(const char *option, const char *program_path)
{
    constexpr const char *SHOW_DEBUG = "--vond-showdebug=";
    // Compares the whole string, so longer options such as "--vond-info" pass on to the tests
    // below.
    if (strcasecmp(option, "--vond") == 0) {
        print_platform_usage(program_path);
        return OPTION_RESULT::DONE;
    }
    if (strcasecmp(option, "--vond-listdebug") == 0) {
        print_debug_stream_list();
        return OPTION_RESULT::DONE;
    }
    // Only the prefix is compared, and the text after it becomes the stream selector:
    // "--vond-showdebug=3" passes on "3".
    if (strncasecmp(option, SHOW_DEBUG, std::strlen(SHOW_DEBUG)) == 0)
        return show_debug(option + std::strlen(SHOW_DEBUG), option);
    struct PRINTING_OPTION {
        const char *name;
        void (*print)();
    };
    // Each entry serves two options, its name alone and its name followed by "-continue", so a new
    // diagnostic needs only one line here.
    static const PRINTING_OPTION PRINTING_OPTIONS[] = {
        {"--vond-varsz", print_variable_sizes},
        {"--vond-info", print_system_info},
        {"--vond-version", print_version_info},
    };
    for (const PRINTING_OPTION &entry : PRINTING_OPTIONS) {
        const size_t length = std::strlen(entry.name);
        // A prefix match is not yet a hit; the remainder decides. "--vond-info-continue" matches
        // the 11 characters of "--vond-info" and leaves "-continue", so it prints and goes on.
        // "--vond-information" leaves "rmation", fits neither form and ends up at the error below.
        if (strncasecmp(option, entry.name, length) != 0)
            continue;
        if (option[length] == 0) {
            entry.print();
            return OPTION_RESULT::DONE;
        }
        if (strcasecmp(option + length, "-continue") == 0) {
            entry.print();
            return OPTION_RESULT::GO_ON;
        }
    }
    // The caller tests only the first six characters, so an argument such as "--vondx" also
    // arrives here and is refused instead of being passed to the application.
    platform_console_printf("ERROR: Command line option \"%s\" is not known\n\n", option);
    print_platform_usage(program_path);
    return OPTION_RESULT::BAD_OPTION;
}

}  // namespace

bool split_argument_lines(const char *data, size_t size, std::vector<std::string> *lines)
{
    lines->clear();
    size_t position = 0;
    // A byte-order mark is no part of the first argument.
    if (size >= 3 && std::memcmp(data, "\xEF\xBB\xBF", 3) == 0)
        position = 3;
    while (position < size) {
        const char *start = data + position;
        // The search is bounded by size because data need not end in a zero byte. A last line
        // without a line end runs up to the end of the data.
        const void *end_of_line = std::memchr(start, '\n', size - position);
        size_t length = end_of_line ? size_t(static_cast<const char *>(end_of_line) - start) : size - position;
        // The extra 1 steps over the line end. For "a\nb" (size 3) position becomes 2 and then 4;
        // passing size by one on an unfinished last line still ends the loop.
        position += length + 1;
        // Trimming comes before the length test, so trailing blanks don't count towards the limit.
        // Leading blanks stay, and a line that starts with a space is therefore not recognised as
        // a "--vond" option.
        while (length > 0 && (start[length - 1] == '\r' || start[length - 1] == ' ' || start[length - 1] == '\t'))
            --length;
        // A line too long, a zero byte or too many lines: the file is damaged
        // from here on and the reading stops.
        if (length > size_t(ARGUMENT_LINE_LIMIT) || std::memchr(start, 0, length))
            return false;
        if (length == 0)
            continue;   // blank lines carry no argument
        // Tested after the blank-line check, so blank lines don't use up the count. The 1025th
        // argument makes the call fail, with the first 1024 kept in lines.
        if (lines->size() >= size_t(ARGUMENT_LINE_COUNT_LIMIT))
            return false;
        // Copies the characters, so the caller may free data as soon as the call returns.
        lines->emplace_back(start, length);
    }
    return true;
}

void print_platform_usage(const char *program_path)
{
    // A null path is replaced by empty text, since "%s" must not be given a null pointer.
    platform_console_printf("usage: %s [--vond | --vond-listdebug | --vond-showdebug=x | --vond-varsz | "
                            "--vond-varsz-continue | --vond-info | --vond-info-continue ]\n\n",
                            program_path ? program_path : "");
    platform_console_write("  --vond                  - show usage and exit\n");
    platform_console_write("  --vond-listdebug        - list debug channels\n");
    platform_console_write("  --vond-showdebug=x      - show debug channel x (where x is channel number or \"all\")\n");
    platform_console_write("  --vond-varsz            - show default var sizes and exit\n");
    platform_console_write("  --vond-varsz-continue   - show default var sizes and continue\n");
    platform_console_write("  --vond-info             - show system info and exit\n\n");
    platform_console_write("  --vond-info-continue    - show system info and continue\n\n");
    platform_console_write("  --vond-version          - show version info and exit\n\n");
    platform_console_write("  --vond-version-continue - show version info and continue\n\n");
}

// The ID printed is the stream's index, the same number that "--vond-showdebug=" takes. The loop
// relies on a stream being there for every index below the count.
void print_debug_stream_list()
{
    platform_console_write("ID   Name\n--------------------\n\n");
    const int count = get_debug_stream_count();
    for (int i = 0; i < count; ++i)
        platform_console_printf("%2d   %s\n", i, get_debug_stream(i)->get_name());
    platform_console_write("\n");
}

void print_variable_sizes()
{
    struct SIZE_LINE {
        const char *name;
        size_t size;
    };
    static const SIZE_LINE SIZES[] = {
        {"INT_S8", sizeof(int8_t)},     {"INT_U8", sizeof(uint8_t)},   {"INT_S16", sizeof(int16_t)},
        {"INT_U16", sizeof(uint16_t)},  {"INT_S32", sizeof(int32_t)},  {"INT_U32", sizeof(uint32_t)},
        {"INT_S64", sizeof(int64_t)},   {"INT_U64", sizeof(uint64_t)}, {"FLOAT_32", sizeof(float)},
        {"FLOAT_64", sizeof(double)},   {"PTR_INT_CAST", sizeof(intptr_t)},
        {"PTR", sizeof(void *)},        {"size_t", sizeof(size_t)},
    };
    platform_console_write("Standard Varible Sizes\n--------------------\n\n");
    // The sizes are cast because "%d" expects an int, while size_t may be wider. An 8-byte pointer
    // prints as "PTR = 8 bytes (64 bits)".
    for (const SIZE_LINE &line : SIZES)
        platform_console_printf("%s = %d bytes (%d bits)\n", line.name, int(line.size), int(line.size * 8));
    platform_console_write("\n");
}

// The date and time are those at which this source file was compiled, so rebuilding other files
// alone doesn't change them.
void print_version_info()
{
    platform_console_printf("%s (%d bit) %s %s\n", app_description.application_name, app_description.bit_width,
                            __DATE__, __TIME__);
    platform_console_write("\n");
}

// Prints two groups: first the settings fixed in app_description, then what gather_system_info
// finds on the running machine.
void print_system_info()
{
    const APP_DESCRIPTION &app = app_description;
    platform_console_printf("Running a %dbit application\n\n", app.bit_width);
    platform_console_printf("App:                     %s\n", app.application_name);
    platform_console_printf("Build:                   %s %s\n", __DATE__, __TIME__);
    platform_console_printf("Exit Msg:                %s\n", app.exit_message ? "Enabled" : "Disabled");
    platform_console_printf("Linux Icon:              %s\n", app.linux_icon_custom ? "Custom" : "Default");
    platform_console_printf("PSP Splash Time:         %d\n", app.psp_splash_time);
    platform_console_printf("PSP Splash Imgs:         %s\n", app.psp_splash_images ? "Present" : "Absent");
    platform_console_printf("PSP flash_leds:          %s\n", yes_no(app.psp_flash_leds));
    platform_console_printf("GP2X Joystick:           %d\n", app.gp2x_joystick);
    platform_console_printf("GP2X Mouse Rate:         %d\n", app.gp2x_mouse_rate);
    platform_console_printf("GP2X Display Type:       %d\n", app.gp2x_display_type);
    platform_console_printf("Windows IconID:          %d\n", app.windows_icon_id);
    platform_console_printf("NDS Console:             %s\n", yes_no(app.nds_console));
    platform_console_printf("NDS Memory Chk:          %s\n", app.nds_memory_check ? "Enabled" : "Disabled");
    platform_console_printf("NDS Rotated:             %s\n", yes_no(app.nds_rotated));
    platform_console_printf("MacOS Show About:        %s\n", yes_no(app.macos_show_about));
    platform_console_printf("MacOS Show Preferences:  %s\n", yes_no(app.macos_show_preferences));
    platform_console_printf("Touch Mode:              %s\n", touch_mode_name(app.touch_mode));
    platform_console_printf("Touch Decision Delay:    %d\n", app.touch_decision_delay);
    platform_console_printf("Touch Drag Delay:        %d\n", app.touch_drag_delay);
    platform_console_printf("Touch Mouse Wheel Step:  %d\n", app.touch_mouse_wheel_step);
    platform_console_printf("Touch Gesture Area Set:  %s\n\n", yes_no(app.touch_gesture_area_set));

    // Filled by the next call and given back by release_platform_info at the end, so a return
    // added in between must release it too.
    PLATFORM_INFO info;
    gather_system_info(&info);
    platform_console_printf("Computer Name:           %s\n", info.computer_name);
    platform_console_printf("OS:                      %s\n", os_type_name(info.os_type));
    platform_console_printf("OS Version:              %s\n", os_version_name(info.os_version));
    // The build text is optional; a null one prints as empty.
    platform_console_printf("OS Build:                %s\n", info.os_build ? info.os_build.get() : "");
    platform_console_printf("Desktop Icons:           %s\n", supported(info.desktop_icons));
    platform_console_printf("Desktop Menu:            %s\n", supported(info.desktop_menu));
    platform_console_printf("CPUs:                    %d\n", info.cpu_count);
    char label[64];
    for (int cpu = 0; cpu < info.cpu_count; ++cpu) {
        // The label is built first so that the padding covers the number as well. "CPU 0 Speed:"
        // has 12 characters and gets 13 spaces, which puts the value in the same column as the
        // fixed 25-character labels.
        std::snprintf(label, sizeof label, "CPU %d Speed:", cpu);
        platform_console_printf("%-25s%dMHz\n", label, info.cpu_speeds[size_t(cpu)]);
    }
    const char *byte_order = info.byte_order == 0   ? "Least significant byte first"
                             : info.byte_order == 1 ? "Most significant byte first"
                                                    : "Unknown byte order";
    platform_console_printf("Byte Order:              %s\n", byte_order);
    platform_console_printf("Phy Mem:                 %dMb\n", info.physical_memory);
    platform_console_printf("Virt Mem:                %dMb\n", info.virtual_memory);
    platform_console_printf("Free Phy Mem:            %dMb\n", info.free_physical_memory);
    platform_console_printf("Free Virt Mem:           %dMb\n", info.free_virtual_memory);
    platform_console_printf("System Folders:          %s\n", supported(info.system_folders));
    platform_console_printf("Disks:                   %d\n", info.drive_count);
    for (int drive = 0; drive < info.drive_count; ++drive) {
        std::snprintf(label, sizeof label, "Disk %d Free:", drive);
        platform_console_printf("%-25s%dMb (%s)\n", label, info.drive_free_space[size_t(drive)],
                                platform_drive_path(drive));
    }
    platform_console_printf("Fullscreen:              %s\n", supported(info.full_screen));
    platform_console_printf("Windowed:                %s\n", supported(info.windowed));
    platform_console_printf("Optional Window Borders: %s\n", supported(info.optional_window_borders));
    platform_console_printf("Window Positioning       %s\n", supported(info.window_positioning));
    platform_console_printf("Hostame:                %s\n", info.host_name);
    platform_console_printf("IP:                     %s\n", info.ip_address);
    platform_console_printf("Hardware Keyboard:       %s\n", supported(info.hardware_keyboard));
    platform_console_printf("Mouse:                   %s\n", supported(info.mouse));
    platform_console_printf("Mouse Buttons:           %d\n", info.mouse_buttons);
    platform_console_printf("Joystick:                %s\n", supported(info.joystick));
    platform_console_printf("Joystick1:               %s\n", info.joystick1 ? "Connected" : "Disconnected");
    platform_console_printf("Multiple Windows:        %s\n", supported(info.multiple_windows));
    platform_console_printf("Speaking Text:           %s\n", supported(info.speaking_text));
    platform_console_printf("Disable Logout:          %s\n\n", supported(info.disable_logout));
    release_platform_info(&info);
}

// Ends the life of the vector given out by the last successful parse. Clearing alone would keep
// the capacity, so shrink_to_fit asks for that memory back too.
void release_platform_options()
{
    remaining.clear();
    remaining.shrink_to_fit();
    file_lines.clear();
    file_lines.shrink_to_fit();
}

bool parse_platform_options_with_file(int argument_count, char **arguments,
                                      const char *arguments_file_path, int *remaining_count,
                                      char ***remaining_arguments, int *exit_status)
{
    // Set on entry, so the caller finds a defined value even when start-up goes on.
    if (exit_status)
        *exit_status = PLATFORM_OPTIONS_EXIT_DONE;
    // Drops the results of an earlier call; without this its arguments would be handed on a second
    // time.
    release_platform_options();
    // Without arguments the file is not read either, even if a path was given, and start-up goes
    // on with a count of 0 and no vector.
    if (!arguments) {
        if (remaining_count)
            *remaining_count = 0;
        if (remaining_arguments)
            *remaining_arguments = nullptr;
        return true;
    }
    // All lines must be in place before pointers to them are taken below, because a growing vector
    // moves its strings and short ones keep their characters inside the object.
    read_argument_lines(arguments_file_path);

    std::vector<char *> all;
    // Stops at argument_count or at the first null entry, whichever comes first.
    for (int i = 0; i < argument_count && arguments[i]; ++i)
        all.push_back(arguments[i]);
    // The reference matters: a copy of the line would be destroyed after each pass and leave its
    // pointer dangling. File lines follow the command line, so their options run later.
    for (std::string &line : file_lines)
        all.push_back(line.data());

    const char *program_path = all.empty() ? "" : all[0];
    // Options run in order and the first one that ends the program stops the walk. With
    // "--vond-info-continue a --vond b" after the program path, the system information is printed,
    // "a" is kept, the usage is printed and "b" is never reached.
    for (size_t i = 0; i < all.size(); ++i) {
        // The program path is never an option, whatever it is called.
        if (i == 0 || strncasecmp(all[i], "--vond", 6) != 0) {
            remaining.push_back(all[i]);
            continue;
        }
        const OPTION_RESULT result = run_option(all[i], program_path);
        if (result == OPTION_RESULT::GO_ON)
            continue;
        if (exit_status)
            *exit_status = result == OPTION_RESULT::DONE ? PLATFORM_OPTIONS_EXIT_DONE
                                                         : PLATFORM_OPTIONS_EXIT_BAD_OPTION;
        // On this path the remaining count and vector are not written through the output pointers,
        // so the caller must not use them after false.
        release_platform_options();
        return false;
    }
    // Taken before the terminator is added: three kept arguments give a count of 3 and a vector of
    // four entries.
    if (remaining_count)
        *remaining_count = int(remaining.size());
    // Must come before data() is read, since adding an entry can move the vector's storage.
    remaining.push_back(nullptr);
    if (remaining_arguments)
        *remaining_arguments = remaining.data();
    return true;
}

bool parse_platform_options(int argument_count, char **arguments, int *remaining_count,
                            char ***remaining_arguments, int *exit_status)
{
    // Stays empty when there are no arguments or the program folder can't be set, and is then
    // passed on as null, which means no file. It lives to the end of the function, so the pointer
    // from c_str() holds during the call.
    std::string path;
    FOLDER program_folder;
    if (arguments && program_folder.set_path("$APP"))
        path = program_folder.native_path(ARGUMENTS_FILE_NAME);
    return parse_platform_options_with_file(argument_count, arguments, path.empty() ? nullptr : path.c_str(),
                                            remaining_count, remaining_arguments, exit_status);
}
