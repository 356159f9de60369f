// logo_generators.cpp - logos drawn from a template picture or discs, the
// colours and a skin font, and the logo pass over a new world.
#include "setup/world/team_logos.h"

#include <cstring>
#include <memory>
#include <string>

#include "faces/picture_files.h"
#include "model/leagues/league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/vond_string.h"
#include "setup/world/team_colors.h"
#include "ui/game/progress_dialog.h"
#include "ui/game/skin_loader.h"
#include "utilities/file_utilities.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

constexpr uint32_t OPAQUE_WHITE = 0xFFFFFFFF;
constexpr uint32_t OPAQUE_BLACK = 0xFF000000;
constexpr uint32_t LIGHT_GREY = 0xFFC0C0C0;
constexpr int16_t CENTRE = LOGO_SIZE / 2;
constexpr uint8_t NO_FONT = 255;
constexpr int LARGEST_TEXT_SIZE = 150;
constexpr int WHITE_INDEX = 1;
constexpr int BLUE_3_INDEX = 4;

uint8_t skin_font(const char *name)
{
    return get_skin_font_id(name);
}

// The font, or "vera" in its place; NO_FONT when neither exists.
uint8_t font_or_vera(const char *name)
{
    const uint8_t font = skin_font(name);
    return font != NO_FONT ? font : skin_font("vera");
}

int width_of(uint8_t font, int size, const char *text)
{
    return text_width(false, nullptr, font, size, size, text);
}

// The template picture of the kind recoloured, or false when there is none
// that reads. Every team of a new world reads one of the same few templates,
// so the decoding is kept (a copy is recoloured); a file that does not read
// so goes through load_file's other names as before.
bool read_template(const char *prefix, uint32_t red, uint32_t green, uint32_t blue, IMAGE *picture)
{
    const FOLDER templates("$MYCUSTDATA/logo_templates", true);
    VOND_STRING name;
    pick_random_png_file(prefix, templates, &name);
    if (name.is_empty()
        || (!read_kept_png_picture(templates, name.c_str(), picture) && !picture->load_file(templates, name.c_str())))
        return false;
    picture->apply_colour_filter(red, green, blue, true);
    return true;
}

void draw_discs(IMAGE *picture, uint32_t ring, uint32_t inner)
{
    const uint32_t outer = coin_flip() ? LIGHT_GREY : OPAQUE_WHITE;
    picture->draw_circle(CENTRE, CENTRE, 73, outer, 0, CIRCLE_DISC, 1, true);
    picture->draw_circle(CENTRE, CENTRE, 70, ring, 0, CIRCLE_DISC, 1, true);
    picture->draw_circle(CENTRE, CENTRE, 65, OPAQUE_BLACK, 0, CIRCLE_DISC, 1, true);
    picture->draw_circle(CENTRE, CENTRE, 64, inner, 0, CIRCLE_DISC, 1, true);
}

// Saves the picture as the logo file; the error box and false when the old
// file cannot be replaced or the new one not written.
bool save_logo(const IMAGE &picture, const FOLDER &folder, const std::string &file_name, const char *write_protected,
               const char *not_saved)
{
    if (folder.file_exists(file_name.c_str()) && !folder.delete_file(file_name.c_str())) {
        error_msgbox(write_protected, file_name.c_str());
        return false;
    }
    if (!save_logo_png_file(picture, folder, file_name.c_str())) {
        error_msgbox(not_saved, file_name.c_str());
        return false;
    }
    return true;
}

std::unique_ptr<IMAGE> copy_of(const IMAGE &picture)
{
    auto copy = std::make_unique<IMAGE>();
    copy->copy(&picture);
    return copy;
}

// The team's logo text: the letter-or-abbreviation choice is its name's
// first letter unless its abbreviation has exactly two letters.
std::string team_logo_text(const TEAM &team, const char *font_name)
{
    const std::string name = team.name.c_str();
    const std::string abbr = team.abbr.c_str();
    const std::string letter = abbr.size() != 2 ? name.substr(0, name.empty() ? 0 : 1) : abbr;
    std::string text;
    if (coin_flip())
        text = letter;
    else if (coin_flip())
        text = abbr;
    else if (std::string(font_name) == "college")
        text = abbr;
    else if (std::string(font_name) == "gothic")
        text = letter;
    else if (get_random_number(3) == 1)
        text = letter;
    else if (coin_flip())
        text = name;
    else
        text = team.nickname.is_empty() ? name : team.nickname.c_str();
    return text.empty() ? name : text;
}

// White and dark blue for a league without colours.
void give_league_default_colours(LEAGUE *league)
{
    if (league->get_background_color() == 0 && league->get_text_color() == 0) {
        league->league_value_v16_a = get_team_colour(WHITE_INDEX);
        league->league_value_v16_b = get_team_colour(BLUE_3_INDEX);
    }
}

}   // namespace

// An abbreviation that never grows wide enough stops at the largest size.
int league_logo_text_size(uint8_t font, const char *text)
{
    int size = 10;
    while (size < LARGEST_TEXT_SIZE && width_of(font, size, text) < 100)
        size += 10;
    return size;
}

int team_logo_text_size(uint8_t font, const char *text)
{
    if (std::strlen(text) <= 1)
        return 100;
    int size = 10;
    while (size < LARGEST_TEXT_SIZE && width_of(font, size, text) < 130)
        size += 5;
    return size;
}

bool create_random_team_logo(DATABASE *database, TEAM *team)
{
    if (!database || !team || !database->team_logos_folder)
        return false;
    const uint32_t background = team->background_color_id;
    const uint32_t text_colour = team->text_color_id;
    IMAGE picture;   // made by the template's reading, or below
    const bool on_white = background == OPAQUE_WHITE;
    if (read_template("team_logo_", on_white ? OPAQUE_BLACK : OPAQUE_WHITE, on_white ? OPAQUE_WHITE : background,
                      on_white ? OPAQUE_WHITE : OPAQUE_BLACK, &picture)) {
        static const char *const FONTS[] = {"amaze", "ball", "gothic", "college", "bold"};
        const char *font_name = FONTS[get_random_number(5) - 1];
        const uint8_t font = font_or_vera(font_name);
        if (font == NO_FONT)
            return false;
        const std::string text = team_logo_text(*team, font_name);
        const int size = team_logo_text_size(font, text.c_str());
        const int width = width_of(font, size, text.c_str());
        const uint32_t colour = text_colour == OPAQUE_WHITE                        ? OPAQUE_BLACK
                                : text_colour == OPAQUE_BLACK && on_white ? OPAQUE_WHITE
                                                                                   : text_colour;
        draw_text_effects(&picture, CENTRE - width / 2, CENTRE - size / 2, colour, 0, 0, font, size, size,
                          text.c_str(), TEXT_SHADOW);
    } else {
        picture.create(LOGO_SIZE, LOGO_SIZE);
        picture.fill(0, true);
        draw_discs(&picture, text_colour, background);
        const int width = width_of(DEFAULT_FONT, 44, team->abbr.c_str());
        draw_text_effects(&picture, CENTRE - width / 2, 56, text_colour, 0, 0, DEFAULT_FONT, 44, 44,
                          team->abbr.c_str(), 0);
    }
    VOND_STRING file_name;
    make_team_logo_file_name(*team, &file_name, true);
    const FOLDER &folder = *database->team_logos_folder;
    if (!save_logo(picture, folder, file_name.c_str(),
                   "DATABASE::create_random_team_logo - could not save team logo, the target file already exists "
                   "and seems to be write-protected!",
                   "DATABASE::create_random_team_logo - could not save team logo! File name:"))
        return false;
    team->logo_images.add(copy_of(picture));
    team->logo_file.set(file_name.c_str());
    write_logo_files(database, folder, file_name.c_str(), &picture, &team->logo_images, false);
    return true;
}

bool create_random_league_logo(DATABASE *database, LEAGUE *league)
{
    if (!database || !league || !database->league_logos_folder)
        return false;
    // Only the default colours: the logo drawn here replaces any other, and
    // a skin without the team colours would otherwise bring us back here.
    give_league_default_colours(league);
    const uint32_t background = league->get_background_color();
    const uint32_t text_colour = league->get_text_color();
    IMAGE picture;   // made by the template's reading, or below
    if (!read_template("league_logo_", background, OPAQUE_WHITE, OPAQUE_BLACK, &picture)) {
        picture.create(LOGO_SIZE, LOGO_SIZE);
        picture.fill(0, true);
        draw_discs(&picture, text_colour, background);
    }
    const uint8_t font = font_or_vera("amaze");
    if (font == NO_FONT)
        return false;
    const char *text = league->abbr.c_str();
    const int size = league_logo_text_size(font, text);
    draw_text_effects(&picture, 25, CENTRE - size / 2, text_colour, 0, 0, font, size, size, text, TEXT_SHADOW);
    VOND_STRING file_name;
    league->make_logo_file_name(&file_name, true);
    const FOLDER &folder = *database->league_logos_folder;
    if (!save_logo(picture, folder, file_name.c_str(),
                   "DATABASE::create_random_league_logo - could not save league logo, the target file already "
                   "exists and seems to be write-protected!",
                   "DATABASE::create_random_league_logo - could not save league logo! File name:"))
        return false;
    league->add_logo_image(copy_of(picture));
    league->logo_file.set(file_name.c_str());
    write_logo_files(database, folder, file_name.c_str(), &picture, &league->logo_images, false);
    return true;
}

void ensure_league_colors_and_logo(DATABASE *database, LEAGUE *league)
{
    if (!league)
        return;
    give_league_default_colours(league);
    if (!find_league_logo(database, league))
        create_random_league_logo(database, league);
}

void create_team_logos(DATABASE *database, bool only_new)
{
    if (!database || !database->world)
        return;
    WORLD &world = *database->world;
    open_progress_bar_dialog("Please wait...", "Creating Logos", world.leagues.count());
    const FOLDER custom("$MYCUSTDATA/logos", true);   // made when missing
    for (int32_t i = 0; i < world.leagues.count(); ++i) {
        LEAGUE *league = world.leagues.get(i);
        if (!league)
            continue;
        for (int32_t s = 0; s < league->sub_league_count(); ++s)
            for (int32_t d = 0; d < league->get_sub_league(s)->division_count(); ++d)
                for (int32_t t = 0; t < league->get_division(s, d)->team_count(); ++t) {
                    TEAM *team = database->get_team(league->get_division(s, d)->get_team_id(t));
                    if (!team || team->deleted || (only_new && !team->logo_needed))
                        continue;
                    set_team_colors_from_nickname(team, database);
                    // Its files are written: the pictures are read again when drawn.
                    team->leave_logo_on_disk();
                    team->logo_needed = 0;
                }
        ensure_league_colors_and_logo(database, league);
        league->leave_logo_on_disk();
        step_progress_bar_dialog();
    }
    // The texts were measured at many sizes, which the fonts keep ready.
    release_kept_font_sizes();
    close_progress_bar_dialog();
}
