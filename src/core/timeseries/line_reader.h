#pragma once
// Lines of a text file read from a given offset, so that a burst of a large TSD file is found
// without holding the file in memory: a file is read in blocks, bytes already in memory are
// read where they are. A line ends at LF; a CR before it is dropped. Past the end every line
// reads empty, as the platform's text reader does; atEnd() tells the callers that must not go
// on reading.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "timeseries/file_io.h"

namespace nagiro {

class LineReader {
  public:
    // firstLine: the number (from 1) in the file of the line that begins at start.
    LineReader(tsio::ByteSource& source, uint64_t start, uint64_t firstLine = 1)
        : source_(source),
          end_(source.size()),
          filePos_(std::min(start, end_)),
          nextLine_(firstLine) {
        if (const auto whole = source.whole()) {
            // Everything is in memory already: the window is the rest of it.
            window_ = whole->substr(static_cast<size_t>(filePos_));
            filePos_ = end_;
        }
    }

    bool atEnd() const { return cur_ >= window_.size() && filePos_ >= end_; }
    // File offset of the next line.
    uint64_t position() const { return filePos_ - (window_.size() - cur_); }
    uint64_t remaining() const { return end_ - position(); }
    // Number (from 1) in the file of the next line, and of the line last returned.
    uint64_t nextLineNumber() const { return nextLine_; }
    uint64_t lineNumber() const { return nextLine_ - 1; }
    // The line last returned ended with its line break (a file cut short does not).
    bool lastLineEnded() const { return lastEnded_; }

    // The line last returned by next(), valid until the following call.
    std::string_view current() const { return current_; }

    // The next line, valid until the following call.
    std::string_view next() {
        current_ = nextLine();
        return current_;
    }

  private:
    std::string_view nextLine() {
        size_t nl;
        // Only the newly read block is searched after a fill, so a very long line (a hostile
        // file without line ends) costs one pass over its bytes, not one per block.
        size_t scanned = cur_;
        while ((nl = window_.find('\n', scanned)) == std::string_view::npos && filePos_ < end_) {
            scanned = window_.size() - cur_;  // where the next block starts once fill() has run
            if (!fill())
                break;
        }
        ++nextLine_;
        if (cur_ >= window_.size()) {
            lastEnded_ = false;
            return {};
        }
        lastEnded_ = nl != std::string_view::npos;
        const size_t stop = nl == std::string_view::npos ? window_.size() : nl;
        std::string_view line = window_.substr(cur_, stop - cur_);
        cur_ = nl == std::string_view::npos ? window_.size() : nl + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return line;
    }

    static constexpr size_t kBlock = 1 << 20;

    // Drops the lines already returned and appends the next block; false at the end.
    bool fill() {
        buf_.erase(0, cur_);
        cur_ = 0;
        const size_t want = static_cast<size_t>(std::min<uint64_t>(kBlock, end_ - filePos_));
        const size_t old = buf_.size();
        buf_.resize(old + want);
        const size_t got = source_.readSome(filePos_, buf_.data() + old, want);
        buf_.resize(old + got);
        window_ = buf_;
        filePos_ = got == want ? filePos_ + got : end_;  // a short read ends the file here
        return got > 0;
    }

    tsio::ByteSource& source_;
    uint64_t end_;
    uint64_t filePos_;         // offset of the first byte not yet in the window
    std::string buf_;          // the blocks read from a file
    std::string_view window_;  // the bytes at hand: buf_, or the rest of the bytes in memory
    size_t cur_ = 0;
    uint64_t nextLine_;
    bool lastEnded_ = false;
    std::string_view current_;
};

}  // namespace nagiro
