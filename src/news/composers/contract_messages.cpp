// contract_messages.cpp - the option, arbitration and offer-reply composers.
#include "news/composers/contract_messages.h"

#include <set>
#include <string>

#include "model/people/contract_offer.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "news/mail/message_composer.h"
#include "news/mail/news_types.h"
#include "utilities/program_log.h"

namespace {

// Writes the letters about contract options, salary arbitration and replies to contract offers.
// Option letters go through post_option_letter, from the club to its own manager, and can ask for
// a response. Offer replies, outbid notices and minor league thanks go through
// contract_post_player_letter, signed by the player, with OFFER_ARGUMENTS supplying the category
// texts. The arbitration letter is posted directly with the club as sender. The functions read
// contract and offer data without changing it, so salaries, option results and response codes must
// be set before the call.
constexpr int32_t CATEGORY_REPLY_WRONG_KIND = 106;
constexpr int32_t CATEGORY_REPLY_FAIR_MAJOR = 107;
constexpr int32_t CATEGORY_REPLY_UNDECIDED = 108;
constexpr int32_t CATEGORY_REPLY_NO_TRADE_CLAUSE = 111;
constexpr int32_t CATEGORY_REPLY_YES_SUBJECT = 120;
constexpr int32_t CATEGORY_REPLY_SUBJECT = 121;
constexpr int32_t CATEGORY_THANKS_MAJOR = 122;
constexpr int32_t CATEGORY_THANKS_SUBJECT = 123;
constexpr int32_t CATEGORY_OUTBID_BODY = 128;
constexpr int32_t CATEGORY_REPLY_SHORT = 129;
constexpr int32_t CATEGORY_REPLY_NO_INTEREST = 131;

// The option's buyout entry that applies when the year count is the
// current year plus this.
constexpr int BUYOUT_FIRST_ENTRY_YEARS = 3;

// The plain name is used in subjects and link() in bodies. Both return a std::string copy, so the
// result outlives the temporary text it is taken from.
std::string full_name(const PLAYER &player)
{
    return player.get_full_name(false).c_str();
}

std::string link(const PLAYER &player)
{
    return player.get_link_tag(true).c_str();
}

// A contracts letter from the team to its own manager.
void post_option_letter(DATABASE &database, TEAM &team, PLAYER &player, const std::string &subject,
                        const std::string &body, int32_t response_kind)
{
    // A club without a human manager does not stop the letter: it is addressed to id 0. Player
    // letters use a different lookup, which can fall back on the current manager.
    const HUMAN_MANAGER *manager = get_team_human_manager(database, team, false);
    auto message = make_personal_message(database, manager ? manager->player_id : 0, NEWS_TYPE_TRANSACTIONS,
                                         SENDER_TEAM, team.team_id);
    // Zero marks a plain notice; the option decision letter passes RESPONSE_OPTION_DECISION
    // instead. It has to be set before the message is moved into post_composed_message.
    message->response_kind = response_kind;
    message->add_player_id(player.player_id);
    message->set_subject(subject.c_str());
    message->set_body(body.c_str());
    post_composed_message(database, std::move(message), true);
}

// A player's letter to the offering team's manager (or the current one).
void contract_post_player_letter(DATABASE &database, TEAM &team, const PLAYER &player, const std::string &subject,
                        const std::string &body)
{
    LETTER letter;
    letter.manager = get_team_or_current_manager(database, team);
    letter.news_type = NEWS_TYPE_CONTRACTS;
    letter.sender_kind = SENDER_PERSON;
    letter.sender_id = player.player_id;
    post_letter(database, letter, subject, body);
}

std::string money(const DATABASE &database, int32_t amount)
{
    return database.format_money(amount).c_str();
}

// The arguments every offer letter's categories take.
struct OFFER_ARGUMENTS {
    // These pointers are borrowed, so the objects must outlive this struct, which the senders
    // create on the stack for one letter. League and offer may be null, since only the reply
    // function insists on an offer.
    PLAYER *player;
    TEAM *team;
    LEAGUE *league;
    CONTRACT_OFFER *offer;

    // Every category gets the same four arguments in the same order, so subject and body of a
    // letter are filled from the same data.
    std::string text(int32_t category) const
    {
        return get_category_message_text(category, {{player, TEXT_ARGUMENT_PERSON},
                                                    {team, TEXT_ARGUMENT_TEAM},
                                                    {league, TEXT_ARGUMENT_LEAGUE},
                                                    {offer, TEXT_ARGUMENT_CONTRACT}})
            .c_str();
    }
};

// The body of a reply to an offer; false for a code that has none.
bool reply_body(const OFFER_ARGUMENTS &arguments, PLAYER &player, const CONTRACT_OFFER &offer, std::string *body)
{
    // The body is written only for a code listed here. For others, such as 0, 4, 5 or 9, it stays
    // untouched and the false result tells the caller not to send. A new response code needs a
    // case here to produce a letter.
    switch (offer.response) {
    // Acceptance in principle: a major league offer uses a category text, a minor league one the
    // fixed wording. The caller also tests for code 1 to choose the subject.
    case 1:
        *body = offer.is_major ? arguments.text(CATEGORY_REPLY_FAIR_MAJOR)
                               : "Thanks for the offer. It is fair, and unless someone else offers me a better deal "
                                 "I'll sign with you.\n\nCheers!";
        return true;
    case 2:
        *body = arguments.text(CATEGORY_REPLY_SHORT);
        // The warning appears at exactly one offer number. With a patience of 5 it is added when
        // offer_number is 4, but not at 3 (3 + 1 is 4) nor at 5 (5 + 1 is 6). The patience is
        // looked up for the club making this offer.
        if (offer.offer_number + 1 == player.get_draft_patience(offer.contract_team_id))
            *body += "(nl)(nl)PS: I am getting impatient. The next offer could be the last I'm listening to!";
        return true;
    case 3: *body = arguments.text(CATEGORY_REPLY_WRONG_KIND); return true;
    case 6: *body = arguments.text(CATEGORY_REPLY_UNDECIDED); return true;
    case 7: *body = arguments.text(CATEGORY_REPLY_NO_TRADE_CLAUSE); return true;
    case 8: *body = arguments.text(CATEGORY_REPLY_NO_INTEREST); return true;
    case 10: *body = "I'm sorry, but I have made up my mind. I will test free agency after the season."; return true;
    case 11: *body = "This offer is less than your last offer! Please reconsider, or I will break up negotiations."; return true;
    case 12: *body = "You are offering me a role which does not make sense to me. Please check your offer again!"; return true;
    default: return false;
    }
}

}  // namespace

// Only reports the decision; the contract is not touched here. The response kind of 0 means the
// manager has nothing to answer.
void send_option_executed_message(TEAM *team, PLAYER *player)
{
    DATABASE *database = get_loaded_database();
    if (!database || !team || !player)
        return;
    post_option_letter(*database, *team, *player, full_name(*player) + " executes contract option year",
                       "You have just been informed by " + link(*player)
                           + " that he has decided to execute his player option of the last contract year. He will "
                             "be a member of your organization for another year and hopes to be part of a winning "
                             "team.",
                       0);
}

void send_option_declined_message(TEAM *team, PLAYER *player)
{
    DATABASE *database = get_loaded_database();
    if (!database || !team || !player)
        return;
    post_option_letter(*database, *team, *player, full_name(*player) + " voids last contract year",
                       "You have just been informed by " + link(*player)
                           + " that he has decided not to execute his player option of the last contract year. He "
                             "will test free agency.",
                       0);
}

// One flag picks both the subject and the body, so they cannot disagree. The letter states the
// outcome but does not guarantee or void the year itself.
void send_vesting_option_message(TEAM *team, PLAYER *player, bool met)
{
    DATABASE *database = get_loaded_database();
    if (!database || !team || !player)
        return;
    post_option_letter(
        *database, *team, *player,
        full_name(*player) + (met ? " meets vesting option criteria" : " fails to meet vesting option criteria"),
        "You have just been informed that " + link(*player)
            + (met ? " has met the statistical requirement for his vesting option in his current contract. The "
                     "upcoming contract year has become guaranteed."
                   : " did not meet the statistical requirement for his vesting option in his current contract. His "
                     "last contract year gets voided and he will become a free agent if you do not negotiate an "
                     "extension."),
        0);
}

void send_option_decision_needed_message(TEAM *team, PLAYER *player)
{
    DATABASE *database = get_loaded_database();
    if (!database || !team || !player)
        return;
    const PLAYER_CONTRACT &contract = player->contract;
    // With 5 contract years and current_year 2, 5 equals 2 + 3 and entry 0 applies; with
    // current_year 3 the sum is 6 and entry 1 applies. Every other distance also falls to entry 1.
    const int32_t buyout =
        contract.option_buyout[contract.years == contract.current_year + BUYOUT_FIRST_ENTRY_YEARS ? 0 : 1];
    VOND_STRING body("The next year in the contract of ");
    body.append(link(*player).c_str());
    body.append(" is a team option year. Please use 'respond' controls below to either execute the option or void "
                "to last year of the contract");
    // The sentence so far has no ending, and each branch supplies its own. A buyout of zero or
    // less is not mentioned and the sentence closes with a full stop.
    if (buyout > 0) {
        body.append(" for a buyout of %b.");
        fill_placeholder(&body, "%b", money(*database, buyout).c_str());
    } else {
        body.append(".");
    }
    // The body tells the manager to use the respond controls, so this letter must carry the
    // decision response kind and not the 0 of the plain notices.
    post_option_letter(*database, *team, *player, full_name(*player) + " option year decision needed!",
                       body.c_str(), RESPONSE_OPTION_DECISION);
}

// The flags are read in order. Without a settlement the hearing text is used and declined is
// ignored; with one, declined chooses between free agency and acceptance. ruled_for_player matters
// only after a hearing.
void send_arbitration_result_message(TEAM *team, bool ruled_for_player, bool settled_before_hearing, bool declined,
                                     PLAYER *player)
{
    DATABASE *database = get_loaded_database();
    if (!database || !team || !player)
        return;
    // Read from the contract, not from the two arbitration figures, so the new salary must already
    // be the contract's current one when this is called.
    const std::string salary = money(*database, player->contract.current_salary());
    std::string subject;
    std::string body = "The Commissioner's Office has informed you that " + link(*player);
    if (!settled_before_hearing) {
        subject = "Salary Arbitration Decision: " + full_name(*player) + " to Receive " + salary;
        body += " has been awarded a new one-year contract worth " + salary + " in salary arbitration. ";
        VOND_STRING ruling(ruled_for_player
                               ? "The arbitrator ruled in favor of the player. The team had offered a salary of %n."
                               : "The arbitrator ruled in favor of the team. The player demanded a salary of %n.");
        // Quotes the losing side's figure. If the club offered 3,000,000 and the player demanded
        // 4,000,000, a ruling for the player names 3,000,000 and a ruling for the club names
        // 4,000,000.
        fill_placeholder(&ruling, "%n",
                         money(*database, ruled_for_player ? player->arbitration_offer : player->arbitration_demand)
                             .c_str());
        body += ruling.c_str();
    } else if (declined) {
        subject = full_name(*player) + " Files For Free Agency";
        body += " has declined arbitration, he becomes a free agent.";
    } else {
        subject = full_name(*player) + " Accepts Salary Arbitration, Receives " + salary;
        body += " has accepted arbitration, and he has been awarded a new one-year contract worth " + salary
                + " by the arbitrator.";
    }
    LETTER letter;
    // Uses the club's own manager as the option letters do, without the fallback to the current
    // manager that player letters have.
    letter.manager = get_team_human_manager(*database, *team, false);
    letter.news_type = NEWS_TYPE_CONTRACTS;
    letter.sender_kind = SENDER_TEAM;
    letter.sender_id = team->team_id;
    post_letter(*database, letter, subject, body);
}

// The offer is required because its response code decides the body, while the league may be null
// and is simply passed to the texts. The body is settled first, so a code without one posts
// nothing.
void send_contract_offer_reply_message(PLAYER *player, TEAM *team, LEAGUE *league, CONTRACT_OFFER *offer)
{
    DATABASE *database = get_loaded_database();
    if (!database || !player || !team || !offer)
        return;
    const OFFER_ARGUMENTS arguments{player, team, league, offer};
    std::string body;
    if (!reply_body(arguments, *player, *offer, &body)) {
        // An empty letter helps nobody; an unknown code is a fault to trace.
        static std::set<int16_t> logged_codes;
        // insert reports true only the first time a value goes in, and the set is static, so each
        // code is logged once per program run however many offers carry it. The letter is dropped
        // every time.
        if (logged_codes.insert(offer->response).second)
            silent_error_msg("A contract offer's answer has no letter; code:",
                             std::to_string(offer->response).c_str());
        return;
    }
    // Only code 1 gets the yes subject; refusals, doubts and warnings share the general reply
    // subject.
    contract_post_player_letter(*database, *team, *player,
                       arguments.text(offer->response == 1 ? CATEGORY_REPLY_YES_SUBJECT : CATEGORY_REPLY_SUBJECT),
                       body);
}

void send_offer_outbid_message(PLAYER *player, TEAM *team, LEAGUE *league, CONTRACT_OFFER *offer,
                               CONTRACT_OFFER * /*outbid_offer*/)
{
    DATABASE *database = get_loaded_database();
    if (!database || !player || !team)
        return;
    // The offer is not checked for null because nothing here reads it; it is only handed on as a
    // text argument.
    const OFFER_ARGUMENTS arguments{player, team, league, offer};
    contract_post_player_letter(*database, *team, *player, arguments.text(CATEGORY_REPLY_SUBJECT),
                       arguments.text(CATEGORY_OUTBID_BODY));
}

void send_minor_league_thanks_message(PLAYER *player, TEAM *team, LEAGUE *league, CONTRACT_OFFER *offer)
{
    DATABASE *database = get_loaded_database();
    if (!database || !player || !team)
        return;
    const OFFER_ARGUMENTS arguments{player, team, league, offer};
    // The offer is tested before is_major is read, so a missing offer counts as a minor league
    // one. That case uses the fixed wording, with the player's link at the end as his signature.
    // The subject is the same for both.
    contract_post_player_letter(*database, *team, *player, arguments.text(CATEGORY_THANKS_SUBJECT),
                       offer && offer->is_major
                           ? arguments.text(CATEGORY_THANKS_MAJOR)
                           : "Thank you for letting me play in your minor league system. I hope I will be able to "
                             "help in the big leagues soon! \n\n"
                                 + link(*player));
}
