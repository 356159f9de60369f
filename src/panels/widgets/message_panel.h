// message_panel.h - MESSAGE_PANEL, one mail or news message in full: its id,
// the social posting buttons, a table of status, type, subject and date,
// the body with clickable names (scrolled when long) and the trading card
// of the player it is about. Showing it to its addressee marks it read.
#pragma once

#include <cstdint>
#include <string>

#include "ui/toolkit/screen_object.h"

class MAIL_MESSAGE;
class MESSAGE_RECIPIENT;
class PLAYER;
class WM_GRID;
class WM_SCRIPT;
class HYPER_TEXT;
class TRADING_CARD;

class MESSAGE_PANEL : public WM_SCREEN_OBJECT {
public:
    // Inclusive corners in the parent; the recipient is the current
    // manager's delivery of the message, null for league news. Both must
    // outlive the panel.
    MESSAGE_PANEL(int16_t x1, int16_t y1, int16_t x2, int16_t y2, MAIL_MESSAGE *message,
                  MESSAGE_RECIPIENT *recipient);

    void create_objects();

    WM_SCRIPT *get_background() const { return background; }
    HYPER_TEXT *get_body() const { return body; }
    // The grid the body scrolls in; null when it fits.
    WM_GRID *get_body_grid() const { return body_grid; }
    WM_GRID *get_details() const { return details; }
    TRADING_CARD *get_card() const { return card; }

    // The status the table shows, marking the recipient read.
    static const char *status_text(MESSAGE_RECIPIENT *recipient);
    // The player of the first slot that names one; null for none.
    static PLAYER *card_player(const MAIL_MESSAGE &message);

private:
    WM_SCRIPT *background = nullptr;
    MAIL_MESSAGE *message = nullptr;
    MESSAGE_RECIPIENT *recipient = nullptr;
    HYPER_TEXT *body = nullptr;
    WM_GRID *body_grid = nullptr;
    WM_GRID *details = nullptr;
    TRADING_CARD *card = nullptr;
};

// Installs the -1030 and -1031 global commands (post a message by its id).
void install_message_panel_links();
