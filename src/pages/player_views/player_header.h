// player_header.h - the left-hand column of a player's profile views on both
// player screens: the personal details panel and the status grid under it.
// The rows are worked out first as plain texts (so they can be checked
// without a screen), then laid out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class DATABASE;
class IMAGE;
class LEAGUE;
class PLAYER;
class WM_SCREEN_OBJECT;

constexpr int PLAYER_HEADER_ROWS = 15;
constexpr int PLAYER_HEADER_ROW_HEIGHT = 20;
constexpr int PLAYER_HEADER_LABEL_WIDTH = 120;
constexpr intptr_t PLAYER_COMMAND_OFFER_CONTRACT = 259;
constexpr intptr_t PLAYER_COMMAND_NEGOTIATE_EXTENSION = 260;

// One row of the header: a text pair, a link to a global command, or a
// button that reports command to the page.
struct PLAYER_VIEW_ROW {
    enum class KIND { TEXT, LINK, BUTTON };
    KIND kind = KIND::TEXT;
    std::string label, value;
    std::string style;        // the value's style set
    std::string image;        // a skin image shown with the value
    int32_t flag_nation = 0;  // a nation whose flag the link carries
    intptr_t command = 0, extra = 0;
};

// What differs between the screens and what the header cannot see itself.
struct PLAYER_HEADER_CONTEXT {
    const DATABASE *database = nullptr;
    // The pitchers the game on screen has on the mound for its two sides;
    // their rest comes from the game's pitch count.
    const PLAYER *game_pitchers[2] = {};
    intptr_t offer_contract_command = PLAYER_COMMAND_OFFER_CONTRACT;
    // The player page's header: "Expectation" only beside "Morale", a
    // retired player's year and induction, its own draft and compensation
    // wording, and "Offer Contract" only where the manager's league may
    // sign him.
    bool player_page = false;
    // False: the personal details alone, for a page that shows its own
    // panel below them.
    bool status_panel = true;
};

// The player's league for contract rules: his league or its parent, else
// his last league or its parent; null when neither exists.
const LEAGUE *player_rules_league(const DATABASE &database, const PLAYER &player);
// A draft prospect's "Draft Bonus Demand": "Slot" for the first-year draft
// when he refuses the manager's team, else his demand as money.
std::string draft_bonus_demand_text(const DATABASE &database, PLAYER &player, const LEAGUE &rules);
// "Signability for <team>" and its difficulty, when the rules sign draftees
// and the manager has a team; false otherwise.
bool draft_signability(const DATABASE &database, PLAYER &player, const LEAGUE &rules, std::string *label,
                       std::string *value);
// The league of the human manager's team; null without one.
const LEAGUE *user_manager_league(const DATABASE &database);
// As player_rules_league, falling back on the league he is drafted from.
const LEAGUE *player_draft_rules_league(const DATABASE &database, const PLAYER &player);

// " (minimum)", " (poss. arb.)", " (arbitration)", " (arbitration, poss.
// FA)" or " (free agent)" from his service years against the rules.
const char *contract_status_text(int service_years, int arbitration_years, int free_agency_years,
                                 bool super_two);
// "<years> years, <days> day(s)"; the days since the last birthday count
// the day-of-year difference, a year back when negative.
std::string player_age_text(const PLAYER &player, const DATABASE &database);
const char *mood_image_name(int morale);
// 0 "No Compensation" .. 4 "Compensation elig."; any other type empty.
const char *free_agent_type_text(int type);

// "Rest Status" of a rest percentage: "35% - Tired " and its grade's style.
PLAYER_VIEW_ROW rest_percent_row(double rest);

std::vector<PLAYER_VIEW_ROW> player_profile_rows(PLAYER &player, const PLAYER_HEADER_CONTEXT &context);
std::vector<PLAYER_VIEW_ROW> player_status_rows(PLAYER &player, const PLAYER_HEADER_CONTEXT &context);

// Builds the panel and the status grid into holder at x 0, width wide and
// down to holder's bottom; picture (may be empty) goes into the panel.
// Returns the status grid's top, which the views take as their view_y.
int create_player_header(WM_SCREEN_OBJECT *holder, PLAYER &player, int width, IMAGE *picture,
                         const PLAYER_HEADER_CONTEXT &context);
