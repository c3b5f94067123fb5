"""Renders SVG text to PNG files with rsvg-convert (librsvg)."""

import os
import subprocess


def render(svg_text, target, width, height):
    """Writes target as a width x height PNG. The SVG carries its own
    viewBox; rsvg-convert scales it to the requested pixel size."""
    os.makedirs(os.path.dirname(target), exist_ok=True)
    subprocess.run(
        ["rsvg-convert", "-w", str(width), "-h", str(height), "-f", "png",
         "-o", target],
        input=svg_text.encode("utf-8"), check=True)


def document(view_w, view_h, body, defs="", aspect="xMidYMid meet"):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {view_w} {view_h}" '
            f'preserveAspectRatio="{aspect}">'
            f'<defs>{defs}</defs>{body}</svg>')
