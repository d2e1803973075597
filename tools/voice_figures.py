#!/usr/bin/env python3
"""Acoustic figures of the voice, measured with Praat: formant levels, nasal murmurs, the edges of an
utterance, how fast the pitch moves, and the loudness of every stored voice.

    tools/voice_figures.py                     # build/tavorin
    tools/voice_figures.py --program other/tavorin --prose some.txt --only vowels,loudness

Needs Python 3, Praat (`praat --run`) and the program. Without Praat it says so and exits with 0, so that
a script may run it anywhere.
"""
import argparse
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

# Formant levels of men's, women's and children's vowels together, in dB (Peterson and Barney 1952,
# "Control methods used in a study of the vowels", table II). They have no /e/ or /o/.
PETERSON_BARNEY_LEVELS = {
    "i": (-4, -24, -28), "I": (-3, -23, -27), "E": (-2, -17, -24), "A": (-1, -12, -22),
    "a": (-1, -5, -28), "c": (0, -7, -34), "U": (-1, -12, -34), "u": (-3, -19, -43),
    "H": (-1, -10, -27), "R": (-5, -15, -20),
}
HVD_WORDS = [("i", "heed"), ("I", "hid"), ("e", "hayed"), ("E", "head"), ("A", "had"), ("a", "hod"),
             ("c", "hawed"), ("o", "hoed"), ("U", "hood"), ("u", "who'd"), ("H", "hud"), ("R", "heard")]

PROSE = ("The harbour was quiet that morning. A few boats rocked at their moorings, and the gulls, "
         "having found nothing worth a quarrel, sat in a row along the sea wall. Martha walked down to "
         "the end of the pier with her coffee and watched the fog lift from the water. By nine o'clock "
         "the first ferry had come in, carrying twelve passengers, three bicycles and a crate of "
         "oranges. Nobody seemed to be in a hurry; it was that kind of town.")

PRAAT_VOWEL = r"""
form v
  sentence file
  real t
endform
s = Read from file: file$
f = To Formant (burg): 0.005, 5, 5000, 0.025, 50
f1 = Get value at time: 1, t, "hertz", "linear"
f2 = Get value at time: 2, t, "hertz", "linear"
f3 = Get value at time: 3, t, "hertz", "linear"
selectObject: s
part = Extract part: t - 0.02, t + 0.02, "Hanning", 1, "no"
spectrum = To Spectrum: "yes"
ltas = To Ltas (1-to-1)
l1 = Get maximum: f1 - 100, f1 + 100, "none"
l2 = Get maximum: f2 - 100, f2 + 100, "none"
l3 = Get maximum: f3 - 100, f3 + 100, "none"
writeInfoLine: f1, " ", f2, " ", f3, " ", l1, " ", l2, " ", l3
"""

PRAAT_PARTS = r"""
form p
  sentence file
  sentence times
endform
# For each pair of times: the level in dB, the energy 0.5-3 kHz against that below 0.5 kHz, and the band
# levels of 0-4 kHz in 250 Hz bands.
s = Read from file: file$
writeInfoLine: ""
words$# = splitByWhitespace$# (times$)
for i from 1 to size (words$#) / 2
  t0 = number (words$# [2 * i - 1])
  t1 = number (words$# [2 * i])
  selectObject: s
  part = Extract part: t0, t1, "Hanning", 1, "no"
  level = Get intensity (dB)
  spectrum = To Spectrum: "yes"
  low = Get band energy: 0, 500
  mid = Get band energy: 500, 3000
  ltas = To Ltas: 250
  line$ = fixed$ (level, 2) + " " + fixed$ (10 * log10 (mid / low), 2)
  for b from 1 to 16
    v = Get value in bin: b
    line$ = line$ + " " + fixed$ (v, 2)
  endfor
  appendInfoLine: line$
endfor
"""

PRAAT_PULSES = r"""
form p
  sentence file
endform
s = Read from file: file$
pp = To PointProcess (periodic, cc): 60, 300
n = Get number of points
line$ = ""
for i from 1 to n
  t = Get time from index: i
  line$ = line$ + fixed$ (t, 5) + " "
endfor
writeInfoLine: line$
"""

PRAAT_PITCH = r"""
form p
  sentence file
endform
s = Read from file: file$
p = To Pitch: 0.005, 60, 300
n = Get number of frames
line$ = ""
for i from 1 to n
  v = Get value in frame: i, "Hertz"
  if v = undefined
    v = 0
  endif
  line$ = line$ + fixed$ (v, 2) + " "
endfor
writeInfoLine: line$
"""


class Tools:
    def __init__(self, program, folder):
        self.program, self.folder, self.count = program, folder, 0
        self.scripts = {}
        for name, text in [("vowel", PRAAT_VOWEL), ("parts", PRAAT_PARTS), ("pulses", PRAAT_PULSES),
                           ("pitch", PRAAT_PITCH)]:
            path = os.path.join(folder, name + ".praat")
            with open(path, "w") as f:
                f.write(text)
            self.scripts[name] = path

    def speak(self, text, *options):
        """The samples, the rate and the phone events [(sample, label)] of a text."""
        self.count += 1
        path = os.path.join(self.folder, "s%d.wav" % self.count)
        run = subprocess.run([self.program, *options, "--events", "-o", path, "--", text],
                             capture_output=True, text=True, check=True)
        events = []
        for line in run.stderr.splitlines():
            parts = line.split()
            if len(parts) == 3 and parts[1] == "phone":
                events.append((int(parts[0]), parts[2]))
        with wave.open(path) as w:
            rate, frames = w.getframerate(), w.readframes(w.getnframes())
        samples = struct.unpack("<%dh" % (len(frames) // 2), frames)
        return path, samples, rate, events

    def praat(self, script, *arguments):
        run = subprocess.run(["praat", "--run", self.scripts[script], *map(str, arguments)],
                             capture_output=True, text=True, check=True)
        return run.stdout.strip()


def db(x):
    return 20 * math.log10(x) if x > 0 else -200.0


def frame_levels(samples, rate, ms):
    step = max(1, int(rate * ms / 1000))
    return [db(math.sqrt(sum(v * v for v in samples[i:i + step]) / step) / 32768)
            for i in range(0, len(samples) - step + 1, step)]


def span_of(events, index, end):
    start = events[index][0]
    stop = events[index + 1][0] if index + 1 < len(events) else end
    return start, stop


def vowels(tools):
    print("## Formant levels in hVd words said alone (L1-L2 and L1-L3 in dB; P&B = Peterson and Barney 1952)")
    print("| V | F1 F2 F3 (Hz) | L1-L2 | P&B | diff | L1-L3 | P&B | diff |")
    print("|---|---|---|---|---|---|---|---|")
    differences = [[], []]
    for vowel, word in HVD_WORDS:
        path, samples, rate, events = tools.speak(word + ".")
        index = next(i for i, (_, label) in enumerate(events) if label == vowel)
        start, stop = span_of(events, index, len(samples))
        # The event starts with the breath of h: the middle of the vowel lies past the middle of the span.
        t = (start + 0.6 * (stop - start)) / rate
        f1, f2, f3, l1, l2, l3 = map(float, tools.praat("vowel", path, t).split())
        row = "| %s | %.0f %.0f %.0f | %.1f |" % (vowel, f1, f2, f3, l1 - l2)
        reference = PETERSON_BARNEY_LEVELS.get(vowel)
        if reference:
            d12 = (l1 - l2) - (reference[0] - reference[1])
            d13 = (l1 - l3) - (reference[0] - reference[2])
            differences[0].append(d12)
            differences[1].append(d13)
            row += " %d | %+.1f | %.1f | %d | %+.1f |" % (reference[0] - reference[1], d12, l1 - l3,
                                                          reference[0] - reference[2], d13)
        else:
            row += " - | - | %.1f | - | - |" % (l1 - l3)
        print(row)
    for name, values in zip(("L1-L2", "L1-L3"), differences):
        print("%s against P&B: mean %+.1f dB, mean absolute %.1f dB, worst %+.1f dB" % (
            name, sum(values) / len(values), sum(map(abs, values)) / len(values), max(values, key=abs)))
    print()


def nasals(tools):
    print("## Nasal murmurs in 'simmer', 'sinner', 'singer' (middle of the murmur against the vowel before it)")
    print("| nasal | level re vowel (dB) | 0.5-3 kHz re < 0.5 kHz (dB) |")
    print("|---|---|---|")
    bands = {}
    for nasal, word in (("m", "simmer"), ("n", "sinner"), ("G", "singer")):
        path, samples, rate, events = tools.speak(word + ".")
        index = next(i for i, (_, label) in enumerate(events) if label == nasal)
        n0, n1 = span_of(events, index, len(samples))
        v0, v1 = span_of(events, index - 1, len(samples))
        times = []
        for a, b in ((v0, v1), (n0, n1)):
            length = b - a
            times += [(a + 0.3 * length) / rate, (a + 0.7 * length) / rate]
        vowel_line, murmur_line = tools.praat("parts", path, " ".join("%.5f" % t for t in times)).splitlines()
        vowel_level = float(vowel_line.split()[0])
        murmur = list(map(float, murmur_line.split()))
        bands[nasal] = murmur[2:]
        print("| %s | %+.1f | %+.1f |" % (nasal, murmur[0] - vowel_level, murmur[1]))

    def distance(a, b):
        # Band levels 0-4 kHz, each spectrum against its own mean: how far the shapes lie apart.
        ma, mb = sum(a) / len(a), sum(b) / len(b)
        return math.sqrt(sum(((x - ma) - (y - mb)) ** 2 for x, y in zip(a, b)) / len(a))

    print("spectral distance (rms of 250-Hz band levels to 4 kHz): m-n %.1f dB, n-G %.1f dB, m-G %.1f dB" % (
        distance(bands["m"], bands["n"]), distance(bands["n"], bands["G"]), distance(bands["m"], bands["G"])))
    print()


def edges(tools):
    print("## The edges of an utterance")
    print("| text | fall of the final fricative from 6 dB to 30 dB below its median level (ms) |")
    print("|---|---|")
    for text in ("Yes.", "The bus.", "She sees.", "Choose."):
        path, samples, rate, events = tools.speak(text)
        levels = frame_levels(samples, rate, 5)
        pause = next(i for i, (_, label) in enumerate(events) if label == "#")
        first, last = events[pause - 1][0] * 200 // rate, events[pause][0] * 200 // rate
        median = sorted(levels[first:last])[(last - first) // 2]
        # From the last frame that is still near the fricative's level to the first that is far below it.
        near = max(i for i in range(first, last) if levels[i] > median - 6)
        below = next((i for i in range(near, len(levels)) if levels[i] < median - 30), len(levels))
        print("| %s | %d |" % (text, 5 * (below - near)))
    print()
    print("| text | sound starts (ms) | vowel starts (ms) | level before the release re the vowel (dB) |")
    print("|---|---|---|---|")
    for text in ("Bob is here.", "Dad is home.", "Go now."):
        path, samples, rate, events = tools.speak(text)
        levels = frame_levels(samples, rate, 5)
        onset = next(i for i, v in enumerate(levels) if v > -60)
        vowel = events[1][0] * 200 // rate
        closure = max(levels[:max(1, vowel - 3)])
        print("| %s | %d | %d | %+.1f |" % (text, 5 * onset, 5 * vowel, closure - max(levels)))
    print()
    # A falling pitch lengthens each period a little more than the last, which raw jitter counts; period
    # doubling makes long and short periods alternate, which the second difference of the periods shows.
    print("| statement | periods in the last 150 ms of voicing | jitter (%) | alternation of periods (%) |")
    print("|---|---|---|---|")
    for text in ("Say hod again.", "Mary was reading a novel in the garden.", "hod."):
        path, samples, rate, events = tools.speak(text)
        pulses = [float(t) for t in tools.praat("pulses", path).split()]
        tail = [t for t in pulses if t >= pulses[-1] - 0.15]
        periods = [b - a for a, b in zip(tail, tail[1:]) if b - a < 0.02]
        mean = sum(periods) / len(periods)
        steps = [abs(b - a) for a, b in zip(periods, periods[1:])]
        bends = [abs(a - 2 * b + c) / 2 for a, b, c in zip(periods, periods[1:], periods[2:])]
        jitter = 100 * sum(steps) / len(steps) / mean if steps else float("nan")
        alternation = 100 * sum(bends) / len(bends) / mean if bends else float("nan")
        print("| %s | %d | %.2f | %.2f |" % (text, len(periods) + 1, jitter, alternation))
    print()


PITCH_SENTENCES = ["Mary was reading a novel in the garden.", "Was Mary reading a novel in the garden?",
                   "Where was Mary reading the novel?", "We need lemons, melons, and onions.",
                   "When the rain ended, we walked home along the river."]


def pitch(tools):
    print("## Pitch movement: the steepest change over 20 ms where both ends are voiced (Praat, 5 ms frames)")
    print("| sentence | steepest (st in 20 ms) | changes faster than 80 st/s |")
    print("|---|---|---|")
    for text in PITCH_SENTENCES:
        path, samples, rate, events = tools.speak(text)
        f0 = [float(v) for v in tools.praat("pitch", path).split()]
        steps = []
        for i in range(len(f0) - 4):
            window = f0[i:i + 5]
            if all(v > 0 for v in window):
                steps.append(12 * math.log2(window[4] / window[0]))
        fast, i = 0, 0
        while i < len(steps):
            if abs(steps[i]) > 1.6:
                fast += 1
                i += 4
            else:
                i += 1
        steepest = max(steps, key=abs) if steps else 0
        print("| %s | %+.2f | %d |" % (text, steepest, fast))
    print()


def loudness(tools, prose):
    voices = subprocess.run([tools.program, "--list-voices"], capture_output=True, text=True,
                            check=True).stdout.split()
    print("## Loudness of prose (RMS over the whole, pauses included; peak)")
    print("| voice | RMS (dBFS) | peak (dBFS) | clipped samples |")
    print("|---|---|---|---|")
    for voice in voices:
        path, samples, rate, events = tools.speak(prose, "--voice", voice)
        power = sum(v * v for v in samples) / len(samples)
        loudest = max(abs(v) for v in samples)
        clipped = sum(1 for v in samples if abs(v) >= 32767)
        print("| %s | %.1f | %.1f | %d |" % (voice, db(math.sqrt(power) / 32768), db(loudest / 32768), clipped))
    print()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", default="build/tavorin")
    parser.add_argument("--prose", help="a text file to measure loudness on (a paragraph of our own if none)")
    parser.add_argument("--only", default="vowels,nasals,edges,pitch,loudness")
    args = parser.parse_args()
    if not shutil.which("praat"):
        print("voice_figures: Praat is not installed; nothing measured")
        return 0
    prose = open(args.prose).read() if args.prose else PROSE
    with tempfile.TemporaryDirectory() as folder:
        tools = Tools(os.path.abspath(args.program), folder)
        for part in args.only.split(","):
            if part == "loudness":
                loudness(tools, prose)
            else:
                {"vowels": vowels, "nasals": nasals, "edges": edges, "pitch": pitch}[part](tools)
    return 0


if __name__ == "__main__":
    sys.exit(main())
