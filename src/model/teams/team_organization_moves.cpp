// team_organization_moves.cpp - moves between the teams of one
// organization: the texts of a promotion, demotion or lateral move, and the
// two complete moves of the player action menu.
#include "model/teams/team.h"

#include <string>

#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/roster_moves.h"
#include "model/teams/roster_placement.h"
#include "utilities/game_value_text.h"

namespace {

constexpr int EVENT_DEMOTED_FROM_TOP = 22;
constexpr int EVENT_CHANGED_LEVEL = 23;
constexpr int ORGANIZATION_MOVES_EVENT_DESIGNATED = 24;
constexpr int ALL_OPTIONS_USED = 3;
// Room for a whole line with its links from the start: one heap block for
// each line of every move, not one for each piece appended.
constexpr int32_t MOVE_LINE_ROOM = 320;

// A team's two links as the move lines show them, kept from one move to the
// next: a level's reorganisation moves many players between the same few
// teams, and escaping the name is most of a line's cost. A room holds the
// id, level and name they were made from.
struct KEPT_TEAM_LINKS {
    int32_t team_id = 0;
    int32_t level = 0;
    bool is_made = false;
    std::string name;
    VOND_STRING level_and_link;        // "Triple A <a href=...>Name</a>"
    VOND_STRING level_and_news_link;   // "Triple A <Name:team#id>"
};
// By team id, a room for each team of a world of every minor league (some
// 250): with 64, the teams of one organisation took each other's rooms and
// about a quarter of the move lines made their links again.
constexpr size_t KEPT_TEAM_LINK_ROOMS = 256;

const KEPT_TEAM_LINKS &team_links(const TEAM &team)
{
    thread_local KEPT_TEAM_LINKS kept[KEPT_TEAM_LINK_ROOMS];
    KEPT_TEAM_LINKS &room = kept[static_cast<uint32_t>(team.team_id) % KEPT_TEAM_LINK_ROOMS];
    if (!room.is_made || room.team_id != team.team_id || room.level != team.level || room.name != team.name.c_str()) {
        room.level_and_link = level_and_link(team);
        room.level_and_news_link.assign(get_league_level_name(team.level, true));
        room.level_and_news_link.append(" ");
        room.level_and_news_link.append(team.get_news_link(false, false));
        room.team_id = team.team_id;
        room.level = team.level;
        room.name.assign(team.name.c_str());
        room.is_made = true;
    }
    return room;
}

VOND_STRING organization_move_line(const char *word, const VOND_STRING &label, const char *link_word, const TEAM &team)
{
    VOND_STRING text(word, MOVE_LINE_ROOM);
    text.append(label);
    text.append(link_word);
    text.append(team_links(team).level_and_link);
    text.append(".");
    return text;
}

// "Optioned" while option years remain (or one was charged this season),
// "Demoted" once all are used or without option years, "Assigned" for a
// designated player; only a top team options or assigns.
const char *demotion_word(const TEAM &from, const PLAYER &player)
{
    if (from.parent_team_id != 0)
        return "Demoted ";
    if (player.designated_for_assignment)
        return "Assigned ";
    const LEAGUE *league = find_roster_league(from.league_id);
    if (league && league->rules_minor_league_options
        && !(player.options_used == ALL_OPTIONS_USED && !player.option_used_this_year))
        return "Optioned ";
    return "Demoted ";
}

// The player's part of the mail lines, "C <tag>": the same in both of a
// move's lines.
VOND_STRING mail_label(const PLAYER &player)
{
    VOND_STRING label(roster_position_abbreviation(player), MOVE_LINE_ROOM);
    label.append(" ");
    label.append(player.get_link_tag());
    return label;
}

// The mail line put together in a room kept per thread and appended to the
// day's text at once: no heap block of its own for each line of every move.
void append_mail_line(VOND_STRING *day_text, const char *word, const VOND_STRING &label, const char *link_word,
                      const TEAM &team)
{
    thread_local std::string line;
    line.assign(word);
    line.append(label.c_str());
    line.append(link_word);
    line.append(team_links(team).level_and_news_link.c_str());
    line.append(".\n");
    day_text->append(line.c_str());
}

// Back to his own team when the target has no room for him.
void join_or_return(TEAM *target, TEAM *current, PLAYER *player)
{
    if (!target->add_player_if_missing(player))
        current->add_player_if_missing(player);
}

} // namespace

void TEAM::transfer_within_organization(PLAYER *player, int32_t from_team_id, int32_t to_team_id)
{
    TEAM *from = find_roster_team(from_team_id);
    TEAM *to = find_roster_team(to_team_id);
    if (!player || !from || !to)
        return;
    const VOND_STRING label = player_move_label(*player);
    const VOND_STRING received = organization_move_line("Received ", label, " from ", *from);
    if (from->level < to->level) {
        from->add_transaction_line(organization_move_line(demotion_word(*from, *player), label, " to ", *to).c_str(),
                                   true, true);
        to->add_transaction_line(received.c_str(), true, true);
    } else if (from->level > to->level) {
        from->add_transaction_line(organization_move_line("Promoted ", label, " to ", *to).c_str(), true, true);
        if (to->parent_team_id == 0) {
            const TEAM *current = find_roster_team(player->team_id);
            const char *word = player->was_on_secondary ? "Recalled " : "Purchased the contract of ";
            to->add_transaction_line(organization_move_line(word, label, " from ", current ? *current : *from).c_str(),
                                     true, true);
        } else {
            to->add_transaction_line(received.c_str(), true, true);
        }
    } else {
        from->add_transaction_line(organization_move_line("Sent ", label, " to ", *to).c_str(), true, true);
        to->add_transaction_line(received.c_str(), true, true);
    }
    const VOND_STRING mail = mail_label(*player);
    append_mail_line(&to->players_received_text, "Received ", mail, " from ", *from);
    append_mail_line(&from->players_lost_text, "Lost ", mail, " to ", *to);
    if (from->parent_team_id != 0 && from->parent_team_id == to->parent_team_id)
        if (TEAM *parent = find_roster_team(from->parent_team_id)) {
            const char *word = from->level < to->level ? "Demoted " : from->level > to->level ? "Promoted " : "Sent ";
            VOND_STRING text(word, MOVE_LINE_ROOM);
            text.append(label);
            text.append(" from ");
            text.append(team_links(*from).level_and_link);
            text.append(" to ");
            text.append(team_links(*to).level_and_link);
            text.append(".");
            parent->add_transaction_line(text.c_str(), false, false);
        }
}

bool TEAM::promote_player(PLAYER *player, int32_t target_team_id)
{
    if (!player)
        return false;
    if (target_team_id == team_id)
        return place_on_active_roster(player);
    TEAM *current = find_roster_team(player->team_id);
    TEAM *target = find_roster_team(target_team_id);
    if (!current || !target)
        return false;
    const VOND_STRING label = player_move_label(*player);
    current->add_transaction_line(organization_move_line("Promoted ", label, " to ", *target).c_str(), true, true);
    current->remove_player_from_lists(true, player->player_id, true);
    target->add_transaction_line(organization_move_line("Received ", label, " from ", *current).c_str(), true, true);
    join_or_return(target, current, player);
    if (current->level != target->level)
        player->add_player_event(EVENT_CHANGED_LEVEL);
    return true;
}

bool TEAM::activate_from_dl_and_demote(PLAYER *player, int32_t target_team_id)
{
    if (!player)
        return false;
    TEAM *current = find_roster_team(player->team_id);
    TEAM *target = find_roster_team(target_team_id);
    if (!current || !target)
        return false;
    const VOND_STRING label = player_move_label(*player);
    if (target == current) {
        VOND_STRING text("Activated ");
        text.append(label);
        text.append(" from the DL.");
        current->add_transaction_line(text.c_str(), true, true);
        current->add_player_if_missing(player);
        return true;
    }
    if (!player->designated_for_assignment)
        player->add_player_event(current->parent_team_id == 0 ? EVENT_DEMOTED_FROM_TOP
                                                              : ORGANIZATION_MOVES_EVENT_DESIGNATED);
    current->add_transaction_line(organization_move_line("Demoted ", label, " to ", *target).c_str(), true, true);
    current->remove_player_from_lists(true, player->player_id, false);
    target->add_transaction_line(organization_move_line("Received ", label, " from ", *current).c_str(), true, true);
    join_or_return(target, current, player);
    return true;
}
