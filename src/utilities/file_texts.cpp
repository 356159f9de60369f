// file_texts.cpp - escaped texts, amounts read from texts, opening an
// address in the browser, and the sorting helpers.
#include "utilities/file_utilities.h"

#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "platform/main_window.h"
#include "platform/ptr_array.h"
#include "platform/text_encoding.h"
#include "platform/vond_string.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"
#include "utilities/string_ring.h"

namespace {

// Prepares texts for web pages, addresses and exports, reads amounts out of texts, starts the
// browser and supplies sort and shuffle helpers. The escaping functions return pointers into rings
// of their own, except url_encode_text, which returns a separate string. set_web_browser_settings
// fills the two strings here; both open functions check what they are given and then meet in
// launch_web_browser, which starts the configured program or, when none is set, calls
// shell_open_text.
std::string browser_exe;
std::string browser_cmd;

const char *escaped_into(VOND_STRING &result, const char *text)
{
    result.set(text ? text : "");
    if (!result.is_empty())
        result.escape_html();
    return result.c_str();
}

std::string without_characters(const char *text, const char *drop)
{
    std::string kept;
    for (const char *p = text; *p; ++p) {
        if (!std::strchr(drop, *p))
            kept += *p;
    }
    return kept;
}

// Starts the program without waiting and without leaving a zombie: the
// child forks the program and ends at once.
void start_detached(const std::vector<std::string> &arguments)
{
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // The inner process loses its parent at once, so the system adopts it and reaps it when it
        // ends. setsid gives it a session of its own, apart from this program's.
        if (fork() == 0) {
            setsid();
            execvp(argv[0], argv.data());
            // Reached only when execvp fails. Unlike exit, _exit runs no exit handlers and flushes
            // none of the stream buffers copied from the parent.
            _exit(127);
        }
        _exit(0);
    }
    if (child > 0)
        waitpid(child, nullptr, 0);
}

// Only web pages go to the browser: another scheme ("file:", "javascript:")
// could run or show anything a page's author chose, and a leading "-" would
// read as a browser option.
bool is_web_address(const char *address)
{
    if (strncasecmp(address, "http://", 7) != 0 && strncasecmp(address, "https://", 8) != 0)
        return false;
    for (const char *p = address; *p; ++p) {
        // Unsigned, so that bytes of 0x80 and above pass; as negative chars they would count as
        // below 0x20.
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c == 0x7f)
            return false;
    }
    return true;
}

}   // namespace

const char *html_escape_text(const char *text)
{
    static STRING_RING<3> ring;
    return escaped_into(ring.next(), text);
}

const char *html_escape_text_b(const char *text)
{
    static STRING_RING<3> ring;
    return escaped_into(ring.next(), text);
}

const char *encode_spaces_for_url(const char *text)
{
    static STRING_RING<3> ring;
    VOND_STRING &result = ring.next();
    result.set(text ? text : "");
    result.replace_all(" ", "%20");
    return result.c_str();
}

// Keeps a text within one field of a comma-separated line. Each change swaps one character for
// another, so the length stays the same: 5'11", left becomes 5'11'  left.
const char *sanitize_text_for_export(const char *text)
{
    static STRING_RING<16> ring;
    VOND_STRING &result = ring.next();
    std::string clean = text ? text : "";
    for (char &c : clean) {
        if (c == '"')
            c = '\'';
        else if (c == ',')
            c = ' ';
    }
    result.set(clean.c_str());
    return result.c_str();
}

VOND_STRING url_encode_text(const char *text)
{
    static const char HEX[] = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char c : utf8_from_internal(text ? text : "")) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            std::strchr("-_.~", c)) {
            encoded += static_cast<char>(c);
        } else {
            // The two digits are the high and low half of the byte. An é is C3 A9 in UTF-8 and
            // becomes "%C3%A9".
            encoded += '%';
            encoded += HEX[c >> 4];
            encoded += HEX[c & 15];
        }
    }
    return VOND_STRING(encoded.c_str());
}

int parse_int_ignoring_symbols(const char *text, double divisor)
{
    if (!text || !text[0])
        return 0;
    // The point is dropped too, so the divisor has to account for decimals: "$1,234.50" becomes
    // 123450, and a divisor of 100 gives 1234.5 before rounding. parse_double_ignoring_symbols
    // keeps the point and needs a divisor of 1 for the same amount.
    const std::string digits = without_characters(text, "$,/.");
    const long long value = std::strtoll(digits.c_str(), nullptr, 10);
    return round_to_int(static_cast<double>(value) / divisor);
}

double parse_double_ignoring_symbols(const char *text, double divisor)
{
    if (!text || !text[0])
        return 0;
    return std::atof(without_characters(text, "$,/").c_str()) / divisor;
}

void set_web_browser_settings(const char *exe, const char *cmd)
{
    browser_exe = exe ? exe : "";
    browser_cmd = cmd ? cmd : "";
}

// Quotes group characters and are dropped, even inside an argument: -p "a b"c gives -p and a bc.
// An empty pair of quotes still gives an empty argument, because the quote itself sets
// in_argument. An unclosed quote runs to the end of the text.
std::vector<std::string> split_browser_arguments(const char *command)
{
    std::vector<std::string> arguments;
    std::string current;
    bool in_argument = false;
    bool quoted = false;
    for (const char *p = command ? command : ""; *p; ++p) {
        if (*p == '"') {
            quoted = !quoted;
            in_argument = true;
        } else if (!quoted && (*p == ' ' || *p == '\t')) {
            if (in_argument)
                arguments.push_back(current);
            current.clear();
            in_argument = false;
        } else {
            current += *p;
            in_argument = true;
        }
    }
    if (in_argument)
        arguments.push_back(current);
    return arguments;
}

namespace {
void launch_web_browser(const char *address);
}

void open_url_in_web_browser(const char *address)
{
    if (!address)
        return;
    if (!is_web_address(address)) {
        silent_error_msg("Only web addresses open in the browser; this one was dropped.", address);
        return;
    }
    launch_web_browser(address);
}

void open_local_page_in_web_browser(const FOLDER &folder, const char *file_name)
{
    // The program's own page only: a plain file name that is there.
    if (!file_name || !file_name[0] || std::strpbrk(file_name, "/\\") || std::strcmp(file_name, "..") == 0
        || !folder.file_exists(file_name)) {
        silent_error_msg("The page to open in the browser is not there; nothing was opened.", file_name);
        return;
    }
    launch_web_browser(("file://" + folder.native_path(file_name)).c_str());
}

namespace {

void launch_web_browser(const char *address)
{
    write_console_and_log((std::string(address) + "\n").c_str());
    std::string target = address;
    for (char &c : target) {
        if (c == '\\')
            c = '/';
    }
    if (browser_exe.empty()) {
        shell_open_text(target.c_str());
        return;
    }
    std::string quoted_free;
    for (char c : target)
        quoted_free += c == '"' ? std::string("%22") : std::string(1, c);
    // The order is program, configured arguments, address. They reach execvp as a list without a
    // shell, so blanks in the address do not split it.
    std::vector<std::string> arguments = {utf8_from_internal(browser_exe)};
    for (const std::string &argument : split_browser_arguments(browser_cmd.c_str()))
        arguments.push_back(utf8_from_internal(argument));
    arguments.push_back(utf8_from_internal(quoted_free));
    start_detached(arguments);
}

}   // namespace

// A null text sorts before any other and equals another null. strcmp promises only a sign, so the
// result is reduced to -1, 0 or 1 before a descending sort reverses it, which puts nulls last.
int compare_texts_for_sort(const char *first, const char *second, bool ascending)
{
    int order = 0;
    if (!first || !second)
        order = first == second ? 0 : first ? 1 : -1;
    else
        order = std::strcmp(first, second);
    order = order > 0 ? 1 : order < 0 ? -1 : 0;
    return ascending ? order : -order;
}

int16_t compare_randomly(const void *, const void *, intptr_t)
{
    return static_cast<int>(game_random_unit() * 100) >= 50 ? -1 : 1;
}

void shuffle_pointer_array(PTRARRAY *array)
{
    if (!array)
        return;
    // Only the pointers change places; the elements they point to are not touched.
    shuffle_positions(array->count(), [array](int32_t i, int32_t j) {
        void *element = array->get(i);
        array->set(i, array->get(j));
        array->set(j, element);
    });
}
