// news_dialog.cpp - the news dialog and the news record's reading.
#include "pages/start/news_dialog.h"

#include <cstdlib>

#include "app/app_state.h"
#include "online/http/http_progress.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/hyper_text.h"
#include "utilities/program_log.h"

namespace {

constexpr int CHECK_BOX_HEIGHT = 24;

// One line of the reply from at, its line end (LF or CR LF) taken off.
std::string take_line(const std::string &reply, size_t *at)
{
    // Without a further line feed the rest of the reply is the line and *at becomes the reply's
    // size, so later calls return empty lines. "7\r\nCup" read from 0 gives "7" and moves *at to
    // 3, the first letter of the title.
    const size_t end = reply.find('\n', *at);
    std::string line = reply.substr(*at, end == std::string::npos ? std::string::npos : end - *at);
    *at = end == std::string::npos ? reply.size() : end + 1;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

}  // namespace

NEWS_DIALOG::NEWS_DIALOG(const std::string &title, const std::string &text, WM_CALLBACK callback)
    : DIALOG_BASE(-1, -1, NEWS_DIALOG_WIDTH, NEWS_DIALOG_HEIGHT, title.c_str(),
                  {"OK", NEWS_DIALOG_OK, 0, DIALOG_BUTTON_POSITIVE}, callback)
{
    WM_MANAGER *holder = content();
    const int w = holder->width, h = holder->height;
    // The text ends 28 pixels above the holder's bottom and the check box starts 24 above it,
    // which leaves a gap of 4 between them.
    auto *body = new HYPER_TEXT("DIALOG_MESSAGE", w - 8, h - CHECK_BOX_HEIGHT - 8);
    body->set_text(text.c_str());
    body->move_to(holder->x + 4, holder->y + 4);
    holder->add_child(body, false);
    hide_box = new WM_CHECK_BOX(0, nullptr, 4, h - CHECK_BOX_HEIGHT, get_style_set(nullptr, "DIALOG_CHECK_BOX"),
                                "Do not show this news again", 0);
    holder->add_child(hide_box, true);
}

bool NEWS_DIALOG::do_not_show_again() const
{
    return hide_box && hide_box->is_checked();
}

bool parse_news_record(const std::string &reply, int32_t *id, std::string *title, std::string *text)
{
    size_t at = 0;
    const std::string id_line = take_line(reply, &at);
    char *end = nullptr;
    // strtol must stop at the terminator, so "12a" is refused. An empty line would also stop
    // there, hence the separate test for it.
    const long number = std::strtol(id_line.c_str(), &end, 10);
    if (id_line.empty() || *end != '\0' || number < 1 || number > INT32_MAX)
        return false;
    const std::string title_line = take_line(reply, &at);
    // at is never above the reply's size, so substr cannot throw. A text of blanks and line ends
    // alone counts as empty, and the outputs are set only after both checks.
    std::string body = reply.substr(at, NEWS_TEXT_LIMIT);
    if (title_line.empty() || body.find_first_not_of(" \t\r\n") == std::string::npos)
        return false;
    *id = static_cast<int32_t>(number);
    *title = title_line;
    *text = body;
    return true;
}

void load_news_record()
{
    const std::string &address = app_state.config.get_text("news_server_url");
    if (address.empty() || !app_state.config.is_on("load_news_from_server"))
        return;
    HTTP_PROGRESS http;
    // A failed load or a malformed reply costs only a log line; app_state.news keeps what it held.
    if (!http.load_file(nullptr, address.c_str(), nullptr)) {
        add_to_log_file("news", ("the news could not be read: " + http.last_error()).c_str());
        return;
    }
    const std::string reply(http.download_buffer.begin(), http.download_buffer.end());
    int32_t id = 0;
    std::string title, text;
    if (!parse_news_record(reply, &id, &title, &text)) {
        add_to_log_file("news", "the news reply holds no news");
        return;
    }
    // Ids must rise for news to appear: with 5 remembered, a record with id 5 or 4 is dropped and
    // 6 is taken.
    if (id <= app_state.config.get_int("last_news_id"))
        return;   // the user asked not to see it again
    app_state.news = {id, title, text};
}
