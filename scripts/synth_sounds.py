#!/usr/bin/env python3
"""Synthesises the game's sounds into assets/sounds as 16-bit mono WAV files.

Engine loops are built from partials whose frequencies are whole multiples of the loop's own frequency, so
that they loop without clicks; their peaks stay low, so that a full sky of engines does not clip. Run it again
after changing a recipe; the output is deterministic.
"""
import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
OUT = Path(__file__).resolve().parent.parent / "assets" / "sounds"


def write(name, samples, peak):
    """Normalises to `peak` (0..1 of full scale) and writes the file."""
    top = max(1e-9, max(abs(s) for s in samples))
    scale = peak / top * 32767
    frames = b"".join(struct.pack("<h", int(round(s * scale))) for s in samples)
    with wave.open(str(OUT / f"{name}.wav"), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def loop(base_hz, seconds, partials, wobble_hz=0.0, wobble=0.0, chop_hz=0.0, chop=0.0, noise=0.0, seed=1):
    """A seamless loop: every frequency is a whole number of cycles over the loop's length."""
    n = int(RATE * seconds)
    cycles = round(base_hz * seconds)
    base = cycles / seconds
    wobble_hz = round(wobble_hz * seconds) / seconds
    chop_hz = round(chop_hz * seconds) / seconds
    rng = random.Random(seed)
    # Noise that loops: a random table read around a circle.
    table = [rng.uniform(-1, 1) for _ in range(n)]
    smooth = [0.0] * n
    acc = 0.0
    for i in range(2 * n):
        acc += (table[i % n] - acc) * 0.08
        smooth[i % n] = acc
    out = []
    for i in range(n):
        t = i / RATE
        phase = 2 * math.pi * base * t
        mod = 1 + wobble * math.sin(2 * math.pi * wobble_hz * t)
        s = sum(amp * math.sin(k * phase * 1.0 + k * 0.3) for k, amp in partials) * mod
        if chop:
            s *= 1 - chop + chop * (0.5 + 0.5 * math.cos(2 * math.pi * chop_hz * t)) ** 3
        s += noise * smooth[i]
        out.append(s)
    return out


def envelope(n, attack, release):
    a, r = int(attack * RATE), int(release * RATE)
    return [min(1.0, i / max(1, a)) * min(1.0, (n - i) / max(1, r)) for i in range(n)]


def tone(freqs, seconds, attack=0.005, release=0.1, vibrato=0.0, shape="sine", slide=0.0):
    n = int(RATE * seconds)
    env = envelope(n, attack, release)
    out, phase = [], [0.0] * len(freqs)
    for i in range(n):
        t = i / RATE
        s = 0.0
        for j, f in enumerate(freqs):
            hz = f * (1 + slide * t / seconds) * (1 + vibrato * math.sin(2 * math.pi * 6 * t))
            phase[j] += 2 * math.pi * hz / RATE
            if shape == "square":
                s += 0.6 * math.copysign(1, math.sin(phase[j])) + 0.4 * math.sin(phase[j])
            else:
                s += math.sin(phase[j]) + 0.25 * math.sin(2 * phase[j])
        out.append(s * env[i])
    return out


def notes(sequence, gap=0.0):
    out = []
    for freqs, seconds in sequence:
        out += tone(freqs, seconds, release=min(0.12, seconds * 0.6))
        out += [0.0] * int(gap * RATE)
    return out


def noise_burst(seconds, decay, lowpass, seed):
    rng = random.Random(seed)
    n = int(RATE * seconds)
    out, acc = [], 0.0
    for i in range(n):
        acc += (rng.uniform(-1, 1) - acc) * lowpass
        out.append(acc * math.exp(-i / RATE / decay))
    return out


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    # Engines: quiet loops, told apart by pitch and texture.
    write("engine_plane", loop(55, 2.0, [(1, 1.0), (2, 0.5), (3, 0.25), (5, 0.1)], 0.5, 0.08, noise=0.25), 0.12)
    write("engine_jet", loop(220, 2.0, [(1, 0.6), (2, 0.4), (3, 0.3), (4, 0.15)], 3.0, 0.05, noise=0.5, seed=2), 0.1)
    write("engine_helicopter", loop(40, 2.0, [(1, 1.0), (2, 0.6), (4, 0.2)], chop_hz=11, chop=0.85, noise=0.6, seed=3), 0.13)
    write("engine_craft", loop(110, 2.0, [(1, 1.0), (2, 0.3), (3, 0.45), (6, 0.1)], 1.5, 0.12, noise=0.15, seed=4), 0.14)
    # Moments.
    write("tag", tone([880, 1320], 0.18, slide=0.35), 0.45)
    write("landing", notes([([523.25], 0.09), ([659.25], 0.09), ([783.99, 1046.5], 0.22)]), 0.45)
    write("warning", notes([([740], 0.12), ([0.0001], 0.06), ([740], 0.12)]), 0.35)
    write("missile", [s * e for s, e in zip(noise_burst(0.7, 0.5, 0.3, 5), envelope(int(0.7 * RATE), 0.05, 0.3))], 0.35)
    boom = noise_burst(1.2, 0.35, 0.05, 6)
    thump = tone([60], 1.2, release=1.0, slide=-0.5)
    write("explosion", [a + 0.8 * b for a, b in zip(boom, thump)], 0.6)
    write("coin", tone([1318.5, 1975.5], 0.16, attack=0.002, release=0.12), 0.35)
    write("level_completed", notes([([523.25, 659.25], 0.14), ([659.25, 783.99], 0.14), ([783.99, 1046.5], 0.4)]), 0.5)
    write("level_failed", notes([([392, 466.16], 0.2), ([349.23, 415.3], 0.2), ([293.66, 349.23], 0.5)]), 0.5)
    write("click", tone([1500], 0.04, attack=0.001, release=0.03), 0.3)


if __name__ == "__main__":
    main()
