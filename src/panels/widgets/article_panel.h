// article_panel.h - ARTICLE_PANEL, one news message as a newspaper article:
// the subject as a wrapped headline, a picture of the player, team or league
// it is about, the body fully justified with clickable names, and "Read
// more..." where the box ends before the body does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/tagged_text.h"
#include "utilities/calendar_date.h"

class MAIL_MESSAGE;
class WM_BUTTON;
class WM_SCRIPT;

// One word of a laid-out text: a run of letters, a blank or a line break,
// with the link of its tag (-1 for none) and its width in pixels.
struct ARTICLE_WORD {
    std::string text;
    int link = -1;
    int width = 0;
    bool is_blank() const { return text == " "; }
    bool is_break() const { return text == "\n"; }
};

class ARTICLE_PANEL : public WM_SCREEN_OBJECT {
public:
    // Inclusive corners in the parent. The message must outlive the panel.
    ARTICLE_PANEL(int x1, int y1, int x2, int y2, MAIL_MESSAGE *message, uint8_t no_picture,
                  uint8_t no_right_line);

    // A new size lays the article out again.
    void resize(int new_width, int new_height, bool children_too) override;
    void layout();

    // -1 when the word fits after the pending words in the width left;
    // otherwise the slack the pending words leave.
    static int measure_line(const std::vector<ARTICLE_WORD> &pending, const ARTICLE_WORD &word,
                            int width_left);
    // "Today" or "Yesterday" for those days, else the date in style 2.
    static std::string date_word(const CALENDAR_DATE &date, const CALENDAR_DATE &today);

    int32_t get_content_height() const { return content_height; }
    WM_SCRIPT *get_background() const { return background; }
    const TAGGED_TEXT &get_body() const { return body; }

private:
    // Places a line of words at (x, y), spreading the slack over its gaps
    // when justified.
    void set_line(std::vector<ARTICLE_WORD> &line, int x, int y, int width_left, bool justify);
    void place_word(const ARTICLE_WORD &word, int x, int y);
    // The picture at body_top; its bottom, or body_top without one.
    int place_picture(int body_top, int width);

    TAGGED_TEXT body;
    TAGGED_TEXT headline;
    WM_SCRIPT *background = nullptr;
    int32_t content_height = 0;
    MAIL_MESSAGE *message = nullptr;
    uint8_t no_picture_flag = 0;
    uint8_t no_right_line_flag = 0;
};

// The words of a tagged text: letters, single blanks and line breaks, each
// measured in the style.
std::vector<ARTICLE_WORD> split_article_words(const TAGGED_TEXT &text, const char *style_name);

class HYPER_TEXT_BASE;

// The commands of a tag kind: the click's and the right click's (0 for
// none); false for a kind no tag has.
bool tag_commands(const char *kind, int32_t number, intptr_t *command, intptr_t *right_command);
// A clicked name in a message's hypertext: its tag's command through the
// global commands; 0 when the tag has none.
int open_tagged_link(HYPER_TEXT_BASE *source, const char *kind, int32_t number);

// Gives a word's button the commands of its tag ("team", "player", "coach",
// "manager", "link", "page", "help", "weburl"); an unknown tag shows an
// error box and leaves the button without commands.
void set_hyper_text_button_callback_info(const TAGGED_LINK &tag, WM_BUTTON *button);
