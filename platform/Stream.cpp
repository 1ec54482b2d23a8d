// Byte streams over embedded files (read-only, in memory) and disk files.
#include "platform/Stream.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdio>

#include "platform/Embedded.h"

namespace platform {

uint16_t Stream::ReadUShort() {
  int lo = ReadByte();
  int hi = ReadByte();
  if (lo < 0) lo = 0;
  if (hi < 0) hi = 0;
  return static_cast<uint16_t>(lo | (hi << 8));
}

std::string Stream::ReadLine() {
  std::string line;
  for (int c = ReadByte(); c >= 0 && c != '\n'; c = ReadByte()) {
    if (c != '\r') line.push_back(static_cast<char>(c));
  }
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

 private:
  const unsigned char* data_;
  size_t size_;
  size_t pos_ = 0;
};

class FileStream : public Stream {
 public:
  FileStream(std::FILE* file, bool canRead, bool canWrite)
      : file_(file), canRead_(canRead), canWrite_(canWrite) {}
  ~FileStream() override { Close(); }

  int ReadByte() override {
    if (!file_ || !canRead_) return -1;
    Switch(Op::kRead);
    int c = std::getc(file_);
    return c == EOF ? -1 : c;
  }

  bool Eof() override {
    if (!file_ || !canRead_) return true;
    Switch(Op::kRead);
    int c = std::getc(file_);
    if (c == EOF) return true;
    std::ungetc(c, file_);
    return false;
  }

  bool WriteBytes(const void* data, size_t size) override {
    if (!file_ || !canWrite_) return false;
    Switch(Op::kWrite);
    return std::fwrite(data, 1, size, file_) == size;
  }

  void Close() override {
    if (file_) std::fclose(file_);
    file_ = nullptr;
  }

 private:
  enum class Op { kNone, kRead, kWrite };

  // C streams need a positioning call between reading and writing.
  void Switch(Op op) {
    if (last_ != Op::kNone && last_ != op) std::fseek(file_, 0, SEEK_CUR);
    last_ = op;
  }

  std::FILE* file_;
  bool canRead_;
  bool canWrite_;
  Op last_ = Op::kNone;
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
std::FILE* OpenDiskFile(const std::string& path, StreamMode mode) {
  struct stat info;
  bool exists = stat(path.c_str(), &info) == 0;
  if (exists && !S_ISREG(info.st_mode)) return nullptr;
  if (mode != StreamMode::kRead && exists && !(info.st_mode & kAnyWrite)) return nullptr;
  if (mode == StreamMode::kReadWrite && (!exists || !(info.st_mode & kAnyRead))) return nullptr;
  const char* fopenMode = mode == StreamMode::kRead ? "rb" : mode == StreamMode::kWrite ? "wb" : "r+b";
  return std::fopen(path.c_str(), fopenMode);
}

}  // namespace

std::string HostPath(const std::string& location) {
  std::string path = location;
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}

StreamPtr OpenStream(const std::string& location, StreamMode mode) {
  size_t sep = location.find("::");
  if (sep != std::string::npos && EqualsIgnoreCase(std::string_view(location).substr(0, sep), "incbin")) {
    if (mode != StreamMode::kRead) return nullptr;
    const EmbeddedFile* file = FindEmbeddedFile(std::string_view(location).substr(sep + 2));
    if (!file) return nullptr;
    return std::make_unique<MemoryStream>(file->data, file->size);
  }
  std::FILE* file = location.empty() ? nullptr : OpenDiskFile(HostPath(location), mode);
  if (!file) return nullptr;
  return std::make_unique<FileStream>(file, mode != StreamMode::kWrite, mode != StreamMode::kRead);
}

bool CreateEmptyFile(const std::string& path) {
  if (path.empty()) return false;
  std::FILE* file = OpenDiskFile(HostPath(path), StreamMode::kWrite);
  if (!file) return false;
  return std::fclose(file) == 0;
}

}  // namespace platform
