// face_bench.cpp - the face system's start-up load (context, kit, parts,
// styles) and one plain off-screen draw of the face part with its read-back,
// at each detail level; whole pictures per second (built, drawn, read back
// and written) at each level, a card's face of a player just pictured,
// and the first view of a 40-player roster
// whose players have no pictures yet; a picture batch of 200 players and
// 50 baseball cards of the shipped template set, one whole warm card; and
// the picture steps of every face and card alone: the generated face
// texture, its mip levels, a recoloured mask and its copy into a kit picture;
// the caps of 30 teams painted from the cap pattern, and their uniforms
// rebuilt as a new game's colours pass does; a card's and a jersey's PNG
// files packed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <iterator>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "faces/batches/picture_batches.h"
#include "faces/cards/bb_cards.h"
#include "faces/pictures/person_pictures.h"
#include "faces/render/make_photo.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/image.h"
#include "platform/message.h"
#include "platform/png_packing.h"
#include "faces/face/face_creation.h"
#include "faces/face_model_part.h"
#include "faces/face_startup.h"
#include "faces/fg_image_copy.h"
#include "faces/kit/kit_controls.h"
#include "faces/kit/kit_model.h"
#include "faces/kit/kit_part.h"
#include "faces/picture_files.h"
#include "platform/platform_random.h"
#include "faces/face_styles.h"
#include "faces/face_system.h"
#include "faces/faces_links.h"
#include "model/links/faces.h"
#include "faces/opengl/offscreen_gl.h"
#include "face_frame.h"
#include "platform/folder.h"
#include "platform/headless/headless_backend.h"
#include "scratch_home.h"

namespace {

// The installed data as the program finds it (the source tree's in a
// build tree).
std::string installed_data_folder()
{
    FOLDER installed;
    return installed.set("$APPDATA") ? installed.path() : "data";
}

void prepare_kit()
{
    static const bool prepared = [] {
        const std::string installed = installed_data_folder();
        use_scratch_home();
        set_platform_backend(std::make_unique<HEADLESS_BACKEND>());
        const std::string custom = FOLDER::FOLDER_from_path("$MYCUSTDATA", true).native_path("");
        namespace fs = std::filesystem;
        fs::copy(installed + "/faces", custom + "/faces", fs::copy_options::recursive);
        fs::copy(installed + "/jerseys", custom + "/jerseys", fs::copy_options::recursive);
        return true;
    }();
    (void)prepared;
}

void start_at_level(int level)
{
    app_state.config.set_for_run("face_detail_level", level);
    char program[] = "kvrn13";
    char *arguments[] = {program};
    start_face_system(1, arguments);
}

// The kit prepared and the faces started at that detail level; false, with
// the bench told why, where no off-screen OpenGL let them load.
bool faces_started(benchmark::State &state, int level)
{
    prepare_kit();
    start_at_level(level);
    if (!face_system)
        state.SkipWithError("faces did not load (no off-screen OpenGL?)");
    return face_system != nullptr;
}

// The whole start-up load and its release.
void BM_FaceSystemStart(benchmark::State &state)
{
    prepare_kit();
    for (auto _ : state) {
        start_at_level(static_cast<int>(state.range(0)));
        if (!face_system) {
            state.SkipWithError("faces did not load (no off-screen OpenGL?)");
            break;
        }
        stop_face_system();
    }
}
BENCHMARK(BM_FaceSystemStart)->Arg(3)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

// One draw of the face part into the 360 x 540 frame and its read-back.
void BM_FaceDraw(benchmark::State &state)
{
    if (!faces_started(state, static_cast<int>(state.range(0))))
        return;
    const FACE_MODEL_PART &face = *face_system->parts[0];
    state.counters["vertices"] = static_cast<double>(face.kit.vertex_count());
    state.counters["variant"] = fg_opengl_mode;
    for (auto _ : state) {
        draw_face_part_plainly(face.kit.mesh(), face.texture);
        benchmark::DoNotOptimize(read_face_frame());
    }
    stop_face_system();
}
BENCHMARK(BM_FaceDraw)->Arg(3)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

// A loaded league as far as pictures need one: world, picture folders, the
// user's manager, a team and players without pictures.
struct PICTURE_LEAGUE {
    DATABASE database{"Bench.lg"};

    explicit PICTURE_LEAGUE(int player_count)
    {
        const std::string custom = FOLDER::FOLDER_from_path("$MYCUSTDATA", true).native_path("");
        database.world = std::make_unique<WORLD>(&database);
        database.world->current_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(2031), CALENDAR_DAY(1));
        database.initialized = 1;
        std::filesystem::create_directories(custom + "/bench_pictures");
        database.person_pictures_folder = std::make_unique<FOLDER>();
        database.person_pictures_folder->set_from_existing_path((custom + "/bench_pictures").c_str());
        auto manager = std::make_unique<HUMAN_MANAGER>();
        database.active_human_manager = manager.get();
        database.add_human_manager(std::move(manager));
        database.add_team(std::make_unique<TEAM>("Team", "TM", "Nine"));
        for (int n = 0; n < player_count; ++n) {
            auto player = std::make_unique<PLAYER>();
            player->age = static_cast<int16_t>(20 + n % 18);
            // Born in spring, so a card's age is the player's own, as in a
            // league: the card's face is then the standard picture's.
            player->date_of_birth.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(2031 - player->age), CALENDAR_DAY(10));
            player->facial_type = n % 6;
            player->team_id = 1;
            player->weight = 190;
            player->height = 185;
            database.add_player(std::move(player));
        }
        app_state.database = &database;
    }
    ~PICTURE_LEAGUE()
    {
        database.initialized = 0;   // nothing of it is saved
        app_state.database = nullptr;
    }
};

// One whole standard picture of a player whose face is built anew.
void BM_MakePhoto(benchmark::State &state)
{
    if (!faces_started(state, static_cast<int>(state.range(0))))
        return;
    {
        PICTURE_LEAGUE league(1);
        PLAYER *player = league.database.get_player(1);
        for (auto _ : state) {
            player->face.reset();
            if (make_photo(face_system.get(), PHOTO_REQUEST{.person = player}).empty()) {
                state.SkipWithError("no picture made");
                break;
            }
        }
        state.counters["pictures_per_second"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
    stop_face_system();
}
BENCHMARK(BM_MakePhoto)->Arg(3)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A card's face of the player for that team: his face at the card's size,
// into memory, as a card draws it.
bool make_card_face(PICTURE_LEAGUE &league, PLAYER *player, int32_t team_id, IMAGE *picture)
{
    PHOTO_REQUEST request;
    request.person = player;
    request.age = player->age;
    request.team_id = team_id;
    request.folder = league.database.person_pictures_folder.get();
    request.file_name = "card_face";
    request.width = 150;
    request.height = 225;
    request.temporary = true;
    request.picture = picture;
    return !make_photo(face_system.get(), request).empty();
}

// A card's face of a player whose standard picture was just made: the same
// face at the card's size, into memory, as each card after its player's
// first picture draws it.
void BM_CardFaceAgain(benchmark::State &state)
{
    if (!faces_started(state, 3))
        return;
    {
        PICTURE_LEAGUE league(1);
        PLAYER *player = league.database.get_player(1);
        if (make_photo(face_system.get(), PHOTO_REQUEST{.person = player}).empty()) {
            state.SkipWithError("no picture made");
            return;
        }
        IMAGE picture;
        for (auto _ : state)
            if (!make_card_face(league, player, player->team_id, &picture)) {
                state.SkipWithError("no card face made");
                break;
            }
    }
    stop_face_system();
}
BENCHMARK(BM_CardFaceAgain)->Unit(benchmark::kMillisecond);

// A roster page's first view: 40 players' pictures loaded, each made on
// demand.
void BM_RosterFirstView(benchmark::State &state)
{
    if (!faces_started(state, 3))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        auto league = std::make_unique<PICTURE_LEAGUE>(40);
        state.ResumeTiming();
        IMAGE picture;
        for (int id = 1; id <= 40; ++id)
            load_person_picture(league->database.get_player(id), &picture, false);
        state.PauseTiming();
        league.reset();
        state.ResumeTiming();
    }
    stop_face_system();
}
BENCHMARK(BM_RosterFirstView)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();


// The update batch of 200 players who all need a fictional picture: the
// selection pass, then the drawing pass with its progress texts.
void BM_PictureBatch(benchmark::State &state)
{
    if (!faces_started(state, 3))
        return;
    {
        PICTURE_LEAGUE league(200);
        for (auto _ : state) {
            for (int id = 1; id <= 200; ++id) {
                league.database.get_player(id)->face.reset();
                league.database.get_player(id)->picture_state = 0;
            }
            players_update_all_faces(-1, false);
        }
        state.counters["pictures_per_second"] =
            benchmark::Counter(200.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
    stop_face_system();
}
BENCHMARK(BM_PictureBatch)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The shipped card templates copied into the custom data folder, where
// cards look for them, and the league's cards written into a folder of
// their own there.
void write_cards_into(PICTURE_LEAGUE &league, const char *folder_name)
{
    namespace fs = std::filesystem;
    const std::string custom = FOLDER::FOLDER_from_path("$MYCUSTDATA", true).native_path("");
    fs::create_directories(custom + "/bb_cards/templates");
    fs::create_directories(custom + "/" + folder_name);
    if (!fs::exists(custom + "/bb_cards/templates/kvrn13"))
        fs::copy(installed_data_folder() + "/bb_cards/templates/kvrn13", custom + "/bb_cards/templates/kvrn13",
                 fs::copy_options::recursive);
    league.database.bb_cards_folder = std::make_unique<FOLDER>();
    league.database.bb_cards_folder->set_from_existing_path((custom + "/" + folder_name).c_str());
}

// 50 all-star cards of the shipped set, each with the season and career
// tokens of every text and a face picture.
void BM_BaseballCards(benchmark::State &state)
{
    if (!faces_started(state, 3))
        return;
    {
        PICTURE_LEAGUE league(50);
        write_cards_into(league, "bench_cards");
        for (auto _ : state)
            for (int id = 1; id <= 50; ++id)
                create_bb_card(2031, league.database.get_player(id), nullptr, nullptr, "All-Star", "all_star",
                               nullptr, false, nullptr, nullptr);
        state.counters["cards_per_second"] =
            benchmark::Counter(50.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
    stop_face_system();
}
BENCHMARK(BM_BaseballCards)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// One whole warm card of the shipped set: the players have their faces
// already, as the season's All-Stars and award winners do, so each card is
// the face drawn once at the card's size and the card composed and written.
void BM_WholeCard(benchmark::State &state)
{
    if (!faces_started(state, 3))
        return;
    {
        constexpr int PLAYERS = 10;
        PICTURE_LEAGUE league(PLAYERS);
        write_cards_into(league, "bench_whole_cards");
        auto card = [&](int id) {
            create_bb_card(2031, league.database.get_player(id), nullptr, nullptr, "All-Star", "all_star", nullptr,
                           false, nullptr, nullptr);
        };
        for (int id = 1; id <= PLAYERS; ++id)
            card(id);
        int id = 0;
        for (auto _ : state)
            card(1 + id++ % PLAYERS);
    }
    stop_face_system();
}
BENCHMARK(BM_WholeCard)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The PNG files of the season's pictures packed quickly, into memory: a
// card of the shipped set (a photograph in its frame over its background)
// and a team's
// jersey in its colours, as each card and each team's first picture of a
// year write them.
void BM_PackedPictures(benchmark::State &state)
{
    prepare_kit();
    FOLDER images, jerseys, faces;
    IMAGE card, frame, jersey, face;
    if (!images.set_from_existing_path((installed_data_folder() + "/bb_cards/templates/kvrn13/images").c_str())
        || !jerseys.set_from_existing_path((installed_data_folder() + "/jerseys").c_str())
        || !faces.set_from_existing_path((installed_data_folder() + "/faces").c_str())
        || !read_png_picture(images, "background.png", &card) || !read_png_picture(images, "frame_all_star.png", &frame)
        || !read_png_picture(jerseys, "default_jersey_1_plain.png", &jersey)
        || !read_png_picture(faces, "facehi.png", &face)) {
        state.SkipWithError("no shipped card, jersey or face pictures");
        return;
    }
    // A photograph where the card's face goes: the face texture at its size.
    face.resize(150, 225, true);
    card.blit(50, 34, &face, 0, 0, face.width, face.height, BLIT_BLEND);
    card.blit(0, 0, &frame, 0, 0, frame.width, frame.height, BLIT_BLEND);
    jersey.apply_colour_filter(0xFF203080u, 0xFFC0C0C0u, 0xFF801010u, false);
    MESSAGE file;
    int64_t bytes = 0;
    for (auto _ : state)
        for (IMAGE *picture : {&card, &jersey}) {
            file.clear();
            if (!write_png_packed(picture, &file, PNG_PACKING_FAST)) {
                state.SkipWithError("a picture was not packed");
                return;
            }
            bytes += file.size();
        }
    state.counters["file_bytes"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PackedPictures)->Unit(benchmark::kMillisecond);

// A kit picture of a fixed pattern, every channel varying.
FG_IMAGE patterned_picture(int32_t width, int32_t height, uint32_t state)
{
    FG_IMAGE picture;
    picture.resize(width, height);
    for (uint8_t &byte : picture.pixels) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<uint8_t>(state >> 16);
    }
    return picture;
}

FOLDER kit_folder()
{
    FOLDER folder;
    folder.set_from_existing_path((installed_data_folder() + "/faces/little_endian").c_str());
    return folder;
}

// The face part's generated texture of one random face (512 x 512, with a
// detail map), drawn again each time: over a mean texture of noise (0) and
// over the shipped one (1), whose values seldom pass the ends of a byte.
void BM_GeneratedFaceTexture(benchmark::State &state)
{
    prepare_kit();
    FACE_KIT_CONTROLS controls;
    FACE_KIT_PART part;
    FG_IMAGE mean = patterned_picture(512, 512, 5);
    if (state.range(0) == 1) {
        FOLDER faces_folder;
        faces_folder.set_from_existing_path((installed_data_folder() + "/faces").c_str());
        IMAGE shipped;
        if (!read_png_picture(faces_folder, "facehi.png", &shipped)) {
            state.SkipWithError("no shipped face texture");
            return;
        }
        copy_image_to_fg_image(&mean, shipped);
    }
    if (!controls.load(kit_folder(), "controls.kfc")
        || !part.load(mean, kit_folder(), "facehi.kmesh", "facehi.kshape", "facehi.ktexb", "facehi.kdetail")) {
        state.SkipWithError("the face kit did not load");
        return;
    }
    FACE_KIT_MODEL model(&controls);
    RANDOM_GENERATOR generator;
    seed_random_generator(&generator, 31);
    model.random_face(3, &generator);
    part.prepare_detail_modulation(2.0f);
    part.set_detail_texture(patterned_picture(256, 256, 9));
    FG_IMAGE texture;
    for (auto _ : state) {
        part.regenerate_texture(model.face(), 1.0f, &texture);
        benchmark::DoNotOptimize(texture.pixels.data());
    }
}
BENCHMARK(BM_GeneratedFaceTexture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Every shipped hair style of every colour laid over a 512 x 512 face
// texture, as each face with hair has its style laid over its own.
void BM_HairOverlay(benchmark::State &state)
{
    if (!faces_started(state, 3))
        return;
    const FG_IMAGE face = patterned_picture(512, 512, 7);
    FG_IMAGE texture;
    size_t styles = 0, covered = 0;
    for (int colour = 1; colour <= FACE_HAIR_COLOURS; ++colour)
        for (const std::unique_ptr<FACE_STYLE> &style : hair_styles[colour]) {
            ++styles;
            const std::vector<uint8_t> &pixels = style->picture.decoded()->pixels;
            for (size_t at = 3; at < pixels.size(); at += 4)
                covered += pixels[at] != 0;
        }
    for (auto _ : state)
        for (int colour = 1; colour <= FACE_HAIR_COLOURS; ++colour)
            for (const std::unique_ptr<FACE_STYLE> &style : hair_styles[colour]) {
                texture = face;
                face_system->hair_colour = colour;
                face_system->hair_style = static_cast<int16_t>(style->id);
                apply_hair_overlay(&texture, face_system.get());
                benchmark::DoNotOptimize(texture.pixels.data());
            }
    state.counters["styles"] = static_cast<double>(styles);
    state.counters["covered_share"] = styles ? static_cast<double>(covered) / (styles * 512.0 * 512.0) : 0;
    stop_face_system();
}
BENCHMARK(BM_HairOverlay)->Unit(benchmark::kMillisecond);

// The mip levels of a 512 x 512 texture.
void BM_FaceMipLevels(benchmark::State &state)
{
    prepare_kit();
    FACE_MODEL_PART part;
    part.texture = patterned_picture(512, 512, 3);
    for (auto _ : state) {
        build_mip_levels(&part);
        benchmark::DoNotOptimize(part.mip_levels.back().pixels.data());
    }
}
BENCHMARK(BM_FaceMipLevels)->Unit(benchmark::kMillisecond);

// The shipped jacket mask recoloured in a team's colours and copied into a
// kit picture, as each uniformed face's jacket is.
void BM_RecolouredMask(benchmark::State &state)
{
    prepare_kit();
    FOLDER faces;
    IMAGE mask;
    if (!faces.set_from_existing_path((installed_data_folder() + "/faces").c_str())
        || !read_png_picture(faces, "jacket.png", &mask)) {
        state.SkipWithError("no jacket mask");
        return;
    }
    state.counters["pixels"] = static_cast<double>(mask.width) * mask.height;
    IMAGE picture;
    FG_IMAGE texture;
    for (auto _ : state) {
        picture.copy(&mask);
        picture.apply_colour_filter(0xFF203080u, 0xFFC0C0C0u, 0xFF801010u, false);
        copy_image_to_fg_image(&texture, picture);
        benchmark::DoNotOptimize(texture.pixels.data());
    }
}
BENCHMARK(BM_RecolouredMask)->Unit(benchmark::kMillisecond);

// The caps of a new game's 30 teams, each painted in its colours from the
// shipped cap pattern, as the team logos pass does for every team.
void BM_TeamCaps(benchmark::State &state)
{
    if (!faces_started(state, 3))
        return;
    {
        constexpr int TEAMS = 30;
        PICTURE_LEAGUE league(0);
        for (int n = 1; n < TEAMS; ++n)
            league.database.add_team(std::make_unique<TEAM>("Team", "TM", "Nine"));
        FG_IMAGE cap;
        for (auto _ : state)
            for (int id = 1; id <= TEAMS; ++id)
                if (!make_cap_overlay(face_system.get(), league.database.get_team(id), &cap)) {
                    state.SkipWithError("no cap made");
                    break;
                }
        state.counters["caps_per_second"] =
            benchmark::Counter(TEAMS * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
    stop_face_system();
}
BENCHMARK(BM_TeamCaps)->Unit(benchmark::kMillisecond);

// The uniforms of a new game's 30 teams rebuilt, as the team colours pass
// does for every team: each team's kept cap painted and its jersey file
// looked for, no face drawn.
void BM_TeamUniforms(benchmark::State &state)
{
    if (!faces_started(state, 3))
        return;
    install_faces_links();
    {
        constexpr int TEAMS = 30;
        PICTURE_LEAGUE league(0);
        for (int n = 1; n < TEAMS; ++n)
            league.database.add_team(std::make_unique<TEAM>("Team", "TM", "Nine"));
        for (auto _ : state)
            for (int id = 1; id <= TEAMS; ++id)
                rebuild_team_uniform_texture(league.database.get_team(id));
        if (!league.database.get_team(TEAMS)->uniform_picture
            || league.database.get_team(TEAMS)->uniform_picture->mask_pixels.empty())
            state.SkipWithError("no cap kept");
        state.counters["teams_per_second"] =
            benchmark::Counter(TEAMS * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
    stop_face_system();
}
BENCHMARK(BM_TeamUniforms)->Unit(benchmark::kMillisecond);

// Pictures of a new world's players, two for each of 10 teams and the teams
// alternating, as a year's first cards are: a team's first picture writes
// its jersey from its style, its second finds the cap kept since the
// uniforms were rebuilt.
void BM_NewTeamsPictures(benchmark::State &state)
{
    if (!faces_started(state, 3))
        return;
    install_faces_links();
    {
        constexpr int TEAMS = 10;
        PICTURE_LEAGUE league(2 * TEAMS);
        // Teams of their own names and colours, so each has its own files.
        static const char *const NICKNAMES[TEAMS - 1] = {"Herons", "Otters", "Badgers", "Comets", "Millers",
                                                         "Pilots", "Rangers", "Stags", "Tides"};
        for (int n = 1; n < TEAMS; ++n)
            league.database.add_team(std::make_unique<TEAM>("Team", "TM", NICKNAMES[n - 1]));
        for (int id = 1; id <= TEAMS; ++id)
            league.database.get_team(id)->background_color_id = 0xFF000000u | static_cast<uint32_t>(id) * 0x151B23u;
        for (int id = 1; id <= 2 * TEAMS; ++id)
            league.database.get_player(id)->team_id = 1 + (id - 1) % TEAMS;
        namespace fs = std::filesystem;
        const std::string jerseys = FOLDER::FOLDER_from_path("$MYCUSTDATA", true).native_path("") + "/bench_jerseys";
        league.database.jerseys_folder = std::make_unique<FOLDER>();
        for (auto _ : state) {
            state.PauseTiming();
            fs::remove_all(jerseys);
            fs::create_directories(jerseys);
            league.database.jerseys_folder->set_from_existing_path(jerseys.c_str());
            for (int id = 1; id <= TEAMS; ++id)
                rebuild_team_uniform_texture(league.database.get_team(id));
            for (int id = 1; id <= 2 * TEAMS; ++id)
                league.database.get_player(id)->face.reset();
            state.ResumeTiming();
            for (int id = 1; id <= 2 * TEAMS; ++id)
                if (make_photo(face_system.get(), PHOTO_REQUEST{.person = league.database.get_player(id)}).empty()) {
                    state.SkipWithError("no picture made");
                    break;
                }
        }
        // Each team's first picture writes its jersey: none written means
        // the pictures took no jersey and the bench measures nothing of it.
        const auto written = std::distance(fs::directory_iterator(jerseys), fs::directory_iterator());
        if (written != TEAMS)
            state.SkipWithError("not every team's jersey written");
        state.counters["pictures_per_second"] =
            benchmark::Counter(2.0 * TEAMS * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
    stop_face_system();
}
BENCHMARK(BM_NewTeamsPictures)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// A card's face of a player pictured already, for his team and another in
// turn, as a year's cards go from team to team: each face converts both
// teams' kept cap and jersey into the parts' textures again.
void BM_TeamSwitchCardFace(benchmark::State &state)
{
    if (!faces_started(state, 3))
        return;
    install_faces_links();
    {
        PICTURE_LEAGUE league(1);
        league.database.add_team(std::make_unique<TEAM>("Team", "TM", "Herons"));
        league.database.get_team(2)->background_color_id = 0xFF2A4F86u;
        namespace fs = std::filesystem;
        const std::string jerseys =
            FOLDER::FOLDER_from_path("$MYCUSTDATA", true).native_path("") + "/bench_switch_jerseys";
        fs::remove_all(jerseys);
        fs::create_directories(jerseys);
        league.database.jerseys_folder = std::make_unique<FOLDER>();
        league.database.jerseys_folder->set_from_existing_path(jerseys.c_str());
        for (int id = 1; id <= 2; ++id)
            rebuild_team_uniform_texture(league.database.get_team(id));
        PLAYER *player = league.database.get_player(1);
        if (make_photo(face_system.get(), PHOTO_REQUEST{.person = player}).empty()) {
            state.SkipWithError("no picture made");
            return;
        }
        IMAGE picture;
        int turn = 0;
        for (auto _ : state)
            if (!make_card_face(league, player, 1 + turn++ % 2, &picture)) {
                state.SkipWithError("no card face made");
                break;
            }
    }
    stop_face_system();
}
BENCHMARK(BM_TeamSwitchCardFace)->Unit(benchmark::kMillisecond);

} // namespace
