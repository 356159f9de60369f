// zeft_gm_request_dialog.h - ZEFT_GM_REQUEST_DIALOG, where the commissioner
// of a registered online league answers a player's request to manage one
// of its teams: the request as the server sent it (act 126), and the teams
// without a human manager, each with "Assign" (act 127); or "Reject
// Request" (act 128). After each answer it shows the next request, and
// closes when none is left. Also the top bar's poll for new requests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/game/dialog_base.h"

class DATABASE;
class HYPER_TEXT;
class TEAM;
class WM_PAGE_BASE;
class WM_GRID;

constexpr int32_t ZEFT_GM_REQUEST_DIALOG_ID = 1043;
constexpr intptr_t ZEFT_GM_REQUEST_HELP = 120, ZEFT_GM_REQUEST_CLOSE = 121, ZEFT_GM_REQUEST_REJECT = 1000,
                   ZEFT_GM_REQUEST_ASSIGN = 2000;
// The top bar asks the server at most this often.
constexpr uint64_t ZEFT_GM_REQUEST_POLL_MS = 120000;

// A loaded league registered with the league server (act 101 gave it its
// id); false for null.
bool is_registered_online_league(const DATABASE *database);

class ZEFT_GM_REQUEST_DIALOG : public DIALOG_BASE {
public:
    // The request is already in the interface's user fields. "Help" and
    // "Close" call callback with user_data and their ids; a null callback
    // gives the dialog's own, which closes it.
    ZEFT_GM_REQUEST_DIALOG(intptr_t user_data = 0, WM_CALLBACK callback = nullptr);
    ~ZEFT_GM_REQUEST_DIALOG() override;

    bool fill();
    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t id);

    const std::vector<TEAM *> &candidate_teams() const { return teams; }
    const std::vector<WM_BUTTON *> &assign_buttons() const { return buttons; }
    HYPER_TEXT *request_text() const { return text; }
    const std::string &shown_request() const { return shown; }
    WM_GRID *team_grid() const { return grid; }
    WM_BUTTON *reject_button() const { return reject; }

private:
    static int own_close(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t id);

    std::vector<TEAM *> teams;          // owned by the database
    std::vector<WM_BUTTON *> buttons;   // cells of the grid
    HYPER_TEXT *text = nullptr;         // children of the content area
    WM_GRID *grid = nullptr;
    WM_BUTTON *reject = nullptr;
    std::string shown;                  // the request text as set
    bool is_first_fill = true;
    bool refresh_requested = false;
    bool close_requested = false;
};

// The top bar's poll, called every frame: while logged in and the loaded
// league is registered, act 126 at most every ZEFT_GM_REQUEST_POLL_MS; a
// request opens the dialog over the bar's page. Nothing while that dialog
// is open. True when it asked.
bool poll_online_gm_request(WM_PAGE_BASE *bar);
// The top bar's act 124 after changed managers: the league's settings and
// teams to the league server, under the progress dialog, while logged in
// to a registered league.
void send_online_world_data();
// The next poll may ask at once (a new league, a new login; tests).
void reset_online_gm_request_poll();
