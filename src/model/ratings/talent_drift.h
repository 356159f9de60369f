// talent_drift.h - the weekly drift of a player's true talents towards his
// development ceilings, with the small wanderings of his other bytes; the
// player comes from the development context (development_context.h).
#pragma once

void drift_talent();
