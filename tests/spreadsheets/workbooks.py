# SPDX-FileCopyrightText: 2026 The Dravicon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The workbooks an engineer keeps: written with openpyxl, then exported by
# the spreadsheets themselves (make-exports.sh). Run with Debian's python3.
#
# usage: python3 workbooks.py <folder>
import sys

from openpyxl import Workbook

folder = sys.argv[1]

# Links: an ID, notes with commas, quotes, a dash and a line break, units in
# the header, percent efficiencies, an empty row and a total row.
book = Workbook()
sheet = book.active
sheet.title = "Links"
sheet.append(["Link", "Diameter (m)", "Frequency (GHz)", "Efficiency (%)", "Notes"])
rows = [
    ["A1", 1.2, 12, 0.6, "Zürich – Bern, roof"],
    ["B2", 2.4, 10.7, 0.55, 'mast "North", 30 m'],
    [None, None, None, None, None],
    ["C3", 0.9, 38, 0.65, "two\nlines"],
]
for row in rows:
    sheet.append(row)
sheet.append(["Total", "=SUM(B2:B5)", None, None, None])
for r in range(2, 7):
    sheet.cell(r, 2).number_format = "0.0"
    sheet.cell(r, 3).number_format = "0.00"
    sheet.cell(r, 4).number_format = "0%"
book.save(f"{folder}/links.xlsx")

# Far-field ranges and frequencies in whole numbers with thousands
# separators (#,##0), and nothing else: no cell shows the decimal mark.
book = Workbook()
sheet = book.active
sheet.title = "Ranges"
sheet.append(["ID", "Far-field range (m)", "Frequency (MHz)"])
for row in [["R1", 1500, 12000], ["R2", 800, 2400], ["R3", 2500, 38000]]:
    sheet.append(row)
for r in range(2, 5):
    for c in (2, 3):
        sheet.cell(r, c).number_format = "#,##0"
book.save(f"{folder}/ranges.xlsx")

# The same with an efficiency to one decimal: its cells show the mark.
book = Workbook()
sheet = book.active
sheet.title = "Ranges"
sheet.append(["ID", "Far-field range (m)", "Frequency (MHz)", "Efficiency"])
for row in [["R1", 1500, 12000, 55], ["R2", 800, 2400, 60.5], ["R3", 2500, 38000, 65]]:
    sheet.append(row)
for r in range(2, 5):
    for c in (2, 3):
        sheet.cell(r, c).number_format = "#,##0"
    sheet.cell(r, 4).number_format = "0.0"
book.save(f"{folder}/ranges-efficiency.xlsx")

# Remarks whose header holds commas: two semicolons, two commas.
book = Workbook()
sheet = book.active
sheet.append(["Diameter (m)", "Frequency (GHz)", "Remarks (site, mast, hop)"])
sheet.append([1.8, 11.7, "Basel"])
sheet.append([3.7, 6.5, "hop 2"])
for r in range(2, 4):
    sheet.cell(r, 1).number_format = "0.0"
    sheet.cell(r, 2).number_format = "0.0"
book.save(f"{folder}/remarks.xlsx")

# Blank spacer columns and two columns of notes.
book = Workbook()
sheet = book.active
sheet.append(["Link", None, "Diameter (m)", "Frequency (GHz)", None, "Notes", "Notes"])
sheet.append(["A1", None, 1.2, 12, None, "roof", "north side"])
sheet.cell(2, 3).number_format = "0.0"
book.save(f"{folder}/notes.xlsx")
