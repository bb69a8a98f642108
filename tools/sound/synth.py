"""A small additive synthesiser for the game's sounds. A sound is a list of mono samples between -1 and 1."""

import array
import math
import pathlib
import subprocess

RATE = 32000
TAU = 2 * math.pi
AUDIO_FOLDER = pathlib.Path(__file__).resolve().parents[2] / "assets" / "audio"

# Timbres, as (multiple of the pitch, loudness, how much faster than the note it dies away).
SOFT = ((1, 1.0, 1), (2, 0.12, 2))
BELL = ((1, 1.0, 1), (2, 0.3, 1.7), (3, 0.1, 2.6), (4.2, 0.04, 4))
WOOD = ((1, 1.0, 1), (4, 0.2, 5))


def pitch(name):
    """The frequency of a note such as "C4" or "F#5"."""
    semitone = "C D EF G A B".index(name[0]) + name.count("#") + 12 * (int(name[-1]) + 1)
    return 440 * 2 ** ((semitone - 69) / 12)


def silence(seconds):
    return [0.0] * round(seconds * RATE)


def pluck(frequency, seconds, timbre=SOFT, glide=1.0):
    """A struck note that dies away; its pitch ends at `glide` times where it began."""
    samples = silence(seconds)
    phase = 0.0
    for i in range(len(samples)):
        progress = i / len(samples)
        phase += TAU * frequency * glide**progress / RATE
        edges = min(1.0, i / (0.004 * RATE), (1 - progress) * 8)
        samples[i] = edges * sum(
            level * math.exp(-5 * decay * progress) * math.sin(phase * multiple) for multiple, level, decay in timbre
        )
    return samples


def pad(frequency, seconds):
    """A note that swells and fades, from slightly detuned voices."""
    samples = silence(seconds)
    for i in range(len(samples)):
        phase = TAU * frequency * i / RATE
        swell = math.sin(math.pi * i / len(samples)) ** 1.5
        samples[i] = swell * (math.sin(phase) + 0.5 * math.sin(phase * 1.003) + 0.15 * math.sin(phase * 1.998))
    return samples


def noise(seconds, cutoff, rng):
    """Low-passed noise that rises quickly and dies away."""
    samples = silence(seconds)
    first = second = 0.0
    smoothing = TAU * cutoff / RATE
    for i in range(len(samples)):
        progress = i / len(samples)
        first += smoothing * (rng.uniform(-1, 1) - first)
        second += smoothing * (first - second)
        samples[i] = second * min(1.0, progress * 12) * (1 - progress) ** 2
    return normalised(samples, 1.0)


def add(track, sound, at=0.0, gain=1.0):
    """Mixes `sound` into `track`, which grows to hold it."""
    start = round(at * RATE)
    track.extend([0.0] * (start + len(sound) - len(track)))
    for i, sample in enumerate(sound, start):
        track[i] += sample * gain
    return track


def arpeggio(notes, gap, seconds, timbre=BELL):
    track = []
    for i, note in enumerate(notes.split()):
        add(track, pluck(pitch(note), seconds, timbre), i * gap)
    return track


def echoed(sound, taps=((0.11, 0.22), (0.19, 0.12))):
    track = list(sound)
    for delay, gain in taps:
        add(track, sound, delay, gain)
    return track


def looped(sound, seconds):
    """Folds whatever rings past `seconds` back onto the start, so that the loop has no seam."""
    length = round(seconds * RATE)
    return add(add(silence(seconds), sound[:length]), sound[length:])


def normalised(sound, peak):
    scale = peak / max(abs(sample) for sample in sound)
    return [sample * scale for sample in sound]


def save(name, sound, peak):
    """Writes assets/audio/<name>.ogg, the same bytes every time."""
    path = AUDIO_FOLDER / f"{name}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    source = ["-f", "f32le", "-ar", str(RATE), "-ac", "1", "-i", "-"]
    target = ["-c:a", "libvorbis", "-q:a", "3", "-fflags", "+bitexact", "-flags:a", "+bitexact", str(path)]
    data = array.array("f", normalised(sound, peak)).tobytes()
    subprocess.run(["ffmpeg", "-y", "-loglevel", "error", *source, *target], input=data, check=True)
