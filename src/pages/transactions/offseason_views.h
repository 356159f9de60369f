// offseason_views.h - what the offseason views of the transactions page
// show, worked out apart from their widgets: the free-agent market of the
// offseason center with its news and recent signings, the moves of a team
// since its offseason began and their WAR, and the texts of the
// historical transactions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class DATABASE;
class LEAGUE;
class LEAGUE_TRANS;
class MAIL_MESSAGE;
class PLAYER;
class TEAM;
class WORLD;
class PLAYER_CONTRACT;

constexpr int OFFSEASON_TOP_FREE_AGENTS = 25;
constexpr int OFFSEASON_NEWS_DAYS = 30;
constexpr int OFFSEASON_SIGNING_DAYS = 120;

// The "Top Free Agents" box: upcoming while any league's players have yet
// to file for free agency (the league's best players in the last year of
// their contracts, without an extension), else the free agents; every
// candidate's demand towards the team stored (free_agent_demands.h), the
// list in demand order, highest first, equal demands by name.
struct OFFSEASON_MARKET {
    bool upcoming = false;
    std::string introduction;
    std::vector<PLAYER *> candidates;
};
OFFSEASON_MARKET find_offseason_market(LEAGUE &league, const WORLD &world, int32_t team_id);

// The league's transaction and contract news of the last 30 days, newest
// first, each with its texts loaded; *any_news tells whether the league has
// such news at all, older news included.
std::vector<MAIL_MESSAGE *> recent_transaction_news(const DATABASE &database, int32_t league_id,
                                                    bool *any_news = nullptr);
// The league's log entries of the last 120 days, last logged first, whose
// player and team exist and whose player has a contract.
std::vector<const LEAGUE_TRANS *> recent_signings(const DATABASE &database, const LEAGUE &league);
// The contract's total over its years, the remainder dropped; 0 without years.
int32_t contract_annual_value(const PLAYER_CONTRACT &contract);

// One move of a team's offseason as its summary panel shows it.
struct OFFSEASON_MOVE {
    PLAYER *player = nullptr;
    std::string via;
    double war = 0;
};
struct TEAM_OFFSEASON_MOVES {
    std::vector<OFFSEASON_MOVE> added, lost;
    double added_war = 0, lost_war = 0;
    double war_gained() const { return added_war - lost_war; }
};
// The team's gains and losses since its offseason began, last logged
// first, each player's WAR of the season the summary weighs: the one just
// played in the offseason, else the one before, at the league's level.
TEAM_OFFSEASON_MOVES find_team_offseason_moves(const DATABASE &database, const TEAM &team);
// The "Via" text of a move, for the team that gained or lost the player;
// empty when the kind is no gain (or no loss) of that side.
std::string offseason_via_text(const DATABASE &database, const LEAGUE_TRANS &entry, bool gain);
// A WAR with one decimal; a value that rounds to nothing shows "0.0", never "-0.0".
std::string war_text(double war);
// "23-17, .575": the team's record, last season's while it has no win yet.
std::string offseason_record_text(const DATABASE &database, const TEAM &team);

// The historical transactions' kind and status texts.
const char *historical_transaction_kind_text(int kind);
const char *historical_transaction_status_text(int status);
