#!/usr/bin/env python3
"""Makes the sounds of the demo visit into demo/sounds/.

Standard library only. The bell is a sum of its partials (hum, prime, tierce, quint, nominal
and two above), each dying away at its own rate, as a cast bell's do. Run from anywhere:
    python3 tools/make_sounds.py
The output is the same on every run, so the committed sounds only change with this script.
"""

import math
import os
import struct
import wave

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "demo", "sounds")
RATE = 16000  # keeps the file under the 64 KiB that one embedded string may hold

# (ratio to the prime, loudness, seconds to fall to a third)
BELL_PARTIALS = [
    (0.5, 0.55, 1.4), (1.0, 0.8, 1.0), (1.2, 0.45, 0.7), (1.5, 0.25, 0.5),
    (2.0, 0.5, 0.45), (2.5, 0.2, 0.3), (3.0, 0.15, 0.25),
]


def bell(prime_hz=392.0, seconds=1.8):
    frames = int(RATE * seconds)
    samples = []
    for i in range(frames):
        t = i / RATE
        strike = min(1.0, t / 0.004)  # a few milliseconds of attack, no click
        value = sum(loud * math.exp(-t / fall) * math.sin(2 * math.pi * prime_hz * ratio * t)
                    for ratio, loud, fall in BELL_PARTIALS)
        samples.append(strike * value)
    peak = max(abs(s) for s in samples)
    return [s / peak * 0.9 for s in samples]


def save(relative, samples):
    path = os.path.join(OUT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(round(s * 32767))) for s in samples))


def main():
    save("bell.wav", bell())


if __name__ == "__main__":
    main()
