// live_game.h - what the engine reads of the live game screen: its current
// settings and its play-by-play mode. The screen installs its own answers
// at start-up; without it every setting reads 0.
#pragma once

#include <cstdint>

struct LIVE_GAME_LINK {
    // Per side: offense, defense, pitching, substitutions, base running.
    uint8_t (*control_setting)(int side, int control) = nullptr;
    uint8_t (*pitcher_warmup_setting)() = nullptr;
    uint8_t (*hold_orders_setting)() = nullptr;
    bool (*short_pbp_mode)() = nullptr;
    // The manager's question in mid-play: the live screen's page (null when
    // it is not the main area's page), its question flag (while up, its
    // monitor does not step the game), its command lists rebuilt, its next
    // queued play-by-play line shown (false when none is left), and its
    // play-by-play counter taken back by one.
    void *(*current_game_page)() = nullptr;
    void (*set_question_flag)(void *page, bool raised) = nullptr;
    void (*rebuild_strategy_menus)(void *page) = nullptr;
    bool (*pbp_step)(void *page) = nullptr;
    void (*step_back_pbp_counter)(void *page) = nullptr;

    uint8_t control(int side, int which) const { return control_setting ? control_setting(side, which) : 0; }
    uint8_t pitcher_warmup() const { return pitcher_warmup_setting ? pitcher_warmup_setting() : 0; }
    uint8_t hold_orders() const { return hold_orders_setting ? hold_orders_setting() : 0; }
    bool short_pbp() const { return short_pbp_mode && short_pbp_mode(); }
};

enum LIVE_CONTROL : int {
    LIVE_OFFENSE = 0,
    LIVE_DEFENSE = 1,
    LIVE_PITCHING = 2,
    LIVE_SUBSTITUTIONS = 3,
    LIVE_BASERUNNING = 4,
};

const LIVE_GAME_LINK &live_game_link();
void set_live_game_link(const LIVE_GAME_LINK &link);
