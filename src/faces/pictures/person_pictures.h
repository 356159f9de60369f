// person_pictures.h - where a person's picture comes from: a photo or a
// face file the user gave, else a face picture made on demand, else the
// default picture; loaded into an IMAGE for the screens and pages.
#pragma once

#include <cstdint>
#include <string>

class FOLDER;
class IMAGE;
class PERSON;
class PLAYER;

// Settles a person's picture_state of 0; players with their record.
void update_person_picture(PERSON *person);
// Finds and imports the user's photo or face file, or decides whether a
// face picture is wanted (state 3) or none (1).
void refresh_person_picture(PERSON *person);
// The first of the person's name stems that names a file of the folder:
// with extension, or ".png" then ".jpg"; empty when none. Every stem is
// made a valid file name first, so no name reaches outside the folder.
std::string find_person_picture_path(const PLAYER *player, const FOLDER &folder, const PERSON *person,
                                     const char *extension = nullptr);
bool make_photofit_picture(PERSON *person);
// The person's picture file name (".png"), or the default one while he has
// none; empty without person.
std::string get_default_picture_file_name(const PERSON *person, bool profile);
bool load_person_picture_file(PERSON *person, IMAGE *image, const char *file_name, bool profile, bool use_default);
bool load_person_picture(PERSON *person, IMAGE *image, bool profile);
// The profile picture, made when wanted.
bool get_person_photo_file(PERSON *person, IMAGE *image);
// kind 1 player, 2 coach, 3 manager; below 1 (kind or id) read from the
// name "player_12.png".
bool get_person_from_picture_file_name(int kind, const char *file_name, IMAGE *image, int32_t id);
