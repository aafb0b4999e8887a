/*
 * Both decoders wrap the caller's bytes in an SDL stream, have SDL parse it, and convert the
 * result to the one form the engine uses: ARGB8888 pixels, or 16-bit samples in the machine's byte
 * order. Handles that free themselves hold what SDL returns along the way.
 */
#include "engine/assets/Decode.h"

#include <SDL_image.h>

#include "engine/render/Sdl.h"

namespace engine {
namespace {

constexpr auto BAD_PICTURE = "cannot decode the picture";
constexpr auto BAD_SOUND = "cannot decode the sound";

auto Open(std::string_view bytes, const char* problem) {
    // The stream reads straight from `bytes` without a copy, so they must outlive it.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>(Checked(stream, problem), SDL_RWclose);
}

}  // namespace

Bitmap DecodePicture(std::string_view bytes) {
    const auto stream = Open(bytes, BAD_PICTURE);
    // The test puts the stream back where it was, so the loader starts at the first byte. Whatever
    // is not a JPEG is tried as a PNG.
    const auto load = IMG_isJPG(stream.get()) ? IMG_LoadJPG_RW : IMG_LoadPNG_RW;
    const SdlHandle<SDL_Surface> picture(Checked(load(stream.get()), BAD_PICTURE));
    // It may have a palette, which a bitmap cannot take.
    return Bitmap::Take(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

Sound DecodeWave(std::string_view bytes) {
    SDL_AudioSpec form;
    Uint8* loaded = nullptr;
    Uint32 size = 0;
    // The 0 leaves closing to the handle from Open, which lives until this statement ends.
    Checked(SDL_LoadWAV_RW(Open(bytes, BAD_SOUND).get(), 0, &form, &loaded, &size), BAD_SOUND);
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> raw(loaded, SDL_FreeWAV);

    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
        SDL_NewAudioStream(form.format, form.channels, form.freq, AUDIO_S16SYS, form.channels, form.freq),
        SDL_FreeAudioStream);
    // The flush releases what the converter still holds back; without it the end of the sound
    // could be missing.
    if (!converter || SDL_AudioStreamPut(converter.get(), raw.get(), static_cast<int>(size)) != 0 ||
        SDL_AudioStreamFlush(converter.get()) != 0) {
        ThrowSdlError(BAD_SOUND);
    }
    const int converted = SDL_AudioStreamAvailable(converter.get());
    // `converted` counts bytes: 8 bytes make 4 samples.
    Sound sound{form.freq, form.channels, std::vector<std::int16_t>(converted / sizeof(std::int16_t))};
    SDL_AudioStreamGet(converter.get(), sound.samples.data(), converted);
    return sound;
}

}  // namespace engine
