#!/usr/bin/env python3
"""The one style of the game's data files (scenes and templates under assets/).

Two spaces of indent; a list or object goes on one line when that line, not counting its
indent, fits in 100 columns and it holds no "children" (so the object tree stays visible, and a
rect, a component or a list of numbers reads at a glance however deep it sits); anything else
opens one entry a line.

    python3 tools/format_json.py FILE_OR_DIR...          # rewrite in place
    python3 tools/format_json.py --check FILE_OR_DIR...  # list the files not in the style, exit 1
"""

import json
import pathlib
import sys

WIDTH = 100
INDENT = "  "


def inline(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def has_children(value):
    if isinstance(value, dict):
        return "children" in value or any(has_children(v) for v in value.values())
    if isinstance(value, list):
        return any(has_children(v) for v in value)
    return False


def write(value, depth, prefix, suffix):
    """Lines for `value` at `depth`, the first starting with `prefix` (a key), the last ending
    with `suffix` (a comma or nothing)."""
    pad = INDENT * depth
    if not isinstance(value, (dict, list)) or not value:
        return [pad + prefix + inline(value) + suffix]
    one_line = prefix + inline(value) + suffix
    if len(one_line) <= WIDTH and not has_children(value):
        return [pad + one_line]
    if isinstance(value, dict):
        items = [(inline(k) + ": ", v) for k, v in value.items()]
        opening, closing = "{", "}"
    else:
        items = [("", v) for v in value]
        opening, closing = "[", "]"
    lines = [pad + prefix + opening]
    for i, (key, item) in enumerate(items):
        lines += write(item, depth + 1, key, "," if i + 1 < len(items) else "")
    lines.append(pad + closing + suffix)
    return lines


def formatted(text):
    data = json.loads(text)
    result = "\n".join(write(data, 0, "", "")) + "\n"
    # Only the layout may change, never what the file says.
    assert json.loads(result) == data
    return result


def files(arguments):
    for argument in arguments:
        path = pathlib.Path(argument)
        if path.is_dir():
            yield from sorted(path.rglob("*.json"))
        else:
            yield path


def main(argv):
    check = "--check" in argv
    targets = [a for a in argv if a != "--check"]
    if not targets:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    unstyled = []
    for path in files(targets):
        text = path.read_text(encoding="utf-8")
        try:
            wanted = formatted(text)
        except json.JSONDecodeError as error:
            print(f"{path}: not valid JSON: {error}", file=sys.stderr)
            unstyled.append(path)
            continue
        if wanted == text:
            continue
        if check:
            unstyled.append(path)
        else:
            path.write_text(wanted, encoding="utf-8")
    for path in unstyled:
        print(f"{path}: not in the style of tools/format_json.py", file=sys.stderr)
    return 1 if unstyled else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
