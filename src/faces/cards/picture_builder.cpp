// picture_builder.cpp - the picture template read, its elements drawn in
// z-order and the card written.
#include "faces/cards/picture_builder.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <strings.h>
#include <vector>

#include "app/app_state.h"
#include "app/utility_functions.h"
#include "faces/face_system.h"
#include "faces/picture_files.h"
#include "faces/pictures/person_pictures.h"
#include "faces/render/make_photo.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/colour.h"
#include "platform/font.h"
#include "platform/png_packing.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/skin_records.h"
#include "utilities/date_text.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"
#include "utilities/program_log.h"

namespace {

// Turns an XML picture template into a PNG card. The parser hands its tags to PICTURE_BUILDER,
// which gathers the canvas size and the elements; build_picture then sorts them by z-order, fills
// in their [%...] tokens and draws them onto one canvas, later ones over earlier ones. Image
// elements come from a face picture, a logo or the images folder, text elements are drawn in skin
// fonts. A problem with one element is logged and the rest goes on, while a bad size, an empty
// template or a failed write ends the run. Face settings, alpha threshold and the player's totals
// are changed on the way and put back.
constexpr const char *TAG = "PICTURE_BUILDER::build_picture";
// Covers "[%SEASON_" for the current season and "[%SEASON1_" to "[%SEASON29_" for the years before
// it.
constexpr int SEASON_PREFIXES = 30;
// The template font that stands in for a missing one, and the skin's sans
// font that stands in for it.
constexpr const char *FALLBACK_FONT = "vera";
constexpr const char *FALLBACK_FONT_FILE_NAME = "DejaVuSans";

bool equals_ignoring_case(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal reads as many characters of b as a has.
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values, which a plain char above 127 can be,
               // hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// An empty part is found in any text, so callers that mean "no filter" have to test for it
// themselves.
bool contains_ignoring_case(const std::string &text, const std::string &part)
{
    return picture_lower_case(text).find(picture_lower_case(part)) != std::string::npos;
}

// Text without a leading number reads as 0 and "12px" as 12. The clamp to a million either way
// keeps later sums such as x + width far inside 32 bits.
int32_t read_number(const char *value)
{
    const long number = std::strtol(value, nullptr, 10);
    return static_cast<int32_t>(std::clamp<long>(number, -1000000, 1000000));
}

// The word's index in the list, else the previous value.
int32_t read_word(const char *value, std::initializer_list<const char *> words, int32_t previous)
{
    // "center" in the align list gives 1. An unknown word leaves the field as it was, so a
    // misspelt attribute keeps the element's default.
    int32_t index = 0;
    for (const char *word : words) {
        if (equals_ignoring_case(value, word))
            return index;
        ++index;
    }
    return previous;
}

// Longer text is cut at the limit, counted in bytes, and not refused.
void read_text(const char *value, std::string *field)
{
    field->assign(value, std::min(std::strlen(value), PICTURE_TEMPLATE_MAX_TEXT));
}

// Matches the name against the number fields, then the text fields, then the attributes with rules
// of their own. Case is ignored and an unknown attribute has no effect. A further plain number or
// text needs only a row in its table, which pairs the name with the member to fill.
void read_attribute(PICTURE_ELEMENT *element, const char *name, const char *value)
{
    const struct {
        const char *name;
        int32_t PICTURE_ELEMENT::*field;
    } numbers[] = {{"x", &PICTURE_ELEMENT::x},
                   {"y", &PICTURE_ELEMENT::y},
                   {"width", &PICTURE_ELEMENT::width},
                   {"height", &PICTURE_ELEMENT::height},
                   {"zorder", &PICTURE_ELEMENT::zorder},
                   {"font_x_size", &PICTURE_ELEMENT::font_x_size},
                   {"font_y_size", &PICTURE_ELEMENT::font_y_size},
                   {"str_length", &PICTURE_ELEMENT::str_length}};
    for (const auto &number : numbers)
        if (equals_ignoring_case(name, number.name)) {
            element->*number.field = read_number(value);
            return;
        }
    const struct {
        const char *name;
        std::string PICTURE_ELEMENT::*field;
    } texts[] = {{"content", &PICTURE_ELEMENT::content},
                 {"default_content", &PICTURE_ELEMENT::default_content},
                 {"filter", &PICTURE_ELEMENT::filter},
                 {"font_name", &PICTURE_ELEMENT::font_name},
                 {"font_color", &PICTURE_ELEMENT::font_color},
                 {"font_bg_color", &PICTURE_ELEMENT::font_bg_color},
                 {"trialpha_red", &PICTURE_ELEMENT::trialpha_red},
                 {"trialpha_green", &PICTURE_ELEMENT::trialpha_green},
                 {"trialpha_blue", &PICTURE_ELEMENT::trialpha_blue}};
    for (const auto &text : texts)
        if (equals_ignoring_case(name, text.name)) {
            read_text(value, &(element->*text.field));
            return;
        }
    if (equals_ignoring_case(name, "type")) {
        // The place of a word in its list is the value stored, here and in the lists below, so the
        // words must stay in the order of the constants these fields are compared with.
        element->type = read_word(value, {"image", "text"}, element->type);
    } else if (equals_ignoring_case(name, "has_team")) {
        const int32_t flag = read_number(value);
        // 0 draws the element only on a card without a team, 1 only on one with a team. Any other
        // number becomes -1, which draws it in both cases.
        element->has_team = flag == 0 || flag == 1 ? flag : -1;
    } else if (equals_ignoring_case(name, "align")) {
        element->align = read_word(value, {"left", "center", "right", "fit", "shrink"}, element->align);
    } else if (equals_ignoring_case(name, "valign")) {
        element->valign = read_word(value, {"top", "middle", "bottom"}, element->valign);
    } else if (equals_ignoring_case(name, "facegen_zoom")) {
        element->facegen_zoom = read_word(value, {"in", "normal", "out", "random"}, element->facegen_zoom);
    } else if (equals_ignoring_case(name, "facegen_angle")) {
        element->facegen_angle =
            read_word(value, {"random", "from_right", "from_left", "straight"}, element->facegen_angle);
    } else if (equals_ignoring_case(name, "add_background")) {
        element->add_background = read_number(value) == 1;
    }
}

// The search goes on behind the inserted value, so a value that contains the token cannot make it
// loop. The token must not be empty, and its case has to match.
void replace_all(std::string *text, std::string_view token, std::string_view value)
{
    for (size_t at = text->find(token); at != std::string::npos; at = text->find(token, at + value.size()))
        text->replace(at, token.size(), value);
}

std::string colour_text(uint32_t colour)
{
    char text[16];
    colour_to_hex_text(colour, text);
    return text;
}

// Three outs make an inning: 10 innings and 4 outs give "11.1".
std::string innings_text(int32_t innings, int32_t outs)
{
    return std::to_string(innings + outs / 3) + "." + std::to_string(outs % 3);
}

// Hands count from 1, so 1 is right, 2 left and 3 switch; any other value gives null. upper
// capitalises the first letter only.
const char *hand_word(uint8_t hand, bool upper)
{
    static const char *const LOWER[] = {"right", "left", "switch"};
    static const char *const UPPER[] = {"Right", "Left", "Switch"};
    return hand >= 1 && hand <= 3 ? (upper ? UPPER : LOWER)[hand - 1] : nullptr;
}

// The batting or pitching values of the totals under the prefix.
void replace_stat_tokens(std::string *text, const std::string &prefix, const PLAYER &player, bool has_totals)
{
    // Without totals the tokens are emptied and not left standing, because draw_text_element drops
    // a text that still holds one. The closing bracket belongs to each suffix, so "H]" does not
    // hit the start of "HR]".
    auto put = [&](const char *suffix, const std::string &value) {
        replace_all(text, prefix + suffix, has_totals ? value : std::string());
    };
    // Position 1 gets the pitching set, everyone else the batting set. Tokens of the other set
    // stay in the text, so a pitcher's "[%CAREER_AVG]" keeps that text element off the card.
    if (player.position != 1) {
        const BATTING_STATS &b = player.batting_totals;
        put("G]", std::to_string(b.g));
        put("AVG]", rate_to_text_3(b.avg));
        put("HR]", std::to_string(b.hr));
        put("RBI]", std::to_string(b.rbi));
        put("SB]", std::to_string(b.sb));
        put("AB]", std::to_string(b.ab));
        put("H]", std::to_string(b.h));
        put("2B]", std::to_string(b.d));
        put("3B]", std::to_string(b.t));
        put("R]", std::to_string(b.r));
        put("HITTER_BB]", std::to_string(b.bb));
        put("HITTER_K]", std::to_string(b.k));
        put("OBP]", rate_to_text_3(b.obp));
        put("SLG]", rate_to_text_3(b.slg));
        put("OPS]", rate_to_text_3(b.ops));
        return;
    }
    const PITCHING_STATS &p = player.pitching_totals;
    put("W]", std::to_string(p.w));
    put("L]", std::to_string(p.l));
    put("SV]", std::to_string(p.s));
    put("IP]", innings_text(p.ip, p.ipf));
    put("ERA]", double_to_text_2(p.era));
    put("GP]", std::to_string(p.g));
    put("GS]", std::to_string(p.gs));
    put("HA]", std::to_string(p.ha));
    put("HRA]", std::to_string(p.hra));
    put("BB]", std::to_string(p.bb));
    put("K]", std::to_string(p.k));
    put("WHIP]", double_to_text_2(p.whip));
}

// The abbreviations of the teams of his lines of the year, latest first.
std::string season_teams(const PLAYER &player, int32_t year, DATABASE *database)
{
    std::vector<int32_t> teams;
    // Only lines of the wanted year in the player's current league count. New teams go in front
    // and a repeated one keeps its place, so lines for teams 5, 8 and 5 give 8, then 5.
    auto add_team = [&](int32_t team_id, int32_t line_year, int32_t league_id) {
        if (line_year == year && league_id == player.league_id && team_id > 0
            && std::find(teams.begin(), teams.end(), team_id) == teams.end())
            teams.insert(teams.begin(), team_id);
    };
    if (player.position != 1) {
        for (int32_t i = 0; i < player.batting_lines.count(); ++i)
            if (const BASIC_BATTING_STATS *line = player.batting_lines.get(i))
                add_team(line->team_id, line->year, line->league_id);
    } else {
        for (int32_t i = 0; i < player.pitching_lines.count(); ++i)
            if (const BASIC_PITCHING_STATS *line = player.pitching_lines.get(i))
                add_team(line->team_id, line->year, line->league_id);
    }
    std::string text;
    // The separator depends on the text so far, so a team that is not found leaves no stray comma.
    for (int32_t team_id : teams)
        if (const TEAM *team = database->get_team(team_id))
            text += (text.empty() ? "" : ", ") + std::string(team->abbr.c_str());
    return text;
}

void replace_season_tokens(std::string *text, PLAYER *player, DATABASE *database)
{
    // A player without a league is dated by the main league's season; without that one too, the
    // base year is 0.
    const LEAGUE *league = database->get_league(player->league_id);
    if (!league)
        league = database->get_main_league();
    const int32_t base_year = league ? league->season_year : 0;
    for (int k = 0; k < SEASON_PREFIXES; ++k) {
        // With a season year of 2015, "[%SEASON3_" stands for 2012. The underscore at the end
        // keeps "[%SEASON1_" from matching "[%SEASON12_".
        const std::string prefix = "[%SEASON" + (k > 0 ? std::to_string(k) : std::string()) + "_";
        // Totals are worked out only for seasons the text mentions; otherwise each text with a
        // token would cost up to thirty calculations.
        if (!contains_ignoring_case(*text, prefix))
            continue;
        const int32_t year = base_year - k;
        bool has_totals = true;
        if (k == 0) {
            // The results land in the player's own totals, and the next prefix overwrites them.
            // That is why each prefix has its tokens replaced before the loop moves on.
            player->calc_season_batting_stats(player->league_id, 0, 0, 0, -1);
            player->calc_season_pitching_stats(player->league_id, 0, 0, 0, -1);
        } else if (player->has_batting_stats_for_year(year, -1, player->league_id)) {
            player->calc_batting_stats_for_year(year, player->league_id, 0, -1, 0);
            player->calc_pitching_stats_for_year(year, player->league_id, 0, -1, 0);
        } else {
            has_totals = false;
        }
        replace_stat_tokens(text, prefix, *player, has_totals);
        const std::string year_text = std::to_string(year);
        replace_all(text, prefix + "YEAR]", has_totals ? year_text : "");
        // 2012 gives "12"; a year of fewer than four digits gives nothing.
        replace_all(text, prefix + "YEAR2]", has_totals && year_text.size() >= 4 ? year_text.substr(2, 2) : "");
        replace_all(text, prefix + "TEAM]", has_totals ? season_teams(*player, year, database) : "");
    }
}

void replace_career_tokens(std::string *text, PLAYER *player)
{
    // Spares the career calculation for texts that do not ask for it.
    if (!contains_ignoring_case(*text, "[%CAREER_"))
        return;
    if (player->position != 1) {
        player->calc_career_batting_stats(player->league_id, 0, 0, 1, 0);
        // No games in the current league means trying the last league. If that has none either,
        // the totals are still printed, as zeros.
        if (player->batting_totals.g == 0)
            player->calc_career_batting_stats(player->last_league_id, 0, 0, 1, 0);
    } else {
        player->calc_career_pitching_stats(player->league_id, 0, 1, 0);
        if (player->pitching_totals.g == 0)
            player->calc_career_pitching_stats(player->last_league_id, 0, 1, 0);
    }
    replace_stat_tokens(text, "[%CAREER_", *player, true);
}

// These tokens are filled for whoever the card shows, player, coach or manager.
void replace_person_tokens(std::string *text, PERSON *person)
{
    replace_all(text, "[%PERSON_FIRST_NAME]", person->get_first_name());
    replace_all(text, "[%PERSON_LAST_NAME]", person->get_last_name());
    replace_all(text, "[%PERSON_NICK_NAME]", person->get_nick_name());
    replace_all(text, "[%PERSON_NAME_NICK]", person->get_full_name(true).c_str());
    replace_all(text, "[%PERSON_NAME]", person->get_full_name(false).c_str());
    replace_all(text, "[%PERSON_HEIGHT]", UTILITY_FUNCTIONS::get_player_height_string(person->height).c_str());
    replace_all(text, "[%PERSON_WEIGHT]", UTILITY_FUNCTIONS::get_player_weight_string(person->weight).c_str());
    replace_all(text, "[%PERSON_ID]", std::to_string(person->player_id));
    replace_all(text, "[%PERSON_DOB]", get_date_text(2, person->date_of_birth).c_str());
    replace_all(text, "[%PERSON_CITY_OF_BIRTH]", person->get_birth_city_name(false).c_str());
    // A hand without a word leaves its token in the text, which keeps the whole text element off
    // the card.
    for (const auto &[token, hand, upper] : {std::tuple{"[%PERSON_THROWS]", person->throws, false},
                                             std::tuple{"[%PERSON_THROWS_U]", person->throws, true},
                                             std::tuple{"[%PERSON_BATS]", person->bats, false},
                                             std::tuple{"[%PERSON_BATS_U]", person->bats, true}})
        if (const char *word = hand_word(hand, upper))
            replace_all(text, token, word);
}

// Uses the same order as the card code: player, coach, manager. Null when none is set.
PERSON *card_person(const PICTURE_BUILDER &builder)
{
    if (builder.player)
        return builder.player;
    if (builder.coach)
        return builder.coach;
    return builder.manager;
}

// A template names its images folder's files by plain names only.
bool is_plain_file_name(const std::string &name)
{
    // Empty names are refused too, so an element without default content simply has no default
    // picture. ".." is refused anywhere in the name, even in "a..png".
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos
        && name.find("..") == std::string::npos;
}

// A card's template images are decoded once a run while their files stay
// the same: every card of a set draws the same backgrounds and frames. Only
// a PNG name read as the file itself is kept: that is load_file's first try,
// while its other tries may read other files. A kept picture is lent in
// *lent, image left as it was; any other is read into image.
bool load_template_image(const FOLDER &folder, const char *name, IMAGE *image, const IMAGE **lent)
{
    const size_t length = std::strlen(name);
    // Five characters is the shortest name with something before ".png". Any other name goes
    // straight to load_file.
    if (length >= 5 && strcasecmp(name + length - 4, ".png") == 0) {
        bool read_large = false;
        if (const IMAGE *kept = lend_kept_png_picture(folder, name, image, &read_large)) {
            *lent = kept;
            return true;
        }
        if (read_large)   // too large to keep: read into image
            return true;
    }
    return image->load_file(folder, name);
}

// The team's, league's, person's and statistics' tokens of one text.
void replace_value_tokens(PICTURE_BUILDER *builder, std::string *text, DATABASE *database);

// Returns false at all times so that a failing step can end with "return log_problem(...)". Each
// message replaces the one before, and since harmless problems are reported here as well,
// error_text may be set although the card was written.
bool log_problem(PICTURE_BUILDER *builder, const std::string &message)
{
    builder->error_text = message;
    add_to_log_file(TAG, message.c_str());
    return false;
}

} // namespace

// Zoom and angle start from the user's face settings as they are when the element is read, so a
// template that names neither follows them.
PICTURE_ELEMENT::PICTURE_ELEMENT()
    : font_color("#000000"), facegen_zoom(app_state.config.get_int("face_zoom")),
      facegen_angle(app_state.config.get_int("face_angle"))
{
}

int compare_elements_by_zorder(const PICTURE_ELEMENT &a, const PICTURE_ELEMENT &b, bool ascending)
{
    const int order = a.zorder < b.zorder ? -1 : a.zorder > b.zorder ? 1 : 0;
    return ascending ? order : -order;
}

// Gathers values without judging them: width and height are checked in build_picture once the
// whole template is read. ELEMENT is accepted wherever it stands, and other tags are ignored.
void PICTURE_BUILDER::start_tag(const char *name, const char **attributes)
{
    if (equals_ignoring_case(name, "PICTURE")) {
        // Attributes come as name and value in turn, ended by a null.
        for (const char **pair = attributes; pair && pair[0] && pair[1]; pair += 2) {
            if (equals_ignoring_case(pair[0], "width"))
                width = read_number(pair[1]);
            else if (equals_ignoring_case(pair[0], "height"))
                height = read_number(pair[1]);
        }
        return;
    }
    if (!equals_ignoring_case(name, "ELEMENT"))
        return;
    // Only a flag is set here, so a template with hundreds of extra elements writes one log line
    // after parsing.
    if (elements.size() >= PICTURE_TEMPLATE_MAX_ELEMENTS) {
        elements_cut = true;
        return;
    }
    auto element = std::make_unique<PICTURE_ELEMENT>();
    for (const char **pair = attributes; pair && pair[0] && pair[1]; pair += 2)
        read_attribute(element.get(), pair[0], pair[1]);
    elements.push_back(std::move(element));
}

void PICTURE_BUILDER_PARSER::start_tag(const char *name, const char **attributes)
{
    if (builder)
        builder->start_tag(name, attributes);
}

// The context is added outside the fixed buffer, so only a long message can be cut.
void PICTURE_BUILDER_PARSER::parse_error(const char *message, const char *context, int32_t line)
{
    char detail[512];
    std::snprintf(detail, sizeof detail, "%s at line %ld \n\n", message ? message : "", static_cast<long>(line));
    error_msgbox("XML parsing error", (std::string(detail) + (context ? context : "")).c_str());
}

// Runs once on each non-empty text of an element. The random digit and the line breaks work
// without a database; the remaining tokens need a loaded world.
void replace_picture_tokens(PICTURE_BUILDER *builder, std::string *text)
{
    // A template spells a line break as a backslash and an n, which become one real break.
    replace_all(text, "\\n", "\n");
    // Each token draws its own digit, so two side by side may give 4 and 7. One character is put
    // in, hence the search goes on at + 1.
    for (size_t at = text->find("[%RANDOM_NUMBER]"); at != std::string::npos;
         at = text->find("[%RANDOM_NUMBER]", at + 1))
        text->replace(at, std::strlen("[%RANDOM_NUMBER]"), std::to_string(get_random_in_range(0, 9)));
    DATABASE *database = app_state.database;
    if (!database || !database->world)
        return;
    // Every token below opens so: most of a template's texts (file names,
    // colours, fonts) hold none, and the values need not be made for them.
    if (text->find("[%") != std::string::npos)
        replace_value_tokens(builder, text, database);
    // A token replaced by nothing can leave an empty line behind. Searching from the start after
    // each removal brings any run of breaks down to one: three in a row end as a single break.
    for (size_t at = text->find("\n\n"); at != std::string::npos; at = text->find("\n\n"))
        text->erase(at, 1);
}

namespace {

void replace_value_tokens(PICTURE_BUILDER *builder, std::string *text, DATABASE *database)
{
    const CALENDAR_DATE today = database->world->current_date;
    const std::string year = std::to_string(today.year);
    replace_all(text, "[%DATE]", get_date_text(2, today).c_str());
    // 2015 gives "15"; a shorter year is used whole.
    replace_all(text, "[%YEAR2]", year.size() >= 4 ? year.substr(2, 2) : year);
    replace_all(text, "[%YEAR]", year);
    // The league is reached through the team, so without a team the league and sub-league tokens
    // stay as well, and text elements holding them are not drawn.
    TEAM *team = builder->team_id > 0 ? database->get_team(builder->team_id) : nullptr;
    LEAGUE *league = team ? database->world->get_league(team->league_id) : nullptr;
    const SUB_LEAGUE *sub_league = league ? league->get_sub_league(team->sub_league_id) : nullptr;
    if (team) {
        replace_all(text, "[%TEAM_NAME_NICK]", team->get_name_copy(true).c_str());
        replace_all(text, "[%TEAM_NAME]", team->name.c_str());
        replace_all(text, "[%TEAM_ABBR]", team->abbr.c_str());
        replace_all(text, "[%TEAM_NICK]", team->nickname.c_str());
        replace_all(text, "[%TEAM_TEXT_COLOR]", colour_text(team->get_text_color()));
        replace_all(text, "[%TEAM_BG_COLOR]", colour_text(team->get_background_color()));
        replace_all(text, "[%TEAM_JERSEY_MAIN_COLOR]", colour_text(team->get_jersey_main_color()));
        replace_all(text, "[%TEAM_JERSEY_SECONDARY_COLOR]", colour_text(team->get_jersey_secondary_color()));
        replace_all(text, "[%TEAM_JERSEY_PIN_STRIPES_COLOR]", colour_text(team->get_jersey_pin_stripes_color()));
        replace_all(text, "[%TEAM_BALLCAPS_MAIN_COLOR]", colour_text(team->get_ballcaps_main_color()));
        replace_all(text, "[%TEAM_BALLCAPS_VISOR_COLOR]", colour_text(team->get_ballcaps_visor_color()));
    }
    if (league) {
        replace_all(text, "[%LEAGUE_NAME]", league->name.c_str());
        replace_all(text, "[%LEAGUE_ABBR]", league->abbr.c_str());
        replace_all(text, "[%LEAGUE_TEXT_COLOR]", colour_text(league->get_text_color()));
        replace_all(text, "[%LEAGUE_BG_COLOR]", colour_text(league->get_background_color()));
    }
    if (sub_league) {
        replace_all(text, "[%SUB_LEAGUE_NAME]", sub_league->name.c_str());
        replace_all(text, "[%SUB_LEAGUE_ABBR]", sub_league->abbr.c_str());
    }
    replace_all(text, "[%AGE]", std::to_string(builder->age));
    replace_all(text, "[%TEAM_ID]", std::to_string(builder->team_id));
    if (PERSON *person = card_person(*builder))
        replace_person_tokens(text, person);
    // On a coach's or manager's card the tokens below stay unreplaced, which leaves such texts off
    // the card.
    if (PLAYER *player = builder->player) {
        // Position 0 has no name here, so both position tokens stay in the text.
        if (player->position != 0) {
            replace_all(text, "[%POSITION_SHORT]", get_position_name(player->position, false, true).c_str());
            replace_all(text, "[%POSITION]", get_position_name(player->position, true, true).c_str());
        }
        replace_all(text, "[%UNIFORM_NUMBER]", std::to_string(player->uniform_number));
        // Season and career tokens use the same totals of the player, so one set must be finished
        // before the other is calculated.
        replace_season_tokens(text, player, database);
        replace_career_tokens(text, player);
    }
}

// A face picture or a file of the images folder for the PICTURE content.
bool load_face_picture(PICTURE_BUILDER *builder, const PICTURE_ELEMENT &element, const FOLDER *picture_folder,
                       const char *picture_file_name, IMAGE *image)
{
    // A picture handed in by the caller comes first, by its plain name and then with ".png" added:
    // "joe_smith" finds joe_smith.png. Once a file is found its load result is final; only a
    // missing file leads on to the person's own picture.
    if (picture_folder && picture_file_name && *picture_file_name) {
        std::string name = picture_file_name;
        if (!picture_folder->file_exists(name.c_str()))
            name += ".png";
        if (picture_folder->file_exists(name.c_str()))
            return image->load_file(*picture_folder, name.c_str());
    }
    PERSON *person = card_person(*builder);
    DATABASE *database = app_state.database;
    // State 0 is resolved first, since the decision below reads the state.
    if (person->picture_state == 0)
        update_person_picture(person);
    const WORLD &world = *database->world;
    // State 2 rules out a wanted picture. Otherwise players follow their setting, 2 for every
    // league and 1 for level 1 only, while for everyone else any value but 0 will do.
    bool wanted = false;
    if (person->picture_state != 2 && can_use_face_pictures()) {
        if (person->person_type == PERSON_TYPE_PLAYER)
            wanted = world.player_pictures_for == 2
                  || (world.player_pictures_for == 1 && database->get_league_level(person->league_id) == 1);
        else
            wanted = world.coach_pictures_for != 0;
    }
    // A person who already has a face gets a photo even when none is wanted by the settings;
    // without a face system both cases use the stored picture file.
    if ((person->face || wanted) && face_system) {
        // The photo request carries no zoom or angle, so the element's values are lent to the
        // settings for the call. They must be put back before any return, or later faces would be
        // made with this element's view.
        const int32_t zoom = app_state.config.get_int("face_zoom");
        const int32_t angle = app_state.config.get_int("face_angle");
        app_state.config.set_for_run("face_zoom", element.facegen_zoom);
        app_state.config.set_for_run("face_angle", element.facegen_angle);
        PHOTO_REQUEST request;
        request.person = person;
        request.colour_mode = builder->colour_mode;
        request.age = builder->age;
        request.team_id = builder->team_id;
        request.folder = &builder->images_folder;
        request.file_name = "temp";
        // Each side falls back on its own when the element gives none.
        request.width = element.width > 0 ? element.width : PICTURE_WIDTH;
        request.height = element.height > 0 ? element.height : PICTURE_HEIGHT;
        request.temporary = true;
        request.background_mode = element.add_background ? 2 : 1;
        // The finished photo arrives in image, which is what gets drawn. Success needs both a file
        // name and pixels.
        request.picture = image;
        const std::string made = make_photo(face_system.get(), request);
        app_state.config.set_for_run("face_zoom", zoom);
        app_state.config.set_for_run("face_angle", angle);
        return !made.empty() && image->has_pixels();
    }
    const std::string standard = get_default_picture_file_name(person, false);
    if (!load_person_picture_file(person, image, standard.c_str(), false, true))
        return false;
    // Scales only when both sides are given; with one of them missing the scaling is left to
    // draw_image_element.
    if (element.width > 0 && element.height > 0)
        image->scale(static_cast<int16_t>(element.width), static_cast<int16_t>(element.height));
    // The result of this write is not looked at, because image already holds what the card needs.
    save_png_file_packed(image, builder->images_folder, "temp.png", PNG_PACKING_FAST);
    return true;
}

// The logo file of the name with "_n" before its extension, for n 1..999.
bool load_numbered_logo(const std::string &content, const char *prefix, const VOND_STRING &logo_name,
                        const FOLDER *folder, IMAGE *image, const IMAGE **lent, PICTURE_BUILDER *builder)
{
    // The content must start with the prefix, which the caller has checked. "TEAM_LOGO_2" gives 2,
    // while letters in place of the number give 0 and no picture.
    const int number = std::atoi(content.c_str() + std::strlen(prefix));
    if (number < 1 || number > 999 || !folder)
        return false;
    std::string name = logo_name.c_str();
    // The number goes before the last dot, so "logo.png" becomes "logo_2.png"; a name without a
    // dot gets it at the end.
    const size_t dot = name.rfind('.');
    name.insert(dot == std::string::npos ? name.size() : dot, "_" + std::to_string(number));
    if (!folder->file_exists(name.c_str())) {
        log_problem(builder, "File not found: " + name);
        return false;
    }
    if (load_template_image(*folder, name.c_str(), image, lent))
        return true;
    log_problem(builder, "Could not load image file: " + name);
    return false;
}

// The picture an image element names, read into image or lent in *lent;
// false when it gives none.
bool load_element_image(PICTURE_BUILDER *builder, const PICTURE_ELEMENT &element, TEAM *team, LEAGUE *league,
                        const FOLDER *picture_folder, const char *picture_file_name, IMAGE *image,
                        const IMAGE **lent)
{
    DATABASE *database = app_state.database;
    const std::string &content = element.content;
    // The keywords are tested before file names, so an images folder file called just "PICTURE" or
    // "TEAM_LOGO" cannot be reached.
    if (equals_ignoring_case(content, "PICTURE"))
        return load_face_picture(builder, element, picture_folder, picture_file_name, image);
    // rfind from position 0 is a test for the start of the text. Unlike the other keywords, the
    // numbered ones must be written in capitals.
    if (content.rfind("TEAM_LOGO_", 0) == 0) {
        if (!team)
            return false;
        VOND_STRING logo;
        team->make_logo_file_name(&logo, true);
        return load_numbered_logo(content, "TEAM_LOGO_", logo, database->team_logos_folder.get(), image, lent,
                                  builder);
    }
    if (content.rfind("LEAGUE_LOGO_", 0) == 0) {
        if (!league)
            return false;
        VOND_STRING logo;
        league->make_logo_file_name(&logo, true);
        return load_numbered_logo(content, "LEAGUE_LOGO_", logo, database->league_logos_folder.get(), image,
                                  lent, builder);
    }
    if (equals_ignoring_case(content, "TEAM_LOGO") || equals_ignoring_case(content, "LEAGUE_LOGO")) {
        // The logo belongs to the team or league and is only lent, so no copy is made for a card
        // that draws it unchanged.
        IMAGE *logo = equals_ignoring_case(content, "TEAM_LOGO") ? (team ? team->get_logo_image(150, 150) : nullptr)
                                                                : (league ? league->get_logo_image(150, 150) : nullptr);
        if (!logo || !logo->has_pixels())
            return false;
        *lent = logo;   // a filter or scaling works on a copy
        return true;
    }
    if (!is_plain_file_name(content)) {
        log_problem(builder, "Image name refused: " + content);
        return false;
    }
    const FOLDER &folder = builder->images_folder;
    // A file that exists but cannot be read ends here; the default picture stands in only for a
    // missing file.
    if (folder.file_exists(content.c_str())) {
        if (load_template_image(folder, content.c_str(), image, lent))
            return true;
        log_problem(builder, "Could not load image file: " + content);
        return false;
    }
    // Logged even when the default then takes its place, so the template's missing file can still
    // be found in the log.
    log_problem(builder, "File not found: " + content);
    if (!is_plain_file_name(element.default_content) || !folder.file_exists(element.default_content.c_str()))
        return false;
    if (load_template_image(folder, element.default_content.c_str(), image, lent))
        return true;
    log_problem(builder, "Could not load default image file: " + element.default_content);
    return false;
}

// The fallback is set a second time after a failed parse, so nothing parse_colour may have written
// is used.
uint32_t colour_or(const std::string &text, uint32_t fallback)
{
    uint32_t colour = fallback;
    if (!text.empty() && !parse_colour(text.c_str(), &colour))
        colour = fallback;
    return colour;
}

void draw_image_element(PICTURE_BUILDER *builder, const PICTURE_ELEMENT &element, TEAM *team, LEAGUE *league,
                        const FOLDER *picture_folder, const char *picture_file_name)
{
    IMAGE image;
    const IMAGE *lent = nullptr;
    if (!load_element_image(builder, element, team, league, picture_folder, picture_file_name, &image, &lent))
        return;
    const IMAGE *source = lent ? lent : &image;
    if (!source->has_pixels())
        return;
    // One filter colour is enough to switch the filter on; the channels left empty then use the
    // default given below.
    const bool filtered =
        !element.trialpha_red.empty() || !element.trialpha_green.empty() || !element.trialpha_blue.empty();
    // A missing side takes the source's own length, not one in proportion: a 300 by 400 picture
    // with width 150 and no height is drawn at 150 by 400.
    const int32_t width = element.width < 1 ? source->width : std::min(element.width, PICTURE_TEMPLATE_MAX_SIDE);
    const int32_t height = element.height < 1 ? source->height : std::min(element.height, PICTURE_TEMPLATE_MAX_SIDE);
    const bool scaled = width != source->width || height != source->height;
    // A kept template picture is drawn as it is; only one filtered or scaled
    // is copied first, never the kept one changed.
    if (lent && (filtered || scaled)) {
        image.copy(lent);
        source = &image;
    }
    if (filtered)
        image.apply_colour_filter(colour_or(element.trialpha_red, 0xFF000000u),
                                  colour_or(element.trialpha_green, 0xFF000000u),
                                  colour_or(element.trialpha_blue, 0xFF000000u), false);
    if (scaled)
        image.scale(static_cast<int16_t>(width), static_cast<int16_t>(height));
    // The threshold is shared by the whole program, so the value for this one blit is set just
    // before it and the old one restored right after.
    const uint8_t kept_threshold = opaque_alpha_threshold;
    opaque_alpha_threshold = 220;
    builder->picture.blit(static_cast<int16_t>(element.x), static_cast<int16_t>(element.y), source, 0, 0,
                          source->width, source->height, BLIT_BLEND);
    opaque_alpha_threshold = kept_threshold;
}

// Copies the player's batting and pitching totals when made and writes them back when destroyed,
// so build_picture restores them on every way out, a failed write included. Without a player it
// does nothing. The player must outlive it.
class KEPT_TOTALS {
public:
    explicit KEPT_TOTALS(PLAYER *player) : player(player)
    {
        if (player) {
            batting = player->batting_totals;
            pitching = player->pitching_totals;
        }
    }
    ~KEPT_TOTALS()
    {
        if (player) {
            player->batting_totals = batting;
            player->pitching_totals = pitching;
        }
    }
    // A copy would write the totals back a second time, so copying is ruled out.
    KEPT_TOTALS(const KEPT_TOTALS &) = delete;
    KEPT_TOTALS &operator=(const KEPT_TOTALS &) = delete;

private:
    PLAYER *player;
    BATTING_STATS batting;
    PITCHING_STATS pitching;
};

// Gives -1 without a skin, for an unknown name, and for font id 255, which counts as no font.
int skin_font(const char *name)
{
    if (!current_skin)
        return -1;
    const WM_DLX_FONT_INFO *font = current_skin->find_font(name);
    return font && font->font_id != 255 ? font->font_id : -1;
}

} // namespace

int picture_text_font(PICTURE_BUILDER *builder, const std::string &name)
{
    const int font = skin_font(name.c_str());
    if (font >= 0)
        return font;
    log_problem(builder, "Font not found: " + name);
    const int fallback = skin_font(FALLBACK_FONT);
    return fallback >= 0 ? fallback : skin_font(FALLBACK_FONT_FILE_NAME);
}

// Changes the two sizes in place, always by the same step, so the difference between them stays;
// both stop as soon as one reaches its bound. The other alignments are not measured and only get
// the upper cap.
void fit_picture_text(int font, const char *text, int32_t align, int32_t box_width, int32_t box_height,
                      int32_t *size_x, int32_t *size_y)
{
    auto measured = [&] { return text_width(false, nullptr, font, *size_x, *size_y, text); };
    // An empty text measures 0 at every size and a box no size meets
    // never ends the loops: growing stops at the largest drawn size and
    // shrinking at 1.
    if (*text) {
        // Grows until the text reaches the box width, then steps back while it is too wide. If
        // each size step adds 5 to the width and the box is 52, size 8 (40) grows to 11 (55) and
        // returns to 10 (50). The height plays no part.
        if (align == PICTURE_ALIGN_FIT) {
            while (measured() < box_width && *size_x < PICTURE_TEXT_MAX_SIZE && *size_y < PICTURE_TEXT_MAX_SIZE) {
                ++*size_x;
                ++*size_y;
            }
            while (measured() > box_width && *size_x > 1 && *size_y > 1) {
                --*size_x;
                --*size_y;
            }
        } else if (align == PICTURE_ALIGN_SHRINK) {
            // Never grows. The width is met first, then the height, and the second loop can only
            // make the text narrower still, so the first result holds.
            while (measured() > box_width && *size_x > 1 && *size_y > 1) {
                --*size_x;
                --*size_y;
            }
            while (text_size_or_default(static_cast<int16_t>(*size_y), nullptr) > box_height && *size_x > 1
                   && *size_y > 1) {
                --*size_x;
                --*size_y;
            }
        }
    }
    *size_x = std::min(*size_x, PICTURE_TEXT_MAX_SIZE);
    *size_y = std::min(*size_y, PICTURE_TEXT_MAX_SIZE);
}

namespace {

void draw_text_element(PICTURE_BUILDER *builder, const PICTURE_ELEMENT &element)
{
    // A token still standing means its value does not apply to this card, so the text is left out
    // rather than shown raw. Testing this before the font lookup also avoids log lines for texts
    // that are never drawn.
    if (element.content.find("[%") != std::string::npos || element.content.empty())
        return;
    const int font = picture_text_font(builder, element.font_name);
    if (font < 0)
        return;
    const uint32_t colour = colour_or(element.font_color, 0xFF000000u);
    const uint32_t background = colour_or(element.font_bg_color, 0);
    // Only left, right, top and bottom have flags. Fit and shrink pass no horizontal flag, the
    // same as center, and middle passes no vertical one.
    uint32_t flags = 0;
    if (element.align == PICTURE_ALIGN_LEFT)
        flags |= TEXT_BOX_LEFT;
    else if (element.align == PICTURE_ALIGN_RIGHT)
        flags |= TEXT_BOX_RIGHT;
    if (element.valign == PICTURE_VALIGN_TOP)
        flags |= TEXT_BOX_TOP;
    else if (element.valign == PICTURE_VALIGN_BOTTOM)
        flags |= TEXT_BOX_BOTTOM;
    int32_t size_x = element.font_x_size, size_y = element.font_y_size;
    fit_picture_text(font, element.content.c_str(), element.align, element.width, element.height, &size_x, &size_y);
    draw_text_in_box(&builder->picture, element.x, element.y, element.x + element.width, element.y + element.height,
                     colour, background, 0, font, size_x, size_y, element.content.c_str(), flags);
}

} // namespace

bool PICTURE_BUILDER::build_picture(const FOLDER *picture_folder, const char *picture_file_name)
{
    // An unusable template name is logged and replaced by default.xml; if that is missing too, the
    // parser fails below.
    if (template_file_name.empty() || !is_plain_file_name(template_file_name)
        || !template_folder.file_exists(template_file_name.c_str())) {
        log_problem(this, "Template file not found: " + template_file_name);
        template_file_name = "default.xml";
    }
    DATABASE *database = app_state.database;
    if (!database || !database->world)
        return false;
    // Clears what an earlier run of the same builder left behind. The zero sizes also make a
    // template without a PICTURE tag fail the size checks.
    clear_elements();
    elements_cut = false;
    width = height = 0;
    {
        PICTURE_BUILDER_PARSER parser(this);
        if (!parser.parse_file(template_folder, template_file_name.c_str()))
            return log_problem(this, "Parser failed");
    }
    if (elements_cut)
        add_to_log_file(TAG, "Elements past the limit were left out");
    if (width < 1 || width > PICTURE_TEMPLATE_MAX_SIDE)
        return log_problem(this, "Invalid output image width value");
    if (height < 1 || height > PICTURE_TEMPLATE_MAX_SIDE)
        return log_problem(this, "Invalid output image height value");
    if (elements.empty())
        return log_problem(this, "No elements after parsing");
    // The sort is stable, so elements of equal z-order keep their template order: 5, 0, 5 is drawn
    // as 0, the first 5, the second 5.
    std::stable_sort(elements.begin(), elements.end(), [](const auto &a, const auto &b) {
        return compare_elements_by_zorder(*a, *b, true) < 0;
    });
    // A new block is made clear; only one kept at the same size is cleared.
    const bool block_kept =
        picture.has_pixels() && (picture.size_locked || (picture.width == width && picture.height == height));
    picture.create(static_cast<int16_t>(width), static_cast<int16_t>(height));
    if (block_kept)
        picture.fill(0, true);
    PERSON *person = card_person(*this);
    // Must be settled before drawing starts, as load_face_picture uses the person without a test
    // of its own.
    if (!person)
        return log_problem(this, "Missing person parameter or person record not found");
    TEAM *team = team_id > 0 ? database->get_team(team_id) : nullptr;
    LEAGUE *league = team ? database->world->get_league(team->league_id) : nullptr;
    // The statistics tokens fill the player's cached totals; whoever asked
    // for the card may still read the ones he computed.
    const KEPT_TOTALS kept(player);
    for (const std::unique_ptr<PICTURE_ELEMENT> &entry : elements) {
        if (!entry) {
            log_problem(this, "Invalid element in elements list");
            continue;
        }
        // Tokens are replaced in a copy, so the parsed elements keep the template's text.
        PICTURE_ELEMENT element = *entry;
        if ((element.has_team == 0 && team) || (element.has_team == 1 && !team))
            continue;
        // The filter is looked for inside the card text, ignoring case: "hall of fame" matches
        // "Inducted to Hall of Fame". A card without text skips every element that has a filter.
        if (!element.filter.empty() && (card_text.empty() || !contains_ignoring_case(card_text, element.filter)))
            continue;
        for (std::string *text : {&element.content, &element.filter, &element.font_name, &element.font_color,
                                  &element.font_bg_color, &element.trialpha_red, &element.trialpha_green,
                                  &element.trialpha_blue, &element.default_content})
            if (!text->empty())
                replace_picture_tokens(this, text);
        // The cut comes after the tokens are filled in, so it limits the final text: a length of 3
        // turns "Johnson" into "Joh". It counts bytes.
        if (element.str_length > 0 && element.content.size() > static_cast<size_t>(element.str_length))
            element.content.resize(static_cast<size_t>(element.str_length));
        if (element.type == PICTURE_ELEMENT_IMAGE)
            draw_image_element(this, element, team, league, picture_folder, picture_file_name);
        else if (element.type == PICTURE_ELEMENT_TEXT)
            draw_text_element(this, element);
        else
            log_problem(this, "Invalid element type");
    }
    // Asked before the write, since the file exists afterwards in any case. Drawing a card again
    // replaces its file and does not raise the person's count.
    const bool existed = output_folder.file_exists(output_file_name.c_str());
    if (!is_plain_file_name(output_file_name)
        || !save_png_file_packed(&picture, output_folder, output_file_name.c_str(), PNG_PACKING_FAST))
        return log_problem(this, "Could not write target file: " + output_file_name);
    if (!existed)
        ++person->bb_card_count;
    return true;
}

// Works byte by byte by the current C locale, so the length stays the same and letters stored in
// several bytes are not treated as one.
std::string picture_lower_case(std::string text)
{
    for (char &c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
