// award_news.cpp - news of prospects, awards, season leaders, the Hall of
// Fame and career milestones.
#include "news/composers/award_news.h"

#include <string>
#include <utility>

#include "engine/game.h"
#include "engine/links/post_game_news.h"
#include "model/leagues/league.h"
#include "model/leagues/league_log_records.h"
#include "model/leagues/league_structure.h"
#include "model/people/person_links.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "news/mail/message_composer.h"
#include "news/mail/news_types.h"
#include "news/mail/player_orders.h"
#include "platform/ptr_array.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Turns league honours and career marks into news messages. The public functions choose message
// categories, a news type and a priority, get the wording from the category texts, attach the ids
// of the people, clubs and leagues concerned and hand the message to post_composed_message.
// Weekly, monthly, season and leader honours for a single player all run through post_award;
// prospects, fielding, manager, Hall of Fame and milestone news build their own messages because
// their arguments or ids differ. Nothing is posted when no database is loaded or a required
// pointer is null. Totals, rankings and league records that the texts rely on must be ready before
// the call, except in the milestone function, which computes career totals itself.
constexpr int PITCHER = 1;
constexpr int STARTING_PITCHER_ROLE = 11;
constexpr uint8_t ACCOMPLISHMENT_BATTING_TRIPLE_CROWN = 9;
// The comparison is strict: with 14 team games the weekly news carries no season summary, with 15
// it does.
constexpr int WEEK_SUMMARY_GAMES = 14;    // the summary needs more team games than this
constexpr int MONTH_SUMMARY_GAMES = 35;
constexpr int TOP_PROSPECT_LINES = 10;

bool is_pitcher(const PLAYER &player)
{
    return player.position == PITCHER;
}

// Both tests are needed, since the role counts here only for a pitcher; a position player whose
// role happens to be 11 is not a starter. A pitcher in any other role gets the non-starter texts.
bool is_starter(const PLAYER &player)
{
    return is_pitcher(player) && player.role == STARTING_PITCHER_ROLE;
}

// What a player's award news is built from.
struct AWARD {
    // The two category numbers are independent. The subject is sometimes the higher of the pair
    // (41 and 40) and sometimes the lower (418 and 419), so neither can be worked out from the
    // other.
    int32_t news_type;
    uint8_t priority;
    int32_t subject_category;
    int32_t body_category;
    // Compared with the club's games played, not the player's. Zero would not switch the summary
    // off: it would ask for one as soon as the club has played a game.
    int summary_games;   // -1: no summary
};

// Argument list A: player, club, league, sub-league; from the club, ids
// P, T, L.
void post_award(const AWARD &award, PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league,
                const std::string &ordinal = "")
{
    DATABASE *database = get_loaded_database();
    // The club is required because its id goes into the message and its game count decides on the
    // summary. The league may be null: the sub-league is then null too and no league id is
    // attached.
    if (!database || !player || !team)
        return;
    const SUB_LEAGUE *sub = league ? league->get_sub_league(sub_league) : nullptr;
    // Kept as a named local because the argument list takes its address, so it must live until the
    // last text call has returned.
    const VOND_STRING ordinal_text(ordinal.c_str());
    // Used for both subject and body, so they see the same arguments. The string argument is added
    // only when there is an ordinal; the other awards pass exactly four arguments.
    auto text = [&](int32_t category) {
        if (!ordinal.empty())
            return get_category_message_text(category, {{player, TEXT_ARGUMENT_PERSON},
                                                        {team, TEXT_ARGUMENT_TEAM},
                                                        {league, TEXT_ARGUMENT_LEAGUE},
                                                        {sub, TEXT_ARGUMENT_SUBLEAGUE},
                                                        {&ordinal_text, TEXT_ARGUMENT_STRING}});
        return get_category_message_text(category, {{player, TEXT_ARGUMENT_PERSON},
                                                    {team, TEXT_ARGUMENT_TEAM},
                                                    {league, TEXT_ARGUMENT_LEAGUE},
                                                    {sub, TEXT_ARGUMENT_SUBLEAGUE}});
    };
    auto message = make_news_message(*database, award.news_type, award.priority, SENDER_NONE, team->team_id);
    message->set_subject(text(award.subject_category).c_str());
    std::string body = text(award.body_category).c_str();
    // The two line breaks are appended for any award that allows a summary, even when the club has
    // played too few games for the summary itself to follow.
    if (award.summary_games >= 0) {
        body += "(nl)(nl)";
        if (team->g > award.summary_games)
            body += get_player_season_summary_text(league, player, false).c_str();
    }
    message->set_body(body.c_str());
    message->add_player_id(player->player_id);
    message->add_team_id(team->team_id);
    if (league)
        message->add_league_id(league->league_id);
    post_composed_message(*database, std::move(message));
}

int count_batting_triple_crowns(const LEAGUE &league)
{
    // Each comparison adds 0 or 1, and null entries are skipped. A log with kinds 9, 4, 9 gives 2.
    // The count covers the league's whole log, not one player or one season.
    int count = 0;
    for (int32_t i = 0; i < league.accomplishments.count(); ++i)
        if (const LEAGUE_ACCOMPLISHMENT *entry = league.accomplishments.get(i))
            count += entry->kind == ACCOMPLISHMENT_BATTING_TRIPLE_CROWN;
    return count;
}

// The club news line with "%n" the player's link and "%m" the ordinal.
std::string milestone_line(const char *text, const PLAYER &player, int32_t number)
{
    // Only the first of each marker is replaced, and a line without one is left as it is. The link
    // goes in before the search for the ordinal's marker, so the position of %m is looked up
    // afresh in the changed line.
    std::string line = text;
    const size_t n = line.find("%n");
    if (n != std::string::npos)
        line.replace(n, 2, get_person_html_link(player).c_str());
    const size_t m = line.find("%m");
    if (m != std::string::npos)
        line.replace(m, 2, get_ordinal_text(number).c_str());
    return line;
}

}  // namespace

// The list is used in the order given: entry 0 becomes the headline prospect and nothing is sorted
// here. The entries are cast without a check, so the array must hold PLAYER records.
void send_top_prospects_message(PTRARRAY *prospects, LEAGUE *league)
{
    DATABASE *database = get_loaded_database();
    if (!database || !league || !prospects || prospects->count() == 0)
        return;
    // Looks up the club by organization_id and gives an empty string when the database has no such
    // club, so a prospect without an organization still gets his line. The explicit return type
    // copies the characters before the temporary link text goes away.
    auto organization_link = [&](const PLAYER &player) -> std::string {
        const TEAM *team = database->get_team(player.organization_id);
        return team ? team->get_html_link(true).c_str() : "";
    };
    // The opening sentence is written around the first prospect, so a null first entry cancels the
    // whole message, while a null entry further down only loses its own line.
    const PLAYER *first = static_cast<const PLAYER *>(prospects->get(0));
    if (!first)
        return;
    std::string body = "The season is about to start, so it's time to publish the annual Top 100 Prospects list. This "
                       "year ";
    body += std::to_string(first->age) + "-year-old ";
    body += get_position_player_text(false, first->get_position_or_role(), false).c_str();
    body += std::string(" ") + first->get_link_tag(true).c_str() + " of the " + organization_link(*first)
            + " is the #1 prospect overall.\n\nHere is the top 10:\n";
    // Ranks start at 1 and the array at 0, hence n - 1. A list of four gives four lines. A null
    // entry is skipped without renumbering, so if the third is null the lines read 1), 2), 4).
    for (int32_t n = 1; n <= TOP_PROSPECT_LINES && n <= prospects->count(); ++n) {
        const PLAYER *player = static_cast<const PLAYER *>(prospects->get(n - 1));
        if (!player)
            continue;
        body += std::to_string(n) + ") " + get_player_position_abbreviation(*player) + " "
                + player->get_link_tag(true).c_str() + ", " + std::to_string(player->age) + ", "
                + organization_link(*player) + "\n";
    }
    body += "\nYou can view the full list in the Top Prospects Report from the reports menu (inside the league "
            "menu). The Top Minor League Systems Report has been updated as well.";
    // League-wide news passes the league's id as the last argument, where club news passes the
    // team's id.
    auto message = make_news_message(*database, NEWS_TYPE_RUV, 3, SENDER_NONE, league->league_id);
    message->set_subject("Top 100 Prospects List Published");
    message->set_body(body.c_str());
    message->add_league_id(league->league_id);
    post_composed_message(*database, std::move(message));
}

void send_player_of_week_message(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league)
{
    // Checked here although post_award checks again, because is_pitcher takes a reference and
    // reads the player before post_award is reached.
    if (!player)
        return;
    const bool pitcher = is_pitcher(*player);
    // Pitchers use subject 35 and body 34, everyone else subject 32 and body 33. The order within
    // the pair flips, so keep subject first when editing.
    post_award({NEWS_TYPE_MINOR_AWARDS, 1, pitcher ? 35 : 32, pitcher ? 34 : 33, WEEK_SUMMARY_GAMES}, player, team,
               league, sub_league);
}

void send_pitcher_of_month_message(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league)
{
    if (!player)
        return;
    // Starters get subject 37 and body 36, other pitchers 39 and 38. Anyone who is not a pitcher
    // would also fall into the second pair, so the caller should pass pitchers only.
    const bool starter = is_starter(*player);
    post_award({NEWS_TYPE_MINOR_AWARDS, 2, starter ? 37 : 39, starter ? 36 : 38, MONTH_SUMMARY_GAMES}, player, team,
               league, sub_league);
}

void send_batter_of_month_message(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league)
{
    // No null check is needed before this call: the categories are fixed, nothing reads the player
    // here, and post_award returns on a null player.
    post_award({NEWS_TYPE_MINOR_AWARDS, 2, 41, 40, MONTH_SUMMARY_GAMES}, player, team, league, sub_league);
}

void send_rookie_of_month_message(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league)
{
    if (!player)
        return;
    // Rookies are split only into pitchers and the rest; starters and relievers share subject 45
    // and body 44.
    const bool pitcher = is_pitcher(*player);
    post_award({NEWS_TYPE_MINOR_AWARDS, 2, pitcher ? 45 : 43, pitcher ? 44 : 42, MONTH_SUMMARY_GAMES}, player, team,
               league, sub_league);
}

void send_pitcher_award_message(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league)
{
    if (!player)
        return;
    const bool starter = is_starter(*player);
    // The -1 leaves out both the season summary and the line breaks in front of it, as in the
    // other season awards.
    post_award({NEWS_TYPE_AWARDS, 3, starter ? 49 : 51, starter ? 48 : 50, -1}, player, team, league, sub_league);
}

void send_batter_award_message(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league)
{
    post_award({NEWS_TYPE_AWARDS, 3, 47, 46, -1}, player, team, league, sub_league);
}

void send_rookie_award_message(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league)
{
    if (!player)
        return;
    // Starts with the position player's texts and replaces both categories for a pitcher. Starters
    // get 55 and 54, other pitchers 56 and 57, where the subject is the lower number. The priority
    // stays 2, against 3 for the pitcher and batter awards.
    AWARD award = {NEWS_TYPE_AWARDS, 2, 53, 52, -1};
    if (is_pitcher(*player)) {
        const bool starter = is_starter(*player);
        award.subject_category = starter ? 55 : 56;
        award.body_category = starter ? 54 : 57;
    }
    post_award(award, player, team, league, sub_league);
}

// The winners arrive as finished text, so no player or club ids can be attached and only the
// league is linked. The league is therefore required here, unlike in post_award. Null winners are
// treated as empty text.
void send_fielding_award_message(const char *winners, LEAGUE *league, int32_t sub_league)
{
    DATABASE *database = get_loaded_database();
    if (!database || !league)
        return;
    const SUB_LEAGUE *sub = league->get_sub_league(sub_league);
    const VOND_STRING winners_text(winners ? winners : "");
    auto text = [&](int32_t category) {
        return get_category_message_text(category, {{&winners_text, TEXT_ARGUMENT_STRING},
                                                    {league, TEXT_ARGUMENT_LEAGUE},
                                                    {sub, TEXT_ARGUMENT_SUBLEAGUE}});
    };
    auto message = make_news_message(*database, NEWS_TYPE_AWARDS, 2, SENDER_NONE, league->league_id);
    message->set_subject(text(61).c_str());
    message->set_body(text(60).c_str());
    message->add_league_id(league->league_id);
    post_composed_message(*database, std::move(message));
}

// Does not go through post_award because the winner is a PERSON and not a PLAYER. The message
// carries the club and, if there is one, the league, but no player id.
void send_manager_award_message(PERSON *winner, TEAM *team, LEAGUE *league, int32_t sub_league)
{
    DATABASE *database = get_loaded_database();
    if (!database || !winner || !team)
        return;
    const SUB_LEAGUE *sub = league ? league->get_sub_league(sub_league) : nullptr;
    const std::initializer_list<CATEGORY_ARGUMENT> arguments = {{winner, TEXT_ARGUMENT_PERSON},
                                                                {team, TEXT_ARGUMENT_TEAM},
                                                                {league, TEXT_ARGUMENT_LEAGUE},
                                                                {sub, TEXT_ARGUMENT_SUBLEAGUE}};
    auto message = make_news_message(*database, NEWS_TYPE_AWARDS, 2, SENDER_NONE, team->team_id);
    message->set_subject(get_category_message_text(59, arguments).c_str());
    message->set_body(get_category_message_text(58, arguments).c_str());
    message->add_team_id(team->team_id);
    if (league)
        message->add_league_id(league->league_id);
    post_composed_message(*database, std::move(message));
}

void send_batting_title_message(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league)
{
    post_award({NEWS_TYPE_AWARDS, 3, 418, 419, -1}, player, team, league, sub_league);
}

void send_batting_triple_crown_message(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league)
{
    // Must run after the new crown is in the league's log, or the ordinal comes out one too low:
    // with one earlier crown and this one recorded, the count is 2.
    const int crowns = league ? count_batting_triple_crowns(*league) : 0;
    post_award({NEWS_TYPE_ACCOMPLISHMENT, 3, 421, 420, -1}, player, team, league, sub_league,
               get_ordinal_text(crowns).c_str());
}

void send_pitching_triple_crown_message(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league)
{
    post_award({NEWS_TYPE_ACCOMPLISHMENT, 3, 437, 436, -1}, player, team, league, sub_league);
}

void send_400_season_message(PLAYER *player, TEAM *team, LEAGUE *league, int32_t sub_league)
{
    post_award({NEWS_TYPE_ACCOMPLISHMENT, 3, 422, 423, -1}, player, team, league, sub_league);
}

void send_hall_of_fame_message(PLAYER *player, LEAGUE *league)
{
    DATABASE *database = get_loaded_database();
    if (!database || !player || !league)
        return;
    int32_t body_category = 425;
    if (is_pitcher(*player)) {
        const PITCHING_STATS &p = player->pitching_totals;
        // The halving is integer division and the comparison strict. With 5 games the limit is 2,
        // so 3 starts select 427 and 2 starts select 426. A pitcher with no games gives 0 > 0,
        // which is false, and gets 426.
        body_category = p.gs > p.g / 2 ? 427 : 426;
    }
    const std::initializer_list<CATEGORY_ARGUMENT> arguments = {{player, TEXT_ARGUMENT_PERSON},
                                                                {league, TEXT_ARGUMENT_LEAGUE}};
    auto message = make_news_message(*database, NEWS_TYPE_ACCOMPLISHMENT, 3, SENDER_NONE, league->league_id);
    message->set_subject(get_category_message_text(424, arguments).c_str());
    message->set_body(get_category_message_text(body_category, arguments).c_str());
    message->add_player_id(player->player_id);
    message->add_league_id(league->league_id);
    post_composed_message(*database, std::move(message));
}

// Besides posting the message it changes its arguments: the player's career totals are
// recalculated before any text is fetched, and the club gets a line in its own news. An unknown
// kind returns before either happens.
void send_career_milestone_message(int kind, PLAYER *player, TEAM *team, TEAM *opponent, GAME *game,
                                   int32_t number)
{
    struct MILESTONE {
        int kind;
        int32_t subject_category;
        int32_t body_category;
        const char *news_line;
        // Selects which career totals are recalculated, batting or pitching, so a new row must set
        // it to match the statistic its texts show.
        bool batting;
    };
    static const MILESTONE MILESTONES[] = {
        {MILESTONE_CAREER_HITS, 428, 429, "%n gets his %m career hit!", true},
        {MILESTONE_CAREER_HOME_RUNS, 433, 432, "%n launches his %m career home run!", true},
        {MILESTONE_CAREER_WINS, 431, 430, "%n records his %m career win!", false},
        {MILESTONE_CAREER_SAVES, 675, 674, "%n notches his %m career save!", false},
    };
    // Stays null when no row matches, and that null is what makes an unknown kind send nothing.
    const MILESTONE *milestone = nullptr;
    for (const MILESTONE &row : MILESTONES)
        if (row.kind == kind)
            milestone = &row;
    DATABASE *database = get_loaded_database();
    if (!milestone || !database || !player || !team)
        return;
    LEAGUE *league = database->get_league(team->league_id);
    // The texts show career numbers.
    if (milestone->batting)
        player->calc_career_batting_stats(0, SPLIT_OVERALL, 0, 0, 0);
    else
        player->calc_career_pitching_stats(0, SPLIT_OVERALL, 0, 0);
    // The category texts receive the bare digits, such as 2000, while the club's news line gets
    // the same number through get_ordinal_text.
    const VOND_STRING number_text(std::to_string(number).c_str());
    // The opponent and the game are passed on even when null; only the opponent's id further down
    // depends on his being present.
    const std::initializer_list<CATEGORY_ARGUMENT> arguments = {{player, TEXT_ARGUMENT_PERSON},
                                                                {team, TEXT_ARGUMENT_TEAM},
                                                                {opponent, TEXT_ARGUMENT_TEAM},
                                                                {&number_text, TEXT_ARGUMENT_STRING},
                                                                {game, TEXT_ARGUMENT_GAME}};
    auto message = make_news_message(*database, NEWS_TYPE_ACCOMPLISHMENT, 3, SENDER_NONE, team->team_id);
    message->set_subject(get_category_message_text(milestone->subject_category, arguments).c_str());
    std::string body = get_category_message_text(milestone->body_category, arguments).c_str();
    team->add_news_line(milestone_line(milestone->news_line, *player, number).c_str(), true);
    body += std::string("(nl)(nl)") + get_player_career_summary_text(player, league).c_str();
    message->set_body(body.c_str());
    message->add_player_id(player->player_id);
    message->add_team_id(team->team_id);
    if (opponent)
        message->add_team_id(opponent->team_id);
    message->add_league_id(team->league_id);
    post_composed_message(*database, std::move(message));
}
