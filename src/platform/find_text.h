// find_text.h - searching a text for a pattern without regard to case.
#pragma once

// The first place in text where the whole pattern occurs, letters compared
// in upper case; null when it occurs nowhere, and for an empty or null
// pattern or a null text.
const char *find_text_ignore_case(const char *text, const char *pattern);
char *find_text_ignore_case(char *text, const char *pattern);
