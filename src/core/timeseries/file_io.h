#pragma once
// Whole-file and ranged access for the time-series formats. Reads take only the bytes that
// are present; opening failures and short reads become CalcError with the user's message.
//
// The readers work on a ByteSource and the writers on a ByteSink, so that the same parser and
// the same writer serve a file on disk and a file's bytes held in memory (sources that are no
// files, and the fuzzers, which would otherwise spend their time in the file system).

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace nagiro::tsio {

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f)
            std::fclose(f);
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Opens path with the given stdio mode; throws "<path> を開けません" when it cannot.
File openOrThrow(const std::string& path, const char* mode);

// Size in bytes; throws like openOrThrow when the file is missing.
uint64_t fileSize(const std::string& path);

// n bytes at offset into out (resized); throws "データが足りません。" when the file is
// shorter. out keeps its capacity between calls, so a burst buffer is allocated once.
void readRange(std::FILE* f, uint64_t offset, size_t n, std::string& out);

// Reads at most maxBytes from the start of the file.
std::string readPrefix(const std::string& path, size_t maxBytes);
std::string readWholeFile(const std::string& path);

// Writes bytes at offset of an open file; false on any failure.
bool writeAt(std::FILE* f, uint64_t offset, std::string_view bytes);

bool exists(const std::string& path);
// The same file (by identity when both exist, else by name).
bool samePath(const std::string& a, const std::string& b);

// The bytes of one file, read by ranges.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    virtual uint64_t size() = 0;
    // Up to n bytes at offset into dst; fewer only where the bytes end.
    virtual size_t readSome(uint64_t offset, char* dst, size_t n) = 0;
    // All the bytes at once when they are in memory (the line reader then copies nothing).
    virtual std::optional<std::string_view> whole() const { return std::nullopt; }
    // n bytes at offset into out (resized, capacity kept); throws "データが足りません。"
    // when fewer are there.
    void readRange(uint64_t offset, size_t n, std::string& out);
};

// A file's bytes held by the caller, who keeps them alive while the source is used.
class MemorySource final : public ByteSource {
  public:
    explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
    uint64_t size() override { return bytes_.size(); }
    size_t readSome(uint64_t offset, char* dst, size_t n) override;
    std::optional<std::string_view> whole() const override { return bytes_; }

  private:
    std::string_view bytes_;
};

// A file on disk, opened for reading.
class FileSource final : public ByteSource {
  public:
    // The size is taken before the file is opened (a name that is no regular file is refused
    // without opening it); both failures throw "<path> を開けません".
    static FileSource measured(const std::string& path);
    // Opened only; the size is asked of the file system when first needed.
    static FileSource opened(const std::string& path);

    uint64_t size() override;
    size_t readSome(uint64_t offset, char* dst, size_t n) override;

  private:
    FileSource(std::string path, File f, std::optional<uint64_t> size)
        : path_(std::move(path)), f_(std::move(f)), size_(size) {}
    std::string path_;
    File f_;
    std::optional<uint64_t> size_;
};

// Where a writer puts its bytes.
class ByteSink {
  public:
    virtual ~ByteSink() = default;
    // bytes at offset; a gap behind the current end reads as zero bytes, as in a file.
    virtual bool writeAt(uint64_t offset, std::string_view bytes) = 0;
    virtual bool append(std::string_view bytes) = 0;
    // Ends the writing; false when the bytes could not all be kept.
    virtual bool close() { return true; }
};

// A file's image in a string the caller owns. Offsets beyond maxSize are refused, so a header
// that places its extended comment gigabytes away fails instead of exhausting the memory.
class MemorySink final : public ByteSink {
  public:
    explicit MemorySink(std::string& image, uint64_t maxSize = uint64_t{1} << 30)
        : image_(image), maxSize_(maxSize) {}
    bool writeAt(uint64_t offset, std::string_view bytes) override;
    bool append(std::string_view bytes) override;

  private:
    std::string& image_;
    uint64_t maxSize_;
};

// A file opened with a stdio mode ("r+b" to write in place, "w+b" to create, "ab" to append).
class FileSink final : public ByteSink {
  public:
    // nullptr when the file cannot be opened.
    static std::unique_ptr<FileSink> open(const std::string& path, const char* mode);
    bool writeAt(uint64_t offset, std::string_view bytes) override;
    bool append(std::string_view bytes) override;
    bool close() override;

  private:
    explicit FileSink(File f) : f_(std::move(f)) {}
    File f_;
};

}  // namespace nagiro::tsio
