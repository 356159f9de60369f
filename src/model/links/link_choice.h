// link_choice.h - how an installed link keeps its defaults: a routine the
// caller left empty falls back to the default one.
#pragma once

template <typename FUNCTION> FUNCTION installed_or(FUNCTION installed, FUNCTION fallback)
{
    return installed ? installed : fallback;
}
