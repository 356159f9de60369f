// league_logos.cpp - the league's logo file name and its logo at the sizes
// pages ask for, each size made once from the 150 x 150 picture and kept.
#include "model/leagues/league.h"

#include <cstring>
#include <memory>
#include <strings.h>

#include "app/app_state.h"
#include "model/links/setup.h"
#include "model/teams/logo_sizes.h"
#include "model/world/database.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "utilities/file_utilities.h"
#include "utilities/text_routines.h"

namespace {

// Size of the source picture. Other sizes are scaled from it, and it is the one size
// get_logo_image does not make itself.
constexpr int16_t LEAGUE_LOGOS_FULL_LOGO_SIZE = 150;
constexpr uint8_t LEAGUE_LOGOS_SCALED_LOGO_JPEG_QUALITY = 90;

// The database keeps ownership of the folder. Null without a database, so callers test the result
// before using it.
const FOLDER *league_logos_folder()
{
    return app_state.database ? app_state.database->league_logos_folder.get() : nullptr;
}

// mylogo.png at 80 is mylogo_80.png; a name without extension keeps it whole.
VOND_STRING league_logos_sized_logo_file_name(const char *logo_file, int16_t width, const char *extension)
{
    VOND_STRING name(logo_file);
    // For mylogo.png that is 10 - 3 - 2 = 5, and characters 0 to 5 spell mylogo.
    if (extension[0])   // the last index kept is the one before the dot
        name = name.substring(0, name.length() - static_cast<int32_t>(std::strlen(extension)) - 2);
    name.append("_");
    name.append_int(width);
    name.append(".");
    name.append(extension);
    return name;
}

// Only PNG and JPEG files are written; any other kind is left missing.
void create_scaled_logo(LEAGUE *league, const FOLDER &folder, const char *file_name,
                        int16_t width, const char *extension)
{
    // Calls back into get_logo_image, which calls this function only for sizes other than 150, so
    // the recursion ends after one step. The picture still belongs to logo_images.
    const IMAGE *full = league->get_logo_image(LEAGUE_LOGOS_FULL_LOGO_SIZE, LEAGUE_LOGOS_FULL_LOGO_SIZE);
    if (!full)
        return;
    // The scaling is done on a copy, because full is the cached 150 picture and other callers go
    // on using it.
    IMAGE scaled(full->width, full->height);
    scaled.copy(full);
    scaled.scale(width, width);
    if (strcasecmp(extension, "png") == 0)
        scaled.save_png_file(folder, file_name);
    else if (strcasecmp(extension, "jpg") == 0)
        scaled.save_jpeg_file(folder, file_name, LEAGUE_LOGOS_SCALED_LOGO_JPEG_QUALITY, false);
}

} // namespace

void LEAGUE::make_logo_file_name(VOND_STRING *result, bool with_extension) const
{
    result->set(name.c_str());
    // Dots go before the extension is added, so a name like "St. Mary League" heads for
    // st_mary_league.png.
    result->replace_all(".", "");
    result->replace_all(" ", "_");
    if (result->data())
        make_valid_file_name(result->data(), true);
    if (with_extension)
        result->append(".png");
    result->to_lower();
}

// Looks in memory first, then for the full picture left on the disk, then for a file of the asked
// size, which is made when missing. The image returned stays owned by logo_images: it lives until
// add_logo_image replaces that size or leave_logo_on_disk clears the list.
IMAGE *LEAGUE::get_logo_image(int16_t width, int16_t height)
{
    for (int32_t i = 0; i < logo_images.count(); ++i) {
        IMAGE *cached = logo_images.get(i);
        if (cached->width == width && cached->height == height)
            return cached;
    }
    const FOLDER *folder = league_logos_folder();
    // Only square sizes are looked up on the disk. An image of another shape is found only if it
    // is already in the list above.
    if (width != height || width <= 0 || logo_file.is_empty() || !folder)
        return nullptr;

    // The flag is cleared before the read, so a picture that fails to load is not tried again at
    // each drawing. It also ends the recursion below: if the file turns out not to be 150 x 150,
    // the second call misses the cache and goes on to the sized file name instead of loading
    // again.
    if (width == LEAGUE_LOGOS_FULL_LOGO_SIZE && logo_waits_on_disk) {
        // Left on the disk; read the first time it is drawn.
        logo_waits_on_disk = false;
        auto picture = std::make_unique<IMAGE>();
        if (!picture->load_file(*folder, logo_file.c_str()))
            return nullptr;
        add_logo_image(std::move(picture));
        return get_logo_image(width, height);
    }
    const char *extension = get_file_extension(logo_file.c_str());
    const VOND_STRING file_name = league_logos_sized_logo_file_name(logo_file.c_str(), width, extension);
    if (!folder->file_exists(file_name.c_str()) && width != LEAGUE_LOGOS_FULL_LOGO_SIZE)
        create_scaled_logo(this, *folder, file_name.c_str(), width, extension);
    // Asked a second time because create_scaled_logo may have written nothing, for lack of a full
    // picture or because of the file's kind.
    if (!folder->file_exists(file_name.c_str()))
        return nullptr;

    auto image = std::make_unique<IMAGE>();
    if (!image->load_file(*folder, file_name.c_str()))
        return nullptr;
    // Taken before the move, which leaves image empty.
    IMAGE *loaded = image.get();
    logo_images.add(std::move(image));
    return loaded;
}

// Takes ownership and keeps one image per size: a newcomer replaces the cached one of its size. A
// null image or one without extent is dropped and the list stays as it was.
void LEAGUE::add_logo_image(std::unique_ptr<IMAGE> image)
{
    if (!image || image->width <= 0 || image->height <= 0)
        return;
    if (image->width == LEAGUE_LOGOS_FULL_LOGO_SIZE && image->height == LEAGUE_LOGOS_FULL_LOGO_SIZE)
        logo_waits_on_disk = false;
    // Runs backwards so that a removal does not shift the entries still to be visited.
    for (int32_t i = logo_images.count() - 1; i >= 0; --i) {
        const IMAGE *cached = logo_images.get(i);
        if (cached->width == image->width && cached->height == image->height)
            logo_images.remove(i);
    }
    logo_images.add(std::move(image));
}

// On false nothing has changed. On true the cached images are gone, so pointers got earlier from
// get_logo_image may no longer be used, and the 150 picture is read again at its next request.
bool LEAGUE::leave_logo_on_disk()
{
    const FOLDER *folder = league_logos_folder();
    if (!folder || !logo_files_stand_whole(*folder, logo_file))
        return false;
    logo_images.clear();
    logo_waits_on_disk = true;
    return true;
}

// Loads the stored logo file or, if that fails and generate is set, has one found or made, and
// then has the logo files written. Without generate, a league whose file can't be loaded is left
// without a new logo.
void LEAGUE::create_logo(const FOLDER &folder, bool generate)
{
    if (logo_file.is_empty())
        make_logo_file_name(&logo_file, true);
    // A name with a path in it is no logo: nothing outside the folder.
    const char *stored = logo_file.c_str();
    const bool safe = stored[0] != '.' && !std::strchr(stored, '/') && !std::strchr(stored, '\\') &&
                      !std::strstr(stored, "..");
    const char *extension = get_file_extension(stored);
    auto picture = std::make_unique<IMAGE>();
    // The name test comes first, so a refused name never reaches the folder. A failed load counts
    // like a missing file and leads to the branch below.
    if (safe && (strcasecmp(extension, "png") == 0 || strcasecmp(extension, "jpg") == 0) &&
        folder.file_exists(stored) && picture->load_file(folder, stored)) {
        add_logo_image(std::move(picture));
    } else {
        DATABASE *database = app_state.database;
        if (!generate || !database)
            return;
        // The random logo is tried only when no logo is found for the league. If both fail, no
        // files are written.
        if (!setup_team_identity_link.find_league_logo(database, this) &&
            !setup_team_identity_link.create_random_league_logo(database, this))
            return;
    }
    if (DATABASE *database = app_state.database)
        setup_team_identity_link.write_logo_files(database, folder, logo_file.c_str(),
                                                  get_logo_image(LEAGUE_LOGOS_FULL_LOGO_SIZE, LEAGUE_LOGOS_FULL_LOGO_SIZE), &logo_images,
                                                  false);
}
