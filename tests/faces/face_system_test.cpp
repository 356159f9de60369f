// face_system_test.cpp - the face system made at start-up from the shipped
// kit, headless and in server mode; faces turned off cleanly by each
// failure; the style lists read from their file names.
#include "faces/face_system.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/server_job_record.h"
#include "faces/face/face_creation.h"
#include "faces/face_startup.h"
#include "faces/face_styles.h"
#include "faces/fg_image_copy.h"
#include "faces/faces_links.h"
#include "faces/opengl/offscreen_gl.h"
#include "model/links/faces.h"
#include "model/teams/team.h"
#include "model/people/human_manager.h"
#include "model/people/person.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/headless/headless_backend.h"
#include "platform/image.h"
#include "support/headless_platform.h"
#include "support/png_bytes.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "ui/game/game_message_boxes.h"
#include "utilities/program_log.h"

namespace fs = std::filesystem;

namespace {

// Gives the native path that $MYCUSTDATA stands for, so that std::filesystem can copy, cut and
// delete files in the very place where the code under test looks for them through FOLDER.
std::string custom_path()
{
    return FOLDER::FOLDER_from_path("$MYCUSTDATA", true).native_path("");
}

// Every test works on its own copy of the shipped faces and jerseys, because most of them delete
// files or cut them short before a start. The source data is only read.
class FaceSystemTest : public TestHomeFixture {
protected:
    void SetUp() override
    {
        backend = install_headless_platform();
        reset_app_state();
        install_game_message_boxes();
        faces = custom_path() + "/faces";
        // fs::copy with only the recursive option reports an error for a file that already exists,
        // so the target must not hold the kit yet. Tests that copy again within a loop remove the
        // folder first for the same reason.
        fs::copy(source_data_folder() + "/faces", faces, fs::copy_options::recursive);
        fs::copy(source_data_folder() + "/jerseys", custom_path() + "/jerseys", fs::copy_options::recursive);
    }
    void TearDown() override
    {
        // Runs after a test that a failed ASSERT ended early too, when the system may still be up.
        // After a test that stopped it already, the second stop does no harm.
        stop_face_system();
        reset_app_state();
    }

    // Starts the face system; false when the machine has no off-screen GL,
    // so that a test about the face data can skip.
    void start(std::vector<const char *> arguments = {"kvrn13"})
    {
        // The list takes the place of argv, with the program's name first and the switches after
        // it. The const_cast only fits the char ** parameter: the strings are literals, so the
        // start-up must not write to them.
        start_face_system(static_cast<int>(arguments.size()), const_cast<char **>(arguments.data()));
    }
    // Tries to get a context and gives it up at once, so that the start in the test makes its own.
    // The flag for working without a display stays set afterwards and holds for that start too.
    static bool machine_has_gl()
    {
        fg_opengl_without_display = true;
        const bool has_gl = fg_opengl_init();
        fg_opengl_shutdown();
        return has_gl;
    }
    // Loads one mesh directly through FACE_KIT_PART, apart from the face system, so that a test
    // can tell by the vertex count which detail file a part was made from.
    size_t vertices_of(const char *mesh) const
    {
        FOLDER folder;
        EXPECT_TRUE(folder.set_from_existing_path((faces + "/little_endian").c_str()));
        FACE_KIT_PART part;
        FG_IMAGE texture;
        texture.resize(4, 4);
        // The shape file's name is the mesh's with its last six characters, ".kmesh", replaced:
        // "facehi.kmesh" has 12 characters, the first 6 are kept and "facehi.kshape" results. A
        // name shorter than six characters would wrap the unsigned length.
        EXPECT_TRUE(part.load(texture, folder, mesh, (std::string(mesh, std::strlen(mesh) - 6) + ".kshape").c_str(),
                              "", ""));
        return part.vertex_count();
    }

    // Kept for its list of message boxes. The list grows over the starts within one test, so the
    // tests compare against its size before a start.
    HEADLESS_BACKEND *backend = nullptr;
    std::string faces;
};

} // namespace

TEST_F(FaceSystemTest, ShippedKitLoadsHeadlessAndInServerMode)
{
    // Without off-screen GL no start could turn faces on, which would look like a fault in the
    // face data. The test is therefore skipped and not failed.
    if (!machine_has_gl())
        GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
    // The headless round must come first: nothing in the loop takes the server job record away
    // again once the second round has set it.
    for (bool server : {false, true}) {
        SCOPED_TRACE(server ? "server mode" : "headless");
        if (server)
            app_state.server_job_record = std::make_unique<SERVER_JOB_RECORD>();
        // Preset to the one value ruled out below, so that a start which leaves the mode alone
        // fails the check.
        fg_opengl_mode = FACE_GL_HIDDEN_WINDOW;   // no display: never taken
        start();
        // An ASSERT, since everything after it reads through the pointer.
        ASSERT_TRUE(face_system);
        EXPECT_TRUE(fg_opengl_has_context());
        EXPECT_NE(fg_opengl_mode, FACE_GL_HIDDEN_WINDOW);
        // The tests rely on the order of the parts: 0 is the face, 1 the eyes, 4 the jersey and 5
        // the jacket.
        ASSERT_EQ(face_system->parts.size(), 10u);
        EXPECT_EQ(face_detail_level, 3);
        EXPECT_EQ(face_system->parts[0]->kit.vertex_count(), vertices_of("facehi.kmesh"));
        EXPECT_EQ(face_system->parts[4]->clothing_slot, CLOTHING_SLOT_JERSEY);
        EXPECT_EQ(face_system->parts[0]->texture.width, 512);
        // The jacket's own picture waits on the disk until it is needed.
        FACE_MODEL_PART &jacket = *face_system->parts[5];
        EXPECT_EQ(jacket.clothing_slot, CLOTHING_SLOT_JACKET);
        EXPECT_TRUE(jacket.texture.is_empty());
        // Reading the part's picture fills the texture and empties unread_texture, so the part no
        // longer counts as waiting for its file.
        ASSERT_TRUE(face_system->read_part_texture(&jacket));
        EXPECT_EQ(jacket.texture.width, 512);
        EXPECT_TRUE(jacket.unread_texture.empty());
        ASSERT_NE(face_system->model, nullptr);
        EXPECT_EQ(face_system->backgrounds.size(), 3u);
        // A background holds its pixels only while held: then those of its
        // file, each time.
        const IMAGE *backdrop = face_system->backgrounds[1].get();
        EXPECT_FALSE(backdrop->has_pixels());
        // Each hold is paired with a let-go below. The pointer stays usable throughout; only the
        // pixels come and go.
        ASSERT_TRUE(face_system->hold_background(backdrop));
        IMAGE from_file;
        // The order of the backgrounds in the list is not taken for granted. The held one is
        // compared with all three files and must equal exactly one of them.
        int same_files = 0;
        for (const char *name : {"backdrop1.jpg", "backdrop2.jpg", "backdrop3.jpg"}) {
            ASSERT_TRUE(from_file.read_jpeg_file(face_system->background_folder, name));
            // The sizes are compared first, so that get_pixel is asked only for places inside both
            // pictures. The first difference ends both loops through their conditions.
            bool same = backdrop->width == from_file.width && backdrop->height == from_file.height;
            for (int16_t y = 0; same && y < from_file.height; ++y)
                for (int16_t x = 0; same && x < from_file.width; ++x)
                    same = backdrop->get_pixel(x, y) == from_file.get_pixel(x, y);
            same_files += same ? 1 : 0;
        }
        EXPECT_EQ(same_files, 1);
        face_system->let_go_of_background(backdrop);
        EXPECT_FALSE(backdrop->has_pixels());
        // from_file still holds the pixels of backdrop3.jpg here, so looking like a background is
        // not enough: the image must be one of the system's own.
        EXPECT_FALSE(face_system->hold_background(&from_file));   // not one of the backgrounds
        // The first number is the age band and the second the picture within it, so (2, 1) is
        // maleolder1.jpg. Band 2 has no picture 2, and the answer for it is null.
        const FG_IMAGE *detail = face_system->detail_texture(2, 1);
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->width, 256);
        EXPECT_EQ(face_system->detail_texture(2, 2), nullptr);
        // Read from its file again once let go: the same picture.
        const std::vector<uint8_t> first = detail->pixels;
        face_system->release_detail_texture();
        ASSERT_NE(face_system->detail_texture(2, 1), nullptr);
        EXPECT_TRUE(face_system->detail_texture(2, 1)->pixels == first);
        // Asked for in any order, past the held ones and back to one let
        // go: each ask gives its own file's picture.
        const auto file_picture = [&](int band, int index) {
            // Reads the file with no help from the detail textures and converts it to an FG_IMAGE,
            // giving an independent picture to compare with: band 1, index 4 is malemiddle4.jpg.
            static constexpr const char *STEMS[] = {"maleyoung", "malemiddle", "maleolder"};
            IMAGE work;
            FG_IMAGE picture;
            const std::string name = STEMS[band] + std::to_string(index) + ".jpg";
            EXPECT_TRUE(work.read_jpeg_file(face_system->folder, name.c_str()) && copy_image_to_fg_image(&picture, work));
            return picture.pixels;
        };
        // Sixteen asks for twelve different pictures. (1, 0) comes back early, after two others,
        // and again at the very end, after a long run of others; (1, 1) and (0, 3) also return
        // late. A picture kept under the wrong band or index would show as a mismatch.
        const std::pair<int, int> asks[] = {{1, 0}, {1, 1}, {0, 3}, {1, 0}, {1, 2}, {1, 3}, {1, 4}, {1, 5},
                                            {1, 6}, {1, 7}, {1, 8}, {1, 9}, {0, 4}, {1, 1}, {0, 3}, {1, 0}};
        for (const auto &[band, index] : asks) {
            const FG_IMAGE *asked = face_system->detail_texture(band, index);
            ASSERT_NE(asked, nullptr) << band << " " << index;
            EXPECT_TRUE(asked->pixels == file_picture(band, index)) << band << " " << index;
        }
        EXPECT_EQ(beard_style_count, 5);
        EXPECT_EQ(hair_style_count, 6);
        // Hair colours count from 1 in beard_styles and hair_styles, but the lists handed out by
        // beard_style_lists count from 0, hence colour - 1.
        for (int colour = 1; colour <= FACE_HAIR_COLOURS; ++colour) {
            EXPECT_EQ(beard_styles[colour].size(), 5u) << colour;
            EXPECT_EQ(hair_styles[colour].size(), 6u) << colour;
            // Every colour lists the styles in the same order, so one index means the same style
            // whatever the colour.
            EXPECT_EQ(beard_styles[colour][2]->id, beard_styles[1][2]->id);
            EXPECT_EQ(beard_style_lists().lists[colour - 1].size(), 5u);
        }
        EXPECT_EQ(beard_styles[1][0]->frequency, 6);   // 30 over five styles
        EXPECT_EQ(jersey_styles.size(), 3u);
        EXPECT_TRUE(backend->message_boxes().empty());

        // The second round has to start from nothing, so the stop is checked for the system, the
        // GL context and the global style lists alike.
        stop_face_system();
        EXPECT_FALSE(face_system);
        EXPECT_FALSE(fg_opengl_has_context());
        EXPECT_EQ(beard_style_count, 0);
        EXPECT_TRUE(jersey_styles.empty());
        EXPECT_TRUE(beard_style_lists().lists[0].empty());
        stop_face_system();   // a second stop only clears the empty lists
        EXPECT_FALSE(face_system);
    }
}

TEST_F(FaceSystemTest, EachFailureTurnsFacesOffCleanly)
{
    if (!machine_has_gl())
        GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
    // One way to spoil the start and what must come of it. The damage is a plain function pointer,
    // which a lambda without captures converts to; it gets the face folder's path.
    struct CASE {
        const char *what;
        void (*damage)(const std::string &faces);
        std::vector<const char *> arguments;
        bool faces_on;
        size_t boxes;   // with logging off, only those shown regardless
    };
    // Removing a file tests how its absence is met, while resize_file leaves it there with its
    // data cut, so that the reading itself must fail. Only the background cases keep faces on: a
    // face can be made without a backdrop, but not without its mesh, controls or detail pictures.
    const std::vector<CASE> cases = {
        {"no face folder", [](const std::string &f) { fs::remove_all(f); }, {}, false, 1},
        {"no little_endian folder", [](const std::string &f) { fs::remove_all(f + "/little_endian"); }, {}, false, 1},
        {"maleolder1 missing", [](const std::string &f) { fs::remove(f + "/maleolder1.jpg"); }, {}, false, 0},
        {"malemiddle4 damaged",
         [](const std::string &f) { fs::resize_file(f + "/malemiddle4.jpg", 40); }, {}, false, 0},
        {"controls damaged", [](const std::string &f) { fs::resize_file(f + "/little_endian/controls.kfc", 100); },
         {}, false, 0},
        {"face file missing", [](const std::string &f) { fs::remove(f + "/little_endian/face0.kff"); }, {}, false, 0},
        {"a part's picture missing", [](const std::string &f) { fs::remove(f + "/jaw.png"); }, {}, false, 1},
        {"a part's mesh damaged", [](const std::string &f) { fs::resize_file(f + "/little_endian/tongue.kmesh", 90); },
         {}, false, 0},
        {"empty background folder",
         [](const std::string &f) {
             // Removed and made again, so that the folder exists but is empty. The next case has
             // no folder at all, and both must end with faces on and no backgrounds.
             fs::remove_all(f + "/background");
             fs::create_directory(f + "/background");
         },
         {}, true, 0},
        {"no background folder", [](const std::string &f) { fs::remove_all(f + "/background"); }, {}, true, 0},
        {"switched off on the command line", [](const std::string &) {}, {"-NoFace"}, false, 0},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a whole kit, otherwise the damage of the cases before it would add
        // up and hide which one turned the faces off.
        fs::remove_all(faces);
        fs::copy(source_data_folder() + "/faces", faces, fs::copy_options::recursive);
        c.damage(faces);
        // Boxes of earlier cases are still in the list, so only the growth during this start is
        // counted.
        const size_t boxes_before = backend->message_boxes().size();
        std::vector<const char *> arguments = {"kvrn13"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        start(arguments);
        EXPECT_EQ(face_system != nullptr, c.faces_on);
        // The context must live exactly as long as the faces do: a start that fails halfway has to
        // give back the context it may already have made.
        EXPECT_EQ(fg_opengl_has_context(), c.faces_on);   // none left behind
        EXPECT_EQ(backend->message_boxes().size() - boxes_before, c.boxes);
        if (c.faces_on) {
            EXPECT_TRUE(face_system->backgrounds.empty());
        }
        // Called after failed starts as well, and needed after the two that succeed, so that the
        // next case does not begin with a running system.
        stop_face_system();
    }
}

// With logging on, the start-up says in its boxes why faces are off.
TEST_F(FaceSystemTest, WithLoggingOnTheBoxesSayWhy)
{
    if (!machine_has_gl())
        GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
    // The boxes are compared as whole texts in the order shown, so a missing, an extra or a
    // reworded box fails. The same missing maleolder1.jpg that shows no box with logging off shows
    // one here.
    struct CASE {
        const char *what;
        const char *removed;   // below the face folder; null: nothing
        const char *argument;
        std::vector<std::string> boxes;   // "title: text"
    };
    const std::vector<CASE> cases = {
        {"no face folder", "", "",
         {"Error: Could not find /faces folder! Faces will be disabled",
          "Error: startup - Faces disabled: delete_face_system_object was TRUE"}},
        {"maleolder1 missing", "maleolder1.jpg", "", {"Error: startup - Faces disabled: face_system->init() failed"}},
        {"noface", nullptr, "noface",
         {"Attention: Face features disabled due to command line parameter 'noface'"}},
    };
    // Logging must be on before the start, since it decides which boxes the start shows.
    PROGRAM_LOG_SWITCHES logging;
    logging.logging = true;
    init_program_log(logging);
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(faces);
        fs::copy(source_data_folder() + "/faces", faces, fs::copy_options::recursive);
        if (c.removed)
            fs::remove_all(faces + "/" + c.removed);
        const size_t before = backend->message_boxes().size();
        start({"kvrn13", c.argument});
        EXPECT_FALSE(face_system);
        std::vector<std::string> shown;
        for (size_t i = before; i < backend->message_boxes().size(); ++i)
            shown.push_back(backend->message_boxes()[i].title_utf8 + ": " + backend->message_boxes()[i].text_utf8);
        EXPECT_EQ(shown, c.boxes);
        stop_face_system();
    }
    // The checks in the loop are EXPECTs, so a failed one does not skip this line and leave
    // logging on for the tests that follow.
    shutdown_program_log();
}

// "facegen_female_faces" at start-up makes the new persons women, with or
// without the face system itself.
TEST_F(FaceSystemTest, TheFemaleFacesSettingMakesNewPersonsFemale)
{
    // The setting is on first and then off, so the second round also shows that a start turns the
    // choice back and does not only turn it on. With "noface" no GL is needed, and so this test
    // has no skip.
    for (const int female : {1, 0}) {
        SCOPED_TRACE(female);
        app_state.config.set_for_run("facegen_female_faces", female);
        start({"kvrn13", "noface"});
        EXPECT_EQ(new_persons_are_female(), female == 1);
        stop_face_system();
    }
}

TEST_F(FaceSystemTest, SettingsChooseOffTheDetailLevelAndTheStatus)
{
    if (!machine_has_gl())
        GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
    app_state.config.set_for_run("face_pictures_disabled", 1);
    start();
    EXPECT_FALSE(face_system);
    EXPECT_FALSE(fg_opengl_has_context());
    // Has to be undone, or each later start in this test would end without faces for this reason
    // alone.
    app_state.config.set_for_run("face_pictures_disabled", 0);

    // Level 2 takes the medium face and the low eyes.
    app_state.config.set_for_run("face_detail_level", 2);
    start();
    ASSERT_TRUE(face_system);
    EXPECT_EQ(face_detail_level, 2);
    EXPECT_EQ(face_system->parts[0]->kit.vertex_count(), vertices_of("facemed.kmesh"));
    EXPECT_EQ(face_system->parts[1]->kit.vertex_count(), vertices_of("eyello.kmesh"));
    stop_face_system();

    // Level 1 without all of its files falls back to 3.
    fs::remove(faces + "/little_endian/facelo.kdetail");
    // The fallback goes straight to 3 and not to the nearest level, 2. One missing file is enough,
    // and it moves all the parts: the eyes are the high ones too, although only a face file is
    // gone.
    app_state.config.set_for_run("face_detail_level", 1);
    start();
    ASSERT_TRUE(face_system);
    EXPECT_EQ(face_detail_level, 3);
    EXPECT_EQ(face_system->parts[0]->kit.vertex_count(), vertices_of("facehi.kmesh"));
    EXPECT_EQ(face_system->parts[1]->kit.vertex_count(), vertices_of("eyelhi.kmesh"));
    stop_face_system();

    // Unreadable control data resets the stored byte-order status to 0.
    app_state.config.set_for_run("endian_files_status", 1);
    // The status was set to 1 just before, so the 0 read below is the work of the failed start and
    // not a default.
    fs::resize_file(faces + "/little_endian/controls.kfc", 20);
    start();
    EXPECT_FALSE(face_system);
    EXPECT_EQ(face_endian_files_status, 0);
}

TEST_F(FaceSystemTest, PartFlagsAndFaceValuesGoBackToTheirStart)
{
    if (!machine_has_gl())
        GTEST_SKIP() << "no off-screen OpenGL variant on this machine";
    start();
    ASSERT_TRUE(face_system);
    FACE_MODEL_PART &face = *face_system->parts[0];
    EXPECT_TRUE(face.flags.generated_texture);
    EXPECT_FALSE(face_system->parts[5]->flags.shape_morphs);
    // Flags and values are moved away from their start first, so that the checks cannot pass on
    // something that was never changed: age 61 must return to 25, style 4 to 1 and team 12 to -1.
    face.flags = FACE_MODEL_PART_FLAGS{false, false, true, false};
    face_system->age = 61;
    face_system->hair_style = 4;
    face_system->team_id = 12;
    face_system->restore_part_flags();
    face_system->reset_face_values();
    EXPECT_TRUE(face.flags.generated_texture);
    EXPECT_TRUE(face.flags.shape_morphs);
    EXPECT_FALSE(face.flags.mip_levels_ready);
    EXPECT_EQ(face_system->age, 25);
    EXPECT_EQ(face_system->hair_style, 1);
    EXPECT_EQ(face_system->team_id, -1);

    // Fills faces_link and faces_person_link, through which the model reaches the faces, so it
    // must come before the first call through either of them.
    install_faces_links();
    // Faces are made only with a loaded league, its world and the user's
    // manager.
    EXPECT_FALSE(faces_link.can_use_face_pictures());
    HUMAN_MANAGER manager;
    // The league and its manager are locals, and app_state and the league only point to them. Both
    // pointers are therefore cleared at the end, before the objects go.
    DATABASE league("Faces.lg");
    league.world = std::make_unique<WORLD>(&league);
    league.initialized = 1;
    league.active_human_manager = &manager;
    app_state.database = &league;
    EXPECT_TRUE(faces_link.can_use_face_pictures());
    // Only the manager is taken away and put back, which shows that it counts by itself even with
    // the league and its world in place.
    league.active_human_manager = nullptr;
    EXPECT_FALSE(faces_link.can_use_face_pictures());
    league.active_human_manager = &manager;
    EXPECT_EQ(faces_person_link.hair_style_count(), 6);
    const int style = get_random_jersey_style();
    // The pick is random, so only its range can be checked: the shipped kit has three jersey
    // styles, with ids 1 to 3.
    EXPECT_TRUE(style >= 1 && style <= 3) << style;
    EXPECT_EQ(get_first_jersey_style(), 1);
    stop_face_system();
    EXPECT_FALSE(faces_link.can_use_face_pictures());
    league.initialized = 0;   // nothing of it is saved
    league.active_human_manager = nullptr;
    app_state.database = nullptr;
    EXPECT_EQ(faces_person_link.hair_style_count(), 1);   // never fewer than one
    // With the lists emptied by the stop there is nothing to pick from, and -1 says so.
    EXPECT_EQ(get_random_jersey_style(), -1);
}

// ---- The style lists, from small pictures named as the loaders read them.

class FaceStylesTest : public TestHomeFixture {
protected:
    // No shipped kit is copied here: each picture is written by the test that needs it, so the
    // number of styles follows from the test alone.
    void SetUp() override
    {
        install_headless_platform();
        reset_app_state();
        ASSERT_TRUE(faces.set_path("$MYCUSTDATA/faces", true));
        ASSERT_TRUE(jerseys.set_path("$MYCUSTDATA/jerseys", true));
    }
    void TearDown() override
    {
        // No test of this class starts the system itself. The stop is needed because it also
        // empties the style lists, which are global and would carry over into the next test.
        stop_face_system();
        reset_app_state();
    }
    // Fills the whole picture with one colour, alpha in the top byte and red next: 0xFF200000 is
    // opaque with red 0x20, which red_of gives back. A failed ASSERT in here returns from this
    // helper only, not from the test.
    static void write_picture(const FOLDER &folder, const char *name, uint32_t colour, int16_t side = 4)
    {
        IMAGE picture(side, side);
        picture.fill(colour, true);
        ASSERT_TRUE(picture.save_png_file(folder, name));
    }
    // The first pixel's red, or -1 without a picture.
    static int red_of(const FACE_STYLE &style)
    {
        // Asking for the picture decodes it if it is not decoded yet, so red_of counts as wearing
        // the style. Checks that a picture is still undecoded must come before it.
        const FG_IMAGE *picture = style.picture.decoded();
        return picture && !picture->pixels.empty() ? picture->pixels[0] : -1;
    }
    // The picture's file as written, then spoilt.
    static void write_spoilt(const FOLDER &folder, const char *name, uint32_t colour,
                             void (*spoil)(std::vector<uint8_t> *))
    {
        IMAGE picture(512, 512);
        picture.fill(colour, true);
        std::vector<uint8_t> bytes = png_bytes_of(&picture);
        if (spoil)
            spoil(&bytes);
        std::ofstream(folder.native_path(name), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    FOLDER faces;
    FOLDER jerseys;
};

TEST_F(FaceStylesTest, OneFileGivesAStyleInEveryColour)
{
    // The name carries the id, the hair colour and the style's name: id 3, colour 2, "goatee". The
    // only file is for colour 2, and still every colour must get the style.
    write_picture(faces, "beard_3_2_goatee.png", 0xFF200000);
    ASSERT_TRUE(load_beard_styles());
    EXPECT_EQ(beard_style_count, 1);
    for (int colour = 1; colour <= FACE_HAIR_COLOURS; ++colour) {
        ASSERT_EQ(beard_styles[colour].size(), 1u);
        EXPECT_EQ(beard_styles[colour][0]->id, 3);
        EXPECT_EQ(beard_styles[colour][0]->name, "goatee");
        EXPECT_EQ(red_of(*beard_styles[colour][0]), 0x20);
    }
    // Colour 4 with a file of its own wears it.
    write_picture(faces, "beard_3_4_goatee.png", 0xFF400000);
    ASSERT_TRUE(load_beard_styles());
    EXPECT_EQ(red_of(*beard_styles[4][0]), 0x40);
    // Colour 5 still has no file, so it stays with the picture of the first file, colour 2, and
    // does not take that of its neighbour 4.
    EXPECT_EQ(red_of(*beard_styles[5][0]), 0x20);
    EXPECT_EQ(beard_styles[4][0]->name, "goatee");
}

// Pictures are decoded when first worn, from the bytes read with the
// styles: a file changed since shows only once the styles are read again.
// The colours without a file of their own share the first's decoding.
TEST_F(FaceStylesTest, PicturesAreDecodedWhenFirstWornAsTheyWereRead)
{
    write_picture(faces, "hair_4_2_crop.png", 0xFF200000);
    write_picture(faces, "hair_4_3_crop.png", 0xFF300000);
    ASSERT_TRUE(load_hair_styles());
    ASSERT_EQ(hair_style_count, 1);
    for (int colour = 1; colour <= FACE_HAIR_COLOURS; ++colour)
        EXPECT_FALSE(hair_styles[colour][0]->picture.is_decoded()) << colour;

    // One file is overwritten and the other deleted after loading. Red 0x30 and 0x20 below can
    // then only come from the bytes read earlier.
    write_picture(faces, "hair_4_2_crop.png", 0xFF400000);
    fs::remove(faces.native_path("hair_4_3_crop.png"));
    EXPECT_EQ(red_of(*hair_styles[3][0]), 0x30);
    // Colour 3 has its own picture, so wearing it must leave the shared one of colour 2 undecoded.
    EXPECT_FALSE(hair_styles[2][0]->picture.is_decoded());
    EXPECT_EQ(red_of(*hair_styles[1][0]), 0x20);
    // Only colour 1 was worn, yet these three count as decoded, since they share the one picture.
    for (int colour : {2, 4, 5})
        EXPECT_TRUE(hair_styles[colour][0]->picture.is_decoded()) << colour;
    EXPECT_EQ(red_of(*hair_styles[2][0]), 0x20);

    ASSERT_TRUE(load_hair_styles());
    EXPECT_EQ(red_of(*hair_styles[2][0]), 0x40);
    EXPECT_EQ(red_of(*hair_styles[3][0]), 0x40);   // its own file gone
}

// The overlays worn last stay held up to the budget, a suffix of the styles
// worn: one worn long ago goes back to its bytes and is decoded again, the
// same picture, when next worn; one worn again while held is not.
TEST_F(FaceStylesTest, OnlyThePicturesWornLastStayDecoded)
{
    // Opaque pictures of a hair's side: each overlay holds every pixel.
    constexpr int16_t SIDE = 512;
    // 512 * 512 * 4 bytes is 1048576 for one overlay. SIDE is widened to size_t first, so the
    // product is not worked out in a smaller type.
    constexpr size_t OVERLAY = size_t{SIDE} * SIDE * 4;
    // Three styles more than the budget has room for, so that wearing them all must push some out.
    constexpr int STYLES = static_cast<int>(FACE_STYLE_BYTES_KEPT / OVERLAY) + 3;
    // The id is put in the red byte, so each picture is known by its style: id 5 is 0xFF050000 and
    // red_of gives 5. This holds for ids up to 255.
    for (int id = 1; id <= STYLES; ++id)
        write_picture(faces, ("hair_" + std::to_string(id) + "_1_cut.png").c_str(),
                      0xFF000000u | uint32_t(id) << 16, SIDE);
    ASSERT_TRUE(load_hair_styles());
    ASSERT_EQ(hair_style_count, STYLES);
    std::vector<const FACE_STYLE *> worn;
    for (const std::unique_ptr<FACE_STYLE> &style : hair_styles[1])
        worn.push_back(style.get());
    for (const FACE_STYLE *style : worn)
        EXPECT_EQ(red_of(*style), style->id);
    size_t decoded = 0;
    for (const FACE_STYLE *style : worn)
        decoded += style->picture.is_decoded();
    EXPECT_LE(decoded * OVERLAY, FACE_STYLE_BYTES_KEPT);
    // The kept pictures may fall at most one overlay short of the budget. If it were exactly 8
    // overlays, 7 or 8 kept would pass, but 6 would not, as 6 + 2 is not more than 8.
    EXPECT_GT((decoded + 2) * OVERLAY, FACE_STYLE_BYTES_KEPT);
    // Only the last ones worn may be held, with no gaps. With 11 worn and 8 held, index 3 is the
    // first one held, as 3 + 8 reaches 11, and indexes 0 to 2 are not.
    for (size_t k = 0; k < worn.size(); ++k)
        EXPECT_EQ(worn[k]->picture.is_decoded(), k + decoded >= worn.size()) << k;
    // Worn again while held: still held, and the oldest held one stays too.
    const FACE_STYLE &oldest_held = *worn[worn.size() - decoded];
    // Asking for the overlay makes this style the latest worn. When the first style is then
    // decoded again, the one to go is the next oldest: with 11 worn and 8 held, index 3 stays and
    // index 4 is dropped.
    ASSERT_NE(oldest_held.picture.overlay(), nullptr);
    EXPECT_EQ(red_of(*worn.front()), worn.front()->id);
    EXPECT_TRUE(worn.front()->picture.is_decoded());
    EXPECT_TRUE(oldest_held.picture.is_decoded());
    EXPECT_FALSE(worn[worn.size() - decoded + 1]->picture.is_decoded());
    release_decoded_styles();
    for (const FACE_STYLE *style : worn)
        EXPECT_FALSE(style->picture.is_decoded()) << style->id;
}

// A damaged first file leaves its style out and a damaged sibling wears the
// first's picture, as when every picture was decoded with the styles. Image
// data that does not inflate in whole chunks shows only when first worn:
// that style is listed, and faces are drawn without it.
TEST_F(FaceStylesTest, DamagedPicturesAreLeftOutOrReplaced)
{
    const struct {
        const char *what;
        void (*spoil)(std::vector<uint8_t> *);
        bool is_listed;
    } cases[] = {
        {"no picture", [](std::vector<uint8_t> *bytes) { bytes->assign(12, 'x'); }, false},
        {"cut short", [](std::vector<uint8_t> *bytes) { bytes->resize(bytes->size() - 5); }, false},
        // Before the image data's CRC and the 12 bytes of the end chunk.
        {"a changed byte of image data", [](std::vector<uint8_t> *bytes) { (*bytes)[bytes->size() - 20] ^= 1; }, false},
        {"image data that does not inflate", spoil_image_stream, true},
    };
    // The names of pictures that fail to decode are looked for in the log further down, so logging
    // must be on before the styles are loaded.
    set_logging_switch(true);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const char *name : {"hair_2_1_wave.png", "hair_5_1_top.png", "hair_5_3_top.png"})
            fs::remove(faces.native_path(name));
        // Style 2 has only a spoilt file. Style 5 has a good first file and a spoilt one for
        // colour 3, so one load shows both outcomes: a style left out and a colour falling back.
        write_spoilt(faces, "hair_2_1_wave.png", 0xFF200000, c.spoil);
        write_spoilt(faces, "hair_5_1_top.png", 0xFF500000, nullptr);
        write_spoilt(faces, "hair_5_3_top.png", 0xFF530000, c.spoil);
        // The pending text still holds the earlier output, so the search below begins where this
        // case does.
        const auto logged_before = static_cast<size_t>(get_pending_log_text().length());
        ASSERT_TRUE(load_hair_styles());
        // The count also shows that each load replaces the lists: the same folder is loaded once
        // per case and the styles do not pile up.
        ASSERT_EQ(hair_style_count, c.is_listed ? 2 : 1);
        // Style 5 comes after style 2 when that one is listed, and is first otherwise.
        const FACE_STYLE &top = *hair_styles[3][c.is_listed ? 1 : 0];
        EXPECT_EQ(top.id, 5);
        // Colour 3 must show 0x50 from the first file, not the 0x53 of its own spoilt one.
        EXPECT_EQ(red_of(top), 0x50);
        // What follows concerns only damage that is first noticed at decoding; in the other cases
        // style 2 is not in the list at all.
        if (!c.is_listed)
            continue;
        EXPECT_EQ(hair_styles[1][0]->picture.decoded(), nullptr);
        EXPECT_EQ(hair_styles[4][0]->picture.decoded(), nullptr);
        const std::string logged = std::string(get_pending_log_text().c_str()).substr(logged_before);
        EXPECT_NE(logged.find("hair_2_1_wave.png"), std::string::npos) << logged;
        EXPECT_NE(logged.find("hair_5_3_top.png"), std::string::npos) << logged;
        fs::create_directories(faces.native_path(FACE_ENDIAN_FOLDER_NAME));
        FACE_SYSTEM worn;
        worn.hair_colour = 1;
        // The face holds the style's id and not its place in the list: with two styles listed, 5
        // finds one below.
        worn.hair_style = 2;
        FG_IMAGE texture;
        ASSERT_TRUE(texture.resize(512, 512));
        // Kept to show that a refused overlay changes nothing at all, not even a few pixels before
        // it gives up.
        const FG_IMAGE untouched = texture;
        EXPECT_FALSE(apply_hair_overlay(&texture, &worn));
        EXPECT_EQ(texture.pixels, untouched.pixels);
        worn.hair_style = 5;
        EXPECT_TRUE(apply_hair_overlay(&texture, &worn));
    }
    set_logging_switch(false);
}

// Each underscore becomes a space and only the first letter of the whole key is raised. A digit in
// front stays as it is, and the word after it is not raised: "3_day" gives "3 day".
TEST(FaceStyleCaption, KeysReadAsWords)
{
    const std::pair<const char *, const char *> cases[] = {
        {"chin_strap", "Chin strap"}, {"full", "Full"}, {"Goatee", "Goatee"},
        {"long_side_burns", "Long side burns"}, {"3_day", "3 day"}, {"", ""}};
    for (const auto &[key, caption] : cases)
        EXPECT_EQ(face_style_caption(key), caption) << key;
}

TEST_F(FaceStylesTest, BadNamesAreLeftOut)
{
    // Each name breaks the pattern in one way: a capital letter, id 0, a number missing, colour 0,
    // a colour past the last, and an empty id.
    for (const char *name : {"Beard_3_2_x.png", "beard_0_2_x.png", "beard_3_x.png", "beard_4_0_x.png",
                             "beard_5_9_x.png", "beard__2_x.png"})
        write_picture(faces, name, 0xFF000000);
    // Here the name is right and the content is not, so the file has to be refused by its bytes.
    std::ofstream(faces.native_path("beard_6_1_broken.png")) << "not a picture";
    ASSERT_TRUE(load_beard_styles());
    EXPECT_EQ(beard_style_count, 0);
    for (int colour = 0; colour <= FACE_HAIR_COLOURS; ++colour)
        EXPECT_TRUE(beard_styles[colour].empty());
    EXPECT_EQ(set_beard_style_weights(30), 0);   // no styles: no division
}

TEST_F(FaceStylesTest, SharesSpreadOverTheStyles)
{
    // Seven styles do not divide 30 evenly, which shows the rounding: 30 / 7 is 4 for each, and
    // the 2 left over go to none of them.
    for (int id = 1; id <= 7; ++id)
        write_picture(faces, ("beard_" + std::to_string(id) + "_1_style.png").c_str(), 0xFF000000);
    write_picture(faces, "hair_2_5_grey.png", 0xFF000000);
    ASSERT_TRUE(load_beard_styles());
    ASSERT_TRUE(load_hair_styles());
    EXPECT_EQ(beard_style_count, 7);
    EXPECT_EQ(hair_style_count, 1);
    // A hair style has a fixed frequency that does not depend on how many there are. The only file
    // is for colour 5, and colour 3 has the style as well.
    EXPECT_EQ(hair_styles[3][0]->frequency, HAIR_STYLE_FREQUENCY);
    for (int colour = 1; colour <= FACE_HAIR_COLOURS; ++colour) {
        EXPECT_EQ(beard_styles[colour][6]->frequency, 4);
        EXPECT_EQ(beard_style_lists().lists[colour - 1][6].share, 4);
    }
    install_faces_links();
    // The new total is spread again over the loaded styles, 70 / 7 = 10 each. The checks take
    // different colours and places, since both the styles and the lists must be updated.
    faces_link.set_beard_style_shares(70);
    EXPECT_EQ(beard_styles[2][0]->frequency, 10);
    EXPECT_EQ(beard_style_lists().lists[4][3].share, 10);
}

TEST_F(FaceStylesTest, JerseyStylesAndATeamsJersey)
{
    // An empty folder is no failure: the load succeeds, and both id functions answer -1.
    ASSERT_TRUE(load_jersey_styles());
    EXPECT_EQ(random_jersey_style_id(), -1);
    EXPECT_EQ(first_jersey_style_id(), -1);

    // The two good files are 8 pixels a side and the two with bad names 4, so the 64 pixels
    // checked later also show that the jersey came from a good one.
    write_picture(jerseys, "default_jersey_2_stripes.png", 0xFF00FF00, 8);
    write_picture(jerseys, "default_jersey_5_plain.png", 0xFF00FF00, 8);
    write_picture(jerseys, "Default_jersey_7_upper.png", 0xFF00FF00);
    write_picture(jerseys, "default_jersey_x.png", 0xFF00FF00);
    ASSERT_TRUE(load_jersey_styles());
    ASSERT_EQ(jersey_styles.size(), 2u);
    EXPECT_EQ(jersey_styles[0]->name, "stripes");
    EXPECT_EQ(jersey_styles[1]->file_name, "default_jersey_5_plain.png");
    EXPECT_EQ(first_jersey_style_id(), 2);

    DATABASE database("Jerseys.lg");
    FOLDER league_jerseys;
    ASSERT_TRUE(league_jerseys.set_path("$MYCUSTDATA/league_jerseys", true));
    database.jerseys_folder = std::make_unique<FOLDER>(league_jerseys);
    TEAM team("Port St. Clair", "PSC", "Herons");
    EXPECT_FALSE(apply_jersey_style(&team, nullptr, 0));   // no league loaded
    app_state.database = &database;
    VOND_STRING name;
    team.make_jerseys_file_name(&name, false);

    // -1 with no file of the team yet: none, and the style becomes 0.
    EXPECT_FALSE(apply_jersey_style(&team, nullptr, -1));
    EXPECT_EQ(team.jersey_style, 0);
    // 0 takes the first readable style, recoloured in the team's colours.
    ASSERT_TRUE(apply_jersey_style(&team, nullptr, 0));
    // The team keeps 0 and does not take over the id of the style used, which is 2 here.
    EXPECT_EQ(team.jersey_style, 0);
    ASSERT_TRUE(league_jerseys.file_exists(name.c_str()));
    IMAGE written;
    ASSERT_TRUE(written.load_file(league_jerseys, name.c_str()));
    const uint32_t main = team.get_jersey_main_color(), drawn = written.get_pixel(0, 0);
    // Steps through blue, green and red at shifts 0, 8 and 16 and leaves alpha out.
    for (int shift = 0; shift <= 16; shift += 8)   // the filter's mix rounds down
        EXPECT_NEAR(static_cast<int>((drawn >> shift) & 0xFF), static_cast<int>((main >> shift) & 0xFF), 1);
    ASSERT_TRUE(team.uniform_picture);
    EXPECT_EQ(team.uniform_picture->pixels.size(), 64u);
    // -1 with the team's file there: true, nothing written.
    fs::last_write_time(league_jerseys.native_path(name.c_str()), fs::file_time_type{});
    EXPECT_TRUE(apply_jersey_style(&team, nullptr, -1));
    // The file's time was set to a fixed old value just before, so any writing, even of the same
    // bytes, would show as a newer time.
    EXPECT_EQ(fs::last_write_time(league_jerseys.native_path(name.c_str())), fs::file_time_type{});
    // A new style makes the jersey only: the kept cap is none of its work.
    team.uniform_picture->mask_pixels.assign(16, 0xFF123456u);
    ASSERT_TRUE(apply_jersey_style(&team, nullptr, 5));
    EXPECT_EQ(team.jersey_style, 5);
    ASSERT_TRUE(team.uniform_picture);
    EXPECT_EQ(team.uniform_picture->mask_pixels, std::vector<uint32_t>(16, 0xFF123456u));
    EXPECT_EQ(team.uniform_picture->pixels.size(), 64u);
    EXPECT_FALSE(apply_jersey_style(&team, nullptr, 9));   // no such style
    EXPECT_FALSE(apply_jersey_style(&team, nullptr, -2));
    // After the two refused styles, 9 and -2, the team is left with no style and without its
    // uniform picture, not with the jersey of style 5.
    EXPECT_EQ(team.jersey_style, -1);
    EXPECT_FALSE(team.uniform_picture);
    // The database is a local of this test, so app_state must stop pointing to it before it goes.
    app_state.database = nullptr;
}
