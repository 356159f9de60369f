// text_variants.h - the variant groups of article texts: "[Big|Huge]"
// offers alternatives, of which a story picks one index for all its texts.
#pragma once

#include <cstdint>

class STORYLINE_ARTICLE;
class VOND_STRING;

// A group opens with '[' not followed by '%' (that opens a text-engine
// token), holds alternatives separated by '|' and closes with ']'. The
// number of alternatives of the first group with at least two, searched
// from the start; 0 when the text has none.
int32_t count_text_variants(const char *text);

// An index 0.. of the first group with a choice in the article's subject,
// else in its text, drawn with the game's generator; -1 when neither has
// such a group (nothing is drawn then).
int32_t choose_text_variant(const STORYLINE_ARTICLE &article);

// Whether choose_text_variant would find a group, without drawing.
bool has_text_variants(const STORYLINE_ARTICLE &article);

// Replaces every group by its alternative of the index (empty when the
// group has fewer); "[%" and a group never closed stay as written. Nothing
// for an index below 0.
void apply_text_variant(VOND_STRING *text, int32_t variant);
