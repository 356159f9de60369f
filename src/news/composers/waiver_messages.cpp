// waiver_messages.cpp - the waiver, claim, Rule 5 and suspension composers.
#include "news/composers/waiver_messages.h"

#include <iterator>
#include <string>

#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "news/mail/message_composer.h"
#include "news/mail/news_types.h"

namespace {

// Writes notices about waiver trades, waiver claims, Rule 5 losses and suspensions to a team's
// manager. The senders check their pointers, choose the receiving manager and the team shown as
// sender, and pass subject and body to post_notice, which fills the letter.
// send_suspension_message fills its own letter because it comes from the player instead of a team.
// Several texts are built from the player's current fields, so the caller has to set or keep those
// before the call.
const char *const COMMISSIONER = "The Office of the Commissioner has informed you that ";

std::string waiver_full_name(const PLAYER &player)
{
    return player.get_full_name(false).c_str();
}

std::string waiver_link(const PLAYER &player)
{
    return player.get_link_tag(true).c_str();
}

std::string team_name_by_id(const DATABASE &database, int32_t team_id)
{
    return database.get_team_name(team_id, true).c_str();
}

// A Commissioner's notice from sender_team to the manager given.
void post_notice(DATABASE &database, const HUMAN_MANAGER *manager, const TEAM &sender_team,
                 const std::string &subject, const std::string &body)
{
    LETTER letter;
    // The receiver and the sending team are set independently: a claim notice can go to the
    // claiming team's manager while the former team appears as sender.
    letter.manager = manager;
    letter.news_type = NEWS_TYPE_TRANSACTIONS;
    letter.sender_kind = SENDER_TEAM;
    letter.sender_id = sender_team.team_id;
    post_letter(database, letter, subject, body);
}

}  // namespace

void send_waiver_trade_cancelled_message(TEAM *team, TEAM *other_team)
{
    DATABASE *database = get_loaded_database();
    if (!database || !team || !other_team)
        return;
    // One call reaches one manager. Telling both sides of the trade takes a second call with the
    // teams exchanged.
    post_notice(*database, get_team_human_manager(*database, *team, false), *other_team,
                std::string("Waiver Trade with ") + other_team->get_name(false).c_str() + " Cancelled!",
                std::string(COMMISSIONER) + "the waiver-trade with the " + other_team->get_name(true).c_str()
                    + " got cancelled because at least one player did not clear waivers.");
}

void send_waiver_trade_completed_message(TEAM *team, TEAM *other_team)
{
    DATABASE *database = get_loaded_database();
    if (!database || !team || !other_team)
        return;
    // As with a cancelled trade, the letter goes to the first team's manager under the second
    // team's name.
    post_notice(*database, get_team_human_manager(*database, *team, false), *other_team,
                std::string("Waiver Trade with ") + other_team->get_name(false).c_str() + " COMPLETED!",
                std::string(COMMISSIONER) + "the waiver-trade with the " + other_team->get_name(true).c_str()
                    + " went through! The trade has just been completed.");
}

void send_lost_in_rule5_draft_message(TEAM *team, PLAYER *player)
{
    DATABASE *database = get_loaded_database();
    if (!database || !team || !player)
        return;
    // No drafting team is passed in, so the player's own team is both the receiver's team and the
    // sender.
    post_notice(*database, get_team_human_manager(*database, *team, false), *team,
                waiver_full_name(*player) + " Lost In Rule 5 Draft",
                COMMISSIONER + waiver_link(*player)
                    + " was selected in the Rule 5 draft and is no longer part of your organization.");
}

void send_waiver_claim_invalid_message(TEAM *claiming_team, PLAYER *player)
{
    DATABASE *database = get_loaded_database();
    if (!database || !claiming_team || !player)
        return;
    // The first match wins: a claim recorded on the player gives the priority reason, whatever his
    // waiver state. The fields are read now, so the caller must not clear them before the call.
    const char *reason = player->claimed_team_id ? "A different team with a higher priority has claimed the player."
                         : player->is_on_waivers ? "The player already has cleared waivers."
                                                 : "The player was removed off waivers.";
    // The inner parentheses in the body are needed: they make a std::string first, since two plain
    // character pointers cannot be added. The player's organization_id supplies the team he was
    // claimed from, so it must still name that team.
    post_notice(*database, get_team_or_current_manager(*database, *claiming_team), *claiming_team,
                waiver_full_name(*player) + " waiver claim invalid",
                COMMISSIONER + ("your claim of " + waiver_link(*player)) + " from the "
                    + team_name_by_id(*database, player->organization_id) + " is no longer valid. " + reason);
}

void send_player_claimed_message(TEAM *team, TEAM *claiming_team, PLAYER *player)
{
    DATABASE *database = get_loaded_database();
    if (!database || !team || !claiming_team || !player)
        return;
    // The parentheses make the right side a std::string, which can then be added to the plain
    // pointer COMMISSIONER.
    std::string body = COMMISSIONER + ("the " + team_name_by_id(*database, claiming_team->team_id)) + " have claimed "
                       + waiver_link(*player) + ". ";
    // Irrevocable waivers come first because the days left do not matter then. Otherwise 1 day
    // gives the "last chance" words, and 3 days give "You have 3 days left".
    if (player->irrevocable_waivers)
        body += "You cannot take the player off waivers anymore because he is on irrevocable waivers. ";
    else if (player->days_on_waivers_left == 1)
        body += "Today is the last chance to remove him from waivers and avoid losing him.";
    else
        body += " You have " + std::to_string(player->days_on_waivers_left)
                + " days left to remove him from waivers and avoid losing him.";
    body += "(nl)(nl)";
    // The season summary is taken for the parent league of the claiming team's league, not for the
    // league of the team that receives the letter.
    body += get_player_season_summary_text(database->get_parent_league(claiming_team->league_id), player, false)
                .c_str();
    post_notice(*database, get_team_human_manager(*database, *team, false), *team,
                std::string(claiming_team->get_name(false).c_str()) + " has claimed " + waiver_full_name(*player), body);
}

void send_claim_executed_message(TEAM *team, TEAM *claiming_team, PLAYER *player)
{
    DATABASE *database = get_loaded_database();
    if (!database || !team || !claiming_team || !player)
        return;
    // Two blanks after "you": the notice has always read so.
    post_notice(*database, get_team_or_current_manager(*database, *team), *team,
                std::string(claiming_team->get_name(false).c_str()) + " claim of " + waiver_full_name(*player)
                    + " executed",
                "The Office of the Commissioner has informed you  that the "
                    + team_name_by_id(*database, claiming_team->team_id) + " claim of " + waiver_link(*player)
                    + " went through and got approved. The player is no longer a member of your organization.");
}

void send_claim_finished_message(TEAM *former_team, TEAM *claiming_team, PLAYER *player)
{
    DATABASE *database = get_loaded_database();
    if (!database || !former_team || !claiming_team || !player)
        return;
    // The mirror of send_claim_executed_message: here the claiming team's manager is told, with
    // the former team as sender. That team is a parameter because the text already calls the
    // player a member of the new organization.
    post_notice(*database, get_team_or_current_manager(*database, *claiming_team), *former_team,
                waiver_full_name(*player) + " waiver claim finished and executed successfully",
                COMMISSIONER + ("your claim of " + waiver_link(*player)) + " from the "
                    + team_name_by_id(*database, former_team->team_id)
                    + " has been approved. The player is now a member of your organization. He has been designated "
                      "for assignment.");
}

void send_waiver_claim_withdrawn_message(TEAM *former_team, TEAM *claiming_team, PLAYER *player)
{
    DATABASE *database = get_loaded_database();
    if (!database || !former_team || !claiming_team || !player)
        return;
    // Differs from the invalid-claim notice in that the reason is fixed and the former team is
    // given by the caller, not read from the player.
    post_notice(*database, get_team_or_current_manager(*database, *claiming_team), *former_team,
                waiver_full_name(*player) + " waiver claim no longer valid",
                COMMISSIONER + ("your claim of " + waiver_link(*player)) + " from the "
                    + team_name_by_id(*database, former_team->team_id)
                    + " is no longer valid. The team has removed the player from waivers.");
}

// The table index is the position or role code: 2 gives "C", 9 "RF" and 12 "MR". Code 0, a
// negative one and 14 or more give "-". The strings are static, so the caller may keep the pointer
// and must not free it.
const char *get_suspension_position_text(const PLAYER &player)
{
    static const char *const ABBREVIATIONS[] = {"-",  "P",  "C",  "1B", "2B", "3B", "SS",
                                                "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    const int code = player.get_position_or_role();
    return code > 0 && code < static_cast<int>(std::size(ABBREVIATIONS)) ? ABBREVIATIONS[code] : "-";
}

void send_suspension_message(PLAYER *player, bool drug_test)
{
    DATABASE *database = get_loaded_database();
    // A player without a team has no manager to write to, so nothing is posted.
    if (!database || !player || player->team_id <= 0)
        return;
    const TEAM *team = database->get_team(player->team_id);
    // The manager is looked up before any text is built; a missing team and a team without a human
    // manager end the same way, with no letter.
    const HUMAN_MANAGER *manager = team ? get_team_human_manager(*database, *team, false) : nullptr;
    if (!manager)
        return;
    VOND_STRING body("You have just been informed that %n has been suspended for %g games by the Office of the "
                     "Commissioner.");
    // The name and the number of games are put in place of the markers before the drug sentence is
    // appended. suspension_games is read as it stands, so it has to be set before this call.
    fill_placeholder(&body, "%n", player->get_link_tag(false).c_str());
    fill_placeholder(&body, "%g", std::to_string(player->suspension_games).c_str());
    if (drug_test)
        body.append(" The player failed a recent drug test.");
    LETTER letter;
    letter.manager = manager;
    letter.news_type = NEWS_TYPE_GENERAL;
    // The sender id below is a player id, so the kind has to say person; with a team kind it would
    // be read as a team's id.
    letter.sender_kind = SENDER_PERSON;
    letter.sender_id = player->player_id;
    // The subject reads for example "SP <name> Suspended".
    post_letter(*database, letter,
                std::string(get_suspension_position_text(*player)) + " " + waiver_full_name(*player) + " Suspended",
                body.c_str());
}
