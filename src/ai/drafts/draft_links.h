// draft_links.h - the drafts' pool, order and picks, installed into the
// model's draft hooks.
#pragma once

// Sets only the draft members of the links; the rest keep what they hold.
void install_draft_links();
