#!/usr/bin/env python3
"""A baseline for the benchmark: indexed SQLite, with one GROUP BY over the journal's marks.

Usage: sqlite_baseline.py DATABASE MARKS
MARKS has a line for each listed pupil of each record: school, class, pupil, subject and mark (0 for
none), separated by tabs. The database is made from it, with an index that covers the query. Then
for each line read, the query runs once, and its milliseconds and the number of rows it gave are
printed.
"""
import sqlite3
import sys
import time

QUERY = ("SELECT school, class, pupil, subject, count(*), sum(mark > 0), sum(mark) FROM marks "
         "GROUP BY school, class, pupil, subject")


def main():
    database, marks = sys.argv[1:3]
    connection = sqlite3.connect(database)
    connection.execute(
        "CREATE TABLE marks (school TEXT, class TEXT, pupil TEXT, subject TEXT, mark INTEGER)")
    with open(marks, encoding="utf-8") as lines:
        connection.executemany("INSERT INTO marks VALUES (?, ?, ?, ?, ?)",
                               (line.rstrip("\n").split("\t") for line in lines))
    connection.execute("CREATE INDEX by_pupil ON marks (school, class, pupil, subject, mark)")
    connection.commit()
    plan = " ".join(str(row[-1]) for row in connection.execute("EXPLAIN QUERY PLAN " + QUERY))
    print("ready", plan, flush=True)
    for _ in sys.stdin:
        start = time.perf_counter()
        rows = connection.execute(QUERY).fetchall()
        print(f"{(time.perf_counter() - start) * 1000:.3f} {len(rows)}", flush=True)


if __name__ == "__main__":
    main()
