#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/user_dictionaries.h"
#include "tests/support/speaker.h"

namespace tavorin::tests {
namespace {

namespace fs = std::filesystem;

class UserDictionary : public SpeakerTest {
protected:
    UserDictionary() : folder_(fs::temp_directory_path() / ("dictionaries." + std::to_string(getpid()))) {
        fs::create_directories(folder_);
        dictionary = call(&Operations::user_dict_new);
    }
    ~UserDictionary() override {
        call(&Operations::user_dict_delete, dictionary);
        fs::remove_all(folder_);
    }

    std::string file(const std::string& name, const std::string& contents) const {
        const std::string path = (folder_ / name).string();
        std::ofstream(path, std::ios::binary) << contents;
        return path;
    }
    static std::string read(const std::string& path) {
        std::ostringstream contents;
        contents << std::ifstream(path, std::ios::binary).rdbuf();
        return contents.str();
    }

    // Every entry of a volume, in no particular order.
    std::map<std::string, std::string> entries(int volume) {
        std::map<std::string, std::string> found;
        const char *key = nullptr, *translation = nullptr;
        for (int code = call(&Operations::user_dict_first, dictionary, volume, &key, &translation); code == 0;
             code = call(&Operations::user_dict_next, dictionary, volume, &key, &translation))
            found[key] = translation;
        return found;
    }
    int add(int volume, const char* key, const char* translation) {
        return call(&Operations::user_dict_add, dictionary, volume, key, translation);
    }
    const char* lookup(int volume, const char* key) {
        return call(&Operations::user_dict_lookup, dictionary, volume, key);
    }

    TavorinDictionary* dictionary;
    fs::path folder_;
};

using Entries = std::map<std::string, std::string>;

TEST_F(UserDictionary, LoadsKeysAndTranslationsUpToAnEmptyLine) {
    const std::string long_key(200, 'k');
    const std::string path =
        file("words.txt",
             "  NATO\tNorth Atlantic \t Treaty  \r\n"  // a blank for each white character, CR LF
             "only-a-key\n"                            // no translation
             "bad\x01key\tskipped\n"                   // a character no text holds
             "e-mail\tG mail\n"                        // characters that begin the names of other values
             "tomato\tfirst\n"
             "tomato\tsecond\n"  // the last of two wins
                 + long_key + "\tlong\n" + std::string(710, 'x') +
                 "\ttail\n"  // its tail is dropped
                 "\n"
                 "after\tthe empty line\n");
    ASSERT_EQ(call(&Operations::user_dict_load, dictionary, 1, path.c_str()), 0);
    EXPECT_EQ(entries(1), (Entries{{"NATO", "North Atlantic   Treaty"},
                                   {"e-mail", "G mail"},
                                   {"tomato", "second"},
                                   {long_key.substr(0, 128), "long"}}));
    EXPECT_EQ(entries(0), Entries{}) << "other volumes are untouched";
}

TEST_F(UserDictionary, RefusesBadArgumentsWithCodes) {
    const std::string path = file("one.txt", "a\tb\n");
    EXPECT_EQ(call(&Operations::user_dict_load, dictionary, 3, path.c_str()), 3);
    EXPECT_EQ(call(&Operations::user_dict_load, dictionary, -1, path.c_str()), 3);
    EXPECT_EQ(call(&Operations::user_dict_load, nullptr, 0, path.c_str()), 3);
    EXPECT_EQ(call(&Operations::user_dict_load, dictionary, 0, nullptr), 3);
    EXPECT_EQ(call(&Operations::user_dict_load, dictionary, 0, (folder_ / "missing.txt").c_str()), 1);
    EXPECT_EQ(call(&Operations::user_dict_save, dictionary, 5, path.c_str()), 3);
    EXPECT_EQ(add(7, "a", "b"), 3);
    EXPECT_EQ(lookup(7, "a"), nullptr);
    const char *key = nullptr, *translation = nullptr;
    EXPECT_EQ(call(&Operations::user_dict_first, dictionary, 0, &key, &translation), 4);
    EXPECT_EQ(call(&Operations::user_dict_next, dictionary, 0, &key, &translation), 4)
        << "next without first";

    // What a file could not give back as it was.
    for (const auto& [bad_key, bad_translation] :
         std::initializer_list<std::pair<const char*, const char*>>{{"tab\tkey", "x"},
                                                                    {"key", "new\nline"},
                                                                    {"key", "with\ttab"},
                                                                    {" lead", "x"},
                                                                    {"key", ""},
                                                                    {"", "x"}})
        EXPECT_EQ(add(0, bad_key, bad_translation), 3) << bad_key << " / " << bad_translation;
    EXPECT_EQ(entries(0), Entries{});
}

TEST_F(UserDictionary, AddsReplacesAndRemoves) {
    EXPECT_EQ(add(2, "ASAP", "as soon as possible"), 0);
    EXPECT_EQ(add(2, "ASAP", "at once"), 0);
    EXPECT_STREQ(lookup(2, "ASAP"), "at once");
    EXPECT_EQ(add(2, "ASAP", nullptr), 0);
    EXPECT_EQ(lookup(2, "ASAP"), nullptr);
    EXPECT_EQ(add(2, "unknown", nullptr), 0);
    const std::string long_key(140, 'k');
    EXPECT_EQ(add(2, long_key.c_str(), "first"), 0);
    EXPECT_EQ(add(2, long_key.c_str(), "second"), 0) << "cut before it is looked for";
    EXPECT_EQ(entries(2), (Entries{{long_key.substr(0, 128), "second"}}));
}

TEST_F(UserDictionary, SavesWhatLoadsBackTheSame) {
    for (const auto& [key, translation] :
         Entries{{"NATO", "nay toe"}, {"Dr. No", "doctor no"}, {"tomato", "`[t0x.m1A.t0o]"}})
        ASSERT_EQ(add(1, key.c_str(), translation.c_str()), 0);
    const std::string path = (folder_ / "saved.txt").string();
    ASSERT_EQ(call(&Operations::user_dict_save, dictionary, 1, path.c_str()), 0);
    EXPECT_EQ(read(path).find("NATO\tnay toe\n") != std::string::npos, true) << read(path);
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_TRUE(status.st_mode & S_IRUSR) << "the saved file stays readable";

    TavorinDictionary* again = call(&Operations::user_dict_new);
    ASSERT_EQ(call(&Operations::user_dict_load, again, 0, path.c_str()), 0);
    std::swap(again, dictionary);
    EXPECT_EQ(entries(0),
              (Entries{{"NATO", "nay toe"}, {"Dr. No", "doctor no"}, {"tomato", "`[t0x.m1A.t0o]"}}));
    std::swap(again, dictionary);
    call(&Operations::user_dict_delete, again);
}

TEST_F(UserDictionary, AFailedSaveLeavesTheOldFileWhole) {
    const std::string path = file("kept.txt", "old\tentry\n");
    ASSERT_EQ(add(0, "new", "entry"), 0);
    // The folder cannot take the new file; the old one must survive as it was.
    const std::string into_missing_folder = (folder_ / "no" / "such" / "file.txt").string();
    EXPECT_EQ(call(&Operations::user_dict_save, dictionary, 0, into_missing_folder.c_str()), 1);
    fs::create_directory(folder_ / "a folder");
    EXPECT_EQ(call(&Operations::user_dict_save, dictionary, 0, (folder_ / "a folder").c_str()), 1);
    EXPECT_EQ(read(path), "old\tentry\n");
    EXPECT_EQ(fs::directory_iterator(folder_ / "a folder"), fs::directory_iterator()) << "no temporary left";
}

// A file that its user may not write is left as it was, as an editor would leave it.
TEST_F(UserDictionary, SavingOntoAFileThatMayNotBeWrittenFails) {
    ASSERT_EQ(add(0, "new", "entry"), 0);
    fs::permissions(folder_, fs::perms::all);
    const auto save_onto_read_only_file = [&] {
        // The superuser may write any file; whoever runs the test, the save runs as an ordinary user.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::exit(2);
        const std::string path = file("read-only.txt", "old\tentry\n");
        fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
        const int code = call(&Operations::user_dict_save, dictionary, 0, path.c_str());
        const bool kept = read(path) == "old\tentry\n" &&
                          fs::status(path).permissions() == (fs::perms::owner_read | fs::perms::group_read);
        std::fprintf(stderr, "code %d, %s\n", code, kept ? "kept" : "changed");
        std::exit(code == 1 && kept ? 0 : 1);
    };
    EXPECT_EXIT(save_onto_read_only_file(), testing::ExitedWithCode(0), "code 1, kept");
}

// A link stays a link, and what it leads to takes the entries.
TEST_F(UserDictionary, SavingOntoALinkWritesThroughIt) {
    ASSERT_EQ(add(0, "new", "entry"), 0);
    fs::create_directory(folder_ / "elsewhere");
    const std::string target = file("elsewhere/words.txt", "old\tentry\n");
    fs::create_symlink("elsewhere/words.txt", folder_ / "link.txt");
    fs::create_symlink(folder_ / "link.txt", folder_ / "link to link.txt");
    for (const char* name : {"link.txt", "link to link.txt"}) {
        const fs::path link = folder_ / name;
        EXPECT_EQ(call(&Operations::user_dict_save, dictionary, 0, link.c_str()), 0) << name;
        EXPECT_TRUE(fs::is_symlink(link)) << name;
        EXPECT_EQ(read(target), "new\tentry\n") << name;
        std::ofstream(target) << "old\tentry\n";
    }
    EXPECT_EQ(fs::directory_iterator(folder_ / "elsewhere")->path(), target) << "no temporary left";
}

// The trace of the current dictionary is written only into a file of its own.
TEST_F(UserDictionary, TheTraceIsNotWrittenThroughALink) {
    const auto trace_into = [&](bool linked) {
        setenv("TAVORIN_HOME", folder_.c_str(), 1);
        fs::create_directories(folder_ / "c/copy");
        const std::string victim = file("victim.txt", "keep me\n");
        const fs::path trace = folder_ / "c/copy/dcttrace.txt";
        fs::remove(trace);
        if (linked) fs::create_symlink(victim, trace);
        engine::open_trace_file();
        call(&Operations::user_dict_set_current, dictionary);
        call(&Operations::user_dict_set_current, nullptr);
        const bool kept = read(victim) == "keep me\n" && fs::is_symlink(trace) == linked;
        const std::string traced = linked ? "" : read(trace.string());
        std::fprintf(stderr, "%s, traced '%s'\n", kept ? "kept" : "changed", traced.c_str());
        std::exit(kept ? 0 : 1);
    };
    EXPECT_EXIT(trace_into(true), testing::ExitedWithCode(0), "kept, traced ''");
    EXPECT_EXIT(trace_into(false), testing::ExitedWithCode(0),
                "kept, traced 'Current dict getting set to non-null\nCurrent dict getting set to NULL \n'");
}

TEST_F(UserDictionary, DeletingAnotherDictionaryKeepsTheCurrentOne) {
    TavorinDictionary* other = call(&Operations::user_dict_new);
    call(&Operations::user_dict_set_current, dictionary);
    call(&Operations::user_dict_delete, other);
    EXPECT_EQ(call(&Operations::user_dict_get_current), dictionary);
    call(&Operations::user_dict_delete, dictionary);
    EXPECT_EQ(call(&Operations::user_dict_get_current), nullptr);
    dictionary = call(&Operations::user_dict_new);
}

TEST_F(UserDictionary, EnumeratesSafelyWhileEntriesGo) {
    for (const char* key : {"a", "b", "c", "d"}) ASSERT_EQ(add(0, key, "x"), 0);
    const char *key = nullptr, *translation = nullptr;
    ASSERT_EQ(call(&Operations::user_dict_first, dictionary, 0, &key, &translation), 0);
    const std::string first = key;
    ASSERT_EQ(add(0, first.c_str(), nullptr), 0);
    int more = 0;
    while (call(&Operations::user_dict_next, dictionary, 0, &key, &translation) == 0) ++more;
    EXPECT_LE(more, 3);
}

// Each volume changes what is said: 1 whole words, 2 letter runs, 0 any stretch of text.
TEST_F(UserDictionary, VolumesChangeThePronunciation) {
    call(&Operations::engine_reset);  // the rules name the volumes afresh
    call(&Operations::user_dict_set_current, dictionary);
    const std::string plain = transcription_of("banana");
    ASSERT_EQ(add(1, "banana", "`[b0x.n1a.n0x]"), 0);
    EXPECT_EQ(transcription_of("banana"), "`[b0x.n1a.n0x]");
    ASSERT_EQ(add(1, "colonel", "kernel"), 0);
    EXPECT_EQ(transcription_of("colonel"), transcription_of("kernel"));
    ASSERT_EQ(add(2, "ASAP", "as soon as possible"), 0);
    EXPECT_EQ(transcription_of("ASAP"), transcription_of("as soon as possible"));
    ASSERT_EQ(add(0, "Tavorin", "tah voh rin"), 0);
    EXPECT_EQ(transcription_of("Tavorin speaks."), transcription_of("tah voh rin speaks."));
    call(&Operations::user_dict_set_current, nullptr);
    EXPECT_EQ(transcription_of("banana"), plain);
}

// A stretch of text is looked up whole, however many words it has, up to the longest key.
TEST_F(UserDictionary, AStretchOfTextMatchesAKeyOfAnyLength) {
    call(&Operations::engine_reset);
    call(&Operations::user_dict_set_current, dictionary);
    const std::string key =
        "Office of the Deputy Assistant Secretary of Defense for Nuclear Matters and the National Nuclear "
        "Security Administration in Ohio";
    ASSERT_EQ(key.size(), 128U);
    ASSERT_EQ(add(0, key.c_str(), "the office"), 0);
    EXPECT_EQ(transcription_of("Ask the " + key + " now."), transcription_of("Ask the the office now."));
}

TEST_F(UserDictionary, ARejectedTranslationIsReportedAndTheWordReadAsWritten) {
    call(&Operations::user_dict_set_current, dictionary);
    const std::string plain = transcription_of("pebble");
    char text[64];
    int32_t length = -1;
    // Error texts wait until the host takes them, whatever was reset in between.
    while (call(&Operations::get_error_text, text, 63, &length) == 0 && length > 0) {
    }
    ASSERT_EQ(add(1, "pebble", "xqzt"), 0);  // no vowel: no word
    call(&Operations::speak_all, "`ophn1 `oau0 pebble");
    EXPECT_EQ(status(), TAVORIN_TRANSLATION_REJECTED);
    EXPECT_EQ(take_output_text(), plain + " ");
    EXPECT_EQ(call(&Operations::get_error_text, text, 63, &length), 0);
    EXPECT_EQ(std::string(text, length), "pebble \n");
    EXPECT_EQ(call(&Operations::get_error_text, text, 63, &length), 0);
    EXPECT_EQ(length, 0) << "taken once";
    EXPECT_EQ(status(), TAVORIN_TRANSLATION_REJECTED) << "sticky until a reset";
    call(&Operations::engine_reset);
}

// The run is looked up with its full stop as well; refused, it is read as it was written.
TEST_F(UserDictionary, ARefusedTranslationOfARunLeavesItWhole) {
    call(&Operations::user_dict_set_current, dictionary);
    for (const char* key : {"etc.", "xqz."}) {
        const std::string text = std::string("Pens ") + key + " and paper.";
        const std::string plain = transcription_of(text);
        ASSERT_EQ(add(2, key, "xqzt"), 0);
        call(&Operations::speak_all, ("`ophn1 `oau0 " + text).c_str());
        EXPECT_EQ(status(), TAVORIN_TRANSLATION_REJECTED);
        EXPECT_EQ(take_output_text(), plain + " ") << key;
        char error[64];
        for (int32_t length = 1; length > 0;) call(&Operations::get_error_text, error, 63, &length);
        call(&Operations::engine_reset);
    }
}

TEST_F(UserDictionary, OnlyTranslationsThatReadAsWordsAreTaken) {
    call(&Operations::user_dict_set_current, dictionary);
    const std::pair<const char*, bool> cases[] = {
        {"rhythm", true}, {"strengths", true}, {"sky", true},  {"Kernel", true},  // y is a vowel here
        {"xqzt", false},  {"yyy", false},      {"r2d", false}, {"one-two", false},
    };
    for (const auto& [translation, taken] : cases) {
        call(&Operations::engine_reset);
        ASSERT_EQ(add(1, "pebble", translation), 0);
        call(&Operations::speak_all, "`ophn1 `oau0 pebble");
        take_output_text();
        EXPECT_EQ(status(), taken ? TAVORIN_OK : TAVORIN_TRANSLATION_REJECTED) << translation;
    }
    char text[256];
    for (int32_t length = 1; length > 0;) call(&Operations::get_error_text, text, 255, &length);
    call(&Operations::engine_reset);
}

// A translation that contains its own key is read once, not for ever.
TEST_F(UserDictionary, AnEntryThatRefersToItselfEnds) {
    call(&Operations::user_dict_set_current, dictionary);
    ASSERT_EQ(add(1, "echo", "echo"), 0);
    ASSERT_EQ(add(2, "NASA", "NASA"), 0);
    ASSERT_EQ(add(2, "FAQ", "FAQ FAQ"), 0);
    for (const char* text : {"echo", "NASA", "FAQ"}) {
        speak(std::string("`ophn1 `oau0 ") + text);
        EXPECT_FALSE(take_output_text().empty()) << text;
    }
}

}  // namespace
}  // namespace tavorin::tests
