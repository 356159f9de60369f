// browser_site_check.cpp - browser_site_check FOLDER: every page of a
// league website (as season_bench --site writes one) parsed by the in-game
// browser's parser, each parse message recorded instead of shown. Prints
// the pages read, those that failed and every message with its page; the
// exit status is 1 when any page gave a message or failed. A review tool,
// not a gate.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "browser/browser.h"
#include "browser/html/html_parser.h"
#include "platform/folder.h"
#include "utilities/program_log.h"

namespace {

std::vector<std::string> site_messages;

int record_site_box(const MSGBOX_REQUEST &request)
{
    site_messages.push_back(std::string(request.title) + ": " + request.text
                            + (request.detail ? std::string(" (") + request.detail + ")" : ""));
    return MSGBOX_ANSWER_OK;
}

void record_site_error(MESSAGE_BOX_KIND, const char *title, const char *text, const char *)
{
    site_messages.push_back(std::string(title ? title : "") + ": " + (text ? text : ""));
}

}   // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: browser_site_check FOLDER\n");
        return 2;
    }
    set_msgbox_presenter(record_site_box);
    set_message_box_presenter(record_site_error);
    std::vector<std::filesystem::path> pages;
    std::error_code error;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(argv[1], error))
        if (entry.is_regular_file() && (entry.path().extension() == ".html" || entry.path().extension() == ".htm"))
            pages.push_back(entry.path());
    std::sort(pages.begin(), pages.end());
    size_t failed = 0, with_messages = 0;
    BROWSER browser;
    browser.content_width = 780;
    HTML_PARSER parser(&browser);
    for (const auto &page : pages) {
        FOLDER folder;
        site_messages.clear();
        bool parsed = folder.set_from_existing_path(page.parent_path().c_str());
        if (parsed) {
            parser.reset();
            browser.page_style_rules.clear();
            parsed = parser.parse(folder, page.filename().c_str()) && parser.document();
        }
        failed += parsed ? 0 : 1;
        with_messages += site_messages.empty() ? 0 : 1;
        if (!parsed)
            std::printf("FAILED %s\n", page.c_str());
        for (const std::string &message : site_messages)
            std::printf("%s: %s\n", page.c_str(), message.c_str());
    }
    std::printf("%zu pages parsed, %zu failed, %zu with a parse message\n", pages.size(), failed, with_messages);
    clear_html_styles();
    return failed || with_messages ? 1 : 0;
}
