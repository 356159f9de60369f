// ongoing_story_files.cpp - the league's storyline files as the database
// loads and saves them: storylines.dat through the news area's link, the
// running stories of old worlds from ongoingstories.dat, and the running
// stories' subjects found again once every record is loaded.
#include "model/world/database.h"

#include "model/leagues/league.h"
#include "model/links/news.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/record_file_io.h"
#include "model/world/world.h"

namespace {

// Read only: worlds of version 32 on keep their running stories inside.
const RECORD_FILE_KIND ONGOING_STORIES_FILE = {"ongoingstories.dat", RECORD_KIND::ONGOING_STORY,
                                               "load_ongoing_stories", "Loading ongoing_stories", true};

void *find_subject(DATABASE &database, const STORYLINE_SUBJECT_SLOT &slot)
{
    switch (get_storyline_subject_kind(slot.type)) {
    case STORYLINE_SUBJECT_KIND::PLAYER:
        if (PERSON *player = database.get_player(slot.id))
            return player;
        return nullptr;
    case STORYLINE_SUBJECT_KIND::COACH:
    case STORYLINE_SUBJECT_KIND::OWNER:
        if (PERSON *coach = database.get_coach(slot.id))
            return coach;
        return nullptr;
    case STORYLINE_SUBJECT_KIND::TEAM: return database.get_team(slot.id);
    case STORYLINE_SUBJECT_KIND::LEAGUE: return database.world ? database.world->get_league(slot.id) : nullptr;
    default: return nullptr;
    }
}

}  // namespace

bool DATABASE::load_storylines()
{
    return storyline_files_link.load_storylines(this);
}

bool DATABASE::save_storylines(LEAGUE_SAVE_WRITER *writer)
{
    return storyline_files_link.save_storylines(this, writer);
}

// A story that cannot be read fails the load and is not kept.
bool DATABASE::load_ongoing_stories()
{
    if (!storyline_engine)
        return false;
    storyline_engine->clear_ongoing_stories();
    return load_record_file(league_folder.get(), ONGOING_STORIES_FILE, storyline_engine->ongoing_stories,
                            [](ONGOING_STORY *) { return true; });
}

// A subject that is gone frees its slot (type NONE); its stored id stays
// until the next save.
bool DATABASE::bind_ongoing_story_subjects()
{
    if (!storyline_engine)
        return true;
    OWNED_PTRARRAY<ONGOING_STORY> &stories = storyline_engine->ongoing_stories;
    for (int32_t i = 0; i < stories.count(); ++i) {
        ONGOING_STORY *story = stories.get(i);
        if (!story)
            return false;
        for (STORYLINE_SUBJECT_SLOT &slot : story->subjects) {
            if (get_storyline_subject_kind(slot.type) == STORYLINE_SUBJECT_KIND::NONE)
                continue;
            slot.object = find_subject(*this, slot);
            if (!slot.object)
                slot.type = STORYLINE_DATA_OBJECT_TYPE::NONE;
        }
    }
    return true;
}
