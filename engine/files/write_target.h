#pragma once
// The check every writer of a file the player names makes before it opens it
// (the --record file, the driver's screenshots): only an absent path or a
// regular file is written. A FIFO would block the open until a reader comes, a
// device such as /dev/full swallows or refuses the writes, a directory is no
// file at all, and none of them should cost the player a hung game or a lost
// recording without a word.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Nothing when `file` may be opened for writing (it is absent, or a link leads
// to a regular file or to nothing yet); else the reason for the error line,
// "not a regular file". Anything the check cannot see is left to the open,
// whose own error then names it.
std::optional<std::string> refusedWriteTarget(const std::filesystem::path& file);

}  // namespace engine
