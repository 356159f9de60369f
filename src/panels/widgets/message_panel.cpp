// message_panel.cpp - MESSAGE_PANEL and the social posting commands.
#include "panels/widgets/message_panel.h"

#include <algorithm>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "app/social_posts.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "news/mail/news_types.h"
#include "panels/browser_panel/outside_links.h"
#include "panels/widgets/article_panel.h"
#include "panels/widgets/trading_card.h"
#include "ui/game/lower_area_page.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/date_text.h"
#include "utilities/file_utilities.h"

namespace {

// Shows one mail message in a box: a header with posting buttons, a four-row table of details, the
// body as hypertext and, when a player is found, a trading card. The constructor makes the
// background once, and create_objects clears and refills it, placing everything by the
// background's corner and size. Filling the table also marks the recipient's copy as read, which
// is why the news button is refreshed at the end. The posting buttons send the message id through
// the global callback; the functions that post by that id are put into global_command_link by
// install_message_panel_links.
constexpr int BODY_TOP = 101;
constexpr int32_t BODY_SCROLL_STEP = 14;

WM_SCRIPT *plain_script(const char *style_name, int left, int top, int right, int bottom,
                        const char *text)
{
    // The script is not added anywhere yet; the caller must give it to a parent or a grid cell, or
    // delete it.
    auto *script = new WM_SCRIPT(skin_style_set(style_name), left, top, right, bottom, text);
    script->label_flags = LABEL_LEFT;
    return script;
}

// Posts the message of the id through the network's relay.
int post_message(int network, intptr_t message_id)
{
    const char *relay = social_relay_address(network);
    DATABASE *database = app_state.database;
    // The command carries an id and not a pointer, so the message is looked up afresh; without a
    // database, a match or a relay address nothing is opened.
    MAIL_MESSAGE *message = database ? database->get_message_by_id(static_cast<int32_t>(message_id)) : nullptr;
    if (!*relay || !message)
        return PMC_NOTHING;
    VOND_STRING subject, body;
    // The text is loaded before it is read; part 0 is taken as the subject and part 1 as the body.
    message->load_text();
    message->get_plain_text(&subject, 0);
    message->get_plain_text(&body, 1);
    open_url_in_web_browser(social_post_address(relay, subject.c_str(), body.c_str()).c_str());
    return PMC_NOTHING;
}

int post_to_first_network(WM_SCREEN_OBJECT *, intptr_t message_id)
{
    return post_message(1, message_id);
}

int post_to_second_network(WM_SCREEN_OBJECT *, intptr_t message_id)
{
    return post_message(2, message_id);
}

}   // namespace

// Has to run before the posting commands are used, since nothing else here fills these two links.
void install_message_panel_links()
{
    global_command_link.post_to_first_network = post_to_first_network;
    global_command_link.post_to_second_network = post_to_second_network;
}

// Corners are inclusive, so 10 to 109 makes a width of 100. The message and recipient are kept as
// plain pointers and not deleted here. The background must exist before create_objects, which
// takes all its measurements from it.
MESSAGE_PANEL::MESSAGE_PANEL(int16_t left, int16_t top, int16_t right, int16_t bottom,
                             MAIL_MESSAGE *shown, MESSAGE_RECIPIENT *addressee)
    : WM_SCREEN_OBJECT(true), message(shown), recipient(addressee)
{
    x = left;
    y = top;
    width = static_cast<int16_t>(right - left + 1);
    height = static_cast<int16_t>(bottom - top + 1);
    background = new WM_SCRIPT(skin_style_set("BOX_STATS"), left, top, right, bottom, "");
    add_child(background, false);
    create_objects();
}

// More than a query: any recipient passed in is marked as read, even when the answer is "Response
// Needed". A null recipient stands for league news and nothing is marked.
const char *MESSAGE_PANEL::status_text(MESSAGE_RECIPIENT *recipient)
{
    if (!recipient)
        return "League News";
    recipient->read = 1;
    // The responded flag counts only when a response was asked for; otherwise the text is "Read"
    // whatever the flag holds.
    if (recipient->response_needed)
        return recipient->responded ? "Responded" : "Response Needed";
    return "Read";
}

// Returns the first of the two player ids that the database can resolve. Ids of zero or below are
// skipped, and an id without a player falls through to the next: with 12 unknown and 57 known, the
// player of 57 is returned. Null means that no card is shown.
PLAYER *MESSAGE_PANEL::card_player(const MAIL_MESSAGE &message)
{
    const DATABASE *database = app_state.database;
    if (!database)
        return nullptr;
    for (int slot = 0; slot < 2; ++slot)
        if (message.player_ids[slot] > 0)
            if (PLAYER *player = database->get_player(message.player_ids[slot]))
                return player;
    return nullptr;
}

void MESSAGE_PANEL::create_objects()
{
    // Clears the contents but keeps the background itself, so this can run again on the same
    // panel.
    remove_all_children(background, false, true);
    // These pointed at children just removed. They are reset before the null check so that a panel
    // without a message holds no stale pointers.
    body = nullptr;
    body_grid = nullptr;
    details = nullptr;
    card = nullptr;
    if (!message)
        return;
    const int W = background->width, H = background->height;
    const int bx = background->x, by = background->y;

    // Header and the social buttons.
    auto *header = new WM_SCRIPT(skin_style_set("BOX_STATS_TITLE"), bx + 4, by, 0, by + 20,
                                 ("Message ID: " + std::to_string(message->id)).c_str());
    header->label_flags = LABEL_LEFT;
    background->add_child(header, false);
    struct NETWORK {
        int number;
        const char *caption, *tooltip;
        intptr_t command;
        int left, right;
    };
    for (const NETWORK &network :
         {NETWORK{1, "Facebook", "Post this message on your Facebook wall", COMMAND_POST_TO_FIRST_NETWORK, W - 280, W - 142},
          NETWORK{2, "Twitter", "Post this message on Twitter", COMMAND_POST_TO_SECOND_NETWORK, W - 140, W - 2}}) {
        // A network without a relay address gets no button; the other keeps its place, as each has
        // fixed offsets from the right edge.
        if (!*social_relay_address(network.number))
            continue;
        // The message id travels as the button's extra word and is what post_message later looks
        // up.
        background->add_child(new WM_BUTTON(network.command, APP_FRAMEWORK::global_handle_callback,
                                            bx + network.left, by + 1, bx + network.right, by + 17,
                                            skin_style_set("PANEL_BUTTON_SMALL"), network.caption,
                                            network.tooltip, message->id,
                                            BUTTON_ON_PRESS | BUTTON_ON_RELEASE),
                              false);
    }

    // Status, type, subject and date.
    message->load_text();
    VOND_STRING subject, text;
    message->get_subject(&subject);
    message->get_body(&text);
    const int16_t columns[] = {-120, 1};
    // The table ends at by + 100, so that the body can begin directly below it at BODY_TOP.
    details = new WM_GRID(bx + 2, by + 20, bx + W - 5, by + 100, 0, 2, columns, skin_style_set("GRID_WHITE"),
                          skin_style_set("BLANK"));
    details->rows_per_view = 4;
    // Building this array calls status_text and so marks the message as read. The strings are
    // copies because the temporaries behind the c_str calls end with this declaration.
    const std::string rows[4][2] = {
        {"Status", status_text(recipient)},
        {"Message Type", get_news_type_name(message->news_type).c_str()},
        {"Subject", subject.c_str()},
        {"Date", get_date_text(2, message->date).c_str()}};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 2; ++column) {
            WM_SCRIPT *cell = plain_script(column ? "VERDANA_BLACK" : "VERDANA_BLACK_BOLD", 0, 0, 0, 0,
                                           rows[row][column].c_str());
            // A refused cell still belongs to this code and must be deleted here; an accepted one
            // is left to the grid.
            if (!details->set_cell(column, row, cell))
                delete cell;
        }
    }
    background->add_child(details, false);

    // The body, scrolled in a grid when it is taller than its place.
    PLAYER *player = card_player(*message);
    background->add_child(plain_script("WHITE_TRANSPARENT_BACKGROUND", bx + 1, by + BODY_TOP,
                                       bx + W - 2, by + H - 3, ""),
                          false);
    // Both measure inclusive corners, from 1 to W - 2 and from BODY_TOP to H - 3: a background 400
    // high leaves 400 - 3 - 101 + 1 = 297.
    const int body_width = W - 2, body_height = H - 3 - BODY_TOP + 1;
    // Created with height 0 because only the width is known; the height the text needs can be read
    // once set_text has been given the text.
    body = new HYPER_TEXT("BLACK", body_width, 0);
    body->link_handler = open_tagged_link;
    body->set_text(text.c_str());
    const int laid_out = body->content_height();
    // With H = 400, a body of 300 pixels goes into a scrolling grid, as a single row as tall as
    // the whole text.
    if (laid_out > H - BODY_TOP) {
        body_grid = new WM_GRID(bx + 1, by + BODY_TOP, bx + W - 2, by + H - 3,
                                laid_out > 0 ? laid_out : 0, 1, nullptr, skin_style_set("BLANK"),
                                skin_style_set("HTML_SCROLLBAR"));
        if (!body_grid->set_cell(0, 0, body))
            delete body;
        WM_SCRIPT *filler = plain_script("BLANK", 0, 0, 0, 0, "");
        if (!body_grid->set_cell(0, 1, filler))
            delete filler;
        // A line step moves 14 pixels and a page step the height from BODY_TOP to the background's
        // end; the row height would be no use as a step, as one row holds the entire body.
        body_grid->line_step = BODY_SCROLL_STEP;
        body_grid->page_step = H - BODY_TOP;
        body_grid->set_parameter(body_grid->scroll_range());
        background->add_child(body_grid, false);
    } else {
        body->x = static_cast<int16_t>(bx + 1);
        body->y = static_cast<int16_t>(by + BODY_TOP);
        // Replaces the height of 0 from construction, so the body fills its whole place even when
        // the text is short.
        body->resize(body_width, body_height, false);
        background->add_child(body, false);
    }

    if (player) {
        // Centred across the box and starting 184 pixels above its end, over the lower part of the
        // body's area; the body's own size does not change for it.
        card = new TRADING_CARD(static_cast<int16_t>(bx + (W - TRADING_CARD_WIDTH) / 2),
                                static_cast<int16_t>(by + H - 184), player, false);
        background->add_child(card, false);
    }
    // The message may have become read: the mail count and news button.
    LOWER_AREA_PAGE::refresh_news_button();
}
