/*
 * Reduces a host path to a text that can be compared. Links at the end of the path are followed by
 * hand first, since their target may not exist yet; then an existing file is named by device and
 * inode, a missing one by its resolved directory plus its name.
 */
#include "platform/file_identity.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace {

// The kernel gives up on a chain of links at this length as well.
constexpr int longestLinkChain = 40;

}  // namespace

std::string directoryOfPath(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string lastPartOfPath(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string followedLinks(const std::string& path) {
  std::string current = path;
  for (int hop = 0; hop < longestLinkChain; ++hop) {
    struct stat st;
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    char target[PATH_MAX];
    // readlink writes no terminating zero, so the text is built from the returned length.
    const ssize_t length = ::readlink(current.c_str(), target, sizeof target - 1);
    if (length <= 0) return current;
    const std::string next(target, static_cast<size_t>(length));
    // A relative target counts from the link's own directory: "a/l" pointing to "../b/x" continues
    // as "a/../b/x".
    current = next[0] == '/' ? next : directoryOfPath(current) + "/" + next;
  }
  return path;
}

std::string fileIdentity(const std::string& path) {
  const std::string target = followedLinks(path);
  struct stat st;
  if (::stat(target.c_str(), &st) == 0)
    return "file " + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
  char directory[PATH_MAX];
  if (!::realpath(directoryOfPath(target).c_str(), directory)) return "";
  return std::string(directory) + "/" + lastPartOfPath(target);
}
