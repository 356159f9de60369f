// draft_negotiation_page.h - DRAFT_NEGOTIATION_PAGE, where the manager
// offers his unsigned first-year draftees a signing bonus and, outside the
// 2012 CBA rules, a major-league contract.
#pragma once

#include <cstdint>

#include "ui/game/page_base.h"

class DATA_DEVICE;
class PAGE_LINK;
class PANEL_FRAME;
class PLAYER;
class TEAM;

constexpr int32_t DRAFT_NEGOTIATION_PAGE_ID = 44;
constexpr int32_t DRAFT_NEGOTIATION_PAGE_NUMBER = 5;

// The page's widgets.
enum DRAFT_NEGOTIATION_COMMAND : int32_t {
    DNC_NEGOTIATE = 1,   // extra: player id
    DNC_BONUS = 2,
    DNC_INCLUDE_CONTRACT = 3,
    DNC_SALARY = 4,
    DNC_YEARS = 5,
    DNC_SUBMIT = 6,
    DNC_MEET_DEMAND = 7,
};

// The slot-bonus round of a pick: a supplemental pick prices one round
// later, and so do the later rounds of a draft that had a supplemental one.
int32_t draft_slot_round(int32_t round, bool supplemental_pick, bool draft_had_supplemental_round);
// What the owner lets the team spend: the larger of the draft budget left
// and the season's room, both less the offers still open.
int64_t draft_budget_room(int64_t draft_budget_left, int64_t cash, int64_t season_room, int64_t pending_offers);

// An offer against the owner's limits and the budget, in the order the
// page checks them.
struct DRAFT_OFFER_TERMS {
    int64_t demand = 0;          // the bonus demand
    int64_t slot = 0;            // the recommended slot bonus
    int64_t bonus = 0;
    bool includes_contract = false;
    int64_t salary = 0;          // annual major-league salary offered
    int64_t salary_demand = 0;
    int32_t years = 0;
    int64_t minimum_salary = 0;
    int64_t budget_room = 0;
};
// The message that refuses the offer, or null when it may be submitted.
const char *draft_offer_refusal(const DRAFT_OFFER_TERMS &terms);

class DRAFT_NEGOTIATION_PAGE : public PAGE_BASE {
public:
    explicit DRAFT_NEGOTIATION_PAGE(PAGE_MANAGER *manager);
    DRAFT_NEGOTIATION_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);

    // A failed write of the user id ends the program.
    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    int handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);
    void open_page_help() override;

    // The selected player while he is one of the team's unsigned draftees;
    // a stored link or a stale button may name anyone.
    PLAYER *negotiated_player() const;

    int32_t user_id = 0;
    int32_t selected_player_id = 0;
    PANEL_FRAME *frame = nullptr;
    // The last message "Submit Offer" gave, for its callers and checks.
    const char *last_message = nullptr;

private:
    void add_player_list(TEAM &team, int width, int height);
    void add_negotiation_box(TEAM &team, int top, int width, int height);
    int submit_offer(PLAYER &player);
};

WM_PAGE_BASE *make_draft_negotiation_page(PAGE_MANAGER *manager, PAGE_LINK &link);
int open_draft_negotiation_page();
// Page id 44 and its page number.
void install_draft_negotiation_page();
