// player_mail.cpp - the players', organisation's, fans' and owner's mail.
#include "news/composers/player_mail.h"

#include <string>

#include "model/leagues/association.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "news/mail/message_composer.h"
#include "news/mail/news_types.h"
#include "news/mail/player_orders.h"
#include "utilities/game_value_text.h"

namespace {

// Composes personal mail to human managers and posts it at once. A player's letters go through
// post_player_letter, which fills a stored category text. The club's, fans' and owner's mail is
// put together from literals here and goes through post_club_letter, addressed by the team's
// human_id. The two roster texts on TEAM are shared state: they are read into a report or a
// playoff reminder empties them, and they are cleared in both cases.
constexpr int32_t CATEGORY_TRADE_DEMAND = 386;
constexpr int32_t CATEGORY_ROLE_TURNS_TO_DEMAND = 387;
constexpr int32_t CATEGORY_ROLE_COMPLAINT = 388;
constexpr int32_t CATEGORY_EXTENSION_REQUEST = 389;
constexpr int32_t CATEGORY_RETIREMENT_ANNOUNCEMENT = 390;

// The level picks the row of FAN_REACTIONS as level - FIRST_FAN_LEVEL, so these bounds must match
// the table's four rows: 3 gives row 0, 6 gives row 3.
constexpr int FIRST_FAN_LEVEL = 3;
constexpr int LAST_FAN_LEVEL = 6;

// By the role he expects, 2 to 8.
const char *role_text(int expected_role)
{
    // Each phrase carries its own article because it is put into a sentence of the category text.
    // Values outside 2 to 8, such as 0 or 9, take the default.
    switch (expected_role) {
    case 2: return "a part of the starting lineup";
    case 3: return "a member of the starting rotation";
    case 4: return "a bullpen member";
    case 5: return "the closer";
    case 6: return "a bench player";
    case 7: return "a hitter at the top of the lineup";
    case 8: return "a hitter in the middle of the lineup";
    default: return "a regular major league player";
    }
}

// By level 3..6: extension, acquisition, loss.
const char *const FAN_REACTIONS[][3] = {
    {"Our fans seem to be pleased by the contract extension of %n.\nThe overall fan interest increases slightly.",
     "Our fans seem to be pleased by the signing of %n.\nThe overall fan interest increases slightly.",
     "Our fans aren't really happy about the loss of %n.\nThe overall fan interest decreases slightly."},
    {"The fans are happy that you have extended the contract of %n.\nThe overall fan interest increases slightly.",
     "The fans are happy that you acquired %n.\nThe overall fan interest increases noticeably.",
     "The fans are not happy that you let %n go.\nThe overall fan interest decreases noticeably."},
    {"The reactions by the fans to the contract extension of %n are amazing.\nThe overall fan interest increases!",
     "The reactions by the fans to the acquisition of %n are amazing.\nThe overall fan interest increases "
     "significantly!",
     "The reactions by the fans to the loss of %n are terrible!\nThe overall fan interest decreases a lot!"},
    {"Our fans are ecstatic that you extended the contract of %n.\nThe overall fan interest increases!",
     "Our fans are ecstatic that you signed %n.\nThe overall fan interest increase is amazing!",
     "Our fans are shocked that you did not keep %n on the team!\nThe overall fan interest almost crashed!"},
};

// This body holds both %n and %a, the other one only %n. Whoever picks this one must also fill %a,
// or the mark stays in the mail.
const char *const PLAYOFF_ROSTER_BODY_ASSOCIATION =
    "Good morning, %n,\n\ncongratulations for reaching the %a playoffs! Please review your playoff roster now and "
    "make any necessary adjustments.\n\nYou can find the playoff roster in the transaction section of the team "
    "screen, or by selecting 'Playoff Roster' from the team menu.\n\nGood luck!";
const char *const PLAYOFF_ROSTER_BODY =
    "Good morning, %n,\n\ncongratulations for reaching the playoffs! Please review your playoff roster now and make "
    "any necessary adjustments.\n\nYou can find the playoff roster in the transaction section of the team screen, "
    "or by selecting 'Playoff Roster' from the team menu.\n\nGood luck!";

// A letter of the player to the manager: the category with the manager's
// team, the player and the manager, and an optional text.
void post_player_letter(PLAYER *player, HUMAN_MANAGER *manager, int32_t category, const VOND_STRING *text)
{
    DATABASE *database = get_loaded_database();
    if (!database || !player || !manager)
        return;
    // A manager without a club still gets the letter; the team argument is then null.
    TEAM *team = manager->team_id > 0 ? database->get_team(manager->team_id) : nullptr;
    // The recipient is the manager's own player_id, not his team's human_id as in
    // post_club_letter, so the letter reaches him even when he has no team.
    auto message = make_personal_message(*database, manager->player_id, NEWS_TYPE_GENERAL, SENDER_PERSON,
                                         player->player_id);
    std::string subject = "Personal Message from ";
    subject += std::string(get_player_position_abbreviation(*player)) + " " + player->get_full_name(false).c_str();
    message->set_subject(subject.c_str());
    // A letter without extra text passes an empty argument, so one call with four arguments serves
    // every category.
    const CATEGORY_ARGUMENT text_argument =
        text ? CATEGORY_ARGUMENT{text, TEXT_ARGUMENT_STRING} : CATEGORY_ARGUMENT{};
    // The arguments go by position: team, player, manager, text. The category texts depend on this
    // order, so a new argument belongs at the end.
    message->set_body(get_category_message_text(category, {{team, TEXT_ARGUMENT_TEAM},
                                                           {player, TEXT_ARGUMENT_PERSON},
                                                           {manager, TEXT_ARGUMENT_PERSON},
                                                           text_argument})
                          .c_str());
    // The message is handed over here and must not be used afterwards.
    post_composed_message(*database, std::move(message));
}

// Personal mail from the club to its human_id, whether or not that
// manager's record exists; nothing for a club no human runs.
void post_club_letter(DATABASE &database, const TEAM &team, const std::string &subject, const std::string &body)
{
    // An id of 0 or less marks a club without a human manager.
    if (team.human_id <= 0)
        return;
    auto message = make_personal_message(database, team.human_id, NEWS_TYPE_GENERAL, SENDER_TEAM, team.team_id);
    message->set_subject(subject.c_str());
    message->set_body(body.c_str());
    post_composed_message(database, std::move(message));
}

// Null when no human runs the club. Callers that need the manager's name test for it before they
// compose anything.
HUMAN_MANAGER *club_manager(const DATABASE &database, const TEAM &team)
{
    return team.human_id > 0 ? database.get_human_manager(team.human_id) : nullptr;
}

void clear_roster_texts(TEAM *team)
{
    team->players_received_text.set("");
    team->players_lost_text.set("");
}

// The report of the day's moves; organisation moves are signed by the
// organisation's general manager.
void send_roster_report(TEAM *team, bool organisation_moves)
{
    DATABASE *database = get_loaded_database();
    if (!team)
        return;
    // A missing database also leads to a null manager, so one branch below handles both cases.
    const HUMAN_MANAGER *manager = database ? club_manager(*database, *team) : nullptr;
    if (!manager) {
        // The texts go even when nobody can read them; otherwise a club's old moves would pile up
        // and show in a later report.
        clear_roster_texts(team);
        return;
    }
    VOND_STRING body(organisation_moves
                         ? "Good morning, %n,\nI'd like to inform you that we have made some roster moves that involve "
                           "players from your team. Here is a breakdown:\n\n"
                         : "Good morning, %n,\nI'd like to inform you that the following historical "
                           "transaction(s) were executed today:\n\n");
    // Filled while the body holds only the greeting, so a "%n" inside the appended lists would
    // stay untouched.
    fill_placeholder(&body, "%n", manager->get_first_name());
    // A side without moves loses its heading too. When both texts are empty, the mail still goes
    // out with its greeting.
    if (!team->players_received_text.is_empty()) {
        body.append("Players received:\n");
        body.append(team->players_received_text);
        body.append("\n");
    }
    if (!team->players_lost_text.is_empty()) {
        body.append("Players lost:\n");
        body.append(team->players_lost_text);
        body.append("\n");
    }
    if (organisation_moves) {
        // A top team is its own organisation.
        const TEAM *parent = team->parent_team_id > 0 ? database->get_team(team->parent_team_id) : team;
        body.append("Sincerely,\n");
        // The signature names the general manager of the parent club, not of the team that gets
        // the mail. A post that is vacant, with an id of 0 or less, gives no coach.
        const COACH *general_manager =
            parent && parent->general_manager > 0 ? database->get_coach(parent->general_manager) : nullptr;
        // With a coach the signature reads "<name>, the general manager of the <club>"; without
        // one it starts at "the general manager".
        if (general_manager) {
            body.append(general_manager->get_link_tag(false));
            body.append(", ");
        }
        body.append("the general manager of the ");
        if (parent)
            body.append(parent->get_news_link(true, false));
    }
    // The lists are already in the body, so clearing the team's texts here loses nothing and keeps
    // the next report free of today's moves.
    clear_roster_texts(team);
    post_club_letter(*database, *team, "Player Transaction News", body.c_str());
}

// "%m" the first name of the club's manager, kept without his record; "%o"
// the owner's full name or "The Owner".
void fill_owner_names(const DATABASE &database, const TEAM &team, VOND_STRING *text)
{
    // Without a manager's record no replacement is made, and "%m" stays in the text.
    if (const HUMAN_MANAGER *manager = club_manager(database, team))
        fill_placeholder(text, "%m", manager->get_first_name());
    const COACH *owner = team.owner > 0 ? database.get_coach(team.owner) : nullptr;
    // The temporary full name lives until the end of this call, so its c_str() may be passed on
    // directly but not kept in a variable.
    fill_placeholder(text, "%o", owner ? owner->get_full_name(false).c_str() : "The Owner");
}

}  // namespace

// The category needs no extra text. Null arguments are left to post_player_letter, which then
// sends nothing.
void send_trade_demand_message(PLAYER *player, HUMAN_MANAGER *manager)
{
    post_player_letter(player, manager, CATEGORY_TRADE_DEMAND, nullptr);
}

void send_player_role_message(PLAYER *player, HUMAN_MANAGER *manager, bool second_text)
{
    // Tested here as well because the player is used below, before post_player_letter makes its
    // own checks.
    if (!player)
        return;
    // Must run before expectation is read on the next line, or the letter could name an outdated
    // role. It runs even when the manager is null and no letter follows.
    player->compute_role_expectation();
    const VOND_STRING role(role_text(player->expectation));
    // The role text is a local passed by address. That holds because the letter is fully composed
    // before the call returns.
    post_player_letter(player, manager, second_text ? CATEGORY_ROLE_TURNS_TO_DEMAND : CATEGORY_ROLE_COMPLAINT, &role);
}

void send_extension_request_message(PLAYER *player, HUMAN_MANAGER *manager)
{
    post_player_letter(player, manager, CATEGORY_EXTENSION_REQUEST, nullptr);
}

void send_retirement_announcement_message(PLAYER *player, HUMAN_MANAGER *manager)
{
    post_player_letter(player, manager, CATEGORY_RETIREMENT_ANNOUNCEMENT, nullptr);
}

void send_transaction_news_message(TEAM *team)
{
    // True chooses the wording for the organisation's moves and adds the general manager's
    // signature.
    send_roster_report(team, true);
}

void send_historical_transaction_message(TEAM *team)
{
    // False chooses the historical wording, and the report ends after the lists, unsigned.
    send_roster_report(team, false);
}

void send_set_playoff_roster_message(TEAM *team, const ASSOCIATION *association)
{
    if (!team)
        return;
    // Comes before the checks for a database and a manager, so a club run by the computer has its
    // texts emptied too.
    clear_roster_texts(team);
    DATABASE *database = get_loaded_database();
    const HUMAN_MANAGER *manager = database ? club_manager(*database, *team) : nullptr;
    if (!manager)
        return;
    VOND_STRING body(association ? PLAYOFF_ROSTER_BODY_ASSOCIATION : PLAYOFF_ROSTER_BODY);
    fill_placeholder(&body, "%n", manager->get_first_name());
    // Must follow the same condition that chose the body above, since only the association's body
    // has %a.
    if (association)
        fill_placeholder(&body, "%a", association->name.c_str());
    post_club_letter(*database, *team, "Please Set Your Playoff Roster!", body.c_str());
}

void send_fan_reaction_message(TEAM *team, PLAYER *player, int level, bool loss, bool extension)
{
    DATABASE *database = get_loaded_database();
    // A level outside 3 to 6 sends nothing; the check also keeps the table index below within its
    // rows.
    if (!database || !team || !player || level < FIRST_FAN_LEVEL || level > LAST_FAN_LEVEL)
        return;
    // Extension wins when both flags are set. With loss alone the column is 2, and with neither
    // flag it is 1, an acquisition. The subject below tests the flags in the same order and must
    // stay in step.
    const int column = extension ? 0 : loss ? 2 : 1;
    VOND_STRING subject(extension ? "Fan Reaction to Extension for %n"
                        : loss    ? "Fan Reaction to Loss of %n"
                                  : "Fan Reaction to Acquisition of %n");
    // The subject takes the plain name, while the body further down takes the link tag.
    fill_placeholder(&subject, "%n", player->get_full_name(false).c_str());
    // Level 5 with a loss reads row 5 - 3 = 2, column 2: the "terrible" reactions.
    VOND_STRING body(FAN_REACTIONS[level - FIRST_FAN_LEVEL][column]);
    fill_placeholder(&body, "%n", player->get_link_tag(false).c_str());
    post_club_letter(*database, *team, subject.c_str(), body.c_str());
}

void send_market_size_message(TEAM *team, bool increase)
{
    DATABASE *database = get_loaded_database();
    if (!database || !team)
        return;
    VOND_STRING body("%m,(nl)(nl)You have just been informed by the team owner %o that latest research has shown "
                     "that the market size for the ");
    body.append(team->get_name_copy(true));
    body.append(increase ? " has increased to \"" : " has dropped to \"");
    // Reads the market size as it stands now, so the caller must store the new value before
    // sending. The increase flag only picks the wording and is not compared with it.
    body.append(get_magnitude_text(team->finances.market));
    body.append(increase ? "\".\nThat's very good news, keep up the good work!"
                         : "\".\nThat's bad news which will influence your budget in a negative way in the future.");
    // Done once the body is complete; %m opens the text and %o names the owner in its first
    // sentence.
    fill_owner_names(*database, *team, &body);
    post_club_letter(*database, *team,
                     increase ? "Personal Message from the Owner: Market Size INCREASES"
                              : "Personal Message from the Owner: Market Size DROPS",
                     body.c_str());
}

void send_fan_loyalty_message(TEAM *team, bool increase)
{
    DATABASE *database = get_loaded_database();
    if (!database || !team)
        return;
    // This text has no placeholders, so unlike the market size mail it needs no fill_owner_names.
    VOND_STRING body("You have just been informed by the team owner that latest surveys among fans have shown that "
                     "their loyalty to the ");
    body.append(team->get_name_copy(true));
    body.append(increase ? " has increased to a \"" : " has dropped to a \"");
    // As with the market size, the new loyalty must already be on the team when this is called.
    body.append(get_loyalty_text(team->finances.fan_loyalty));
    body.append(increase ? "\" rating.\nThat's excellent news, keep up the great work!"
                         : "\" rating.\nThat's very bad news which will influence your budget in a negative way in "
                           "the future.");
    post_club_letter(*database, *team,
                     increase ? "Personal Message from the Owner: Fan Loyalty INCREASES"
                              : "Personal Message from the Owner: Fan Loyalty DROPS",
                     body.c_str());
}
