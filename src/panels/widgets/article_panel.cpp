// article_panel.cpp - ARTICLE_PANEL: the headline, picture and justified
// body of a news article, and the commands of its tagged names.
#include "panels/widgets/article_panel.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "panels/widgets/person_picture.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/date_text.h"
#include "utilities/program_log.h"

namespace {

// Lays out a news article by splitting its tagged texts into measured words and placing each word
// as its own child widget of the background, with linked body words as buttons. The constructor
// loads the message, stores headline and body, and calls layout; resize calls layout again, which
// drops all those widgets and rebuilds them from the stored texts. Within layout the headline
// fixes where the body starts, then the picture fixes how far the first body lines are indented.
// The tag functions at the end turn a tag's kind and number into commands, both for the word
// buttons and for links opened directly.
constexpr int PICTURE_INDENT = 58;
constexpr int PLAYER_PICTURE_WIDTH = 50, PLAYER_PICTURE_HEIGHT = 75;
// Team and league logos are square. Their width equals that of a player picture, so one
// PICTURE_INDENT, 50 plus a gap of 8, serves all three.
constexpr int LOGO_SIZE = 50;

WIDGET_FONT font_of(const WM_STYLE_SET *style)
{
    return resolve_widget_font(style->font_id, style->font_x_sz, style->font_y_sz);
}

// Has to be given the style the word is drawn in, or the widgets would not meet where the layout
// expects them to.
int article_text_width(const WM_STYLE_SET *style, const std::string &text)
{
    return widget_text_width(font_of(style), text.c_str());
}

// At least 1, so that each new line moves down and a widget's bottom edge, top + height - 1, never
// lies above its top.
int blank_height(const WM_STYLE_SET *style)
{
    return std::max(1, style->get_line_height(nullptr));
}

// A negative gap counts as none. The explicit int is needed because std::max cannot deduce one
// type from an int and an int16_t.
int margin(int16_t gap)
{
    return std::max<int>(0, gap);
}

// A word wider than the width left, cut at the last character that fits;
// every piece but the last fills a line of its own.
std::vector<ARTICLE_WORD> cut_word(const ARTICLE_WORD &word, const WM_STYLE_SET *style,
                                   int width_left)
{
    std::vector<ARTICLE_WORD> pieces;
    std::string rest = word.text;
    // With letters 10 wide and 35 left, a word of seven letters is cut into pieces of 3, 3 and 1.
    // An empty word gives no pieces at all.
    while (!rest.empty()) {
        size_t length = rest.size();
        // Finds the longest beginning that is strictly narrower than the width. Stopping at one
        // character makes every round consume something, so the loop ends even where a single
        // character does not fit.
        while (length > 1 && article_text_width(style, rest.substr(0, length)) >= width_left)
            --length;
        // Each piece keeps the link, so a linked name that is cut becomes several buttons with the
        // same target.
        ARTICLE_WORD piece{rest.substr(0, length), word.link, 0};
        piece.width = article_text_width(style, piece.text);
        pieces.push_back(piece);
        rest.erase(0, length);
    }
    return pieces;
}

// Gives 0 when no database or world is loaded.
int32_t current_manager_id()
{
    const DATABASE *database = app_state.database;
    return database && database->world ? database->world->current_manager_id : 0;
}

}   // namespace

// Blanks and breaks become entries of their own, and two spaces in a row give two entries. Blanks
// carry no link, so a tagged name of two words becomes two linked words with a plain blank between
// them. A word also ends where its run ends, even with no blank there.
std::vector<ARTICLE_WORD> split_article_words(const TAGGED_TEXT &text, const char *style_name)
{
    const WM_STYLE_SET *style = get_style_set(nullptr, style_name);
    std::vector<ARTICLE_WORD> words;
    for (const TAGGED_RUN &run : text.run_list()) {
        std::string letters;
        // Does nothing when no letters are waiting, so blanks in a row do not produce empty words
        // between them.
        auto flush = [&] {
            if (!letters.empty())
                words.push_back({letters, run.link, article_text_width(style, letters)});
            letters.clear();
        };
        for (const char c : run.text) {
            if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
                flush();
                // A carriage return ends the word but adds no entry, so "\r\n" counts as one
                // break.
                if (c == '\r')
                    continue;
                // A tab becomes a single space. A break has width 0, since it ends a line and
                // takes no room on it.
                const std::string mark = c == '\n' ? "\n" : " ";
                words.push_back({mark, -1, mark == " " ? article_text_width(style, " ") : 0});
            } else {
                letters.push_back(c);
            }
        }
        // The letters belong to this run only, so the last word must be stored before the next run
        // brings another link.
        flush();
    }
    return words;
}

// The corners are inclusive, and the message may be null.
ARTICLE_PANEL::ARTICLE_PANEL(int x1, int y1, int x2, int y2, MAIL_MESSAGE *shown, uint8_t no_picture,
                             uint8_t no_right_line)
    : WM_SCREEN_OBJECT(true), message(shown), no_picture_flag(no_picture),
      no_right_line_flag(no_right_line)
{
    x = static_cast<int16_t>(x1);
    y = static_cast<int16_t>(y1);
    // Both edges belong to the panel: from 10 to 109 is a width of 100.
    width = static_cast<int16_t>(x2 - x1 + 1);
    height = static_cast<int16_t>(y2 - y1 + 1);
    flags |= 1u << 28;
    // Everything layout places hangs under this widget, so emptying it clears the whole article
    // without touching the panel itself.
    background = new WM_SCRIPT(get_style_set(nullptr, "ARTICLE_BACKGROUND"), x, y, x + width - 1,
                               y + height - 1, "");
    add_child(background, false);

    VOND_STRING subject, text;
    if (message) {
        message->load_text();
        message->get_subject(&subject);
        message->get_body(&text);
    }
    headline.set_text(subject.c_str());
    // Keeps its default value when no world is loaded, and the message's date is then compared
    // with that.
    CALENDAR_DATE today;
    if (app_state.database && app_state.database->world)
        today = app_state.database->world->current_date;
    const std::string date = message ? date_word(message->date, today) : std::string();
    // The date is put in front of the text, as in "Today - ...", so that it wraps and justifies
    // like any other words of the body.
    body.set_text((date + " - " + text.c_str()).c_str());
    // Comes last because it needs the background and both texts.
    layout();
}

std::string ARTICLE_PANEL::date_word(const CALENDAR_DATE &date, const CALENDAR_DATE &today)
{
    // A copy, because subtract_days changes the date it is called on.
    CALENDAR_DATE yesterday = today;
    yesterday.subtract_days(1);
    if (date.same_day(today))
        return "Today";
    if (date.same_day(yesterday))
        return "Yesterday";
    // Reached by every date other than today and yesterday, later ones included.
    return get_date_text(2, date).c_str();
}

// An unchanged size returns early and spares the rebuild of every word widget. The third argument
// is ignored.
void ARTICLE_PANEL::resize(int new_width, int new_height, bool)
{
    if (new_width == width && new_height == height)
        return;
    width = static_cast<int16_t>(new_width);
    height = static_cast<int16_t>(new_height);
    // Must come before layout, which reads its width and height from the background.
    background->resize(new_width, new_height, false);
    layout();
}

int ARTICLE_PANEL::measure_line(const std::vector<ARTICLE_WORD> &pending, const ARTICLE_WORD &word,
                                int width_left)
{
    int used = 0;
    for (const ARTICLE_WORD &w : pending)
        used += w.width;
    // Returns -1 when the word fits, otherwise the width left without it. The test is strict: with
    // 45 used and a word of 30, a width of 80 gives -1, but a width of 75 gives 30.
    return used + word.width < width_left ? -1 : width_left - used;
}

// The position is relative to the background and is turned into an absolute one here. A link
// number outside the body's link list gives plain text. Headline words do not pass through here,
// so they are never buttons.
void ARTICLE_PANEL::place_word(const ARTICLE_WORD &word, int px, int py)
{
    if (word.link >= 0 && static_cast<size_t>(word.link) < body.link_list().size()) {
        auto *button = new WM_BUTTON(0, nullptr, background->x + px, background->y + py,
                                     background->x + px + word.width - 1,
                                     background->y + py + blank_height(get_style_set(nullptr, "ARTICLE_SCRIPT")) - 1,
                                     get_style_set(nullptr, "ARTICLE_BUTTON"), word.text.c_str());
        // Set before the call below, which changes it to 2 for a tag that has a command. The 3
        // therefore stays only on tags without one.
        button->click_mode = 3;
        set_hyper_text_button_callback_info(body.link_list()[static_cast<size_t>(word.link)], button);
        background->add_child(button, false);
        return;
    }
    auto *script = new WM_SCRIPT(get_style_set(nullptr, "ARTICLE_SCRIPT"), background->x + px,
                                 background->y + py, background->x + px + word.width - 1,
                                 background->y + py + blank_height(get_style_set(nullptr, "ARTICLE_SCRIPT")) - 1,
                                 word.text.c_str());
    background->add_child(script, false);
}

// The line is used up: it comes back empty, so the caller can fill it again at once.
void ARTICLE_PANEL::set_line(std::vector<ARTICLE_WORD> &line, int px, int py, int width_left,
                             bool justify)
{
    int slack = 0;
    if (justify) {
        int used = 0;
        for (const ARTICLE_WORD &w : line)
            used += w.width;
        slack = width_left - used;
        if (!line.empty() && line.back().is_blank()) {
            line.pop_back();   // its width stays in the slack
        }
    } else if (!line.empty() && line.back().is_blank()) {
        line.pop_back();
    }
    // Gaps lie between entries, and blanks are entries too. Widths of 30, 5 and 40 in 80 leave a
    // slack of 5 over two gaps: the first gets 3 and the second 2, so the last word ends exactly
    // at 80. With a single entry or none there is no gap, and the test below avoids a division by
    // zero.
    const int gaps = static_cast<int>(line.size()) - 1;
    const int gap = justify && gaps > 0 ? slack / gaps : 0;
    // The remainder is handed out one pixel at a time from the left, so the line loses nothing to
    // rounding.
    int wider = justify && gaps > 0 ? slack % gaps : 0;
    for (size_t i = 0; i < line.size(); ++i) {
        place_word(line[i], px, py);
        px += line[i].width;
        if (static_cast<int>(i) < gaps) {
            px += gap;
            if (wider > 0) {
                ++px;
                --wider;
            }
        }
    }
    line.clear();
}

// Returns the y where the picture's space ends. Returning body_top unchanged is how layout learns
// that there is no picture.
int ARTICLE_PANEL::place_picture(int body_top, int panel_width)
{
    const WM_STYLE_SET *box = get_style_set(nullptr, "ARTICLE_BACKGROUND");
    VOND_STRING subject;
    if (message)
        message->get_subject(&subject);
    if (no_picture_flag || !message || std::strncmp(subject.c_str(), "RUV Stats", 9) == 0)
        return body_top;
    // Odd ids put the picture on the right, even ids on the left. With a panel width of 400 and a
    // right gap of 10, x is 339. layout repeats this parity test to choose the side of the indent,
    // so the two must change together.
    const int px = message->id % 2 ? panel_width - 51 - margin(box->border_right_gap)
                                   : margin(box->border_left_gap);
    DATABASE *database = app_state.database;
    if (!database)
        return body_top;
    // The first match wins: first player, second player, first team, first league.
    PLAYER *player = database->get_player(message->player_ids[0]);
    if (!player)
        player = database->get_player(message->player_ids[1]);
    if (player) {
        IMAGE picture;
        load_person_picture_image(player, &picture);
        background->add_child(new WM_IMAGE(0, nullptr, background->x + px, background->y + body_top,
                                           &picture, PLAYER_PICTURE_WIDTH, PLAYER_PICTURE_HEIGHT),
                              false);
        // The picture's height of 75 and 5 pixels below it.
        return body_top + 80;
    }
    if (TEAM *team = database->get_team(message->team_ids[0])) {
        background->add_child(new WM_IMAGE(0, nullptr, background->x + px, background->y + body_top,
                                           team->get_logo_image(LOGO_SIZE, LOGO_SIZE), LOGO_SIZE,
                                           LOGO_SIZE),
                              false);
        // The logo's height of 50 and 8 pixels below it.
        return body_top + 58;
    }
    if (LEAGUE *league = database->get_league(message->league_ids[0])) {
        background->add_child(new WM_IMAGE(0, nullptr, background->x + px, background->y + body_top,
                                           league->get_logo_image(150, 150), LOGO_SIZE, LOGO_SIZE),
                              false);
        return body_top + 58;
    }
    return body_top;
}

// Rebuilds everything from the stored texts, so it can run any number of times. Positions are kept
// relative to the background until a widget is made.
void ARTICLE_PANEL::layout()
{
    // Without this, each resize would lay a second set of words over the first.
    remove_all_children(background, false, true);
    const WM_STYLE_SET *box = get_style_set(nullptr, "ARTICLE_BACKGROUND");
    const WM_STYLE_SET *rule = get_style_set(nullptr, "ARTICLE_LINE");
    const WM_STYLE_SET *head_style = get_style_set(nullptr, "ARTICLE_HEADLINE");
    const WM_STYLE_SET *text_style = get_style_set(nullptr, "ARTICLE_SCRIPT");
    const int W = background->width, H = background->height;
    const int left = margin(box->border_left_gap), right = margin(box->border_right_gap);
    const int top = margin(box->border_top_gap), bottom = margin(box->border_bottom_gap);
    // Governs the headline only; the body wraps whatever this flag says.
    const bool wrap = (box->drawing_flags & SSF_WRAP_TEXT) != 0;
    const int bx = background->x, by = background->y;

    background->add_child(new WM_SCRIPT(rule, bx, by, bx + W - 1, by, " "), false);
    if (!no_right_line_flag)
        background->add_child(new WM_SCRIPT(rule, bx + W - 1, by, bx + W - 1, by + H - 1, " "), false);

    // The headline.
    int px = left, py = top;
    const int head_line = blank_height(head_style);
    for (const ARTICLE_WORD &word : split_article_words(headline, "ARTICLE_HEADLINE")) {
        if (word.is_break()) {
            // Without wrapping a break is simply dropped, and the headline stays on one line.
            if (wrap) {
                px = left;
                py += head_line;
            }
            continue;
        }
        const int word_width = article_text_width(head_style, word.text);
        // A word at the start of a line stays there even if it is too wide, since a new line would
        // give it no more room. Headline words are not cut as body words are.
        if (wrap && px + word_width > W - left - right && px > left) {
            px = left;
            py += head_line;
        }
        // A blank at the start of a line would push the text away from the left margin.
        if (word.is_blank() && px == left)
            continue;
        background->add_child(new WM_SCRIPT(head_style, bx + px, by + py, bx + px + word_width - 1,
                                            by + py + head_line - 1, word.text.c_str()),
                              false);
        px += word_width;
    }
    // An empty headline still takes up one line, because py starts at the top margin.
    const int body_top = py + head_line + 8;

    // The picture and the body beside and below it.
    const int picture_bottom = place_picture(body_top, W);
    const bool has_picture = picture_bottom > body_top;
    const bool picture_left = has_picture && message && message->id % 2 == 0;
    // The indent narrows the lines on whichever side the picture stands; only a picture on the
    // left also moves their start.
    int indent = has_picture ? PICTURE_INDENT : 0;
    const int line_width = W - left - right;
    const int line_height = blank_height(text_style);
    py = body_top;
    std::vector<ARTICLE_WORD> pending;
    // Reads the indent at each call, so lines move back to the margin as soon as next_line has
    // ended it.
    auto line_start = [&] { return left + (picture_left && indent ? indent : 0); };
    bool stopped = false;
    // After each line: the indent ends below the picture, and a box too
    // short for the next line ends with "Read more...".
    auto next_line = [&] {
        py += line_height;
        // With the body at 40, a player picture ending at 120 and lines of 16, the lines from 40
        // to 120 are indented and the one at 136 is the first at full width.
        if (py > picture_bottom)
            indent = 0;
        // Tested after moving down, so the first body line is placed without it. With H 200, top
        // 10 and lines of 16, the text stops once py passes 166.
        if (py + line_height + 8 > H - top) {
            auto *more = new WM_BUTTON(COMMAND_PASS_TO_PAGE, APP_FRAMEWORK::global_handle_callback,
                                       bx + line_start(), by + py, bx + line_start() + 99,
                                       by + py + line_height - 1,
                                       get_style_set(nullptr, "ARTICLE_BUTTON"), "Read more...",
                                       nullptr, message ? message->id : 0);
            const WIDGET_FONT font =
                resolve_widget_font(more->font_id, more->font_x_size, more->font_y_size);
            // The button is made 100 wide, then fitted to its label in the font it really uses.
            more->resize(widget_text_width(font, "Read more...") + 4, more->height, false);
            background->add_child(more, false);
            pending.clear();
            // Callers have to test this after each next_line, or more words would be placed over
            // the button.
            stopped = true;
        }
    };
    const std::vector<ARTICLE_WORD> words = split_article_words(body, "ARTICLE_SCRIPT");
    for (size_t i = 0; i < words.size() && !stopped; ++i) {
        const ARTICLE_WORD &word = words[i];
        // Worked out again for each word, because the indent can end between two of them.
        const int width_left = line_width - indent;
        if (word.is_break()) {
            // A line ended by a break is not stretched. With nothing pending it still moves down,
            // so two breaks in a row leave an empty line.
            set_line(pending, line_start(), py, width_left, false);
            next_line();
            continue;
        }
        if (measure_line(pending, word, width_left) < 0) {
            pending.push_back(word);
            continue;
        }
        if (!pending.empty()) {
            // This line is full because the next word does not fit, so it is justified.
            set_line(pending, line_start(), py, width_left, true);
            next_line();
            if (stopped)
                break;
        }
        // The line change already separates the words, so the blank that did not fit is dropped.
        if (word.is_blank())
            continue;
        // next_line may have ended the indent: a word of 250 that was too wide for 242 beside the
        // picture fits in the full 300 below it.
        const int new_left = line_width - indent;
        if (word.width < new_left) {
            pending.push_back(word);
            continue;
        }
        // Wider than a whole line: its own lines, cut where it stops fitting.
        std::vector<ARTICLE_WORD> pieces = cut_word(word, text_style, new_left);
        // The last piece is left out here and becomes the start of the pending line, so the words
        // that follow continue right after it.
        for (size_t p = 0; p + 1 < pieces.size() && !stopped; ++p) {
            std::vector<ARTICLE_WORD> alone{pieces[p]};
            set_line(alone, line_start(), py, line_width - indent, false);
            next_line();
        }
        if (!stopped)
            pending.push_back(pieces.back());
    }
    // The article's last line keeps its natural spacing.
    if (!stopped && !pending.empty())
        set_line(pending, line_start(), py, line_width - indent, false);
    // Here py is the top of the last line or of the "Read more..." button, so one more line height
    // is added.
    content_height = py + line_height + bottom;
    background->show(true);
}

// False means an unknown kind; true with a command of 0 means a known kind that cannot be opened
// from here. Both outputs are cleared first, so they hold no stale value in either case. The kind
// is matched without regard to case, and the number matters only for a manager.
bool tag_commands(const char *kind, int32_t number, intptr_t *command, intptr_t *right_command)
{
    *command = *right_command = 0;
    if (strcasecmp(kind, "team") == 0) {
        *command = COMMAND_OPEN_TEAM_PAGE;
    } else if (strcasecmp(kind, "player") == 0) {
        *command = COMMAND_OPEN_PLAYER_PAGE;
        *right_command = COMMAND_OPEN_PLAYER_ACTION_MENU;
    } else if (strcasecmp(kind, "coach") == 0) {
        *command = COMMAND_OPEN_COACH_PAGE;
        *right_command = COMMAND_OPEN_COACH_ACTION_MENU;
    } else if (strcasecmp(kind, "manager") == 0) {
        *command = number == current_manager_id() ? COMMAND_OPEN_OWN_MANAGER_PAGE
                                                  : COMMAND_OPEN_MANAGER_PAGE;
    } else if (strcasecmp(kind, "page") == 0) {
        *command = COMMAND_OPEN_PAGE_BY_NUMBER;
    } else if (strcasecmp(kind, "link") == 0 || strcasecmp(kind, "help") == 0
               || strcasecmp(kind, "weburl") == 0) {
        // Their values are texts, which the in-text markup cannot carry.
    } else {
        return false;
    }
    return true;
}

// A null or unknown kind, or one without a command, gives PMC_NOTHING and no error message. The
// right-click command is not used.
int open_tagged_link(HYPER_TEXT_BASE *source, const char *kind, int32_t number)
{
    intptr_t command = 0, right_command = 0;
    if (!kind || !tag_commands(kind, number, &command, &right_command) || !command)
        return PMC_NOTHING;
    return APP_FRAMEWORK::global_handle_callback(source, command, number);
}

void set_hyper_text_button_callback_info(const TAGGED_LINK &tag, WM_BUTTON *button)
{
    if (!button)
        return;
    intptr_t command = 0, right_command = 0;
    // An unknown kind is reported and the button stays without a callback; the word is still
    // shown.
    if (!tag_commands(tag.kind.c_str(), tag.number, &command, &right_command)) {
        show_system_error_message("HYPER_TEXT::set_hyper_text_button_callback_info - invalid link info1: %s",
                                  tag.kind.c_str());
        return;
    }
    // A known kind without a command is no error, so the button is left as it is, without a
    // message.
    if (!command)
        return;
    button->owner_callback = APP_FRAMEWORK::global_handle_callback;
    button->user_data = command;
    button->extra = tag.number;
    button->click_mode = 2;
    // Only player and coach tags have a right-click command. For the others the link fields stay
    // untouched.
    if (right_command) {
        button->link_callback = APP_FRAMEWORK::global_handle_callback;
        button->link_word_1 = right_command;
        button->link_word_2 = tag.number;
    }
}
