// data_text_file.cpp - checks of the game's data text files before they
// are read.
#include "utilities/data_text_file.h"

#include <fstream>
#include <iterator>

#include "platform/folder.h"
#include "platform/text_file.h"
#include "platform/vond_string.h"
#include "utilities/program_log.h"

namespace {

// Reads a data text file as lines only after its raw bytes have passed a check, trying the user's
// folder first and the shipped one second. For each root read_copy loads the bytes, hands them to
// find_text_damage and, when they are sound, opens the file again through TEXT_FILE to get its
// lines. The COPY_STATE it returns tells read_data_text_lines whether to stop, fall back or
// report, and the path and damage that come with it make up the error message.
constexpr const char *USER_DATA_ROOT = "$MYCUSTDATA";
constexpr const char *SHIPPED_DATA_ROOT = "$MYAPPDATA";

// Tab, carriage return and line feed are the only control bytes a text may hold. A zero byte
// counts as one too, so plain English text saved as UTF-16 fails here.
bool is_control_byte(unsigned char byte)
{
    return (byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n') || byte == 0x7F;
}

// The length of the UTF-8 sequence starting at bytes[at], 0 when none
// starts there (a plain byte is a sequence of 1).
size_t utf8_sequence_length(std::string_view bytes, size_t at)
{
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 could only start overlong forms and 0xF5 upward lies beyond Unicode, so these
    // are no lead bytes; nor is a continuation byte, 0x80 to 0xBF. 0xE9 promises 3 bytes, so in a
    // Windows-1252 text with a plain letter after it the loop below gives 0.
    size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || at + length > bytes.size())
        return 0;
    for (size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(bytes[at + i]) & 0xC0) != 0x80)
            return 0;
    return length;
}

bool read_file_bytes(const FOLDER &folder, const char *name, std::string *bytes)
{
    std::ifstream file(folder.native_path(name), std::ios::binary);
    if (!file)
        return false;
    bytes->assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

bool read_lines(const FOLDER &folder, const char *name, std::vector<std::string> *lines)
{
    TEXT_FILE file;
    if (!file.open(folder, TEXT_FILE_READ, false, name))
        return false;
    VOND_STRING line;
    while (file.read_line_string(&line))
        lines->emplace_back(line.c_str());
    file.close();
    return true;
}

enum class COPY_STATE { MISSING, DAMAGED, READ };

// Fills lines only for READ, so a failed attempt leaves the caller's list as it was. path is set
// once the file is found and stays untouched for MISSING, which matters when read_data_text_lines
// compares the two paths.
COPY_STATE read_copy(const char *root, const char *folder_name, const char *name, std::vector<std::string> *lines,
                     std::string *path, TEXT_FILE_DAMAGE *damage)
{
    FOLDER folder;
    const std::string folder_path = std::string(root) + "/" + folder_name;
    if (!folder.set_path(folder_path.c_str(), FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS) || !folder.file_exists(name))
        return COPY_STATE::MISSING;
    *path = folder.native_path(name);
    std::string bytes;
    if (!read_file_bytes(folder, name, &bytes)) {
        *damage = TEXT_FILE_DAMAGE{0, "it cannot be read"};
        return COPY_STATE::DAMAGED;
    }
    *damage = find_text_damage(bytes);
    if (damage->found())
        return COPY_STATE::DAMAGED;
    std::vector<std::string> read;
    if (!read_lines(folder, name, &read)) {
        *damage = TEXT_FILE_DAMAGE{0, "it cannot be read"};
        return COPY_STATE::DAMAGED;
    }
    *lines = std::move(read);
    return COPY_STATE::READ;
}

std::string damage_text(const std::string &path, const TEXT_FILE_DAMAGE &damage)
{
    std::string text = "The data file " + path + " is damaged";
    if (damage.line > 0)
        text += " at line " + std::to_string(damage.line);
    return text + ": " + damage.why;
}

}  // namespace

TEXT_FILE_DAMAGE find_text_damage(std::string_view bytes)
{
    int32_t line = 1;
    bool has_text = false;
    bool is_utf8 = true;          // until a sequence says otherwise
    bool has_utf8_sequence = false;
    for (size_t at = 0; at < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (is_control_byte(byte))
            return {line, "it holds a control character"};
        if (byte == '\n') {
            ++line;
            ++at;
            continue;
        }
        if (byte != '\r' && byte != ' ' && byte != '\t')
            has_text = true;
        size_t length = 1;
        // The first byte of 0x80 or more settles the encoding. If it starts a valid sequence, a
        // later bad one is damage; if not, this test is switched off and the rest is stepped
        // through byte by byte.
        if (is_utf8 && byte >= 0x80) {
            length = utf8_sequence_length(bytes, at);
            if (length == 0) {
                if (has_utf8_sequence)
                    return {line, "it holds bytes that are not UTF-8 text"};
                is_utf8 = false;   // Windows-1252 from here on, as the reader takes it
                length = 1;
            } else {
                has_utf8_sequence = true;
            }
        }
        at += length;
    }
    if (!has_text)
        return {0, "it holds no line"};
    const char last = bytes.back();
    if (last != '\n' && last != '\r')
        return {line, "its last line has no line end (the file was cut short)"};
    return {};
}

bool read_data_text_lines(const char *folder, const char *name, std::vector<std::string> *lines)
{
    std::string path;
    TEXT_FILE_DAMAGE damage;
    const COPY_STATE user_copy = read_copy(USER_DATA_ROOT, folder, name, lines, &path, &damage);
    if (user_copy == COPY_STATE::READ)
        return true;
    std::string message;
    if (user_copy == COPY_STATE::DAMAGED)
        message = damage_text(path, damage);
    std::string shipped_path;
    TEXT_FILE_DAMAGE shipped_damage;
    const COPY_STATE shipped = read_copy(SHIPPED_DATA_ROOT, folder, name, lines, &shipped_path, &shipped_damage);
    // The paths also match when neither copy was found and both are empty. When both roots lead to
    // one damaged file, it is reported once and not offered as its own replacement.
    const bool is_same_file = shipped_path == path;   // no user copy of its own
    if (shipped == COPY_STATE::READ && !is_same_file) {
        if (user_copy == COPY_STATE::DAMAGED)
            visible_error_msg((message + ". The shipped copy " + shipped_path + " is read instead.").c_str());
        return true;
    }
    if (shipped == COPY_STATE::DAMAGED && !is_same_file) {
        const std::string shipped_text = damage_text(shipped_path, shipped_damage);
        message = message.empty() ? shipped_text : message + "; " + shipped_text;
    }
    if (!message.empty())
        visible_error_msg((message + ". It was not read.").c_str());
    lines->clear();
    return false;
}
