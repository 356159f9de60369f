// association.h - ASSOCIATION, top-level leagues that share rules, drafts
// and an interleague postseason, with ASSOCIATION_SLOT, one qualifier entry
// of its playoffs.
#pragma once

#include <cstdint>
#include <vector>

#include "model/leagues/league_rules.h"
#include "model/leagues/league_structure.h"
#include "platform/data_device.h"
#include "platform/owned_ptr_array.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"
#include "utilities/calendar_date.h"

class LEAGUE;
class WORLD;

// World record versions that changed the association's stored form.
constexpr int WORLD_VERSION_ASSOCIATION_RULES = 53;          // rules, dates and playoff format
constexpr int WORLD_VERSION_ASSOCIATION_DISABLED_LIST = 55;
constexpr int WORLD_VERSION_ASSOCIATION_HISTORY = 56;        // history_fixtures
constexpr int WORLD_VERSION_ASSOCIATION_RESEED = 57;
constexpr int WORLD_VERSION_ASSOCIATION_WILD_CARDS_LOWEST = 59;
// League record version from which the playoff slots and the rest of the
// playoff set-up are stored.
constexpr int LEAGUE_VERSION_ASSOCIATION_SLOTS = 54;

// qualifying_mode values.
constexpr int32_t ASSOCIATION_QUALIFY_CHAMPIONS = 0;
constexpr int32_t ASSOCIATION_QUALIFY_FINALISTS = 1;
constexpr int32_t ASSOCIATION_QUALIFY_BY_POSITION = 2;

// One qualifier entry of the association playoffs. Stored form: league_id,
// seed, sub_league, division, position, wild_card, empty.
struct ASSOCIATION_SLOT {
    int16_t seed = 0;          // in seeding mode
    uint8_t sub_league = 0;
    uint8_t division = 0;
    uint8_t position = 0;      // qualifying mode 1: 1 the champion, else the runner-up
    uint8_t wild_card = 0;     // wild-card number, 0 none
    int32_t league_id = 0;
    uint8_t empty = 0;         // names no team
};

// The rules block is the league's own struct, so the association's copy and
// a league's hold the same fields; the association keeps all of them 0 but
// disable_playoffs (1) until they are set. Of the playoff format it uses
// neither the qualifier grid nor the pairing table.
class TEAM;

class ASSOCIATION : public DATA_DEVICE_CLIENT, public LEAGUE_RULES, public PLAYOFF_FORMAT {
public:
    ASSOCIATION();
    ~ASSOCIATION() override;
    ASSOCIATION(const ASSOCIATION &) = delete;
    ASSOCIATION &operator=(const ASSOCIATION &) = delete;

    // Stored form inside "world.dat" (association_io.cpp): what exists
    // depends on the world record's own version and the league record
    // version. Reading stops at the first failure and keeps what it read.
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // Members (association.cpp). The leagues are found through the world;
    // ids that name no league are skipped.
    void get_leagues(std::vector<LEAGUE *> *list) const;
    LEAGUE *get_first_league() const;   // null without members or world
    bool contains_league(int32_t league_id, int32_t *index = nullptr) const;
    bool has_league(int32_t league_id) const { return contains_league(league_id); }
    // Empties the list and appends every team of every member league; the
    // list owns nothing.
    void get_teams(PTRARRAY *list) const;
    int32_t count_teams() const;
    // Appends the league and gives it and its three drafts this
    // association's id; nothing for an id that names no league.
    void add_league(int32_t league_id);
    // Drops the league: its and its drafts' association ids become 0 and
    // its draft orders are rebuilt; the playoffs are cleared and disabled.
    void remove_league(int32_t league_id);
    // Writes the shared rules into every member league and adjusts their
    // roster expansion and draft events.
    void sync_leagues();

    void clear_playoff_fixtures();
    void reset_playoffs();        // and no winner
    void clear_playoff_slots();   // and the qualifier grid when a member disables playoffs
    bool is_team_in_playoffs(int32_t team_id, int32_t *index = nullptr) const;
    // The first series between a and b in either order; null when none.
    PLAYOFF_FIXTURE *find_playoff_series(int32_t team_a, int32_t team_b) const;

    // ---- Association playoffs (association_playoffs.cpp).
    // The team a non-empty slot names by the qualifying mode, in mode 2 a
    // wild card telling so through wild_card; null when its league or its
    // team is missing.
    TEAM *resolve_playoff_slot(const ASSOCIATION_SLOT &slot, bool *wild_card) const;
    // The k-th of the slots' teams, best first: in mode 2 with wild cards
    // seeded lowest by the seed value, else in the standings' record order.
    // A slot whose league is missing ends the list.
    TEAM *get_seeded_team(int32_t seed) const;
    // Pairs the slots two by two into the first round; false when the
    // association holds no playoffs.
    bool start_playoffs();
    // False while a series of the round is open; else pairs the next round
    // or crowns the champion, and true.
    bool advance_playoffs();
    // Team 1 of the fixture is the home team, with home-field advantage.
    void create_playoff_series(int32_t home_team_id, int32_t away_team_id);
    // A playoff game of the home team's league.
    void add_playoff_game(const CALENDAR_DATE &date, int32_t home_team_id, int32_t away_team_id);
    // ---- end of the association playoffs

    VOND_STRING name;
    VOND_STRING abbr;   // prefixes the names of the shared draft events
    int32_t qualifying_mode = ASSOCIATION_QUALIFY_CHAMPIONS;
    CALENDAR_DATE draft_date;
    CALENDAR_DATE rule_5_draft_date;
    OWNED_PTRARRAY<PLAYOFF_FIXTURE> history_fixtures;   // final series; winner holds the season year
    std::vector<int32_t> member_leagues;   // the first is the association's first league
    OWNED_PTRARRAY<PLAYOFF_FIXTURE> playoff_fixtures;
    OWNED_PTRARRAY<ASSOCIATION_SLOT> playoff_slots;   // in pairing order
    uint8_t playoffs_active = 0;
    int32_t association_id = 0;
    uint8_t deleted = 0;   // its slot stays in the world's list
    WORLD *world = nullptr;   // run time: the world whose list holds it; a read takes the world being loaded
};
