#pragma once

#include <optional>
#include <string>

namespace corvamap {

// What makes a file itself, whatever name or link reaches it.
struct TFileIdentity {
  unsigned long long Device = 0;
  unsigned long long Inode = 0;

  bool operator==(const TFileIdentity&) const = default;
  bool operator<(const TFileIdentity& other) const {
    return Device != other.Device ? Device < other.Device : Inode < other.Inode;
  }
};

// The identity of the file `path` names, links followed; none when it does
// not exist or cannot be looked at.
std::optional<TFileIdentity> IdentityOf(const std::string& path);

// The identity of the file open as `descriptor` (standard output); none
// when it is not open.
std::optional<TFileIdentity> IdentityOfOpenFile(int descriptor);

// The identity of the folder `path` names, links followed; none when it
// names no existing folder.
std::optional<TFileIdentity> FolderIdentityOf(const std::string& path);

}  // namespace corvamap
