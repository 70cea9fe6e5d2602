#!/usr/bin/env python3
"""Reads score lines ("ITEM RATE ENCODER kbps=.. ODG=.. DI=.. .. snr=..") from standard input
and prints the quality table of ours against FFmpeg's wmav2, then how the goals stand."""
import sys
from collections import defaultdict

scores = defaultdict(dict)
for line in sys.stdin:
    item, rate, encoder, *fields = line.split()
    values = dict(f.split("=", 1) for f in fields)
    scores[(item, int(rate))][encoder] = {k: float(values[k]) for k in ("ODG", "DI", "snr", "kbps")}

print(f"{'input':<10} {'rate':>5} | {'ours ODG/DI/SNR':>21} {'kbit/s':>6} |"
      f" {'wmav2 ODG/DI/SNR':>21} {'kbit/s':>6} | {'dODG':>5}")


def cell(s):
    return f"{s['ODG']:6.2f} /{s['DI']:6.2f} /{s['snr']:5.1f}", f"{s['kbps']:6.1f}"


speech48, misses = [], []
for (item, rate), pair in sorted(scores.items(), key=lambda kv: (kv[0][1], kv[0][0])):
    if "ours" not in pair:
        continue
    ours, ffmpeg = pair["ours"], pair.get("ffmpeg")
    lead = ours["ODG"] - ffmpeg["ODG"] if ffmpeg else float("inf")
    theirs = f"{' '.join(cell(ffmpeg))} | {lead:+5.2f}" if ffmpeg else f"{'refused':>28} |"
    print(f"{item:<10} {rate // 1000:>4}k | {' '.join(cell(ours))} | {theirs}")
    if rate in (32000, 48000) and lead < 0.5:
        misses.append(f"{item} {rate // 1000}k leads FFmpeg by {lead:+.2f} ODG (goal +0.5)")
    if rate == 48000 and item in ("music", "band") and ours["ODG"] < -1.5:
        misses.append(f"{item} 48k ODG {ours['ODG']:.2f} (goal -1.5)")
    if rate == 48000 and item.startswith(("speech", "espeak")):
        speech48.append(ours["ODG"])
    if abs(ours["kbps"] * 1000 / rate - 1) > 0.05:
        misses.append(f"{item} {rate // 1000}k real rate {ours['kbps']:.1f} kbit/s (goal within 5 %)")
if speech48:
    mean = sum(speech48) / len(speech48)
    print(f"speech at 48k: mean ODG {mean:.2f} (goal -2.2)")
    if mean < -2.2:
        misses.append(f"speech 48k mean ODG {mean:.2f} (goal -2.2)")
print("goals: all met" if not misses else "goals missed:\n  " + "\n  ".join(misses))
