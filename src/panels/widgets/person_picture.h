// person_picture.h - a person's picture file read into an image for the
// panels' cards and articles.
#pragma once

class IMAGE;
class PERSON;

// Has the face system make the picture when pictures are on, then reads the
// person's picture file; false, the image untouched, when photos are off
// or there is no picture.
bool load_person_picture_image(PERSON *person, IMAGE *image);
