#!/usr/bin/env python3
"""Writes a short band arrangement as a standard MIDI file for the quality table, to be played
with a sampled General MIDI sound font: piano chords, a nylon-string guitar melody, strings, an
acoustic bass and a drum kit with real cymbal and snare samples. It complements the synthesised
piece with recorded instruments. Deterministic: the same file every run.

usage: make-band.py OUT.mid
"""
import struct
import sys

TICKS = 480  # per quarter note
TEMPO_US = 500000  # 120 beats per minute
DRUMS = 9


def var_len(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.insert(0, 0x80 | (value & 0x7F))
        value >>= 7
    return bytes(out)


class Track:
    def __init__(self):
        self.events = []  # (tick, order, bytes): note-offs sort before note-ons at one tick

    def program(self, channel, number):
        self.events.append((0, 0, bytes([0xC0 | channel, number])))

    def note(self, channel, key, start, length, velocity):
        self.events.append((start, 1, bytes([0x90 | channel, key, velocity])))
        self.events.append((start + length, 0, bytes([0x80 | channel, key, 0])))

    def chunk(self):
        data, now = bytearray(), 0
        data += var_len(0) + b"\xff\x51\x03" + TEMPO_US.to_bytes(3, "big")
        for tick, _, event in sorted(self.events):
            data += var_len(tick - now) + event
            now = tick
        data += var_len(TICKS * 4) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(data)) + data


def arrange(track):
    bar = 4 * TICKS
    chords = [(57, 60, 64), (53, 57, 60), (48, 52, 55), (55, 59, 62)] * 2  # Am F C G
    melody = [76, 74, 72, 71, 72, 74, 76, 79, 77, 76, 74, 72, 71, 72, 74, 71]
    for channel, number in ((0, 0), (1, 24), (2, 48), (3, 32)):
        track.program(channel, number)
    for c, chord in enumerate(chords):
        start = c * bar
        for key in chord:
            track.note(2, key, start, bar, 50)
            for beat in (0, 1.5, 2, 3):
                track.note(0, key + 12, start + int(beat * TICKS), TICKS // 2, 70)
        track.note(3, chord[0] - 24, start, 2 * TICKS, 90)
        track.note(3, chord[0] - 17, start + 2 * TICKS, 2 * TICKS, 85)
        for half in range(2):
            key = melody[(2 * c + half) % len(melody)]
            track.note(1, key, start + half * 2 * TICKS, 2 * TICKS, 95)
        for eighth in range(8):
            at = start + eighth * TICKS // 2
            track.note(DRUMS, 42 if c % 4 < 2 else 51, at, TICKS // 4, 80 if eighth % 2 else 100)
            if eighth in (0, 3, 4):
                track.note(DRUMS, 36, at, TICKS // 2, 110)
            if eighth in (2, 6):
                track.note(DRUMS, 38, at, TICKS // 2, 100)
        if c == len(chords) - 1:
            track.note(DRUMS, 49, start + bar, TICKS, 110)


def main():
    track = Track()
    arrange(track)
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS)
    with open(sys.argv[1], "wb") as out:
        out.write(header + track.chunk())


if __name__ == "__main__":
    main()
