// scouting_messages.cpp - the recipient of the scouts' mail, the report on
// one player and the discovered amateur.
#include "news/composers/scouting_messages.h"

#include <string>

#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/scouting_report.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "news/mail/message_composer.h"
#include "news/mail/news_types.h"
#include "utilities/game_random.h"
#include "utilities/number_text.h"

namespace {

// Tells the human manager of a scout's club about a player who was scouted or discovered. Both
// senders find the recipient first, put the player on his shortlist, have make_ability_paragraph
// write the scores and the report, and set that paragraph into a stored category text. They differ
// in the categories used, the shortlist sentence and the extras: a season summary for the report,
// the nation for a discovery.
constexpr int32_t CATEGORY_SCOUTING_REPORT_BODY = 81;
constexpr int32_t CATEGORY_SCOUTING_REPORT_SUBJECT = 82;
constexpr int32_t CATEGORY_DISCOVERED_SUBJECT = 87;
constexpr int32_t CATEGORY_DISCOVERED_BODY = 88;

// Any other display setting leaves the scores out of the paragraph; the shortlist sentence and the
// written report still appear.
constexpr int SCOUTING_DISPLAY_STARS = 0;
constexpr int SCOUTING_DISPLAY_VALUES = 1;
// Inclusive: a player of 26 still has his potential told, one of 27 does not.
constexpr int LAST_AGE_WITH_POTENTIAL = 26;

std::string stars_text(int32_t score)
{
    return double_to_text_1(rating_to_stars(score));
}

// The scores of the report, in values or stars by the world's display
// setting, then the shortlist sentence and the written report.
VOND_STRING make_ability_paragraph(const DATABASE &database, const COACH &scout, PLAYER &player,
                                   const SCOUTING_REPORT *report, bool quick_scout_sentence,
                                   const char *shortlist_sentence)
{
    // The scores are worded relative to the league of the scout's team, not the player's. A scout
    // without a team gives league id 0.
    const TEAM *team = database.get_team(scout.team_id);
    const int32_t league_id = team ? team->league_id : 0;
    const std::string league = database.get_league_abbr(league_id).c_str();
    // Stars are the fallback when no world is loaded.
    const int display = database.world ? database.world->overall_rating_display : SCOUTING_DISPLAY_STARS;
    std::string text;
    // Depends on the scout's current task, so the message must be composed before that task is
    // cleared or replaced.
    if (quick_scout_sentence && scout.current_task.type == TASK_QUICK_SCOUT_PLAYER)
        text += "The results may be inaccurate because the quick-scout method was used. ";
    if (report && (display == SCOUTING_DISPLAY_VALUES || display == SCOUTING_DISPLAY_STARS)) {
        const bool values = display == SCOUTING_DISPLAY_VALUES;
        // One formatter for all three scores, so they cannot mix units: 55 is written as "55" in
        // values and as its star count otherwise.
        const auto score = [&](int32_t value) { return values ? std::to_string(value) : stars_text(value); };
        text += values ? "His current ability is rated as a " + score(report->current_grade) + " out of 80, relative to the "
                       : "His current ability is rated as " + score(report->current_grade) + " stars, relative to the ";
        text += league + ". ";
        // The second score appears only when the report names a league and it differs from the
        // scout's; otherwise it would tell the same comparison twice.
        if (report->grade_league_id != 0 && report->grade_league_id != league_id) {
            text += std::string("In his current league, the ") + database.get_league_abbr(report->grade_league_id).c_str()
                    + ", his score is " + score(report->level_grade) + (values ? ". " : " stars. ");
        }
        if (player.age <= LAST_AGE_WITH_POTENTIAL)
            text += "His potential, again relative to the " + league + ", is  " + score(report->potential_grade)
                    + (values ? " out of 80." : " stars.");
    }
    // The sentence passed in starts with its own space and follows the first name directly. It is
    // added even when there is no report.
    text += std::string(" ") + player.get_first_name() + shortlist_sentence;
    // Without a report the paragraph ends after the shortlist sentence.
    if (report)
        text += report->write_report_text().c_str();
    return VOND_STRING(text.c_str());
}

}  // namespace

HUMAN_MANAGER *find_scouting_recipient(const DATABASE &database, const COACH &scout)
{
    const TEAM *team = scout.team_id > 0 ? database.get_team(scout.team_id) : nullptr;
    if (!team)
        return nullptr;
    // The active manager comes first when he runs the scout's team; otherwise the team's human_id
    // decides. The result is null for a scout without a club and for a club without a human
    // manager.
    HUMAN_MANAGER *active = database.active_human_manager;
    if (active && active->team_id == team->team_id)
        return active;
    return team->human_id > 0 ? database.get_human_manager(team->human_id) : nullptr;
}

void send_scouting_report_message(PLAYER *player, COACH *scout, SCOUTING_REPORT *report)
{
    DATABASE *database = get_loaded_database();
    if (!database || !player || !scout)
        return;
    HUMAN_MANAGER *recipient = find_scouting_recipient(*database, *scout);
    // Returns before the shortlist is touched, so without a recipient nothing changes.
    if (!recipient)
        return;
    // The paragraph says that the player has been added, so this belongs with the message and must
    // not be dropped on its own.
    recipient->add_to_shortlist(player->player_id);
    // True allows the warning about quick-scout results. The paragraph is kept in a local because
    // its address goes into the argument list below.
    const VOND_STRING paragraph = make_ability_paragraph(
        *database, *scout, *player, report, true,
        " has been added to your player shortlist. Here is the complete scouting report: \n\n");
    auto message =
        make_personal_message(*database, recipient->player_id, NEWS_TYPE_GENERAL, SENDER_STAFF, scout->player_id);
    message->set_subject(get_category_message_text(CATEGORY_SCOUTING_REPORT_SUBJECT,
                                                   {{player, TEXT_ARGUMENT_PERSON}, {scout, TEXT_ARGUMENT_PERSON}})
                             .c_str());
    // The arguments go by position: player, scout, paragraph. The body for a discovery has another
    // order.
    VOND_STRING body = get_category_message_text(
        CATEGORY_SCOUTING_REPORT_BODY,
        {{player, TEXT_ARGUMENT_PERSON}, {scout, TEXT_ARGUMENT_PERSON}, {&paragraph, TEXT_ARGUMENT_STRING}});
    // The season summary is not part of the category text; it is appended behind it, after two
    // line break marks.
    body.append("(nl)(nl)");
    body.append(get_player_season_summary_text(nullptr, player, false));
    message->set_body(body.c_str());
    post_composed_message(*database, std::move(message));
}

void send_player_discovered_message(PLAYER *player, COACH *scout, NATION *nation, SCOUTING_REPORT *report)
{
    DATABASE *database = get_loaded_database();
    if (!database || !player || !scout)
        return;
    HUMAN_MANAGER *recipient = find_scouting_recipient(*database, *scout);
    if (!recipient)
        return;
    recipient->add_to_shortlist(player->player_id);
    // False leaves out the quick-scout warning, whatever the scout's task is. The 14 days are only
    // wording here: this function neither sets nor checks a deadline, so a change to the actual
    // period needs this text changed too.
    const VOND_STRING paragraph =
        make_ability_paragraph(*database, *scout, *player, report, false,
                               " has been added to your player shortlist. You have 14 days until the player will be "
                               "available to the whole league as a free agent. Here is the complete scouting "
                               "report: \n\n");
    // The nation may be null and the message is still sent. The name is held in a local because
    // both the subject and the body take its address.
    const VOND_STRING nation_name(nation ? nation->name.c_str() : "");
    auto message =
        make_personal_message(*database, recipient->player_id, NEWS_TYPE_GENERAL, SENDER_STAFF, scout->player_id);
    message->set_subject(get_category_message_text(CATEGORY_DISCOVERED_SUBJECT, {{player, TEXT_ARGUMENT_PERSON},
                                                                                 {scout, TEXT_ARGUMENT_PERSON},
                                                                                 {&nation_name, TEXT_ARGUMENT_STRING}})
                             .c_str());
    // Here the nation comes third and the paragraph fourth, so the argument list of the scouting
    // report cannot be reused.
    message->set_body(get_category_message_text(CATEGORY_DISCOVERED_BODY, {{player, TEXT_ARGUMENT_PERSON},
                                                                          {scout, TEXT_ARGUMENT_PERSON},
                                                                          {&nation_name, TEXT_ARGUMENT_STRING},
                                                                          {&paragraph, TEXT_ARGUMENT_STRING}})
                          .c_str());
    post_composed_message(*database, std::move(message));
}
