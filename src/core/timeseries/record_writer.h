#pragma once
// The one writer of the record tools: a TimeSeriesRecord to an SDF or TSD file, through the
// data set's writers and the temporary-file-and-rename path (common/replacement_file.h), so a
// failed or refused write leaves no file and never costs the old one.
//
// Raw values: every item is stored as 16-bit raw values with a scale (A, B), in SDF as they
// are and in TSD as B + A·raw in the general format. An item's given scale is used as it is; an
// item without one gets ChooseItemScale over its values in every burst. A sample is stored as
// RoundHalfAway((v − B)/A); a missing one (the mask, or a value that IsMissingValue, or one
// that is not finite) as ErrorDataCode ("=" in TSD).

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/prompts.h"
#include "timeseries/time_series_record.h"

namespace nagiro {

// The kind a path names by its extension: ".sdf" SDF, ".tsd" TSD (any case); nullopt for any
// other.
std::optional<TFileKind> RecordKindOf(std::string_view path);

// A scale for the values lo..hi (lo ≤ hi; nullopt-like input lo > hi: no value, A = 1, B = 0)
// that keeps every raw value within ±32767 and A > 0, also for a constant item:
// - B = 0 when the range holds 0 (the values keep their plain form in TSD, and B = 0 loses at
//   most one bit against a centred scale); otherwise B = the middle of the range (as a float),
//   so that an item far from 0 (a pressure of 10 ± 0.1 m) keeps its resolution.
// - A from the largest |v − B| = m as the graph export picks it (SdfExportScale: one significant
//   digit, rounded up); a constant item (m = 0) gets A = 1 with B its value.
ItemScale ChooseItemScale(double lo, double hi);

// Writes record to path as kind, the path's extension made the kind's (".sdf", ".tsd") unless
// it already is. Returns the path written, or nullopt when the user declined to replace an
// existing file ("同名のファイルが存在します。上書きしてよろしいですか。").
// Throws CalcError:
// - "<path> は入力ファイルのため上書き出来ません。" when the target is the same file (by identity:
//   a link or another spelling counts) as one of readingFrom;
// - "範囲チェックエラー" for counts the formats cannot hold (no interval item, no sample, more
//   than 999 interval items or 1000 items, bursts not 1..32767 or not as many as the header
//   says, an item of another length, a time unit outside the table), and for a value beyond
//   the 16-bit range of its item's given scale or a given A that is 0 or not finite;
// - "<path> に書き込めません" when the file cannot be written.
std::optional<std::string> writeRecord(const std::string& path, const TimeSeriesRecord& record,
                                       TFileKind kind, Prompts& prompts,
                                       std::span<const std::string> readingFrom = {});

}  // namespace nagiro
