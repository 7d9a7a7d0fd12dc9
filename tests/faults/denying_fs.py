#!/usr/bin/env python3
"""A tiny read-only FUSE file system whose server refuses some opens, whoever asks: root included.

Unix permissions do not stop root, but a FUSE server answers every open itself, so this is how a file
that cannot be read and a folder that cannot be entered are made on a machine where everything runs
as root. Its root folder holds:

    leggibile.txt   a file anyone may read ("dati\\n")
    segreto.txt     a file of the same size whose every open is refused (EACCES)
    negata          a folder whose every open, look-up and access check is refused (EACCES)

Speaks the kernel's FUSE protocol on /dev/fuse directly (version 7.31), with nothing but the standard
library; mounts itself with mount(2) and serves until it is unmounted.

    denying_fs.py MOUNT_POINT
"""
import ctypes
import errno
import os
import stat
import struct
import sys
import time

FUSE_LOOKUP, FUSE_FORGET, FUSE_GETATTR = 1, 2, 3
FUSE_OPEN, FUSE_READ, FUSE_STATFS, FUSE_RELEASE = 14, 15, 17, 18
FUSE_FLUSH, FUSE_INIT, FUSE_OPENDIR, FUSE_READDIR, FUSE_RELEASEDIR = 25, 26, 27, 28, 29
FUSE_ACCESS, FUSE_INTERRUPT, FUSE_DESTROY, FUSE_BATCH_FORGET = 34, 36, 38, 42
NO_REPLY = {FUSE_FORGET, FUSE_BATCH_FORGET, FUSE_INTERRUPT}

IN_HEADER = struct.Struct("<IIQQIIII")   # len, opcode, unique, nodeid, uid, gid, pid, padding
OUT_HEADER = struct.Struct("<IiQ")       # len, error, unique
ATTR = struct.Struct("<QQQQQQIIIIIIIIII")
READ_IN = struct.Struct("<QQII")         # fh, offset, size, read_flags (the rest is not needed)

ROOT = 1
CONTENT = b"dati\n"


class Node:
    def __init__(self, ino, name, mode, content=b"", refused=False, children=()):
        self.ino, self.name, self.mode = ino, name, mode
        self.content, self.refused, self.children = content, refused, list(children)


NODES = {}
for node in (
    Node(2, "leggibile.txt", stat.S_IFREG | 0o644, CONTENT),
    Node(3, "segreto.txt", stat.S_IFREG | 0o644, CONTENT, refused=True),
    Node(4, "negata", stat.S_IFDIR | 0o755, refused=True),
):
    NODES[node.ino] = node
NODES[ROOT] = Node(ROOT, "", stat.S_IFDIR | 0o755, children=[2, 3, 4])
STARTED = int(time.time())


def attr(node):
    size = len(node.content)
    nlink = 2 if stat.S_ISDIR(node.mode) else 1
    return ATTR.pack(node.ino, size, (size + 511) // 512, STARTED, STARTED, STARTED, 0, 0, 0,
                     node.mode, nlink, 0, 0, 0, 4096, 0)


def entry(node):
    # Valid for one second: the kernel asks again soon, but not for every call.
    return struct.pack("<QQQQII", node.ino, 0, 1, 1, 0, 0) + attr(node)


def directory_entries(node):
    entries = [(node.ino, ".", stat.S_IFDIR), (ROOT, "..", stat.S_IFDIR)]
    entries += [(NODES[c].ino, NODES[c].name, stat.S_IFMT(NODES[c].mode)) for c in node.children]
    return entries


def handle(opcode, nodeid, body):
    """Returns (error, reply body); error is 0 or an errno value."""
    node = NODES.get(nodeid)
    if opcode == FUSE_INIT:
        major, minor, max_readahead, _flags = struct.unpack_from("<IIII", body)
        if major != 7:
            return errno.EPROTO, b""
        return 0, struct.pack("<IIIIHHIIHH8I", 7, 31, max_readahead, 0, 16, 12, 65536, 1, 0, 0, *([0] * 8))
    if opcode == FUSE_DESTROY:
        return 0, b""
    if node is None:
        return errno.ENOENT, b""
    if opcode == FUSE_LOOKUP:
        if node.refused:
            return errno.EACCES, b""
        name = body.split(b"\0", 1)[0].decode("utf-8", "surrogateescape")
        for child in node.children:
            if NODES[child].name == name:
                return 0, entry(NODES[child])
        return errno.ENOENT, b""
    if opcode == FUSE_GETATTR:
        return 0, struct.pack("<QII", 1, 0, 0) + attr(node)
    if opcode in (FUSE_OPEN, FUSE_OPENDIR):
        if node.refused:
            return errno.EACCES, b""
        if (opcode == FUSE_OPENDIR) != stat.S_ISDIR(node.mode):
            return errno.ENOTDIR if opcode == FUSE_OPENDIR else errno.EISDIR, b""
        return 0, struct.pack("<QII", nodeid, 0, 0)
    if opcode == FUSE_READ:
        _fh, offset, size, _ = READ_IN.unpack_from(body)
        return 0, node.content[offset:offset + size]
    if opcode == FUSE_READDIR:
        _fh, offset, size, _ = READ_IN.unpack_from(body)
        reply = b""
        entries = directory_entries(node)
        for index in range(offset, len(entries)):
            ino, name, kind = entries[index]
            raw = name.encode("utf-8", "surrogateescape")
            record = struct.pack("<QQII", ino, index + 1, len(raw), kind >> 12) + raw
            record += b"\0" * (-len(record) % 8)
            if len(reply) + len(record) > size:
                break
            reply += record
        return 0, reply
    if opcode == FUSE_ACCESS:
        return (errno.EACCES if node.refused else 0), b""
    if opcode in (FUSE_RELEASE, FUSE_RELEASEDIR, FUSE_FLUSH):
        return 0, b""
    if opcode == FUSE_STATFS:
        return 0, struct.pack("<QQQQQIIII6I", 16, 0, 0, 16, 0, 4096, 255, 4096, 0, *([0] * 6))
    return errno.ENOSYS, b""


def mount(point):
    fd = os.open("/dev/fuse", os.O_RDWR)
    libc = ctypes.CDLL(None, use_errno=True)
    libc.mount.argtypes = [ctypes.c_char_p, ctypes.c_char_p, ctypes.c_char_p, ctypes.c_ulong, ctypes.c_char_p]
    ms_rdonly, ms_nosuid, ms_nodev = 1, 2, 4
    options = f"fd={fd},rootmode=40000,user_id={os.getuid()},group_id={os.getgid()}".encode()
    if libc.mount(b"zefirolo-denying", point.encode(), b"fuse.zefirolo", ms_rdonly | ms_nosuid | ms_nodev,
                  options) != 0:
        error = ctypes.get_errno()
        raise OSError(error, f"mount {point}: {os.strerror(error)}")
    return fd


def serve(fd):
    while True:
        try:
            request = os.read(fd, 1 << 20)
        except OSError as error:
            if error.errno in (errno.ENOENT, errno.EINTR, errno.EAGAIN):
                continue  # an interrupted request: the next one follows
            if error.errno == errno.ENODEV:
                return  # unmounted
            raise
        length, opcode, unique, nodeid, *_ = IN_HEADER.unpack_from(request)
        if opcode in NO_REPLY:
            continue
        error, body = handle(opcode, nodeid, request[IN_HEADER.size:length])
        if error:
            body = b""
        try:
            os.write(fd, OUT_HEADER.pack(OUT_HEADER.size + len(body), -error, unique) + body)
        except OSError as failure:
            if failure.errno != errno.ENOENT:  # the request was interrupted meanwhile
                raise
        if opcode == FUSE_DESTROY:
            return


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: denying_fs.py MOUNT_POINT")
    serve(mount(sys.argv[1]))


if __name__ == "__main__":
    main()
