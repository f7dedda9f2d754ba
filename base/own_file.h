// The program's own files (settings, histories, bookmarks, tables, fonts, the desktop's lists
// it keeps) are read only when they are regular files, and only up to a bound: a FIFO in
// their place would block the open for good, a device or a link to one could read without end.
#pragma once
#include <cstddef>
#include <string>

namespace lumora {

// Settings and histories hold kilobytes, the largest data file (a 24-dot font) less than one
// megabyte; anything past this bound is no file of ours.
inline constexpr size_t kOwnFileMaxBytes = size_t(16) << 20;

// The whole of `path` when it is a regular file of at most `limit` bytes. False with errno set
// otherwise: ENOENT when it is missing, ENOTSUP when it is no regular file (a FIFO, a device,
// a folder), EFBIG when it holds more than `limit` bytes, else why it could not be read.
bool ReadOwnFile(const std::string& path, std::string& bytes, size_t limit = kOwnFileMaxBytes);

// Why an own file was passed over, for a message: "not a regular file", "too large", or the
// system's reason.
std::string OwnFileProblem(int error);

}  // namespace lumora
