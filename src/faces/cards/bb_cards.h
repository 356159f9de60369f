// bb_cards.h - baseball cards: the template chosen from the template set,
// the card file named and composed for a player, coach or human manager,
// the hall-of-fame card, and the scan that counts the card files.
#pragma once

#include <cstdint>
#include <string>

class COACH;
class FOLDER;
class HUMAN_MANAGER;
class PLAYER;

// The template file of the set folder a card uses: with exact names name 1
// then name 2 as they are; else per base name (name 1, name 2, "default")
// base_Y, base_(Y / 10), base. The last name tried when none exists.
std::string choose_card_template(const FOLDER &template_folder, int32_t year, const char *name_1,
                                 const char *name_2, bool exact_names);
// "first_last_2012_all-star.png": the person's file stem, the year and the
// card text, made a valid lower-case file name.
std::string card_file_name(const std::string &stem, int32_t year, const char *card_text);

// The first person given is the card's; nothing while cards are off.
void create_bb_card(int32_t year, PLAYER *player, COACH *coach, HUMAN_MANAGER *manager, const char *card_text,
                    const char *template_name_1, const char *template_name_2, bool exact_names,
                    const FOLDER *picture_folder, const char *picture_file_name);
// kind 0 player, 1 coach, 2 human manager.
void create_person_bb_card(int32_t person_id, int32_t year, int kind, const char *card_text,
                           const char *template_name, bool exact_names);
void create_hall_of_fame_card(PLAYER *player, int32_t year);
// Recounts every person's cards from the user's card folder (copied into
// the league) and the league's; a year limit below 0 counts every year.
void scan_bb_card_files(int32_t year_limit);
