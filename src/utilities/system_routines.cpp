// system_routines.cpp - data files opened with retries, the system
// information text, shell opening, saved games and whole text files.
#include "utilities/system_routines.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/data_file.h"
#include "platform/file_ops.h"
#include "platform/main_window.h"
#include "platform/platform_clock.h"
#include "platform/platform_info.h"
#include "platform/text_file.h"
#include "utilities/links/game_ui.h"
#include "utilities/number_text.h"
#include "utilities/program_log.h"

// Opens data files with retries, reports copy progress, composes the system information text,
// looks for saved leagues, and reads or writes whole text files. The retry waits and the copy
// progress both pump messages, and this shared time keeps their pumps at least PUMP_INTERVAL_MS
// apart. Text reading also shares state: one routine fills a static string and another hands it
// out.
uint64_t last_pump_time = 0;

namespace {

// Five rounds of 400 ms make a failing open hold the caller for about two seconds.
constexpr int OPEN_RETRIES = 5;
constexpr int RETRY_WAIT_MS = 400;
constexpr uint64_t PUMP_INTERVAL_MS = 300;

// One string serves every text file read, so each read replaces the text of the one before.
VOND_STRING &text_file_string()
{
    static VOND_STRING text("");
    return text;
}

// Real time: another program lets go of a file in real time, whatever the
// back end's clock does.
void wait_pumping(int wait_ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
    for (auto now = std::chrono::steady_clock::now(); now < end;
         now = std::chrono::steady_clock::now()) {
        const uint64_t tick = get_tick_count_ms();
        if (tick - last_pump_time >= PUMP_INTERVAL_MS) {
            pump_messages();
            last_pump_time = tick;
        }
        // Sleeps in slices of at most 50 ms so that messages are still pumped during a long wait;
        // the last slice is shortened to the time left.
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
            std::chrono::milliseconds(50), end - now));
    }
}

void append_megabytes(VOND_STRING *text, const char *label, int32_t megabytes)
{
    text->append(label);
    text->append(get_number_with_commas(megabytes));
    text->append(" MB\n");
}

}   // namespace

// An empty name, or a read of a file that does not exist, returns null at once with no message.
// Only an open that fails through all its retries is reported, and silent then chooses which kind
// of message.
std::unique_ptr<DATA_FILE> open_data_file_savely(int32_t mode, const FOLDER &folder,
                                                 const char *name, bool silent, int byte_order)
{
    if (!name || !name[0])
        return nullptr;
    // A read needs the file; any other open is tried first, and the name is
    // looked up only when that fails (the lookup was half of a text file
    // append's cost).
    if (mode == DATA_FILE_READ && !folder.file_exists(name))
        return nullptr;
    if (std::unique_ptr<DATA_FILE> file = open_data_file(folder, name, mode, byte_order))
        return file;
    // Tested after the failed first open, to tell a file that is missing from one that could not
    // be opened. An update of a missing file turns into a write, which can create it.
    const bool exists = mode == DATA_FILE_READ || folder.file_exists(name);
    // Opening for writing empties the file by itself, so nothing is deleted
    // before the retries: a file another program holds stays as it is.
    if (mode == DATA_FILE_UPDATE && !exists)
        mode = DATA_FILE_WRITE;
    // The first round tries again without waiting, which matters when the mode has just changed.
    for (int attempt = 0; attempt < OPEN_RETRIES; ++attempt) {
        if (std::unique_ptr<DATA_FILE> file = open_data_file(folder, name, mode, byte_order))
            return file;
        wait_pumping(RETRY_WAIT_MS);
    }
    const std::string message = std::string("open_data_file_savely - could not open file '") +
                                folder.name() + "/" + name + "'";
    if (silent)
        silent_error_msg(message.c_str());
    else
        visible_error_msg(message.c_str());
    return nullptr;
}

// Copies only as many entries as both arrays hold: with 5 in from and 3 in to, the first 3 are
// set. The target is never grown, its further entries stay as they were, and a null array still
// returns true.
bool copy_pointer_array(const PTRARRAY *from, PTRARRAY *to)
{
    if (!from || !to)
        return true;
    const int32_t count = std::min(from->count(), to->count());
    for (int32_t i = 0; i < count; ++i)
        to->set(i, from->get(i));
    return true;
}

// The text and the refresh follow every call while the dialog is open, but messages are pumped
// only when the shared interval has passed, so many small files do not pump each time.
void copy_progress_callback(int32_t files_copied)
{
    const bool is_dialog_open = game_ui_link.is_progress_bar_dialog_open();
    if (is_dialog_open) {
        char text[96];
        std::snprintf(text, sizeof text, "Installing game data. %ld files copied, please wait...",
                      static_cast<long>(files_copied));
        game_ui_link.update_progress_bar_dialog(text);
    }
    const uint64_t tick = get_tick_count_ms();
    if (tick - last_pump_time >= PUMP_INTERVAL_MS) {
        pump_messages();
        last_pump_time = tick;
    }
    // The refresh link may be unset, so it is tested before the call.
    if (is_dialog_open && game_ui_link.refresh_progress_bar_dialog_now)
        game_ui_link.refresh_progress_bar_dialog_now();
}

std::unique_ptr<VOND_STRING> get_system_info_text()
{
    auto result = std::make_unique<VOND_STRING>("");
    get_system_info_text(result.get());
    return result;
}

// Replaces whatever the caller's string held and returns that same string, or null for null. The
// caller keeps ownership, unlike with the overload above.
VOND_STRING *get_system_info_text(VOND_STRING *result)
{
    if (!result)
        return nullptr;
    // The build text, CPU speeds and drive table are read out of info, so it is released only
    // after the last line is composed.
    PLATFORM_INFO info;
    gather_system_info(&info);
    result->set("Operating System: ");
    result->append(os_type_name(info.os_type));
    if (info.os_build) {
        result->append(" ");
        result->append(info.os_build.get());
    }
    result->append("\nCPU: ");
    if (info.cpu_type == CPU_TYPE_INTEL || info.cpu_type == CPU_TYPE_AMD)
        result->append("Intel or AMD, ");
    else if (info.cpu_type == CPU_TYPE_POWERPC)
        result->append("PPC, ");
    if (info.cpu_count > 1) {
        result->append_int(info.cpu_count);
        result->append(" CPUs, ");
    }
    // Only the first CPU's speed is shown, and 0 MHz stands in when no speeds are known.
    result->append(int_text_ring(info.cpu_speeds && info.cpu_count > 0 ? info.cpu_speeds[0] : 0));
    result->append(" MHz\n");
    FOLDER data;
    // The disk line is simply left out when the folder cannot be set or its drive is not in the
    // gathered table.
    if (data.set("$MYCUSTDATA")) {
        const int drive = data.drive_index();
        if (drive >= 0 && drive < info.drive_count && info.drive_free_space)
            append_megabytes(result, "Free disk space: ", info.drive_free_space[drive]);
    }
    append_megabytes(result, "Physical memory: ", info.physical_memory);
    append_megabytes(result, "Free physical memory: ", info.free_physical_memory);
    append_megabytes(result, "Virtual memory: ", info.virtual_memory);
    append_megabytes(result, "Free virtual memory: ", info.free_virtual_memory);
    release_platform_info(&info);
    return result;
}

void shell_open_file(const FOLDER &folder)
{
    shell_open_text(folder.path());
}

void set_folder_to_saved_games(FOLDER *folder)
{
    if (folder)
        folder->set("$SAVEDGAMES");
}

// A folder ending in .lg counts only if it holds world.dat, so an empty league folder is passed
// over. The search stops at the first match.
bool any_saved_game_exists()
{
    FOLDER saved_games;
    if (!saved_games.set("$SAVEDGAMES"))
        return false;
    std::vector<FOLDER_ITEM> folders;
    list_folder_entries(saved_games, &folders, true, ".lg", MATCH_ENDS_WITH_IGNORE_CASE);
    for (const FOLDER_ITEM &item : folders) {
        if (!name_matches_pattern(item.name.c_str(), ".lg", MATCH_ENDS_WITH_IGNORE_CASE))
            continue;
        // Starts afresh from the saved games folder for each item, because entering a subfolder
        // changes the folder object.
        FOLDER league = saved_games;
        if (league.enter_subfolder(item.name.c_str(), false) && league.file_exists("world.dat"))
            return true;
    }
    return false;
}

bool read_text_file_to_string(const char *name, const FOLDER &folder)
{
    VOND_STRING &text = text_file_string();
    // Cleared before anything can fail, so after a false return the shared string is empty and
    // does not show the previous file.
    text.set("");
    if (!name)
        return false;
    std::unique_ptr<TEXT_FILE> file = open_text_file(folder, name, TEXT_FILE_READ);
    if (!file)
        return false;
    std::vector<char> line(4097);
    // A line longer than the buffer arrives in pieces. A cut piece gets no line end, so the pieces
    // join up again as one line.
    while (file->read_line(line.data(), static_cast<int>(line.size()))) {
        text.append(line.data());
        if (!file->line_was_cut())
            text.append("\n");
    }
    close_text_file(file);
    return true;
}

// The reference is to the shared string, so the next read_text_file_to_string changes what it
// shows; a caller that needs the text longer must copy it.
const VOND_STRING &read_text_file_string()
{
    return text_file_string();
}

bool write_string_to_file(const char *name, const char *text, const FOLDER &folder)
{
    // A null text is refused before the file is opened, so the file is not touched.
    if (!name || !text)
        return false;
    std::unique_ptr<TEXT_FILE> file = open_text_file(folder, name, TEXT_FILE_WRITE);
    if (!file)
        return false;
    const bool written = file->write_text(text);
    // The close comes first in the condition so that it also runs after a failed write; success
    // needs both.
    return close_text_file(file) && written;
}
