// arbitration_page.h - ARBITRATION_PAGE: the human manager's players whose
// contracts end this season, with his one-year arbitration offers, and the
// departing free agents he may offer arbitration for compensation.
#pragma once

#include <cstdint>
#include <string>

#include "ui/game/page_base.h"

class DATA_DEVICE;
class LEAGUE;
class PAGE_LINK;
class PANEL_FRAME;
class PLAYER;
class TEAM;
class WM_GRID;

// The widgets' commands: a submit button is the player id + 100, a
// withdraw button the player id + 1000000; the check box is 1.
constexpr int32_t ARBITRATION_OFFER_ARBITRATION = 1, ARBITRATION_SUBMIT_BASE = 100,
                  ARBITRATION_WITHDRAW_BASE = 1000000;

enum class ARBITRATION_OFFER_RESULT { ACCEPTED, WITHDRAWN, REFUSED };

// Whether the rows of either list hold the player: a major-league contract
// in its last year with no contract signed to follow, and the league's
// eligibility (arbitration also skips the retired and free agents).
bool is_arbitration_row(const LEAGUE &league, const PLAYER &player);
bool is_free_agency_row(const LEAGUE &league, const PLAYER &player);
// Stores an offer of at least the league minimum and 80 % of his salary
// (0 withdraws); a smaller one clears the standing offer.
ARBITRATION_OFFER_RESULT apply_arbitration_offer(const LEAGUE &league, PLAYER *player, int32_t offer);
// The explanation texts with their placeholders filled.
std::string arbitration_explanation(const LEAGUE &league);
std::string free_agency_explanation(const LEAGUE &league);
// "123.2 IP, 10-5, 3 SV, 3.45 ERA" or "412 AB, .287/.351/.466, 18 HR, 7 SB"
// of the league's current season, summed afresh.
std::string arbitration_stats_line(const LEAGUE &league, PLAYER &player);

class ARBITRATION_PAGE : public PAGE_BASE {
public:
    explicit ARBITRATION_PAGE(PAGE_MANAGER *manager);
    // A link without a user id takes the database's default page user id.
    ARBITRATION_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);

    // A failed write ends the program.
    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    void open_page_help() override;

    // The player a command names, when the page lists him for the
    // manager's organisation now; any other id gives null.
    PLAYER *listed_player(int32_t player_id, bool free_agency) const;

    int32_t user_id = 0;
    PANEL_FRAME *frame = nullptr;
    WM_GRID *grid = nullptr;

private:
    void add_empty_background();
    void add_arbitration_section(const LEAGUE &league, TEAM &team, int *row);
    void add_free_agency_section(const LEAGUE &league, TEAM &team, int *row);
};

WM_PAGE_BASE *make_arbitration_page(PAGE_MANAGER *manager, PAGE_LINK &link);
int open_arbitration_page();
