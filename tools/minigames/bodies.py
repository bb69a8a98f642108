#!/usr/bin/env python3
"""Draws the eleven bodies of the merge games into assets/sprites/bodies.

Each is a disc of radius 100 in a picture of 256, which leaves room for a ring or rays. The game's SVG reader has no
clipping, so markings are polygons whose points are pulled back into the disc.
"""
import math
from pathlib import Path

OUT = Path(__file__).resolve().parents[2] / "assets/sprites/bodies"
RADIUS = 100
INK = "#241A3A"


def polygon(points, fill):
    def inside(x, y):
        scale = min(1, RADIUS / max(1, math.hypot(x, y)))
        return f"{x * scale:.1f},{y * scale:.1f}"

    return f'<polygon points="{" ".join(inside(x, y) for x, y in points)}" fill="{fill}"/>'


def blob(x, y, size, fill):
    turns = [i * math.tau / 40 for i in range(40)]
    reach = [size * (1 + 0.18 * math.sin(3 * a + x) + 0.1 * math.sin(5 * a + y)) for a in turns]
    return polygon([(x + r * math.cos(a), y + r * math.sin(a)) for a, r in zip(turns, reach)], fill)


def band(top, bottom, fill):
    def edge(y):
        half = math.sqrt(RADIUS**2 - y**2)
        return [(half * t / 12, y + 4 * math.sin(t * math.pi / 6)) for t in range(-12, 13)]

    side = [(math.sqrt(RADIUS**2 - y**2), y) for y in range(top, bottom, 4)]
    return polygon(edge(top) + side + edge(bottom)[::-1] + [(-x, y) for x, y in side[::-1]], fill)


def craters(fill):
    spots = [(-48, -52, 17), (30, -66, 12), (68, -28, 13), (-66, 46, 11), (44, 62, 16), (-14, 76, 9)]
    return "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{fill}"/>' for x, y, r in spots)


def ring(sweep):
    arc = f"M-118 0A118 30 0 0 {sweep} 118 0"
    return f'<path d="{arc}" transform="rotate(-16) translate(0 26)" fill="none" stroke="#FFF0C2" stroke-width="14"/>'


def rays():
    points = [(124 if i % 2 else 102, i * math.tau / 36) for i in range(36)]
    return '<polygon points="%s" fill="#FF9B2E"/>' % " ".join(f"{r * math.cos(a):.1f},{r * math.sin(a):.1f}" for r, a in points)


FACE = "".join(
    f'<ellipse cx="{x}" cy="-6" rx="10" ry="13" fill="{INK}"/><circle cx="{x + 3}" cy="-11" r="4" fill="#FFF"/>'
    f'<ellipse cx="{x * 1.65}" cy="18" rx="13" ry="8" fill="#FF6B8B" fill-opacity="0.45"/>'
    for x in (-31, 31)
) + f'<path d="M-15 17Q0 33 15 17" fill="none" stroke="{INK}" stroke-width="6.5" stroke-linecap="round"/>'

# The ground colour, the outline, what lies behind the disc and what lies on it.
BODIES = {
    "pluto": ("#E7A9C4", "#8C4E6D", "", blob(34, 62, 36, "#FBE3EC") + blob(-58, -58, 30, "#C985A6")),
    "moon": ("#E4E8F5", "#7A82A6", "", craters("#BCC3DC")),
    "mercury": ("#B79CF0", "#5D449E", "", craters("#9879DC")),
    "venus": ("#FFD24D", "#A86E12", "", band(-74, -52, "#FFE894") + band(-36, -26, "#F5B32E") + band(48, 70, "#F5B32E")),
    "earth": ("#45A8FF", "#1B4FA0", "", blob(-54, -56, 42, "#5FDB84") + blob(62, 52, 40, "#5FDB84") + blob(58, -62, 20, "#5FDB84") + blob(-52, 72, 22, "#5FDB84")),
    "mars": ("#FF6F52", "#96291B", "", band(-100, -80, "#FFEDE6") + blob(-58, 54, 26, "#D94A33") + blob(66, -40, 20, "#D94A33") + blob(36, 72, 15, "#D94A33")),
    "neptune": ("#5F72FF", "#2A318F", "", band(-70, -54, "#8FA3FF") + band(44, 58, "#4654DE") + band(70, 80, "#8FA3FF")),
    "uranus": ("#6FE8DA", "#1F8584", "", band(-80, -56, "#B1F7EE") + band(50, 66, "#45CDC4")),
    "saturn": ("#F0BF7A", "#94602A", ring(1), band(-78, -60, "#D99C55") + band(-46, -34, "#FBDDAA") + band(72, 86, "#D99C55")),
    "jupiter": ("#F6D9BC", "#8F4A2A", "", band(-84, -66, "#C9784A") + band(-52, -30, "#E39A66") + band(40, 60, "#C9784A") + band(72, 86, "#E39A66") + '<ellipse cx="42" cy="54" rx="22" ry="14" fill="#E0503C"/>'),
    "sun": ("#FFDE4A", "#F07F16", rays(), '<circle r="78" fill="#FFEE8F"/>'),
}

SHADE = (
    '<radialGradient id="shade" gradientUnits="userSpaceOnUse" cx="-30" cy="-36" r="150">'
    '<stop offset="0" stop-color="#FFF" stop-opacity="0.35"/><stop offset="0.45" stop-color="#FFF" stop-opacity="0"/>'
    '<stop offset="0.6" stop-color="#1A1450" stop-opacity="0"/><stop offset="1" stop-color="#1A1450" stop-opacity="0.5"/>'
    "</radialGradient>"
)

OUT.mkdir(parents=True, exist_ok=True)
for name, (ground, outline, behind, markings) in BODIES.items():
    parts = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">',
        f'<defs>{SHADE}</defs><g transform="translate(128 128)">{behind}',
        f'<circle r="{RADIUS}" fill="{ground}"/>{markings}<circle r="{RADIUS}" fill="url(#shade)"/>',
        f'<circle r="{RADIUS - 2}" fill="none" stroke="{outline}" stroke-width="5"/>',
        (ring(0) if name == "saturn" else "") + FACE,
        "</g></svg>\n",
    ]
    (OUT / f"{name}.svg").write_text("\n".join(parts))
