#pragma once
// Lines of a text file read in blocks from a given offset, so that a burst of a large TSD
// file is found without holding the file in memory. A line ends at LF; a CR before it is
// dropped. Past the end every line reads empty, as the platform's text reader does; atEnd()
// tells the callers that must not go on reading.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace nagiro {

class LineReader {
  public:
    LineReader(std::FILE* f, uint64_t start, uint64_t fileSize)
        : f_(f), filePos_(start), end_(fileSize) {
        if (fseeko(f_, static_cast<off_t>(start), SEEK_SET) != 0)
            filePos_ = end_;
    }

    bool atEnd() const { return cur_ >= buf_.size() && filePos_ >= end_; }
    // File offset of the next line.
    uint64_t position() const { return filePos_ - (buf_.size() - cur_); }
    uint64_t remaining() const { return end_ - position(); }

    // The next line, valid until the following call.
    std::string_view next() {
        size_t nl;
        // Only the newly read block is searched after a fill, so a very long line (a hostile
        // file without line ends) costs one pass over its bytes, not one per block.
        size_t scanned = cur_;
        while ((nl = buf_.find('\n', scanned)) == std::string::npos && filePos_ < end_) {
            scanned = buf_.size() - cur_;  // where the next block starts once fill() has run
            if (!fill())
                break;
        }
        if (cur_ >= buf_.size())
            return {};
        const size_t stop = nl == std::string::npos ? buf_.size() : nl;
        std::string_view line(buf_.data() + cur_, stop - cur_);
        cur_ = nl == std::string::npos ? buf_.size() : nl + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return line;
    }

  private:
    static constexpr size_t kBlock = 1 << 20;

    // Drops the lines already returned and appends the next block; false at the end.
    bool fill() {
        buf_.erase(0, cur_);
        cur_ = 0;
        const size_t want = static_cast<size_t>(std::min<uint64_t>(kBlock, end_ - filePos_));
        const size_t old = buf_.size();
        buf_.resize(old + want);
        const size_t got = std::fread(buf_.data() + old, 1, want, f_);
        buf_.resize(old + got);
        filePos_ = got == want ? filePos_ + got : end_;  // a short read ends the file here
        return got > 0;
    }

    std::FILE* f_;
    uint64_t filePos_;  // offset of the first byte not yet in buf_
    uint64_t end_;
    std::string buf_;
    size_t cur_ = 0;
};

}  // namespace nagiro
