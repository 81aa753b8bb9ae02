#!/usr/bin/env python3
"""Writes the faces a browser build ships, each cut down to the characters the game can show.

A page cannot read the device's fonts, so the faces travel with it; whole, the Japanese ones are
most of the download. Every character that appears in the game's texts (its data files and the
strings of its code) is kept, with printable ASCII for numbers, names and what a player types.

    subset-fonts.py OUT_DIR SOURCE_DIR
"""
import pathlib
import subprocess
import sys

# family -> (the installed file the desktop finds through fontconfig, face index, shipped name);
# engine/web/web_font_finder.cpp names the same files.
FACES = {
    "MotoyaLMaru": ("/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf", 0, "MotoyaLMaru.ttf"),
    "Noto Sans CJK JP": ("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0, "NotoSansCJKjp.otf"),
    "DejaVu Sans": ("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0, "DejaVuSans.ttf"),
    # The Latin letters' face, in front of the rounded one (engine/text/font_library.cpp).
    "Quicksand Medium": ("/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf", 0,
                         "QuicksandMedium.ttf"),
}

# Where the game's texts live: its data and the code that holds its tables and messages.
TEXT_FOLDERS = ["assets", "content", "core", "garden", "ui", "screens", "services", "popups",
                "shop", "collection", "app", "engine"]
TEXT_SUFFIXES = {".json", ".cpp", ".h", ".txt"}


def characters(source: pathlib.Path) -> str:
    chars = {chr(c) for c in range(0x20, 0x7F)}
    chars.update("…「」『』。、・ー〜！？（）　")
    for folder in TEXT_FOLDERS:
        for path in (source / folder).rglob("*"):
            if path.suffix in TEXT_SUFFIXES and path.is_file():
                chars.update(path.read_text(encoding="utf-8", errors="ignore"))
    return "".join(sorted(c for c in chars if c.isprintable() or c == "\u3000"))


# The faces keep their hinting: without it the same text is drawn a pixel off in places (the
# coin count in Quicksand), and the browser's screens are checked against the desktop's pixels.
def main() -> int:
    out, source = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    text = characters(source)
    text_file = out / "characters.txt"
    text_file.write_text(text, encoding="utf-8")
    for family, (file, index, shipped) in FACES.items():
        target = out / shipped
        print(f"web: {family}: keeping {len(text)} characters", file=sys.stderr)
        subprocess.run(["pyftsubset", file, f"--font-number={index}", f"--text-file={text_file}",
                        f"--output-file={target}", "--layout-features=*",
                        "--desubroutinize", "--name-IDs=*", "--name-languages=*",
                        "--notdef-outline"], check=True)
    text_file.unlink()
    return 0


if __name__ == "__main__":
    sys.exit(main())
