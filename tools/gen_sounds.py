#!/usr/bin/env python3
"""Writes the game's sound effects under Resources/sound/.

Writes: button.mp3, click.mp3 (soft clicks), put.mp3 (a low thunk), clean.mp3,
score.mp3, star.mp3, New.mp3 (rising arpeggios), back.mp3, close.mp3 (falling
tones), popup.mp3, refresh.mp3 (short chords), camera.mp3 (a shutter),
death.mp3 (a descending sad motif) and notifi.mp3 (a gentle chime).
Each is synthesized as 16-bit mono 44.1 kHz PCM, 0.05 to 1 s long, faded in
and out so it starts and ends without a click, normalized to a -6 dBFS peak,
then encoded to 64 kbps mono MP3.

Run: python3 tools/gen_sounds.py [resources-folder]   (default: Resources/)
Needs the `lame` encoder (Debian package "lame"), only to regenerate these
files; building and testing the game use the MP3s in the tree. Only the
standard library is used otherwise, and the noise is seeded, so the output is
the same on every run.
"""

import io
import math
import random
import shutil
import struct
import subprocess
import sys
import wave

from assetgen.files import resources_root

RATE = 44100
PEAK = 10 ** (-6 / 20)   # -6 dBFS
BITRATE_KBPS = 64
FADE_IN_S = 0.004
FADE_OUT_S = 0.015


def note(name):
    """The frequency of a note such as "C5" or "F#4" (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semitone = steps[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semitone += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semitone -= 1
        rest = rest[1:]
    return 440.0 * 2 ** ((semitone + 12 * (int(rest) - 4)) / 12)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix_into(out, samples, start_s, gain=1.0):
    """Adds samples to out from start_s on, growing out as needed."""
    start = int(start_s * RATE)
    if len(out) < start + len(samples):
        out.extend([0.0] * (start + len(samples) - len(out)))
    for i, s in enumerate(samples):
        out[start + i] += gain * s


def tone(freq, seconds, decay, partials=((1, 1.0),), glide_to=None, vibrato=0.0):
    """A sine tone (with optional overtones) under an exponential decay.

    decay is the time constant in seconds; glide_to sweeps the pitch
    exponentially to that frequency over the tone; vibrato is its depth in
    semitones at 5.5 Hz."""
    count = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(count):
        t = i / RATE
        f = freq
        if glide_to is not None:
            f = freq * (glide_to / freq) ** (t / seconds)
        if vibrato:
            f *= 2 ** (vibrato * math.sin(2 * math.pi * 5.5 * t) / 12)
        phase += 2 * math.pi * f / RATE
        value = sum(amp * math.sin(k * phase) for k, amp in partials)
        out.append(value * math.exp(-t / decay))
    return out


def noise_burst(seconds, decay, rng, smoothing):
    """Decaying noise; smoothing in (0, 1) low-passes it (higher: duller)."""
    out = []
    last = 0.0
    for i in range(int(seconds * RATE)):
        last = smoothing * last + (1 - smoothing) * rng.uniform(-1, 1)
        out.append(last * math.exp(-(i / RATE) / decay))
    return out


def finish(samples):
    """Fades the ends and scales the peak to PEAK."""
    fade_in = int(FADE_IN_S * RATE)
    fade_out = int(FADE_OUT_S * RATE)
    n = len(samples)
    for i in range(min(fade_in, n)):
        samples[i] *= i / fade_in
    for i in range(min(fade_out, n)):
        samples[n - 1 - i] *= i / fade_out
    top = max(abs(s) for s in samples) or 1.0
    return [s * PEAK / top for s in samples]


BELL = ((1, 1.0), (2, 0.35), (3, 0.12))
WARM = ((1, 1.0), (2, 0.25))


def arpeggio(notes, step_s, ring_s, decay, partials):
    out = []
    for i, name in enumerate(notes):
        mix_into(out, tone(note(name), ring_s, decay, partials), i * step_s)
    return out


def chord(notes, seconds, decay, partials, glide=1.0):
    out = []
    for name in notes:
        f = note(name)
        mix_into(out, tone(f, seconds, decay, partials, glide_to=f * glide), 0.0)
    return out


def click():
    return tone(2200, 0.05, 0.008, ((1, 1.0), (2, 0.2)))


def button():
    return tone(1100, 0.08, 0.018, ((1, 1.0), (3, 0.3)), glide_to=900)


def put():
    out = tone(170, 0.16, 0.045, ((1, 1.0), (2, 0.3)), glide_to=85)
    mix_into(out, noise_burst(0.02, 0.004, random.Random(1), 0.85), 0.0, 0.3)
    return out


def clean():
    return arpeggio(["C5", "E5", "G5", "C6"], 0.06, 0.25, 0.09, BELL)


def score():
    return arpeggio(["G5", "B5", "D6"], 0.05, 0.2, 0.07, WARM)


def star():
    return arpeggio(["E6", "G#6", "B6", "E7"], 0.07, 0.3, 0.12, BELL)


def new():
    out = arpeggio(["C5", "E5", "G5"], 0.09, 0.3, 0.15, WARM)
    mix_into(out, chord(["C5", "E5", "G5", "C6"], 0.5, 0.2, WARM), 0.27)
    return out


def back():
    return tone(880, 0.14, 0.07, WARM, glide_to=440)


def close():
    return tone(660, 0.2, 0.08, ((1, 1.0), (3, 0.11)), glide_to=330)


def popup():
    return chord(["C5", "E5", "G5"], 0.22, 0.07, WARM, glide=1.03)


def refresh():
    return chord(["D5", "F#5", "A5"], 0.3, 0.1, BELL, glide=1.12)


def camera():
    rng = random.Random(7)
    out = noise_burst(0.06, 0.012, rng, 0.3)
    mix_into(out, noise_burst(0.1, 0.02, rng, 0.5), 0.09, 0.8)
    return out


def death():
    out = []
    for i, name in enumerate(["E4", "D#4", "D4", "C#4"]):
        ring = 0.42 if i == 3 else 0.25
        mix_into(out, tone(note(name), ring, 0.25, WARM, vibrato=0.15), i * 0.18)
    return out


def notifi():
    out = tone(note("A5"), 0.9, 0.3, BELL)
    mix_into(out, tone(note("E6"), 0.75, 0.25, BELL), 0.15, 0.7)
    return out


SOUNDS = {
    "button": button,
    "click": click,
    "put": put,
    "clean": clean,
    "score": score,
    "star": star,
    "New": new,
    "back": back,
    "close": close,
    "popup": popup,
    "refresh": refresh,
    "camera": camera,
    "death": death,
    "notifi": notifi,
}


def wav_bytes(samples):
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", round(s * 32767)) for s in samples))
    return buffer.getvalue()


def encode_mp3(samples, path):
    subprocess.run(
        ["lame", "--quiet", "-m", "m", "-b", str(BITRATE_KBPS), "--cbr",
         "--resample", "44.1", "-", str(path)],
        input=wav_bytes(samples), check=True)


def main():
    if shutil.which("lame") is None:
        sys.exit("gen_sounds.py: the lame encoder is missing (apt-get install lame)")
    folder = resources_root(sys.argv) / "sound"
    folder.mkdir(parents=True, exist_ok=True)
    for name, make in SOUNDS.items():
        samples = finish(make())
        assert 0.05 <= len(samples) / RATE <= 1.0, name
        encode_mp3(samples, folder / (name + ".mp3"))


if __name__ == "__main__":
    main()
