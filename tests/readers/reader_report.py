"""The readers' report of one file: each problem a line, or one line saying that all readers agreed."""


def report(label, problems, agreed):
    """Prints each text of `problems` ({reader: [texts]}) after `label`, or `agreed` when there are
    none; returns whether there were any."""
    found = False
    for reader, texts in problems.items():
        for text in texts:
            print(f"{label}, {reader}: {text}")
            found = True
    if not found:
        print(f"{label}: {agreed}")
    return found
