/*
 * Creates a uniquely named directory under the system's temporary path and deletes it with its
 * owner, while the helpers move whole files as raw bytes so that tests can compare or damage them
 * exactly.
 */
#pragma once
// A scratch data folder per test, removed afterwards, plus the file helpers the store tests share.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>

namespace prefs_test {

class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter{0};
    std::error_code ec;
    // The process id separates parallel runs, the counter separates folders within one process,
    // and the random part guards against leftovers under a reused id.
    const std::string name = "corvanta-prefs-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
                             "-" + std::to_string(std::random_device{}());
    path_ = std::filesystem::temp_directory_path(ec) / name;
    std::filesystem::create_directories(path_, ec);
  }
  ~TempFolder() {
    // The error code overload reports failure without throwing filesystem errors out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A file that cannot be opened reads as an empty string, just like an empty file.
inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace prefs_test
