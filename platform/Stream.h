// Byte streams over embedded files ("incbin::name", the kind before "::"
// matched regardless of case) and disk files (any other location;
// backslashes are taken as path separators).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace platform {

enum class StreamMode { kRead, kWrite, kReadWrite };

class Stream {
 public:
  virtual ~Stream() = default;

  // The next byte, or -1 at the end.
  virtual int ReadByte() = 0;
  virtual bool Eof() = 0;
  virtual bool WriteBytes(const void* data, size_t size) = 0;
  virtual void Close() = 0;

  // The bytes that come next, as many as are at hand without waiting for
  // more than one read of the file; empty at the end. Valid until the next
  // call on the stream.
  virtual std::span<const unsigned char> Peek() = 0;
  // Passes over the first `count` bytes of what Peek() gave.
  virtual void Skip(size_t count) = 0;

  // Unsigned 16-bit little-endian; bytes past the end read as 0.
  uint16_t ReadUShort();
  // Up to the next line feed (not included); carriage returns are dropped.
  // At the end of the stream an empty string. Only the first `keep`
  // characters are kept; the rest of the line is passed over in blocks and
  // not stored, so a line of any length costs no more than a small buffer.
  // `sawNul`, when given, tells whether the line (all of it) held a NUL byte.
  std::string ReadLine(size_t keep = std::string::npos, bool* sawNul = nullptr);
  bool WriteByte(int value);
  bool WriteInt(int32_t value);  // 32-bit little-endian
  bool WriteString(std::string_view text);  // raw bytes, no terminator
};

using StreamPtr = std::unique_ptr<Stream>;

// nullptr when the location cannot be opened in that mode, with the reason
// in *why when given ("No such file or directory"). Embedded files open for
// reading only. kWrite creates or truncates; kReadWrite needs an existing
// file that can be both read and written. Only regular files are opened: a
// folder or a pipe in their place is refused without waiting on it.
StreamPtr OpenStream(const std::string& location, StreamMode mode, std::string* why = nullptr);

// Why OpenStream could not open a location.
struct OpenFailure {
  // Nothing stands there: no disk file (nor a link) of that name, no embedded file of that name.
  bool missing = false;
  std::string why;  // the reason, as OpenStream's *why gives it
};
// OpenStream that also tells a missing file from one that stands there and
// cannot be opened (a folder, a pipe, a file without permission, a loop of links).
StreamPtr OpenStream(const std::string& location, StreamMode mode, OpenFailure& failure);

// OpenStream for the disk file at exactly `path`: no embedded kind, and a
// backslash is a backslash (for paths given on a command line).
StreamPtr OpenDiskStream(const std::string& path, StreamMode mode, OpenFailure& failure);

// Creates (or truncates to) an empty disk file. False on failure.
bool CreateEmptyFile(const std::string& path);

// A marker file, whose being there is all that counts: created empty when
// nothing stands at `path`, while an existing file keeps its contents and a
// symbolic link is never followed (a dangling one makes nothing). True when
// a regular file that can be both read and written stands there afterwards;
// otherwise false, after one line on standard error that names `path` and
// the reason ("surprise.bin: cannot be written (Is a directory)").
bool CreateMarkerFile(const std::string& path);

// A disk location with backslashes mapped to the host's separator.
std::string HostPath(const std::string& location);

}  // namespace platform
