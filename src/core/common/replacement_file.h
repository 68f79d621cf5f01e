#pragma once
// A file written beside its target under a unique temporary name and put in the target's place
// in one step, so that no reader ever sees a half-written file and a failure (or a kill) never
// costs the old one.
//
//   ReplacementFile out(path);           // refuses a target the user cannot write
//   write everything to out.tempPath();
//   out.commit();                        // the target's permissions, then rename
//
// - A symbolic link is followed: the file it names is replaced and the link stays.
// - A target that exists keeps its permission bits; a new file gets the usual ones (0666 less
//   the umask).
// - A target marked read-only (no write bit) or one the user may not write is refused with
//   "<path> に書き込めません" before anything is written.
// - The temporary name is ".<name>.<pid>.<random>.nagiro-tmp" in the target's folder. It is
//   removed when the object goes without commit(); the temporary files that processes which no
//   longer run (a kill, a power cut) left in a folder, of any target, are removed by every
//   replacement in that folder.
// - commit() flushes the temporary file to disk before the rename and the folder after it.
// - The target is replaced, not rewritten: another hard link to the old file keeps the old
//   content.

#include <string>
#include <string_view>

namespace nagiro {

class ReplacementFile {
  public:
    explicit ReplacementFile(const std::string& target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // The path the caller named, and the file that will be replaced (the link followed).
    const std::string& target() const { return target_; }
    const std::string& resolvedTarget() const { return resolved_; }
    const std::string& tempPath() const { return temp_; }

    // Puts the temporary file in place. Throws "<target> に書き込めません" (the temporary file
    // removed) when that fails.
    void commit();
    // Removes the temporary file; nothing changes on disk for the target.
    void abandon();
    bool active() const { return !temp_.empty(); }

  private:
    std::string target_;
    std::string resolved_;
    std::string temp_;
};

// Writes bytes as the whole new content of path in one replacement; throws
// "<path> に書き込めません" when it cannot.
void writeWholeFile(const std::string& path, std::string_view bytes);

// The temporary files (of any target) that processes which no longer run left in the folder
// of resolvedTarget.
void removeStaleTemporaries(const std::string& resolvedTarget);

}  // namespace nagiro
