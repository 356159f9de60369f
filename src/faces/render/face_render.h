// face_render.h - the built face drawn with OpenGL 1.1 into the off-screen
// frame, read back, cropped, composed over a background, coloured and
// written as a PNG picture.
#pragma once

class FACE_SYSTEM;
class FOLDER;
class IMAGE;

// The crop of the 360 x 540 frame a picture of width x height reads: c
// wide, d high, from column x and bottom row y (the frame's rows count
// from the bottom).
struct FACE_CROP {
    int width = 0;
    int height = 0;
    int left = 0;
    int bottom = 0;
};
// zoom is the face_zoom (standard) or profile_picture_zoom (profile)
// setting; 3 draws one of the others.
FACE_CROP face_crop(int zoom, bool profile, int picture_width, int picture_height);
// Every crop face_crop can give for these in one block, widened to whole
// blocks of 4 x 4 pixels; no draw.
FACE_CROP face_crop_bounds(int zoom, bool profile, int picture_width, int picture_height);

bool setup_face_render(FACE_SYSTEM *faces);
// Only the pixels inside drawn are shaded: the picture reads no others, and
// each pixel of a triangle is shaded from the triangle alone.
bool draw_face_model(FACE_SYSTEM *faces, const FACE_CROP &drawn);
// The parts' textures stay with the context between pictures: a texture
// given the same sizes again keeps its storage, which a deleted one would
// have freed and the driver cleared and faulted in afresh. After a picture
// none is bound, as after a release.
void unbind_face_textures();
void release_face_textures(FACE_SYSTEM *faces);
// Lets go of what the pictures keep between pictures only to be quicker
// (the parts' GL textures and mip levels past the first, the export's
// read-back, the decoded hair and beard pictures; not the fitted
// backgrounds, which each burst would make again): the next picture makes
// each again, the same pixels. For a run that draws its pictures in bursts (a
// headless year's cards), between them.
void release_face_picture_memory(FACE_SYSTEM *faces);
// name has no extension; ".png" is added. False when nothing was written.
// With picture set the finished picture is handed back there and no file is
// written: a caller that only draws it needs no round trip through the disk.
bool export_image(FACE_SYSTEM *faces, const FOLDER *folder, const char *name, const IMAGE *background, int width,
                  int height, bool profile, IMAGE *picture = nullptr);
// The rendered face (same size) over the composed picture.
void blend_face_over_background(const IMAGE &face, IMAGE *composed);
