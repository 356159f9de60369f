// person_names.cpp - a person as text: names over the names table, link tags,
// the league website's page names and anchors, picture names and the tests
// of the person's two pictures.
#include "model/people/person.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "model/links/faces.h"
#include "model/people/person_league.h"
#include "model/people/person_links.h"
#include "app/app_state.h"
#include "model/people/person_name.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/html_entities.h"
#include "utilities/file_utilities.h"
#include "utilities/number_text.h"
#include "utilities/news_markup.h"
#include "utilities/string_ring.h"

namespace {

constexpr int NAME_RING_SIZE = 5;

const char *entry_text(const PERSON_NAME *entry)
{
    return entry ? entry->get_text() : "";
}

int32_t entry_id(const PERSON_NAME *entry)
{
    return entry ? entry->name_id : 0;
}

// The person's first letter, "." or ". ", and the last name.
void set_initial_and_last_name(const PERSON &person, const char *separator, VOND_STRING *text)
{
    const char initial[2] = {person.get_first_name()[0], 0};
    text->set(initial);
    text->append(separator);
    text->append(person.get_last_name());
}

// Whole texts into the shared URL buffer; one that does not fit is cut.
// As snprintf "%s" would copy it, without the format: game logs set it
// for every player they link.
void set_shared_url_buffer(const char *text)
{
    if (!text)
        text = "(null)";
    const size_t length = std::min(std::strlen(text), sizeof shared_url_buffer - 1);
    std::memmove(shared_url_buffer, text, length);
    shared_url_buffer[length] = '\0';
}

const char *type_marker(uint8_t person_type)
{
    switch (person_type) {
    case PERSON_TYPE_PLAYER:
        return ":player#";
    case PERSON_TYPE_COACH:
        return ":coach#";
    default:
        return ":manager#";
    }
}

bool pages_among_coaches(uint8_t person_type)
{
    return person_type == PERSON_TYPE_COACH || person_type == PERSON_TYPE_MANAGER;
}

constexpr size_t HTML_FILE_NAME_ROOM = 32;

// "player_N.html", "coach_N.html" or "N.html" into name, without a
// terminator; its length.
size_t write_html_file_name(const PERSON &person, char (&name)[HTML_FILE_NAME_ROOM])
{
    const std::string_view prefix = person.person_type == PERSON_TYPE_PLAYER ? "player_"
        : pages_among_coaches(person.person_type)                           ? "coach_"
                                                                            : "";
    std::memcpy(name, prefix.data(), prefix.size());
    char *end = std::to_chars(name + prefix.size(), name + sizeof name - 6, static_cast<int>(person.player_id)).ptr;
    std::memcpy(end, ".html", 5);
    return static_cast<size_t>(end + 5 - name);
}

// "<", the shown name, the type marker, the id, ">".
const VOND_STRING &make_link_tag(const PERSON &person, const char *shown_name, VOND_STRING &tag)
{
    tag.set("<");
    tag.append(make_markup_label(shown_name).c_str());
    tag.append(type_marker(person.person_type));
    tag.append_int(person.player_id);
    tag.append(">");
    return tag;
}

void remove_characters(VOND_STRING *text, char removed)
{
    char *write = text->data();
    if (!write)
        return;
    for (const char *read = write; *read; ++read)
        if (*read != removed)
            *write++ = *read;
    *write = 0;
}

void replace_characters(VOND_STRING *text, char from, char to)
{
    for (char *p = text->data(); p && *p; ++p)
        if (*p == from)
            *p = to;
}

// A name made into a file name stays one plain name in its folder: every
// character a file name may not hold (among them "/" and "\") becomes "_".
void finish_file_name(VOND_STRING *name)
{
    remove_characters(name, '.');
    make_valid_file_name(name->data(), false);
    name->to_lower();
}

} // namespace

const char *PERSON::get_first_name() const
{
    return entry_text(first_name_entry);
}

const char *PERSON::get_last_name() const
{
    return entry_text(last_name_entry);
}

const char *PERSON::get_nick_name() const
{
    return entry_text(nick_name_entry);
}

void PERSON::take_new_names_revision()
{
    // After the last number the count starts again, and every text kept
    // until then is made stale through the texts revision; 0 stays the
    // revision of a person never named.
    if (++last_names_revision == 0) {
        PERSON_NAME::make_kept_texts_stale();
        last_names_revision = 1;
    }
    names_revision = last_names_revision;
}

void PERSON::set_first_name_entry(PERSON_NAME *entry)
{
    first_name_entry = entry;
    first_name_id = entry_id(entry);
    take_new_names_revision();
}

namespace {

DATABASE *person_names_database_or_loaded(DATABASE *database)
{
    return database ? database : app_state.database;
}

}  // namespace

void PERSON::set_first_name(DATABASE *database, const char *text)
{
    DATABASE *names = person_names_database_or_loaded(database);
    if (!names || !text)
        return;
    PERSON_NAME *entry = names->find_person_name(text, false, -1);
    set_first_name_entry(entry ? entry : names->add_first_name(text));
}

void PERSON::set_last_name(DATABASE *database, const char *text)
{
    DATABASE *names = person_names_database_or_loaded(database);
    if (!names || !text)
        return;
    PERSON_NAME *entry = names->find_person_name(text, false, -1);
    set_last_name_entry(entry ? entry : names->add_last_name(text));
}

void PERSON::set_nick_name(const char *text)
{
    if (!text || !*text) {
        set_nick_name_entry(nullptr);
        return;
    }
    DATABASE *names = app_state.database;
    if (!names)
        return;
    PERSON_NAME *entry = names->find_person_name(text, false, -1);
    set_nick_name_entry(entry ? entry : names->add_nick_name(text));
}

void PERSON::set_last_name_entry(PERSON_NAME *entry)
{
    last_name_entry = entry;
    last_name_id = entry_id(entry);
    take_new_names_revision();
}

void PERSON::set_nick_name_entry(PERSON_NAME *entry)
{
    nick_name_entry = entry;
    nick_name_id = entry_id(entry);
    take_new_names_revision();
}

const VOND_STRING &PERSON::get_full_name(bool with_nick_name) const
{
    static STRING_RING<NAME_RING_SIZE> ring;
    VOND_STRING &name = ring.next();
    name.set("");
    if (!first_name_entry || !last_name_entry)
        return name;
    name.set(get_first_name());
    if (with_nick_name && get_nick_name()[0]) {
        name.append(" '");
        name.append(get_nick_name());
        name.append("' ");
    } else {
        name.append(" ");
    }
    name.append(get_last_name());
    return name;
}

const VOND_STRING &PERSON::get_initial_and_last_name(bool with_blank) const
{
    static STRING_RING<NAME_RING_SIZE> ring;
    VOND_STRING &name = ring.next();
    name.set("");
    if (first_name_entry && last_name_entry)
        set_initial_and_last_name(*this, with_blank ? ". " : ".", &name);
    return name;
}

void PERSON::write_full_name() const
{
    set_shared_url_buffer(get_full_name(false).c_str());
}

void PERSON::write_initial_and_last_name() const
{
    set_shared_url_buffer(get_initial_and_last_name(true).c_str());
}

void PERSON::get_name_for_file_name(VOND_STRING *name) const
{
    name->set(get_first_name());
    name->append("_");
    name->append(get_last_name());
    remove_characters(name, ' ');
    finish_file_name(name);
}

const VOND_STRING &PERSON::get_underscored_name() const
{
    static STRING_RING<NAME_RING_SIZE> ring;
    VOND_STRING &name = ring.next();
    name.set(get_first_name());
    name.append("_");
    name.append(get_last_name());
    replace_characters(&name, ' ', '_');
    finish_file_name(&name);
    return name;
}

const VOND_STRING &PERSON::get_birth_city_name(bool with_state) const
{
    static STRING_RING<NAME_RING_SIZE> ring;
    VOND_STRING &name = ring.next();
    if (!get_city_name_in_world(get_person_world(), nation_id, city_of_birth_id, with_state, &name))
        name.set("Unknown");
    return name;
}

const VOND_STRING &PERSON::get_link_tag(bool full_name) const
{
    static STRING_RING<NAME_RING_SIZE> ring;
    const VOND_STRING &shown = full_name ? get_full_name(false) : get_initial_and_last_name(true);
    return make_link_tag(*this, shown.c_str(), ring.next());
}

const VOND_STRING &PERSON::get_last_name_link_tag() const
{
    static STRING_RING<NAME_RING_SIZE> ring;
    return make_link_tag(*this, get_last_name(), ring.next());
}

const VOND_STRING &PERSON::get_first_name_link_tag() const
{
    static STRING_RING<NAME_RING_SIZE> ring;
    return make_link_tag(*this, get_first_name(), ring.next());
}

void PERSON::make_html_file_name() const
{
    char name[HTML_FILE_NAME_ROOM];
    name[write_html_file_name(*this, name)] = '\0';
    set_shared_url_buffer(name);
}

char *PERSON::write_html_link() const
{
    // Kept between calls: its room stays for the next anchor.
    static std::string anchor;
    anchor.clear();
    append_person_html_link(&anchor, *this);
    set_shared_url_buffer(anchor.c_str());
    return shared_url_buffer + std::strlen(shared_url_buffer);
}

bool PERSON_NAME_SOURCE::describes(const PERSON &person) const
{
    // The revisions stand for the names: the person's entries and their
    // texts are not read, as they lie apart from him in memory.
    return made && player_id == person.player_id && person_type == person.person_type
        && names_revision == person.names_revision && texts_revision == PERSON_NAME::get_texts_revision();
}

void PERSON_NAME_SOURCE::take(const PERSON &person)
{
    made = true;
    person_type = person.person_type;
    player_id = person.player_id;
    names_revision = person.names_revision;
    texts_revision = PERSON_NAME::get_texts_revision();
}

namespace {

// The name is escaped: names are league data anyone may edit, and the
// anchor goes onto the league's public pages.
void build_person_html_link(std::string *out, const PERSON &person)
{
    char name[HTML_FILE_NAME_ROOM];
    const size_t name_length = write_html_file_name(person, name);
    out->append("<a href=\"");
    out->append(pages_among_coaches(person.person_type) ? "../coaches/" : "../players/");
    out->append(name, name_length);
    out->append("\">");
    // As get_full_name(false): nothing unless both names are there.
    if (person.first_name_entry && person.last_name_entry) {
        append_html_escaped(out, person.get_first_name());
        out->push_back(' ');
        append_html_escaped(out, person.get_last_name());
    }
    out->append("</a>");
}

// A person's anchor as it was last built, with what it was built from. A
// game log links the same few players on most of its lines, so most
// anchors are copied from here instead of built again.
struct KEPT_PERSON_LINK {
    PERSON_NAME_SOURCE source;
    std::string link;
};

// One slot per person id modulo the table; ids that share one build their
// anchors again.
constexpr uint32_t KEPT_LINK_SLOTS = 2048;

} // namespace

std::string_view person_html_link(const PERSON &person)
{
    static std::vector<KEPT_PERSON_LINK> kept(KEPT_LINK_SLOTS);
    KEPT_PERSON_LINK &slot = kept[static_cast<uint32_t>(person.player_id) % KEPT_LINK_SLOTS];
    if (!slot.source.describes(person)) {
        slot.source.take(person);
        slot.link.clear();
        build_person_html_link(&slot.link, person);
    }
    return slot.link;
}

void append_person_html_link(std::string *out, const PERSON &person)
{
    out->append(person_html_link(person));
}

const VOND_STRING &PERSON::get_html_link() const
{
    static STRING_RING<NAME_RING_SIZE> ring;
    VOND_STRING &link = ring.next();
    write_html_link();
    link.set(shared_url_buffer);
    return link;
}

const VOND_STRING &PERSON::get_picture_file_name(bool with_extension) const
{
    static STRING_RING<NAME_RING_SIZE> ring;
    static constexpr const char *PREFIXES[] = {"player_", "coach_", "manager_"};
    VOND_STRING &name = ring.next();
    name.set(person_type <= PERSON_TYPE_MANAGER ? PREFIXES[person_type] : "");
    name.append_int(player_id);
    if (with_extension)
        name.append(".png");
    return name;
}

const VOND_STRING &PERSON::get_picture_path()
{
    static STRING_RING<NAME_RING_SIZE> ring;
    VOND_STRING &path = ring.next();
    path.set("");
    if (!person_league_is_loaded() || !get_person_pictures_folder())
        return path;
    if (picture_state == 0)
        faces_person_link.update_person_picture(this);
    path.set(faces_person_link.get_default_picture_file_name(this));
    return path;
}

bool PERSON::person_picture_is_outdated()
{
    return picture_is_outdated(true);
}

bool PERSON::profile_picture_is_outdated()
{
    return picture_is_outdated(false);
}

// The picture matches the person while his age is within two years, his
// team is the same, his weight within a tenth and his beard unchanged.
bool PERSON::picture_is_outdated(bool is_person_picture)
{
    if (!face || (is_person_picture ? face->person_picture_outdated : face->profile_picture_outdated))
        return true;
    if (retired)
        return false;
    const int16_t picture_age = is_person_picture ? face->person_picture_age : face->profile_picture_age;
    const int32_t picture_team_id =
        is_person_picture ? face->person_picture_team_id : face->profile_picture_team_id;
    const int16_t picture_weight =
        is_person_picture ? face->person_picture_weight : face->profile_picture_weight;
    const int16_t picture_beard = is_person_picture ? face->person_picture_beard : face->profile_picture_beard;
    const bool matches = picture_age >= age - 2 && picture_age <= age + 2 && picture_team_id == team_id
        && picture_weight >= 0.9 * weight && picture_weight <= 1.1 * weight
        && picture_beard == face->beard_style;
    if (!matches)
        return true;
    const WORLD *world = get_person_world();
    const bool beards_refused = (world && !world->beards_enabled) || person_team_refuses_beards(team_id);
    if (face->beard_style > 0 && person_league_is_loaded() && beards_refused) {
        face->beard_style = 0;
        return true;
    }
    const FOLDER *folder = is_person_picture ? get_person_pictures_folder() : get_profile_pictures_folder();
    return folder && !folder->file_exists(get_picture_file_name(true).c_str());
}

void PERSON::clear_picture(const FOLDER *profile_folder, const FOLDER *person_folder)
{
    face.reset();
    picture_state = 0;
    picture_type = 0;
    picture_fixed = 0;
    for (const FOLDER *folder : {profile_folder, person_folder})
        if (folder)
            folder->delete_file(get_picture_file_name(true).c_str());
}

void PERSON::set_deleted(bool flag)
{
    deleted = flag ? 1 : 0;
    if (!flag)
        return;
    clear_picture(get_profile_pictures_folder(), get_person_pictures_folder());
    face.reset();
}

void PERSON::free_picture()
{
    if (face && person_league_is_loaded())
        clear_picture(get_profile_pictures_folder(), get_person_pictures_folder());
    face.reset();
}
