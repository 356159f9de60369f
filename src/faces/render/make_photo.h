// make_photo.h - a person's face picture made and written as a PNG file:
// the face state set from the person, the face built, rendered and
// exported; and the neighbouring operations on a person's face.
#pragma once

#include <cstdint>
#include <string>

class FACE_SYSTEM;
class FOLDER;
class IMAGE;
class PERSON;
class PLAYER;

struct PHOTO_REQUEST {
    PERSON *person = nullptr;
    int32_t expression = 0;    // 1..5; 0 from the person's loyalty
    int32_t colour_mode = 0;   // 0 colour, 1 grey, 2 sepia
    int32_t age = -1;          // -1 the person's own
    int32_t team_id = -1;      // -1 the person's own
    const FOLDER *folder = nullptr;   // null: the league's person pictures
    const char *file_name = nullptr;  // null: the standard name
    int32_t width = 90;
    int32_t height = 135;
    bool temporary = false;   // the person's face data stays untouched
    bool profile = false;     // front view, profile crop
    int32_t background_mode = 0;   // 0 the world's setting, 1 none, 2 with
    IMAGE *picture = nullptr;      // set: a temporary picture comes back here, no file
};

// Standard picture size, and the profile picture's.
constexpr int32_t PICTURE_WIDTH = 90;
constexpr int32_t PICTURE_HEIGHT = 135;
constexpr int32_t PROFILE_PICTURE_WIDTH = 170;
constexpr int32_t PROFILE_PICTURE_HEIGHT = 154;

// The file name written (with ".png", without folder); empty when nothing
// was made, a failed write included.
std::string make_photo(FACE_SYSTEM *faces, const PHOTO_REQUEST &request);
// A 90 x 135 picture whose expression follows the player's morale.
std::string make_player_mood_photo(PLAYER *player, int32_t colour_mode, const FOLDER *folder, const char *file_name);
// Faces may be made now: the face system, a loaded league with its world
// and the user's manager.
bool can_use_face_pictures();
// One of our face files of the folder as the person's face; false, with
// "Could not load fg file" logged, for any other file.
bool load_photofit_file(PERSON *person, const FOLDER &folder, const char *file_name);
// The source's picture file and face given to the target.
void copy_person_face(PERSON *source, PERSON *target);

void set_face_team(FACE_SYSTEM *faces, int32_t team_id);
const IMAGE *pick_random_background(const FACE_SYSTEM *faces);
// Jersey (1) or jacket (2): coaches other than bench, general manager,
// pitching and hitting coaches (and 12), and managers wear the jacket.
int32_t face_clothing(const PERSON *person);
