// password_hash.h - the SHA-1 digest the league server compares its
// passwords by (acts 1, 4 and 5), as 40 lower-case hexadecimal digits.
#pragma once

class VOND_STRING;

// The server stored the hash in this form at account creation, so the form
// never changes.
void sha1_hex_string(const char *text, VOND_STRING *out);
