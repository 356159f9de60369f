// faces_links.cpp - the face system's answers to the model's face links.
#include "faces/faces_links.h"

#include <algorithm>
#include <string>

#include "app/app_state.h"
#include "faces/batches/picture_batches.h"
#include "faces/cards/bb_cards.h"
#include "faces/face/face_creation.h"
#include "faces/face_styles.h"
#include "faces/face_system.h"
#include "faces/pictures/person_pictures.h"
#include "faces/render/make_photo.h"
#include "model/links/faces.h"
#include "model/links/news_awards.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/image.h"

namespace {

// The name in a ring, since the link hands out a C text.
const char *default_picture_name(const PERSON *person)
{
    static std::string ring[5];
    static int next = 0;
    std::string &slot = ring[next];
    next = (next + 1) % 5;
    slot = get_default_picture_file_name(person, false);
    return slot.c_str();
}

void load_picture(PERSON *person)
{
    IMAGE picture;
    load_person_picture(person, &picture, false);
}

} // namespace

void install_faces_links()
{
    faces_link.set_beard_style_shares = [](int32_t percent) { set_beard_style_weights(static_cast<int16_t>(percent)); };
    faces_link.can_use_face_pictures = can_use_face_pictures;
    FACES_PERSON_LINK person = {};
    // A person draws from 1 to the count, so never fewer than one.
    person.hair_style_count = [] { return std::max<int>(1, hair_style_count); };
    person.update_person_picture = update_person_picture;
    person.get_default_picture_file_name = default_picture_name;
    install_faces_person_link(&person);
    faces_picture_link.find_person_picture_path = [](const FOLDER &folder, const PERSON *someone) {
        const PLAYER *player = someone && someone->person_type == PERSON_TYPE_PLAYER
                                 ? static_cast<const PLAYER *>(someone)
                                 : nullptr;
        return find_person_picture_path(player, folder, someone);
    };
    faces_picture_link.load_person_picture = load_picture;
    faces_picture_link.update_player_pictures = [](int32_t league_id, bool force) {
        players_update_all_faces(league_id, force);
    };
    faces_fictional_pictures_link.generate_fictional_pictures = generate_fictional_pictures;
    // The induction year the player holds, else the world's.
    faces_card_link.create_hall_of_fame_card = [](PLAYER *player) {
        const DATABASE *database = app_state.database;
        if (player && database && database->world)
            create_hall_of_fame_card(player, player->inducted > 0 ? player->inducted
                                                                  : database->world->current_date.year);
    };
    faces_card_link.scan_bb_card_files = scan_bb_card_files;
    faces_card_link.create_person_bb_card = [](int32_t person_id, int32_t year, int kind, const char *title,
                                               const char *template_name, bool template_given) {
        create_person_bb_card(person_id, year, kind, title, template_name, template_given);
        return true;
    };
    // The award's card takes its own template first (its name as a file
    // name, blanks too), then the kind's.
    baseball_card_link.create_bb_card = [](int32_t year, PLAYER *player, const char *caption,
                                           const char *file_caption, const char *kind) {
        std::string own = file_caption ? file_caption : "";
        std::replace(own.begin(), own.end(), ' ', '_');
        const bool all_star = kind && std::string(kind) == "all_star";
        create_bb_card(year, player, nullptr, nullptr, caption, all_star ? kind : own.c_str(),
                       all_star ? nullptr : kind, false, nullptr, nullptr);
    };
    faces_coach_link.copy_person_picture = [](const PLAYER *player, COACH *coach) {
        copy_person_face(const_cast<PLAYER *>(player), coach);
    };
    // The new colours' cap and jersey are made when a face first wears
    // them: painted now, a league's every team would keep about 1 MB from
    // its creation on.
    rebuild_team_uniform_texture = [](TEAM *team) {
        if (!team || !face_system)
            return;
        team->free_uniform_image();
        find_team_uniform_files(team);
    };
    get_random_jersey_style = [] { return static_cast<int>(random_jersey_style_id()); };
    get_first_jersey_style = [] { return static_cast<int>(first_jersey_style_id()); };
}
