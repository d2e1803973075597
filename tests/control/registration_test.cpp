#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/registry.h"
#include "tests/support/speaker.h"

namespace tavorin::tests {
namespace {

namespace fs = std::filesystem;
using platform::RegistryRoot;
using platform::ValueType;

constexpr const char* engines = "Software\\Quenrik\\Tavorin 4.0\\SynEngines";
constexpr const char* references = "Software\\Quenrik\\Tavorin 4.0\\SAPIstandardVoices";
constexpr const char* user_modes = "Software\\Quenrik\\Tavorin\\User Modes";

// The registry lives in a folder of its own for each test.
class Registration : public SpeakerTest {
protected:
    Registration() : home_(fs::temp_directory_path() / ("registry." + std::to_string(getpid()))) {
        fs::remove_all(home_);
        fs::create_directories(home_);
        setenv("TAVORIN_HOME", home_.c_str(), 1);
    }
    ~Registration() override {
        unsetenv("TAVORIN_HOME");
        fs::remove_all(home_);
    }

    static std::string value(RegistryRoot root, const std::string& key, const std::string& name) {
        for (const auto& found :
             platform::key_values(root, key).value_or(std::vector<platform::RegistryValue>{}))
            if (found.name == name) return found.data;
        return "(none)";
    }
    static std::int32_t int32_at(const std::string& bytes, std::size_t offset) {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value |= std::uint32_t(static_cast<unsigned char>(bytes[offset + i])) << 8 * i;
        return static_cast<std::int32_t>(value);
    }
    void user_mode(const std::string& name, const std::string& data) {
        ASSERT_TRUE(platform::create_key(RegistryRoot::current_user, user_modes + std::string("\\") + name));
        ASSERT_TRUE(platform::set_value(RegistryRoot::current_user, user_modes,
                                        {name, ValueType::text, data + '\0'}));
    }

    fs::path home_;
};

TEST_F(Registration, KeysAreFoldersAndValuesAreFilesOfTheirBytes) {
    ASSERT_TRUE(platform::create_key(RegistryRoot::local_machine, "A\\B"));
    ASSERT_TRUE(platform::set_value(RegistryRoot::local_machine, "A\\B",
                                    {"Bytes", ValueType::binary, std::string("\0\1\2", 3)}));
    EXPECT_EQ(value(RegistryRoot::local_machine, "A\\B", "Bytes"), std::string("\0\1\2", 3));
    EXPECT_TRUE(fs::is_regular_file(home_ / "registry/HKEY_LOCAL_MACHINE/A/B/Bytes.REG_BINARY"));
    EXPECT_FALSE(platform::create_key(RegistryRoot::local_machine, "A\\..\\..\\outside"));
    EXPECT_FALSE(platform::delete_key(RegistryRoot::local_machine, "A")) << "it has a key below it";
    EXPECT_TRUE(platform::delete_key(RegistryRoot::local_machine, "A\\B"));
    EXPECT_EQ(platform::subkey_count(RegistryRoot::local_machine, "A"), 0);
    EXPECT_EQ(platform::resolve_drive_path("c:\\copy\\trace.txt"), home_.string() + "/c/copy/trace.txt");
    EXPECT_EQ(platform::resolve_drive_path("C:\\..\\etc\\passwd"), std::nullopt);
}

TEST_F(Registration, RegisteringWritesTheRecordsAndUnregisteringRemovesThem) {
    ASSERT_EQ(DllRegisterServer(), 0);
    const std::string record = std::string(engines) + "\\1\\0";
    EXPECT_EQ(value(RegistryRoot::local_machine, record, "Version Number"), std::string("4.7\0", 4));
    EXPECT_TRUE(value(RegistryRoot::local_machine, record, "Test Phrase").ends_with('\0'));
    // Here the engine is part of the test program.
    EXPECT_EQ(value(RegistryRoot::local_machine, record, "Path"),
              fs::canonical("/proc/self/exe").string() + '\0');
    const std::string voices = value(RegistryRoot::local_machine, record, "Voices");
    ASSERT_EQ(voices.size(), 504U);
    for (int entry = 0; entry < 8; ++entry) {
        const std::string voice = voices.substr(63 * entry, 63);
        const bool filled = entry <= 2 || entry >= 6;
        EXPECT_EQ(voice[0] != '\0', filled) << "voice " << entry;
        if (!filled) {
            EXPECT_EQ(voice, std::string(63, '\0'));
        } else {
            EXPECT_EQ(voice[30], '\0') << "a name of at most 30 characters";
        }
    }
    EXPECT_EQ(value(RegistryRoot::local_machine, record, "VoiceReferences"),
              std::string("\1\0\0\0\1\0\0\0\1\0\0\0\1\0\0\0\1\0\0\0", 20));
    const auto voice_references = platform::key_values(RegistryRoot::local_machine, references);
    ASSERT_TRUE(voice_references);
    EXPECT_EQ(voice_references->size(), 6U);
    for (const auto& reference : *voice_references) {
        ASSERT_EQ(reference.data.size(), 75U);
        char name[16];
        std::snprintf(name, sizeof name, "%03d%02d%05d", int32_at(reference.data, 8),
                      int32_at(reference.data, 43), int32_at(reference.data, 4));
        EXPECT_EQ(reference.name, name);
    }

    // The host's modes for American English go; those of British English and other records stay.
    ASSERT_TRUE(platform::create_key(RegistryRoot::local_machine, std::string(engines) + "\\2\\0"));
    user_mode("american", "KWT2:\ta\tb\tc\td\te\tf\t1033");
    user_mode("british", "KWT3:\ta\tb\tc\td\te\t1 2 3 4 5 6 7 8 2057");
    ASSERT_EQ(DllUnregisterServer(), 0);
    EXPECT_FALSE(platform::key_exists(RegistryRoot::local_machine, std::string(engines) + "\\1"));
    EXPECT_TRUE(platform::key_exists(RegistryRoot::local_machine, std::string(engines) + "\\2\\0"));
    EXPECT_FALSE(platform::key_exists(RegistryRoot::current_user, std::string(user_modes) + "\\american"));
    EXPECT_TRUE(platform::key_exists(RegistryRoot::current_user, std::string(user_modes) + "\\british"));
    EXPECT_EQ(platform::key_values(RegistryRoot::local_machine, references)->size(), 6U) << "not removed";

    // A mode that this module cannot read makes the removal fail, and is left as it is.
    user_mode("foreign", "OTHER:\t1033");
    EXPECT_EQ(DllUnregisterServer(), 1);
    EXPECT_TRUE(platform::key_exists(RegistryRoot::current_user, std::string(user_modes) + "\\foreign"));
}

TEST_F(Registration, RegisteringLeavesAnOpenEngineAsItWas) {
    const std::vector<int32_t> before = (speak("Hello there."), samples);
    DllRegisterServer();
    EXPECT_EQ(status(), TAVORIN_OK);
    speak("Hello there.");
    EXPECT_EQ(samples, before);

    // Words that wait for the end of their sentence, and the settings that the text made, stay.
    const auto finish_sentence = [&](int32_t (*registering)()) {
        call(&Operations::engine_reset);
        call(&Operations::speak_text, "`ophn1 `vlark `vs150 This is");
        if (registering) {
            EXPECT_EQ(registering(), 0);
        }
        speak(" a test of the voice.");
        return std::pair(samples, take_output_text());
    };
    const auto unregistered = finish_sentence(nullptr);
    EXPECT_THAT(unregistered.second, testing::StartsWith("`[D1Is] `[1Iz] `[0x] `[t1Est]"));
    EXPECT_EQ(finish_sentence(DllRegisterServer), unregistered);
    EXPECT_EQ(finish_sentence(DllUnregisterServer), unregistered);
    call(&Operations::speak_all, "`ophn0");
}

TEST_F(Registration, AValueThatCannotBeWrittenFailsTheRegistration) {
    // A file where the key of the voice references would go.
    const fs::path key = home_ / "registry/HKEY_LOCAL_MACHINE/Software/Quenrik/Tavorin 4.0";
    fs::create_directories(key);
    std::ofstream(key / "SAPIstandardVoices") << "not a key";
    EXPECT_EQ(DllRegisterServer(), 1);
    fs::remove(key / "SAPIstandardVoices");
    EXPECT_EQ(DllRegisterServer(), 0);
}

}  // namespace
}  // namespace tavorin::tests
