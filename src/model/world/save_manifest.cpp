// save_manifest.cpp - the text form of a save's file list, read and
// written whole.
#include "model/world/save_manifest.h"

#include <strings.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/crc32.h"
#include "platform/file_ops.h"
#include "platform/folder.h"

namespace {

// Turns a SAVE_MANIFEST into checksummed text and back, and carries that text to and from files in
// a FOLDER. Writing runs from format_save_manifest to write_save_manifest, which syncs the file
// before reporting success. Reading runs through read_save_manifest and parse_save_manifest to
// parse_lines, which checks the end line's CRC before it interprets the lines above it.
// read_folder_manifest tries the list first and its copy second. SAVE_MANIFEST_INDEX and
// SAVE_FOLDERS are helpers for long lists: one replaces repeated scans by name, the other keeps
// sub-folders it has already entered.
constexpr const char *FIRST_LINE = "KVRN league save manifest 1";
constexpr size_t NAME_PART_LIMIT = 200;
// 2^48 is 281474976710656, fifteen digits, so the largest accepted size stays within the eighteen
// digits parse_decimal takes.
constexpr int64_t FILE_SIZE_LIMIT = int64_t{1} << 48;

uint32_t text_crc(const char *bytes, size_t length)
{
    return crc32_sum(0, bytes, length);
}

bool is_plain_part(std::string_view part)
{
    if (part.empty() || part.size() > NAME_PART_LIMIT || part == "." || part == "..")
        return false;
    // The cast matters where char is signed: a UTF-8 byte such as 0xc3 would be negative there,
    // fall below 0x20 and make every accented name invalid.
    for (const char c : part)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\\' || c == '/' || c == 0x7f)
            return false;
    return true;
}

// Digits only, no sign; false past the limit.
bool parse_decimal(std::string_view text, int64_t limit, int64_t *value)
{
    // Eighteen nines still fit in an int64_t, so the loop below cannot overflow and the limit can
    // wait until after it. Leading zeros are accepted: "007" gives 7.
    if (text.empty() || text.size() > 18)
        return false;
    int64_t result = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        result = result * 10 + (c - '0');
    }
    if (result > limit)
        return false;
    *value = result;
    return true;
}

// Exactly eight lower-case hexadecimal digits, as the writer writes them.
bool parse_crc(std::string_view text, uint32_t *value)
{
    if (text.size() != 8)
        return false;
    uint32_t result = 0;
    for (const char c : text) {
        // Stays -1 for anything outside the two ranges, which also refuses upper-case "A" to "F".
        // For "0000001f" the result goes from 0 to 1 and then to (1 << 4) | 15 = 31.
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        if (digit < 0)
            return false;
        result = (result << 4) | static_cast<uint32_t>(digit);
    }
    *value = result;
    return true;
}

// Eight lower-case hex digits, as "%08x" gives them.
void append_crc_text(std::string *text, uint32_t crc)
{
    static constexpr char DIGITS[] = "0123456789abcdef";
    char digits[8];
    // Fills from the right, taking the lowest four bits each time. 0x1f puts 'f' in digits[7] and
    // '1' in digits[6]; the remaining rounds see zero and write the padding.
    for (int i = 7; i >= 0; --i, crc >>= 4)
        digits[i] = DIGITS[crc & 0xf];
    text->append(digits, sizeof digits);
}

void append_decimal(std::string *text, uint64_t value)
{
    // The largest uint64_t has 20 digits, so to_chars always has room and its error needs no
    // check.
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    text->append(digits, end);
}

// Splits "a b rest of line" at its first two blanks; the parts are views
// into the line.
bool split_three(std::string_view line, std::string_view *first, std::string_view *second, std::string_view *rest)
{
    const size_t one = line.find(' ');
    if (one == std::string::npos)
        return false;
    // "file 120 0000abcd my notes.txt" gives "file", "120" and "0000abcd my notes.txt": later
    // blanks stay in the rest, which lets file names contain them. Two blanks in a row give an
    // empty second part, which parse_decimal refuses.
    const size_t two = line.find(' ', one + 1);
    if (two == std::string::npos)
        return false;
    *first = line.substr(0, one);
    *second = line.substr(one + 1, two - one - 1);
    *rest = line.substr(two + 1);
    return true;
}

// Touches only A to Z and ignores the locale, so bytes of multi-byte characters pass through
// unchanged.
char folded_char(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names are compared ignoring ASCII case, as find compares them.
std::string folded_name(std::string_view name)
{
    std::string folded(name);
    for (char &c : folded)
        c = folded_char(c);
    return folded;
}

// Names hashed and compared ignoring ASCII case, in place.
struct FOLDED_HASH {
    // Must fold exactly as FOLDED_EQUAL does: "Teams.dat" and "teams.dat" have to get the same
    // hash, or the set would look in different buckets and miss the duplicate.
    size_t operator()(std::string_view name) const
    {
        size_t hash = 14695981039346656037ull;   // FNV-1a
        for (const char c : name)
            hash = (hash ^ static_cast<unsigned char>(folded_char(c))) * 1099511628211ull;
        return hash;
    }
};

struct FOLDED_EQUAL {
    bool operator()(std::string_view left, std::string_view right) const
    {
        // The size test comes first because std::equal is given no end for the right side and
        // would read past a shorter name.
        return left.size() == right.size()
            && std::equal(left.begin(), left.end(), right.begin(),
                          [](char a, char b) { return folded_char(a) == folded_char(b); });
    }
};

// No two files of the list share a name, ignoring ASCII case.
bool names_differ(const std::vector<SAVE_MANIFEST_ENTRY> &files)
{
    // Holds views of the entries' own names, so the list must not change while the set lives.
    std::unordered_set<std::string_view, FOLDED_HASH, FOLDED_EQUAL> names;
    names.reserve(files.size());
    for (const SAVE_MANIFEST_ENTRY &entry : files)
        if (!names.insert(entry.name).second)
            return false;
    return true;
}

// A file of the league folder or of one of its sub-folders.
bool is_plain_file_name(std::string_view name)
{
    // Only the first slash splits. "a/b/c" leaves "b/c" as the second part, which is_plain_part
    // refuses for its slash, so one sub-folder level is the most a name can have; "/x" fails on
    // its empty first part.
    const size_t slash = name.find('/');
    if (slash == std::string_view::npos)
        return is_plain_part(name);
    return is_plain_part(name.substr(0, slash)) && is_plain_part(name.substr(slash + 1));
}

// May return false with entries already added; parse_save_manifest, its caller, empties the
// manifest then.
bool parse_lines(const std::string &text, SAVE_MANIFEST *manifest)
{
    if (text.empty() || text.back() != '\n')
        return false;
    // The end line is the last line; the CRC covers everything before it.
    const size_t end_start = text.rfind('\n', text.size() - 2);
    // Without an earlier newline there is no body before the end line. For a text of just "\n" the
    // subtraction above wraps round, the search finds that same newline, and the empty end line
    // then fails in split_three.
    if (end_start == std::string::npos)
        return false;
    // Includes the newline before the end line: format_save_manifest takes its CRC over the same
    // bytes, and the loop below relies on every line being terminated.
    const std::string_view body(text.data(), end_start + 1);
    // Needs to be a named string, because the views split_three hands out point into it and are
    // used in the condition below.
    const std::string end_line = text.substr(end_start + 1, text.size() - end_start - 2);
    std::string_view end_word, count_text, crc_text_read;
    int64_t count = 0;
    uint32_t crc = 0;
    // The order matters: the views are set only once split_three succeeds, and crc only once
    // parse_crc does. Past this point the body is known to match its checksum, but its form is
    // still checked line by line.
    if (!split_three(end_line, &end_word, &count_text, &crc_text_read) || end_word != "end"
        || !parse_decimal(count_text, static_cast<int64_t>(SAVE_MANIFEST_TEXT_LIMIT), &count)
        || !parse_crc(crc_text_read, &crc) || crc != text_crc(body.data(), body.size()))
        return false;

    size_t position = 0;
    int line_number = 0;
    bool has_kind = false;
    // A list holds a line per message text: thousands, so each line is
    // read in place and the names are checked against each other once, at
    // the end. No file line is shorter than "file 0 00000000 x\n", which
    // bounds what the count may reserve.
    manifest->files.reserve(std::min(static_cast<size_t>(count), body.size() / 18));
    while (position < body.size()) {
        // Always finds a newline, since the body ends with one; position therefore moves on by at
        // least one byte each round and the loop ends.
        const size_t end = body.find('\n', position);
        const std::string_view line = body.substr(position, end - position);
        position = end + 1;
        ++line_number;
        if (line_number == 1) {
            if (line != FIRST_LINE)
                return false;
        } else if (line_number == 2) {
            // "started" alone and "started " both mean an empty text, while "startedx" is refused.
            // The text itself begins at index 8, after the blank.
            if (!line.starts_with("started") || (line.size() > 7 && line[7] != ' '))
                return false;
            manifest->started = line.size() > 8 ? std::string(line.substr(8)) : std::string();
        } else if (line_number == 3) {
            if (line == "kind save")
                manifest->is_restore = false;
            else if (line == "kind restore")
                manifest->is_restore = true;
            else
                return false;
            has_kind = true;
        } else {
            std::string_view word, size_text, rest;
            SAVE_MANIFEST_ENTRY entry;
            // In "0000abcd teams.dat" the CRC fills indexes 0 to 7, the blank is at 8 and the name
            // starts at 9. The length test guarantees a name of at least one character and runs
            // before rest[8] is read.
            if (!split_three(line, &word, &size_text, &rest) || word != "file"
                || !parse_decimal(size_text, FILE_SIZE_LIMIT, &entry.size) || rest.size() < 10 || rest[8] != ' '
                || !parse_crc(rest.substr(0, 8), &entry.crc))
                return false;
            const std::string_view name = rest.substr(9);
            if (!is_plain_file_name(name))
                return false;
            // Copies the name out of the view, so the manifest does not depend on the text after
            // parsing.
            entry.name = name;
            manifest->files.push_back(std::move(entry));
        }
    }
    // has_kind is still false when the body had fewer than three lines, each of which may have
    // been right by itself.
    return has_kind && count == static_cast<int64_t>(manifest->files.size()) && names_differ(manifest->files);
}

}   // namespace

const SAVE_MANIFEST_ENTRY *SAVE_MANIFEST::find(const std::string &name) const
{
    for (const SAVE_MANIFEST_ENTRY &entry : files)
        if (strcasecmp(entry.name.c_str(), name.c_str()) == 0)
            return &entry;
    return nullptr;
}

SAVE_MANIFEST_INDEX::SAVE_MANIFEST_INDEX(const SAVE_MANIFEST &manifest)
{
    // emplace leaves an existing key alone, so if names differ only in case the first entry wins,
    // as it does in SAVE_MANIFEST::find.
    for (const SAVE_MANIFEST_ENTRY &entry : manifest.files)
        entries.emplace(folded_name(entry.name), &entry);
}

const SAVE_MANIFEST_ENTRY *SAVE_MANIFEST_INDEX::find(const std::string &name) const
{
    const auto found = entries.find(folded_name(name));
    return found == entries.end() ? nullptr : found->second;
}

std::vector<std::string> SAVE_MANIFEST::top_level_names() const
{
    std::vector<std::string> names;
    for (const SAVE_MANIFEST_ENTRY &entry : files)
        if (entry.name.find('/') == std::string::npos)
            names.push_back(entry.name);
    return names;
}

// Expects a name that is_save_file_name accepts; it splits at the first slash without checking the
// parts. After false, the folder and file name may already have been overwritten and must not be
// used.
bool SAVE_FOLDERS::place_of(const std::string &name, FOLDER *folder, std::string *file_name)
{
    const size_t slash = name.find('/');
    if (slash == std::string::npos) {
        *folder = base;
        *file_name = name;
        return true;
    }
    const std::string_view folder_name(name.data(), slash);
    // With "messages/message12.txt" placed, "messages/message13.txt" finds "messages" here and
    // gets the kept FOLDER without touching the disk. The comparison is case-sensitive, so
    // "Messages" would be entered separately.
    const auto found = std::find_if(entered.begin(), entered.end(),
                                    [folder_name](const auto &kept) { return kept.first == folder_name; });
    if (found != entered.end()) {
        *folder = found->second;
        *file_name = name.substr(slash + 1);
        return true;
    }
    *folder = base;
    *file_name = name.substr(slash + 1);
    if (!folder->enter_subfolder(std::string(folder_name).c_str(), create))
        return false;
    entered.emplace_back(std::string(folder_name), *folder);
    return true;
}

bool is_save_file_name(const std::string &name)
{
    return is_plain_file_name(name);
}

// Writes the lines in the fixed order parse_lines expects. Names go out unchecked, so they must be
// ones is_save_file_name accepts, and differ by more than case, for the text to read back.
std::string format_save_manifest(const SAVE_MANIFEST &manifest)
{
    std::string text = std::string(FIRST_LINE) + "\n";
    std::string started = manifest.started;
    // A line break inside the text would push the kind line off line three and make the list
    // unreadable.
    for (char &c : started)
        if (c == '\n' || c == '\r')
            c = ' ';
    text += started.empty() ? "started\n" : "started " + started + "\n";
    text += manifest.is_restore ? "kind restore\n" : "kind save\n";
    // A save lists thousands of files: each line goes straight onto the
    // text, sized once, with no string of its own.
    size_t length = text.size();
    // Apart from the name, a line takes at most 36 bytes: 5 for "file ", 20 for the size, 8 for
    // the CRC, two blanks and a newline. The end line needs at most 34, so the reserve covers it
    // too.
    for (const SAVE_MANIFEST_ENTRY &entry : manifest.files)
        length += entry.name.size() + 40;
    text.reserve(length + 40);
    for (const SAVE_MANIFEST_ENTRY &entry : manifest.files) {
        text += "file ";
        if (entry.size < 0) {
            text += '-';
            // Negates in unsigned arithmetic, because the lowest int64_t has no positive
            // counterpart; -5 becomes 5 after the sign.
            append_decimal(&text, 0 - static_cast<uint64_t>(entry.size));
        } else {
            append_decimal(&text, static_cast<uint64_t>(entry.size));
        }
        text += ' ';
        append_crc_text(&text, entry.crc);
        text += ' ';
        text += entry.name;
        text += '\n';
    }
    // Has to be taken before "end " is appended, as the checksum cannot cover its own line.
    const uint32_t crc = text_crc(text.data(), text.size());
    text += "end ";
    append_decimal(&text, manifest.files.size());
    text += ' ';
    append_crc_text(&text, crc);
    text += '\n';
    return text;
}

bool parse_save_manifest(const std::string &text, SAVE_MANIFEST *manifest)
{
    *manifest = SAVE_MANIFEST();
    // The size is tested first, so an oversized text is refused without being scanned.
    if (text.size() > SAVE_MANIFEST_TEXT_LIMIT || !parse_lines(text, manifest)) {
        *manifest = SAVE_MANIFEST();
        return false;
    }
    return true;
}

bool read_save_manifest(const FOLDER &folder, const char *name, SAVE_MANIFEST *manifest)
{
    *manifest = SAVE_MANIFEST();
    FILE *file = folder.open_file("rb", name);
    if (!file)
        return false;
    std::string text;
    char buffer[8192];
    bool ok = true;
    for (;;) {
        const size_t got = std::fread(buffer, 1, sizeof buffer, file);
        // Tested before appending, so a huge file under this name never fills memory beyond the
        // limit.
        if (text.size() + got > SAVE_MANIFEST_TEXT_LIMIT) {
            ok = false;
            break;
        }
        text.append(buffer, got);
        // A short read means end of file or an error, and ferror tells which. A file of exactly
        // 16384 bytes takes a third read that returns 0.
        if (got < sizeof buffer) {
            ok = !std::ferror(file);
            break;
        }
    }
    std::fclose(file);
    return ok && parse_save_manifest(text, manifest);
}

// from_copy has meaning only with READ: it is set before the copy is tried, so it is true for NONE
// and DAMAGED as well.
FOLDER_MANIFEST read_folder_manifest(const FOLDER &folder, SAVE_MANIFEST *manifest, bool *from_copy)
{
    const bool from_list = read_save_manifest(folder, SAVE_MANIFEST_FILE_NAME, manifest);
    if (from_copy)
        *from_copy = !from_list;
    if (from_list || read_save_manifest(folder, SAVE_MANIFEST_COPY_FILE_NAME, manifest))
        return FOLDER_MANIFEST::READ;
    return has_folder_manifest(folder) ? FOLDER_MANIFEST::DAMAGED : FOLDER_MANIFEST::NONE;
}

bool has_folder_manifest(const FOLDER &folder)
{
    return folder.file_exists(SAVE_MANIFEST_FILE_NAME) || folder.file_exists(SAVE_MANIFEST_COPY_FILE_NAME);
}

bool delete_folder_manifest(const FOLDER &folder)
{
    // Stops at the first failure, so a copy that cannot be deleted leaves the list in place beside
    // it. Files that are already absent count as deleted.
    for (const char *name : {SAVE_MANIFEST_COPY_FILE_NAME, SAVE_MANIFEST_FILE_NAME})
        if (folder.file_exists(name) && !folder.delete_file(name))
            return false;
    return true;
}

bool write_save_manifest(const FOLDER &folder, const char *name, const SAVE_MANIFEST &manifest)
{
    const std::string text = format_save_manifest(manifest);
    // "wb" empties an existing file of that name at once, so a failure further on loses the
    // earlier content too.
    FILE *file = folder.open_file("wb", name);
    if (!file)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && sync_file(file);
    // Kept apart from the write test so that the file is closed even after a failed write;
    // buffered data can also fail at this point, so the result counts.
    const bool closed = std::fclose(file) == 0;
    if (written && closed)
        return true;
    folder.delete_file(name);
    return false;
}
