"""The generators' command line: [resources-folder], by default this
repository's Resources/; every file is written under it."""

from pathlib import Path

RESOURCES = Path(__file__).resolve().parent.parent.parent / "Resources"


def resources_root(argv):
    return Path(argv[1]) if len(argv) > 1 else RESOURCES


def write_files(root, files):
    """Writes relative path -> bytes under root, saying what it wrote."""
    for relative, data in sorted(files.items()):
        path = root / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
        print(f"wrote {path} ({len(data)} bytes)")


def generate(usage, outputs, argv):
    """Writes outputs() (relative path -> bytes); more than one argument prints usage."""
    if len(argv) > 2:
        print(usage)
        return 2
    write_files(resources_root(argv), outputs())
    return 0
