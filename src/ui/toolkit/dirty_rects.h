// dirty_rects.h - the list of screen rectangles to redraw, and the redraw.
//
// Objects that change add their rectangle; once per frame the page manager
// redraws only those rectangles: the background of window 0, then every
// area's objects, then the dialog stack, each clipped to the rectangle.
// The list holds at most 128 entries. A rectangle inside an entry adds
// nothing; one within 32 pixels of an entry is merged with it (and the union
// checked again); with the list full, entry 0 grows to take it.
#pragma once

#include <cstdint>

class PAGE_MANAGER;
class WM_SCREEN_OBJECT;

constexpr int MAX_DIRTY_RECTS = 128;
constexpr int DIRTY_MERGE_DISTANCE = 32;
// Objects at 4096 or more lie in another virtual window.
constexpr int VIRTUAL_WINDOW_SPAN = 4096;

struct DIRTY_RECT {
    int16_t top, left, right, bottom;   // inclusive
};

struct DIRTY_LIST {
    DIRTY_RECT entries[MAX_DIRTY_RECTS];
    int16_t count = 0;
    int16_t current = -1;   // entry being redrawn, -1 outside a redraw
    bool clip_saved = false;   // the outermost render narrowed the clip
    int16_t saved_clip[4] = {-1, -1, -1, -1};   // left, top, right, bottom
};
extern DIRTY_LIST dirty_list;

void reset_dirty_list();
void add_screen_dirty_rect(int left, int top, int right, int bottom);
void invalidate(const WM_SCREEN_OBJECT *object);
void invalidate_rect(int left, int top, int right, int bottom);
void invalidate_whole_screen();
bool intersects_current_dirty_rect(const WM_SCREEN_OBJECT *object);

void render_dirty_rects(PAGE_MANAGER *manager);
void redraw_screen_object(WM_SCREEN_OBJECT *object);
void redraw_screen();
// For long work between frames: one update of the object, then its
// rectangle redrawn and presented at once. Nothing in server mode.
void refresh_screen_object_now(WM_SCREEN_OBJECT *object);
