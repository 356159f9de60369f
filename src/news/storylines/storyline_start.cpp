// storyline_start.cpp - the trigger call, the start of a storyline, its
// selection and first article, and the order by usage.
#include "news/storylines/storyline_start.h"

#include <memory>
#include <string>

#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "news/storylines/storyline.h"
#include "news/storylines/storyline_conditions.h"
#include "news/storylines/storyline_engine.h"
#include "news/storylines/storyline_vocabulary.h"
#include "news/storylines/text_variants.h"
#include "utilities/file_utilities.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"
#include "utilities/text_tokens.h"

namespace {

// Starts storylines and picks the articles they publish. A trigger or direct call passes a league
// and further subjects to the engine, which draws one roll, takes the first storyline in list
// order that qualifies and publishes its opening article into the engine's current output. If a
// question or a follower comes next, the story is stored as an ongoing one with its subjects. Both
// lists are then reordered by usage, which is what makes "first that qualifies" favour the rarely
// used. Consequences and the message are applied last, from the finished output.
constexpr int32_t MAX_CHANCE = 10000;   // the roll and the chances are in ten-thousandths

// Guards the index into trigger_event_chances. Any other code, 0 included, means a start without
// an event.
bool is_trigger_event(int32_t event)
{
    return event >= 1 && event <= STORYLINE_TRIGGER_EVENT_MAX;
}

// Gives 1 to 10000. A generator value of 0 gives 1, so a chance of 0 never passes; the generator's
// maximum would give 10001 and is cut to 10000, so a chance of 10000 always passes.
int32_t draw_roll()
{
    const int32_t roll = 1 + static_cast<int32_t>(static_cast<double>(game_rand()) / GAME_RAND_MAX * MAX_CHANCE);
    return roll > MAX_CHANCE ? MAX_CHANCE : roll;
}

// Points at the world's own date rather than a copy, and is null without a database or world.
const CALENDAR_DATE *world_date(const DATABASE *database)
{
    return database && database->world ? &database->world->current_date : nullptr;
}

// A null entry counts as unused. The counts are unsigned, so they are compared rather than
// subtracted: a difference such as 3000000000 would turn negative as an int.
int compare_storyline_usage(const STORYLINE *first, const STORYLINE *second)
{
    const uint32_t a = first ? first->usage_count : 0;
    const uint32_t b = second ? second->usage_count : 0;
    return a < b ? -1 : a > b ? 1 : 0;
}

int compare_article_usage(const STORYLINE_ARTICLE *first, const STORYLINE_ARTICLE *second)
{
    const uint32_t a = first ? first->usage_count : 0;
    const uint32_t b = second ? second->usage_count : 0;
    return a < b ? -1 : a > b ? 1 : 0;
}

}  // namespace

// The shuffle draws random numbers, so calling this more or less often changes later random
// results. List positions noted before the call no longer hold after it.
void sort_storylines_by_usage(OWNED_PTRARRAY<STORYLINE> *storylines)
{
    shuffle_pointer_array(storylines);
    storylines->sort(compare_storyline_usage);
}

void sort_articles_by_usage(OWNED_PTRARRAY<STORYLINE_ARTICLE> *articles)
{
    shuffle_pointer_array(articles);
    articles->sort(compare_article_usage);
}

// A negative previous_id asks for an opening article, one that names no predecessor; 0 and above
// ask for a follower. If article 10 has no previous ids and 11 and 12 both name 10, then -1
// considers only 10, and 10 considers 11 and 12 in their current order. The first whose conditions
// pass wins; null means none did.
STORYLINE_ARTICLE *STORYLINE::choose_article(DATABASE *database, int32_t previous_id) const
{
    for (int32_t i = 0; i < articles.count(); ++i) {
        STORYLINE_ARTICLE *article = articles.get(i);
        if (!article)
            continue;
        if (previous_id >= 0) {
            bool follows = false;
            for (int32_t id : article->previous_ids)
                follows = follows || id == previous_id;
            if (!follows)
                continue;
        } else if (!article->previous_ids.empty()) {
            continue;
        }
        if (check_article_conditions(database, *this, article->last_used_date, article->conditions))
            return article;
    }
    return nullptr;
}

// The slots are the source and the arguments a copy for token replacement, so this must run after
// every change to the slots and before any text is prepared.
void STORYLINE_ENGINE::copy_binding_to_text_arguments()
{
    for (int i = 0; i < STORYLINE_SUBJECT_SLOT_COUNT; ++i) {
        const STORYLINE_SUBJECT_SLOT &slot = subject_slots[static_cast<size_t>(i)];
        // Kind 15 is the text engine's human manager; an owner's tokens
        // there read only the PERSON fields he has.
        arguments.objects[i] = slot.object;
        arguments.kinds[i] = static_cast<intptr_t>(get_storyline_subject_kind(slot.type));
        arguments.extras[i] = slot.id;
    }
}

// Expects the text arguments to match the slots already and the three first-subject pointers to be
// null where they should be filled. A variant of -1 means none has been chosen.
void STORYLINE_ENGINE::prepare_article_output(const STORYLINE_ARTICLE &article, STORYLINE &storyline,
                                              int32_t variant)
{
    // Without a binding nothing is written, and the current output keeps what it held.
    if (!storyline.subject_binding)
        return;
    current_storyline_id.set(storyline.id.c_str());
    current_is_question = article.is_question;
    current_message_mode = article.message_mode;
    // The variant first: a chosen alternative may itself hold tokens.
    current_subject.set(article.subject.c_str());
    apply_text_variant(&current_subject, variant);
    replace_text_tokens(&storyline, &current_subject);
    current_text.set(article.text.c_str());
    apply_text_variant(&current_text, variant);
    replace_text_tokens(&storyline, &current_text);
    // The article keeps ownership; this pointer is good only as long as the article exists.
    current_consequences = article.consequences.get();
    // The earliest slot of each group wins. Players, coaches and owners share one group, so with a
    // coach in slot 1 and a player in slot 2 the coach becomes the first person. The slot's type
    // alone decides the cast, so type and object must agree.
    for (const STORYLINE_SUBJECT_SLOT &slot : subject_slots) {
        switch (get_storyline_subject_kind(slot.type)) {
        case STORYLINE_SUBJECT_KIND::PLAYER:
        case STORYLINE_SUBJECT_KIND::COACH:
        case STORYLINE_SUBJECT_KIND::OWNER:
            if (!first_person_subject)
                first_person_subject = static_cast<PERSON *>(slot.object);
            break;
        case STORYLINE_SUBJECT_KIND::TEAM:
            if (!first_team_subject)
                first_team_subject = static_cast<TEAM *>(slot.object);
            break;
        case STORYLINE_SUBJECT_KIND::LEAGUE:
            if (!first_league_subject)
                first_league_subject = static_cast<LEAGUE *>(slot.object);
            break;
        case STORYLINE_SUBJECT_KIND::NONE: break;
        }
    }
}

STORYLINE *STORYLINE_ENGINE::select_storyline(int32_t event)
{
    if (!is_active)
        return nullptr;
    // One roll serves the event's chance and every storyline's frequency. With a roll of 300, an
    // event chance of 500 passes, a storyline of frequency 200 is skipped and one of 400 is
    // considered. The chances therefore do not multiply: under that event, the 400 storyline gets
    // through on rolls up to 400.
    const int32_t roll = draw_roll();
    if (is_trigger_event(event) && trigger_event_chances[event] < roll)
        return nullptr;
    // The first slot has to hold a league; without one no storyline is selected, not even a forced
    // one.
    const STORYLINE_SUBJECT_SLOT &first = subject_slots[0];
    if (!first.object || first.type != STORYLINE_DATA_OBJECT_TYPE::LEAGUE)
        return nullptr;
    // With no binder installed, only storylines that ask for no data objects can start.
    const auto bind = [this](const STORYLINE &storyline, bool forcing) {
        if (!subject_binder)
            return storyline.data_objects.empty();
        return subject_binder(binder_database, storyline.data_objects, &subject_slots, forcing);
    };
    for (int32_t i = 0; i < storylines.count(); ++i) {
        STORYLINE *candidate = storylines.get(i);
        if (!candidate || candidate->has_errors)
            continue;
        bool qualifies = false;
        // A forced storyline skips the event match and the frequency test, but not the event's
        // chance or the error check above. The bypass also drops its conditions and, if normal
        // binding fails, allows a second try with forcing on.
        if (forced_storyline) {
            if (candidate != forced_storyline)
                continue;
            const STORYLINE_VIEW view(candidate, this);
            qualifies = forced_start_bypass
                     || check_storyline_conditions(database, *candidate, candidate->last_start_date,
                                                   candidate->conditions);
            if (qualifies)
                qualifies = bind(*candidate, false) || (forced_start_bypass && bind(*candidate, true));
        } else {
            const bool has_events = candidate->trigger_events && !candidate->trigger_events->empty();
            // With an event, the storyline must list it; without one, storylines that list events
            // are passed over, so they do not start at random.
            if (is_trigger_event(event) ? !candidate->has_trigger_event(event) : has_events)
                continue;
            if (candidate->random_frequency < roll)
                continue;
            const STORYLINE_VIEW view(candidate, this);
            // Binding comes last because it is handed the live slots to work on; a storyline whose
            // conditions fail never touches them.
            qualifies = check_storyline_conditions(database, *candidate, candidate->last_start_date,
                                                   candidate->conditions)
                     && bind(*candidate, false);
        }
        if (qualifies) {
            // The binder may have changed the slots since start_storyline copied them, so the
            // arguments are copied again.
            copy_binding_to_text_arguments();
            return candidate;
        }
    }
    return nullptr;
}

bool STORYLINE_ENGINE::start_storyline(int32_t event, const CALENDAR_DATE &date, const STORYLINE_SUBJECT_PAIRS &pairs)
{
    if (!is_active)
        return false;
    // The old article state is cleared before the slots are filled from the pairs.
    clear_article_state();
    storyline_step_date() = date;
    for (size_t i = 0; i < pairs.size(); ++i)
        subject_slots[i] = {pairs[i].object, pairs[i].type, storyline_subject_id(pairs[i].type, pairs[i].object)};
    copy_binding_to_text_arguments();
    const STORYLINE_SUBJECT_SLOT &first = subject_slots[0];
    if (first.object && first.type == STORYLINE_DATA_OBJECT_TYPE::LEAGUE
        && static_cast<const LEAGUE *>(first.object)->use_historical_transactions)
        return false;   // no storyline starts where real transactions are replayed

    STORYLINE *storyline = select_storyline(event);
    // A forced storyline gets one selection, successful or not. The returns above this point leave
    // it set for a later call.
    forced_storyline = nullptr;
    if (!storyline)
        return false;
    const STORYLINE_VIEW view(storyline, this);
    // The opening article is chosen before anything is counted, so a storyline with no usable
    // opening keeps its usage and last start date.
    STORYLINE_ARTICLE *article = storyline->choose_article(database, -1);
    if (!article)
        return false;

    const CALENDAR_DATE &today = storyline_step_date();
    storyline->last_start_date = today;
    count_storyline_use(&storyline->usage_count);
    count_storyline_use(&article->usage_count);
    article->last_used_date = today;
    if (article->consequences && article->consequences->injury)
        count_storyline_use(&storyline->injury_count);
    if (article->consequences && article->consequences->career_ending_injury)
        count_storyline_use(&storyline->career_ending_injury_count);

    const int32_t variant = article->has_variants ? choose_text_variant(*article) : -1;
    // The number is only reserved here and the counter moves when a story is stored. With the
    // counter at 7, a continuing story becomes 8, while a single article leaves 7 and a current
    // number of -1.
    const int32_t number = story_counter + 1;
    current_story_number = -1;
    prepare_article_output(*article, *storyline, variant);

    // A question has no follower yet because the reply will decide it. Otherwise the follower's
    // conditions are tested now, not on the day it appears.
    const STORYLINE_ARTICLE *next = article->is_question ? nullptr : storyline->choose_article(database, article->id);
    if (article->is_question || next) {
        auto story = std::make_unique<ONGOING_STORY>();
        story->story_number = number;
        story_counter = number;
        current_story_number = number;
        story->storyline_id.set(storyline->id.c_str());
        story->last_article_id = article->id;
        story->last_article_date = today;
        story->text_variant = variant;
        if (article->is_question) {
            story->is_waiting_for_reply = true;
            story->next_article_id = -1;
        } else {
            story->next_article_id = next->id;
            story->next_article_date = today;
            // The wait belongs to the follower, not to the article just published: a drawn wait of
            // 4 after an article on day 1 makes the next one due on day 5.
            story->next_article_date.add_days(get_random_in_range(next->wait_days_min, next->wait_days_max));
            if (story->text_variant < 0 && next->has_variants)
                story->text_variant = choose_text_variant(*next);
        }
        // The bound subjects are saved with the story, since the engine's slots are reused by the
        // next start; restore_story_subjects loads them back.
        story->set_subjects(subject_slots);
        ongoing_stories.add(std::move(story));
    }

    if (is_logging_on()) {
        const std::string logged = std::string("Storyline started. ID: \"") + storyline->id.c_str()
                                 + "\" - total_usage_counter: " + std::to_string(storyline->usage_count);
        add_to_log_file("start_storyline", logged.c_str());
    }
    // Sorting comes last, so the raised counts move this storyline and article behind less used
    // ones for the next selection.
    sort_storylines_by_usage(&storylines);
    sort_articles_by_usage(&storyline->articles);
    return true;
}

bool STORYLINE_ENGINE::start_storyline(int32_t event, DATABASE *database_used, LEAGUE *league,
                                       const STORYLINE_SUBJECT_PAIRS &pairs)
{
    DATABASE *owner = database_used ? database_used : database;
    if (!owner || !owner->storylines_enabled)
        return false;
    STORYLINE_SUBJECT_PAIRS subjects = pairs;
    // The league only fills an empty first slot; a subject the caller put there is kept.
    if (league && !subjects[0].object)
        subjects[0] = {league, STORYLINE_DATA_OBJECT_TYPE::LEAGUE};
    const CALENDAR_DATE *today = world_date(owner);
    if (!start_storyline(event, today ? *today : CALENDAR_DATE(), subjects))
        return false;
    if (is_storyline_trace_on()) {
        const std::string text = "(" + std::string(current_storyline_id.c_str()) + ") " + current_subject.c_str()
                               + " - " + current_text.c_str();
        sl_trace(today, "start_storyline", text.c_str());
    }
    // Both calls come after a successful start, when the current output belongs to the new
    // article.
    apply_storyline_consequences(owner);
    create_storyline_msg(owner);
    return true;
}

bool start_storyline(int32_t event, DATABASE *database, const STORYLINE_SUBJECT_PAIRS &pairs)
{
    if (!database || !database->storyline_engine)
        return false;
    return database->storyline_engine->start_storyline(event, database, nullptr, pairs);
}

bool trigger_storyline_event(STORYLINE_TRIGGER_EVENT event, DATABASE *database, const LEAGUE *league,
                             STORYLINE_SUBJECT_PAIR first, STORYLINE_SUBJECT_PAIR second,
                             STORYLINE_SUBJECT_PAIR third)
{
    const int32_t code = static_cast<int32_t>(event);
    // The event is traced before any check, so the trace also shows triggers that start nothing.
    if (is_storyline_trace_on())
        sl_trace(world_date(database), "trigger event", storyline_trigger_event_name(code));
    STORYLINE_SUBJECT_PAIRS pairs{};
    pairs[0] = {const_cast<LEAGUE *>(league), league ? STORYLINE_DATA_OBJECT_TYPE::LEAGUE
                                                     : STORYLINE_DATA_OBJECT_TYPE::NONE};
    pairs[1] = first;
    pairs[2] = second;
    pairs[3] = third;
    return start_storyline(code, database, pairs);
}

// The type is a position in the table: 1 gives FANTASY_DRAFT, 12 gives SEASON_START and 30 gives
// PLAYER_OF_WEEK. Inserting or reordering entries would shift the event of every later type, so
// new ones belong at the end; the upper limit follows the table's size.
STORYLINE_TRIGGER_EVENT league_event_trigger_code(int32_t event_type)
{
    using EVENT = STORYLINE_TRIGGER_EVENT;
    static constexpr EVENT EVENTS[] = {
        EVENT::FANTASY_DRAFT,        EVENT::ROOKIE_DRAFT,      EVENT::ROOKIE_DRAFT_POOL,
        EVENT::RULE_5_DRAFT,         EVENT::TRADING_DEADLINE,  EVENT::PROTECTION_LISTS,
        EVENT::EXPANSION_DRAFT,      EVENT::ARBITRATION_HEARINGS, EVENT::ROSTER_EXPANSION,
        EVENT::PRESEASON_START,      EVENT::SPRING_START,      EVENT::SEASON_START,
        EVENT::SEASON_ENDS,          EVENT::ALLSTAR_ANNOUNCEMENT, EVENT::PLAYOFF_START,
        EVENT::OFFSEASON_START,      EVENT::FREE_AGENTS_FILE,  EVENT::WINTER_MEETINGS_START,
        EVENT::WINTER_MEETINGS_ENDS, EVENT::ALLSTAR_GAME,
        // The awards' types, which their own routines fire.
        EVENT::MANAGER_OF_YEAR,      EVENT::BATTER_OF_YEAR,    EVENT::PITCHER_OF_YEAR,
        EVENT::ROOKIE_OF_YEAR,       EVENT::FIELDER_OF_YEAR,   EVENT::ROOKIE_DRAFT_DEADLINE,
        EVENT::BATTER_OF_MONTH,      EVENT::PITCHER_OF_MONTH,  EVENT::ROOKIE_OF_MONTH,
        EVENT::PLAYER_OF_WEEK,
    };
    constexpr int32_t COUNT = static_cast<int32_t>(sizeof EVENTS / sizeof EVENTS[0]);
    return event_type >= 1 && event_type <= COUNT ? EVENTS[event_type - 1] : EVENT::NOT_SET;
}
