// Shows what the chart holds for a text at two moments: when a sentence has its words and phrases, and
// when it has been spoken. docs/architecture.md is written from its output.
//
//     chart_walk "Dr. Lee paid $5."
#include <cstdio>
#include <string>

#include "rules/driver/driver.h"
#include "rules/notation/notation.h"
#include "runtime/chart_text.h"
#include "tavorin/engine.h"

namespace tavorin {
namespace {

template <class Field, class View>
std::string field(View token) {
    return runtime::value_text(&*token, View::Value::stream, FieldOf<Field>::index);
}

void show_words() {
    std::printf("inp       \"%s\"\n", text_between(input_ptr, chart_end_ptr).c_str());
    std::printf("word     ");
    for (const Word w : word.between(input_ptr, chart_end_ptr))
        std::printf(" %s/%s/%d%s", w.text().c_str(), field<Category>(w).c_str(), w.stress(),
                    w.is(Function::funct) ? "f" : "");
    std::printf("\ninton_phr");
    for (const Phrase p : inton_phr.between(input_ptr, chart_end_ptr)) {
        std::printf(" [");
        for (const Word w : word.between(p.left(), p.right())) std::printf(" %s", w.text().c_str());
        std::printf(" ] %s %s %s %s", field<PhraseType>(p).c_str(), field<NucTone>(p).c_str(),
                    field<PhrTone>(p).c_str(), field<BoundTone>(p).c_str());
    }
    std::printf("\n");
}

void show_sounds() {
    for (const Word w : word.between(input_ptr, chart_end_ptr)) {
        std::printf("%-9s", w.text().c_str());
        for (const Phone p : phone.under(w)) {
            const char* in_nucleus = nucleus.around(p).is(NucleusName::nuc) ? "*" : "";
            std::printf(" %s%s%d:%d", runtime::value_text(&*p, phone, 0).c_str(), in_nucleus, p.stress(),
                        duration(p));
        }
        std::printf("\n");
    }
    std::printf("%d ms\n", duration(input_ptr, chart_end_ptr));
}

}  // namespace
}  // namespace tavorin

int main(int argc, char** argv) {
    using namespace tavorin;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TEXT\n", argv[0]);
        return 2;
    }
    void* object = nullptr;
    if (!getObject(TAVORIN_ENGINE, &object)) return 1;
    auto* engine = static_cast<TavorinEngine*>(object);
    const TavorinEngineOperations* op = engine->operations;
    if (op->engine_open(engine)) return 1;
    driver::sentence_observer = [](driver::Milestone reached) {
        reached == driver::Milestone::normalised ? show_words() : show_sounds();
    };
    const int32_t failed = op->speak_all(engine, argv[1]);
    op->engine_release(engine);
    return failed;
}
