#pragma once

namespace corvamap {

// Copies the whole of the file `from` over the start of the file `to` and
// cuts `to` where `from` ends, keeping `to` itself (its inode, links and
// permissions). The room is reserved first where the file system can, so a
// disk too full for the copy fails before a byte of `to` changes. False,
// with errno set, on failure; `to` may then be partly overwritten.
bool CopyOver(int from, int to);

}  // namespace corvamap
