// Devices serve the physical files behind the logical files.
#pragma once

#include <atomic>
#include <cstdio>
#include <string>
#include <string_view>

#include "runtime/byte_string.h"

namespace tavorin::runtime {

enum class FileMode { input, output, append };

// Set by a pause or stop request, perhaps from another thread; polled by readers and synthesis.
inline std::atomic<bool> stop_flag{false};

// As it stands, the null device: it discards what is written and yields empty lines for ever.
class Device {
public:
    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    virtual ~Device() = default;

    virtual bool open(FileMode /*mode*/) { return true; }
    virtual bool read_line(ByteString& line, std::string_view /*prompt*/) { return put_line(line, {}); }
    virtual bool write(std::string_view /*text*/, bool /*flush*/) { return true; }
    virtual bool at_end() { return false; }
    virtual void close() {}

protected:
    // Every line that is read ends with a blank and a newline.
    static bool put_line(ByteString& line, std::string_view text);
};

using NullDevice = Device;

class FileDevice : public Device {
public:
    explicit FileDevice(std::string path) : path_(std::move(path)) {}
    ~FileDevice() override { FileDevice::close(); }

    bool open(FileMode mode) override;
    bool read_line(ByteString& line, std::string_view prompt) override;
    bool write(std::string_view text, bool flush) override;
    bool at_end() override;
    void close() override;

private:
    std::string path_;
    std::FILE* file_ = nullptr;
};

class TextBufferDevice : public Device {
public:
    explicit TextBufferDevice(ByteString& buffer) : buffer_(buffer) {}

    bool open(FileMode mode) override;
    bool read_line(ByteString& line, std::string_view prompt) override;
    bool write(std::string_view text, bool flush) override;
    bool at_end() override { return buffer_.at_end(); }

private:
    ByteString& buffer_;
};

class ConsoleDevice : public Device {
public:
    bool read_line(ByteString& line, std::string_view prompt) override;
    bool write(std::string_view text, bool flush) override;
};

class ErrorStreamDevice : public Device {
public:
    bool read_line(ByteString& /*line*/, std::string_view /*prompt*/) override { return true; }
    bool write(std::string_view text, bool flush) override;
};

}  // namespace tavorin::runtime
