// app_area_hooks.cpp - the table of the application's calls upward.
#include "app/app_area_hooks.h"

namespace {

APP_HOOKS &table()
{
    static APP_HOOKS hooks;
    return hooks;
}

} // namespace

void install_app_area_hooks(const APP_HOOKS &hooks)
{
    table() = hooks;
}

const APP_HOOKS &app_area_hooks()
{
    return table();
}

void reset_app_area_hooks()
{
    table() = APP_HOOKS();
}
