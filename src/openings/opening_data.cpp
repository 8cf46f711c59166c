/*
 * Finds the directory that holds the opening data, reads its five files and keeps one table built
 * from them for the rest of the run. StandardOpenings picks the first search directory that has
 * the first file; LoadOpeningTable then reads the volumes in parallel and merges them in file
 * order. Failures reach the caller as exceptions, also those raised on another thread.
 */
#include "openings/opening_data.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <thread>
#include <vector>

namespace mdx {

namespace {

constexpr std::array<const char*, 5> kFiles{"a.tsv", "b.tsv", "c.tsv", "d.tsv", "e.tsv"};
// Far more than a volume of the data set holds: a larger file is no such volume.
constexpr off_t kLargestFile = 4 << 20;

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string ReadDataFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    throw OpeningDataError("opening names: cannot read " + path + ": " + std::strerror(errno));
  if (!S_ISREG(st.st_mode))
    throw OpeningDataError("opening names: " + path + " is not an ordinary file");
  if (st.st_size > kLargestFile)
    throw OpeningDataError("opening names: " + path + " is too large for the data set");
  std::ifstream in(path, std::ios::binary);
  // The buffer has the size stat gave, so a file that has become shorter since then makes the read
  // fail instead of leaving null bytes at the end.
  std::string text(static_cast<size_t>(st.st_size), '\0');
  if (!in.read(text.data(), st.st_size))
    throw OpeningDataError("opening names: cannot read " + path);
  return text;
}

// The directory of the running program, "" when the system does not say.
std::string ExecutableDirectory() {
  std::array<char, 4096> buffer{};
  const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (length <= 0) return "";
  const std::string path(buffer.data(), static_cast<size_t>(length));
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

}  // namespace

std::vector<std::string> OpeningDataSearchPath() {
  // A variable that is set but empty counts as unset. Otherwise it replaces the other places
  // rather than going before them.
  if (const char* data = std::getenv("MARDOVEX_DATA_DIR"); data != nullptr && *data != '\0')
    return {std::string(data) + "/openings"};
  std::vector<std::string> path;
  if (const std::string directory = ExecutableDirectory(); !directory.empty())
    path.push_back(directory + "/../share/mardovex/openings");
  if (const std::string source = MDX_OPENINGS_SOURCE_DIR; !source.empty()) path.push_back(source);
  return path;
}

OpeningTable LoadOpeningTable(const std::string& directory) {
  // Each file is read and played on a thread of its own; the first file in the order that
  // fails is the one reported, as if they had been read one after the other.
  struct Volume {
    OpeningTable table;
    std::exception_ptr failure;
  };
  // Each call of load writes only its own slot, so the threads need no lock.
  std::array<Volume, kFiles.size()> volumes;
  const auto load = [&](size_t i) {
    try {
      const std::string path = directory + "/" + kFiles[i];
      volumes[i].table.add(ReadDataFile(path), path);
    } catch (...) {
      // An exception that left a thread's function would end the program, so it is stored here and
      // rethrown after the joins.
      volumes[i].failure = std::current_exception();
    }
  };
  std::vector<std::thread> threads;
  for (size_t i = 1; i < kFiles.size(); ++i) threads.emplace_back(load, i);
  // The calling thread takes the first file itself, so four threads serve five files.
  load(0);
  for (std::thread& thread : threads) thread.join();
  for (const Volume& volume : volumes)
    if (volume.failure) std::rethrow_exception(volume.failure);
  OpeningTable table = std::move(volumes[0].table);
  // On equal line lengths merge keeps the name already in the table, so the files must be merged
  // in their order.
  for (size_t i = 1; i < kFiles.size(); ++i) table.merge(std::move(volumes[i].table));
  return table;
}

const OpeningNames& StandardOpenings() {
  // The static is set only when the lambda returns: after an exception the next call searches
  // again, and threads that call meanwhile wait.
  static const OpeningTable table = [] {
    const std::vector<std::string> path = OpeningDataSearchPath();
    for (const std::string& directory : path)
      if (IsRegularFile(directory + "/" + kFiles[0])) return LoadOpeningTable(directory);
    std::string searched;
    for (const std::string& directory : path)
      searched += (searched.empty() ? "" : ", ") + directory;
    throw OpeningDataError("opening names: the data set (" + std::string(kFiles[0]) +
                           " ...) is in none of " + searched);
  }();
  return table;
}

}  // namespace mdx
