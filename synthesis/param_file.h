// The table of frame parameters that goes to the host's output file in place of audio.
#pragma once

#include <cstdio>
#include <string>

#include "synthesis/synthesizer.h"

namespace tavorin::synthesis {

class ParamFile {
public:
    ParamFile() = default;
    ParamFile(const ParamFile&) = delete;
    ParamFile& operator=(const ParamFile&) = delete;
    ~ParamFile() {
        if (file_) std::fclose(file_);
    }

    // Utterance 0 goes to the output file itself; any other to "plexa<number>.par" beside it.
    void write_frame(int utterance_number, double time, const ParamFrame& frame);
    void end_utterance();

private:
    // False, after a report, if what was written could not be kept.
    bool close();
    void report_failure();

    std::FILE* file_ = nullptr;
    std::string path_;
    bool numbered_ = false;
};

}  // namespace tavorin::synthesis
