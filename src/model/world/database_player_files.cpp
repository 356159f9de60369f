// database_player_files.cpp - the record files of the players (players.dat,
// retired.dat) and of the faces (faces.dat): loaded into an empty id table
// with its gaps filled, saved from the save lists, cleared with their log
// lines.
#include "model/world/database.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <memory>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "model/links/faces.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/person_face.h"
#include "model/people/player.h"
#include "model/world/league_rating_scales.h"
#include "model/world/record_file_io.h"
#include "model/world/world.h"
#include "platform/image.h"
#include "ui/game/progress_dialog.h"

namespace {

constexpr RECORD_FILE_KIND PLAYERS_FILE = {"players.dat", RECORD_KIND::PLAYER, "load_players", "Loading players",
                                           false};
constexpr RECORD_FILE_KIND RETIRED_FILE = {"retired.dat", RECORD_KIND::PLAYER, "load_players", "Loading players",
                                           true};
constexpr RECORD_FILE_KIND FACES_FILE = {"faces.dat", RECORD_KIND::PERSON_FACE, "load_faces", "Loading faces", true};

// The league scales (rating averages and value tables) are saved with the
// leagues as the league played by them, and a load and a save keep them:
// worked out afresh on another day than the weekly step's, they would come
// out otherwise (the players have aged and played since), and a league
// saved and loaded would part from the league that played on. Only a world
// with a league whose scales were never worked out has them worked out
// here, before and after its players' values.
bool league_scales_missing(const WORLD *world)
{
    if (!world)
        return false;
    for (int32_t i = 0; i < world->leagues.count(); ++i)
        if (const LEAGUE *league = world->leagues.get(i);
            league && !league->league_inactive && league->avg_rating_overall == 0)
            return true;
    return false;
}

void work_out_missing_league_scales(WORLD *world, bool missing)
{
    if (missing)
        recalc_league_rating_scales(world);
}

// What a load works out again after reading the players: every player's
// values from the league scales, so that a league that plays on after its
// save holds the values the same league saved and loaded holds.
void work_out_values_as_a_load_does(OWNED_PTRARRAY<PLAYER> &players_by_id, WORLD *world)
{
    const bool missing = league_scales_missing(world);
    work_out_missing_league_scales(world, missing);
    for (int32_t slot = 0; slot < players_by_id.count(); ++slot)
        if (PLAYER *player = players_by_id.get(slot); player && !player->deleted)
            player->compute_values();
    work_out_missing_league_scales(world, missing);
}

// Faces of versions below this one had their pictures under other names.
constexpr int FACE_VERSION_STANDARD_PICTURES = 5;

// Picture types a picture conversion gives.
constexpr int32_t PICTURE_OWN_FILE = 1;
constexpr int32_t PICTURE_FROM_FACE = 2;
constexpr int32_t PICTURE_OTHER_FILE = 3;
constexpr int32_t PICTURE_STATE_FOUND = 2;

// The person of the table whose id is the face's owner id: slot id - 1,
// neither deleted nor holding another id.
template <typename PERSON_KIND> PERSON *find_face_owner(const OWNED_PTRARRAY<PERSON_KIND> &table, int32_t owner_id)
{
    PERSON_KIND *candidate = owner_id > 0 ? table.get(owner_id - 1) : nullptr;
    return candidate && !candidate->deleted && candidate->player_id == owner_id ? candidate : nullptr;
}

const char *picture_prefix(uint8_t owner_type)
{
    switch (owner_type) {
    case PERSON_TYPE_PLAYER:
        return "player_";
    case PERSON_TYPE_COACH:
        return "coach_";
    default:
        return "manager_";
    }
}

// Moves a person's picture of an old league to his standard PNG name.
void convert_person_picture(const FOLDER &folder, PERSON *person, uint8_t owner_type)
{
    const std::string found = faces_picture_link.find_person_picture_path(folder, person);
    IMAGE image;
    if (found.empty() || !image.load_file(folder, found.c_str()))
        return;
    const char *prefix = picture_prefix(owner_type);
    if (strncasecmp(found.c_str(), prefix, std::strlen(prefix)) == 0) {
        person->picture_type = PICTURE_OWN_FILE;
    } else if (person->face) {
        person->picture_type = PICTURE_FROM_FACE;
        person->face->face_aux_5 = 1;
    } else {
        person->picture_type = PICTURE_OTHER_FILE;
    }
    const std::string standard = person->get_picture_file_name(true).c_str();
    folder.delete_file(standard.c_str());
    if (!image.save_png_file(folder, standard.c_str())) {
        person->picture_type = 0;
        return;
    }
    if (folder.existing_name(found.c_str()) != folder.existing_name(standard.c_str()))
        folder.delete_file(found.c_str());
    person->picture_state = PICTURE_STATE_FOUND;
}

}   // namespace

// ---- Players

void DATABASE::rebuild_active_players()
{
    active_players.clear();
    for (int32_t slot = 0; slot < players_by_id.count(); ++slot)
        if (PLAYER *player = players_by_id.get(slot); player && !player->retired && !player->deleted)
            active_players.push_back(player);
}

bool DATABASE::load_players()
{
    clear_players();
    const auto accept_player = [](PLAYER *player) {
        player->compute_values();
        return true;
    };
    if (!load_record_file(league_folder.get(), PLAYERS_FILE, players_by_id, accept_player))
        return false;
    step_progress_bar_dialog();
    const bool retired_loaded = load_record_file(league_folder.get(), RETIRED_FILE, players_by_id, [](PLAYER *player) {
        player->withdraw_contract_offers();
        return true;
    });
    if (!retired_loaded)
        return false;
    fill_player_id_gaps();
    rebuild_active_players();
    const bool scales_missing = league_scales_missing(world.get());
    work_out_missing_league_scales(world.get(), scales_missing);
    const bool league_loaded = app_state.database != nullptr;
    for (int32_t slot = 0; slot < players_by_id.count(); ++slot) {
        PLAYER *player = players_by_id.get(slot);
        if (player->deleted)
            continue;
        player->compute_values();
        if (player->expectation == 0)
            player->compute_role_expectation();
        if (player->facial_type == 0 && league_loaded)
            player->facial_type = pick_random_ethnicity(-1, player->nation_id);
    }
    work_out_missing_league_scales(world.get(), scales_missing);
    return true;
}

// The table sorted by id (equal ids keep their order), and every missing id
// below the highest given to a deleted blank player, so that slot n - 1
// holds id n.
void DATABASE::fill_player_id_gaps()
{
    std::vector<std::unique_ptr<PLAYER>> sorted;
    sorted.reserve(static_cast<size_t>(players_by_id.count()));
    while (players_by_id.count() > 0)
        sorted.push_back(players_by_id.release(players_by_id.count() - 1));
    std::reverse(sorted.begin(), sorted.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const std::unique_ptr<PLAYER> &left, const std::unique_ptr<PLAYER> &right) {
                         return left->player_id < right->player_id;
                     });
    players_by_id.reserve(sorted.empty() ? 0 : std::max<int32_t>(sorted.back()->player_id, 0));
    for (std::unique_ptr<PLAYER> &player : sorted) {
        while (players_by_id.count() + 1 < player->player_id) {
            auto blank = std::make_unique<PLAYER>();
            blank->player_id = players_by_id.count() + 1;
            blank->deleted = 1;
            players_by_id.add(std::move(blank));
        }
        players_by_id.add(std::move(player));
    }
    player_slots_stamp = next_id_slots_stamp();
    recount_deleted_players();
}

// The values a load works out afresh are worked out first, as load_players
// works them out: from the overall ratings as played by (a read keeps them),
// from the season lines in the order a read leaves them,
// the best position a read starts without dropped, the values of the
// players' file computed, then the values of every player from the league
// scales as they stand (worked out only where a league has none). The stats parts
// are kept (a read keeps them); one never worked out is worked out now, so
// that the file holds it. The file then holds what a load of it gives: a
// league saved, loaded and saved again writes the same bytes, and a league
// played on after a save plays as the loaded one would.
void DATABASE::compute_player_values_as_loaded()
{
    for (int32_t slot = 0; slot < players_by_id.count(); ++slot) {
        PLAYER *player = players_by_id.get(slot);
        if (!player || player->deleted)
            continue;
        player->sort_season_lines();
        player->best_position_cache = 0;
    }
    for (PLAYER *player : players_save_list)
        player->compute_values();
    const bool scales_missing = league_scales_missing(world.get());
    work_out_missing_league_scales(world.get(), scales_missing);
    for (int32_t slot = 0; slot < players_by_id.count(); ++slot) {
        PLAYER *player = players_by_id.get(slot);
        if (!player || player->deleted)
            continue;
        player->compute_values();
        if (player->expectation == 0)
            player->compute_role_expectation();
    }
    work_out_missing_league_scales(world.get(), scales_missing);
}

bool DATABASE::save_players(LEAGUE_SAVE_WRITER *writer)
{
    if (!league_folder)
        return false;
    LEAGUE_SAVE_WRITER in_place(league_folder.get());
    LEAGUE_SAVE_WRITER &save_writer = writer ? *writer : in_place;
    step_progress_bar_dialog();
    if (players_save_list.empty() && retired_save_list.empty())
        build_player_save_lists();
    compute_player_values_as_loaded();
    bool saved = save_record_file(save_writer, PLAYERS_FILE, players_save_list, world_date());
    step_progress_bar_dialog();
    saved = saved && save_record_file(save_writer, RETIRED_FILE, retired_save_list, world_date());
    clear_player_save_lists();
    if (saved)
        work_out_values_as_a_load_does(players_by_id, world.get());
    return saved;
}

void DATABASE::build_player_save_lists()
{
    clear_player_save_lists();
    for (int32_t slot = 0; slot < players_by_id.count(); ++slot) {
        PLAYER *player = players_by_id.get(slot);
        if (player && player->retired)
            retired_save_list.push_back(player);
        else if (player)
            players_save_list.push_back(player);
    }
}

void DATABASE::clear_player_save_lists()
{
    players_save_list.clear();
    retired_save_list.clear();
}

void DATABASE::clear_players()
{
    add_to_log_file("clear_players", "Closing player objects");
    clear_player_save_lists();
    active_players.clear();
    players_by_id.clear();
    player_slots_stamp = next_id_slots_stamp();
    deleted_player_count = 0;
    deleted_player_search_from = -1;
}

// ---- Faces

PERSON *DATABASE::find_face_owner(const PERSON_FACE &face) const
{
    if (face.owner_id < 0)
        return nullptr;
    switch (face.owner_type) {
    case PERSON_TYPE_PLAYER:
        return ::find_face_owner(players_by_id, face.owner_id);
    case PERSON_TYPE_COACH:
        return ::find_face_owner(coaches, face.owner_id);
    case PERSON_TYPE_MANAGER:
        if (PERSON *manager = ::find_face_owner(human_managers, face.owner_id))
            return manager;
        return ::find_face_owner(coaches, face.owner_id);
    default:
        return nullptr;
    }
}

void DATABASE::convert_old_pictures()
{
    if (!person_pictures_folder)
        return;
    for (int32_t slot = 0; slot < players_by_id.count(); ++slot)
        if (PLAYER *player = players_by_id.get(slot); player && !player->deleted)
            convert_person_picture(*person_pictures_folder, player, PERSON_TYPE_PLAYER);
    for (int32_t slot = 0; slot < coaches.count(); ++slot)
        if (COACH *coach = coaches.get(slot); coach && !coach->deleted)
            convert_person_picture(*person_pictures_folder, coach, PERSON_TYPE_COACH);
    for (int32_t slot = 0; slot < human_managers.count(); ++slot)
        if (HUMAN_MANAGER *manager = human_managers.get(slot))
            convert_person_picture(*person_pictures_folder, manager, PERSON_TYPE_MANAGER);
}

bool DATABASE::load_faces()
{
    clear_faces();
    // An empty faces file is a league without faces.
    if (league_folder && league_folder->file_exists(FACES_FILE.file_name)) {
        std::error_code error;
        const auto size = std::filesystem::file_size(league_folder->native_path(FACES_FILE.file_name), error);
        if (!error && size == 0) {
            add_to_log_file(FACES_FILE.load_tag, FACES_FILE.loading_message);
            add_to_log_file(FACES_FILE.load_tag, EMPTY_RECORD_FILE_MESSAGE);
            return true;
        }
    }
    // The faces are read into a table of their own first: the pictures of
    // an old league are converted before any face is attached.
    OWNED_PTRARRAY<PERSON_FACE> read_faces;
    std::vector<PERSON *> owners;
    const bool loaded = load_record_file(league_folder.get(), FACES_FILE, read_faces, [&](PERSON_FACE *face) {
        PERSON *owner = find_face_owner(*face);
        if (owner)
            owners.push_back(owner);
        return owner != nullptr;
    });
    if (loaded && league_folder && league_folder->file_exists(FACES_FILE.file_name)
        && get_record_version(RECORD_KIND::PERSON_FACE) < FACE_VERSION_STANDARD_PICTURES)
        convert_old_pictures();
    for (int32_t i = 0; i < read_faces.count(); ++i) {
        PERSON *owner = owners[static_cast<size_t>(i)];
        owner->face = read_faces.replace(i, nullptr);
        if (owner->picture_type == 0)
            owner->picture_type = owner->face->face_aux_5 ? PICTURE_FROM_FACE : PICTURE_OWN_FILE;
    }
    return loaded;
}

template <typename VISIT> void DATABASE::for_each_face(VISIT visit) const
{
    for (int32_t slot = 0; slot < players_by_id.count(); ++slot)
        if (PLAYER *player = players_by_id.get(slot); player && player->face)
            visit(*player->face, PERSON_TYPE_PLAYER);
    for (int32_t slot = 0; slot < coaches.count(); ++slot)
        if (COACH *coach = coaches.get(slot); coach && coach->face)
            visit(*coach->face, PERSON_TYPE_COACH);
    for (int32_t slot = 0; slot < human_managers.count(); ++slot)
        if (HUMAN_MANAGER *manager = human_managers.get(slot); manager && manager->face)
            visit(*manager->face, PERSON_TYPE_MANAGER);
}

bool DATABASE::save_faces(LEAGUE_SAVE_WRITER *writer)
{
    std::vector<PERSON_FACE *> faces;
    for_each_face([&faces](PERSON_FACE &face, uint8_t owner_type) {
        face.owner_type = owner_type;
        if (face.owner_id >= 0)
            faces.push_back(&face);
    });
    LEAGUE_SAVE_WRITER in_place(league_folder.get());
    return save_record_file(writer ? *writer : in_place, FACES_FILE, faces, world_date());
}

void DATABASE::clear_faces()
{
    add_to_log_file("clear_faces", "Closing faces objects");
    for (int32_t slot = 0; slot < players_by_id.count(); ++slot)
        if (PLAYER *player = players_by_id.get(slot))
            player->face.reset();
    for (int32_t slot = 0; slot < coaches.count(); ++slot)
        if (COACH *coach = coaches.get(slot))
            coach->face.reset();
    for (int32_t slot = 0; slot < human_managers.count(); ++slot)
        if (HUMAN_MANAGER *manager = human_managers.get(slot))
            manager->face.reset();
}
