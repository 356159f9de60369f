// news_storylines.cpp - the storyline engine base's own counting and the
// default engine the database makes without the news area.
#include "model/links/news.h"

#include <cstring>

// A null storyline_id counts the running stories of all storylines. With stories A (finished), A
// and B, the id "A" gives 1 and null gives 2.
int32_t STORYLINE_ENGINE_BASE::count_running_stories(const char *storyline_id) const
{
    int32_t count = 0;
    for (int32_t i = 0; i < ongoing_stories.count(); ++i) {
        const ONGOING_STORY *story = ongoing_stories.get(i);
        // Empty slots in the list are tolerated, and the test must come before story is read.
        // Finished stories may still be in the list, so its count() alone would be too high.
        if (!story || story->finished)
            continue;
        // strcmp gives 0 on equal text, so nonzero means another storyline. The comparison is
        // exact, including case.
        if (storyline_id && std::strcmp(story->storyline_id.c_str(), storyline_id) != 0)
            continue;
        ++count;
    }
    return count;
}

namespace {

// The engine is a plain base object made for this database, and the unique_ptr hands its ownership
// to the caller.
std::unique_ptr<STORYLINE_ENGINE_BASE> create_engine_without_storylines(DATABASE *database)
{
    return std::make_unique<STORYLINE_ENGINE_BASE>(database);
}

constexpr STORYLINE_ENGINE_LINK DEFAULT_STORYLINE_ENGINE_LINK = {create_engine_without_storylines};

}  // namespace

STORYLINE_ENGINE_LINK storyline_engine_link = DEFAULT_STORYLINE_ENGINE_LINK;

void install_storyline_engine_link(const STORYLINE_ENGINE_LINK *link)
{
    // A null link or a null member puts the base engine's factory back, so the database can still
    // make an engine.
    storyline_engine_link.create_storyline_engine = link && link->create_storyline_engine
                                                        ? link->create_storyline_engine
                                                        : DEFAULT_STORYLINE_ENGINE_LINK.create_storyline_engine;
}

namespace {

// True without reading anything: having no storylines to load counts as success, not as a failed
// load.
bool storyline_files_without_storylines(DATABASE *)
{
    return true;
}

// Nothing is written to the save writer, and true keeps the missing storylines from being reported
// as a failed save.
bool no_storylines_to_save(DATABASE *, LEAGUE_SAVE_WRITER *)
{
    return true;
}

constexpr STORYLINE_FILES_LINK DEFAULT_STORYLINE_FILES_LINK = {storyline_files_without_storylines,
                                                               no_storylines_to_save};

}  // namespace

STORYLINE_FILES_LINK storyline_files_link = DEFAULT_STORYLINE_FILES_LINK;

void install_storyline_files_link(const STORYLINE_FILES_LINK *link)
{
    // The two members are chosen separately. A link that sets just load_storylines gets the
    // default for save_storylines, even if another saver was installed before.
    storyline_files_link.load_storylines = link && link->load_storylines
                                               ? link->load_storylines
                                               : DEFAULT_STORYLINE_FILES_LINK.load_storylines;
    storyline_files_link.save_storylines = link && link->save_storylines
                                               ? link->save_storylines
                                               : DEFAULT_STORYLINE_FILES_LINK.save_storylines;
}

namespace {

// The type and the pointer travel together, because the type is the sole record of what the void
// pointer refers to.
STORYLINE_SUBJECT_PAIR subject_pair(const void *object, STORYLINE_DATA_OBJECT_TYPE type)
{
    // A null object gives a value-initialized pair and drops the type passed in, so no pair names
    // a type without an object.
    if (!object)
        return {};
    // The pair holds a non-const pointer, so the const of the argument is lost here. Code that
    // receives the pair must not write to an object that was defined const.
    return {const_cast<void *>(object), type};
}

}  // namespace

// The address stored is that of the PERSON part. A reader of the pair must cast the void pointer
// back to PERSON before going on to a derived class.
STORYLINE_SUBJECT_PAIR storyline_subject(const PERSON *person, STORYLINE_DATA_OBJECT_TYPE type)
{
    return subject_pair(person, type);
}

STORYLINE_SUBJECT_PAIR storyline_subject(const TEAM *team, STORYLINE_DATA_OBJECT_TYPE type)
{
    return subject_pair(team, type);
}

STORYLINE_SUBJECT_PAIR storyline_subject(const LEAGUE *league, STORYLINE_DATA_OBJECT_TYPE type)
{
    return subject_pair(league, type);
}
