// league_structure_news.cpp - the league's expansion, relocation,
// renaming and rule changes as news and as dated notes.
#include "news/composers/league_structure_news.h"

#include <cstdint>
#include <string>
#include <utility>

#include "model/leagues/league.h"
#include "model/leagues/league_history.h"
#include "model/leagues/league_structure.h"
#include "model/people/coach.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "news/mail/message_composer.h"
#include "news/mail/news_types.h"
#include "platform/ptr_array.h"
#include "utilities/number_text.h"

namespace {

constexpr uint8_t STRUCTURE_NEWS_PRIORITY = 3;

// A changed setting: its texts, one body per direction, and the words the
// note uses for them.
struct SETTING_CHANGE {
    // rule_texts searches the table for this value, so the rows may stand in any order.
    int kind;
    // Starts with a space because the league's abbreviation is put directly in front of it when
    // the message is made.
    const char *subject;
    const char *increase_body;
    const char *decrease_body;
    // Uses other placeholders than the subject and bodies: %w for the direction and %g for the new
    // value, where those have %n.
    const char *note;
    // Only the word for a decrease varies from row to row; an increase is told as "increased" for
    // every row.
    const char *decrease_word;
};

// Schedule length is not in the table, because its news also tells the size of the change. Each
// body holds %n once, and rule_texts fills it with a single call.
const SETTING_CHANGE SETTING_CHANGES[] = {
    {STRUCTURE_ACTIVE_ROSTER, " BREAKING NEWS: Active Roster Size Now %n",
     "League officials have just announced that the active roster size limit has been increased to %n players.",
     "League officials have just announced that the active roster size limit has been lowered to %n players.",
     "Active roster size %w to %g players.", "lowered"},
    {STRUCTURE_EXPANDED_ROSTER, " BREAKING NEWS: Expanded Roster Size Now %n",
     "League officials have just announced that the expanded roster size limit has been increased to %n players.",
     "League officials have just announced that the expanded roster size limit has been lowered to %n players.",
     "Expanded roster size %w to %g players.", "lowered"},
    {STRUCTURE_SECONDARY_ROSTER, " BREAKING NEWS: Secondary Roster Size Now %n",
     "League officials have just announced that the secondary roster size limit has been increased to %n players. "
     "Meanwhile, expanded roster size has been set to the same number of players.",
     "League officials have just announced that the secondary roster size limit has been lowered to %n players. "
     "Meanwhile, expanded roster size has been set to the same number of players.",
     "Secondary roster size %w to %g players.", "lowered"},
    {STRUCTURE_DISABLED_LIST, " BREAKING NEWS: Disabled List Length Now %n Days",
     "League officials have just announced that the length of the minimum stay on the disabled list has been "
     "increased to %n days.",
     "League officials have just announced that the length of the minimum stay on the disabled list has been "
     "reduced to %n days.",
     "Disabled list length %w to %g days.", "shortened"},
    {STRUCTURE_DFA_PERIOD, " BREAKING NEWS: Rule Change Announced",
     "League officials have just announced that the DFA period length has been increased to %n days.",
     "League officials have just announced that the DFA period length has been shortened to %n days.",
     "DFA period length %w to %g days.", "shortened"},
    {STRUCTURE_WAIVER_PERIOD, " BREAKING NEWS: Rule Change Announced",
     "League officials have just announced that the waiver period length has been increased to %n days.",
     "League officials have just announced that the waiver period length has been shortened to %n days.",
     "Waiver period length %w to %g days.", "shortened"},
    {STRUCTURE_FREE_AGENCY, " BREAKING NEWS: Rule Change Announced",
     "League officials have just announced that the minimum service time required to reach free agency has been "
     "increased to %n years. This will result in a longer period which teams have control over their young players.",
     "League officials have just announced that the minimum service time required to reach free agency has been "
     "reduced to %n years. This will enable players to test the open market earlier and thus earn more money during "
     "their career.",
     "Free agency minimum service time %w to %g years.", "decreased"},
    {STRUCTURE_ARBITRATION, " BREAKING NEWS: Rule Change Announced",
     "League officials have just announced that the minimum service time required to be arbitration eligible has "
     "been increased to %n years. This ensures a longer period which teams can pay their young players the minimum "
     "salary, resulting in better payroll flexibility.",
     "League officials have just announced that the minimum service time required to be arbitration eligible has "
     "been reduced to %n years. This will enable players to earn higher salaries through arbitration one year "
     "earlier than before.",
     "Arbitration eligibility minimum service time %w to %g years.", "decreased"},
};

// Reads the setting as it stands now. The change must already be applied to the league when the
// news is sent, or the texts would announce the old value as the new one.
int32_t setting_value(const LEAGUE &league, int kind)
{
    switch (kind) {
    case STRUCTURE_SCHEDULE_LENGTH: return league.rules_schedule_games_per_team;
    case STRUCTURE_ACTIVE_ROSTER: return league.rules_active_roster_limit;
    case STRUCTURE_EXPANDED_ROSTER: return league.rules_expanded_roster_limit;
    case STRUCTURE_SECONDARY_ROSTER: return league.rules_secondary_roster_limit;
    case STRUCTURE_DISABLED_LIST: return league.rules_disabled_list_length;
    case STRUCTURE_DFA_PERIOD: return league.rules_dfa_period_length;
    case STRUCTURE_WAIVER_PERIOD: return league.rules_waiver_period_length;
    case STRUCTURE_FREE_AGENCY: return league.rules_fa_minimum_years;
    case STRUCTURE_ARBITRATION: return league.rules_salary_arbitration_minimum_years;
    // Kinds without a numeric setting end up here. rule_texts turns the 0 into text but then finds
    // no row for such a kind, so it is not shown.
    default: return 0;
    }
}

// The texts of one change, filled.
struct STRUCTURE_TEXTS {
    // Still lacks the league's abbreviation, which send_league_structure_news puts in front.
    VOND_STRING subject;
    VOND_STRING body;
    VOND_STRING note;
    // Kind and value are stored with the dated note. Both are single bytes, so a value can be 0 to
    // 255; a schedule of 162 games fits. The value stays 0 where the kind alone says enough, as
    // for a relocation or a changed mound.
    uint8_t note_kind = 0;
    uint8_t note_value = 0;
};

// Changes the text in place. Several placeholders share their first letters, so the order of the
// calls can matter.
void fill(VOND_STRING *text, const char *placeholder, const std::string &value)
{
    fill_placeholder(text, placeholder, value.c_str());
}

// Last season's totals of both sub-leagues.
struct LAST_SEASON {
    double batting_average = 0;
    double earned_run_average = 0;
};

// Adds up the raw counts of both sub-leagues and divides once, so that the larger one weighs more.
// 1,000 hits in 4,000 at-bats and 600 in 2,000 give 1,600 / 6,000, about .267, not the .275 that
// averaging the two rates would give.
LAST_SEASON last_season(const LEAGUE &league)
{
    int64_t hits = 0;
    int64_t at_bats = 0;
    int64_t earned_runs = 0;
    int64_t outs = 0;
    for (int32_t i = 0; i < league.histories.count(); ++i) {
        const LEAGUE_HISTORY *history = league.histories.get(i);
        // Only records of the season before the current one count. The loop does not stop at the
        // first match, so several records of that year would be added together.
        if (!history || history->year != league.season_year - 1)
            continue;
        for (int s = 0; s < LEAGUE_HISTORY_SUB_LEAGUES; ++s) {
            hits += history->batting_stats[s].h;
            at_bats += history->batting_stats[s].ab;
            earned_runs += history->pitching_stats[s].er;
            // Innings are turned into outs, with ipf as the extra outs: 100 innings and 2 outs
            // make 302. Whole outs can be summed exactly, which fractions of innings could not.
            outs += 3 * static_cast<int64_t>(history->pitching_stats[s].ip) + history->pitching_stats[s].ipf;
        }
    }
    LAST_SEASON totals;
    // Without at-bats the average stays 0, which avoids dividing by zero when last season has no
    // record.
    if (at_bats > 0)
        totals.batting_average = static_cast<double>(hits) / static_cast<double>(at_bats);
    // Nine innings are 27 outs, hence the factor: 400 earned runs in 2,700 outs, or 900 innings,
    // give 27 * 400 / 2,700 = 4.00. Without outs the result stays 0.
    if (outs > 0)
        totals.earned_run_average = 27.0 * static_cast<double>(earned_runs) / static_cast<double>(outs);
    return totals;
}

// "%o": the owner's full name and a comma, or "the" without an owner.
std::string owner_words(const DATABASE &database, const TEAM &team)
{
    // An owner id of 0 or less is not looked up. An id that finds nobody ends in the same wording
    // as no owner at all.
    const COACH *owner = team.owner > 0 ? database.get_coach(team.owner) : nullptr;
    // The comma belongs to the sentence around it: the bodies continue with "owner of the", giving
    // either "Name, owner of the" or "the owner of the".
    return owner ? std::string(owner->get_full_name(false).c_str()) + "," : "the";
}

// Writes the news of one team's move or new nickname. Every kind other than a relocation is
// treated as a nickname change, so the caller must pass only these two. An unknown team returns
// false, and then nothing is sent.
bool team_texts(const DATABASE &database, const LEAGUE &league, int kind, int32_t team_id, STRUCTURE_TEXTS *texts)
{
    const TEAM *team = database.get_team(team_id);
    if (!team)
        return false;
    // The old name is taken from last season, while the new city, nickname and link come from the
    // team as it is now. The team must therefore have been changed before this runs.
    const std::string old_name = team->get_name_in_year(league.season_year - 1, true).c_str();
    const std::string owner = owner_words(database, *team);
    const std::string link = team->get_html_link(true).c_str();
    if (kind == STRUCTURE_RELOCATION) {
        const std::string city = team->get_name_copy(false).c_str();
        const PARK *park = database.get_park(team->park_id);
        texts->subject.set(" BREAKING NEWS: %on Move To %n");
        fill(&texts->subject, "%on", old_name);
        fill(&texts->subject, "%n", city);
        texts->body.set("Disappointed by the lack of recent success and a below-average fan support, %o owner of the "
                        "%on has decided to pack his bags and move the franchise to %n. The team will be called the "
                        "%cn, and a new color scheme and uniform has been revealed already.\n\nBaseball fans in %n "
                        "celebrated all day after the announcement, looking forward to big league baseball in "
                        "%s-seat %p.");
        // "%on" is filled before "%o" because the shorter placeholder is also the beginning of the
        // longer one and could match inside it.
        fill(&texts->body, "%on", old_name);
        fill(&texts->body, "%o", owner);
        fill(&texts->body, "%n", city);
        fill(&texts->body, "%cn", link);
        // The city stands in two places in this body, and each place gets its own call.
        fill(&texts->body, "%n", city);
        // Without a park the text gets 0 seats and an empty park name instead of reading through a
        // null pointer.
        fill(&texts->body, "%s", std::to_string(park ? park->capacity : 0));
        fill(&texts->body, "%p", park ? park->name.c_str() : "");
        texts->note.set("The %on relocate to %n.");
        fill(&texts->note, "%on", old_name);
        fill(&texts->note, "%n", city);
        texts->note_kind = STRUCTURE_RELOCATION;
        return true;
    }
    // From here on the change is a nickname. The subject and the note use the bare nickname, while
    // the body links the team under its current name.
    const std::string nickname = team->nickname.c_str();
    texts->subject.set(" BREAKING NEWS: %on Renamed To %n");
    fill(&texts->subject, "%on", old_name);
    fill(&texts->subject, "%n", nickname);
    texts->body.set("Hoping for a breeze of fresh air after disappointing seasons recently, %o owner of the %on has "
                    "decided to rename the franchise to the %e. A new color scheme and uniform has been revealed "
                    "already.\n\nFans in %n seem to like the change as polls show an increase of interest for the "
                    "team.");
    // The same order as for the relocation: "%on" has to be gone before "%o" is filled.
    fill(&texts->body, "%on", old_name);
    fill(&texts->body, "%o", owner);
    fill(&texts->body, "%e", link);
    // In this body %n is the name without the nickname, for the fans of the place, whereas in the
    // subject and the note %n is the new nickname.
    fill(&texts->body, "%n", team->get_name_copy(false).c_str());
    texts->note.set("The %on change nickname to %n.");
    fill(&texts->note, "%on", old_name);
    fill(&texts->note, "%n", nickname);
    texts->note_kind = STRUCTURE_NEW_NICKNAME;
    return true;
}

// Has no failure result, and the caller always sends what it writes. The new teams must already be
// in the league and flagged as expansion teams, since this flag is the only way they are found
// here.
void expansion_texts(const LEAGUE &league, STRUCTURE_TEXTS *texts)
{
    const std::string name = league.name.c_str();
    texts->subject.set(" BREAKING NEWS: League Expands By Two Teams");
    texts->body.set("Today the %ln announced the league expansion by two teams! The new teams are the %t1 and the "
                    "%t2.\n\nExisting teams have to submit the protection lists for the upcoming expansion draft until "
                    "tomorrow. The draft itself is held one day later.\n\nThis event marks a new era in %ln history!");
    // The league's name stands twice in the body, so the call is made twice.
    fill(&texts->body, "%ln", name);
    fill(&texts->body, "%ln", name);
    texts->note.set("League expansion by two teams: %t1 and %t2.");
    PTRARRAY teams;
    league.get_teams(&teams, true);
    int number = 0;
    for (int32_t i = 0; i < teams.count(); ++i) {
        const TEAM *team = teams.get_as<TEAM>(i);
        if (!team || !team->expansion_team)
            continue;
        // The number rises only for flagged teams: the first one found fills %t1 and the second
        // %t2, in the order in which the league lists them. The texts have places for these two
        // only.
        const std::string placeholder = "%t" + std::to_string(++number);
        const std::string team_name = team->get_name(true).c_str();
        fill(&texts->body, placeholder.c_str(), team_name);
        fill(&texts->note, placeholder.c_str(), team_name);
    }
    texts->note_kind = STRUCTURE_EXPANSION;
}

// Handles the settings that have a number. It returns false for any other kind, which tells the
// caller to try other_texts. The number parameter is used for the schedule length alone, as the
// count of games added or removed.
bool rule_texts(const LEAGUE &league, int kind, bool increase, int number, STRUCTURE_TEXTS *texts)
{
    const std::string value = std::to_string(setting_value(league, kind));
    // Set before it is known whether the kind belongs here; other_texts sets it again when this
    // method returns false.
    texts->note_kind = static_cast<uint8_t>(kind);
    // The schedule has two figures, the difference and the new total. Going from 154 to 162 games
    // with number 8, the subject says "Increases to 162 Games" and the body says "grow by 8 games"
    // and "total of 162 games".
    if (kind == STRUCTURE_SCHEDULE_LENGTH) {
        texts->subject.set(" BREAKING NEWS: Schedule Length %w to %g Games");
        fill(&texts->subject, "%w", increase ? "Increases" : "Shortened");
        fill(&texts->subject, "%g", value);
        if (increase)
            texts->body.set("In an effort to generate more revenue, league officials today announced that the "
                            "schedule length for the following seasons will grow by %g games. Teams will now play a "
                            "total of %t games during the regular season.\n\nPlayers were not happy with the change, "
                            "fearing even more wear and tear during the prolonged season. Fans meanwhile seem to be "
                            "generally pleased, the change gives them the chance to enjoy watching their favorite "
                            "players more often.");
        else
            texts->body.set("In an effort to decrease the wear and tear on players during the season, league "
                            "officials have decided to cut down the length of the regular season to %t games. Ticket "
                            "prices are expected to rise accordingly in order to compensate for the projected loss in "
                            "revenue.\n\nPlayers welcomed the change, as a shorter season means less risk for injury "
                            "and fatigue-related issues.");
        // In the body %g is the difference and %t the new total, but in the subject and the note
        // %g is the total. Only the text for a longer schedule mentions the difference.
        fill(&texts->body, "%g", std::to_string(number));
        fill(&texts->body, "%t", value);
        texts->note.set("Schedule length %w to %g games.");
        // The note needs its own lower-case words, as the subject's are capitalised for a
        // headline.
        fill(&texts->note, "%w", increase ? "increases" : "shortened");
        fill(&texts->note, "%g", value);
        texts->note_value = static_cast<uint8_t>(setting_value(league, kind));
        return true;
    }
    for (const SETTING_CHANGE &change : SETTING_CHANGES) {
        if (change.kind != kind)
            continue;
        // The row's texts are copied into the result before filling, so the table's templates stay
        // unchanged for the next use.
        texts->subject.set(change.subject);
        fill(&texts->subject, "%n", value);
        texts->body.set(increase ? change.increase_body : change.decrease_body);
        fill(&texts->body, "%n", value);
        texts->note.set(change.note);
        // For the disabled list going down to 10 days, the note becomes "Disabled list length
        // shortened to 10 days."
        fill(&texts->note, "%w", increase ? "increased" : change.decrease_word);
        fill(&texts->note, "%g", value);
        texts->note_value = static_cast<uint8_t>(setting_value(league, kind));
        return true;
    }
    // Reached for kinds that are neither the schedule length nor in the table.
    return false;
}

// Handles the changes that are a switch or a fixed event. There is no direction parameter: for the
// switches it is read from the league's present state, so the switch must be set before the news
// is sent. The number matters only for the designated hitter.
bool other_texts(const LEAGUE &league, int kind, int number, STRUCTURE_TEXTS *texts)
{
    texts->note_kind = static_cast<uint8_t>(kind);
    switch (kind) {
    case STRUCTURE_DESIGNATED_HITTER: {
        // Here number selects the sub-league. If there is no such sub-league, false is returned
        // and no news is made.
        const SUB_LEAGUE *sub = league.get_sub_league(number);
        if (!sub)
            return false;
        const bool uses = sub->designated_hitter != 0;
        texts->subject.set(uses ? " BREAKING NEWS: %s Institutes Designated Hitter"
                                : " BREAKING NEWS: %s Gets Rid Of Designated Hitters");
        // The headline takes the short form of the sub-league; the body and the note take its full
        // name.
        fill(&texts->subject, "%s", sub->abbr.c_str());
        texts->body.set(uses ? "League officials have just announced that the %s has established the designated "
                               "hitter rule. The move is intended to add more offense to the game."
                             : "League officials have just announced that the %s no longer allows the use of "
                               "designated hitters, forcing pitchers to hit for themselves. The rule change is "
                               "intended to bring back a new level of strategy to the game.");
        fill(&texts->body, "%s", sub->name.c_str());
        texts->note.set(uses ? "%s introduces Designated Hitter rule." : "%s removes Designated Hitter rule.");
        fill(&texts->note, "%s", sub->name.c_str());
        texts->note_value = uses ? 1 : 0;
        return true;
    }
    case STRUCTURE_DEMOTION_RIGHT: {
        // The setting is worded as a negative: a value other than 0 means that players may not
        // refuse, so the right has been removed.
        const bool removed = league.no_refuse_minor_assignment != 0;
        texts->subject.set(" BREAKING NEWS: Rule Change Announced");
        texts->body.set(removed ? "League officials have just announced a rule change which removes the right for "
                                  "veteran player to refuse their demotion to a minor league team. This change should "
                                  "give teams more flexibility for setting up the active roster."
                                : "League officials have just announced a rule change which introduces the right for "
                                  "players with 6 years or more of major league service to refuse a demotion to a "
                                  "minor league team. This change will give veteran players more job security.");
        texts->note.set(removed ? "Removed right to refuse minor league assignment."
                                : "Introduced right to refuse minor league assignment.");
        // A 1 here records a removal, while for the designated hitter and the minor league options
        // a 1 records an introduction. Code reading the notes has to look at the kind first.
        texts->note_value = removed ? 1 : 0;
        return true;
    }
    case STRUCTURE_OPTIONS: {
        // Any value other than 0 counts as having options, and the note stores it as plain 1 or 0.
        const bool options = league.rules_minor_league_options != 0;
        texts->subject.set(" BREAKING NEWS: Rule Change Announced");
        texts->body.set(options ? "League officials have just announced the introduction of minor league options. "
                                  "Players have three option years which they can spend in the minor leagues while on "
                                  "the secondary roster. Players out of options may not be demoted without clearing "
                                  "irrevocable waivers."
                                : "League officials have just announced that minor league option years are no longer "
                                  "valid. Players can now be demoted without clearing waivers unless they have the "
                                  "right to refuse a demotion.");
        texts->note.set(options ? "Introduced minor league options." : "Removed minor league options system.");
        texts->note_value = options ? 1 : 0;
        return true;
    }
    case STRUCTURE_LOWER_MOUND:
        texts->subject.set(" BREAKING NEWS: Mound Lowered, Offense Expected");
        texts->body.set("League officials have just announced that the maximum height of the pitching mound has been "
                        "reduced. This will likely result in an increased offense, making the game more attractive to "
                        "fans. Last year players hit just a combined %e in the %l.");
        // In this text %e is last season's batting average over both sub-leagues; in the text for
        // the higher mound the same placeholder takes the earned run average. With no record of
        // last season either shows a zero rate.
        fill(&texts->body, "%e", rate_to_text_3(last_season(league).batting_average));
        fill(&texts->body, "%l", league.name.c_str());
        // No note value is set for the mound, since lowering and raising are separate kinds.
        texts->note.set("Mound height lowered, more offense expected.");
        return true;
    case STRUCTURE_HIGHER_MOUND:
        texts->subject.set(" BREAKING NEWS: Mound Height Increased");
        texts->body.set("League officials have just announced that the maximum height of the pitching mound has been "
                        "increased. This will likely result in a deflated offense, making the game more attractive "
                        "to defensive-minded fans. Last season, pitchers has a combined ERA of %e in the %l.");
        fill(&texts->body, "%e", double_to_text_2(last_season(league).earned_run_average));
        fill(&texts->body, "%l", league.name.c_str());
        texts->note.set("Mound height increased, less offense expected.");
        return true;
    // A fixed text that uses neither the league's data nor the number, so it only fits the one
    // event it describes.
    case STRUCTURE_REALIGNMENT:
        texts->subject.set(" BREAKING NEWS: Houston Astros Move To AL West");
        texts->body.set("Today baseball's landscape changed. In a move announced back in early 2012, the Houston "
                        "Astros move from the NL Central to the AL West, giving each league 15 teams. This results in "
                        "interleague play all year long!\n\nHouston fans are pleased that the recently unsuccessful "
                        "franchise will get a fresh start in the Junior Circuit.");
        texts->note.set("Houston Astros move to AL West.");
        // Overrides the kind set at the top: the dated note is filed as a relocation, not as a
        // realignment.
        texts->note_kind = STRUCTURE_RELOCATION;
        return true;
    default: return false;
    }
}

}  // namespace

// Passes the change to the text function for its kind, then puts the result out twice, as a
// message to the managers and as a dated note of the league. The number depends on the kind: a
// team id for a relocation or nickname, a sub-league for the designated hitter, the games added or
// removed for the schedule. The increase flag matters only to rule_texts. The league must already
// hold the new state.
void send_league_structure_news(int kind, LEAGUE *league, bool increase, int number)
{
    DATABASE *database = get_loaded_database();
    if (!database || !league)
        return;
    STRUCTURE_TEXTS texts;
    bool made = false;
    if (kind == STRUCTURE_EXPANSION) {
        expansion_texts(*league, &texts);
        made = true;
    } else if (kind == STRUCTURE_RELOCATION || kind == STRUCTURE_NEW_NICKNAME) {
        made = team_texts(*database, *league, kind, number, &texts);
    } else {
        // other_texts runs only if rule_texts does not know the kind. A kind handled by both would
        // get the numeric wording.
        made = rule_texts(*league, kind, increase, number, &texts) || other_texts(*league, kind, number, &texts);
    }
    // Leaving before anything is created means that an unknown kind, team or sub-league produces
    // neither a message nor a note.
    if (!made)
        return;
    auto message = make_message(*database, DELIVERY_NEWS, NEWS_TYPE_GENERAL, STRUCTURE_NEWS_PRIORITY,
                                 ADDRESSEE_LEAGUE_MANAGERS, SENDER_LEAGUE, league->league_id);
    // The abbreviation and the subject are joined without a separator, because each subject brings
    // its own leading space: "ABC" gives "ABC BREAKING NEWS: ...".
    message->set_subject((std::string(league->abbr.c_str()) + texts.subject.c_str()).c_str());
    message->set_body(texts.body.c_str());
    message->add_league_id(league->league_id);
    // The note is kept with the league independently of the mail. It uses the short text, with the
    // kind and value beside it.
    league->add_dated_note(texts.note.c_str(), texts.note_kind, texts.note_value);
    // Ownership of the message passes on here, so its subject, body and league id all have to be
    // set before this line.
    post_composed_message(*database, std::move(message));
}
