// storyline_engine.h - STORYLINE_ENGINE, the storyline state of an open
// league: the definitions, the per-event chances, the importer's counters
// and the article being published. The league database owns it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/links/news.h"
#include "model/world/ongoing_story.h"
#include "news/storylines/storyline.h"
#include "platform/owned_ptr_array.h"
#include "platform/vond_string.h"
#include "utilities/calendar_date.h"
#include "utilities/text_arguments.h"

class FOLDER;
class LEAGUE;
class PERSON;
class STORYLINE_CONSEQUENCES;
class TEAM;

constexpr int STORYLINE_TRIGGER_EVENT_SLOTS = 120;
constexpr int32_t DEFAULT_TRIGGER_EVENT_CHANCE = 5000;   // in ten-thousandths

// Fills a storyline's subject slots from its data objects; forcing ignores
// the data objects' conditions.
using STORYLINE_SUBJECT_BINDER = bool (*)(DATABASE *database, const std::vector<STORYLINE_DATA_OBJECT> &objects,
                                          STORYLINE_SUBJECT_SLOTS *slots, bool forcing);

// The running stories, the last story number and the active flag are the
// base's, which the model stores with the world.
class STORYLINE_ENGINE : public STORYLINE_ENGINE_BASE {
public:
    explicit STORYLINE_ENGINE(DATABASE *owner);
    ~STORYLINE_ENGINE() override;

    // Deletes the storylines and the running stories; the chances, the
    // counters, the last story number and the active flag stay.
    void reset() override;
    // storyline_stats.txt and storyline_stats_totals.txt in the "debug"
    // folder of $MYCUSTDATA; false without storylines or when a file cannot
    // be made (the error box says which).
    bool write_debug_stats() override;

    // A start as the day step and the trigger call make it: nothing while
    // the database's storylines are off; else the engine's start on the
    // world's date, then the first article's consequences and message. The
    // league, when given, is the first subject unless the pairs name one.
    bool start_storyline(int32_t event, DATABASE *database, LEAGUE *league,
                         const STORYLINE_SUBJECT_PAIRS &pairs) override;
    // The engine's own start (event 0: a random one): the subjects into the
    // slots, the selection, the first article, the counters, a running
    // story when more can follow, and the re-sort by usage. True when a
    // storyline started; its first article is then the prepared one.
    bool start_storyline(int32_t event, const CALENDAR_DATE &date, const STORYLINE_SUBJECT_PAIRS &pairs);
    // The first storyline of the list that may start for the event with the
    // subjects in the slots, bound; one roll gates the event's chance and
    // every storyline's random frequency. Null when none may.
    STORYLINE *select_storyline(int32_t event);
    // The ten slots into the argument block, with their kinds and ids.
    void copy_binding_to_text_arguments();
    // Readies the article state for publication with the story's variant
    // (below 0: none) and the tokens filled from the argument block; nothing
    // while the storyline is not bound to the engine's slots.
    void prepare_article_output(const STORYLINE_ARTICLE &article, STORYLINE &storyline, int32_t variant);

    // ---- Running stories (storyline_running.cpp).
    // Proceeds the first due story of the list that is neither finished nor
    // waiting, and has not published on this date already (its next article
    // then waits a day, so no cycle of articles without a wait runs a day
    // for ever). True when one was proceeded; its article is the prepared
    // one. False while the engine is inactive.
    bool proceed_due_stories(const CALENDAR_DATE &date) override;
    // The manager's reply: the reply article publishes now.
    bool proceed_story_with_reply(ONGOING_STORY *story, int32_t reply_article_id, const CALENDAR_DATE &date);
    // The (article id, reply text) of every successor of the question that
    // has a reply text, in article order; empty when the storyline or the
    // article is missing or the article asks nothing.
    void get_reply_choices(const char *storyline_id, int32_t article_id,
                           std::vector<std::pair<int32_t, std::string>> *choices) const;
    ONGOING_STORY *find_ongoing_story(int32_t story_number) const;
    // The story's slots into the engine's slots and the argument block.
    void restore_story_subjects(const ONGOING_STORY &story);
    // The prepared article's message as news or personal mail
    // (storyline_messages.cpp); nothing for mode 0 or an empty subject or
    // text.
    void create_storyline_msg(DATABASE *database) override;
    // What the prepared article does to its first team and person
    // (storyline_effects.cpp).
    void apply_storyline_consequences(DATABASE *database) override;
    // ---- Import and check (storyline_tools.cpp).
    // One file of the folder; false, with the counters untouched, when it
    // does not exist. The check runs after a good read.
    bool import_from_xml(const FOLDER &folder, const char *name);
    // Flags faulty question and reply structures and marks the questions;
    // a flagged storyline is passed over. Never clears a flag.
    void check_storylines();

    // Empties the state of the article being published.
    void clear_article_state();
    // The first storyline whose id equals the text exactly; null for a null
    // or empty text.
    STORYLINE *get_storyline(const char *storyline_id) const;
    STORYLINE_ARTICLE *get_article(const char *storyline_id, int32_t article_id) const;
    // Reads every ".xml" file of the folder (any case) into the engine, in
    // the listing's order; true even when the folder cannot be listed.
    bool import_folder(const FOLDER &folder);

    OWNED_PTRARRAY<STORYLINE> storylines;
    // ---- The article being published.
    PERSON *first_person_subject = nullptr;   // the first player, coach or owner among the slots
    TEAM *first_team_subject = nullptr;
    LEAGUE *first_league_subject = nullptr;
    STORYLINE_CONSEQUENCES *current_consequences = nullptr;   // owned by its article
    VOND_STRING current_subject;
    VOND_STRING current_text;
    VOND_STRING current_storyline_id;
    bool current_is_question = false;
    int32_t current_story_number = -1;   // -1: none
    int32_t current_message_mode = ARTICLE_NEWS_MESSAGE;
    // ---- end of the article state
    STORYLINE *forced_storyline = nullptr;   // the tools' choice to start next
    bool forced_start_bypass = false;        // skip its own conditions, retry its binding forced
    // The counters of the last XML import.
    int32_t new_storylines = 0;
    int32_t new_articles = 0;
    int32_t replaced_storylines = 0;
    int32_t replaced_articles = 0;
    STORYLINE_SUBJECT_BINDER subject_binder = nullptr;
    DATABASE *binder_database = nullptr;
    // Chance in ten-thousandths that an event of that code starts a
    // storyline; stored in the storylines file.
    int32_t trigger_event_chances[STORYLINE_TRIGGER_EVENT_SLOTS];
    // The subjects as the text engine reads them when article tokens are
    // filled: kind is a STORYLINE_SUBJECT_KIND, extra the subject's id.
    text_argument_list arguments;
    // The binding of the storyline being evaluated or started.
    STORYLINE_SUBJECT_SLOTS subject_slots;
};

// The date the storyline code works with, the day being simulated; unset
// again whenever an engine is made.
CALENDAR_DATE &storyline_step_date();

// Counters of uses stop at their largest value instead of wrapping.
inline void count_storyline_use(uint32_t *counter)
{
    if (*counter < UINT32_MAX)
        ++*counter;
}

// While a storyline is examined, started or proceeded it sees the engine's
// slots and argument block; afterwards it points at nothing.
class STORYLINE_VIEW {
public:
    STORYLINE_VIEW(STORYLINE *storyline, STORYLINE_ENGINE *engine) : storyline(storyline)
    {
        storyline->subject_binding = &engine->subject_slots;
        storyline->arguments = &engine->arguments;
    }
    ~STORYLINE_VIEW()
    {
        storyline->subject_binding = nullptr;
        storyline->arguments = nullptr;
    }
    STORYLINE_VIEW(const STORYLINE_VIEW &) = delete;
    STORYLINE_VIEW &operator=(const STORYLINE_VIEW &) = delete;

private:
    STORYLINE *storyline;
};
