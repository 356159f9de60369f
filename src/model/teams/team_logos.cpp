// team_logos.cpp - the team's logo and uniform picture file names, its logo
// loaded, found or generated, the logo at the sizes pages ask for (each
// made once from the 150 x 150 picture, saved and kept), and the supplied
// cap and jersey logos with the colours their file names carry.
#include "model/teams/team.h"

#include <cstring>
#include <memory>
#include <string>
#include <strings.h>
#include <vector>

#include "app/app_state.h"
#include "model/links/setup.h"
#include "model/teams/logo_sizes.h"
#include "model/teams/team_uniform_logos.h"
#include "model/world/database.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "ui/game/progress_dialog.h"
#include "utilities/file_utilities.h"
#include "utilities/system_routines.h"
#include "utilities/text_routines.h"

namespace {

// Side in pixels of the square picture the smaller logos are scaled from, and the one size
// get_logo_image never tries to make by scaling.
constexpr int16_t LOGOS_FULL_LOGO_SIZE = 150;
constexpr uint8_t LOGOS_SCALED_LOGO_JPEG_QUALITY = 90;

// Dots go before ".png" is added, or the extension's own dot would go too. "St. Mary_Owls" loses
// its dot, gets underscores for spaces and ends lowered as st_mary_owls.png when
// make_valid_file_name finds nothing to change.
void make_picture_file_name(VOND_STRING *result, const std::string &text, bool with_extension)
{
    result->set(text.c_str());
    result->replace_all(".", "");
    result->replace_all(" ", "_");
    // make_valid_file_name edits the buffer in place, so it is called only when there is one.
    if (result->data())
        make_valid_file_name(result->data(), true);
    if (with_extension)
        result->append(".png");
    result->to_lower();
}

// Null without a database or without its logos folder, so callers test the result before use.
const FOLDER *team_logos_folder()
{
    return app_state.database ? app_state.database->team_logos_folder.get() : nullptr;
}

// The stored name may come from another computer's file: one holding a
// path separator, "..", or beginning with "." is no logo, so nothing
// outside the logos folder is read or written.
bool is_safe_logo_name(const VOND_STRING &name)
{
    // An empty name fails on its first character. Backslashes are refused as well as slashes
    // because Windows separates folders with them.
    const char *text = name.c_str();
    return text[0] && text[0] != '.' && !std::strchr(text, '/') && !std::strchr(text, '\\') &&
           !std::strstr(text, "..");
}

// riverton_owls.png at 50 is riverton_owls_50.png.
std::string logos_sized_logo_file_name(const char *logo_file, int16_t size, const char *extension)
{
    std::string base = logo_file;
    // Cuts the extension and its dot, so the extension must be the tail of logo_file.
    // riverton_owls.png has 17 characters, less 3 and 1 leaves the 13 of riverton_owls.
    if (extension[0])
        base.resize(base.size() - std::strlen(extension) - 1);
    return base + "_" + std::to_string(size) + "." + extension;
}

// A png whose header says it holds a 150 x 150 picture, read from the
// first 24 bytes.
bool is_full_size_png(const FOLDER &folder, const char *name)
{
    // The extension is tested first, so files of another type are never opened.
    if (strcasecmp(get_file_extension(name), "png") != 0)
        return false;
    FILE *file = folder.open_file("rb", name);
    if (!file)
        return false;
    // A png begins with 8 signature bytes, then 8 for the length and type of its first chunk, then
    // 4 each for width and height. That makes 24, and a shorter file counts as not full size.
    uint8_t head[24];
    const bool read = std::fread(head, 1, sizeof head, file) == sizeof head;
    std::fclose(file);
    uint32_t width = 0, height = 0;
    return read && png_header_sides(head, sizeof head, &width, &height) && width == LOGOS_FULL_LOGO_SIZE
        && height == LOGOS_FULL_LOGO_SIZE;
}

// Every sized copy of the logo file stands beside it.
bool has_every_sized_copy(const FOLDER &folder, const char *logo_file)
{
    // Sized copies share the logo's own extension, and the first one absent settles the answer.
    // Only their presence is tested, not their contents.
    const char *extension = get_file_extension(logo_file);
    for (int16_t size : LOGO_SIZED_COPY_SIZES)
        if (!folder.file_exists(logos_sized_logo_file_name(logo_file, size, extension).c_str()))
            return false;
    return true;
}

// Reads png and jpg, whatever the case of the extension. With another type or an absent file, the
// picture is left as it was.
bool read_logo(IMAGE *picture, const FOLDER &folder, const char *name)
{
    if (!folder.file_exists(name))
        return false;
    const char *extension = get_file_extension(name);
    if (strcasecmp(extension, "png") == 0 || strcasecmp(extension, "jpg") == 0)
        return picture->load_file(folder, name);
    return false;
}

} // namespace

bool logo_files_stand_whole(const FOLDER &folder, const VOND_STRING &logo_file)
{
    // The name is checked before it is used with the folder, and the tests run from cheap to
    // costly: one header is read before each copy is looked for.
    return is_safe_logo_name(logo_file) && is_full_size_png(folder, logo_file.c_str())
           && has_every_sized_copy(folder, logo_file.c_str());
}

void TEAM::make_logo_file_name(VOND_STRING *result, bool with_extension) const
{
    // Riverton and Owls are joined as Riverton_Owls, then cleaned and lowered to
    // riverton_owls.png.
    make_picture_file_name(result, std::string(name.c_str()) + "_" + nickname.c_str(), with_extension);
}

void TEAM::make_caps_logo_file_name(VOND_STRING *result, bool with_extension) const
{
    // find_uniform_logo_file uses this name without its extension as the beginning to search for,
    // and load_uniform_logo uses it with the extension as the file to install. A change here moves
    // both.
    make_picture_file_name(result, std::string("caps_logo_") + name.c_str() + "_" + nickname.c_str(),
                           with_extension);
}

void TEAM::make_jerseys_logo_file_name(VOND_STRING *result, bool with_extension) const
{
    make_picture_file_name(result, std::string("jerseys_logo_") + name.c_str() + "_" + nickname.c_str(),
                           with_extension);
}

void TEAM::make_caps_file_name(VOND_STRING *result, bool leave_out_name) const
{
    // The underscore before the nickname stays when the name is left out, so the text handed on is
    // caps__Owls rather than caps_Owls.
    make_picture_file_name(result, std::string("caps_") + (leave_out_name ? "" : name.c_str()) + "_" +
                                       nickname.c_str(),
                           true);
}

void TEAM::make_jerseys_file_name(VOND_STRING *result, bool leave_out_name) const
{
    make_picture_file_name(result, std::string("jerseys_") + (leave_out_name ? "" : name.c_str()) + "_" +
                                       nickname.c_str(),
                           true);
}

// Takes ownership and keeps one picture for each size: an older one with the same sides is removed
// first. A null or empty picture is dropped and changes nothing.
void TEAM::add_logo_image(std::unique_ptr<IMAGE> image)
{
    if (!image || image->width <= 0 || image->height <= 0)
        return;
    // A full-size picture now in memory replaces the one waiting on disk, so the later read must
    // not happen.
    if (image->width == LOGOS_FULL_LOGO_SIZE && image->height == LOGOS_FULL_LOGO_SIZE)
        logo_waits_on_disk = false;
    // Runs from the end because a removal shifts the entries after it; going forward would skip
    // one.
    for (int32_t i = logo_images.count() - 1; i >= 0; --i) {
        const IMAGE *cached = logo_images.get(i);
        if (cached->width == image->width && cached->height == image->height)
            logo_images.remove(i);
    }
    logo_images.add(std::move(image));
}

void TEAM::clear_logo_images()
{
    logo_images.clear();
    // Without this, the next request for the full size would bring the stored file back after the
    // clear.
    logo_waits_on_disk = false;
}

// Looks in memory first, then on disk, and makes a missing smaller size from the full one. The
// list owns the picture returned, so the caller must not free it. Sizes that are not square are
// found only if already in memory.
IMAGE *TEAM::get_logo_image(int16_t width, int16_t height)
{
    for (int32_t i = 0; i < logo_images.count(); ++i) {
        IMAGE *cached = logo_images.get(i);
        if (cached->width == width && cached->height == height)
            return cached;
    }
    const FOLDER *folder = team_logos_folder();
    if (width != height || width <= 0 || !folder || !is_safe_logo_name(logo_file))
        return nullptr;
    if (width == LOGOS_FULL_LOGO_SIZE && logo_waits_on_disk) {
        // The open left the picture on the disk; it is read the first time
        // it is drawn.
        logo_waits_on_disk = false;
        // The flag is already down here, so a failed read is not tried at each drawing, and the
        // call to itself below cannot come back into this branch.
        auto picture = std::make_unique<IMAGE>();
        if (!read_logo(picture.get(), *folder, logo_file.c_str()))
            return nullptr;
        add_logo_image(std::move(picture));
        return get_logo_image(width, height);
    }

    const char *extension = get_file_extension(logo_file.c_str());
    const std::string file_name = logos_sized_logo_file_name(logo_file.c_str(), width, extension);
    // The full size is excluded because making it would ask for itself again without end. For 50,
    // the 150 picture is fetched, scaled and saved, and later runs find the file.
    if (!folder->file_exists(file_name.c_str()) && width != LOGOS_FULL_LOGO_SIZE) {
        if (const IMAGE *full = get_logo_image(LOGOS_FULL_LOGO_SIZE, LOGOS_FULL_LOGO_SIZE)) {
            // Scaling changes the picture it works on, so a copy is scaled and the kept full-size
            // one stays whole.
            IMAGE scaled(full->width, full->height);
            scaled.copy(full);
            scaled.scale(width, width);
            if (strcasecmp(extension, "png") == 0)
                scaled.save_png_file(*folder, file_name.c_str());
            else if (strcasecmp(extension, "jpg") == 0)
                scaled.save_jpeg_file(*folder, file_name.c_str(), LOGOS_SCALED_LOGO_JPEG_QUALITY, false);
        }
    }
    // Tested again because the block above may have saved the file, or may have had no full-size
    // picture to scale.
    if (!folder->file_exists(file_name.c_str()))
        return nullptr;
    auto image = std::make_unique<IMAGE>();
    if (!image->load_file(*folder, file_name.c_str()))
        return nullptr;
    // The pointer is taken before the move, which leaves the unique_ptr empty.
    IMAGE *loaded = image.get();
    logo_images.add(std::move(image));
    return loaded;
}

// On true, memory holds no logo and the full size is read at its first request. On false nothing
// has changed, and the caller still has to get the logo another way.
bool TEAM::leave_logo_on_disk()
{
    const FOLDER *folder = team_logos_folder();
    if (!folder || !logo_files_stand_whole(*folder, logo_file))
        return false;
    // Pictures still in memory would be returned ahead of the file on disk, so they go first.
    logo_images.clear();
    logo_waits_on_disk = true;
    return true;
}

void TEAM::create_logo(const FOLDER &folder, bool generate)
{
    if (deleted)
        return;
    // A full-size png with all its sized copies needs nothing written: its
    // picture is read when first drawn, not on every open of the league.
    const FOLDER *drawn_from = team_logos_folder();
    // get_logo_image reads from the database's logos folder, not from the one passed in. The
    // shortcut therefore holds only when both are the same path.
    if (drawn_from && drawn_from->native_path() == folder.native_path() && logo_files_stand_whole(folder, logo_file)) {
        logo_waits_on_disk = true;
        return;
    }
    auto picture = std::make_unique<IMAGE>();
    // Tries the stored file first. Failing that, and only if generate is set, a logo is looked
    // for, and a random one is made when none is found.
    if (is_safe_logo_name(logo_file) && read_logo(picture.get(), folder, logo_file.c_str())) {
        add_logo_image(std::move(picture));
    } else {
        DATABASE *database = app_state.database;
        if (!generate || !database)
            return;
        if (!setup_team_identity_link.find_team_logo(database, this, false)) {
            update_progress_bar_dialog((std::string("Creating Logo for ") + name.c_str()).c_str());
            if (!setup_team_identity_link.create_random_team_logo(database, this))
                return;
        }
    }
    // The name is checked again because the route through the search or the random logo starts
    // from a file that failed, perhaps for its name. The database is tested again because a logo
    // read from the folder gets here without one.
    if (DATABASE *database = app_state.database; database && is_safe_logo_name(logo_file))
        setup_team_identity_link.write_logo_files(database, folder, logo_file.c_str(),
                                                  get_logo_image(LOGOS_FULL_LOGO_SIZE, LOGOS_FULL_LOGO_SIZE),
                                                  &logo_images, false);
}

// Ballcaps wins if both kinds are asked for, and neither gives false. Each output pointer may be
// null, and colours no file name carries keep the caller's values.
bool TEAM::find_uniform_logo_file(const FOLDER &folder, bool ballcaps, bool jerseys, uint32_t *colour1,
                                  uint32_t *colour2, uint32_t *colour3, VOND_STRING *found_name)
{
    VOND_STRING base;
    if (ballcaps)
        make_caps_logo_file_name(&base, false);
    else if (jerseys)
        make_jerseys_logo_file_name(&base, false);
    else
        return false;

    std::vector<FOLDER_ITEM> items;
    // The base name has no extension, so names with colours between it and ".png" match too.
    list_folder_entries(folder, &items, false, base.c_str(), MATCH_BEGINS_WITH_IGNORE_CASE);
    uint32_t *outputs[3] = {colour1, colour2, colour3};
    bool found = false;
    for (const FOLDER_ITEM &item : items) {
        if (item.is_folder || strcasecmp(get_file_extension(item.name.c_str()), "png") != 0)
            continue;
        // The walk goes on after a match, so the last one listed gives the name. If the first
        // carries three colours and the last carries one, colour1 comes from the last and the
        // other two from the first.
        found = true;
        if (found_name)
            found_name->set(item.name.c_str());
        uint32_t colours[3] = {};
        const int count = read_logo_file_name_colours(item.name.c_str(), colours, 3);
        for (int i = 0; i < count; ++i)
            if (outputs[i])
                *outputs[i] = colours[i];
    }
    return found;
}

void TEAM::make_chosen_colors_opaque()
{
    // A team with exactly these starting values is left alone: setting the top byte would turn 1
    // into 0xFF000001, and this test would no longer know it. One differing value is enough to
    // convert them all.
    const bool initial = background_color_id == 1 && third_color_id == 2 && text_color_id == 0
                         && ballcaps_main_color_id == 0 && ballcaps_visor_color_id == 0 && jersey_main_color_id == 0
                         && jersey_secondary_color_id == 0 && jersey_pin_stripes_color_id == 0;
    if (!initial)
        make_colors_opaque();
}

void TEAM::make_colors_opaque()
{
    // Sets the top byte and keeps the rest, so 0x00123456 becomes 0xFF123456 and a second pass
    // changes nothing.
    for (uint32_t *colour : {&background_color_id, &third_color_id, &text_color_id})
        *colour |= 0xFF000000u;
    // The uniform colours come from their getters, and what those answer is stored back in the
    // fields.
    ballcaps_main_color_id = get_ballcaps_main_color() | 0xFF000000u;
    ballcaps_visor_color_id = get_ballcaps_visor_color() | 0xFF000000u;
    jersey_main_color_id = get_jersey_main_color() | 0xFF000000u;
    jersey_secondary_color_id = get_jersey_secondary_color() | 0xFF000000u;
    jersey_pin_stripes_color_id = get_jersey_pin_stripes_color() | 0xFF000000u;
}

// ---- The supplied cap and jersey logos.

namespace {

// The first of the league's folder and the player's custom folder holding a
// match; the match stands under target in the league's folder afterwards.
bool install_uniform_logo(TEAM *team, const FOLDER &league_folder, const char *custom_path, bool ballcaps,
                          const char *target, uint32_t colours[3])
{
    const FOLDER custom(custom_path, false);
    const FOLDER *folders[2] = {&league_folder, &custom};
    for (const FOLDER *folder : folders) {
        // Each folder starts from a fresh copy, so colours read from a match that then fails to
        // copy do not reach the caller.
        uint32_t found_colours[3] = {colours[0], colours[1], colours[2]};
        VOND_STRING found;
        if (!team->find_uniform_logo_file(*folder, ballcaps, !ballcaps, &found_colours[0], &found_colours[1],
                                          &found_colours[2], &found))
            continue;
        // The comparison is exact, though the search ignores case. A match with colours in its
        // name or with other capitals is copied to target, the name load_uniform_logo opens.
        const bool in_place = folder == &league_folder && std::strcmp(found.c_str(), target) == 0;
        if (!in_place && !folder->copy_file(found.c_str(), league_folder, target))
            continue;
        for (int i = 0; i < 3; ++i)
            colours[i] = found_colours[i];
        return true;
    }
    return false;
}

// Installs the file, loads it, then takes its colours. The team's present colours go in as
// defaults, so a file name without colours leaves them as they are.
bool load_uniform_logo(TEAM *team, IMAGE *image, bool ballcaps)
{
    if (!team || !app_state.database)
        return false;
    const FOLDER *league_folder = ballcaps ? app_state.database->ballcaps_folder.get()
                                           : app_state.database->jerseys_folder.get();
    if (!league_folder)
        return false;
    VOND_STRING target;
    uint32_t colours[3];
    if (ballcaps) {
        team->make_caps_logo_file_name(&target, true);
        colours[0] = team->ballcaps_main_color_id;
        colours[1] = team->ballcaps_visor_color_id;
        // Caps have two colours. The third slot is filled because all three are copied during the
        // install, but it is not written back.
        colours[2] = team->ballcaps_visor_color_id;
    } else {
        team->make_jerseys_logo_file_name(&target, true);
        colours[0] = team->jersey_main_color_id;
        colours[1] = team->jersey_secondary_color_id;
        colours[2] = team->jersey_pin_stripes_color_id;
    }
    if (!install_uniform_logo(team, *league_folder, ballcaps ? "$MYCUSTDATA/ballcaps" : "$MYCUSTDATA/jerseys",
                              ballcaps, target.c_str(), colours))
        return false;
    // Without a picture from the caller the file is still loaded, into this one, to prove it can
    // be read before the colours are taken.
    IMAGE scratch;
    IMAGE *into = image ? image : &scratch;
    if (!league_folder->file_exists(target.c_str()) || !into->load_file(*league_folder, target.c_str()))
        return false;
    // Reached only after a good load, so a picture that cannot be read leaves the team's colours
    // unchanged.
    if (ballcaps) {
        team->ballcaps_main_color_id = colours[0];
        team->ballcaps_visor_color_id = colours[1];
    } else {
        team->jersey_main_color_id = colours[0];
        team->jersey_secondary_color_id = colours[1];
        team->jersey_pin_stripes_color_id = colours[2];
    }
    return true;
}

} // namespace

// A null image is allowed and serves to install the logo and take its colours without keeping the
// picture.
bool load_caps_logo_image(TEAM *team, IMAGE *image)
{
    return load_uniform_logo(team, image, true);
}

bool load_jerseys_logo_image(TEAM *team, IMAGE *image)
{
    return load_uniform_logo(team, image, false);
}
