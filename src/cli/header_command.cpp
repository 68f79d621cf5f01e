// nagiro-cli header FILE: the header of an SDF or TSD file as text, the way the data set
// reads it (an old SDF version is rewritten in place only with --update-in-place).
#include <algorithm>
#include <memory>
#include <ostream>

#include "commands.h"
#include "common/calc_error.h"
#include "format/number_format.h"
#include "timeseries/date_time.h"
#include "timeseries/sdf_data_set.h"

namespace nagiro::cli {

namespace {

// Turns a day count into date text; a CalcError from the formatter becomes the plain number, so
// one bad time does not abort the whole header.
std::string dateTimeText(double days) {
    try {
        return FormatDateTimeMs(days);
    } catch (const CalcError&) {
        return formatShortest(days);  // a date outside the calendar is shown as its day count
    }
}

std::string unitName(uint8_t unit) {
    // A unit code past the end of TimeUnitTable prints as "?" instead of indexing out of range.
    return unit < TimeUnitTable.size() ? std::string(TimeUnitTable[unit].longName) : "?";
}

CliOutput headerOutput(const SdfDataSet& ds) {
    CliOutput out;
    out.grid.reset({"No.", "Item", "Unit", "A", "B"});
    // Rows cover the Nch and Nch2 items together, numbered from 1, so the item, scale, A and B
    // arrays are read for both groups.
    for (int n = 0; n < ds.Nch + ds.Nch2; ++n) {
        out.grid.addRow({std::to_string(n + 1), ds.ChItem[n], ds.ChScale[n],
                         FormatGeneral(ds.A[n], 7, 2), FormatGeneral(ds.B[n], 7, 2)});
    }
    out.lines.push_back(std::string("Kind\t") +
                        (ds.isFileKind == TFileKind::flkdSDF ? "SDF" : "TSD"));
    // One line per comment line; the dialog shows the comment without trailing blanks.
    std::string comment = ds.Comment;
    // Drops every trailing byte at or below 0x20, including line ends; an empty or all-blank
    // comment still yields one empty Comment line below.
    while (!comment.empty() && static_cast<unsigned char>(comment.back()) <= 0x20) {
        comment.pop_back();
    }
    size_t start = 0;
    while (true) {
        // Splits on CR, LF or CRLF: for "a\r\nb" the first break is at 1, the pair is skipped as
        // one break (start becomes 3), and the lines are "a" and "b".
        const size_t end = comment.find_first_of("\r\n", start);
        out.lines.push_back("Comment\t" + comment.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + (comment.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    out.lines.push_back("StartTime\t" + dateTimeText(ds.StartTime));
    out.lines.push_back("LastSampleTime\t" + dateTimeText(ds.LastSampleTime()));
    out.lines.push_back("DT\t" + std::to_string(ds.DT) + " " + unitName(ds.SampInterUnit));
    out.lines.push_back("NS\t" + std::to_string(ds.NS));
    out.lines.push_back("Nch\t" + std::to_string(ds.Nch));
    out.lines.push_back("Nch2\t" + std::to_string(ds.Nch2));
    out.lines.push_back("Iteration\t" + std::to_string(ds.Iteration));
    out.lines.push_back("BurstInterval\t" + std::to_string(ds.BurstInterval) + " " +
                        unitName(ds.BurstInterUnit));
    if (ds.isFileKind == TFileKind::flkdSDF) {
        out.lines.push_back("AddrExt\t" + std::to_string(ds.AddrExt));
    }
    // A negative item total counts as 0 before the conversion to size_t, and the unusable check
    // sees only the A factors of the items in use.
    const auto items = static_cast<size_t>(std::max(ds.Nch + ds.Nch2, 0));
    if (auto why = UnusableHeader(ds.DT, std::span<const float>(ds.A).first(items)))
        out.lines.push_back("Unusable\t" + *why);
    return out;
}

}  // namespace

void addHeaderCommand(CLI::App& app, CliContext& context, Streams streams) {
    // The option targets live in shared pointers so that the callback, which runs after this
    // function has returned, can still read them.
    auto file = std::make_shared<std::string>();
    CLI::App* cmd = app.add_subcommand("header", "print the header of an SDF or TSD file");
    cmd->add_option("FILE", *file, "time-series file (.sdf or .tsd)")->required();
    auto update = std::make_shared<bool>(false);
    cmd->add_flag("--update-in-place", *update,
                  "rewrite an old-version SDF file as version 4 (the file changes); without it "
                  "such a file is not read");
    cmd->callback([file, update, &context, streams] {
        ScriptedPrompts prompts(streams.err, context.answer == "yes");
        // An old SDF version may be rewritten only when --update-in-place was given.
        prompts.allowUpdateInPlace(*update);
        SdfDataSet ds;
        ds.AcceptUnusableHeader = true;  // shown, marked as unusable
        // A false return from ExecLoadHeader becomes an error that names the file.
        if (!ds.ExecLoadHeader(*file, prompts))
            throw CalcError(*file + ": not read (its update was declined)");
        printOutput(streams.out, headerOutput(ds), context.outputFormat());
    });
}

}  // namespace nagiro::cli
