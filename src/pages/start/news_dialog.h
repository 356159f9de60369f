// news_dialog.h - NEWS_DIALOG, the product's news over the start screen:
// its title, its plain text and a box that stops it from showing again;
// and the one reading of the news at start-up.
#pragma once

#include <cstdint>
#include <string>

#include "ui/game/dialog_base.h"

class WM_CHECK_BOX;

constexpr int32_t NEWS_DIALOG_OK = 80;
constexpr int NEWS_DIALOG_WIDTH = 560, NEWS_DIALOG_HEIGHT = 400;
// The longest news text taken; a longer reply is cut there.
constexpr size_t NEWS_TEXT_LIMIT = 16384;

class NEWS_DIALOG : public DIALOG_BASE {
public:
    // "OK" sends NEWS_DIALOG_OK to the callback.
    NEWS_DIALOG(const std::string &title, const std::string &text, WM_CALLBACK callback);

    bool do_not_show_again() const;

    WM_CHECK_BOX *hide_box = nullptr;
};

// The news text as the server sends it: the id on the first line, the
// title on the second, the text after them. False, the record untouched,
// when the id is no number above 0 or the title or text is empty.
bool parse_news_record(const std::string &reply, int32_t *id, std::string *title, std::string *text);
// Reads the news from "news_server_url" once, while "load_news_from_server"
// is on, into the application's news record when its id is above
// "last_news_id"; nothing is read without an address.
void load_news_record();
