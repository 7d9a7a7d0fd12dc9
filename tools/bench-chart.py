#!/usr/bin/env python3
"""Draws the benchmark's ratios from its CSV as a PNG bar chart: one bar per ratio (the median of its
rounds), a line across the bar from the lowest to the highest round, the target marked on it, green
where met, red where not, grey where the row has no target.  bench-chart.py RESULTS.csv CHART.png"""
import csv
import re
import sys

from PIL import Image, ImageDraw, ImageFont

rows = [r for r in csv.DictReader(open(sys.argv[1], newline="")) if r["unit"] == "x"]
width, bar_height, left, right = 980, 26, 520, 40
height = 40 + bar_height * len(rows) + 30
image = Image.new("RGB", (width, height), "white")
draw = ImageDraw.Draw(image)
font = ImageFont.load_default()
top_value = max([float(r["high"] or r["value"]) for r in rows] + [2.5])
scale = (width - left - right) / top_value
draw.text((10, 10), "Zefirolo benchmark: ratios measured side by side (the line is the target)", fill="black", font=font)
for i, row in enumerate(rows):
    y = 40 + i * bar_height
    value = float(row["value"])
    colour = {"yes": (60, 160, 60), "no": (200, 60, 60)}.get(row["met"], (160, 160, 160))  # grey: no target
    draw.text((10, y + 6), row["measure"][:80], fill="black", font=font)
    draw.rectangle([left, y + 4, left + value * scale, y + bar_height - 4], fill=colour)
    if row["low"] and row["high"]:
        middle = y + bar_height // 2
        draw.line([left + float(row["low"]) * scale, middle, left + float(row["high"]) * scale, middle], fill=(70, 70, 70))
    draw.text((left + max(value, float(row["high"] or 0)) * scale + 4, y + 6), f"{value:.2f}", fill="black",
              font=font)
    target = re.search(r"[\d.]+", row["target"] or "")
    if target:
        x = left + float(target.group()) * scale
        draw.line([x, y + 1, x, y + bar_height - 1], fill="black", width=2)
image.save(sys.argv[2])
