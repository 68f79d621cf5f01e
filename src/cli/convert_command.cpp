// nagiro-cli convert IN OUT: copies a time-series file burst by burst into the format that
// OUT names (".sdf": SDF, otherwise TSD), as loading it and saving it in the program does.
#include <memory>
#include <ostream>

#include "commands.h"
#include "common/calc_error.h"
#include "common/messages.h"
#include "timeseries/sdf_data_set.h"

namespace nagiro::cli {

void addConvertCommand(CLI::App& app, CliContext& context, Streams streams) {
    auto in = std::make_shared<std::string>();
    auto out = std::make_shared<std::string>();
    CLI::App* cmd = app.add_subcommand("convert", "convert a time-series file between SDF and TSD");
    cmd->add_option("IN", *in, "file to read (.sdf or .tsd)")->required();
    cmd->add_option("OUT", *out, "file to write (.sdf for SDF, otherwise TSD)")->required();
    auto update = std::make_shared<bool>(false);
    cmd->add_flag("--update-in-place", *update,
                  "rewrite an old-version SDF input as version 4 before reading it (the input "
                  "file changes); without it such an input is not read");
    cmd->callback([in, out, update, &context, streams] {
        ScriptedPrompts prompts(streams.err, context.answer == "yes");
        prompts.allowUpdateInPlace(*update);
        SdfDataSet ds;
        if (!ds.ExecLoadHeader(*in, prompts))
            throw CalcError(*in + ": not read (its update was declined)");
        // The header dialog shows and stores the comment without trailing blanks.
        while (!ds.Comment.empty() && static_cast<unsigned char>(ds.Comment.back()) <= 0x20) {
            ds.Comment.pop_back();
        }
        if (!ds.SaveHeaderAs(*out, prompts))
            throw CalcError(*out + ": not written (its replacement was declined)");
        const bool toSdf = HasExtension(*out, ".SDF");
        // Every failure drops the new file, so a conversion completes or leaves nothing.
        for (int k = 0; k < ds.Iteration; ++k) {
            bool loaded = false, ok = false;
            try {
                loaded = ds.LoadBlockData(k, prompts);
                ok = loaded && (toSdf ? ds.WriteSDFData(k) : ds.WriteTSDData(k));
            } catch (...) {
                ds.AbandonSave();
                throw;
            }
            if (!ok) {
                ds.AbandonSave();
                // A TSD burst is not loaded only when its out-of-range values were not made
                // missing samples.
                if (!loaded && ds.isFileKind == TFileKind::flkdTSD)
                    throw CalcError(msg::fill(sdfmsg::kConversionDeclined, *out));
                throw CalcError(*out + ": stopped at burst " + std::to_string(k + 1));
            }
        }
        if (!ds.FinishSave())
            throw CalcError(*out + ": not written (its replacement was declined)");
        streams.out << ds.Iteration << " bursts written to " << *out << '\n';
    });
}

}  // namespace nagiro::cli
