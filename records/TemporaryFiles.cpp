#include "records/TemporaryFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

namespace kodra {

namespace {

// As much of the target's name as leaves room for the rest of the
// temporary name within the 255 bytes a file name may have.
constexpr std::size_t TemporaryNameKeeps = 200;
constexpr std::string_view Marker = ".kodra-";
constexpr std::string_view Suffix = ".tmp";
constexpr std::size_t HostDigits = 16;

std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t hash = 14695981039346656037ull) {
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string FileText(const char* path) {
  std::string text;
  if (std::FILE* f = std::fopen(path, "rb")) {
    char buffer[256];
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, f);
    text.assign(buffer, n);
    std::fclose(f);
  }
  return text;
}

// The machine (its id, or its name when it has none) and the space its
// process ids are counted in: two containers on one machine count theirs
// apart, and a process id means something only within its own space.
std::string ComputeHostMark() {
  std::string machine = FileText("/etc/machine-id");
  if (machine.empty()) {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) == 0) machine = name;
  }
  char space[128] = {};
  const ssize_t n = ::readlink("/proc/self/ns/pid", space, sizeof space - 1);
  const std::uint64_t hash =
      Fnv1a(n > 0 ? std::string_view(space, static_cast<std::size_t>(n)) : "", Fnv1a(machine));
  char digits[HostDigits + 1];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
  return digits;
}

const std::string& HostMark() {
  static const std::string mark = ComputeHostMark();
  return mark;
}

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The process id in a temporary name of this host's making; 0 for any
// other name.
pid_t ProcessOfTemporaryName(std::string_view name) {
  if (name.size() < 2 || name[0] != '.' || !name.ends_with(Suffix)) return 0;
  const std::size_t at = name.rfind(Marker);
  if (at == std::string_view::npos || at == 0) return 0;
  std::string_view rest = name.substr(at + Marker.size());
  rest.remove_suffix(Suffix.size());
  std::string_view parts[4];
  for (std::string_view& part : parts) {
    const std::size_t dash = rest.find('-');
    part = rest.substr(0, dash);
    rest = dash == std::string_view::npos ? std::string_view() : rest.substr(dash + 1);
    if (dash == std::string_view::npos && &part != &parts[3]) return 0;
  }
  if (!rest.empty() || parts[0] != HostMark()) return 0;
  for (int i = 1; i < 4; ++i) {
    if (!AllDigits(parts[i])) return 0;
  }
  long long pid = 0;
  const auto [end, ec] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), pid);
  if (ec != std::errc() || pid <= 0 || pid > 0x7fffffff) return 0;
  return static_cast<pid_t>(pid);
}

bool ProcessIsGone(pid_t pid) {
  if (pid == ::getpid()) return false;
  return ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

std::string TemporaryNameFor(const std::string& target, int attempt) {
  static std::atomic<unsigned> counter{0};
  namespace fs = std::filesystem;
  const fs::path path(target);
  std::string base = path.filename().string();
  if (base.size() > TemporaryNameKeeps) base.resize(TemporaryNameKeeps);
  fs::path name = path;
  name.replace_filename("." + base + std::string(Marker) + HostMark() + "-" +
                        std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                        std::to_string(attempt) + std::string(Suffix));
  return name.string();
}

// The names of the pending temporary files, where a signal handler may
// read them: a list that only grows, of slots that are reused. A slot's
// name is read only while the slot is Live, and a handler that finds the
// slot changed while it copied the name leaves that name alone.
struct Slot {
  enum : int { Free, Claimed, Live };
  std::atomic<Slot*> Next{nullptr};
  std::atomic<int> State{Claimed};
  std::atomic<unsigned> Generation{0};
  std::size_t Capacity = 0;
  char* Name = nullptr;  // never freed: a handler may be reading it
};

namespace {

std::atomic<Slot*> slots{nullptr};
constexpr std::size_t SlotNameBytes = 512;

// The free slots, for the next file to take one without walking the whole
// list (thousands of files may be pending at once, on several threads).
// Never touched by a signal handler. Room is kept for every slot there is,
// so that giving one back never allocates; never destroyed, as a file may
// be given up while the program ends.
struct FreeSlots {
  std::mutex Mutex;
  std::vector<Slot*> Slots;
  std::size_t Made = 0;
};
FreeSlots& Free() {
  static FreeSlots* free = new FreeSlots;
  return *free;
}

Slot* ClaimSlot(std::size_t bytes) {
  FreeSlots& free = Free();
  {
    std::lock_guard lock(free.Mutex);
    for (std::size_t i = free.Slots.size(); i-- > 0;) {
      Slot* s = free.Slots[i];
      if (s->Capacity >= bytes) {
        free.Slots[i] = free.Slots.back();
        free.Slots.pop_back();
        s->State.store(Slot::Claimed, std::memory_order_release);
        return s;
      }
    }
    if (free.Slots.capacity() < free.Made + 1) {
      free.Slots.reserve(std::max<std::size_t>(2 * free.Slots.capacity(), 64));
    }
    ++free.Made;
  }
  Slot* s = new Slot;
  s->Capacity = std::max(bytes, SlotNameBytes);
  s->Name = new char[s->Capacity];
  Slot* head = slots.load(std::memory_order_relaxed);
  do {
    s->Next.store(head, std::memory_order_relaxed);
  } while (
      !slots.compare_exchange_weak(head, s, std::memory_order_release, std::memory_order_relaxed));
  return s;
}

void FreeSlot(Slot* s) {
  s->Generation.fetch_add(1, std::memory_order_acq_rel);
  s->State.store(Slot::Free, std::memory_order_release);
  FreeSlots& free = Free();
  std::lock_guard lock(free.Mutex);
  free.Slots.push_back(s);
}

// Only what a signal handler may do: atomics, a copy, unlink.
void RemovePending() {
  char name[4096];
  for (Slot* s = slots.load(std::memory_order_acquire); s;
       s = s->Next.load(std::memory_order_acquire)) {
    const unsigned generation = s->Generation.load(std::memory_order_acquire);
    if (s->State.load(std::memory_order_acquire) != Slot::Live) continue;
    std::size_t n = 0;
    while (n + 1 < sizeof name && n + 1 < s->Capacity && s->Name[n] != '\0') {
      name[n] = s->Name[n];
      ++n;
    }
    name[n] = '\0';
    if (s->State.load(std::memory_order_acquire) != Slot::Live ||
        s->Generation.load(std::memory_order_acquire) != generation) {
      continue;
    }
    ::unlink(name);
  }
}

constexpr int EndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void OnEndingSignal(int signal) {
  RemovePending();
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

}  // namespace

PendingTemporaryFile::PendingTemporaryFile(const std::string& path) {
  slot_ = ClaimSlot(path.size() + 1);
  slot_->Generation.fetch_add(1, std::memory_order_acq_rel);
  std::memcpy(slot_->Name, path.c_str(), path.size() + 1);
  slot_->State.store(Slot::Live, std::memory_order_release);
}

PendingTemporaryFile::PendingTemporaryFile(PendingTemporaryFile&& other) noexcept
    : slot_(std::exchange(other.slot_, nullptr)) {}

PendingTemporaryFile& PendingTemporaryFile::operator=(PendingTemporaryFile&& other) noexcept {
  if (this != &other) {
    Forget();
    slot_ = std::exchange(other.slot_, nullptr);
  }
  return *this;
}

PendingTemporaryFile::~PendingTemporaryFile() {
  Forget();
}

void PendingTemporaryFile::Forget() {
  if (!slot_) return;
  FreeSlot(std::exchange(slot_, nullptr));
}

void EndOnSignalsWithoutTemporaryFiles() {
  struct sigaction action {};
  action.sa_handler = OnEndingSignal;
  sigemptyset(&action.sa_mask);
  for (int s : EndingSignals) sigaddset(&action.sa_mask, s);
  for (int s : EndingSignals) {
    struct sigaction old {};
    if (::sigaction(s, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;  // nohup
    ::sigaction(s, &action, nullptr);
  }
}

std::size_t RemoveStaleTemporaryFiles(const std::string& folder) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return 0;
  const int fd = ::dirfd(dir);
  const uid_t user = ::geteuid();
  std::size_t removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const pid_t pid = ProcessOfTemporaryName(entry->d_name);
    if (pid == 0 || !ProcessIsGone(pid)) continue;
    struct stat st {};
    if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode) || st.st_uid != user) continue;
    if (::unlinkat(fd, entry->d_name, 0) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}

}  // namespace kodra
