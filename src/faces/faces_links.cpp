// faces_links.cpp - the face system's answers to the model's face links.
#include "faces/faces_links.h"

#include <algorithm>

#include "faces/face_styles.h"
#include "faces/face_system.h"
#include "model/links/faces.h"

void install_faces_links()
{
    faces_link.set_beard_style_shares = [](int32_t percent) { set_beard_style_weights(static_cast<int16_t>(percent)); };
    faces_link.can_use_face_pictures = [] { return face_system != nullptr; };
    FACES_PERSON_LINK person = {};
    // A person draws from 1 to the count, so never fewer than one.
    person.hair_style_count = [] { return std::max<int>(1, hair_style_count); };
    install_faces_person_link(&person);
    get_random_jersey_style = [] { return static_cast<int>(random_jersey_style_id()); };
    get_first_jersey_style = [] { return static_cast<int>(first_jersey_style_id()); };
}
