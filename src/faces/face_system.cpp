// face_system.cpp - loading the face system from the face folder.
#include "faces/face_system.h"

#include <algorithm>

#include <string>

#include "faces/face_messages.h"
#include "faces/fg_image_copy.h"
#include "faces/kit/kit_file.h"
#include "faces/picture_files.h"
#include "platform/file_ops.h"
#include "platform/image.h"
#include "utilities/program_log.h"

// Finds the face folders, reads the models, parts, backgrounds and detail textures that face
// pictures are made from, and hands textures out on request. The constructor sets the folders that
// the later steps read through; init then loads the control data and the first model and tries the
// 32 detail textures, and load_modellists fills the parts list. Not every picture stays decoded:
// backgrounds come back from their kept file bytes, while middle and older detail textures and the
// jacket's picture are read from their files again. A background that does not read is skipped;
// other failed loads return false and are logged.
int face_detail_level = 3;
int face_endian_files_status = 0;
// The FACE_SYSTEM constructor clears this, so a hook has to be set after the object is made if
// init is to call it.
void (*face_progress_hook)() = nullptr;
std::unique_ptr<FACE_SYSTEM> face_system;

namespace {

constexpr const char *FACE_SYSTEM_LOG_TAG = "face_system";
constexpr const char *INIT_TAG = "FACE_SYSTEM::init";

// Order of the parts list: 0 face, 1 and 2 the eyes, 3 cap, 4 body, 5 jacket,
// then teeth, jaw and tongue.
constexpr FACE_PART_ROW PART_TABLE[FACE_PART_COUNT] = {
    {{"facehi", "facemed", "facelo"}, true, true, CLOTHING_SLOT_ALWAYS},
    {{"eyelhi", "eyello", "eyello"}, true, true, CLOTHING_SLOT_ALWAYS},
    {{"eyerhi", "eyerlo", "eyerlo"}, true, true, CLOTHING_SLOT_ALWAYS},
    {{"baseball_cap_base", "baseball_cap_base", "baseball_cap_base"}, false, true, CLOTHING_SLOT_ALWAYS},
    {{"body", "body", "body"}, false, false, CLOTHING_SLOT_JERSEY},
    {{"jacket", "jacket", "jacket"}, false, false, CLOTHING_SLOT_JACKET},
    {{"teethupper", "teethupper", "teethupper"}, false, true, CLOTHING_SLOT_ALWAYS},
    {{"teethlower", "teethlower", "teethlower"}, false, true, CLOTHING_SLOT_ALWAYS},
    {{"jaw", "jaw", "jaw"}, false, true, CLOTHING_SLOT_ALWAYS},
    {{"tongue", "tongue", "tongue"}, false, true, CLOTHING_SLOT_ALWAYS},
};

void call_progress_hook()
{
    if (face_progress_hook)
        face_progress_hook();
}

// The name's picture at level 2 or 1 and its four kit files are all there.
bool level_files_exist(const FOLDER &folder, const FOLDER &endian_folder, const std::string &name)
{
    // The picture lies in the face folder itself, the kit files in its endian subfolder.
    if (!folder.file_exists((name + ".png").c_str()))
        return false;
    for (const char *extension : {FACE_MESH_EXTENSION, FACE_SHAPE_EXTENSION, FACE_TEXTURE_BASIS_EXTENSION,
                                  FACE_DETAIL_MAP_EXTENSION})
        if (!endian_folder.file_exists((name + extension).c_str()))
            return false;
    return true;
}

int detail_band_size(int band)
{
    // A band outside 0 to 2 has size 0, so detail_texture's index check turns it away before the
    // band picks a file stem.
    return band == 0 ? FACE_BAND0_TEXTURES : band == 1 ? FACE_BAND1_TEXTURES : band == 2 ? FACE_BAND2_TEXTURES : 0;
}

} // namespace

const FACE_PART_ROW &face_part_row(int index)
{
    // Not range checked: index must be 0 to FACE_PART_COUNT - 1.
    return PART_TABLE[index];
}

std::string face_file_name(int16_t number)
{
    return "face" + std::to_string(number) + ".kff";
}

FACE_SYSTEM::FACE_SYSTEM()
{
    face_progress_hook = nullptr;
    if (!folder.set_path("$MYCUSTDATA") || !folder.enter_subfolder(FACE_FOLDER_NAME, false)) {
        face_error_box((std::string("Could not find /") + FACE_FOLDER_NAME + " folder! Faces will be disabled").c_str());
        delete_face_system_object = true;
        return;
    }
    // A copy, so that folder stays at the pictures while endian_folder goes one level down to the
    // kit files.
    endian_folder = folder;
    if (!endian_folder.enter_subfolder(FACE_ENDIAN_FOLDER_NAME, false)) {
        face_error_box((std::string("Could not find folder /") + FACE_FOLDER_NAME + "/" + FACE_ENDIAN_FOLDER_NAME
                        + "! Faces will be disabled")
                           .c_str());
        delete_face_system_object = true;
        return;
    }
    reset_face_values();
    add_to_log_file(FACE_SYSTEM_LOG_TAG, "face system object created");
}

IMAGE &FACE_SYSTEM::uniform_work()
{
    if (!uniform_work_picture)
        uniform_work_picture = std::make_unique<IMAGE>();
    return *uniform_work_picture;
}

FACE_SYSTEM::~FACE_SYSTEM()
{
    jpeg_buffer.clear();
    default_cap_texture.reset();
    default_body_texture.reset();
    jacket_texture.reset();
    parts.clear();
    // A bare pointer into models, so it is cleared before its owner.
    model = nullptr;
    models.clear();
    // Each entry's source points at a picture it does not own, so the entries go before
    // backgrounds.
    fitted_backgrounds.clear();
    backgrounds.clear();
    background_files.clear();
    add_to_log_file(FACE_SYSTEM_LOG_TAG, "face system object deleted");
}

bool FACE_SYSTEM::init()
{
    if (!folder.file_exists("facehi.png")) {
        add_to_log_file(INIT_TAG, "Face image files are missing");
        return false;
    }
    if (!endian_folder.file_exists(FACE_CONTROLS_FILE)) {
        add_to_log_file(INIT_TAG, "Face files are missing");
        return false;
    }
    // The result is not tested, since load_backgrounds returns true even when it finds none.
    load_backgrounds();
    call_progress_hook();
    if (!controls.load(endian_folder, FACE_CONTROLS_FILE)) {
        add_to_log_file(INIT_TAG, (std::string("Could not load ") + FACE_CONTROLS_FILE
                                   + " file, setting endian_files_status = undefined")
                                      .c_str());
        face_endian_files_status = 0;
        return false;
    }
    call_progress_hook();
    auto record = std::make_unique<FACE_KIT_MODEL>(&controls);
    FACE_KIT_FACE face;
    if (!face.load(endian_folder, face_file_name(0).c_str()) || !record->set_face(face)) {
        add_to_log_file(INIT_TAG, "Could not load face file");
        return false;
    }
    // The record is moved first and then looked up in the list, since the local pointer is empty
    // after the move. The model itself lives on the heap, so its address stays good if the list
    // grows.
    models.push_back(std::move(record));
    model = models.front().get();
    // The && stops at the first band that fails, so one message is logged and the later bands are
    // not read.
    return load_detail_band(0, "Could not load SZ_FG_DETAIL_YOUNG file")
        && load_detail_band(1, "Could not load SZ_FG_DETAIL_MIDDLE file")
        && load_detail_band(2, "Could not load SZ_FG_DETAIL_OLDER file");
}

bool FACE_SYSTEM::load_backgrounds()
{
    background_folder = folder;
    std::vector<FOLDER_ITEM> files;
    if (!background_folder.enter_subfolder(FACE_BACKGROUND_FOLDER_NAME, false)
        || !list_folder_entries(background_folder, &files, false))
        return true;   // no backgrounds is no failure
    for (const FOLDER_ITEM &file : files) {
        // The extension is matched in lower case, anywhere in the name, and needs something before
        // it: park.jpg gives jpg 4 and png npos and is read as a JPEG. A name holding both counts
        // as PNG.
        const size_t png = file.name.find(".png");
        const size_t jpg = file.name.find(".jpg");
        BACKGROUND_FILE read;
        if (png != std::string::npos && png > 0)
            read.is_png = true;
        else if (jpg == std::string::npos || jpg == 0)
            continue;
        // Decoded once now, so that only a background that reads is taken.
        auto picture = std::make_unique<IMAGE>();
        if (!read_kit_file(background_folder, file.name.c_str(), &read.bytes) || read.bytes.empty())
            continue;
        // Both lists grow before the trial decode, because hold_background finds the picture by
        // its address in backgrounds and the bytes at the same index. On failure both are popped,
        // which keeps the indexes in step.
        backgrounds.push_back(std::move(picture));
        background_files.push_back(std::move(read));
        if (!hold_background(backgrounds.back().get())) {
            backgrounds.pop_back();
            background_files.pop_back();
            continue;
        }
        let_go_of_background(backgrounds.back().get());
    }
    return true;
}

// Compares addresses, not pixels, so a copy of a background does not count as one.
bool FACE_SYSTEM::is_background(const IMAGE *picture) const
{
    for (const std::unique_ptr<IMAGE> &background : backgrounds)
        if (background.get() == picture)
            return true;
    return false;
}

// The caller's const pointer serves as a key; decoding writes through the matching entry of
// backgrounds.
bool FACE_SYSTEM::hold_background(const IMAGE *picture)
{
    for (size_t k = 0; k < backgrounds.size(); ++k) {
        if (backgrounds[k].get() != picture)
            continue;
        if (picture->has_pixels())
            return true;
        const BACKGROUND_FILE &file = background_files[k];
        if (file.is_png ? decode_png_bytes(file.bytes, backgrounds[k].get())
                        : backgrounds[k]->read_jpeg_buffer(file.bytes.data(), static_cast<int32_t>(file.bytes.size())))
            return backgrounds[k]->has_pixels();
        // Drops whatever a failed decode left behind, so that the has_pixels test above does not
        // take it for a finished picture on the next call.
        backgrounds[k]->create(0, 0);
        return false;
    }
    return false;
}

// The IMAGE object stays in the list, so its address remains good as the key for hold_background
// and as the source in fitted_backgrounds.
void FACE_SYSTEM::let_go_of_background(const IMAGE *picture)
{
    for (const std::unique_ptr<IMAGE> &background : backgrounds)
        if (background.get() == picture)
            background->create(0, 0);
}

bool FACE_SYSTEM::load_detail_band(int band, const char *failure)
{
    // Asking for each texture is the check. Band 0 fills young_details and stays; bands 1 and 2
    // pass through held_details, where the ten of band 1 push out the first two before the loop
    // ends.
    for (int n = 0; n < detail_band_size(band); ++n) {
        if (!detail_texture(band, n)) {
            add_to_log_file(INIT_TAG, failure);
            return false;
        }
        call_progress_hook();
    }
    release_detail_texture();
    return true;
}

const FG_IMAGE *FACE_SYSTEM::detail_texture(int band, int index)
{
    if (index < 0 || index >= detail_band_size(band))
        return nullptr;
    static constexpr const char *STEMS[] = {"maleyoung", "malemiddle", "maleolder"};
    // Band 1 with index 3 reads malemiddle3.jpg.
    const std::string name = STEMS[band] + std::to_string(index) + ".jpg";
    const auto read_detail = [&](FG_IMAGE *picture) {
        IMAGE work;
        return folder.file_exists(name.c_str()) && work.read_jpeg_file(folder, name.c_str())
               && copy_image_to_fg_image(picture, work);
    };
    if (band == 0) {
        // Changes nothing after the first call, so pointers handed out for this band stay good
        // while later ones are read.
        young_details.resize(FACE_BAND0_TEXTURES);
        FG_IMAGE &young = young_details[static_cast<size_t>(index)];
        if (young.is_empty() && !read_detail(&young)) {
            // Emptied after a failed read, so that the next ask tries the file again instead of
            // returning a partly filled picture.
            young = FG_IMAGE();
            return nullptr;
        }
        return &young;
    }
    // The list runs from the longest unused to the newest: with A, B and C held, asking for A
    // makes it B, C, A, and B is then the next to be dropped.
    const auto held = std::find_if(held_details.begin(), held_details.end(), [&](const auto &detail) {
        return detail->band == band && detail->index == index;
    });
    if (held != held_details.end()) {
        // Worn again: newest now, the picture where it was.
        std::rotate(held, held + 1, held_details.end());
        return &held_details.back()->picture;
    }
    // Room made before the reading: never more than the kept count held.
    if (held_details.size() >= DETAIL_TEXTURES_KEPT)
        held_details.erase(held_details.begin());
    auto detail = std::make_unique<HELD_DETAIL>();
    // The entry is listed after a good read, so a failure leaves nothing for a later search to
    // find. The oldest entry may already have been dropped by then.
    if (!read_detail(&detail->picture))
        return nullptr;
    detail->band = band;
    detail->index = index;
    held_details.push_back(std::move(detail));
    return &held_details.back()->picture;
}

void FACE_SYSTEM::release_detail_texture()
{
    held_details.clear();
    // clear keeps the vector's own block; this asks for that to be freed too.
    held_details.shrink_to_fit();
}

// Appends to parts without clearing it, so it expects an empty list. A part that fails ends the
// loop, and those loaded before it stay in the list.
bool FACE_SYSTEM::load_modellists()
{
    const char *low_names[2] = {"facemed", "facelo"};
    // The level is tested first, which keeps the index in range: level 2 looks for facemed at 0,
    // level 1 for facelo at 1.
    if ((face_detail_level == 2 || face_detail_level == 1)
        && !level_files_exist(folder, endian_folder, low_names[2 - face_detail_level]))
        face_detail_level = 3;
    // Values outside the range, such as 0 or 7, become 3 as well, since the column below is worked
    // out from the level.
    if (face_detail_level < 1 || face_detail_level > 3)
        face_detail_level = 3;
    // Level 3 gives column 0, level 2 column 1 and level 1 column 2.
    const int column = 3 - face_detail_level;
    for (int n = 0; n < FACE_PART_COUNT; ++n) {
        call_progress_hook();
        const FACE_PART_ROW &row = PART_TABLE[n];
        auto part = std::make_unique<FACE_MODEL_PART>();
        part->part_number = debug_number;
        part->flags.generated_texture = row.generated_texture;
        part->flags.shape_morphs = row.shape_morphs;
        part->clothing_slot = row.clothing_slot;
        // Taken before the model is loaded; restore_part_flags copies from this state.
        part->default_flags = part->flags;
        part->default_part_number = part->part_number;
        if (!load_model(part.get(), row, row.names[column])) {
            add_to_log_file("load_modellists", ("Could not load model #" + std::to_string(n) + " into modellist").c_str());
            return false;
        }
        parts.push_back(std::move(part));
    }
    return true;
}

bool FACE_SYSTEM::load_model(FACE_MODEL_PART *part, const FACE_PART_ROW &row, const char *name)
{
    const std::string stem = name;
    // Rows with a generated texture name a basis and a detail map: facehi gives facehi.ktexb and
    // facehi.kdetail, while baseball_cap_base names neither.
    const std::string texture_basis = row.generated_texture ? stem + FACE_TEXTURE_BASIS_EXTENSION : std::string();
    const std::string detail_map = row.generated_texture ? stem + FACE_DETAIL_MAP_EXTENSION : std::string();
    const std::string picture_name = stem + ".png";
    IMAGE picture;
    if (!folder.file_exists(picture_name.c_str()) || !read_png_picture(folder, picture_name.c_str(), &picture)) {
        const std::string text = "Could not load image " + picture_name;
        add_to_log_file("load_model", text.c_str());
        face_error_box(("FACE_SYSTEM::load_model - " + text).c_str());
        return false;
    }
    // Filled before kit.load, which is given this texture.
    copy_image_to_fg_image(&part->texture, picture);
    part->mip_levels_current = false;
    part->unread_texture.clear();
    if (!part->kit.load(part->texture, endian_folder, (stem + FACE_MESH_EXTENSION).c_str(),
                        (stem + FACE_SHAPE_EXTENSION).c_str(), texture_basis.c_str(), detail_map.c_str())) {
        add_to_log_file("load_model",
                        (std::string("Error during load_model(), model = ") + folder.file_path(name)).c_str());
        return false;
    }
    // Read once above, so that a picture that does not read fails the start
    // as before; a jacket's is drawn only when the jacket cannot be painted.
    if (row.clothing_slot == CLOTHING_SLOT_JACKET && !row.generated_texture) {
        // Emptied after kit.load has been given the picture. The name kept in unread_texture tells
        // read_part_texture what to read later.
        part->texture = FG_IMAGE();
        part->unread_texture = picture_name;
    }
    return true;
}

// unread_texture is both file name and flag: empty means there is nothing left to read. It is
// cleared after a good read, so a failed one can be tried again.
bool FACE_SYSTEM::read_part_texture(FACE_MODEL_PART *part)
{
    if (part->unread_texture.empty())
        return true;
    IMAGE picture;
    if (!folder.file_exists(part->unread_texture.c_str())
        || !read_png_picture(folder, part->unread_texture.c_str(), &picture))
        return false;
    copy_image_to_fg_image(&part->texture, picture);
    part->unread_texture.clear();
    part->mip_levels_current = false;
    return true;
}

// Puts back the starting values the header gives these members. race_group, yaw, pitch, ears_out,
// team and clothing are not touched, and person becomes null, so a person has to be set after this
// call.
void FACE_SYSTEM::reset_face_values()
{
    expression = 4;
    ethnicity = 4;
    age = 25;
    team_id = -1;
    gender_value = -1.0f;
    deviation_scale_1 = 0.0f;
    deviation_scale_2 = 0.0f;
    bmi_factor = 1.0f;
    weight = 0;
    hair_colour = 1;
    hair_style = 1;
    beard = 0;
    person = nullptr;
    model_index = 0;
    detail_band = 0;
    detail_index = 0;
}

// Undoes changes to the flags and part number of each part; textures and kit data stay as they
// are.
void FACE_SYSTEM::restore_part_flags()
{
    for (const std::unique_ptr<FACE_MODEL_PART> &part : parts) {
        part->flags.generated_texture = part->default_flags.generated_texture;
        part->flags.shape_morphs = part->default_flags.shape_morphs;
        part->flags.mip_levels_ready = part->default_flags.mip_levels_ready;
        part->part_number = part->default_part_number;
    }
}
