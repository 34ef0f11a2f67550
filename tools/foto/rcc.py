"""Reads the files out of a compiled Qt resource archive (.rcc).

Only what the import needs: the tree of names and the data, plain or
zlib-compressed, of format versions 1 to 3.
"""
import struct
import zlib


def _u16(b, at):
    return struct.unpack_from(">H", b, at)[0]


def _u32(b, at):
    return struct.unpack_from(">I", b, at)[0]


def read_rcc(path):
    """Returns {"path/in/archive": bytes} for every file of the archive."""
    with open(path, "rb") as f:
        b = f.read()
    if b[:4] != b"qres":
        raise ValueError(f"{path}: not a Qt resource archive")
    version, tree, data, names = struct.unpack_from(">IIII", b, 4)
    entry_size = 14 if version == 1 else 22

    def name_at(offset):
        length = _u16(b, names + offset)
        raw = b[names + offset + 6 : names + offset + 6 + 2 * length]
        return raw.decode("utf-16-be")

    files = {}

    def walk(index, prefix):
        at = tree + index * entry_size
        name_off = _u32(b, at)
        flags = _u16(b, at + 4)
        name = "" if index == 0 else name_at(name_off)
        path = f"{prefix}/{name}" if prefix else name
        if flags & 2:  # directory
            count, first = struct.unpack_from(">II", b, at + 6)
            for child in range(first, first + count):
                walk(child, path)
            return
        data_off = _u32(b, at + 10)
        size = _u32(b, data + data_off)
        blob = b[data + data_off + 4 : data + data_off + 4 + size]
        if flags & 1:
            blob = zlib.decompress(blob[4:])
        elif flags & 4:
            raise ValueError(f"{path}: zstd-compressed resources are not supported")
        files[path] = blob

    walk(0, "")
    return files


if __name__ == "__main__":
    import sys

    for name, blob in sorted(read_rcc(sys.argv[1]).items()):
        print(len(blob), name)
