// face_system.h - the face system: everything face pictures are made from,
// loaded once at start-up from the face folder, and the working values of
// the face being made. Faces are on exactly while face_system exists.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "faces/face_model_part.h"
#include "faces/kit/fg_image.h"
#include "faces/kit/kit_controls.h"
#include "faces/kit/kit_model.h"
#include "platform/folder.h"

class IMAGE;
class PERSON;
class TEAM;

// The face folder's names (data/faces/README says what each file holds).
constexpr const char *FACE_FOLDER_NAME = "faces";
constexpr const char *FACE_ENDIAN_FOLDER_NAME = "little_endian";
constexpr const char *FACE_BACKGROUND_FOLDER_NAME = "background";
constexpr const char *FACE_CONTROLS_FILE = "controls.kfc";
constexpr const char *FACE_MESH_EXTENSION = ".kmesh";
constexpr const char *FACE_SHAPE_EXTENSION = ".kshape";
constexpr const char *FACE_TEXTURE_BASIS_EXTENSION = ".ktexb";
constexpr const char *FACE_DETAIL_MAP_EXTENSION = ".kdetail";

constexpr int FACE_PART_COUNT = 10;
constexpr int FACE_BAND0_TEXTURES = 20;   // "maleyoung"
constexpr int FACE_BAND1_TEXTURES = 10;   // "malemiddle"
constexpr int FACE_BAND2_TEXTURES = 2;    // "maleolder"

// One row of the part table: its file name at detail levels 3, 2 and 1,
// and what the part does.
struct FACE_PART_ROW {
    const char *names[3];   // level 3, 2, 1
    bool generated_texture;
    bool shape_morphs;
    int clothing_slot;
};
const FACE_PART_ROW &face_part_row(int index);

// Switches the start-up sets from the settings.
extern int face_detail_level;       // 1, 2 or 3; corrected by load_modellists
extern int face_endian_files_status;   // 0 undefined, else 1 or 2 as stored
// Called between loading steps while set.
extern void (*face_progress_hook)();

class FACE_SYSTEM {
public:
    // Never fails by itself: a missing face folder sets
    // delete_face_system_object, and the start-up deletes the object.
    FACE_SYSTEM();
    ~FACE_SYSTEM();
    FACE_SYSTEM(const FACE_SYSTEM &) = delete;
    FACE_SYSTEM &operator=(const FACE_SYSTEM &) = delete;

    // The control data, the face file, the backgrounds and the 32 detail
    // textures.
    bool init();
    // The ten parts at the detail level, which falls back to 3 when the
    // level's face files are not all there.
    bool load_modellists();
    bool load_model(FACE_MODEL_PART *part, const FACE_PART_ROW &row, const char *name);
    // The part's own picture read into its texture if load_model left it
    // unread; false when the file no longer reads.
    bool read_part_texture(FACE_MODEL_PART *part);
    void reset_face_values();
    void restore_part_flags();

    int16_t debug_number = 0;
    FACE_KIT_MODEL *model = nullptr;   // the first of models after init
    int32_t colour_mode = 0;
    bool delete_face_system_object = false;
    FOLDER folder;
    FOLDER endian_folder;
    FOLDER background_folder;
    FACE_KIT_CONTROLS controls;
    FG_IMAGE photofit_texture;
    // A detail texture of band 0 ("maleyoung"), 1 or 2 by index, read from
    // its file when asked: a face wears one of the 32. The young band's 20
    // (most faces wear one, a quarter MB each) stay once read, which the
    // start-up's check does; of the other bands only the
    // DETAIL_TEXTURES_KEPT asked for last are held decoded, a card day's
    // faces wearing some of them again. Null for a band or index out of
    // range, or a file that no longer reads; good until the next ask.
    const FG_IMAGE *detail_texture(int band, int index);
    // Lets go of the held detail textures of the middle and older bands;
    // the next ask reads one again. The young band's stay.
    void release_detail_texture();
    // The face state, given values by each picture.
    int32_t expression = 4;
    int32_t ethnicity = 4;
    int32_t race_group = 0;
    int16_t age = 25;
    int32_t team_id = -1;
    float gender_value = -1.0f;
    float deviation_scale_1 = 0.0f;
    float deviation_scale_2 = 0.0f;
    float yaw = 0.0f;
    float pitch = 0.0f;
    float bmi_factor = 1.0f;
    int16_t weight = 0;
    int32_t hair_colour = 1;
    int16_t hair_style = 1;
    int16_t beard = 0;
    PERSON *person = nullptr;
    uint8_t ears_out = 0;
    int16_t model_index = 0;
    int16_t detail_band = 0;
    int16_t detail_index = 0;
    std::vector<std::unique_ptr<FACE_MODEL_PART>> parts;
    std::vector<std::unique_ptr<FACE_KIT_MODEL>> models;
    // The backgrounds, each picture held only while a size of it is made
    // (hold_background): every size made is kept in fitted_backgrounds, and
    // the file's bytes decode to the same pixels each time.
    std::vector<std::unique_ptr<IMAGE>> backgrounds;
    // Whether picture is one of backgrounds, decoded again from its bytes
    // when it holds no pixels; false for any other picture, or bytes that
    // no longer decode.
    bool hold_background(const IMAGE *picture);
    // Lets go of the pixels of a background of backgrounds; nothing for any
    // other picture.
    void let_go_of_background(const IMAGE *picture);
    bool is_background(const IMAGE *picture) const;
    // Backgrounds resized to a picture's crop, each size made once: the
    // filtered resize of the whole backdrop is most of a picture's export.
    struct FITTED_BACKGROUND {
        const IMAGE *source = nullptr;
        int width = 0, height = 0;
        std::unique_ptr<IMAGE> picture;
    };
    std::vector<FITTED_BACKGROUND> fitted_backgrounds;
    TEAM *team = nullptr;
    // The ids of the teams whose uniform pictures (about 1 MB each) stay
    // kept, the last drawn last: a team's are made when a face wears them
    // and let go once another team has been drawn since.
    std::vector<int32_t> uniform_teams;
    // The team whose pixels the cap and jersey parts' textures were made
    // from, or found equal to, by the last face made (null after one that
    // failed or had no team).
    const TEAM *uniform_parts_team = nullptr;
    // That team handed by make_photo from the standard picture it makes
    // first to the picture asked for, made at once after: nothing writes the
    // team's pixels in between, so the next face takes the parts' textures
    // as they are instead of comparing 1 MB with each. Taken by one face.
    const TEAM *uniform_parts_trusted = nullptr;
    std::unique_ptr<FG_IMAGE> default_cap_texture;
    std::unique_ptr<FG_IMAGE> default_body_texture;
    std::unique_ptr<FG_IMAGE> jacket_texture;
    // The picture a team's cap or jersey is painted in from its pattern,
    // kept from team to team: the pattern's copy overwrites every pixel, so
    // its block is made once rather than for each team.
    IMAGE &uniform_work();
    std::vector<uint8_t> jpeg_buffer;
    int32_t clothing = 1;   // 1 jersey, 2 jacket

private:
    struct BACKGROUND_FILE {
        std::vector<uint8_t> bytes;
        bool is_png = false;
    };
    std::vector<BACKGROUND_FILE> background_files;   // beside backgrounds, index for index
    std::unique_ptr<IMAGE> uniform_work_picture;
    static constexpr size_t DETAIL_TEXTURES_KEPT = 8;
    struct HELD_DETAIL {
        int band = -1, index = -1;
        FG_IMAGE picture;
    };
    std::vector<std::unique_ptr<HELD_DETAIL>> held_details;   // asked for last at the back
    std::vector<FG_IMAGE> young_details;                       // by index, empty until read
    bool load_backgrounds();
    // Each file of the band is read once, so that a missing or damaged one
    // fails the start-up as before; the pictures of the other bands than
    // the young one are let go again.
    bool load_detail_band(int band, const char *failure);
};

// The face system; null while faces are off.
extern std::unique_ptr<FACE_SYSTEM> face_system;

// The face file's name: "face" + number + ".kff".
std::string face_file_name(int16_t number);
