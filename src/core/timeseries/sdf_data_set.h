#pragma once
// The one time-series data set of the program: the header of one SDF or TSD file (items,
// units, scale factors, timing), a buffer holding one burst of raw 16-bit samples, and the
// operations that read and write the two formats (sdf_format.cpp, tsd_format.cpp).
//
// A record is organised in bursts. A burst is NS samples of Nch interval channels taken DT
// apart, plus one value of each of Nch2 burst channels. Iteration bursts follow each other
// BurstInterval apart from StartTime. Physical value of item j = A[j]·raw + B[j]; the raw
// value ErrorDataCode (−32768) marks a missing sample.
//
// Text fields (Comment, ChItem, ChScale) are held in UTF-8 like every text of the program;
// the readers and writers convert them to and from Shift_JIS at the file boundary, and the
// byte limits of the SDF records apply to the Shift_JIS form.
//
// Errors: an operation that finds a foreign or damaged file, or meets a platform fault (a file
// that cannot be opened or written, a number that does not parse), throws CalcError with the
// user's message; only the front ends show it. false means the user declined a question
// (an update in place, an overwrite) or cancelled a long operation.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/progress.h"
#include "common/prompts.h"
#include "common/replacement_file.h"

namespace nagiro {

namespace tsio {
class ByteSource;
class ByteSink;
}  // namespace tsio

enum class TAccessMode { mdLoad, mdSave };
enum class TFileKind { flkdSDF, flkdTSD };

struct TimeUnit {
    std::string_view longName;   // as in files and the unit boxes: "usec" … "yr"
    std::string_view shortName;  // for axis titles; empty for "wk" and "mo"
    double seconds;              // seconds per unit
    double days;                 // days per unit
};

// Indexed by SampInterUnit and BurstInterUnit.
extern const std::array<TimeUnit, 9> TimeUnitTable;
enum TimeUnitIndex : uint8_t { tuUsec, tuMsec, tuSec, tuMin, tuHr, tuDays, tuWk, tuMo, tuYr };

// Raw value of a missing sample in memory, in SDF version 4 and (as "=") in TSD files.
inline constexpr int16_t ErrorDataCode = -32768;
// Missing-sample code of SDF versions 1 to 3.
inline constexpr int16_t OldErrorDataCode = 32767;
// The 32-bit float nearest to 3.0E38; a missing sample in physical units is
// MissingPhysicalValue = ErrorDataValue (widened to 64 bits) · 1.1 = 3.3000000060475316E38.
inline constexpr float ErrorDataValue = 3.0e38f;
inline constexpr double MissingPhysicalValue = static_cast<double>(ErrorDataValue) * 1.1;

inline constexpr int kMaxIntervalChannels = 999;  // size of DataInt
// The readers size the burst buffer only for a burst the file holds; a file without bursts
// (Iteration 0, a header saved on its own) has none to measure, so its burst may take at most
// this many bytes, which bounds what a hostile header can make the reader allocate.
inline constexpr uint64_t kMaxEmptyBurstBytes = uint64_t{1} << 20;
// A channel is read in blocks of this many bytes of whole sample rows.
inline constexpr size_t kChannelReadBlock = size_t{1} << 17;
inline constexpr int kMaxItems = 1000;  // size of the item arrays

// The fields a header reader fills. Readers fill a copy and take it over only on success,
// so a damaged file leaves the previous header intact: the single fields are copied whole,
// the items only as far as the file has them (see ItemsRead).
struct TimeSeriesFields {
    std::string Comment;        // several lines, CR LF (entered) or CR (read from TSD) between them
    int64_t AddrExt = 0;        // SDF: byte offset of the extended comment, 0 when none
    int16_t Nch = 0;            // interval channels, 0..999
    int16_t Nch2 = 0;           // burst channels, Nch + Nch2 <= 1000
    int16_t Iteration = 1;      // bursts, >= 0
    int32_t NS = 0;             // samples per burst, >= 0
    int32_t DT = 1;             // sampling interval in SampInterUnit
    int32_t BurstInterval = 0;  // burst interval in BurstInterUnit
    uint8_t SampInterUnit = tuSec;   // index of TimeUnitTable
    uint8_t BurstInterUnit = tuSec;  // index of TimeUnitTable
    double StartTime = 0;            // days since 1899-12-30 00:00, fraction = time of day
};

struct TimeSeriesHeader : TimeSeriesFields {
    std::vector<std::string> ChItem = std::vector<std::string>(kMaxItems);
    std::vector<std::string> ChScale = std::vector<std::string>(kMaxItems);
    std::vector<float> A = std::vector<float>(kMaxItems, 1.0f);
    std::vector<float> B = std::vector<float>(kMaxItems, 0.0f);
};

// The items a header reader found (Nch + Nch2 of each), put in place with the fields.
struct ItemsRead {
    std::vector<std::string> ChItem, ChScale;
    std::vector<float> A, B;
    explicit ItemsRead(size_t n) : ChItem(n), ChScale(n), A(n), B(n) {}
};

// Where the bursts of the TSD file last read begin (offsets of their "No." lines), valid
// while the file, NS and Nch2 stay the same.
struct TsdBurstIndex {
    bool valid = false;
    bool version1 = false;
    std::string path;
    uint64_t size = 0;
    std::filesystem::file_time_type mtime{};
    int32_t ns = 0;
    int16_t nch2 = 0;
    std::vector<uint64_t> labels;      // labels[k]: offset of the line "No.k+1"
    std::vector<uint64_t> labelLines;  // labelLines[k]: its line number, from 1
};

class SdfDataSet : public TimeSeriesHeader {
  public:
    SdfDataSet();
    ~SdfDataSet();
    SdfDataSet(const SdfDataSet&) = delete;
    SdfDataSet& operator=(const SdfDataSet&) = delete;

    TAccessMode acMode = TAccessMode::mdLoad;
    uint32_t LRecBlock = 0;  // bytes of one SDF burst: (NS·Nch + Nch2)·2
    uint32_t NRecPm = 1;     // 256-byte records in front of the SDF data area
    TFileKind isFileKind = TFileKind::flkdSDF;
    bool isChanged = false;
    std::string SDFfile;            // the file the data set was loaded from
    std::string TimeScale = "sec";  // long name of the display unit of the sampling interval
    double SamplingInterval = 0;    // DT in the display unit
    uint8_t SampleUnitBox = tuSec;  // the sampling-unit box's item (display unit)
    std::string SaveFileName;       // the save dialog's file name: target of the burst writers
    std::vector<std::vector<int16_t>> DataInt;  // [channel][sample], 999 channels
    std::vector<int16_t> DataInt2;              // the Nch2 burst values
    // The header readers refuse a header that gives no usable record (see UnusableHeader);
    // set only to show such a header as it is, never to read its data.
    bool AcceptUnusableHeader = false;

    // --- data set (sdf_data_set.cpp) ---
    void CalcRecordSizes();
    // Sizes DataInt[0..Nch−1] to NS samples (the other channels are released) and DataInt2 to
    // Nch2, then CalcRecordSizes.
    void ReserveMemArea();
    // SamplingInterval = DT in the unit SampleUnitBox; TimeScale = that unit's long name.
    void SetSamplingInterval();
    // A single burst longer than its stated burst interval gets the record duration as burst
    // interval, in the largest unit in which it is within 0.1 % of a whole number.
    void NormaliseBurstInterval();
    double LastSampleTime() const;
    // Reads the header of FL without a dialog; the kind follows the extension (".SDF"/".TSD",
    // any case; another extension keeps isFileKind). On success SDFfile = FL.
    bool ExecLoadHeader(const std::string& FL, Prompts& prompts,
                        const ProgressCallback& progress = {});
    // Burst iBlock (0-based) of SDFfile into DataInt/DataInt2, by its extension (of a file in
    // memory, by isFileKind).
    bool LoadBlockData(int iBlock, Prompts& prompts);

    // The save command without its dialog: FL becomes SaveFileName; overwriting the loaded
    // file (SDF only) or another existing file needs a Yes; then the header is written as SDF
    // when FL ends in ".SDF", otherwise as TSD. When FL exists the new file is written beside
    // it and replaces it only once every burst has been written (or FinishSave is called),
    // so a failed or abandoned save leaves the old file as it was.
    bool SaveHeaderAs(const std::string& FL, Prompts& prompts);
    // Puts a pending save in place now (for writers that do not write every burst).
    bool FinishSave();
    // Drops a pending save: its temporary file is deleted, the old file stays.
    void AbandonSave();
    bool SavePending() const { return pending_.active; }

    // --- a file's bytes in memory (sdf_data_set.cpp) ---
    // ExecLoadHeader for the whole content of a file of the given kind held in memory: the same
    // parser, the same messages. The data set keeps the bytes, and LoadBlockData and the
    // channel loaders read their bursts from them until a header is read from a path; SDFfile
    // is cleared. An old SDF version is updated after the same question, in memory: the kept
    // bytes become the version 4 file the update of a file would write.
    bool LoadHeaderFromBytes(std::string bytes, TFileKind kind, Prompts& prompts,
                             const ProgressCallback& progress = {});
    bool LoadsFromMemory() const { return memoryFile_.has_value(); }
    // The header writer of the given kind starts a file in memory (SavedBytes), without a
    // question; WriteSDFData and WriteTSDData then write their bursts into it, until the next
    // save to a path. An SDF file whose extended comment would lie beyond 1 GiB is refused.
    bool SaveHeaderToMemory(TFileKind kind);
    const std::string& SavedBytes() const { return savedBytes_; }

    // --- SDF (sdf_format.cpp) ---
    // Header and item records; an old version is updated after a Yes (see UpdateDataFormat).
    // Counts that the file cannot hold are refused before anything is allocated.
    bool ReadSDFParameters(const std::string& FL, Prompts& prompts,
                           const ProgressCallback& progress = {});
    // Writes header, item records, padding and extended comment. An existing file is
    // rewritten in place from offset 0, keeping the bursts behind the header.
    bool SaveSDFHeader(const std::string& FL);
    bool WriteSDFData(int iBlock);
    bool LoadSDFData(int iBlock);
    // Channel ich of burst iBlock in physical units; ChData is resized to NS.
    bool LoadSDFChData(int iBlock, int ich, std::vector<double>& ChData);
    // Rewrites a version 1–3 file FL as version 4 through a temporary file in its folder,
    // which replaces FL only when every burst was copied (progress may cancel; FL then stays
    // as it was, and the result is false). A temporary file that cannot be written or put in
    // place throws CalcError "… に書き込めません". Version 1 intervals must already be in
    // their units: the header reader converts them from milliseconds before it normalises
    // the burst interval.
    bool UpdateDataFormat(int v, const std::string& FL, const ProgressCallback& progress);

    // --- TSD (tsd_format.cpp) ---
    bool ReadTSDParameters(const std::string& FL);
    // Names and units are one field each: a comma in them is written as a full-width comma, a
    // line break as a blank. A comment line that reads as a date and time is written in
    // quotes (the reader would take it for the start time; it strips the quotes).
    bool SaveTSDHeader(const std::string& FL);
    bool WriteTSDData(int iBlock);
    // Values beyond the 16-bit sample range are turned into missing samples after one Yes
    // per call; a No abandons the burst.
    bool LoadTSDData(int iBlock, Prompts& prompts);
    bool LoadTSDChData(int iBlock, int ich, std::vector<double>& ChData);

  private:
    // Every save, of a new file or over an old one, writes a temporary file beside the target
    // and puts it in place after its last burst: a failed or cancelled save leaves no
    // truncated file that would read as valid.
    struct PendingSave {
        bool active = false;
        TFileKind kind = TFileKind::flkdSDF;
        std::string target;                     // the user's file
        std::string temp;                       // written instead, put in place when complete
        std::shared_ptr<ReplacementFile> file;  // owns temp
        std::vector<bool> written;              // SDF bursts written so far
    };
    PendingSave pending_;
    // TSD bursts must be appended in order; the next one expected for SaveFileName.
    std::string tsdAppendFile_;
    int tsdNextBurst_ = 0;
    TsdBurstIndex tsdIndex_;
    std::string ioBuffer_;  // one burst of file bytes, kept between calls

    // The file the burst writers write: the pending temporary file or SaveFileName.
    std::string writeTarget() const;
    // Puts a pending save in place after its last burst; false when that fails.
    bool noteBurstWritten(int iBlock);
    // The counts describe a burst of valid size (LRecBlock not capped at 32 bits).
    bool burstFits() const;

    // The bytes the loaders read: the file in memory, or SDFfile (measured: its size is
    // taken before it is opened).
    std::unique_ptr<tsio::ByteSource> loadSource(bool measured);
    // Where the writers write: the file in memory, or writeTarget() opened with fileMode.
    // nullptr when the file cannot be opened.
    std::unique_ptr<tsio::ByteSink> openWriteSink(const char* fileMode);

    // The parsers behind the path and memory entry points. An old SDF version is updated
    // in the file updatePath, or (updatePath null) into *updatedImage.
    bool readSdfHeader(tsio::ByteSource& src, Prompts& prompts, const ProgressCallback& progress,
                       const std::string* updatePath, std::optional<std::string>* updatedImage);
    // name: the file named in messages, empty for bytes in memory.
    void readTsdHeader(tsio::ByteSource& src, const std::string& name);

    // The SDF header records and the extended comment (empty when none) of the current
    // header; sets AddrExt. nullopt when the counts or the comment cannot be written.
    struct SdfHeaderBytes {
        std::string records, extension;
    };
    std::optional<SdfHeaderBytes> sdfHeaderBytes();
    static bool writeSdfHeader(tsio::ByteSink& sink, const SdfHeaderBytes& bytes, int64_t addrExt);
    // Burst iBlock in ioBuffer_ and its offset; false when it cannot be written.
    bool sdfBurstBytes(int iBlock, uint64_t& offset);
    // The TSD header lines; nullopt when they cannot be written.
    std::optional<std::string> tsdHeaderText() const;
    // Copies the bursts of an old-version file behind a version 4 header in `to`; false when
    // progress cancels. A burst that cannot be written throws "<name> に書き込めません".
    bool copyOldBursts(tsio::ByteSource& from, tsio::ByteSink& to, const std::string& name,
                       const ProgressCallback& progress);
    bool updateInMemory(int v, tsio::ByteSource& from, std::string& image,
                        const ProgressCallback& progress);

    // Takes over what a header reader found; the items behind them keep their values.
    void takeHeader(TimeSeriesFields&& fields, ItemsRead&& items);

    std::optional<std::string> memoryFile_;  // the file the loaders read, when in memory
    bool saveToMemory_ = false;              // the writers write savedBytes_
    std::string savedBytes_;
    bool tsdAppendMemory_ = false;  // the TSD bursts are appended to savedBytes_
};

// (value, unit) of a millisecond count in the largest unit that holds it as a whole number.
struct IntervalInUnit {
    int32_t value;
    uint8_t unit;
};
IntervalInUnit MsecToLargestUnit(int32_t ms);

// True when the extension of path equals ext (".SDF", ".TSD"), compared case-insensitively.
bool HasExtension(std::string_view path, std::string_view ext);

// Refuses a scale factor that is not finite: A or B of item n (from 0) would turn every sample
// into INF or NAN, and a written one could not be read back. Throws
// "項目 <n + 1> の係数 <name> が有限の数ではありません。".
void CheckScaleFactor(float value, int n, const char* name);

// Why a header gives no usable record, naming the field: a sampling interval DT that is not
// positive (every period and time would be 0 or negative), or a scale factor A of 0 among
// the items (every sample would read as B). nullopt for a usable header. The readers refuse
// such a file and the writers such a header, so both directions agree.
std::optional<std::string> UnusableHeader(int32_t dt, std::span<const float> a);
// Throws the message of UnusableHeader.
void CheckUsableHeader(int32_t dt, std::span<const float> a);

// Header texts of the data-set readers.
namespace sdfmsg {
inline constexpr std::string_view kFormatMismatch = "フォーマットが違います。";
inline constexpr std::string_view kOldFormat = "データの形式が旧式です。更新してよろしいですか。";
inline constexpr std::string_view kUpdating = "ただ今、データ形式の更新中．．．．";
inline constexpr std::string_view kNoData = "データがありません。";
inline constexpr std::string_view kTooFewData = "データが足りません。";
inline constexpr std::string_view kBadBlock = "ブロックデータ異常";
inline constexpr std::string_view kOutOfRange =
    "単精度整数を超えるデータを発見しました。\nエラーデータに変換してよろしいですか。";
inline constexpr std::string_view kOverwriteLoaded = "上書きしてよろしいですか。";
inline constexpr std::string_view kCannotOverwriteTsd =
    "ロードしているTSDファイルは上書き出来ません。";
inline constexpr std::string_view kFileExists =
    "同名のファイルが存在します。上書きしてよろしいですか。";
inline constexpr std::string_view kCannotOpen = "%s を開けません";
// A conversion stopped by a No to kOutOfRange: the target is not written.
inline constexpr std::string_view kConversionDeclined =
    "%s は書きませんでした。入力に 16 ビットの範囲を超える値があり、欠測値にしなかったためです。";
inline constexpr std::string_view kBadInterval =
    "サンプリング間隔 DT = %s は使えません（正の整数が要ります）。";
inline constexpr std::string_view kZeroScale =
    "項目 %s の係数 A = 0 は使えません（0 以外の数が要ります）。";
// A TSD data line that is missing, short of fields or cut before its line break, after
// "<file> の " when the file has a name.
inline constexpr std::string_view kShortLine = "%s 行目のデータが足りません";
inline constexpr std::string_view kLineExpects = "（値 %s 個と改行が要ります）。";
inline constexpr std::string_view kInFile = " の ";
// A TSD header line that cannot be used, followed by what it must hold and the reason.
inline constexpr std::string_view kHeaderLine = "%s 行目";
// The bursts a TSD header promises cannot be in the rest of the file.
inline constexpr std::string_view kBurstBeyondFile =
    "データが足りません（1 ブロック %s 行のデータがファイルに入りきりません）。";
}  // namespace sdfmsg

}  // namespace nagiro
