#!/usr/bin/env python3
"""Draws the fortune wheel of each world into assets/sprites/wheel."""

import math
from pathlib import Path

OUT = Path(__file__).resolve().parents[2] / "assets/sprites/wheel"

# A sector's colour tells its prize, in the order of the rewards: boost, gems, a spin, a time warp.
SECTORS = "bgbsgbwgbwgw"
SHADES = {"b": ("#FFB23E", "#D9531E"), "g": ("#A56BFF", "#4D21B5"), "s": ("#4FDC92", "#12804A"), "w": ("#4FA8FF", "#1A48B8")}
RIMS = {"earth": ("#FFE9A0", "#D98A14"), "earth2": ("#A6FFF0", "#13988C"),
        "mars": ("#FFC9A0", "#C2481A"), "mars2": ("#FFC2DE", "#B8336F")}


def point(degrees, radius):
    """Clockwise from the top."""
    angle = math.radians(degrees)
    return f"{radius * math.sin(angle):.1f}", f"{-radius * math.cos(angle):.1f}"


def wheel(light, dark):
    step = 360 / len(SECTORS)
    lines = ['<svg xmlns="http://www.w3.org/2000/svg" width="640" height="640" viewBox="-320 -320 640 640">', "<defs>"]
    for name, (outer, inner) in SHADES.items():
        lines.append(f'<radialGradient id="{name}" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="290">'
                     f'<stop offset="0.15" stop-color="{inner}"/><stop offset="1" stop-color="{outer}"/></radialGradient>')
    lines += ["</defs>", f'<circle r="318" fill="{dark}"/><circle r="312" fill="{light}"/><circle r="307" fill="{dark}"/>']
    for index, kind in enumerate(SECTORS):
        start, end = (" ".join(point(step * (index + side), 284)) for side in (0.5, 1.5))
        lines.append(f'<path d="M0 0L{start}A284 284 0 0 1 {end}Z" fill="url(#{kind})" stroke="#1A1446" stroke-width="3"/>')
    lines.append(f'<circle r="285" fill="none" stroke="{light}" stroke-width="5"/>')
    for bulb in range(2 * len(SECTORS)):
        x, y = point(bulb * step / 2, 298)
        lines.append(f'<circle cx="{x}" cy="{y}" r="10" fill="#fff" fill-opacity="0.3"/><circle cx="{x}" cy="{y}" r="6" fill="#fff"/>')
    return "\n".join(lines + ["</svg>\n"])


for world, rim in RIMS.items():
    (OUT / f"{world}.svg").write_text(wheel(*rim))
