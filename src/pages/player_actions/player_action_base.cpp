// player_action_base.cpp - the roster moves of the player action menu and
// the team page's drops: what applies, the questions and the moves.
#include "pages/player_actions/player_action_base.h"

#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/roster_placement.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_value_text.h"
#include "utilities/program_log.h"

namespace {

// Decides which roster moves apply to a player, words them for a menu and carries them out for him
// or for his shortlist group. The constructor fixes the shown team, the top team of its
// organization and that team's league rules, and the later checks read these three.
// applicable_actions walks this table, whose order is the menu's order, and asks is_applicable
// about each code. perform asks again at the time of the move, then goes through group_of, confirm
// and perform_one, and refusal turns a failure into a sentence.
const struct {
    int32_t code;
    const char *caption;
} PLAYER_ACTION_CAPTIONS[] = {
    {PLAYER_ACTION_SET_AVAILABLE, "Set Status to 'Available'"},
    {PLAYER_ACTION_SET_UNTOUCHABLE, "Set Status to 'Untouchable'"},
    {PLAYER_ACTION_SET_ON_THE_BLOCK, "Set Status to 'On the Block'"},
    {PLAYER_ACTION_PLACE_ON_ACTIVE, "Place on Active Roster"},
    {PLAYER_ACTION_PLACE_ON_40_MAN, "Place on Secondary (40-Man) Roster"},
    {PLAYER_ACTION_REMOVE_FROM_40_MAN, "Remove from 40-Man Roster"},
    {PLAYER_ACTION_SEND_TO_RESERVE, "Send to Reserve Roster"},
    {PLAYER_ACTION_PLACE_ON_PLAYOFF, "Place on Playoff Roster"},
    {PLAYER_ACTION_REMOVE_FROM_PLAYOFF, "Remove from Playoff Roster"},
    {PLAYER_ACTION_PLACE_ON_DL, "Place on Disabled List"},
    {PLAYER_ACTION_DESIGNATE, "Designate Player for Assignment"},
    {PLAYER_ACTION_WAIVE, "Waive Player"},
    {PLAYER_ACTION_REMOVE_FROM_WAIVERS, "Remove Player from Waivers"},
    {PLAYER_ACTION_RELEASE, "Release Player"},
};

// The affiliate moves are one unbroken range of codes, one for each slot: the first code plus 2
// means slot 2. They have no entry in the caption table, so they are handled before each switch or
// table search.
bool is_affiliate_code(int32_t code)
{
    return code >= PLAYER_ACTION_SEND_TO_AFFILIATE && code <= PLAYER_ACTION_LAST_AFFILIATE;
}

TEAM *affiliate_in_slot(const TEAM *team, int slot)
{
    // A slot holding zero or less is empty. Callers get null for that, for a slot out of range and
    // for a missing team, and must check for it.
    if (!team || slot < 0 || slot >= TEAM_AFFILIATE_SLOTS || team->affiliate_team_ids[slot] <= 0)
        return nullptr;
    return find_roster_team(team->affiliate_team_ids[slot]);
}

bool real_time_running()
{
    // With no database or no world loaded, the clock counts as stopped.
    const DATABASE *database = app_state.database;
    return database && database->world && database->world->real_time_running;
}

// A player on the 40-man roster out of options, or one who must stay on
// the active roster, cannot go down without waivers.
bool may_go_down(const PLAYER &player, const LEAGUE *rules)
{
    if (player.must_be_active)
        return false;
    // Under option rules a 40-man player with options_used at 3 is held back, unless
    // option_used_this_year is set, as this year's option then already covers him. Off the 40-man
    // roster, or without league rules, the option count does not matter.
    return !(rules && rules->rules_minor_league_options && player.is_on_secondary && player.options_used >= 3
             && !player.option_used_this_year);
}

std::string full_name(const PLAYER &player)
{
    return player.get_full_name().c_str();
}

std::string roster_count(int count, int limit)
{
    // The leading space lets the count follow a word directly: 40 of 40 gives " (40/40 players)".
    return " (" + std::to_string(count) + "/" + std::to_string(limit) + " players)";
}

}  // namespace

void show_player_action_information(const char *text)
{
    msgbox("Information", text, MSGBOX_OK);
}

// rules is worked out from top, so top has to be declared before it in the class: members are
// initialized in declaration order, not in the order written here. Without a shown team all three
// are null and in_organization turns down every player.
PLAYER_ACTION_BASE::PLAYER_ACTION_BASE(TEAM *shown_team)
    : team(shown_team), top(shown_team ? organization_of(shown_team) : nullptr),
      rules(top ? top_level_league_of(*top) : nullptr)
{
}

bool PLAYER_ACTION_BASE::in_organization(const PLAYER &player) const
{
    // A team_id of zero or less means he belongs to no team.
    if (!top || player.team_id <= 0)
        return false;
    TEAM *holder = find_roster_team(player.team_id);
    // Any team of the organization will do, not just the shown one. The top teams are compared by
    // pointer, so this relies on one TEAM object for each team.
    return holder && organization_of(holder) == top;
}

bool PLAYER_ACTION_BASE::in_playoff_context() const
{
    // rules is set only when top is, so testing rules first also covers the use of top at the end.
    return rules && rules->postseason_roster_rules && rules->league_state == LEAGUE_STATE_PLAYOFFS
           && rules->is_team_in_playoffs(top->team_id);
}

bool PLAYER_ACTION_BASE::is_applicable(const PLAYER &player, int32_t code) const
{
    // This test comes first because it also proves that top, and with it team, is not null; the
    // cases below use both without asking again.
    if (!in_organization(player))
        return false;
    const int32_t id = player.player_id;
    // A limit of zero means the league keeps no 40-man roster. rules itself may still be null, so
    // the cases that read it test it again.
    const bool with_40_man = rules && rules->rules_secondary_roster_limit > 0;
    const bool on_40_man = top->is_on_40_man_roster(id);
    const bool busy = player.is_on_waivers || player.designated_for_assignment;
    if (is_affiliate_code(code)) {
        const TEAM *target = affiliate_in_slot(team, code - PLAYER_ACTION_SEND_TO_AFFILIATE);
        if (!target || target->team_id == player.team_id || player.is_on_waivers)
            return false;
        const TEAM *holder = find_roster_team(player.team_id);
        // A larger level number is a lower league. Going from level 3 to 2, or staying level,
        // passes at once; going from 1 to 2 is a demotion and has to pass may_go_down.
        return !holder || target->level <= holder->level || may_go_down(player, rules);
    }
    switch (code) {
    // Each status is offered only if he does not have it already. The numbers 0, 1 and 2 must
    // match what perform_one stores for the same codes.
    case PLAYER_ACTION_SET_AVAILABLE: return player.trade_status != 0;
    case PLAYER_ACTION_SET_UNTOUCHABLE: return player.trade_status != 1;
    case PLAYER_ACTION_SET_ON_THE_BLOCK: return player.trade_status != 2;
    case PLAYER_ACTION_DESIGNATE:
        // The pool depends on the league: the 40-man roster where there is one, otherwise the top
        // team's active roster.
        return rules && rules->rules_dfa_period_length > 0 && !busy
               && (with_40_man ? on_40_man : top->is_on_active_roster(id));
    case PLAYER_ACTION_WAIVE: return rules && rules->rules_waiver_period_length > 0 && !player.is_on_waivers;
    // Irrevocable waivers cannot be taken back, so the way out is not offered for them.
    case PLAYER_ACTION_REMOVE_FROM_WAIVERS: return player.is_on_waivers && !player.irrevocable_waivers;
    case PLAYER_ACTION_PLACE_ON_40_MAN:
        // A designated player comes back off his designation this way.
        return with_40_man && !on_40_man && !player.is_on_waivers && !top->is_40_man_roster_full();
    case PLAYER_ACTION_REMOVE_FROM_40_MAN:
        // He has to leave the active roster first, since active players of the top team need their
        // 40-man place.
        return with_40_man && on_40_man && !top->is_on_active_roster(id) && !player.is_on_dl;
    case PLAYER_ACTION_SEND_TO_RESERVE:
        // The reserve roster stands in where there is neither a 40-man roster nor an affiliate to
        // send him to, and only if the active roster is limited.
        return !with_40_man && rules && rules->rules_active_roster_limit > 0 && top->count_affiliates() == 0
               && team->is_on_active_roster(id);
    case PLAYER_ACTION_PLACE_ON_ACTIVE:
        // The last condition binds only the top team, where an active player also needs a 40-man
        // place. A full active roster is not tested here: the move stays on the menu,
        // place_on_active turns it down and refusal gives the reason.
        return !team->is_on_active_roster(id) && !player.is_on_waivers
               && !(player.is_on_dl && player.injury_dl_left > 0)
               && (!with_40_man || team != top || on_40_man || !top->is_40_man_roster_full());
    case PLAYER_ACTION_PLACE_ON_PLAYOFF:
        return in_playoff_context() && top->roster_moves_allowed() && !top->is_on_playoff_roster(id);
    // Unlike adding a player, removing one does not ask whether the team is in the playoffs now.
    case PLAYER_ACTION_REMOVE_FROM_PLAYOFF:
        return top->is_on_playoff_roster(id) && top->roster_moves_allowed();
    case PLAYER_ACTION_PLACE_ON_DL: return player.injury_left > 0 && !player.is_on_dl;
    case PLAYER_ACTION_RELEASE: return true;
    default: return false;
    }
}

std::string PLAYER_ACTION_BASE::caption(const PLAYER &player, int32_t code, bool group) const
{
    std::string text;
    if (is_affiliate_code(code)) {
        const TEAM *target = affiliate_in_slot(team, code - PLAYER_ACTION_SEND_TO_AFFILIATE);
        if (!target)
            return "";
        const TEAM *holder = find_roster_team(player.team_id);
        // From level 1 to 2 reads "Demote to", from 3 to 2 "Promote to" and between equal levels
        // "Send to". A player whose team is not found counts as level 0.
        const int from = holder ? holder->level : 0;
        text = target->level > from ? "Demote " : target->level < from ? "Promote " : "Send ";
        text += std::string("to ") + get_league_level_name(target->level, false).c_str() + " "
                + target->get_name(true).c_str();
        return text;
    }
    for (const auto &entry : PLAYER_ACTION_CAPTIONS)
        if (entry.code == code)
            text = entry.caption;
    // "Player" is six letters long, so the s goes in right after it: "Waive Player" becomes "Waive
    // Players". Captions without the word, such as "Place on Playoff Roster", stay as they are.
    if (group)
        if (const size_t at = text.find("Player"); at != std::string::npos)
            text.insert(at + 6, "s");
    return text;
}

std::vector<PLAYER_ACTION_ITEM> PLAYER_ACTION_BASE::applicable_actions(const PLAYER &player) const
{
    std::vector<PLAYER_ACTION_ITEM> items;
    if (!in_organization(player))
        return items;
    // Worked out once, as it is the same for every caption. The cast only fits the parameter of
    // group_of; nothing but the group's size is used here.
    const bool group = group_of(const_cast<PLAYER *>(&player)).size() > 1;
    auto add = [&](int32_t code) {
        if (is_applicable(player, code))
            items.push_back({code, caption(player, code, group)});
    };
    for (const auto &entry : PLAYER_ACTION_CAPTIONS) {
        // The affiliate moves have no table entries, so they are slipped in just ahead of the
        // designation, in slot order.
        if (entry.code == PLAYER_ACTION_DESIGNATE)
            for (int slot = 0; slot < TEAM_AFFILIATE_SLOTS; ++slot)
                add(PLAYER_ACTION_SEND_TO_AFFILIATE + slot);
        add(entry.code);
    }
    return items;
}

// The picked player is always the first element, and perform relies on that. A null player gives a
// group holding one null, so callers rule null out beforehand.
std::vector<PLAYER *> PLAYER_ACTION_BASE::group_of(PLAYER *player) const
{
    std::vector<PLAYER *> group{player};
    const DATABASE *database = app_state.database;
    // A player who is not on the shortlist moves alone, even while others are tagged.
    if (!player || !database || !database->is_on_shortlist(player))
        return group;
    const PTRARRAY &tagged = database->get_shortlist();
    // He is in the group already, so he is skipped here and not moved twice. Tagged players of
    // other organizations are left out.
    for (int32_t i = 0; i < tagged.count(); ++i)
        if (auto *other = tagged.get_as<PLAYER>(i); other && other != player && in_organization(*other))
            group.push_back(other);
    return group;
}

bool PLAYER_ACTION_BASE::confirm(const std::vector<PLAYER *> &group, int32_t code) const
{
    // Only releasing and waiving ask first; the other moves go ahead at once.
    if (code != PLAYER_ACTION_RELEASE && code != PLAYER_ACTION_WAIVE)
        return true;
    const DATABASE *database = app_state.database;
    std::string names;
    // Summed in 64 bits because a group's contracts together may exceed 32. format_money gets a
    // 32-bit value, so the sum is cut off for display: 3,000,000,000 would show as 2,147,483,647.
    int64_t owed = 0;
    for (const PLAYER *player : group) {
        if (!names.empty())
            names += ", ";
        names += player->get_full_name().c_str();
        owed += top->get_release_cost(player);
    }
    std::string text;
    if (code == PLAYER_ACTION_WAIVE) {
        text = "Do you really want to place " + names + " on waivers?";
    } else {
        text = "Do you really want to release " + names + "?";
        if (owed > 0 && database)
            text += std::string(" The team still owes ") + (group.size() > 1 ? "them " : "him ")
                    + database->format_money(owed > INT32_MAX ? INT32_MAX : static_cast<int32_t>(owed)).c_str()
                    + ".";
    }
    // Any answer but yes, such as closing the box, counts as no.
    return msgbox("Question", text.c_str(), MSGBOX_YES_NO) == MSGBOX_ANSWER_YES;
}

// Returns true if at least one member of the group was moved, even when others were refused.
bool PLAYER_ACTION_BASE::perform(PLAYER *player, int32_t code)
{
    if (!player || !team)
        return false;
    if (real_time_running()) {
        show_player_action_information(REAL_TIME_REFUSAL_TEXT);
        return false;
    }
    // A trade status is no roster move: it may change during a series.
    const bool is_trade_status = code == PLAYER_ACTION_SET_AVAILABLE || code == PLAYER_ACTION_SET_UNTOUCHABLE
                                 || code == PLAYER_ACTION_SET_ON_THE_BLOCK;
    // Tested before is_applicable, so the user is told about the series and not given a general
    // refusal.
    if (!is_trade_status && top && !top->roster_moves_allowed()) {
        msgbox("Attention!", PLAYOFF_SERIES_REFUSAL_TEXT, MSGBOX_OK);
        return false;
    }
    // The choice may be older than the player's present state, so it is tested again before
    // anything changes.
    if (!is_applicable(*player, code)) {
        show_player_action_information(refusal(*player, code).c_str());
        return false;
    }
    // Narrowed down before the question is asked, so confirm names only those the move applies to
    // and adds up the money for them alone.
    std::vector<PLAYER *> group;
    for (PLAYER *member : group_of(player))
        if (member == player || is_applicable(*member, code))
            group.push_back(member);
    if (!confirm(group, code))
        return false;
    bool made = false;
    std::string refused;
    for (PLAYER *member : group) {
        // The picked player was tested above and comes first, so no earlier move in this loop can
        // have changed him.
        if (member != player && !is_applicable(*member, code))
            continue;   // an earlier move of the group may have changed him
        // Only the first refusal is kept, so a large group brings up one message at most.
        if (perform_one(member, code))
            made = true;
        else if (refused.empty())
            refused = refusal(*member, code);
    }
    if (!refused.empty())
        show_player_action_information(refused.c_str());
    return made;
}

bool PLAYER_ACTION_BASE::perform_one(PLAYER *player, int32_t code)
{
    const int32_t id = player->player_id;
    if (is_affiliate_code(code))
        return send_to_affiliate(player, code - PLAYER_ACTION_SEND_TO_AFFILIATE);
    switch (code) {
    case PLAYER_ACTION_SET_AVAILABLE:
    case PLAYER_ACTION_SET_UNTOUCHABLE:
    case PLAYER_ACTION_SET_ON_THE_BLOCK:
        // Gives 0, 1 or 2 only while the three codes stay consecutive and in this order.
        player->trade_status = static_cast<uint8_t>(code - PLAYER_ACTION_SET_AVAILABLE);
        player->changed = 1;
        return true;
    case PLAYER_ACTION_DESIGNATE:
        top->designate_for_assignment(player);
        // Success is read from the player's own flag after the call, as it is for waivers below.
        return player->designated_for_assignment != 0;
    case PLAYER_ACTION_WAIVE:
        // A player already designated goes straight to waivers; the others are designated and
        // waived in one call.
        if (player->designated_for_assignment)
            top->place_on_waivers(player, false);
        else
            top->designate_and_waive(player, false, true);
        return player->is_on_waivers != 0;
    case PLAYER_ACTION_REMOVE_FROM_WAIVERS:
        player->clear_waiver_status();
        return true;
    case PLAYER_ACTION_PLACE_ON_40_MAN:
        if (!top->place_on_40_man_roster(player))
            return false;
        // Gaining the 40-man place ends the designation. The flag, the rehab mark and the
        // remaining days are cleared together, and only once the place is certain, so a failed
        // attempt leaves him designated.
        if (player->designated_for_assignment) {
            player->designated_for_assignment = 0;
            player->designated_during_rehab = 0;
            player->days_on_dfa_left = 0;
            player->changed = 1;
        }
        return true;
    case PLAYER_ACTION_REMOVE_FROM_40_MAN:
        top->remove_from_40_man_roster(player);
        return !top->is_on_40_man_roster(id);
    case PLAYER_ACTION_SEND_TO_RESERVE: return team->place_on_reserve_roster(player);
    case PLAYER_ACTION_PLACE_ON_ACTIVE: return place_on_active(player);
    case PLAYER_ACTION_PLACE_ON_PLAYOFF: return top->add_to_playoff_roster(player);
    case PLAYER_ACTION_REMOVE_FROM_PLAYOFF:
        // Zero empties a slot in place and the other players keep theirs. The loop does not stop
        // at the first match, so a repeated id is cleared too.
        for (int32_t &slot : top->playoff_roster)
            if (slot == id)
                slot = 0;
        return true;
    case PLAYER_ACTION_PLACE_ON_DL: return team->place_on_disabled_list(player, false);
    case PLAYER_ACTION_RELEASE:
        // He may be with an affiliate, so the release goes through the team that holds him and not
        // through the shown one.
        if (TEAM *holder = find_roster_team(player->team_id))
            holder->release_from_organization(player, true);
        // The release counts as done if he has no team or is with one outside this organization.
        return player->team_id == 0 || !in_organization(*player);
    default: return false;
    }
}

bool PLAYER_ACTION_BASE::is_active_roster_full(const PLAYER &player) const
{
    // A limit of zero or less means no limit. A player already on the roster takes no further
    // room, so for him it is never full: with 25 of 25 only a newcomer is refused.
    const int limit = team->get_active_roster_limit();
    return limit > 0 && !team->is_on_active_roster(player.player_id) && team->count_active_roster() >= limit;
}

bool PLAYER_ACTION_BASE::place_on_active(PLAYER *player)
{
    // Refused before anything moves: a full roster must not leave him off
    // the disabled list and on no other.
    if (is_active_roster_full(*player))
        return false;
    // A top team's active players belong on its 40-man roster as well.
    const bool needs_40_man = rules && rules->rules_secondary_roster_limit > 0 && team == top
                              && !top->is_on_40_man_roster(player->player_id);
    // needs_40_man stays true only if he was not on that roster before, so it also records that
    // this call put him there.
    if (needs_40_man && !top->place_on_40_man_roster(player))
        return false;
    // His 40-man place is settled before he leaves the disabled list. The team that activates him
    // is the one holding him, which need not be the shown team.
    if (player->is_on_dl) {
        TEAM *holder = find_roster_team(player->team_id);
        if (holder)
            holder->activate_from_disabled_list(player, true);
    }
    if (team->place_on_active_roster(player))
        return true;
    // Takes back only the place given above; a player who was on the 40-man roster beforehand
    // keeps his.
    if (needs_40_man)
        top->remove_from_40_man_roster(player);
    return false;
}

// Looks for the first condition that explains why the move failed. Codes without a case, and cases
// where nothing fits, end in the general text.
std::string PLAYER_ACTION_BASE::refusal(const PLAYER &player, int32_t code) const
{
    const std::string name = full_name(player);
    const int32_t id = player.player_id;
    const bool with_40_man = rules && rules->rules_secondary_roster_limit > 0;
    // False for a player who is already on the 40-man roster, since he needs no new place there.
    const bool forty_man_full = with_40_man && !top->is_on_40_man_roster(id) && top->is_40_man_roster_full();
    // Built only where the league has this roster, because rules may be null otherwise. The texts
    // that use it require forty_man_full, which implies the same.
    const std::string forty_man_count =
        with_40_man ? roster_count(top->count_40_man_roster(), rules->rules_secondary_roster_limit) : "";
    switch (code) {
    case PLAYER_ACTION_PLACE_ON_ACTIVE:
        if (team->is_on_active_roster(id))
            return name + " is already on the active roster.";
        if (player.is_on_waivers)
            return name + " is on waivers. Remove him from waivers first.";
        if (player.is_on_dl && player.injury_dl_left > 0)
            return name + " has " + std::to_string(player.injury_dl_left)
                   + " day(s) left on the disabled list and cannot be activated yet.";
        if (team == top && forty_man_full)
            return "The 40-man roster is full" + forty_man_count + ". Make room there before placing " + name
                   + " on the active roster.";
        // is_applicable lets this case through, so the text serves the refusal that comes from
        // place_on_active.
        if (is_active_roster_full(player))
            return "The active roster is full"
                   + roster_count(team->count_active_roster(), team->get_active_roster_limit())
                   + ". Move a player off it before placing " + name + " on the active roster.";
        break;
    case PLAYER_ACTION_PLACE_ON_40_MAN:
        if (top->is_on_40_man_roster(id))
            return name + " is already on the 40-man roster.";
        if (player.is_on_waivers)
            return name + " is on waivers. Remove him from waivers first.";
        if (forty_man_full)
            return "The 40-man roster is full" + forty_man_count + ". Make room there before placing " + name
                   + " on it.";
        break;
    case PLAYER_ACTION_PLACE_ON_DL:
        if (player.is_on_dl)
            return name + " is already on the disabled list.";
        if (player.injury_left <= 0)
            return name + " is not injured and cannot be placed on the disabled list.";
        // is_applicable does not test for this either; the text is for an injured player whom
        // place_on_disabled_list turned down.
        if (forty_man_full)
            return "The 40-man roster is full" + forty_man_count + ": " + name
                   + " needs a place on it to go on the disabled list.";
        break;
    case PLAYER_ACTION_DESIGNATE:
        if (player.is_on_waivers || player.designated_for_assignment)
            return name + " is already on waivers or designated for assignment.";
        if (with_40_man && !top->is_on_40_man_roster(id))
            return name + " is not on the 40-man roster; only its players can be designated for assignment.";
        break;
    default: break;
    }
    return INVALID_TRANSACTION_TEXT;
}

bool PLAYER_ACTION_BASE::send_to_affiliate(PLAYER *player, int slot)
{
    TEAM *target = affiliate_in_slot(team, slot);
    TEAM *holder = find_roster_team(player->team_id);
    if (!target || !holder)
        return false;
    // A smaller level number is a higher league, so from 3 to 2 he is promoted. A move between
    // equal levels, captioned "Send", takes the demotion call below.
    if (target->level < holder->level)
        return holder->promote_player(player, target->team_id);
    return TEAM::activate_from_dl_and_demote(player, target->team_id);
}
