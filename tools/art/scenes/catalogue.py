"""assets/ART.md: what each generated picture is, for laying out the scenes."""

HEADER = """# Interface and scene pictures

Drawn by `tools/art/scenes/generate.py` (Python 3, standard library); regenerate with
`python3 tools/art/scenes/generate.py`, then look at them with `tools/art/contact_sheet.py`.
Sizes are native sizes on the 720 x 1280 canvas (the build renders PNGs at 2x). Pictures marked
*tintable* are drawn in white and light grey so that multiplying by a palette colour gives the
final look. Text drawn into a picture is white on a soft outline. Where a nine-slice border is
given (left, bottom, right, top, in canvas units), the picture may be stretched with it.
"""


def write(file_name, entries, notes):
    lines = [HEADER]
    folder = None
    for resource, name, w, h, purpose, *border in entries:
        if resource != folder:
            folder = resource
            lines.append(f"\n## {folder}\n\n| Name | Size | Purpose | Nine-slice border |\n"
                         "|---|---|---|---|")
        sliced = ", ".join(str(b) for b in border[0]) if border else ""
        lines.append(f"| `{name}` | {w} x {h} | {purpose} | {sliced} |")
    if notes:
        lines.append("\n## Layout notes\n")
        lines += [f"- {note}" for note in notes]
    with open(file_name, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
