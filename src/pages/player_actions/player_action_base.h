// player_action_base.h - PLAYER_ACTION_BASE, the roster moves a manager
// makes on one player of his organisation (or on every player tagged with
// him on the shortlist): which moves apply, their captions, and each move
// with its checks, questions and refusals. The team page's drops and the
// player action menu both end here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class LEAGUE;
class PLAYER;
class TEAM;

// The action codes; skins and menus carry them, so they never change.
enum PLAYER_ACTION_CODE : int32_t {
    PLAYER_ACTION_SET_AVAILABLE = 128,
    PLAYER_ACTION_SET_UNTOUCHABLE = 129,
    PLAYER_ACTION_SET_ON_THE_BLOCK = 130,
    PLAYER_ACTION_DESIGNATE = 131,
    PLAYER_ACTION_WAIVE = 132,
    PLAYER_ACTION_REMOVE_FROM_WAIVERS = 133,
    PLAYER_ACTION_PLACE_ON_40_MAN = 139,
    PLAYER_ACTION_REMOVE_FROM_40_MAN = 140,
    PLAYER_ACTION_SEND_TO_RESERVE = 141,
    PLAYER_ACTION_PLACE_ON_ACTIVE = 142,
    PLAYER_ACTION_PLACE_ON_PLAYOFF = 143,
    PLAYER_ACTION_REMOVE_FROM_PLAYOFF = 144,
    PLAYER_ACTION_PLACE_ON_DL = 145,
    PLAYER_ACTION_SEND_TO_AFFILIATE = 151,   // + the affiliate slot, to 170
    PLAYER_ACTION_LAST_AFFILIATE = 170,
    PLAYER_ACTION_RELEASE = 172,
};

constexpr const char *INVALID_TRANSACTION_TEXT = "Unable to perform invalid transaction.";
constexpr const char *REAL_TIME_REFUSAL_TEXT = "Transactions are not allowed when the real time simulation is active.";
constexpr const char *PLAYOFF_SERIES_REFUSAL_TEXT = "Roster moves are not allowed in the middle of a playoff series!";

struct PLAYER_ACTION_ITEM {
    int32_t code = 0;
    std::string caption;
};

class PLAYER_ACTION_BASE {
public:
    // team: the team whose lists the moves use (its affiliate slots give
    // the sends); the organisation's top team holds the 40-man roster,
    // waivers and designations.
    explicit PLAYER_ACTION_BASE(TEAM *team);

    // The moves that apply to the player now, in menu order; none for a
    // player outside the organisation.
    std::vector<PLAYER_ACTION_ITEM> applicable_actions(const PLAYER &player) const;
    bool is_applicable(const PLAYER &player, int32_t code) const;
    // The menu caption; group: the move applies to several tagged players.
    std::string caption(const PLAYER &player, int32_t code, bool group) const;
    // The players the move applies to: the player, and when he is tagged on
    // the shortlist, every other tagged player of the organisation.
    std::vector<PLAYER *> group_of(PLAYER *player) const;
    // Makes the move on the group, after its question; a move that does
    // not apply, or any move while the real-time simulation runs, is refused
    // with its box. True when at least one player was moved.
    bool perform(PLAYER *player, int32_t code);

    TEAM *team = nullptr;
    TEAM *top = nullptr;
    const LEAGUE *rules = nullptr;

private:
    bool in_organization(const PLAYER &player) const;
    bool in_playoff_context() const;
    bool perform_one(PLAYER *player, int32_t code);
    bool send_to_affiliate(PLAYER *player, int slot);
    bool place_on_active(PLAYER *player);
    bool is_active_roster_full(const PLAYER &player) const;
    // Why the move is refused, in words the manager can act on; the
    // general refusal where no reason is known.
    std::string refusal(const PLAYER &player, int32_t code) const;
    bool confirm(const std::vector<PLAYER *> &group, int32_t code) const;
};

// Shows the game's "Information" box with the text.
void show_player_action_information(const char *text);
