// bb_card_set_fuzz.cpp - a baseball card set of the user's own and the names
// around it, from arbitrary bytes: the first three lines are the set's
// name in the settings, a template name and the card text, the fourth a
// card file the scan finds in the user's card folder, the rest the set's
// default template. The template chosen is a plain name, the card's file
// name has no separator, and the card, the scan's copy and nothing else
// lands in the league's card folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "faces/cards/bb_cards.h"
#include "model/leagues/league.h"
#include "model/people/person_name.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "support/headless_platform.h"

// The set lies in "$MYCUSTDATA", so the fuzzer runs in a home of its own;
// the replaying test makes one itself.
#ifndef BB_CARD_SET_FUZZ_REPLAY
#include "support/test_home.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static TEST_HOME home;
    return 0;
}
#endif

namespace {

namespace fs = std::filesystem;

// The next line of the input, without its line end.
std::string bb_card_line(const uint8_t *data, size_t size, size_t *at)
{
    std::string line;
    while (*at < size && data[*at] != '\n')
        line += static_cast<char>(data[(*at)++]);
    if (*at < size)
        ++*at;
    return line;
}

bool is_plain_card_name(const std::string &name)
{
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos
           && name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
}

size_t bb_card_files_outside(const fs::path &home, const fs::path &cards)
{
    size_t count = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator it(home, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file() && it->path().string().rfind(cards.string(), 0) != 0)
            ++count;
    return count;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The card's progress dialog wants a back end.
    static const bool has_platform = install_headless_platform() != nullptr;
    if (!has_platform)
        std::abort();
    size_t at = 0;
    const std::string set_name = bb_card_line(data, size, &at);
    const std::string template_name = bb_card_line(data, size, &at);
    const std::string card_text = bb_card_line(data, size, &at);
    const std::string found_card = bb_card_line(data, size, &at);

    const fs::path custom = FOLDER("$MYCUSTDATA", true).native_path("");
    const fs::path set = custom / "bb_cards" / "templates" / "fuzz_set";
    fs::create_directories(set / "images");
    std::ofstream(set / "default.xml", std::ios::binary)
        .write(reinterpret_cast<const char *>(data + at), static_cast<std::streamsize>(size - at));
    FOLDER images;
    IMAGE block(8, 8);
    block.fill(0xFF2040D0u, true);
    if (!images.set_from_existing_path((set / "images").string().c_str()) || !block.save_png_file(images, "block.png"))
        std::abort();
    if (is_plain_card_name(found_card))
        std::ofstream(custom / "bb_cards" / found_card) << "card";
    const fs::path league_cards = custom / "league_cards";
    fs::create_directories(league_cards);

    PERSON_NAME first, last;   // outlive the player who names them
    DATABASE database("bb_card_set_fuzz.lg");
    database.world = std::make_unique<WORLD>(&database);
    database.world->current_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(2012), CALENDAR_DAY(1));
    database.bb_cards_enabled = 1;
    database.bb_cards_folder = std::make_unique<FOLDER>();
    if (!database.bb_cards_folder->set_from_existing_path(league_cards.string().c_str()))
        std::abort();
    auto league = std::make_unique<LEAGUE>();
    league->league_id = 1;
    league->season_year = 2012;
    database.world->leagues.add(std::move(league));
    database.add_team(std::make_unique<TEAM>("Redford", "RF", "Foxes"));
    database.get_team(1)->league_id = 1;
    auto player = std::make_unique<PLAYER>();
    first.set_text("Ann");
    last.set_text(card_text.substr(0, 40).c_str());
    player->set_first_name_entry(&first);
    player->set_last_name_entry(&last);
    player->team_id = 1;
    player->league_id = 1;
    PLAYER *card_player = player.get();
    database.add_player(std::move(player));
    DATABASE *before = app_state.database;
    app_state.database = &database;
    app_state.config.set_text_for_run("bb_cards_template_set", set_name.c_str());

    FOLDER set_folder;
    if (!set_folder.set_from_existing_path(set.string().c_str()))
        std::abort();
    if (!is_plain_card_name(choose_card_template(set_folder, 2012, template_name.c_str(), card_text.c_str(), true)))
        std::abort();
    // The stem comes from a person's name, a text that ends at its first zero.
    const std::string file_name = card_file_name(template_name.c_str(), 2012, card_text.c_str());
    if (file_name.find('/') != std::string::npos || file_name.size() < 4
        || file_name.compare(file_name.size() - 4, 4, ".png") != 0)
        std::abort();

    const size_t outside = bb_card_files_outside(custom, league_cards);
    create_bb_card(2012, card_player, nullptr, nullptr, card_text.c_str(), template_name.c_str(), nullptr,
                   (data[0] & 1) != 0, nullptr, nullptr);
    scan_bb_card_files(-1);
    if (bb_card_files_outside(custom, league_cards) != outside)
        std::abort();   // a card written outside the league's card folder
    std::error_code error;
    for (fs::directory_iterator it(league_cards, error), end; !error && it != end; it.increment(error))
        if (!is_plain_card_name(it->path().filename().string()))
            std::abort();

    app_state.database = before;
    app_state.config.set_text_for_run("bb_cards_template_set", "kvrn13");
    fs::remove_all(custom / "bb_cards", error);
    fs::remove_all(league_cards, error);
    return 0;
}
