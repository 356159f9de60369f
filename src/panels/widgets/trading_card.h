// trading_card.h - TRADING_CARD, a player's card in the look of a baseball
// card: photo, team logo behind a veil, name, position, sides, age, team or
// contract status, the teams rumoured to want a free agent, his last
// seasons and, for a free agent, the button to offer him a contract.
#pragma once

#include <cstdint>
#include <string>

#include "ui/toolkit/screen_object.h"

class PLAYER;
class WM_GRID;
class WM_SCRIPT;

constexpr int TRADING_CARD_WIDTH = 480;
constexpr int TRADING_CARD_SMALL_HEIGHT = 120, TRADING_CARD_LARGE_HEIGHT = 180;

// The rumoured demand of a free agent, asked of the game's money system:
// the amount (0 for none) and the years he would ask of the current
// manager's team. Null until that system installs it.
struct TRADING_CARD_DEMAND {
    int32_t amount = 0;
    int32_t years = 0;
};
extern TRADING_CARD_DEMAND (*trading_card_demand)(const PLAYER &player);

class TRADING_CARD : public WM_SCREEN_OBJECT {
public:
    // Small: 120 pixels tall, else 180; always 480 wide.
    TRADING_CARD(int16_t left, int16_t top, PLAYER *player, bool small);

    // The card keeps its size; its contents are built again.
    void resize(int new_width, int new_height, bool children_too) override;
    bool create_objects();

    WM_SCRIPT *get_background() const { return background; }
    WM_GRID *get_stats_table() const { return stats_table; }
    // The status line (team button caption, "Retired", "Free Agent" or the
    // demand) and the interested line as built; for tests and the pages.
    const std::string &get_status_text() const { return status_text; }
    const std::string &get_interested_text() const { return interested_text; }
    bool has_offer_button() const { return offer_button; }

    // "Interested: " and at most four teams with a standing offer of the
    // last 60 days, some hidden for the player on purpose; empty for none.
    static std::string interested_teams(const PLAYER &player);

private:
    PLAYER *player = nullptr;
    WM_SCRIPT *background = nullptr;
    WM_GRID *stats_table = nullptr;
    std::string status_text, interested_text;
    bool offer_button = false;
};
