// person_picture.cpp - reading a person's picture for a panel.
#include "panels/widgets/person_picture.h"

#include <string>

#include "app/app_state.h"
#include "model/links/faces.h"
#include "model/people/person.h"
#include "model/people/person_league.h"
#include "platform/image.h"

// Turns a person into pixels by running the face link first and then reading the file that the
// person's picture path names.
bool load_person_picture_image(PERSON *person, IMAGE *image)
{
    if (!image)
        return false;
    if (!person || !app_state.local_user.show_player_photos)
        return false;
    faces_picture_link.load_person_picture(person);
    const FOLDER *folder = get_person_pictures_folder();
    const std::string file = person->get_picture_path().c_str();
    if (!folder || file.empty())
        return false;
    // A file that loads without pixels counts as no picture.
    return image->load_file(*folder, file.c_str()) && image->has_pixels();
}
