// suspension_messages.cpp - suspension news with its team-news lines and
// history entries, and the news and mail of a new team owner.
#include "news/composers/suspension_messages.h"

#include <cctype>
#include <string>

#include "engine/game.h"
#include "model/leagues/league.h"
#include "model/leagues/league_finance_formulas.h"
#include "model/people/coach.h"
#include "model/people/history_lines.h"
#include "model/people/human_manager.h"
#include "model/people/person_links.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "news/composers/waiver_messages.h"
#include "news/mail/message_composer.h"
#include "news/mail/news_types.h"
#include "utilities/game_value_text.h"

namespace {

// Records suspensions on the player and his team, posts news about them, and announces a change of
// team owner. The suspension functions read the length from suspension_games, so it must be set on
// the player beforehand; they then write the history entry and team line through record_suspension
// and post a news item that ends with a season summary. A drug suspension also sends the player's
// own mail, and a brawl covers batter and pitcher in one item. The owner change posts its news
// first and then writes to the team's human manager if there is one.
std::string games_text(const PLAYER &player)
{
    return std::to_string(player.suspension_games);
}

std::string suspension_summary_tail(LEAGUE *league, PLAYER *player)
{
    // Starts with two line-break markers so that the summary stands apart from the text it is
    // appended to.
    return std::string("(nl)(nl)") + get_player_season_summary_text(league, player, false).c_str();
}

// The history entry and the team's news line of one suspended player;
// reason follows the number of games.
void record_suspension(PLAYER &player, TEAM *team, const std::string &games, const char *reason)
{
    // The history entry is written even without a team. It is plain text, while the team line
    // opens with a link to the player. With games "5" and the brawl reason it reads "Suspended 5
    // games after ejection following a brawl."
    player.add_history_entry(("Suspended " + games + " games " + reason).c_str(), HISTORY_GENERAL);
    if (team)
        team->add_news_line((std::string(get_person_html_link(player).c_str()) + " got suspended " + games + " games "
                             + reason)
                                .c_str(),
                            true);
}

LEAGUE *suspension_league_of(const DATABASE &database, const TEAM *team)
{
    // Null for a missing team as well as for an unknown league; callers then use league id 0 or
    // leave the league out.
    return team ? database.get_league(team->league_id) : nullptr;
}

VOND_STRING lower_case(const VOND_STRING &text)
{
    std::string lower = text.c_str();
    // The cast to unsigned char matters: tolower has undefined behaviour for negative values,
    // which a plain char can hold for characters outside ASCII.
    for (char &c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return VOND_STRING(lower.c_str());
}

std::string suspension_full_name(const PERSON *person)
{
    // A missing person becomes an empty name, so the owner letter can be built without a former
    // owner.
    return person ? person->get_full_name().c_str() : "";
}

}  // namespace

void send_drug_suspension_message(PLAYER *player, TEAM *team)
{
    DATABASE *database = get_loaded_database();
    if (!database || !player)
        return;
    // Done before the team test so that a player without a club still gets his history entry.
    record_suspension(*player, team, games_text(*player), "for failing a drug test. ");
    // Without a team there is no club to report it; his own mail needs one
    // too.
    if (!team)
        return;
    LEAGUE *league = suspension_league_of(*database, team);
    const VOND_STRING games(games_text(*player).c_str());
    // The braces hold the player, team and league ids in that order, with 0 for an unknown league.
    // The subject category comes before the body one, here 665 and then 664.
    post_category_news(*database, NEWS_TYPE_RUV, 1, SENDER_NONE, team->team_id,
                       {player->player_id, team->team_id, league ? league->league_id : 0}, 665, 664,
                       {{player, TEXT_ARGUMENT_PERSON}, {team, TEXT_ARGUMENT_TEAM}, {&games, TEXT_ARGUMENT_STRING}},
                       suspension_summary_tail(league, player));
    send_suspension_message(player, true);
}

void send_arguing_suspension_message(GAME *game)
{
    DATABASE *database = get_loaded_database();
    if (!database || !game || !game->batter)
        return;
    PLAYER *batter = game->batter;
    // The batter belongs to the batting side, so that club gets the team line and the news; the
    // fielding club is just named in the text.
    TEAM *team = game->teams[game->batting_side];
    TEAM *other = game->teams[game->fielding_side];
    if (!team)
        return;
    record_suspension(*batter, team, games_text(*batter), "after ejection following arguing a strike call.");
    LEAGUE *league = suspension_league_of(*database, team);
    const VOND_STRING games(games_text(*batter).c_str());
    post_category_news(*database, NEWS_TYPE_RUV, 1, SENDER_NONE, team->team_id,
                       {batter->player_id, team->team_id, league ? league->league_id : 0}, 663, 662,
                       {{batter, TEXT_ARGUMENT_PERSON},
                        {team, TEXT_ARGUMENT_TEAM},
                        {other, TEXT_ARGUMENT_TEAM},
                        {&games, TEXT_ARGUMENT_STRING},
                        {game, TEXT_ARGUMENT_GAME}},
                       suspension_summary_tail(league, batter));
}

void send_brawl_suspension_message(GAME *game)
{
    DATABASE *database = get_loaded_database();
    if (!database || !game || !game->batter)
        return;
    PLAYER *batter = game->batter;
    PLAYER *pitcher = game->pitcher;
    TEAM *batter_team = game->teams[game->batting_side];
    TEAM *pitcher_team = game->teams[game->fielding_side];
    if (!batter_team)
        return;
    // Both are suspended for the same games, so they share the entry.
    const char *const reason = "after ejection following a brawl.";
    record_suspension(*batter, batter_team, games_text(*batter), reason);
    // The batter's count is used for the pitcher too: if the batter has 4 games, both entries say
    // 4, whatever the pitcher's own field holds. Without a pitcher the batter's entry stands
    // alone.
    if (pitcher)
        record_suspension(*pitcher, pitcher_team, games_text(*batter), reason);

    LEAGUE *league = suspension_league_of(*database, batter_team);
    const VOND_STRING games(games_text(*batter).c_str());
    // The list holds pointers, including one to games, so games must be declared first and outlive
    // both text lookups below.
    const std::initializer_list<CATEGORY_ARGUMENT> arguments = {{batter, TEXT_ARGUMENT_PERSON},
                                                                {pitcher, TEXT_ARGUMENT_PERSON},
                                                                {batter_team, TEXT_ARGUMENT_TEAM},
                                                                {pitcher_team, TEXT_ARGUMENT_TEAM},
                                                                {&games, TEXT_ARGUMENT_STRING}};
    // Built by hand because the subjects used elsewhere carry one player and one team, while a
    // brawl can involve two of each. The pitcher and his team are added when present; the league
    // added is the batter's.
    auto message = make_news_message(*database, NEWS_TYPE_RUV, 1, SENDER_NONE, batter_team->team_id);
    message->add_player_id(batter->player_id);
    if (pitcher)
        message->add_player_id(pitcher->player_id);
    message->add_team_id(batter_team->team_id);
    if (pitcher_team)
        message->add_team_id(pitcher_team->team_id);
    if (league)
        message->add_league_id(league->league_id);
    // Here the subject is the lower number, 660, and the body 661, the reverse of the other pairs
    // in use.
    message->set_subject(get_category_message_text(660, arguments).c_str());
    std::string body = std::string(get_category_message_text(661, arguments).c_str()) + suspension_summary_tail(league, batter);
    // The pitcher's summary uses the league of his own team, looked up separately from the
    // batter's.
    if (pitcher)
        body += suspension_summary_tail(suspension_league_of(*database, pitcher_team), pitcher);
    message->set_body(body.c_str());
    post_composed_message(*database, std::move(message));
}

void send_owner_change_message(TEAM *team, COACH *old_owner, COACH *new_owner, bool passed_away)
{
    DATABASE *database = get_loaded_database();
    if (!database || !team || !new_owner)
        return;
    LEAGUE *league = suspension_league_of(*database, team);
    const VOND_STRING patience = lower_case(get_patience_text(owner_patience(*new_owner)));
    const VOND_STRING spending = lower_case(get_spending_text(owner_spending(*new_owner)));
    // passed_away picks both categories together: 715 and 714 after a death, 713 and 712 after a
    // sale. The player id is 0 because the item concerns no player.
    post_category_news(*database, NEWS_TYPE_RUV, 3, SENDER_NONE, team->team_id,
                       {0, team->team_id, league ? league->league_id : 0}, passed_away ? 715 : 713,
                       passed_away ? 714 : 712,
                       {{team, TEXT_ARGUMENT_TEAM},
                        {old_owner, TEXT_ARGUMENT_PERSON},
                        {new_owner, TEXT_ARGUMENT_PERSON},
                        {&patience, TEXT_ARGUMENT_STRING},
                        {&spending, TEXT_ARGUMENT_STRING}});

    // Tested after the news is posted, so a club without a human manager still has its change
    // announced and just the letter is skipped.
    const HUMAN_MANAGER *manager = get_team_human_manager(*database, *team, false);
    if (!manager)
        return;
    // Building a std::string from a null pointer is undefined, so a missing first name is replaced
    // by an empty one.
    const char *first = manager->get_first_name();
    std::string body = std::string(first ? first : "") + ",(nl)(nl)";
    if (passed_away)
        body += "Sad news. You have just been informed that your team owner, " + suspension_full_name(old_owner)
                + ", has passed away. His son, " + suspension_full_name(new_owner)
                + ", will take over the ownership immediately. He wishes you all the best and looks forward to a "
                  "good business relationship.";
    else
        body += "Big news! You have just been informed that your team owner, " + suspension_full_name(old_owner)
                + ", has sold the team. The new owner is " + suspension_full_name(new_owner)
                + ". He wishes you all the best and looks forward to a good business relationship.";
    LETTER letter;
    letter.manager = manager;
    letter.news_type = NEWS_TYPE_GENERAL;
    letter.sender_kind = SENDER_TEAM;
    letter.sender_id = team->team_id;
    post_letter(*database, letter, "Team Owner Changes", body);
}
