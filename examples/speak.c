/* A host in a page: speaks its arguments into a WAV file and says how many samples it made.
 *
 *     cc speak.c $(pkg-config --cflags --libs tavorin) -Wl,-rpath,$(pkg-config --variable=libdir tavorin) \
 *        -o speak
 *     ./speak hello.wav Hello, world.
 *
 * The module reads Windows-1252, of which ASCII is a part; a real host converts its text (the tavorin
 * program does). A backquote in the text starts a command: ./speak slow.wav '`vwpm120 Slowly.'
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <tavorin/engine.h>

enum { sample_rate = 11025 };

struct Output {
    FILE* file;
    uint32_t samples;
};

static void put(FILE* file, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) putc((int)(value >> 8 * i) & 0xFF, file);
}

static void write_header(FILE* file, uint32_t samples) {
    const uint32_t data_size = 2 * samples;
    fputs("RIFF", file);
    put(file, 36 + data_size, 4);
    fputs("WAVEfmt ", file);
    put(file, 16, 4);
    put(file, 1, 2); /* PCM */
    put(file, 1, 2); /* one channel */
    put(file, sample_rate, 4);
    put(file, 2 * sample_rate, 4);
    put(file, 2, 2);
    put(file, 16, 2);
    fputs("data", file);
    put(file, data_size, 4);
}

/* Called during speak_all, on this thread. The samples already lie within 16 bits. */
static void on_audio(int32_t count, const int32_t* samples, void* context) {
    struct Output* out = context;
    for (int32_t i = 0; i < count; ++i) put(out->file, (uint32_t)samples[i], 2);
    out->samples += (uint32_t)count;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: %s OUT.wav TEXT...\n", argv[0]);
        return 2;
    }
    size_t length = 0;
    for (int i = 2; i < argc; ++i) length += strlen(argv[i]) + 1;
    char* text = malloc(length);
    if (!text) return 1;
    text[0] = '\0';
    for (int i = 2; i < argc; ++i) strcat(strcat(text, argv[i]), i + 1 < argc ? " " : "");

    void* object = NULL;
    if (!getObject(TAVORIN_ENGINE, &object)) {
        fprintf(stderr, "speak: the module gives no engine\n");
        return 1;
    }
    TavorinEngine* engine = object;
    const TavorinEngineOperations* op = engine->operations;
    if (op->engine_open(engine)) {
        fprintf(stderr, "speak: the engine does not open\n");
        return 1;
    }

    struct Output out = {fopen(argv[1], "wb"), 0};
    if (!out.file) {
        perror(argv[1]);
        return 1;
    }
    write_header(out.file, 0);
    op->set_audio_callback(engine, on_audio, &out);
    op->speak_all(engine, text);
    uint32_t unused[2];
    const int32_t status = op->get_status_values(engine, &unused[0], &unused[1]);
    /* Not engine_close: that ends the process. */
    op->engine_release(engine);
    free(text);

    rewind(out.file);
    write_header(out.file, out.samples);
    if (ferror(out.file) | fclose(out.file)) {
        fprintf(stderr, "speak: cannot write %s\n", argv[1]);
        return 1;
    }
    if (status != TAVORIN_OK) {
        fprintf(stderr, "speak: the module failed with status %d\n", (int)status);
        return 1;
    }
    printf("%u samples\n", (unsigned)out.samples);
    return 0;
}
