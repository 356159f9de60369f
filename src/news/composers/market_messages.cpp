// market_messages.cpp - the free agency, compensation, draft-pick and
// market news composers.
#include "news/composers/market_messages.h"

#include <string>

#include "model/leagues/league.h"
#include "model/people/contract_offer.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "news/mail/message_composer.h"
#include "news/mail/news_types.h"
#include "utilities/number_text.h"

namespace {

// Composes letters and news about signings, draft compensation and retirements and hands them to
// the posting calls. The senders fetch the loaded database themselves and return without posting
// if it or a required object is null; an absent optional club becomes an empty name or sender id
// 0. Letters go to one manager with text built here, mostly through post_transaction_letter. The
// market and retirement news instead choose subject and body by category number and append a
// season or career summary.
constexpr int32_t CATEGORY_EXTENSION_OFFER_BODY = 112;
constexpr int32_t CATEGORY_OFFER_BODY = 113;
constexpr int32_t CATEGORY_EXTENSION_SIGNING_BODY = 114;
constexpr int32_t CATEGORY_SIGNING_BODY = 115;
// The subjects are not in the same order as the bodies, so no fixed offset leads from one to the
// other: an extension offer pairs 112 with 116, a plain offer 113 with 118 and an extension
// signing 114 with 117. send_free_agent_market_message therefore picks the two numbers separately.
constexpr int32_t CATEGORY_EXTENSION_OFFER_SUBJECT = 116;
constexpr int32_t CATEGORY_EXTENSION_SIGNING_SUBJECT = 117;
constexpr int32_t CATEGORY_OFFER_SUBJECT = 118;
constexpr int32_t CATEGORY_SIGNING_SUBJECT = 119;
constexpr int32_t CATEGORY_RETIREMENT_BODY = 391;
constexpr int32_t CATEGORY_RETIREMENT_SUBJECT = 392;

// Rounds after this earn no compensation pick for an unsigned draftee.
constexpr int32_t LAST_COMPENSATED_ROUND = 5;

// The answers to a refused bonus offer, by his reason.
constexpr uint8_t REASON_NEEDS_MAJOR_CONTRACT = 3;
// bonus_reaction compares these with the player's draft_offer_status; a status that matches none
// of the three reasons gets the general answer about money.
constexpr uint8_t REASON_TOO_MANY_YEARS = 6;
constexpr uint8_t REASON_WORSE_THAN_BEFORE = 7;

// Plain name for subject lines, where the bodies use market_link. The text is copied into a
// std::string, so the result does not depend on the object that the c_str() pointer came from.
std::string market_full_name(const PLAYER &player)
{
    return player.get_full_name(false).c_str();
}

std::string market_link(const PLAYER &player)
{
    return player.get_link_tag(true).c_str();
}

// A Commissioner's letter from sender_team to the manager given.
void post_transaction_letter(DATABASE &database, const HUMAN_MANAGER *manager, const TEAM *sender_team,
                             const std::string &subject, const std::string &body)
{
    // Fills in what the transaction letters share, so callers choose only the recipient, the
    // sending club and the text. A null sender_team is allowed: the sender id is then 0 while the
    // kind stays SENDER_TEAM.
    LETTER letter;
    letter.manager = manager;
    letter.news_type = NEWS_TYPE_TRANSACTIONS;
    letter.sender_kind = SENDER_TEAM;
    letter.sender_id = sender_team ? sender_team->team_id : 0;
    post_letter(database, letter, subject, body);
}

// Returns the second half of a sentence that send_signing_bonus_reaction_message opens with the
// player's link, so each wording has to read on from "has just informed you that". The pointers
// are to string literals and need no freeing; null tells the caller to send nothing.
const char *bonus_reaction(int32_t result, uint8_t reason)
{
    switch (result) {
    case 1:
        return " he was convinced by your offer! He has joined your organization and can be found in the DFA area "
               "or your lowest minor league team.";
    case 2:
        return " he still is not satisfied with your offer and he has no intentions to negotiate any further! He "
               "will not sign, continue education and will re-enter the draft next year.\n\n You will receive an "
               "adequate compensation pick in the upcoming draft.";
    // Only result 0 reaches the switch on the reason. Result 0 with reason 6 asks for a shorter
    // contract, while result 2 with reason 6 still announces the end of the talks.
    case 0: break;
    default: return nullptr;
    }
    switch (reason) {
    case REASON_WORSE_THAN_BEFORE:
        return " he is upset that your offer was worse than the previous one! If you want to sign him, you should "
               "get much closer to his demands.";
    case REASON_TOO_MANY_YEARS:
        return " he does not want to sign such a long major league contract. Please reduce the length and submit a "
               "new offer.";
    case REASON_NEEDS_MAJOR_CONTRACT:
        return " he definitely wants a major league contract as part of the signing bonus. Please adjust your offer "
               "accordingly.";
    default: return " he is not satisfied with the total amount of money offered by you. Please improve your offer!";
    }
}

}  // namespace

// The recipient is the signing team's human manager and the letter is sent in the former team's
// name, the reverse of send_compensation_pick_received_message. Hence signing_team is required
// here, while former_team may be null.
void send_compensation_pick_lost_message(PLAYER *player, TEAM *signing_team, TEAM *former_team, int32_t round)
{
    DATABASE *database = get_loaded_database();
    if (!database || !player || !signing_team)
        return;
    const LEAGUE *league = database->get_parent_league(signing_team->league_id);
    std::string body = "You have just been informed by the Office of the Commissioner that the signing of "
                       + market_link(*player);
    // Under these rules the text names neither the former team nor the round, so the round
    // argument has no effect. A league that is not found takes the other branch.
    if (league && league->cba_2012_rules) {
        body += " results in a loss of a first round draft pick.\n\nThis does not apply to first round picks when "
                "your team drafts in the upper third of the order, in which case you lose your next highest pick.";
    } else {
        body += std::string(" results in a compensation for his former team, the ")
                + (former_team ? former_team->get_news_link(true, false).c_str() : "") + ". They received a "
                + get_ordinal_text(round).c_str() + "-round draft pick from your team.";
        // The exemption is about first-round picks, so it is added for round 1 only; with round 2
        // the letter ends after naming the pick.
        if (round == 1)
            body += " This does not apply to first round picks when your team drafts in the first half of the order.";
    }
    post_transaction_letter(*database, get_team_human_manager(*database, *signing_team, false), former_team,
                            "Compensation For Signing of " + market_full_name(*player), body);
}

// Tells the club that lost the player what it gains, in the name of the club that signed him. Only
// former_team is required; without new_team the signing club's name is left empty.
void send_compensation_pick_received_message(PLAYER *player, TEAM *new_team, TEAM *former_team, int32_t round)
{
    DATABASE *database = get_loaded_database();
    if (!database || !player || !former_team)
        return;
    std::string body = "You have just been informed by the Office of the Commissioner that your former player "
                       + market_link(*player) + " has signed with the "
                       + (new_team ? new_team->get_news_link(true, false).c_str() : "")
                       + ". You are eligible to get a compensation, which in this case is a ";
    // A round of 1 or more stands for two picks, one from the other team and one supplemental; 0
    // or less leaves the supplemental pick alone. Both wordings complete the sentence begun above
    // with "which in this case is a".
    if (round >= 1)
        body += std::string(get_ordinal_text(round).c_str())
                + "-round draft pick from the other team and a pick in the supplemental first round in the next "
                  "first-year player draft.";
    else
        body += "pick in the supplemental first round in the next first-year player draft.";
    post_transaction_letter(*database, get_team_human_manager(*database, *former_team, false), new_team,
                            "Compensation For Signing of " + market_full_name(*player) + " Received!", body);
}

void send_international_free_agents_message(TEAM *team, const char *list_text)
{
    DATABASE *database = get_loaded_database();
    if (!database || !team)
        return;
    VOND_STRING body("League officials have been informed that the following international free agents have "
                     "indicated interested in playing in the %n next season, and are now visible in the free "
                     "agents list:\n\n");
    // The league name goes in before the list is appended, so a "%n" that happened to stand in the
    // list text would not be replaced.
    fill_placeholder(&body, "%n", database->get_league_name(team->league_id).c_str());
    // A null list_text counts as an empty list, and the letter then consists of the introduction
    // alone.
    body.append(list_text ? list_text : "");
    post_transaction_letter(*database, get_team_human_manager(*database, *team, false), team,
                            "International Free Agents Enter Market", body.c_str());
}

void send_signing_bonus_reaction_message(TEAM *team, PLAYER *player, int32_t result)
{
    DATABASE *database = get_loaded_database();
    if (!database || !team || !player)
        return;
    // The status is always read, but it affects the wording only when result is 0. A result
    // outside 0 to 2 gives no reaction and therefore no letter.
    const char *reaction = bonus_reaction(result, player->draft_offer_status());
    if (!reaction)
        return;
    post_transaction_letter(*database, get_team_or_current_manager(*database, *team), team,
                            market_full_name(*player) + " reacts to signing bonus offer",
                            market_link(*player) + " has just informed you that " + reaction);
}

// Walks the team's unsigned_draft_picks and writes one line for each player still to be found. The
// letter is posted whatever the loop finds, so an empty list sends the introduction alone; whether
// a letter is due is for the caller to decide.
void send_compensation_picks_message(TEAM *team)
{
    DATABASE *database = get_loaded_database();
    if (!database || !team)
        return;
    std::string body = "You have failed to sign the following draft picks, hence you will be awarded adequate "
                       "compensation picks next year:\n\n";
    for (int32_t id : team->unsigned_draft_picks) {
        // The list holds ids, not pointers, so each must be looked up; ids without a player and
        // players marked deleted are passed over.
        const PLAYER *pick = database->get_player(id);
        if (!pick || pick->deleted)
            continue;
        body += market_link(*pick) + ", Round " + std::to_string(pick->draft_round);
        // A supplemental pick is shown by its round and a label only; its pick number is not
        // printed.
        body += pick->draft_supplemental ? std::string(" (Supplemental Pick)")
                                         : ", Pick " + std::to_string(pick->draft_pick);
        // The limit itself still earns a pick: round 5 is listed without a remark, round 6 gets
        // one.
        if (pick->draft_round > LAST_COMPENSATED_ROUND)
            body += " (No compensation pick!)";
        body += "\n";
    }
    post_transaction_letter(*database, get_team_or_current_manager(*database, *team), team,
                            "Compensation Picks Received", body);
}

void send_player_signed_elsewhere_message(TEAM *team, PLAYER *player, TEAM *new_team)
{
    DATABASE *database = get_loaded_database();
    if (!database || !team || !player)
        return;
    // Built by hand because post_transaction_letter would file it under NEWS_TYPE_TRANSACTIONS,
    // and this letter belongs to NEWS_TYPE_CONTRACTS. The sender is the recipient's own team, not
    // the club that signed the player.
    LETTER letter;
    letter.manager = get_team_or_current_manager(*database, *team);
    letter.news_type = NEWS_TYPE_CONTRACTS;
    letter.sender_kind = SENDER_TEAM;
    letter.sender_id = team->team_id;
    post_letter(*database, letter,
                market_full_name(*player) + " signs with " + (new_team ? new_team->get_name(false).c_str() : ""),
                "You have just been informed by " + market_link(*player) + " that he has signed a contract with the "
                    + (new_team ? new_team->get_name(true).c_str() : "") + ".");
}

void send_free_agent_market_message(TEAM *team, CONTRACT_OFFER *offer, PLAYER *player, LEAGUE *league,
                                    bool offer_made)
{
    DATABASE *database = get_loaded_database();
    if (!database || !team || !offer || !player)
        return;
    // Any kind other than KIND_NEW counts as an extension, so a kind added to CONTRACT_OFFER would
    // get the extension wording unless this test changes.
    const bool extension = offer->kind != CONTRACT_OFFER::KIND_NEW;
    // The two flags select one of four subjects, and the body below must follow the same pattern
    // or the headline and the story would disagree. A signed extension, for instance, takes
    // subject 117 and body 114.
    const int32_t subject = offer_made ? (extension ? CATEGORY_EXTENSION_OFFER_SUBJECT : CATEGORY_OFFER_SUBJECT)
                                       : (extension ? CATEGORY_EXTENSION_SIGNING_SUBJECT : CATEGORY_SIGNING_SUBJECT);
    const int32_t body = offer_made ? (extension ? CATEGORY_EXTENSION_OFFER_BODY : CATEGORY_OFFER_BODY)
                                    : (extension ? CATEGORY_EXTENSION_SIGNING_BODY : CATEGORY_SIGNING_BODY);
    LEAGUE *summary_league = database->get_parent_league(team->league_id);
    // The league passed in decides whether a season is running, with the team's parent league as
    // fallback when it is null. The summary itself is made with the team's parent league in either
    // case.
    const LEAGUE *season = league ? league : summary_league;
    const bool in_season = season && (season->league_state == LEAGUE_STATE_REGULAR_SEASON
                                      || season->league_state == LEAGUE_STATE_PLAYOFFS);
    // During the regular season and the playoffs the story closes with the season's figures; in
    // any other state, or with no league at all, it closes with the career.
    const VOND_STRING summary = in_season ? get_player_season_summary_text(summary_league, player, false)
                                          : get_player_career_summary_text(player, summary_league);
    NEWS_SUBJECTS subjects;
    subjects.player_id = player->player_id;
    subjects.team_id = team->team_id;
    subjects.league_id = league ? league->league_id : team->league_id;
    // The value after the news type is 1 for an offer and 2 for a signing. The league argument may
    // be null here, although subjects already holds the team's league id in that case.
    post_category_news(*database, NEWS_TYPE_CONTRACTS, offer_made ? 1 : 2, SENDER_NONE, 0, subjects, subject, body,
                       {{player, TEXT_ARGUMENT_PERSON},
                        {team, TEXT_ARGUMENT_TEAM},
                        {league, TEXT_ARGUMENT_LEAGUE},
                        {offer, TEXT_ARGUMENT_CONTRACT}},
                       std::string("(nl)(nl)") + summary.c_str());
}

void send_retirement_announcement_news(PLAYER *player, TEAM *team, LEAGUE *league)
{
    DATABASE *database = get_loaded_database();
    if (!database || !player || !team)
        return;
    // Unlike the free agent news this uses the career summary at any time of year, so the league's
    // state is not consulted.
    const VOND_STRING summary =
        get_player_career_summary_text(player, database->get_parent_league(team->league_id));
    NEWS_SUBJECTS subjects;
    subjects.player_id = player->player_id;
    subjects.team_id = team->team_id;
    // The news is filed under the given league, or under the team's own league when none is given.
    subjects.league_id = league ? league->league_id : team->league_id;
    post_category_news(*database, NEWS_TYPE_RUV, 1, SENDER_NONE, 0, subjects, CATEGORY_RETIREMENT_SUBJECT,
                       CATEGORY_RETIREMENT_BODY,
                       {{player, TEXT_ARGUMENT_PERSON}, {team, TEXT_ARGUMENT_TEAM}, {league, TEXT_ARGUMENT_LEAGUE}},
                       std::string("(nl)(nl)") + summary.c_str());
}
