#!/usr/bin/python3
"""Typesets the manual's formulas (formulas.txt) with matplotlib's mathtext, one SVG drawing a
line, and touches a stamp file when all are written. Usage: render_formulas.py LIST FOLDER"""
import os
import sys

import matplotlib

matplotlib.use("svg")
from matplotlib.figure import Figure  # noqa: E402

# The printed text is 10.5 pt. The SVG reader that draws the formulas takes the drawing's
# points for the text layout's pixels, 96 an inch, so the type is set that much larger to
# print at the text's size.
FONT_SIZE = 10.5 * 96 / 72
matplotlib.rcParams.update({"mathtext.fontset": "dejavuserif", "svg.hashsalt": "spherion"})


def formulas(path):
    named = {}
    name = None
    with open(path, encoding="utf-8") as listing:
        for number, line in enumerate(listing, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            if not line.startswith(" "):
                name = line.strip()
                named[name] = []
            elif name is None:
                sys.exit(f"{path}:{number}: a formula's line before its name")
            else:
                named[name].append(line.strip())
    return named


def render(text, path):
    figure = Figure()
    figure.text(0, 0, text, fontsize=FONT_SIZE)
    temporary = path + ".tmp"
    figure.savefig(temporary, format="svg", bbox_inches="tight", pad_inches=0.01,
                   transparent=True, metadata={"Date": None})
    os.replace(temporary, path)


def main():
    listing, folder = sys.argv[1], sys.argv[2]
    os.makedirs(folder, exist_ok=True)
    for name, lines in formulas(listing).items():
        for number, text in enumerate(lines, 1):
            render(text, os.path.join(folder, f"{name}-{number}.svg"))
    with open(os.path.join(folder, "formulas.stamp"), "w", encoding="utf-8"):
        pass


if __name__ == "__main__":
    main()
