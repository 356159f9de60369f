// message_composer.cpp - the composers' shared steps and the summaries.
#include "news/mail/message_composer.h"

#include <string>

#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/grid_values.h"
#include "utilities/text_engine.h"

namespace {

// Creates dated messages, fills their texts from literals or from the text engine's categories,
// and hands them to the database. The personal and news makers both go through make_message;
// post_letter and post_category_news build, fill and post a message in one call, and ownership
// travels by unique_ptr until the database takes it. The summaries recalculate totals on the
// player record itself, test his playing time against a minimum and then render a category text.
// They reach the database through the loaded league, while the posting functions are given theirs.
constexpr uint8_t COMPOSER_SPLIT_OVERALL = 1;
// The three minimums are compared with a strict "less than", so exactly 5 games, 100 games or 50
// innings are enough.
constexpr int32_t SEASON_SUMMARY_MIN_GAMES = 5;
constexpr int32_t CAREER_MIN_GAMES = 100;
constexpr int32_t CAREER_MIN_INNINGS = 50;

// Pitchers count by their role: 11 starter, 12 reliever, 13 closer.

TEAM *existing_team(DATABASE *database, int32_t team_id)
{
    // A missing database and an id of 0 or below both give null, so callers have one result to
    // test for "no team".
    return database && team_id > 0 ? database->get_team(team_id) : nullptr;
}

// The caller's league wins; a null one is replaced by the league of the player's own id. The
// result is still null when he has none or no database is loaded, so callers must test it.
LEAGUE *league_of(LEAGUE *league, const PLAYER &player, DATABASE *database)
{
    if (league)
        return league;
    return database && player.league_id > 0 ? database->get_league(player.league_id) : nullptr;
}

// One code answers both questions of the summaries: above 10 means a pitcher, and the exact value
// then picks the starter, closer or other text.
int32_t position_or_role(const PLAYER &player)
{
    return player.get_position_or_role();
}

}  // namespace

// The fields are copied as given, without a check. Nothing is posted here, so the caller can still
// add texts, ids and a response kind.
std::unique_ptr<MAIL_MESSAGE> make_message(const DATABASE &database, int32_t delivery, int32_t news_type,
                                           uint8_t priority, int32_t addressee_id, int32_t sender_kind,
                                           int32_t sender_id)
{
    auto message = std::make_unique<MAIL_MESSAGE>();
    if (database.world)
        message->date = database.world->current_date;
    message->delivery = delivery;
    message->news_type = news_type;
    message->priority = priority;
    message->addressee_id = addressee_id;
    message->sender_kind = sender_kind;
    message->sender_id = sender_id;
    return message;
}

// Priority is fixed at 0; subject, body and response_kind are left to the caller.
std::unique_ptr<MAIL_MESSAGE> make_personal_message(const DATABASE &database, int32_t manager_id,
                                                    int32_t news_type, int32_t sender_kind, int32_t sender_id)
{
    return make_message(database, DELIVERY_PERSONAL, news_type, 0, manager_id, sender_kind, sender_id);
}

std::unique_ptr<MAIL_MESSAGE> make_news_message(const DATABASE &database, int32_t news_type, uint8_t priority,
                                                int32_t sender_kind, int32_t sender_id)
{
    return make_message(database, DELIVERY_NEWS, news_type, priority, 0, sender_kind, sender_id);
}

// The pointer is taken by value, so the caller must move it in and holds null afterwards. Whatever
// the message needs has to be set before this call.
void post_composed_message(DATABASE &database, std::unique_ptr<MAIL_MESSAGE> message, bool response_needed)
{
    database.post_message(std::move(message), response_needed);
}

void post_letter(DATABASE &database, const LETTER &letter, const std::string &subject, const std::string &body)
{
    auto message = make_personal_message(database, letter.manager ? letter.manager->player_id : 0,
                                         letter.news_type, letter.sender_kind, letter.sender_id);
    // Has to come before the posting, which moves the message away.
    message->response_kind = letter.response_kind;
    message->set_subject(subject.c_str());
    message->set_body(body.c_str());
    post_composed_message(database, std::move(message), letter.response_needed);
}

void post_category_news(DATABASE &database, int32_t news_type, uint8_t priority, int32_t sender_kind,
                        int32_t sender_id, const NEWS_SUBJECTS &subjects, int32_t subject_category,
                        int32_t body_category, std::initializer_list<CATEGORY_ARGUMENT> arguments,
                        const std::string &body_tail)
{
    auto message = make_news_message(database, news_type, priority, sender_kind, sender_id);
    // Ids of 0 or below are left out, so they do not use up a slot of the message.
    if (subjects.player_id > 0)
        message->add_player_id(subjects.player_id);
    if (subjects.league_id > 0)
        message->add_league_id(subjects.league_id);
    if (subjects.team_id > 0)
        message->add_team_id(subjects.team_id);
    // Subject and body are two separate requests with the same arguments, so both categories must
    // expect the same objects in the same slots.
    message->set_subject(get_category_message_text(subject_category, arguments).c_str());
    VOND_STRING body = get_category_message_text(body_category, arguments);
    body.append(body_tail.c_str());
    message->set_body(body.c_str());
    post_composed_message(database, std::move(message));
}

VOND_STRING get_category_message_text(int32_t category, std::initializer_list<CATEGORY_ARGUMENT> arguments)
{
    if (!text_engine)
        return VOND_STRING("#Error: category not found");
    // Slots that get no argument keep a null object and TEXT_ARGUMENT_NONE, which lets the engine
    // call below pass a fixed set. With two arguments, slots 2 to 4 are the empty ones.
    CATEGORY_ARGUMENT pairs[TEXT_REQUEST_PAIRS];
    int index = 0;
    // The bound guards the array: arguments beyond its last slot are dropped silently.
    for (const CATEGORY_ARGUMENT &argument : arguments)
        if (index < TEXT_REQUEST_PAIRS)
            pairs[index++] = argument;
    // The engine reads its objects only; the casts drop const for its
    // untyped slots.
    auto object = [&](int i) { return const_cast<void *>(pairs[i].object); };
    const VOND_STRING &text =
        text_engine->get_category_text(category, object(0), pairs[0].kind, object(1), pairs[1].kind, object(2),
                                       pairs[2].kind, object(3), pairs[3].kind, object(4), pairs[4].kind, -1);
    return VOND_STRING(text.c_str());
}

void fill_placeholder(VOND_STRING *text, const char *placeholder, const char *value)
{
    // The search starts at the text's beginning on each call, so calling again with the same
    // placeholder fills the next one still left. A null value removes the placeholder.
    int32_t position = 0;
    text->replace_next(placeholder, value ? value : "", &position);
}

HUMAN_MANAGER *get_team_human_manager(const DATABASE &database, const TEAM &team, bool of_parent)
{
    // An id whose record is not found counts as no manager, and the parent team may still be
    // asked.
    if (team.human_id > 0)
        if (HUMAN_MANAGER *manager = database.get_human_manager(team.human_id))
            return manager;
    if (!of_parent || team.parent_team_id <= 0)
        return nullptr;
    // Goes up one level only; the parent's own parent is not asked.
    const TEAM *parent = database.get_team(team.parent_team_id);
    return parent && parent->human_id > 0 ? database.get_human_manager(parent->human_id) : nullptr;
}

HUMAN_MANAGER *get_team_or_current_manager(const DATABASE &database, const TEAM &team)
{
    if (HUMAN_MANAGER *manager = get_team_human_manager(database, team, false))
        return manager;
    HUMAN_MANAGER *current = database.active_human_manager;
    // Without the test for an id above 0, a team and a manager that both hold team id 0 would
    // count as a match.
    return current && team.team_id > 0 && current->team_id == team.team_id ? current : nullptr;
}

VOND_STRING get_player_season_summary_text(LEAGUE *league, PLAYER *player, bool flag)
{
    DATABASE *database = get_loaded_database();
    if (!player)
        return VOND_STRING("");
    // Settled before the statistics, which are calculated for this league's id.
    league = league_of(league, *player, database);
    if (!league)
        return VOND_STRING("");
    TEAM *team = existing_team(database, player->team_id);
    if (!team)
        return VOND_STRING(" ");
    SUB_LEAGUE *sub_league = league->get_sub_league(team->sub_league_id);
    const int32_t role = position_or_role(*player);
    const bool pitcher = role > 10;
    int32_t games;
    if (pitcher) {
        // The result lands in the player's own totals, where the next line reads the games, so the
        // call changes the player and must come first.
        player->calc_season_pitching_stats(league->league_id, 0, 0, COMPOSER_SPLIT_OVERALL, -1);
        games = player->pitching_totals.g;
    } else {
        player->calc_season_batting_stats(league->league_id, 0, 0, COMPOSER_SPLIT_OVERALL, -1);
        games = player->batting_totals.g;
    }
    // In the offseason the games do not matter. In other states 4 games give the career text with
    // the flag and a blank without it, while 5 give the season text.
    if (league->league_state == LEAGUE_STATE_OFFSEASON || (games < SEASON_SUMMARY_MIN_GAMES && flag))
        return get_player_career_summary_text(player, league);
    if (games < SEASON_SUMMARY_MIN_GAMES)
        return VOND_STRING(" ");
    // A role above 10 that is neither starter nor closer falls to 94, so a reliever, role 12, gets
    // that text.
    const int32_t category = !pitcher ? 92 : role == ROLE_STARTER ? 93 : role == ROLE_CLOSER ? 95 : 94;
    return get_category_message_text(category, {{league, TEXT_ARGUMENT_LEAGUE},
                                                {player, TEXT_ARGUMENT_PERSON},
                                                {team, TEXT_ARGUMENT_TEAM},
                                                {sub_league, TEXT_ARGUMENT_SUBLEAGUE}});
}

VOND_STRING get_player_career_summary_text(PLAYER *player, LEAGUE *league)
{
    DATABASE *database = get_loaded_database();
    if (!player)
        return VOND_STRING("");
    league = league_of(league, *player, database);
    // The team is not an argument of the career text, but a player without one still gets no
    // summary.
    if (!league || !existing_team(database, player->team_id))
        return VOND_STRING("");
    const int32_t role = position_or_role(*player);
    const bool pitcher = role > 10;
    // Writes to the same totals as the season calculation. When the season summary falls back to
    // this one, the player is left with career figures.
    if (pitcher) {
        player->calc_career_pitching_stats(league->league_id, COMPOSER_SPLIT_OVERALL, 0, 0);
        if (player->pitching_totals.ip < CAREER_MIN_INNINGS)
            return VOND_STRING("");
    } else {
        player->calc_career_batting_stats(league->league_id, COMPOSER_SPLIT_OVERALL, 0, 0, 0);
        if (player->batting_totals.g < CAREER_MIN_GAMES)
            return VOND_STRING("");
    }
    // The codes do not run parallel to the season's: starter, closer and other are 126, 125 and
    // 127 here but 93, 95 and 94 there, so a fixed offset cannot turn one set into the other.
    const int32_t category = !pitcher ? 124 : role == ROLE_STARTER ? 126 : role == ROLE_CLOSER ? 125 : 127;
    return get_category_message_text(category, {{league, TEXT_ARGUMENT_LEAGUE}, {player, TEXT_ARGUMENT_PERSON}});
}

VOND_STRING get_rating_text(int32_t rating)
{
    // The scale is read at each call; a text made earlier keeps the scale it was made with.
    return VOND_STRING(UTILITY_FUNCTIONS::get_rating_string(rating_scales.actual, rating).c_str());
}
