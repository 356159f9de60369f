// game_explorer.cpp - the access check, the saved-games folder, the program's
// registry values, GUID texts and UTF-16 to program text.
#include "utilities/game_explorer.h"

#include <cstring>

#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/text_encoding.h"
#include "utilities/program_log.h"

namespace {

// Keeps named program values in a settings file, finds the shortcuts folder under the saved games,
// and converts GUID texts and UTF-16. Reading and writing a value go through the same file in
// "$USERPREFS", opened anew for each call, so nothing is held in memory between calls. The folder
// values written for other tools use the same write path. The two text converters stand on their
// own and share no state.
constexpr const char *REGISTRY_FILE_NAME = "registry_values";

// Reads exactly the given number of digits in either case and leaves *value alone on failure. The
// text's terminator is no hex digit, so a short text ends the loop before anything past it is
// read. Eight digits are the most that fit the 32-bit result.
bool read_hex(const char *text, int digits, uint32_t *value)
{
    uint32_t result = 0;
    for (int i = 0; i < digits; ++i) {
        const char c = text[i];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return false;
        result = result * 16 + uint32_t(digit);
    }
    *value = result;
    return true;
}

void log_failure(const char *tag, const char *message)
{
    if (is_logging_on())
        add_to_log_file(tag, message);
}

} // namespace

bool verify_access(const char *, bool *)
{
    return true;
}

bool get_game_explorer_saved_games_folder(FOLDER *folder)
{
    if (!folder)
        return false;
    if (!folder->set_path("$SAVEDGAMES", true)) {
        log_failure("get_game_explorer_saved_games_folder",
                    "Could not set folder to saved games folder");
        return false;
    }
    // Only a failure to reach the saved-games folder is logged; a failure to enter or make
    // "shortcuts" shows in the result alone.
    return folder->enter_subfolder("shortcuts", true);
}

bool set_program_registry_value(const char *name, const char *value)
{
    // An empty value may be stored, an empty name may not.
    if (!name || !value || !*name)
        return false;
    FOLDER folder;
    if (!folder.set_path("$USERPREFS", true))
        return false;
    CONFIG_FILE settings(folder, REGISTRY_FILE_NAME, false);
    return settings.write(name, value);
}

// *value is assigned only on success, so a caller can put a default in it beforehand. Unlike the
// writer, this does not pass the flag that has the folder made.
bool get_program_registry_value(const char *name, std::string *value)
{
    if (!name || !value || !*name)
        return false;
    FOLDER folder;
    if (!folder.set_path("$USERPREFS"))
        return false;
    CONFIG_FILE settings(folder, REGISTRY_FILE_NAME, false);
    char text[CONFIG_VALUE_SIZE];
    if (!settings.read(name, text))
        return false;
    *value = text;
    return true;
}

void write_program_folder_registry_values()
{
    FOLDER folder;
    // The climb is tried only once the folder is set, and the value is written only when both
    // worked. A failure here does not hold back the three values below.
    if (folder.set_path("$MYPREFDATA") && folder.go_to_parent())
        set_program_registry_value("pref_data", folder.path());
    const char *const roots[][2] = {
        {"user_data", "$MYUSERDATA"}, {"cust_data", "$MYCUSTDATA"}, {"app_path", "$MYAPP"}};
    // One FOLDER is reused for each root; a root that cannot be set is skipped and the next is
    // tried.
    for (const auto &root : roots)
        if (folder.set_path(root[1]))
            set_program_registry_value(root[0], folder.path());
}

bool guid_from_text(const char *text, GUID *guid)
{
    if (!guid)
        return false;
    *guid = GUID();
    // {8-4-4-4-12}: 38 characters.
    if (!text || std::strlen(text) != 38 || text[0] != '{' || text[9] != '-' || text[14] != '-'
        || text[19] != '-' || text[24] != '-' || text[37] != '}')
        return false;
    // The parts are gathered in a local GUID and handed over at the end, so a bad digit in the
    // last group still leaves the caller with the zero GUID set above.
    GUID result;
    uint32_t part = 0;
    if (!read_hex(text + 1, 8, &result.data1))
        return false;
    if (!read_hex(text + 10, 4, &part))
        return false;
    result.data2 = uint16_t(part);
    if (!read_hex(text + 15, 4, &part))
        return false;
    result.data3 = uint16_t(part);
    // Starts of the last eight bytes, two digits each. The step from 22 to 25 passes the dash at
    // 24; the dash at 19 lies just before the first pair.
    const int offsets[8] = {20, 22, 25, 27, 29, 31, 33, 35};
    for (int i = 0; i < 8; ++i) {
        if (!read_hex(text + offsets[i], 2, &part))
            return false;
        result.data4[i] = uint8_t(part);
    }
    *guid = result;
    return true;
}

std::unique_ptr<char[]> wide_to_ansi(const char16_t *text)
{
    if (!text)
        return nullptr;
    size_t length = 0;
    while (text[length])
        ++length;
    // Each UTF-16 unit gives at most one byte, so the unit count plus the terminator is enough;
    // surrogate pairs leave some of it unused.
    auto result = std::make_unique<char[]>(length + 1);
    size_t written = 0;
    for (size_t i = 0; i < length; ++i) {
        uint32_t code_point = text[i];
        if (code_point >= 0xD800 && code_point <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00
            && text[i + 1] <= 0xDFFF) {
            ++i;   // a pair is one character, which the code page cannot hold
            code_point = 0xFFFD;
        }
        const int byte = cp1252_from_unicode(code_point);
        // Characters without a positive code become "?", so no zero byte can end the text early.
        result[written++] = byte > 0 ? char(byte) : '?';
    }
    result[written] = '\0';
    return result;
}
