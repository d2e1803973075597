/* Tavorin: a text-to-speech module for General American English.
 *
 * A host loads the module, asks getObject for an engine, opens it, installs its callbacks and hands it text.
 * An object's first word points at its table of operations; each operation takes the object first.
 * Text is Windows-1252. A backslash makes the next character an ordinary one, ^ closes the utterance, and
 * a backquote starts a command.
 *
 * All engine objects drive one engine, on the caller's thread. Only engine_stop and set_pause may be called
 * from another thread.
 */
#ifndef TAVORIN_ENGINE_H
#define TAVORIN_ENGINE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum TavorinObjectKind { TAVORIN_OBJECT = 1, TAVORIN_ENGINE = 2, TAVORIN_MODULE = 3 };

/* The status of the last operation that reported one. Each operation's result is its own, so a speech after
 * a failure can succeed; a stop holds until engine_reset. */
enum TavorinStatus {
    TAVORIN_OK = 0,
    TAVORIN_NO_LINK = -1, /* not opened, or engine_stop_output has been called */
    TAVORIN_TEXT_NOT_ACCEPTED = -2,
    TAVORIN_RULES_FAILED = -3, /* or were stopped; call engine_reset */
    TAVORIN_OPEN_FAILED = -4,  /* or a second engine_open */
    TAVORIN_ALREADY_CLOSED = -5,
    TAVORIN_STOPPED = -7,
    TAVORIN_BUSY = -8,
    TAVORIN_TRANSLATION_REJECTED = -11
};

/* Sent to the message callback before and after a reset, while events are enabled. */
enum { TAVORIN_END_MESSAGE = -92 };

/* Samples lie within 16 bits, 11025 a second unless a command asks for 8000. */
typedef void (*TavorinAudioCallback)(int32_t count, const int32_t* samples, void* context);
/* Before a run of samples, and again where their rate changes: how many are to come, and how many make a
 * second. */
typedef void (*TavorinLengthCallback)(int32_t first, int32_t second, void* context);
/* The characters passed since the last report; 0 at the start of each utterance. */
typedef void (*TavorinPositionCallback)(int32_t advance, void* context);
/* A marker, a phone's name packed into four bytes, or TAVORIN_END_MESSAGE. */
typedef void (*TavorinMessageCallback)(int32_t value, void* context);

/* The stored voices. The text chooses one with a backquote, "v" and its name: `vlark. The first is the
 * voice that speech starts with; the first six are the module's presets. */
static const char* const tavorin_voice_names[]
    __attribute__((unused)) = {"orin", "reeve",  "lark",   "pip",    "corwin", "edda",
                               "brom", "noelle", "tamsin", "hollis", "wren",   "dunstan"};

typedef struct TavorinEngine TavorinEngine;
typedef struct TavorinModule TavorinModule;
typedef struct TavorinDictionary TavorinDictionary;

/* Unless it says otherwise, an operation returns 1 if the status is not TAVORIN_OK afterwards, else 0. */
typedef struct TavorinEngineOperations {
    /* 0 to 2. The first returns nonzero if it stored an object; the others return the new count. */
    int32_t (*engine_query)(TavorinEngine*, int32_t kind, void** out);
    uint32_t (*engine_add_ref)(TavorinEngine*);
    uint32_t (*engine_release)(TavorinEngine*);

    /* 3. Once in a process. */
    int32_t (*engine_open)(TavorinEngine*);
    /* 4. ENDS THE PROCESS, with exit status 0. Finish your output first, and do not call it after a failure.
     */
    int32_t (*engine_close)(TavorinEngine*);

    /* 5 to 7. New text replaces the lines not yet read; a null text goes on with them. */
    int32_t (*speak_text)(TavorinEngine*, const char* text); /* every complete sentence; the rest waits */
    int32_t (*speak_all)(TavorinEngine*, const char* text);  /* everything */
    int32_t (*speak_step)(TavorinEngine*, const char* text); /* one sentence */

    /* 8. Returns the status itself, and writes two zeros. */
    int32_t (*get_status_values)(TavorinEngine*, uint32_t* first, uint32_t* second);
    /* 9. Back to the state after engine_open. */
    int32_t (*engine_reset)(TavorinEngine*);

    /* 10, 11. Take up to `size` characters of the transcription or of the error texts. The buffer must hold
     * size + 1 bytes. get_error_text returns 1 only if it could not get the text. */
    int32_t (*get_output_text)(TavorinEngine*, char* buffer, int32_t size, int32_t* length);
    int32_t (*get_error_text)(TavorinEngine*, char* buffer, int32_t size, int32_t* length);

    /* 12. On ends the speech; off resets the engine. The text is not resumed. */
    int32_t (*set_pause)(TavorinEngine*, int32_t on);
    /* 13. Discards the words that wait for the end of their sentence. */
    int32_t (*run_reset_procedure)(TavorinEngine*);
    /* 14. Ends the speech; nothing more is spoken until engine_reset. Returns 0. */
    int32_t (*engine_stop)(TavorinEngine*);
    /* 15. Returns 1 while speaking. */
    int32_t (*is_busy)(TavorinEngine*);
    /* 16. Does nothing. */
    int32_t (*set_flag_noop)(TavorinEngine*, int32_t flag);

    /* 17, 18. A file of synthesizer parameters, or audio; each removes the other. They return 1 if refused.
     */
    int32_t (*set_output_file)(TavorinEngine*, const char* name);
    int32_t (*set_audio_callback)(TavorinEngine*, TavorinAudioCallback, void* context);
    /* 19 to 21. */
    void (*set_length_callback)(TavorinEngine*, TavorinLengthCallback, void* context);
    void (*set_position_callback)(TavorinEngine*, TavorinPositionCallback, void* context);
    void (*set_message_callback)(TavorinEngine*, TavorinMessageCallback, void* context);

    /* 22. Queues a 0 and then the value for the message callback. Returns 1 if they could not be queued. */
    int32_t (*send_marker)(TavorinEngine*, int32_t value);
    /* 23. Phone labels and the end message. Returns the new setting. */
    int32_t (*set_events_enabled)(TavorinEngine*, int32_t on);
    /* 24. Frees the engine's memory for good. Returns 0. */
    int32_t (*engine_stop_output)(TavorinEngine*);

    /* 25 to 34. User dictionaries. */
    TavorinDictionary* (*user_dict_new)(TavorinEngine*);
    TavorinDictionary* (*user_dict_get_current)(TavorinEngine*);
    int32_t (*user_dict_set_current)(TavorinEngine*, TavorinDictionary*);
    int32_t (*user_dict_delete)(TavorinEngine*, TavorinDictionary*);
    int32_t (*user_dict_load)(TavorinEngine*, TavorinDictionary*, int32_t volume, const char* path);
    int32_t (*user_dict_save)(TavorinEngine*, TavorinDictionary*, int32_t volume, const char* path);
    int32_t (*user_dict_add)(TavorinEngine*, TavorinDictionary*, int32_t volume, const char* key,
                             const char* translation);
    int32_t (*user_dict_first)(TavorinEngine*, TavorinDictionary*, int32_t volume, const char** key,
                               const char** translation);
    int32_t (*user_dict_next)(TavorinEngine*, TavorinDictionary*, int32_t volume, const char** key,
                              const char** translation);
    const char* (*user_dict_lookup)(TavorinEngine*, TavorinDictionary*, int32_t volume, const char* key);
} TavorinEngineOperations;

struct TavorinEngine {
    const TavorinEngineOperations* operations;
    uint32_t ref_count;
};

/* The module object is static: it has no count, and its last two operations do nothing. */
typedef struct TavorinModuleOperations {
    int32_t (*module_query)(TavorinModule*, int32_t kind, void** out);
    uint32_t (*module_add_ref)(TavorinModule*);
    uint32_t (*module_release)(TavorinModule*);
    void (*module_ignore_arg)(TavorinModule*, int32_t argument);
    int32_t (*module_return_false)(TavorinModule*);
} TavorinModuleOperations;

struct TavorinModule {
    const TavorinModuleOperations* operations;
    uint8_t alive;
};

#define TAVORIN_EXPORT __attribute__((visibility("default")))

/* Stores a new engine object with a count of 1, or the module object. Returns nonzero if it stored one. */
TAVORIN_EXPORT int32_t getObject(int32_t kind, void** out);

/* Enter the module in the registry, and remove it. They return 0 on success. */
TAVORIN_EXPORT int32_t DllRegisterServer(void);
TAVORIN_EXPORT int32_t DllUnregisterServer(void);
#undef TAVORIN_EXPORT

#ifdef __cplusplus
}
#endif

#endif
