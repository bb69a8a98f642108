#!/usr/bin/env python3
"""Paints assets/Planets/core.png: plates of cooling rock with lava between them. Needs python3-numpy and python3-pil."""
from pathlib import Path

import numpy as np
from PIL import Image

WIDTH, HEIGHT = 1024, 512
rng = np.random.default_rng(7)


def unit(vectors):
    return vectors / np.linalg.norm(vectors, axis=-1, keepdims=True)


def waves(points, frequency, count=10):
    """Smooth noise of about -1 to 1, with no seam since it is taken in space."""
    axes = unit(rng.normal(size=(count, 3))) * frequency
    return np.sin(points @ axes.T + rng.uniform(0, 7, count)).sum(-1) / np.sqrt(count)


def plates(points, count):
    """Each point's plate, and its distance from that plate's border."""
    centres = unit(rng.normal(size=(count, 3))).astype(np.float32)
    second, first = np.argpartition(points.astype(np.float32) @ centres.T, (-2, -1))[..., -2:].transpose(2, 0, 1)
    return first, (points * unit(centres[first] - centres[second])).sum(-1)


def mix(a, b, share):
    return np.asarray(a) + (np.asarray(b) - np.asarray(a)) * np.clip(share, 0, 1)[..., None]


latitude, longitude = np.meshgrid((np.arange(HEIGHT) + 0.5) / HEIGHT * np.pi, np.arange(WIDTH) / WIDTH * 2 * np.pi, indexing="ij")
ball = np.stack([np.sin(latitude) * np.cos(longitude), np.cos(latitude), np.sin(latitude) * np.sin(longitude)], -1)
warped = unit(ball + 0.014 * np.stack([waves(ball, 16) for _ in range(3)], -1))

_, rift = plates(warped, 46)
slab, crack = plates(warped, 420)
heat = np.clip(0.62 + 0.5 * waves(ball, 3.5), 0.1, 1.25)

colour = mix((66, 54, 66), (104, 86, 90), rng.uniform(size=420)[slab] * 0.8 + 0.1 + 0.08 * waves(ball, 70))
colour = mix(colour, (40, 30, 42), (1 - crack / 0.008) * 0.8)
colour = mix(colour, (196, 66, 36), np.exp(-rift / 0.035) * heat * 0.75)
colour = mix(colour, (255, 128, 40), (0.015 * heat - rift) / 0.005 + 0.3)
colour = mix(colour, (255, 226, 130), (0.007 * heat - rift) / 0.005)

picture = Image.fromarray(colour.clip(0, 255).astype(np.uint8)).quantize(96, dither=Image.Dither.NONE)
picture.save(Path(__file__).resolve().parents[2] / "assets/Planets/core.png", optimize=True)
