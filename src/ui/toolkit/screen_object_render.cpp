// screen_object_render.cpp - the render pass of WM_SCREEN_OBJECT: only the
// objects that touch the rectangle being redrawn draw themselves.
#include "ui/toolkit/screen_object.h"

#include "platform/image.h"
#include "ui/toolkit/dirty_rects.h"

// Paints a visible object and its children into the target image, clipped to the current dirty
// rectangle. The outermost call saves the image's clip and narrows it, nested calls see clip_saved
// and reuse it, and the outermost call restores it at the end. Dialogs are painted by their own
// walk over the stack, in order, so the top one comes last.
void WM_SCREEN_OBJECT::render()
{
    if (!visible || dirty_list.current < 0)
        return;
    IMAGE *image = wm_toolkit.target_image;
    const bool is_outermost = !dirty_list.clip_saved;
    if (is_outermost) {
        const DIRTY_RECT &e = dirty_list.entries[dirty_list.current];
        dirty_list.saved_clip[0] = image->clip_left;
        dirty_list.saved_clip[1] = image->clip_top;
        dirty_list.saved_clip[2] = image->clip_right;
        dirty_list.saved_clip[3] = image->clip_bottom;
        dirty_list.clip_saved = true;
        image->narrow_clip_rect(e.left, e.top, e.right, e.bottom);
    }
    if (intersects_current_dirty_rect(this) && width > 0 && height > 0) {
        draw();
        drawn = 1;
        show_pending = 0;
    } else if (show_pending) {
        // Outside this rectangle the object counts as drawn, but show_pending stays set until a
        // rectangle touches it.
        drawn = 1;
    }
    for (const LLIST_NODE *node = child_list().first; node; node = node->next) {
        auto *child = static_cast<WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node));
        // A child on the stack would otherwise be painted twice.
        if (!is_on_dialog_stack(child))
            child->render();
    }
    if (is_outermost) {
        image->clip_left = dirty_list.saved_clip[0];
        image->clip_top = dirty_list.saved_clip[1];
        image->clip_right = dirty_list.saved_clip[2];
        image->clip_bottom = dirty_list.saved_clip[3];
        dirty_list.clip_saved = false;
    }
}

void WM_SCREEN_OBJECT::render_dialog_stack()
{
    if (dirty_list.current < 0)
        return;
    for (WM_SCREEN_OBJECT *dialog : wm_toolkit.dialog_stack) {
        if (dialog->input_level >= 0)
            dialog->input_level = dialog_level_for(input_level);
        dialog->render();
    }
}
