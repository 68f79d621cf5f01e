// Any bytes as a TSD file, read in memory: the header reader, then the burst and channel
// loaders of the first bursts (one past the last, too). Only CalcError may leave the readers.
#include <string>
#include <vector>

#include "common/calc_error.h"
#include "fuzz_support.h"
#include "timeseries/sdf_data_set.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace nagiro;
    static fuzz::FreshDataSet dataSets;
    fuzz::YesPrompts prompts;
    SdfDataSet& ds = dataSets.get();
    try {
        if (!ds.LoadHeaderFromBytes(std::string(reinterpret_cast<const char*>(data), size),
                                    TFileKind::flkdTSD, prompts)) {
            return 0;
        }
    } catch (const CalcError&) {
        return 0;
    }
    std::vector<double> ch;
    for (int k = 0; k < ds.Iteration + 1 && k < 4; ++k) {
        try {
            ds.LoadBlockData(k, prompts);
            for (int j = 0; j < ds.Nch && j < 2; ++j)
                ds.LoadTSDChData(k, j, ch);
        } catch (const CalcError&) {
        }
    }
    dataSets.renew();
    return 0;
}
