#pragma once
// A text file a program adds lines to as things happen, for someone reading it at the same time
// (`tail -f`, a screen reader): opened for appending, never truncated, and every write handed to
// the system at once, so there is no buffer to flush and nothing is allocated once it is open. The
// path is taken as a plain file name (no shell sees it); anything but a regular file is refused.

#include <string>
#include <string_view>

namespace engine::platform {

class AppendFile {
 public:
  AppendFile() = default;
  ~AppendFile();
  AppendFile(const AppendFile&) = delete;
  AppendFile& operator=(const AppendFile&) = delete;

  // Opens (or creates) `path` for appending; false with the reason in `error` when it cannot, a
  // file already open staying open.
  bool Open(const std::string& path, std::string& error);
  bool IsOpen() const { return fd_ >= 0; }
  // Writes all of `bytes` at the end of the file; false when the system refused part of it (a full
  // disk). Later writes still try.
  bool Write(std::string_view bytes);
  void Close();

 private:
  int fd_ = -1;
};

}  // namespace engine::platform
