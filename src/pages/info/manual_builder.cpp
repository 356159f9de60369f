// manual_builder.cpp - the help pages joined into one printable manual in
// the order of its table of contents.
#include "pages/info/developer_batches.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "utilities/program_log.h"

namespace {

// A manual's input files are small; anything larger is not one of them.
constexpr long LONGEST_INPUT_FILE = 16L * 1024 * 1024;

using FILE_HANDLE = std::unique_ptr<FILE, int (*)(FILE *)>;

// The file's lines without their line ends; false when it cannot be read.
bool read_lines(const FOLDER &folder, const char *name, std::vector<std::string> *lines)
{
    // The handle closes the file on each way out of this function. When the open gave null,
    // unique_ptr does not call fclose.
    FILE_HANDLE file(folder.open_file("rb", name), std::fclose);
    if (!file)
        return false;
    std::string text;
    char buffer[8192];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        text.append(buffer, got);
        // Tested after each block, so an oversized file is refused as a whole, never cut short,
        // and at most one buffer beyond the limit is held in memory.
        if (static_cast<long>(text.size()) > LONGEST_INPUT_FILE)
            return false;
    }
    // fread returns 0 at the end of the file and on an error alike; ferror tells them apart, so
    // half a file is not taken for a whole one.
    if (std::ferror(file.get()))
        return false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines->push_back(std::move(line));
        // A line end closing the file adds no empty line: "a\nb\n" gives two lines, while "a\n\nb"
        // gives three, the middle one empty.
        start = end + 1;
    }
    return true;
}

// Empty fields are kept, so n tabs give n + 1 fields and an empty line gives one empty field. The
// count of fields in a contents line relies on this.
std::vector<std::string> split_at_tabs(const std::string &line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

std::string trimmed(const std::string &text)
{
    const char *blanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

void replace_all(std::string *text, const std::string &from, const std::string &to)
{
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty.
    for (size_t at = text->find(from); at != std::string::npos; at = text->find(from, at + to.size()))
        text->replace(at, from.size(), to);
}

// The template's text as the manual shows it: its own heading, navigation
// footer and page links replaced by the manual's.
std::string manual_text_of(std::string text)
{
    // A heading goes when the text starts with it. Levels are tried upwards, so a level 1 heading
    // followed directly by a level 2 heading loses both.
    for (int level = 1; level <= 6 && !text.empty(); ++level) {
        const std::string open = "<h" + std::to_string(level) + ">";
        const std::string close = "</h" + std::to_string(level) + ">";
        const size_t end = text.find(close);
        if (text.compare(0, open.size(), open) == 0 && end != std::string::npos)
            text.erase(0, end + close.size());
    }
    // Cuts from the first footer caption to the end of the text; a text that starts with the
    // caption is left as it is.
    for (const char *footer : {"Previous page:", "Next page:"}) {
        const size_t at = text.find(footer);
        if (at != std::string::npos && at > 0)
            text.erase(at);
    }
    const std::string link = "<a href=\"../help/";
    for (size_t at = text.find(link); at != std::string::npos && !text.empty(); at = text.find(link)) {
        // A link to ../help/trades.html becomes #trades, the anchor name build_help_manual gives
        // that page. The replaced text no longer holds the searched prefix, so starting again from
        // the front comes to an end.
        text.replace(at, link.size(), "<a href=\"#");
        const size_t page_end = text.find(".html\">", at);
        if (page_end != std::string::npos)
            text.replace(page_end, 7, "\">");
    }
    // A browser on Linux reads "/" only.
    replace_all(&text, "<img src=\"images/", "<img src=\"../../../data/help/images/");
    return text;
}

}  // namespace

// A missing template is logged and leaves its section with a heading and no text, and the result
// can still be true. False means no table of contents or a manual that could not be written.
bool build_help_manual(const FOLDER &templates_folder, const FOLDER &manual_folder)
{
    std::vector<std::string> toc;
    if (!read_lines(manual_folder, MANUAL_TOC_FILE, &toc)) {
        add_to_log_file("build_manual", (std::string("No table of contents ") + manual_folder.file_path(MANUAL_TOC_FILE)
                                         + ": no manual written.").c_str(), true);
        return false;
    }
    std::string manual;
    for (const std::string &line : toc) {
        const std::vector<std::string> fields = split_at_tabs(line);
        // A contents line has exactly five fields, of which the first three are used: heading
        // level, page name and title. Other lines are passed over without a log entry.
        if (line.empty() || fields.size() != 5)
            continue;
        const long level = std::strtol(fields[0].c_str(), nullptr, 10);
        const std::string &name = fields[1];
        const std::string level_text = std::to_string(level);
        manual += "\n\n<a name=\"" + name + "\"><h" + level_text + ">" + fields[2] + "</h" + level_text + "></a>\n";
        std::vector<std::string> lines;
        std::string text;
        if (read_lines(templates_folder, (name + ".tpl").c_str(), &lines)) {
            for (const std::string &part : lines)
                text += part;
            text = manual_text_of(trimmed(text));
        } else {
            add_to_log_file("build_manual", (std::string("No help template ") + templates_folder.file_path(
                                                 (name + ".tpl").c_str())).c_str(), true);
        }
        // The closing italic and bold marks keep a style left open in one template from running on
        // into the next page.
        manual += "\n<!-- " + name + ".tpl -->\n" + text + "\n<!-- end of " + name + ".tpl -->\n</i></b>";
    }
    manual_folder.delete_file(MANUAL_FILE);
    FILE_HANDLE file(manual_folder.open_file("wb", MANUAL_FILE), std::fclose);
    // The flush brings out write errors that buffering would hold back until the file is closed,
    // when the result would no longer be seen.
    if (!file || std::fwrite(manual.data(), 1, manual.size(), file.get()) != manual.size()
        || std::fflush(file.get()) != 0) {
        add_to_log_file("build_manual", (std::string("The manual could not be written: ")
                                         + manual_folder.file_path(MANUAL_FILE)).c_str(), true);
        return false;
    }
    return true;
}

bool build_help_manual()
{
    FOLDER templates, manual;
    if (!templates.set_path("$MYCUSTDATA", false) || !templates.enter_subfolder("help", false)
        || !templates.enter_subfolder("templates", false)) {
        add_to_log_file("build_manual", "No help templates folder in the custom data folder.", true);
        return false;
    }
    // The manual's folder is reached through the parent of the custom data folder, so the two lie
    // side by side.
    if (!manual.set_path("$MYCUSTDATA", false) || !manual.go_to_parent() || !manual.enter_subfolder("manual", false)
        || !manual.enter_subfolder("tools", false) || !manual.enter_subfolder("pdf", false)) {
        add_to_log_file("build_manual", (std::string("No manual folder manual/tools/pdf beside ")
                                         + FOLDER("$MYCUSTDATA").path()).c_str(), true);
        return false;
    }
    return build_help_manual(templates, manual);
}
