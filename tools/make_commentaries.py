#!/usr/bin/env python3
"""Speaks the demo's commentaries: for each interest point, its introduction, its document and
its panorama, in French and in English, read from the demo's own language files by espeak-ng
and kept small as Ogg Vorbis by oggenc (Debian packages espeak-ng and vorbis-tools).

    python3 tools/make_commentaries.py

writes demo/sounds/ip<N>_<content>_<language>.ogg. The introduction speaks its text, the
document the opening of its text, the panorama the texts of its hotspots. Run it again after
changing those texts, and commit the sounds with them. The same texts give the same files.
"""

import json
import pathlib
import subprocess
import sys
import tempfile
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent / "demo"
VOICES = {"french": "fr", "english": "en"}
# An embedded demo file must stay under the 64 KiB a string literal may hold; at 8 kHz and
# the lowest quality, speech takes about 1.3 KB a second, so about 600 letters fit well.
MAX_LETTERS = 600
MAX_BYTES = 60 * 1024


def language_texts(language):
    texts = {}
    path = ROOT / "resources" / "Languages" / (language + ".txt")
    for line in path.read_text(encoding="utf-8").splitlines():
        if "=" in line and not line.startswith("#"):
            key, text = line.split("=", 1)
            texts.setdefault(key, text.replace("\\n", "\n"))
    return texts


def opening(text):
    """The text up to MAX_LETTERS, cut after a whole paragraph or sentence."""
    if len(text) <= MAX_LETTERS:
        return text
    cut = text[:MAX_LETTERS]
    for mark in ("\n\n", ". ", "! ", "? "):
        end = cut.rfind(mark)
        if end > MAX_LETTERS // 3:
            return cut[: end + 1].strip()
    return cut


def speak(text, voice, target):
    with tempfile.TemporaryDirectory() as folder:
        wav = pathlib.Path(folder) / "speech.wav"
        subprocess.run(["espeak-ng", "-v", voice, "-s", "165", "-w", str(wav), text], check=True)
        # A stream serial number of the file's own: oggenc picks a random one, which would
        # change the file at every run, and a running count would change the others' when an
        # interest point is added.
        serial = zlib.crc32(target.name.encode()) & 0x7FFFFFFF
        subprocess.run(["oggenc", "--quiet", "--resample", "8000", "-q", "-1",
                        "--serial", str(serial), "-o", str(target), str(wav)], check=True)
    size = target.stat().st_size
    if size > MAX_BYTES:
        sys.exit(f"{target}: {size} bytes, more than {MAX_BYTES}: shorten the text")
    return size


def main():
    visit = json.loads((ROOT / "visit.json").read_text(encoding="utf-8"))
    out = ROOT / "sounds"
    out.mkdir(exist_ok=True)
    for language, voice in VOICES.items():
        texts = language_texts(language)
        for point in visit["interest_points"]:
            n = point["number"]
            spoken = {}
            if "introduction" in point:
                spoken["introduction"] = texts[point["introduction"]["description_key"]]
            if "document" in point:
                spoken["document"] = opening(texts[point["document"]["description_key"]])
            if "panorama" in point:
                spoken["panorama"] = " ".join(
                    texts[h["text_key"]] for h in point["panorama"]["hotspots"])
            for content, text in spoken.items():
                target = out / f"ip{n}_{content}_{language}.ogg"
                size = speak(opening(text), voice, target)
                print(f"{target.relative_to(ROOT.parent)}: {size} bytes")


if __name__ == "__main__":
    main()
