#include "common/replacement_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "common/calc_error.h"
#include "common/messages.h"

namespace nagiro {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSuffix = ".nagiro-tmp";

[[noreturn]] void refuse(const std::string& target) {
    throw CalcError(msg::fill(msg::kCannotWrite, target));
}

// Follows symbolic links (a chain, relative ones included) to the file they name, which need
// not exist yet; a loop or a chain longer than 40 links is refused like an unwritable target.
std::string followLinks(const std::string& target) {
    fs::path p = target;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec)))
            return p.string();
        const fs::path next = fs::read_symlink(p, ec);
        if (ec)
            refuse(target);
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    refuse(target);
}

mode_t defaultMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool processRuns(long pid) {
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

// The writer's pid in a name ".<name>.<pid>.<random>.nagiro-tmp" (the name may hold dots, so
// it is read from the end); -1 when the name is not one of ours.
long temporaryOwner(const std::string& name) {
    const std::string suffix = kSuffix;
    if (name.size() <= suffix.size() + 1 || name.front() != '.' ||
        name.compare(name.size() - suffix.size(), std::string::npos, suffix) != 0) {
        return -1;
    }
    const std::string rest = name.substr(0, name.size() - suffix.size());
    const size_t randomDot = rest.rfind('.');
    if (randomDot == std::string::npos || randomDot == 0 || randomDot + 1 == rest.size())
        return -1;
    const size_t pidDot = rest.rfind('.', randomDot - 1);
    if (pidDot == std::string::npos || pidDot == 0 || pidDot + 1 == randomDot)
        return -1;
    long pid = 0;
    for (size_t i = pidDot + 1; i < randomDot; ++i) {
        if (rest[i] < '0' || rest[i] > '9' || pid > 99999999)
            return -1;
        pid = pid * 10 + (rest[i] - '0');
    }
    return pid;
}

// fsync of an open path; a folder that cannot be flushed (EINVAL on some file systems) only
// means the rename is as durable as that file system makes it.
bool flushPath(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
}

std::string folderOf(const std::string& resolvedTarget) {
    const fs::path path(resolvedTarget);
    return path.has_parent_path() ? path.parent_path().string() : std::string(".");
}

}  // namespace

void removeStaleTemporaries(const std::string& resolvedTarget) {
    const fs::path folder = folderOf(resolvedTarget);
    std::error_code ec;
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const long pid = temporaryOwner(it->path().filename().string());
        if (pid > 0 && !processRuns(pid))
            stale.push_back(it->path());
    }
    for (const fs::path& p : stale)
        fs::remove(p, ec);
}

ReplacementFile::ReplacementFile(const std::string& target) : target_(target) {
    resolved_ = followLinks(target);
    struct stat st {};
    if (::stat(resolved_.c_str(), &st) == 0) {
        // A directory, or a file marked read-only, is not replaced even where root could.
        if (!S_ISREG(st.st_mode) || (st.st_mode & 0222) == 0 ||
            ::access(resolved_.c_str(), W_OK) != 0) {
            refuse(target);
        }
    }
    removeStaleTemporaries(resolved_);
    const fs::path path(resolved_);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::string pattern =
        (folder / ("." + path.filename().string() + "." + std::to_string(::getpid()) + ".XXXXXX"))
            .string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        refuse(target);
    ::close(fd);
    // mkstemp needs its XXXXXX at the end; the suffix that marks the file as ours follows.
    const std::string made(name.data());
    const std::string temp = made + kSuffix;
    if (std::rename(made.c_str(), temp.c_str()) != 0) {
        std::remove(made.c_str());
        refuse(target);
    }
    temp_ = temp;
}

ReplacementFile::~ReplacementFile() {
    abandon();
}

void ReplacementFile::abandon() {
    if (temp_.empty())
        return;
    std::remove(temp_.c_str());
    temp_.clear();
}

void ReplacementFile::commit() {
    if (temp_.empty())
        refuse(target_);
    struct stat st {};
    const mode_t mode = ::stat(resolved_.c_str(), &st) == 0 ? (st.st_mode & 07777) : defaultMode();
    // The content reaches the disk before the rename makes it the target, and the folder after
    // it: a power cut then leaves the old file or the new one, never an empty one.
    if (::chmod(temp_.c_str(), mode) != 0 || !flushPath(temp_, O_RDONLY) ||
        std::rename(temp_.c_str(), resolved_.c_str()) != 0) {
        abandon();
        refuse(target_);
    }
    temp_.clear();
    flushPath(folderOf(resolved_), O_RDONLY | O_DIRECTORY);
}

void writeWholeFile(const std::string& path, std::string_view bytes) {
    ReplacementFile file(path);
    std::FILE* f = std::fopen(file.tempPath().c_str(), "wb");
    const bool written =
        f != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const bool closed = f != nullptr && std::fclose(f) == 0;
    if (!written || !closed)
        throw CalcError(msg::fill(msg::kCannotWrite, path));
    file.commit();
}

}  // namespace nagiro
