#include "tests/support/speaker.h"

namespace tavorin::tests {
namespace {

using Punctuation = SpeakerTest;

TEST_F(Punctuation, EndsPhrases) {
    const std::pair<const char*, const char*> cases[] = {
        {"Hello, world.", "hello, world."},
        {"No stop at all", "no stop at all."},
        {"Trailing,", "trailing,"},
        {"Wait; go! Now!! Really?? Yes?", "wait; go! now!! really?? yes?"},
        {"\"Stop!\" he said.", "stop! he said."},
        {"Well... perhaps\x85 not", "well, perhaps, not."},
        {"Then--nothing - at all\x97gone", "then, nothing, at all, gone."},
        {"Cats (not dogs) purr", "cats, not dogs, purr."},
        {"A well-known word(s) by my dogs' owner", "a well known words by my dogs owner."},
        {"It\x92s\tnew\r\nto me\x01", "it's new to me."},
        {"done;\"", "done;"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(words_of(text, true), expected);
}

}  // namespace
}  // namespace tavorin::tests
