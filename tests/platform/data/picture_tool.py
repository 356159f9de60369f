#!/usr/bin/env python3
"""Makes and reads pictures with PIL for the image-file tests.

  picture_tool.py make FOLDER       writes the pictures below with, for each,
                                    NAME.rgba: PIL's own decoding as RGBA bytes
  picture_tool.py decode IN OUT     writes PIL's decoding of IN as RGBA bytes
"""
import sys
from PIL import Image


def pattern(width, height):
    img = Image.new("RGBA", (width, height))
    for y in range(height):
        for x in range(width):
            img.putpixel((x, y), ((x * 37) % 256, (y * 53) % 256, (x * y * 7) % 256,
                                  (x * 16 + y * 8) % 256))
    return img


def smooth(width, height):
    img = Image.new("RGB", (width, height))
    for y in range(height):
        for x in range(width):
            img.putpixel((x, y), (x * 255 // (width - 1), y * 255 // (height - 1),
                                  ((x + y) * 255) // (width + height - 2)))
    return img


def save(img, folder, name, **options):
    img.save(f"{folder}/{name}", **options)
    with Image.open(f"{folder}/{name}") as again:
        data = again.convert("RGBA").tobytes()
    with open(f"{folder}/{name}.rgba", "wb") as out:
        out.write(data)


def make(folder):
    rgba = pattern(13, 7)
    save(rgba, folder, "rgba.png")
    save(rgba.convert("RGB"), folder, "rgb.png")
    save(rgba.convert("L"), folder, "grey.png")
    save(rgba.convert("LA"), folder, "grey_alpha.png")
    save(rgba.convert("1"), folder, "grey_1bit.png")
    save(rgba.convert("RGB").convert("P", palette=Image.ADAPTIVE, colors=16), folder,
         "palette.png")
    palette = rgba.convert("RGB").convert("P", palette=Image.ADAPTIVE, colors=16)
    save(palette, folder, "palette_transparent.png", transparency=3)
    photo = smooth(64, 48)
    save(photo, folder, "photo.jpg", quality=90)
    save(photo, folder, "photo_progressive.jpg", quality=90, progressive=True)
    save(photo.convert("L"), folder, "photo_grey.jpg", quality=90)


def decode(source, target):
    with Image.open(source) as img:
        data = img.convert("RGBA").tobytes()
    with open(target, "wb") as out:
        out.write(data)


if __name__ == "__main__":
    if sys.argv[1] == "make":
        make(sys.argv[2])
    else:
        decode(sys.argv[2], sys.argv[3])
