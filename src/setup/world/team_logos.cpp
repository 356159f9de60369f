// team_logos.cpp - finding supplied logos, installing them under their
// canonical names and writing the sized copies.
#include "setup/world/team_logos.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <strings.h>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/colour.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_scale.h"
#include "platform/png_packing.h"
#include "platform/vond_string.h"
#include "utilities/file_utilities.h"
#include "utilities/game_random.h"
#include "utilities/system_routines.h"

namespace {

constexpr uint8_t LOGO_JPEG_QUALITY = 90;
// The limits match the places that receive the colours: eight slots in find_team_logo, two values
// in find_league_logo. Raising one without adding places would write past the end of the slots or
// drop colours.
constexpr int TEAM_NAME_COLOURS = 8;
constexpr int LEAGUE_NAME_COLOURS = 2;

// Cuts at the last dot, so "a.b.png" gives "a.b". A name without a dot is returned whole, and
// extension_of then gives an empty text.
std::string base_of(const std::string &file_name)
{
    const size_t dot = file_name.rfind('.');
    return dot == std::string::npos ? file_name : file_name.substr(0, dot);
}

std::string extension_of(const std::string &file_name)
{
    const size_t dot = file_name.rfind('.');
    return dot == std::string::npos ? std::string() : file_name.substr(dot + 1);
}

// Case does not matter, so "PNG" passes; "jpeg" does not.
bool is_picture_extension(const std::string &extension)
{
    return strcasecmp(extension.c_str(), "png") == 0 || strcasecmp(extension.c_str(), "jpg") == 0;
}

std::string sized_name(const std::string &base, int16_t size, const std::string &extension)
{
    return base + "_" + std::to_string(size) + "." + extension;
}

// Compares with the name of each sized copy, case included. Sized copies begin with the canonical
// base too, so without this test a small copy could be picked up as the logo itself. A name such
// as "riverton_hawks_alt.png" is no sized copy and stays a candidate.
bool is_sized_copy_of(const std::string &name, const std::string &base)
{
    const std::string extension = extension_of(name);
    for (int16_t size : LOGO_SIZES)
        if (name == sized_name(base, size, extension))
            return true;
    return false;
}

// A name form: dots removed, blanks as "_" unless kept, then made a valid
// file name.
std::string name_form(const std::string &text, bool keep_blanks)
{
    // Dots go before blanks are replaced: "St. Mary" becomes "St Mary", then "St_Mary".
    // make_valid_file_name works on the text in place, which is why it needs a buffer that is not
    // null.
    VOND_STRING form(text.c_str());
    form.replace_all(".", "");
    if (!keep_blanks)
        form.replace_all(" ", "_");
    if (form.data())
        make_valid_file_name(form.data(), false);
    return form.c_str();
}

// The folder's names that begin with one of the forms (as a listing cuts
// them), read once for all the forms looked for in it: nothing is written
// there between the looks, and the game's folder holds every team's sized
// logos, which only the names looked for need be sorted among.
std::vector<std::string> listed_names(const FOLDER &folder, std::span<const std::string> forms)
{
    std::vector<std::string> patterns;
    for (const std::string &form : forms)
        patterns.push_back(form.substr(0, 255));
    std::vector<std::string> names;
    list_folder_names(folder, &names, patterns, MATCH_BEGINS_WITH_IGNORE_CASE);
    return names;
}

// The picture files of the folder beginning with the form (any case),
// sized copies of the canonical base left out: what a listing of the
// folder's files with the form as its pattern gives, from its names.
std::vector<std::string> candidates(const FOLDER &folder, const std::vector<std::string> &listed,
                                    const std::string &form, const std::string &base)
{
    std::vector<std::string> names;
    // An empty form would match the beginning of any name and so accept each picture in the
    // folder.
    if (form.empty())
        return names;
    const std::string pattern = form.substr(0, 255);   // as a listing cuts it
    for (const std::string &name : listed) {
        // The listing was made for all forms together, so it has to be narrowed to this one form
        // here. That keeps the forms in their order of preference.
        if (!name_matches_pattern(name.c_str(), pattern.c_str(), MATCH_BEGINS_WITH_IGNORE_CASE))
            continue;
        FILE_INFO info;
        if (!folder.get_file_info(name.c_str(), &info) || info.hidden_or_system || info.is_folder)
            continue;
        if (is_picture_extension(extension_of(name)) && !is_sized_copy_of(name, base))
            names.push_back(name);
    }
    return names;
}

bool read_picture(const FOLDER &folder, const std::string &name, IMAGE *picture)
{
    return picture->load_file(folder, name.c_str());
}

// The extension decides the format: "jpg" in any case is written as JPEG, anything else as PNG.
// The JPEG is saved from a copy, which leaves the caller's picture untouched.
bool save_picture(const IMAGE &picture, const FOLDER &folder, const std::string &name)
{
    if (strcasecmp(extension_of(name).c_str(), "jpg") == 0) {
        IMAGE copy;
        copy.copy(&picture);
        return copy.save_jpeg_file(folder, name.c_str(), LOGO_JPEG_QUALITY, false);
    }
    return save_logo_png_file(picture, folder, name.c_str());
}

// The image lists own what they are given, so they get a copy of their own and the caller can go
// on using the picture.
std::unique_ptr<IMAGE> logos_copy_of(const IMAGE &picture)
{
    auto copy = std::make_unique<IMAGE>();
    copy->copy(&picture);
    return copy;
}

FOLDER custom_logo_folder()
{
    return FOLDER("$MYCUSTDATA/logos", true);
}

// Puts the found picture under target in the game's folder: copied from the
// custom folder, or renamed within the game's folder. True when it stands
// there afterwards.
bool install_under(const FOLDER &from, const std::string &name, const FOLDER &logos, const std::string &target,
                   bool from_custom, bool *moved)
{
    *moved = false;
    // A picture of the player's is copied, so the original stays in the custom folder and can be
    // found again for another team.
    if (from_custom) {
        *moved = true;
        return from.copy_file(name.c_str(), logos, target.c_str());
    }
    // The picture already stands under its canonical name, so nothing is touched and moved stays
    // false.
    if (name == target)
        return true;
    *moved = true;
    // An older logo under the target name makes way before the rename.
    if (logos.file_exists(target.c_str()))
        logos.delete_file(target.c_str());
    return from.move_file(name.c_str(), logos, target.c_str());
}

}   // namespace

// Without a nickname the name stands alone: "Riverton" gives "riverton". Lower case comes last and
// covers the extension as well. find_team_logo uses the form without extension as the base of the
// logo and its sized copies.
void make_team_logo_file_name(const TEAM &team, VOND_STRING *result, bool with_extension)
{
    std::string text = team.name.c_str();
    if (!team.nickname.is_empty())
        text += std::string(" ") + team.nickname.c_str();
    result->set(name_form(text, false).c_str());
    if (with_extension)
        result->append(".png");
    result->to_lower();
}

// Cutting one character does no harm to a colour before the extension: "hawks_#FF0000.png" is read
// as "hawks_#FF0000.pn", where the dot still ends the token. A null name is read as an empty one.
int read_logo_name_colours(const char *file_name, uint32_t *colours, int max_colours)
{
    // The last character only ends the last token; it is never part of one.
    std::string name = file_name ? file_name : "";
    if (!name.empty())
        name.pop_back();
    return read_logo_file_name_colours(name.c_str(), colours, max_colours);
}

bool save_logo_png_file(const IMAGE &picture, const FOLDER &folder, const char *file_name)
{
    // A new league writes some two thousand of these at once.
    return save_png_file_packed(&picture, folder, file_name, PNG_PACKING_BALANCED);
}

// Finds out which sized copies are missing, makes them in one go and saves them. Copies already in
// the folder are left as they are, even if they show another picture, so a caller that has changed
// the logo must ask for delete_first.
bool write_logo_files(DATABASE *, const FOLDER &folder, const char *file_name, const IMAGE *picture,
                      OWNED_PTRARRAY<IMAGE> *cache, bool delete_first)
{
    if (!file_name || !*file_name || !app_state.database)
        return false;
    // Runs from the end because removing an entry shifts the ones after it. Earlier sized copies
    // are dropped here, so a repeated call does not pile them up in the cache.
    if (cache)
        for (int32_t i = cache->count() - 1; i >= 0; --i)
            if (const IMAGE *held = cache->get(i); !held || held->width != LOGO_SIZE || held->height != LOGO_SIZE)
                cache->remove(i);
    const std::string base = base_of(file_name);
    const std::string extension = extension_of(file_name);
    // The match is by beginning, so files with any size or extension after "base_" go, not just
    // those named in LOGO_SIZES.
    if (delete_first)
        delete_files_in_folder(MATCH_BEGINS_WITH, folder, (base + "_").c_str());
    std::vector<int16_t> missing;
    for (int16_t size : LOGO_SIZES) {
        if (folder.file_exists(sized_name(base, size, extension).c_str()))
            continue;
        // The picture is needed just when a copy is missing; with a complete set a null picture
        // still ends in true. This check comes before any copy is written.
        if (!picture || !is_picture_extension(extension))
            return false;
        missing.push_back(size);
    }
    if (missing.empty())
        return true;
    // The results are matched to the sizes by position: sized[i] belongs to missing[i].
    std::vector<std::unique_ptr<IMAGE>> sized = resized_copies(*picture, missing);
    for (size_t i = 0; i < missing.size(); ++i) {
        save_picture(*sized[i], folder, sized_name(base, missing[i], extension));
        // Adding hands the image over to the cache and empties sized[i], so it must come after the
        // save.
        if (cache)
            cache->add(std::move(sized[i]));
    }
    return true;
}

// Removes exactly the names built from LOGO_SIZES and the logo's own extension; the logo itself
// stays. A copy that is not there is simply passed over, and the result is true in each case.
bool delete_sized_logo_files(const char *file_name, const FOLDER &folder)
{
    if (!file_name || !*file_name || !app_state.database)
        return true;
    const std::string base = base_of(file_name);
    const std::string extension = extension_of(file_name);
    for (int16_t size : LOGO_SIZES) {
        const std::string name = sized_name(base, size, extension);
        if (folder.file_exists(name.c_str()))
            folder.delete_file(name.c_str());
    }
    return true;
}

// Gathers candidates from both folders, settles on one picture, takes the colours from its name,
// installs it under the canonical name and writes the sized copies. The team's logo and file name
// are set after the install has worked, but colours from the file name are already taken by then.
bool find_team_logo(DATABASE *database, TEAM *team, bool custom_first)
{
    if (!team || !app_state.database || !database || !database->team_logos_folder)
        return false;
    const FOLDER &logos = *database->team_logos_folder;
    const FOLDER custom = custom_logo_folder();
    VOND_STRING canonical;
    make_team_logo_file_name(*team, &canonical, false);
    const std::string base = canonical.c_str();
    const std::string both = std::string(team->name.c_str()) + "_" + team->nickname.c_str();
    // From most to least exact. For New Haven Hawks: "new_haven_hawks", "New_Haven_Hawks", "New
    // Haven_Hawks" and "Hawks". The loop below knows the nickname alone by its index 3, so the
    // order must not change.
    const std::string forms[] = {base, name_form(both, false), name_form(both, true),
                                 name_form(team->nickname.c_str(), false)};
    const FOLDER *order[2] = {custom_first ? &custom : &logos, custom_first ? &logos : &custom};

    IMAGE picture;
    std::string found_name;
    bool found_in_game_folder = false;
    std::vector<std::string> gathered;
    for (const FOLDER *folder : order) {
        const bool is_custom = folder == &custom;
        const std::vector<std::string> listed = listed_names(*folder, forms);
        for (size_t f = 0; f < std::size(forms); ++f) {
            if (f == 3 && team->nickname.is_empty())
                return false;   // without a nickname only the first three forms count
            for (const std::string &name : candidates(*folder, listed, forms[f], base)) {
                // Pictures of the player's are just collected by name, over all forms, for a later
                // draw. A file that fits several forms is listed once for each and so is drawn
                // more often. In the game's folder the first picture that can be read wins at
                // once.
                if (is_custom) {
                    gathered.push_back(name);
                } else if (!found_in_game_folder && read_picture(*folder, name, &picture)) {
                    found_in_game_folder = true;
                    found_name = name;
                    break;
                }
            }
            if (found_in_game_folder)
                break;
        }
        if (found_in_game_folder)
            break;
    }
    // Collected custom pictures go before one found in the game's folder. With custom_first false
    // a find in the game's folder ends the loop before the custom folder is looked at, so nothing
    // is collected then.
    const bool from_custom = !gathered.empty();
    if (from_custom) {
        found_name = gathered[static_cast<size_t>(get_random_number(static_cast<int>(gathered.size())) - 1)];
        if (!picture.load_file(custom, found_name.c_str()))
            return false;
    } else if (!found_in_game_folder) {
        return false;
    }

    uint32_t colours[TEAM_NAME_COLOURS];
    // The order fixes what each colour in a file name means: the first is the background, the
    // second the text, the last the pin stripes. A name with two colours changes those two and
    // leaves the other six as they were.
    uint32_t *slots[TEAM_NAME_COLOURS] = {&team->background_color_id,    &team->text_color_id,
                                          &team->third_color_id,         &team->ballcaps_main_color_id,
                                          &team->ballcaps_visor_color_id, &team->jersey_main_color_id,
                                          &team->jersey_secondary_color_id, &team->jersey_pin_stripes_color_id};
    // Read from the found name, because the canonical name it is installed under carries no
    // colours.
    const int colour_count = read_logo_name_colours(found_name.c_str(), colours, TEAM_NAME_COLOURS);
    for (int i = 0; i < colour_count; ++i)
        *slots[i] = colours[i];

    // The extension is kept, so a supplied JPEG stays a JPEG and its sized copies are JPEGs too.
    const std::string target = base + "." + extension_of(found_name);
    bool moved = false;
    if (!install_under(from_custom ? custom : logos, found_name, logos, target, from_custom, &moved))
        return false;
    // A picture of another size is scaled and written over the installed file. This must come
    // before the picture joins the team's images, since write_logo_files throws out whatever is
    // not 150 x 150.
    if (picture.width != LOGO_SIZE || picture.height != LOGO_SIZE) {
        picture.resize(LOGO_SIZE, LOGO_SIZE, true);
        save_picture(picture, logos, target);
    }
    team->logo_images.add(logos_copy_of(picture));
    team->logo_file.set(target.c_str());
    write_logo_files(database, logos, target.c_str(), &picture, &team->logo_images, false);
    return true;
}

// Works like find_team_logo with two differences: the game's folder is always searched first, and
// the first readable picture is taken without a draw.
bool find_league_logo(DATABASE *database, LEAGUE *league)
{
    if (!league || !app_state.database || !database || !database->league_logos_folder)
        return false;
    const FOLDER &logos = *database->league_logos_folder;
    const FOLDER custom = custom_logo_folder();
    VOND_STRING canonical;
    league->make_logo_file_name(&canonical, false);
    const std::string base = canonical.c_str();
    // The second form is the league's own name made valid as a file name, with dots and blanks not
    // removed here, so a picture named simply after the league is found as well.
    VOND_STRING valid_name(league->name.c_str());
    if (valid_name.data())
        make_valid_file_name(valid_name.data(), false);
    const std::string forms[] = {base, valid_name.c_str()};
    IMAGE picture;
    std::string found_name;
    bool from_custom = false;
    for (const FOLDER *folder : {&logos, &custom}) {
        const std::vector<std::string> listed = listed_names(*folder, forms);
        for (const std::string &form : forms) {
            for (const std::string &name : candidates(*folder, listed, form, base))
                if (read_picture(*folder, name, &picture)) {
                    found_name = name;
                    break;
                }
            // A filled found_name ends the loops one after the other, so a later form or folder
            // cannot replace the picture.
            if (!found_name.empty())
                break;
        }
        if (!found_name.empty()) {
            from_custom = folder == &custom;
            break;
        }
    }
    if (found_name.empty())
        return false;
    uint32_t colours[LEAGUE_NAME_COLOURS];
    const int colour_count = read_logo_name_colours(found_name.c_str(), colours, LEAGUE_NAME_COLOURS);
    // Each colour is taken just when the name carries it; one colour leaves the second value
    // alone.
    if (colour_count > 0)
        league->league_value_v16_a = colours[0];
    if (colour_count > 1)
        league->league_value_v16_b = colours[1];
    const std::string target = base + "." + extension_of(found_name);
    bool moved = false;
    if (!install_under(from_custom ? custom : logos, found_name, logos, target, from_custom, &moved))
        return false;
    league->add_logo_image(logos_copy_of(picture));
    league->logo_file.set(target.c_str());
    // When another file has taken over the canonical name, moved is true and the old sized copies
    // are deleted first. Otherwise they would count as present and go on showing the former logo.
    write_logo_files(database, logos, target.c_str(), &picture, &league->logo_images, moved);
    return true;
}
