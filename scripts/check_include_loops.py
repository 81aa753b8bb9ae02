#!/usr/bin/env python3
"""Fails when the source folders include each other in a loop, or the engine includes the game.

Each folder holding C++ sources is one node; `#include "a/b/c.h"` in a file of folder F is an edge
from F to `a/b`. The engine's folders are merged into one node, `engine`: how the engine is split
inside is its own business, but it must include nothing of the game. Tests and benchmarks sit on
top of everything they test (they start the whole game), so files named `*_test.cpp`,
`*_test_support.h` and the `benchmarks/` and `tests/` folders are left out of the graph.

Usage: check_include_loops.py [ROOT]   (ROOT defaults to the repository holding this script)
       check_include_loops.py --self-test
"""

import os
import re
import sys
import tempfile

SOURCE_ENDINGS = (".h", ".cpp")
TEST_ENDINGS = ("_test.cpp", "_test_support.h")
SKIPPED_FOLDERS = {"benchmarks", "tests", "tools", "build", "build-asan", "assets", "packaging"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def node_of(folder):
    """The graph node for a folder relative to the root ('engine/scene' -> 'engine')."""
    return "engine" if folder == "engine" or folder.startswith("engine/") else folder


def include_graph(root):
    """{node: {included node: first 'file: include' that makes the edge}} for every source."""
    graph = {}
    for here, folders, files in os.walk(root):
        rel = os.path.relpath(here, root).replace(os.sep, "/")
        if rel == ".":
            folders[:] = [f for f in folders if f not in SKIPPED_FOLDERS and not f.startswith(".")]
            continue
        folders.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_ENDINGS) or name.endswith(TEST_ENDINGS):
                continue
            source = node_of(rel)
            edges = graph.setdefault(source, {})
            with open(os.path.join(here, name), encoding="utf-8") as f:
                text = f.read()
            for included in INCLUDE.findall(text):
                if "/" not in included:
                    continue  # a header beside the file, or a system-style name
                target = node_of(included.rsplit("/", 1)[0])
                if target != source and target not in edges:
                    edges[target] = f"{rel}/{name}: #include \"{included}\""
    # Only folders that hold sources are nodes: an include of something else is not ours.
    for edges in graph.values():
        for target in [t for t in edges if t not in graph]:
            del edges[target]
    return graph


def loops(graph):
    """The strongly connected groups of more than one folder, each as a sorted list."""
    index, low, on_stack, stack, groups = {}, {}, set(), [], []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph.get(v, {})):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return sorted(groups)


def cycle_in(graph, group):
    """One closed path through the group, from its first folder back to it."""
    members = set(group)
    start = group[0]
    path, seen = [start], {start}

    def walk(v):
        for w in sorted(graph[v]):
            if w == start and len(path) > 1:
                return True
            if w in members and w not in seen:
                seen.add(w)
                path.append(w)
                if walk(w):
                    return True
                path.pop()
        return False

    walk(start)
    return path + [start]


def problems(graph):
    """Every fault as a readable paragraph; empty when the layering is sound."""
    found = []
    for target, where in sorted(graph.get("engine", {}).items()):
        found.append(f"engine includes the game's {target}/:\n  {where}")
    # The engine's reach into the game is reported above; leaving it out of the loops keeps each
    # fault said once.
    game = {node: edges for node, edges in graph.items() if node != "engine"}
    for group in loops(game):
        cycle = cycle_in(game, group)
        lines = [f"include loop among {', '.join(group)}:"]
        for a, b in zip(cycle, cycle[1:]):
            lines.append(f"  {a} -> {b}   ({graph[a][b]})")
        found.append("\n".join(lines))
    return found


def self_test():
    """A small tree with a loop and an engine that reaches into the game, then with neither."""
    def tree(root, files):
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)

    base = {
        "engine/scene/world.h": '#include "engine/math/vec.h"\n',
        "engine/math/vec.h": '#include "engine/scene/world.h"\n',  # inside the engine: fine
        "ui/label.h": '#include "engine/scene/world.h"\n#include <string>\n',
        "garden/garden.cpp": '#include "ui/label.h"\n#include "garden/garden.h"\n',
        "garden/garden.h": "",
        "garden/garden_test.cpp": '#include "app/root.h"\n',  # tests sit on top: ignored
        "app/root.cpp": '#include "garden/garden.h"\n',
        "tests/x.cpp": '#include "app/root.h"\n',
    }
    faults = {
        "ui/label.cpp": '#include "shop/shop.h"\n',
        "shop/shop.h": '  #  include "garden/garden.h"\n',
        "garden/more.h": '#include "ui/label.h"\n',
        "engine/scene/world.cpp": '#include "ui/label.h"\n',
    }
    failures = []
    with tempfile.TemporaryDirectory() as sound, tempfile.TemporaryDirectory() as broken:
        tree(sound, base)
        tree(broken, {**base, **faults})
        if problems(include_graph(sound)):
            failures.append(f"a sound tree was faulted: {problems(include_graph(sound))}")
        found = problems(include_graph(broken))
        expected = [
            "engine includes the game's ui/:\n  engine/scene/world.cpp: #include \"ui/label.h\"",
            "include loop among garden, shop, ui:\n"
            "  garden -> ui   (garden/garden.cpp: #include \"ui/label.h\")\n"
            "  ui -> shop   (ui/label.cpp: #include \"shop/shop.h\")\n"
            "  shop -> garden   (shop/shop.h: #include \"garden/garden.h\")",
        ]
        if found != expected:
            failures.append("the broken tree gave:\n" + "\n".join(found))
    for failure in failures:
        print(failure, file=sys.stderr)
    print("self-test " + ("failed" if failures else "passed"))
    return 1 if failures else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    graph = include_graph(root)
    found = problems(graph)
    for fault in found:
        print(fault, file=sys.stderr)
    if found:
        print(f"{len(found)} layering fault(s) among the source folders", file=sys.stderr)
        return 1
    print(f"include graph: {len(graph)} folders, no loops, the engine includes nothing of the game")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
