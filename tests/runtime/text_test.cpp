#include <set>

#include "runtime/file_functions.h"
#include "runtime/hash_table.h"
#include "tests/support/chart_fixture.h"

namespace tavorin::tests {
namespace {

using namespace runtime;
using testing::HasSubstr;

class Texts : public ChartTest {
protected:
    void SetUp() override {
        ChartTest::SetUp();
        lfile_attach(wordsin, "in", std::make_unique<TextBufferDevice>(input), FileMode::input);
        for (const int file : {sprout, pgmout})
            lfile_attach(file, "out", std::make_unique<TextBufferDevice>(output), FileMode::output);
        lfile_open_in(wordsin);
        lfile_open_out(sprout);
    }

    ByteString input, output;
};

TEST(Schema, HasTheFixedIndexesAndLayouts) {
    std::vector<std::size_t> sizes;
    for (const StreamDescriptor& stream : stream_descriptors) sizes.push_back(stream.value_size);
    EXPECT_THAT(sizes, testing::ElementsAre(2, 7, 17, 2, 17, 10, 1, 62, 2, 1, 1, 2));
    EXPECT_EQ(descriptor(inp).name_field().value_names().size(), 207U);
    for (const auto& [c, index] :
         {std::pair{'0', 53}, {' ', 72}, {'`', 76}, {'"', 96}, {'\x80', 162}, {'\xB6', 206}})
        EXPECT_EQ(static_cast<int>(char_name(c)), index);
    EXPECT_EQ(offsetof(PhoneValue, name), 10U);
    EXPECT_EQ(offsetof(KlattValue, Midline), 46U);
    EXPECT_EQ(phone_value(PhoneName::pause).stress, 1);
    EXPECT_EQ(inp_name_features[static_cast<int>(char_name('i'))].strong_pronunc, PhoneName::Y);
}

// The names are offsets into one shared text: a slip of one would shift every name after it.
TEST(Schema, FindsEachNameAtItsIndex) {
    EXPECT_STREQ(descriptor(inp).name(), "inp");
    EXPECT_STREQ(descriptor(klatt).name(), "klatt");
    EXPECT_STREQ(descriptor(phone).fields()[FieldOf<Voicing>::index].name(), "voicing");
    EXPECT_STREQ(descriptor(word).fields()[FieldOf<Category>::index].name(), "category");
    const auto inp_names = descriptor(inp).name_field().value_names();
    for (const char c : std::string_view("azAZ09 ~\\\""))
        EXPECT_EQ(inp_names[static_cast<int>(char_name(c))], std::string(1, c));
    const auto phones = descriptor(phone).name_field().value_names();
    for (const auto& [phone, name] :
         {std::pair{PhoneName::GAP, "GAP"}, {PhoneName::b, "b"}, {PhoneName::R, "R"}})
        EXPECT_STREQ(phones[static_cast<int>(phone)], name);
    EXPECT_STREQ(descriptor(inp).fields()[FieldOf<Letcase>::index].value_names()[2], "upper");
    EXPECT_EQ(descriptor(Ms).name_field().value_names().size(), 0U);
    std::set<std::string_view> streams;
    for (const StreamDescriptor& stream : stream_descriptors) streams.insert(stream.name());
    EXPECT_EQ(streams.size(), std::size(stream_descriptors));
}

TEST(Schema, ParsesFieldValues) {
    const auto parsed = [](StreamId stream, int field, const char* text) {
        const auto value = parse_field_value(stream, field, text);
        return value ? value->name : "refused";
    };
    EXPECT_EQ(parsed(word, FieldOf<AccValu>::index, "-"), "---");
    EXPECT_EQ(parsed(phone, FieldOf<Voicing>::index, "-"), "refused");
    EXPECT_EQ(parsed(inp, FieldOf<Letcase>::index, "lo"), "lower");
    EXPECT_EQ(parsed(inp, 0, "G"), "G");
    EXPECT_EQ(parsed(inp, 0, "-"), "-");
    EXPECT_EQ(parsed(Ms, 0, "12a"), "refused");
    EXPECT_EQ(parsed(klatt, 2, "1e400"), "refused");
    EXPECT_EQ(parse_field_value(Ms, 0, "0x10")->ref().read<std::int16_t>(), 16);
}

TEST(Schema, PrintsFieldValues) {
    WordValue w{.name = gap_int16};
    PhoneValue p = phone_value(PhoneName::b);
    KlattValue k = *static_cast<const KlattValue*>(descriptor(klatt).defaults);
    EXPECT_EQ(value_text(&w, word, 0), "GAP");
    EXPECT_EQ(value_text(&w, word, FieldOf<Category>::index), "undef");
    EXPECT_EQ(value_text(&p, phone, FieldOf<Place>::index), "lab");
    EXPECT_EQ(value_text(&p, phone, FieldOf<Height>::index), "---");
    EXPECT_TRUE(k.sr == 11025 && k.f0_base == 980 && k.Midline == 1430.0 && k.ADeclnScale == -9999);
    EXPECT_EQ(value_text(&k, klatt, 2), "1") << "stretch_fac, through %g";
}

TEST_F(Texts, AreReadLineByLineAndAgainAfterTheEnd) {
    const auto read_all = [] {
        std::string text;
        for (int c; (c = lfile_getc(wordsin)) != end_of_file;) text += static_cast<char>(c);
        return text;
    };
    input.append("ab\ncd \n\n\xFF");
    EXPECT_EQ(read_all(), "ab \ncd \n \n\xFF \n");
    EXPECT_EQ(read_all(), "");
    input.append("more");
    EXPECT_EQ(read_all(), "more \n");
}

TEST_F(Texts, ReportMisuseOfLogicalFiles) {
    EXPECT_FALSE(lfile_write(errorout, "a", true) || lfile_write(errorout, "b", true));
    EXPECT_EQ(take_errors(), "Error: LOGIO: Logical file errorout is not open for output.\n");
    EXPECT_FALSE(lfile_open("sprout", FileMode::input));
    EXPECT_THAT(take_errors(), HasSubstr("The file sprout is currently opened for OUTPUT"));
    EXPECT_TRUE(lfile_define("one") == 11 && lfile_define("two") == 12 && lfile_define("three") == no_lfile);
    EXPECT_THAT(take_errors(), HasSubstr("too many interactive lfiles"));
    EXPECT_FALSE(plexa_start()) << "an error hook is already installed";
}

TEST_F(Texts, GoThroughFiles) {
    const std::string path = testing::TempDir() + "tavorin_logical_file_with_a_long_name.txt";
    ASSERT_TRUE(lfile_open(path, FileMode::output));
    const int file = lfile_find(path);
    lfile_printf(file, true, "%s\n", std::string(2000, 'x').c_str());
    lfile_close(file);
    ASSERT_TRUE(lfile_open(path, FileMode::input) && lfile_read_line(file, ""));
    EXPECT_EQ(lfile_buffer(file).text(), std::string(2000, 'x') + " \n");
    EXPECT_FALSE(lfile_read_line(file, ""));
    std::remove(path.c_str());
}

TEST_F(Texts, NameTokens) {
    std::string name;
    input.append("|ab| cd \\x41\\101\n'c@' 12 1.5 q\n");
    for (const char* expected : {"ab", "c", "d", "A", "A"}) {
        read_name(inp, wordsin, name);
        EXPECT_EQ(name, expected);
    }
    PhoneValue read_phone;
    MsValue time;
    EXPECT_TRUE(read_var(wordsin, var_ref(read_phone)) && read_phone.class_ == PhoneClass::vow);
    EXPECT_TRUE(read_var(wordsin, var_ref(time)) && time.name == 12);
    EXPECT_FALSE(read_var(wordsin, var_ref(time)) || read_var(wordsin, var_ref(read_phone)));
    EXPECT_THAT(output.text(), HasSubstr("Error: PLEXAIO: \"q\" is not a token name in stream \"phone\""));
}

TEST_F(Texts, PrintTokensAndVariables) {
    ASSERT_TRUE(tokens_from_text(inp, chart_end_ptr, "G- x"));
    EXPECT_EQ(tokens_text(inp, input_ptr, chart_end_ptr), "G- x");
    range_ptrs(input_ptr, chart_end_ptr);
    print_range(sprout, inp, FieldOf<Letcase>::index, ",");
    print_var(sprout, var_ref(Mark()));
    EXPECT_EQ(output.text(), "upper,---,---,lower,\b NULL");
    EXPECT_EQ(unescape("\\101\\n"), "A\n");
    EXPECT_EQ(escape_text("a\n\xE9", 75), "a'\\n''\\xe9'");
}

TEST(HashTables, FindTheNewestEntryAndVisitAll) {
    HashTable<int> table(100, true);
    EXPECT_EQ(table.bucket_count(), 101U);
    table.insert("key", 1);
    table.insert("key", 2);
    table.insert("cl\xE9", 4);
    int sum = 0;
    for (HashTable<int>::Iterator at; const auto* entry = table.next(at);) sum += entry->value;
    EXPECT_EQ(sum, 7);
    EXPECT_EQ(*table.find("key"), 2);
    EXPECT_TRUE(table.remove("key") && *table.find("key") == 1 && !table.remove("other"));
}

}  // namespace
}  // namespace tavorin::tests
