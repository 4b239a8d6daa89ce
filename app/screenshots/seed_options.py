#!/usr/bin/env python3
"""seed_options.py DB KEY=N... : an options database holding these options, in the game's stored
form (KEY + "Value" and KEY + "Type"), for screenshots that start mid-way. N is a whole number;
"yes" and "no" store a switch (Gift0=yes)."""
import sqlite3
import sys

if len(sys.argv) < 3:
    sys.exit("usage: seed_options.py DB KEY=N...")
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE IF NOT EXISTS kv ( key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID")
for pair in sys.argv[2:]:
    key, value = pair.split("=", 1)
    tag = "Boolean" if value in ("yes", "no") else "Int"
    number = {"yes": 1, "no": 0}.get(value)
    db.execute("INSERT OR REPLACE INTO kv VALUES (?, 0, ?)", (key + "Value", int(value) if number is None else number))
    db.execute("INSERT OR REPLACE INTO kv VALUES (?, 2, ?)", (key + "Type", tag))
db.commit()
