// commish_password_prompt.h - the one prompt for the commissioner password
// that the league options, data tools and online pages open: "Enter
// Commish Password", a masked field of 32 characters, OK sending the
// caller's command and Cancel 5052 to the page that opened it.
#pragma once

#include <cstdint>

class ENTER_TEXT_DIALOG;
class WM_PAGE_BASE;
class WORLD;

constexpr int32_t COMMISH_PASSWORD_CANCEL = 5052;
constexpr int COMMISH_PASSWORD_LENGTH = 32;

ENTER_TEXT_DIALOG *open_commish_password_prompt(WM_PAGE_BASE *page, int32_t ok_command);
// The data tools' gate: true when no password need be asked - not an
// online league, no password set, or it was entered since the league was
// loaded (pass_accepted).
bool commish_gate_is_open(const WORLD *world);
// The typed text checked against the world's password (a match raises
// pass_accepted), then wiped from the field.
bool commish_password_prompt_passes(ENTER_TEXT_DIALOG *prompt, const WORLD &world);
