#pragma once
// Writing files that must survive a crash or a power cut: the text is on the
// disk, not only in the system's cache, before the call answers. Used for the
// temporaries and the commit marker of the game's save.
#include <filesystem>
#include <string>

namespace engine {

// Creates or replaces `file` with `text` and flushes it to the disk. Refuses
// anything that is not a regular file (a FIFO would block, a link could lead
// anywhere): false with `why` set, for the log, when anything fails, in which
// case `file` may be left partly written.
bool writeFileDurably(const std::filesystem::path& file, const std::string& text, std::string& why);

// Flushes a directory's entries (names created, renamed or removed) to the disk.
// A no-op where the platform has no such call.
bool syncDirectory(const std::filesystem::path& dir, std::string& why);

}  // namespace engine
