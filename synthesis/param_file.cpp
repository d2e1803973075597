#include "synthesis/param_file.h"

#include <cmath>

#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "synthesis/output.h"

namespace tavorin::synthesis {
namespace {

constexpr const char* param_names[param_count] = {
    "F0",  "F1", "F2", "F3", "F4", "F5", "B1", "B2", "B3",  "B4",  "B5",  "FNP", "FNZ", "FTP",
    "FTZ", "TL", "OQ", "FL", "DI", "AV", "AH", "AF", "A1F", "A2F", "A3F", "A4F", "A5F", "AB"};

std::string path_for(int utterance_number) {
    const std::string& name = output_file_name();
    if (utterance_number == 0) return name;
    const std::size_t slash = name.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : name.substr(0, slash + 1);
    return folder + "plexa" + std::to_string(utterance_number) + ".par";
}

}  // namespace

void ParamFile::write_frame(int utterance_number, double time, const ParamFrame& frame) {
    const std::string path = path_for(utterance_number);
    if (path.empty()) return;
    if (path != path_ || !file_) {
        if (!close()) return;
        path_ = path;
        numbered_ = utterance_number != 0;
        file_ = std::fopen(path.c_str(), "w");
        if (!file_) return report_failure();
        std::fputs("time", file_);
        for (const char* name : param_names) std::fprintf(file_, "\t%s", name);
        std::fputc('\n', file_);
    }
    if (output_flag()) {
        std::fprintf(file_, "%.0f", time);
        for (const double value : frame.values)
            std::fprintf(file_, "\t%ld", static_cast<long>(runtime::nearest_whole(value)));
        std::fputc('\n', file_);
    }
    if (std::ferror(file_)) report_failure();
}

void ParamFile::end_utterance() {
    if (numbered_)
        close();
    else if (file_ && std::fflush(file_) != 0)
        report_failure();
}

bool ParamFile::close() {
    const bool written = !file_ || std::fclose(file_) == 0;
    file_ = nullptr;
    if (!written) report_failure();
    path_.clear();
    return written;
}

// The error ends the speech, which then reports that it failed.
void ParamFile::report_failure() {
    runtime::report_error("RUNKLATT", "Cannot write the parameter file %s", path_.c_str());
}

}  // namespace tavorin::synthesis
