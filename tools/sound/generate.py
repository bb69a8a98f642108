#!/usr/bin/env python3
"""Writes the game's effects, music and speech to assets/audio. Needs ffmpeg with libvorbis."""

import math
import random

from synth import BELL, RATE, SOFT, TAU, WOOD
from synth import add, arpeggio, echoed, looped, noise, pad, pitch, pluck, save, silence

# The two lowest resonances of a mouth that hums "oo", "oh", "ah", "eh" and "mm".
VOWELS = ((320, 800), (460, 850), (700, 1150), (520, 1600), (260, 1100))


def effects():
    rng = random.Random(1)
    save("button", pluck(520, 0.09, SOFT, glide=1.45), 0.3)
    save("disaster", add(noise(1.6, 160, rng), pluck(82, 1.4, SOFT, glide=0.55), gain=0.8), 0.6)
    save("energy", echoed(arpeggio("G5 A5 C6 E6 G6", 0.045, 0.3)), 0.3)
    save("claim", echoed(arpeggio("C5 E5 G5 C6", 0.08, 0.55)), 0.4)
    save("complete", echoed(arpeggio("G5 C6", 0.12, 0.6)), 0.35)
    save("tick", pluck(1100, 0.04, WOOD), 0.2)
    save("drop", pluck(330, 0.14, WOOD, glide=0.6), 0.35)
    save("merge", add(pluck(392, 0.16, SOFT, glide=2), pluck(pitch("C6"), 0.3, BELL), 0.07, 0.5), 0.38)
    save("whoosh", noise(0.3, 900, rng), 0.2)
    save("win", echoed(arpeggio("C5 E5 G5 C6 G5 C6 E6", 0.1, 0.7)), 0.42)
    save("lose", echoed(arpeggio("E4 D4 C4 G3", 0.17, 0.6, SOFT)), 0.36)


def music(chords, bar, notes_per_bar, timbre, seed):
    """Slow chords under a sparse melody that wanders over their notes."""
    rng = random.Random(seed)
    track, melody = [], []
    step = 2
    for index, chord in enumerate(chords):
        bass, *upper = [pitch(note) for note in chord.split()]
        add(track, pad(bass, bar * 1.4), index * bar, 0.3)
        for frequency in upper:
            add(track, pad(frequency, bar * 1.4), index * bar, 0.11)
        for beat in range(notes_per_bar):
            if beat == 0 or rng.random() < 0.6:
                step = (step + rng.choice((-1, 1, 1, 2))) % len(upper)
                note = pluck(upper[step] * 2, 2.2, timbre)
                add(melody, note, (index + beat / notes_per_bar) * bar, rng.uniform(0.14, 0.26))
    beat = bar / notes_per_bar
    add(track, echoed(melody, ((beat * 1.5, 0.3), (beat * 3, 0.12))))
    return looped(track, bar * len(chords))


def syllable(frequency, glide, seconds, start, end):
    """A hummed note whose harmonics are shaped by a mouth moving from one vowel to another."""
    samples = silence(seconds)
    phase = 0.0
    for i in range(len(samples)):
        progress = i / len(samples)
        now = frequency * glide**progress
        phase += TAU * now / RATE
        low, high = (a + (b - a) * progress for a, b in zip(start, end))
        for harmonic in range(1, 14):
            at = now * harmonic
            resonance = 0.25 + 1 / (1 + ((at - low) / 110) ** 2) + 0.5 / (1 + ((at - high) / 160) ** 2)
            samples[i] += resonance / harmonic * math.sin(phase * harmonic)
        samples[i] *= math.sin(math.pi * progress) ** 0.8
    return samples


def murmur(syllables, seed):
    """A wordless sentence: it drifts down in pitch and lingers on its last syllable."""
    rng = random.Random(seed)
    track = []
    at = 0.0
    for index in range(syllables):
        last = index == syllables - 1
        seconds = 0.36 if last else rng.uniform(0.13, 0.22)
        frequency = (138 - 26 * index / syllables) * rng.uniform(0.92, 1.14)
        glide = 0.84 if last else rng.uniform(0.94, 1.08)
        add(track, syllable(frequency, glide, seconds, *rng.sample(VOWELS, 2)), at, rng.uniform(0.7, 1))
        at += seconds * 0.92 + (0.1 if rng.random() < 0.2 else 0)
    return echoed(track, ((0.09, 0.16), (0.21, 0.08)))


def main():
    effects()
    calm = ("C3 G3 B3 D4 E4", "A2 G3 C4 E4 G4", "F2 A3 C4 E4 G4", "G2 G3 B3 D4 A4",
            "E2 G3 B3 D4 G4", "A2 A3 C4 E4 G4", "D3 F3 A3 C4 E4", "G2 G3 C4 D4 G4")
    save("music", music(calm, 6.0, 8, BELL, seed=3), 0.4)
    playful = ("F2 A3 C4 F4 G4", "D3 A3 D4 F4 A4", "A#2 A#3 D4 F4 A4", "C3 G3 C4 E4 G4") * 2
    save("music_minigame", music(playful, 3.2, 8, WOOD, seed=5), 0.36)
    for index, syllables in enumerate((8, 10, 7, 6, 9, 11)):
        save(f"speech_{index}", murmur(syllables, seed=index), 0.4)


if __name__ == "__main__":
    main()
