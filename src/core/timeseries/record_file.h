#pragma once
// Where a record tool's input comes from: a RecordSource gives the header and then one item of
// one burst, or one whole burst, at a time, so a tool never holds more than a burst of a long
// file. RecordFile reads an SDF or TSD file through the data set's readers (the same parsers,
// the same messages); RecordInMemory serves a record the caller holds (a tool window's loaded
// record, a test).
//
// Errors: CalcError with the readers' messages ("<path> を開けません", "フォーマットが違います。",
// "ブロックデータ異常", ...); a burst or item outside the header's counts is "範囲チェックエラー"
// (the controllers check their inputs against the header first, naming the input).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/progress.h"
#include "common/prompts.h"
#include "timeseries/time_series_record.h"

namespace nagiro {

namespace recordmsg {
// An old SDF version whose update in place the user declined.
inline constexpr std::string_view kNotRead = "%s を読み込みませんでした。";
// A record tool never writes over a file it reads.
inline constexpr std::string_view kOutputIsInput = "%s は入力ファイルのため上書き出来ません。";
}  // namespace recordmsg

class RecordSource {
  public:
    virtual ~RecordSource() = default;
    virtual const RecordHeader& header() = 0;
    // Interval item `item` of burst `burst` (both from 0): samplesPerBurst samples.
    virtual ItemSamples readItem(int burst, int item) = 0;
    // Every interval item and the burst values of burst `burst`.
    virtual RecordBurst readBurst(int burst) = 0;
    // The file read ("" for a record in memory): outputs are never written over it.
    virtual std::string path() const { return {}; }
};

// A file read burst by burst. Nothing is read before the header is first asked for, so a tool
// checks its own inputs before it touches the file, and the front end may open the files its
// inputs name before the run. The kind follows the extension (".sdf", ".tsd", any case; another
// extension is read as SDF). An old SDF version is rewritten in place only after the prompts'
// Yes; a No throws "<path> を読み込みませんでした。".
class RecordFile final : public RecordSource {
  public:
    RecordFile(std::string path, Prompts& prompts, ProgressCallback progress = {});
    ~RecordFile() override;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    const RecordHeader& header() override;
    // SDF: the raw samples scaled as A·raw + B (the bits of the data set's channel reader);
    // TSD: the values as written.
    ItemSamples readItem(int burst, int item) override;
    // TSD burst values go through the data set's raw burst reader, which asks before it turns
    // a value beyond the 16-bit range into a missing sample.
    RecordBurst readBurst(int burst) override;
    std::string path() const override { return path_; }

  private:
    void checkBurst(int burst);
    std::string path_;
    Prompts& prompts_;
    ProgressCallback progress_;
    std::unique_ptr<SdfDataSet> ds_;  // the file's header and one burst
    std::optional<RecordHeader> header_;
};

// A record held by the caller, who keeps it alive while the source is used.
class RecordInMemory final : public RecordSource {
  public:
    explicit RecordInMemory(const TimeSeriesRecord& record) : record_(record) {}
    const RecordHeader& header() override { return record_.header; }
    ItemSamples readItem(int burst, int item) override;
    RecordBurst readBurst(int burst) override;

  private:
    const TimeSeriesRecord& record_;
};

// Every burst of a file at once (for files that fit in memory; a long one goes through
// RecordFile burst by burst).
TimeSeriesRecord readRecord(const std::string& path, Prompts& prompts,
                            const ProgressCallback& progress = {});

}  // namespace nagiro
