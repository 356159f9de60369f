// contract_page.h - PLAYER_CONTRACT_PAGE, where the manager negotiates a new
// contract or an extension with one player: the offer view with his answer
// beside the player's panel, and his scouting reports.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/people/contract_offer.h"
#include "platform/ptr_array.h"
#include "ui/game/page_base.h"

class DATA_DEVICE;
class DATABASE;
class PAGE_LINK;
class PANEL_FRAME;
class PLAYER;
class PLAYER_CONTRACT;
class TEAM;
class WM_BUTTON;
class WM_GRID;
class WM_SCRIPT;

// The page's views (the frame's item ids).
enum CONTRACT_VIEW : int32_t {
    CV_CONTRACT_OFFER = 1,
    CV_SCOUTING_REPORTS = 2,
};

// The page's own commands; the editor's controls send theirs beside them.
enum CONTRACT_COMMAND : int32_t {
    CC_RESET_CHANGES = 95,
    CC_WITHDRAW_OFFERS = 96,
    CC_TOGGLE_INFO = 97,
    CC_ASK_FOR_RESPONSE = 98,
    CC_MEET_DEMAND = 99,
    CC_SUBMIT_OFFER = 100,
};

// What decides whether the player talks at all, gathered from him and the
// user's team; the first refusal that holds wins.
struct CONTRACT_REFUSAL_FACTS {
    uint8_t kind = CONTRACT_OFFER::KIND_NEW;
    bool free_agent = false;
    int years_left = 0;            // contract years less the year played and the option years
    bool signed_extension = false;
    int age = 0;
    int loyalty = 100;             // to the user's team
    int morale = 100;
    bool career_ending_injury = false;
    bool on_waivers = false;
    bool on_open_waivers = false;
    bool pending_offer = false;    // submitted by the user's team, unanswered
    bool favours_user_offer_quietly = false;   // his best offer is the user's, no answer asked, offline
    bool refuses_team = false;
    int mood = 100;
};
// The player's refusal, or null when he negotiates.
const char *contract_refusal_text(const CONTRACT_REFUSAL_FACTS &facts);

// The salary rules of the user's league an offer is checked against.
struct OFFER_SALARY_RULES {
    int32_t minimum_salary = 0;
    int32_t below_average_salary = 0;   // typical salary of a below-average player
    int32_t above_average_salary = 0;   // typical salary of an above-average player
};
enum class OFFER_TERMS_CHECK { PASSES, FAILS, NEEDS_MONEY };
// The structure rules, in order; on FAILS the reason is in text. A plain
// minor-league contract without a bonus passes at once.
OFFER_TERMS_CHECK check_offer_terms(const CONTRACT_OFFER &offer, const OFFER_SALARY_RULES &rules,
                                    std::string *text);
// The owner's refusal: the second-year excess text when that budget test
// failed (empty excess text below 1), and the cap sentence with a cap.
std::string owner_refusal_text(bool second_year_fails, const std::string &excess_text, bool salary_cap);

// The editor's control codes; the year and option controls add the year
// (1..10) or carry the option slot (0 the next-to-last year, 1 the last).
enum OFFER_EDIT_CODE : int32_t {
    OE_USE_FOR_ALL = 94,
    OE_YEARS = 102,
    OE_CONTRACT_TYPE = 104,
    OE_NO_TRADE = 105,
    OE_OPTIONAL = 106,
    OE_OPTION_TYPE = 107,
    OE_VESTING_STAT = 108,
    OE_VESTING_AMOUNT = 109,
    OE_BUYOUT = 110,
    OE_PROMISED_ROLE = 111,
    OE_GUARANTEED = 112,
    OE_SALARY = 200,
    OE_PLUS_10K = 300,
    OE_PLUS_100K = 400,
    OE_PLUS_1M = 500,
    OE_MINUS_10K = 600,
    OE_MINUS_100K = 700,
    OE_MINUS_1M = 800,
    OE_MINIMUM_PA = 900,
    OE_MINIMUM_PA_BONUS = 901,
    OE_MINIMUM_IP = 902,
    OE_MINIMUM_IP_BONUS = 903,
    OE_PITCHER_AWARD_BONUS = 904,
    OE_MVP_BONUS = 905,
    OE_ALLSTAR_BONUS = 906,
};
// What an edit needs besides the offer: the step sizes in base units (the
// shown steps through the exchange rate), the league minimum, and the
// player's kind for the vesting statistic's preset.
struct OFFER_EDIT_CONTEXT {
    int32_t step_10k = 10000, step_100k = 100000, step_1m = 1000000;
    int32_t league_minimum = 0;
    bool pitcher = false;
    uint8_t pitcher_role = 0;
};
enum class OFFER_EDIT_RESULT { IGNORED, REBUILD, REFRESH };
// One control's change: value is the chosen list value, the tick (0/1) or
// the typed amount (money already in base units); slot the option slot.
OFFER_EDIT_RESULT apply_offer_edit(CONTRACT_OFFER *offer, int32_t code, int32_t slot, int64_t value,
                                   const OFFER_EDIT_CONTEXT &context);

// One sentence spelling the contract out, appended to text.
void append_contract_summary(const PLAYER_CONTRACT &contract, std::string *text);
// The mood picture of a negotiation mood (0..100).
const char *negotiation_mood_image_name(int mood);

// What the player answers, from the state of the negotiation; the rows are
// tried in this order.
enum class CONTRACT_ANSWER {
    WOULD_ACCEPT,            // his last answer was yes and the terms stand
    CHANGED_MIND,            // ... and the terms were changed since
    REFUSED_TEAM,
    WRONG_KIND,
    COUNTER,                 // an extension's counter-demand
    COUNTER_AND_LAST_OFFER,  // a new contract's, with the last offer
    MINOR_EXTENSION,
    FAVOURED_OFFER_DEMAND,   // he holds a better offer from another team
    DEMAND,
};
struct CONTRACT_ANSWER_FACTS {
    uint8_t kind = CONTRACT_OFFER::KIND_NEW;
    bool has_previous_offer = false;
    int last_reaction = 0;
    bool terms_edited = false;
    bool demand_major_or_option = true;
    bool favours_other_offer = false;
};
CONTRACT_ANSWER choose_contract_answer(const CONTRACT_ANSWER_FACTS &facts);

// A row of the information panel's second grid: a label and its value
// (coloured by sign where asked), a full-width line or a section title.
struct CONTRACT_INFO_ROW {
    enum class KIND { PAIR, LINE, TITLE };
    enum SIGN { PLAIN = 0, NEGATIVE = 1, ZERO = 2, POSITIVE = 3 };
    KIND kind = KIND::PAIR;
    std::string label, value;
    int sign = PLAIN;
};
// His contract, service time and eligibility.
std::vector<CONTRACT_INFO_ROW> contract_player_info_rows(PLAYER &player, const DATABASE &database);
// The user team's money for this kind of offer, and the offer's summary
// when one is being edited.
std::vector<CONTRACT_INFO_ROW> contract_team_info_rows(TEAM &team, PLAYER &player, uint8_t kind,
                                                       const CONTRACT_OFFER *offer, const DATABASE &database);

class PLAYER_CONTRACT_PAGE : public PAGE_BASE {
public:
    PLAYER_CONTRACT_PAGE(PAGE_MANAGER *manager, int32_t player, uint8_t kind, int32_t view);
    // The page factory's: player, kind, view, panel mode; a link cut short
    // keeps what was read.
    PLAYER_CONTRACT_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);
    ~PLAYER_CONTRACT_PAGE() override;

    // Always stores the offer view, so a kept page reopens on it.
    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool equal_values(const WM_PAGE_BASE *other) override;
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    void open_page_help() override;
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    int handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);

    // The offer against the user league's rules and his owner's money;
    // false with the reason in text. Changes nothing.
    static bool validate_offer(const CONTRACT_OFFER &offer, std::string *text);

    int32_t player_id = -1;
    int32_t view_id = CV_CONTRACT_OFFER;
    PANEL_FRAME *frame = nullptr;
    uint8_t offer_kind = CONTRACT_OFFER::KIND_NEW;
    CONTRACT_OFFER *edited_offer = nullptr;   // the player's offer list owns it
    uint8_t editor_built = 0;
    uint8_t terms_initialised = 0;
    PTRARRAY previous_offers;                 // not owned
    CONTRACT_OFFER demand;
    CONTRACT_OFFER *last_offer = nullptr;
    CONTRACT_OFFER terms_snapshot;
    uint8_t show_player_info = 0;
    uint8_t terms_edited = 0;
    WM_SCRIPT *answer_area = nullptr;
    WM_BUTTON *submit_button = nullptr;
    WM_BUTTON *meet_demand_button = nullptr;
    WM_BUTTON *ask_button = nullptr;
    WM_BUTTON *reset_button = nullptr;
    WM_GRID *editor_grid = nullptr;
    std::string answer_text;   // of the last build
    int answer_mood = -1;      // the mood shown with it, -1 for none
    std::string scouting_title, scouting_text;   // the report box's, of the last build
    // The information panel's money rows, as shown (label, value).
    std::vector<std::pair<std::string, std::string>> info_rows;

private:
    WM_BUTTON *add_holder_button(const char *caption, intptr_t command, intptr_t value, bool enabled);
    void create_offer_view(PLAYER &player, TEAM &team);
    void create_editor_grid(PLAYER &player, const TEAM &team, int left, int top, int right, int bottom);
    int edit_terms(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);
    // An empty message asks for the player's answer.
    void show_answer(const char *message);
    std::string compose_answer(PLAYER &player);
    void create_info_panel(PLAYER &player);
    void create_scouting_view(PLAYER &player);
    int submit(bool ask, bool meet_demand);
    int withdraw_user_offers();
};

WM_PAGE_BASE *make_contract_page(PAGE_MANAGER *manager, PAGE_LINK &link);
// A new contract page; the page manager's code.
int open_contract_page(int32_t player, uint8_t kind, int32_t view);
// The page constructor of id 34 and the global command that opens it.
void install_contract_pages();
