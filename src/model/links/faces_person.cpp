// faces_person.cpp - the defaults of the face system's person link.
#include "model/links/faces.h"

#include "model/people/person.h"

namespace {

constexpr int32_t PICTURE_STATE_NONE_FOUND = 1;

int default_hair_style_count()
{
    return 1;
}

void default_update_person_picture(PERSON *person)
{
    person->picture_state = PICTURE_STATE_NONE_FOUND;
    person->picture_type = 0;
}

const char *default_picture_file_name(const PERSON *)
{
    return "default_player_photo.png";
}

constexpr FACES_PERSON_LINK DEFAULT_LINK = {
    default_hair_style_count,
    default_update_person_picture,
    default_picture_file_name,
};

template <typename FUNCTION> void take(FUNCTION *target, FUNCTION given, FUNCTION fallback)
{
    *target = given ? given : fallback;
}

} // namespace

FACES_PERSON_LINK faces_person_link = DEFAULT_LINK;

void install_faces_person_link(const FACES_PERSON_LINK *link)
{
    if (!link) {
        reset_faces_person_link();
        return;
    }
    take(&faces_person_link.hair_style_count, link->hair_style_count, DEFAULT_LINK.hair_style_count);
    take(&faces_person_link.update_person_picture, link->update_person_picture,
         DEFAULT_LINK.update_person_picture);
    take(&faces_person_link.get_default_picture_file_name, link->get_default_picture_file_name,
         DEFAULT_LINK.get_default_picture_file_name);
}

void reset_faces_person_link()
{
    faces_person_link = DEFAULT_LINK;
}
