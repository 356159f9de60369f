// hiring.h - the computer's job offers for vacant staff slots, and a human
// manager taking over a team.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_set>
#include <vector>

class COACH;
class DATABASE;
class HUMAN_MANAGER;
class LEAGUE;
class TEAM;

// The day's coach market of one league: the free coaches as they stand
// when it is built, with their sort keys, and the staff offers dated today
// and not yet answered. One is built per daily pass, so a vacancy never
// lists the coaches again, and each order is sorted once, when first asked
// for: most passes ask for one or two of the six.
class STAFF_MARKET {
public:
    void build(const DATABASE &database);
    // The candidates for a slot, best first (ids; each is looked up again),
    // ranked by the keys as they stood at the build.
    const std::vector<int32_t> &ranked_for(int slot);
    bool has_open_offer(int32_t team_id, int slot) const;
    void add_open_offer(int32_t team_id, int slot);

private:
    static constexpr size_t ORDERS = 6;
    static int64_t key(int32_t team_id, int slot) { return static_cast<int64_t>(team_id) * 16 + slot; }
    std::vector<int32_t> ids;                          // the free coaches, in the listing's order
    std::vector<std::array<uint8_t, ORDERS>> keys;     // each one's six sort keys
    std::array<std::vector<int32_t>, ORDERS> ranked;
    std::array<bool, ORDERS> is_ranked = {};
    std::unordered_set<int64_t> open_offers;
};

// Whether the computer acts for the team's staff: not blocked, and either
// computer-run or handed to the computer by its (or its parent's) manager.
bool computer_fills_staff(const TEAM &team);

// Job offers for the team's vacant slots; without a market one is built for
// this call.
void fill_staff_vacancies(TEAM *team, STAFF_MARKET *market = nullptr);

// The league's daily staff pass begins (null: ends); its teams share one
// market, built when first needed.
void set_staff_pass_league(LEAGUE *league);
// Builds the running pass's market now unless it is built (nothing outside a
// pass). Whatever changes a coach, a staff slot or an offer inside the pass
// calls it first, so the market is the one the pass began with.
void take_staff_pass_market();
// The vacancy pass as the league's daily pass calls it: inside the pass of
// the team's league with the pass's market, otherwise with one of its own.
void fill_staff_vacancies_in_pass(TEAM *team);

// Hands the team to the human manager.
void assign_human_manager(TEAM *team, HUMAN_MANAGER *manager);
