// faces.h - what the model calls of the face system. The face system
// installs its functions at start-up; until then the beard-style lists stay
// empty and spreading shares over them does nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct BEARD_STYLE {
    int32_t style_id = 0;
    int16_t share = 0;   // percent of generated faces
};

constexpr int BEARD_STYLE_LIST_COUNT = 5;

// The face system's five beard-style lists, whose shares the world stores.
struct BEARD_STYLE_LISTS {
    std::vector<BEARD_STYLE> lists[BEARD_STYLE_LIST_COUNT];

    bool any_share_above_zero() const
    {
        for (const std::vector<BEARD_STYLE> &list : lists)
            for (const BEARD_STYLE &style : list)
                if (style.share > 0)
                    return true;
        return false;
    }
};

inline BEARD_STYLE_LISTS &beard_style_lists()
{
    static BEARD_STYLE_LISTS lists;
    return lists;
}

struct FACES_LINK {
    // Gives every beard style the share percent / number of styles.
    void (*set_beard_style_shares)(int32_t percent);
    // The face-picture system runs, so picture options can be changed.
    bool (*can_use_face_pictures)();
};

inline void default_set_beard_style_shares(int32_t) {}
inline bool default_can_use_face_pictures()
{
    return false;
}

inline FACES_LINK faces_link = {default_set_beard_style_shares, default_can_use_face_pictures};

// Hair styles and the person picture lookup. Beard draws read the first of
// the beard-style lists: every list holds the same styles and shares, one
// list per hair colour.

class PERSON;

struct FACES_PERSON_LINK {
    // The number of hair styles loaded; at least 1.
    int (*hair_style_count)();
    // Finds the person's picture in the picture folders and sets the
    // person's picture_state and picture_type.
    void (*update_person_picture)(PERSON *person);
    // The file name of the person's picture or of the default picture.
    const char *(*get_default_picture_file_name)(const PERSON *person);
};

extern FACES_PERSON_LINK faces_person_link;

// The face system's functions; null puts the defaults back. A null member
// of an installed link keeps its default.
void install_faces_person_link(const FACES_PERSON_LINK *link);
void reset_faces_person_link();

// The list the beard draws walk.
inline const std::vector<BEARD_STYLE> &person_beard_styles()
{
    return beard_style_lists().lists[0];
}

// The jersey style a new team draws; -1 (none) until the face system gives
// its draw.
inline int (*get_random_jersey_style)() = [] { return -1; };

// ---- The picture lookup of an old league's faces: the person's picture
// file in the folder, tried with ".png", then ".jpg". The default finds
// none.
class FOLDER;

struct FACES_PICTURE_LINK {
    // The file's name within the folder; empty when there is none.
    std::string (*find_person_picture_path)(const FOLDER &folder, const PERSON *person);
    // Loads the person's picture once, making a face picture when pictures
    // are on and he has none; the default loads nothing.
    void (*load_person_picture)(PERSON *person);
    // The yearly picture update of the players of the league (-1 all);
    // the default makes nothing.
    void (*update_player_pictures)(int32_t league_id, bool force);
};

inline std::string default_find_person_picture_path(const FOLDER &, const PERSON *)
{
    return {};
}
inline void default_load_person_picture(PERSON *) {}
inline void default_update_player_pictures(int32_t, bool) {}

inline FACES_PICTURE_LINK faces_picture_link = {default_find_person_picture_path, default_load_person_picture,
                                                default_update_player_pictures};
// ---- end of the picture lookup

// ---- The hall-of-fame card of an inducted player, and the year-end scan of
// the card files. Until the card system installs its functions, an
// induction makes no card and the scan finds nothing.
class PLAYER;

struct FACES_CARD_LINK {
    void (*create_hall_of_fame_card)(PLAYER *player);
    void (*scan_bb_card_files)(int32_t year);
    // Composes the card of the player, coach or human manager (kind 0, 1
    // or 2) of that id for the year into the league's card folder, with the
    // card text (may be empty) and the template when one is given. False
    // when there is no card system to compose it: the default, whose
    // callers say the function is not available.
    bool (*create_person_bb_card)(int32_t person_id, int32_t year, int kind, const char *title,
                                  const char *template_name, bool template_given);
};

inline void default_create_hall_of_fame_card(PLAYER *) {}
inline void default_scan_bb_card_files(int32_t) {}
inline bool default_create_person_bb_card(int32_t, int32_t, int, const char *, const char *, bool)
{
    return false;
}

inline FACES_CARD_LINK faces_card_link = {default_create_hall_of_fame_card, default_scan_bb_card_files,
                                          default_create_person_bb_card};
// ---- end of the hall-of-fame card block

// ---- A former player's picture for his coach record
class COACH;
class PLAYER;

struct FACES_COACH_LINK {
    // Copies the player's picture file to the coach's picture name and gives
    // the coach a copy of the player's face; nothing until the face system
    // installs it.
    void (*copy_person_picture)(const PLAYER *player, COACH *coach);
};

inline FACES_COACH_LINK faces_coach_link = {[](const PLAYER *, COACH *) {}};
// ---- end of the coach picture block

class TEAM;

// ---- A team's uniform in the face pictures: the first style of the jersey
// style list (-1 while the list is empty), and the uniform texture the 3D
// faces wear, let go after the team's colours change and drawn again when a
// face next wears it. Until the face
// system installs them there is no style and no texture.
inline int (*get_first_jersey_style)() = [] { return -1; };
inline void (*rebuild_team_uniform_texture)(TEAM *team) = [](TEAM *) {};
// ---- end of the team's uniform

// ---- Pictures for fictional players once an inaugural draft has built
// the league. The face system installs it and asks its own option; until
// then nothing is made.
class WORLD;

struct FACES_FICTIONAL_PICTURES_LINK {
    void (*generate_fictional_pictures)(WORLD *world);
};

inline FACES_FICTIONAL_PICTURES_LINK faces_fictional_pictures_link = {[](WORLD *) {}};
// ---- end of the fictional pictures block
