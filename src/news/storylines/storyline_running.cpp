// storyline_running.cpp - how running stories go on: the due test, the
// proceed of one story, the reply choices of a question and the manager's
// answer.
#include "news/storylines/storyline_running.h"

#include <string>

#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "news/storylines/storyline.h"
#include "news/storylines/storyline_engine.h"
#include "news/storylines/storyline_start.h"
#include "news/storylines/text_variants.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

// Moves running stories forward by one article at a time. A story advances either when its date
// has come, through proceed_due_stories, or when a reply is picked, through
// answer_storyline_question, and both paths end in proceed_ongoing_story. That call loads the
// story's subjects into the engine, writes the article into the engine's current output and then
// schedules the next article, waits for a reply or marks the story finished. The output is shared
// engine state, so it has to be used before another article is prepared.
bool names_previous(const STORYLINE_ARTICLE &article, int32_t article_id)
{
    for (int32_t id : article.previous_ids)
        if (id == article_id)
            return true;
    return false;
}

bool is_due(const ONGOING_STORY &story, const CALENDAR_DATE &date)
{
    if (story.finished || story.is_waiting_for_reply)
        return false;
    // One article per story and day: what follows an article of today
    // waits for tomorrow.
    if (story.last_article_date.is_set() && story.last_article_date.same_day(date))
        return false;
    // A day that was skipped does not lose the article: with a next date of day 10, the story is
    // due on day 10 and still due on day 12.
    return date.is_after(story.next_article_date) || date.same_day(story.next_article_date);
}

}  // namespace

void get_successor_articles(const STORYLINE &storyline, int32_t article_id,
                            std::vector<STORYLINE_ARTICLE *> *articles)
{
    articles->clear();
    for (int32_t i = 0; i < storyline.articles.count(); ++i) {
        STORYLINE_ARTICLE *article = storyline.articles.get(i);
        // An article that names itself as previous is left out, so a question cannot offer itself
        // as its own reply.
        if (article && article->id != article_id && names_previous(*article, article_id))
            articles->push_back(article);
    }
}

void get_predecessor_articles(const STORYLINE &storyline, int32_t article_id,
                              std::vector<STORYLINE_ARTICLE *> *articles)
{
    articles->clear();
    const STORYLINE_ARTICLE *article = storyline.find_article(article_id);
    if (!article)
        return;
    for (int32_t id : article->previous_ids)
        if (STORYLINE_ARTICLE *found = storyline.find_article(id))
            articles->push_back(found);
}

void clear_storyline_subject_slots(STORYLINE_SUBJECT_SLOTS *slots)
{
    for (STORYLINE_SUBJECT_SLOT &slot : *slots)
        slot = {};
}

// Brings back the slots saved when the story started. The text arguments are a second copy of the
// slots, so they are refreshed here too; otherwise tokens would be filled with the subjects of
// whichever story ran before.
void STORYLINE_ENGINE::restore_story_subjects(const ONGOING_STORY &story)
{
    subject_slots = story.subjects;
    copy_binding_to_text_arguments();
}

// Finds by running number, not by the storyline's text id. Finished stories are returned as well,
// so callers test that themselves; null means no such number.
ONGOING_STORY *STORYLINE_ENGINE::find_ongoing_story(int32_t story_number) const
{
    for (int32_t i = 0; i < ongoing_stories.count(); ++i) {
        ONGOING_STORY *story = ongoing_stories.get(i);
        if (story && story->story_number == story_number)
            return story;
    }
    return nullptr;
}

bool proceed_ongoing_story(int32_t article_id, STORYLINE_ENGINE *engine, ONGOING_STORY *story,
                           const CALENDAR_DATE &date)
{
    if (!engine || !story)
        return false;
    STORYLINE *storyline = engine->get_storyline(story->storyline_id.c_str());
    if (!storyline)
        return false;
    // A reply passes its own id, because the question before it left next_article_id at -1.
    STORYLINE_ARTICLE *article = storyline->find_article(article_id < 0 ? story->next_article_id : article_id);
    if (!article)
        return false;

    // Counting begins only once the storyline and the article are both found, so a failed call
    // leaves the usage order alone.
    count_storyline_use(&article->usage_count);
    if (article->consequences && article->consequences->injury)
        count_storyline_use(&storyline->injury_count);
    if (article->consequences && article->consequences->career_ending_injury)
        count_storyline_use(&storyline->career_ending_injury_count);
    article->last_used_date = date;

    engine->restore_story_subjects(*story);
    {
        const STORYLINE_VIEW view(storyline, engine);
        // prepare_article_output fills these three only while they are null, so leftovers from an
        // earlier article would otherwise stay in place.
        engine->first_person_subject = nullptr;
        engine->first_team_subject = nullptr;
        engine->first_league_subject = nullptr;
        engine->prepare_article_output(*article, *storyline, story->text_variant);
        engine->current_story_number = story->story_number;

        // The follower is picked now, with its conditions tested as of this step. When its date
        // comes it is published by id and the conditions are not tested again.
        const STORYLINE_ARTICLE *next =
            article->is_question ? nullptr : storyline->choose_article(engine->database, article->id);
        // No follower with passing conditions ends the story at once, even if articles naming this
        // one exist.
        if (!article->is_question && !next) {
            story->finished = true;
        } else {
            story->last_article_id = article->id;
            story->last_article_date = date;
            if (article->is_question) {
                story->is_waiting_for_reply = true;
                story->next_article_id = -1;
                story->next_article_date = CALENDAR_DATE();
            } else {
                story->is_waiting_for_reply = false;
                story->next_article_id = next->id;
                story->next_article_date = date;
                story->next_article_date.add_days(get_random_in_range(next->wait_days_min, next->wait_days_max));
                // One variant serves the whole story: it is drawn at the first article that has
                // variants and kept from then on, so later texts agree with earlier ones.
                if (story->text_variant < 0 && next->has_variants)
                    story->text_variant = choose_text_variant(*next);
            }
        }
    }
    // Reordering waits until the follower is chosen, so that choice still uses the order from
    // before this article was counted.
    sort_articles_by_usage(&storyline->articles);

    if (is_storyline_trace_on()) {
        const std::string text = "(" + std::string(engine->current_storyline_id.c_str()) + ") "
                               + engine->current_subject.c_str() + " - " + engine->current_text.c_str();
        sl_trace(&date, "proceed_ongoing_story", text.c_str());
    }
    return true;
}

bool STORYLINE_ENGINE::proceed_due_stories(const CALENDAR_DATE &date)
{
    if (!is_active)
        return false;
    storyline_step_date() = date;
    for (int32_t i = 0; i < ongoing_stories.count(); ++i) {
        ONGOING_STORY *story = ongoing_stories.get(i);
        // At most one story advances per call. Calling again with the same date reaches the next
        // due one, since the story just handled is now finished, waiting or already dated today. A
        // story whose storyline or article is gone returns false and does not block those behind
        // it.
        if (story && is_due(*story, date) && proceed_ongoing_story(-1, this, story, date))
            return true;
    }
    return false;
}

bool STORYLINE_ENGINE::proceed_story_with_reply(ONGOING_STORY *story, int32_t reply_article_id,
                                                const CALENDAR_DATE &date)
{
    storyline_step_date() = date;
    return proceed_ongoing_story(reply_article_id, this, story, date);
}

void STORYLINE_ENGINE::get_reply_choices(const char *storyline_id, int32_t article_id,
                                         std::vector<std::pair<int32_t, std::string>> *choices) const
{
    choices->clear();
    const STORYLINE *storyline = get_storyline(storyline_id);
    const STORYLINE_ARTICLE *article = storyline ? storyline->find_article(article_id) : nullptr;
    if (!article || !article->is_question)
        return;
    std::vector<STORYLINE_ARTICLE *> successors;
    get_successor_articles(*storyline, article_id, &successors);
    // Successors without a reply text are not offered, so answer_storyline_question rejects their
    // ids too.
    for (const STORYLINE_ARTICLE *successor : successors)
        if (successor->reply_text.length() > 0)
            choices->emplace_back(successor->id, successor->reply_text.c_str());
}

bool answer_storyline_question(DATABASE *database, MAIL_MESSAGE *message, int32_t reply_article_id)
{
    if (!database || !message || !database->world || message->storyline_id <= 0)
        return false;
    auto *engine = dynamic_cast<STORYLINE_ENGINE *>(database->storyline_engine.get());
    // The message's storyline_id holds the story's running number, while the story's own
    // storyline_id is the text id of its storyline.
    ONGOING_STORY *story = engine ? engine->find_ongoing_story(message->storyline_id) : nullptr;
    if (!story || story->finished || !story->is_waiting_for_reply)
        return false;
    std::vector<std::pair<int32_t, std::string>> choices;
    engine->get_reply_choices(story->storyline_id.c_str(), story->last_article_id, &choices);
    const std::string *reply = nullptr;
    for (const auto &choice : choices)
        if (choice.first == reply_article_id)
            reply = &choice.second;
    // Checking against the choices also keeps a negative id from reaching proceed_ongoing_story,
    // where it would mean the scheduled article.
    if (!reply)
        return false;
    const std::string reply_text = *reply;
    if (!engine->proceed_story_with_reply(story, reply_article_id, database->world->current_date))
        return false;
    message->append_to_body(("\n\n You have replied with '" + reply_text + "'").c_str());
    // A number of 0 fails the first test above, so the same message cannot be answered twice.
    message->storyline_id = 0;
    // Consequences and message come after the proceed because it sets up the reply as the engine's
    // current article; a start uses the same order.
    engine->apply_storyline_consequences(database);
    engine->create_storyline_msg(database);
    return true;
}
