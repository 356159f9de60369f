// faces_person.cpp - the defaults of the face system's person link.
#include "model/links/faces.h"
#include "model/links/link_choice.h"

#include "model/people/person.h"

namespace {

// The default picture update writes this into picture_state.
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

// Filled by position, so the order has to follow the member order of FACES_PERSON_LINK. The three
// signatures differ, so a mix-up fails to compile.
constexpr FACES_PERSON_LINK DEFAULT_FACES_PERSON_LINK = {
    default_hair_style_count,
    default_update_person_picture,
    default_picture_file_name,
};

} // namespace

FACES_PERSON_LINK faces_person_link = DEFAULT_FACES_PERSON_LINK;

void install_faces_person_link(const FACES_PERSON_LINK *link)
{
    // The return is needed because the lines below read through link.
    if (!link) {
        reset_faces_person_link();
        return;
    }
    // Each member is rewritten on every install, so links do not add up. If a first link sets only
    // the picture update and a second only the hair style count, the picture update is back at its
    // default.
    faces_person_link.hair_style_count =
        installed_or(link->hair_style_count, DEFAULT_FACES_PERSON_LINK.hair_style_count);
    faces_person_link.update_person_picture =
        installed_or(link->update_person_picture, DEFAULT_FACES_PERSON_LINK.update_person_picture);
    faces_person_link.get_default_picture_file_name =
        installed_or(link->get_default_picture_file_name, DEFAULT_FACES_PERSON_LINK.get_default_picture_file_name);
}

void reset_faces_person_link()
{
    faces_person_link = DEFAULT_FACES_PERSON_LINK;
}
