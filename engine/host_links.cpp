#include "engine/host_links.h"

#include <new>
#include <utility>

#include "platform/files.h"
#include "rules/shared/host.h"
#include "runtime/file_functions.h"
#include "runtime/logical_files.h"
#include "synthesis/output.h"

namespace tavorin::engine {
namespace {

using namespace runtime;

constexpr const char* tag = "TOZRN";

class ZrnDevice : public Device {
public:
    explicit ZrnDevice(std::optional<HostLink>& link) : link_(link) {}

    bool open(FileMode mode) override {
        if (link_) (mode == FileMode::input ? link_->input : link_->output).clear();
        return link_.has_value();
    }
    // The blank that ends a line stands for its newline. A line that ended in a blank of its own gets a
    // second newline, so that the reader counts the first.
    bool read_line(ByteString& line, std::string_view /*prompt*/) override {
        if (at_end()) return false;
        const bool newline = link_->input.rest().find('\n') != std::string_view::npos;
        const std::string_view text = link_->input.read_line();
        put_line(line, text);
        if (newline && text.ends_with(' ')) line.append("\n");
        return true;
    }
    bool write(std::string_view text, bool /*flush*/) override {
        if (link_) link_->output.append(text);
        return link_.has_value();
    }
    bool at_end() override { return !link_ || link_->input.at_end(); }

private:
    std::optional<HostLink>& link_;
};

// Shows each line that is written.
class MessageBoxDevice : public Device {
public:
    explicit MessageBoxDevice(std::string title) : title_(std::move(title)) {}

    bool write(std::string_view text, bool /*flush*/) override {
        line_ += text;
        if (!line_.ends_with('\n')) return true;
        line_.pop_back();
        platform::message_box(title_, std::exchange(line_, {}));
        return true;
    }

private:
    std::string title_, line_;
};

bool debug_file_present() { return FileDevice("debug").open(FileMode::input); }

bool attach(const char* logical_name, const char* physical_name, std::unique_ptr<Device> device,
            FileMode mode) {
    const int file = lfile_find(logical_name);
    if (file == no_lfile) return report_error(tag, "Can't find logical file %s", logical_name);
    return lfile_attach(file, physical_name, std::move(device), mode) && lfile_open(file, mode);
}

bool attach_messages(const char* logical_name, const char* title, bool shown) {
    auto device = shown ? std::make_unique<MessageBoxDevice>(title) : std::make_unique<NullDevice>();
    return attach(logical_name, title, std::move(device), FileMode::append);
}

bool make_links() {
    const bool debugging = debug_file_present();
    main_link.emplace();
    error_link.emplace();
    return attach_messages("cmdout", "Ovessa output", debugging) &&
           attach_messages("pgmout", "Ovessa program output", debugging) &&
           attach("wordsin", "ZRNinput", std::make_unique<ZrnDevice>(main_link), FileMode::input) &&
           attach("sprout", "ZRNoutput", std::make_unique<ZrnDevice>(main_link), FileMode::append) &&
           attach("errorout", "ZRNerrors", std::make_unique<ZrnDevice>(error_link), FileMode::append);
}

}  // namespace

bool HostLink::put_host_text(const char* text) {
    if (!text) return true;
    input.clear();
    try {
        input.append(text);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool HostLink::take_output_text(char* buffer, std::int32_t size, std::int32_t* length) {
    if (!buffer || size < 0) return false;
    output.seek_relative(static_cast<std::ptrdiff_t>(copy_to_host(output.rest(), buffer, size, length)));
    if (output.at_end()) output.clear();
    return true;
}

std::size_t copy_to_host(std::string_view text, char* buffer, std::int32_t size, std::int32_t* length) {
    if (!buffer || size < 0) return 0;
    const std::size_t count = text.copy(buffer, size);
    buffer[count] = '\0';
    if (length) *length = static_cast<std::int32_t>(count);
    return count;
}

}  // namespace tavorin::engine

namespace tavorin {

bool link_logical_files() {
    static bool linked_once = false;
    if (!std::exchange(linked_once, true) && !engine::make_links()) {
        reset_links();
        return false;
    }
    // Letters and their counts need no fixed order against phones and times.
    runtime::chart.output_streams = stream_set(inp, char_count);
    runtime::chart.sequence_check = false;
    if (!runtime::chart.chart_pristine)
        return runtime::report_error(engine::tag, "Can't turn spine on unless plexa is empty");
    runtime::chart.chain_maintained = true;
    return true;
}

void reset_links() {
    synthesis::clear_output_flag();
    engine::main_link.reset();
    engine::error_link.reset();
}

}  // namespace tavorin
