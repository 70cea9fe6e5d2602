#!/usr/bin/env python3
"""Writes a short synthesised music piece (44.1 kHz mono, 16-bit WAV) for the quality table:
plucked-string arpeggios over a pad and a bass, with hi-hat and kick, so that tonal, noisy and
percussive passages all occur. Deterministic: the same file every run.

usage: make-music.py OUT.wav
"""
import sys
import wave

import numpy as np

RATE = 44100
BEAT = 0.25  # seconds per eighth note
rng = np.random.default_rng(12)


def note_hz(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def pluck(midi, seconds, decay=0.996):
    """Karplus-Strong string: a noise burst recirculated through a damped delay line."""
    period = int(round(RATE / note_hz(midi)))
    line = rng.uniform(-1, 1, period)
    out = np.empty(int(seconds * RATE))
    for i in range(len(out)):
        j = i % period
        value = line[j]
        out[i] = value
        line[j] = decay * 0.5 * (value + line[(j + 1) % period])
    return out


def pad(midis, seconds):
    t = np.arange(int(seconds * RATE)) / RATE
    out = np.zeros_like(t)
    for m in midis:
        for detune in (-0.003, 0.003):
            phase = (note_hz(m) * (1 + detune) * t) % 1.0
            out += 2 * phase - 1
    # A gentle low-pass keeps the pad soft; attack and release avoid clicks.
    kernel = np.hanning(31)
    out = np.convolve(out, kernel / kernel.sum(), mode="same")
    envelope = np.minimum(1, np.minimum(t / 0.3, (seconds - t) / 0.3))
    return out * envelope / len(midis)


def hihat(seconds):
    n = int(seconds * RATE)
    noise = np.diff(rng.normal(0, 1, n + 1))  # first difference: bright
    return noise * np.exp(-np.arange(n) / (0.02 * RATE))


def kick(seconds):
    t = np.arange(int(seconds * RATE)) / RATE
    frequency = 50 + 100 * np.exp(-t * 30)
    return np.sin(2 * np.pi * np.cumsum(frequency) / RATE) * np.exp(-t * 8)


def add(track, start_s, sound, gain):
    start = int(start_s * RATE)
    end = min(len(track), start + len(sound))
    track[start:end] += gain * sound[: end - start]


def main():
    chords = [(57, 60, 64), (53, 57, 60), (48, 52, 55), (55, 59, 62)]  # Am F C G
    bar = 8 * BEAT
    track = np.zeros(int(len(chords) * bar * RATE + RATE))
    for c, chord in enumerate(chords):
        start = c * bar
        add(track, start, pad(chord, bar), 0.12)
        add(track, start, pluck(chord[0] - 24, bar, 0.998), 0.35)
        arpeggio = list(chord) + [chord[0] + 12] + list(reversed(chord[1:])) + [chord[0] + 12]
        for i, m in enumerate(arpeggio):
            add(track, start + i * BEAT, pluck(m + 12, 1.2), 0.3)
            add(track, start + i * BEAT, hihat(0.15), 0.05 if i % 2 else 0.09)
        for i in (0, 3, 4):
            add(track, start + i * BEAT, kick(0.4), 0.5)
    track *= 0.8 / np.max(np.abs(track))
    pcm = (track * 32767).astype("<i2")
    with wave.open(sys.argv[1], "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.tobytes())


main()
