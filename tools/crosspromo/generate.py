#!/usr/bin/env python3
"""Draws the clip, the banner and the icon of each sample game into tools/crosspromo/media. Needs Pillow and ffmpeg."""

import math
import subprocess
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

OUT = Path(__file__).resolve().parent / "media"
GAMES = [
    ("comet", "Comet Courier", "☄", (214, 48, 64)),
    ("tide", "Tide Garden", "🐠", (40, 96, 224)),
    ("moss", "Mossy Mines", "🍄", (36, 160, 96)),
]
CLIP_SIZE, CLIP_FRAMES, CLIP_RATE = 480, 72, 24


def font(pattern, size):
    return ImageFont.truetype(subprocess.check_output(["fc-match", "-f", "%{file}", pattern], text=True), size)


def stamp(picture, emoji, centre, size, degrees=0):
    glyph = Image.new("RGBA", (180, 180))
    ImageDraw.Draw(glyph).text((90, 90), emoji, font=font("Noto Color Emoji", 109), anchor="mm", embedded_color=True)
    glyph = glyph.rotate(degrees, Image.BICUBIC).resize((size, size), Image.LANCZOS)
    picture.paste(glyph, (round(centre[0] - size / 2), round(centre[1] - size / 2)), glyph)


def rays(size, color, turn):
    large = size * 2
    picture = Image.new("RGB", (large, large), color)
    light = tuple(min(255, channel + 22) for channel in color)
    for ray in range(10):
        start = (ray + turn) * 36
        ImageDraw.Draw(picture).pieslice((-large, -large, 2 * large, 2 * large), start, start + 18, light)
    return picture.resize((size, size), Image.LANCZOS)


def clip(file, name, emoji, color):
    frames = b""
    for frame in range(CLIP_FRAMES):
        wave = math.sin(frame / CLIP_FRAMES * 4 * math.pi)
        picture = rays(CLIP_SIZE, color, frame / CLIP_FRAMES)
        stamp(picture, emoji, (240, 205 + 18 * wave), 290, 10 * wave)
        ImageDraw.Draw(picture).text((240, 405), name, "white", font("Inter:bold", 50), "mm")
        frames += picture.tobytes()
    source = f"-f rawvideo -pix_fmt rgb24 -s {CLIP_SIZE}x{CLIP_SIZE} -r {CLIP_RATE} -i -"
    subprocess.run([*f"ffmpeg -v error -y {source} -pix_fmt yuv420p -crf 30".split(), file], input=frames, check=True)


def banner(file, name, emoji, color):
    picture = Image.new("RGB", (640, 100), color)
    stamp(picture, emoji, (58, 50), 104)
    draw = ImageDraw.Draw(picture)
    draw.text((116, 50), name, "white", font("Inter:bold", 44), "lm")
    draw.rounded_rectangle((490, 20, 620, 80), 30, "white")
    draw.text((555, 50), "Play", color, font("Inter:bold", 32), "mm")
    picture.save(file, optimize=True)


def icon(file, emoji, color):
    frames = []
    for frame in range(8):
        picture = Image.new("RGBA", (144, 144))
        ImageDraw.Draw(picture).rounded_rectangle((0, 0, 143, 143), 32, color)
        stamp(picture, emoji, (72, 72), 140, 12 * math.sin(frame * math.pi / 4))
        frames.append(picture)
    frames[0].save(file, save_all=True, append_images=frames[1:], duration=100, loop=0, disposal=2)


for folder, name, emoji, color in GAMES:
    (OUT / folder).mkdir(parents=True, exist_ok=True)
    clip(OUT / folder / "clip.mp4", name, emoji, color)
    banner(OUT / folder / "banner.png", name, emoji, color)
    icon(OUT / folder / "icon.gif", emoji, color)
