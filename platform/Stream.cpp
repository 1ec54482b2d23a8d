// Byte streams over embedded files (read-only, in memory) and disk files.
#include "platform/Stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/Embedded.h"
#include "platform/Warning.h"

namespace platform {

uint16_t Stream::ReadUShort() {
  int lo = ReadByte();
  int hi = ReadByte();
  if (lo < 0) lo = 0;
  if (hi < 0) hi = 0;
  return static_cast<uint16_t>(lo | (hi << 8));
}

std::string Stream::ReadLine(size_t keep, bool* sawNul) {
  std::string line;
  bool nul = false;
  for (std::span<const unsigned char> bytes = Peek(); !bytes.empty(); bytes = Peek()) {
    const void* feed = std::memchr(bytes.data(), '\n', bytes.size());
    const size_t length =
        feed ? static_cast<size_t>(static_cast<const unsigned char*>(feed) - bytes.data()) : bytes.size();
    if (!nul && length > 0) nul = std::memchr(bytes.data(), 0, length) != nullptr;
    for (size_t i = 0; i < length && line.size() < keep; ++i) {
      if (bytes[i] != '\r') line.push_back(static_cast<char>(bytes[i]));
    }
    Skip(feed ? length + 1 : length);
    if (feed) break;
  }
  if (sawNul) *sawNul = nul;
  return line;
}

bool Stream::WriteByte(int value) {
  unsigned char byte = static_cast<unsigned char>(value);
  return WriteBytes(&byte, 1);
}

bool Stream::WriteInt(int32_t value) {
  uint32_t bits = static_cast<uint32_t>(value);
  unsigned char bytes[4] = {
      static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
      static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)};
  return WriteBytes(bytes, sizeof bytes);
}

bool Stream::WriteString(std::string_view text) { return WriteBytes(text.data(), text.size()); }

namespace {

// A read-only view of an embedded file; the data lives as long as the program.
class MemoryStream : public Stream {
 public:
  MemoryStream(const unsigned char* data, size_t size) : data_(data), size_(size) {}

  int ReadByte() override { return pos_ < size_ ? data_[pos_++] : -1; }
  bool Eof() override { return pos_ >= size_; }
  bool WriteBytes(const void*, size_t) override { return false; }
  void Close() override { pos_ = size_; }
  std::span<const unsigned char> Peek() override { return {data_ + pos_, size_ - pos_}; }
  void Skip(size_t count) override { pos_ += std::min(count, size_ - pos_); }

 private:
  const unsigned char* data_;
  size_t size_;
  size_t pos_ = 0;
};

// Reads go through a buffer of our own, filled a block at a time, so that
// taking one byte is neither a call into the C library nor a lock.
class FileStream : public Stream {
 public:
  FileStream(std::FILE* file, bool canRead, bool canWrite)
      : file_(file), canRead_(canRead), canWrite_(canWrite) {}
  ~FileStream() override { Close(); }

  int ReadByte() override {
    if (!Fill()) return -1;
    return buffer_[pos_++];
  }

  bool Eof() override { return !Fill(); }

  std::span<const unsigned char> Peek() override {
    if (!Fill()) return {};
    return {buffer_.data() + pos_, end_ - pos_};
  }

  void Skip(size_t count) override { pos_ += std::min(count, end_ - pos_); }

  bool WriteBytes(const void* data, size_t size) override {
    if (!file_ || !canWrite_) return false;
    Switch(Op::kWrite);
    return std::fwrite(data, 1, size, file_) == size;
  }

  void Close() override {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    pos_ = end_ = 0;
  }

 private:
  enum class Op { kNone, kRead, kWrite };
  static constexpr size_t kBlock = 16384;

  // True when at least one unread byte is in the buffer.
  bool Fill() {
    if (pos_ < end_) return true;
    if (!file_ || !canRead_) return false;
    Switch(Op::kRead);
    if (buffer_.empty()) buffer_.resize(kBlock);
    pos_ = 0;
    end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    return end_ > 0;
  }

  // C streams need a positioning call between reading and writing. Bytes
  // read ahead into the buffer and not taken are given back first, so a
  // write lands right after the last byte the caller read.
  void Switch(Op op) {
    if (last_ == Op::kRead && op == Op::kWrite) {
      std::fseek(file_, -static_cast<long>(end_ - pos_), SEEK_CUR);
      pos_ = end_ = 0;
    } else if (last_ != Op::kNone && last_ != op) {
      std::fseek(file_, 0, SEEK_CUR);
    }
    last_ = op;
  }

  std::FILE* file_;
  bool canRead_;
  bool canWrite_;
  Op last_ = Op::kNone;
  std::vector<unsigned char> buffer_;
  size_t pos_ = 0;
  size_t end_ = 0;
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

constexpr mode_t kAnyRead = S_IRUSR | S_IRGRP | S_IROTH;
constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

// Opens a disk file. Writing needs a file whose permission bits allow it:
// the superuser would otherwise write over (or truncate) a read-only file.
// On failure, *failure (when given) says why.
std::FILE* OpenDiskFile(const std::string& path, StreamMode mode, OpenFailure* failure = nullptr) {
  auto fail = [failure, &path](int error, std::string reason = {}) -> std::FILE* {
    if (failure) {
      // A link that leads nowhere stands there: only nothing at all is missing.
      struct stat link;
      failure->missing = error == ENOENT && lstat(path.c_str(), &link) != 0 && errno == ENOENT;
      failure->why = reason.empty() ? std::strerror(error) : std::move(reason);
    }
    return nullptr;
  };
  struct stat info;
  const bool exists = stat(path.c_str(), &info) == 0;
  const int statError = errno;
  if (exists && S_ISDIR(info.st_mode)) return fail(EISDIR);
  if (exists && !S_ISREG(info.st_mode)) return fail(0, "not a regular file");
  if (mode != StreamMode::kRead && exists && !(info.st_mode & kAnyWrite)) return fail(EACCES);
  if (mode == StreamMode::kReadWrite && !exists) return fail(statError);
  if (mode == StreamMode::kReadWrite && !(info.st_mode & kAnyRead)) return fail(EACCES);
  const char* fopenMode = mode == StreamMode::kRead ? "rb" : mode == StreamMode::kWrite ? "wb" : "r+b";
  std::FILE* file = std::fopen(path.c_str(), fopenMode);
  if (!file) return fail(errno);
  return file;
}

// The folder that holds `path` ("." for a bare name).
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Empty when a regular file that can be read and written stands at `path`
// afterwards, else why not. The file is opened without truncating and
// without following a link (O_NOFOLLOW: a link in its place, dangling or
// not, is left as it is), and without waiting for a reader of a pipe.
std::string MakeMarker(const std::string& path) {
  struct stat info;
  if (lstat(path.c_str(), &info) != 0 && errno == ENOENT) {
    // The permission bits decide, also for the superuser, whom the system
    // would let create a file in a read-only folder.
    struct stat folder;
    if (stat(FolderOf(path).c_str(), &folder) == 0 && !(folder.st_mode & kAnyWrite)) return std::strerror(EACCES);
  }
  const int fd = open(path.c_str(), O_CREAT | O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (errno == ELOOP) return "a symbolic link is in its place, and links are not followed";
    return std::strerror(errno);
  }
  std::string reason;
  if (fstat(fd, &info) != 0) {
    reason = std::strerror(errno);
  } else if (!S_ISREG(info.st_mode)) {
    reason = "not a regular file";
  } else if (!(info.st_mode & kAnyRead) || !(info.st_mode & kAnyWrite)) {
    reason = std::strerror(EACCES);  // start-up would not count it
  }
  if (close(fd) != 0 && reason.empty()) reason = std::strerror(errno);
  return reason;
}

}  // namespace

std::string HostPath(const std::string& location) {
  std::string path = location;
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}

StreamPtr OpenStream(const std::string& location, StreamMode mode, OpenFailure& failure) {
  auto fail = [&failure](bool missing, const char* reason) -> StreamPtr {
    failure.missing = missing;
    failure.why = reason;
    return nullptr;
  };
  size_t sep = location.find("::");
  if (sep != std::string::npos && EqualsIgnoreCase(std::string_view(location).substr(0, sep), "incbin")) {
    if (mode != StreamMode::kRead) return fail(false, "embedded files open for reading only");
    const EmbeddedFile* file = FindEmbeddedFile(std::string_view(location).substr(sep + 2));
    if (!file) return fail(true, "no embedded file of that name");
    return std::make_unique<MemoryStream>(file->data, file->size);
  }
  if (location.empty()) return fail(true, "no name");
  return OpenDiskStream(HostPath(location), mode, failure);
}

StreamPtr OpenDiskStream(const std::string& path, StreamMode mode, OpenFailure& failure) {
  std::FILE* file = OpenDiskFile(path, mode, &failure);
  if (!file) return nullptr;
  return std::make_unique<FileStream>(file, mode != StreamMode::kWrite, mode != StreamMode::kRead);
}

StreamPtr OpenStream(const std::string& location, StreamMode mode, std::string* why) {
  OpenFailure failure;
  StreamPtr stream = OpenStream(location, mode, failure);
  if (!stream && why) *why = std::move(failure.why);
  return stream;
}

bool CreateEmptyFile(const std::string& path) {
  if (path.empty()) return false;
  std::FILE* file = OpenDiskFile(HostPath(path), StreamMode::kWrite);
  if (!file) return false;
  return std::fclose(file) == 0;
}

bool CreateMarkerFile(const std::string& path) {
  const std::string reason = path.empty() ? std::string("no name") : MakeMarker(HostPath(path));
  if (reason.empty()) return true;
  WriteWarning(path + ": cannot be written (" + reason + ")");
  return false;
}

}  // namespace platform
