// contract_view.h - a player's "Contract & Status": his contract, a signed
// extension and his roster, service and eligibility standing, as three
// grids right of the player header.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class DATABASE;
class PLAYER;
class PLAYER_CONTRACT;
class WM_SCREEN_OBJECT;

// One row of the contract grids.
struct CONTRACT_ROW {
    enum class KIND { PAIR, LINE, TITLE, SALARY, BUTTON };
    KIND kind = KIND::PAIR;
    std::string label, value;
    std::string style;   // the label's (LINE) or the value's style set
    intptr_t command = 0;
    int row = -1;        // a fixed row; -1 the next one
};

struct CONTRACT_VIEW_CONTEXT {
    const DATABASE *database = nullptr;
    intptr_t offer_contract_command = 259;
    intptr_t negotiate_extension_command = 260;
    // The player page offers a contract only to a player the manager's
    // team may sign, and writes the grids' section titles in capitals.
    bool player_page = false;
};

// The clauses of a major-league contract (an extension words its not
// guaranteed and vesting sentences its own way); "None" when it has none.
std::vector<CONTRACT_ROW> contract_clause_rows(const DATABASE &database, const PLAYER_CONTRACT &contract,
                                               bool extension);
std::vector<CONTRACT_ROW> current_contract_rows(PLAYER &player, const CONTRACT_VIEW_CONTEXT &context);
std::vector<CONTRACT_ROW> extension_contract_rows(PLAYER &player, const CONTRACT_VIEW_CONTEXT &context);
std::vector<CONTRACT_ROW> roster_status_rows(PLAYER &player, const CONTRACT_VIEW_CONTEXT &context);
// The salary arbitration standing of a player with years of service, by the
// league's years to arbitration and to free agency.
const char *arbitration_text(int years, int arbitration, int free_agency, bool super_two);

// The three grids into holder from x left (right of the header) to its
// right edge; top_height is the height of the two contract grids.
void create_contract_grids(WM_SCREEN_OBJECT *holder, PLAYER &player, int left, int header_width, int top_height,
                           const CONTRACT_VIEW_CONTEXT &context);
