// storyline_engine.cpp - the engine's construction and reset, its article
// state and its lookups by id.
#include "news/storylines/storyline_engine.h"

#include <algorithm>
#include <cstring>

#include "utilities/program_log.h"

CALENDAR_DATE &storyline_step_date()
{
    // One date serves the whole program. It is returned by reference, so callers set the day by
    // assigning to the result.
    static CALENDAR_DATE date;
    return date;
}

STORYLINE_ENGINE::STORYLINE_ENGINE(DATABASE *owner) : STORYLINE_ENGINE_BASE(owner)
{
    std::fill(std::begin(trigger_event_chances), std::end(trigger_event_chances), DEFAULT_TRIGGER_EVENT_CHANCE);
    clear_text_arguments(&arguments);
    // A date left over from an earlier engine would otherwise distort the usage interval checks.
    storyline_step_date() = CALENDAR_DATE();
}

STORYLINE_ENGINE::~STORYLINE_ENGINE()
{
    // The qualified name fixes which version runs; by the time the base destructor runs, this
    // class's reset can no longer be reached.
    STORYLINE_ENGINE::reset();
}

void STORYLINE_ENGINE::reset()
{
    add_to_log_file("STORYLINE_ENGINE::reset", "Closing storylines and ongoing stories objects");
    // The article state and the forced choice point into the storylines.
    clear_article_state();
    forced_storyline = nullptr;
    storylines.clear();
    STORYLINE_ENGINE_BASE::reset();
}

// The pointers are only dropped, never deleted, as the consequences belong to their article.
void STORYLINE_ENGINE::clear_article_state()
{
    current_consequences = nullptr;
    current_storyline_id.set("");
    current_subject.set("");
    current_text.set("");
    current_story_number = -1;
    current_is_question = false;
    first_person_subject = nullptr;
    first_team_subject = nullptr;
    first_league_subject = nullptr;
    current_message_mode = ARTICLE_NEWS_MESSAGE;
}

STORYLINE *STORYLINE_ENGINE::get_storyline(const char *storyline_id) const
{
    if (!storyline_id || !*storyline_id)
        return nullptr;
    // Null entries are skipped, and when two storylines share an id the earlier one is returned.
    for (int32_t i = 0; i < storylines.count(); ++i) {
        STORYLINE *storyline = storylines.get(i);
        if (storyline && std::strcmp(storyline->id.c_str(), storyline_id) == 0)
            return storyline;
    }
    return nullptr;
}

STORYLINE_ARTICLE *STORYLINE_ENGINE::get_article(const char *storyline_id, int32_t article_id) const
{
    const STORYLINE *storyline = get_storyline(storyline_id);
    // An unknown storyline and an unknown article need the same null check from the caller.
    return storyline ? storyline->find_article(article_id) : nullptr;
}
