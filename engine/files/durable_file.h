#pragma once
// Writing files that must survive a crash or a power cut: the text is on the
// disk, not only in the system's cache, before the call answers. Used for the
// temporaries and the commit marker of the game's save, and for the level
// editor's map.
#include <filesystem>
#include <string>

namespace engine {

// Creates or replaces `file` with `text` and flushes it to the disk. Refuses
// anything that is not a regular file (a FIFO would block, a link could lead
// anywhere): false with `why` set, for the log, when anything fails, in which
// case `file` may be left partly written.
bool writeFileDurably(const std::filesystem::path& file, const std::string& text, std::string& why);

// Replaces `file` with `text` as one step: the text goes to a temporary beside
// it (FILE.saving), flushed, which is then renamed over the file and the
// directory flushed. A crash leaves the old file or the new one, never half of
// either. Only a regular file or nothing may stand at `file`: a link (which
// could lead out of the folder), a FIFO, a directory or a device is refused
// without being opened. False with `why` when anything fails; the old file is
// then as it was and no temporary is left, except when only the last flush of
// the directory fails, after the new file is already in place.
bool replaceFileDurably(const std::filesystem::path& file, const std::string& text, std::string& why);

// Flushes a directory's entries (names created, renamed or removed) to the disk.
// A no-op where the platform has no such call.
bool syncDirectory(const std::filesystem::path& dir, std::string& why);

}  // namespace engine
