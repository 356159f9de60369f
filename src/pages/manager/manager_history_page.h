// manager_history_page.h - MANAGER_HISTORY_PAGE: a human manager's career,
// season by season with totals, and his transactions, newest first, one
// tab each.
#pragma once

#include <cstdint>
#include <string>

#include "ui/game/page_base.h"

class DATA_DEVICE;
class HUMAN_MANAGER;
class PAGE_LINK;
class PANEL_FRAME;
class WM_GRID;

constexpr int32_t MANAGER_HISTORY_TAB_SEASONS = 1, MANAGER_HISTORY_TAB_TRANSACTIONS = 2;

// "2", "2.5" and "-" for 0.
std::string season_games_behind_text(double games_behind);
// The record cell's and the score cell's style names.
const char *winning_pct_style(double pct);
const char *season_score_style(int score);
// The transaction kind's words; empty for an unknown kind.
const char *manager_transaction_text(uint8_t kind);

class MANAGER_HISTORY_PAGE : public PAGE_BASE {
public:
    MANAGER_HISTORY_PAGE(PAGE_MANAGER *manager, int32_t tab);
    // A link cut before the user id shows its box and leaves the tab unread.
    MANAGER_HISTORY_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);

    // A failed user-id write ends the program; a failed tab write answers
    // false.
    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool equal_values(const WM_PAGE_BASE *other) override;
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    void open_page_help() override;

    int32_t user_id = -1;
    int32_t tab_item_id = 0;
    PANEL_FRAME *frame = nullptr;
    WM_GRID *grid = nullptr;

private:
    void create_seasons_tab(HUMAN_MANAGER &user);
    void create_transactions_tab(HUMAN_MANAGER &user);
};

WM_PAGE_BASE *make_manager_history_page(PAGE_MANAGER *manager, PAGE_LINK &link);
// manager_id names the manager shown; -1 the one using the game.
int open_manager_history_page(int32_t tab, int32_t manager_id = -1);
